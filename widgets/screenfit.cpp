/*
 * Sizes a window between its minimum size and the screen's free area, then centres it, keeping its
 * top-left corner inside that area.
 */
#include "widgets/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tidewell {

void fitOnScreen(QWidget *window, QSize wanted)
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!wanted.isValid())
        wanted = window->sizeHint();
    // With no screen at all, the wanted size is used without bounds and the window is not moved.
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect free = screen->availableGeometry();
    window->resize(wanted.expandedTo(window->minimumSize()).boundedTo(free.size()));
    QRect placed(QPoint(0, 0), window->size());
    placed.moveCenter(free.center());
    window->move(QPoint(qMax(placed.left(), free.left()), qMax(placed.top(), free.top())));
}

}  // namespace tidewell
