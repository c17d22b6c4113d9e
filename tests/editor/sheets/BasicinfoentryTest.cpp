// Entry on the basic information page of the real main window, driven by focus and key events:
// the boxes' checks and their undo steps and colours, the heights kept consistent, the switches,
// the master-data picks and registrations, the survey dates, and a typed change saved.
#include "AgencySelectDlg2.h"
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Cellvalidate.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditfrm_basicinfo.h"
#include "ZrAdvStringGrid.h"
#include "ZrColor.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrSelectDateDlg.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kFilled = 0xEEEECC;
constexpr TColor kEmpty = 0xDDDDFF;
const QString kSample = u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s;

TColor BoxColorOf(const QWidget* box) { return ZrColorFromQColor(box->palette().color(QPalette::Base)); }

class BasicInfoEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    ClearErrors();
    SetCellValidateToday(QDate(2024, 6, 1));
  }
  void TearDown() override {
    SetSaveStepHook({});
    TZrSelectDateDialog::ModalHook = nullptr;
    TAgencySelectDialog::ModalHook = nullptr;
    SetCellValidateToday(QDate());
    FForm.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
    ClearErrors();
  }

  // The sample open and shown on its basic information page, the window active.
  TSoilEditForm& Open() {
    TShowTabVisibleSelectDialog::ModalHook = [](TShowTabVisibleSelectDialog& d) {
      d.SelAllButtonClick();
      if (d.isVisible()) d.done(QDialog::Rejected);
    };
    FForm = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + kSample)});
    FForm->CloseHook = [] {};
    FForm->resize(1000, 720);
    FForm->show();
    TShowTabVisibleSelectDialog::ModalHook = nullptr;
    FForm->SheetPageControls->setCurrentWidget(FForm->BasicInfoTab);
    FForm->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
    return *FForm;
  }
  // The same window on a blank 4.00 page, every box recorded, nothing marked.
  TSoilEditForm& Blank() {
    TSoilEditForm& f = Open();
    f.InitBasicInfoPage();
    f.ResetUndo();
    f.SetBasicInfoModified(false);
    return f;
  }
  static bool Modified() { return BasicInfoStore().Modified; }
  // Focus into the box, the text, focus on to a plain text box outside every group.
  static void Leave(TSoilEditForm& f, QWidget* box, const QString& text) {
    box->setFocus();
    QApplication::processEvents();
    if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(box)) combo->setEditText(text);
    MoveOn(f);
  }
  static void MoveOn(TSoilEditForm& f) {
    f.HeightNameEdit->setFocus();
    QApplication::processEvents();
  }
  // A box's text as the recorded state of a blank page.
  static void Start(TSoilEditForm& f, QLineEdit* box, const QString& text) {
    box->setText(text);
    f.FEditUndoManager->PushText(box);
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TSoilEditForm> FForm;
  TZrMessageRecorder Messages{ZrMsgYes};
};

// --- typed characters ---

TEST_F(BasicInfoEntryTest, DecimalBoxesLetDigitsOnePointAndALeadingMinusThrough) {
  TSoilEditForm& f = Blank();
  QLineEdit* box = f.AngleEdit;
  box->setFocus();
  QTest::keyClicks(box, u"1.2.a3"_s);
  EXPECT_EQ(box->text(), u"1.23"_s);
  QTest::keyClicks(box, u"-"_s);
  EXPECT_EQ(box->text(), u"1.23"_s);
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClicks(box, u"-"_s);
  EXPECT_EQ(box->text(), u"-1.23"_s);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), u"1.23"_s);
  // The edit shortcuts do nothing here: no paste, no select-all-and-cut.
  QApplication::clipboard()->setText(u"99"_s);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box->text(), u"1.23"_s);
  // Numbers-only boxes refuse other typed characters.
  f.TotBorEdit->setFocus();
  QTest::keyClicks(f.TotBorEdit, u"1a-2"_s);
  EXPECT_EQ(f.TotBorEdit->text(), u"12"_s);
  // Enter moves on, consumed, and shows the next box's hint.
  f.SurveyEdit->setFocus();
  QTest::keyClick(f.SurveyEdit, Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), f.SurveyEdit);
  f.ElevationEdit->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.StatusPanel0->text(), u"孔口標高(T.P.m)を入力してください。"_s);
  f.AddressEdit->setFocus();  // a box without a status hint empties the panel
  QApplication::processEvents();
  EXPECT_EQ(f.StatusPanel0->text(), QString());
}

