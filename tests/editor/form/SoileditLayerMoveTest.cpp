// A layer's bottom changed on the layer sheet of a delivered sample, in the real window: typed,
// pasted, or carried along with the layer's rows cut and pasted elsewhere. The sub-lines at the
// layer's bottom follow it, and the layers are read in depth order, each with its own lines
// and articles, whatever order the grid gives them in.

#include "SoileditsampleFixture.h"

#include "ZrAdvStringGrid.h"

#include <QClipboard>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace soil_edit_layer_move {

const QString kKNet = u"BOREHOLE_K-NET_BED10118000010002.xml"_s;
const QString kKikNet = u"BOREHOLE_KIK-NET_BED10118000020002.xml"_s;
const QString kOutOfOrder = u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s;

// The grid's cells row by row.
std::vector<QStringList> GridRows(const TAdvStringGrid* g) {
  std::vector<QStringList> rows;
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    QStringList cells;
    for (int c = g->FixedCols(); c < g->ColCount(); ++c) cells << g->Cells(c, r);
    rows.push_back(cells);
  }
  return rows;
}

// The grid's rows in blocks, a layer its first row (one with a 地質名) with the rows below it up
// to the next layer, the blocks sorted by the layer's 下端深度 (a stable sort): the grid as a fill
// of the same layers lays it out. Rows without text are left out.
std::vector<QStringList> RowsInDepthOrder(const TAdvStringGrid* g) {
  std::vector<std::pair<TDepth, std::vector<QStringList>>> blocks;
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    if (RowIsEmpty(g, r)) continue;
    QStringList cells;
    for (int c = g->FixedCols(); c < g->ColCount(); ++c) cells << g->Cells(c, r);
    if (!g->Cells(2, r).isEmpty() || blocks.empty()) blocks.emplace_back(TDepth(g->Cells(1, r)), std::vector<QStringList>());
    blocks.back().second.push_back(cells);
  }
  std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QStringList> rows;
  for (const auto& block : blocks) rows.insert(rows.end(), block.second.begin(), block.second.end());
  return rows;
}
std::vector<QStringList> NonEmptyRows(const TAdvStringGrid* g) {
  std::vector<QStringList> rows;
  for (const QStringList& cells : GridRows(g))
    if (std::any_of(cells.begin(), cells.end(), [](const QString& c) { return !c.isEmpty(); })) rows.push_back(cells);
  return rows;
}

template <class Item>
void MoveDepth(std::vector<Item>& list, const TDepth& from, const TDepth& to) {
  for (Item& item : list)
    if (item.Depth == from) item.Depth = to;
}

class LayerMoveTest : public TSampleWindowTest {
 protected:
  std::unique_ptr<TSoilEditForm> Open(const QString& sample) {
    FPath = CopySample(sample, u"work.xml"_s);
    FUntouchedPath = PathOf(u"untouched.xml"_s);
    UntouchedSave(FPath, u"untouched.xml"_s);
    auto form = ShowFile(FPath);
    ClickSheetTab(*form, TabHolding(*form, form->RockSoilEditSheet));
    form->RockSoilEditSheet->setFocus();
    QApplication::processEvents();
    return form;
  }
  // Rows first to last cut with Ctrl+X on their headers, pasted with Ctrl+V into the spare last
  // row, then the emptied rows deleted with the popup's 行の削除.
  void CutIntoTheSpareRows(TSoilEditForm& form, int first, int last) {
    TAdvStringGrid* g = form.RockSoilEditSheet;
    const int spare = g->RowCount() - 1;
    ASSERT_TRUE(RowIsEmpty(g, spare));
    SelectRowsByHeader(form, first, last);
    PressKeys(Qt::CTRL | Qt::Key_X);
    for (int r = first; r <= last; ++r) ASSERT_TRUE(RowIsEmpty(g, r));
    SelectRowsByHeader(form, spare, spare);
    PressKeys(Qt::CTRL | Qt::Key_V);
    QApplication::processEvents();
    SelectRowsByHeader(form, first, last);
    QAction* deleteRow = PopupItem(form, "spmDeleteRow");
    ASSERT_NE(deleteRow, nullptr);
    deleteRow->trigger();
    QApplication::processEvents();
  }
  // The window saved, asking nothing: the file is the untouched save with `change` made.
  void ExpectSavedAsUntouched(TSoilEditForm& form, const std::function<void(TBoringLogDataLists&)>& change) {
    const QString path = PathOf(u"saved.xml"_s);
    Messages.Clear();
    ASSERT_TRUE(form.SaveDocumentAs(path));
    EXPECT_EQ(Messages.Texts(), QStringList());
    TBoringLogData want = ReadSaved(FUntouchedPath);
    change(want.DataLists);
    const QStringList a = SampleBedLines(want), b = SampleBedLines(ReadSaved(path));
    EXPECT_TRUE(a == b) << SampleLineDifference(a, b);
  }
  QString FPath;
  QString FUntouchedPath;
};

// --- a bottom typed or pasted: the sub-lines at it follow ---

