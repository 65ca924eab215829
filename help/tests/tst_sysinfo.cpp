// Finding the System Information tool: reading registry values, the two
// keys and the fallback file, and the desktop's stand-in for the registry.

#include "help/desktopregistry.h"
#include "help/memoryregistry.h"
#include "help/sysinfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

namespace {

const quint32 HKLM = RegRoot::LocalMachine;
const QString keyName = QStringLiteral("SOFTWARE\\Test");

// A file-existence test that answers from a list and records the questions.
struct FakeFiles
{
    QStringList existing;
    QStringList asked;
    std::function<bool(const QString &)> test()
    {
        return [this](const QString &path) {
            asked << path;
            return existing.contains(path);
        };
    }
};

void makeExecutable(const QString &path, bool executable = true)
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
    void stringValues_data();
    void stringValues();
    void failuresEmptyTheResultAndCloseTheKey_data();
    void failuresEmptyTheResultAndCloseTheKey();
    void numberAndOtherValues();
    void keysAreOpenedWithTheAccessMask();

    void toolLookup_data();
    void toolLookup();

    void desktopRegistryFindsTheFirstInstalledTool();
    void desktopRegistryWithoutToolsHasNoKeys();
    void desktopRegistryFollowsInstalledTools();
};

void TestSysInfo::stringValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with terminating zero") << QByteArray("C:\\Tools\\msinfo32.exe").append('\0')
                                           << QStringLiteral("C:\\Tools\\msinfo32.exe");
    QTest::newRow("without terminating zero") << QByteArray("C:\\Tools\\msinfo32.exe")
                                              << QStringLiteral("C:\\Tools\\msinfo32.exe");
    QTest::newRow("empty, zero only") << QByteArray(1, '\0') << QString();
    QTest::newRow("empty, no bytes") << QByteArray() << QString();
    QTest::newRow("fills the buffer") << QByteArray(1023, 'a').append('\0') << QString(1023, QLatin1Char('a'));
    QTest::newRow("fills it without zero") << QByteArray(1024, 'b') << QString(1024, QLatin1Char('b'));
}

void TestSysInfo::stringValues()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    MemoryRegistry registry;
    registry.setValue(HKLM, keyName, QStringLiteral("PATH"), RegType::String, stored);
    QString value = QStringLiteral("stale");
    QVERIFY(GetKeyValue(registry, HKLM, keyName, QStringLiteral("PATH"), value));
    QCOMPARE(value, expected);
    QCOMPARE(registry.openKeyCount(), 0);
    QCOMPARE(registry.closedKeys().size(), 1);
}

void TestSysInfo::failuresEmptyTheResultAndCloseTheKey_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("opened");
    QTest::newRow("key missing") << "none" << false;
    QTest::newRow("key refuses the open") << "denied" << false;
    QTest::newRow("value missing") << "other value" << true;
    QTest::newRow("value larger than the buffer") << "too large" << true;
}

void TestSysInfo::failuresEmptyTheResultAndCloseTheKey()
{
    QFETCH(QString, setup);
    QFETCH(bool, opened);
    MemoryRegistry registry;
    if (setup == QLatin1String("denied")) {
        registry.setString(HKLM, keyName, QStringLiteral("PATH"), QStringLiteral("x"));
        registry.denyAccess(HKLM, keyName);
    } else if (setup == QLatin1String("other value")) {
        registry.setString(HKLM, keyName, QStringLiteral("OTHER"), QStringLiteral("x"));
    } else if (setup == QLatin1String("too large")) {
        registry.setValue(HKLM, keyName, QStringLiteral("PATH"), RegType::String, QByteArray(1025, 'x'));
    }
    QString value = QStringLiteral("stale");
    QVERIFY(!GetKeyValue(registry, HKLM, keyName, QStringLiteral("PATH"), value));
    QVERIFY(value.isEmpty());
    // The handle is released on every way out, also the never-opened one.
    QCOMPARE(registry.openKeyCount(), 0);
    QCOMPARE(registry.closedKeys().size(), 1);
    QCOMPARE(registry.closedKeys().first() != 0, opened);
}

void TestSysInfo::numberAndOtherValues()
{
    MemoryRegistry registry;
    registry.setValue(HKLM, keyName, QStringLiteral("Five"), RegType::DWord, QByteArray("\x05\x00\x00\x00", 4));
    registry.setValue(HKLM, keyName, QStringLiteral("Big"), RegType::DWord, QByteArray("\x01\x10\x00\x80", 4));
    registry.setValue(HKLM, keyName, QStringLiteral("Blob"), RegType::Binary, QByteArray("\x01\x02", 2));

    QString value;
    QVERIFY(GetKeyValue(registry, HKLM, keyName, QStringLiteral("Five"), value));
    QCOMPARE(value, QStringLiteral("5"));
    QVERIFY(GetKeyValue(registry, HKLM, keyName, QStringLiteral("Big"), value));
    QCOMPARE(value, QString::number(0x80001001u));

    // A value of any other type succeeds and leaves the text as it was.
    value = QStringLiteral("as passed in");
    QVERIFY(GetKeyValue(registry, HKLM, keyName, QStringLiteral("blob"), value));
    QCOMPARE(value, QStringLiteral("as passed in"));
    QCOMPARE(registry.openKeyCount(), 0);
}

void TestSysInfo::keysAreOpenedWithTheAccessMask()
{
    MemoryRegistry registry;
    QString value;
    GetKeyValue(registry, HKLM, keyName, QStringLiteral("PATH"), value);
    QCOMPARE(registry.accessMasks(), QList<quint32>({0x2003F}));
}

