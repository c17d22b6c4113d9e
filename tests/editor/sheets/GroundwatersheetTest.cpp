// The groundwater flow logging sheet on the real main window: tests, the timed resistivity
// readings of the selected test and the judgements, through load, store, collect and save.
#include "Soileditfrm_groundwater_class.h"
#include "Soileditfrm_groundwatersheet.h"

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "SheetFormTest.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Relative to the test data folder; ZrTestDataPath makes the full path of it in Sample and in the
// screen test.
const QString kSample = u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;

TDepth D(double metres) { return TDepth(metres); }
TFixFloat Percent(const QString& text) {
  TFixFloat value(1);
  value.SetText(text);
  return value;
}

// Builds one logging test whose lower depth and drilled depth follow from the upper one:
// Logging(1, 2, {}) runs from 2 to 6 m and is drilled to 7 m. Number 2 gets a water level of -0.5,
// so a negative level, which the depth columns would refuse, passes through load and collect as
// well.
TGroundwaterFlow Logging(std::int32_t number, double upper, QList<std::int32_t> times, int method = 1) {
  TGroundwaterFlow test;
  test.LoggingNo = number;
  test.UpperDepth = D(upper);
  test.Depth = D(upper + 4);
  test.DrilledDepth = D(upper + 5);
  test.WaterLevel = D(number == 2 ? -0.5 : 1.25);
  test.MethodCode = method;
  test.Concentration = Percent(u"3.5"_s);
  test.MeasuringTimes = std::move(times);
  return test;
}

// Readings rise by 7 from base, so a value tells its place: Detail(1, 2, 3, 40) holds 40, 47, 54.
// A column shifted by one or a row taken from another logging test therefore shows up as a wrong
// number.
TGroundwaterFlowDetail Detail(std::int32_t number, double depth, int values, int base) {
  TGroundwaterFlowDetail detail;
  detail.LoggingNo = number;
  detail.Depth = D(depth);
  for (int i = 0; i < values; ++i) detail.Readings.append(base + i * 7);
  return detail;
}

// Five-minute steps from 5: Minutes(10) gives 5, 10, up to 50, which fills the ten time columns of
// the default detail grid.
QList<std::int32_t> Minutes(int count) {
  QList<std::int32_t> times;
  for (int i = 1; i <= count; ++i) times.append(i * 5);
  return times;
}

// Drives the real window through its handlers instead of mouse and keys. Select brings the
// readings of a logging test into the detail grid, Type edits a cell and tells whether the text
// was accepted, the exit handler or StoreGroundwaterSheet moves the grid into
// GroundwaterSheetHolder().Store, and Collected returns the lists a save would write. That store
// is reached without a form, so a case must load its document before it looks there.
class GroundwaterSheetTest : public TSheetFormTest {
 protected:
  // The judgement list the installation ships, where the program's own files are looked for.
  void SetUp() override {
    // The base goes first because FStore, whose folder is needed next, belongs to it.
    TSheetFormTest::SetUp();
    const QString shipped = QStringLiteral(ZR_SHIPPED_LISTS "/groundwater_judgement.dat");
    // QFile::copy creates no folders and fails if the target exists, so the folder is made first
    // and must not hold the list yet. A failed assertion here keeps the test body from running.
    QDir().mkpath(FStore->GetOrgFolder());
    ASSERT_TRUE(QFile::copy(shipped, FStore->GetOrgFolder() + u"groundwater_judgement.dat"_s));
  }
  void TearDown() override {
    // The shared window has to go before the base takes down what SetUp built for it; left to the
    // member's own destructor, it would outlive that. Forms held in a local variable are already
    // gone when the test body ends.
    FForm.reset();
    TSheetFormTest::TearDown();
  }
  // A click on a test grid cell; the focus comes from elsewhere, so the cell is a new one.
  static void Select(TSoilEditForm& form, int col, int row) {
    // Without this exit, a second Select of the same cell could pass for no change. The handler is
    // then called directly, and what it writes to allow is not looked at.
    form.FGridCommon.GridExit(form.GroundwaterMainSheet);
    bool allow = true;
    form.GroundwaterMainSheet->OnSelectCell(form.GroundwaterMainSheet, col, row, allow);
  }
  // The whole document as text, so one comparison covers the fields of the other sheets too. The
  // document comes by value, which keeps the caller's copy out of reach of the writer.
  static QString Bed(TBoringLogData doc) {
    QString text;
    EXPECT_TRUE(WriteBedText(text, doc, doc.Version));
    return text;
  }
  static TBoringLogData Sample() {
    TBoringLogData read;
    EXPECT_TRUE(ReadBedFile(ZrTestDataPath(kSample), read, false));
    return read;
  }
  // Starts at column 1, past the row header, so index 0 of the result is column 1. With shown set
  // it gives the formatted text, such as 0007, in place of the raw cell text 7.
  static QStringList Row(const TAdvStringGrid* grid, int row, bool shown = false) {
    QStringList cells;
    for (int col = 1; col < grid->ColCount(); ++col) cells << (shown ? grid->DisplayText(col, row) : grid->Cells(col, row));
    return cells;
  }
  // One window for a run of cases, the document loaded afresh each time as after opening it.
  TSoilEditForm* Reused(const TBoringLogData& doc, int version) {
    if (!FForm) {
      FForm = Loaded(doc, version);
    } else {
      // The version is set before the load, since the method texts put into the cells depend on
      // it: code 2 reads differently at 300 and at 400.
      FForm->FSetting.target_version = version;
      FForm->LoadDocumentToSheets(doc);
      // Undo steps and change marks are cleared after the load, so that nothing the load itself
      // leaves behind is taken for an edit of the case.
      FForm->ResetUndo();
      FForm->ClearModified();
      FForm->FModifyMessenger.Changed = false;
    }
    return FForm.get();
  }
  std::unique_ptr<TSoilEditForm> FForm;
  static QString Readings(const TBoringLogDataLists& lists) {
    QStringList texts;
    for (const TGroundwaterFlowDetail& d : lists.GroundwaterFlowDetails) {
      QStringList values;
      for (std::int32_t v : d.Readings) values << QString::number(v);
      texts << IntToTextOrEmpty(d.LoggingNo) + u'@' + d.Depth.GetText() + u':' + values.join(u',');
    }
    return texts.join(u' ');
  }
};

