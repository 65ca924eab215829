#pragma once
// What the Save dialog of Save and Save As is shown with.

#include <QString>

namespace tidewell {

enum class SaveDialogKind {
    Save,              // Save in wizard mode, when it asks for a name
    SaveAsWizard,      // Save As in wizard mode
    SaveAsOpenedFile,  // Save As in opened-file mode
};

struct SaveDialogSettings
{
    QString title;
    QString filter;        // "description|patterns|description|patterns"
    int filterIndex = 1;   // 1-based
    QString defaultExt;    // added to a chosen name that has none
    QString initDir;       // ".\": the current folder
    int flags = 0;         // 16: the dialog shows a Help button
    int helpCommand = 0;   // 1: show the topic with a context number
    int helpContext = 0;   // the help topic of the file dialogs
};

SaveDialogSettings saveDialogSettings(SaveDialogKind kind);

// The dialog option that shows a Help button in a file dialog.
constexpr int FileDialogShowHelp = 16;

}  // namespace tidewell
