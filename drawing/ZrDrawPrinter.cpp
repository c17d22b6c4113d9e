#include "ZrDrawPrinter.h"

#include "Varenprintutil.h"
#include "ZrPdfTextMap.h"
#include "ZrTextFace.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
std::optional<TZrPageDevice>& Override() {
  static std::optional<TZrPageDevice> device;
  return device;
}

int Trunc(long double v) {
  return static_cast<int>(v);
}

// Products with the stored factor are taken exactly (2540 units at 1200 dpi give 1199 dots).
long double Exact(double v) {
  return static_cast<long double>(v);
}

// Leaves out of a block drawn with its box's top-left corner at topLeft, under `transform` (the
// painter's), each glyph whose box (QRawFont::boundingRect, with the block's vertical squeeze and
// the overstrike of bold text) lies wholly outside `bounds` in the transform's coordinates. The
// block keeps its size, and the characters of the glyphs kept stay beside them (Sources); a
// block that lost a glyph no longer stands for its whole line (Text empty). Returns the number
// of glyphs left out.
qsizetype KeepGlyphsWithin(TZrTextBlock& block, QPointF topLeft, const QTransform& transform, const QRectF& bounds) {
  // Where each glyph stands once drawn: its box (for a glyph without ink, such as a space, its
  // origin) in the block, squeezed as ZrDrawTextBlock squeezes it, then placed and mapped.
  const auto shown = [&](const QRawFont& raw, quint32 glyph, QPointF position) {
    QRectF box = raw.boundingRect(glyph);
    if (box.isEmpty()) {
      const QPointF origin = transform.map(QPointF(topLeft.x() + position.x(), topLeft.y() + position.y() * block.ScaleY));
      return bounds.contains(origin);
    }
    box.translate(position);
    if (block.Overstrike > 0) box.setRight(box.right() + block.Overstrike);
    const QRectF placed(topLeft.x() + box.left(), topLeft.y() + box.top() * block.ScaleY, box.width(),
                        box.height() * block.ScaleY);
    return transform.mapRect(placed.normalized()).intersects(bounds);
  };
  std::vector<std::vector<bool>> keep(static_cast<size_t>(block.Runs.size()));
  qsizetype leftOut = 0;
  for (qsizetype r = 0; r < block.Runs.size(); ++r) {
    const QGlyphRun& run = block.Runs[r];
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    std::vector<bool>& kept = keep[static_cast<size_t>(r)];
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      kept.push_back(i < positions.size() && shown(raw, glyphs[i], positions[i]));
      leftOut += kept.back() ? 0 : 1;
    }
  }
  if (leftOut == 0) return 0;
  QList<QGlyphRun> runs;
  QList<QList<char32_t>> sources;
  for (qsizetype r = 0; r < block.Runs.size(); ++r) {
    const QGlyphRun& run = block.Runs[r];
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QList<char32_t> chars = r < block.Sources.size() ? block.Sources[r] : QList<char32_t>();
    const std::vector<bool>& kept = keep[static_cast<size_t>(r)];
    QList<quint32> keptGlyphs;
    QList<QPointF> keptPositions;
    QList<char32_t> keptChars;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      if (!kept[static_cast<size_t>(i)]) continue;
      keptGlyphs.push_back(glyphs[i]);
      keptPositions.push_back(positions[i]);
      keptChars.push_back(i < chars.size() ? chars[i] : 0);
    }
    if (keptGlyphs.isEmpty()) continue;
    QGlyphRun reduced = run;
    reduced.setGlyphIndexes(keptGlyphs);
    reduced.setPositions(keptPositions);
    reduced.setBoundingRect(QRectF());
    runs.push_back(reduced);
    sources.push_back(keptChars);
  }
  block.Runs = runs;
  block.Sources = sources;
  block.Text.clear();
  return leftOut;
}

}  // namespace

QPrinter* ZrPrinter() {
  // Lives for the whole process: a printer must not be torn down after the application object.
  static QPrinter* printer = [] {
    auto* p = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) p->setOutputFormat(QPrinter::PdfFormat);
    return p;
  }();
  return printer;
}

