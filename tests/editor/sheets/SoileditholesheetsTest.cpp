// The hole and sample sheets on the real main window: hole diameter and wall protection,
// protection pipes, measuring equipment and samples with their laboratory tests; their codes
// and free texts, the sample rows that carry more tests, the test list file, and the samples
// through load, collect and save.
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Cellvalidate.h"
#include "Shelldialogs.h"
#include "SheetFormTest.h"
#include "Soileditfrm.h"
#include "Soileditfrm_measurementsheet.h"
#include "Soileditfrm_poreprotectionsheet.h"
#include "Soileditfrm_protectionsheet.h"
#include "Soileditfrm_sampleingsheet.h"
#include "Varenbasiclogsetting.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Varenadvstringgridundo.h"
#include "Varennumutil.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using soil_edit_form_sampleing_sheet::SamplingMethodChoices;
using soil_edit_form_sampleing_sheet::SamplingSheetHolder;
using soil_edit_sheet::ChoiceTexts;
using soil_edit_sheet::TCodedChoice;

namespace {

// Depths are built from text, the same form a grid cell holds, so an expected value has gone
// through the same text parsing as a typed one.
TDepth D(const char16_t* text) { return TDepth(QString::fromUtf16(text)); }
QString S(const char16_t* text) { return QString::fromUtf16(text); }

// The one thing added to the base fixture is the test list file. Tests that don't call PutTestList
// run without that file, and TheTestListComesFromTheInstallationsFileOrStaysEmpty relies on this
// for its first half.
class HoleSheetTest : public TSheetFormTest {
 protected:

  // The installation's test list in the program's org folder.
  void PutTestList(const QStringList& lines) {
    // The folder text is joined to the name without a separator, so it has to end with one.
    // Opening a file for writing doesn't create directories, hence the mkpath first.
    const QString path = FStore->GetOrgFolder() + u"tests.dat"_s;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT here leaves just this helper; the calling test runs on and then fails on its
    // own expectations.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The UTF-8 byte order mark, followed by CRLF between the lines and no line end after the last
    // one. The reader has to strip the mark, or the first entry wouldn't compare equal to the
    // plain text. The file is flushed and closed when the QFile goes out of scope, before a sheet
    // reads it.
    file.write("\xEF\xBB\xBF");
    file.write(lines.join(u"\r\n"_s).toUtf8());
  }

};

// --- hole diameter and wall protection ---

TEST_F(HoleSheetTest, WallProtectionCodesTextsAndTypedMethodsShowAndStore) {
  // The trailing underscore matters: a local type called Loaded would hide the fixture's Loaded
  // method, which is called further down. shown is the cell after loading, stored and storedText
  // are what the collect must give back.
  struct Loaded_ {
    int code;
    const char16_t* text;
    const char16_t* reason;
    const char16_t* shown;
    int stored;
    const char16_t* storedText;
  };
  // Code 2 is in the list and shows as number and name. Code 5 is not, so its cell is empty and -1
  // comes back. Code 9 goes with a free text: the cell shows the text alone, and both the code and
  // the text survive.
  const Loaded_ loads[] = {
      {2, u"", u"崩壊", u"2 ケーシング", 2, u""},
      {5, u"", u"", u"", -1, u""},
      {9, u"泥水と気泡", u"", u"泥水と気泡", 9, u"泥水と気泡"},
      {-1, u"", u"地下水位保持", u"", -1, u""},  // a reason outside the list stays as it is
  };
  TBoringLogData doc;
  for (const Loaded_& c : loads) {
    TPoreSizeProtection item;
    item.Depth = D(u"3.5");
    item.HoleDiameter = 86;
    item.WallProtectionCode = c.code;
    item.WallProtectionMethod = S(c.text);
    item.ProtectionReason = S(c.reason);
    doc.DataLists.PoreSizeProtections.push_back(item);
  }
  auto form = Loaded(doc);
  TAdvStringGrid* grid = form->PoreProtectionSheet;
  ASSERT_EQ(grid->FixedRows(), 2);
  // Two header rows, four items and one spare empty row at the end, 7 in all. Item i sits in row 2
  // + i, and row 6 is the spare one that the first typing below uses.
  EXPECT_EQ(grid->RowCount(), 2 + 4 + 1);
  EXPECT_EQ(grid->Cells(3, 0), u"孔壁保護"_s);
  // The spans count the extra cells beyond the first, so 1 here means the heading covers columns 3
  // and 4, with the two sub-headings below it in row 1.
  EXPECT_EQ(grid->CellSpanX(3, 0), 1);  // one column more
  EXPECT_EQ(grid->CellSpanY(1, 0), 1);
  EXPECT_EQ(grid->Cells(4, 1), u"実施理由"_s);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(grid->Cells(2, 2 + i), u"86"_s);
    EXPECT_EQ(grid->Cells(3, 2 + i), S(loads[i].shown));
  }
  // Typed: a name without its number stays and stores the code, a number completes, a text
  // that begins no entry stays as the method; the diameter cell emptied.
  ASSERT_TRUE(Type(*form, grid, 3, 6, u"ケーシング"_s));
  EXPECT_EQ(grid->Cells(3, 6), u"ケーシング"_s);
  // Adds rows 7 and 8 for the next two entries; with the original 7 rows, row 6 was the last.
  grid->SetRowCount(9);
  ASSERT_TRUE(Type(*form, grid, 3, 7, u"2"_s));
  EXPECT_EQ(grid->Cells(3, 7), u"2 ケーシング"_s);
  ASSERT_TRUE(Type(*form, grid, 3, 8, u"泥"_s));
  EXPECT_EQ(grid->Cells(3, 8), u"泥"_s);
  ASSERT_TRUE(Type(*form, grid, 2, 2, QString()));
  // The refused depth must leave the old one in place: items[1].Depth is still expected to be 3.5
  // after the collect.
  EXPECT_FALSE(Type(*form, grid, 1, 3, u"-1"_s));
  EXPECT_TRUE(form->IsDocumentModified());

