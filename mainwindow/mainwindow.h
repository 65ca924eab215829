#pragma once
// The main window (frmMain): it shows the wizard model and turns the
// user's input into commands. Every command is one QAction, shared by its
// button, its menu item and its shortcut (mainwindow/commandtable.h); the
// rules of the commands live in the model (model/wizardmodel.h), the
// outside world behind the platform (platform/platform.h). The controls
// keep the names of the window's inventory as their objectNames, by which
// tests and the accessibility tree find them.

#include "mainwindow/commandtable.h"
#include "model/preferences.h"
#include "model/wizardmodel.h"
#include "platform/platform.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace tidewell {

class AboutBox;
class Announcer;
class CommandButton;
class PageCheckWindow;
struct Finding;
struct PageToCheck;
class TextBox;
enum class SaveDialogKind;

// Where the window finds what lies outside it.
struct MainWindowPaths
{
    QString stepFolder;    // the step files and page1.html (wizard/scratchsession.h)
    QString promptFolder;  // the voice prompts stepN.wav
    QString dataFolder;    // the program's installed data (help file...)
    QString settingsFile;  // the preferences; empty: the user's own (model/preferences.h)
};

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(Platform &platform, MainWindowPaths paths, QWidget *parent = nullptr);
    ~MainWindow() override;

    const WizardModel &model() const { return m_model; }
    QAction *action(Command command) const { return m_actions.value(command); }

    // Says, once the window is up, why the program's usual folder could
    // not be used (wizard/scratchsession.h).
    void tellStartupProblem(const QString &text);

    // Paths of the scratch folder's files and of the help file.
    QString previewPagePath() const;
    QString promptPath(int step) const;
    QString helpFilePath() const;

    // The desktop asks for high contrast (its accessibility setting, or the
    // --high-contrast option): the window shows it, whatever was chosen
    // before, without changing the choice kept for later runs.
    void followDesktopHighContrast();
    bool isHighContrast() const { return m_highContrast; }
    // The size of the text the user reads, in percent (appearance/textsize.h).
    int textSize() const { return m_textSize; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // --- Building the window (windowlayout.cpp) ------------------------------
    void buildControls();
    void buildMenus();
    // The Voice Prompts choices, one checked; F10 for the File menu.
    void buildVoicePromptChoice();
    void buildMenuKey();
    void applyTabOrder();
    // A button of the window, bound to its command's action.
    CommandButton *makeButton(QWidget *parent, const ButtonEntry &entry);
    QFrame *makeToolbar(QWidget *parent, const char *name, const QString &title,
                        const QList<ButtonEntry> &buttons);

    // --- Showing the model ---------------------------------------------------------
    void showState();
    // A step change: the new step's text in the box, its prompt, the focus,
    // and the step told to the screen reader.
    void showStepEntered(const StepEntered &entered);
    // Tells the screen reader the step shown, after `before`.
    void announceStep(const QString &before = QString());
    // --- The voice prompts (voiceprompts.cpp) -------------------------------------
    // Whether the prompts play now: the user's choice, and for the default
    // choice whether a screen reader runs (it speaks the directions itself).
    bool promptsPlay();
    // Plays the step's prompt when prompts play; with no sound output, the
    // next announcement of the step says once that they are off.
    void playPrompt();
    // The step's directions again: its prompt, or told to the screen reader.
    void repeatDirections();
    void chooseVoicePrompts(Command command);

    void runCommand(Command command);

    // --- The commands (one source file per subsystem) --------------------------------
    void goNext();
    void goPrevious();
    // Stores the step shown; a failure is told once.
    void storeCurrentStep();

    void finish();
    // The last words of Finish, with what the page check found.
    void announceWithPageCheck(const QString &announcement);
    QByteArray previewPage();
    // True when the page was written.
    bool save();
    void saveAs();
    bool confirmUnfinishedSave();
    // The file the user chose, having agreed to replace it if it exists.
    std::optional<QString> chooseFileToSave(SaveDialogKind kind);
    QByteArray openedFilePage() const;
    bool writeSavedPage(const QString &path, const QByteArray &page);
    // A failed write: in a message box, then to the screen reader.
    void tellWriteFailure(const QString &message, const QString &announcement);
    bool launchUrl(const QString &url);
    // Closing: whether the user's unsaved work lets the window close (it
    // asks when there is any).
    bool mayClose();

    void newDocument();
    void openDocument();
    void print();

    void cut();
    void copy();
    void paste();
    void undo();
    void selectAll();
    void toggleToolbar(Command command);
    void exitProgram();

    bool markupStepGuard();
    void runMarkup(TagCommand tag);
    void chooseFontStyle();

    // --- View (viewcommands.cpp) -----------------------------------------------
    void toggleHighContrast();
    void setTextSize(int percent);
    // Shows the look and the text size chosen.
    void applyLook();
    void applyTextSize();
    // --- The page check (pagecheckcommands.cpp) -------------------------------
    // Check Page: the page as Finish or Save would write it now, checked
    // into the Page check window.
    void checkPage();
    PageToCheck pageAsWrittenNow() const;
    // Checks a page and hands the findings on: at once for a page of usual
    // size, from another thread for a large one, so that the window stays
    // responsive. The window waits for a running check when it goes.
    void whenPageChecked(const PageToCheck &page, std::function<void(const QList<Finding> &)> done);
    // Checks the page now and lists the findings in the Page check window;
    // with nothing found, says so when asked to.
    void listFindings(bool sayWhenNothing);
    void goToFinding(const Finding &finding);
    void addAltText(const Finding &finding);
    // The words of Finish and of the Check Page of nothing: the count of
    // the findings, and the key that lists them.
    QString findingCountWords(qsizetype count) const;
    QString checkPageKey() const;

    void showHelpContents();
    void showMakerWebPage();
    void showAbout();

    // A message box titled with the title-and-version string.
    Answer message(const QString &text, MessageKind kind);
    std::optional<HelpTopic> fileDialogHelp() const;
    PromptPlayer &player() { return m_platform.promptPlayer(); }

    Platform &m_platform;
    MainWindowPaths m_paths;
    Preferences m_preferences;
    WizardModel m_model;
    QMap<Command, QAction *> m_actions;

    TextBox *m_text = nullptr;
    QLabel *m_stepLabel = nullptr;
    QLabel *m_directions = nullptr;
    QFrame *m_editToolbar = nullptr;
    QFrame *m_formatToolbar = nullptr;
    Announcer *m_announcer = nullptr;

    bool m_highContrast = false;
    int m_textSize = 100;

    int m_shownStep = 0;        // the step the labels show
    FontChoice m_lastFont;      // the font dialog opens at the last choice
    QPointer<AboutBox> m_about;  // the About box while it is open
    PageCheckWindow *m_pageCheck = nullptr;  // made by the first Check Page
    int m_checksAsked = 0;  // the window shows the findings of the last one only
    bool m_toldNoSound = false;  // "no sound output" was said
    QString m_noticeBeforeStep;  // said before the step's next announcement
};

}  // namespace tidewell
