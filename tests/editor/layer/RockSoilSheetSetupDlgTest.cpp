// The column setup "層情報の表示項目の設定" on its real widgets: the caller's record in and out, the
// stored standards of the log styles loaded, the current choice stored as a standard and written.
#include "Bededitsettingdata.h"
#include "LayerDialogTestSupport.h"
#include "RockSoilSheetSetupDlg.h"
#include "ZrMessage.h"
#include "Zrsavebytempfile.h"

#include <QCheckBox>
#include <QPushButton>

namespace {


// A standard that no built-in default has: only the colour and crack columns, no underline.
TSoilEditColumns Marked(bool color, bool crack) {
  TSoilEditColumns c;
  SetDefaultSoilEditColumns(c, 0);
  c.eng_class = c.weather = c.altaration = c.crush = c.hard_sediment = c.core_shape = false;
  c.dencity = c.consistency = c.rock_class = c.observed_line = false;
  c.color = color;
  c.crack_state = crack;
  return c;
}

class SheetSetupDialog : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(GetBedEditSettingPath()); }
  void TearDown() override { TRockFormSheetSeetupDialog::ModalHook = {}; }
  TBedEditSettingData Settings;
};

TEST_F(SheetSetupDialog, LoadButtonsTakeTheStandardOfTheirStyle) {
  const struct {
    std::int32_t logType;
    const char* button;
    std::int32_t style;
  } cases[] = {{32, "InitRockTabButton", 8},   {2, "InitSlideTabButton", 4}, {3, "InitRockTabButton", 1},
               {3, "InitSoilTabButton", 2},    {3, "InitSlideTabButton", 4}, {128, "InitSoilTabButton", 32},
               {16, "InitSlideTabButton", 64}};
  for (const auto& c : cases) {
    // The target style's standard marked with colour on and crack off, every other style's
    // the reverse, so only the right one can show colour on.
    for (int i = 0; i < kLogTypeCount; ++i)
      Settings.SetSoilEditColumns(LogTypeOfIndex(i), Marked(LogTypeOfIndex(i) == c.style, LogTypeOfIndex(i) != c.style));
    TSoilEditColumns columns;
    SetDefaultSoilEditColumns(columns, 0);
    columns.show_command_panel = false;
    columns.force_show_inputed_column = true;
    columns.auto_line_edge = false;
    TRockFormSheetSeetupDialog::ModalHook = [&](TRockFormSheetSeetupDialog& d) {
      QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
      EXPECT_TRUE(d.ColorCheck->isChecked()) << c.logType << ' ' << c.button;
      EXPECT_FALSE(d.CrackStateCheck->isChecked()) << c.logType << ' ' << c.button;
      EXPECT_FALSE(d.ObservedLineCheck->isChecked());
      // The option boxes keep their state.
      EXPECT_FALSE(d.ShowCommandCheck->isChecked());
      EXPECT_TRUE(d.ForceShowInputedColumnCheck->isChecked());
      EXPECT_FALSE(d.AutoLineEdgeCheck->isChecked());
      d.reject();
    };
    EXPECT_FALSE(EditRockSoilSheetColumns(columns, c.logType, Settings));
  }
  EXPECT_FALSE(QFileInfo::exists(GetBedEditSettingPath())) << "loading a standard saves nothing";
}

TEST_F(SheetSetupDialog, UntickingDensityClearsItsFlagOnOk) {
  TSoilEditColumns columns;
  SetDefaultSoilEditColumns(columns, 32);
  columns.dencity = true;
  const TSoilEditColumns before = columns;
  TRockFormSheetSeetupDialog::ModalHook = [](TRockFormSheetSeetupDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"層情報の表示項目の設定"_s);
    EXPECT_EQ(d.DensityCheck->text(), u"相対密度"_s);
    for (QCheckBox* fixed : {d.DepthCheck, d.RockNameCheck, d.EnhDepthCheck, d.ObservedArticleCheck,
                             d.ObservedArticleUpperDepthCheck, d.ObservedArticleLowerDepthCheck}) {
      EXPECT_TRUE(fixed->isChecked());
      EXPECT_FALSE(fixed->isEnabled());
    }
    ASSERT_TRUE(d.DensityCheck->isChecked());
    d.DensityCheck->click();
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  EXPECT_TRUE(EditRockSoilSheetColumns(columns, 32, Settings));
  TSoilEditColumns expected = before;
  expected.dencity = false;
  EXPECT_EQ(columns, expected);
}

