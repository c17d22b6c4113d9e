/*
 * Collects what a QPainter draws as a flat list of shapes in units of 0.01 mm and writes it as an
 * enhanced or a Windows metafile. The engine applies the painter's transform itself, flattens
 * curves to points and stores each shape with the pen, brush or font it needs. The list belongs to
 * the device and is shared with the engine: beginning to paint empties it, and ending writes the
 * whole file in one go. Both writers walk the list in painting order and create a new pen, brush
 * or font only when the needed one differs from the selected one.
 */
#include "ZrEmfDevice.h"

#include <QFile>
#include <QLineF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ZrPageRecorder.h"
#include "ZrTextCodec.h"

extern "C" {
#include <uemf.h>
#include <uwmf.h>
}

namespace {
constexpr int kUnitsPerInch = 2540;  // one device unit is 0.01 mm

// Limits a coordinate to what a 16-bit record field holds. 40000 becomes 32767, where a plain cast
// would wrap it to -25536 on the opposite side of the origin.
int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

std::vector<U_POINT16> Points16(const QPolygon& polygon) {
  std::vector<U_POINT16> points;
  points.reserve(static_cast<std::size_t>(polygon.size()));
  for (const QPoint& p : polygon) points.push_back(point16_set(Clamp16(p.x()), Clamp16(p.y())));
  return points;
}

// The right and bottom of a QRect built from points are the largest coordinates themselves, so the
// bounds are inclusive, as the metafile records expect.
U_RECTL BoundsOf(const QPolygon& polygon) {
  const QRect r = polygon.boundingRect();
  U_RECTL bounds;
  bounds.left = r.left();
  bounds.top = r.top();
  bounds.right = r.right();
  bounds.bottom = r.bottom();
  return bounds;
}

// A rectangle whose right and bottom lie before its left and top is empty; the text records carry
// it in place of measured bounds.
U_RECTL NoBounds() {
  U_RECTL bounds;
  bounds.left = 0;
  bounds.top = 0;
  bounds.right = -1;
  bounds.bottom = -1;
  return bounds;
}

U_COLORREF ColorRef(const QColor& c) {
  return colorref3_set(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue()));
}

// A text as null-terminated UTF-16 code units.
std::vector<uint16_t> Utf16(const QString& text) {
  // The terminator counts in the size of the vector, so a caller that needs the number of
  // characters subtracts one.
  std::vector<uint16_t> units(text.utf16(), text.utf16() + text.size());
  units.push_back(0);
  return units;
}

// The pen, brush or font in use, created again only when it changes; the one before is deleted
// once the new one is selected.
struct TObjectKey {
  int Kind = -1;  // 0 pen, 1 brush, 2 font
  bool Present = false;
  QRgb Color = 0;
  int Size = 0;
  QString Face;
  bool operator==(const TObjectKey&) const = default;
};

// Colour and width are zeroed when there is no pen, so shapes without one compare equal whatever
// colour they carry, and they share a single null pen. BrushKey does the same for brushes.
TObjectKey PenKey(const TZrEmfShape& s) {
  return {0, s.HasPen, s.HasPen ? s.PenColor.rgb() : 0u, s.HasPen ? s.PenWidth : 0, QString()};
}
TObjectKey BrushKey(const TZrEmfShape& s) { return {1, s.HasBrush, s.HasBrush ? s.BrushColor.rgb() : 0u, 0, QString()}; }
// The text colour is left out of the key because the writers set it with a record of its own
// before each text; a change of colour alone needs no new font.
TObjectKey FontKey(const TZrEmfShape& s) { return {2, true, 0u, s.FontHeight, s.FaceName}; }
}  // namespace

// --- the engine ---
class TZrEmfEngine : public QPaintEngine {
 public:
  // Claiming all features makes QPainter pass its state through instead of emulating parts of it,
  // so the drawing methods here must map the points with FTransform themselves.
  explicit TZrEmfEngine(TZrEmfDevice* device) : QPaintEngine(AllFeatures), FDevice(device) {}

  // Emptying the list here means that painting on the device again starts a fresh page. Shapes
  // added before the painter begins are lost.
  bool begin(QPaintDevice*) override {
    FDevice->FShapes.clear();
    FDevice->FWritten = false;
    setActive(true);
    return true;
  }
  // The file is written only at this point. The outcome is kept in FWritten, since the return
  // value is true whether or not the writing succeeded.
  bool end() override {
    FDevice->FWritten = FDevice->Write();
    setActive(false);
    return true;
  }
  Type type() const override { return QPaintEngine::User; }

