// Save and Save As as a user meets them: the not-finished question, the
// Save dialog as scripted, and the files on disk, in wizard mode and in
// opened-file mode.

#include "output/messages.h"
#include "output/pagewriter.h"
#include "qtplatform/filefilter.h"
#include "qtplatform/qtfiledialogs.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/appinfo.h"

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

class TestSave : public QObject
{
    Q_OBJECT

private slots:
    void saveBeforeStepSixWarns_data();
    void saveBeforeStepSixWarns();
    void saveAsksOnceThenWritesSilently();
    void saveCancelledInTheDialog();
    void saveWithAKnownNameStillAsksFirst();
    void saveAsAlwaysAsks();
    void saveHoldsTheStepBeingEdited();
    void openedFileSaveWritesTheBoxBack();
    void openedFileAtStepSixSavesTheStoredBody();
    void openedFileKeepsItsEncoding_data();
    void openedFileKeepsItsEncoding();
};

void TestSave::saveBeforeStepSixWarns_data()
{
    // Each row gives the answer scripted for the not-finished question; the test branches on it.
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No ends the command") << Answer::No;
    QTest::newRow("Yes goes on to the dialog") << Answer::Yes;
}

void TestSave::saveBeforeStepSixWarns()
{
    QFETCH(Answer, answer);
    WindowFixture f;
    MainWindow &w = f.window();
    // "keys" goes into Step 1; two Alt+N presses then move to Step 3, before Step 6, so the
    // question is asked.
    f.type(QStringLiteral("keys"));
    f.pressAlt(Qt::Key_N);
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 3"));

    const QString path = f.tempPath(QStringLiteral("early.html"));
    // The text must match exactly, with its two spaces and CR LF pairs, or the scripted box is not
    // the one shown.
    f.platform().expectMessage(QStringLiteral("You have not finished all the steps!  \r\n"
                                              "Are you sure you want to proceed \r\nwith this save?"),
                               MessageKind::YesNoWarning, answer);
    // The dialog is scripted only for Yes, because No ends the command before any dialog.
    if (answer == Answer::Yes)
        f.platform().expectSave(path);
    f.button("cmdSave")->click();

    // The counter reads 1 after both answers, so it rises even when No ends the command.
    QCOMPARE(w.model().saveCount(), 1);
    QCOMPARE(f.platform().messages[0].title, QStringLiteral("Tidewell 2.0"));
    if (answer == Answer::No) {
        QVERIFY(f.platform().saveDialogs.isEmpty());
        // The missing-file marker from readFile shows nothing was written at the chosen path.
        QCOMPARE(WindowFixture::readFile(path), QByteArray("<missing>"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Save cancelled"));
    } else {
        QCOMPARE(f.platform().saveDialogs.size(), 1);
        QCOMPARE(f.platform().saveDialogs[0].title, QStringLiteral("Save"));
        // Only Step 1 was typed, so the page is built from "keys" and four empty steps.
        QCOMPARE(WindowFixture::readFile(path), assembledPageBytes({"keys", "", "", "", ""}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    }
    // Focus goes back to the text box whichever answer was given.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestSave::saveAsksOnceThenWritesSilently()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // Typing all five steps ends at Step 6, which is why no question is scripted.
    f.typeAllSteps({"k", "d", "s", "t", "b"});

    const QString path = f.tempPath(QStringLiteral("mine.html"));
    // Read before the save, so the comparison is with the folder the dialog was given.
    const QString startFolder = w.model().dialogFolder();  // Documents, as no file is chosen yet
    f.platform().expectSave(path);  // no warning at Step 6
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(w.model().saveCount(), 1);
    QCOMPARE(f.platform().saveDialogs.size(), 1);
    const FileDialogSettings r = f.platform().saveDialogs[0];
    QCOMPARE(r.title, QStringLiteral("Save"));
    QCOMPARE(r.filter, QStringLiteral("HTML Files (*.htm;*.html)|*htm;*.html|All Files (*.*)|*.*"));
    // The dialog settings are checked field by field: filter string, its index, default extension,
    // start folder, empty name and help topic 4.
    QCOMPARE(r.filterIndex, 1);
    QCOMPARE(r.defaultExt, QStringLiteral(".html"));
    QCOMPARE(r.folder, startFolder);
    QCOMPARE(r.fileName, QString());
    QCOMPARE(r.help, std::optional<HelpTopic>(HelpTopic{w.helpFilePath(), 4}));
    QCOMPARE(w.model().currentFileName(), path);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    const QByteArray page = assembledPageBytes({"k", "d", "s", "t", "b"});
    QCOMPARE(WindowFixture::readFile(path), page);
    // The page starts with the UTF-8 byte-order mark, then <HTML> and CR LF.
    QVERIFY(page.startsWith("\xEF\xBB\xBF<HTML>\r\n"));

    // Further Saves: neither question nor dialog, the same file again.
    WindowFixture::writeFile(path, QByteArray("changed elsewhere"));
    f.action("mnuFileSave")->trigger();
    QCOMPARE(w.model().saveCount(), 2);
    f.button("cmdSave")->click();
    QCOMPARE(w.model().saveCount(), 3);
    // After three saves there is still one dialog: once a name is known, Save writes silently.
    QCOMPARE(f.platform().saveDialogs.size(), 1);
    QCOMPARE(WindowFixture::readFile(path), page);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Saved as ") + path);
    VERIFY_SCRIPT(f);
}

void TestSave::saveCancelledInTheDialog()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(3);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The name is still unknown, so the counter starts at 1 again and
        // both the question and the dialog come back.
        f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
        // A nullopt answer scripts the dialog as cancelled.
        f.platform().expectSave(std::nullopt);
        f.button("cmdSave")->click();
        // Still 1 on the second attempt: a save cancelled in the dialog does not keep its count,
        // so the next Save starts over.
        QCOMPARE(w.model().saveCount(), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
        QVERIFY(w.model().currentFileName().isEmpty());
        QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Save cancelled"));
    }
    // tempPath with an empty name gives the temporary folder itself, which must hold no files
    // after two cancelled saves.
    QCOMPARE(QDir(f.tempPath(QString())).entryList(QDir::Files).size(), 0);
    VERIFY_SCRIPT(f);
}

void TestSave::saveWithAKnownNameStillAsksFirst()
{
    // A name known from Save As, with the save counter still 0: the first
    // Save shows the dialog with that name filled in.
    WindowFixture f;
    MainWindow &w = f.window();
    // Step 6 is reached first, so neither Save As nor Save asks the not-finished question.
    f.goToStep(6);
    const QString first = f.tempPath(QStringLiteral("first.html"));
    f.platform().expectSave(first);
    f.action("mnuFileSaveAs")->trigger();
    // Save As gives a name but leaves the counter at 0, so the next Save still opens the dialog.
    QCOMPARE(w.model().saveCount(), 0);

    const QString second = f.tempPath(QStringLiteral("second.html"));
    f.platform().expectSave(second);
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(w.model().saveCount(), 1);
    QCOMPARE(f.platform().saveDialogs.size(), 2);
    QCOMPARE(f.platform().saveDialogs[1].fileName, first);
    // No step was typed, so the page is built from an empty list.
    QCOMPARE(WindowFixture::readFile(second), assembledPageBytes({}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + second);
    VERIFY_SCRIPT(f);
}

void TestSave::saveAsAlwaysAsks()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("k"));
    f.pressAlt(Qt::Key_N);
    const QString path = f.tempPath(QStringLiteral("as.html"));
    // Before Step 6 the question comes every time, however often saved;
    // the file, there after the first time, is replaced when the user says so.
    for (int i = 0; i < 2; ++i) {
        f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
        f.platform().expectSave(path);
        // From the second pass the file exists, so the replace question follows the dialog; the
        // script order is question, dialog, replace.
        if (i > 0)
            f.platform().expectMessage(replaceFileQuestion(path), MessageKind::YesNoWarning, Answer::Yes);
        f.action("mnuFileSaveAs")->trigger();
    }
    QCOMPARE(f.platform().saveDialogs.size(), 2);
    QCOMPARE(f.platform().saveDialogs[0].filter,
             QStringLiteral("HTML Files (*htm;*.html)|*htm;*.html|All Files (*.*)|*.*"));
    QCOMPARE(f.platform().saveDialogs[0].help->context, 4);
    QCOMPARE(f.platform().saveDialogs[1].fileName, path);
    // Save As never moves the save counter, however often it writes.
    QCOMPARE(w.model().saveCount(), 0);
    QCOMPARE(WindowFixture::readFile(path), assembledPageBytes({"k", "", "", "", ""}));

    // No at the question: nothing more is written.
    f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::No);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform().saveDialogs.size(), 2);

    // At Step 6: never the question of the unfinished steps.
    f.goToStep(6);
    f.platform().expectSave(path);
    // At Step 6 only the dialog and the replace question come, in that order.
    f.platform().expectMessage(replaceFileQuestion(path), MessageKind::YesNoWarning, Answer::Yes);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform().saveDialogs.size(), 3);
    QCOMPARE(w.model().saveCount(), 0);
    VERIFY_SCRIPT(f);
}

