#include "documents/openedfile.h"

#include "documents/regularfile.h"

#include <QStringDecoder>

#include <cstring>

namespace tidewell {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF", 3);
const QByteArray utf16LeBom("\xFF\xFE", 2);
const QByteArray utf16BeBom("\xFE\xFF", 2);

// The decoders keep a U+FEFF at the start of what they are given: the
// file's own mark is taken off before, and any other is the text's.
constexpr QStringDecoder::Flags keepEveryMark =
    QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

DecodedText decodeUtf16(QByteArrayView bytes, TextEncoding::Codec codec)
{
    DecodedText result;
    result.encoding = TextEncoding{codec, true};
    const QByteArrayView body = bytes.sliced(2);
    QStringDecoder utf16(codec == TextEncoding::Codec::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                         keepEveryMark);
    result.text = utf16.decode(body);
    result.wellFormed = body.size() % 2 == 0 && !utf16.hasError() && QStringView(result.text).isValidUtf16();
    if (!result.wellFormed)
        result.text = QString();
    return result;
}

// The line ends of a file, found in its bytes: CR and LF are the same
// single bytes in both encodings, and memchr() finds them far quicker than
// any look at the decoded characters.
struct LineEnds
{
    qsizetype crs = 0;
    qsizetype loneCrs = 0;  // CRs not followed by LF
    bool lastLineEnded = false;
};

LineEnds scanLineEnds(QByteArrayView bytes)
{
    LineEnds ends;
    if (bytes.isEmpty())
        return ends;  // an empty file has no data to search
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    for (auto *p = static_cast<const char *>(std::memchr(begin, '\r', size_t(end - begin))); p;
         p = static_cast<const char *>(std::memchr(p + 1, '\r', size_t(end - p - 1)))) {
        ++ends.crs;
        if (p + 1 == end || p[1] != '\n')
            ++ends.loneCrs;
    }
    const qsizetype n = bytes.size();
    ends.lastLineEnded = n > 0 && (bytes[n - 1] == '\r' || (bytes[n - 1] == '\n' && n >= 2 && bytes[n - 2] == '\r'));
    return ends;
}

}  // namespace

DecodedText decodeFileBytes(QByteArray bytes)
{
    if (bytes.startsWith(utf16LeBom))
        return decodeUtf16(bytes, TextEncoding::Codec::Utf16LE);
    if (bytes.startsWith(utf16BeBom))
        return decodeUtf16(bytes, TextEncoding::Codec::Utf16BE);

    DecodedText result;
    const bool bom = bytes.startsWith(utf8Bom);
    QByteArrayView body(bytes);
    if (bom)
        body = body.sliced(utf8Bom.size());

    // Stateless: an incomplete sequence at the end counts as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, keepEveryMark);
    result.text = utf8.decode(body);
    if (!utf8.hasError()) {
        result.encoding.codec = TextEncoding::Codec::Utf8;
        result.encoding.byteOrderMark = bom;
        return result;
    }
    // Free the failed attempt before making the second text.
    result.text = QString();
    result.text = decodeWindows1252(bytes);
    result.encoding.codec = TextEncoding::Codec::Windows1252;
    result.encoding.byteOrderMark = false;
    return result;
}

QString endEveryLine(QString text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return text;

    qsizetype loneCrs = 0;
    const QChar *p = text.constData();
    const QStringView view(text);
    for (qsizetype i = view.indexOf(u'\r'); i >= 0; i = view.indexOf(u'\r', i + 1)) {
        if (i + 1 == n || p[i + 1] != u'\n')
            ++loneCrs;
    }
    const bool lastLineEnded = p[n - 1] == u'\r' || (p[n - 1] == u'\n' && n >= 2 && p[n - 2] == u'\r');

    if (loneCrs == 0) {
        // The usual case: the text is already right, bar perhaps its end.
        if (!lastLineEnded)
            text.append(QLatin1String("\r\n"));
        return text;
    }

    QString out;
    out.reserve(n + loneCrs + (lastLineEnded ? 0 : 2));
    for (qsizetype i = 0; i < n; ++i) {
        out.append(p[i]);
        if (p[i] == u'\r' && (i + 1 == n || p[i + 1] != u'\n'))
            out.append(u'\n');
    }
    if (!lastLineEnded)
        out.append(QLatin1String("\r\n"));
    return out;
}

qsizetype lineCount(const QString &lineEndedText)
{
    // indexOf() of one character is the quick search; most CRs end a line.
    const QStringView text(lineEndedText);
    qsizetype lines = 0;
    for (qsizetype i = text.indexOf(u'\r'); i >= 0; i = text.indexOf(u'\r', i + 1)) {
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++lines;
    }
    return lines;
}

namespace {

OpenedFile::Status statusOf(FileBytes::Status status)
{
    switch (status) {
    case FileBytes::Status::Read:
        return OpenedFile::Status::Opened;
    case FileBytes::Status::NotRegularFile:
        return OpenedFile::Status::NotRegularFile;
    case FileBytes::Status::TooLarge:
        return OpenedFile::Status::TooLarge;
    case FileBytes::Status::Unreadable:
        break;
    }
    return OpenedFile::Status::Unreadable;
}

bool isUtf16(const QByteArray &bytes)
{
    return bytes.startsWith(utf16LeBom) || bytes.startsWith(utf16BeBom);
}

}  // namespace

OpenedFile readOpenedFile(const QString &path)
{
    OpenedFile result;
    FileBytes file = readRegularFile(path, MaxOpenedFileSize);
    result.status = statusOf(file.status);
    if (result.status != OpenedFile::Status::Opened)
        return result;
    QByteArray bytes = std::move(file.bytes);

    if (isUtf16(bytes)) {
        // CR and LF are two bytes each here: the line ends are found in
        // the decoded text.
        DecodedText decoded = decodeFileBytes(std::move(bytes));
        if (!decoded.wellFormed) {
            result.status = OpenedFile::Status::BadUtf16;
            return result;
        }
        if (decoded.text.contains(QChar(0))) {
            result.status = OpenedFile::Status::Binary;
            return result;
        }
        result.encoding = decoded.encoding;
        result.text = endEveryLine(std::move(decoded.text));
        result.lines = lineCount(result.text);
        return result;
    }
    if (bytes.contains('\0')) {
        result.status = OpenedFile::Status::Binary;
        return result;
    }

    // What endEveryLine() and lineCount() would do, from the bytes: with no
    // lone CR the text needs at most a last CR LF, and every CR is a line.
    const LineEnds ends = scanLineEnds(bytes);
    DecodedText decoded = decodeFileBytes(std::move(bytes));
    result.encoding = decoded.encoding;
    if (ends.loneCrs == 0) {
        result.text = std::move(decoded.text);
        result.lines = ends.crs;
        if (!result.text.isEmpty() && !ends.lastLineEnded) {
            result.text.append(QLatin1String("\r\n"));
            ++result.lines;
        }
    } else {
        result.text = endEveryLine(std::move(decoded.text));
        result.lines = lineCount(result.text);
    }
    return result;
}

}  // namespace tidewell
