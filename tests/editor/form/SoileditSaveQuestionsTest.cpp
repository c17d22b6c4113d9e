// The questions a save asks about the layers before it writes a file that would not show what the
// grid shows or that the public DTD refuses: a layer without a rock group in a 3.00 or 4.00 file,
// and layer bottoms that do not stand in depth order. Each is asked once, はい or いいえ, on the
// real window; the file is read back to see what it holds.

#include "SoileditsampleFixture.h"

#include "SelVerAgencyDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessageBoxShot.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNameless = u"地質名が入力されていない層があるため、電子納品のDTDに適合しないファイルになりますが宜しいですか?"_s;
const QString kOutOfOrder = u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s;
const QString kKNet = u"BOREHOLE_K-NET_BED10118000010002.xml"_s;

// The first grid row below every text: the spare row a new layer is typed in.
int SpareRow(TSoilEditForm& form) {
  TAdvStringGrid* grid = form.RockSoilEditSheet;
  int spare = grid->FixedRows();
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
    for (int col = 1; col < grid->ColCount(); ++col)
      if (!grid->Cells(col, r).isEmpty()) spare = r + 1;
  if (spare >= grid->RowCount()) grid->SetRowCount(spare + 1);
  return spare;
}

// The layers' depth and name only, in list order.
std::vector<std::string> NamedLayersOf(const TBoringLogData& data) {
  std::vector<std::string> layers;
  for (const TRockSoil& layer : data.DataLists.RockSoils)
    layers.push_back((layer.Depth.GetText() + u' ' + layer.Name).toStdString());
  return layers;
}

class SoilEditSaveQuestionsTest : public TSampleWindowTest {
 protected:
  // A new boring of the standard, begun from a window on a sample as 新規作成 begins one.
  std::unique_ptr<TSoilEditForm> NewBoring(int version) {
    auto form = ShowFile(CopySample(kKNet, u"sample.xml"_s));
    form->FSetting.target_version = version;
    TModalAnswer<TSelectVersionAgencyDialog> chosen([](TSelectVersionAgencyDialog& d) { d.accept(); });
    form->mfNewClick();
    EXPECT_EQ(chosen.Runs, 1);
    EXPECT_EQ(form->FSetting.target_version, version);
    EXPECT_TRUE(form->FCurrentData.DataLists.RockSoils.empty());
    ClickSheetTab(*form, TabHolding(*form, form->RockSoilEditSheet));
    return form;
  }
  // Saves with the answer queued; the messages asked, a line each.
  std::string Save(TSoilEditForm& form, const QString& path, int answer, bool& saved) {
    QFile::remove(path);
    Messages.Clear();
    Messages.QueueAnswers({answer});
    saved = form.SaveDocumentAs(path);
    return Messages.Texts().join(u'\n').toStdString();
  }
};

// --- a layer without a rock group ---

struct TNamelessCase {
  const char* Name;
  int Version;
  QString File;
  bool Asked;
};
void PrintTo(const TNamelessCase& c, std::ostream* os) { *os << c.Name; }

class SoilEditNamelessLayerTest : public SoilEditSaveQuestionsTest,
                                  public ::testing::WithParamInterface<TNamelessCase> {};

