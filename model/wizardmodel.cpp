/*
 * Holds the wizard's step, counters, file name, caption and command states, and changes them by
 * fixed rules as the window forwards Next, Previous, goToStep, New, Open, Finish and Save. Every
 * change to m_commands goes through setCommands, which emits changed; pageSaved emits it by
 * itself. Step changes go through enter, after storeStep has written the text of the step left
 * into the StepStore and decided whether a failure is to be told. The mode is not stored: it
 * follows from m_openedFileCount, which fileOpened raises and start and newDocument reset to 0.
 */
#include "model/wizardmodel.h"

#include "documents/documentmessages.h"
#include "wizard/appinfo.h"
#include "wizard/steps.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tidewell {

WizardModel::WizardModel(QString scratchFolder, QObject *parent)
    : QObject(parent)
    , m_store(std::move(scratchFolder))
{
}

// TitleOnly leaves the switch and returns the title alone, as any other value would.
QString WizardModel::windowCaption() const
{
    switch (m_caption) {
    case Caption::NewDocument:
        return titleAndVersion() + QStringLiteral(" - ") + newDocumentCaption();
    case Caption::FileName:
        return titleAndVersion() + QStringLiteral(" - ") + m_currentFileName;
    case Caption::TitleOnly:
        break;
    }
    return titleAndVersion();
}

