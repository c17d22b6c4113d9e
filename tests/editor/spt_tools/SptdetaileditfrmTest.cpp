// The SPT detail dialog on its real widgets, offscreen: the detail list in and out of both
// modes, units, the update and remark commands, and the grid's edits, keys, clipboard and rows.
#include "Sptdetaileditfrm.h"

#include "Bededitsettingdata.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A penetration is in millimetres: Rec(3, 100) shows as 10.0 in a centimetre grid. Passing
// kNoValueInt leaves that field as the record's constructor set it, which is how a record without
// a blow number is made.
TSPTDetailData Rec(int blow, int pen, const QString& remark = QString()) {
  TSPTDetailData d;
  if (blow != kNoValueInt) d.BlowNumber = blow;
  if (pen != kNoValueInt) d.Penetration = pen;
  d.Remark = remark;
  return d;
}

// An empty depth text makes a test without a start depth. UpdateDepths has to come last because it
// works from the start depth and the records: 1.15 m with records of 10 and 30 mm ends at 1.19 m.
// The expected values are then comparable with what a store from the grid yields.
TSPTDetail SptTest(const QString& depth, std::vector<TSPTDetailData> records) {
  TSPTDetail t;
  if (depth.isEmpty())
    t.UpperDepth.SetNoValue();
  else
    t.UpperDepth = TDepth(depth);
  t.Data = std::move(records);
  t.UpdateDepths();
  return t;
}

// Tests of 1, 30 and 61 records, blow 0 with a penetration, remarks, a test without records,
// one whose records the per-blow grid cannot all show, and one without a start depth.
std::vector<TSPTDetail> Generated(bool remarks) {
  // With remarks off the records carry empty texts. The round-trip test asks for remarks in
  // per-blow mode alone, since the remark command belongs to that mode.
  const auto remark = [remarks](const char* text) { return remarks ? QString::fromUtf8(text) : QString(); };
  std::vector<TSPTDetail> list;
  list.push_back(SptTest(u"1.15"_s, {Rec(0, 35, remark("自沈"))}));
  std::vector<TSPTDetailData> thirty;
  // Penetrations run from 10 to 16 mm, so neighbouring cells differ and a value that slips by one
  // column is noticed. Blows 7, 14, 21 and 28 get the remark.
  for (int i = 1; i <= 30; ++i) thirty.push_back(Rec(i, 10 + i % 7, i % 7 == 0 ? remark("礫当たり") : QString()));
  list.push_back(SptTest(u"2.15"_s, thirty));
  std::vector<TSPTDetailData> sixtyOne;
  // Blows 0 to 60 fill the per-blow grid from its first blow column to its last, 61 records in
  // total.
  for (int i = 0; i <= 60; ++i) sixtyOne.push_back(Rec(i, 1 + i % 5));
  list.push_back(SptTest(u"3.15"_s, sixtyOne));
  list.push_back(SptTest(u"4.15"_s, {}));
  std::vector<TSPTDetailData> odd;
  for (int i = 0; i <= 5; ++i) odd.push_back(Rec(i, 20 + i));
  odd.push_back(Rec(65, 7));           // beyond the columns
  odd.push_back(Rec(3, 2));            // blow 3 met twice
  odd.push_back(Rec(kNoValueInt, 4));  // no blow number
  list.push_back(SptTest(u"5.15"_s, odd));
  list.push_back(SptTest(QString(), {Rec(1, 100), Rec(2, 100)}));
  return list;
}

// The size checks are ASSERTs because the loops index both lists; a mismatch leaves this helper at
// once, while the calling test goes on. Cumulative penetration and end depth are compared too, so
// a store that keeps the records but skips the derived values fails here.
void ExpectSameDetails(const std::vector<TSPTDetail>& got, const std::vector<TSPTDetail>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "test " << i);
    EXPECT_EQ(got[i].UpperDepth.GetValue(), want[i].UpperDepth.GetValue());
    EXPECT_EQ(got[i].Depth.GetValue(), want[i].Depth.GetValue());
    ASSERT_EQ(got[i].Data.size(), want[i].Data.size());
    for (std::size_t k = 0; k < got[i].Data.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "record " << k);
      const TSPTDetailData& a = got[i].Data[k];
      const TSPTDetailData& b = want[i].Data[k];
      EXPECT_EQ(a.BlowNumber.GetValue(), b.BlowNumber.GetValue());
      EXPECT_EQ(a.Penetration.GetValue(), b.Penetration.GetValue());
      EXPECT_EQ(a.CumulativePenetration.GetValue(), b.CumulativePenetration.GetValue());
      EXPECT_EQ(a.Remark, b.Remark);
    }
  }
}

// Restores the entry's hook, the converter and the input box when a test ends.
class SptDetailDialog : public ::testing::Test {
 protected:
  // Hooks set in the tests capture local variables by reference, so they must not stay installed
  // once the test body has returned. Doing this in TearDown covers a body that a failed ASSERT
  // left early as well.
  void TearDown() override {
    SetSPTDetailEditHook({});
    SetSPTDetailConverter({});
    SetInputBoxHook({});
  }
  // A new fixture object is built for each test, so settings changed by one dialog run do not
  // reach the next test.
  TBedEditSettingData Settings;
};

// What the grid does with an accepted text: the current cell moves there, the check runs, and
// a text it lets through is written.
bool Type(TSPTDetailEditForm& f, int col, int row, const QString& text) {
  // Moving the cell comes first because arriving in column 1 or 2 of a row without a depth can
  // write a proposed start depth, and the comparison below must see that text.
  TAdvStringGrid* g = f.SPTDetailSheet;
  g->SetColRow(col, row);
  g->CancelInplaceEdit();
  QString value = text;
  // A text equal to the cell's counts as accepted without running the check, so retyping the shown
  // value is no edit. A test that needs a real edit must therefore type a different text first.
  if (value == g->Cells(col, row)) return true;
  bool valid = true;
  // The handler is called directly and gives its verdict through valid. On a refusal the cell
  // keeps its old text and the caller gets false.
  g->OnCellValidate(g, col, row, value, valid);
  if (valid) g->SetCells(col, row, value);
  return valid;
}

