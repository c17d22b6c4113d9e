// Siteboard's position and local coordinates pages on the real window with the ten sample
// borings: the cells against the record, the project saved back untouched, the cell checks and
// the lists that follow the standard, the local definitions, and the coordinate conversion
// window filled from the main window.
#include "Bedmanagermain.h"
#include "Bedmanagermain_coodinate.h"
#include "Bedmanagermain_localcoodinate.h"

#include "Basicdataobject.h"
#include "Bedmanagersetting.h"
#include "Bmdiofile.h"
#include "Cnbedmanagermain.h"
#include "ConvertCoodinateFrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerCoodinateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    Sample = ZrTenSampleProject(2, 400, Dir.path());
  }
  void TearDown() override {
    if (TConvertCoodinateForm* window = ConvertCoodinateForm()) delete window;
    Form.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The project written and read back (what the program opens), shown in a new main window.
  void Open(const TBedManagerData& project) {
    Path = QDir(Dir.path()).filePath(u"site.bmf"_s);
    ASSERT_TRUE(WriteBmdFile(Path, project, nullptr));
    ASSERT_TRUE(ReadBmdFile(Path, Read));
    Form = std::make_unique<TBedManagerMainForm>();
    Form->show();
    QApplication::processEvents();
    ASSERT_TRUE(Form->OpenProject(Path));
    Messages.Clear();
  }
  // Types `text` into a cell the way the grid's editor hands it over: selected first (the
  // remembered text), then checked; the accepted text lands in the cell.
  bool Type(TAdvStringGrid* grid, int col, int row, QString& text) {
    grid->SetColRow(col, row);
    bool valid = true;
    grid->OnCellValidate(grid, col, row, text, valid);
    if (valid) grid->SetCells(col, row, text);
    return valid;
  }
  TBedManagerData Collected() {
    TBedManagerData collected;
    Form->CollectProject(collected);
    return collected;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  TBedManagerData Sample;
  TBedManagerData Read;
  QString Path;
  std::unique_ptr<TBedManagerMainForm> Form;
  TZrMessageRecorder Messages{ZrMsgYes};
};

TEST_F(BedManagerCoodinateTest, PagesShowTheRecordAndASaveKeepsItWhole) {
  Sample.CoordinateDefinitions = {u"X"_s, u"Y"_s, u"標高"_s, u"測点"_s};
  for (std::size_t i = 0; i < Sample.Borings.size(); ++i)
    Sample.Borings[i].local_coodinates = {QString::number(-12000.5 - i), QString::number(3400.25 + i), u"12.3"_s,
                                          u"No."_s + QString::number(i)};
  Open(Sample);
  TAdvStringGrid* grid = Form->CoodinateSheet;
  ASSERT_EQ(grid->RowCount() - grid->FixedRows(), 10);
  EXPECT_EQ(Form->GeodeticSystemCombo->currentIndex(), Read.GeodeticSystem);
  EXPECT_EQ(Form->GeodeticSystemCombo->count(), 3);
  const QStringList methods = bedmanager::AcquisitionMethodItems(400);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const TBedManagerBoring& b = Read.Borings[i];
    const int r = grid->FixedRows() + i;
    EXPECT_EQ(grid->Cells(1, r), b.name);
    EXPECT_EQ(grid->Cells(2, r), b.address);
    EXPECT_EQ(grid->Cells(3, r), b.latitude_degree);
    EXPECT_EQ(grid->Cells(5, r), b.latitude_second);
    EXPECT_EQ(grid->Cells(6, r), b.longitude_degree);
    EXPECT_EQ(grid->Cells(8, r), b.longitude_second);
    EXPECT_EQ(grid->Cells(9, r), methods.value(bedmanager::AcquisitionItemOfCode(b.acquisition_method, 400)));
    EXPECT_EQ(grid->Cells(10, r), b.acquisition_description);
    EXPECT_EQ(grid->Cells(11, r), b.reading_accuracy == kNoValueInt
                                      ? QString()
                                      : bedmanager::ReadingAccuracyItems().value(b.reading_accuracy));
  }
  TAdvStringGrid* local = Form->LocalCoodinateSheet;
  EXPECT_EQ(local->ColCount(), 6);
  EXPECT_EQ(local->Cells(5, 0), QString());  // showing writes no header past the fifth column
  EXPECT_EQ(local->Cells(5, 1), u"測点"_s);
  EXPECT_EQ(local->Cells(1, 2), Read.Borings[0].name);
  EXPECT_EQ(local->Cells(2, 11), Read.Borings[9].local_coodinates.value(0));
  EXPECT_EQ(local->Cells(4, 11), u"12.3"_s);

  // Collected untouched, then with both pages marked (read back from their grids): the same.
  EXPECT_EQ(ZrProjectDifferences(Collected(), Read), QStringList());
  Form->SetCoodinateModified(true);
  Form->SetLocalCoodinateModified(true);
  EXPECT_EQ(ZrProjectDifferences(Collected(), Read), QStringList());
  ASSERT_TRUE(Form->SaveProject(Path));
  TBedManagerData reread;
  ASSERT_TRUE(ReadBmdFile(Path, reread));
  EXPECT_EQ(ZrProjectDifferences(reread, Read), QStringList());
  EXPECT_FALSE(Form->IsModified());
  EXPECT_EQ(Messages.Count(), 0);

  // The conversion window's two functions: one value per boring row, in row order.
  std::vector<TCoodinate> latitudes, longitudes;
  ASSERT_TRUE(GetMainFormCoodinatePositions(latitudes, longitudes));
  ASSERT_EQ(latitudes.size(), 10u);
  ASSERT_EQ(longitudes.size(), 10u);
  EXPECT_EQ(latitudes[3].GetSecondText(), Read.Borings[3].latitude_second);
  EXPECT_EQ(longitudes[9].GetDegreeText(), Read.Borings[9].longitude_degree);
  EXPECT_TRUE(latitudes[0].IsNoValue());  // only the texts travel
  std::vector<TFixFloat> xs, ys;
  ASSERT_TRUE(GetMainFormLocalCoodinateXY(xs, ys));
  ASSERT_EQ(xs.size(), 10u);
  ASSERT_EQ(ys.size(), 10u);
  EXPECT_EQ(xs[0].GetText(), u"-12000.5000"_s);
  EXPECT_EQ(ys[9].GetText(), u"3409.2500"_s);
}

