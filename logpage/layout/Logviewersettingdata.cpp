/*
 * Keeps the column list of a boring log page in step with the setting blocks behind some of its
 * columns. ApplyLogTypeDefaults builds the list and the block values for the log type and page
 * width. Widths then travel both ways: UpdateColumnWidths carries block widths up into the
 * columns, while LayoutColumns fits the columns to the page, places them and hands widths down
 * through ApplyColumnWidth. The order methods build a new list and take it over when its size
 * matches the old one. Lengths are in units of 0.01 mm.
 */
#include "Logviewersettingdata.h"

#include "Layoutwidth.h"
#include "Logvieweradditionalmanager.h"
#include "Logviewerdefaultparam.h"
#include "ZrMessage.h"
#include "Zrjson.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// 1 mm kept free before the ctDrillingInfo1 column of the ltSlideOld log. It is part of no
// column's width, so LayoutColumns adds it both to the total and to the left edges.
constexpr std::int32_t kSlideOldDrillingGap = 100;

// A stored width moved from the old page width to the new one.
std::int32_t ScaleToPage(std::int32_t value, std::int32_t newPageWidth) {
  // The value is taken to belong to the other page width, so this is meant for a real change of
  // width. Truncation can cost a unit on the way back: 10000 becomes 14142 on A3 and then 9999 on
  // A4.
  return newPageWidth == pwA3 ? ScaleLayoutWidth(value, 297, 210) : ScaleLayoutWidth(value, 210, 297);
}

// Two sets count as the same when the maker id and the four trees agree; operator== goes by this
// for hach_data.
bool SameHatchSet(const TBoringHachData& a, const TBoringHachData& b) {
  return a.maker_id == b.maker_id && a.rock == b.rock && a.form == b.form && a.mrock == b.mrock &&
         a.mform == b.mform;
}

}  // namespace

// 277 mm or 190 mm, the page width less 20 mm. A code other than pwA3 gets the A4 value.
std::int32_t UsablePageWidth(std::int32_t pageWidth) { return pageWidth == pwA3 ? 27700 : 19000; }

TLogViewerSettingData::TLogViewerSettingData() {
  // Both codes have to be in place before the defaults are applied, since they choose the table
  // and its width column.
  log_type = ltRock2015;
  page_width = pwA4;
  ApplyLogTypeDefaults();
}

// Copies member by member, so a new field is included here without further work, unlike in
// operator= below.
TLogViewerSettingData::TLogViewerSettingData(const TLogViewerSettingData& other) = default;

// Spelled out field by field: a new member has to be entered here and in operator==, or assignment
// drops it and a change to it goes unnoticed. Initialize depends on this too, as it assigns a
// fresh object.
TLogViewerSettingData& TLogViewerSettingData::operator=(const TLogViewerSettingData& other) {
  if (this == &other) return *this;
  TBoringLogSettingDataBase::operator=(other);
  output_lang = other.output_lang;
  english_style = other.english_style;
  scale = other.scale;
  log_bottom = other.log_bottom;
  bottom = other.bottom;
  margin_bottom = other.margin_bottom;
  show_below_bottom = other.show_below_bottom;
  log_type = other.log_type;
  page_width = other.page_width;
  page_type = other.page_type;
  page_no = other.page_no;
  minimam_depth_font_point = other.minimam_depth_font_point;
  allow_depth_bottom_down = other.allow_depth_bottom_down;
  show_sub_depth_line = other.show_sub_depth_line;
  hide_sub_depth_line_on_soil = other.hide_sub_depth_line_on_soil;
  consistency_convert_as_texts = other.consistency_convert_as_texts;
  header = other.header;
  log = other.log;
  core_and_rqd = other.core_and_rqd;
  water_level = other.water_level;
  graph_tests = other.graph_tests;
  sampling = other.sampling;
  laboratory_test = other.laboratory_test;
  drilling_info = other.drilling_info;
  dates_water = other.dates_water;
  pore_protection = other.pore_protection;
  measureing_equipment = other.measureing_equipment;
  legend_setting = other.legend_setting;
  columns = other.columns;
  show_hyphen_void_cell = other.show_hyphen_void_cell;
  combine_void_cells = other.combine_void_cells;
  combine_same_cells = other.combine_same_cells;
  rock_class_mode = other.rock_class_mode;
  rock_class_color_bandwidth = other.rock_class_color_bandwidth;
  rock_class_color_setting = other.rock_class_color_setting;
  observed_article_indipended = other.observed_article_indipended;
  observed_article_center = other.observed_article_center;
  user_article_font_size = other.user_article_font_size;
  enable_article_font_size = other.enable_article_font_size;
  minimam_article_font_point = other.minimam_article_font_point;
  default_article_font_point = other.default_article_font_point;
  geological_age_indipended = other.geological_age_indipended;
  fit_core_image_column_width = other.fit_core_image_column_width;
  log_files = other.log_files;
  hach_data = other.hach_data;
  stump_list = other.stump_list;
  preview_mode = other.preview_mode;
  return *this;
}

