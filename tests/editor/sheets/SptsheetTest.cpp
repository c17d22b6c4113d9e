// The SPT sheet on the real main window: samples through the sheet unchanged, the totals and N
// value, the commit, the unit switch, the key walk, the clipboard and row commands and the
// detail dialog's results.
#include "SheetFormTest.h"
#include "Shelldialogs.h"

#include "Bediowritefile.h"
#include "Sheeteditactions.h"
#include "Soileditfrm_common.h"
#include "Soileditfrm_sptsheet.h"
#include "Sptdetaileditfrm.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace soil_edit_form_spt_sheet;

namespace {

constexpr char16_t kBig[] = u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";

TTaggedInt Tagged(int value, int tag) { return value == kNoValueInt ? TTaggedInt() : TTaggedInt(value, tag); }

TSPT Spt(const QString& depth, std::array<int, 3> blows, std::array<int, 3> pens, int tag = 0) {
  TSPT t;
  t.UpperDepth = TDepth(depth);
  for (int i = 0; i < 3; ++i) {
    t.Blows[i] = Tagged(blows[i], 1);
    t.Penetration[i] = Tagged(pens[i], 1);
  }
  t.TotalBlows = TTaggedInt();
  t.TotalBlows.SetTag(tag);
  t.TotalPenetration = TTaggedInt();
  t.TotalPenetration.SetTag(tag);
  return t;
}

class SptSheetTest : public TSheetFormTest {
 protected:
  void TearDown() override {
    SetSPTDetailEditHook({});
    SPTSheetHolder().Store.ChangeListener = nullptr;
    TSheetFormTest::TearDown();
  }
  static std::unique_ptr<TSoilEditForm> WithTests(const std::vector<TSPT>& tests) {
    TBoringLogData doc;
    doc.DataLists.SPTs = tests;
    return Loaded(doc);
  }
  // The window on the SPT page with these tests, shown without its start dialog and every page
  // editable.
  static std::unique_ptr<TSoilEditForm> ShownWithTests(const std::vector<TSPT>& tests) {
    auto f = WithTests(tests);
    TFirstSelectDialog::ModalHook = [](TFirstSelectDialog& d) { d.reject(); };
    f->CloseHook = [] {};
    f->resize(1000, 700);
    f->show();
    TFirstSelectDialog::ModalHook = nullptr;
    f->FTabStates.assign(static_cast<std::size_t>(f->SheetPageControls->count()), true);
    f->SheetPageControls->setCurrentWidget(f->SPTTab);
    return f;
  }
  // The SPT sheet's popup item of that name; a failure where there is none.
  static QAction* PopupItem(TSoilEditForm& f, const char* name) {
    for (QAction* a : f.SPTSheetPopupMenu->actions())
      if (a->objectName() == QString::fromLatin1(name)) return a;
    ADD_FAILURE() << "no popup item " << name;
    return nullptr;
  }
  static int RowOf(TSoilEditForm& f, const QString& depth) {
    for (int r = 2; r < f.SPTSheet->RowCount(); r += 2)
      if (f.SPTSheet->Cells(1, r) == depth) return r;
    return -1;
  }
  static QString Bed(TBoringLogData& doc) {
    QString text;
    EXPECT_TRUE(WriteBedText(text, doc, doc.Version));
    return text;
  }
  // Equal texts; else the first differing line of each.
  static void ExpectSameText(const QString& got, const QString& want, const char* what, bool mm) {
    if (got == want) return;
    const QStringList a = got.split(u'\n');
    const QStringList b = want.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
      if (a.value(i) != b.value(i)) {
        ADD_FAILURE() << what << ", mm " << mm << ", line " << i << ":\n  got  " << a.value(i).toStdString()
                      << "\n  want " << b.value(i).toStdString();
        return;
      }
  }
  static void ForceCommit(TSoilEditForm& f) {
    SPTSheetHolder().Store.GridChanged = true;
    f.StoreSPTSheet();
  }
};

TEST_F(SptSheetTest, SamplesComeBackUnchangedInBothUnits) {
  int withSpt = 0;
  for (const QString& name : QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s})) {
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), read, false));
    if (read.DataLists.SPTs.empty()) continue;
    SCOPED_TRACE(name.toStdString());
    ++withSpt;
    const QString want = Bed(read);
    for (const bool mm : {false, true}) {
      auto f = Loaded(read, read.Version.Version);
      if (mm) f->SPTPanetraitUnitMMRadio->setChecked(true);
      // The sheet's lists into the document read; the other sheets have their own tests.
      TBoringLogData collected = read;
      TBoringLogDataLists lists = Collected(*f);
      collected.DataLists.SPTs = lists.SPTs;
      collected.DataLists.SPTDetails = lists.SPTDetails;
      ExpectSameText(Bed(collected), want, "unedited", mm);
      ForceCommit(*f);
      lists = Collected(*f);
      collected.DataLists.SPTs = lists.SPTs;
      collected.DataLists.SPTDetails = lists.SPTDetails;
      ExpectSameText(Bed(collected), want, "committed", mm);
      if (name == QString::fromUtf16(kBig)) {
        EXPECT_EQ(f->SPTSheet->RowCount(), 108);
        EXPECT_EQ(f->SPTSheet->Cells(6, RowOf(*f, u"1.15"_s)), u"5"_s);
        EXPECT_EQ(f->SPTSheet->Cells(6, RowOf(*f, u"3.15"_s)), mm ? u"3/310"_s : u"3/31.0"_s);
        EXPECT_EQ(f->SPTSheet->Cells(6, RowOf(*f, u"49.00"_s)), mm ? u"50/30"_s : u"50/3.0"_s);
      }
    }
  }
  EXPECT_GE(withSpt, 2);
}

