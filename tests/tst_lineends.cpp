// Line ends in the text box: a file's lone LFs are lines of their own in
// the box (quick to edit however many there are) and come back as LF, while
// everything the user types or pastes ends its lines with CR LF.

#include "documents/documentmessages.h"
#include "output/messages.h"
#include "tests/windowfixture.h"
#include "widgets/textbox.h"
#include "wizard/textencoding.h"

#include <QMimeData>
#include <QTextBlock>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

// Qt Test runs each private slot as a test function; a slot ending in _data fills the rows that
// the slot of the same name without the suffix reads through QFETCH, once per row.
class TestLineEnds : public QObject
{
    Q_OBJECT

private slots:
    void everyLineEndIsABlock_data();
    void everyLineEndIsABlock();
    void openedFileIsSavedBackExactly_data();
    void openedFileIsSavedBackExactly();
    void keysAmongLoneLfLines_data();
    void keysAmongLoneLfLines();
    void undoBringsBackLoneLfs();
    void selectionKeepsItsLineEnds();
    void replacingTheSelection_data();
    void replacingTheSelection();
    void markupKeepsTheOtherLines();
    void stepChangesKeepLoneLfs();
    void droppedTextEndsLinesWithCrLf();
    void largeBodyComesBackAtOnce();
    void largeBodyIsReplacedByAnother();
};

namespace {

// Puts the caret at a box position (every line end counts one), or
// selects from anchor to position.
void placeCaret(TextBox &box, int position, int anchor = -1)
{
    QTextCursor cursor(box.document());
    // With no anchor, both calls go to the same position, so the cursor has an empty selection.
    // placeCaret(box, 9, 1) instead anchors at 1 and selects up to 9. Positions count in the box,
    // where a CR LF is one step.
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

QString openFile(WindowFixture &f, const QByteArray &bytes)
{
    // The path is returned so a test can read back what Save later wrote to the same file.
    const QString path = f.tempPath(QStringLiteral("page.html"));
    WindowFixture::writeFile(path, bytes);
    // The question and the open dialog are expected before the command that raises them. The
    // question is answered Ok so the open goes ahead.
    f.platform().expectMessage(openFileQuestion(f.window().model().saveCount()), MessageKind::ConfirmOrCancel, Answer::Ok);
    f.platform().expectOpen(path);
    f.run(Command::Open);
    return path;
}

}  // namespace

void TestLineEnds::everyLineEndIsABlock_data()
{
    QTest::addColumn<QString>("text");
    // The number of blocks is the number of line ends plus one. "a\nb\r\nc\n\r\n" has four ends,
    // with CR LF counting once, so it makes five blocks.
    QTest::addColumn<int>("blocks");
    QTest::newRow("CR LF") << "a\r\nb\r\n" << 3;
    QTest::newRow("lone LF") << "a\nb\n" << 3;
    QTest::newRow("mixed") << "a\nb\r\nc\n\r\n" << 5;
    QTest::newRow("empty lines") << "\n\n\r\n\n" << 5;
    // U+2028 stays a character, so only the CR LF breaks the line and there are two blocks.
    QTest::newRow("line separator stays a character") << QStringLiteral("a\u2028b\r\n") << 2;
    // U+2029, U+FDD0, the LF, U+FDD1 and the CR LF are five breaks, which gives six blocks. The LF
    // right after U+FDD0 still makes an empty block of its own.
    QTest::newRow("Qt's break characters") << QStringLiteral("a\u2029b\uFDD0\nc\uFDD1\r\n") << 6;
    // 5000 lone LFs give 5000 breaks plus a last empty block, 5001 in all.
    QTest::newRow("many LF lines") << QString("line of a long LF-only file\n").repeated(5000) << 5001;
}

void TestLineEnds::everyLineEndIsABlock()
{
    QFETCH(QString, text);
    QFETCH(int, blocks);
    WindowFixture f;
    f.text().setText(text);
    QCOMPARE(f.text().document()->blockCount(), blocks);
    // The text reads back unchanged, so the kind of each line end survives the split into blocks.
    QCOMPARE(f.text().text(), text);
    QCOMPARE(f.text().textCursor().position(), 0);
    VERIFY_SCRIPT(f);
}

void TestLineEnds::openedFileIsSavedBackExactly_data()
{
    // Save writes the opened text back, then the CR LF of every page; a
    // last line that did not end with CR LF got one when it was opened.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    // Worked through the rule above: a lone LF at the end gets a CR LF on open, and the page adds
    // another, two in all. A file already ending in CR LF gains only the page's one.
    QTest::newRow("LF only") << QByteArray("<p>a</p>\n<p>b</p>\n") << QByteArray("<p>a</p>\n<p>b</p>\n\r\n\r\n");
    QTest::newRow("CR LF") << QByteArray("<p>a</p>\r\n<p>b</p>\r\n") << QByteArray("<p>a</p>\r\n<p>b</p>\r\n\r\n");
    QTest::newRow("mixed") << QByteArray("a\nb\r\n\nc\r\n") << QByteArray("a\nb\r\n\nc\r\n\r\n");
    // The BOM and the UTF-8 bytes come back as they were, followed only by the page's CR LF.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF\xC3\xA9\n\xE2\x80\xA8\r\n")
                                    << QByteArray("\xEF\xBB\xBF\xC3\xA9\n\xE2\x80\xA8\r\n\r\n");
    QTest::newRow("Windows-1252") << QByteArray("\x93q\x94\nz\r\n") << QByteArray("\x93q\x94\nz\r\n\r\n");
}

void TestLineEnds::openedFileIsSavedBackExactly()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    WindowFixture f;
    const QString path = openFile(f, file);
    f.run(Command::Save);
    QCOMPARE(WindowFixture::readFile(path), saved);
    VERIFY_SCRIPT(f);
}

