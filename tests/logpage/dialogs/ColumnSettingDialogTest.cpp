/*
 * Drives the column and width dialog through its real grid and buttons, and checks its rows,
 * ticks, width totals, messages and the layout it writes back. A test builds a layout with
 * LayoutOf, opens it in TOpenDialog, clicks or types in the grid, then calls ApplyToSetting on a
 * fresh layout and compares the fields. Dialogs that would run modally are steered by a callback
 * in their static ModalHook, held there by a scoped guard, and questions are answered by a message
 * recorder. Widths are hundredths of a millimetre in the layout and text with two decimals in the
 * grid.
 */
#include "ColumnSettingDlg2.h"
#include "Columncatalogue.h"
#include "ReplaceColumnDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets a dialog's test hook for the scope.
template <class T>
struct TScopedHook {
  // The hook must be in place before the call that opens the dialog, so the guard is declared
  // ahead of it. The callback often captures locals of the test by reference, which is why it must
  // not outlive the scope.
  explicit TScopedHook(std::function<void(T&)>& hook, std::function<void(T&)> value) : Hook(hook) {
    Hook = std::move(value);
  }
  // Empties the slot and does not put back what was there before. Guards on the same slot
  // therefore do not nest: after the inner one ends, the outer one has no hook left either.
  ~TScopedHook() { Hook = nullptr; }
  // A reference to the dialog class's own static slot, so that the assignments here reach the
  // dialog and not a copy.
  std::function<void(T&)>& Hook;
};
// Binds the guard to one dialog's slot, so that a test passes only its callback.
struct TScopedReplaceHook : TScopedHook<TReplaceColumnDialog> {
  explicit TScopedReplaceHook(std::function<void(TReplaceColumnDialog&)> value)
      : TScopedHook(TReplaceColumnDialog::ModalHook, std::move(value)) {}
};
struct TScopedColumnHook : TScopedHook<TColumnSettingDialog2> {
  explicit TScopedColumnHook(std::function<void(TColumnSettingDialog2&)> value)
      : TScopedHook(TColumnSettingDialog2::ModalHook, std::move(value)) {}
};

// Gives a layout with the defaults of a log type. In the tests below pwA4 leaves 190.00 mm to
// print on and pwA3 277.00 mm, which is where the totals of 19000 and 27700 come from.
TLogViewerSettingData LayoutOf(std::int32_t logType, std::int32_t pageWidth = pwA4) {
  TLogViewerSettingData layout;
  layout.SetLogType(logType, true);
  layout.SetPageWidth(pageWidth);
  return layout;
}

// The dialog on a layout, shown (offscreen) the way ShowColumnSettingDialog shows it.
struct TOpenDialog {
  TColumnSettingDialog2 Dialog;
  // A core width of -1 stands for no core photo; 2345 shows as 23.45mm. The events are processed
  // after show() so that the grid has its final geometry before a test asks for cell rectangles.
  explicit TOpenDialog(const TLogViewerSettingData& layout, std::int32_t coreWidth = -1) {
    Dialog.SetSetting(layout, coreWidth);
    Dialog.show();
    QApplication::processEvents();
  }
  // Column 0 holds the tick box with the caption, column 1 the width and column 2 the space. Row 0
  // is the header.
  TAdvStringGrid* Grid() { return Dialog.WidthListSheet; }
  // Counts the item rows without the header, so grid rows run from 1 to Rows() and grid row r
  // belongs to ItemRows[r - 1].
  int Rows() const { return static_cast<int>(Dialog.ItemRows.size()); }
  QString Caption(int row) { return Grid()->Cells(0, row); }
  // The grid row of a caption (the first one); -1 when none.
  int RowOf(const QString& caption) {
    for (int r = 1; r <= Rows(); ++r)
      if (Caption(r) == caption) return r;
    return -1;
  }
  // True only when the cell has a tick box and the box is ticked. A cell without a box reads as
  // unticked, so an EXPECT_FALSE on this alone does not prove that a box is there.
  bool Ticked(int row) {
    bool state = false;
    return Grid()->GetCheckBoxState(0, row, state) && state;
  }
  bool Ticked(const QString& caption) { return Ticked(RowOf(caption)); }
  // Sends a real mouse click, so the dialog's own click handling runs, with its questions and
  // exclusions; SetCheckBoxState skips these. A click toggles, so a test that needs a given state
  // looks at Ticked first. The row is scrolled into view beforehand because a click outside the
  // viewport would miss the cell.
  void Click(int row) {
    Grid()->scrollToItem(Grid()->item(row, 0));
    QApplication::processEvents();
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect(0, row).center());
  }
  void Click(const QString& caption) { Click(RowOf(caption)); }
  // Types into a width or space cell through the grid's editor and presses Enter.
  void Type(int col, int row, const QString& text) {
    // The cell must be current before edit mode starts, since the editor opens on the current
    // cell.
    Grid()->SetColRow(col, row);
    Grid()->SetEditMode(true);
    auto* edit = qobject_cast<QLineEdit*>(Grid()->InplaceEditor());
    // A failed ASSERT returns from Type only; the calling test goes on with the cell unchanged.
    ASSERT_NE(edit, nullptr);
    // The old text is removed first, so typing an empty string submits an empty cell instead of
    // the previous value.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // A cell's value as the handler validates it.
  bool Validate(int col, int row, QString& value) {
    // Calls the handler directly, without the editor. Both value and valid go in by reference, so
    // the caller's string may come back changed.
    bool valid = true;
    Dialog.WidthListSheetCellValidate(Grid(), col, row, value, valid);
    return valid;
  }
};

