// The page forms byte for byte, the step file reader, the page file writer
// and the fixed texts and dialog settings of Finish, Save and Save As.

#include "output/messages.h"
#include "output/pagefile.h"
#include "output/pagewriter.h"
#include "output/stepfile.h"
#include "wizard/stepstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

// QtTest runs each private slot as a test; a slot ending in _data supplies rows for the slot of
// the same name without it, which then runs once per row and fetches that row's columns.
class TestPageWriter : public QObject
{
    Q_OBJECT

private slots:
    void assembledPageBytes_data();
    void assembledPageBytes();
    void assembledPageFromTheStore();
    void verbatimPageBytes_data();
    void verbatimPageBytes();

    void stepTextFromFile_data();
    void stepTextFromFile();
    void stepFileRoundTrip_data();
    void stepFileRoundTrip();
    void stepFileThatCannotBeRead();

    void pageFileReplacesTheWholeFile();
    void pageFileRefusals_data();
    void pageFileRefusals();
    void pageFileRefusesADevice();

    void fixedMessages();

private:
    // Gives the text "<missing>" instead of an empty array when the file cannot be opened, so a
    // missing file never compares equal to an expected empty content.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeAll(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // Opening WriteOnly truncates an existing file; a failed QVERIFY here returns only from
        // this helper, though the failure is still recorded against the running test. The file is
        // closed when f leaves scope, before the caller touches the path again.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Lets both structs be held in QVariant, so the data tables can use them as column types.
Q_DECLARE_METATYPE(PageTexts)
Q_DECLARE_METATYPE(TextEncoding)

void TestPageWriter::assembledPageBytes_data()
{
    QTest::addColumn<PageTexts>("texts");
    QTest::addColumn<TextEncoding>("encoding");
    // Each row gives the five texts, the encoding to write in, and the exact bytes of the whole
    // file.
    QTest::addColumn<QByteArray>("expected");

    // The program's pages: the UTF-8 mark, then the 17 lines of the frame.
    const TextEncoding page = AssembledPageEncoding;
    const QByteArray mark("\xEF\xBB\xBF");
    // The blank lines come from records 0 to 4, which end in a CR LF of their own and are then
    // closed by another; the empty body makes the second blank line before </BODY>. Counted: 3 + 2
    // + 2 + 2 + 5 + 1 + 2 = 17 lines.
    QTest::newRow("all empty: 17 lines, empty values")
        << PageTexts{} << page
        << mark + QByteArray("<HTML>\r\n"
                      "<HEAD>\r\n"
                      "\r\n"
                      "<meta name=\"Keywords\" Content=\"\">\r\n"
                      "\r\n"
                      "<meta name=\"Description\" Content=\"\">\r\n"
                      "\r\n"
                      "<LINK TYPE=\"text/css\" REL=\"stylesheet\" HREF=\"\">\r\n"
                      "\r\n"
                      "<Title></Title>\r\n"
                      "</Head>\r\n"
                      "<Body>\r\n"
                      "<H1></H1>\r\n"
                      "\r\n"
                      "\r\n"
                      "</BODY>\r\n"
                      "</HTML>\r\n");

    // The expected bytes hold the texts character for character: quotation marks stay bare inside
    // the quoted values, and &, < and > are never turned into entities.
    QTest::newRow("quotes and markup characters are not escaped")
        << PageTexts{"a \"b\", c", "x < y & z > w", "style.css?a=1&b=\"2\"", "Fish & \"Chips\"",
                     "<P>Tom & Jerry say \"hi\" <B>now</B></P>"}
        << page
        << mark + QByteArray("<HTML>\r\n<HEAD>\r\n\r\n"
                      "<meta name=\"Keywords\" Content=\"a \"b\", c\">\r\n\r\n"
                      "<meta name=\"Description\" Content=\"x < y & z > w\">\r\n\r\n"
                      "<LINK TYPE=\"text/css\" REL=\"stylesheet\" HREF=\"style.css?a=1&b=\"2\"\">\r\n\r\n"
                      "<Title>Fish & \"Chips\"</Title>\r\n"
                      "</Head>\r\n<Body>\r\n"
                      "<H1>Fish & \"Chips\"</H1>\r\n\r\n"
                      "<P>Tom & Jerry say \"hi\" <B>now</B></P>\r\n"
                      "</BODY>\r\n</HTML>\r\n");

    // Line breaks inside a text are copied, so the page grows past 17 lines: the title's CR LF
    // splits both the Title and H1 lines, and a body already ending in CR LF is followed by a
    // blank line before </BODY>.
    QTest::newRow("texts on several lines keep their line breaks")
        << PageTexts{"one,\r\ntwo", "first\r\nsecond", "", "Top\r\nTitle", "<P>a</P>\r\n\r\n<P>b</P>\r\n"}
        << page
        << mark + QByteArray("<HTML>\r\n<HEAD>\r\n\r\n"
                      "<meta name=\"Keywords\" Content=\"one,\r\ntwo\">\r\n\r\n"
                      "<meta name=\"Description\" Content=\"first\r\nsecond\">\r\n\r\n"
                      "<LINK TYPE=\"text/css\" REL=\"stylesheet\" HREF=\"\">\r\n\r\n"
                      "<Title>Top\r\nTitle</Title>\r\n"
                      "</Head>\r\n<Body>\r\n"
                      "<H1>Top\r\nTitle</H1>\r\n\r\n"
                      "<P>a</P>\r\n\r\n<P>b</P>\r\n\r\n"
                      "</BODY>\r\n</HTML>\r\n");

    // The same three non-ASCII characters are written in three encodings: in UTF-8 they take two
    // or three bytes each, in Windows-1252 one byte each.
    const PageTexts accented{"", "", "", QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("\u00fc")};
    const QByteArray accentedUtf8("<HTML>\r\n<HEAD>\r\n\r\n"
                                  "<meta name=\"Keywords\" Content=\"\">\r\n\r\n"
                                  "<meta name=\"Description\" Content=\"\">\r\n\r\n"
                                  "<LINK TYPE=\"text/css\" REL=\"stylesheet\" HREF=\"\">\r\n\r\n"
                                  "<Title>Caf\xc3\xa9 \xe2\x82\xac</Title>\r\n"
                                  "</Head>\r\n<Body>\r\n"
                                  "<H1>Caf\xc3\xa9 \xe2\x82\xac</H1>\r\n\r\n"
                                  "\xc3\xbc\r\n"
                                  "</BODY>\r\n</HTML>\r\n");
    QTest::newRow("UTF-8 with byte-order mark") << accented << page << mark + accentedUtf8;
    // TextEncoding{} is expected to give plain UTF-8 with no mark, the same bytes as
    // QString::toUtf8, which the test slot also checks for this row.
    QTest::newRow("UTF-8 without byte-order mark") << accented << TextEncoding{} << accentedUtf8;
    QTest::newRow("Windows-1252")
        << accented << TextEncoding{TextEncoding::Codec::Windows1252, false}
        << QByteArray("<HTML>\r\n<HEAD>\r\n\r\n"
                      "<meta name=\"Keywords\" Content=\"\">\r\n\r\n"
                      "<meta name=\"Description\" Content=\"\">\r\n\r\n"
                      "<LINK TYPE=\"text/css\" REL=\"stylesheet\" HREF=\"\">\r\n\r\n"
                      "<Title>Caf\xe9 \x80</Title>\r\n"
                      "</Head>\r\n<Body>\r\n"
                      "<H1>Caf\xe9 \x80</H1>\r\n\r\n"
                      "\xfc\r\n"
                      "</BODY>\r\n</HTML>\r\n");
}

void TestPageWriter::assembledPageBytes()
{
    QFETCH(PageTexts, texts);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, expected);
    QCOMPARE(tidewell::assembledPageBytes(texts, encoding), expected);
    // The string form is compared only for the default encoding, since toUtf8 never writes a mark.
    if (encoding == TextEncoding{})
        QCOMPARE(assembledPage(texts).toUtf8(), expected);
    // Two more checks for the program's own rows: the one-argument call must default to this
    // encoding, and prefixing the mark by hand must give the same bytes.
    if (encoding == AssembledPageEncoding) {
        // The page as Finish and Save write it: the mark, then the frame
        // unchanged.
        QCOMPARE(tidewell::assembledPageBytes(texts), expected);
        QCOMPARE(QByteArray("\xEF\xBB\xBF") + assembledPage(texts).toUtf8(), expected);
    }
}

