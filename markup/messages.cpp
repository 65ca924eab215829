/*
 * Returns fixed user-facing texts. The font warning joins its two lines with CR LF, the text box's
 * line end.
 */
#include "markup/messages.h"

namespace tidewell {

QString stepFiveOnlyMessage()
{
    return QStringLiteral("This feature is available only in Step 5.");
}

QString fontOverrideWarning()
{
    return QStringLiteral("These font specifications will over-ride\r\n"
                          "your font settings in your CSS file.");
}

}  // namespace tidewell