// In grid order: the row list test indexes this list by the distance from the first graph row, so
// the order matters as much as the texts.
const QStringList kGraphCaptions = {u"標準貫入試験"_s,   u"標準貫入試験-ルジオン複合図"_s,
                                    u"標準貫入試験-PS検層複合図"_s, u"ルジオン試験"_s,
                                    u"地下水流動試験"_s, u"PS検層"_s,
                                    u"原位置試験(グラフ)1"_s, u"原位置試験(グラフ)2"_s};

// What one log type's grid must look like. Rows are grid rows, counted from 1, and Captions
// samples only the rows worth checking.
struct TRowListCase {
  std::int32_t LogType;
  int Count;
  int FirstReorderRow;  // 0: none
  int ReorderRows;
  int FirstGraphRow;    // 0: none
  std::vector<std::pair<int, QString>> Captions;
};

TEST(ColumnItemRows, EachLogTypeHasItsListCaptionsAndMarks) {
  const std::vector<TRowListCase> cases = {
      {ltSoilSpt2015, 46, 8, 11, 28,
       {{5, u"現場土質名(模様)"_s}, {6, u"現場土質名"_s}, {8, u"色調"_s}, {21, u"コア写真1"_s}, {22, u"記事"_s},
        {26, u"孔内水位"_s}, {27, u"コア写真2"_s}, {36, u"原位置試験"_s}, {45, u"削孔月日"_s}, {46, u"備考"_s}}},
      {999, 46, 8, 11, 28, {{5, u"現場土質名(模様)"_s}, {45, u"削孔月日"_s}, {46, u"備考"_s}}},
      {ltRock2015, 45, 8, 11, 28,
       {{5, u"工学的地質区分名(模様)"_s}, {6, u"工学的地質区分名"_s}, {26, u"地下水位"_s}, {44, u"削孔状況"_s},
        {45, u"備考"_s}}},
      {ltSoilAll2015, 45, 8, 11, 28, {{5, u"現場土質名(模様)"_s}, {26, u"孔内水位"_s}, {45, u"備考"_s}}},
      {ltSlideAll2015, 45, 8, 11, 28,
       {{5, u"工学的地質区分名・現場土質名(模様)"_s}, {6, u"工学的地質区分名・現場土質名"_s}, {45, u"備考"_s}}},
      {ltSlideSpt2015, 45, 8, 11, 28, {{5, u"工学的地質区分名・現場土質名(模様)"_s}, {45, u"備考"_s}}},
      {ltRockOldJacic, 41, 8, 8, 25,
       {{5, u"模様"_s}, {6, u"岩種区分"_s}, {11, u"割れ目区分"_s}, {16, u"コア写真1"_s}, {21, u"岩級区分"_s},
        {36, u"削孔状況"_s}, {37, u"作業日ごとの孔内水位"_s}, {38, u"地下水検層方法"_s}, {39, u"保孔管"_s},
        {41, u"備考"_s}}},
      {ltSoilOldJacic, 40, 8, 8, 25,
       {{6, u"土質区分"_s}, {37, u"保孔管"_s}, {38, u"計測機器"_s}, {39, u"掘進月日"_s}, {40, u"備考"_s}}},
      {ltSlideOld, 21, 0, 0, 0,
       {{3, u"深度"_s}, {5, u"地質区分"_s}, {11, u"記事"_s}, {13, u"標準貫入試験"_s}, {14, u"送水量"_s},
        {21, u"備考"_s}}},
  };
  for (const TRowListCase& c : cases) {
    // Names the log type in failure messages, as all the cases share the same checks.
    SCOPED_TRACE(c.LogType);
    // 999 is no known log type. Its layout is built as ltSoilSpt2015 and the number is then
    // written straight into log_type, to show that the dialog falls back to the ltSoilSpt2015 list
    // of 46 rows.
    TLogViewerSettingData layout = LayoutOf(c.LogType == 999 ? ltSoilSpt2015 : c.LogType);
    layout.log_type = c.LogType;
    TOpenDialog d(layout);
    ASSERT_EQ(d.Rows(), c.Count);
    EXPECT_EQ(d.Grid()->RowCount(), c.Count + 1);
    for (const auto& [row, caption] : c.Captions) EXPECT_EQ(d.Caption(row), caption) << row;
    for (int r = 1; r <= c.Count; ++r) {
      const TColumnItemRow& item = d.Dialog.ItemRows[static_cast<std::size_t>(r - 1)];
      // Rows 1, 4, 5 and 6 are locked for each type, and for ltSlideOld the whole list is.
      const bool locked = c.LogType == ltSlideOld || r == 1 || r == 4 || r == 5 || r == 6;
      EXPECT_EQ(item.Locked, locked) << r;
      // The range is half open: a first row of 8 with 11 rows means 8 to 18, and with 8 rows 8 to
      // 15.
      EXPECT_EQ(item.Reorderable, c.FirstReorderRow && r >= c.FirstReorderRow && r < c.FirstReorderRow + c.ReorderRows)
          << r;
      EXPECT_EQ(d.Grid()->IsCellFixed(0, r), locked) << r;
      // The test for 0 is needed here: without it ltSlideOld, whose first graph row is 0, would
      // have rows 1 to 7 taken for graphs. Its 標準貫入試験 in row 13 is an ordinary column and not one
      // of the eight graph rows.
      const bool graph = c.FirstGraphRow && r >= c.FirstGraphRow && r < c.FirstGraphRow + 8;
      EXPECT_EQ(item.Kind == ctGraphTests, graph) << r;
      if (graph) {
        EXPECT_EQ(d.Caption(r), kGraphCaptions[r - c.FirstGraphRow]);
      }
    }
    // Widths in millimetres with two decimals from the layout's hundredths.
    const TColumnSetting* article = layout.FindColumn(ctObservedArticle);
    // On opening, the 記事 row still shows the stored width; the remainder of the page replaces it
    // only once the total is worked out.
    const int articleRow = d.RowOf(u"記事"_s);
    EXPECT_EQ(d.Grid()->Cells(1, articleRow), TFixFloat(2, article->width).GetText());
    EXPECT_EQ(d.Ticked(articleRow), article->show);
  }
}

