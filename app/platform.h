#pragma once
// Everything outside the program goes through one injected interface:
// message boxes, the common dialogs, the prompt player, the browser, the
// printer, the clipboard, the help viewer and the starting of programs.
// The Qt implementation (QtPlatform) serves the real program; tests give the
// window a scripted platform that fails on any prompt it was not told about.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tidewell {

class Registry;

// Message-box styles of the dialog services and their answers.
namespace MsgStyle {
constexpr int OkOnly = 0;             // OK, no icon
constexpr int OkCancelStop = 17;      // OK and Cancel, critical stop
constexpr int OkExclamation = 48;     // OK, exclamation
constexpr int YesNoExclamation = 52;  // Yes and No, exclamation
}  // namespace MsgStyle

namespace MsgAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace MsgAnswer

// What an Open or Save dialog is shown with.
struct FileDialogRequest
{
    QString title;
    QString filter;        // "description|patterns|description|patterns..."
    int filterIndex = 1;   // 1-based
    QString defaultExt;    // ".html": added to a chosen name without extension
    QString initDir;       // ".\" in the original: the current folder
    int flags = 0;
    QString fileName;      // initial name
    QString helpFile;      // the Help button shows this file at helpContext
    int helpContext = 0;
};

struct PrintRequest
{
    QString title;
    int flags = 0;
    QString helpFile;
    int helpContext = 0;
};

// The font dialog's result. color is 0x00BBGGRR.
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

    // A modal message box; returns one of MsgAnswer.
    virtual int messageBox(QWidget *owner, const QString &text, int style, const QString &title) = 0;

    // Modal file dialogs: the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> showOpen(QWidget *owner, const FileDialogRequest &request) = 0;
    virtual std::optional<QString> showSave(QWidget *owner, const FileDialogRequest &request) = 0;

    // The modal font dialog, opened at initial; nothing when cancelled.
    virtual std::optional<FontChoice> showFont(QWidget *owner, const FontChoice &initial) = 0;

    // The modal print dialog; false when cancelled. It chooses the printer
    // that printLines() then prints to.
    virtual bool showPrinter(QWidget *owner, const PrintRequest &request) = 0;
    // Prints the lines (each followed by a line end) as one job and ends the
    // document; false when printing failed.
    virtual bool printLines(const QStringList &lines) = 0;

    // Starts the help viewer at a topic context and returns without waiting.
    virtual void showHelp(QWidget *owner, const QString &helpFile, int context) = 0;

    // Hands a file path or web address to the desktop's default handler.
    // False only when no handler could be started at all.
    virtual bool launchUrl(const QString &url) = 0;

    // Starts a program (no shell) with a normal window; false on failure.
    virtual bool startProgram(const QString &path) = 0;

    // The system registry, read to find the System Information tool, and a
    // test whether a file exists there.
    virtual Registry &registry() = 0;
    virtual bool fileExists(const QString &path) = 0;

    virtual PromptPlayer &promptPlayer() = 0;

    // The clipboard, in text form. clipboardText() is empty when it holds
    // no text.
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;
};

}  // namespace tidewell
