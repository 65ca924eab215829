#pragma once
// A platform for tests: every modal prompt must be scripted beforehand, in
// order, with its answer. A prompt that was not scripted, or that differs
// from the script, is recorded as a failure and answered as if cancelled,
// so no real dialog ever opens. The sound, browser, printer, clipboard,
// help viewer and program starter are recorded for the test to read.

#include "platform/platform.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <optional>

namespace tidewell::testing {

struct MessageRecord
{
    QString text;
    MessageKind kind = MessageKind::Notice;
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
    void expectMessage(const QString &text, MessageKind kind, Answer answer);
    void expectOpen(std::optional<QString> chosenPath);   // nullopt: Cancel
    void expectSave(std::optional<QString> chosenPath);   // nullopt: Cancel
    void expectFont(std::optional<FontChoice> choice);    // nullopt: Cancel
    void expectTextPrompt(const QString &prompt, std::optional<QString> answer);  // nullopt: Cancel
    void expectPrinter(bool confirmed);

    // Failures so far: unscripted or mismatched prompts. Empty when all is
    // well. pendingExpectations() lists scripted prompts never shown.
    QStringList failures() const { return m_failures; }
    QStringList pendingExpectations() const;

    // --- Records ----------------------------------------------------------
    QList<MessageRecord> messages;
    QList<FileDialogSettings> openDialogs;
    QList<FileDialogSettings> saveDialogs;
    QList<FontChoice> fontRequests;
    QStringList textPrompts;
    QList<PrintDialogSettings> printDialogs;
    QList<QStringList> printedJobs;
    QList<HelpTopic> helpShown;
    QStringList launchedUrls;
    QStringList startedPrograms;
    RecordingPlayer player;
    QString clipboard;

    // --- Outcomes of the unprompted services --------------------------------
    bool launchSucceeds = true;
    bool startSucceeds = true;
    bool printSucceeds = true;
    bool soundOutput = true;
    bool screenReader = false;

    // --- Platform -----------------------------------------------------------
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
    PromptPlayer &promptPlayer() override { return player; }
    bool hasSoundOutput() override { return soundOutput; }
    bool screenReaderRunning() override { return screenReader; }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }

private:
    enum class Kind { Message, Open, Save, Font, Printer, Text };
    struct Expectation
    {
        Kind kind;
        QString text;
        MessageKind messageKind = MessageKind::Notice;
        Answer answer = Answer::Ok;
        std::optional<QString> path;
        std::optional<FontChoice> font;
        bool confirmed = false;
    };
    std::optional<Expectation> take(Kind kind, const QString &what);
    static QString describe(const Expectation &e);

    std::deque<Expectation> m_script;
    QStringList m_failures;
};

// A message kind and an answer as words, for test output.
QString describeKind(MessageKind kind);

}  // namespace tidewell::testing