// The totals sheet has the same row numbers as the detail grid, so a grid row can be passed as it
// is. In blow-count mode a test's first row totals the blows and its second the penetration: steps
// of 10, 12 and 15 blows give 37 on the first.
QString Total(const TSPTDetailEditForm& f, int row) { return f.TotalSheet->Cells(0, row); }

// Searches the menu's own actions by object name, without going into submenus, and gives nullptr
// when none matches.
QAction* PopupItem(QMenu* menu, const QString& name) {
  for (QAction* a : menu->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

TEST_F(SptDetailDialog, EveryRecordComesBackAfterAnEditSetBackInBothModes) {
  for (const int mode : {kSPTPerBlowMode, kSPTBlowStepMode}) {
    SCOPED_TRACE(mode);
    const bool remarks = mode == kSPTPerBlowMode;
    std::vector<TSPTDetail> details = Generated(remarks);
    // A copy from before the dialog is needed because EditSPTDetails writes the stored list back
    // into details.
    const std::vector<TSPTDetail> loaded = details;
    SetSPTDetailEditHook([&](TSPTDetailEditForm& f) {
      // Test 2.15 is the second test: row 3 in per-blow mode, its penetrations on row 5 else.
      const int row = mode == kSPTPerBlowMode ? 3 : 5;
      // Column 6 means different records in the two modes. Per blow it is blow 4 (column = blow +
      // 2), 10 + 4 = 14 mm, shown as 1.4; in blow-count mode it is the fifth step, 10 + 5 = 15 mm,
      // shown as 1.5.
      const QString before = f.SPTDetailSheet->Cells(6, row);
      ASSERT_FALSE(before.isEmpty());
      EXPECT_TRUE(Type(f, 6, row, u"9.9"_s));
      // The first edit left 9.9 in the cell, so this text differs and goes through the check as a
      // second edit. The data ends as loaded, yet the dialog counts as changed, which forces a
      // full store of the grid.
      EXPECT_TRUE(Type(f, 6, row, before));
      f.CloseButton->click();
    });
    int m = mode;
    std::vector<TSPT> results;
    // True means the list was stored back. Equality with the loaded list then shows that even the
    // records the per-blow grid has no cell for, such as blow 65 or the second blow 3, came
    // through.
    ASSERT_TRUE(EditSPTDetails(m, details, results, Settings));
    EXPECT_EQ(m, mode);
    // Results come from the update command, which this run does not use, so storing the details
    // alone leaves them empty.
    EXPECT_TRUE(results.empty());
    ExpectSameDetails(details, loaded);
  }
}

TEST_F(SptDetailDialog, LoadStoreAndModeEdgeCases) {
  struct TCase {
    const char* Name;
    // Each case is a lambda returning void, so a failed ASSERT ends that case and the loop at the
    // end still runs the following ones under their own names.
    std::function<void()> Run;
  };
  const TCase cases[] = {
      {"an empty list opens as one empty row; closing unchanged keeps the list",
       [&] {
         std::vector<TSPTDetail> details;
         SetSPTDetailEditHook([](TSPTDetailEditForm& f) {
           // Two header rows plus one empty test row make 3; the first test therefore sits on row
           // 2 throughout these cases.
           EXPECT_EQ(f.SPTDetailSheet->RowCount(), 3);
           EXPECT_EQ(f.TotalSheet->RowCount(), 3);
           EXPECT_EQ(f.SPTDetailSheet->Cells(1, 2), QString());
           f.mfCloseClick();
         });
         int mode = 1;
         // One result goes in so that the check below can tell an untouched list from one that was
         // cleared when the dialog closed without a change.
         std::vector<TSPT> results{TSPT()};
         EXPECT_FALSE(EditSPTDetails(mode, details, results, Settings));
         EXPECT_TRUE(details.empty());
         EXPECT_EQ(results.size(), 1u);
       }},
      {"a depth without penetrations is a test without records and gives no result",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({});
         Type(f, 1, 2, u"2.15"_s);
         std::vector<TSPTDetail> stored;
         f.StorePerBlowSheet(stored);
         ASSERT_EQ(stored.size(), 1u);
         EXPECT_TRUE(stored[0].Data.empty());
         // The update asks before it replaces the results. The recorder must exist before the
         // command runs so that the question is answered with OK.
         TZrMessageRecorder answers(ZrMsgOk);
         f.mUpdateSPTClick();
         EXPECT_TRUE(f.SPTResults.empty());
       }},
      {"a row without a depth is dropped",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(1, 50)})});
         f.SPTDetailSheet->SetRowCount(4);
         // Column 4 is beyond the columns that trigger a start depth proposal, so row 3 really
         // stays without a depth while holding a penetration.
         Type(f, 4, 3, u"5.0"_s);
         std::vector<TSPTDetail> stored;
         f.StorePerBlowSheet(stored);
         ASSERT_EQ(stored.size(), 1u);
         EXPECT_EQ(stored[0].UpperDepth.GetText(), u"1.15"_s);
       }},
      {"blow-count details reopen per blow at their cumulative blow numbers",
       [] {
         TSPTDetailEditForm f;
         // The stored blow number picks the column directly, without summing the steps: 3, 7 and
         // 12 land in columns 5, 9 and 14, and the cells between stay empty. The total is 100 +
         // 100 + 50 = 250 mm, shown as 25.0.
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(3, 100), Rec(7, 100), Rec(12, 50)})});
         for (int n = 0; n <= 60; ++n) {
           const QString want = n == 3 ? u"10.0"_s : n == 7 ? u"10.0"_s : n == 12 ? u"5.0"_s : QString();
           EXPECT_EQ(f.SPTDetailSheet->Cells(n + 2, 2), want) << n;
         }
         EXPECT_EQ(Total(f, 2), u"25.0"_s);
       }},
      {"per blow to blow count and back, confirmed: one empty row",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(0, 20), Rec(2, 30)})});
         // Going to blow-count mode carries the data over. The test becomes a pair of rows, 2
         // header rows + 2 = 4, and the empty blow 1 makes no step: blows 0 and 2 take the
         // neighbouring columns 2 and 3.
         f.ModeCustomRadio->click();
         EXPECT_EQ(f.InputMode, kSPTBlowStepMode);
         EXPECT_EQ(f.SPTDetailSheet->RowCount(), 4);
         EXPECT_EQ(f.SPTDetailSheet->Cells(2, 2), u"0"_s);
         EXPECT_EQ(f.SPTDetailSheet->Cells(3, 2), u"2"_s);
         EXPECT_EQ(f.SPTDetailSheet->Cells(3, 3), u"3.0"_s);
         TZrMessageRecorder answers(ZrMsgOk);
         // The way back drops the steps, hence the question. After OK the grid starts again with
         // one empty row, and Changed is false because the new sheet holds no edit.
         f.ModeCalsRadio->click();
         EXPECT_EQ(answers.Texts(), QStringList{u"作業中のデータは破棄されますがよろしいですか?"_s});
         EXPECT_EQ(f.InputMode, kSPTPerBlowMode);
         EXPECT_EQ(f.SPTDetailSheet->RowCount(), 3);
         EXPECT_EQ(f.SPTDetailSheet->Cells(1, 2), QString());
         EXPECT_FALSE(f.Changed);
       }},
      {"per blow to blow count and back, cancelled: the steps stay",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(0, 20), Rec(2, 30)})});
         f.ModeCustomRadio->click();
         TZrMessageRecorder answers(ZrMsgCancel);
         // The click has already moved the radio button when the question appears, so a cancel has
         // to set the button back as well as keep the mode and its cells.
         f.ModeCalsRadio->click();
         EXPECT_EQ(f.InputMode, kSPTBlowStepMode);
         EXPECT_TRUE(f.ModeCustomRadio->isChecked());
         EXPECT_EQ(f.SPTDetailSheet->Cells(3, 2), u"2"_s);
       }},
      {"12.35 cm is stored as 124 mm and shows 124 in mm",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {})});
         // 12.35 cm is 123.5 mm, and a record holds whole millimetres, so it rounds up to 124.
         // Column 3 is blow 1; the other blow cells are empty and give no records.
         Type(f, 3, 2, u"12.35"_s);
         std::vector<TSPTDetail> stored;
         f.StorePerBlowSheet(stored);
         ASSERT_EQ(stored[0].Data.size(), 1u);
         EXPECT_EQ(stored[0].Data[0].Penetration.GetValue(), 124);
         f.SPTPenetraitUnitMMRadio->click();
         EXPECT_EQ(f.SPTDetailSheet->Cells(3, 2), u"124"_s);
         EXPECT_EQ(Total(f, 2), u"124"_s);
       }},
      {"blow 60 is loaded, converted, stored and totalled",
       [] {
         TSPTDetailEditForm f;
         // Blow 60 sits in column 60 + 2 = 62, the last one, where a loop that ends one column
         // early would lose it. The total shows this: 10 + 25 mm is 3.5 cm, and 35 after the unit
         // change.
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(0, 10), Rec(60, 25)})});
         EXPECT_EQ(f.SPTDetailSheet->Cells(62, 2), u"2.5"_s);
         EXPECT_EQ(Total(f, 2), u"3.5"_s);
         f.SPTPenetraitUnitMMRadio->click();
         EXPECT_EQ(f.SPTDetailSheet->Cells(62, 2), u"25"_s);
         EXPECT_EQ(Total(f, 2), u"35"_s);
         Type(f, 62, 2, u"30"_s);
         EXPECT_EQ(Total(f, 2), u"40"_s);
         std::vector<TSPTDetail> stored;
         f.StorePerBlowSheet(stored);
         ASSERT_EQ(stored[0].Data.size(), 2u);
         EXPECT_EQ(stored[0].Data[1].BlowNumber.GetValue(), 60);
         EXPECT_EQ(stored[0].Data[1].Penetration.GetValue(), 30);
         // The end depth follows the edited value: 1.15 m + 10 mm + 30 mm = 1.19 m.
         EXPECT_EQ(stored[0].Depth.GetText(), u"1.19"_s);
       }},
      {"millimetres are whole in both modes",
       [] {
         for (const int mode : {kSPTPerBlowMode, kSPTBlowStepMode}) {
           TSPTDetailEditForm f;
           if (mode == kSPTPerBlowMode)
             f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(0, 123)})});
           else
             f.LoadBlowStepSheet({SptTest(u"1.15"_s, {Rec(0, 123)})});
           f.SPTPenetraitUnitMMRadio->click();
           // Per blow the penetrations share row 2 with the depth; in blow-count mode row 2 holds
           // the blow counts and row 3 the penetrations.
           const int pen = mode == kSPTPerBlowMode ? 2 : 3;
           EXPECT_EQ(f.SPTDetailSheet->Cells(2, pen), u"123"_s);
           if (mode == kSPTBlowStepMode) {
             EXPECT_TRUE(Type(f, 3, 2, u"1"_s));
             // In millimetres the cell takes whole numbers, so 4.5 is refused and the cell keeps
             // its text. The 45 typed next is accepted and gives 123 + 45 = 168.
             EXPECT_FALSE(Type(f, 3, pen, u"4.5"_s));
           }
           EXPECT_TRUE(Type(f, 3, pen, u"45"_s));
           EXPECT_EQ(Total(f, pen), u"168"_s);
           std::vector<TSPTDetail> stored;
           if (mode == kSPTPerBlowMode)
             f.StorePerBlowSheet(stored);
           else
             f.StoreBlowStepSheet(stored);
           EXPECT_EQ(stored[0].Data.back().Penetration.GetValue(), 45) << mode;
         }
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Run();
  }
}

