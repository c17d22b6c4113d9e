/*
 * Passes requests for settings dialogs on to one shared table of hooks, so that callers need no
 * direct tie to the dialogs' own code. A Run function hands its arguments, without the QWidget, to
 * its hook and returns the hook's answer, or false while the hook is unset.
 */
#include "Viewersettinglinks.h"

#include "Logviewercoreimagemanager.h"
#include "Logviewersettingdata.h"

TSettingDialogHooks& SettingDialogHooks() {
  // Built on the first call and then shared: a hook set through the returned reference holds for
  // later calls.
  static TSettingDialogHooks hooks;
  return hooks;
}

// Each function asks its hook first; the dialog's own call takes the place of "false" when
// the dialog's unit is linked.

bool RunColumnSettingDialog(QWidget*, TLogViewerSettingData& layout, int coreImageWidth) {
  if (SettingDialogHooks().ColumnSetting) return SettingDialogHooks().ColumnSetting(layout, coreImageWidth);
  return false;
}

bool RunHatchPriorityDialog(QWidget*, std::vector<std::int32_t>& priority) {
  if (SettingDialogHooks().HatchPriority) return SettingDialogHooks().HatchPriority(priority);
  return false;
}

bool RunTableColorDialog(QWidget*, TBoringLogTableColorSetting& colors) {
  if (SettingDialogHooks().TableColors) return SettingDialogHooks().TableColors(colors);
  return false;
}

bool RunSymbolSetDialog(QWidget*, TBoringSymbolList& symbols, const QString& title, const QString& key) {
  if (SettingDialogHooks().SymbolSet) return SettingDialogHooks().SymbolSet(symbols, title, key);
  return false;
}

bool RunLaboShortTextsDialog(QWidget*, TLaboShortTextList& texts) {
  if (SettingDialogHooks().LaboShortTexts) return SettingDialogHooks().LaboShortTexts(texts);
  return false;
}

bool RunLaboCombineTextsDialog(QWidget*, TLaboTestColumnSetting& setting) {
  if (SettingDialogHooks().LaboCombineTexts) return SettingDialogHooks().LaboCombineTexts(setting);
  return false;
}

bool RunSelectWaterLevelDialog(QWidget*, std::vector<TDateWaterInfoList>& lists, const QStringList& names) {
  // An empty list ends here as false, so the hook can count on at least one entry.
  if (lists.empty()) return false;
  if (SettingDialogHooks().SelectWaterLevels) return SettingDialogHooks().SelectWaterLevels(lists, names);
  return false;
}

int CoreImageColumnWidth(TLogViewerCoreImageManager& link, int scale) {
  if (SettingDialogHooks().CoreImageWidth) return SettingDialogHooks().CoreImageWidth(link, scale);
  // -1 marks that no hook could give a width; test for it before using the result in a layout.
  return -1;
}
