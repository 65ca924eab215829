// Finish, Save and Save As as a user meets them: typed steps, key presses,
// the scripted message boxes and Save dialog, and the files on disk. Also
// the file dialogs' rules and the real Qt file dialog's set-up.

#include "widgets/announcer.h"
#include "wizard/appinfo.h"
#include "qtplatform/filefilter.h"
#include "qtplatform/qtfiledialogs.h"
#include "output/messages.h"
#include "output/pagewriter.h"
#include "tests/windowfixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

class TestOutput : public QObject
{
    Q_OBJECT

private slots:
    // Finish
    void finishWritesThePreviewAndOpensIt_data();
    // Types all five steps, finishes with Alt+S, and checks the preview file, the launch, the
    // window state after Finish, and a later Save of that same page.
    void finishWritesThePreviewAndOpensIt();
    void finishReadsTheStepFiles();
    void finishWithAMissingStepFile();
    void finishWhenThePreviewCannotBeWritten();
    void finishWhenTheLaunchFails();

    // Save and Save As, wizard mode
    void saveBeforeStepSixWarns_data();
    void saveBeforeStepSixWarns();
    void saveAsksOnceThenWritesSilently();
    void saveCancelledInTheDialog();
    void saveWithAKnownNameStillAsksFirst();
    void saveAsAlwaysAsks();
    void saveHoldsTheStepBeingEdited();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();

    // Opened-file mode
    void openedFileSaveWritesTheBoxBack();
    void openedFileAtStepSixSavesTheStoredBody();
    void openedFileFinishShowsAndPreviewsTheBody();
    void openedFileKeepsItsEncoding_data();
    void openedFileKeepsItsEncoding();

    // File dialogs
    void dialogFilters_data();
    void dialogFilters();
    void defaultExtension_data();
    void defaultExtension();
    void initialFolder_data();
    void initialFolder();
    void qtSaveDialogSetUp();
    void qtOpenDialogWithoutHelp();
};

