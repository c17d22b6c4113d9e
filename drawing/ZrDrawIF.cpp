/*
 * Turns a caller's drawing calls into calls on one owned back end. Points are shifted by the
 * origin first and then, while clipping is on, lines are cut and shapes tested against a clip
 * rectangle that is stored already shifted. Fills, texts and pictures skip that test. The origin,
 * clip state and metafile mode live here and outlast a change of back end, while line, brush and
 * font settings go straight through without a copy. BeginDraw turns clipping off, so SetClipping
 * belongs after it. When printing, BeginPrint comes before the fit and offset calls, and clip
 * regions are made after those, because each step uses values the earlier ones set.
 */
#include "ZrDrawIF.h"

#include "ZrDrawDisp.h"
#include "ZrDrawMetafile.h"
#include "ZrDrawPrinter.h"

#include <algorithm>
#include <limits>
// --- dxf back end ---
#include "ZrDrawDxf.h"
// --- end dxf back end ---

namespace {
// Cuts compute their quotient in extended precision and truncate towards zero. The quotient of
// ends at the edges of the type may pass an int; the cut itself lies between the two ends.
int CutAt(long double a, long double b, long double c, int base) {
  // The quotient is truncated before the base is added, so the result depends on which end is the
  // base: -5 * 5 / 10 with base 5 gives -2 + 5 = 3, not the 2 that truncating 2.5 would give.
  return static_cast<int>(static_cast<long long>(a * b / c) + base);
}
}  // namespace

namespace {
// A coordinate moved by the origin, held inside int32: a coordinate at the edge of the type (a
// drawer's clamp) plus an origin stays at the edge instead of wrapping round.
int Shift(int value, int by) { return ZrDrawCoordinate(static_cast<long long>(value) + by); }
// A shifted coordinate back in the caller's frame, held the same way.
int Unshift(int value, int by) { return ZrDrawCoordinate(static_cast<long long>(value) - by); }
}  // namespace

namespace {
// The code of the table's metafile type; 1 when the table has none.
int MetafileCode(TZrDrawTypeTable types) {
  for (const TZrDrawType& t : types)
    if (t.Kind == TZrDrawBackEndKind::Metafile) return t.Code;
  return 1;
}
}  // namespace

TZrDrawIF::TZrDrawIF(TZrDrawTypeTable types)
    : FTypes(types), FBackEnd(std::make_unique<TZrDrawMetafile>(0)), FType(MetafileCode(types)) {}

TZrDrawIF::TZrDrawIF(std::unique_ptr<TZrDrawBase> backEnd, int type, TZrDrawTypeTable types)
    : FTypes(types), FBackEnd(std::move(backEnd)), FType(type) {
  // A null back end is replaced by a metafile one, and the passed type is dropped with it so that
  // FType still describes what is held.
  if (!FBackEnd) {
    FBackEnd = std::make_unique<TZrDrawMetafile>(0);
    FType = MetafileCode(types);
  }
}

TZrDrawIF::~TZrDrawIF() = default;

const TZrDrawType* TZrDrawIF::FindType(int type) const {
  // The first match wins if a table lists a code twice.
  for (const TZrDrawType& t : FTypes)
    if (t.Code == type) return &t;
  return nullptr;
}

bool TZrDrawIF::SetType(int type) {
  // Asking for the current type does not reset anything: the back end keeps its recording and
  // settings. This holds even for a code the table lacks, such as one given to PutBackEnd.
  if (type == FType) return true;
  const TZrDrawType* entry = FindType(type);
  if (!entry) return false;
  // The new back end is built in a local first, so the old one survives if construction throws.
  std::unique_ptr<TZrDrawBase> backEnd;
  switch (entry->Kind) {
    case TZrDrawBackEndKind::Disp: backEnd = std::make_unique<TZrDrawDisp>(); break;
    case TZrDrawBackEndKind::Metafile: backEnd = std::make_unique<TZrDrawMetafile>(FMetafileMode); break;
    case TZrDrawBackEndKind::Dxf:
      // --- dxf back end ---
      backEnd = std::make_unique<TZrDrawDxf>();
      break;
      // --- end dxf back end ---
    case TZrDrawBackEndKind::Printer: backEnd = std::make_unique<TZrDrawPrinter>(); break;
  }
  if (!backEnd) return false;
  // The old back end dies here, and pointers from BackEnd or GetMetafile die with it. Page size,
  // extents, scale, pens and fonts are not sent on to the new one; the caller sets them again.
  FBackEnd = std::move(backEnd);
  FType = type;
  return true;
}

