// Page output: Finish with the browser preview, Save and Save As.

#include "mainwindow/mainwindow.h"

#include "mainwindow/busypointer.h"
#include "output/messages.h"
#include "output/pagefile.h"
#include "output/pagewriter.h"
#include "output/savedialog.h"
#include "pagecheck/pagecheck.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"
#include "wizard/steps.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace tidewell {

bool MainWindow::launchUrl(const QString &url)
{
    // The result of a launcher that started is not examined: only a launch
    // that could not be made at all is a failure.
    return m_platform.launchUrl(url);
}

void MainWindow::tellWriteFailure(const QString &message, const QString &announcement)
{
    this->message(message, MessageKind::Warning);
    m_announcer->announce(announcement);
}

// --- Finish ---------------------------------------------------------------

QByteArray MainWindow::previewPage()
{
    // The page of what the user typed, never of a step file read back: a
    // step file may be older than the text (its store failed) or another's.
    if (m_model.mode() == Mode::OpenedFile) {
        const QString page = m_model.openedPageText();
        m_text->setText(page);  // the page is shown in the box
        return verbatimPageBytes(page, m_model.pageEncoding());
    }
    return assembledPageBytes(pageTextsOf(m_model.store()));
}

void MainWindow::finish()
{
    BusyPointer busy;
    player().close();
    m_model.finishStarted();
    findChild<QWidget *>(QStringLiteral("cmdPrevious"))->setFocus();
    if (m_model.mode() == Mode::OpenedFile)
        busy.set();
    const WriteResult written = writePreviewFile(previewPagePath(), previewPage());
    busy.restore();
    if (!written) {
        tellWriteFailure(previewNotWrittenMessage(previewPagePath(), written.reason),
                         QStringLiteral("Preview page not written: ") + written.reason);
        m_model.finishFailed();
        findChild<QWidget *>(QStringLiteral("cmdFinish"))->setFocus();
        return;
    }
    message(previewNoticeMessage(), MessageKind::Warning);
    if (!launchUrl(previewPagePath())) {
        message(browserFailureMessage(), MessageKind::Notice);
        m_model.finishFailed();
        findChild<QWidget *>(QStringLiteral("cmdFinish"))->setFocus();
        announceWithPageCheck(QStringLiteral("Preview page not opened."));
        return;
    }
    // Back to the normal text colour: black on the usual light scheme, and
    // still readable on a dark or high-contrast one.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, QApplication::palette(m_text).color(QPalette::Text));
    m_text->setPalette(palette);
    announceWithPageCheck(QStringLiteral("Preview page written and opened in your browser."));
}

void MainWindow::announceWithPageCheck(const QString &announcement)
{
    // The page just written is checked too; Finish waits for nothing.
    whenPageChecked(pageAsWrittenNow(), [this, announcement](const QList<Finding> &findings) {
        m_announcer->announce(announcement + QLatin1Char(' ') + findingCountWords(findings.size()));
    });
}

// --- Save and Save As -----------------------------------------------------

bool MainWindow::save()
{
    bool saved = false;
    if (m_model.mode() == Mode::OpenedFile) {
        // Back to the opened file, without a question or dialog.
        saved = writeSavedPage(m_model.currentFileName(), openedFilePage());
    } else {
        // The page holds what the user sees: the step being edited is
        // stored first, as leaving it would.
        storeCurrentStep();
        const bool asksForName = m_model.countWizardSave();
        if (!asksForName) {
            saved = writeSavedPage(m_model.currentFileName(), assembledPageBytes(pageTextsOf(m_model.store())));
        } else if (confirmUnfinishedSave()) {
            if (const std::optional<QString> path = chooseFileToSave(SaveDialogKind::Save))
                saved = writeSavedPage(*path, assembledPageBytes(pageTextsOf(m_model.store())));
        }
    }
    m_text->setFocus();
    return saved;
}

void MainWindow::saveAs()
{
    if (m_model.mode() == Mode::OpenedFile) {
        if (const std::optional<QString> path = chooseFileToSave(SaveDialogKind::SaveAsOpenedFile))
            writeSavedPage(*path, openedFilePage());
    } else {
        storeCurrentStep();
        if (confirmUnfinishedSave()) {
            if (const std::optional<QString> path = chooseFileToSave(SaveDialogKind::SaveAsWizard))
                writeSavedPage(*path, assembledPageBytes(pageTextsOf(m_model.store())));
        }
    }
    m_text->setFocus();
}

bool MainWindow::confirmUnfinishedSave()
{
    if (m_model.isFinishStep())
        return true;
    if (message(notFinishedWarningMessage(), MessageKind::YesNoWarning) != Answer::No)
        return true;
    m_announcer->announce(QStringLiteral("Save cancelled"));
    return false;
}

std::optional<QString> MainWindow::chooseFileToSave(SaveDialogKind kind)
{
    const SaveDialogSettings s = saveDialogSettings(kind);
    FileDialogSettings settings;
    settings.title = s.title;
    settings.filter = s.filter;
    settings.filterIndex = s.filterIndex;
    settings.defaultExt = s.defaultExt;
    settings.folder = m_model.dialogFolder();
    settings.fileName = m_model.currentFileName();
    settings.help = fileDialogHelp();
    // A file that is there already is replaced only when the user says so;
    // otherwise the dialog comes again, for another name.
    for (;;) {
        const std::optional<QString> chosen = m_platform.chooseFileToSave(this, settings);
        if (!chosen) {
            m_announcer->announce(QStringLiteral("Save cancelled"));
            return std::nullopt;
        }
        if (!QFileInfo::exists(*chosen)
            || message(replaceFileQuestion(*chosen), MessageKind::YesNoWarning) == Answer::Yes)
            return chosen;
        settings.fileName = *chosen;
    }
}

QByteArray MainWindow::openedFilePage() const
{
    // In Step 6 the box is empty until Finish shows the page again; the
    // page is then the stored body text, never the empty box.
    QString text = m_text->text();
    if (m_model.isFinishStep() && text.isEmpty())
        text = m_model.openedPageText();
    return verbatimPageBytes(text, m_model.pageEncoding());
}

bool MainWindow::writeSavedPage(const QString &path, const QByteArray &page)
{
    // A page that cannot be written leaves the old file whole, and the
    // window as it was: its caption, and the file the next Save writes to.
    const WriteResult written = writePageFile(path, page);
    if (!written) {
        tellWriteFailure(notSavedMessage(path, written.reason), QStringLiteral("Not saved: ") + written.reason);
        return false;
    }
    m_model.pageSaved(path);
    m_announcer->announce(QStringLiteral("Saved as ") + QDir::toNativeSeparators(path));
    return true;
}

}  // namespace tidewell