// --- the boxes' checks ---

struct TExitCase {
  const char* Name;
  QLineEdit* TSoilEditForm::*Box;
  const char16_t* Before;
  const char16_t* Typed;
  const char16_t* After;
  bool Recorded;
};

const TExitCase kExitCases[] = {
    {"angle 180", &TSoilEditForm::AngleEdit, u"", u"180", u"180.00", true},
    {"angle 180.01", &TSoilEditForm::AngleEdit, u"", u"180.01", u"", false},
    {"direction 360", &TSoilEditForm::DirEdit, u"10.00", u"360", u"10.00", false},
    {"direction 359.99", &TSoilEditForm::DirEdit, u"", u"359.99", u"359.99", true},
    {"slope -1", &TSoilEditForm::SlopeEdit, u"", u"-1", u"", false},
    {"length 1.005", &TSoilEditForm::LengthEdit, u"", u"1.005", u"1.01", true},
    {"longitude -180", &TSoilEditForm::LongitudeDegEdit, u"135", u"-180", u"135", false},
    {"longitude -179", &TSoilEditForm::LongitudeDegEdit, u"", u"-179", u"-179", true},
    {"longitude 180", &TSoilEditForm::LongitudeDegEdit, u"", u"180", u"180", true},
    {"latitude +5", &TSoilEditForm::LatitudeDegEdit, u"", u"+5", u"5", true},
    {"minutes 60", &TSoilEditForm::LatitudeMinEdit, u"", u"60", u"", false},
    {"minutes 05", &TSoilEditForm::LatitudeMinEdit, u"", u"05", u"5", true},
    {"seconds 59.99995", &TSoilEditForm::LatitudeSecEdit, u"", u"59.99995", u"", false},
    {"seconds 59.99994", &TSoilEditForm::LatitudeSecEdit, u"", u"59.99994", u"59.9999", true},
    {"seconds 5.5", &TSoilEditForm::LongitudeSecEdit, u"", u"5.5", u"5.5000", true},
    {"TECRIS 12", &TSoilEditForm::TecrisEdit, u"00001234", u"12", u"00000012", true},
    {"TECRIS emptied", &TSoilEditForm::TecrisEdit, u"00001234", u"", u"00001234", false},
    {"date emptied", &TSoilEditForm::DateFromEdit, u"2023/04/01", u"", u"2023/04/01", false},
    {"date era", &TSoilEditForm::DateToEdit, u"", u"令和5年4月2日", u"2023/04/02", true},
    {"serial kept as typed", &TSoilEditForm::BoringNumEdit, u"", u"+7", u"+7", true},
    {"serial not a number", &TSoilEditForm::BoringNumEdit, u"3", u"3x", u"3", false},
    {"serial no-value mark", &TSoilEditForm::BoringNumEdit, u"3", u"-2147483640", u"3", false},
    {"text unchanged", &TSoilEditForm::SurveyEdit, u"調査", u"調査", u"調査", false},
    {"text emptied", &TSoilEditForm::SurveyEdit, u"調査", u"", u"", true},
};

TEST_F(BasicInfoEntryTest, EachBoxIsCheckedWhenTheFocusLeavesIt) {
  TSoilEditForm& f = Blank();
  for (const TExitCase& c : kExitCases) {
    SCOPED_TRACE(c.Name);
    QLineEdit* box = f.*c.Box;
    Start(f, box, QString::fromUtf16(c.Before));
    f.SetBasicInfoModified(false);
    Leave(f, box, QString::fromUtf16(c.Typed));
    EXPECT_EQ(box->text(), QString::fromUtf16(c.After));
    EXPECT_EQ(Modified(), c.Recorded);
  }
}

