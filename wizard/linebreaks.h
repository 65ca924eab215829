#pragma once
// Line ends at the boundary between the program's texts and the Qt text box.
//
// Every text of the program (step texts, pages, selections, replacements)
// uses CR LF as its line end, as the files do; an opened file may also hold
// lone LFs, which must come back unchanged. In the Qt text box every line
// end is a paragraph break (a block of its own, so that a long file of
// LF-ended lines is as quick to edit as any other); the box remembers for
// each break whether it stands for CR LF or for a lone LF (app/textbox.h).
//
// "Box text" is the box's text with each break written as one character:
// U+2029 for a CR LF break, "\n" for a lone-LF break. One character per
// break, so positions in box text are positions in the box.
//
// Never read the box through toPlainText(): it turns no-break spaces into
// plain spaces and every break into "\n".

#include <QString>

namespace tidewell {

// Program text to box text: CR LF and a lone CR (which Qt also takes as a
// line end) become U+2029, a lone LF stays "\n". QTextCursor::insertText()
// takes either character as a paragraph break.
QString toBoxText(const QString &crlfText);

// Box text back to program text: U+2029 becomes CR LF, "\n" stays LF.
// Every other character, U+2028 included, stays as it is.
QString fromBoxText(const QString &boxText);

// Whether a program text holds a lone LF, the one line end the box must
// remember apart from CR LF.
bool hasLoneLf(const QString &crlfText);

}  // namespace tidewell
