// The SPT, site-test and hole sheets of Stratsum's main window, on the real window with the
// take-off file of the four sample logs open: what they show, what they store, their checks
// and undo, the further-hole panels built and deleted, and the summary that follows them.
#include "Accumulatesettingdlg.h"
#include "Accumulatesumsheet.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatemain_boring.h"
#include "Bedaccumulatemain_common.h"
#include "Bedaccumulatemain_sitetest.h"
#include "Bedaccumulatemain_spt.h"
#include "Boringlistfrm.h"
#include "Labotestdefinition.h"
#include "Loadaccumulatedata.h"
#include "TakeoffFixture.h"
#include "Varenadvstringgridundo.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace stratsum;

namespace {

constexpr int kNo1 = 0;
constexpr int kBr_5 = 1;  // tab 2 is the second sample, Br5, unused here
constexpr int kBH1 = 3;

class StratsumHoleSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(ZrTestBinDir());
    FStore = std::make_unique<TBoringLogSetting>();
    const QString labo = GetDefaultLaboTestFilePath();
    if (!QFileInfo::exists(labo)) {
      ASSERT_TRUE(QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/BedAccumulate/DefaultLaboTest.dat"_s, labo));
    }
    FFixture = FHome.Root() + u"/fixture.vbalset"_s;
    ASSERT_TRUE(MakeTakeoffFixture().WriteJson(FFixture));
    FForm = std::make_unique<TBedAccumulateForm>(QStringList{FFixture});
    FForm->show();
    QApplication::processEvents();
    ASSERT_EQ(FForm->SettingData.datas.size(), 4u);
    FMessages.Clear();
  }
  void TearDown() override {
    if (FForm) FForm->hide();
    FForm.reset();
    SetFileDialogHook(nullptr);
    TBoringListForm::ModalHook = nullptr;
    SetAccumulateSumHook(nullptr);
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  TBedAccumulateForm& Form() { return *FForm; }
  void Select(int tab) {
    Form().BoringTabs->setCurrentIndex(tab);
    QApplication::processEvents();
  }
  static QStringList Row(const TAdvStringGrid* grid, int row) {
    QStringList cells;
    for (int c = 1; c < grid->ColCount(); ++c) cells.append(grid->Cells(c, row));
    return cells;
  }
  // Commits a text through the cell's in-place editor, as typing and Enter do.
  static void Type(TAdvStringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->SetColRow(col, row);
    grid->SetEditMode(true);
    if (auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor())) {
      edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(grid->InplaceEditor())) {
      ASSERT_GE(combo->findText(text), 0) << text.toStdString();
      combo->setCurrentIndex(combo->findText(text));
    } else {
      FAIL() << "no editor in " << col << ", " << row;
    }
    grid->HideInplaceEdit();
  }
  // A cell check as the grid runs it: the cell selected first, then the new text validated.
  static bool Check(TAdvStringGrid* grid, int col, int row, QString& text) {
    grid->SetColRow(col, row);
    bool valid = true;
    grid->OnCellValidate(grid, col, row, text, valid);
    return valid;
  }
  static int Steps(const TAdvStringGrid* grid) {
    return TVarenAdvStringGridUndoSet::FromTag(grid->Tag)->History()->Count();
  }
  QString StatusText() { return Form().BedAccumulateStatusPanel0->text(); }
  // The summary window's tables, as the output command builds them.
  void WithSummary(const std::function<void(TAccumulateSumForm&)>& look) {
    SetAccumulateSumHook([&](TAccumulateSumForm& sum) {
      look(sum);
      sum.close();
    });
    Form().moSheet->trigger();
    SetAccumulateSumHook(nullptr);
  }
  // The cell of a table in the row of a boring name (column 1) and the column headed `header`
  // in one of the header rows.
  static QString SumCell(const TAdvStringGrid* grid, const QString& boring, const QString& header, int firstCol = 1) {
    int row = -1;
    for (int r = 1; r < grid->RowCount(); ++r)
      if (grid->Cells(1, r) == boring) row = r;
    for (int c = firstCol; c < grid->ColCount(); ++c)
      for (int r = 1; r <= 4; ++r)
        if (grid->Cells(c, r) == header && row > 0) return grid->Cells(c, row);
    return u"<none>"_s;
  }

  TZrMessageRecorder FMessages{ZrMsgOk};
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TBedAccumulateForm> FForm;
  QString FFixture;
};

// --- the SPT sheet ---

