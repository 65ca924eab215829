// Finding the System Information tool: the preferred installed tool, only
// executables, and tools installed or removed while the program runs.

#include "help/sysinfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

namespace {

void makeProgram(const QString &path, bool executable = true)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        p |= QFile::ExeOwner;
    QVERIFY(f.setPermissions(p));
}

}  // namespace

class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    void thePreferredInstalledToolIsFound();
    void noToolMeansNothing();
    void lookupFollowsInstalledTools();
};

void TestSysInfo::thePreferredInstalledToolIsFound()
{
    QTemporaryDir bin1, bin2;
    // gnome-system-monitor earlier on the path, hardinfo later: hardinfo
    // is preferred; a tool without execute permission does not count.
    makeProgram(bin1.filePath(QStringLiteral("gnome-system-monitor")));
    makeProgram(bin1.filePath(QStringLiteral("kinfocenter")), false);
    makeProgram(bin2.filePath(QStringLiteral("hardinfo")));
    QCOMPARE(findSysInfoTool({bin1.path(), bin2.path()}).value_or(QString()),
             bin2.filePath(QStringLiteral("hardinfo")));
}

void TestSysInfo::noToolMeansNothing()
{
    // The program of another system, or a folder of that name, is no tool.
    QTemporaryDir bin;
    makeProgram(bin.filePath(QStringLiteral("MSINFO32.EXE")));
    QVERIFY(QDir(bin.path()).mkdir(QStringLiteral("hardinfo")));
    QVERIFY(!findSysInfoTool({bin.path()}));
    QCOMPARE(sysInfoUnavailableMessage(), QStringLiteral("System Information Is Unavailable At This Time"));
}

void TestSysInfo::lookupFollowsInstalledTools()
{
    QTemporaryDir bin;
    QVERIFY(!findSysInfoTool({bin.path()}));
    // Installed while the program runs: the next lookup finds it.
    makeProgram(bin.filePath(QStringLiteral("kinfocenter")));
    QCOMPARE(findSysInfoTool({bin.path()}).value_or(QString()), bin.filePath(QStringLiteral("kinfocenter")));
    QFile::remove(bin.filePath(QStringLiteral("kinfocenter")));
    QVERIFY(!findSysInfoTool({bin.path()}));
}

QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
