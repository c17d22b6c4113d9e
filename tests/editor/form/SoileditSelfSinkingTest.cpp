// A self-sinking SPT test as delivered files hold it: no interval, the total blows 00 (read as
// computed) and no total penetration. Whatever recalculates the SPT sheet (an undo or redo, a
// paste, a delete, a unit switch) keeps the test and its total; the file saved after such an
// edit elsewhere on the sheet re-reads as the save of the same edit typed, or as the untouched
// save when the edit was taken back. A test typed with a start depth and a remark and no count
// is kept; the start depth proposed for the next test alone is no test, unless the user accepts
// it with Enter on its editor.

#include "SoileditsampleFixture.h"
#include "Soileditfrm_common.h"

#include "ZrAdvStringGrid.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSample = u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s;

// The sample's 1.00 m test (its first) with the first interval and the total penetration
// emptied; its total blows stay 00.
const std::vector<TSampleEdit> kSelfSinking = {
    {u"開始深度>1.00</標準貫入試験_開始深度>\r\n\t\t\t<標準貫入試験_0_10打撃回数>00<"_s,
     u"開始深度>1.00</標準貫入試験_開始深度>\r\n\t\t\t<標準貫入試験_0_10打撃回数><"_s},
    {u"<標準貫入試験_0_10貫入量>54<"_s, u"<標準貫入試験_0_10貫入量><"_s},
    {u"<標準貫入試験_合計貫入量>54<"_s, u"<標準貫入試験_合計貫入量><"_s},
};

constexpr int kRemarkCol = 5;
constexpr int kSinkingRow = 2;   // the 1.00 m test
constexpr int kSecondRow = 4;    // the 2.00 m test, 自沈 with one interval of 0 blows
constexpr int kCountedRow = 6;   // the 3.15 m test, 1 and 1 blows

// The SPT tab shown and the cell selected alone, the grid focused.
void SelectSptCells(TSoilEditForm& form, int left, int top, int right, int bottom) {
  TAdvStringGrid* g = form.SPTSheet;
  if (form.SheetPageControls->currentIndex() != TabHolding(form, g)) ClickSheetTab(form, TabHolding(form, g));
  g->setFocus();
  g->SetColRow(left, top);
  g->SetSelection({left, top, right, bottom});
  g->HideInplaceEdit();
  QApplication::processEvents();
}

// Types the text over what the cell shows and leaves it with Enter.
void TypeSptCell(TSoilEditForm& form, int col, int row, const QString& text) {
  SelectSptCells(form, col, row, col, row);
  TAdvStringGrid* g = form.SPTSheet;
  g->SetEditMode(true);
  QWidget* editor = g->InplaceEditor();
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  QApplication::processEvents();
  QLineEdit* line = qobject_cast<QLineEdit*>(editor);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) line = combo->lineEdit();
  if (line) line->selectAll();
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) memo->selectAll();
  if (text.isEmpty()) QTest::keyClick(line ? static_cast<QWidget*>(line) : editor, Qt::Key_Delete);
  ZrTypeText(line ? line : editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_FALSE(g->EditMode());
  ASSERT_EQ(g->Cells(col, row), text);
}

// Leaves the SPT tab for the layer tab and comes back, the grid focused again.
void LeaveAndComeBack(TSoilEditForm& form) {
  ClickSheetTab(form, TabHolding(form, form.RockSoilEditSheet));
  ClickSheetTab(form, TabHolding(form, form.SPTSheet));
  form.SPTSheet->setFocus();
  QApplication::processEvents();
}

// One way to an edit of the sheet: the cell it ends in and the text it shows there, or no
// change at all (an edit taken back).
struct TSinkingFlow {
  const char* Name;
  std::function<void(TSoilEditForm&)> Run;
  int Row = 0;           // the edited test's blow-count row; 0 for an edit taken back
  QString Text;          // its remark after the flow
  bool UnitMM = false;   // the penetrations shown in millimetres in both windows
};

void PrintTo(const TSinkingFlow& flow, std::ostream* os) { *os << flow.Name; }

const TSinkingFlow kFlows[] = {
    {"remark typed and undone",
     [](TSoilEditForm& f) {
       TypeSptCell(f, kRemarkCol, kCountedRow, u"締"_s);
       PressKeys(Qt::CTRL | Qt::Key_Z);
     },
     0, QString()},
    {"remark undone after a tab change",
     [](TSoilEditForm& f) {
       TypeSptCell(f, kRemarkCol, kCountedRow, u"締"_s);
       LeaveAndComeBack(f);
       PressKeys(Qt::CTRL | Qt::Key_Z);
     },
     0, QString()},
    {"remark redone after a tab change",
     [](TSoilEditForm& f) {
       TypeSptCell(f, kRemarkCol, kCountedRow, u"締"_s);
       PressKeys(Qt::CTRL | Qt::Key_Z);
       LeaveAndComeBack(f);
       PressKeys(Qt::SHIFT | Qt::CTRL | Qt::Key_Z);
     },
     kCountedRow, u"締"_s},
    {"remark pasted",
     [](TSoilEditForm& f) {
       QApplication::clipboard()->setText(u"締"_s);
       SelectSptCells(f, kRemarkCol, kCountedRow, kRemarkCol, kCountedRow);
       PressKeys(Qt::CTRL | Qt::Key_V);
     },
     kCountedRow, u"締"_s},
    {"remark deleted",
     [](TSoilEditForm& f) {
       SelectSptCells(f, kRemarkCol, kSecondRow, kRemarkCol, kSecondRow);
       PressKeys(Qt::Key_Delete);
     },
     kSecondRow, QString()},
    {"remark deleted with the penetrations in millimetres",
     [](TSoilEditForm& f) {
       SelectSptCells(f, kRemarkCol, kSecondRow, kRemarkCol, kSecondRow);
       PressKeys(Qt::Key_Delete);
     },
     kSecondRow, QString(), true},
};

