/*
 * Lays out and draws the expanded chart of one borehole. SetSetting comes first, because without
 * options neither CalcPageRect nor DrawPage does anything but return false. CalcPageRect then
 * measures the columns, date rows and flag, and leaves the origin in the facade and the rectangle
 * in FPageRect. DrawPage relies on both, so it must follow CalcPageRect for the same document.
 */
#include "Drawgwexpandlog.h"

#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"

#include <algorithm>
#include <cmath>

namespace wellgauge {

namespace {

constexpr std::int32_t kDefaultScale = 100;
constexpr std::int32_t kDateRoom = 1300;
constexpr std::int32_t kLegendWidth = 5000;
constexpr std::int32_t kBottomTextPitch = 142;
// The strip below a shrunk printout that holds its scale.
constexpr std::int32_t kScaleNoteRoom = 600;

// The length in paper units, 0 for an unset length (a page never grows upward from it).
std::int32_t SetLengthToPaper(const TBasicDrawGWLog& drawer, const TMeter& length) {
  return length.IsNoValue() ? 0 : drawer.LengthToPaper(length);
}

}  // namespace

TDrawGWExpandLog::TDrawGWExpandLog() : HachPainter(std::make_unique<TBorHachIF>()) {}

TDrawGWExpandLog::TDrawGWExpandLog(std::unique_ptr<TZrDrawSxfIF> facade)
    : TBasicDrawGWLog(std::move(facade)), HachPainter(std::make_unique<TBorHachIF>()) {}

// The painter was given the facade's raw pointer in Setup, so it goes first; the base destroys the
// facade afterwards.
TDrawGWExpandLog::~TDrawGWExpandLog() { HachPainter.reset(); }

std::int32_t TDrawGWExpandLog::Scale() const {
  // The result is never below 1, so the divisions by it cannot divide by zero.
  if (!ExpandOptions || ExpandOptions->scale < 1) return kDefaultScale;
  return ExpandOptions->scale;
}

// At scale 100 a value of 12345 gives 123 and -150 gives -1.
std::int32_t TDrawGWExpandLog::DepthToPaper(const TDepth& depth) const { return depth.GetValue() / Scale(); }

std::int32_t TDrawGWExpandLog::LengthToPaper(const TMeter& length) const { return length.GetValue() / Scale(); }

std::int32_t TDrawGWExpandLog::ScaledToPaper(std::int32_t scaled) const { return scaled / Scale(); }

void TDrawGWExpandLog::SetSetting(TGroundwaterLogSettingData* setting, THachCorrection* hatch) {
  TBasicDrawGWLog::SetSetting(setting, hatch);
  // Points into the caller's setting, which must therefore outlive its use here; CalcPageRect also
  // writes through it.
  ExpandOptions = setting ? &setting->expand_mode : nullptr;
  if (!ExpandOptions) return;
  const TLogSetting& log = ExpandOptions->log;
  HachPainter->Setup(FDrawIF.get(), hatch);
  HachPainter->SetHachScale(log.hach_size * 0.1);
  // Scale() reads the setting afresh on each call, but the painter gets its divisor only here, so
  // a scale changed later needs another SetSetting.
  HachPainter->SetDepthDivisor(Scale());
  HachPainter->SetPercent(100);
  HachPainter->SetPriority(log.priority);
  HachPainter->SetExpandDecoration(log.expand_decoration);
  HachPainter->SetTuffeciousByTuffClay(log.tuffecious_by_tuff_clay);
  HachPainter->SetHachColor(log.hach_color != 0);
  HachPainter->SetColumnWidth(log.width);
  // Has to follow the base call, which put the facade at 100.
  FDrawIF->SetScale(Scale());
}

bool TDrawGWExpandLog::SetDrawType(std::int32_t type) {
  const bool result = TBasicDrawGWLog::SetDrawType(type);
  if (ExpandOptions) FDrawIF->SetScale(Scale());
  return result;
}

bool TDrawGWExpandLog::CalcPageRect(const TBoringLogData* doc, std::int32_t& left, std::int32_t& top,
                                    std::int32_t& right, std::int32_t& bottom, std::int32_t x) {
  if (!ExpandOptions || !doc) return false;
  TGWExpandModeSetting& o = *ExpandOptions;
  std::int32_t L = 0, R = 0, T = 0;
  std::int32_t Y = SetLengthToPaper(*this, doc->Info.TotalLength);
  const auto& layers = doc->DataLists.RockSoils;
  if (o.log.show) {
    // On side 1 the log column lies left of the hole and widens L, otherwise it lies right and
    // widens R: a width of 2000 gives x0 = -2000 or 0.
    if (o.flag_side == 1) {
      L = o.log.width;
      o.log.x0 = -o.log.width;
    } else {
      R = o.log.width;
      o.log.x0 = 0;
    }
    if (!layers.empty()) Y = std::max(Y, DepthToPaper(layers.back().Depth));
  }
  PlaceLeftColumns(*doc, L);

  TGWDailyWaterLevels rows;
  CollectWaterLevels(rows, doc);
  T = kDateRoom;
  for (const TGWDailyWaterLevel& row : rows) R += ColumnWidth(row);
  if (o.show_legend) R += kLegendWidth;
  for (const TGWDailyWaterLevel& row : rows) {
    if (row.BottomDepth.IsNoValue()) continue;
    std::int32_t y = DepthToPaper(row.BottomDepth);
    // Reserves one pitch per character of the depth text below the hole bottom: five characters
    // add 710 units.
    if (o.show_bottom_depth) y += kBottomTextPitch * static_cast<std::int32_t>(row.BottomDepth.GetText().size());
    Y = std::max(Y, y);
  }
  CalcFlagExtents(*doc, L, R, T);

  const int type = FDrawIF->GetType();
  const TMeter& collar = doc->Info.CollarElevation;
  left = x;
  top = 0;
  // Y grows downward, so an elevation enters negated. With a collar value of 5000, scale 100 and T
  // = 1300, top is -50 - 1500 = -1550, and the origin set below lands at -1550 + 1300 + 200 = -50,
  // the collar's own height.
  if (type == 2) top = (collar.IsNoValue() ? 0 : ScaledToPaper(-collar.GetValue())) - (T + 200);
  // Of the 1000 added, 200 is the left margin that SetOrigin also applies and 800 stays on the
  // right; the 800 in the height splits into 200 above and 600 below.
  right = x + L + R + 1000;
  bottom = top + Y + T + 800;
  FPageRect[0] = left;
  FPageRect[1] = top;
  FPageRect[2] = right;
  FPageRect[3] = bottom;
  if (type == 0 || type == 1 || type == 4) FDrawIF->SetPageSize(right, bottom);
  FDrawIF->SetOrigin(x + L + 200, top + T + 200);
  return true;
}

bool TDrawGWExpandLog::DrawPage(const TBoringLogData* doc, std::int32_t) {
  if (!ExpandOptions || !doc) return false;
  const TBoringLogInfo& info = doc->Info;
  const auto& layers = doc->DataLists.RockSoils;
  FDrawnExtent = SetLengthToPaper(*this, info.TotalLength);
  if (!layers.empty()) FDrawnExtent = std::max(FDrawnExtent, DepthToPaper(layers.back().Depth));

  if (ExpandOptions->use_file_elevation) {
    if (info.TPCorrection.IsNoValue()) {
      FDatumLabel = QStringLiteral("T.P.");
      FDatumElevation = 0;
    } else {
      FDatumLabel = info.HeightDatum;
      FDatumElevation = info.TPCorrection.GetValue();
    }
  } else {
    FDatumLabel = ExpandOptions->elevation_refer;
    FDatumElevation = ExpandOptions->elevation_correct;
  }

  // A sheet smaller than the chart at its scale takes the whole chart shrunk, with room below
  // for the scale it was printed at: a printout never loses part of the chart.
  FPrintedScale = 0;
  if (FDrawIF->GetType() == 3) {
    // Read before FitToPage, which may reduce it; the ratio of the two readings is the shrink
    // factor. At scale 100, a drop from 0.25 to 0.1 gives 250. Equal readings leave FPrintedScale
    // at 0 and no note is drawn.
    const double full = FDrawIF->GetPrinterDotsPerUnitY();
    FDrawIF->FitToPage(FPageRect[0], FPageRect[1], FPageRect[2], FPageRect[3] + kScaleNoteRoom);
    const double used = FDrawIF->GetPrinterDotsPerUnitY();
    if (used > 0 && used < full) FPrintedScale = static_cast<std::int32_t>(std::lround(Scale() * full / used));
  }

  FDrawIF->SetLineWidth(1);
  HachPainter->ClearRanges();

  DrawFlag(*doc);
  DrawLogColumn(*doc);
  DrawDepthGauge(*doc);
  DrawStrainer(*doc);
  const std::int32_t w = DrawWaterLevels(*doc);

  int ox = 0, oy = 0;
  FDrawIF->GetOrigin(ox, oy);
  if (FPrintedScale > 0) {
    FDrawIF->SetFontColor(0x000000);
    FDrawIF->SetStandardFont(2);
    FDrawIF->SetFontAngle(0);
    FDrawIF->SetFontSizePt(9);
    // FPageRect is in page coordinates but drawing is relative to the origin, hence the
    // subtraction. The note starts 100 below the page rectangle, inside the strip added for
    // FitToPage.
    FDrawIF->DrawString(FPageRect[0] + 200 - ox, FPageRect[3] + 100 - oy, 9,
                        QStringLiteral("縮尺 1:") + QString::number(FPrintedScale));
  }
  if (ExpandOptions->show_legend) {
    // Moves the origin right past the last date column for the legend. The scale note needs the
    // old origin, so it is drawn before this, and the origin is not put back afterwards.
    FDrawIF->SetOrigin(ox + w, oy);
    DrawLegend();
  }
  return true;
}

}  // namespace wellgauge
