/*
 * Turns drawing calls into SXF records held in memory and writes them out as one drawing file on
 * request. Shapes become members of a single sheet; filled ones also get a boundary curve of their
 * own, which a fill area on the sheet refers to. Records point at shared table entries for layer,
 * colour, line type and width, and the setters only move the current pointers that later shapes
 * copy. MoveTo and LineTo collect points that become a polyline when something flushes them.
 * Saving hands tables, then curves, then the sheet to the component library.
 */
#include "ZrDrawSxf.h"

#include "Basicdataobject.h"
#include "ZrMessage.h"

#include <cerrno>
#include <cmath>
#include <numbers>

namespace {

// The line widths of the table (codes 0..5) and those of codes 6..9, added on first use.
constexpr double kTableWidths[] = {0.09, 0.13, 0.18, 0.25, 0.35, 0.5};
constexpr double kWideWidths[] = {0.7, 1.0, 1.4, 2.0};

// The order is fixed by the indices PredefinedIndexOf returns, so an entry moved here must be
// moved there too.
constexpr const char16_t* kPredefinedColors[] = {u"white", u"red", u"green", u"blue", u"yellow", u"magenta", u"cyan"};
// SetLineType picks from this list by position, and the first entry is the default.
constexpr const char16_t* kLineTypes[] = {u"continuous", u"dashed", u"dotted", u"dashed dotted"};
constexpr const char16_t* kFonts[] = {u"ＭＳ 明朝", u"ＭＳ ゴシック", u"@ＭＳ 明朝", u"@ＭＳ ゴシック"};

// The predefined entry of a colour value; -1 for a user-defined colour.
int PredefinedIndexOf(TColor color) {
  // TColor keeps red in the low byte, so 0x0000FF is red, index 1. Black and white share entry 0.
  // A value must match exactly: 0x00FF00 is not listed, gives -1 and ends up as a user-defined
  // colour.
  switch (color) {
    case 0x000000:
    case 0xFFFFFF: return 0;
    case 0x0000FF: return 1;
    case 0x008000: return 2;
    case 0xFF0000: return 3;
    case 0x00FFFF: return 4;
    case 0xFF00FF: return 5;
    case 0x800000: return 6;
    default: return -1;
  }
}

// An id is valid only within the file being written. Setting it back to -1 marks the record as not
// yet written, so a second save cannot quote numbers from the first.
template <typename T>
void ResetIds(const std::vector<std::shared_ptr<T>>& list) {
  for (const auto& entry : list) entry->SetId(-1);
}

// Stops at the first entry the library refuses; an empty list, such as no user colours, succeeds.
template <typename T>
bool WriteTableList(TSxfDllIO& io, const std::vector<std::shared_ptr<T>>& list) {
  for (const auto& entry : list)
    if (io.WriteTable(*entry) < 0) return false;
  return true;
}

}  // namespace

// The sheet has to exist before BeginDraw runs, because BeginDraw clears its members and fills its
// assembly record.
TZrDrawSxf::TZrDrawSxf() : FSheet(std::make_unique<TSxfAssemblyRecord<TSxfSheet>>()) { BeginDraw(); }

TZrDrawSxf::~TZrDrawSxf() {
  FCurves.clear();
  FSheet.reset();
}

// Drawing units are 0.01 mm and sheet coordinates are mm, so with no offset x = 10500 gives 105.0.
double TZrDrawSxf::SheetX(int x) const { return static_cast<double>(x + FXOffset) * FUnit; }
// The drawing has y going down and the sheet has y going up. On a 29700 high page with no offset,
// y = 0 gives 297.0 and y = 29700 gives 0.
double TZrDrawSxf::SheetY(int y) const { return static_cast<double>(FPageHeight - y - FYOffset) * FUnit; }

// A page smaller than A4 portrait is centred on an A4 dimension, each direction on its own. Width
// 10000 gives offset 5500, so the drawing spans 55 to 155 mm of the 210 mm sheet. The sheet record
// takes its size in BeginDraw, so call this before it.
void TZrDrawSxf::SetPageSize(int width, int height) {
  if (width < 21000) {
    FPageWidth = 21000;
    FXOffset = 10500 - width / 2;
  } else {
    FPageWidth = width;
    FXOffset = 0;
  }
  if (height < 29700) {
    FPageHeight = 29700;
    FYOffset = 14850 - height / 2;
  } else {
    FPageHeight = height;
    FYOffset = 0;
  }
}

