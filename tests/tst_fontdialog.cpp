// Our font dialog, used from the keyboard as a screen-reader user would:
// access keys, typing, Space, Enter for OK and Escape for Cancel.

#include "dialogs/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace tidewell;

// Each test builds its own FontDialog and drives it only through real key events sent to whatever
// widget has focus, so a wrong focus move shows up as a failed check rather than passing
// unnoticed.
class TestFontDialog : public QObject
{
    Q_OBJECT

private slots:
    void keyboardChoiceIsReturned();
    void escapeCancels();
    void sizeMustBeANumber();
    void faceMustBeUsable();
    void opensAtTheGivenFont();
    void everyFieldIsLabelledAndInTabOrder();
    // QtTest calls parsePointSize once for each row added by parsePointSize_data; the static
    // parser is checked directly, without a dialog on screen.
    void parsePointSize_data();
    void parsePointSize();
};

namespace {

// Shows the dialog, active, as the user would see it.
void showActive(FontDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    // Key clicks go to the focus widget, so the dialog must be the active window first. A QVERIFY
    // failure here returns only from this helper, but the failure is still recorded against the
    // running test.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sends the key to the current focus widget, as a keyboard would, instead of to a chosen
    // widget.
    QTest::keyClick(focused(), k, modifiers);
}

// Alt+letter. An access key clicks its check box after a short animation:
// wait for the click itself. On a label's access key the focus moves at once.
void alt(Qt::Key k)
{
    // For Qt::Key_B, QKeySequence gives "B", so the marker is "&b". It matches a lower-cased
    // button text such as "&Bold" → "&bold".
    const QString marker = QStringLiteral("&") + QKeySequence(k).toString().toLower();
    QAbstractButton *target = nullptr;
    // Keeps the last enabled button whose text holds the marker. Labels are not QAbstractButton,
    // so a label's access key leaves target null and nothing is awaited.
    for (QAbstractButton *b : focused()->window()->findChildren<QAbstractButton *>()) {
        if (b->isEnabled() && b->text().toLower().contains(marker))
            target = b;
    }
    // The spy exists before the key press, so a click emitted at once is still caught. Only when
    // no click has arrived yet does the code wait, up to 5000 ms.
    std::unique_ptr<QSignalSpy> clicked;
    if (target)
        clicked = std::make_unique<QSignalSpy>(target, &QAbstractButton::clicked);
    key(k, Qt::AltModifier);
    if (clicked && clicked->isEmpty() && !clicked->wait(5000))
        QTest::qFail("the access key did not click its button", __FILE__, __LINE__);
}

template<typename T>
T *field(FontDialog &dialog, const char *name)
{
    // Looks the widget up by objectName. When it is missing, a failure naming the field is
    // recorded and null is returned.
    auto *w = dialog.findChild<T *>(QLatin1String(name));
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no field ") + QLatin1String(name)), __FILE__, __LINE__);
    return w;
}

}  // namespace

void TestFontDialog::keyboardChoiceIsReturned()
{
    FontDialog dialog(FontChoice{});
    showActive(dialog);
    auto *face = field<QComboBox>(dialog, "cboFontName");

    // A face that is not installed here can still be written into the page.
    alt(Qt::Key_F);
    // The face box is editable, so focus may sit on its inner line edit rather than on the combo
    // box itself.
    QVERIFY(face->isAncestorOf(focused()) || focused() == face);
    QTest::keyClicks(focused(), QStringLiteral("Zzy Page Face"));
    alt(Qt::Key_S);
    QTest::keyClicks(focused(), QStringLiteral("10.5"));
    alt(Qt::Key_B);                       // bold, by its access key
    QCOMPARE(focused()->objectName(), QStringLiteral("chkBold"));
    key(Qt::Key_Tab);                     // on to Italic
    key(Qt::Key_Space);                   // and tick it
    // Two presses of the same access key toggle strike-out on and off, which is why strikethru is
    // false at the end.
    alt(Qt::Key_K);                       // strike-out
    alt(Qt::Key_K);                       // ...and off again
    alt(Qt::Key_C);
    QCOMPARE(focused()->objectName(), QStringLiteral("cboColor"));
    // One typed letter makes the combo box jump to the first entry starting with it.
    QTest::keyClicks(focused(), QStringLiteral("r"));  // "Red"
    QCOMPARE(field<QComboBox>(dialog, "cboColor")->currentText(), QStringLiteral("Red"));

    // Return triggers OK, the default button (checked in everyFieldIsLabelledAndInTabOrder).
    key(Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    const FontChoice c = dialog.choice();
    QCOMPARE(c.name, QStringLiteral("Zzy Page Face"));
    QCOMPARE(c.size, 10.5);
    QVERIFY(c.bold);
    QVERIFY(c.italic);
    QVERIFY(!c.underline);
    QVERIFY(!c.strikethru);
    // 255 is the value behind "Red". As opensAtTheGivenFont shows, 0x0080FF is red 255, green 128,
    // blue 0, so red is the low byte.
    QCOMPARE(c.color, quint32(255));
}

void TestFontDialog::escapeCancels()
{
    FontChoice initial;
    initial.name = QStringLiteral("Old Face");
    initial.size = 12;
    FontDialog dialog(initial);
    showActive(dialog);
    // Alt+U ticks underline, which the cancel must then discard.
    alt(Qt::Key_U);
    QVERIFY(field<QCheckBox>(dialog, "chkUnderline")->isChecked());

    key(Qt::Key_Escape);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.choice().underline);  // nothing taken from a cancelled dialog
}