TEST(ColumnItemRows, GraphRowsTickByTheBlocksAndTheCompositeFlags) {
  TLogViewerSettingData layout = LayoutOf(ltSoilSpt2015);
  TGraphTestsSetting& g = layout.graph_tests;
  // With all six blocks shown, only the composite flag can explain why 標準貫入試験 and ルジオン試験 come out
  // unticked below.
  g.spt.show = g.lugeon.show = g.groundwater.show = g.ps.show = g.blank1.show = g.blank2.show = true;
  g.combine_spt_lugeon = true;
  layout.FindColumn(ctGraphTests)->show = true;
  {
    TOpenDialog d(layout);
    EXPECT_TRUE(d.Ticked(u"標準貫入試験-ルジオン複合図"_s));
    EXPECT_FALSE(d.Ticked(u"標準貫入試験"_s));
    EXPECT_FALSE(d.Ticked(u"ルジオン試験"_s));
    EXPECT_FALSE(d.Ticked(u"標準貫入試験-PS検層複合図"_s));
    EXPECT_TRUE(d.Ticked(u"PS検層"_s));
    EXPECT_TRUE(d.Ticked(u"原位置試験(グラフ)2"_s));
    // A composite row has no width of its own in the layout; it shows that of the spt block.
    EXPECT_EQ(d.Grid()->Cells(1, d.RowOf(u"標準貫入試験-ルジオン複合図"_s)), TFixFloat(2, g.spt.width).GetText());
    EXPECT_EQ(d.Grid()->Cells(1, d.RowOf(u"地下水流動試験"_s)), TFixFloat(2, g.groundwater.width).GetText());
    EXPECT_EQ(d.Grid()->Cells(2, d.RowOf(u"地下水流動試験"_s)), QString());
  }
  // The blocks keep their show flags, yet no graph row may be ticked: the column's flag overrides
  // them.
  layout.FindColumn(ctGraphTests)->show = false;
  TOpenDialog hidden(layout);
  for (const QString& caption : kGraphCaptions) EXPECT_FALSE(hidden.Ticked(caption)) << caption.toStdString();
}