TEST_F(BasicInfoEntryTest, HeightsFollowElevationAndReference) {
  TSoilEditForm& f = Blank();
  Leave(f, f.ElevationEdit, u"10"_s);
  EXPECT_EQ(f.HeightEdit->text(), QString());  // no reference yet
  Leave(f, f.HeightDiffEdit, u"1.5"_s);
  EXPECT_EQ(f.HeightDiffEdit->text(), u"1.50"_s);
  EXPECT_EQ(f.HeightEdit->text(), u"8.50"_s);
  Leave(f, f.ElevationEdit, u"10"_s);
  EXPECT_EQ(f.HeightEdit->text(), u"8.50"_s);
  Leave(f, f.HeightEdit, u"5"_s);
  EXPECT_EQ(f.ElevationEdit->text(), u"6.50"_s);
  Leave(f, f.HeightDiffEdit, u"2"_s);
  EXPECT_EQ(f.ElevationEdit->text(), u"7.00"_s);
  // A refused elevation derives nothing.
  Leave(f, f.ElevationEdit, u"10000"_s);
  EXPECT_EQ(f.ElevationEdit->text(), u"7.00"_s);
  EXPECT_EQ(f.HeightEdit->text(), u"5.00"_s);
  // Each derived box is an undo step of its own.
  f.FUndoHistory.Undo();
  EXPECT_EQ(f.ElevationEdit->text(), u"6.50"_s);
  f.FUndoHistory.Undo();
  EXPECT_EQ(f.HeightDiffEdit->text(), u"1.50"_s);
}

TEST_F(BasicInfoEntryTest, UndoAndRedoWalkThroughBoxStepsAndColours) {
  TSoilEditForm& f = Blank();
  EXPECT_EQ(BoxColorOf(f.AngleEdit), kEmpty);
  Leave(f, f.AngleEdit, u"12"_s);
  EXPECT_EQ(f.AngleEdit->text(), u"12.00"_s);
  EXPECT_EQ(BoxColorOf(f.AngleEdit), kFilled);
  Leave(f, f.AngleEdit, u"45"_s);
  Leave(f, f.SurveyEdit, u"件名"_s);
  f.FUndoHistory.Undo();
  EXPECT_EQ(f.SurveyEdit->text(), QString());
  f.FUndoHistory.Undo();
  EXPECT_EQ(f.AngleEdit->text(), u"12.00"_s);
  f.FUndoHistory.Undo();
  EXPECT_EQ(f.AngleEdit->text(), QString());
  EXPECT_EQ(BoxColorOf(f.AngleEdit), kEmpty);
  f.FUndoHistory.Redo();
  f.FUndoHistory.Redo();
  EXPECT_EQ(f.AngleEdit->text(), u"45.00"_s);
  EXPECT_EQ(BoxColorOf(f.AngleEdit), kFilled);
  // A refused text after the redo comes back as the redone one.
  Leave(f, f.AngleEdit, u"200"_s);
  EXPECT_EQ(f.AngleEdit->text(), u"45.00"_s);
}

TEST_F(BasicInfoEntryTest, PublicationAndPortAuthoritySwitches) {
  TSoilEditForm& f = Blank();
  QLineEdit* remark = f.PubliciationRemarkEdit;
  const TColor window = BoxColorOf(remark);
  f.PubliciationNoRadio->click();
  EXPECT_EQ(BoxColorOf(remark), kEmpty);
  EXPECT_TRUE(Modified());
  Leave(f, remark, u"地権者の意向"_s);
  EXPECT_EQ(BoxColorOf(remark), kFilled);
  f.SetBasicInfoModified(false);
  f.PubliciationYesRadio->click();
  EXPECT_EQ(BoxColorOf(remark), window);
  EXPECT_TRUE(Modified());

  f.SetBasicInfoModified(false);
  f.PortAuthorityCheck->click();
  EXPECT_TRUE(f.OarTypeCombo->isEnabled());
  f.OarTypeCombo->setCurrentIndex(1);
  f.PortAuthorityCheck->click();
  EXPECT_FALSE(f.OarTypeCombo->isEnabled());
  EXPECT_EQ(f.OarTypeCombo->currentIndex(), -1);
  EXPECT_EQ(f.OarTypeCombo->currentText(), QString());
  EXPECT_EQ(BoxColorOf(f.OarTypeCombo), kSilver);
  EXPECT_FALSE(Modified());

  // A loaded "not published" header marks the page; a published one does not.
  for (const int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    TBoringLogInfo header;
    header.PublicFlagCode = flag;
    f.LoadBasicInfoPage(header);
    EXPECT_EQ(Modified(), flag == 0);
  }
}

// --- master data ---

