// Keys in a very long line, which the box keeps in several blocks: where two
// of them meet there is no character, so Backspace, Delete, the arrows and
// a selection behave as if the line were one, and the line reads back as
// it was read.

#include "tests/newandopen.h"
#include "tests/windowfixture.h"
#include "widgets/textbox.h"

#include <QTextBlock>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

class TestLongLines : public QObject
{
    Q_OBJECT

private slots:
    void keysWhereBlocksMeet_data();
    void keysWhereBlocksMeet();
    void selectionAcrossWhereBlocksMeet_data();
    void selectionAcrossWhereBlocksMeet();
    void savedBackExactlyAfterEdits();
    void pastedLongLineIsInBlocksToo();
};

namespace {

// Ten thousand letters, no two neighbours alike, then a short line.
const QString longLine = [] {
    QString line;
    for (int i = 0; i < 10000; ++i)
        line += QChar(u'a' + (i * 7) % 26);
    return line;
}();

QString openLongLine(WindowFixture &f)
{
    return openFile(f, QStringLiteral("data.html"), (longLine + QStringLiteral("\r\nnext\r\n")).toLatin1());
}

// Where the first block ends in the text (the line's first join), after
// checking that the line is in several blocks.
int firstJoin(const TextBox &box)
{
    const QTextBlock first = box.document()->firstBlock();
    if (first.length() - 1 >= longLine.size())
        return -1;
    return first.length() - 1;
}

// The caret at a box position near the first join: 0 at the end of the
// first block, 1 at the start of the second.
void caretNearJoin(TextBox &box, int join, int side)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(join + side);
    box.setTextCursor(cursor);
}

void press(TextBox &box, const QString &keys)
{
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        if (key == u"Backspace")
            QTest::keyClick(&box, Qt::Key_Backspace);
        else if (key == u"Delete")
            QTest::keyClick(&box, Qt::Key_Delete);
        else if (key == u"Left")
            QTest::keyClick(&box, Qt::Key_Left);
        else if (key == u"Right")
            QTest::keyClick(&box, Qt::Key_Right);
        else if (key == u"Shift+Left")
            QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
        else if (key == u"Shift+Right")
            QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
        else if (key == u"Enter")
            QTest::keyClick(&box, Qt::Key_Return);
        else if (key == u"Undo")
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        else
            QTest::keyClicks(&box, key);
    }
}

}  // namespace

void TestLongLines::keysWhereBlocksMeet_data()
{
    // The caret starts at `side` from the first join (see caretNearJoin());
    // afterwards `removed` characters from `from` (counted from the join in
    // the text) are replaced by `inserted`.
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("Backspace at the start of the second block") << 1 << "Backspace" << -1 << 1 << "";
    QTest::newRow("Backspace at the end of the first block") << 0 << "Backspace" << -1 << 1 << "";
    QTest::newRow("Backspace twice") << 1 << "Backspace Backspace" << -2 << 2 << "";
    QTest::newRow("Delete at the end of the first block") << 0 << "Delete" << 0 << 1 << "";
    QTest::newRow("Delete at the start of the second block") << 1 << "Delete" << 0 << 1 << "";
    QTest::newRow("Right steps over one character") << -1 << "Right Right Backspace" << 0 << 1 << "";
    QTest::newRow("Right from the end of the first block") << 0 << "Right Backspace" << 0 << 1 << "";
    QTest::newRow("Left steps over one character") << 2 << "Left Left Delete" << -1 << 1 << "";
    QTest::newRow("Left from the start of the second block") << 1 << "Left Delete" << -1 << 1 << "";
    QTest::newRow("typing at the join") << 1 << "xy" << 0 << 0 << "xy";
    QTest::newRow("Enter at the end of the first block") << 0 << "Enter" << 0 << 0 << "\r\n";
    QTest::newRow("Enter at the start of the second block") << 1 << "Enter" << 0 << 0 << "\r\n";
    QTest::newRow("Enter, then Backspace") << 1 << "Enter Backspace" << 0 << 0 << "";
    QTest::newRow("Backspace undone") << 1 << "Backspace Undo" << 0 << 0 << "";
    QTest::newRow("Delete undone and redone") << 0 << "Delete Undo Undo" << 0 << 1 << "";
}