void TestSave::saveHoldsTheStepBeingEdited()
{
    // The text still in the box is stored first, so the page holds it.
    WindowFixture f;
    MainWindow &w = f.window();
    f.type(QStringLiteral("k"));
    f.pressAlt(Qt::Key_N);
    // The second line is still only in the box, not yet in the step store.
    f.type(QStringLiteral("typed\nnot yet stored"));
    const QString path = f.tempPath(QStringLiteral("now.html"));
    f.platform().expectMessage(notFinishedWarningMessage(), MessageKind::YesNoWarning, Answer::Yes);
    f.platform().expectSave(path);
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The box's newline becomes CR LF in the page, and Step 2 holds text that was never stored
    // before Save.
    QCOMPARE(WindowFixture::readFile(path), assembledPageBytes({"k", "typed\r\nnot yet stored", "", "", ""}));
    // Saving does not move the wizard: it stays on Step 2 with the box as typed.
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 2"));
    QCOMPARE(f.text().text(), QStringLiteral("typed\r\nnot yet stored"));
    // Save also writes the box to Step 2's store file, with a CR LF after the text.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(2)), QByteArray("typed\r\nnot yet stored\r\n"));
    VERIFY_SCRIPT(f);
}

void TestSave::openedFileSaveWritesTheBoxBack()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // The file has no final CR LF; opening it in opened-file mode lands on Step 5 with its text in
    // the box.
    const QString path = f.openNewFile(QStringLiteral("opened.html"), QByteArray("<HTML>\r\n<P>old</P>\r\n</HTML>"));
    QCOMPARE(f.window().model().openedFileCount(), 1);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 5"));
    const QString caption = w.windowTitle();

    f.text().setText(f.text().text() + QStringLiteral("<P>more</P>"));
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));  // no question, no dialog
    // The file becomes the old bytes, CR LF, the appended paragraph and a closing CR LF, all
    // written without question or dialog.
    QCOMPARE(WindowFixture::readFile(path), QByteArray("<HTML>\r\n<P>old</P>\r\n</HTML>\r\n<P>more</P>\r\n"));
    // Opened-file Save leaves the save counter and the caption as they were.
    QCOMPARE(w.model().saveCount(), 0);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Saved as ") + path);

    // Save As: filter 3, any step, no question; then Save goes to the new name.
    const QString copy = f.tempPath(QStringLiteral("copy.html"));
    f.platform().expectSave(copy);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(f.platform().saveDialogs.last().filter, QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*"));
    // The dialog starts with the opened file's own path as the name.
    QCOMPARE(f.platform().saveDialogs.last().fileName, path);
    QCOMPARE(f.platform().saveDialogs.last().help->context, 4);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + copy);
    // Save As writes the box verbatim, not a page assembled from the steps.
    const QByteArray expected = verbatimPageBytes(f.text().text());
    QCOMPARE(WindowFixture::readFile(copy), expected);
    QCOMPARE(w.model().saveCount(), 0);
    VERIFY_SCRIPT(f);
}

