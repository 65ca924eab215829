// What the text box tells a screen reader about its text: the line, word,
// character and sentence at, before and after an offset, read from a box
// of several lines as the screen reader asks for them after a key.

#include "widgets/textbox.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QTextCursor>
#include <QtTest>

using namespace tidewell;

// init runs before each test function and cleanup after it, so every function gets a fresh, shown
// box holding boxText together with its accessible interface.
class TestTextBoxAccessible : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stretchesAroundAnOffset_data();
    void stretchesAroundAnOffset();
    void rangesCaretAndSelection();
    void largeTextIsAnsweredNearTheOffset();
    void placesOnTheScreen();
    void editingThroughTheScreenReader();
    void lockedBoxIsReadOnly();

private:
    // The interface may have no text interface; init verifies that it does before any test uses
    // this.
    QAccessibleTextInterface *text() const { return m_iface->textInterface(); }

    std::unique_ptr<TextBox> m_box;
    // Qt's accessibility cache owns this interface, not the test, so cleanup only resets the box.
    QAccessibleInterface *m_iface = nullptr;
};

namespace {

// Offsets count every line end as one character, "\n":
//   0 "first line" 10 \n 11 "second one here" 26 \n 27 (empty) \n 28 "last" 32
const QString boxText = QStringLiteral("first line\r\nsecond one here\r\n\r\nlast");
// This is the text as the accessible interface reports it: each CR LF of boxText counts as one
// '\n', so its 35 characters become 32.
const QString documentText = QStringLiteral("first line\nsecond one here\n\nlast");

// Selects which of the three text-around-offset queries a row makes.
enum class Where { At, Before, After };

}  // namespace

// These declarations let the boundary type and Where be used as QTest data columns.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(Where)

void TestTextBoxAccessible::init()
{
    m_box = std::make_unique<TextBox>();
    m_box->resize(600, 300);  // wide enough that no line wraps
    m_box->setText(boxText);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    // The interface is queried only after the window is exposed, and the test stops if it is null.
    m_iface = QAccessible::queryAccessibleInterface(m_box.get());
    QVERIFY(m_iface);
    QVERIFY(text());
}

void TestTextBoxAccessible::cleanup()
{
    m_box.reset();
}

void TestTextBoxAccessible::stretchesAroundAnOffset_data()
{
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    using A = QAccessible;
    const auto line = A::LineBoundary;
    // Line rows: offset 10, the end of "first line", still belongs to that line, and 11 starts the
    // next. The empty line sits at 27 as the range 27..27.
    QTest::newRow("line at start") << line << Where::At << 0 << "first line" << 0 << 10;
    QTest::newRow("line at its end") << line << Where::At << 10 << "first line" << 0 << 10;
    QTest::newRow("line at next start") << line << Where::At << 11 << "second one here" << 11 << 26;
    QTest::newRow("empty line") << line << Where::At << 27 << "" << 27 << 27;
    QTest::newRow("last line") << line << Where::At << 30 << "last" << 28 << 32;
    QTest::newRow("last line at text end") << line << Where::At << 32 << "last" << 28 << 32;
    // There is nothing before the first line, so the answer is empty with start and end 0.
    QTest::newRow("line before first") << line << Where::Before << 5 << "" << 0 << 0;
    QTest::newRow("line before second") << line << Where::Before << 11 << "first line" << 0 << 10;
    QTest::newRow("line before from its end") << line << Where::Before << 26 << "first line" << 0 << 10;
    QTest::newRow("line before last is empty") << line << Where::Before << 28 << "" << 27 << 27;
    QTest::newRow("line after first") << line << Where::After << 5 << "second one here" << 11 << 26;
    QTest::newRow("line after from its end") << line << Where::After << 10 << "second one here" << 11 << 26;
    QTest::newRow("line after is empty") << line << Where::After << 26 << "" << 27 << 27;
    QTest::newRow("line after empty") << line << Where::After << 27 << "last" << 28 << 32;
    // Nothing follows the last line, so the answer is empty at the text end, 32..32.
    QTest::newRow("line after last") << line << Where::After << 30 << "" << 32 << 32;

    const auto word = A::WordBoundary;
    // Offset 10, just after "line", gives that word (6..10). Before 12 crosses the line end back
    // to "line".
    QTest::newRow("word at start") << word << Where::At << 0 << "first" << 0 << 5;
    QTest::newRow("word inside") << word << Where::At << 13 << "second" << 11 << 17;
    QTest::newRow("word at line end") << word << Where::At << 10 << "line" << 6 << 10;
    QTest::newRow("word after first") << word << Where::After << 0 << "line" << 6 << 10;
    QTest::newRow("word before across line end") << word << Where::Before << 12 << "line" << 6 << 10;
    QTest::newRow("last word") << word << Where::At << 29 << "last" << 28 << 32;

    const auto character = A::CharBoundary;
    // The line end is the single character "\n" at 10..11. At the text end, 32, and before offset
    // 0, the answer is empty.
    QTest::newRow("char") << character << Where::At << 12 << "e" << 12 << 13;
    QTest::newRow("char line end") << character << Where::At << 10 << "\n" << 10 << 11;
    QTest::newRow("char at text end") << character << Where::At << 32 << "" << 32 << 32;
    QTest::newRow("char before line") << character << Where::Before << 11 << "\n" << 10 << 11;
    QTest::newRow("char before text") << character << Where::Before << 0 << "" << 0 << 0;
    QTest::newRow("char after") << character << Where::After << 28 << "a" << 29 << 30;
    QTest::newRow("char after last") << character << Where::After << 31 << "" << 32 << 32;

    // In this text a paragraph matches a line, and the sentence at 3 runs only to the line end.
    // NoBoundary gives the whole text, 0..32.
    QTest::newRow("paragraph") << A::ParagraphBoundary << Where::At << 20 << "second one here" << 11 << 26;
    QTest::newRow("sentence") << A::SentenceBoundary << Where::At << 3 << "first line" << 0 << 10;
    QTest::newRow("everything") << A::NoBoundary << Where::At << 3 << documentText << 0 << 32;
}

