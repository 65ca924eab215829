// Preferences kept between runs: defaults, what was set comes back in a
// new run, and a damaged settings file reads as the defaults.

#include "model/preferences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tidewell;

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void defaultsBeforeAnythingIsSet();
    void setValuesComeBackInANewRun();
    void valuesOutOfRangeReadAsTheDefault();
    void theApplicationsOwnSettingsFollowTheConfigFolder();
};

void TestPreferences::defaultsBeforeAnythingIsSet()
{
    QTemporaryDir dir;
    const Preferences p(dir.filePath(QStringLiteral("tidewell.conf")));
    QVERIFY(!p.highContrast());
    QCOMPARE(p.textScale(), 100);
    QCOMPARE(p.voicePrompts(), VoicePrompts::WithoutScreenReader);
}

void TestPreferences::setValuesComeBackInANewRun()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tidewell.conf"));
    {
        Preferences p(path);
        p.setHighContrast(true);
        p.setTextScale(175);
        p.setVoicePrompts(VoicePrompts::Never);
    }
    const Preferences again(path);
    QVERIFY(again.highContrast());
    QCOMPARE(again.textScale(), 175);
    QCOMPARE(again.voicePrompts(), VoicePrompts::Never);
}

void TestPreferences::valuesOutOfRangeReadAsTheDefault()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tidewell.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[view]\ntextScale=9000\n[sound]\nvoicePrompts=loud\n");
    file.close();
    Preferences p(path);
    QCOMPARE(p.textScale(), 100);
    QCOMPARE(p.voicePrompts(), VoicePrompts::WithoutScreenReader);
    // What the user sets is kept within the range.
    p.setTextScale(10);
    QCOMPARE(p.textScale(), 50);
}

void TestPreferences::theApplicationsOwnSettingsFollowTheConfigFolder()
{
    // The program's settings go to the user's configuration folder, which
    // each test run points at a folder of its own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Tidewell"));
    QCoreApplication::setApplicationName(QStringLiteral("Tidewell"));
    Preferences().setHighContrast(true);
    QVERIFY(QFile::exists(config.filePath(QStringLiteral("Tidewell/Tidewell.conf"))));
    QVERIFY(Preferences().highContrast());
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
