/*
 * Draws one boring's calculation page through a facade whose type decides between metafile, DXF
 * and printer. Setup takes the document and the hatch lookup and builds the column table; Draw
 * then picks the boring and the page. DrawPage works from the top down: title, quantity tables, a
 * depth scale that fits the boring into the remaining height, then the columns, the legend and the
 * frame. Columns, the depth scale and the current boring are shared state that the drawing steps
 * read, so their order matters.
 */
#include "Drawaccumulate.h"

#include "Drawaccumulatecolumns.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Borhachif.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr double kPi = 3.141592653589793;
// Colours keep red in the low byte, so 0x0000FF is red and not blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlack = 0;

// Cuts towards zero, also for negative coordinates: -3.7 gives -3.
int Trunc(double v) { return static_cast<int>(v); }
}  // namespace

TDrawAccumulate::TDrawAccumulate() : TDrawAccumulate(std::make_unique<TZrDrawIF>()) {}

// A null facade is replaced by a new one, so Facade can be used without a test.
TDrawAccumulate::TDrawAccumulate(std::unique_ptr<TZrDrawIF> facade)
    : Facade(facade ? std::move(facade) : std::make_unique<TZrDrawIF>()), HachPainter(std::make_unique<TBorHachIF>()) {}

TDrawAccumulate::~TDrawAccumulate() = default;

// The origin is kept here as well as in the facade; going through this method keeps the two in
// step.
void TDrawAccumulate::SetOrigin(int x, int y) {
  OriginX = x;
  OriginY = y;
  Facade->SetOrigin(x, y);
}

void TDrawAccumulate::Setup(TBedAccumulateSettingData* setting, THachCorrection* correction) {
  SettingData = setting;
  HachCorrection = correction;
  BoringIndex = -1;
  // This points into the document's datas, which may have changed, so it is dropped here and found
  // again by Draw.
  CurrentData = nullptr;
  // Must come before the hatch painter takes its width from the log column.
  BuildColumnTable();
  HachPainter->Setup(Facade.get(), HachCorrection);
  HachPainter->SetColumnWidth(Columns[acLog].Width);
  // A hatch size of 12 gives 1.2, the same scale as without a document.
  HachPainter->SetHachScale(SettingData ? SettingData->hach_size * 0.1 : 1.2);
  // A starting value that matches scale 100; DrawPage replaces it once the scale is chosen.
  InverseScale = 0.01;
  Facade->SetPageSize(kAccumulatePageWidth, kAccumulatePageHeight);
}

bool TDrawAccumulate::SetType(int type) { return Facade->SetType(type); }

void TDrawAccumulate::BuildColumnTable() {
  const bool labo = SettingData && SettingData->show_labo_test;
  // The hole column gives up 2000 units to the laboratory-test column, so the table stays 18000
  // wide: 6400 + 9600 + 2000 or 8400 + 9600.
  const int w = labo ? 6400 : 8400;
  Columns.clear();
  const auto add = [this](const QString& title, int left, int width) {
    Columns.push_back({left, left + width / 2, width, title});
  };
  add(u"標     尺"_s, 0, 300);
  add(u"深    度"_s, 300, 800);
  add(u"層    厚"_s, 1100, 600);
  add(u"柱 状 図"_s, 1700, 900);
  add(u"地 層 名"_s, 2600, 1500);
  add(u"岩級区分 "_s, 4100, 500);
  add(u"土質区分 "_s, 4600, 1500);
  add(QString(), 6100, w);
  add(u"標準貫入試験"_s, w + 6100, 900);
  add(u"原位置試験"_s, w + 7000, 1300);
  add(u"サンプリング"_s, w + 8300, 1300);
  if (labo) add(u"室内試験"_s, w + 9600, 2000);
  const int nameLeft = Columns[acLayerName].Left;
  // Measured from the left edge of the layer names, so the texts move with the columns: the rock
  // class column at 4100 less 2600 gives 1500.
  LayerTextOffsets[0] = 100;
  LayerTextOffsets[1] = Columns[acRockClass].Left - nameLeft;
  LayerTextOffsets[2] = LayerTextOffsets[1] + 100;
  LayerTextOffsets[3] = Columns[acHoles].Left - nameLeft;
  LayerTextOffsets[4] = LayerTextOffsets[3] - 100;
}