// A new boring with a named layer and, below it, a depth typed with no 地質名: the row is kept as a
// layer of its own without a name and without a rock group. The public 3.00 and 4.00 files
// require a group of every layer, so their save asks; 2.10 and the container need none.
TEST_P(SoilEditNamelessLayerTest, ANamelessLayerAsksBeforeAPublicFileThatNeedsItsGroup) {
  const TNamelessCase& c = GetParam();
  for (const int answer : {ZrMsgYes, ZrMsgNo}) {
    SCOPED_TRACE(answer == ZrMsgYes ? "はい" : "いいえ");
    auto form = NewBoring(c.Version);
    TAdvStringGrid* grid = form->RockSoilEditSheet;
    const int nameCol = LayerColumn(*form, 2);
    ASSERT_GE(nameCol, 0);
    int row = SpareRow(*form);
    ASSERT_TRUE(Type(*form, grid, 1, row, u"5.00"_s));
    ASSERT_TRUE(Type(*form, grid, nameCol, row, u"砂"_s));
    row = SpareRow(*form);
    ASSERT_TRUE(Type(*form, grid, 1, row, u"16.00"_s));
    const QString path = PathOf(c.File);
    bool saved = false;
    const std::string asked = Save(*form, path, answer, saved);
    if (c.Asked) {
      EXPECT_EQ(asked, kNameless.toStdString());
    } else {
      // (The 2.x writer's classification of a layer without a rock-class list has a message of
      // its own, which is not this question.)
      EXPECT_EQ(asked.find(kNameless.toStdString()), std::string::npos) << asked;
    }
    const bool written = !c.Asked || answer == ZrMsgYes;
    EXPECT_EQ(saved, written);
    EXPECT_EQ(QFile::exists(path), written);
    if (!written) continue;
    // The nameless layer is written as it stands: no group is made up for it.
    const TBoringLogData reread = ReadSaved(path);
    ASSERT_EQ(reread.DataLists.RockSoils.size(), 2u);
    EXPECT_EQ(reread.DataLists.RockSoils[0].Name, u"砂"_s);
    EXPECT_EQ(reread.DataLists.RockSoils[1].Depth, TDepth(u"16.00"_s));
    EXPECT_TRUE(reread.DataLists.RockSoils[1].Name.isEmpty());
    if (c.Version >= 300 && c.File.endsWith(u".xml"_s)) {
      EXPECT_EQ(reread.DataLists.RockSoils[1].GetRockClassListCount(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Standards, SoilEditNamelessLayerTest,
    ::testing::Values(TNamelessCase{"Xml400", 400, u"saved.xml"_s, true},
                      TNamelessCase{"Xml300", 300, u"saved.xml"_s, true},
                      TNamelessCase{"XmlUpperCase400", 400, u"saved.XML"_s, true},
                      TNamelessCase{"Xml210", 210, u"saved.xml"_s, false},
                      TNamelessCase{"Container400", 400, u"saved.bdf"_s, false}),
    [](const ::testing::TestParamInfo<TNamelessCase>& info) { return std::string(info.param.Name); });

// The same depth typed with no name where the writer leaves the row out (it repeats the bottom of
// the layer above), and named layers only: nothing to ask.
TEST_F(SoilEditSaveQuestionsTest, ALayerTheFileDoesNotHoldOrANamedOneIsNotAskedAbout) {
  for (const QString& below : {u"5.00"_s, QString()}) {
    SCOPED_TRACE(below.toStdString());
    auto form = NewBoring(400);
    TAdvStringGrid* grid = form->RockSoilEditSheet;
    const int nameCol = LayerColumn(*form, 2);
    int row = SpareRow(*form);
    ASSERT_TRUE(Type(*form, grid, 1, row, u"5.00"_s));
    ASSERT_TRUE(Type(*form, grid, nameCol, row, u"砂"_s));
    if (!below.isEmpty()) {
      row = SpareRow(*form);
      ASSERT_TRUE(Type(*form, grid, 1, row, below));
      // The store keeps the row as a layer of its own; the writer leaves it out.
      TBoringLogData collected;
      form->CollectDocument(collected, false);
      ASSERT_EQ(collected.DataLists.RockSoils.size(), 2u);
      EXPECT_EQ(collected.DataLists.RockSoils[1].GetRockClassListCount(), 0);
    }
    bool saved = false;
    EXPECT_EQ(Save(*form, PathOf(u"saved.xml"_s), ZrMsgNo, saved), std::string());
    EXPECT_TRUE(saved);
    EXPECT_EQ(NamedLayersOf(ReadSaved(PathOf(u"saved.xml"_s))), (std::vector<std::string>{"5.00 砂"}));
  }
}

// Loaded layers keep the groups their file gave them (a 4.00 file) or their classification gave
// them (a 2.10 file): saved as 4.00 and 3.00 nothing is asked. A nameless depth typed below them
// is asked about.
TEST_F(SoilEditSaveQuestionsTest, LoadedLayersWithTheirGroupsAreNotAskedAbout) {
  for (const QString& sample : {u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s, kKNet}) {
    for (const int version : {400, 300}) {
      SCOPED_TRACE(sample.toStdString() + " as " + std::to_string(version));
      auto form = ShowFile(CopySample(sample, u"sample.xml"_s));
      form->FSetting.target_version = version;
      bool saved = false;
      EXPECT_EQ(Save(*form, PathOf(u"saved.xml"_s), ZrMsgNo, saved), std::string());
      EXPECT_TRUE(saved);
      TBoringLogData reread = ReadSaved(PathOf(u"saved.xml"_s));
      for (const TRockSoil& layer : reread.DataLists.RockSoils)
        EXPECT_GT(layer.GetRockClassListCount(), 0) << layer.Depth.GetText().toStdString();
      // Below the last layer, a depth without a name.
      TAdvStringGrid* grid = form->RockSoilEditSheet;
      ClickSheetTab(*form, TabHolding(*form, grid));
      const TDepth last = form->FCurrentData.DataLists.RockSoils.back().Depth;
      ASSERT_TRUE(Type(*form, grid, 1, SpareRow(*form), TDepth(last.GetValue() + 100000).GetText()));
      EXPECT_EQ(Save(*form, PathOf(u"saved.xml"_s), ZrMsgNo, saved), kNameless.toStdString());
      EXPECT_FALSE(saved);
      EXPECT_FALSE(QFile::exists(PathOf(u"saved.xml"_s)));
    }
  }
}

// --- layer bottoms out of depth order ---

struct TOrderCase {
  const char* Name;
  QString From;  // the bottom typed over; empty: a new layer in the spare row
  QString To;
  QString NewName;  // the new layer's 地質名
};
void PrintTo(const TOrderCase& c, std::ostream* os) { *os << c.Name; }

class SoilEditLayerOrderTest : public SoilEditSaveQuestionsTest, public ::testing::WithParamInterface<TOrderCase> {};

// On the K-NET sample, a layer entered below 14.50 with a shallower bottom, or a bottom typed past
// the next one: the grid is not in depth order, the file would hold the layers sorted. The save
// asks once, whatever the articles then look like; はい stops it and writes nothing, いいえ writes
// the layers in depth order, the grid left as it was typed.
TEST_P(SoilEditLayerOrderTest, BottomsOutOfDepthOrderAskOnceInPlaceOfTheArticleQuestions) {
  const TOrderCase& c = GetParam();
  const QString source = CopySample(kKNet, u"sample.xml"_s);
  const TBoringLogData plain = ReadSaved(source);
  for (const int answer : {ZrMsgYes, ZrMsgNo}) {
    SCOPED_TRACE(answer == ZrMsgYes ? "はい" : "いいえ");
    auto form = ShowFile(source);
    TAdvStringGrid* grid = form->RockSoilEditSheet;
    ClickSheetTab(*form, TabHolding(*form, grid));
    TBoringLogData expected = plain;
    if (c.From.isEmpty()) {
      const int row = SpareRow(*form);
      ASSERT_TRUE(Type(*form, grid, 1, row, c.To));
      ASSERT_TRUE(Type(*form, grid, LayerColumn(*form, 2), row, c.NewName));
      TRockSoil added;
      added.Depth = TDepth(c.To);
      added.Name = c.NewName;
      expected.DataLists.RockSoils.push_back(added);
    } else {
      const int row = RowOfBottom(*form, c.From);
      ASSERT_GE(row, 0);
      ASSERT_TRUE(Type(*form, grid, 1, row, c.To));
      for (TRockSoil& layer : expected.DataLists.RockSoils)
        if (layer.Depth == TDepth(c.From)) layer.Depth = TDepth(c.To);
    }
    std::vector<QString> shown;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
      if (!grid->Cells(1, r).isEmpty()) shown.push_back(grid->Cells(1, r));
    const QString path = PathOf(u"saved.xml"_s);
    bool saved = false;
    EXPECT_EQ(Save(*form, path, answer, saved), kOutOfOrder.toStdString());
    EXPECT_EQ(saved, answer == ZrMsgNo);
    EXPECT_EQ(QFile::exists(path), answer == ZrMsgNo);
    // The grid is not sorted by the save.
    std::vector<QString> after;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
      if (!grid->Cells(1, r).isEmpty()) after.push_back(grid->Cells(1, r));
    EXPECT_EQ(after, shown);
    if (answer == ZrMsgYes) continue;
    std::stable_sort(expected.DataLists.RockSoils.begin(), expected.DataLists.RockSoils.end(),
                     [](const TRockSoil& a, const TRockSoil& b) { return a.Depth < b.Depth; });
    EXPECT_EQ(NamedLayersOf(ReadSaved(path)), NamedLayersOf(expected));
    // A second save asks again.
    EXPECT_EQ(Save(*form, path, ZrMsgNo, saved), kOutOfOrder.toStdString());
    EXPECT_TRUE(saved);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KNet, SoilEditLayerOrderTest,
    ::testing::Values(TOrderCase{"NewLayerAboveTheLastBottom", QString(), u"12.00"_s, u"礫岩"_s},
                      TOrderCase{"TypedPastTheNextBottom", u"3.60"_s, u"7.11"_s, QString()},
                      // The article 3.60-11.00 would run upwards and stops at its lower end.
                      TOrderCase{"TypedPastTheNextBottomIntoAnArticle", u"3.60"_s, u"11.01"_s, QString()}),
    [](const ::testing::TestParamInfo<TOrderCase>& info) { return std::string(info.param.Name); });

// The same new layer entered below the last bottom stands in depth order: nothing is asked.
TEST_F(SoilEditSaveQuestionsTest, BottomsInDepthOrderAskNothingAboutTheirOrder) {
  auto form = ShowFile(CopySample(kKNet, u"sample.xml"_s));
  TAdvStringGrid* grid = form->RockSoilEditSheet;
  ClickSheetTab(*form, TabHolding(*form, grid));
  const int row = SpareRow(*form);
  ASSERT_TRUE(Type(*form, grid, 1, row, u"16.00"_s));
  ASSERT_TRUE(Type(*form, grid, LayerColumn(*form, 2), row, u"礫岩"_s));
  bool saved = false;
  EXPECT_EQ(Save(*form, PathOf(u"saved.xml"_s), ZrMsgNo, saved), std::string());
  EXPECT_TRUE(saved);
  EXPECT_EQ(NamedLayersOf(ReadSaved(PathOf(u"saved.xml"_s))).back(), "16.00 礫岩");
}

// The two boxes as the save shows them, for a look at their wording and buttons.
TEST_F(SoilEditSaveQuestionsTest, ScreenshotsOfTheQuestions) {
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  auto form = NewBoring(400);
  TAdvStringGrid* grid = form->RockSoilEditSheet;
  ASSERT_TRUE(Type(*form, grid, 1, SpareRow(*form), u"16.00"_s));
  EXPECT_EQ(ZrGrabMessageBoxOf(QDir(dir).filePath(u"stratedit-nameless-layer.png"_s),
                               [&] { form->SaveDocumentAs(PathOf(u"nameless.xml"_s)); }),
            kNameless);
  auto sample = ShowFile(CopySample(kKNet, u"sample.xml"_s));
  grid = sample->RockSoilEditSheet;
  ClickSheetTab(*sample, TabHolding(*sample, grid));
  const int row = SpareRow(*sample);
  ASSERT_TRUE(Type(*sample, grid, 1, row, u"12.00"_s));
  ASSERT_TRUE(Type(*sample, grid, LayerColumn(*sample, 2), row, u"礫岩"_s));
  EXPECT_EQ(ZrGrabMessageBoxOf(QDir(dir).filePath(u"stratedit-layers-out-of-order.png"_s),
                               [&] { sample->SaveDocumentAs(PathOf(u"unordered.xml"_s)); }),
            kOutOfOrder);
}

}  // namespace
