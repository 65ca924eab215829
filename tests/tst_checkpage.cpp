// Check Page as a user meets it: the page as Finish would write it now,
// the Page check window's list, Enter to a finding's place, Escape, and
// the mend of a picture without alternative text.

#include "dialogs/pagecheckwindow.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// The text prompt that Add alternative text must ask, word for word, for the picture in
// twoFindings.
const QString imageQuestion =
    "What does the picture pump.jpg show? A screen reader will say your words instead of the file name.";

// The step texts of a page with two findings: a quotation mark in the
// description, and a picture without alternative text on the body's third line.
const QStringList twoFindings = {"pumps", "The \"best\" pumps", "", "Pumps",
                                 "<P>Our pumps.</P>\n<P>The hand pump:\n<IMG SRC=\"pump.jpg\"></P>"};

// The check window is a child of the main window, found by object name; it is null until F7 first
// makes it.
PageCheckWindow *checkWindow(WindowFixture &f)
{
    return f.window().findChild<PageCheckWindow *>(QStringLiteral("frmPageCheck"));
}

QListWidget *findingList(WindowFixture &f)
{
    PageCheckWindow *w = checkWindow(f);
    // Null when no check window exists yet.
    return w ? w->findChild<QListWidget *>(QStringLiteral("lstFindings")) : nullptr;
}

QStringList listLines(QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Presses F7 in the main window and waits for the findings in the list.
QListWidget *checkThePage(WindowFixture &f)
{
    f.press(QKeySequence(Qt::Key_F7));
    QListWidget *list = findingList(f);
    if (list && !QTest::qWaitFor([list] { return !listLines(list).contains("Checking the page..."); }, 10000))
        return nullptr;
    if (list && !QTest::qWaitFor([list] { return QApplication::activeWindow() == list->window(); }))
        return nullptr;
    return list;
}

}  // namespace

class TestCheckPage : public QObject
{
    Q_OBJECT

private slots:
    void listsTheFindingsAndGoesToTheirPlaces();
    void checksTheStepBeingEdited();
    void nothingToMend();
    void openedPageGoesToTheLine();
    void addAlternativeText();
    void addAlternativeTextCancelled();
    void emptyTitleGoesToStep4();
    void largePageIsCheckedWhileTheWindowGoesOn();
};

