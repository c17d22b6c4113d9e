#include "Printlogstump.h"

#include "Drawutils.h"
#include "ZrColor.h"
#include "ZrDrawPrinter.h"
#include "ZrTextFace.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets the pen colour, keeping its width and style.
void SetPenColor(QPainter* canvas, const QColor& color) {
  QPen pen = canvas->pen();
  pen.setColor(color);
  canvas->setPen(pen);
}

// The outline of the rectangle with the corners (left, top) and (right, bottom), the right and
// bottom edges lying one pixel inside them; the inside is left as it is.
void FrameRect(QPainter* canvas, int left, int top, int right, int bottom) {
  canvas->save();
  canvas->setBrush(Qt::NoBrush);
  canvas->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  canvas->restore();
}

// The lines with their cells' top left corner at (x, y), one pitch apart.
void DrawLines(QPainter* canvas, const QStringList& lines, int x, int y, int pitch) {
  const int ascent = QFontMetrics(canvas->font(), canvas->device()).ascent();
  for (const QString& line : lines) {
    canvas->drawText(QPoint(x, y + ascent), line);
    y += pitch;
  }
}

}  // namespace

void MeasureStump(QPainter* canvas, const TLogStump& stump, QStringList& lines, QSize& size, int& pitch) {
  TZrTextStyle style;
  style.Face = u"ＭＳ 明朝"_s;
  style.CellHeight = 1;
  QFont font = ZrMakeFont(style);
  // The em of a point size on this device, rounded as the desktop's font sizes are.
  const int dpi = canvas->device()->logicalDpiY();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(stump.Point * dpi / 72.0))));
  canvas->setFont(font);
  SetPenColor(canvas, ZrColorToQColor(stump.Color));

  lines.clear();
  pitch = 0;
  if (stump.Text.isEmpty()) {
    size = QSize(100, 100);
    return;
  }
  lines = SplitEscapedLines(stump.Text);
  const QFontMetrics metrics(font, canvas->device());
  int width = metrics.horizontalAdvance(lines.first());
  int height = metrics.height();
  pitch = static_cast<int>(height * 1.1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    width = std::max(width, metrics.horizontalAdvance(lines[i]));
    height += pitch;
  }
  size = QSize(width, height);
}

bool PaintStumpOnPrinter(const TLogStump& stump, TZrDrawPrinter& printer) {
  QPainter* canvas = printer.Painter();
  if (!canvas || !canvas->isActive()) return false;
  const TZrPageDevice device = printer.PageDevice();
  // Dots per millimetre: dots per inch over 2540 dots per 0.01 mm, times 100.
  const double mmX = device.LogPixelsX / 2540.0 * 100;
  const double mmY = device.LogPixelsY / 2540.0 * 100;
  // The paper width across the sheet as it lies.
  const int paperWidth = device.Orientation == 2 ? device.PaperLength : device.PaperWidth;
  const int physicalWidth = static_cast<int>(paperWidth * static_cast<double>(device.LogPixelsX) / 254);
  const int top = std::max(device.PhysicalOffsetY, static_cast<int>(5 * mmY));
  const int right = std::min(physicalWidth - static_cast<int>(5 * mmX), device.PageWidth);

  QStringList lines;
  QSize size;
  int pitch = 0;
  MeasureStump(canvas, stump, lines, size, pitch);
  int x = right - size.width();
  int y = top;
  if (stump.Flame) {
    const int mx = static_cast<int>(mmX), my = static_cast<int>(mmY);
    x -= static_cast<int>(2 * mmX);
    y += static_cast<int>(2 * mmY);
    FrameRect(canvas, x - mx, y - my, x + size.width() + mx, y + size.height() + my);
  }
  DrawLines(canvas, lines, x, y, pitch);
  SetPenColor(canvas, Qt::black);
  return true;
}

bool PaintStump(const TLogStump& stump, QPainter* canvas) {
  const QPen before = canvas->pen();
  QStringList lines;
  QSize size;
  int pitch = 0;
  MeasureStump(canvas, stump, lines, size, pitch);
  if (stump.Flame) {
    FrameRect(canvas, 5, 5, size.width() + 15, size.height() + 15);
    DrawLines(canvas, lines, 10, 10, pitch);
  } else {
    DrawLines(canvas, lines, 5, 5, pitch);
    canvas->setPen(before);
  }
  return true;
}
