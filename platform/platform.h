#pragma once
// Everything outside the program goes through one injected interface:
// message boxes, the Open, Save, font and print dialogs, the prompt player,
// the browser, the printer, the clipboard, the help viewer and the starting
// of programs. The Qt implementation (qtplatform/) serves the real program;
// tests give the window a scripted platform that fails on any prompt it was
// not told about. A dialog the user cancels returns nothing.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tidewell {

// What a message box shows: its icon and its buttons.
enum class MessageKind {
    Notice,           // OK; no icon
    Warning,          // OK; a warning sign
    ConfirmOrCancel,  // OK and Cancel; a stop sign: going on may lose work
    YesNoWarning,     // Yes and No; a warning sign
    SaveDiscardCancel,  // Save, Discard and Cancel; a warning sign
};

// The button that closed a message box. Escape, or closing the box, gives
// Cancel where the box has it and No where it has Yes and No.
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

// A topic of the help file: the file and the topic's context number.
struct HelpTopic
{
    QString file;
    int context = 0;
    bool operator==(const HelpTopic &) const = default;
};

// An Open or Save dialog.
struct FileDialogSettings
{
    QString title;
    QString filter;        // "description|patterns|description|patterns..."
    int filterIndex = 1;   // 1-based
    QString defaultExt;    // ".html": added to a chosen name without extension
    QString folder;        // where it opens; empty: the current folder
    QString fileName;      // the name it offers
    std::optional<HelpTopic> help;  // a Help button that shows this topic
};

// The print dialog.
struct PrintDialogSettings
{
    QString title;
    std::optional<HelpTopic> help;  // a Help button that shows this topic
};

// A font as the font dialog shows and returns it. color is 0x00BBGGRR.
struct FontChoice
{
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    quint32 color = 0;
};

// The hidden player of the voice prompts. None of its failures is reported.
class PromptPlayer
{
public:
    virtual ~PromptPlayer() = default;
    // Opens a prompt file, ready to play; replaces what was open.
    virtual void open(const QString &file) = 0;
    // Starts playing the opened prompt and returns at once.
    virtual void play() = 0;
    // Stops a playing prompt and releases the file; harmless when closed.
    virtual void close() = 0;
};

class Platform
{
public:
    virtual ~Platform() = default;

    // A modal message box.
    virtual Answer showMessage(QWidget *owner, const QString &text, MessageKind kind,
                               const QString &title) = 0;

    // Modal file dialogs: the chosen full path.
    virtual std::optional<QString> chooseFileToOpen(QWidget *owner, const FileDialogSettings &settings) = 0;
    virtual std::optional<QString> chooseFileToSave(QWidget *owner, const FileDialogSettings &settings) = 0;

    // A modal prompt for one line of text: the text the user typed.
    virtual std::optional<QString> askForText(QWidget *owner, const QString &prompt, const QString &title) = 0;

    // The modal font dialog, opened at initial.
    virtual std::optional<FontChoice> chooseFont(QWidget *owner, const FontChoice &initial) = 0;

    // The modal print dialog; false when cancelled. It chooses the printer
    // that printLines() then prints to.
    virtual bool choosePrinter(QWidget *owner, const PrintDialogSettings &settings) = 0;
    // Prints the lines (each followed by a line end) as one job and ends the
    // document; false when printing failed.
    virtual bool printLines(const QStringList &lines) = 0;

    // Shows the help at a topic and returns without waiting.
    virtual void showHelp(QWidget *owner, const HelpTopic &topic) = 0;

    // Hands a file path or web address to the desktop's default handler.
    // False only when no handler could be started at all.
    virtual bool launchUrl(const QString &url) = 0;

    // Starts a program (no shell) with a normal window; false on failure.
    virtual bool startProgram(const QString &path) = 0;

    virtual PromptPlayer &promptPlayer() = 0;
    // Whether the computer has any sound output for the prompts to play on.
    virtual bool hasSoundOutput() = 0;
    // Whether a screen reader runs now (the desktop's accessibility status;
    // it follows the screen reader being turned on and off).
    virtual bool screenReaderRunning() = 0;

    // The clipboard, in text form. clipboardText() is empty when it holds
    // no text.
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;
};

}  // namespace tidewell
