#pragma once
// The edit actions of the sheet forms (category "編集"): delete, cut, copy, paste, undo and redo,
// and in the table editors insert and delete rows; each with its caption, its shortcuts and its
// hint, on the form and on the grid's context menu.
//
// The actions work on the form's focused control through the form's grid editing state: on a
// grid the selection, in cell edit mode the cell's editor. While the focus is in a grid (its
// in-place editor included) the form takes the actions' keys first, before a line editor can
// claim Ctrl+X, Ctrl+C, Ctrl+V or Ctrl+Z for itself (shortcut override). After delete, cut and
// paste outside cell edit mode the grid's new contents become one undo step of the grid's
// undo set (kept in its Tag); typing into a cell records nothing here.

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

class QAction;
class QMenu;
class QWidget;
class TAdvStringGrid;
class TVarenAdvStringGridCommon;
class TVarenAdvStringGridUndoSet;

// The category of every edit action.
inline constexpr char16_t kSheetEditCategory[] = u"編集";

class TSheetEditActions : public QObject {
  Q_OBJECT
 public:
  // The actions are children of the form and added to it, so their shortcuts hold while the
  // form is the active window; `common` is the form's grid editing state.
  TSheetEditActions(QWidget* form, TVarenAdvStringGridCommon& common);
  ~TSheetEditActions() override;

  QAction* RockSoilEditDelete;     // "削除(&D)" Del
  QAction* RockSoilEditCut;        // "切り取り(&T)" Ctrl+X
  QAction* RockSoilEditCopy;       // "コピー(&C)" Ctrl+C, Ctrl+Ins
  QAction* RockSoilEditPaste;      // "貼り付け(&P)" Ctrl+V, Shift+Ins
  QAction* RockSoilEditUndo;       // "元に戻す(&U)" Ctrl+Z
  QAction* RockSoilEditRedo;       // "やり直し(&R)" Shift+Ctrl+Z
  QAction* RockSoilEditInsertRow;  // "行の挿入(&I)"
  QAction* RockSoilEditDeleteRow;  // "行の削除(&D)"

  // Names the eight actions as a form calls its own: prefix + "Delete", "Cut", "Copy",
  // "Paste", "Undo", "Redo", "InsertRow", "DeleteRow".
  void NameActions(const QString& prefix);

  // The grid's context menu: one item per (item name, action) in order, a null action for a
  // separator of that name. An item shows its action's caption and shortcut and runs it.
  QMenu* MakePopupMenu(TAdvStringGrid* grid, std::initializer_list<std::pair<const char*, QAction*>> items);

  // Over the row headers the context menu offers only its row items ("spmInsertRow",
  // "spmDeleteRow"), elsewhere everything else; the separator `keptSeparator` stays as it is.
  static void ShowRowItemsOnly(QMenu* popup, bool rows, const QString& keptSeparator);

  // The operations of the actions, on the form's focused control (nothing without one).
  void RockSoilEditDeleteExecute();
  void RockSoilEditCutExecute();
  void RockSoilEditCopyExecute();
  void RockSoilEditPasteExecute();
  void RockSoilEditUndoExecute();
  void RockSoilEditRedoExecute();
  void RockSoilEditInsertRowExecute();
  void RockSoilEditDeleteRowExecute();

  // A further action of the category on the form: its name, caption and hint ("tip|status").
  QAction* MakeAction(const char* name, const QString& caption, const QString& hint);

  // The form's control the actions work on: its focused widget, else none.
  QWidget* ActiveControl() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Records the grid's contents as one step when it is not in cell edit mode.
  static void RecordGrid(TAdvStringGrid* grid);
  static TVarenAdvStringGridUndoSet* UndoSetOf(const TAdvStringGrid* grid);
  bool IsOwnKey(int key, Qt::KeyboardModifiers modifiers) const;

  QWidget* FForm;
  TVarenAdvStringGridCommon& FCommon;
};
