// The main window as a user first meets it: its start state, its buttons
// and menus, the tab order and the access keys.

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

// Qt Test runs each private slot as its own test case, and each slot here builds its own
// WindowFixture, so no state carries from one slot to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void everyButtonIsNamedAndRunsItsCommand();
    void menuTreeAndShortcuts();
    void tabOrderFollowsTheInventory();
    void accessKeysPressStepButtons();
    void accessKeysDoNothingWhenDisabled();
};

void TestMainWindow::startState()
{
    // A new fixture is checked as is: nothing is typed or run before these comparisons.
    WindowFixture f;
    MainWindow &w = f.window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    QCOMPARE(f.label("lblDirections")->text(), stepDirections(1));
    QCOMPARE(f.label("lblTitle")->text(), QStringLiteral("Tidewell 2.0 (for Visually Impaired)"));
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(!f.text().isLocked());
    QVERIFY(f.button("cmdNext")->isEnabled());
    QVERIFY(!f.button("cmdPrevious")->isEnabled());
    QVERIFY(!f.button("cmdFinish")->isEnabled());
    QVERIFY(!f.button("cmdPrint")->isEnabled());
    QVERIFY(!f.action("mnuFilePrint")->isEnabled());
    QVERIFY(f.action("mnuEditEdToolbar")->isChecked());
    QVERIFY(f.action("mnuEditFormat")->isChecked());
    // Both frames start shown; hiding Frame1 hides cmdBold, which tst_markup uses to test the menu
    // without the toolbar.
    QVERIFY(w.findChild<QFrame *>("Frame1")->isVisible());
    QVERIFY(w.findChild<QFrame *>("Frame2")->isVisible());
    QCOMPARE(w.model().openedFileCount(), 0);
    QCOMPARE(w.model().saveCount(), 0);
    // On start the window opens the file at promptPath(1) and then plays it; the log must hold
    // exactly these two entries, in this order.
    QCOMPARE(f.platform().player.log,
             QStringList({QStringLiteral("open ") + w.promptPath(1), QStringLiteral("play")}));
    QCOMPARE(w.centralWidget()->palette().color(QPalette::Window), QColor(192, 0, 0));
    QCOMPARE(f.label("lblStep")->palette().color(QPalette::WindowText), QColor(0, 192, 192));
    QVERIFY(f.label("lblStep")->font().bold());
    QCOMPARE(f.label("lblStep")->font().pointSize(), 18);
    QCOMPARE(f.label("lblTitle")->font().pointSize(), 24);
    QCOMPARE(f.label("lblDirections")->font().pointSize(), 12);
    QVERIFY(f.button("cmdUnderline")->font().underline());
    QCOMPARE(f.label("Picture1")->size(), QSize(95, 106));
    VERIFY_SCRIPT(f);
}

void TestMainWindow::everyButtonIsNamedAndRunsItsCommand()
{
    WindowFixture f;
    const QList<CommandButton *> buttons = f.window().findChildren<CommandButton *>();
    // 31 command buttons plus Text1 make the 32 names walked in tabOrderFollowsTheInventory, so
    // adding a button changes both counts.
    QCOMPARE(buttons.size(), 31);
    for (CommandButton *button : buttons) {
        const QString name = button->objectName();
        QVERIFY2(name.startsWith(QLatin1String("cmd")), qPrintable(name));
        QVERIFY2(!button->text().isEmpty() && !button->toolTip().isEmpty(), qPrintable(name));
        // A screen reader reads the caption without its access-key marker,
        // and the tool tip as the description.
        QCOMPARE(button->accessibleName(), QString(button->text()).remove(QLatin1Char('&')));
        QCOMPARE(button->accessibleDescription(), button->toolTip());
        // Tab focus is required, not only click focus, or the button would drop out of the
        // keyboard chain.
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(name));
        // Each button is its command's action, enabled with it.
        QAction *action = button->action();
        QVERIFY2(action, qPrintable(name));
        // A button whose enabled state differs from its action's fails here, whatever the step.
        QCOMPARE(button->isEnabled(), action->isEnabled());
    }
    // A button and its menu item are one command: Print is off in Step 1
    // on both, and on for both in Step 5.
    QCOMPARE(f.button("cmdPrint")->action(), f.action("mnuFilePrint"));
    QVERIFY(!f.button("cmdPrint")->isEnabled());
    // goToStep(5) moves the wizard to Step 5, where Print becomes available through the shared
    // action.
    f.goToStep(5);
    QVERIFY(f.button("cmdPrint")->isEnabled());
    QVERIFY(f.action("mnuFilePrint")->isEnabled());
    QCOMPARE(f.button("cmdBold")->action(), f.action("mnuInsBold"));
}