TEST_F(SptSheetTest, TotalsNValueCommitAndUnitEdgeCases) {
  struct TCase {
    const char* Name;
    std::function<void(SptSheetTest&)> Run;
  };
  const TCase cases[] = {
      {"three tests fill rows 2 to 7 and leave a merged spare pair",
       [](SptSheetTest&) {
         auto f = WithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100}), Spt(u"2.15"_s, {4, 5, 6}, {100, 100, 100}),
                             Spt(u"3.15"_s, {7, 8, 9}, {100, 100, 100})});
         TAdvStringGrid* g = f->SPTSheet;
         EXPECT_EQ(g->RowCount(), 10);
         EXPECT_EQ(g->Cells(1, 6), u"3.15"_s);
         EXPECT_EQ(g->Cells(1, 8), QString());
         for (const int col : {1, 5, 6}) EXPECT_EQ(g->CellSpanY(col, 8), 1) << col;
       }},
      {"tag 0 totals are recomputed, tag 1 totals kept",
       [](SptSheetTest&) {
         TSPT a = Spt(u"1.15"_s, {10, 12, 15}, {100, 100, 100});
         a.TotalBlows = TTaggedInt(99, 0);
         a.TotalPenetration = TTaggedInt(120, 0);
         TSPT b = Spt(u"2.15"_s, {10, 12, 15}, {100, 100, 100});
         b.TotalBlows = TTaggedInt(40, 1);
         b.TotalPenetration = TTaggedInt(280, 1);
         auto f = WithTests({a, b});
         TAdvStringGrid* g = f->SPTSheet;
         EXPECT_EQ(g->Cells(7, 2), u"37"_s);
         EXPECT_EQ(g->Cells(7, 3), u"30.0"_s);
         EXPECT_EQ(g->Cells(6, 2), u"37"_s);
         EXPECT_EQ(g->Cells(7, 4), u"40"_s);
         EXPECT_EQ(g->Cells(7, 5), u"28.0"_s);
         EXPECT_EQ(g->Cells(6, 4), u"40/28.0"_s);
       }},
      {"37 over 300 and 37/250",
       [](SptSheetTest&) {
         auto f = WithTests({Spt(u"1.15"_s, {10, 12, 15}, {100, 100, 50})});
         TAdvStringGrid* g = f->SPTSheet;
         EXPECT_EQ(g->Cells(6, 2), u"37/25.0"_s);
         f->SPTPanetraitUnitMMRadio->setChecked(true);
         EXPECT_EQ(g->Cells(6, 2), u"37/250"_s);
         EXPECT_EQ(g->Cells(7, 3), u"250"_s);
       }},
      {"both totals empty leave N empty; 12 with no penetration is 12/",
       [](SptSheetTest&) {
         auto f = WithTests({Spt(u"1.15"_s, {kNoValueInt, kNoValueInt, kNoValueInt}, {kNoValueInt, kNoValueInt, kNoValueInt})});
         TAdvStringGrid* g = f->SPTSheet;
         EXPECT_EQ(g->Cells(6, 2), QString());
         Type(*f, g, 2, 2, u"12"_s);
         g->SetCells(2, 3, QString());
         f->UpdateSPTTotals(2);
         EXPECT_EQ(g->Cells(6, 2), u"12/"_s);
       }},
      {"typed N values are stored as tagged totals; 1/2/3 drops the test",
       [](SptSheetTest&) {
         for (const auto& [typed, blows, pen] : {std::tuple{u"50/15"_s, 50, 150}, std::tuple{u"15"_s, 15, 300}}) {
           TBoringLogData doc;
           auto f = Loaded(doc);
           TAdvStringGrid* g = f->SPTSheet;
           Type(*f, g, 1, 2, u"3.15"_s);
           Type(*f, g, 6, 2, typed);
           const TBoringLogDataLists lists = Collected(*f);
           ASSERT_EQ(lists.SPTs.size(), 1u);
           EXPECT_EQ(lists.SPTs[0].TotalBlows.GetValue(), blows);
           EXPECT_EQ(lists.SPTs[0].TotalBlows.GetTag(), 1);
           EXPECT_EQ(lists.SPTs[0].TotalPenetration.GetValue(), pen);
           EXPECT_EQ(lists.SPTs[0].TotalPenetration.GetTag(), 1);
           EXPECT_EQ(lists.SPTs[0].Depth.GetText(), TDepth(3.15 + pen / 1000.0).GetText());
         }
         TBoringLogData doc;
         auto f = Loaded(doc);
         Type(*f, f->SPTSheet, 1, 2, u"3.15"_s);
         Type(*f, f->SPTSheet, 6, 2, u"1/2/3"_s);
         EXPECT_TRUE(Collected(*f).SPTs.empty());
       }},
      {"a penetration row alone is no test",
       [](SptSheetTest&) {
         TBoringLogData doc;
         auto f = Loaded(doc);
         f->SPTSheet->SetCells(3, 3, u"10.0"_s);
         ForceCommit(*f);
         EXPECT_TRUE(SPTSheetHolder().Store.Items.empty());
       }},
      {"the end depth follows the start depth and the totals once one of them is typed",
       [](SptSheetTest&) {
         auto f = WithTests({Spt(u"3.15"_s, {1, 2, 3}, {100, 100, 100})});
         ForceCommit(*f);
         EXPECT_TRUE(SPTSheetHolder().Store.Items[0].Depth.IsNoValue());  // the untouched test as loaded
         Type(*f, f->SPTSheet, 5, 2, u"礫混じり"_s);
         ForceCommit(*f);
         // A remark typed leaves the cells it does not touch as loaded, the end depth too.
         EXPECT_TRUE(SPTSheetHolder().Store.Items[0].Depth.IsNoValue());
         EXPECT_EQ(SPTSheetHolder().Store.Items[0].Remark, u"礫混じり"_s);
         Type(*f, f->SPTSheet, 1, 2, u"3.20"_s);
         ForceCommit(*f);
         EXPECT_EQ(SPTSheetHolder().Store.Items[0].Depth.GetText(), u"3.50"_s);
       }},
      {"12.5 and 125 both ways with the undo history empty",
       [](SptSheetTest&) {
         auto f = WithTests({Spt(u"1.15"_s, {1, kNoValueInt, kNoValueInt}, {125, kNoValueInt, kNoValueInt})});
         TAdvStringGrid* g = f->SPTSheet;
         EXPECT_EQ(g->Cells(2, 3), u"12.5"_s);
         Type(*f, g, 5, 2, u"礫混じり"_s);
         f->SPTPanetraitUnitMMRadio->setChecked(true);
         EXPECT_EQ(g->Cells(2, 3), u"125"_s);
         EXPECT_EQ(g->Cells(7, 3), u"125"_s);
         EXPECT_FALSE(SPTSheetHolder().SPTUndoSet.History()->CanUndo());
         f->SPTPanetraitUnitCMRadio->setChecked(true);
         EXPECT_EQ(g->Cells(2, 3), u"12.5"_s);
         QString comment;
         EXPECT_TRUE(g->IsComment(7, 3, comment));
         EXPECT_EQ(comment, u"auto"_s);
         EXPECT_FALSE(SPTSheetHolder().SPTUndoSet.History()->CanUndo());
         const TBoringLogDataLists lists = Collected(*f);
         EXPECT_EQ(lists.SPTs[0].Penetration[0].GetValue(), 125);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Run(*this);
  }
}

