// Undo as a user meets it: one step deep and undoable in turn, over
// typing, commands, markup and texts set by a command.

#include "tests/boxselection.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/linebreaks.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

// Each slot builds its own WindowFixture, so no undo record, text or step carries over from one
// test to the next.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void qtUndoStackIsOff();
    void undoTwiceReturnsTheText_data();
    void undoTwiceReturnsTheText();
    void undoAtStartUpDoesNothing();
    void undoAfterAStepChangeDoesNothing();
    void undoReversesOnlyTheLastEdit();
    void undoOfCommandEdits();
    void undoOfMarkup();
    void undoOfAReplacedWholeText();
    void redoKeysDoNothing();
};

void TestUndo::qtUndoStackIsOff()
{
    // The check comes after typing, so Qt's own undo stays disabled and unavailable even once
    // there is something to undo; every undo in this file comes from the text box itself.
    WindowFixture f;
    f.type(QStringLiteral("abc"));
    QVERIFY(!f.text().document()->isUndoRedoEnabled());
    QVERIFY(!f.text().document()->isUndoAvailable());
}

void TestUndo::undoTwiceReturnsTheText_data()
{
    // One column picks how Undo is reached: the Ctrl+Z key, the cmdUndo toolbar button or the
    // mnuEditUndo menu action.
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+Z") << "key";
    QTest::newRow("toolbar button") << "button";
    QTest::newRow("menu item") << "menu";
}

void TestUndo::undoTwiceReturnsTheText()
{
    QFETCH(QString, how);
    WindowFixture f;
    f.type(QStringLiteral("metatag"));
    // Any value other than "key" or "button" falls through to triggering the menu action.
    auto undo = [&] {
        if (how == QLatin1String("key"))
            ctrl(&f.text(), Qt::Key_Z);
        else if (how == QLatin1String("button"))
            QTest::mouseClick(f.button("cmdUndo"), Qt::LeftButton);
        else
            f.action("mnuEditUndo")->trigger();
    };
    // The first undo takes away the whole typing run of seven letters at once. The second undoes
    // that undo and brings "metatag" back. The third removes it again: one step deep, with undo
    // toggling.
    undo();
    QCOMPARE(f.text().text(), QString());
    undo();
    QCOMPARE(f.text().text(), QStringLiteral("metatag"));
    undo();
    QCOMPARE(f.text().text(), QString());
    // Clicking the button could leave the focus on it; the text box must have the focus again so
    // typing can go on.
    if (how == QLatin1String("button"))
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    // No route may raise a message box.
    QVERIFY(f.platform().messages.isEmpty());
    VERIFY_SCRIPT(f);
}

void TestUndo::undoAtStartUpDoesNothing()
{
    WindowFixture f;
    // With nothing typed yet, neither the key nor the button changes the text or makes canUndo
    // true, and neither shows a prompt.
    ctrl(&f.text(), Qt::Key_Z);
    QTest::mouseClick(f.button("cmdUndo"), Qt::LeftButton);
    QVERIFY(f.text().text().isEmpty());
    QVERIFY(!f.text().canUndo());
    QVERIFY(f.platform().messages.isEmpty());
    VERIFY_SCRIPT(f);
}

void TestUndo::undoAfterAStepChangeDoesNothing()
{
    WindowFixture f;
    f.type(QStringLiteral("keywords"));
    // Next shows another step's empty text, and Ctrl+Z there finds nothing to undo.
    f.run(Command::Next);
    ctrl(&f.text(), Qt::Key_Z);
    QVERIFY(f.text().text().isEmpty());
    f.run(Command::Previous);
    // Previous brings "keywords" back, and Ctrl+Z leaves it as it is: changing step dropped the
    // typing run as an undo record.
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("keywords"));
    VERIFY_SCRIPT(f);
}

void TestUndo::undoReversesOnlyTheLastEdit()
{
    WindowFixture f;
    f.type(QStringLiteral("one"));
    // Moving the caret ends the typing run.
    QTest::keyClick(&f.text(), Qt::Key_Left);
    // Left puts the caret between "n" and "e", so "XY" lands there, and the undo takes away only
    // those two letters.
    f.type(QStringLiteral("XY"));
    QCOMPARE(f.text().text(), QStringLiteral("onXYe"));
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("one"));
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("onXYe"));

    // Typing and backspacing over it is one run; Enter is typed too.
    f.text().setText(QString());
    f.type(QStringLiteral("ab\ncd"));
    QTest::keyClick(&f.text(), Qt::Key_Backspace);
    // Return is stored as "\r\n", and the backspace removed the "d".
    QCOMPARE(f.text().text(), QStringLiteral("ab\r\nc"));
    ctrl(&f.text(), Qt::Key_Z);
    // The run began after setText, so undo returns to the empty text and not to anything before
    // it.
    QCOMPARE(f.text().text(), QString());
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("ab\r\nc"));
    VERIFY_SCRIPT(f);
}

