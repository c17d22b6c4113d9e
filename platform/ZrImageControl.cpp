/*
 * Keeps a picture in memory and paints it at the widget's origin, each setter scheduling a
 * repaint.
 */
#include "ZrImageControl.h"

#include <QPainter>

TZrImageControl::TZrImageControl(QWidget* parent) : QWidget(parent) {}

void TZrImageControl::SetPicture(const QImage& picture) {
  FPicture = picture;
  update();
}

void TZrImageControl::SetPictureSize(int width, int height) {
  if (FPicture.width() == width && FPicture.height() == height) return;
  // Negative sizes count as 0, and a 0 in either direction gives a null image: nothing is filled
  // or copied then, and paintEvent draws nothing.
  QImage sized(std::max(width, 0), std::max(height, 0), QImage::Format_RGB888);
  if (!sized.isNull()) {
    sized.fill(Qt::white);
    if (!FPicture.isNull()) {
      QPainter painter(&sized);
      painter.drawImage(0, 0, FPicture);
    }
  }
  FPicture = sized;
  update();
}

void TZrImageControl::paintEvent(QPaintEvent*) {
  if (FPicture.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, FPicture);
}