TEST_F(BedManagerCoodinateTest, PositionCellsAreCheckedByColumn) {
  Open(Sample);
  TAdvStringGrid* grid = Form->CoodinateSheet;
  const int r = grid->FixedRows();
  struct TCase {
    int Col;
    const char16_t* Typed;
    bool Valid;
    const char16_t* Stored;  // null: the previous text comes back
  } cases[] = {
      {5, u"", true, u""},          {3, u"-0", true, u"-0"},      {3, u" 35 ", true, u"35"},    {3, u"91", false, nullptr},
      {3, u"-90", true, u"-90"},    {3, u"90", true, u"90"},      {6, u"-0", true, u"-0"},
      {6, u"-180", false, nullptr}, {6, u"180", true, u"180"},    {4, u"-0", true, u"0"},
      {7, u"60", false, nullptr},   {5, u"12.3", true, u"12.3000"}, {5, u"60", false, nullptr},
      {8, u"-1", false, nullptr},   {8, u"59.9999", true, u"59.9999"},
      {9, u"地形", true, u"地形図読み取り"}, {11, u"整数", true, u"整数部まで"}, {10, u"自由な説明", true, u"自由な説明"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString() + " in " + std::to_string(c.Col));
    grid->SetColRow(1, r);  // away, so that the cell is selected anew
    const QString before = grid->Cells(c.Col, r);
    QString text = QString::fromUtf16(c.Typed);
    EXPECT_EQ(Type(grid, c.Col, r, text), c.Valid);
    EXPECT_EQ(grid->Cells(c.Col, r), c.Stored ? QString::fromUtf16(c.Stored) : before);
    if (!c.Valid) {
      EXPECT_EQ(text, before);
    }
  }
  EXPECT_TRUE(Form->IsModified());
  EXPECT_EQ(Messages.Count(), 0);  // refusals say nothing
  const TBedManagerData collected = Collected();
  EXPECT_EQ(collected.Borings[0].latitude_second, u"12.3000"_s);
  EXPECT_EQ(collected.Borings[0].acquisition_method, 2);
  EXPECT_EQ(collected.Borings[0].reading_accuracy, 0);
  EXPECT_EQ(collected.Borings[1].latitude_second, Read.Borings[1].latitude_second);
}

