// Random files opened and saved back through the window: every character
// comes back as it was read, and only the line ends change as Open says
// (a lone CR becomes CR LF, the last line gets CR LF, Save adds one CR LF).
// The files are made of the pieces that have gone wrong before: line ends
// of every kind, the characters Qt takes for breaks, byte-order marks,
// bytes that are no UTF-8, UTF-16 with a mark, lines of thousands of
// characters without a line end (which the box keeps in several blocks),
// with characters of two units and now and then a space among them.
//
// A short run with a fixed seed is part of the normal tests;
// TIDEWELL_FUZZ_SEED and TIDEWELL_FUZZ_ROUNDS run others.

#include "documents/documentmessages.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// A file's text as code units (bytes, or UTF-16 units), the mark apart.
struct Units
{
    QByteArray mark;
    QList<char16_t> units;
    int width = 1;          // bytes per unit
    bool bigEndian = false;

    QByteArray bytes() const
    {
        QByteArray out = mark;
        for (char16_t u : units) {
            if (width == 1) {
                out.append(char(u));
            } else if (bigEndian) {
                out.append(char(u >> 8)).append(char(u & 0xFF));
            } else {
                out.append(char(u & 0xFF)).append(char(u >> 8));
            }
        }
        return out;
    }
};

const QList<QByteArray> bytePieces = {
    "a", "b c", "<p>", "\r", "\n", "\r\n", "\n\r",
    "\xC3\xA9",          // U+00E9
    "\xE2\x80\xA9",      // U+2029, a break to Qt
    "\xE2\x80\xA8",      // U+2028
    "\xEF\xB7\x90",      // U+FDD0, a break to Qt
    "\xEF\xB7\x91",      // U+FDD1, a break to Qt
    "\xEF\xBB\xBF",      // U+FEFF, a byte-order mark
    "\xF0\x9F\x98\x80",  // U+1F600
};

const QList<char16_t> unitPieces = {u'a', u' ', u'\r', u'\n', 0x00E9, 0x2029, 0x2028, 0xFDD0, 0xFDD1, 0xFEFF};

// A run of 3000 to 9000 characters without a line end: letters, U+00E9 and
// U+1F600, in half the runs a space now and then.
void appendLongRun(QRandomGenerator &random, Units &file)
{
    const int length = random.bounded(3000, 9000);
    const bool spaces = random.bounded(2) == 0;
    for (int i = 0; i < length; ++i) {
        const int pick = random.bounded(500);
        QString piece;
        if (spaces && pick == 0)
            piece = QStringLiteral(" ");
        else if (pick < 20)
            piece = QStringLiteral("\U0001F600");
        else if (pick < 40)
            piece = QStringLiteral("\u00E9");
        else
            piece = QChar(u'a' + pick % 26);
        if (file.width == 1) {
            for (char c : piece.toUtf8())
                file.units.append(char16_t(uchar(c)));
        } else {
            for (QChar c : piece)
                file.units.append(c.unicode());
        }
    }
}

Units randomFile(QRandomGenerator &random)
{
    Units file;
    const int length = random.bounded(24);
    const int kind = random.bounded(10);
    if (kind < 7) {
        // 8-bit: UTF-8, perhaps with a mark, perhaps with a stray byte that
        // makes it Windows-1252, rarely a NUL.
        if (random.bounded(3) == 0)
            file.units.append({0xEF, 0xBB, 0xBF});
        for (int i = 0; i < length; ++i) {
            const int pick = random.bounded(100);
            if (pick < 4) {
                file.units.append(char16_t(0x80 + random.bounded(0x80)));
            } else if (pick == 4 && random.bounded(4) == 0) {
                file.units.append(0);
            } else {
                for (char c : bytePieces.at(random.bounded(bytePieces.size())))
                    file.units.append(char16_t(uchar(c)));
            }
            if (random.bounded(100) == 0)
                appendLongRun(random, file);
        }
        return file;
    }
    // UTF-16 with its mark, now and then broken: a lone surrogate, an odd
    // byte at the end, a NUL.
    file.width = 2;
    file.bigEndian = kind == 9;
    file.mark = file.bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (int i = 0; i < length; ++i) {
        const int pick = random.bounded(100);
        if (pick < 5) {
            file.units.append({0xD83D, 0xDE00});
        } else if (pick == 5 && random.bounded(3) == 0) {
            file.units.append(char16_t(0xD800 + random.bounded(0x800)));
        } else if (pick == 6 && random.bounded(4) == 0) {
            file.units.append(0);
        } else {
            file.units.append(unitPieces.at(random.bounded(unitPieces.size())));
        }
        if (random.bounded(100) == 0)
            appendLongRun(random, file);
    }
    return file;
}