TEST_F(SptSheetTest, KeyWalkProposalsAndAutoCollect) {
  struct TStep {
    int Mode;
    bool Wrap;
    int Key;
    Qt::KeyboardModifiers Shift;
    int FromCol, FromRow, ToCol, ToRow;
  };
  const TStep steps[] = {
      {1, true, Qt::Key_Return, Qt::NoModifier, 1, 2, 2, 2},   {1, true, Qt::Key_Return, Qt::NoModifier, 4, 2, 2, 3},
      {1, true, Qt::Key_Return, Qt::NoModifier, 4, 3, 1, 4},   {1, false, Qt::Key_Return, Qt::NoModifier, 4, 3, 5, 2},
      {1, false, Qt::Key_Return, Qt::NoModifier, 5, 2, 6, 2},  {1, false, Qt::Key_Return, Qt::NoModifier, 6, 2, 1, 4},
      {1, false, Qt::Key_Return, Qt::ShiftModifier, 1, 4, 6, 2}, {1, true, Qt::Key_Return, Qt::ShiftModifier, 1, 4, 4, 3},
      {1, true, Qt::Key_Return, Qt::ShiftModifier, 1, 2, 1, 2}, {1, true, Qt::Key_Return, Qt::ShiftModifier, 2, 3, 4, 2},
      {2, true, Qt::Key_Return, Qt::NoModifier, 3, 2, 3, 3},   {3, true, Qt::Key_Return, Qt::ShiftModifier, 3, 3, 3, 2},
      {1, true, Qt::Key_Tab, Qt::NoModifier, 4, 2, 2, 3},      {1, true, Qt::Key_Tab, Qt::NoModifier, 7, 2, 7, 3},
      {1, true, Qt::Key_Tab, Qt::NoModifier, 4, 3, 1, 4},      {1, true, Qt::Key_Backtab, Qt::ShiftModifier, 2, 3, 4, 2},
      {1, true, Qt::Key_Backtab, Qt::ShiftModifier, 7, 3, 7, 2},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(testing::Message() << s.Mode << ' ' << s.Wrap << ' ' << s.Key << " from " << s.FromCol << ','
                                    << s.FromRow);
    auto f = WithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100}), Spt(u"2.15"_s, {4, 5, 6}, {100, 100, 100})});
    TAdvStringGrid* g = f->SPTSheet;
    f->FGridCommon.EnterMode = s.Mode;
    WrapInput = s.Wrap;
    g->SetColRow(s.FromCol, s.FromRow);
    int key = s.Key;
    f->SPTSheetKeyDown(g, key, s.Shift);
    EXPECT_EQ(g->Col(), s.ToCol);
    EXPECT_EQ(g->Row(), s.ToRow);
  }
  WrapInput = true;

  // The walk's append in the last pair, undone.
  auto f = WithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100})});
  TAdvStringGrid* g = f->SPTSheet;
  f->FGridCommon.EnterMode = gemAsTab;
  g->SetColRow(4, 5);
  int key = Qt::Key_Return;
  f->SPTSheetKeyDown(g, key, Qt::NoModifier);
  EXPECT_EQ(g->RowCount(), 8);
  EXPECT_EQ(g->CellSpanY(5, 6), 1);
  g->setFocus();
  f->SheetEditUndoExecute();
  EXPECT_EQ(g->RowCount(), 6);

  // Proposals after 5.65, 5.15 and 2.40.
  for (const auto& [above, want] : {std::pair{u"5.65"_s, u"6.65"_s}, std::pair{u"5.15"_s, u"6.15"_s},
                                    std::pair{u"2.40"_s, u"3.15"_s}}) {
    auto p = WithTests({Spt(above, {1, 2, 3}, {100, 100, 100})});
    p->SPTSheet->SetColRow(1, 4);
    EXPECT_EQ(p->SPTSheet->Cells(1, 4), want);
    EXPECT_FALSE(SPTSheetHolder().Store.Modified);
  }

  // auto_collect_spt: 1, 2, 3 typed into the intervals.
  TBoringLogData doc;
  auto a = Loaded(doc);
  a->FSetting.auto_collect_spt = true;
  TAdvStringGrid* s = a->SPTSheet;
  Type(*a, s, 2, 2, u"1"_s);
  EXPECT_EQ(s->Cells(2, 3), u"30"_s);
  EXPECT_EQ(s->Cells(6, 2), u"1"_s);
  Type(*a, s, 3, 2, u"2"_s);
  EXPECT_EQ(s->Cells(2, 3), u"10"_s);
  EXPECT_EQ(s->Cells(3, 3), u"10"_s);
  EXPECT_EQ(s->Cells(6, 2), u"3/20.0"_s);
  Type(*a, s, 4, 2, u"3"_s);
  EXPECT_EQ(s->Cells(4, 3), u"10"_s);
  EXPECT_EQ(s->Cells(6, 2), u"6"_s);
}

