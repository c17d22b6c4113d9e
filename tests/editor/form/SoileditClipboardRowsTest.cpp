// The layer sheet's clipboard rows on delivered samples in the real window: rows cut, copied and
// pasted with the keys and the row commands keep their multi-line articles whole, rows pasted
// back onto themselves save the file unchanged, and a right press on a row header gives the row
// commands the row pressed.

#include "SoileditsampleFixture.h"

#include "Soileditfrm_rocksoilsheet.h"
#include "ZrAdvStringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>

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

bool RowIsEmpty(const TAdvStringGrid* g, int row) {
  for (int c = g->FixedCols(); c < g->ColCount(); ++c)
    if (!g->Cells(c, row).isEmpty()) return false;
  return true;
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

QAction* PopupItem(TSoilEditForm& form, const char* name) {
  for (QAction* a : form.SheetPopupMenu->actions())
    if (a->objectName() == QString::fromLatin1(name)) return a;
  ADD_FAILURE() << "no popup item " << name;
  return nullptr;
}

// The pointer over the row header, then a press of the button (and its release): the hover
// sets the grid's row selection as a user's pointer does. A popup the press opened is closed.
void PressRowHeader(TSoilEditForm& form, int row, Qt::MouseButton button, Qt::KeyboardModifiers keys = {}) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  const QPoint header = g->CellRect(0, row).center();
  QTest::mouseMove(g->viewport(), header);
  QTest::mouseClick(g->viewport(), button, keys, header);
  QApplication::processEvents();
  if (form.SheetPopupMenu->isVisible()) form.SheetPopupMenu->hide();
}

// Rows first to last by their header: a click on the first, a Shift+click on the last.
void SelectRowsByHeader(TSoilEditForm& form, int first, int last) {
  PressRowHeader(form, first, Qt::LeftButton);
  if (last != first) PressRowHeader(form, last, Qt::LeftButton, Qt::ShiftModifier);
  TAdvStringGrid* g = form.RockSoilEditSheet;
  ASSERT_EQ(g->Selection(), (TGridRect{1, first, g->ColCount() - 1, last}));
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
  SelectRowsByHeader(*form, row, row);
  PressKeys(Qt::CTRL | Qt::Key_X);
  ASSERT_TRUE(RowIsEmpty(g, row));
  SelectRowsByHeader(*form, spare, spare);
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  EXPECT_EQ(g->RowCount(), rows) << "one row pasted into the spare row";
  EXPECT_EQ(RowTexts(g, spare), cutRow);
  // The cut took the row's memo with it: the moved layer is analysed anew from its name, as a
  // typed name is (symbols and codes as the name gives them, not as the file had them).
  const TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  ASSERT_NE(objects, nullptr);
  const TRockSoilSheetUndoManager* recorder = objects->RockSoilUndoSet.RockSoilRecorder();
  ASSERT_NE(recorder, nullptr);
  const TRockSoil analysed = AnalyseRockSoilRowName(cutRow[1], recorder->TargetVersion, recorder->LogType);
  EXPECT_EQ(MemoSymbols(spare), (cutRow[1] + u'|' + analysed.Symbol + u'|' + analysed.Division.Symbol[0] + u'|' +
                                 analysed.Division.Symbol[1])
                                    .toStdString());
  ExpectUndoGivesTheUntouchedSave(*form);

  // Once more, then finished as the user does: a bottom below the last layer, the cut row gone.
  SelectRowsByHeader(*form, row, row);
  PressKeys(Qt::CTRL | Qt::Key_X);
  SelectRowsByHeader(*form, spare, spare);
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  ASSERT_TRUE(Type(*form, g, 1, spare, u"16.00"_s));
  form->SetRockSoilModified(true);
  SelectRowsByHeader(*form, row, row);
  QAction* deleteRow = PopupItem(*form, "spmDeleteRow");
  ASSERT_NE(deleteRow, nullptr);
  deleteRow->trigger();
  QApplication::processEvents();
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
  bool layer = false;
  for (const TRockSoil& soil : saved.DataLists.RockSoils)
    if (soil.Depth.GetText() == u"16.00"_s) layer = soil.Name == cutRow[1];
  EXPECT_TRUE(layer) << "the moved layer is saved at its new bottom with its name";
}

// The exchange lines of one layer record, as the file writes it.
QStringList LayerLines(const TBoringLogData& file, const TRockSoil& layer) {
  TBoringLogData one;
  one.Version = file.Version;
  one.DataLists.RockSoils = {layer};
  return SampleBedLines(one);
}

// Each depth (as written) with its text, one a line, for lists of depth texts.
template <class Item>
QStringList DepthTexts(const std::vector<Item>& list) {
  QStringList lines;
  for (const Item& item : list) {
    if constexpr (std::is_same_v<Item, TRockSoil>) lines << item.Depth.GetText() + u' ' + item.Name;
    else lines << item.Depth.GetText() + u' ' + item.Text;
  }
  return lines;
}