void TestPageWriter::assembledPageFromTheStore()
{
    QTemporaryDir dir;
    StepStore store(dir.path());
    store.store(1, QStringLiteral("k"));
    store.store(2, QStringLiteral("d"));
    store.store(3, QStringLiteral("s.css"));
    store.store(4, QStringLiteral("T"));
    store.store(5, QStringLiteral("B"));
    // Step 5 holds a step text and a separate page text; setting the page text after storing shows
    // which of the two pageTextsOf takes, while for steps 1 to 4 storing alone must be enough for
    // their page texts.
    store.setPageText(5, QStringLiteral("page body"));
    const PageTexts t = pageTextsOf(store);
    QCOMPARE(t.keywords, QStringLiteral("k"));
    QCOMPARE(t.description, QStringLiteral("d"));
    QCOMPARE(t.styleSheet, QStringLiteral("s.css"));
    QCOMPARE(t.title, QStringLiteral("T"));
    QCOMPARE(t.body, QStringLiteral("page body"));  // the page text, not the step text
}

void TestPageWriter::verbatimPageBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("expected");
    const TextEncoding utf8;
    // A null QString still gives the one CR LF, so an empty opened page becomes a two-byte file.
    QTest::newRow("empty text: CR LF only") << QString() << utf8 << QByteArray("\r\n");
    // Nothing is trimmed before the CR LF is added, so a text already ending in one ends in two.
    QTest::newRow("text ending CR LF gains one more") << "abc\r\n" << utf8 << QByteArray("abc\r\n\r\n");
    QTest::newRow("whole page unchanged") << "<HTML>\r\n<B>x</B>\r\n</HTML>" << utf8
                                          << QByteArray("<HTML>\r\n<B>x</B>\r\n</HTML>\r\n");
    // A bare LF is not turned into CR LF; only the line end added after the text is CR LF.
    QTest::newRow("lone LF kept") << "a\nb" << utf8 << QByteArray("a\nb\r\n");
    QTest::newRow("UTF-8 with byte-order mark")
        << QStringLiteral("\u00e9") << TextEncoding{TextEncoding::Codec::Utf8, true}
        << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n");
    QTest::newRow("Windows-1252")
        << QStringLiteral("\u00e9\u20ac") << TextEncoding{TextEncoding::Codec::Windows1252, false}
        << QByteArray("\xe9\x80\r\n");
}

