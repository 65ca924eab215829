/*
 * Shows a help file in a QTextBrowser beside a list of its anchored headings, and keeps a screen
 * reader told where reading goes on. showTopic checks the file with unreadableReason, reads its
 * index, opens the page at the anchor of the context number, places the caret there and refills
 * the topic list. A file that cannot be read is replaced by a page built in reportProblem. The
 * flags m_openingTopic and m_reportingProblem are shared with the sourceChanged handler: it tells
 * nothing while showTopic opens a page, and does nothing at all while a problem is reported.
 * attachTo, eventFilter and closeEvent move the window between a modal dialog and its home window,
 * and hand the keyboard back on close.
 */
#include "dialogs/helpviewer.h"

#include "output/messages.h"
#include "widgets/accessibleroles.h"
#include "widgets/screenfit.h"
#include "widgets/announcer.h"
#include "widgets/enterpresses.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace tidewell {

namespace {

// Why a help file cannot be shown; empty when it can.
QString unreadableReason(const QString &path)
{
    // The checks run from the cheapest to the one that opens the file, and the first that fails
    // gives the reason. A missing path stops at exists() and never reaches open(); a folder is
    // reported as a folder, not as unreadable.
    if (path.isEmpty())
        return HelpViewer::tr("No help file was named.");
    const QFileInfo info(path);
    if (!info.exists())
        return HelpViewer::tr("The file does not exist.");
    if (info.isDir())
        return HelpViewer::tr("It is a folder, not a file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return HelpViewer::tr("It cannot be read: %1.").arg(file.errorString());
    // A file that opens but holds no bytes would show an empty page, so it gets its own reason.
    if (file.size() == 0)
        return HelpViewer::tr("The file is empty.");
    return QString();
}

// The index maps context numbers to anchors, and helpIndexPath gives its path from the help file's
// path.
HelpIndex readIndex(const QString &helpFile)
{
    // Without its index the help still opens, at its top.
    QFile file(helpIndexPath(helpFile));
    if (!file.open(QIODevice::ReadOnly))
        return HelpIndex();
    // The whole index file is read as UTF-8 and handed to parseHelpIndex in one piece.
    return parseHelpIndex(QString::fromUtf8(file.readAll()));
}

// The position in the document where a named anchor begins, or -1.
int anchorPosition(const QTextDocument *document, const QString &anchor)
{
    // Walks every fragment of every block in document order, so the first fragment that carries
    // the anchor wins. The whole page is walked again on each call.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment may carry several anchor names; contains looks through all of them.
            if (fragment.isValid() && fragment.charFormat().anchorNames().contains(anchor))
                return fragment.position();
        }
    }
    // A -1 makes placeCaretAt leave the caret where it is.
    return -1;
}

}  // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    installAccessibleRoles();  // a window, not a plain panel, to a screen reader
    installEnterPressesButtons();
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Tidewell Help"));
    setAccessibleName(tr("Tidewell Help"));

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setAccessibleName(tr("Help text"));
    // A caret lets a screen reader read line by line; links stay reachable
    // with Tab and are followed with Enter.
    m_text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Links outside the help file are handed to the desktop instead of replacing the page, so the
    // history stays within the help.
    m_text->setOpenExternalLinks(true);
    QFont readingFont = m_text->font();
    // The reading text is a quarter larger than the browser's default: 10 points become 12.5. The
    // topic list gets the same font, so both read alike.
    readingFont.setPointSizeF(readingFont.pointSizeF() * 1.25);
    m_text->setFont(readingFont);

    m_topics = new QListWidget(this);
    m_topics->setObjectName(QStringLiteral("lstTopics"));
    m_topics->setAccessibleName(tr("Topics"));
    m_topics->setAccessibleDescription(tr("Press Enter to read a topic"));
    m_topics->setFont(readingFont);
    m_topics->setMaximumWidth(300);
    auto *topicsLabel = new QLabel(tr("T&opics:"), this);
    topicsLabel->setBuddy(m_topics);
    Announcer::installAccessibility();
    m_announcer = new Announcer(this);
    m_announcer->setObjectName(QStringLiteral("lblHelpAnnounce"));
    m_announcer->hide();  // shown by its first announcement

    QPushButton *back = makeButton(tr("&Back"), tr("Go back to the previous place (Alt+Left)"));
    QPushButton *forward = makeButton(tr("&Forward"), tr("Go forward again (Alt+Right)"));
    QPushButton *contents = makeButton(tr("Con&tents"), tr("Go to the contents of the help (F1)"));
    QPushButton *larger = makeButton(tr("&Larger Text"), tr("Make the text larger (Ctrl+Plus)"));
    QPushButton *smaller = makeButton(tr("&Smaller Text"), tr("Make the text smaller (Ctrl+Minus)"));
    QPushButton *closeButton = makeButton(tr("&Close"), tr("Close the help window (Escape)"));
    // Back and Forward start disabled; the backwardAvailable and forwardAvailable connections
    // below enable them as history builds up.
    back->setEnabled(false);
    forward->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {back, forward, contents, larger, smaller})
        buttons->addWidget(b);
    // The stretch sets Close apart at the far end of the row.
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto *reading = new QHBoxLayout;
    auto *topicColumn = new QVBoxLayout;
    topicColumn->addWidget(topicsLabel);
    topicColumn->addWidget(m_topics, 1);
    reading->addLayout(topicColumn);
    reading->addWidget(m_text, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(reading, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_announcer);
    // setTabOrder chains each pair in turn: list, text, then the buttons from left to right.
    const QList<QWidget *> order = {m_topics, m_text, back, forward, contents, larger, smaller, closeButton};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Focus given to the viewer goes on to the text.
    setFocusProxy(m_text);

    // Zooming steps by 2 points, and the buttons and the keys share these two lambdas.
    const auto zoomIn = [this] { m_text->zoomIn(2); };
    const auto zoomOut = [this] { m_text->zoomOut(2); };
    connect(back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, &HelpViewer::goToContents);
    connect(larger, &QPushButton::clicked, this, zoomIn);
    connect(smaller, &QPushButton::clicked, this, zoomOut);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_text, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    // Wherever a link leads, the caret follows, so reading goes on there.
    // A link, a topic of the list, Back or Forward: the screen reader hears
    // where the reading goes on (the text itself says nothing when the
    // caret moves there).
    connect(m_text, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        // While a problem is reported, the page is not a help page, so the caret is not moved and
        // nothing is told.
        if (m_reportingProblem)
            return;
        placeCaretAt(url.fragment());
        // showTopic is opening the page and sets the focus itself, so nothing is told. Otherwise
        // the screen reader hears the whole block the caret now stands in, normally the heading of
        // the anchor, with its white space simplified.
        if (!m_openingTopic)
            m_announcer->announce(m_text->textCursor().block().text().simplified());
    });
    // Qt shows a screen reader the text as a whole, without its links: the
    // link that Tab reaches is told, and Enter follows it.
    // (Moving to a link sends no signal: the keys are watched.)
    m_text->installEventFilter(this);
    // itemActivated comes on Enter or a double click; showListedTopic reads the current item
    // rather than the signal's argument.
    connect(m_topics, &QListWidget::itemActivated, this, &HelpViewer::showListedTopic);

    auto addKey = [this](const QKeySequence &key, auto slot) {
        auto *shortcut = new QShortcut(key, this);
        // A window shortcut works wherever the focus is inside the viewer, and in no other window.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    addKey(QKeySequence(Qt::Key_Escape), [this] { close(); });
    addKey(QKeySequence(QKeySequence::Back), [this] { m_text->backward(); });
    addKey(QKeySequence(QKeySequence::Forward), [this] { m_text->forward(); });
    addKey(QKeySequence(Qt::Key_F1), [this] { goToContents(); });
    addKey(QKeySequence(QKeySequence::ZoomIn), zoomIn);
    // Ctrl+= also zooms in, so the plus key works without Shift on layouts where plus shares its
    // key with the equals sign.
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), zoomIn);
    addKey(QKeySequence(QKeySequence::ZoomOut), zoomOut);

    fitOnScreen(this, QSize(780, 640));
}