class SelfSinkingFlowTest : public TSampleWindowTest, public ::testing::WithParamInterface<TSinkingFlow> {};

TEST_P(SelfSinkingFlowTest, TheFileKeepsTheSelfSinkingTestAfterTheSheetIsRecalculated) {
  const TSinkingFlow& flow = GetParam();
  const QString path = PathOf(u"sinking.xml"_s);
  ASSERT_TRUE(WriteDerivedSample(kSample, path, kSelfSinking));
  const auto inMillimetres = [&flow](TSoilEditForm& f) {
    if (flow.UnitMM) f.SPTPanetraitUnitMMRadio->click();
  };
  // What the file must hold: the untouched save, or the save of the same remark typed.
  QStringList want;
  {
    auto reference = ShowFile(path);
    inMillimetres(*reference);
    if (flow.Row > 0) TypeSptCell(*reference, kRemarkCol, flow.Row, flow.Text);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(reference->SaveDocumentAs(PathOf(u"want.xml"_s)));
    const TBoringLogData saved = ReadSaved(PathOf(u"want.xml"_s));
    ASSERT_FALSE(saved.DataLists.SPTs.empty());
    const TSPT& sinking = saved.DataLists.SPTs.front();
    ASSERT_EQ(sinking.UpperDepth.GetText(), u"1.00"_s);
    ASSERT_EQ(sinking.TotalBlows.GetValue(), 0) << "the fixture's test as the typed save keeps it";
    ASSERT_TRUE(sinking.TotalPenetration.IsNoValue());
    want = SampleBedLines(saved);
  }
  auto form = ShowFile(path);
  inMillimetres(*form);
  const TAdvStringGrid* g = form->SPTSheet;
  const QString total = g->Cells(7, kSinkingRow);
  ASSERT_EQ(total, u"0"_s);
  Messages.Clear();
  flow.Run(*form);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(g->Cells(7, kSinkingRow), total) << "the total the test holds";
  EXPECT_EQ(g->Cells(1, kSinkingRow), u"1.00"_s);
  PressKeys(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
  const QStringList got = SampleBedLines(ReadSaved(path));
  EXPECT_TRUE(want == got) << SampleLineDifference(want, got);
}

INSTANTIATE_TEST_SUITE_P(Sheet, SelfSinkingFlowTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<TSinkingFlow>& info) {
                           std::string name = info.param.Name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

class SelfSinkingTest : public TSampleWindowTest {};

// A test typed into the spare pair with its start depth and a remark but no count is stored with
// empty totals; one whose N value cannot be read is not stored, and neither is the pair below it
// that shows only the proposed start depth of a next test.
TEST_F(SelfSinkingTest, ATypedTestWithAStartDepthAndARemarkIsSavedWithEmptyTotals) {
  struct TCase {
    const char* Name;
    int Col;
    QString Text;  // typed beside the start depth
    bool Kept;
  };
  const TCase cases[] = {
      {"a remark", kRemarkCol, u"自沈"_s, true},
      {"an unreadable N value", 6, u"1/2/3"_s, false},
  };
  const QString path = PathOf(u"sinking.xml"_s);
  ASSERT_TRUE(WriteDerivedSample(kSample, path, kSelfSinking));
  const std::size_t loaded = ReadSaved(path).DataLists.SPTs.size();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = ShowFile(path);
    const int spare = form->SPTSheet->RowCount() - 2;
    TypeSptCell(*form, 1, spare, u"21.00"_s);
    TypeSptCell(*form, c.Col, spare, c.Text);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(form->SPTSheet->Cells(1, spare + 2), u"22.15"_s) << "the next test's proposed start depth";
    const QString saved = PathOf(u"typed.xml"_s);
    ASSERT_TRUE(form->SaveDocumentAs(saved));
    const std::vector<TSPT> tests = ReadSaved(saved).DataLists.SPTs;
    ASSERT_EQ(tests.size(), loaded + (c.Kept ? 1 : 0));
    if (!c.Kept) continue;
    const TSPT& typed = tests.back();
    EXPECT_EQ(typed.UpperDepth.GetText(), u"21.00"_s);
    EXPECT_EQ(typed.Remark, c.Text);
    EXPECT_TRUE(typed.TotalBlows.IsNoValue());
    EXPECT_TRUE(typed.TotalPenetration.IsNoValue());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(typed.Blows[i].IsNoValue()) << i;
  }
}

// The blows of a counted test deleted: its total blows go with them, its penetrations stay.
TEST_F(SelfSinkingTest, ATotalWhoseBlowsAreDeletedIsSavedEmpty) {
  const QString path = PathOf(u"sinking.xml"_s);
  ASSERT_TRUE(WriteDerivedSample(kSample, path, kSelfSinking));
  auto form = ShowFile(path);
  SelectSptCells(*form, 2, kCountedRow, 4, kCountedRow);
  PressKeys(Qt::Key_Delete);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(form->SPTSheet->Cells(7, kCountedRow), QString());
  const QString saved = PathOf(u"deleted.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(saved));
  const std::vector<TSPT> tests = ReadSaved(saved).DataLists.SPTs;
  ASSERT_EQ(tests.size(), ReadSaved(path).DataLists.SPTs.size());
  const TSPT& counted = tests[2];
  EXPECT_EQ(counted.UpperDepth.GetText(), u"3.15"_s);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(counted.Blows[i].IsNoValue()) << i;
  EXPECT_TRUE(counted.TotalBlows.IsNoValue());
  EXPECT_EQ(counted.TotalPenetration.GetValue(), 380);
  EXPECT_EQ(tests[0].TotalBlows.GetValue(), 0) << "the self-sinking test keeps its total";
}

// The start depth the sheet proposes in the spare pair below the sample's last test (14.15)
// is 15.15; F2 and Enter on it, the text unchanged, make it the user's: the save holds it as a
// test and the reopened window shows it as an entered cell. Left with Tab, or passed by Enter
// without its editor, it stays a proposal and the save leaves it out.
TEST_F(SelfSinkingTest, AProposedStartDepthAcceptedWithEnterIsSavedAndEntered) {
  struct TCase {
    const char* Name;
    std::vector<QKeyCombination> Keys;
    bool Accepted;
  };
  const TCase cases[] = {
      {"F2 and Enter", {Qt::Key_F2, Qt::Key_Return}, true},
      {"F2 and Tab", {Qt::Key_F2, Qt::Key_Tab}, false},
      {"Enter without the editor", {Qt::Key_Return}, false},
  };
  const QString path = CopySample(u"BOREHOLE_K-NET_BED10118000010002.xml"_s, u"knet.xml"_s);
  const std::vector<TSPT> loaded = ReadSaved(path).DataLists.SPTs;
  ASSERT_FALSE(loaded.empty());
  ASSERT_EQ(loaded.back().UpperDepth.GetText(), u"14.15"_s);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = ShowFile(path);
    TAdvStringGrid* g = form->SPTSheet;
    const int spare = g->RowCount() - 2;
    ASSERT_EQ(g->Cells(1, spare - 2), u"14.15"_s) << "the last test";
    SelectSptCells(*form, 1, spare, 1, spare);
    ASSERT_EQ(g->Cells(1, spare), u"15.15"_s) << "the proposal";
    ASSERT_EQ(GetCellInputMode(g, 1, spare, false), 0) << "an automatic cell";
    for (const QKeyCombination key : c.Keys) {
      PressKeys(key);
      if (key.key() == Qt::Key_F2) {
        ASSERT_TRUE(g->EditMode()) << "the editor opened";
      }
    }
    ASSERT_FALSE(g->EditMode());
    EXPECT_EQ(g->Cells(1, spare), u"15.15"_s);
    EXPECT_EQ(GetCellInputMode(g, 1, spare, false), c.Accepted ? 1 : 0);
    // Where asked, the sheet with the accepted proposal and the next one below it, as a picture.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); c.Accepted && !shots.isEmpty()) {
      QDir().mkpath(shots);
      g->scrollToBottom();
      QApplication::processEvents();
      EXPECT_TRUE(form->grab().save(QDir(shots).filePath(u"spt-accepted-proposal.png"_s)));
    }
    const QString saved = PathOf(u"accepted"_s + QString::number(&c - cases) + u".xml"_s);
    ASSERT_TRUE(form->SaveDocumentAs(saved));
    form.reset();
    const std::vector<TSPT> tests = ReadSaved(saved).DataLists.SPTs;
    ASSERT_EQ(tests.size(), loaded.size() + (c.Accepted ? 1 : 0));
    EXPECT_EQ(tests.back().UpperDepth.GetText(), c.Accepted ? u"15.15"_s : u"14.15"_s);
    auto reopened = ShowFile(saved);
    TAdvStringGrid* r = reopened->SPTSheet;
    ASSERT_EQ(r->Cells(1, spare - 2), u"14.15"_s);
    if (c.Accepted) {
      EXPECT_EQ(r->Cells(1, spare), u"15.15"_s);
      EXPECT_EQ(GetCellInputMode(r, 1, spare, false), 1) << "an entered cell";
    } else {
      EXPECT_EQ(r->RowCount(), spare + 2) << "no test below the last one";
    }
  }
}

}  // namespace
