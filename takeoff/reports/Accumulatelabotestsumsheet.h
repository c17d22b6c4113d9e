#pragma once
// The laboratory-test table of one boring at a time, "室内試験数量表": every sampling with its
// depth range and sample number and how many of each test in use were ordered on it, with a
// "計" row. One tab per boring; the menu saves, prints or copies the table. The document is
// only read.

#include <QDialog>

#include <functional>

#include "Accumulatesheetcommand.h"
#include "ZrFileDialogs.h"

class QScrollArea;
namespace stratsum {
class TBoringTabBar;
}
class TAdvPreviewDialog;
class TAdvStringGrid;
class TBedAccumulateSettingData;

class TAccumulateLaboTestSumForm : public QDialog {
  Q_OBJECT
 public:
  // The document is not owned and must outlive the window.
  TAccumulateLaboTestSumForm(QWidget* owner, TBedAccumulateSettingData* document);
  ~TAccumulateLaboTestSumForm() override;

  // One tab per boring; shows the boring of the index (the first one for an index outside the
  // borings).
  void LoadTabs(int tabIndex);
  // The table of the boring of the selected tab; the grid emptied, merges included, first.
  void BuildTable();

  // Handlers.
  void FormShow();
  void LaboTestTabChange(int index);
  void mfSaveClick();
  void mfPrintClick();
  void meCopyClick();
  void mfCloseClick();

  stratsum::TBoringTabBar* LaboTestTab = nullptr;
  QScrollArea* ViewBox = nullptr;
  TAdvStringGrid* LaboTestSumSheet = nullptr;
  TAdvPreviewDialog* LaboTestPreviewDialog = nullptr;
  TSaveDialog SaveSheetDialog;
  TTableWindowMenu AccumulateSumMainMenu;

  TBedAccumulateSettingData* Document = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Builds the window on the boring of the tab index and shows it modally (its hook in tests),
// owned by `owner` or else the active window. False, with nothing shown, when the document
// holds no boring.
bool ShowAccumulateLaboTestSum(QWidget* owner, TBedAccumulateSettingData* document, int tabIndex);
using TAccumulateLaboTestSumHook = std::function<void(TAccumulateLaboTestSumForm&)>;
TAccumulateLaboTestSumHook SetAccumulateLaboTestSumHook(TAccumulateLaboTestSumHook hook);
