// The wizard model without a window: the step machine, the commands it
// allows at each step, New and Open, the save counter and the caption.

#include "model/wizardmodel.h"
#include "wizard/steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

// Exercises WizardModel without a window. Most tests build a Fixture, which is a scratch folder
// and a started model. They drive it through Next, Previous, goToStep, New, Open, Finish and Save
// calls. Then they compare the step, mode, CommandStates, stored texts, step files and caption.
// CommandStates is registered as a metatype and given a QTest::toString, so data rows can carry
// expected command sets and a failed QCOMPARE prints each field. Fixture::walkTo types "text N"
// into each step it leaves, so later checks know exactly what each step holds.
Q_DECLARE_METATYPE(CommandStates)

namespace QTest {
// QCOMPARE calls this only on a mismatch, to print both sides; the text is returned through
// qstrdup because QTest frees it with delete[].
template<>
char *toString(const CommandStates &c)
{
    return qstrdup(qPrintable(QStringLiteral("previous %1 next %2 finish %3 print %4 locked %5")
                                  .arg(c.previous).arg(c.next).arg(c.finish).arg(c.print).arg(c.textLocked)));
}
}  // namespace QTest

namespace {

// The argument order is the field order of CommandStates (previous, next, finish, print,
// textLocked), which the aggregate initialisation depends on.
CommandStates states(bool previous, bool next, bool finish, bool print, bool locked)
{
    return CommandStates{previous, next, finish, print, locked};
}

// An unreadable file gives "<missing>" rather than empty bytes, so a comparison fails with a
// visible value.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A started model over a scratch folder of its own.
struct Fixture
{
    // Members are built in declaration order, so the folder exists before the model is given its
    // path.
    QTemporaryDir dir;
    WizardModel model{dir.path()};
    Fixture() { model.start(); }

    // Only walks forward; a target at or below the current step does nothing. Example: walkTo(3)
    // from Step 1 calls next("text 1") and next("text 2"), so each step left holds "text N".
    void walkTo(int step)
    {
        while (model.step() < step)
            model.next(QStringLiteral("text %1").arg(model.step()));
    }
};

}  // namespace

class TestWizardModel : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void nextWalksTheSteps_data();
    void nextWalksTheSteps();
    void previousWalksBack_data();
    void previousWalksBack();
    void theWalkEndsAtBothEnds();
    void anOpenedFileHasNoEarlierSteps();
    void goToStepStoresAndEnters_data();
    void goToStepStoresAndEnters();
    void goToStepRefusals();
    void newAndOpenChangeTheBoxAndPrintBeforeTheQuestion();
    void newDocumentStartsAfresh();
    void saveCounterAsksForANameOnlyFirst();
    void captionFollowsWhatTheWindowHolds();
    void finishCanBePressedAgainAfterAFailure();
    void unsavedWorkFollowsEditsAndSaves();
    void aStoreThatFailsIsToldOnce();
    void dialogsStartInTheCurrentFilesFolder();
};

void TestWizardModel::startState()
{
    Fixture f;
    QCOMPARE(f.model.step(), 1);
    QCOMPARE(f.model.mode(), Mode::Wizard);
    // These are the default CommandStates that start() sets: only Next is on.
    QCOMPARE(f.model.commands(), states(false, true, false, false, false));
    QCOMPARE(f.model.saveCount(), 0);
    QCOMPARE(f.model.openedFileCount(), 0);
    QCOMPARE(f.model.windowCaption(), QStringLiteral("Tidewell 2.0"));
}

void TestWizardModel::nextWalksTheSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<CommandStates>("after");
    // Previous comes on once Step 1 is left, Print on entering Step 5, and Step 6 turns Next off,
    // Finish on and locks the box.
    QTest::newRow("1 to 2") << 1 << states(true, true, false, false, false);
    QTest::newRow("2 to 3") << 2 << states(true, true, false, false, false);
    QTest::newRow("3 to 4") << 3 << states(true, true, false, false, false);
    QTest::newRow("4 to 5") << 4 << states(true, true, false, true, false);
    QTest::newRow("5 to 6") << 5 << states(true, false, true, true, true);
}

