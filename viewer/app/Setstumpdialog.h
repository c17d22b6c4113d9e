#pragma once
// The stamp setting dialog "スタンプの設定": edits a copy of a layout's print stamps (text
// lines, point size, colour, frame) and gives the copy back only on "設定".

#include "Logstump.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TSetStumpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TSetStumpDialog(QWidget* owner = nullptr);

  void SetStumpSetting(const TLogStumpSetting& setting);
  const TLogStumpSetting& Setting() const { return FSetting; }

  void StumpListClick();
  void TextMemoChange();
  void PointEditChange();
  void ColorSelectButtonClick();
  void FlameCheckClick();
  void AddButtonClick();
  void EraseButtonClick();
  void ApplyButtonClick();
  void DrawPreview();

  QListWidget* StumpList;
  QPlainTextEdit* TextMemo;
  QLineEdit* PointEdit;
  QPushButton* ColorSelectButton;
  QCheckBox* FlameCheck;
  QLabel* PreviewImage;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QPushButton* AddButton;
  QPushButton* EraseButton;

 private:
  void LoadRow(int row);
  TLogStumpSetting FSetting;
  int FEdited = -1;  // index of the stamp being edited, -1 for none
  bool FFilling = false;
};

// Runs the dialog on a copy of the setting; on "設定" copies it back and returns true.
bool ExecuteSetStumpDialog(QWidget* owner, TLogStumpSetting& setting);
