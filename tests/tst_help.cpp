// The Help menu as a user meets it: F1 and Contents open the help at its
// contents, the help window itself (topics, keys, a missing file), the
// maker's web page, and the About box with its System Info button.

#include "app/announcer.h"
#include "app/appinfo.h"
#include "app/frmabout.h"
#include "app/helpviewer.h"
#include "app/paths.h"
#include "app/qtplatform.h"
#include "help/helpindex.h"
#include "help/sysinfo.h"
#include "output/messages.h"
#include "tests/windowfixture.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

QString installedHelpFile()
{
    return QDir(programDataFolder()).filePath(QStringLiteral("help/tidewell-help.html"));
}

// The text of the first line shown at the top of the help window.
QString topLine(HelpViewer &viewer)
{
    return viewer.text()->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

// The text of the line the caret is on.
QString caretLine(HelpViewer &viewer)
{
    return viewer.text()->textCursor().block().text().trimmed();
}

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmAbout *openAbout(WindowFixture &f)
{
    f.window().mnuHelpAbout->trigger();
    auto *about = f.window().findChild<frmAbout *>();
    // A window of the main window's reports itself active before it has
    // the keyboard; wait until it really has.
    if (about && !QTest::qWaitFor([about] { return about->isActiveWindow(); }))
        qWarning("the About box did not become the active window");
    return about;
}

}  // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void contentsOpensTheHelpAtContextOne_data();
    void contentsOpensTheHelpAtContextOne();
    void contentsCallsTheViewerEvenWithoutHelpFile();

    void viewerOpensAtTheTopic_data();
    void viewerOpensAtTheTopic();
    void viewerReportsAnUnreadableHelpFile_data();
    void viewerReportsAnUnreadableHelpFile();
    void viewerReadsTheFileOnceItIsBack();
    void viewerWithoutIndexOpensAtTheTop();
    void viewerIsUsedWithTheKeyboard();
    void viewerControlsHaveAccessibleNames();

    void platformShowsOneViewerAtTheTopic();
    void platformViewerStaysUsableOverAModalDialog();

    void marrowbyOpensTheDownloadPage();
    void marrowbyLaunchFailureShowsTheBrowserMessage();

    void aboutBoxTexts();
    void aboutBoxIsNotModalAndKeepsOneInstance();
    void aboutOkUnloadsTheBox_data();
    void aboutOkUnloadsTheBox();
    void systemInfo_data();
    void systemInfo();
};

// --- Contents -------------------------------------------------------------

void TestHelp::contentsOpensTheHelpAtContextOne_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("F1 in the text box") << "Text1";
    QTest::newRow("F1 on a button") << "cmdNext";
    QTest::newRow("Help > Contents") << "menu";
}

void TestHelp::contentsOpensTheHelpAtContextOne()
{
    QFETCH(QString, from);
    WindowFixture f;
    frmMain &w = f.window();
    QSignalSpy said(w.announcer(), &Announcer::announced);
    if (from == QLatin1String("menu")) {
        w.mnuHelpContents->trigger();
    } else {
        auto *target = w.findChild<QWidget *>(from);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F1);
    }
    QCOMPARE(f.platform().helpShown.size(), 1);
    QCOMPARE(f.platform().helpShown.first().first, w.helpFilePath());
    QCOMPARE(f.platform().helpShown.first().second, 1);
    QVERIFY(w.helpFilePath().endsWith(QStringLiteral("/help/tidewell-help.html")));
    QCOMPARE(w.commonDialog().helpCommand, 1);
    QCOMPARE(w.commonDialog().helpContext, 1);
    QCOMPARE(w.commonDialog().helpFile, w.helpFilePath());
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(), QStringLiteral("Help opened in its own window."));
    // F1 writes nothing into the text box.
    QVERIFY(f.text().text().isEmpty());
    VERIFY_SCRIPT(f);
}

