// The other edit commands as a user meets them: the text box's line ends,
// Cut, Copy, Paste and Select All with the clipboard, a locked box, the
// toolbar switches and Exit.

#include "tests/boxselection.h"
#include "tests/newandopen.h"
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

// Each slot builds its own WindowFixture, so no text, clipboard or toolbar state passes from one
// test to the next; most slots end with VERIFY_SCRIPT on that fixture.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void textKeepsItsLineEnds_data();
    void textKeepsItsLineEnds();
    void copyWithNothingSelectedLeavesEmptyText();
    void cutMovesTheSelection();
    void pasteReplacesTheSelection_data();
    void pasteReplacesTheSelection();
    void lockedBoxKeepsItsText();
    void otherClipboardKeysGoTheWindowsWay();
    void selectAllSelectsTheWholeText();
    void toolbarTogglesTwice_data();
    void toolbarTogglesTwice();
    void shortcutsWorkWithToolbarsHidden();
    void exitEndsAtOnce();
};

// The rows cover CR LF pairs, a bare LF that must stay a character instead of breaking the line, a
// no-break space, a text made only of line ends, and the empty text, which must also come back
// unchanged.
void TestEditing::textKeepsItsLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("lines") << "a\r\nb\r\n";
    QTest::newRow("lone LF stays a character") << "a\nb\n\r\n";
    QTest::newRow("no-break space") << "a\u00A0b";
    QTest::newRow("empty lines") << "\r\n\r\n\r\n";
}

// Each row is checked three ways: text() after setText with a copy, the document's raw text, and
// text() after setText with a moved string.
void TestEditing::textKeepsItsLineEnds()
{
    QFETCH(QString, text);
    WindowFixture f;
    f.text().setText(text);
    QCOMPARE(f.text().text(), text);
    // The in-place conversion of a moved text gives the very same box.
    QCOMPARE(f.text().document()->toRawText(),
             QString(toBoxText(text)).replace(QLatin1Char('\n'), QChar::ParagraphSeparator));
    // A copy is moved so that the original text is still there for the comparison after the call.
    QString moved = text;
    f.text().setText(std::move(moved));
    QCOMPARE(f.text().text(), text);
}

// With no selection, both Ctrl+C and the Cut button replace the clipboard with an empty string
// instead of leaving "old". The clipboard is reset between them so that each one is checked on its
// own.
void TestEditing::copyWithNothingSelectedLeavesEmptyText()
{
    WindowFixture f;
    f.type(QStringLiteral("abc"));
    f.platform().clipboard = QStringLiteral("old");
    ctrl(&f.text(), Qt::Key_C);
    QCOMPARE(f.platform().clipboard, QString());
    f.platform().clipboard = QStringLiteral("old");
    QTest::mouseClick(f.button("cmdCut"), Qt::LeftButton);
    QCOMPARE(f.platform().clipboard, QString());
    // Cut with nothing selected removes no text, and after the button click the focus is back in
    // the text box.
    QCOMPARE(f.text().text(), QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestEditing::cutMovesTheSelection()
{
    WindowFixture f;
    f.text().setText(QStringLiteral("<p>one\r\ntwo</p>"));
    // In box positions the CR LF pair counts as one place: 10 minus 3 is seven, that is three
    // letters, one break and three letters.
    selectBoxRange(f.text(), 3, 10);  // "one", line break, "two"
    QTest::mouseClick(f.button("cmdCopy"), Qt::LeftButton);
    // The clipboard of this desktop takes LF line ends.
    QCOMPARE(f.platform().clipboard, QStringLiteral("one\ntwo"));
    QCOMPARE(f.text().text(), QStringLiteral("<p>one\r\ntwo</p>"));
    f.action("mnuEditCut")->trigger();
    QCOMPARE(f.platform().clipboard, QStringLiteral("one\ntwo"));
    QCOMPARE(f.text().text(), QStringLiteral("<p></p>"));
    // And back, as lines of the box again.
    QTest::mouseClick(f.button("cmdPaste"), Qt::LeftButton);
    QCOMPARE(f.text().text(), QStringLiteral("<p>one\r\ntwo</p>"));
    // Two blocks show that the pasted LF became a real line break in the box, not a character
    // inside one line.
    QCOMPARE(f.text().document()->blockCount(), 2);
    VERIFY_SCRIPT(f);
}

// The selection "bc" of "abcd" is replaced. An empty clipboard only deletes it, giving "ad". Both
// a bare LF and a CR LF come back as a single CR LF, so no break is doubled.
void TestEditing::pasteReplacesTheSelection_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result");
    QTest::newRow("no text on the clipboard deletes the selection") << "" << "ad";
    QTest::newRow("text") << "XY" << "aXYd";
    QTest::newRow("lines from another program") << "1\n2" << "a1\r\n2d";
    QTest::newRow("lines from a Windows program") << "1\r\n2" << "a1\r\n2d";
}

void TestEditing::pasteReplacesTheSelection()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    WindowFixture f;
    f.text().setText(QStringLiteral("abcd"));
    selectBoxRange(f.text(), 1, 3);
    f.platform().clipboard = clipboard;
    ctrl(&f.text(), Qt::Key_V);
    QCOMPARE(f.text().text(), result);
    // After the paste nothing is left selected, so the pasted text is not selected.
    QVERIFY(!f.text().textCursor().hasSelection());
    VERIFY_SCRIPT(f);
}

