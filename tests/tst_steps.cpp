// Walking the six steps with Next and Previous: what each step shows and
// enables, what the steps store on disk, the prompts and what the screen
// reader is told.

#include "output/messages.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "widgets/commandbutton.h"
#include "wizard/appinfo.h"
#include "wizard/steps.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// The enabled state of the four command buttons, read together so that a row's expectations can be
// compared field by field.
struct Enabled
{
    bool previous, next, finish, print;
};

// Reads each button by its object name on the fixture's window.
Enabled enabledState(WindowFixture &f)
{
    return {f.button("cmdPrevious")->isEnabled(), f.button("cmdNext")->isEnabled(), f.button("cmdFinish")->isEnabled(),
            f.button("cmdPrint")->isEnabled()};
}

}  // namespace

// Each slot builds its own WindowFixture, so no step, text or file is carried from one test
// function to the next.
class TestSteps : public QObject
{
    Q_OBJECT

private slots:
    void nextWalksTheSteps_data();
    void nextWalksTheSteps();
    void previousWalksBack_data();
    void previousWalksBack();
    void typedTextComesBackAndIsStored();
    void stepSixEmptiesAndLocksTheBox();
    void leavingStepThreeBackwardsStoresIt();
    void freshStartIgnoresOldScratchFiles();
    void promptsFollowTheSteps();
    void aStepThatCannotBeKeptOnDiskIsToldOnce();
    void stepChangesAreAnnounced();
};

void TestSteps::nextWalksTheSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("locked");
    // Each row gives the step left and what must hold on the step reached. Print comes on from
    // step 5; at step 6 Next goes off, Finish comes on and the box is locked.
    QTest::newRow("1 to 2") << 1 << true << true << false << false << false;
    QTest::newRow("2 to 3") << 2 << true << true << false << false << false;
    QTest::newRow("3 to 4") << 3 << true << true << false << false << false;
    QTest::newRow("4 to 5") << 4 << true << true << false << true << false;
    QTest::newRow("5 to 6") << 5 << true << false << true << true << true;
}

void TestSteps::nextWalksTheSteps()
{
    QFETCH(int, from);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QFETCH(bool, finish);
    QFETCH(bool, print);
    QFETCH(bool, locked);
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(from);
    // A text unique to each step lets the checks below prove that the step just left was stored,
    // both in memory and in its file.
    f.text().setText(QStringLiteral("text of step %1").arg(from));
    // Clearing the log means the comparison below sees only the prompts of this one Next.
    f.platform().player.log.clear();

    f.run(Command::Next);

    const int to = from + 1;
    QCOMPARE(f.label("lblStep")->text(), stepCaption(to));
    QCOMPARE(f.label("lblDirections")->text(), stepDirections(to));
    const Enabled e = enabledState(f);
    QCOMPARE(e.previous, previous);
    QCOMPARE(e.next, next);
    QCOMPARE(e.finish, finish);
    QCOMPARE(e.print, print);
    QCOMPARE(f.action("mnuFilePrint")->isEnabled(), print);
    QCOMPARE(f.text().isLocked(), locked);
    QCOMPARE(w.model().store().stepText(from), QStringLiteral("text of step %1").arg(from));
    // Leaving a step writes its text with CR LF added, so "text of step 2" becomes the bytes "text
    // of step 2\r\n".
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(from)),
             QStringLiteral("text of step %1\r\n").arg(from).toUtf8());
    // Exactly close, open, play: the old prompt is closed before the new step's prompt is opened
    // and played.
    QCOMPARE(f.platform().player.log,
             QStringList({QStringLiteral("close"), QStringLiteral("open ") + w.promptPath(to),
                          QStringLiteral("play")}));
    QVERIFY(f.text().text().isEmpty());
    // Focus lands on Finish at step 6, where the box is locked, and in the text box on every other
    // step.
    QCOMPARE(QApplication::focusWidget(), to == 6 ? static_cast<QWidget *>(f.button("cmdFinish"))
                                                  : static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestSteps::previousWalksBack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("print");
    // On every row Previous leaves Next on and Finish off. Previous goes off only on reaching step
    // 1, and Print is on only on reaching step 5.
    QTest::newRow("6 to 5") << 6 << true << true;
    QTest::newRow("5 to 4") << 5 << true << false;
    QTest::newRow("4 to 3") << 4 << true << false;
    QTest::newRow("3 to 2") << 3 << true << false;
    QTest::newRow("2 to 1") << 2 << false << false;
}