void TestLongLines::keysWhereBlocksMeet()
{
    QFETCH(int, side);
    QFETCH(QString, keys);
    QFETCH(int, from);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    WindowFixture f;
    openLongLine(f);
    TextBox &box = f.text();
    const int join = firstJoin(box);
    QVERIFY2(join > 2, "the long line is one block");
    box.setFocus();
    caretNearJoin(box, join, side);
    press(box, keys);
    QString expected = longLine;
    expected.replace(join + from, removed, inserted);
    QCOMPARE(box.text(), expected + QStringLiteral("\r\nnext\r\n"));
    VERIFY_SCRIPT(f);
}

void TestLongLines::selectionAcrossWhereBlocksMeet_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("from");  // of the selection, counted from the join
    QTest::addColumn<int>("length");
    QTest::newRow("Shift+Right from before the join") << -1 << "Shift+Right Shift+Right" << -1 << 2;
    QTest::newRow("Shift+Right from the end of the first block") << 0 << "Shift+Right" << 0 << 1;
    QTest::newRow("Shift+Left from after the join") << 2 << "Shift+Left Shift+Left" << -1 << 2;
    QTest::newRow("Shift+Left from the start of the second block") << 1 << "Shift+Left" << -1 << 1;
}

void TestLongLines::selectionAcrossWhereBlocksMeet()
{
    QFETCH(int, side);
    QFETCH(QString, keys);
    QFETCH(int, from);
    QFETCH(int, length);
    WindowFixture f;
    openLongLine(f);
    TextBox &box = f.text();
    const int join = firstJoin(box);
    QVERIFY2(join > 2, "the long line is one block");
    box.setFocus();
    caretNearJoin(box, join, side);
    press(box, keys);
    const QString selected = longLine.mid(join + from, length);
    f.run(Command::Copy);
    QCOMPARE(f.platform().clipboard, selected);
    f.run(Command::Cut);
    QCOMPARE(f.platform().clipboard, selected);
    QString rest = longLine;
    rest.remove(join + from, length);
    QCOMPARE(box.text(), rest + QStringLiteral("\r\nnext\r\n"));
    // Undo puts back the characters and the join between them.
    f.run(Command::Undo);
    QCOMPARE(box.selText(), selected);
    QCOMPARE(box.text(), longLine + QStringLiteral("\r\nnext\r\n"));
    press(box, QStringLiteral("Right Backspace"));
    rest = longLine;
    rest.remove(join + from + length - 1, 1);
    QCOMPARE(box.text(), rest + QStringLiteral("\r\nnext\r\n"));
    VERIFY_SCRIPT(f);
}

void TestLongLines::savedBackExactlyAfterEdits()
{
    // Keys at a join, then Save: the file holds the line as edited, with
    // nothing where the blocks meet.
    WindowFixture f;
    const QString path = openLongLine(f);
    TextBox &box = f.text();
    const int join = firstJoin(box);
    QVERIFY2(join > 2, "the long line is one block");
    box.setFocus();
    caretNearJoin(box, join, 1);
    press(box, QStringLiteral("Backspace Delete Right Left z"));
    f.run(Command::Save);
    QString expected = longLine;
    expected.replace(join - 1, 2, QStringLiteral("z"));
    QCOMPARE(WindowFixture::readFile(path), (expected + QStringLiteral("\r\nnext\r\n\r\n")).toLatin1());
    VERIFY_SCRIPT(f);
}

void TestLongLines::pastedLongLineIsInBlocksToo()
{
    WindowFixture f;
    TextBox &box = f.text();
    box.setText(QStringLiteral("<p></p>"));
    box.selectRange(3, 0);
    box.setFocus();
    f.platform().clipboard = longLine;
    f.run(Command::Paste);
    const QString pasted = QStringLiteral("<p>") + longLine + QStringLiteral("</p>");
    QCOMPARE(box.text(), pasted);
    const int join = firstJoin(box);
    QVERIFY2(join > 3, "the pasted line is one block");
    caretNearJoin(box, join, 1);
    press(box, QStringLiteral("Backspace"));
    QString expected = pasted;
    expected.remove(join - 1, 1);
    QCOMPARE(box.text(), expected);
    // The paste undone and done again, its joins with it.
    box.setText(QStringLiteral("<p></p>"));
    box.selectRange(3, 0);
    f.run(Command::Paste);
    f.run(Command::Undo);
    QCOMPARE(box.text(), QStringLiteral("<p></p>"));
    f.run(Command::Undo);
    QCOMPARE(box.text(), pasted);
    QCOMPARE(firstJoin(box), join);
    caretNearJoin(box, join, 0);
    press(box, QStringLiteral("Delete"));
    expected = pasted;
    expected.remove(join, 1);
    QCOMPARE(box.text(), expected);
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
