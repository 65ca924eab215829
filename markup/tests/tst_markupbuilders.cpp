// The pure builders of the markup commands: tag replacements and the
// font tag with its size and colour tables.

#include "markup/fonttag.h"
#include "markup/messages.h"
#include "markup/tagcommands.h"

#include <QSet>
#include <QtTest>
#include <limits>

using namespace tidewell;

// The enum and the font struct must be declared as metatypes before addColumn and QFETCH can carry
// them as test data.
Q_DECLARE_METATYPE(tidewell::TagCommand)
Q_DECLARE_METATYPE(tidewell::FontAttributes)

class TestMarkupBuilders : public QObject
{
    Q_OBJECT

private slots:
    void tagReplacements_data();
    void tagReplacements();
    void tagReplacementsOfAnEmptySelection_data();
    void tagReplacementsOfAnEmptySelection();
    void everyCommandHasItsOwnConfirmation();


    void sizeCodes_data();
    void sizeCodes();
    void colorNames_data();
    void colorNames();
    void namedColorsAreSixteenDistinctValues();

    void fontTags_data();
    void fontTags();

    void messagesAreExact();
};

namespace {

const QString crlf = QStringLiteral("\r\n");

// Every command with its replacement written as in the command table: {S}
// stands for the selected text, and {Q} for one quotation mark.
struct CommandRow
{
    TagCommand command;
    // This is the first half of each generated row label and the failure message in the
    // confirmation test.
    const char *name;
    // The expected output for the command, expanded once per selection by expand().
    const char *pattern;
};

// Holds one row for each of the nineteen enumerators. everyCommandHasItsOwnConfirmation walks this
// table, so a new TagCommand needs a row here to be checked at all.
const CommandRow commandRows[] = {
    {TagCommand::Bold, "bold", "<B>{S}</B>"},
    {TagCommand::Italics, "italics", "<I>{S}</I>"},
    {TagCommand::Underline, "underline", "<U>{S}</U>"},
    {TagCommand::Strikethru, "strikethru", "<Strike>{S}</Strike>"},
    {TagCommand::H1, "h1", "<H1>{S}</H1>"},
    {TagCommand::H2, "h2", "<H2>{S}</H2>"},
    {TagCommand::H3, "h3", "<H3>{S}</H3>"},
    {TagCommand::H4, "h4", "<H4>{S}</H4>"},
    {TagCommand::H5, "h5", "<H5>{S}</H5>"},
    {TagCommand::H6, "h6", "<H6>{S}</H6>"},
    {TagCommand::Paragraph, "paragraph", "<P>{S}</P>"},
    {TagCommand::ListItem, "list item", "<LI>{S}</LI>"},
    {TagCommand::LineBreak, "line break", "<BR>{S}"},
    {TagCommand::HorizontalRule, "horizontal rule", "{S}\r\n<HR>\r\n"},
    {TagCommand::OrderedList, "ordered list", "<OL>\r\n<LI>{S}</LI>\r\n</OL>"},
    {TagCommand::UnorderedList, "unordered list", "<UL>\r\n<LI>{S}</LI>\r\n</UL>"},
    {TagCommand::Hyperlink, "hyperlink", "<a href={Q}{S}{Q}>{S}</a>"},
    {TagCommand::EmailLink, "email link", "<a href=mailto:{S}>{S}</a>"},
    {TagCommand::Image, "image", "<IMG SRC={Q}{S}{Q}>"},
};

// {Q} is replaced before {S}, so placeholder-like text inside the selection is inserted untouched.
// For example, "<a href={Q}{S}{Q}>{S}</a>" with "w" gives <a href="w">w</a>.
QString expand(const char *pattern, const QString &selected)
{
    return QString::fromLatin1(pattern)
        .replace(QStringLiteral("{Q}"), QStringLiteral("\""))
        .replace(QStringLiteral("{S}"), selected);
}

}  // namespace

