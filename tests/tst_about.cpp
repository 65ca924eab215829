// The rest of the Help menu: the maker's web page, and the About box with
// its System Info button.

#include "help/sysinfo.h"
#include "output/messages.h"
#include "tests/windowfixture.h"
#include "widgets/announcer.h"
#include "wizard/appinfo.h"

#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;
using namespace tidewell::testing;

namespace {

// Runs the deletions posted so far with deleteLater, so a dialog that scheduled its own deletion
// is destroyed now and any QPointer to it turns null.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens About from the Help menu and returns the box found by its object name, or null if none
// exists. If the box does not become the active window within qWaitFor's default time, a failure
// is recorded, but the box is still returned.
QDialog *openAbout(WindowFixture &f)
{
    f.action("mnuHelpAbout")->trigger();
    auto *about = f.window().findChild<QDialog *>(QStringLiteral("frmAbout"));
    // A window of the main window's reports itself active before it has
    // the keyboard; wait until it really has.
    if (about && !QTest::qWaitFor([about] { return about->isActiveWindow(); }))
        QTest::qFail("the About box did not become the active window", __FILE__, __LINE__);
    return about;
}

// Finds a descendant of parent by object name and type. It returns null when none matches, so
// callers that dereference the result rely on the name existing.
template<typename T = QWidget>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The folders of $PATH for the time of a test: a System Information tool
// is looked for there.
class SearchPath
{
public:
    // Replaces PATH with the one folder, so a search for a tool sees only what the test put there.
    // The destructor puts the old value back.
    explicit SearchPath(const QString &folder)
        : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", folder.toLocal8Bit());
    }
    ~SearchPath() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

}  // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void makerWebPageOpensTheDownloadPage();
    void makerWebPageLaunchFailureShowsTheBrowserMessage();

    void aboutBoxTexts();
    void aboutBoxIsNotModalAndKeepsOneInstance();
    void aboutOkUnloadsTheBox_data();
    void aboutOkUnloadsTheBox();
    void systemInfo_data();
    void systemInfo();
};

// --- Marrowby Software on the Web --------------------------------------------

void TestAbout::makerWebPageOpensTheDownloadPage()
{
    WindowFixture f;
    // Counts announcements: following the web page link must announce exactly one thing and show
    // no message.
    QSignalSpy said(&f.announcer(), &Announcer::announced);
    f.action("mnuHelpMarrowby")->trigger();
    QCOMPARE(f.platform().launchedUrls, QStringList({downloadPageAddress()}));
    // Only the page's file name is pinned; the rest of the address comes from downloadPageAddress.
    QVERIFY(downloadPageAddress().endsWith(QStringLiteral("/marrowdl.html")));
    QVERIFY(f.platform().messages.isEmpty());
    QCOMPARE(said.size(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
}

void TestAbout::makerWebPageLaunchFailureShowsTheBrowserMessage()
{
    WindowFixture f;
    // With the launch failing, the one scripted notice must appear, titled with titleAndVersion,
    // and the focus must still return to the text box.
    f.platform().launchSucceeds = false;
    f.platform().expectMessage(browserFailureMessage(), MessageKind::Notice, Answer::Ok);
    f.action("mnuHelpMarrowby")->trigger();
    QCOMPARE(f.platform().launchedUrls, QStringList({downloadPageAddress()}));
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages.first().title, titleAndVersion());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&f.text()));
}

// --- About --------------------------------------------------------------------

