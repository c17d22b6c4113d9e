// The formation and geological age sheets of the "地層岩体・時代" page on the real main window:
// the age grid's two layouts by format version and its off state before 2.00, codes shown
// padded while the cells keep plain numbers, the formation cells and their input-method switch,
// the KiK-net samples through load, collect and save, and the page on the screen.
#include "Soileditfrm_formationerasheet.h"
#include "Soileditfrm_formationrocksheet.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Shelldialogs.h"
#include "SheetFormTest.h"
#include "Soileditfrm.h"
#include "Varenadvstringgridhelper.h"
#include "Varennumutil.h"
#include "ZrAdvStringGrid.h"
#include "ZrImeMode.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The depth is built from text, so an expected value is written just as a user would type it, for
// example D(u"2.5").
TDepth D(const char16_t* text) { return TDepth(QString::fromUtf16(text)); }

// The order matters to the tests that pick one sample by index. The second one is used for the
// save test, which edits formation row 2 and so needs at least two formations; the input-method
// test relies on the first having the 2.10 age layout.
const char16_t* const kKikNetSamples[] = {u"BOREHOLE_KIK-NET_BED10118000020002.xml",
                                          u"BOREHOLE_KIK-NET_BED10121000020005.xml"};

QString SamplePath(const char16_t* name) { return ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(name)); }

// Collects the helpers shared by the tests below. Shown starts the window from a sample path and
// puts it on the screen, which focus and visibility checks need; tests that only look at cells and
// collected data use Loaded instead.
class FormationSheetTest : public TSheetFormTest {
 protected:
  // The window on the screen with the sample opened, every page in edit state.
  std::unique_ptr<TSoilEditForm> Shown(const char16_t* sample) {
    // The hook has to be in place before the window is constructed and shown, since it answers the
    // tab selection dialog in place of a user. It is static, so it is cleared after show() to keep
    // it out of later windows. The dialog is closed by hand only if the button click has left it
    // visible.
    TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
      d.SelAllButtonClick();
      if (d.isVisible()) d.done(QDialog::Rejected);
    };
    auto form = std::make_unique<TSoilEditForm>(QStringList{SamplePath(sample)});
    form->CloseHook = [] {};
    form->resize(1000, 700);
    form->show();
    TShowTabVisibleSelectDialog::ModalHook = nullptr;
    // One flag per page, so the vector is sized from the page count, which is known only once the
    // window exists.
    form->FTabStates.assign(static_cast<std::size_t>(form->SheetPageControls->count()), true);
    return form;
  }
  // Collects into a fresh document, so the result holds what the form supplied and nothing left
  // from an earlier call. With refresh set, the rows are rebuilt from the grids even when nothing
  // was edited. The lists are returned by value because the document ends with this call.
  static TBoringLogDataLists Collected(TSoilEditForm& form, bool refresh = false) {
    TBoringLogData doc;
    form.CollectDocument(doc, refresh);
    return doc.DataLists;
  }
  // Column 0 is skipped, so the header of grid column n stands at index n - 1 of the list.
  static QStringList Headers(const TAdvStringGrid* grid) {
    QStringList headers;
    for (int col = 1; col < grid->ColCount(); ++col) headers << grid->Cells(col, 0);
    return headers;
  }
  // Puts the same limit into all four age fields. A test that must tell the four apart has to
  // change one of them through its own column, as the nine-digit test does.
  static TGeologicalAge Age(const char16_t* upper, const char16_t* lower, std::int32_t code, const char16_t* name,
                            std::int32_t limit) {
    TGeologicalAge age;
    age.UpperDepth = D(upper);
    age.Depth = D(lower);
    age.OldCode = code;
    age.Name = QString::fromUtf16(name);
    age.FormationAgeUpper = age.FormationAgeLower = age.MetamorphicAgeUpper = age.MetamorphicAgeLower = limit;
    return age;
  }
};

