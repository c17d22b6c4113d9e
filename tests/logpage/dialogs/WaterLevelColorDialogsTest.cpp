/*
 * Checks the dialog that picks which water level readings are drawn and the dialog that sets table
 * colours, both through their grids. Readings are built by Reading and grouped per file by Entry;
 * the grid's check boxes map to the Draw flag, which Flags collects after the dialog has closed.
 * Mouse clicks and button presses run in a TModalRun body while the Show call is open. Both
 * dialogs must hand changes back on Apply or OK and leave the caller's data alone on Cancel.
 */
#include "Boringlogtablecolorsettingdlg.h"
#include "DialogTestSupport.h"
#include "Selwaterleveldlg.h"
#include "ZrAdvStringGrid.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Depths are whole numbers with 100000 to the metre, so 150000 is shown as 1.50. Draw is not set
// here and keeps its default, which the tests expect to be checked.
TDateWaterInfo Reading(const QString& date, int work, const QString& workText, int depth, int kind,
                       const QString& remark = QString()) {
  TDateWaterInfo r;
  r.Date = date;
  r.DrillingStateCode = work;
  r.DrillingState = workText;
  r.WaterLevel = TDepth(depth);
  r.WaterLevelTypeCode = kind;
  r.WaterLevelTypeRemark = remark;
  return r;
}

TWaterLevelCopyList Entry(const QString& name, const TDateWaterInfoList& readings) {
  TWaterLevelCopyList e;
  e.name = name;
  e.water_levels = readings;
  return e;
}

std::vector<bool> Flags(const TWaterLevelCopyList& e) {
  std::vector<bool> flags;
  for (const TDateWaterInfo& r : e.water_levels) flags.push_back(r.Draw);
  return flags;
}

// False both for a clear box and for a cell whose state cannot be read; use HasCheckBox to tell
// whether a box is there at all.
bool Checked(TAdvStringGrid* sheet, int row) {
  bool state = false;
  return sheet->GetCheckBoxState(0, row, state) && state;
}

// Sends the click to the viewport, the child widget that takes a grid's mouse input and to which
// the cell rectangle is relative. Each call toggles the box.
void ClickCheck(TAdvStringGrid* sheet, int row) {
  QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, sheet->CellRect(0, row).center());
}

// The readings of the button "作業後水位と水位無しを非選択", with whether it keeps each one checked.
const TDateWaterInfoList kMixed{
    Reading(u"2024-05-01"_s, 1, QString(), 150000, 12, u"朝"_s),   // start of work: kept
    Reading(u"2024-05-01"_s, 3, QString(), 160000, 12),             // end of work
    Reading(u"2024-05-02"_s, 2, QString(), 170000, 21),             // no water
    Reading(u"2024-05-02"_s, 4, QString(), -9999000, 12),           // not measured: no depth
    Reading(u"2024-05-03"_s, 0, u"休工"_s, 200000, 4),              // own work text: kept
    Reading(u"2024-05-03"_s, 5, u"観測"_s, 210000, 11),             // no water
    Reading(u"2024-05-04"_s, 4, QString(), 9999000, 0),             // 99.99 m is a depth: kept
};
// Parallel to kMixed by index. Index 1 falls to work code 3, indexes 2 and 5 to kinds 21 and 11,
// index 3 to its missing depth. Index 6 has the same work code 4 as index 3 and stays, so that
// code alone does not clear a check.
const std::vector<bool> kKeptByWorkAfter{true, false, false, false, true, false, true};

TEST(SelectWaterLevelDialog, NoListShowsNothing) {
  // The counter proves that the dialog never opened, which the false result alone could not tell
  // from a Cancel.
  int shown = 0;
  TModalRun<TSelectWaterLevelDialog> run([&](TSelectWaterLevelDialog&) { ++shown; });
  TWaterLevelCopyLists none;
  EXPECT_FALSE(ShowSelectWaterLevelDialog(none, {}));
  EXPECT_EQ(shown, 0);
}

