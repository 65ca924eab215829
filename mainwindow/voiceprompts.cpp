// The voice prompts: when they play, the F2 key that repeats the
// directions, and the Voice Prompts choice of the Tools menu.
//
// The recorded prompt and a screen reader must never talk at once: by
// default the prompts play only while no screen reader runs, since the
// screen reader speaks the directions from the announcement of each step.

#include "mainwindow/mainwindow.h"

#include "widgets/announcer.h"
#include "wizard/steps.h"

#include <QAction>
#include <QActionGroup>

namespace tidewell {

namespace {

VoicePrompts choiceOf(Command command)
{
    switch (command) {
    case Command::VoicePromptsAlways: return VoicePrompts::Always;
    case Command::VoicePromptsNever: return VoicePrompts::Never;
    default: return VoicePrompts::WithoutScreenReader;
    }
}

QString choiceSaid(VoicePrompts choice)
{
    switch (choice) {
    case VoicePrompts::Always: return QStringLiteral("Voice prompts always play");
    case VoicePrompts::Never: return QStringLiteral("Voice prompts off");
    default: return QStringLiteral("Voice prompts play only without a screen reader");
    }
}

}  // namespace

bool MainWindow::promptsPlay()
{
    switch (m_preferences.voicePrompts()) {
    case VoicePrompts::Always: return true;
    case VoicePrompts::Never: return false;
    default: return !m_platform.screenReaderRunning();
    }
}

void MainWindow::playPrompt()
{
    if (!promptsPlay()) {
        player().close();
        return;
    }
    if (!m_platform.hasSoundOutput()) {
        // Said with the step that follows: two announcements at once
        // would reach the screen reader as the second one twice.
        if (!m_toldNoSound)
            m_noticeBeforeStep = QStringLiteral("Voice prompts are off: this computer has no sound output. ");
        m_toldNoSound = true;
        return;
    }
    player().open(promptPath(m_model.step()));
    player().play();
}

void MainWindow::repeatDirections()
{
    if (promptsPlay() && m_platform.hasSoundOutput())
        playPrompt();
    else
        announceStep();
}

void MainWindow::buildVoicePromptChoice()
{
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const VoicePrompts chosen = m_preferences.voicePrompts();
    for (Command command : voicePromptCommands()) {
        QAction *a = action(command);
        a->setCheckable(true);
        a->setChecked(choiceOf(command) == chosen);
        group->addAction(a);
    }
}

void MainWindow::chooseVoicePrompts(Command command)
{
    const VoicePrompts choice = choiceOf(command);
    m_preferences.setVoicePrompts(choice);
    if (!promptsPlay())
        player().close();
    m_announcer->announce(choiceSaid(choice));
}

}  // namespace tidewell
