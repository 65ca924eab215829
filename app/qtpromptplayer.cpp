/*
 * Plays prompt files through one QMediaPlayer, made on the first open of an existing file.
 * m_opened records whether a source is set, so play() and close() do nothing before a successful
 * open().
 */
#include "app/qtpromptplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace tidewell {

QtPromptPlayer::QtPromptPlayer() = default;

QtPromptPlayer::~QtPromptPlayer()
{
    if (m_player)
        m_player->stop();
}

void QtPromptPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
}

void QtPromptPlayer::open(const QString &file)
{
    // Whatever was open is stopped first, so a missing file leaves nothing playing.
    close();
    // A missing prompt leaves the player closed: the step stays silent.
    if (!QFileInfo(file).isFile())
        return;
    ensurePlayer();
    m_player->setSource(QUrl::fromLocalFile(file));
    m_opened = true;
}

void QtPromptPlayer::play()
{
    if (m_opened && m_player)
        m_player->play();
}

void QtPromptPlayer::close()
{
    if (!m_player || !m_opened)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
    m_opened = false;
}

}  // namespace tidewell
