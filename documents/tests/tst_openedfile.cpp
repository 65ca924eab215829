// Reading a file the user opens: line ends, decoding that gives the same
// bytes back, and the files that are refused.

#include "documents/clipboardtext.h"
#include "documents/documentmessages.h"
#include "documents/openedfile.h"
#include "documents/printout.h"
#include "documents/singlestepundo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace tidewell;

// Runs the reading code on real files made in a temporary folder (regular files, a named pipe, a
// listening socket and a sparse file) and on entries under /dev and /proc.
class TestOpenedFile : public QObject
{
    Q_OBJECT

private slots:
    void everyLineEndsWithCrLf_data();
    void everyLineEndsWithCrLf();
    void decodingKeepsTheBytes_data();
    void decodingKeepsTheBytes();
    void readingAFile_data();
    void readingAFile();
    // Reuses the endEveryLine() table, so reading a file is held to the same texts and line
    // counts.
    void readingEndsEveryLine_data() { everyLineEndsWithCrLf_data(); }
    void readingEndsEveryLine();
    void fileReportingNoSizeIsReadWhole();
    void unusableFilesAreRefused_data();
    void unusableFilesAreRefused();
    void writingBackGivesTheSameBytes_data();
    void writingBackGivesTheSameBytes();

private:
    // Every file, pipe and socket the tests make lies in this folder, which QTemporaryDir deletes
    // with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    std::vector<int> m_sockets;
    // A listening local socket at a name in the test's folder.
    QString makeSocket(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // sun_path has a fixed size and must also hold the ending NUL, which the zeroed address
        // supplies after memcpy().
        if (size_t(native.size()) >= sizeof(address.sun_path))
            qFatal("socket path too long: %s", native.constData());
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // bind() fails when the name already exists, so anything left at the path is removed
        // first.
        QFile::remove(path);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(fd, 1) != 0)
            qFatal("cannot make the socket %s", native.constData());
        m_sockets.push_back(fd);
        return path;
    }

public:
    ~TestOpenedFile() override
    {
        for (int fd : m_sockets)
            ::close(fd);
    }

private:
    // Rows reuse one name, so each call replaces the previous file; qFatal() ends the whole run,
    // since no row can be judged without its file.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};
Q_DECLARE_METATYPE(TextEncoding::Codec)

void TestOpenedFile::everyLineEndsWithCrLf_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("empty") << "" << "" << 0;
    QTest::newRow("CR LF lines") << "a\r\nb\r\n" << "a\r\nb\r\n" << 2;
    QTest::newRow("no final line end") << "a\r\nb" << "a\r\nb\r\n" << 2;
    QTest::newRow("one word") << "abc" << "abc\r\n" << 1;
    QTest::newRow("lone CR ends a line") << "a\rb\r" << "a\r\nb\r\n" << 2;
    QTest::newRow("lone CR last") << "a\r" << "a\r\n" << 1;
    // The first CR is lone and gains an LF, the pair after it stays, and the unended "b" gets CR
    // LF: 3 pairs, so 3 lines.
    QTest::newRow("CR then CR LF") << "a\r\r\nb" << "a\r\n\r\nb\r\n" << 3;
    // With no CR at all, both LFs stay inside one line and only the missing last line end is
    // added.
    QTest::newRow("LF only: one line") << "a\nb\n" << "a\nb\n\r\n" << 1;
    // The LF is a character of the line; the CR after it is followed by "b", so it is lone and
    // ends the first line.
    QTest::newRow("LF CR is LF, then line end") << "a\n\rb" << "a\n\r\nb\r\n" << 2;
    QTest::newRow("empty lines") << "\r\n\r\n" << "\r\n\r\n" << 2;
    QTest::newRow("lone LF alone") << "\n" << "\n\r\n" << 1;
}

void TestOpenedFile::everyLineEndsWithCrLf()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, lines);
    const QString ended = endEveryLine(file);
    QCOMPARE(ended, text);
    QCOMPARE(lineCount(ended), qsizetype(lines));
}

