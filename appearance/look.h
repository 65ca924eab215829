#pragma once
// The program's two looks: its normal colours (teal on dark red), and high
// contrast (white and yellow on black) for users who see a little. Either
// look shows the keyboard focus as a thick ring that stands out from what
// surrounds it. A look becomes a style sheet for the main window, which its
// dialogs and message boxes take on as its children.

#include <QColor>
#include <QList>
#include <QString>

namespace tidewell {

struct Look
{
    QColor window;          // the main window's background
    QColor title;           // text of the program's title
    QColor step;            // "Step 1"
    QColor directions;      // the step's directions
    QColor status;          // the status line
    QColor toolbar;         // the toolbars' background
    QColor toolbarBorder;
    QColor buttonFace;
    QColor buttonText;
    QColor buttonBorder;
    QColor disabledText;    // caption of a button that cannot be used now
    QColor boxBase;         // the text box
    QColor boxText;
    QColor boxBorder;
    QColor selection;       // selected text: background and text
    QColor selectionText;
    QColor focusRing;
    bool darkDialogs = false;  // dialogs and menus take the look's colours too
};

Look normalLook();
Look highContrastLook();
const Look &lookFor(bool highContrast);

// Width of the focus ring in pixels; everything else has a thin border.
constexpr int FocusRingWidth = 3;

// A text colour and the background it is read on.
struct ColourPair
{
    QString what;
    QColor front;
    QColor back;
};

// Every text of the window against its background.
QList<ColourPair> textPairs(const Look &look);
// The focus ring against what lies on either side of it.
QList<ColourPair> focusRingPairs(const Look &look);

// The style sheet of the main window in this look.
QString lookStyleSheet(const Look &look);

}  // namespace tidewell