TEST_F(SheetSetupDialog, StoredStandardOutlivesCancelAndReachesTheFile) {
  TSoilEditColumns columns = Marked(true, false);
  columns.depth = columns.rock_name = columns.enh_depth = false;  // never written by the dialog
  columns.observed_article = columns.observed_upper_depth = columns.observed_lower_depth = false;
  const TSoilEditColumns before = columns;
  TZrMessageRecorder messages(ZrMsgYes);
  TRockFormSheetSeetupDialog::ModalHook = [](TRockFormSheetSeetupDialog& d) {
    d.RockClassCheck->click();
    QTest::mouseClick(d.SetShowDefaultButton, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open after storing";
    QTest::mouseClick(d.CancelButton, Qt::LeftButton);
  };
  EXPECT_FALSE(EditRockSoilSheetColumns(columns, 16, Settings));
  EXPECT_EQ(columns, before);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts()[0], u"柱状図様式\"土質ボーリング(オールコア)-JACIC H2706版\"の標準設定を変更します"_s);
  EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::YesNo);

  TBedEditSettingData read;
  ASSERT_TRUE(LoadBedEditSetting(read, GetBedEditSettingPath()));
  TSoilEditColumns stored;
  read.GetSoilEditColumns(16, stored);
  TSoilEditColumns inMemory = stored;
  CopyColumnFlags(inMemory, Settings.columns_user[LogTypeIndex(16)]);
  EXPECT_EQ(stored, inMemory);
  for (bool TSoilEditColumns::*on :
       {&TSoilEditColumns::depth, &TSoilEditColumns::rock_name, &TSoilEditColumns::enh_depth,
        &TSoilEditColumns::observed_article, &TSoilEditColumns::observed_upper_depth,
        &TSoilEditColumns::observed_lower_depth, &TSoilEditColumns::color, &TSoilEditColumns::rock_class})
    EXPECT_TRUE(read.columns_user[LogTypeIndex(16)].*on);
  EXPECT_FALSE(read.columns_user[LogTypeIndex(16)].crack_state);
}

TEST_F(SheetSetupDialog, StoringAskNothingForAStyleOutsideTheEight) {
  TZrMessageRecorder messages(ZrMsgYes);
  const TBedEditSettingData before = Settings;
  TRockFormSheetSeetupDialog::ModalHook = [](TRockFormSheetSeetupDialog& d) {
    QTest::mouseClick(d.SetShowDefaultButton, Qt::LeftButton);
    d.reject();
  };
  TSoilEditColumns columns;
  EXPECT_FALSE(EditRockSoilSheetColumns(columns, 3, Settings));
  EXPECT_EQ(messages.Texts(), QStringList{u"設定できない柱状図様式です"_s});
  EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::Ok);
  EXPECT_EQ(Settings, before);
  EXPECT_FALSE(QFileInfo::exists(GetBedEditSettingPath()));
}

// The write of the settings file is checked: a failure is told, the standard stays in memory.
TEST_F(SheetSetupDialog, FailedSettingsWriteIsToldAndTheStandardStaysInMemory) {
  const auto previous = SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::CreateTemp; });
  TZrMessageRecorder messages(ZrMsgYes);
  TRockFormSheetSeetupDialog::ModalHook = [](TRockFormSheetSeetupDialog& d) {
    d.ColorCheck->setChecked(false);
    QTest::mouseClick(d.SetShowDefaultButton, Qt::LeftButton);
    d.reject();
  };
  TSoilEditColumns columns;
  SetDefaultSoilEditColumns(columns, 32);
  columns.color = true;
  EXPECT_FALSE(EditRockSoilSheetColumns(columns, 32, Settings));
  SetSaveStepHook(previous);
  ASSERT_EQ(messages.Count(), 2);
  EXPECT_EQ(messages.Texts()[1], u"設定の保存に失敗しました"_s);
  EXPECT_FALSE(Settings.columns_user[LogTypeIndex(32)].color);
  EXPECT_TRUE(Settings.columns_user[LogTypeIndex(32)].depth);
}

TEST_F(SheetSetupDialog, DialogIsShownOnTheScreen) {
  TRockFormSheetSeetupDialog::ModalHook = [](TRockFormSheetSeetupDialog& d) {
    ActivateDialog(d);
    KeepScreenshot(d, u"layer-column-setup"_s);
    d.reject();
  };
  TSoilEditColumns columns;
  SetDefaultSoilEditColumns(columns, 32);
  EditRockSoilSheetColumns(columns, 32, Settings);
}

}  // namespace