// The three font_point values go through TFixFloat::Compare instead of ==, and the hatch data
// through SameHatchSet.
bool TLogViewerSettingData::operator==(const TLogViewerSettingData& other) const {
  return file_name == other.file_name && title == other.title && description == other.description &&
         output_lang == other.output_lang && english_style == other.english_style && scale == other.scale &&
         log_bottom == other.log_bottom && bottom == other.bottom && margin_bottom == other.margin_bottom &&
         show_below_bottom == other.show_below_bottom && log_type == other.log_type &&
         page_width == other.page_width && page_type == other.page_type && page_no == other.page_no &&
         TFixFloat::Compare(minimam_depth_font_point, other.minimam_depth_font_point) == 0 &&
         allow_depth_bottom_down == other.allow_depth_bottom_down &&
         show_sub_depth_line == other.show_sub_depth_line &&
         hide_sub_depth_line_on_soil == other.hide_sub_depth_line_on_soil &&
         consistency_convert_as_texts == other.consistency_convert_as_texts && header == other.header &&
         log == other.log && core_and_rqd == other.core_and_rqd && water_level == other.water_level &&
         graph_tests == other.graph_tests && sampling == other.sampling &&
         laboratory_test == other.laboratory_test && drilling_info == other.drilling_info &&
         dates_water == other.dates_water && pore_protection == other.pore_protection &&
         measureing_equipment == other.measureing_equipment && legend_setting == other.legend_setting &&
         columns == other.columns && show_hyphen_void_cell == other.show_hyphen_void_cell &&
         combine_void_cells == other.combine_void_cells && combine_same_cells == other.combine_same_cells &&
         rock_class_mode == other.rock_class_mode &&
         rock_class_color_bandwidth == other.rock_class_color_bandwidth &&
         rock_class_color_setting == other.rock_class_color_setting &&
         observed_article_indipended == other.observed_article_indipended &&
         observed_article_center == other.observed_article_center &&
         user_article_font_size == other.user_article_font_size &&
         enable_article_font_size == other.enable_article_font_size &&
         TFixFloat::Compare(minimam_article_font_point, other.minimam_article_font_point) == 0 &&
         TFixFloat::Compare(default_article_font_point, other.default_article_font_point) == 0 &&
         geological_age_indipended == other.geological_age_indipended &&
         fit_core_image_column_width == other.fit_core_image_column_width && log_files == other.log_files &&
         SameHatchSet(hach_data, other.hach_data) && stump_list == other.stump_list &&
         preview_mode == other.preview_mode;
}

// Goes back to a new ltRock2015 layout on A4, the base class fields included.
void TLogViewerSettingData::Initialize() { *this = TLogViewerSettingData(); }

// Add-on columns share the type ctAddon, so asking for that type finds just the first one. The
// pointer leads into columns and must not be kept across a change that rebuilds or grows the list.
TColumnSetting* TLogViewerSettingData::FindColumn(std::int32_t columnType) {
  for (TColumnSetting& column : columns)
    if (column.column_type == columnType) return &column;
  return nullptr;
}

const TColumnSetting* TLogViewerSettingData::FindColumn(std::int32_t columnType) const {
  for (const TColumnSetting& column : columns)
    if (column.column_type == columnType) return &column;
  return nullptr;
}

bool TLogViewerSettingData::IsOldLogType() const {
  return log_type == ltRockOldJacic || log_type == ltSoilOldJacic || log_type == ltSlideOld;
}

bool TLogViewerSettingData::IsSlideOldDrillingGap(std::int32_t columnType) const {
  return columnType == ctDrillingInfo1 && log_type == ltSlideOld;
}

