/*
 * Copies the current layout into the packed records that add-ons read. FillAddonSetting chooses
 * the record type by version, lets FillCommon write the part that both versions share, and then
 * adds the last fields of that version. The two block objects are function-local statics, so a
 * record keeps its address while the program runs. Their constructors preset the unset values, and
 * a Refresh overwrites the record in place, so a holder of the address reads the new values.
 */
#include "Logvieweraddonsetting.h"

#include "Basicdataobject.h"
#include "Logviewersettingdata.h"

namespace {

// Table and Padding keep the zeros of their initialisers, and the caller's assignment replaces the
// whole 16-byte field.
TAddonValueField ValueField(const TBasicNumeric& value, std::int16_t places) {
  TAddonValueField field;
  field.Kind = value.GetKind();
  field.Value = value.GetValue();
  field.Places = places;
  return field;
}

std::uint8_t Flag(bool value) { return value ? 1 : 0; }

void FillCommon(TAddonSettingCommon& block, const TLogViewerSettingData& layout) {
  block.OutputLang = layout.output_lang;
  block.Scale = layout.scale;
  block.NotFixedBottom = Flag(layout.log_bottom != lbFixDepth);
  block.Bottom = ValueField(layout.bottom, static_cast<std::int16_t>(layout.bottom.GetPlaces()));
  block.ShowBelowBottom = Flag(layout.show_below_bottom);
  block.LogType = layout.log_type;
  block.PageWidth = layout.page_width;
  block.PageType = layout.page_type;
  block.PageNo = Flag(layout.page_no);
  block.MinimamDepthFontPoint = ValueField(layout.minimam_depth_font_point,
                                           static_cast<std::int16_t>(layout.minimam_depth_font_point.GetPlaces()));
  block.AllowDepthBottomDown = Flag(layout.allow_depth_bottom_down);
  block.ShowSubDepthLine = Flag(layout.show_sub_depth_line);
  block.HideSubDepthLineOnSoil = Flag(layout.hide_sub_depth_line_on_soil);
  block.ConsistencyConvertAsTexts = Flag(layout.consistency_convert_as_texts);
  block.CombineVoidCells = Flag(layout.combine_void_cells);
}

// The values a block holds before its first refresh: unset bottom depth and font size.
void InitCommon(TAddonSettingCommon& block, std::int32_t version) {
  block.Version = version;
  block.Bottom.Kind = kKindTDepth;
  block.Bottom.Value = kNoValueInt;
  block.Bottom.Places = 5;
  block.MinimamDepthFontPoint.Kind = kKindTFixFloat;
  block.MinimamDepthFontPoint.Value = kNoValueInt;
  block.MinimamDepthFontPoint.Places = 2;
}

}  // namespace

// The block must be as large as the record of its version, 88 bytes for 100 and 92 for 101,
// because the cast cannot check it. A null block is left alone.
void FillAddonSetting(std::int32_t version, void* block, const TLogViewerSettingData& layout) {
  if (!block) return;
  if (version == 100) {
    auto& record = *static_cast<TAddonSettingRecord100*>(block);
    FillCommon(record.Common, layout);
    // Version 100 has one flag here: "layer" gives 1, while "all" and "none" both give 0. Version
    // 101 carries the full code instead.
    record.CombineByLayer = Flag(layout.combine_same_cells == cscLayer);
    record.ObservedArticleIndipended = Flag(layout.observed_article_indipended);
    record.ObservedArticleCenter = Flag(layout.observed_article_center);
    record.GeologicalAgeIndipended = Flag(layout.geological_age_indipended);
  } else if (version == 101) {
    auto& record = *static_cast<TAddonSettingRecord101*>(block);
    FillCommon(record.Common, layout);
    record.CombineSameCells = layout.combine_same_cells;
    record.ObservedArticleIndipended = Flag(layout.observed_article_indipended);
    record.ObservedArticleCenter = Flag(layout.observed_article_center);
    record.GeologicalAgeIndipended = Flag(layout.geological_age_indipended);
  }
}

TLogViewerAddonSetting::~TLogViewerAddonSetting() = default;

void TLogViewerAddonSetting::Refresh(const TLogViewerSettingData& layout) { FillAddonSetting(version, FBlock, layout); }

// The base receives the address of Record before Record is built, which works because it just
// stores it. The initialisers of Record then zero the fields, and InitCommon sets the version and
// the unset values on top.
TLogViewerAddonSetting100::TLogViewerAddonSetting100() : TLogViewerAddonSetting(100, &Record) {
  InitCommon(Record.Common, 100);
}
TLogViewerAddonSetting100::~TLogViewerAddonSetting100() = default;

TLogViewerAddonSetting101::TLogViewerAddonSetting101() : TLogViewerAddonSetting(101, &Record) {
  InitCommon(Record.Common, 101);
}
TLogViewerAddonSetting101::~TLogViewerAddonSetting101() = default;

TLogViewerAddonSetting100& AddonSetting100() {
  static TLogViewerAddonSetting100 block;
  return block;
}

TLogViewerAddonSetting101& AddonSetting101() {
  static TLogViewerAddonSetting101 block;
  return block;
}
