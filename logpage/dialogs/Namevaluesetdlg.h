#pragma once
// What the two name-value set dialogs ("短縮名の設定", "記号の設定") share: the frame of a file
// menu, the grid and the "設定"/"キャンセル" panel (the panel also serves "色の設定"), and the
// putting of a loaded set into the grid.

#include "ZrMessage.h"
#include "ZrValueListEditor.h"

#include <QString>

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

// Fills `panel` top down with "設定" (accepts `dialog`) and "キャンセル" (rejects it), 75 x 33 each.
void FillApplyCancelPanel(QDialog& dialog, QWidget* panel, QPushButton*& apply, QPushButton*& cancel);

// The controls the frame builds; the dialog keeps them under its own names.
struct TNameValueSetFrame {
  QMenuBar* Menu;
  QMenu* File;
  QAction* Load;
  QAction* Save;
  TValueListEditor* Editor;
  QPushButton* Apply;
  QPushButton* Cancel;
};

// Builds into `dialog`: the menu "ファイル(&F)" with "設定を読み込む(&L)" and `saveCaption`, the
// grid filling the dialog, and a panel 91 wide with "設定" (accepts) and "キャンセル" (rejects),
// 75 x 33 each. The dialog's font and its own grid options stay with the caller.
TNameValueSetFrame BuildNameValueSetFrame(QDialog& dialog, const QString& saveCaption);

// Puts the entries read from a set file into the grid (`key` and `value` name their cells):
// into an empty grid as they are; else, asked "現在のリストにマージしますか?" with `icon`, on yes
// the entries whose value the grid does not hold yet, on no in place of the grid's rows.
template <class List, class Entry = typename List::value_type>
void PutLoadedNameValueSet(TValueListEditor& editor, const List& loaded, QString Entry::*key, QString Entry::*value,
                           TZrMsgIcon icon) {
  const auto append = [&](const Entry& entry) { editor.InsertRow(entry.*key, entry.*value, true); };
  if (editor.RowCount() == 0) {
    for (const Entry& entry : loaded) append(entry);
  } else if (ShowPlatformMessage(QStringLiteral("現在のリストにマージしますか?"), QString(), TZrMsgButtons::YesNo,
                                 icon) == ZrMsgYes) {
    for (const Entry& entry : loaded) {
      bool known = false;
      for (int r = 0; r < editor.RowCount() && !known; ++r) known = editor.Values(r) == entry.*value;
      if (!known) append(entry);
    }
  } else {
    editor.Clear();
    for (const Entry& entry : loaded) append(entry);
  }
}
