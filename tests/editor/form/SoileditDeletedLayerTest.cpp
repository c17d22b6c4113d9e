// A loaded layer taken out of the layer sheet with 行の削除 on the K-NET sample, changed in its
// density records or its articles: the file changes only by the deleted layer, its records and
// what it merges, the layers above keep the records the file gave them, and a second window
// filled from the file shows what the edited grid showed.

#include "SoileditsampleFixture.h"

#include "ZrAdvStringGrid.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kKNetSample = u"BOREHOLE_K-NET_BED10118000010002.xml"_s;

// What the grid shows, its lines with text one a line, each its cells joined: an article's ends
// as shown (the grey defaults included). The density and consistency cells of the row of the
// layer bottom `except` are left out.
QStringList GridLines(TSoilEditForm& form, const QString& except = QString()) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  const int density = LayerColumn(form, 12), consistency = LayerColumn(form, 13);
  const int text = LayerColumn(form, 15), top = LayerColumn(form, 16), bottom = LayerColumn(form, 17);
  QStringList lines;
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    QStringList cells;
    bool any = false;
    for (int c = 1; c < g->ColCount(); ++c) {
      any = any || !g->Cells(c, r).isEmpty();
      const bool article = text >= 0 && !g->Cells(text, r).isEmpty();
      if (!except.isEmpty() && g->Cells(1, r) == except && (c == density || c == consistency)) cells << u"?"_s;
      else if (article && c == top) cells << form.GetArticleDefaultTop(r);
      else if (article && c == bottom) cells << form.GetArticleDefaultBottom(r);
      else cells << g->Cells(c, r);
    }
    if (any) lines << cells.join(u'|');
  }
  return lines;
}

// The rows of the layer whose bottom the grid shows at `bottom`: its first row and the lines
// below it up to the next layer, the last line with text included.
std::pair<int, int> LayerRows(TSoilEditForm& form, const QString& bottom) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  const int first = RowOfBottom(form, bottom);
  if (first < 0) return {-1, -1};
  int last = first;
  for (int r = first + 1; r < g->RowCount(); ++r) {
    if (!g->Cells(1, r).isEmpty() || !g->Cells(2, r).isEmpty()) break;
    bool text = false;
    for (int c = 1; c < g->ColCount() && !text; ++c) text = !g->Cells(c, r).isEmpty();
    if (text) last = r;
  }
  return {first, last};
}

struct TDeletionCase {
  const char* Name;
  std::vector<TSampleEdit> Edits;
  QString Bottom;  // the layer deleted, all its lines
  QString MovedTo;  // where its bottom's density record goes instead, empty where it goes with it
  QString Shown;    // the density or consistency the reopened grid shows at `MovedTo`
};
void PrintTo(const TDeletionCase& c, std::ostream* os) { *os << c.Name; }

class DeletedLayerRecordsTest : public TSampleWindowFixture<::testing::TestWithParam<TDeletionCase>> {};