TEST_F(StratsumHoleSheetsTest, SptSheetShowsEverySptReadOnlyButItsClass) {
  TAdvStringGrid* g = Form().SPTSheet;
  EXPECT_EQ(Row(g, 0), (QStringList{u"上端深度"_s, u"下端深度"_s, u"地層名(分布cm)"_s, u"土質区分"_s}));
  const int widths[] = {20, 71, 70, 142, 114};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(g->columnWidth(c), widths[c]);
  ASSERT_EQ(g->RowCount(), 21);
  EXPECT_TRUE(g->isEnabled());
  EXPECT_EQ(Row(g, 1), (QStringList{u"1.00"_s, u"1.54"_s, u"粘土"_s, u"粘土・シルト"_s}));
  EXPECT_EQ(*SptClassChoices(), Form().SettingData.soil_type_spt.Names);
  EXPECT_NE(TVarenAdvStringGridUndoSet::FromTag(g->Tag), nullptr);
  // Columns 1 to 3 are fixed cells with no editor; column 4 is a drop-down list.
  for (int c = 1; c <= 3; ++c) {
    EXPECT_TRUE(g->IsCellFixed(c, 1)) << c;
    g->SetColRow(c, 1);
    g->SetEditMode(true);
    EXPECT_EQ(g->InplaceEditor(), nullptr) << c;
  }
  EXPECT_FALSE(g->IsCellFixed(4, 1));
  EXPECT_EQ(g->EditorTypeOf(4, 1), edComboList);

  Select(kBr_5);
  int row = -1;
  for (int r = 1; r < g->RowCount(); ++r)
    if (g->Cells(1, r) == u"11.15"_s) row = r;
  ASSERT_GT(row, 0);
  EXPECT_EQ(Row(g, row), (QStringList{u"11.15"_s, u"11.48"_s, u"砂礫(25.0cm), 粘土質砂礫(25.0cm)"_s, QString()}));

  // BH-1 has take-off data but no SPT: one empty, disabled row.
  Select(kBH1);
  ASSERT_TRUE(Form().CurrentData->spts.empty());
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(Row(g, 1), (QStringList{QString(), QString(), QString(), QString()}));
  EXPECT_FALSE(g->isEnabled());
  Select(kNo1);
  EXPECT_TRUE(g->isEnabled());
}

TEST_F(StratsumHoleSheetsTest, SptHintsShowOnlyWhenTheCellChanges) {
  const std::pair<int, QString> hints[] = {
      {0, QString()},
      {1, u"標準貫入試験上端深度です"_s},
      {2, u"標準貫入試験下端深度です"_s},
      {3, u"試験範囲および予備撃ち等(推定)範囲における土質区分です"_s},
      {4, u"標準貫入試験の積算区分を選択してください"_s},
      {5, QString()}};
  for (const auto& [col, hint] : hints) {
    EXPECT_EQ(SptColumnHint(col), hint) << col;
    QString cellHint = u"x"_s;
    Form().SPTSheetGridHint(Form().SPTSheet, col, 1, cellHint);
    EXPECT_EQ(cellHint, hint) << col;
  }
  TAdvStringGrid* g = Form().SPTSheet;
  g->setFocus();
  bool can = true;
  Form().SPTSheetSelectCell(g, 4, 2, can);
  EXPECT_EQ(StatusText(), SptColumnHint(4));
  ShowStatusText(Form(), u"other"_s);
  Form().SPTSheetSelectCell(g, 4, 2, can);
  EXPECT_EQ(StatusText(), u"other"_s);
  Form().SPTSheetSelectCell(g, 3, 2, can);
  EXPECT_EQ(StatusText(), SptColumnHint(3));
  EXPECT_TRUE(can);
}

TEST_F(StratsumHoleSheetsTest, SptClassChosenAndStoredMovesOneCountInTheSummary) {
  Select(kBr_5);
  TAdvStringGrid* g = Form().SPTSheet;
  int row = -1;
  for (int r = 1; r < g->RowCount(); ++r)
    if (g->Cells(1, r) == u"11.15"_s) row = r;
  ASSERT_GT(row, 0);
  QString unknownBefore, clayBefore;
  WithSummary([&](TAccumulateSumForm& sum) {
    unknownBefore = SumCell(sum.TestSamplingSumSheet, u"Br.5"_s, u"区分不明"_s);
    clayBefore = SumCell(sum.TestSamplingSumSheet, u"Br.5"_s, u"粘土・シルト"_s);
  });
  ASSERT_FALSE(Form().Modified);
  Type(g, 4, row, u"粘土・シルト"_s);
  EXPECT_EQ(g->Cells(4, row), u"粘土・シルト"_s);
  EXPECT_TRUE(Form().Modified);
  EXPECT_EQ(Steps(g), 1);
  // Not yet in the record; the output stores the sheet first.
  EXPECT_EQ(Form().CurrentData->spts[static_cast<std::size_t>(row - 1)].accumulate_soil, QString());
  WithSummary([&](TAccumulateSumForm& sum) {
    EXPECT_EQ(SumCell(sum.TestSamplingSumSheet, u"Br.5"_s, u"区分不明"_s).toInt(), unknownBefore.toInt() - 1);
    EXPECT_EQ(SumCell(sum.TestSamplingSumSheet, u"Br.5"_s, u"粘土・シルト"_s).toInt(), clayBefore.toInt() + 1);
  });
  EXPECT_EQ(Form().CurrentData->spts[static_cast<std::size_t>(row - 1)].accumulate_soil, u"粘土・シルト"_s);

  // Undo goes back in this sheet only; the record keeps what was stored until the next store.
  Form().BoringTabs->setFocus();
  TVarenAdvStringGridUndoSet::FromTag(g->Tag)->History()->Undo();
  EXPECT_EQ(g->Cells(4, row), QString());
}

// --- the site-test sheet ---

