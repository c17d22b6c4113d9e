// Coreshelf's builds of two shared routines: a stored placement reaching past the screen's right
// edge is put on the window as stored (the suite's build fits it), and the name split cuts at
// every delimiter, single-rock names too; the process-wide splitter switches SplitRockSoilName
// to it and back.
#include "Coreimagemanagerbuilds.h"

#include "Basicboringlogappsetting.h"
#include "Rocksoilnameanalysis.h"
#include "ZrKnownFolders.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class CoreshelfPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    ASSERT_TRUE(FKey.OpenKey(FSetting.GetRegistryKey(), true));
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TBasicBoringLogAppSetting FSetting{u"CoreImageManager"_s, QString()};
  TZrRegistry FKey;
};

}  // namespace

// A rectangle no wider than the screen whose right part lies past its right edge: Coreshelf puts
// it as stored; the suite's fit pulls its right edge in, keeping 1024 pixels past the left edge,
// which the restore then cuts at the screen's left edge.
TEST_F(CoreshelfPlacement, RectangleReachingPastTheScreenIsAppliedAsStoredWhereTheSharedBuildFitsIt) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  TZrWindowPlacement wide;
  wide.NormLeft = screen.right() - 500;
  wide.NormTop = 30;
  wide.NormRight = screen.right() + 100;
  wide.NormBottom = 30 + 400;
  ASSERT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(FKey, wide));

  QWidget coreshelfWindow, sharedWindow;
  EXPECT_TRUE(coreshelf::LoadWindowPlacement(&coreshelfWindow, FKey));
  EXPECT_TRUE(FSetting.LoadWindowPlacement(&sharedWindow, FKey));
  EXPECT_EQ(coreshelfWindow.geometry(), QRect(wide.NormLeft, 30, wide.NormRight - wide.NormLeft, 400));
  EXPECT_EQ(sharedWindow.geometry().right(), screen.right());
  EXPECT_EQ(sharedWindow.geometry().left(), screen.left());
}

TEST_F(CoreshelfPlacement, MissingValueLeavesTheWindowWhereItIs) {
  ASSERT_TRUE(FKey.WriteInteger(u"wp_flags"_s, 0));  // the other nine are missing
  QWidget window;
  window.setGeometry(5, 6, 300, 200);
  EXPECT_TRUE(coreshelf::LoadWindowPlacement(&window, FKey));
  EXPECT_EQ(window.geometry(), QRect(5, 6, 300, 200));
}

TEST(CoreshelfNameSplit, NamesSplitAtEveryDelimiter) {
  struct Case {
    QString name;
    std::int32_t kind;
    QStringList parts;
    std::int32_t count;
  } cases[] = {
      {u"砂岩・泥岩互層"_s, 2, {u"砂岩"_s, u"泥岩"_s}, -1},
      {u"花崗岩"_s, 1, {u"花崗岩"_s}, -1},
      {u"礫混じり砂,シルト"_s, 1, {u"礫混じり砂"_s, u"シルト"_s}, -1},
      {u"砂(細粒・中粒)"_s, 1, {u"砂"_s, u"細粒"_s, u"中粒"_s}, 1},
      {u"粘土("_s, 1, {u"粘土"_s}, -1},
      {u"砂岩優勢砂岩泥岩混在層"_s, 3, {u"砂岩"_s, u"砂岩泥岩"_s}, -1},
      {u"砂岩混在岩"_s, 1, {u"砂岩"_s}, -1},
      {u"砂,,泥"_s, 1, {u"砂"_s, QString(), u"泥"_s}, -1},
  };
  for (const Case& c : cases) {
    std::int32_t kind = 0, count = 0;
    QStringList parts;
    ASSERT_TRUE(coreshelf::SplitRockSoilName(c.name, kind, parts, count)) << c.name.toStdString();
    EXPECT_EQ(kind, c.kind) << c.name.toStdString();
    EXPECT_EQ(parts, c.parts) << c.name.toStdString();
    EXPECT_EQ(count, c.count) << c.name.toStdString();
  }
}

TEST(CoreshelfNameSplit, EmptyNameLeavesTheOutputsAlone) {
  std::int32_t kind = 7, count = 9;
  QStringList parts{u"x"_s};
  EXPECT_FALSE(coreshelf::SplitRockSoilName(QString(), kind, parts, count));
  EXPECT_EQ(kind, 7);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(parts, QStringList{u"x"_s});
}

TEST(CoreshelfNameSplit, ProcessSplitterTakesCoreshelfsBuildAndGivesTheSharedOneBack) {
  std::int32_t kind = 0, count = 0;
  QStringList parts;
  ASSERT_TRUE(SplitRockSoilName(u"礫混じり砂,シルト"_s, kind, parts, count));
  EXPECT_EQ(parts, QStringList{u"礫混じり砂,シルト"_s});  // the shared build keeps it whole

  SetRockSoilNameSplitter(&coreshelf::SplitRockSoilName);
  ASSERT_TRUE(SplitRockSoilName(u"礫混じり砂,シルト"_s, kind, parts, count));
  EXPECT_EQ(parts, (QStringList{u"礫混じり砂"_s, u"シルト"_s}));

  SetRockSoilNameSplitter(nullptr);
  ASSERT_TRUE(SplitRockSoilName(u"礫混じり砂,シルト"_s, kind, parts, count));
  EXPECT_EQ(parts, QStringList{u"礫混じり砂,シルト"_s});
}