void TestHelp::contentsCallsTheViewerEvenWithoutHelpFile()
{
    // The viewer, not the program, reports a missing file.
    WindowFixture f;
    QTemporaryDir noData;
    MainWindowPaths paths{f.scratchFolder(), noData.path()};
    frmMain second(f.platform(), paths);
    second.mnuHelpContents_Click();
    QCOMPARE(f.platform().helpShown.size(), 1);
    QCOMPARE(f.platform().helpShown.first().first, QDir(noData.path()).filePath(QStringLiteral("help/tidewell-help.html")));
    QCOMPARE(f.platform().helpShown.first().second, 1);
    QVERIFY(f.platform().messages.isEmpty());
    VERIFY_SCRIPT(f);
}

// --- The help viewer --------------------------------------------------------

void TestHelp::viewerOpensAtTheTopic_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    QTest::newRow("contents") << 1 << "contents" << "Tidewell Help: Contents";
    QTest::newRow("Open, Save and Print dialogs") << 4 << "files" << "Opening, saving and printing";
    QTest::newRow("unknown context") << 99 << "" << "Tidewell Help: Contents";
}

void TestHelp::viewerOpensAtTheTopic()
{
    QFETCH(int, context);
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    HelpViewer viewer;
    viewer.showTopic(installedHelpFile(), context);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));

    QVERIFY(!viewer.isReportingProblem());
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Tidewell Help"));
    QCOMPARE(viewer.currentTopic(), topic);
    // The topic's heading is at the top of the window, and the caret is on
    // it, where a screen reader starts reading.
    QCOMPARE(topLine(viewer), heading);
    QCOMPARE(caretLine(viewer), heading);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(viewer.text()));
    if (context == HelpContext::FileDialogs)
        QVERIFY(viewer.text()->verticalScrollBar()->value() > 0);
    if (topic.isEmpty())
        QCOMPARE(viewer.text()->verticalScrollBar()->value(), 0);
}

void TestHelp::viewerReportsAnUnreadableHelpFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << "The file does not exist.";
    QTest::newRow("a folder") << "folder" << "It is a folder, not a file.";
    QTest::newRow("empty") << "empty" << "The file is empty.";
}

void TestHelp::viewerReportsAnUnreadableHelpFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tidewell-help.html"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("empty"))
        WindowFixture::writeFile(path, QByteArray());

    QPointer<HelpViewer> viewer = new HelpViewer;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->showTopic(path, 4);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowActive(viewer));

    QVERIFY(viewer->isReportingProblem());
    QCOMPARE(viewer->currentTopic(), QString());
    const QString shown = viewer->text()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Tidewell Help is not available")), qPrintable(shown));
    QVERIFY2(shown.contains(path), qPrintable(shown));
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    QVERIFY(viewer->text()->accessibleDescription().contains(path));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(viewer->text()));
    // The window closes as usual.
    QTest::keyClick(viewer->text(), Qt::Key_Escape);
    processDeferredDeletes();
    QVERIFY(viewer.isNull());
}

void TestHelp::viewerReadsTheFileOnceItIsBack()
{
    // Shown, then removed (reported), then put back: F1 shows it again.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tidewell-help.html"));
    QVERIFY(QFile::copy(installedHelpFile(), path));
    QVERIFY(QFile::copy(helpIndexPath(installedHelpFile()), helpIndexPath(path)));
    HelpViewer viewer;
    viewer.showTopic(path, 4);
    QVERIFY(!viewer.isReportingProblem());
    QVERIFY(QFile::remove(path));
    viewer.showTopic(path, 4);
    QVERIFY(viewer.isReportingProblem());
    QVERIFY(QFile::copy(installedHelpFile(), path));
    viewer.showTopic(path, 4);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(!viewer.isReportingProblem());
    QCOMPARE(viewer.currentTopic(), QStringLiteral("files"));
    QVERIFY(viewer.text()->toPlainText().contains(QStringLiteral("Opening, saving and printing")));
    QVERIFY(!viewer.text()->toPlainText().contains(QStringLiteral("not available")));
}

