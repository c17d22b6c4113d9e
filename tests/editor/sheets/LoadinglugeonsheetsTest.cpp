// The borehole loading and Lugeon test sheets on the real main window: the method lists of each
// format version, the two modulus displays, the tests with their points linked by number, the
// samples through load, collect and save.
#include "Soileditfrm_loadingsheet.h"
#include "Soileditfrm_lugeonsheet.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Shelldialogs.h"
#include "SheetFormTest.h"
#include "Soileditfrm.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a QString from a zero-terminated UTF-16 literal, so the case tables can hold plain
// char16_t pointers and convert them only where a string is compared or typed.
QString S(const char16_t* text) { return QString::fromUtf16(text); }
TDepth D(const char16_t* text) { return TDepth(S(text)); }
// The number of places goes in before the text is set. Pressures of Lugeon tests are built with 3,
// injections with 2 and loading pressures with 1, so a written value such as 0.800 matches the
// stored one digit for digit.
TFixFloat F(unsigned short places, const char16_t* text) {
  TFixFloat value(places);
  value.SetText(S(text));
  return value;
}
// Both widths are fixed at 2, which fits texts like 1.50E+04: two decimals in the mantissa and two
// digits in the exponent.
TExponential E(const char16_t* text) {
  TExponential value(2, 2);
  value.SetText(S(text));
  return value;
}

const QString kLugeonSample = u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;

// A check usually loads a document into a form, acts on the grids, then collects the lists again.
// The helpers here cover the steps both sheets share. Sheet state is also held outside the form,
// behind LoadingSheetHolder() and LugeonSheetHolder(), which the checks read after a form has been
// loaded.
class LoadingLugeonSheetTest : public TSheetFormTest {
 protected:
  // valueType picks the modulus display: 1 shows exponents (1.50E+04), 0 shows plain numbers
  // (15000). It is put into the settings through the callback given to LoadedWith.
  static std::unique_ptr<TSoilEditForm> Loaded(const TBoringLogData& doc, int version, int valueType = 1) {
    return LoadedWith(doc, version, [valueType](TSoilEditForm& f) { f.FSetting.pore_loading_value_type = valueType; });
  }
  // A click on a cell of the upper Lugeon grid, as the grid reports it.
  // The focus comes from elsewhere, so the cell is a new one for the grids' shared state.
  static void Select(TSoilEditForm& form, int col, int row) {
    form.FGridCommon.GridExit(form.LugeonMainSheet);
    // The handler is called directly, so the grid's own current cell does not move. What it leaves
    // in allow is not looked at.
    bool allow = true;
    form.LugeonMainSheet->OnSelectCell(form.LugeonMainSheet, col, row, allow);
  }
  // Turns a document into text in its own format version, so that two documents can be compared as
  // one string. It works on a copy, which leaves the caller's document untouched.
  static QString Bed(TBoringLogData doc) {
    QString text;
    EXPECT_TRUE(WriteBedText(text, doc, doc.Version));
    return text;
  }
  // Both row bounds are included. An empty cell still takes its place between the separators:
  // "1.50E+04|2.50E-01|" means that the third cell is empty.
  static QString Shown(const TAdvStringGrid* grid, int col, int firstRow, int lastRow) {
    QStringList cells;
    for (int row = firstRow; row <= lastRow; ++row) cells << grid->Cells(col, row);
    return cells.join(u'|');
  }
  // A function that returns a value cannot use ASSERT, so a failed read is recorded and the test
  // goes on with whatever was read. Callers that depend on the contents check the list sizes or
  // the version themselves.
  static TBoringLogData Sample(const QString& name) {
    TBoringLogData read;
    EXPECT_TRUE(ReadBedFile(ZrTestDataPath(name), read, false)) << name.toStdString();
    return read;
  }

};

// Test n covers the depths 5n to 5n+5, so test 1 runs from 5 to 10 and test 2 from 10 to 15. The
// codes start at 1, so a later -1 shows that a cell was really emptied. The loss-head corrections
// stay unset.
TLugeon LugeonTest(int number) {
  TLugeon test;
  test.TestNo = number;
  test.UpperDepth = TDepth(QString::number(number * 5));
  test.Depth = TDepth(QString::number(number * 5 + 5));
  test.PressureControlCode = 1;
  test.PressureMaxScale = 2;
  test.InjectionMaxScale = 40;
  test.PressureStart = F(3, u"0.000");
  test.InjectionStart = F(2, u"0.00");
  test.LugeonValueClass = 1;
  test.LugeonValue = F(2, u"3.25");
  test.CriticalPressure = F(3, u"0.800");
  return test;
}

// A step is tied to its test by the number alone. Nothing here asks whether such a test exists,
// which lets the cases build points that belong to none.
TLugeonStep Step(int number, const char16_t* pressure, const char16_t* injection) {
  TLugeonStep step;
  step.TestNo = number;
  step.Pressure = F(3, pressure);
  step.Injection = F(2, injection);
  return step;
}

// Loading tests with every code of a version, a typed method, an unset one and the moduli
// 1.50E+04, 2.50E-01 and unset.
TBoringLogData LoadingDocument(int version) {
  TBoringLogData doc;
  doc.Version.Version = version;
  doc.Version.Agency = kAgencyMlit;
  // The listed methods are stored as 1 to 3 below 400 and as 11 to 13 from 400 on. Code 99 and the
  // unset code are the same in both.
  const int base = version >= 400 ? 10 : 0;
  const struct {
    int Code;
    const char16_t* Method;
    const char16_t* Modulus;
  } rows[] = {{base + 1, u"", u"1.50E+04"}, {base + 2, u"", u"2.50E-01"}, {base + 3, u"", u""},
              {99, u"", u"1.50E+04"},      {99, u"孔内ジャッキ(独自)", u"2.50E-01"}, {kNoValueInt, u"", u""}};
  // The rows lie 1.5 apart: 2, 3.5, 5, 6.5, 8 and 9.5.
  double depth = 2;
  for (const auto& r : rows) {
    TPoreLoading item;
    item.Depth = TDepth(depth);
    item.TestMethodCode = r.Code;
    item.TestMethod = S(r.Method);
    item.LoadingPattern = r.Code == 99 ? u"段階載荷"_s : u"単調載荷"_s;
    item.InitialPressure = F(1, u"35.5");
    if (r.Code != kNoValueInt) item.YieldPressure = F(1, u"820.0");
    // Looks at the literal's first character: an empty text leaves both moduli unset instead of
    // setting them from an empty string.
    if (*r.Modulus) {
      item.DeformationModulus = E(r.Modulus);
      item.SecantElasticModulus = E(r.Modulus);
    }
    // Set in every row, so even the row without a method code and without the other moduli has a
    // value here.
    item.TangentElasticModulus = E(u"2.50E-01");
    doc.DataLists.PoreLoadings.push_back(item);
    depth += 1.5;
  }
  return doc;
}

