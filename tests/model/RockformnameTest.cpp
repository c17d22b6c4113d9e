#include "Rockformname.h"
#include "Rockformdata.h"
#include "RockformTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The shipped trees with a few user rock forms of the test's own.
class RockFormName : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FForms = new TRockFormDatas;
    ASSERT_TRUE(FForms->LoadFromFile(ShippedRockFormFile()));
    auto add = [](const QString& text, int code, int type, bool enabled) {
      TUserRockFormData e;
      e.text = text;
      e.code = code;
      e.type = type;
      e.enabled = enabled;
      FForms->UserRockForms.Items.push_back(e);
    };
    add(u"緑泥片岩"_s, 312030000, 3, true);
    add(u"海砂"_s, 531200000, 1, true);  // a group code, as the soil digits expect
    add(u"珪化岩"_s, 199100009, 1, false);  // disabled: exact text only
    add(u"土壌"_s, 531000000, 1, false);    // disabled, with a soil code
  }
  static void TearDownTestSuite() {
    delete FForms;
    FForms = nullptr;
  }
  static TRockFormDatas* FForms;
};
TRockFormDatas* RockFormName::FForms = nullptr;

TEST_F(RockFormName, RecognisesPartsInTheOrderOfTheRules) {
  struct Case {
    QString text;
    bool result;
    int kind;
    int code;
    QString matched;
    bool user;
  };
  const Case cases[] = {
      {u" \t "_s, false, -1, 0, QString(), false},
      {u"  砂岩 "_s, true, 1, 111200002, u"砂岩"_s, false},
      {u"砂岩層"_s, true, 1, 111200002, u"砂岩"_s, false},            // 「X層」 is X
      {u"強風化花崗岩"_s, true, 1, 219122200, u"花崗岩"_s, false},    // the tail that the tree knows
      {u"風化泥岩"_s, true, 1, 111300002, u"泥岩"_s, false},
      {u"花崗閃緑岩"_s, true, 1, 219122500, u"花崗閃緑岩"_s, false},  // whole name before any tail
      {u"片麻岩"_s, true, 3, 311020000, u"片麻岩"_s, false},          // the primary node
      {u"礫混じり砂"_s, true, 1, 531212000, u"礫混じり砂"_s, false},  // soil analysis
      {u"緑泥片岩"_s, true, 3, 312030000, u"緑泥片岩"_s, true},        // user form, whole text
      {u"シルト混じり海砂"_s, true, 1, 531213003, u"シルト混じり海砂"_s, true},  // user form + soil digits
      {u"珪化岩"_s, true, 1, 199100009, u"珪化岩"_s, true},            // disabled, but exact
      {u"強珪化岩"_s, true, 1, 199100009, u"珪化岩"_s, true},          // shortened to a user form
      {u"土壌"_s, true, 1, 531000000, u"土壌"_s, true},                // soil code, whole text
      {u"赤土壌"_s, false, -1, 0, u"土壌"_s, false},                   // soil code refused when shortened
      {u"岩x"_s, false, -1, 0, u"岩x"_s, false},                       // two characters: never shortened
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    std::int32_t kind = -1;
    std::int32_t code = 0;
    QString matched = u"old"_s;
    bool user = true;
    EXPECT_EQ(AnalyzeRockFormName(c.text, kind, code, *FForms, matched, user), c.result);
    EXPECT_EQ(matched, c.matched);
    if (c.result) {
      EXPECT_EQ(kind, c.kind);
      EXPECT_EQ(code, c.code);
      EXPECT_EQ(user, c.user);
    } else {
      EXPECT_FALSE(user);
    }
  }
}

TEST_F(RockFormName, ApplyFillsAFreeSlotOnceAndRespectsThePairedSlot) {
  QString matched;
  TRockClassEntry entry;
  entry.MetamorphicRock = TTaggedInt(311020000, kTagAuto);
  EXPECT_EQ(ApplyRockFormName(u"砂岩"_s, entry, *FForms, matched), 1);  // rock beside a metamorphic rock
  EXPECT_TRUE(entry.Rock.IsNoValue());
  EXPECT_EQ(entry.Rock.GetTag(), kTagOther);

  TRockClassEntry forms;
  EXPECT_EQ(ApplyRockFormName(u"崖錐堆積物"_s, forms, *FForms, matched), 0);
  EXPECT_EQ(ApplyRockFormName(u"段丘堆積物"_s, forms, *FForms, matched), 1);  // the slot's tag is no longer 99
  EXPECT_EQ(ListText([&] { TRockClassList l; l.AddEntry(forms); return l; }()), u"-,111000000,-,-"_s);

  TRockClassEntry user;
  EXPECT_EQ(ApplyRockFormName(u"緑泥片岩"_s, user, *FForms, matched), 0);
  EXPECT_EQ(CodeText(user.MetamorphicRock), u"312030000u"_s);
  EXPECT_EQ(ApplyRockFormName(u"ほげ"_s, user, *FForms, matched), -1);
}

TEST_F(RockFormName, ApplyPartsStopsAtTheFirstRefusedPart) {
  TRockClassEntry entry;
  QString matched;
  EXPECT_EQ(ApplyRockFormParts({u"崖錐堆積物"_s, u"砂岩"_s, u"泥岩"_s, u"頁岩"_s}, 0, entry, matched), 2);
  EXPECT_EQ(entry.RockForm.GetValue(), 111000000);
  EXPECT_EQ(entry.Rock.GetValue(), 111200002);
  EXPECT_EQ(matched, u"泥岩"_s);

  TRockClassEntry all;
  EXPECT_EQ(ApplyRockFormParts({u"砂岩"_s, u"未知"_s}, 0, all, matched), 2);
}

TEST_F(RockFormName, ApplyPartsAtTheEndAppliesTheHeadOfTheLastPart) {
  const QStringList parts{u"泥岩砂岩"_s};
  TRockClassEntry entry;
  QString matched = u"砂岩"_s;
  EXPECT_EQ(ApplyRockFormParts(parts, 1, entry, matched), 99);
  EXPECT_EQ(entry.Rock.GetValue(), 111300002);

  TRockClassEntry taken;
  taken.Rock = TTaggedInt(1, kTagAuto);
  matched = u"砂岩"_s;
  EXPECT_EQ(ApplyRockFormParts(parts, 1, taken, matched), 1);  // head refused: n

  TRockClassEntry untouched;
  matched = u"泥岩砂岩"_s;
  EXPECT_EQ(ApplyRockFormParts(parts, 1, untouched, matched), 1);  // last part not longer: n at once
  EXPECT_TRUE(untouched.Rock.IsNoValue());
  matched = u"砂岩"_s;
  EXPECT_EQ(ApplyRockFormParts(parts, 2, untouched, matched), 1);  // index beyond n
  EXPECT_TRUE(untouched.Rock.IsNoValue());
}

}  // namespace
