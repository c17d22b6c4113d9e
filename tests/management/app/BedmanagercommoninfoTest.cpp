// Siteboard's common information panel on the real window: the guideline change over the
// project, the TECRIS box, the agency list learning names and codes, and its file.
#include "Bedmanagermain.h"
#include "Bedmanagermain_commoninfo.h"

#include "Agencydata.h"
#include "Bedmanagersetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerCommonInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    Form = std::make_unique<TBedManagerMainForm>();
    Form->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    SetSaveStepHook({});
    Form.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A land-ministry 400 project with a TECRIS code and one boring per log style.
  static TBedManagerData Project(int kind = 2, int version = 400) {
    TBedManagerData project;
    project.AgencyKind = kind;
    project.ExchangeVersion = version;
    project.TecrisCode = 4711;
    project.GeodeticSystem = 2;
    const std::int32_t styles[] = {8, 16, 32, 64, 128, 4098};
    for (int i = 0; i < 6; ++i) {
      TBedManagerBoring boring;
      boring.name = u"B"_s + QString::number(i + 1);
      boring.log_style = styles[i];
      boring.purpose = i == 0 ? 19 : (i == 1 ? 99 : 3);  // 19 is "ダム" at 400
      boring.target = i == 0 ? 22 : (i == 1 ? 99 : 5);   // 22 is "自然斜面"
      project.Borings.push_back(boring);
    }
    return project;
  }
  void Select(int item) {
    Form->StandardCombo->setCurrentIndex(item);
    Form->StandardComboSelect();
  }
  std::vector<std::int32_t> Styles() const {
    std::vector<std::int32_t> out;
    for (const TBedManagerBoring& b : Form->FProject.Borings) out.push_back(b.log_style);
    return out;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TBedManagerMainForm> Form;
  TZrMessageRecorder Messages{ZrMsgYes};
};

const QString kReset = u"テクリスコードをリセットします"_s;
const QString kDatum = u"選択した要領では新測地系(JGD2011)を選択できないので新測地系(JGD2000)に変更します"_s;
const QString kStyles = u"選択した要領に合わせて柱状図様式を変更しました。必ず確認してください"_s;
const QString kPurposes = u"選択した要領にない調査目的を取り消しました。必ず確認してください"_s;
const QString kTargets = u"選択した要領にない調査対象を取り消しました。必ず確認してください"_s;