  const auto items = Collected(*form).PoreSizeProtections;
  // Rows 2 to 8 give items 0 to 6: the four loaded ones and the three rows in which just a method
  // was typed. A method alone is enough to make a row an item.
  ASSERT_EQ(items.size(), 7u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].WallProtectionCode, loads[i].stored);
    EXPECT_EQ(items[i].WallProtectionMethod, S(loads[i].storedText));
    EXPECT_EQ(items[i].ProtectionReason, S(loads[i].reason));
    EXPECT_EQ(items[i].Depth, D(u"3.5"));
  }
  // An emptied cell is stored as the no-value mark, not as 0 and not as the former 86; the row
  // below keeps its 86.
  EXPECT_EQ(items[0].HoleDiameter, kNoValueInt);
  EXPECT_EQ(items[1].HoleDiameter, 86);
  // Rows 6 and 7, typed as a name and as a number, end up the same: code 2 and no text of their
  // own. Their depth cells were never filled, so they hold no value.
  for (std::size_t i : {4u, 5u}) {
    EXPECT_EQ(items[i].WallProtectionCode, 2);
    EXPECT_TRUE(items[i].WallProtectionMethod.isEmpty());
    EXPECT_EQ(items[i].Depth.GetValue(), kNoValueInt);
  }
  EXPECT_EQ(items[6].WallProtectionCode, 9);
  EXPECT_EQ(items[6].WallProtectionMethod, u"泥"_s);

  // The collected items go round once more: the no-value diameter has to show as an empty cell,
  // not as a number, and item 6 must find its free text again in row 2 + 6.
  TBoringLogData again;
  again.DataLists.PoreSizeProtections = items;
  auto reloaded = Loaded(again);
  EXPECT_TRUE(reloaded->PoreProtectionSheet->Cells(2, 2).isEmpty());
  EXPECT_EQ(reloaded->PoreProtectionSheet->Cells(3, 8), u"泥"_s);
  // A cleared sheet: the two header rows and one empty data row.
  reloaded->InitPoreProtectionSheet();
  EXPECT_EQ(reloaded->PoreProtectionSheet->RowCount(), 3);
  EXPECT_FALSE(RowHasText(reloaded->PoreProtectionSheet, 2));
  EXPECT_EQ(reloaded->PoreProtectionSheet->Cells(3, 1), u"保護方法"_s);
  // The handler is called directly. Both outputs start at values other than the expected ones, so
  // the test fails if the handler leaves either alone. The format without decimals keeps the
  // diameter a whole number.
  bool isFloat = false;
  QString format;
  reloaded->PoreProtectionSheet->OnGetFloatFormat(reloaded->PoreProtectionSheet, 2, 2, isFloat, format);
  EXPECT_TRUE(isFloat);
  EXPECT_EQ(format, u"0"_s);
}

// --- protection pipes and measuring equipment ---