void TestLineEnds::keysAmongLoneLfLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys");  // E Enter, S Shift+Enter, B Backspace, D Delete, else typed
    QTest::addColumn<QString>("result");
    // The caret at 1 splits "ab": the new break is CR LF, while the LF after "b" is untouched.
    QTest::newRow("Enter inside an LF line") << "ab\ncd\n" << 1 << 1 << "E" << "a\r\nb\ncd\n";
    QTest::newRow("Enter at the end of an LF line") << "ab\ncd" << 2 << 2 << "E" << "ab\r\n\ncd";
    // Position 3 is the start of "cd", since the LF counts as one, so the CR LF goes after the LF.
    QTest::newRow("Enter after an LF") << "ab\ncd" << 3 << 3 << "E" << "ab\n\r\ncd";
    QTest::newRow("Enter at the very end") << "ab\n" << 3 << 3 << "E" << "ab\n\r\n";
    QTest::newRow("Shift+Enter is Enter") << "ab\ncd" << 1 << 1 << "S" << "a\r\nb\ncd";
    // Backspace at 3 removes the LF before "cd" and leaves the later CR LF as it was; the next row
    // shows the reverse.
    QTest::newRow("Backspace joins at an LF") << "ab\ncd\r\nef" << 3 << 3 << "B" << "abcd\r\nef";
    QTest::newRow("Backspace joins at a CR LF") << "ab\r\ncd\nef" << 3 << 3 << "B" << "abcd\nef";
    QTest::newRow("Delete joins at an LF") << "ab\ncd\r\nef" << 2 << 2 << "D" << "abcd\r\nef";
    QTest::newRow("Delete joins at a CR LF") << "ab\r\ncd\nef" << 2 << 2 << "D" << "abcd\nef";
    QTest::newRow("Enter then Backspace") << "ab\ncd\nef" << 4 << 4 << "EB" << "ab\ncd\nef";
    // The LF and the CR LF each count as one, so box position 9 is "g". The selection from 1
    // covers "b\ncd\r\nef\n", and "X" replaces it.
    QTest::newRow("typing over lines") << "ab\ncd\r\nef\ngh" << 1 << 9 << "X" << "aXgh";
    // Positions 1 to 4 hold "b\nc"; Enter puts one CR LF in their place.
    QTest::newRow("Enter over lines") << "ab\ncd\r\nef\ngh" << 1 << 4 << "E" << "a\r\nd\r\nef\ngh";
    // Position 2 is the empty line between the two LFs, and both LFs stay around the typed line.
    QTest::newRow("typing in an empty LF line") << "a\n\nb" << 2 << 2 << "xEy" << "a\nx\r\ny\nb";
    QTest::newRow("Enter at the start of an LF line") << "ab\ncd\nef" << 3 << 3 << "E" << "ab\n\r\ncd\nef";
    QTest::newRow("Enter at the very start") << "ab\ncd" << 0 << 0 << "E" << "\r\nab\ncd";
    // Characters Qt takes for breaks are breaks in the box, and characters
    // still: Backspace and Delete remove them, Enter beside them adds CR LF.
    QTest::newRow("Backspace removes a U+2029") << QStringLiteral("a\u2029b") << 2 << 2 << "B" << "ab";
    QTest::newRow("Enter after a U+2029") << QStringLiteral("a\u2029\nb") << 2 << 2 << "E"
                                          << QStringLiteral("a\u2029\r\n\nb");
    QTest::newRow("Delete removes a U+FDD0") << QStringLiteral("a\uFDD0b\nc") << 1 << 1 << "D" << "ab\nc";
    // The U+2029 counts as one, like the LF, so 1 to 5 selects "b", U+2029, LF and "c".
    QTest::newRow("typing over a U+2029 and an LF") << QStringLiteral("ab\u2029\ncd") << 1 << 5 << "X" << "aXd";
    QTest::newRow("Enter between U+FDD1 and U+2029") << QStringLiteral("a\uFDD1\u2029b") << 2 << 2 << "E"
                                                     << QStringLiteral("a\uFDD1\r\n\u2029b");
}