void TestUndo::undoOfCommandEdits()
{
    WindowFixture f;
    f.type(QStringLiteral("hello world"));
    // Cut "world" (the typing run ends with the selection).
    selectBoxRange(f.text(), 6, 11);
    ctrl(&f.text(), Qt::Key_X);
    QCOMPARE(f.text().text(), QStringLiteral("hello "));
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("hello world"));
    QCOMPARE(f.text().selText(), QStringLiteral("world"));  // the restored text is selected

    // A paste is its own edit, also right after typing.
    f.platform().clipboard = QStringLiteral("there");
    QTest::keyClick(&f.text(), Qt::Key_End);
    f.type(QStringLiteral(", "));
    ctrl(&f.text(), Qt::Key_V);
    QCOMPARE(f.text().text(), QStringLiteral("hello world, there"));
    ctrl(&f.text(), Qt::Key_Z);
    // Only the pasted "there" goes; the ", " typed just before stays, so the paste did not join
    // the typing run.
    QCOMPARE(f.text().text(), QStringLiteral("hello world, "));
    VERIFY_SCRIPT(f);
}

void TestUndo::undoOfMarkup()
{
    WindowFixture f;
    // The markup keys are tried on step 5. Ctrl+A selects the word and Ctrl+B marks it up; the
    // test only requires that the text changed and still holds "bold".
    f.goToStep(5);
    f.type(QStringLiteral("bold"));
    QTest::keyClick(&f.text(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&f.text(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(f.text().text() != QStringLiteral("bold"));
    QVERIFY(f.text().text().contains(QStringLiteral("bold")));
    const QString marked = f.text().text();
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("bold"));
    ctrl(&f.text(), Qt::Key_Z);
    // Undoing the undo restores the marked-up text exactly.
    QCOMPARE(f.text().text(), marked);
    VERIFY_SCRIPT(f);
}

void TestUndo::undoOfAReplacedWholeText()
{
    // Select All and a typed letter replace a long text; Undo brings it all
    // back, although each edit is kept as a range and not as a copy.
    WindowFixture f;
    // 20000 lines of under 30 characters each make a text of about half a million characters.
    QString longText;
    for (int i = 0; i < 20000; ++i)
        longText += QStringLiteral("line %1 of a long page\r\n").arg(i);
    f.text().setText(longText);
    // Ctrl+A selects all of it, so the typed "x" replaces the whole text in one edit.
    ctrl(&f.text(), Qt::Key_A);
    f.type(QStringLiteral("x"));
    QCOMPARE(f.text().text(), QStringLiteral("x"));
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), longText);

    // Far into the text, a word deleted with Ctrl+Backspace comes back.
    QTextCursor c = f.text().textCursor();
    // characterCount includes the document's closing paragraph separator; ten back from it puts
    // the caret near the end of the last line.
    c.setPosition(int(f.text().document()->characterCount()) - 10);
    f.text().setTextCursor(c);
    const QString before = f.text().text();
    // Ctrl+Backspace deletes the word before the caret; the test only checks that the text
    // changed.
    ctrl(&f.text(), Qt::Key_Backspace);
    QVERIFY(f.text().text() != before);
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), before);
    VERIFY_SCRIPT(f);
}

void TestUndo::redoKeysDoNothing()
{
    WindowFixture f;
    f.type(QStringLiteral("ab"));
    ctrl(&f.text(), Qt::Key_Z);
    // After the undo, neither Ctrl+Y nor Ctrl+Shift+Z redoes; only Ctrl+Z again would bring "ab"
    // back.
    ctrl(&f.text(), Qt::Key_Y);
    QVERIFY(f.text().text().isEmpty());
    ctrl(&f.text(), Qt::Key_Z, Qt::ShiftModifier);
    QVERIFY(f.text().text().isEmpty());
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
