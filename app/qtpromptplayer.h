#pragma once
// The prompt player on Qt Multimedia. The media objects are made on first
// use, so a start without sound costs nothing; every failure stays silent.

#include "app/platform.h"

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

private:
    void ensurePlayer();

    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_opened = false;
};

}  // namespace tidewell