TEST_P(DeletedLayerRecordsTest, TheFileChangesOnlyByTheDeletedLayerAndFillsBackAsTheGridShowed) {
  const TDeletionCase& c = GetParam();
  const QString source = PathOf(u"sample.xml"_s);
  ASSERT_TRUE(WriteDerivedSample(kKNetSample, source, c.Edits));
  const QString untouchedPath = PathOf(u"untouched.xml"_s);
  {
    auto form = ShowFile(source);
    ASSERT_TRUE(form->SaveDocumentAs(untouchedPath));
  }
  const TBoringLogData untouched = ReadSaved(untouchedPath);
  const TDepth bottom(c.Bottom);

  auto form = ShowFile(source);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  ClickSheetTab(*form, TabHolding(*form, g));
  const auto [first, last] = LayerRows(*form, c.Bottom);
  ASSERT_GE(first, 0);
  g->setFocus();
  g->SetColRow(1, first);
  g->SetSelection({g->FixedCols(), first, g->ColCount() - 1, last});  // the whole lines, as the row headers select them
  QApplication::processEvents();
  form->SheetEditDeleteRowExecute();
  QApplication::processEvents();
  ASSERT_EQ(RowOfBottom(*form, c.Bottom), -1);
  const QStringList edited = GridLines(*form, c.MovedTo);
  const QString path = PathOf(u"saved.xml"_s);
  Messages.Clear();
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Texts(), QStringList());
  const TBoringLogData saved = ReadSaved(path);

  // The untouched save without the layer and every record at its bottom, the articles ending
  // there included; the density record there ends at `MovedTo` where one is given.
  TBoringLogData want = untouched;
  TBoringLogDataLists& l = want.DataLists;
  for (TDensityConsistency& item : l.DensityConsistencies)
    if (item.Depth == bottom && !c.MovedTo.isEmpty()) item.Depth = TDepth(c.MovedTo);
  const auto drop = [&bottom](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&bottom](const auto& item) { return item.Depth == bottom; }), list.end());
  };
  drop(l.RockSoils), drop(l.ColorTones), drop(l.GroundClassifications), drop(l.DensityConsistencies);
  drop(l.ObservationLines), drop(l.ObservationNotes);
  const QStringList a = SampleBedLines(want), b = SampleBedLines(saved);
  EXPECT_TRUE(a == b) << SampleLineDifference(a, b);
  // No article below the log.
  TDepth deepest;
  for (const TRockSoil& layer : saved.DataLists.RockSoils)
    if (deepest < layer.Depth) deepest = layer.Depth;
  for (const TRangeDepthTextObject& note : saved.DataLists.ObservationNotes)
    EXPECT_FALSE(deepest < note.Depth || deepest < note.UpperDepth)
        << "an article " << note.UpperDepth.GetText().toStdString() << "-" << note.Depth.GetText().toStdString();

  auto reopened = ShowFile(path);
  // Where asked, the layer sheet of the second window.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    ClickSheetTab(*reopened, TabHolding(*reopened, reopened->RockSoilEditSheet));
    EXPECT_TRUE(reopened->grab().save(QDir(shots).filePath(u"deleted-layer-%1.png"_s.arg(QString::fromUtf8(c.Name)))));
  }
  const QStringList shown = GridLines(*reopened, c.MovedTo);
  EXPECT_TRUE(shown == edited) << SampleLineDifference(edited, shown);
  if (!c.MovedTo.isEmpty()) {
    const int row = RowOfBottom(*reopened, c.MovedTo);
    ASSERT_GE(row, 0);
    const int density = LayerColumn(*reopened, 12), consistency = LayerColumn(*reopened, 13);
    ASSERT_GE(density, 0);
    ASSERT_GE(consistency, 0);
    EXPECT_EQ(reopened->RockSoilEditSheet->Cells(density, row) + reopened->RockSoilEditSheet->Cells(consistency, row), c.Shown);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KNet, DeletedLayerRecordsTest,
    ::testing::Values(
        // The record ending at 3.6 taken out: the empty one ending at 7.1 spans the 3.60 and
        // 7.10 layers, and without the 7.10 layer it ends the 3.20-3.60 one.
        TDeletionCase{"AnEmptyRecordOverTheLayerAbove", {{DensityRecord(u"3.6"_s), QString()}}, u"7.10"_s, u"3.60"_s, QString()},
        TDeletionCase{"AValuedRecordOverTheLayerAbove",
                      {{DensityRecord(u"3.6"_s), QString()},
                       {DensityRecord(u"7.1"_s), DensityRecord(u"7.1"_s, QString(), QString(), u"1"_s, u"軟らかい"_s)}},
                      u"7.10"_s,
                      u"3.60"_s,
                      u"軟らかい"_s},
        // The last layer, its record spanning the layer above too.
        TDeletionCase{"AValuedRecordOverTheLayerAboveTheLast",
                      {{DensityRecord(u"11.8"_s, u"3"_s, u"中ぐらい"_s), QString()},
                       {DensityRecord(u"14.5"_s), DensityRecord(u"14.5"_s, u"3"_s, u"中ぐらい"_s)}},
                      u"14.50"_s,
                      u"11.80"_s,
                      u"中ぐらい"_s},
        // A text-less zero-length article on a line of its own below the last layer's article.
        TDeletionCase{"ATextlessArticleAtTheLastBottom",
                      {{u"\t\t<観察記事枠線>\r\n\t\t\t<観察記事枠線_下端深度>3.2</観察記事枠線_下端深度>"_s,
                        u"\t\t<観察記事>\r\n\t\t\t<観察記事_上端深度>14.5</観察記事_上端深度>\r\n"
                        u"\t\t\t<観察記事_下端深度>14.5</観察記事_下端深度>\r\n\t\t\t<観察記事_記事></観察記事_記事>\r\n"
                        u"\t\t</観察記事>\r\n"
                        u"\t\t<観察記事枠線>\r\n\t\t\t<観察記事枠線_下端深度>3.2</観察記事枠線_下端深度>"_s}},
                      u"14.50"_s,
                      QString(),
                      QString()}),
    [](const ::testing::TestParamInfo<TDeletionCase>& info) { return std::string(info.param.Name); });

}  // namespace
