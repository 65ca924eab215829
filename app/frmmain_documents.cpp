// Documents and editing: New, Open, Print, the edit commands and toolbars.

#include "app/frmmain.h"

#include "app/announcer.h"
#include "app/appinfo.h"
#include "app/textbox.h"
#include "documents/clipboardtext.h"
#include "documents/documentmessages.h"
#include "documents/openedfile.h"
#include "documents/printout.h"
#include "help/helpindex.h"
#include "output/savedialog.h"
#include "wizard/steps.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPushButton>

namespace tidewell {

namespace {

// The print dialog's option that shows its Help button.
constexpr int PrintDialogHelpButton = 2048;

// What the screen reader hears when a file is refused; the screen stays
// silent, as for every failure of Open.
QString notOpenedReason(OpenedFile::Status status)
{
    switch (status) {
    case OpenedFile::Status::Binary:
        return QStringLiteral("Not opened: the file holds binary data");
    case OpenedFile::Status::TooLarge:
        return QStringLiteral("Not opened: the file is larger than 64 MB");
    default:
        return QStringLiteral("Not opened: the file could not be read");
    }
}

QString linesSaid(qsizetype lines)
{
    return lines == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(lines);
}

// Shows or hides a toolbar by its menu item's check mark, which then
// follows the toolbar. Hiding a toolbar only hides it: its commands stay
// on the menus and their keys.
void toggleToolbar(QAction *item, QFrame *toolbar, QWidget *text, Announcer *announcer)
{
    const bool show = !item->isChecked();
    if (!show && toolbar->isAncestorOf(QApplication::focusWidget()))
        text->setFocus();  // the focus must not vanish with the toolbar
    item->setChecked(show);
    toolbar->setVisible(show);
    announcer->announce(toolbar->accessibleName() + (show ? QStringLiteral(" shown") : QStringLiteral(" hidden")));
}

}  // namespace

void frmMain::connectDocumentCommands()
{
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCut, &QPushButton::clicked, this, [this] { cmdCut_Click(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(cmdPaste, &QPushButton::clicked, this, [this] { cmdPaste_Click(); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });

    connect(mnuFileNew, &QAction::triggered, this, [this] { mnuFileNew_Click(); });
    connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    connect(mnuFilePrint, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });
    connect(mnuFileExit, &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    connect(mnuEditUndo, &QAction::triggered, this, [this] { mnuEditUndo_Click(); });
    connect(mnuEditCut, &QAction::triggered, this, [this] { mnuEditCut_Click(); });
    connect(mnuEditCopy, &QAction::triggered, this, [this] { mnuEditCopy_Click(); });
    connect(mnuEditPaste, &QAction::triggered, this, [this] { mnuEditPaste_Click(); });
    connect(mneEditSelectAll, &QAction::triggered, this, [this] { mneEditSelectAll_Click(); });
    // A checkable item has turned its check mark over before it reports the
    // click; the handlers decide by the mark as it stood, so put it back.
    connect(mnuEditEdToolbar, &QAction::triggered, this, [this](bool checked) {
        mnuEditEdToolbar->setChecked(!checked);
        mnuEditEdToolbar_Click();
    });
    connect(mnuEditFormat, &QAction::triggered, this, [this](bool checked) {
        mnuEditFormat->setChecked(!checked);
        mnuEditFormat_Click();
    });

    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });
    Text1->setEditCommands({mnuEditUndo, mnuEditCut, mnuEditCopy, mnuEditPaste, mneEditSelectAll});
}

// --- New ------------------------------------------------------------------

void frmMain::mnuFileNew_Click()
{
    cmdNew_Click();
}

void frmMain::cmdNew_Click()
{
    // These two happen also when the user then cancels.
    if (Text1->isLocked())
        Text1->setLocked(false);
    if (mnuFilePrint->isEnabled())
        setPrintEnabled(false);

    m_msgAnswer = message(newDocumentQuestion(m_saveCount), MsgStyle::OkCancelStop);
    if (m_msgAnswer != MsgAnswer::Ok)
        return;

    m_store.clear();
    showStep(FirstStep);
    Text1->setFocus();
    Text1->setText(QString());
    Text1->setLocked(false);
    cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(true);
    cmdFinish->setEnabled(false);
    // Opened-file mode ends; the program's own files are UTF-8 again.
    m_openedFileCount = 0;
    m_saveCount = 0;
    m_openedFileEncoding = TextEncoding();
    setWindowTitle(titleAndVersion() + QStringLiteral(" - ") + newDocumentCaption());
    m_announcer->announce(QStringLiteral("New document. ") + spokenStep(FirstStep));
}

// --- Open -----------------------------------------------------------------

void frmMain::mnuFileOpen_Click()
{
    cmdOpen_Click();
}

void frmMain::cmdOpen_Click()
{
    m_commonDialog.cancelError = true;
    // These two happen also when the user then cancels.
    if (Text1->isLocked())
        Text1->setLocked(false);
    if (!mnuFilePrint->isEnabled())
        setPrintEnabled(true);

    m_msgAnswer = message(openFileQuestion(m_saveCount), MsgStyle::OkCancelStop);
    if (m_msgAnswer != MsgAnswer::Ok)
        return;

    const QString earlierFileName = m_commonDialog.fileName;
    try {
        setDialogHelp(FileDialogShowHelp);
        m_commonDialog.filter = openFileFilter();
        m_commonDialog.filterIndex = 1;
        m_commonDialog.initDir = QStringLiteral(".\\");
        m_commonDialog.dialogTitle = QStringLiteral("Open");
        m_commonDialog.showOpen();
    } catch (const CommandFailure &) {
        return;  // cancelled: nothing more changes
    }
    const QString path = m_commonDialog.fileName;

    qsizetype lines = 0;
    {
        BusyPointer hourglass;
        hourglass.set();
        // The whole file is read and checked before the window changes.
        OpenedFile opened = readOpenedFile(path);
        if (opened.status != OpenedFile::Status::Opened) {
            // The current file name goes back to the file the text came
            // from: a later Save must not write this text over the file
            // that could not be opened.
            m_commonDialog.fileName = earlierFileName;
            m_announcer->announce(notOpenedReason(opened.status));
            return;
        }
        lines = opened.lines;
        m_openedFileEncoding = opened.encoding;
        Text1->setText(std::move(opened.text));
    }
    setWindowTitle(titleAndVersion() + QStringLiteral(" - ") + path);
    cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(true);
    cmdFinish->setEnabled(false);
    Text1->setFocus();
    ++m_openedFileCount;
    m_store.clear();
    showStep(BodyStep);
    m_announcer->announce(QStringLiteral("Opened %1, %2. %3.").arg(path, linesSaid(lines), stepCaption(BodyStep)));
}

// --- Print ----------------------------------------------------------------

void frmMain::mnuFilePrint_Click()
{
    cmdPrint_Click();
}

void frmMain::cmdPrint_Click()
{
    m_commonDialog.cancelError = true;
    // Only the body text is printed, and only in its own step.
    if (currentCaption() != stepCaption(BodyStep))
        return;
    try {
        setDialogHelp(PrintDialogHelpButton);
        m_commonDialog.dialogTitle = QStringLiteral("Print");
        m_commonDialog.showPrinter();
    } catch (const CommandFailure &) {
        return;  // cancelled: nothing is printed
    }
    // A failed job is told only to the screen reader; the screen stays
    // silent, as the command ends without a message.
    if (!m_platform.printLines(printoutLines(Text1->text())))
        m_announcer->announce(QStringLiteral("Not printed: the printer reported an error"));
    Text1->setFocus();
}

void frmMain::setDialogHelp(int flags)
{
    m_commonDialog.helpCommand = HelpCommandContext;
    m_commonDialog.helpContext = HelpContext::FileDialogs;
    m_commonDialog.helpFile = helpFilePath();
    m_commonDialog.flags = flags;
}

// --- Edit commands --------------------------------------------------------

void frmMain::mnuEditCut_Click()
{
    cmdCut_Click();
}

void frmMain::mnuEditCopy_Click()
{
    cmdCopy_Click();
}

void frmMain::mnuEditPaste_Click()
{
    cmdPaste_Click();
}

void frmMain::cmdCut_Click()
{
    // Also with nothing selected: the clipboard then holds an empty text.
    m_platform.setClipboardText(clipboardFromText(Text1->selText()));
    // A locked box (Step 6) keeps its text, as it does against typing.
    if (!Text1->isLocked())
        Text1->setSelText(QString());
    Text1->setFocus();
}

void frmMain::cmdCopy_Click()
{
    m_platform.setClipboardText(clipboardFromText(Text1->selText()));
    Text1->setFocus();
}

void frmMain::cmdPaste_Click()
{
    // A clipboard without text gives the empty text: the selection goes.
    if (!Text1->isLocked())
        Text1->setSelText(textFromClipboard(m_platform.clipboardText()));
    Text1->setFocus();
}

void frmMain::cmdUndo_Click()
{
    mnuEditUndo_Click();
    Text1->setFocus();
}

void frmMain::mnuEditUndo_Click()
{
    // The flag first follows the box's present state.
    Text1_Change();
    if (m_canUndo)
        Text1->undoLastEdit();
}

void frmMain::Text1_Change()
{
    m_canUndo = Text1->canUndo();
}

void frmMain::mneEditSelectAll_Click()
{
    Text1->selectAll();
}

// --- Toolbars and Exit ----------------------------------------------------

void frmMain::mnuEditEdToolbar_Click()
{
    toggleToolbar(mnuEditEdToolbar, Frame2, Text1, m_announcer);
}

void frmMain::mnuEditFormat_Click()
{
    toggleToolbar(mnuEditFormat, Frame1, Text1, m_announcer);
}

void frmMain::mnuFileExit_Click()
{
    // At once: nothing is asked, stored or saved.
    close();
    QCoreApplication::quit();
}

}  // namespace tidewell