TEST_F(SptDetailDialog, UpdateCommandDerivesResultsAndReportsRefusedTests) {
  TSPTDetailEditForm f;
  f.LoadBlowStepSheet({});
  // The unit is changed before typing so that 100, 100 and 50 are read as millimetres; in
  // centimetres they would mean ten times as much.
  f.SPTPenetraitUnitMMRadio->click();
  Type(f, 1, 2, u"3.15"_s);
  const int blows[] = {10, 12, 15};
  const int pens[] = {100, 100, 50};
  for (int k = 0; k < 3; ++k) {
    Type(f, 2 + k, 2, QString::number(blows[k]));
    Type(f, 2 + k, 3, QString::number(pens[k]));
  }
  EXPECT_EQ(Total(f, 2), u"37"_s);
  EXPECT_EQ(Total(f, 3), u"250"_s);
  // Typing has set the flag, so it is cleared here; otherwise the next block could not show that a
  // cancelled update leaves it alone.
  f.Changed = false;
  {
    TZrMessageRecorder answers(ZrMsgCancel);
    f.mUpdateSPTClick();
    EXPECT_EQ(answers.Texts(), QStringList{u"現在の標準貫入試験結果は廃棄されますがよろしいですか?"_s});
    EXPECT_TRUE(f.SPTResults.empty());
    EXPECT_FALSE(f.Changed);
  }
  // A second test without records gives no result.
  f.SPTDetailSheet->SetRowCount(6);
  // SetRowCount adds plain rows, while a test in this mode needs its depth cell merged over two.
  // The last argument counts the rows of the merged cell: rows 4 and 5 become the second test's
  // pair.
  f.SPTDetailSheet->MergeCells(1, 4, 1, 2);
  Type(f, 1, 4, u"4.15"_s);
  TZrMessageRecorder answers(ZrMsgOk);
  f.mUpdateSPTClick();
  EXPECT_TRUE(f.Changed);
  // Two tests are in the grid but just one result appears: the test at 4.15 has no steps, so it is
  // passed over without a failure message.
  ASSERT_EQ(f.SPTResults.size(), 1u);
  const TSPT& r = f.SPTResults[0];
  EXPECT_EQ(r.UpperDepth.GetText(), u"3.15"_s);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(r.Blows[k].GetValue(), blows[k]);
    EXPECT_EQ(r.Penetration[k].GetValue(), pens[k]);
  }
  EXPECT_EQ(r.TotalBlows.GetValue(), 37);
  EXPECT_EQ(r.TotalPenetration.GetValue(), 250);

  // A test the conversion refuses: reported with its depth, its cleared result kept.
  SetSPTDetailConverter([](TSPT& result, TSPTDetail& test) {
    result.SetFromDetail(test);
    result.Clear();
    return false;
  });
  // The recorder still holds the question from the successful update, which would otherwise come
  // first in the list compared below.
  answers.Clear();
  f.mUpdateSPTClick();
  EXPECT_EQ(answers.Texts(), (QStringList{u"現在の標準貫入試験結果は廃棄されますがよろしいですか?"_s,
                                          u"詳細貫入試験からの変換に失敗しました(3.15m)"_s}));
  ASSERT_EQ(f.SPTResults.size(), 1u);
  EXPECT_EQ(f.SPTResults[0].UpperDepth.GetText(), u"3.15"_s);
  EXPECT_TRUE(f.SPTResults[0].TotalBlows.IsNoValue());
}