// Crosses every command with seven selections, giving 19 × 7 = 133 rows, then adds two rows
// written out in full. This way each expected string comes from the one pattern table.
void TestMarkupBuilders::tagReplacements_data()
{
    QTest::addColumn<TagCommand>("command");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char *name;
        QString text;
    } selections[] = {
        {"empty", QString()},
        {"word", QStringLiteral("widgets")},
        {"two lines", QStringLiteral("line one") + crlf + QStringLiteral("line two")},
        {"three lines", QStringLiteral("a") + crlf + QStringLiteral("b") + crlf + QStringLiteral("c")},
        {"tags and quotes", QStringLiteral("<B>say \"hi\"</B> & 'so'")},
        {"spaces kept", QStringLiteral("  padded word  ")},
        {"ends with line end", QStringLiteral("last") + crlf},
    };
    // Row labels combine both names, as in "bold, two lines".
    for (const CommandRow &row : commandRows) {
        for (const auto &sel : selections) {
            QTest::addRow("%s, %s", row.name, sel.name)
                << row.command << sel.text << expand(row.pattern, sel.text);
        }
    }
    // Two worked examples spelled out in full.
    QTest::newRow("bold twice") << TagCommand::Bold << QStringLiteral("<B>w</B>")
                                << QStringLiteral("<B><B>w</B></B>");
    // The inner CR LFs of the selection stay inside the one LI. Only the list's own line ends
    // surround it.
    QTest::newRow("list of three lines stays one item")
        << TagCommand::UnorderedList << QStringLiteral("a\r\nb\r\nc")
        << QStringLiteral("<UL>\r\n<LI>a\r\nb\r\nc</LI>\r\n</UL>");
}

void TestMarkupBuilders::tagReplacements()
{
    QFETCH(TagCommand, command);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    // The whole string is compared, so any change in tag case, spacing or line ends fails.
    QCOMPARE(tagReplacement(command, selected), expected);
}

// Spells out the empty-selection results literally, as a cross-check of the pattern expansion,
// where an empty {S} simply disappears.
void TestMarkupBuilders::tagReplacementsOfAnEmptySelection_data()
{
    QTest::addColumn<TagCommand>("command");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bold: seven characters") << TagCommand::Bold << QStringLiteral("<B></B>");
    QTest::newRow("line break alone") << TagCommand::LineBreak << QStringLiteral("<BR>");
    QTest::newRow("rule on its own line") << TagCommand::HorizontalRule << QStringLiteral("\r\n<HR>\r\n");
    QTest::newRow("empty list item") << TagCommand::OrderedList << QStringLiteral("<OL>\r\n<LI></LI>\r\n</OL>");
    QTest::newRow("empty anchor") << TagCommand::Hyperlink << QStringLiteral("<a href=\"\"></a>");
    QTest::newRow("empty mail anchor") << TagCommand::EmailLink << QStringLiteral("<a href=mailto:></a>");
    QTest::newRow("empty image") << TagCommand::Image << QStringLiteral("<IMG SRC=\"\">");
}

void TestMarkupBuilders::tagReplacementsOfAnEmptySelection()
{
    QFETCH(TagCommand, command);
    QFETCH(QString, expected);
    QCOMPARE(tagReplacement(command, QString()), expected);
}

// Checks that each confirmation is non-empty, fits on one line (no CR) and differs from all the
// others. A set collects the texts to find duplicates, and three are then pinned to their exact
// wording.
void TestMarkupBuilders::everyCommandHasItsOwnConfirmation()
{
    QSet<QString> seen;
    for (const CommandRow &row : commandRows) {
        const QString said = tagConfirmation(row.command);
        QVERIFY2(!said.isEmpty(), row.name);
        QVERIFY2(!said.contains(QLatin1Char('\r')), row.name);
        // On failure, the duplicated text itself is the message.
        QVERIFY2(!seen.contains(said), qPrintable(said));
        seen.insert(said);
    }
    QCOMPARE(tagConfirmation(TagCommand::Bold), QStringLiteral("Bold tags added"));
    QCOMPARE(tagConfirmation(TagCommand::OrderedList), QStringLiteral("Ordered list added"));
    QCOMPARE(tagConfirmation(TagCommand::Hyperlink), QStringLiteral("Hyperlink added"));
}

