// The main window as a user meets it: start state, walking the six steps
// with Next and Previous, what the steps store on disk, the prompts.

#include "widgets/announcer.h"
#include "wizard/appinfo.h"
#include "tests/windowfixture.h"
#include "widgets/commandbutton.h"
#include "wizard/steps.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void everyButtonIsNamedAndRunsItsCommand();
    void menuTreeAndShortcuts();
    void tabOrderFollowsTheInventory();

    void nextWalksTheSteps_data();
    void nextWalksTheSteps();
    void previousWalksBack_data();
    void previousWalksBack();
    void typedTextComesBackAndIsStored();
    void stepSixEmptiesAndLocksTheBox();
    void leavingStepThreeBackwardsStoresIt();
    void freshStartIgnoresOldScratchFiles();

    void accessKeysPressStepButtons();
    void accessKeysDoNothingWhenDisabled();

    void promptsFollowTheSteps();
    void missingScratchFolderIsSilent();
    void stepChangesAreAnnounced();
};

namespace {

struct Enabled
{
    bool previous, next, finish, print;
};

Enabled enabledState(WindowFixture &f)
{
    return {f.button("cmdPrevious")->isEnabled(), f.button("cmdNext")->isEnabled(), f.button("cmdFinish")->isEnabled(),
            f.button("cmdPrint")->isEnabled()};
}

}  // namespace

void TestMainWindow::startState()
{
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
    QVERIFY(w.findChild<QFrame *>("Frame1")->isVisible());
    QVERIFY(w.findChild<QFrame *>("Frame2")->isVisible());
    QCOMPARE(w.model().openedFileCount(), 0);
    QCOMPARE(w.model().saveCount(), 0);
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
    QCOMPARE(buttons.size(), 31);
    for (CommandButton *button : buttons) {
        const QString name = button->objectName();
        QVERIFY2(name.startsWith(QLatin1String("cmd")), qPrintable(name));
        QVERIFY2(!button->text().isEmpty() && !button->toolTip().isEmpty(), qPrintable(name));
        // A screen reader reads the caption without its access-key marker,
        // and the tool tip as the description.
        QCOMPARE(button->accessibleName(), QString(button->text()).remove(QLatin1Char('&')));
        QCOMPARE(button->accessibleDescription(), button->toolTip());
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(name));
        // Each button is its command's action, enabled with it.
        QAction *action = button->action();
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(button->isEnabled(), action->isEnabled());
    }
    // A button and its menu item are one command: Print is off in Step 1
    // on both, and on for both in Step 5.
    QCOMPARE(f.button("cmdPrint")->action(), f.action("mnuFilePrint"));
    QVERIFY(!f.button("cmdPrint")->isEnabled());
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
    for (QAction *a : w.menuBar()->actions())
        topMenus << a->text();
    QCOMPARE(topMenus, QStringList({"&File", "&Edit", "&Insert", "&Help"}));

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
    QCOMPARE(names(w.findChild<QMenu *>("mnuHelp")), QStringList({"mnuHelpContents", "mnuHelpMarrowby", "Bar1", "mnuHelpAbout"}));
    QCOMPARE(f.action("mnuInsOL")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QCOMPARE(f.action("mnuInsLineBreak")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(f.action("mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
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
    QWidget *widget = &f.text();
    for (int i = 0; i < expected.size(); ++i) {
        seen << widget->objectName();
        widget = widget->nextInFocusChain();
        while (widget && !(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
    }
    QCOMPARE(seen, expected);
}

void TestMainWindow::nextWalksTheSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("locked");
    QTest::newRow("1 to 2") << 1 << true << true << false << false << false;
    QTest::newRow("2 to 3") << 2 << true << true << false << false << false;
    QTest::newRow("3 to 4") << 3 << true << true << false << false << false;
    QTest::newRow("4 to 5") << 4 << true << true << false << true << false;
    QTest::newRow("5 to 6") << 5 << true << false << true << true << true;
}

void TestMainWindow::nextWalksTheSteps()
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
    f.text().setText(QStringLiteral("text of step %1").arg(from));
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
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(from)),
             QStringLiteral("text of step %1\r\n").arg(from).toUtf8());
    QCOMPARE(f.platform().player.log,
             QStringList({QStringLiteral("close"), QStringLiteral("open ") + w.promptPath(to),
                          QStringLiteral("play")}));
    QVERIFY(f.text().text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), to == 6 ? static_cast<QWidget *>(f.button("cmdFinish"))
                                                  : static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestMainWindow::previousWalksBack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("print");
    QTest::newRow("6 to 5") << 6 << true << true;
    QTest::newRow("5 to 4") << 5 << true << false;
    QTest::newRow("4 to 3") << 4 << true << false;
    QTest::newRow("3 to 2") << 3 << true << false;
    QTest::newRow("2 to 1") << 2 << false << false;
}

void TestMainWindow::previousWalksBack()
{
    QFETCH(int, from);
    QFETCH(bool, previous);
    QFETCH(bool, print);
    WindowFixture f;
    MainWindow &w = f.window();
    // Give every step a text of its own on the way forward.
    while (w.model().step() < from) {
        f.text().setText(QStringLiteral("t%1").arg(w.model().step()));
        f.run(Command::Next);
    }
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

void TestMainWindow::typedTextComesBackAndIsStored()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("abc"));
    f.run(Command::Next);
    QVERIFY(f.text().text().isEmpty());
    f.run(Command::Previous);
    QCOMPARE(f.text().text(), QStringLiteral("abc"));
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(1)), QByteArray("abc\r\n"));

    // Lines typed with Enter are stored with CR LF.
    f.goToStep(5);
    f.type(QStringLiteral("a\nb"));
    f.run(Command::Next);
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(5)), QByteArray("a\r\nb\r\n"));
}