void TestSteps::previousWalksBack()
{
    QFETCH(int, from);
    QFETCH(bool, previous);
    QFETCH(bool, print);
    WindowFixture f;
    MainWindow &w = f.window();
    // Give every step a text of its own on the way forward.
    while (w.model().step() < from) {
        // Each step gets the text "t" plus its own number, typed before leaving it, so the step
        // returned to must show its own text (4 to 3 shows "t3").
        f.text().setText(QStringLiteral("t%1").arg(w.model().step()));
        f.run(Command::Next);
    }
    // Step 6's box is locked, so no text is changed there. From any other step, the changed text
    // must be stored when Previous leaves it.
    if (from < 6)
        f.text().setText(QStringLiteral("changed %1").arg(from));
    f.platform().player.log.clear();

    f.run(Command::Previous);

    const int to = from - 1;
    QCOMPARE(f.label("lblStep")->text(), stepCaption(to));
    QCOMPARE(f.label("lblDirections")->text(), stepDirections(to));
    QCOMPARE(f.button("cmdPrevious")->isEnabled(), previous);
    QVERIFY(f.button("cmdNext")->isEnabled());
    QVERIFY(!f.button("cmdFinish")->isEnabled());
    QCOMPARE(f.button("cmdPrint")->isEnabled(), print);
    QCOMPARE(f.action("mnuFilePrint")->isEnabled(), print);
    QVERIFY(!f.text().isLocked());
    QCOMPARE(f.text().text(), QStringLiteral("t%1").arg(to));
    if (from < 6)
        QCOMPARE(w.model().store().stepText(from), QStringLiteral("changed %1").arg(from));
    QCOMPARE(f.platform().player.log,
             QStringList({QStringLiteral("close"), QStringLiteral("open ") + w.promptPath(to),
                          QStringLiteral("play")}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestSteps::typedTextComesBackAndIsStored()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("abc"));
    f.run(Command::Next);
    QVERIFY(f.text().text().isEmpty());
    f.run(Command::Previous);
    QCOMPARE(f.text().text(), QStringLiteral("abc"));
    // Going back brings the text back, and leaving step 1 had already written "abc" with CR LF to
    // its file.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(1)), QByteArray("abc\r\n"));

    // Lines typed with Enter are stored with CR LF.
    f.goToStep(5);
    f.type(QStringLiteral("a\nb"));
    f.run(Command::Next);
    // Worked: "a\nb" is written as "a\r\nb\r\n"; the newline becomes CR LF, and one more CR LF
    // ends the file.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(5)), QByteArray("a\r\nb\r\n"));
}

void TestSteps::stepSixEmptiesAndLocksTheBox()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(5);
    f.text().setText(QStringLiteral("body"));
    f.run(Command::Next);
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(f.text().isReadOnly());
    // Typing into the locked box leaves it empty.
    QTest::keyClicks(&f.text(), QStringLiteral("x"));
    QVERIFY(f.text().text().isEmpty());
    f.run(Command::Previous);
    QCOMPARE(f.text().text(), QStringLiteral("body"));
    QVERIFY(!f.text().isReadOnly());
    // Leaving Step 6 stores nothing: the body file still holds the body.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(5)), QByteArray("body\r\n"));
}

void TestSteps::leavingStepThreeBackwardsStoresIt()
{
    WindowFixture f;
    f.goToStep(3);
    f.text().setText(QStringLiteral("style.css"));
    // Leaving step 3 backwards must store its text; otherwise Next would not bring back
    // "style.css".
    f.run(Command::Previous);
    f.run(Command::Next);
    QCOMPARE(f.text().text(), QStringLiteral("style.css"));
}

