// The layer sheet's clipboard rows on delivered samples in the real window: rows cut, copied and
// pasted with the keys and the row commands keep their multi-line articles whole, rows pasted
// back onto themselves save the file unchanged, a moved layer keeps its layer item and its
// line's 相対密度稠度 record, rows between sheets of other columns go to the columns of their
// kinds, and a right press on a row header gives the row commands the row pressed.

#include "SoileditsampleFixture.h"

#include "SelVerAgencyDlg.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessageBoxShot.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>

#include <algorithm>
#include <map>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kKNet = u"BOREHOLE_K-NET_BED10118000010002.xml"_s;
const QString kFukui = u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s;

// The 3.60 layer's article of the K-NET sample, line by line.
const QStringList kKNetArticle360 = {u"全体にφ30～50m/m程度の偏平亜角礫を多く混入する。"_s,
                                     u"マトリックスは、砂主体である。"_s, u"3.6m付近にて、逸水する。"_s};

QStringList RowTexts(const TAdvStringGrid* g, int row) {
  QStringList cells;
  for (int c = g->FixedCols(); c < g->ColCount(); ++c) cells << g->Cells(c, row);
  return cells;
}

// The symbols of the layer memo of the grid row ("-" for none): what the save writes for the
// layer's 土質岩種記号.
std::string MemoSymbols(int row) {
  const TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return "no sheet";
  for (const TRockSoilRowMemo& memo : objects->RowMemoList)
    if (memo.Row == row)
      return (memo.NameText + u'|' + memo.RockSoil.Symbol + u'|' + memo.RockSoil.Division.Symbol[0] + u'|' +
              memo.RockSoil.Division.Symbol[1])
          .toStdString();
  return "-";
}

// A layer item as the file gives it, without its depth: name, symbol, both division slots
// (name, symbol, code) and the rock-class lists' codes.
std::string LayerRecord(const TRockSoil& layer) {
  QString text = layer.Name + u'|' + layer.Symbol;
  for (int i = 0; i < 2; ++i)
    text += u'|' + layer.Division.Name[i] + u'/' + layer.Division.Symbol[i] + u'/' + layer.Division.Code[i].GetText();
  for (int i = 0; i < layer.GetRockClassListCount(); ++i) {
    const TRockClassList& list = *layer.GetRockClassList(i);
    text += u"|list %1:"_s.arg(list.Kind);
    for (int j = 0; j < list.GetCount(); ++j) {
      const TRockClassEntry& e = *list.GetEntry(j);
      text += u" %1,%2,%3,%4"_s.arg(e.Rock.GetValue()).arg(e.RockForm.GetValue()).arg(e.MetamorphicRock.GetValue())
                  .arg(e.MetamorphicRockForm.GetValue());
    }
  }
  return text.toStdString();
}

// The saved layer at the depth ("none" where there is none).
std::string LayerAt(const TBoringLogData& data, const QString& depth) {
  for (const TRockSoil& layer : data.DataLists.RockSoils)
    if (layer.Depth == TDepth(depth)) return LayerRecord(layer);
  return "none";
}

// The layer memo of the grid row ("-" for none).
std::string MemoRecord(int row) {
  const TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  if (!objects) return "no sheet";
  for (const TRockSoilRowMemo& memo : objects->RowMemoList)
    if (memo.Row == row) return LayerRecord(memo.RockSoil);
  return "-";
}

// The 相対密度稠度 records at the depth: codes and 状態 texts, one a record.
std::vector<std::string> DensityAt(const TBoringLogData& data, const QString& depth) {
  std::vector<std::string> records;
  for (const TDensityConsistency& item : data.DataLists.DensityConsistencies)
    if (item.Depth == TDepth(depth))
      records.push_back((item.DensityCode.GetText() + u'|' + item.DensityState + u'|' + item.ConsistencyCode.GetText() +
                         u'|' + item.ConsistencyState)
                            .toStdString());
  return records;
}

// The 色調 names at the depth.
std::vector<std::string> ColorAt(const TBoringLogData& data, const QString& depth) {
  std::vector<std::string> names;
  for (const TDepthTextObject& item : data.DataLists.ColorTones)
    if (item.Depth == TDepth(depth)) names.push_back(item.Text.toStdString());
  return names;
}

// The row's cells by the kinds of their columns.
std::map<int, QString> CellsByKind(TSoilEditForm& form, int row) {
  std::map<int, QString> cells;
  const TAdvStringGrid* g = form.RockSoilEditSheet;
  for (int c = g->FixedCols(); c < g->ColCount(); ++c) cells[form.RockSoilKindOf(c)] = g->Cells(c, row);
  return cells;
}

// A row cut whole (Ctrl+X on its header) and pasted whole onto the row `to` (Ctrl+V on its
// header).
void MoveRow(TSoilEditForm& form, int row, int to) {
  SelectRowsByHeader(form, row, row);
  PressKeys(Qt::CTRL | Qt::Key_X);
  SelectRowsByHeader(form, to, to);
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
}

// 行の削除 of the popup on the row's header.
void DeleteRow(TSoilEditForm& form, int row) {
  SelectRowsByHeader(form, row, row);
  QAction* deleteRow = PopupItem(form, "spmDeleteRow");
  ASSERT_NE(deleteRow, nullptr);
  deleteRow->trigger();
  QApplication::processEvents();
}