class BasicInfoMasterTest : public BasicInfoEntryTest {
 protected:
  TSoilEditForm& WithLists() {
    TSoilEditForm& f = Blank();
    TCompanyData company;
    company.name = u"電話のない会社"_s;
    f.FCompanys.Items = {company};
    TEngineerData engineer;
    engineer.name = u"技師一"_s;
    engineer.engineer_number = u"111"_s;
    f.FEngineers.Items = {engineer};
    TAgencyData agency;
    agency.name = u"既知の事務所"_s;
    agency.code_400 = 22223333;
    f.FAgencys.Items = {agency};
    f.FillAgencyCombo();
    f.FillCompanyCombo();
    f.FillEngineerCombos();
    return f;
  }
  // The code tables of the agency picker in the default data folder.
  void PutCodeTables() {
    for (const QString& name : {u"MlitTecris0.dat"_s, u"MlitTecris1.dat"_s, u"MaffTecris0.dat"_s}) {
      const QString target = FStore->GetDefaultDataFolder() + u'/' + name;
      QDir().mkpath(QFileInfo(target).absolutePath());
      ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"master/"_s + name), target));
    }
  }
};

TEST_F(BasicInfoMasterTest, PicksFillWhatTheListsKnow) {
  TSoilEditForm& f = WithLists();
  // A company without a telephone empties the telephone box.
  Start(f, f.TelephoneEdit, u"03-1111-2222"_s);
  f.CompanyCombo->setEditText(u"電話のない会社"_s);
  f.CompanyComboSelect(f.CompanyCombo);
  EXPECT_EQ(f.TelephoneEdit->text(), QString());
  // An engineer without a number of that role leaves the number box alone.
  Start(f, f.BoringManNumEdit, u"999"_s);
  f.BoringManCombo->setEditText(u"技師一"_s);
  f.EngineerComboSelect(f.BoringManCombo);
  EXPECT_EQ(f.BoringManNumEdit->text(), u"999"_s);
  // Chief, agent and appraiser share one number.
  f.AgentCombo->setEditText(u"技師一"_s);
  f.EngineerComboSelect(f.AgentCombo);
  EXPECT_EQ(f.AgentNumEdit->text(), u"111"_s);
  // A known agency brings its code of the target version.
  f.AgencyCombo->setEditText(u"既知の事務所"_s);
  f.AgencyComboSelect(f.AgencyCombo);
  EXPECT_EQ(f.TecrisEdit->text(), u"22223333"_s);
  EXPECT_TRUE(Modified());
}

TEST_F(BasicInfoMasterTest, LeavingAGroupRegistersAndSavesWhatWasTyped) {
  TSoilEditForm& f = WithLists();
  f.AgencyCombo->setFocus();
  f.AgencyCombo->setEditText(u"新しい事務所"_s);
  f.TecrisEdit->setFocus();
  QApplication::processEvents();
  EXPECT_GE(f.AgencyCombo->findText(u"新しい事務所"_s), 0);
  f.TecrisEdit->setText(u"12345678"_s);
  MoveOn(f);
  TAgencys reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  const auto found = std::find_if(reread.Items.begin(), reread.Items.end(),
                                  [](const TAgencyData& a) { return a.name == u"新しい事務所"_s; });
  ASSERT_NE(found, reread.Items.end());
  EXPECT_EQ(found->code_400.GetValue(), 12345678);

  // The company group: a new engineer with a number is known to the next pick.
  Leave(f, f.ChiefCombo, u"新任技師"_s);
  Start(f, f.ChiefNumEdit, QString());
  Leave(f, f.ChiefNumEdit, u"4321"_s);
  TEngineers engineers;
  ASSERT_TRUE(engineers.LoadFromFile(false));
  ASSERT_EQ(engineers.Items.size(), 2u);
  EXPECT_EQ(engineers.Items[1].engineer_number, u"4321"_s);
  f.CoreAppraiserCombo->setEditText(u"新任技師"_s);
  f.EngineerComboSelect(f.CoreAppraiserCombo);
  EXPECT_EQ(f.CoreAppraiserNumEdit->text(), u"4321"_s);
  EXPECT_TRUE(Messages.Texts().isEmpty());
}

