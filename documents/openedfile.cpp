#include "documents/openedfile.h"

#include <QFile>
#include <QStringDecoder>

namespace tidewell {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF", 3);

}  // namespace

DecodedText decodeFileBytes(QByteArray bytes)
{
    DecodedText result;
    const bool bom = bytes.startsWith(utf8Bom);
    QByteArrayView body(bytes);
    if (bom)
        body = body.sliced(utf8Bom.size());

    // Stateless: an incomplete sequence at the end counts as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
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
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == u'\r' && (i + 1 == n || p[i + 1] != u'\n'))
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
    return lineEndedText.count(QLatin1String("\r\n"));
}

OpenedFile readOpenedFile(const QString &path)
{
    OpenedFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = OpenedFile::Status::Unreadable;
        return result;
    }
    if (file.size() > MaxOpenedFileSize) {
        result.status = OpenedFile::Status::TooLarge;
        return result;
    }
    // The size first, in one piece; then whatever else there is, for a file
    // that grew meanwhile or reports no size at all.
    QByteArray bytes = file.size() > 0 ? file.read(file.size()) : QByteArray();
    while (file.error() == QFileDevice::NoError && !file.atEnd() && bytes.size() <= MaxOpenedFileSize) {
        const QByteArray more = file.read(64 * 1024);
        if (more.isEmpty())
            break;
        bytes.append(more);
    }
    if (file.error() != QFileDevice::NoError) {
        result.status = OpenedFile::Status::Unreadable;
        return result;
    }
    file.close();
    if (bytes.size() > MaxOpenedFileSize) {
        result.status = OpenedFile::Status::TooLarge;
        return result;
    }
    if (bytes.contains('\0')) {
        result.status = OpenedFile::Status::Binary;
        return result;
    }

    DecodedText decoded = decodeFileBytes(std::move(bytes));
    result.text = endEveryLine(std::move(decoded.text));
    result.encoding = decoded.encoding;
    result.lines = lineCount(result.text);
    result.status = OpenedFile::Status::Opened;
    return result;
}

}  // namespace tidewell