// --- the whole documents ---

TEST_F(LoadingLugeonSheetTest, TheLugeonSampleShowsEachTestsStepsAndComesBackWholeUneditedAndForced) {
  const TBoringLogData read = Sample(kLugeonSample);
  // The loop below runs over ten tests and the total is compared with 141, so a sample with other
  // contents has to stop the test here.
  ASSERT_EQ(read.DataLists.Lugeons.size(), 10u);
  ASSERT_EQ(read.DataLists.LugeonSteps.size(), 141u);
  const QString want = Bed(read);
  auto form = Loaded(read, read.Version.Version);
  TAdvStringGrid* main = form->LugeonMainSheet;
  TAdvStringGrid* detail = form->LugeonDetailSheet;
  // Two header rows, ten tests and one empty row at the end for a new entry.
  EXPECT_EQ(main->RowCount(), 2 + 10 + 1);
  EXPECT_FALSE(detail->isEnabled());
  // Summed over the tests to catch steps whose number matches none of them. The comparison inside
  // the loop would not see those.
  int shownSteps = 0;
  for (int i = 0; i < 10; ++i) {
    const TLugeon& test = read.DataLists.Lugeons[static_cast<std::size_t>(i)];
    SCOPED_TRACE(test.TestNo);
    Select(*form, 1, main->FixedRows() + i);
    EXPECT_EQ(form->LugeonCurrentTestNo(), test.TestNo);
    // The caption pads the number to four digits, so test 7 would read 0007.
    EXPECT_EQ(form->LugeonDetailCaption->text(),
              u" 試験番号:"_s + QString::number(test.TestNo).rightJustified(4, u'0') + u" 詳細データ"_s);
    EXPECT_TRUE(detail->isEnabled());
    QStringList want;
    // The expected points are picked from the document in file order. The lists are equal only if
    // the lower grid has no spare row, since an empty row would add a bare "/".
    for (const TLugeonStep& step : read.DataLists.LugeonSteps)
      if (step.TestNo == test.TestNo) want << step.Pressure.GetText() + u'/' + step.Injection.GetText();
    QStringList shown;
    for (int row = detail->FixedRows(); row < detail->RowCount(); ++row)
      shown << detail->Cells(1, row) + u'/' + detail->Cells(2, row);
    EXPECT_EQ(shown, want);
    shownSteps += static_cast<int>(want.size());
  }
  EXPECT_EQ(shownSteps, 141);
  // Collecting writes into a copy of the document. With no edit made, the text must come back
  // exactly as it was read.
  TBoringLogData unedited = read;
  form->CollectDocument(unedited, false);
  EXPECT_EQ(Bed(unedited), want);
  // Marks the upper grid as changed without touching a cell, so its rows are read back from their
  // texts and any loss in formatting or parsing shows up in the comparison.
  form->SetLugeonModified(true, false);
  TBoringLogData forced = read;
  form->CollectDocument(forced, false);
  EXPECT_EQ(Bed(forced), want);
  // The lower grid read back too, with its first step (0.000, 0.00) among them.
  Select(*form, 2, main->FixedRows());
  EXPECT_EQ(detail->Cells(1, 1), u"0.000"_s);
  // The two calls mark different grids, the lower one first and then the upper one. Both marks are
  // wanted here so that both grids are read back.
  form->SetLugeonModified(true, true);
  form->SetLugeonModified(true, false);
  forced = read;
  form->CollectDocument(forced, false);
  EXPECT_EQ(Bed(forced), want);
}

TEST_F(LoadingLugeonSheetTest, GeneratedLoadingDocumentsComeBackWholeInBothDisplays) {
  for (int version : {300, 400}) {
    const TBoringLogData doc = LoadingDocument(version);
    // Taken once for both displays: how the moduli are shown must not change what is stored.
    const QString want = Bed(doc);
    for (int valueType : {1, 0}) {
      SCOPED_TRACE(version * 10 + valueType);
      auto form = Loaded(doc, version, valueType);
      TAdvStringGrid* grid = form->LoadingSheet;
      EXPECT_EQ(grid->RowCount(), 1 + 6 + 1);
      // The same stored values in the two displays: 1.50E+04 becomes 15000 and 2.50E-01 becomes
      // 0.250. The unset modulus in row 3 stays an empty cell in both.
      EXPECT_EQ(Shown(grid, 6, 1, 3), valueType == 1 ? u"1.50E+04|2.50E-01|"_s : u"15000|0.250|"_s);
      // Rows 4 and 5 both hold code 99. Row 5 has a method text, which is shown as it is; row 4
      // has none and falls back to the list's last entry. Row 6 has no code and shows nothing.
      EXPECT_EQ(grid->Cells(2, 5), u"孔内ジャッキ(独自)"_s);
      EXPECT_EQ(grid->Cells(2, 4), u"9 その他"_s);
      EXPECT_EQ(grid->Cells(2, 6), QString());
      TBoringLogData unedited = doc;
      form->CollectDocument(unedited, false);
      EXPECT_EQ(Bed(unedited), want);
      // The moduli are now parsed from the cells, so in the plain display 15000 has to turn into
      // 1.50E+04 again.
      form->SetLoadingModified(true);
      TBoringLogData forced = doc;
      form->CollectDocument(forced, false);
      EXPECT_EQ(Bed(forced), want);
    }
  }
}

// --- the loading sheet's cases ---

