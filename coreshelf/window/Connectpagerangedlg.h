#pragma once
// The page range of a connected-photo print where no printer is set up ("連結写真の印刷"): the
// first and last page to print, each from 1 to the page count. The pages then go to the PDF
// file asked next, so this asks nothing about files or printers.

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TConnectPageRangeDialog : public QDialog {
  Q_OBJECT
 public:
  TConnectPageRangeDialog(int pageCount, QWidget* owner = nullptr);

  QGroupBox* PrintRangeGroup;
  QSpinBox* PageFromEdit;
  QLabel* PageFromLabel;
  QSpinBox* PageToEdit;
  QLabel* PageToLabel;
  QLabel* PageRangeLabel;
  QPushButton* OkButton;
  QPushButton* CancelButton;

  // A first page beyond the last takes the last along, and a last page before the first the
  // first, so the range is never empty.
  void PageFromEditChange();
  void PageToEditChange();

  // Tests: runs in place of the modal loop.
  static std::function<void(TConnectPageRangeDialog&)> ModalHook;
};

// Asks for the pages `from` to `to` of `pageCount` (shown as given, clamped to 1 … pageCount);
// true, both written back, on OK; false, both unchanged, otherwise.
bool RunConnectPageRangeDialog(int& from, int& to, int pageCount, QWidget* owner = nullptr);
