// The take-off document: the five standard item lists of a new document, what Clear resets and
// what it keeps.
#include "Bedaccumulatesettingdata.h"

#include "TakeoffTestHome.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pointers refer to string literals, which live for the whole run. Name and symbol share a row
// here, whereas TAccumulateItemList keeps them in two parallel lists.
struct Item {
  const char16_t* name;
  const char16_t* symbol;
};

// Typed from the standard sets as they are published: ASCII parentheses and digits, U+FF5E
// "～", U+30FB "・".
const std::vector<Item> kBase = {
    {u"平坦地足場", u"平"},
    {u"湿地足場", u"湿"},
    {u"傾斜地足場(15\uFF5E30度未満)", u"傾1"},
    {u"傾斜地足場(30\uFF5E45度未満)", u"傾2"},
    {u"傾斜地足場(45\uFF5E60度)", u"傾3"},
    {u"水上足場(1m以下)", u"水1"},
    {u"水上足場(3m以下)", u"水2"},
    {u"水上足場(5m以下)", u"水3"},
    {u"水上足場(10m以下)", u"水4"},
    {u"その他", u"他"},
};
// Order is part of the expectation: the lists are compared index by index, and the count tree uses
// the position in such a list as its key.
const std::vector<Item> kSoilType = {
    {u"粘土\u30FBシルト", u"粘"},
    {u"砂\u30FB砂質土", u"砂"},
    {u"礫混じり土砂", u"礫"},
    {u"玉石混じり土砂", u"玉"},
    {u"固結シルト\u30FB固結粘土", u"固"},
    {u"軟岩", u"軟"},
    {u"中硬岩", u"中"},
    {u"硬岩", u"硬"},
    {u"極硬岩", u"極"},
    {u"破砕帯", u"破"},
    {u"空洞\u30FB積算外区間", u"空"},
    {u"その他", u"他"},
};
// A position holds for its own list only: "その他" is 6 here and 11 in kSoilType.
const std::vector<Item> kSoilTypeSpt = {
    {u"粘土\u30FBシルト", u"粘"},
    {u"砂\u30FB砂質土", u"砂"},
    {u"礫混じり土砂", u"礫"},
    {u"玉石混じり土砂", u"玉"},
    {u"固結シルト\u30FB固結粘土", u"固"},
    {u"軟岩", u"軟"},
    {u"その他", u"他"},
};
// Lateral loading tests fill positions 0 to 2 and permeability tests 3 to 7; the count tree keys
// its two families by where these runs begin.
const std::vector<Item> kSiteTest = {
    {u"孔内水平載荷試験(普通載荷)", u"普"},
    {u"孔内水平載荷試験(中圧載荷)", u"中"},
    {u"孔内水平載荷試験(高圧載荷)", u"高"},
    {u"現場透水試験(オーガー法)", u"オ"},
    {u"現場透水試験(ケーシング法)", u"ケ"},
    {u"現場透水試験(1重管)", u"一"},
    {u"現場透水試験(2重管)", u"二"},
    {u"現場透水試験(揚水法)", u"揚"},
    {u"その他", u"他"},
};
const std::vector<Item> kSampling = {
    {u"シンウォール", u"T"},
    {u"デニソン", u"D"},
    {u"トリプル", u"Tr"},
    {u"標準貫入試験", u"-"},
    {u"その他", u"Z"},
};

// The sizes are checked with ASSERT because the loop indexes both lists. A failure leaves this
// helper alone, and the caller goes on with the next list. The trace puts the list's name into the
// message, since the same lines serve five lists.
void ExpectStandard(const TAccumulateItemList& list, const std::vector<Item>& expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(list.SetKind, kItemListStandard);
  ASSERT_EQ(list.Names.size(), static_cast<qsizetype>(expected.size()));
  ASSERT_EQ(list.Symbols.size(), list.Names.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list.Names[static_cast<qsizetype>(i)], QString::fromUtf16(expected[i].name)) << i;
    EXPECT_EQ(list.Symbols[static_cast<qsizetype>(i)], QString::fromUtf16(expected[i].symbol)) << i;
  }
}

void ExpectAllStandard(const TBedAccumulateSettingData& document) {
  ExpectStandard(document.base, kBase, "base");
  ExpectStandard(document.soil_type, kSoilType, "soil_type");
  ExpectStandard(document.soil_type_spt, kSoilTypeSpt, "soil_type_spt");
  ExpectStandard(document.site_test, kSiteTest, "site_test");
  ExpectStandard(document.sampling, kSampling, "sampling");
}

// Adds nothing to the shared fixture and just gives the suite its name.
class BedAccumulateDocument : public TTakeoffHome {};

}  // namespace

