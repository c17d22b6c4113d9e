// The layout model's files, the regrouping of add-on columns and the preview accuracy.

#include "Logviewersettingdata.h"

#include "Basicdataobject.h"
#include "Gevsavebytempfile.h"
#include "Layoutwidth.h"
#include "Logvieweradditionalmanager.h"
#include "Tempcolumnsetting.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both the working file and the saved layout carry this one type word, so the file head alone does
// not tell them apart; the titled flag of ReadFile and WriteFile does.
const QString kLayoutFileType = u"VB_LOG_VIEWER_SET"_s;
// The version that is written. ReadDocument states the accepted range as 100 to 102 on its own, so
// raising this number alone would make newly written files be refused on reading.
constexpr std::int32_t kLayoutFileVersion = 102;
// A target kind that no column has: PlaceAddonColumn only recomputes the left edges.
constexpr std::int32_t kNoTargetKind = 10000;
// The reasons of a refused file that its reading recorded no reason of its own for.
const QString kNoSuchFile = u"ファイルがありません"_s;
const QString kWrongContent = u"設定の内容が正しくありません"_s;

// Held outside the class so that all layouts share it: copying a layout or reading a file leaves
// it as it is.
std::int32_t gPreviewAccuracy = 0;

// Pairs a log type code with its word in the file. One table serves both directions.
struct TLogTypeWord {
  std::int32_t code;
  const char16_t* word;
};

// Both lookups take the first match, so codes and words must each stay unique. A log type without
// an entry here would be saved as soil_spt_2015 and come back as that type.
constexpr TLogTypeWord kLogTypeWords[] = {
    {ltRockOldJacic, u"rock_old_jacic"}, {ltSoilOldJacic, u"soil_old_jacic"}, {ltSlideOld, u"slide_old"},
    {ltRock2015, u"rock_2015"},          {ltSoilAll2015, u"soil_all_2015"},   {ltSoilSpt2015, u"soil_spt_2015"},
    {ltSlideAll2015, u"slide_all_2015"}, {ltSlideSpt2015, u"slide_spt_2015"},
};

// A word that is not in the table, an empty one included, reads as ltSoilSpt2015 and does not
// refuse the file.
std::int32_t LogTypeOfWord(const QString& word) {
  for (const TLogTypeWord& entry : kLogTypeWords)
    if (word == QStringView(entry.word)) return entry.code;
  return ltSoilSpt2015;
}

// Falls back to the word of the same type as LogTypeOfWord, so an unknown code ends up as
// ltSoilSpt2015 after a write and a read.
QString WordOfLogType(std::int32_t code) {
  for (const TLogTypeWord& entry : kLogTypeWords)
    if (entry.code == code) return QString::fromUtf16(entry.word);
  return u"soil_spt_2015"_s;
}

// A decimal member parsed into the value; the current text when absent.
void ReadFixFloat(const TZrJsonObject& json, const QString& key, TFixFloat& value) {
  value.SetText(json.ReadString(key, value.GetText()));
}

void AddString(TZrJsonObject& json, const QString& key, const QString& value) { json.Add(NewJsonString(key, value)); }
void AddInteger(TZrJsonObject& json, const QString& key, std::int32_t value) { json.Add(NewJsonInteger(key, value)); }
void AddBoolean(TZrJsonObject& json, const QString& key, bool value) { json.Add(NewJsonBoolean(key, value)); }

// An empty object of the key added, then filled by the block's writer.
template <class TBlock>
bool AddBlock(TZrJsonObject& json, const QString& key, const TBlock& block) {
  return block.WriteJson(json.AddObject(key));
}

}  // namespace

// --- files ---

bool TLogViewerSettingData::ReadJson(const QString& path) { return ReadFile(path, false); }
bool TLogViewerSettingData::ReadTitle(const QString& path) { return ReadFile(path, true); }
bool TLogViewerSettingData::WriteJson(const QString& path) { return WriteFile(path, false); }
bool TLogViewerSettingData::WriteTitle(const QString& path) { return WriteFile(path, true); }

