// The documents library: reading opened files, the single-step undo, the
// printout's lines, the clipboard's line ends and the texts of New and Open.

#include "documents/clipboardtext.h"
#include "documents/documentmessages.h"
#include "documents/openedfile.h"
#include "documents/printout.h"
#include "documents/singlestepundo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

Q_DECLARE_METATYPE(TextEncoding::Codec)

class TestDocumentLib : public QObject
{
    Q_OBJECT

private slots:
    void everyLineEndsWithCrLf_data();
    void everyLineEndsWithCrLf();

    void decodingKeepsTheBytes_data();
    void decodingKeepsTheBytes();

    void readingAFile_data();
    void readingAFile();
    void readingEndsEveryLine_data() { everyLineEndsWithCrLf_data(); }
    void readingEndsEveryLine();
    void unusableFilesAreRefused_data();
    void unusableFilesAreRefused();
    void writingBackGivesTheSameBytes_data();
    void writingBackGivesTheSameBytes();

    void minimalEditDropsWhatBothSidesShare_data();
    void minimalEditDropsWhatBothSidesShare();
    void undoTwiceReturnsTheText_data();
    void undoTwiceReturnsTheText();
    void typingRunsAreOneEdit();
    void commandEditsStandAlone();
    void nothingToUndoAfterClear();

    void printoutStartsWithTwoEmptyLines_data();
    void printoutStartsWithTwoEmptyLines();

    void clipboardLineEnds_data();
    void clipboardLineEnds();

    void confirmationsAreWordedBySaveCount();

private:
    QTemporaryDir m_dir;
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};

// Applies an edit as a text box would, checking that the text holds what
// the edit says it removes.
static bool apply(QString &text, const TextEdit &edit)
{
    if (text.mid(edit.position, edit.removed.size()) != edit.removed)
        return false;
    text.replace(edit.position, edit.removed.size(), edit.inserted);
    return true;
}

// --- Line ends of an opened file -------------------------------------------

void TestDocumentLib::everyLineEndsWithCrLf_data()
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
    QTest::newRow("CR then CR LF") << "a\r\r\nb" << "a\r\n\r\nb\r\n" << 3;
    QTest::newRow("LF only: one line") << "a\nb\n" << "a\nb\n\r\n" << 1;
    QTest::newRow("LF CR is LF, then line end") << "a\n\rb" << "a\n\r\nb\r\n" << 2;
    QTest::newRow("empty lines") << "\r\n\r\n" << "\r\n\r\n" << 2;
    QTest::newRow("lone LF alone") << "\n" << "\n\r\n" << 1;
}

void TestDocumentLib::everyLineEndsWithCrLf()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, lines);
    const QString ended = endEveryLine(file);
    QCOMPARE(ended, text);
    QCOMPARE(lineCount(ended), qsizetype(lines));
}

// --- Encodings ----------------------------------------------------------------

void TestDocumentLib::decodingKeepsTheBytes_data()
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
    QTest::newRow("cut-off UTF-8 at the end") << QByteArray("abc\xC3") << QStringLiteral("abc\u00C3") << C::Windows1252 << false;
    QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << QStringLiteral("\u00C0\u00AF") << C::Windows1252 << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC") << C::Windows1252 << false;
    QTest::newRow("BOM, then not UTF-8") << QByteArray("\xEF\xBB\xBF\xE9") << QStringLiteral("\u00EF\u00BB\u00BF\u00E9") << C::Windows1252 << false;
}

void TestDocumentLib::decodingKeepsTheBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding::Codec, codec);
    QFETCH(bool, bom);
    const DecodedText decoded = decodeFileBytes(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding.codec, codec);
    QCOMPARE(decoded.encoding.byteOrderMark, bom);
    QCOMPARE(encodeText(decoded.text, decoded.encoding), bytes);
}

// --- Files ------------------------------------------------------------------------

void TestDocumentLib::readingAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("empty file") << QByteArray() << QString() << 0;
    QTest::newRow("page") << QByteArray("<html>\r\n<body>\r\n</html>\r\n") << QStringLiteral("<html>\r\n<body>\r\n</html>\r\n") << 3;
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb\r\n") << 2;
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringLiteral("a\nb\n\r\n") << 1;
    QTest::newRow("Windows-1252") << QByteArray("\x93" "caf\xE9\x94\r\n") << QStringLiteral("\u201C" "caf\u00E9\u201D\r\n") << 1;
}