void TZrDrawSxf::SetExtents(int, int, int, int) {}

// Starts an empty drawing and restores the default style. The current pointers are raw pointers
// into the shared lists, so each list that is cleared must have its current pointer set again
// before anything is drawn.
void TZrDrawSxf::BeginDraw() {
  FUnit = 0.01;
  FPending.clear();
  const bool a4 = FPageWidth == 21000 && FPageHeight == 29700;
  FSheet->Members.clear();
  // The sheet size is in whole millimetres: 21000 / 100 is 210, and a fraction of a millimetre is
  // dropped.
  FSheet->Assembly->Set(a4 ? QStringLiteral("A4") : QStringLiteral(u"A4変形"), a4 ? 4 : 9, 0, FPageWidth / 100,
                        FPageHeight / 100);
  FCurves.clear();

  FLayerTable.clear();
  auto layer = std::make_shared<TSxfLayer>();
  layer->Set(QStringLiteral("S-BGD-BRG"), 1);
  FLayerTable.push_back(layer);
  FCurrentLayer = layer.get();

  FPredefinedColors.clear();
  FUserColors.clear();
  for (const char16_t* name : kPredefinedColors) {
    auto colour = std::make_shared<TSxfPredefinedColor>();
    colour->SetName(QString::fromUtf16(name));
    FPredefinedColors.push_back(colour);
  }
  FLineColor = FTextColor = FFillColor = FPredefinedColors.front().get();

  FLineTypes.clear();
  for (const char16_t* name : kLineTypes) {
    auto lineType = std::make_shared<TSxfPredefinedLineType>();
    lineType->SetName(QString::fromUtf16(name));
    FLineTypes.push_back(lineType);
  }
  FCurrentLineType = FLineTypes.front().get();

  FLineWidths.clear();
  for (const double mm : kTableWidths) {
    auto width = std::make_shared<TSxfLineWidth>();
    width->Set(mm);
    FLineWidths.push_back(width);
  }
  // Index 1 is 0.13 mm, also the fallback of SetLineWidth.
  FCurrentLineWidth = FLineWidths[1].get();

  FFonts.clear();
  for (const char16_t* name : kFonts) {
    auto font = std::make_shared<TSxfTextFont>();
    font->SetName(QString::fromUtf16(name));
    FFonts.push_back(font);
  }
  FCurrentFont = FFonts.front().get();
}

// Must come before SaveToFile, which does not flush: points still pending would be missing from
// the file.
void TZrDrawSxf::EndDraw() { FlushPolyline(); }

void TZrDrawSxf::SetCurrentStyle(TSxfPolyline& line) const {
  line.Set(FCurrentLayer, FLineColor, FCurrentLineType, FCurrentLineWidth);
}

// The style is read here and not when the points were added, which is why the line setters flush
// before they change it. Fewer than two points make no line, so a lone MoveTo leaves nothing
// behind.
void TZrDrawSxf::FlushPolyline() {
  if (FPending.size() >= 2) {
    const auto line = FSheet->AddPolyline();
    SetCurrentStyle(*line);
    for (const auto& [x, y] : FPending) line->AddPoint(SheetX(x), SheetY(y));
  }
  FPending.clear();
}

// Creates a boundary curve together with the fill area that uses it. The caller must still add the
// outline to the returned curve. Records are held by pointer, so the reference and the fill area's
// link to the assembly stay valid while FCurves grows.
TSxfAssemblyRecord<TSxfCcurv>& TZrDrawSxf::AddCurve(int flag) {
  auto record = std::make_unique<TSxfAssemblyRecord<TSxfCcurv>>();
  record->Assembly->Set(FLineColor, FCurrentLineType, FCurrentLineWidth, flag);
  FCurves.push_back(std::move(record));
  TSxfAssemblyRecord<TSxfCcurv>& curve = *FCurves.back();
  FSheet->AddFillArea()->Set(FCurrentLayer, FFillColor, curve.Assembly.get());
  return curve;
}

