#pragma once
// Line ends at the boundary between the program's texts and the Qt text box.
//
// Every text of the program (step texts, pages, selections, replacements)
// uses CR LF as its line end, as the files do; an opened file may also hold
// lone LFs, which must come back unchanged. In the Qt text box every line
// end is a paragraph break (a block of its own, so that a long file of
// LF-ended lines is as quick to edit as any other).
//
// Qt also starts a new block at three characters that are no line end in
// the program's texts: U+2029 PARAGRAPH SEPARATOR and the two characters it
// uses inside a document for frames, U+FDD0 and U+FDD1. Such a character of
// an opened file becomes a break as well, and must come back as itself. So
// the box remembers for each break what it stands for (widgets/textbox.h),
// and never by counting characters.
//
// "Box text" is the box's text with each break written as one character
// that says what the break stands for:
//
//   U+2029  a CR LF line end
//   "\n"    a lone LF line end
//   "\r"    a U+2029 character of the text
//   U+FDD0  a U+FDD0 character of the text
//   U+FDD1  a U+FDD1 character of the text
//
// None of these five characters is ever inside a block, so each is a
// break. One character per break: positions in box text are positions in
// the box.
//
// A very long line is kept in several blocks (laying out one block costs
// time that grows with its length, after every edit in it); the breaks
// between them are joins, which stand for nothing:
//
//   U+DFFF  a join (a lone low surrogate, which no decoder makes; a text
//           that does hold one is still read back exactly, as the box reads
//           its breaks from its own marks, not from this character)
//
// Never read the box through toPlainText(): it turns no-break spaces into
// plain spaces and every break into "\n".

#include <QString>
#include <QStringView>

namespace tidewell {

namespace BoxBreak {
constexpr QChar CrLf = QChar::ParagraphSeparator;
constexpr QChar LoneLf = u'\n';
constexpr QChar ParagraphSeparator = u'\r';
constexpr QChar FrameStart = QChar(0xFDD0);
constexpr QChar FrameEnd = QChar(0xFDD1);
constexpr QChar Join = QChar(0xDFFF);
}  // namespace BoxBreak

// Whether a character of box text is a break.
constexpr bool isBoxBreak(QChar c)
{
    return c == BoxBreak::CrLf || c == BoxBreak::LoneLf || c == BoxBreak::ParagraphSeparator
           || c == BoxBreak::FrameStart || c == BoxBreak::FrameEnd;
}

// What a break of box text stands for in the program's text: CR LF, the
// one character, or nothing for a join.
QStringView programTextOfBreak(QChar boxBreak);

// Program text to box text: CR LF and a lone CR (which Qt also takes as a
// line end) become U+2029, a lone LF stays "\n", and the three characters
// Qt takes for breaks become the breaks that stand for them.
QString toBoxText(const QString &crlfText);

// Box text back to program text, joins left out. Every character that is
// no break, U+2028 included, stays as it is.
QString fromBoxText(const QString &boxText);

// Box text as QTextCursor::insertText() must be given it to make one block
// per break: "\r" would join a following "\n" into one line end.
QString toQtInsertion(const QString &boxText);

// Whether a program text holds a lone LF, the one line end the box must
// remember apart from CR LF.
bool hasLoneLf(const QString &crlfText);

// Whether a program text holds a break that is no CR LF: a lone LF or a
// character that Qt takes for a break. Only then must the box mark any.
bool hasBreaksOtherThanCrLf(const QString &crlfText);

}  // namespace tidewell
