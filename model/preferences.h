#pragma once
// The user's preferences, kept between runs (QSettings: the user's
// configuration folder, ~/.config/Tidewell/Tidewell.conf). Each preference
// has a default that holds until the user changes it; a stored value that
// is out of range reads as the default.

#include <QString>

namespace tidewell {

// When the recorded voice prompts play.
enum class VoicePrompts {
    Always,
    WithoutScreenReader,  // only while no screen reader runs (the default)
    Never,
};

class Preferences
{
public:
    // Reads and writes the settings of the running application (its
    // organization and application names).
    Preferences();
    // Reads and writes the settings file at path (tests).
    explicit Preferences(const QString &path);

    bool highContrast() const;
    void setHighContrast(bool on);

    // The text size in percent of the normal size.
    int textScale() const;
    void setTextScale(int percent);

    VoicePrompts voicePrompts() const;
    void setVoicePrompts(VoicePrompts when);

private:
    QString m_path;  // empty: the application's own settings
};

}  // namespace tidewell