TEST_F(StratsumHoleSheetsTest, SiteTestSheetOfALugeonBoringStoresTheChosenClassOnly) {
  // 21-B-89 joins the take-off through the boring list.
  const QString path = TakeoffFixturePath(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  SetFileDialogHook([&path](const TZrFileDialogRequest&, QString& fileName) {
    fileName = path;
    return true;
  });
  TBoringListForm::ModalHook = [](TBoringListForm& list) {
    list.AddButtonClick();
    list.ApplyButton->click();
  };
  Form().mfSelectBoring->trigger();
  ASSERT_EQ(Form().SettingData.datas.size(), 5u);
  Select(4);
  ASSERT_EQ(Form().BoringTabs->tabText(4), u"21-B-89"_s);
  TAdvStringGrid* g = Form().SiteTestSheet;
  EXPECT_EQ(Row(g, 0), (QStringList{u"上端深度"_s, u"下端深度"_s, u"試験名"_s, u"積算区分"_s}));
  ASSERT_EQ(g->RowCount(), 11);
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(g->Cells(3, r), u"ルジオン試験"_s) << r;
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(g->IsCellFixed(c, r));
    EXPECT_FALSE(g->IsCellFixed(4, r));
  }
  EXPECT_EQ(g->EditorTypeOf(4, 1), edComboList);
  EXPECT_EQ(*SiteTestChoices(), Form().SettingData.site_test.Names);

  const std::vector<TAccumulateSiteTest> before = Form().CurrentData->site_tests;
  Type(g, 4, 2, u"その他"_s);
  EXPECT_TRUE(Form().Modified);
  // A row appended below the tests is never stored.
  g->AppendRow();
  g->SetCells(4, 11, u"その他"_s);
  Form().StoreBoring();
  const std::vector<TAccumulateSiteTest>& after = Form().CurrentData->site_tests;
  ASSERT_EQ(after.size(), 10u);
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].accumulate_test, i == 1 ? u"その他"_s : before[i].accumulate_test) << i;
    EXPECT_EQ(after[i].Text, before[i].Text);
    EXPECT_EQ(after[i].Depth, before[i].Depth);
  }
  WithSummary([&](TAccumulateSumForm& sum) {
    EXPECT_EQ(SumCell(sum.TestSamplingSumSheet, u"21-B-89"_s, u"その他"_s), u"1"_s);
  });

  // Hints, stripes and the choice editor.
  const std::pair<int, QString> hints[] = {{1, u"原位置試験上端深度です"_s}, {2, u"原位置試験下端深度です"_s},
                                           {3, u"原位置試験名です"_s},
                                           {4, u"原位置試験の積算区分を選択してください"_s}, {0, QString()}};
  for (const auto& [col, hint] : hints) EXPECT_EQ(SiteTestSheetColumnHint(col), hint);
  QBrush brush(Qt::white);
  TGridCellFont font;
  Form().SiteTestSheetGetCellColor(g, 2, 4, brush, font);
  EXPECT_EQ(brush.color(), GridColorToQColor(0xF0FFFF));
  Form().SiteTestSheetGetCellColor(g, 1, 4, brush, font);
  EXPECT_EQ(brush.color(), GridColorToQColor(0xD0F8F8));
  brush = QBrush(Qt::white);
  Form().SiteTestSheetGetCellColor(g, 1, 3, brush, font);
  EXPECT_EQ(brush.color(), QColor(Qt::white));
}

TEST_F(StratsumHoleSheetsTest, SiteTestSheetWithoutTestsOrBoringShowsOneEmptyRow) {
  TAdvStringGrid* g = Form().SiteTestSheet;
  Select(kNo1);
  ASSERT_EQ(Form().CurrentData->site_tests.size(), 1u);
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_FALSE(g->Cells(3, 1).isEmpty());
  Select(kBr_5);
  ASSERT_TRUE(Form().CurrentData->site_tests.empty());
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(Row(g, 1), (QStringList{QString(), QString(), QString(), QString()}));
  Select(kNo1);
  ShowSiteTestSheet(&Form(), nullptr, false);
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(Row(g, 1), (QStringList{QString(), QString(), QString(), QString()}));

  // The re-check empties only the classes that left the list.
  ShowSiteTestSheet(&Form(), Form().CurrentData, false);
  g->SetCells(4, 1, u"その他"_s);
  ShowSiteTestSheet(&Form(), Form().CurrentData, true);
  EXPECT_EQ(g->Cells(4, 1), u"その他"_s);
  Form().SettingData.site_test.Names.removeAll(u"その他"_s);
  ShowSiteTestSheet(&Form(), Form().CurrentData, true);
  EXPECT_EQ(g->Cells(4, 1), QString());
  EXPECT_FALSE(g->Cells(3, 1).isEmpty());
}

// --- the hole panels ---