void TestWizardModel::nextWalksTheSteps()
{
    QFETCH(int, from);
    QFETCH(CommandStates, after);
    Fixture f;
    f.walkTo(from);
    // The spy is made after the walk, so only emissions from the Next under test count.
    QSignalSpy changed(&f.model, &WizardModel::changed);

    const std::optional<StepEntered> entered = f.model.next(QStringLiteral("typed"));

    QVERIFY(entered);
    QCOMPARE(entered->step, from + 1);
    QCOMPARE(f.model.step(), from + 1);
    QCOMPARE(f.model.commands(), after);
    QVERIFY(!changed.isEmpty());
    // The step left is stored in memory and on disk; the step entered
    // shows its own text (none yet), Step 6 an empty box and Finish.
    QCOMPARE(f.model.store().stepText(from), QStringLiteral("typed"));
    QCOMPARE(f.model.store().pageText(from), QStringLiteral("typed"));
    // The step file holds the text followed by CRLF: "typed" is written as "typed\r\n".
    QCOMPARE(fileBytes(f.model.store().stepFilePath(from)), QByteArray("typed\r\n"));
    QVERIFY(entered->boxText.isEmpty());
    // True only for the "5 to 6" row.
    QCOMPARE(entered->focusOnFinish, from + 1 == FinishStep);
}

void TestWizardModel::previousWalksBack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<CommandStates>("after");
    QTest::newRow("6 to 5") << 6 << states(true, true, false, true, false);
    QTest::newRow("5 to 4") << 5 << states(true, true, false, false, false);
    QTest::newRow("4 to 3") << 4 << states(true, true, false, false, false);
    QTest::newRow("3 to 2") << 3 << states(true, true, false, false, false);
    // Back at Step 1, Previous turns off again.
    QTest::newRow("2 to 1") << 2 << states(false, true, false, false, false);
}

void TestWizardModel::previousWalksBack()
{
    QFETCH(int, from);
    QFETCH(CommandStates, after);
    Fixture f;
    f.walkTo(from);

    const std::optional<StepEntered> entered = f.model.previous(QStringLiteral("changed"));

    QVERIFY(entered);
    QCOMPARE(f.model.step(), from - 1);
    QCOMPARE(f.model.commands(), after);
    // The step entered shows what was stored for it on the way forward.
    QCOMPARE(entered->boxText, QStringLiteral("text %1").arg(from - 1));
    // The step left is stored, but Step 6, which has no text of its own.
    if (from == FinishStep)
        QCOMPARE(fileBytes(f.model.store().stepFilePath(BodyStep)), QByteArray("text 5\r\n"));
    else
        QCOMPARE(f.model.store().stepText(from), QStringLiteral("changed"));
}

void TestWizardModel::theWalkEndsAtBothEnds()
{
    Fixture f;
    // At Step 1 Previous returns nothing and the step stays; at Step 6 Next does the same.
    QVERIFY(!f.model.previous(QStringLiteral("x")));
    QCOMPARE(f.model.step(), 1);
    f.walkTo(FinishStep);
    QVERIFY(!f.model.next(QStringLiteral("x")));
    QCOMPARE(f.model.step(), FinishStep);
}

void TestWizardModel::anOpenedFileHasNoEarlierSteps()
{
    Fixture f;
    f.walkTo(3);
    f.model.prepareForOpen();
    // Opening while at Step 3 clears the stored steps and jumps straight to the body step.
    f.model.fileOpened(QStringLiteral("/pages/a.html"), TextEncoding{TextEncoding::Codec::Windows1252, false});
    QCOMPARE(f.model.mode(), Mode::OpenedFile);
    QCOMPARE(f.model.step(), BodyStep);
    QCOMPARE(f.model.openedFileCount(), 1);
    QCOMPARE(f.model.currentFileName(), QStringLiteral("/pages/a.html"));
    QCOMPARE(f.model.pageEncoding().codec, TextEncoding::Codec::Windows1252);
    QVERIFY(f.model.store().stepText(1).isEmpty());
    // Previous is off because an opened page has no earlier steps; Print is on from
    // prepareForOpen.
    QCOMPARE(f.model.commands(), states(false, true, false, true, false));
    f.model.next(QStringLiteral("body"));
    QVERIFY(f.model.commands().previous);
    // Back from Step 6 the opened page is at its first step again.
    f.model.previous(QString());
    // In opened-file mode, coming back from Step 6 keeps Previous off.
    QCOMPARE(f.model.commands(), states(false, true, false, true, false));
}

void TestWizardModel::goToStepStoresAndEnters_data()
{
    // The same commands as the step has when walked to.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<CommandStates>("after");
    // The same rows as walking: Print is on only when the target is Step 5, and Previous is off
    // only at Step 1.
    QTest::newRow("6 to 2") << 6 << 2 << states(true, true, false, false, false);
    QTest::newRow("6 to 5") << 6 << 5 << states(true, true, false, true, false);
    QTest::newRow("6 to 1") << 6 << 1 << states(false, true, false, false, false);
    QTest::newRow("2 to 5") << 2 << 5 << states(true, true, false, true, false);
    QTest::newRow("5 to 4") << 5 << 4 << states(true, true, false, false, false);
    QTest::newRow("1 to 4") << 1 << 4 << states(true, true, false, false, false);
}

