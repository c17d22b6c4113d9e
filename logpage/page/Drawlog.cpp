/*
 * Drives the drawing of a borehole log page. SetSetting comes first: it stores the layout and
 * prepares the facade, the hatch drawer and the N-value graph. CalcPageSize then finds the depth
 * range, the log bottom and the legend height, and Draw paints title, header, columns, frame and
 * legends from those results. The column drawers receive this object and share its origin, scale
 * and font state, so the order of the steps matters. The header with frame and the legend sheet
 * can also be drawn on their own.
 */
#include "Drawlog.h"

#include "Borhachif.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawcolumnheader.h"
#include "Drawlogparts.h"
#include "Titleblock.h"
#include "Drawutils.h"
#include "Logstump.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Printlogstump.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Log height for a page with no depth at all: 20200 is 202 mm of paper.
constexpr int kDeepestStartY = 20200;
// Depths are held in hundredths of a millimetre, so one metre is 100000.
constexpr int kDefaultBottomDepth = 2000000;  // 20 m
constexpr int kNoPatternColumnWidth = 600;

// A scale the page can divide by: the layout's, or 1:100 for 0 and below.
int UsableScale(int scale) { return scale > 0 ? scale : 100; }

bool IsShown(const TLogViewerSettingData& setting, int kind) {
  const TColumnSetting* column = setting.FindColumn(kind);
  return column && column->show;
}

// The deepest depth so far, replaced by a candidate whose raw value is greater.
class TDeepest {
 public:
  explicit TDeepest(const TDepth& start) : FDepth(start) {}
  void Take(const TDepth& depth) {
    if (depth.GetValue() > FDepth.GetValue()) FDepth = depth;
  }
  template <typename List>
  void TakeLast(const List& list) {
    // Looks at the last entry only, which is the deepest one just when the list is in depth order.
    if (!list.empty()) Take(list.back().Depth);
  }
  const TDepth& Depth() const { return FDepth; }

 private:
  TDepth FDepth;
};

// The record of list 35 nearest the end whose drilling speed (or core recovery) is set.
void TakeCoreRun(TDeepest& deepest, const std::vector<TDrillingCoreInfo>& runs, bool bySpeed) {
  // Runs at the end of the list without the value are passed over, so they do not lengthen the
  // log; if no run has it, the depth stays as it was.
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    const TTaggedInt& value = bySpeed ? it->DrillingSpeed : it->CoreRecovery;
    if (!value.IsNoValue()) {
      deepest.Take(it->Depth);
      return;
    }
  }
}

}  // namespace

TDrawLog::TDrawLog() : TDrawLog(nullptr, 1) {}

// Without a back end the facade is built by its default constructor and type is not used.
TDrawLog::TDrawLog(std::unique_ptr<TZrDrawBase> backEnd, int type)
    : Facade(backEnd ? std::make_unique<TZrDrawIF>(std::move(backEnd), type) : std::make_unique<TZrDrawIF>()),
      HachIF(std::make_unique<TBorHachIF>()) {
  // A second, non-owning pointer to the facade, valid as long as Facade is.
  DrawIF = Facade.get();
  SelectDefaultTexts();
}

TDrawLog::~TDrawLog() {
  // The hatch drawer was given the raw facade pointer in SetSetting, so it goes first.
  HachIF.reset();
  Facade.reset();
}

// Holds until SetSetting applies the layout's own style and language.
void TDrawLog::SelectDefaultTexts() {
  SetEnglishStyle(0);
  SetOutputLanguage(olJapanese);
}

void TDrawLog::SetDrawType(int type) {
  Facade->SetType(type);
  // The type may be set before there is a layout; SetSetting passes the scale on then.
  if (Setting) Facade->SetScale(UsableScale(Setting->scale));
}