void TestDocumentLib::readingAFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, lines);
    const OpenedFile opened = readOpenedFile(writeFile(QStringLiteral("read.html"), bytes));
    QCOMPARE(opened.status, OpenedFile::Status::Opened);
    QCOMPARE(opened.text, text);
    QCOMPARE(opened.lines, qsizetype(lines));
}

void TestDocumentLib::readingEndsEveryLine()
{
    // Reading finds the line ends in the file's bytes: the same text and
    // line count as endEveryLine() and lineCount() give, in both encodings.
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, lines);
    for (const QByteArray &bytes : {file.toUtf8(), QByteArray("\xEF\xBB\xBF") + file.toUtf8(),
                                    QByteArray("\xE9") + file.toLatin1()}) {
        const OpenedFile opened = readOpenedFile(writeFile(QStringLiteral("ends.html"), bytes));
        QCOMPARE(opened.status, OpenedFile::Status::Opened);
        const QString prefix = bytes.startsWith('\xE9') ? QStringLiteral("\u00E9") : QString();
        QCOMPARE(opened.text, prefix.isEmpty() ? text : endEveryLine(prefix + file));
        QCOMPARE(opened.lines, prefix.isEmpty() ? qsizetype(lines) : lineCount(endEveryLine(prefix + file)));
    }
}

void TestDocumentLib::unusableFilesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<OpenedFile::Status>("status");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("no such file.html")) << OpenedFile::Status::Unreadable;
    QTest::newRow("folder") << m_dir.path() << OpenedFile::Status::Unreadable;
    QTest::newRow("NUL byte") << writeFile(QStringLiteral("picture.html"), QByteArray("GIF89a\0\x01", 8))
                              << OpenedFile::Status::Binary;
    QTest::newRow("UTF-16") << writeFile(QStringLiteral("wide.txt"), QByteArray("\xFF\xFEh\0i\0", 6))
                            << OpenedFile::Status::Binary;
    // A sparse file: large on paper, no disk space used.
    const QString large = m_dir.filePath(QStringLiteral("large.html"));
    {
        QFile f(large);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(MaxOpenedFileSize + 1))
            qFatal("cannot make %s", qPrintable(large));
    }
    QTest::newRow("one byte over 64 MB") << large << OpenedFile::Status::TooLarge;
}

void TestDocumentLib::unusableFilesAreRefused()
{
    QFETCH(QString, path);
    QFETCH(OpenedFile::Status, status);
    const OpenedFile opened = readOpenedFile(path);
    QCOMPARE(opened.status, status);
    QVERIFY(opened.text.isEmpty());
}

void TestDocumentLib::writingBackGivesTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("<p>\xC3\xA9t\xC3\xA9</p>\r\n");
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF<p>\xE2\x80\x94</p>\r\n");
    QTest::newRow("Windows-1252") << QByteArray("<p>\x93\xE9t\xE9\x94 \x80 \x81</p>\r\n<p>\xFF</p>\r\n");
    QTest::newRow("lone CR LF mix") << QByteArray("a\r\nb\r\n");
}

void TestDocumentLib::writingBackGivesTheSameBytes()
{
    // What Save writes in opened-file mode: the text, then CR LF, in the
    // encoding the file was read in.
    QFETCH(QByteArray, bytes);
    const OpenedFile opened = readOpenedFile(writeFile(QStringLiteral("back.html"), bytes));
    QCOMPARE(opened.status, OpenedFile::Status::Opened);
    QCOMPARE(encodeText(opened.text + QStringLiteral("\r\n"), opened.encoding), bytes + "\r\n");
}

// --- Undo -----------------------------------------------------------------------

void TestDocumentLib::minimalEditDropsWhatBothSidesShare_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("minimalPosition");
    QTest::addColumn<QString>("minimalRemoved");
    QTest::addColumn<QString>("minimalInserted");
    QTest::newRow("nothing shared") << 3 << "ab" << "x" << 3 << "ab" << "x";
    QTest::newRow("insertion") << 3 << "" << "x" << 3 << "" << "x";
    QTest::newRow("shared start") << 0 << "ab" << "abc" << 2 << "" << "c";
    QTest::newRow("shared end") << 5 << "xz" << "xyz" << 6 << "" << "y";
    QTest::newRow("same text") << 1 << "abc" << "abc" << 4 << "" << "";
    QTest::newRow("doubled letter") << 0 << "aa" << "aaa" << 2 << "" << "a";
}

