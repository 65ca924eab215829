#pragma once
// Windows that fit the screen they open on: no larger than its free area
// (at any scale of the desktop), and centred on it.

#include <QSize>

class QWidget;

namespace tidewell {

// Sizes window to `wanted` (or to its own size hint when empty) within the
// free area of its screen, and centres it there. Call before showing.
void fitOnScreen(QWidget *window, QSize wanted = QSize());

}  // namespace tidewell