namespace {

// The five texts in wizard order, keywords first and body last; at() is 1-based and takes only
// steps 1 to 5.
struct Steps
{
    QString keywords, description, styleSheet, title, body;
    QString at(int step) const
    {
        // The array's index is step - 1, so any step outside 1 to 5 reads past its end.
        const QString all[] = {keywords, description, styleSheet, title, body};
        return all[step - 1];
    }
};

// A typed "\n" is a press of Return; the text box gives it back as CR LF.
QString crlf(QString typed)
{
    // For example, "a\nb" becomes "a\r\nb", which is what the box gives back for those keys.
    return typed.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

PageTexts pageOf(const Steps &s)
{
    // The texts stay in step order with their line ends turned into CR LF, as the stored page
    // texts hold them.
    return {crlf(s.keywords), crlf(s.description), crlf(s.styleSheet), crlf(s.title), crlf(s.body)};
}

// Types each step's text and presses Alt+N, from Step 1 into Step 6.
void typeAllSteps(WindowFixture &f, const Steps &steps)
{
    // Focus goes back to the box before each step, because typing starts in the text box, as on
    // Step 1. Alt+N is then pressed after the Step 5 text as well, which ends in Step 6.
    for (int step = 1; step <= 5; ++step) {
        f.text().setFocus();
        f.type(steps.at(step));
        f.pressAlt(Qt::Key_N);
    }
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
}

void pressCtrlS(WindowFixture &f)
{
    // The window is the fallback when nothing has focus, so the key click always has a receiver.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &f.window();
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The prompt must match character for character, with its CR LF breaks and its double spaces, or
// the scripted answer does not fit.
const QString openPrompt = QStringLiteral(
    "You have not saved your current work!  Click Cancel to \r\n"
    "save your work first, then choose Open again to open \r\n"
    "a new file.  Press OK to proceed anyway.  You will \r\n"
    "lose any unsaved changes.");

// Opens a file through the Open command, as the user does; true when the
// window is then in opened-file mode.
bool openFile(WindowFixture &f, const QString &path)
{
    // The confirmation is answered OK, and the Open dialog then returns the path.
    f.platform().expectMessage(openPrompt, MessageKind::ConfirmOrCancel, Answer::Ok);
    f.platform().expectOpen(path);
    f.run(Command::Open);
    // Each fixture in this file opens at most once, so a counter of at least 1 tells that this
    // Open took the file.
    return f.window().model().openedFileCount() >= 1;
}

// Writes `bytes` to a fresh page in the fixture's folder and opens it; its
// path, or an empty string when the window did not take it.
QString openPage(WindowFixture &f, const QByteArray &bytes)
{
    const QString path = f.tempPath(QStringLiteral("opened.html"));
    WindowFixture::writeFile(path, bytes);
    // A refused file gives an empty string, which the callers check with QVERIFY before going on.
    return openFile(f, path) ? path : QString();
}

}  // namespace

// The declaration lets Steps values be a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Steps)

// --- Finish ---------------------------------------------------------------

void TestOutput::finishWritesThePreviewAndOpensIt_data()
{
    QTest::addColumn<Steps>("steps");
    // With every step empty the page is still written and launched; the second row carries quotes,
    // an ampersand, markup and a blank line, all of which must be kept.
    QTest::newRow("all steps empty") << Steps{};
    QTest::newRow("typed steps, lines and markup kept")
        << Steps{"fish, chips", "A page about \"fish\"\nand chips", "", "Fish & Chips",
                 "<P>Cod</P>\n\n<P>Haddock & <B>peas</B></P>"};
}

void TestOutput::finishWritesThePreviewAndOpensIt()
{
    QFETCH(Steps, steps);
    WindowFixture f;
    MainWindow &w = f.window();
    typeAllSteps(f, steps);
    QCOMPARE(focused(), static_cast<QWidget *>(f.button("cmdFinish")));

    // The preview notice is a Warning answered OK. Its place in the script shows it is shown
    // before the browser is launched.
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);  // "Fini&sh Process"

    // The preview must be exactly the assembled page of the CR LF texts, byte for byte.
    const QByteArray preview = WindowFixture::readFile(w.previewPagePath());
    QCOMPARE(preview, assembledPageBytes(pageOf(steps)));
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].title, QStringLiteral("Tidewell 2.0"));
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    // After Finish the stored page text of each step equals what was typed, with CR LF for each
    // Return.
    for (int step = 1; step <= 5; ++step)
        QCOMPARE(w.model().store().pageText(step), crlf(steps.at(step)));

    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    QVERIFY(!f.button("cmdFinish")->isEnabled());
    QCOMPARE(focused(), static_cast<QWidget *>(f.button("cmdPrevious")));
    // After Finish the box is empty and locked, and the focus has moved to Previous.
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(f.text().isLocked());
    QVERIFY(!QApplication::overrideCursor());
    // The text colour must be the default of the box again.
    QCOMPARE(f.text().palette().color(QPalette::Text), QApplication::palette(&f.text()).color(QPalette::Text));
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Preview page written and opened in your browser"));
    QCOMPARE(f.platform().player.log.last(), QStringLiteral("close"));

    // A later Save writes the very page of the preview.
    const QString saved = f.tempPath(QStringLiteral("page.html"));
    // Save at Step 6 asks no question and opens the dialog directly.
    f.platform().expectSave(saved);
    pressCtrlS(f);
    QCOMPARE(WindowFixture::readFile(saved), preview);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + saved);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Saved as ") + saved);
    VERIFY_SCRIPT(f);
}

// The step files are rewritten after typing, and Finish must use their current bytes, not the
// typed ones.
void TestOutput::finishReadsTheStepFiles()
{
    // Finish takes the texts from the step files, as they stand now.
    WindowFixture f;
    MainWindow &w = f.window();
    typeAllSteps(f, Steps{"k", "d", "s.css", "Typed title", "body"});
    WindowFixture::writeFile(w.model().store().stepFilePath(4), QByteArray("Line one\r\nLine two\r\n"));
    WindowFixture::writeFile(w.model().store().stepFilePath(5), QByteArray("a\nb\r\n\r\n"));
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.button("cmdFinish")->click();
    // One trailing CR LF is dropped from each file: "Line one\r\nLine two\r\n" becomes "Line
    // one\r\nLine two", and "a\nb\r\n\r\n" becomes "a\nb\r\n", keeping the inner LF.
    QCOMPARE(w.model().store().pageText(4), QStringLiteral("Line one\r\nLine two"));
    QCOMPARE(w.model().store().pageText(5), QStringLiteral("a\nb\r\n"));
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()),
             assembledPageBytes({"k", "d", "s.css", "Line one\r\nLine two", "a\nb\r\n"}));
    VERIFY_SCRIPT(f);
}