TEST_F(HoleSheetTest, PipeKindsStoreTheirCodesAndUnlistedKindsAreLost) {
  // This sheet has one header row, so item i is in row 1 + i. Code 3 is in the list, code 7 is
  // not.
  TBoringLogData doc;
  for (int code : {3, 7}) {
    TProtectionTube tube;
    tube.Depth = D(u"10");
    tube.PipeTypeCode = code;
    doc.DataLists.ProtectionTubes.push_back(tube);
  }
  auto form = Loaded(doc);
  TAdvStringGrid* grid = form->ProtectionSheet;
  EXPECT_EQ(grid->Cells(2, 1), u"3 無孔区間"_s);
  EXPECT_TRUE(grid->Cells(2, 2).isEmpty());
  grid->SetRowCount(7);
  ASSERT_TRUE(Type(*form, grid, 2, 3, u"遮水区間"_s));
  EXPECT_EQ(grid->Cells(2, 3), u"遮水区間"_s);
  ASSERT_TRUE(Type(*form, grid, 2, 4, u"4"_s));
  EXPECT_EQ(grid->Cells(2, 4), u"4 遮水区間"_s);
  // The cell accepts and keeps this text, but a pipe item has no field for it, so the collect
  // gives -1 and the text is gone after a reload. The wall protection sheet differs: there a free
  // text is stored beside code 9.
  ASSERT_TRUE(Type(*form, grid, 2, 5, u"ストレーナー管"_s));
  EXPECT_EQ(grid->Cells(2, 5), u"ストレーナー管"_s);
  ASSERT_TRUE(Type(*form, grid, 3, 6, u"頭部キャップ"_s));
  const auto items = Collected(*form).ProtectionTubes;
  ASSERT_EQ(items.size(), 6u);
  // Rows 1 to 6 in order: 3 as loaded, 7 lost as unlisted, 4 from the name, 4 from the number, -1
  // for the unlisted text, -1 for the row that has just a remark.
  const int codes[] = {3, -1, 4, 4, -1, -1};
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].PipeTypeCode, codes[i]) << i;
  EXPECT_EQ(items[5].Remark, u"頭部キャップ"_s);
  EXPECT_EQ(items[5].Depth.GetValue(), kNoValueInt);
  TBoringLogData again;
  again.DataLists.ProtectionTubes = items;
  EXPECT_TRUE(Loaded(again)->ProtectionSheet->Cells(2, 5).isEmpty());
}

TEST_F(HoleSheetTest, EquipmentKindsCompleteAnyKindIsKeptAndTheListComesBack) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->MeasurementSheet;
  grid->SetRowCount(5);
  // Here the beginning of a kind is replaced by the full entry in the cell, and a text that begins
  // no entry, such as the one in row 3, is stored as typed. The kind is stored as text, so nothing
  // is lost as it is with the pipe codes.
  ASSERT_TRUE(Type(*form, grid, 3, 1, u"孔内"_s));
  EXPECT_EQ(grid->Cells(3, 1), u"孔内傾斜計"_s);
  ASSERT_TRUE(Type(*form, grid, 1, 1, u"1"_s));
  ASSERT_TRUE(Type(*form, grid, 2, 1, u"20.5"_s));
  ASSERT_TRUE(Type(*form, grid, 3, 2, u"地下"_s));
  EXPECT_EQ(grid->Cells(3, 2), u"地下水位計"_s);
  ASSERT_TRUE(Type(*form, grid, 3, 3, u"KX-200型ひずみ計"_s));
  ASSERT_TRUE(Type(*form, grid, 4, 4, u"観測孔"_s));
  EXPECT_FALSE(Type(*form, grid, 2, 4, u"-3"_s));
  const auto items = Collected(*form).MeasuringEquipments;
  // Five rows less the header. Row 4 counts as an item through its remark alone, and the depth
  // refused in it leaves no value behind.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].UpperDepth, D(u"1"));
  EXPECT_EQ(items[0].Depth, D(u"20.5"));
  EXPECT_EQ(items[1].EquipmentKind, u"地下水位計"_s);
  EXPECT_EQ(items[2].EquipmentKind, u"KX-200型ひずみ計"_s);
  EXPECT_EQ(items[3].Remark, u"観測孔"_s);
  EXPECT_TRUE(items[3].EquipmentKind.isEmpty());
  EXPECT_EQ(items[3].UpperDepth.GetValue(), kNoValueInt);
  EXPECT_EQ(items[3].Depth.GetValue(), kNoValueInt);

  // The kind list is reached through a pointer in the sheet's holder, so other code can overwrite
  // it. It is spoiled twice to show that both the init and the load, even of an empty document,
  // put the choices back.
  const QStringList six = MeasurementKindChoices();
  *MeasurementSheetHolder().Kinds = QStringList{u"stale"_s};
  form->InitMeasurementSheet();
  EXPECT_EQ(*MeasurementSheetHolder().Kinds, six);
  *MeasurementSheetHolder().Kinds = QStringList{u"stale"_s};
  form->LoadMeasurementSheet(TBoringLogDataLists());
  EXPECT_EQ(*MeasurementSheetHolder().Kinds, six);
}

TEST_F(HoleSheetTest, HidingThePipeAndEquipmentTabCommitsBothGrids) {
  auto form = Loaded(TBoringLogData());
  // Something is typed in each grid so that both have a change waiting. The two sheets share one
  // page, so a hide that committed just one of them would leave the other's flag set and its item
  // missing from the store.
  ASSERT_TRUE(Type(*form, form->ProtectionSheet, 1, 1, u"4"_s));
  ASSERT_TRUE(Type(*form, form->MeasurementSheet, 4, 1, u"x"_s));
  form->ProtectionMeasurementTabHide();
  EXPECT_FALSE(ProtectionSheetHolder().Store.GridChanged);
  EXPECT_FALSE(MeasurementSheetHolder().Store.GridChanged);
  EXPECT_EQ(ProtectionSheetHolder().Store.Items.size(), 1u);
  EXPECT_EQ(MeasurementSheetHolder().Store.Items.size(), 1u);
  // The order in the splitter is fixed: pipes first, equipment second.
  EXPECT_EQ(form->ProtectionMeasurementSplitter->indexOf(form->ProtectionPanel), 0);
  EXPECT_EQ(form->ProtectionMeasurementSplitter->indexOf(form->MeasurementPanel), 1);
  EXPECT_TRUE(form->ProtectionPanel->isAncestorOf(form->ProtectionSheet));
  EXPECT_TRUE(form->MeasurementPanel->isAncestorOf(form->MeasurementSheet));
}

