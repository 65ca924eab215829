#pragma once
// The real platform: Qt's message boxes and dialogs, our font dialog and
// help viewer, Qt Multimedia for the prompts, the desktop's URL handler,
// the system clipboard and printers.

#include "platform/platform.h"

#include <QPointer>
#include <memory>

class QPrinter;

namespace tidewell {

class HelpViewer;
class QtPromptPlayer;
class ScreenReaderStatus;

class QtPlatform : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

    Answer showMessage(QWidget *owner, const QString &text, MessageKind kind, const QString &title) override;
    std::optional<QString> chooseFileToOpen(QWidget *owner, const FileDialogSettings &settings) override;
    std::optional<QString> chooseFileToSave(QWidget *owner, const FileDialogSettings &settings) override;
    std::optional<QString> askForText(QWidget *owner, const QString &prompt, const QString &title) override;
    std::optional<FontChoice> chooseFont(QWidget *owner, const FontChoice &initial) override;
    bool choosePrinter(QWidget *owner, const PrintDialogSettings &settings) override;
    bool printLines(const QStringList &lines) override;
    void showHelp(QWidget *owner, const HelpTopic &topic) override;
    bool launchUrl(const QString &url) override;
    bool startProgram(const QString &path) override;
    PromptPlayer &promptPlayer() override;
    bool hasSoundOutput() override;
    bool screenReaderRunning() override;
    QString clipboardText() override;
    void setClipboardText(const QString &text) override;

    // Printing goes to a PDF file at path from now on, and choosePrinter()
    // confirms without showing a dialog: for tests, which must open none.
    void usePdfPrinter(const QString &path);

private:
    std::unique_ptr<QtPromptPlayer> m_player;
    std::unique_ptr<QPrinter> m_printer;  // the one chosen in the print dialog
    bool m_printerPreset = false;         // set by usePdfPrinter()
    QPointer<HelpViewer> m_helpViewer;    // the one help window, while it is open
    std::unique_ptr<ScreenReaderStatus> m_screenReader;
};

// A modal dialog or box of the program has closed: gives the keyboard back
// to its owner's window. A window manager does that on its own; without
// one (a bare X server) the keyboard would be left with no window at all.
void giveKeyboardBack(QWidget *owner);

}  // namespace tidewell