void TestOutput::finishWithAMissingStepFile()
{
    WindowFixture f;
    MainWindow &w = f.window();
    typeAllSteps(f, Steps{"k", "d", "s", "t", "b"});
    // The Step 3 file is saved so that it can be put back for the second Finish.
    const QByteArray step3 = WindowFixture::readFile(w.model().store().stepFilePath(3));
    QVERIFY(QFile::remove(w.model().store().stepFilePath(3)));

    // No preview notice: only the browser-failure message, without icon.
    f.platform().expectMessage(browserFailureMessage(), MessageKind::Notice, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    QVERIFY(f.platform().launchedUrls.isEmpty());
    // "<missing>" is what readFile returns for a file that does not exist, so no preview was
    // written.
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), QByteArray("<missing>"));
    // Finish stays enabled and keeps the focus, so the user can try again.
    QVERIFY(f.button("cmdFinish")->isEnabled());
    QCOMPARE(focused(), static_cast<QWidget *>(f.button("cmdFinish")));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(f.text().text().isEmpty());
    QCOMPARE(w.model().store().pageText(1), QStringLiteral("k"));
    VERIFY_SCRIPT(f);

    // With the file back, Finish again gives the whole page, nothing twice.
    WindowFixture::writeFile(w.model().store().stepFilePath(3), step3);
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    // Finishing again after a failed attempt must not leave text from the first try in the page.
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), assembledPageBytes({"k", "d", "s", "t", "b"}));
    QVERIFY(f.text().text().isEmpty());
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    VERIFY_SCRIPT(f);
}

void TestOutput::finishWhenThePreviewCannotBeWritten()
{
    WindowFixture f;
    MainWindow &w = f.window();
    typeAllSteps(f, Steps{});
    // A folder at the preview path makes the write fail, and the folder must still be there
    // afterwards.
    QVERIFY(QDir().mkpath(w.previewPagePath()));  // a folder where the page goes
    f.platform().expectMessage(browserFailureMessage(), MessageKind::Notice, Answer::Ok);
    f.run(Command::Finish);
    QVERIFY(QFileInfo(w.previewPagePath()).isDir());
    QVERIFY(f.platform().launchedUrls.isEmpty());
    QVERIFY(f.button("cmdFinish")->isEnabled());
    QCOMPARE(focused(), static_cast<QWidget *>(f.button("cmdFinish")));
    VERIFY_SCRIPT(f);
}

void TestOutput::finishWhenTheLaunchFails()
{
    WindowFixture f;
    MainWindow &w = f.window();
    typeAllSteps(f, Steps{"k", "", "", "T", ""});
    // The launch is made to fail after the preview has been written.
    f.platform().launchSucceeds = false;
    // The notice comes first; the launch then fails.
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    // Both messages are scripted in order: the notice, then the failure, once the launch is
    // refused.
    f.platform().expectMessage(browserFailureMessage(), MessageKind::Notice, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    // The preview written before the failed launch is the full page.
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), assembledPageBytes({"k", "", "", "T", ""}));
    QVERIFY(f.button("cmdFinish")->isEnabled());
    QCOMPARE(focused(), static_cast<QWidget *>(f.button("cmdFinish")));
    QVERIFY(!QApplication::overrideCursor());
    VERIFY_SCRIPT(f);
}

// --- Save and Save As, wizard mode ----------------------------------------

void TestOutput::saveBeforeStepSixWarns_data()
{
    // The answer to the not-finished warning is the data column.
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No ends the command") << Answer::No;
    QTest::newRow("Yes goes on to the dialog") << Answer::Yes;
}

