/*
 * Converts line ends between the program's CR LF text and the clipboard's LF text. Each direction
 * works on a copy and leaves its input as it is.
 */
#include "documents/clipboardtext.h"

namespace tidewell {

QString clipboardFromText(const QString &crlfText)
{
    return QString(crlfText).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString textFromClipboard(const QString &clipboardText)
{
    QString out;
    // Room for one added CR for each LF.
    out.reserve(clipboardText.size() + clipboardText.count(QLatin1Char('\n')));
    QChar previous;
    for (QChar c : clipboardText) {
        // previous starts as a null QChar, so an LF at the very start also gains a CR.
        if (c == u'\n' && previous != u'\r')
            out.append(QLatin1Char('\r'));
        out.append(c);
        previous = c;
    }
    return out;
}

}  // namespace tidewell