// The type is taken as given and not looked up in the table, so a derived facade may use a code of
// its own.
void TZrDrawIF::PutBackEnd(std::unique_ptr<TZrDrawBase> backEnd, int type) {
  if (!backEnd) return;
  FBackEnd = std::move(backEnd);
  FType = type;
}

void TZrDrawIF::SetPageSize(int width, int height) { FBackEnd->SetPageSize(width, height); }
void TZrDrawIF::SetExtents(int left, int top, int right, int bottom) {
  FBackEnd->SetExtents(left, top, right, bottom);
}
void TZrDrawIF::SetScale(int denominator) { FBackEnd->SetScale(denominator); }

// Affects later points only. The clip rectangle and remembered pen are stored shifted and stay
// where they are: with origin 100 a clip left of 50 is kept as 150, and GetClipRect reports 150
// once the origin is 0.
void TZrDrawIF::SetOrigin(int x, int y) {
  FOriginX = x;
  FOriginY = y;
}
void TZrDrawIF::GetOrigin(int& x, int& y) const {
  x = FOriginX;
  y = FOriginY;
}
void TZrDrawIF::SetOriginX(int x) { FOriginX = x; }
void TZrDrawIF::GetOriginX(int& x) const { x = FOriginX; }

void TZrDrawIF::SetClipRect(const TZrRect& rect) {
  FClipLeft = Shift(rect.Left, FOriginX);
  FClipTop = Shift(rect.Top, FOriginY);
  FClipRight = Shift(rect.Right, FOriginX);
  FClipBottom = Shift(rect.Bottom, FOriginY);
}

void TZrDrawIF::GetClipRect(TZrRect& rect) const {
  rect = {Unshift(FClipLeft, FOriginX), Unshift(FClipTop, FOriginY), Unshift(FClipRight, FOriginX),
          Unshift(FClipBottom, FOriginY)};
}

void TZrDrawIF::SetClipping(bool on) {
  FClipping = on;
  // The facade's pen starts at the caller's (0, 0), since the back end's position is not known
  // here. Call MoveTo before the first LineTo, also after switching clipping off, because the back
  // end's pen may stand at a cut.
  if (on) {
    FContinue = false;
    FPenX = FOriginX;
    FPenY = FOriginY;
  }
}

void TZrDrawIF::BeginDraw() {
  FClipping = false;
  FContinue = false;
  FBackEnd->BeginDraw();
}

void TZrDrawIF::EndDraw() { FBackEnd->EndDraw(); }

void TZrDrawIF::FillRect(const TZrRect& rect) {
  FBackEnd->FillRect(Shift(rect.Left, FOriginX), Shift(rect.Top, FOriginY), Shift(rect.Right, FOriginX),
                     Shift(rect.Bottom, FOriginY));
}

void TZrDrawIF::MoveTo(int x, int y) {
  if (!FClipping) {
    FBackEnd->MoveTo(Shift(x, FOriginX), Shift(y, FOriginY));
    return;
  }
  // Only the remembered pen moves; ClipLineTo sends the back end its own MoveTo once it knows what
  // is visible.
  FPenX = Shift(x, FOriginX);
  FPenY = Shift(y, FOriginY);
  FContinue = false;
}

void TZrDrawIF::LineTo(int x, int y) {
  if (!FClipping) {
    FBackEnd->LineTo(Shift(x, FOriginX), Shift(y, FOriginY));
    return;
  }
  ClipLineTo(Shift(x, FOriginX), Shift(y, FOriginY));
}

