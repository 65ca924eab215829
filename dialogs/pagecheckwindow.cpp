/*
 * Shows the findings of a page check in a non-modal list, and turns the user's choice into a
 * goToRequested or addAltTextRequested signal. m_findings and the list rows run in step: row n is
 * finding n. currentFinding maps the current row back, and gives nothing for the single
 * placeholder line of showChecking or of an empty check. updateButtons runs after every fill and
 * every row change, so each of the three action buttons is enabled only for a finding it serves.
 */
#include "dialogs/pagecheckwindow.h"

#include "pagecheck/pagecheck.h"
#include "widgets/screenfit.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidewell {

namespace {

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Enter belongs to the list: no button takes it as the default.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

PageCheckWindow::PageCheckWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageCheck"));
    setWindowTitle(QStringLiteral("Page check"));
    setModal(false);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstFindings"));
    m_list->setAccessibleName(QStringLiteral("Findings"));
    m_list->setWordWrap(true);
    // The summary is the list's label, so the &Findings access key set in showFindings moves the
    // focus to the list.
    m_summary->setBuddy(m_list);

    m_goTo = makeButton(this, "cmdGoTo", QStringLiteral("&Go to Place"));
    m_addAlt = makeButton(this, "cmdAddAlt", QStringLiteral("Add &Alternative Text..."));
    m_goToTitle = makeButton(this, "cmdGoToTitle", QStringLiteral("Give a &Title (Step 4)"));
    QPushButton *close = makeButton(this, "cmdClose", QStringLiteral("&Close"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_goTo, m_addAlt, m_goToTitle, close})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    fitOnScreen(this, QSize(640, 320));

    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::currentRowChanged, this, &PageCheckWindow::updateButtons);
    connect(m_list, &QListWidget::itemActivated, this, &PageCheckWindow::goToCurrent);
    connect(m_goTo, &QPushButton::clicked, this, &PageCheckWindow::goToCurrent);
    // Give a Title sends the same goToRequested signal; the receiver can tell an empty title by
    // its kind.
    connect(m_goToTitle, &QPushButton::clicked, this, &PageCheckWindow::goToCurrent);
    connect(m_addAlt, &QPushButton::clicked, this, [this] {
        if (const std::optional<Finding> f = currentFinding())
            emit addAltTextRequested(*f);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The window opens in its checking state, with the placeholder line chosen.
    showChecking();
}

void PageCheckWindow::showChecking()
{
    m_findings.clear();
    m_list->clear();
    m_list->addItem(QStringLiteral("Checking the page..."));
    m_list->setCurrentRow(0);
    m_summary->setText(QStringLiteral("Checking the page..."));
    updateButtons();
}

void PageCheckWindow::showFindings(const QList<Finding> &findings, bool openedPage)
{
    // The row is taken before clear() resets it, and -1 becomes 0. For example, a user on row 5
    // given a new check of 3 findings lands on row 2, the last one.
    const int row = std::max(m_list->currentRow(), 0);
    m_findings = findings;
    m_openedPage = openedPage;
    m_list->clear();
    if (findings.isEmpty()) {
        m_summary->setText(QStringLiteral("The page check found nothing to mend."));
        // This placeholder line has no finding behind it, so currentFinding gives nothing and the
        // action buttons are disabled.
        m_list->addItem(QStringLiteral("The page check found nothing to mend."));
    } else {
        m_summary->setText(QStringLiteral("&Findings: %1. Enter goes to the place; Escape closes this window.")
                               .arg(findings.size()));
        for (const Finding &f : findings)
            m_list->addItem(findingSentence(f));
    }
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    updateButtons();
}

bool PageCheckWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The list tells the screen reader its current line only when that
    // line changes while the list has the keyboard; coming to the list,
    // the user must hear the line it stands on, too: told once the list
    // itself has told of its focus.
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        // Queued so that it runs after the list's own focus event has reached the screen reader.
        // The focus is checked again in case it has moved on meanwhile.
        QMetaObject::invokeMethod(this, [this] {
            if (!m_list->hasFocus() || m_list->currentRow() < 0)
                return;
            QAccessibleEvent focus(m_list, QAccessible::Focus);
            // The child index is the row, so the screen reader reads that line.
            focus.setChild(m_list->currentRow());
            QAccessible::updateAccessibility(&focus);
        }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<Finding> PageCheckWindow::currentFinding() const
{
    const int row = m_list->currentRow();
    // Guards the placeholder row: the list then has one line while m_findings is empty.
    if (row < 0 || row >= m_findings.size())
        return std::nullopt;
    return m_findings.at(row);
}

void PageCheckWindow::updateButtons()
{
    const std::optional<Finding> f = currentFinding();
    m_goTo->setEnabled(f.has_value());
    m_addAlt->setEnabled(f && f->kind == FindingKind::ImageWithoutAlt);
    // A title can be given only for a finding outside an opened page.
    m_goToTitle->setEnabled(f && f->kind == FindingKind::EmptyTitle && !m_openedPage);
}

void PageCheckWindow::goToCurrent()
{
    if (const std::optional<Finding> f = currentFinding())
        emit goToRequested(*f);
}

}  // namespace tidewell
