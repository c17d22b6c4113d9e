#pragma once
// The whole layout setting of the simplified log: which blocks are drawn, the flag block, the
// text heights, the log style, the column groups, the hatch set of the simplified column and
// the borehole files shown side by side. Stored as a ".vbslset" JSON document of kind
// "VB_SIMPLE_LOG_SET": a full setting file carries "file_name" and "log_files", an entry of the
// saved-setting list "title" and "description" instead and no files. Lengths in 0.01 mm.

#include "Boringhachdata.h"
#include "Boringlogsettingdatabase.h"
#include "Simplelogfilesetting.h"
#include "Slogcolumnsetting.h"
#include "Slogdepthsettings.h"
#include "Slogresultsettings.h"
#include "Slogtestsettings.h"

#include <QString>

#include <cstdint>
#include <functional>

class TBoringLogData;
class TZrJsonArray;
class TZrJsonObject;

inline constexpr char16_t kSimpleLogSettingFileType[] = u"VB_SIMPLE_LOG_SET";
inline constexpr std::int32_t kSimpleLogSettingFileVersion = 101;
inline constexpr char16_t kMsgNoStandardHach[] = u"標準ハッチファイルが見つかりません";

// The log style: whose format decides the layout.
enum TSLogStyle : std::int32_t {
  lsFirstFileVersion = 0,  // the format version member (set from the first loaded file)
  lsFileVersion = 1,       // each file's own format
  lsJacicOld = 2,          // the old style (300)
  lsJacic2015 = 3,         // the 2015 edition (400)
};

// Where the add-ons' settings go: the "Addon" array of a file. Both give false as soon as one
// loaded add-on fails; without a hook the array is left alone (reads true, writes nothing).
// By default they are the process-wide add-on manager's GetSettings and BuildSettings.
struct TSLogAddonSettingHooks {
  std::function<bool(TZrJsonArray&)> read;
  std::function<bool(TZrJsonArray&)> build;
};

class TSimpleBoringLogSettingData : public TBoringLogSettingDataBase {
 public:
  std::int32_t log_style = lsFirstFileVersion;  // "classification_show"
  std::int32_t scale = 100;                     // denominator of the drawing scale
  std::int32_t version = 300;                   // format version used with lsFirstFileVersion
  std::int32_t boring_name_height = 500;
  std::int32_t other_text_height = 250;
  std::int32_t gauge_text_height = 250;
  std::int32_t graph_title_height = 250;
  std::int32_t graph_gauge_height = 250;
  std::int32_t graph_text_height = 250;
  bool show_flag = true;
  bool show_boring_name = true;
  bool show_elevation = true;
  bool override_datum_symbol = false;  // never stored: show elevation_refer whatever the datum type
  bool show_depth = true;
  bool show_coordinate = false;
  bool show_angle_dir = false;
  std::int32_t flag_angle = 0;     // degrees
  std::int32_t flag_height = 2000;
  std::int32_t flag_length = 2000;
  std::int32_t flag_side = 1;      // 0 from the depth gauge side, 1 from the result side
  std::int32_t elevation_type = 1;  // 1 T.P., 2 the file's datum, 3 elevation_refer with correction
  QString elevation_refer = QStringLiteral("T.P.");
  std::int32_t elevation_correct = 0;  // metres with five decimals (1.5 m is 150000)
  QString depth_label = QStringLiteral("Dep.= ");
  TWaterLevelSetting water_level;
  TDepthGaugeSetting depth_gauge;
  TLogSetting log;
  TTestAndSamplingSetting test_sampling;
  bool show_result = true;
  TClassificationSetting weather{ckWeathering};
  TClassificationSetting alteration{ckAlteration};
  TClassificationSetting rock_classification{ckRockClass};
  std::int32_t combine_same_cells = 0;  // 0 apart, 1 neighbouring equal cells combined
  TLugeonSetting lugeon;
  TSPTSetting n_value;
  TPSWaveSetting ps_wave;
  TRQDSetting rqd;
  TPermeabilitySetting permeability;
  TStrainerSetting strainer;
  TSimpleLogFileSetting log_files;
  TBoringHachData hach_data;

  TSimpleBoringLogSettingData() = default;
  TSimpleBoringLogSettingData(const TSimpleBoringLogSettingData&) = default;
  // Every member, the hatch set and the files included; assigning to itself changes nothing.
  TSimpleBoringLogSettingData& operator=(const TSimpleBoringLogSettingData&) = default;

  void Initialize() override;
  // A full setting file. An unreadable file leaves the document as it was; after that the
  // document is reset first, so a refused or failing file leaves the defaults and what was read.
  // A file without "log_files" gives false although every setting was read.
  bool ReadJson(const QString& path) override;
  // A full setting file through the safe save; a failing writer leaves the file untouched.
  bool WriteJson(const QString& path) override;
  bool WriteJson(const QString& path, int flag);  // the flag is ignored
  // A saved-setting list entry: title, description and the settings, no file name, no files.
  bool ReadTitle(const QString& path) override;
  bool WriteTitle(const QString& path) override;

  // The format version the document is laid out by (400 or more: the 2015 layout).
  std::int32_t GetLogVersion(const TBoringLogData& document) const;
  // Makes the slots (group) and places (index) of the N-value, RQD and PS logging groups
  // consistent before the result-order dialog edits them.
  void NormalizeResultOrder();

  bool ReadSettings(const TZrJsonObject& json);
  bool WriteSettings(TZrJsonObject& json) const;
  bool ReadSizeSettings(const TZrJsonObject* json);
  bool WriteSizeSettings(TZrJsonObject* json) const;
  bool ReadFlagSettings(const TZrJsonObject* json);
  bool WriteFlagSettings(TZrJsonObject* json) const;

  // Every member but the hatch set compared; the hatch set by its lists and maker_id.
  bool operator==(const TSimpleBoringLogSettingData& other) const;

  // The add-on manager's hooks, shared by every document (tests replace them).
  static TSLogAddonSettingHooks& AddonHooks();
  // The standard hatch set loader used when a file carries none (tests replace it).
  static std::function<bool(TBoringHachData&)>& StandardHachLoader();
};

// True when the document is a simplified log setting of file version 100 or 101.
bool IsSimpleLogSettingFile(const TZrJsonObject& json);
