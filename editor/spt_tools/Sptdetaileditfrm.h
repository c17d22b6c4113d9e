#pragma once
// "標準貫入試験 詳細貫入データ 入力": the blow-by-blow penetration records of every standard
// penetration test of a borehole in one grid, in per-blow mode (one column per blow holding its
// penetration) or blow-count mode (a pair of rows per test: steps of blows above the
// penetration they gave), shown in millimetres or centimetres, with a total beside each row;
// "標準貫入試験結果に反映" derives each test's three 10 cm intervals and totals.
//
// Penetrations are kept in whole millimetres; the unit only changes how the cells show them.
// What a loaded test holds that the grid cannot show (records without a blow number, with one
// met twice or beyond the columns) is kept aside by start depth and given back to the stored
// test of the same start depth, so a test the user never touched keeps every record.

#include "Sptdata.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QWidget;
class TAdvStringGrid;
class TBedEditSettingData;

// The input modes.
inline constexpr int kSPTPerBlowMode = 1;   // one column per blow
inline constexpr int kSPTBlowStepMode = 2;  // steps of several blows, pairs of rows

class TSPTDetailEditForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSPTDetailEditForm(QWidget* owner = nullptr);
  ~TSPTDetailEditForm() override;

  // --- controls ---
  QWidget* CommandPanel;
  QWidget* SPTPenetraitUnitPanel;     // "貫入量の単位"
  QRadioButton* SPTPenetraitUnitMMRadio;  // "mm"
  QRadioButton* SPTPenetraitUnitCMRadio;  // "cm" (preset)
  QWidget* InputMethodPanel;          // "入力方法"
  QRadioButton* ModeCalsRadio;        // "打撃回毎の貫入量"
  QRadioButton* ModeCustomRadio;      // "打撃回数(CALS非準拠)"
  QPushButton* CloseButton;           // "閉じる"
  TAdvStringGrid* SPTDetailSheet;
  TAdvStringGrid* TotalSheet;
  QStatusBar* SPTDetailStatusBar;

  // --- main menu ---
  QMenuBar* SPTDetailMainMenu;
  QAction* mfImportCSV;  // hidden
  QAction* mfSep1;       // hidden
  QAction* mfClose;      // "閉じる(&C)"
  // The edit menu's items are the actions themselves; meCopy and mePaste are the current
  // mode's copy and paste.
  QAction* meUndo;
  QAction* meRedo;
  QAction* meDelete;
  QAction* meCut;
  QAction* meCopy;
  QAction* mePaste;
  QAction* mUpdateSPT;  // "標準貫入試験結果に反映"

  // --- the two action sets (category "編集") ---
  QAction* RockSoilEditDelete;
  QAction* RockSoilEditCut;
  QAction* RockSoilEditCopy;
  QAction* RockSoilEditPaste;
  QAction* RockSoilEditUndo;
  QAction* RockSoilEditRedo;
  QAction* RockSoilEditInsertRow;
  QAction* RockSoilEditDeleteRow;
  QAction* RockSoilEditCopyRow;
  QAction* RockSoilEditInsertPasteRow;
  QAction* SPTDetailCustomEditDelete;
  QAction* SPTDetailCustomEditCut;
  QAction* SPTDetailCustomEditCopy;
  QAction* SPTDetailCustomEditPaste;
  QAction* SPTDetailCustomEditUndo;
  QAction* SPTDetailCustomEditRedo;
  QAction* SPTDetailCustomEditInsertRow;
  QAction* SPTDetailCustomEditDeleteRow;
  QAction* SPTDetailCustomEditCopyRow;
  QAction* SPTDetailCustomEditInsertCopyRow;

  // --- popup menus of the grid ---
  QMenu* SheetCalsPopupMenu;        // per-blow mode
  QMenu* SPTDetailCustomPopupMenu;  // blow-count mode
  QAction* spmSep2;
  QAction* spmInputRemark;          // "備考の入力"
  QAction* spcSep2;                 // blow-count mode: hidden
  QAction* spcInputRemark;          // blow-count mode: hidden

  // --- state ---
  bool Changed = false;
  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridState;
  bool AutoIme = false;
  int InputMode = kSPTPerBlowMode;
  bool UnitIsMM = false;
  std::vector<TSPT> SPTResults;

  // --- loads and stores ---
  void LoadPerBlowSheet(const std::vector<TSPTDetail>& details);
  void LoadBlowStepSheet(const std::vector<TSPTDetail>& details);
  void StorePerBlowSheet(std::vector<TSPTDetail>& details);
  void StoreBlowStepSheet(std::vector<TSPTDetail>& details);

  // --- handlers ---
  void ModeCalsRadioClick();
  void ModeCustomRadioClick();
  void SPTPenetraitUnitMMRadioClick();
  void SPTPenetraitUnitCMRadioClick();
  void mUpdateSPTClick();
  void spmInputRemarkClick();
  void mfCloseClick();

  void SPTDetailSheetEnter(QObject* sender);
  void SPTDetailSheetExit(QObject* sender);
  void SPTDetailSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void SPTDetailSheetMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void SPTDetailSheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void SPTDetailSheetMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void SPTDetailSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void SPTDetailSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush, QFont& font);
  void SPTDetailSheetGetAlignment(QObject* sender, int row, int col, TAlignment& hAlign, TVAlignment& vAlign);
  void SPTDetailSheetGridHint(QObject* sender, int col, int row, QString& hintText);
  void SPTDetailSheetClipboardPasteDone(QObject* sender, const TGridRect& pasted);
  void SPTDetailSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void SPTDetailSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);
  void SPTDetailSheetGetFloatFormat(QObject* sender, int col, int row, bool& isFloat, QString& floatFormat);

  // --- the actions' operations ---
  void SPTDetailSheetDeleteExecute();
  void SPTDetailSheetCutExecute();
  void SPTDetailSheetCopyExecute();
  void SPTDetailSheetPasteExecute();
  void SPTDetailCustomEditCopyExecute();
  void SPTDetailCustomEditPasteExecute();
  void SPTDetailSheetUndoExecute();
  void SPTDetailSheetRedoExecute();
  void SPTDetailSheetInsertRowExecute();
  void SPTDetailCustomEditInsertRowExecute();
  void SPTDetailSheetDeleteRowExecute();
  void RockSoilEditCopyRowExecute();
  void SPTDetailCustomEditCopyRowExecute();
  void RockSoilEditInsertCopyRowExecute();
  void SPTDetailCustomEditInsertCopyRowExecute();

  // The hint and status text of a cell: rowOffset counted from the first data row.
  static QString GetCellHintText(int rowOffset, int col, bool unitIsMM, int mode);
  // The totals of the rows first to last (data rows only).
  void UpdateRowTotals(int first, int last);

  // The control the commands work on: the focused widget, the grid when nothing has the focus.
  QWidget* ActiveControl() const;
  // The grid's popup of the current mode.
  QMenu* CurrentPopup() const;
  // Penetration texts of the display unit.
  static QString PenetrationText(int millimetres, bool unitIsMM);
  // The cell read in the display unit; no value when it is empty or no number.
  static TaInt ReadPenetration(const QString& text, bool unitIsMM);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildActions();
  void BuildMenus();
  void BindGrid();
  QAction* MakeAction(const char* name, const QString& caption, const QString& hint);
  QMenu* MakePopup(const char* name, std::initializer_list<std::pair<const char*, QAction*>> items);
  void SetMenuItems(QAction* copy, QAction* paste);
  void ClearGrids();
  void WriteHeaders();
  void SetTotalRowCount();
  // The row's total as a text, with `value` standing in for the cell at column `col`
  // (col -1: every cell as it stands).
  QString RowTotalText(int row, int col, const QString& value) const;
  bool IsPenetrationRow(int row) const;
  bool IsBlowCountRow(int row) const;
  // Blow-count mode: a selection from column 1 reaching beyond it must start on a blow-count
  // row and end on a penetration row.
  bool PairSafeSelection(const TGridRect& selection) const;
  void MergePairs(int firstRow, int lastRow);
  void AppendRowsAtEnd();
  void RecordGrid();
  // What the loaded tests hold that the grid cannot show, by start depth text, and the loaded
  // tests without a start depth; given back by the stores.
  void KeepUnshown(const TSPTDetail& test, const std::vector<TSPTDetailData>& unshown);
  void GiveBackUnshown(std::vector<TSPTDetail>& details) const;

  std::map<QString, std::vector<TSPTDetailData>> FUnshown;
  std::vector<TSPTDetail> FUndatedTests;
};

// The global form of the unit while EditSPTDetails runs.
extern TSPTDetailEditForm* SPTDetailEditForm;

// Tests: instead of running modally, EditSPTDetails shows the form and hands it here.
using TSPTDetailEditHook = std::function<void(TSPTDetailEditForm& form)>;
TSPTDetailEditHook SetSPTDetailEditHook(TSPTDetailEditHook hook);

// The conversion of one test by the update command (TSPT::SetFromDetail unless replaced; tests
// replace it to see a refused test). Returns the previous one.
using TSPTDetailConverter = std::function<bool(TSPT& result, TSPTDetail& test)>;
TSPTDetailConverter SetSPTDetailConverter(TSPTDetailConverter converter);

// Edits `details` in the dialog, opened in `mode` (1 per-blow, else blow-count). True when
// something was changed: then `mode` receives the mode the grid was stored in, `details` the
// grid and `results` the results of the last update command.
bool EditSPTDetails(int& mode, std::vector<TSPTDetail>& details, std::vector<TSPT>& results,
                    const TBedEditSettingData& settings);