// --- the geological age sheet ---

TEST_F(FormationSheetTest, AgeGridTakesTheLayoutOfTheFormatVersion) {
  // The layouts change between 210 and 300: four data columns with a code become seven with a name
  // and four limits. Testing 200 and 400 as well shows that the neighbouring versions share these
  // two layouts.
  const struct {
    int Version;
    QStringList Headers;
  } cases[] = {
      {200, {u"上端深度"_s, u"下端深度"_s, u"コード"_s, u"名称"_s}},
      {210, {u"上端深度"_s, u"下端深度"_s, u"コード"_s, u"名称"_s}},
      {300,
       {u"上端深度"_s, u"下端深度"_s, u"地質時代名"_s, u"形成年代上限"_s, u"形成年代下限"_s, u"変成年代上限"_s,
        u"変成年代下限"_s}},
      {400,
       {u"上端深度"_s, u"下端深度"_s, u"地質時代名"_s, u"形成年代上限"_s, u"形成年代下限"_s, u"変成年代上限"_s,
        u"変成年代下限"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Version);
    auto form = Loaded(TBoringLogData(), c.Version);
    TAdvStringGrid* grid = form->FormationEraSheet;
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(Headers(grid), c.Headers);
    EXPECT_EQ(grid->RowCount(), 2);  // the empty list: one empty data row
    // The grid's one blank row must not turn into an age, even when the refreshing collection
    // rebuilds the list from the rows.
    EXPECT_TRUE(Collected(*form, true).GeologicalAges.empty());
  }
  // Column 3 holds the code up to 210 and the name from 300, so the same column number gives a
  // different prompt depending on the version.
  EXPECT_EQ(GetFormationEraHint(3, 210), u"時代コードを入力してください。\n不明の時は99999を入力してください。"_s);
  EXPECT_EQ(GetFormationEraHint(3, 300), u"地層時代名を入力してください。"_s);
  EXPECT_EQ(GetFormationEraHint(7, 400),
            u"変成年代下限を入力してください。\n不明の時は000000000を入力してください。\n範囲のない地質時代の場合は上限と同じ値を入力してください。"_s);
  // These columns do not exist in their layout: 0 is the fixed column, 5 is one past the four
  // columns of 210, 8 is one past the seven of 300, and 110 has no age layout at all. The first
  // element spells out std::pair so that the bare braces after it take the same type.
  for (const auto& [col, version] : {std::pair{0, 300}, {5, 210}, {8, 300}, {1, 110}})
    EXPECT_TRUE(GetFormationEraHint(col, version).isEmpty()) << col << " " << version;
}

TEST_F(FormationSheetTest, AgeCellsKeepPlainNumbersAndShowThemPadded) {
  // (layout version, column, typed, valid, cell afterwards, shown)
  const struct {
    int Version;
    int Col;
    const char16_t* Typed;
    bool Valid;
    const char16_t* Cell;
    const char16_t* Shown;
  } cases[] = {
      {210, 3, u"99999", true, u"99999", u"99999"},
      {210, 3, u"12", true, u"12", u"00012"},
      {210, 3, u"", true, u"", u""},
      {300, 4, u"000000000", true, u"000000000", u"000000000"},
      {300, 5, u"12", true, u"12", u"000000012"},
      {300, 3, u"12", true, u"12", u"12"},  // the name column is no number
      {210, 1, u"12.3", true, u"12.30", u"12.30"},
      {300, 2, u"-1", false, u"", u""},
      {210, 1, u"abc", false, u"", u""},
  };
  // One window per layout serves all the cases, which saves building a window for each. Every case
  // therefore has to reload the sheet before it types.
  auto code = Loaded(TBoringLogData(), 210);
  auto limits = Loaded(TBoringLogData(), 300);
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString() + " in " + std::to_string(c.Col) + " at " +
                 std::to_string(c.Version));
    TSoilEditForm& form = c.Version == 210 ? *code : *limits;
    // Loading empty lists clears what the previous case typed, and resetting the undo state clears
    // its edit mark. Without both, the cell and the modified flag checked below could come from an
    // earlier case.
    form.LoadFormationEraSheet(TBoringLogDataLists());
    form.ResetUndo();
    TAdvStringGrid* grid = form.FormationEraSheet;
    EXPECT_EQ(Type(form, grid, c.Col, 1, QString::fromUtf16(c.Typed)), c.Valid);
    EXPECT_EQ(grid->Cells(c.Col, 1), QString::fromUtf16(c.Cell));
    // The padding exists only in the displayed text. A typed 12 stays "12" in the cell but shows
    // as 00012 in the five-digit code column and as 000000012 in a nine-digit limit column. A
    // depth is different: 12.3 is rewritten in the cell itself as 12.30.
    EXPECT_EQ(grid->DisplayText(c.Col, 1), QString::fromUtf16(c.Shown));
    // A refused depth records nothing and marks nothing.
    bool modified = false;
    form.IsFormationEraModified(modified);
    // Validity and the modified mark go together. That includes the empty entry: typing nothing
    // into an empty code cell is accepted and counts as an edit, although the cell text is the
    // same before and after.
    EXPECT_EQ(modified, c.Valid);
  }
  TSoilEditForm* form = limits.get();
  TEditorType type = edNormal;
  // The variable keeps its value from one call to the next. Column 3 comes right after the float
  // column, so its edNormal shows that the handler sets the type itself and does not rely on what
  // the caller passed in.
  for (const auto& [col, want] : {std::pair{1, edFloat}, {3, edNormal}, {4, edPositiveNumeric}, {7, edPositiveNumeric}}) {
    form->FormationEraSheet->OnGetEditorType(form->FormationEraSheet, col, 1, type);
    EXPECT_EQ(type, want) << col;
  }
}