void TestOutput::saveBeforeStepSixWarns()
{
    QFETCH(Answer, answer);
    WindowFixture f;
    MainWindow &w = f.window();
    // Only Step 1 is typed; Steps 2 and 3 stay empty.
    f.type(QStringLiteral("keys"));
    f.pressAlt(Qt::Key_N);
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 3"));

    const QString path = f.tempPath(QStringLiteral("early.html"));
    f.platform().expectMessage(QStringLiteral("You have not finished all the steps!  \r\n"
                                              "Are you sure you want to proceed \r\nwith this save?"),
                               MessageKind::YesNoWarning, answer);
    if (answer == Answer::Yes)
        f.platform().expectSave(path);
    f.button("cmdSave")->click();

    // The save counter rises to 1 whichever way the question is answered.
    QCOMPARE(w.model().saveCount(), 1);
    QCOMPARE(f.platform().messages[0].title, QStringLiteral("Tidewell 2.0"));
    if (answer == Answer::No) {
        QVERIFY(f.platform().saveDialogs.isEmpty());
        // With No, no dialog opens and no file is written at the path.
        QCOMPARE(WindowFixture::readFile(path), QByteArray("<missing>"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Save cancelled"));
    } else {
        QCOMPARE(f.platform().saveDialogs.size(), 1);
        QCOMPARE(f.platform().saveDialogs[0].title, QStringLiteral("Save"));
        // With Yes, the page holds only the keywords, the other steps being empty.
        QCOMPARE(WindowFixture::readFile(path), assembledPageBytes({"keys", "", "", "", ""}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    }
    // Either way the focus comes back to the text box.
    QCOMPARE(focused(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestOutput::saveAsksOnceThenWritesSilently()
{
    WindowFixture f;
    MainWindow &w = f.window();
    typeAllSteps(f, Steps{"k", "d", "s", "t", "b"});

    const QString path = f.tempPath(QStringLiteral("mine.html"));
    // The first Save at Step 6 shows the dialog, whose settings are checked next.
    f.platform().expectSave(path);  // no warning at Step 6
    pressCtrlS(f);
    QCOMPARE(w.model().saveCount(), 1);
    QCOMPARE(f.platform().saveDialogs.size(), 1);
    const FileDialogSettings r = f.platform().saveDialogs[0];
    QCOMPARE(r.title, QStringLiteral("Save"));
    QCOMPARE(r.filter, QStringLiteral("HTML Files (*.htm;*.html)|*htm;*.html|All Files (*.*)|*.*"));
    QCOMPARE(r.filterIndex, 1);
    QCOMPARE(r.defaultExt, QStringLiteral(".html"));
    // An empty folder makes the dialog start in the current folder, as initialFolder shows below.
    QVERIFY(r.folder.isEmpty());  // the current folder
    QCOMPARE(r.fileName, QString());
    QCOMPARE(r.help, std::optional<HelpTopic>(HelpTopic{w.helpFilePath(), 4}));
    QCOMPARE(w.model().currentFileName(), path);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    const QByteArray page = assembledPageBytes({"k", "d", "s", "t", "b"});
    QCOMPARE(WindowFixture::readFile(path), page);

    // Further Saves: neither question nor dialog, the same file again.
    WindowFixture::writeFile(path, QByteArray("changed elsewhere"));
    // The menu and the toolbar button each raise the counter; neither shows a dialog, as the
    // dialog count staying at 1 proves.
    f.action("mnuFileSave")->trigger();
    QCOMPARE(w.model().saveCount(), 2);
    f.button("cmdSave")->click();
    QCOMPARE(w.model().saveCount(), 3);
    QCOMPARE(f.platform().saveDialogs.size(), 1);
    QCOMPARE(WindowFixture::readFile(path), page);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Saved as ") + path);
    VERIFY_SCRIPT(f);
}

void TestOutput::saveCancelledInTheDialog()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // goToStep jumps to Step 3 without typing, so every step text is empty.
    f.goToStep(3);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The name is still unknown, so the counter starts at 1 again and
        // both the question and the dialog come back.
        f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
        f.platform().expectSave(std::nullopt);
        f.button("cmdSave")->click();
        // The counter is 1 again after the second attempt, not 2: while the name stays unknown, a
        // cancelled dialog leaves the count where it started.
        QCOMPARE(w.model().saveCount(), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
        QVERIFY(w.model().currentFileName().isEmpty());
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Save cancelled"));
    }
    // Nothing was written in the fixture's folder.
    QCOMPARE(QDir(f.tempPath(QString())).entryList(QDir::Files).size(), 0);
    VERIFY_SCRIPT(f);
}

void TestOutput::saveWithAKnownNameStillAsksFirst()
{
    // A name known from Save As, with the save counter still 0: the first
    // Save shows the dialog with that name filled in.
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(6);
    const QString first = f.tempPath(QStringLiteral("first.html"));
    f.platform().expectSave(first);
    f.action("mnuFileSaveAs")->trigger();
    // Save As writes the file but leaves the save counter at 0.
    QCOMPARE(w.model().saveCount(), 0);

    const QString second = f.tempPath(QStringLiteral("second.html"));
    f.platform().expectSave(second);
    // Because the counter is still 0, this Save opens the dialog, with the name from Save As
    // filled in; the user picks a second name.
    pressCtrlS(f);
    QCOMPARE(w.model().saveCount(), 1);
    QCOMPARE(f.platform().saveDialogs.size(), 2);
    QCOMPARE(f.platform().saveDialogs[1].fileName, first);
    // assembledPageBytes({}) is the page of five empty steps, since goToStep typed nothing.
    QCOMPARE(WindowFixture::readFile(second), assembledPageBytes({}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + second);
    VERIFY_SCRIPT(f);
}

void TestOutput::saveAsAlwaysAsks()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("k"));
    f.pressAlt(Qt::Key_N);
    // The file name chosen is reused in both rounds.
    const QString path = f.tempPath(QStringLiteral("as.html"));
    // Before Step 6 the question comes every time, however often saved.
    for (int i = 0; i < 2; ++i) {
        f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
        f.platform().expectSave(path);
        f.action("mnuFileSaveAs")->trigger();
    }
    QCOMPARE(f.platform().saveDialogs.size(), 2);
    // Save As shows its own filter text, which is not the same as Save's.
    QCOMPARE(f.platform().saveDialogs[0].filter,
             QStringLiteral("HTML Files (*htm;*.html)|*htm;*.html|All Files (*.*)|*.*"));
    QCOMPARE(f.platform().saveDialogs[0].help->context, 4);
    // The second Save As starts with the name saved the first time.
    QCOMPARE(f.platform().saveDialogs[1].fileName, path);
    // Save As never raises the counter, however often it writes.
    QCOMPARE(w.model().saveCount(), 0);
    QCOMPARE(WindowFixture::readFile(path), assembledPageBytes({"k", "", "", "", ""}));

    // No at the question: nothing more is written.
    f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::No);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform().saveDialogs.size(), 2);

    // At Step 6: never the question.
    f.goToStep(6);
    f.platform().expectSave(path);
    // At Step 6 Save As shows the dialog straight away.
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform().saveDialogs.size(), 3);
    QCOMPARE(w.model().saveCount(), 0);
    VERIFY_SCRIPT(f);
}

void TestOutput::saveHoldsTheStepBeingEdited()
{
    // The text still in the box is stored first, so the page holds it.
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("k"));
    f.pressAlt(Qt::Key_N);
    // The second line stays in the box, not yet stored by a step change.
    f.type(QStringLiteral("typed\nnot yet stored"));
    const QString path = f.tempPath(QStringLiteral("now.html"));
    f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
    f.platform().expectSave(path);
    pressCtrlS(f);
    // The page holds the Step 2 text as the box gives it back, with CR LF.
    QCOMPARE(WindowFixture::readFile(path), assembledPageBytes({"k", "typed\r\nnot yet stored", "", "", ""}));
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 2"));
    QCOMPARE(f.text().text(), QStringLiteral("typed\r\nnot yet stored"));
    // The step file gets the box text with a CR LF added, while the box itself keeps the text
    // without it.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(2)), QByteArray("typed\r\nnot yet stored\r\n"));
    VERIFY_SCRIPT(f);
}

void TestOutput::failedWriteKeepsTheOldFile_data()
{
    // Each kind is a target that cannot be written: a folder that is not there, a read-only file,
    // a folder at the path, or a full device.
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

void TestOutput::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, kind);
    WindowFixture f;
    MainWindow &w = f.window();
    typeAllSteps(f, Steps{"k", "d", "s", "t", "b"});
    const QByteArray old("<HTML>the user's old page</HTML>\r\n");
    QString path = f.tempPath(QStringLiteral("old.html"));
    if (kind == QLatin1String("missing folder")) {
        path = f.tempPath(QStringLiteral("gone/old.html"));
    } else if (kind == QLatin1String("read-only")) {
        WindowFixture::writeFile(path, old);
        // Only read bits are set, so the owner cannot write either.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        path = QStringLiteral("/dev/full");
        // The device row is skipped where the system has no such device.
        if (!QFileInfo::exists(path))
            QSKIP("no /dev/full here");
    }

    // Save (asks), then Save again (silent), then Save As: each fails
    // without a message box and leaves the target as it was.
    f.platform().expectSave(path);
    // The first Save shows the dialog; the failed write is only announced, yet the title takes the
    // chosen path.
    pressCtrlS(f);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Not saved: the file could not be written"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    // The counter already stands at 1, so this Save goes silently to the same path and fails
    // again.
    pressCtrlS(f);
    f.platform().expectSave(path);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Not saved: the file could not be written"));
    // No message box is shown for any of the three failures.
    QVERIFY(f.platform().messages.isEmpty());

    if (kind == QLatin1String("read-only"))
        QCOMPARE(WindowFixture::readFile(path), old);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else if (kind == QLatin1String("device"))
        QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
    else
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
    VERIFY_SCRIPT(f);
}