std::shared_ptr<TSxfPolyline> TZrDrawSxf::AddFillArea(int flag) { return AddCurve(flag).AddPolyline(); }

void TZrDrawSxf::FillRect(int left, int top, int right, int bottom) {
  FlushPolyline();
  const auto line = AddFillArea(0);
  SetCurrentStyle(*line);
  line->AddPoint(SheetX(left), SheetY(bottom));
  line->AddPoint(SheetX(right), SheetY(bottom));
  line->AddPoint(SheetX(right), SheetY(top));
  line->AddPoint(SheetX(left), SheetY(top));
  // The first corner is repeated to close the outline; Triangle and Rectangle do the same.
  line->AddPoint(SheetX(left), SheetY(bottom));
}

void TZrDrawSxf::MoveTo(int x, int y) {
  FlushPolyline();
  FPending.emplace_back(x, y);
}

// Without a pending point this one becomes the start. After a line setter or a shape has flushed,
// a MoveTo is therefore needed to continue from the previous end.
void TZrDrawSxf::LineTo(int x, int y) { FPending.emplace_back(x, y); }

// Angle in degrees, counter-clockwise from the positive x axis as seen on the sheet, in the range
// 0 up to but not including 360. From centre (0, 0), the point (0, -10) lies above and gives 90;
// (0, 10) gives -90, turned into 270. A point equal to the centre has no direction and gets 270.
double TZrDrawSxf::CalcPointAngle(int cx, int cy, int px, int py) {
  // Widened before subtracting, so distant coordinates cannot overflow int.
  const double dx = static_cast<double>(px) - cx;
  const double dy = static_cast<double>(cy) - py;  // y up
  double degrees = 270.0;
  if (dx != 0.0 || dy != 0.0) {
    degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (degrees < 0.0) degrees += 360.0;
  }
  TFixFloat angle(5);
  angle.SetDouble(degrees);
  double result = angle.GetDouble();
  // A direction just below the positive x axis rounds up to a full turn.
  if (result >= 360.0) result -= 360.0;
  return result;
}

// The first two points are corners of the bounding box, the last two only give the directions of
// start and end and need not lie on the arc. The radius comes from the width alone, so the box is
// expected to be square: 0 to 1000 gives centre 500 and radius 5 mm.
void TZrDrawSxf::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  FlushPolyline();
  const int cx = (x1 + x2) / 2;
  const int cy = (y1 + y2) / 2;
  const int r = static_cast<int>((x2 - x1) * 0.5);
  const double start = CalcPointAngle(cx, cy, x3, y3);
  const double end = CalcPointAngle(cx, cy, x4, y4);
  FSheet->AddArc()->Set(FCurrentLayer, FLineColor, FCurrentLineType, FCurrentLineWidth, SheetX(cx), SheetY(cy),
                        r * FUnit, 1, start, end);
}

void TZrDrawSxf::Circle(int x, int y, int radius, bool fill) {
  FlushPolyline();
  const double cx = SheetX(x);
  const double cy = SheetY(y);
  const double r = radius * FUnit;
  if (!fill) {
    FSheet->AddCircle()->Set(FCurrentLayer, FLineColor, FCurrentLineType, FCurrentLineWidth, cx, cy, r);
    return;
  }
  TSxfAssemblyRecord<TSxfCcurv>& curve = AddCurve(1);
  // Two half circles form the closed boundary: the second ends at angle 0, where the first began.
  curve.AddArc()->Set(FCurrentLayer, FLineColor, FCurrentLineType, FCurrentLineWidth, cx, cy, r, 0, 0, 180);
  curve.AddArc()->Set(FCurrentLayer, FLineColor, FCurrentLineType, FCurrentLineWidth, cx, cy, r, 0, 180, 0);
}

void TZrDrawSxf::Triangle(int x, int y, int width, int height, bool fill) {
  FlushPolyline();
  const double x0 = SheetX(x);
  const double y0 = SheetY(y);
  const double w = width * FUnit;
  const double h = height * FUnit;
  const auto line = fill ? AddFillArea(1) : FSheet->AddPolyline();
  SetCurrentStyle(*line);
  line->AddPoint(x0, y0);
  line->AddPoint(x0 + w, y0);
  // The apex is above the base, as sheet y goes up: (x, y) is the lower left corner here, whereas
  // in Rectangle it is the upper left.
  line->AddPoint(x0 + w * 0.5, y0 + h);
  line->AddPoint(x0, y0);
}

