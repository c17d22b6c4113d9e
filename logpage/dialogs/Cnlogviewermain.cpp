/*
 * Holds one pointer to the registered main form and forwards calls through it, testing for null
 * each time. The form is not owned here, so it must unregister before it is destroyed.
 */
#include "Cnlogviewermain.h"

namespace {
// Returns the pointer by reference so that registering and leaving can assign to it.
TLogViewerMainFormLink*& MainForm() {
  static TLogViewerMainFormLink* form = nullptr;
  return form;
}
}  // namespace

void RegisterLogViewerMainForm(TLogViewerMainFormLink* form) { MainForm() = form; }

void UnregisterLogViewerMainForm(TLogViewerMainFormLink* form) {
  // If a second form has registered since, the first one leaving does not clear it.
  if (MainForm() == form) MainForm() = nullptr;
}

void ShowLayoutOnMainForm(TLogViewerSettingData* layout) {
  if (MainForm()) MainForm()->UpdateView(layout);
}

void ApplyLayoutToMainForm(const TLogViewerSettingData& layout) {
  if (MainForm()) MainForm()->ApplyLayout(layout);
}

bool CheckLogTypeOnMainForm(int code) { return MainForm() && MainForm()->CheckLogTypeMenu(code); }

bool CheckPageWidthOnMainForm(int flag) { return MainForm() && MainForm()->CheckPageWidthMenu(flag); }

void RefreshWaterLevelsOnMainForm() {
  if (MainForm()) MainForm()->RefreshWaterLevels();
}

int GetCurrentBoringIndex() { return MainForm() ? MainForm()->GetCurrentBoringIndex() : -1; }

TBoringLogList* GetOpenBorings() { return MainForm() ? &MainForm()->OpenBorings() : nullptr; }
