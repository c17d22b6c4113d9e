// What Wellgauge keeps between runs: the zoom, the last-setting path and the window placement
// in the registry, the last chart setting in its file; a first start gets the standard hatch
// set and a failed save is said.
#include "Groundwaterlogsetting.h"

#include "Groundwaterlogsettingdata.h"
#include "HachTestSupport.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "Zrsavebytempfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;
using namespace wellgauge;

namespace {

const QString kKey = u"\\Software\\VarenSoftware\\Drillsuite\\GWLog"_s;

// A home whose program folder ships a one-entry standard hatch set.
class GroundwaterAppSetting : public HachHome {
 protected:
  void SetUp() override {
    HachHome::SetUp();
    TBoringHachData shipped;
    shipped.rock = {HachItem(hctRock, 531111000, u"礫"_s)};
    PutSet(shipped, Org() + u"/default.vbhach"_s, kHachInstalled);
    Start();
    FMessages.Clear();
  }
  void TearDown() override {
    SetSaveStepHook({});
    HachHome::TearDown();
  }
  TZrRegistry Key() const {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    EXPECT_TRUE(registry.OpenKey(kKey, true));
    return registry;
  }

  TZrMessageRecorder FMessages;
};

TEST_F(GroundwaterAppSetting, FirstStartKeepsZoomAndPlaceAndStillLoadsTheStandardHatchSet) {
  TGroundwaterLogSetting setting;
  EXPECT_EQ(setting.GetRegistryKey(), kKey);
  EXPECT_EQ(QFileInfo(setting.GetDataFilePath()).fileName(), u"last_setting.vbgwset"_s);
  QWidget window;
  window.setGeometry(50, 60, 700, 500);
  int zoom = 120;
  TGroundwaterLogSettingData data;
  EXPECT_TRUE(setting.Load(&window, zoom, data));
  EXPECT_EQ(zoom, 120);
  EXPECT_EQ(window.geometry(), QRect(50, 60, 700, 500));
  EXPECT_EQ(NamesOf(data.hach_data.rock), QStringList{u"礫"_s});
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(GroundwaterAppSetting, StoredZoomOutsideTenToEightHundredBecomesTwoHundred) {
  TGroundwaterLogSetting setting;
  for (auto [stored, want] : {std::pair{9, 200}, {10, 10}, {800, 800}, {801, 200}}) {
    SCOPED_TRACE(stored);
    Key().WriteInteger(u"view_scale"_s, stored);
    int zoom = 120;
    TGroundwaterLogSettingData data;
    setting.Load(nullptr, zoom, data);
    EXPECT_EQ(zoom, want);
  }
}

TEST_F(GroundwaterAppSetting, SaveAndLoadGiveTheSettingZoomAndPlacementBack) {
  TGroundwaterLogSetting setting;
  QWidget window;
  window.setGeometry(40, 50, 640, 480);
  window.show();
  TGroundwaterLogSettingData data;
  data.expand_mode.scale = 250;
  data.hach_data.rock = {HachItem(hctRock, 1, u"own"_s)};
  ASSERT_TRUE(setting.Save(&window, 150, data));
  EXPECT_EQ(Key().ReadStringOr(u"last_setting"_s, QString()), setting.GetDataFilePath());

  QWidget again;
  again.setGeometry(0, 0, 300, 200);
  int zoom = 120;
  TGroundwaterLogSettingData read;
  ASSERT_TRUE(setting.Load(&again, zoom, read));
  EXPECT_EQ(zoom, 150);
  EXPECT_EQ(read.expand_mode.scale, 250);
  EXPECT_EQ(NamesOf(read.hach_data.rock), QStringList{u"own"_s});
  EXPECT_EQ(again.geometry().size(), QSize(640, 480));

  // A remembered file that is gone: the default last setting is read instead.
  TZrRegistry key = Key();
  key.WriteString(u"last_setting"_s, FHome.Root() + u"/deleted.vbgwset"_s);
  read = TGroundwaterLogSettingData();
  ASSERT_TRUE(setting.Load(nullptr, zoom, read));
  EXPECT_EQ(read.expand_mode.scale, 250);

  // A placement off a wider screen is pulled back onto this one.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  TZrWindowPlacement wide;
  wide.NormLeft = screen.right() - 200;
  wide.NormTop = 10;
  wide.NormRight = screen.right() + 1800;
  wide.NormBottom = 800;
  ASSERT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(key, wide));
  QWidget pulled;
  setting.Load(&pulled, zoom, read);
  EXPECT_LE(pulled.geometry().right(), screen.right());
}

TEST_F(GroundwaterAppSetting, ValuesWithoutALastSettingFileLoadTheStandardHatchSet) {
  TGroundwaterLogSetting setting;
  Key().WriteInteger(u"view_scale"_s, 300);
  int zoom = 120;
  TGroundwaterLogSettingData data;
  ASSERT_TRUE(setting.Load(nullptr, zoom, data));
  EXPECT_EQ(zoom, 300);
  EXPECT_EQ(NamesOf(data.hach_data.rock), QStringList{u"礫"_s});
  // A last setting that does not read counts as none.
  QFile broken(setting.GetDataFilePath());
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("{\"file_type\": \"VB_GROUNDWATER_LOG_SET\"");
  broken.close();
  TGroundwaterLogSettingData other;
  ASSERT_TRUE(setting.Load(nullptr, zoom, other));
  EXPECT_EQ(NamesOf(other.hach_data.rock), QStringList{u"礫"_s});
}

TEST_F(GroundwaterAppSetting, ASaveThatCannotWriteTheFileIsSaid) {
  TGroundwaterLogSetting setting;
  TGroundwaterLogSettingData data;
  data.hach_data.rock = {HachItem(hctRock, 1, u"own"_s)};
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  EXPECT_FALSE(setting.Save(nullptr, 120, data));
  // The reason on the second line, with the file.
  EXPECT_EQ(FMessages.Texts(), QStringList{u"設定の保存に失敗しました\nJSONファイルを保存できません(一時ファイルを保存先の名前にできません: "_s +
                                           ZrSystemErrorText(EIO) + u"): "_s + setting.GetDataFilePath()});
  SetSaveStepHook({});
  FMessages.Clear();
  EXPECT_TRUE(setting.Save(nullptr, 120, data));
  EXPECT_EQ(FMessages.Count(), 0);
}

}  // namespace
