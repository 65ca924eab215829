// The window as a keyboard and screen-reader user meets it: Enter on the
// focused button, one announcement per step change, F2 for the directions
// again, the voice prompts against a screen reader, F10 for the File menu,
// no menu bar after an access key, and every cancel heard.

#include "dialogs/aboutbox.h"
#include "dialogs/fontdialog.h"
#include "documents/documentmessages.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/steps.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

// Each private slot is a Qt Test function; a slot ending in _data only fills a table of rows, and
// QTest runs the slot of the same name once per row, reading the row with QFETCH.
class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void enterPressesWindowButtons_data();
    void enterPressesWindowButtons();
    void enterPressesDialogButtons_data();
    void enterPressesDialogButtons();
    void stepChangeIsAnnouncedOnce_data();
    void stepChangeIsAnnouncedOnce();
    void repeatKeyFollowsThePromptRule();
    void voicePromptsFollowTheChoice_data();
    void voicePromptsFollowTheChoice();
    void voicePromptChoiceSurvivesARestart();
    void noSoundOutputIsToldOnce();
    void f10OpensTheFileMenu();
    void accessKeyReplayLeavesTheMenuBarShut();
    void everyCancelIsAnnounced_data();
    void everyCancelIsAnnounced();
};

namespace {

// Collects the first argument of each emission the spy caught, as text and in emission order; an
// empty spy gives an empty list. Comparing this list with an expected one catches a second
// announcement as an extra entry.
QStringList texts(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list << args.first().toString();
    return list;
}

// QStringList::contains matches whole entries, so only an entry equal to "play" counts, not "open
// ..." or "close". Callers clear the log first so that only the action under test is judged.
bool played(const ScriptedPlatform &platform)
{
    return platform.player.log.contains(QStringLiteral("play"));
}

}  // namespace

// --- Enter --------------------------------------------------------------------

void TestScreenReader::enterPressesWindowButtons_data()
{
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toStep");
    // Each button is pressed with both keys: Key_Return is the main-keyboard key and Key_Enter is
    // the keypad one. Next from step 1 and Previous from step 3 both have to land on step 2.
    QTest::newRow("Next, Return") << 1 << "cmdNext" << int(Qt::Key_Return) << 2;
    QTest::newRow("Next, keypad Enter") << 1 << "cmdNext" << int(Qt::Key_Enter) << 2;
    QTest::newRow("Previous, Return") << 3 << "cmdPrevious" << int(Qt::Key_Return) << 2;
    QTest::newRow("Previous, keypad Enter") << 3 << "cmdPrevious" << int(Qt::Key_Enter) << 2;
}

void TestScreenReader::enterPressesWindowButtons()
{
    QFETCH(int, fromStep);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, toStep);
    WindowFixture f;
    f.goToStep(fromStep);
    f.button(button)->setFocus();
    // Keypad Enter arrives with Qt::KeypadModifier in real key events, so the synthetic click
    // carries it the same way.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // The key goes straight to the focused button, and the only check is the model's step. A
    // button that ignored Enter would leave the step at fromStep.
    QTest::keyClick(f.button(button), Qt::Key(key), modifiers);
    QCOMPARE(f.model().step(), toStep);
}

void TestScreenReader::enterPressesDialogButtons_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("button");  // QDialogButtonBox::StandardButton of the font dialog
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("font OK, Return") << "font" << int(QDialogButtonBox::Ok) << int(Qt::Key_Return)
                                     << int(QDialog::Accepted);
    QTest::newRow("font Cancel, Return") << "font" << int(QDialogButtonBox::Cancel) << int(Qt::Key_Return)
                                         << int(QDialog::Rejected);
    QTest::newRow("font Cancel, keypad Enter") << "font" << int(QDialogButtonBox::Cancel) << int(Qt::Key_Enter)
                                               << int(QDialog::Rejected);
    // In the About rows the button and result columns are 0 and are never read; that branch waits
    // for the box to be destroyed instead.
    QTest::newRow("About OK, Return") << "about" << 0 << int(Qt::Key_Return) << 0;
    QTest::newRow("About OK, keypad Enter") << "about" << 0 << int(Qt::Key_Enter) << 0;
}

