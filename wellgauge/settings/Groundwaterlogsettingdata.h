#pragma once
// Wellgauge's chart setting document: every choice that shapes its two charts (the simple A4
// chart and the expanded CAD chart), the hatch set of the soil column and the borehole files
// shown with the water levels added to each. Stored as a `.vbgwset` JSON file in two forms:
// the file form (ReadJson/WriteJson: "file_name" and "log_files") and the title form
// (ReadTitle/WriteTitle: "title" and "description", no borehole files).
//
// A read goes into a fresh document and is assigned only when it succeeds: a file of another
// kind or version, a missing required object, a value of the wrong kind or a depth that is no
// number give false and leave this document as it was. Writes go through the safe save.

#include "Boringhachdata.h"
#include "Boringlogsettingdatabase.h"
#include "Basicdataobject.h"
#include "Gwexpandmodesetting.h"
#include "Gwlogfilelist.h"

#include <QString>

#include <cstdint>

class TZrJsonObject;

namespace wellgauge {

inline constexpr char16_t kGroundwaterLogFileType[] = u"VB_GROUNDWATER_LOG_SET";
inline constexpr std::int32_t kGroundwaterLogFileVersion = 101;

// The settings of the simple chart, the object "simple_mode".
struct TGWSimpleModeSetting {
  bool print_a4_one_page = true;
  bool show_color = true;
  bool show_legend = true;
  std::int32_t legend_pos = 2;  // 0 left, 1 right, 2 automatic
  bool show_elevation = true;
  bool use_file_elevation = true;
  QString elevation_refer = QStringLiteral("T.P.");
  std::int32_t elevation_correct = 0;  // metres x 100000

  bool ReadJson(const TZrJsonObject& json);
  bool WriteJson(TZrJsonObject& json) const;
  bool operator==(const TGWSimpleModeSetting& other) const = default;
};

class TGroundwaterLogSettingData : public TBoringLogSettingDataBase {
 public:
  TGroundwaterLogSettingData() = default;
  TGroundwaterLogSettingData(const TGroundwaterLogSettingData&) = default;
  TGroundwaterLogSettingData& operator=(const TGroundwaterLogSettingData&) = default;
  ~TGroundwaterLogSettingData() override = default;

  // Every member back to the constructor's defaults, the texts of the base included.
  void Initialize() override;
  // The file form; the borehole files are relinked beside the file when moved.
  bool ReadJson(const QString& path) override;
  bool WriteJson(const QString& path) override;
  bool WriteJson(const QString& path, bool flag);
  // The title form.
  bool ReadTitle(const QString& path) override;
  bool WriteTitle(const QString& path) override;

  // The members both forms carry. ReadBody raises the JSON model's errors and the depth
  // conversion error on values of the wrong kind (the file readers catch them).
  bool ReadBody(const TZrJsonObject& json);
  bool WriteBody(TZrJsonObject& json) const;
  // The six text heights as the object "size"; false for a null object.
  bool ReadSize(const TZrJsonObject* json);
  bool WriteSize(TZrJsonObject* json) const;

  std::int32_t data_version = 300;
  std::int32_t boring_name = 500;  // text heights, 0.01 mm
  std::int32_t other_data = 250;
  std::int32_t gauge_text = 250;
  std::int32_t graph_title = 250;
  std::int32_t graph_gauge = 250;
  std::int32_t graph_text = 250;
  bool fix_depth_range = false;
  TDepth top;     // the fixed range, unset by default
  TDepth bottom;
  std::int32_t mode = 0;  // 0 the simple A4 chart, 1 the expanded CAD chart
  TGWSimpleModeSetting simple_mode;
  TGWExpandModeSetting expand_mode;
  TGWLogFileList log_files;
  TBoringHachData hach_data;

 private:
  enum class TForm { File, Title };
  // Steps shared by both reads on a fresh document: header, the form's own members, body.
  bool ReadForm(const QString& path, TForm form);
  bool WriteForm(const QString& path, TForm form) const;
};

// "file_type" "VB_GROUNDWATER_LOG_SET" and a file version of 100 or 101: the test the
// saved-setting list makes of its files.
bool IsGroundwaterLogSettingJson(const TZrJsonObject& json);

}  // namespace wellgauge
