// Siteboard's machine page on the real window: the cells against the record and a save that
// keeps it, the codes of the fixed lists and the capacities read back, the equipment list
// learning names and filling capacities, every row written back by position, and a failed
// write of the equipment list reported before its dialog opens.
#include "BedmanagerpagesFixture.h"

#include "Bedmanagermain_machine.h"
#include "MachineListDlg.h"
#include "Machinedata.h"
#include "Varenadvstringgridundo.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerMachineTest : public BedManagerPagesTest {
 protected:
  void TearDown() override {
    TMachineListDialog::ModalHook = nullptr;
    BedManagerPagesTest::TearDown();
  }
  int Row(int i) const { return Form->MachineSheet->FixedRows() + i; }
  static TMachineData Equipment(const QString& name, const QString& ability, const QString& unit) {
    TMachineData entry;
    entry.name = name;
    if (!ability.isEmpty()) entry.ability = ability;
    entry.unit = unit;
    return entry;
  }
  // Every code of the four fixed lists, names and capacities on some borings.
  static void FillEquipment(TBedManagerData& project) {
    const int hammers[] = {1, 2, 3, 4, 9, -1}, recorders[] = {1, 2, 9, -1}, methods[] = {1, 2, 3, 9, -1},
              towers[] = {1, 2, 3, 4, 9, -1};
    for (int i = 0; i < static_cast<int>(project.Borings.size()); ++i) {
      TBedManagerBoring& b = project.Borings[static_cast<std::size_t>(i)];
      b.hammer_tool_code = hammers[i % 6];
      b.hammer_tool_name = b.hammer_tool_code == 9 ? u"その他・不明"_s : QString();
      b.spt_recorder_code = recorders[i % 4];
      b.spt_recorder_name = b.spt_recorder_code == 9 ? u"記録紙"_s : QString();
      b.machine_name = u"試錐機"_s + QString::number(i % 3);
      b.machine_capacity = i % 2 ? u"50"_s : QString();
      b.machine_method = methods[i % 5];
      b.engine_name = u"エンジン"_s;
      b.engine_capacity = i % 2 ? 7 : kNoValueInt;
      b.engine_unit = u"PS"_s;
      b.pump_name = i % 3 ? u"ポンプ"_s : QString();
      b.pump_capacity = i % 3 ? 120 : kNoValueInt;
      b.pump_unit = i % 3 ? u"L/min"_s : QString();
      b.tower_type = towers[i % 6];
    }
  }
  // Saved, then opened again from the file.
  void Reload() {
    ASSERT_TRUE(Form->SaveProject(Path));
    ASSERT_TRUE(Form->OpenProject(Path));
  }
};

