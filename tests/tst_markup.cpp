// The markup tools as a user meets them: each command from its button,
// its menu item and its shortcut, the Step-5 guard, and the selection
// replaced in the text box.

#include "tests/boxselection.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/linebreaks.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// How a command is started; test data stores it as an int, so its column needs no extra metatype.
enum class Via { Button, MenuItem, Shortcut };

// One markup command: its button, its menu item and shortcut (when it has
// them), and what it makes of the selected word "w3c".
struct MarkupRow
{
    // Row label, and the key rowNamed searches for.
    const char *name;
    // objectName of the CommandButton clicked for Via::Button.
    const char *button;
    // objectName of the action triggered for Via::MenuItem.
    const char *menuItem;
    // Empty for H1 to H6, which then get no shortcut rows in the data tables.
    QKeySequence shortcut;
    // Expected replacement for the selected "w3c"; a CR LF inside it must become a real line break
    // in the box.
    QString fromWord;
    // Expected text inserted at the caret when nothing is selected.
    QString fromNothing;
    // Text of the single announcement the Announcer must emit.
    QString said;
};

// 19 commands, built afresh on each call, so every caller gets its own list.
QList<MarkupRow> markupRows()
{
    // The list and rule commands build their tags with CR LF, the form the box reports line breaks
    // in.
    const QString crlf = QStringLiteral("\r\n");
    return {
        {"H1", "cmdH1", "mnuInsH1", {}, "<H1>w3c</H1>", "<H1></H1>", "Heading 1 tags added"},
        {"H2", "cmdH2", "mnuInsH2", {}, "<H2>w3c</H2>", "<H2></H2>", "Heading 2 tags added"},
        {"H3", "cmdH3", "mnuInsH3", {}, "<H3>w3c</H3>", "<H3></H3>", "Heading 3 tags added"},
        {"H4", "cmdH4", "mnuInsH4", {}, "<H4>w3c</H4>", "<H4></H4>", "Heading 4 tags added"},
        {"H5", "cmdH5", "mnuInsH5", {}, "<H5>w3c</H5>", "<H5></H5>", "Heading 5 tags added"},
        {"H6", "cmdH6", "mnuInsH6", {}, "<H6>w3c</H6>", "<H6></H6>", "Heading 6 tags added"},
        {"Bold", "cmdBold", "mnuInsBold", QKeySequence(Qt::CTRL | Qt::Key_B), "<B>w3c</B>", "<B></B>",
         "Bold tags added"},
        {"Italics", "cmdItalics", "mnuInsItalics", QKeySequence(Qt::CTRL | Qt::Key_I), "<I>w3c</I>",
         "<I></I>", "Italic tags added"},
        {"Underline", "cmdUnderline", "mnuInsUnderline", QKeySequence(Qt::CTRL | Qt::Key_U),
         "<U>w3c</U>", "<U></U>", "Underline tags added"},
        {"Strikethru", "cmdStrikethru", "mnuInsStrikethru", QKeySequence(Qt::CTRL | Qt::Key_T),
         "<Strike>w3c</Strike>", "<Strike></Strike>", "Strike-through tags added"},
        {"Paragraph", "cmdP", "mnuInsParagraph", QKeySequence(Qt::CTRL | Qt::Key_H), "<P>w3c</P>",
         "<P></P>", "Paragraph tags added"},
        {"LineBreak", "cmdLineBreak", "mnuInsLineBreak", QKeySequence(Qt::CTRL | Qt::Key_K),
         "<BR>w3c", "<BR>", "Line break added"},
        {"OL", "cmdOL", "mnuInsOL", QKeySequence(Qt::SHIFT | Qt::Key_F1),
         "<OL>" + crlf + "<LI>w3c</LI>" + crlf + "</OL>", "<OL>" + crlf + "<LI></LI>" + crlf + "</OL>",
         "Ordered list added"},
        {"UL", "cmdUL", "mnuInsUL", QKeySequence(Qt::SHIFT | Qt::Key_F2),
         "<UL>" + crlf + "<LI>w3c</LI>" + crlf + "</UL>", "<UL>" + crlf + "<LI></LI>" + crlf + "</UL>",
         "Unordered list added"},
        {"LI", "cmdLI", "mnuInsLI", QKeySequence(Qt::SHIFT | Qt::Key_F3), "<LI>w3c</LI>", "<LI></LI>",
         "List item added"},
        {"HR", "cmdHR", "mnuInsHR", QKeySequence(Qt::CTRL | Qt::Key_R), "w3c" + crlf + "<HR>" + crlf,
         crlf + "<HR>" + crlf, "Horizontal rule added"},
        {"Link", "cmdLink", "mnuInsLink", QKeySequence(Qt::CTRL | Qt::Key_L),
         "<a href=\"w3c\">w3c</a>", "<a href=\"\"></a>", "Hyperlink added"},
        {"Email", "cmdEmail", "mnuInsEmail", QKeySequence(Qt::CTRL | Qt::Key_M),
         "<a href=mailto:w3c>w3c</a>", "<a href=mailto:></a>", "Email link added"},
        {"Image", "cmdImagelink", "mnuInsImage", QKeySequence(Qt::CTRL | Qt::Key_G),
         "<IMG SRC=\"w3c\">", "<IMG SRC=\"\">", "Image tag added"},
    };
}


