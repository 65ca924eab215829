// Markup tools: the format toolbar and the Insert menu. In Step 5 each
// command replaces the selection of Text1 by tagged text; in any other step
// it only says that it works in Step 5.

#include "app/frmmain.h"

#include "app/announcer.h"
#include "app/textbox.h"
#include "markup/fonttag.h"
#include "markup/messages.h"
#include "markup/tagcommands.h"
#include "wizard/steps.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace tidewell {

namespace {

// The font dialog's options: screen and printer fonts, with effects.
constexpr int fontDialogFlags = 259;

std::function<QString(const QString &)> tags(TagCommand command)
{
    return [command](const QString &selected) { return tagReplacement(command, selected); };
}

FontSpec fontSpec(const FontChoice &choice)
{
    FontSpec font;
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

void frmMain::connectMarkupCommands()
{
    using Handler = void (frmMain::*)();
    // Each menu item does nothing but run its button's handler, so both
    // behave alike, guard included. The font button has no menu item.
    const struct
    {
        QPushButton *button;
        QAction *menuItem;
        Handler handler;
    } commands[] = {
        {cmdH1, mnuInsH1, &frmMain::cmdH1_Click},
        {cmdH2, mnuInsH2, &frmMain::cmdH2_Click},
        {cmdH3, mnuInsH3, &frmMain::cmdH3_Click},
        {cmdH4, mnuInsH4, &frmMain::cmdH4_Click},
        {cmdH5, mnuInsH5, &frmMain::cmdH5_Click},
        {cmdH6, mnuInsH6, &frmMain::cmdH6_Click},
        {cmdBold, mnuInsBold, &frmMain::cmdBold_Click},
        {cmdItalics, mnuInsItalics, &frmMain::cmdItalics_Click},
        {cmdUnderline, mnuInsUnderline, &frmMain::cmdUnderline_Click},
        {cmdStrikethru, mnuInsStrikethru, &frmMain::cmdStrikethru_Click},
        {cmdP, mnuInsParagraph, &frmMain::cmdP_Click},
        {cmdLineBreak, mnuInsLineBreak, &frmMain::cmdLineBreak_Click},
        {cmdOL, mnuInsOL, &frmMain::cmdOL_Click},
        {cmdUL, mnuInsUL, &frmMain::cmdUL_Click},
        {cmdLI, mnuInsLI, &frmMain::cmdLI_Click},
        {cmdHR, mnuInsHR, &frmMain::cmdHR_Click},
        {cmdLink, mnuInsLink, &frmMain::cmdLink_Click},
        {cmdEmail, mnuInsEmail, &frmMain::cmdEmail_Click},
        {cmdImagelink, mnuInsImage, &frmMain::cmdImagelink_Click},
        {cmdFontStyle, nullptr, &frmMain::cmdFontStyle_Click},
    };
    for (const auto &c : commands) {
        const Handler handler = c.handler;
        connect(c.button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        if (c.menuItem)
            connect(c.menuItem, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    }
}

// --- The common procedure ---------------------------------------------

bool frmMain::markupStepGuard()
{
    if (lblStep->text() == stepCaption(BodyStep))
        return true;
    message(stepFiveOnlyMessage(), MsgStyle::OkExclamation);
    return false;
}

void frmMain::replaceSelectionBy(const MarkupBuilder &build)
{
    // Only the selection is read and written, never the whole text, so a
    // long body stays quick to mark up.
    Text1->setSelText(build(Text1->selText()));
}

void frmMain::runMarkupCommand(const MarkupBuilder &build, const QString &confirmation)
{
    const bool allowed = markupStepGuard();
    if (allowed)
        replaceSelectionBy(build);
    Text1->setFocus();
    if (allowed)
        m_announcer->announce(confirmation);
}

// --- Tag pairs and single tags ----------------------------------------

void frmMain::cmdBold_Click()
{
    runMarkupCommand(tags(TagCommand::Bold), tagConfirmation(TagCommand::Bold));
}

void frmMain::cmdItalics_Click()
{
    runMarkupCommand(tags(TagCommand::Italics), tagConfirmation(TagCommand::Italics));
}

void frmMain::cmdUnderline_Click()
{
    runMarkupCommand(tags(TagCommand::Underline), tagConfirmation(TagCommand::Underline));
}

void frmMain::cmdStrikethru_Click()
{
    runMarkupCommand(tags(TagCommand::Strikethru), tagConfirmation(TagCommand::Strikethru));
}

void frmMain::cmdH1_Click()
{
    runMarkupCommand(tags(TagCommand::H1), tagConfirmation(TagCommand::H1));
}

void frmMain::cmdH2_Click()
{
    runMarkupCommand(tags(TagCommand::H2), tagConfirmation(TagCommand::H2));
}

void frmMain::cmdH3_Click()
{
    runMarkupCommand(tags(TagCommand::H3), tagConfirmation(TagCommand::H3));
}

void frmMain::cmdH4_Click()
{
    runMarkupCommand(tags(TagCommand::H4), tagConfirmation(TagCommand::H4));
}

void frmMain::cmdH5_Click()
{
    runMarkupCommand(tags(TagCommand::H5), tagConfirmation(TagCommand::H5));
}

void frmMain::cmdH6_Click()
{
    runMarkupCommand(tags(TagCommand::H6), tagConfirmation(TagCommand::H6));
}

void frmMain::cmdP_Click()
{
    runMarkupCommand(tags(TagCommand::Paragraph), tagConfirmation(TagCommand::Paragraph));
}

void frmMain::cmdLI_Click()
{
    runMarkupCommand(tags(TagCommand::ListItem), tagConfirmation(TagCommand::ListItem));
}

void frmMain::cmdLineBreak_Click()
{
    runMarkupCommand(tags(TagCommand::LineBreak), tagConfirmation(TagCommand::LineBreak));
}

void frmMain::cmdHR_Click()
{
    runMarkupCommand(tags(TagCommand::HorizontalRule), tagConfirmation(TagCommand::HorizontalRule));
}

// --- Lists ------------------------------------------------------------

void frmMain::cmdOL_Click()
{
    runMarkupCommand(tags(TagCommand::OrderedList), tagConfirmation(TagCommand::OrderedList));
}

void frmMain::cmdUL_Click()
{
    runMarkupCommand(tags(TagCommand::UnorderedList), tagConfirmation(TagCommand::UnorderedList));
}

// --- Links, e-mail links and images -----------------------------------

void frmMain::cmdLink_Click()
{
    runMarkupCommand(tags(TagCommand::Hyperlink), tagConfirmation(TagCommand::Hyperlink));
}

void frmMain::cmdEmail_Click()
{
    runMarkupCommand(tags(TagCommand::EmailLink), tagConfirmation(TagCommand::EmailLink));
}

void frmMain::cmdImagelink_Click()
{
    runMarkupCommand(tags(TagCommand::Image), tagConfirmation(TagCommand::Image));
}

// --- The font tag builder ---------------------------------------------

void frmMain::cmdFontStyle_Click()
{
    CommonDialog &dialog = commonDialog();
    dialog.cancelError = true;
    try {
        if (markupStepGuard()) {
            dialog.flags = fontDialogFlags;
            dialog.showFont();  // Cancel throws: nothing changes, no message
            const FontSpec font = fontSpec(dialog.font);
            // The selection is read only now, after the dialog has closed.
            replaceSelectionBy([&font](const QString &selected) { return fontTag(font, selected); });
            message(fontOverrideWarning(), MsgStyle::OkExclamation);
            Text1->setFocus();
            m_announcer->announce(QStringLiteral("Font tags added"));
        }
    } catch (const CommandFailure &) {
        // The command ends quietly.
    }
    Text1->setFocus();
}

}  // namespace tidewell
