// The help as a user meets it: F1 and Contents open the help at its
// contents, and the help window itself (topics, keys, a missing file).

#include "dialogs/helpviewer.h"
#include "help/helpindex.h"
#include "qtplatform/qtplatform.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/appinfo.h"
#include "wizard/programfolders.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// Points to the help file installed under the program's data folder, so the viewer tests read the
// real help.
QString installedHelpFile()
{
    return QDir(programDataFolder()).filePath(QStringLiteral("help/tidewell-help.html"));
}

// The text of the first line shown at the top of the help window.
QString topLine(HelpViewer &viewer)
{
    // (4, 4) lies just inside the viewport's top-left corner, so the block found there is the
    // first line in view.
    return viewer.text()->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

// The text of the line the caret is on.
QString caretLine(HelpViewer &viewer)
{
    return viewer.text()->textCursor().block().text().trimmed();
}

void processDeferredDeletes()
{
    // Windows with WA_DeleteOnClose are deleted later; running the posted deferred deletes now
    // lets a QPointer become null within the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    void viewerTellsTheLinkTabReaches();
    void viewerListsEveryTopic();
    void viewerControlsHaveAccessibleNames();

    void platformShowsOneViewerAtTheTopic();
    void platformViewerStaysUsableOverAModalDialog();
};

// --- Contents -------------------------------------------------------------

void TestHelp::contentsOpensTheHelpAtContextOne_data()
{
    // Names the widget to focus before pressing F1, or "menu" to trigger the Contents action.
    QTest::addColumn<QString>("from");
    QTest::newRow("F1 in the text box") << "Text1";
    QTest::newRow("F1 on a button") << "cmdNext";
    QTest::newRow("Help > Contents") << "menu";
}

void TestHelp::contentsOpensTheHelpAtContextOne()
{
    QFETCH(QString, from);
    WindowFixture f;
    MainWindow &w = f.window();
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    if (from == QLatin1String("menu")) {
        f.action("mnuHelpContents")->trigger();
    } else {
        auto *target = w.findChild<QWidget *>(from);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F1);
    }
    // The fixture's platform records help requests instead of opening a window, so the test can
    // check the file and context asked for.
    QCOMPARE(f.platform().helpShown.size(), 1);
    QCOMPARE(f.platform().helpShown.first().file, w.helpFilePath());
    QCOMPARE(f.platform().helpShown.first().context, 1);
    QVERIFY(w.helpFilePath().endsWith(QStringLiteral("/help/tidewell-help.html")));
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
    // An empty temporary folder used as the data folder, so no help file exists at the expected
    // path.
    QTemporaryDir noData;
    MainWindowPaths paths = f.paths();
    paths.dataFolder = noData.path();
    // The second window shares the fixture's platform, so its requests land in the same recorded
    // lists.
    MainWindow second(f.platform(), paths);
    second.action(Command::HelpContents)->trigger();
    QCOMPARE(f.platform().helpShown.size(), 1);
    QCOMPARE(f.platform().helpShown.first().file, QDir(noData.path()).filePath(QStringLiteral("help/tidewell-help.html")));
    QCOMPARE(f.platform().helpShown.first().context, 1);
    // The program shows no message of its own about the missing file.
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
    // Context 99 has no topic, so currentTopic is empty and the view stays at the top, at the
    // contents heading.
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
    // The file dialogs topic lies below the top of the page, so opening at it must scroll the view
    // down.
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
    // For "missing", nothing is created at the path.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("empty"))
        WindowFixture::writeFile(path, QByteArray());

    // Allocated on the heap with WA_DeleteOnClose; the QPointer shows when Escape has really
    // deleted the window.
    QPointer<HelpViewer> viewer = new HelpViewer;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->showTopic(path, 4);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowActive(viewer));

    QVERIFY(viewer->isReportingProblem());
    // Although context 4 was requested, no topic is set while a problem is being reported.
    QCOMPARE(viewer->currentTopic(), QString());
    const QString shown = viewer->text()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Tidewell Help is not available")), qPrintable(shown));
    QVERIFY2(shown.contains(path), qPrintable(shown));
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    // The path is also in the accessible description, where a screen reader can find it.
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
    // helpIndexPath derives the index file's path from the help file's path, so both copies sit
    // side by side.
    QVERIFY(QFile::copy(helpIndexPath(installedHelpFile()), helpIndexPath(path)));
    HelpViewer viewer;
    viewer.showTopic(path, 4);
    QVERIFY(!viewer.isReportingProblem());
    QVERIFY(QFile::remove(path));
    // The same viewer, asked again after the file is gone, switches to the report.
    viewer.showTopic(path, 4);
    QVERIFY(viewer.isReportingProblem());
    // Only the help file is copied back; the index copied earlier is still there, so the topic is
    // found again.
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
    // Only the help file is copied, without its index, so the topic cannot be found and the page
    // opens at its top.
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
    // Zooming in and then out by one step must restore the exact starting size.
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(text->font().pointSizeF() > size);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(text->font().pointSizeF(), size);

    // Escape closes the window.
    QTest::keyClick(text, Qt::Key_Escape);
    processDeferredDeletes();
    QVERIFY(viewer.isNull());
}

