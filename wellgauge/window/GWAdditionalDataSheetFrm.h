#pragma once
// The grid of the water levels added by hand: one tab per opened borehole file over one grid
// of observations (date, upper and lower depth of the observed interval, water level). The
// dialog edits a copy of the setting's file list and hands it back only when applied.
//
// A tab is stored when the user leaves it or applies the dialog; a row with text whose date
// cell cannot be read is named in a message, and the tab change or the apply is refused, so no
// edit is lost or written to another borehole. Undo restarts with each loaded tab.

#include "Gwlogfilelist.h"
#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabBar;
class TAdvStringGrid;

namespace wellgauge {

inline constexpr char16_t kMsgNoLogFileLoaded[] = u"柱状図ファイルが一つも読み込まれていません";
inline constexpr char16_t kMsgCancelAdditionalEdit[] = u"編集をキャンセルして画面を閉じます";

class TGWAdditionalDataSheetForm : public QDialog {
  Q_OBJECT
 public:
  // The columns of the grid.
  enum : int { kDateCol = 1, kUpperDepthCol = 2, kLowerDepthCol = 3, kWaterLevelCol = 4, kColCount = 5 };

  explicit TGWAdditionalDataSheetForm(QWidget* owner);
  ~TGWAdditionalDataSheetForm() override;

  // Tests: shown instead of run modally (RunModalDialog).
  static std::function<void(TGWAdditionalDataSheetForm&)> ModalHook;

  // Takes a copy of the list: one tab per entry, the first one shown.
  void SetBoringList(const std::vector<TGWLogFileItem>& list);
  // The grid from the entry of the selected tab (undo starts afresh).
  void LoadTab();
  // The grid into the entry of the shown tab. False, with a message naming the row and the
  // entry untouched, when a row with text has a date that cannot be read.
  bool SaveTab();
  // The prompt of a column (status panel and hint); empty for other columns.
  static QString GetColumnHint(int col);

  // --- controls ---
  QMenuBar* MainMenu = nullptr;
  QMenu* mEdit = nullptr;
  QAction* mApply = nullptr;   // "編集を終了する(&O)"
  QAction* mCancel = nullptr;  // "キャンセル(&C)"
  QTabBar* TabControl1 = nullptr;
  TAdvStringGrid* DataSheet = nullptr;
  QStatusBar* DataSheetStatusBar = nullptr;
  QLabel* DataSheetStatusPanel = nullptr;  // panel 0
  QMenu* DataSheetPopupMenu = nullptr;

  // --- actions (category "編集") ---
  QAction* DataSheetEditDelete = nullptr;
  QAction* DataSheetEditCut = nullptr;
  QAction* DataSheetEditCopy = nullptr;
  QAction* DataSheetEditPaste = nullptr;
  QAction* DataSheetEditUndo = nullptr;
  QAction* DataSheetEditRedo = nullptr;
  QAction* DataSheetEditInsertRow = nullptr;
  QAction* DataSheetEditDeleteRow = nullptr;
  QAction* DataSheetEditCopyRow = nullptr;
  QAction* DataSheetEditInsertPasteRow = nullptr;

  // --- handlers ---
  void TabControl1Change(int index);
  void DataSheetEnter(QObject* sender);
  void DataSheetExit(QObject* sender);
  void DataSheetKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void DataSheetMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  void DataSheetMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void DataSheetSelectCell(QObject* sender, int col, int row, bool& canSelect);
  void DataSheetGetCellColor(QObject* sender, int row, int col, QBrush& brush);
  void DataSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid);
  void DataSheetEditDeleteExecute();
  void DataSheetEditCutExecute();
  void DataSheetEditCopyExecute();
  void DataSheetEditPasteExecute();
  void DataSheetEditUndoExecute();
  void DataSheetEditRedoExecute();
  void DataSheetEditInsertRowExecute();
  void DataSheetEditDeleteRowExecute();
  void DataSheetEditCopyRowExecute();
  void DataSheetEditInsertPasteRowExecute();
  void mApplyClick();
  void mCancelClick();

  // The text of status panel 0.
  QString StatusText() const;
  // The popup item of an action (its object name with "pm" in place of "DataSheetEdit").
  QAction* PopupItemOf(const QAction* action) const;

  // --- state ---
  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridCommon;
  int ShownTab = 0;
  std::vector<TGWLogFileItem> FileList;
  bool Changed = false;
  bool Applied = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildActions();
  void BuildGrid();
  void SetStatusText(const QString& text);
  // The form's control the actions work on; none without one.
  QWidget* ActiveControl() const;
  // Closes the cell editor before the cells change under it from elsewhere.
  bool CloseEditor();
  void RecordGrid();
  bool FCentred = false;
};

// The main window's entry: edits the added observations of the list. False, the list
// unchanged, when it is empty (after a message) or the dialog was not applied.
bool EditAdditionalWaterLevels(std::vector<TGWLogFileItem>& list);

}  // namespace wellgauge