TEST(ColumnItemRows, AddonColumnsGetRowsBelowTheirAnchorAndWriteBack) {
  TLogViewerSettingData layout = LayoutOf(ltRock2015);
  auto at = [&](std::int32_t kind) {
    return std::find_if(layout.columns.begin(), layout.columns.end(),
                        [kind](const TColumnSetting& c) { return c.column_type == kind; });
  };
  TColumnSetting addon;
  addon.column_type = ctAddon;
  addon.show = true;
  addon.width = 1250;
  addon.SetAddon(TAddonColumn(7, u"plugin"_s, u"追加列A"_s, 5000, 1250, 1700, false));
  TColumnSetting bare;  // an add-on slot without its descriptor: no row, but it counts
  bare.column_type = ctAddon;
  // The slot without a descriptor goes first, directly below 色調, so the described add-on is the
  // second one after its anchor.
  layout.columns.insert(at(ctColor) + 1, {bare, addon});
  TColumnSetting second = addon;
  second.show = false;
  second.width = 800;
  second.SetAddon(TAddonColumn(32, u"plugin"_s, u"追加列B"_s, 5001, 800, 1100, false));
  // The position is looked up again because the insertion above invalidated the earlier iterators.
  layout.columns.insert(at(ctGraphTests) + 1, second);

  TOpenDialog d(layout);
  // The 45 rows of ltRock2015 and the two add-ons that have a descriptor.
  ASSERT_EQ(d.Rows(), 47);
  const int colour = d.RowOf(u"色調"_s);
  EXPECT_EQ(d.Caption(colour + 1), u"追加列A"_s);
  // ItemRows counts from 0, so index colour is the grid row below 色調. The 2 is the add-on's place
  // after its anchor, with the bare slot counted as 1.
  EXPECT_EQ(d.Dialog.ItemRows[static_cast<std::size_t>(colour)], (TColumnItemRow{ctAddon, 2, false, false}));
  EXPECT_TRUE(d.Ticked(colour + 1));
  EXPECT_EQ(d.Grid()->Cells(1, colour + 1), u"12.50"_s);
  EXPECT_EQ(d.Grid()->Cells(2, colour + 1), QString());
  // The graph column spreads over eight rows, so an add-on behind it comes below the last of them.
  const int blank2 = d.RowOf(u"原位置試験(グラフ)2"_s);
  EXPECT_EQ(d.Caption(blank2 + 1), u"追加列B"_s);
  EXPECT_EQ(d.Dialog.ItemRows[static_cast<std::size_t>(blank2)], (TColumnItemRow{ctAddon, 1, false, false}));
  EXPECT_FALSE(d.Ticked(blank2 + 1));

  // Both are found again from the nearest ordinary row above them.
  d.Click(colour + 1);
  // This one starts unticked, so the click shows it, while the click before hid the other. Each
  // must reach its own column on writing back.
  d.Click(blank2 + 1);
  d.Type(1, blank2 + 1, u"9.5"_s);
  TLogViewerSettingData target;
  d.Dialog.ApplyToSetting(target);
  const TColumnSetting& a = *(std::find_if(target.columns.begin(), target.columns.end(),
                                           [](const TColumnSetting& c) { return c.addon && c.addon->id == 5000; }));
  const TColumnSetting& b = *(std::find_if(target.columns.begin(), target.columns.end(),
                                           [](const TColumnSetting& c) { return c.addon && c.addon->id == 5001; }));
  EXPECT_FALSE(a.show);
  // Hiding a column leaves its width alone.
  EXPECT_EQ(a.width, 1250);
  EXPECT_TRUE(b.show);
  EXPECT_EQ(b.width, 950);
}

TEST(ColumnSettingDialog, PanelsShowCorePhotoAndPrintWidthAndTotalWaitsForTheFirstChange) {
  TLogViewerSettingData wide = LayoutOf(ltSoilSpt2015, pwA3);
  TOpenDialog a(wide, 2345);
  EXPECT_EQ(a.Dialog.windowTitle(), u"表示項目・幅の設定"_s);
  EXPECT_EQ(a.Dialog.PanelText(0), u"コア写真幅:"_s);
  EXPECT_EQ(a.Dialog.PanelText(1), u"23.45mm"_s);
  EXPECT_EQ(a.Dialog.PanelText(2), u"印刷幅:"_s);
  EXPECT_EQ(a.Dialog.PanelText(3), u"277.00mm"_s);
  EXPECT_EQ(a.Dialog.PrintWidth, 27700);
  EXPECT_EQ(a.Grid()->Col(), 1);
  EXPECT_EQ(a.Grid()->Row(), 2);

  // Too wide from the start: nothing is said and 設定 stays enabled until the first change.
  TLogViewerSettingData narrow = LayoutOf(ltSoilSpt2015);
  narrow.FindColumn(ctRemark)->show = true;
  // This column alone fills the 190.00 mm of the page, so the total is too wide whichever way the
  // click on 標高 turns that row.
  narrow.FindColumn(ctRemark)->width = 19000;
  TOpenDialog b(narrow);
  EXPECT_EQ(b.Dialog.PanelText(1), u"写真無し"_s);
  EXPECT_EQ(b.Dialog.PanelText(3), u"190.00mm"_s);
  EXPECT_EQ(b.Dialog.PanelText(4), QString());
  EXPECT_TRUE(b.Dialog.ApplyButton->isEnabled());
  EXPECT_TRUE(b.Dialog.PreviewButton->isEnabled());
  b.Click(u"標高"_s);
  EXPECT_TRUE(b.Dialog.PanelText(4).startsWith(u"幅の合計が印刷幅以上です("_s));
  EXPECT_FALSE(b.Dialog.ApplyButton->isEnabled());
  EXPECT_FALSE(b.Dialog.PreviewButton->isEnabled());
  EXPECT_EQ(b.Grid()->Cells(1, b.RowOf(u"記事"_s)), u"0.00"_s);
}