void TestMainWindow::menuTreeAndShortcuts()
{
    WindowFixture f;
    MainWindow &w = f.window();
    QStringList topMenus;
    // Top-level menus are compared by caption, ampersands included, in menu-bar order.
    for (QAction *a : w.menuBar()->actions())
        topMenus << a->text();
    QCOMPARE(topMenus, QStringList({"&File", "&Edit", "&Insert", "&View", "&Tools", "&Help"}));

    // An entry with a submenu is named by the submenu's objectName, any other by the action's, so
    // "mnuToolsVoicePrompts" is listed under Tools and then looked up as a QMenu itself.
    auto names = [](QMenu *menu) {
        QStringList list;
        for (QAction *a : menu->actions())
            list << (a->menu() ? a->menu()->objectName() : a->objectName());
        return list;
    };
    QCOMPARE(names(w.findChild<QMenu *>("mnuFile")), QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs",
                                            "mnuFilePrint", "Bar2", "mnuFileExit"}));
    QCOMPARE(names(w.findChild<QMenu *>("mnuEdit")), QStringList({"mnuEditUndo", "mnuEditCut", "mnuEditCopy", "mnuEditPaste",
                                            "mneEditSelectAll", "mnuEditToolbars"}));
    QCOMPARE(names(w.findChild<QMenu *>("mnuInsert")), QStringList({"mnuInsertHeaders", "mnuInsertFont", "mnuInsParagraph",
                                              "mnuInsLineBreak", "mnuInsOL", "mnuInsUL", "mnuInsLI",
                                              "mnuInsHR", "mnuInsLink", "mnuInsEmail", "mnuInsImage"}));
    QCOMPARE(names(w.findChild<QMenu *>("mnuView")), QStringList({"mnuViewHighContrast", "Bar3", "mnuViewLarger",
                                            "mnuViewSmaller", "mnuViewNormal"}));
    QCOMPARE(names(w.findChild<QMenu *>("mnuTools")), QStringList({"mnuToolsCheckPage", "mnuToolsVoicePrompts"}));
    QCOMPARE(f.action("mnuToolsCheckPage")->text(), QStringLiteral("&Check Page"));
    QCOMPARE(f.action("mnuToolsCheckPage")->shortcut(), QKeySequence(Qt::Key_F7));
    QCOMPARE(names(w.findChild<QMenu *>("mnuHelp")), QStringList({"mnuHelpContents", "mnuHelpRepeatDirections", "mnuHelpMarrowby", "Bar1", "mnuHelpAbout"}));
    QCOMPARE(names(w.findChild<QMenu *>("mnuToolsVoicePrompts")),
             QStringList({"mnuVoicePromptsAlways", "mnuVoicePromptsWithoutScreenReader", "mnuVoicePromptsNever"}));
    QCOMPARE(f.action("mnuHelpRepeatDirections")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(f.action("mnuInsOL")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QCOMPARE(f.action("mnuInsLineBreak")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(f.action("mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    // shortcuts() is compared as an ordered list; shortcut() returns the first of them, so
    // swapping the two changes the main key.
    QCOMPARE(f.action("mnuViewLarger")->shortcuts(),
             QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    QCOMPARE(f.action("mnuViewNormal")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(f.action("mnuFileSaveAs")->text(), QStringLiteral("Save &As..."));
    QCOMPARE(f.action("mnuHelpAbout")->text(), QStringLiteral("&About ..."));
}

void TestMainWindow::tabOrderFollowsTheInventory()
{
    WindowFixture f;
    // Step 6 enables every step button, so the chain can be walked whole.
    f.goToStep(5);
    f.run(Command::Next);
    f.button("cmdPrevious")->setEnabled(true);
    f.button("cmdNext")->setEnabled(true);
    const QStringList expected = {"Text1", "cmdNext", "cmdPrevious", "cmdFinish", "cmdP", "cmdEmail",
                                  "cmdH1", "cmdH2", "cmdH3", "cmdH4", "cmdH5", "cmdH6", "cmdLink",
                                  "cmdCut", "cmdCopy", "cmdPaste", "cmdUndo", "cmdLineBreak", "cmdSave",
                                  "cmdImagelink", "cmdItalics", "cmdUnderline", "cmdOL", "cmdUL", "cmdLI",
                                  "cmdFontStyle", "cmdStrikethru", "cmdHR", "cmdNew", "cmdOpen",
                                  "cmdPrint", "cmdBold"};
    QStringList seen;
    // The walk starts at the text box, records one name per expected entry, and after each step
    // skips every widget in the chain that has no Tab focus.
    QWidget *widget = &f.text();
    for (int i = 0; i < expected.size(); ++i) {
        seen << widget->objectName();
        widget = widget->nextInFocusChain();
        // The null check ends the skipping if the chain runs out.
        while (widget && !(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
    }
    QCOMPARE(seen, expected);
}

void TestMainWindow::accessKeysPressStepButtons()
{
    WindowFixture f;
    // Text typed in Step 1 must survive a trip to Step 2 and back.
    f.type(QStringLiteral("keys"));
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 2"));
    f.pressAlt(Qt::Key_P);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    QCOMPARE(f.text().text(), QStringLiteral("keys"));
    // Five presses from Step 1 reach Step 6, the last step.
    for (int i = 0; i < 5; ++i)
        f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    // Arriving on Step 6 puts the focus on Finish.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdFinish")));
}

void TestMainWindow::accessKeysDoNothingWhenDisabled()
{
    WindowFixture f;
    // Previous is off at Step 1, so Alt+P changes nothing.
    f.pressAlt(Qt::Key_P);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    // Alt+S at Step 1 leaves the step unchanged as well.
    f.pressAlt(Qt::Key_S);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    f.goToStep(6);
    // Next is off at Step 6, as tst_new's Step 6 row also shows, so Alt+N stays there.
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
