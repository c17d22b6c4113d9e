#include "ZrPageRecorder.h"

#include "ZrEmfDevice.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRawFont>
#include <QRegion>
#include <QScreen>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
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
// Where a draw can leave ink: a box in the recording's device units, the pen's width in them
// included, and a reach beyond it in the replay's device pixels (a cosmetic pen's width; the
// antialiased edge comes on top). A draw whose reach is not known (drawn under a projective
// transform, or stroked before the recording set a pen) is never passed over.
struct TReach {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Device = -1;  // negative: not known
  bool Known() const { return Device >= 0; }
};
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
struct TDrawPath { QPainterPath Path; TReach Reach; };
struct TDrawPolygon { QPolygonF Polygon; bool Polyline; Qt::FillRule Rule; TReach Reach; };
struct TDrawEllipse { QRectF Rect; TReach Reach; };
struct TDrawPixmap { QRectF Target; QPixmap Pixmap; QRectF Source; TReach Reach; };
struct TDrawTiledPixmap { QRectF Target; QPixmap Pixmap; QPointF Offset; TReach Reach; };
struct TDrawImage { QRectF Target; QImage Image; QRectF Source; Qt::ImageConversionFlags Flags; TReach Reach; };
struct TDrawText { QPointF Baseline; QString Text; QFont Font; TReach Reach; };
// A glyph run as the painter was given it (its decorations were drawn on their own), whether
// its text is antialiased, and how many calls later its outline comes. The calls up to the
// outline are what a device without glyphs of its own is given for the run (the painter filling
// the run's outline with the pen's brush): the state changes, then the outline, made from the
// run when a replay needs it.
struct TDrawGlyphs { QGlyphRun Run; QPointF Position; bool Antialiased; int ToOutline; TReach Reach; };
struct TGlyphOutline { int FromGlyphs; TReach Reach; };
// A line of text drawn as glyph runs: the glyphs between the two marks, and at the end the
// characters with their baseline start in device units, for devices that keep text as text.
struct TTextBegin {};
struct TTextEnd { TZrTextMark Mark; };
using TCall = std::variant<TSetPen, TSetBrush, TSetBrushOrigin, TSetFont, TSetBackground, TSetTransform,
                           TSetClipEnabled, TSetClipRegion, TSetClipPath, TSetHints, TSetComposition,
                           TSetOpacity, TDrawPath, TDrawPolygon, TDrawEllipse, TDrawPixmap,
                           TDrawTiledPixmap, TDrawImage, TDrawText, TDrawGlyphs, TGlyphOutline, TTextBegin,
                           TTextEnd>;
}  // namespace zrrec

struct TZrPageRecording::TCommand {
  zrrec::TCall Call;
};

namespace {

template <class... T>
struct TOverloads : T... {
  using T::operator()...;
};
template <class... T>
TOverloads(T...) -> TOverloads<T...>;

// What a call is to the index: the state it sets (each kind's last call wins), a clip change
// (which depends on the transform of its moment), a draw, or a mark for the metafile writer.
enum TCallKind {
  ckPen,
  ckBrush,
  ckBrushOrigin,
  ckFont,
  ckBackground,
  ckTransform,
  ckHints,
  ckComposition,
  ckOpacity,
  kStateKinds,
  ckClip = kStateKinds,
  ckDraw,
  ckMark
};

struct TCallInfo {
  TCallKind Kind;
  const zrrec::TReach* Reach = nullptr;  // of a draw
};

TCallInfo InfoOf(const zrrec::TCall& call) {
  using namespace zrrec;
  return std::visit(TOverloads{
                        [](const TSetPen&) { return TCallInfo{ckPen}; },
                        [](const TSetBrush&) { return TCallInfo{ckBrush}; },
                        [](const TSetBrushOrigin&) { return TCallInfo{ckBrushOrigin}; },
                        [](const TSetFont&) { return TCallInfo{ckFont}; },
                        [](const TSetBackground&) { return TCallInfo{ckBackground}; },
                        [](const TSetTransform&) { return TCallInfo{ckTransform}; },
                        [](const TSetClipEnabled&) { return TCallInfo{ckClip}; },
                        [](const TSetClipRegion&) { return TCallInfo{ckClip}; },
                        [](const TSetClipPath&) { return TCallInfo{ckClip}; },
                        [](const TSetHints&) { return TCallInfo{ckHints}; },
                        [](const TSetComposition&) { return TCallInfo{ckComposition}; },
                        [](const TSetOpacity&) { return TCallInfo{ckOpacity}; },
                        [](const TTextBegin&) { return TCallInfo{ckMark}; },
                        [](const TTextEnd&) { return TCallInfo{ckMark}; },
                        [](const auto& draw) { return TCallInfo{ckDraw, &draw.Reach}; },
                    },
                    call);
}

// The calls are summed up in runs of this many.
constexpr std::size_t kChunkCalls = 64;

}  // namespace

