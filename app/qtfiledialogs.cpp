/*
 * Builds the real platform's Open and Save dialogs from a FileDialogRequest. showOpen and showSave
 * both go through runFileDialog, which sets up a widget QFileDialog with prepareFileDialog and
 * runs it modally. It then gives the keyboard back to the owner and turns the outcome into a
 * chosen path or nothing. When the request's flags ask for it, a Help button calls the platform's
 * showHelp with the request's help file and context.
 */
#include "app/qtfiledialogs.h"

#include "app/filefilter.h"
#include "app/qtplatform.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace tidewell {

namespace {

constexpr int ShowHelpButton = 16;

// Ties a label to its field by their object names, so a screen reader reads the label as the
// field's name; a missing child, or a label that already has a buddy, leaves the dialog unchanged.
void tieLabel(QFileDialog &dialog, const char *labelName, const char *fieldName)
{
    auto *label = dialog.findChild<QLabel *>(QLatin1String(labelName));
    auto *field = dialog.findChild<QWidget *>(QLatin1String(fieldName));
    if (label && field && !label->buddy())
        label->setBuddy(field);
}

std::optional<QString> runFileDialog(QtPlatform &platform, QWidget *owner,
                                     const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    prepareFileDialog(dialog, request, mode, [&platform, owner, &request] {
        platform.showHelp(owner, request.helpFile, request.helpContext);
    });
    const int result = dialog.exec();
    // Runs after every close, accepted or cancelled, so the owner's window has the keyboard again.
    giveKeyboardBack(owner);
    if (result != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().value(0);
    // An accepted dialog with no selected file counts as a cancel.
    if (chosen.isEmpty())
        return std::nullopt;
    // Only a Save result gets the default extension; an Open result is returned as chosen.
    if (mode == QFileDialog::AcceptSave)
        return withDefaultExtension(chosen, request.defaultExt);
    return chosen;
}

}  // namespace

void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request,
                       QFileDialog::AcceptMode mode, const std::function<void()> &onHelp)
{
    // Set first: the widget dialog builds its controls, the button box
    // among them, when it is chosen.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(mode);
    // Open accepts only a file that exists; Save accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(request.title);
    dialog.setAccessibleName(request.title);

    const DialogFilters filters = dialogFilters(request.filter, request.filterIndex);
    if (!filters.nameFilters.isEmpty()) {
        dialog.setNameFilters(filters.nameFilters);
        dialog.selectNameFilter(filters.selected);
    }
    dialog.setDirectory(initialFolder(request.initDir, QDir::currentPath()));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    // The toolkit ties only the file name label to its field; a screen
    // reader names the two lists by their labels too.
    tieLabel(dialog, "lookInLabel", "lookInCombo");
    tieLabel(dialog, "fileTypeLabel", "fileTypeCombo");

    if ((request.flags & ShowHelpButton) && onHelp) {
        if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
            QPushButton *help = buttons->addButton(QDialogButtonBox::Help);
            // Keeps Help from becoming the default button when it has focus, so Enter does not
            // show help.
            help->setAutoDefault(false);
            // Help is neither accept nor reject: the dialog stays open.
            QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, onHelp);
        }
    }
}

std::optional<QString> QtPlatform::showOpen(QWidget *owner, const FileDialogRequest &request)
{
    return runFileDialog(*this, owner, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::showSave(QWidget *owner, const FileDialogRequest &request)
{
    return runFileDialog(*this, owner, request, QFileDialog::AcceptSave);
}

}  // namespace tidewell
