/*
 * Builds the main window of a six-step page wizard and runs its step changes. The constructor
 * creates controls, menus and tab order, connects the command groups, hands every action shortcut
 * to the text box and then calls Form_Load, which starts at step 1. The current step is read back
 * from lblStep's caption and is not kept in a field. Next and Previous save the box's text under
 * the step being left, show the new caption and directions, play that step's prompt and load its
 * stored text, then announce the step. Step 6 empties and locks the box and enables Finish.
 */
#include "app/frmmain.h"

#include "app/accessibleroles.h"
#include "app/announcer.h"
#include "app/appinfo.h"
#include "app/artwork.h"
#include "app/textbox.h"
#include "wizard/steps.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidewell {

namespace {

// The client area and the three labels share this red background, so the teal label text sits on
// the window's own colour.
const QColor windowRed(192, 0, 0);
const QColor labelTeal(0, 192, 192);

// Every ampersand is dropped, so "Fini&sh Process" becomes "Finish Process" and the access-key
// marker is not part of a spoken name.
QString withoutAccessKey(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

}  // namespace

frmMain::frmMain(Platform &platform, MainWindowPaths paths, QWidget *parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_paths(std::move(paths))
    , m_store(m_paths.scratchFolder)
    , m_commonDialog(platform, this)
{
    setObjectName(QStringLiteral("frmMain"));
    // Both are registered before buildControls creates the announcer and the toolbar frames that
    // use these roles.
    Announcer::installAccessibility();
    installAccessibleRoles();
    setWindowIcon(artworkIcon(QStringLiteral("tidewell")));
    buildControls();
    // Menus are built before the tab order and the connect groups, because those connect both
    // buttons and actions.
    buildMenus();
    applyTabOrder();

    connectWizardCommands();
    connectOutputCommands();
    connectMarkupCommands();
    connectDocumentCommands();
    connectHelpCommands();

    // Keys of the menu commands reach the menu even while the text box has
    // the focus.
    QList<QKeySequence> keys;
    // findChildren searches recursively, so actions in submenus such as Headers and Format Font
    // are included; actions without a key, such as Save As, add nothing.
    for (QAction *action : findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            keys << action->shortcut();
    }
    Text1->setWindowKeys(keys);

    // Form_Load runs last, once every control and connection exists, because it sets texts,
    // enabled states, the prompt and focus on them.
    Form_Load();
}

frmMain::~frmMain() = default;

// The accessible name is the caption without its access-key marker and the description repeats the
// tooltip, so spoken and shown help match.
QPushButton *frmMain::makeButton(QWidget *parent, const char *name, const QString &caption,
                                 const QString &tip, const QString &iconName)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setAccessibleName(withoutAccessKey(caption));
    button->setAccessibleDescription(tip);
    button->setAutoDefault(false);
    // Only buttons given an icon name get an icon, drawn at 24 by 23 pixels; the rest show their
    // caption alone.
    if (!iconName.isEmpty()) {
        button->setIcon(artworkIcon(iconName));
        button->setIconSize(QSize(24, 23));
    }
    return button;
}

void frmMain::buildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    QPalette redPalette = central->palette();
    redPalette.setColor(QPalette::Window, windowRed);
    central->setPalette(redPalette);
    // Auto-fill makes the widget paint its palette's Window colour, so the red actually fills the
    // client area.
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    // The Edit toolbar.
    Frame2 = new QFrame(central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setToolTip(QStringLiteral("Edit toolbar"));
    Frame2->setAccessibleName(QStringLiteral("Edit toolbar"));
    setAccessibleRole(Frame2, QAccessible::ToolBar);
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setAutoFillBackground(true);
    Frame2->setPalette(QPalette());
    cmdPrint = makeButton(Frame2, "cmdPrint", QStringLiteral("Print HTML Code"), QStringLiteral("Print current document"), QStringLiteral("print"));
    cmdOpen = makeButton(Frame2, "cmdOpen", QStringLiteral("Open Existing Web File"), QStringLiteral("Open existing document"), QStringLiteral("open"));
    cmdNew = makeButton(Frame2, "cmdNew", QStringLiteral("Create New Web File"), QStringLiteral("Create new document"), QStringLiteral("new"));
    cmdSave = makeButton(Frame2, "cmdSave", QStringLiteral("Save Current Web File"), QStringLiteral("Save your work"), QStringLiteral("save"));
    cmdUndo = makeButton(Frame2, "cmdUndo", QStringLiteral("Undo Last Keyboard Input"), QStringLiteral("Undo last change"), QStringLiteral("undo"));
    cmdPaste = makeButton(Frame2, "cmdPaste", QStringLiteral("Paste Text from Clipboard"), QStringLiteral("Paste text"), QStringLiteral("paste"));
    cmdCopy = makeButton(Frame2, "cmdCopy", QStringLiteral("Copy Selected Text"), QStringLiteral("Copy text"), QStringLiteral("copy"));
    cmdCut = makeButton(Frame2, "cmdCut", QStringLiteral("Cut Selected Text"), QStringLiteral("Cut text"), QStringLiteral("cut"));
    auto *editRow = new QHBoxLayout(Frame2);
    editRow->setContentsMargins(4, 4, 4, 4);
    // The row order differs from creation order: New, Open and Save, then Cut, Copy, Paste, Undo
    // and Print; the stretch keeps the buttons packed to the left.
    for (QPushButton *b : {cmdNew, cmdOpen, cmdSave, cmdCut, cmdCopy, cmdPaste, cmdUndo, cmdPrint})
        editRow->addWidget(b);
    editRow->addStretch(1);

    // The step buttons.
    cmdFinish = makeButton(central, "cmdFinish", QStringLiteral("Fini&sh Process"), QStringLiteral("Create finished web file"));
    cmdPrevious = makeButton(central, "cmdPrevious", QStringLiteral("&Previous Step"), QStringLiteral("Go to previous step"));
    cmdNext = makeButton(central, "cmdNext", QStringLiteral("&Next Step"), QStringLiteral("Go to next step"));

    Text1 = new TextBox(central);
    Text1->setToolTip(QStringLiteral("Text entry area"));
    Text1->setAccessibleName(QStringLiteral("Text entry area"));
    Text1->setMinimumSize(465, 185);

    // The Format toolbar.
    Frame1 = new QFrame(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setToolTip(QStringLiteral("Format toolbar"));
    Frame1->setAccessibleName(QStringLiteral("Format toolbar"));
    setAccessibleRole(Frame1, QAccessible::ToolBar);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    Frame1->setPalette(QPalette());
    cmdBold = makeButton(Frame1, "cmdBold", QStringLiteral("Make Text Bold"), QStringLiteral("Bold text"));
    cmdHR = makeButton(Frame1, "cmdHR", QStringLiteral("Insert Horizontal Rule"), QStringLiteral("Insert Horizontal Rule"));
    cmdStrikethru = makeButton(Frame1, "cmdStrikethru", QStringLiteral("Strike through text"), QStringLiteral("Strikethru text"));
    cmdFontStyle = makeButton(Frame1, "cmdFontStyle", QStringLiteral("Open Fonts Dialog"), QStringLiteral("Change font attributes"), QStringLiteral("font"));
    cmdLI = makeButton(Frame1, "cmdLI", QStringLiteral("New List Item"), QStringLiteral("Insert new List Item"));
    cmdUL = makeButton(Frame1, "cmdUL", QStringLiteral("Make Unordered List"), QStringLiteral("Create Unordered List"));
    cmdOL = makeButton(Frame1, "cmdOL", QStringLiteral("Make Ordered List"), QStringLiteral("Create Ordered List"));
    cmdUnderline = makeButton(Frame1, "cmdUnderline", QStringLiteral("Make Text Underlined"), QStringLiteral("Underline text"));
    cmdItalics = makeButton(Frame1, "cmdItalics", QStringLiteral("Make Text Italic"), QStringLiteral("Italics text"));
    cmdImagelink = makeButton(Frame1, "cmdImagelink", QStringLiteral("Make Image Link"), QStringLiteral("Insert image"), QStringLiteral("image"));
    cmdLineBreak = makeButton(Frame1, "cmdLineBreak", QStringLiteral("Line Break"), QStringLiteral("Create line break"));
    cmdLink = makeButton(Frame1, "cmdLink", QStringLiteral("Make HyperLink"), QStringLiteral("Create hyperlink"));
    cmdH6 = makeButton(Frame1, "cmdH6", QStringLiteral("Smallest Header"), QStringLiteral("Smallest headline"));
    cmdH5 = makeButton(Frame1, "cmdH5", QStringLiteral("Smaller Header"), QStringLiteral("Smaller headline"));
    cmdH4 = makeButton(Frame1, "cmdH4", QStringLiteral("Small Header"), QStringLiteral("Small headliine"));
    cmdH3 = makeButton(Frame1, "cmdH3", QStringLiteral("Large Header"), QStringLiteral("Large headline"));
    cmdH2 = makeButton(Frame1, "cmdH2", QStringLiteral("Larger Header"), QStringLiteral("Larger headline"));
    cmdH1 = makeButton(Frame1, "cmdH1", QStringLiteral("Largest Header"), QStringLiteral("Largest headline"));
    cmdEmail = makeButton(Frame1, "cmdEmail", QStringLiteral("Make Email Link"), QStringLiteral("Create email link"), QStringLiteral("email"));
    cmdP = makeButton(Frame1, "cmdP", QStringLiteral("Format as Paragraph"), QStringLiteral("Paragraph format"));
    QFont underlined = cmdUnderline->font();
    underlined.setUnderline(true);
    cmdUnderline->setFont(underlined);
    // Twenty captions do not fit one readable row: two rows, in the
    // toolbar's left-to-right order.
    auto *formatGrid = new QGridLayout(Frame1);
    formatGrid->setContentsMargins(4, 4, 4, 4);
    const QList<QPushButton *> formatOrder = {cmdH1, cmdH2, cmdH3, cmdH4, cmdH5, cmdH6, cmdBold,
                                              cmdItalics, cmdUnderline, cmdStrikethru, cmdP,
                                              cmdLineBreak, cmdOL, cmdUL, cmdLI, cmdHR, cmdLink,
                                              cmdEmail, cmdImagelink, cmdFontStyle};
    // Index i goes to row i / 10, column i % 10: cmdH1 lands at (0,0), cmdBold (index 6) at (0,6),
    // cmdLineBreak (index 11) at (1,1) and cmdFontStyle (index 19) at (1,9).
    for (int i = 0; i < formatOrder.size(); ++i)
        formatGrid->addWidget(formatOrder[i], i / 10, i % 10);

    // The labels.
    lblTitle = new QLabel(QStringLiteral("Tidewell 2.0 (for Visually Impaired)"), central);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblStep = new QLabel(QStringLiteral("Step 1"), central);
    lblStep->setObjectName(QStringLiteral("lblStep"));
    lblStep->setToolTip(QStringLiteral("Step 1"));
    lblDirections = new QLabel(QStringLiteral("Directions"), central);
    lblDirections->setObjectName(QStringLiteral("lblDirections"));
    lblDirections->setToolTip(QStringLiteral("Directions"));
    // Fixed sizes, all bold: 24 points for the title, 18 for the step caption, 12 for the
    // directions.
    QFont titleFont(QStringLiteral("Tahoma"), 24, QFont::Bold);
    lblTitle->setFont(titleFont);
    QFont stepFont(QStringLiteral("MS Sans Serif"), 18, QFont::Bold);
    lblStep->setFont(stepFont);
    QFont directionsFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    lblDirections->setFont(directionsFont);
    for (QLabel *label : {lblTitle, lblStep, lblDirections}) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, windowRed);
        p.setColor(QPalette::WindowText, labelTeal);
        label->setPalette(p);
        label->setAutoFillBackground(true);
        label->setTextFormat(Qt::PlainText);
    }
    // Both labels have the text box as their buddy, which ties the step caption and directions to
    // the box they describe.
    lblStep->setBuddy(Text1);
    lblDirections->setBuddy(Text1);

