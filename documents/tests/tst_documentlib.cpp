// The smaller pieces of the documents library: the single-step undo
// model, the printout, the clipboard's line ends and the confirmations.

#include "documents/clipboardtext.h"
#include "documents/documentmessages.h"
#include "documents/openedfile.h"
#include "documents/printout.h"
#include "documents/singlestepundo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

namespace {

// Applies an edit as a text box would, checking that the text holds what
// the edit says it removes.
bool apply(QString &text, const TextEdit &edit)
{
    // mid() returns fewer characters when the edit runs past the end of the text, so such an edit
    // fails this check and is never applied; a false result fails the caller's QVERIFY.
    if (text.mid(edit.position, edit.removed.size()) != edit.removed)
        return false;
    text.replace(edit.position, edit.removed.size(), edit.inserted);
    return true;
}

}  // namespace

// A slot with a _data() partner runs once per row that partner adds, and QFETCH reads that row's
// values by column name.
class TestDocumentLib : public QObject
{
    Q_OBJECT

private slots:
    void minimalEditDropsWhatBothSidesShare_data();
    void minimalEditDropsWhatBothSidesShare();
    void undoTwiceReturnsTheText_data();
    void undoTwiceReturnsTheText();
    void typingRunsAreOneEdit();
    void commandEditsStandAlone();
    void nothingToUndoAfterClear();
    void printoutStartsWithTwoEmptyLines_data();
    void printoutStartsWithTwoEmptyLines();
    void clipboardLineEnds_data();
    void clipboardLineEnds();
    void confirmationsAreWordedBySaveCount();
};

void TestDocumentLib::minimalEditDropsWhatBothSidesShare_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("minimalPosition");
    QTest::addColumn<QString>("minimalRemoved");
    QTest::addColumn<QString>("minimalInserted");
    // In "shared end", the common start "x" gives head 1 and the common end "z" gives tail 1,
    // leaving "" and "y" at position 5 + 1 = 6.
    QTest::newRow("nothing shared") << 3 << "ab" << "x" << 3 << "ab" << "x";
    QTest::newRow("insertion") << 3 << "" << "x" << 3 << "" << "x";
    QTest::newRow("shared start") << 0 << "ab" << "abc" << 2 << "" << "c";
    QTest::newRow("shared end") << 5 << "xz" << "xyz" << 6 << "" << "y";
    // Head runs over all three characters, so the position moves to 1 + 3 = 4, both sides are
    // empty, and the tail loop never starts.
    QTest::newRow("same text") << 1 << "abc" << "abc" << 4 << "" << "";
    // The shared start is counted first and covers both "a" of the shorter side, so tail stays 0
    // and the extra "a" is placed after them, at 2.
    QTest::newRow("doubled letter") << 0 << "aa" << "aaa" << 2 << "" << "a";
}

void TestDocumentLib::minimalEditDropsWhatBothSidesShare()
{
    QFETCH(int, position);
    QFETCH(QString, removed);
    QFETCH(QString, inserted);
    QFETCH(int, minimalPosition);
    QFETCH(QString, minimalRemoved);
    QFETCH(QString, minimalInserted);
    const TextEdit edit = minimalEdit(position, removed, inserted);
    QCOMPARE(edit, (TextEdit{minimalPosition, minimalRemoved, minimalInserted}));
}

