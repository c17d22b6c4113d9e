#pragma once
// A control's Tag: the one integer a form keeps on each of its controls (a required input's
// mark, a grid's undo set), held as the control's dynamic property "Tag". Read and written here
// only, so that every form agrees on its name and type.

#include <cstdint>

class QObject;

// The control's Tag; 0 when it was never set (or holds no integer).
std::intptr_t ZrControlTag(const QObject* control);
// Sets the control's Tag.
void ZrSetControlTag(QObject* control, std::intptr_t tag);
