/*
 * Builds the two looks as sets of colours, hands them out, pairs each text colour with the
 * background it is read on, and turns a look into the main window's style sheet. normalLook and
 * highContrastLook set every colour field, and only the high-contrast one sets darkDialogs.
 * lookFor builds each look once and returns a reference to it. textPairs and focusRingPairs name
 * the colour pairs that the appearance tests measure. lookStyleSheet writes every colour through
 * css, so each colour of a pair appears in the sheet in the same hex form that QColor::name gives.
 */
#include "appearance/look.h"

namespace tidewell {

Look normalLook()
{
    Look l;
    l.window = QColor(192, 0, 0);
    // The chained assignment gives title, step and directions the same teal, so all three are read
    // against the dark red window at one ratio.
    l.title = l.step = l.directions = QColor(0, 192, 192);
    l.status = Qt::white;
    l.toolbar = QColor(239, 239, 239);
    l.toolbarBorder = QColor(118, 118, 118);
    l.buttonFace = QColor(239, 239, 239);
    l.buttonText = Qt::black;
    l.buttonBorder = QColor(118, 118, 118);
    l.disabledText = QColor(90, 90, 90);
    l.boxBase = Qt::white;
    l.boxText = Qt::black;
    l.boxBorder = QColor(118, 118, 118);
    l.selection = QColor(0, 0, 128);
    l.selectionText = Qt::white;
    // Black is the one colour that stands out both from the light buttons
    // and from the dark red around them.
    l.focusRing = Qt::black;
    return l;
}

Look highContrastLook()
{
    Look l;
    l.window = Qt::black;
    l.title = Qt::white;
    l.step = QColor(255, 255, 0);
    l.directions = Qt::white;
    l.status = Qt::white;
    l.toolbar = Qt::black;
    l.toolbarBorder = Qt::white;
    l.buttonFace = Qt::black;
    l.buttonText = Qt::white;
    l.buttonBorder = Qt::white;
    l.disabledText = QColor(170, 170, 170);
    l.boxBase = Qt::black;
    l.boxText = Qt::white;
    l.boxBorder = Qt::white;
    l.selection = QColor(255, 255, 0);
    l.selectionText = Qt::black;
    l.focusRing = QColor(255, 255, 0);
    l.darkDialogs = true;
    return l;
}

const Look &lookFor(bool highContrast)
{
    // Function-local statics are built on the first call only, and that first build is
    // thread-safe, so the returned reference stays valid for the rest of the program.
    static const Look normal = normalLook();
    static const Look high = highContrastLook();
    return highContrast ? high : normal;
}

QList<ColourPair> textPairs(const Look &l)
{
    return {
        {QStringLiteral("title"), l.title, l.window},
        {QStringLiteral("step"), l.step, l.window},
        {QStringLiteral("directions"), l.directions, l.window},
        {QStringLiteral("status line"), l.status, l.window},
        {QStringLiteral("button"), l.buttonText, l.buttonFace},
        {QStringLiteral("disabled button"), l.disabledText, l.buttonFace},
        {QStringLiteral("text box"), l.boxText, l.boxBase},
        {QStringLiteral("selected text"), l.selectionText, l.selection},
    };
}

QList<ColourPair> focusRingPairs(const Look &l)
{
    return {
        {QStringLiteral("ring on the window"), l.focusRing, l.window},
        {QStringLiteral("ring on a toolbar"), l.focusRing, l.toolbar},
        {QStringLiteral("ring around a button"), l.focusRing, l.buttonFace},
        {QStringLiteral("ring around the text box"), l.focusRing, l.boxBase},
    };
}

namespace {

QString css(const QColor &c)
{
    // HexRgb gives the "#rrggbb" form, the same as QColor::name() with no argument, which the
    // tests search the sheet for.
    return c.name(QColor::HexRgb);
}

}  // namespace

QString lookStyleSheet(const Look &l)
{
    // A control keeps its size when it takes the focus: the thick ring
    // takes the place of the thin border and of some of the padding.
    const int ring = FocusRingWidth;
    // Room around a caption inside the ring: little, so that the many
    // buttons take few rows on a small or scaled screen.
    const int buttonPaddingY = 2;
    const int buttonPaddingX = 5;
    // The button rules keep border plus padding the same, so the size does not change. With a ring
    // of 3, an unfocused button has a 1px border and padding of 4px by 7px (the padding plus ring
    // minus 1), which is 5px and 8px a side. Focused, it has a 3px border and padding of 2px by
    // 5px, which is again 5px and 8px.
    QString sheet;
    // The QWidget rule colours every widget, but the rules that follow name objects and are more
    // specific, so they win for those widgets.
    if (l.darkDialogs) {
        // %2, the window colour, is the text of a selected menu item on the ring colour: in high
        // contrast, black on yellow. The tooltip swaps text and background.
        sheet += QStringLiteral(
                     "QWidget { color: %1; background-color: %2; }"
                     "QMenuBar::item:selected, QMenu::item:selected { color: %2; background-color: %3; }"
                     "QMenu::item:disabled { color: %4; }"
                     "QToolTip { color: %2; background-color: %1; border: 1px solid %2; }")
                     .arg(css(l.buttonText), css(l.window), css(l.focusRing), css(l.disabledText));
    }
    // Every label sits on the window colour, which is the background textPairs measures these
    // texts against.
    sheet += QStringLiteral(
                 "#frmMainClient, #frmMainBody { background-color: %1; }"
                 "#lblTitle { color: %2; background-color: %1; }"
                 "#lblStep { color: %3; background-color: %1; }"
                 "#lblDirections { color: %4; background-color: %1; }"
                 "#lblAnnounce { color: %5; background-color: %1; }"
                 "QFrame#Frame1, QFrame#Frame2 { background-color: %6; border: 1px solid %7; }")
                 .arg(css(l.window), css(l.title), css(l.step), css(l.directions), css(l.status),
                      css(l.toolbar), css(l.toolbarBorder));
    // The rings and borders are the main window's own: the standard
    // dialogs keep their toolkit's layout (in high contrast they take the
    // colours above).
    sheet += QStringLiteral(
                 "#frmMainBody QPushButton { color: %1; background-color: %2; border: 1px solid %3;"
                 " border-radius: 0px; padding: %5px %6px; }"
                 "#frmMainBody QPushButton:disabled { color: %4; border: 1px dashed %4; }"
                 "#frmMainBody QPushButton:focus { border: %7px solid %8; padding: %9px %10px; }")
                 .arg(css(l.buttonText), css(l.buttonFace), css(l.buttonBorder), css(l.disabledText))
                 .arg(buttonPaddingY + ring - 1)
                 .arg(buttonPaddingX + ring - 1)
                 .arg(ring)
                 .arg(css(l.focusRing))
                 .arg(buttonPaddingY)
                 .arg(buttonPaddingX);
    // Same trade as for the buttons: unfocused, the box has a 1px border and 2px of padding (ring
    // minus 1), 3px a side; focused, a 3px border and no padding, again 3px.
    sheet += QStringLiteral(
                 "#frmMainBody QPlainTextEdit {"
                 " color: %1; background-color: %2; border: 1px solid %3; padding: %6px;"
                 " selection-color: %4; selection-background-color: %5; }"
                 "#frmMainBody QPlainTextEdit:focus { border: %7px solid %8; padding: 0px; }")
                 .arg(css(l.boxText), css(l.boxBase), css(l.boxBorder), css(l.selectionText), css(l.selection))
                 .arg(ring - 1)
                 .arg(ring)
                 .arg(css(l.focusRing));
    return sheet;
}

}  // namespace tidewell
