#pragma once
// The help file's index: which topic (an anchor of the help page) each
// context number opens. It lies beside the help file as contexts.txt, one
// "<number> <anchor>" per line; "#" starts a comment.

#include <QHash>
#include <QString>

namespace tidewell {

// The context numbers the program asks for.
namespace HelpContext {
constexpr int Contents = 1;     // Help > Contents, F1
constexpr int FileDialogs = 4;  // the Help buttons of the Open, Save and Print dialogs
}  // namespace HelpContext

// The help command "show the topic of a context number".
constexpr int HelpCommandContext = 1;

using HelpIndex = QHash<int, QString>;

// The index file that belongs to a help file: contexts.txt in its folder.
QString helpIndexPath(const QString &helpFile);

// Reads the index text. Lines that are not a positive number followed by
// one anchor name (letters, digits, "-", "_", "." and ":") are skipped; a
// number listed twice keeps its first anchor.
HelpIndex parseHelpIndex(const QString &text);

// The anchor of a context number; empty when the index does not know it
// (the help then opens at its top).
QString helpAnchor(const HelpIndex &index, int context);

}  // namespace tidewell
