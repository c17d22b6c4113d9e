#pragma once
// The input method of a window: on (open, Japanese conversion ready) or off (closed, plain
// keys). A program on Linux cannot switch the user's input method itself; what it can do is
// tell Qt whether a widget takes input-method text at all (Qt::WA_InputMethodEnabled), which
// the platform's input context follows. The dialogs and sheets switch it per field or column.

#include <QWidget>

enum class TZrImeMode : int {
  Closed = 1,  // plain key input (numbers, codes)
  Open = 2,    // input-method text (names)
};

// Switches the widget's input method. A sheet grid and its open in-place editor follow each
// other: switching one switches both, and an editor opened later takes the grid's mode.
// Nothing for a null widget.
void ZrSetWidgetImeMode(QWidget* widget, TZrImeMode mode);
// The property of a grid that holds its switched mode (a bool, true for open), which the
// grid hands on to each in-place editor it opens.
inline constexpr char kZrGridImeOpenProperty[] = "ZrImeOpen";

// The same for the widget that has the keyboard focus; false when no widget has it.
bool ZrSetFocusImeMode(TZrImeMode mode);
// The mode the widget is in.
TZrImeMode ZrWidgetImeMode(const QWidget* widget);
