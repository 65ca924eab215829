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
    // False for bytes that begin with a UTF-16 byte-order mark but are no
    // UTF-16 text (an odd number of bytes, a surrogate without its pair).
    bool wellFormed = true;
};

// Bytes to text. A UTF-16 byte-order mark (either byte order) makes them
// UTF-16; otherwise UTF-8 when the bytes are valid UTF-8, else
// Windows-1252. The mark of the encoding is taken off the text and
// remembered in the encoding; any further U+FEFF, a second mark at the
// start included, is a character of the text. encodeText(result.text,
// result.encoding) gives the bytes back unchanged.
DecodedText decodeFileBytes(QByteArray bytes);

// The text with every line ended by CR LF: CR LF stays, a lone CR becomes
// CR LF, a lone LF stays inside its line, and a last line without a line
// end gets CR LF. An empty text stays empty.
QString endEveryLine(QString text);

// The number of lines of a text made by endEveryLine(): its CR LF pairs.
qsizetype lineCount(const QString &lineEndedText);

struct OpenedFile
{
    enum class Status { Opened, Unreadable, NotRegularFile, TooLarge, Binary, BadUtf16 };
    Status status = Status::Unreadable;
    QString text;           // every line ended by CR LF
    TextEncoding encoding;  // for writing the file back
    qsizetype lines = 0;
};

// Reads and decodes a whole file (documents/regularfile.h: only a regular
// file is read, and never by waiting on it). A file larger than
// MaxOpenedFileSize, one holding a NUL character (no text file has one; a
// UTF-16 file without a mark is taken for binary data by its NUL bytes), or
// one with a UTF-16 mark but no UTF-16 text is refused with nothing decoded.
OpenedFile readOpenedFile(const QString &path);

}  // namespace tidewell
