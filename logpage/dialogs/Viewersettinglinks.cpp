#include "Viewersettinglinks.h"

#include "Boringlogtablecolorsettingdlg.h"
#include "ColumnSettingDlg2.h"
#include "CombineNameDlg.h"
#include "Logviewercoreimagemanager.h"
#include "Logviewersettingdata.h"
#include "PrioritySelectDlg.h"
#include "Selwaterleveldlg.h"
#include "ShortNameDlg.h"
#include "Symbolsettingdlg.h"

TSettingDialogHooks& SettingDialogHooks() {
  static TSettingDialogHooks hooks;
  return hooks;
}

// Each function asks its hook first, then opens its dialog.

bool RunColumnSettingDialog(QWidget* owner, TLogViewerSettingData& layout, int coreImageWidth) {
  if (SettingDialogHooks().ColumnSetting) return SettingDialogHooks().ColumnSetting(layout, coreImageWidth);
  return ShowColumnSettingDialog(owner, layout, coreImageWidth);
}

bool RunHatchPriorityDialog(QWidget*, std::vector<std::int32_t>& priority) {
  if (SettingDialogHooks().HatchPriority) return SettingDialogHooks().HatchPriority(priority);
  return EditHatchPriority(priority);
}

bool RunTableColorDialog(QWidget* owner, TBoringLogTableColorSetting& colors) {
  if (SettingDialogHooks().TableColors) return SettingDialogHooks().TableColors(colors);
  return ShowBoringLogTableColorSettingDialog(owner, colors);
}

bool RunSymbolSetDialog(QWidget*, TBoringSymbolList& symbols, const QString& title, const QString& key) {
  if (SettingDialogHooks().SymbolSet) return SettingDialogHooks().SymbolSet(symbols, title, key);
  return EditSymbolSet(symbols, title, key);
}

bool RunLaboShortTextsDialog(QWidget*, TLaboShortTextList& texts) {
  if (SettingDialogHooks().LaboShortTexts) return SettingDialogHooks().LaboShortTexts(texts);
  return EditLaboShortTexts(texts);
}

bool RunLaboCombineTextsDialog(QWidget*, TLaboTestColumnSetting& setting) {
  if (SettingDialogHooks().LaboCombineTexts) return SettingDialogHooks().LaboCombineTexts(setting);
  return EditLaboCombineTexts(setting);
}

bool RunSelectWaterLevelDialog(QWidget*, std::vector<TDateWaterInfoList>& lists, const QStringList& names) {
  if (lists.empty()) return false;
  if (SettingDialogHooks().SelectWaterLevels) return SettingDialogHooks().SelectWaterLevels(lists, names);
  // The dialog works on the copies' record: one entry per list, named by its file.
  TWaterLevelCopyLists entries(lists.size());
  for (std::size_t i = 0; i < lists.size(); ++i) entries[i].water_levels = lists[i];
  if (!ShowSelectWaterLevelDialog(entries, names)) return false;
  for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = entries[i].water_levels;
  return true;
}

int CoreImageColumnWidth(TLogViewerCoreImageManager& link, int scale) {
  if (SettingDialogHooks().CoreImageWidth) return SettingDialogHooks().CoreImageWidth(link, scale);
  return link.GetColumnWidth(scale);
}
