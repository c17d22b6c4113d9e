// The core, water and drilling sections of コア情報: core classes and crushing degrees, judgement
// tables, fault zones, water levels and drilling progress, hole protection, protection pipes,
// measuring equipment, core drilling with the public form's split, core lengths and core masses.
// Each case reads a small コア情報 through the data-section frame or writes a document's lists
// through it and looks at the elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BedCoreTestHelpers.h"
#include "Bedioreaddata_core.h"
#include "Bediowritedata_core.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// Depths are held in steps of 1/100000 m, so one hundredth of a metre is 1000 steps: Depth(150) is
// 1.50 m and holds 150000, the number GetValue() gives for a depth read as 1.5.
TDepth Depth(int hundredths) { return TDepth(hundredths * 1000); }

// The value goes in unchecked, so a case can also pass -1. That is a different state from
// kNoValueInt, and many expectations below rest on telling the two apart.
TDepthIntObject DepthInt(int hundredths, std::int32_t value) {
  TDepthIntObject item;
  item.Depth = Depth(hundredths);
  item.Value = value;
  return item;
}

// The error list and the message switch outlive a single case. SetUp therefore empties the list,
// and TearDown turns the messages back on for the cases that switch them off; without that a later
// case would count foreign warnings or see no message. Messages collects the message texts so that
// a case can compare them.
class CoreSections : public testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
  void TearDown() override { SetShowErrorMessage(true); }
  TZrMessageRecorder Messages;
};

}  // namespace

// ---- core classes and crushing degrees -------------------------------------------------------

TEST_F(CoreSections, DepthClassSectionsAreReadUnderTheNamesOfTheirVersion) {
  // Read is the number of entries expected in the list: 0 where the element name belongs to
  // another version and the entry is passed over.
  struct Case {
    int Version;
    const char16_t* Element;
    size_t Read;
  };
  // The pairs for 300 and 400 swap the two names of the core shape section, so each name is read
  // in one of the versions and ignored in the other. The crack section is tried under one name in
  // 210 and another in 400.
  const Case cases[] = {
      {300, u"コア形状区分", 1},           {300, u"ボーリングコアの形状区分", 0},
      {400, u"ボーリングコアの形状区分", 1}, {400, u"コア形状区分", 0},
      {210, u"割れ目区分", 1},             {400, u"割れ目の状態区分", 1},
  };
  for (const Case& c : cases) {
    const QString n = QString::fromUtf16(c.Element);
    SCOPED_TRACE(n.toStdString() + " " + std::to_string(c.Version));
    // The child names repeat the section name: for 割れ目区分 the depth is 割れ目区分_下端深度 and the code
    // 割れ目区分_割れ目区分. One template therefore serves all the sections tried here.
    const TBoringLogDataLists lists =
        ReadCoreXml(u"<"_s + n + u"><"_s + n + u"_下端深度>1.5</"_s + n + u"_下端深度><"_s + n + u'_' + n + u">3</"_s +
                        n + u'_' + n + u"></"_s + n + u">"_s,
                    c.Version);
    // Both crack names contain 割れ目 and end in the same list, CrackClasses; the remaining names
    // belong to CoreShapeClasses.
    const auto& classes = n.contains(u"割れ目"_s) ? lists.CrackClasses : lists.CoreShapeClasses;
    ASSERT_EQ(classes.size(), c.Read);
    if (c.Read == 1) {
      EXPECT_EQ(classes[0].Depth.GetValue(), 150000);
      EXPECT_EQ(classes[0].Value, 3);
    }
  }
}

TEST_F(CoreSections, DepthClassCodeIsAskedForUpToVersion210AndEmptyGivesUnset) {
  const QString missingCode = u"<硬軟区分><硬軟区分_下端深度>2</硬軟区分_下端深度></硬軟区分>"_s;
  TBoringLogDataLists lists = ReadCoreXml(missingCode, 210);
  ASSERT_EQ(lists.HardnessClasses.size(), 1u);
  // An entry without its code element is kept with the value 0, not with kNoValueInt. The
  // difference shows when it is written: 0 becomes 000, while the unset value further down becomes
  // an empty element.
  EXPECT_EQ(lists.HardnessClasses[0].Value, 0);
  EXPECT_EQ(SectionWarnings(), QStringList{u"硬軟区分_硬軟区分は必須です"_s});
  {
    TZrXmlNode document;
    EXPECT_EQ(SectionValues(WriteCoreDocument(document, lists, 210, false), u"硬軟区分"_s, u"硬軟区分_硬軟区分"_s),
              QStringList{u"000"_s});
  }

  ClearErrors();
  // The same input gives no warning in 300. The list has to be cleared first, because a read adds
  // to the warnings already there and the one from 210 would still be counted.
  lists = ReadCoreXml(missingCode, 300);
  ASSERT_EQ(lists.HardnessClasses.size(), 1u);
  EXPECT_TRUE(SectionWarnings().isEmpty());

  lists = ReadCoreXml(u"<硬軟区分><硬軟区分_下端深度>2</硬軟区分_下端深度><硬軟区分_硬軟区分/></硬軟区分>"_s, 300);
  ASSERT_EQ(lists.HardnessClasses.size(), 1u);
  EXPECT_EQ(lists.HardnessClasses[0].Value, kNoValueInt);
  TZrXmlNode document;
  EXPECT_EQ(SectionValues(WriteCoreDocument(document, lists, 300, false), u"硬軟区分"_s, u"硬軟区分_硬軟区分"_s),
            QStringList{QString()});
}

TEST_F(CoreSections, EntryWithoutItsDepthIsSkippedWithAWarningAndTheSectionGoesOn) {
  const TBoringLogDataLists lists = ReadCoreXml(
      u"<硬軟区分><硬軟区分_下端深度>1</硬軟区分_下端深度><硬軟区分_硬軟区分>1</硬軟区分_硬軟区分></硬軟区分>"
      u"<色調><色調_下端深度>1</色調_下端深度><色調_色調名>灰</色調_色調名></色調>"
      u"<硬軟区分><硬軟区分_硬軟区分>2</硬軟区分_硬軟区分></硬軟区分>"
      u"<硬軟区分><硬軟区分_下端深度>3</硬軟区分_下端深度><硬軟区分_下端深度>9</硬軟区分_下端深度>"
      u"<硬軟区分_硬軟区分>3</硬軟区分_硬軟区分><硬軟区分_硬軟区分>8</硬軟区分_硬軟区分></硬軟区分>"_s,
      300);
  // Three 硬軟区分 entries go in and two come out: the one with code 2 has no depth. The 色調 entry
  // between them does not end the section, so entries of one section need not stand side by side.
  ASSERT_EQ(lists.HardnessClasses.size(), 2u);
  EXPECT_EQ(lists.HardnessClasses[0].Value, 1);
  // Of two depth or code elements in an entry the first counts.
  EXPECT_EQ(lists.HardnessClasses[1].Depth.GetValue(), 300000);
  EXPECT_EQ(lists.HardnessClasses[1].Value, 3);
  EXPECT_EQ(SectionWarnings(), QStringList{u"硬軟区分_下端深度は必須です"_s});
}

TEST_F(CoreSections, DepthClassesAreWrittenSortedWithThreeDigitCodes) {
  TBoringLogDataLists lists;
  lists.HardnessClasses = {DepthInt(500, 12), DepthInt(100, 7), DepthInt(300, -1)};
  // 1234500 steps are 12.345 m, which lies halfway between two hundredths and is written rounded
  // up as 12.35.
  lists.HardnessClasses[0].Depth = TDepth(1234500);  // 12.345 m
  // This entry keeps the default depth, which is unset. It sorts before all real depths and is
  // written with an empty depth element, though its code 1 still appears as 001.
  TDepthIntObject unset;
  unset.Value = 1;
  lists.HardnessClasses.push_back(unset);

  TZrXmlNode publicDoc;
  // The last argument chooses the form: false writes the public one, true the extended one. The
  // expected order is by depth, so the entries come out as unset, 1 m, 3 m and 12.35 m whatever
  // their order in the list.
  TZrXmlNode* data = WriteCoreDocument(publicDoc, lists, 300, false);
  EXPECT_EQ(SectionValues(data, u"硬軟区分"_s, u"硬軟区分_下端深度"_s),
            (QStringList{QString(), u"1.00"_s, u"3.00"_s, u"12.35"_s}));
  EXPECT_EQ(SectionValues(data, u"硬軟区分"_s, u"硬軟区分_硬軟区分"_s),
            (QStringList{u"001"_s, u"007"_s, QString(), u"012"_s}));
  // The document's own list is left in depth order.
  EXPECT_EQ(lists.HardnessClasses[1].Value, 7);

  // -1 is a code of its own in the extended form only.
  TBoringLogDataLists extended = ReadCoreDocument(lists, 300, true);
  // Index 2 is the 3 m entry, because the entry without a depth sorts to the front and 1 m follows
  // it.
  EXPECT_EQ(extended.HardnessClasses[2].Value, -1);
  TBoringLogDataLists reread = ReadCoreDocument(lists, 300, false);
  // The public form writes -1 as an empty element, and an empty element reads as unset, so the
  // difference between -1 and unset is lost on this way.
  EXPECT_EQ(reread.HardnessClasses[2].Value, kNoValueInt);
}