void TZrDrawIF::ClipLineTo(int qx, int qy) {
  const int L = FClipLeft, T = FClipTop, R = FClipRight, B = FClipBottom;
  // FromP marks the end that was the pen, so the drawing direction can be restored after the swaps
  // below.
  struct TEnd {
    int X, Y;
    bool FromP;
  };
  TEnd a{FPenX, FPenY, true}, c{qx, qy, false};
  if (a.X > c.X) std::swap(a, c);
  const auto reject = [&] {
    FPenX = qx;
    FPenY = qy;
  };
  // The comparisons include equality, so a segment that only touches an edge or runs along it is
  // not drawn. They also guarantee that the ends differ in X wherever a cut below divides by that
  // difference.
  if (c.X <= L || a.X >= R || (a.Y <= T && c.Y <= T) || (a.Y >= B && c.Y >= B)) return reject();
  if (a.X < L) {
    // For (0,0) to (10,5) with the left edge at 4 this gives 5 * 4 / 10 + 0 = 2, so the piece
    // starts at (4,2).
    a.Y = CutAt(1.0L * c.Y - a.Y, 1.0L * L - a.X, 1.0L * c.X - a.X, a.Y);
    a.X = L;
  }
  if (c.X > R) {
    c.Y = CutAt(1.0L * a.Y - c.Y, 1.0L * R - c.X, 1.0L * a.X - c.X, c.Y);
    c.X = R;
  }
  // Tested again because the side cuts can put both ends beyond one edge. With a clip from 0 to
  // 10, (-10,5) to (5,-10) passes the first test, but its left end is cut to (0,-5) and the line
  // misses the corner. This also keeps the Y divisors below from being zero.
  if ((a.Y <= T && c.Y <= T) || (a.Y >= B && c.Y >= B)) return reject();
  TEnd u = a, d = c;
  if (u.Y > d.Y) std::swap(u, d);
  if (u.Y < T) {
    u.X = CutAt(1.0L * d.X - u.X, 1.0L * T - u.Y, 1.0L * d.Y - u.Y, u.X);
    u.Y = T;
  }
  if (d.Y > B) {
    d.X = CutAt(1.0L * u.X - d.X, 1.0L * B - d.Y, 1.0L * u.Y - d.Y, d.X);
    d.Y = B;
  }
  // Drawn from the pen's end towards q whatever the sorting did, so direction is preserved for the
  // back end.
  const TEnd& s = u.FromP ? u : d;
  const TEnd& e = u.FromP ? d : u;
  FBackEnd->MoveTo(s.X, s.Y);
  FBackEnd->LineTo(e.X, e.Y);
  FContinue = e.X == qx && e.Y == qy;
  // The pen remembers the true end q, not the cut one. Starting the next segment from the cut
  // point would change its slope.
  FPenX = qx;
  FPenY = qy;
}

void TZrDrawIF::HLine(int x, int y, int length) {
  MoveTo(x, y);
  // Shift serves here as a clamped addition of the length; LineTo adds the origin. Both calls are
  // virtual, so a derived facade's overrides see these lines too.
  LineTo(Shift(x, length), y);
}

void TZrDrawIF::VLine(int x, int y, int length) {
  MoveTo(x, y);
  LineTo(x, Shift(y, length));
}

void TZrDrawIF::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  x1 = Shift(x1, FOriginX), x2 = Shift(x2, FOriginX), x3 = Shift(x3, FOriginX), x4 = Shift(x4, FOriginX);
  y1 = Shift(y1, FOriginY), y2 = Shift(y2, FOriginY), y3 = Shift(y3, FOriginY), y4 = Shift(y4, FOriginY);
  if (FClipping) {
    // An arc is drawn whole or not at all: the box of the first two points must lie inside, edges
    // included. The other two points are not tested.
    if (std::min(x1, x2) < FClipLeft || std::max(x1, x2) > FClipRight ||
        std::min(y1, y2) < FClipTop || std::max(y1, y2) > FClipBottom)
      return;
    FContinue = false;
  }
  FBackEnd->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TZrDrawIF::Circle(int x, int y, int radius, bool fill) {
  x = Shift(x, FOriginX), y = Shift(y, FOriginY);
  if (FClipping) {
    // Widened so that adding or subtracting the radius cannot overflow at the edge of int. With a
    // right edge of 100, a circle at 95 with radius 10 reaches 105 and is dropped.
    const long long cx = x, cy = y;
    if (cx - radius < FClipLeft || cx + radius > FClipRight || cy - radius < FClipTop || cy + radius > FClipBottom)
      return;
    FContinue = false;
  }
  FBackEnd->Circle(x, y, radius, fill);
}

void TZrDrawIF::Triangle(int x, int y, int width, int height, bool fill) {
  x = Shift(x, FOriginX), y = Shift(y, FOriginY);
  if (FClipping) {
    // The base runs from x to x + width at y and the tip lies height above it, hence y - height
    // for the top. The 0LL makes the sums 64-bit.
    if (x < FClipLeft || 0LL + x + width > FClipRight || 0LL + y - height < FClipTop || y > FClipBottom) return;
    FContinue = false;
  }
  FBackEnd->Triangle(x, y, width, height, fill);
}

// With a clip top of 100, a frame at y 80 and height 30 reaches 110 and is drawn whole, 20 units
// of it above the clip.
void TZrDrawIF::Rectangle(int x, int y, int width, int height, bool fill) {
  x = Shift(x, FOriginX), y = Shift(y, FOriginY);
  if (FClipping) {
    // Horizontally the frame must lie inside; vertically it is drawn whole when it reaches
    // into the clip rectangle (frames drawn from their top-left corner with positive heights).
    if (x < FClipLeft || 0LL + x + width > FClipRight || 0LL + y + height < FClipTop || y > FClipBottom) return;
    FContinue = false;
  }
  FBackEnd->Rectangle(x, y, width, height, fill);
}

