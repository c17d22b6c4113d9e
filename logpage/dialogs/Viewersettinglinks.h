#pragma once
// The dialogs the detailed settings window and the main menu open on a layout, each behind
// one function here: the column and width dialog, the hatch priority, the table colours, the
// symbol sets, the laboratory-test names, the water-level selection, and the width the
// core-photo column needs. Each reports whether the user changed something. Tests answer any
// of them through the hooks.

#include "Boringlogtablecolorsetting.h"
#include "Boringsymbol.h"
#include "Labotestcolumnsetting.h"
#include "Viewerlogfilesetting.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;
class TLogViewerCoreImageManager;
class TLogViewerSettingData;

struct TSettingDialogHooks {
  std::function<bool(TLogViewerSettingData& layout, int coreImageWidth)> ColumnSetting;
  std::function<bool(std::vector<std::int32_t>& priority)> HatchPriority;
  std::function<bool(TBoringLogTableColorSetting& colors)> TableColors;
  std::function<bool(TBoringSymbolList& symbols, const QString& title, const QString& key)> SymbolSet;
  std::function<bool(TLaboShortTextList& texts)> LaboShortTexts;
  std::function<bool(TLaboTestColumnSetting& setting)> LaboCombineTexts;
  std::function<bool(std::vector<TDateWaterInfoList>& lists, const QStringList& names)> SelectWaterLevels;
  std::function<int(TLogViewerCoreImageManager& link, int scale)> CoreImageWidth;
};
// The hooks of the process; empty members leave the dialogs to their units.
TSettingDialogHooks& SettingDialogHooks();

// The column and width dialog on the layout, with the width the core photographs need (-1:
// not known).
bool RunColumnSettingDialog(QWidget* owner, TLogViewerSettingData& layout, int coreImageWidth);
// The hatch priority dialog on the hatch categories in priority order.
bool RunHatchPriorityDialog(QWidget* owner, std::vector<std::int32_t>& priority);
// The table colour dialog on a judgement table's colour list.
bool RunTableColorDialog(QWidget* owner, TBoringLogTableColorSetting& colors);
// The symbol dialog on a symbol list with its title and its list key.
bool RunSymbolSetDialog(QWidget* owner, TBoringSymbolList& symbols, const QString& title, const QString& key);
// The laboratory-test short-name and group-name dialogs.
bool RunLaboShortTextsDialog(QWidget* owner, TLaboShortTextList& texts);
bool RunLaboCombineTextsDialog(QWidget* owner, TLaboTestColumnSetting& setting);
// The water-level selection on one list of readings per name; false when there is no list or
// the user cancels.
bool RunSelectWaterLevelDialog(QWidget* owner, std::vector<TDateWaterInfoList>& lists, const QStringList& names);
// The width (0.01 mm) the core-photo column needs at the scale with the link's open file; -1
// when it is not known.
int CoreImageColumnWidth(TLogViewerCoreImageManager& link, int scale);