class ClipboardRowsTest : public TSampleWindowTest {
 protected:
  // The window on a copy of the sample, its layer tab shown.
  std::unique_ptr<TSoilEditForm> Open(const QString& sample) {
    FPath = CopySample(sample, u"work.xml"_s);
    FUntouched = UntouchedSave(FPath, u"untouched.xml"_s);
    FUntouchedBytes = ZrReadFileBytes(PathOf(u"untouched.xml"_s));
    auto form = ShowFile(FPath);
    ClickSheetTab(*form, TabHolding(*form, form->RockSoilEditSheet));
    form->RockSoilEditSheet->setFocus();
    QApplication::processEvents();
    return form;
  }
  // The window's save as `name`, as bytes.
  QByteArray SavedBytes(TSoilEditForm& form, const QString& name) {
    const QString path = PathOf(name);
    EXPECT_TRUE(form.SaveDocumentAs(path));
    return ZrReadFileBytes(path);
  }
  // The window's save is byte for byte the untouched one.
  void ExpectSavedUnchanged(TSoilEditForm& form, const char* what) {
    const QByteArray saved = SavedBytes(form, u"pasted.xml"_s);
    EXPECT_TRUE(saved == FUntouchedBytes)
        << what << ": " << SampleLineDifference(FUntouched, SampleBedLines(ReadSaved(PathOf(u"pasted.xml"_s))));
  }
  // The grid's first two layers with their lines (whole rows up to the third layer's first
  // row) copied or cut with `key` and pasted back with Ctrl+V, without a message; false for
  // fewer than three layers.
  bool PasteFirstTwoLayersBack(TSoilEditForm& form, QKeyCombination key) {
    TAdvStringGrid* g = form.RockSoilEditSheet;
    std::vector<int> named;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
      if (!g->Cells(2, r).isEmpty()) named.push_back(r);
    if (named.size() < 3) return false;
    SelectRowsByHeader(form, named[0], named[2] - 1);
    PressKeys(key);
    if (key.key() == Qt::Key_X) {
      for (int r = named[0]; r < named[2]; ++r) EXPECT_TRUE(RowIsEmpty(g, r)) << "cut " << r;
    }
    PressKeys(Qt::CTRL | Qt::Key_V);
    QApplication::processEvents();
    EXPECT_EQ(Messages.Texts(), QStringList());
    return true;
  }
  // Undo on the layer grid until the history has no step left; then the save is the untouched one.
  void ExpectUndoGivesTheUntouchedSave(TSoilEditForm& form) {
    form.RockSoilEditSheet->setFocus();
    for (int i = 0; i < 10; ++i) PressKeys(Qt::CTRL | Qt::Key_Z);
    QApplication::processEvents();
    const QString path = PathOf(u"undone.xml"_s);
    ASSERT_TRUE(form.SaveDocumentAs(path));
    const QStringList undone = SampleBedLines(ReadSaved(path));
    EXPECT_TRUE(undone == FUntouched) << SampleLineDifference(FUntouched, undone);
  }

  QString FPath;
  QStringList FUntouched;
  QByteArray FUntouchedBytes;
};

// --- rows with multi-line articles ---

// The 3.60 row cut (Ctrl+X on its header) and pasted (Ctrl+V) into the spare row: one row, its
// article whole; given a bottom below the last layer and its emptied row deleted, the file holds
// the article with every line.
TEST_F(ClipboardRowsTest, ACutRowPastedIntoTheSpareRowKeepsItsArticleWhole) {
  auto form = Open(kKNet);
  const TBoringLogData untouched = ReadSaved(PathOf(u"untouched.xml"_s));
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int textCol = LayerColumn(*form, 15);
  ASSERT_GE(textCol, 0);
  const int row = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(row, 0);
  ASSERT_EQ(g->Cells(textCol, row), kKNetArticle360.join(u"\r\n"_s));
  const QStringList cutRow = RowTexts(g, row);
  const int rows = g->RowCount();
  const int spare = rows - 1;
  ASSERT_TRUE(RowIsEmpty(g, spare));
  MoveRow(*form, row, spare);
  EXPECT_TRUE(RowIsEmpty(g, row));
  EXPECT_EQ(g->RowCount(), rows) << "one row pasted into the spare row";
  EXPECT_EQ(RowTexts(g, spare), cutRow);
  // The clipboard carried the cut row's layer: the moved layer is the file's (埋土 FI 09500 +
  // 砂混り礫質土 GF-S 01003), not an analysis of its name.
  const std::string fileLayer = LayerAt(untouched, u"3.60"_s);
  ASSERT_NE(fileLayer, "none");
  EXPECT_EQ(MemoRecord(spare), fileLayer);
  ExpectUndoGivesTheUntouchedSave(*form);

  // Once more, then finished as the user does: a bottom below the last layer, the cut row gone.
  MoveRow(*form, row, spare);
  ASSERT_TRUE(Type(*form, g, 1, spare, u"16.00"_s));
  form->SetRockSoilModified(true);
  DeleteRow(*form, row);
  const QString path = PathOf(u"moved.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(path));
  const TBoringLogData saved = ReadSaved(path);
  bool found = false;
  for (const TRangeDepthTextObject& note : saved.DataLists.ObservationNotes)
    if (note.Text.contains(kKNetArticle360[0])) {
      found = true;
      for (const QString& line : kKNetArticle360) EXPECT_TRUE(note.Text.contains(line)) << line.toStdString();
      EXPECT_EQ(note.Depth.GetText(), u"16.00"_s);
    }
  EXPECT_TRUE(found) << "the moved article is saved";
  EXPECT_EQ(LayerAt(saved, u"16.00"_s), fileLayer) << "the moved layer is saved at its new bottom as the file had it";
}

// The untouched file's lists after the rows of the layers `copied` (bottoms, each a layer whose
// article, if any, ends at its bottom and starts at the bottom above) were pasted whole over the
// rows of the layers `over`, one to one, the layers read in depth order (a stable sort: a copy
// comes after the layer it copies, at the same bottom):
// - a layer and its colour pasted over is the copied one whole, in depth order;
// - the articles running over a bottom pasted over go; each copied article is saved once more
//   with every line, ending at its copy's bottom and starting where the copy's derived start now
//   falls, the bottom above it in depth order, its own original's; an article whose start was
//   derived from the bottom above its layer starts at the bottom now above it;
// - the marks and 相対密度稠度 records at a bottom pasted over go; a copy's, at its original's
//   depth, is that one (the file holds one mark and one record a depth).
TBoringLogDataLists PastedOverLayers(const TBoringLogData& untouched, const std::vector<TDepth>& copied,
                                     const std::vector<TDepth>& over) {
  TBoringLogDataLists l = untouched.DataLists;
  const auto isOver = [&over](const TDepth& d) { return std::find(over.begin(), over.end(), d) != over.end(); };
  const auto byDepth = [](const auto& a, const auto& b) { return a.Depth < b.Depth; };
  const auto replaced = [&](auto& list) {
    for (auto& item : list)
      for (std::size_t k = 0; k < over.size(); ++k)
        if (item.Depth == over[k]) {
          const auto copy = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.Depth == copied[k]; });
          EXPECT_NE(copy, list.end()) << "an item of the copied layer " << copied[k].GetText().toStdString();
          if (copy != list.end()) item = *copy;
          break;
        }
    std::stable_sort(list.begin(), list.end(), byDepth);
  };
  const auto dropOver = [&](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& item) { return isOver(item.Depth); }), list.end());
  };
  // The bottom above a layer's: before the paste, and in depth order after it (a layer's own
  // original, for a copy).
  std::vector<TDepth> before;
  for (const TRockSoil& layer : l.RockSoils) before.push_back(layer.Depth);
  replaced(l.RockSoils);
  replaced(l.ColorTones);
  std::vector<TDepth> after;
  for (const TRockSoil& layer : l.RockSoils) after.push_back(layer.Depth);
  const auto above = [](const std::vector<TDepth>& bottoms, const TDepth& bottom, bool orEqual) {
    std::optional<TDepth> found;
    for (const TDepth& d : bottoms)
      if (d < bottom || (orEqual && d == bottom)) found = d;
    return found;
  };
  const auto layerOf = [&before](const TDepth& end) {
    for (const TDepth& d : before)
      if (!(d < end)) return d;
    return before.back();
  };
  std::vector<TRangeDepthTextObject> notes;
  for (const TRangeDepthTextObject& note : l.ObservationNotes) {
    if (std::any_of(over.begin(), over.end(), [&note](const TDepth& d) { return note.UpperDepth < d && !(note.Depth < d); }))
      continue;
    const TDepth layer = layerOf(note.Depth);
    const std::optional<TDepth> was = above(before, layer, false);
    const bool derivedStart = was ? note.UpperDepth == *was : true;
    TRangeDepthTextObject kept = note;
    if (derivedStart)
      if (const std::optional<TDepth> now = above(after, layer, false)) kept.UpperDepth = *now;
    notes.push_back(kept);
    if (std::find(copied.begin(), copied.end(), note.Depth) != copied.end()) {
      EXPECT_TRUE(derivedStart) << "the copied article's start is derived";
      TRangeDepthTextObject copy = note;
      copy.UpperDepth = note.Depth;
      notes.push_back(copy);
    }
  }
  std::stable_sort(notes.begin(), notes.end(), byDepth);
  l.ObservationNotes = notes;
  dropOver(l.ObservationLines);
  dropOver(l.DensityConsistencies);
  return l;
}

