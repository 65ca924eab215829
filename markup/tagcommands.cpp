/*
 * Builds the replacement text for each toolbar command from the selection, and the short
 * screen-reader confirmation for it. Most commands go through wrapped, which puts an opening and a
 * closing tag around the text. The two list commands go through list, which puts a single LI
 * between CR LF line ends inside the outer tag. Line break, rule, links and image each build their
 * own shape. Both switches return for every TagCommand, so their trailing returns run only for a
 * value outside the enumerators.
 */
#include "markup/tagcommands.h"

namespace tidewell {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QChar quote = QLatin1Char('"');

// The tag name is used unchanged in both tags and the selection is placed between them untouched.
// For example, wrapped("B", "w") gives <B>w</B>.
QString wrapped(const QString &name, const QString &selected)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + selected + QStringLiteral("</") + name
         + QLatin1Char('>');
}

// The whole selection becomes one item of the list, however many lines it
// holds.
QString list(const QString &name, const QString &selected)
{
    // For example, list("UL", "a\r\nb") gives <UL>, CR LF, <LI>a\r\nb</LI>, CR LF, </UL>. The
    // selection's own line ends stay inside the one item.
    return wrapped(name, crlf + wrapped(QStringLiteral("LI"), selected) + crlf);
}

}  // namespace

QString tagReplacement(TagCommand command, const QString &selected)
{
    const QString &s = selected;
    switch (command) {
    case TagCommand::Bold:
        return wrapped(QStringLiteral("B"), s);
    case TagCommand::Italics:
        return wrapped(QStringLiteral("I"), s);
    case TagCommand::Underline:
        return wrapped(QStringLiteral("U"), s);
    case TagCommand::Strikethru:
        return wrapped(QStringLiteral("Strike"), s);
    case TagCommand::H1:
        return wrapped(QStringLiteral("H1"), s);
    case TagCommand::H2:
        return wrapped(QStringLiteral("H2"), s);
    case TagCommand::H3:
        return wrapped(QStringLiteral("H3"), s);
    case TagCommand::H4:
        return wrapped(QStringLiteral("H4"), s);
    case TagCommand::H5:
        return wrapped(QStringLiteral("H5"), s);
    case TagCommand::H6:
        return wrapped(QStringLiteral("H6"), s);
    case TagCommand::Paragraph:
        return wrapped(QStringLiteral("P"), s);
    case TagCommand::ListItem:
        return wrapped(QStringLiteral("LI"), s);
    case TagCommand::LineBreak:
        // The break goes before the selection, so an empty selection leaves just <BR>.
        return QStringLiteral("<BR>") + s;
    case TagCommand::HorizontalRule:
        // The rule goes on its own line after the selection. With nothing selected, the result
        // starts with CR LF.
        return s + crlf + QStringLiteral("<HR>") + crlf;
    case TagCommand::OrderedList:
        return list(QStringLiteral("OL"), s);
    case TagCommand::UnorderedList:
        return list(QStringLiteral("UL"), s);
    case TagCommand::Hyperlink:
        // The selection serves as both the quoted address and the visible link text.
        return QStringLiteral("<a href=") + quote + s + quote + QLatin1Char('>') + s
             + QStringLiteral("</a>");
    case TagCommand::EmailLink:
        // This href is written without quotation marks, unlike the hyperlink and the image.
        return QStringLiteral("<a href=mailto:") + s + QLatin1Char('>') + s + QStringLiteral("</a>");
    case TagCommand::Image:
        return QStringLiteral("<IMG SRC=") + quote + s + quote + QLatin1Char('>');
    }
    // Reached only for a value outside the enumerators, in which case the selection stays as it
    // was.
    return s;
}

QString tagConfirmation(TagCommand command)
{
    switch (command) {
    case TagCommand::Bold:
        return QStringLiteral("Bold tags added");
    case TagCommand::Italics:
        return QStringLiteral("Italic tags added");
    case TagCommand::Underline:
        return QStringLiteral("Underline tags added");
    case TagCommand::Strikethru:
        return QStringLiteral("Strike-through tags added");
    case TagCommand::H1:
        return QStringLiteral("Heading 1 tags added");
    case TagCommand::H2:
        return QStringLiteral("Heading 2 tags added");
    case TagCommand::H3:
        return QStringLiteral("Heading 3 tags added");
    case TagCommand::H4:
        return QStringLiteral("Heading 4 tags added");
    case TagCommand::H5:
        return QStringLiteral("Heading 5 tags added");
    case TagCommand::H6:
        return QStringLiteral("Heading 6 tags added");
    case TagCommand::Paragraph:
        return QStringLiteral("Paragraph tags added");
    case TagCommand::ListItem:
        return QStringLiteral("List item added");
    case TagCommand::LineBreak:
        return QStringLiteral("Line break added");
    case TagCommand::HorizontalRule:
        return QStringLiteral("Horizontal rule added");
    case TagCommand::OrderedList:
        return QStringLiteral("Ordered list added");
    case TagCommand::UnorderedList:
        return QStringLiteral("Unordered list added");
    case TagCommand::Hyperlink:
        return QStringLiteral("Hyperlink added");
    case TagCommand::EmailLink:
        return QStringLiteral("Email link added");
    case TagCommand::Image:
        return QStringLiteral("Image tag added");
    }
    // Empty text is returned only for a value outside the enumerators.
    return QString();
}

}  // namespace tidewell
