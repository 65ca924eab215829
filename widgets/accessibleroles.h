#pragma once
// Roles that the accessibility layer cannot tell from a widget's class. A
// screen reader names an object by its role ("tool bar", "separator",
// "frame" for a window), so a panel of buttons that is really a toolbar, or
// a line that separates, should say so.

#include <QAccessible>

class QFrame;

namespace tidewell {

// Installs the factory that gives these roles; call it once before the
// first window is made (calling it again does nothing).
void installAccessibleRoles();

// The role a plain frame (a QFrame itself, not a subclass) reports, such as
// QAccessible::ToolBar or QAccessible::Separator. It is read whenever asked,
// so it may be set after the frame was made.
void setAccessibleRole(QFrame *frame, QAccessible::Role role);

}  // namespace tidewell