// --- samples ---

TSampling Sample(int code, const char16_t* method = u"", QStringList tests = {}) {
  // Depths and sample number are the same for each sample made here, so the row has content
  // whatever the code is, and the cases differ in method and tests alone.
  TSampling item;
  item.UpperDepth = D(u"1");
  item.Depth = D(u"1.5");
  item.SampleNo = u"P-1"_s;
  item.MethodCode = code;
  item.Method = S(method);
  item.TestNames = std::move(tests);
  return item;
}

TEST_F(HoleSheetTest, SamplingMethodsShowAndStoreByTheFormatVersion) {
  struct Case {
    int version;
    int code;
    const char16_t* shown;
    int stored;
    const char16_t* storedText;
  };
  // A code from the version's own list shows with its number, as 501 does in 300 and 450 in 400. A
  // code known only to the other version shows as a bare name. On storing, 400 keeps 501, but 300
  // turns 450 into 999 with the name as its text. Code 600 is in neither list and becomes -1.
  const Case cases[] = {
      {400, 501, u"フリーピストン式シンウォールサンプラー", 501, u""},
      {300, 501, u"501 フリーピストン式シンウォールサンプラー", 501, u""},
      {300, 450, u"ロータリー式チューブサンプリング", 999, u"ロータリー式チューブサンプリング"},
      {400, 450, u"450 ロータリー式チューブサンプリング", 450, u""},
      {400, -1, u"", -1, u""},
      {300, 600, u"", -1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.code);
    TBoringLogData doc;
    doc.DataLists.Samplings = {Sample(c.code)};
    auto form = Loaded(doc, c.version);
    // The list is rebuilt for the version of the loaded document, with the switch at 400: 17
    // entries below it, 18 from it on.
    EXPECT_EQ(SamplingSheetHolder().SamplingMethodList->size(), c.version < 400 ? 17 : 18);
    EXPECT_EQ(form->SamplingSheet->Cells(4, 1), S(c.shown));
    // Setting the flag isn't enough to apply the storing rules: an untouched row gives back its
    // original item. So another cell of the row is edited, and the method cell is left as the load
    // filled it.
    form->SetSamplingModified(true);
    ASSERT_TRUE(Type(*form, form->SamplingSheet, 3, 1, u"P-9"_s));  // the row edited: its rules
    const auto items = Collected(*form).Samplings;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].MethodCode, c.stored);
    EXPECT_EQ(items[0].Method, S(c.storedText));
  }
}

TEST_F(HoleSheetTest, TypedSamplingMethodsCompleteAreRefusedOrStayAsText) {
  struct Case {
    const char16_t* typed;
    bool valid;
    const char16_t* cell;
    int code;  // stored; 0 for a refused text (the cell keeps its previous text)
    const char16_t* text;
  };
  // A name without its number is recognized and left as typed; a complete number is filled up to
  // the whole entry. The unfinished numbers 5 and 50 are refused rather than taken as free text,
  // while a text that isn't in the list becomes 999 with the text.
  const Case cases[] = {
      {u"オーガー", true, u"オーガー", 510, u""},
      {u"5", false, u"", 0, u""},
      {u"50", false, u"", 0, u""},
      {u"501", true, u"501 フリーピストン式シンウォールサンプラー", 501, u""},
      {u"手掘り", true, u"手掘り", 999, u"手掘り"},
      {u"", true, u"", -1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
    // A new form for each case keeps the previous cell text empty, which is what the refused cases
    // expect to find.
    auto form = Loaded(TBoringLogData(), 300);
    TAdvStringGrid* grid = form->SamplingSheet;
    // The sample number gives the row content of its own, so one item is expected even where the
    // method is refused or empty.
    ASSERT_TRUE(Type(*form, grid, 3, 1, u"S-1"_s));
    EXPECT_EQ(Type(*form, grid, 4, 1, S(c.typed)), c.valid);
    EXPECT_EQ(grid->Cells(4, 1), S(c.cell));
    const auto items = Collected(*form).Samplings;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].MethodCode, c.code ? c.code : -1);
    EXPECT_EQ(items[0].Method, S(c.text));
  }
}

