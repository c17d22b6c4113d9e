// Hatch corrections: the code lookup with its soil-code drops and folds, the mark flag, the
// rock-form names, the built-in fill, topsoil and artificial-material entries, and the
// collection of the entries a document's layers use.

#include "Boringlogdata.h"
#include "HachDrawTestSupport.h"
#include "Hachcorrection.h"
#include "Rockformdata.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

namespace {

TBoringHachData SetWithRocks(std::initializer_list<std::int32_t> rockCodes, std::initializer_list<std::int32_t> formCodes = {}) {
  TBoringHachData set;
  for (std::int32_t code : rockCodes) set.rock.push_back(HEntry(hctRock, code, {}, QString::number(code)));
  for (std::int32_t code : formCodes) set.form.push_back(HEntry(hctForm, code, {}, QString::number(code)));
  return set;
}

struct TFindCase {
  const char* what;
  std::initializer_list<std::int32_t> rocks;
  std::int32_t category;
  std::int32_t code;
  std::int32_t answer;  // code of the entry answered, 0 for none
  int mark;             // 0 false, 1 true, -1 not written (it was true before)
};

TEST(HachCorrection, FindCorrectsSoilCodesAndRaisesTheMarkFlag) {
  // Traced by numbers: 531111342 loses its last two digits and becomes 531111300; 521111300 plus
  // 10,000,000 is 531111300; 531212500 less 1000 is 531211500, which the tree then leads up to
  // 531211000. The tree climbs along the code's own path, so 532000000 does not reach 531000000.
  const TFindCase cases[] = {
      {"code 0", {531000000}, 1, 0, 0, -1},
      {"a category without a list", {531000000}, 5, 531000000, 0, -1},
      {"last two digits dropped for the direct match", {531111300}, 1, 531111342, 531111300, 1},
      {"folded into 531111000 and found by the tree", {531111000, 531110000}, 1, 531150000, 531111000, 1},
      {"521... answered ten million higher", {531111300}, 1, 521111300, 531111300, 1},
      {"521... by its own tree when nothing answers higher", {521110000}, 1, 521111042, 521110000, 1},
      {"531212xxx folds a thousand lower", {531211000}, 1, 531212500, 531211000, 1},
      {"531213xxx folds onto 531211000", {531211000}, 1, 531213042, 531211000, 1},
      {"multiple of 100 outside the marked block", {532100000}, 1, 532100000, 532100000, 0},
      {"540... and above are marked", {541000000}, 1, 541000000, 541000000, 1},
      {"a rock code is not marked", {311000000}, 1, 311010000, 311000000, 0},
      {"nothing on the code's path", {531000000}, 1, 532000000, 0, 0},
      {"an unset code finds nothing", {531000000}, 1, kUnset, 0, 0},
      {"unless an entry carries that very value", {kUnset}, 1, kUnset, kUnset, 0},
      {"other categories leave the flag false", {}, 2, 599200001, 0, 0},
  };
  // With no rock forms at all, the answers can come from codes alone.
  TRockFormDatas noForms;
  for (const TFindCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TBoringHachData set = SetWithRocks(c.rocks);
    THachCorrection correction;
    correction.SetRockFormDatas(&noForms);
    correction.Setup(&set, {1, 3, 2, 4});
    // Starts as true so that a row with mark 0 proves the flag was cleared, and a row with -1 that
    // it was left alone.
    bool mark = true;
    const TBoringHachItem* found = correction.Find(c.category, c.code, mark);
    EXPECT_EQ(found ? found->code : 0, c.answer);
    EXPECT_EQ(mark, c.mark != 0);
  }
}

TEST(HachCorrection, RockFormNamesWinOverTheCodeTree) {
  TRockFormDatas forms;
  TRockFormData* node = forms.NewChild(u"片麻岩"_qs, QString(), 311020000);
  // Ties the names to category 1; the lookup in category 2 further down gets nothing from them.
  node->Kind = 1;
  node->AddName(u"片麻岩"_qs);
  node->AddName(u"gneiss"_qs);
  forms.IndexNode(node, true);
  TBoringHachData set = SetWithRocks({311000000});
  // The two entries added next have codes off the path of 311020000, so an answer with either of
  // them must have come through the name. The tree by itself would lead to 311000000.
  set.rock.push_back(HEntry(hctRock, 399000000, {}, u"gneiss"_qs));
  set.rock.push_back(HEntry(hctRock, 398000000, {}, u"gneiss"_qs));
  THachCorrection correction;
  correction.SetRockFormDatas(&forms);
  correction.Setup(&set, {1, 3, 2, 4});
  bool mark = true;
  const TBoringHachItem* found = correction.Find(1, 311020000, mark);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->code, 399000000);  // the first entry of that name in list order
  EXPECT_FALSE(mark);
  // Another category of the same code does not see the rock's names.
  EXPECT_EQ(correction.Find(2, 311020000, mark), nullptr);
  // An entry of the code itself still wins.
  set.rock.push_back(HEntry(hctRock, 311020000));
  // Adding an entry may move the whole rock vector, so Setup runs again before the next lookup,
  // and the pointer found earlier is not used any more.
  correction.Setup(&set, {1, 3, 2, 4});
  EXPECT_EQ(correction.Find(1, 311020000, mark)->code, 311020000);
}