// To be called after the parts of a block have changed: the blocks renew their own widths, the
// columns take those, and LayoutColumns lets the observed article column absorb the difference.
// Sampling takes no part in this; its column keeps its width and LayoutColumns fits the sample
// number part to it.
void TLogViewerSettingData::UpdateColumnWidths() {
  auto takeWidth = [](TColumnSetting* column, std::int32_t width) {
    // A null column, for a type that is not in the list, is passed over.
    if (column && column->width != width) column->width = width;
  };
  TGraphTestsSetting& graphs = graph_tests;
  graphs.spt.UpdateGraphWidth(IsOldLogType());
  graphs.lugeon.UpdateWidth();
  graphs.groundwater.UpdateWidth();
  graphs.blank1.UpdateWidth();
  graphs.blank2.UpdateWidth();

  // Summed in 64 bits and narrowed at the end. Hidden graphs add nothing, so with all six off the
  // column's width becomes 0.
  std::int64_t total = 0;
  if (graphs.spt.show) total += graphs.spt.width;
  if (graphs.lugeon.show) total += graphs.lugeon.width;
  if (graphs.groundwater.show) total += graphs.groundwater.width;
  if (graphs.ps.show) total += graphs.ps.width;
  if (graphs.blank1.show) total += graphs.blank1.width;
  if (graphs.blank2.show) total += graphs.blank2.width;
  takeWidth(FindColumn(ctGraphTests), LayoutWidthOf(total));

  drilling_info.UpdateWidth();
  for (std::int32_t kind : {std::int32_t(ctDrillingInfo1), std::int32_t(ctDrillingInfo2)}) {
    TColumnSetting* column = FindColumn(kind);
    // Both drilling columns draw on the one drilling_info block. A hidden one keeps its stored
    // width, which ApplyColumnWidth in turn does not hand to the block.
    if (column && column->show) takeWidth(column, drilling_info.width);
  }
  dates_water.UpdateWidth();
  takeWidth(FindColumn(ctDatesWaterInfo), dates_water.width);
  pore_protection.UpdateWidth();
  takeWidth(FindColumn(ctPoreProtection), pore_protection.width);

  LayoutColumns();
}

// One non-empty tree is enough for the set to count as loaded, so a partly filled set is not
// replaced by the standard one.
bool TLogViewerSettingData::CheckHatchSet() {
  if (!hach_data.rock.empty() || !hach_data.form.empty() || !hach_data.mrock.empty() || !hach_data.mform.empty())
    return true;
  // Loaded into a set of its own: a failed load leaves the layout's set empty.
  TBoringHachData standard;
  if (standard.LoadStandard(output_lang == olEnglish)) {
    hach_data = std::move(standard);
    return true;
  }
  ShowPlatformMessage(u"ハッチセットの設定に失敗しました。\nハッチセットを読み込みしてください"_s);
  return false;
}

// The file type is tested first, so the version is asked for only in a file of the right type.
bool TLogViewerSettingData::IsLayoutFile(const TZrJsonObject& json) {
  if (!json.IsFileType(u"VB_LOG_VIEWER_SET"_s)) return false;
  const std::int32_t version = json.GetFileVersion();
  return version == 100 || version == 101 || version == 102;
}

bool TLogViewerSettingData::ReadHeaderSetting(const TZrJsonObject* json) { return header.ReadJson(json); }

bool TLogViewerSettingData::WriteHeaderSetting(TZrJsonObject* json) const { return header.WriteJson(json); }

// --- defaults of the log type ---

void TLogViewerSettingData::CollectAddonColumns(std::vector<TAddonColumn>& list) const {
  const TLogViewerAdditionalManager& manager = TLogViewerAdditionalManager::Instance();
  // Gathered apart so that the sort leaves entries already in list where they are.
  std::vector<TAddonColumn> collected;
  for (int i = 0; i < manager.Count(); ++i) {
    const TLogViewerAdditionalInfo* addon = manager.GetItem(i);
    const std::int32_t count = addon->GetColumnCount();
    for (std::int32_t k = 0; k < count; ++k) {
      // An add-on's columns have consecutive ids starting at its Id: an Id of 200 with three
      // columns stands for 200, 201 and 202.
      const std::int32_t id = addon->Id + k;
      TAddonColumnRecord record;
      addon->GetColumn(id, record);
      // A negative position keeps the column out of the list.
      if (record.InsertPos < 0) continue;
      collected.emplace_back(record.InsertPos, addon->Name, record.Name, id, record.Width210, record.Width297,
                             addon->IsDepthTextColumn(id));
    }
  }
  // ApplyLogTypeDefaults walks the result once from front to back and so needs it in order of
  // insert_pos. The stable sort leaves columns that compare equal in the manager's order.
  std::stable_sort(collected.begin(), collected.end());
  list.insert(list.end(), collected.begin(), collected.end());
}