TEST_F(HoleSheetTest, SampleRowsGatherTheirTestsAndTestColumnsGrow) {
  struct Cell {
    int col, row;
    const char16_t* text;
  };
  struct Case {
    const char* name;
    std::vector<Cell> cells;
    std::vector<QStringList> tests;  // per item
  };
  // In the first case rows 2 and 4 hold tests and nothing else, so Z and W go to sample A in row
  // 1, across the empty row 3. Row 5 has depths and a number and starts sample B, with no tests. A
  // test-only row with no sample above it becomes an item itself. Empty test cells between filled
  // ones leave no empty names.
  const Case cases[] = {
      {"continuation rows",
       {{1, 1, u"1.00"}, {2, 1, u"1.50"}, {3, 1, u"A"}, {5, 1, u"X"}, {6, 1, u"Y"}, {6, 2, u"Z"}, {5, 4, u"W"},
        {1, 5, u"3.00"}, {2, 5, u"3.50"}, {3, 5, u"B"}},
       {{u"X"_s, u"Y"_s, u"Z"_s, u"W"_s}, {}}},
      {"a first row with only a test", {{5, 1, u"粒度"}}, {{u"粒度"_s}}},
      {"gaps", {{3, 1, u"A"}, {5, 1, u"X"}, {7, 1, u"Y"}}, {{u"X"_s, u"Y"_s}}},
      {"empty rows first", {{3, 3, u"A"}, {9, 4, u"Q"}}, {{u"Q"_s}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = Loaded(TBoringLogData());
    TAdvStringGrid* grid = form->SamplingSheet;
    // Columns 0 to 4 hold the row head, depths, number and method; with ten columns, 5 to 9 are
    // left for tests.
    EXPECT_EQ(grid->ColCount(), 10);
    grid->SetRowCount(7);
    for (const Cell& cell : c.cells) ASSERT_TRUE(Type(*form, grid, cell.col, cell.row, S(cell.text)));
    const auto items = Collected(*form).Samplings;
    ASSERT_EQ(items.size(), c.tests.size());
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].TestNames, c.tests[i]) << i;
    // name is a plain char pointer, so it is turned into a std::string; == on the pointers would
    // compare addresses and not the text.
    if (std::string(c.name) == "continuation rows") {
      EXPECT_EQ(items[0].SampleNo, u"A"_s);
      EXPECT_EQ(items[0].Depth, D(u"1.5"));
      EXPECT_EQ(items[1].UpperDepth, D(u"3"));
    }
    if (std::string(c.name) == "a first row with only a test") {
      EXPECT_EQ(items[0].UpperDepth.GetValue(), kNoValueInt);
      EXPECT_EQ(items[0].MethodCode, -1);
      EXPECT_TRUE(items[0].SampleNo.isEmpty());
    }
  }

  // Columns: 5 plus the most tests, at least 10; the button adds a 290-pixel column quietly.
  TBoringLogData seven;
  seven.DataLists.Samplings = {Sample(100, u"", {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s}),
                               Sample(100)};
  auto form = Loaded(seven);
  // Seven tests need 5 + 7 = 12 columns, with the last test in column 11. The three tests further
  // down would need 8, so there the minimum of 10 applies.
  EXPECT_EQ(form->SamplingSheet->ColCount(), 12);
  EXPECT_EQ(form->SamplingSheet->Cells(11, 1), u"g"_s);
  EXPECT_EQ(form->SamplingSheet->columnWidth(11), 290);
  EXPECT_TRUE(form->SamplingSheet->Navigation.AllowClipboardColGrow);
  EXPECT_FALSE(form->PoreProtectionSheet->Navigation.AllowClipboardColGrow);
  TBoringLogData three;
  three.DataLists.Samplings = {Sample(100, u"", {u"a"_s, u"b"_s, u"c"_s})};
  form = Loaded(three);
  EXPECT_EQ(form->SamplingSheet->ColCount(), 10);
  form->AddTestColButton->click();
  EXPECT_EQ(form->SamplingSheet->ColCount(), 11);
  EXPECT_EQ(form->SamplingSheet->columnWidth(10), 290);
  EXPECT_FALSE(form->IsDocumentModified());
  // A test typed in the added column is checked and recorded as in the first one.
  ASSERT_TRUE(Type(*form, form->SamplingSheet, 10, 1, u"d"_s));
  // a, b and c are in columns 5 to 7 and d in column 10; the two empty cells between them vanish
  // in the collected list.
  EXPECT_EQ(Collected(*form).Samplings.at(0).TestNames, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));

  // h and v start at values the header doesn't use, and h is reset before each later call. The
  // last call shows that the handler leaves the alignment alone where it has no rule: right stays
  // right.
  TAlignment h = taRightJustify;
  TVAlignment v = vtaTop;
  form->SamplingSheet->OnGetAlignment(form->SamplingSheet, 0, 1, h, v);
  EXPECT_EQ(h, taCenter);
  EXPECT_EQ(v, vtaCenter);
  h = taRightJustify;
  form->SamplingSheet->OnGetAlignment(form->SamplingSheet, 1, 7, h, v);
  EXPECT_EQ(h, taLeftJustify);
  h = taRightJustify;
  form->SamplingSheet->OnGetAlignment(form->SamplingSheet, 1, 2, h, v);
  EXPECT_EQ(h, taRightJustify);
}

