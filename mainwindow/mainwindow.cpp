/*
 * Builds the main window and connects it to the wizard model. The constructor makes one QAction
 * per command, then the controls and menus that share those actions, reads the saved look and text
 * size, and connects the model before starting it. showState copies the model's command states
 * onto the actions, so each button and menu item follows its action. runCommand is the single
 * dispatch point for every action, and closing goes through mayClose, which can ask the user to
 * save.
 */
#include "mainwindow/mainwindow.h"

#include "appearance/textsize.h"
#include "help/helpindex.h"
#include "output/messages.h"
#include "widgets/accesskeyguard.h"
#include "widgets/accessibleroles.h"
#include "widgets/announcer.h"
#include "widgets/artwork.h"
#include "widgets/enterpresses.h"
#include "widgets/textbox.h"
#include "wizard/appinfo.h"
#include "wizard/steps.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QThread>
#include <utility>

namespace tidewell {

// Members initialise in declaration order, so m_paths already holds the moved paths when
// m_preferences and m_model read its fields.
MainWindow::MainWindow(Platform &platform, MainWindowPaths paths, QWidget *parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_paths(std::move(paths))
    , m_preferences(m_paths.settingsFile)
    , m_model(m_paths.stepFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    Announcer::installAccessibility();
    installAccessibleRoles();
    installEnterPressesButtons();
    installAccessKeyGuard();
    setWindowIcon(artworkIcon(QStringLiteral("tidewell")));

    // One action per command, made before the buttons and menus that show
    // it. Its shortcut works while the window has the focus, also with its
    // toolbar hidden: the actions belong to the window.
    for (int i = int(FirstCommand); i <= int(LastCommand); ++i) {
        // The enum class has no explicit values, so every integer from FirstCommand to LastCommand
        // names a command and each gets exactly one action.
        const auto command = Command(i);
        auto *a = new QAction(this);
        a->setObjectName(actionName(command));
        // The shortcut fires wherever the focus is inside this window, not only in a toolbar that
        // shows the command.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        m_actions.insert(command, a);
        // The command is captured by value, so each action dispatches its own command through
        // runCommand.
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
    }
    // The actions must exist first: action() returns nullptr for a command with no action yet.
    buildControls();
    buildMenus();
    // Plus takes Shift on most keyboards: Ctrl+= makes the text larger too.
    action(Command::LargerText)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                               QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    buildVoicePromptChoice();
    buildMenuKey();
    applyTabOrder();
    // Read before applyLook and applyTextSize, which show these two fields.
    m_highContrast = m_preferences.highContrast();
    m_textSize = m_preferences.textScale();
    applyLook();
    applyTextSize();

    // Keys of the menu commands reach the window even while the text box
    // has the focus; the box's context menu and its other edit keys run the
    // window's edit commands.
    QList<QKeySequence> keys;
    // Collected after every shortcut is set, including the Ctrl+= alternative added above, so the
    // text box forwards all of them.
    for (QAction *a : std::as_const(m_actions))
        keys << a->shortcuts();
    m_text->setWindowKeys(keys);
    m_text->setEditCommands({action(Command::Undo), action(Command::Cut), action(Command::Copy),
                             action(Command::Paste), action(Command::SelectAll)});

    // Connected before m_model.start(), so any change signal the start emits already reaches
    // showState.
    connect(&m_model, &WizardModel::changed, this, &MainWindow::showState);
    connect(m_text, &TextBox::edited, &m_model, &WizardModel::noteEdit);
    m_model.start();
    m_text->setText(QString());
    playPrompt();
    m_text->setFocus();
    // Heard once the window is up, after the window and the text box.
    announceStep();
}

// Destroying a QThread that is still running aborts the program, so each direct child thread is
// waited for before the base destructor deletes the children.
MainWindow::~MainWindow()
{
    // A page check still running in its thread ends before the window goes.
    for (QThread *check : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        check->wait();
}

// An ignored event keeps the window open; the prompt player is closed only once the close goes
// ahead.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    player().close();
    event->accept();
}

// With no unsaved work the window closes without asking. Otherwise Save closes only if the save
// succeeds, Discard closes, and Cancel or any other answer keeps the window open.
bool MainWindow::mayClose()
{
    if (!m_model.hasUnsavedWork())
        return true;
    switch (message(saveBeforeClosingQuestion(), MessageKind::SaveDiscardCancel)) {
    case Answer::Save:
        // A cancelled or failed save keeps the window open.
        return save();
    case Answer::Discard:
        return true;
    default:
        m_announcer->announce(QStringLiteral("Close cancelled"));
        return false;
    }
}

void MainWindow::tellStartupProblem(const QString &text)
{
    message(text, MessageKind::Warning);
}

// --- Paths -----------------------------------------------------------------

QString MainWindow::previewPagePath() const
{
    // With no step folder the result is empty rather than a path relative to the current
    // directory, which is what QDir("") would give.
    if (m_paths.stepFolder.isEmpty())
        return QString();
    return QDir(m_paths.stepFolder).filePath(QStringLiteral("page1.html"));
}

QString MainWindow::promptPath(int step) const
{
    if (m_paths.promptFolder.isEmpty())
        return QString();
    return QDir(m_paths.promptFolder).filePath(promptFileName(step));
}

QString MainWindow::helpFilePath() const
{
    // Unlike the scratch paths, this has no empty check: an empty data folder gives a path
    // relative to the current directory.
    return QDir(m_paths.dataFolder).filePath(QStringLiteral("help/tidewell-help.html"));
}

// --- Showing the model ----------------------------------------------------------

void MainWindow::showState()
{
    // Enabling an action enables its button and its menu item together, since all of them share
    // that one action.
    const CommandStates &c = m_model.commands();
    action(Command::Previous)->setEnabled(c.previous);
    action(Command::Next)->setEnabled(c.next);
    action(Command::Finish)->setEnabled(c.finish);
    action(Command::Print)->setEnabled(c.print);
    m_text->setLocked(c.textLocked);
    setWindowTitle(m_model.windowCaption());

    const int step = m_model.step();
    // The labels are rewritten only on a step change. m_shownStep starts at 0, so the first call
    // with a nonzero step fills them.
    if (step != m_shownStep) {
        m_shownStep = step;
        m_stepLabel->setText(stepCaption(step));
        m_directions->setText(stepDirections(step));
        // Coming back to the box, a screen reader reads where the user is,
        // in a few words: the announcement of the step carried the
        // directions, and F2 repeats them.
        m_text->setAccessibleDescription(stepPlace(step));
    }
}

void MainWindow::showStepEntered(const StepEntered &entered)
{
    // A storing problem is shown in a message box and is also repeated at the start of the step's
    // announcement below.
    if (!entered.storeProblem.isEmpty())
        message(stepNotStoredMessage(entered.storeProblem), MessageKind::Warning);
    playPrompt();
    if (entered.focusOnFinish) {
        m_text->setText(entered.boxText);
        // "cmdFinish" is the objectName that stepButtons gives the Finish button.
        findChild<QWidget *>(QStringLiteral("cmdFinish"))->setFocus();
    } else {
        m_text->setFocus();
        m_text->setText(entered.boxText);
    }
    announceStep(entered.storeProblem.isEmpty()
                     ? QString()
                     : QStringLiteral("Not kept on disk: ") + entered.storeProblem + QStringLiteral(". "));
}

void MainWindow::announceStep(const QString &before)
{
    // std::exchange hands over any pending notice and clears it, so the notice is said before one
    // announcement only.
    m_announcer->announce(std::exchange(m_noticeBeforeStep, QString()) + before + spokenStep(m_model.step()));
}

void MainWindow::storeCurrentStep()
{
    // storeStep returns an empty string on success and the problem's wording on failure.
    const QString problem = m_model.storeStep(m_text->text());
    if (!problem.isEmpty())
        tellWriteFailure(stepNotStoredMessage(problem), QStringLiteral("Not kept on disk: ") + problem);
}

// --- Commands --------------------------------------------------------------------

void MainWindow::runCommand(Command command)
{
    switch (command) {
    case Command::New: newDocument(); break;
    case Command::Open: openDocument(); break;
    case Command::Save: save(); break;
    case Command::SaveAs: saveAs(); break;
    case Command::Print: print(); break;
    case Command::Exit: exitProgram(); break;
    case Command::Undo: undo(); break;
    case Command::Cut: cut(); break;
    case Command::Copy: copy(); break;
    case Command::Paste: paste(); break;
    case Command::SelectAll: selectAll(); break;
    case Command::EditToolbar:
    case Command::FormatToolbar: toggleToolbar(command); break;
    case Command::FontStyle: chooseFontStyle(); break;
    case Command::Next: goNext(); break;
    case Command::Previous: goPrevious(); break;
    case Command::Finish: finish(); break;
    case Command::CheckPage: checkPage(); break;
    case Command::HelpContents: showHelpContents(); break;
    case Command::MakerWebPage: showMakerWebPage(); break;
    case Command::About: showAbout(); break;
    case Command::HighContrast: toggleHighContrast(); break;
    // The new size comes from the current m_textSize, so repeated presses step it further each
    // time.
    case Command::LargerText: setTextSize(largerTextSize(m_textSize)); break;
    case Command::SmallerText: setTextSize(smallerTextSize(m_textSize)); break;
    case Command::NormalSize: setTextSize(NormalTextSize); break;
    case Command::RepeatDirections: repeatDirections(); break;
    case Command::VoicePromptsAlways:
    case Command::VoicePromptsWithoutScreenReader:
    case Command::VoicePromptsNever: chooseVoicePrompts(command); break;
    default:
        // Only the markup commands reach this call; any other command left to the default branch
        // does nothing.
        if (const std::optional<TagCommand> tag = tagCommandOf(command))
            runMarkup(*tag);
        break;
    }
}

void MainWindow::goNext()
{
    // The current prompt stops before the step changes, so it cannot overlap the next step's
    // prompt.
    player().close();
    // An empty optional means the model did not change the step; the window then shows nothing
    // new.
    if (const std::optional<StepEntered> entered = m_model.next(m_text->text()))
        showStepEntered(*entered);
}

void MainWindow::goPrevious()
{
    player().close();
    if (const std::optional<StepEntered> entered = m_model.previous(m_text->text()))
        showStepEntered(*entered);
}

Answer MainWindow::message(const QString &text, MessageKind kind)
{
    // Every message box takes its title from titleAndVersion and its answer from the platform.
    return m_platform.showMessage(this, text, kind, titleAndVersion());
}

std::optional<HelpTopic> MainWindow::fileDialogHelp() const
{
    return HelpTopic{helpFilePath(), HelpContext::FileDialogs};
}

}  // namespace tidewell