TEST_F(CoreSections, SectionNamesAndGatesFollowTheTargetVersion) {
  TBoringLogDataLists lists;
  lists.CoreShapeClasses = {DepthInt(100, 1)};
  lists.CoreShapeTable = {TBoringLogTable(1, u"I"_s, u"1"_s, u"棒状"_s)};
  lists.RockClasses = {DepthInt(100, 2)};
  TRangeDepthIntObject crushing;
  // Only the lower depth is set; the upper one keeps its default, since this case looks at section
  // names and not at values.
  crushing.Depth = Depth(200);
  crushing.Value = 1;
  lists.CrushingDegrees = {crushing};
  lists.CrushingDegreeTables = {TExtraTable()};
  struct Case {
    int Version;
    bool Extended;
    QStringList Present;
    QStringList Absent;
  };
  // The extended form does not widen the choice of sections by itself: 破砕度 and its table stay out
  // at 300 in both forms and appear at 400. In 110 岩級区分 is left out as well.
  const Case cases[] = {
      {110, false, {u"コア形状区分"_s, u"コア形状区分判定表"_s}, {u"岩級区分"_s, u"破砕度"_s, u"破砕度判定表"_s}},
      {300, false, {u"コア形状区分"_s, u"岩級区分"_s}, {u"破砕度"_s, u"破砕度判定表"_s, u"ボーリングコアの形状区分"_s}},
      {300, true, {u"コア形状区分"_s, u"岩級区分"_s}, {u"破砕度"_s, u"破砕度判定表"_s}},
      {400, false,
       {u"ボーリングコアの形状区分"_s, u"ボーリングコアの形状区分判定表"_s, u"岩級区分"_s, u"破砕度"_s, u"破砕度判定表"_s},
       {u"コア形状区分"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Version) + (c.Extended ? " extended" : " public"));
    // Writing can leave a document's lists in another order, so each target gets its own copy and
    // the cases do not depend on one another.
    TBoringLogDataLists copy = lists;
    TZrXmlNode document;
    const QStringList names = ChildNames(WriteCoreDocument(document, copy, c.Version, c.Extended));
    for (const QString& name : c.Present) EXPECT_TRUE(names.contains(name)) << name.toStdString();
    for (const QString& name : c.Absent) EXPECT_FALSE(names.contains(name)) << name.toStdString();
  }
}

TEST_F(CoreSections, CrushingDegreesDropEntriesWithoutLowerDepthAndFillUpperDepths) {
  // The second entry has an empty upper depth and no degree; the third has an empty lower depth.
  // The elements themselves are present in both, which matters: an empty depth element is handled
  // after reading, while a missing one drops the entry at once with a warning.
  const QString xml =
      u"<破砕度><破砕度_上端深度>0</破砕度_上端深度><破砕度_下端深度>1</破砕度_下端深度><破砕度_破砕度>2</破砕度_破砕度></破砕度>"
      u"<破砕度><破砕度_上端深度></破砕度_上端深度><破砕度_下端深度>2.5</破砕度_下端深度></破砕度>"
      u"<破砕度><破砕度_上端深度>3</破砕度_上端深度><破砕度_下端深度></破砕度_下端深度></破砕度>"_s;
  TBoringLogDataLists lists = ReadCoreXml(xml, 400);
  ASSERT_EQ(lists.CrushingDegrees.size(), 2u);
  EXPECT_EQ(lists.CrushingDegrees[0].UpperDepth.GetValue(), 0);
  EXPECT_EQ(lists.CrushingDegrees[0].Depth.GetValue(), 100000);
  EXPECT_EQ(lists.CrushingDegrees[0].Value, 2);
  // The empty upper depth is filled with the lower depth of the entry before it, here 1 m or
  // 100000.
  EXPECT_EQ(lists.CrushingDegrees[1].UpperDepth.GetValue(), 100000);
  EXPECT_EQ(lists.CrushingDegrees[1].Depth.GetValue(), 250000);
  // As with the depth classes, a missing degree element leaves 0 and not kNoValueInt.
  EXPECT_EQ(lists.CrushingDegrees[1].Value, 0);
  // The dropped entry is reported through a message and not through the warning list, which is why
  // both are checked.
  EXPECT_EQ(Messages.Texts(), QStringList{u"破砕度のデータで下端深度が設定されていないデータは読み込みされません"_s});
  EXPECT_TRUE(SectionWarnings().isEmpty());

  // With the message switch off nothing waits on a box; the entries are dropped all the same.
  Messages.Clear();
  SetShowErrorMessage(false);
  lists = ReadCoreXml(xml, 400);
  EXPECT_EQ(lists.CrushingDegrees.size(), 2u);
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(CoreSections, CrushingDegreesEndStepsRunAfterASkippedEntry) {
  SetShowErrorMessage(false);
  // The first entry has no upper depth element and is skipped during reading. The third has an
  // empty one, is kept, and takes its upper depth from the second entry. Both kept entries end at
  // different depths, 1 m and 4 m, so the filled value 100000 can only be the lower depth of the
  // entry before.
  const TBoringLogDataLists lists = ReadCoreXml(
      u"<破砕度><破砕度_下端深度>1</破砕度_下端深度></破砕度>"
      u"<破砕度><破砕度_上端深度>0</破砕度_上端深度><破砕度_下端深度>1</破砕度_下端深度></破砕度>"
      u"<破砕度><破砕度_上端深度/><破砕度_下端深度>4</破砕度_下端深度></破砕度>"_s,
      300);
  ASSERT_EQ(lists.CrushingDegrees.size(), 2u);
  EXPECT_EQ(lists.CrushingDegrees[1].UpperDepth.GetValue(), 100000);
  // The order is part of the expectation: the warning about the skipped entry comes while reading,
  // the one about the version after it. The version warning is given once for the section and not
  // once per entry.
  EXPECT_EQ(SectionWarnings(),
            (QStringList{u"破砕度_上端深度は必須です"_s, u"このバージョンにおいて破砕度は定義されていません"_s}));
}

// ---- judgement tables ------------------------------------------------------------------------

TEST_F(CoreSections, BasicTableRowsAskForClassAndDescriptionUpTo201) {
  // Row one lacks 区分 and has its description ahead of its code. Row two has nothing but a code.
  // Row three has a code that is no number and an empty 記号 element, and lacks 区分 and 説明.
  const QString xml =
      u"<硬軟区分判定表><硬軟区分判定表_説明>割れない</硬軟区分判定表_説明><硬軟区分判定表_コード>11</硬軟区分判定表_コード>"
      u"<硬軟区分判定表_記号>A</硬軟区分判定表_記号></硬軟区分判定表>"
      u"<硬軟区分判定表><硬軟区分判定表_コード>12</硬軟区分判定表_コード></硬軟区分判定表>"
      u"<硬軟区分判定表><硬軟区分判定表_コード>x</硬軟区分判定表_コード><硬軟区分判定表_記号></硬軟区分判定表_記号>"
      u"</硬軟区分判定表>"_s;
  TBoringLogDataLists lists = ReadCoreXml(xml, 201);
  // Row two is dropped because it has no 記号 element; row three stays, since an empty 記号 is enough.
  // Index 1 below is therefore the third row, whose unreadable code x becomes unset.
  ASSERT_EQ(lists.HardnessTable.size(), 2u);
  EXPECT_EQ(lists.HardnessTable[0].Code, 11);
  EXPECT_EQ(lists.HardnessTable[0].Description, u"割れない"_s);
  EXPECT_EQ(lists.HardnessTable[1].Code, kNoValueInt);
  // The four warnings follow the rows: one for the first, one for the second and two for the
  // third. The dropped row reports its missing 記号 and nothing else, although it lacks 区分 and 説明
  // too.
  EXPECT_EQ(SectionWarnings(), (QStringList{u"硬軟区分判定表_区分は必須です"_s, u"硬軟区分判定表_記号は必須です"_s,
                                         u"硬軟区分判定表_区分は必須です"_s, u"硬軟区分判定表_説明は必須です"_s}));
  ClearErrors();
  ReadCoreXml(xml, 210);
  // From 201 to 210 the demand for 区分 and 説明 falls away, but 記号 is still required, so row two is
  // the only one with a warning.
  EXPECT_EQ(SectionWarnings(), QStringList{u"硬軟区分判定表_記号は必須です"_s});

  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 300, false);
  // A set code is padded to three digits, 11 to 011, and an unset one gives an empty element. The
  // 区分 that was missing in the input is written all the same, as an empty element in both rows.
  EXPECT_EQ(SectionValues(data, u"硬軟区分判定表"_s, u"硬軟区分判定表_コード"_s), (QStringList{u"011"_s, QString()}));
  EXPECT_EQ(SectionValues(data, u"硬軟区分判定表"_s, u"硬軟区分判定表_区分"_s), (QStringList{QString(), QString()}));
}

TEST_F(CoreSections, ExtraTablesKeepTheirItemNamesRowsAndDescriptions) {
  // Item names and rows are mixed on purpose of the test input: a name, a row, a name, two rows, a
  // name. The row with 記号 B has no code. The second table is entirely empty.
  const QString xml =
      u"<岩級区分判定表><岩級区分判定表_項目名>硬さ</岩級区分判定表_項目名>"
      u"<岩級区分判定表_判定><岩級区分判定表_コード>1</岩級区分判定表_コード><岩級区分判定表_記号>A</岩級区分判定表_記号>"
      u"<岩級区分判定表_説明>硬い</岩級区分判定表_説明><岩級区分判定表_説明>新鮮</岩級区分判定表_説明></岩級区分判定表_判定>"
      u"<岩級区分判定表_項目名>割れ目</岩級区分判定表_項目名>"
      u"<岩級区分判定表_判定><岩級区分判定表_記号>B</岩級区分判定表_記号></岩級区分判定表_判定>"
      u"<岩級区分判定表_判定><岩級区分判定表_コード>12</岩級区分判定表_コード><岩級区分判定表_記号>CH</岩級区分判定表_記号>"
      u"</岩級区分判定表_判定><岩級区分判定表_項目名>風化</岩級区分判定表_項目名></岩級区分判定表>"
      u"<岩級区分判定表></岩級区分判定表>"_s;
  TBoringLogDataLists lists = ReadCoreXml(xml, 300);
  // A table with no names and no rows still counts as a table, so the list has two entries, and
  // the empty one is also written again further down.
  ASSERT_EQ(lists.RockClassTables.size(), 2u);
  const TExtraTable& table = lists.RockClassTables[0];
  EXPECT_EQ(table.ItemNames, (QStringList{u"硬さ"_s, u"割れ目"_s, u"風化"_s}));
  // The row without its code is passed over; the table keeps the others.
  ASSERT_EQ(table.Rows.size(), 2);
  EXPECT_EQ(table.Rows[0].Descriptions, (QStringList{u"硬い"_s, u"新鮮"_s}));
  EXPECT_EQ(table.Rows[1].Code, 12);
  EXPECT_EQ(SectionWarnings(), QStringList{u"岩級区分判定表_コードは必須です"_s});

  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 300, false);
  // The mixed order of the input is not kept. A table is written with its item names first and its
  // rows behind them, and within each group the order stays as read.
  EXPECT_EQ(ChildNames(FindChild(data, u"岩級区分判定表"_s)),
            (QStringList{u"岩級区分判定表_項目名"_s, u"岩級区分判定表_項目名"_s, u"岩級区分判定表_項目名"_s,
                         u"岩級区分判定表_判定"_s, u"岩級区分判定表_判定"_s}));
  EXPECT_EQ(ChildNames(data).count(u"岩級区分判定表"_s), 2);
  const TBoringLogDataLists reread = ReadCoreDocument(lists, 300, false);
  ASSERT_EQ(reread.RockClassTables.size(), 2u);
  EXPECT_EQ(reread.RockClassTables[0].Rows[1].Code, 12);
  EXPECT_EQ(reread.RockClassTables[0].Rows[0].Descriptions.size(), 2);
}