void TestEditing::lockedBoxKeepsItsText()
{
    WindowFixture f;
    // From step 6 the box is locked. Neither Ctrl+V nor the Paste button may put "pasted" into it.
    f.goToStep(6);
    QVERIFY(f.text().isLocked());
    f.platform().clipboard = QStringLiteral("pasted");
    ctrl(&f.text(), Qt::Key_V);
    QTest::mouseClick(f.button("cmdPaste"), Qt::LeftButton);
    QVERIFY(f.text().text().isEmpty());
    VERIFY_SCRIPT(f);
}

void TestEditing::otherClipboardKeysGoTheWindowsWay()
{
    // Shift+Insert and Shift+Delete use the same clipboard as Ctrl+V and
    // Ctrl+X, and their edits can be undone.
    WindowFixture f;
    f.text().setText(QStringLiteral("abc"));
    // Selects "a". Shift+Delete then cuts it, which leaves "bc", and Shift+Insert pastes it at the
    // end, which gives "bca".
    selectBoxRange(f.text(), 0, 1);
    QTest::keyClick(&f.text(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(f.platform().clipboard, QStringLiteral("a"));
    QCOMPARE(f.text().text(), QStringLiteral("bc"));
    QTest::keyClick(&f.text(), Qt::Key_End);
    QTest::keyClick(&f.text(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(f.text().text(), QStringLiteral("bca"));
    // One Ctrl+Z undoes only the paste, not the cut as well.
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("bc"));
    VERIFY_SCRIPT(f);
}

void TestEditing::selectAllSelectsTheWholeText()
{
    WindowFixture f;
    f.text().setText(QStringLiteral("one\r\ntwo"));
    ctrl(&f.text(), Qt::Key_A);
    // The selected text keeps its CR LF, and the selection starts at position 0.
    QCOMPARE(f.text().selText(), QStringLiteral("one\r\ntwo"));
    QCOMPARE(f.text().textCursor().selectionStart(), 0);
    // From the menu the focus stays where it is.
    f.button("cmdNext")->setFocus();
    // The cursor is moved to the start first, so the menu check cannot pass on the selection that
    // Ctrl+A left behind.
    f.text().moveCursor(QTextCursor::Start);
    f.action("mneEditSelectAll")->trigger();
    QCOMPARE(f.text().selText(), QStringLiteral("one\r\ntwo"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.button("cmdNext")));
    VERIFY_SCRIPT(f);
}

void TestEditing::toolbarTogglesTwice_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("key");
    // Each row pairs a menu item's object name with the frame it shows and the letter of its Ctrl
    // shortcut. The key is stored as an int for the data column.
    QTest::newRow("Edit toolbar") << "mnuEditEdToolbar" << "Frame2" << int(Qt::Key_E);
    QTest::newRow("Format toolbar") << "mnuEditFormat" << "Frame1" << int(Qt::Key_F);
}

void TestEditing::toolbarTogglesTwice()
{
    QFETCH(QString, item);
    QFETCH(QString, frame);
    QFETCH(int, key);
    WindowFixture f;
    MainWindow &w = f.window();
    auto *action = w.findChild<QAction *>(item);
    auto *toolbar = w.findChild<QFrame *>(frame);
    QVERIFY(action && toolbar);
    // The spy catches the announcement. Hiding must announce the frame's accessible name followed
    // by " hidden".
    QSignalSpy said(&f.announcer(), &Announcer::announced);

    // Toolbars start shown: the first press hides the frame and unchecks the item, and the second
    // press restores both.
    ctrl(&f.text(), Qt::Key(key));
    QVERIFY(!action->isChecked());
    QVERIFY(toolbar->isHidden());
    QCOMPARE(said.last().at(0).toString(), toolbar->accessibleName() + QStringLiteral(" hidden"));
    ctrl(&f.text(), Qt::Key(key));
    QVERIFY(action->isChecked());
    QVERIFY(toolbar->isVisible());

    // Chosen from the menu, the item goes the same way.
    action->trigger();
    QVERIFY(!action->isChecked());
    QVERIFY(toolbar->isHidden());
    action->trigger();
    QVERIFY(action->isChecked());
    QVERIFY(toolbar->isVisible());

    // A focused toolbar button hands the focus to the text box when hidden.
    auto *button = toolbar->findChildren<QPushButton *>().first();
    button->setFocus();
    action->trigger();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestEditing::shortcutsWorkWithToolbarsHidden()
{
    WindowFixture f;
    MainWindow &w = f.window();
    // Both frames are hidden first. Then Ctrl+A, C, X, Z and V must still work: copy gives "abc",
    // cut empties the box, undo restores it, and pasting at the end gives "abcabc".
    ctrl(&f.text(), Qt::Key_E);
    ctrl(&f.text(), Qt::Key_F);
    QVERIFY(w.findChild<QFrame *>("Frame1")->isHidden() && w.findChild<QFrame *>("Frame2")->isHidden());

    f.type(QStringLiteral("abc"));
    ctrl(&f.text(), Qt::Key_A);
    ctrl(&f.text(), Qt::Key_C);
    QCOMPARE(f.platform().clipboard, QStringLiteral("abc"));
    ctrl(&f.text(), Qt::Key_X);
    QVERIFY(f.text().text().isEmpty());
    ctrl(&f.text(), Qt::Key_Z);
    QCOMPARE(f.text().text(), QStringLiteral("abc"));
    QTest::keyClick(&f.text(), Qt::Key_End);
    ctrl(&f.text(), Qt::Key_V);
    QCOMPARE(f.text().text(), QStringLiteral("abcabc"));

    // The commands of the hidden Edit toolbar's buttons are still there.
    f.platform().expectMessage(notSavedOpen, MessageKind::ConfirmOrCancel, Answer::Cancel);
    ctrl(&f.text(), Qt::Key_O);
    f.platform().expectMessage(notSavedNew, MessageKind::ConfirmOrCancel, Answer::Cancel);
    ctrl(&f.text(), Qt::Key_N);
    QCOMPARE(f.text().text(), QStringLiteral("abcabc"));
    VERIFY_SCRIPT(f);
}

void TestEditing::exitEndsAtOnce()
{
    // With nothing typed there is nothing to lose: no question.
    WindowFixture f;
    MainWindow &w = f.window();
    // The log is cleared so that only what Ctrl+Q sends is counted, and that must be exactly one
    // "close" entry.
    f.platform().player.log.clear();
    ctrl(&f.text(), Qt::Key_Q);
    QVERIFY(!w.isVisible());
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(f.platform().player.log, QStringList{QStringLiteral("close")});
    // Reading "<missing>" shows that closing wrote no file for step 1.
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(1)), QByteArray("<missing>"));
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