TEST_F(StratsumHoleSheetsTest, HolePanelsShowTheHolesOfTheBoring) {
  TBedAccumulateForm& f = Form();
  // No.1: one hole, the further area hidden.
  EXPECT_TRUE(f.OthersScrollBox->isHidden());
  EXPECT_EQ(f.PilotGroup->title(), u"本孔"_s);
  EXPECT_EQ(f.PilotPoreSizeSheet->objectName(), u"PilotPoreSizeSheet"_s);
  EXPECT_EQ(Row(f.PilotPoreSizeSheet, 0), (QStringList{u"下端深度"_s, u"孔径"_s}));

  Select(kBH1);
  TAdvStringGrid* pilot = f.PilotPoreSizeSheet;
  ASSERT_EQ(pilot->RowCount(), 4);
  EXPECT_EQ(Row(pilot, 1), (QStringList{u"36.40"_s, u"86"_s}));
  EXPECT_EQ(Row(pilot, 2), (QStringList{u"120.00"_s, u"66"_s}));
  EXPECT_EQ(Row(pilot, 3), (QStringList{QString(), QString()}));
  EXPECT_EQ(f.PilotLengthBox->text(), u"120.00m"_s);
  EXPECT_TRUE(f.PilotAllCoreRadio->isChecked());
  EXPECT_TRUE(f.OthersScrollBox->isHidden());
  TVarenAdvStringGridUndoSet* pilotSet = TVarenAdvStringGridUndoSet::FromTag(pilot->Tag);
  ASSERT_NE(pilotSet, nullptr);
  Select(kNo1);
  Select(kBH1);
  EXPECT_EQ(TVarenAdvStringGridUndoSet::FromTag(pilot->Tag), pilotSet);  // one set for the run

  // Three holes: Other1Group and one built panel a panel width to its right.
  TAccumulateBoring second;
  second.Depth = TDepth(u"10.00"_s);
  second.is_all_core = true;
  TDepthIntObject size;
  size.Depth = TDepth(u"10.00"_s);
  size.Value = 116;
  second.pore_sizes.push_back(size);
  TAccumulateBoring third;
  size.Depth = TDepth(u"7.50"_s);
  size.Value = kNoValueInt;
  third.pore_sizes.push_back(size);
  third.Depth = size.Depth;
  f.CurrentData->borings.push_back(second);
  f.CurrentData->borings.push_back(third);
  f.ShowBoring();
  EXPECT_FALSE(f.OthersScrollBox->isHidden());
  const QList<QGroupBox*> groups = OtherHoleGroups(&f);
  ASSERT_EQ(groups.size(), 2);
  EXPECT_EQ(groups[0], f.Other1Group);
  EXPECT_TRUE(f.Other1Group->isVisible());
  EXPECT_EQ(Row(f.Other1PoreSizeSheet, 1), (QStringList{u"10.00"_s, u"116"_s}));
  EXPECT_TRUE(f.Other1AllCoreRadio->isChecked());
  QGroupBox* built = groups[1];
  EXPECT_EQ(built->objectName(), u"Other2Group"_s);
  EXPECT_EQ(built->title(), u"別孔2"_s);
  EXPECT_EQ(built->x(), f.Other1Group->x() + f.Other1Group->width());
  EXPECT_EQ(built->y(), f.Other1Group->y());
  EXPECT_EQ(built->size(), f.Other1Group->size());
  EXPECT_TRUE(built->isVisible());
  EXPECT_EQ(ZrControlTag(built), 2);
  QRadioButton* allCore = nullptr;
  QRadioButton* noneCore = nullptr;
  TAdvStringGrid* sheet = nullptr;
  QLabel* length = nullptr;
  FindHoleControls(built, allCore, noneCore, sheet, length);
  ASSERT_TRUE(allCore && noneCore && sheet && length);
  EXPECT_EQ(sheet->objectName(), u"Other2PoreSizeSheet"_s);
  EXPECT_EQ(ZrControlTag(sheet), 2);
  EXPECT_TRUE(noneCore->isChecked());
  EXPECT_EQ(Row(sheet, 1), (QStringList{u"7.50"_s, QString()}));
  EXPECT_EQ(length->text(), u"7.50m"_s);
  EXPECT_EQ(noneCore->text(), u"ノンコア"_s);
  EXPECT_EQ(f.findChild<QPushButton*>(u"Other2DeleteButton"_s)->text(), u"孔の削除"_s);
  // The copy takes the template's settings and handlers.
  EXPECT_EQ(sheet->ColCount(), 3);
  EXPECT_EQ(sheet->columnWidth(1), f.Other1PoreSizeSheet->columnWidth(1));
  EXPECT_TRUE(sheet->Navigation.AppendOnArrowDown);
  EXPECT_TRUE(static_cast<bool>(sheet->OnCellValidate) && static_cast<bool>(sheet->OnEnter));
  EXPECT_EQ(SheetPopupMenu(sheet), SheetPopupMenu(f.Other1PoreSizeSheet));
  ASSERT_EQ(OtherPoreSizeUndoSets().size(), 2u);
  EXPECT_EQ(TVarenAdvStringGridUndoSet::FromTag(sheet->Tag), OtherPoreSizeUndoSets()[1].get());

  // Stored as shown; the panels of another boring free the built one.
  f.StoreBoring();
  ASSERT_EQ(f.CurrentData->borings.size(), 4u - 1u);
  EXPECT_EQ(f.CurrentData->borings[2].pore_sizes.at(0).Value, kNoValueInt);
  EXPECT_EQ(f.CurrentData->borings[1].Depth.GetText(), u"10.00"_s);
  const QPointer<QGroupBox> gone(built);
  Select(kNo1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  EXPECT_TRUE(f.OthersScrollBox->isHidden());
  EXPECT_EQ(OtherHoleGroups(&f).size(), 1);

  // A boring without any hole shows the pilot panel empty; no data empties the pilot sheet.
  f.CurrentData->borings.clear();
  f.ShowBoring();
  EXPECT_EQ(pilot->RowCount(), 2);
  EXPECT_TRUE(f.PilotNoneCoreRadio->isChecked());
  EXPECT_EQ(f.PilotLengthBox->text(), QString());
  ShowBoringHoles(&f, nullptr);
  EXPECT_EQ(pilot->RowCount(), 2);
  EXPECT_TRUE(f.OthersScrollBox->isHidden());
}

TEST_F(StratsumHoleSheetsTest, FindHoleControlsGivesNoneForAMissingOrWrongControl) {
  QGroupBox group;
  ZrSetControlTag(&group, 5);
  auto* info = new QFrame(&group);
  info->setObjectName(u"Other5InfoPanel"_s);
  auto* radio = new QRadioButton(info);
  radio->setObjectName(u"Other5AllCoreRadio"_s);
  auto* wrong = new QLabel(&group);
  wrong->setObjectName(u"Other5PoreSizeSheet"_s);  // a label where the sheet should be
  auto* nested = new QRadioButton(radio);
  nested->setObjectName(u"Other5NoneCoreRadio"_s);  // not a child of the info panel
  QRadioButton* allCore = nullptr;
  QRadioButton* noneCore = nullptr;
  TAdvStringGrid* sheet = nullptr;
  QLabel* length = nullptr;
  FindHoleControls(&group, allCore, noneCore, sheet, length);
  EXPECT_EQ(allCore, radio);
  EXPECT_EQ(noneCore, nullptr);
  EXPECT_EQ(sheet, nullptr);
  EXPECT_EQ(length, nullptr);

  // Read without its radio: "設計エラー", the rest still read.
  TAccumulateBoring hole;
  hole.is_all_core = true;
  Form().PilotAllCoreRadio->setObjectName(u"Renamed"_s);
  Form().PilotPoreSizeSheet->SetCells(1, 1, u"3.00"_s);
  ReadHolePanel(hole, Form().PilotGroup);
  Form().PilotAllCoreRadio->setObjectName(u"PilotAllCoreRadio"_s);
  EXPECT_EQ(FMessages.Texts(), QStringList{u"設計エラー"_s});
  EXPECT_TRUE(hole.is_all_core);
  EXPECT_EQ(hole.Depth.GetText(), u"3.00"_s);
}

TEST_F(StratsumHoleSheetsTest, AddingAndDeletingFurtherHoles) {
  TBedAccumulateForm& f = Form();
  // No.1 holds one hole: adding shows Other1Group emptied and non-core, builds nothing.
  f.Other1PoreSizeSheet->SetCells(1, 1, u"9.99"_s);
  f.Other1AllCoreRadio->setChecked(true);
  f.Other1LengthBox->setText(u"9.99m"_s);
  f.AddOtherButton->click();
  EXPECT_FALSE(f.OthersScrollBox->isHidden());
  EXPECT_EQ(OtherHoleGroups(&f).size(), 1);
  EXPECT_EQ(f.Other1PoreSizeSheet->Cells(1, 1), QString());
  EXPECT_TRUE(f.Other1NoneCoreRadio->isChecked());
  EXPECT_EQ(f.Other1LengthBox->text(), QString());
  EXPECT_TRUE(f.Modified);

  // Two more; each hole gets its rows, then 別孔1 of three goes.
  f.AddOtherButton->click();
  f.AddOtherButton->click();
  QList<QGroupBox*> groups = OtherHoleGroups(&f);
  ASSERT_EQ(groups.size(), 3);
  EXPECT_EQ(groups[2]->objectName(), u"Other3Group"_s);
  EXPECT_EQ(groups[2]->x(), f.Other1Group->x() + 2 * f.Other1Group->width());
  for (int n = 1; n <= 3; ++n) {
    QRadioButton* a = nullptr;
    QRadioButton* b = nullptr;
    TAdvStringGrid* s = nullptr;
    QLabel* l = nullptr;
    FindHoleControls(groups[n - 1], a, b, s, l);
    ASSERT_TRUE(s);
    s->SetCells(1, 1, QString::number(n) + u".00"_s);
    s->SetCells(2, 1, QString::number(60 + n));
    a->setChecked(n == 3);
  }
  auto* delete1 = f.findChild<QPushButton*>(u"Other1DeleteButton"_s);
  f.Modified = false;
  FMessages.SetAnswer(ZrMsgNo);
  delete1->click();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"別孔1を削除しても良いですか。\nこの操作はやり直しできません"_s});
  EXPECT_EQ(OtherHoleGroups(&f).size(), 3);
  FMessages.SetAnswer(ZrMsgYes);
  const QPointer<QGroupBox> third(groups[2]);
  delete1->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(third.isNull());
  groups = OtherHoleGroups(&f);
  ASSERT_EQ(groups.size(), 2);
  EXPECT_EQ(Row(f.Other1PoreSizeSheet, 1), (QStringList{u"2.00"_s, u"62"_s}));
  EXPECT_EQ(f.Other1LengthBox->text(), u"2.00m"_s);
  TAdvStringGrid* second = f.findChild<TAdvStringGrid*>(u"Other2PoreSizeSheet"_s);
  EXPECT_EQ(Row(second, 1), (QStringList{u"3.00"_s, u"63"_s}));
  EXPECT_TRUE(f.findChild<QRadioButton*>(u"Other2AllCoreRadio"_s)->isChecked());
  EXPECT_TRUE(f.Modified);
  // Each remaining panel is bound to the set of its position, which records its next edit.
  ASSERT_EQ(OtherPoreSizeUndoSets().size(), 2u);
  EXPECT_EQ(TVarenAdvStringGridUndoSet::FromTag(second->Tag), OtherPoreSizeUndoSets()[1].get());
  f.Modified = false;
  Type(second, 2, 1, u"64"_s);
  EXPECT_TRUE(f.Modified);
  EXPECT_EQ(Steps(second), 1);

  // Deleting down to the only further hole, then that one: the area hides without a mark and
  // the next store writes the pilot hole alone.
  f.findChild<QPushButton*>(u"Other2DeleteButton"_s)->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(OtherHoleGroups(&f).size(), 1);
  f.Modified = false;
  delete1->click();
  EXPECT_TRUE(f.OthersScrollBox->isHidden());
  EXPECT_FALSE(f.Modified);
  EXPECT_EQ(Row(f.Other1PoreSizeSheet, 1), (QStringList{u"2.00"_s, u"62"_s}));
  f.StoreBoring();
  EXPECT_EQ(f.CurrentData->borings.size(), 1u);
  // A delete button with the area hidden does nothing.
  FMessages.Clear();
  f.Other1DeleteButtonClick(delete1);
  EXPECT_TRUE(FMessages.Texts().isEmpty());
}

