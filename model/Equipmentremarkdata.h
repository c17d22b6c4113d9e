#pragma once
// Two texts over a depth range: a measuring instrument installed in the hole, and a titled
// remark. The inherited depth is the lower end of the range, UpperDepth its upper end.

#include <QString>

#include "Depthdataobject.h"

class TMeasuringEquipment : public TBasicRangeDepthDataObject {
 public:
  TMeasuringEquipment();
  TMeasuringEquipment(const TMeasuringEquipment&) = default;
  TMeasuringEquipment(TMeasuringEquipment&&) = default;
  TMeasuringEquipment& operator=(const TMeasuringEquipment&) = default;
  TMeasuringEquipment& operator=(TMeasuringEquipment&&) = default;
  ~TMeasuringEquipment() override;

  // The instrument, for example "孔内傾斜計"; any text.
  QString EquipmentKind;
  QString Remark;
};

class TRemark : public TBasicRangeDepthDataObject {
 public:
  TRemark();
  TRemark(const TRemark&) = default;
  TRemark(TRemark&&) = default;
  TRemark& operator=(const TRemark&) = default;
  TRemark& operator=(TRemark&&) = default;
  ~TRemark() override;

  QString Title;
  QString Content;
};