// Two rows with multi-line articles copied (Ctrl+C) and pasted (Ctrl+V) onto themselves: the file
// saves unchanged; pasted over the two rows below them: those rows become the copies, every
// article line kept, the grid keeps its row count, and the file changes only in those layers.
// Undo gives the untouched save back.
struct TCopyCase {
  const char* Name;
  QString Sample;
  QString First, Last;  // the 下端深度 of the copied rows
  bool WholeRows;       // else from 下端深度 to the last column
  int PasteOffset;      // rows below the copied ones that the paste starts at
};

void PrintTo(const TCopyCase& c, std::ostream* os) { *os << c.Name; }

class CopiedRowsCaseTest : public ClipboardRowsTest, public ::testing::WithParamInterface<TCopyCase> {};

TEST_P(CopiedRowsCaseTest, CopiedRowsPasteWithEveryArticleLine) {
  const TCopyCase& c = GetParam();
  auto form = Open(c.Sample);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int first = RowOfBottom(*form, c.First), last = RowOfBottom(*form, c.Last);
  ASSERT_GE(first, 0);
  ASSERT_GE(last, first);
  const int height = last - first + 1;
  const int rows = g->RowCount();
  ASSERT_LE(last + c.PasteOffset, rows - 2) << "the paste lands on rows of the sample";
  std::vector<QStringList> copied;
  for (int r = first; r <= last; ++r) copied.push_back(RowTexts(g, r));
  QStringList bottomsOver;  // the bottoms of the rows the paste lands on, as filled
  for (int r = first + c.PasteOffset; r <= last + c.PasteOffset; ++r) bottomsOver << g->Cells(1, r);
  if (c.WholeRows) {
    SelectRowsByHeader(*form, first, last);
  } else {
    g->SetColRow(1, first);
    g->SetSelection({1, first, g->ColCount() - 1, last});
  }
  PressKeys(Qt::CTRL | Qt::Key_C);
  const TGridRect target{1, first + c.PasteOffset, g->ColCount() - 1, last + c.PasteOffset};
  if (c.WholeRows) SelectRowsByHeader(*form, target.Top, target.Bottom);
  else g->SetSelection(target);
  Messages.Clear();
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  EXPECT_EQ(Messages.Texts(), QStringList());
  EXPECT_EQ(g->RowCount(), rows) << "no row added";
  for (int k = 0; k < height; ++k) EXPECT_EQ(RowTexts(g, target.Top + k), copied[static_cast<std::size_t>(k)]) << k;
  if (c.PasteOffset == 0) {
    ExpectSavedUnchanged(*form, "pasted onto itself");
  } else {
    // The rows pasted over hold the copied layers' memos, the file's records the clipboard
    // carried; then the file.
    const TBoringLogData untouched = ReadSaved(PathOf(u"untouched.xml"_s));
    for (int k = 0; k < height; ++k) {
      const std::string copiedLayer = LayerAt(untouched, g->Cells(1, first + k));
      ASSERT_NE(copiedLayer, "none") << k;
      EXPECT_EQ(MemoRecord(target.Top + k), copiedLayer) << k;
      EXPECT_EQ(MemoRecord(first + k), copiedLayer) << k;
    }
    std::vector<TDepth> copiedBottoms, overBottoms;
    for (int k = 0; k < height; ++k) {
      copiedBottoms.emplace_back(g->Cells(1, first + k));
      overBottoms.emplace_back(bottomsOver[static_cast<std::size_t>(k)]);
    }
    Messages.Clear();
    SavedBytes(*form, u"pasted.xml"_s);
    // The rows pasted over lie out of depth order: the save asks, and goes on with いいえ.
    EXPECT_EQ(Messages.Texts(), QStringList{u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s});
    TBoringLogData want = untouched;
    want.DataLists = PastedOverLayers(untouched, copiedBottoms, overBottoms);
    const QStringList a = SampleBedLines(want), b = SampleBedLines(ReadSaved(PathOf(u"pasted.xml"_s)));
    EXPECT_TRUE(a == b) << SampleLineDifference(a, b);
  }
  ExpectUndoGivesTheUntouchedSave(*form);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, CopiedRowsCaseTest,
    ::testing::Values(TCopyCase{"KNetOntoThemselves", kKNet, u"3.60"_s, u"7.10"_s, true, 0},
                      TCopyCase{"KNetOverTheTwoBelow", kKNet, u"3.20"_s, u"3.60"_s, true, 2},
                      TCopyCase{"FukuiFromTheBottomColumnOntoThemselves", kFukui, u"4.70"_s, u"7.90"_s, false, 0}),
    [](const ::testing::TestParamInfo<TCopyCase>& info) { return std::string(info.param.Name); });