// Replaces the whole column list, so widths and an order set by hand are lost. The table rows are
// entered first, then fitted to the page, and the block values come last because the fitting
// writes into the blocks as well.
void TLogViewerSettingData::ApplyLogTypeDefaults() {
  columns.clear();
  std::vector<TAddonColumn> addons;
  CollectAddonColumns(addons);

  const bool a3 = page_width == pwA3;
  auto pick = [a3](std::int32_t width297, std::int32_t width210) { return a3 ? width297 : width210; };

  const TDefaultColumnParam* table = DefaultColumnTable(log_type);
  std::int32_t p = 0;
  std::size_t nextAddon = 0;
  for (int i = 0; table[i].column_type != kDefaultColumnEnd; ++i) {
    const TDefaultColumnParam& row = table[i];
    if (IsSlideOldDrillingGap(row.column_type)) p += kSlideOldDrillingGap;
    TColumnSetting column;
    column.column_type = row.column_type;
    column.show = row.show;
    column.width = pick(row.width_297, row.width_210);
    // A hidden column takes no room and keeps its initial x0.
    if (column.show) {
      column.x0 = p;
      p += column.width;
    }
    columns.push_back(column);
    // Add-ons with insert_pos 5 follow table row 5, counted from 0. This one-way walk relies on
    // the sorted list; a position beyond the last row is not reached and yields no column.
    while (nextAddon < addons.size() && addons[nextAddon].insert_pos == i) {
      const TAddonColumn& addon = addons[nextAddon++];
      TColumnSetting added;
      added.column_type = ctAddon;
      added.width = pick(addon.width_297, addon.width_210);
      // A provisional edge: p does not move on for add-ons, and LayoutColumns sets the final x0 of
      // the shown columns.
      added.x0 = p;
      added.SetAddon(addon);
      columns.push_back(added);
    }
  }

  LayoutColumns();

  // The blocks take the log type's values; these replace what the fitting handed them.
  const std::int32_t type = log_type;
  // Despite its name this is true for both 2015 slide logs, not just the SPT one.
  const bool slideSpt = type == ltSlideAll2015 || type == ltSlideSpt2015;

  core_and_rqd.show_core_aquisition = true;
  core_and_rqd.show_max_core_length = true;
  core_and_rqd.show_rqd = type == ltRockOldJacic || type == ltRock2015;

  graph_tests.combine_spt_lugeon = false;
  graph_tests.combine_spt_ps = false;

  TViewerSptSetting& spt = graph_tests.spt;
  // Of the eight log types this leaves soil_old_jacic, soil_spt_2015 and slide_spt_2015 with the
  // SPT graph on.
  spt.show = !(type == ltRockOldJacic || type == ltSlideOld || type == ltRock2015 || type == ltSoilAll2015 ||
               type == ltSlideAll2015);
  spt.SetWidth(slideSpt ? pick(5300, 3730) : pick(8200, 5800));
  // spt.type is not reset here, so a type chosen earlier still picks the part widths, even for a
  // 2015 log.
  const bool setA = spt.type == sdtForceOld || spt.type == sdtSimple || IsOldLogType();
  spt.show_sub_gauge = setA;
  if (setA) {
    spt.depth_width = pick(600, 440);
    spt.times_width = pick(500, 350);
    spt.total_width = pick(600, 430);
    spt.n_value_width = pick(500, 350);
    spt.fifty_times_width = pick(500, 350);
    spt.free_times_width = pick(500, 350);
  } else if (slideSpt) {
    spt.depth_width = pick(600, 420);
    spt.times_width = pick(400, 280);
    spt.total_width = pick(500, 350);
    spt.n_value_width = pick(500, 350);
    spt.fifty_times_width = pick(400, 280);
    spt.free_times_width = pick(400, 280);
  } else {
    // The same as the first set except for total_width on A4, 420 against 430.
    spt.depth_width = pick(600, 440);
    spt.times_width = pick(500, 350);
    spt.total_width = pick(600, 420);
    spt.n_value_width = pick(500, 350);
    spt.fifty_times_width = pick(500, 350);
    spt.free_times_width = pick(500, 350);
  }
  // Comes after the total and the parts are set, so that it works from the new values.
  spt.UpdateGraphWidth(setA);

  TViewerLugeonSetting& lugeon = graph_tests.lugeon;
  lugeon.show = type == ltRock2015;
  lugeon.value_width = pick(750, 500);
  lugeon.graph_width = pick(5250, 3740);
  lugeon.UpdateWidth();

  TViewerGroundwaterSetting& groundwater = graph_tests.groundwater;
  groundwater.show = type == ltSlideAll2015;
  groundwater.graph_width = pick(3700, 2620);
  groundwater.range_width = pick(800, 560);
  groundwater.UpdateWidth();

  graph_tests.ps.show = false;
  graph_tests.ps.SetWidth(pick(3700, 2620));

  TViewerBlankSetting& blank1 = graph_tests.blank1;
  blank1.show = type == ltRockOldJacic || type == ltSoilOldJacic || type == ltSoilAll2015;
  if (type == ltSoilOldJacic) {
    blank1.depth_width = pick(700, 490);
    blank1.graph_width = pick(1900, 1340);
  } else if (type == ltRockOldJacic) {
    blank1.depth_width = pick(700, 500);
    blank1.graph_width = pick(5300, 3740);
  } else {
    // Also reached by types that hide blank1, so the block has widths of its own when it is
    // switched on later.
    blank1.depth_width = pick(700, 500);
    blank1.graph_width = pick(2300, 1600);
  }
  blank1.UpdateWidth();

  TViewerBlankSetting& blank2 = graph_tests.blank2;
  blank2.show = false;
  blank2.depth_width = pick(700, 490);
  blank2.graph_width = pick(2300, 1600);
  blank2.UpdateWidth();

  // The parts add up to 2400 on A3 and 1700 on A4. ApplyColumnWidth refits sample_no_width
  // whenever the columns are laid out again.
  sampling.depth_width = pick(800, 560);
  sampling.sample_no_width = pick(900, 650);
  sampling.sampleing_method_width = pick(700, 490);

  // The two flags divide the 2015 slide logs: slide_all_2015 keeps speed, pressure, rotation and
  // source pressure but drops date and pore size protection, while slide_spt_2015 drops all six.
  const bool allButSlideSpt = type != ltSlideSpt2015;
  const bool allButSlide2015 = !slideSpt;
  drilling_info.show_tube_and_bit = true;
  drilling_info.show_source_volumne = true;
  drilling_info.show_drai_volume = true;
  drilling_info.show_speed = allButSlideSpt;
  drilling_info.show_pressure = allButSlideSpt;
  drilling_info.show_rotation = allButSlideSpt;
  drilling_info.show_source_pressure = allButSlideSpt;
  drilling_info.show_date = allButSlide2015;
  drilling_info.show_pore_size_protection = allButSlide2015;
  drilling_info.column_width = pick(400, 280);
  drilling_info.UpdateWidth();

  dates_water.date_width = pick(800, 560);
  dates_water.water_level_width = pick(900, 640);
  dates_water.casing_width = pick(900, 640);
  dates_water.UpdateWidth();

  pore_protection.pore_width = pick(600, 420);
  pore_protection.protection_method_width = pick(600, 420);
  pore_protection.reason_width = pick(800, 560);
  pore_protection.UpdateWidth();
}

