/*
 * Checks the hole diameter and wall protection item and the protection tube item: their starting
 * values, and that copies and self-assignment keep each field. The diameter is a plain integer, so
 * its unset state is the number kNoValueInt itself, while the codes start at -1.
 */
#include <gtest/gtest.h>

#include "Holeprotectiondata.h"
#include "ItemTestSupport.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

TEST(HoleItems, NewItemsHaveAnUnsetDiameterAndMinusOneCodes) {
  const TPoreSizeProtection hole;
  const TProtectionTube tube;
  const TIntDefault cases[] = {
      {"TPoreSizeProtection::HoleDiameter", hole.HoleDiameter, kNoValueInt},
      {"TPoreSizeProtection::WallProtectionCode", hole.WallProtectionCode, -1},
      {"TProtectionTube::PipeTypeCode", tube.PipeTypeCode, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(c.Actual, c.Expected);
  }
  EXPECT_TRUE(hole.WallProtectionMethod.isEmpty());
  EXPECT_TRUE(hole.ProtectionReason.isEmpty());
  EXPECT_TRUE(tube.Remark.isEmpty());
}

TEST(HoleItems, CopiesKeepTheUnsetDiameterMarkExactly) {
  TPoreSizeProtection hole;
  hole.WallProtectionCode = 2;
  hole.ProtectionReason = u"崩壊"_s;
  const TPoreSizeProtection copy(hole);
  TPoreSizeProtection assigned;
  // The target gets a real diameter first, so the unset mark has to overwrite 86. An assignment
  // that skipped unset values would leave 86 behind.
  assigned.HoleDiameter = 86;
  assigned = copy;
  EXPECT_EQ(copy.HoleDiameter, kNoValueInt);
  EXPECT_EQ(assigned.HoleDiameter, kNoValueInt);
  EXPECT_EQ(assigned.WallProtectionCode, 2);
  EXPECT_EQ(assigned.ProtectionReason, u"崩壊"_s);
}

TEST(HoleItems, SelfAssignmentLeavesEveryFieldUnchanged) {
  TPoreSizeProtection hole;
  hole.HoleDiameter = 116;
  hole.WallProtectionCode = 9;
  hole.WallProtectionMethod = u"ベントナイト"_s;
  hole.ProtectionReason = u"逸水"_s;
  // Each field has a value other than its default here, so an assignment that reset the target
  // before reading the source would be noticed.
  AssignToItself(hole);
  EXPECT_EQ(hole.HoleDiameter, 116);
  EXPECT_EQ(hole.WallProtectionCode, 9);
  EXPECT_EQ(hole.WallProtectionMethod, u"ベントナイト"_s);
  EXPECT_EQ(hole.ProtectionReason, u"逸水"_s);

  TProtectionTube tube;
  tube.PipeTypeCode = 2;
  tube.Remark = u"VP40"_s;
  AssignToItself(tube);
  EXPECT_EQ(tube.PipeTypeCode, 2);
  EXPECT_EQ(tube.Remark, u"VP40"_s);
}
