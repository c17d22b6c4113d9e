#pragma once
// The user's colour-tone choices "色調選択の設定": up to 100 entries in a 10 by 10 grid, entry k
// in row k div 10, column k mod 10; "標準にする" fills the grid with the standard colour tones.
// Also the rule both user choice-list dialogs replace the caller's list by.

#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QMenu;
class QPushButton;
class TAdvStringGrid;
class TSheetEditActions;

// The grid's texts (trimmed, in order) against the list: changed when a text differs from the
// entry at its place, or a text past the list's end is not empty. Changed: the list becomes the
// texts up to the last non-empty one (empty ones before it kept as places) and the result is
// true; otherwise the list stays exactly as it was and the result is false.
bool ReplaceChoiceList(const QStringList& cellTexts, QStringList& list);

// Wires a choice grid to the form's editing state and undo set: the events handed on, the
// input method opened in each selected cell, the edit actions on the form and the grid's
// context menu. Both user choice-list dialogs use it.
QMenu* ConnectChoiceGrid(TAdvStringGrid* grid, TVarenAdvStringGridCommon& common,
                         TVarenAdvStringGridUndoSet& undo, TSheetEditActions* actions);

class TColorSelectorSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TColorSelectorSettingDialog(QWidget* owner = nullptr);
  ~TColorSelectorSettingDialog() override;

  TAdvStringGrid* SelList;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* ResetButton;  // "標準にする"
  TSheetEditActions* Actions;
  QMenu* SelListPopup;

  // Empties the grid, writes the first 100 entries and restarts the undo history.
  void SetList(const QStringList& list);
  // See ReplaceChoiceList over the 100 cells.
  bool GetList(QStringList& list) const;
  // After "標準設定に戻します" answered Yes: the grid from the standard colour tones, or
  // "標準設定の読み込みに失敗しました" with the grid as it was.
  void ResetButtonClick();

  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridCommon;

  // Tests: instead of running modally, the entry shows the dialog and hands it here.
  static std::function<void(TColorSelectorSettingDialog& dialog)> ModalHook;
};

// The dialog for the caller's list: true when the user confirmed and the list was replaced.
bool EditColorSelectorList(QWidget* owner, QStringList& list);
