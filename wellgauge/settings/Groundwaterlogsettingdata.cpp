#include "Groundwaterlogsettingdata.h"

#include "Gevsavebytempfile.h"
#include "Zrconverterror.h"
#include "Zrerror.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace wellgauge {

// ---- the simple chart -----------------------------------------------------------------------

bool TGWSimpleModeSetting::ReadJson(const TZrJsonObject& json) {
  print_a4_one_page = json.ReadBoolean(u"print_a4_one_page"_s, print_a4_one_page);
  show_color = json.ReadBoolean(u"show_color"_s, show_color);
  show_legend = json.ReadBoolean(u"show_legend"_s, show_legend);
  const QString position = json.ReadString(u"legend_pos"_s, u"automatic"_s);
  legend_pos = position == u"left"_s ? 0 : position == u"right"_s ? 1 : 2;
  show_elevation = json.ReadBoolean(u"show_elevation"_s, show_elevation);
  use_file_elevation = json.ReadBoolean(u"use_file_elevation"_s, use_file_elevation);
  elevation_refer = json.ReadString(u"elevation_refer"_s, elevation_refer);
  elevation_correct =
      json.ReadIntegerIn(u"elevation_correct"_s, elevation_correct, -kGWMaxElevationCorrect, kGWMaxElevationCorrect);
  return true;
}

bool TGWSimpleModeSetting::WriteJson(TZrJsonObject& json) const {
  json.Add(NewJsonBoolean(u"print_a4_one_page"_s, print_a4_one_page));
  json.Add(NewJsonBoolean(u"show_color"_s, show_color));
  json.Add(NewJsonBoolean(u"show_legend"_s, show_legend));
  json.Add(NewJsonString(u"legend_pos"_s, legend_pos == 1 ? u"right"_s : legend_pos == 0 ? u"left"_s : u"automatic"_s));
  json.Add(NewJsonBoolean(u"show_elevation"_s, show_elevation));
  json.Add(NewJsonBoolean(u"use_file_elevation"_s, use_file_elevation));
  json.Add(NewJsonString(u"elevation_refer"_s, elevation_refer));
  json.Add(NewJsonInteger(u"elevation_correct"_s, elevation_correct));
  return true;
}

// ---- the document ---------------------------------------------------------------------------

void TGroundwaterLogSettingData::Initialize() { *this = TGroundwaterLogSettingData(); }

bool IsGroundwaterLogSettingJson(const TZrJsonObject& json) {
  const std::int32_t version = json.GetFileVersion();
  return json.IsFileType(QString::fromUtf16(kGroundwaterLogFileType)) && (version == 100 || version == 101);
}

// A refused file says why and where on the error list: "reason: path".
bool TGroundwaterLogSettingData::ReadForm(const QString& path, TForm form) {
  const int from = GetErrorCount();
  TZrJsonObject json;
  if (!json.LoadFromFile(path)) return RecordFileRefusal(from, path, u"ファイルがありません"_s);
  TGroundwaterLogSettingData read;
  try {
    const QString refusal = JsonFileHeadRefusal(json, QString::fromUtf16(kGroundwaterLogFileType), 100, 101);
    if (!refusal.isEmpty()) return RecordFileRefusal(from, path, refusal);
    if (form == TForm::File) read.ReadFileName(json);
    else read.ReadTitleFields(json);
    if (!read.ReadBody(json)) return RecordFileRefusal(from, path, u"設定の内容が正しくありません"_s);
    if (form == TForm::File) {
      const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
      if (!read.log_files.ReadJson(json.ReadObject(u"log_files"_s), cut < 0 ? QString() : path.left(cut + 1)))
        return RecordFileRefusal(from, path, u"設定の内容が正しくありません"_s);
    }
  } catch (const EZrConvertError& error) {  // a depth that is no number
    return RecordFileRefusal(from, path, QString::fromUtf8(error.what()));
  } catch (const EZrJsonConvertError& error) {  // a text where an integer stands
    return RecordFileRefusal(from, path, JsonNotIntegerText(error));
  } catch (bool) {  // a container where a value stands
    return RecordFileRefusal(from, path, JsonNotValueText());
  }
  *this = read;
  return true;
}

bool TGroundwaterLogSettingData::ReadJson(const QString& path) { return ReadForm(path, TForm::File); }

