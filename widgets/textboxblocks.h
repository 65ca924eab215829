#pragma once
// How the text box marks its blocks' line ends (see textbox.h and
// wizard/linebreaks.h): a block's userState holds the box-text character
// of the break that ends it, unless that break stands for CR LF. Qt gives
// every new block -1, which stands for CR LF, as does every value that is
// no such character.

#include "wizard/linebreaks.h"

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

}  // namespace tidewell