TEST_F(HoleSheetTest, TheTestListComesFromTheInstallationsFileOrStaysEmpty) {
  auto form = Loaded(TBoringLogData());
  // A missing list file is a normal state: no entries and no message to the user.
  EXPECT_TRUE(SamplingSheetHolder().LaboratoryTestList->isEmpty());
  EXPECT_EQ(Messages.Count(), 0);
  PutTestList({u"密度"_s, u"含水"_s, u"液塑性"_s, u"三軸"_s});
  // The list is read during the init, so the file just written takes effect here without a new
  // form. PutTestList wrote to the org folder; the copy checked below in the data folder has to
  // come from this init.
  form->InitSamplingSheet();
  EXPECT_EQ(*SamplingSheetHolder().LaboratoryTestList, (QStringList{u"密度"_s, u"含水"_s, u"液塑性"_s, u"三軸"_s}));
  EXPECT_TRUE(QFile::exists(FStore->GetDataFolder(u"tests.dat"_s)));
  TAdvStringGrid* grid = form->SamplingSheet;
  ASSERT_TRUE(Type(*form, grid, 8, 1, u"液"_s));
  EXPECT_EQ(grid->Cells(8, 1), u"液塑性"_s);
  // This event fills the combo items for the cell about to be edited. Both calls go to the same
  // grid, so the second must replace the test list with the method list.
  grid->OnGetEditorProp(grid, 9, 1);
  EXPECT_EQ(grid->ComboItems(), *SamplingSheetHolder().LaboratoryTestList);
  grid->OnGetEditorProp(grid, 4, 1);
  EXPECT_EQ(grid->ComboItems(), *SamplingSheetHolder().SamplingMethodList);
}

// --- the samples ---

bool Same(const TPoreSizeProtection& a, const TPoreSizeProtection& b) {
  return a.Depth == b.Depth && a.HoleDiameter == b.HoleDiameter && a.WallProtectionCode == b.WallProtectionCode &&
         a.WallProtectionMethod == b.WallProtectionMethod && a.ProtectionReason == b.ProtectionReason;
}
bool Same(const TSampling& a, const TSampling& b) {
  return a.UpperDepth == b.UpperDepth && a.Depth == b.Depth && a.SampleNo == b.SampleNo &&
         a.MethodCode == b.MethodCode && a.Method == b.Method && a.TestNames == b.TestNames;
}
// Same is chosen by overload for the item type, so a new item type needs its own Same before it
// can be used here. The size is asserted first, since the loop indexes both lists.
template <class Item>
void ExpectSameList(const std::vector<Item>& got, const std::vector<Item>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Same(got[i], want[i])) << "item " << i;
}
// What is left of a depth after being shown and read again: digits its text doesn't carry are
// lost. The no-value mark is handled apart, so that it never passes through text as a number.
TDepth DepthThroughGrid(const TDepth& depth) { return depth.GetValue() == kNoValueInt ? TDepth() : TDepth(depth.GetText()); }
// Two passes, so that a complete entry anywhere in the list wins over a match on the part after
// the number. With the entry "2 ケーシング", the text "ケーシング" fails the first pass and is found by the
// second. -1 means free text.
int ChoiceOf(const QStringList& list, const QString& text) {
  for (int i = 0; i < list.size(); ++i)
    if (list[i].compare(text, Qt::CaseInsensitive) == 0) return i;
  for (int i = 0; i < list.size(); ++i)
    if (ItemMatchesAfterNumber(list[i], text)) return i;
  return -1;
}
// A code kept when the list has it, else -1.
int Listed(const std::vector<TCodedChoice>& choices, int code) {
  for (const TCodedChoice& c : choices)
    if (c.Code == code) return code;
  return -1;
}

// What marking and committing the two sheets makes of the lists, from the sheets' rules.
std::vector<TPoreSizeProtection> ProtectionsThroughTheSheet(const std::vector<TPoreSizeProtection>& list) {
  // The storing rules written a second time, apart from the form, so a change to the sheet's rules
  // has to be made here too. A method text decides before the code: if it is in the list, the
  // listed code replaces the stored one and the text is cleared, otherwise the code becomes 9 and
  // the text stays. Without a text, an unlisted code such as 5 becomes -1.
  const std::vector<TCodedChoice> methods = PoreProtectionMethodChoices();
  std::vector<TPoreSizeProtection> out;
  for (TPoreSizeProtection item : list) {
    item.Depth = DepthThroughGrid(item.Depth);
    if (!item.WallProtectionMethod.isEmpty()) {
      const int i = ChoiceOf(ChoiceTexts(methods), item.WallProtectionMethod);
      if (i >= 0) {
        item.WallProtectionCode = methods[static_cast<std::size_t>(i)].Code;
        item.WallProtectionMethod.clear();
      } else {
        item.WallProtectionCode = 9;
      }
    } else {
      item.WallProtectionCode = Listed(methods, item.WallProtectionCode);
    }
    out.push_back(item);
  }
  return out;
}

