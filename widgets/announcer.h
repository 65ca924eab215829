#pragma once
// Tells the screen reader what just happened.
//
// Orca speaks an accessible object of the role Notification when it is
// shown; it does not speak changes of a name or description. The announcer
// is a small status label with that role: each announcement sets its text
// and shows it again, which Orca reads out. Sighted low-vision users see the
// same text at the bottom of the window.
//
// When a dialog or message box has just closed, the window gets the
// keyboard back a moment later, and a screen reader then reads the window
// and its focused control, cutting off whatever it was saying. So an
// announcement made while the window is not active is shown once the window
// is active again (or after a short while, should it stay inactive): it is
// heard last, and whole.
//
// What the status line shows is true when it is shown: "Help opened in its
// own window" is no longer true once the user is back in the window. So a
// message shown before the user left the window is cleared when the user
// comes back to it; only one made while away is shown then.

#include <QLabel>
#include <QTimer>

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
    // Sent at once, also when the showing waits for the window.
    void announced(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPending();
    void watch(QWidget *home);

    QString m_last;
    bool m_pending = false;        // hidden, waiting for the window to be active
    bool m_shownBeforeLeaving = false;  // the window went inactive with it shown
    QTimer m_giveUp;               // shows it anyway if the window stays inactive
    QWidget *m_watched = nullptr;  // the window whose activation is awaited
};

}  // namespace tidewell