void TestFontDialog::sizeMustBeANumber()
{
    FontDialog dialog(FontChoice{});
    showActive(dialog);
    auto *size = field<QComboBox>(dialog, "cboFontSize");
    auto *error = field<QLabel>(dialog, "lblFontError");
    // The error label stays hidden until an OK fails.
    QVERIFY(!error->isVisible());

    alt(Qt::Key_S);
    QTest::keyClicks(focused(), QStringLiteral("twelve"));
    key(Qt::Key_Return);

    // Still open, the reason told, and the size field ready to be retyped.
    QVERIFY(dialog.isVisible());
    // result() still holds Rejected, its starting value, because accept was never reached.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(error->isVisible());
    QVERIFY(error->text().contains(QStringLiteral("number")));
    QVERIFY(size->isAncestorOf(focused()) || focused() == size);
    // The bad text is left selected, so the "16" typed next replaces it rather than appending to
    // it.
    QCOMPARE(size->lineEdit()->selectedText(), QStringLiteral("twelve"));

    QTest::keyClicks(focused(), QStringLiteral("16"));
    key(Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.choice().size, 16.0);
}

void TestFontDialog::faceMustBeUsable()
{
    FontDialog dialog(FontChoice{});
    showActive(dialog);
    auto *error = field<QLabel>(dialog, "lblFontError");

    alt(Qt::Key_F);
    // An empty face name is refused with a message about the font name.
    key(Qt::Key_Delete);  // the whole name was selected
    key(Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(error->text().contains(QStringLiteral("font name")));

    // A name containing double quotes is refused with its own message.
    QTest::keyClicks(focused(), QStringLiteral("Bad \"Face\""));
    key(Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(error->text().contains(QStringLiteral("quotation marks")));
    key(Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestFontDialog::opensAtTheGivenFont()
{
    // An installed family is needed so that the face box can show it as current.
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    FontChoice initial;
    initial.name = families.first();
    initial.size = 10.5;
    initial.bold = true;
    initial.strikethru = true;
    initial.color = 0x0080FF;  // red 255, green 128, blue 0: no name in the page
    FontDialog dialog(initial);
    showActive(dialog);
    QCOMPARE(field<QComboBox>(dialog, "cboFontName")->currentText(), families.first());
    // The size is shown in the current locale's format, for example "10,5" where a comma is the
    // decimal mark.
    QCOMPARE(field<QComboBox>(dialog, "cboFontSize")->currentText(), QLocale().toString(10.5));
    QVERIFY(field<QCheckBox>(dialog, "chkBold")->isChecked());
    QVERIFY(!field<QCheckBox>(dialog, "chkItalic")->isChecked());
    QVERIFY(field<QCheckBox>(dialog, "chkStrikethru")->isChecked());
    auto *color = field<QComboBox>(dialog, "cboColor");
    // 17 entries: the sixteen named colours plus one "Other" entry for the unnamed value.
    QCOMPARE(color->count(), 17);
    QVERIFY(color->currentText().startsWith(QStringLiteral("Other: red 255, green 128, blue 0")));

    key(Qt::Key_Return);
    const FontChoice c = dialog.choice();
    QCOMPARE(c.name, initial.name);
    QCOMPARE(c.size, 10.5);
    QVERIFY(c.bold && c.strikethru && !c.italic && !c.underline);
    QCOMPARE(c.color, initial.color);

    // The sixteen named colours need no extra entry; a first, empty choice
    // opens at a usable font.
    FontChoice red;
    red.color = 255;
    // This second dialog is never shown; its fields are read straight after construction.
    FontDialog second(red);
    QCOMPARE(field<QComboBox>(second, "cboColor")->count(), 16);
    QCOMPARE(field<QComboBox>(second, "cboColor")->currentText(), QStringLiteral("Red"));
    QVERIFY(!field<QComboBox>(second, "cboFontName")->currentText().isEmpty());
    // A default FontChoice opens at size 12.
    QCOMPARE(field<QComboBox>(second, "cboFontSize")->currentText(), QStringLiteral("12"));
}

void TestFontDialog::everyFieldIsLabelledAndInTabOrder()
{
    FontDialog dialog(FontChoice{});
    showActive(dialog);
    QVERIFY(!dialog.windowTitle().isEmpty());

    // Labels with access keys lead to their fields.
    QHash<QString, QString> buddies;
    // Maps each buddy's objectName to its label text, so the texts below also prove the access
    // keys.
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->buddy())
            buddies.insert(label->buddy()->objectName(), label->text());
    }
    QCOMPARE(buddies.value(QStringLiteral("cboFontName")), QStringLiteral("&Font:"));
    QCOMPARE(buddies.value(QStringLiteral("cboFontSize")), QStringLiteral("&Size:"));
    QCOMPARE(buddies.value(QStringLiteral("cboColor")), QStringLiteral("&Color:"));
    // The combo boxes have no text of their own, so screen readers rely on their accessible name
    // and description.
    for (const char *name : {"cboFontName", "cboFontSize", "cboColor"}) {
        auto *w = field<QWidget>(dialog, name);
        QVERIFY2(!w->accessibleName().isEmpty(), name);
        QVERIFY2(!w->accessibleDescription().isEmpty(), name);
    }
    for (const char *name : {"chkBold", "chkItalic", "chkUnderline", "chkStrikethru"})
        QVERIFY2(field<QCheckBox>(dialog, name)->text().contains(QLatin1Char('&')), name);

    // Tab walks the fields in reading order, then OK and Cancel.
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    QVERIFY(ok->isDefault());
    const QList<QWidget *> expected = {field<QWidget>(dialog, "cboFontName"),
                                       field<QWidget>(dialog, "cboFontSize"),
                                       field<QWidget>(dialog, "chkBold"),
                                       field<QWidget>(dialog, "chkItalic"),
                                       field<QWidget>(dialog, "chkUnderline"),
                                       field<QWidget>(dialog, "chkStrikethru"),
                                       field<QWidget>(dialog, "cboColor"),
                                       ok,
                                       cancel};
    // Maps the focus widget, which may be a combo box's inner line edit, to the expected entry
    // containing it, or to null if none does.
    auto owner = [&](QWidget *w) {
        for (QWidget *candidate : expected) {
            if (w == candidate || candidate->isAncestorOf(w))
                return candidate;
        }
        return static_cast<QWidget *>(nullptr);
    };
    QCOMPARE(owner(focused()), expected.first());
    for (int i = 1; i < expected.size(); ++i) {
        key(Qt::Key_Tab);
        QCOMPARE(owner(focused()), expected.at(i));
    }
    // After Cancel, one more Tab wraps focus around to the face box.
    key(Qt::Key_Tab);
    QCOMPARE(owner(focused()), expected.first());
}

void TestFontDialog::parsePointSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");  // 0: rejected
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("half") << "10.5" << 10.5;
    // Surrounding spaces are ignored.
    QTest::newRow("spaces around") << " 9 " << 9.0;
    QTest::newRow("smallest") << "1" << 1.0;
    // 1 and 1638 are the accepted bounds; 1639 and 0 fall just outside them.
    QTest::newRow("largest") << "1638" << 1638.0;
    QTest::newRow("too large") << "1639" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative") << "-3" << 0.0;
    QTest::newRow("word") << "twelve" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("number and word") << "12pt" << 0.0;
    QTest::newRow("not a number") << "nan" << 0.0;
    QTest::newRow("infinite") << "inf" << 0.0;
    // 1e400 does not fit in a double.
    QTest::newRow("overflow") << "1e400" << 0.0;
}

void TestFontDialog::parsePointSize()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    const auto parsed = FontDialog::parsePointSize(text);
    // The exact comparison with 0 is sound here, since every column value is a literal.
    if (points == 0) {
        QVERIFY2(!parsed, qPrintable(text));
    } else {
        QVERIFY2(parsed.has_value(), qPrintable(text));
        QCOMPARE(*parsed, points);
    }
}

QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