// Runs a command the way the user chose.
void run(WindowFixture &f, const MarkupRow &c, Via via)
{
    // A shortcut is sent to the text box and only fires while the box has focus, so callers move
    // the focus there before using Via::Shortcut.
    switch (via) {
    case Via::Button:
        f.button(QLatin1String(c.button))->click();
        break;
    case Via::MenuItem:
        f.action(QLatin1String(c.menuItem))->trigger();
        break;
    case Via::Shortcut:
        QTest::keySequence(&f.text(), c.shortcut);
        break;
    }
}

// With vias, each command gets a button row and a menu row, plus a shortcut row when it has one:
// 19 commands, 13 with shortcuts, give 51 rows. Without vias there is one row per command.
void addCommandRows(bool withVias)
{
    for (const MarkupRow &c : markupRows()) {
        if (!withVias) {
            QTest::addRow("%s", c.name) << c.name;
            continue;
        }
        QTest::addRow("%s button", c.name) << c.name << int(Via::Button);
        QTest::addRow("%s menu", c.name) << c.name << int(Via::MenuItem);
        if (!c.shortcut.isEmpty())
            QTest::addRow("%s shortcut", c.name) << c.name << int(Via::Shortcut);
    }
}

// Linear search by name; an unknown name returns a value-initialised row whose pointers are null.
MarkupRow rowNamed(const QString &name)
{
    for (const MarkupRow &c : markupRows()) {
        if (name == QLatin1String(c.name))
            return c;
    }
    return {};
}

// Warning every markup command shows when run outside Step 5.
const QString guardText = QStringLiteral("This feature is available only in Step 5.");

}  // namespace

class TestMarkup : public QObject
{
    Q_OBJECT

private slots:
    void commandReplacesTheSelection_data();
    void commandReplacesTheSelection();
    void emptySelectionInsertsAtTheCaret_data();
    void emptySelectionInsertsAtTheCaret();
    void guardOutsideStepFive_data();
    void guardOutsideStepFive();
    void ctrlBEqualsTheBoldButton();
    void multiLineSelectionKeepsItsLineBreak();
    void multiLineSelectionFromACursorBecomesOneListItem();
    void menuWorksWithTheFormatToolbarHidden();
    void tagsBecomePartOfTheStoredBody();
    void longBodyKeepsEverythingOutsideTheSelection();
};

void TestMarkup::commandReplacesTheSelection_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("via");
    addCommandRows(true);
}

void TestMarkup::commandReplacesTheSelection()
{
    QFETCH(QString, command);
    QFETCH(int, via);
    const MarkupRow c = rowNamed(command);
    WindowFixture f;
    f.goToStep(5);
    // "See \"w3c" fills offsets 0 to 7 and CR LF fills 8 and 9, so the second w3c starts at 10; CR
    // and LF count as two characters.
    f.text().setText(QStringLiteral("See \"w3c\r\nw3c here"));
    select(f.text(), 10, 3);  // the second w3c, on the second line
    QCOMPARE(f.text().selText(), QStringLiteral("w3c"));
    f.button("cmdNext")->setFocus();  // the focus must come back to the box
    // A shortcut needs the box to hold the focus, so only that via starts there.
    if (Via(via) == Via::Shortcut)
        f.text().setFocus();
    QSignalSpy said(&f.announcer(), &Announcer::announced);

    run(f, c, Via(via));

    QCOMPARE(f.text().text(), QStringLiteral("See \"w3c\r\n") + c.fromWord + QStringLiteral(" here"));
    // The caret lands just after the inserted text: Bold's "<B>w3c</B>" is 10 characters, so
    // offset 20.
    QCOMPARE(caretOffset(f.text()), 10 + int(c.fromWord.size()));
    QVERIFY(!f.text().textCursor().hasSelection());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    // Each command must announce exactly once, with its row's wording.
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), c.said);
    VERIFY_SCRIPT(f);
}