bool TDrawAccumulate::Draw(int boringIndex, int kind) {
  if (!SettingData || boringIndex < 0 || boringIndex >= static_cast<int>(SettingData->datas.size())) return false;
  if (Columns.empty()) BuildColumnTable();
  BoringIndex = boringIndex;
  CurrentData = &SettingData->datas[static_cast<std::size_t>(boringIndex)];
  const int holes = static_cast<int>(CurrentData->borings.size());
  // A few holes get a fixed 2000 each; more share the column, so five in 8400 get 1680. No holes
  // also takes the first branch, which avoids a division by zero.
  HoleColumnWidth = holes < (SettingData->show_labo_test ? 3 : 4) ? 2000 : Columns[acHoles].Width / holes;
  Facade->SetScale(100);
  Facade->BeginDraw();
  // Only a print is fitted to the sheet; the other types keep page coordinates.
  if (Facade->GetType() == 3)
    Facade->FitToPage(kAccumulateGridLeft, 1000, kAccumulateGridLeft + kAccumulateGridRight, kAccumulateTablesBottom);
  switch (kind) {
    case 0:
      DrawPage();
      // A boring without laboratory tests prints no page of empty counts.
      if (HasLaboTests(boringIndex)) {
        Facade->NewPage();
        DrawLaboTestPage(boringIndex);
      }
      break;
    case 1: DrawPage(); break;
    case 2: DrawLaboTestPage(boringIndex); break;
    default: break;
  }
  Facade->EndDraw();
  return true;
}

// The result is true even when the facade has no metafile, so callers test the pointer.
bool TDrawAccumulate::GetMetafile(TZrMetafile*& metafile) const {
  metafile = Facade->GetMetafile();
  return true;
}

bool TDrawAccumulate::SaveDxf(const QString& fileName) { return Facade->SaveDxf(fileName); }

// The depth value divided by the scale, in page units: 1250000 at scale 200 gives 6250.
int TDrawAccumulate::DepthToY(const TDepth& depth) const { return Trunc(depth.GetValue() * InverseScale); }

void TDrawAccumulate::DrawPage() {
  HachPainter->ClearRanges();
  DrawTitleBlock();
  DrawQuantityTables();
  // Chosen after the tables, as the height left below them limits the depth axis. The hatch
  // painter gets the same scale as DepthToY, or hatches and layer lines would drift apart.
  Scale = ChooseScale();
  InverseScale = 1.0 / Scale;
  HachPainter->SetDepthDivisor(Scale);
  SetOrigin(kAccumulateGridLeft, kAccumulateColumnTop);
  // The columns, each from (2000 + its left, 5700), then the legend just below the grid.
  DrawDepthScale();
  DrawLogColumn();
  DrawDepthColumn();
  DrawLayerTexts();
  DrawHoleColumn();
  DrawSptColumn();
  DrawSiteTestColumn();
  DrawSamplingColumn();
  if (SettingData->show_labo_test) DrawLaboTestColumn();
  DrawLegend();
  SetOrigin(kAccumulateGridLeft, kAccumulateHeaderTop);
  DrawColumnFrame();
}

