/*
 * Checks how an editor's window placement is stored under its own registry key and given back to a
 * window. The tests go through DirIvazavSetting and look at the same key directly with
 * TZrRegistry, so an error in saving cannot hide behind a matching error in loading.
 * TEditorSettingHome gives each test a fresh temporary home and setting store, so no test depends
 * on a key left by another.
 */
#include "Dirivazavsetting.h"

#include "EditorSettingTestSupport.h"
#include "ZrRegistry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kEditorKey = u"\\Software\\VarenSoftware\\Drillsuite\\DirIvazav"_s;

class DirIvazavPlacement : public TEditorSettingHome {};

}  // namespace

TEST_F(DirIvazavPlacement, TheEditorsKeyAndFolderCarryItsName) {
  EXPECT_EQ(DirIvazavSetting.GetSettingName(), u"DirIvazav"_s);
  EXPECT_TRUE(DirIvazavSetting.GetSettingFileName().isEmpty());
  EXPECT_EQ(DirIvazavSetting.GetRegistryKey(), kEditorKey);
  EXPECT_EQ(DirIvazavSetting.GetDefaultFolder(), FStore->GetDefaultDataFolder(u"DirIvazav"_s));
}

TEST_F(DirIvazavPlacement, PlacementIsStoredAndRestored) {
  QWidget saved;
  saved.setGeometry(110, 90, 420, 310);
  ASSERT_TRUE(DirIvazavSetting.SaveFormPlacement(&saved));
  TZrRegistry reader(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(reader.OpenKeyReadOnly(kEditorKey));
  EXPECT_EQ(reader.ReadIntegerOr(u"wp_norm_pos_left"_s, 0), 110);
  // The store holds edges, not sizes: top 90 plus height 310 gives bottom 400. A missing value
  // would read as the fallback 0 and fail.
  EXPECT_EQ(reader.ReadIntegerOr(u"wp_norm_pos_bottom"_s, 0), 400);

  QWidget restored;
  // A different start geometry makes sure that the final match comes from the load.
  restored.setGeometry(0, 0, 50, 50);
  EXPECT_TRUE(DirIvazavSetting.LoadFormPlacement(&restored));
  EXPECT_EQ(restored.geometry(), QRect(110, 90, 420, 310));
}

TEST_F(DirIvazavPlacement, AFirstStartCreatesTheKeyAndRestoresNothing) {
  // This check has to come before the load, because the load creates the key.
  EXPECT_FALSE(TZrRegistry(TZrRootKey::CurrentUser, true).KeyExists(kEditorKey));
  QWidget window;
  window.setGeometry(30, 40, 200, 100);
  EXPECT_TRUE(DirIvazavSetting.LoadFormPlacement(&window));
  EXPECT_EQ(window.geometry(), QRect(30, 40, 200, 100));
  EXPECT_TRUE(TZrRegistry(TZrRootKey::CurrentUser, true).KeyExists(kEditorKey));
}

TEST_F(DirIvazavPlacement, ARectangleBeyondTheScreenIsPulledIn) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  TZrWindowPlacement stored;
  stored.ShowCmd = 1;
  stored.NormLeft = screen.left() + 40;
  stored.NormTop = screen.top() + 30;
  stored.NormRight = screen.right() + 3000;
  stored.NormBottom = screen.bottom() + 2000;
  TZrRegistry key;
  ASSERT_TRUE(key.OpenKey(kEditorKey, true));
  ASSERT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(key, stored));
  QWidget window;
  EXPECT_TRUE(DirIvazavSetting.LoadFormPlacement(&window));
  const QRect got = window.geometry();
  // QRect::right() is left + width - 1, so the edges are compared as left + width on both sides.
  EXPECT_EQ(got.left() + got.width(), screen.left() + screen.width());
  EXPECT_EQ(got.top() + got.height(), screen.top() + screen.height());
  // The fit keeps 1024 x 768 by moving the left and top edges, as far as the screen holds them.
  EXPECT_GE(got.left(), screen.left());
  EXPECT_GE(got.top(), screen.top());
  // On a screen of 800 x 600 the limits drop to 800 and 600.
  EXPECT_GE(got.width(), std::min(1024, screen.width()));
  EXPECT_GE(got.height(), std::min(768, screen.height()));
}

TEST_F(DirIvazavPlacement, AKeyThatCannotOpenIsNoFailure) {
  // A store file that is a folder cannot be read or written: nothing is stored, both report true.
  const QString store = TZrRegistry::StoreFilePath(TZrRootKey::CurrentUser);
  // A file already at this path would make mkpath fail, so it has to go first.
  QFile::remove(store);
  ASSERT_TRUE(QDir().mkpath(store));
  QWidget window;
  window.setGeometry(30, 40, 200, 100);
  EXPECT_TRUE(DirIvazavSetting.SaveFormPlacement(&window));
  EXPECT_TRUE(DirIvazavSetting.LoadFormPlacement(&window));
  EXPECT_EQ(window.geometry(), QRect(30, 40, 200, 100));
}