void TestWizardModel::goToStepStoresAndEnters()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(CommandStates, after);
    Fixture f;
    f.walkTo(FinishStep);
    // Walking back also stores "text N" into each step left, so every step 1 to 5 holds "text N"
    // when goToStep runs.
    while (f.model.step() > from)
        f.model.previous(QStringLiteral("text %1").arg(f.model.step()));

    const std::optional<StepEntered> entered = f.model.goToStep(to, QStringLiteral("typed"));

    QVERIFY(entered);
    QCOMPARE(entered->step, to);
    QCOMPARE(f.model.step(), to);
    QCOMPARE(f.model.commands(), after);
    QCOMPARE(entered->boxText, QStringLiteral("text %1").arg(to));
    QVERIFY(!entered->focusOnFinish);
    // The step left is stored as Next would store it; Step 6 has no text.
    if (from != FinishStep)
        QCOMPARE(f.model.store().pageText(from), QStringLiteral("typed"));
    else
        QCOMPARE(f.model.store().pageText(5), QStringLiteral("text 5"));
}

void TestWizardModel::goToStepRefusals()
{
    Fixture f;
    f.walkTo(3);
    // The target is refused when it is the current step, below Step 1, or above the body step
    // (Step 6 included).
    QVERIFY(!f.model.goToStep(3, QStringLiteral("typed")));  // shown already
    QVERIFY(!f.model.goToStep(0, QStringLiteral("typed")));
    QVERIFY(!f.model.goToStep(FinishStep, QStringLiteral("typed")));
    QCOMPARE(f.model.step(), 3);
    // A refused call stores nothing, and Step 3 was never left, so its page text is still empty.
    QCOMPARE(f.model.store().pageText(3), QString());  // nothing stored

    // An opened page has only its body.
    f.model.prepareForOpen();
    f.model.fileOpened(QStringLiteral("/pages/a.html"), TextEncoding{});
    f.model.next(QStringLiteral("body"));
    // In opened-file mode only the body step is a target; from Step 6 the body step is allowed
    // because it is not the step shown.
    QVERIFY(!f.model.goToStep(4, QString()));
    const std::optional<StepEntered> entered = f.model.goToStep(BodyStep, QString());
    QVERIFY(entered);
    // "body" was stored by the Next that left Step 5.
    QCOMPARE(entered->boxText, QStringLiteral("body"));
    QCOMPARE(f.model.commands(), states(false, true, false, true, false));
}

void TestWizardModel::newAndOpenChangeTheBoxAndPrintBeforeTheQuestion()
{
    // Also when the user then cancels: in Step 6 the box takes typing
    // again, Print goes off with New and on with Open.
    Fixture f;
    f.walkTo(FinishStep);
    f.model.prepareForNew();
    // Only the lock and Print change; Previous, Next and Finish keep their Step 6 values.
    QCOMPARE(f.model.commands(), states(true, false, true, false, false));
    QCOMPARE(f.model.step(), FinishStep);
    // walkTo never moves back, so the model stays at Step 6 for prepareForOpen.
    f.walkTo(1);
    f.model.prepareForOpen();
    QVERIFY(f.model.commands().print);
}

void TestWizardModel::newDocumentStartsAfresh()
{
    Fixture f;
    f.walkTo(4);
    f.model.pageSaved(QStringLiteral("/pages/saved.html"));
    // After a name exists this count is 2; newDocument must bring it back to 0.
    f.model.countWizardSave();
    f.model.prepareForNew();
    const StepEntered entered = f.model.newDocument();
    QCOMPARE(entered.step, 1);
    QVERIFY(entered.boxText.isEmpty());
    QCOMPARE(f.model.step(), 1);
    QCOMPARE(f.model.saveCount(), 0);
    QCOMPARE(f.model.mode(), Mode::Wizard);
    QCOMPARE(f.model.commands(), states(false, true, false, false, false));
    // newDocument clears every stored step, not only the one shown.
    for (int step = 1; step <= StoredStepCount; ++step)
        QVERIFY(f.model.store().stepText(step).isEmpty());
    QCOMPARE(f.model.windowCaption(), QStringLiteral("Tidewell 2.0 - New Document"));
}

