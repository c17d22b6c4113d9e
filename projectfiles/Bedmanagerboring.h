#pragma once
// One boring of a Siteboard project: the values the project file keeps per boring and that the
// tabs of the main window show side by side, mostly a mirror of the header of the boring's own
// document. A plain value: copying copies every field, both text lists included.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "Basicdataobject.h"
#include "Varennumutil.h"

class TBoringLogData;

// Log style codes of `log_style` (the header's "柱状図様式"): 1, 2, 4 before format 4.00, 8 to
// 128 from 4.00 on, 4098 (0x1002) other, 0 none.
class TBedManagerBoring {
 public:
  TBedManagerBoring();
  TBedManagerBoring(const TBedManagerBoring&) = default;
  TBedManagerBoring& operator=(const TBedManagerBoring&) = default;
  ~TBedManagerBoring();

  QString name;
  QString file_name;
  QString exchange_file_name;
  QString log_file_name;
  QString simple_log_file_name;
  QString core_photo_file_name;
  std::int32_t serial = kNoValueInt;
  TaInt purpose;
  TaInt target;
  QString period_start;
  QString period_end;
  std::int32_t log_style = 0;
  QString address;
  QString longitude_degree;
  QString longitude_minute;
  QString longitude_second;
  QString latitude_degree;
  QString latitude_minute;
  QString latitude_second;
  // Codes chosen from a list hold -1 while none is chosen.
  std::int32_t acquisition_method = -1;
  QString acquisition_description;
  std::int32_t reading_accuracy = kNoValueInt;
  TMeter elevation;
  TMeter height;
  TDepth total_length;
  TFixFloat angle{2};
  TFixFloat azimuth{2};
  TFixFloat ground_slope{2};
  // Chief engineer, site agent, core appraiser, boring manager, delivery manager: names, then
  // their registration numbers in the same order.
  QString chief_engineer;
  QString site_agent;
  QString core_appraiser;
  QString boring_manager;
  QString delivery_manager;
  QString chief_engineer_number;
  QString site_agent_number;
  QString core_appraiser_number;
  QString boring_manager_number;
  QString delivery_manager_number;
  std::int32_t hammer_tool_code = -1;
  QString hammer_tool_name;
  std::int32_t spt_recorder_code = -1;
  QString spt_recorder_name;
  QString machine_name;
  QString machine_capacity;
  std::int32_t machine_method = -1;
  QString engine_name;
  std::int32_t engine_capacity = kNoValueInt;
  QString engine_unit;
  QString pump_name;
  std::int32_t pump_capacity = kNoValueInt;
  QString pump_unit;
  std::int32_t tower_type = -1;
  // Entry k is the boring's coordinate in the project's local system k.
  QStringList local_coodinates;
  QStringList comments;
};

// Copies the header values of the loaded document into the entry. The file names, the serial
// number and the comments stay as they are; so does the geodetic system, a project value. The
// five list codes (acquisition method, hammer tool, blow-count recorder, drilling method, tower
// type) take a code the document leaves without value as -1, not chosen.
void SetBoringManagerDataFromBed(TBedManagerBoring& entry, const TBoringLogData& data);

// A boring document whose own exchange-data version is newer than a project's.
struct TNewerBoringFile {
  QString Path;
  std::int32_t Version = 0;  // times 100 (400 is 4.00)
};
// The files among `paths`, in their order, whose own version is newer than `version` (times
// 100): writing them in that version loses what it cannot hold. Paths that name no file, or a
// file that cannot be read, are left out (their reader or writer reports them); nothing for a
// project without a standard (`version` 0 or less). Shows no message and leaves the error list
// empty.
std::vector<TNewerBoringFile> NewerBoringFiles(const QStringList& paths, std::int32_t version);
// A version times 100 as the user reads it ("2.10").
QString ExchangeVersionText(std::int32_t version);
