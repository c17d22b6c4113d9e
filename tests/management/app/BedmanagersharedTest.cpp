// The shared units' operations that Siteboard's main window uses: the built-in judgement table
// test, the log style list, the engineer lookup by name, the coordinate operations of the
// position map and the zero test.
#include "Basicdataobject.h"
#include "Boringcombolist.h"
#include "Engineerdata.h"
#include "Judgementtable.h"
#include "Varennumutil.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<TBoringLogTable> BuiltIn(int version, int kind, int number) {
  TBoringLogTableList rows;
  QString title;
  EXPECT_TRUE(BuildJudgementTable(version, 2, kind, number, rows, title, 1));
  return {rows.begin(), rows.end()};
}

TEST(BedManagerSharedUnitsTest, BuiltInJudgementTablesAreRecognisedByTheirRows) {
  const std::vector<TBoringLogTable> hardness = BuiltIn(400, 1, 1);
  ASSERT_FALSE(hardness.empty());
  EXPECT_EQ(hardness.front().Code, 11);
  EXPECT_TRUE(IsBuiltInJudgementTable(400, 2, 1, -1, hardness, 1));
  EXPECT_TRUE(IsBuiltInJudgementTable(400, 2, 1, 1, hardness, 1));

  std::vector<TBoringLogTable> edited = hardness;
  edited.back().Description += u"。"_s;
  EXPECT_FALSE(IsBuiltInJudgementTable(400, 2, 1, -1, edited, 1));
  std::vector<TBoringLogTable> high = hardness;
  high.front().Code = 900;
  EXPECT_FALSE(IsBuiltInJudgementTable(400, 2, 1, -1, high, 1));
  std::vector<TBoringLogTable> mixed = hardness;
  mixed.back().Code = 21;  // a row of the second table
  EXPECT_FALSE(IsBuiltInJudgementTable(400, 2, 1, -1, mixed, 1));
  std::vector<TBoringLogTable> shorter = hardness;
  shorter.pop_back();
  EXPECT_FALSE(IsBuiltInJudgementTable(400, 2, 1, -1, shorter, 1));
  EXPECT_FALSE(IsBuiltInJudgementTable(400, 2, 1, -1, {}, 1));
  EXPECT_FALSE(IsBuiltInJudgementTable(400, 2, 9, -1, hardness, 1));  // no such kind
}

TEST(BedManagerSharedUnitsTest, LogStylesFollowTheFormatVersion) {
  QStringList list{u"old"_s};
  FillLogStyleList(400, 2, list);
  EXPECT_EQ(list.size(), 5);
  EXPECT_EQ(list.value(0), u"岩盤ボーリング-JACIC H2706版"_s);
  EXPECT_EQ(list.value(4), u"地すべりボーリング(標準貫入試験)-JACIC H2706版"_s);
  FillLogStyleList(399, 3, list);
  EXPECT_EQ(list, (QStringList{u"岩盤ボーリング-JACIC S61版"_s, u"土質ボーリング-JACIC S61版"_s,
                               u"地すべりボーリング-土木研究所H04版"_s}));
}

TEST(BedManagerSharedUnitsTest, AnEngineerIsFoundByTheFirstExactName) {
  TEngineers engineers;
  for (const QString& name : {u"山田"_s, u"佐藤"_s, u"山田"_s}) {
    TEngineerData entry;
    entry.name = name;
    engineers.Items.push_back(entry);
  }
  EXPECT_EQ(engineers.IndexOfName(u"山田"_s), 0);
  EXPECT_EQ(engineers.IndexOfName(u"佐藤"_s), 1);
  EXPECT_EQ(engineers.IndexOfName(u"山田 "_s), -1);
  EXPECT_EQ(engineers.IndexOfName(QString()), -1);
}

TEST(BedManagerSharedUnitsTest, CoordinatesFromDegreesMinutesAndSeconds) {
  struct TDmsCase {
    std::int32_t degrees, minutes;
    double seconds;
    bool negative;
    std::int64_t stored;
  };
  const TDmsCase cases[] = {
      {35, 30, 15.5, false, 1278155000},
      {-35, 30, 0.0, false, -1278000000},
      {35, 30, 0.0, true, -1278000000},
      {-35, 30, 0.0, true, -1278000000},  // the sign is applied once
      {0, 0, 0.00009, false, 0},           // truncated toward zero
      {0, 0, 0.00019, true, -1},
      {179, 59, 59.5, false, 6479995000},  // beyond 32 bits: the product is exact
      {10, 75, 0.0, false, 405000000},  // minutes are taken as they are
  };
  for (const TDmsCase& c : cases) {
    TCoodinate coordinate;
    coordinate.SetDms(c.degrees, c.minutes, c.seconds, c.negative);
    EXPECT_EQ(coordinate.GetValue(), c.stored) << c.degrees << " " << c.minutes << " " << c.seconds;
  }
  TCoodinate value;
  value.SetValue(1278155000);
  EXPECT_NEAR(static_cast<double>(value.ToDegrees()), 35.50430555555556, 1e-12);
  value.SetValue(-1278000000);
  EXPECT_EQ(static_cast<double>(value.ToDegrees()), -35.5);

  TCoodinate unset;
  TCoodinate west;
  west.SetValue(-1);
  TCoodinate east;
  east.SetValue(1);
  EXPECT_TRUE(unset < west);  // the unset mark orders first
  EXPECT_TRUE(west < east);
  EXPECT_FALSE(east < west);
  EXPECT_FALSE(east < east);
}

TEST(BedManagerSharedUnitsTest, ZeroIsAnIeeeComparison) {
  EXPECT_TRUE(IsZeroValue(0.0));
  EXPECT_TRUE(IsZeroValue(-0.0));
  EXPECT_FALSE(IsZeroValue(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(IsZeroValue(std::numeric_limits<double>::denorm_min()));
  EXPECT_FALSE(IsZeroValue(kNoValueDouble));
}

}  // namespace