void TestHelp::viewerWithoutIndexOpensAtTheTop()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tidewell-help.html"));
    QVERIFY(QFile::copy(installedHelpFile(), path));
    HelpViewer viewer;
    viewer.showTopic(path, 4);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(!viewer.isReportingProblem());
    QCOMPARE(viewer.currentTopic(), QString());
    QCOMPARE(topLine(viewer), QStringLiteral("Tidewell Help: Contents"));
}

void TestHelp::viewerIsUsedWithTheKeyboard()
{
    QPointer<HelpViewer> viewer = new HelpViewer;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->showTopic(installedHelpFile(), 1);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTextBrowser *text = viewer->text();

    // Tab selects the first link; Enter follows it.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(text));
    QCOMPARE(text->textCursor().charFormat().anchorHref(), QStringLiteral("#start"));
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(viewer->currentTopic(), QStringLiteral("start"));
    QCOMPARE(caretLine(*viewer), QStringLiteral("Getting started"));
    QCOMPARE(topLine(*viewer), QStringLiteral("Getting started"));

    // Alt+Left goes back, Alt+Right forward again, F1 to the contents.
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(viewer->currentTopic(), QStringLiteral("contents"));
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(viewer->currentTopic(), QStringLiteral("start"));
    QTest::keyClick(text, Qt::Key_F1);
    QCOMPARE(viewer->currentTopic(), QStringLiteral("contents"));

    // Ctrl+Plus and Ctrl+Minus change the size of the text.
    const qreal size = text->font().pointSizeF();
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(text->font().pointSizeF() > size);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(text->font().pointSizeF(), size);

    // Escape closes the window.
    QTest::keyClick(text, Qt::Key_Escape);
    processDeferredDeletes();
    QVERIFY(viewer.isNull());
}

void TestHelp::viewerControlsHaveAccessibleNames()
{
    HelpViewer viewer;
    viewer.showTopic(installedHelpFile(), 1);
    QVERIFY(!viewer.accessibleName().isEmpty());
    QVERIFY(!viewer.text()->accessibleName().isEmpty());
    const QList<QPushButton *> buttons = viewer.findChildren<QPushButton *>();
    QStringList names;
    for (QPushButton *b : buttons) {
        QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->text()));
        QVERIFY2(!b->accessibleDescription().isEmpty(), qPrintable(b->text()));
        QVERIFY(b->focusPolicy() & Qt::TabFocus);
        names << b->accessibleName();
    }
    QCOMPARE(names.size(), 6);
    QVERIFY(names.contains(QStringLiteral("Back")));
    QVERIFY(names.contains(QStringLiteral("Close")));
}

// --- The real platform's viewer ----------------------------------------------

void TestHelp::platformShowsOneViewerAtTheTopic()
{
    QWidget owner;
    owner.show();
    QtPlatform platform;
    platform.showHelp(&owner, installedHelpFile(), 4);
    QList<HelpViewer *> viewers = owner.findChildren<HelpViewer *>();
    QCOMPARE(viewers.size(), 1);
    QPointer<HelpViewer> viewer = viewers.first();
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    QTRY_VERIFY(viewer->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(viewer->text()));
    QCOMPARE(viewer->currentTopic(), QStringLiteral("files"));
    QCOMPARE(topLine(*viewer), QStringLiteral("Opening, saving and printing"));

    // Asked again: the same window, now at the contents.
    platform.showHelp(&owner, installedHelpFile(), 1);
    QCOMPARE(owner.findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(owner.findChild<HelpViewer *>(), viewer.data());
    QCOMPARE(viewer->currentTopic(), QStringLiteral("contents"));

    // A missing file is reported in the same window.
    platform.showHelp(&owner, QStringLiteral("/nonexistent/tidewell-help.html"), 1);
    QVERIFY(viewer->isReportingProblem());
    QVERIFY(viewer->text()->toPlainText().contains(QStringLiteral("/nonexistent/tidewell-help.html")));

    // Closed, it is gone; the next request opens a new one.
    viewer->close();
    processDeferredDeletes();
    QVERIFY(viewer.isNull());
    platform.showHelp(&owner, installedHelpFile(), 1);
    QCOMPARE(owner.findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(owner.findChild<HelpViewer *>()->currentTopic(), QStringLiteral("contents"));
}

void TestHelp::platformViewerStaysUsableOverAModalDialog()
{
    // The Help button of a modal dialog: the help must not be blocked by
    // it, and stays open when the dialog closes.
    QWidget owner;
    owner.show();
    QtPlatform platform;
    QDialog dialog(&owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(&dialog));

    platform.showHelp(&owner, installedHelpFile(), 4);
    auto *viewer = dialog.findChild<HelpViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->currentTopic(), QStringLiteral("files"));

    dialog.hide();
    QCOMPARE(viewer->parentWidget(), &owner);
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->currentTopic(), QStringLiteral("files"));
}

