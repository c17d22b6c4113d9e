#pragma once
// The grid editing pattern of the main window's pages (the members of TBedManagerMainForm
// defined in Bedmanagermain_grid.cpp): the shared grid handlers, the edit commands with
// their undo recording and modified marks, the box handlers, the serials and names across
// the pages and the service operations; and the key rule of the number box.

#include <QChar>
#include <QString>

// Whether a typed character may enter a two-decimal number box holding `text` with the caret
// at `caret`: digits and Backspace always, "." once, "-" only at the start.
bool FloatBoxAcceptsKey(const QString& text, int caret, QChar key);
