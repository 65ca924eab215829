// The main window as a user meets it: start state, walking the six steps
// with Next and Previous, what the steps store on disk, the prompts.

#include "app/announcer.h"
#include "app/appinfo.h"
#include "tests/windowfixture.h"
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
    void everyControlHasNameCaptionAndTip_data();
    void everyControlHasNameCaptionAndTip();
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

Enabled enabledState(frmMain &w)
{
    return {w.cmdPrevious->isEnabled(), w.cmdNext->isEnabled(), w.cmdFinish->isEnabled(),
            w.cmdPrint->isEnabled()};
}

}  // namespace

void TestMainWindow::startState()
{
    WindowFixture f;
    frmMain &w = f.window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 1"));
    QCOMPARE(w.lblDirections->text(), stepDirections(1));
    QCOMPARE(w.lblTitle->text(), QStringLiteral("Tidewell 2.0 (for Visually Impaired)"));
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(!f.text().isLocked());
    QVERIFY(w.cmdNext->isEnabled());
    QVERIFY(!w.cmdPrevious->isEnabled());
    QVERIFY(!w.cmdFinish->isEnabled());
    QVERIFY(!w.cmdPrint->isEnabled());
    QVERIFY(!w.mnuFilePrint->isEnabled());
    QVERIFY(w.mnuEditEdToolbar->isChecked());
    QVERIFY(w.mnuEditFormat->isChecked());
    QVERIFY(w.Frame1->isVisible());
    QVERIFY(w.Frame2->isVisible());
    QCOMPARE(w.openedFileCount(), 0);
    QCOMPARE(w.saveCount(), 0);
    QCOMPARE(f.platform().player.log,
             QStringList({QStringLiteral("open ") + w.promptPath(1), QStringLiteral("play")}));
    QCOMPARE(w.centralWidget()->palette().color(QPalette::Window), QColor(192, 0, 0));
    QCOMPARE(w.lblStep->palette().color(QPalette::WindowText), QColor(0, 192, 192));
    QVERIFY(w.lblStep->font().bold());
    QCOMPARE(w.lblStep->font().pointSize(), 18);
    QCOMPARE(w.lblTitle->font().pointSize(), 24);
    QCOMPARE(w.lblDirections->font().pointSize(), 12);
    QVERIFY(w.cmdUnderline->font().underline());
    QCOMPARE(w.Picture1->size(), QSize(95, 106));
    VERIFY_SCRIPT(f);
}

void TestMainWindow::everyControlHasNameCaptionAndTip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    const char *rows[][3] = {
        {"cmdPrint", "Print HTML Code", "Print current document"},
        {"cmdOpen", "Open Existing Web File", "Open existing document"},
        {"cmdNew", "Create New Web File", "Create new document"},
        {"cmdSave", "Save Current Web File", "Save your work"},
        {"cmdUndo", "Undo Last Keyboard Input", "Undo last change"},
        {"cmdPaste", "Paste Text from Clipboard", "Paste text"},
        {"cmdCopy", "Copy Selected Text", "Copy text"},
        {"cmdCut", "Cut Selected Text", "Cut text"},
        {"cmdFinish", "Fini&sh Process", "Create finished web file"},
        {"cmdPrevious", "&Previous Step", "Go to previous step"},
        {"cmdNext", "&Next Step", "Go to next step"},
        {"cmdBold", "Make Text Bold", "Bold text"},
        {"cmdHR", "Insert Horizontal Rule", "Insert Horizontal Rule"},
        {"cmdStrikethru", "Strike through text", "Strikethru text"},
        {"cmdFontStyle", "Open Fonts Dialog", "Change font attributes"},
        {"cmdLI", "New List Item", "Insert new List Item"},
        {"cmdUL", "Make Unordered List", "Create Unordered List"},
        {"cmdOL", "Make Ordered List", "Create Ordered List"},
        {"cmdUnderline", "Make Text Underlined", "Underline text"},
        {"cmdItalics", "Make Text Italic", "Italics text"},
        {"cmdImagelink", "Make Image Link", "Insert image"},
        {"cmdLineBreak", "Line Break", "Create line break"},
        {"cmdLink", "Make HyperLink", "Create hyperlink"},
        {"cmdH6", "Smallest Header", "Smallest headline"},
        {"cmdH5", "Smaller Header", "Smaller headline"},
        {"cmdH4", "Small Header", "Small headliine"},
        {"cmdH3", "Large Header", "Large headline"},
        {"cmdH2", "Larger Header", "Larger headline"},
        {"cmdH1", "Largest Header", "Largest headline"},
        {"cmdEmail", "Make Email Link", "Create email link"},
        {"cmdP", "Format as Paragraph", "Paragraph format"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2]);
}