// Repeats the sixteen rows of the size table, then adds sizes between, below, above and near them.
// All of the added sizes are expected to give "2".
void TestMarkupBuilders::sizeCodes_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("code");
    const struct
    {
        double points;
        const char *code;
    } rows[] = {
        {8, "1"},  {9, "1"},  {10, "2"}, {11, "2"}, {12, "2"}, {14, "3"}, {16, "3"},
        {18, "3"}, {20, "3"}, {22, "4"}, {24, "4"}, {26, "4"}, {28, "4"}, {36, "5"},
        {48, "6"}, {72, "7"},
        // Sizes that match no row.
        {13, "2"}, {15, "2"}, {30, "2"}, {10.5, "2"}, {7, "2"}, {73, "2"}, {100, "2"},
        {0, "2"},  {-12, "2"}, {8.5, "2"}, {71.999, "2"},
    };
    for (const auto &r : rows)
        QTest::addRow("%g pt", r.points) << r.points << QString::fromLatin1(r.code);
    // NaN equals nothing, so it falls through to "2".
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("2");
    // 14.0f is exactly representable, so widening it to double still matches the 14 row.
    QTest::newRow("single-precision 14") << double(14.0f) << QStringLiteral("3");
}

void TestMarkupBuilders::sizeCodes()
{
    QFETCH(double, points);
    QFETCH(QString, code);
    QCOMPARE(fontSizeCode(points), code);
}

void TestMarkupBuilders::colorNames_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("name");
    const struct
    {
        int r, g, b;
        const char *name;
    } rows[] = {
        {0, 0, 0, "black"},       {128, 0, 0, "maroon"},     {0, 128, 0, "green"},
        {128, 128, 0, "olive"},   {0, 0, 128, "navy"},       {128, 0, 128, "purple"},
        {0, 128, 128, "teal"},    {128, 128, 128, "gray"},   {192, 192, 192, "silver"},
        {255, 0, 0, "red"},       {0, 255, 0, "lime"},       {255, 255, 0, "yellow"},
        {0, 0, 255, "blue"},      {255, 0, 255, "fuchsia"},  {0, 255, 255, "aqua"},
        {255, 255, 255, "white"},
        // Colours without a name.
        {255, 128, 0, "black"},   {1, 0, 0, "black"},        {192, 0, 0, "black"},
        {254, 255, 255, "black"},
    };
    for (const auto &r : rows) {
        // Red goes into the lowest byte, green into the next and blue into the third. So 255, 0,
        // 255 gives 255 | 255 << 16 = 16711935, the fuchsia row.
        const quint32 value = quint32(r.r) | quint32(r.g) << 8 | quint32(r.b) << 16;
        QTest::addRow("%d %d %d", r.r, r.g, r.b) << value << QString::fromLatin1(r.name);
    }
    // The decimal values of the colour table, for a few rows.
    QTest::newRow("255 is red") << quint32(255) << QStringLiteral("red");
    QTest::newRow("16711935 is fuchsia") << quint32(16711935) << QStringLiteral("fuchsia");
    QTest::newRow("12632256 is silver") << quint32(12632256) << QStringLiteral("silver");
    // The lookup compares the whole 32 bits, so a value with the top byte set matches no row.
    QTest::newRow("high byte set") << quint32(0x80000005) << QStringLiteral("black");
    QTest::newRow("white with high byte") << quint32(0x01FFFFFF) << QStringLiteral("black");
}

void TestMarkupBuilders::colorNames()
{
    QFETCH(quint32, value);
    QFETCH(QString, name);
    QCOMPARE(colorName(value), name);
}