// Both pointers are kept, not copied, so the objects must outlive the drawing. The layout must not
// be null, and it may be changed here.
void TDrawLog::SetSetting(TLogViewerSettingData* setting, THachCorrection* hachData) {
  Setting = setting;
  HachData = hachData;
  TGraphTestsSetting& tests = Setting->graph_tests;
  // Equal or reversed limits would leave the graph axis without a range, so they are replaced in
  // the layout itself. A range of 500 to 500 becomes 10 to 25000; the PS limits are treated the
  // same way.
  if (!(tests.groundwater.min_value < tests.groundwater.max_value)) {
    tests.groundwater.min_value = 10;
    tests.groundwater.max_value = 25000;
  }
  if (!(tests.ps.min_value < tests.ps.max_value)) {
    tests.ps.min_value = 0;
    tests.ps.max_value = 2000;
  }
  Scale = UsableScale(Setting->scale);
  PageSize = Setting->page_width;
  SetEnglishStyle(Setting->english_style);
  SetOutputLanguage(Setting->output_lang);

  const TLayerColumnSetting& layer = Setting->log;
  HachIF->Setup(Facade.get(), HachData);
  // The pattern size follows the paper: a hach_size of 100 gives 10 on A4 and 12.5 on the larger
  // page.
  HachIF->SetHachScale(layer.hach_size * (Setting->page_width == pwA4 ? 0.1 : 0.125));
  HachIF->SetDepthDivisor(Scale);
  HachIF->SetPercent(100);
  HachIF->SetPriority(layer.priority);
  HachIF->SetExpandDecoration(layer.expand_decoration);
  HachIF->SetTuffeciousByTuffClay(layer.tuffecious_by_tuff_clay);
  HachIF->SetWeatherLineType(layer.weather_line_type);
  HachIF->SetHachColor(layer.hach_color != 0);
  // The layout may lack a pattern column; the hatch drawer still needs a width and gets the
  // default.
  const TColumnSetting* pattern = Setting->FindColumn(ctLog);
  HachIF->SetColumnWidth(pattern ? pattern->width : kNoPatternColumnWidth);
  Facade->SetScale(Scale);
  const TViewerSptSetting& spt = Setting->graph_tests.spt;
  // The font height is cut to an integer: 7 points become 207 and 9 points 266.
  SPTGraph.Setup(Facade.get(), Scale, IsNewStyleSPTGraph(Setting->log_type, spt.type, spt.unit_type),
                 static_cast<int>(PickBySize(7, 9) * 29.6), spt.line_text != 0, spt.max_n, spt.graph_setting);
}

// Starts from the total length and lets the last entry of each relevant list push it deeper. Apart
// from the rock and soil layers, which count regardless, a list counts only when a column that
// prints it is shown, so hidden data cannot lengthen the page.
TDepth TDrawLog::GetDeepestDepth(const TBoringLogData* doc) {
  // A side effect CalcDepthRange relies on: this is the bottom it uses when no depth is found.
  DataBottomY = kDeepestStartY;
  if (!doc) return TDepth();
  const TLogViewerSettingData& s = *Setting;
  const TBoringLogDataLists& l = doc->DataLists;
  const TGraphTestsSetting& tests = s.graph_tests;
  auto shown = [&s](int kind) { return IsShown(s, kind); };
  TDeepest d(doc->Info.TotalLength);

  d.TakeLast(l.RockSoils);
  if (shown(7)) d.TakeLast(l.ColorTones);
  if (shown(22)) {
    d.TakeLast(l.ObservationNotes);
    d.TakeLast(l.ObservationLines);
  }
  if (shown(30)) d.TakeLast(l.SPTs);
  // In the graph column a list counts only if its own graph is switched on as well, unlike the
  // tests column further down, which takes all its lists.
  if (shown(32)) {
    if (tests.spt.show) d.TakeLast(l.SPTs);
    if (tests.lugeon.show) d.TakeLast(l.Lugeons);
    if (tests.groundwater.show) d.TakeLast(l.GroundwaterFlows);
    if (tests.ps.show) {
      d.TakeLast(l.PWaves);
      d.TakeLast(l.SWaves);
    }
  }
  if (shown(17) || shown(18) || shown(16)) d.TakeLast(l.DensityConsistencies);
  // Column 16 counts for both density and hardness, so it appears in two tests.
  if (shown(11) || shown(16)) d.TakeLast(l.HardnessClasses);
  if (shown(12)) d.TakeLast(l.CoreShapeClasses);
  if (shown(13)) d.TakeLast(l.CrackClasses);
  if (shown(8) || shown(14)) d.TakeLast(l.WeatheringClasses);
  if (shown(9) || shown(15)) d.TakeLast(l.AlterationClasses);
  if (shown(10)) d.TakeLast(l.CrushingDegrees);
  if (shown(19) || shown(27)) d.TakeLast(l.RockClasses);
  if (shown(33)) {
    d.TakeLast(l.SPTs);
    d.TakeLast(l.Lugeons);
    d.TakeLast(l.GroundwaterFlows);
    d.TakeLast(l.PWaves);
    d.TakeLast(l.SWaves);
    d.TakeLast(l.PoreLoadings);
    d.TakeLast(l.Permeabilities);
    d.TakeLast(l.SiteTests);
  }
  if (shown(34)) d.TakeLast(l.Samplings);
  if (shown(6)) d.TakeLast(l.GroundClassifications);
  if (shown(23)) d.TakeLast(l.GeologicalAges);
  if (shown(24)) d.TakeLast(l.Formations);
  // The two day-by-day lists carry their depth under their own names.
  if ((shown(29) || shown(39)) && !l.DateWaterInfos.empty()) d.Take(l.DateWaterInfos.back().WaterLevel);
  if (shown(36) || shown(44)) {
    if (!l.DateDrillingInfos.empty()) d.Take(l.DateDrillingInfos.back().DrilledDepth);
    // The drilling columns look for a run with a drilling speed; the core columns below look for
    // one with a recovery.
    TakeCoreRun(d, l.DrillingCoreInfos, true);
    d.TakeLast(l.TubeBits);
    d.TakeLast(l.PressingConditions);
    d.TakeLast(l.RotationSpeeds);
    d.TakeLast(l.WaterSupplies);
  }
  if (shown(37) || shown(38)) d.TakeLast(l.WaterSupplies);
  if (shown(40)) d.TakeLast(l.PoreSizeProtections);
  if (shown(20) || shown(25)) TakeCoreRun(d, l.DrillingCoreInfos, false);
  if (shown(21) || shown(26)) {
    TakeCoreRun(d, l.DrillingCoreInfos, false);
    d.TakeLast(l.CoreLengthInfos);
  }
  if (shown(28)) d.TakeLast(l.CoreMasses);
  if (shown(42)) d.TakeLast(l.ProtectionTubes);
  if (shown(43)) d.TakeLast(l.MeasuringEquipments);
  if (shown(46)) d.TakeLast(l.Remarks);
  return d.Depth();
}

