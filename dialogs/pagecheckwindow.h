#pragma once
// The Page check window (frmPageCheck): the findings of a page check, one
// line each in a list that the screen reader reads as the user arrows
// through it. It is not modal: the user goes to a finding's place (Enter)
// and comes back for the next. Escape closes it. Two findings offer a
// mend: a picture without alternative text, and an empty title.

#include "pagecheck/finding.h"

#include <QDialog>
#include <QList>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tidewell {

class PageCheckWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PageCheckWindow(QWidget *parent = nullptr);

    // While a long check runs: the list says so.
    void showChecking();
    // The findings of a check; the row the user was on stays chosen.
    // openedPage: the findings lie in an opened page, which has no Step 4.
    void showFindings(const QList<Finding> &findings, bool openedPage);
    const QList<Finding> &findings() const { return m_findings; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The user asked to go to a finding's place (Enter, Go to Place, or
    // Go to Step 4 for an empty title).
    void goToRequested(const Finding &finding);
    // The user asked to add alternative text to the picture of a finding.
    void addAltTextRequested(const Finding &finding);

private:
    std::optional<Finding> currentFinding() const;
    void updateButtons();
    void goToCurrent();

    QLabel *m_summary = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_goTo = nullptr;
    QPushButton *m_addAlt = nullptr;
    QPushButton *m_goToTitle = nullptr;
    QList<Finding> m_findings;
    bool m_openedPage = false;
};

}  // namespace tidewell