// Tests 1, 2, 7 and one without a number with 0, 2, 10 and 1 times; 12 readings a depth; a
// detail of test 99, which no test carries; two judgements.
TBoringLogData GeneratedDocument(int version) {
  TBoringLogData doc;
  doc.Version.Version = version;
  doc.Version.Agency = kAgencyMlit;
  TBoringLogDataLists& lists = doc.DataLists;
  lists.GroundwaterFlows = {Logging(1, 2, {}), Logging(2, 8, {10, 30}, 2), Logging(kNoValueInt, 14, {15}, 9),
                            Logging(7, 20, Minutes(10), -1)};
  // The base mixes number and whole metres: test 2 at 9.5 m starts at 200 + 9 = 209 and ends at
  // 209 + 11 * 7 = 286. Details of one logging test thus differ from each other as well as from
  // those of the other tests.
  for (const auto& [number, depth] : {std::pair{1, 2.0}, {1, 3.0}, {2, 8.5}, {2, 9.5}, {2, 10.5},
                                      {kNoValueInt, 15.0}, {7, 21.0}, {99, 30.0}})
    lists.GroundwaterFlowDetails.push_back(Detail(number, depth, 12, 100 * (number % 10) + static_cast<int>(depth)));
  TRangeDepthTextObject judgement;
  judgement.UpperDepth = D(8.5);
  judgement.Depth = D(9.5);
  judgement.Text = u"主流動層"_s;
  lists.GroundwaterFlowResults.push_back(judgement);
  // push_back stored a copy, so the same object can be filled again for the second judgement.
  judgement.UpperDepth = D(21);
  judgement.Depth = D(22);
  judgement.Text = u"独自の判定"_s;
  lists.GroundwaterFlowResults.push_back(judgement);
  return doc;
}

// --- the whole documents ---

TEST_F(GroundwaterSheetTest, GeneratedDocumentsComeBackWholeLessTheOrphanDetailUneditedAndForced) {
  for (int version : {300, 400}) {
    SCOPED_TRACE(version);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"generated.xml"_s);
    {
      TBoringLogData generated = GeneratedDocument(version);
      ASSERT_TRUE(WriteBedFile(path, generated, generated.Version, nullptr));
    }
    // The document read back, not the generated one, is the measure. Whatever writing and reading
    // the file may change is then in both sides of the comparison, and a difference comes from the
    // sheet.
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(path, read, false));
    ASSERT_EQ(read.DataLists.GroundwaterFlows.size(), 4u);
    ASSERT_EQ(read.DataLists.GroundwaterFlowDetails.size(), 8u);
    TBoringLogData want = read;
    // The detail of number 99 belongs to no logging test in the document and is expected to be
    // gone after the sheet has handled it, which leaves 7 of the 8 details.
    std::erase_if(want.DataLists.GroundwaterFlowDetails, [](const TGroundwaterFlowDetail& d) { return d.LoggingNo == 99; });
    ASSERT_EQ(want.DataLists.GroundwaterFlowDetails.size(), 7u);
    const QString wanted = Bed(want);
    auto form = Loaded(read, version);
    // The target starts as a copy that still holds the orphan detail. Matching wanted proves that
    // collecting replaces the list even when nothing was edited.
    TBoringLogData unedited = read;
    form->CollectDocument(unedited, false);
    EXPECT_EQ(Bed(unedited), wanted);
    TAdvStringGrid* main = form->GroundwaterMainSheet;
    // Visits rows 1 to 4 in changing columns, row 1 in column 2 and row 4 in column 5, so the
    // detail grid is swapped from one logging test to the next. The last row is the blank one for
    // new input and is left out; the walk ends on test 7.
    for (int row = 1; row < main->RowCount() - 1; ++row) Select(*form, 1 + row % 7, row);
    EXPECT_EQ(form->GroundwaterCurrentTestNo(), 7);
    // Marks the test grid, the details and the judgements as changed though nothing was typed. The
    // second collect then has to read the grids back, and must still give the same text.
    for (int part : {0, 1, 2}) form->SetGroundwaterModified(true, part);
    TBoringLogData forced = read;
    form->CollectDocument(forced, false);
    EXPECT_EQ(Bed(forced), wanted);
    // The answer comes through the reference. Collecting does not clear the marks: they are still
    // set after the second collect.
    bool changed = false;
    form->IsGroundwaterModified(changed);
    EXPECT_TRUE(changed);
  }
  EXPECT_EQ(Messages.Count(), 0);
}

// --- the store and the document exchange ---

