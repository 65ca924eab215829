#pragma once
// The replacement texts of the format toolbar's commands: each takes the
// selected text and returns what takes its place. Tags are plain text; the
// selection is used as it is (never trimmed, escaped or checked), and the
// letter case of every tag is fixed.

#include <QString>

namespace tidewell {

enum class TagCommand {
    Bold,
    Italics,
    Underline,
    Strikethru,
    H1,
    H2,
    H3,
    H4,
    H5,
    H6,
    Paragraph,
    ListItem,
    LineBreak,
    HorizontalRule,
    OrderedList,
    UnorderedList,
    Hyperlink,
    EmailLink,
    Image,
};

// What replaces the selected text (CR LF line ends in and out).
QString tagReplacement(TagCommand command, const QString &selected);

// The short confirmation told to the screen reader after the command,
// such as "Bold tags added".
QString tagConfirmation(TagCommand command);

}  // namespace tidewell