// --- Opened-file mode -------------------------------------------------------

void TestOutput::openedFileSaveWritesTheBoxBack()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // The file has no final line end, so the box gets CR LF after "</HTML>".
    const QString path = openPage(f, QByteArray("<HTML>\r\n<P>old</P>\r\n</HTML>"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 5"));
    const QString caption = w.windowTitle();

    // setText changes the box directly, without key presses.
    f.text().setText(f.text().text() + QStringLiteral("<P>more</P>"));
    pressCtrlS(f);  // no question, no dialog
    // The box text is written as is, with Save's CR LF after it; the counter stays 0 and the title
    // does not change in opened-file mode.
    QCOMPARE(WindowFixture::readFile(path), QByteArray("<HTML>\r\n<P>old</P>\r\n</HTML>\r\n<P>more</P>\r\n"));
    QCOMPARE(w.model().saveCount(), 0);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Saved as ") + path);

    // Save As: filter 3, any step, no question; then Save goes to the new name.
    const QString copy = f.tempPath(QStringLiteral("copy.html"));
    f.platform().expectSave(copy);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform().saveDialogs.last().filter, QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*"));
    // The dialog starts with the opened file's path.
    QCOMPARE(f.platform().saveDialogs.last().fileName, path);
    QCOMPARE(f.platform().saveDialogs.last().help->context, 4);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + copy);
    // The copy is the box text written the way verbatimPageBytes builds it, the same way the
    // opened file is saved.
    const QByteArray expected = verbatimPageBytes(f.text().text());
    QCOMPARE(WindowFixture::readFile(copy), expected);
    QCOMPARE(w.model().saveCount(), 0);
    VERIFY_SCRIPT(f);
}

