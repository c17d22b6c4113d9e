// The core mass, remarks and free sheets on the real main window: their cells and checks, the
// rows back as items, the free texts kept as typed, the hovered free cell kept out of the
// window's editing state, and the samples through load, collect and save.
#include "Soileditfrm_coremasssheet.h"
#include "Soileditfrm_freesheet.h"
#include "Soileditfrm_remarksheet.h"

#include "Basicboringlogappsetting.h"
#include "Shelldialogs.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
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
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

TDepth D(const char16_t* text) { return TDepth(QString::fromUtf16(text)); }

class RangeSheetTest : public TSheetFormTest {
 protected:
};

TEST_F(RangeSheetTest, CoreMassCellsAreCheckedAndRowsStoredInGridOrder) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->CoreMassSheet;
  EXPECT_EQ(grid->RowCount(), 2);
  const struct {
    int Col;
    const char16_t* Typed;
    bool Valid;
    const char16_t* Shown;
  } cases[] = {
      {1, u"-1.5", false, u""}, {1, u"12.3", true, u"12.30"}, {1, u"12.345", true, u"12.34"}, {1, u"", true, u""},
      {2, u"abc", true, u"abc"},  // accepted by the cell, stored unset
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
    EXPECT_EQ(Type(*form, grid, c.Col, 1, QString::fromUtf16(c.Typed)), c.Valid);
    EXPECT_EQ(grid->Cells(c.Col, 1), QString::fromUtf16(c.Shown));
  }
  grid->SetRowCount(5);
  ASSERT_TRUE(Type(*form, grid, 1, 2, u"20"_s));  // a depth only
  ASSERT_TRUE(Type(*form, grid, 1, 3, u"5"_s));   // a shallower row below a deeper one
  ASSERT_TRUE(Type(*form, grid, 2, 3, u"2.35"_s));
  bool isFloat = false;
  QString format;
  grid->OnGetFloatFormat(grid, 2, 3, isFloat, format);
  EXPECT_TRUE(isFloat);
  EXPECT_EQ(format, u"0.0"_s);
  const TBoringLogDataLists lists = Collected(*form);
  ASSERT_EQ(lists.CoreMasses.size(), 3u);
  EXPECT_TRUE(lists.CoreMasses[0].Depth.IsNoValue());  // a mass-only row
  EXPECT_TRUE(lists.CoreMasses[0].Mass.IsNoValue());   // "abc"
  EXPECT_EQ(lists.CoreMasses[1].Depth, D(u"20"));
  EXPECT_TRUE(lists.CoreMasses[1].Mass.IsNoValue());
  EXPECT_EQ(lists.CoreMasses[2].Mass.GetValue(), 24);  // 2.35 rounds to 2.4
  TBoringLogData doc;
  doc.DataLists.CoreMasses = lists.CoreMasses;
  auto again = Loaded(doc);
  EXPECT_EQ(again->CoreMassSheet->RowCount(), 1 + 3 + 1);
  EXPECT_EQ(again->CoreMassSheet->Cells(2, 3), u"2.4"_s);
}

TEST_F(RangeSheetTest, RemarksKeepTheirRangesAsTypedAndSwitchTheInputMethodByColumn) {
  auto form = Loaded(TBoringLogData());
  TAdvStringGrid* grid = form->RemarkSheet;
  grid->SetRowCount(4);
  ASSERT_TRUE(Type(*form, grid, 2, 1, u"3"_s));
  EXPECT_EQ(grid->Cells(2, 1), u"3.00"_s);
  ASSERT_TRUE(Type(*form, grid, 1, 1, u"5"_s));  // upper below lower: kept
  EXPECT_FALSE(Type(*form, grid, 2, 1, u"-0.5"_s));
  EXPECT_FALSE(Type(*form, grid, 1, 1, u"-1"_s));
  EXPECT_EQ(grid->Cells(2, 1), u"3.00"_s);
  ASSERT_TRUE(Type(*form, grid, 3, 2, u"注記"_s));  // a title only
  const TBoringLogDataLists lists = Collected(*form);
  ASSERT_EQ(lists.Remarks.size(), 2u);
  EXPECT_EQ(lists.Remarks[0].UpperDepth, D(u"5"));
  EXPECT_EQ(lists.Remarks[0].Depth, D(u"3"));
  EXPECT_TRUE(lists.Remarks[1].UpperDepth.IsNoValue());
  EXPECT_TRUE(lists.Remarks[1].Depth.IsNoValue());
  EXPECT_EQ(lists.Remarks[1].Title, u"注記"_s);
  EXPECT_TRUE(lists.Remarks[1].Content.isEmpty());
  const auto& columns = RemarkSheetHolder().Frame.Columns();
  EXPECT_EQ(columns[0].Ime, soil_edit_sheet::imClose);
  EXPECT_EQ(columns[2].Ime, soil_edit_sheet::imOpen);
  EXPECT_EQ(columns[3].Ime, soil_edit_sheet::imOpen);
}