void TestOpenedFile::decodingKeepsTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding::Codec>("codec");
    QTest::addColumn<bool>("bom");
    using C = TextEncoding::Codec;
    QTest::newRow("empty") << QByteArray() << QString() << C::Utf8 << false;
    QTest::newRow("ASCII") << QByteArray("<p>hi</p>") << QStringLiteral("<p>hi</p>") << C::Utf8 << false;
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QStringLiteral("caf\u00E9 \u20AC") << C::Utf8 << false;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFx\xC3\xA9") << QStringLiteral("x\u00E9") << C::Utf8 << true;
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QString() << C::Utf8 << true;
    QTest::newRow("astral UTF-8") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUcs4(U"\U0001F600") << C::Utf8 << false;
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80 \x93q\x94") << QStringLiteral("caf\u00E9 \u20AC \u201Cq\u201D") << C::Windows1252 << false;
    QTest::newRow("1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << C::Windows1252 << false;
    // The stateless UTF-8 decoder counts an incomplete last sequence as an error, so the whole
    // file falls back to Windows-1252.
    QTest::newRow("cut-off UTF-8 at the end") << QByteArray("abc\xC3") << QStringLiteral("abc\u00C3") << C::Windows1252 << false;
    QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF") << C::Windows1252 << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC") << C::Windows1252 << false;
    // The fallback decodes the whole input, the mark's bytes included, so they become text and
    // byteOrderMark is false.
    QTest::newRow("BOM, then not UTF-8") << QByteArray("\xEF\xBB\xBF\xE9") << QStringLiteral("\u00EF\u00BB\u00BF\u00E9") << C::Windows1252 << false;
    // Only the first mark is the encoding's: a second one is text.
    QTest::newRow("two BOMs") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx") << C::Utf8 << true;
    QTest::newRow("BOM inside") << QByteArray("a\xEF\xBB\xBF") << QStringLiteral("a\uFEFF") << C::Utf8 << false;
    // These are characters Qt treats as breaks; decoding must keep each one as an ordinary
    // character that encodes back the same.
    QTest::newRow("characters Qt takes for breaks")
        << QByteArray("a\xE2\x80\xA9" "b\xE2\x80\xA8" "c\xEF\xB7\x90" "d\xEF\xB7\x91")
        << QStringLiteral("a\u2029b\u2028c\uFDD0d\uFDD1") << C::Utf8 << false;
    // decodeFileBytes() leaves line ends alone, so the CR LF comes through as it was.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEh\0\xE9\0\r\0\n\0", 10) << QStringLiteral("h\u00E9\r\n")
                               << C::Utf16LE << true;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0h\x20\xAC\xD8\x3D\xDE\x00", 10)
                               << QStringLiteral("h\u20AC\U0001F600") << C::Utf16BE << true;
    // Only the first mark is taken off; ConvertInitialBom keeps the second as a U+FEFF of the
    // text.
    QTest::newRow("UTF-16 LE, two marks") << QByteArray("\xFF\xFE\xFF\xFEx\0", 6) << QStringLiteral("\uFEFFx")
                                          << C::Utf16LE << true;
    // The mark alone leaves an empty body, which counts as well-formed and gives an empty text.
    QTest::newRow("UTF-16 mark alone") << QByteArray("\xFE\xFF") << QString() << C::Utf16BE << true;
}

void TestOpenedFile::decodingKeepsTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding::Codec, codec);
    QFETCH(bool, bom);
    const DecodedText decoded = decodeFileBytes(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding.codec, codec);
    QCOMPARE(decoded.encoding.byteOrderMark, bom);
    // Encoding the text in the encoding that was found must give back exactly the input bytes.
    QCOMPARE(encodeText(decoded.text, decoded.encoding), bytes);
}