// A run of calls: where its draws can leave ink, and the last call of each state kind in it. A
// run without clip changes that draws nothing the view shows is passed over whole: what it
// leaves behind is the last state of each kind.
struct TZrPageRecording::TChunk {
  zrrec::TReach Reach;  // the union of its draws' reaches (not known when one is not)
  bool Draws = false;
  bool Passable = true;  // no clip changes
  int DrawCount = 0;     // the draws a replay would make (a glyph run once)
  std::array<int, kStateKinds> Last{};
};

TZrPageRecording::TZrPageRecording() = default;
TZrPageRecording::~TZrPageRecording() = default;

int TZrPageRecording::CommandCount() const { return static_cast<int>(FCommands.size()); }

void TZrPageRecording::BuildIndex() {
  FChunks.clear();
  FChunks.reserve((FCommands.size() + kChunkCalls - 1) / kChunkCalls);
  for (std::size_t first = 0; first < FCommands.size(); first += kChunkCalls) {
    TChunk chunk;
    chunk.Last.fill(-1);
    const std::size_t last = std::min(FCommands.size(), first + kChunkCalls);
    bool known = true;
    for (std::size_t i = first; i < last; ++i) {
      const TCallInfo info = InfoOf(FCommands[i].Call);
      if (info.Kind < kStateKinds) {
        chunk.Last[info.Kind] = static_cast<int>(i);
      } else if (info.Kind == ckClip) {
        chunk.Passable = false;
      } else if (info.Kind == ckDraw) {
        if (!std::holds_alternative<zrrec::TGlyphOutline>(FCommands[i].Call)) ++chunk.DrawCount;
        const zrrec::TReach& reach = *info.Reach;
        if (!reach.Known()) known = false;
        if (!known) continue;
        if (!chunk.Draws) {
          chunk.Reach = reach;
        } else {
          chunk.Reach.Left = std::min(chunk.Reach.Left, reach.Left);
          chunk.Reach.Top = std::min(chunk.Reach.Top, reach.Top);
          chunk.Reach.Right = std::max(chunk.Reach.Right, reach.Right);
          chunk.Reach.Bottom = std::max(chunk.Reach.Bottom, reach.Bottom);
          chunk.Reach.Device = std::max(chunk.Reach.Device, reach.Device);
        }
        chunk.Draws = true;
      }
    }
    if (!known) {
      chunk.Reach = zrrec::TReach{};
      chunk.Draws = true;
    }
    FChunks.push_back(chunk);
  }
}

namespace {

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
  // `base` takes the recording's device units onto the painter's device.
  TShownArea(QPainter* painter, const QTransform& base) : FBase(base) {
    const QPaintEngine* engine = painter->paintEngine();
    const QPaintDevice* device = painter->device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device) return;
    if (base.type() == QTransform::TxProject) return;
    FDevice = QRectF(0, 0, device->width(), device->height());
    FShown = FDevice;
    if (painter->hasClipping()) FShown &= painter->combinedTransform().mapRect(painter->clipBoundingRect());
    FActive = true;
  }
  bool Active() const { return FActive; }
  // The recording set a clip of its own: only an intersection keeps the start's clip.
  void ClipChanged(bool intersect) {
    if (!intersect) FShown = FDevice;
  }
  // True when a draw of that reach shows nothing.
  bool Outside(const zrrec::TReach& reach) const {
    if (!FActive || !reach.Known()) return false;
    QRectF box = FBase.mapRect(QRectF(QPointF(reach.Left, reach.Top), QPointF(reach.Right, reach.Bottom)));
    const qreal device = reach.Device + 2;  // and the antialiased edge
    box.adjust(-device, -device, device, device);
    return !box.intersects(FShown);
  }

 private:
  bool FActive = false;
  QTransform FBase;
  QRectF FDevice;
  QRectF FShown;
};

// Where a line of text can leave ink: within two cell heights a character of its baseline
// start, whatever its alignment, direction or angle.
QRectF TextBounds(const QPointF& baseline, const QString& text, const QFont& font) {
  const qreal cell = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * ZrRecordingDpiY() / 72.0;
  const qreal reach = (text.size() + 2) * 2 * (std::max<qreal>(cell, 1) + 1);
  return QRectF(baseline.x() - reach, baseline.y() - reach, 2 * reach, 2 * reach);
}

