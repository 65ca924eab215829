#pragma once
// frmMain: the main window with every control, menu and command handler.
// The handlers are short glue over the subsystem libraries; each subsystem's
// handlers live in their own source file (frmmain_<subsystem>.cpp).

#include "app/commondialog.h"
#include "wizard/stepstore.h"
#include "wizard/textencoding.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace tidewell {

class Announcer;
class TextBox;

// The busy mouse pointer while a command reads a file; restored by
// restore() or, on every other way out, by the destructor.
class BusyPointer
{
public:
    BusyPointer() = default;
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
    ~BusyPointer() { restore(); }
    void set();
    void restore();

private:
    bool m_set = false;
};

// Where the window finds what lies outside it.
struct MainWindowPaths
{
    QString scratchFolder;  // step files, page1.html, audio/ with the prompts
    QString dataFolder;     // the program's installed data (help file...)
};

class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(Platform &platform, MainWindowPaths paths, QWidget *parent = nullptr);
    ~frmMain() override;

    // --- Wizard shell ---------------------------------------------------
    void Form_Load();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void SaveStep();
    void OpenSoundWAVE();

    // --- Page output ----------------------------------------------------
    void cmdFinish_Click();
    void cmdSave_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    // Hands a path or web address to the default handler; throws
    // CommandFailure when the launch cannot be made.
    void LaunchUrl(const QString &strUrl);

    // --- Markup tools ---------------------------------------------------
    void cmdBold_Click();
    void cmdItalics_Click();
    void cmdUnderline_Click();
    void cmdStrikethru_Click();
    void cmdH1_Click();
    void cmdH2_Click();
    void cmdH3_Click();
    void cmdH4_Click();
    void cmdH5_Click();
    void cmdH6_Click();
    void cmdP_Click();
    void cmdLI_Click();
    void cmdLineBreak_Click();
    void cmdHR_Click();
    void cmdOL_Click();
    void cmdUL_Click();
    void cmdLink_Click();
    void cmdEmail_Click();
    void cmdImagelink_Click();
    void cmdFontStyle_Click();

    // --- Documents and editing -----------------------------------------
    void cmdNew_Click();
    void mnuFileNew_Click();
    void cmdOpen_Click();
    void mnuFileOpen_Click();
    void cmdPrint_Click();
    void mnuFilePrint_Click();
    void cmdCut_Click();
    void cmdCopy_Click();
    void cmdPaste_Click();
    void cmdUndo_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditUndo_Click();
    void mneEditSelectAll_Click();
    void Text1_Change();
    void mnuEditEdToolbar_Click();
    void mnuEditFormat_Click();
    void mnuFileExit_Click();

    // --- Help and About -------------------------------------------------
    void mnuHelpContents_Click();
    void mnuHelpMarrowby_Click();
    void mnuHelpAbout_Click();

    // --- State shared by the commands ----------------------------------
    int openedFileCount() const { return m_openedFileCount; }
    int saveCount() const { return m_saveCount; }
    int msgAnswer() const { return m_msgAnswer; }
    const StepStore &stepStore() const { return m_store; }
    CommonDialog &commonDialog() { return m_commonDialog; }
    Announcer *announcer() const { return m_announcer; }
    QString currentCaption() const;  // lblStep's caption
    int currentStep() const;         // 1..6, 0 for any other caption

    // Paths of the scratch folder's files and of the help file.
    QString previewPagePath() const;
    QString promptPath(int step) const;
    QString helpFilePath() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void applyTabOrder();
    QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                            const QString &tip, const QString &iconName = QString());
    QAction *makeAction(QMenu *menu, const char *name, const QString &caption,
                        const QKeySequence &shortcut = QKeySequence());

    // Each subsystem connects its own buttons and menu items.
    void connectWizardCommands();
    void connectOutputCommands();
    void connectMarkupCommands();
    void connectDocumentCommands();
    void connectHelpCommands();

    // Shows a step's caption and directions, tells the text box's
    // description, and announces the step to the screen reader.
    void showStep(int step);
    void announceStep();
    void loadStepText(int step);  // "Load N" of the step machine
    void setPrintEnabled(bool enabled);
    void playPrompt();            // OpenSoundWAVE, then "play"
    PromptPlayer &player();

    // A message box titled with the title-and-version string.
    int message(const QString &text, int style);
    // The Help button and help topic of the Open and Print dialogs.
    void setDialogHelp(int flags);