void TestMarkup::emptySelectionInsertsAtTheCaret_data()
{
    QTest::addColumn<QString>("command");
    addCommandRows(false);
}

void TestMarkup::emptySelectionInsertsAtTheCaret()
{
    QFETCH(QString, command);
    const MarkupRow c = rowNamed(command);
    WindowFixture f;
    f.goToStep(5);
    // "ab" and CR LF fill offsets 0 to 3 and c is at 4, so offset 5 sits between c and d.
    f.text().setText(QStringLiteral("ab\r\ncd"));
    select(f.text(), 5, 0);  // between c and d

    run(f, c, Via::Button);

    QCOMPARE(f.text().text(), QStringLiteral("ab\r\nc") + c.fromNothing + QStringLiteral("d"));
    // For example, LineBreak inserts "<BR>", leaving the caret at 5 + 4 = 9.
    QCOMPARE(caretOffset(f.text()), 5 + int(c.fromNothing.size()));
    QVERIFY(!f.text().textCursor().hasSelection());

    // At the very end of the text, too.
    f.text().moveCursor(QTextCursor::End);
    const QString before = f.text().text();
    // With no selection at the end of the text, the command appends, and the caret follows to the
    // new end.
    run(f, c, Via::Button);
    QCOMPARE(f.text().text(), before + c.fromNothing);
    QCOMPARE(caretOffset(f.text()), int(f.text().text().size()));
    VERIFY_SCRIPT(f);
}

void TestMarkup::guardOutsideStepFive_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("via");
    QTest::addColumn<int>("step");
    // Every command is tried every way at Step 4, then a few rows at Steps 1, 2, 3 and 6 cover
    // both sides of Step 5.
    for (const MarkupRow &c : markupRows()) {
        QTest::addRow("%s button, step 4", c.name) << c.name << int(Via::Button) << 4;
        QTest::addRow("%s menu, step 4", c.name) << c.name << int(Via::MenuItem) << 4;
        if (!c.shortcut.isEmpty())
            QTest::addRow("%s shortcut, step 4", c.name) << c.name << int(Via::Shortcut) << 4;
    }
    QTest::newRow("Bold button, step 1") << QStringLiteral("Bold") << int(Via::Button) << 1;
    QTest::newRow("Bold shortcut, step 2") << QStringLiteral("Bold") << int(Via::Shortcut) << 2;
    QTest::newRow("OL shortcut, step 3") << QStringLiteral("OL") << int(Via::Shortcut) << 3;
    QTest::newRow("Link menu, step 6") << QStringLiteral("Link") << int(Via::MenuItem) << 6;
    QTest::newRow("HR button, step 6") << QStringLiteral("HR") << int(Via::Button) << 6;
}

void TestMarkup::guardOutsideStepFive()
{
    QFETCH(QString, command);
    QFETCH(int, via);
    QFETCH(int, step);
    const MarkupRow c = rowNamed(command);
    WindowFixture f;
    f.goToStep(step);
    // Step 6 keeps an empty box with nothing selected. Elsewhere, 10 characters from offset 2 give
    // "me\r\nselect", a selection across the line break.
    const QString text = step == 6 ? QString() : QStringLiteral("some\r\nselected words");
    if (step != 6) {
        f.text().setText(text);
        select(f.text(), 2, 10);
    }
    const Selection before = selectionOf(f.text());
    // The focus starts on a button so the check below proves the guard hands it back to the box;
    // Next is off at Step 6, so Previous is used there.
    f.button("cmdNext")->isEnabled() ? f.button("cmdNext")->setFocus() : f.button("cmdPrevious")->setFocus();
    if (Via(via) == Via::Shortcut)
        f.text().setFocus();
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    // The warning is scripted to be answered with OK.
    f.platform().expectMessage(guardText, MessageKind::Warning, Answer::Ok);

    run(f, c, Via(via));

    // Exactly one message box, titled with the application name; the text, the selection and the
    // focus are as before, and nothing is announced.
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages.at(0).title, QStringLiteral("Tidewell 2.0"));
    QCOMPARE(f.text().text(), text);
    QVERIFY(selectionOf(f.text()) == before);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    QCOMPARE(said.size(), 0);
    VERIFY_SCRIPT(f);
}

