// Page output: Finish with the browser preview, Save and Save As.

#include "mainwindow/mainwindow.h"

#include "mainwindow/busypointer.h"
#include "output/messages.h"
#include "output/pagefile.h"
#include "output/pagewriter.h"
#include "output/savedialog.h"
#include "output/stepfile.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"
#include "wizard/steps.h"

#include <QApplication>
#include <QDir>

namespace tidewell {

bool MainWindow::launchUrl(const QString &url)
{
    // The result of a launcher that started is not examined: only a launch
    // that could not be made at all is a failure.
    return m_platform.launchUrl(url);
}

// --- Finish ---------------------------------------------------------------

namespace {

// The page Finish writes, from the step files as the store last wrote
// them; nothing when one of them cannot be read.
std::optional<QByteArray> previewPage(WizardModel &model, TextBox &text)
{
    const StepStore &store = model.store();
    if (model.mode() == Mode::OpenedFile) {
        // The opened page, as the step store last wrote it, is shown and
        // becomes the preview page unchanged.
        const std::optional<QString> page = readStepFile(store.stepFilePath(BodyStep));
        if (!page)
            return std::nullopt;
        text.setText(*page);
        return verbatimPageBytes(*page, model.pageEncoding());
    }
    // All five files are read before any page text changes, so a missing
    // file leaves the texts as they were.
    QString texts[StoredStepCount];
    for (int step = FirstStep; step <= StoredStepCount; ++step) {
        std::optional<QString> read = readStepFile(store.stepFilePath(step));
        if (!read)
            return std::nullopt;
        texts[step - 1] = *read;
    }
    for (int step = FirstStep; step <= StoredStepCount; ++step)
        model.setPageText(step, texts[step - 1]);
    return assembledPageBytes(pageTextsOf(store));
}

}  // namespace

void MainWindow::finish()
{
    BusyPointer busy;
    player().close();
    m_model.finishStarted();
    findChild<QWidget *>(QStringLiteral("cmdPrevious"))->setFocus();
    if (m_model.mode() == Mode::OpenedFile)
        busy.set();
    const std::optional<QByteArray> page = previewPage(m_model, *m_text);
    bool opened = page && writePageFile(previewPagePath(), *page);
    if (opened) {
        message(previewNoticeMessage(), MessageKind::Warning);
        busy.restore();
        opened = launchUrl(previewPagePath());
    }
    if (!opened) {
        message(browserFailureMessage(), MessageKind::Notice);
        busy.restore();
        m_model.finishFailed();
        findChild<QWidget *>(QStringLiteral("cmdFinish"))->setFocus();
        m_announcer->announce(QStringLiteral("Preview page not opened"));
        return;
    }
    // Back to the normal text colour: black on the usual light scheme, and
    // still readable on a dark or high-contrast one.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Text, QApplication::palette(m_text).color(QPalette::Text));
    m_text->setPalette(palette);
    m_announcer->announce(QStringLiteral("Preview page written and opened in your browser"));
}

// --- Save and Save As -----------------------------------------------------

void MainWindow::save()
{
    if (m_model.mode() == Mode::OpenedFile) {
        // Back to the opened file, without a question or dialog.
        writeSavedPage(m_model.currentFileName(), openedFilePage());
    } else {
        // The page holds what the user sees: the step being edited is
        // stored first, as leaving it would.
        m_model.storeStep(m_text->text());
        const bool asksForName = m_model.countWizardSave();
        if (!asksForName || confirmUnfinishedSave()) {
            if (!asksForName || chooseFileToSave(SaveDialogKind::Save))
                writeSavedPage(m_model.currentFileName(), assembledPageBytes(pageTextsOf(m_model.store())));
        }
    }
    m_text->setFocus();
}

void MainWindow::saveAs()
{
    if (m_model.mode() == Mode::OpenedFile) {
        if (chooseFileToSave(SaveDialogKind::SaveAsOpenedFile))
            writeSavedPage(m_model.currentFileName(), openedFilePage());
    } else {
        m_model.storeStep(m_text->text());
        if (confirmUnfinishedSave() && chooseFileToSave(SaveDialogKind::SaveAsWizard))
            writeSavedPage(m_model.currentFileName(), assembledPageBytes(pageTextsOf(m_model.store())));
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

bool MainWindow::chooseFileToSave(SaveDialogKind kind)
{
    const SaveDialogSettings s = saveDialogSettings(kind);
    FileDialogSettings settings;
    settings.title = s.title;
    settings.filter = s.filter;
    settings.filterIndex = s.filterIndex;
    settings.defaultExt = s.defaultExt;
    settings.fileName = m_model.currentFileName();
    settings.help = fileDialogHelp();
    const std::optional<QString> chosen = m_platform.chooseFileToSave(this, settings);
    if (!chosen) {
        m_announcer->announce(QStringLiteral("Save cancelled"));
        return false;
    }
    m_model.fileChosenForSave(*chosen);
    return true;
}

QByteArray MainWindow::openedFilePage() const
{
    // In Step 6 the box is empty until Finish shows the page again; the
    // page is then the stored body text, never the empty box.
    QString text = m_text->text();
    if (m_model.isFinishStep() && text.isEmpty())
        text = m_model.store().stepText(BodyStep);
    return verbatimPageBytes(text, m_model.pageEncoding());
}

void MainWindow::writeSavedPage(const QString &path, const QByteArray &page)
{
    // A page that cannot be written is not reported in a message box; the
    // old file, if any, is left whole.
    if (writePageFile(path, page))
        m_announcer->announce(QStringLiteral("Saved as ") + QDir::toNativeSeparators(path));
    else
        m_announcer->announce(QStringLiteral("Not saved: the file could not be written"));
}

}  // namespace tidewell
