#pragma once
// A scrolled area for a window's controls. They fill the area while they
// fit; when they do not (text made very large), the area scrolls rather
// than squeezing them: the controls are kept as tall as their layout needs
// at the width they have, wrapped labels and toolbars included. Moving the
// focus with Tab scrolls the focused control into view.

#include <QScrollArea>

namespace tidewell {

class ScrolledControls : public QScrollArea
{
public:
    explicit ScrolledControls(QWidget *parent = nullptr);

    // The controls, laid out by their own layout.
    void setControls(QWidget *controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followLayout();
};

}  // namespace tidewell
