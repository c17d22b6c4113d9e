// The shared units' operations that Siteboard's main window uses: the built-in judgement table
// test, the log style list and the engineer lookup by name.
#include "Boringcombolist.h"
#include "Engineerdata.h"
#include "Judgementtable.h"

#include <QStringList>

#include <gtest/gtest.h>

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

}  // namespace