void TestCheckPage::listsTheFindingsAndGoesToTheirPlaces()
{
    WindowFixture f;
    f.typeAllSteps(twoFindings);
    QListWidget *list = checkThePage(f);
    QVERIFY(list);
    QVERIFY(checkWindow(f)->isVisible());
    QVERIFY(!checkWindow(f)->isModal());
    QCOMPARE(listLines(list),
             QStringList({"Step 2: the description holds a quotation mark, which ends the description "
                          "early; the rest is lost.",
                          "Step 5, line 3: the picture pump.jpg has no alternative text; a screen reader "
                          "will read only its file name."}));
    // The first finding is current and the list takes the keyboard; the compare retries because
    // focus moves through the event loop.
    QCOMPARE(list->currentRow(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));

    // Enter on the picture: Step 5, the tag selected; the list stays.
    QTest::keyClick(list, Qt::Key_Down);
    // Return on the second finding switches to Step 5 and selects the whole IMG tag, while the
    // check window stays visible.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(f.model().step(), 5);
    // The box holds CR LF line ends, so the typed text is compared with each \n turned into \r\n.
    QCOMPARE(f.text().text(), QString(twoFindings[4]).replace("\n", "\r\n"));
    QCOMPARE(f.text().selText(), QStringLiteral("<IMG SRC=\"pump.jpg\">"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    QVERIFY(checkWindow(f)->isVisible());

    // Enter on the description: Step 2, the quotation mark selected; the
    // body, left, is kept.
    QTest::keyClick(list, Qt::Key_Up);
    // Key_Enter, the keypad key, acts as Return does.
    QTest::keyClick(list, Qt::Key_Enter);
    QCOMPARE(f.model().step(), 2);
    QCOMPARE(f.text().selText(), QStringLiteral("\""));
    // Step 2 is an ordinary editable step: Previous is enabled and the box is unlocked.
    QVERIFY(f.action(Command::Previous)->isEnabled());
    QVERIFY(!f.text().isLocked());
    // Leaving Step 5 stored its text, with CR LF line ends.
    QCOMPARE(f.model().store().pageText(5), QString(twoFindings[4]).replace("\n", "\r\n"));

    // Escape closes the window; the keyboard goes back to the text box.
    QTest::keyClick(list, Qt::Key_Escape);
    // The window is hidden, not destroyed: checkWindow still finds it.
    QVERIFY(!checkWindow(f)->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
}

void TestCheckPage::checksTheStepBeingEdited()
{
    // The text in the box counts, not yet stored, as Save would write it.
    WindowFixture f;
    // Only Step 4 gets a text, typed but not yet stored. The sole finding concerns the
    // description, so the typed title was counted, while pageText(4) shows that the check stored
    // nothing.
    f.goToStep(4);
    f.type("Pumps");
    QListWidget *list = checkThePage(f);
    QVERIFY(list);
    QCOMPARE(listLines(list),
             QStringList({"Step 2: the description is empty; search engines will show no summary of your page."}));
    QCOMPARE(f.model().store().pageText(4), QString());  // the check stores nothing
}

void TestCheckPage::nothingToMend()
{
    WindowFixture f;
    f.typeAllSteps({"pumps", "All about pumps", "", "Pumps", "<P>We sell pumps.</P>"});
    QListWidget *list = checkThePage(f);
    QVERIFY(list);
    // With no findings, the list shows a single line, the same sentence is announced, and Go to is
    // disabled.
    QCOMPARE(listLines(list), QStringList({"The page check found nothing to mend."}));
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("The page check found nothing to mend."));
    QVERIFY(!checkWindow(f)->findChild<QPushButton *>("cmdGoTo")->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);  // goes nowhere
    // The test expects typeAllSteps to leave the wizard at step 6, and Return on the line keeps it
    // there.
    QCOMPARE(f.model().step(), 6);
}

void TestCheckPage::openedPageGoesToTheLine()
{
    WindowFixture f;
    f.openNewFile("pumps.html", "<html><head><title>Pumps</title></head>\n<body>\n<p>\n"
                                "<img src=\"pump.jpg\">\n</p></body></html>\n");
    QListWidget *list = checkThePage(f);
    QVERIFY(list);
    QCOMPARE(listLines(list),
             QStringList({"Line 1: the page does not say at its top which kind of HTML it is (a DOCTYPE "
                          "line); browsers have to guess how to show it.",
                          "Line 4: the picture pump.jpg has no alternative text; a screen reader will "
                          "read only its file name."}));
    // With no title finding, the title button is off; Go to is on, and on the picture line Add
    // alternative text is on too.
    QVERIFY(!checkWindow(f)->findChild<QPushButton *>("cmdGoToTitle")->isEnabled());
    QVERIFY(checkWindow(f)->findChild<QPushButton *>("cmdGoTo")->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(checkWindow(f)->findChild<QPushButton *>("cmdAddAlt")->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(f.model().step(), 5);
    // The selection keeps the file's lowercase tag.
    QCOMPARE(f.text().selText(), QStringLiteral("<img src=\"pump.jpg\">"));
}

void TestCheckPage::addAlternativeText()
{
    WindowFixture f;
    f.typeAllSteps(twoFindings);
    QListWidget *list = checkThePage(f);
    QVERIFY(list);
    QTest::keyClick(list, Qt::Key_Down);
    // The answer holds characters that would break the attribute: in the ALT value, quotes become
    // &quot;, and < and > become &lt; and &gt;.
    f.platform().expectTextPrompt(imageQuestion, QStringLiteral("A \"Jumbo\" <red> pump"));
    // The access key clicks its button after a short animation.
    QSignalSpy clicked(checkWindow(f)->findChild<QPushButton *>("cmdAddAlt"), &QPushButton::clicked);
    // Alt+A reaches the button through its access key. Its click comes after an animation, so the
    // test waits up to five seconds.
    QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
    QVERIFY(clicked.wait(5000));
    VERIFY_SCRIPT(f);

    const QString mended = "<P>Our pumps.</P>\r\n<P>The hand pump:\r\n"
                           "<IMG SRC=\"pump.jpg\" ALT=\"A &quot;Jumbo&quot; &lt;red&gt; pump\"></P>";
    QCOMPARE(f.model().step(), 5);
    QCOMPARE(f.text().text(), mended);
    // The mend counts as unsaved work. The list is checked again against the mended page, which
    // leaves only the Step 2 finding.
    QVERIFY(f.model().hasUnsavedWork());
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("Alternative text added to the picture pump.jpg"));
    // The list follows the mended page; Save writes it.
    QCOMPARE(listLines(list).size(), 1);
    QVERIFY(listLines(list).first().startsWith("Step 2:"));
    // One Undo takes the mend back.
    f.run(Command::Undo);
    QCOMPARE(f.text().text(), QString(twoFindings[4]).replace("\n", "\r\n"));
}

void TestCheckPage::addAlternativeTextCancelled()
{
    WindowFixture f;
    f.typeAllSteps(twoFindings);
    QListWidget *list = checkThePage(f);
    QVERIFY(list);
    QTest::keyClick(list, Qt::Key_Down);
    // Answering the prompt with Cancel changes nothing: the wizard stays at step 6, the stored
    // body is unchanged, and both findings remain.
    f.platform().expectTextPrompt(imageQuestion, std::nullopt);
    // A direct click, so no animation has to be waited for.
    checkWindow(f)->findChild<QPushButton *>("cmdAddAlt")->click();
    VERIFY_SCRIPT(f);
    QCOMPARE(f.model().step(), 6);
    QCOMPARE(f.model().store().pageText(5), QString(twoFindings[4]).replace("\n", "\r\n"));
    QCOMPARE(f.announcer().lastMessage(), QStringLiteral("No alternative text added."));
    QCOMPARE(listLines(list).size(), 2);
}

void TestCheckPage::emptyTitleGoesToStep4()
{
    WindowFixture f;
    f.typeAllSteps({"pumps", "All about pumps", "", "", "<P>We sell pumps.</P>"});
    QListWidget *list = checkThePage(f);
    QVERIFY(list);
    QCOMPARE(listLines(list).size(), 1);
    QVERIFY(listLines(list).first().startsWith("Step 4: the page has no title;"));
    QPushButton *giveTitle = checkWindow(f)->findChild<QPushButton *>("cmdGoToTitle");
    QVERIFY(giveTitle->isEnabled());
    // The title button goes to Step 4 with the box unlocked and focused.
    giveTitle->click();
    QCOMPARE(f.model().step(), 4);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    QVERIFY(!f.text().isLocked());
}

void TestCheckPage::largePageIsCheckedWhileTheWindowGoesOn()
{
    WindowFixture f;
    f.typeAllSteps({"pumps", "All about pumps", "", "Pumps", ""});
    // Goes back from step 6 to Step 5, where the large body is pasted.
    f.run(Command::Previous);
    QString body;
    // Repeats one paragraph line until the body reaches 307200 characters, then adds a picture
    // without alternative text at the end.
    while (body.size() < 300 * 1024)
        body += "<P>We sell pumps of every kind, for wells and for ponds.</P>\r\n";
    body += "<IMG SRC=\"pump.jpg\">";
    // Paste reads the scripted platform's clipboard field.
    f.platform().clipboard = body;
    f.run(Command::Paste);
    f.press(QKeySequence(Qt::Key_F7));
    QListWidget *list = findingList(f);
    QVERIFY(list);
    // The window shows that the check runs, and takes keys meanwhile.
    QCOMPARE(listLines(list), QStringList({"Checking the page..."}));
    // The real finding can take up to twenty seconds to replace the placeholder.
    QTRY_VERIFY_WITH_TIMEOUT(listLines(list).first().contains("pump.jpg"), 20000);
    QCOMPARE(listLines(list).size(), 1);
    QVERIFY(listLines(list).first().startsWith(QStringLiteral("Step 5, line %1:").arg(body.count("\r\n") + 1)));
}

QTEST_MAIN(TestCheckPage)
#include "tst_checkpage.moc"