void TestSysInfo::toolLookup_data()
{
    QTest::addColumn<QString>("first");          // PATH of the first key; "-" no key, "novalue" key without it
    QTest::addColumn<QString>("folder");         // MSINFO of the second key; "-" no key
    QTest::addColumn<bool>("programPresent");    // MSINFO32.EXE in that folder
    QTest::addColumn<QString>("expected");       // "-" nothing found
    QTest::addColumn<QStringList>("keysRead");
    QTest::addColumn<QStringList>("filesTested");

    const QString k1 = sysInfoPathKey();
    const QString k2 = sysInfoLocationKey();
    const QString exe = QStringLiteral("/opt/msinfo/MSINFO32.EXE");

    QTest::newRow("first key present") << "/usr/bin/sysinfo" << "/opt/msinfo" << true
                                       << "/usr/bin/sysinfo" << QStringList{k1} << QStringList{};
    QTest::newRow("first key names a missing file") << "/nowhere/msinfo32" << "/opt/msinfo" << true
                                                    << "/nowhere/msinfo32" << QStringList{k1} << QStringList{};
    QTest::newRow("only second key, program there") << "-" << "/opt/msinfo" << true
                                                    << exe << QStringList{k1, k2} << QStringList{exe};
    QTest::newRow("only second key, program absent") << "-" << "/opt/msinfo" << false
                                                     << "-" << QStringList{k1, k2} << QStringList{exe};
    QTest::newRow("second key's folder ends with a slash") << "-" << "/opt/msinfo/" << true
                                                           << exe << QStringList{k1, k2} << QStringList{exe};
    QTest::newRow("first key without PATH value") << "novalue" << "/opt/msinfo" << true
                                                  << exe << QStringList{k1, k2} << QStringList{exe};
    QTest::newRow("both keys missing") << "-" << "-" << false
                                       << "-" << QStringList{k1, k2} << QStringList{};
}

void TestSysInfo::toolLookup()
{
    QFETCH(QString, first);
    QFETCH(QString, folder);
    QFETCH(bool, programPresent);
    QFETCH(QString, expected);
    QFETCH(QStringList, keysRead);
    QFETCH(QStringList, filesTested);

    MemoryRegistry registry;
    if (first == QLatin1String("novalue"))
        registry.addKey(HKLM, sysInfoPathKey());
    else if (first != QLatin1String("-"))
        registry.setString(HKLM, sysInfoPathKey(), QStringLiteral("PATH"), first);
    if (folder != QLatin1String("-"))
        registry.setString(HKLM, sysInfoLocationKey(), QStringLiteral("MSINFO"), folder, false);
    FakeFiles files;
    if (programPresent)
        files.existing << QStringLiteral("/opt/msinfo/MSINFO32.EXE");

    const std::optional<QString> tool = findSysInfoTool(registry, files.test());

    QCOMPARE(tool.value_or(QStringLiteral("-")), expected);
    QCOMPARE(registry.openAttempts(), keysRead);
    QCOMPARE(files.asked, filesTested);
    QCOMPARE(registry.openKeyCount(), 0);
}

void TestSysInfo::desktopRegistryFindsTheFirstInstalledTool()
{
    QTemporaryDir bin1, bin2;
    // gnome-system-monitor earlier on the path, hardinfo later: hardinfo
    // is preferred; a tool without execute permission does not count.
    makeExecutable(bin1.filePath(QStringLiteral("gnome-system-monitor")));
    makeExecutable(bin1.filePath(QStringLiteral("kinfocenter")), false);
    makeExecutable(bin2.filePath(QStringLiteral("hardinfo")));
    DesktopRegistry registry({bin1.path(), bin2.path()});

    QString value;
    QVERIFY(GetKeyValue(registry, HKLM, sysInfoPathKey(), sysInfoPathValue(), value));
    QCOMPARE(value, bin2.filePath(QStringLiteral("hardinfo")));

    FakeFiles files;
    QCOMPARE(findSysInfoTool(registry, files.test()).value_or(QString()), bin2.filePath(QStringLiteral("hardinfo")));
    QVERIFY(files.asked.isEmpty());
}

void TestSysInfo::desktopRegistryWithoutToolsHasNoKeys()
{
    QTemporaryDir empty;
    makeExecutable(empty.filePath(QStringLiteral("MSINFO32.EXE")));
    DesktopRegistry registry({empty.path()});
    QString value = QStringLiteral("stale");
    QVERIFY(!GetKeyValue(registry, HKLM, sysInfoPathKey(), sysInfoPathValue(), value));
    QVERIFY(value.isEmpty());
    QVERIFY(!GetKeyValue(registry, HKLM, sysInfoLocationKey(), sysInfoLocationValue(), value));
    FakeFiles files;
    files.existing << empty.filePath(QStringLiteral("MSINFO32.EXE"));
    QVERIFY(!findSysInfoTool(registry, files.test()));
}

void TestSysInfo::desktopRegistryFollowsInstalledTools()
{
    QTemporaryDir bin;
    DesktopRegistry registry({bin.path()});
    FakeFiles files;
    QVERIFY(!findSysInfoTool(registry, files.test()));
    // Installed while the program runs: the next lookup finds it.
    makeExecutable(bin.filePath(QStringLiteral("kinfocenter")));
    QCOMPARE(findSysInfoTool(registry, files.test()).value_or(QString()), bin.filePath(QStringLiteral("kinfocenter")));
    QFile::remove(bin.filePath(QStringLiteral("kinfocenter")));
    QVERIFY(!findSysInfoTool(registry, files.test()));
}

QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
