#pragma once
// The detailed quantity table of one boring at a time, "ボーリング別詳細集計表": every layer part
// of every hole with its bottom depth, rock class and thickness, its length under its class
// column (boring kind, core, diameter, ground class), the holes grouped by depth band, the
// deepest band first, with a "計" row per band. One tab per boring; the menu saves, prints
// ("数量詳細計算表") or copies the table.

#include <QDialog>

#include <functional>

#include "Accumulateboringtree.h"
#include "Accumulatesheetcommand.h"
#include "ZrFileDialogs.h"

class QScrollArea;
namespace stratsum {
class TBoringTabBar;
}
class TAdvPreviewDialog;
class TAdvStringGrid;
class TBedAccumulateSettingData;

class TAccumulateBoringSumForm : public QDialog {
  Q_OBJECT
 public:
  // The document is not owned and must outlive the window.
  TAccumulateBoringSumForm(QWidget* owner, TBedAccumulateSettingData* document);
  ~TAccumulateBoringSumForm() override;

  // Sorts the document's records, makes one tab per boring and shows the boring of the index
  // (the first one for an index outside the borings).
  void LoadTabs(int tabIndex);
  // The table of the boring whose tree was built last.
  void BuildTable();
  // The band's label merged over its rows and the "計" row below them, with the column sums.
  void WriteBandTotal(int startRow, int rowCount, const QString& label);
  // The headers below a boring-kind column from the row down to row 4; false after a
  // misplaced boring-kind node (shown as "system error"), which ends all header writing.
  bool WriteHeaders(const TAccumulateBoringTreeNode& node, int row);

  // Handlers.
  void FormShow();
  void BoringTabChange(int index);
  void mfSaveClick();
  void mfPrintClick();
  void meCopyClick();
  void mfCloseClick();

  stratsum::TBoringTabBar* BoringTab = nullptr;
  QScrollArea* ViewBox = nullptr;
  TAdvStringGrid* BoringSumSheet = nullptr;
  TAdvPreviewDialog* BoringPreviewDialog = nullptr;
  TSaveDialog SaveSheetDialog;
  TTableWindowMenu AccumulateSumMainMenu;

  TBedAccumulateSettingData* Document = nullptr;
  TAccumulateBoringTree BoringTree;
  // The boring the tree was built for; -1 before the first build.
  int BoringIndex = -1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowBoring(int index);
};

// Builds the window on the boring of the tab index and shows it modally (its hook in tests),
// owned by `owner` or else the active window. False, with nothing shown, when the document
// holds no boring.
bool ShowAccumulateBoringSum(TBedAccumulateSettingData* document, int tabIndex, QWidget* owner = nullptr);
using TAccumulateBoringSumHook = std::function<void(TAccumulateBoringSumForm&)>;
TAccumulateBoringSumHook SetAccumulateBoringSumHook(TAccumulateBoringSumHook hook);
