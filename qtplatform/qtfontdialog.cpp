/*
 * Runs the program's own font dialog, gives the keyboard back, and returns the choice only when
 * the dialog was accepted.
 */
#include "qtplatform/qtplatform.h"

#include "dialogs/fontdialog.h"

namespace tidewell {

std::optional<FontChoice> QtPlatform::chooseFont(QWidget *owner, const FontChoice &initial)
{
    FontDialog dialog(initial, owner);
    const int result = dialog.exec();
    giveKeyboardBack(owner);
    if (result != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

}  // namespace tidewell
