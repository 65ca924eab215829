/*
 * Plays the test platform's scripted prompts: the expect calls queue expectations, and each dialog
 * call first records its arguments in a public list, then takes the front expectation and answers
 * with it. A prompt that meets an empty script, or differs in kind from the front expectation,
 * adds a failure and gets the cancel answer, leaving the script as it was. A prompt of the right
 * kind but other wording still consumes its expectation and uses the scripted answer, adding a
 * failure too. The unprompted services only record their calls and return their configured
 * outcome.
 */
#include "tests/scriptedplatform.h"

namespace tidewell::testing {

namespace {

// Shows CR and LF as backslash escapes so a description stays on one line; a CR LF line end is
// written as the four characters \r\n.
QString visible(QString text)
{
    return text.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}

QString messageDescription(const QString &text, MessageKind kind)
{
    return QStringLiteral("message box \"%1\" (%2)").arg(visible(text), describeKind(kind));
}

}  // namespace

QString describeKind(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Notice:
        return QStringLiteral("notice");
    case MessageKind::Warning:
        return QStringLiteral("warning");
    case MessageKind::ConfirmOrCancel:
        return QStringLiteral("OK or Cancel");
    case MessageKind::YesNoWarning:
        return QStringLiteral("Yes or No");
    case MessageKind::SaveDiscardCancel:
        return QStringLiteral("Save, Discard or Cancel");
    }
    // Reached only for a value outside the enumerators; it gives an empty description.
    return QString();
}

void ScriptedPlatform::expectMessage(const QString &text, MessageKind kind, Answer answer)
{
    // Fields follow the Expectation declaration: kind, text, message kind, answer, path, font,
    // confirmed. Fields that a kind does not use get neutral placeholders.
    Expectation e{Kind::Message, text, kind, answer, {}, {}, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectOpen(std::optional<QString> chosenPath)
{
    Expectation e{Kind::Open, {}, MessageKind::Notice, Answer::Ok, chosenPath, {}, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectSave(std::optional<QString> chosenPath)
{
    Expectation e{Kind::Save, {}, MessageKind::Notice, Answer::Ok, chosenPath, {}, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectFont(std::optional<FontChoice> choice)
{
    Expectation e{Kind::Font, {}, MessageKind::Notice, Answer::Ok, {}, choice, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectTextPrompt(const QString &prompt, std::optional<QString> answer)
{
    // A text prompt keeps its prompt in text and its answer in path, which askForText returns.
    Expectation e{Kind::Text, prompt, MessageKind::Notice, Answer::Ok, answer, {}, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectPrinter(bool confirmed)
{
    Expectation e{Kind::Printer, {}, MessageKind::Notice, Answer::Ok, {}, {}, confirmed};
    m_script.push_back(e);
}

QString ScriptedPlatform::describe(const Expectation &e)
{
    switch (e.kind) {
    case Kind::Message:
        return messageDescription(e.text, e.messageKind);
    case Kind::Open:
        return QStringLiteral("Open dialog");
    case Kind::Save:
        return QStringLiteral("Save dialog");
    case Kind::Font:
        return QStringLiteral("font dialog");
    case Kind::Printer:
        return QStringLiteral("print dialog");
    case Kind::Text:
        return QStringLiteral("text prompt \"%1\"").arg(visible(e.text));
    }
    return QString();
}

QStringList ScriptedPlatform::pendingExpectations() const
{
    QStringList pending;
    for (const Expectation &e : m_script)
        pending << describe(e);
    return pending;
}

std::optional<ScriptedPlatform::Expectation> ScriptedPlatform::take(Kind kind, const QString &what)
{
    // Only the front expectation is ever compared. A mismatch does not pop it, so each later
    // prompt is checked against that same expectation and fails too, until a prompt of its kind
    // comes.
    if (m_script.empty()) {
        m_failures << QStringLiteral("unscripted ") + what;
        return std::nullopt;
    }
    Expectation e = m_script.front();
    if (e.kind != kind) {
        m_failures << QStringLiteral("expected %1, got %2").arg(describe(e), what);
        return std::nullopt;
    }
    m_script.pop_front();
    return e;
}

Answer ScriptedPlatform::showMessage(QWidget *, const QString &text, MessageKind kind, const QString &title)
{
    // Recorded before the script check, so the messages list also holds unscripted messages.
    messages.append({text, kind, title});
    const QString what = messageDescription(text, kind);
    auto e = take(Kind::Message, what);
    if (!e)
        return kind == MessageKind::YesNoWarning ? Answer::No : Answer::Cancel;
    if (e->text != text || e->messageKind != kind)
        m_failures << QStringLiteral("expected %1, got %2").arg(describe(*e), what);
    return e->answer;
}

std::optional<QString> ScriptedPlatform::chooseFileToOpen(QWidget *, const FileDialogSettings &settings)
{
    openDialogs.append(settings);
    auto e = take(Kind::Open, QStringLiteral("Open dialog"));
    return e ? e->path : std::nullopt;
}

std::optional<QString> ScriptedPlatform::chooseFileToSave(QWidget *, const FileDialogSettings &settings)
{
    saveDialogs.append(settings);
    auto e = take(Kind::Save, QStringLiteral("Save dialog"));
    return e ? e->path : std::nullopt;
}

std::optional<QString> ScriptedPlatform::askForText(QWidget *, const QString &prompt, const QString &)
{
    textPrompts << prompt;
    const QString what = QStringLiteral("text prompt \"%1\"").arg(visible(prompt));
    auto e = take(Kind::Text, what);
    if (!e)
        return std::nullopt;
    if (e->text != prompt)
        m_failures << QStringLiteral("expected %1, got %2").arg(describe(*e), what);
    return e->path;
}

std::optional<FontChoice> ScriptedPlatform::chooseFont(QWidget *, const FontChoice &initial)
{
    fontRequests.append(initial);
    auto e = take(Kind::Font, QStringLiteral("font dialog"));
    return e ? e->font : std::nullopt;
}

bool ScriptedPlatform::choosePrinter(QWidget *, const PrintDialogSettings &settings)
{
    printDialogs.append(settings);
    auto e = take(Kind::Printer, QStringLiteral("print dialog"));
    // An unscripted print dialog counts as cancelled.
    return e ? e->confirmed : false;
}

bool ScriptedPlatform::printLines(const QStringList &lines)
{
    printedJobs.append(lines);
    // Printing is never scripted: the job is recorded and printSucceeds decides the outcome.
    return printSucceeds;
}

void ScriptedPlatform::showHelp(QWidget *, const HelpTopic &topic)
{
    helpShown.append(topic);
}

bool ScriptedPlatform::launchUrl(const QString &url)
{
    launchedUrls << url;
    return launchSucceeds;
}

bool ScriptedPlatform::startProgram(const QString &path)
{
    startedPrograms << path;
    return startSucceeds;
}

}  // namespace tidewell::testing
