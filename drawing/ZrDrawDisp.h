#pragma once
// The screen bitmap back end: a 24-bit image of the page size, one pixel per 0.01 mm.

#include "ZrDrawGDI.h"

#include <QImage>
#include <memory>

class QPainter;

class TZrDrawDisp : public TZrDrawGDI {
 public:
  TZrDrawDisp();
  ~TZrDrawDisp() override;
  void BeginDraw() override;
  void EndDraw() override;
  // The page drawn by the last drawing (white before anything is drawn).
  const QImage& Bitmap() const { return *FBitmap; }

 private:
  std::shared_ptr<QImage> FBitmap;
  std::unique_ptr<QPainter> FPainter;
};