void TestLineEnds::keysAmongLoneLfLines()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    WindowFixture f;
    TextBox &box = f.text();
    box.setText(text);
    box.setFocus();
    placeCaret(box, position, anchor);
    // Only E, S, B and D stand for keys; any other character is typed, so a row cannot type those
    // four letters.
    for (QChar key : keys) {
        if (key == u'E')
            QTest::keyClick(&box, Qt::Key_Return);
        else if (key == u'S')
            QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
        else if (key == u'B')
            QTest::keyClick(&box, Qt::Key_Backspace);
        else if (key == u'D')
            QTest::keyClick(&box, Qt::Key_Delete);
        else
            QTest::keyClicks(&box, QString(key));
    }
    QCOMPARE(box.text(), result);
    VERIFY_SCRIPT(f);
}

void TestLineEnds::undoBringsBackLoneLfs()
{
    WindowFixture f;
    TextBox &box = f.text();
    const QString text = QStringLiteral("ab\ncd\r\nef\ngh\n");
    box.setText(text);
    box.setFocus();
    placeCaret(box, 9, 1);  // "b", LF, "cd", CR LF, "ef", LF
    QTest::keyClick(&box, Qt::Key_Delete);
    // The Delete takes the whole selection, leaving "agh\n".
    QCOMPARE(box.text(), QStringLiteral("agh\n"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), text);
    // The first Ctrl+Z brings the deleted text back selected, its lone LFs included.
    QCOMPARE(box.selText(), QStringLiteral("b\ncd\r\nef\n"));
    // Further Ctrl+Z presses redo the delete and undo it again, so the key alternates over that
    // one edit.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("agh\n"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), text);
    VERIFY_SCRIPT(f);
}

void TestLineEnds::selectionKeepsItsLineEnds()
{
    WindowFixture f;
    TextBox &box = f.text();
    box.setText(QStringLiteral("ab\ncd\r\nef\n"));
    placeCaret(box, 9, 1);
    // The selection reads back with its LF and CR LF as they are.
    QCOMPARE(box.selText(), QStringLiteral("b\ncd\r\nef\n"));
    // Copy and Cut hand the clipboard LF lines, as every program there.
    f.run(Command::Cut);
    QCOMPARE(f.platform().clipboard, QStringLiteral("b\ncd\nef\n"));
    // Position 9 is the end of the text, so everything after "a" is gone.
    QCOMPARE(box.text(), QStringLiteral("a"));
    VERIFY_SCRIPT(f);
}

