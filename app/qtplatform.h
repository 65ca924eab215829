#pragma once
// The real platform: Qt's message boxes and dialogs, Qt Multimedia for the
// prompts, the desktop's URL handler, the system clipboard and printers.

#include "app/platform.h"

#include <memory>

class QPrinter;

namespace tidewell {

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
    PromptPlayer &promptPlayer() override;
    QString clipboardText() override;
    void setClipboardText(const QString &text) override;

private:
    std::unique_ptr<QtPromptPlayer> m_player;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace tidewell
