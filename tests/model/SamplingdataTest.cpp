/*
 * Checks the starting values of TSampling and TGeologicalAge and how they behave when copied or
 * assigned. New items are compared with a table of expected integers, where the sampling method
 * alone starts at -1 and the age codes start at kNoValueInt. The copy tests change one object and
 * then look at the other, so a list shared between them would be noticed. Self-assignment is
 * checked on both types.
 */
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Samplingdata.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

TEST(SamplingItems, NewItemsUseMinusOneOnlyForTheSamplingMethod) {
  const TSampling sample;
  const TGeologicalAge age;
  const TIntDefault cases[] = {
      {"TSampling::MethodCode", sample.MethodCode, -1},
      {"TGeologicalAge::OldCode", age.OldCode, kNoValueInt},
      {"TGeologicalAge::FormationAgeUpper", age.FormationAgeUpper, kNoValueInt},
      {"TGeologicalAge::FormationAgeLower", age.FormationAgeLower, kNoValueInt},
      {"TGeologicalAge::MetamorphicAgeUpper", age.MetamorphicAgeUpper, kNoValueInt},
      {"TGeologicalAge::MetamorphicAgeLower", age.MetamorphicAgeLower, kNoValueInt},
  };
  // The trace puts the field's name into a failure message, since the comparison itself is the
  // same line for each case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(c.Actual, c.Expected);
  }
  EXPECT_TRUE(sample.SampleNo.isEmpty());
  EXPECT_TRUE(sample.Method.isEmpty());
  EXPECT_TRUE(sample.TestNames.isEmpty());
  EXPECT_TRUE(age.Name.isEmpty());
}

TEST(SamplingItems, CopiedTestNamesAreIndependentOfTheSource) {
  TSampling sample;
  sample.SampleNo = u"T-1"_s;
  sample.TestNames = {u"土粒子の密度"_s, u"含水比"_s, u"粒度"_s};
  // This holds the three original names. QStringList shares its data until a write, so later
  // changes to another list detach and leave this one as it is.
  const QStringList names = sample.TestNames;

  TSampling copy(sample);
  // One element is overwritten and one appended, which covers both a change in place and a change
  // of length.
  copy.TestNames[0] = u"一軸圧縮"_s;
  copy.TestNames.append(u"液性限界"_s);
  EXPECT_EQ(sample.TestNames, names);
  EXPECT_EQ(copy.TestNames,
            (QStringList{u"一軸圧縮"_s, u"含水比"_s, u"粒度"_s, u"液性限界"_s}));

  TSampling assigned;
  assigned = sample;
  EXPECT_EQ(assigned.TestNames, names);
  assigned.TestNames.clear();
  EXPECT_EQ(sample.TestNames, names);

  // An empty list assigned over a full one leaves the target empty.
  TSampling full(sample);
  full = TSampling();
  EXPECT_TRUE(full.TestNames.isEmpty());
  EXPECT_EQ(full.MethodCode, -1);
}

TEST(SamplingItems, SelfAssignmentLeavesBothItemsUnchanged) {
  TSampling sample;
  sample.MethodCode = 200;
  sample.Method = u"固定ピストン式(水圧式)"_s;
  sample.TestNames = {u"含水比"_s, u"粒度"_s};
  AssignToItself(sample);
  EXPECT_EQ(sample.MethodCode, 200);
  EXPECT_EQ(sample.Method, u"固定ピストン式(水圧式)"_s);
  EXPECT_EQ(sample.TestNames, (QStringList{u"含水比"_s, u"粒度"_s}));

  TGeologicalAge age;
  age.Name = u"新第三紀"_s;
  age.FormationAgeUpper = 101020000;
  AssignToItself(age);
  EXPECT_EQ(age.Name, u"新第三紀"_s);
  EXPECT_EQ(age.FormationAgeUpper, 101020000);
  // The lower age was never set, so it has to come through the self-assignment still unset.
  EXPECT_EQ(age.FormationAgeLower, kNoValueInt);
}
