#pragma once
// The commands of the main window, and where the user finds them: the menu
// items with their shortcut keys, and the buttons with their captions and
// tool tips. Each command is one QAction, which its menu item, its button
// and its shortcut share (see mainwindow.h).

#include "markup/tagcommands.h"

#include <QKeySequence>
#include <QList>
#include <optional>

namespace tidewell {

enum class Command {
    // File
    New, Open, Save, SaveAs, Print, Exit,
    // Edit
    Undo, Cut, Copy, Paste, SelectAll, EditToolbar, FormatToolbar,
    // Insert: the markup tools
    H1, H2, H3, H4, H5, H6, Bold, Italics, Underline, Strikethru, Paragraph, LineBreak,
    OrderedList, UnorderedList, ListItem, HorizontalRule, Hyperlink, EmailLink, Image, FontStyle,
    // The step buttons
    Next, Previous, Finish,
    // View
    HighContrast, LargerText, SmallerText, NormalSize,
    // Tools
    CheckPage, VoicePromptsAlways, VoicePromptsWithoutScreenReader, VoicePromptsNever,
    // Help
    HelpContents, MakerWebPage, About, RepeatDirections,
};

// The first and last command, for making one action each.
constexpr Command FirstCommand = Command::New;
constexpr Command LastCommand = Command::RepeatDirections;

// One entry of the menu bar: a menu item, a separator, or a submenu, whose
// items follow until its end.
struct MenuEntry
{
    enum class Kind { Item, Separator, SubmenuStart, SubmenuEnd };
    Kind kind = Kind::Item;
    const char *name = "";   // the item's or menu's objectName
    const char *text = "";   // with the access key after "&"
    Command command = Command::New;
    QKeySequence shortcut;
    bool checkable = false;  // starts checked (the window may set it otherwise)
};

// The menu bar's top menus with their entries, in order.
struct TopMenu
{
    const char *name;
    const char *text;
    QList<MenuEntry> entries;
};
const QList<TopMenu> &menuBarLayout();

// The objectName of a command's action: its menu item's name, or, for a
// command that only a button runs, "act" and the command's name.
QString actionName(Command command);

// A button of the window.
struct ButtonEntry
{
    const char *name;
    const char *caption;  // with the access key after "&"
    const char *tip;
    Command command;
    const char *icon = "";  // the picture's name in the artwork, if any
};

// The Edit toolbar (Frame2), the step buttons and the Format toolbar
// (Frame1), each in its order on screen.
const QList<ButtonEntry> &editToolbarButtons();
const QList<ButtonEntry> &stepButtons();
const QList<ButtonEntry> &formatToolbarButtons();

// The tab order of the window's controls, by objectName: the text box,
// then the buttons in the order the window was first laid out in.
const QStringList &tabOrder();

// The markup tool a command runs; nothing for other commands (the font
// button has its own dialog).
std::optional<TagCommand> tagCommandOf(Command command);

// The Voice Prompts menu's commands, in its order.
const QList<Command> &voicePromptCommands();

}  // namespace tidewell