// Typed on the window into a limit's own editor: nine digits are taken, a tenth is refused at
// the cell, which keeps its text and its saved value.
TEST_F(FormationSheetTest, ALimitLongerThanNineDigitsIsRefusedAtTheCell) {
  TBoringLogData doc;
  doc.DataLists.GeologicalAges = {Age(u"0.00", u"5.00", kNoValueInt, u"第四紀", 12)};
  auto form = Loaded(doc, 400);
  // Shown without its start dialog.
  TFirstSelectDialog::ModalHook = [](TFirstSelectDialog& d) { d.reject(); };
  form->CloseHook = [] {};
  form->resize(1000, 700);
  form->show();
  TFirstSelectDialog::ModalHook = nullptr;
  TAdvStringGrid* grid = form->FormationEraSheet;
  // Climbs from the grid through its parents until it meets the widget that is a page of the tab
  // control; indexOf gives -1 for the others. That page must be the current one, or the grid would
  // be hidden and could not take focus and keys.
  for (QWidget* w = grid; w; w = w->parentWidget())
    if (form->SheetPageControls->indexOf(w) >= 0) form->SheetPageControls->setCurrentWidget(w);
  QApplication::processEvents();
  // 1234567890 still fits a 32-bit integer, whose largest value is 2147483647, so its refusal
  // comes from the digit count. 9999999999 does not fit, and must be refused without a cut-off
  // number reaching the saved value. Both must leave the loaded 12 in place.
  struct Case {
    const char* what;
    int col;
    QString typed, cell;
    std::int32_t stored;
  } cases[] = {
      {"ten digits", 4, u"1234567890"_s, u"12"_s, 12},
      {"ten digits beyond 32 bits", 7, u"9999999999"_s, u"12"_s, 12},
      {"nine digits", 5, u"123456789"_s, u"123456789"_s, 123456789},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous round ended inside the cell editor, so focus goes back to the grid before the
    // next cell is chosen.
    grid->setFocus();
    grid->SetColRow(c.col, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    // F2 opens the cell's editor, which then holds the focus. The cast gives null if the focus
    // went elsewhere, and the assertion stops the test before the keys are sent to a null pointer.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The editor opens with the cell's text, so the old 12 is selected for the typed digits to
    // replace it. Otherwise nine typed digits would join the two already there and exceed the
    // limit.
    editor->selectAll();
    QTest::keyClicks(editor, c.typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->Cells(c.col, 1), c.cell);
    const TGeologicalAge age = Collected(*form).GeologicalAges.at(0);
    const std::int32_t stored[] = {age.FormationAgeUpper, age.FormationAgeLower, age.MetamorphicAgeUpper,
                                   age.MetamorphicAgeLower};
    // The limit columns 4 to 7 map to indexes 0 to 3 of the array. Column 5 gives index 1, the
    // lower formation age, and column 7 gives index 3, the lower metamorphic age.
    EXPECT_EQ(stored[c.col - 4], c.stored);
  }
}

TEST_F(FormationSheetTest, AgeRowsBecomeItemsOfTheLayoutAndLoseWhatItDoesNotShow) {
  TBoringLogData doc;
  // The second age has the limit 0, a real value that must stay distinct from kNoValueInt: it
  // shows as nine zeros and comes back as 0.
  doc.DataLists.GeologicalAges = {Age(u"0", u"5", 11200, u"完新世", 12), Age(u"5", u"9", 13000, u"更新世", 0)};
  for (const int version : {210, 300}) {
    SCOPED_TRACE(version);
    const bool limits = version > 210;
    auto form = Loaded(doc, version);
    TAdvStringGrid* grid = form->FormationEraSheet;
    // The header, the two ages and one blank row at the end for new input.
    ASSERT_EQ(grid->RowCount(), 1 + 2 + 1);
    EXPECT_EQ(grid->Cells(3, 1), limits ? u"完新世"_s : u"11200"_s);
    EXPECT_EQ(grid->Cells(4, 1), limits ? u"12"_s : u"完新世"_s);
    EXPECT_EQ(grid->DisplayText(4, 2), limits ? u"000000000"_s : u"更新世"_s);
    EXPECT_FALSE(RowHasText(grid, 3));
    // Untouched, the list comes back whole.
    const TBoringLogDataLists untouched = Collected(*form);
    ASSERT_EQ(untouched.GeologicalAges.size(), 2u);
    EXPECT_EQ(untouched.GeologicalAges[0].OldCode, 11200);
    EXPECT_EQ(untouched.GeologicalAges[0].FormationAgeUpper, 12);

    // Adds blank rows so that an entry can be made in row 4 with row 3 left empty. The empty row
    // is skipped, so the new name becomes the third item and not the fourth.
    grid->SetRowCount(1 + 2 + 3);
    const int name = limits ? 3 : 4;
    ASSERT_TRUE(Type(*form, grid, name, 4, u"名称だけ"_s));  // an all-empty row 3 above it
    ASSERT_TRUE(Type(*form, grid, 2, 2, u"10"_s));           // a lower depth edited
    const auto ages = Collected(*form).GeologicalAges;
    ASSERT_EQ(ages.size(), 3u);
    EXPECT_EQ(ages[1].Depth, D(u"10"));
    EXPECT_EQ(ages[1].Name, u"更新世"_s);
    EXPECT_EQ(ages[2].Name, u"名称だけ"_s);
    EXPECT_TRUE(ages[2].UpperDepth.IsNoValue());
    EXPECT_TRUE(ages[2].Depth.IsNoValue());
    EXPECT_EQ(ages[2].OldCode, kNoValueInt);
    EXPECT_EQ(ages[2].FormationAgeLower, kNoValueInt);
    // One edit makes the collection rebuild the whole list from the grid, so the first age loses
    // its hidden fields too, although its row was not touched. At 210 it keeps the code 11200 and
    // loses the limit 12; at 300 it keeps 12 and loses 11200.
    for (std::size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const TGeologicalAge& was = doc.DataLists.GeologicalAges[i];
      EXPECT_EQ(ages[i].OldCode, limits ? kNoValueInt : was.OldCode);
      EXPECT_EQ(ages[i].FormationAgeUpper, limits ? was.FormationAgeUpper : kNoValueInt);
      EXPECT_EQ(ages[i].MetamorphicAgeLower, limits ? was.MetamorphicAgeLower : kNoValueInt);
    }
    EXPECT_EQ(ages[1].FormationAgeUpper, limits ? 0 : kNoValueInt);  // shown as nine zeros above
  }
}

TEST_F(FormationSheetTest, AgeGridIsOffForAnOldDocumentAndOnAgainForTheNext) {
  TBoringLogData old;
  old.DataLists.GeologicalAges = {Age(u"0", u"3", 11200, u"完新世", kNoValueInt)};
  auto form = Loaded(old, 110);
  TAdvStringGrid* grid = form->FormationEraSheet;
  // The return value tells whether the version has an age layout: false at 110, true at 210
  // further down. The loaded age is not shown, so the grid keeps its single blank row.
  EXPECT_FALSE(form->LoadFormationEraSheet(old.DataLists));
  form->ResetUndo();
  EXPECT_FALSE(grid->isEnabled());
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_FALSE(RowHasText(grid, 1));
  // The window's enabling pass leaves the grid off.
  form->ApplyTabVisibility(form->FSetting.tabs);
  EXPECT_FALSE(grid->isEnabled());
  // Neither a plain nor a refreshing collection touches the loaded ages.
  for (const bool refresh : {false, true}) {
    const auto ages = Collected(*form, refresh).GeologicalAges;
    ASSERT_EQ(ages.size(), 1u) << refresh;
    EXPECT_EQ(ages[0].OldCode, 11200);
    EXPECT_EQ(ages[0].Name, u"完新世"_s);
  }

  // The load picks the layout from the target version, so the version is set first. The enabling
  // pass runs after the load and must now leave the grid on.
  form->FSetting.target_version = 210;
  EXPECT_TRUE(form->LoadFormationEraSheet(old.DataLists));
  form->ApplyTabVisibility(form->FSetting.tabs);
  EXPECT_TRUE(grid->isEnabled());
  EXPECT_EQ(grid->ColCount(), 5);
  EXPECT_EQ(grid->Cells(3, 1), u"11200"_s);
}

// --- the formation and rock body sheet ---

TEST_F(FormationSheetTest, FormationCellsKeepTheirRangesAsTyped) {
  auto form = Loaded(TBoringLogData(), 400);
  TAdvStringGrid* grid = form->FormationRockSheet;
  EXPECT_EQ(Headers(grid), (QStringList{u"上端深度"_s, u"下端深度"_s, u"地層岩体"_s}));
  // Four data rows, so that row 3 can be filled while row 2 stays empty.
  grid->SetRowCount(1 + 4);
  // The cases run in order on one grid and build on each other: the refused -1 has to leave the
  // 5.00 entered by the first case, and the refused -0.5 the 3.00 entered by the second.
  const struct {
    int Col;
    int Row;
    const char16_t* Typed;
    bool Valid;
    const char16_t* Cell;
  } cases[] = {
      {1, 1, u"5", true, u"5.00"},   {2, 1, u"3", true, u"3.00"},  // upper below lower: kept
      {1, 1, u"-1", false, u"5.00"}, {2, 1, u"-0.5", false, u"3.00"},
      {3, 3, u"砂岩層", true, u"砂岩層"},  // a name only, an empty row 2 above it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
    EXPECT_EQ(Type(*form, grid, c.Col, c.Row, QString::fromUtf16(c.Typed)), c.Valid);
    EXPECT_EQ(grid->Cells(c.Col, c.Row), QString::fromUtf16(c.Cell));
  }
  const auto formations = Collected(*form).Formations;
  // Row 1 and row 3 give the two items; the blank row 2 between them yields none. The upper depth
  // of 5 over the lower depth of 3 is collected as typed, without swapping.
  ASSERT_EQ(formations.size(), 2u);
  EXPECT_EQ(formations[0].UpperDepth, D(u"5"));
  EXPECT_EQ(formations[0].Depth, D(u"3"));
  EXPECT_TRUE(formations[0].Text.isEmpty());
  EXPECT_TRUE(formations[1].UpperDepth.IsNoValue());
  EXPECT_TRUE(formations[1].Depth.IsNoValue());
  EXPECT_EQ(formations[1].Text, u"砂岩層"_s);
}

TEST_F(FormationSheetTest, InputMethodFollowsTheHoveredFormationColumnAndTheSelectedAgeAndRemarkColumns) {
  auto form = Shown(kKikNetSamples[0]);
  form->FSetting.tabs.auto_ime = true;
  form->SheetPageControls->setCurrentWidget(form->FormationRockEraTab);
  TAdvStringGrid* rocks = form->FormationRockSheet;
  rocks->setFocus();
  QApplication::processEvents();
  // The input mode is read from the widget that has the focus, so the test stops here if the grid
  // did not get it.
  ASSERT_EQ(QApplication::focusWidget(), rocks);
  // Hovering: off away from the name column; the name column leaves it as it is.
  ZrSetWidgetImeMode(rocks, TZrImeMode::Open);
  QString hint;
  rocks->OnGridHint(rocks, 3, 1, hint);
  EXPECT_EQ(hint, u"地層岩体区分を入力してください。"_s);
  EXPECT_EQ(ZrWidgetImeMode(rocks), TZrImeMode::Open);
  rocks->OnGridHint(rocks, 1, 1, hint);
  EXPECT_EQ(hint, u"上端深度(GL-m)を入力してください。"_s);
  EXPECT_EQ(ZrWidgetImeMode(rocks), TZrImeMode::Closed);
  // The second visit to the name column starts from Closed and must stay there. Together with the
  // first visit, which started from Open, this shows that hovering over it switches in neither
  // direction.
  rocks->OnGridHint(rocks, 3, 2, hint);
  EXPECT_EQ(ZrWidgetImeMode(rocks), TZrImeMode::Closed);
  // Selecting a formation cell shows its prompt and leaves the input method alone.
  bool canSelect = true;
  rocks->OnSelectCell(rocks, 3, 1, canSelect);
  EXPECT_EQ(ZrWidgetImeMode(rocks), TZrImeMode::Closed);

  // The age and remark grids switch on selection: on in their text columns, off in column 1.
  const struct {
    TAdvStringGrid* Grid;
    int TextCol;
  } grids[] = {{form->FormationEraSheet, 4}, {form->RemarkSheet, 3}, {form->RemarkSheet, 4}};  // a 2.10 sample
  for (const auto& g : grids) {
    SCOPED_TRACE(g.Grid->objectName().toStdString() + " " + std::to_string(g.TextCol));
    // The remark grid is on another page, which must be current before the grid can take the
    // focus.
    if (g.Grid == form->RemarkSheet) form->SheetPageControls->setCurrentWidget(form->RemarkFreeTab);
    g.Grid->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), g.Grid);
    g.Grid->OnSelectCell(g.Grid, g.TextCol, 1, canSelect);
    EXPECT_EQ(ZrWidgetImeMode(g.Grid), TZrImeMode::Open);
    // Ending on Closed also prepares the next round: the remark grid comes up twice, and its
    // second text column has to open the input method anew.
    g.Grid->OnSelectCell(g.Grid, 1, 1, canSelect);
    EXPECT_EQ(ZrWidgetImeMode(g.Grid), TZrImeMode::Closed);
  }
}

