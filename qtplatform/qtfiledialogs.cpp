#include "qtplatform/qtfiledialogs.h"

#include "qtplatform/filefilter.h"
#include "qtplatform/qtplatform.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace tidewell {

namespace {

void tieLabel(QFileDialog &dialog, const char *labelName, const char *fieldName)
{
    auto *label = dialog.findChild<QLabel *>(QLatin1String(labelName));
    auto *field = dialog.findChild<QWidget *>(QLatin1String(fieldName));
    if (label && field && !label->buddy())
        label->setBuddy(field);
}

std::optional<QString> runFileDialog(QtPlatform &platform, QWidget *owner,
                                     const FileDialogSettings &settings, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    prepareFileDialog(dialog, settings, mode, [&platform, owner, &settings] {
        if (settings.help)
            platform.showHelp(owner, *settings.help);
    });
    const int result = dialog.exec();
    giveKeyboardBack(owner);
    if (result != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return std::nullopt;
    if (mode == QFileDialog::AcceptSave)
        return withDefaultExtension(chosen, settings.defaultExt);
    return chosen;
}

}  // namespace

void prepareFileDialog(QFileDialog &dialog, const FileDialogSettings &settings,
                       QFileDialog::AcceptMode mode, const std::function<void()> &onHelp)
{
    // Set first: the widget dialog builds its controls, the button box
    // among them, when it is chosen.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(settings.title);
    dialog.setAccessibleName(settings.title);

    const DialogFilters filters = dialogFilters(settings.filter, settings.filterIndex);
    if (!filters.nameFilters.isEmpty()) {
        dialog.setNameFilters(filters.nameFilters);
        dialog.selectNameFilter(filters.selected);
    }
    dialog.setDirectory(initialFolder(settings.folder, QDir::currentPath()));
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    // A screen reader says the dialog's description when it opens: which
    // folder it shows, kept true as the user moves to another.
    const auto describeFolder = [&dialog](const QString &folder) {
        dialog.setAccessibleDescription(QStringLiteral("In the folder %1").arg(QDir::toNativeSeparators(folder)));
    };
    describeFolder(dialog.directory().absolutePath());
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, describeFolder);

    // The toolkit ties only the file name label to its field; a screen
    // reader names the two lists by their labels too.
    tieLabel(dialog, "lookInLabel", "lookInCombo");
    tieLabel(dialog, "fileTypeLabel", "fileTypeCombo");

    if (settings.help && onHelp) {
        if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
            QPushButton *help = buttons->addButton(QDialogButtonBox::Help);
            help->setAutoDefault(false);
            // Help is neither accept nor reject: the dialog stays open.
            QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, onHelp);
        }
    }
}

std::optional<QString> QtPlatform::chooseFileToOpen(QWidget *owner, const FileDialogSettings &settings)
{
    return runFileDialog(*this, owner, settings, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::chooseFileToSave(QWidget *owner, const FileDialogSettings &settings)
{
    return runFileDialog(*this, owner, settings, QFileDialog::AcceptSave);
}

}  // namespace tidewell