void TestWizardModel::saveCounterAsksForANameOnlyFirst()
{
    Fixture f;
    // With no file name the count restarts at 1 and the Save asks for a name.
    QVERIFY(f.model.countWizardSave());  // no name yet: asks
    QCOMPARE(f.model.saveCount(), 1);
    f.model.pageSaved(QStringLiteral("/pages/p.html"));
    QVERIFY(!f.model.countWizardSave());
    QVERIFY(!f.model.countWizardSave());
    // With a name, each Save adds one (2, then 3) and none asks.
    QCOMPARE(f.model.saveCount(), 3);
}

void TestWizardModel::captionFollowsWhatTheWindowHolds()
{
    Fixture f;
    f.model.pageSaved(QStringLiteral("/pages/p.html"));
    QCOMPARE(f.model.windowCaption(), QStringLiteral("Tidewell 2.0 - /pages/p.html"));
    f.model.fileOpened(QStringLiteral("/pages/o.html"), TextEncoding());
    QCOMPARE(f.model.windowCaption(), QStringLiteral("Tidewell 2.0 - /pages/o.html"));
    // start() brings back the bare title even though a file name is still held.
    f.model.start();
    QCOMPARE(f.model.windowCaption(), QStringLiteral("Tidewell 2.0"));
}

void TestWizardModel::finishCanBePressedAgainAfterAFailure()
{
    Fixture f;
    f.walkTo(FinishStep);
    f.model.finishStarted();
    QVERIFY(!f.model.commands().finish);
    f.model.finishFailed();
    // finishFailed turns Finish back on, so it can be pressed again.
    QVERIFY(f.model.commands().finish);
}

void TestWizardModel::unsavedWorkFollowsEditsAndSaves()
{
    Fixture f;
    QVERIFY(!f.model.hasUnsavedWork());
    f.model.noteEdit();
    QVERIFY(f.model.hasUnsavedWork());
    // Walking the steps keeps the work unsaved; a saved page saves it.
    f.walkTo(4);
    QVERIFY(f.model.hasUnsavedWork());
    f.model.pageSaved(QStringLiteral("/pages/p.html"));
    QVERIFY(!f.model.hasUnsavedWork());
    f.model.noteEdit();
    // New and Open start afresh: nothing typed yet.
    f.model.newDocument();
    QVERIFY(!f.model.hasUnsavedWork());
    f.model.noteEdit();
    f.model.fileOpened(QStringLiteral("/pages/o.html"), TextEncoding());
    QVERIFY(!f.model.hasUnsavedWork());
}

void TestWizardModel::aStoreThatFailsIsToldOnce()
{
    // The step folder is gone: the first failure is told with its reason,
    // the same failure of the next steps is not told again; once a store
    // works, a new failure is told again.
    QTemporaryDir dir;
    // The folder is never created, so every store into it fails.
    const QString folder = dir.filePath(QStringLiteral("steps"));
    WizardModel model(folder);
    model.start();
    QCOMPARE(model.next(QStringLiteral("k"))->storeProblem, QStringLiteral("the folder does not exist"));
    // Step 2 fails for the same reason as Step 1, which was told already, so nothing is said.
    QVERIFY(model.next(QStringLiteral("d"))->storeProblem.isEmpty());
    // Leaving Step 3 fails for that reason too, and it is again not told.
    QVERIFY(model.previous(QStringLiteral("s"))->storeProblem.isEmpty());
    // The text stays in memory although its file could not be written.
    QCOMPARE(model.store().stepText(2), QStringLiteral("d"));
    QVERIFY(QDir().mkpath(folder));
    // The store of Step 2 now works, which forgets the reason told, so the next failure is news.
    QVERIFY(model.next(QStringLiteral("d"))->storeProblem.isEmpty());
    QVERIFY(QDir(folder).removeRecursively());
    // Step 3 fails for the same reason as before, yet it is told again because a store worked in
    // between.
    QCOMPARE(model.next(QStringLiteral("s"))->storeProblem, QStringLiteral("the folder does not exist"));
}

void TestWizardModel::dialogsStartInTheCurrentFilesFolder()
{
    Fixture f;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected value follows dialogFolder's own fallback: the Documents folder if it is a
    // directory, otherwise home.
    QCOMPARE(f.model.dialogFolder(), QFileInfo(documents).isDir() ? documents : QDir::homePath());
    // The file need not exist; only the folder part of its name is used.
    f.model.pageSaved(f.dir.filePath(QStringLiteral("site/page.html")));
    QCOMPARE(f.model.dialogFolder(), f.dir.filePath(QStringLiteral("site")));
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestWizardModel)
#include "tst_wizardmodel.moc"