TEST_F(CoreSections, CrushingTablesBelow400WarnAndAreKept) {
  // Reading and writing differ here: a 破砕度判定表 found in a file of 300 is kept with a warning,
  // whereas writing the lists to 300 leaves that section out.
  const TBoringLogDataLists lists = ReadCoreXml(
      u"<破砕度判定表><破砕度判定表_項目名>状態</破砕度判定表_項目名></破砕度判定表>"_s, 300);
  EXPECT_EQ(lists.CrushingDegreeTables.size(), 1u);
  EXPECT_EQ(SectionWarnings(), QStringList{u"このバージョンにおいて破砕度判定表は定義されていません"_s});
}

// ---- fault zones -----------------------------------------------------------------------------

TEST_F(CoreSections, FaultPropertyCodesFollowTextsAndVersions) {
  struct Case {
    int Version;
    const char16_t* Code;      // nullptr: no code element
    const char16_t* Property;  // nullptr: no property element
    std::int32_t ReadCode;
    const char16_t* ReadText;
  };
  // A known text decides over the code: 砂.礫混り粘土状 turns code 3 into 5, and the text is then emptied
  // because the code says it all. An unknown text such as 粘土状部 stays beside its code. Code 7 needs
  // the text 破砕帯 in 300 but stands alone in 400; code 8 and an empty code without a text become
  // -1.
  const Case cases[] = {
      {110, nullptr, u"マイロナイト", 2, u""},
      {300, u"7", u"", -1, u""},
      {300, u"7", u"破砕帯", 7, u""},
      {400, u"7", u"", 7, u""},
      {300, u"3", u"砂.礫混り粘土状", 5, u""},
      {300, u"3", u"粘土状部", 3, u"粘土状部"},
      {300, u"8", u"", -1, u""},
      {300, u"", u"", -1, u""},
      {300, u"9", u"その他", 9, u"その他"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Version) + " " + QString::fromUtf16(c.Property ? c.Property : u"-").toStdString());
    const QString n = c.Version == 110 ? u"断層区分"_s : u"断層破砕帯区分"_s;
    QString xml = u"<"_s + n + u"><"_s + n + u"_上端深度>1</"_s + n + u"_上端深度><"_s + n + u"_下端深度>2</"_s + n +
                  u"_下端深度>"_s;
    // A null pointer leaves the element out, while an empty string still adds it without content.
    // The reader can see these as two different inputs.
    if (c.Code) xml += u"<"_s + n + u"_性状コード>"_s + QString::fromUtf16(c.Code) + u"</"_s + n + u"_性状コード>"_s;
    if (c.Property) xml += u"<"_s + n + u"_性状>"_s + QString::fromUtf16(c.Property) + u"</"_s + n + u"_性状>"_s;
    xml += u"</"_s + n + u">"_s;
    const TBoringLogDataLists lists = ReadCoreXml(xml, c.Version);
    ASSERT_EQ(lists.FaultFractureClasses.size(), 1u);
    EXPECT_EQ(lists.FaultFractureClasses[0].CharacterCode, c.ReadCode);
    EXPECT_EQ(lists.FaultFractureClasses[0].Character, QString::fromUtf16(c.ReadText));
  }
}

TEST_F(CoreSections, FaultZonesAreWrittenWithTheCodesOfTheTargetVersion) {
  auto zone = [](int upper, int lower, std::int32_t code, const QString& text) {
    TFaultFractureClass z;
    z.UpperDepth = Depth(upper);
    z.Depth = Depth(lower);
    z.CharacterCode = code;
    z.Character = text;
    return z;
  };
  TBoringLogDataLists lists;
  // The zones are stored with the deepest one first. Written by depth they come out with the codes
  // 2, 8, -1, 9 and 7, and the expected lists below have that order.
  lists.FaultFractureClasses = {zone(500, 600, 7, QString()), zone(100, 200, 2, QString()),
                                zone(200, 300, 8, u"x"_s), zone(300, 400, -1, QString()),
                                zone(400, 500, 9, QString())};
  struct Case {
    int Version;
    bool Extended;
    const char16_t* Child;
    QStringList Values;
  };
  const Case cases[] = {
      {300, false, u"断層破砕帯区分_性状コード", {u"2"_s, u"9"_s, QString(), u"9"_s, u"9"_s}},
      {400, false, u"断層破砕帯区分_性状コード", {u"2"_s, u"9"_s, QString(), u"9"_s, u"7"_s}},
      {300, false, u"断層破砕帯区分_性状", {QString(), u"x"_s, QString(), QString(), QString()}},
      // The old form spells coded characters out; a code 9 or -1 without a text gets no element.
      {110, false, u"断層区分_性状", {u"マイロナイト化"_s, u"x"_s, u"<none>"_s, u"<none>"_s, u"破砕帯"_s}},
      {110, false, u"断層区分_備考", {u"<none>"_s, u"<none>"_s, u"<none>"_s, u"<none>"_s, u"<none>"_s}},
      {110, true, u"断層区分_性状コード", {u"2"_s, u"9"_s, QString(), u"9"_s, u"9"_s}},
  };
  for (const Case& c : cases) {
    const QString child = QString::fromUtf16(c.Child);
    SCOPED_TRACE(child.toStdString() + " " + std::to_string(c.Version));
    TBoringLogDataLists copy = lists;
    TZrXmlNode document;
    TZrXmlNode* data = WriteCoreDocument(document, copy, c.Version, c.Extended);
    // The section name is the part of the child name before the first underscore, so 断層区分_性状 is
    // looked up in 断層区分.
    EXPECT_EQ(SectionValues(data, child.section(u'_', 0, 0), child), c.Values);
  }
}

TEST_F(CoreSections, FaultRemarksAndPropertiesWarnOnlyWhereTheVersionAsks) {
  struct Case {
    int Version;
    bool WithRemark;
    QStringList Warnings;
  };
  // The remark is required in 201 but neither in 200 before it nor in 210 after it, so the rule
  // cannot be written as a simple lower or upper bound on the version. In 110 a remark is not
  // defined, and the text given is dropped with a warning.
  const Case cases[] = {
      {110, true, {u"このバージョンにおいて断層区分_備考は定義されていません"_s}},
      {201, false, {u"断層破砕帯区分_備考は必須です"_s}},
      {200, false, {}},
      {210, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    ClearErrors();
    const QString n = c.Version == 110 ? u"断層区分"_s : u"断層破砕帯区分"_s;
    QString xml = u"<"_s + n + u"><"_s + n + u"_上端深度>1</"_s + n + u"_上端深度><"_s + n + u"_下端深度>2</"_s + n +
                  u"_下端深度><"_s + n + u"_性状>角礫状</"_s + n + u"_性状>"_s;
    if (c.WithRemark) xml += u"<"_s + n + u"_備考>メモ</"_s + n + u"_備考>"_s;
    const TBoringLogDataLists lists = ReadCoreXml(xml + u"</"_s + n + u">"_s, c.Version);
    ASSERT_EQ(lists.FaultFractureClasses.size(), 1u);
    // The input has no code element in any of the cases. The text 角礫状 alone gives code 4, and the
    // missing code brings no warning of its own, as the exact comparison of the warnings shows.
    EXPECT_EQ(lists.FaultFractureClasses[0].CharacterCode, 4);
    EXPECT_TRUE(lists.FaultFractureClasses[0].Remark.isEmpty());
    EXPECT_EQ(SectionWarnings(), c.Warnings);
  }
}

// ---- water levels and drilling progress ------------------------------------------------------

TEST_F(CoreSections, WaterLevelTypeWordsOfThePublic400FormDecodeAndEncode) {
  // Remark is the text before decoding and Left what remains of it afterwards, once the recognised
  // words have been taken out.
  struct Case {
    const char16_t* Remark;
    std::int32_t Code;
    const char16_t* Left;
  };
  // The code is a sum: the fluid gives the tens and the kind of level the units. 泥水 is 20 and 宙水
  // is 4, which makes 24; 清水 with 水位無し makes 11. Words that are not recognised stay in the remark,
  // and a remark of nothing but commas and blanks ends up empty with code 0.
  const Case cases[] = {
      {u"泥水,宙水,崩壊あり", 24, u"崩壊あり"},
      {u"被圧,", 3, u""},
      {u" , ,", 0, u""},
      {u"清水水位無し", 11, u""},
      {u"メモ,自噴", 5, u"メモ,"},
      {u"不明", 0, u"不明"},
      // A fluid word written as a level takes its 位; a "・" behind a word goes with it.
      {u"清水位・被圧", 13, u""},
      {u"泥水位", 20, u""},
      {u"被圧・清水", 13, u""},
      {u"メモ・清水", 10, u"メモ・"},
      {u"清水被圧,位置", 13, u"位置"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Remark).toStdString());
    // Decoding changes the string it is given, so each case needs a variable of its own, and the
    // return value and the remaining text are checked separately.
    QString remark = QString::fromUtf16(c.Remark);
    EXPECT_EQ(DecodeWaterLevelType(remark), c.Code);
    EXPECT_EQ(remark, QString::fromUtf16(c.Left));
  }
  // Fluid and level are written without a separator; the comma appears only between these words
  // and a remark that follows them. An unset code adds no word, so the remark then stands alone.
  EXPECT_EQ(EncodeWaterLevelType(24, u"崩壊あり"_s), u"泥水宙水,崩壊あり"_s);
  EXPECT_EQ(EncodeWaterLevelType(13, QString()), u"清水被圧"_s);
  EXPECT_EQ(EncodeWaterLevelType(kNoValueInt, u"x"_s), u"x"_s);
  // Codes outside the words come back as the sum of the words written for them.
  for (const std::int32_t code : {0, 1, 5, 10, 15, 21, 25, 93, 19}) {
    QString remark = EncodeWaterLevelType(code, QString());
    // 93 has no word for its tens, so only the 3 is written and read back. 19 has no word for its
    // units, so the 10 remains.
    const std::int32_t expected = code == 93 ? 3 : code == 19 ? 10 : code;
    EXPECT_EQ(DecodeWaterLevelType(remark), expected) << code;
  }
}

