#include "ZrPageRecorder.h"

#include "ZrEmfDevice.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRegion>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <variant>

namespace {

// The stream version of the recordings the page was kept in before: values that pass through
// it come back as the replay has always seen them.
constexpr int kStoredVersion = QDataStream::Qt_4_5;

int DefaultDpi(bool horizontal) {
  if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) return 96;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      return qRound(horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY());
  }
  return 100;
}

// A font as it comes back from the stored form (family, sizes, weight on the old scale,
// style flags); what the stored form drops is dropped here too.
QFont AsStored(const QFont& font) {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStoredVersion);
    out << font;
  }
  QDataStream in(bytes);
  in.setVersion(kStoredVersion);
  QFont stored;
  in >> stored;
  return stored;
}

// A transform rebuilt from its nine values, its kind found afresh.
QTransform AsStored(const QTransform& t) {
  return QTransform(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33());
}

// A path with the same elements and fill rule but none of the hints its maker left on it (a
// rectangle or ellipse path is marked convex), so that it fills along the same way as one
// read back from the stored form.
QPainterPath AsStored(const QPainterPath& path) {
  if (path.elementCount() == 0) return QPainterPath();
  QPainterPath stored = path;
  const QPainterPath::Element first = stored.elementAt(0);
  stored.setElementPositionAt(0, first.x, first.y);  // detaches and drops the cached hints
  return stored;
}

}  // namespace

int ZrRecordingDpiX() { return DefaultDpi(true); }
int ZrRecordingDpiY() { return DefaultDpi(false); }

// --- the calls ---
namespace zrrec {
struct TSetPen { QPen Pen; };
struct TSetBrush { QBrush Brush; };
struct TSetBrushOrigin { QPointF Origin; };
struct TSetFont { QFont Font; };
struct TSetBackground { QColor Color; Qt::BGMode Mode; };
struct TSetTransform { QTransform Transform; };
struct TSetClipEnabled { bool Enabled; };
struct TSetClipRegion { QRegion Region; Qt::ClipOperation Operation; };
struct TSetClipPath { QPainterPath Path; Qt::ClipOperation Operation; };
struct TSetHints { QPainter::RenderHints Hints; };
struct TSetComposition { QPainter::CompositionMode Mode; };
struct TSetOpacity { qreal Opacity; };
struct TDrawPath { QPainterPath Path; };
struct TDrawPolygon { QPolygonF Polygon; bool Polyline; Qt::FillRule Rule; };
struct TDrawEllipse { QRectF Rect; };
struct TDrawPixmap { QRectF Target; QPixmap Pixmap; QRectF Source; };
struct TDrawTiledPixmap { QRectF Target; QPixmap Pixmap; QPointF Offset; };
struct TDrawImage { QRectF Target; QImage Image; QRectF Source; Qt::ImageConversionFlags Flags; };
struct TDrawText { QPointF Baseline; QString Text; QFont Font; };
// A line of text drawn as glyph outlines: the outlines between the two marks, and at the end the
// characters with their baseline start in device units, for devices that keep text as text.
struct TTextBegin {};
struct TTextEnd { TZrTextMark Mark; };
using TCall = std::variant<TSetPen, TSetBrush, TSetBrushOrigin, TSetFont, TSetBackground, TSetTransform,
                           TSetClipEnabled, TSetClipRegion, TSetClipPath, TSetHints, TSetComposition,
                           TSetOpacity, TDrawPath, TDrawPolygon, TDrawEllipse, TDrawPixmap,
                           TDrawTiledPixmap, TDrawImage, TDrawText, TTextBegin, TTextEnd>;
}  // namespace zrrec

struct TZrPageRecording::TCommand {
  zrrec::TCall Call;
};

TZrPageRecording::TZrPageRecording() = default;
TZrPageRecording::~TZrPageRecording() = default;

int TZrPageRecording::CommandCount() const { return static_cast<int>(FCommands.size()); }