void TestDocumentLib::minimalEditDropsWhatBothSidesShare()
{
    QFETCH(int, position);
    QFETCH(QString, removed);
    QFETCH(QString, inserted);
    QFETCH(int, minimalPosition);
    QFETCH(QString, minimalRemoved);
    QFETCH(QString, minimalInserted);
    const TextEdit edit = minimalEdit(position, removed, inserted);
    QCOMPARE(edit, (TextEdit{minimalPosition, minimalRemoved, minimalInserted}));
}

void TestDocumentLib::undoTwiceReturnsTheText_data()
{
    // A text and the typed or command edits made to it in order; Undo must
    // give back the text before the last edit (a typing run counts as one),
    // and a second Undo the text after it.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<TextEdit>>("typed");
    QTest::addColumn<QString>("beforeLastEdit");
    using E = TextEdit;
    QTest::newRow("typed word") << "" << QList<E>{{0, "", "a"}, {1, "", "b"}, {2, "", "c"}} << "";
    QTest::newRow("typed into text") << "<p></p>" << QList<E>{{3, "", "h"}, {4, "", "i"}} << "<p></p>";
    QTest::newRow("backspaces") << "abcd" << QList<E>{{3, "d", ""}, {2, "c", ""}, {1, "b", ""}} << "abcd";
    QTest::newRow("delete key") << "abcd" << QList<E>{{1, "b", ""}, {1, "c", ""}} << "abcd";
    QTest::newRow("typing then backspace") << "x" << QList<E>{{1, "", "a"}, {2, "", "b"}, {2, "b", ""}} << "x";
    QTest::newRow("backspace past start") << "xy" << QList<E>{{2, "", "a"}, {2, "a", ""}, {1, "y", ""}} << "xy";
    QTest::newRow("typed over selection") << "one two" << QList<E>{{4, "two", "t"}, {5, "", "o"}} << "one two";
    QTest::newRow("typed line break") << "a" << QList<E>{{1, "", "\u2029"}, {2, "", "b"}} << "a";
}

void TestDocumentLib::undoTwiceReturnsTheText()
{
    QFETCH(QString, start);
    QFETCH(QList<TextEdit>, typed);
    QFETCH(QString, beforeLastEdit);
    SingleStepUndo undo;
    QString text = start;
    for (const TextEdit &e : typed) {
        QVERIFY(apply(text, e));
        undo.record(e, SingleStepUndo::Kind::Typing);
    }
    const QString after = text;
    QVERIFY(undo.canUndo());
    auto first = undo.takeUndo();
    QVERIFY(first && apply(text, *first));
    QCOMPARE(text, beforeLastEdit);
    QVERIFY(undo.canUndo());
    auto second = undo.takeUndo();
    QVERIFY(second && apply(text, *second));
    QCOMPARE(text, after);
}

void TestDocumentLib::typingRunsAreOneEdit()
{
    SingleStepUndo undo;
    QString text = QStringLiteral("ab");
    auto type = [&](const TextEdit &e) {
        QVERIFY(apply(text, e));
        undo.record(e, SingleStepUndo::Kind::Typing);
    };
    type({2, "", "c"});
    type({3, "", "d"});
    // The caret moved away: what is typed now is a new edit.
    undo.endTypingRun();
    type({0, "", "X"});
    type({1, "", "Y"});
    QCOMPARE(text, QStringLiteral("XYabcd"));
    auto u = undo.takeUndo();
    QVERIFY(u && apply(text, *u));
    QCOMPARE(text, QStringLiteral("abcd"));

    // Typing that does not touch the running edit starts a new one even
    // without a caret move being reported.
    SingleStepUndo other;
    QString t = QStringLiteral("0123456789");
    for (const TextEdit &e : {TextEdit{1, "", "a"}, TextEdit{8, "", "b"}}) {
        QVERIFY(apply(t, e));
        other.record(e, SingleStepUndo::Kind::Typing);
    }
    auto v = other.takeUndo();
    QVERIFY(v && apply(t, *v));
    QCOMPARE(t, QStringLiteral("0a123456789"));
}