TEST(SelectWaterLevelDialog, GridShowsTheReadingsTextsAndOnlyChecksTakeInput) {
  // Tab captions use the entry's name if there is one, otherwise the file name without its last
  // extension: BOR.3.bdf gives BOR.3. The third path has backslashes, so both separators have to
  // be understood. Entries and paths match by index.
  TWaterLevelCopyLists entries{Entry(QString(), kMixed), Entry(u"BOR-2 本孔"_s, {}), Entry(QString(), {})};
  const QStringList paths{u"/data/調査/BOR-1.xml"_s, u"/data/BOR-2.bdf"_s, u"C:\\調査\\BOR.3.bdf"_s};
  TModalRun<TSelectWaterLevelDialog> run([&](TSelectWaterLevelDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"表示する水位の選択"_s);
    ASSERT_EQ(d.LogFilesTab->count(), 3);
    EXPECT_EQ(d.LogFilesTab->tabText(0), u"BOR-1"_s);
    EXPECT_EQ(d.LogFilesTab->tabText(1), u"BOR-2 本孔"_s);
    EXPECT_EQ(d.LogFilesTab->tabText(2), u"BOR.3"_s);
    TAdvStringGrid* s = d.WaterLevelSheet;
    EXPECT_EQ(s->Cells(0, 0), u"☑"_s);
    EXPECT_EQ(s->Cells(5, 0), u"備考"_s);
    // One header row plus the seven readings; reading k therefore sits in row 1 + k.
    ASSERT_EQ(s->RowCount(), 1 + 7);
    // Codes 1 to 4 give fixed texts, while the readings with codes 0 and 5 show their own text, 休工
    // and 観測.
    const QStringList work{u"作業開始時"_s, u"作業終了時"_s, u"作業中"_s, u"掘削完了後"_s, u"休工"_s, u"観測"_s, u"掘削完了後"_s};
    const QStringList depth{u"1.50"_s, u"1.60"_s, u"1.70"_s, QString(), u"2.00"_s, u"2.10"_s, u"99.99"_s};
    const QStringList kind{u"清水位不圧"_s, u"清水位不圧"_s, u"水位無し"_s, u"清水位不圧"_s, u"宙水"_s, u"水位無し"_s, QString()};
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(s->Cells(2, 1 + k), work[k]) << k;
      EXPECT_EQ(s->Cells(3, 1 + k), depth[k]) << k;
      EXPECT_EQ(s->Cells(4, 1 + k), kind[k]) << k;
      EXPECT_TRUE(Checked(s, 1 + k));
    }
    EXPECT_EQ(s->Cells(1, 1), u"2024-05-01"_s);
    EXPECT_EQ(s->Cells(5, 1), u"朝"_s);
    EXPECT_EQ(s->EditorTypeOf(0, 1), edCheckBox);
    for (int c = 1; c < 6; ++c) {
      EXPECT_EQ(s->EditorTypeOf(c, 1), edNone) << c;
      EXPECT_TRUE(s->IsCellFixed(c, 1)) << c;
    }
    ClickCheck(s, 1);
    EXPECT_FALSE(Checked(s, 1));
    KeepShot(d, u"select-water-level.png"_s);
    // The second click restores the check, so applying must return the entries unchanged.
    ClickCheck(s, 1);
    // A file without readings: one empty row without a check box.
    d.LogFilesTab->setCurrentIndex(1);
    // Row 0 is the header and row 1 the blank one.
    EXPECT_EQ(s->RowCount(), 2);
    EXPECT_FALSE(s->HasCheckBox(0, 1));
    EXPECT_TRUE(s->Cells(2, 1).isEmpty());
    d.ApplyButton->click();
  });
  // Taken before the dialog opens, since the body above does not run until the next call.
  const TWaterLevelCopyLists given = entries;
  EXPECT_TRUE(ShowSelectWaterLevelDialog(entries, paths));
  EXPECT_EQ(entries, given);
}

