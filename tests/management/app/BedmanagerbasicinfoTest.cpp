// Siteboard's basic information page on the real window: codes and items under the standard,
// survey dates, the serial order and names reaching the other pages.
#include "Bedmanagermain.h"
#include "Bedmanagermain_basicinfo.h"

#include "Bedmanagersetting.h"
#include "Bmdiofile.h"
#include "Cellvalidate.h"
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
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerBasicInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    SetCellValidateToday(QDate(2026, 12, 19));
    Form = std::make_unique<TBedManagerMainForm>();
    Form->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    SetCellValidateToday(QDate());
    Form.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  static TBedManagerData Project(int kind, int version, int borings) {
    TBedManagerData project;
    project.AgencyKind = kind;
    project.ExchangeVersion = version;
    for (int i = 0; i < borings; ++i) {
      TBedManagerBoring boring;
      boring.name = u"B"_s + QString::number(i + 1);
      boring.serial = i + 1;
      project.Borings.push_back(boring);
    }
    return project;
  }
  bool Type(int col, int row, QString& text) {
    TAdvStringGrid* grid = Form->BasicInfoSheet;
    grid->SetColRow(col == 1 ? 0 : 1, row);  // away, so that the cell is selected anew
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
  int Row(int i) const { return Form->BasicInfoSheet->FixedRows() + i; }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TBedManagerMainForm> Form;
  TZrMessageRecorder Messages{ZrMsgYes};
};

TEST_F(BedManagerBasicInfoTest, CodesShowTheirItemsAndComeBack) {
  struct TCase {
    const char* Name;
    int Kind, Version;
    int Purpose;            // code shown
    int PurposeItem;        // -1 none, -2 the last item
    int PurposeBack;        // code read back once the page is read
    int Target, TargetItem, TargetBack;
    int Style, StyleItem, StyleBack;
  } cases[] = {
      {"99 both", 2, 400, 99, -2, 99, 99, -2, 99, 8, 0, 8},
      {"18 below 400", 2, 300, 18, -2, 99, 5, 4, 5, 1, 0, 1},
      {"ダム at 400", 2, 400, 19, 17, 19, 22, 20, 22, 128, 4, 128},
      {"agriculture", 3, 400, 53, 2, 53, 21, -2, 99, 32, 2, 32},
      {"4098 kept", 2, 400, 3, 2, 3, 1, 0, 1, 4098, -1, 4098},
      {"a 400 style under 300", 2, 300, 3, 2, 3, 1, 0, 1, 16, -1, 16},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBedManagerData project = Project(c.Kind, c.Version, 2);
    project.Borings[0].purpose = c.Purpose;
    project.Borings[0].target = c.Target;
    project.Borings[0].log_style = c.Style;
    Form->ShowProject(project);
    const auto item = [](const QStringList& items, int index) {
      return index == -2 ? items.last() : items.value(index);
    };
    EXPECT_EQ(Form->BasicInfoSheet->Cells(2, Row(0)), item(Form->FPurposeItems, c.PurposeItem));
    EXPECT_EQ(Form->BasicInfoSheet->Cells(3, Row(0)), item(Form->FTargetItems, c.TargetItem));
    EXPECT_EQ(Form->BasicInfoSheet->Cells(6, Row(0)), item(Form->FLogStyleItems, c.StyleItem));
    QString name = u"新しい名前"_s;
    ASSERT_TRUE(Type(1, Row(1), name));  // an edit elsewhere: the page is read back
    const TBedManagerData collected = Collected();
    EXPECT_EQ(collected.Borings[0].purpose.GetValue(), c.PurposeBack);
    EXPECT_EQ(collected.Borings[0].target.GetValue(), c.TargetBack);
    EXPECT_EQ(collected.Borings[0].log_style, c.StyleBack);
    EXPECT_EQ(collected.Borings[1].name, u"新しい名前"_s);
  }
}

