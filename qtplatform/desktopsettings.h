#pragma once
// What the desktop asks of every program, read once at start-up.

namespace tidewell {

// Whether the desktop's accessibility settings ask for high contrast
// (GNOME's org.gnome.desktop.a11y.interface high-contrast, read through
// gsettings). False where there is no such setting or no gsettings.
bool desktopAsksHighContrast();

}  // namespace tidewell
