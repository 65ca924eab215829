#pragma once
// The real platform: Qt's message boxes and dialogs, Qt Multimedia for the
// prompts, the desktop's URL handler, the system clipboard and printers.

#include "app/platform.h"
#include "help/desktopregistry.h"

#include <QPointer>

#include <memory>

class QPrinter;

namespace tidewell {

class HelpViewer;
class QtPromptPlayer;

class QtPlatform : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

    int messageBox(QWidget *owner, const QString &text, int style, const QString &title) override;
    std::optional<QString> showOpen(QWidget *owner, const FileDialogRequest &request) override;
    std::optional<QString> showSave(QWidget *owner, const FileDialogRequest &request) override;
    std::optional<FontChoice> showFont(QWidget *owner, const FontChoice &initial) override;
    bool showPrinter(QWidget *owner, const PrintRequest &request) override;
    bool printLines(const QStringList &lines) override;
    void showHelp(QWidget *owner, const QString &helpFile, int context) override;
    bool launchUrl(const QString &url) override;
    bool startProgram(const QString &path) override;
    Registry &registry() override;
    bool fileExists(const QString &path) override;
    PromptPlayer &promptPlayer() override;
    QString clipboardText() override;
    void setClipboardText(const QString &text) override;

    // Printing goes to a PDF file at path from now on, and showPrinter()
    // confirms without showing a dialog: for tests, which must open none.
    void usePdfPrinter(const QString &path);

private:
    std::unique_ptr<QtPromptPlayer> m_player;
    std::unique_ptr<QPrinter> m_printer;  // the one chosen in the print dialog
    bool m_printerPreset = false;         // set by usePdfPrinter()
    DesktopRegistry m_registry;
    QPointer<HelpViewer> m_helpViewer;  // the one help window, while it is open
};

// A modal dialog or box of the program has closed: gives the keyboard back
// to its owner's window. A window manager does that on its own; without
// one (a bare X server) the keyboard would be left with no window at all.
void giveKeyboardBack(QWidget *owner);

}  // namespace tidewell
