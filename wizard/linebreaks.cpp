/*
 * Converts text between the program's form, where a line end is CR LF, and box text, where each
 * break is one BoxBreak character, and back. toQtInsertion prepares box text for Qt to insert, and
 * the two tests tell whether program text holds breaks other than CR LF.
 */
#include "wizard/linebreaks.h"

namespace tidewell {

namespace {

// The characters other than CR and LF at which Qt starts a new block.
constexpr bool isQtBreakCharacter(QChar c)
{
    return c == QChar::ParagraphSeparator || c == BoxBreak::FrameStart || c == BoxBreak::FrameEnd;
}

}  // namespace

QStringView programTextOfBreak(QChar boxBreak)
{
    // Built here as a null-terminated array so the returned view has static storage.
    static constexpr char16_t paragraphSeparator[] = {0x2029, 0};
    if (boxBreak == BoxBreak::CrLf)
        return u"\r\n";
    if (boxBreak == BoxBreak::ParagraphSeparator)
        return paragraphSeparator;
    if (boxBreak == BoxBreak::LoneLf)
        return u"\n";
    if (boxBreak == BoxBreak::FrameStart)
        return u"\uFDD0";
    if (boxBreak == BoxBreak::Join)
        return {};
    return u"\uFDD1";
}

QString toBoxText(const QString &crlfText)
{
    // Every conversion keeps the length or shortens it: one pass in place.
    QString out = crlfText;
    const qsizetype n = out.size();
    if (n == 0)
        return out;
    QChar *p = out.data();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (c == u'\r') {
            p[w++] = BoxBreak::CrLf;
            // For example, "a\r\nb" becomes 'a', CrLf, 'b': three characters, the LF skipped. A CR
            // alone also becomes CrLf.
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
        } else if (c == QChar::ParagraphSeparator) {
            p[w++] = BoxBreak::ParagraphSeparator;
        } else {
            p[w++] = c;
        }
    }
    out.truncate(w);
    return out;
}

QString fromBoxText(const QString &boxText)
{
    const qsizetype crlfBreaks = boxText.count(BoxBreak::CrLf);
    if (crlfBreaks == 0 && !boxText.contains(BoxBreak::ParagraphSeparator)
        && !boxText.contains(BoxBreak::Join))
        return boxText;
    // Each CrLf becomes two characters, so this size is an upper bound; joins are dropped and the
    // truncate trims the rest.
    QString out(boxText.size() + crlfBreaks, Qt::Uninitialized);
    QChar *w = out.data();
    for (QChar c : boxText) {
        if (c == BoxBreak::CrLf) {
            *w++ = u'\r';
            *w++ = u'\n';
        } else if (c == BoxBreak::ParagraphSeparator) {
            *w++ = QChar::ParagraphSeparator;
        } else if (c != BoxBreak::Join) {
            *w++ = c;
        }
    }
    out.truncate(w - out.constData());
    return out;
}

QString toQtInsertion(const QString &boxText)
{
    if (!boxText.contains(BoxBreak::ParagraphSeparator))
        return boxText;
    QString out = boxText;
    out.replace(BoxBreak::ParagraphSeparator, QChar::ParagraphSeparator);
    return out;
}

bool hasLoneLf(const QString &crlfText)
{
    const QStringView text(crlfText);
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1)) {
        // An LF at the start, or after anything but CR, is lone.
        if (i == 0 || text[i - 1] != u'\r')
            return true;
    }
    return false;
}

bool hasBreaksOtherThanCrLf(const QString &crlfText)
{
    if (hasLoneLf(crlfText))
        return true;
    for (QChar c : crlfText) {
        // A cheap first test: characters below U+2029 are never passed to isQtBreakCharacter.
        if (c.unicode() >= 0x2029 && isQtBreakCharacter(c))
            return true;
    }
    return false;
}

}  // namespace tidewell