TEST_F(BedManagerMachineTest, CellsShowTheRecordAndASaveKeepsItWhole) {
  FillEquipment(Sample);
  Open(Sample);
  TAdvStringGrid* grid = Form->MachineSheet;
  ASSERT_EQ(grid->RowCount() - grid->FixedRows(), 10);
  EXPECT_EQ(grid->Cells(2, 0), u"標準貫入試験"_s);
  EXPECT_EQ(grid->Cells(9, 1), u"単位"_s);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const TBedManagerBoring& b = Read.Borings[i];
    const int r = Row(i);
    EXPECT_EQ(grid->Cells(1, r), b.name);
    EXPECT_EQ(grid->Cells(2, r), bedmanager::HammerToolTextOf(b.hammer_tool_code, b.hammer_tool_name));
    EXPECT_EQ(grid->Cells(3, r), bedmanager::RecorderTextOf(b.spt_recorder_code, b.spt_recorder_name));
    EXPECT_EQ(grid->Cells(4, r), b.machine_name);
    EXPECT_EQ(grid->Cells(5, r), b.machine_capacity);
    EXPECT_EQ(grid->Cells(6, r), bedmanager::DrillingMethodTextOf(b.machine_method));
    EXPECT_EQ(grid->Cells(7, r), b.engine_name);
    EXPECT_EQ(grid->Cells(8, r), b.engine_capacity == kNoValueInt ? QString() : QString::number(b.engine_capacity));
    EXPECT_EQ(grid->Cells(10, r), b.pump_name);
    EXPECT_EQ(grid->Cells(12, r), b.pump_unit);
    EXPECT_EQ(grid->Cells(13, r), bedmanager::TowerTypeTextOf(b.tower_type));
  }
  EXPECT_EQ(grid->Cells(2, Row(4)), u"その他・不明"_s);
  EXPECT_EQ(grid->Cells(13, Row(4)), u"その他"_s);
  EXPECT_EQ(ZrProjectDifferences(Collected(), Read), QStringList());
  EXPECT_EQ(SavedDifferences(), QStringList());
  EXPECT_FALSE(Form->IsModified());
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerMachineTest, CellTextsBecomeCodesAndComeBack) {
  Open(Sample);
  TAdvStringGrid* grid = Form->MachineSheet;
  struct TCase {
    int Col;
    const char16_t* Typed;
    const char16_t* Cell;  // null: refused, the previous text stays
  } cases[] = {
      {2, u"その他・不明", u"その他・不明"}, {3, u"手書きの記録", u"手書きの記録"}, {6, u"ケー", u"ケーシング方式"},
      {8, u" 12 ", u"12"},                  {11, u"abc", nullptr},                 {13, u"筏", u"筏"},
      {2, u"トンビ", u"トンビ法"},          {3, u"", u""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString() + " in " + std::to_string(c.Col));
    const int r = Row(c.Col == 2 && c.Typed[0] == u'ト' ? 1 : 0);
    const QString before = grid->Cells(c.Col, r);
    EXPECT_EQ(Type(grid, c.Col, r, QString::fromUtf16(c.Typed)), c.Cell != nullptr);
    EXPECT_EQ(grid->Cells(c.Col, r), c.Cell ? QString::fromUtf16(c.Cell) : before);
  }
  grid->SetCells(11, Row(0), u"x"_s);  // as a paste leaves it
  Form->SetGridTabModified(grid);
  const TBedManagerData collected = Collected();
  const TBedManagerBoring& b = collected.Borings[0];
  EXPECT_EQ(b.hammer_tool_code, 9);
  EXPECT_EQ(b.hammer_tool_name, u"その他・不明"_s);
  EXPECT_EQ(b.spt_recorder_code, -1);
  EXPECT_EQ(b.spt_recorder_name, QString());
  EXPECT_EQ(b.machine_method, 1);
  EXPECT_EQ(b.engine_capacity, 12);
  EXPECT_EQ(b.pump_capacity, kNoValueInt);
  EXPECT_EQ(b.tower_type, -1);
  EXPECT_EQ(collected.Borings[1].hammer_tool_code, 3);

  Reload();
  EXPECT_EQ(grid->Cells(2, Row(0)), u"その他・不明"_s);
  EXPECT_EQ(grid->Cells(11, Row(0)), QString());
  EXPECT_EQ(grid->Cells(13, Row(0)), QString());
  EXPECT_EQ(grid->Cells(6, Row(0)), u"ケーシング方式"_s);

  ASSERT_TRUE(Type(grid, 3, Row(0), u"手書きの記録"_s));
  EXPECT_EQ(Collected().Borings[0].spt_recorder_code, 9);
  EXPECT_EQ(Collected().Borings[0].spt_recorder_name, u"手書きの記録"_s);
}

