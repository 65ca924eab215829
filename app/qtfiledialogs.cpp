#include "app/qtplatform.h"

#include <QFileDialog>

namespace tidewell {

std::optional<QString> QtPlatform::showOpen(QWidget *owner, const FileDialogRequest &request)
{
    const QString path = QFileDialog::getOpenFileName(owner, request.title, request.fileName);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::showSave(QWidget *owner, const FileDialogRequest &request)
{
    const QString path = QFileDialog::getSaveFileName(owner, request.title, request.fileName);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace tidewell