void TestDocumentLib::undoTwiceReturnsTheText_data()
{
    // A text and the typed or command edits made to it in order; Undo must
    // give back the text before the last edit (a typing run counts as one),
    // and a second Undo the text after it.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<TextEdit>>("typed");
    QTest::addColumn<QString>("beforeLastEdit");
    using E = TextEdit;
    // Each key lands at the end of the run, so record() appends it and the run becomes one
    // insertion of "abc" at 0.
    QTest::newRow("typed word") << "" << QList<E>{{0, "", "a"}, {1, "", "b"}, {2, "", "c"}} << "";
    QTest::newRow("typed into text") << "<p></p>" << QList<E>{{3, "", "h"}, {4, "", "i"}} << "<p></p>";
    // Each Backspace removes just before the run's start, so record() falls through to join(): the
    // removed characters collect at the front, giving {1, "bcd", ""}.
    QTest::newRow("backspaces") << "abcd" << QList<E>{{3, "d", ""}, {2, "c", ""}, {1, "b", ""}} << "abcd";
    // Both presses remove at position 1; join() adds what lies past the run's end to removed,
    // giving {1, "bc", ""}.
    QTest::newRow("delete key") << "abcd" << QList<E>{{1, "b", ""}, {1, "c", ""}} << "abcd";
    // The Backspace takes back the run's last typed character, so record() chops it from inserted,
    // leaving {1, "", "a"}.
    QTest::newRow("typing then backspace") << "x" << QList<E>{{1, "", "a"}, {2, "", "b"}, {2, "b", ""}} << "x";
    // Once the run has shrunk to nothing, the Backspace removes "y" from before the run's start,
    // and join() turns the run into {1, "y", ""}.
    QTest::newRow("backspace past start") << "xy" << QList<E>{{2, "", "a"}, {2, "a", ""}, {1, "y", ""}} << "xy";
    // Typing over a selection is one edit replacing "two" by "t"; the next key appends to it, so
    // Undo puts "two" back for "to".
    QTest::newRow("typed over selection") << "one two" << QList<E>{{4, "two", "t"}, {5, "", "o"}} << "one two";
    // U+2029 is typed text like any letter and joins the run.
    QTest::newRow("typed line break") << "a" << QList<E>{{1, "", "\u2029"}, {2, "", "b"}} << "a";
}

void TestDocumentLib::undoTwiceReturnsTheText()
{
    QFETCH(QString, start);
    QFETCH(QList<TextEdit>, typed);
    QFETCH(QString, beforeLastEdit);
    SingleStepUndo undo;
    QString text = start;
    for (const TextEdit &e : typed) {
        QVERIFY(apply(text, e));
        // Every edit is recorded as Typing, and each row is built so that every edit touches the
        // run, so the whole list is one edit.
        undo.record(e, SingleStepUndo::Kind::Typing);
    }
    const QString after = text;
    QVERIFY(undo.canUndo());
    auto first = undo.takeUndo();
    QVERIFY(first && apply(text, *first));
    QCOMPARE(text, beforeLastEdit);
    QVERIFY(undo.canUndo());
    auto second = undo.takeUndo();
    QVERIFY(second && apply(text, *second));
    QCOMPARE(text, after);
}

void TestDocumentLib::typingRunsAreOneEdit()
{
    SingleStepUndo undo;
    QString text = QStringLiteral("ab");
    auto type = [&](const TextEdit &e) {
        QVERIFY(apply(text, e));
        undo.record(e, SingleStepUndo::Kind::Typing);
    };
    type({2, "", "c"});
    type({3, "", "d"});
    // The caret moved away: what is typed now is a new edit.
    undo.endTypingRun();
    type({0, "", "X"});
    type({1, "", "Y"});
    QCOMPARE(text, QStringLiteral("XYabcd"));
    auto u = undo.takeUndo();
    QVERIFY(u && apply(text, *u));
    QCOMPARE(text, QStringLiteral("abcd"));

    // Typing that does not touch the running edit starts a new one even
    // without a caret move being reported.
    SingleStepUndo other;
    QString t = QStringLiteral("0123456789");
    // After "a" at 1 the run ends at 2, and 8 lies past it, so touches() is false and "b" replaces
    // the run as the last edit.
    for (const TextEdit &e : {TextEdit{1, "", "a"}, TextEdit{8, "", "b"}}) {
        QVERIFY(apply(t, e));
        other.record(e, SingleStepUndo::Kind::Typing);
    }
    auto v = other.takeUndo();
    QVERIFY(v && apply(t, *v));
    QCOMPARE(t, QStringLiteral("0a123456789"));
}

