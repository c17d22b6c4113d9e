#pragma once
// The question the in-situ test import asks when the borehole already has a test of the kind at
// the same depth: skip, overwrite or import as another test, optionally for every later one.

#include <QDialog>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDepth;

class TSiteTestOverwriteDialog : public QDialog {
 public:
  explicit TSiteTestOverwriteDialog(QWidget* owner = nullptr);

  // The kind text and the range "upper m ～ lower m"; Continued goes down.
  void SetInformation(const QString& kindText, const TDepth& upper, const TDepth& lower);
  // "継続": Continued, and the dialog closes.
  void ApplyButtonClick();
  // The radio group's item: 0 "取り込みしない", 1 "上書きする", 2 "別のデータとして取り込む".
  int ActionIndex() const;
  void SetActionIndex(int index);

  bool Continued = false;
  QLabel* MsgLabel1;
  QLabel* MsgLabel2;
  QGroupBox* InfomationGroup;
  QLabel* TypeLabel;
  QLabel* TypeEdit;
  QLabel* RangeLabel;
  QLabel* RangeEdit;
  QGroupBox* ActionRadio;
  QButtonGroup* ActionButtons;
  QCheckBox* SameAllCheck;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  // Tests: the shown dialog is handed here instead of running modally.
  static std::function<void(TSiteTestOverwriteDialog& dialog)> ModalHook;
};

// Asks about one conflict: false when cancelled (nothing stored); otherwise true with `action`
// (-1, 1 or 2) and, when "すべて同じ処理を行う" was ticked, `sameForAll` the same.
bool AskSiteTestOverwrite(const QString& kindText, const TDepth& upper, const TDepth& lower, int& action,
                          int& sameForAll);
