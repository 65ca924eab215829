#pragma once
// Reading a file the user opens into the text box.
//
// The whole file is read and checked before anything else happens, so a
// file that cannot be used changes nothing. Its lines end at CR LF or at a
// lone CR; a lone LF is a character of its line. In the text every line,
// the last one included, ends with CR LF.

#include "wizard/textencoding.h"

#include <QByteArray>
#include <QString>

namespace tidewell {

// Larger files are refused: the text box would hold several times this
// much memory, and nobody edits a page of that size by hand.
constexpr qint64 MaxOpenedFileSize = 64 * 1024 * 1024;

struct DecodedText
{
    QString text;
    TextEncoding encoding;
};

// Bytes to text: UTF-8 when the bytes are valid UTF-8 (a leading byte-order
// mark is taken off the text and remembered in the encoding), otherwise
// Windows-1252. encodeText(result.text, result.encoding) gives the bytes
// back unchanged.
DecodedText decodeFileBytes(QByteArray bytes);

// The text with every line ended by CR LF: CR LF stays, a lone CR becomes
// CR LF, a lone LF stays inside its line, and a last line without a line
// end gets CR LF. An empty text stays empty.
QString endEveryLine(QString text);

// The number of lines of a text made by endEveryLine(): its CR LF pairs.
qsizetype lineCount(const QString &lineEndedText);

struct OpenedFile
{
    enum class Status { Opened, Unreadable, TooLarge, Binary };
    Status status = Status::Unreadable;
    QString text;           // every line ended by CR LF
    TextEncoding encoding;  // for writing the file back
    qsizetype lines = 0;
};

// Reads and decodes a whole file. A file larger than MaxOpenedFileSize, or
// one holding a NUL byte (no text file of the encodings above has one), is
// refused with nothing decoded.
OpenedFile readOpenedFile(const QString &path);

}  // namespace tidewell
