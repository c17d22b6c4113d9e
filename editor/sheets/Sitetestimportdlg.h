#pragma once
// The in-situ test import: a folder's public data sheets of the open borehole listed, the user
// moving the wanted ones right, and the chosen ones written into the borehole document under
// the same-depth rule (Sitetestimportwrite).

#include "Sitetestimportwrite.h"

#include <QDialog>

#include <functional>
#include <vector>

class QPushButton;
class TAdvStringGrid;

class TSiteTestImportDialog : public QDialog {
 public:
  explicit TSiteTestImportDialog(QWidget* owner = nullptr);

  // A copy of the items, none selected; both grids one data row per item.
  void SetItems(const std::vector<TSiteTestImportItem>& items);
  // The unselected items into OrgSheet, the selected ones into ReadSheet, in list order.
  void UpdateSheets();
  // Both lists as wide as their columns (at least kListWidth), the dialog with them, within the
  // screen.
  void FitListsToColumns();
  void AddButtonClick();
  void RemoveButtonClick();
  void ApplyButtonClick();
  // The selected items written into the document; the same-depth question is asked through
  // AskSiteTestOverwrite.
  void ImportChosen(TBoringLogData& data);

  std::vector<TSiteTestImportItem> Items;
  bool Confirmed = false;
  TAdvStringGrid* OrgSheet;
  TAdvStringGrid* ReadSheet;
  QPushButton* AddButton;
  QPushButton* RemoveButton;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  // The standard sizes of a list and of the dialog.
  static constexpr int kListWidth = 410;
  static constexpr int kListHeight = 253;
  static constexpr int kDialogWidth = 864;

  // Tests: the shown dialog is handed here instead of running modally.
  static std::function<void(TSiteTestImportDialog& dialog)> ModalHook;

 protected:
  // Shown, the window has its frame: the lists are fitted again so that the dialog with its
  // frame stays inside the screen.
  void showEvent(QShowEvent* event) override;
};

// Tells whether the file is a handled data sheet of the borehole with this header, with its kind
// and depth range. A file that cannot be read is no sheet.
bool CheckSiteTestSheet(const QString& path, const TBoringLogInfo& header, int& kind, TDepth& upper, TDepth& lower);

// The whole command over the document: folder, scan, choice, import. True when the choice was
// confirmed with "取り込み" (whatever the import then did).
bool ImportSiteTestSheets(TBoringLogData& data);