QPushButton *HelpViewer::makeButton(const QString &caption, const QString &description)
{
    auto *button = new QPushButton(caption, this);
    // The accessible name drops the access key's &, so "&Back" is read as "Back".
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    // With auto-default off, Enter in the text or in the list is never taken by a button.
    button->setAutoDefault(false);
    return button;
}

void HelpViewer::showTopic(const QString &helpFile, int context)
{
    const QString reason = unreadableReason(helpFile);
    if (!reason.isEmpty()) {
        // reportProblem still keeps the file's name, so Contents (F1) can try it again.
        reportProblem(helpFile, reason);
        return;
    }

    m_helpFile = helpFile;
    m_index = readIndex(helpFile);
    // A readable file ends any earlier report: the flag goes down, and the description that
    // reportProblem gave the text is cleared.
    m_reportingProblem = false;
    m_text->setAccessibleDescription(QString());

    // The anchor of the context goes into the URL's fragment: a context whose anchor is "saving"
    // opens the file at #saving.
    QUrl topic = QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath());
    const QString anchor = helpAnchor(m_index, context);
    if (!anchor.isEmpty())
        topic.setFragment(anchor);
    // The flag is up only while setSource runs, so a sourceChanged emitted meanwhile moves the
    // caret but tells nothing.
    m_openingTopic = true;
    m_text->setSource(topic);
    m_openingTopic = false;
    // The caret is placed again after setSource returns, so it stands at the anchor whether or not
    // the handler ran. An empty anchor puts it at the start.
    placeCaretAt(anchor);
    // The topics come from the page just loaded, so fillTopics must follow setSource.
    fillTopics();
    m_text->setFocus();
}