TEST_F(BasicInfoMasterTest, AFailedListSaveIsShownAndTheListKept) {
  TSoilEditForm& f = WithLists();
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  Leave(f, f.CompanyCombo, u"新しい会社"_s);
  ASSERT_FALSE(Messages.Texts().isEmpty());
  EXPECT_TRUE(Messages.Texts().back().startsWith(u"データの保存に失敗しました"_s));
  EXPECT_EQ(f.FCompanys.Items.size(), 2u);
  EXPECT_TRUE(f.FCompanys.Modified);
  // The next exit, with saving possible again, writes it.
  SetSaveStepHook({});
  Leave(f, f.TelephoneEdit, u"06-0000-0000"_s);
  TCompanys reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  EXPECT_EQ(reread.Items.size(), 2u);
}

TEST_F(BasicInfoMasterTest, TheAgencyPickerYieldsToTheListsCode) {
  PutCodeTables();
  TSoilEditForm& f = WithLists();
  struct TCase {
    const char16_t* Name;
    const char16_t* Code;
  };
  for (const TCase& c : {TCase{u"既知の事務所", u"22223333"}, TCase{u"初めての事務所", u"00000042"}}) {
    SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
    TAgencySelectDialog::ModalHook = [&](TAgencySelectDialog& d) {
      d.ChosenName = QString::fromUtf16(c.Name);
      d.ChosenCode = 42;
      d.accept();
    };
    f.SelAgencyButton->click();
    EXPECT_EQ(f.AgencyCombo->currentText(), QString::fromUtf16(c.Name));
    EXPECT_EQ(f.TecrisEdit->text(), QString::fromUtf16(c.Code));
  }
  TAgencys reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  EXPECT_EQ(reread.Items.size(), 2u);
  EXPECT_TRUE(f.FUndoHistory.CanUndo());
}

// --- the survey period ---

