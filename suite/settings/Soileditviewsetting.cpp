#include "Soileditviewsetting.h"

#include "Zrjson.h"

#include <array>
#include <bit>

using namespace Qt::Literals::StringLiterals;

namespace {

// --- log types, in flag order 1, 2, 4, ..., 128 ---

struct TLogTypeNames {
  QStringView name;     // "log_type"
  QStringView setName;  // member of "tabs_user" and "columns_user"
};

constexpr std::array<TLogTypeNames, kLogTypeCount> kLogTypes = {{
    {u"jacic_rock", u"old_rock"},
    {u"jacic_soil", u"old_soil"},
    {u"slide", u"old_slide"},
    {u"rock_2015", u"rock_2015"},
    {u"soil_all_2015", u"soil_all_2015"},
    {u"soil_spt_2015", u"soil_spt_2015"},
    {u"slide_all_2015", u"slide_all_2015"},
    {u"slide_spt_2015", u"slide_spt_2015"},
}};

// The column of the default tables: 0 for no single flag, 1 to 8 for the flags 1 to 128.
int DefaultColumn(std::int32_t logType) { return LogTypeIndex(logType) + 1; }

// A row of a default table: one digit per column, for the log types 0, 1, 2, 4, 8, 16, 32,
// 64 and 128 in this order.
constexpr bool DefaultOf(const char (&row)[10], int column) { return row[column] == '1'; }

// --- the tab flags ---

enum class TTabKind {
  Always,  // always shown: forced on by the per-type copy
  InSitu,  // an in-situ sub-sheet: forced on by the per-type copy and by the reader
  Chosen,  // chosen by the user: copied
};

struct TTabFlag {
  QStringView key;
  bool TSoilEditViewSetting::*member;
  TTabKind kind;
  char defaults[10];
};

using S = TSoilEditViewSetting;
constexpr std::array<TTabFlag, 20> kTabFlags = {{
    // key, member, kind, defaults for the log types 0 1 2 4 8 16 32 64 128
    {u"basic_info", &S::basic_info, TTabKind::Always, "111111111"},
    {u"info_dates", &S::info_dates, TTabKind::Always, "111111111"},
    {u"rock_soil", &S::rock_soil, TTabKind::Always, "111111111"},
    {u"fault", &S::fault, TTabKind::Chosen, "000100011"},
    {u"formation_rock_era", &S::formation_rock_era, TTabKind::Chosen, "000000000"},
    {u"spt", &S::spt, TTabKind::Chosen, "001000101"},
    {u"site_test", &S::site_test, TTabKind::Chosen, "011111111"},
    {u"permeability", &S::permeability, TTabKind::InSitu, "111111111"},
    {u"loading", &S::loading, TTabKind::InSitu, "111111111"},
    {u"ps_wave", &S::ps_wave, TTabKind::InSitu, "111111111"},
    {u"lugeon", &S::lugeon, TTabKind::InSitu, "111111111"},
    {u"ground_water", &S::ground_water, TTabKind::InSitu, "111111111"},
    {u"other_test", &S::other_test, TTabKind::InSitu, "111111111"},
    {u"sampling", &S::sampling, TTabKind::Chosen, "001001100"},
    {u"core_mass", &S::core_mass, TTabKind::Chosen, "000000000"},
    {u"drilling_data", &S::drilling_data, TTabKind::Chosen, "010111011"},
    {u"max_core_rqd", &S::max_core_rqd, TTabKind::Chosen, "010110011"},
    {u"pore_protection", &S::pore_protection, TTabKind::Chosen, "010110010"},
    {u"protection_measurement", &S::protection_measurement, TTabKind::Chosen, "000100011"},
    {u"remark_free", &S::remark_free, TTabKind::Chosen, "000000000"},
}};

constexpr QStringView kCoreAquisitionKey = u"core_aquisition_rate_indipended";

// --- the layer-sheet columns, in the order of the file ---

enum class TColumnKind {
  Always,      // always shown: forced on by the per-type copy
  Flag,        // copied by the per-type copy
  SetOption,   // an option held and stored in every set
  CurrentOption,  // an option stored only in the current set
};

struct TColumnFlag {
  QStringView key;
  bool TSoilEditColumns::*member;
  TColumnKind kind;
  char defaults[10];
};

using C = TSoilEditColumns;
constexpr std::array<TColumnFlag, 21> kColumnFlags = {{
    // key, member, kind, defaults for the log types 0 1 2 4 8 16 32 64 128
    {u"depth", &C::depth, TColumnKind::Always, "111111111"},
    {u"rock_name", &C::rock_name, TColumnKind::Always, "111111111"},
    {u"enh_depth", &C::enh_depth, TColumnKind::Flag, "111111111"},
    {u"eng_class", &C::eng_class, TColumnKind::Flag, "000001100"},
    {u"color", &C::color, TColumnKind::Flag, "111111111"},
    {u"weather", &C::weather, TColumnKind::Flag, "010110011"},
    {u"altaration", &C::altaration, TColumnKind::Flag, "010110011"},
    {u"crush", &C::crush, TColumnKind::Flag, "000000011"},
    {u"hard_sediment", &C::hard_sediment, TColumnKind::Flag, "010110011"},
    {u"core_shape", &C::core_shape, TColumnKind::Flag, "010110011"},
    {u"crack_state", &C::crack_state, TColumnKind::Flag, "010010000"},
    {u"dencity", &C::dencity, TColumnKind::Flag, "001001100"},
    {u"consistency", &C::consistency, TColumnKind::Flag, "001001111"},
    {u"rock_class", &C::rock_class, TColumnKind::Flag, "010010000"},
    {u"observed_article", &C::observed_article, TColumnKind::Always, "111111111"},
    {u"observed_upper_depth", &C::observed_upper_depth, TColumnKind::Always, "111111111"},
    {u"observed_lower_depth", &C::observed_lower_depth, TColumnKind::Always, "111111111"},
    {u"observed_line", &C::observed_line, TColumnKind::Flag, "011111111"},
    {u"auto_line_edge", &C::auto_line_edge, TColumnKind::SetOption, "111111111"},
    {u"show_command_panel", &C::show_command_panel, TColumnKind::CurrentOption, "111111111"},
    {u"force_show_inputed_column", &C::force_show_inputed_column, TColumnKind::CurrentOption, "111111111"},
}};

bool IsColumnFlag(TColumnKind kind) { return kind == TColumnKind::Always || kind == TColumnKind::Flag; }

QString KeyOf(QStringView key) { return key.toString(); }

}  // namespace

