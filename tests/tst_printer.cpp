// The real printer of QtPlatform, printing to a PDF file that pdftotext
// reads back: where the lines land, long lines, new pages, failures.

#include "qtplatform/qtplatform.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

namespace {

// One word as pdftotext reports it, with the page it sits on and its top edge; a test checks order
// by text and checks placement by comparing y values.
struct Word
{
    // Pages count from 1, because wordsOf bumps the counter on each page tag before that page's
    // words; 0 would mean a word seen before any page.
    int page = 0;
    QString text;
    double y = 0;  // top of the word, in points from the top of the page
};

// The words of a PDF with their pages and places (pdftotext -bbox).
QList<Word> wordsOf(const QString &pdf)
{
    // Runs pdftotext with the output path "-", so the bounding-box HTML comes on standard output;
    // a timeout after 30 s or a nonzero exit gives an empty list.
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // One alternation matches either a page opening or a word element: capture 1 is yMin and
    // capture 2 is the word's text. Matches come in document order, so page tags and words
    // interleave as they do in the file.
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    QList<Word> words;
    int page = 0;
    for (const QRegularExpressionMatch &m : item.globalMatch(html)) {
        // A page-tag match has no captures; counting these numbers the pages of the words that
        // follow.
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(2);
        // Escapes are undone with &amp; last, so a printed "&lt;" comes back as "&lt;" and not as
        // "<": "&amp;lt;" first stays, then becomes "&lt;".
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({page, text, m.captured(1).toDouble()});
    }
    return words;
}

// Counts the "<page " tags in the same HTML; the exit status is not checked, so a run that writes
// nothing gives 0.
int pageCount(const QString &pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    run.waitForFinished(30000);
    return QString::fromUtf8(run.readAllStandardOutput()).count(QStringLiteral("<page "));
}

}  // namespace

class TestPrinter : public QObject
{
    Q_OBJECT

private slots:
    // QSKIP in initTestCase skips every test of the class when pdftotext is not on the path, since
    // no printout could be read back.
    void initTestCase();
    void linesArePrintedInOrder();
    void textBeginsOnTheThirdLine();
    void longLinesWrapAndPagesFollow();
    void emptyLinesMakeAnEmptyPage();
    void unwritableOutputIsAFailure();

private:
    // With ok null, a failure is recorded on the running test; otherwise it is handed to the
    // caller, which judges it itself.
    QString print(const QStringList &lines, bool *ok = nullptr);
    QTemporaryDir m_dir;
    // Numbers the jobs so each call prints to its own file, job1.pdf, job2.pdf and so on, in the
    // one temporary folder.
    int m_jobs = 0;
};

void TestPrinter::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the printout");
}

QString TestPrinter::print(const QStringList &lines, bool *ok)
{
    const QString pdf = m_dir.filePath(QStringLiteral("job%1.pdf").arg(++m_jobs));
    QtPlatform platform;
    platform.usePdfPrinter(pdf);
    const PrintDialogSettings settings{QStringLiteral("Print"), HelpTopic{QStringLiteral("help.html"), 4}};
    // printLines runs only when choosePrinter returns true, because && stops at a false left side.
    const bool confirmed = platform.choosePrinter(nullptr, settings);  // no dialog with a preset printer
    const bool printed = confirmed && platform.printLines(lines);
    // qFail records the failure, but the helper still returns the path to its caller.
    if (ok)
        *ok = printed;
    else if (!printed)
        QTest::qFail("printing failed", __FILE__, __LINE__);
    return pdf;
}

void TestPrinter::linesArePrintedInOrder()
{
    // The two leading empty lines put the text where documents start; the markup-like words check
    // that angle brackets reach the page as text and survive unescaping.
    const QList<Word> words = wordsOf(print({"", "", "<p>Hello", "there</p>", "<B>bold</B>"}));
    QStringList texts;
    for (const Word &w : words)
        texts << w.text;
    QCOMPARE(texts, QStringList({"<p>Hello", "there</p>", "<B>bold</B>"}));
    // y grows down the page, so rising y means each line sits below the one before.
    QVERIFY(words[0].y < words[1].y && words[1].y < words[2].y);
}

void TestPrinter::textBeginsOnTheThirdLine()
{
    // A job with no leading empty lines puts its word at the very top of the text area, the
    // reference for the next job.
    const QList<Word> top = wordsOf(print({"top"}));
    const QList<Word> job = wordsOf(print({"", "", "first", "second"}));
    QCOMPARE(top.size(), 1);
    QCOMPARE(job.size(), 2);
    const double line = job[1].y - job[0].y;
    // A pitch above 5 points rules out two words on one line or in reverse order.
    QVERIFY(line > 5);
    // Two empty lines above the first printed line, from the top margin.
    QVERIFY2(qAbs(job[0].y - top[0].y - 2 * line) < 0.5,
             qPrintable(QStringLiteral("top %1, first %2, line %3").arg(top[0].y).arg(job[0].y).arg(line)));
}

void TestPrinter::longLinesWrapAndPagesFollow()
{
    QStringList lines{"", ""};
    QStringList longWords;
    // Three hundred short words (w0 to w299) on one line, far wider than a printed line, so it
    // must wrap.
    for (int i = 0; i < 300; ++i)
        longWords << QStringLiteral("w%1").arg(i);
    lines << longWords.join(QLatin1Char(' '));
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("row%1").arg(i);
    const QString pdf = print(lines);
    const QList<Word> words = wordsOf(pdf);

    // Every word is there, in order; the long line took several lines.
    QStringList texts;
    // Each distinct y among the w-words is one printed row, so the set's size is the number of
    // rows the long line took.
    QSet<double> longLineRows;
    for (const Word &w : words) {
        texts << w.text;
        if (w.text.startsWith(QLatin1Char('w')))
            longLineRows.insert(w.y);
    }
    QStringList expected = longWords;
    for (int i = 0; i < 150; ++i)
        expected << QStringLiteral("row%1").arg(i);
    QCOMPARE(texts, expected);
    QVERIFY(longLineRows.size() > 3);
    // 150 lines do not fit one page; the next page starts at the top again.
    QVERIFY(pageCount(pdf) >= 2);
    // The last page-1 word comes from reverse iterators; the dereference relies on the pageCount
    // check above having passed.
    const Word &lastOnFirstPage = *std::find_if(words.rbegin(), words.rend(), [](const Word &w) { return w.page == 1; });
    const Word &firstOnSecondPage = *std::find_if(words.begin(), words.end(), [](const Word &w) { return w.page == 2; });
    QVERIFY(firstOnSecondPage.y < lastOnFirstPage.y);
    // words.first() is w0, two lines below the top of page 1; a first page-2 word above it shows
    // those empty lines were not repeated.
    QVERIFY(firstOnSecondPage.y < words.first().y);  // no two empty lines on later pages
}

void TestPrinter::emptyLinesMakeAnEmptyPage()
{
    bool ok = false;
    // Passing ok means a failure reaches this test instead of being recorded inside print.
    const QString pdf = print({"", "", ""}, &ok);
    QVERIFY(ok);
    QCOMPARE(pageCount(pdf), 1);
    QVERIFY(wordsOf(pdf).isEmpty());
}

void TestPrinter::unwritableOutputIsAFailure()
{
    // A platform made here, not through print, so printLines runs without choosePrinter; the
    // missing folder must make it return false.
    QtPlatform platform;
    platform.usePdfPrinter(m_dir.filePath(QStringLiteral("no such folder/job.pdf")));
    QVERIFY(!platform.printLines({"", "", "text"}));
}

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
