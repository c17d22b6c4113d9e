#pragma once
// The layout of a log page: everything that decides how a borehole log looks apart from the
// borehole data. Log type, page, scale and bottom rules, output language, the title block, one
// settings block per column kind, the ordered column list, the legend, cell combining, rock
// class colours, the hatch set and the print stamps. The viewer keeps one for its run; its
// dialogs edit copies and assign them back.
//
// Column fitting: the observed-article column takes the width the other shown columns leave
// on the page (19000 on a 210 mm page, 27700 on a 297 mm page, no lower limit), and every
// shown column gets its left edge; a slide_old log leaves 100 before each drilling_info1
// column, shown or not. Widths hand themselves on to the blocks that draw their columns.

#include "Boringhachdata.h"
#include "Boringlogsettingdatabase.h"
#include "Boringlogtablecolorsetting.h"
#include "Basicdataobject.h"
#include "Columncatalogue.h"
#include "Columnsetting.h"
#include "Dateswatercolumnsetting.h"
#include "Drillinginfocolumnsetting.h"
#include "Graphtestssetting.h"
#include "Labotestcolumnsetting.h"
#include "Layercolumnsetting.h"
#include "Legendsetting.h"
#include "Logheadersetting.h"
#include "Logstump.h"
#include "Measuringequipmentcolumnsetting.h"
#include "Poreprotectioncolumnsetting.h"
#include "Samplingcolumnsetting.h"
#include "Viewercorerqdsetting.h"
#include "Viewerlogfilesetting.h"
#include "Viewerwaterlevelsetting.h"

#include <QString>

#include <cstdint>
#include <vector>

class TZrJsonObject;

// Output language ("output_lang").
enum TOutputLanguage : std::int32_t { olEnglish = 0, olJapanese = 1 };
// Log bottom ("log_bottom").
enum TLogBottomMode : std::int32_t { lbAutomatic = 0, lbUserMargin = 1, lbFixDepth = 2 };
// Page width flag ("page_width", stored as 210 and 297).
enum TPageWidth : std::int32_t { pwA4 = 1, pwA3 = 2 };
// Page type ("page_type").
enum TPageType : std::int32_t { ptSingle = 1, ptRole = 2 };
// Combining of equal cells ("combine_same_cells").
enum TCombineSameCells : std::int32_t { cscNone = 0, cscLayer = 1, cscAll = 2 };
// Rock class colouring ("rock_class_mode").
enum TRockClassMode : std::int32_t { rcmNormal = 0, rcmBandColor = 1, rcmPartialColor = 2 };

// The usable width of the column area for a page width flag.
std::int32_t UsablePageWidth(std::int32_t pageWidth);

using TColumnSettingList = std::vector<TColumnSetting>;

// The largest scale denominator a page can draw: paper lengths times the scale (the DXF
// export's multiplier) stay within 32 bits. A larger one read keeps the default, typed gets the
// range message.
inline constexpr std::int32_t kLogViewerMaxScale = 10000;
// The bottom margin below the deepest data (mm of paper) a page can draw: 1 m. Read beyond it
// (or below 0) keeps the current value, typed gets the range message.
inline constexpr std::int32_t kLogViewerMaxMarginBottom = 1000;

class TLogViewerSettingData : public TBoringLogSettingDataBase {
 public:
  // Every member at its default, then log type 8 on a 210 mm page with that type's defaults.
  TLogViewerSettingData();
  TLogViewerSettingData(const TLogViewerSettingData& other);
  // Member by member, the base's texts included; add-on columns stay shared. Assigning a
  // layout to itself changes nothing.
  TLogViewerSettingData& operator=(const TLogViewerSettingData& other);
  ~TLogViewerSettingData() override = default;

  // A fresh layout assigned to this one: every member, texts and preview flag included.
  void Initialize() override;

  // --- layout files (Logviewersettingfile.cpp) ---
  // A working layout file (".vblset": "file_name", the body, "log_files") or a saved layout
  // (".bls": "title", "description", the body). A read fills a fresh layout and assigns it
  // only when everything read; otherwise false and this layout stays as it was, whatever the
  // file held (members of the wrong type included: nothing is thrown). A write builds the
  // whole document first and saves it through the safe save; false leaves the disk as it was.
  bool ReadJson(const QString& path) override;
  bool WriteJson(const QString& path) override;
  bool ReadTitle(const QString& path) override;
  bool WriteTitle(const QString& path) override;
  // The body of either file, read over this layout (the log type's defaults applied first)
  // and written in the file's member order. A "scale" of 0 or less keeps the current value.
  // The read throws the JSON model's and the fixed-point exceptions; the file reads catch them.
  bool ReadSettings(const TZrJsonObject& json, std::int32_t version);
  bool WriteSettings(TZrJsonObject& json) const;
  // The column list from "columns": saved add-on columns kept behind their built-in column
  // while their add-on still offers them, add-on columns offered since put in hidden.
  bool ReadColumns(const TZrJsonObject& json);

  // --- add-on columns ---
  // Every add-on column replaced: one hidden column per offered add-on column behind the
  // built-in column its insert position counts to (from 0, built-in columns only).
  void MergeAddonColumns();
  // Moves the add-on's column behind the first built-in column of the kind the add-on now
  // reports (out of the list when none has it) and gives the shown columns their running
  // left edges. An index outside the add-on list changes nothing.
  void PlaceAddonColumn(int addonIndex, std::int32_t columnId);
  // The preview accuracy of the program (0 fine, 1 coarse), one value whichever layout is
  // asked; 0 at start, never stored in a file.
  static std::int32_t GetPreviewAccuracy();
  static void SetPreviewAccuracy(std::int32_t value);

