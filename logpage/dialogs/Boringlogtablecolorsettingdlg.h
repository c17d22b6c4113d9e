#pragma once
// The colours of a classification table, "色の設定": one row per symbol with its colour in the
// cell beside it, chosen from the palette drop-down. The caller's list changes only on "設定".

#include "Boringlogtablecolorsetting.h"
#include "ZrAdvStringGrid.h"

#include <QDialog>

#include <functional>

class QPushButton;

class TBoringLogTableColorSettingDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TBoringLogTableColorSettingDialog(QWidget* owner = nullptr);

  TAdvStringGrid* ColorSheet;
  QWidget* CommandPanel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // The working copy and the grid: the symbols in column 0, their colours in column 1.
  void SetColorTable(const TBoringLogTableColorSetting& table);
  // The working copy with the colours of the grid.
  TBoringLogTableColorSetting GetColorTable() const;
  void ColorSheetGetEditorType(QObject* sender, int col, int row, TEditorType& editor);

  // Tests: instead of running modally, the call shows the dialog and hands it here.
  static std::function<void(TBoringLogTableColorSettingDialog& dialog)> ModalHook;

 private:
  TBoringLogTableColorSetting FTable;
};

// Edits the colours of the list; on "設定" the list takes them and the result is true.
bool ShowBoringLogTableColorSettingDialog(QWidget* owner, TBoringLogTableColorSetting& table);