TEST_F(CoreSections, WaterLevelsReadAndWriteByVersion) {
  // The second record has no 孔内水位 element and the third no type code. Only the first of these two
  // gaps costs the record.
  const QString reading300 =
      u"<孔内水位><孔内水位_測定年月日>2009-06-29</孔内水位_測定年月日><孔内水位_掘削状況コード>0</孔内水位_掘削状況コード>"
      u"<孔内水位_孔内水位>5.1</孔内水位_孔内水位><孔内水位_水位種別コード>12</孔内水位_水位種別コード></孔内水位>"
      u"<孔内水位><孔内水位_測定年月日>2009-06-30</孔内水位_測定年月日><孔内水位_掘削状況コード>3</孔内水位_掘削状況コード>"
      u"</孔内水位>"
      u"<孔内水位><孔内水位_測定年月日>2009-07-01</孔内水位_測定年月日><孔内水位_掘削状況コード>9</孔内水位_掘削状況コード>"
      u"<孔内水位_孔内水位>4</孔内水位_孔内水位></孔内水位>"_s;
  TBoringLogDataLists lists = ReadCoreXml(reading300, 300);
  ASSERT_EQ(lists.DateWaterInfos.size(), 2u);
  // A drilling state of 0 is read as -1 and written back as an empty element; 9 passes through in
  // both directions.
  EXPECT_EQ(lists.DateWaterInfos[0].DrillingStateCode, -1);
  EXPECT_EQ(lists.DateWaterInfos[0].WaterLevelTypeCode, 12);
  EXPECT_EQ(lists.DateWaterInfos[1].DrillingStateCode, 9);
  EXPECT_EQ(SectionWarnings(), QStringList{u"孔内水位_孔内水位は必須です"_s});

  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 300, false);
  EXPECT_EQ(SectionValues(data, u"孔内水位"_s, u"孔内水位_掘削状況コード"_s), (QStringList{QString(), u"9"_s}));
  EXPECT_EQ(SectionValues(data, u"孔内水位"_s, u"孔内水位_水位種別コード"_s), (QStringList{u"12"_s, QString()}));

  // Version 400 names the drilling 削孔 and spells the type out in the remark.
  lists.DateWaterInfos[0].WaterLevelTypeRemark = u"雨天"_s;
  TZrXmlNode document400;
  data = WriteCoreDocument(document400, lists, 400, false);
  EXPECT_EQ(SectionValues(data, u"孔内水位"_s, u"孔内水位_削孔状況コード"_s), (QStringList{QString(), u"9"_s}));
  EXPECT_EQ(SectionValues(data, u"孔内水位"_s, u"孔内水位_水位種別コード"_s), (QStringList{u"<none>"_s, u"<none>"_s}));
  // Type 12 becomes the words 清水不圧, and the remark 雨天 follows behind a comma. The second record
  // has neither code nor remark and gets an empty element.
  EXPECT_EQ(SectionValues(data, u"孔内水位"_s, u"孔内水位_水位種別備考"_s), (QStringList{u"清水不圧,雨天"_s, QString()}));
  const TBoringLogDataLists reread = ReadCoreDocument(lists, 400, false);
  EXPECT_EQ(reread.DateWaterInfos[0].WaterLevelTypeCode, 12);
  EXPECT_EQ(reread.DateWaterInfos[0].WaterLevelTypeRemark, u"雨天"_s);
  // In this form the type comes from words in the remark, and no words add up to 0. A type that
  // was missing at the start is therefore 0 after the round trip, and not unset.
  EXPECT_EQ(reread.DateWaterInfos[1].WaterLevelTypeCode, 0);

  // A code element in a public 4.00 file is not defined; one missing in 2.00 is required.
  ClearErrors();
  ReadCoreXml(u"<孔内水位><孔内水位_測定年月日>d</孔内水位_測定年月日><孔内水位_削孔状況コード>1</孔内水位_削孔状況コード>"
              u"<孔内水位_孔内水位>1</孔内水位_孔内水位><孔内水位_水位種別コード>12</孔内水位_水位種別コード></孔内水位>"_s,
              400);
  // The list is not cleared between the two reads, so both warnings stand in it, in the order of
  // the reads.
  ReadCoreXml(u"<孔内水位><孔内水位_測定年月日>d</孔内水位_測定年月日><孔内水位_掘削状況コード>1</孔内水位_掘削状況コード>"
              u"<孔内水位_孔内水位>1</孔内水位_孔内水位></孔内水位>"_s,
              200);
  EXPECT_EQ(SectionWarnings(), (QStringList{u"このバージョンにおいて孔内水位_水位種別コードは定義されていません"_s,
                                         u"孔内水位_水位種別コードは必須です"_s}));
}

TEST_F(CoreSections, ExtendedFormKeepsDrawFlagCasingSizesAndFurtherCasingBottoms) {
  TBoringLogDataLists lists;
  TDateWaterInfo water;
  water.Date = u"2020-01-02"_s;
  water.WaterLevel = Depth(250);
  water.Draw = false;
  lists.DateWaterInfos = {water};
  TDateDrillingInfo day;
  day.Date = u"2020-01-02"_s;
  day.DrilledDepth = Depth(1000);
  // The sizes follow from the depths: 3 m gives 90, 6 m gives 80 and 9 m gives 70. The last one is
  // then set to unset to follow a bottom without a size through the file.
  for (const int depth : {300, 600, 900}) {
    TCasingBottom bottom;
    bottom.Depth = Depth(depth);
    bottom.Size = 100 - depth / 30;
    day.CasingBottoms.append(bottom);
  }
  day.CasingBottoms[2].Size = kNoValueInt;
  lists.DateDrillingInfos = {day};

  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 400, true);
  // The first casing bottom is the element's own text, with its size in an attribute; the further
  // ones hang below it as children whose name lacks the section prefix. That keeps the element
  // readable as a single depth.
  TZrXmlNode* casing = FindChild(FindChild(data, u"削孔工程"_s), u"削孔工程_ケーシング下端深度"_s);
  ASSERT_NE(casing, nullptr);
  EXPECT_EQ(casing->Text, u"3.00"_s);
  EXPECT_EQ(casing->Attribute.GetValue(u"size"_s), u"90"_s);
  EXPECT_EQ(ChildNames(casing), (QStringList{u"ケーシング下端深度"_s, u"ケーシング下端深度"_s}));
  EXPECT_EQ(FindChild(data, u"孔内水位"_s)->Attribute.GetValue(u"draw"_s), u"0"_s);

  const TBoringLogDataLists reread = ReadCoreDocument(lists, 400, true);
  ASSERT_EQ(reread.DateWaterInfos.size(), 1u);
  EXPECT_FALSE(reread.DateWaterInfos[0].Draw);
  ASSERT_EQ(reread.DateDrillingInfos.size(), 1u);
  const QList<TCasingBottom>& bottoms = reread.DateDrillingInfos[0].CasingBottoms;
  ASSERT_EQ(bottoms.size(), 3);
  EXPECT_EQ(bottoms[0].Size, 90);
  EXPECT_EQ(bottoms[1].Depth.GetValue(), 600000);
  EXPECT_EQ(bottoms[1].Size, 80);
  EXPECT_EQ(bottoms[2].Size, kNoValueInt);

  // The public form carries the first casing bottom only, without its size.
  const TBoringLogDataLists publicRead = ReadCoreDocument(lists, 400, false);
  // What the public form cannot carry comes back as its default: the sizes are unset, the second
  // and third bottom are gone, and the draw flag is true again although it was false in the lists.
  ASSERT_EQ(publicRead.DateDrillingInfos[0].CasingBottoms.size(), 1);
  EXPECT_EQ(publicRead.DateDrillingInfos[0].CasingBottoms[0].Size, kNoValueInt);
  EXPECT_TRUE(publicRead.DateWaterInfos[0].Draw);

  // A first casing bottom at -99.99 m leaves the casing element empty.
  lists.DateDrillingInfos[0].CasingBottoms[0].Depth = TDepth(-9999000);
  // Here -9999000 steps are the -99.99 m that stand for no depth. The target is 300, where the
  // section is called 掘削工程 and not 削孔工程 as in the 400 document above.
  TZrXmlNode noCasing;
  data = WriteCoreDocument(noCasing, lists, 300, false);
  EXPECT_EQ(SectionValues(data, u"掘削工程"_s, u"掘削工程_ケーシング下端深度"_s), QStringList{QString()});
}