void TestLineEnds::replacingTheSelection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    // Inserted text keeps its line ends: LF stays LF and CR LF stays CR LF, unlike a typed Enter.
    QTest::newRow("lone LF goes in as LF") << "ab" << 1 << 1 << "x\ny\r\nz" << "ax\ny\r\nzb";
    // Positions 1 to 5 cover "\nb\nc", so one CR LF ends up between "a" and the last LF.
    QTest::newRow("over LF lines") << "a\nb\nc\nd" << 1 << 5 << "\r\n" << "a\r\n\nd";
    QTest::newRow("into an LF line") << "a\nb\nc" << 2 << 2 << "x\r\ny" << "a\nx\r\nyb\nc";
    QTest::newRow("removing lines") << "a\nb\r\nc\nd" << 1 << 5 << "" << "a\nd";
    QTest::newRow("at a line start, beginning with a line end") << "ab\ncd\nef" << 3 << 3 << "\nx\r\ny"
                                                                << "ab\n\nx\r\nycd\nef";
    QTest::newRow("U+2029 then LF go in as themselves") << "ab" << 1 << 1 << QStringLiteral("x\u2029\ny")
                                                        << QStringLiteral("ax\u2029\nyb");
    // Positions 1 to 3 hold U+FDD1 and "b"; the U+2029 after them stays.
    QTest::newRow("over U+FDD1 and U+2029") << QStringLiteral("a\uFDD1b\u2029c") << 1 << 3 << "\r\n"
                                            << QStringLiteral("a\r\n\u2029c");
}

void TestLineEnds::replacingTheSelection()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    WindowFixture f;
    TextBox &box = f.text();
    box.setText(text);
    placeCaret(box, position, anchor);
    // setSelText replaces the selection in one edit, which the pair of undos below relies on.
    box.setSelText(replacement);
    QCOMPARE(box.text(), result);
    // One edit: undo gives the text back, a second undo the replacement.
    box.undoLastEdit();
    QCOMPARE(box.text(), text);
    box.undoLastEdit();
    QCOMPARE(box.text(), result);
    VERIFY_SCRIPT(f);
}

void TestLineEnds::markupKeepsTheOtherLines()
{
    WindowFixture f;
    openFile(f, QByteArray("<p>one</p>\nword\n<p>two</p>\n"));
    TextBox &box = f.text();
    // "<p>one</p>" is ten characters and its LF one more, so "word" spans positions 11 to 15.
    placeCaret(box, 15, 11);  // "word"
    f.run(Command::Bold);
    // Only the selection is wrapped and the LFs stay; the final CR LF is the one added on open.
    QCOMPARE(box.text(), QStringLiteral("<p>one</p>\n<B>word</B>\n<p>two</p>\n\r\n"));
    VERIFY_SCRIPT(f);
}

void TestLineEnds::stepChangesKeepLoneLfs()
{
    // Next stores the body and empties the box; Previous brings it back.
    WindowFixture f;
    const QByteArray file("a\nb\r\n\nc\n");
    openFile(f, file);
    MainWindow &w = f.window();
    f.run(Command::Next);
    // The stored body holds the CR LF added on open plus one more, the same bytes Save writes in
    // openedFileIsSavedBackExactly.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(5)), file + "\r\n\r\n");
    QVERIFY(f.text().text().isEmpty());
    f.run(Command::Previous);
    // Back in the box, the body carries only the CR LF added on open.
    QCOMPARE(f.text().text(), QString::fromLatin1(file + "\r\n"));
    // And the box is as editable as before: a typed line ends with CR LF.
    f.text().setFocus();
    placeCaret(f.text(), 1);
    QTest::keyClick(&f.text(), Qt::Key_Return);
    // Enter at 1 puts a CR LF after "a" and leaves the file's LF after it as an empty line.
    QCOMPARE(f.text().text(), QStringLiteral("a\r\n\nb\r\n\nc\n\r\n"));
    VERIFY_SCRIPT(f);
}