void TestPageWriter::verbatimPageBytes()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, expected);
    QCOMPARE(tidewell::verbatimPageBytes(text, encoding), expected);
}

void TestPageWriter::stepTextFromFile_data()
{
    // Each row is checked twice in the test slot: on the bytes directly and through a real file
    // read by readStepFile.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::newRow("two lines keep their break") << QByteArray("a\r\nb\r\n") << "a\r\nb";
    QTest::newRow("lone LF kept") << QByteArray("a\nb") << "a\nb";
    // Only the exact pair CR LF at the very end is removed; a lone LF just before it stays in the
    // text.
    QTest::newRow("lone LF before the final CR LF") << QByteArray("a\n\r\n") << "a\n";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("empty text: CR LF only") << QByteArray("\r\n") << "";
    QTest::newRow("text ending CR LF") << QByteArray("abc\r\n\r\n") << "abc\r\n";
    QTest::newRow("no final CR LF") << QByteArray("abc") << "abc";
    // A CR or an LF alone at the end is not the line end the store adds, so it is kept as text.
    QTest::newRow("final lone CR stays") << QByteArray("abc\r") << "abc\r";
    QTest::newRow("final lone LF stays") << QByteArray("abc\n") << "abc\n";
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac\r\n") << QStringLiteral("caf\u00e9 \u20ac");
    // These bytes are not valid UTF-8, so the Windows-1252 fallback must give the same text as the
    // UTF-8 row above.
    QTest::newRow("not UTF-8: Windows-1252") << QByteArray("caf\xe9 \x80\r\n") << QStringLiteral("caf\u00e9 \u20ac");
}