void TZrDrawSxf::Rectangle(int x, int y, int width, int height, bool fill) {
  FlushPolyline();
  const double x0 = SheetX(x);
  const double y0 = SheetY(y);
  const double w = width * FUnit;
  const double h = height * FUnit;
  const auto line = fill ? AddFillArea(1) : FSheet->AddPolyline();
  SetCurrentStyle(*line);
  line->AddPoint(x0, y0);
  line->AddPoint(x0 + w, y0);
  line->AddPoint(x0 + w, y0 - h);
  line->AddPoint(x0, y0 - h);
  line->AddPoint(x0, y0);
}

void TZrDrawSxf::SetLineWidth(int code) {
  FlushPolyline();
  if (code >= 0 && code <= 5) {
    FCurrentLineWidth = FLineWidths[static_cast<std::size_t>(code)].get();
    return;
  }
  if (code >= 6 && code <= 9) {
    // Code 7 gives kWideWidths[1], 1.0 mm. The exact comparison below works because entries are
    // set from these same constants.
    const double mm = kWideWidths[code - 6];
    for (const auto& entry : FLineWidths)
      if (entry->Record().width == mm) {
        FCurrentLineWidth = entry.get();
        return;
      }
    auto entry = std::make_shared<TSxfLineWidth>();
    entry->Set(mm);
    FLineWidths.push_back(entry);
    FCurrentLineWidth = entry.get();
    return;
  }
  // Codes outside 0 to 9 fall back to 0.13 mm.
  FCurrentLineWidth = FLineWidths[1].get();
}

// Keeps one table entry per distinct red, green and blue, so repeated use of a colour does not
// lengthen the table.
TSxfUserdefinedColor* TZrDrawSxf::FindUserColor(TColor color) {
  const TColor rgb = ZrColorToRGB(color);
  const int red = ZrColorRed(rgb);
  const int green = ZrColorGreen(rgb);
  const int blue = ZrColorBlue(rgb);
  for (const auto& entry : FUserColors) {
    const Userdefined_Colour_StructDF& r = entry->Record();
    if (r.red == red && r.green == green && r.blue == blue) return entry.get();
  }
  auto entry = std::make_shared<TSxfUserdefinedColor>();
  entry->Set(red, green, blue);
  FUserColors.push_back(entry);
  return entry.get();
}

TBasicSxfTableObject* TZrDrawSxf::MapColor(TColor color) {
  const int index = PredefinedIndexOf(color);
  if (index >= 0) return FPredefinedColors[static_cast<std::size_t>(index)].get();
  return FindUserColor(color);
}

void TZrDrawSxf::SetLineColor(TColor color) {
  FlushPolyline();
  FLineColor = MapColor(color);
}

// Types 2, 3 and 4 select dashed, dotted and dashed dotted; other values give continuous. The
// second argument is ignored.
void TZrDrawSxf::SetLineType(int type, int) {
  FlushPolyline();
  std::size_t index = 0;
  if (type == 2) index = 1;
  if (type == 3) index = 2;
  if (type == 4) index = 3;
  FCurrentLineType = FLineTypes[index].get();
}

// No flush is needed, since a pending polyline does not use the fill colour.
void TZrDrawSxf::SetBrushColor(TColor color) { FFillColor = MapColor(color); }