// The file saved after the rows `first`..`last` (bottoms as the untouched file has them) were
// pasted over the rows of the layers `over`: the untouched save changed only in those layers,
// each now the copy of its copied layer, in depth order. The layers not pasted over keep their
// records whole and their colours; the copied articles are saved twice with every line, the
// overwritten layers' articles and marks go. (Which record a pasted layer takes, and the ends
// the store derives for the pasted articles among layers out of depth order, are the store's
// rules for moved rows and for the read in depth order, not pinned here.)
void ExpectPastedOverLayersSaved(const TBoringLogData& untouched, const TBoringLogData& saved,
                                 const std::vector<TDepth>& copied, const std::vector<TDepth>& over) {
  const TBoringLogDataLists& u = untouched.DataLists;
  const TBoringLogDataLists& s = saved.DataLists;
  const auto isOver = [&over](const TDepth& d) { return std::find(over.begin(), over.end(), d) != over.end(); };
  const auto copyOf = [&](const auto& list, const TDepth& d) {
    for (std::size_t k = 0; k < over.size(); ++k)
      if (over[k] == d)
        for (const auto& item : list)
          if (item.Depth == copied[k]) return item;
    ADD_FAILURE() << "no item of the copied layer above " << d.GetText().toStdString();
    return list.front();
  };
  const auto changed = [&](const auto& list) {
    std::remove_cvref_t<decltype(list)> want;
    for (const auto& item : list) want.push_back(isOver(item.Depth) ? copyOf(list, item.Depth) : item);
    std::stable_sort(want.begin(), want.end(), [](const auto& a, const auto& b) { return a.Depth < b.Depth; });
    return want;
  };
  EXPECT_EQ(DepthTexts(s.RockSoils), DepthTexts(changed(u.RockSoils)));
  for (const TRockSoil& layer : u.RockSoils) {
    if (isOver(layer.Depth)) {
      for (const TRockSoil& kept : s.RockSoils) EXPECT_FALSE(kept.Depth == layer.Depth) << "pasted over";
      continue;
    }
    const QStringList want = LayerLines(untouched, layer);
    EXPECT_TRUE(std::any_of(s.RockSoils.begin(), s.RockSoils.end(),
                            [&](const TRockSoil& kept) { return LayerLines(saved, kept) == want; }))
        << "the layer " << layer.Depth.GetText().toStdString() << " kept whole";
  }
  EXPECT_EQ(DepthTexts(s.ColorTones), DepthTexts(changed(u.ColorTones)));
  // Every article by its text: the copied ones twice, those of the layers pasted over none.
  const auto countText = [](const std::vector<TRangeDepthTextObject>& notes, const QString& text) {
    return std::count_if(notes.begin(), notes.end(), [&text](const TRangeDepthTextObject& n) { return n.Text == text; });
  };
  for (const TRangeDepthTextObject& note : u.ObservationNotes) {
    const bool ofCopy = std::find(copied.begin(), copied.end(), note.Depth) != copied.end();
    const bool ofOver = std::any_of(over.begin(), over.end(), [&note](const TDepth& d) {
      return note.UpperDepth < d && !(note.Depth < d);
    });
    EXPECT_EQ(countText(s.ObservationNotes, note.Text), ofCopy ? 2 : ofOver ? 0 : 1)
        << note.UpperDepth.GetText().toStdString() << "-" << note.Depth.GetText().toStdString();
    if (ofCopy) {
      EXPECT_TRUE(std::any_of(s.ObservationNotes.begin(), s.ObservationNotes.end(), [&note](const TRangeDepthTextObject& n) {
        return n.Text == note.Text && n.UpperDepth == note.UpperDepth && n.Depth == note.Depth;
      })) << "the copied article stays where it was";
    }
  }
  for (const TBasicDepthDataObject& mark : s.ObservationLines) EXPECT_FALSE(isOver(mark.Depth)) << "a mark pasted over";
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
    EXPECT_TRUE(SavedBytes(*form, u"pasted.xml"_s) == FUntouchedBytes)
        << "pasted onto itself: "
        << SampleLineDifference(FUntouched, SampleBedLines(ReadSaved(PathOf(u"pasted.xml"_s))));
  } else {
    // The copied layers' memos for the rows pasted over, then the file.
    for (int k = 0; k < height; ++k) {
      const std::string memo = MemoSymbols(target.Top + k);
      EXPECT_EQ(memo.substr(0, memo.find('|')), copied[static_cast<std::size_t>(k)][1].toStdString()) << k;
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
    ExpectPastedOverLayersSaved(ReadSaved(PathOf(u"untouched.xml"_s)), ReadSaved(PathOf(u"pasted.xml"_s)),
                                copiedBottoms, overBottoms);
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
// its row with every article line; undo gives the untouched save back.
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
  // The layers below keep their memos; the copies have theirs from their names.
  EXPECT_EQ(MemoSymbols(at + 2), atMemo);
  EXPECT_EQ(MemoSymbols(at + 3), belowMemo);
  EXPECT_EQ(MemoSymbols(first), firstMemo);
  EXPECT_EQ(MemoSymbols(last), lastMemo);
  EXPECT_NE(MemoSymbols(at), "-");
  EXPECT_NE(MemoSymbols(at + 1), "-");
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
  const QByteArray pasted = SavedBytes(*form, u"pasted.xml"_s);
  EXPECT_TRUE(pasted == FUntouchedBytes) << SampleLineDifference(FUntouched, SampleBedLines(ReadSaved(PathOf(u"pasted.xml"_s))));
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
  TAdvStringGrid* g = form->RockSoilEditSheet;
  std::vector<int> named;
  for (int r = g->FixedRows(); r < g->RowCount(); ++r)
    if (!g->Cells(2, r).isEmpty()) named.push_back(r);
  if (named.size() < 3) GTEST_SKIP() << "fewer than three layers";
  SelectRowsByHeader(*form, named[0], named[2] - 1);
  PressKeys(Qt::CTRL | Qt::Key_C);
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  EXPECT_EQ(Messages.Texts(), QStringList());
  const QByteArray pasted = SavedBytes(*form, u"pasted.xml"_s);
  EXPECT_TRUE(pasted == FUntouchedBytes)
      << SampleLineDifference(FUntouched, SampleBedLines(ReadSaved(PathOf(u"pasted.xml"_s))));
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