void TestScreenReader::enterPressesDialogButtons()
{
    QFETCH(QString, dialog);
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(int, result);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    if (dialog == QLatin1String("font")) {
        FontChoice initial;
        initial.name = QStringLiteral("Serif");
        initial.size = 12;
        FontDialog font(initial);
        font.show();
        font.activateWindow();
        // Keys are sent only once the dialog is the active window, so the click reaches it and not
        // another window.
        QVERIFY(QTest::qWaitForWindowActive(&font));
        // The int column is cast back to StandardButton to find OK or Cancel in the dialog's
        // button box.
        QPushButton *target = font.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::StandardButton(button));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        // OK and Cancel must both close the dialog, and result() tells them apart: Accepted for
        // OK, Rejected for Cancel.
        QVERIFY(!font.isVisible());
        QCOMPARE(font.result(), result);
    } else {
        ScriptedPlatform platform;
        // A QPointer becomes null once the box is destroyed, so the test can see it go without
        // touching a deleted object.
        QPointer<AboutBox> about = new AboutBox(platform);
        about->show();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about.data()));
        auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key(key), modifiers);
        // OK unloads the box.
        QTRY_VERIFY(about.isNull());
        // The scripted platform must have no failures recorded while the box ran and closed.
        QVERIFY(platform.failures().isEmpty());
    }
}

// --- Step changes -------------------------------------------------------------

void TestScreenReader::stepChangeIsAnnouncedOnce_data()
{
    QTest::addColumn<QString>("how");
    // Four routes to Next: its access key, Space or Return on the focused button, and the Next
    // command run directly.
    QTest::newRow("Alt+N") << "alt";
    QTest::newRow("Space on Next") << "space";
    QTest::newRow("Return on Next") << "return";
    QTest::newRow("menu item") << "action";
}

