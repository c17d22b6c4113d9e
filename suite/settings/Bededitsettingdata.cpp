#include "Bededitsettingdata.h"

#include "Dirivazavsetting.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFileType = u"VB_BED_EDITOR_SET"_s;
constexpr std::int32_t kFileVersion = 102;
const QString kFileName = u"bed_editor_setting.json"_s;

// The words of the file for the Enter modes 0 to 3.
constexpr std::array<QStringView, 4> kEnterModes = {u"none", u"as_tab", u"down", u"first_tab_down"};

const QString kOther = u"other"_s;
const QString kMlit = u"Mlit"_s;
const QString kMoA = u"MoA"_s;
constexpr std::int32_t kAgencyMlit = 2;
constexpr std::int32_t kAgencyMoA = 3;
constexpr std::int32_t kAgencyOther = -1;

std::int32_t EnterModeOf(const QString& text, std::int32_t current) {
  for (size_t i = 0; i < kEnterModes.size(); ++i)
    if (text == kEnterModes[i]) return static_cast<std::int32_t>(i);
  return current;  // a word of none of the four modes changes nothing
}

QString EnterModeText(std::int32_t mode) {
  return mode >= 0 && mode < static_cast<std::int32_t>(kEnterModes.size()) ? kEnterModes[static_cast<size_t>(mode)].toString()
                                                                            : QString();
}

std::int32_t LogTypeOf(const QString& text) {
  for (int i = 0; i < kLogTypeCount; ++i)
    if (text == LogTypeName(i)) return LogTypeOfIndex(i);
  return text == kOther ? kLogTypeOther : 0;
}

QString LogTypeText(std::int32_t logType) {
  const int index = LogTypeIndex(logType);
  return index < 0 ? kOther : LogTypeName(index);
}

std::int32_t AgencyOf(const QString& text) {
  if (text == kMlit) return kAgencyMlit;
  if (text == kMoA) return kAgencyMoA;
  return kAgencyOther;
}

QString AgencyText(std::int32_t agency) {
  if (agency == kAgencyMlit) return kMlit;
  if (agency == kAgencyMoA) return kMoA;
  return u"Other"_s;
}

// The versions of the guidelines that exist for the agency read just before.
std::int32_t TargetVersionOf(std::int32_t version, std::int32_t agency) {
  if (version == 200 || version == 201 || version == 210 || version == 300) return version;
  if (version == 400 && (agency == kAgencyMlit || agency == kAgencyMoA)) return version;
  return agency == kAgencyMlit ? 400 : 300;
}

std::int32_t SptUnitOf(const QString& text) {
  if (text == u"mm"_s) return 1;
  if (text == u"cm"_s) return 2;
  return 0;
}

QString SptUnitText(std::int32_t unit) {
  if (unit == 1) return u"mm"_s;
  if (unit == 2) return u"cm"_s;
  return u"auto"_s;
}

}  // namespace

TBedEditSettingData::TBedEditSettingData() {
  SetDefaultSoilEditColumns(soil_edit_columns, 0);
  for (int i = 0; i < kLogTypeCount; ++i) {
    SetDefaultSoilEditColumns(columns_user[static_cast<size_t>(i)], LogTypeOfIndex(i));
    tabs_user[static_cast<size_t>(i)] = TSoilEditViewSetting(LogTypeOfIndex(i));
  }
}

void TBedEditSettingData::Reset() { *this = TBedEditSettingData(); }

