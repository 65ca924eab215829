#pragma once
// The rules by which the file dialogs read their settings: filter strings,
// the initial folder and the default extension.

#include <QString>
#include <QStringList>

namespace tidewell {

// A filter string "description|patterns|description|patterns..." (patterns
// separated by ';', spaces allowed around them) as Qt name filters, each
// "description (pattern pattern)". A description that already ends in a
// parenthesised list loses it, so the patterns show once and are the ones
// that apply. Patterns stay as written ("*htm" is not made "*.htm"). A pair
// without patterns, or a description without its pattern part, is left out.
struct DialogFilters
{
    QStringList nameFilters;
    QString selected;  // the filter at the 1-based index, else the first
};
DialogFilters dialogFilters(const QString &filter, int filterIndex);

// The folder a dialog opens in: the current folder for "" or ".", other
// relative folders below it, absolute folders as they are.
QString initialFolder(const QString &folder, const QString &currentFolder);

// path with the default extension (".html" or "html") added when its file
// name has none, that is no dot after its first character; any other path,
// or an empty extension, leaves it unchanged.
QString withDefaultExtension(const QString &path, const QString &defaultExt);

}  // namespace tidewell