TEST_F(SptSheetTest, ClipboardAndRowCommandsKeepPairs) {
  const auto three = [] {
    return WithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100}), Spt(u"2.15"_s, {4, 5, 6}, {100, 100, 100}),
                      Spt(u"3.15"_s, {7, 8, 9}, {100, 100, 100})});
  };
  {
    auto f = three();
    TAdvStringGrid* g = f->SPTSheet;
    g->setFocus();
    QApplication::clipboard()->setText(u"x"_s);
    g->SetSelection({5, 3, 7, 4});
    f->SPTSheetEditCopyExecute();
    EXPECT_EQ(Messages.Texts().value(0), u"結合セルをまたぐ範囲のコピーはできません"_s);
    Messages.Clear();
    g->SetSelection({6, 3, 6, 6});
    f->SPTSheetEditCopyExecute();
    EXPECT_EQ(Messages.Count(), 0);
    EXPECT_NE(QApplication::clipboard()->text(), u"x"_s);
    QApplication::clipboard()->setText(u"1\r\n2\r\n3\r\n"_s);
    g->SetSelection({2, 2, 2, 2});
    f->SPTSheetEditInsertPasteRowExecute();
    EXPECT_EQ(Messages.Texts().value(0), u"結合セルをまたぐ範囲の貼り付けはできません"_s);
  }
  {
    auto f = three();  // whole rows of the second pair
    TAdvStringGrid* g = f->SPTSheet;
    g->SelectRows(4, 2);
    f->SPTSheetEditDeleteRowExecute();
    EXPECT_EQ(g->RowCount(), 8);
    EXPECT_EQ(g->Cells(1, 4), u"3.15"_s);
  }
  {
    auto f = three();  // a cell range: the pair of its first row
    TAdvStringGrid* g = f->SPTSheet;
    g->SetSelection({2, 2, 3, 5});
    f->SPTSheetEditDeleteRowExecute();
    EXPECT_EQ(g->RowCount(), 8);
    EXPECT_EQ(g->Cells(1, 2), u"2.15"_s);
  }
  {
    auto f = three();  // every data row
    TAdvStringGrid* g = f->SPTSheet;
    g->SelectRows(2, g->RowCount() - 2);
    f->SPTSheetEditDeleteRowExecute();
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(1, 2), QString());
    EXPECT_EQ(g->CellSpanY(1, 2), 1);
  }
  {
    auto f = three();  // from a penetration row: refused
    TAdvStringGrid* g = f->SPTSheet;
    Messages.Clear();
    g->SelectRows(3, 2);
    f->SPTSheetEditDeleteRowExecute();
    EXPECT_EQ(Messages.Texts().value(0), u"指定範囲は正しく削除できません"_s);
    EXPECT_EQ(g->RowCount(), 10);
    Messages.Clear();
  }
  for (const int row : {4, 5}) {
    auto f = three();  // insertion from either row of a pair
    TAdvStringGrid* g = f->SPTSheet;
    g->SetColRow(3, row);
    f->SPTSheetEditInsertRowExecute();
    EXPECT_EQ(g->RowCount(), 12) << row;
    EXPECT_EQ(g->Cells(1, 4), QString());
    EXPECT_EQ(g->CellSpanY(1, 4), 1);
    EXPECT_EQ(g->CellSpanY(6, 4), 1);
    EXPECT_EQ(g->Cells(1, 6), u"2.15"_s);
  }
  {
    auto f = three();
    f->SPTSheet->SetColRow(6, 2);
    EXPECT_EQ(f->StatusPanel0->text(), u"N値を示します。"_s);
    QMenu* popup = f->SPTSheetPopupMenu;
    const auto visible = [popup](const char* name) {
      for (QAction* a : popup->actions())
        if (a->objectName() == QString::fromLatin1(name)) return a->isVisible();
      return false;
    };
    EXPECT_TRUE(visible("ppmCut"));
    EXPECT_FALSE(visible("ppmInsertRow"));
    f->FGridCommon.RowHeaderHover = false;
    f->SPTSheetMouseMove(f->SPTSheet, Qt::NoModifier, 5, f->SPTSheet->CellRect(0, 2).center().y());
    EXPECT_TRUE(visible("ppmInsertRow"));
    EXPECT_FALSE(visible("ppmCut"));
  }
}