void TestPageWriter::stepTextFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QCOMPARE(stepTextFromFileContent(content), text);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("step1.txt"));
    // The same content written to disk must come back through readStepFile unchanged, so opening
    // and reading the file add nothing.
    writeAll(path, content);
    const std::optional<QString> read = readStepFile(path);
    QVERIFY(read.has_value());
    QCOMPARE(*read, text);
}

void TestPageWriter::stepFileRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one line") << "keywords, more";
    QTest::newRow("lines") << "<P>a</P>\r\n\r\n<P>b</P>";
    QTest::newRow("ends with CR LF") << "abc\r\n";
    // A text that is only line ends loses just the one CR LF the store writes after it; none of
    // its own may go.
    QTest::newRow("only line ends") << "\r\n\r\n";
    QTest::newRow("lone LF") << "a\nb";
    QTest::newRow("non-ASCII") << QStringLiteral("\u00e9\u20ac\U0001F600");
    // A leading U+FEFF is part of the text and must survive both the store's writing and the
    // decoder, which is set to keep an initial mark.
    QTest::newRow("byte-order mark first") << QStringLiteral("\uFEFF<P>x</P>");
    // Whatever meaning Qt's text classes give these four characters, the file round trip must keep
    // each one as it is.
    QTest::newRow("characters Qt takes for breaks") << QStringLiteral("a\u2029b\u2028c\uFDD0d\uFDD1");
}

void TestPageWriter::stepFileRoundTrip()
{
    // What the store writes comes back exactly as it was stored.
    QFETCH(QString, text);
    QTemporaryDir dir;
    StepStore store(dir.path());
    // store reports whether the write succeeded; the read goes through the store's own path for
    // step 5 rather than a path built here.
    QVERIFY(store.store(5, text));
    const std::optional<QString> read = readStepFile(store.stepFilePath(5));
    QVERIFY(read.has_value());
    QCOMPARE(*read, text);
}

void TestPageWriter::stepFileThatCannotBeRead()
{
    QTemporaryDir dir;
    // Three ways of having nothing: a missing file, a folder under a step file's name, and an
    // empty path; each must give nullopt, not an empty text.
    QVERIFY(!readStepFile(dir.filePath(QStringLiteral("step3.txt"))).has_value());
    // The folder fails readStepFile's isFile check before any open is tried.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("step4.txt")));
    QVERIFY(!readStepFile(dir.filePath(QStringLiteral("step4.txt"))).has_value());
    QVERIFY(!readStepFile(QString()).has_value());
}

