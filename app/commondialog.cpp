/*
 * Backs the shared common-dialog object. Each show method packs the public fields into a request
 * and hands it to the platform with the owner window. It then writes the chosen file name or font
 * back into the fields. A null result counts as Cancel, which throws CommandFailure only when
 * cancelError is set, so a command can stop at a cancelled dialog.
 */
#include "app/commondialog.h"

namespace tidewell {

CommonDialog::CommonDialog(Platform &platform, QWidget *owner)
    : m_platform(platform)
    , m_owner(owner)
{
}

// The file dialogs get title, filter, extension, folder, flags, current file name and help target;
// helpCommand is not part of the request.
FileDialogRequest CommonDialog::fileRequest() const
{
    FileDialogRequest r;
    r.title = dialogTitle;
    r.filter = filter;
    r.filterIndex = filterIndex;
    r.defaultExt = defaultExt;
    r.initDir = initDir;
    r.flags = flags;
    r.fileName = fileName;
    r.helpFile = helpFile;
    r.helpContext = helpContext;
    return r;
}

void CommonDialog::cancelled()
{
    if (cancelError)
        throw CommandFailure("cancelled");
}

void CommonDialog::showOpen()
{
    if (auto chosen = m_platform.showOpen(m_owner, fileRequest()))
        fileName = *chosen;
    else
        cancelled();
}

void CommonDialog::showSave()
{
    if (auto chosen = m_platform.showSave(m_owner, fileRequest()))
        fileName = *chosen;
    else
        cancelled();
}

void CommonDialog::showPrinter()
{
    PrintRequest r;
    r.title = dialogTitle;
    r.flags = flags;
    r.helpFile = helpFile;
    r.helpContext = helpContext;
    // The printer dialog only reports whether it was accepted, so no field is written back.
    if (!m_platform.showPrinter(m_owner, r))
        cancelled();
}

void CommonDialog::showFont()
{
    // The current font goes in as the starting value and is replaced only when the dialog returns
    // a choice.
    if (auto chosen = m_platform.showFont(m_owner, font))
        font = *chosen;
    else
        cancelled();
}

void CommonDialog::showHelp()
{
    m_platform.showHelp(m_owner, helpFile, helpContext);
}

}  // namespace tidewell