void TestScreenReader::stepChangeIsAnnouncedOnce()
{
    QFETCH(QString, how);
    WindowFixture f;
    f.goToStep(2);
    // The spy starts after goToStep(2), so only what the change from step 2 to step 3 says is
    // counted.
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    CommandButton *next = f.button(QStringLiteral("cmdNext"));
    if (how == QLatin1String("alt")) {
        f.pressAlt(Qt::Key_N);
    } else if (how == QLatin1String("action")) {
        f.run(Command::Next);
    } else {
        next->setFocus();
        QTest::keyClick(next, how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(f.model().step(), 3);
    // Exactly one entry is allowed. A route that announced once for the button and once again for
    // the step would give two texts.
    QCOMPARE(texts(said), QStringList{spokenStep(3)});
    // Back in the box, the screen reader hears where the user is, not the
    // directions again.
    QCOMPARE(f.text().accessibleDescription(), QStringLiteral("Step 3 of 6: style sheet address"));
}

void TestScreenReader::repeatKeyFollowsThePromptRule()
{
    WindowFixture f;
    f.goToStep(4);
    // A screen reader runs: F2 tells it the directions, no prompt plays.
    f.platform().screenReader = true;
    // Clearing the log here means played() judges only this F2 press.
    f.platform().player.log.clear();
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    f.press(QKeySequence(Qt::Key_F2));
    QCOMPARE(texts(said), QStringList{spokenStep(4)});
    QVERIFY(!played(f.platform()));
    // None runs: F2 plays the step's prompt, and says nothing over it.
    f.platform().screenReader = false;
    // Clearing the spy lets the second F2 be judged on its own.
    said.clear();
    f.press(QKeySequence(Qt::Key_F2));
    QVERIFY(said.isEmpty());
    // The comparison takes the log from one entry before the first "play", so the step-4 prompt
    // must be opened immediately before it plays.
    QCOMPARE(f.platform().player.log.mid(f.platform().player.log.indexOf(QStringLiteral("play")) - 1),
             QStringList({QStringLiteral("open ") + f.window().promptPath(4), QStringLiteral("play")}));
}

// --- Voice prompts -------------------------------------------------------------

void TestScreenReader::voicePromptsFollowTheChoice_data()
{
    QTest::addColumn<QString>("choice");  // the menu item; empty: never chosen
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<bool>("plays");
    // The default, with no choice made, behaves like "only without a screen reader". Always plays
    // even when a screen reader runs, and Never stays silent even when none runs.
    QTest::newRow("default, screen reader on") << "" << true << false;
    QTest::newRow("default, no screen reader") << "" << false << true;
    QTest::newRow("always, screen reader on") << "mnuVoicePromptsAlways" << true << true;
    QTest::newRow("only without, screen reader on") << "mnuVoicePromptsWithoutScreenReader" << true << false;
    QTest::newRow("only without, no screen reader") << "mnuVoicePromptsWithoutScreenReader" << false << true;
    QTest::newRow("never, no screen reader") << "mnuVoicePromptsNever" << false << false;
}

void TestScreenReader::voicePromptsFollowTheChoice()
{
    QFETCH(QString, choice);
    QFETCH(bool, screenReader);
    QFETCH(bool, plays);
    WindowFixture f;
    f.platform().screenReader = screenReader;
    // Before any choice, the checked item is the one without a screen reader; this is what the
    // empty-choice rows rely on.
    QVERIFY(f.action(QStringLiteral("mnuVoicePromptsWithoutScreenReader"))->isChecked());
    if (!choice.isEmpty()) {
        f.action(choice)->trigger();
        QVERIFY(f.action(choice)->isChecked());
    }
    // The log is cleared after the choice, so played() sees only the step-2 prompt that Alt+N
    // would start.
    f.platform().player.log.clear();
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.model().step(), 2);
    QCOMPARE(played(f.platform()), plays);
}

void TestScreenReader::voicePromptChoiceSurvivesARestart()
{
    WindowFixture f;
    f.action(QStringLiteral("mnuVoicePromptsNever"))->trigger();
    // Choosing Never is announced at once and must be stored where the next start reads it.
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Voice prompts off"));
    // The program started again on the same preferences.
    ScriptedPlatform platform;
    // The second window has a fresh platform but the same paths, so it can only know the choice
    // from what was stored. Its player log starts empty, so played() shows whether it played
    // anything on start.
    MainWindow again(platform, f.paths());
    QVERIFY(again.action(Command::VoicePromptsNever)->isChecked());
    QVERIFY(!again.action(Command::VoicePromptsWithoutScreenReader)->isChecked());
    QVERIFY(!played(platform));
}

void TestScreenReader::noSoundOutputIsToldOnce()
{
    WindowFixture f;
    // With no sound output, two steps forward must play nothing and mention the missing sound only
    // once.
    f.platform().soundOutput = false;
    f.platform().player.log.clear();
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    f.pressAlt(Qt::Key_N);
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.model().step(), 3);
    QVERIFY(!played(f.platform()));
    // Once, with the step that follows: one announcement per step change.
    QCOMPARE(texts(said), QStringList({QStringLiteral("Voice prompts are off: this computer has no sound output. ")
                                           + spokenStep(2),
                                       spokenStep(3)}));
}

// --- Keys of the menu bar ------------------------------------------------------

void TestScreenReader::f10OpensTheFileMenu()
{
    WindowFixture f;
    f.press(QKeySequence(Qt::Key_F10));
    auto *file = f.window().findChild<QMenu *>(QStringLiteral("mnuFile"));
    // QTRY_COMPARE keeps processing events until the File menu, found by object name, is the
    // active popup.
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(file));
    // The menu must open with New highlighted rather than with no item active.
    QCOMPARE(file->activeAction(), f.action(QStringLiteral("mnuFileNew")));
    // Escape closes the popup so that no menu is left open after this test.
    QTest::keyClick(file, Qt::Key_Escape);
}

