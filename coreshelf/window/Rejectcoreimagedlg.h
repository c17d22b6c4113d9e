#pragma once
// The exclude photos dialog ("コア写真を除外"): every photograph of one core box as a large
// thumbnail with a check box; the checked ones are taken out of the box and handed back.

#include "Coreimagedepthdata.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;
class TAdvStringGrid;

class TRejectCoreImageDialog : public QDialog {
  Q_OBJECT
 public:
  // The dialog edits the box itself (no copy); the box outlives the dialog.
  TRejectCoreImageDialog(TCoreImageDepthData& box, QWidget* owner = nullptr);

  QLabel* Label1;
  TAdvStringGrid* CoreImageList;
  QPushButton* ZoomUpButton;
  QPushButton* ZoomDownButton;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;

  bool Applied = false;

  // One cell per photograph (one for a box without any), each unchecked.
  void FillCoreImageList();
  // The checked photographs appended to the output in their order, then erased from the box.
  void TakeRejectedPhotos(TCoreImageDepthData& box, std::vector<TCoreImageData>& rejected) const;
  // The cells' side in pixels (200 to 1000).
  int CellSize() const;

  void CoreImageListDrawCell(int col, int row, const QRect& rect, QPainter* canvas);
  void ZoomUpButtonClick();
  void ZoomDownButtonClick();
  void ApplyButtonClick();

  // Tests: runs in place of the modal loop.
  static std::function<void(TRejectCoreImageDialog&)> ModalHook;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetCellSize(int size);

  TCoreImageDepthData& FBox;
};

// Shows the box's photographs over the owner; when the user excludes the checked ones, they
// leave the box into `rejected` (in box order) and the result is true; else nothing changes.
bool RunRejectCoreImageDialog(TCoreImageDepthData& box, std::vector<TCoreImageData>& rejected,
                              QWidget* owner = nullptr);
