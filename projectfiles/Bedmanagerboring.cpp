#include "Bedmanagerboring.h"

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Zrerror.h"

#include <QFileInfo>

TBedManagerBoring::TBedManagerBoring() = default;
TBedManagerBoring::~TBedManagerBoring() = default;

namespace {

// A code of a master or code list as the entry keeps it: the document's no-value mark (an empty
// element) is a code not chosen, -1, as a new entry holds it.
std::int32_t ListCode(std::int32_t code) { return code == kNoValueInt ? -1 : code; }

}  // namespace

void SetBoringManagerDataFromBed(TBedManagerBoring& entry, const TBoringLogData& data) {
  const TBoringLogInfo& info = data.Info;
  entry.name = info.BoringName;
  entry.purpose = info.SurveyPurpose;
  entry.target = info.SurveyTarget;
  entry.period_start = info.SurveyStart;
  entry.period_end = info.SurveyEnd;
  entry.log_style = info.LogStyle;
  entry.address = info.SurveyAddress;
  if (!info.LongLatInfos.empty()) {
    const TLongLatInfo& first = info.LongLatInfos.front();
    entry.longitude_degree = first.Longitude.GetDegreeText();
    entry.longitude_minute = first.Longitude.GetMinuteText();
    entry.longitude_second = first.Longitude.GetSecondText();
    entry.latitude_degree = first.Latitude.GetDegreeText();
    entry.latitude_minute = first.Latitude.GetMinuteText();
    entry.latitude_second = first.Latitude.GetSecondText();
    entry.acquisition_method = ListCode(first.AcquisitionMethod);
    entry.acquisition_description = first.AcquisitionMethodDescription;
    entry.reading_accuracy = first.ReadingPrecision;
  }
  entry.elevation = info.CollarElevation;
  entry.height = info.Height;
  entry.total_length = info.TotalLength;
  entry.angle = info.Angle;
  entry.azimuth = info.Bearing;
  entry.ground_slope = info.GroundSlope;
  entry.chief_engineer = info.ChiefEngineerName;
  entry.site_agent = info.SiteAgentName;
  entry.core_appraiser = info.CoreAppraiserName;
  entry.boring_manager = info.BoringManagerName;
  entry.delivery_manager = info.DeliveryManagerName;
  entry.chief_engineer_number = info.ChiefEngineerNumber;
  entry.site_agent_number = info.SiteAgentNumber;
  entry.core_appraiser_number = info.CoreAppraiserNumber;
  entry.boring_manager_number = info.BoringManagerNumber;
  entry.delivery_manager_number = info.DeliveryManagerNumber;
  entry.hammer_tool_code = ListCode(info.HammerDropToolCode);
  entry.hammer_tool_name = info.HammerDropToolName;
  entry.spt_recorder_code = ListCode(info.NValueRecorderCode);
  entry.spt_recorder_name = info.NValueRecorderName;
  entry.machine_name = info.MachineName;
  entry.machine_capacity = info.MachineCapacity;
  entry.machine_method = ListCode(info.DrillingMethod);
  entry.engine_name = info.EngineName;
  entry.engine_capacity = info.EnginePower;
  entry.engine_unit = info.EnginePowerUnit;
  entry.pump_name = info.PumpName;
  entry.pump_capacity = info.PumpPower;
  entry.pump_unit = info.PumpPowerUnit;
  entry.tower_type = ListCode(info.ScaffoldTypeCode);
  entry.local_coodinates.clear();
  for (const TLocalCoordinate& local : info.LocalCoordinates) entry.local_coodinates.append(local.Coordinate);
}

std::vector<TNewerBoringFile> NewerBoringFiles(const QStringList& paths, std::int32_t version) {
  std::vector<TNewerBoringFile> newer;
  if (version <= 0) return newer;
  // Only the version is wanted here: the reader's own messages belong to the real read.
  SetShowErrorMessage(false);
  for (const QString& path : paths) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) continue;
    TBoringLogData document;
    if (!ReadBedFile(path, document, true)) continue;
    if (document.Version.Version > version) newer.push_back({path, document.Version.Version});
  }
  SetShowErrorMessage(true);
  ClearErrors();
  return newer;
}

QString ExchangeVersionText(std::int32_t version) {
  return QString::number(version / 100) + u'.' + QString::number(version % 100).rightJustified(2, u'0');
}
