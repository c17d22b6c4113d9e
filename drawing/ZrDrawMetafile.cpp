#include "ZrDrawMetafile.h"

#include "ZrReferenceDevice.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace {
// The reference frame's pixels for a page length: res pixels over size (0.01 mm), worked out
// in floating point so that a long page (some 27 m at 1080 pixels) cannot overflow, and held
// within the range of an int.
int FramePixels(int res, int length, double size) {
  if (size <= 0) return length;
  const double v = static_cast<double>(res) * length / size;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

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
    // Compared in floating point: the work page's frame must fit an int.
    const double w0 = std::trunc(a * w / dev.HorzRes);
    const double h0 = std::trunc(b * h / dev.VertRes);
    work = w0 <= 2147483646.0 && h0 <= 2147483646.0;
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
    const int vw = FramePixels(dev.HorzRes, w, a);
    const int vh = FramePixels(dev.VertRes, h, b);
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
    const int vw = FramePixels(dev.HorzRes, w, a);
    const int vh = FramePixels(dev.VertRes, h, b);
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