TZrPageDevice ZrPageDeviceOf(const QPrinter& printer) {
  TZrPageDevice device;
  const QPageLayout layout = printer.pageLayout();
  const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
  device.Fields = kDmOrientation | kDmPaperLength | kDmPaperWidth | kDmYResolution;
  device.Orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
  device.PaperWidth = static_cast<int>(std::lround(mm.width() * 10));
  device.PaperLength = static_cast<int>(std::lround(mm.height() * 10));
  device.PrintQuality = printer.resolution();
  device.YResolution = printer.resolution();
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  device.PageWidth = printer.width();
  device.PageHeight = printer.height();
  device.PhysicalOffsetX = static_cast<int>(std::lround(page.left()));
  device.PhysicalOffsetY = static_cast<int>(std::lround(page.top()));
  device.LogPixelsX = printer.logicalDpiX();
  device.LogPixelsY = printer.logicalDpiY();
  device.PaperNumber = layout.pageSize().windowsId();
  device.FormName = layout.pageSize().name();
  QList<QPageSize> sizes = QPrinterInfo(printer).supportedPageSizes();
  if (sizes.isEmpty()) {
    for (QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B4, QPageSize::B5,
                                     QPageSize::Letter, QPageSize::Legal})
      sizes.append(QPageSize(id));
  }
  for (const QPageSize& size : sizes) {
    const QSizeF paper = size.size(QPageSize::Millimeter);
    device.Papers.push_back({size.windowsId(), size.name(), static_cast<int>(std::lround(paper.width() * 10)),
                             static_cast<int>(std::lround(paper.height() * 10))});
  }
  return device;
}

void ZrSetPageDeviceOverride(std::optional<TZrPageDevice> device) {
  Override() = device;
}

unsigned ZrSnapResolution(unsigned d) {
  const auto near = [d](unsigned target, unsigned limit) {
    return (d > target ? d - target : target - d) < limit;
  };
  if (d > 100) return (d % 10 == 8 || d % 10 == 9) ? d + 1 : d;
  if (near(72, 5)) return 72;
  if (near(96, 6) || d < 1) return 96;
  return (d % 10 == 8 || d % 10 == 9) ? d + 1 : d;
}

void ZrReadPrinterResolution(const TZrPageDevice& device, unsigned& xdpi, unsigned& ydpi) {
  if (device.PrintQuality > 0) {
    xdpi = static_cast<unsigned>(device.PrintQuality);
    ydpi = ((device.Fields & kDmYResolution) && device.YResolution >= 1)
               ? static_cast<unsigned>(device.YResolution)
               : xdpi;
    return;
  }
  xdpi = ydpi = 600;
  if (!(device.Fields & kDmPaperLength) || !(device.Fields & kDmPaperWidth)) return;
  const unsigned paperWidth = static_cast<unsigned>(device.PaperWidth) * 10;
  const unsigned paperLength = static_cast<unsigned>(device.PaperLength) * 10;
  const bool landscape = device.Orientation == 2;
  const unsigned pageWidth = landscape ? paperLength : paperWidth;
  const unsigned pageHeight = landscape ? paperWidth : paperLength;
  if (pageWidth != 0 && device.PageWidth != 0)
    xdpi = ZrSnapResolution(static_cast<unsigned>(device.PageWidth) * 2540u / pageWidth);
  if (pageHeight != 0 && device.PageHeight != 0)
    ydpi = ZrSnapResolution(static_cast<unsigned>(device.PageHeight) * 2540u / pageHeight);
}

TZrDrawPrinter::TZrDrawPrinter() = default;

TZrDrawPrinter::~TZrDrawPrinter() {
  if (FPainter && FPainter->isActive()) FPainter->end();
  // A job never ended saves nothing.
  StopPdfJob();
  FPdfFile.Discard();
}

void TZrDrawPrinter::StopPdfJob() {
  if (FPdfFile.Active()) ZrPrinter()->setOutputFileName(FPdfFile.Target());
}

QString TZrDrawPrinter::PrintFailure() const {
  return FPdfFailed ? FPdfFile.FailureText() : u"印刷を開始できませんでした"_s;
}

TZrPageDevice TZrDrawPrinter::PageDevice() const {
  if (Override()) return *Override();
  return ZrPageDeviceOf(*ZrPrinter());
}

void TZrDrawPrinter::ReadPrinterResolution() {
  unsigned x = 600, y = 600;
  ZrReadPrinterResolution(PageDevice(), x, y);
  FResolutionX = x / 2540.0;
  FResolutionY = y / 2540.0;
  FDotsPerUnitX = FResolutionX;
  FDotsPerUnitY = FResolutionY;
}

