#pragma once
// The checks the setting panels share when a numeric box is left, and the key filters of the
// boxes. Each check talks to the user only when it has a sender (the box being left); without
// one (the box applied after a pause in typing) it is silent and changes nothing on failure.
// On success the field is set and true is returned: the caller redraws.

#include <cstdint>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace quicklog {

// Positive length in 0.01 mm: a plain decimal number, two decimals, above 0. With a sender the
// box is rewritten with two decimals, or set back to the field with the message.
bool CheckPositiveHundredths(QLineEdit* box, QWidget* sender, std::int32_t& field);
// The same up to `maximum` (0.01 mm): a larger value gets the range message.
bool CheckPositiveHundredths(QLineEdit* box, QWidget* sender, std::int32_t& field, std::int32_t maximum);
// Positive length typed in metres and stored in whole millimetres (truncated), above 0.
bool CheckPositiveMetres(QLineEdit* box, QWidget* sender, std::int32_t& field);
// An integer from minimum to maximum; outside it the range message. With a sender the box is
// rewritten as the plain integer, or set back to the field with the message.
bool CheckIntegerRange(QLineEdit* box, QWidget* sender, std::int32_t& field, std::int32_t minimum,
                       std::int32_t maximum, const char16_t* rangeMessage);
// The scale denominator: an integer above 0 and up to kSLogMaxScale (above it the range
// message), stored without rewriting the box.
bool CheckScale(QLineEdit* box, QWidget* sender, std::int32_t& field);

// The minimum box of a pair: an integer below `bound` (the other box's value), not below the
// limit when one is given, and other than `current`; then true with `value` set. A refused
// text is told with a sender and the box shows `current` again; the current value typed again
// is no change (false, nothing shown, the text as typed).
bool ValidateIntBelow(QWidget* sender, QLineEdit* box, std::int32_t current, std::int32_t bound,
                      std::int32_t& value, std::optional<std::int32_t> limit = std::nullopt);
// The maximum box of a pair: as above, above `bound` and not above the limit.
bool ValidateIntAbove(QWidget* sender, QLineEdit* box, std::int32_t current, std::int32_t bound,
                      std::int32_t& value, std::optional<std::int32_t> limit = std::nullopt);

// The key filters: true when the key is swallowed. Digits, the point and Backspace pass the
// first; digits, Backspace and a minus at the start of the box the second. Keys that type
// nothing (arrows, Delete, Tab) pass both.
bool FloatPlusKeyRefused(const QKeyEvent& event);
bool IntKeyRefused(const QKeyEvent& event, const QLineEdit& box);
// True for Enter (either key).
bool IsEnterKey(const QKeyEvent& event);

}  // namespace quicklog
