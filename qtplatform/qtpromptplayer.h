#pragma once
// The prompt player on Qt Multimedia.
//
// Making the media objects starts GStreamer and the sound server connection,
// which takes longer than showing the whole window. So the commands are
// kept and the objects are made from the event loop, once the window that
// asked for the first prompt is up: open and play wait for them and then
// happen in the order they were given, a close meanwhile cancels the
// waiting play, and nothing is played twice. Every failure stays silent.

#include "platform/platform.h"

#include <QObject>
#include <QString>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace tidewell {

class QtPromptPlayer : public PromptPlayer
{
public:
    QtPromptPlayer();
    ~QtPromptPlayer() override;

    void open(const QString &file) override;
    void play() override;
    void close() override;

    // Whether the media objects have been made (they are, at the latest,
    // one event loop turn after the first open of an existing prompt).
    bool hasPlayer() const { return m_player != nullptr; }
    const QMediaPlayer *mediaPlayer() const { return m_player.get(); }

private:
    void queueCreation();
    void createPlayer();

    QString m_file;              // the open prompt; empty while closed
    bool m_playWaiting = false;  // play() came before the player existed
    bool m_creationQueued = false;
    // Owns the queued creation, so that a player destroyed first cancels it.
    QObject m_queue;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

}  // namespace tidewell