TEST(ColumnSettingDialog, ArticleTakesTheRemainderAndAFullPageIsTooWide) {
  TOpenDialog d(LayoutOf(ltRock2015));
  const int article = d.RowOf(u"記事"_s);
  const int colour = d.RowOf(u"色調"_s);
  ASSERT_TRUE(d.Ticked(article));
  ASSERT_TRUE(d.Ticked(colour));
  // Opening does not work out the total, so it is asked for here to get the true remainder into
  // the 記事 cell.
  d.Dialog.UpdateWidthTotal();
  EXPECT_EQ(d.Dialog.PanelText(4), QString());
  const QString remainderText = d.Grid()->Cells(1, article);
  TFixFloat remainder(2);
  // Assigning text parses it to hundredths: "12.50" gives the value 1250, so the sums below are
  // exact integers.
  remainder = remainderText;
  ASSERT_GT(remainder.GetValue(), 0);

  // Widening 色調 by exactly the remainder makes the total equal to the print width: too wide.
  TFixFloat colourWidth(2);
  colourWidth = d.Grid()->Cells(1, colour);
  // For example, a width of 10.00 with a remainder of 52.30 is typed as 62.30: 記事 is left with
  // nothing and the total is the full 190.00, which already counts as too wide.
  d.Type(1, colour, TFixFloat(2, colourWidth.GetValue() + remainder.GetValue()).GetText());
  EXPECT_EQ(d.Dialog.PanelText(4), u"幅の合計が印刷幅以上です(190.00) "_s);
  EXPECT_EQ(d.Grid()->Cells(1, article), u"0.00"_s);
  EXPECT_FALSE(d.Dialog.ApplyButton->isEnabled());
  EXPECT_FALSE(d.Dialog.PreviewButton->isEnabled());

  // One hundredth less and the 記事 column gets that hundredth.
  d.Type(1, colour, TFixFloat(2, colourWidth.GetValue() + remainder.GetValue() - 1).GetText());
  EXPECT_EQ(d.Dialog.PanelText(4), QString());
  EXPECT_EQ(d.Grid()->Cells(1, article), u"0.01"_s);
  EXPECT_TRUE(d.Dialog.ApplyButton->isEnabled());
  EXPECT_TRUE(d.Dialog.PreviewButton->isEnabled());

  // Unticked, 記事 takes nothing; the message still comes when the rest does not fit.
  d.Click(article);
  ASSERT_FALSE(d.Ticked(article));
  // An unticked 記事 is no longer recalculated, so the cell keeps the last figure written to it.
  EXPECT_EQ(d.Grid()->Cells(1, article), u"0.01"_s);
  d.Type(1, colour, u"500"_s);
  EXPECT_TRUE(d.Dialog.PanelText(4).startsWith(u"幅の合計が印刷幅以上です("_s));
  EXPECT_EQ(d.Grid()->Cells(1, article), u"0.01"_s);
}

TEST(ColumnSettingDialog, WidthCellsRefuseNegativeAndEmptyAndKeepTwoDecimals) {
  TOpenDialog d(LayoutOf(ltRock2015));
  const int colour = d.RowOf(u"色調"_s);
  const QString before = d.Grid()->Cells(1, colour);
  QString value = u"-1"_s;
  EXPECT_FALSE(d.Validate(1, colour, value));
  value = QString();
  EXPECT_FALSE(d.Validate(2, colour, value));
  value = u"1.2.3"_s;
  EXPECT_FALSE(d.Validate(1, colour, value));
  // A refused entry puts the earlier text back in the cell.
  d.Type(1, colour, QString());
  EXPECT_EQ(d.Grid()->Cells(1, colour), before);
  d.Type(1, colour, u"7"_s);
  EXPECT_EQ(d.Grid()->Cells(1, colour), u"7.00"_s);
  d.Type(2, colour, u"12.5"_s);
  EXPECT_EQ(d.Grid()->Cells(2, colour), u"12.50"_s);
  d.Type(2, colour, u"0.125"_s);  // half up on the third decimal
  EXPECT_EQ(d.Grid()->Cells(2, colour), u"0.13"_s);
  TLogViewerSettingData target;
  d.Dialog.ApplyToSetting(target);
  // The typed 7 became 7.00 and is stored as 700; the space of 0.125 was rounded to 0.13 and is
  // stored as 13.
  EXPECT_EQ(target.FindColumn(ctColor)->width, 700);
  EXPECT_EQ(target.FindColumn(ctColor)->space, 13);
}

