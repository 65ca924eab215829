#include "widgets/scrolledcontrols.h"

#include <QEvent>
#include <QLayout>

namespace tidewell {

ScrolledControls::ScrolledControls(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Only the controls inside take the focus.
    setFocusPolicy(Qt::NoFocus);
}

void ScrolledControls::setControls(QWidget *controls)
{
    setWidget(controls);
    controls->installEventFilter(this);
    followLayout();
}

bool ScrolledControls::eventFilter(QObject *watched, QEvent *event)
{
    // A new font or text changes the height the layout needs.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        followLayout();
    return QScrollArea::eventFilter(watched, event);
}

void ScrolledControls::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    followLayout();
}

void ScrolledControls::followLayout()
{
    QWidget *controls = widget();
    if (!controls || !controls->layout())
        return;
    // The preferred height leaves out what asks for no height of its own
    // (a box that takes the room left); the least height counts it.
    QLayout *layout = controls->layout();
    const int width = viewport()->width();
    const int needed = qMax(layout->totalHeightForWidth(width), layout->minimumHeightForWidth(width));
    if (needed > 0 && needed != controls->minimumHeight())
        controls->setMinimumHeight(needed);
}

}  // namespace tidewell