TEST_F(StratsumHoleSheetsTest, DiameterRowsAreCheckedAndStoredInRowOrder) {
  TBedAccumulateForm& f = Form();
  Select(kBH1);
  TAdvStringGrid* g = f.PilotPoreSizeSheet;
  g->setFocus();
  // Typed depths are cut to two decimals; the label shows the greatest depth while editing.
  Type(g, 1, 3, u"12.345"_s);
  EXPECT_EQ(g->Cells(1, 3), u"12.34"_s);
  EXPECT_EQ(f.PilotLengthBox->text(), u"120.00m"_s);
  EXPECT_TRUE(f.Modified);
  EXPECT_EQ(Steps(g), 1);
  Type(g, 1, 3, u"150"_s);
  EXPECT_EQ(f.PilotLengthBox->text(), u"150.00m"_s);

  // Refused texts come back as the selection text, with no step and the label unchanged.
  // An emptied depth is accepted and the label follows the greatest depth left.
  struct TCase {
    int Col;
    QString Text;
    bool Valid;
    QString Result;
    QString Label;
  };
  const TCase cases[] = {{1, u"-1.00"_s, false, u"150.00"_s, u"150.00m"_s},
                         {1, u"abc"_s, false, u"150.00"_s, u"150.00m"_s},
                         {2, u"-5"_s, false, QString(), u"150.00m"_s},
                         {2, u"6.6"_s, false, QString(), u"150.00m"_s},
                         {2, u" 076 "_s, true, u"76"_s, u"150.00m"_s},
                         {1, QString(), true, QString(), u"120.00m"_s}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    const int steps = Steps(g);
    g->SetColRow(2, 2);
    QString text = c.Text;
    EXPECT_EQ(Check(g, c.Col, 3, text), c.Valid);
    EXPECT_EQ(text, c.Result);
    EXPECT_EQ(Steps(g), steps + (c.Valid ? 1 : 0));
    EXPECT_EQ(f.PilotLengthBox->text(), c.Label);
  }

  // Rows after an empty row are stored too, in row order; the length is the last row's depth,
  // not the greatest; a row of texts that are no numbers is stored without values.
  g->SetRowCount(5);
  const QStringList rows[] = {{u"5.00"_s, u"86"_s}, {QString(), QString()}, {u"3.00"_s, u"66"_s}, {QString(), QString()}};
  for (int r = 0; r < 4; ++r) {
    g->SetCells(1, r + 1, rows[r][0]);
    g->SetCells(2, r + 1, rows[r][1]);
  }
  f.PilotNoneCoreRadio->click();  // no mark; read at the store
  f.Modified = false;
  f.StoreBoring();
  EXPECT_FALSE(f.Modified);
  {
    const TAccumulateBoring& hole = f.CurrentData->borings.at(0);
    EXPECT_FALSE(hole.is_all_core);
    ASSERT_EQ(hole.pore_sizes.size(), 2u);
    EXPECT_EQ(hole.pore_sizes[0].Depth.GetText(), u"5.00"_s);
    EXPECT_EQ(hole.pore_sizes[0].Value, 86);
    EXPECT_EQ(hole.pore_sizes[1].Depth.GetText(), u"3.00"_s);
    EXPECT_EQ(hole.pore_sizes[1].Value, 66);
    EXPECT_EQ(hole.Depth.GetText(), u"3.00"_s);
  }
  g->SetCells(1, 4, u"x"_s);
  g->SetCells(2, 4, u"y"_s);
  f.StoreBoring();
  {
    const TAccumulateBoring& hole = f.CurrentData->borings.at(0);
    ASSERT_EQ(hole.pore_sizes.size(), 3u);
    EXPECT_TRUE(hole.pore_sizes[2].Depth.IsNoValue());
    EXPECT_EQ(hole.pore_sizes[2].Value, kNoValueInt);
    EXPECT_TRUE(hole.Depth.IsNoValue());
  }

  // A row the grid appends is one undo step without the mark.
  const int steps = Steps(g);
  f.Modified = false;
  g->AppendRow();
  EXPECT_EQ(g->RowCount(), 6);
  EXPECT_EQ(Steps(g), steps + 1);
  EXPECT_FALSE(f.Modified);

  // A panel without rows is stored without a length and shown "m".
  g->ClearNormalCells();
  f.StoreBoring();
  EXPECT_TRUE(f.CurrentData->borings.at(0).pore_sizes.empty());
  EXPECT_TRUE(f.CurrentData->borings.at(0).Depth.IsNoValue());
  f.ShowBoring();
  EXPECT_EQ(f.PilotLengthBox->text(), u"m"_s);
  EXPECT_EQ(g->RowCount(), 2);

  // Hints, editors, formats and stripes of the diameter columns.
  EXPECT_EQ(PoreSizeSheetColumnHint(1), u"下端深度(m)を入力してください"_s);
  EXPECT_EQ(PoreSizeSheetColumnHint(2), u"孔径(mm)を入力してください"_s);
  EXPECT_EQ(PoreSizeSheetColumnHint(3), QString());
  EXPECT_EQ(g->EditorTypeOf(1, 1), edPositiveFloat);
  EXPECT_EQ(g->EditorTypeOf(2, 1), edPositiveNumeric);
  bool isFloat = false;
  QString format;
  f.PoreSizeSheetGetFloatFormat(g, 1, 1, isFloat, format);
  EXPECT_TRUE(isFloat);
  EXPECT_EQ(format, u"0.00"_s);
  f.PoreSizeSheetGetFloatFormat(g, 2, 1, isFloat, format);
  EXPECT_EQ(format, u"0"_s);
  const struct {
    int Col, Row;
    std::uint32_t Color;
  } stripes[] = {{1, 1, 0xD0E8F0}, {1, 2, 0xF8FEFF}, {2, 1, 0xE8F8F8}, {2, 2, 0xF8FFFF}};
  g->SetRowCount(3);
  for (const auto& s : stripes) {
    QBrush brush(Qt::white);
    TGridCellFont font;
    f.PoreSizeSheetGetCellColor(g, s.Row, s.Col, brush, font);
    EXPECT_EQ(brush.color(), GridColorToQColor(s.Color)) << s.Col << ", " << s.Row;
  }
  bool can = true;
  f.PoreSizeSheetSelectCell(g, 2, 2, can);
  EXPECT_EQ(StatusText(), u"孔径(mm)を入力してください"_s);
}