void HelpViewer::fillTopics()
{
    m_topics->clear();
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        // Only headings of level 2 and deeper become topics. A level-1 title and plain paragraphs
        // (level 0) are skipped.
        if (block.blockFormat().headingLevel() < 2)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            // The first anchor in the heading names the topic, and the break keeps it to one item
            // per heading. The item shows the heading's whole text, simplified.
            if (!names.isEmpty()) {
                auto *item = new QListWidgetItem(block.text().simplified(), m_topics);
                item->setData(Qt::UserRole, names.constFirst());
                break;
            }
        }
    }
    // The first topic is made current, so Enter on the list works at once.
    if (m_topics->count() > 0)
        m_topics->setCurrentRow(0);
}

void HelpViewer::showListedTopic()
{
    const QListWidgetItem *item = m_topics->currentItem();
    if (!item)
        return;
    // Keeps the file shown and swaps only the fragment. The sourceChanged handler then places the
    // caret and tells the heading.
    QUrl topic = m_text->source();
    topic.setFragment(item->data(Qt::UserRole).toString());
    m_text->setSource(topic);
    m_text->setFocus();
}

void HelpViewer::linkReached()
{
    // Tab and Shift+Tab select the whole of a link.
    const QTextCursor cursor = m_text->textCursor();
    // A selection whose format has an href means Tab reached a link. With no selection, the href
    // is empty.
    const QString href = cursor.hasSelection() ? cursor.charFormat().anchorHref() : QString();
    // Only a change is told. The empty href is stored too, so a link reached again after leaving
    // it is told again.
    if (href == m_reachedLink)
        return;
    m_reachedLink = href;
    if (!href.isEmpty())
        m_announcer->announce(tr("Link: %1").arg(cursor.selectedText().simplified()));
}

void HelpViewer::goToContents()
{
    // After a report this tries the file again.
    if (!m_helpFile.isEmpty())
        showTopic(m_helpFile, HelpContext::Contents);
}

QString HelpViewer::currentTopic() const
{
    return m_reportingProblem ? QString() : m_text->source().fragment();
}