// Texts are not tested against the clip rectangle, and an empty one never reaches the back end.
// The same holds for the fit and box forms, whose widths are lengths and so are not shifted.
void TZrDrawIF::DrawString(int x, int y, int align, QString text) {
  if (text.isEmpty()) return;
  FBackEnd->DrawString(Shift(x, FOriginX), Shift(y, FOriginY), align, text);
}

void TZrDrawIF::DrawStringFit(int x, int y, int maxWidth, int align, QString text) {
  if (text.isEmpty()) return;
  FBackEnd->DrawStringFit(Shift(x, FOriginX), Shift(y, FOriginY), maxWidth, align, text);
}

void TZrDrawIF::DrawStringBox(int x, int y, int width, int align, QString text) {
  if (text.isEmpty()) return;
  FBackEnd->DrawStringBox(Shift(x, FOriginX), Shift(y, FOriginY), width, align, text);
}

void TZrDrawIF::DrawPicture(int x, int y, int width, int height, const TGraphic* picture,
                            int pixelWidth, int pixelHeight, QString fileName) {
  FBackEnd->DrawPicture(Shift(x, FOriginX), Shift(y, FOriginY), width, height, picture, pixelWidth,
                        pixelHeight, fileName);
}

void TZrDrawIF::SetFontHeight(int height) { FBackEnd->SetFontHeight(height); }

void TZrDrawIF::SetFontSizePt(double points) {
  // The product is truncated: 10.5 points give 310.8 and so 310. It goes directly to the back end,
  // so a derived facade's SetFontHeight is not called.
  FBackEnd->SetFontHeight(static_cast<int>(points * 29.6));
}

int TZrDrawIF::CalcTextWidthRatio(int width, QString text) {
  // A width below 1 gives the neutral ratio without asking the back end.
  if (width < 1) return 100;
  return FBackEnd->CalcTextWidthRatio(width, text);
}

void TZrDrawIF::SetLineWidth(int code) { FBackEnd->SetLineWidth(code); }
void TZrDrawIF::SetLineColor(TColor color) { FBackEnd->SetLineColor(color); }
void TZrDrawIF::SetBrushColor(TColor color) { FBackEnd->SetBrushColor(color); }
void TZrDrawIF::SetStandardFont(int number) { FBackEnd->SetStandardFont(number); }
void TZrDrawIF::SetFontWidthRatio(int ratio) { FBackEnd->SetFontWidthRatio(ratio); }
void TZrDrawIF::SetFontColor(TColor color) { FBackEnd->SetFontColor(color); }
void TZrDrawIF::SetFontAngle(int degrees) { FBackEnd->SetFontAngle(degrees); }
void TZrDrawIF::SetEnglishMode(bool on) { FBackEnd->SetEnglishMode(on); }
bool TZrDrawIF::IsEnglishMode() const { return FBackEnd->IsEnglishMode(); }

// Read the page after EndDraw: in mode 0 the drawing goes to a work page and reaches this one only
// there.
TZrMetafile* TZrDrawIF::GetMetafile() const {
  if (auto* metafile = dynamic_cast<TZrDrawMetafile*>(FBackEnd.get())) return metafile->GetMetafile();
  return nullptr;
}

bool TZrDrawIF::SetMetafileMode(int mode) {
  if (mode == FMetafileMode) return true;
  // Stored whatever the current back end is, so that a later SetType to a metafile picks it up.
  FMetafileMode = mode;
  const TZrDrawType* current = FindType(FType);
  if (!current || current->Kind != TZrDrawBackEndKind::Metafile) return true;
  auto* metafile = dynamic_cast<TZrDrawMetafile*>(FBackEnd.get());
  // The type code says metafile but the back end is of another class, which the constructor or
  // PutBackEnd allows.
  if (!metafile) return false;
  // The back end reads its mode in BeginDraw, so a change during a drawing counts from the next
  // one.
  metafile->SetMetafileMode(mode);
  return true;
}

bool TZrDrawIF::SaveDxf(const QString& fileName) {
  // --- dxf back end ---
  if (auto* dxf = dynamic_cast<TZrDrawDxf*>(FBackEnd.get())) return dxf->SaveToFile(fileName);
  // --- end dxf back end ---
  return false;
}

