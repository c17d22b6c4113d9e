/*
 * Checks the items that describe drilled cores: the state they start in, and whether copying and
 * assignment keep values, tags and decimal places. Core lengths are a list of value objects, so
 * two helpers convert between plain integers and that list, which lets a test compare all lengths
 * and their order at once.
 */
#include <gtest/gtest.h>

#include "Coreevaluationdata.h"
#include "ItemTestSupport.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

QList<TaInt> Lengths(std::initializer_list<int> values) {
  QList<TaInt> list;
  for (int v : values) list.append(TaInt(v));
  return list;
}

// Reads the numbers only; tags are not part of the comparison and are checked separately.
QList<int> Values(const QList<TaInt>& list) {
  QList<int> values;
  for (const TaInt& v : list) values.append(v.GetValue());
  return values;
}

}  // namespace

TEST(CoreItems, NewItemsHaveUnsetValuesTagZeroAndMinusOneCharacter) {
  const TCoreLengthInfo lengths;
  EXPECT_TRUE(lengths.MaxCoreLength.IsNoValue());
  EXPECT_EQ(lengths.MaxCoreLength.GetTag(), kTagAuto);
  EXPECT_TRUE(lengths.RQD.IsNoValue());
  EXPECT_EQ(lengths.RQD.GetTag(), kTagAuto);
  EXPECT_TRUE(lengths.CoreLengths.isEmpty());

  const TFaultFractureClass fault;
  EXPECT_EQ(fault.CharacterCode, -1);
  EXPECT_TRUE(fault.Character.isEmpty());
  EXPECT_TRUE(fault.Remark.isEmpty());

  // Mass keeps one decimal place, so 12.36 is expected back as 12.4.
  const TValueProbe mass =
      ProbeValue("Mass", &TCoreMass::Mass, u"12.36"_s, u"12.4"_s);
  EXPECT_TRUE(mass.StartsUnset);
  EXPECT_EQ(mass.Text, mass.Expected);
}

TEST(CoreItems, CopiedCoreLengthsAreIndependentOfTheSource) {
  TCoreLengthInfo run;
  run.MaxCoreLength = 32;
  run.RQD = 65;
  run.CoreLengths = Lengths({12, 32, 21});

  TCoreLengthInfo copy(run);
  EXPECT_EQ(Values(copy.CoreLengths), (QList<int>{12, 32, 21}));
  // The copied elements must still report the kind of their type, not just hold the same number.
  EXPECT_EQ(copy.CoreLengths[0].GetKind(), kKindTaInt);
  // Overwriting one element and appending another are separate ways in which shared storage would
  // reach the source.
  copy.CoreLengths[1] = 5;
  copy.CoreLengths.append(TaInt(40));
  EXPECT_EQ(Values(run.CoreLengths), (QList<int>{12, 32, 21}));

  // An empty list assigned over five lengths leaves none.
  TCoreLengthInfo five;
  five.CoreLengths = Lengths({10, 11, 12, 13, 14});
  five = TCoreLengthInfo();
  EXPECT_TRUE(five.CoreLengths.isEmpty());
  EXPECT_TRUE(five.RQD.IsNoValue());
}

TEST(CoreItems, CopiesAndSelfAssignmentKeepValuesAndPlaces) {
  TCoreMass mass;
  const TCoreMass unsetCopy(mass);
  EXPECT_TRUE(unsetCopy.Mass.IsNoValue());
  // The number of places must be copied even when there is no value to go with it.
  EXPECT_EQ(unsetCopy.Mass.GetPlaces(), 1);

  TCoreLengthInfo run;
  run.RQD = 80;
  // Differs from the automatic tag of a new item, so an assignment that reset the tag would be
  // seen.
  run.RQD.SetTag(kTagUser);
  run.CoreLengths = Lengths({15, 20});
  AssignToItself(run);
  EXPECT_EQ(run.RQD.GetValue(), 80);
  EXPECT_EQ(run.RQD.GetTag(), kTagUser);
  EXPECT_EQ(Values(run.CoreLengths), (QList<int>{15, 20}));

  TFaultFractureClass fault;
  fault.CharacterCode = 9;
  fault.Character = u"角礫混じり"_s;
  fault.Remark = u"鏡肌あり"_s;
  AssignToItself(fault);
  EXPECT_EQ(fault.CharacterCode, 9);
  EXPECT_EQ(fault.Character, u"角礫混じり"_s);
  EXPECT_EQ(fault.Remark, u"鏡肌あり"_s);
}
