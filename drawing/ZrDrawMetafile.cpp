#include "ZrDrawMetafile.h"

#include "ZrReferenceDevice.h"

#include <QPainter>

#include <cstdint>

TZrDrawMetafile::TZrDrawMetafile(int mode)
    : FResult(std::make_shared<TZrMetafile>()), FWork(std::make_shared<TZrMetafile>()), FMode(mode) {}

TZrDrawMetafile::~TZrDrawMetafile() {
  if (FPainter) FPainter->end();
}

void TZrDrawMetafile::BeginDraw() {
  const TZrReferenceDevice dev = ZrReferenceDevice();
  const double a = 100.0 * dev.HorzSize, b = 100.0 * dev.VertSize;
  const int w = PageWidth(), h = PageHeight();
  if (!FPainter) FResult->Clear();
  bool work = false;
  if (FMode != 1 && dev.HorzRes > 0 && dev.VertRes > 0) {
    const auto w0 = static_cast<std::int64_t>(a * w / dev.HorzRes);
    const auto h0 = static_cast<std::int64_t>(b * h / dev.VertRes);
    work = w0 <= 2147483646 && h0 <= 2147483646;
  }
  if (work) {
    FResultInUse = false;
    if (!FPainter) {
      FWork->Clear();
      FWork->SetSize(w, h);
      FPainter = std::make_unique<QPainter>(FWork->Device());
    }
  } else {
    FResultInUse = true;
    FResult->SetMMWidth(w);
    FResult->SetMMHeight(h);
    const int vw = a > 0 ? static_cast<int>(dev.HorzRes * w / a) : w;
    const int vh = b > 0 ? static_cast<int>(dev.VertRes * h / b) : h;
    FResult->SetSize(vw, vh);
    if (!FPainter) FPainter = std::make_unique<QPainter>(FResult->Device());
    // One logical unit is 0.01 mm on the reference device.
    FPainter->setWindow(0, 0, std::max(1, w), std::max(1, h));
    FPainter->setViewport(0, 0, std::max(1, vw), std::max(1, vh));
  }
  FPainter->setRenderHint(QPainter::TextAntialiasing, true);
  SetCanvas(FPainter.get());
  TZrDrawGDI::BeginDraw();
}

void TZrDrawMetafile::EndDraw() {
  TZrDrawGDI::EndDraw();
  if (FPainter) FPainter->end();
  FPainter.reset();
  SetCanvas(nullptr);
  if (!FResultInUse) {
    const TZrReferenceDevice dev = ZrReferenceDevice();
    const double a = 100.0 * dev.HorzSize, b = 100.0 * dev.VertSize;
    const int w = PageWidth(), h = PageHeight();
    FResult->Clear();
    FResult->SetMMWidth(w);
    FResult->SetMMHeight(h);
    const int vw = a > 0 ? static_cast<int>(dev.HorzRes * w / a) : w;
    const int vh = b > 0 ? static_cast<int>(dev.VertRes * h / b) : h;
    FResult->SetSize(vw, vh);
    // The work page stretched onto the reference frame: the result replays the work
    // recording over its own frame, which draws the same as recording it again scaled.
    FResult->AdoptRecording(FWork->Recording(), FWork->Size());
  }
}

void TZrDrawMetafile::FillRect(int left, int top, int right, int bottom) {
  QPainter* canvas = Canvas();
  if (!canvas) return;
  if (!FFillPen.HasPen()) {
    FFillPen.Recreate(1, 0, BrushColor());
    ++FFillPenMakes;
  }
  // Border (the fill pen) and fill in the brush colour: no gap and no outline of another colour.
  QPen pen = FFillPen.Pen();
  pen.setCosmetic(true);
  canvas->save();
  canvas->setPen(pen);
  canvas->setBrush(ZrColorToQColor(BrushColor()));
  canvas->drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
  canvas->restore();
}

void TZrDrawMetafile::SetBrushColor(TColor color) {
  if (color != BrushColor() && FFillPen.HasPen()) {
    FFillPen.Recreate(1, 0, color);
    ++FFillPenMakes;
  }
  TZrDrawGDI::SetBrushColor(color);
}