void TestDocumentLib::commandEditsStandAlone()
{
    SingleStepUndo undo;
    QString text = QStringLiteral("hello");
    const TextEdit typed{5, "", " "};
    const TextEdit pasted{6, "", "world"};
    const TextEdit typedAfter{11, "", "!"};
    QVERIFY(apply(text, typed));
    undo.record(typed, SingleStepUndo::Kind::Typing);
    QVERIFY(apply(text, pasted));
    // A Command edit replaces the last edit and clears m_runOpen, so neither the space before it
    // nor the "!" after it can join the paste.
    undo.record(pasted, SingleStepUndo::Kind::Command);
    QVERIFY(apply(text, typedAfter));
    undo.record(typedAfter, SingleStepUndo::Kind::Typing);
    // The paste touched the typing before it and the typing after it, yet
    // each stays its own edit.
    auto u = undo.takeUndo();
    QVERIFY(u && apply(text, *u));
    // Only the "!" is taken back.
    QCOMPARE(text, QStringLiteral("hello world"));

    SingleStepUndo markup;
    QString page = QStringLiteral("bold");
    const TextEdit wrapped{0, "bold", "<B>bold</B>"};
    QVERIFY(apply(page, wrapped));
    markup.record(wrapped, SingleStepUndo::Kind::Command);
    auto w = markup.takeUndo();
    QVERIFY(w && apply(page, *w));
    QCOMPARE(page, QStringLiteral("bold"));
    // After an undo, typing starts a new edit, which the next Undo reverses.
    QVERIFY(apply(page, {4, "", "!"}));
    markup.record({4, "", "!"}, SingleStepUndo::Kind::Typing);
    auto again = markup.takeUndo();
    QVERIFY(again && apply(page, *again));
    QCOMPARE(page, QStringLiteral("bold"));
}

void TestDocumentLib::nothingToUndoAfterClear()
{
    SingleStepUndo undo;
    QVERIFY(!undo.canUndo());
    QVERIFY(!undo.takeUndo());
    undo.record({0, "", "x"}, SingleStepUndo::Kind::Typing);
    undo.clear();
    QVERIFY(!undo.canUndo());
    QVERIFY(!undo.takeUndo());
    // An edit that changes nothing is no edit.
    undo.record({3, "", ""}, SingleStepUndo::Kind::Command);
    QVERIFY(!undo.canUndo());
}

void TestDocumentLib::printoutStartsWithTwoEmptyLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // split() of an empty text gives one empty string, hence three entries counting the two blank
    // ones.
    QTest::newRow("empty text") << "" << QStringList{"", "", ""};
    QTest::newRow("one line") << "<p>a</p>" << QStringList{"", "", "<p>a</p>"};
    QTest::newRow("ends with CR LF") << "a\r\n" << QStringList{"", "", "a", ""};
    QTest::newRow("two lines") << "a\r\nb" << QStringList{"", "", "a", "b"};
    // The expression also matches a lone LF or a lone CR, so each one breaks the line.
    QTest::newRow("lone LF and CR") << "a\nb\rc" << QStringList{"", "", "a", "b", "c"};
}

void TestDocumentLib::printoutStartsWithTwoEmptyLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(printoutLines(text), lines);
}

void TestDocumentLib::clipboardLineEnds_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one line") << "abc" << "abc";
    // The box holds CR LF line ends and the clipboard LF ones; both directions are checked.
    QTest::newRow("lines") << "a\r\nb\r\n" << "a\nb\n";
}

void TestDocumentLib::clipboardLineEnds()
{
    QFETCH(QString, boxText);
    QFETCH(QString, clipboard);
    QCOMPARE(clipboardFromText(boxText), clipboard);
    QCOMPARE(textFromClipboard(clipboard), boxText);
    // Text from Windows programs keeps its CR LF.
    QCOMPARE(textFromClipboard(boxText), boxText);
}

void TestDocumentLib::confirmationsAreWordedBySaveCount()
{
    // A save count of 0 gets the "You have not saved" wording, and the counts 2 and 1 below get
    // "Have you recently saved"; every message line ends with a space and CR LF.
    QCOMPARE(newDocumentQuestion(0),
             QStringLiteral("You have not saved your current work!  Click Cancel to \r\n"
                            "save your work first, then choose New again to start \r\n"
                            "a new page.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    QCOMPARE(newDocumentQuestion(2),
             QStringLiteral("Have you recently saved your current work?  Click Cancel to \r\n"
                            "save your work first, then choose New again to start \r\n"
                            "a new page.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    QCOMPARE(openFileQuestion(0),
             QStringLiteral("You have not saved your current work!  Click Cancel to \r\n"
                            "save your work first, then choose Open again to open \r\n"
                            "a new file.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    QCOMPARE(openFileQuestion(1),
             QStringLiteral("Have you recently saved your current work?  Click Cancel to \r\n"
                            "save your work first, then choose Open again to open \r\n"
                            "a new file.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    // One string of description and pattern pairs, all separated by "|".
    QCOMPARE(openFileFilter(),
             QStringLiteral("HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*"));
}

// Runs every slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDocumentLib)
#include "tst_documentlib.moc"
