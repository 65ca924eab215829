// The font button: the font dialog as scripted, the FONT tag around the
// selection, the warning, and Cancel.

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

// The only message expected when the font button is used outside Step 5.
const QString guardText = QStringLiteral("This feature is available only in Step 5.");

// The warning text carries CR LF between its two lines.
const QString overrideWarning =
    QStringLiteral("These font specifications will over-ride\r\nyour font settings in your CSS file.");

}  // namespace

class TestFontTag : public QObject
{
    Q_OBJECT

private slots:
    void fontTagFromTheChosenFont_data();
    void fontTagFromTheChosenFont();
    void fontDialogCancelChangesNothing();
    void fontButtonOutsideStepFiveShowsOnlyTheGuard();
};
// Registers FontChoice so it can serve as a QTest data column.
Q_DECLARE_METATYPE(tidewell::FontChoice)

void TestFontTag::fontTagFromTheChosenFont_data()
{
    QTest::addColumn<FontChoice>("font");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");

    FontChoice boldRed;
    boldRed.name = QStringLiteral("Nimbus Sans");
    boldRed.size = 14;
    boldRed.color = 255;
    boldRed.bold = true;
    // 14 pt becomes size "3", 255 becomes "red", and bold adds a B pair outside the FONT tag.
    QTest::newRow("bold only, 14 pt, red")
        << boldRed << QStringLiteral("w3c")
        << QStringLiteral("<B><FONT COLOR=\"red\" face=\"Nimbus Sans\" size=\"3\">w3c</FONT></B>");

    FontChoice all = boldRed;
    all.italic = all.underline = all.strikethru = true;
    all.size = 9;
    all.color = 16711935;
    // Effects nest B, I, U, Strike from outside in, around FONT. 9 pt gives size "1", and 16711935
    // gives "fuchsia".
    QTest::newRow("all four effects nest")
        << all << QStringLiteral("w3c")
        << QStringLiteral("<B><I><U><Strike><FONT COLOR=\"fuchsia\" face=\"Nimbus Sans\" size=\"1\">w3c"
                          "</FONT></Strike></U></I></B>");

    FontChoice plain;
    plain.name = QStringLiteral("DejaVu Serif");
    plain.size = 12;
    plain.color = 0;
    // With no effects, only the FONT pair is written; 12 pt gives size "2" and 0 gives "black".
    QTest::newRow("no effect, 12 pt, black")
        << plain << QStringLiteral("w3c")
        << QStringLiteral("<FONT COLOR=\"black\" face=\"DejaVu Serif\" size=\"2\">w3c</FONT>");

    FontChoice odd = plain;
    odd.size = 10.5;
    odd.color = 0x0080FF;
    // A colour with no name is written as "black", 10.5 pt gives size "2", and an empty selection
    // yields an empty tag pair.
    QTest::newRow("nothing selected, 10.5 pt, unnamed colour")
        << odd << QString() << QStringLiteral("<FONT COLOR=\"black\" face=\"DejaVu Serif\" size=\"2\"></FONT>");
}

void TestFontTag::fontTagFromTheChosenFont()
{
    QFETCH(FontChoice, font);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    WindowFixture f;
    f.goToStep(5);
    // The brackets show that text outside the selection is left untouched.
    f.text().setText(QStringLiteral("[") + selected + QStringLiteral("]"));
    select(f.text(), 1, int(selected.size()));
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    // The scripted dialog answer and the warning are queued in the order the button will ask for
    // them; VERIFY_SCRIPT later checks they were used.
    f.platform().expectFont(font);
    f.platform().expectMessage(overrideWarning, MessageKind::Warning, Answer::Ok);

    QTest::mouseClick(f.button("cmdFontStyle"), Qt::LeftButton);

    QCOMPARE(f.text().text(), QStringLiteral("[") + expected + QStringLiteral("]"));
    // The caret lands just after the inserted tags: the one bracket plus the length of the
    // expected text.
    QCOMPARE(caretOffset(f.text()), 1 + int(expected.size()));
    QVERIFY(!f.text().textCursor().hasSelection());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    QCOMPARE(f.platform().messages.at(0).title, QStringLiteral("Tidewell 2.0"));
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Font tags added"));
    VERIFY_SCRIPT(f);
}

void TestFontTag::fontDialogCancelChangesNothing()
{
    WindowFixture f;
    f.goToStep(5);
    f.text().setText(QStringLiteral("keep\r\nthis"));
    select(f.text(), 2, 5);
    const Selection before = selectionOf(f.text());
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    // A null font answer stands for the user cancelling the dialog.
    f.platform().expectFont(std::nullopt);

    f.button("cmdFontStyle")->click();

    QCOMPARE(f.text().text(), QStringLiteral("keep\r\nthis"));
    QVERIFY(selectionOf(f.text()) == before);
    // On cancel, the override warning is never shown.
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(), QStringLiteral("Font cancelled"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

void TestFontTag::fontButtonOutsideStepFiveShowsOnlyTheGuard()
{
    WindowFixture f;
    f.goToStep(3);
    f.text().setText(QStringLiteral("style.css"));
    select(f.text(), 0, 5);
    const Selection before = selectionOf(f.text());
    f.platform().expectMessage(guardText, MessageKind::Warning, Answer::Ok);

    f.button("cmdFontStyle")->click();

    // The guard stops the button before the font dialog is ever requested.
    QVERIFY(f.platform().fontRequests.isEmpty());
    QCOMPARE(f.text().text(), QStringLiteral("style.css"));
    QVERIFY(selectionOf(f.text()) == before);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestFontTag)
#include "tst_fonttag.moc"
