#pragma once
// The ordering-agency list "発注機関リスト": the agencies of one source of the agency list as grid
// rows, the name and the two agency codes (up to exchange version 3, from version 4 on) per row.
// EditAgencyList runs it for the caller's list (see Masterlistedit).

#include "Agencydata.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QMenu;
class QPushButton;
class QStatusBar;
class QWidget;
class TAdvStringGrid;
class TSheetEditActions;

class TAgencyDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAgencyDialog(QWidget* owner = nullptr);
  ~TAgencyDialog() override;

  TAdvStringGrid* AgencySheet;
  QWidget* CommandPanel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QStatusBar* AgencyListStatusBar;
  TSheetEditActions* SheetActionManager;
  QMenu* SheetPopupMenu;

  // The input hint of a column (grid hint and status bar); empty for the other columns.
  static QString ColumnHint(int col);

  // The grid undo set (its own history), the grid editing state, the input-method switch.
  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridCommon;
  bool ImeSwitch = false;

  // Tests: instead of running modally, EditAgencyList shows the dialog and hands it here.
  static std::function<void(TAgencyDialog& dialog)> ModalHook;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void AgencySheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void AgencySheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void AgencySheetExit(QObject* sender);
};

// The dialog of the running call; null between calls.
extern TAgencyDialog* AgencyDialog;

// The sheet loader: one row per agency and one empty row after them; the Enter mode and the
// input-method switch of the grid.
void LoadAgencySheet(TAgencyDialog& dialog, const TAgencys& list, std::int32_t enterMode, bool imeSwitch);
// The sheet store: the list anew from the rows with a name (as typed), codes from their cells.
void StoreAgencySheet(TAgencyDialog& dialog, TAgencys& list, std::int32_t ownerTag);

// Edits the agencies of the owner tag's source; true when the user pressed "設定".
bool EditAgencyList(TAgencys& list, std::int32_t enterMode, bool imeSwitch, std::int32_t ownerTag);