bool TBedEditSettingData::ReadJson(const TZrJsonObject& root) {
  try {
    const TZrJsonObject* current = root.ReadObject(u"tabs"_s);
    if (!current) return false;
    tabs.ReadJson(*current, true);
    const TZrJsonObject* columns = root.ReadObject(u"soil_edit_columns"_s);
    if (!columns) return false;
    ReadSoilEditColumns(soil_edit_columns, *columns, true);

    if (const TZrJsonObject* userTabs = root.ReadObject(u"tabs_user"_s))
      for (int i = 0; i < kLogTypeCount; ++i)
        if (const TZrJsonObject* set = userTabs->ReadObject(LogTypeSetName(i)))
          tabs_user[static_cast<size_t>(i)].ReadJson(*set, false);
    if (const TZrJsonObject* userColumns = root.ReadObject(u"columns_user"_s))
      for (int i = 0; i < kLogTypeCount; ++i)
        if (const TZrJsonObject* set = userColumns->ReadObject(LogTypeSetName(i)))
          ReadSoilEditColumns(columns_user[static_cast<size_t>(i)], *set, false);

    tabs.auto_ime = root.ReadBoolean(u"auto_ime"_s, tabs.auto_ime);
    tabs.auto_combo = root.ReadBoolean(u"auto_combo"_s, tabs.auto_combo);
    tabs.enter_mode = EnterModeOf(root.ReadString(u"enter_mode"_s, u"none"_s), tabs.enter_mode);
    tabs.hide_unused_tab = root.ReadBoolean(u"hide_unused_tab"_s, tabs.hide_unused_tab);
    log_type = LogTypeOf(root.ReadString(u"log_type"_s, u"soil_spt_2015"_s));
    target_agency = AgencyOf(root.ReadString(u"target_agency"_s, kMlit));
    target_version = TargetVersionOf(root.ReadInteger(u"target_version"_s, 400), target_agency);
    cood_add_zero = root.ReadBoolean(u"cood_add_zero"_s, cood_add_zero);
    auto_collect_spt = root.ReadBoolean(u"auto_collect_spt"_s, auto_collect_spt);
    spt_unit_type = SptUnitOf(root.ReadString(u"spt_unit_type"_s, u"auto"_s));
    reject_overlap_strike = root.ReadBoolean(u"reject_overlap_strike"_s, reject_overlap_strike);
    show_multilayer_spt = root.ReadString(u"show_multilayer_spt"_s, u"each"_s) == u"only"_s ? 1 : 0;
    pore_loading_value_type = root.ReadString(u"pore_loading_value_type"_s, u"exp"_s) == u"float"_s ? 0 : 1;

    if (const TZrJsonArray* list = root.ReadArray(u"hists"_s)) {
      hists.clear();
      for (const TZrJsonNodePtr& member : list->Members)
        if (member->Kind == jkString) hists.append(member->GetString());  // other kinds are skipped
    }
    return true;
  } catch (bool) {
    // An object or array where a value stands: what was read before it stays.
    AddError(u"エディタ設定の値の種類が正しくありません"_s, QString(), QString());
    return false;
  } catch (const EZrJsonConvertError& error) {
    // A text where an integer stands.
    AddError(u"エディタ設定の値を数値に変換できません"_s, QString(), error.Text());
    return false;
  }
}