void TestMainWindow::stepSixEmptiesAndLocksTheBox()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(5);
    f.text().setText(QStringLiteral("body"));
    f.run(Command::Next);
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(f.text().isReadOnly());
    QTest::keyClicks(&f.text(), QStringLiteral("x"));
    QVERIFY(f.text().text().isEmpty());
    f.run(Command::Previous);
    QCOMPARE(f.text().text(), QStringLiteral("body"));
    QVERIFY(!f.text().isReadOnly());
    // Leaving Step 6 stores nothing: the body file still holds the body.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(5)), QByteArray("body\r\n"));
}

void TestMainWindow::leavingStepThreeBackwardsStoresIt()
{
    WindowFixture f;
    f.goToStep(3);
    f.text().setText(QStringLiteral("style.css"));
    f.run(Command::Previous);
    f.run(Command::Next);
    QCOMPARE(f.text().text(), QStringLiteral("style.css"));
}

void TestMainWindow::freshStartIgnoresOldScratchFiles()
{
    QTemporaryDir keep;
    {
        WindowFixture f;
        WindowFixture::writeFile(f.window().model().store().stepFilePath(1), "old keywords\r\n");
        // A new window over a folder with old files starts empty at Step 1.
        MainWindowPaths paths{f.scratchFolder(), QString()};
        MainWindow second(f.platform(), paths);
        QCOMPARE(second.findChild<QLabel *>(QStringLiteral("lblStep"))->text(), QStringLiteral("Step 1"));
        QVERIFY(second.findChild<TextBox *>(QStringLiteral("Text1"))->text().isEmpty());
        second.action(Command::Next)->trigger();
        QCOMPARE(WindowFixture::readFile(second.model().store().stepFilePath(1)), QByteArray("\r\n"));
    }
}

void TestMainWindow::accessKeysPressStepButtons()
{
    WindowFixture f;
    f.type(QStringLiteral("keys"));
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 2"));
    f.pressAlt(Qt::Key_P);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    QCOMPARE(f.text().text(), QStringLiteral("keys"));
    for (int i = 0; i < 5; ++i)
        f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdFinish")));
}

void TestMainWindow::accessKeysDoNothingWhenDisabled()
{
    WindowFixture f;
    f.pressAlt(Qt::Key_P);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    f.pressAlt(Qt::Key_S);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 1"));
    f.goToStep(6);
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    VERIFY_SCRIPT(f);
}

void TestMainWindow::promptsFollowTheSteps()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // The scratch folder holds the six prompts copied from the installation.
    for (int s = 1; s <= 6; ++s)
        QVERIFY2(QFileInfo(w.promptPath(s)).size() > 1000, qPrintable(w.promptPath(s)));
    f.platform().player.log.clear();
    f.run(Command::Next);
    f.run(Command::Next);
    QCOMPARE(f.platform().player.log,
             QStringList({"close", "open " + w.promptPath(2), "play",
                          "close", "open " + w.promptPath(3), "play"}));
}

void TestMainWindow::missingScratchFolderIsSilent()
{
    WindowFixture f(false);
    MainWindow &w = f.window();
    QVERIFY(!QFileInfo::exists(f.scratchFolder()));
    f.type(QStringLiteral("kw"));
    for (int s = 1; s <= 5; ++s)
        f.run(Command::Next);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    QCOMPARE(w.model().store().stepText(1), QStringLiteral("kw"));
    f.run(Command::Previous);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 5"));
    QVERIFY(f.platform().messages.isEmpty());
    VERIFY_SCRIPT(f);
}

void TestMainWindow::stepChangesAreAnnounced()
{
    WindowFixture f;
    QSignalSpy spy(&f.announcer(), &Announcer::announced);
    f.run(Command::Next);
    QCOMPARE(spy.size(), 1);
    const QString said = spy.at(0).at(0).toString();
    QVERIFY(said.startsWith(QStringLiteral("Step 2. Type in your metatag description")));
    QVERIFY(!said.contains(QLatin1Char('\r')));
    QTRY_VERIFY(f.announcer().isVisible());
    QVERIFY(f.text().accessibleDescription().startsWith(QStringLiteral("Step 2. ")));
    QCOMPARE(f.label("lblStep")->buddy(), static_cast<QWidget *>(&f.text()));
    f.run(Command::Previous);
    QCOMPARE(spy.size(), 2);
    QVERIFY(spy.at(1).at(0).toString().startsWith(QStringLiteral("Step 1. ")));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
