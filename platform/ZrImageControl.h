#pragma once
// The image control of the windows: a widget that shows its picture bitmap at its top-left
// corner, unscaled. The owner draws into the picture and calls update().

#include <QImage>
#include <QWidget>

class TZrImageControl : public QWidget {
  Q_OBJECT

 public:
  explicit TZrImageControl(QWidget* parent = nullptr);

  // The picture bitmap (24 bits).
  QImage& Picture() { return FPicture; }
  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& picture);
  // Sizes the picture bitmap, keeping what it shows at the top-left; new parts are white.
  void SetPictureSize(int width, int height);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FPicture;
};