namespace {

template <class... T>
struct TOverloads : T... {
  using T::operator()...;
};
template <class... T>
TOverloads(T...) -> TOverloads<T...>;

// Text of one line drawn with the recorded font at the recording's resolution, its baseline
// on the recorded point, left to right, unclipped.
void PlayText(QPainter* painter, const zrrec::TDrawText& text) {
  const QFontMetrics metrics(text.Font);
  const QPointF topLeft(text.Baseline.x(), text.Baseline.y() - metrics.ascent());
  QTextLayout layout(text.Text, text.Font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  layout.draw(painter, topLeft);
}

// What a raster painter can show, in its device's units: the device, and within it the clip the
// painter had when the replay began (until the recording replaces or drops the clip). A draw
// whose reach lies wholly outside it changes no pixel and is passed over, so that replaying a
// long page into a view costs what the view shows. Devices that keep the calls (printers, PDF,
// SVG, the metafile writers) get every call.
class TShownArea {
 public:
  explicit TShownArea(QPainter* painter) {
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = painter->device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device) return;
    FDevice = QRectF(0, 0, device->width(), device->height());
    FShown = FDevice;
    if (painter->hasClipping()) FShown &= painter->combinedTransform().mapRect(painter->clipBoundingRect());
    FActive = true;
  }
  // The recording set a clip of its own: only an intersection keeps the start's clip.
  void ClipChanged(bool intersect) {
    if (!intersect) FShown = FDevice;
  }
  void TransformChanged(const QTransform& combined) { FTransform = combined; }
  void PenChanged(const QPen& pen) {
    if (pen.style() == Qt::NoPen) {
      FPenLocal = FPenDevice = 0;
      return;
    }
    // Half the width reaches out on each side, a square cap as far; a mitre joint up to the
    // mitre limit times the half width.
    const qreal reach = pen.widthF() * std::max<qreal>(1, pen.joinStyle() == Qt::MiterJoin ? pen.miterLimit() : 1);
    const bool cosmetic = pen.isCosmetic() || pen.widthF() == 0;
    FPenLocal = cosmetic ? 0 : reach;
    FPenDevice = cosmetic ? std::max<qreal>(1, reach) : 0;
  }
  // True when a draw of those bounds (in the recording's units, drawn with the pen or not)
  // shows nothing.
  bool Outside(const QRectF& bounds, bool stroked) {
    if (!FActive || FTransform.type() == QTransform::TxProject) return false;
    const qreal local = stroked ? FPenLocal : 0;
    const qreal device = (stroked ? FPenDevice : 0) + 2;  // and the antialiased edge
    QRectF reach = FTransform.mapRect(bounds.normalized().adjusted(-local, -local, local, local));
    reach.adjust(-device, -device, device, device);
    if (reach.intersects(FShown)) return false;
    ++FSkipped;
    return true;
  }
  int Skipped() const { return FSkipped; }

 private:
  bool FActive = false;
  QRectF FDevice;
  QRectF FShown;
  QTransform FTransform;
  qreal FPenLocal = 0;
  qreal FPenDevice = 1;
  int FSkipped = 0;
};

// Where a line of text can leave ink: within two cell heights a character of its baseline
// start, whatever its alignment, direction or angle.
QRectF TextReach(const zrrec::TDrawText& text) {
  const qreal cell = text.Font.pixelSize() > 0 ? text.Font.pixelSize()
                                                : text.Font.pointSizeF() * ZrRecordingDpiY() / 72.0;
  const qreal reach = (text.Text.size() + 2) * 2 * (std::max<qreal>(cell, 1) + 1);
  return QRectF(text.Baseline.x() - reach, text.Baseline.y() - reach, 2 * reach, 2 * reach);
}

}  // namespace