// --- log types ---

int LogTypeIndex(std::int32_t logType) {
  if (logType <= 0 || logType > LogTypeOfIndex(kLogTypeCount - 1) || !std::has_single_bit(static_cast<std::uint32_t>(logType)))
    return -1;
  return std::countr_zero(static_cast<std::uint32_t>(logType));
}

QString LogTypeName(int index) { return kLogTypes.at(static_cast<size_t>(index)).name.toString(); }

QString LogTypeSetName(int index) { return kLogTypes.at(static_cast<size_t>(index)).setName.toString(); }

// --- the view setting ---

TSoilEditViewSetting::TSoilEditViewSetting(std::int32_t logType) {
  const int column = DefaultColumn(logType);
  for (const TTabFlag& flag : kTabFlags) this->*flag.member = DefaultOf(flag.defaults, column);
  hide_unused_tab = false;
  core_aquisition_rate_indipended = false;
}

TSoilEditViewSetting::~TSoilEditViewSetting() = default;

bool TSoilEditViewSetting::ReadJson(const TZrJsonObject& object, bool withOptions) {
  TSoilEditViewSetting read = *this;  // a member of the wrong kind leaves this record as it was
  for (const TTabFlag& flag : kTabFlags) {
    if (flag.kind == TTabKind::InSitu) read.*flag.member = true;  // written, never read
    else read.*flag.member = object.ReadBoolean(KeyOf(flag.key), read.*flag.member);
  }
  if (withOptions)
    read.core_aquisition_rate_indipended =
        object.ReadBoolean(KeyOf(kCoreAquisitionKey), read.core_aquisition_rate_indipended);
  *this = read;
  return true;
}

bool TSoilEditViewSetting::WriteJson(TZrJsonObject& object, bool withOptions) const {
  for (const TTabFlag& flag : kTabFlags) object.Add(NewJsonBoolean(KeyOf(flag.key), this->*flag.member));
  if (withOptions) object.Add(NewJsonBoolean(KeyOf(kCoreAquisitionKey), core_aquisition_rate_indipended));
  return true;
}

void CopyTabFlags(TSoilEditViewSetting& dest, const TSoilEditViewSetting& source) {
  for (const TTabFlag& flag : kTabFlags) dest.*flag.member = source.*flag.member;
}

void CopyUserTabs(TSoilEditViewSetting& dest, const TSoilEditViewSetting& source) {
  for (const TTabFlag& flag : kTabFlags)
    dest.*flag.member = flag.kind == TTabKind::Chosen ? source.*flag.member : true;
}

// --- the layer-sheet columns ---

void SetDefaultSoilEditColumns(TSoilEditColumns& columns, std::int32_t logType) {
  const int column = DefaultColumn(logType);
  for (const TColumnFlag& flag : kColumnFlags) columns.*flag.member = DefaultOf(flag.defaults, column);
}

void CopyColumnFlags(TSoilEditColumns& dest, const TSoilEditColumns& source) {
  for (const TColumnFlag& flag : kColumnFlags)
    if (IsColumnFlag(flag.kind)) dest.*flag.member = source.*flag.member;
}

void CopyUserColumns(TSoilEditColumns& dest, const TSoilEditColumns& source) {
  for (const TColumnFlag& flag : kColumnFlags) {
    if (flag.kind == TColumnKind::Always) dest.*flag.member = true;
    else if (flag.kind == TColumnKind::Flag) dest.*flag.member = source.*flag.member;
  }
}

bool ReadSoilEditColumns(TSoilEditColumns& columns, const TZrJsonObject& object, bool withOptions) {
  TSoilEditColumns read = columns;  // a member of the wrong kind leaves the columns as they were
  for (const TColumnFlag& flag : kColumnFlags)
    if (withOptions || flag.kind != TColumnKind::CurrentOption)
      read.*flag.member = object.ReadBoolean(KeyOf(flag.key), read.*flag.member);
  columns = read;
  return true;
}

bool WriteSoilEditColumns(const TSoilEditColumns& columns, TZrJsonObject& object, bool withOptions) {
  for (const TColumnFlag& flag : kColumnFlags)
    if (withOptions || flag.kind != TColumnKind::CurrentOption)
      object.Add(NewJsonBoolean(KeyOf(flag.key), columns.*flag.member));
  return true;
}
