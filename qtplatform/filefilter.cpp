/*
 * Turns the program's filter strings into Qt name filters and works out the folder and saved name
 * a file dialog uses; each function stands alone and keeps no state.
 */
#include "qtplatform/filefilter.h"

#include <QDir>

namespace tidewell {

namespace {

// Splits a ';' list, trims each pattern and drops the empty ones, so "*.htm; ;*.html" gives two
// patterns.
QStringList splitPatterns(const QString &patterns)
{
    QStringList list;
    for (const QString &p : patterns.split(QLatin1Char(';'))) {
        const QString trimmed = p.trimmed();
        // "*.*" means every file on the system the filters were written
        // for; here it would hide the names without a dot.
        if (trimmed == QLatin1String("*.*"))
            list << QStringLiteral("*");
        else if (!trimmed.isEmpty())
            list << trimmed;
    }
    return list;
}

// "HTML Files (*.htm;*.html)" -> "HTML Files"
QString withoutPatternList(const QString &description)
{
    const QString d = description.trimmed();
    // The last '(' is taken, so "Data (old) (*.dat)" loses only its final parenthesised list.
    const qsizetype open = d.lastIndexOf(QLatin1Char('('));
    if (d.endsWith(QLatin1Char(')')) && open >= 0)
        return d.left(open).trimmed();
    return d;
}

}  // namespace

DialogFilters dialogFilters(const QString &filter, int filterIndex)
{
    DialogFilters result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Walks description and pattern pairs; the i + 1 bound drops a trailing description that has
    // no pattern part.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = splitPatterns(parts[i + 1]);
        if (patterns.isEmpty())
            continue;
        const QString description = withoutPatternList(parts[i]);
        const QString joined = patterns.join(QLatin1Char(' '));
        const QString nameFilter = description.isEmpty()
                                       ? joined
                                       : description + QStringLiteral(" (") + joined + QLatin1Char(')');
        result.nameFilters << nameFilter;
        // The pair number i / 2 is 0-based, so i = 2 matches filterIndex 2; a skipped pair still
        // counts toward the index.
        if (i / 2 + 1 == filterIndex)
            result.selected = nameFilter;
    }
    // An index out of range, or one naming a skipped pair, falls back to the first filter; with no
    // filters, selected stays empty.
    if (result.selected.isEmpty() && !result.nameFilters.isEmpty())
        result.selected = result.nameFilters.first();
    return result;
}

QString initialFolder(const QString &folder, const QString &currentFolder)
{
    // absoluteFilePath keeps absolute folders as they are; cleanPath turns "/home/a/." into
    // "/home/a".
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(folder.isEmpty() ? QStringLiteral(".") : folder));
}

QString withDefaultExtension(const QString &path, const QString &defaultExt)
{
    QString ext = defaultExt.trimmed();
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (ext.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.indexOf(QLatin1Char('.'), 1) >= 0)
        return path;
    return path + QLatin1Char('.') + ext;
}

}  // namespace tidewell