void TestSave::openedFileAtStepSixSavesTheStoredBody()
{
    WindowFixture f;
    const QString path = f.openNewFile(QStringLiteral("opened.html"), QByteArray("<HTML>\r\n<P>keep me</P>\r\n</HTML>\r\n"));
    QCOMPARE(f.window().model().openedFileCount(), 1);
    const QString body = f.text().text();
    f.pressAlt(Qt::Key_N);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 6"));
    // Moving to Step 6 empties the box, so the stored body, not the box, must be what gets
    // written.
    QVERIFY(f.text().text().isEmpty());

    // Before Finish the box is empty: the stored body is written, never a
    // lone CR LF over the user's file.
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(WindowFixture::readFile(path), verbatimPageBytes(body));
    const QString copy = f.tempPath(QStringLiteral("copy.html"));
    f.platform().expectSave(copy);
    f.action("mnuFileSaveAs")->trigger();
    QCOMPARE(WindowFixture::readFile(copy), verbatimPageBytes(body));
    VERIFY_SCRIPT(f);
}

void TestSave::openedFileKeepsItsEncoding_data()
{
    // The rows hold raw bytes in the three encodings their names give; comparing bytes, not text,
    // makes any re-encoding show.
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("Windows-1252") << QByteArray("<P>caf\xe9 \x80</P>\r\n");
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbf<P>caf\xc3\xa9</P>\r\n");
    QTest::newRow("UTF-8") << QByteArray("<P>caf\xc3\xa9</P>\r\n");
}

void TestSave::openedFileKeepsItsEncoding()
{
    // An opened page goes back out in the encoding it came in: Save gives
    // the same bytes plus the one CR LF, and so does the preview page.
    QFETCH(QByteArray, file);
    WindowFixture f;
    MainWindow &w = f.window();
    const QString path = f.openNewFile(QStringLiteral("opened.html"), file);
    QCOMPARE(f.window().model().openedFileCount(), 1);
    f.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Save gives back the bytes as read, plus one CR LF at the end.
    QCOMPARE(WindowFixture::readFile(path), file + "\r\n");

    f.pressAlt(Qt::Key_N);
    // The preview notice is scripted before the Alt+S press that leads to the preview page read
    // back below.
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.pressAlt(Qt::Key_S);
    // The preview page carries the same bytes as the saved file, so it keeps the opened file's
    // encoding too.
    QCOMPARE(WindowFixture::readFile(w.previewPagePath()), file + "\r\n");
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestSave)
#include "tst_save.moc"