bool TGroundwaterLogSettingData::ReadTitle(const QString& path) { return ReadForm(path, TForm::Title); }

bool TGroundwaterLogSettingData::ReadBody(const TZrJsonObject& json) {
  data_version = json.ReadInteger(u"data_version"_s, data_version);
  mode = json.ReadString(u"mode"_s, u"simple"_s) == u"expand"_s ? 1 : 0;
  if (!ReadSize(json.ReadObject(u"size"_s))) return false;
  fix_depth_range = json.ReadBoolean(u"fix_depth_range"_s, fix_depth_range);
  top = TDepth(json.ReadString(u"top"_s, QString()));
  bottom = TDepth(json.ReadString(u"bottom"_s, QString()));
  if (const TZrJsonObject* simple = json.ReadObject(u"simple_mode"_s)) simple_mode.ReadJson(*simple);
  if (!expand_mode.ReadJson(json.ReadObject(u"expand_mode"_s))) return false;
  return hach_data.ReadJson(json.ReadObject(u"hach_data"_s));
}

bool TGroundwaterLogSettingData::ReadSize(const TZrJsonObject* json) {
  if (!json) return false;
  // A text height a page cannot draw keeps the default.
  const auto height = [json](const QString& key, std::int32_t current) {
    const std::int32_t value = json->ReadInteger(key, current);
    return value < kGWMinTextHeight || value > kGWMaxTextHeight ? current : value;
  };
  boring_name = height(u"boring_name"_s, boring_name);
  other_data = height(u"other_data"_s, other_data);
  gauge_text = height(u"gauge_text"_s, gauge_text);
  graph_title = height(u"graph_title"_s, graph_title);
  graph_gauge = height(u"graph_gauge"_s, graph_gauge);
  graph_text = height(u"graph_text"_s, graph_text);
  return true;
}

bool TGroundwaterLogSettingData::WriteSize(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"boring_name"_s, boring_name));
  json->Add(NewJsonInteger(u"other_data"_s, other_data));
  json->Add(NewJsonInteger(u"gauge_text"_s, gauge_text));
  json->Add(NewJsonInteger(u"graph_title"_s, graph_title));
  json->Add(NewJsonInteger(u"graph_gauge"_s, graph_gauge));
  json->Add(NewJsonInteger(u"graph_text"_s, graph_text));
  return true;
}

bool TGroundwaterLogSettingData::WriteBody(TZrJsonObject& json) const {
  // The data version goes under "version", which the reader does not take back.
  json.Add(NewJsonInteger(u"version"_s, data_version));
  json.Add(NewJsonString(u"mode"_s, mode == 1 ? u"expand"_s : u"simple"_s));
  if (!WriteSize(json.AddObject(u"size"_s))) return false;
  json.Add(NewJsonBoolean(u"fix_depth_range"_s, fix_depth_range));
  json.Add(NewJsonString(u"top"_s, top.GetText()));
  json.Add(NewJsonString(u"bottom"_s, bottom.GetText()));
  if (!simple_mode.WriteJson(*json.AddObject(u"simple_mode"_s))) return false;
  if (!expand_mode.WriteJson(json.AddObject(u"expand_mode"_s))) return false;
  return hach_data.WriteJson(*json.AddObject(u"hach_data"_s));
}

bool TGroundwaterLogSettingData::WriteForm(const QString& path, TForm form) const {
  TZrJsonObject json;
  json.WriteFileHeader(QString::fromUtf16(kGroundwaterLogFileType), kGroundwaterLogFileVersion);
  if (form == TForm::File) WriteFileName(json);
  else WriteTitleFields(json);
  if (!WriteBody(json)) return false;
  if (form == TForm::File && !log_files.WriteJson(json.AddObject(u"log_files"_s))) return false;
  return SaveJsonFile(json, path);
}

bool TGroundwaterLogSettingData::WriteJson(const QString& path) { return WriteForm(path, TForm::File); }

bool TGroundwaterLogSettingData::WriteJson(const QString& path, bool) { return WriteForm(path, TForm::File); }

bool TGroundwaterLogSettingData::WriteTitle(const QString& path) { return WriteForm(path, TForm::Title); }

}  // namespace wellgauge
