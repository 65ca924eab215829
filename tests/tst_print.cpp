// The Print command: only the body, in its own step, through the print
// dialog as scripted; what goes to the printer, and a failed job.

#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/appinfo.h"
#include "wizard/steps.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// Walks from Step 1 to the step, typing a text into every step on the way.
void typeThroughTo(WindowFixture &f, int step)
{
    // Each pass types a text named after the step it is on and then moves on, so typeThroughTo(f,
    // 4) types "text 1", "text 2" and "text 3" and stops on Step 4, while a step of 1 types
    // nothing.
    while (f.window().model().step() < step) {
        f.type(QStringLiteral("text %1").arg(f.window().model().step()));
        f.run(Command::Next);
    }
}

}  // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void printOutsideStepFiveDoesNothing_data();
    void printOutsideStepFiveDoesNothing();
    void printSendsTwoEmptyLinesThenTheText_data();
    void printSendsTwoEmptyLinesThenTheText();
    void printCancelledPrintsNothing();
    void printFailureIsOnlyAnnounced();
    void printFromTheKeyboard();
};

// The rows sit on both sides of Step 5, the only step where Print is expected to act.
void TestPrint::printOutsideStepFiveDoesNothing_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("Step 1") << 1;
    QTest::newRow("Step 4") << 4;
    QTest::newRow("Step 6") << 6;
}

void TestPrint::printOutsideStepFiveDoesNothing()
{
    QFETCH(int, step);
    WindowFixture f;
    typeThroughTo(f, step);
    f.run(Command::Print);
    // Step 6 is the one row where the menu item is enabled, so it also tries Ctrl+P on the text
    // box and a click on cmdPrint; none of the three may open a dialog or queue a job.
    if (step == 6) {
        // Enabled there, and still nothing.
        QVERIFY(f.action("mnuFilePrint")->isEnabled());
        QTest::keyClick(&f.text(), Qt::Key_P, Qt::ControlModifier);
        QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
    }
    QVERIFY(f.platform().printDialogs.isEmpty());
    QVERIFY(f.platform().printedJobs.isEmpty());
    VERIFY_SCRIPT(f);  // no dialog was shown
}

void TestPrint::printSendsTwoEmptyLinesThenTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("printed");
    // The job is two empty lines followed by the typed text split at each newline, so
    // "<H1>a</H1>\nb\n" gives five lines, the trailing newline adding a last empty line, and an
    // empty text still gives three.
    QTest::newRow("empty text: three empty lines") << "" << QStringList{"", "", ""};
    QTest::newRow("one line") << "<p>Hello</p>" << QStringList{"", "", "<p>Hello</p>"};
    QTest::newRow("lines") << "<H1>a</H1>\nb\n" << QStringList{"", "", "<H1>a</H1>", "b", ""};
}

void TestPrint::printSendsTwoEmptyLinesThenTheText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, printed);
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(5);
    f.type(typed);
    // Scripts the print dialog to be accepted and is set before Print, which opens the dialog.
    f.platform().expectPrinter(true);
    f.run(Command::Print);
    // Exactly one job must reach the printer, with the lines exactly as listed.
    QCOMPARE(f.platform().printedJobs, QList<QStringList>{printed});
    const PrintDialogSettings &r = f.platform().printDialogs.first();
    QCOMPARE(r.title, QStringLiteral("Print"));
    QCOMPARE(r.help, std::optional<HelpTopic>(HelpTopic{w.helpFilePath(), 4}));
    // After printing, focus must be back in the text box.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestPrint::printCancelledPrintsNothing()
{
    WindowFixture f;
    f.goToStep(5);
    f.type(QStringLiteral("body"));
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    // Here the dialog is scripted to be cancelled and Print is reached through the menu action,
    // not through run.
    f.platform().expectPrinter(false);
    f.action("mnuFilePrint")->trigger();
    QVERIFY(f.platform().printedJobs.isEmpty());
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(), QStringLiteral("Print cancelled"));
    // A cancel leaves the typed body as it was.
    QCOMPARE(f.text().text(), QStringLiteral("body"));
    VERIFY_SCRIPT(f);
}

void TestPrint::printFailureIsOnlyAnnounced()
{
    WindowFixture f;
    f.goToStep(5);
    // The printer is set to fail before Print, yet the job is still recorded; the error shows no
    // message box and comes out only as one announcement.
    f.platform().printSucceeds = false;
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    f.platform().expectPrinter(true);
    f.run(Command::Print);
    QCOMPARE(f.platform().printedJobs.size(), 1);
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Not printed: the printer reported an error"));
    VERIFY_SCRIPT(f);
}

void TestPrint::printFromTheKeyboard()
{
    WindowFixture f;
    // Disabled at start: Ctrl+P does nothing.
    QTest::keyClick(&f.text(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(f.platform().printDialogs.isEmpty());
    f.goToStep(5);
    f.type(QStringLiteral("x"));
    f.platform().expectPrinter(true);
    QTest::keyClick(&f.text(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(f.platform().printedJobs, (QList<QStringList>{{"", "", "x"}}));
    // Each dialog takes its own scripted answer, so the button click needs a second expectPrinter.
    f.platform().expectPrinter(true);
    QTest::mouseClick(f.button("cmdPrint"), Qt::LeftButton);
    QCOMPARE(f.platform().printedJobs.size(), 2);
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