TEST(ColumnSettingDialog, CompositeAndSingleGraphsAreNeverTickedTogether) {
  // Clicked is the row that gets the click, Unticked the rows that must lose their tick because of
  // it.
  struct TCase {
    QString Clicked;
    QStringList Unticked;
  };
  const std::vector<TCase> cases = {
      {u"標準貫入試験-ルジオン複合図"_s, {u"標準貫入試験"_s, u"ルジオン試験"_s, u"標準貫入試験-PS検層複合図"_s}},
      {u"標準貫入試験-PS検層複合図"_s, {u"標準貫入試験"_s, u"PS検層"_s, u"標準貫入試験-ルジオン複合図"_s}},
      {u"標準貫入試験"_s, {u"標準貫入試験-ルジオン複合図"_s, u"標準貫入試験-PS検層複合図"_s}},
      {u"ルジオン試験"_s, {u"標準貫入試験-ルジオン複合図"_s}},
      {u"PS検層"_s, {u"標準貫入試験-PS検層複合図"_s}},
      {u"地下水流動試験"_s, {}},
  };
  TLogViewerSettingData layout = LayoutOf(ltSoilSpt2015);
  layout.graph_tests.spt.type = sdtSimple;  // no question
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Clicked.toStdString());
    // The prepared answer is No, so an unexpected question would block the change as well as raise
    // the count.
    TZrMessageRecorder messages(ZrMsgNo);
    TOpenDialog d(layout);
    // Set from code, all eight boxes can be ticked at once, a state that clicks would not allow.
    // Any exclusion seen afterwards thus comes from the one click below.
    for (const QString& caption : kGraphCaptions) d.Grid()->SetCheckBoxState(0, d.RowOf(caption), true);
    d.Click(c.Clicked);
    EXPECT_EQ(messages.Count(), 0);
    for (const QString& caption : kGraphCaptions) {
      // The clicked box was ticked, so the click clears it, and its rivals are cleared too. Of the
      // eight, a click on 標準貫入試験 leaves five: itself and both composites go. A click on 地下水流動試験
      // leaves seven.
      const bool expected = caption != c.Clicked && !c.Unticked.contains(caption);
      EXPECT_EQ(d.Ticked(caption), expected) << caption.toStdString();
    }
  }
}

TEST(ColumnSettingDialog, CompositeAsksBeforeTheSptStyleBecomesSimple) {
  TLogViewerSettingData layout = LayoutOf(ltSoilSpt2015);
  // The question comes only when the style would really change, so the default must not be the
  // simple one.
  ASSERT_NE(layout.graph_tests.spt.type, sdtSimple);
  TZrMessageRecorder messages(ZrMsgNo);
  TOpenDialog d(layout);
  const QString composite = u"標準貫入試験-ルジオン複合図"_s;
  const bool sptBefore = d.Ticked(u"標準貫入試験"_s);
  d.Click(composite);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Messages()[0].Text, composite + u"では、標準貫入試験の表示方法は簡易版に変更されます"_s);
  EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::YesNo);
  EXPECT_FALSE(d.Ticked(composite));
  // No undoes nothing but the click: the single graph keeps whatever state it had.
  EXPECT_EQ(d.Ticked(u"標準貫入試験"_s), sptBefore);

  messages.SetAnswer(ZrMsgYes);
  d.Click(composite);
  EXPECT_TRUE(d.Ticked(composite));
  EXPECT_FALSE(d.Ticked(u"標準貫入試験"_s));
  // Unticking asks again; No keeps it ticked.
  messages.SetAnswer(ZrMsgNo);
  d.Click(composite);
  EXPECT_EQ(messages.Count(), 3);
  EXPECT_TRUE(d.Ticked(composite));
  // Locked rows never change and ask nothing.
  d.Click(u"深度"_s);
  EXPECT_EQ(messages.Count(), 3);
  EXPECT_TRUE(d.Ticked(u"深度"_s));
}

TEST(ColumnSettingDialog, CompositeSptPsWritesASimpleSptAndThePsWidthFromItsGraph) {
  TLogViewerSettingData layout = LayoutOf(ltSoilSpt2015);
  // Already simple, so the click on the composite raises no question; no recorder is set up here
  // to answer one.
  layout.graph_tests.spt.type = sdtSimple;
  TOpenDialog d(layout);
  const int row = d.RowOf(u"標準貫入試験-PS検層複合図"_s);
  d.Click(row);
  d.Type(1, row, u"50"_s);
  TLogViewerSettingData target;
  d.Dialog.ApplyToSetting(target);
  const TGraphTestsSetting& g = target.graph_tests;
  EXPECT_TRUE(g.combine_spt_ps);
  EXPECT_EQ(g.spt.width, 5000);
  EXPECT_EQ(g.spt.type, sdtSimple);
  // The typed 50.00 is the width of the whole spt block; its graph gets what the total and depth
  // parts leave of the 5000.
  EXPECT_EQ(g.spt.graph_width, 5000 - g.spt.total_width - g.spt.depth_width);
  EXPECT_EQ(g.ps.width, g.spt.graph_width);
  // The ps block is hidden as a graph of its own, although its width is still set to that of the
  // shared graph.
  EXPECT_FALSE(g.ps.show);
  EXPECT_TRUE(target.FindColumn(ctGraphTests)->show);
}