TEST_F(SptDetailDialog, RemarkCommandSetsReplacesAndRemovesARedComment) {
  TSPTDetailEditForm f;
  f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(1, 50)})});
  TAdvStringGrid* g = f.SPTDetailSheet;
  {
    TZrMessageRecorder answers;
    // Column 1 is the depth cell, which takes no remark: the command answers with a message, opens
    // no input box and leaves Changed as it was.
    g->SetColRow(1, 2);
    f.spmInputRemarkClick();
    EXPECT_EQ(answers.Texts(), QStringList{u"開始深度に備考はありません"_s});
    EXPECT_FALSE(f.Changed);
  }
  QString answer;
  QString shown;
  // Replaces the modal input box. It records the text the box opens with and hands back answer,
  // which is captured by reference, so the test steers later calls by changing that variable.
  // Returning true stands for OK.
  SetInputBoxHook([&](const QString& caption, const QString& prompt, QString& value) {
    EXPECT_EQ(caption, u"備考を入力してください"_s);
    EXPECT_EQ(prompt, u"備考"_s);
    shown = value;
    value = answer;
    return true;
  });
  g->SetColRow(3, 2);
  QString comment;
  std::uint32_t color = 0;
  for (const QString& text : {u"礫当たり"_s, u"自沈"_s}) {
    answer = text;
    f.spmInputRemarkClick();
    ASSERT_TRUE(g->IsComment(3, 2, comment));
    EXPECT_EQ(comment, text);
    ASSERT_TRUE(g->CommentColor(3, 2, color));
    EXPECT_EQ(color, 255u);
  }
  // shown is from the second call, so the box opened with the remark set by the first one: an
  // existing remark is offered for editing.
  EXPECT_EQ(shown, u"礫当たり"_s);
  EXPECT_TRUE(f.Changed);
  // OK with an empty text removes the comment instead of leaving an empty one on the cell.
  answer.clear();
  f.spmInputRemarkClick();
  EXPECT_FALSE(g->IsComment(3, 2, comment));
  std::vector<TSPTDetail> stored;
  g->SetCells(3, 2, u"1.0"_s);
  // The remark is written straight to the grid, past the command, to show that the store takes a
  // record's remark from the cell's comment.
  g->AddComment(3, 2, u"自沈"_s, 255);
  f.StorePerBlowSheet(stored);
  EXPECT_EQ(stored[0].Data.back().Remark, u"自沈"_s);
}