void TestMainWindow::everyControlHasNameCaptionAndTip()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    WindowFixture f;
    auto *button = f.window().findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->accessibleName(), QString(caption).remove(QLatin1Char('&')));
    QCOMPARE(button->accessibleDescription(), tip);
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
}

void TestMainWindow::menuTreeAndShortcuts()
{
    WindowFixture f;
    frmMain &w = f.window();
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
    QCOMPARE(names(w.mnuFile), QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs",
                                            "mnuFilePrint", "Bar2", "mnuFileExit"}));
    QCOMPARE(names(w.mnuEdit), QStringList({"mnuEditUndo", "mnuEditCut", "mnuEditCopy", "mnuEditPaste",
                                            "mneEditSelectAll", "mnuEditToolbars"}));
    QCOMPARE(names(w.mnuInsert), QStringList({"mnuInsertHeaders", "mnuInsertFont", "mnuInsParagraph",
                                              "mnuInsLineBreak", "mnuInsOL", "mnuInsUL", "mnuInsLI",
                                              "mnuInsHR", "mnuInsLink", "mnuInsEmail", "mnuInsImage"}));
    QCOMPARE(names(w.mnuHelp), QStringList({"mnuHelpContents", "mnuHelpMarrowby", "Bar1", "mnuHelpAbout"}));
    QCOMPARE(w.mnuInsOL->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QCOMPARE(w.mnuInsLineBreak->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(w.mnuHelpContents->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(w.mnuFileSaveAs->text(), QStringLiteral("Save &As..."));
    QCOMPARE(w.mnuHelpAbout->text(), QStringLiteral("&About ..."));
}

void TestMainWindow::tabOrderFollowsTheInventory()
{
    WindowFixture f;
    frmMain &w = f.window();
    // Step 6 enables every step button, so the chain can be walked whole.
    f.goToStep(5);
    w.cmdNext_Click();
    w.cmdPrevious->setEnabled(true);
    w.cmdNext->setEnabled(true);
    const QStringList expected = {"Text1", "cmdNext", "cmdPrevious", "cmdFinish", "cmdP", "cmdEmail",
                                  "cmdH1", "cmdH2", "cmdH3", "cmdH4", "cmdH5", "cmdH6", "cmdLink",
                                  "cmdCut", "cmdCopy", "cmdPaste", "cmdUndo", "cmdLineBreak", "cmdSave",
                                  "cmdImagelink", "cmdItalics", "cmdUnderline", "cmdOL", "cmdUL", "cmdLI",
                                  "cmdFontStyle", "cmdStrikethru", "cmdHR", "cmdNew", "cmdOpen",
                                  "cmdPrint", "cmdBold"};
    QStringList seen;
    QWidget *widget = w.Text1;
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
    frmMain &w = f.window();
    f.goToStep(from);
    f.text().setText(QStringLiteral("text of step %1").arg(from));
    f.platform().player.log.clear();

    w.cmdNext_Click();

    const int to = from + 1;
    QCOMPARE(w.lblStep->text(), stepCaption(to));
    QCOMPARE(w.lblDirections->text(), stepDirections(to));
    const Enabled e = enabledState(w);
    QCOMPARE(e.previous, previous);
    QCOMPARE(e.next, next);
    QCOMPARE(e.finish, finish);
    QCOMPARE(e.print, print);
    QCOMPARE(w.mnuFilePrint->isEnabled(), print);
    QCOMPARE(f.text().isLocked(), locked);
    QCOMPARE(w.stepStore().stepText(from), QStringLiteral("text of step %1").arg(from));
    QCOMPARE(WindowFixture::readFile(w.stepStore().stepFilePath(from)),
             QStringLiteral("text of step %1\r\n").arg(from).toUtf8());
    QCOMPARE(f.platform().player.log,
             QStringList({QStringLiteral("close"), QStringLiteral("open ") + w.promptPath(to),
                          QStringLiteral("play")}));
    QVERIFY(f.text().text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), to == 6 ? static_cast<QWidget *>(w.cmdFinish)
                                                  : static_cast<QWidget *>(w.Text1));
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
    frmMain &w = f.window();
    // Give every step a text of its own on the way forward.
    while (w.currentStep() < from) {
        f.text().setText(QStringLiteral("t%1").arg(w.currentStep()));
        w.cmdNext_Click();
    }
    if (from < 6)
        f.text().setText(QStringLiteral("changed %1").arg(from));
    f.platform().player.log.clear();

    w.cmdPrevious_Click();

    const int to = from - 1;
    QCOMPARE(w.lblStep->text(), stepCaption(to));
    QCOMPARE(w.lblDirections->text(), stepDirections(to));
    QCOMPARE(w.cmdPrevious->isEnabled(), previous);
    QVERIFY(w.cmdNext->isEnabled());
    QVERIFY(!w.cmdFinish->isEnabled());
    QCOMPARE(w.cmdPrint->isEnabled(), print);
    QCOMPARE(w.mnuFilePrint->isEnabled(), print);
    QVERIFY(!f.text().isLocked());
    QCOMPARE(f.text().text(), QStringLiteral("t%1").arg(to));
    if (from < 6)
        QCOMPARE(w.stepStore().stepText(from), QStringLiteral("changed %1").arg(from));
    QCOMPARE(f.platform().player.log,
             QStringList({QStringLiteral("close"), QStringLiteral("open ") + w.promptPath(to),
                          QStringLiteral("play")}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Text1));
    VERIFY_SCRIPT(f);
}

void TestMainWindow::typedTextComesBackAndIsStored()
{
    WindowFixture f;
    frmMain &w = f.window();
    f.type(QStringLiteral("abc"));
    w.cmdNext_Click();
    QVERIFY(f.text().text().isEmpty());
    w.cmdPrevious_Click();
    QCOMPARE(f.text().text(), QStringLiteral("abc"));
    QCOMPARE(WindowFixture::readFile(w.stepStore().stepFilePath(1)), QByteArray("abc\r\n"));

    // Lines typed with Enter are stored with CR LF.
    f.goToStep(5);
    f.type(QStringLiteral("a\nb"));
    w.cmdNext_Click();
    QCOMPARE(WindowFixture::readFile(w.stepStore().stepFilePath(5)), QByteArray("a\r\nb\r\n"));
}

void TestMainWindow::stepSixEmptiesAndLocksTheBox()
{
    WindowFixture f;
    frmMain &w = f.window();
    f.goToStep(5);
    f.text().setText(QStringLiteral("body"));
    w.cmdNext_Click();
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(f.text().isReadOnly());
    QTest::keyClicks(w.Text1, QStringLiteral("x"));
    QVERIFY(f.text().text().isEmpty());
    w.cmdPrevious_Click();
    QCOMPARE(f.text().text(), QStringLiteral("body"));
    QVERIFY(!f.text().isReadOnly());
    // Leaving Step 6 stores nothing: the body file still holds the body.
    QCOMPARE(WindowFixture::readFile(w.stepStore().stepFilePath(5)), QByteArray("body\r\n"));
}

void TestMainWindow::leavingStepThreeBackwardsStoresIt()
{
    WindowFixture f;
    frmMain &w = f.window();
    f.goToStep(3);
    f.text().setText(QStringLiteral("style.css"));
    w.cmdPrevious_Click();
    w.cmdNext_Click();
    QCOMPARE(f.text().text(), QStringLiteral("style.css"));
}

void TestMainWindow::freshStartIgnoresOldScratchFiles()
{
    QTemporaryDir keep;
    {
        WindowFixture f;
        WindowFixture::writeFile(f.window().stepStore().stepFilePath(1), "old keywords\r\n");
        // A new window over a folder with old files starts empty at Step 1.
        MainWindowPaths paths{f.scratchFolder(), QString()};
        frmMain second(f.platform(), paths);
        QCOMPARE(second.lblStep->text(), QStringLiteral("Step 1"));
        QVERIFY(second.Text1->text().isEmpty());
        second.cmdNext_Click();
        QCOMPARE(WindowFixture::readFile(second.stepStore().stepFilePath(1)), QByteArray("\r\n"));
    }
}

void TestMainWindow::accessKeysPressStepButtons()
{
    WindowFixture f;
    frmMain &w = f.window();
    f.type(QStringLiteral("keys"));
    f.pressAlt(Qt::Key_N);
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 2"));
    f.pressAlt(Qt::Key_P);
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 1"));
    QCOMPARE(f.text().text(), QStringLiteral("keys"));
    for (int i = 0; i < 5; ++i)
        f.pressAlt(Qt::Key_N);
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 6"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmdFinish));
}

void TestMainWindow::accessKeysDoNothingWhenDisabled()
{
    WindowFixture f;
    frmMain &w = f.window();
    f.pressAlt(Qt::Key_P);
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 1"));
    f.pressAlt(Qt::Key_S);
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 1"));
    f.goToStep(6);
    f.pressAlt(Qt::Key_N);
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 6"));
    VERIFY_SCRIPT(f);
}

void TestMainWindow::promptsFollowTheSteps()
{
    WindowFixture f;
    frmMain &w = f.window();
    // The scratch folder holds the six prompts copied from the installation.
    for (int s = 1; s <= 6; ++s)
        QVERIFY2(QFileInfo(w.promptPath(s)).size() > 1000, qPrintable(w.promptPath(s)));
    f.platform().player.log.clear();
    w.cmdNext_Click();
    w.cmdNext_Click();
    QCOMPARE(f.platform().player.log,
             QStringList({"close", "open " + w.promptPath(2), "play",
                          "close", "open " + w.promptPath(3), "play"}));
}

void TestMainWindow::missingScratchFolderIsSilent()
{
    WindowFixture f(false);
    frmMain &w = f.window();
    QVERIFY(!QFileInfo::exists(f.scratchFolder()));
    f.type(QStringLiteral("kw"));
    for (int s = 1; s <= 5; ++s)
        w.cmdNext_Click();
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 6"));
    QCOMPARE(w.stepStore().stepText(1), QStringLiteral("kw"));
    w.cmdPrevious_Click();
    QCOMPARE(w.lblStep->text(), QStringLiteral("Step 5"));
    QVERIFY(f.platform().messages.isEmpty());
    VERIFY_SCRIPT(f);
}

void TestMainWindow::stepChangesAreAnnounced()
{
    WindowFixture f;
    frmMain &w = f.window();
    QSignalSpy spy(w.announcer(), &Announcer::announced);
    w.cmdNext_Click();
    QCOMPARE(spy.size(), 1);
    const QString said = spy.at(0).at(0).toString();
    QVERIFY(said.startsWith(QStringLiteral("Step 2. Type in your metatag description")));
    QVERIFY(!said.contains(QLatin1Char('\r')));
    QTRY_VERIFY(w.announcer()->isVisible());
    QVERIFY(w.Text1->accessibleDescription().startsWith(QStringLiteral("Step 2. ")));
    QCOMPARE(w.lblStep->buddy(), static_cast<QWidget *>(w.Text1));
    w.cmdPrevious_Click();
    QCOMPARE(spy.size(), 2);
    QVERIFY(spy.at(1).at(0).toString().startsWith(QStringLiteral("Step 1. ")));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
