/*
 * Draws a page into a white RGB image through a QPainter that lives from BeginDraw to EndDraw.
 */
#include "ZrDrawDisp.h"

#include <QPainter>

TZrDrawDisp::TZrDrawDisp() : FBitmap(std::make_shared<QImage>()) {}

TZrDrawDisp::~TZrDrawDisp() {
  if (FPainter) FPainter->end();
}

void TZrDrawDisp::BeginDraw() {
  // The old painter must end before the image it paints on is replaced, and the canvas must not
  // keep pointing to it.
  if (FPainter) FPainter->end();
  FPainter.reset();
  SetCanvas(nullptr);
  *FBitmap = QImage(std::max(1, PageWidth()), std::max(1, PageHeight()), QImage::Format_RGB888);
  if (FBitmap->isNull()) return;
  FBitmap->fill(Qt::white);
  FPainter = std::make_unique<QPainter>(FBitmap.get());
  FPainter->setRenderHint(QPainter::TextAntialiasing, true);
  SetCanvas(FPainter.get());
  TZrDrawGDI::BeginDraw();
}

void TZrDrawDisp::EndDraw() {
  TZrDrawGDI::EndDraw();
  if (FPainter) FPainter->end();
  FPainter.reset();
  DetachPainter();
}