void TestHelp::viewerTellsTheLinkTabReaches()
{
    HelpViewer viewer;
    viewer.showTopic(installedHelpFile(), 1);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    // The viewer owns its own Announcer, separate from any main window's.
    auto *announcer = viewer.findChild<Announcer *>();
    QVERIFY(announcer);
    QSignalSpy said(announcer, &Announcer::announced);
    QTest::keyClick(viewer.text(), Qt::Key_Tab);
    // The announcement may arrive later, so QTRY_COMPARE polls until it does or times out.
    QTRY_COMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Link: Getting started: what you hear and what is on the screen"));
    QTest::keyClick(viewer.text(), Qt::Key_Tab);
    QTRY_COMPARE(said.size(), 2);
    QCOMPARE(said.at(1).at(0).toString(), QStringLiteral("Link: The six steps"));
}

void TestHelp::viewerListsEveryTopic()
{
    HelpViewer viewer;
    viewer.showTopic(installedHelpFile(), 1);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QListWidget *topics = viewer.topics();
    // Every heading with an anchor is listed; among them the contents
    // themselves and a subsection.
    QStringList listed;
    for (int i = 0; i < topics->count(); ++i)
        listed << topics->item(i)->text();
    QVERIFY2(listed.contains(QStringLiteral("Getting started")), qPrintable(listed.join(", ")));
    QVERIFY2(listed.contains(QStringLiteral("The voice prompts")), qPrintable(listed.join(", ")));
    // Alt+O reaches the list from the text; arrows choose, Enter shows.
    QTest::keyClick(viewer.text(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(topics));
    const int voice = int(listed.indexOf(QStringLiteral("The voice prompts")));
    // Presses Down until the wanted row is current; the checks above have already confirmed the
    // entry is listed.
    while (topics->currentRow() < voice)
        QTest::keyClick(topics, Qt::Key_Down);
    // The spy starts after the arrow presses, so only the announcement caused by Return is
    // counted.
    QSignalSpy said(viewer.findChild<Announcer *>(), &Announcer::announced);
    QTest::keyClick(topics, Qt::Key_Return);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("voice"));
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("The voice prompts"));
    QCOMPARE(caretLine(viewer), QStringLiteral("The voice prompts"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(viewer.text()));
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
        // Each button must accept Tab focus, so all of them are reachable from the keyboard.
        QVERIFY(b->focusPolicy() & Qt::TabFocus);
        names << b->accessibleName();
    }
    // Exactly six buttons are expected, among them Back and Close.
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
    // The real platform creates the viewer as a child of the owner that is still its own window,
    // which is why findChildren on the owner finds it.
    platform.showHelp(&owner, HelpTopic{installedHelpFile(), 4});
    QList<HelpViewer *> viewers = owner.findChildren<HelpViewer *>();
    QCOMPARE(viewers.size(), 1);
    QPointer<HelpViewer> viewer = viewers.first();
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    // Activation happens asynchronously, so the check polls.
    QTRY_VERIFY(viewer->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(viewer->text()));
    QCOMPARE(viewer->currentTopic(), QStringLiteral("files"));
    QCOMPARE(topLine(*viewer), QStringLiteral("Opening, saving and printing"));

    // Asked again: the same window, now at the contents.
    platform.showHelp(&owner, HelpTopic{installedHelpFile(), 1});
    // A second request reuses the open viewer instead of adding another.
    QCOMPARE(owner.findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(owner.findChild<HelpViewer *>(), viewer.data());
    QCOMPARE(viewer->currentTopic(), QStringLiteral("contents"));

    // A missing file is reported in the same window.
    platform.showHelp(&owner, HelpTopic{QStringLiteral("/nonexistent/tidewell-help.html"), 1});
    QVERIFY(viewer->isReportingProblem());
    QVERIFY(viewer->text()->toPlainText().contains(QStringLiteral("/nonexistent/tidewell-help.html")));

    // Closed, it is gone; the next request opens a new one.
    viewer->close();
    processDeferredDeletes();
    QVERIFY(viewer.isNull());
    platform.showHelp(&owner, HelpTopic{installedHelpFile(), 1});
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
    // The modal dialog is now the active modal widget, which blocks input to the owner's other
    // windows.
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(&dialog));

    platform.showHelp(&owner, HelpTopic{installedHelpFile(), 4});
    // The viewer is placed under the modal dialog, not the owner, so the modality does not block
    // it.
    auto *viewer = dialog.findChild<HelpViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->currentTopic(), QStringLiteral("files"));

    dialog.hide();
    // Once the dialog is hidden, the viewer has been moved back under the owner and stays visible
    // as its own window, at the same topic.
    QCOMPARE(viewer->parentWidget(), &owner);
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->currentTopic(), QStringLiteral("files"));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
