/*
 * Holds the fixed tables behind the main window's commands: the menu bar layout, the three button
 * lists, the tab order, the order of the voice-prompt choices and the mapping from commands to
 * markup tools. Each table is a function-local static, built on its function's first call and
 * returned by const reference afterwards, so every caller shares one copy. The helpers in the
 * anonymous namespace fill MenuEntry records so that the menu layout reads as a plain list.
 * actionName derives its names from menuBarLayout, so a menu item's objectName is also its
 * action's name.
 */
#include "mainwindow/commandtable.h"

#include <QMap>

namespace tidewell {

namespace {

using Kind = MenuEntry::Kind;

// A plain, uncheckable menu item; the shortcut defaults to an empty QKeySequence, which gives the
// item no key (Save As, the headers, the voice-prompt choices).
MenuEntry item(const char *name, const char *text, Command command, QKeySequence shortcut = {})
{
    return MenuEntry{Kind::Item, name, text, command, shortcut, false};
}

// A checkable menu item; the shortcut has no default, so a checkable item without a key passes {}
// explicitly, as High Contrast does.
MenuEntry check(const char *name, const char *text, Command command, QKeySequence shortcut)
{
    return MenuEntry{Kind::Item, name, text, command, shortcut, true};
}

// A separator carries only its objectName; Command::New fills the command field, and actionName
// never reads it because it takes only Kind::Item entries.
MenuEntry separator(const char *name)
{
    return MenuEntry{Kind::Separator, name, "", Command::New, {}, false};
}

// Opens a submenu named by `text`; every entry after it up to the next submenuEnd belongs to that
// submenu.
MenuEntry submenu(const char *name, const char *text)
{
    return MenuEntry{Kind::SubmenuStart, name, text, Command::New, {}, false};
}

// Closes the submenu opened last; it has no name, as it makes no widget of its own.
MenuEntry submenuEnd()
{
    return MenuEntry{Kind::SubmenuEnd, "", "", Command::New, {}, false};
}

// Combines the modifier and the key into one key sequence, e.g. ctrl(Qt::Key_N) gives Ctrl+N for
// New.
QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

// Shift with the key, e.g. shift(Qt::Key_F1) gives Shift+F1 for Ordered list, which keeps it apart
// from plain F1 for Help Contents.
QKeySequence shift(Qt::Key key)
{
    return QKeySequence(Qt::SHIFT | key);
}

}  // namespace

// The top menus left to right, each with its entries in the order they appear. The submenu markers
// must pair up inside one top menu: Edit has Toolbars, Insert has Headers then Format Font, and
// Tools has Voice Prompts.
const QList<TopMenu> &menuBarLayout()
{
    // No two entries here share a shortcut; Ctrl+Plus for Larger Text gets its Ctrl+= twin from
    // the window's constructor.
    static const QList<TopMenu> menus = {
        {"mnuFile", "&File", {
            item("mnuFileNew", "&New", Command::New, ctrl(Qt::Key_N)),
            item("mnuFileOpen", "&Open", Command::Open, ctrl(Qt::Key_O)),
            item("mnuFileSave", "&Save", Command::Save, ctrl(Qt::Key_S)),
            item("mnuFileSaveAs", "Save &As...", Command::SaveAs),
            item("mnuFilePrint", "&Print", Command::Print, ctrl(Qt::Key_P)),
            separator("Bar2"),
            item("mnuFileExit", "E&xit", Command::Exit, ctrl(Qt::Key_Q)),
        }},
        {"mnuEdit", "&Edit", {
            item("mnuEditUndo", "&Undo", Command::Undo, ctrl(Qt::Key_Z)),
            item("mnuEditCut", "Cu&t", Command::Cut, ctrl(Qt::Key_X)),
            item("mnuEditCopy", "&Copy", Command::Copy, ctrl(Qt::Key_C)),
            item("mnuEditPaste", "&Paste", Command::Paste, ctrl(Qt::Key_V)),
            item("mneEditSelectAll", "&Select All", Command::SelectAll, ctrl(Qt::Key_A)),
            submenu("mnuEditToolbars", "Tool&bars"),
            check("mnuEditEdToolbar", "&Edit Toolbar", Command::EditToolbar, ctrl(Qt::Key_E)),
            check("mnuEditFormat", "&Format Toolbar", Command::FormatToolbar, ctrl(Qt::Key_F)),
            submenuEnd(),
        }},
        {"mnuInsert", "&Insert", {
            submenu("mnuInsertHeaders", "&Headers"),
            item("mnuInsH1", "H&1", Command::H1),
            item("mnuInsH2", "H&2", Command::H2),
            item("mnuInsH3", "H&3", Command::H3),
            item("mnuInsH4", "H&4", Command::H4),
            item("mnuInsH5", "H&5", Command::H5),
            item("mnuInsH6", "H&6", Command::H6),
            submenuEnd(),
            submenu("mnuInsertFont", "&Format Font"),
            item("mnuInsBold", "&Bold", Command::Bold, ctrl(Qt::Key_B)),
            item("mnuInsItalics", "&Italics", Command::Italics, ctrl(Qt::Key_I)),
            item("mnuInsUnderline", "&Underline", Command::Underline, ctrl(Qt::Key_U)),
            item("mnuInsStrikethru", "&Strikethru", Command::Strikethru, ctrl(Qt::Key_T)),
            submenuEnd(),
            item("mnuInsParagraph", "&Paragraph", Command::Paragraph, ctrl(Qt::Key_H)),
            item("mnuInsLineBreak", "Line &Break", Command::LineBreak, ctrl(Qt::Key_K)),
            item("mnuInsOL", "&Ordered list", Command::OrderedList, shift(Qt::Key_F1)),
            item("mnuInsUL", "&Unordered list", Command::UnorderedList, shift(Qt::Key_F2)),
            item("mnuInsLI", "List &Item", Command::ListItem, shift(Qt::Key_F3)),
            item("mnuInsHR", "Horizontal &Rule", Command::HorizontalRule, ctrl(Qt::Key_R)),
            item("mnuInsLink", "Hyper&link", Command::Hyperlink, ctrl(Qt::Key_L)),
            item("mnuInsEmail", "&Email Link", Command::EmailLink, ctrl(Qt::Key_M)),
            item("mnuInsImage", "Ima&ge", Command::Image, ctrl(Qt::Key_G)),
        }},
        {"mnuView", "&View", {
            check("mnuViewHighContrast", "&High Contrast", Command::HighContrast, {}),
            separator("Bar3"),
            item("mnuViewLarger", "&Larger Text", Command::LargerText, ctrl(Qt::Key_Plus)),
            item("mnuViewSmaller", "&Smaller Text", Command::SmallerText, ctrl(Qt::Key_Minus)),
            item("mnuViewNormal", "&Normal Size", Command::NormalSize, ctrl(Qt::Key_0)),
        }},
        {"mnuTools", "&Tools", {
            item("mnuToolsCheckPage", "&Check Page", Command::CheckPage, QKeySequence(Qt::Key_F7)),
            submenu("mnuToolsVoicePrompts", "&Voice Prompts"),
            item("mnuVoicePromptsAlways", "&Always", Command::VoicePromptsAlways),
            item("mnuVoicePromptsWithoutScreenReader", "&Only Without a Screen Reader",
                 Command::VoicePromptsWithoutScreenReader),
            item("mnuVoicePromptsNever", "&Never", Command::VoicePromptsNever),
            submenuEnd(),
        }},
        {"mnuHelp", "&Help", {
            item("mnuHelpContents", "&Contents", Command::HelpContents, QKeySequence(Qt::Key_F1)),
            item("mnuHelpRepeatDirections", "&Repeat Directions", Command::RepeatDirections,
                 QKeySequence(Qt::Key_F2)),
            item("mnuHelpMarrowby", "&Marrowby Software on the Web", Command::MakerWebPage),
            separator("Bar1"),
            item("mnuHelpAbout", "&About ...", Command::About),
        }},
    };
    // Built on the first call only; later calls return the same list.
    return menus;
}

// Returns the objectName for a command's QAction. The map is built once: first the four commands
// that no menu lists (Next, Previous, Finish, FontStyle) get "act" names, then each menu item adds
// its own name under its command. With these tables every command from New to RepeatDirections
// gets a name, e.g. Command::Save gives "mnuFileSave" and Command::Next gives "actNext".
QString actionName(Command command)
{
    // The lambda runs only while the static is first initialised, so the menu layout is walked
    // once per run.
    static const QMap<Command, QString> names = [] {
        QMap<Command, QString> n = {
            {Command::Next, QStringLiteral("actNext")},
            {Command::Previous, QStringLiteral("actPrevious")},
            {Command::Finish, QStringLiteral("actFinish")},
            {Command::FontStyle, QStringLiteral("actFontStyle")},
        };
        // Separators and submenu markers are skipped; checkable entries are Kind::Item too, so
        // Edit Toolbar and High Contrast get their menu names.
        for (const TopMenu &menu : menuBarLayout()) {
            for (const MenuEntry &e : menu.entries) {
                // QMap::insert replaces an existing key, so a command listed as a menu item would
                // replace its "act" name with the item's name.
                if (e.kind == MenuEntry::Kind::Item)
                    n.insert(e.command, QLatin1String(e.name));
            }
        }
        return n;
    }();
    // A command missing from the map yields a default-constructed, empty QString.
    return names.value(command);
}

// The Edit toolbar left to right; each of these buttons names an icon in its last field.
const QList<ButtonEntry> &editToolbarButtons()
{
    static const QList<ButtonEntry> buttons = {
        {"cmdNew", "Create New Web File", "Create new document", Command::New, "new"},
        {"cmdOpen", "Open Existing Web File", "Open existing document", Command::Open, "open"},
        {"cmdSave", "Save Current Web File", "Save your work", Command::Save, "save"},
        {"cmdCut", "Cut Selected Text", "Cut text", Command::Cut, "cut"},
        {"cmdCopy", "Copy Selected Text", "Copy text", Command::Copy, "copy"},
        {"cmdPaste", "Paste Text from Clipboard", "Paste text", Command::Paste, "paste"},
        {"cmdUndo", "Undo Last Keyboard Input", "Undo last change", Command::Undo, "undo"},
        {"cmdPrint", "Print HTML Code", "Print current document", Command::Print, "print"},
    };
    return buttons;
}

// The step buttons carry no icon, so their icon field keeps the default "". Their captions hold
// access keys (P, N, s) instead.
const QList<ButtonEntry> &stepButtons()
{
    static const QList<ButtonEntry> buttons = {
        {"cmdPrevious", "&Previous Step", "Go to previous step", Command::Previous},
        {"cmdNext", "&Next Step", "Go to next step", Command::Next},
        {"cmdFinish", "Fini&sh Process", "Create finished web file", Command::Finish},
    };
    return buttons;
}

// Only the last three buttons (email, image, font) name icons; the others keep the default "".
// FontStyle appears only here and in actionName's fixed names; tagCommandOf gives it no markup
// tool.
const QList<ButtonEntry> &formatToolbarButtons()
{
    static const QList<ButtonEntry> buttons = {
        {"cmdH1", "Largest Header", "Largest headline", Command::H1},
        {"cmdH2", "Larger Header", "Larger headline", Command::H2},
        {"cmdH3", "Large Header", "Large headline", Command::H3},
        {"cmdH4", "Small Header", "Small headliine", Command::H4},
        {"cmdH5", "Smaller Header", "Smaller headline", Command::H5},
        {"cmdH6", "Smallest Header", "Smallest headline", Command::H6},
        {"cmdBold", "Make Text Bold", "Bold text", Command::Bold},
        {"cmdItalics", "Make Text Italic", "Italics text", Command::Italics},
        {"cmdUnderline", "Make Text Underlined", "Underline text", Command::Underline},
        {"cmdStrikethru", "Strike through text", "Strikethru text", Command::Strikethru},
        {"cmdP", "Format as Paragraph", "Paragraph format", Command::Paragraph},
        {"cmdLineBreak", "Line Break", "Create line break", Command::LineBreak},
        {"cmdOL", "Make Ordered List", "Create Ordered List", Command::OrderedList},
        {"cmdUL", "Make Unordered List", "Create Unordered List", Command::UnorderedList},
        {"cmdLI", "New List Item", "Insert new List Item", Command::ListItem},
        {"cmdHR", "Insert Horizontal Rule", "Insert Horizontal Rule", Command::HorizontalRule},
        {"cmdLink", "Make HyperLink", "Create hyperlink", Command::Hyperlink},
        {"cmdEmail", "Make Email Link", "Create email link", Command::EmailLink, "email"},
        {"cmdImagelink", "Make Image Link", "Insert image", Command::Image, "image"},
        {"cmdFontStyle", "Open Fonts Dialog", "Change font attributes", Command::FontStyle, "font"},
    };
    return buttons;
}

// Text1, the text box, comes first, followed by all 31 buttons from the three lists, each listed
// exactly once. The buttons come in their first layout order, which is not the order they take on
// screen.
const QStringList &tabOrder()
{
    static const QStringList order = {
        "Text1", "cmdNext", "cmdPrevious", "cmdFinish", "cmdP", "cmdEmail",
        "cmdH1", "cmdH2", "cmdH3", "cmdH4", "cmdH5", "cmdH6", "cmdLink",
        "cmdCut", "cmdCopy", "cmdPaste", "cmdUndo", "cmdLineBreak", "cmdSave",
        "cmdImagelink", "cmdItalics", "cmdUnderline", "cmdOL", "cmdUL", "cmdLI",
        "cmdFontStyle", "cmdStrikethru", "cmdHR", "cmdNew", "cmdOpen",
        "cmdPrint", "cmdBold",
    };
    return order;
}

// The same three commands, in the same order, as the Tools > Voice Prompts submenu.
const QList<Command> &voicePromptCommands()
{
    static const QList<Command> commands = {Command::VoicePromptsAlways,
                                            Command::VoicePromptsWithoutScreenReader,
                                            Command::VoicePromptsNever};
    return commands;
}

// Maps each of the nineteen markup commands to the TagCommand of the same name, e.g. Command::Bold
// gives TagCommand::Bold. runCommand uses this in its default branch.
std::optional<TagCommand> tagCommandOf(Command command)
{
    switch (command) {
    case Command::H1: return TagCommand::H1;
    case Command::H2: return TagCommand::H2;
    case Command::H3: return TagCommand::H3;
    case Command::H4: return TagCommand::H4;
    case Command::H5: return TagCommand::H5;
    case Command::H6: return TagCommand::H6;
    case Command::Bold: return TagCommand::Bold;
    case Command::Italics: return TagCommand::Italics;
    case Command::Underline: return TagCommand::Underline;
    case Command::Strikethru: return TagCommand::Strikethru;
    case Command::Paragraph: return TagCommand::Paragraph;
    case Command::LineBreak: return TagCommand::LineBreak;
    case Command::OrderedList: return TagCommand::OrderedList;
    case Command::UnorderedList: return TagCommand::UnorderedList;
    case Command::ListItem: return TagCommand::ListItem;
    case Command::HorizontalRule: return TagCommand::HorizontalRule;
    case Command::Hyperlink: return TagCommand::Hyperlink;
    case Command::EmailLink: return TagCommand::EmailLink;
    case Command::Image: return TagCommand::Image;
    // FontStyle, the step buttons and every non-markup command end here, so a Command added
    // without a case above gets no markup tool.
    default: return std::nullopt;
    }
}

}  // namespace tidewell