void TZrDrawPrinter::FitToPage(int left, int top, int right, int bottom) {
  const long long width = static_cast<long long>(right) - left;
  const long long height = static_cast<long long>(bottom) - top;
  if (width <= 0 || height <= 0) return;
  if (FLeftMargin > left) FPrintOffsetX = -left;
  if (FTopMargin > top) FPrintOffsetY = -top;
  if (width <= FPrintableWidth && height <= FPrintableHeight) return;
  const double sx = 0.995 * FPrintableWidth / static_cast<double>(width);
  const double sy = 0.995 * FPrintableHeight / static_cast<double>(height);
  const double s = sy < sx ? sy : sx;
  FDotsPerUnitX = s * FResolutionX;
  FDotsPerUnitY = s * FResolutionY;
}

void TZrDrawPrinter::ResetResolution() {
  ReadPrinterResolution();
}

bool TZrDrawPrinter::BeginPrint() {
  QPrinter* printer = ZrPrinter();
  FPdfFailed = false;
  if (FPainter && FPainter->isActive()) FPainter->end();
  StopPdfJob();
  FPdfFile.Discard();
  if (printer->outputFormat() == QPrinter::PdfFormat) {
    if (printer->outputFileName().isEmpty()) return false;
    if (!FPdfFile.Begin(printer->outputFileName())) {
      FPdfFailed = true;
      return false;
    }
    printer->setOutputFileName(FPdfFile.PrintName());
  }
  FPainter = std::make_unique<QPainter>();
  if (!FPainter->begin(printer)) {
    FPainter.reset();
    StopPdfJob();
    FPdfFile.Discard();
    return false;
  }
  SetCanvas(FPainter.get());
  ReadPrinterResolution();
  const TZrPageDevice device = PageDevice();
  FLeftMargin = device.LogPixelsX > 0
                    ? static_cast<int>(static_cast<unsigned>(device.PhysicalOffsetX) * 2540u /
                                       static_cast<unsigned>(device.LogPixelsX))
                    : 0;
  FTopMargin = device.LogPixelsY > 0
                   ? static_cast<int>(static_cast<unsigned>(device.PhysicalOffsetY) * 2540u /
                                      static_cast<unsigned>(device.LogPixelsY))
                   : 0;
  FPrintableWidth = device.LogPixelsX > 0
                        ? static_cast<int>(static_cast<unsigned>(device.PageWidth) * 2540u /
                                           static_cast<unsigned>(device.LogPixelsX))
                        : FPrintableWidth;
  FPrintableHeight = device.LogPixelsY > 0
                         ? static_cast<int>(static_cast<unsigned>(device.PageHeight) * 2540u /
                                            static_cast<unsigned>(device.LogPixelsY))
                         : FPrintableHeight;
  FPrintOffsetX = -FLeftMargin;
  FPrintOffsetY = -FTopMargin;
  FClipSelected = false;
  FSkipped = 0;
  // What the shared glyphs stand for, for the text maps of the file at the end.
  ZrBeginShownGlyphs();
  return true;
}

bool TZrDrawPrinter::NewPage() {
  if (!FPainter || !FPainter->isActive()) return false;
  return ZrPrinter()->newPage();
}

bool TZrDrawPrinter::EndPrint() {
  const bool active = FPainter && FPainter->isActive();
  // Qt's printer says whether the job ended, not whether its file reached the disk: the PDF
  // file itself is read back before it takes its name.
  const bool ended = active && FPainter->end();
  FPainter.reset();
  SetCanvas(nullptr);
  FClipSelected = false;
  // Our own PDF: its text maps give back every character drawn (the ideographs the faces
  // share with radicals, the vertical forms, the character a shared glyph stood for).
  const TZrShownGlyphs shown = ZrEndShownGlyphs();
  if (!FPdfFile.Active()) return ended;
  StopPdfJob();
  if (!ended) {
    FPdfFile.Discard();
    return false;
  }
  const bool saved = FPdfFile.Finish(shown);
  FPdfFailed = !saved;
  return saved;
}

void TZrDrawPrinter::SetPrintOffset(int x, int y) {
  FPrintOffsetX = x - FLeftMargin;
  FPrintOffsetY = y - FTopMargin;
}

QPoint TZrDrawPrinter::ToDevice(int x, int y) const {
  return QPoint(Trunc((x + FPrintOffsetX) * Exact(FDotsPerUnitX)),
                Trunc((y + FPrintOffsetY) * Exact(FDotsPerUnitY)));
}

int TZrDrawPrinter::WidthToDevice(int width) const {
  return Trunc(width * Exact(FDotsPerUnitX));
}