TEST_F(CoreSections, Version110SplitsDatesAndTakesTheDrilledDepthOfTheDay) {
  TBoringLogDataLists lists;
  auto water = [](const QString& date) {
    TDateWaterInfo w;
    w.Date = date;
    w.WaterLevel = Depth(120);
    w.WaterLevelTypeRemark = u"不圧"_s;
    return w;
  };
  // The three dates differ in form: a full one, one with a single-digit day and one without a day.
  // The drilling records below have 1998-10-22 and 1998-10-03.
  lists.DateWaterInfos = {water(u"1998-10-22"_s), water(u"1998-10-3"_s), water(u"1998-11"_s)};
  TDateDrillingInfo day;
  day.Date = u"1998-10-22"_s;
  day.DrilledDepth = Depth(1550);
  TDateDrillingInfo other;
  other.Date = u"1998-10-03"_s;
  other.DrilledDepth = Depth(800);
  lists.DateDrillingInfos = {day, other};

  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 110, false);
  // The drilled depth is looked up by the date as it is written. 1998-10-22 finds 15.50; 1998-10-3
  // does not match 1998-10-03, and 1998-11 has no record, so both get -99.99.
  EXPECT_EQ(SectionValues(data, u"孔内水位"_s, u"孔内水位_掘削深度"_s),
            (QStringList{u"15.50"_s, u"-99.99"_s, u"-99.99"_s}));
  // A date of fewer parts writes the parts it lacks empty.
  EXPECT_EQ(SectionValues(data, u"孔内水位"_s, u"孔内水位_測定日"_s), (QStringList{u"22"_s, u"3"_s, QString()}));
  EXPECT_EQ(SectionValues(data, u"掘削工程"_s, u"掘削工程_測定月"_s), (QStringList{u"10"_s, u"10"_s}));

  const TBoringLogDataLists reread = ReadCoreDocument(lists, 110, false);
  ASSERT_EQ(reread.DateWaterInfos.size(), 3u);
  // The date is put together again from year, month and day with hyphens between them. The empty
  // day leaves the hyphen at the end.
  EXPECT_EQ(reread.DateWaterInfos[2].Date, u"1998-11-"_s);
  EXPECT_EQ(reread.DateWaterInfos[0].WaterLevelTypeRemark, u"不圧"_s);
  ASSERT_EQ(reread.DateDrillingInfos.size(), 2u);
  // The records were stored without any casing bottom, yet each file record read gives one with
  // unset depth. An empty list does not survive the round trip as an empty list.
  EXPECT_EQ(reread.DateDrillingInfos[0].CasingBottoms.size(), 1);
  EXPECT_TRUE(reread.DateDrillingInfos[0].CasingBottoms[0].Depth.IsNoValue());
}

TEST_F(CoreSections, DrillingProgressCasingIsRequiredIn200Only) {
  const QString xml = u"<掘削工程><掘削工程_測定年月日>d</掘削工程_測定年月日><掘削工程_掘進深度>3</掘削工程_掘進深度></掘削工程>"_s;
  TBoringLogDataLists lists = ReadCoreXml(xml, 200);
  ASSERT_EQ(lists.DateDrillingInfos.size(), 1u);
  // The missing casing element brings a warning in 200, but the record itself is kept.
  EXPECT_EQ(SectionWarnings(), QStringList{u"掘削工程_ケーシング下端深度は必須です"_s});
  ClearErrors();
  // Without the element, as with an empty one, the record has one casing bottom with unset
  // depth and size, which a save writes back as an empty element.
  for (const int version : {200, 201, 300}) {
    SCOPED_TRACE(version);
    lists = ReadCoreXml(xml, version);
    ASSERT_EQ(lists.DateDrillingInfos.size(), 1u);
    ASSERT_EQ(lists.DateDrillingInfos[0].CasingBottoms.size(), 1);
    EXPECT_TRUE(lists.DateDrillingInfos[0].CasingBottoms[0].Depth.IsNoValue());
    EXPECT_EQ(lists.DateDrillingInfos[0].CasingBottoms[0].Size, kNoValueInt);
  }
  ClearErrors();
  // The read at 200 inside the loop has added its warning again, so the list was emptied just
  // before; what is checked now comes from 201 alone.
  ReadCoreXml(xml, 201);
  EXPECT_TRUE(SectionWarnings().isEmpty());
}

// ---- hole protection, protection pipes, measuring equipment --------------------------------

TEST_F(CoreSections, HoleProtectionAndPipeCodesMapToTheirChoiceLists) {
  // Wall protection code 4 and pipe code 5 are not taken over in this version and become -1. The
  // hole diameter x is no number and becomes unset. The measuring entry has its upper depth below
  // its lower one and is kept as it stands.
  TBoringLogDataLists lists = ReadCoreXml(
      u"<孔径孔壁保護><孔径孔壁保護_下端深度>5</孔径孔壁保護_下端深度><孔径孔壁保護_孔径>86</孔径孔壁保護_孔径>"
      u"<孔径孔壁保護_孔壁保護コード>4</孔径孔壁保護_孔壁保護コード></孔径孔壁保護>"
      u"<孔径孔壁保護><孔径孔壁保護_下端深度>2</孔径孔壁保護_下端深度><孔径孔壁保護_孔径>x</孔径孔壁保護_孔径>"
      u"<孔径孔壁保護_孔壁保護コード>2</孔径孔壁保護_孔壁保護コード><孔径孔壁保護_孔壁保護実施理由>崩壊</孔径孔壁保護_孔壁保護実施理由>"
      u"</孔径孔壁保護>"
      u"<保孔管><保孔管_下端深度>3</保孔管_下端深度><保孔管_種別コード>4</保孔管_種別コード></保孔管>"
      u"<保孔管><保孔管_下端深度>4</保孔管_下端深度><保孔管_種別コード>5</保孔管_種別コード></保孔管>"
      u"<計測機器><計測機器_上端深度>9</計測機器_上端深度><計測機器_下端深度>1</計測機器_下端深度>"
      u"<計測機器_機器種別>孔内傾斜計</計測機器_機器種別></計測機器>"_s,
      300);
  ASSERT_EQ(lists.PoreSizeProtections.size(), 2u);
  // In the file the entry at 5 m comes first, but index 0 is the one at 2 m with code 2.
  EXPECT_EQ(lists.PoreSizeProtections[0].WallProtectionCode, 2);  // sorted by depth after reading
  EXPECT_EQ(lists.PoreSizeProtections[0].HoleDiameter, kNoValueInt);
  EXPECT_EQ(lists.PoreSizeProtections[1].WallProtectionCode, -1);
  ASSERT_EQ(lists.ProtectionTubes.size(), 2u);
  EXPECT_EQ(lists.ProtectionTubes[1].PipeTypeCode, -1);
  ASSERT_EQ(lists.MeasuringEquipments.size(), 1u);
  EXPECT_EQ(lists.MeasuringEquipments[0].UpperDepth.GetValue(), 900000);

  // On writing, 0 and 7 are both replaced by 9, while the -1 of the other entry gives an empty
  // element: a code outside the choice list and no code at all are written differently.
  lists.ProtectionTubes[0].PipeTypeCode = 0;
  lists.PoreSizeProtections[0].WallProtectionCode = 7;
  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 300, false);
  EXPECT_EQ(SectionValues(data, u"孔径孔壁保護"_s, u"孔径孔壁保護_孔壁保護コード"_s), (QStringList{u"9"_s, QString()}));
  EXPECT_EQ(SectionValues(data, u"保孔管"_s, u"保孔管_種別コード"_s), (QStringList{u"9"_s, QString()}));
  // The input had no 備考, and the element is written nevertheless, without content.
  EXPECT_EQ(SectionValues(data, u"計測機器"_s, u"計測機器_備考"_s), QStringList{QString()});

  // A 2.00 file must carry the wall-protection code.
  ClearErrors();
  ReadCoreXml(u"<孔径孔壁保護><孔径孔壁保護_下端深度>5</孔径孔壁保護_下端深度><孔径孔壁保護_孔径>86</孔径孔壁保護_孔径>"
              u"</孔径孔壁保護>"_s,
              200);
  EXPECT_EQ(SectionWarnings(), QStringList{u"孔径孔壁保護_孔壁保護コードは必須です"_s});
}

TEST_F(CoreSections, Version110HoleProtectionCarriesTheDrillingFluid) {
  TBoringLogDataLists lists;
  // The entries are stored with the deeper one first, so that the upper depths depend on the
  // sorting.
  for (const int depth : {750, 300}) {
    TPoreSizeProtection item;
    item.Depth = Depth(depth);
    item.HoleDiameter = 66;
    item.WallProtectionMethod = u"ケーシング"_s;
    lists.PoreSizeProtections.push_back(item);
  }
  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 110, false);
  // The upper depth is not stored in the list; it is taken from the entry above in depth order.
  // The entry at 3 m has none above it and gets an empty element, the one at 7.50 m starts at
  // 3.00.
  EXPECT_EQ(SectionValues(data, u"孔径孔壁保護"_s, u"孔径孔壁保護_上端深度"_s), (QStringList{QString(), u"3.00"_s}));
  EXPECT_EQ(SectionValues(data, u"孔径孔壁保護"_s, u"孔径孔壁保護_送水条件"_s), (QStringList{QString(), QString()}));
  const TBoringLogDataLists reread = ReadCoreDocument(lists, 110, false);
  ASSERT_EQ(reread.PoreSizeProtections.size(), 2u);
  // The lists had no water supplies. Reading a 110 file makes one for each hole protection entry
  // from its 送水条件 element, and an empty element gives code 9 without a text.
  ASSERT_EQ(reread.WaterSupplies.size(), 2u);
  EXPECT_EQ(reread.WaterSupplies[0].WaterKindCode, 9);
  EXPECT_TRUE(reread.WaterSupplies[0].WaterKind.isEmpty());

  struct Case {
    const char16_t* Fluid;
    std::int32_t Code;
    const char16_t* Kind;
  };
  // Only the bare word is turned into a code, and its text is then left empty. 泥水 ベントナイト contains
  // a known word but is more than that word, so it becomes 9 and the whole text is kept.
  const Case cases[] = {{u"無水", 1, u""}, {u"清水", 2, u""}, {u"泥水", 3, u""}, {u"泥水 ベントナイト", 9, u"泥水 ベントナイト"}};
  for (const Case& c : cases) {
    const TBoringLogDataLists read = ReadCoreXml(
        u"<孔径孔壁保護><孔径孔壁保護_上端深度/><孔径孔壁保護_下端深度>2</孔径孔壁保護_下端深度><孔径孔壁保護_孔径>66</孔径孔壁保護_孔径>"
        u"<孔径孔壁保護_孔壁保護>泥水</孔径孔壁保護_孔壁保護><孔径孔壁保護_送水条件>"_s +
            QString::fromUtf16(c.Fluid) + u"</孔径孔壁保護_送水条件></孔径孔壁保護>"_s,
        110);
    ASSERT_EQ(read.WaterSupplies.size(), 1u);
    // The supply takes over the lower depth of the hole protection entry, 2 m here. Its kind
    // follows 送水条件 and not 孔壁保護, which says 泥水 in each of these inputs.
    EXPECT_EQ(read.WaterSupplies[0].Depth.GetValue(), 200000);
    EXPECT_EQ(read.WaterSupplies[0].WaterKindCode, c.Code);
    EXPECT_EQ(read.WaterSupplies[0].WaterKind, QString::fromUtf16(c.Kind));
  }
}