int TDrawAccumulate::ChooseScale() {
  TDepth deepest(0);
  if (CurrentData) {
    for (const TAccumulateSoil& soil : CurrentData->rock_soils)
      if (!soil.Depth.IsNoValue() && deepest < soil.Depth) deepest = soil.Depth;
    // Holes are looked at besides layers, because a hole may reach below its last layer. Without
    // any depth the result is scale 100.
    for (const TAccumulateBoring& hole : CurrentData->borings)
      if (!hole.Depth.IsNoValue() && deepest < hole.Depth) deepest = hole.Depth;
  }
  const std::int64_t scaled = deepest.GetValue();
  // The height needed at scale 100, rounded up so that the deepest point still fits. With u =
  // 30001 and v = 12000, twice v is too short and four times gives 48000, so the scale is 400.
  const std::int64_t u = scaled / 100 + (scaled % 100 != 0 ? 1 : 0);
  DepthAxisHeight = ColumnAreaHeight - 3000;
  // A table block that leaves no depth axis draws the boring at the smallest scale, as if
  // the axis were one unit long.
  const std::int64_t v = DepthAxisHeight > 0 ? DepthAxisHeight : 1;
  if (v >= u) return 100;
  if (2 * v >= u) return 200;
  if (4 * v >= u) return 400;
  if (5 * v >= u) return 500;
  // Even steps from 600 to 4800: u = 6500 with v = 1000 passes over 600 and takes 800. Deeper
  // borings get the plain ratio, capped at the int range.
  for (std::int64_t k = 6; k <= 48; k += 2)
    if (k * v >= u) return static_cast<int>(100 * k);
  const std::int64_t s = 100 * u / v;
  return s > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(s);
}

// Whole degrees measured from straight down: 0 points down, 90 is level and 180 points up. The
// bounds are inclusive, so 10 still counts as down and 11 as slanting.
QString AccumulateAngleDirection(int angle) {
  if (angle <= 10) return u"鉛直下方"_s;
  if (angle <= 79) return u"斜め下方"_s;
  if (angle <= 100) return u"水平"_s;
  if (angle <= 169) return u"斜め上方"_s;
  return u"鉛直上方"_s;
}

void TDrawAccumulate::DrawTitleBlock() {
  TZrDrawIF& d = *Facade;
  SetOrigin(2000, 1000);
  d.SetStandardFont(2);
  d.SetFontSizePt(12);
  QString title;
  if (CurrentData && CurrentData->accumulate_type == kAccumulateTypeSoil) title = u"土質"_s;
  else if (CurrentData && CurrentData->accumulate_type == kAccumulateTypeRock) title = u"岩盤"_s;
  d.DrawString(9000, 0, 10, title + u"ボーリング数量計算図"_s);

  SetOrigin(2000, 1600);
  d.SetLineWidth(1);
  d.SetFontSizePt(11);
  d.HLine(0, 600, 13500);
  d.VLine(2000, 0, 1200);
  d.VLine(7300, 0, 600);
  d.VLine(8500, 0, 600);
  d.VLine(13500, 0, 1200);
  d.VLine(14700, 0, 1200);
  d.DrawString(1000, 300, 18, u"孔  名"_s);
  d.DrawString(1000, 900, 18, u"調査箇所"_s);
  d.DrawString(7900, 300, 18, u"足 場"_s);
  d.DrawString(14100, 400, 18, u"削孔"_s);
  d.DrawString(14100, 800, 18, u"角度"_s);
  d.SetLineWidth(3);
  d.Rectangle(0, 0, 18000, 1200, false);

  d.SetStandardFont(1);
  const int angle = CurrentData ? CurrentData->angle : kNoValueInt;
  if (CurrentData) {
    d.DrawString(2200, 300, 17, CurrentData->boring);
    d.DrawString(2200, 900, 17, CurrentData->address);
    d.DrawString(8700, 300, 17, CurrentData->base_type);
  }
  d.DrawString(14900, 400, 17, IntToTextOrEmpty(angle) + u"度"_s);
  d.DrawString(14900, 800, 17, u'(' + AccumulateAngleDirection(angle) + u')');

  // The direction symbol: a right half circle on a vertical line and a needle at the angle.
  SetOrigin(19200, 2200);
  d.VLine(0, -400, 800);
  d.HLine(0, 0, 400);
  d.Arc(-400, -400, 400, 400, 0, 400, 0, -400);
  if (angle != kNoValueInt) {
    d.SetLineColor(kRed);
    d.SetLineWidth(3);
    const double a = angle * kPi / 180;
    const double s = std::sin(a), c = std::cos(a);
    // The y axis runs downwards, so angle 0 puts the tip at (0, 500) below the centre and 90 at
    // (500, 0) to the right.
    const int tipX = Trunc(500 * s), tipY = Trunc(500 * c);
    d.MoveTo(0, 0);
    d.LineTo(tipX, tipY);
    // The arrow head runs through two points 400 along the needle and 40 to either side; at angle
    // 0 they are (40, 400) and (-40, 400).
    d.MoveTo(Trunc(40 * c + 400 * s), Trunc(400 * c - 40 * s));
    d.LineTo(tipX, tipY);
    d.LineTo(Trunc(400 * s - 40 * c), Trunc(400 * c + 40 * s));
    d.SetLineColor(kBlack);
  }
}

