#pragma once
// The character encodings of the files the program writes and reads.
//
// The step files are UTF-8 with no byte-order mark; the pages the program
// assembles are UTF-8 with one (output/pagewriter.h). A file the user opened is written back in the encoding
// it was read in, byte-order mark included, so an unchanged text gives back
// the very bytes that were read.

#include <QByteArray>
#include <QString>

namespace tidewell {

struct TextEncoding
{
    enum class Codec { Utf8, Windows1252, Utf16LE, Utf16BE };
    Codec codec = Codec::Utf8;
    // Written before the text: optional in UTF-8; a UTF-16 file is only
    // read with one, so it is always written with one too.
    bool byteOrderMark = false;

    bool operator==(const TextEncoding &) const = default;
};

// The text as bytes in the encoding, the byte-order mark first when the
// encoding has one. A character that Windows-1252 cannot hold is written as
// an HTML numeric character reference ("&#8364;" style), which a browser
// shows as that very character, so nothing the user typed is lost.
QByteArray encodeText(const QString &text, const TextEncoding &encoding = {});

// Windows-1252 to text; every byte has a character (the five bytes the code
// page leaves undefined map to the C1 control of the same number).
QString decodeWindows1252(const QByteArray &bytes);

}  // namespace tidewell