// --- the samples ---

TEST_F(FormationSheetTest, KikNetSamplesShowTheirAgesAndFormationsAndKeepThem) {
  for (const char16_t* name : kKikNetSamples) {
    SCOPED_TRACE(QString::fromUtf16(name).toStdString());
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(SamplePath(name), read, false));
    ASSERT_EQ(read.Version.Version, 210);
    const auto& ages = read.DataLists.GeologicalAges;
    const auto& formations = read.DataLists.Formations;
    // Empty lists would let the loops below pass without comparing anything.
    ASSERT_FALSE(ages.empty());
    ASSERT_FALSE(formations.empty());
    auto form = Loaded(read, read.Version.Version);
    TAdvStringGrid* era = form->FormationEraSheet;
    TAdvStringGrid* rocks = form->FormationRockSheet;
    EXPECT_TRUE(era->isEnabled());
    EXPECT_EQ(era->ColCount(), 5);
    ASSERT_EQ(era->RowCount(), 1 + static_cast<int>(ages.size()) + 1);
    ASSERT_EQ(rocks->RowCount(), 1 + static_cast<int>(formations.size()) + 1);
    for (std::size_t i = 0; i < ages.size(); ++i) {
      const int row = 1 + static_cast<int>(i);
      EXPECT_EQ(era->Cells(1, row), ages[i].UpperDepth.GetText());
      EXPECT_EQ(era->Cells(2, row), ages[i].Depth.GetText());
      // The stored code is compared with the displayed text, because the cell itself holds the
      // number without leading zeros.
      EXPECT_EQ(era->DisplayText(3, row), FormatIntOrEmpty(u"00000"_s, ages[i].OldCode));
      EXPECT_EQ(era->Cells(4, row), ages[i].Name);
    }
    for (std::size_t i = 0; i < formations.size(); ++i) {
      const int row = 1 + static_cast<int>(i);
      EXPECT_EQ(rocks->Cells(2, row), formations[i].Depth.GetText());
      EXPECT_EQ(rocks->Cells(3, row), formations[i].Text);
    }
    // A failed assertion inside the lambda leaves only the lambda, and the test goes on. The size
    // checks come before their loops so that a shorter list is not read past its end.
    const auto same = [&](const TBoringLogDataLists& got) {
      ASSERT_EQ(got.GeologicalAges.size(), ages.size());
      for (std::size_t i = 0; i < ages.size(); ++i) {
        EXPECT_EQ(got.GeologicalAges[i].UpperDepth, ages[i].UpperDepth);
        EXPECT_EQ(got.GeologicalAges[i].Depth, ages[i].Depth);
        EXPECT_EQ(got.GeologicalAges[i].OldCode, ages[i].OldCode);
        EXPECT_EQ(got.GeologicalAges[i].Name, ages[i].Name);
      }
      ASSERT_EQ(got.Formations.size(), formations.size());
      for (std::size_t i = 0; i < formations.size(); ++i) {
        EXPECT_EQ(got.Formations[i].UpperDepth, formations[i].UpperDepth);
        EXPECT_EQ(got.Formations[i].Depth, formations[i].Depth);
        EXPECT_EQ(got.Formations[i].Text, formations[i].Text);
      }
    };
    same(Collected(*form));
    // An edit of each grid (a typed value taken back), then every row rebuilt from the grids.
    const int last = era->RowCount() - 1;
    ASSERT_TRUE(Type(*form, era, 4, last, u"仮"_s));
    ASSERT_TRUE(Type(*form, era, 4, last, QString()));
    ASSERT_TRUE(Type(*form, rocks, 3, rocks->RowCount() - 1, u"仮"_s));
    ASSERT_TRUE(Type(*form, rocks, 3, rocks->RowCount() - 1, QString()));
    same(Collected(*form));
    same(Collected(*form, true));
  }
}

