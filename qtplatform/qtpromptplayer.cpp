/*
 * Plays prompts through a Qt media player that is created on a zero-delay timer after the first
 * open, so open and play return before the player exists. Until then, m_file holds the opened
 * prompt and m_playWaiting remembers a play request.
 */
#include "qtplatform/qtpromptplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace tidewell {

QtPromptPlayer::QtPromptPlayer() = default;

QtPromptPlayer::~QtPromptPlayer()
{
    if (m_player)
        m_player->stop();
}

void QtPromptPlayer::queueCreation()
{
    // Only one creation is queued at a time, and none once the player exists.
    if (m_player || m_creationQueued)
        return;
    m_creationQueued = true;
    QTimer::singleShot(0, &m_queue, [this] { createPlayer(); });
}

void QtPromptPlayer::createPlayer()
{
    m_creationQueued = false;
    // Closed meanwhile: the next open queues the creation again.
    if (m_player || m_file.isEmpty())
        return;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    m_player->setSource(QUrl::fromLocalFile(m_file));
    // A play() made before the player existed starts now.
    if (m_playWaiting) {
        m_playWaiting = false;
        m_player->play();
    }
}

void QtPromptPlayer::open(const QString &file)
{
    // Closing first clears any waiting play, so a play meant for the earlier prompt does not carry
    // over to this one.
    close();
    // A missing prompt leaves the player closed: the step stays silent.
    if (!QFileInfo(file).isFile())
        return;
    m_file = file;
    if (m_player)
        m_player->setSource(QUrl::fromLocalFile(file));
    else
        queueCreation();
}

void QtPromptPlayer::play()
{
    if (m_file.isEmpty())
        return;
    if (m_player)
        m_player->play();
    else
        m_playWaiting = true;
}

void QtPromptPlayer::close()
{
    m_playWaiting = false;
    if (m_file.isEmpty())
        return;
    m_file.clear();
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
}

}  // namespace tidewell
