#pragma once
// The hole diameter with the protection of the hole wall, and the protection pipe set in the
// hole. The depth of each item is the lower end of the stretch of hole it describes.

#include <QString>
#include <cstdint>

#include "Depthdataobject.h"

class TPoreSizeProtection : public TBasicDepthDataObject {
 public:
  TPoreSizeProtection();
  TPoreSizeProtection(const TPoreSizeProtection&) = default;
  TPoreSizeProtection(TPoreSizeProtection&&) = default;
  TPoreSizeProtection& operator=(const TPoreSizeProtection&) = default;
  TPoreSizeProtection& operator=(TPoreSizeProtection&&) = default;
  ~TPoreSizeProtection() override;

  // Millimetres.
  std::int32_t HoleDiameter = kNoValueInt;
  // 1 drilling mud, 2 casing, 3 cementing, 9 other; -1 when none is given.
  std::int32_t WallProtectionCode = -1;
  QString WallProtectionMethod;
  QString ProtectionReason;
};

class TProtectionTube : public TBasicDepthDataObject {
 public:
  TProtectionTube();
  TProtectionTube(const TProtectionTube&) = default;
  TProtectionTube(TProtectionTube&&) = default;
  TProtectionTube& operator=(const TProtectionTube&) = default;
  TProtectionTube& operator=(TProtectionTube&&) = default;
  ~TProtectionTube() override;

  // 1 no pipe, 2 perforated, 3 unperforated, 4 sealed, 9 other; -1 when none is given.
  std::int32_t PipeTypeCode = -1;
  QString Remark;
};