// --- Marrowby Software on the Web --------------------------------------------

void TestHelp::marrowbyOpensTheDownloadPage()
{
    WindowFixture f;
    frmMain &w = f.window();
    QSignalSpy said(w.announcer(), &Announcer::announced);
    w.mnuHelpMarrowby->trigger();
    QCOMPARE(f.platform().launchedUrls, QStringList({downloadPageAddress()}));
    QVERIFY(downloadPageAddress().endsWith(QStringLiteral("/marrowdl.html")));
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(said.size(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Text1));
    VERIFY_SCRIPT(f);
}

void TestHelp::marrowbyLaunchFailureShowsTheBrowserMessage()
{
    WindowFixture f;
    frmMain &w = f.window();
    f.platform().launchSucceeds = false;
    f.platform().expectMessage(browserFailureMessage(), MsgStyle::OkOnly, MsgAnswer::Ok);
    w.mnuHelpMarrowby->trigger();
    QCOMPARE(f.platform().launchedUrls, QStringList({downloadPageAddress()}));
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages.first().title, titleAndVersion());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Text1));
    VERIFY_SCRIPT(f);
}

// --- About --------------------------------------------------------------------

void TestHelp::aboutBoxTexts()
{
    WindowFixture f;
    frmAbout *about = openAbout(f);
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tidewell2.0"));
    QCOMPARE(about->lblTitle->text(), QStringLiteral("Tidewell"));
    QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 2.0 (for Visually Impaired)"));
    QCOMPARE(about->lblDescription->text(),
             QStringLiteral("Tidewell is a user-friendly application you can use to create simple but "
                            "high-quality web pages with very little or no knowledge of HTML at all."));
    QVERIFY(about->lblDisclaimer->text().contains(QStringLiteral("https://www.marrowby.example")));
    QVERIFY(about->lblDisclaimer->text().contains(QStringLiteral("without warranty")));
    QCOMPARE(about->cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(about->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    for (QFrame *line : about->Line1) {
        QVERIFY(line);
        QCOMPARE(line->frameShape(), QFrame::HLine);
    }
    // Every control can be named by a screen reader.
    const QList<QWidget *> controls = {about->picIcon, about->lblTitle, about->lblVersion,
                                       about->lblDescription, about->lblDisclaimer, about->Line1[0],
                                       about->Line1[1], about->cmdOK, about->cmdSysInfo};
    for (QWidget *c : controls)
        QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
    QCOMPARE(about->cmdSysInfo->accessibleName(), QStringLiteral("System Info..."));
    QVERIFY(about->accessibleDescription().contains(about->lblVersion->text()));
    // OK is the default button and has the focus.
    QVERIFY(about->cmdOK->isDefault());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about->cmdOK));
    VERIFY_SCRIPT(f);
}

void TestHelp::aboutBoxIsNotModalAndKeepsOneInstance()
{
    WindowFixture f;
    frmMain &w = f.window();
    frmAbout *about = openAbout(f);
    QVERIFY(about);
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The main window goes on working while the box is open.
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
    w.Text1->setFocus();
    f.type(QStringLiteral("still typing"));
    QCOMPARE(f.text().text(), QStringLiteral("still typing"));

    // About again brings the same box forward.
    w.mnuHelpAbout->trigger();
    QCOMPARE(w.findChildren<frmAbout *>().size(), 1);
    QCOMPARE(w.findChild<frmAbout *>(), about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    VERIFY_SCRIPT(f);
}

void TestHelp::aboutOkUnloadsTheBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
}