TEST(ColumnSettingDialog, FirstInSituGraphKeepsItsGraphPartWithinTheLimit) {
  TLogViewerSettingData layout = LayoutOf(ltRockOldJacic, pwA3);
  layout.graph_tests.show_tests_in_blank1 = true;
  // Read before the dialog opens, as the reference for the case below the limit.
  const std::int32_t depthBefore = layout.graph_tests.blank1.depth_width;
  TOpenDialog d(layout);
  const int row = d.RowOf(u"原位置試験(グラフ)1"_s);
  if (!d.Ticked(row)) d.Click(row);
  d.Type(1, row, u"60.00"_s);
  TLogViewerSettingData target;
  d.Dialog.ApplyToSetting(target);
  // The graph part stops at 5300, and the remaining 700 of the 6000 go to the depth part, so the
  // two still add up to the typed width.
  EXPECT_EQ(target.graph_tests.blank1.graph_width, 5300);
  EXPECT_EQ(target.graph_tests.blank1.depth_width, 700);
  EXPECT_EQ(target.graph_tests.blank1.width, 6000);

  TOpenDialog e(layout);
  if (!e.Ticked(row)) e.Click(row);
  e.Type(1, row, u"50.00"_s);
  e.Dialog.ApplyToSetting(target);
  // At 50.00 the graph part stays under the limit, so the depth part is unchanged and the graph
  // takes all the rest.
  EXPECT_EQ(target.graph_tests.blank1.depth_width, depthBefore);
  EXPECT_EQ(target.graph_tests.blank1.graph_width, 5000 - depthBefore);
}

TEST(ColumnSettingDialog, UntickedGraphsHideTheColumnAndKeepTheirWidths) {
  TLogViewerSettingData layout = LayoutOf(ltSoilSpt2015);
  TGraphTestsSetting& g = layout.graph_tests;
  g.lugeon.show = true;
  layout.FindColumn(ctGraphTests)->show = true;
  // A copy and not a reference, so the comparison at the end is against the values from before the
  // dialog.
  const TViewerLugeonSetting lugeon = g.lugeon;
  const std::int32_t graphWidth = layout.FindColumn(ctGraphTests)->width;
  TOpenDialog d(layout);
  for (const QString& caption : kGraphCaptions)
    if (d.Ticked(caption)) d.Click(caption);
  TLogViewerSettingData target;
  d.Dialog.ApplyToSetting(target);
  // The column is shown only while at least one graph row is ticked.
  EXPECT_FALSE(target.FindColumn(ctGraphTests)->show);
  EXPECT_EQ(target.FindColumn(ctGraphTests)->width, graphWidth);
  EXPECT_FALSE(target.graph_tests.lugeon.show);
  EXPECT_EQ(target.graph_tests.lugeon.width, lugeon.width);
  EXPECT_EQ(target.graph_tests.lugeon.value_width, lugeon.value_width);
  EXPECT_EQ(target.graph_tests.lugeon.graph_width, lugeon.graph_width);
}

TEST(ColumnSettingDialog, TypedArticleWidthHasNoLastingEffect) {
  TOpenDialog d(LayoutOf(ltRock2015));
  const int article = d.RowOf(u"記事"_s);
  TLogViewerSettingData first;
  d.Dialog.ApplyToSetting(first);
  // Written straight into the cell, past the editor. ApplyToSetting works out the 記事 width anew,
  // so the 3.00 is overwritten.
  d.Grid()->SetCells(1, article, u"3.00"_s);
  TLogViewerSettingData second;
  d.Dialog.ApplyToSetting(second);
  EXPECT_EQ(second.FindColumn(ctObservedArticle)->width, first.FindColumn(ctObservedArticle)->width);
  // What the other shown columns leave of the page.
  std::int64_t others = 0;
  // 記事 is among the shown columns and included in the sum, so widths and spaces together must fill
  // the A4 page exactly.
  for (const TColumnSetting& c : second.columns)
    if (c.show) others += c.width + c.space;
  EXPECT_EQ(others, 19000);
}

