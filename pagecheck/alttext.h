#pragma once
// Mending a picture without alternative text: the answer the user gives
// is written into the IMG tag as an ALT attribute; nothing else of the
// text changes.

#include <QString>
#include <optional>

namespace tidewell {

// The answer as an attribute value: quotation marks and angle brackets
// as entities, so that they cannot end the value or the tag.
QString altAttributeValue(const QString &answer);

// The text with ` ALT="answer"` added at the end of the IMG tag that
// starts at tagStart (before "/>" in a tag closed that way); nothing when
// no IMG tag starts there.
std::optional<QString> withAltText(const QString &text, int tagStart, const QString &answer);

}  // namespace tidewell
