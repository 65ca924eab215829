#pragma once
// Tells the screen reader what just happened.
//
// Orca speaks an accessible object of the role Notification when it is
// shown; it does not speak changes of a name or description. The announcer
// is a small status label with that role: each announcement sets its text
// and shows it again, which Orca reads out. Sighted low-vision users see the
// same text at the bottom of the window.

#include <QLabel>

class QAccessibleInterface;

namespace tidewell {

class Announcer : public QLabel
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &message);
    QString lastMessage() const { return m_last; }

    // Makes the accessibility layer give every Announcer the Notification
    // role; called once before the first window is made.
    static void installAccessibility();

signals:
    void announced(const QString &message);

private:
    QString m_last;
};

}  // namespace tidewell
