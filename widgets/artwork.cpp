/*
 * Looks a picture up by a short name. An SVG file of that name under icons/ in the program's data
 * folder is used when it exists; otherwise the name is mapped to a desktop theme icon name and
 * fetched from the theme. The pixmap is drawn from that same icon at the asked size.
 */
#include "widgets/artwork.h"

#include "wizard/programfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace tidewell {

namespace {

QString artworkFile(const QString &name)
{
    return QDir(programDataFolder()).filePath(QStringLiteral("icons/") + name + QStringLiteral(".svg"));
}

QString themeName(const QString &name)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("new"), QStringLiteral("document-new")},
        {QStringLiteral("open"), QStringLiteral("document-open")},
        {QStringLiteral("save"), QStringLiteral("document-save")},
        {QStringLiteral("cut"), QStringLiteral("edit-cut")},
        {QStringLiteral("copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("undo"), QStringLiteral("edit-undo")},
        {QStringLiteral("print"), QStringLiteral("document-print")},
        {QStringLiteral("font"), QStringLiteral("preferences-desktop-font")},
        {QStringLiteral("image"), QStringLiteral("insert-image")},
        {QStringLiteral("email"), QStringLiteral("mail-message-new")},
    };
    // A name not in the table goes to the theme unchanged, so "save" asks for "document-save" but
    // any other name is asked for as written.
    return names.value(name, name);
}

}  // namespace

QIcon artworkIcon(const QString &name)
{
    const QString file = artworkFile(name);
    if (QFileInfo(file).isFile())
        return QIcon(file);
    return QIcon::fromTheme(themeName(name));
}

QPixmap artworkPixmap(const QString &name, const QSize &size)
{
    return artworkIcon(name).pixmap(size);
}

}  // namespace tidewell
