// View: high contrast and the size of the text, both kept between runs.

#include "mainwindow/mainwindow.h"

#include "appearance/look.h"
#include "appearance/textsize.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"

#include <QAction>
#include <QLabel>

namespace tidewell {

namespace {

// The normal size of a label's or the box's font, in points, kept on the
// widget so that every new size is taken from it, not from the last one.
const char normalPointsProperty[] = "tidewellNormalPoints";

void scaleFont(QWidget *widget, int percent)
{
    QVariant normal = widget->property(normalPointsProperty);
    if (!normal.isValid()) {
        normal = widget->font().pointSizeF();
        widget->setProperty(normalPointsProperty, normal);
    }
    QFont font = widget->font();
    font.setPointSizeF(scaledPointSize(normal.toDouble(), percent));
    widget->setFont(font);
}

}  // namespace

void MainWindow::followDesktopHighContrast()
{
    if (m_highContrast)
        return;
    m_highContrast = true;
    applyLook();
}

void MainWindow::toggleHighContrast()
{
    m_highContrast = !m_highContrast;
    m_preferences.setHighContrast(m_highContrast);
    applyLook();
    m_announcer->announce(m_highContrast ? QStringLiteral("High contrast on") : QStringLiteral("High contrast off"));
}

void MainWindow::setTextSize(int percent)
{
    m_textSize = percent;
    m_preferences.setTextScale(percent);
    applyTextSize();
    m_announcer->announce(QStringLiteral("Text size %1 percent").arg(percent));
}

void MainWindow::applyLook()
{
    setStyleSheet(lookStyleSheet(lookFor(m_highContrast)));
    action(Command::HighContrast)->setChecked(m_highContrast);
}

void MainWindow::applyTextSize()
{
    for (QWidget *widget : {static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_stepLabel),
                            static_cast<QWidget *>(m_directions)})
        scaleFont(widget, m_textSize);
}

}  // namespace tidewell