  // Only the parts flagged as changed are copied; the others keep their values from earlier calls,
  // so the four fields together hold the current state.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) FPen = state.pen();
    if (flags & DirtyBrush) FBrush = state.brush();
    if (flags & DirtyFont) FFont = state.font();
    if (flags & DirtyTransform) FTransform = state.transform();
  }

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;
  // The transform is applied before the curves are flattened, so their fineness suits the final
  // size. An unfilled subpath becomes a polyline, which still closes where the path was closed,
  // because its last point then repeats the first.
  void drawPath(const QPainterPath& path) override {
    const bool fill = FBrush.style() != Qt::NoBrush;
    for (const QPolygonF& polygon : path.toSubpathPolygons(FTransform))
      Add(fill ? TZrEmfShape::skPolygon : TZrEmfShape::skPolyline, polygon.toPolygon(), fill);
  }
  // The points are mapped as floating-point values and rounded once at the end. A closed polygon
  // without a brush stays a polygon, so that its closing edge is drawn although the last point
  // does not repeat the first.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon(count);
    std::copy(points, points + count, polygon.begin());
    const bool polyline = mode == PolylineMode;
    Add(polyline ? TZrEmfShape::skPolyline : TZrEmfShape::skPolygon, FTransform.map(polygon).toPolygon(),
        !polyline && FBrush.style() != Qt::NoBrush);
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      QPolygonF segment;
      segment << FTransform.map(lines[i].p1()) << FTransform.map(lines[i].p2());
      Add(TZrEmfShape::skPolyline, segment.toPolygon(), false);
    }
  }
  // Going through a path lets a rotated or sheared rectangle come out as the right four-sided
  // figure, which mapping two corners would not give.
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      QPainterPath path;
      path.addRect(rects[i]);
      drawPath(path);
    }
  }
  void drawEllipse(const QRectF& rect) override {
    QPainterPath path;
    path.addEllipse(rect);
    drawPath(path);
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  // Keeps the text as characters with a font rather than as outlines. The single point is the
  // baseline start, which matches the baseline alignment both writers set, and the pen colour
  // serves as the text colour.
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString text = item.text();
    if (text.isEmpty()) {
      QPaintEngine::drawTextItem(p, item);
      return;
    }
    const QFont font = item.font();
    // The pixel size is -1 for a font set in points. Such a size is converted at 72 points to the
    // inch: 12 points give 12 * 2540 / 72, about 423 units.
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kUnitsPerInch / 72.0;
    TZrEmfShape shape;
    shape.Kind = TZrEmfShape::skText;
    shape.Points << FTransform.map(p).toPoint();
    shape.HasPen = false;
    shape.PenColor = FPen.color();
    shape.Text = text;
    shape.FaceName = font.family();
    shape.FontHeight = std::max(1, static_cast<int>(std::lround(size * Scale())));
    FDevice->FShapes.push_back(std::move(shape));
  }

 private:
  // The length of a mapped vertical unit vector. Taking the difference of two mapped points
  // cancels the translation, and a rotation leaves the length unchanged, so a transform that
  // doubles the size gives 2.
  double Scale() const {
    return QLineF(FTransform.map(QPointF(0, 0)), FTransform.map(QPointF(0, 1))).length();
  }
  // Drops what could leave no mark: fewer than two points, or neither pen nor brush. Points arrive
  // already mapped, but the pen width is still in painter units and is converted here.
  void Add(TZrEmfShape::TKind kind, const QPolygon& points, bool fill) {
    if (points.size() < 2) return;
    TZrEmfShape shape;
    shape.Kind = kind;
    shape.Points = points;
    shape.HasPen = FPen.style() != Qt::NoPen;
    shape.PenColor = FPen.color();
    // A cosmetic pen is as wide as device pixels of the resolution the page was recorded at.
    const double width = FPen.isCosmetic() || FPen.widthF() <= 0
                             ? std::max(1.0, FPen.widthF()) * kUnitsPerInch / ZrRecordingDpiY()
                             : FPen.widthF() * Scale();
    // With a recording resolution of 600, a cosmetic pen of width 1 is 2540 / 600, about 4.23,
    // stored as 4. The floor of 1 keeps a very thin pen from rounding to 0.
    shape.PenWidth = std::max(1, static_cast<int>(std::lround(width)));
    shape.HasBrush = fill;
    shape.BrushColor = FBrush.color();
    if (!shape.HasPen && !shape.HasBrush) return;
    FDevice->FShapes.push_back(std::move(shape));
  }

  TZrEmfDevice* FDevice;
  QPen FPen;
  QBrush FBrush;
  QFont FFont;
  QTransform FTransform;
};