const char16_t* const kSamples[] = {
    u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml",
    u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml", u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"};

TEST_F(HoleSheetTest, SamplesComeBackWholeUntouchedAndWithOnlyTheSheetsRulesWhenMarked) {
  for (const char16_t* name : kSamples) {
    SCOPED_TRACE(S(name).toStdString());
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + S(name)), read, false));
    // The file's own version is passed on because the sampling methods offered and stored depend
    // on it.
    auto form = Loaded(read, read.Version.Version);
    // This collect has to come before the marked one, which sends the sheets through their rows.
    // Until then the items must be exactly those read, even with codes or depths that the grid
    // would change.
    const TBoringLogDataLists untouched = Collected(*form);
    ExpectSameList(untouched.PoreSizeProtections, read.DataLists.PoreSizeProtections);
    ExpectSameList(untouched.Samplings, read.DataLists.Samplings);
    EXPECT_EQ(untouched.ProtectionTubes.size(), read.DataLists.ProtectionTubes.size());
    EXPECT_EQ(untouched.MeasuringEquipments.size(), read.DataLists.MeasuringEquipments.size());
    const TBoringLogDataLists marked = CollectedThroughTheRows(*form);
    ExpectSameList(marked.PoreSizeProtections, ProtectionsThroughTheSheet(read.DataLists.PoreSizeProtections));
    // A sample's untouched row keeps its item (a method code with its own text stays a pair).
    ExpectSameList(marked.Samplings, read.DataLists.Samplings);
  }
}

// Saves through the editor's save as both forms; each re-read gives the expected text.
void ExpectSavedAs(TSoilEditForm& form, TBoringLogData expected) {
  // The documents are compared as written text, which takes in the whole document and not just the
  // edited sheets. The expected text is made once, so both saved forms are held to the same
  // result.
  QString want;
  ASSERT_TRUE(WriteBedText(want, expected, expected.Version));
  QTemporaryDir dir;
  for (const QString& file : {u"edited.bdf"_s, u"edited.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(form.SaveDocumentAs(dir.filePath(file)));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
    QString got;
    ASSERT_TRUE(WriteBedText(got, reread, reread.Version));
    EXPECT_EQ(got, want);
    // The second form is therefore saved from a form with no changes pending, and still has to
    // contain the edits.
    EXPECT_FALSE(form.IsDocumentModified());
  }
}

TEST_F(HoleSheetTest, GridEditsReachBothSavedFormsThroughTheEditorsSave) {
  {
    TBoringLogData sample;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s), sample, false));
    auto form = Loaded(sample, sample.Version.Version);
    form->FCurrentData = sample;
    QTemporaryDir unedited;
    // The baseline is the form's own save before any edit, read back. Whatever the save changes by
    // itself is already in it, so the items added below are the sole expected differences.
    TBoringLogData expected = SavedAndReread(*form, unedited.filePath(u"unedited.bdf"_s));
    TAdvStringGrid* hole = form->PoreProtectionSheet;
    // The last row is the spare empty one, so typing there appends an item, which matches the
    // push_back on the expected list.
    const int row = hole->RowCount() - 1;
    ASSERT_TRUE(Type(*form, hole, 1, row, u"15"_s));
    ASSERT_TRUE(Type(*form, hole, 2, row, u"116"_s));
    ASSERT_TRUE(Type(*form, hole, 2, row, u"86"_s));  // typed over
    ASSERT_TRUE(Type(*form, hole, 3, row, u"1"_s));
    TAdvStringGrid* pipe = form->ProtectionSheet;
    const int prow = pipe->RowCount() - 1;
    ASSERT_TRUE(Type(*form, pipe, 1, prow, u"12.5"_s));
    ASSERT_TRUE(Type(*form, pipe, 2, prow, u"2"_s));
    ASSERT_TRUE(Type(*form, pipe, 3, prow, u"ストレーナー"_s));

    // The typed 1 is stored as the code alone; the method text and the reason stay empty in the
    // expected item.
    TPoreSizeProtection added;
    added.Depth = D(u"15");
    added.HoleDiameter = 86;
    added.WallProtectionCode = 1;
    expected.DataLists.PoreSizeProtections.push_back(added);
    TProtectionTube tube;
    tube.Depth = D(u"12.5");
    tube.PipeTypeCode = 2;
    tube.Remark = u"ストレーナー"_s;
    expected.DataLists.ProtectionTubes.push_back(tube);
    ExpectSavedAs(*form, expected);
  }
  {
    TBoringLogData sample;
    ASSERT_TRUE(
        ReadBedFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), sample, false));
    // The second sample is indexed below, so a file with fewer would read past the end of the
    // list.
    ASSERT_GE(sample.DataLists.Samplings.size(), 2u);
    auto form = Loaded(sample, sample.Version.Version);
    form->FCurrentData = sample;
    QTemporaryDir unedited;
    TBoringLogData expected = SavedAndReread(*form, unedited.filePath(u"unedited.bdf"_s));
    TAdvStringGrid* grid = form->SamplingSheet;
    // The first free test column of the second sample: with two tests they fill columns 5 and 6,
    // and the new one goes to 7. Typing there puts it last in the list, as the append below
    // expects.
    const int col = 5 + static_cast<int>(sample.DataLists.Samplings[1].TestNames.size());
    ASSERT_TRUE(Type(*form, grid, col, 2, u"含水"_s));
    expected.DataLists.Samplings[1].TestNames << u"含水"_s;
    ExpectSavedAs(*form, expected);
  }
}

