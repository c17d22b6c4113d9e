/*
 * Computes page heights and paints one page of connected core photographs from boxes that a
 * subclass supplies through virtual calls. DrawPage selects the boxes in order and hands each
 * image to DrawBoxImage. The rectangle passed by reference is the cursor: DrawBoxImage and
 * DrawPhoto set its bottom from its top and then move the top down to it, so the order of the
 * calls fixes the layout. DrawDepthScale reads a rectangle without moving it.
 */
#include "Basicconnectimagebuilder.h"

#include "Depthclassutil.h"
#include "Varengdipvcl.h"

#include <QPainter>
#include <QPen>

#include <memory>

namespace {

// The edges are exclusive, so their differences are the size QRect expects: left 10 and right 30
// give 20 columns, 10 to 29.
QRect ToQRect(const TCoreImageRect& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void FillRect(QPainter* canvas, const TCoreImageRect& rect, const QColor& colour) {
  if (canvas && canvas->isActive()) canvas->fillRect(ToQRect(rect), colour);
}

}  // namespace

// One pass keeps a running height that is pushed when the next page starts. A page-start box 2000
// wide and 1000 high with a heading of 100 gives 50 + 500 = 550; a following box of 1000 x 400
// adds 400, so the page is 950. The vector is appended to, not cleared.
bool TBasicConnectImageBuilder::CalcPageScales(std::vector<double>& pages, std::int32_t& meanWidth) {
  double running = 0.0;
  bool started = false;
  std::int32_t counted = 0;
  std::int64_t widthSum = 0;
  const std::int32_t count = GetBoxCount();
  if (count <= 0) {
    pages.push_back(running);
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    bool pageStart = false;
    std::int32_t w = 0;
    std::int32_t h = 0;
    GetBoxInfo(i, pageStart, w, h);
    if (pageStart) {
      // Boxes before the first page start have an entry only when they have height; every
      // page has its entry, 0.0 for one with nothing to draw, so the entries stay in page order.
      if (started || running > 0.0) pages.push_back(running);
      // A page-start box of no width gives no heading term (it would divide by zero).
      running = w > 0 ? GetHeadingHeight(i) * 1000.0 / w : 0.0;
      started = true;
    }
    // A box of no width stays out of both the height and the mean, which also keeps the divisor
    // above zero.
    if (w > 0) {
      running += h * 1000.0 / w;
      widthSum += w;
      ++counted;
    }
  }
  // No later page start closes the last page, so it is pushed here, before the checks that can
  // still return false.
  pages.push_back(running);
  if (counted == 0 || !started) return false;
  // Integer division does the rounding: widths 1980 and 2050 give 4030 / 200 = 20, so 2000. A mean
  // below 100 becomes 0.
  meanWidth = static_cast<std::int32_t>(widthSum / (static_cast<std::int64_t>(counted) * 100) * 100);
  return true;
}

bool TBasicConnectImageBuilder::DrawPage(QPainter* canvas, std::int32_t first, double width,
                                         TCoreImageRect& rect) {
  std::int32_t photoNumber = 0;
  TVarenGdiBitmap* image = nullptr;
  bool pageStart = false;
  // The page-start mark of this first box is not tested: the page begins at `first` whatever it
  // says.
  if (SelectBox(first, rect, photoNumber, image, pageStart) && image) {
    const TSharedBitmap bitmap = image->GetOrCreateBitmap();
    DrawHeading(canvas, photoNumber, bitmap ? bitmap->width() : 0, width, rect);
    DrawBoxImage(canvas, *image, width, rect);
  } else {
    rect.top += emptyBoxGap;
  }
  const std::int32_t count = GetBoxCount();
  for (std::int32_t i = first + 1; i < count; ++i) {
    // Cleared each round, so that the image of the previous box cannot pass for this one when
    // SelectBox sets none.
    image = nullptr;
    if (SelectBox(i, rect, photoNumber, image, pageStart) && image) {
      if (pageStart) break;
      DrawBoxImage(canvas, *image, width, rect);
    } else {
      rect.top += emptyBoxGap;
    }
  }
  return true;
}

bool TBasicConnectImageBuilder::DrawBoxImage(QPainter* canvas, TVarenGdiBitmap& image, double width,
                                             TCoreImageRect& rect) {
  const TSharedBitmap bitmap = image.GetOrCreateBitmap();
  const int w = bitmap ? bitmap->width() : 0;
  const int h = bitmap ? bitmap->height() : 0;
  // Keeps the proportions: an image of 2000 x 1500 drawn 1000 wide is 750 high. Without a bitmap
  // the height is 0.
  const double drawn = w > 0 ? width * h / w : 0.0;
  rect.bottom = static_cast<std::int32_t>(rect.top + drawn);
  if (!TGdiplusSession::Instance().DrawToCanvas(canvas, image, ToQRect(rect), paintAsDib)) {
    FillRect(canvas, rect, QColor(255, 0, 0));
  }
  // The scale gets the untruncated height, so its rows are divided from the exact value and not
  // from the rectangle's whole pixels.
  DrawBoxDepthScale(canvas, rect, drawn);
  // The next image starts exactly where this one ends. The fraction is dropped, not carried on: a
  // top of 100 and a height of 333.7 give 433.
  rect.top = rect.bottom;
  return true;
}

bool TBasicConnectImageBuilder::DrawPhoto(QPainter* canvas, TVarenGdiBitmap& photo, std::int32_t rangeLeft,
                                          std::int32_t rangeTop, std::int32_t rangeRight, std::int32_t,
                                          std::int32_t imageWidth, std::int32_t headingHeight, double width,
                                          TCoreImageRect& rect) {
  // The bottom is fixed before any drawing, so the page layout is the same whether or not the
  // strip can be drawn.
  rect.bottom = imageWidth != 0 ? static_cast<std::int32_t>(headingHeight * width / imageWidth + rect.top)
                                : rect.top;
  const TSharedBitmap whole = photo.GetOrCreateBitmap();
  const int pw = whole ? whole->width() : 0;
  const int ph = whole ? whole->height() : 0;
  bool drawn = false;
  if (rangeRight - rangeLeft > 0 && headingHeight > 0) {
    auto stripBitmap = std::make_unique<TBitmap>(rangeRight - rangeLeft, headingHeight, QImage::Format_RGB32);
    stripBitmap->fill(Qt::white);
    TVarenGdiBitmap strip(std::move(stripBitmap));
    TGdiplusSession& session = TGdiplusSession::Instance();
    // Shifts the unscaled photograph so that its row rangeTop falls just below the strip. With
    // rangeTop 300 and headingHeight 100 the offset is -200 and the strip shows rows 200 to 299;
    // with rangeTop 40 the offset is 60 and the upper 60 rows stay white.
    session.DrawBitmap(strip, photo, QRect(-rangeLeft, headingHeight - rangeTop, pw, ph));
    drawn = session.DrawToCanvas(canvas, strip, ToQRect(rect), paintAsDib);
  }
  if (!drawn) FillRect(canvas, rect, QColor(255, 255, 255));
  rect.top = rect.bottom;
  return true;
}

void TBasicConnectImageBuilder::DrawDepthScale(QPainter* canvas, const TCoreImageRect& rect, const TDepth& top,
                                               std::int32_t rows, double height) {
  if (!canvas || !canvas->isActive() || rows < 1) return;  // less than a row: nothing to label
  const double step = height / rows;
  // Only the width changes; the colour stays that of the canvas's current pen.
  QPen pen = canvas->pen();
  pen.setWidth(5);
  canvas->setPen(pen);
  QFont font = canvas->font();
  const int pixelHeight = static_cast<int>(0.5 * step);
  // QFont takes only pixel sizes above zero, so with rows less than 2 pixels high the canvas's own
  // size stays.
  if (pixelHeight > 0) font.setPixelSize(pixelHeight);
  canvas->setFont(font);
  const int tick = static_cast<int>(0.75 * step);
  const int labelTop = static_cast<int>(rect.top + 0.25 * step);
  const TDepth metreZero = DepthFromMeters(top.IsNoValue() ? 0 : top.GetIntPart());
  // The label's top sits at its y, as the scale was laid out; a wide box holds the text.
  constexpr int kLabelBox = 100000;
  // The first pass labels the upper depths, the second those one metre deeper. A top of 12 m, 5
  // rows and a height of 500 give 12 to 16 on the left and 13 to 17 on the right, in rows of 100
  // pixels with text 50 high that starts 25 below each tick.
  for (int side = 0; side < 2; ++side) {
    for (std::int32_t i = 0; i < rows; ++i) {
      const QString label = AddDepthMeters(metreZero, i + side).FormatDecimals(0);
      // Each position is computed from the row number, so truncation does not add up over the
      // rows.
      const int y = static_cast<int>(labelTop + i * step);
      const int tickY = static_cast<int>(i * step + rect.top);
      if (side == 0) {
        canvas->drawText(QRect(rect.left - 10 - kLabelBox, y, kLabelBox, kLabelBox), Qt::AlignRight | Qt::AlignTop,
                         label);
        canvas->drawLine(rect.left - tick, tickY, rect.left, tickY);
      } else {
        canvas->drawText(QRect(rect.right + 10, y, kLabelBox, kLabelBox), Qt::AlignLeft | Qt::AlignTop, label);
        canvas->drawLine(rect.right, tickY, rect.right + tick, tickY);
      }
    }
  }
}

// The drawing methods use the same session object, so what is installed here outlasts this
// builder.
void TBasicConnectImageBuilder::SetCoreImageBrightness(std::int32_t brightness) {
  TGdiplusSession& session = TGdiplusSession::Instance();
  session.SetImageAttributes(session.CreateColorAdjustAttributes(brightness, 0));
}