// On the window: a paste meets the cell's own input check, so text a blow-count cell's editor
// would not take stays out of it (and out of the saved test); 行のコピー of a cell range over
// both rows of a test copies whole tests, which コピーした行の挿入 puts back as tests.
TEST_F(SptSheetTest, PastesMeetTheCellCheckAndARangeCopiesWholeTests) {
  auto f = ShownWithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100}), Spt(u"2.15"_s, {4, 5, 6}, {100, 100, 100})});
  TAdvStringGrid* g = f->SPTSheet;
  QApplication::processEvents();
  const auto click = [g](int col, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, modifiers, g->CellRect(col, row).center());
  };
  const auto action = [&f](const char* name) { return PopupItem(*f, name); };
  struct Case {
    const char* what;
    QString clipboard;
    QStringList cells;  // columns 2 to 4 of the first test's blow-count row afterwards
  } cases[] = {
      {"letters are refused", u"abc"_s, {u"1"_s, u"2"_s, u"3"_s}},
      {"a decimal in a blow count is refused", u"2.5"_s, {u"1"_s, u"2"_s, u"3"_s}},
      {"digits enter", u"12"_s, {u"12"_s, u"2"_s, u"3"_s}},
      {"a row: each cell on its own", u"7\tx\t9"_s, {u"7"_s, u"2"_s, u"9"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int col = 2; col <= 4; ++col) g->SetCells(col, 2, QString::number(col - 1));
    click(2, 2);
    QApplication::clipboard()->setText(c.clipboard);
    ASSERT_NE(action("ppmPaste"), nullptr);
    action("ppmPaste")->trigger();
    EXPECT_EQ((QStringList{g->Cells(2, 2), g->Cells(3, 2), g->Cells(4, 2)}), c.cells);
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  EXPECT_EQ(Collected(*f).SPTs[0].Blows[1].GetValue(), 2) << "the refused text is not saved as no value";
  Messages.Clear();

  // A cell range over both rows of the first test, by a drag, then 行のコピー.
  QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->CellRect(2, 2).center());
  QTest::mouseMove(g->viewport(), g->CellRect(3, 3).center());
  QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, g->CellRect(3, 3).center());
  ASSERT_EQ(g->Selection(), (TGridRect{2, 2, 3, 3}));
  const QStringList first{g->Cells(1, 2), g->Cells(2, 2), g->Cells(2, 3), g->Cells(4, 3)};
  ASSERT_NE(action("ppmCopyRow"), nullptr);
  action("ppmCopyRow")->trigger();
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  EXPECT_EQ(ClipboardLineCount(), 2) << "both rows of the test";
  click(2, 4);  // the second test
  const int rowsBefore = g->RowCount();
  action("ppmInsertCopyRow")->trigger();
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  ASSERT_EQ(g->RowCount(), rowsBefore + 2);
  EXPECT_EQ((QStringList{g->Cells(1, 4), g->Cells(2, 4), g->Cells(2, 5), g->Cells(4, 5)}), first);
  EXPECT_EQ(g->Cells(1, 6), u"2.15"_s);
}

TEST_F(SptSheetTest, CommandsRecomputeAndTypedTotalsStayTyped) {
  auto f = WithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100})});
  TAdvStringGrid* g = f->SPTSheet;
  g->setFocus();
  g->SetSelection({2, 2, 2, 2});
  f->SheetEditDeleteExecute();
  EXPECT_EQ(g->Cells(7, 2), u"5"_s);
  EXPECT_EQ(g->Cells(6, 2), u"5"_s);
  f->SheetEditUndoExecute();
  EXPECT_EQ(g->Cells(7, 2), u"6"_s);
  f->SheetEditRedoExecute();
  EXPECT_EQ(g->Cells(7, 2), u"5"_s);

  Type(*f, g, 7, 2, u"20"_s);
  f->SheetEditUndoExecute();
  f->SheetEditRedoExecute();
  EXPECT_EQ(g->Cells(7, 2), u"20"_s);
  QString comment;
  EXPECT_FALSE(g->IsComment(7, 2, comment) && comment == u"auto"_s);
  EXPECT_EQ(g->Cells(6, 2), u"20"_s);
}

