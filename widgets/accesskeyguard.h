#pragma once
// Keeps the menu bar shut after an access key (Alt+N, Alt+P, Alt+S...).
//
// A lone press and release of Alt opens the menu bar; Alt with a key runs
// that key's command instead. With a screen reader on, the accessibility
// bridge holds back each key event until the screen reader has seen it and
// then hands it to the program again, a moment late. The access key's own
// key never comes back (its command ran at once), so the replayed Alt
// press and release look like a lone Alt tap, and the menu bar took the
// focus right after the command: the user heard "File" instead of the
// step. The guard drops the menu bar's cue for Alt (the Alt press offered
// to the shortcuts) while it belongs to an Alt press that already ran an
// access key; a later, separate tap of Alt opens the menu bar as usual.

namespace tidewell {

// Installs the application-wide guard; calling it again does nothing.
void installAccessKeyGuard();

}  // namespace tidewell