// --- the device ---
TZrEmfDevice::TZrEmfDevice(const QString& fileName, TFormat format, int width, int height)
    : FFileName(fileName), FFormat(format), FWidth(std::max(1, width)), FHeight(std::max(1, height)),
      FEngine(std::make_unique<TZrEmfEngine>(this)) {}

TZrEmfDevice::~TZrEmfDevice() = default;

QPaintEngine* TZrEmfDevice::paintEngine() const { return FEngine.get(); }

// The size is held in hundredths of a millimetre, so dividing by 100 gives millimetres: 21000
// units are 210 mm. The resolution must agree with this, as Qt uses it to turn point sizes into
// device units.
int TZrEmfDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return FWidth;
    case PdmHeight: return FHeight;
    case PdmWidthMM: return FWidth / 100;
    case PdmHeightMM: return FHeight / 100;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return kUnitsPerInch;
    case PdmDepth: return 24;
    case PdmNumColors: return 0xFFFFFF;
    default: return QPaintDevice::metric(metric);
  }
}

// Adds a text directly, bypassing the engine, so position and size must already be in device
// units. It has to be called while painting is in progress, because beginning clears the list and
// ending writes it.
void TZrEmfDevice::AddText(QPointF baseline, const QString& text, const QString& family, double pixelSize,
                           const QColor& color) {
  TZrEmfShape shape;
  shape.Kind = TZrEmfShape::skText;
  shape.Points << baseline.toPoint();
  shape.HasPen = false;
  shape.PenColor = color;
  shape.Text = text;
  shape.FaceName = family;
  shape.FontHeight = std::max(1, static_cast<int>(std::lround(pixelSize)));
  FShapes.push_back(std::move(shape));
}

bool TZrEmfDevice::Write() { return FFormat == efWindows ? WriteWindows() : WriteEnhanced(); }