void TestOutput::openedFileAtStepSixSavesTheStoredBody()
{
    WindowFixture f;
    const QString path = openPage(f, QByteArray("<HTML>\r\n<P>keep me</P>\r\n</HTML>\r\n"));
    QVERIFY(!path.isEmpty());
    const QString body = f.text().text();
    // Alt+N moves from Step 5 to Step 6, which shows an empty box before Finish.
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    QVERIFY(f.text().text().isEmpty());

    // Before Finish the box is empty: the stored body is written, never a
    // lone CR LF over the user's file.
    pressCtrlS(f);
    QCOMPARE(WindowFixture::readFile(path), verbatimPageBytes(body));
    const QString copy = f.tempPath(QStringLiteral("copy.html"));
    f.platform().expectSave(copy);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(WindowFixture::readFile(copy), verbatimPageBytes(body));
    VERIFY_SCRIPT(f);
}

void TestOutput::openedFileFinishShowsAndPreviewsTheBody()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // The blank line inside the body checks that line breaks survive to the box and the preview.
    const QString path = openPage(f, QByteArray("<HTML>\r\n<P>one</P>\r\n\r\n<P>two</P>\r\n</HTML>\r\n"));
    QVERIFY(!path.isEmpty());
    const QString body = f.text().text();
    f.pressAlt(Qt::Key_N);

    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    // The box shows the body with its line breaks; the preview is that
    // text and CR LF.
    QCOMPARE(f.text().text(), body);
    // The box shows the body but is locked, as after any Finish.
    QVERIFY(f.text().isLocked());
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), verbatimPageBytes(body));
    QCOMPARE(f.platform().launchedUrls, QStringList{w.previewPagePath()});
    QCOMPARE(focused(), static_cast<QWidget *>(f.button("cmdPrevious")));
    QVERIFY(!QApplication::overrideCursor());

    // Save after Finish writes what the box shows.
    pressCtrlS(f);
    QCOMPARE(WindowFixture::readFile(path), verbatimPageBytes(body));

    // A missing step file: the message, the box untouched by halves.
    f.run(Command::Previous);
    f.run(Command::Next);
    QVERIFY(QFile::remove(w.model().store().stepFilePath(5)));
    const QString shown = f.text().text();
    f.platform().expectMessage(browserFailureMessage(), MessageKind::Notice, Answer::Ok);
    f.run(Command::Finish);
    // The failed Finish leaves the box exactly as it was.
    QCOMPARE(f.text().text(), shown);
    QVERIFY(f.button("cmdFinish")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    VERIFY_SCRIPT(f);
}

