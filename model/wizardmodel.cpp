#include "model/wizardmodel.h"

#include "documents/documentmessages.h"
#include "wizard/appinfo.h"
#include "wizard/steps.h"

namespace tidewell {

WizardModel::WizardModel(QString scratchFolder, QObject *parent)
    : QObject(parent)
    , m_store(std::move(scratchFolder))
{
}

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

bool WizardModel::isBodyStep() const
{
    return m_step == BodyStep;
}

bool WizardModel::isFinishStep() const
{
    return m_step == FinishStep;
}

void WizardModel::setCommands(const CommandStates &commands)
{
    m_commands = commands;
    emit changed();
}

StepEntered WizardModel::enter(int step, QString boxText)
{
    m_step = step;
    return StepEntered{step, std::move(boxText), false};
}

// --- Start, New and Open -----------------------------------------------------

void WizardModel::start()
{
    m_openedFileCount = 0;
    m_saveCount = 0;
    m_caption = Caption::TitleOnly;
    m_step = FirstStep;
    setCommands(CommandStates{});
}

void WizardModel::prepareForNew()
{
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
    ++m_openedFileCount;
    m_store.clear();
    m_step = BodyStep;
    CommandStates c = m_commands;
    c.previous = false;
    c.next = true;
    c.finish = false;
    setCommands(c);
}

// --- The step machine ----------------------------------------------------------

bool WizardModel::storeStep(const QString &boxText)
{
    // The store ignores Step 6, which has no text of its own.
    return m_store.store(m_step, boxText);
}

std::optional<StepEntered> WizardModel::next(const QString &boxText)
{
    if (m_step < FirstStep || m_step >= FinishStep)
        return std::nullopt;
    storeStep(boxText);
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
        if (to == 2)
            c.previous = true;
        if (to == BodyStep)
            c.print = true;
    }
    setCommands(c);
    return entered;
}

std::optional<StepEntered> WizardModel::previous(const QString &boxText)
{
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
        storeStep(boxText);
        const int to = m_step - 1;
        entered = enter(to, m_store.stepText(to));
        c.previous = to != FirstStep;
        if (to == 4)
            c.print = false;
    }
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

void WizardModel::setPageText(int step, const QString &text)
{
    m_store.setPageText(step, text);
}

bool WizardModel::countWizardSave()
{
    // A page without a file name yet starts the count again.
    m_saveCount = m_currentFileName.isEmpty() ? 1 : m_saveCount + 1;
    return m_saveCount < 2;
}

void WizardModel::fileChosenForSave(const QString &path)
{
    m_currentFileName = path;
    m_caption = Caption::FileName;
    emit changed();
}

}  // namespace tidewell
