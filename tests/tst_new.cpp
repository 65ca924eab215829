// New as a user meets it: the confirmation worded by the save counter,
// the fresh Step 1, and what the screen reader is told.

#include "tests/newandopen.h"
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

class TestNew : public QObject
{
    Q_OBJECT

private slots:
    void newStartsAFreshStepOne();
    void newCancelled_data();
    void newCancelled();
    void newFromTheKeyboard();
    void confirmationsAreWordedBySaveCounter();
    void newAfterOpenEndsOpenedFileMode();
};

void TestNew::newStartsAFreshStepOne()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // Going through to Step 6 stores each step; the Step 1 file holds "text 1" and a CR LF.
    typeThroughTo(f, 6);
    const QByteArray stepOneFile = WindowFixture::readFile(w.model().store().stepFilePath(1));
    QCOMPARE(stepOneFile, QByteArray("text 1\r\n"));
    // The log is cleared so the check below sees only what New does.
    f.platform().player.log.clear();
    QSignalSpy said(&f.announcer(), &Announcer::announced);

    f.platform().expectMessage(notSavedNew, MessageKind::ConfirmOrCancel, Answer::Ok);
    // Answering OK resets the wizard to a fresh Step 1.
    f.run(Command::New);

    QCOMPARE(f.platform().messages.last().title, QStringLiteral("Tidewell 2.0"));
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    QCOMPARE(f.label("lblDirections")->text(), stepDirections(1));
    QVERIFY(f.text().text().isEmpty());
    // Previous is off, Next on and Finish off, and the remaining three states are all off.
    QCOMPARE(statesOf(f), (ShownStates{false, true, false, false, false, false}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - New Document"));
    QCOMPARE(w.model().openedFileCount(), 0);
    QCOMPARE(w.model().saveCount(), 0);
    QVERIFY(allStepTextsEmpty(w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    // No prompt, no file touched.
    QVERIFY(f.platform().player.log.isEmpty());
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(1)), stepOneFile);
    QCOMPARE(said.size(), 1);
    QVERIFY(said.at(0).at(0).toString().startsWith(QStringLiteral("New document. Step 1. Type in your metatag")));
    // The next step stores the new, empty Step 1 over the old file.
    f.run(Command::Next);
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(1)), QByteArray("\r\n"));
    VERIFY_SCRIPT(f);
}

void TestNew::newCancelled_data()
{
    // Columns step, previous, next and finish, filled in that order below.
    addStepAndButtonColumns();
    // Print is disabled and the box unlocked even though the user cancels.
    QTest::newRow("Step 1") << 1 << false << true << false;
    QTest::newRow("Step 5") << 5 << true << true << false;
    QTest::newRow("Step 6") << 6 << true << false << true;
}

void TestNew::newCancelled()
{
    QFETCH(int, step);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QFETCH(bool, finish);
    WindowFixture f;
    MainWindow &w = f.window();
    typeThroughTo(f, step);
    // Steps before 6 get unsaved text, so Cancel has something to keep.
    if (step < 6)
        f.type(QStringLiteral("unsaved"));
    const QString text = f.text().text();
    const QString caption = w.windowTitle();

    f.platform().expectMessage(notSavedNew, MessageKind::ConfirmOrCancel, Answer::Cancel);
    f.run(Command::New);

    QCOMPARE(w.model().step(), step);
    QCOMPARE(f.text().text(), text);
    QCOMPARE(w.windowTitle(), caption);
    // After Cancel the step buttons are as they were for that step.
    QCOMPARE(statesOf(f), (ShownStates{previous, next, finish, false, false, false}));
    // Step 1's stored text only exists once the wizard has left Step 1.
    if (step > 1)
        QCOMPARE(w.model().store().stepText(1), QStringLiteral("text 1"));
    VERIFY_SCRIPT(f);
}

void TestNew::newFromTheKeyboard()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("keywords"));
    f.platform().expectMessage(notSavedNew, MessageKind::ConfirmOrCancel, Answer::Ok);
    // Ctrl+N in the box runs New.
    QTest::keyClick(&f.text(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(f.text().text().isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - New Document"));
    // The toolbar button runs the same command.
    f.platform().expectMessage(notSavedNew, MessageKind::ConfirmOrCancel, Answer::Cancel);
    QTest::mouseClick(f.button("cmdNew"), Qt::LeftButton);
    VERIFY_SCRIPT(f);
}

void TestNew::confirmationsAreWordedBySaveCounter()
{
    WindowFixture f;
    MainWindow &w = f.window();
    typeThroughTo(f, 6);
    f.platform().expectSave(f.tempPath(QStringLiteral("page.html")));
    // Saving sets the counter to 1, which picks the recently-saved wording.
    f.run(Command::Save);
    QCOMPARE(w.model().saveCount(), 1);

    // After a Save both commands ask the second wording; Cancel keeps all.
    f.platform().expectMessage(recentlySavedOpen, MessageKind::ConfirmOrCancel, Answer::Cancel);
    f.run(Command::Open);
    f.platform().expectMessage(recentlySavedNew, MessageKind::ConfirmOrCancel, Answer::Ok);
    f.run(Command::New);
    // New answered with OK resets the counter to 0.
    QCOMPARE(w.model().saveCount(), 0);

    // New set the counter back: the first wording again.
    f.platform().expectMessage(notSavedNew, MessageKind::ConfirmOrCancel, Answer::Cancel);
    f.run(Command::New);
    // Open leaves the counter alone.
    typeThroughTo(f, 6);
    f.platform().expectSave(f.tempPath(QStringLiteral("page2.html")));
    // A second Save sets the counter back to 1.
    f.run(Command::Save);
    // openFile confirms with the recently-saved wording, and the counter stays at 1.
    openFile(f, QStringLiteral("a.html"), "a\r\n", recentlySavedOpen);
    QCOMPARE(w.model().saveCount(), 1);
    f.platform().expectMessage(recentlySavedOpen, MessageKind::ConfirmOrCancel, Answer::Cancel);
    f.run(Command::Open);
    VERIFY_SCRIPT(f);
}

void TestNew::newAfterOpenEndsOpenedFileMode()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // Opening a file switches to opened-file mode and sets openedFileCount to 1.
    openFile(f, QStringLiteral("old.html"), "<p>caf\xE9</p>\r\n");
    QCOMPARE(w.model().openedFileCount(), 1);
    f.platform().expectMessage(notSavedNew, MessageKind::ConfirmOrCancel, Answer::Ok);
    f.run(Command::New);
    QCOMPARE(w.model().openedFileCount(), 0);

    // A fresh wizard: Previous comes with Step 2, and Save assembles a page
    // from the steps instead of writing the box back.
    typeThroughTo(f, 2);
    QVERIFY(f.button("cmdPrevious")->isEnabled());
    typeThroughTo(f, 6);
    // Going from Step 6 back to Step 5 keeps Previous on.
    f.run(Command::Previous);
    QVERIFY(f.button("cmdPrevious")->isEnabled());
    f.run(Command::Next);
    const QString saved = f.tempPath(QStringLiteral("new.html"));
    f.platform().expectSave(saved);
    f.run(Command::Save);
    const QByteArray page = WindowFixture::readFile(saved);
    // The saved page must start with the fixed byte prefix followed by "<HTML>" and must contain
    // the Step 5 text.
    QVERIFY2(page.startsWith("\xEF\xBB\xBF<HTML>"), page.constData());
    QVERIFY(page.contains("text 5"));
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestNew)
#include "tst_new.moc"