void TestOutput::openedFileKeepsItsEncoding_data()
{
    QTest::addColumn<QByteArray>("file");
    // Each row is a file in one encoding: Windows-1252, UTF-8 with a mark, or plain UTF-8.
    QTest::newRow("Windows-1252") << QByteArray("<P>caf\xe9 \x80</P>\r\n");
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbf<P>caf\xc3\xa9</P>\r\n");
    QTest::newRow("UTF-8") << QByteArray("<P>caf\xc3\xa9</P>\r\n");
}

void TestOutput::openedFileKeepsItsEncoding()
{
    // An opened page goes back out in the encoding it came in: Save gives
    // the same bytes plus the one CR LF, and so does the preview page.
    QFETCH(QByteArray, file);
    WindowFixture f;
    MainWindow &w = f.window();
    const QString path = openPage(f, file);
    QVERIFY(!path.isEmpty());
    pressCtrlS(f);
    // Save adds only its own CR LF, since each file already ends in CR LF.
    QCOMPARE(WindowFixture::readFile(path), file + "\r\n");

    f.pressAlt(Qt::Key_N);
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    // The preview gets the same bytes as the saved file.
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), file + "\r\n");
    VERIFY_SCRIPT(f);
}

// --- File dialogs -----------------------------------------------------------

void TestOutput::dialogFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::addColumn<QString>("selected");
    // Each pair "description|patterns" becomes "description (patterns)". The pattern part replaces
    // the description's own parentheses, ";" turns into a space, and "*.*" becomes "*". For
    // example, "HTML Files (*.htm;*.html)|*htm;*.html" becomes "HTML Files (*htm *.html)".
    QTest::newRow("Save: patterns as given, shown once, all files as *")
        << "HTML Files (*.htm;*.html)|*htm;*.html|All Files (*.*)|*.*" << 1
        << QStringList{"HTML Files (*htm *.html)", "All Files (*)"} << "HTML Files (*htm *.html)";
    QTest::newRow("Save As, opened file")
        << "HTML Files (*.html)|*.html|All Files (*.*)|*.*" << 1
        << QStringList{"HTML Files (*.html)", "All Files (*)"} << "HTML Files (*.html)";
    QTest::newRow("Open: spaces after the separators")
        << "HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*" << 1
        << QStringList{"HTML Files (*.htm *.html)", "Text files (*.txt)", "All Files (*)"}
        << "HTML Files (*.htm *.html)";
    // The index is 1-based; 0 or a number beyond the pairs selects the first filter.
    QTest::newRow("second selected") << "A|*.a|B|*.b" << 2 << QStringList{"A (*.a)", "B (*.b)"} << "B (*.b)";
    QTest::newRow("index out of range: the first") << "A|*.a|B|*.b" << 9 << QStringList{"A (*.a)", "B (*.b)"}
                                                    << "A (*.a)";
    QTest::newRow("index 0: the first") << "A|*.a" << 0 << QStringList{"A (*.a)"} << "A (*.a)";
    // A pair with no description shows its patterns alone.
    QTest::newRow("no description") << "|*.txt" << 1 << QStringList{"*.txt"} << "*.txt";
    // A trailing description without patterns and a pattern list of only separators and spaces are
    // both left out; an empty filter gives no name filters and an empty selection.
    QTest::newRow("description without patterns left out") << "A|*.a|Lonely" << 1 << QStringList{"A (*.a)"}
                                                            << "A (*.a)";
    QTest::newRow("empty pattern list left out") << "Empty| ; |B|*.b" << 1 << QStringList{"B (*.b)"} << "B (*.b)";
    QTest::newRow("empty filter") << "" << 1 << QStringList{} << "";
}

void TestOutput::dialogFilters()
{
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(QStringList, nameFilters);
    QFETCH(QString, selected);
    const DialogFilters result = tidewell::dialogFilters(filter, index);
    QCOMPARE(result.nameFilters, nameFilters);
    QCOMPARE(result.selected, selected);
}