TEST(SelectWaterLevelDialog, ChecksSurviveTabsAndAreLostOnCancel) {
  const TDateWaterInfoList two{Reading(u"2024-06-01"_s, 1, QString(), 100000, 12),
                               Reading(u"2024-06-02"_s, 2, QString(), 110000, 12)};
  const TWaterLevelCopyLists given{Entry(u"A"_s, two), Entry(u"B"_s, two)};
  for (const bool apply : {false, true}) {
    TWaterLevelCopyLists entries = given;
    TModalRun<TSelectWaterLevelDialog> run([&](TSelectWaterLevelDialog& d) {
      TAdvStringGrid* s = d.WaterLevelSheet;
      // Row 2 is the second reading, so tab A now has checked, clear.
      ClickCheck(s, 2);
      d.LogFilesTab->setCurrentIndex(1);
      // Both tabs share one grid, which is refilled on a switch; B keeps its own checks and is not
      // touched by the click made on A.
      EXPECT_TRUE(Checked(s, 2));
      d.UncheckAllButton->click();
      d.LogFilesTab->setCurrentIndex(0);
      // Unchecking all on B left A alone: row 1 is still checked and row 2 is still clear from the
      // click.
      EXPECT_TRUE(Checked(s, 1));
      EXPECT_FALSE(Checked(s, 2));
      d.LogFilesTab->setCurrentIndex(1);
      EXPECT_FALSE(Checked(s, 1));
      d.CheckAllButton->click();
      // B goes from both checked to clear, checked. Apply has to collect the current tab as well,
      // or this last click would be missing from the flags.
      ClickCheck(s, 1);  // toggled on the current tab, then applied without a switch
      (apply ? d.ApplyButton : d.CancelButton)->click();
    });
    EXPECT_EQ(ShowSelectWaterLevelDialog(entries, {}), apply);
    if (!apply) {
      // The tab switches have already stored checks by now, so they must have gone into a copy and
      // not into the caller's entries.
      EXPECT_EQ(entries, given);
    } else {
      EXPECT_EQ(Flags(entries[0]), (std::vector<bool>{true, false}));
      EXPECT_EQ(Flags(entries[1]), (std::vector<bool>{false, true}));
    }
  }
}

TEST(SelectWaterLevelDialog, WorkAfterButtonClearsEndOfWorkNoWaterAndNoDepthOnly) {
  TWaterLevelCopyLists entries{Entry(u"A"_s, kMixed)};
  // Index 4 passes the keep rule but starts clear, so a button that rewrote the flags instead of
  // just clearing them would check it.
  entries[0].water_levels[4].Draw = false;  // it never sets a check
  TModalRun<TSelectWaterLevelDialog> run([](TSelectWaterLevelDialog& d) {
    d.UncheckWorkAfterButton->click();
    d.ApplyButton->click();
  });
  EXPECT_TRUE(ShowSelectWaterLevelDialog(entries, {}));
  std::vector<bool> expected = kKeptByWorkAfter;
  expected[4] = false;
  EXPECT_EQ(Flags(entries[0]), expected);
}

TEST(SelectWaterLevelDialog, KindAndWorkTextsFollowTheirCodes) {
  // Two-digit codes build the text from both digits: 1 and 2 in the tens give 清水位 and 泥水位, while
  // 2, 3 and 5 in the ones give 不圧, 被圧 and 自噴, so 23 is 泥水位被圧. A 9 adds nothing in either place,
  // as 19 and 92 show. A final 1 replaces the whole text by 水位無し.
  const std::pair<int, QString> kinds[] = {{12, u"清水位不圧"_s}, {21, u"水位無し"_s}, {4, u"宙水"_s},
                                           {11, u"水位無し"_s}, {0, QString()},      {23, u"泥水位被圧"_s},
                                           {15, u"清水位自噴"_s}, {19, u"清水位"_s},  {92, u"不圧"_s}};
  for (const auto& [code, text] : kinds) EXPECT_EQ(WaterLevelKindText(code), text) << code;
  EXPECT_EQ(WaterLevelKindText(kNoValueInt), QString());
  // Codes without a text of their own fall back to the reading's text; code 3 below ignores it.
  for (const int code : {0, 5, -1}) {
    EXPECT_EQ(WaterLevelWorkStatusText(Reading(QString(), code, u"その他"_s, 0, 0)), u"その他"_s) << code;
  }
  EXPECT_EQ(WaterLevelWorkStatusText(Reading(QString(), 3, u"その他"_s, 0, 0)), u"作業終了時"_s);
}