TEST_F(SptSheetTest, DetailDialogResultsFillTheGrid) {
  auto f = WithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100})});
  SetSPTDetailEditHook([](TSPTDetailEditForm& d) {
    d.SPTPenetraitUnitMMRadio->click();
    d.SPTDetailSheet->SetCells(1, 2, u"4.15"_s);
    for (int n = 1; n <= 3; ++n) d.SPTDetailSheet->SetCells(2 + n, 2, u"100"_s);
    TZrMessageRecorder ok(ZrMsgOk);
    d.mUpdateSPTClick();
    d.accept();
  });
  f->SPTDetailsButtonClick();
  TAdvStringGrid* g = f->SPTSheet;
  // The result joins the tests at its depth.
  EXPECT_EQ(g->Cells(1, 2), u"1.15"_s);
  EXPECT_EQ(g->Cells(1, 4), u"4.15"_s);
  EXPECT_EQ(g->Cells(6, 4), u"3"_s);
  ASSERT_EQ(SPTSheetHolder().Store.Items.size(), 2u);
  EXPECT_EQ(SPTSheetHolder().Store.Details.size(), 1u);
  EXPECT_TRUE(SPTSheetHolder().Store.Modified);

  // An empty result keeps the tests.
  SetSPTDetailEditHook([](TSPTDetailEditForm& d) {
    d.SPTDetailSheet->SetCells(1, 2, QString());
    d.Changed = true;
    d.accept();
  });
  f->SPTDetailsButtonClick();
  EXPECT_EQ(SPTSheetHolder().Store.Items.size(), 2u);
  EXPECT_TRUE(SPTSheetHolder().Store.Details.empty());
  EXPECT_EQ(g->Cells(1, 4), u"4.15"_s);
}

TEST_F(SptSheetTest, TheBigSampleSavesOnlyItsTwoEditedTests) {
  const QString path = ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(kBig));
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(path, sample, false));
  // What the editor's save makes of the unedited sample. The sheet stores belong to the process,
  // not to a window, so this window is done with before the edited one loads: a second window
  // loaded later would replace the edited window's details.
  QTemporaryDir dir;
  TBoringLogData base;
  {
    auto plain = Loaded(sample, sample.Version.Version);
    plain->FCurrentData = sample;
    base = SavedAndReread(*plain, dir.filePath(u"plain.bdf"_s));
  }
  auto f = Loaded(sample, sample.Version.Version);
  f->FCurrentData = sample;
  TAdvStringGrid* g = f->SPTSheet;
  const int r = RowOf(*f, u"3.15"_s);
  ASSERT_GE(r, 0);
  ASSERT_TRUE(Type(*f, g, 2, r, QString::number(g->Cells(2, r).toInt() + 5)));
  // Details of the test at 5.15 m: 4, 5 and 6 blows over 10 cm each, taken back as its result.
  SetSPTDetailEditHook([](TSPTDetailEditForm& d) {
    d.ModeCustomRadio->click();
    d.SPTPenetraitUnitMMRadio->click();
    TAdvStringGrid* s = d.SPTDetailSheet;
    s->SetCells(1, 2, u"5.15"_s);
    for (int k = 0; k < 3; ++k) {
      s->SetCells(2 + k, 2, QString::number(4 + k));
      s->SetCells(2 + k, 3, u"100"_s);
    }
    TZrMessageRecorder ok(ZrMsgOk);
    d.mUpdateSPTClick();
    d.accept();
  });
  f->SPTDetailsButtonClick();
  const int r5 = RowOf(*f, u"5.15"_s);
  ASSERT_GE(r5, 0);
  EXPECT_EQ(g->Cells(6, r5), u"15"_s);

  f->StoreSPTSheet();
  TBoringLogDataLists lists = Collected(*f);
  // Only the typed test and the test the details gave differ among the tests.
  ASSERT_EQ(lists.SPTs.size(), sample.DataLists.SPTs.size());
  int differing = 0;
  for (std::size_t i = 0; i < lists.SPTs.size(); ++i) {
    const TSPT& a = lists.SPTs[i];
    const TSPT& b = sample.DataLists.SPTs[i];
    bool same = a.TotalBlows.GetValue() == b.TotalBlows.GetValue();
    for (int k = 0; k < 3; ++k) same = same && a.Blows[k].GetValue() == b.Blows[k].GetValue();
    if (!same) ++differing;
  }
  EXPECT_EQ(differing, 2);
  ASSERT_EQ(lists.SPTDetails.size(), sample.DataLists.SPTDetails.size() + 1);
  EXPECT_EQ(lists.SPTDetails.back().UpperDepth.GetText(), u"5.15"_s);
  ASSERT_EQ(lists.SPTDetails.back().Data.size(), 3u);
  base.DataLists.SPTs = lists.SPTs;
  base.DataLists.SPTDetails = lists.SPTDetails;
  const QString want = Bed(base);
  for (const QString& file : {u"edited.bdf"_s, u"edited.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    TBoringLogData reread = SavedAndReread(*f, dir.filePath(file));
    ASSERT_EQ(reread.DataLists.SPTs.size(), lists.SPTs.size());
    EXPECT_EQ(reread.DataLists.SPTDetails.size(), lists.SPTDetails.size());
    if (file.endsWith(u".xml"_s)) {
      // The public file carries no marks: its intervals read back as typed, and a total that is
      // the sum of its intervals as derived.
      for (std::size_t i = 0; i < lists.SPTs.size(); ++i) {
        TSPT& got = reread.DataLists.SPTs[i];
        const TSPT& sheet = lists.SPTs[i];
        for (int k = 0; k < 3; ++k) {
          got.Blows[k].SetTag(sheet.Blows[k].GetTag());
          got.Penetration[k].SetTag(sheet.Penetration[k].GetTag());
        }
      }
    }
    // The editor's save of the unedited sample with the two tests and the details changed: the
    // extended file keeps every mark, the public one every value.
    ExpectSameText(Bed(reread), want, "saved", false);
  }
}

