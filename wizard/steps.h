#pragma once
// The six wizard steps: their label captions, directions and prompt files.

#include <QString>

namespace tidewell {

constexpr int FirstStep = 1;
constexpr int BodyStep = 5;
constexpr int FinishStep = 6;
constexpr int StepCount = 6;
constexpr int StoredStepCount = 5;  // Step 6 has no text of its own

// "Step 1" .. "Step 6".
QString stepCaption(int step);

// The step a caption names, compared whole and case-sensitive; 0 for
// anything that is not exactly "Step 1" .. "Step 6".
int stepFromCaption(const QString &caption);

// The directions shown in lblDirections for a step, lines joined by CR LF.
QString stepDirections(int step);

// The step as a screen reader says it: "Step 2. " and the directions as
// one line (their line breaks are only for the label's layout).
QString spokenStep(int step);

// What a step asks for, in a few words: "style sheet address".
QString stepSubject(int step);

// Where the user is, short enough to hear each time the text box gets the
// focus: "Step 3 of 6: style sheet address".
QString stepPlace(int step);

// The file name of a step's voice prompt inside the audio folder.
QString promptFileName(int step);

}  // namespace tidewell
