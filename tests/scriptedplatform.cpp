#include "tests/scriptedplatform.h"

namespace tidewell::testing {

namespace {
QString visible(QString text)
{
    return text.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}
}  // namespace

void ScriptedPlatform::expectMessage(const QString &text, int style, int answer)
{
    Expectation e{Kind::Message, text, style, answer, {}, {}, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectOpen(std::optional<QString> chosenPath)
{
    Expectation e{Kind::Open, {}, 0, 0, chosenPath, {}, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectSave(std::optional<QString> chosenPath)
{
    Expectation e{Kind::Save, {}, 0, 0, chosenPath, {}, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectFont(std::optional<FontChoice> choice)
{
    Expectation e{Kind::Font, {}, 0, 0, {}, choice, false};
    m_script.push_back(e);
}

void ScriptedPlatform::expectPrinter(bool confirmed)
{
    Expectation e{Kind::Printer, {}, 0, 0, {}, {}, confirmed};
    m_script.push_back(e);
}

QString ScriptedPlatform::describe(const Expectation &e)
{
    switch (e.kind) {
    case Kind::Message:
        return QStringLiteral("message box \"%1\" style %2").arg(visible(e.text)).arg(e.style);
    case Kind::Open:
        return QStringLiteral("Open dialog");
    case Kind::Save:
        return QStringLiteral("Save dialog");
    case Kind::Font:
        return QStringLiteral("font dialog");
    case Kind::Printer:
        return QStringLiteral("print dialog");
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

int ScriptedPlatform::messageBox(QWidget *, const QString &text, int style, const QString &title)
{
    messages.append({text, style, title});
    const QString what = QStringLiteral("message box \"%1\" style %2").arg(visible(text)).arg(style);
    auto e = take(Kind::Message, what);
    if (!e)
        return style == MsgStyle::YesNoExclamation ? MsgAnswer::No : MsgAnswer::Cancel;
    if (e->text != text || e->style != style)
        m_failures << QStringLiteral("expected %1, got %2").arg(describe(*e), what);
    return e->answer;
}

std::optional<QString> ScriptedPlatform::showOpen(QWidget *, const FileDialogRequest &request)
{
    openRequests.append(request);
    auto e = take(Kind::Open, QStringLiteral("Open dialog"));
    return e ? e->path : std::nullopt;
}

std::optional<QString> ScriptedPlatform::showSave(QWidget *, const FileDialogRequest &request)
{
    saveRequests.append(request);
    auto e = take(Kind::Save, QStringLiteral("Save dialog"));
    return e ? e->path : std::nullopt;
}

std::optional<FontChoice> ScriptedPlatform::showFont(QWidget *, const FontChoice &initial)
{
    fontRequests.append(initial);
    auto e = take(Kind::Font, QStringLiteral("font dialog"));
    return e ? e->font : std::nullopt;
}

bool ScriptedPlatform::showPrinter(QWidget *, const PrintRequest &request)
{
    printRequests.append(request);
    auto e = take(Kind::Printer, QStringLiteral("print dialog"));
    return e ? e->confirmed : false;
}

bool ScriptedPlatform::printLines(const QStringList &lines)
{
    printedJobs.append(lines);
    return printSucceeds;
}

void ScriptedPlatform::showHelp(QWidget *, const QString &helpFile, int context)
{
    helpShown.append({helpFile, context});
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

bool ScriptedPlatform::fileExists(const QString &path)
{
    filesAsked << path;
    return existingFiles.contains(path);
}

}  // namespace tidewell::testing