void TestDocumentLib::commandEditsStandAlone()
{
    SingleStepUndo undo;
    QString text = QStringLiteral("hello");
    const TextEdit typed{5, "", " "};
    const TextEdit pasted{6, "", "world"};
    const TextEdit typedAfter{11, "", "!"};
    QVERIFY(apply(text, typed));
    undo.record(typed, SingleStepUndo::Kind::Typing);
    QVERIFY(apply(text, pasted));
    undo.record(pasted, SingleStepUndo::Kind::Command);
    QVERIFY(apply(text, typedAfter));
    undo.record(typedAfter, SingleStepUndo::Kind::Typing);
    // The paste touched the typing before it and the typing after it, yet
    // each stays its own edit.
    auto u = undo.takeUndo();
    QVERIFY(u && apply(text, *u));
    QCOMPARE(text, QStringLiteral("hello world"));

    SingleStepUndo markup;
    QString page = QStringLiteral("bold");
    const TextEdit wrapped{0, "bold", "<B>bold</B>"};
    QVERIFY(apply(page, wrapped));
    markup.record(wrapped, SingleStepUndo::Kind::Command);
    auto w = markup.takeUndo();
    QVERIFY(w && apply(page, *w));
    QCOMPARE(page, QStringLiteral("bold"));
    // After an undo, typing starts a new edit, which the next Undo reverses.
    QVERIFY(apply(page, {4, "", "!"}));
    markup.record({4, "", "!"}, SingleStepUndo::Kind::Typing);
    auto again = markup.takeUndo();
    QVERIFY(again && apply(page, *again));
    QCOMPARE(page, QStringLiteral("bold"));
}

void TestDocumentLib::nothingToUndoAfterClear()
{
    SingleStepUndo undo;
    QVERIFY(!undo.canUndo());
    QVERIFY(!undo.takeUndo());
    undo.record({0, "", "x"}, SingleStepUndo::Kind::Typing);
    undo.clear();
    QVERIFY(!undo.canUndo());
    QVERIFY(!undo.takeUndo());
    // An edit that changes nothing is no edit.
    undo.record({3, "", ""}, SingleStepUndo::Kind::Command);
    QVERIFY(!undo.canUndo());
}

// --- Printout ---------------------------------------------------------------------

void TestDocumentLib::printoutStartsWithTwoEmptyLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty text") << "" << QStringList{"", "", ""};
    QTest::newRow("one line") << "<p>a</p>" << QStringList{"", "", "<p>a</p>"};
    QTest::newRow("ends with CR LF") << "a\r\n" << QStringList{"", "", "a", ""};
    QTest::newRow("two lines") << "a\r\nb" << QStringList{"", "", "a", "b"};
    QTest::newRow("lone LF and CR") << "a\nb\rc" << QStringList{"", "", "a", "b", "c"};
}

void TestDocumentLib::printoutStartsWithTwoEmptyLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(printoutLines(text), lines);
}

// --- Clipboard --------------------------------------------------------------------

void TestDocumentLib::clipboardLineEnds_data()
{
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one line") << "abc" << "abc";
    QTest::newRow("lines") << "a\r\nb\r\n" << "a\nb\n";
}

void TestDocumentLib::clipboardLineEnds()
{
    QFETCH(QString, boxText);
    QFETCH(QString, clipboard);
    QCOMPARE(clipboardFromText(boxText), clipboard);
    QCOMPARE(textFromClipboard(clipboard), boxText);
    // Text from Windows programs keeps its CR LF.
    QCOMPARE(textFromClipboard(boxText), boxText);
}

// --- Texts ------------------------------------------------------------------------

void TestDocumentLib::confirmationsAreWordedBySaveCount()
{
    QCOMPARE(newDocumentQuestion(0),
             QStringLiteral("You have not saved your current work!  Click Cancel to \r\n"
                            "save your work first, then choose New again to start \r\n"
                            "a new page.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    QCOMPARE(newDocumentQuestion(2),
             QStringLiteral("Have you recently saved your current work?  Click Cancel to \r\n"
                            "save your work first, then choose New again to start \r\n"
                            "a new page.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    QCOMPARE(openFileQuestion(0),
             QStringLiteral("You have not saved your current work!  Click Cancel to \r\n"
                            "save your work first, then choose Open again to open \r\n"
                            "a new file.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    QCOMPARE(openFileQuestion(1),
             QStringLiteral("Have you recently saved your current work?  Click Cancel to \r\n"
                            "save your work first, then choose Open again to open \r\n"
                            "a new file.  Press OK to proceed anyway.  You will \r\n"
                            "lose any unsaved changes."));
    QCOMPARE(openFileFilter(),
             QStringLiteral("HTML Files (*.htm; *.html)|*.htm; *.html|Text files (*.txt)|*.txt|All Files (*.*)|*.*"));
}

QTEST_GUILESS_MAIN(TestDocumentLib)
#include "tst_documentlib.moc"