void TestScreenReader::accessKeyReplayLeavesTheMenuBarShut()
{
    WindowFixture f;
    QMenuBar *bar = f.window().menuBar();
    // Alt+N runs Next first, so the lone Alt that follows is the late replay described below.
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.model().step(), 2);
    // The accessibility bridge hands the Alt key back late: a press and a
    // release of Alt alone, right after the access key ran.
    QTest::keyPress(&f.text(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&f.text(), Qt::Key_Alt);
    // Processing events lets any menu-bar reaction to the lone Alt take place before the checks.
    QCoreApplication::processEvents();
    // The menu bar must neither take focus nor highlight an item, and focus must stay in the text
    // box.
    QVERIFY(!bar->hasFocus());
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    // A tap of Alt of its own, later, still opens the menu bar.
    QTest::qWait(700);
    QTest::keyPress(&f.text(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&f.text(), Qt::Key_Alt);
    // A highlighted menu-bar action shows that the bar opened; QTRY_ waits for it.
    QTRY_VERIFY(bar->activeAction() != nullptr);
}

// --- Cancels ----------------------------------------------------------------------

void TestScreenReader::everyCancelIsAnnounced_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("heard");
    // Each row names where the user cancels and the one text that must be heard: New or Open at
    // the question, Open in the file dialog, Print in the printer dialog, Font in the font dialog.
    QTest::newRow("New, at the question") << "new" << "New cancelled";
    QTest::newRow("Open, at the question") << "open question" << "Open cancelled";
    QTest::newRow("Open, in the dialog") << "open dialog" << "Open cancelled";
    QTest::newRow("Print, in the dialog") << "print" << "Print cancelled";
    QTest::newRow("Font, in the dialog") << "font" << "Font cancelled";
}

void TestScreenReader::everyCancelIsAnnounced()
{
    QFETCH(QString, where);
    QFETCH(QString, heard);
    WindowFixture f;
    // Going to step 5 and typing gives the window a text that no cancel may touch.
    f.goToStep(5);
    f.type(QStringLiteral("body"));
    ScriptedPlatform &p = f.platform();
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    if (where == QLatin1String("new")) {
        // The expect calls script the platform's next answers: Cancel at a question, or Ok
        // followed by no file (nullopt) from the open dialog, false from the printer dialog, and
        // no font from the font dialog.
        p.expectMessage(newDocumentQuestion(0), MessageKind::ConfirmOrCancel, Answer::Cancel);
        f.press(QKeySequence(Qt::CTRL | Qt::Key_N));
    } else if (where.startsWith(QLatin1String("open"))) {
        const bool atQuestion = where == QLatin1String("open question");
        p.expectMessage(openFileQuestion(0), MessageKind::ConfirmOrCancel, atQuestion ? Answer::Cancel : Answer::Ok);
        // The open dialog is reached only when the question is answered Ok, so its answer is
        // scripted only for that row.
        if (!atQuestion)
            p.expectOpen(std::nullopt);
        f.press(QKeySequence(Qt::CTRL | Qt::Key_O));
    } else if (where == QLatin1String("print")) {
        p.expectPrinter(false);
        f.press(QKeySequence(Qt::CTRL | Qt::Key_P));
    } else {
        p.expectFont(std::nullopt);
        f.run(Command::FontStyle);
    }
    // Exactly one text: the cancel is heard once and nothing else is said.
    QCOMPARE(texts(said), QStringList{heard});
    // The typed text must survive every cancel.
    QCOMPARE(f.text().text(), QStringLiteral("body"));
    VERIFY_SCRIPT(f);
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