// 行のコピー of two rows, then コピーした行の挿入 on a row below: two rows inserted, each a copy of
// its row with every article line and the layer item of its row; undo gives the untouched save
// back.
TEST_F(ClipboardRowsTest, InsertedCopiedRowsAreOneRowPerCopiedRow) {
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int first = RowOfBottom(*form, u"3.60"_s), last = RowOfBottom(*form, u"7.10"_s);
  const int at = RowOfBottom(*form, u"11.80"_s);
  ASSERT_GE(first, 0);
  ASSERT_EQ(last, first + 1);
  ASSERT_GT(at, last);
  std::vector<QStringList> copied = {RowTexts(g, first), RowTexts(g, last)};
  const QStringList atRow = RowTexts(g, at);
  const std::string atMemo = MemoSymbols(at), belowMemo = MemoSymbols(at + 1);
  const std::string firstMemo = MemoSymbols(first), lastMemo = MemoSymbols(last);
  const std::string firstLayer = MemoRecord(first), lastLayer = MemoRecord(last);
  const int rows = g->RowCount();
  SelectRowsByHeader(*form, first, last);
  QAction* copyRow = PopupItem(*form, "spmCopyRow");
  QAction* insertCopied = PopupItem(*form, "spmInsertCopyRow");
  ASSERT_TRUE(copyRow && insertCopied);
  copyRow->trigger();
  SelectRowsByHeader(*form, at, at);
  insertCopied->trigger();
  QApplication::processEvents();
  ASSERT_EQ(g->RowCount(), rows + 2);
  EXPECT_EQ(RowTexts(g, at), copied[0]);
  EXPECT_EQ(RowTexts(g, at + 1), copied[1]);
  EXPECT_EQ(RowTexts(g, at + 2), atRow) << "the row the copies went above";
  // The layers below keep their memos; the copies have the layers of the rows they copy.
  EXPECT_EQ(MemoSymbols(at + 2), atMemo);
  EXPECT_EQ(MemoSymbols(at + 3), belowMemo);
  EXPECT_EQ(MemoSymbols(first), firstMemo);
  EXPECT_EQ(MemoSymbols(last), lastMemo);
  EXPECT_EQ(MemoRecord(at), firstLayer);
  EXPECT_EQ(MemoRecord(at + 1), lastLayer);
  ExpectUndoGivesTheUntouchedSave(*form);
}

// --- rows pasted back onto themselves, no line breaks ---

struct TSelfPasteCase {
  const char* Name;
  QString Sample;
  QString First, Last;
  int Left, Right;  // the columns copied and pasted; -1 for the last
};

void PrintTo(const TSelfPasteCase& c, std::ostream* os) { *os << c.Name; }

class SelfPasteTest : public ClipboardRowsTest, public ::testing::WithParamInterface<TSelfPasteCase> {};