TEST_F(SptDetailDialog, GridEditingEdgeCases) {
  struct TCase {
    const char* Name;
    std::function<void()> Run;
  };
  const TCase cases[] = {
      {"totals: 1.5 + 2.5 cm is 4.0, 15 + 25 mm is 40",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({});
         Type(f, 2, 2, u"1.5"_s);
         Type(f, 3, 2, u"2.5"_s);
         EXPECT_EQ(Total(f, 2), u"4.0"_s);
         TSPTDetailEditForm m;
         m.LoadPerBlowSheet({});
         m.SPTPenetraitUnitMMRadio->click();
         Type(m, 2, 2, u"15"_s);
         Type(m, 3, 2, u"25"_s);
         EXPECT_EQ(Total(m, 2), u"40"_s);
       }},
      {"start depth proposals after 3.40 and 3.50, two rows down in blow-count mode",
       [] {
         for (const auto& [above, want] : {std::pair{u"3.40"_s, u"4.15"_s}, std::pair{u"3.50"_s, u"4.65"_s}}) {
           // Entering either column writes the proposal. A new form is needed for each, because
           // the first visit fills the depth cell and the second would find nothing to propose.
           for (const int col : {1, 2}) {
             TSPTDetailEditForm f;
             f.LoadPerBlowSheet({SptTest(above, {})});
             f.SPTDetailSheet->SetRowCount(4);
             f.SPTDetailSheet->SetColRow(col, 3);
             EXPECT_EQ(f.SPTDetailSheet->Cells(1, 3), want) << col;
             // A proposal is not an edit by the user: it neither marks the dialog as changed nor
             // leaves an undo step, so just moving through the grid does not force a store.
             EXPECT_FALSE(f.Changed);
             EXPECT_FALSE(f.UndoSet.History()->CanUndo());
           }
           TSPTDetailEditForm b;
           b.LoadBlowStepSheet({SptTest(above, {})});
           b.SPTDetailSheet->SetRowCount(6);
           // Row 4 starts the second pair, so the depth above it is on row 2; looking one row up
           // would meet the first test's penetration row.
           b.SPTDetailSheet->SetColRow(2, 4);
           EXPECT_EQ(b.SPTDetailSheet->Cells(1, 4), want);
         }
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({SptTest(u"3.40"_s, {})});
         f.SPTDetailSheet->SetRowCount(4);
         f.SPTDetailSheet->SetColRow(3, 3);  // beyond column 2: no proposal
         EXPECT_EQ(f.SPTDetailSheet->Cells(1, 3), QString());
       }},
      {"Down on the last row appends with an undo step, Enter without",
       [] {
         for (const int mode : {kSPTPerBlowMode, kSPTBlowStepMode}) {
           // Header rows plus one empty test: 2 + 1 = 3 per blow, 2 + 2 = 4 in blow-count mode.
           // Appending must add a whole test, so one row or two.
           const int rows = mode == kSPTPerBlowMode ? 3 : 4;
           const int step = mode == kSPTPerBlowMode ? 1 : 2;
           TSPTDetailEditForm f;
           if (mode == kSPTPerBlowMode)
             f.LoadPerBlowSheet({});
           else
             f.LoadBlowStepSheet({});
           TAdvStringGrid* g = f.SPTDetailSheet;
           g->SetColRow(1, 2);
           int key = Qt::Key_Down;
           f.SPTDetailSheetKeyDown(g, key, Qt::NoModifier);
           EXPECT_EQ(g->RowCount(), rows + step) << mode;
           EXPECT_EQ(f.TotalSheet->RowCount(), rows + step);
           EXPECT_TRUE(f.Changed);
           if (mode == kSPTBlowStepMode) {
             // A span of 1 means the depth cell reaches one row further down, so the appended pair
             // is merged like a loaded one.
             EXPECT_EQ(g->CellSpanY(1, 4), 1);
           }
           // One undo has to take back the rows of both sheets, or the totals would no longer
           // stand beside their tests.
           f.SPTDetailSheetUndoExecute();
           EXPECT_EQ(g->RowCount(), rows) << mode;
           EXPECT_EQ(f.TotalSheet->RowCount(), rows);

           TSPTDetailEditForm e;
           if (mode == kSPTPerBlowMode)
             e.LoadPerBlowSheet({});
           else
             e.LoadBlowStepSheet({});
           e.SPTDetailSheet->SetColRow(1, 2);
           key = Qt::Key_Return;
           e.SPTDetailSheetKeyDown(e.SPTDetailSheet, key, Qt::NoModifier);
           // Enter adds the same rows as Down and moves to the depth cell of the new test, but it
           // counts as navigation: no change flag and no undo step.
           EXPECT_EQ(e.SPTDetailSheet->RowCount(), rows + step);
           EXPECT_EQ(e.SPTDetailSheet->Row(), 2 + step);
           EXPECT_EQ(e.SPTDetailSheet->Col(), 1);
           EXPECT_FALSE(e.Changed);
           EXPECT_FALSE(e.UndoSet.History()->CanUndo());
         }
       }},
      {"Enter in blow-count mode goes to column 2 of a penetration row",
       [] {
         TSPTDetailEditForm f;
         f.LoadBlowStepSheet({SptTest(u"1.15"_s, {Rec(1, 10)}), SptTest(u"2.15"_s, {Rec(1, 10)})});
         // The path from the blow row of the first test is (5, 2) to (2, 3), then (1, 4), the
         // depth of the next test. Shift+Enter goes back to row 3.
         f.SPTDetailSheet->SetColRow(5, 2);
         int key = Qt::Key_Return;
         f.SPTDetailSheetKeyDown(f.SPTDetailSheet, key, Qt::NoModifier);
         EXPECT_EQ(f.SPTDetailSheet->Row(), 3);
         EXPECT_EQ(f.SPTDetailSheet->Col(), 2);
         f.SPTDetailSheetKeyDown(f.SPTDetailSheet, key, Qt::NoModifier);
         EXPECT_EQ(f.SPTDetailSheet->Row(), 4);
         EXPECT_EQ(f.SPTDetailSheet->Col(), 1);
         f.SPTDetailSheetKeyDown(f.SPTDetailSheet, key, Qt::ShiftModifier);
         EXPECT_EQ(f.SPTDetailSheet->Row(), 3);
       }},
      {"copy and paste refused across a merged depth cell",
       [] {
         TSPTDetailEditForm f;
         f.LoadBlowStepSheet({SptTest(u"1.15"_s, {Rec(1, 10)}), SptTest(u"2.15"_s, {Rec(2, 20)})});
         TAdvStringGrid* g = f.SPTDetailSheet;
         QApplication::clipboard()->setText(u"x"_s);
         TZrMessageRecorder answers;
         // Selections are left, top, right, bottom. Rows 3 and 4 cut through the depth cells of
         // both tests, so the copy is refused and the clipboard keeps its x. Column 1 over rows 2
         // and 3 is one whole merged cell and may be copied.
         g->SetSelection({1, 3, 3, 4});
         f.SPTDetailCustomEditCopyExecute();
         EXPECT_EQ(answers.Texts(), QStringList{u"結合セルをまたぐ範囲のコピーはできません"_s});
         EXPECT_EQ(QApplication::clipboard()->text(), u"x"_s);
         answers.Clear();
         g->SetSelection({1, 2, 1, 3});
         f.SPTDetailCustomEditCopyExecute();
         EXPECT_EQ(answers.Count(), 0);
         EXPECT_TRUE(QApplication::clipboard()->text().startsWith(u"1.15"_s));
         g->SetSelection({1, 2, 2, 2});
         f.SPTDetailCustomEditPasteExecute();
         EXPECT_EQ(answers.Texts(), QStringList{u"結合セルをまたぐ範囲の貼り付けはできません"_s});
         // The selected cell itself is not merged, but copying its row takes in column 1 and so
         // half of the depth cell.
         g->SetSelection({2, 3, 2, 3});
         f.SPTDetailCustomEditCopyRowExecute();
         EXPECT_EQ(answers.Texts().last(), u"結合セルをまたぐ範囲のコピーはできません"_s);
         // One clipboard line is half a pair, so inserting it is refused and the grid keeps its 2
         // + 2 * 2 = 6 rows.
         QApplication::clipboard()->setText(u"1\t2\r\n"_s);
         g->SetSelection({2, 2, 2, 2});
         f.SPTDetailCustomEditInsertCopyRowExecute();
         EXPECT_EQ(answers.Texts().last(), u"結合セルをまたぐ範囲の貼り付けはできません"_s);
         EXPECT_EQ(g->RowCount(), 6);
       }},
      {"insertion from a lone penetration row inserts a whole pair above its pair",
       [] {
         TSPTDetailEditForm f;
         f.LoadBlowStepSheet({SptTest(u"1.15"_s, {Rec(1, 10)}), SptTest(u"2.15"_s, {Rec(2, 20)})});
         TAdvStringGrid* g = f.SPTDetailSheet;
         // Row 5 is the penetration row of the second test. Inserting right there would split the
         // pair, so the new rows go in at 4 and the old pair moves to 6 and 7, with its merged
         // cell and its totals. The cursor stays where it was.
         g->SetColRow(3, 5);
         f.SPTDetailCustomEditInsertRowExecute();
         EXPECT_EQ(g->RowCount(), 8);
         EXPECT_EQ(f.TotalSheet->RowCount(), 8);
         EXPECT_EQ(g->Cells(1, 4), QString());
         EXPECT_EQ(g->CellSpanY(1, 4), 1);
         EXPECT_EQ(g->Cells(1, 6), u"2.15"_s);
         EXPECT_EQ(g->CellSpanY(1, 6), 1);
         EXPECT_EQ(Total(f, 6), u"2"_s);
         EXPECT_EQ(Total(f, 7), u"2.0"_s);
         EXPECT_EQ(g->Col(), 3);
         EXPECT_EQ(g->Row(), 5);
       }},
      {"row deletion in blow-count mode takes whole pairs",
       [] {
         TSPTDetailEditForm f;
         f.LoadBlowStepSheet({SptTest(u"1.15"_s, {Rec(1, 10)}), SptTest(u"2.15"_s, {Rec(2, 20)}),
                              SptTest(u"3.15"_s, {Rec(3, 30)})});
         TAdvStringGrid* g = f.SPTDetailSheet;
         // The cursor is on the second row of the middle pair; rows 4 and 5 both go, and the test
         // at 3.15 moves up to row 4 together with its totals.
         g->SetColRow(4, 5);
         f.SPTDetailSheetDeleteRowExecute();
         EXPECT_EQ(g->RowCount(), 6);
         EXPECT_EQ(g->Cells(1, 4), u"3.15"_s);
         EXPECT_EQ(g->Cells(2, 4), u"3"_s);
         EXPECT_EQ(Total(f, 5), u"3.0"_s);
         EXPECT_TRUE(f.Changed);
         // The selection reaches into both remaining tests, so both are deleted. The grid does not
         // go below one empty pair, 2 + 2 = 4 rows, and the depth cell of that pair is merged
         // again.
         g->SelectRows(2, 4);
         f.SPTDetailSheetDeleteRowExecute();
         EXPECT_EQ(g->RowCount(), 4);
         EXPECT_EQ(g->Cells(1, 2), QString());
         EXPECT_EQ(g->CellSpanY(1, 2), 1);
         f.SPTDetailSheetUndoExecute();
         EXPECT_EQ(g->RowCount(), 6);
         EXPECT_EQ(g->Cells(1, 4), u"3.15"_s);
       }},
      {"undo after the first edit restores the loaded cell",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(1, 10), Rec(2, 20)})});
         Type(f, 3, 2, u"5.0"_s);
         EXPECT_EQ(Total(f, 2), u"7.0"_s);
         // Undoing the very first edit works only if the loaded state was kept before it. The
         // totals must follow in both directions: 1.0 + 2.0 = 3.0 after undo, 5.0 + 2.0 = 7.0
         // after redo.
         f.SPTDetailSheetUndoExecute();
         EXPECT_EQ(f.SPTDetailSheet->Cells(3, 2), u"1.0"_s);
         EXPECT_EQ(f.SPTDetailSheet->Cells(4, 2), u"2.0"_s);
         EXPECT_EQ(f.SPTDetailSheet->Cells(1, 2), u"1.15"_s);
         EXPECT_EQ(Total(f, 2), u"3.0"_s);
         f.SPTDetailSheetRedoExecute();
         EXPECT_EQ(f.SPTDetailSheet->Cells(3, 2), u"5.0"_s);
         EXPECT_EQ(Total(f, 2), u"7.0"_s);
       }},
      {"delete recomputes the totals",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(1, 10), Rec(2, 20)})});
         f.SPTDetailSheet->SetSelection({3, 2, 3, 2});
         f.SPTDetailSheetDeleteExecute();
         EXPECT_EQ(Total(f, 2), u"2.0"_s);
         EXPECT_TRUE(f.UndoSet.History()->CanUndo());
       }},
      {"hints by mode, row and unit",
       [] {
         const struct {
           // Offset counts rows from the first test row. In blow-count mode an even offset is a
           // blow row and an odd one a penetration row; per blow the parity makes no difference.
           // Column 0 has no hint.
           int Offset, Col;
           bool MM;
           int Mode;
           QString Hint;
         } hints[] = {
             {0, 0, false, 1, QString()},
             {0, 1, false, 2, u"開始深度を入力してください"_s},
             {3, 5, true, 1, u"貫入量(mm)を入力してください。\nなお、ポップアップメニューから備考を入力できます。"_s},
             {0, 5, false, 1, u"貫入量(cm)を入力してください。\nなお、ポップアップメニューから備考を入力できます。"_s},
             {2, 5, false, 2, u"打撃回数を入力してください。"_s},
             {1, 5, true, 2, u"貫入量(mm)を入力してください。"_s},
             {3, 5, false, 2, u"貫入量(cm)を入力してください。"_s},
         };
         for (const auto& h : hints)
           EXPECT_EQ(TSPTDetailEditForm::GetCellHintText(h.Offset, h.Col, h.MM, h.Mode), h.Hint) << h.Offset << h.Col;
       }},
      {"colours by mode and row",
       [] {
         const struct {
           int Mode, Row, Col;
           std::uint32_t Color;
         } colors[] = {
             {1, 2, 1, 0xD0E8F0}, {1, 2, 5, 0xE8F8F8}, {1, 3, 1, 0xF8FEFF}, {1, 3, 5, 0xF8FFFF},
             {2, 2, 1, 0xD0E8F0}, {2, 2, 5, 0xF8F8F8}, {2, 3, 5, 0xFEFEFE}, {2, 4, 1, 0xF8FEFF},
             {2, 4, 5, 0xE8F8F8}, {2, 5, 5, 0xF8FFFF},
         };
         TSPTDetailEditForm f;
         f.LoadBlowStepSheet({});
         for (const auto& c : colors) {
           // The sheet is loaded again just when the mode changes. Two tests are needed because
           // the shading alternates by test: per blow between rows 2 and 3, in blow-count mode
           // between the pairs 2-3 and 4-5.
           if (c.Mode == 1 && f.InputMode != 1) f.LoadPerBlowSheet({SptTest(u"1"_s, {}), SptTest(u"2"_s, {})});
           if (c.Mode == 2 && f.InputMode != 2) f.LoadBlowStepSheet({SptTest(u"1"_s, {}), SptTest(u"2"_s, {})});
           QBrush brush;
           QFont font;
           // This handler takes the row before the column, the reverse of Cells and SetColRow.
           f.SPTDetailSheetGetCellColor(f.SPTDetailSheet, c.Row, c.Col, brush, font);
           EXPECT_EQ(brush.color(), GridColorToQColor(c.Color)) << c.Mode << ' ' << c.Row << ' ' << c.Col;
         }
       }},
      {"editors and formats by mode, row and unit",
       [] {
         TSPTDetailEditForm f;
         f.LoadBlowStepSheet({SptTest(u"1.15"_s, {})});
         TEditorType e = edNormal;
         bool isFloat = false;
         QString format;
         // The handlers get no grid here, so their answers have to come from the form's own mode
         // and unit. Blow counts are whole in both units, penetrations have one decimal in
         // centimetres and none in millimetres, depths have two.
         f.SPTDetailSheetGetEditorType(nullptr, 1, 2, e);
         EXPECT_EQ(e, edFloat);
         f.SPTDetailSheetGetEditorType(nullptr, 4, 2, e);
         EXPECT_EQ(e, edPositiveNumeric);
         f.SPTDetailSheetGetEditorType(nullptr, 4, 3, e);
         EXPECT_EQ(e, edFloat);
         f.SPTDetailSheetGetFloatFormat(nullptr, 4, 3, isFloat, format);
         EXPECT_EQ(format, u"0.0"_s);
         f.SPTPenetraitUnitMMRadio->click();
         f.SPTDetailSheetGetEditorType(nullptr, 4, 3, e);
         EXPECT_EQ(e, edPositiveNumeric);
         f.SPTDetailSheetGetFloatFormat(nullptr, 4, 3, isFloat, format);
         EXPECT_EQ(format, u"0"_s);
         f.SPTDetailSheetGetFloatFormat(nullptr, 1, 0, isFloat, format);
         EXPECT_TRUE(isFloat);
         EXPECT_EQ(format, u"0.00"_s);
       }},
      {"menus carry the current mode's copy and paste; the remark item only per blow",
       [] {
         TSPTDetailEditForm f;
         f.LoadPerBlowSheet({});
         // meCopy and mePaste refer to the action of the current mode, so a mode change has to set
         // them again; otherwise the main menu would run the other mode's command, without the
         // checks for merged cells.
         EXPECT_EQ(f.meCopy, f.RockSoilEditCopy);
         EXPECT_EQ(f.RockSoilEditRedo->shortcut(), QKeySequence(u"Shift+Ctrl+Z"_s));
         EXPECT_FALSE(PopupItem(f.SheetCalsPopupMenu, u"spmCopyRow"_s)->isVisible());
         EXPECT_TRUE(f.spmInputRemark->isVisible());
         f.ModeCustomRadio->click();
         EXPECT_EQ(f.meCopy, f.SPTDetailCustomEditCopy);
         EXPECT_EQ(f.mePaste, f.SPTDetailCustomEditPaste);
         EXPECT_FALSE(f.spcInputRemark->isVisible());
         EXPECT_EQ(f.CurrentPopup(), f.SPTDetailCustomPopupMenu);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Run();
  }
}

