// The page check without a window: which findings a page gives, where the
// user finds them, and the words they are told in.

#include "pagecheck/pagecheck.h"
#include "pagecheck/pagelayout.h"

#include <QtTest>

using namespace tidewell;

// Lets PageTexts serve as a QTest data column.
Q_DECLARE_METATYPE(PageTexts)

namespace {

// Gives each kind the name used in the expected strings; a value outside the enumerators gives
// "?".
QString kindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::UnclosedTag: return "UnclosedTag";
    case FindingKind::StrayEndTag: return "StrayEndTag";
    case FindingKind::UnknownTag: return "UnknownTag";
    case FindingKind::QuoteInText: return "QuoteInText";
    case FindingKind::BrokenAttribute: return "BrokenAttribute";
    case FindingKind::ImageWithoutAlt: return "ImageWithoutAlt";
    case FindingKind::EmptyTitle: return "EmptyTitle";
    case FindingKind::EmptyDescription: return "EmptyDescription";
    case FindingKind::LinkTextIsAddress: return "LinkTextIsAddress";
    case FindingKind::NoDoctype: return "NoDoctype";
    case FindingKind::UnfinishedEntity: return "UnfinishedEntity";
    case FindingKind::OtherMarkup: return "OtherMarkup";
    }
    return "?";
}

// "Kind step:line start+length subject", one per finding.
QStringList described(const QList<Finding> &findings)
{
    QStringList lines;
    for (const Finding &f : findings) {
        // trimmed drops the trailing space an empty subject leaves, giving for example
        // "QuoteInText 1:1 7+1".
        lines << QStringLiteral("%1 %2:%3 %4+%5 %6")
                     .arg(kindName(f.kind))
                     .arg(f.place.step)
                     .arg(f.place.line)
                     .arg(f.place.start)
                     .arg(f.place.length)
                     .arg(f.subject)
                     .trimmed();
    }
    return lines;
}

// A page with nothing wrong but what a row puts in.
PageTexts goodPage()
{
    // The five texts in the order keywords, description, style sheet, title, body; the clean page
    // row expects no findings for it.
    return {"pumps, water", "All about our pumps", "style.css", "Pumps", "<P>We sell pumps.</P>"};
}

}  // namespace

class TestPageCheck : public QObject
{
    Q_OBJECT

private slots:
    void assembledPage_data();
    void assembledPage();
    void openedPage_data();
    void openedPage();
    void stepPlaces_data();
    void stepPlaces();
    void checkerColumns();
    void sentences_data();
    void sentences();
};

void TestPageCheck::assembledPage_data()
{
    QTest::addColumn<PageTexts>("texts");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("clean page") << goodPage() << QStringList();

    PageTexts t = goodPage();
    t.body = "<P>Hello <B>world\r\nmore</P>";
    QTest::newRow("unclosed B") << t << QStringList{"UnclosedTag 5:1 9+3 B"};

    t = goodPage();
    t.body = "<P>one</I> two</P>";
    QTest::newRow("closing tag of nothing") << t << QStringList{"StrayEndTag 5:1 6+4 I"};

    t = goodPage();
    t.keywords = "pumps, \"best\" water";
    QTest::newRow("quotation mark in the keywords") << t << QStringList{"QuoteInText 1:1 7+1"};

    t = goodPage();
    t.description = "All about\r\n\"our\" pumps";
    QTest::newRow("quotation mark in a description's second line")
        << t << QStringList{"QuoteInText 2:2 11+1"};

    t = goodPage();
    t.body = "<P>Our best pump:\r\n\r\n<IMG SRC=\"pump.jpg\">\r\n</P>";
    QTest::newRow("IMG without ALT") << t << QStringList{"ImageWithoutAlt 5:3 21+20 pump.jpg"};

    t = goodPage();
    // The first picture, which has ALT, spans 5 to 29, and " b " puts the second at 33.
    t.body = "<P>a <IMG SRC=\"a.png\" ALT=\"A\"> b <IMG SRC=\"b.png\"></P>";
    QTest::newRow("only the picture without ALT") << t << QStringList{"ImageWithoutAlt 5:1 33+17 b.png"};

    t = goodPage();
    // The title appears twice in the page, yet the row expects a single finding at "<B>" after
    // "Big ".
    t.title = "Big <B>pumps";
    QTest::newRow("unclosed tag in the title, written twice, told once")
        << t << QStringList{"UnclosedTag 4:1 4+3 B"};

    t = goodPage();
    // "&copy" starts at 9 and is 5 long; "&amp;" and "&nbsp;" keep their semicolons and give
    // nothing.
    t.body = "<P>Pumps &copy 2024 &amp; &nbsp;</P>";
    QTest::newRow("character name without its semicolon")
        << t << QStringList{"UnfinishedEntity 5:1 9+5 &copy"};

    t = goodPage();
    t.title = "";
    QTest::newRow("empty title") << t << QStringList{"EmptyTitle 4:1 0+0"};

    t = goodPage();
    t.description = "  ";
    QTest::newRow("blank description") << t << QStringList{"EmptyDescription 2:1 0+0"};

    t = goodPage();
    // The first link runs from 7 over a 32-character start tag, 13 characters of text and "</A>",
    // 49 in all; the second link's text is not its address, so it gives nothing.
    t.body = "<P>See <A HREF=\"http://www.pumps.org/\">www.pumps.org</A> and "
             "<A HREF=\"http://www.pumps.org/\">the pump society</A>.</P>";
    QTest::newRow("link text is its address")
        << t << QStringList{"LinkTextIsAddress 5:1 7+49 http://www.pumps.org/"};

    t = goodPage();
    t.body = "<P>a\r\n<TABLE><TR><TD>x</TD></TR>";
    QTest::newRow("unclosed tag named at the frame after the body")
        << t << QStringList{"UnclosedTag 5:2 6+7 TABLE"};

    // With every text empty, the row expects only the findings for the blank description and the
    // blank title.
    QTest::newRow("the fixed frame only")
        << PageTexts{} << QStringList{"EmptyDescription 2:1 0+0", "EmptyTitle 4:1 0+0"};
}

