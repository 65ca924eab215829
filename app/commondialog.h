#pragma once
// CommonDialog1: the one common-dialog object that the Open, Save, Print,
// font and help commands share. Callers set its fields, show a dialog and
// read its results; it keeps FileName between uses, as the current file name.

#include "app/platform.h"

#include <stdexcept>

namespace tidewell {

// A command's failure path: thrown by a dialog cancelled while cancelError
// is set, and by a failing step of a command; caught by the command handler,
// which then ends quietly or with its one message.
class CommandFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class CommonDialog
{
public:
    CommonDialog(Platform &platform, QWidget *owner);

    bool cancelError = false;
    QString dialogTitle;
    QString filter;
    int filterIndex = 1;
    QString defaultExt;
    QString initDir;
    int flags = 0;
    QString helpFile;
    int helpCommand = 0;
    int helpContext = 0;
    QString fileName;  // kept between uses
    FontChoice font;   // the font dialog's last result

    // Each shows its dialog modally; on Cancel it throws CommandFailure when
    // cancelError is set and otherwise returns with nothing changed.
    void showOpen();
    void showSave();
    void showPrinter();
    void showFont();
    // Starts the help viewer with helpFile at helpContext.
    void showHelp();

private:
    FileDialogRequest fileRequest() const;
    void cancelled();

    Platform &m_platform;
    QWidget *m_owner;
};

}  // namespace tidewell
