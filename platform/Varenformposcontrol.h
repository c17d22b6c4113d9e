#pragma once
// The keeper of a dialog's position within one run: saved when the dialog closes, restored when
// it opens again; on its first opening the dialog may be placed beside the main window. One
// static instance per dialog kind; nothing is stored on disk.

#include <Qt>

#include <cstdint>

class QWidget;

namespace varen {

class TFormPosControl {
 public:
  static constexpr int kUnset = static_cast<int>(0x80000008u);

  // Stores the form's left, top and window state.
  void Save(const QWidget* form);
  // With a stored position: the form moves there (keeping its size) and takes the stored
  // state. Without one and with besideMain: left = the main window's left plus its width,
  // pulled left so that the form ends at the right edge of the main window's screen; top = the
  // main window's top plus 20. The main window is mainWindow, else the form's parent window.
  // A form not yet shown is placed so again at its first show, with the frame and the width
  // its layout then takes (called before the show, the form may have neither).
  void Restore(QWidget* form, bool besideMain, const QWidget* mainWindow = nullptr) const;

  bool IsStored() const { return FLeft != kUnset && FTop != kUnset; }
  int Left() const { return FLeft; }
  int Top() const { return FTop; }

 private:
  int FLeft = kUnset;
  int FTop = kUnset;
  Qt::WindowStates FState = Qt::WindowNoState;
};

}  // namespace varen
