// Documents: New, Open and Print.

#include "mainwindow/mainwindow.h"

#include "documents/documentmessages.h"
#include "documents/openedfile.h"
#include "documents/printout.h"
#include "mainwindow/busypointer.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"
#include "wizard/steps.h"

namespace tidewell {

namespace {

// Why a file is refused, spoken and shown on the window's status line; no
// message box, as for every failure of Open.
QString notOpenedReason(OpenedFile::Status status)
{
    switch (status) {
    case OpenedFile::Status::Binary:
        return QStringLiteral("Not opened: the file holds binary data");
    case OpenedFile::Status::TooLarge:
        return QStringLiteral("Not opened: the file is larger than 64 MB");
    case OpenedFile::Status::NotRegularFile:
        return QStringLiteral("Not opened: this is not a regular file");
    case OpenedFile::Status::BadUtf16:
        return QStringLiteral("Not opened: the file begins as UTF-16 text but is not UTF-16");
    default:
        return QStringLiteral("Not opened: the file could not be read");
    }
}

QString linesSaid(qsizetype lines)
{
    return lines == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(lines);
}

}  // namespace

// --- New ------------------------------------------------------------------

void MainWindow::newDocument()
{
    m_model.prepareForNew();
    if (message(newDocumentQuestion(m_model.saveCount()), MessageKind::ConfirmOrCancel) != Answer::Ok) {
        m_announcer->announce(QStringLiteral("New cancelled"));
        return;
    }

    const StepEntered entered = m_model.newDocument();
    m_text->setFocus();
    m_text->setText(entered.boxText);
    m_announcer->announce(QStringLiteral("New document. ") + spokenStep(entered.step));
}

// --- Open -----------------------------------------------------------------

void MainWindow::openDocument()
{
    m_model.prepareForOpen();
    if (message(openFileQuestion(m_model.saveCount()), MessageKind::ConfirmOrCancel) != Answer::Ok) {
        m_announcer->announce(QStringLiteral("Open cancelled"));
        return;
    }

    FileDialogSettings settings;
    settings.title = QStringLiteral("Open");
    settings.filter = openFileFilter();
    settings.filterIndex = 1;
    settings.folder = m_model.dialogFolder();
    settings.fileName = m_model.currentFileName();
    settings.help = fileDialogHelp();
    const std::optional<QString> path = m_platform.chooseFileToOpen(this, settings);
    if (!path) {
        // Cancelled: nothing more changes.
        m_announcer->announce(QStringLiteral("Open cancelled"));
        return;
    }

    qsizetype lines = 0;
    {
        BusyPointer hourglass;
        hourglass.set();
        // The whole file is read and checked before the window changes; a
        // file that cannot be opened leaves the current file name as it
        // was, so a later Save never writes this text over it.
        OpenedFile opened = readOpenedFile(*path);
        if (opened.status != OpenedFile::Status::Opened) {
            m_announcer->announce(notOpenedReason(opened.status));
            return;
        }
        lines = opened.lines;
        m_text->setText(std::move(opened.text));
        m_model.fileOpened(*path, opened.encoding);
    }
    m_text->setFocus();
    m_announcer->announce(
        QStringLiteral("Opened %1, %2. %3").arg(*path, linesSaid(lines), spokenStep(BodyStep)));
}

// --- Print ----------------------------------------------------------------

void MainWindow::print()
{
    // Only the body text is printed, and only in its own step.
    if (!m_model.isBodyStep())
        return;
    PrintDialogSettings settings;
    settings.title = QStringLiteral("Print");
    settings.help = fileDialogHelp();
    if (!m_platform.choosePrinter(this, settings)) {
        // Cancelled: nothing is printed.
        m_announcer->announce(QStringLiteral("Print cancelled"));
        return;
    }
    // A failed job is told only to the screen reader; the screen stays
    // silent, as the command ends without a message.
    if (!m_platform.printLines(printoutLines(m_text->text())))
        m_announcer->announce(QStringLiteral("Not printed: the printer reported an error"));
    m_text->setFocus();
}

}  // namespace tidewell
