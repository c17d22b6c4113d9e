#pragma once
// The choice of the groundwater readings to draw, "表示する水位の選択": one tab per log file, a
// grid of its readings with a check box each. Works on a copy of the per-file lists and gives
// back the shown flags only on "設定".

#include "Viewerlogfilesetting.h"
#include "ZrAdvStringGrid.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QPushButton;
class QTabBar;

using TWaterLevelCopyLists = std::vector<TWaterLevelCopyList>;

class TSelectWaterLevelDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TSelectWaterLevelDialog(QWidget* owner = nullptr);

  QTabBar* LogFilesTab;
  TAdvStringGrid* WaterLevelSheet;
  QPushButton* CheckAllButton;
  QPushButton* UncheckAllButton;
  QPushButton* UncheckWorkAfterButton;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  // The working copy, one tab per entry (the entry's name, else the file name of its path).
  void SetLogFiles(const TWaterLevelCopyLists& entries, const QStringList& paths);
  void FillSheet(int index);
  // The check states of the current tab into the working copy.
  void StoreChecks();
  const TWaterLevelCopyLists& Entries() const { return FEntries; }
  bool Applied() const { return FApplied; }
  int CurrentTab() const { return FCurrentTab; }

  void LogFilesTabChanging();
  void LogFilesTabChange();
  void CheckAllButtonClick();
  void UncheckAllButtonClick();
  void UncheckWorkAfterButtonClick();
  void ApplyButtonClick();
  void WaterLevelSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void WaterLevelSheetIsFixedCell(QObject* sender, int row, int col, bool& isFixed);

  // Tests: instead of running modally, ShowSelectWaterLevelDialog shows the dialog and hands it here.
  static std::function<void(TSelectWaterLevelDialog& dialog)> ModalHook;

 private:
  void SetAllChecks(bool state);
  TWaterLevelCopyLists FEntries;
  int FCurrentTab = -1;
  bool FUpdating = false;
  bool FApplied = false;
};

// Texts of the grid: the work-status and level-kind columns for their codes.
QString WaterLevelWorkStatusText(const TDateWaterInfo& reading);
QString WaterLevelKindText(std::int32_t code);

// Lets the user choose the readings to draw per file; false at once without an entry. On
// "設定" the entries take the chosen shown flags and the result is true.
bool ShowSelectWaterLevelDialog(TWaterLevelCopyLists& entries, const QStringList& paths);