TEST_F(GroundwaterSheetTest, IntegerCellsReadBlanksAroundAndADashAlone) {
  // Blanks around the number are dropped and a lone dash counts as a read 0, while an empty cell
  // is not read at all. A plus sign, decimals, full-width digits and 2147483648, one above the
  // 32-bit range, are refused.
  const struct {
    const char16_t* Text;
    bool Read;
    std::int32_t Value;
  } cases[] = {{u"12", true, 12},    {u" 345 ", true, 345}, {u"-", true, 0},     {u" - ", true, 0},
               {u"-17", true, -17},  {u"0", true, 0},       {u"", false, 0},     {u"  ", false, 0},
               {u"abc", false, 0},   {u"1.5", false, 0},    {u"+3", false, 0},   {u"--1", false, 0},
               {u"2147483647", true, 2147483647},           {u"2147483648", false, 0}, {u"１２", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
    // Starting from 0 means the refused cases check that no partial number gets out, such as the 1
    // of 1.5. They cannot tell an untouched value from one set to 0.
    std::int32_t value = 0;
    EXPECT_EQ(ReadGroundwaterCellInt(QString::fromUtf16(c.Text), value), c.Read);
    EXPECT_EQ(value, c.Value);
  }
}

// Each case loads its own document through Reused, edits the sheet and compares what is collected.
// Its table holds the lambdas, so a new case needs a name and a body but no window of its own.
TEST_F(GroundwaterSheetTest, StoreAndExchangeCases) {
  const auto doc = [](std::vector<TGroundwaterFlow> tests, std::vector<TGroundwaterFlowDetail> details) {
    TBoringLogData d;
    d.DataLists.GroundwaterFlows = std::move(tests);
    d.DataLists.GroundwaterFlowDetails = std::move(details);
    return d;
  };
  const struct {
    const char* Name;
    std::function<void()> Check;
  } cases[] = {
      {"an empty document",
       [&] {
         auto form = Reused(TBoringLogData(), 400);
         EXPECT_EQ(form->GroundwaterMainSheet->RowCount(), 2);
         EXPECT_EQ(form->GroundwaterResultSheet->RowCount(), 2);
         TAdvStringGrid* detail = form->GroundwaterDetailSheet;
         EXPECT_EQ(detail->RowCount(), 2);
         // Column 0 is the row header, 1 the depth, 2 and 3 the readings before and just after
         // injection, and 4 to 13 the ten timed ones.
         EXPECT_EQ(detail->ColCount(), 14);
         EXPECT_EQ(detail->Cells(1, 0), u"測定深度"_s);
         EXPECT_EQ(detail->Cells(2, 0), u"比抵抗値"_s);
         EXPECT_EQ((QStringList{detail->Cells(2, 1), detail->Cells(3, 1), detail->DisplayText(4, 1)}),
                   (QStringList{u"投入前"_s, u"投入直後"_s, u"10分後"_s}));
         // The span counts the cells joined on to the first: the title covers columns 2 to 13,
         // twelve cells, and reports 11. In the same way the depth title reports 1 for its two
         // rows.
         EXPECT_EQ(detail->CellSpanX(2, 0), 11);
         EXPECT_EQ(detail->CellSpanY(1, 0), 1);
         EXPECT_FALSE(detail->isEnabled());
         // -1 stands for no logging test selected, which goes with the disabled detail grid.
         EXPECT_EQ(form->GroundwaterCurrentTestNo(), -1);
         const TBoringLogDataLists lists = Collected(*form);
         EXPECT_TRUE(lists.GroundwaterFlows.empty() && lists.GroundwaterFlowDetails.empty());
       }},
      {"a typed test without a set, then its details edited",
       [&] {
         auto form = Reused(TBoringLogData(), 400);
         TAdvStringGrid* main = form->GroundwaterMainSheet;
         ASSERT_TRUE(Type(*form, main, 1, 1, u"5"_s));
         ASSERT_TRUE(Type(*form, main, 2, 1, u"1.5"_s));
         TBoringLogDataLists lists = Collected(*form);
         ASSERT_EQ(lists.GroundwaterFlows.size(), 1u);
         EXPECT_EQ(lists.GroundwaterFlows[0].LoggingNo, 5);
         // Collecting a typed logging test must not create a detail set for it; the set appears
         // once its detail grid is left.
         EXPECT_TRUE(GroundwaterSheetHolder().Store.Details.empty());
         // The detail grid belongs to the selected logging test. Without this step the readings
         // typed next would have no number to be stored under.
         Select(*form, 1, 1);
         TAdvStringGrid* detail = form->GroundwaterDetailSheet;
         ASSERT_TRUE(Type(*form, detail, 1, 2, u"2"_s));
         ASSERT_TRUE(Type(*form, detail, 2, 2, u"500"_s));
         // Leaving the detail grid is what moves its cells into the store; until then there is no
         // set for number 5.
         form->GroundwaterDetailSheetExit(detail);
         ASSERT_EQ(GroundwaterSheetHolder().Store.Details.size(), 1u);
         form->SetGroundwaterModified(true, 0);
         lists = Collected(*form);
         // The grid of a test without a set has no time titles.
         EXPECT_TRUE(lists.GroundwaterFlows[0].MeasuringTimes.isEmpty());
         // The untouched value columns are written as 0, so a single reading of 500 becomes 500
         // and eleven zeros for the twelve columns.
         EXPECT_EQ(Readings(lists), u"5@2.00:500,0,0,0,0,0,0,0,0,0,0,0"_s);
       }},
      {"an orphan set is still written",
       [&] {
         auto form = Reused(doc({Logging(1, 2, {10})}, {Detail(1, 2, 3, 40)}), 400);
         // Renumbering the logging test from 1 to 3 leaves its set under 1. Test 3 then finds no
         // set and has no times, yet the readings are still written with number 1, unlike a detail
         // that was already an orphan when the document was loaded.
         ASSERT_TRUE(Type(*form, form->GroundwaterMainSheet, 1, 1, u"3"_s));
         const TBoringLogDataLists lists = Collected(*form);
         EXPECT_EQ(lists.GroundwaterFlows.at(0).LoggingNo, 3);
         EXPECT_TRUE(lists.GroundwaterFlows.at(0).MeasuringTimes.isEmpty());
         EXPECT_EQ(Readings(lists), u"1@2.00:40,47,54"_s);
       }},
      {"times up to the first empty title, values of later columns kept",
       [&] {
         auto form = Reused(doc({Logging(4, 2, {})}, {}), 400);
         Select(*form, 2, 1);
         TAdvStringGrid* detail = form->GroundwaterDetailSheet;
         // The grid starts with 4 columns, as this logging test has neither times nor readings, so
         // three clicks add columns 4, 5 and 6. Column 5 is left without a title.
         for (int i = 0; i < 3; ++i) form->AddTimeColButtonClick();
         ASSERT_TRUE(Type(*form, detail, 4, 1, u"10"_s));
         ASSERT_TRUE(Type(*form, detail, 6, 1, u"30"_s));
         ASSERT_TRUE(Type(*form, detail, 1, 2, u"3"_s));
         ASSERT_TRUE(Type(*form, detail, 6, 2, u"77"_s));
         form->GroundwaterDetailSheetExit(detail);
         form->SetGroundwaterModified(true, 0);
         const TBoringLogDataLists lists = Collected(*form);
         // The list of times stops at the blank title of column 5, so the 30 of column 6 is lost.
         // Its reading stays: columns 2 to 6 give 0, 0, 0, 0, 77.
         EXPECT_EQ(lists.GroundwaterFlows.at(0).MeasuringTimes, (QList<std::int32_t>{10}));
         EXPECT_EQ(Readings(lists), u"4@3.00:0,0,0,0,77"_s);
       }},
      {"a reading without depth, one without values, an empty row skipped",
       [&] {
         auto form = Reused(doc({Logging(4, 2, {})}, {}), 400);
         Select(*form, 2, 1);
         TAdvStringGrid* detail = form->GroundwaterDetailSheet;
         // Rows 0 and 1 are titles, which leaves 2, 3 and 4 for readings. Row 2 gets a value but
         // no depth, row 4 a depth but no value, and row 3 stays empty and must be skipped.
         detail->SetRowCount(5);
         ASSERT_TRUE(Type(*form, detail, 3, 2, u"12"_s));
         ASSERT_TRUE(Type(*form, detail, 1, 4, u"6"_s));
         form->StoreGroundwaterSheet();
         const TBoringLogDataLists lists = Collected(*form);
         EXPECT_EQ(Readings(lists), u"4@:0,12 4@6.00:0,0"_s);
       }},
      {"code 2 at 300 and 400, an unknown method text",
       [&] {
         for (const auto& [version, text] : {std::pair{300, u"2 定水位法(汲み上げ検層法)"_s},
                                             std::pair{400, u"2 汲み上げ法(水位変化法)"_s}}) {
           SCOPED_TRACE(version);
           auto form = Reused(doc({Logging(1, 2, {}, 2), Logging(2, 8, {}, 9)}, {}), version);
           TAdvStringGrid* main = form->GroundwaterMainSheet;
           EXPECT_EQ(main->Cells(6, 1), text);
           EXPECT_EQ(main->Cells(6, 2), u"9 その他(不明含む)"_s);
           ASSERT_TRUE(Type(*form, main, 6, 2, u"独自の方法"_s));
           const TBoringLogDataLists lists = Collected(*form);
           EXPECT_EQ(lists.GroundwaterFlows.at(0).MethodCode, 2);
           // A text outside the method list is stored as -1, so it does not come back: after the
           // reload the cell is empty.
           EXPECT_EQ(lists.GroundwaterFlows.at(1).MethodCode, -1);
           TBoringLogData again;
           again.DataLists = lists;
           EXPECT_EQ(Reused(again, version)->GroundwaterMainSheet->Cells(6, 2), QString());
         }
       }},
      {"two tests of one number take the first set's times once",
       [&] {
         // Both logging tests carry number 4, so each gets a set in the store although the number
         // is not unique. Matching by number alone could add up the times of both sets.
         auto form = Reused(doc({Logging(4, 2, {10, 20}), Logging(4, 8, {10, 20})}, {Detail(4, 3, 4, 1)}), 400);
         EXPECT_EQ(GroundwaterSheetHolder().Store.Details.size(), 2u);
         form->SetGroundwaterModified(true, 0);
         for (int round = 0; round < 2; ++round) {
           const TBoringLogDataLists lists = Collected(*form);
           for (const TGroundwaterFlow& test : lists.GroundwaterFlows)
             EXPECT_EQ(test.MeasuringTimes, (QList<std::int32_t>{10, 20}));
           // The collected lists are loaded again for a second round. If the times were appended
           // rather than taken once, 10, 20 would grow to 10, 20, 10, 20.
           TBoringLogData again;
           again.DataLists = lists;
           form = Reused(again, 400);
           form->SetGroundwaterModified(true, 0);
         }
       }},
      {"a detail set emptied by the clear command keeps its number without readings",
       [&] {
         auto form = Reused(doc({Logging(1, 2, {10}), Logging(2, 8, {})}, {Detail(1, 2, 3, 1), Detail(2, 8, 3, 5)}), 400);
         Select(*form, 1, 1);
         // Clears the grid of the selected test 1 and with it the readings and times of that test;
         // test 2, which is not on show, must keep 5, 12, 19.
         form->ClearGroundwaterDetailSheet();
         form->SetGroundwaterModified(true, 0);
         const TBoringLogDataLists lists = Collected(*form);
         EXPECT_EQ(Readings(lists), u"2@8.00:5,12,19"_s);
         EXPECT_TRUE(lists.GroundwaterFlows.at(0).MeasuringTimes.isEmpty());
         // Clearing the test grid takes the detail sets along, so the readings of test 2 are gone
         // from the next collect too.
         form->ClearGroundwaterMainSheet();
         form->ClearGroundwaterResultSheet();
         const TBoringLogDataLists cleared = Collected(*form);
         EXPECT_TRUE(cleared.GroundwaterFlows.empty() && cleared.GroundwaterFlowDetails.empty());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A failed ASSERT inside a case returns from that lambda alone, so the remaining cases still
    // run on a freshly loaded document.
    c.Check();
  }
}

// Part 0 is the test grid, 1 the details and 2 the judgements. Part -1 sets the common mark
// without naming a grid, and 3 lies outside the range and changes nothing.
TEST_F(GroundwaterSheetTest, FlagsMoveByPartAndOnlyTheTestGridNotifies) {
  auto form = Loaded(TBoringLogData(), 400);
  // A reference to the live store, so the checks below see each change without fetching it again.
  TGroundwaterSheetData& store = GroundwaterSheetHolder().Store;
  const struct {
    bool Value;
    int Part;
    bool Modified, GridChanged, DetailChanged, ResultChanged, Notified;
  } marks[] = {
      {true, 0, true, true, false, false, true},     {true, 1, true, false, true, false, false},
      {true, 2, true, false, false, true, false},    {true, -1, false, false, false, false, false},
      {true, 3, false, false, false, false, false},
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.Part);
    // Clearing through part 0 resets the marks of the other parts as well, which gives each row of
    // the table a clean start. The messenger is separate and has to be reset by hand.
    form->SetGroundwaterModified(false, 0);
    form->FModifyMessenger.Changed = false;
    form->SetGroundwaterModified(m.Value, m.Part);
    EXPECT_EQ(store.Modified, m.Modified);
    EXPECT_EQ(store.GridChanged, m.GridChanged);
    EXPECT_EQ(store.DetailChanged, m.DetailChanged);
    EXPECT_EQ(store.ResultChanged, m.ResultChanged);
    EXPECT_EQ(form->FModifyMessenger.Changed, m.Notified);
  }
  for (int part : {0, 1, 2}) form->SetGroundwaterModified(true, part);
  // Setting false ignores the part: even 7, which names no grid, clears the four marks that the
  // loop before has set.
  form->SetGroundwaterModified(false, 7);
  EXPECT_FALSE(store.Modified || store.GridChanged || store.DetailChanged || store.ResultChanged);
}

// --- the grids while editing ---

TEST_F(GroundwaterSheetTest, GridEditingCases) {
  TBoringLogData d;
  // The cases address these by grid row: test 5 is row 1, 3 is row 2, the one without a number row
  // 3, 12345 row 4, 7 row 5 and 6 row 6. Row 7 is the blank one for new input. Changing the order
  // breaks the cases.
  d.DataLists.GroundwaterFlows = {Logging(5, 2, Minutes(10)), Logging(3, 8, {10, 30}), Logging(kNoValueInt, 12, {}),
                                  Logging(12345, 14, {}), Logging(7, 18, {}), Logging(6, 22, {})};
  d.DataLists.GroundwaterFlowDetails = {Detail(5, 2, 12, 100), Detail(3, 8, 12, 300), Detail(3, 9, 12, 310)};
  // Test 7 gets a set of neither times nor readings; test 6 has none at all.
  d.DataLists.GroundwaterFlows[4].MeasuringTimes.clear();
  const struct {
    const char* Name;
    std::function<void(TSoilEditForm& form)> Check;
  } cases[] = {
      {"a row without a number",
       [](TSoilEditForm& form) {
         // Test 5 is shown first so that its times and readings would be seen if the unnumbered
         // row failed to clear them.
         Select(form, 1, 1);
         Select(form, 4, 3);
         TAdvStringGrid* detail = form.GroundwaterDetailSheet;
         EXPECT_EQ(form.GroundwaterDetailCaption->text(), u" 詳細データ"_s);
         EXPECT_FALSE(detail->isEnabled());
         EXPECT_EQ(detail->RowCount(), 3);
         EXPECT_EQ(detail->ColCount(), 14);
         EXPECT_EQ(Row(detail, 2).join(QString()), QString());
         EXPECT_EQ(detail->Cells(4, 1), QString());
       }},
      {"test 3 with times 10 and 30 after test 5's ten times",
       [](TSoilEditForm& form) {
         Select(form, 1, 1);
         TAdvStringGrid* detail = form.GroundwaterDetailSheet;
         EXPECT_EQ(detail->DisplayText(13, 1), u"50分後"_s);
         Select(form, 1, 2);
         EXPECT_TRUE(detail->isEnabled());
         EXPECT_EQ(form.GroundwaterCurrentTestNo(), 3);
         // Two times would need 6 columns, but the twelve stored readings need 2 + 12 = 14, and
         // the larger count wins. Otherwise the readings without a title would be cut off.
         EXPECT_EQ(detail->ColCount(), 14);
         EXPECT_EQ(detail->RowCount(), 4);
         // mid(3) drops the depth and the two injection columns, leaving columns 4 to 13: two
         // titles and eight blanks, with nothing left over from the ten times of test 5.
         EXPECT_EQ(Row(detail, 1, true).mid(3), (QStringList{u"10分後"_s, u"30分後"_s} + QStringList(8, QString())));
         EXPECT_EQ(detail->Cells(2, 1), u"投入前"_s);
         EXPECT_EQ(detail->DisplayText(1, 3), u"9.00"_s);
         // The last value of the second detail: 310 + 11 * 7 = 387.
         EXPECT_EQ(detail->DisplayText(13, 3), u"387"_s);
         EXPECT_EQ(detail->CellSpanX(2, 0), 11);
       }},
      {"a set with neither times nor readings, then a timed column added",
       [](TSoilEditForm& form) {
         Select(form, 1, 5);
         TAdvStringGrid* detail = form.GroundwaterDetailSheet;
         EXPECT_EQ(detail->ColCount(), 4);
         EXPECT_EQ(detail->RowCount(), 3);
         EXPECT_EQ(detail->CellSpanX(2, 0), 1);
         bool modified = false;
         form.AddTimeColButton->click();
         EXPECT_EQ(detail->ColCount(), 5);
         // The title has to be joined again over the wider range: with 5 columns it covers 2 to 4
         // and reports 2. The joined cells of columns 0 and 1 must survive that.
         EXPECT_EQ(detail->CellSpanX(2, 0), 2);
         EXPECT_EQ(detail->Cells(4, 1), QString());
         form.IsGroundwaterModified(modified);
         // An added blank column is not yet an edit; a mark comes with typed text.
         EXPECT_FALSE(modified);
         EXPECT_FALSE(GroundwaterSheetHolder().Store.DetailChanged);
         EXPECT_TRUE(detail->IsMergedCell(0, 1) && detail->IsMergedCell(1, 1));
       }},
      {"a typed number without a set: an empty open grid",
       [](TSoilEditForm& form) {
         Select(form, 1, 1);
         // Row 7 is the blank row after the six loaded tests, so this enters a new logging test
         // without a set.
         ASSERT_TRUE(Type(form, form.GroundwaterMainSheet, 1, 7, u"8"_s));
         Select(form, 1, 7);
         TAdvStringGrid* detail = form.GroundwaterDetailSheet;
         EXPECT_TRUE(detail->isEnabled());
         EXPECT_EQ(form.GroundwaterDetailCaption->text(), u" 試験番号:0008 詳細データ"_s);
         EXPECT_EQ(detail->RowCount(), 3);
         EXPECT_EQ(detail->ColCount(), 14);
         EXPECT_EQ(Row(detail, 2).join(QString()), QString());
       }},
      {"captions for 12345 and 7",
       [](TSoilEditForm& form) {
         TAdvStringGrid* main = form.GroundwaterMainSheet;
         Select(form, 1, 4);
         // The number is padded to four digits, not cut to them: 7 shows as 0007 and 12345 stays
         // whole. The cell itself keeps the bare 7.
         EXPECT_EQ(form.GroundwaterDetailCaption->text(), u" 試験番号:12345 詳細データ"_s);
         EXPECT_EQ(main->DisplayText(1, 4), u"12345"_s);
         Select(form, 3, 5);
         EXPECT_EQ(form.GroundwaterDetailCaption->text(), u" 試験番号:0007 詳細データ"_s);
         EXPECT_EQ(main->Cells(1, 5), u"7"_s);
         EXPECT_EQ(main->DisplayText(1, 5), u"0007"_s);
       }},
      {"a number that is no integer leaves the grid as it was",
       [](TSoilEditForm& form) {
         Select(form, 1, 2);
         ASSERT_TRUE(Type(form, form.GroundwaterMainSheet, 1, 6, u"x6"_s));
         Select(form, 1, 6);
         // The cell takes the text x6, but no number can be read from it. There is then no current
         // test, while the detail grid and its caption go on showing test 3.
         EXPECT_EQ(form.GroundwaterCurrentTestNo(), -1);
         EXPECT_EQ(form.GroundwaterDetailCaption->text(), u" 試験番号:0003 詳細データ"_s);
         EXPECT_EQ(form.GroundwaterDetailSheet->RowCount(), 4);
       }},
      {"-1.5 as water level and as upper depth",
       [](TSoilEditForm& form) {
         TAdvStringGrid* main = form.GroundwaterMainSheet;
         // The water level may be above ground and so negative. The depth columns refuse the same
         // text, and a refused edit leaves the old cell text in place.
         ASSERT_TRUE(Type(form, main, 5, 1, u"-1.5"_s));
         EXPECT_EQ(main->Cells(5, 1), u"-1.50"_s);
         const QString before = main->Cells(2, 1);
         EXPECT_FALSE(Type(form, main, 2, 1, u"-1.5"_s));
         EXPECT_EQ(main->Cells(2, 1), before);
         EXPECT_FALSE(Type(form, form.GroundwaterResultSheet, 1, 1, u"-1.5"_s));
         EXPECT_FALSE(Type(form, form.GroundwaterDetailSheet, 1, 2, u"abc"_s));
       }},
      {"judgement completion",
       [](TSoilEditForm& form) {
         TAdvStringGrid* result = form.GroundwaterResultSheet;
         ASSERT_FALSE(GroundwaterSheetHolder().Judgements->isEmpty());
         // One character is completed to the entry of the list that begins with it. A text with no
         // such entry is kept as typed, so the list helps but does not limit.
         ASSERT_TRUE(Type(form, result, 3, 1, u"主"_s));
         EXPECT_EQ(result->Cells(3, 1), u"主流動層"_s);
         ASSERT_TRUE(Type(form, result, 3, 1, u"礫層の流れ"_s));
         EXPECT_EQ(result->Cells(3, 1), u"礫層の流れ"_s);
         TGroundwaterSheetData& store = GroundwaterSheetHolder().Store;
         EXPECT_TRUE(store.Modified && store.ResultChanged && !store.GridChanged);
         ASSERT_TRUE(Type(form, result, 1, 1, u"4"_s));
         const TBoringLogDataLists lists = Collected(form);
         ASSERT_EQ(lists.GroundwaterFlowResults.size(), 1u);
         EXPECT_EQ(lists.GroundwaterFlowResults[0].Text, u"礫層の流れ"_s);
         EXPECT_EQ(lists.GroundwaterFlowResults[0].UpperDepth, TDepth(4.0));
       }},
      {"an edit under test 5 kept when another test is selected",
       [](TSoilEditForm& form) {
         Select(form, 1, 1);
         TAdvStringGrid* detail = form.GroundwaterDetailSheet;
         // Row 2 is the first detail and column 5 its fourth value, which was 100 + 3 * 7 = 121.
         // The same cell under test 3 reads 300 + 21 = 321, so the grid's swap and return can both
         // be seen.
         ASSERT_TRUE(Type(form, detail, 5, 2, u"999"_s));
         TGroundwaterSheetData& store = GroundwaterSheetHolder().Store;
         EXPECT_TRUE(store.Modified && store.DetailChanged && !store.GridChanged);
         // An edit of the details sets marks in the store but does not reach the messenger; that
         // is kept for the test grid.
         EXPECT_FALSE(form.FModifyMessenger.Changed);
         form.GroundwaterDetailSheetExit(detail);
         Select(form, 1, 2);
         EXPECT_EQ(detail->Cells(5, 2), u"321"_s);
         Select(form, 1, 1);
         EXPECT_EQ(detail->Cells(5, 2), u"999"_s);
         const TBoringLogDataLists lists = Collected(form);
         EXPECT_EQ(lists.GroundwaterFlowDetails.at(0).Readings.at(3), 999);
       }},
  };
  // One window, the document loaded afresh for each case as after opening it.
  auto form = Loaded(d, 400);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    form->LoadDocumentToSheets(d);
    form->ResetUndo();
    form->ClearModified();
    form->FModifyMessenger.Changed = false;
    c.Check(*form);
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

TEST_F(GroundwaterSheetTest, CellsTheirEditorsFormatsColoursAndHints) {
  auto form = Loaded(TBoringLogData(), 400);
  TAdvStringGrid* main = form->GroundwaterMainSheet;
  TAdvStringGrid* detail = form->GroundwaterDetailSheet;
  TAdvStringGrid* result = form->GroundwaterResultSheet;
  EXPECT_EQ(main->ColCount(), 8);
  EXPECT_EQ(result->ColCount(), 4);
  EXPECT_EQ(Row(main, 0), (QStringList{u"試験番号"_s, u"上端深度"_s, u"下端深度"_s, u"削孔深度"_s, u"孔内水位"_s,
                                       u"検層方法"_s, u"電解質溶液濃度"_s}));
  const struct {
    TAdvStringGrid* Grid;
    int Col, Row;
    TEditorType Editor;
    const char16_t* Format;  // none: not a number cell
  } cells[] = {
      {main, 1, 1, edPositiveNumeric, u"0000"}, {main, 5, 1, edFloat, u"0.00"},  {main, 6, 1, edComboList, nullptr},
      {main, 7, 1, edFloat, u"0.0"},            {detail, 4, 1, edPositiveNumeric, u"0\"分後\""},
      {detail, 1, 2, edFloat, u"0.00"},         {detail, 2, 2, edPositiveNumeric, u"0"},
      {detail, 9, 3, edPositiveNumeric, u"0"},  {result, 2, 1, edFloat, u"0.00"}, {result, 3, 1, edComboEdit, nullptr},
  };
  // The handlers that the grid asks while painting and editing are called directly, so no cell has
  // to be opened. Type and format start at neutral values, so an answer must come from the
  // handler.
  for (const auto& c : cells) {
    SCOPED_TRACE(c.Grid->objectName().toStdString() + " " + std::to_string(c.Col) + "," + std::to_string(c.Row));
    TEditorType type = edNone;
    c.Grid->OnGetEditorType(c.Grid, c.Col, c.Row, type);
    EXPECT_EQ(type, c.Editor);
    bool isFloat = false;
    QString format;
    c.Grid->OnGetFloatFormat(c.Grid, c.Col, c.Row, isFloat, format);
    EXPECT_EQ(isFloat, c.Format != nullptr);
    if (c.Format) {
      EXPECT_EQ(format, QString::fromUtf16(c.Format));
    }
  }
  // The tuples hold row before column, but IsCellFixed takes the column first. In title row 1
  // column 3 is fixed and column 4 is not, since the times are typed there.
  for (const auto& [row, col, fixed] : {std::tuple{1, 0, true}, {1, 3, true}, {1, 4, false}, {2, 2, false}})
    EXPECT_EQ(detail->IsCellFixed(col, row), fixed) << row << "," << col;
  // The combo list is filled when the editor of a cell is prepared, so it can be read only after
  // this call. The list belongs to the grid, not to the cell.
  main->OnGetEditorProp(main, 6, 1);
  EXPECT_EQ(main->ComboItems(), (QStringList{u"1 自然水位法"_s, u"2 汲み上げ法(水位変化法)"_s, u"9 その他(不明含む)"_s}));
  result->OnGetEditorProp(result, 3, 1);
  EXPECT_EQ(result->ComboItems(), *GroundwaterSheetHolder().Judgements);
  // Stripes as 0x00BBGGRR; the detail grid's first data row takes the second colour.
  const auto colour = [](TAdvStringGrid* grid, int row, int col) {
    // White is the starting brush, so a cell whose colour the handler does not change comes back
    // white, as the title row does below.
    QBrush brush(Qt::white);
    TGridCellFont font;
    // This handler takes row before column, the reverse of Cells, Type and Select.
    grid->OnGetCellColor(grid, row, col, brush, font);
    return brush.color();
  };
  main->SetRowCount(3);
  detail->SetRowCount(4);
  EXPECT_EQ(colour(main, 1, 5), QColor(0xB0, 0xF0, 0xF0));
  EXPECT_EQ(colour(main, 2, 5), QColor(0xE0, 0xF9, 0xF9));
  EXPECT_EQ(colour(detail, 2, 1), QColor(0xFF, 0xFE, 0xF8));
  EXPECT_EQ(colour(detail, 3, 2), QColor(0xB0, 0xF0, 0xF0));
  EXPECT_EQ(colour(detail, 2, 6), QColor(0xFF, 0xFF, 0xF8));
  EXPECT_EQ(colour(detail, 1, 6), QColor(Qt::white));
  EXPECT_EQ(GroundwaterMainHint(5), u"試験実施前の孔内水位(地下が+m、地上部は-m)を入力してください。"_s);
  // The detail hint takes row before column: row 1, column 4 is the first time title, while column
  // 3 holds a fixed title and has no hint.
  EXPECT_EQ(GroundwaterDetailHint(1, 4), u"試験時間(分)を入力してください。"_s);
  EXPECT_EQ(GroundwaterDetailHint(1, 3), QString());
  EXPECT_EQ(GroundwaterDetailHint(5, 12), u"比抵抗値(Ω・cm)を入力してください。"_s);
  EXPECT_EQ(GroundwaterResultHint(3), u"判定結果を入力して下さい。"_s);
  for (const QString& hint : {GroundwaterMainHint(0), GroundwaterMainHint(8), GroundwaterDetailHint(2, 0),
                              GroundwaterResultHint(4)})
    EXPECT_TRUE(hint.isEmpty());
  EXPECT_EQ(form->AddTimeColButton->text(), u"時間セルの追加"_s);
  EXPECT_EQ(form->AddTimeColButton->size(), QSize(112, 25));
  EXPECT_TRUE(main->MouseActions.EditOnDblClickOnly);
}

// A text that is no integer in the detail grid leaves the stored readings whole.
TEST_F(GroundwaterSheetTest, ATextThatIsNoIntegerInTheDetailsKeepsTheStoredReadingsWhole) {
  TBoringLogData d;
  d.DataLists.GroundwaterFlows = {Logging(1, 2, {10, 20}), Logging(2, 8, {})};
  d.DataLists.GroundwaterFlowDetails = {Detail(1, 2, 4, 10), Detail(1, 3, 4, 20), Detail(1, 4, 4, 30),
                                        Detail(2, 8, 2, 50)};
  // A file the document type takes asks nothing of its layers.
  d.DataLists.RockSoils = {Layer(10.0, u"砂礫"_s)};
  auto form = Loaded(d, 400);
  // Both tests that save set this first, so that the form's current document is the one shown in
  // its sheets.
  form->FCurrentData = d;
  const QString want = Readings(d.DataLists);
  Select(*form, 1, 1);
  TAdvStringGrid* detail = form->GroundwaterDetailSheet;
  // As a paste leaves it: the editor's check never saw the text.
  detail->SetCells(3, 3, u"abc"_s);
  // The cell was set past the editor, so the detail part is marked here by hand; the exit then has
  // a change to store.
  form->SetGroundwaterModified(true, 1);
  form->GroundwaterDetailSheetExit(detail);
  ASSERT_EQ(Messages.Count(), 1);
  // The message counts data rows: grid row 3 is the second one below the two title rows.
  EXPECT_EQ(Messages.Texts().at(0), u"詳細データに整数でない値があります\n2行目 「abc」"_s);
  // The mark stays because nothing was stored. The bad text must neither become 0 nor replace the
  // set that is already there.
  EXPECT_TRUE(GroundwaterSheetHolder().Store.DetailChanged);
  // Going to another test and saving would be two further chances to store the grid. Neither may
  // damage the readings or bring a second message.
  Select(*form, 1, 2);
  QTemporaryDir dir;
  TBoringLogData reread = SavedAndReread(*form, dir.filePath(u"kept.xml"_s));
  EXPECT_EQ(Readings(reread.DataLists), want);
  EXPECT_EQ(Messages.Count(), 1);
  // Corrected, the grid is read at the next store.
  Select(*form, 1, 1);
  ASSERT_TRUE(Type(*form, detail, 3, 3, u"77"_s));
  form->StoreGroundwaterSheet();
  // Grid row 3, column 3 is the second detail and its second value, which was 20 + 7 = 27 before.
  EXPECT_EQ(GroundwaterSheetHolder().Store.Details.at(0).Rows.at(1).Readings.at(1), 77);
  EXPECT_EQ(Messages.Count(), 1);
}

// --- saved by the editor ---

TEST_F(GroundwaterSheetTest, TestsReadingsAndAJudgementTypedIntoTheSampleReachBothSavedForms) {
  QTemporaryDir dir;
  const TBoringLogData sample = Sample();
  auto form = Loaded(sample, sample.Version.Version);
  form->FCurrentData = sample;
  // The expected document starts from an unedited save of the same window, so whatever a save adds
  // by itself stands on both sides. The typed data is then put in by hand.
  TBoringLogData expected = SavedAndReread(*form, dir.filePath(u"unedited.bdf"_s));
  TAdvStringGrid* main = form->GroundwaterMainSheet;
  TAdvStringGrid* detail = form->GroundwaterDetailSheet;
  main->SetRowCount(3);
  const QStringList rows[] = {{u"1"_s, u"5.0"_s, u"9.0"_s, u"10.0"_s, u"2.5"_s, u"1"_s, u"3.0"_s},
                              {u"2"_s, u"12"_s, u"15"_s, u"16"_s, u"-0.3"_s, u"2"_s, u"2.5"_s}};
  for (int r = 0; r < 2; ++r)
    for (int col = 1; col <= 7; ++col) ASSERT_TRUE(Type(*form, main, col, 1 + r, rows[r].at(col - 1)));
  Select(*form, 1, 1);
  detail->SetRowCount(4);
  // A test typed in has no set yet: its grid starts without time titles.
  EXPECT_EQ(detail->Cells(4, 1), QString());
  ASSERT_TRUE(Type(*form, detail, 4, 1, u"10"_s));
  ASSERT_TRUE(Type(*form, detail, 5, 1, u"30"_s));
  const QStringList readings[] = {{u"6"_s, u"1200"_s, u"800"_s, u"900"_s, u"1000"_s},
                                  {u"7.5"_s, u"1100"_s, u"700"_s, u"850"_s, u"950"_s}};
  for (int r = 0; r < 2; ++r)
    for (int col = 1; col <= 5; ++col) ASSERT_TRUE(Type(*form, detail, col, 2 + r, readings[r].at(col - 1)));
  // The readings of test 1 are stored here, before the judgements are typed and the document is
  // saved.
  form->GroundwaterDetailSheetExit(detail);
  ASSERT_TRUE(Type(*form, form->GroundwaterResultSheet, 1, 1, u"6"_s));
  ASSERT_TRUE(Type(*form, form->GroundwaterResultSheet, 2, 1, u"7.5"_s));
  // One character again, to be completed from the judgement list; the expected text further down
  // is the full entry.
  ASSERT_TRUE(Type(*form, form->GroundwaterResultSheet, 3, 1, u"流"_s));

  // Logging fills the lower depth as upper plus 4, which gives the typed 9 here. Fields that
  // differ from its pattern are overwritten, such as the drilled depth of 10.
  TGroundwaterFlow first = Logging(1, 5, {10, 30}, 1);
  first.DrilledDepth = D(10);
  first.WaterLevel = D(2.5);
  first.Concentration = Percent(u"3.0"_s);
  TGroundwaterFlow second = Logging(2, 12, {}, 2);
  second.Depth = D(15);
  second.DrilledDepth = D(16);
  second.WaterLevel = D(-0.3);
  second.Concentration = Percent(u"2.5"_s);
  expected.DataLists.GroundwaterFlows = {first, second};
  for (const QStringList& r : readings) {
    TGroundwaterFlowDetail item;
    item.LoggingNo = 1;
    item.Depth = TDepth(r.at(0));
    for (int i = 1; i <= 4; ++i) item.Readings.append(r.at(i).toInt());
    // Four values were typed, and the eight empty columns are expected as 0, as in the case with a
    // single reading of 500.
    for (int i = 5; i < 13; ++i) item.Readings.append(0);  // 12 value columns
    expected.DataLists.GroundwaterFlowDetails.push_back(item);
  }
  TRangeDepthTextObject judgement;
  judgement.UpperDepth = D(6);
  judgement.Depth = D(7.5);
  judgement.Text = u"流動層"_s;
  expected.DataLists.GroundwaterFlowResults = {judgement};
  const QString want = Bed(expected);
  // Both files come from the same window one after the other, so the second also shows that the
  // first save left the sheet as it was.
  for (const QString& file : {u"typed.bdf"_s, u"typed.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(Bed(SavedAndReread(*form, dir.filePath(file))), want);
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// --- on the screen ---

TEST_F(GroundwaterSheetTest, PageWithASelectedTestIsShownOnTheScreen) {
  // Stands in for the user in a modal dialog that would otherwise block the test. It must be set
  // before the window opens its file and is taken out after show, because it is static and would
  // reach other tests.
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& dialog) {
    dialog.SelAllButtonClick();
    if (dialog.isVisible()) dialog.done(QDialog::Rejected);
  };
  auto form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(kSample)});
  form->CloseHook = [] {};
  form->resize(1000, 700);
  form->show();
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  // Keeps the opened document and swaps in the three generated groundwater lists, so the rest of
  // the window has real content.
  TBoringLogData doc = form->FCurrentData;
  doc.DataLists.GroundwaterFlows = GeneratedDocument(doc.Version.Version).DataLists.GroundwaterFlows;
  doc.DataLists.GroundwaterFlowDetails = GeneratedDocument(doc.Version.Version).DataLists.GroundwaterFlowDetails;
  doc.DataLists.GroundwaterFlowResults = GeneratedDocument(doc.Version.Version).DataLists.GroundwaterFlowResults;
  form->LoadDocumentToSheets(doc);
  const int page = form->SheetPageControls->indexOf(form->SiteTestTab);
  // The page index is needed for the state list as well as for the page control. An index of -1
  // would turn into a huge number, and at() would throw instead of writing past the end.
  form->FTabStates.at(static_cast<std::size_t>(page)) = true;
  for (QWidget* w : {form->SiteTestTab, form->GroundwaterTab}) w->setEnabled(true);
  for (QWidget* w : form->GroundwaterTab->findChildren<QWidget*>()) w->setEnabled(true);
  form->SheetPageControls->setCurrentIndex(page);
  form->SiteTestPageControls->setCurrentWidget(form->GroundwaterTab);
  // setCurrentCell takes row 2, column 1, and Select takes column 1, row 2: the same cell, which
  // is test 2.
  form->GroundwaterMainSheet->setCurrentCell(2, 1);
  Select(*form, 1, 2);
  QApplication::processEvents();
  EXPECT_TRUE(form->GroundwaterDetailSheet->isVisible());
  EXPECT_TRUE(form->GroundwaterDetailSheet->isEnabled());
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // The picture is optional: without the variable the test ends after its checks.
  if (folder.isEmpty()) return;
  form->grab().save(QDir(folder).filePath(u"stratedit-groundwater-sheet.png"_s));
  // The variable keeps the window on the screen for that many milliseconds; unset, it reads as 0.
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

}  // namespace