// Shared by ReadJson and ReadTitle; titled picks the title fields in place of the file name and
// leaves "log_files" out. Members the file does not hold arrive at the defaults of the fresh
// layout, not at the values this layout had before.
bool TLogViewerSettingData::ReadFile(const QString& path, bool titled) {
  // A refused file says why and where on the error list: "reason: path".
  const int from = GetErrorCount();
  TZrJsonObject json;
  // The error count taken before loading lets RecordFileRefusal tell whether the reading has
  // recorded a reason of its own; the text given here is for when it has not.
  if (!json.LoadFromFile(path)) return RecordFileRefusal(from, path, kNoSuchFile);
  // Read into a layout of its own: a file that fails half-way, or holds a member of the wrong
  // type, must not cost the user the layout in use.
  TLogViewerSettingData read;
  // The reading reports a wrong member by throwing. One of the thrown types is a plain bool, which
  // a handler for std::exception would not catch, so each kind has its own handler.
  try {
    if (!read.ReadDocument(json, path, titled)) return RecordFileRefusal(from, path, kWrongContent);
  } catch (const EZrJsonConvertError& error) {
    return RecordFileRefusal(from, path, JsonNotIntegerText(error));
  } catch (const EZrConvertError& error) {
    return RecordFileRefusal(from, path, QString::fromUtf8(error.what()));
  } catch (bool) {
    return RecordFileRefusal(from, path, JsonNotValueText());
  }
  *this = read;
  return true;
}

// Fills this layout as it goes and may stop half-way, so it has to run on a layout that can be
// thrown away, as ReadFile does.
bool TLogViewerSettingData::ReadDocument(const TZrJsonObject& json, const QString& path, bool titled) {
  // An empty text means the head is accepted. Otherwise the reason is recorded here, before the
  // general one of ReadFile could be needed.
  if (const QString refusal = JsonFileHeadRefusal(json, kLayoutFileType, 100, 102); !refusal.isEmpty()) {
    AddError(refusal, path, QString());
    return false;
  }
  const std::int32_t version = json.GetFileVersion();
  if (titled)
    ReadTitleFields(json);
  else
    ReadFileName(json);
  const bool body = ReadSettings(json, version);
  // Has to follow ReadSettings: the standard hatch set depends on the output language, and whether
  // one is needed is known only after "hach_data" has been read.
  CheckHatchSet();
  if (titled || !body) return body;
  // The folder comes from the path of the file being read, not from anything stored in the file.
  return log_files.ReadJson(json.ReadObject(u"log_files"_s), QFileInfo(path).absolutePath());
}

// Mirror of ReadFile and ReadDocument: the title fields or the file name, then the body, then
// "log_files" in an untitled file only. A block that fails returns before the save is reached.
bool TLogViewerSettingData::WriteFile(const QString& path, bool titled) const {
  TZrJsonObject json;
  json.WriteFileHeader(kLayoutFileType, kLayoutFileVersion);
  if (titled)
    WriteTitleFields(json);
  else
    WriteFileName(json);
  if (!WriteSettings(json)) return false;
  if (!titled && !AddBlock(json, u"log_files"_s, log_files)) return false;
  return SaveJsonFile(json, path);
}