TEST_F(BedAccumulateDocument, ANewDocumentHoldsTheFiveStandardSets) {
  const TBedAccumulateSettingData document;
  // The counts are written as numbers, apart from the tables, so a row dropped from both a table
  // and its builder would still fail.
  EXPECT_EQ(document.base.Count(), 10);
  EXPECT_EQ(document.soil_type.Count(), 12);
  EXPECT_EQ(document.soil_type_spt.Count(), 7);
  EXPECT_EQ(document.site_test.Count(), 9);
  EXPECT_EQ(document.sampling.Count(), 5);
  ExpectAllStandard(document);
  EXPECT_TRUE(document.datas.empty());
  EXPECT_EQ(document.hach_size, 12);
  EXPECT_EQ(document.round_num, 1);
  EXPECT_EQ(document.round_type, kRoundNone);
  EXPECT_FALSE(document.show_labo_test);
  EXPECT_EQ(document.hach_data.maker_id, 0);
  EXPECT_TRUE(document.hach_data.rock.empty() && document.hach_data.form.empty() &&
              document.hach_data.mrock.empty() && document.hach_data.mform.empty());
  EXPECT_TRUE(document.file_name.isEmpty() && document.title.isEmpty() && document.description.isEmpty());
}

TEST_F(BedAccumulateDocument, ClearKeepsOrDropsTheRecords) {
  TBedAccumulateSettingData document;
  document.datas.resize(2);
  // The name on the second record tells a kept record from a freshly made one.
  document.datas[1].boring = u"No.2"_s;
  document.Clear(false);
  ASSERT_EQ(document.datas.size(), 2u);
  EXPECT_EQ(document.datas[1].boring, u"No.2"_s);
  document.Clear(true);
  EXPECT_TRUE(document.datas.empty());
}

TEST_F(BedAccumulateDocument, ClearKeepsRoundingHatchSettingsAndNames) {
  TBedAccumulateSettingData document;
  // These values differ from those of a new document (round_num 1, hach_size 12, maker_id 0), so a
  // Clear that reset them would show.
  document.round_num = 5;
  document.round_type = kRoundFirstClass;
  document.hach_size = 30;
  document.show_labo_test = true;
  document.hach_data.maker_id = 7;
  TBoringHachItem item;
  item.name = u"粘土"_s;
  item.code = 511100000;
  document.hach_data.rock.push_back(item);
  document.file_name = u"/tmp/a.vbalset"_s;
  document.title = u"標準"_s;
  document.labo_test_store.TestsInUse.push_back({u"土の粒度試験"_s, u"粒度"_s, u"粒"_s});
  const TBoringHachData hatch = document.hach_data;

  // Both rounds act on the same document, first keeping the records and then dropping them, so the
  // settings have to survive two Clears in a row.
  for (bool drop : {false, true}) {
    document.Clear(drop);
    EXPECT_EQ(document.round_num, 5);
    EXPECT_EQ(document.round_type, kRoundFirstClass);
    EXPECT_EQ(document.hach_size, 30);
    EXPECT_TRUE(document.show_labo_test);
    EXPECT_EQ(document.hach_data.maker_id, 7);
    EXPECT_EQ(document.hach_data.rock, hatch.rock);
    EXPECT_EQ(document.file_name, u"/tmp/a.vbalset"_s);
    EXPECT_EQ(document.title, u"標準"_s);
    EXPECT_EQ(document.labo_test_store.TestsInUse.size(), 1u);
  }
}

TEST_F(BedAccumulateDocument, AShortenedOrReorderedListComesBackStandard) {
  TBedAccumulateSettingData document;
  // Each list is changed in its own way: base loses its last row, soil_type has its first row
  // moved to index 5, site_test is emptied, sampling gets another symbol in its last row and
  // soil_type_spt gains an eighth row. Rows are removed and moved in Names and Symbols alike,
  // because the two are paired by index.
  document.base.Names.removeLast();
  document.base.Symbols.removeLast();
  document.soil_type.Names.move(0, 5);
  document.soil_type.Symbols.move(0, 5);
  document.site_test.Names.clear();
  document.site_test.Symbols.clear();
  document.sampling.Symbols[4] = u"他"_s;
  document.soil_type_spt.Add(u"玉石"_s, u"玉"_s);
  // With the kind changed as well, Clear has to bring back SetKind and not just the rows.
  for (TAccumulateItemList* list :
       {&document.base, &document.soil_type, &document.soil_type_spt, &document.site_test, &document.sampling})
    list->SetKind = kItemListOther;
  // The false spares the records; the lists are rebuilt all the same.
  document.Clear(false);
  ExpectAllStandard(document);
}

TEST_F(BedAccumulateDocument, TheStandardBuildersRefillOneListEach) {
  TAccumulateItemList list;
  list.SetKind = kItemListOther;
  // This row has to vanish: a builder that appended would end with six samplings instead of five.
  // The second builder then has to replace those five rows with seven.
  list.Add(u"x"_s, u"y"_s);
  SetStandardSampling(list);
  ExpectStandard(list, kSampling, "sampling");
  SetStandardSoilTypeSpt(list);
  ExpectStandard(list, kSoilTypeSpt, "soil_type_spt");
}