// Sets BottomDepth, LogBottomY and DataBottomY according to the layout's bottom mode. The fixed
// mode returns early and keeps its depth whatever the texts need; the other modes may still grow
// to hold them.
void TDrawLog::CalcDepthRange(const TBoringLogData* doc) {
  const TDepth deepest = GetDeepestDepth(doc);
  // Without a document there is no data to end at, so the fixed depth applies.
  const int mode = doc ? Setting->log_bottom : lbFixDepth;
  if (mode == lbFixDepth) {
    // Without any data the y of the deepest data means nothing; 0 keeps it harmless.
    DataBottomY = deepest.IsNoValue() ? 0 : DepthToY(deepest, false);
    BottomDepth = Setting->bottom.IsNoValue() ? TDepth(kDefaultBottomDepth) : Setting->bottom;
    LogBottomY = DepthToY(BottomDepth, false);
    return;
  }
  if (deepest.IsNoValue()) {
    // Nothing to end the log at: the automatic mode's empty page, in both modes.
    LogBottomY = DataBottomY;
    // Converts the paper height back into a depth: 20200 at 1:100 gives 2020000, or 20.2 m.
    BottomDepth = TDepth(DataBottomY * Scale);
  } else if (mode == lbUserMargin) {
    // The margin is in millimetres, and an unset one counts as 0. It lengthens only the paper:
    // with 15 the log ends 1500 below the deepest data, while BottomDepth stays at that data.
    const int margin = Setting->margin_bottom == kNoValueInt ? 0 : Setting->margin_bottom * 100;
    BottomDepth = deepest;
    DataBottomY = LogBottomY = DepthToY(deepest, false) + margin;
  } else {
    // Rounded in 64 bits: a depth in the last metre below the type's limit (a mistyped total
    // length) would overflow; the result is held at the largest depth the type holds.
    const std::int64_t raw = deepest.GetValue();
    // Rounds up to the full metre: 1234567 is cut to 1200000 and raised to 1300000, while exactly
    // 1200000 stays.
    std::int64_t rounded = raw / 100000 * 100000;
    if (rounded < raw) rounded += 100000;
    BottomDepth = TDepth(static_cast<std::int32_t>(
        std::min<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::max())));
    // Leaves 2 mm of paper below the rounded depth.
    DataBottomY = LogBottomY = DepthToY(BottomDepth, false) + 200;
  }
  if (!doc) return;
  // Depth texts can reach below the deepest data. If the log ends at 15000 and they need 15300,
  // the bottom moves to 15400.
  const int depthTexts = MeasureDepthColumns(*this, *doc);
  if (LogBottomY < depthTexts) LogBottomY = depthTexts + 100;
  // The last argument selects measuring; Draw calls the same function with 0 to paint. It runs
  // after the depth texts so that it starts from the bottom they settled.
  const int layerTexts = DrawJointTextColumns(*this, *doc, 1);
  if (LogBottomY < layerTexts) LogBottomY = layerTexts + 100;
}