void TestPageWriter::pageFileReplacesTheWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    // The old file is far longer than the new content, so any of its bytes left after the write
    // would show in the comparison.
    writeAll(path, QByteArray(5000, 'x'));
    // WriteResult converts to bool, true on success; on failure it also carries the reason.
    QVERIFY(writePageFile(path, QByteArray("short\r\n")));
    QCOMPARE(readAll(path), QByteArray("short\r\n"));
    // A new file in an existing folder is made.
    const QString fresh = dir.filePath(QStringLiteral("new.html"));
    QVERIFY(writePageFile(fresh, QByteArray("\r\n")));
    QCOMPARE(readAll(fresh), QByteArray("\r\n"));
    // Nothing is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestPageWriter::pageFileRefusals_data()
{
    QTest::addColumn<QString>("kind");
    // Each row names a setup made in the test slot; the write must fail in all five, and an old
    // file, where one was made, must come through unchanged.
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("read-only file") << "read-only";
    // The file is writable by group and others but not by its owner, the user running the test, so
    // the write must still be refused.
    QTest::newRow("read-only for the owner only") << "owner read-only";
    QTest::newRow("folder") << "folder";
    QTest::newRow("empty path") << "empty";
}

void TestPageWriter::pageFileRefusals()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("page.html"));
    const QByteArray old("<HTML>old page</HTML>\r\n");
    if (kind == QLatin1String("missing folder")) {
        path = dir.filePath(QStringLiteral("nowhere/page.html"));
    } else if (kind == QLatin1String("read-only")) {
        writeAll(path, old);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (kind == QLatin1String("owner read-only")) {
        writeAll(path, old);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("page.html")));
    } else {
        // With the path cleared no file is ever made, so the count checked at the end must be 0.
        path.clear();
    }
    // Taken before the write so that the permissions can be compared afterwards; QFileInfo keeps
    // what it read at construction.
    const QFileInfo before(path);
    QVERIFY(!writePageFile(path, QByteArray("new page\r\n")));
    // Both read-only rows contain these words, so one branch checks content and mode for both, and
    // the final count then expects that one file alone.
    if (kind.contains(QLatin1String("read-only"))) {
        QCOMPARE(readAll(path), old);
        QCOMPARE(QFileInfo(path).permissions(), before.permissions());
    } else if (kind == QLatin1String("folder")) {
        // The folder at the page path must still be a folder: the write neither removed nor
        // replaced it.
        QVERIFY(QFileInfo(path).isDir());
    }
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
             kind.contains(QLatin1String("read-only")) ? 1 : 0);
}

void TestPageWriter::pageFileRefusesADevice()
{
    // A device is never replaced by a page file, nor written into, even for
    // root; /dev/full would otherwise take the bytes and fail.
    const QString device = QStringLiteral("/dev/full");
    // Where /dev/full does not exist the test is skipped, not failed.
    if (!QFileInfo::exists(device))
        QSKIP("no /dev/full here");
    // After the refused write the device must still exist and still not be a regular file.
    QVERIFY(!writePageFile(device, QByteArray("page\r\n")));
    const QFileInfo after(device);
    QVERIFY(after.exists());
    QVERIFY(!after.isFile());

    // The same through a link that names it.
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("page.html"));
    // QFile::link makes a symbolic link, so this path names the device only through the link; a
    // page file writes through a link to its target, and that target must still be refused.
    QVERIFY(QFile::link(device, link));
    QVERIFY(!writePageFile(link, QByteArray("page\r\n")));
    // The link itself must stay a link, not be replaced by a regular file.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo(device).isFile());
}

void TestPageWriter::fixedMessages()
{
    // The expected strings keep each CR LF and the spaces before some of them, so any change to
    // wording or spacing fails here.
    QCOMPARE(previewNoticeMessage(),
             QStringLiteral("Please be patient while your page \r\nloads in your default web browser.\r\n"
                            "Click OK to continue now."));
    QCOMPARE(notFinishedWarningMessage(),
             QStringLiteral("You have not finished all the steps!  \r\nAre you sure you want to proceed \r\n"
                            "with this save?"));
    // Only the opening of the browser failure text is fixed by this test; the rest of it may
    // change without failing.
    QVERIFY(browserFailureMessage().startsWith(
        QStringLiteral("Unknown Browser Error:  For some reason, your default web \r\n")));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed; the
// included moc file supplies the slots' metadata.
QTEST_GUILESS_MAIN(TestPageWriter)
#include "tst_pagewriter.moc"
