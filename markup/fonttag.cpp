/*
 * Turns a font dialog's attributes and the selected text into one FONT tag wrapped in style tags,
 * using two fixed lookup tables. fontTag asks colorName for the colour name and fontSizeCode for
 * the HTML size code. Each lookup needs an exact match and falls back to a fixed value ("black" or
 * "2") otherwise. Both tables are function-local statics, built on first use and only read after
 * that.
 */
#include "markup/fonttag.h"

namespace tidewell {

const QList<NamedColor> &namedColors()
{
    // Magenta is written "fuchsia", the spelling that browsers know.
    static const QList<NamedColor> colors = {
        {0, QStringLiteral("black")},
        {128, QStringLiteral("maroon")},
        {32768, QStringLiteral("green")},
        {32896, QStringLiteral("olive")},
        {8388608, QStringLiteral("navy")},
        {8388736, QStringLiteral("purple")},
        {8421376, QStringLiteral("teal")},
        {8421504, QStringLiteral("gray")},
        {12632256, QStringLiteral("silver")},
        {255, QStringLiteral("red")},
        {65280, QStringLiteral("lime")},
        {65535, QStringLiteral("yellow")},
        {16711680, QStringLiteral("blue")},
        {16711935, QStringLiteral("fuchsia")},
        {16776960, QStringLiteral("aqua")},
        {16777215, QStringLiteral("white")},
    };
    return colors;
}

// The search runs down the sixteen entries and compares all 32 bits. A value one step off a listed
// colour, or with its top byte set, gives the fallback. For example, 0x0080FF matches no row and
// yields "black".
QString colorName(quint32 value)
{
    for (const NamedColor &c : namedColors()) {
        if (c.value == value)
            return c.name;
    }
    return QStringLiteral("black");
}

QString fontSizeCode(double points)
{
    struct Row
    {
        double points;
        const char *code;
    };
    static constexpr Row rows[] = {
        {8, "1"},  {9, "1"},  {10, "2"}, {11, "2"}, {12, "2"}, {14, "3"}, {16, "3"},
        {18, "3"}, {20, "3"}, {22, "4"}, {24, "4"}, {26, "4"}, {28, "4"}, {36, "5"},
        {48, "6"}, {72, "7"},
    };
    for (const Row &row : rows) {
        if (points == row.points)
            return QString::fromLatin1(row.code);
    }
    return QStringLiteral("2");
}

QString fontTag(const FontAttributes &font, const QString &selected)
{
    QString open;
    QString close;
    // Opened in this order and closed in the reverse one, so the tags nest.
    const struct
    {
        bool on;
        const char *name;
    } styles[] = {
        {font.bold, "B"},
        {font.italic, "I"},
        {font.underline, "U"},
        {font.strikethru, "Strike"},
    };
    for (const auto &style : styles) {
        if (!style.on)
            continue;
        const QString name = QString::fromLatin1(style.name);
        open += QLatin1Char('<') + name + QLatin1Char('>');
        // Using prepend rather than append keeps the closing tags in reverse order. With bold and
        // italic set, the open tags are <B><I> and the close tags are </I></B>.
        close.prepend(QStringLiteral("</") + name + QLatin1Char('>'));
    }

    const QChar q = QLatin1Char('"');
    return open + QStringLiteral("<FONT COLOR=") + q + colorName(font.color) + q
         + QStringLiteral(" face=") + q + font.face + q + QStringLiteral(" size=") + q
         + fontSizeCode(font.points) + q + QLatin1Char('>') + selected + QStringLiteral("</FONT>")
         + close;
}

}  // namespace tidewell