// The order matters: the log type's defaults, then the page width, then the blocks, then the
// columns. Most absent members keep the current value, but some have a fixed fallback: no
// "log_type" gives soil_spt_2015 and no "page_width" gives the 297 mm page, whatever was set
// before.
bool TLogViewerSettingData::ReadSettings(const TZrJsonObject& json, std::int32_t version) {
  // Anything but "english", an absent member included, gives Japanese; the current language is not
  // kept.
  output_lang = json.ReadString(u"output_lang"_s, u"japanese"_s) == u"english"_s ? olEnglish : olJapanese;
  english_style = json.ReadInteger(u"english_style"_s, english_style);
  // A scale of 0 would divide every depth by zero, a negative one turns the log over, one above
  // kLogViewerMaxScale overflows the page's coordinates.
  const std::int32_t readScale = json.ReadInteger(u"scale"_s, scale);
  if (readScale > 0 && readScale <= kLogViewerMaxScale) scale = readScale;
  const bool autoBottom = json.ReadBoolean(u"auto_bottom"_s, true);
  const QString bottomMode = json.ReadString(u"log_bottom"_s, QString());
  // "log_bottom" decides when it holds a known word. Without one the older style flag
  // "auto_bottom" does: true or absent gives automatic, false gives the fixed depth.
  if (bottomMode == u"automatic"_s)
    log_bottom = lbAutomatic;
  else if (bottomMode == u"user_margin"_s)
    log_bottom = lbUserMargin;
  else if (bottomMode == u"fix_depth"_s)
    log_bottom = lbFixDepth;
  else
    log_bottom = autoBottom ? lbAutomatic : lbFixDepth;
  // A bottom depth at or above the log top, or a negative margin, would turn the page over:
  // such a value reads as absent and the current one stays, as the settings window refuses
  // them. A margin of 0 is what the window stores for an empty box and is kept; one beyond a
  // metre of paper makes a page no printer takes (and no memory holds).
  const std::int32_t readBottom = json.ReadInteger(u"bottom"_s, bottom.GetValue());
  // The value is in raw depth units: 2000000 is 20 m, so 100000 make one metre.
  if (readBottom > 0) bottom.SetRawValue(readBottom);
  margin_bottom = json.ReadIntegerIn(u"margin_bottom"_s, margin_bottom, 0, kLogViewerMaxMarginBottom);
  show_below_bottom = json.ReadBoolean(u"show_below_bottom"_s, show_below_bottom);

  // The log type's defaults first: every member read from here on overrides them.
  SetLogType(LogTypeOfWord(json.ReadString(u"log_type"_s, u"soil_spt_2015"_s)), true);
  // The flag alone: the widths below are stored for this page width already.
  page_width = json.ReadInteger(u"page_width"_s, 297) == 210 ? pwA4 : pwA3;
  page_type = json.ReadString(u"page_type"_s, u"single"_s) == u"role"_s ? ptRole : ptSingle;
  page_no = json.ReadBoolean(u"page_no"_s, page_no);
  ReadFixFloat(json, u"minimam_depth_font_point"_s, minimam_depth_font_point);
  show_sub_depth_line = json.ReadBoolean(u"show_sub_depth_line"_s, show_sub_depth_line);
  hide_sub_depth_line_on_soil = json.ReadBoolean(u"hide_sub_depth_line_on_soil"_s, hide_sub_depth_line_on_soil);
  allow_depth_bottom_down = json.ReadBoolean(u"allow_depth_bottom_down"_s, allow_depth_bottom_down);
  consistency_convert_as_texts =
      json.ReadBoolean(u"consistency_convert_as_texts"_s, consistency_convert_as_texts);

  // The blocks come after SetLogType because the type's defaults would overwrite what they read.
  // The first block that fails ends the reading and leaves the later ones at their defaults.
  if (!header.ReadJson(json.ReadObject(u"header"_s))) return false;
  if (!log.ReadJson(json.ReadObject(u"log"_s))) return false;
  if (!core_and_rqd.ReadJson(json.ReadObject(u"core_and_rqd"_s))) return false;
  if (!water_level.ReadJson(json.ReadObject(u"water_level"_s))) return false;
  if (!graph_tests.ReadJson(json.ReadObject(u"graph_tests"_s))) return false;
  if (!sampling.ReadJson(json.ReadObject(u"sampling"_s))) return false;
  if (!laboratory_test.ReadJson(json.ReadObject(u"laboratory_test"_s))) return false;
  if (!drilling_info.ReadJson(json.ReadObject(u"drilling_info"_s))) return false;
  if (!dates_water.ReadJson(json.ReadObject(u"dates_water"_s))) return false;
  if (!pore_protection.ReadJson(json.ReadObject(u"pore_protection"_s))) return false;
  if (!measureing_equipment.ReadJson(json.ReadObject(u"measureing_equipment"_s))) return false;
  legend_setting.ReadJson(json.ReadObject(u"legend_setting"_s));
  // Needs the default column list from SetLogType and the page width, both set above. It also ends
  // in LayoutColumns, which hands the column widths to the blocks, so the blocks must have been
  // read by now.
  if (!ReadColumns(json)) return false;

  show_hyphen_void_cell = json.ReadBoolean(u"show_hyphen_void_cell"_s, show_hyphen_void_cell);
  combine_void_cells = json.ReadBoolean(u"combine_void_cells"_s, combine_void_cells);
  const QString combine = json.ReadString(u"combine_same_cells"_s, u"none"_s);
  // "true" is accepted as another word for "layer"; WriteSettings writes only "layer", "all" or
  // "none".
  combine_same_cells = combine == u"true"_s || combine == u"layer"_s ? cscLayer
                       : combine == u"all"_s                         ? cscAll
                                                                     : cscNone;
  const QString rockMode = json.ReadString(u"rock_class_mode"_s, u"normal"_s);
  rock_class_mode = rockMode == u"band_color"_s      ? rcmBandColor
                    : rockMode == u"partial_color"_s ? rcmPartialColor
                                                     : rcmNormal;
  rock_class_color_bandwidth = json.ReadInteger(u"rock_class_color_bandwidth"_s, rock_class_color_bandwidth);
  // Without this object the present colours stay; one that is there but cannot be read refuses the
  // body.
  if (const TZrJsonObject* colors = json.ReadObject(u"rock_class_color_setting"_s))
    if (!rock_class_color_setting.ReadJson(colors)) return false;

  observed_article_indipended = json.ReadBoolean(u"observed_article_indipended"_s, observed_article_indipended);
  observed_article_center = json.ReadBoolean(u"observed_article_center"_s, observed_article_center);
  user_article_font_size = json.ReadBoolean(u"user_article_font_size"_s, user_article_font_size);
  enable_article_font_size = json.ReadBoolean(u"enable_article_font_size"_s, enable_article_font_size);
  ReadFixFloat(json, u"minimam_article_font_point"_s, minimam_article_font_point);
  ReadFixFloat(json, u"default_article_font_point"_s, default_article_font_point);
  geological_age_indipended = json.ReadBoolean(u"geological_age_indipended"_s, geological_age_indipended);
  fit_core_image_column_width = json.ReadBoolean(u"fit_core_image_column_width"_s, fit_core_image_column_width);
  // These two versions hold two legend flags at the top level. They are read after the legend
  // block so that they win over it; an absent flag keeps what the block gave.
  if (version == 100 || version == 101) {
    legend_setting.show = json.ReadBoolean(u"show_legend"_s, legend_setting.show);
    legend_setting.to_other_page = json.ReadBoolean(u"legend_to_other_page"_s, legend_setting.to_other_page);
  }

  if (!hach_data.ReadJson(json.ReadObject(u"hach_data"_s))) return false;
  // Add-on settings go to the single manager instance and not into this layout, so they are not
  // part of what ReadFile assigns at the end.
  if (TZrJsonArray* addons = json.ReadArray(u"Addon"_s))
    if (!TLogViewerAdditionalManager::Instance().ReadSettings(addons)) return false;
  stump_list.ReadJson(json.ReadObject(u"stump_list"_s));
  return true;
}