TEST_F(RangeSheetTest, FreeTextsKeepTheirBlanksAndEmptiedRowsCloseUp) {
  TBoringLogData doc;
  doc.DataLists.FreeInfos = {u" 先頭に空白"_s, u"中"_s, u"   "_s, u"末尾 "_s};
  auto form = Loaded(doc);
  TAdvStringGrid* grid = form->FreeSheet;
  EXPECT_EQ(grid->RowCount(), 1 + 4 + 1);
  EXPECT_EQ(Collected(*form).FreeInfos, doc.DataLists.FreeInfos);
  ASSERT_TRUE(Type(*form, grid, 1, 2, QString()));
  const QStringList want{u" 先頭に空白"_s, u"   "_s, u"末尾 "_s};
  EXPECT_EQ(Collected(*form).FreeInfos, want);
}

TEST_F(RangeSheetTest, HoveringTheFreeSheetLeavesTheRemarkCellsPreviousText) {
  TBoringLogData doc;
  TRemark remark;
  remark.UpperDepth = D(u"1");
  remark.Depth = D(u"2");
  doc.DataLists.Remarks = {remark};
  doc.DataLists.FreeInfos = {u"自由記述"_s};
  auto form = Loaded(doc);
  TAdvStringGrid* remarks = form->RemarkSheet;
  bool canSelect = true;
  remarks->OnSelectCell(remarks, 2, 1, canSelect);  // the remark depth is being edited
  ASSERT_EQ(form->FGridCommon.CellText, u"2.00"_s);
  TAdvStringGrid* free = form->FreeSheet;
  QString hint;
  free->OnGridHint(free, 1, 1, hint);
  EXPECT_EQ(hint, u"内容を入力してください。"_s);
  hint.clear();
  free->OnGridHint(free, 1, 1, hint);  // the same cell: the hint is left alone
  EXPECT_TRUE(hint.isEmpty());
  QString value = u"-1"_s;
  bool valid = true;
  remarks->OnCellValidate(remarks, 2, 1, value, valid);
  EXPECT_FALSE(valid);
  EXPECT_EQ(value, u"2.00"_s);
}

TEST_F(RangeSheetTest, EverySamplesFreeLinesComeBackTextForText) {
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), read, false));
    auto form = Loaded(read, read.Version.Version);
    EXPECT_EQ(Collected(*form).FreeInfos, read.DataLists.FreeInfos);
    QStringList want;
    for (const QString& text : read.DataLists.FreeInfos)
      if (!text.isEmpty()) want << text;
    EXPECT_EQ(CollectedThroughTheRows(*form).FreeInfos, want);
  }
}

TEST_F(RangeSheetTest, AnAddedCoreMassAndAChangedFreeLineReachBothSavedForms) {
  const QString path = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(path, sample, false));
  auto form = Loaded(sample, sample.Version.Version);
  form->FCurrentData = sample;
  TAdvStringGrid* mass = form->CoreMassSheet;
  const int row = mass->RowCount() - 1;
  ASSERT_TRUE(Type(*form, mass, 1, row, u"30"_s));
  ASSERT_TRUE(Type(*form, mass, 2, row, u"12.5"_s));
  TBoringLogData expected = sample;
  TCoreMass added;
  added.Depth = D(u"30");
  added.Mass.SetText(u"12.5"_s);
  expected.DataLists.CoreMasses.push_back(added);
  if (!sample.DataLists.FreeInfos.isEmpty()) {
    ASSERT_TRUE(Type(*form, form->FreeSheet, 1, 1, u"書き換えた行"_s));
    expected.DataLists.FreeInfos[0] = u"書き換えた行"_s;
  }
  expected.DataLists.FreeInfos.removeAll(QString());  // the free sheet keeps no empty line
  // The layer sheet rebuilds its lists by its own rules (its tests check those).
  bool layersChanged = false;
  form->SaveRockSoilSheet(expected.DataLists, layersChanged);
  QString want;
  ASSERT_TRUE(WriteBedText(want, expected, expected.Version));
  QTemporaryDir dir;
  for (const QString& file : {u"edited.bdf"_s, u"edited.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(form->SaveDocumentAs(dir.filePath(file)));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
    QString got;
    ASSERT_TRUE(WriteBedText(got, reread, reread.Version));
    EXPECT_EQ(got, want);
  }
}

// --- on the screen ---