bool TZrEmfDevice::WriteEnhanced() const {
  const QByteArray path = QFile::encodeName(FFileName);
  EMFTRACK* et = nullptr;
  EMFHANDLES* eht = nullptr;
  if (emf_start(path.constData(), 1000000, 250000, &et) != 0) return false;
  if (emf_htable_create(128, 128, &eht) != 0) {
    emf_free(&et);
    return false;
  }
  bool ok = true;
  // A record that could not be made or appended clears ok, and the loop simply goes on; the flag
  // is checked before the file is finished. The last argument hands the record to the library to
  // free.
  const auto append = [&](char* record) {
    if (!record || emf_append(reinterpret_cast<U_ENHMETARECORD*>(record), et, 1) != 0) ok = false;
  };
  U_RECTL bounds = NoBounds();
  // Bounds are inclusive device units and the frame is in 0.01 mm. As one device unit is 0.01 mm,
  // a width of 21000 gives 20999 and 21000.
  bounds.right = FWidth - 1;
  bounds.bottom = FHeight - 1;
  U_RECTL frame = NoBounds();
  frame.right = FWidth;
  frame.bottom = FHeight;
  append(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, sizel_set(FWidth, FHeight),
                         sizel_set(FWidth / 100, FHeight / 100), 0));
  append(U_EMRSETBKMODE_set(U_TRANSPARENT));
  append(U_EMRSETTEXTALIGN_set(U_TA_BASELINE));
  append(U_EMRSETPOLYFILLMODE_set(U_WINDING));

  // The selected pen, brush and font with their keys.
  uint32_t handles[3] = {0, 0, 0};
  TObjectKey keys[3];
  // The order matters: the new object is selected before the old one is deleted, so the object in
  // use is never the one removed. Handle 0 means that none of this kind has been created yet.
  const auto use = [&](const TObjectKey& key, char* created, uint32_t handle) {
    append(created);
    append(selectobject_set(handle, eht));
    if (handles[key.Kind] != 0) append(deleteobject_set(&handles[key.Kind], eht));
    handles[key.Kind] = handle;
    keys[key.Kind] = key;
  };
  const auto pen = [&](const TZrEmfShape& s) {
    const TObjectKey key = PenKey(s);
    if (handles[0] != 0 && keys[0] == key) return;
    uint32_t handle = 0;
    const U_LOGPEN lp = logpen_set(s.HasPen ? U_PS_SOLID : U_PS_NULL, point32_set(s.PenWidth, 0), ColorRef(s.PenColor));
    char* created = createpen_set(&handle, eht, lp);
    use(key, created, handle);
  };
  const auto brush = [&](const TZrEmfShape& s) {
    const TObjectKey key = BrushKey(s);
    if (handles[1] != 0 && keys[1] == key) return;
    uint32_t handle = 0;
    const U_LOGBRUSH lb = logbrush_set(s.HasBrush ? U_BS_SOLID : U_BS_NULL, ColorRef(s.BrushColor), 0);
    char* created = createbrushindirect_set(&handle, eht, lb);
    use(key, created, handle);
  };
  const auto font = [&](const TZrEmfShape& s) {
    const TObjectKey key = FontKey(s);
    if (handles[2] != 0 && keys[2] == key) return;
    // A face name field holds 32 characters including the terminator, hence the cut at 31.
    std::vector<uint16_t> face = Utf16(s.FaceName.left(31));
    std::vector<uint16_t> style = Utf16(QStringLiteral("Regular"));
    // A negative height asks for the character height rather than the cell height, which is what a
    // pixel size in Qt means.
    const U_LOGFONT lf = logfont_set(-s.FontHeight, 0, 0, 0, U_FW_NORMAL, 0, 0, 0, U_DEFAULT_CHARSET,
                                     U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                                     U_DEFAULT_PITCH | U_FF_DONTCARE, face.data());
    U_PANOSE panose;
    std::fill_n(reinterpret_cast<uint8_t*>(&panose), sizeof(panose), uint8_t{1});
    U_LOGFONT_PANOSE elfw = logfont_panose_set(lf, face.data(), style.data(), 0, panose);
    uint32_t handle = 0;
    char* created = extcreatefontindirectw_set(&handle, eht, nullptr, reinterpret_cast<char*>(&elfw));
    use(key, created, handle);
  };

  for (const TZrEmfShape& s : FShapes) {
    if (s.Kind == TZrEmfShape::skText) {
      font(s);
      append(U_EMRSETTEXTCOLOR_set(ColorRef(s.PenColor)));
      std::vector<uint16_t> text = Utf16(s.Text);
      const auto n = static_cast<uint32_t>(text.size() - 1);
      // The record needs an advance for each character; the library estimates them from height and
      // weight, not from the real font.
      uint32_t* dx = dx_set(-s.FontHeight, U_FW_NORMAL, n);
      char* body = emrtext_set(point32_set(s.Points[0].x(), s.Points[0].y()), n, 2, text.data(), U_ETO_NONE,
                               NoBounds(), dx);
      if (body) append(U_EMREXTTEXTOUTW_set(NoBounds(), U_GM_COMPATIBLE, 1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(body)));
      else ok = false;
      // The text record holds its own copy of the body, so the body and the advances are freed
      // here while append takes care of the record.
      std::free(body);
      std::free(dx);
      continue;
    }
    pen(s);
    brush(s);
    const std::vector<U_POINT16> points = Points16(s.Points);
    const auto n = static_cast<uint32_t>(points.size());
    append(s.Kind == TZrEmfShape::skPolygon ? U_EMRPOLYGON16_set(BoundsOf(s.Points), n, points.data())
                                            : U_EMRPOLYLINE16_set(BoundsOf(s.Points), n, points.data()));
  }
  append(U_EMREOF_set(0, nullptr, et));
  // The file is finished only when every record went in, but the track and the handle table are
  // released either way.
  if (ok && emf_finish(et, eht) != 0) ok = false;
  emf_free(&et);
  emf_htable_free(&eht);
  return ok;
}