TEST_F(BasicInfoEntryTest, SurveyPeriodFromTheDailyRecords) {
  TSoilEditForm& f = Blank();
  struct TCase {
    const char* Name;
    std::vector<const char16_t*> Dates;
    int Answer;
    const char16_t* From;
    const char16_t* To;
    const char16_t* Message;
  };
  const TCase cases[] = {
      {"two days", {u"2023/05/10", u"2023/05/02", u"日付でない"}, ZrMsgYes, u"2023/05/02", u"2023/05/10", nullptr},
      {"no dated record", {u""}, ZrMsgYes, u"", u"", u"掘進情報に日付がありません"},
      {"answered no", {u"2023/05/10"}, ZrMsgNo, u"", u"", nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogDataLists lists;
    double depth = 1.0;
    for (const char16_t* date : c.Dates) {
      TDateDrillingInfo item;
      item.Date = QString::fromUtf16(date);
      item.DrilledDepth = TDepth(depth++);
      lists.DateDrillingInfos.push_back(item);
    }
    f.LoadDateDrillingInfoSheet(lists);
    Start(f, f.DateFromEdit, QString());
    Start(f, f.DateToEdit, QString());
    f.SetBasicInfoModified(false);
    Messages.Clear();
    Messages.SetAnswer(c.Answer);
    f.InsertDateFromDaysDrillingInfoButton->click();
    EXPECT_EQ(f.DateFromEdit->text(), QString::fromUtf16(c.From));
    EXPECT_EQ(f.DateToEdit->text(), QString::fromUtf16(c.To));
    EXPECT_EQ(Modified(), *c.From != 0);
    QStringList expected{u"掘進情報から日付を更新します"_s};
    if (c.Message) expected << QString::fromUtf16(c.Message);
    EXPECT_EQ(Messages.Texts(), expected);
  }
  // Ticking "length from the daily records" takes the deepest record at once.
  f.CalcLengthFromDaysDrillingInfoCheck->setChecked(false);
  f.LengthEdit->clear();
  f.CalcLengthFromDaysDrillingInfoCheck->click();
  EXPECT_EQ(TDepth(f.LengthEdit->text()), TDepth(1.0));
}

TEST_F(BasicInfoEntryTest, CalendarButtonsOpenOnTheBoxDateOrToday) {
  TSoilEditForm& f = Blank();
  QDate shown;
  TZrSelectDateDialog::ModalHook = [&](TZrSelectDateDialog& d) {
    shown = d.ZrMonthCalendar->selectedDate();
    d.close();
  };
  f.DateFromButton->click();
  EXPECT_EQ(shown, QDate(2024, 6, 1));
  EXPECT_EQ(f.DateFromEdit->text(), QString());
  EXPECT_FALSE(Modified());
  TZrSelectDateDialog::ModalHook = [&](TZrSelectDateDialog& d) {
    shown = d.ZrMonthCalendar->selectedDate();
    d.ZrMonthCalendar->setSelectedDate(QDate(2023, 3, 20));
    d.ZrMonthCalendarDblClick();
  };
  Start(f, f.DateToEdit, u"2023/03/15"_s);
  f.DateToButton->click();
  EXPECT_EQ(shown, QDate(2023, 3, 15));
  EXPECT_EQ(f.DateToEdit->text(), u"2023/03/20"_s);
  EXPECT_TRUE(Modified());
}

TEST_F(BasicInfoEntryTest, LocalCoordinateGridKeepsAnyTextAndMarksAChange) {
  TSoilEditForm& f = Blank();
  TAdvStringGrid* grid = f.LocalCoodinateSheet;
  QString value = u"任意の座標 X=1,Y=2"_s;
  bool valid = false;
  // The check runs before the cell takes the text, as the cell editor commits it.
  f.LocalCoodinateSheetCellValidate(grid, 1, 1, value, valid);
  EXPECT_TRUE(valid);
  EXPECT_EQ(value, u"任意の座標 X=1,Y=2"_s);
  EXPECT_TRUE(Modified());
  grid->SetCells(1, 1, value);
  f.SetBasicInfoModified(false);
  f.LocalCoodinateSheetCellValidate(grid, 1, 1, value, valid);
  EXPECT_TRUE(valid);
  EXPECT_FALSE(Modified());
  f.FUndoHistory.Undo();
  EXPECT_EQ(grid->Cells(1, 1), QString());
  // Rows can be appended from 2.10 on, not at 2.01.
  for (const int version : {210, 201}) {
    SCOPED_TRACE(version);
    f.FSetting.target_version = version;
    f.InitBasicInfoPage();
    EXPECT_EQ(grid->Navigation.AppendOnArrowDown, version == 210);
  }
}

// --- through the editor's save ---

TEST_F(BasicInfoEntryTest, ATypedAddressReachesBothSavedForms) {
  TSoilEditForm& f = Open();
  // What the editor's own save makes of the sample (every sheet rebuilt by its rules) is the
  // ground the typed address must land on.
  QTemporaryDir dir;
  ASSERT_TRUE(f.SaveDocumentAs(dir.filePath(u"unedited.bdf"_s)));
  TBoringLogData first;
  ASSERT_TRUE(ReadBedFile(dir.filePath(u"unedited.bdf"_s), first, false));
  f.AddressEdit->setFocus();
  f.AddressEdit->selectAll();
  QTest::keyClick(f.AddressEdit, Qt::Key_Delete);
  const QString address = u"Fukui-shi 1-2-3"_s;
  QTest::keyClicks(f.AddressEdit, address);
  MoveOn(f);
  EXPECT_TRUE(Modified());
  for (const QString& file : {u"typed.bdf"_s, u"typed.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(f.SaveDocumentAs(dir.filePath(file)));
    TBoringLogData reread;
    ASSERT_TRUE(ReadBedFile(dir.filePath(file), reread, false));
    EXPECT_EQ(reread.Version.Version, 400);
    TBoringLogData expected = first;
    expected.Info.SurveyAddress = address;
    QString a, b;
    WriteBedText(a, reread, reread.Version);
    WriteBedText(b, expected, reread.Version);
    EXPECT_EQ(a, b);
    EXPECT_EQ(reread.Info.SurveyAddress, address);
  }
}

// --- on the screen ---

TEST_F(BasicInfoEntryTest, ARefusedBoxIsShownRestored) {
  TSoilEditForm& f = Open();
  f.ResetUndo();
  const QString before = f.AngleEdit->text();
  Leave(f, f.AngleEdit, u"190"_s);
  EXPECT_EQ(f.AngleEdit->text(), before);
  Leave(f, f.DirEdit, u"360"_s);
  f.AngleEdit->setFocus();
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  f.grab().save(QDir(folder).filePath(u"stratedit-basic-info-restored.png"_s));
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

}  // namespace