void TestTextBoxAccessible::stretchesAroundAnOffset()
{
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(Where, where);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);

    // Starting at -1 makes the compare fail if a query leaves start or end unset.
    int gotStart = -1;
    int gotEnd = -1;
    QString got;
    switch (where) {
    case Where::At:
        got = text()->textAtOffset(offset, boundary, &gotStart, &gotEnd);
        break;
    case Where::Before:
        got = text()->textBeforeOffset(offset, boundary, &gotStart, &gotEnd);
        break;
    case Where::After:
        got = text()->textAfterOffset(offset, boundary, &gotStart, &gotEnd);
        break;
    }
    QCOMPARE(got, expected);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

void TestTextBoxAccessible::rangesCaretAndSelection()
{
    QCOMPARE(text()->characterCount(), int(documentText.size()));
    // An end of -1 gives the whole text, and an end past the text, such as 100, is cut at 32.
    QCOMPARE(text()->text(0, -1), documentText);
    QCOMPARE(text()->text(0, text()->characterCount()), documentText);
    // 6..17 spans "line", the line end at 10, and "second" at 11..17.
    QCOMPARE(text()->text(6, 17), QStringLiteral("line\nsecond"));
    QCOMPARE(text()->text(28, 100), QStringLiteral("last"));

    // The caret and the selection as the user makes them, and as the
    // screen reader sets them.
    QTest::keyClick(m_box.get(), Qt::Key_Down);
    QCOMPARE(text()->cursorPosition(), 11);
    QTest::keyClick(m_box.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text()->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text()->selection(0, &start, &end);
    QCOMPARE(start, 11);
    QCOMPARE(end, 26);
    QCOMPARE(m_box->selText(), QStringLiteral("second one here"));

    // Selection index 0 is set to 28..32, which is "last".
    text()->setSelection(0, 28, 32);
    QCOMPARE(m_box->selText(), QStringLiteral("last"));
    text()->removeSelection(0);
    QCOMPARE(text()->selectionCount(), 0);
    text()->setCursorPosition(6);
    QCOMPARE(m_box->textCursor().position(), 6);
}

void TestTextBoxAccessible::largeTextIsAnsweredNearTheOffset()
{
    // About 1 MB of numbered lines, each 12 characters and its line end.
    QString large;
    // Each line is "line " plus a seven-digit number, 12 characters, plus CR LF counted as one, so
    // 13. 80000 lines give 1,040,000 characters.
    const int lines = 80000;
    for (int i = 0; i < lines; ++i)
        large += QStringLiteral("line %1\r\n").arg(i, 7, 10, QLatin1Char('0'));
    m_box->setText(large);
    const int lineLength = 13;
    QCOMPARE(text()->characterCount(), lines * lineLength);

    // The whole text is too much for one answer: the answer is its start.
    const QString whole = text()->text(0, -1);
    // The whole-text answer is cut to its first 65,536 characters.
    QCOMPARE(whole.size(), 64 * 1024);
    QVERIFY(whole.startsWith(QStringLiteral("line 0000000\nline 0000001\n")));

    const int deep = 54321 * lineLength + 3;
    int start = -1;
    int end = -1;
    QCOMPARE(text()->textAtOffset(deep, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("line 0054321"));
    QCOMPARE(start, deep - 3);
    QCOMPARE(text()->textBeforeOffset(deep, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("line 0054320"));
    // The word after offset 3 (which is inside "line") is the line's number.
    QCOMPARE(text()->textAfterOffset(deep, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("0054321"));
    QCOMPARE(text()->text(deep - 3, deep - 3 + 2 * lineLength), QStringLiteral("line 0054321\nline 0054322\n"));
    // last is 1,039,999, the final line end.
    const int last = text()->characterCount() - 1;
    QCOMPARE(text()->textAtOffset(last, QAccessible::CharBoundary, &start, &end), QStringLiteral("\n"));
    // Two before the end is still inside the last line, so there is no following line: the answer
    // is empty and starts at the text end, 1,040,000.
    QCOMPARE(text()->textAfterOffset(last - 2, QAccessible::LineBoundary, &start, &end), QString());
    QCOMPARE(start, last + 1);
}

void TestTextBoxAccessible::placesOnTheScreen()
{
    // Each character's box on the screen leads back to its offset, on the
    // first, a middle and the last line.
    for (const int offset : {0, 4, 12, 25, 28, 31}) {
        const QRect r = text()->characterRect(offset);
        QVERIFY2(r.width() > 0 && r.height() > 0, qPrintable(QString::number(offset)));
        // The point sits a quarter width left of the centre, inside the character's left half, and
        // it must map back to the same offset.
        QCOMPARE(text()->offsetAtPoint(r.center() - QPoint(r.width() / 4, 0)), offset);
    }
    QVERIFY(text()->characterRect(12).left() < text()->characterRect(13).left());
    QVERIFY(text()->characterRect(4).top() < text()->characterRect(12).top());
    // A point above and to the left of the box is outside the text, so the answer is -1.
    QCOMPARE(text()->offsetAtPoint(m_box->mapToGlobal(QPoint(-20, -20))), -1);

    int start = -1;
    int end = -1;
    // The attributes come as a "name:value" string, and the range returned must contain offset 12.
    QVERIFY(text()->attributes(12, &start, &end).contains(QStringLiteral("font-family:")));
    QVERIFY(start <= 12 && 12 < end);
}

void TestTextBoxAccessible::editingThroughTheScreenReader()
{
    QAccessibleEditableTextInterface *editable = m_iface->editableTextInterface();
    QVERIFY(editable);
    // Offsets are in documentText terms: 11..17 is "second". "third" is one character shorter, so
    // the end moves to 31, and 0..6 removes "first ". The box still keeps CR LF line ends.
    editable->replaceText(11, 17, QStringLiteral("third"));
    editable->insertText(31, QStringLiteral("!"));  // the end, one shorter now
    editable->deleteText(0, 6);
    QCOMPARE(m_box->text(), QStringLiteral("line\r\nthird one here\r\n\r\nlast!"));
}

void TestTextBoxAccessible::lockedBoxIsReadOnly()
{
    QCOMPARE(m_iface->role(), QAccessible::EditableText);
    QVERIFY(m_iface->state().editable);
    QVERIFY(m_iface->state().multiLine);
    // Locking flips the state to read-only and not editable, and a delete through the editable
    // interface then leaves the text unchanged.
    m_box->setLocked(true);
    QVERIFY(m_iface->state().readOnly);
    QVERIFY(!m_iface->state().editable);
    m_iface->editableTextInterface()->deleteText(0, 6);
    QCOMPARE(m_box->text(), boxText);
}

// QTEST_MAIN provides main and runs the slots; the moc include builds the Q_OBJECT class declared
// in this file.
QTEST_MAIN(TestTextBoxAccessible)
#include "tst_textboxaccessible.moc"