TEST_F(BedManagerBasicInfoTest, DatesReadInManyFormsAndAreStoredPlainly) {
  TBedManagerData project = Project(2, 400, 1);
  project.Borings[0].period_start = u"2026-05-01"_s;
  Form->ShowProject(project);
  EXPECT_EQ(Form->BasicInfoSheet->Cells(4, Row(0)), u"2026/05/01"_s);
  struct TCase {
    const char16_t* Typed;
    bool Valid;
    const char16_t* Shown;
  } cases[] = {
      {u"R5.4.1", true, u"2023/04/01"},
      {u"4/1", true, u"2026/04/01"},  // this year, by the fixed clock
      {u"", false, u"2026/04/01"},     // typed empty: the old date comes back
      {u"いつか", false, u"2026/04/01"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
    QString text = QString::fromUtf16(c.Typed);
    EXPECT_EQ(Type(4, Row(0), text), c.Valid);
    EXPECT_EQ(Form->BasicInfoSheet->Cells(4, Row(0)), QString::fromUtf16(c.Shown));
  }
  EXPECT_EQ(Collected().Borings[0].period_start, u"2026-04-01"_s);
  // The delete command empties the cell, and the boring gets an empty date.
  TAdvStringGrid* grid = Form->BasicInfoSheet;
  grid->setFocus();
  grid->SetColRow(4, Row(0));
  grid->SetSelection(TGridRect{4, Row(0), 4, Row(0)});
  Form->BedManagerDelete->trigger();
  EXPECT_EQ(grid->Cells(4, Row(0)), QString());
  EXPECT_EQ(Collected().Borings[0].period_start, QString());
}

TEST_F(BedManagerBasicInfoTest, SortOrdersBySerialAndNamesReachTheOtherPages) {
  TBedManagerData project = Project(2, 400, 4);
  const int serials[] = {3, kNoValueInt, 1, 2};
  for (int i = 0; i < 4; ++i) project.Borings[i].serial = serials[i];
  Form->ShowProject(project);
  Form->SortButtonClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"連番の順に並べ替えをします"_s});
  const QStringList names = {u"B3"_s, u"B4"_s, u"B1"_s, u"B2"_s};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Form->FProject.Borings[i].name, names[i]);
    EXPECT_EQ(Form->BasicInfoSheet->Cells(1, Row(i)), names[i]);
    EXPECT_EQ(Form->CoodinateSheet->Cells(1, Form->CoodinateSheet->FixedRows() + i), names[i]);
  }
  EXPECT_EQ(Form->BasicInfoSheet->Cells(0, Row(3)), QString());
  EXPECT_TRUE(Form->IsModified());  // the new order is not saved yet

  // A name edit reaches column 1 of the same row of the five other grids.
  QString name = u"No.9"_s;
  ASSERT_TRUE(Type(1, Row(2), name));
  for (TAdvStringGrid* grid : {Form->CoodinateSheet, Form->DrillingSheet, Form->CompanySheet, Form->MachineSheet})
    EXPECT_EQ(grid->Cells(1, grid->FixedRows() + 2), u"No.9"_s);
  EXPECT_EQ(Form->LocalCoodinateSheet->Cells(1, 4), u"No.9"_s);

  // An emptied row keeps its boring: the rows after it do not move up.
  for (int col : {0, 1}) {
    TAdvStringGrid* grid = Form->BasicInfoSheet;
    grid->SetCells(col, Row(0), QString());
  }
  Form->SetBasicInfoModified(true);
  const TBedManagerData collected = Collected();
  ASSERT_EQ(collected.Borings.size(), 4u);
  EXPECT_EQ(collected.Borings[0].name, QString());
  EXPECT_EQ(collected.Borings[1].name, u"B4"_s);
}

TEST_F(BedManagerBasicInfoTest, TheSampleProjectComesBackWhole) {
  QTemporaryDir dir;
  const TBedManagerData sample = ZrTenSampleProject(2, 400, dir.path());
  const QString path = QDir(dir.path()).filePath(u"site.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, sample, nullptr));
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(path, read));
  ASSERT_TRUE(Form->OpenProject(path));
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Form->BasicInfoSheet->Cells(0, Row(i)), QString::number(read.Borings[i].serial));
    EXPECT_EQ(Form->BasicInfoSheet->Cells(1, Row(i)), read.Borings[i].name);
  }
  EXPECT_EQ(Form->SurveyEdit->text(), read.SurveyName);
  EXPECT_EQ(Form->AgencyCombo->currentText(), read.AgencyName);
  Form->SetBasicInfoModified(true);
  Form->SetCommonInfoModified(true);
  EXPECT_EQ(ZrProjectDifferences(Collected(), read), QStringList());
  ASSERT_TRUE(Form->SaveProject(path));
  TBedManagerData reread;
  ASSERT_TRUE(ReadBmdFile(path, reread));
  EXPECT_EQ(ZrProjectDifferences(reread, read), QStringList());
  EXPECT_FALSE(Form->IsModified());
}

}  // namespace