TEST_F(BedManagerCoodinateTest, ListsAndCodesFollowTheStandard) {
  Sample.GeodeticSystem = 2;  // JGD2011
  Open(Sample);
  TAdvStringGrid* grid = Form->CoodinateSheet;
  const int r = grid->FixedRows();
  struct TCase {
    const char* Name;
    int StandardItem;
    int Geodetics;      // items of the geodetic combo
    int ShownGeodetic;  // the item shown for JGD2011
    int ReadGeodetic;   // the code read back once edited
    int Methods;
    const char16_t* Method;
    int Code;
  } cases[] = {
      {"land 400", 4, 3, 2, 2, 4, u"単独測位GPSシステム", 3},
      {"land 200", 0, 2, -1, -1, 3, u"その他の方法・不明", 9},
      {"land 300", 3, 2, -1, -1, 4, u"単独測位GPSシステム", 3},
      {"agriculture 300", 8, 1, 0, 1, 4, u"その他の方法・不明", 9},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Form->StandardCombo->setCurrentIndex(c.StandardItem);
    Form->ShowCoodinateTab(Read);
    EXPECT_EQ(Form->GeodeticSystemCombo->count(), c.Geodetics);
    EXPECT_EQ(Form->GeodeticSystemCombo->currentIndex(), c.ShownGeodetic);
    EXPECT_EQ(Form->FAcquisitionItems.size(), c.Methods);
    QString text = QString::fromUtf16(c.Method);
    grid->SetColRow(1, r);
    ASSERT_TRUE(Type(grid, 9, r, text));
    TBedManagerData collected = Read;
    bool modified = false;
    Form->ApplyCoodinateTab(collected, modified);
    EXPECT_TRUE(modified);
    EXPECT_EQ(collected.GeodeticSystem, c.ReadGeodetic);
    EXPECT_EQ(collected.Borings[0].acquisition_method, c.Code);
  }
  // A code the list cannot show leaves the cell empty, and an edit elsewhere reads it as none.
  Form->StandardCombo->setCurrentIndex(0);
  TBedManagerData odd = Read;
  odd.Borings[0].acquisition_method = 3;  // no item below 210
  odd.Borings[0].reading_accuracy = 7;
  Form->ShowCoodinateTab(odd);
  EXPECT_EQ(grid->Cells(9, r), QString());
  EXPECT_EQ(grid->Cells(11, r), QString());
  Form->SetCoodinateModified(true);
  bool modified = false;
  Form->ApplyCoodinateTab(odd, modified);
  EXPECT_EQ(odd.Borings[0].acquisition_method, -1);
  EXPECT_EQ(odd.Borings[0].reading_accuracy, kNoValueInt);
}

TEST_F(BedManagerCoodinateTest, LocalDefinitionsNameTheColumnsThatAreKept) {
  TBedManagerData project = Sample;
  project.CoordinateDefinitions.clear();
  for (TBedManagerBoring& b : project.Borings) b.local_coodinates.clear();
  Open(project);
  TAdvStringGrid* local = Form->LocalCoodinateSheet;
  EXPECT_EQ(local->ColCount(), 5);
  EXPECT_EQ(local->Cells(4, 0), u"座標3"_s);
  Form->SetLocalCoodinateModified(true);
  EXPECT_TRUE(Collected().CoordinateDefinitions.isEmpty());
  EXPECT_EQ(Messages.Count(), 0);  // nothing typed, nothing reported

  // A column added, its values typed without a name: named in the message at the save.
  Form->AddLocalButton->click();
  EXPECT_EQ(local->ColCount(), 6);
  EXPECT_EQ(local->Cells(5, 0), u"座標4"_s);
  EXPECT_EQ(local->columnWidth(5), 150);
  EXPECT_TRUE(Form->IsModified());
  for (const auto& [col, text] : std::initializer_list<std::pair<int, const char16_t*>>{
           {2, u"X"}, {3, u"y"}, {4, u"Z"}}) {
    QString typed = QString::fromUtf16(text);
    ASSERT_TRUE(Type(local, col, 1, typed));
  }
  for (int col = 2; col <= 5; ++col) {
    QString typed = QString::number(col * 100 + 0.5);
    ASSERT_TRUE(Type(local, col, 2, typed));
  }
  ASSERT_TRUE(Form->SaveProject(Path));
  EXPECT_EQ(Messages.Texts(), QStringList{u"ローカル座標名が設定されていない列:6列目にデータがありますが、このデータは保存されません"_s});
  TBedManagerData reread;
  ASSERT_TRUE(ReadBmdFile(Path, reread));
  EXPECT_EQ(reread.CoordinateDefinitions, (QStringList{u"X"_s, u"y"_s, u"Z"_s}));
  EXPECT_EQ(reread.Borings[0].local_coodinates, (QStringList{u"200.5"_s, u"300.5"_s, u"400.5"_s}));
  std::vector<TFixFloat> xs, ys;
  ASSERT_TRUE(Form->GetLocalCoodinateXY(xs, ys));
  ASSERT_EQ(xs.size(), 10u);
  EXPECT_EQ(xs[0].GetText(), u"200.5000"_s);
  EXPECT_EQ(ys[0].GetText(), u"300.5000"_s);
  EXPECT_TRUE(xs[1].IsNoValue());

  // The middle definition cleared: its column is dropped and the third moves up on reopening.
  QString cleared;
  ASSERT_TRUE(Type(local, 3, 1, cleared));
  ASSERT_TRUE(Form->SaveProject(Path));
  ASSERT_TRUE(Form->OpenProject(Path));
  EXPECT_EQ(local->Cells(3, 1), u"Z"_s);
  EXPECT_EQ(local->Cells(3, 2), u"400.5"_s);
}