void TestOpenedFile::readingAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("empty file") << QByteArray() << QString() << 0;
    QTest::newRow("page") << QByteArray("<html>\r\n<body>\r\n</html>\r\n") << QStringLiteral("<html>\r\n<body>\r\n</html>\r\n") << 3;
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb\r\n") << 2;
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringLiteral("a\nb\n\r\n") << 1;
    QTest::newRow("Windows-1252") << QByteArray("\x93" "caf\xE9\x94\r\n") << QStringLiteral("\u201C" "caf\u00E9\u201D\r\n") << 1;
    // UTF-16 goes through endEveryLine() on the decoded text: the lone CR gains an LF, the LF
    // stays inside the second line and "c" gets CR LF, giving 2 lines.
    QTest::newRow("UTF-16 LE, lone CR and LF") << QByteArray("\xFF\xFE" "a\0\r\0b\0\n\0c\0", 12)
                                               << QStringLiteral("a\r\nb\nc\r\n") << 2;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0a\0\r\0\n", 8) << QStringLiteral("a\r\n") << 1;
}

void TestOpenedFile::readingAFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, lines);
    const OpenedFile opened = readOpenedFile(writeFile(QStringLiteral("read.html"), bytes));
    QCOMPARE(opened.status, OpenedFile::Status::Opened);
    QCOMPARE(opened.text, text);
    QCOMPARE(opened.lines, qsizetype(lines));
}

void TestOpenedFile::readingEndsEveryLine()
{
    // Reading finds the line ends in the file's bytes: the same text and
    // line count as endEveryLine() and lineCount() give, in both encodings.
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, lines);
    // Each row is read in three forms: UTF-8, UTF-8 behind a mark, and behind one 0xE9 byte, which
    // is not valid UTF-8 there and so sends the file down the Windows-1252 path.
    for (const QByteArray &bytes : {file.toUtf8(), QByteArray("\xEF\xBB\xBF") + file.toUtf8(),
                                    QByteArray("\xE9") + file.toLatin1()}) {
        const OpenedFile opened = readOpenedFile(writeFile(QStringLiteral("ends.html"), bytes));
        QCOMPARE(opened.status, OpenedFile::Status::Opened);
        const QString prefix = bytes.startsWith('\xE9') ? QStringLiteral("\u00E9") : QString();
        QCOMPARE(opened.text, prefix.isEmpty() ? text : endEveryLine(prefix + file));
        QCOMPARE(opened.lines, prefix.isEmpty() ? qsizetype(lines) : lineCount(endEveryLine(prefix + file)));
    }
}

void TestOpenedFile::fileReportingNoSizeIsReadWhole()
{
    // Files under /proc report a size of 0 and still hold text.
    const OpenedFile opened = readOpenedFile(QStringLiteral("/proc/self/status"));
    QCOMPARE(opened.status, OpenedFile::Status::Opened);
    QVERIFY2(opened.text.startsWith(QStringLiteral("Name:\t")), qPrintable(opened.text.left(40)));
    // The file has no CR, so its LFs stay inside one line.
    QVERIFY(opened.text.contains(QStringLiteral("\nPid:\t%1\n").arg(::getpid())));
}