bool TLogViewerSettingData::WriteSettings(TZrJsonObject& json) const {
  AddString(json, u"output_lang"_s, output_lang != olEnglish ? u"japanese"_s : u"english"_s);
  AddInteger(json, u"english_style"_s, english_style);
  AddInteger(json, u"scale"_s, scale);
  // Written beside "log_bottom" for a reader that knows only this flag. Both user margin and fixed
  // depth give false here, which such a reader takes as fixed depth.
  AddBoolean(json, u"auto_bottom"_s, log_bottom == lbAutomatic);
  AddString(json, u"log_bottom"_s,
            log_bottom == lbUserMargin ? u"user_margin"_s
            : log_bottom == lbFixDepth ? u"fix_depth"_s
                                       : u"automatic"_s);
  AddInteger(json, u"bottom"_s, bottom.GetValue());
  AddInteger(json, u"margin_bottom"_s, margin_bottom);
  AddBoolean(json, u"show_below_bottom"_s, show_below_bottom);
  AddString(json, u"log_type"_s, WordOfLogType(log_type));
  // The file holds millimetres, not the enum value: pwA4 is written as 210, any other flag as 297.
  AddInteger(json, u"page_width"_s, page_width == pwA4 ? 210 : 297);
  AddString(json, u"page_type"_s, page_type == ptRole ? u"role"_s : u"single"_s);
  AddBoolean(json, u"page_no"_s, page_no);
  AddString(json, u"minimam_depth_font_point"_s, minimam_depth_font_point.GetText());
  AddBoolean(json, u"show_sub_depth_line"_s, show_sub_depth_line);
  AddBoolean(json, u"hide_sub_depth_line_on_soil"_s, hide_sub_depth_line_on_soil);
  AddBoolean(json, u"allow_depth_bottom_down"_s, allow_depth_bottom_down);
  AddBoolean(json, u"consistency_convert_as_texts"_s, consistency_convert_as_texts);

  if (!AddBlock(json, u"header"_s, header)) return false;
  if (!AddBlock(json, u"log"_s, log)) return false;
  if (!AddBlock(json, u"core_and_rqd"_s, core_and_rqd)) return false;
  if (!AddBlock(json, u"water_level"_s, water_level)) return false;
  if (!AddBlock(json, u"graph_tests"_s, graph_tests)) return false;
  if (!AddBlock(json, u"sampling"_s, sampling)) return false;
  if (!AddBlock(json, u"laboratory_test"_s, laboratory_test)) return false;
  if (!AddBlock(json, u"drilling_info"_s, drilling_info)) return false;
  if (!AddBlock(json, u"dates_water"_s, dates_water)) return false;
  if (!AddBlock(json, u"pore_protection"_s, pore_protection)) return false;
  if (!AddBlock(json, u"measureing_equipment"_s, measureing_equipment)) return false;
  if (!AddBlock(json, u"legend_setting"_s, legend_setting)) return false;

  // The order of the array carries meaning: ReadColumns attaches an add-on column to the last
  // built-in column before it, so the columns must be written from left to right.
  auto list = std::make_shared<TZrJsonArray>(u"columns"_s);
  for (const TColumnSetting& column : columns) {
    auto element = std::make_shared<TZrJsonObject>();
    if (!column.WriteJson(element.get())) return false;
    list->Add(element);
  }
  json.Add(list);

  AddBoolean(json, u"show_hyphen_void_cell"_s, show_hyphen_void_cell);
  AddBoolean(json, u"combine_void_cells"_s, combine_void_cells);
  AddString(json, u"combine_same_cells"_s,
            combine_same_cells == cscLayer ? u"layer"_s
            : combine_same_cells == cscAll ? u"all"_s
                                           : u"none"_s);
  AddString(json, u"rock_class_mode"_s,
            rock_class_mode == rcmBandColor      ? u"band_color"_s
            : rock_class_mode == rcmPartialColor ? u"partial_color"_s
                                                 : u"normal"_s);
  AddInteger(json, u"rock_class_color_bandwidth"_s, rock_class_color_bandwidth);
  auto colors = std::make_shared<TZrJsonObject>(u"rock_class_color_setting"_s);
  if (!rock_class_color_setting.WriteJson(colors.get())) return false;
  json.Add(colors);

  AddBoolean(json, u"observed_article_indipended"_s, observed_article_indipended);
  AddBoolean(json, u"observed_article_center"_s, observed_article_center);
  AddBoolean(json, u"user_article_font_size"_s, user_article_font_size);
  AddBoolean(json, u"enable_article_font_size"_s, enable_article_font_size);
  AddString(json, u"minimam_article_font_point"_s, minimam_article_font_point.GetText());
  AddString(json, u"default_article_font_point"_s, default_article_font_point.GetText());
  AddBoolean(json, u"geological_age_indipended"_s, geological_age_indipended);
  AddBoolean(json, u"fit_core_image_column_width"_s, fit_core_image_column_width);

  // AddBlock hands the writer a pointer, while this block's writer takes a reference, so the
  // object is added directly.
  if (!hach_data.WriteJson(*json.AddObject(u"hach_data"_s))) return false;
  auto addons = std::make_shared<TZrJsonArray>(u"Addon"_s);
  if (!TLogViewerAdditionalManager::Instance().BuildSettings(addons.get())) return false;
  // An empty array is left out, and the reader then skips the add-on settings altogether.
  if (addons->Count() > 0) json.Add(addons);
  AddBlock(json, u"stump_list"_s, stump_list);
  return true;
}

