#pragma once
// The checks the setting panels share when a numeric box is left, and the key filters of the
// boxes. Each check talks to the user only when it has a sender (the box being left); without
// one (the box applied after a pause in typing) it is silent and changes nothing on failure.
// On success the field is set and true is returned: the caller redraws.

#include <cstdint>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace quicklog {

// Positive length in 0.01 mm: a plain decimal number, two decimals, above 0. With a sender the
// box is rewritten with two decimals, or set back to the field with the message.
bool CheckPositiveHundredths(QLineEdit* box, QWidget* sender, std::int32_t& field);
// Positive length typed in metres and stored in whole millimetres (truncated), above 0.
bool CheckPositiveMetres(QLineEdit* box, QWidget* sender, std::int32_t& field);
// An integer from minimum to maximum; outside it the range message. With a sender the box is
// rewritten as the plain integer, or set back to the field with the message.
bool CheckIntegerRange(QLineEdit* box, QWidget* sender, std::int32_t& field, std::int32_t minimum,
                       std::int32_t maximum, const char16_t* rangeMessage);
// The scale denominator: an integer above 0, stored without rewriting the box.
bool CheckScale(QLineEdit* box, QWidget* sender, std::int32_t& field);

// The key filters: true when the key is swallowed. Digits, the point and Backspace pass the
// first; digits, Backspace and a minus at the start of the box the second. Keys that type
// nothing (arrows, Delete, Tab) pass both.
bool FloatPlusKeyRefused(const QKeyEvent& event);
bool IntKeyRefused(const QKeyEvent& event, const QLineEdit& box);
// True for Enter (either key).
bool IsEnterKey(const QKeyEvent& event);

}  // namespace quicklog
