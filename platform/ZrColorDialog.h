#pragma once
// The colour dialog of the suite: asks the user for a colour, starting from the given one.
// Tests answer it without a window through the hook.

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// The hook's answer: true and the colour set for OK, false for cancel.
using TZrColorDialogHook = std::function<bool(std::int32_t& color)>;

// Shows the dialog modally (or asks the hook); true and `color` (a TColor, 0x00BBGGRR) set on
// OK; false with `color` untouched on cancel.
bool ExecuteColorDialog(QWidget* parent, std::int32_t& color, const QString& caption = QString());
// Installs the hook; an empty one restores the dialog. Returns the previous hook.
TZrColorDialogHook SetColorDialogHook(TZrColorDialogHook hook);