// --- column list ---

bool TLogViewerSettingData::ReadColumns(const TZrJsonObject& json) {
  // Works in two passes over the offered add-on columns. The first places those the file holds and
  // marks them as placed; the second puts the unmarked ones in hidden.
  std::vector<TAddonColumn> available;
  CollectAddonColumns(available);
  std::vector<TTempColumnSetting> working;

  // Each working entry is a built-in column with the add-on columns behind it. A file with the
  // built-in columns A and B and an add-on x between them gives two entries, A with x and B with
  // none.
  if (const TZrJsonArray* list = json.ReadArray(u"columns"_s)) {
    for (int i = 0; i < list->Count(); ++i) {
      const TZrJsonObject* element = list->ObjectAt(i);
      // An element that is not an object is passed over, while a column that cannot be read
      // refuses the whole list.
      if (element == nullptr) continue;
      TColumnSetting column;
      if (!column.ReadJson(element)) return false;
      if (column.column_type != ctAddon) {
        working.emplace_back(column);
        continue;
      }
      // An add-on column before the first built-in one has no entry to join and is dropped. Its
      // offer stays unmarked, so the second pass can still bring it back hidden.
      if (!column.addon || working.empty()) continue;
      const std::int32_t id = column.addon->id;
      // Only an offer not yet placed matches, so a second saved column with the same id is
      // dropped, as is one whose add-on no longer offers it.
      auto offered = std::find_if(available.begin(), available.end(),
                                  [id](const TAddonColumn& addon) { return addon.id == id && !addon.placed; });
      if (offered == available.end()) continue;
      TTempColumnSetting& last = working.back();
      if (!last.HoldsAddon(id)) last.addon_columns.push_back(column);
      offered->placed = true;
    }
  }

  // Add-on columns offered since the file was saved: hidden, behind the built-in column their
  // insert position counts to in the log type's default list.
  std::vector<std::int32_t> builtInKinds;
  // Here the member list still holds the log type's defaults, because the columns from the file
  // are in the working list. This has to run before the list is cleared below.
  for (const TColumnSetting& column : columns)
    if (column.column_type != ctAddon) builtInKinds.push_back(column.column_type);
  for (const TAddonColumn& addon : available) {
    if (addon.placed) continue;
    // Positions count built-in columns from 0, so 2 means the third one. A position outside the
    // default list leaves the add-on column out.
    if (addon.insert_pos < 0 || std::size_t(addon.insert_pos) >= builtInKinds.size()) continue;
    const std::int32_t hostKind = builtInKinds[std::size_t(addon.insert_pos)];
    // The host is looked up by kind since the saved order may differ from the default one. If the
    // file has no column of that kind, the add-on column is not added.
    for (TTempColumnSetting& entry : working) {
      if (entry.column.column_type != hostKind || entry.HoldsAddon(addon.id)) continue;
      TColumnSetting added;
      added.column_type = ctAddon;
      added.show = false;
      added.width = page_width == pwA3 ? addon.width_297 : addon.width_210;
      added.SetAddon(addon);
      entry.addon_columns.push_back(added);
    }
  }

  columns.clear();
  for (const TTempColumnSetting& entry : working) entry.AppendColumns(columns);
  // Sets the left edges, which is why the added columns above carry none.
  LayoutColumns();
  return true;
}

