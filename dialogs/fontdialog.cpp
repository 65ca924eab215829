/*
 * Offers a font choice for the selected text: a face, a size, four effects and a named colour,
 * with a sample label redrawn on every change. The fields start from the initial FontChoice.
 * accept checks the face and the size, speaks any error through the announcer and keeps the dialog
 * open; only when both checks pass does it copy every field into m_choice. Until then m_choice
 * keeps the initial choice, so a cancelled dialog leaves it unchanged.
 */
#include "dialogs/fontdialog.h"

#include "markup/fonttag.h"
#include "widgets/announcer.h"
#include "widgets/screenfit.h"
#include "widgets/enterpresses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace tidewell {

namespace {

// The sizes offered in the list; any other size can be typed.
const int listedSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The largest size a desktop font dialog accepts.
constexpr double largestSize = 1638;

// The default that an empty first choice shows.
constexpr double defaultSize = 12;

// Colours are stored with red in the low byte and blue in the high byte: 0x0000FF is pure red and
// 0xFF0000 pure blue.
QColor toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString capitalized(const QString &name)
{
    // Only the first letter is raised, so "navy" becomes "Navy"; an empty name comes back empty.
    return name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1);
}

QIcon swatch(quint32 bgr)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(toQColor(bgr));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // The gray outline runs along the pixmap's outermost pixels, which keeps a white or very light
    // swatch visible.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// An editable list is named together with its typing field, which is what
// takes the focus.
void nameEditableCombo(QComboBox *combo, const QString &name, const QString &description)
{
    combo->setAccessibleName(name);
    combo->lineEdit()->setAccessibleName(name);
    combo->setAccessibleDescription(description);
}

QCheckBox *makeEffect(const QString &caption, const char *objectName, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(objectName));
    box->setChecked(checked);
    return box;
}

// The number uses the locale's decimal separator, so a locale with a comma shows 10.5 as "10,5".
QString sizeText(double points)
{
    // 12 shows as "12", 10.5 as "10.5".
    return QLocale().toString(points, 'g', 6);
}

}  // namespace

FontDialog::FontDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FontDialog"));
    Announcer::installAccessibility();  // the error line is spoken
    installEnterPressesButtons();
    setWindowTitle(QStringLiteral("Font"));
    setAccessibleName(QStringLiteral("Font"));
    setAccessibleDescription(QStringLiteral("Choose the font for the selected text. "
                                            "Press Enter for OK or Escape to cancel."));
    buildFields(initial);
    // This is set after buildFields; the first updateSample never touches m_choice, so it still
    // equals initial until accept succeeds.
    m_choice = initial;
    fitOnScreen(this);
}