void TestSteps::freshStartIgnoresOldScratchFiles()
{
    QTemporaryDir keep;
    {
        WindowFixture f;
        // An old file is written for step 1 before a second window opens over the same folder.
        WindowFixture::writeFile(f.window().model().store().stepFilePath(1), "old keywords\r\n");
        // A new window over a folder with old files starts empty at Step 1.
        MainWindowPaths paths = f.paths();
        // The second window shares the platform and paths with the first, yet it must not load the
        // old file.
        MainWindow second(f.platform(), paths);
        QCOMPARE(second.findChild<QLabel *>(QStringLiteral("lblStep"))->text(), QStringLiteral("Step 1"));
        QVERIFY(second.findChild<TextBox *>(QStringLiteral("Text1"))->text().isEmpty());
        second.action(Command::Next)->trigger();
        // Leaving an empty Step 1 overwrites the old file with just "\r\n", the empty text with
        // its line end.
        QCOMPARE(WindowFixture::readFile(second.model().store().stepFilePath(1)), QByteArray("\r\n"));
    }
}

void TestSteps::promptsFollowTheSteps()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // The scratch folder holds the six prompts copied from the installation.
    for (int s = 1; s <= 6; ++s)
        QVERIFY2(QFileInfo(w.promptPath(s)).size() > 1000, qPrintable(w.promptPath(s)));
    f.platform().player.log.clear();
    f.run(Command::Next);
    f.run(Command::Next);
    // Two Next runs give two close, open, play triples in order, for the prompts of steps 2 and 3.
    QCOMPARE(f.platform().player.log,
             QStringList({"close", "open " + w.promptPath(2), "play",
                          "close", "open " + w.promptPath(3), "play"}));
}

void TestSteps::aStepThatCannotBeKeptOnDiskIsToldOnce()
{
    // The step folder is gone: the first step change says so, with the
    // reason, once; the steps live on in memory and the page is made of
    // them.
    WindowFixture f(false);
    MainWindow &w = f.window();
    QVERIFY(!QFileInfo::exists(f.stepFolder()));
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    f.type(QStringLiteral("kw"));
    // One warning is scripted with the reason, and after five Next runs and one Previous the
    // platform still holds only that one message.
    f.platform().expectMessage(stepNotStoredMessage(QStringLiteral("the folder does not exist")),
                               MessageKind::Warning, Answer::Ok);
    for (int s = 1; s <= 5; ++s)
        f.run(Command::Next);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    // Step 1's text stays in memory even though its file could not be written.
    QCOMPARE(w.model().store().stepText(1), QStringLiteral("kw"));
    // The first announcement puts the reason in front of "Step 2."; the last, for step 6, starts
    // with the step and has no reason.
    QVERIFY(said.first().first().toString().startsWith(
        QStringLiteral("Not kept on disk: the folder does not exist. Step 2. ")));
    QVERIFY(said.last().first().toString().startsWith(QStringLiteral("Step 6. ")));
    f.run(Command::Previous);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 5"));
    QCOMPARE(f.platform().messages.size(), 1);
}

void TestSteps::stepChangesAreAnnounced()
{
    WindowFixture f;
    QSignalSpy spy(&f.announcer(), &Announcer::announced);
    f.run(Command::Next);
    // One Next gives exactly one announcement.
    QCOMPARE(spy.size(), 1);
    const QString said = spy.at(0).at(0).toString();
    QVERIFY(said.startsWith(QStringLiteral("Step 2. Type in your metatag description")));
    // The announcement must carry no carriage return.
    QVERIFY(!said.contains(QLatin1Char('\r')));
    // QTRY_ waits until the announcer widget is shown.
    QTRY_VERIFY(f.announcer().isVisible());
    QCOMPARE(f.text().accessibleDescription(), QStringLiteral("Step 2 of 6: description"));
    // The step label's buddy is the text box, which links the label to the box for keyboard and
    // accessibility use.
    QCOMPARE(f.label("lblStep")->buddy(), static_cast<QWidget *>(&f.text()));
    f.run(Command::Previous);
    QCOMPARE(spy.size(), 2);
    QVERIFY(spy.at(1).at(0).toString().startsWith(QStringLiteral("Step 1. ")));
}

// QTEST_MAIN creates the application and runs the slots; the moc include builds the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestSteps)
#include "tst_steps.moc"