TEST_F(FormationSheetTest, ATypedFormationNameAndAnAddedRemarkReachBothSavedForms) {
  const QString path = SamplePath(kKikNetSamples[1]);
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(path, sample, false));
  auto form = Loaded(sample, sample.Version.Version);
  // The comparison at the end covers the whole document and not just the sheets, so the form's
  // current document is set to the sample as well.
  form->FCurrentData = sample;
  ASSERT_GE(sample.DataLists.Formations.size(), 2u);
  // Grid row 2 is the second formation, index 1 in the expected list below.
  ASSERT_TRUE(Type(*form, form->FormationRockSheet, 3, 2, u"鳥帽子岳火山岩類(上部)"_s));
  TAdvStringGrid* remarks = form->RemarkSheet;
  // Read once before typing, so that the four entries go into the same row even if the row count
  // changes meanwhile.
  const int row = remarks->RowCount() - 1;
  ASSERT_TRUE(Type(*form, remarks, 1, row, u"1"_s));
  ASSERT_TRUE(Type(*form, remarks, 2, row, u"2.5"_s));
  ASSERT_TRUE(Type(*form, remarks, 3, row, u"孔壁"_s));
  ASSERT_TRUE(Type(*form, remarks, 4, row, u"2m付近で孔壁崩壊"_s));

  TBoringLogData expected = sample;
  expected.DataLists.Formations[1].Text = u"鳥帽子岳火山岩類(上部)"_s;
  TRemark added;
  added.UpperDepth = D(u"1");
  added.Depth = D(u"2.5");
  added.Title = u"孔壁"_s;
  added.Content = u"2m付近で孔壁崩壊"_s;
  expected.DataLists.Remarks.push_back(added);
  expected.DataLists.FreeInfos.removeAll(QString());  // the free sheet keeps no empty line
  QString want;
  // The expected document is written as text to have one form in which both saved files can be
  // compared, whatever their own format.
  ASSERT_TRUE(WriteBedText(want, expected, expected.Version));
  QTemporaryDir dir;
  for (const QString& file : {u"edited.bdf"_s, u"edited.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    // Both saves use the same window, so the second also shows that the first one left the edits
    // in place.
    ASSERT_TRUE(form->SaveDocumentAs(dir.filePath(file)));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
    QString got;
    ASSERT_TRUE(WriteBedText(got, reread, reread.Version));
    EXPECT_EQ(got, want);
  }
}

