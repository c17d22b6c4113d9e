#pragma once
// The clipboard commands and the Delete key sent to a box (an edit box, an editable combo box's
// line or a memo), as the shared edit handlers of every form send them when the focus is in a
// box rather than in a grid. Other controls ignore them.

class QWidget;

enum class TZrEditMessage { Cut, Copy, Paste, Delete };

// The control an edit command works on: an editable combo box's inner line edit stands for its
// combo box; any other control (null included) for itself.
QWidget* ZrEditCommandControl(QWidget* control);

// Cut, copy, paste or delete the selection of the box (Delete with no selection deletes the
// character after the cursor); nothing for a control that is no box or for null.
void ZrSendEditMessage(QWidget* control, TZrEditMessage message);
