#pragma once
// How the text box marks its blocks' line ends (see textbox.h): a block's
// userState says that its line ends with a lone LF. Qt gives every new
// block -1, which stands for CR LF, as does every other value.

#include <QTextBlock>

namespace tidewell {

constexpr int LoneLfEnd = 1;
constexpr int CrLfEnd = -1;

inline bool endsWithLoneLf(const QTextBlock &block)
{
    return block.userState() == LoneLfEnd;
}

}  // namespace tidewell
