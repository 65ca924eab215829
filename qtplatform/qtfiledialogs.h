#pragma once
// The Open and Save dialogs of the real platform: Qt's own widget file
// dialog, which the screen reader can read and tests can inspect.

#include "platform/platform.h"

#include <QFileDialog>
#include <functional>

namespace tidewell {

// Sets a file dialog up: title, name filters and the selected one, initial
// folder and name, and, when the settings name a help topic, a Help button
// that calls onHelp and leaves the dialog open.
// A Save dialog replaces an existing file without asking.
void prepareFileDialog(QFileDialog &dialog, const FileDialogSettings &settings,
                       QFileDialog::AcceptMode mode, const std::function<void()> &onHelp);

}  // namespace tidewell