// 行のコピー turns the copied range into whole rows; the row-header click right after selects
// its row as any header click does, so コピーした行の挿入 goes above the test clicked.
TEST_F(SptSheetTest, TheRowHeaderClickAfterCopyRowsSelectsItsRow) {
  auto f = ShownWithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100}), Spt(u"2.15"_s, {4, 5, 6}, {100, 100, 100}),
                           Spt(u"3.15"_s, {7, 8, 9}, {100, 100, 100})});
  TAdvStringGrid* g = f->SPTSheet;
  QApplication::processEvents();
  const auto action = [&f](const char* name) { return PopupItem(*f, name); };
  // The first test by a drag over its cells, copied from the popup.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(2, 2).center());
  QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->CellRect(2, 2).center());
  QTest::mouseMove(g->viewport(), g->CellRect(3, 3).center());
  QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, g->CellRect(3, 3).center());
  ASSERT_EQ(g->Selection(), (TGridRect{2, 2, 3, 3}));
  ASSERT_NE(action("ppmCopyRow"), nullptr);
  action("ppmCopyRow")->trigger();
  ASSERT_EQ(g->Selection(), (TGridRect{1, 2, g->ColCount() - 1, 3}));
  // The pointer comes back to the row header of the second test and clicks once.
  const QPoint header = g->CellRect(0, 4).center();
  QTest::mouseMove(g->viewport(), header);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, header);
  EXPECT_EQ(g->Selection(), (TGridRect{1, 4, g->ColCount() - 1, 4}));
  action("ppmInsertCopyRow")->trigger();
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  ASSERT_EQ(g->RowCount(), 12);
  EXPECT_EQ(g->Cells(1, 2), u"1.15"_s);
  EXPECT_EQ(g->Cells(1, 4), u"1.15"_s) << "the copy goes above the test clicked";
  EXPECT_EQ(g->Cells(1, 6), u"2.15"_s);
}

// A self-sinking test typed into the spare pair of a delivered file's tests, at a depth between
// two of them (its start depth and 自沈 in 備考, no counts), ends at its start as the reader gives
// such a test its end: the file holds the tests in depth order, the typed one among them.
TEST_F(SptSheetTest, ATypedSelfSinkingTestIsSavedInDepthOrder) {
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(kBig)), sample, false));
  const std::vector<TSPT>& loaded = sample.DataLists.SPTs;
  ASSERT_GE(loaded.size(), 3u);
  // Halfway between the first two tests' starts.
  const TDepth typed((loaded[0].UpperDepth.GetValue() + loaded[1].UpperDepth.GetValue()) / 2 / 1000 * 1000);
  ASSERT_TRUE(loaded[0].UpperDepth < typed && typed < loaded[1].UpperDepth);
  std::vector<QString> want;
  for (const TSPT& test : loaded) want.push_back(test.UpperDepth.GetText());
  want.insert(want.begin() + 1, typed.GetText());
  auto f = Loaded(sample, sample.Version.Version);
  f->FCurrentData = sample;
  TAdvStringGrid* g = f->SPTSheet;
  const int spare = g->RowCount() - 2;
  ASSERT_TRUE(g->Cells(1, spare).isEmpty());
  ASSERT_TRUE(Type(*f, g, 1, spare, typed.GetText()));
  ASSERT_TRUE(Type(*f, g, 5, spare, u"自沈"_s));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The start depths in the order the file holds them (a reader puts them in order again).
  const QString path = dir.filePath(u"typed.xml"_s);
  ASSERT_TRUE(f->SaveDocumentAs(path));
  const QByteArray bytes = ZrReadFileBytes(path);
  QString text;
  ASSERT_TRUE(ZrDecodeText(bytes, bytes.contains("encoding=\"utf-8\"") ? TZrTextEncoding::Utf8 : TZrTextEncoding::ShiftJis,
                           text).Ok);
  std::vector<QString> starts;
  const QRegularExpression start(u"<標準貫入試験_開始深度>([^<]*)</標準貫入試験_開始深度>"_s);
  for (auto it = start.globalMatch(text); it.hasNext();) starts.push_back(TDepth(it.next().captured(1)).GetText());
  EXPECT_EQ(starts, want);
}