// ---- colours ----

TBoringLogTableColorSetting RockClasses() {
  TBoringLogTableColorSetting table;
  // The codes are deliberately out of numeric order here: if the dialog sorted the rows, the
  // comparison with the given table would fail.
  const std::pair<int, QString> rows[] = {{3, u"B"_s}, {1, u"CH"_s}, {7, u"CM"_s}, {2, u"CL"_s}, {5, u"D"_s}};
  for (const auto& [code, symbol] : rows) table.Items.append({code, symbol, 0xFFFFFF});
  table.SetDefaultRockClassColors();
  return table;
}

TEST(BoringLogTableColorSettingDialog, EmptyListGivesTrue) {
  // Unlike the water level dialog, this one opens with nothing to show and returns true on OK. Row
  // 1 is still there but offers no colour editor.
  TBoringLogTableColorSetting table;
  TModalRun<TBoringLogTableColorSettingDialog> run([](TBoringLogTableColorSettingDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"色の設定"_s);
    EXPECT_EQ(d.ColorSheet->EditorTypeOf(1, 1), edNone);
    d.OkButton->click();
  });
  EXPECT_TRUE(ShowBoringLogTableColorSettingDialog(nullptr, table));
  EXPECT_TRUE(table.Items.isEmpty());
}

TEST(BoringLogTableColorSettingDialog, PickedColourComesBackWithCodesAndSymbolsInOrder) {
  const TBoringLogTableColorSetting given = RockClasses();
  for (const bool apply : {true, false}) {
    TBoringLogTableColorSetting table = given;
    // Lives outside the body because the expected table is built after the dialog has gone.
    std::int32_t picked = -1;
    TModalRun<TBoringLogTableColorSettingDialog> run([&](TBoringLogTableColorSettingDialog& d) {
      TAdvStringGrid* s = d.ColorSheet;
      EXPECT_EQ(s->Cells(0, 0), u"記号"_s);
      EXPECT_EQ(s->Cells(1, 0), u"色"_s);
      EXPECT_EQ(s->Cells(0, 3), u"CM"_s);
      // Row 3 is Items[2], as row 0 is the header. Grid colours are signed and item colours
      // unsigned, hence the cast.
      EXPECT_EQ(s->CellColor(1, 3), static_cast<std::int32_t>(given.Items[2].color));
      EXPECT_EQ(s->EditorTypeOf(0, 3), edNone);
      EXPECT_EQ(s->EditorTypeOf(1, 3), edColorPickerDropDown);
      EXPECT_EQ(s->ColorSelector().SelectionStyle, csDiscrete);
      EXPECT_EQ(s->ColorSelector().Columns, 24);
      KeepShot(d, u"table-color-setting.png"_s);
      s->SetColRow(1, 3);
      s->SetEditMode(true);
      auto* picker = qobject_cast<TGridColorPickerDropDown*>(s->InplaceEditor());
      ASSERT_NE(picker, nullptr);
      TGridColorPopup* popup = picker->DropDown();
      ASSERT_NE(popup, nullptr);
      // With 24 columns, index 30 is the seventh swatch of the second row (24 + 6).
      picked = s->ColorSelector().Colors.value(30);
      popup->Swatch(30)->click();
      s->HideInplaceEdit();
      EXPECT_EQ(s->CellColor(1, 3), picked);
      (apply ? d.OkButton : d.CancelButton)->click();
    });
    EXPECT_EQ(ShowBoringLogTableColorSettingDialog(nullptr, table), apply);
    // Comparing whole tables also covers the other four rows and shows that codes, symbols and
    // order came through.
    TBoringLogTableColorSetting expected = given;
    if (apply) expected.Items[2].color = static_cast<std::uint32_t>(picked);
    EXPECT_EQ(table, expected);
  }
}

}  // namespace
