#pragma once
// The font dialog of the font tag builder: face, point size, the four
// effects and a colour, with OK and Cancel.
//
// Qt's own font dialog has no colour choice, so this is our own. It is
// built for the keyboard and the screen reader first: every field has a
// label with an access key, Enter is OK and Escape is Cancel, and a wrong
// entry is told in words (and spoken) next to the field, which keeps the
// focus so it can be corrected.

#include "platform/platform.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace tidewell {

class Announcer;

class FontDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens showing initial; an empty face or a size of 0 shows the
    // desktop's font at 12 points.
    explicit FontDialog(const FontChoice &initial, QWidget *parent = nullptr);

    // The font chosen; meaningful once the dialog was accepted.
    FontChoice choice() const { return m_choice; }

    // A typed point size as a number, or nothing when it is not a number of
    // points from 1 to 1638. Both "10.5" and the locale's "10,5" are read.
    static std::optional<double> parsePointSize(const QString &text);

    void accept() override;

private:
    void buildFields(const FontChoice &initial);
    void selectColor(quint32 color);
    void updateSample();
    void showError(QWidget *field, const QString &message);
    QString chosenFace() const;

    QComboBox *m_face = nullptr;
    QComboBox *m_size = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_underline = nullptr;
    QCheckBox *m_strikethru = nullptr;
    QComboBox *m_color = nullptr;
    QLabel *m_sample = nullptr;
    Announcer *m_error = nullptr;
    FontChoice m_choice;
};

}  // namespace tidewell