TEST_F(BedManagerMachineTest, EquipmentListFillsCapacitiesAndLearnsNames) {
  Open(Sample);
  Form->FMachines.Engines = {Equipment(u"E-25"_s, u"25"_s, u"kW"_s), Equipment(u"E-bare"_s, QString(), QString())};
  Form->FMachines.Pumps = {Equipment(u"P-30"_s, u"30"_s, u"L/min"_s)};
  Form->FMachines.Modified = false;
  Form->SetMachineChoiceLists();
  TAdvStringGrid* grid = Form->MachineSheet;
  TVarenAdvStringGridUndoSet* undo = TVarenAdvStringGridUndoSet::FromTag(grid->Tag);
  const int steps = undo->History()->Count();

  // An engine picked from the list: its capacity and unit, or none, with no undo step.
  grid->OnComboChange(grid, 7, Row(0), 0, u"E-25"_s);
  EXPECT_EQ(grid->Cells(8, Row(0)), u"25"_s);
  EXPECT_EQ(grid->Cells(9, Row(0)), u"kW"_s);
  grid->OnComboChange(grid, 7, Row(0), 1, u"E-bare"_s);
  EXPECT_EQ(grid->Cells(8, Row(0)), QString());
  EXPECT_EQ(grid->Cells(9, Row(0)), QString());
  EXPECT_EQ(undo->History()->Count(), steps);
  EXPECT_TRUE(Form->IsModified());

  // A known pump typed while the list has no unsaved change fills its cells.
  ASSERT_TRUE(Type(grid, 10, Row(1), u"P-30"_s));
  EXPECT_EQ(grid->Cells(11, Row(1)), u"30"_s);
  EXPECT_EQ(grid->Cells(12, Row(1)), u"L/min"_s);

  // A new pump joins both lists and leaves capacity and unit as they are.
  grid->SetCells(11, Row(2), u"5"_s);
  grid->SetCells(12, Row(2), u"PS"_s);
  ASSERT_TRUE(Type(grid, 10, Row(2), u" P-new "_s));
  EXPECT_EQ(grid->Cells(10, Row(2)), u"P-new"_s);
  EXPECT_TRUE(Form->FPumpNameItems.contains(u"P-new"_s));
  ASSERT_EQ(Form->FMachines.Pumps.size(), 2u);
  EXPECT_EQ(Form->FMachines.Pumps[1].name, u"P-new"_s);
  EXPECT_TRUE(Form->FMachines.Modified);
  EXPECT_EQ(grid->Cells(11, Row(2)), u"5"_s);
  EXPECT_EQ(grid->Cells(12, Row(2)), u"PS"_s);
  // With an unsaved change, a known name leaves the cells too.
  grid->SetCells(11, Row(3), u"7"_s);
  ASSERT_TRUE(Type(grid, 10, Row(3), u"P-30"_s));
  EXPECT_EQ(grid->Cells(11, Row(3)), u"7"_s);

  const TBedManagerData collected = Collected();
  EXPECT_EQ(collected.Borings[0].engine_name, Read.Borings[0].engine_name);  // a pick alone leaves the name to the grid
  EXPECT_EQ(collected.Borings[0].engine_capacity, kNoValueInt);
  EXPECT_EQ(collected.Borings[1].pump_capacity, 30);
  EXPECT_EQ(collected.Borings[2].pump_name, u"P-new"_s);
}

TEST_F(BedManagerMachineTest, AnEditInOneRowWritesEveryRowBack) {
  Sample.Borings.resize(3);
  Open(Sample);
  ASSERT_TRUE(Type(Form->MachineSheet, 5, Row(1), u"40"_s));
  const TBedManagerData collected = Collected();
  EXPECT_EQ(ZrProjectDifferences(collected, Read),
            QStringList{u"Borings[1].machine_capacity: 40 | "_s + Read.Borings[1].machine_capacity});
  EXPECT_TRUE(Form->IsModified());
}

TEST_F(BedManagerMachineTest, AFailedListWriteIsReportedAndTheDialogStillOpens) {
  Open(Sample);
  ASSERT_TRUE(Type(Form->MachineSheet, 4, Row(0), u"新しい試錐機"_s));
  ASSERT_TRUE(Form->FMachines.Modified);
  FailSaves();
  bool opened = false;
  TMachineListDialog::ModalHook = [&opened](TMachineListDialog& d) {
    opened = true;
    d.reject();
  };
  Form->msMachineListClick();
  EXPECT_TRUE(opened);
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Texts().value(0), u"データの保存に失敗しました\n"_s + Personal(u"GEV_Machine.dat"_s));
  ASSERT_FALSE(Form->FMachines.Machines.empty());
  EXPECT_EQ(Form->FMachines.Machines.back().name, u"新しい試錐機"_s);
  EXPECT_TRUE(Form->FMachineNameItems.contains(u"新しい試錐機"_s));
}

// The three pages of the sample (with equipment) for the screenshot script.
TEST_F(BedManagerMachineTest, BoringPagesAreShownOnTheScreen) {
  FillEquipment(Sample);
  Sample.ReferenceElevation = TMeter(1250000);
  Sample.ReferenceElevationName = u"A.P."_s;
  Open(Sample);
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "pictures only for the screenshot script";
  Form->move(0, 0);
  const std::pair<QWidget*, const char16_t*> pages[] = {
      {Form->DrillingInfoTab, u"drilling"}, {Form->CompanyTab, u"company"}, {Form->MachineTab, u"machine"}};
  for (const auto& [page, name] : pages) {
    Form->InfoPageControl->setCurrentWidget(page);
    (void)QTest::qWaitForWindowExposed(Form.get());
    QApplication::processEvents();
    Form->grab().save(shots + u"/siteboard-boring-page-"_s + QString::fromUtf16(name) + u".png"_s);
  }
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

}  // namespace
