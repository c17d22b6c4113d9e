// Each master-list dialog and the code picker on the screen with some entries. With
// ZR_SCREENSHOT_DIR set, a test writes the dialog's picture there and holds it on the screen for
// ZR_SCREENSHOT_HOLD_MS (scripts/screenshot.sh); without it the cases are skipped.
#include "MasterDialogTestSupport.h"
#include "ZrAdvStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Fills each master list with sample entries, opens its dialog and keeps a picture of it from
// inside the modal hook. The base fixture is set up first, and then the case is skipped if no
// picture folder is set. Each hook activates the dialog, brings it into a telling state, calls
// Keep and rejects, so that the dialog closes without taking over changes. Some hooks also check
// the state they show, so a picture of the wrong state does not pass unnoticed.
class MasterDialogScreens : public MasterDialogs {
 protected:
  // These cases only make pictures: without a folder for them they are skipped.
  void SetUp() override {
    // The base goes first because TearDown runs for a skipped case as well and expects what the
    // base has set up.
    MasterDialogs::SetUp();
    if (qEnvironmentVariable("ZR_SCREENSHOT_DIR").isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  }
  static void Keep(QWidget& dialog, const QString& name) {
    // Handles pending layout and paint events, so that the picture shows the final state.
    QApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      dialog.grab().save(shots + u'/' + name + u".png"_s);
      // qWait keeps events running, so the dialog stays painted while it is held; an unset
      // variable counts as 0 and gives no real pause.
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
  }
};

}  // namespace

TEST_F(MasterDialogScreens, AgencyListIsShownOnTheScreen) {
  TAgencys list;
  const struct {
    const char16_t* name;
    int code300, code400;
  } rows[] = {{u"試験地方整備局 試験河川事務所", 1234, 12345678}, {u"試験県 土木部", kNoValueInt, 42}, {u"試験市 建設局", 77, kNoValueInt}};
  for (const auto& r : rows) {
    TAgencyData entry;
    entry.name = QString::fromUtf16(r.name);
    // An entry without a code keeps the field unset, so the pictures also show rows with only one
    // of the two codes.
    if (r.code300 != kNoValueInt) entry.code_300 = r.code300;
    if (r.code400 != kNoValueInt) entry.code_400 = r.code400;
    list.Items.push_back(entry);
  }
  TAgencyDialog::ModalHook = [](TAgencyDialog& d) {
    Activate(d);
    d.AgencySheet->setFocus();
    d.AgencySheet->SetColRow(2, 3);
    // Column 3 shows the second code and column 2 the first, both in eight digits: 1234 appears as
    // 00001234.
    EXPECT_EQ(d.AgencySheet->DisplayText(3, 2), u"12345678"_s);
    EXPECT_EQ(d.AgencySheet->DisplayText(2, 2), u"00001234"_s);
    Keep(d, u"master-agency-list"_s);
    d.reject();
  };
  EditAgencyList(list, 3, true, kOwnerPersonal);
}

TEST_F(MasterDialogScreens, AgencyCodePickerIsShownOnTheScreen) {
  // The picker's code file must be in place before the dialog opens, since the buttons and the
  // label checked below depend on it.
  Put(Defaults(u"MlitTecris1.dat"_s), ZrReadFileBytes(ZrTestDataPath(u"master/MlitTecris1.dat"_s)));
  TAgencySelectDialog::ModalHook = [](TAgencySelectDialog& d) {
    Activate(d);
    QTest::mouseClick(d.AgencyPanel2->Button(0), Qt::LeftButton);
    EXPECT_EQ(d.AgencyLabel->text(), u"試験地方整備局"_s);
    Keep(d, u"master-agency-picker"_s);
    d.reject();
  };
  QString name;
  std::int32_t code = 0;
  // The hook rejects, so no code is chosen and the result is false.
  EXPECT_FALSE(SelectAgencyCode(2, 400, name, code));
}

TEST_F(MasterDialogScreens, CompanyListIsShownOnTheScreen) {
  TCompanys list;
  for (const char16_t* name : {u"試験地質株式会社 本社", u"試験地質株式会社 東支店", u"試験ボーリング工業"}) {
    TCompanyData entry;
    entry.name = QString::fromUtf16(name);
    entry.telephone = u"03-0000-0000"_s;
    list.Items.push_back(entry);
  }
  TCompanyListDialog::ModalHook = [](TCompanyListDialog& d) {
    Activate(d);
    // Selects the second company, so that the picture shows a row other than the first with its
    // data.
    ClickRow(d.CompanyList, 1);
    Keep(d, u"master-company-list"_s);
    d.reject();
  };
  EditCompanyList(list, kOwnerPersonal);
}

TEST_F(MasterDialogScreens, EngineerListIsShownOnTheScreen) {
  TEngineers list;
  for (const char16_t* name : {u"試験 太郎", u"試験 花子"}) {
    TEngineerData entry;
    entry.name = QString::fromUtf16(name);
    entry.engineer_number = u"12345"_s;
    entry.boring_chief_number = u"678"_s;
    // Mixed flags, so that the picture has both ticked and empty check boxes.
    entry.qualifications = {true, false, true, true, false};
    list.Items.push_back(entry);
  }
  TEngineerListDialog::ModalHook = [](TEngineerListDialog& d) {
    Activate(d);
    // With entries in the list the data group must be usable without a click on a row.
    EXPECT_TRUE(d.EngineerDataGroup->isEnabled());
    Keep(d, u"master-engineer-list"_s);
    d.reject();
  };
  EditEngineerList(list, kOwnerPersonal);
}

TEST_F(MasterDialogScreens, MachineListIsShownOnTheScreen) {
  TMachines list;
  TMachineData engine;
  engine.name = u"試験エンジン 20型"_s;
  engine.ability = 20;
  engine.unit = u"PS"_s;
  list.Engines.push_back(engine);
  TMachineData machine;
  machine.name = u"試験試錐機"_s;
  machine.ability = 150;
  list.Machines.push_back(machine);
  TMachineListDialog::ModalHook = [](TMachineListDialog& d) {
    Activate(d);
    // Changes to the engines, because the tab shown first hides the unit box that the picture is
    // meant to include.
    d.MachineTab->setCurrentIndex(1);
    EXPECT_TRUE(d.UnitEdit->isVisible());
    Keep(d, u"master-machine-list"_s);
    d.reject();
  };
  EditMachineList(list, kOwnerPersonal);
}
