// Page output: Finish with the browser preview, Save and Save As.

#include "app/frmmain.h"

#include "app/announcer.h"
#include "app/appinfo.h"
#include "app/commondialog.h"
#include "app/textbox.h"
#include "output/messages.h"
#include "output/pagefile.h"
#include "output/pagewriter.h"
#include "output/savedialog.h"
#include "output/stepfile.h"
#include "wizard/steps.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace tidewell {

namespace {

QString readStepFileOrFail(const StepStore &store, int step)
{
    std::optional<QString> text = readStepFile(store.stepFilePath(step));
    if (!text)
        throw CommandFailure("a step file could not be read");
    return *text;
}

void writePreviewOrFail(const QString &path, const QByteArray &page)
{
    if (!writePageFile(path, page))
        throw CommandFailure("the preview page could not be written");
}

}  // namespace

void frmMain::connectOutputCommands()
{
    connect(cmdFinish, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
}

void frmMain::LaunchUrl(const QString &strUrl)
{
    // The result of a launcher that started is not examined: only a launch
    // that could not be made at all is a failure.
    if (!m_platform.launchUrl(strUrl))
        throw CommandFailure("the browser could not be launched");
}

// --- Finish ---------------------------------------------------------------

void frmMain::cmdFinish_Click()
{
    BusyPointer busy;
    try {
        player().close();
        cmdFinish->setEnabled(false);
        cmdPrevious->setFocus();
        if (m_openedFileCount >= 1) {
            busy.set();
            // The opened page, as the step store last wrote it, is shown
            // and becomes the preview page unchanged.
            const QString page = readStepFileOrFail(m_store, BodyStep);
            Text1->setText(page);
            writePreviewOrFail(previewPagePath(), verbatimPageBytes(page, m_openedFileEncoding));
        } else {
            // All five files are read before any page text changes, so a
            // missing file leaves the texts as they were.
            QString texts[StoredStepCount];
            for (int step = FirstStep; step <= StoredStepCount; ++step)
                texts[step - 1] = readStepFileOrFail(m_store, step);
            for (int step = FirstStep; step <= StoredStepCount; ++step)
                m_store.setPageText(step, texts[step - 1]);
            writePreviewOrFail(previewPagePath(), assembledPageBytes(pageTextsOf(m_store)));
        }
        message(previewNoticeMessage(), MsgStyle::OkExclamation);
        busy.restore();
        LaunchUrl(previewPagePath());
        // Back to the normal text colour: black on the usual light scheme,
        // and still readable on a dark or high-contrast one.
        QPalette palette = Text1->palette();
        palette.setColor(QPalette::Text, QApplication::palette(Text1).color(QPalette::Text));
        Text1->setPalette(palette);
        m_announcer->announce(QStringLiteral("Preview page written and opened in your browser"));
    } catch (const CommandFailure &) {
        message(browserFailureMessage(), MsgStyle::OkOnly);
        busy.restore();
        cmdFinish->setEnabled(true);
        cmdFinish->setFocus();
        m_announcer->announce(QStringLiteral("Preview page not opened"));
    }
}

// --- Save and Save As -----------------------------------------------------

void frmMain::cmdSave_Click()
{
    m_commonDialog.cancelError = true;
    try {
        if (m_openedFileCount >= 1) {
            // Back to the opened file, without a question or dialog.
            writeSavedPage(m_commonDialog.fileName, openedFilePage());
        } else {
            // The page holds what the user sees: the step being edited is
            // stored first, as leaving it would.
            SaveStep();
            m_saveCount = m_commonDialog.fileName.isEmpty() ? 1 : m_saveCount + 1;
            const bool asksForName = m_saveCount < 2;
            if (!asksForName || confirmUnfinishedSave()) {
                if (asksForName)
                    askForPageFile(int(SaveDialogKind::Save));
                writeSavedPage(m_commonDialog.fileName, assembledPageBytes(pageTextsOf(m_store)));
            }
        }
    } catch (const CommandFailure &) {
        m_announcer->announce(QStringLiteral("Save cancelled"));
    }
    Text1->setFocus();
}

void frmMain::mnuFileSave_Click()
{
    cmdSave_Click();
}

void frmMain::mnuFileSaveAs_Click()
{
    m_commonDialog.cancelError = true;
    try {
        if (m_openedFileCount >= 1) {
            askForPageFile(int(SaveDialogKind::SaveAsOpenedFile));
            writeSavedPage(m_commonDialog.fileName, openedFilePage());
        } else {
            SaveStep();
            if (confirmUnfinishedSave()) {
                askForPageFile(int(SaveDialogKind::SaveAsWizard));
                writeSavedPage(m_commonDialog.fileName, assembledPageBytes(pageTextsOf(m_store)));
            }
        }
    } catch (const CommandFailure &) {
        m_announcer->announce(QStringLiteral("Save cancelled"));
    }
    Text1->setFocus();
}

bool frmMain::confirmUnfinishedSave()
{
    if (currentCaption() == stepCaption(FinishStep))
        return true;
    m_msgAnswer = message(notFinishedWarningMessage(), MsgStyle::YesNoExclamation);
    if (m_msgAnswer != MsgAnswer::No)
        return true;
    m_announcer->announce(QStringLiteral("Save cancelled"));
    return false;
}

void frmMain::askForPageFile(int saveDialogKind)
{
    const SaveDialogSettings s = saveDialogSettings(SaveDialogKind(saveDialogKind));
    m_commonDialog.cancelError = true;
    m_commonDialog.helpFile = helpFilePath();
    m_commonDialog.helpCommand = s.helpCommand;
    m_commonDialog.helpContext = s.helpContext;
    m_commonDialog.dialogTitle = s.title;
    m_commonDialog.filter = s.filter;
    m_commonDialog.filterIndex = s.filterIndex;
    m_commonDialog.defaultExt = s.defaultExt;
    m_commonDialog.initDir = s.initDir;
    m_commonDialog.flags = s.flags;
    m_commonDialog.showSave();  // throws CommandFailure on Cancel
    setWindowTitle(titleAndVersion() + QStringLiteral(" - ") + m_commonDialog.fileName);
}

QByteArray frmMain::openedFilePage() const
{
    // In Step 6 the box is empty until Finish shows the page again; the
    // page is then the stored body text, never the empty box.
    QString text = Text1->text();
    if (currentCaption() == stepCaption(FinishStep) && text.isEmpty())
        text = m_store.stepText(BodyStep);
    return verbatimPageBytes(text, m_openedFileEncoding);
}

void frmMain::writeSavedPage(const QString &path, const QByteArray &page)
{
    // A page that cannot be written is not reported in a message box; the
    // old file, if any, is left whole.
    if (writePageFile(path, page))
        m_announcer->announce(QStringLiteral("Saved as ") + QDir::toNativeSeparators(path));
    else
        m_announcer->announce(QStringLiteral("Not saved: the file could not be written"));
}

}  // namespace tidewell
