#pragma once
// The font tag: a font chosen in the font dialog turned into one FONT tag
// around the selection, with the style tags outside it.

#include <QList>
#include <QString>

namespace tidewell {

// A font as the font dialog returns it. color is 0x00BBGGRR: red in the
// lowest byte, green in the next, blue in the third.
struct FontAttributes
{
    QString face;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    quint32 color = 0;
};

struct NamedColor
{
    quint32 value;  // 0x00BBGGRR
    QString name;   // lower case, as written into the page
};

// The sixteen colours that have a name in the page, in lookup order.
const QList<NamedColor> &namedColors();

// The name written for a colour; any colour without a name is "black".
QString colorName(quint32 value);

// The HTML font size "1" to "7" for a point size. Only the listed whole
// sizes have a code of their own; any other size (13, 10.5...) gives "2".
QString fontSizeCode(double points);

// The opening style tags, the FONT tag with colour, face and size, the
// selected text, "</FONT>", then the style tags closed in reverse order.
QString fontTag(const FontAttributes &font, const QString &selected);

}  // namespace tidewell