// ---- core drilling ---------------------------------------------------------------------------

TEST_F(CoreSections, PublicFormJoinsDrillingSpeedsAndCoreRecoveriesByDepth) {
  const TBoringLogDataLists lists = ReadCoreXml(
      u"<掘進速度><掘進速度_下端深度>2</掘進速度_下端深度><掘進速度_掘進速度>30</掘進速度_掘進速度></掘進速度>"
      u"<掘進速度><掘進速度_下端深度>1</掘進速度_下端深度><掘進速度_掘進速度>20</掘進速度_掘進速度></掘進速度>"
      u"<コア採取率><コア採取率_下端深度>2</コア採取率_下端深度><コア採取率_採取率>95</コア採取率_採取率></コア採取率>"
      u"<コア採取率><コア採取率_下端深度>3</コア採取率_下端深度><コア採取率_採取率>80</コア採取率_採取率></コア採取率>"_s,
      300);
  ASSERT_EQ(lists.DrillingCoreInfos.size(), 3u);
  struct Expect {
    int Depth;
    std::int32_t Speed;
    std::int32_t Recovery;
  };
  // Speeds exist at 1 m and 2 m, recoveries at 2 m and 3 m. Only 2 m has both, and the other two
  // records keep one field unset. The speeds stand in the file with 2 m first, so the result is
  // also in depth order.
  const Expect expected[] = {{100000, 20, kNoValueInt}, {200000, 30, 95}, {300000, kNoValueInt, 80}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TDrillingCoreInfo& info = lists.DrillingCoreInfos[i];
    EXPECT_EQ(info.Depth.GetValue(), expected[i].Depth);
    EXPECT_EQ(info.DrillingSpeed.GetValue(), expected[i].Speed);
    EXPECT_EQ(info.CoreRecovery.GetValue(), expected[i].Recovery);
    if (!info.DrillingSpeed.IsNoValue()) {
      EXPECT_EQ(info.DrillingSpeed.GetTag(), kTagUser);
    }
  }
}

// The join by depth gives what a search of the whole record list for every entry gives: the
// first record of that depth, the records of the first series before any added one. Series
// with repeated, unset and unordered depths, against that search.
TEST_F(CoreSections, JoinsByDepthAsASearchOfTheWholeListWould) {
  // The plain search that the joined result is measured against. It looks through the whole list
  // for every recovery, which is slow for long series but leaves little room for doubt about which
  // record is meant.
  const auto searched = [](const std::vector<TDepthIntObject>& speeds, const std::vector<TDepthIntObject>& recoveries) {
    std::vector<TDrillingCoreInfo> list;
    const auto set = [](TTaggedInt& field, std::int32_t value) {
      // An unset value must not touch the field. Both value and tag are compared later, and
      // writing the user tag with an unset value would give a different tag than a field left
      // alone.
      if (!IsNoValueInt(value)) field = TTaggedInt(value, kTagUser);
    };
    // Each speed opens a record of its own, even if its depth is already there. Depths repeated in
    // the first series therefore stay repeated in the result.
    for (const TDepthIntObject& speed : speeds) {
      TDrillingCoreInfo info;
      info.Depth = speed.Depth;
      set(info.DrillingSpeed, speed.Value);
      list.push_back(info);
    }
    for (const TDepthIntObject& recovery : recoveries) {
      // The search sees the records added for earlier recoveries too. Two recoveries of the same
      // new depth thus share one record, and the later one replaces the value unless it is unset.
      auto found = std::find_if(list.begin(), list.end(), [&](const TDrillingCoreInfo& info) {
        return info.Depth.GetValue() == recovery.Depth.GetValue();
      });
      if (found == list.end()) {
        TDrillingCoreInfo info;
        info.Depth = recovery.Depth;
        list.push_back(info);
        // Adding to the vector may move its contents and makes the old iterator unusable, so found
        // has to be taken anew from the end.
        found = list.end() - 1;
      }
      set(found->CoreRecovery, recovery.Value);
    }
    // The sort must be stable: records of equal depth have to keep the order in which they were
    // added, because the comparison goes index by index.
    std::stable_sort(list.begin(), list.end(),
                     [](const TDrillingCoreInfo& a, const TDrillingCoreInfo& b) { return a.Depth < b.Depth; });
    return list;
  };
  // A fixed start value gives the same series in each run, so a failing round number can be run
  // again and shows the same data.
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t range) {
    // The unsigned arithmetic wraps around, which is well defined. The lowest eight bits are
    // thrown away before the remainder is taken, since the low bits of such a generator repeat
    // after short periods. The range must not be 0.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % range;
  };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // There are between one and eight different depths for up to eleven entries in a series, so
    // repeated depths come up often.
    const std::uint32_t depths = 1 + next(8);
    const auto series = [&](std::uint32_t count) {
      std::vector<TDepthIntObject> out;
      for (std::uint32_t i = 0; i < count; ++i) {
        TDepthIntObject item;
        const std::uint32_t d = next(depths + 1);
        // One draw out of depths + 1 leaves the depth unset; the others are multiples of 0.50 m
        // starting at 0. With three depths the choices are 0, 0.50, 1.00 and unset.
        item.Depth = d == depths ? TDepth() : Depth(static_cast<int>(d) * 50);
        item.Value = next(5) == 0 ? kNoValueInt : static_cast<std::int32_t>(next(100));
        out.push_back(item);
      }
      // About half of the series are put into depth order, so the join meets ordered as well as
      // unordered input. Entries with an unset depth go to the front here.
      if (next(2) == 0) std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Depth < b.Depth; });
      return out;
    };
    std::vector<TDepthIntObject> speeds = series(next(12));
    std::vector<TDepthIntObject> recoveries = series(next(12));
    // The expected list is worked out before the join is called, so it does not depend on what the
    // join may do to the two series it is handed.
    const std::vector<TDrillingCoreInfo> expected = searched(speeds, recoveries);
    TBoringLogDataLists lists;
    const TBoringVersion version{300};
    TBedSectionContext context{lists, version, false};
    ASSERT_TRUE(MergeCoreDrillingInfo(context, speeds, recoveries));
    // The sizes have to agree before the loop goes through both lists with one index; a mere
    // EXPECT would let it read past the end.
    ASSERT_EQ(lists.DrillingCoreInfos.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const TDrillingCoreInfo& got = lists.DrillingCoreInfos[i];
      EXPECT_EQ(got.Depth.GetValue(), expected[i].Depth.GetValue()) << i;
      EXPECT_EQ(got.DrillingSpeed.GetValue(), expected[i].DrillingSpeed.GetValue()) << i;
      EXPECT_EQ(got.DrillingSpeed.GetTag(), expected[i].DrillingSpeed.GetTag()) << i;
      EXPECT_EQ(got.CoreRecovery.GetValue(), expected[i].CoreRecovery.GetValue()) << i;
      EXPECT_EQ(got.CoreRecovery.GetTag(), expected[i].CoreRecovery.GetTag()) << i;
    }
  }
}

TEST_F(CoreSections, RunEntriesKeepTheirDepthWhenTheValueIsEmptyOrUnreadable) {
  struct Case {
    const char16_t* Speed;
    std::int32_t Value;  // the joined drilling speed
    bool Warned;
  };
  // 80.00 counts as the whole number 80, while 1.6 does not. An empty value and an unreadable one
  // both end as -1, but only the unreadable one brings a warning, and in both cases the depth of 2
  // m is kept.
  const Case cases[] = {{u"80.00", 80, false}, {u"45", 45, false}, {u"", -1, false},
                        {u"120～150", -1, true}, {u"－", -1, true},  {u"1.6", -1, true}};
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.Speed);
    SCOPED_TRACE(text.toStdString());
    ClearErrors();
    const TBoringLogDataLists lists = ReadCoreXml(
        u"<掘進速度><掘進速度_下端深度>2.00</掘進速度_下端深度><掘進速度_掘進速度>"_s + text +
            u"</掘進速度_掘進速度></掘進速度><コア採取率><コア採取率_下端深度>2.00</コア採取率_下端深度>"
            u"<コア採取率_採取率>"_s + text + u"</コア採取率_採取率></コア採取率>"_s,
        300);
    ASSERT_EQ(lists.DrillingCoreInfos.size(), 1u);
    EXPECT_EQ(lists.DrillingCoreInfos[0].Depth.GetValue(), 200000);
    EXPECT_EQ(lists.DrillingCoreInfos[0].DrillingSpeed.GetValue(), c.Value);
    EXPECT_EQ(lists.DrillingCoreInfos[0].CoreRecovery.GetValue(), c.Value);
    QStringList warnings;
    if (c.Warned) {
      // Each expected string joins message, place and value of a warning. The place is the depth
      // text of the entry, 2.00, which lets a reader of the warning find it. The speed section
      // stands first in the file and so warns first.
      warnings << u"掘進速度_掘進速度は数値でありません|2.00|"_s + text << u"コア採取率_採取率は数値でありません|2.00|"_s + text;
    }
    QStringList read;
    for (int i = 0; i < GetWarningCount(); ++i) {
      const ErrorRecord& w = GetWarning(i);
      // Only warnings that speak of 数値 are compared; others in the list would not disturb the
      // case.
      if (w.Message.contains(u"数値"_s)) read << w.Message + u'|' + w.Place + u'|' + w.Value;
    }
    EXPECT_EQ(read, warnings);
  }
  // A missing recovery (allowed from 2.10 on) is an empty one; an entry with neither depth
  // nor value is dropped.
  const TBoringLogDataLists lists = ReadCoreXml(
      u"<コア採取率><コア採取率_下端深度>3.00</コア採取率_下端深度></コア採取率>"
      u"<掘進速度><掘進速度_下端深度></掘進速度_下端深度><掘進速度_掘進速度></掘進速度_掘進速度></掘進速度>"_s,
      300);
  ASSERT_EQ(lists.DrillingCoreInfos.size(), 1u);
  EXPECT_EQ(lists.DrillingCoreInfos[0].Depth.GetValue(), 300000);
  EXPECT_EQ(lists.DrillingCoreInfos[0].CoreRecovery.GetValue(), -1);
  // The recovery entry exists at 3 m, so its missing value is -1. No speed entry has that depth,
  // so the speed is unset. This is how the joined record remembers which of the two sections had
  // an entry.
  EXPECT_TRUE(lists.DrillingCoreInfos[0].DrillingSpeed.IsNoValue());
}