// --- on the screen ---

TEST_F(FormationSheetTest, FormationsAndAgesPageIsShownOnTheScreen) {
  auto form = Shown(kKikNetSamples[1]);
  form->SheetPageControls->setCurrentWidget(form->FormationRockEraTab);
  QApplication::processEvents();
  auto* splitter = form->FormationRockEraTab->findChild<QSplitter*>(u"FormationRockEraSplitter"_s);
  ASSERT_NE(splitter, nullptr);
  ASSERT_EQ(splitter->count(), 2);
  // The grids may sit deeper inside the splitter panes, so ancestry is checked and not direct
  // parentage.
  EXPECT_TRUE(splitter->widget(0)->isAncestorOf(form->FormationRockSheet));
  EXPECT_TRUE(splitter->widget(1)->isAncestorOf(form->FormationEraSheet));
  EXPECT_EQ(splitter->widget(1)->objectName(), u"FormationEraPanel"_s);
  // isVisible is true only when the parents are shown too, so this also covers the page and the
  // window.
  EXPECT_TRUE(form->FormationRockSheet->isVisible());
  EXPECT_TRUE(form->FormationEraSheet->isVisible());
  EXPECT_TRUE(form->FormationEraSheet->isEnabled());
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // The checks are finished here. The picture is taken only when a folder is named in the
  // environment.
  if (folder.isEmpty()) return;
  form->grab().save(QDir(folder).filePath(u"stratedit-formation-era.png"_s));
  // Keeps the window open for someone to look at. An unset variable reads as 0, which means no
  // added delay.
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

}  // namespace
