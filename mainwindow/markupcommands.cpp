// Markup tools: the format toolbar and the Insert menu. In Step 5 each
// command replaces the selection of the text box by tagged text; in any
// other step it only says that it works in Step 5.

#include "mainwindow/mainwindow.h"

#include "markup/fonttag.h"
#include "markup/messages.h"
#include "widgets/announcer.h"
#include "widgets/textbox.h"

namespace tidewell {

namespace {

FontAttributes fontAttributes(const FontChoice &choice)
{
    FontAttributes font;
    font.face = choice.name;
    font.points = choice.size;
    font.bold = choice.bold;
    font.italic = choice.italic;
    font.underline = choice.underline;
    font.strikethru = choice.strikethru;
    font.color = choice.color;
    return font;
}

}  // namespace

bool MainWindow::markupStepGuard()
{
    if (m_model.isBodyStep())
        return true;
    message(stepFiveOnlyMessage(), MessageKind::Warning);
    return false;
}

void MainWindow::runMarkup(TagCommand tag)
{
    const bool allowed = markupStepGuard();
    // Only the selection is read and written, never the whole text, so a
    // long body stays quick to mark up.
    if (allowed)
        m_text->setSelText(tagReplacement(tag, m_text->selText()));
    m_text->setFocus();
    if (allowed)
        m_announcer->announce(tagConfirmation(tag));
}

void MainWindow::chooseFontStyle()
{
    if (markupStepGuard()) {
        // Cancel changes nothing.
        if (const std::optional<FontChoice> chosen = m_platform.chooseFont(this, m_lastFont)) {
            m_lastFont = *chosen;
            // The selection is read only now, after the dialog has closed.
            m_text->setSelText(fontTag(fontAttributes(*chosen), m_text->selText()));
            message(fontOverrideWarning(), MessageKind::Warning);
            m_text->setFocus();
            m_announcer->announce(QStringLiteral("Font tags added"));
        } else {
            m_announcer->announce(QStringLiteral("Font cancelled"));
        }
    }
    m_text->setFocus();
}

}  // namespace tidewell