class HachCorrectionLayers : public ::testing::Test {
 protected:
  // One soil, one rock and one form, so the tests can meet each of these paths. The list {1, 3, 2,
  // 4} is the order in which the categories are tried: a rock code (1) before a rock form (2).
  void SetUp() override {
    Set = SetWithRocks({531111300, 311010000}, {200000000});
    Correction.SetRockFormDatas(&NoForms);
    Correction.Setup(&Set, {1, 3, 2, 4});
  }
  const TBoringHachItem* Corrected(const TRockClassEntry& entry, std::int32_t& category) {
    bool mark = false;
    // Reset on each call, so the value a test reads was not left over from an earlier lookup.
    category = 0;
    return Correction.FindCorrected(entry, category, mark);
  }
  // Declared before Correction, which is given the addresses of this and of Set, so both outlive
  // it.
  TRockFormDatas NoForms;
  TBoringHachData Set;
  THachCorrection Correction;
};

TEST_F(HachCorrectionLayers, FillTopsoilAndArtificialMaterialsGetTheBuiltInEntries) {
  std::int32_t category = 0;
  // The rock code has an entry and its category stands first in the order, yet the fill form wins
  // over it.
  EXPECT_EQ(Corrected(HClass(311010000, 599200002), category), &Correction.FillEntry());
  EXPECT_EQ(category, 2);
  EXPECT_EQ(Corrected(HClass(kUnset, 599200001), category), &Correction.FillEntry());
  EXPECT_EQ(Corrected(HClass(kUnset, 599200003), category), &Correction.TopsoilEntry());
  EXPECT_EQ(Correction.FillEntry().GetFigure(), 1);
  EXPECT_EQ(Correction.TopsoilEntry().GetFigure(), 2);
  EXPECT_EQ(Correction.TopsoilEntry().name, u"表土"_qs);

  // The artificial-material entry gathers the materials met, each once.
  EXPECT_EQ(Corrected(HClass(534110100), category), &Correction.ArtificialEntry());
  EXPECT_EQ(category, 1);
  // The second material is appended with a separator; the first one, met again, changes nothing.
  Corrected(HClass(534110200), category);
  Corrected(HClass(534110100), category);
  EXPECT_EQ(Correction.ArtificialEntry().name, u"廃棄物・瓦礫"_qs);
  // A 534 code that is neither of the two above adds the general name.
  Corrected(HClass(534999999), category);
  EXPECT_EQ(Correction.ArtificialEntry().name, u"廃棄物・瓦礫・人工材料"_qs);
  EXPECT_EQ(Correction.ArtificialEntry().GetFigure(), 3);
  // Setup empties the gathered name, so materials met before it do not carry over.
  Correction.Setup(&Set, {1, 3, 2, 4});
  EXPECT_TRUE(Correction.ArtificialEntry().name.isEmpty());

  // With the form first, a form that is found wins over the artificial material.
  Correction.Setup(&Set, {2, 1});
  // The form answers first, so the material of the rock code is not gathered.
  EXPECT_EQ(Corrected(HClass(534120100, 200000000), category)->code, 200000000);
  EXPECT_EQ(category, 2);
  EXPECT_TRUE(Correction.ArtificialEntry().name.isEmpty());
}