// The start depth the sheet proposes in the spare pair is an automatic cell and no test; a start
// depth typed there alone is the user's and a test of its own, also over a proposal.
TEST_F(SptSheetTest, AProposedStartDepthIsNoTestAndATypedOneAloneIs) {
  struct TCase {
    const char* Name;
    QString Typed;  // empty: the proposal left as it is
    std::vector<QString> Starts;
  };
  const TCase cases[] = {
      {"proposal left", QString(), {u"1.15"_s}},
      {"typed over the proposal", u"2.50"_s, {u"1.15"_s, u"2.50"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto f = WithTests({Spt(u"1.15"_s, {2, 3, 3}, {100, 100, 100}, 1)});
    TAdvStringGrid* g = f->SPTSheet;
    g->SetColRow(1, 4);
    ASSERT_EQ(g->Cells(1, 4), u"2.15"_s) << "the proposal";
    EXPECT_EQ(GetCellInputMode(g, 1, 4, false), 0) << "an automatic cell";
    if (!c.Typed.isEmpty()) {
      ASSERT_TRUE(Type(*f, g, 1, 4, c.Typed));
      EXPECT_EQ(GetCellInputMode(g, 1, 4, false), 1);
    }
    ForceCommit(*f);
    std::vector<QString> starts;
    for (const TSPT& test : Collected(*f).SPTs) starts.push_back(test.UpperDepth.GetText());
    EXPECT_EQ(starts, c.Starts);
  }
}

}  // namespace

// A right press on a row header, through the grid's own mouse events, selects the pair pressed
// (either of its rows) unless it lies in the selected whole pairs; the popup's 行の削除 and
// 行の挿入 then act on those tests, not on the current one.
TEST_F(SptSheetTest, ARightPressOnARowHeaderGivesTheRowCommandsItsPair) {
  auto f = ShownWithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100}), Spt(u"2.15"_s, {4, 5, 6}, {100, 100, 100}),
                           Spt(u"3.15"_s, {7, 8, 9}, {100, 100, 100})});
  TAdvStringGrid* g = f->SPTSheet;
  QApplication::processEvents();
  const auto action = [&f](const char* name) { return PopupItem(*f, name); };
  const auto press = [&](int row, Qt::MouseButton button, Qt::KeyboardModifiers keys = {}) {
    const QPoint header = g->CellRect(0, row).center();
    QTest::mouseMove(g->viewport(), header);
    QTest::mouseClick(g->viewport(), button, keys, header);
    QApplication::processEvents();
    if (f->SPTSheetPopupMenu->isVisible()) f->SPTSheetPopupMenu->hide();
  };
  const int last = g->ColCount() - 1;
  struct Case {
    const char* Name;
    int Pressed;  // the row pressed with the right button
    int Deleted;  // the test 行の削除 then takes away (its start depth row before)
  } cases[] = {{"blow-count row", 6, 6}, {"penetration row", 7, 6}, {"penetration row of the first", 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The current cell in the second test; the press elsewhere.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(2, 4).center());
    ASSERT_EQ(g->Row(), 4);
    press(c.Pressed, Qt::RightButton);
    EXPECT_EQ(g->Selection(), (TGridRect{1, c.Deleted, last, c.Deleted + 1}));
    const QString gone = g->Cells(1, c.Deleted);
    const int rows = g->RowCount();
    Messages.Clear();
    action("ppmDeleteRow")->trigger();
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
    EXPECT_EQ(g->RowCount(), rows - 2);
    EXPECT_EQ(RowOf(*f, gone), -1) << "the test pressed is deleted";
    EXPECT_NE(RowOf(*f, u"2.15"_s), -1) << "the current test stays";
    f->SheetEditUndoExecute();
    QApplication::processEvents();
    ASSERT_EQ(g->RowCount(), rows);
  }
  // Two tests selected whole by their headers; a right press on the penetration row of the
  // second keeps them, and 行の挿入 inserts two tests above them.
  press(2, Qt::LeftButton);
  press(5, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(g->Selection(), (TGridRect{1, 2, last, 5}));
  press(5, Qt::RightButton);
  EXPECT_EQ(g->Selection(), (TGridRect{1, 2, last, 5})) << "inside the selected tests";
  const int rows = g->RowCount();
  action("ppmInsertRow")->trigger();
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  EXPECT_EQ(g->RowCount(), rows + 4);
  EXPECT_EQ(RowOf(*f, u"1.15"_s), 6);
}

// The pair checks count the clipboard's rows as a paste reads them: a quoted cell with a line
// break is one row, so two rows are one test and コピーした行の挿入 takes them.
TEST_F(SptSheetTest, ThePairCheckCountsRowsNotLineBreaks) {
  auto f = WithTests({Spt(u"1.15"_s, {1, 2, 3}, {100, 100, 100}), Spt(u"2.15"_s, {4, 5, 6}, {100, 100, 100})});
  TAdvStringGrid* g = f->SPTSheet;
  g->setFocus();
  QApplication::clipboard()->setText(u"3.15\t7\t8\t9\t\"締まる\n硬い\"\r\n\t10\t10\t10\r\n"_s);
  g->SetSelection({2, 2, 2, 2});
  const int rows = g->RowCount();
  f->SPTSheetEditInsertPasteRowExecute();
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  EXPECT_EQ(g->RowCount(), rows + 2);
  EXPECT_EQ(g->Cells(1, 2), u"3.15"_s);
  EXPECT_EQ(g->Cells(5, 2), u"締まる硬い"_s) << "the remark takes no line break, as typed";
}