std::unique_ptr<QRegion> TZrDrawPrinter::CreateClipRegion(int left, int top, int right,
                                                         int bottom) const {
  const QPoint a = ToDevice(left, top), b = ToDevice(right, bottom);
  return std::make_unique<QRegion>(QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y()).normalized());
}

void TZrDrawPrinter::SelectClipRegion(const QRegion* region) {
  if (!Canvas()) return;
  FClipSelected = region != nullptr;
  if (region) {
    FClipBounds = region->boundingRect();
    Canvas()->setClipRegion(*region);
  } else {
    Canvas()->setClipping(false);
  }
}

void TZrDrawPrinter::ClearClipRegion() {
  FClipSelected = false;
  if (Canvas()) Canvas()->setClipping(false);
}

bool TZrDrawPrinter::SheetBounds(TZrRect& rect) const {
  if (!FClipSelected || !Canvas() || !(FDotsPerUnitX > 0) || !(FDotsPerUnitY > 0)) return false;
  const auto held = [](long double v) {
    return static_cast<int>(std::clamp<long double>(v, -2147483647.0L, 2147483647.0L));
  };
  rect.Left = held(FClipBounds.left() / Exact(FDotsPerUnitX) - FPrintOffsetX);
  rect.Right = held((FClipBounds.right() + 1) / Exact(FDotsPerUnitX) - FPrintOffsetX);
  rect.Top = held(FClipBounds.top() / Exact(FDotsPerUnitY) - FPrintOffsetY);
  rect.Bottom = held((FClipBounds.bottom() + 1) / Exact(FDotsPerUnitY) - FPrintOffsetY);
  return true;
}

bool TZrDrawPrinter::VisibleBounds(TZrRect& rect) const {
  if (!FSkipOutside || !FClipSelected || !Canvas() || !(FDotsPerUnitX > 0) || !(FDotsPerUnitY > 0)) return false;
  // ToDevice truncates (x + offset) x dots per unit: a device column c comes from
  // c / dots per unit - offset, within one unit; the pen's reach and a millimetre besides.
  const long double reachX = (std::abs(LineWidth()) + 4) / Exact(FDotsPerUnitX) + 100;
  const long double reachY = (std::abs(LineWidth()) + 4) / Exact(FDotsPerUnitY) + 100;
  const auto held = [](long double v) {
    return static_cast<int>(std::clamp<long double>(v, -2147483647.0L, 2147483647.0L));
  };
  rect.Left = held(FClipBounds.left() / Exact(FDotsPerUnitX) - FPrintOffsetX - reachX);
  rect.Right = held((FClipBounds.right() + 1) / Exact(FDotsPerUnitX) - FPrintOffsetX + reachX);
  rect.Top = held(FClipBounds.top() / Exact(FDotsPerUnitY) - FPrintOffsetY - reachY);
  rect.Bottom = held((FClipBounds.bottom() + 1) / Exact(FDotsPerUnitY) - FPrintOffsetY + reachY);
  return true;
}

bool TZrDrawPrinter::OutsideClip(QRect box) {
  if (!FSkipOutside || !FClipSelected || !Canvas()) return false;
  // Wide enough for the pen's half width, its square caps and the painter's rounding.
  const int reach = std::abs(LineWidth()) + 4;
  if (box.normalized().adjusted(-reach, -reach, reach, reach).intersects(FClipBounds)) return false;
  ++FSkipped;
  return true;
}

bool TZrDrawPrinter::TextOutsideClip(QPoint p, const QString& text, int boxWidth) {
  if (!FSkipOutside || !FClipSelected || !Canvas()) return false;
  // Before the text is laid out, what cannot reach the bounds at all: every character's ink
  // lies within two cell heights of the one before, whatever the alignment, direction, angle,
  // width ratio (up to 100 %) or wrapping; a wider ratio widens that reach, a box adds its
  // width. A nearer text is laid out and its glyphs left out by their ink (KeepShownGlyphs).
  const long long cell = std::abs(CurrentFont().Height) + 1;
  const long long ratio = std::max(100, CurrentFont().WidthRatio);
  const long long reach = (static_cast<long long>(text.size()) + 2) * 2 * cell * ratio / 100 + std::abs(boxWidth);
  const long long left = FClipBounds.left() - reach, right = FClipBounds.right() + reach;
  const long long top = FClipBounds.top() - reach, bottom = FClipBounds.bottom() + reach;
  if (p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom) return false;
  ++FSkipped;
  return true;
}

