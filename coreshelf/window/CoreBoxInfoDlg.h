#pragma once
// The small dialogs that take the depths of one core box: TCoreBoxInfoDialog ("コア箱の情報",
// the box's start depth, its range of core and the metres it holds) with its entry
// ShowCoreBoxInfoDialog, and TCoreBoxDepthDialog ("コアの深度範囲設定", a range alone). Each
// depth field is checked when the focus leaves it and the whole entry on apply; a successful
// apply sets Applied and closes the dialog, so callers read Applied, never the modal result.
// Also the checks of a top and bottom field pair and the metres-per-box up-down that the bulk
// dialog and the sorting page share.

#include "Basicdataobject.h"

#include <QDialog>
#include <QSpinBox>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// A digits-only edit with its up-down, 1 to 5: the edit is the spin box's own line.
class TMeterCountUpDown : public QSpinBox {
  Q_OBJECT
 public:
  explicit TMeterCountUpDown(QWidget* parent = nullptr);
  QLineEdit* Edit() const { return lineEdit(); }
};

// The depth a field's text gives: empty text and text that is no number give no value.
TDepth DepthOfField(const QLineEdit* edit);
// The exit checks of a top field and a bottom field (both read each time): a field without a
// number shows its text with "は数値でありません", a range whose bottom is not below its top
// the field's own message; either undoes the field's last edit. Else the field shows the
// depth's text. True when the field was accepted.
bool CheckRangeFromExit(QLineEdit* from, QLineEdit* to);
bool CheckRangeToExit(QLineEdit* from, QLineEdit* to);
// Calls the handler whenever the focus leaves the edit.
void OnFieldExit(QLineEdit* edit, std::function<void()> handler);

class TCoreBoxInfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TCoreBoxInfoDialog(QWidget* owner = nullptr);

  QLabel* InfoLabel;
  QLabel* CoreBoxStDepthLabel;
  QLineEdit* CoreBoxStDepthEdit;
  QLabel* SampleImage;
  QLabel* DepthRangeLabel;
  QLineEdit* DepthRangeFromEdit;
  QLabel* DepthRangeToLabel;
  QLineEdit* DepthRangeToEdit;
  QLabel* MeterLabel;
  QLabel* NumCoreLabel;
  TMeterCountUpDown* NumCoresUpDown;
  QLineEdit* NumCoresEdit;
  QLabel* CoresRefLabel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  bool Applied = false;

  void SetValues(const TDepth& start, const TDepth& top, const TDepth& bottom, std::int32_t meters);
  void GetValues(TDepth& start, TDepth& top, TDepth& bottom, std::int32_t& meters) const;

  void CoreBoxStDepthEditExit();
  void DepthRangeFromEditExit();
  void DepthRangeToEditExit();
  void ApplyButtonClick();

  // Tests: runs in place of the modal loop.
  static std::function<void(TCoreBoxInfoDialog&)> ModalHook;
};

class TCoreBoxDepthDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TCoreBoxDepthDialog(QWidget* owner = nullptr);

  QLabel* InfoLabel;
  QLabel* DepthRangeLabel;
  QLineEdit* DepthRangeFromEdit;
  QLabel* DepthRangeToLabel;
  QLineEdit* DepthRangeToEdit;
  QLabel* MeterLabel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  bool Applied = false;

  void DepthRangeFromEditExit();
  void DepthRangeToEditExit();
  void ApplyButtonClick();
};

// Edits the box's start, top and bottom depth and metre count in the box settings dialog over
// the owner; true, the four written back, after a successful apply; false, all unchanged,
// after cancel or the close box.
bool ShowCoreBoxInfoDialog(TDepth& start, TDepth& top, TDepth& bottom, std::int32_t& meters,
                           QWidget* owner = nullptr);
inline bool RunCoreBoxInfoDialog(TDepth& start, TDepth& top, TDepth& bottom, std::int32_t& meters,
                                 QWidget* owner = nullptr) {
  return ShowCoreBoxInfoDialog(start, top, bottom, meters, owner);
}
