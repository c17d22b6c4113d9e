#include "Drawgwsimplelog.h"

#include "Boringlogdata.h"
#include "Groundwaterlogsettingdata.h"
#include "ZrDrawSxfIF.h"

#include <cmath>
#include <numbers>

namespace wellgauge {

namespace {

constexpr std::int32_t kPageWidth = 21000;
constexpr std::int32_t kPageHeight = 29700;
constexpr std::int32_t kRowsPerPage = 14;
constexpr std::int32_t kMinRows = 8;

std::int32_t Truncated(double v) { return static_cast<std::int32_t>(v); }

QString DecimalText(std::int32_t n) { return QString::number(n); }

}  // namespace

std::int32_t TDrawGWSimpleLog::DepthToPaper(const TDepth& depth) const {
  return Truncated(depth.GetValue() * DepthScale);
}

std::int32_t TDrawGWSimpleLog::LengthToPaper(const TMeter& length) const {
  return Truncated(length.GetValue() * DepthScale);
}

std::int32_t TDrawGWSimpleLog::ScaledToPaper(std::int32_t scaled) const { return Truncated(scaled * DepthScale); }

void TDrawGWSimpleLog::SetSetting(TGroundwaterLogSettingData* setting, THachCorrection* hatch) {
  TBasicDrawGWLog::SetSetting(setting, hatch);
  SimpleOptions = setting ? &setting->simple_mode : nullptr;
  FDrawIF->SetScale(100);
}

bool TDrawGWSimpleLog::CalcPageRect(const TBoringLogData*, std::int32_t& left, std::int32_t& top,
                                    std::int32_t& right, std::int32_t& bottom, std::int32_t x) {
  left = x;
  top = 0;
  right = x + kPageWidth;
  bottom = kPageHeight;
  const int type = FDrawIF->GetType();
  if (type == 0 || type == 1 || type == 4) FDrawIF->SetPageSize(x + kPageWidth, kPageHeight);
  return true;
}

std::int32_t TDrawGWSimpleLog::GetPageCount(const TBoringLogData* doc) {
  if (SimpleOptions && SimpleOptions->print_a4_one_page) return 1;
  TGWDailyWaterLevels rows;
  CollectWaterLevels(rows, doc);
  const std::int32_t n = static_cast<std::int32_t>(rows.size());
  if (n < kRowsPerPage) return 1;
  return (n + kRowsPerPage - 1) / kRowsPerPage;
}

TGWSimplePageLayout TDrawGWSimpleLog::PageLayout(std::int32_t n) const {
  TGWSimplePageLayout layout;
  layout.RowsPerPage = n < kMinRows ? kMinRows : n;
  const bool onePage = SimpleOptions && SimpleOptions->print_a4_one_page;
  if (!onePage && layout.RowsPerPage >= 15) {
    layout.PageCount = (layout.RowsPerPage + kRowsPerPage - 1) / kRowsPerPage;
    layout.RowsPerPage = kRowsPerPage;
  }
  return layout;
}

void TDrawGWSimpleLog::CalcDatum(const TBoringLogData& doc) {
  const TBoringLogInfo& info = doc.Info;
  ElevationLabel = QStringLiteral("T.P.");
  InclinationFactor = info.Angle.IsNoValue() ? -1.0 : -std::cos(info.Angle.GetDouble() * std::numbers::pi / 180.0);
  Elevation = info.CollarElevation;
  if (!SimpleOptions) return;
  if (!SimpleOptions->use_file_elevation) {
    if (!SimpleOptions->elevation_refer.isEmpty()) ElevationLabel = SimpleOptions->elevation_refer;
    if (!Elevation.IsNoValue()) Elevation.SetRawValue(Elevation.GetValue() - SimpleOptions->elevation_correct);
    return;
  }
  if (info.HeightDatum.isEmpty()) return;
  ElevationLabel = info.HeightDatum;
  if (!info.Height.IsNoValue()) {
    Elevation = info.Height;
  } else if (!Elevation.IsNoValue() && !info.TPCorrection.IsNoValue()) {
    Elevation.SetRawValue(Elevation.GetValue() - info.TPCorrection.GetValue());
  }
}

QString TDrawGWSimpleLog::ElevationHeaderText() const {
  if (Elevation.IsNoValue()) return QString();
  return ElevationLabel + u'=' + Elevation.FormatDecimals(2) + u'm';
}

std::int32_t TDrawGWSimpleLog::LegendPosition(std::int32_t n) const {
  const std::int32_t pos = SimpleOptions ? SimpleOptions->legend_pos : 2;
  if (pos == 2) return n < 4 ? 1 : 0;
  return pos;
}

bool TDrawGWSimpleLog::DrawPage(const TBoringLogData* doc, std::int32_t page) {
  if (!doc) return false;
  TGWDailyWaterLevels rows;
  CollectWaterLevels(rows, doc);
  const std::int32_t n = static_cast<std::int32_t>(rows.size());
  const TGWSimplePageLayout layout = PageLayout(n);
  if (page < 1 || page > layout.PageCount) return false;

  TZrDrawSxfIF& d = *FDrawIF;
  d.SetOrigin(0, 0);
  d.SetStandardFont(2);
  d.SetFontSizePt(12);
  d.DrawString(11000, 1500, 18, QStringLiteral("孔内水位観測表"));

  CalcDatum(*doc);

  d.SetStandardFont(1);
  d.SetFontSizePt(11);
  d.SetOrigin(2500, 3000);
  d.DrawString(0, -50, 33, QStringLiteral("ボーリング孔名: ") + doc->Info.BoringName);
  const QString datum = ElevationHeaderText();
  if (!datum.isEmpty()) d.DrawString(17000, -50, 36, datum);

  const bool onePage = SimpleOptions && SimpleOptions->print_a4_one_page;
  if (!onePage && layout.PageCount > 1) {
    d.SetOrigin(0, 0);
    d.SetFontSizePt(9);
    d.DrawString(11000, 28500, 18,
                 u'(' + DecimalText(page) + u'/' + DecimalText(layout.PageCount) + u')');
  }

  const std::int32_t first = (page - 1) * layout.RowsPerPage;
  const std::int32_t end = page * layout.RowsPerPage;
  d.SetOrigin(2500, 3000);
  const std::int32_t h = DrawObservationTable(rows, layout.RowsPerPage, first, end, *doc);
  d.SetOrigin(2500, h + 3500);
  DrawObservationGraph(rows, layout.RowsPerPage, first, end, *doc, layout.RowsPerPage <= 12 ? 20000 : 24500 - h);

  d.SetBrushColor(0xFFFFFF);
  if (page == 1) {
    d.SetOrigin(LegendPosition(n) == 1 ? 14100 : 4000, 22200);
    DrawLegend();
  }
  d.SetLineColor(0x000000);
  d.SetBrushColor(0xFFFFFF);
  d.SetFontColor(0x000000);
  return true;
}

}  // namespace wellgauge
