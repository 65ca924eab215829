/*
 * Computes a text box's new text and caret after a selection is replaced, without touching any
 * widget. Both public functions first pass start and length through clamped, so selectedText and
 * replaceSelection work on the same range.
 */
#include "markup/selection.h"

#include <algorithm>

namespace tidewell {

namespace {

struct Range
{
    qsizetype start;
    qsizetype length;
};

// Start is clamped to 0..size, then length to what remains after start. With a 10-character text,
// start 8 and length 5 give {8, 2}, and a negative start becomes 0.
Range clamped(const QString &text, qsizetype start, qsizetype length)
{
    const qsizetype s = std::clamp<qsizetype>(start, 0, text.size());
    const qsizetype n = std::clamp<qsizetype>(length, 0, text.size() - s);
    return {s, n};
}

}  // namespace

QString selectedText(const QString &text, qsizetype start, qsizetype length)
{
    const Range r = clamped(text, start, length);
    return text.mid(r.start, r.length);
}

SelectionEdit replaceSelection(const QString &text, qsizetype start, qsizetype length,
                               const QString &replacement)
{
    const Range r = clamped(text, start, length);
    SelectionEdit edit;
    edit.text.reserve(text.size() - r.length + replacement.size());
    edit.text.append(QStringView(text).left(r.start));
    edit.text.append(replacement);
    edit.text.append(QStringView(text).mid(r.start + r.length));
    // The caret lands just past the inserted text, counted from the clamped start.
    edit.caret = r.start + replacement.size();
    return edit;
}

}  // namespace tidewell
