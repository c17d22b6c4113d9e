// The tile record and the layer table: wrapped columns, addresses, registering, the tile
// server setting.
#include "Varengsiimageobject.h"

#include <gtest/gtest.h>

#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

class GsiTileRecord : public ::testing::Test {
 protected:
  void SetUp() override { InitGsiTileLayers(u"https://tiles.example"_s); }
};

TEST_F(GsiTileRecord, WrapsColumnsAndBuildsAddresses) {
  struct Case {
    int zoom, x, wrappedGiven, y;
    int wrapped;
    const char* urlEnd;
  };
  const Case cases[] = {
      {0, 5, -1, 0, 0, "/xyz/std/0/0/0.png"},
      {0, -3, -1, 0, 0, "/xyz/std/0/0/0.png"},
      {3, -9, -1, 2, 7, "/xyz/std/3/7/2.png"},
      {3, 9, -1, 2, 1, "/xyz/std/3/1/2.png"},
      {3, -17, -1, 2, 7, "/xyz/std/3/7/2.png"},
      {3, 8, -1, 2, 0, "/xyz/std/3/0/2.png"},
      {3, 9, 4, 2, 4, "/xyz/std/3/4/2.png"},      // a wrapped x given is kept
      {3, -1, -1, 0, -1, "/xyz/std/3/-1/0.png"},  // both -1: nothing computed (SetX wraps it)
      {15, 29100, -1, 12903, 29100, "/xyz/std/15/29100/12903.png"},
      {0, INT_MIN, -1, 0, 0, "/xyz/std/0/0/0.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " x " << c.x);
    const TGsiImageObject tile(0, c.zoom, c.x, c.wrappedGiven, c.y);
    EXPECT_EQ(tile.x, c.x);
    EXPECT_EQ(tile.wrappedX, c.wrapped);
    EXPECT_FALSE(tile.loaded);
    EXPECT_FALSE(tile.image);
    EXPECT_EQ(tile.GetUrl(), u"https://tiles.example"_s + QString::fromLatin1(c.urlEnd));
    EXPECT_EQ(tile.GetExtension(), u"png"_s);
  }
}

TEST_F(GsiTileRecord, SetXAlwaysRecomputesTheWrappedColumn) {
  TGsiImageObject tile(0, 3, 2, 5, 0);
  EXPECT_EQ(tile.wrappedX, 5);
  for (const auto& [x, wrapped] : {std::pair{-1, 7}, {9, 1}, {-17, 7}, {2, 2}, {-1, 7}}) {
    tile.SetX(x);
    EXPECT_EQ(tile.x, x);
    EXPECT_EQ(tile.wrappedX, wrapped) << x;
  }
}

TEST_F(GsiTileRecord, NoLayerGivesNoAddressAndNoExtension) {
  for (int layer : {-1, 1, 99}) {
    const TGsiImageObject tile(layer, 3, 1, -1, 1);
    EXPECT_TRUE(tile.GetUrl().isEmpty()) << layer;
    EXPECT_TRUE(tile.GetExtension().isEmpty()) << layer;
  }
}

TEST_F(GsiTileRecord, RegisteringABaseTwiceKeepsTheFirstLayer) {
  EXPECT_EQ(TileLayerCount(), 1);
  EXPECT_EQ(TileLayerBase(0), u"https://tiles.example/xyz/std"_s);
  EXPECT_EQ(RegisterTileLayer(u"https://tiles.example/xyz/std"_s, u"jpg"_s), 0);
  EXPECT_EQ(TileLayerExtension(0), u"png"_s);
  EXPECT_EQ(RegisterTileLayer(u"https://tiles.example/xyz/pale"_s, u"PNG"_s), 1);
  EXPECT_EQ(RegisterTileLayer(u"https://tiles.example/xyz/Pale"_s, u"jpg"_s), 2);  // bases compare exactly
  EXPECT_EQ(RegisterTileLayer(u"https://tiles.example/xyz/pale"_s, u"bmp"_s), 1);
  EXPECT_EQ(TileLayerCount(), 3);
  EXPECT_EQ(TGsiImageObject(1, 2, 1, -1, 3).GetUrl(), u"https://tiles.example/xyz/pale/2/1/3.PNG"_s);
  InitGsiTileLayers(u"https://other.example"_s);  // filling again starts from the standard map alone
  EXPECT_EQ(TileLayerCount(), 1);
}

TEST_F(GsiTileRecord, CopiesShareTheImageUntilOneTakesANewOne) {
  TGsiImageObject tile(0, 1, 0, -1, 0);
  tile.SetImage(TBitmap(4, 4, QImage::Format_RGB888));
  TGsiImageObject copy = tile;
  EXPECT_EQ(copy.image, tile.image);
  const std::weak_ptr<TBitmap> first = tile.image;
  tile.SetImage(TBitmap(2, 2, QImage::Format_RGB888));
  EXPECT_NE(copy.image, tile.image);
  copy = TGsiImageObject();
  EXPECT_TRUE(first.expired());  // the last holder let it go
}

TEST(GsiTileServerSetting, TheRegistryValueNamesTheHostOfTheStandardLayer) {
  struct Case {
    const char16_t* stored;  // null: no value written
    const char16_t* server;
  };
  const Case cases[] = {
      {nullptr, u"https://cyberjapandata.gsi.go.jp"},
      {u"", u"https://cyberjapandata.gsi.go.jp"},
      {u"http://127.0.0.1:8123", u"http://127.0.0.1:8123"},
      {u"https://tiles.example/mirror/", u"https://tiles.example/mirror"},
      {u"file:///etc", u"https://cyberjapandata.gsi.go.jp"},
      {u"ftp://tiles.example", u"https://cyberjapandata.gsi.go.jp"},
      {u"https://user:secret@tiles.example", u"https://cyberjapandata.gsi.go.jp"},
      {u"https://tiles.example/?q=1", u"https://cyberjapandata.gsi.go.jp"},
      {u"tiles.example", u"https://cyberjapandata.gsi.go.jp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? QString::fromUtf16(c.stored).toStdString() : "(none)");
    TZrTempHome home;
    if (c.stored) {
      TZrRegistry registry;
      ASSERT_TRUE(registry.OpenKey(BedManagerRegistryKey(), true));
      ASSERT_TRUE(registry.WriteString(u"tile_server"_s, QString::fromUtf16(c.stored)));
    }
    InitGsiTileLayers();
    EXPECT_EQ(TileLayerBase(0), QString::fromUtf16(c.server) + u"/xyz/std"_s);
    EXPECT_EQ(TileLayerExtension(0), u"png"_s);
  }
}

}  // namespace