// The order matters: features refer to table entries and fill areas to curves, so what is referred
// to is written first. Table failures show their own message; sheet failures just return false and
// leave the message to SaveToFile.
bool TZrDrawSxf::WriteContents() {
  ResetIds(FLayerTable);
  ResetIds(FPredefinedColors);
  ResetIds(FUserColors);
  ResetIds(FLineTypes);
  ResetIds(FLineWidths);
  ResetIds(FFonts);
  for (const auto& curve : FCurves) {
    curve->Assembly->SetId(-1);
    ResetIds(curve->Members);
  }
  FSheet->Assembly->SetId(-1);
  ResetIds(FSheet->Members);

  const auto failTable = [](const char16_t* message) {
    ShowPlatformMessage(QString::fromUtf16(message));
    return false;
  };
  if (!WriteTableList(FDll, FLayerTable)) return failTable(u"SXFレイヤー設定の書き込みに失敗しました");
  if (!WriteTableList(FDll, FPredefinedColors) || !WriteTableList(FDll, FUserColors))
    return failTable(u"SXFカラー設定の書き込みに失敗しました");
  if (!WriteTableList(FDll, FLineTypes)) return failTable(u"SXF線設定の書き込みに失敗しました");
  if (!WriteTableList(FDll, FLineWidths)) return failTable(u"SXF線幅の書き込みに失敗しました");
  if (!WriteTableList(FDll, FFonts)) return failTable(u"SXFフォントの書き込みに失敗しました");

  // A composite curve that fails is not reported here: its fill area then quotes no curve
  // and fails below.
  for (const auto& curve : FCurves) {
    if (FDll.WriteAssembly(*curve->Assembly) < 0) continue;
    // WriteFeature takes no assembly, so members have to follow directly after the assembly they
    // belong to.
    for (const auto& member : curve->Members)
      if (FDll.WriteFeature(*member) < 0) break;
  }

  if (FDll.WriteAssembly(*FSheet->Assembly) < 0) return false;
  for (const auto& member : FSheet->Members) {
    if (auto* fill = dynamic_cast<TSxfFillArea*>(member.get())) {
      // Done only now because the curve's id is not known until the loop above has written it.
      fill->PrepareStruct();
      if (fill->Record().curve < 0) return false;
    }
    if (FDll.WriteFeature(*member) < 0) return false;
  }
  return true;
}

// True only if both the contents and the close succeeded. Once the library is loaded, each way out
// unloads it.
bool TZrDrawSxf::SaveToFile(const QString& fileName) {
  // The extension from the last period of the file name (not of a folder) on.
  const qsizetype slash = fileName.lastIndexOf(u'/');
  const qsizetype dot = fileName.lastIndexOf(u'.');
  // For "/a.b/draw" the last period is in the folder part, so the extension is empty. Case is
  // ignored, and anything other than .sfc loads the library with false.
  const QString extension = dot > slash ? fileName.mid(dot).toLower() : QString();
  const bool sfc = extension == u".sfc";

  if (!FDll.Load(sfc)) {
    ShowPlatformMessage(QStringLiteral(u"SXFコンポーネントの初期化に失敗しました"));
    return false;
  }
  TSxfOpenParam param;
  // A name the open call cannot carry (too long, or not expressible in CP932) is an open that
  // failed: the user is told instead of nothing being written silently.
  if (!param.SetFileName(fileName)) {
    ShowPlatformMessage(QStringLiteral(u"SXFオープンコマンドが失敗しました"));
    FDll.Unload();
    return false;
  }
  FDll.SetFileVersion(QStringLiteral("3.1"));
  // The second line of a failed open or close: the reason the file's folder gives (not
  // writable, no space left), when it gives one, and the file.
  // The folder's own reason first; else the error the library met on the way.
  int libraryError = 0;
  // Captures by reference, so it uses the error stored just before the message is built.
  const auto systemLine = [&fileName, &libraryError] {
    return QStringLiteral("\n") + ZrWriteRefusalLine(fileName, libraryError);
  };
  // Successful calls do not reset errno, so an old value could otherwise be reported as the
  // reason.
  errno = 0;
  if (FDll.Open(param) != 0) {
    // Saved at once, before message building or unloading can change errno.
    libraryError = errno;
    ShowPlatformMessage(QStringLiteral(u"SXFオープンコマンドが失敗しました") + systemLine());
    FDll.Unload();
    return false;
  }
  // The libraries write the drawing out at the close, so a close that fails is a file that
  // was not written.
  const bool contents = WriteContents();
  errno = 0;
  // Closes even when the contents failed, so that an opened file is not left open at the unload.
  const bool closed = FDll.Close() == 0;
  libraryError = closed ? 0 : errno;
  // The system reason is added only when the contents went through, that is, when the close itself
  // failed.
  if (!contents || !closed)
    ShowPlatformMessage(QStringLiteral(u"SXFの書き込みに失敗しました") + (contents ? systemLine() : QString()));
  FDll.Unload();
  return contents && closed;
}
