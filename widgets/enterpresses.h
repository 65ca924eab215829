#pragma once
// Enter presses the focused push button, as Space does.
//
// Qt's push buttons take Enter only as a dialog's default button; outside
// a dialog, or on a button that is not the default, Enter does nothing. A
// screen-reader user presses Enter on whatever button they have tabbed to,
// so the program makes Enter (and keypad Enter) click the focused button
// everywhere: in the main window, in every dialog and in the message boxes.

namespace tidewell {

// Installs the application-wide key filter; calling it again does nothing.
void installEnterPressesButtons();

}  // namespace tidewell