void TestOpenedFile::unusableFilesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<OpenedFile::Status>("status");
    using S = OpenedFile::Status;
    // stat() fails here and its failure is passed over; the file is refused when open() fails.
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("no such file.html")) << S::Unreadable;
    // A folder and the two devices fail the S_ISREG check on stat() and are refused before any
    // open().
    QTest::newRow("folder") << m_dir.path() << S::NotRegularFile;
    QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << S::NotRegularFile;
    QTest::newRow("/dev/null") << QStringLiteral("/dev/null") << S::NotRegularFile;
    // Nobody writes to the pipe: opening it must not wait for a writer.
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.html"));
    // mkfifo() fails on an existing name, so the pipe is made only when it is missing.
    if (!QFile::exists(pipe) && ::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        qFatal("cannot make %s", qPrintable(pipe));
    QTest::newRow("pipe without a writer") << pipe << S::NotRegularFile;
    // stat() tells a socket apart, so it is refused as NotRegularFile and never reaches open().
    QTest::newRow("socket") << makeSocket(QStringLiteral("socket.html")) << S::NotRegularFile;
    // Without a UTF-16 mark, any NUL byte makes the file Binary before anything is decoded.
    QTest::newRow("NUL byte") << writeFile(QStringLiteral("picture.html"), QByteArray("GIF89a\0\x01", 8)) << S::Binary;
    QTest::newRow("UTF-16 without a mark") << writeFile(QStringLiteral("wide.txt"), QByteArray("h\0i\0", 4)) << S::Binary;
    // With a mark, the NUL is looked for in the decoded text: these bytes decode well but hold
    // U+0000.
    QTest::newRow("UTF-16 with a NUL character")
        << writeFile(QStringLiteral("nul16.txt"), QByteArray("\xFF\xFEh\0\0\0", 6)) << S::Binary;
    // Five bytes leave a three-byte body, an odd count, so the text is not well-formed.
    QTest::newRow("UTF-16 mark, odd length")
        << writeFile(QStringLiteral("odd16.txt"), QByteArray("\xFE\xFF\0h\0", 5)) << S::BadUtf16;
    QTest::newRow("UTF-16 mark, lone surrogate")
        << writeFile(QStringLiteral("half16.txt"), QByteArray("\xFF\xFE\x3D\xD8h\0", 6)) << S::BadUtf16;
    // A sparse file: large on paper, no disk space used.
    const QString large = m_dir.filePath(QStringLiteral("large.html"));
    {
        QFile f(large);
        // resize() sets the length to MaxOpenedFileSize + 1 without writing, so fstat() reports
        // one byte over the limit and nothing is read.
        if (!f.open(QIODevice::WriteOnly) || !f.resize(MaxOpenedFileSize + 1))
            qFatal("cannot make %s", qPrintable(large));
    }
    QTest::newRow("one byte over 64 MB") << large << OpenedFile::Status::TooLarge;
}

void TestOpenedFile::unusableFilesAreRefused()
{
    QFETCH(QString, path);
    QFETCH(OpenedFile::Status, status);
    const OpenedFile opened = readOpenedFile(path);
    QCOMPARE(opened.status, status);
    QVERIFY(opened.text.isEmpty());
}

void TestOpenedFile::writingBackGivesTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("<p>\xC3\xA9t\xC3\xA9</p>\r\n");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF<p>\xE2\x80\x94</p>\r\n");
    QTest::newRow("Windows-1252") << QByteArray("<p>\x93\xE9t\xE9\x94 \x80 \x81</p>\r\n<p>\xFF</p>\r\n");
    QTest::newRow("lone CR LF mix") << QByteArray("a\r\nb\r\n");
    // The first mark belongs to the encoding and the second is a U+FEFF of the text, written back
    // in turn.
    QTest::newRow("two UTF-8 marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE<\0p\0>\0\xE9\0\r\0\n\0", 14);
    QTest::newRow("UTF-16 BE, two marks") << QByteArray("\xFE\xFF\xFE\xFF\0x\0\r\0\n", 10);
}

void TestOpenedFile::writingBackGivesTheSameBytes()
{
    // What Save writes in opened-file mode: the text, then CR LF, in the
    // encoding the file was read in.
    QFETCH(QByteArray, bytes);
    const OpenedFile opened = readOpenedFile(writeFile(QStringLiteral("back.html"), bytes));
    QCOMPARE(opened.status, OpenedFile::Status::Opened);
    // Every row ends with CR LF, so the read text is the whole file; Save's extra CR LF is encoded
    // with the mark turned off, so crlf holds only the bytes that follow the file's own.
    TextEncoding noMark = opened.encoding;
    noMark.byteOrderMark = false;
    const QByteArray crlf = encodeText(QStringLiteral("\r\n"), noMark);
    QCOMPARE(encodeText(opened.text + QStringLiteral("\r\n"), opened.encoding), bytes + crlf);
}

QTEST_GUILESS_MAIN(TestOpenedFile)
#include "tst_openedfile.moc"