TEST(ColumnSettingDialog, ReorderingMarksThePanelAndReorderedLayoutIsConfirmed) {
  TOpenDialog d(LayoutOf(ltRock2015));
  QStringList offered;
  // Runs while the reorder dialog is open. It notes the rows on offer before moving one, and must
  // end the dialog itself with accept.
  TScopedReplaceHook hook([&](TReplaceColumnDialog& r) {
    for (int i = 0; i < r.ItemList->count(); ++i) offered << r.ItemList->item(i)->text();
    r.ItemList->setCurrentRow(1);  // 風化の程度 to the top
    r.UpButtonClick();
    r.accept();
  });
  d.Dialog.ReplaceColumnButton->click();
  // The eleven reorderable rows, 8 to 18 of the grid, in their default order.
  EXPECT_EQ(offered, (QStringList{u"色調"_s, u"風化の程度"_s, u"変質の程度"_s, u"破砕度"_s, u"硬軟"_s, u"コア形状"_s,
                                  u"割れ目の状態"_s, u"硬軟・相対稠度"_s, u"相対密度"_s, u"相対稠度"_s, u"岩級区分"_s}));
  EXPECT_TRUE(d.Dialog.Reordered);
  EXPECT_TRUE(d.Dialog.PanelText(4).endsWith(u"並替あり"_s));
  EXPECT_TRUE(d.Dialog.Setting.IsColumnOrderChanged());
  // The index of a column kind in the layout's own order, which is what reordering changes.
  const auto place = [](const TLogViewerSettingData& l, std::int32_t kind) {
    return std::find_if(l.columns.begin(), l.columns.end(), [kind](const TColumnSetting& c) { return c.column_type == kind; }) -
           l.columns.begin();
  };
  EXPECT_LT(place(d.Dialog.Setting, ctWeathering1), place(d.Dialog.Setting, ctColor));
  // The grid keeps its rows.
  EXPECT_EQ(d.Caption(8), u"色調"_s);
  TLogViewerSettingData target;
  d.Dialog.ApplyToSetting(target);
  EXPECT_LT(place(target, ctWeathering1), place(target, ctColor));

  // A reset puts the default order back (and says nothing yet).
  d.Dialog.ResetButtonClick();
  EXPECT_FALSE(d.Dialog.Reordered);
  EXPECT_TRUE(d.Dialog.PanelText(4).endsWith(u"並替あり"_s));
  EXPECT_EQ(d.Dialog.PanelText(1), u"写真無し"_s);
  EXPECT_FALSE(d.Dialog.Setting.IsColumnOrderChanged());
}

TEST(ColumnSettingDialog, SlideOldLocksEveryRowAndOffersNothingToReorder) {
  TOpenDialog d(LayoutOf(ltSlideOld));
  // Starts at -1, so that a hook that never ran is not mistaken for an empty list.
  int offered = -1;
  TScopedReplaceHook hook([&](TReplaceColumnDialog& r) {
    offered = r.ItemList->count();
    r.reject();
  });
  d.Dialog.ReplaceColumnButton->click();
  EXPECT_EQ(offered, 0);
  // Set to answer Yes, so that a question could not be the reason why the tick stays.
  TZrMessageRecorder messages(ZrMsgYes);
  const bool before = d.Ticked(u"色調"_s);
  d.Click(u"色調"_s);
  EXPECT_EQ(d.Ticked(u"色調"_s), before);
}

TEST(ColumnSettingDialog, ShowColumnSettingDialogWritesOnlyOnApply) {
  TLogViewerSettingData layout = LayoutOf(ltRock2015);
  const TLogViewerSettingData original = layout;
  TScopedColumnHook cancel([](TColumnSettingDialog2& d) {
    // Something is changed before cancelling; otherwise an unchanged layout would prove nothing.
    d.WidthListSheet->SetCheckBoxState(0, 2, false);
    d.CancelButton->click();
  });
  EXPECT_FALSE(ShowColumnSettingDialog(nullptr, layout, -1));
  EXPECT_TRUE(layout == original);

  // Takes over the slot from the first guard, which is still in scope. At the end of the test both
  // clear it, which leaves it empty.
  TScopedColumnHook apply([](TColumnSettingDialog2& d) {
    d.WidthListSheet->SetCheckBoxState(0, 2, false);  // 標高
    d.ApplyButton->click();
  });
  EXPECT_TRUE(ShowColumnSettingDialog(nullptr, layout, -1));
  EXPECT_FALSE(layout.FindColumn(ctElevation)->show);
}

TEST(ColumnSettingDialog, TooWideTotalWithUntickedRowsIsShownOnTheScreen) {
  TLogViewerSettingData layout = LayoutOf(ltSoilSpt2015);
  // Makes sure there is an unticked row in the grid while the total is too wide.
  layout.FindColumn(ctThickness)->show = false;
  TOpenDialog d(layout, 2000);
  d.Dialog.activateWindow();
  ASSERT_TRUE(d.Ticked(u"深度"_s));
  // 150 mm for 深度 leaves too little of the 190.00 mm for the other ticked rows.
  d.Type(1, d.RowOf(u"深度"_s), u"150"_s);
  EXPECT_FALSE(d.Ticked(u"層厚"_s));
  EXPECT_TRUE(d.Dialog.PanelText(4).startsWith(u"幅の合計が印刷幅以上です("_s));
  EXPECT_FALSE(d.Dialog.ApplyButton->isEnabled());
  d.Grid()->scrollToTop();
  d.Grid()->SetColRow(1, 7);
  QApplication::processEvents();
  // With ZR_SCREENSHOT_DIR set, keeps a picture of the dialog there and holds it on the screen.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    d.Dialog.grab().save(shots + u"/column-dialog.png"_s);
    // An unset variable reads as 0, so the test does not linger unless a hold time is given.
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

}  // namespace
