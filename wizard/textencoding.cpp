/*
 * Turns text into bytes for the encoding TextEncoding names, and reads Windows-1252 bytes back.
 * Windows-1252 uses a 32-entry table for bytes 0x80 to 0x9F and a reverse hash built from it once;
 * every other code point up to 0xFF is its own byte, and anything else becomes a decimal numeric
 * reference. UTF-16 goes through QStringEncoder, which also writes the mark; UTF-8 is the default
 * path, with the mark added by hand.
 */
#include "wizard/textencoding.h"

#include <QHash>
#include <QStringEncoder>

namespace tidewell {

namespace {

// Bytes 0x80..0x9F of Windows-1252; the rest equals Latin-1.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Built on first use by a function-local static, so the hash is made once and is read-only
// afterwards.
const QHash<char32_t, char> &cp1252Reverse()
{
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        for (int i = 0; i < 32; ++i)
            t.insert(cp1252High[i], char(0x80 + i));
        return t;
    }();
    return table;
}

QByteArray encodeWindows1252(const QString &text)
{
    QByteArray out;
    // Only a lower bound: each numeric reference needs several bytes, so the array grows as
    // needed.
    out.reserve(text.size());
    const auto &reverse = cp1252Reverse();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A valid surrogate pair becomes one code point and one reference, so U+1F600 is written
        // as "&#128512;"; an unpaired surrogate is written as a reference of its own.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // Code points below 0x80 and from 0xA0 to 0xFF are the same byte in Windows-1252; 0x80 to
        // 0x9F go through the table.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
        } else if (auto it = reverse.constFind(c); it != reverse.constEnd()) {
            out.append(*it);
        } else {
            out.append("&#");
            out.append(QByteArray::number(quint32(c)));
            out.append(';');
        }
    }
    return out;
}

}  // namespace

QByteArray encodeText(const QString &text, const TextEncoding &encoding)
{
    using Codec = TextEncoding::Codec;
    // Utf8 only breaks out of the switch and is handled by the code below it.
    switch (encoding.codec) {
    case Codec::Windows1252:
        return encodeWindows1252(text);
    case Codec::Utf16LE:
    case Codec::Utf16BE: {
        // The mark is the encoder's own U+FEFF, in the file's byte order.
        QStringEncoder::Flags flags = QStringEncoder::Flag::Stateless;
        if (encoding.byteOrderMark)
            flags |= QStringEncoder::Flag::WriteBom;
        QStringEncoder utf16(encoding.codec == Codec::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                             flags);
        return utf16.encode(text);
    }
    case Codec::Utf8:
        break;
    }
    QByteArray out;
    if (encoding.byteOrderMark)
        out = QByteArray("\xEF\xBB\xBF", 3);
    out.append(text.toUtf8());
    return out;
}

QString decodeWindows1252(const QByteArray &bytes)
{
    // One character per byte, so the text is exactly as long as the input.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *p = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        p[i] = (b >= 0x80 && b < 0xA0) ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

}  // namespace tidewell