// Choosing the present type again keeps the columns as they are; force brings back the defaults
// all the same.
void TLogViewerSettingData::SetLogType(std::int32_t logType, bool force) {
  if (logType == log_type && !force) return;
  log_type = logType;
  ApplyLogTypeDefaults();
}

// Makes the shown columns fill the usable width by changing just ctObservedArticle, then places
// them from left to right in list order. On A4, with that column shown at 4000, a sum of 18500
// widens it to 4500 and a sum of 20000 narrows it to 3000. Without such a column the total stays
// as it is.
void TLogViewerSettingData::LayoutColumns() {
  std::int64_t sum = 0;
  for (const TColumnSetting& column : columns) {
    if (column.show) sum += std::int64_t(column.width) + column.space;
    // The gap counts even when the drilling column is hidden. The placing loop below treats it the
    // same way, so the total and the edges agree.
    if (IsSlideOldDrillingGap(column.column_type)) sum += kSlideOldDrillingGap;
  }
  if (TColumnSetting* observed = FindColumn(ctObservedArticle))
    observed->width = LayoutWidthOf(observed->width + (UsablePageWidth(page_width) - sum));

  std::int64_t p = 0;
  for (TColumnSetting& column : columns) {
    if (IsSlideOldDrillingGap(column.column_type)) p += kSlideOldDrillingGap;
    // Stands ahead of the show test because hidden columns pass their width to their block too;
    // the drilling columns are the exception, made inside the call.
    ApplyColumnWidth(column);
    if (column.show) {
      column.x0 = LayoutWidthOf(p);
      p += std::int64_t(column.width) + column.space;
    }
  }
}