// Where a glyph run can leave ink: around its glyphs' origins, twice the largest of its em, its
// cell and its widest glyph.
QRectF GlyphBounds(const QGlyphRun& run, const QPointF& position) {
  const QList<QPointF> positions = run.positions();
  if (positions.isEmpty()) return QRectF(position, position);
  qreal left = positions.front().x(), right = left, top = positions.front().y(), bottom = top;
  for (const QPointF& p : positions) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  const QRawFont raw = run.rawFont();
  const qreal em = 2 * std::max({raw.pixelSize(), raw.ascent() + raw.descent(), raw.maxCharWidth()});
  return QRectF(QPointF(left, top) + position, QPointF(right, bottom) + position).adjusted(-em, -em, em, em);
}

// Qt's own outline of a glyph run, as a device without glyphs of its own is given it: a
// painter on this device fills the outline, and the device keeps the path it was given.
class TOutlineEngine : public QPaintEngine {
 public:
  TOutlineEngine() : QPaintEngine(AllFeatures) {}
  bool begin(QPaintDevice*) override {
    setActive(true);
    return true;
  }
  bool end() override {
    setActive(false);
    return true;
  }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState&) override {}
  using QPaintEngine::drawPolygon;
  void drawPath(const QPainterPath& path) override { Path = path; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  QPainterPath Path;
};

// What a page being recorded always told its painter: no extent yet, the default logical
// resolution for both resolutions.
int RecordingDeviceMetric(QPaintDevice::PaintDeviceMetric metric) {
  switch (metric) {
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmPhysicalDpiX:
      return ZrRecordingDpiX();
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiY:
      return ZrRecordingDpiY();
    case QPaintDevice::PdmNumColors:
      return 16777216;
    case QPaintDevice::PdmDepth:
      return 24;
    case QPaintDevice::PdmDevicePixelRatio:
      return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
  }
}

class TOutlineDevice : public QPaintDevice {
 public:
  TOutlineDevice() = default;
  TOutlineDevice(const TOutlineDevice&) = delete;
  TOutlineDevice& operator=(const TOutlineDevice&) = delete;
  ~TOutlineDevice() override {
    if (FPainter.isActive()) FPainter.end();
  }
  QPaintEngine* paintEngine() const override { return &FEngine; }
  QPainterPath Outline(const QPointF& position, const QGlyphRun& run) {
    if (!FPainter.isActive()) FPainter.begin(this);
    FEngine.Path = QPainterPath();
    FPainter.drawGlyphRun(position, run);
    return FEngine.Path;
  }

 protected:
  int metric(PaintDeviceMetric metric) const override { return RecordingDeviceMetric(metric); }

 private:
  mutable TOutlineEngine FEngine;
  QPainter FPainter;
};

}  // namespace