QString TZrDrawIF::DxfSaveError() const {
  if (auto* dxf = dynamic_cast<const TZrDrawDxf*>(FBackEnd.get())) return dxf->LastSaveError();
  return QString();
}

namespace {
// Gives null for a back end of another class, which turns the void calls below into no-ops and
// makes the others return their fallback value.
TZrDrawPrinter* PrinterOf(TZrDrawBase* backEnd) {
  return dynamic_cast<TZrDrawPrinter*>(backEnd);
}
}  // namespace

// Reads the printer's dots per unit again, which undoes the scaling of FitToPage but not the
// offset it set.
void TZrDrawIF::ResetPrinterResolution() {
  if (auto* p = PrinterOf(FBackEnd.get())) p->ResetResolution();
}
bool TZrDrawIF::BeginPrint() {
  if (auto* p = PrinterOf(FBackEnd.get())) return p->BeginPrint();
  return false;
}
bool TZrDrawIF::EndPrint() {
  if (auto* p = PrinterOf(FBackEnd.get())) return p->EndPrint();
  return false;
}
QString TZrDrawIF::PrintFailure() const {
  if (auto* p = PrinterOf(FBackEnd.get())) return p->PrintFailure();
  return QStringLiteral(u"印刷を開始できませんでした");
}
bool TZrDrawIF::NewPage() {
  if (auto* p = PrinterOf(FBackEnd.get())) return p->NewPage();
  return false;
}
// Call after BeginPrint, which sets the margins and printable area used here and resets the scale
// and offset.
void TZrDrawIF::FitToPage(int left, int top, int right, int bottom) {
  if (auto* p = PrinterOf(FBackEnd.get())) p->FitToPage(left, top, right, bottom);
}
void TZrDrawIF::SetPrintOffset(int x, int y) {
  if (auto* p = PrinterOf(FBackEnd.get())) p->SetPrintOffset(x, y);
}
// The region is converted to device dots when made, so set the fit and offset first; later changes
// do not move it. The caller owns the result.
std::unique_ptr<QRegion> TZrDrawIF::CreatePrintClipRegion(int left, int top, int right, int bottom) {
  if (auto* p = PrinterOf(FBackEnd.get())) return p->CreateClipRegion(left, top, right, bottom);
  return nullptr;
}
// A null region switches the printer's clipping off, as ClearPrintClipRegion does.
void TZrDrawIF::SelectPrintClipRegion(const QRegion* region) {
  if (auto* p = PrinterOf(FBackEnd.get())) p->SelectClipRegion(region);
}
void TZrDrawIF::ClearPrintClipRegion() {
  if (auto* p = PrinterOf(FBackEnd.get())) p->ClearClipRegion();
}
bool TZrDrawIF::GetVisibleRect(TZrRect& rect) const {
  const auto* p = PrinterOf(FBackEnd.get());
  // On false the caller's rect is left untouched.
  if (!p || !p->VisibleBounds(rect)) return false;
  rect = {Unshift(rect.Left, FOriginX), Unshift(rect.Top, FOriginY), Unshift(rect.Right, FOriginX),
          Unshift(rect.Bottom, FOriginY)};
  return true;
}
bool TZrDrawIF::GetSheetRect(TZrRect& rect) const {
  const auto* p = PrinterOf(FBackEnd.get());
  if (!p || !p->SheetBounds(rect)) return false;
  rect = {Unshift(rect.Left, FOriginX), Unshift(rect.Top, FOriginY), Unshift(rect.Right, FOriginX),
          Unshift(rect.Bottom, FOriginY)};
  return true;
}
void TZrDrawIF::VisibleRows(int step, int& first, int& end) const {
  first = step;
  TZrRect visible;
  if (step <= 0 || !GetVisibleRect(visible)) return;
  // Rounds down to a multiple of step so the rows stay on the caller's grid. With step 50, a
  // visible top of 420 and bottom of 980, and end 2000, first becomes 400 and end 1030, so rows
  // 400 to 1000 remain.
  const long long from = static_cast<long long>(visible.Top) / step * step;
  const long long to = static_cast<long long>(visible.Bottom) + step;
  // A top above the first row, say -120, gives -100 and is raised to step. When nothing is visible
  // end may fall below first, which leaves no rows.
  first = static_cast<int>(std::clamp<long long>(from, step, std::numeric_limits<int>::max()));
  end = static_cast<int>(std::min<long long>(end, to));
}
double TZrDrawIF::GetPrinterDotsPerUnitY() const {
  if (auto* p = PrinterOf(FBackEnd.get())) return p->DotsPerUnitY();
  // Zero means there is no printer; test for it before dividing.
  return 0.0;
}