void TestPageCheck::assembledPage()
{
    QFETCH(PageTexts, texts);
    QFETCH(QStringList, expected);
    QCOMPARE(described(checkAssembledPage(texts)), expected);
}

void TestPageCheck::openedPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const QString head = "<!DOCTYPE html>\r\n<html><head><title>Pumps</title></head>\r\n<body>\r\n";
    QTest::newRow("clean page") << head + "<p>Pumps.</p>\r\n</body></html>" << QStringList();
    // In an opened page every step is 0 and places are page offsets: "<html>" at 0 stands for the
    // missing doctype, "<title></title>" at 12 is 15 long, and the IMG follows the CR LF at 45.
    QTest::newRow("frame findings are listed")
        << QString("<html><head><title></title></head><body>\r\n<p><img src=\"a.jpg\"></p></body></html>")
        << QStringList{"NoDoctype 0:1 0+6", "EmptyTitle 0:1 12+15", "ImageWithoutAlt 0:2 45+17 a.jpg"};
    QTest::newRow("quotation mark ends an attribute early")
        << head + "<p><a href=\"x.html\" title=\"say \"hi\"\">x</a></p>\r\n</body></html>"
        << QStringList{"BrokenAttribute 0:4 69+34 A"};
    QTest::newRow("empty description")
        << QString("<!DOCTYPE html>\r\n<html><head><title>T</title><meta name=\"description\" content=\"\"></head>"
                   "<body><p>x</p></body></html>")
        << QStringList{"EmptyDescription 0:2 45+36"};
}

void TestPageCheck::openedPage()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(described(checkOpenedPage(text)), expected);
}

void TestPageCheck::stepPlaces_data()
{
    QTest::addColumn<QString>("pageText");  // found in the page; its first character is placed
    QTest::addColumn<int>("occurrence");    // which of its occurrences
    QTest::addColumn<int>("step");          // 0: in the frame
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("start");

    QTest::newRow("keywords, first line") << "k1" << 0 << 1 << 1 << 0;
    QTest::newRow("keywords, last line") << "k2" << 0 << 1 << 2 << 4;
    // Offset 6, the first frame character after the keywords, still belongs to step 1 because a
    // text's end is inclusive; the next row's offset, further into the frame, does not.
    QTest::newRow("just past the keywords") << "\">\r\n\r\n<meta name=\"Des" << 0 << 1 << 2 << 6;
    QTest::newRow("the frame between") << "<meta name=\"Des" << 0 << 0 << 0 << 0;
    QTest::newRow("description, first line") << "d1" << 0 << 2 << 1 << 0;
    QTest::newRow("description, last line") << "d2" << 0 << 2 << 2 << 3;
    QTest::newRow("style sheet") << "s.css" << 0 << 3 << 1 << 0;
    QTest::newRow("title in the title") << "Qz" << 0 << 4 << 1 << 0;
    QTest::newRow("title in the heading") << "Qz" << 1 << 4 << 1 << 0;
    QTest::newRow("body, first line") << "b1" << 0 << 5 << 1 << 0;
    // The empty second body line starts at 4, where its CR LF begins.
    QTest::newRow("body, an empty line") << "\r\nb3" << 0 << 5 << 2 << 4;
    QTest::newRow("body, last line") << "b3" << 0 << 5 << 3 << 6;
    QTest::newRow("the frame after the body") << "</BODY>" << 0 << 0 << 0 << 0;
    QTest::newRow("the frame before the body") << "<Body>" << 0 << 0 << 0 << 0;
}