bool TBedEditSettingData::WriteJson(TZrJsonObject& root) const {
  tabs.WriteJson(*root.AddObject(u"tabs"_s), true);
  WriteSoilEditColumns(soil_edit_columns, *root.AddObject(u"soil_edit_columns"_s), true);
  TZrJsonObject* userTabs = root.AddObject(u"tabs_user"_s);
  for (int i = 0; i < kLogTypeCount; ++i)
    tabs_user[static_cast<size_t>(i)].WriteJson(*userTabs->AddObject(LogTypeSetName(i)), false);
  TZrJsonObject* userColumns = root.AddObject(u"columns_user"_s);
  for (int i = 0; i < kLogTypeCount; ++i)
    WriteSoilEditColumns(columns_user[static_cast<size_t>(i)], *userColumns->AddObject(LogTypeSetName(i)), false);

  root.Add(NewJsonBoolean(u"auto_ime"_s, tabs.auto_ime));
  root.Add(NewJsonBoolean(u"auto_combo"_s, tabs.auto_combo));
  root.Add(NewJsonString(u"enter_mode"_s, EnterModeText(tabs.enter_mode)));
  root.Add(NewJsonBoolean(u"hide_unused_tab"_s, tabs.hide_unused_tab));
  root.Add(NewJsonString(u"log_type"_s, LogTypeText(log_type)));
  root.Add(NewJsonString(u"target_agency"_s, AgencyText(target_agency)));
  root.Add(NewJsonInteger(u"target_version"_s, target_version));
  root.Add(NewJsonBoolean(u"cood_add_zero"_s, cood_add_zero));
  root.Add(NewJsonBoolean(u"auto_collect_spt"_s, auto_collect_spt));
  root.Add(NewJsonString(u"spt_unit_type"_s, SptUnitText(spt_unit_type)));
  root.Add(NewJsonBoolean(u"reject_overlap_strike"_s, reject_overlap_strike));
  root.Add(NewJsonString(u"show_multilayer_spt"_s, show_multilayer_spt == 1 ? u"only"_s : u"each"_s));
  root.Add(NewJsonString(u"pore_loading_value_type"_s, pore_loading_value_type != 0 ? u"exp"_s : u"float"_s));

  auto list = std::make_shared<TZrJsonArray>(u"hists"_s);
  for (qsizetype i = 0; i < hists.size() && i < kBedEditHistoryLimit; ++i) list->Add(NewJsonString(QString(), hists.at(i)));
  root.Add(list);
  return true;
}

void TBedEditSettingData::AddHistory(const QString& path) {
  current_path = path;
  QStringList list;
  if (!path.isEmpty()) list.append(path);
  for (const QString& entry : std::as_const(hists))
    if (entry != path) list.append(entry);  // exact comparison: another letter case stays
  hists = list;
}

void TBedEditSettingData::GetTabs(std::int32_t logType, TSoilEditViewSetting& setting) const {
  const int index = LogTypeIndex(logType);
  if (index >= 0) CopyUserTabs(setting, tabs_user[static_cast<size_t>(index)]);
}

void TBedEditSettingData::SetTabs(std::int32_t logType, const TSoilEditViewSetting& setting) {
  const int index = LogTypeIndex(logType);
  if (index >= 0) CopyUserTabs(tabs_user[static_cast<size_t>(index)], setting);
}

void TBedEditSettingData::GetSoilEditColumns(std::int32_t logType, TSoilEditColumns& columns) const {
  const int index = LogTypeIndex(logType);
  if (index >= 0) CopyUserColumns(columns, columns_user[static_cast<size_t>(index)]);
}

void TBedEditSettingData::SetSoilEditColumns(std::int32_t logType, const TSoilEditColumns& columns) {
  const int index = LogTypeIndex(logType);
  if (index >= 0) CopyUserColumns(columns_user[static_cast<size_t>(index)], columns);
}

bool LoadBedEditSetting(TBedEditSettingData& settings, const QString& path) {
  if (!QFileInfo::exists(path)) {
    // A first start: the defaults become the file. The editor starts with them whatever the
    // save gives.
    settings.Reset();
    SaveBedEditSetting(settings, path);
    return true;
  }
  TZrJsonObject root;
  if (!root.LoadFromFile(path)) return false;  // the settings stay as they were
  settings.Reset();
  if (!root.IsFileType(kFileType)) return false;
  const std::int32_t version = root.GetFileVersion();
  if (version < 100 || version > kFileVersion) return false;
  return settings.ReadJson(root);
}

bool SaveBedEditSetting(const TBedEditSettingData& settings, const QString& path) {
  TZrJsonObject root;
  root.WriteFileHeader(kFileType, kFileVersion);
  settings.WriteJson(root);
  return root.SaveToFile(path);
}

QString GetBedEditSettingPath() { return QDir(DirIvazavSetting.GetDefaultFolder(QString())).filePath(kFileName); }