// Two named rows copied and pasted back onto themselves, whole or in one column: the layers keep
// their symbols, codes and rock classes, and the file saves byte for byte as untouched.
TEST_P(SelfPasteTest, RowsPastedOntoThemselvesSaveTheFileUnchanged) {
  const TSelfPasteCase& c = GetParam();
  auto form = Open(c.Sample);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int first = RowOfBottom(*form, c.First), last = RowOfBottom(*form, c.Last);
  ASSERT_GE(first, 0);
  ASSERT_EQ(last, first + 1);
  const TGridRect block{c.Left, first, c.Right < 0 ? g->ColCount() - 1 : c.Right, last};
  if (c.Left == 1 && c.Right < 0) {
    SelectRowsByHeader(*form, first, last);
  } else {
    g->SetColRow(block.Left, first);
    g->SetSelection(block);
  }
  PressKeys(Qt::CTRL | Qt::Key_C);
  ASSERT_FALSE(QApplication::clipboard()->text().contains(u'"')) << "cells without line breaks";
  g->SetSelection(block);
  Messages.Clear();
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  EXPECT_EQ(Messages.Texts(), QStringList());
  bool modified = false;
  form->IsRockSoilModified(modified);
  EXPECT_TRUE(modified) << "the paste is an edit";
  ExpectSavedUnchanged(*form, "pasted onto itself");
  ExpectUndoGivesTheUntouchedSave(*form);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SelfPasteTest,
    ::testing::Values(
        TSelfPasteCase{"KNetWholeRows", u"BOREHOLE_K-NET_BED10125000010003.xml"_s, u"0.20"_s, u"1.50"_s, 1, -1},
        TSelfPasteCase{"KNetNameColumn", u"BOREHOLE_K-NET_BED10125000010003.xml"_s, u"0.20"_s, u"1.50"_s, 2, 2},
        TSelfPasteCase{"KNetBottomColumn", u"BOREHOLE_K-NET_BED10125000010003.xml"_s, u"0.20"_s, u"1.50"_s, 1, 1},
        TSelfPasteCase{"FukuiWholeRows", u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s, u"2.05"_s, u"3.80"_s,
                       1, -1},
        TSelfPasteCase{"FukuiNameColumn", u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s, u"2.05"_s, u"3.80"_s,
                       2, 2},
        TSelfPasteCase{"FukuiBottomColumn", u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s, u"2.05"_s,
                       u"3.80"_s, 1, 1}),
    [](const ::testing::TestParamInfo<TSelfPasteCase>& info) { return std::string(info.param.Name); });

// On every delivered sample: its first two layers with their article rows, copied whole and
// pasted back onto themselves (multi-line cells where they have them): the file saves byte for
// byte as untouched.
class SelfPasteSampleTest : public ClipboardRowsTest, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(SelfPasteSampleTest, TwoLayersPastedOntoThemselvesSaveTheFileUnchanged) {
  auto form = Open(QString::fromUtf16(GetParam()));
  if (!PasteFirstTwoLayersBack(*form, Qt::CTRL | Qt::Key_C)) GTEST_SKIP() << "fewer than three layers";
  ExpectSavedUnchanged(*form, "pasted onto itself");
}

INSTANTIATE_TEST_SUITE_P(Samples, SelfPasteSampleTest, ::testing::ValuesIn(kEditorSamples),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                           return SampleCaseName(QString::fromUtf16(info.param));
                         });

// --- a copied column ending in an empty cell ---

// The last layer's 色調 and the empty cell below it copied (Ctrl+C) and pasted (Ctrl+V) over the
// colours of the first two layers: the first gets the colour, the second is emptied; the block
// is two rows high, not one repeated down the selection.
TEST_F(ClipboardRowsTest, AColumnEndingInAnEmptyCellPastesItsEmptyCell) {
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int color = LayerColumn(*form, 5);
  ASSERT_GE(color, 0);
  const int last = RowOfBottom(*form, u"14.50"_s);
  const int first = RowOfBottom(*form, u"3.20"_s), second = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(last, 0);
  ASSERT_EQ(second, first + 1);
  const QString copied = g->Cells(color, last);
  ASSERT_FALSE(copied.isEmpty());
  ASSERT_TRUE(g->Cells(color, last + 1).isEmpty()) << "the empty cell below the last layer's colour";
  ASSERT_FALSE(g->Cells(color, first).isEmpty());
  ASSERT_FALSE(g->Cells(color, second).isEmpty());
  g->SetColRow(color, last);
  g->SetSelection({color, last, color, last + 1});
  PressKeys(Qt::CTRL | Qt::Key_C);
  g->SetColRow(color, first);
  g->SetSelection({color, first, color, second});
  Messages.Clear();
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  EXPECT_EQ(Messages.Texts(), QStringList());
  EXPECT_EQ(g->Cells(color, first).toStdString(), copied.toStdString());
  EXPECT_EQ(g->Cells(color, second).toStdString(), "");
  ExpectUndoGivesTheUntouchedSave(*form);
}

// --- rows cut and pasted back, layers moved ---

// On every delivered sample with three or more layers: its first two layers with their lines,
// cut whole (Ctrl+X) and pasted back where they were (Ctrl+V), are no edit: the file saves byte
// for byte as untouched, and undo gives the untouched save back.
class CutPasteBackSampleTest : public ClipboardRowsTest, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(CutPasteBackSampleTest, TwoLayersCutAndPastedBackSaveTheFileUnchanged) {
  auto form = Open(QString::fromUtf16(GetParam()));
  if (!PasteFirstTwoLayersBack(*form, Qt::CTRL | Qt::Key_X)) GTEST_SKIP() << "fewer than three layers";
  ExpectSavedUnchanged(*form, "cut and pasted back");
  ExpectUndoGivesTheUntouchedSave(*form);
}

INSTANTIATE_TEST_SUITE_P(Samples, CutPasteBackSampleTest, ::testing::ValuesIn(kEditorSamples),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                           return SampleCaseName(QString::fromUtf16(info.param));
                         });

// A K-NET layer whose line holds a 相対密度稠度 record, cut (Ctrl+X on its header), pasted into
// the spare row (there cut again and the cut undone), given 16.00 as its 下端深度 (its line's
// 下端深度2 follows), and its emptied row deleted: the file holds the layer at 16.00 as it had it
// at its old bottom (name, classes, symbols, codes), the record and the colour at 16.00 with the
// codes and texts the file gave them, and none of them at the old bottom.
struct TMoveCase {
  const char* Name;
  QString Bottom;
  std::vector<TSampleEdit> Edits;
  std::string Record;  // the record at Bottom as the sample holds it: codes and texts
  QStringList Asked;   // what the save asks (answered いいえ: it goes on)
};

void PrintTo(const TMoveCase& c, std::ostream* os) { *os << c.Name; }

class MovedLayerTest : public ClipboardRowsTest, public ::testing::WithParamInterface<TMoveCase> {};

