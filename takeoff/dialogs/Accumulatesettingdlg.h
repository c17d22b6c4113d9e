#pragma once
// "積算項目の設定": the five item lists a take-off sorts its quantities by (scaffolding, ground
// classes, SPT ground classes, in-situ tests, sampling methods), the rounding of a layer with
// two ground classes and the hatch set of the calculation drawings. The dialog edits copies;
// the document changes only when it is closed with "変更を反映して閉じる(&A)".
//
// While "[国交省]「設計業務等標準積算基準書」の項目準拠" is ticked the standard entries at the head of
// each list are locked (every entry but the trailing "その他", and for the sampling methods the
// first three only): no row can be inserted among them and none of them deleted. The sheets
// carry no undo set, so undo and redo do nothing here.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

#include "Boringhachdata.h"
#include "Varenadvstringgrid_common.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TBedAccumulateSettingData;
class TOpenDialog;
class TSheetEditActions;
struct TAccumulateItemList;

class TAccumulateSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TAccumulateSettingDialog(QWidget* owner = nullptr);
  ~TAccumulateSettingDialog() override;

  TVarenAdvStringGridCommon GridCommon;
  TBoringHachData HachData;
  bool Applied = false;

  QMenuBar* SettingMainMenu;
  QAction* mfLoad;
  QAction* msSaveAs;
  QAction* mfLoadHach;
  QAction* mfApplyClose;
  QAction* mfCancelClose;
  QAction* mStandard;
  QWidget* TopPanel;
  QCheckBox* StandardCheck;
  QGroupBox* ItemListGroup;
  QTabWidget* ItemListTabs;
  QWidget* BaseTab;
  QWidget* SoilTypeTab;
  QWidget* SoilTypeSPTTab;
  QWidget* SiteTestTab;
  QWidget* SamplingTab;
  TAdvStringGrid* BaseSheet;
  TAdvStringGrid* SoilTypeSheet;
  TAdvStringGrid* SoilTypeSPTSheet;
  TAdvStringGrid* SiteTestSheet;
  TAdvStringGrid* SamplingSheet;
  QGroupBox* RoundGroup;
  QGroupBox* RoundTypeRadios;  // "丸め方法", read by index
  QGroupBox* RoundNumRadios;   // "丸め単位", read by index
  QMenu* SettingPopupMenu;
  std::unique_ptr<TOpenDialog> OpenHachDialog;

  // The actions of the category "編集".
  QAction* BedAccumulateEditDelete;
  QAction* BedAccumulateEditCut;
  QAction* BedAccumulateEditCopy;
  QAction* BedAccumulateEditPaste;
  QAction* BedAccumulateEditUndo;
  QAction* BedAccumulateEditRedo;
  QAction* BedAccumulateEditInsertRow;
  QAction* BedAccumulateEditDeleteRow;

  // The dialog from the document and back (Store always succeeds).
  void SetSettingData(const TBedAccumulateSettingData& data);
  bool GetSettingData(TBedAccumulateSettingData& data);

  // The index of the chosen item of a radio group (-1 when none) and choosing one.
  static int RadioIndex(const QGroupBox* group);
  static void SetRadioIndex(QGroupBox* group, int index);

  void mfLoadClick();
  void msSaveAsClick();
  void mfLoadHachClick();
  void mfApplyCloseClick();
  void mfCancelCloseClick();
  void mStandardClick();
  void StandardCheckClick();
  void BedAccumulateEditInsertRowExecute();
  void BedAccumulateEditDeleteRowExecute();

  // One fixed-cell rule per sheet: while StandardCheck is ticked its first locked rows are
  // fixed in every column.
  void BaseSheetIsFixedCell(int row, int col, bool& isFixed) const;
  void SoilTypeSheetIsFixedCell(int row, int col, bool& isFixed) const;
  void SoilTypeSPTSheetIsFixedCell(int row, int col, bool& isFixed) const;
  void SiteTestSheetIsFixedCell(int row, int col, bool& isFixed) const;
  void SamplingSheetIsFixedCell(int row, int col, bool& isFixed) const;

  void SheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void SheetGetCellColor(QObject* sender, int row, int col, QBrush& brush);

  // The five sheets in the order of the tabs.
  TAdvStringGrid* Sheet(int index) const;

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TAccumulateSettingDialog& dialog)> ModalHook;

 private:
  TAdvStringGrid* MakeSheet(QWidget* tab, const QString& name, const QString& header);
  bool IsLockedRow(int row, int lockedRows) const;
  void ShowLists(const TBedAccumulateSettingData& data);

  TSheetEditActions* FActions;
  QButtonGroup* FRoundTypeButtons;
  QButtonGroup* FRoundNumButtons;
};

// Fills a sheet from a list (entry i in data row i: symbol in column 1, name in column 2), and a
// list from a sheet (rows with an empty name skipped, texts taken as they stand).
void SetItemListSheet(TAdvStringGrid* grid, const TAccumulateItemList& list);
void GetItemListSheet(TAdvStringGrid* grid, TAccumulateItemList& list);

// Asks the grid's own fixed-cell rule, column 1, for every row of the control's grid's
// selection; at the first fixed row shows "固定セル中" followed by `tail` and gives true.
bool SelectionHasFixedRow(QObject* control, const QString& tail);

// Edits the document's item lists, rounding and hatch set; true when they were applied.
bool ShowAccumulateSettingDialog(TBedAccumulateSettingData& data);