TEST_F(StratsumHoleSheetsTest, SummaryFollowsTheDiameterOfThePilotSheet) {
  TBedAccumulateForm& f = Form();
  TAdvStringGrid* g = f.PilotPoreSizeSheet;
  ASSERT_EQ(Row(g, 1), (QStringList{u"20.44"_s, u"66"_s}));
  Type(g, 2, 1, u"86"_s);
  WithSummary([&](TAccumulateSumForm& sum) {
    const TAdvStringGrid* t = sum.BoringSumSheet;
    // No.1's soil classes now stand under a φ86mm column of the soil non-core block.
    int col86 = -1;
    for (int c = 1; c < t->ColCount(); ++c)
      if (t->Cells(c, 3) == u"φ86mm"_s && col86 < 0) col86 = c;
    ASSERT_GT(col86, 0);
    EXPECT_LT(col86, 8);  // before the rock block
    long long sum86 = 0;
    for (int c = col86; c < t->ColCount() && t->Cells(c, 2) != u"小計"_s; ++c) {
      bool ok = false;
      const long long v = AccumulateCellHundredths(t->Cells(c, 5), ok);
      if (ok) sum86 += v;
    }
    EXPECT_EQ(sum86, 2044);
    EXPECT_EQ(t->Cells(1, 5), u"No.1"_s);
  });
  EXPECT_EQ(f.CurrentData->borings[0].pore_sizes[0].Value, 86);
}