// The downward half of the width exchange, opposite to UpdateColumnWidths: the column's width is
// given and the block behind it has to fit. Types without such a block change nothing.
void TLogViewerSettingData::ApplyColumnWidth(const TColumnSetting& column) {
  switch (column.column_type) {
    case ctGraphTests:
      graph_tests.SetWidth(column.width);
      break;
    case ctSampling:
      // The sample number takes what the other two parts leave: 1700 - 560 - 490 = 650. A column
      // narrower than those two gives a value below 0.
      sampling.sample_no_width = column.width - sampling.depth_width - sampling.sampleing_method_width;
      break;
    case ctDrillingInfo1:
    case ctDrillingInfo2:
      // With both drilling columns shown, the one later in the list sets the width that stays.
      if (column.show) drilling_info.SetWidth(column.width);
      break;
    case ctDatesWaterInfo:
      dates_water.SetWidth(column.width);
      break;
    case ctPoreProtection:
      pore_protection.SetWidth(column.width);
      break;
    default:
      break;
  }
}

// --- page width and column order ---

void TLogViewerSettingData::SetPageWidth(std::int32_t pageWidth) {
  // ScaleToPage assumes a move from the other width, so a call with the present width has to end
  // here or the lengths would be scaled once more.
  if (pageWidth == page_width) return;
  page_width = pageWidth;
  auto scaled = [pageWidth](std::int32_t value) { return ScaleToPage(value, pageWidth); };

  for (TColumnSetting& column : columns) {
    column.width = scaled(column.width);
    // LayoutColumns places shown columns only, so a hidden one is cleared here instead of keeping
    // an edge from the old page.
    if (!column.show) column.x0 = 0;
  }

  TViewerSptSetting& spt = graph_tests.spt;
  spt.Resize(scaled(spt.width));
  spt.UpdateGraphWidth(spt.type != sdtNormal || IsOldLogType());
  graph_tests.lugeon.Resize(scaled(graph_tests.lugeon.width));
  graph_tests.groundwater.Resize(scaled(graph_tests.groundwater.width));
  graph_tests.blank1.Resize(scaled(graph_tests.blank1.width));
  graph_tests.blank2.Resize(scaled(graph_tests.blank2.width));
  graph_tests.ps.SetWidth(scaled(graph_tests.ps.width));

  // Each part is truncated by itself, so the parts can fall short of their column. From A3 to A4,
  // 800, 900 and 700 become 565, 636 and 494, together 1695, while a column of 2400 becomes 1696.
  // LayoutColumns closes the difference by giving the sample number 1696 - 565 - 494 = 637.
  sampling.depth_width = scaled(sampling.depth_width);
  sampling.sample_no_width = scaled(sampling.sample_no_width);
  sampling.sampleing_method_width = scaled(sampling.sampleing_method_width);
  drilling_info.column_width = scaled(drilling_info.column_width);
  drilling_info.UpdateWidth();
  dates_water.date_width = scaled(dates_water.date_width);
  dates_water.water_level_width = scaled(dates_water.water_level_width);
  dates_water.casing_width = scaled(dates_water.casing_width);
  dates_water.UpdateWidth();
  pore_protection.pore_width = scaled(pore_protection.pore_width);
  pore_protection.protection_method_width = scaled(pore_protection.protection_method_width);
  pore_protection.reason_width = scaled(pore_protection.reason_width);
  pore_protection.UpdateWidth();

  // Needs the new page_width and the scaled columns; the observed article column takes up what
  // rounding left over.
  LayoutColumns();
  for (const TColumnSetting& column : columns) ApplyColumnWidth(column);
}