  std::int32_t output_lang = olJapanese;        // TOutputLanguage
  std::int32_t english_style = 0;               // 0 standard, 1 alternative English notation
  std::int32_t scale = 100;                     // 1 : scale, 1 to kLogViewerMaxScale
  std::int32_t log_bottom = lbAutomatic;        // TLogBottomMode
  TDepth bottom{2000000};                       // fixed-depth bottom, 20 m
  std::int32_t margin_bottom = 10;              // mm below the data in user-margin mode
  bool show_below_bottom = false;
  std::int32_t log_type = ltRock2015;           // TLogType
  std::int32_t page_width = pwA4;               // TPageWidth
  std::int32_t page_type = ptSingle;            // TPageType
  bool page_no = true;
  TFixFloat minimam_depth_font_point{1, 50};    // points
  bool allow_depth_bottom_down = true;
  bool show_sub_depth_line = true;
  bool hide_sub_depth_line_on_soil = false;
  bool consistency_convert_as_texts = true;
  TLogHeaderSetting header;
  TLayerColumnSetting log;
  TViewerCoreRqdSetting core_and_rqd;
  TViewerWaterLevelSetting water_level;
  TGraphTestsSetting graph_tests;
  TSamplingColumnSetting sampling;
  TLaboTestColumnSetting laboratory_test;
  TDrillingInfoColumnSetting drilling_info;
  TDatesWaterColumnSetting dates_water;
  TPoreProtectionColumnSetting pore_protection;
  TMeasuringEquipmentColumnSetting measureing_equipment;
  TLegendSetting legend_setting;
  TColumnSettingList columns;                   // left to right
  bool show_hyphen_void_cell = false;
  bool combine_void_cells = false;
  std::int32_t combine_same_cells = cscNone;    // TCombineSameCells
  std::int32_t rock_class_mode = rcmNormal;     // TRockClassMode
  std::int32_t rock_class_color_bandwidth = 300;
  TBoringLogTableColorSetting rock_class_color_setting;
  bool observed_article_indipended = false;
  bool observed_article_center = false;
  bool user_article_font_size = false;
  bool enable_article_font_size = false;
  TFixFloat minimam_article_font_point{1, 50};  // points
  TFixFloat default_article_font_point{1, 80};  // points
  bool geological_age_indipended = false;
  bool fit_core_image_column_width = false;
  TViewerLogFileSetting log_files;
  TBoringHachData hach_data;
  TLogStumpSetting stump_list;
  bool preview_mode = false;                    // running as the editor's live preview; not stored

  // The first column of the kind; null when the list holds none.
  TColumnSetting* FindColumn(std::int32_t columnType);
  const TColumnSetting* FindColumn(std::int32_t columnType) const;
  // The widths that are sums of a block brought back in line with the blocks, then the
  // columns fitted again. A kind missing from the list is skipped.
  void UpdateColumnWidths();
  // An empty hatch set gets the standard set of the output language; false, with a message,
  // when that cannot be loaded.
  bool CheckHatchSet();
  // A layout file: "file_type" "VB_LOG_VIEWER_SET" of version 100, 101 or 102.
  static bool IsLayoutFile(const TZrJsonObject& json);
  // The title block from the "header" object; false, changing nothing, without one.
  bool ReadHeaderSetting(const TZrJsonObject* json);
  bool WriteHeaderSetting(TZrJsonObject* json) const;

  // --- defaults of the log type ---
  // The log type's columns with the add-ons' columns among them (hidden), fitted to the page,
  // and the type's block values for the page width.
  void ApplyLogTypeDefaults();
  // Stores the type and applies its defaults when it is another type or force is set.
  void SetLogType(std::int32_t logType, bool force);
  // Fits the observed-article column and places the shown columns (see above), handing every
  // column's width to its block.
  void LayoutColumns();
  // Hands the column's width to the block that draws its kind.
  void ApplyColumnWidth(const TColumnSetting& column);
  // Appends the columns the loaded add-ons offer, sorted by insert position, then id.
  void CollectAddonColumns(std::vector<TAddonColumn>& list) const;

  // --- page width and column order ---
  // Another page width rescales every width by 297 / 210 (or the inverse), truncated, and
  // fits the columns again; the current width does nothing.
  void SetPageWidth(std::int32_t pageWidth);
  // True when the list does not follow the log type's default order (add-on columns behind a
  // column travel with it; columns behind the last default group are not looked at).
  bool IsColumnOrderChanged() const;
  // The columns in the log type's default order; false, the list untouched, when that does
  // not account for every column.
  bool ResetColumnOrder();
  // The default order with the anchor kinds' places taken by the replacements in turn; true,
  // changing nothing, in slide_old or without anchors; false, the list untouched, when the
  // result does not account for every column.
  bool ReorderColumns(const std::vector<std::int32_t>& anchors, const std::vector<std::int32_t>& replacements);
  // Appends the first column of the kind from the source with the add-on columns behind it,
  // placed from position on; nothing when the source has no such column.
  static void AppendColumnGroup(TColumnSettingList& target, std::int32_t& position, std::int32_t columnType,
                                const TColumnSettingList& source);
  // Exchanges the two column lists without copying a column.
  void SwapColumns(TLogViewerSettingData& other);

  bool operator==(const TLogViewerSettingData& other) const;

 private:
  bool ReadDocument(const TZrJsonObject& json, const QString& path, bool titled);
  bool ReadFile(const QString& path, bool titled);
  bool WriteFile(const QString& path, bool titled) const;
  bool IsOldLogType() const;
  bool IsSlideOldDrillingGap(std::int32_t columnType) const;
};
