// Adding alternative text to a picture: only the tag changes, and the
// answer cannot end the attribute or the tag.

#include "pagecheck/alttext.h"

#include <QtTest>

using namespace tidewell;

// Checks that withAltText inserts an ALT attribute into the tag at a given offset and leaves the
// rest of the text alone, and that it gives nothing when no finished IMG tag starts there.
class TestAltText : public QObject
{
    Q_OBJECT

private slots:
    void addsTheAttribute_data();
    void addsTheAttribute();
    void refusesWhatIsNoPictureTag_data();
    void refusesWhatIsNoPictureTag();
};

void TestAltText::addsTheAttribute_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");  // the tag to mend, found in the text
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("mendedTag");

    // The text around the tag holds CR LF line ends, a second IMG, a tab and a letter beyond
    // ASCII, so any change outside the mended tag would break the comparison.
    const QString around = "<P>Our pump:\r\n%1\r\n<IMG SRC=\"other.jpg\">\tend\u00e9\r\n";
    QTest::newRow("plain tag") << around << "<IMG SRC=\"pump.jpg\">" << "A red hand pump"
                               << "<IMG SRC=\"pump.jpg\" ALT=\"A red hand pump\">";
    // The answer's quotation marks and angle brackets come back as entities, while its ampersand
    // stays as it is.
    QTest::newRow("quotation marks and angle brackets")
        << around << "<IMG SRC=\"pump.jpg\">" << "The \"Jumbo\" <new> & best"
        << "<IMG SRC=\"pump.jpg\" ALT=\"The &quot;Jumbo&quot; &lt;new&gt; & best\">";
    // ALT goes after the last attribute, before a closing slash or trailing spaces, and a line end
    // inside the tag is kept.
    QTest::newRow("tag closed with a slash") << around << "<img src='p.png' />" << "Pump"
                                             << "<img src='p.png' ALT=\"Pump\" />";
    QTest::newRow("spaces before the end, over two lines")
        << around << "<IMG\r\nSRC=\"p.png\"  >" << "Pump" << "<IMG\r\nSRC=\"p.png\" ALT=\"Pump\"  >";
    QTest::newRow("empty answer") << around << "<IMG SRC=\"p.png\">" << ""
                                  << "<IMG SRC=\"p.png\" ALT=\"\">";
}

void TestAltText::addsTheAttribute()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(QString, answer);
    QFETCH(QString, mendedTag);

    const QString before = text.arg(tag);
    // The first occurrence of tag is where it was put, since the text around it holds no copy of
    // it.
    const int start = int(before.indexOf(tag));
    const std::optional<QString> mended = withAltText(before, start, answer);
    QVERIFY(mended);
    // The rest of the text is the same, character for character.
    QCOMPARE(*mended, text.arg(mendedTag));
    QCOMPARE(mended->left(start), before.left(start));
    // Past the tag the text must match, shifted by the difference between the two tags' lengths.
    QCOMPARE(mended->mid(start + mendedTag.size()), before.mid(start + tag.size()));
}

void TestAltText::refusesWhatIsNoPictureTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");

    QTest::newRow("another tag") << "<P>x</P>" << 0;
    QTest::newRow("not at a tag") << "a <IMG SRC=\"p.png\">" << 1;
    QTest::newRow("beyond the text") << "<IMG SRC=\"p.png\">" << 40;
    // No ">" closes this tag, so the row expects it to be refused.
    QTest::newRow("an unfinished tag") << "<IMG SRC=\"p.png\"" << 0;
}

void TestAltText::refusesWhatIsNoPictureTag()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QVERIFY(!withAltText(text, start, "x"));
}

QTEST_GUILESS_MAIN(TestAltText)
#include "tst_alttext.moc"
