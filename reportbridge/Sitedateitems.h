#pragma once
// What a day record of a hole lists: casings, water level readings, rock and soil entries and
// drilling rows, with the deepest casing and the drilling time of a row.

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicdataobject.h"
#include "Depthdataobject.h"

namespace reportbridge {

// A casing (ケーシング).
class TDateCasing {
 public:
  TDateCasing() = default;

  std::int32_t Diameter = 66;  // ケーシング_孔径
  TDepth BottomDepth;          // ケーシング_下端深度
};

// The deepest casing bottom: no value for an empty list, otherwise at least 0.00000 m.
TDepth MaxCasingDepth(const std::vector<TDateCasing>& casings);

// One water level reading (観測データ).
class TDateWaterLevel {
 public:
  TDateWaterLevel() = default;

  TDepth Level;                 // 観測データ_水位
  std::int32_t WaterKind = 0;   // 1 清水, 2 泥水, 0 not given or other
  std::int32_t WorkState = 0;   // 1 作業前, 2 作業後, 3 other text, 4 初期水位, 5 完了水位, 0 not given
  QString Remark;
};

// A rock or soil entry (地質土質); the depth is its bottom.
class TDateRockSoil : public TBasicDepthDataObject {
 public:
  TDateRockSoil() = default;
  TDateRockSoil(const TDateRockSoil&) = default;
  TDateRockSoil& operator=(const TDateRockSoil&) = default;
  ~TDateRockSoil() override = default;

  QString Name;    // 地質土質_地質土質名
  QString Color;   // 地質土質_色調
  QString Remark;  // 地質土質_記事
};

// A drilling row (削孔情報); the depth is the bottom the row reached.
class TDateDrilling : public TBasicDepthDataObject {
 public:
  TDateDrilling() = default;
  TDateDrilling(const TDateDrilling&) = default;
  TDateDrilling& operator=(const TDateDrilling&) = default;
  ~TDateDrilling() override = default;

  // The minutes between StartTime and EndTime ("H:MM" or "H:MM:SS", hours 0-23), whole
  // minutes of the absolute difference within one day; no value when both are the same
  // time. With either text empty Minutes stays as it is. Another text raises EZrConvertError
  // and Minutes stays as it is. Returns Minutes.
  std::int32_t CalcMinutes();

  std::int32_t Speed = kNoValueInt;       // 削孔情報_掘進速度
  std::int32_t Length = kNoValueInt;      // 削孔情報_掘進長
  std::int32_t CoreLength = kNoValueInt;  // 削孔情報_コア採取長
  std::int32_t CoreRate = kNoValueInt;    // 削孔情報_コア採取率
  QString StartTime;                      // 削孔情報_開始時間
  QString EndTime;                        // 削孔情報_終了時間
  std::int32_t Minutes = kNoValueInt;     // 削孔情報_掘進時間
  QString Tube;                           // 削孔情報_チューブ
  QString Bit;                            // 削孔情報_ビット
  TFixFloat Pressure{1, kNoValueInt, kKindTFixFloat};  // 削孔情報_給圧
  std::int32_t Rotation = kNoValueInt;                  // 削孔情報_回転数
  TFixFloat WaterPressure{1, kNoValueInt, kKindTFixFloat};  // 削孔情報_送水圧
  std::int32_t WaterKind = 2;  // 1 無水, 2 清水, 3 泥水, 4 界面活性剤, 5 増粘剤, 9 other text
  std::int32_t WaterVolume = kNoValueInt;  // 削孔情報_送水量
  std::int32_t Drainage = kNoValueInt;     // 削孔情報_排水量
};

// Seconds since midnight of a clock time "H:MM" or "H:MM:SS" (one or two hour digits, hours
// 0-23, minutes and seconds 0-59, ASCII digits, nothing else); anything else raises
// EZrConvertError. The locale plays no part.
std::int32_t SiteClockTimeSeconds(const QString& text);

}  // namespace reportbridge
