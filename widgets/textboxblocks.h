#pragma once
// How the text box marks its blocks' line ends (see textbox.h and
// wizard/linebreaks.h): a block's userState holds the box-text character
// of the break that ends it, unless that break stands for CR LF. Qt gives
// every new block -1, which stands for CR LF, as does every value that is
// no such character.

#include "wizard/linebreaks.h"

#include <QList>
#include <QString>
#include <QTextBlock>

namespace tidewell {

constexpr int CrLfEnd = -1;

// The break that ends the block, as a character of box text.
inline QChar boxBreakOf(const QTextBlock &block)
{
    const int state = block.userState();
    if (state == int(BoxBreak::Join.unicode()))
        return BoxBreak::Join;
    if (state <= 0 || state > 0xFFFF || !isBoxBreak(QChar(char16_t(state))))
        return BoxBreak::CrLf;
    return QChar(char16_t(state));
}

inline void setBoxBreak(QTextBlock block, QChar boxBreak)
{
    block.setUserState(boxBreak == BoxBreak::CrLf ? CrLfEnd : int(boxBreak.unicode()));
}

// The text with a join put in wherever a line grows longer than the box's
// blocks may be, the line ended by any of the characters Qt takes for a
// break (so program text and box text alike); joins gets their indexes in
// the result, in order. `join` is the character that stands for a join:
// U+2029 for the document, BoxBreak::Join in box text.
QString withJoins(const QString &text, QChar join, QList<qsizetype> *joins = nullptr);

}  // namespace tidewell