public:
    // Controls, named as in the window's inventory.
    QLabel *Picture1 = nullptr;
    QFrame *Frame2 = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdPaste = nullptr;
    QPushButton *cmdCopy = nullptr;
    QPushButton *cmdCut = nullptr;
    QPushButton *cmdFinish = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    TextBox *Text1 = nullptr;
    QFrame *Frame1 = nullptr;
    QPushButton *cmdBold = nullptr;
    QPushButton *cmdHR = nullptr;
    QPushButton *cmdStrikethru = nullptr;
    QPushButton *cmdFontStyle = nullptr;
    QPushButton *cmdLI = nullptr;
    QPushButton *cmdUL = nullptr;
    QPushButton *cmdOL = nullptr;
    QPushButton *cmdUnderline = nullptr;
    QPushButton *cmdItalics = nullptr;
    QPushButton *cmdImagelink = nullptr;
    QPushButton *cmdLineBreak = nullptr;
    QPushButton *cmdLink = nullptr;
    QPushButton *cmdH6 = nullptr;
    QPushButton *cmdH5 = nullptr;
    QPushButton *cmdH4 = nullptr;
    QPushButton *cmdH3 = nullptr;
    QPushButton *cmdH2 = nullptr;
    QPushButton *cmdH1 = nullptr;
    QPushButton *cmdEmail = nullptr;
    QPushButton *cmdP = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblStep = nullptr;
    QLabel *lblDirections = nullptr;

    // Menus and their items.
    QMenu *mnuFile = nullptr;
    QAction *mnuFileNew = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuFileSave = nullptr;
    QAction *mnuFileSaveAs = nullptr;
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileExit = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuEditUndo = nullptr;
    QAction *mnuEditCut = nullptr;
    QAction *mnuEditCopy = nullptr;
    QAction *mnuEditPaste = nullptr;
    QAction *mneEditSelectAll = nullptr;
    QMenu *mnuEditToolbars = nullptr;
    QAction *mnuEditEdToolbar = nullptr;
    QAction *mnuEditFormat = nullptr;
    QMenu *mnuInsert = nullptr;
    QMenu *mnuInsertHeaders = nullptr;
    QAction *mnuInsH1 = nullptr;
    QAction *mnuInsH2 = nullptr;
    QAction *mnuInsH3 = nullptr;
    QAction *mnuInsH4 = nullptr;
    QAction *mnuInsH5 = nullptr;
    QAction *mnuInsH6 = nullptr;
    QMenu *mnuInsertFont = nullptr;
    QAction *mnuInsBold = nullptr;
    QAction *mnuInsItalics = nullptr;
    QAction *mnuInsUnderline = nullptr;
    QAction *mnuInsStrikethru = nullptr;
    QAction *mnuInsParagraph = nullptr;
    QAction *mnuInsLineBreak = nullptr;
    QAction *mnuInsOL = nullptr;
    QAction *mnuInsUL = nullptr;
    QAction *mnuInsLI = nullptr;
    QAction *mnuInsHR = nullptr;
    QAction *mnuInsLink = nullptr;
    QAction *mnuInsEmail = nullptr;
    QAction *mnuInsImage = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpMarrowby = nullptr;
    QAction *mnuHelpAbout = nullptr;

private:
    Platform &m_platform;
    MainWindowPaths m_paths;
    StepStore m_store;
    CommonDialog m_commonDialog;
    Announcer *m_announcer = nullptr;

    int m_openedFileCount = 0;
    int m_saveCount = 0;
    int m_msgAnswer = 0;
    QString m_promptFile;  // the player's FileName, kept between opens
    // The encoding of the opened file (opened-file mode), used to write it
    // back; UTF-8 without byte-order mark in wizard mode.
    TextEncoding m_openedFileEncoding;

    // --- Page output state ---
    // Save and Save As: the not-finished question (true: go on), the Save
    // dialog with its settings and the caption, the page of opened-file
    // mode, and the write with its announcement.
    bool confirmUnfinishedSave();
    void askForPageFile(int saveDialogKind);  // a SaveDialogKind (output/savedialog.h)
    QByteArray openedFilePage() const;
    void writeSavedPage(const QString &path, const QByteArray &page);

    // --- Markup state ---
    // The common procedure of the markup commands (frmmain_markup.cpp).
    // build turns the selected text into its replacement (CR LF line ends).
    using MarkupBuilder = std::function<QString(const QString &selected)>;
    // The Step-5 guard: false, after its message, outside Step 5.
    bool markupStepGuard();
    // Replaces the selection of Text1 by build(selected text).
    void replaceSelectionBy(const MarkupBuilder &build);
    // Guard, replacement, focus back in Text1, spoken confirmation.
    void runMarkupCommand(const MarkupBuilder &build, const QString &confirmation);

    // --- Documents state ---
    bool m_canUndo = false;

    // --- Help state ---
    QPointer<class frmAbout> m_about;  // the About box while it is open
};

}  // namespace tidewell
