#pragma once
// What the core shows: fault and fracture zones, the core lengths of a run with the maximum
// core length and the RQD, and the mass of the core of a measured range.

#include <QList>
#include <QString>
#include <cstdint>

#include "Depthdataobject.h"

// A fault or fracture zone over a depth range (inherited depth the lower end, UpperDepth the
// upper end).
class TFaultFractureClass : public TBasicRangeDepthDataObject {
 public:
  TFaultFractureClass();
  TFaultFractureClass(const TFaultFractureClass&) = default;
  TFaultFractureClass(TFaultFractureClass&&) = default;
  TFaultFractureClass& operator=(const TFaultFractureClass&) = default;
  TFaultFractureClass& operator=(TFaultFractureClass&&) = default;
  ~TFaultFractureClass() override;

  // 1 to 7 or 9 (other, with the character as text); -1 when none is given.
  std::int32_t CharacterCode = -1;
  QString Character;
  QString Remark;
};

// The core of a run, at the run's lower end. The maximum core length and the RQD are worked
// out from the core lengths by the editor's sheet, not here.
class TCoreLengthInfo : public TBasicDepthDataObject {
 public:
  TCoreLengthInfo();
  TCoreLengthInfo(const TCoreLengthInfo&) = default;
  TCoreLengthInfo(TCoreLengthInfo&&) = default;
  TCoreLengthInfo& operator=(const TCoreLengthInfo&) = default;
  TCoreLengthInfo& operator=(TCoreLengthInfo&&) = default;
  ~TCoreLengthInfo() override;

  // Centimetres.
  TTaggedInt MaxCoreLength{kNoValueInt, 0};
  // Percent.
  TTaggedInt RQD{kNoValueInt, 0};
  // Length of each core piece in centimetres, in the order entered.
  QList<TaInt> CoreLengths;
};

class TCoreMass : public TBasicDepthDataObject {
 public:
  TCoreMass();
  TCoreMass(const TCoreMass&) = default;
  TCoreMass(TCoreMass&&) = default;
  TCoreMass& operator=(const TCoreMass&) = default;
  TCoreMass& operator=(TCoreMass&&) = default;
  ~TCoreMass() override;

  // Kilograms, one decimal.
  TFixFloat Mass{1, kNoValueInt, kKindTFixFloat};
};
