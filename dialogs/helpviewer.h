#pragma once
// The help viewer: Tidewell's help page in a window of its own, opened at
// the topic of a help context number. It is read and moved through with the
// keyboard alone: the focus is in the text, Tab goes from link to link
// (each link reached is told to the screen reader), Enter follows one,
// Alt+Left goes back, F1 to the contents, Escape closes. Beside the text,
// a list of every topic (Alt+O): Enter on one shows it.
// A help file that cannot be read is reported in the window itself.

#include "help/helpindex.h"

#include <QPointer>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace tidewell {

class Announcer;

class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    // Shows helpFile at the topic of the context number; at the top of the
    // file when its index does not know the number.
    void showTopic(const QString &helpFile, int context);

    // Makes the viewer a window of owner's. A viewer asked for from a modal
    // dialog must belong to that dialog, which blocks every other window;
    // it goes back to home when the dialog closes.
    void attachTo(QWidget *owner, QWidget *home);

    QTextBrowser *text() const { return m_text; }
    QListWidget *topics() const { return m_topics; }
    // The topic shown: the anchor of the page; empty at the top or while a
    // problem with the file is reported.
    QString currentTopic() const;
    bool isReportingProblem() const { return m_reportingProblem; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void goToContents();
    void reportProblem(const QString &helpFile, const QString &reason);
    void placeCaretAt(const QString &anchor);
    QPushButton *makeButton(const QString &caption, const QString &description);
    // The list of topics: the headings of the page that have an anchor.
    void fillTopics();
    void showListedTopic();
    void linkReached();

    QTextBrowser *m_text = nullptr;
    QListWidget *m_topics = nullptr;
    Announcer *m_announcer = nullptr;
    QString m_reachedLink;  // the link last told to the screen reader
    bool m_openingTopic = false;  // showTopic() is at work: nothing to tell

    QString m_helpFile;
    HelpIndex m_index;
    bool m_reportingProblem = false;
    QPointer<QWidget> m_home;
};

}  // namespace tidewell
