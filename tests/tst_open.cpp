// Open as a user meets it: the confirmation, the Open dialog as scripted,
// files on disk, the window's state afterwards and what the screen reader
// is told.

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
#include <QStringEncoder>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows that
// the slot of the same name without the suffix fetches with QFETCH, once per row.
class TestOpen : public QObject
{
    Q_OBJECT

private slots:
    void openLoadsTheWholeFile_data();
    void openLoadsTheWholeFile();
    void openCancelledAtTheQuestion_data();
    void openCancelledAtTheQuestion();
    void openCancelledInTheDialog();
    void openTwiceRaisesTheCounter();
    void openFromStepSixUnlocksTheBox();
    void openedFileIsSavedBackByteForByte_data();
    void openedFileIsSavedBackByteForByte();
    void largeFileOpensQuickly();
};

// Each row gives the bytes on disk, the exact text the box must show, and the line count the
// announcement must speak. A last line without a line end gets CR LF, so "a\r\nb" shows as
// "a\r\nb\r\n" and counts 2 lines.
void TestOpen::openLoadsTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("page") << QByteArray("<HTML>\r\n<HEAD>\r\n<Title>t</Title>\r\n</HTML>\r\n")
                          << QStringLiteral("<HTML>\r\n<HEAD>\r\n<Title>t</Title>\r\n</HTML>\r\n") << 4;
    QTest::newRow("empty file") << QByteArray() << QString() << 0;
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb\r\n") << 2;
    // A file whose lines end in LF alone counts as one line, and its LFs stay in the text. The CR
    // LF goes after the final LF, so "one\ntwo\n" shows as "one\ntwo\n\r\n".
    QTest::newRow("LF only") << QByteArray("one\ntwo\n") << QStringLiteral("one\ntwo\n\r\n") << 1;
    // A CR without an LF after it becomes CR LF, so "one\rtwo" shows as "one\r\ntwo\r\n" and
    // counts as 2 lines.
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << QStringLiteral("one\r\ntwo\r\n") << 2;
    // The byte-order mark is dropped from the shown text; the decoded characters follow the mark
    // directly.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF\xE2\x80\x9Chi\xE2\x80\x9D\r\n")
                                    << QStringLiteral("\u201Chi\u201D\r\n") << 1;
    QTest::newRow("Windows-1252") << QByteArray("\x93hi\x94 \x80\r\n") << QStringLiteral("\u201Chi\u201D \u20AC\r\n") << 1;
}

