#pragma once
// The bulk core box dialog ("コア箱の一括作成"): the depth range and the metres per box from
// which the sorting page makes a run of boxes. It only edits and checks the three values.

#include "Basicdataobject.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TMeterCountUpDown;

class TMultiCoreBoxDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMultiCoreBoxDialog(QWidget* owner = nullptr);

  QLabel* InfoLabel;
  QLabel* DepthRangeLabel;
  QLineEdit* DepthRangeFromEdit;
  QLabel* DepthRangeToLabel;
  QLineEdit* DepthRangeToEdit;
  QLabel* MeterLabel;
  QLabel* NumCoreLabel;
  TMeterCountUpDown* NumCoresUpDown;
  QLineEdit* NumCoresEdit;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  // Set by a successful apply; cleared at creation and by SetMultiCoreBoxValues.
  bool Accepted = false;

  void SetMultiCoreBoxValues(const TDepth& from, const TDepth& to, std::int32_t meters);
  void GetMultiCoreBoxValues(TDepth& from, TDepth& to, std::int32_t& meters) const;

  void DepthRangeFromEditExit();
  void DepthRangeToEditExit();
  void ApplyButtonClick();

  // Tests: runs in place of the modal loop.
  static std::function<void(TMultiCoreBoxDialog&)> ModalHook;
};

// Edits from, to and the metres per box over the owner; true, the three written back, when
// the dialog was applied; false, all unchanged, otherwise.
bool RunMultiCoreBoxDialog(TDepth& from, TDepth& to, std::int32_t& meters, QWidget* owner = nullptr);
