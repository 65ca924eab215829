// The real prompt player: its media objects come one event loop turn after
// the first open, and the commands given before keep their order and meaning.
// The tests hold without a sound device too (the player stays silent).

#include "qtplatform/qtpromptplayer.h"
#include "wizard/programfolders.h"

#include <QDir>
#include <QMediaPlayer>
#include <QtTest>
#include <QUrl>
#include <memory>

using namespace tidewell;

class TestPromptPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playerComesAfterTheStart();
    void closeCancelsTheWaitingPlay();
    void laterOpenReplacesTheWaitingOne();
    void missingPromptMakesNoPlayer();
    void commandsOnceThePlayerExists();

private:
    QString prompt(int step) const
    {
        return QDir(programDataFolder()).filePath(QStringLiteral("prompts/step%1.wav").arg(step));
    }
};

void TestPromptPlayer::initTestCase()
{
    QVERIFY2(QFileInfo(prompt(1)).isFile(), qPrintable(prompt(1)));
}

void TestPromptPlayer::playerComesAfterTheStart()
{
    // Open and play as the window's load gives them: nothing heavy yet.
    QtPromptPlayer player;
    player.open(prompt(1));
    player.play();
    QVERIFY(!player.hasPlayer());
    QTRY_VERIFY(player.hasPlayer());
    QCOMPARE(player.mediaPlayer()->source(), QUrl::fromLocalFile(prompt(1)));
}

void TestPromptPlayer::closeCancelsTheWaitingPlay()
{
    // Next pressed before the player came: the prompt is not played late.
    QtPromptPlayer player;
    player.open(prompt(1));
    player.play();
    player.close();
    QCoreApplication::processEvents();
    QVERIFY(!player.hasPlayer());
    // The next step's prompt makes the player and is the one it holds.
    player.open(prompt(2));
    player.play();
    QTRY_VERIFY(player.hasPlayer());
    QCOMPARE(player.mediaPlayer()->source(), QUrl::fromLocalFile(prompt(2)));
}

void TestPromptPlayer::laterOpenReplacesTheWaitingOne()
{
    QtPromptPlayer player;
    player.open(prompt(1));
    player.play();
    player.open(prompt(3));  // without play: opened, not started
    QTRY_VERIFY(player.hasPlayer());
    QCOMPARE(player.mediaPlayer()->source(), QUrl::fromLocalFile(prompt(3)));
    QCOMPARE(player.mediaPlayer()->playbackState(), QMediaPlayer::StoppedState);
}

void TestPromptPlayer::missingPromptMakesNoPlayer()
{
    QtPromptPlayer player;
    player.open(QStringLiteral("/nonexistent/step1.wav"));
    player.play();
    player.close();
    // The player would be made from the next turn of the event loop.
    QCoreApplication::processEvents();
    QVERIFY(!player.hasPlayer());
}

void TestPromptPlayer::commandsOnceThePlayerExists()
{
    QtPromptPlayer player;
    player.open(prompt(1));
    QTRY_VERIFY(player.hasPlayer());
    player.close();
    QCOMPARE(player.mediaPlayer()->source(), QUrl());
    player.open(prompt(4));
    QCOMPARE(player.mediaPlayer()->source(), QUrl::fromLocalFile(prompt(4)));
    player.play();
    player.close();
    QCOMPARE(player.mediaPlayer()->playbackState(), QMediaPlayer::StoppedState);
    player.close();  // harmless when closed
}

QTEST_MAIN(TestPromptPlayer)
#include "tst_promptplayer.moc"