    Picture1 = new QLabel(central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Graphic of water pump as Tidewell image"));
    Picture1->setAccessibleName(QStringLiteral("Graphic of water pump as Tidewell image"));
    Picture1->setFixedSize(95, 106);
    Picture1->setPixmap(artworkPixmap(QStringLiteral("waterpump"), QSize(95, 106)));

    // The announcer is drawn in white on the client area's red and sits at the bottom of the
    // window.
    m_announcer = new Announcer(central);
    {
        QPalette p = m_announcer->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        m_announcer->setPalette(p);
    }

    // Layout, top to bottom.
    auto *stepButtons = new QHBoxLayout;
    stepButtons->addWidget(cmdPrevious);
    stepButtons->addWidget(cmdNext);
    stepButtons->addWidget(cmdFinish);
    stepButtons->addStretch(1);

    auto *stepColumn = new QVBoxLayout;
    stepColumn->addWidget(lblStep, 0, Qt::AlignLeft);
    stepColumn->addWidget(lblDirections, 0, Qt::AlignLeft);
    // A stretch of 1 gives the text box the spare height in the step column.
    stepColumn->addWidget(Text1, 1);
    stepColumn->addLayout(stepButtons);

    auto *body = new QHBoxLayout;
    body->addWidget(Picture1, 0, Qt::AlignTop);
    body->addLayout(stepColumn, 1);

    auto *top = new QVBoxLayout(central);
    top->addWidget(Frame2, 0, Qt::AlignLeft);
    top->addWidget(Frame1);
    top->addWidget(lblTitle, 0, Qt::AlignLeft);
    top->addLayout(body, 1);
    top->addWidget(m_announcer);

    resize(1016, 700);
}

QAction *frmMain::makeAction(QMenu *menu, const char *name, const QString &caption,
                             const QKeySequence &shortcut)
{
    auto *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // Actions created without a key keep an empty shortcut and the default context.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // Window context lets the key fire anywhere in this window, not only while its menu is
        // open.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    return action;
}

void frmMain::buildMenus()
{
    QMenuBar *bar = menuBar();

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = makeAction(mnuFile, "mnuFileNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = makeAction(mnuFile, "mnuFileOpen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileSave = makeAction(mnuFile, "mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = makeAction(mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As..."));
    mnuFilePrint = makeAction(mnuFile, "mnuFilePrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Bar2"));
    mnuFileExit = makeAction(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditUndo = makeAction(mnuEdit, "mnuEditUndo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditCut = makeAction(mnuEdit, "mnuEditCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = makeAction(mnuEdit, "mnuEditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = makeAction(mnuEdit, "mnuEditPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    mneEditSelectAll = makeAction(mnuEdit, "mneEditSelectAll", QStringLiteral("&Select All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEditToolbars = mnuEdit->addMenu(QStringLiteral("Tool&bars"));
    mnuEditToolbars->setObjectName(QStringLiteral("mnuEditToolbars"));
    mnuEditEdToolbar = makeAction(mnuEditToolbars, "mnuEditEdToolbar", QStringLiteral("&Edit Toolbar"), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuEditFormat = makeAction(mnuEditToolbars, "mnuEditFormat", QStringLiteral("&Format Toolbar"), QKeySequence(Qt::CTRL | Qt::Key_F));
    // Both toolbar entries start checked, because both toolbars are shown when the window opens.
    for (QAction *a : {mnuEditEdToolbar, mnuEditFormat}) {
        a->setCheckable(true);
        a->setChecked(true);
    }

    mnuInsert = bar->addMenu(QStringLiteral("&Insert"));
    mnuInsert->setObjectName(QStringLiteral("mnuInsert"));
    mnuInsertHeaders = mnuInsert->addMenu(QStringLiteral("&Headers"));
    mnuInsertHeaders->setObjectName(QStringLiteral("mnuInsertHeaders"));
    mnuInsH1 = makeAction(mnuInsertHeaders, "mnuInsH1", QStringLiteral("H&1"));
    mnuInsH2 = makeAction(mnuInsertHeaders, "mnuInsH2", QStringLiteral("H&2"));
    mnuInsH3 = makeAction(mnuInsertHeaders, "mnuInsH3", QStringLiteral("H&3"));
    mnuInsH4 = makeAction(mnuInsertHeaders, "mnuInsH4", QStringLiteral("H&4"));
    mnuInsH5 = makeAction(mnuInsertHeaders, "mnuInsH5", QStringLiteral("H&5"));
    mnuInsH6 = makeAction(mnuInsertHeaders, "mnuInsH6", QStringLiteral("H&6"));
    mnuInsertFont = mnuInsert->addMenu(QStringLiteral("&Format Font"));
    mnuInsertFont->setObjectName(QStringLiteral("mnuInsertFont"));
    mnuInsBold = makeAction(mnuInsertFont, "mnuInsBold", QStringLiteral("&Bold"), QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuInsItalics = makeAction(mnuInsertFont, "mnuInsItalics", QStringLiteral("&Italics"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuInsUnderline = makeAction(mnuInsertFont, "mnuInsUnderline", QStringLiteral("&Underline"), QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuInsStrikethru = makeAction(mnuInsertFont, "mnuInsStrikethru", QStringLiteral("&Strikethru"), QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuInsParagraph = makeAction(mnuInsert, "mnuInsParagraph", QStringLiteral("&Paragraph"), QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuInsLineBreak = makeAction(mnuInsert, "mnuInsLineBreak", QStringLiteral("Line &Break"), QKeySequence(Qt::CTRL | Qt::Key_K));
    // The three list entries use Shift with F1 to F3 instead of a Ctrl letter.
    mnuInsOL = makeAction(mnuInsert, "mnuInsOL", QStringLiteral("&Ordered list"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    mnuInsUL = makeAction(mnuInsert, "mnuInsUL", QStringLiteral("&Unordered list"), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    mnuInsLI = makeAction(mnuInsert, "mnuInsLI", QStringLiteral("List &Item"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnuInsHR = makeAction(mnuInsert, "mnuInsHR", QStringLiteral("Horizontal &Rule"), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuInsLink = makeAction(mnuInsert, "mnuInsLink", QStringLiteral("Hyper&link"), QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuInsEmail = makeAction(mnuInsert, "mnuInsEmail", QStringLiteral("&Email Link"), QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuInsImage = makeAction(mnuInsert, "mnuInsImage", QStringLiteral("Ima&ge"), QKeySequence(Qt::CTRL | Qt::Key_G));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // F1 alone opens the help contents; through the key list built in the constructor, it also
    // works while the text box has the focus.
    mnuHelpContents = makeAction(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1));
    mnuHelpMarrowby = makeAction(mnuHelp, "mnuHelpMarrowby", QStringLiteral("&Marrowby Software on the Web"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("Bar1"));
    mnuHelpAbout = makeAction(mnuHelp, "mnuHelpAbout", QStringLiteral("&About ..."));

    // Shortcuts work while the window has the focus, also with a toolbar
    // hidden; the actions belong to the window, not only to their menus.
    for (QAction *action : findChildren<QAction *>())
        addAction(action);
}

void frmMain::applyTabOrder()
{
    // Tab order starts at the text box and the step buttons, then runs through the toolbar buttons
    // in this fixed order, not their on-screen order.
    const QList<QWidget *> order = {Text1, cmdNext, cmdPrevious, cmdFinish, cmdP, cmdEmail,
                                    cmdH1, cmdH2, cmdH3, cmdH4, cmdH5, cmdH6, cmdLink,
                                    cmdCut, cmdCopy, cmdPaste, cmdUndo, cmdLineBreak, cmdSave,
                                    cmdImagelink, cmdItalics, cmdUnderline, cmdOL, cmdUL, cmdLI,
                                    cmdFontStyle, cmdStrikethru, cmdHR, cmdNew, cmdOpen,
                                    cmdPrint, cmdBold};
    // Each pass links one widget to the next, so the 32 entries make 31 links and the last one,
    // cmdBold, links to nothing.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Nothing is asked or saved on the way out; the prompt stops.
    player().close();
    // The close is accepted without condition, so the window always closes.
    event->accept();
}

// --- Shared helpers -----------------------------------------------------

QString frmMain::currentCaption() const
{
    // Returns the caption exactly as shown, such as "Step 1".
    return lblStep->text();
}

int frmMain::currentStep() const
{
    // The step number is parsed from the caption; OpenSoundWAVE treats 0 as no step, and the Next
    // and Previous switches ignore any value they have no case for.
    return stepFromCaption(lblStep->text());
}

QString frmMain::previewPagePath() const
{
    // The preview page and the prompts live in the scratch folder, and the help file lives under
    // the data folder.
    return QDir(m_paths.scratchFolder).filePath(QStringLiteral("page1.html"));
}

QString frmMain::promptPath(int step) const
{
    // Step 3 gives the scratch folder, then "audio/", then promptFileName(3).
    return QDir(m_paths.scratchFolder).filePath(QStringLiteral("audio/") + promptFileName(step));
}

QString frmMain::helpFilePath() const
{
    return QDir(m_paths.dataFolder).filePath(QStringLiteral("help/tidewell-help.html"));
}

int frmMain::message(const QString &text, int style)
{
    // Every message box from this window shows the title and version as its caption.
    return m_platform.messageBox(this, text, style, titleAndVersion());
}

PromptPlayer &frmMain::player()
{
    return m_platform.promptPlayer();
}

void frmMain::setPrintEnabled(bool enabled)
{
    // The menu entry and the toolbar button change together, so both print routes are always in
    // the same state.
    mnuFilePrint->setEnabled(enabled);
    cmdPrint->setEnabled(enabled);
}

// The flag pairs one override with one restore: a second set pushes no extra cursor, and restore
// without set pops nothing, so the override stack stays balanced.
void BusyPointer::set()
{
    if (!m_set)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_set = true;
}

void BusyPointer::restore()
{
    if (m_set)
        QApplication::restoreOverrideCursor();
    m_set = false;
}

// --- Wizard shell -------------------------------------------------------

void frmMain::connectWizardCommands()
{
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
}

void frmMain::Form_Load()
{
    // Both counters start at zero; Previous at step 6 reads m_openedFileCount.
    m_openedFileCount = 0;
    m_saveCount = 0;
    Text1->setText(QString());
    // At the start only Next is enabled among the step buttons, and printing stays off until step
    // 5.
    cmdPrevious->setEnabled(false);
    cmdFinish->setEnabled(false);
    setPrintEnabled(false);
    cmdNext->setEnabled(true);
    // showStep must come before playPrompt, because the prompt file is chosen from the caption
    // that showStep sets.
    showStep(1);
    setWindowTitle(titleAndVersion());
    playPrompt();
    Text1->setFocus();
}

void frmMain::showStep(int step)
{
    // This caption is what currentStep later parses, so it is the only record of the wizard's
    // position.
    lblStep->setText(stepCaption(step));
    lblDirections->setText(stepDirections(step));
    // Coming back to the box, a screen reader reads where the user is.
    Text1->setAccessibleDescription(spokenStep(step));
}

void frmMain::announceStep()
{
    // The step is read back from the caption, so this must run after showStep has set the new one.
    m_announcer->announce(spokenStep(currentStep()));
}

void frmMain::OpenSoundWAVE()
{
    // The file of the step now shown; any other caption keeps the last one.
    if (const int step = currentStep())
        m_promptFile = promptPath(step);
    player().open(m_promptFile);
}

void frmMain::playPrompt()
{
    OpenSoundWAVE();
    // Play always follows open, so each prompt starts with the file for the caption now shown.
    player().play();
}

void frmMain::SaveStep()
{
    // A failing write is not reported: the texts in memory hold the new
    // value, and the step change goes on.
    // The store ignores Step 6 and any other caption.
    m_store.store(currentStep(), Text1->text());
}

void frmMain::loadStepText(int step)
{
    Text1->setFocus();
    Text1->setText(m_store.stepText(step));
}

void frmMain::cmdNext_Click()
{
    // Any playing prompt is closed first, so the old step's audio does not run into the new one.
    player().close();
    // The step is read once before anything changes, so each case saves under the step being left
    // and moves relative to it.
    const int step = currentStep();
    switch (step) {
    // From step 1, Next saves step 1's text, shows step 2, enables Previous, plays prompt 2 and
    // loads step 2's stored text.
    case 1:
        SaveStep();
        showStep(2);
        cmdPrevious->setEnabled(true);
        playPrompt();
        loadStepText(2);
        break;
    case 2:
    // Steps 2 and 3 differ only in the number, so step + 1 covers both: 2 goes to 3 and 3 goes to
    // 4.
    case 3:
        SaveStep();
        showStep(step + 1);
        playPrompt();
        loadStepText(step + 1);
        break;
    case 4:
        SaveStep();
        showStep(5);
        playPrompt();
        loadStepText(5);
        // Arriving at step 5 enables printing; Previous from step 5 disables it again.
        setPrintEnabled(true);
        break;
    case 5:
        SaveStep();
        showStep(6);
        // Step 6 has no next step: Next is disabled, Finish is enabled and takes the focus, and
        // the box is emptied and locked.
        cmdNext->setEnabled(false);
        cmdPrevious->setEnabled(true);
        cmdFinish->setEnabled(true);
        setPrintEnabled(true);
        playPrompt();
        Text1->setText(QString());
        Text1->setLocked(true);
        cmdFinish->setFocus();
        break;
    default:
        // Any other step, such as 6, where Next is already disabled, changes nothing and announces
        // nothing.
        return;
    }
    // The announcement runs once, after the caption already shows the new step.
    announceStep();
}

void frmMain::cmdPrevious_Click()
{
    player().close();
    const int step = currentStep();
    // Previous stays enabled except when leaving step 1; the step 2 case disables it again on
    // arrival at step 1.
    cmdPrevious->setEnabled(step != 1);
    // Finish is disabled on any step back, because only the move to step 6 enables it.
    if (cmdFinish->isEnabled())
        cmdFinish->setEnabled(false);
    switch (step) {
    // Leaving step 6 saves nothing, since the box was locked and empty; it is unlocked and
    // refilled with step 5's stored text.
    case 6:
        cmdNext->setEnabled(true);
        Text1->setFocus();
        showStep(5);
        // Once at least one file has been opened, Previous is disabled at step 5, so the steps
        // before 5 cannot be reached from here.
        if (m_openedFileCount >= 1)
            cmdPrevious->setEnabled(false);
        playPrompt();
        Text1->setLocked(false);
        Text1->setText(m_store.stepText(5));
        Text1->setFocus();
        break;
    case 5:
        SaveStep();
        showStep(4);
        playPrompt();
        loadStepText(4);
        // Leaving step 5 turns printing off, the reverse of Next turning it on at step 5.
        setPrintEnabled(false);
        Text1->setFocus();
        break;
    case 4:
    // Steps 4 and 3 share one path; step - 1 takes 4 to 3 and 3 to 2.
    case 3:
        SaveStep();
        showStep(step - 1);
        playPrompt();
        loadStepText(step - 1);
        Text1->setFocus();
        break;
    case 2:
        SaveStep();
        showStep(1);
        playPrompt();
        loadStepText(1);
        // Arriving at step 1 disables Previous, since there is no earlier step.
        cmdPrevious->setEnabled(false);
        Text1->setFocus();
        break;
    default:
        // Any caption with no case, including step 1, changes nothing more and announces nothing.
        return;
    }
    announceStep();
}

}  // namespace tidewell