// Has to run before Draw, which reads the log bottom, legend height and legend break found here.
// The depth range comes first, because the legends are placed from the log bottom.
int TDrawLog::CalcPageSize(const TBoringLogData* doc) {
  CalcDepthRange(doc);
  const int top = GetLogTop();
  PageWidth = Setting->page_width == pwA4 ? 21000 : 29700;
  // Cleared first, so that a page with no legends, or with its legends on another sheet, does not
  // keep the height of the previous one.
  LegendHeight = 0;
  if (Setting->legend_setting.show && !Setting->legend_setting.to_other_page)
    LegendHeight = MeasureLegendsBelow(doc);
  PageHeight = top + LogBottomY + LegendHeight;
  const int type = Facade->GetType();
  // These two types get another 10 mm at the bottom.
  if (type == 0 || type == 1) PageHeight += 1000;
  Facade->SetPageSize(PageWidth, PageHeight);
  return PageHeight;
}

bool TDrawLog::Draw(const TBoringLogData* doc, int docIndex, bool legendsApart, bool withStump) {
  TZrDrawIF& draw = *Facade;
  DocIndex = docIndex;
  draw.BeginDraw();
  draw.SetLineWidth(1);
  draw.SetStandardFont(2);
  draw.SetFontSizePt(7);
  draw.SetFontWidthRatio(100);
  HachIF->ClearRanges();

  DrawTitleBlock(doc);
  // Fills LogLeft and LogWidth, which the header, the frame and the column origins all need, so it
  // comes before them.
  GetLogExtent(*this, LogLeft, LogWidth);
  LogTop = GetLogTop();
  std::vector<TColumnLine> separators;
  // The header also collects the column separators, which the frame uses further down.
  DrawColumnHeader(doc, separators);

  DrawDepthScaleColumn(*this, doc);
  // The column drawers share one facade and may leave another font behind; resetting after each
  // one makes every column start from the same state.
  ResetColumnFont();
  // With no document the page still gets its title, header, depth scale, photo column and frame.
  if (doc) {
    DrawLogColumn(*this, *doc);
    ResetColumnFont();
    DrawDrillingInfoColumns(*this, *doc);
    ResetColumnFont();
    DrawProtectionTubeColumn(*this, *doc);
    ResetColumnFont();
    DrawJointTextColumns(*this, *doc, 0);
    ResetColumnFont();
  }
  DrawCorePhotoColumn(*this, DocIndex);
  // The frame comes between two groups of columns: those before it lie under its lines, those
  // after it lie on them.
  DrawColumnFrame(*this, separators, false);

  if (doc) {
    const TBoringLogData& d = *doc;
    if (Setting->allow_depth_bottom_down)
      DrawDepthColumnsMovable(*this, d);
    else
      DrawDepthColumns(*this, d);
    ResetColumnFont();
    DrawCoreRecoveryColumns(*this, d);
    ResetColumnFont();
    DrawCoreLengthRQDColumns(*this, d);
    ResetColumnFont();
    DrawWaterLevelColumn(*this, d);
    ResetColumnFont();
    DrawSPTColumn(*this, d);
    ResetColumnFont();
    if (!Setting->geological_age_indipended) {
      DrawGeologicalAgeColumn(*this, d);
      ResetColumnFont();
    }
    DrawStratumDivisionColumn(*this, d);
    ResetColumnFont();
    DrawGraphBlock(doc);
    ResetColumnFont();
    DrawTestsColumn(*this, d);
    ResetColumnFont();
    DrawSamplingColumn(*this, d);
    ResetColumnFont();
    DrawLaboTestColumn(*this, d);
    ResetColumnFont();
    DrawWaterSourceColumn(*this, d);
    ResetColumnFont();
    DrawDrainColumn(*this, d);
    ResetColumnFont();
    DrawDatesWaterColumn(*this, d);
    ResetColumnFont();
    DrawBoreProtectionColumn(*this, d);
    ResetColumnFont();
    DrawGroundwaterColumn(*this, d);
    ResetColumnFont();
    DrawMeasuringEquipmentColumn(*this, d);
    ResetColumnFont();
    DrawRemarkColumn(*this, d);
    ResetColumnFont();
    DrawDateColumn(*this, d);
    ResetColumnFont();
    DrawAddonColumns(*this, d);
    ResetColumnFont();
  }

  // For type 3 the caller decides whether the legends go on a sheet of their own; for the other
  // types the layout does.
  const bool apart = draw.GetType() == 3 ? legendsApart : Setting->legend_setting.to_other_page;
  if (Setting->legend_setting.show && !apart) DrawLegendsBelow(doc);
  // Painted last, over the finished page, but before the drawing is closed.
  if (withStump) DrawStump();
  draw.EndDraw();
  return true;
}