TEST_F(RangeSheetTest, RemarksAndFreePageIsShownOnTheScreen) {
  TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
    d.SelAllButtonClick();
    if (d.isVisible()) d.done(QDialog::Rejected);
  };
  auto form = std::make_unique<TSoilEditForm>(
      QStringList{ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s)});
  form->CloseHook = [] {};
  form->resize(1000, 700);
  form->show();
  TShowTabVisibleSelectDialog::ModalHook = nullptr;
  const int page = form->SheetPageControls->indexOf(form->RemarkFreeTab);
  form->FTabStates.at(static_cast<std::size_t>(page)) = true;
  form->RemarkFreeTab->setEnabled(true);
  form->RemarkSheet->setEnabled(true);
  form->FreeSheet->setEnabled(true);
  form->SheetPageControls->setCurrentIndex(page);
  TAdvStringGrid* remarks = form->RemarkSheet;
  remarks->SetRowCount(3);
  remarks->SetCells(1, 1, u"2.00"_s);
  remarks->SetCells(2, 1, u"3.50"_s);
  remarks->SetCells(3, 1, u"孔曲がり"_s);
  remarks->SetCells(4, 1, u"3.2m付近で孔曲がりを確認"_s);
  QApplication::processEvents();
  EXPECT_TRUE(form->FreeSheet->isVisible());
  EXPECT_TRUE(remarks->isVisible());
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  form->grab().save(QDir(folder).filePath(u"stratedit-remark-free.png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

}  // namespace

// --- typed through the grid's own keys ---

// A row typed left to right in the last row, each cell left with Tab through the grid's key
// handling: the last Tab appends a row only after the typed text is the cell's, so the whole
// row reaches the lists; a text the cell's check refuses neither moves nor appends.
TEST_F(RangeSheetTest, ARowTypedWithTabInTheLastRowKeepsEveryValue) {
  struct Sheet {
    const char* Name;
    std::function<TAdvStringGrid*(TSoilEditForm&)> Grid;
    QStringList Typed;
    QStringList Shown;
    std::function<void(const TBoringLogDataLists&)> Check;
  };
  const Sheet sheets[] = {
      {"core mass", [](TSoilEditForm& f) { return f.CoreMassSheet; }, {u"30"_s, u"12.5"_s},
       {u"30.00"_s, u"12.5"_s},
       [](const TBoringLogDataLists& lists) {
         ASSERT_EQ(lists.CoreMasses.size(), 1u);
         EXPECT_EQ(lists.CoreMasses[0].Depth, D(u"30"));
         EXPECT_EQ(lists.CoreMasses[0].Mass.GetText(), u"12.5"_s);
       }},
      {"remarks", [](TSoilEditForm& f) { return f.RemarkSheet; }, {u"1"_s, u"2.5"_s, u"title"_s, u"body"_s},
       {u"1.00"_s, u"2.50"_s, u"title"_s, u"body"_s},
       [](const TBoringLogDataLists& lists) {
         ASSERT_EQ(lists.Remarks.size(), 1u);
         EXPECT_EQ(lists.Remarks[0].UpperDepth, D(u"1"));
         EXPECT_EQ(lists.Remarks[0].Depth, D(u"2.5"));
         EXPECT_EQ(lists.Remarks[0].Title, u"title"_s);
         EXPECT_EQ(lists.Remarks[0].Content, u"body"_s);
       }},
  };
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE(sheet.Name);
    auto form = Loaded(TBoringLogData());
    TAdvStringGrid* grid = sheet.Grid(*form);
    const int row = grid->RowCount() - 1;
    const int rows = grid->RowCount();
    grid->SetColRow(grid->FixedCols(), row);
    grid->SetEditMode(true);
    // Key by key as the grid hands them on: to the open editor, else to the grid, which opens
    // the cell's editor on a typed key (the window is not shown: no focus moves in between).
    const auto typeAndTab = [grid](const QString& text) {
      const auto target = [grid] {
        return grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid);
      };
      if (auto* edit = qobject_cast<QLineEdit*>(target())) edit->selectAll();
      for (const QChar c : text) QTest::keyClick(target(), c.toLatin1());
      QTest::keyClick(target(), Qt::Key_Tab);
    };
    // A negative depth is refused: the cell stays current and empty.
    typeAndTab(u"-1"_s);
    EXPECT_EQ(grid->Col(), grid->FixedCols());
    EXPECT_EQ(grid->Cells(grid->FixedCols(), row), u""_s);
    for (const QString& text : sheet.Typed) typeAndTab(text);
    EXPECT_EQ(grid->RowCount(), rows + 1);
    EXPECT_EQ(grid->Row(), row + 1);
    QStringList shown;
    for (qsizetype i = 0; i < sheet.Typed.size(); ++i) shown << grid->Cells(grid->FixedCols() + static_cast<int>(i), row);
    EXPECT_EQ(shown, sheet.Shown);
    sheet.Check(Collected(*form));
  }
}