// The current file's folder is used even if it does not exist: "/site/page.html" gives "/site".
// Documents is used only when the path is non-empty and is a directory; otherwise home.
QString WizardModel::dialogFolder() const
{
    if (!m_currentFileName.isEmpty())
        return QFileInfo(m_currentFileName).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool WizardModel::isBodyStep() const
{
    return m_step == BodyStep;
}

bool WizardModel::isFinishStep() const
{
    return m_step == FinishStep;
}

// The only place the commands change, so the window is told after every rule that touches them.
void WizardModel::setCommands(const CommandStates &commands)
{
    m_commands = commands;
    emit changed();
}

// Sets the step and builds the result only; it neither stores nor emits, so callers follow it with
// setCommands.
StepEntered WizardModel::enter(int step, QString boxText)
{
    m_step = step;
    StepEntered entered;
    entered.step = step;
    entered.boxText = std::move(boxText);
    return entered;
}

// --- Start, New and Open -----------------------------------------------------

void WizardModel::start()
{
    // The store and the current file name are left as they are; only the counters, flag, caption
    // and step are reset.
    m_openedFileCount = 0;
    m_saveCount = 0;
    m_unsavedWork = false;
    m_caption = Caption::TitleOnly;
    m_step = FirstStep;
    setCommands(CommandStates{});
}

void WizardModel::prepareForNew()
{
    // The current commands are copied and only the lock and Print change, so a cancelled New
    // leaves the walk as it was.
    CommandStates c = m_commands;
    c.textLocked = false;
    c.print = false;
    setCommands(c);
}

void WizardModel::prepareForOpen()
{
    CommandStates c = m_commands;
    c.textLocked = false;
    c.print = true;
    setCommands(c);
}

StepEntered WizardModel::newDocument()
{
    m_store.clear();
    // Opened-file mode ends; the program's own pages are UTF-8 again.
    m_openedFileCount = 0;
    m_saveCount = 0;
    m_pageEncoding = TextEncoding();
    m_caption = Caption::NewDocument;
    m_unsavedWork = false;
    // Print is not set here, so it keeps the value prepareForNew gave it.
    const StepEntered entered = enter(FirstStep, QString());
    CommandStates c = m_commands;
    c.textLocked = false;
    c.previous = false;
    c.next = true;
    c.finish = false;
    setCommands(c);
    return entered;
}

void WizardModel::fileOpened(const QString &path, const TextEncoding &encoding)
{
    m_currentFileName = path;
    m_pageEncoding = encoding;
    m_caption = Caption::FileName;
    m_unsavedWork = false;
    // A count of 1 or more is what makes mode() report OpenedFile.
    ++m_openedFileCount;
    m_store.clear();
    // The step is set directly, not through enter; Print is not touched and keeps the value
    // prepareForOpen gave it.
    m_step = BodyStep;
    CommandStates c = m_commands;
    c.previous = false;
    c.next = true;
    c.finish = false;
    setCommands(c);
}

// --- The step machine ----------------------------------------------------------

QString WizardModel::storeStep(const QString &boxText)
{
    // The store ignores Step 6, which has no text of its own.
    const WriteResult stored = m_store.store(m_step, boxText);
    // The store is called before this check; a step outside 1 to StoredStepCount has no told flag,
    // so nothing is reported for it.
    if (m_step < FirstStep || m_step > StoredStepCount)
        return QString();
    bool &told = m_storeProblemTold[size_t(m_step - 1)];
    if (stored) {
        told = false;  // a later failure is news again
        m_reasonToldSinceLastStore.clear();
        return QString();
    }
    // Example with a missing folder: Step 1 fails with reason R, which is told and remembered.
    // Step 2 then fails with R; its own flag is clear, but R matches the remembered reason, so it
    // is silent.
    if (told || stored.reason == m_reasonToldSinceLastStore)
        return QString();
    told = true;
    m_reasonToldSinceLastStore = stored.reason;
    return stored.reason;
}

void WizardModel::noteEdit()
{
    m_unsavedWork = true;
}

std::optional<StepEntered> WizardModel::next(const QString &boxText)
{
    // Next works only from Steps 1 to 5.
    if (m_step < FirstStep || m_step >= FinishStep)
        return std::nullopt;
    // Stored before the step changes, while m_step is still the step left.
    const QString storeProblem = storeStep(boxText);
    const int to = m_step + 1;
    CommandStates c = m_commands;
    StepEntered entered;
    if (to == FinishStep) {
        // The box is emptied and locked; Finish is next.
        entered = enter(to, QString());
        entered.focusOnFinish = true;
        c.next = false;
        c.previous = true;
        c.finish = true;
        c.print = true;
        c.textLocked = true;
    } else {
        entered = enter(to, m_store.stepText(to));
        // Other flags carry over: Previous comes on only when leaving Step 1, and Print only on
        // entering the body.
        if (to == 2)
            c.previous = true;
        if (to == BodyStep)
            c.print = true;
    }
    entered.storeProblem = storeProblem;
    setCommands(c);
    return entered;
}

std::optional<StepEntered> WizardModel::previous(const QString &boxText)
{
    // Previous works only from Steps 2 to 6.
    if (m_step <= FirstStep || m_step > FinishStep)
        return std::nullopt;
    CommandStates c = m_commands;
    c.finish = false;
    StepEntered entered;
    if (m_step == FinishStep) {
        // Step 6 has no text to store: the body comes back as it was.
        entered = enter(BodyStep, m_store.stepText(BodyStep));
        c.next = true;
        // An opened file has no earlier steps.
        c.previous = mode() == Mode::Wizard;
        c.textLocked = false;
    } else {
        const QString storeProblem = storeStep(boxText);
        const int to = m_step - 1;
        entered = enter(to, m_store.stepText(to));
        entered.storeProblem = storeProblem;
        // Previous goes off on reaching Step 1; Print goes off when leaving the body for Step 4.
        c.previous = to != FirstStep;
        if (to == 4)
            c.print = false;
    }
    setCommands(c);
    return entered;
}

std::optional<StepEntered> WizardModel::goToStep(int step, const QString &boxText)
{
    // Targets are Steps 1 to the body step other than the one shown; in opened-file mode only the
    // body step.
    if (step < FirstStep || step > BodyStep || step == m_step
        || (mode() == Mode::OpenedFile && step != BodyStep))
        return std::nullopt;
    // Step 6 has no text to store.
    const QString storeProblem = m_step == FinishStep ? QString() : storeStep(boxText);
    StepEntered entered = enter(step, m_store.stepText(step));
    entered.storeProblem = storeProblem;
    CommandStates c = m_commands;
    c.previous = step != FirstStep && mode() == Mode::Wizard;
    c.next = true;
    c.finish = false;
    c.textLocked = false;
    // In opened-file mode the only target is the body step, so Print is on whenever the body is
    // shown.
    c.print = step == BodyStep || mode() == Mode::OpenedFile;
    setCommands(c);
    return entered;
}

// --- Finish and Save -------------------------------------------------------------

void WizardModel::finishStarted()
{
    CommandStates c = m_commands;
    c.finish = false;
    setCommands(c);
}

void WizardModel::finishFailed()
{
    CommandStates c = m_commands;
    c.finish = true;
    setCommands(c);
}

QString WizardModel::openedPageText() const
{
    // Read from the store's memory, not from a step file.
    return m_store.stepText(BodyStep);
}

bool WizardModel::countWizardSave()
{
    // A page without a file name yet starts the count again.
    m_saveCount = m_currentFileName.isEmpty() ? 1 : m_saveCount + 1;
    return m_saveCount < 2;
}

void WizardModel::pageSaved(const QString &path)
{
    m_currentFileName = path;
    m_caption = Caption::FileName;
    m_unsavedWork = false;
    // No command changes here, so changed is emitted directly for the caption.
    emit changed();
}

}  // namespace tidewell