TEST_F(StratsumHoleSheetsTest, SettingsRefillKeepsTheEditsOfTheSheets) {
  TBedAccumulateForm& f = Form();
  Select(kBr_5);
  Type(f.SPTSheet, 4, 1, u"砂・砂質土"_s);
  Type(f.PilotPoreSizeSheet, 2, 1, u"116"_s);
  f.AddOtherButton->click();
  Type(f.Other1PoreSizeSheet, 1, 1, u"4.00"_s);
  TAccumulateSettingDialog::ModalHook = [](TAccumulateSettingDialog& d) { d.mfApplyClose->trigger(); };
  f.msSetup->trigger();
  TAccumulateSettingDialog::ModalHook = nullptr;
  EXPECT_EQ(f.SPTSheet->Cells(4, 1), u"砂・砂質土"_s);
  EXPECT_EQ(f.PilotPoreSizeSheet->Cells(2, 1), u"116"_s);
  EXPECT_EQ(f.Other1PoreSizeSheet->Cells(1, 1), u"4.00"_s);
  // The further sheet still records its edits and marks them.
  f.Modified = false;
  Type(f.Other1PoreSizeSheet, 2, 1, u"86"_s);
  EXPECT_TRUE(f.Modified);
}

// The hole sheet says how much of the boring lies below its last diameter record (21-B-89:
// one record to 5 m of its 55 m); a boring whose holes reach the bottom shows nothing.
TEST_F(StratsumHoleSheetsTest, HoleSheetMarksDrillingBelowTheLastDiameterRecord) {
  TBedAccumulateForm& f = Form();
  TBedAccumulateSettingData document = MakeTakeoffFixture();
  {
    TZrMessageRecorder quiet(ZrMsgOk);
    TAccumulateData deep;
    ASSERT_TRUE(LoadAccumulateDataFromFile(TakeoffFixturePath(u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s),
                                           deep, document));
    document.datas.push_back(deep);
  }
  const QString path = FHome.Root() + u"/deep.vbalset"_s;
  ASSERT_TRUE(document.WriteJson(path));
  ASSERT_TRUE(f.OpenFile(path));
  ASSERT_EQ(f.BoringTabs->count(), 5);
  Select(4);
  EXPECT_EQ(f.PilotLengthBox->text(), u"5.00m"_s);
  EXPECT_FALSE(f.BoringUncountedLabel->isHidden());
  EXPECT_EQ(f.BoringUncountedLabel->text(), u"孔径記録より下 50.00m（数量に含まず）"_s);
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    f.move(0, 0);
    QApplication::processEvents();
    f.grab().save(QDir(dir).filePath(u"stratsum-holes-uncounted.png"_s));
  }
  Select(kBH1);
  EXPECT_EQ(f.PilotLengthBox->text(), u"120.00m"_s);
  EXPECT_TRUE(f.BoringUncountedLabel->isHidden());
  EXPECT_TRUE(f.BoringUncountedLabel->text().isEmpty());
}