void TestAbout::aboutBoxTexts()
{
    WindowFixture f;
    QDialog *about = openAbout(f);
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tidewell2.0"));
    QCOMPARE(child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Tidewell"));
    QCOMPARE(child<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 2.0 (for Visually Impaired)"));
    QCOMPARE(child<QLabel>(about, "lblDescription")->text(),
             QStringLiteral("Tidewell is a user-friendly application you can use to create simple but "
                            "high-quality web pages with very little or no knowledge of HTML at all."));
    const QString disclaimer = child<QLabel>(about, "lblDisclaimer")->text();
    QVERIFY(disclaimer.contains(QStringLiteral("https://www.marrowby.example")));
    QVERIFY(disclaimer.contains(QStringLiteral("without warranty")));
    QVERIFY(disclaimer.contains(QStringLiteral("GNU General Public License, version 3 or later")));
    auto *ok = child<QPushButton>(about, "cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(child<QPushButton>(about, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
    // Both separators share one object name, so both are fetched and each must be a horizontal
    // line.
    const QList<QFrame *> lines = about->findChildren<QFrame *>(QStringLiteral("Line1"));
    QCOMPARE(lines.size(), 2);
    for (QFrame *line : lines)
        QCOMPARE(line->frameShape(), QFrame::HLine);
    // Every control can be named by a screen reader.
    for (QWidget *c : about->findChildren<QWidget *>()) {
        // Skips unnamed widgets and Qt's own qt_ children. Every other control needs an accessible
        // name, and a failure names the control.
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
    }
    // The accessible name drops the ampersand that marks the access key.
    QCOMPARE(child<QPushButton>(about, "cmdSysInfo")->accessibleName(), QStringLiteral("System Info..."));
    // The labels are read; the box itself says nothing more, which would be
    // heard a second time.
    QVERIFY(about->accessibleDescription().isEmpty());
    // OK is the default button and has the focus.
    QVERIFY(ok->isDefault());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ok));
}

void TestAbout::aboutBoxIsNotModalAndKeepsOneInstance()
{
    WindowFixture f;
    MainWindow &w = f.window();
    QDialog *about = openAbout(f);
    QVERIFY(about);
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The main window goes on working while the box is open.
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
    f.text().setFocus();
    f.type(QStringLiteral("still typing"));
    QCOMPARE(f.text().text(), QStringLiteral("still typing"));

    // About again brings the same box forward.
    f.action("mnuHelpAbout")->trigger();
    QCOMPARE(w.findChildren<QDialog *>(QStringLiteral("frmAbout")).size(), 1);
    QCOMPARE(w.findChild<QDialog *>(QStringLiteral("frmAbout")), about);
    QVERIFY(QTest::qWaitForWindowActive(about));
}

void TestAbout::aboutOkUnloadsTheBox_data()
{
    QTest::addColumn<QString>("how");
    // Each way of leaving the box must destroy it, not just hide it.
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
}

void TestAbout::aboutOkUnloadsTheBox()
{
    QFETCH(QString, how);
    WindowFixture f;
    MainWindow &w = f.window();
    QPointer<QDialog> about = openAbout(f);
    QVERIFY(about);
    if (how == QLatin1String("click"))
        QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
    // Destruction is deferred, so the QPointer is checked only after the posted deletes run.
    processDeferredDeletes();
    QVERIFY(about.isNull());
    QVERIFY(w.findChildren<QDialog *>(QStringLiteral("frmAbout")).isEmpty());

    // The next About loads a new box, filled in afresh.
    QPointer<QDialog> again = openAbout(f);
    QVERIFY(again);
    QCOMPARE(again->windowTitle(), QStringLiteral("About Tidewell2.0"));
    QCOMPARE(child<QLabel>(again, "lblTitle")->text(), QStringLiteral("Tidewell"));
}

void TestAbout::systemInfo_data()
{
    QTest::addColumn<QString>("installed");  // a tool on the search path; empty: none
    QTest::addColumn<bool>("startWorks");
    QTest::addColumn<bool>("unavailable");   // the message is shown

    // Rows: a tool on the path that starts, which shows no message; a tool whose start fails,
    // which shows the notice; and no tool at all, which starts nothing and shows the notice.
    QTest::newRow("a tool is installed") << "hardinfo" << true << false;
    QTest::newRow("the tool does not start") << "kinfocenter" << false << true;
    QTest::newRow("no tool") << "" << true << true;
}

void TestAbout::systemInfo()
{
    QFETCH(QString, installed);
    QFETCH(bool, startWorks);
    QFETCH(bool, unavailable);

    QTemporaryDir bin;
    // The temporary folder becomes the whole search path for the rest of the test, window creation
    // included.
    const SearchPath path(bin.path());
    QString tool;
    if (!installed.isEmpty()) {
        tool = bin.filePath(installed);
        QFile program(tool);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // An executable shell script with the tool's name is enough for a path search to find it.
        // Starting goes through the scripted platform, which only records the path and returns
        // startWorks.
        program.write("#!/bin/sh\n");
        program.close();
        QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    WindowFixture f;
    ScriptedPlatform &p = f.platform();
    p.startSucceeds = startWorks;
    if (unavailable)
        p.expectMessage(sysInfoUnavailableMessage(), MessageKind::Notice, Answer::Ok);

    QPointer<QDialog> about = openAbout(f);
    QVERIFY(about);
    // Alt+S presses System Info.
    auto *sysInfo = child<QPushButton>(about, "cmdSysInfo");
    QSignalSpy pressed(sysInfo, &QPushButton::clicked);
    // Alt+S is sent to the focused widget and must reach System Info through its access key. The
    // click signal comes later, so the test waits for it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(pressed.wait());

    // A found tool is started by its full path in the temporary folder; with no tool, nothing is
    // started.
    QCOMPARE(p.startedPrograms, tool.isEmpty() ? QStringList() : QStringList({tool}));
    QCOMPARE(p.messages.size(), unavailable ? 1 : 0);
    if (unavailable)
        QCOMPARE(p.messages.first().title, QStringLiteral("Tidewell"));
    // The About box stays open.
    processDeferredDeletes();
    QVERIFY(about);
    QVERIFY(about->isVisible());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
