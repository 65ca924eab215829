#pragma once
// The Open and Save dialogs of the real platform: Qt's own widget file
// dialog, which the screen reader can read and tests can inspect.

#include "app/platform.h"

#include <QFileDialog>
#include <functional>

namespace tidewell {

// Sets a file dialog up from a request: title, name filters and the
// selected one, initial folder and name, and, when the request's flags ask
// for it (16), a Help button that calls onHelp and leaves the dialog open.
// A Save dialog replaces an existing file without asking.
void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request,
                       QFileDialog::AcceptMode mode, const std::function<void()> &onHelp);

}  // namespace tidewell