int TZrPageRecording::Play(QPainter* painter) const {
  if (!painter || FCommands.empty()) return 0;
  TShownArea shown(painter);
  QTransform world = painter->transform();
  if (QPaintDevice* device = painter->device())
    world.scale(qreal(device->logicalDpiX()) / qreal(ZrRecordingDpiX()),
                qreal(device->logicalDpiY()) / qreal(ZrRecordingDpiY()));
  painter->setTransform(world);
  shown.TransformChanged(painter->combinedTransform());
  shown.PenChanged(painter->pen());
  // A device that keeps text as text draws the marked lines from their characters.
  const bool asText = dynamic_cast<const TZrEmfDevice*>(painter->device()) != nullptr;
  bool inText = false;
  using namespace zrrec;
  const auto play = TOverloads{
      [&](const TSetPen& c) {
        painter->setPen(c.Pen);
        shown.PenChanged(c.Pen);
      },
      [&](const TSetBrush& c) { painter->setBrush(c.Brush); },
      [&](const TSetBrushOrigin& c) { painter->setBrushOrigin(c.Origin); },
      [&](const TSetFont& c) { painter->setFont(c.Font); },
      [&](const TSetBackground& c) {
        painter->setBackground(c.Color);
        painter->setBackgroundMode(c.Mode);
      },
      [&](const TSetTransform& c) {
        painter->setTransform(c.Transform * world);
        shown.TransformChanged(painter->combinedTransform());
      },
      [&](const TSetClipEnabled& c) {
        painter->setClipping(c.Enabled);
        shown.ClipChanged(false);
      },
      [&](const TSetClipRegion& c) {
        painter->setClipRegion(c.Region, c.Operation);
        shown.ClipChanged(c.Operation == Qt::IntersectClip);
      },
      [&](const TSetClipPath& c) {
        painter->setClipPath(c.Path, c.Operation);
        shown.ClipChanged(c.Operation == Qt::IntersectClip);
      },
      [&](const TSetHints& c) {
        // Only these two travel with a page; the others stay the target's.
        painter->setRenderHint(QPainter::Antialiasing, c.Hints.testFlag(QPainter::Antialiasing));
        painter->setRenderHint(QPainter::SmoothPixmapTransform,
                               c.Hints.testFlag(QPainter::SmoothPixmapTransform));
      },
      [&](const TSetComposition& c) { painter->setCompositionMode(c.Mode); },
      [&](const TSetOpacity& c) { painter->setOpacity(c.Opacity); },
      [&](const TDrawPath& c) {
        if (!inText && !shown.Outside(c.Path.controlPointRect(), true)) painter->drawPath(c.Path);
      },
      [&](const TDrawPolygon& c) {
        if (shown.Outside(c.Polygon.boundingRect(), true)) return;
        if (c.Polyline)
          painter->drawPolyline(c.Polygon);
        else
          painter->drawPolygon(c.Polygon, c.Rule);
      },
      [&](const TDrawEllipse& c) {
        if (!shown.Outside(c.Rect, true)) painter->drawEllipse(c.Rect);
      },
      [&](const TDrawPixmap& c) {
        if (!shown.Outside(c.Target, false)) painter->drawPixmap(c.Target, c.Pixmap, c.Source);
      },
      [&](const TDrawTiledPixmap& c) {
        if (!shown.Outside(c.Target, false)) painter->drawTiledPixmap(c.Target, c.Pixmap, c.Offset);
      },
      [&](const TDrawImage& c) {
        if (!shown.Outside(c.Target, false)) painter->drawImage(c.Target, c.Image, c.Source, c.Flags);
      },
      [&](const TDrawText& c) {
        if (!shown.Outside(TextReach(c), false)) PlayText(painter, c);
      },
      [&](const TTextBegin&) { inText = asText; },
      [&](const TTextEnd& c) {
        if (!inText) return;
        inText = false;
        const double scale = QLineF(world.map(QPointF(0, 0)), world.map(QPointF(0, 1))).length();
        static_cast<TZrEmfDevice*>(painter->device())
            ->AddText(world.map(c.Mark.Baseline), c.Mark.Text, c.Mark.Family, c.Mark.PixelSize * scale,
                      painter->pen().color());
      },
  };
  for (const TCommand& command : FCommands) std::visit(play, command.Call);
  return shown.Skipped();
}

// --- the engine ---
class TZrPageRecordEngine : public QPaintEngine {
 public:
  explicit TZrPageRecordEngine(TZrPageRecorder* device) : QPaintEngine(AllFeatures), FDevice(device) {}

  bool begin(QPaintDevice*) override {
    FRecording = std::make_shared<TZrPageRecording>();
    setActive(true);
    return true;
  }
  bool end() override {
    FDevice->FRecording = std::move(FRecording);
    FRecording.reset();
    setActive(false);
    return true;
  }
  Type type() const override { return QPaintEngine::Picture; }

