#pragma once
// frmAbout: the About box. It names the application and its version, says
// what it is for, carries the legal notice, and starts the system's System
// Information tool. It is shown without being modal and is destroyed when
// it closes.

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace tidewell {

class Platform;

class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(Platform &platform, QWidget *parent = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Finds the System Information tool and starts it, or says that it
    // cannot be started.
    void StartSysInfo();

    // The legal notice shown in lblDisclaimer.
    static QString disclaimerText();

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    std::array<QFrame *, 2> Line1 = {};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

private:
    void buildControls();

    Platform &m_platform;
};

}  // namespace tidewell