void TestPageCheck::stepPlaces()
{
    QFETCH(QString, pageText);
    QFETCH(int, occurrence);
    QFETCH(int, step);
    QFETCH(int, line);
    QFETCH(int, start);

    // Short, distinct texts make each search land in one place; the title's two occurrences, in
    // the title and in the heading, both map to step 4.
    const AssembledLayout layout({"k1\r\nk2", "d1\nd2", "s.css", "Qz", "b1\r\n\r\nb3"});
    qsizetype at = -1;
    // Each round searches from one past the previous find, so occurrence n is the (n+1)th match.
    for (int i = 0; i <= occurrence; ++i)
        at = layout.page().indexOf(pageText, at + 1);
    QVERIFY(at >= 0);
    const std::optional<PagePlace> place = layout.placeOf(int(at));
    if (step == 0) {
        // On failure the message names the step the offset was wrongly placed in.
        QVERIFY2(!place, qPrintable(QString("placed in step %1").arg(place ? place->step : 0)));
        return;
    }
    QVERIFY(place);
    QCOMPARE(place->step, step);
    QCOMPARE(place->line, line);
    QCOMPARE(place->start, start);
}

void TestPageCheck::checkerColumns()
{
    // The checker counts a tab to the next tab stop of 8, and a letter
    // beyond ASCII as one column.
    const LineStarts lines("ab\r\n\t\tab <B>y\r\n\u00e9\u00e9 <I>z\n\rlast");
    QCOMPARE(lines.lineCount(), 5);
    // The two tabs reach columns 9 and 17, then "ab " reaches column 20, at offset 9.
    QCOMPARE(lines.offsetOf(2, 20), 4 + 5);
    // Each é counts as one column, so column 4 of the line that starts at 15 is the "<" at 18.
    QCOMPARE(lines.offsetOf(3, 4), 15 + 3);
    QCOMPARE(lines.offsetOf(5, 1), 24);
    QCOMPARE(lines.offsetOf(1, 99), 2);  // kept within its line
    QCOMPARE(lines.lineOf(3), 1);
    QCOMPARE(lines.lineOf(4), 2);
    // Offset 23 is the lone CR, which forms a line of its own.
    QCOMPARE(lines.lineOf(23), 4);
    QCOMPARE(lines.lineOf(25), 5);
}

void TestPageCheck::sentences_data()
{
    QTest::addColumn<PageTexts>("texts");
    QTest::addColumn<QString>("sentence");

    PageTexts t = goodPage();
    t.body = "<P>Our pumps.</P>\r\n<P>\r\n<IMG SRC=\"pump.jpg\"></P>";
    QTest::newRow("picture") << t
                             << "Step 5, line 3: the picture pump.jpg has no alternative text; a screen "
                                "reader will read only its file name.";
    t = goodPage();
    // The row expects the sentence for a quotation mark in step 2 to name no line.
    t.description = "The \"best\" pumps";
    QTest::newRow("description") << t
                                 << "Step 2: the description holds a quotation mark, which ends the "
                                    "description early; the rest is lost.";
    t = goodPage();
    t.body = "<P>Hello <B>world</P>";
    QTest::newRow("unclosed tag") << t
                                  << "Step 5, line 1: the B tag (bold) is opened but never closed with /B; "
                                     "what follows it may look wrong to your visitors.";
}

void TestPageCheck::sentences()
{
    QFETCH(PageTexts, texts);
    QFETCH(QString, sentence);
    const QList<Finding> findings = checkAssembledPage(texts);
    // Each row must give exactly one finding, so that first() is the finding its sentence
    // describes.
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findingSentence(findings.first()), sentence);
}

QTEST_GUILESS_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