// The graphs stand side by side from the column's left edge, with x running on from one to the
// next, so the order of the calls is their order on paper. The groundwater graph and the two blank
// blocks follow in every arrangement.
void TDrawLog::DrawGraphBlock(const TBoringLogData* doc) {
  const TColumnSetting* column = Setting->FindColumn(ctGraphTests);
  if (!doc || !column || !column->show) return;
  const TGraphTestsSetting& graphs = Setting->graph_tests;
  // Set for each drawing, because the log bottom was not yet known when SetSetting prepared the
  // graph.
  SPTGraph.SetLabelModeAndBottom(graphs.spt.line_text, LogBottomY);
  int x = column->x0;
  TGraphRangeList ranges;
  if (graphs.combine_spt_lugeon) {
    // Keeps the left edge before the Lugeon graph moves x on. That graph goes first because the
    // N-value block is drawn against the ranges it collects.
    const int beside = x;
    DrawLugeonGraph(*this, *doc, x, graphs.lugeon, ranges, true);
    DrawSPTGraphBlockBeside(*this, *doc, beside, graphs.spt, ranges);
    DrawPSGraph(*this, *doc, x, graphs.ps, false);
  } else if (graphs.combine_spt_ps) {
    // The PS profiles lie over the N-value graph: their own x, which the running x does not
    // follow.
    int over = x + graphs.spt.width - graphs.spt.graph_width;
    // With x 5000, a block width of 3000 and a graph width of 2000, over is 6000, the right-hand
    // part of the block. It has to be worked out before this call moves x.
    DrawSPTGraphBlock(*this, *doc, x, graphs.spt, true);
    DrawPSGraph(*this, *doc, over, graphs.ps, true);
    DrawLugeonGraph(*this, *doc, x, graphs.lugeon, ranges, false);
  } else {
    DrawSPTGraphBlock(*this, *doc, x, graphs.spt, false);
    DrawLugeonGraph(*this, *doc, x, graphs.lugeon, ranges, false);
    DrawPSGraph(*this, *doc, x, graphs.ps, false);
  }
  DrawGroundwaterGraph(*this, *doc, x, graphs.groundwater);
  DrawBlankTestBlock(*this, *doc, x, graphs.blank1);
  DrawBlankTestBlock(*this, *doc, x, graphs.blank2);
}

bool TDrawLog::DrawHeaderAndFrame(const TBoringLogData* doc) {
  Facade->BeginDraw();
  Facade->SetLineWidth(1);
  GetLogExtent(*this, LogLeft, LogWidth);
  // The frame starts at the top edge here; Draw works LogTop out again, so the 0 does not carry
  // over into a full page.
  LogTop = 0;
  std::vector<TColumnLine> separators;
  DrawColumnHeader(doc, separators);
  DrawColumnFrame(*this, separators, true);
  Facade->EndDraw();
  return true;
}

bool TDrawLog::DrawLegendPage(const TBoringLogData* doc) {
  // The legend origin is LogTop + LogBottomY + 300. With a log bottom of 20000 this sets LogTop to
  // -20300, and the block starts at 0, the top of its own sheet.
  LogTop = -LogBottomY - 300;
  LegendHeight = MeasureLegendsBelow(doc);
  DrawLegendsBelow(doc);
  return true;
}