void TestHelp::aboutOkUnloadsTheBox()
{
    QFETCH(QString, how);
    WindowFixture f;
    frmMain &w = f.window();
    QPointer<frmAbout> about = openAbout(f);
    QVERIFY(about);
    if (how == QLatin1String("click"))
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
    processDeferredDeletes();
    QVERIFY(about.isNull());
    QVERIFY(w.findChildren<frmAbout *>().isEmpty());

    // The next About loads a new box, filled in afresh.
    QPointer<frmAbout> again = openAbout(f);
    QVERIFY(again);
    QCOMPARE(again->windowTitle(), QStringLiteral("About Tidewell2.0"));
    QCOMPARE(again->lblTitle->text(), QStringLiteral("Tidewell"));
    VERIFY_SCRIPT(f);
}

void TestHelp::systemInfo_data()
{
    QTest::addColumn<QString>("pathValue");     // the first key's PATH; empty: no key
    QTest::addColumn<QString>("folderValue");   // the second key's MSINFO; empty: no key
    QTest::addColumn<bool>("programInFolder");
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<QString>("started");       // the program started; empty: none
    QTest::addColumn<bool>("unavailable");      // the message is shown

    QTest::newRow("first key") << "/usr/bin/hardinfo" << "/opt/msinfo" << true << true
                               << "/usr/bin/hardinfo" << false;
    QTest::newRow("first key, the tool does not start") << "/gone/hardinfo" << "/opt/msinfo" << true << false
                                                        << "/gone/hardinfo" << true;
    QTest::newRow("only second key, MSINFO32.EXE there") << "" << "/opt/msinfo" << true << true
                                                         << "/opt/msinfo/MSINFO32.EXE" << false;
    QTest::newRow("only second key, no MSINFO32.EXE") << "" << "/opt/msinfo" << false << true
                                                      << "" << true;
    QTest::newRow("both keys missing") << "" << "" << false << true << "" << true;
}

void TestHelp::systemInfo()
{
    QFETCH(QString, pathValue);
    QFETCH(QString, folderValue);
    QFETCH(bool, programInFolder);
    QFETCH(bool, startWorks);
    QFETCH(QString, started);
    QFETCH(bool, unavailable);

    WindowFixture f;
    ScriptedPlatform &p = f.platform();
    if (!pathValue.isEmpty())
        p.systemRegistry.setString(RegRoot::LocalMachine, sysInfoPathKey(), QStringLiteral("PATH"), pathValue);
    if (!folderValue.isEmpty())
        p.systemRegistry.setString(RegRoot::LocalMachine, sysInfoLocationKey(), QStringLiteral("MSINFO"), folderValue);
    if (programInFolder)
        p.existingFiles << QStringLiteral("/opt/msinfo/MSINFO32.EXE");
    p.startSucceeds = startWorks;
    if (unavailable)
        p.expectMessage(QStringLiteral("System Information Is Unavailable At This Time"), MsgStyle::OkOnly, MsgAnswer::Ok);

    QPointer<frmAbout> about = openAbout(f);
    QVERIFY(about);
    // Alt+S presses System Info.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(200);

    QCOMPARE(p.startedPrograms, started.isEmpty() ? QStringList() : QStringList({started}));
    QCOMPARE(p.messages.size(), unavailable ? 1 : 0);
    if (unavailable)
        QCOMPARE(p.messages.first().title, QStringLiteral("Tidewell"));
    // The path of the first key is started without looking for the file.
    if (!pathValue.isEmpty())
        QVERIFY(p.filesAsked.isEmpty());
    QCOMPARE(p.systemRegistry.openKeyCount(), 0);
    // The About box stays open.
    processDeferredDeletes();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