TEST_P(MovedLayerTest, AMovedLayerKeepsItsLayerItemAndItsLinesRecord) {
  const TMoveCase& c = GetParam();
  ASSERT_TRUE(WriteDerivedSample(kKNet, PathOf(u"work.xml"_s), c.Edits));
  FUntouched = UntouchedSave(PathOf(u"work.xml"_s), u"untouched.xml"_s);
  const TBoringLogData untouched = ReadSaved(PathOf(u"untouched.xml"_s));
  const std::string layer = LayerAt(untouched, c.Bottom);
  const std::vector<std::string> record = DensityAt(untouched, c.Bottom);
  ASSERT_NE(layer, "none");
  ASSERT_EQ(record, std::vector<std::string>{c.Record}) << "the sample as the case makes it";
  ASSERT_EQ(ColorAt(untouched, c.Bottom).size(), 1u) << "a colour at the layer's bottom";
  auto form = ShowFile(PathOf(u"work.xml"_s));
  ClickSheetTab(*form, TabHolding(*form, form->RockSoilEditSheet));
  form->RockSoilEditSheet->setFocus();
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int row = RowOfBottom(*form, c.Bottom);
  const int subDepth = LayerColumn(*form, 3);
  ASSERT_GE(row, 0);
  ASSERT_GE(subDepth, 0);
  const int spare = g->RowCount() - 1;
  ASSERT_TRUE(RowIsEmpty(g, spare));
  const QStringList moved = RowTexts(g, row);
  MoveRow(*form, row, spare);
  // What the row brought leaves with its cells and comes back with them: the pasted row cut, the
  // cut undone.
  SelectRowsByHeader(*form, spare, spare);
  PressKeys(Qt::CTRL | Qt::Key_X);
  ASSERT_TRUE(RowIsEmpty(g, spare));
  form->SheetEditUndoExecute();
  ASSERT_EQ(RowTexts(g, spare), moved);
  ASSERT_TRUE(Type(*form, g, 1, spare, u"16.00"_s));
  EXPECT_EQ(g->Cells(subDepth, spare), u"16.00"_s) << "the line's 下端深度2 follows the bottom";
  DeleteRow(*form, row);
  ASSERT_EQ(RowOfBottom(*form, c.Bottom), -1);
  Messages.Clear();
  const QString path = PathOf(u"moved.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Texts(), c.Asked);
  const TBoringLogData saved = ReadSaved(path);
  EXPECT_EQ(LayerAt(saved, u"16.00"_s), layer);
  EXPECT_EQ(DensityAt(saved, u"16.00"_s), record);
  EXPECT_EQ(DensityAt(saved, c.Bottom), std::vector<std::string>()) << "nothing left at the old bottom";
  EXPECT_EQ(ColorAt(saved, u"16.00"_s), ColorAt(untouched, c.Bottom));
  EXPECT_EQ(ColorAt(saved, c.Bottom), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    KNet, MovedLayerTest,
    ::testing::Values(
        // A code with a 状態 text that names no grade: the cell shows the text, which reads back
        // as code 9.
        TMoveCase{"ALayerWithACodeAndAnOwnText",
                  u"3.60"_s,
                  {{DensityRecord(u"3.6"_s), DensityRecord(u"3.6"_s, u"1"_s, u"非緩"_s)}},
                  "1|非緩||",
                  {}},
        // A code with the name of its grade: the cell shows the name, which reads back as the
        // code without the text. With the layer gone from between them, the 14.50 layer's article
        // starts at 7.10, inside the 3.60-11.00 article: the save asks.
        TMoveCase{"ALayerWithACodeAndItsGradesName",
                  u"11.80"_s,
                  {},
                  "3|中ぐらい||",
                  {u"観察記事の範囲が重複しています。保存を取りやめしますか?"_s}}),
    [](const ::testing::TestParamInfo<TMoveCase>& info) { return std::string(info.param.Name); });

// --- rows between sheets of other columns and other windows ---

class ClipboardBetweenSheetsTest : public ClipboardRowsTest {
 protected:
  // A new 4.00 boring whose layer sheet shows 工学的分類, begun as 新規作成 begins one.
  std::unique_ptr<TSoilEditForm> NewBoring() {
    auto form = ShowFile(CopySample(kKNet, u"sample.xml"_s));
    form->FSetting.target_version = 400;
    form->FSetting.soil_edit_columns.eng_class = true;
    TModalAnswer<TSelectVersionAgencyDialog> chosen([](TSelectVersionAgencyDialog& d) { d.accept(); });
    form->mfNewClick();
    EXPECT_EQ(chosen.Runs, 1);
    EXPECT_EQ(form->FSetting.target_version, 400);
    EXPECT_GE(LayerColumn(*form, 4), 0) << "工学的分類 shown";
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ClickSheetTab(*form, TabHolding(*form, form->RockSoilEditSheet));
    form->RockSoilEditSheet->setFocus();
    QApplication::processEvents();
    return form;
  }
  // Rows first to last copied whole with Ctrl+C, each row's cells by kind.
  std::vector<std::map<int, QString>> CopyRows(TSoilEditForm& form, int first, int last) {
    SelectRowsByHeader(form, first, last);
    PressKeys(Qt::CTRL | Qt::Key_C);
    std::vector<std::map<int, QString>> rows;
    for (int r = first; r <= last; ++r) rows.push_back(CellsByKind(form, r));
    return rows;
  }
  // Whole rows from `row` pasted with Ctrl+V; the messages it showed, one a line.
  QStringList PasteRows(TSoilEditForm& form, int row) {
    SelectRowsByHeader(form, row, row);
    Messages.Clear();
    PressKeys(Qt::CTRL | Qt::Key_V);
    QApplication::processEvents();
    return Messages.Texts();
  }
  // The captions of the copied kinds with a filled cell that the sheet does not show.
  static QStringList LeftOut(TSoilEditForm& form, const std::vector<std::map<int, QString>>& copied) {
    QStringList captions;
    for (const auto& row : copied)
      for (const auto& [kind, text] : row)
        if (!text.isEmpty() && LayerColumn(form, kind) < 0 && !captions.contains(RockSoilColumnTitle(kind)))
          captions << RockSoilColumnTitle(kind);
    return captions;
  }
  // Each pasted row by kind: the copied cell where the sheet shows its kind, else `kept`.
  static void ExpectRowsByKind(TSoilEditForm& form, int first, const std::vector<std::map<int, QString>>& copied,
                               const std::vector<std::map<int, QString>>& kept) {
    for (std::size_t i = 0; i < copied.size(); ++i) {
      const std::map<int, QString> shown = CellsByKind(form, first + static_cast<int>(i));
      for (const auto& [kind, text] : shown) {
        const auto from = copied[i].find(kind);
        const QString want = from != copied[i].end() ? from->second : kept[i].at(kind);
        EXPECT_EQ(text, want) << "row " << i << " " << RockSoilColumnTitle(kind).toStdString();
      }
    }
  }
};

// Two rows of a new 4.00 boring with 工学的分類 filled, copied and the window closed, pasted whole
// onto the spare row of a K-NET window (no 工学的分類 column): each cell in its kind's column,
// then one message naming 工学的分類.
TEST_F(ClipboardBetweenSheetsTest, RowsOfANewBoringGoToTheirKindsInKNet) {
  auto source = NewBoring();
  TAdvStringGrid* s = source->RockSoilEditSheet;
  const int top = s->FixedRows();
  s->AppendRow();
  const struct {
    int Kind;
    QString Texts[2];
  } typed[] = {{1, {u"1.00"_s, u"2.50"_s}},        {2, {u"砂"_s, u"粘土"_s}},
               {4, {u"SM"_s, u"CH"_s}},            {5, {u"褐"_s, u"灰"_s}},
               {15, {u"細砂主体。"_s, u"軟らかい。"_s}}};
  for (const auto& t : typed) {
    const int col = LayerColumn(*source, t.Kind);
    ASSERT_GE(col, 0) << t.Kind;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Type(*source, s, col, top + i, t.Texts[i])) << t.Kind;
  }
  const auto copied = CopyRows(*source, top, top + 1);
  source.reset();

  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int spare = g->RowCount() - 1;
  ASSERT_TRUE(RowIsEmpty(g, spare));
  const QStringList leftOut = LeftOut(*form, copied);
  ASSERT_EQ(leftOut, QStringList{u"工学的分類"_s}) << "the case: K-NET shows every kind typed but 工学的分類";
  std::vector<std::map<int, QString>> kept(2);
  for (auto& row : kept)
    for (const int kind : form->RockSoilColumnKinds) row[kind] = QString();
  const QStringList messages = PasteRows(*form, spare);
  ASSERT_EQ(g->RowCount(), spare + 2);
  ExpectRowsByKind(*form, spare, copied, kept);
  ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
  EXPECT_TRUE(messages[0].contains(u"工学的分類"_s)) << messages[0].toStdString();
  for (const auto& [kind, text] : copied[0]) {
    if (LayerColumn(*form, kind) >= 0 && kind != 1) {
      EXPECT_FALSE(messages[0].contains(RockSoilColumnTitle(kind))) << RockSoilColumnTitle(kind).toStdString();
    }
  }
  // Where asked, the sheet with the rows pasted, and the message as the user sees it.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    EXPECT_TRUE(form->grab().save(QDir(shots).filePath(u"layer-rows-pasted-by-kind.png"_s)));
    PressKeys(Qt::CTRL | Qt::Key_Z);
    const QString text = ZrGrabMessageBoxOf(QDir(shots).filePath(u"layer-paste-left-out-columns.png"_s),
                                            [&] { PasteRows(*form, spare); });
    EXPECT_TRUE(text.contains(u"工学的分類"_s));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  ExpectUndoGivesTheUntouchedSave(*form);
}

// The K-NET 3.60 and 7.10 rows, copied and the window closed, pasted whole onto the first row
// of a new 4.00 boring that shows 工学的分類, holding a text there alone: each cell in its kind's
// column, the 3-line article whole in 観察記事, 工学的分類 keeping its text; no message.
TEST_F(ClipboardBetweenSheetsTest, KNetRowsGoToTheirKindsInANewBoring) {
  auto source = Open(kKNet);
  const int first = RowOfBottom(*source, u"3.60"_s);
  ASSERT_GE(first, 0);
  const auto copied = CopyRows(*source, first, first + 1);
  ASSERT_EQ(copied[1].at(1), u"7.10"_s);
  source.reset();

  auto form = NewBoring();
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int top = g->FixedRows();
  ASSERT_TRUE(Type(*form, g, LayerColumn(*form, 4), top, u"GW"_s));
  std::vector<std::map<int, QString>> kept = {CellsByKind(*form, top), {}};
  for (const int kind : form->RockSoilColumnKinds) kept[1][kind] = QString();
  const QStringList leftOut = LeftOut(*form, copied);
  const QStringList messages = PasteRows(*form, top);
  ExpectRowsByKind(*form, top, copied, kept);
  EXPECT_EQ(g->Cells(LayerColumn(*form, 15), top), kKNetArticle360.join(u"\r\n"_s));
  EXPECT_EQ(g->Cells(LayerColumn(*form, 4), top), u"GW"_s);
  if (leftOut.isEmpty()) {
    EXPECT_EQ(messages, QStringList());
  } else {
    ASSERT_EQ(messages.size(), 1);
    for (const QString& caption : leftOut) EXPECT_TRUE(messages[0].contains(caption)) << caption.toStdString();
  }
}

// A block that is not whole rows (色調 to 観察記事 of the K-NET 3.60 row), pasted at a cell of a
// new 4.00 boring: by position, as any text pastes.
TEST_F(ClipboardBetweenSheetsTest, APartialBlockPastesByPosition) {
  auto source = Open(kKNet);
  TAdvStringGrid* s = source->RockSoilEditSheet;
  const int row = RowOfBottom(*source, u"3.60"_s);
  const int left = LayerColumn(*source, 5), right = LayerColumn(*source, 15);
  ASSERT_GE(row, 0);
  ASSERT_GT(right, left);
  s->SetColRow(left, row);
  s->SetSelection({left, row, right, row});
  PressKeys(Qt::CTRL | Qt::Key_C);
  QStringList copied;
  for (int c = left; c <= right; ++c) copied << s->Cells(c, row);
  source.reset();

  auto form = NewBoring();
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int at = LayerColumn(*form, 4), top = g->FixedRows();
  g->SetColRow(at, top);
  g->SetSelection({at, top, at, top});
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  for (int j = 0; j < copied.size() && at + j < g->ColCount(); ++j) {
    // A text pasted into a cell that takes no line breaks loses them, as typing does.
    QString want = copied[j];
    if (form->RockSoilKindOf(at + j) != 15) want.remove(u'\r').remove(u'\n');
    EXPECT_EQ(g->Cells(at + j, top), want) << j;
  }
}

// The K-NET 3.60 and 11.80 rows copied in one window and pasted into the spare row of a second
// window on the same file: the pasted rows take the layers the first window's memos held (the
// 3.60 layer's FI and GF-S, not an analysis of its name), and the 11.80 line its record: given
// 16.00, the save holds the 11.80 layer's item and its 中ぐらい at 16.00.
TEST_F(ClipboardBetweenSheetsTest, ASecondWindowTakesTheLayersAndRecordsOfTheRows) {
  TBoringLogData untouched;
  {
    auto source = Open(kKNet);
    untouched = ReadSaved(PathOf(u"untouched.xml"_s));
    const int row = RowOfBottom(*source, u"11.80"_s);
    ASSERT_GE(row, 0);
    CopyRows(*source, row, row);
  }
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int spare = g->RowCount() - 1;
  EXPECT_EQ(PasteRows(*form, spare), QStringList());
  EXPECT_EQ(MemoRecord(spare), LayerAt(untouched, u"11.80"_s));
  ASSERT_TRUE(Type(*form, g, 1, spare, u"16.00"_s));
  ASSERT_TRUE(Type(*form, g, LayerColumn(*form, 3), spare, u"16.00"_s));
  const QString path = PathOf(u"second.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(path));
  const TBoringLogData saved = ReadSaved(path);
  EXPECT_EQ(LayerAt(saved, u"16.00"_s), LayerAt(untouched, u"11.80"_s));
  EXPECT_EQ(DensityAt(saved, u"16.00"_s), DensityAt(untouched, u"11.80"_s));
  form.reset();

  {
    auto source = Open(kKNet);
    const int row = RowOfBottom(*source, u"3.60"_s);
    ASSERT_GE(row, 0);
    CopyRows(*source, row, row);
  }
  form = Open(kKNet);
  const int last = form->RockSoilEditSheet->RowCount() - 1;
  EXPECT_EQ(PasteRows(*form, last), QStringList());
  EXPECT_EQ(MemoRecord(last), LayerAt(untouched, u"3.60"_s));
}

// --- a right press on a row header ---

// The current cell in the 3.20 row; a right press on the 14.50 row's header, then 行の削除: the
// 14.50 layer goes, 3.20 stays. Rows 3.60 to 7.10 selected whole, a right press on the 7.10
// header keeps them: 行の挿入 inserts two rows above 3.60.
TEST_F(ClipboardRowsTest, ARightPressOnARowHeaderGivesTheRowCommandsThatRow) {
  auto form = Open(kKNet);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  const int top = RowOfBottom(*form, u"3.20"_s), deep = RowOfBottom(*form, u"14.50"_s);
  ASSERT_GE(top, 0);
  ASSERT_GT(deep, top);
  const QStringList topRow = RowTexts(g, top);
  const int rows = g->RowCount();
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(2, top).center());
  ASSERT_EQ(g->Row(), top);
  PressRowHeader(*form, deep, Qt::RightButton);
  EXPECT_EQ(g->Selection(), (TGridRect{1, deep, g->ColCount() - 1, deep}));
  // Where asked, the sheet with the row the right press selected.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    EXPECT_TRUE(form->grab().save(QDir(shots).filePath(u"layer-right-press-row-header.png"_s)));
  }
  QAction* deleteRow = PopupItem(*form, "spmDeleteRow");
  ASSERT_NE(deleteRow, nullptr);
  deleteRow->trigger();
  QApplication::processEvents();
  EXPECT_EQ(g->RowCount(), rows - 1);
  EXPECT_EQ(RowOfBottom(*form, u"14.50"_s), -1) << "the row pressed is deleted";
  EXPECT_EQ(RowTexts(g, top), topRow) << "the current row stays";

  const int first = RowOfBottom(*form, u"3.60"_s), last = RowOfBottom(*form, u"7.10"_s);
  ASSERT_EQ(last, first + 1);
  SelectRowsByHeader(*form, first, last);
  PressRowHeader(*form, last, Qt::RightButton);
  EXPECT_EQ(g->Selection(), (TGridRect{1, first, g->ColCount() - 1, last})) << "inside the selected rows";
  QAction* insertRow = PopupItem(*form, "spmInsertRow");
  ASSERT_NE(insertRow, nullptr);
  insertRow->trigger();
  QApplication::processEvents();
  EXPECT_EQ(g->RowCount(), rows + 1);
  EXPECT_TRUE(RowIsEmpty(g, first));
  EXPECT_TRUE(RowIsEmpty(g, first + 1));
  EXPECT_EQ(g->Cells(1, first + 2), u"3.60"_s);
}

}  // namespace