TEST_F(BedManagerCommonInfoTest, GuidelineChangeBringsTheProjectInLine) {
  struct TCase {
    const char* Name;
    int Kind, Version, From, To;
    QStringList Messages;
    std::vector<std::int32_t> Styles;
    bool TecrisKept;
    bool FirstPurposeKept;  // "ダム" (or any code but 99 on a ministry change)
    int Geodetic;
  } cases[] = {
      {"400 to 300", 2, 400, 4, 3, {kReset, kDatum, kStyles, kPurposes, kTargets}, {1, 2, 2, 4, 4, 4098}, false,
       false, 1},
      {"land to agriculture at 400", 2, 400, 4, 9, {kReset, kPurposes, kTargets}, {8, 16, 32, 64, 128, 4098}, false,
       false, 2},
      {"300 to 400", 2, 300, 3, 4, {kReset, kStyles}, {8, 32, 64, 1, 2, 4098}, false, true, 2},
      {"200 to 201", 2, 200, 0, 1, {}, {8, 16, 32, 64, 128, 4098}, true, true, 2},
      {"201 to 200", 2, 201, 1, 0, {}, {8, 16, 32, 64, 128, 4098}, true, true, 2},
      {"the same item", 2, 400, 4, 4, {}, {8, 16, 32, 64, 128, 4098}, true, true, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBedManagerData project = Project(c.Kind, c.Version);
    if (c.Version == 300) {
      const std::int32_t old[] = {1, 2, 4, 1, 2, 4098};
      for (int i = 0; i < 6; ++i) project.Borings[i].log_style = old[i];
      project.Borings[3].log_style = 8;  // a 400 style under 300 is left as it is
      project.Borings[4].log_style = 16;
    }
    Form->ShowProject(project);
    ASSERT_EQ(Form->TecrisEdit->text(), u"00004711"_s);
    Messages.Clear();
    Select(c.To);
    EXPECT_EQ(Messages.Texts(), c.Messages);
    std::vector<std::int32_t> expected = c.Styles;
    if (c.Version == 300) expected = {8, 32, 64, 8, 16, 4098};
    EXPECT_EQ(Styles(), expected);
    EXPECT_EQ(Form->TecrisEdit->text().isEmpty(), !c.TecrisKept);
    EXPECT_EQ(Form->FProject.TecrisCode.IsNoValue(), !c.TecrisKept);
    EXPECT_EQ(Form->FProject.Borings[0].purpose.IsNoValue(), !c.FirstPurposeKept);
    EXPECT_EQ(Form->FProject.Borings[1].purpose.GetValue(), 99);  // 99 always stays
    EXPECT_EQ(Form->FProject.GeodeticSystem, c.Geodetic);
    if (c.Geodetic == 1) {
      EXPECT_EQ(Form->GeodeticSystemCombo->currentIndex(), 1);
    }
    // What the change adjusted reaches the collected project.
    TBedManagerData collected;
    Form->CollectProject(collected);
    EXPECT_EQ(collected.GeodeticSystem, c.Geodetic);
    EXPECT_EQ(collected.Borings[0].log_style, expected[0]);
    EXPECT_EQ(collected.ExchangeVersion, StandardItemVersion(c.To));
  }
}

TEST_F(BedManagerCommonInfoTest, TecrisBoxKeepsEightDigitsOrItsLastCode) {
  Form->ShowProject(Project());
  Form->TecrisEdit->setText(u"123"_s);
  Form->TecrisEditExit();
  EXPECT_EQ(Form->TecrisEdit->text(), u"00000123"_s);
  EXPECT_TRUE(Form->IsModified());
  Form->TecrisEdit->clear();
  Form->TecrisEditExit();
  EXPECT_EQ(Form->TecrisEdit->text(), u"00000123"_s);  // an empty box is put back
  TBedManagerData collected;
  Form->CollectProject(collected);
  EXPECT_EQ(collected.TecrisCode.GetValue(), 123);
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerCommonInfoTest, PublicationGroupIsEnabledExactlyAt400) {
  for (const auto& [version, enabled] : {std::pair{300, false}, {400, true}, {200, false}}) {
    SCOPED_TRACE(version);
    Form->ShowProject(Project(2, version));
    EXPECT_EQ(Form->PubliciationGroup->isEnabled(), enabled);
  }
  TBedManagerData unpublished = Project();
  unpublished.Published = false;
  unpublished.PublishRemarks = u"用地交渉中"_s;
  Form->ShowProject(unpublished);
  EXPECT_TRUE(Form->PubliciationNoRadio->isChecked());
  Form->PubliciationNoRadio->click();
  TBedManagerData collected;
  Form->CollectProject(collected);
  EXPECT_FALSE(collected.Published);
  EXPECT_EQ(collected.PublishRemarks, u"用地交渉中"_s);
  EXPECT_TRUE(Form->IsModified());
}

TEST_F(BedManagerCommonInfoTest, AgencyListLearnsNamesAndCodes) {
  TAgencyData known;
  known.name = u"北陸地方整備局 金沢河川国道事務所"_s;
  known.code_400 = 5555;
  Form->FAgencys.Items.push_back(known);
  Form->SetAgencyComboItems();
  Form->ShowProject(Project());
  EXPECT_EQ(Form->AgencyCombo->count(), 1);

  // A picked code of a known agency is replaced by the list's.
  Form->AgencyCombo->setEditText(known.name);
  Form->TecrisEdit->setText(u"00000042"_s);
  Form->AgencyComboSelect();
  EXPECT_EQ(Form->TecrisEdit->text(), u"00005555"_s);

  // A new code typed for it is learned when the panel is read, and the file is written.
  Form->TecrisEdit->setText(u"777"_s);
  Form->TecrisEditExit();
  TBedManagerData collected;
  Form->CollectProject(collected);
  EXPECT_EQ(collected.AgencyName, known.name);
  EXPECT_EQ(Form->FAgencys.Items[0].code_400.GetValue(), 777);
  TAgencys reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  ASSERT_EQ(reread.Items.size(), 1u);
  EXPECT_EQ(reread.Items[0].code_400.GetValue(), 777);
  EXPECT_EQ(Messages.Count(), 0);

  // A new agency leaving the group is appended with its code.
  Form->AgencyCombo->setEditText(u"新潟県 土木部"_s);
  Form->TecrisEdit->setText(u"00000888"_s);
  Form->AgencyComboExit();
  Form->AgencyGroupExit();
  ASSERT_TRUE(reread.LoadFromFile(false));
  ASSERT_EQ(reread.Items.size(), 2u);
  EXPECT_EQ(reread.Items[1].name, u"新潟県 土木部"_s);
  EXPECT_EQ(reread.Items[1].code_400.GetValue(), 888);
}

TEST_F(BedManagerCommonInfoTest, AFailedWriteOfTheAgencyListIsReported) {
  TAgencyData known;
  known.name = u"A事務所"_s;
  Form->FAgencys.Items.push_back(known);
  Form->ShowProject(Project());
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  Form->AgencyCombo->setEditText(known.name);
  Form->TecrisEdit->setText(u"00000321"_s);
  Form->SetCommonInfoModified(true);
  Form->ReadCommonInfoPanel();
  EXPECT_EQ(Messages.Texts(), QStringList{u"データの保存に失敗しました\n"_s + Form->FAgencys.GetFileName(false)});
  EXPECT_EQ(Form->FAgencys.Items[0].code_400.GetValue(), 321);  // the list in memory stays
}

TEST(BedManagerCommonInfoCodes, TecrisTextsAndCrossedLogStyles) {
  std::int32_t code = 0;
  EXPECT_EQ(bedmanager::TecrisText(123), u"00000123"_s);
  EXPECT_TRUE(bedmanager::ReadTecrisText(u"00000123"_s, code));
  EXPECT_EQ(code, 123);
  EXPECT_FALSE(bedmanager::ReadTecrisText(QString(), code));
  EXPECT_FALSE(bedmanager::ReadTecrisText(u"-1"_s, code));
  bool known = false;
  EXPECT_EQ(bedmanager::CrossedLogStyle(4098, false, known), 4098);
  EXPECT_FALSE(known);
  EXPECT_EQ(bedmanager::CrossedLogStyle(2, true, known), 32);
  EXPECT_EQ(bedmanager::CrossedLogStyle(16, true, known), 16);
}

}  // namespace