TEST_F(CoreSections, PublicFormSplitsCoreDrillingIntoSpeedsAndRecoveries) {
  TBoringLogDataLists lists;
  auto run = [](int depth, std::int32_t speed, std::int32_t recovery) {
    TDrillingCoreInfo info;
    info.Depth = Depth(depth);
    info.DrillingSpeed = TTaggedInt(speed, kTagAuto);
    info.CoreRecovery = TTaggedInt(recovery, kTagAuto);
    info.StartTime = u"9:00"_s;
    return info;
  };
  // The two kinds of missing value decide about the entries: -1 gives an entry, kNoValueInt gives
  // none. The run at 3 m therefore appears in both sections, the one at 1 m among the speeds only
  // and the one at 2 m among the recoveries only.
  lists.DrillingCoreInfos = {run(300, -1, -1), run(100, 25, kNoValueInt), run(200, kNoValueInt, 90)};
  for (const int version : {300, 400}) {
    SCOPED_TRACE(version);
    TBoringLogDataLists copy = lists;
    TZrXmlNode document;
    TZrXmlNode* data = WriteCoreDocument(document, copy, version, false);
    const QString speed = version == 400 ? u"削孔速度"_s : u"掘進速度"_s;
    // A speed of -1 is an entry with a depth and an empty value.
    EXPECT_EQ(SectionValues(data, speed, speed + u"_下端深度"_s), (QStringList{u"1.00"_s, u"3.00"_s}));
    EXPECT_EQ(SectionValues(data, speed, speed + u'_' + speed), (QStringList{u"25"_s, QString()}));
    EXPECT_EQ(SectionValues(data, u"コア採取率"_s, u"コア採取率_下端深度"_s), (QStringList{u"2.00"_s, u"3.00"_s}));
    EXPECT_EQ(SectionValues(data, u"コア採取率"_s, u"コア採取率_採取率"_s), (QStringList{u"90"_s, QString()}));
    EXPECT_FALSE(ChildNames(data).contains(u"コア掘進情報"_s));
  }
}

TEST_F(CoreSections, ExtendedCoreDrillingKeepsEveryFieldAndTag) {
  TBoringLogDataLists lists;
  TDrillingCoreInfo info;
  info.Depth = Depth(150);
  info.DrillingSpeed = TTaggedInt(40, kTagAuto);
  info.AdvanceLength = TTaggedInt(100, kTagAuto);
  info.CoreLength = 95;
  info.CoreRecovery = TTaggedInt(-1, kTagUser);
  info.StartTime = u"9:10"_s;
  info.EndTime = u"9:50"_s;
  TDrillingCoreInfo empty;
  // This run has a depth and nothing else; it shows what becomes of the tags of unset fields,
  // which come back as kTagOther.
  empty.Depth = Depth(300);
  lists.DrillingCoreInfos = {info, empty};

  const TBoringLogDataLists reread = ReadCoreDocument(lists, 400, true);
  ASSERT_EQ(reread.DrillingCoreInfos.size(), 2u);
  const TDrillingCoreInfo& back = reread.DrillingCoreInfos[0];
  EXPECT_EQ(back.DrillingSpeed.GetValue(), 40);
  EXPECT_EQ(back.DrillingSpeed.GetTag(), kTagAuto);
  // The drilled length is plain text without OWNER: its automatic tag comes back as the user's.
  EXPECT_EQ(back.AdvanceLength.GetValue(), 100);
  EXPECT_EQ(back.AdvanceLength.GetTag(), kTagUser);
  EXPECT_EQ(back.CoreLength, 95);
  // Unlike in the public form, -1 is written as a value here, so it returns together with its tag.
  EXPECT_EQ(back.CoreRecovery.GetValue(), -1);
  EXPECT_EQ(back.CoreRecovery.GetTag(), kTagUser);
  EXPECT_EQ(back.StartTime, u"9:10"_s);
  EXPECT_EQ(back.EndTime, u"9:50"_s);
  EXPECT_EQ(reread.DrillingCoreInfos[1].DrillingSpeed.GetTag(), kTagOther);
  EXPECT_EQ(reread.DrillingCoreInfos[1].AdvanceLength.GetTag(), kTagOther);

  // A run lacking one of its elements is passed over with a warning.
  ClearErrors();
  const TBoringLogDataLists partial = ReadCoreXml(
      u"<コア掘進情報><コア掘進情報_下端深度>1</コア掘進情報_下端深度></コア掘進情報>"_s, 400, true);
  EXPECT_TRUE(partial.DrillingCoreInfos.empty());
  // The run has only its depth, but just the first missing element is named: reading of the entry
  // stops there.
  EXPECT_EQ(SectionWarnings(), QStringList{u"コア掘進情報_掘進速度は必須です"_s});
}

