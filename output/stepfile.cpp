/*
 * Recovers a step's stored text from its scratch file: readStepFile gives nothing for a missing,
 * non-regular or unreadable file, otherwise the content loses one trailing CR LF and is decoded as
 * UTF-8, or as Windows-1252 when that fails.
 */
#include "output/stepfile.h"

#include "wizard/textencoding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace tidewell {

namespace {

QString decodeStepFile(const QByteArray &bytes)
{
    // A U+FEFF at the start is a character the user put there: kept.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // One invalid sequence anywhere switches the whole file to Windows-1252.
    if (utf8.hasError())
        return decodeWindows1252(bytes);
    return text;
}

}  // namespace

QString stepTextFromFileContent(const QByteArray &content)
{
    QByteArray text = content;
    // Only one pair goes: "abc\r\n\r\n" gives "abc\r\n".
    if (text.endsWith("\r\n"))
        text.chop(2);
    return decodeStepFile(text);
}

std::optional<QString> readStepFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return stepTextFromFileContent(content);
}

}  // namespace tidewell
