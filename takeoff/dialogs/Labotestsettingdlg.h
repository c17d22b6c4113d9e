#pragma once
// "室内試験略号と並べの設定": the take-off's laboratory-test definitions, in the order the quantity
// tables and calculation drawings show them, each with its abbreviation in the summary table
// (一覧表名) and in the calculation drawing (計算図名). Tests are added, deleted and moved; lists
// are loaded from and saved to ".lts" files, or the standard list is read again. The dialog works
// on a copy; the document's list changes only when it is closed with "設定".
//
// An abbreviation is unique in its column (empty ones too, by exact text). Delete, cut and
// paste on a selection outside cell edit mode are carried into the definitions cell by cell
// under that rule (a refused cell gets its old text back), so the grid always shows what "設定"
// applies; the test names cannot be changed in the grid. The dialog offers no undo.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "Labotestdefinition.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QWidget;
class TAdvStringGrid;
class TOpenDialog;
class TSaveDialog;
class TSheetEditActions;

class TLaboTestSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TLaboTestSettingDialog(QWidget* owner = nullptr);
  ~TLaboTestSettingDialog() override;

  TVarenAdvStringGridCommon GridCommon;
  TVarenAdvStringGridUndoSet UndoSet;  // recorded for the grid, never put into its Tag
  TLaboTestStore Definitions;          // only its definition list is used

  QMenuBar* LaboTestMenu;
  QAction* mfLoad;
  QAction* mfSaveAs;
  QAction* mfLoadDefault;
  QAction* mfCancel;
  QWidget* CommandPanel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QToolButton* UpButton;
  QToolButton* DownButton;
  QPushButton* AddTestButton;
  QPushButton* DeleteTestButton;
  TAdvStringGrid* LaboTestSheet;
  std::unique_ptr<TOpenDialog> OpenLtsDialog;
  std::unique_ptr<TSaveDialog> SaveLtsDialog;

  // The actions of the category "編集", reached by their shortcuts.
  QAction* BedAccumulateEditDelete;
  QAction* BedAccumulateEditCut;
  QAction* BedAccumulateEditCopy;
  QAction* BedAccumulateEditPaste;
  QAction* BedAccumulateEditUndo;
  QAction* BedAccumulateEditRedo;

  // The grid from Definitions: entry i in data row i (one empty row for an empty list).
  void ShowDefinitions();

  void ApplyButtonClick();
  void mfCancelClick();
  void mfLoadClick();
  void mfSaveAsClick();
  void mfLoadDefaultClick();
  void UpButtonClick();
  void DownButtonClick();
  void AddTestButtonClick();
  void DeleteTestButtonClick();
  void LaboTestSheetIsFixedCell(int row, int col, bool& isFixed) const;
  void LaboTestSheetEnter(QObject* sender);
  void LaboTestSheetCellValidate(int col, int row, QString& value, bool& valid);
  void BedAccumulateEditDeleteExecute();
  void BedAccumulateEditCutExecute();
  void BedAccumulateEditPasteExecute();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TLaboTestSettingDialog& dialog)> ModalHook;

 private:
  // The entry of the current row; -1 when the row holds none.
  int CurrentEntry() const;
  void WriteRow(int index);
  // An abbreviation for entry `index` in column 1 or 2: false, with the message, when another
  // entry already has it.
  bool TakeAbbreviation(int col, int index, const QString& text);
  // The grid's data cells carried into Definitions after a command on a selection.
  void TakeGridCells();

  TSheetEditActions* FActions;
};

// Edits the definition list on a copy; true, with the list replaced, when closed with "設定".
bool ExecuteLaboTestSettingDialog(QWidget* owner, TLaboTestDefinitions& definitions);