void HelpViewer::placeCaretAt(const QString &anchor)
{
    // An empty anchor means the top, position 0; an anchor that is not on the page leaves the
    // caret untouched.
    const int position = anchor.isEmpty() ? 0 : anchorPosition(m_text->document(), anchor);
    if (position < 0)
        return;
    QTextCursor cursor(m_text->document());
    // A fresh cursor carries no selection, so a link selected earlier is let go.
    cursor.setPosition(position);
    m_text->setTextCursor(cursor);
}

void HelpViewer::reportProblem(const QString &helpFile, const QString &reason)
{
    // Set first, so the sourceChanged handler ignores everything that follows.
    m_reportingProblem = true;
    m_helpFile = helpFile;
    // With the history cleared, the availability signals disable Back and Forward, and neither can
    // lead out of the report.
    m_text->clearHistory();
    const QString shownPath = helpFile.isEmpty() ? tr("(none)") : helpFile;
    // Every part is HTML-escaped, so a path holding < or & shows as written.
    const QString html =
        QStringLiteral("<h1>%1</h1><p>%2</p><p><b>%3</b></p><p>%4</p><p>%5</p><p>%6</p>")
            .arg(tr("Tidewell Help is not available").toHtmlEscaped(),
                 tr("The help file could not be opened:").toHtmlEscaped(),
                 shownPath.toHtmlEscaped(),
                 reason.toHtmlEscaped(),
                 tr("The help file is installed together with Tidewell; installing Tidewell "
                    "again puts it back. Answers to common questions are also on the Tidewell "
                    "FAQ web page: %1").arg(faqPageAddress()).toHtmlEscaped(),
                 tr("Press Escape to close this window.").toHtmlEscaped());
    m_text->setHtml(html);
    m_topics->clear();
    // The accessible description carries the same words, so the screen reader can give the problem
    // on reaching the text.
    m_text->setAccessibleDescription(tr("Tidewell Help is not available. The help file %1 could not be opened. %2")
                                         .arg(shownPath, reason));
    // The caret goes to the start, so reading begins at the heading.
    m_text->moveCursor(QTextCursor::Start);
    m_text->setFocus();
}

void HelpViewer::attachTo(QWidget *owner, QWidget *home)
{
    // home is stored even when nothing else changes. As a QPointer, it becomes null if that widget
    // is deleted.
    m_home = home;
    QWidget *window = owner ? owner->window() : nullptr;
    // Nothing to do when the viewer already belongs to that window, or when the owner's window is
    // the viewer itself.
    if (window == this || parentWidget() == window)
        return;
    // The old owner's filter is dropped, so its hiding no longer moves the viewer.
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    const bool wasVisible = isVisible();
    // Passing the same flags keeps the viewer a window of its own. Reparenting hides it, so it is
    // shown again if it was visible.
    setParent(window, windowFlags());  // hides the window
    // The home window is not watched: its hiding must not move the viewer.
    if (window && window != home)
        window->installEventFilter(this);
    if (wasVisible)
        show();
}

void HelpViewer::closeEvent(QCloseEvent *event)
{
    // The window the help belongs to gets the keyboard back, also where no
    // window manager hands it on.
    QWidget *back = parentWidget() ? parentWidget()->window() : m_home.data();
    QWidget::closeEvent(event);
    // Only a close that was accepted hands the keyboard on.
    if (back && event->isAccepted())
        back->activateWindow();
}

bool HelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        // The filter sees the key before the text moves its selection, so linkReached is queued to
        // run after Tab has done its work.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            QMetaObject::invokeMethod(this, &HelpViewer::linkReached, Qt::QueuedConnection);
    }
    // The modal dialog the viewer belongs to is closing: the help stays
    // open, now as a window of the main window again.
    if (watched == parentWidget() && watched != m_home && event->type() == QEvent::Hide
        && !event->spontaneous()) {
        watched->removeEventFilter(this);
        setParent(m_home, windowFlags());
        // Reparenting hid the viewer. It is shown again without taking the activation, and the
        // attribute is cleared afterwards so later shows activate it as usual.
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tidewell