// Appends the first column of the type together with the add-ons standing directly behind it, so
// add-ons travel with the column they follow. A type missing from source adds nothing. target has
// to be a list other than source, since push_back could invalidate the iterators.
void TLogViewerSettingData::AppendColumnGroup(TColumnSettingList& target, std::int32_t& position,
                                              std::int32_t columnType, const TColumnSettingList& source) {
  auto found = std::find_if(source.begin(), source.end(),
                            [columnType](const TColumnSetting& column) { return column.column_type == columnType; });
  if (found == source.end()) return;
  auto append = [&target, &position](const TColumnSetting& column) {
    TColumnSetting copy = column;
    copy.x0 = position;
    // A hidden column gets the current position as its x0 but leaves it unchanged for the next
    // column.
    if (copy.show) position = LayoutWidthOf(std::int64_t(position) + copy.width + copy.space);
    target.push_back(copy);
  };
  append(*found);
  for (++found; found != source.end() && found->column_type == ctAddon; ++found) append(*found);
}

// Compares the list with the table of the log type while stepping over add-ons, so a column, an
// add-on and the next column still match two table rows. A missing column counts as a change;
// entries left after the last table row are not looked at.
bool TLogViewerSettingData::IsColumnOrderChanged() const {
  const TDefaultColumnParam* table = DefaultColumnTable(log_type);
  std::size_t place = 0;
  for (int i = 0; table[i].column_type != kDefaultColumnEnd; ++i) {
    if (place >= columns.size() || columns[place].column_type != table[i].column_type) return true;
    for (++place; place < columns.size() && columns[place].column_type == ctAddon; ++place) {
    }
  }
  return false;
}

// Rebuilds the list in table order, keeping widths and flags and setting new left edges. An entry
// that no table row brings along, such as an add-on at the head of the list, makes the sizes
// differ; the result is then false and columns stays untouched.
bool TLogViewerSettingData::ResetColumnOrder() {
  const TDefaultColumnParam* table = DefaultColumnTable(log_type);
  TColumnSettingList ordered;
  std::int32_t position = 0;
  for (int i = 0; table[i].column_type != kDefaultColumnEnd; ++i)
    AppendColumnGroup(ordered, position, table[i].column_type, columns);
  if (ordered.size() != columns.size()) return false;
  columns = std::move(ordered);
  return true;
}

// Puts replacements[n] at the table place of anchors[n]; the other columns go to their default
// places, so an earlier reordering is not built upon. The caller has to give the anchors in table
// order and the same types, rearranged, as replacements, because the check at the end compares
// only the number of columns.
bool TLogViewerSettingData::ReorderColumns(const std::vector<std::int32_t>& anchors,
                                           const std::vector<std::int32_t>& replacements) {
  // Reported as success with nothing changed, before replacements is looked at.
  if (log_type == ltSlideOld || anchors.empty()) return true;
  if (replacements.size() != anchors.size()) return false;
  const TDefaultColumnParam* table = DefaultColumnTable(log_type);
  TColumnSettingList ordered;
  std::int32_t position = 0;
  std::size_t nextAnchor = 0;
  for (int i = 0; table[i].column_type != kDefaultColumnEnd; ++i) {
    std::int32_t type = table[i].column_type;
    // The next anchor is tried only after the current one has been met. For a table order of 1, 2,
    // 3, the anchors {1, 3} with the replacements {3, 1} give 3, 2, 1.
    if (nextAnchor < anchors.size() && type == anchors[nextAnchor]) type = replacements[nextAnchor++];
    AppendColumnGroup(ordered, position, type, columns);
  }
  if (ordered.size() != columns.size()) return false;
  columns = std::move(ordered);
  return true;
}

// Exchanges the column lists without copying a column. The blocks, log type and page width stay
// with their objects, so the widths inside the blocks do not follow until the columns are laid out
// again.
void TLogViewerSettingData::SwapColumns(TLogViewerSettingData& other) {
  if (this == &other) return;
  columns.swap(other.columns);
}