TEST_F(HachCorrectionLayers, FindByPriorityReportsTheCategoryThatAnswered) {
  bool mark = false;
  // -7 is no category, so it shows below that a failed lookup leaves the argument as it was.
  std::int32_t category = -7;
  EXPECT_EQ(Correction.FindByPriority(HClass(kUnset, 200000000), category, mark)->code, 200000000);
  EXPECT_EQ(category, 2);
  category = -7;
  EXPECT_EQ(Correction.FindByPriority(HClass(kUnset, 700000000), category, mark), nullptr);
  EXPECT_EQ(category, -7);
  // The flag reports the last lookup that got past its first steps.
  mark = false;
  EXPECT_EQ(Correction.FindByPriority(HClass(531111342, 200000000), category, mark)->code, 531111300);
  EXPECT_TRUE(mark);
}

TEST_F(HachCorrectionLayers, CollectingKeepsEachEntryOnceAndDropsFillAndTopsoilBesideSoils) {
  TBoringLogData document;
  std::vector<TRockSoil>& layers = document.DataLists.RockSoils;
  layers.push_back(HLayer(u"盛土"_qs, 1, {HClass(kUnset, 599200001)}));
  layers.push_back(HLayer(u"シルト"_qs, 1, {HClass(531111300)}));
  layers.push_back(HLayer(u"泥岩・砂岩"_qs, 2, {HClass(311010000), HClass(kUnset, 200000000)}));
  layers.push_back(HLayer(u"泥岩"_qs, 1, {HClass(311010000)}));
  Correction.ClearUsed();
  Correction.CollectDocument(document);
  EXPECT_TRUE(Correction.HasSoil());
  // The silt raises HasSoil but is not listed, and the rock that two layers share is listed once,
  // so one entry remains.
  ASSERT_EQ(Correction.GetUsed(1)->size(), 1u);
  EXPECT_EQ(Correction.GetUsed(1)->front()->code, 311010000);
  ASSERT_EQ(Correction.GetUsed(2)->size(), 1u);  // the fill entry went again
  EXPECT_EQ(Correction.GetUsed(2)->front()->code, 200000000);
  // A second pass over the same layers adds no duplicates, and the fill entry is gone again at the
  // end.
  Correction.CollectDocument(document);
  EXPECT_EQ(Correction.GetUsed(1)->size(), 1u);
  EXPECT_EQ(Correction.GetUsed(2)->size(), 1u);
  // Lists exist for categories 1 to 4, even when empty; 0 gives null.
  EXPECT_EQ(Correction.GetUsed(0), nullptr);

  // Without soils the fill entry stays.
  Correction.ClearUsed();
  Correction.CollectLayers({HLayer(u"盛土"_qs, 1, {HClass(kUnset, 599200001)}), HLayer(u"泥岩"_qs, 1, {HClass(311010000)})});
  EXPECT_FALSE(Correction.HasSoil());
  ASSERT_EQ(Correction.GetUsed(2)->size(), 1u);
  EXPECT_EQ(Correction.GetUsed(2)->front(), &Correction.FillEntry());
}

TEST_F(HachCorrectionLayers, EmptyRockClassListsContributeNothingAndShowNoMessage) {
  TZrMessageRecorder messages;
  Correction.ClearUsed();
  std::vector<TRockSoil> layers;
  // An empty list and no list are different inputs: HLayer attaches a list without entries, while
  // the bare layer pushed next has none.
  for (int kind : {1, 2, 3, 4}) layers.push_back(HLayer(u"砂"_qs, kind, {}));
  layers.push_back(TRockSoil());  // no list at all
  Correction.CollectLayers(layers);
  for (int category = 1; category <= 4; ++category) EXPECT_TRUE(Correction.GetUsed(category)->empty());
  EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u'|').toStdString();
  // Collecting must not add a list to a layer that has none.
  EXPECT_EQ(layers.back().GetRockClassListCount(), 0);
}

}  // namespace