// The kept records survive a save of a test the user never touched, and go with their test
// when it is edited; they go when the user removes the test's row.
TEST_F(SptDetailDialog, RecordsTheGridCannotShowStayWithTheirTest) {
  TSPTDetailEditForm f;
  f.LoadPerBlowSheet({SptTest(u"1.15"_s, {Rec(1, 10), Rec(70, 5, u"止め"_s), Rec(kNoValueInt, 3)}),
                      SptTest(u"2.15"_s, {Rec(2, 20)})});
  // Column 2 on row 3 is blow 0 of the second test, so this adds a record there and leaves the
  // first test untouched.
  Type(f, 2, 3, u"4.0"_s);  // an edit of the other test
  std::vector<TSPTDetail> stored;
  f.StorePerBlowSheet(stored);
  ASSERT_EQ(stored.size(), 2u);
  ASSERT_EQ(stored[0].Data.size(), 3u);
  EXPECT_EQ(stored[0].Data[1].BlowNumber.GetValue(), 70);
  EXPECT_EQ(stored[0].Data[1].Remark, u"止め"_s);
  EXPECT_TRUE(stored[0].Data[2].BlowNumber.IsNoValue());
  // The records without a cell still count in the running sum: 10 + 5 + 3 = 18.
  EXPECT_EQ(stored[0].Data[2].CumulativePenetration.GetValue(), 18);
  // Deleting works on the cursor's row. The first test goes with its records for blow 70 and
  // without a number; had they been kept by row, they would now turn up in the test that moves to
  // row 2. That test keeps its two records, blows 0 and 2.
  f.SPTDetailSheet->SetColRow(3, 2);
  f.SPTDetailSheetDeleteRowExecute();
  f.StorePerBlowSheet(stored);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].UpperDepth.GetText(), u"2.15"_s);
  EXPECT_EQ(stored[0].Data.size(), 2u);
}

