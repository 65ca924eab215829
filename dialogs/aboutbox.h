#pragma once
// The About box (frmAbout): names the application and its version, says
// what it is for, carries the licence notice, and starts a System
// Information program. It is shown without being modal and is destroyed
// when it closes; the next About makes a new one.

#include <QDialog>

namespace tidewell {

class Platform;

class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(Platform &platform, QWidget *parent = nullptr);

    // The licence notice shown in the box.
    static QString disclaimerText();

private:
    void buildControls();
    void fillIn();
    // Finds the System Information program and starts it, or says that it
    // cannot be started.
    void startSysInfo();

    Platform &m_platform;
};

}  // namespace tidewell