// Opening from Step 3 shows that Open leaves the middle of the wizard for Step 5 and empties the
// step texts. The player log is cleared first so that the empty-log check after Open proves Open
// itself played nothing.
void TestOpen::openLoadsTheWholeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, lines);
    WindowFixture f;
    MainWindow &w = f.window();
    typeThroughTo(f, 3);
    f.platform().player.log.clear();
    QSignalSpy said(&f.announcer(), &Announcer::announced);

    // Read before Open, because the dialog record must show the folder as it stood when the dialog
    // was set up.
    const QString startFolder = w.model().dialogFolder();  // no file chosen yet: Documents
    const QString path = openFile(f, QStringLiteral("page.html"), bytes);

    QCOMPARE(f.text().text(), text);
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + path);
    QCOMPARE(f.label("lblStep")->text(), QStringLiteral("Step 5"));
    QCOMPARE(f.label("lblDirections")->text(), stepDirections(5));
    // The first three flags follow the order of the step-and-button columns: Previous, Next,
    // Finish. Step 5 in opened-file mode offers only Next of these.
    QCOMPARE(statesOf(f), (ShownStates{false, true, false, true, true, false}));
    QCOMPARE(w.model().openedFileCount(), 1);
    QCOMPARE(w.model().saveCount(), 0);
    QCOMPARE(w.model().currentFileName(), path);
    QVERIFY(allStepTextsEmpty(w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    QVERIFY(f.platform().player.log.isEmpty());
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(),
             QStringLiteral("Opened %1, %2 line%3. ").arg(path).arg(lines).arg(lines == 1 ? "" : "s")
                 + spokenStep(5));

    // The dialog was shown as the command sets it up.
    QCOMPARE(f.platform().openDialogs.size(), 1);
    // This holds the settings the Open command passed to the scripted platform, not what a real
    // dialog showed.
    const FileDialogSettings &r = f.platform().openDialogs.first();
    QCOMPARE(r.title, QStringLiteral("Open"));
    // The filter is pairs of description and patterns, separated by "|". An index of 1 selects the
    // first pair, the HTML files.
    QCOMPARE(r.filter, QStringLiteral("HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*"));
    QCOMPARE(r.filterIndex, 1);
    QCOMPARE(r.folder, startFolder);
    // The dialog offers help at the help file with context 4.
    QCOMPARE(r.help, std::optional<HelpTopic>(HelpTopic{w.helpFilePath(), 4}));

    // The loaded text is no edit: Undo leaves it.
    QTest::keyClick(&f.text(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.text().text(), text);
    // In opened-file mode the wizard never goes back before Step 5.
    f.run(Command::Next);
    QVERIFY(f.button("cmdPrevious")->isEnabled());
    f.run(Command::Previous);
    QCOMPARE(w.model().step(), 5);
    QVERIFY(!f.button("cmdPrevious")->isEnabled());
    VERIFY_SCRIPT(f);
}

void TestOpen::openCancelledAtTheQuestion_data()
{
    // The four values of each row are fetched in order as step, previous, next and finish.
    addStepAndButtonColumns();
    // Print is enabled and the box unlocked even though the user cancels.
    QTest::newRow("Step 3") << 3 << true << true << false;
    // At Step 6 Next is disabled and Finish enabled, and Cancel must leave them that way.
    QTest::newRow("Step 6") << 6 << true << false << true;
}

// Cancel at the confirmation must leave the step, the text, the buttons and the bare title as they
// were, and no Open dialog may be shown.
void TestOpen::openCancelledAtTheQuestion()
{
    QFETCH(int, step);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QFETCH(bool, finish);
    WindowFixture f;
    MainWindow &w = f.window();
    typeThroughTo(f, step);
    const QString text = f.text().text();
    // expectMessage scripts the exact prompt, its kind and the answer that the platform gives back
    // when the command asks.
    f.platform().expectMessage(notSavedOpen, MessageKind::ConfirmOrCancel, Answer::Cancel);
    f.run(Command::Open);
    QCOMPARE(w.model().step(), step);
    QCOMPARE(f.text().text(), text);
    QCOMPARE(statesOf(f), (ShownStates{previous, next, finish, true, true, false}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
    QCOMPARE(w.model().openedFileCount(), 0);
    QVERIFY(f.platform().openDialogs.isEmpty());
    VERIFY_SCRIPT(f);
}

// OK at the question followed by no file from the dialog (nullopt) is a cancel in the dialog. The
// test takes the Ctrl+O key path instead of run().
void TestOpen::openCancelledInTheDialog()
{
    WindowFixture f;
    MainWindow &w = f.window();
    typeThroughTo(f, 2);
    f.type(QStringLiteral("description"));
    f.platform().expectMessage(notSavedOpen, MessageKind::ConfirmOrCancel, Answer::Ok);
    f.platform().expectOpen(std::nullopt);
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    QTest::keyClick(&f.text(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.platform().openDialogs.size(), 1);
    QCOMPARE(w.model().step(), 2);
    QCOMPARE(f.text().text(), QStringLiteral("description"));
    // The Step 1 text stored on the way through stays, so a cancelled Open empties nothing.
    QCOMPARE(w.model().store().stepText(1), QStringLiteral("text 1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0"));
    QCOMPARE(w.model().openedFileCount(), 0);
    QVERIFY(w.model().currentFileName().isEmpty());
    QCOMPARE(statesOf(f), (ShownStates{true, true, false, true, true, false}));
    // Exactly one announcement comes, and it is the cancel, not an "Opened" message.
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(), QStringLiteral("Open cancelled"));
    VERIFY_SCRIPT(f);
}

// A second Open replaces the box with the new file, so the typed "edited " is gone, and the
// opened-file counter goes from 1 to 2.
void TestOpen::openTwiceRaisesTheCounter()
{
    WindowFixture f;
    MainWindow &w = f.window();
    openFile(f, QStringLiteral("first.html"), "first\r\n");
    f.type(QStringLiteral("edited "));
    const QString second = openFile(f, QStringLiteral("second.txt"), "second\r\n");
    QCOMPARE(w.model().openedFileCount(), 2);
    QCOMPARE(f.text().text(), QStringLiteral("second\r\n"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tidewell 2.0 - ") + second);
    QCOMPARE(w.model().currentFileName(), second);
    // The toolbar button and the menu run the same command.
    f.platform().expectMessage(notSavedOpen, MessageKind::ConfirmOrCancel, Answer::Cancel);
    QTest::mouseClick(f.button("cmdOpen"), Qt::LeftButton);
    f.platform().expectMessage(notSavedOpen, MessageKind::ConfirmOrCancel, Answer::Cancel);
    f.action("mnuFileOpen")->trigger();
    QCOMPARE(w.model().openedFileCount(), 2);
    VERIFY_SCRIPT(f);
}

// Step 6 locks the box; opening a file goes to Step 5 and unlocks it. The "x" appears in front
// because the cursor starts at the beginning of the loaded text.
void TestOpen::openFromStepSixUnlocksTheBox()
{
    WindowFixture f;
    MainWindow &w = f.window();
    typeThroughTo(f, 6);
    QVERIFY(f.text().isLocked());
    openFile(f, QStringLiteral("page.html"), "<p>body</p>\r\n");
    QCOMPARE(w.model().step(), 5);
    QCOMPARE(statesOf(f), (ShownStates{false, true, false, true, true, false}));
    f.type(QStringLiteral("x"));
    QCOMPARE(f.text().text(), QStringLiteral("x<p>body</p>\r\n"));
    VERIFY_SCRIPT(f);
}

// The saved bytes are the file's bytes, with any missing final line end added, followed by Save's
// own CR LF. For example, "a\nb\n" is one line without a CR LF end and becomes "a\nb\n\r\n\r\n",
// while an empty file gives just "\r\n".
void TestOpen::openedFileIsSavedBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("Windows-1252")
        << QByteArray("<p>\x93" "caf\xE9\x94 \x80 \x81\xFF</p>\r\n")
        << QByteArray("<p>\x93" "caf\xE9\x94 \x80 \x81\xFF</p>\r\n\r\n");
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF<p>\xE2\x80\x94 \xF0\x9F\x98\x80</p>\r\n")
        << QByteArray("\xEF\xBB\xBF<p>\xE2\x80\x94 \xF0\x9F\x98\x80</p>\r\n\r\n");
    QTest::newRow("UTF-8") << QByteArray("a\r\n\r\nb\r\n") << QByteArray("a\r\n\r\nb\r\n\r\n");
    QTest::newRow("LF only keeps its LFs") << QByteArray("a\nb\n") << QByteArray("a\nb\n\r\n\r\n");
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n\r\n");
    QTest::newRow("empty") << QByteArray() << QByteArray("\r\n");
    QTest::newRow("UTF-8 without BOM") << QByteArray("<p>caf\xC3\xA9</p>\r\n") << QByteArray("<p>caf\xC3\xA9</p>\r\n\r\n");
    // Both marks come back: the first is taken as the byte-order mark and the second stays part of
    // the text.
    QTest::newRow("two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n\r\n");

    // Characters that Qt's document takes for breaks, and U+2028, which it
    // keeps inside a line: each comes back as itself, and so do the line
    // ends after it, lone LFs included.
    const struct
    {
        // The row name is given to addRow through "%s".
        const char *name;
        QByteArray utf8;
    } characters[] = {{"U+2029", "\xE2\x80\xA9"}, {"U+2028", "\xE2\x80\xA8"},
                      {"U+FDD0", "\xEF\xB7\x90"}, {"U+FDD1", "\xEF\xB7\x91"}};
    for (const auto &c : characters) {
        // Each line here ends in LF alone, so the whole file counts as one line. It gets the
        // open's CR LF and then Save's.
        const QByteArray lf = "<p>a " + c.utf8 + " b</p>\n<p>c</p>\n" + c.utf8 + c.utf8 + "\nd\n";
        QTest::addRow("%s, LF lines", c.name) << lf << lf + "\r\n\r\n";
        // This file already ends in CR LF, so only Save's CR LF is added.
        const QByteArray crlf = "<p>a " + c.utf8 + " b</p>\r\n<p>c</p>\r\n" + c.utf8 + "\r\n" + c.utf8 + "\r\n";
        QTest::addRow("%s, CR LF lines", c.name) << crlf << crlf + "\r\n";
        // The file ends in the character itself, without a line end, so two CR LFs follow: the
        // open's and Save's.
        const QByteArray mixed = c.utf8 + "\na\r\n" + c.utf8 + "\n\nb" + c.utf8 + "\r\n\nc" + c.utf8;
        QTest::addRow("%s, lone LFs after it", c.name) << mixed << mixed + "\r\n\r\n";
    }

    // UTF-16 with its mark comes back in its own byte order, mark first.
    const QString wide = QStringLiteral("<p>caf\u00E9 \u2029\U0001F600</p>\r\n\n\uFDD0\r\n");
    // Each row pairs a name with the byte order to write the same text in.
    for (const auto &[name, encoding] : {std::pair{"UTF-16 LE", QStringEncoder::Utf16LE},
                                         std::pair{"UTF-16 BE", QStringEncoder::Utf16BE}}) {
        // Only the file gets the mark. The expected tail is a plain CR LF in the same byte order,
        // added once because the text already ends in CR LF.
        QStringEncoder withMark(encoding, QStringEncoder::Flag::WriteBom);
        QStringEncoder plain(encoding);
        const QByteArray bytes = withMark.encode(wide);
        QTest::addRow("%s", name) << bytes << bytes + QByteArray(plain.encode(QStringLiteral("\r\n")));
    }
}

// In opened-file mode Save writes the box back to the opened path, so reading that path shows how
// the file came through Open and Save.
void TestOpen::openedFileIsSavedBackByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    WindowFixture f;
    const QString path = openFile(f, QStringLiteral("page.html"), bytes);
    f.run(Command::Save);  // opened-file mode: no question, no dialog
    QCOMPARE(WindowFixture::readFile(path), saved);
    VERIFY_SCRIPT(f);
}

// The whole page must be built and written before the timer starts, so that only Open is measured.
void TestOpen::largeFileOpensQuickly()
{
    // About 50 MB of page: set into the box once, not line by line.
    WindowFixture f;
    // Every line is identical and ends in CR LF, so the line count is the page size divided by the
    // line size.
    const QByteArray line("<p>A paragraph of a long page, with <B>some</B> markup in it.</p>\r\n");
    QByteArray page;
    // Reserving one line beyond 50 MB lets the last append overshoot the limit without the buffer
    // growing again.
    page.reserve(50 * 1024 * 1024 + line.size());
    while (page.size() < 50 * 1024 * 1024)
        page.append(line);
    const qsizetype lines = page.size() / line.size();
    const QString path = f.tempPath(QStringLiteral("large.html"));
    WindowFixture::writeFile(path, page);
    const qsizetype bytes = page.size();
    // The local copy is released so that 50 MB are not held while the window loads its own copy.
    page = QByteArray();

    // Scripting the answers happens inside the timed span; it only records expectations.
    QElapsedTimer timer;
    timer.start();
    f.platform().expectMessage(notSavedOpen, MessageKind::ConfirmOrCancel, Answer::Ok);
    f.platform().expectOpen(path);
    f.run(Command::Open);
    const qint64 ms = timer.elapsed();
    qInfo("opened %lld bytes in %lld ms", qint64(bytes), ms);
    QCOMPARE(f.window().model().step(), 5);
    // The final CR LF ends the last line, so the document holds one more block than there are
    // lines.
    QCOMPARE(f.text().document()->blockCount(), int(lines) + 1);
    // Generous for a loaded test machine and a debug build; a text built
    // line by line takes minutes.
    QVERIFY2(ms < 20000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestOpen)
#include "tst_open.moc"
