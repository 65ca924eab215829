/*
 * Builds each text the wizard shows or speaks for a step from the step number alone. Steps outside
 * 1..6 get empty directions and subjects, but captions, places and prompt names are still
 * formatted for any number. stepFromCaption inverts stepCaption by trying each step in turn.
 * spokenStep and stepPlace are built from the caption, the directions and the subject, so a change
 * to one of those also shows in them.
 */
#include "wizard/steps.h"

namespace tidewell {

QString stepCaption(int step)
{
    return QStringLiteral("Step %1").arg(step);
}

int stepFromCaption(const QString &caption)
{
    // Compares with each generated caption instead of parsing a number, so "Step 01", "step 1" and
    // "Step 7" all give 0.
    for (int step = FirstStep; step <= StepCount; ++step) {
        if (caption == stepCaption(step))
            return step;
    }
    // 0 names no step, because steps start at FirstStep, which is 1.
    return 0;
}

QString stepDirections(int step)
{
    // Each line break goes between the literals as CR LF, the program's line end. spokenStep
    // strips exactly these two characters, so a break written any other way would be spoken.
    const QString crlf = QStringLiteral("\r\n");
    const QChar q = QLatin1Char('"');
    switch (step) {
    case 1:
        return QStringLiteral("Type in your metatag keywords and keyword phrases in the ") + crlf
             + QStringLiteral("textbox.  Separate each word or phrase by a comma and a ") + crlf
             + QStringLiteral("space.");
    case 2:
        // q puts plain double quotes around the example sentence, inside the directions text.
        return QStringLiteral("Type in your metatag description for this ")
             + QStringLiteral("web page in the ") + crlf
             + QStringLiteral("textbox.  For example, ") + q
             + QStringLiteral("This page is about widgets of all ") + crlf
             + QStringLiteral("shapes, sizes, and colors.") + q;
    case 3:
        return QStringLiteral("If you are not using a cascading style sheet (CSS) file, ") + crlf
             + QStringLiteral("just press the Next button.  If applicable, type in the URL ") + crlf
             + QStringLiteral("reference to your CSS file.  A CSS file can control various ") + crlf
             + QStringLiteral("aspects of your document, such as font name, style, color, ") + crlf
             + QStringLiteral("etc. and background colors or images.  If you choose to ") + crlf
             + QStringLiteral("use a CSS file, you must create this file separately from ") + crlf
             + QStringLiteral("Tidewell, and then enter its name and URL path here.");
    case 4:
        return QStringLiteral("Type in the title you wish to use for this page.  This will ") + crlf
             + QStringLiteral("appear on both the title bar and as the topmost heading ") + crlf
             + QStringLiteral("on this page.");
    case 5:
        return QStringLiteral("Type in the text you wish to use as the main body of your ") + crlf
             + QStringLiteral("web page.  REMEMBER: You do not need to type a title or ") + crlf
             + QStringLiteral("header here, unless you wish to use a sub-header, because ") + crlf
             + QStringLiteral("you did that in Step 4.  When done, highlight each paragraph ") + crlf
             + QStringLiteral("separately and press the paragraph format button to format ") + crlf
             + QStringLiteral("it for web browser display.  You may also use the Line Break ") + crlf
             + QStringLiteral("(BR) option.  Using BR twice equals a new paragraph.");
    case 6:
        return QStringLiteral("Your web page is ready for creation!  Just click the Finish ") + crlf
             + QStringLiteral("button now to view your page in your web browser.  Press ") + crlf
             + QStringLiteral("the <<Previous button to review your work or make changes.  ") + crlf
             + QStringLiteral("To preserve your work, you must choose Save or Save As ") + crlf
             + QStringLiteral("from the File menu or Edit toolbar and save your page with ") + crlf
             + QStringLiteral("a new name in the folder of your choice.");
    // Any other number, 0 and 7 included, gives an empty text.
    default:
        return QString();
    }
}

QString spokenStep(int step)
{
    // Removing CR LF joins the lines without losing a space: each line of the directions ends in a
    // space, so "in the " + CR LF + "textbox" becomes "in the textbox".
    return stepCaption(step) + QStringLiteral(". ")
         + stepDirections(step).remove(QStringLiteral("\r\n"));
}

QString stepSubject(int step)
{
    switch (step) {
    case 1: return QStringLiteral("keywords");
    case 2: return QStringLiteral("description");
    case 3: return QStringLiteral("style sheet address");
    case 4: return QStringLiteral("title");
    case 5: return QStringLiteral("body text");
    case 6: return QStringLiteral("finish");
    default: return QString();
    }
}

QString stepPlace(int step)
{
    // For step 3 this gives "Step 3 of 6: style sheet address". An unknown step keeps its number
    // but has an empty subject: "Step 9 of 6: ".
    return QStringLiteral("Step %1 of %2: %3").arg(step).arg(StepCount).arg(stepSubject(step));
}

QString promptFileName(int step)
{
    // The name that copyPrompts copies into the audio folder; for example, step 4 gives step4.wav.
    return QStringLiteral("step%1.wav").arg(step);
}

}  // namespace tidewell