void TDrawAccumulate::DrawColumnFrame() {
  TZrDrawIF& d = *Facade;
  SetOrigin(kAccumulateGridLeft, kAccumulateHeaderTop);
  d.SetFontSizePt(11);
  d.HLine(0, 2800, kAccumulateGridRight);
  for (const TAccumulateColumn& c : Columns) d.VLine(c.Left, 0, ColumnAreaHeight);

  d.SetStandardFont(4);
  // Starts at 1 because the narrow scale column gets its title in a smaller font below.
  for (std::size_t i = 1; i < Columns.size(); ++i)
    if (!Columns[i].Title.isEmpty()) d.DrawString(Columns[i].Center, 200, 10, Columns[i].Title);
  d.SetFontSizePt(8);
  d.DrawString(Columns[acScale].Center, 400, 10, Columns[acScale].Title);

  d.SetStandardFont(2);
  d.DrawStringFit(Columns[acDepth].Center, 2600, Columns[acDepth].Width, 18, u"(GL-m)"_s);
  d.DrawStringFit(Columns[acThickness].Center, 2600, Columns[acThickness].Width, 18, u"(m)"_s);
  d.SetFontSizePt(11);

  if (CurrentData) {
    const int w = HoleColumnWidth;
    for (std::size_t i = 0; i < CurrentData->borings.size(); ++i) {
      const TAccumulateBoring& hole = CurrentData->borings[i];
      const int r = Columns[acHoles].Left + static_cast<int>(i + 1) * w;
      const int c = r - w / 2;
      // Four holes of 2100 fill the 8400 exactly, and the last edge then falls on the next
      // column's line, which is already drawn.
      if (r < Columns[acSpt].Left) d.VLine(r, 0, ColumnAreaHeight);
      d.SetFontSizePt(11);
      // The first boring is the main hole; the others are numbered from 1, so the index serves as
      // their number.
      d.DrawStringFit(c, 800, w, 18, i == 0 ? u"本孔"_s : u"別孔"_s + QString::number(i));
      d.SetFontSizePt(8);
      if (hole.is_all_core) {
        d.SetFontColor(kRed);
        d.DrawStringFit(c, 2000, w, 18, u"オールコア"_s);
        d.SetFontColor(kBlack);
      } else {
        d.DrawStringFit(c, 2000, w, 18, u"ノンコア"_s);
      }
      d.DrawStringFit(c, 2500, w, 18, u"L="_s + hole.Depth.GetText() + u"m"_s);
    }
    d.SetFontSizePt(11);
  }

  // The thick outline goes over the thin lines, and the width returns to 1 for whatever is drawn
  // next.
  d.SetLineWidth(3);
  d.HLine(0, 0, kAccumulateGridRight);
  d.HLine(0, ColumnAreaHeight, kAccumulateGridRight);
  d.VLine(0, 0, ColumnAreaHeight);
  d.VLine(kAccumulateGridRight, 0, ColumnAreaHeight);
  d.SetLineWidth(1);
}