// --- add-on columns ---

void TLogViewerSettingData::MergeAddonColumns() {
  std::vector<TAddonColumn> available;
  CollectAddonColumns(available);
  // One cursor is enough because CollectAddonColumns sorts by insert position. With built-in
  // columns A, B, C and offers at 0, 0 and 2, the result is A, two add-ons, B, C, one add-on.
  std::size_t cursor = 0;
  std::int32_t builtIn = -1;
  TColumnSettingList merged;
  for (const TColumnSetting& column : columns) {
    // Existing add-on columns are dropped along with their settings, such as being shown or a
    // changed width; the offers replace them.
    if (column.column_type == ctAddon) continue;
    merged.push_back(column);
    ++builtIn;
    while (cursor < available.size() && available[cursor].insert_pos == builtIn) {
      const TAddonColumn& addon = available[cursor++];
      TColumnSetting added;
      added.column_type = ctAddon;
      added.show = false;
      added.width = page_width == pwA4 ? addon.width_210 : addon.width_297;
      added.space = 0;
      // Added in 64 bits so that two large widths cannot overflow before LayoutWidthOf narrows the
      // sum. A column at 1000 with width 500 gives 1500, and further add-ons behind it get the
      // same edge since hidden columns take no room.
      added.x0 = LayoutWidthOf(std::int64_t(column.x0) + column.width);
      added.SetAddon(addon);
      merged.push_back(added);
    }
  }
  // Replaced only after the loop, which still refers to elements of the old list.
  columns = std::move(merged);
}