  void updateState(const QPaintEngineState& state) override {
    using namespace zrrec;
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) Add(TSetPen{state.pen()});
    if (flags & DirtyBrush) Add(TSetBrush{state.brush()});
    if (flags & DirtyBrushOrigin) Add(TSetBrushOrigin{state.brushOrigin()});
    if (flags & DirtyFont) Add(TSetFont{Stored(state.font())});
    if (flags & DirtyBackground) Add(TSetBackground{state.backgroundBrush().color(), state.backgroundMode()});
    if (flags & DirtyTransform) Add(TSetTransform{AsStored(state.transform())});
    if (flags & DirtyClipEnabled) Add(TSetClipEnabled{state.isClipEnabled()});
    if (flags & DirtyClipRegion) Add(TSetClipRegion{state.clipRegion(), state.clipOperation()});
    if (flags & DirtyClipPath) Add(TSetClipPath{AsStored(state.clipPath()), state.clipOperation()});
    if (flags & DirtyHints) Add(TSetHints{state.renderHints()});
    if (flags & DirtyCompositionMode) Add(TSetComposition{state.compositionMode()});
    if (flags & DirtyOpacity) Add(TSetOpacity{state.opacity()});
  }

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawPolygon;
  void drawPath(const QPainterPath& path) override { Add(zrrec::TDrawPath{AsStored(path)}); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon(count);
    std::copy(points, points + count, polygon.begin());
    // A convex polygon replays filled by the winding rule.
    Add(zrrec::TDrawPolygon{std::move(polygon), mode == PolylineMode,
                            mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill});
  }
  void drawEllipse(const QRectF& rect) override { Add(zrrec::TDrawEllipse{rect}); }
  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    Add(zrrec::TDrawPixmap{target, pixmap, source});
  }
  void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override {
    Add(zrrec::TDrawTiledPixmap{target, pixmap, offset});
  }
  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    Add(zrrec::TDrawImage{target, image, source, flags});
  }
  void BeginText() { Add(zrrec::TTextBegin{}); }
  void EndText(const TZrTextMark& mark) { Add(zrrec::TTextEnd{mark}); }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString text = item.text();
    // Glyphs without their characters (glyph runs) are kept as their outlines.
    if (text.isEmpty()) {
      QPaintEngine::drawTextItem(p, item);
      return;
    }
    QFont font = item.font();
    font.setUnderline(false);  // the painter draws the decorations itself
    font.setStrikeOut(false);
    font.setOverline(false);
    Add(zrrec::TDrawText{p, text, Stored(font)});
  }

 private:
  void Add(zrrec::TCall&& call) {
    if (FRecording) FRecording->FCommands.push_back(TZrPageRecording::TCommand{std::move(call)});
  }
  QFont Stored(const QFont& font) {
    if (!FHasFont || !(font == FLastFont) || font.resolveMask() != FLastFont.resolveMask()) {
      FLastFont = font;
      FLastStored = AsStored(font);
      FHasFont = true;
    }
    return FLastStored;
  }

  TZrPageRecorder* FDevice;
  std::shared_ptr<TZrPageRecording> FRecording;
  bool FHasFont = false;
  QFont FLastFont;
  QFont FLastStored;
};

// --- the device ---
TZrPageRecorder::TZrPageRecorder() : FEngine(std::make_unique<TZrPageRecordEngine>(this)) {}

TZrPageRecorder::~TZrPageRecorder() = default;

QPaintEngine* TZrPageRecorder::paintEngine() const { return FEngine.get(); }

void TZrPageRecorder::BeginText() { FEngine->BeginText(); }

void TZrPageRecorder::EndText(const TZrTextMark& mark) { FEngine->EndText(mark); }

int TZrPageRecorder::metric(PaintDeviceMetric metric) const {
  // What a page being recorded always told its painter: no extent yet, the default logical
  // resolution for both resolutions.
  switch (metric) {
    case PdmWidth:
    case PdmHeight:
    case PdmWidthMM:
    case PdmHeightMM:
      return 0;
    case PdmDpiX:
    case PdmPhysicalDpiX:
      return ZrRecordingDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
      return ZrRecordingDpiY();
    case PdmNumColors:
      return 16777216;
    case PdmDepth:
      return 24;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  }
  return 0;
}