// K-NET 3.60 typed 3.59: the 3.60 row's 下端深度2 shows 3.59 at once, in the same undo step as the
// bottom; the file holds the untouched save with the layer, its colour 淡緑灰, its empty density
// record and the article ends and mark at 3.60 at 3.59.
TEST_F(LayerMoveTest, ASubLineAtATypedBottomFollowsItInOneUndoStep) {
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int subCol = LayerColumn(*form, 3);
  ASSERT_GE(subCol, 0);
  const int row = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(row, 0);
  ASSERT_EQ(g->Cells(subCol, row), u"3.60"_s);
  ASSERT_TRUE(Type(*form, g, 1, row, u"3.59"_s));
  EXPECT_EQ(g->Cells(subCol, row), u"3.59"_s);
  g->setFocus();
  PressKeys(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(g->Cells(1, row), u"3.60"_s);
  EXPECT_EQ(g->Cells(subCol, row), u"3.60"_s) << "one undo step";
  PressKeys(Qt::SHIFT | Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(g->Cells(subCol, row), u"3.59"_s);
  // What stands at 3.60 in the untouched save, one by one.
  ExpectSavedAsUntouched(*form, [](TBoringLogDataLists& l) {
    const TDepth from(u"3.60"_s), to(u"3.59"_s);
    MoveDepth(l.RockSoils, from, to);
    MoveDepth(l.ColorTones, from, to);
    MoveDepth(l.DensityConsistencies, from, to);
    MoveDepth(l.ObservationLines, from, to);
    for (TRangeDepthTextObject& note : l.ObservationNotes) {
      if (note.UpperDepth == from) note.UpperDepth = to;
      if (note.Depth == from) note.Depth = to;
    }
  });
}

// The bottom pasted: the 下端深度2 cells outside the pasted block follow, one inside it stays as
// pasted. Whole-layer cases: 3.59 alone into 下端深度; 3.59 with its name and a 下端深度2 of 3.60
// over the three cells.
struct TPastedBottomCase {
  const char* Name;
  QString Text;       // the clipboard text, pasted from the 下端深度 cell on
  QString SubLine;    // what the row's 下端深度2 shows after the paste
};
void PrintTo(const TPastedBottomCase& c, std::ostream* os) { *os << c.Name; }
class PastedBottomTest : public LayerMoveTest, public ::testing::WithParamInterface<TPastedBottomCase> {};

TEST_P(PastedBottomTest, OnlyTheSubLinesOutsideThePasteFollow) {
  const TPastedBottomCase& c = GetParam();
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int subCol = LayerColumn(*form, 3);
  ASSERT_EQ(subCol, 3) << "下端深度, 地質名, 下端深度2 side by side";
  const int row = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(row, 0);
  QApplication::clipboard()->setText(c.Text.arg(g->Cells(2, row)));
  g->setFocus();
  g->SetColRow(1, row);
  g->SetSelection({1, row, 1, row});
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  ASSERT_EQ(g->Cells(1, row), u"3.59"_s);
  EXPECT_EQ(g->Cells(subCol, row), c.SubLine);
  g->setFocus();
  PressKeys(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(g->Cells(1, row), u"3.60"_s);
  EXPECT_EQ(g->Cells(subCol, row), u"3.60"_s) << "one undo step";
}

INSTANTIATE_TEST_SUITE_P(KNet, PastedBottomTest,
                         ::testing::Values(TPastedBottomCase{"BottomAlone", u"3.59"_s, u"3.59"_s},
                                           TPastedBottomCase{"WithTheSubLine", u"3.59\t%1\t3.60"_s, u"3.60"_s}),
                         [](const ::testing::TestParamInfo<TPastedBottomCase>& info) { return std::string(info.param.Name); });

// A layer of two lines (KIK-NET 5.00-17.00: 灰褐～褐 to 13.00, 緑灰～灰 to 17.00): its bottom typed
// 16.99 takes the 17.00 sub-line along; the 13.00 one, a boundary of its own, stays.
TEST_F(LayerMoveTest, ASubLineAtAnotherDepthStays) {
  auto form = Open(kKikNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int subCol = LayerColumn(*form, 3);
  ASSERT_GE(subCol, 0);
  const int row = RowOfBottom(*form, u"17.00"_s);
  ASSERT_GE(row, 0);
  std::vector<QString> subLines;
  for (int r = row; r < g->RowCount() && (r == row || (g->Cells(1, r).isEmpty() && g->Cells(2, r).isEmpty())); ++r)
    if (!g->Cells(subCol, r).isEmpty()) subLines.push_back(g->Cells(subCol, r));
  ASSERT_EQ(subLines, (std::vector<QString>{u"13.00"_s, u"17.00"_s}));
  ASSERT_TRUE(Type(*form, g, 1, row, u"16.99"_s));
  ExpectSavedAsUntouched(*form, [](TBoringLogDataLists& l) {
    const TDepth from(u"17.00"_s), to(u"16.99"_s);
    MoveDepth(l.RockSoils, from, to);
    MoveDepth(l.ColorTones, from, to);
    MoveDepth(l.ObservationLines, from, to);
    MoveDepth(l.ObservationNotes, from, to);  // 14.00-17.00, its end shown as the layer's bottom
  });
}

// --- layers moved by cut and paste ---

// K-NET 3.60 cut into the spare row, 16.00 typed, the emptied row deleted: the file is the
// untouched save with the 3.60 layer at 16.00 whole (its name, classes, symbols and codes, which
// the clipboard carried), its colour 淡緑灰, its held empty 相対密度稠度 record and its article end
// at 16.00, its article starting at 14.50 (the bottom now above it), and no colour or density
// record left at 3.60.
TEST_F(LayerMoveTest, ALayerMovedBelowTheLastTakesItsRecordsAlong) {
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int row = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(row, 0);
  CutIntoTheSpareRows(*form, row, row);
  if (HasFailure()) return;
  const int moved = RowOfBottom(*form, u"3.60"_s);
  ASSERT_EQ(moved, g->RowCount() - 1) << "the pasted row, the last";
  ASSERT_TRUE(Type(*form, g, 1, moved, u"16.00"_s));
  const TDepth from(u"3.60"_s), to(u"16.00"_s), last(u"14.50"_s);
  ExpectSavedAsUntouched(*form, [&](TBoringLogDataLists& l) {
    // The layer, its colour, its empty density record and its article: from 3.60 to 16.00, the
    // last in depth order.
    const auto toEnd = [&](auto& list) {
      using Item = std::decay_t<decltype(list.front())>;
      auto at = std::find_if(list.begin(), list.end(), [&](const Item& item) { return item.Depth == from; });
      ASSERT_NE(at, list.end());
      Item item = *at;
      list.erase(at);
      item.Depth = to;
      list.push_back(item);
    };
    toEnd(l.RockSoils);
    toEnd(l.ColorTones);
    const auto atFrom = [&](const TDensityConsistency& d) { return d.Depth == from; };
    ASSERT_EQ(std::count_if(l.DensityConsistencies.begin(), l.DensityConsistencies.end(), atFrom), 1);
    const TDensityConsistency& held = *std::find_if(l.DensityConsistencies.begin(), l.DensityConsistencies.end(), atFrom);
    ASSERT_TRUE(held.DensityCode.GetText().isEmpty() && held.DensityState.isEmpty() &&
                held.ConsistencyCode.GetText().isEmpty() && held.ConsistencyState.isEmpty())
        << "the sample holds an empty record at 3.60";
    toEnd(l.DensityConsistencies);
    toEnd(l.ObservationNotes);
    // The moved article ends at its layer's bottom, which takes the mark; the one at 3.60 stays,
    // where the article 3.60-11.00 that runs over the 7.10 bottom starts.
    TBasicDepthDataObject mark;
    mark.Depth = to;
    l.ObservationLines.push_back(mark);
    l.ObservationNotes.back().UpperDepth = last;
  });
}

// K-NET rows 3.20 to 7.10 (three layers) cut into the spare rows below 14.50, the emptied rows
// deleted: the grid stands out of depth order, so the save asks once; いいえ saves the layers in
// depth order each with its own articles, lines and marks, and the moved layers with their
// records whole (names, classes, symbols, codes), which the clipboard carried: the untouched
// save. The grid is left as the user made it, and a second window filled from the file shows
// the edited grid's layers in depth order, cell by cell.
TEST_F(LayerMoveTest, LayersMovedBelowTheLastSaveInDepthOrderWithTheirArticles) {
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int first = RowOfBottom(*form, u"3.20"_s);
  const int next = RowOfBottom(*form, u"11.80"_s);
  ASSERT_GE(first, 0);
  ASSERT_GT(next, first);
  CutIntoTheSpareRows(*form, first, next - 1);
  if (HasFailure()) return;
  ASSERT_EQ(RowOfBottom(*form, u"11.80"_s), g->FixedRows()) << "the moved rows deleted above 11.80";
  const std::vector<QStringList> edited = NonEmptyRows(g);
  const QString path = PathOf(u"saved.xml"_s);
  Messages.Clear();
  Messages.QueueAnswers({ZrMsgYes});
  EXPECT_FALSE(form->SaveDocumentAs(path)) << "はい stops the save";
  EXPECT_EQ(Messages.Texts(), QStringList{kOutOfOrder});
  EXPECT_FALSE(QFile::exists(path));
  Messages.Clear();
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Texts(), QStringList{kOutOfOrder});
  EXPECT_EQ(NonEmptyRows(g), edited) << "the grid is left as it is";
  const QStringList a = SampleBedLines(ReadSaved(FUntouchedPath)), b = SampleBedLines(ReadSaved(path));
  EXPECT_TRUE(a == b) << SampleLineDifference(a, b);
  EXPECT_TRUE(ZrReadFileBytes(path) == ZrReadFileBytes(FUntouchedPath)) << "byte for byte";
  auto reopened = ShowFile(path);
  EXPECT_EQ(NonEmptyRows(reopened->RockSoilEditSheet), RowsInDepthOrder(g));
}

}  // namespace soil_edit_layer_move