void TDrawLog::DrawStump() {
  if (Facade->GetType() != 3 || !StumpSetting || !StumpSetting->Use) return;
  const int index = StumpSetting->LastSelect;
  // A stored selection may point past the list or be negative; then no stump is painted.
  if (index < 0 || index >= StumpSetting->Stumps.size()) return;
  // Type 3 alone does not prove that the back end is a printer, so any other back end ends the
  // step here.
  auto* printer = dynamic_cast<TZrDrawPrinter*>(Facade->BackEnd());
  if (!printer) return;
  const TLogStump stump = StumpSetting->Stumps.at(index);
  PaintStumpOnPrinter(stump, *printer);
}

// After this, drawing coordinates count from the column's left edge and the top of the log.
void TDrawLog::SetColumnOrigin(int columnX) { Facade->SetOrigin(LogLeft + columnX, LogTop); }

void TDrawLog::SetColumnClip(int columnX, int width) {
  // Keeps column content off the frame lines: 11 inside at the left, top and right, 17 at the
  // bottom. A column at 3000 with a width of 1200 is clipped to 3011 through 4189.
  Facade->SetClipRect({columnX + 11, 11, columnX + width - 11, LogBottomY - 17});
  // Clipping stays on after the call; the caller has to end it.
  Facade->SetClipping(true);
}

void TDrawLog::ResetColumnFont() {
  Facade->SetStandardFont(1);
  Facade->SetFontSizePt(PickBySize(6, 8));
  Facade->SetFontWidthRatio(100);
}

// The result is in page coordinates across the whole log width, not relative to a column.
TZrRect TDrawLog::GetDepthRect(const TDepth& top, const TDepth& bottom) {
  return {LogLeft, LogTop + DepthToY(top, false), LogLeft + LogWidth, LogTop + DepthToY(bottom, false)};
}

// Turns a page position back into a depth: with LogTop 6000 and scale 100, y 7000 gives 100000,
// one metre. The product is formed in 64 bits, and one that does not fit a depth returns a default
// TDepth instead of wrapping round.
TDepth TDrawLog::YToDepth(int pageY) {
  const long long raw = static_cast<long long>(pageY - LogTop) * Scale;
  if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) return TDepth();
  return TDepth(static_cast<int>(raw));
}

TZrMetafile* TDrawLog::GetMetafile() const { return Facade->GetMetafile(); }

bool TDrawLog::SaveDxf(const QString& fileName) { return Facade->SaveDxf(fileName); }

// --- column header band; its unit draws the band ---
int TDrawLog::GetHeaderTop() {
  return GetTitleHeight(*this) + (Setting->log_type == ltSlideOld ? 100 : 500);
}

int TDrawLog::GetHeaderHeight() {
  const bool small = Setting->page_width == pwA4;
  switch (Setting->log_type) {
    case ltRockOldJacic:
    case ltSoilOldJacic: return small ? 3400 : 4000;
    case ltSlideOld: return 2500;
    default: return small ? 3600 : 4400;
  }
}

void TDrawLog::GetHeaderArea(int& top, int& height) {
  top = GetHeaderTop();
  height = GetHeaderHeight();
}

// The header band plus what surrounds it. On A4 an ordinary log starts 500 + 3600 = 4100 below the
// title block; the old slide type starts 100 + 2500 + 100 = 2700 below it.
int TDrawLog::GetLogTop() {
  return GetHeaderTop() + GetHeaderHeight() + (Setting->log_type == ltSlideOld ? 100 : 0);
}

void TDrawLog::DrawColumnHeader(const TBoringLogData* doc, std::vector<TColumnLine>& separators) {
  // Stored before the band is drawn, as its unit works on this object. LogLeft must be set by
  // then, since the origin uses it.
  HeaderTop = GetHeaderTop();
  HeaderHeight = GetHeaderHeight();
  Facade->SetOrigin(LogLeft, HeaderTop);
  DrawColumnHeaderOfStyle(*this, doc, separators);
  Facade->SetStandardFont(1);
}
// --- end column header band ---

// --- title block and legends; their units draw them (the legend steps are in Drawlegendarea) ---
void TDrawLog::DrawTitleBlock(const TBoringLogData* doc) { ::DrawTitleBlock(*this, doc); }
// --- end title block and legends ---

int SetLinePitch(double points) { return static_cast<int>(points * 29.6 * 1.1); }
