#pragma once
// The editor's tab and layer-column sets: the log-type flags that choose their defaults, the
// two value records, their defaults, the copy operations that keep the never-hidden tabs and
// columns on, and the records' JSON objects in the settings file.

#include "Varenadvstringgrid_setting.h"

#include <QString>

#include <cstdint>

class TZrJsonObject;

// --- log types ---

// A log type holds one of eight single-bit flags; 4098 stands for "other", 0 for none.
inline constexpr int kLogTypeCount = 8;
inline constexpr std::int32_t kLogTypeOther = 0x1002;
inline constexpr std::int32_t kLogTypeSoilSpt2015 = 32;

// 0 to 7 for the flags 1 to 128, -1 for every other value (0 and 4098 included).
int LogTypeIndex(std::int32_t logType);
// The flag of an index 0 to 7.
inline constexpr std::int32_t LogTypeOfIndex(int index) { return std::int32_t{1} << index; }
// The name of a log type in the file's "log_type" ("jacic_rock" ... "slide_spt_2015").
QString LogTypeName(int index);
// The name of a log type's own set under "tabs_user" and "columns_user" ("old_rock" ...).
QString LogTypeSetName(int index);

// --- the view setting: grid behaviour, twenty tab flags, two display options ---

class TSoilEditViewSetting : public TVarenAdvStringGridSetting {
 public:
  // The grid defaults of the base, then the tab defaults of the log type (a value that is no
  // single flag gets those of type 0).
  explicit TSoilEditViewSetting(std::int32_t logType = 0);
  ~TSoilEditViewSetting() override;
  TSoilEditViewSetting(const TSoilEditViewSetting&) = default;
  TSoilEditViewSetting& operator=(const TSoilEditViewSetting&) = default;
  bool operator==(const TSoilEditViewSetting&) const = default;

  // Reads the tab object of the settings file; withOptions for the current set (adds
  // "core_aquisition_rate_indipended"). A missing key keeps the member's value; the six
  // in-situ sub-sheets are set on whatever the file says. A member of the wrong kind (an
  // object or array) throws the bool value false and leaves the record as it was.
  bool ReadJson(const TZrJsonObject& object, bool withOptions);
  // Writes the twenty tab flags (and the option with withOptions) into the object. Always true.
  bool WriteJson(TZrJsonObject& object, bool withOptions) const;

  // The twenty tab flags, in the order of the file (the constructor sets them from the table
  // of defaults).
  bool basic_info = false;
  bool info_dates = false;
  bool rock_soil = false;
  bool fault = false;
  bool formation_rock_era = false;
  bool spt = false;
  bool site_test = false;
  bool permeability = false;
  bool loading = false;
  bool ps_wave = false;
  bool lugeon = false;
  bool ground_water = false;
  bool other_test = false;
  bool sampling = false;
  bool core_mass = false;
  bool drilling_data = false;
  bool max_core_rqd = false;
  bool pore_protection = false;
  bool protection_measurement = false;
  bool remark_free = false;
  // The display options; they matter only in the current set.
  bool hide_unused_tab = false;
  bool core_aquisition_rate_indipended = false;
};

// Copies the twenty tab flags and nothing else.
void CopyTabFlags(TSoilEditViewSetting& dest, const TSoilEditViewSetting& source);
// The copy of a log type's own set: basic_info, info_dates, rock_soil and the six in-situ
// sub-sheets on, the other eleven tab flags from the source; the grid members and the two
// display options of the destination stay.
void CopyUserTabs(TSoilEditViewSetting& dest, const TSoilEditViewSetting& source);

// --- the layer-sheet columns: eighteen column flags and three options ---

struct TSoilEditColumns {
  bool depth = false;
  bool rock_name = false;
  bool enh_depth = false;
  bool eng_class = false;
  bool color = false;
  bool weather = false;
  bool altaration = false;
  bool crush = false;
  bool hard_sediment = false;
  bool core_shape = false;
  bool crack_state = false;
  bool dencity = false;
  bool consistency = false;
  bool rock_class = false;
  bool observed_article = false;
  bool observed_upper_depth = false;
  bool observed_lower_depth = false;
  bool observed_line = false;
  // Options: the first two matter only in the current set, auto_line_edge in every set.
  bool show_command_panel = false;
  bool force_show_inputed_column = false;
  bool auto_line_edge = false;

  bool operator==(const TSoilEditColumns&) const = default;
};

// Overwrites all 21 members with the defaults of the log type.
void SetDefaultSoilEditColumns(TSoilEditColumns& columns, std::int32_t logType);
// Copies the eighteen column flags, not the options.
void CopyColumnFlags(TSoilEditColumns& dest, const TSoilEditColumns& source);
// The copy of a log type's own set: depth, rock_name and the three observation columns on,
// the other thirteen column flags from the source; the options of the destination stay.
void CopyUserColumns(TSoilEditColumns& dest, const TSoilEditColumns& source);

// The column object of the settings file: the eighteen flags and "auto_line_edge", with
// withOptions also "show_command_panel" and "force_show_inputed_column". A missing key keeps
// the member's value; a member of the wrong kind throws false and leaves the columns as they
// were. Both always report success otherwise.
bool ReadSoilEditColumns(TSoilEditColumns& columns, const TZrJsonObject& object, bool withOptions);
bool WriteSoilEditColumns(const TSoilEditColumns& columns, TZrJsonObject& object, bool withOptions);
