/*
 * Keeps three user preferences in QSettings, either in the application's default store or in an
 * INI file at a given path. Each getter and setter opens its own QSettings through open() and
 * releases it before returning, so no settings object lives between calls. Getters turn missing or
 * invalid stored values into defaults, and setTextScale bounds its value before writing.
 */
#include "model/preferences.h"

#include <QSettings>
#include <memory>

namespace tidewell {

namespace {

// Stored scales outside 50..400 read back as 100.
constexpr int NormalTextScale = 100;
constexpr int SmallestTextScale = 50;
constexpr int LargestTextScale = 400;

const char highContrastKey[] = "view/highContrast";
const char textScaleKey[] = "view/textScale";
const char voicePromptsKey[] = "sound/voicePrompts";

// An empty path gives QSettings(), which uses the application's organization and application
// names. Any other path gives an INI file. QSettings writes pending changes when it is destroyed,
// which happens at the end of each caller's statement.
std::unique_ptr<QSettings> open(const QString &path)
{
    if (path.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const QString &path)
    : m_path(path)
{
}

bool Preferences::highContrast() const
{
    return open(m_path)->value(highContrastKey, false).toBool();
}

void Preferences::setHighContrast(bool on)
{
    open(m_path)->setValue(highContrastKey, on);
}

int Preferences::textScale() const
{
    bool ok = false;
    // toInt(&ok) rejects text that is not a number. A stored 9000 is a number but out of range.
    // Both cases return 100 rather than being clamped.
    const int percent = open(m_path)->value(textScaleKey, NormalTextScale).toInt(&ok);
    if (!ok || percent < SmallestTextScale || percent > LargestTextScale)
        return NormalTextScale;
    return percent;
}

void Preferences::setTextScale(int percent)
{
    // The value is bounded before it is written, so 10 is stored as 50 and 1000 as 400.
    open(m_path)->setValue(textScaleKey, qBound(SmallestTextScale, percent, LargestTextScale));
}

VoicePrompts Preferences::voicePrompts() const
{
    // A missing key gives an empty string, which falls to WithoutScreenReader just like unknown
    // text such as "loud".
    const QString value = open(m_path)->value(voicePromptsKey).toString();
    if (value == QLatin1String("always"))
        return VoicePrompts::Always;
    if (value == QLatin1String("never"))
        return VoicePrompts::Never;
    return VoicePrompts::WithoutScreenReader;
}

void Preferences::setVoicePrompts(VoicePrompts when)
{
    // These strings mirror the ones voicePrompts() compares against. The third string is never
    // matched there, but it still reads back as the default.
    const char *value = when == VoicePrompts::Always ? "always"
                      : when == VoicePrompts::Never  ? "never"
                                                     : "without-screen-reader";
    open(m_path)->setValue(voicePromptsKey, QLatin1String(value));
}

}  // namespace tidewell
