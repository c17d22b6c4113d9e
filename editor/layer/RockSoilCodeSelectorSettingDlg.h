#pragma once
// The user's rock and soil names "地質・土質名 ユーザー選択肢設定": one row per user code 920 to
// 939, entry i the name of code 920 + i (an empty entry keeps its code's place).

#include "Varenadvstringgrid_common.h"
#include "Varenadvstringgridundo.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QMenu;
class QPushButton;
class TAdvStringGrid;
class TSheetEditActions;

class TRockSoilCodeSelectorSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TRockSoilCodeSelectorSettingDialog(QWidget* owner = nullptr);
  ~TRockSoilCodeSelectorSettingDialog() override;

  TAdvStringGrid* SelList;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  TSheetEditActions* Actions;
  QMenu* SelListPopup;

  // The header, the codes and the first 20 entries; restarts the undo history.
  void SetList(const QStringList& list);
  // ReplaceChoiceList over the name column, top to bottom.
  bool GetList(QStringList& list) const;

  TVarenAdvStringGridUndoSet UndoSet;
  TVarenAdvStringGridCommon GridCommon;

  // Tests: instead of running modally, the entry shows the dialog and hands it here.
  static std::function<void(TRockSoilCodeSelectorSettingDialog& dialog)> ModalHook;
};

// The dialog for the caller's list: true when the user confirmed and the list was replaced.
bool EditRockSoilSelectorList(QWidget* owner, QStringList& list);