bool TZrEmfDevice::WriteWindows() const {
  const QByteArray path = QFile::encodeName(FFileName);
  WMFTRACK* wt = nullptr;
  WMFHANDLES* wht = nullptr;
  if (wmf_start(path.constData(), 1000000, 250000, &wt) != 0) return false;
  if (wmf_htable_create(128, 128, &wht) != 0) {
    wmf_free(&wt);
    return false;
  }
  bool ok = true;
  const auto append = [&](char* record) {
    if (!record || wmf_append(reinterpret_cast<U_METARECORD*>(record), wt, 1) != 0) ok = false;
  };
  // The header takes the page size in inches together with the units per inch: a width of 21000
  // gives about 8.27 inches at 2540 units.
  U_PAIRF* size = U_PAIRF_set(static_cast<float>(FWidth) / kUnitsPerInch, static_cast<float>(FHeight) / kUnitsPerInch);
  char* header = U_WMRHEADER_set(size, kUnitsPerInch);
  std::free(size);
  if (!header || wmf_header_append(reinterpret_cast<U_METARECORD*>(header), wt, 1) != 0) ok = false;
  append(U_WMRSETWINDOWORG_set(point16_set(0, 0)));
  append(U_WMRSETWINDOWEXT_set(point16_set(Clamp16(FWidth), Clamp16(FHeight))));
  append(U_WMRSETBKMODE_set(U_TRANSPARENT));
  append(U_WMRSETTEXTALIGN_set(U_TA_BASELINE));
  append(U_WMRSETPOLYFILLMODE_set(U_WINDING));

  uint32_t handles[3] = {0, 0, 0};
  TObjectKey keys[3];
  const auto use = [&](const TObjectKey& key, char* created, uint32_t handle) {
    append(created);
    append(wselectobject_set(handle, wht));
    if (handles[key.Kind] != 0) append(wdeleteobject_set(&handles[key.Kind], wht));
    handles[key.Kind] = handle;
    keys[key.Kind] = key;
  };
  // The text records of this format carry bytes, not UTF-16, so face names and texts are encoded
  // to match the Shift JIS character set given to the font. Characters the encoding lacks are
  // replaced instead of failing the file.
  const auto cp932 = [](const QString& text) {
    QByteArray bytes;
    ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes, TZrCodecMode::Replace);
    return bytes;
  };
  for (const TZrEmfShape& s : FShapes) {
    if (s.Kind == TZrEmfShape::skText) {
      const TObjectKey key = FontKey(s);
      if (handles[2] == 0 || !(keys[2] == key)) {
        QByteArray face = cp932(s.FaceName).left(31);
        U_FONT* font = U_FONT_set(Clamp16(-s.FontHeight), 0, 0, 0, U_FW_NORMAL, 0, 0, 0, U_SHIFTJIS_CHARSET,
                                  U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                                  U_DEFAULT_PITCH | U_FF_DONTCARE, face.data());
        uint32_t handle = 0;
        char* created = font ? wcreatefontindirect_set(&handle, wht, font) : nullptr;
        std::free(font);
        use(key, created, handle);
      }
      append(U_WMRSETTEXTCOLOR_set(ColorRef(s.PenColor)));
      QByteArray text = cp932(s.Text);
      append(U_WMRTEXTOUT_set(point16_set(Clamp16(s.Points[0].x()), Clamp16(s.Points[0].y())), text.data()));
      continue;
    }
    const TObjectKey penKey = PenKey(s);
    if (handles[0] == 0 || !(keys[0] == penKey)) {
      uint32_t handle = 0;
      char* created = wcreatepenindirect_set(
          &handle, wht, U_PEN_set(s.HasPen ? U_PS_SOLID : U_PS_NULL, static_cast<uint16_t>(s.PenWidth), ColorRef(s.PenColor)));
      use(penKey, created, handle);
    }
    const TObjectKey brushKey = BrushKey(s);
    if (handles[1] == 0 || !(keys[1] == brushKey)) {
      uint32_t handle = 0;
      char* created = wcreatebrushindirect_set(
          &handle, wht, U_WLOGBRUSH_set(s.HasBrush ? U_BS_SOLID : U_BS_NULL, ColorRef(s.BrushColor), 0));
      use(brushKey, created, handle);
    }
    const std::vector<U_POINT16> points = Points16(s.Points);
    // The point count is a 16-bit field in this format, so it is capped at 65535 rather than left
    // to wrap: 65537 points would otherwise be counted as 1.
    const auto n = static_cast<uint16_t>(std::min<std::size_t>(points.size(), 0xFFFF));
    append(s.Kind == TZrEmfShape::skPolygon ? U_WMRPOLYGON_set(n, points.data()) : U_WMRPOLYLINE_set(n, points.data()));
  }
  append(U_WMREOF_set());
  if (ok && wmf_finish(wt) != 0) ok = false;
  wmf_free(&wt);
  wmf_htable_free(&wht);
  return ok;
}