void TestLineEnds::droppedTextEndsLinesWithCrLf()
{
    WindowFixture f;
    TextBox &box = f.text();
    box.setText(QStringLiteral("ab\ncd\n"));
    placeCaret(box, 4);
    // Position 4 lies between "c" and "d", and dropping at the centre of the caret's rectangle
    // lands the text there.
    const QPoint at = box.cursorRect().center();
    QMimeData data;
    data.setText(QStringLiteral("X\nY"));
    QWidget *viewport = box.viewport();
    // Enter, move and drop go to the viewport in the order a real drag delivers them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // Dropped text ends its line with CR LF, unlike setSelText, which keeps a lone LF.
    QCOMPARE(box.text(), QStringLiteral("ab\ncX\r\nYd\n"));
    // The drop is a single edit, so one undo removes all of it.
    box.undoLastEdit();
    QCOMPARE(box.text(), QStringLiteral("ab\ncd\n"));
    VERIFY_SCRIPT(f);
}

namespace {

// A body large enough for the box to put it aside when a short text
// replaces it, with lines of both kinds.
QByteArray largePage()
{
    QByteArray page;
    for (int i = 0; page.size() < 400 * 1024; ++i)
        page += QByteArray("<p>line ") + QByteArray::number(i) + (i % 3 ? "</p>\n" : "</p>\r\n");
    // Because the page ends in CR LF, open adds no line end, so the box text equals the file, as
    // largeBodyComesBackAtOnce checks.
    return page + "\r\n";
}

}  // namespace

void TestLineEnds::largeBodyComesBackAtOnce()
{
    WindowFixture f;
    const QByteArray page = largePage();
    openFile(f, page);
    TextBox &box = f.text();
    const QString body = box.text();
    QCOMPARE(body, QString::fromLatin1(page));
    // The document pointer is kept so the test can check later that the very same object comes
    // back.
    const QTextDocument *shown = box.document();
    box.setFocus();
    placeCaret(box, 100);
    // A keystroke and its Backspace leave undo history, so canUndo being false later shows that
    // the history was dropped.
    QTest::keyClicks(&box, QStringLiteral("x"));
    QTest::keyClick(&box, Qt::Key_Backspace);

    // Step 6 shows an empty box; Previous and Finish show the body again:
    // the very document, with no undo, the caret at the start.
    f.run(Command::Next);
    QVERIFY(box.text().isEmpty());
    // The empty box is a different document, so the body's document is put aside rather than
    // cleared.
    QVERIFY(box.document() != shown);
    f.run(Command::Previous);
    QCOMPARE(box.document(), shown);
    QCOMPARE(box.text(), body);
    QVERIFY(!box.canUndo());
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.isLocked());

    f.run(Command::Next);
    // Finish is expected to raise this warning, which is answered Ok before the body is checked.
    f.platform().expectMessage(previewNoticeMessage(), MessageKind::Warning, Answer::Ok);
    f.run(Command::Finish);
    QCOMPARE(box.document(), shown);
    QCOMPARE(box.text(), body);

    // The box goes on working as before: typing, undo, line ends.
    f.run(Command::Previous);
    box.setFocus();
    placeCaret(box, 3);
    QTest::keyClick(&box, Qt::Key_Return);
    // Enter after "<p>" puts a CR LF there, and the rest of the body is unchanged.
    QCOMPARE(box.text(), QStringLiteral("<p>\r\n") + body.mid(3));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), body);
    VERIFY_SCRIPT(f);
}

void TestLineEnds::largeBodyIsReplacedByAnother()
{
    // A different text than the one put aside is built anew: after New, or
    // an Open of another file from Step 6.
    WindowFixture f;
    openFile(f, largePage());
    f.run(Command::Next);
    // Every "line" becomes "LINE", so the two bodies are the same size but differ in text.
    const QByteArray other = largePage().replace("line", "LINE");
    openFile(f, other);
    // The box shows the newly opened file, not the body put aside for the first one.
    QCOMPARE(f.text().text(), QString::fromLatin1(other));
    f.run(Command::Next);
    f.platform().expectMessage(newDocumentQuestion(0), MessageKind::ConfirmOrCancel, Answer::Ok);
    f.run(Command::New);
    QVERIFY(f.text().text().isEmpty());
    f.text().setFocus();
    QTest::keyClicks(&f.text(), QStringLiteral("new"));
    QCOMPARE(f.text().text(), QStringLiteral("new"));
    VERIFY_SCRIPT(f);
}

// QTEST_MAIN supplies main for this class, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestLineEnds)
#include "tst_lineends.moc"
