#pragma once
// Line ends at the boundary between the program's texts and the Qt text box.
//
// Every text of the program (step texts, pages, selections, replacements)
// uses CR LF as its line end, as the files do. The Qt text box instead holds
// paragraphs: its raw text separates them with U+2029. A lone LF, which an
// opened file may hold inside a line, is kept in the box as U+2028 (a line
// break inside the paragraph) so that it survives the round trip unchanged.
//
// Never read the box through toPlainText(): it turns no-break spaces into
// plain spaces and line separators into line breaks.

#include <QString>

namespace tidewell {

// Program text (CR LF) to the text for QTextDocument::setPlainText():
// CR LF and a lone CR become "\n", a lone LF becomes U+2028.
QString toBoxText(const QString &crlfText);

// The same, but for QTextCursor::insertText(), which takes U+2029 as the
// paragraph break.
QString toBoxInsertText(const QString &crlfText);

// Raw box text (QTextDocument::toRawText(), QTextCursor::selectedText())
// back to program text: U+2029 becomes CR LF, U+2028 becomes LF.
QString fromBoxText(const QString &rawText);

}  // namespace tidewell