// Runs the dialog through its normal entry and closes it without an edit. The hook captures name
// by reference, which is fine because EditSPTDetails returns before this function does.
void ShowMode(int mode, const QString& name) {
  std::vector<TSPTDetail> details = {SptTest(u"1.15"_s, {Rec(0, 35, u"自沈"_s), Rec(1, 12), Rec(2, 11), Rec(3, 9)}),
                                     SptTest(u"2.15"_s, {Rec(2, 45), Rec(5, 80), Rec(9, 100), Rec(12, 75)}),
                                     SptTest(u"3.15"_s, {})};
  SetSPTDetailEditHook([&](TSPTDetailEditForm& f) {
    f.activateWindow();
    f.SPTDetailSheet->setFocus();
    // Both modes have a filled row 3, and column 4 is beyond the proposal columns, so placing the
    // cursor here changes no data.
    f.SPTDetailSheet->SetColRow(4, 3);
    // Pending show, focus and paint events are handled first, so that the window is up when it is
    // checked and grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    // Without the directory variable no picture is written. The hold time keeps the window open
    // for a look; an unset variable reads as 0.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      f.grab().save(shots + u'/' + name + u".png"_s);
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    f.CloseButton->click();
  });
  int m = mode;
  std::vector<TSPT> results;
  TBedEditSettingData settings;
  // False because nothing was edited: focus, cursor and grabbing must not count as a change.
  EXPECT_FALSE(EditSPTDetails(m, details, results, settings));
}

TEST_F(SptDetailDialog, PerBlowModeIsShownOnTheScreen) { ShowMode(kSPTPerBlowMode, u"spt-detail-per-blow"_s); }

TEST_F(SptDetailDialog, BlowCountModeIsShownOnTheScreen) { ShowMode(kSPTBlowStepMode, u"spt-detail-blow-count"_s); }

}  // namespace