int TZrPageRecording::Play(QPainter* painter, TZrGlyphReplay glyphs) const {
  if (!painter || FCommands.empty()) return 0;
  QTransform world = painter->transform();
  if (QPaintDevice* device = painter->device())
    world.scale(qreal(device->logicalDpiX()) / qreal(ZrRecordingDpiX()),
                qreal(device->logicalDpiY()) / qreal(ZrRecordingDpiY()));
  painter->setTransform(world);
  TShownArea shown(painter, painter->combinedTransform());
  // A device that keeps text as text draws the marked lines from their characters.
  const bool asText = dynamic_cast<const TZrEmfDevice*>(painter->device()) != nullptr;
  // Glyph runs stay glyph runs on another recorder; a raster device draws them through its
  // glyph cache unless told otherwise; every other device fills their outlines.
  auto* recorder = dynamic_cast<TZrPageRecorder*>(painter->device());
  const QPaintEngine* engine = painter->paintEngine();
  const bool raster = engine && engine->type() == QPaintEngine::Raster;
  const bool asGlyphs = recorder || (raster && glyphs == TZrGlyphReplay::Cached);
  std::optional<TOutlineDevice> outlines;
  bool inText = false;
  int skipped = 0;
  std::size_t at = 0;   // the call being replayed
  std::size_t jump = 0;  // calls to pass over after it
  using namespace zrrec;
  const auto play = TOverloads{
      [&](const TSetPen& c) { painter->setPen(c.Pen); },
      [&](const TSetBrush& c) { painter->setBrush(c.Brush); },
      [&](const TSetBrushOrigin& c) { painter->setBrushOrigin(c.Origin); },
      [&](const TSetFont& c) { painter->setFont(c.Font); },
      [&](const TSetBackground& c) {
        painter->setBackground(c.Color);
        painter->setBackgroundMode(c.Mode);
      },
      [&](const TSetTransform& c) { painter->setTransform(c.Transform * world); },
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
        if (inText) return;
        if (shown.Outside(c.Reach)) {
          ++skipped;
          return;
        }
        painter->drawPath(c.Path);
      },
      [&](const TDrawPolygon& c) {
        if (shown.Outside(c.Reach)) {
          ++skipped;
          return;
        }
        if (c.Polyline)
          painter->drawPolyline(c.Polygon);
        else
          painter->drawPolygon(c.Polygon, c.Rule);
      },
      [&](const TDrawEllipse& c) {
        if (shown.Outside(c.Reach)) ++skipped;
        else painter->drawEllipse(c.Rect);
      },
      [&](const TDrawPixmap& c) {
        if (shown.Outside(c.Reach)) ++skipped;
        else painter->drawPixmap(c.Target, c.Pixmap, c.Source);
      },
      [&](const TDrawTiledPixmap& c) {
        if (shown.Outside(c.Reach)) ++skipped;
        else painter->drawTiledPixmap(c.Target, c.Pixmap, c.Offset);
      },
      [&](const TDrawImage& c) {
        if (shown.Outside(c.Reach)) ++skipped;
        else painter->drawImage(c.Target, c.Image, c.Source, c.Flags);
      },
      [&](const TDrawText& c) {
        if (shown.Outside(c.Reach)) ++skipped;
        else PlayText(painter, c);
      },
      [&](const TDrawGlyphs& c) {
        if (!asGlyphs) return;  // its outline follows
        jump = static_cast<std::size_t>(c.ToOutline);  // the outline's calls are the other devices'
        if (shown.Outside(c.Reach)) {
          ++skipped;
          return;
        }
        const bool hinted = painter->testRenderHint(QPainter::TextAntialiasing);
        if (hinted != c.Antialiased) painter->setRenderHint(QPainter::TextAntialiasing, c.Antialiased);
        if (recorder)
          recorder->DrawGlyphRun(painter, c.Position, c.Run);
        else
          painter->drawGlyphRun(c.Position, c.Run);
        if (hinted != c.Antialiased) painter->setRenderHint(QPainter::TextAntialiasing, hinted);
      },
      [&](const TGlyphOutline& c) {
        if (asGlyphs || inText) return;  // drawn as glyphs (or passed over with them), or as text
        if (shown.Outside(c.Reach)) {
          ++skipped;
          return;
        }
        const auto& run = std::get<TDrawGlyphs>(FCommands[at - static_cast<std::size_t>(c.FromGlyphs)].Call);
        if (!outlines) outlines.emplace();
        // A run of blanks has no outline, and nothing was drawn for it.
        const QPainterPath outline = outlines->Outline(run.Position, run.Run);
        if (!outline.isEmpty()) painter->drawPath(AsStored(outline));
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
  // The state left behind by runs passed over, applied before the next call that is replayed.
  std::array<int, kStateKinds> pending;
  pending.fill(-1);
  bool anyPending = false;
  const auto applyPending = [&] {
    if (!anyPending) return;
    for (int& index : pending) {
      if (index >= 0) std::visit(play, FCommands[static_cast<std::size_t>(index)].Call);
      index = -1;
    }
    anyPending = false;
  };
  const bool indexed = shown.Active() && FChunks.size() == (FCommands.size() + kChunkCalls - 1) / kChunkCalls;
  const std::size_t count = FCommands.size();
  while (at < count) {
    if (indexed && at % kChunkCalls == 0) {
      const TChunk& chunk = FChunks[at / kChunkCalls];
      if (chunk.Passable && (!chunk.Draws || shown.Outside(chunk.Reach))) {
        for (int kind = 0; kind < kStateKinds; ++kind) {
          if (chunk.Last[kind] < 0) continue;
          pending[kind] = chunk.Last[kind];
          anyPending = true;
        }
        skipped += chunk.DrawCount;
        at += kChunkCalls;
        continue;
      }
      applyPending();
    }
    jump = 0;
    std::visit(play, FCommands[at].Call);
    at += 1 + jump;
  }
  applyPending();
  return skipped;
}

// --- the engine ---
class TZrPageRecordEngine : public QPaintEngine {
 public:
  explicit TZrPageRecordEngine(TZrPageRecorder* device) : QPaintEngine(AllFeatures), FDevice(device) {
    FOutlineStandIn.addRect(0, 0, 1, 1);
  }

  bool begin(QPaintDevice*) override {
    FRecording = std::make_shared<TZrPageRecording>();
    FTransform = QTransform();
    FPenKnown = false;
    setActive(true);
    return true;
  }
  bool end() override {
    if (FRecording) FRecording->BuildIndex();
    FDevice->FRecording = std::move(FRecording);
    FRecording.reset();
    setActive(false);
    return true;
  }
  Type type() const override { return QPaintEngine::Picture; }

  void updateState(const QPaintEngineState& state) override {
    using namespace zrrec;
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) {
      Add(TSetPen{state.pen()});
      PenChanged(state.pen());
    }
    if (flags & DirtyBrush) Add(TSetBrush{state.brush()});
    if (flags & DirtyBrushOrigin) Add(TSetBrushOrigin{state.brushOrigin()});
    if (flags & DirtyFont) Add(TSetFont{Stored(state.font())});
    if (flags & DirtyBackground) Add(TSetBackground{state.backgroundBrush().color(), state.backgroundMode()});
    if (flags & DirtyTransform) {
      FTransform = AsStored(state.transform());
      Add(TSetTransform{FTransform});
    }
    if (flags & DirtyClipEnabled) Add(TSetClipEnabled{state.isClipEnabled()});
    if (flags & DirtyClipRegion) Add(TSetClipRegion{state.clipRegion(), state.clipOperation()});
    if (flags & DirtyClipPath) Add(TSetClipPath{AsStored(state.clipPath()), state.clipOperation()});
    if (flags & DirtyHints) Add(TSetHints{state.renderHints()});
    if (flags & DirtyCompositionMode) Add(TSetComposition{state.compositionMode()});
    if (flags & DirtyOpacity) Add(TSetOpacity{state.opacity()});
  }

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawPolygon;
  void drawPath(const QPainterPath& path) override {
    if (FOutlineFor >= 0 && &path == &FOutlineStandIn) {
      AddOutline();
      return;
    }
    Add(zrrec::TDrawPath{AsStored(path), Reach(path.controlPointRect(), true)});
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon(count);
    std::copy(points, points + count, polygon.begin());
    const zrrec::TReach reach = Reach(polygon.boundingRect(), true);
    // A convex polygon replays filled by the winding rule.
    Add(zrrec::TDrawPolygon{std::move(polygon), mode == PolylineMode,
                            mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill, reach});
  }
  void drawEllipse(const QRectF& rect) override { Add(zrrec::TDrawEllipse{rect, Reach(rect, true)}); }
  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    Add(zrrec::TDrawPixmap{target, pixmap, source, Reach(target, false)});
  }
  void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& offset) override {
    Add(zrrec::TDrawTiledPixmap{target, pixmap, offset, Reach(target, false)});
  }
  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    Add(zrrec::TDrawImage{target, image, source, flags, Reach(target, false)});
  }
  void BeginText() { Add(zrrec::TTextBegin{}); }
  void EndText(const TZrTextMark& mark) { Add(zrrec::TTextEnd{mark}); }
  // The glyph run the painter is about to be given, drawn at the position.
  void SetGlyphRun(const QGlyphRun* run, const QPointF& position) {
    FGlyphRun = run;
    FGlyphPosition = position;
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString text = item.text();
    if (text.isEmpty()) {
      // A glyph run from DrawGlyphRun is kept as it is; others as their outlines.
      if (FGlyphRun && FRecording && painter() && FTransform.type() != QTransform::TxProject)
        AddGlyphRun(p);
      else
        QPaintEngine::drawTextItem(p, item);
      return;
    }
    QFont font = item.font();
    font.setUnderline(false);  // the painter draws the decorations itself
    font.setStrikeOut(false);
    font.setOverline(false);
    const QFont stored = Stored(font);
    Add(zrrec::TDrawText{p, text, stored, Reach(TextBounds(p, text, stored), false)});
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
  void PenChanged(const QPen& pen) {
    FPenKnown = true;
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
  // The reach of a draw of those bounds (in the painter's units), stroked with the pen or not.
  zrrec::TReach Reach(const QRectF& bounds, bool stroked) const {
    zrrec::TReach reach;
    if (FTransform.type() == QTransform::TxProject || (stroked && !FPenKnown)) return reach;
    const qreal local = stroked ? FPenLocal : 0;
    const QRectF box = FTransform.mapRect(bounds.normalized().adjusted(-local, -local, local, local));
    // Held as floats, rounded outwards; a box beyond their range (or not a number) is not known.
    constexpr qreal kLimit = std::numeric_limits<float>::max() / 2;
    for (const qreal v : {box.left(), box.top(), box.right(), box.bottom()})
      if (!(std::abs(v) < kLimit)) return reach;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const auto down = [](qreal v) {
      const float f = static_cast<float>(v);
      return f > v ? std::nextafter(f, -kInfinity) : f;
    };
    const auto up = [](qreal v) {
      const float f = static_cast<float>(v);
      return f < v ? std::nextafter(f, kInfinity) : f;
    };
    reach.Left = down(box.left());
    reach.Top = down(box.top());
    reach.Right = up(box.right());
    reach.Bottom = up(box.bottom());
    reach.Device = static_cast<float>(stroked ? FPenDevice : 0);
    return reach;
  }
  // The glyph run, and then what a device without glyphs of its own is given for it (Qt's
  // fallback for text items): the painter filling the run's outline with the pen's brush,
  // antialiased as text is. A stand-in path is filled in the outline's place, so that the state
  // changes are recorded as they come, and the outline is made only on a replay that needs it.
  void AddGlyphRun(const QPointF& p) {
    QPainter* painter = this->painter();
    QGlyphRun run = *FGlyphRun;
    if (run.overline() || run.underline() || run.strikeOut()) {
      run.setOverline(false);
      run.setUnderline(false);
      run.setStrikeOut(false);
    }
    const bool antialiased = (painter->renderHints() & QPainter::TextAntialiasing) &&
                             !(painter->font().styleStrategy() & QFont::NoAntialias);
    FOutlineFor = static_cast<std::ptrdiff_t>(FRecording->FCommands.size());
    const zrrec::TReach reach = Reach(GlyphBounds(run, FGlyphPosition), false);
    Add(zrrec::TDrawGlyphs{std::move(run), FGlyphPosition, antialiased, 0, reach});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
    painter->translate(p.x(), p.y());
    painter->fillPath(FOutlineStandIn, painter->pen().brush());
    if (FOutlineFor >= 0) AddOutline();  // the painter drew nothing for the stand-in
    painter->restore();
  }
  void AddOutline() {
    const std::size_t at = FRecording->FCommands.size();
    auto& glyphs = std::get<zrrec::TDrawGlyphs>(FRecording->FCommands[static_cast<std::size_t>(FOutlineFor)].Call);
    const int distance = static_cast<int>(at - static_cast<std::size_t>(FOutlineFor));
    glyphs.ToOutline = distance;
    const zrrec::TReach reach = Reach(GlyphBounds(glyphs.Run, glyphs.Position), false);
    FOutlineFor = -1;
    Add(zrrec::TGlyphOutline{distance, reach});
  }

  TZrPageRecorder* FDevice;
  std::shared_ptr<TZrPageRecording> FRecording;
  bool FHasFont = false;
  QFont FLastFont;
  QFont FLastStored;
  // What the reach of a draw depends on: the transform and the pen the recording last set.
  QTransform FTransform;
  bool FPenKnown = false;
  qreal FPenLocal = 0;
  qreal FPenDevice = 0;
  // The glyph run being drawn through DrawGlyphRun, and the glyph call whose outline is due.
  const QGlyphRun* FGlyphRun = nullptr;
  QPointF FGlyphPosition;
  std::ptrdiff_t FOutlineFor = -1;
  QPainterPath FOutlineStandIn;
};

// --- the device ---
TZrPageRecorder::TZrPageRecorder() : FEngine(std::make_unique<TZrPageRecordEngine>(this)) {}

TZrPageRecorder::~TZrPageRecorder() = default;

QPaintEngine* TZrPageRecorder::paintEngine() const { return FEngine.get(); }

void TZrPageRecorder::BeginText() { FEngine->BeginText(); }

void TZrPageRecorder::EndText(const TZrTextMark& mark) { FEngine->EndText(mark); }

void TZrPageRecorder::DrawGlyphRun(QPainter* painter, const QPointF& position, const QGlyphRun& run) {
  if (!painter) return;
  FEngine->SetGlyphRun(&run, position);
  painter->drawGlyphRun(position, run);
  FEngine->SetGlyphRun(nullptr, QPointF());
}

int TZrPageRecorder::metric(PaintDeviceMetric metric) const { return RecordingDeviceMetric(metric); }
