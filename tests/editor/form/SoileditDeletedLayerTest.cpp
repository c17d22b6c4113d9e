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
// as shown (the grey defaults included).
QStringList GridLines(TSoilEditForm& form) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  const int text = LayerColumn(form, 15), top = LayerColumn(form, 16), bottom = LayerColumn(form, 17);
  QStringList lines;
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    QStringList cells;
    bool any = false;
    for (int c = 1; c < g->ColCount(); ++c) {
      any = any || !g->Cells(c, r).isEmpty();
      const bool article = text >= 0 && !g->Cells(text, r).isEmpty();
      if (article && c == top) cells << form.GetArticleDefaultTop(r);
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

// The density and consistency cells of the row of the layer bottom, joined.
QString DensityShownAt(TSoilEditForm& form, const QString& bottom) {
  const int row = RowOfBottom(form, bottom);
  const int density = LayerColumn(form, 12), consistency = LayerColumn(form, 13);
  if (row < 0 || density < 0 || consistency < 0) return u"(no row or column)"_s;
  return form.RockSoilEditSheet->Cells(density, row) + form.RockSoilEditSheet->Cells(consistency, row);
}

struct TDeletionCase {
  const char* Name;
  std::vector<TSampleEdit> Edits;
  QString Bottom;  // the layer deleted, all its lines
  QString MovedTo;  // where its bottom's density record goes instead, empty where it goes with it
  QString Shown;    // the density or consistency the grid shows at `MovedTo` after the deletion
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

  const QByteArray untouchedBytes = ZrReadFileBytes(untouchedPath);
  // Where the deleted layer's top was: an article starting at its bottom starts there now.
  TDepth deletedTop(0);
  for (const TRockSoil& layer : untouched.DataLists.RockSoils)
    if (layer.Depth < bottom && deletedTop < layer.Depth) deletedTop = layer.Depth;

  auto form = ShowFile(source);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  ClickSheetTab(*form, TabHolding(*form, g));
  const QStringList before = GridLines(*form);
  const auto [first, last] = LayerRows(*form, c.Bottom);
  ASSERT_GE(first, 0);
  g->setFocus();
  g->SetColRow(1, first);
  g->SetSelection({g->FixedCols(), first, g->ColCount() - 1, last});  // the whole lines, as the row headers select them
  QApplication::processEvents();
  form->SheetEditDeleteRowExecute();
  QApplication::processEvents();
  ASSERT_EQ(RowOfBottom(*form, c.Bottom), -1);
  const QStringList edited = GridLines(*form);
  // Where asked, the layer sheet right after the deletion.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    EXPECT_TRUE(form->grab().save(QDir(shots).filePath(u"deleted-layer-edited-%1.png"_s.arg(QString::fromUtf8(c.Name)))));
  }
  // The grid shows the record where the save keeps it.
  if (!c.MovedTo.isEmpty()) {
    EXPECT_EQ(DensityShownAt(*form, c.MovedTo).toStdString(), c.Shown.toStdString());
  }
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
  for (TRangeDepthTextObject& note : l.ObservationNotes)
    if (note.UpperDepth == bottom && !(note.Depth == bottom)) note.UpperDepth = deletedTop;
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

  // Undo gives back the grid and the file as they were, redo the deletion as it showed. (The
  // second window below takes over the sheet's run-long objects, its undo among them.)
  g->setFocus();
  form->SheetEditUndoExecute();
  QApplication::processEvents();
  const QStringList undone = GridLines(*form);
  EXPECT_TRUE(undone == before) << SampleLineDifference(before, undone);
  const QString undonePath = PathOf(u"undone.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(undonePath));
  EXPECT_TRUE(ZrReadFileBytes(undonePath) == untouchedBytes)
      << SampleLineDifference(SampleBedLines(untouched), SampleBedLines(ReadSaved(undonePath)));
  g->setFocus();
  form->SheetEditRedoExecute();
  QApplication::processEvents();
  const QStringList redone = GridLines(*form);
  EXPECT_TRUE(redone == edited) << SampleLineDifference(edited, redone);
  const QString redonePath = PathOf(u"redone.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(redonePath));
  EXPECT_TRUE(ZrReadFileBytes(redonePath) == ZrReadFileBytes(path))
      << SampleLineDifference(SampleBedLines(saved), SampleBedLines(ReadSaved(redonePath)));

  auto reopened = ShowFile(path);
  // Where asked, the layer sheet of the second window.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    ClickSheetTab(*reopened, TabHolding(*reopened, reopened->RockSoilEditSheet));
    EXPECT_TRUE(reopened->grab().save(QDir(shots).filePath(u"deleted-layer-%1.png"_s.arg(QString::fromUtf8(c.Name)))));
  }
  const QStringList shown = GridLines(*reopened);
  EXPECT_TRUE(shown == edited) << SampleLineDifference(edited, shown);
  if (!c.MovedTo.isEmpty()) {
    EXPECT_EQ(DensityShownAt(*reopened, c.MovedTo).toStdString(), c.Shown.toStdString());
  }
  EXPECT_EQ(Messages.Texts(), QStringList());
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
        TDeletionCase{"ALooseRecordOverTheLayerAbove",
                      {{DensityRecord(u"3.6"_s), QString()},
                       {DensityRecord(u"7.1"_s), DensityRecord(u"7.1"_s, u"2"_s, u"緩い"_s)}},
                      u"7.10"_s,
                      u"3.60"_s,
                      u"緩い"_s},
        // A record the grid shows by its own text, which reads back as another code (9).
        TDeletionCase{"ARecordNotReadBackFromItsTextOverTheLayerAbove",
                      {{DensityRecord(u"3.6"_s), QString()},
                       {DensityRecord(u"7.1"_s), DensityRecord(u"7.1"_s, u"1"_s, u"非緩"_s)}},
                      u"7.10"_s,
                      u"3.60"_s,
                      u"非緩"_s},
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
                      QString()},
        // The first layer's article without its text: it goes with the layer, and the article
        // below starts at the log's top.
        TDeletionCase{"ATextlessArticleOfTheFirstLayer",
                      {{u"<観察記事_記事>上部0.1m、暗茶灰色を呈する礫混じり粘土である。\\n以深、φ30～50m/m程度の亜角礫を"
                        u"混入するシルト質砂である。\\n全体に、盛土と想定され、凝灰質をを呈する。\\n2.0～3.0m付近に、"
                        u"φ30～50m/m程度の亜角礫を多く混入する。</観察記事_記事>"_s,
                        u"<観察記事_記事></観察記事_記事>"_s}},
                      u"3.20"_s,
                      QString(),
                      QString()}),
    [](const ::testing::TestParamInfo<TDeletionCase>& info) { return std::string(info.param.Name); });

}  // namespace