// Rebuilds the list in one pass, leaving the column out at its old place and putting it in again
// behind its new host. With an id that no column has, only the left edges are recomputed.
void TLogViewerSettingData::PlaceAddonColumn(int addonIndex, std::int32_t columnId) {
  const TLogViewerAdditionalManager& manager = TLogViewerAdditionalManager::Instance();
  if (addonIndex < 0 || addonIndex >= manager.Count()) return;
  const TLogViewerAdditionalInfo* addon = manager.GetItem(addonIndex);

  auto found = std::find_if(columns.begin(), columns.end(), [columnId](const TColumnSetting& column) {
    return column.column_type == ctAddon && column.addon && column.addon->id == columnId;
  });
  std::int32_t targetKind = kNoTargetKind;
  TColumnSetting moved;
  if (found != columns.end()) {
    // A copy, because the old list is replaced at the end.
    moved = *found;
    TAddonColumnRecord record;
    addon->GetColumn(columnId, record);
    // InsertPos is compared with column_type below, so here it is a column kind and not a count of
    // built-in columns as in MergeAddonColumns.
    targetKind = record.InsertPos;
  }

  std::int64_t sum = 0;
  // Hidden columns keep their old edge and add nothing to the sum. Shown widths of 1000 and 2000
  // with a hidden 500 between them get the edges 0 and 1000.
  auto place = [&sum](TColumnSetting& column) {
    if (!column.show) return;
    column.x0 = LayoutWidthOf(sum);
    sum += column.width;
  };
  TColumnSettingList placed;
  bool pending = found != columns.end();
  for (auto it = columns.begin(); it != columns.end(); ++it) {
    // Skips the column at its old place. When none was found, the iterator is the end and nothing
    // is skipped.
    if (it == found) continue;
    TColumnSetting column = *it;
    place(column);
    placed.push_back(column);
    // Behind the first built-in column of the kind only: the column is moved, never copied.
    if (pending && column.column_type != ctAddon && column.column_type == targetKind) {
      // Placed right after its host, so its left edge is the host's right edge when the host is
      // shown, and the columns that follow move along.
      place(moved);
      placed.push_back(moved);
      pending = false;
    }
  }
  columns = std::move(placed);
}

std::int32_t TLogViewerSettingData::GetPreviewAccuracy() { return gPreviewAccuracy; }

// The value is stored as given, without a range check, and nothing is redrawn from here.
void TLogViewerSettingData::SetPreviewAccuracy(std::int32_t value) { gPreviewAccuracy = value; }
