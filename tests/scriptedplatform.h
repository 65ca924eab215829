#pragma once
// A platform for tests: every modal prompt must be scripted beforehand, in
// order, with its answer. A prompt that was not scripted, or that differs
// from the script, is recorded as a failure and answered with Cancel/No, so
// no real dialog ever opens. The sound, browser, printer, clipboard, help
// viewer and program starter are recorded for the test to read.

#include "app/platform.h"
#include "help/memoryregistry.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <optional>

namespace tidewell::testing {

struct MessageRecord
{
    QString text;
    int style = 0;
    QString title;
};

class RecordingPlayer : public PromptPlayer
{
public:
    void open(const QString &file) override { log << QStringLiteral("open ") + file; }
    void play() override { log << QStringLiteral("play"); }
    void close() override { log << QStringLiteral("close"); }
    QStringList log;
};

class ScriptedPlatform : public Platform
{
public:
    // --- Script -----------------------------------------------------------
    void expectMessage(const QString &text, int style, int answer);
    void expectOpen(std::optional<QString> chosenPath);   // nullopt: Cancel
    void expectSave(std::optional<QString> chosenPath);   // nullopt: Cancel
    void expectFont(std::optional<FontChoice> choice);    // nullopt: Cancel
    void expectPrinter(bool confirmed);

    // Failures so far: unscripted or mismatched prompts. Empty when all is
    // well. pendingExpectations() lists scripted prompts never shown.
    QStringList failures() const { return m_failures; }
    QStringList pendingExpectations() const;

    // --- Records ----------------------------------------------------------
    QList<MessageRecord> messages;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<FontChoice> fontRequests;
    QList<PrintRequest> printRequests;
    QList<QStringList> printedJobs;
    QList<QPair<QString, int>> helpShown;
    QStringList launchedUrls;
    QStringList startedPrograms;
    RecordingPlayer player;
    QString clipboard;
    // The registry as the test fills it (empty: no key exists), the files
    // that exist, and every path whose existence was asked.
    MemoryRegistry systemRegistry;
    QStringList existingFiles;
    QStringList filesAsked;

    // --- Outcomes of the unprompted services --------------------------------
    bool launchSucceeds = true;
    bool startSucceeds = true;
    bool printSucceeds = true;

    // --- Platform -----------------------------------------------------------
    int messageBox(QWidget *owner, const QString &text, int style, const QString &title) override;
    std::optional<QString> showOpen(QWidget *owner, const FileDialogRequest &request) override;
    std::optional<QString> showSave(QWidget *owner, const FileDialogRequest &request) override;
    std::optional<FontChoice> showFont(QWidget *owner, const FontChoice &initial) override;
    bool showPrinter(QWidget *owner, const PrintRequest &request) override;
    bool printLines(const QStringList &lines) override;
    void showHelp(QWidget *owner, const QString &helpFile, int context) override;
    bool launchUrl(const QString &url) override;
    bool startProgram(const QString &path) override;
    Registry &registry() override { return systemRegistry; }
    bool fileExists(const QString &path) override;
    PromptPlayer &promptPlayer() override { return player; }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }

private:
    enum class Kind { Message, Open, Save, Font, Printer };
    struct Expectation
    {
        Kind kind;
        QString text;
        int style = 0;
        int answer = 0;
        std::optional<QString> path;
        std::optional<FontChoice> font;
        bool confirmed = false;
    };
    std::optional<Expectation> take(Kind kind, const QString &what);
    static QString describe(const Expectation &e);

    std::deque<Expectation> m_script;
    QStringList m_failures;
};

}  // namespace tidewell::testing