void TestMarkup::ctrlBEqualsTheBoldButton()
{
    // The same keys in two windows: one ends with Ctrl+B, one with the button.
    QString results[2];
    int carets[2];
    // Each pass builds a fresh fixture, so the two windows share no state.
    for (int i = 0; i < 2; ++i) {
        WindowFixture f;
        f.goToStep(5);
        f.type(QStringLiteral("hello world"));
        // Five Shift+Left presses from the end of "hello world" select "world", offsets 6 to 10.
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(&f.text(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(f.text().selText(), QStringLiteral("world"));
        if (i == 0)
            QTest::keyClick(&f.text(), Qt::Key_B, Qt::ControlModifier);
        else
            QTest::mouseClick(f.button("cmdBold"), Qt::LeftButton);
        results[i] = f.text().text();
        carets[i] = caretOffset(f.text());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
        VERIFY_SCRIPT(f);
    }
    // "hello " (6 characters) plus "<B>world</B>" (12) makes 18, and the caret ends after it.
    QCOMPARE(results[0], QStringLiteral("hello <B>world</B>"));
    QCOMPARE(results[1], results[0]);
    QCOMPARE(carets[0], 18);
    QCOMPARE(carets[1], carets[0]);
}

void TestMarkup::multiLineSelectionKeepsItsLineBreak()
{
    WindowFixture f;
    f.goToStep(5);
    f.type(QStringLiteral("line one\nline two\nrest"));
    // Ctrl+Home, Shift+Down and Shift+End select the first two lines; the typed "\n" is read back
    // as CR LF.
    QTest::keyClick(&f.text(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&f.text(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&f.text(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(f.text().selText(), QStringLiteral("line one\r\nline two"));

    f.button("cmdH2")->click();

    QCOMPARE(f.text().text(), QStringLiteral("<H2>line one\r\nline two</H2>\r\nrest"));
    // A real line break in the box, not a character that looks like one.
    QTextDocument *doc = f.text().document();
    // Three blocks show that the CR LF inside the selection stayed a paragraph break after the
    // tags were added.
    QCOMPARE(doc->blockCount(), 3);
    QCOMPARE(doc->findBlockByNumber(0).text(), QStringLiteral("<H2>line one"));
    QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("line two</H2>"));
    QCOMPARE(doc->findBlockByNumber(2).text(), QStringLiteral("rest"));
    // The caret sits after "</H2>": 4 + 8 + 2 + 8 + 5 = 27, in block 1.
    QCOMPARE(caretOffset(f.text()), int(QStringLiteral("<H2>line one\r\nline two</H2>").size()));
    QCOMPARE(f.text().textCursor().blockNumber(), 1);
    VERIFY_SCRIPT(f);
}

void TestMarkup::multiLineSelectionFromACursorBecomesOneListItem()
{
    WindowFixture f;
    f.goToStep(5);
    f.text().setText(QStringLiteral("x\r\na\r\nb\r\nc\r\ny"));
    // "x" and CR LF fill offsets 0 to 2, so a starts at 3, and 7 characters reach c.
    select(f.text(), 3, 7);  // a CR LF b CR LF c
    QCOMPARE(f.text().selText(), QStringLiteral("a\r\nb\r\nc"));

    // Shift+F2 is UL's shortcut; the whole selection, line breaks included, goes into one LI.
    QTest::keyClick(&f.text(), Qt::Key_F2, Qt::ShiftModifier);

    QCOMPARE(f.text().text(), QStringLiteral("x\r\n<UL>\r\n<LI>a\r\nb\r\nc</LI>\r\n</UL>\r\ny"));
    // Seven blocks: x, <UL>, <LI>a, b, c</LI>, </UL> and y.
    QCOMPARE(f.text().document()->blockCount(), 7);
    QCOMPARE(caretOffset(f.text()), int(QStringLiteral("x\r\n<UL>\r\n<LI>a\r\nb\r\nc</LI>\r\n</UL>").size()));
    VERIFY_SCRIPT(f);
}

void TestMarkup::menuWorksWithTheFormatToolbarHidden()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(5);
    // With the format buttons hidden, the menu actions and shortcuts must still work.
    w.findChild<QFrame *>("Frame1")->hide();
    QVERIFY(!f.button("cmdBold")->isVisible());
    f.text().setText(QStringLiteral("a b c"));

    // Bold on "a" makes "<B>a</B> b c", which moves b to offset 9.
    select(f.text(), 0, 1);
    QTest::keyClick(&f.text(), Qt::Key_B, Qt::ControlModifier);
    select(f.text(), 9, 1);  // b
    f.action("mnuInsLink")->trigger();
    // At the end with no selection, Shift+F1 and then H6 insert their empty tags one after the
    // other.
    f.text().moveCursor(QTextCursor::End);
    QTest::keyClick(&f.text(), Qt::Key_F1, Qt::ShiftModifier);
    f.action("mnuInsH6")->trigger();

    QCOMPARE(f.text().text(), QStringLiteral("<B>a</B> <a href=\"b\">b</a> c<OL>\r\n<LI></LI>\r\n</OL><H6></H6>"));

    // Outside Step 5 the hidden toolbar's commands still say so.
    f.run(Command::Previous);
    f.platform().expectMessage(guardText, MessageKind::Warning, Answer::Ok);
    QTest::keyClick(&f.text(), Qt::Key_I, Qt::ControlModifier);
    VERIFY_SCRIPT(f);
}

void TestMarkup::tagsBecomePartOfTheStoredBody()
{
    WindowFixture f;
    MainWindow &w = f.window();
    f.goToStep(5);
    f.type(QStringLiteral("Title"));
    // Shift+Home selects the "Title" just typed.
    QTest::keyClick(&f.text(), Qt::Key_Home, Qt::ShiftModifier);
    f.button("cmdH1")->click();
    f.type(QStringLiteral("\nbody"));
    f.run(Command::Next);
    // The store keeps CR LF line breaks; the step file adds one trailing CR LF after the text, as
    // tst_new's empty Step 1 file "\r\n" also shows.
    QCOMPARE(w.model().store().stepText(5), QStringLiteral("<H1>Title</H1>\r\nbody"));
    QCOMPARE(WindowFixture::readFile(w.model().store().stepFilePath(5)), QByteArray("<H1>Title</H1>\r\nbody\r\n"));
}

void TestMarkup::longBodyKeepsEverythingOutsideTheSelection()
{
    // About 10 MB of body, many lines; a word in the middle is made bold.
    WindowFixture f;
    f.goToStep(5);
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\r\n");
    // The line is 63 characters with its CR LF, so 10485760 / 63 gives 166440 lines, 83220 on each
    // side, and "middle" starts at 5242860.
    const int lines = 10 * 1024 * 1024 / int(line.size());
    QString body;
    // Room for both halves plus "middle\r\n".
    body.reserve(line.size() * lines + 16);
    for (int i = 0; i < lines / 2; ++i)
        body += line;
    const int wordAt = int(body.size());
    body += QStringLiteral("middle\r\n");
    for (int i = 0; i < lines / 2; ++i)
        body += line;
    f.text().setText(body);
    select(f.text(), wordAt, 6);

    f.button("cmdBold")->click();

    const QString after = f.text().text();
    // "<B>" and "</B>" add 3 + 4 = 7 characters.
    QCOMPARE(after.size(), body.size() + 7);
    QVERIFY(after.startsWith(QStringView(body).left(wordAt)));
    // 15 characters: the 13 of the tagged word and the CR LF after it.
    QCOMPARE(after.mid(wordAt, 15), QStringLiteral("<B>middle</B>\r\n"));
    QVERIFY(after.endsWith(QStringView(body).mid(wordAt + 6)));
    // The caret ends after "</B>": 3 + 6 + 4 = 13 past wordAt.
    QCOMPARE(caretOffset(f.text()), wordAt + 13);
}

QTEST_MAIN(TestMarkup)
#include "tst_markup.moc"