// Checks that there are sixteen entries with no repeated value and lower-case names. It also
// checks that colorName returns each entry's own name, which depends on the values being distinct
// because the search stops at the first match. Black must come first and white last.
void TestMarkupBuilders::namedColorsAreSixteenDistinctValues()
{
    const QList<NamedColor> &colors = namedColors();
    QCOMPARE(colors.size(), 16);
    QSet<quint32> values;
    for (const NamedColor &c : colors) {
        QVERIFY(!values.contains(c.value));
        values.insert(c.value);
        QCOMPARE(c.name, c.name.toLower());
        QCOMPARE(colorName(c.value), c.name);
    }
    QCOMPARE(colors.first().name, QStringLiteral("black"));
    QCOMPARE(colors.last().name, QStringLiteral("white"));
}

void TestMarkupBuilders::fontTags_data()
{
    QTest::addColumn<FontAttributes>("font");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");

    FontAttributes boldRed;
    boldRed.face = QStringLiteral("Arial");
    boldRed.points = 14;
    // The value 255 is the red entry in the table.
    boldRed.color = 255;
    boldRed.bold = true;
    QTest::newRow("bold only, 14 pt, red")
        << boldRed << QStringLiteral("Hello")
        << QStringLiteral("<B><FONT COLOR=\"red\" face=\"Arial\" size=\"3\">Hello</FONT></B>");

    // Copies boldRed, so the face stays Arial and bold stays set, then adds the other three
    // effects.
    FontAttributes all = boldRed;
    all.italic = all.underline = all.strikethru = true;
    all.points = 72;
    all.color = 16711935;
    QTest::newRow("all four effects nest")
        << all << QStringLiteral("x")
        << QStringLiteral("<B><I><U><Strike><FONT COLOR=\"fuchsia\" face=\"Arial\" size=\"7\">x"
                          "</FONT></Strike></U></I></B>");

    FontAttributes plain;
    plain.face = QStringLiteral("Times New Roman");
    plain.points = 12;
    plain.color = 0;
    QTest::newRow("no effect, 12 pt, black, face with spaces")
        << plain << QStringLiteral("text")
        << QStringLiteral("<FONT COLOR=\"black\" face=\"Times New Roman\" size=\"2\">text</FONT>");

    // An empty selection still produces a complete opening and closing FONT tag.
    QTest::newRow("nothing selected")
        << plain << QString() << QStringLiteral("<FONT COLOR=\"black\" face=\"Times New Roman\" size=\"2\"></FONT>");

    FontAttributes italicUnderline = plain;
    italicUnderline.italic = true;
    italicUnderline.underline = true;
    italicUnderline.points = 10.5;
    italicUnderline.color = 0x0080FF;  // red 255, green 128, blue 0
    QTest::newRow("two effects, odd size, unnamed colour")
        << italicUnderline << QStringLiteral("a\r\nb")
        << QStringLiteral("<I><U><FONT COLOR=\"black\" face=\"Times New Roman\" size=\"2\">a\r\nb</FONT></U></I>");

    FontAttributes strikeOnly = plain;
    strikeOnly.strikethru = true;
    strikeOnly.points = 8;
    strikeOnly.color = 8421376;
    QTest::newRow("strike-out only, 8 pt, teal")
        << strikeOnly << QStringLiteral("old")
        << QStringLiteral("<Strike><FONT COLOR=\"teal\" face=\"Times New Roman\" size=\"1\">old</FONT></Strike>");
}

void TestMarkupBuilders::fontTags()
{
    QFETCH(FontAttributes, font);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    // Compares the whole tag, so the order of attributes, quoting and nesting all count.
    QCOMPARE(fontTag(font, selected), expected);
}

void TestMarkupBuilders::messagesAreExact()
{
    // Pins the exact texts, including the CR LF between the warning's two lines.
    QCOMPARE(stepFiveOnlyMessage(), QStringLiteral("This feature is available only in Step 5."));
    QCOMPARE(fontOverrideWarning(), QStringLiteral("These font specifications will over-ride\r\n"
                                                   "your font settings in your CSS file."));
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object, since these builders
// need none.
QTEST_APPLESS_MAIN(TestMarkupBuilders)
#include "tst_markupbuilders.moc"
