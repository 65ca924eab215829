#pragma once
// What the Save dialog of Save and Save As is shown with. Every file
// dialog of the program also has a Help button and opens in the current
// folder; the window adds those.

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
};

SaveDialogSettings saveDialogSettings(SaveDialogKind kind);

}  // namespace tidewell
