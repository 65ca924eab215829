// The help index: reading contexts.txt, and the shipped help file answering
// every context number the program asks for.

#include "help/helpindex.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace tidewell;

namespace {

// A missing or unreadable file reads as empty text, so the tests on the shipped files fail on
// their own checks.
QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// TIDEWELL_HELP_SOURCE_DIR has to be a string literal macro, which literal concatenation joins to
// the file name.
const QString shippedHelp = QStringLiteral(TIDEWELL_HELP_SOURCE_DIR "/tidewell-help.html");

}  // namespace

class TestHelpIndex : public QObject
{
    Q_OBJECT

private slots:
    void parsing_data();
    void parsing();
    void indexLiesBesideTheHelpFile();

    void shippedIndexAnswersTheProgramsContexts_data();
    void shippedIndexAnswersTheProgramsContexts();
    void shippedHelpLinksLeadToItsOwnTopics();
    void shippedHelpCoversEveryCommand_data();
    void shippedHelpCoversEveryCommand();
};

void TestHelpIndex::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("plain") << "1 contents\n4 files\n" << 4 << "files";
    // Tabs count as whitespace and "\r\n" splits as one line end, so no "\r" is left on the
    // anchor.
    QTest::newRow("CR LF and tabs") << "1\tcontents\r\n4\t files\r\n" << 1 << "contents";
    QTest::newRow("comments and blanks") << "# topics\n\n  1 contents   # the start\n" << 1 << "contents";
    QTest::newRow("first entry wins") << "4 files\n4 printing\n" << 4 << "files";
    QTest::newRow("unknown context") << "1 contents\n" << 4 << "";
    // The pattern ends after one anchor name, so a second word makes the line no entry at all.
    QTest::newRow("two anchors on a line") << "4 files printing\n" << 4 << "";
    QTest::newRow("not a number") << "four files\n" << 4 << "";
    // Zero matches the pattern but is dropped, so context 0 finds nothing.
    QTest::newRow("zero") << "0 top\n" << 0 << "";
    // "<" is not a letter, so markup fails the pattern.
    QTest::newRow("anchor with markup") << "4 <b>files</b>\n" << 4 << "";
    QTest::newRow("empty") << "" << 1 << "";
}

void TestHelpIndex::parsing()
{
    QFETCH(QString, text);
    QFETCH(int, context);
    QFETCH(QString, anchor);
    // The empty QString from an unknown number compares equal to an empty expected anchor, which
    // is how the rows with "" pass.
    QCOMPARE(helpAnchor(parseHelpIndex(text), context), anchor);
}

void TestHelpIndex::indexLiesBesideTheHelpFile()
{
    QCOMPARE(helpIndexPath(QStringLiteral("/usr/share/tidewell/help/tidewell-help.html")),
             QStringLiteral("/usr/share/tidewell/help/contexts.txt"));
}

void TestHelpIndex::shippedIndexAnswersTheProgramsContexts_data()
{
    QTest::addColumn<int>("context");
    QTest::newRow("contents") << HelpContext::Contents;
    QTest::newRow("file dialogs") << HelpContext::FileDialogs;
}

void TestHelpIndex::shippedIndexAnswersTheProgramsContexts()
{
    QFETCH(int, context);
    // Reads contexts.txt from the folder of the shipped help page, through the same path helper
    // the program uses.
    const HelpIndex index = parseHelpIndex(readText(helpIndexPath(shippedHelp)));
    const QString anchor = helpAnchor(index, context);
    QVERIFY2(!anchor.isEmpty(), "the index has no topic for this context");
    const QString html = readText(shippedHelp);
    // An index entry alone is not enough: the anchor must also appear as name="anchor" in the
    // page.
    QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(anchor)), qPrintable(anchor));
}

void TestHelpIndex::shippedHelpLinksLeadToItsOwnTopics()
{
    const QString html = readText(shippedHelp);
    QVERIFY(!html.isEmpty());
    // Captures the target of each in-page link; for example, href="#files" gives files.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch &m : link.globalMatch(html)) {
        ++links;
        QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(m.captured(1))), qPrintable(m.captured(1)));
    }
    // Without this count, a page that lost all its links would pass the loop with nothing checked.
    QVERIFY(links > 10);
}

void TestHelpIndex::shippedHelpCoversEveryCommand_data()
{
    // Every button caption and menu item a user can meet, with its key.
    QTest::addColumn<QString>("words");
    const char *items[] = {
        "Next Step", "Previous Step", "Finish Process", "Alt+N", "Alt+P", "Alt+S",
        "Create New Web File", "Open Existing Web File", "Save Current Web File", "Cut Selected Text",
        "Copy Selected Text", "Paste Text from Clipboard", "Undo Last Keyboard Input", "Print HTML Code",
        "Largest Header", "Larger Header", "Large Header", "Small Header", "Smaller Header",
        "Smallest Header", "Make Text Bold", "Make Text Italic", "Make Text Underlined",
        "Strike through text", "Format as Paragraph", "Line Break", "Make Ordered List",
        "Make Unordered List", "New List Item", "Insert Horizontal Rule", "Make HyperLink",
        "Make Email Link", "Make Image Link", "Open Fonts Dialog",
        "Ctrl+N", "Ctrl+O", "Ctrl+S", "Save As", "Ctrl+P", "Ctrl+Q", "Ctrl+Z", "Ctrl+X", "Ctrl+C",
        "Ctrl+V", "Ctrl+A", "Ctrl+E", "Ctrl+F", "Ctrl+B", "Ctrl+I", "Ctrl+U", "Ctrl+T", "Ctrl+H",
        "Ctrl+K", "Shift+F1", "Shift+F2", "Shift+F3", "Ctrl+R", "Ctrl+L", "Ctrl+M", "Ctrl+G", "F1",
        "Marrowby Software on the Web", "About", "System Info", "Orca",
    };
    // Each caption becomes its own row, named after the caption, so a failure names the missing
    // words.
    for (const char *item : items)
        QTest::newRow(item) << QString::fromLatin1(item);
}

void TestHelpIndex::shippedHelpCoversEveryCommand()
{
    QFETCH(QString, words);
    // A case-sensitive substring check over the whole HTML source, markup included.
    QVERIFY(readText(shippedHelp).contains(words));
}

QTEST_GUILESS_MAIN(TestHelpIndex)
#include "tst_helpindex.moc"