TEST_F(BedManagerCoodinateTest, XAndYAreTheLastDefinitionsReadingSoInUpperCase) {
  struct TCase {
    const char* Name;
    QStringList Definitions;
    bool Found;
    int X;
    int Y;
  } cases[] = {
      {"X, y, Z", {u"X"_s, u"y"_s, u"Z"_s}, true, 0, 1},
      {"a blank before X", {u" X"_s, u"Y"_s}, false, -1, 1},
      {"two X", {u"X"_s, u"Y"_s, u"x"_s}, true, 2, 1},
      {"none", {}, false, -1, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    int x = 0, y = 0;
    EXPECT_EQ(bedmanager::FindLocalXYIndexes(c.Definitions, x, y), c.Found);
    EXPECT_EQ(x, c.X);
    EXPECT_EQ(y, c.Y);
  }
}

// The conversion window opened from the main window's menu takes the ten borings' positions
// and converts them to X and Y.
TEST_F(BedManagerCoodinateTest, ConversionWindowIsFilledFromTheMainWindow) {
  Open(Sample);
  Form->MenuItem(u"mfConvertCoodinate"_s)->trigger();
  TConvertCoodinateForm* window = ConvertCoodinateForm();
  ASSERT_NE(window, nullptr);
  window->mfSetBoringCoodinate->trigger();
  window->ToXYButtonClick();
  TAdvStringGrid* grid = window->CoodinateConvSheet;
  ASSERT_EQ(grid->RowCount(), TConvertCoodinateForm::kFirstDataRow + 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const int r = TConvertCoodinateForm::kFirstDataRow + i;
    EXPECT_EQ(grid->Cells(TConvertCoodinateForm::kColLatitude, r), Read.Borings[i].latitude_degree);
    EXPECT_EQ(grid->Cells(TConvertCoodinateForm::kColLongitude + 1, r), Read.Borings[i].longitude_minute);
    EXPECT_FALSE(grid->Cells(TConvertCoodinateForm::kColX, r).isEmpty());
  }
  // The confirmation alone: every row read.
  EXPECT_EQ(Messages.Texts(), QStringList{u"シートをクリアして現在編集中のボーリングから緯度経度をセットします。"_s});
  // Local X and Y: the samples define none.
  if (Read.CoordinateDefinitions.isEmpty()) {
    Messages.Clear();
    window->mfSetLocalCoodinate->trigger();
    EXPECT_EQ(Messages.Texts().value(1), u"XY情報がありません"_s);
  }
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    window->mfSetBoringCoodinate->trigger();
    window->ToXYButtonClick();
    Form->InfoPageControl->setCurrentWidget(Form->CoodinateTab);
    Form->move(0, 0);
    window->move(120, 330);
    window->raise();
    window->activateWindow();
    (void)QTest::qWaitForWindowExposed(window);
    QApplication::processEvents();
    Form->grab().save(shots + u"/siteboard-coordinate-conversion-main.png"_s);
    window->grab().save(shots + u"/siteboard-coordinate-conversion.png"_s);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

// The four pages of the sample project, one picture each, for the screenshot script.
TEST_F(BedManagerCoodinateTest, SamplePagesAreShownOnTheScreen) {
  Sample.CoordinateDefinitions = {u"X"_s, u"Y"_s, u"標高"_s};
  for (std::size_t i = 0; i < Sample.Borings.size(); ++i)
    Sample.Borings[i].local_coodinates = {QString::number(-12000.5 - i), QString::number(3400.25 + i), u"12.3"_s};
  Open(Sample);
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "pictures only for the screenshot script";
  Form->move(0, 0);
  const std::pair<QWidget*, const char16_t*> pages[] = {{Form->BasicInfoTab, u"basic"},
                                                        {Form->CoodinateTab, u"position"},
                                                        {Form->LocalCoodinateTab, u"local"}};
  for (const auto& [page, name] : pages) {
    Form->InfoPageControl->setCurrentWidget(page);
    (void)QTest::qWaitForWindowExposed(Form.get());
    QApplication::processEvents();
    Form->grab().save(shots + u"/siteboard-page-"_s + QString::fromUtf16(name) + u".png"_s);
  }
  Form->InfoPageControl->setCurrentWidget(Form->CoodinateTab);
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

}  // namespace
