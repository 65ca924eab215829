// The page check: Check Page, the way from a finding to its place, and
// the mend of a picture without alternative text.

#include "mainwindow/mainwindow.h"

#include "dialogs/pagecheckwindow.h"
#include "output/pagewriter.h"
#include "pagecheck/alttext.h"
#include "pagecheck/pagecheck.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"
#include "wizard/appinfo.h"

#include <QAction>
#include <QThread>

namespace tidewell {

namespace {

// Larger pages are checked off the window's thread.
constexpr qsizetype largePage = 256 * 1024;

// Checks one page away from the window's thread; the findings are read
// once it has finished. (A thread of its own rather than QThread::create(),
// whose std::future would make the program need the dynamic loader
// itself as a library.)
class CheckThread : public QThread
{
public:
    CheckThread(PageToCheck page, QObject *parent)
        : QThread(parent)
        , m_page(std::move(page))
    {
    }
    const QList<Finding> &findings() const { return m_findings; }

protected:
    void run() override { m_findings = checkPage(m_page); }

private:
    PageToCheck m_page;
    QList<Finding> m_findings;
};

QString &textOfStep(PageTexts &texts, int step)
{
    switch (step) {
    case 1: return texts.keywords;
    case 2: return texts.description;
    case 3: return texts.styleSheet;
    case 4: return texts.title;
    default: return texts.body;
    }
}

}  // namespace

PageToCheck MainWindow::pageAsWrittenNow() const
{
    PageToCheck page;
    if (m_model.mode() == Mode::OpenedFile) {
        page.assembled = false;
        // In Step 6 the box is empty until Finish shows the page again.
        page.openedText = m_text->text();
        if (m_model.isFinishStep() && page.openedText.isEmpty())
            page.openedText = m_model.openedPageText();
        return page;
    }
    page.texts = pageTextsOf(m_model.store());
    // The step being edited counts with the text the box holds, as Save
    // would store it.
    if (m_model.step() >= 1 && m_model.step() <= 5)
        textOfStep(page.texts, m_model.step()) = m_text->text();
    return page;
}

void MainWindow::whenPageChecked(const PageToCheck &page, std::function<void(const QList<Finding> &)> done)
{
    if (page.size() <= largePage) {
        done(tidewell::checkPage(page));
        return;
    }
    auto *thread = new CheckThread(page, this);
    connect(thread, &QThread::finished, this, [thread, done] { done(thread->findings()); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

QString MainWindow::checkPageKey() const
{
    return action(Command::CheckPage)->shortcut().toString(QKeySequence::NativeText);
}

QString MainWindow::findingCountWords(qsizetype count) const
{
    return findingCountSentence(count, checkPageKey());
}

void MainWindow::listFindings(bool sayWhenNothing)
{
    const PageToCheck page = pageAsWrittenNow();
    const int asked = ++m_checksAsked;
    whenPageChecked(page, [this, asked, sayWhenNothing, openedPage = !page.assembled](const QList<Finding> &findings) {
        if (asked != m_checksAsked)
            return;  // a later check is on its way
        m_pageCheck->showFindings(findings, openedPage);
        if (sayWhenNothing && findings.isEmpty())
            m_announcer->announce(findingCountWords(0));
    });
}

void MainWindow::checkPage()
{
    if (!m_pageCheck) {
        m_pageCheck = new PageCheckWindow(this);
        connect(m_pageCheck, &PageCheckWindow::goToRequested, this, &MainWindow::goToFinding);
        connect(m_pageCheck, &PageCheckWindow::addAltTextRequested, this, &MainWindow::addAltText);
        // Closed, it gives the keyboard back to the text box.
        connect(m_pageCheck, &QDialog::finished, this, [this] {
            activateWindow();
            m_text->setFocus();
        });
    }
    m_pageCheck->showChecking();
    listFindings(true);
    m_pageCheck->show();
    m_pageCheck->raise();
    m_pageCheck->activateWindow();
}

void MainWindow::goToFinding(const Finding &finding)
{
    std::optional<StepEntered> entered;
    if (m_model.mode() == Mode::OpenedFile) {
        if (m_model.isFinishStep())
            entered = m_model.previous(m_text->text());
    } else {
        entered = m_model.goToStep(finding.place.step, m_text->text());
    }
    if (entered) {
        player().close();
        showStepEntered(*entered);
    }
    activateWindow();
    m_text->setFocus();
    m_text->selectRange(finding.place.start, finding.place.length);
}

void MainWindow::addAltText(const Finding &finding)
{
    const std::optional<QString> answer = m_platform.askForText(
        m_pageCheck,
        QStringLiteral("What does the picture %1 show? A screen reader will say your words instead "
                       "of the file name.")
            .arg(finding.subject),
        titleAndVersion());
    if (!answer) {
        m_announcer->announce(QStringLiteral("No alternative text added."));
        return;
    }
    goToFinding(finding);
    const QString tag = m_text->text().mid(finding.place.start, finding.place.length);
    const std::optional<QString> mended = withAltText(tag, 0, *answer);
    if (!mended) {
        message(QStringLiteral("The picture %1 is no longer where the page check found it, so no "
                               "alternative text was added. Check the page again (%2) and try once more.")
                    .arg(finding.subject, checkPageKey()),
                MessageKind::Notice);
        return;
    }
    m_text->setSelText(*mended);
    m_text->selectRange(finding.place.start, mended->size());
    m_announcer->announce(QStringLiteral("Alternative text added to the picture ") + finding.subject);
    // The list follows the mended page.
    listFindings(false);
}

}  // namespace tidewell