TEST_F(CoreSections, WaterSupplyKindsFollowTheVersion) {
  auto supply = [](int depth, std::int32_t code, const QString& kind) {
    TWaterSupply s;
    s.Depth = Depth(depth);
    // The first argument is the number of decimals, the second the value in units of the last one:
    // 15000 with four decimals is 1.5.
    s.WaterPressure = TFixFloat(4, 15000);
    s.SupplyVolume = 30;
    s.DrainVolume = 20;
    s.WaterKindCode = code;
    s.WaterKind = kind;
    return s;
  };
  struct Case {
    int Version;
    std::int32_t Code;
    const char16_t* Kind;
    const char16_t* WrittenCode;
    const char16_t* WrittenKind;
    std::int32_t ReadCode;
    const char16_t* ReadKind;
  };
  // Codes 4 and 5 have no place in 300 and are written as 9 with their name as text; read again
  // they stay 9 with that text. In 400 code 4 is written as it is, and a 9 with the text 界面活性剤 is
  // read as 4 with the text emptied. Code 0 also goes out as 9, without a text.
  const Case cases[] = {
      {300, 4, u"", u"9", u"界面活性剤", 9, u"界面活性剤"},
      {300, 5, u"", u"9", u"増粘剤", 9, u"増粘剤"},
      {400, 4, u"", u"4", u"", 4, u""},
      {400, 9, u"界面活性剤", u"9", u"界面活性剤", 4, u""},
      {300, 2, u"", u"2", u"", 2, u""},
      {300, 0, u"", u"9", u"", 9, u""},
      {300, 9, u"ポリマー", u"9", u"ポリマー", 9, u"ポリマー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Version) + " " + std::to_string(c.Code));
    TBoringLogDataLists lists;
    lists.WaterSupplies = {supply(100, c.Code, QString::fromUtf16(c.Kind))};
    TBoringLogDataLists copy = lists;
    TZrXmlNode document;
    TZrXmlNode* data = WriteCoreDocument(document, copy, c.Version, false);
    EXPECT_EQ(SectionValues(data, u"送水条件"_s, u"送水条件_送水種類コード"_s), QStringList{QString::fromUtf16(c.WrittenCode)});
    EXPECT_EQ(SectionValues(data, u"送水条件"_s, u"送水条件_送水種類"_s), QStringList{QString::fromUtf16(c.WrittenKind)});
    const TBoringLogDataLists reread = ReadCoreDocument(lists, c.Version, false);
    ASSERT_EQ(reread.WaterSupplies.size(), 1u);
    EXPECT_EQ(reread.WaterSupplies[0].WaterKindCode, c.ReadCode);
    EXPECT_EQ(reread.WaterSupplies[0].WaterKind, QString::fromUtf16(c.ReadKind));
  }
  const TBoringLogDataLists code5 = ReadCoreXml(
      u"<送水条件><送水条件_下端深度>1</送水条件_下端深度><送水条件_送水圧>1</送水条件_送水圧><送水条件_送水量>1</送水条件_送水量>"
      u"<送水条件_排水量>1</送水条件_排水量><送水条件_送水種類コード>5</送水条件_送水種類コード></送水条件>"_s,
      300);
  ASSERT_EQ(code5.WaterSupplies.size(), 1u);
  // Writing 5 to 300 turns it into 9 and a text, but a bare 5 found in a file of 300 is not
  // translated and becomes -1.
  EXPECT_EQ(code5.WaterSupplies[0].WaterKindCode, -1);
}

TEST_F(CoreSections, WaterSuppliesTakeMissingValuesFromTheNextDeeperInterval) {
  auto supply = [](int depth, int pressure, std::int32_t volume, std::int32_t code, const QString& kind) {
    TWaterSupply s;
    s.Depth = Depth(depth);
    s.WaterPressure = TFixFloat(4, pressure);
    s.SupplyVolume = volume;
    s.DrainVolume = volume;
    s.WaterKindCode = code;
    s.WaterKind = kind;
    return s;
  };
  TBoringLogDataLists lists;
  // Stored out of order: 8 m (nothing set), 2 m (pressure unset), 5 m (all set), 1 m (code -1, no volume).
  lists.WaterSupplies = {supply(800, kNoValueInt, kNoValueInt, -1, QString()),
                         supply(200, kNoValueInt, 40, 9, QString()), supply(500, 12500, 30, 9, u"ポリマー"_s),
                         supply(100, 10000, -1, -1, QString())};
  struct Case {
    bool Extended;
    QStringList Depths;
    QStringList Pressures;
    QStringList Volumes;
    QStringList Codes;
    QStringList Kinds;
  };
  // The 2 m entry keeps its volume 40 and code 9 and takes pressure 1.25 and the kind ポリマー from 5
  // m. At 1 m the volume and the code are -1, which is not a gap, so nothing is filled in; the
  // volume is written as -1 in the extended form and empty in the public one. Nothing lies below 8
  // m, so that entry stays empty.
  const Case cases[] = {
      {false,
       {u"1.00"_s, u"2.00"_s, u"5.00"_s, u"8.00"_s},
       {u"1.0"_s, u"1.25"_s, u"1.25"_s, QString()},
       {QString(), u"40"_s, u"30"_s, QString()},
       {QString(), u"9"_s, u"9"_s, QString()},
       {QString(), u"ポリマー"_s, u"ポリマー"_s, QString()}},
      {true,
       {u"1.00"_s, u"2.00"_s, u"5.00"_s, u"8.00"_s},
       {u"1.0000"_s, u"1.2500"_s, u"1.2500"_s, QString()},
       {u"-1"_s, u"40"_s, u"30"_s, QString()},
       {QString(), u"9"_s, u"9"_s, QString()},
       {QString(), u"ポリマー"_s, u"ポリマー"_s, QString()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Extended);
    TBoringLogDataLists copy = lists;
    TZrXmlNode document;
    TZrXmlNode* data = WriteCoreDocument(document, copy, 300, c.Extended);
    EXPECT_EQ(SectionValues(data, u"送水条件"_s, u"送水条件_下端深度"_s), c.Depths);
    EXPECT_EQ(SectionValues(data, u"送水条件"_s, u"送水条件_送水圧"_s), c.Pressures);
    EXPECT_EQ(SectionValues(data, u"送水条件"_s, u"送水条件_送水量"_s), c.Volumes);
    EXPECT_EQ(SectionValues(data, u"送水条件"_s, u"送水条件_送水種類コード"_s), c.Codes);
    EXPECT_EQ(SectionValues(data, u"送水条件"_s, u"送水条件_送水種類"_s), c.Kinds);
    // The document's own list is neither sorted nor filled.
    EXPECT_EQ(copy.WaterSupplies[0].Depth.GetValue(), 800000);
    EXPECT_TRUE(copy.WaterSupplies[1].WaterPressure.IsNoValue());
  }
}

TEST_F(CoreSections, DrillingConditionsWriteTheirPublicAndExtendedForms) {
  TBoringLogDataLists lists;
  TPressingCondition pressing;
  pressing.Depth = Depth(100);
  pressing.FeedPressure = TFixFloat(4, 12500);
  lists.PressingConditions = {pressing};
  // The deeper entry is stored first, and the expected lists begin with the 120 of the 1 m entry.
  // The -1 at 2 m is empty in the public form and -1 in the extended one.
  lists.RotationSpeeds = {DepthInt(200, -1), DepthInt(100, 120)};
  TTubeBit bit;
  bit.Depth = Depth(100);
  bit.CoreTubeName = u"ダブルコアチューブ"_s;
  lists.TubeBits = {bit};
  struct Case {
    bool Extended;
    const char16_t* Pressure;
    QStringList Rotations;
  };
  // The public form keeps the decimals the value needs (at least one, at most four).
  const Case cases[] = {{false, u"1.25", {u"120"_s, QString()}}, {true, u"1.2500", {u"120"_s, u"-1"_s}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Extended);
    TBoringLogDataLists copy = lists;
    TZrXmlNode document;
    TZrXmlNode* data = WriteCoreDocument(document, copy, 300, c.Extended);
    EXPECT_EQ(SectionValues(data, u"給圧条件"_s, u"給圧条件_給圧"_s), QStringList{QString::fromUtf16(c.Pressure)});
    EXPECT_EQ(SectionValues(data, u"回転数"_s, u"回転数_回転数"_s), c.Rotations);
    // No bit name was set, and both forms still write its element, empty.
    EXPECT_EQ(SectionValues(data, u"コアチューブビット"_s, u"コアチューブビット_ビット名"_s), QStringList{QString()});
  }
  // Tube and bit names are asked for in 2.00 and 2.01 only.
  const QString xml = u"<コアチューブビット><コアチューブビット_下端深度>1</コアチューブビット_下端深度></コアチューブビット>"_s;
  ReadCoreXml(xml, 201);
  EXPECT_EQ(SectionWarnings(), (QStringList{u"コアチューブビット_コアチューブ名は必須です"_s, u"コアチューブビット_ビット名は必須です"_s}));
  ClearErrors();
  ReadCoreXml(xml, 210);
  EXPECT_TRUE(SectionWarnings().isEmpty());
}

// ---- core length, RQD, core mass -------------------------------------------------------------

TEST_F(CoreSections, PublicFormJoinsAndSplitsMaximumCoreLengthsAndRQD) {
  TBoringLogDataLists lists = ReadCoreXml(
      u"<最大コア長><最大コア長_下端深度>1</最大コア長_下端深度><最大コア長_コア長>12</最大コア長_コア長></最大コア長>"
      u"<最大コア長><最大コア長_下端深度>2</最大コア長_下端深度><最大コア長_コア長>-1</最大コア長_コア長></最大コア長>"
      u"<RQD><RQD_下端深度>2</RQD_下端深度><RQD_RQD>40</RQD_RQD></RQD>"
      u"<RQD><RQD_下端深度>3</RQD_下端深度></RQD>"_s,
      201);
  ASSERT_EQ(lists.CoreLengthInfos.size(), 3u);
  EXPECT_EQ(lists.CoreLengthInfos[0].MaxCoreLength.GetValue(), 12);
  EXPECT_EQ(lists.CoreLengthInfos[0].MaxCoreLength.GetTag(), kTagUser);
  EXPECT_TRUE(lists.CoreLengthInfos[0].RQD.IsNoValue());
  EXPECT_EQ(lists.CoreLengthInfos[1].MaxCoreLength.GetValue(), -1);
  EXPECT_EQ(lists.CoreLengthInfos[1].RQD.GetValue(), 40);
  // The RQD entry at 3 m has no value element. It is warned about, but its depth still makes a
  // record, and the value stays unset; for a missing core recovery the same situation gives -1.
  EXPECT_TRUE(lists.CoreLengthInfos[2].RQD.IsNoValue());
  EXPECT_EQ(SectionWarnings(), QStringList{u"RQD_RQDは必須です"_s});

  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 300, false);
  // Here every record gives an entry in both sections, with an empty value where the field is
  // unset, and -1 is written out. The split of the drilling runs follows other rules: there unset
  // means no entry and -1 an empty one.
  EXPECT_EQ(SectionValues(data, u"最大コア長"_s, u"最大コア長_コア長"_s), (QStringList{u"12"_s, u"-1"_s, QString()}));
  EXPECT_EQ(SectionValues(data, u"RQD"_s, u"RQD_RQD"_s), (QStringList{QString(), u"40"_s, QString()}));
  const QStringList names = ChildNames(data);
  // The last 最大コア長 comes before the first RQD, so the two sections are written one after the other
  // and not alternating by depth.
  EXPECT_LT(names.lastIndexOf(u"最大コア長"_s), names.indexOf(u"RQD"_s));
  EXPECT_FALSE(names.contains(u"コア長情報"_s));
}

TEST_F(CoreSections, ExtendedCoreLengthsKeepPiecesAndTags) {
  TBoringLogDataLists lists;
  TCoreLengthInfo info;
  info.Depth = Depth(100);
  info.MaxCoreLength = TTaggedInt(30, kTagAuto);
  info.RQD = TTaggedInt(-1, kTagUser);
  // The third piece is unset. It has to keep its place, so that the number of pieces and their
  // positions are the same after the round trip.
  info.CoreLengths = {TaInt(12), TaInt(30), TaInt(kNoValueInt)};
  lists.CoreLengthInfos = {info};
  TZrXmlNode document;
  TZrXmlNode* data = WriteCoreDocument(document, lists, 300, true);
  EXPECT_EQ(ChildNames(FindChild(data, u"コア長情報"_s)).count(u"コア長情報_コア長"_s), 3);
  const TBoringLogDataLists reread = ReadCoreDocument(lists, 300, true);
  ASSERT_EQ(reread.CoreLengthInfos.size(), 1u);
  const TCoreLengthInfo& back = reread.CoreLengthInfos[0];
  EXPECT_EQ(back.MaxCoreLength.GetValue(), 30);
  EXPECT_EQ(back.MaxCoreLength.GetTag(), kTagAuto);
  EXPECT_EQ(back.RQD.GetValue(), -1);
  ASSERT_EQ(back.CoreLengths.size(), 3);
  EXPECT_EQ(back.CoreLengths[1].GetValue(), 30);
  EXPECT_TRUE(back.CoreLengths[2].IsNoValue());
  // Through the public form every joined value comes back entered by the user.
  const TBoringLogDataLists viaPublic = ReadCoreDocument(lists, 300, false);
  EXPECT_EQ(viaPublic.CoreLengthInfos[0].MaxCoreLength.GetTag(), kTagUser);
  // The public form has no element for single pieces, so they are lost there, while the maximum
  // length and the RQD survive in their own sections.
  EXPECT_TRUE(viaPublic.CoreLengthInfos[0].CoreLengths.isEmpty());
}

TEST_F(CoreSections, CoreMassesExistIn400Only) {
  TBoringLogDataLists lists;
  TCoreMass mass;
  mass.Depth = Depth(100);
  // One decimal and the value 20 make 2.0, which is also how it is written.
  mass.Mass = TFixFloat(1, 20);
  lists.CoreMasses = {mass};
  TZrXmlNode document;
  EXPECT_EQ(SectionValues(WriteCoreDocument(document, lists, 400, false), u"コア質量"_s, u"コア質量_コア質量"_s),
            QStringList{u"2.0"_s});
  EXPECT_EQ(ReadCoreDocument(lists, 400, false).CoreMasses.size(), 1u);
  EXPECT_TRUE(ReadCoreDocument(lists, 300, false).CoreMasses.empty());
  // The extended form does not help here either: a round trip through 300 loses the core masses in
  // both forms.
  EXPECT_TRUE(ReadCoreDocument(lists, 300, true).CoreMasses.empty());
}