TEST_F(LoadingLugeonSheetTest, LoadingSheetCases) {
  // A document with a single loading test, shown in row 1, with depth 3 and a modulus of 123. The
  // version is not set in it; the cases hand that to Loaded.
  const auto one = [](int code, const char16_t* method = u"") {
    TBoringLogData doc;
    TPoreLoading item;
    item.Depth = D(u"3");
    item.TestMethodCode = code;
    item.TestMethod = S(method);
    item.DeformationModulus = E(u"1.23E+02");
    doc.DataLists.PoreLoadings = {item};
    return doc;
  };
  const struct {
    const char* Name;
    std::function<void(LoadingLugeonSheetTest& t)> Check;
  } cases[] = {
      {"code 2 at 300 and 12 at 400",
       [&](LoadingLugeonSheetTest&) {
         // Both texts begin with 2, but the code behind that number depends on the version: 2 at
         // 300 and 12 at 400.
         for (const auto& [version, code, text] :
              {std::tuple{300, 2, u"2 B型(等分布荷重方式 3室型)"},
               std::tuple{400, 12, u"2 地盤の物性を評価するためのプレッシャーメータ試験方法"}}) {
           auto form = Loaded(one(code), version);
           EXPECT_EQ(form->LoadingSheet->Cells(2, 1), S(text));
           // Without this mark the loaded code could come back untouched. With it the code must be
           // found again from the cell's text.
           form->SetLoadingModified(true);
           EXPECT_EQ(Collected(*form).PoreLoadings.at(0).TestMethodCode.GetValue(), code);
         }
       }},
      {"typed method, the list's last entry, an emptied cell",
       [&](LoadingLugeonSheetTest&) {
         for (int version : {300, 400}) {
           auto form = Loaded(one(version >= 400 ? 11 : 1), version);
           TAdvStringGrid* grid = form->LoadingSheet;
           // One header row and three data rows, one for each way of filling the method cell.
           grid->SetRowCount(4);
           ASSERT_TRUE(Type(*form, grid, 2, 1, u"独自の載荷方法"_s));
           // The list numbers its last entry 9, while the code stored for it is 99. The free text
           // in row 1 gets the same code, and only the stored method text tells the two apart.
           ASSERT_TRUE(Type(*form, grid, 2, 2, u"9"_s));
           EXPECT_EQ(grid->Cells(2, 2), u"9 その他"_s);
           // The depth keeps row 3 from being blank. A row with no text at all is not collected,
           // and the emptied method could then not be checked.
           ASSERT_TRUE(Type(*form, grid, 1, 3, u"4"_s));
           ASSERT_TRUE(Type(*form, grid, 2, 3, u""_s));
           const TBoringLogDataLists lists = Collected(*form);
           ASSERT_EQ(lists.PoreLoadings.size(), 3u);
           EXPECT_EQ(lists.PoreLoadings[0].TestMethodCode.GetValue(), 99);
           EXPECT_EQ(lists.PoreLoadings[0].TestMethod, u"独自の載荷方法"_s);
           EXPECT_EQ(lists.PoreLoadings[1].TestMethodCode.GetValue(), 99);
           EXPECT_TRUE(lists.PoreLoadings[1].TestMethod.isEmpty());
           EXPECT_TRUE(lists.PoreLoadings[2].TestMethodCode.IsNoValue());
           // A second load from the collected lists shows that free text survives a full round,
           // not just the first collection.
           TBoringLogData again;
           again.DataLists = lists;
           EXPECT_EQ(Loaded(again, version)->LoadingSheet->Cells(2, 1), u"独自の載荷方法"_s);
         }
       }},
      {"moduli typed in the float display",
       [&](LoadingLugeonSheetTest&) {
         auto form = Loaded(TBoringLogData(), 400, 0);
         TAdvStringGrid* grid = form->LoadingSheet;
         grid->SetRowCount(6);
         // The plain display shows 0.250 with three decimals but 12.34 as 12.3. What is stored
         // afterwards is the exponent form of the shown value, here 1.23E+01.
         const struct {
           const char16_t* Typed;
           const char16_t* Shown;
           const char16_t* Stored;
         } moduli[] = {{u"1.5E+04", u"15000", u"1.50E+04"},
                       {u"2.5E-01", u"0.250", u"2.50E-01"},
                       {u"0.5", u"0.500", u"5.00E-01"},
                       {u"12.34", u"12.3", u"1.23E+01"}};
         int row = 1;
         for (const auto& m : moduli) {
           ASSERT_TRUE(Type(*form, grid, 6, row, S(m.Typed)));
           EXPECT_EQ(grid->Cells(6, row), S(m.Shown));
           ++row;
         }
         // A refused entry leaves the cell as it was, which is empty here.
         EXPECT_FALSE(Type(*form, grid, 7, 1, u"1.5X"_s));
         EXPECT_EQ(grid->Cells(7, 1), QString());
         ASSERT_TRUE(Type(*form, grid, 6, 1, u""_s));  // emptied: stays empty
         EXPECT_EQ(grid->Cells(6, 1), QString());
         const TBoringLogDataLists lists = Collected(*form);
         ASSERT_EQ(lists.PoreLoadings.size(), 3u);  // the emptied row holds no text any more
         // The first row dropped out when it was emptied, so item i belongs to entry i + 1 of the
         // table: item 0 holds 2.50E-01.
         for (std::size_t i = 0; i < 3; ++i)
           EXPECT_EQ(lists.PoreLoadings[i].DeformationModulus.GetText(), S(moduli[i + 1].Stored));
       }},
      {"\"1\" completes, a negative depth is refused",
       [&](LoadingLugeonSheetTest&) {
         auto form = Loaded(one(11), 400);
         TAdvStringGrid* grid = form->LoadingSheet;
         ASSERT_TRUE(Type(*form, grid, 2, 2, u"1"_s));
         EXPECT_EQ(grid->Cells(2, 2), u"1 地盤の指標値を求めるためのプレッシャーメータ試験方法"_s);
         // One character is enough to complete the loading pattern, because only one of the two
         // entries starts with it.
         ASSERT_TRUE(Type(*form, grid, 3, 2, u"段"_s));
         EXPECT_EQ(grid->Cells(3, 2), u"段階載荷"_s);
         // A refusal has to bring back the former text, here the loaded depth as 3.00 and below
         // the loaded modulus as 1.23E+02.
         EXPECT_FALSE(Type(*form, grid, 1, 1, u"-2"_s));
         EXPECT_EQ(grid->Cells(1, 1), u"3.00"_s);
         EXPECT_FALSE(Type(*form, grid, 6, 1, u"abc"_s));
         EXPECT_EQ(grid->Cells(6, 1), u"1.23E+02"_s);
       }},
      {"the setting switched keeps the modified state",
       [&](LoadingLugeonSheetTest&) {
         auto form = Loaded(one(11), 400);
         bool modified = false;
         // Changing the display rewrites the modulus cells from 1.23E+02 to 123. That rewriting
         // must not count as an edit by the user.
         form->ChangeLoadingValueType(0);
         EXPECT_EQ(form->LoadingSheet->Cells(6, 1), u"123"_s);
         form->IsLoadingModified(modified);
         EXPECT_FALSE(modified);
         // An edit made between two switches must survive the second one twice over: as the cell's
         // text and as the modified mark.
         ASSERT_TRUE(Type(*form, form->LoadingSheet, 5, 1, u"10.0"_s));
         form->ChangeLoadingValueType(1);
         EXPECT_EQ(form->LoadingSheet->Cells(6, 1), u"1.23E+02"_s);
         EXPECT_EQ(form->LoadingSheet->Cells(5, 1), u"10.0"_s);
         form->IsLoadingModified(modified);
         EXPECT_TRUE(modified);
         EXPECT_EQ(Collected(*form).PoreLoadings.at(0).YieldPressure.GetText(), u"10.0"_s);
       }},
      {"leaving the tab unedited, then after one edit",
       [&](LoadingLugeonSheetTest&) {
         // Code 1 at 400 has no entry: only a sheet left unedited keeps it.
         auto form = Loaded(one(1), 400);
         EXPECT_EQ(form->LoadingSheet->Cells(2, 1), QString());
         // Leaving the tab with nothing edited must not read the grid back, since the empty method
         // cell would wipe code 1.
         form->LoadingTabHide();
         EXPECT_EQ(Collected(*form).PoreLoadings.at(0).TestMethodCode.GetValue(), 1);
         // Editing another column is enough for the whole row to be read back. The empty method
         // cell then counts as no code, and the 1 is gone.
         ASSERT_TRUE(Type(*form, form->LoadingSheet, 3, 1, u"単調載荷"_s));
         form->LoadingTabHide();
         // Read from the store and not through a collection, so the check shows that leaving the
         // tab itself stored the row.
         EXPECT_EQ(LoadingSheetHolder().Store.Items.at(0).LoadingPattern, u"単調載荷"_s);
         EXPECT_TRUE(LoadingSheetHolder().Store.Items.at(0).TestMethodCode.IsNoValue());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check(*this);
  }
}

TEST_F(LoadingLugeonSheetTest, LoadingCellsTheirEditorsFormatsAndHints) {
  auto form = Loaded(TBoringLogData(), 400);
  TAdvStringGrid* grid = form->LoadingSheet;
  EXPECT_EQ(grid->ValidChars, u"+-.0123456789eE"_s);
  EXPECT_TRUE(grid->MouseActions.EditOnDblClickOnly);
  EXPECT_EQ(grid->ColCount(), 9);
  // Entry 0 belongs to column 1. Column 0 is not part of the tables.
  const TEditorType editors[] = {edFloat, edComboEdit, edComboEdit, edFloat, edFloat, edValidChars, edValidChars,
                                 edValidChars};
  // A null entry stands for a column without a float format, such as the two combo columns and the
  // three moduli.
  const char16_t* formats[] = {u"0.00", nullptr, nullptr, u"0.0", u"0.0", nullptr, nullptr, nullptr};
  for (int col = 1; col <= 8; ++col) {
    SCOPED_TRACE(col);
    // Starts as edNormal, which no column expects, so a handler that leaves the value alone fails
    // the comparison.
    TEditorType type = edNormal;
    grid->OnGetEditorType(grid, col, 1, type);
    EXPECT_EQ(type, editors[col - 1]);
    // Starts as true, so the columns without a format pass only if the handler clears it. For the
    // others the format text is the proof.
    bool isFloat = true;
    QString format;
    grid->OnGetFloatFormat(grid, col, 1, isFloat, format);
    EXPECT_EQ(isFloat, formats[col - 1] != nullptr);
    if (isFloat) {
      EXPECT_EQ(format, S(formats[col - 1]));
    }
  }
  // The handler fills the grid's combo list for the column asked for, so the items are read only
  // after the call, and again after the call for column 2.
  grid->OnGetEditorProp(grid, 3, 1);
  EXPECT_EQ(grid->ComboItems(), (QStringList{u"単調載荷"_s, u"段階載荷"_s}));
  grid->OnGetEditorProp(grid, 2, 1);
  // The three numbered methods of the version and the entry for other methods.
  EXPECT_EQ(grid->ComboItems().size(), 4);
  EXPECT_EQ(form->GetLoadingColumnHint(7),
            u"割線弾性係数(kN/m2)を指数形式(0.00E±00)で入力してください[任意]\n指数(Eの後)は-99～+99までです。"_s);
  // Columns 0 and 9 lie just outside the data columns 1 to 8 and must give an empty hint.
  EXPECT_TRUE(form->GetLoadingColumnHint(0).isEmpty());
  EXPECT_TRUE(form->GetLoadingColumnHint(9).isEmpty());
  // Stripes as 0x00BBGGRR: column 4's first data row is #B0F0F0.
  QBrush brush;
  TGridCellFont font;
  // This handler takes the row before the column, the other way round from the editor and format
  // handlers above.
  grid->OnGetCellColor(grid, 1, 4, brush, font);
  EXPECT_EQ(brush.color(), QColor(0xB0, 0xF0, 0xF0));
}

// --- the Lugeon sheet's cases ---

TEST_F(LoadingLugeonSheetTest, LugeonSheetCases) {
  // Builds the tests from their numbers and takes the steps as they are, so a case can leave a
  // test without points or points without a test.
  const auto doc = [](std::vector<int> tests, std::vector<TLugeonStep> steps) {
    TBoringLogData d;
    for (int n : tests) d.DataLists.Lugeons.push_back(LugeonTest(n));
    d.DataLists.LugeonSteps = std::move(steps);
    return d;
  };
  // Writes the points in collected order as number:pressure/injection. An unset value leaves its
  // side empty, so "3:/" is a point of test 3 with neither value.
  const auto stepTexts = [](const TBoringLogDataLists& lists) {
    QStringList texts;
    for (const TLugeonStep& s : lists.LugeonSteps)
      texts << QString::number(s.TestNo) + u':' + s.Pressure.GetText() + u'/' + s.Injection.GetText();
    return texts.join(u' ');
  };
  const struct {
    const char* Name;
    std::function<void()> Check;
  } cases[] = {
      {"points of numbers 1, 2, 1",
       [&] {
         auto form = Loaded(doc({1, 2}, {Step(1, u"0.100", u"1.00"), Step(2, u"0.200", u"2.00"),
                                          Step(1, u"0.300", u"3.00")}),
                            400);
         // The points are grouped by test: the first and third steps go to test 1, the second to
         // test 2. Collecting walks the groups, so the order 1, 2, 1 comes back as 1, 1, 2.
         ASSERT_EQ(LugeonSheetHolder().Store.Curves.size(), 2u);
         EXPECT_EQ(LugeonSheetHolder().Store.Curves[0].Pressures.size(), 2);
         EXPECT_EQ(stepTexts(Collected(*form)), u"1:0.100/1.00 1:0.300/3.00 2:0.200/2.00"_s);
       }},
      {"no tests",
       [&] {
         // A point whose number has no test is not collected. Both grids still keep one empty row
         // below their headers, which gives 3 and 2 rows.
         auto form = Loaded(doc({}, {Step(1, u"0.100", u"1.00")}), 400);
         EXPECT_EQ(form->LugeonMainSheet->RowCount(), 3);
         EXPECT_EQ(form->LugeonDetailSheet->RowCount(), 2);
         const TBoringLogDataLists lists = Collected(*form);
         EXPECT_TRUE(lists.Lugeons.empty());
         EXPECT_TRUE(lists.LugeonSteps.empty());
       }},
      {"an orphan set, and a renumbered test",
       [&] {
         // The points of number 5 have no test at first and are left out, yet they are kept. Once
         // the second test is renumbered from 2 to 5 they appear under it, and those of number 2
         // drop out in turn.
         auto form = Loaded(doc({1, 2}, {Step(1, u"0.100", u"1.00"), Step(5, u"0.500", u"5.00"),
                                          Step(2, u"0.200", u"2.00")}),
                            400);
         EXPECT_EQ(stepTexts(Collected(*form)), u"1:0.100/1.00 2:0.200/2.00"_s);
         ASSERT_TRUE(Type(*form, form->LugeonMainSheet, 1, 3, u"5"_s));
         EXPECT_EQ(stepTexts(Collected(*form)), u"1:0.100/1.00 5:0.500/5.00"_s);
       }},
      {"an empty number, an unset number and Pmax",
       [&] {
         TBoringLogData d = doc({1, 2}, {Step(1, u"0.100", u"1.00")});
         // The second test loses its number and its pressure scale. Both cells must be empty
         // instead of showing the value that marks an unset number.
         d.DataLists.Lugeons[1].TestNo = kNoValueInt;
         d.DataLists.Lugeons[1].PressureMaxScale = kNoValueInt;
         auto form = Loaded(d, 400);
         TAdvStringGrid* main = form->LugeonMainSheet;
         EXPECT_EQ(main->Cells(1, 2), u"0001"_s);
         EXPECT_EQ(main->Cells(7, 2), u"2"_s);
         EXPECT_EQ(main->Cells(1, 3), QString());
         EXPECT_EQ(main->Cells(7, 3), QString());
         Select(*form, 1, 2);
         EXPECT_TRUE(form->LugeonDetailSheet->isEnabled());
         Select(*form, 1, 3);
         EXPECT_EQ(form->LugeonDetailCaption->text(), u" 詳細データ"_s);
         EXPECT_FALSE(form->LugeonDetailSheet->isEnabled());
         EXPECT_EQ(form->LugeonDetailSheet->RowCount(), 2);
         // A test without a number counts as no current test, so the lower grid is switched off
         // and shrinks to its header and one empty row.
         EXPECT_EQ(form->LugeonCurrentTestNo(), -1);
         // Forces the empty cells to be read back, which must give the unset value again and not
         // 0.
         form->SetLugeonModified(true, false);
         const TBoringLogDataLists lists = Collected(*form);
         EXPECT_EQ(lists.Lugeons.at(1).TestNo, kNoValueInt);
         EXPECT_EQ(lists.Lugeons.at(1).PressureMaxScale, kNoValueInt);
       }},
      {"a point typed then the grid left, and 0.125 kept",
       [&] {
         // Test 12 has no points, so its first two typed values have to start a new set while
         // those of test 1 stay as they are.
         auto form = Loaded(doc({1, 12}, {Step(1, u"0.100", u"1.00")}), 400);
         TAdvStringGrid* detail = form->LugeonDetailSheet;
         Select(*form, 1, 3);
         EXPECT_EQ(form->LugeonDetailCaption->text(), u" 試験番号:0012 詳細データ"_s);
         EXPECT_EQ(detail->RowCount(), 2);
         ASSERT_TRUE(Type(*form, detail, 1, 1, u"0.125"_s));
         ASSERT_TRUE(Type(*form, detail, 2, 1, u"4.5"_s));
         bool modified = false;
         form->IsLugeonModified(modified);
         EXPECT_TRUE(modified);
         // An edit in the lower grid alone must not mark the upper one, or its rows would be read
         // back for no reason.
         EXPECT_FALSE(LugeonSheetHolder().Store.GridChanged);
         // Leaving the lower grid is what stores the typed point. Going to test 1 and back then
         // shows whether it was filed under test 12.
         form->LugeonDetailSheetExit(detail);
         ASSERT_EQ(LugeonSheetHolder().Store.Curves.size(), 2u);
         Select(*form, 1, 2);
         EXPECT_EQ(detail->Cells(1, 1), u"0.100"_s);
         Select(*form, 1, 3);
         EXPECT_EQ(detail->Cells(1, 1), u"0.125"_s);
         EXPECT_EQ(stepTexts(Collected(*form)), u"1:0.100/1.00 12:0.125/4.50"_s);
       }},
      {"a point typed, then another test selected before the grid is left",
       [&] {
         auto form = Loaded(doc({1, 2}, {Step(1, u"0.100", u"1.00")}), 400);
         Select(*form, 1, 2);
         ASSERT_TRUE(Type(*form, form->LugeonDetailSheet, 2, 1, u"1.5"_s));
         // The lower grid's exit handler is not called in this case, so selecting another test has
         // to store the typed value under the former number before the new points are shown.
         Select(*form, 1, 3);  // the edit stays with test 1
         EXPECT_EQ(form->LugeonDetailSheet->Cells(1, 1), QString());
         EXPECT_EQ(stepTexts(Collected(*form)), u"1:0.100/1.50"_s);
       }},
      {"the lower grid's empty rows give no point, a zero point stays",
       [&] {
         auto form = Loaded(doc({3}, {}), 400);
         TAdvStringGrid* detail = form->LugeonDetailSheet;
         Select(*form, 1, 2);
         // One header row and four data rows: zeros in row 1, nothing in row 2, a pressure alone
         // in row 3 and unreadable text in row 4.
         detail->SetRowCount(5);
         ASSERT_TRUE(Type(*form, detail, 1, 1, u"0"_s));
         ASSERT_TRUE(Type(*form, detail, 2, 1, u"0"_s));
         ASSERT_TRUE(Type(*form, detail, 1, 3, u"0.2"_s));
         ASSERT_TRUE(Type(*form, detail, 2, 4, u"abc"_s));  // as a paste may leave it
         // Only the blank row gives no point. Zero is a value and stays, and the text abc makes
         // row 4 a point although neither of its values can be read.
         EXPECT_EQ(stepTexts(Collected(*form)), u"3:0.000/0.00 3:0.200/ 3:/"_s);
       }},
      {"at 210 and above the loss-head corrections are neither shown nor read",
       [&] {
         TBoringLogData d = doc({1}, {});
         d.DataLists.Lugeons[0].HeadLossPipe = E(u"1.20E-02");
         d.DataLists.Lugeons[0].HeadLossPacker = E(u"3.40E-03");
         // 201 lies below the limit, 210 exactly on it and 400 above it.
         for (int version : {201, 210, 400}) {
           SCOPED_TRACE(version);
           const bool shown = version < 210;
           auto form = Loaded(d, version);
           TAdvStringGrid* main = form->LugeonMainSheet;
           EXPECT_EQ(main->Cells(5, 2), shown ? u"1.20E-02"_s : QString());
           EXPECT_EQ(main->Cells(6, 2), shown ? u"3.40E-03"_s : QString());
           // Starts as edFloat, which neither outcome expects, so the handler has to set it.
           TEditorType type = edFloat;
           main->OnGetEditorType(main, 5, 2, type);
           EXPECT_EQ(type, shown ? edNormal : edNone);
           QBrush brush;
           TGridCellFont font;
           main->OnGetCellColor(main, 2, 6, brush, font);
           EXPECT_EQ(brush.color(), shown ? QColor(0xB0, 0xF0, 0xF0) : QColor(0xE0, 0xE0, 0xE0));
           EXPECT_EQ(Collected(*form).Lugeons.at(0).HeadLossPipe.GetText(), u"1.20E-02"_s);  // unedited
           if (shown) {
             EXPECT_FALSE(Type(*form, main, 5, 2, u"1.2.3"_s));
             ASSERT_TRUE(Type(*form, main, 6, 2, u"0.0045"_s));
             EXPECT_EQ(main->Cells(6, 2), u"4.50E-03"_s);
           }
           // An edit in an unrelated column makes the whole row be read back. From 210 on the two
           // correction cells are empty, so the stored corrections are lost with it. At 201 they
           // return from the cells, the typed 0.0045 as 4.50E-03.
           ASSERT_TRUE(Type(*form, main, 12, 2, u"4.00"_s));
           const TLugeon stored = Collected(*form).Lugeons.at(0);
           EXPECT_EQ(stored.HeadLossPipe.GetText(), shown ? u"1.20E-02"_s : QString());
           EXPECT_EQ(stored.HeadLossPacker.GetText(), shown ? u"4.50E-03"_s : QString());
         }
       }},
      {"pressure control typed and chosen, classes, -1 as critical pressure",
       [&] {
         auto form = Loaded(doc({1, 2, 3, 4}, {}), 400);
         TAdvStringGrid* main = form->LugeonMainSheet;
         // The four tests stand in rows 2 to 5 and take the four ways in turn: free text, the last
         // entry by its number, an ordinary entry, and an emptied cell.
         ASSERT_TRUE(Type(*form, main, 4, 2, u"独自の管理"_s));
         ASSERT_TRUE(Type(*form, main, 4, 3, u"9"_s));
         EXPECT_EQ(main->Cells(4, 3), u"9 その他(不明含む)"_s);
         ASSERT_TRUE(Type(*form, main, 4, 4, u"2"_s));
         EXPECT_EQ(main->Cells(4, 4), u"2 圧力センサー管理"_s);
         ASSERT_TRUE(Type(*form, main, 4, 5, u""_s));
         ASSERT_TRUE(Type(*form, main, 11, 3, u"2"_s));
         EXPECT_EQ(main->Cells(11, 3), u"2 換算ルジオン値"_s);
         ASSERT_TRUE(Type(*form, main, 11, 4, u""_s));
         // The critical pressure accepts -1 because that stands for a value that could not be
         // measured. The upper depth in the line below refuses the same text.
         ASSERT_TRUE(Type(*form, main, 13, 2, u"-1"_s));
         EXPECT_FALSE(Type(*form, main, 2, 2, u"-1"_s));
         const TBoringLogDataLists lists = Collected(*form);
         ASSERT_EQ(lists.Lugeons.size(), 4u);
         // Free text and the last entry share code 9, and only free text fills the method as well.
         // An emptied control or class cell is stored as -1.
         EXPECT_EQ(lists.Lugeons[0].PressureControlCode, 9);
         EXPECT_EQ(lists.Lugeons[0].PressureControlMethod, u"独自の管理"_s);
         EXPECT_EQ(lists.Lugeons[1].PressureControlCode, 9);
         EXPECT_TRUE(lists.Lugeons[1].PressureControlMethod.isEmpty());
         EXPECT_EQ(lists.Lugeons[2].PressureControlCode, 2);
         EXPECT_EQ(lists.Lugeons[3].PressureControlCode, -1);
         EXPECT_EQ(lists.Lugeons[1].LugeonValueClass, 2);
         EXPECT_EQ(lists.Lugeons[2].LugeonValueClass, -1);
         EXPECT_EQ(lists.Lugeons[0].CriticalPressure.GetText(), u"-1.000"_s);
         EXPECT_EQ(lists.Lugeons[0].UpperDepth, D(u"5"));
       }},
      {"set-up and clearing the tests leave the lower grid without a test",
       [&] {
         auto form = Loaded(doc({1}, {Step(1, u"0.100", u"1.00")}), 400);
         TAdvStringGrid* detail = form->LugeonDetailSheet;
         Select(*form, 1, 2);
         EXPECT_EQ(detail->Cells(1, 1), u"0.100"_s);
         form->ClearLugeonMainSheet();
         EXPECT_EQ(form->LugeonCurrentTestNo(), -1);
         EXPECT_EQ(form->LugeonDetailCaption->text(), u" 詳細データ"_s);
         EXPECT_FALSE(detail->isEnabled());
         EXPECT_EQ(detail->RowCount(), 2);
         EXPECT_EQ(detail->Cells(1, 1), QString());
         // No test is current after the clearing, so this value belongs to none. Typing test 1
         // into the upper grid afterwards must not pick it up, and no step is collected.
         ASSERT_TRUE(Type(*form, detail, 1, 1, u"0.5"_s));
         ASSERT_TRUE(Type(*form, form->LugeonMainSheet, 1, 2, u"1"_s));
         TBoringLogDataLists lists = Collected(*form);
         EXPECT_EQ(lists.Lugeons.size(), 1u);
         EXPECT_TRUE(lists.LugeonSteps.empty());
         Select(*form, 1, 2);
         EXPECT_TRUE(detail->isEnabled());
         // Setting the sheet up again must also drop the selection just made, or the lower grid
         // would stay tied to a test that is no longer shown.
         form->InitLugeonSheet();
         EXPECT_EQ(form->LugeonCurrentTestNo(), -1);
         EXPECT_FALSE(detail->isEnabled());
         EXPECT_EQ(form->LugeonDetailCaption->text(), u" 詳細データ"_s);
       }},
      {"clearing the lower grid empties the current test's points",
       [&] {
         auto form = Loaded(doc({1, 2}, {Step(1, u"0.100", u"1.00"), Step(2, u"0.200", u"2.00")}), 400);
         Select(*form, 1, 2);
         // Only the points of the selected test go; those of test 2 are still collected. The case
         // sets no mark by hand, so the clearing itself has to take effect.
         form->ClearLugeonDetailSheet();
         EXPECT_EQ(stepTexts(Collected(*form)), u"2:0.200/2.00"_s);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

TEST_F(LoadingLugeonSheetTest, LugeonFlagsMoveAsMarkedAndOnlyTheUpperGridNotifies) {
  TBoringLogData doc;
  doc.DataLists.Lugeons = {LugeonTest(1)};
  auto form = Loaded(doc, 400);
  // A reference to the live store, taken once the form is loaded, so that the flags can be read
  // again after each call.
  TLugeonSheetData& store = LugeonSheetHolder().Store;
  // The first two fields are the arguments of SetLugeonModified, the others the state expected
  // after it. Only the pair true, false, the upper grid's, is expected to notify.
  const struct {
    bool Value, Detail;
    bool Modified, GridChanged, DetailChanged, Notified;
  } marks[] = {
      {true, false, true, true, false, true},
      {false, true, false, false, false, false},
      {true, true, true, false, true, false},
      {false, false, false, false, false, false},
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.Value * 2 + m.Detail);
    form->SetLugeonModified(false, false);
    form->FModifyMessenger.Changed = false;
    // Both flags are cleared by hand before a marking call, so one that is true afterwards was set
    // by that call and not left over.
    if (m.Value) store.DetailChanged = store.GridChanged = false;
    form->SetLugeonModified(m.Value, m.Detail);
    EXPECT_EQ(store.Modified, m.Modified);
    EXPECT_EQ(store.GridChanged, m.GridChanged);
    EXPECT_EQ(store.DetailChanged, m.DetailChanged);
    EXPECT_EQ(form->FModifyMessenger.Changed, m.Notified);
  }
  // An accepted edit in each grid marks as its pair does.
  form->SetLugeonModified(false, false);
  form->FModifyMessenger.Changed = false;
  Select(*form, 1, 2);
  // The lower grid's edit must mark the sheet without notifying. The messenger is checked before
  // the upper grid is touched, because that edit does notify.
  ASSERT_TRUE(Type(*form, form->LugeonDetailSheet, 1, 1, u"0.1"_s));
  EXPECT_TRUE(store.Modified && store.DetailChanged && !store.GridChanged);
  EXPECT_FALSE(form->FModifyMessenger.Changed);
  ASSERT_TRUE(Type(*form, form->LugeonMainSheet, 12, 2, u"1.00"_s));
  EXPECT_TRUE(store.GridChanged);
  EXPECT_TRUE(form->FModifyMessenger.Changed);
}

TEST_F(LoadingLugeonSheetTest, LugeonGridsHeadersEditorsAndHints) {
  auto form = Loaded(TBoringLogData(), 400);
  TAdvStringGrid* main = form->LugeonMainSheet;
  EXPECT_EQ(main->FixedRows(), 2);
  EXPECT_EQ(main->ColCount(), 14);
  // The header takes two rows: a title above and the name of the single column below. Column 12
  // has an empty upper cell.
  EXPECT_EQ(Shown(main, 5, 0, 1), u"損失水頭補正値|注水管"_s);
  EXPECT_EQ(Shown(main, 12, 0, 1), u"|値"_s);
  EXPECT_EQ(Shown(main, 13, 0, 0), u"限界圧力"_s);
  // Entry 0 belongs to column 1. The null entries are columns 4, 5, 6 and 11, which have no float
  // format.
  const char16_t* formats[] = {u"0000", u"0.00", u"0.00", nullptr, nullptr, nullptr, u"0",
                               u"0",    u"0.000", u"0.00", nullptr, u"0.00", u"0.000"};
  for (int col = 1; col <= 13; ++col) {
    SCOPED_TRACE(col);
    bool isFloat = true;
    QString format;
    main->OnGetFloatFormat(main, col, 2, isFloat, format);
    EXPECT_EQ(isFloat, formats[col - 1] != nullptr);
    if (isFloat) {
      EXPECT_EQ(format, S(formats[col - 1]));
    }
  }
  TEditorType type = edNormal;
  main->OnGetEditorType(main, 11, 2, type);
  EXPECT_EQ(type, edComboList);
  main->OnGetEditorProp(main, 11, 2);
  EXPECT_EQ(main->ComboItems(), (QStringList{u"1 ルジオン値"_s, u"2 換算ルジオン値"_s}));
  main->OnGetEditorProp(main, 4, 2);
  EXPECT_EQ(main->ComboItems().size(), 3);
  EXPECT_EQ(form->GetLugeonColumnHint(13), u"限界圧力を入力してください。\n測定不能の場合は-1を入力してください。"_s);
  // The grid has 14 columns counted from 0, so 14 is the first number past the last one.
  EXPECT_TRUE(form->GetLugeonColumnHint(14).isEmpty());
  TAdvStringGrid* detail = form->LugeonDetailSheet;
  QString hint;
  detail->OnGridHint(detail, 2, 1, hint);
  EXPECT_EQ(hint, u"注水量(L/分/m)を入力してください。"_s);
  bool isFloat = false;
  QString format;
  detail->OnGetFloatFormat(detail, 1, 1, isFloat, format);
  EXPECT_EQ(format, u"0.000"_s);
}

// Uses a bare grid, not the form, so only the grid's own mouse handling is at work.
TEST_F(LoadingLugeonSheetTest, AClickOnTheCornerCellSelectsEveryDataCell) {
  TAdvStringGrid grid;
  grid.SetColCount(4);
  grid.SetFixedRows(1);
  grid.SetRowCount(5);
  grid.resize(300, 200);
  grid.show();
  // The clicks need a window that is really on the screen, so the test waits for it before sending
  // them.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_NE(grid.Selection(), (TGridRect{1, 1, 3, 4}));  // off unless asked for
  grid.MouseActions.AllSelect = true;
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(3, 3));
  // With four columns, five rows and the fixed ones left out, the data cells are columns 1 to 3
  // and rows 1 to 4.
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 3, 4}));
}

// --- saved by the editor ---

TEST_F(LoadingLugeonSheetTest, EditsThroughTheGridsReachBothSavedForms) {
  QTemporaryDir dir;
  // Saves under both file extensions and reads each file back. The comparison is made on the text,
  // so the two formats have to carry the same contents.
  const auto savedTwice = [&](TSoilEditForm& form, const TBoringLogData& expected, const QString& stem) {
    const QString want = Bed(expected);
    for (const QString& file : {stem + u".bdf"_s, stem + u".xml"_s}) {
      SCOPED_TRACE(file.toStdString());
      ASSERT_TRUE(form.SaveDocumentAs(dir.filePath(file)));
      TBoringLogData reread;
      ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
      EXPECT_EQ(Bed(reread), want);
    }
  };
  // What the editor's own save makes of a document: the lists of these sheets come back as
  // they were, the others by their own sheets' rules.
  const auto unedited = [&](TSoilEditForm& form, const TBoringLogData& sample, const QString& stem) {
    // Copies only the version and the three lists of these two sheets into an empty document, so
    // changes the save makes to other lists do not disturb the comparison.
    const auto sheetsText = [](const TBoringLogData& doc) {
      TBoringLogData only;
      only.Version = doc.Version;
      only.DataLists.Lugeons = doc.DataLists.Lugeons;
      only.DataLists.LugeonSteps = doc.DataLists.LugeonSteps;
      only.DataLists.PoreLoadings = doc.DataLists.PoreLoadings;
      return Bed(only);
    };
    TBoringLogData reread;
    EXPECT_TRUE(form.SaveDocumentAs(dir.filePath(stem + u"-unedited.bdf"_s)));
    EXPECT_TRUE(ReadBedFile(dir.filePath(stem + u"-unedited.bdf"_s), reread, false));
    EXPECT_EQ(sheetsText(reread), sheetsText(sample));
    // The document as reread, not the sample, becomes the base for the expected result. The later
    // comparison then differs only by the edits made on these sheets.
    return reread;
  };
  {
    // One step's injection and one test's critical pressure typed over.
    const TBoringLogData sample = Sample(kLugeonSample);
    auto form = Loaded(sample, sample.Version.Version);
    form->FCurrentData = sample;
    TBoringLogData expected = unedited(*form, sample, u"lugeon"_s);
    Select(*form, 1, 3);  // the second test
    // Row 3 is the second test, because the upper grid has two header rows. Its number is needed
    // to find its steps in the flat list.
    const int number = sample.DataLists.Lugeons.at(1).TestNo;
    ASSERT_TRUE(Type(*form, form->LugeonDetailSheet, 2, 2, u"6.5"_s));
    // Stores the typed injection before the work moves on to the upper grid.
    form->LugeonDetailSheetExit(form->LugeonDetailSheet);
    ASSERT_TRUE(Type(*form, form->LugeonMainSheet, 13, 3, u"0.15"_s));
    // The cell keeps 0.15 as typed, while the stored value has three places and is written as
    // 0.150.
    EXPECT_EQ(form->LugeonMainSheet->Cells(13, 3), u"0.15"_s);
    int seen = 0;
    // The count rises only for steps of this test, because the number is compared first. The value
    // 1 is therefore its second step, the one in row 2 of the lower grid.
    for (TLugeonStep& step : expected.DataLists.LugeonSteps)
      if (step.TestNo == number && seen++ == 1) step.Injection = F(2, u"6.50");
    expected.DataLists.Lugeons.at(1).CriticalPressure = F(3, u"0.150");
    savedTwice(*form, expected, u"lugeon"_s);
  }
  {
    // A loading test added to the 4.00 sample.
    const TBoringLogData sample = Sample(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
    ASSERT_EQ(sample.Version.Version, 400);
    auto form = Loaded(sample, 400);
    form->FCurrentData = sample;
    TBoringLogData expected = unedited(*form, sample, u"ver4"_s);
    TAdvStringGrid* grid = form->LoadingSheet;
    // The last row is the empty one kept for a new entry.
    const int row = grid->RowCount() - 1;
    ASSERT_TRUE(Type(*form, grid, 1, row, u"12.5"_s));
    // At 400 the typed 3 selects the third method, which is stored as code 13. Column 7 is left
    // empty on purpose, so the expected item has no secant modulus.
    ASSERT_TRUE(Type(*form, grid, 2, row, u"3"_s));
    ASSERT_TRUE(Type(*form, grid, 3, row, u"段階載荷"_s));
    ASSERT_TRUE(Type(*form, grid, 4, row, u"40.5"_s));
    ASSERT_TRUE(Type(*form, grid, 5, row, u"900.0"_s));
    ASSERT_TRUE(Type(*form, grid, 6, row, u"1.5e4"_s));
    ASSERT_TRUE(Type(*form, grid, 8, row, u"0.25"_s));
    EXPECT_EQ(grid->Cells(8, row), u"2.50E-01"_s);
    TPoreLoading added;
    added.Depth = D(u"12.5");
    added.TestMethodCode = 13;
    added.LoadingPattern = u"段階載荷"_s;
    added.InitialPressure = F(1, u"40.5");
    added.YieldPressure = F(1, u"900.0");
    added.DeformationModulus = E(u"1.50E+04");
    added.TangentElasticModulus = E(u"2.50E-01");
    expected.DataLists.PoreLoadings.push_back(added);
    savedTwice(*form, expected, u"ver4"_s);
  }
  // Neither the edits nor the saves above may have brought up a message.
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// --- on the screen ---

class LoadingLugeonPageShots : public LoadingLugeonSheetTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadingLugeonPageShots, PageWithDataIsShownOnTheScreen) {
  // The hook answers the tab selection dialog, which would otherwise wait for a user: it selects
  // everything and closes the dialog if it is still open. It is set on the class and not on one
  // dialog, so it is removed once the form is shown.
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  auto form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(kLugeonSample)});
  form->CloseHook = [] {};
  form->resize(1000, 700);
  form->show();
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  TBoringLogData doc = form->FCurrentData;
  // The Lugeon tests come from the sample. The loading tests are generated for the same version,
  // so that both pages have rows to show.
  doc.DataLists.PoreLoadings = LoadingDocument(doc.Version.Version).DataLists.PoreLoadings;
  form->LoadDocumentToSheets(doc);
  const std::string which = GetParam();
  const int page = form->SheetPageControls->indexOf(form->SiteTestTab);
  // The page's state is set by its index in the page control, which is the order FTabStates is
  // read in here.
  form->FTabStates.at(static_cast<std::size_t>(page)) = true;
  QWidget* sub = which == "loading" ? form->LoadingTab : form->LugeonTab;
  // The tab, the page and then the page's child widgets are enabled by hand, so the picture does
  // not depend on what the document left switched off.
  for (QWidget* w : {form->SiteTestTab, sub}) w->setEnabled(true);
  for (QWidget* w : sub->findChildren<QWidget*>()) w->setEnabled(true);
  form->SheetPageControls->setCurrentIndex(page);
  form->SiteTestPageControls->setCurrentWidget(sub);
  if (which == "lugeon") {
    // setCurrentCell takes the row first and Select the column first, so both lines mean column 1
    // of row 3, the second test.
    form->LugeonMainSheet->setCurrentCell(3, 1);
    Select(*form, 1, 3);
  }
  QApplication::processEvents();
  EXPECT_TRUE(sub->isVisible());
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Without a folder in the environment the test ends with the visibility check and writes no
  // picture.
  if (folder.isEmpty()) return;
  form->grab().save(QDir(folder).filePath(u"stratedit-"_s + QString::fromStdString(which) + u"-sheet.png"_s));
  // An unset variable counts as 0, so the window is held open only when a time is given.
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

// The parameter also serves as the test's name, so a new page needs a name made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(LoadingLugeonPages, LoadingLugeonPageShots, ::testing::Values("loading", "lugeon"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