// --- on the screen ---

void KeepShot(QWidget& widget, const QString& name) {
  // Without the variable the tests run with no picture and no wait. The folder must already exist,
  // as saving a picture doesn't create it. The hold time is 0 when its variable is unset.
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  QApplication::processEvents();
  widget.grab().save(QDir(folder).filePath(name + u".png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

std::unique_ptr<TSoilEditForm> Opened(const QString& name) {
  // The hook is static and answers the tab selection dialog, which would otherwise wait for a
  // user. It has to be in place before the form is built and is cleared after show, so it doesn't
  // carry over to later tests. The dialog is ended here only if the button's handler hasn't closed
  // it already.
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  auto form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + name)});
  form->CloseHook = [] {};
  form->resize(1100, 700);
  form->show();
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  return form;
}

// Offers a page that the document leaves off, as the tab settings would.
void ShowPage(TSoilEditForm& form, QWidget* tab) {
  // The tab must be a page of this control: indexOf gives -1 for a stranger, and the cast turns
  // that into an index that at() rejects with an exception.
  const int page = form.SheetPageControls->indexOf(tab);
  form.FTabStates.at(static_cast<std::size_t>(page)) = true;
  tab->setEnabled(true);
  // Enabling the tab isn't enough, as Qt keeps a child disabled that was disabled by itself.
  for (QWidget* child : tab->findChildren<QWidget*>()) child->setEnabled(true);
  form.SheetPageControls->setCurrentIndex(page);
  QApplication::processEvents();
}

TEST_F(HoleSheetTest, SamplingPageIsShownOnTheScreen) {
  // Written before the form is opened, because the list is read while the sheet is being set up.
  PutTestList({u"密度"_s, u"含水"_s, u"粒度"_s});
  auto form = Opened(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  ShowPage(*form, form->SamplingTab);
  ASSERT_EQ(form->SheetPageControls->currentWidget(), form->SamplingTab);
  EXPECT_TRUE(form->SamplingSheet->isVisible());
  EXPECT_TRUE(form->AddTestColButton->isVisible());
  EXPECT_EQ(form->SamplingSheet->Cells(5, 0), u"室内土質試験"_s);
  EXPECT_EQ(form->SamplingSheet->Cells(3, 1), u"No.2-T-1"_s);
  // Twelve columns follow from the rule of 5 plus the most tests, so a sample in this file has
  // seven.
  EXPECT_EQ(form->SamplingSheet->ColCount(), 12);
  KeepShot(*form, u"stratedit-sampling-sheet"_s);
}

TEST_F(HoleSheetTest, PipeAndEquipmentPageWithAKindListOpenIsShownOnTheScreen) {
  auto form = Opened(u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s);
  ShowPage(*form, form->ProtectionMeasurementTab);
  ASSERT_EQ(form->SheetPageControls->currentWidget(), form->ProtectionMeasurementTab);
  TAdvStringGrid* pipe = form->ProtectionSheet;
  // Row 3 is left empty for the open editor. The cells are set directly rather than typed, since
  // this test is about what the page shows and not about what it stores.
  pipe->SetRowCount(4);
  pipe->SetCells(1, 1, u"36.40"_s);
  pipe->SetCells(2, 1, u"3 無孔区間"_s);
  pipe->SetCells(3, 1, u"塩ビ管 VP50"_s);
  pipe->SetCells(1, 2, u"60.00"_s);
  pipe->SetCells(2, 2, u"2 有孔区間"_s);
  TAdvStringGrid* equipment = form->MeasurementSheet;
  equipment->SetRowCount(3);
  equipment->SetCells(1, 1, u"0.00"_s);
  equipment->SetCells(2, 1, u"60.00"_s);
  equipment->SetCells(3, 1, u"地下水位計"_s);
  equipment->SetCells(4, 1, u"自記式"_s);
  pipe->setFocus();
  pipe->SetColRow(2, 3);
  pipe->SetEditMode(true);
  QApplication::processEvents();
  // The editor exists only while the grid is in edit mode, and the cast gives null if the kind
  // column offers anything but a combo box; the assert then stops before it is used.
  auto* combo = qobject_cast<QComboBox*>(pipe->InplaceEditor());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 5);
  combo->showPopup();
  QApplication::processEvents();
  KeepShot(*form, u"stratedit-pipe-equipment-sheet"_s);
  // The popup is a window of its own, so it is closed before the form goes away.
  combo->hidePopup();
}

}  // namespace