void TZrDrawPrinter::KeepShownGlyphs(TZrTextBlock& block, QPointF topLeft, const QTransform& transform) {
  if (!FSkipOutside || !FClipSelected || !Canvas() || block.Runs.isEmpty()) return;
  // The clip keeps whole device dots: a glyph's ink reaching into a dot of the bounds shows
  // (and the smoothing of its edge reaches a dot further).
  const QRectF bounds = QRectF(FClipBounds).adjusted(-1, -1, 1, 1);
  if (KeepGlyphsWithin(block, topLeft, transform, bounds) > 0 && block.Runs.isEmpty()) ++FSkipped;
}

void TZrDrawPrinter::BeginDraw() {
  BeginDrawKeepPens();
}

void TZrDrawPrinter::EndDraw() {
  EndDrawKeepPens();
}

void TZrDrawPrinter::FillRect(int left, int top, int right, int bottom) {
  const QPoint a = ToDevice(left, top), b = ToDevice(right, bottom);
  if (OutsideClip(QRect(a, b))) return;
  FillRectDevice(QRect(a, b - QPoint(1, 1)));
}

void TZrDrawPrinter::MoveTo(int x, int y) {
  FLastPoint = ToDevice(x, y);
  MoveToDevice(FLastPoint);
}

void TZrDrawPrinter::LineTo(int x, int y) {
  const QPoint p = ToDevice(x, y);
  const QPoint from = FLastPoint;
  FLastPoint = p;
  // A segment left out still moves the pen.
  if (OutsideClip(QRect(from, p))) MoveToDevice(p);
  else LineToDevice(p);
}

void TZrDrawPrinter::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QPoint p1 = ToDevice(x1, y1), p2 = ToDevice(x2, y2);
  if (OutsideClip(QRect(p1, p2))) return;
  ArcDevice(p1, p2, ToDevice(x3, y3), ToDevice(x4, y4));
}

void TZrDrawPrinter::Circle(int x, int y, int radius, bool fill) {
  const QPoint a = ToDevice(x - radius, y - radius), b = ToDevice(x + radius, y + radius) - QPoint(1, 1);
  if (OutsideClip(QRect(a, b))) return;
  EllipseDevice(a, b, fill);
}

void TZrDrawPrinter::Triangle(int x, int y, int width, int height, bool fill) {
  const QPoint a = ToDevice(x, y), top = ToDevice(x + width / 2, y - height), b = ToDevice(x + width, y);
  if (OutsideClip(QRect(QPoint(std::min({a.x(), top.x(), b.x()}), std::min({a.y(), top.y(), b.y()})),
                          QPoint(std::max({a.x(), top.x(), b.x()}), std::max({a.y(), top.y(), b.y()})))))
    return;
  PolygonDevice({a, top, b, a}, fill);
}

void TZrDrawPrinter::Rectangle(int x, int y, int width, int height, bool fill) {
  const QPoint a = ToDevice(x, y), b = ToDevice(x + width, y + height);
  if (OutsideClip(QRect(a, b))) return;
  RectangleDevice(a, b, fill);
}

void TZrDrawPrinter::DrawString(int x, int y, int align, QString text) {
  const QPoint p = ToDevice(x, y);
  if (TextOutsideClip(p, text, 0)) return;
  DrawStringDevice(p.x(), p.y(), align, text);
}

void TZrDrawPrinter::DrawStringBox(int x, int y, int width, int align, QString text) {
  const QPoint p = ToDevice(x, y);
  const int w = WidthToDevice(width);
  if (TextOutsideClip(p, text, w)) return;
  DrawStringBoxDevice(p.x(), p.y(), w, align, text, false);
}

void TZrDrawPrinter::DrawPicture(int x, int y, int width, int height, const TGraphic* picture, int,
                                 int, QString) {
  if (!Canvas() || !picture) return;
  const QPoint a = ToDevice(x, y), b = ToDevice(x + width, y + height);
  if (OutsideClip(QRect(a, b))) return;
  PrintBitmap(Canvas(), *picture, QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y()));
}

void TZrDrawPrinter::SetLineWidth(int code) {
  ApplyLineWidth(Trunc(ZrLineWidthOfCode(code) * Exact(FDotsPerUnitY)));
}

void TZrDrawPrinter::SetFontHeight(int height) {
  TDrawFont font = CurrentFont();
  font.Height = Trunc(height * 1.13416 * Exact(FDotsPerUnitY));
  ApplyFont(font);
}
