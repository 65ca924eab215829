#pragma once
// What every markup command does to the text box, as a pure function of
// its text: the selected characters give way to a replacement, and the
// caret ends right after it with nothing selected.
//
// Offsets count characters of the program's text, where a line end is the
// two characters CR LF.

#include <QString>

namespace tidewell {

struct SelectionEdit
{
    QString text;        // the whole text after the replacement
    qsizetype caret = 0; // right after the replacement; nothing is selected
};

// The length characters of text from start on. Offsets outside the text are
// clamped to it, so a stale selection can never read past its end.
QString selectedText(const QString &text, qsizetype start, qsizetype length);

// text with its length characters from start on replaced by replacement.
// With length 0 the replacement is inserted at start. Offsets are clamped
// as in selectedText().
SelectionEdit replaceSelection(const QString &text, qsizetype start, qsizetype length,
                               const QString &replacement);

}  // namespace tidewell