void FontDialog::buildFields(const FontChoice &initial)
{
    // Face: the installed families, and any other name may be typed (the
    // page's reader may have fonts that this machine has not).
    m_face = new QComboBox(this);
    m_face->setObjectName(QStringLiteral("cboFontName"));
    m_face->setEditable(true);
    // Typed names are used, but they are never added to the list.
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(QFontDatabase::families());
    m_face->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    m_face->completer()->setCompletionMode(QCompleter::InlineCompletion);
    // An empty initial name shows the family of the dialog's own font.
    m_face->setCurrentText(initial.name.isEmpty() ? font().family() : initial.name);
    nameEditableCombo(m_face, QStringLiteral("Font"),
                      QStringLiteral("The font face written into the page. "
                                     "Choose one from the list or type its name."));

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("cboFontSize"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    for (int points : listedSizes)
        m_size->addItem(QString::number(points));
    // A size of zero or less falls back to defaultSize.
    m_size->setCurrentText(sizeText(initial.size > 0 ? initial.size : defaultSize));
    nameEditableCombo(m_size, QStringLiteral("Size in points"),
                      QStringLiteral("Choose a size from the list or type a number, "
                                     "such as 12 or 10.5."));

    m_bold = makeEffect(QStringLiteral("&Bold"), "chkBold", initial.bold, this);
    m_italic = makeEffect(QStringLiteral("&Italic"), "chkItalic", initial.italic, this);
    m_underline = makeEffect(QStringLiteral("&Underline"), "chkUnderline", initial.underline, this);
    m_strikethru = makeEffect(QStringLiteral("Stri&ke-out"), "chkStrikethru", initial.strikethru, this);

    m_color = new QComboBox(this);
    m_color->setObjectName(QStringLiteral("cboColor"));
    for (const NamedColor &c : namedColors())
        m_color->addItem(swatch(c.value), capitalized(c.name), c.value);
    m_color->setAccessibleName(QStringLiteral("Color"));
    m_color->setAccessibleDescription(QStringLiteral("The color of the text."));
    // This is called after the named colours are added, so a named colour is found instead of
    // being added a second time.
    selectColor(initial.color);

    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
    m_sample->setObjectName(QStringLiteral("lblSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(240, 80);
    m_sample->setFrameShape(QFrame::StyledPanel);
    m_sample->setAutoFillBackground(true);
    m_sample->setAccessibleName(QStringLiteral("Sample"));

    m_error = new Announcer(this);
    m_error->setObjectName(QStringLiteral("lblFontError"));
    m_error->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setDefault(true);
    ok->setAccessibleDescription(QStringLiteral("Put the font tags around the selected text"));
    cancel->setAccessibleDescription(QStringLiteral("Close without changing the text"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FontDialog::reject);

    // Layout: the fields in reading order, which is also the tab order.
    auto *form = new QFormLayout;
    auto *faceLabel = new QLabel(QStringLiteral("&Font:"), this);
    faceLabel->setBuddy(m_face);
    form->addRow(faceLabel, m_face);
    auto *sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    sizeLabel->setBuddy(m_size);
    form->addRow(sizeLabel, m_size);

    auto *effects = new QGroupBox(QStringLiteral("Effects"), this);
    effects->setAccessibleName(QStringLiteral("Effects"));
    auto *effectsColumn = new QVBoxLayout(effects);
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_strikethru})
        effectsColumn->addWidget(box);
    form->addRow(effects);

    auto *colorLabel = new QLabel(QStringLiteral("&Color:"), this);
    colorLabel->setBuddy(m_color);
    form->addRow(colorLabel, m_color);

    auto *top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(m_sample);
    top->addWidget(m_error);
    top->addWidget(buttons);

    const QList<QWidget *> order = {m_face, m_size, m_bold, m_italic, m_underline,
                                    m_strikethru, m_color, ok, cancel};
    // Each field is chained to the next, so tabbing follows the list from the face to Cancel.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    m_face->setFocus();

    // The signals are connected only after the initial values are set, so building fires no
    // updates; the explicit call below draws the first sample.
    connect(m_face, &QComboBox::currentTextChanged, this, &FontDialog::updateSample);
    connect(m_size, &QComboBox::currentTextChanged, this, &FontDialog::updateSample);
    connect(m_color, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
    for (QCheckBox *box : {m_bold, m_italic, m_underline, m_strikethru})
        connect(box, &QCheckBox::toggled, this, &FontDialog::updateSample);
    updateSample();
}

void FontDialog::selectColor(quint32 color)
{
    // findData compares against the colour value stored with each item; an unknown value is added
    // once, and a later call finds that entry.
    const int index = m_color->findData(color);
    if (index >= 0) {
        m_color->setCurrentIndex(index);
        return;
    }
    // A colour that has no name in the page: offered as it is, and told
    // truthfully what the page will show.
    const QColor c = toQColor(color);
    // For 0x123456 the entry reads red 86, green 52, blue 18, since red is the low byte.
    m_color->addItem(swatch(color),
                     QStringLiteral("Other: red %1, green %2, blue %3 (the page shows black)")
                         .arg(c.red()).arg(c.green()).arg(c.blue()),
                     color);
    m_color->setCurrentIndex(m_color->count() - 1);
}

std::optional<double> FontDialog::parsePointSize(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The current locale is tried first, then the C locale, so "10.5" is accepted even where the
    // decimal separator is a comma.
    double points = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        points = QLocale::c().toDouble(trimmed, &ok);
    // Empty or unreadable text, infinity, NaN, and anything below 1 or above 1638 give no size;
    // for example, "0.5" is rejected.
    if (!ok || !std::isfinite(points) || points < 1 || points > largestSize)
        return std::nullopt;
    return points;
}

QString FontDialog::chosenFace() const
{
    const QString typed = m_face->currentText().trimmed();
    // A typed name of an installed family takes the family's own spelling.
    const int index = m_face->findText(typed, Qt::MatchFixedString);
    return index >= 0 ? m_face->itemText(index) : typed;
}

void FontDialog::updateSample()
{
    QFont f(chosenFace());
    // An invalid size leaves the font's default size; a valid one is capped at 48 points so the
    // sample stays within the dialog, and 0xFFFFFF below is white whichever byte holds red.
    if (const auto points = parsePointSize(m_size->currentText()))
        f.setPointSizeF(std::min(*points, 48.0));
    f.setBold(m_bold->isChecked());
    f.setItalic(m_italic->isChecked());
    f.setUnderline(m_underline->isChecked());
    f.setStrikeOut(m_strikethru->isChecked());
    m_sample->setFont(f);
    QPalette p = m_sample->palette();
    p.setColor(QPalette::WindowText, toQColor(m_color->currentData().toUInt()));
    // White text needs a dark ground to be seen.
    p.setColor(QPalette::Window, m_color->currentData().toUInt() == 0xFFFFFF ? Qt::black : Qt::white);
    m_sample->setPalette(p);
}

void FontDialog::showError(QWidget *field, const QString &message)
{
    m_error->announce(message);
    field->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the next typing replace the wrong value.
    if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

void FontDialog::accept()
{
    const QString face = chosenFace();
    // The checks run in order: the face, then its characters, then the size. Each failure returns
    // before m_choice is written and leaves the dialog open.
    if (face.isEmpty()) {
        showError(m_face, QStringLiteral("Please choose or type a font name."));
        return;
    }
    // The name goes between quotation marks in the page's FONT tag.
    if (face.contains(QLatin1Char('"')) || face.contains(QLatin1Char('<'))
        || face.contains(QLatin1Char('>'))) {
        showError(m_face, QStringLiteral("A font name cannot contain quotation marks or angle brackets."));
        return;
    }
    const auto points = parsePointSize(m_size->currentText());
    if (!points) {
        showError(m_size, QStringLiteral("The size must be a number of points from 1 to 1638, "
                                         "such as 12 or 10.5."));
        return;
    }

    // This is reached only when the face and the size are both valid; the stored size is the
    // parsed number, not the size capped for the sample.
    m_choice.name = face;
    m_choice.size = *points;
    m_choice.bold = m_bold->isChecked();
    m_choice.italic = m_italic->isChecked();
    m_choice.underline = m_underline->isChecked();
    m_choice.strikethru = m_strikethru->isChecked();
    m_choice.color = m_color->currentData().toUInt();
    QDialog::accept();
}

}  // namespace tidewell