// A take-off file that cannot be read leaves the window as it was: every tab with what it
// showed, the title, the tab shown and the document; only the message is shown.
TEST_F(StratsumHoleSheetsTest, FailedOpenLeavesEveryTabAsItWas) {
  TBedAccumulateForm& f = Form();
  const auto shown = [&] {
    QStringList texts{f.windowTitle()};
    for (int tab = 0; tab < f.BoringTabs->count(); ++tab) {
      Select(tab);
      texts << f.BoringTabs->tabText(tab) << Row(f.SoilSheet, 1).join(u'|') << f.PilotLengthBox->text()
            << Row(f.PilotPoreSizeSheet, 1).join(u'|') << Row(f.SPTSheet, 1).join(u'|')
            << Row(f.SamplingSheet, 1).join(u'|');
    }
    Select(2);
    return texts;
  };
  const QStringList before = shown();
  ASSERT_EQ(before.size(), 1 + 4 * 6);
  const QByteArray whole = ZrReadFileBytes(FFixture);
  const QString cut = FHome.Root() + u"/cut.vbalset"_s;
  ASSERT_TRUE(ZrWriteFileBytes(cut, whole.left(whole.size() / 2)));
  SetFileDialogHook([&cut](const TZrFileDialogRequest&, QString& fileName) {
    fileName = cut;
    return true;
  });
  FMessages.Clear();
  f.mfOpen->trigger();
  EXPECT_EQ(FMessages.Count(), 1);
  EXPECT_EQ(f.BoringTabs->currentIndex(), 2);
  EXPECT_EQ(f.CurrentData, &f.SettingData.datas[2]);
  EXPECT_EQ(f.SettingData.datas.size(), 4u);
  EXPECT_EQ(f.SettingData.file_name, FFixture);
  EXPECT_FALSE(f.Modified);
  EXPECT_EQ(shown(), before);
  // The file read whole opens as before.
  SetFileDialogHook([this](const TZrFileDialogRequest&, QString& fileName) {
    fileName = FFixture;
    return true;
  });
  FMessages.Clear();
  f.mfOpen->trigger();
  EXPECT_TRUE(FMessages.Texts().isEmpty());
  EXPECT_EQ(f.BoringTabs->currentIndex(), 0);
  EXPECT_EQ(shown(), before);
}

// A new, empty take-off shows no hole bottom of the boring shown before.
TEST_F(StratsumHoleSheetsTest, EmptyDocumentShowsNoHoleBottom) {
  TBedAccumulateForm& f = Form();
  Select(kBH1);
  EXPECT_EQ(f.PilotLengthBox->text(), u"120.00m"_s);
  SetFileDialogHook([](const TZrFileDialogRequest&, QString&) { return false; });
  f.mfNew->trigger();
  ASSERT_EQ(f.BoringTabs->count(), 1);
  EXPECT_EQ(f.BoringTabs->tabText(0), u"空白"_s);
  EXPECT_EQ(f.CurrentData, nullptr);
  EXPECT_TRUE(f.PilotLengthBox->text().isEmpty());
  EXPECT_TRUE(f.PilotNoneCoreRadio->isChecked());
  EXPECT_TRUE(f.BoringUncountedLabel->isHidden());
}

TEST_F(StratsumHoleSheetsTest, HoleAndTestSheetsAreShownOnTheScreen) {
  TBedAccumulateForm& f = Form();
  Select(kBH1);
  EXPECT_EQ(f.PilotLengthBox->text(), u"120.00m"_s);
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  const auto grab = [&](const QString& name) {
    QApplication::processEvents();
    if (!dir.isEmpty()) f.grab().save(QDir(dir).filePath(name));
  };
  if (!dir.isEmpty()) {
    f.move(0, 0);
    f.DataSplitter->setSizes({390, 618});  // room for three hole panels
  }
  f.TestsPageControl->setCurrentWidget(f.SPTTab);
  grab(u"stratsum-holes-spt.png"_s);
  f.TestsPageControl->setCurrentWidget(f.SiteTestTab);
  grab(u"stratsum-holes-sitetest.png"_s);
  // Three holes: two further ones added and filled.
  f.AddOtherButton->click();
  f.AddOtherButton->click();
  ASSERT_EQ(OtherHoleGroups(&f).size(), 2);
  Type(f.Other1PoreSizeSheet, 1, 1, u"15.00"_s);
  Type(f.Other1PoreSizeSheet, 2, 1, u"86"_s);
  TAdvStringGrid* second = f.findChild<TAdvStringGrid*>(u"Other2PoreSizeSheet"_s);
  Type(second, 1, 1, u"8.50"_s);
  Type(second, 2, 1, u"66"_s);
  f.TestsPageControl->setCurrentWidget(f.SPTTab);
  grab(u"stratsum-holes-three.png"_s);
  if (dir.isEmpty()) return;
  QElapsedTimer held;
  held.start();
  while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
}

}  // namespace