// What Save must write back after Open: the same units with every lone CR
// followed by LF, CR LF after the last line, then Save's own CR LF. Empty
// when the file must be refused.
std::optional<QByteArray> expectedSave(const Units &file, bool oddByte)
{
    Units out = file;
    out.units.clear();
    if (oddByte || file.units.contains(0))
        return std::nullopt;
    if (file.width == 2) {
        const QString text = QString(reinterpret_cast<const QChar *>(file.units.constData()), file.units.size());
        if (!QStringView(text).isValidUtf16())
            return std::nullopt;
    }
    // An 8-bit file's text: its UTF-8 mark counts only when it is UTF-8.
    qsizetype start = 0;
    if (file.width == 1 && file.units.size() >= 3 && file.units.at(0) == 0xEF && file.units.at(1) == 0xBB
        && file.units.at(2) == 0xBF) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)utf8.decode(file.bytes());
        if (!utf8.hasError()) {
            out.units.append({0xEF, 0xBB, 0xBF});
            start = 3;
        }
    }
    const qsizetype textStart = out.units.size();
    for (qsizetype i = start; i < file.units.size(); ++i) {
        out.units.append(file.units.at(i));
        if (file.units.at(i) == u'\r' && (i + 1 == file.units.size() || file.units.at(i + 1) != u'\n'))
            out.units.append(u'\n');
    }
    const qsizetype n = out.units.size();
    if (n > textStart && !(n - textStart >= 2 && out.units.at(n - 2) == u'\r' && out.units.at(n - 1) == u'\n'))
        out.units.append({u'\r', u'\n'});
    out.units.append({u'\r', u'\n'});
    return out.bytes();
}

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

}  // namespace

class TestOpenFuzz : public QObject
{
    Q_OBJECT

private slots:
    void randomFilesComeBackAsRead();
};

void TestOpenFuzz::randomFilesComeBackAsRead()
{
    const quint32 seed = quint32(fromEnvironment("TIDEWELL_FUZZ_SEED", 20261213));
    const int rounds = fromEnvironment("TIDEWELL_FUZZ_ROUNDS", 300);
    QRandomGenerator random(seed);
    WindowFixture f;
    const QString path = f.tempPath(QStringLiteral("fuzz.html"));
    for (int round = 0; round < rounds; ++round) {
        const Units file = randomFile(random);
        QByteArray bytes = file.bytes();
        const bool oddByte = file.width == 2 && random.bounded(20) == 0;
        if (oddByte)
            bytes.append('x');
        const std::optional<QByteArray> expected = expectedSave(file, oddByte);
        const QString what = QStringLiteral("seed %1, round %2, file %3").arg(seed).arg(round).arg(QString::fromLatin1(bytes.toHex(' ')));

        WindowFixture::writeFile(path, bytes);
        f.platform().expectMessage(openFileQuestion(f.window().model().saveCount()), MessageKind::ConfirmOrCancel,
                                   Answer::Ok);
        f.platform().expectOpen(path);
        f.run(Command::Open);
        const bool opened = f.announcer().lastMessage().startsWith(QStringLiteral("Opened "));
        QVERIFY2(opened == expected.has_value(), qPrintable(what + QStringLiteral(": ") + f.announcer().lastMessage()));
        if (!opened)
            continue;
        f.run(Command::Save);
        const QByteArray saved = WindowFixture::readFile(path);
        QVERIFY2(saved == *expected,
                 qPrintable(what + QStringLiteral("\n saved    ") + QString::fromLatin1(saved.toHex(' '))
                            + QStringLiteral("\n expected ") + QString::fromLatin1(expected->toHex(' '))));
    }
    VERIFY_SCRIPT(f);
}

QTEST_MAIN(TestOpenFuzz)
#include "tst_openfuzz.moc"