void TestOutput::defaultExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("result");
    // The extension is added only when the last part of the path has none. A missing dot in the
    // extension is supplied, a leading dot starts no extension, a trailing dot counts as one, and
    // a path ending in "/" is left alone.
    QTest::newRow("no extension") << "/home/u/mypage" << ".html" << "/home/u/mypage.html";
    QTest::newRow("extension given without dot") << "/home/u/mypage" << "html" << "/home/u/mypage.html";
    QTest::newRow("has .htm") << "/home/u/mypage.htm" << ".html" << "/home/u/mypage.htm";
    QTest::newRow("has another extension") << "/home/u/notes.txt" << ".html" << "/home/u/notes.txt";
    QTest::newRow("dot in a folder only") << "/home/u.v/mypage" << ".html" << "/home/u.v/mypage.html";
    QTest::newRow("leading dot is no extension") << "/home/u/.page" << ".html" << "/home/u/.page.html";
    QTest::newRow("trailing dot kept") << "/home/u/mypage." << ".html" << "/home/u/mypage.";
    QTest::newRow("no default extension") << "/home/u/mypage" << "" << "/home/u/mypage";
    QTest::newRow("relative name") << "mypage" << ".html" << "mypage.html";
    QTest::newRow("folder path") << "/home/u/" << ".html" << "/home/u/";
}

void TestOutput::defaultExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, ext);
    QFETCH(QString, result);
    QCOMPARE(withDefaultExtension(path, ext), result);
}

void TestOutput::initialFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("result");
    // An empty folder or "./" gives the base folder, a relative folder is joined to the base, and
    // an absolute folder is kept.
    QTest::newRow("empty") << "" << "/work/here";
    QTest::newRow("dot slash") << "./" << "/work/here";
    QTest::newRow("relative") << "pages/web" << "/work/here/pages/web";
    QTest::newRow("absolute") << "/srv/pages" << "/srv/pages";
}

void TestOutput::initialFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, result);
    QCOMPARE(tidewell::initialFolder(folder, QStringLiteral("/work/here")), result);
}

// prepareFileDialog sets up the dialog without showing it. The checks cover the non-native dialog,
// no overwrite confirmation, the converted filters, filter index 2 selecting All Files, and the
// starting folder taken from the chosen file name.
void TestOutput::qtSaveDialogSetUp()
{
    // The real dialog, set up but never shown.
    QTemporaryDir dir;
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("page.html"));
    FileDialogSettings r;
    r.title = QStringLiteral("Save");
    r.filter = QStringLiteral("HTML Files (*.htm;*.html)|*htm;*.html|All Files (*.*)|*.*");
    r.filterIndex = 2;
    r.defaultExt = QStringLiteral(".html");
    r.fileName = chosen;
    r.help = HelpTopic{QStringLiteral("/help/file.html"), 4};

    QFileDialog dialog;
    int helpCalls = 0;
    // The callback counts Help clicks, so the test can show each click reaches it.
    prepareFileDialog(dialog, r, QFileDialog::AcceptSave, [&helpCalls] { ++helpCalls; });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save"));
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.nameFilters(), QStringList({"HTML Files (*htm *.html)", "All Files (*)"}));
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("All Files (*)"));
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());

    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QPushButton *help = buttons->button(QDialogButtonBox::Help);
    QVERIFY(help);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Two clicks give two calls, and finished is never emitted, so Help does not close the dialog.
    help->click();
    help->click();
    QCOMPARE(helpCalls, 2);
    QCOMPARE(finished.count(), 0);  // Help leaves the dialog open

    // Without a name the dialog starts in the current folder.
    QFileDialog plain;
    // With the file name cleared, the dialog starts in the process's current folder.
    r.fileName.clear();
    prepareFileDialog(plain, r, QFileDialog::AcceptSave, [] {});
    QCOMPARE(QDir(plain.directory()).canonicalPath(), QDir::current().canonicalPath());
}

// Without a help topic the dialog has no Help button. An open dialog takes only an existing file,
// and filter index 1 selects the first filter.
void TestOutput::qtOpenDialogWithoutHelp()
{
    FileDialogSettings r;
    r.title = QStringLiteral("Open");
    r.filter = QStringLiteral("HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*");
    r.filterIndex = 1;
    QFileDialog dialog;
    prepareFileDialog(dialog, r, QFileDialog::AcceptOpen, [] {});
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("HTML Files (*.htm *.html)"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QVERIFY(!buttons->button(QDialogButtonBox::Help));
}

QTEST_MAIN(TestOutput)
#include "tst_output.moc"
