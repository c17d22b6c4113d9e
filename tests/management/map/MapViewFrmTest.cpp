// The position map window offscreen with tiles from the local tile server, every tile a colour
// of its own (tileserver.py, mode "colour"); its map image is 683 x 480 pixels.
#include "MapViewFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

#include "Bedmanagerdata.h"
#include "ZrFileDialogs.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTileServer.h"
#include "Zrconvcoodinatetile.h"

using namespace Qt::StringLiterals;

namespace {

QRgb ServerColour(int zoom, int x, int y) {
  return qRgb((x * 67 + zoom * 13) % 200 + 20, (y * 89 + zoom * 7) % 200 + 20, (x * 31 + y * 17 + zoom * 3) % 200 + 20);
}

bool WaitUntil(const std::function<bool()>& done, int ms = 60000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

TBedManagerBoring Boring(const QString& name, int latD, int latM, const QString& latS, int lonD, int lonM,
                         const QString& lonS) {
  TBedManagerBoring b;
  b.name = name;
  b.latitude_degree = QString::number(latD);
  b.latitude_minute = QString::number(latM);
  b.latitude_second = latS;
  b.longitude_degree = QString::number(lonD);
  b.longitude_minute = QString::number(lonM);
  b.longitude_second = lonS;
  return b;
}

TBedManagerData ThreeBorings() {
  TBedManagerData project;
  project.Borings.push_back(Boring(u"B-1"_s, 35, 21, u"10.5"_s, 138, 42, u"3.0"_s));
  project.Borings.push_back(Boring(u"B-2"_s, 35, 22, u"40"_s, 138, 45, u"30"_s));
  project.Borings.push_back(Boring(u"無座標"_s, 0, 0, QString(), 0, 0, QString()));
  project.Borings.back().latitude_degree.clear();
  project.Borings.push_back(Boring(u"B-3"_s, 35, 23, u"5"_s, 138, 48, u"0"_s));
  return project;
}

class MapViewFrm : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.IsRunning());
    InitGsiTileLayers(server.BaseUrl());
    server.Script(u"*"_s, {}, {TZrTileServer::Mode(u"colour"_s)});
    form = std::make_unique<TMapViewForm>();
    form->show();
    const QSize diff = QSize(683, 480) - form->ViewImage->size();
    form->resize(form->size() + diff);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->ViewImage->size(), QSize(683, 480));
    ASSERT_EQ(form->ViewBitmap().size(), QSize(683, 480));
  }
  void TearDown() override { form.reset(); }

  void Open(const TBedManagerData& project) {
    form->SetBorings(project);
    form->FitAll();
    form->RefreshView();
  }
  // Waits until every tile of the view has been answered and the view composed.
  bool WaitForTiles() {
    const TMapImageList& list = form->MapManager().ImageList();
    const bool answered = WaitUntil([&] {
      for (int x = list.X0(); x < list.X1(); ++x)
        for (int y = list.Y0(); y < list.Y1(); ++y)
          if (list.GetCell(x, y) == kTileCellWanted) return false;
      return true;
    });
    form->UpdateTimerTimer();
    return answered;
  }
  int Left() const { return form->CentreX() - form->ViewBitmap().width() / 2; }
  int Top() const { return form->CentreY() - form->ViewBitmap().height() / 2; }
  // The server's colour of the tile under a pixel of the view bitmap.
  QRgb TileColourAt(int vx, int vy) const {
    const int n = 1 << form->Zoom();
    return ServerColour(form->Zoom(), ((Left() + vx) / 256) % n, (Top() + vy) / 256);
  }
  QPoint Global(int x, int y) const { return form->ViewImage->mapToGlobal(QPoint(x, y)); }
  void Wheel(QWidget* target, const QPoint& local, int delta) {
    QWheelEvent event(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
  void SelectInList(int row) {
    form->BoringList->setCurrentRow(row);
    QCoreApplication::processEvents();
  }

  TZrTileServer server;
  std::unique_ptr<TMapViewForm> form;
};

TEST_F(MapViewFrm, FitsTheDefaultAreaAtZoom12AndOneBoringAtZoom18InTheCentre) {
  TBedManagerData none;
  none.Borings.push_back(Boring(u"X"_s, 0, 0, QString(), 0, 0, QString()));
  none.Borings.back().longitude_degree.clear();
  Open(none);
  EXPECT_EQ(form->Zoom(), 12);
  EXPECT_EQ(form->BoringList->count(), 0);
  int xa, ya, xb, yb;
  LatLonToTilePixel(35 + 24 / 60.0, 138 + 40 / 60.0, 12, xa, ya);
  LatLonToTilePixel(35 + 20 / 60.0, 138 + 50 / 60.0, 12, xb, yb);
  EXPECT_EQ(form->CentreX(), (xa + xb) / 2);
  EXPECT_EQ(form->CentreY(), (ya + yb) / 2);

  TBedManagerData one;
  one.Borings.push_back(Boring(u"B-1"_s, 35, 21, u"10.5"_s, 138, 42, u"3.0"_s));
  Open(one);
  EXPECT_EQ(form->Zoom(), 18);
  ASSERT_EQ(form->Borings().size(), 1u);
  EXPECT_EQ(form->CentreX(), form->Borings()[0].pixelX);
  EXPECT_EQ(form->CentreY(), form->Borings()[0].pixelY);
  ASSERT_TRUE(WaitForTiles());
  EXPECT_EQ(form->ViewBitmap().pixel(341, 240), qRgb(0, 0, 255)) << "the point at the view's centre";
}

TEST_F(MapViewFrm, ZoomsByTheMenuAndByTheWheelOverTheMapOnly) {
  Open(ThreeBorings());
  ASSERT_EQ(form->BoringList->count(), 3);
  const int zoom = form->Zoom();
  const int cx = form->CentreX();
  Wheel(form->BoringList->viewport(), QPoint(10, 10), 120);
  Wheel(form.get(), form->BottomPanel->mapTo(form.get(), QPoint(10, 10)), 120);
  EXPECT_EQ(form->Zoom(), zoom) << "the wheel outside the map image does nothing";
  EXPECT_EQ(form->CentreX(), cx);

  QTest::mouseMove(form->ViewImage, QPoint(100, 50));
  QMouseEvent move(QEvent::MouseMove, QPointF(100, 50), QPointF(Global(100, 50)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(form->ViewImage, &move);
  const QPoint before(Left() + 100, Top() + 50);
  Wheel(form->ViewImage, QPoint(100, 50), 120);
  EXPECT_EQ(form->Zoom(), zoom + 1);
  EXPECT_EQ(QPoint(Left() + 100, Top() + 50), before * 2) << "the map point under the pointer stays";
  Wheel(form->ViewImage, QPoint(100, 50), -120);
  EXPECT_EQ(form->Zoom(), zoom);
  EXPECT_EQ(QPoint(Left() + 100, Top() + 50), before);

  for (int i = 0; i < 20; ++i) form->mvZoomUpClick();
  EXPECT_EQ(form->Zoom(), 18);
  const int cx18 = form->CentreX();
  form->mvZoomUpClick();
  Wheel(form->ViewImage, QPoint(100, 50), 120);
  EXPECT_EQ(form->Zoom(), 18);
  EXPECT_EQ(form->CentreX(), cx18);
  for (int i = 0; i < 20; ++i) form->mvZoomDownClick();
  EXPECT_EQ(form->Zoom(), 0);
  Wheel(form->ViewImage, QPoint(100, 50), -120);
  EXPECT_EQ(form->Zoom(), 0);
}

TEST_F(MapViewFrm, MagnificationTakesFinerTilesAndADragMovesByTheMagnifiedDistance) {
  Open(ThreeBorings());
  while (form->Zoom() > 10) form->mvZoomDownClick();
  const int cx = form->CentreX();
  form->mvMul2->trigger();
  EXPECT_EQ(form->Zoom(), 11);
  EXPECT_EQ(form->Magnification(), 2);
  EXPECT_TRUE(form->mvMul2->isChecked());
  EXPECT_FALSE(form->mvMul1->isChecked());
  EXPECT_EQ(form->ViewBitmap().size(), QSize(1366, 960));
  EXPECT_EQ(form->CentreX(), cx * 2);

  const int mx = form->CentreX(), my = form->CentreY();
  QTest::mousePress(form->ViewImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  QMouseEvent move(QEvent::MouseMove, QPointF(250, 170), QPointF(Global(250, 170)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(form->ViewImage, &move);
  QTest::mouseRelease(form->ViewImage, Qt::LeftButton, Qt::NoModifier, QPoint(250, 170));
  EXPECT_EQ(form->CentreX(), mx + 100);
  EXPECT_EQ(form->CentreY(), my + 60);

  form->mvMul1->trigger();
  EXPECT_EQ(form->Zoom(), 10);
  EXPECT_EQ(form->ViewBitmap().size(), QSize(683, 480));
  EXPECT_EQ(form->CentreX(), (mx + 100) / 2);
  EXPECT_EQ(form->CentreY(), (my + 60) / 2);
  EXPECT_FALSE(form->mvMul4->isVisible());
  EXPECT_FALSE(form->mfExportKML->isVisible());
}

TEST_F(MapViewFrm, ShowsEachTileAtItsPlaceAndTheBoringsBlueWithTheSelectedOneRed) {
  Open(ThreeBorings());
  SelectInList(1);
  EXPECT_EQ(form->Selected(), 1);
  EXPECT_EQ(form->CentreX(), form->Borings()[1].pixelX);
  EXPECT_EQ(form->CentreY(), form->Borings()[1].pixelY);
  ASSERT_TRUE(WaitForTiles());
  const TBitmap& view = form->ViewBitmap();
  for (const QPoint& p : {QPoint(5, 5), QPoint(600, 400), QPoint(300, 450), QPoint(670, 20)})
    EXPECT_EQ(view.pixel(p), TileColourAt(p.x(), p.y())) << p.x() << "," << p.y();
  for (int i = 0; i < 3; ++i) {
    const TMapViewCoodinate& b = form->Borings()[i];
    const int x = b.pixelX - Left(), y = b.pixelY - Top();
    if (x < 0 || x >= 683 || y < 0 || y >= 480) continue;
    EXPECT_EQ(view.pixel(x, y), i == 1 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << i;
    int ink = 0;  // the name's letters right of the point
    for (int dx = 7; dx < 30; ++dx)
      for (int dy = -7; dy < 8; ++dy) {
        const QRgb c = view.pixel(x + dx, y + dy);
        if (i == 1 ? (qRed(c) > 200 && qGreen(c) < 60) : qGray(c) < 40) ++ink;
      }
    EXPECT_GT(ink, 10) << i;
  }
  EXPECT_EQ(form->ViewImage->Picture().pixel(200, 300), view.pixel(200, 300));
}

TEST_F(MapViewFrm, AFailedTileStaysWhiteAndIsAskedForAgainOnlyAfterTheReload) {
  TBedManagerData one;
  one.Borings.push_back(Boring(u"B-1"_s, 35, 21, u"10.5"_s, 138, 42, u"3.0"_s));
  form->SetBorings(one);
  form->FitAll();
  const int left = form->CentreX() - 341, top = form->CentreY() - 240;
  const QString failing = u"/xyz/std/18/%1/%2.png"_s.arg(left / 256).arg(top / 256);
  server.Script(failing, {}, {TZrTileServer::Status(404)});
  form->RefreshView();
  ASSERT_TRUE(WaitForTiles());
  EXPECT_EQ(form->ViewBitmap().pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(form->MapManager().ImageList().GetCell(left / 256, top / 256), kTileCellFailed);
  const auto gets = [&] {
    int n = 0;
    for (const TZrLoggedRequest& r : server.Requests(u"GET"_s)) n += r.path == failing;
    return n;
  };
  ASSERT_EQ(gets(), 1);
  form->mvZoomDownClick();
  form->mvZoomUpClick();  // the failed tile comes back into view at its zoom after a zoom change
  ASSERT_TRUE(WaitForTiles());
  const int afterZoom = gets();
  QTest::mousePress(form->ViewImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  QMouseEvent move(QEvent::MouseMove, QPointF(301, 200), QPointF(Global(301, 200)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(form->ViewImage, &move);
  QTest::mouseRelease(form->ViewImage, Qt::LeftButton, Qt::NoModifier, QPoint(301, 200));
  ASSERT_TRUE(WaitForTiles());
  EXPECT_EQ(gets(), afterZoom) << "a small pan does not ask for the failed tile again";
  form->mvReloadClick();
  ASSERT_TRUE(WaitForTiles());
  EXPECT_EQ(gets(), afterZoom + 1);
}

TEST_F(MapViewFrm, LeftOfTheWorldAStripStaysWhiteUntilTheFirstColumnWrapsToTheEastEnd) {
  TBedManagerData one;
  one.Borings.push_back(Boring(u"B-1"_s, 35, 21, u"10.5"_s, 138, 42, u"3.0"_s));
  Open(one);
  while (form->Zoom() > 1) form->mvZoomDownClick();
  const auto dragCentreTo = [&](int x) {
    form->ViewImageMouseDown(Qt::LeftButton, Qt::NoModifier, 300, 200);
    form->ViewImageMouseMove(Qt::NoModifier, 300 + form->CentreX() - x, 200);
    form->ViewImageMouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
  };
  const struct {
    int left;                  // the view's left edge in world pixels
    QRgb at40, at300;          // the view at x 40 and 300, y 300
  } cases[] = {
      {-188, qRgb(255, 255, 255), ServerColour(1, 0, 1)},     // x0 0: the strip left of it is white
      {-288, ServerColour(1, 1, 1), ServerColour(1, 0, 1)},   // x0 -1 wraps: the east end shows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    dragCentreTo(c.left + 341);
    ASSERT_EQ(Left(), c.left);
    ASSERT_TRUE(WaitForTiles());
    EXPECT_EQ(form->ViewBitmap().pixel(40, 300), c.at40);
    EXPECT_EQ(form->ViewBitmap().pixel(300, 300), c.at300);
  }
}

TEST_F(MapViewFrm, SavesJpegUnlessTheExtensionIsBmpAndANoClearsTheSelectionFirst) {
  Open(ThreeBorings());
  SelectInList(0);
  ASSERT_TRUE(WaitForTiles());
  QTemporaryDir dir;
  QString answer;
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& name) {
    EXPECT_TRUE(request.Save);
    name = answer;
    return true;
  });
  TZrMessageRecorder messages(ZrMsgYes);
  answer = dir.filePath(u"view.png"_s);
  form->mfSaveClick();
  EXPECT_TRUE(ZrReadFileBytes(answer).startsWith("\xFF\xD8\xFF")) << "JPEG bytes under a .png name";
  EXPECT_EQ(form->Selected(), 0) << "Yes keeps the red point";
  ASSERT_EQ(messages.Texts(), QStringList{u"選択ポイントを赤で示しますか?"_s});

  form->mvMul2Click();
  ASSERT_TRUE(WaitForTiles());
  SelectInList(1);
  ASSERT_TRUE(WaitForTiles());
  messages.SetAnswer(ZrMsgNo);
  answer = dir.filePath(u"view.BMP"_s);
  form->mfSaveClick();
  EXPECT_EQ(form->Selected(), -1);
  EXPECT_EQ(form->BoringList->selectedItems().size(), 0);
  QImage saved(answer, "BMP");
  ASSERT_FALSE(saved.isNull());
  EXPECT_TRUE(ZrReadFileBytes(answer).startsWith("BM"));
  EXPECT_EQ(saved.size(), QSize(1366, 960));
  int red = 0;
  for (int y = 0; y < saved.height(); y += 2)
    for (int x = 0; x < saved.width(); x += 2) red += saved.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_EQ(red, 0) << "the selection was cleared before the image was written";

  messages.Clear();
  answer = dir.filePath(u"missing/folder/view.jpg"_s);
  form->mfSaveClick();
  EXPECT_EQ(messages.Texts(), QStringList{u"画像の保存に失敗しました"_s});
  SetFileDialogHook(previous);

  form->meClipboadClick();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1366, 960));
}

TEST_F(MapViewFrm, TheLinkOpensTheTileListAddressThroughTheHook) {
  QUrl opened;
  const TZrOpenUrlHook previous = SetOpenUrlHook([&](const QUrl& url) {
    opened = url;
    return true;
  });
  EXPECT_EQ(form->UrlLinkLabel->text(), u"https://maps.gsi.go.jp/development/ichiran.html"_s);
  QTest::mouseClick(form->UrlLinkLabel, Qt::LeftButton);
  EXPECT_EQ(opened, QUrl(u"https://maps.gsi.go.jp/development/ichiran.html"_s));
  SetOpenUrlHook(previous);
}

TEST(TileListUrlSetting, TheRegistryValueNamesTheLinkWhenItIsAWebAddress) {
  const struct {
    const char16_t* stored;  // null: no value written
    const char16_t* shown;
  } cases[] = {
      {nullptr, kDefaultTileListUrl},
      {u"", kDefaultTileListUrl},
      {u"http://127.0.0.1:8123/list.html", u"http://127.0.0.1:8123/list.html"},
      {u"file:///etc/passwd", kDefaultTileListUrl},
      {u"javascript:alert(1)", kDefaultTileListUrl},
      {u"not an address", kDefaultTileListUrl},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? QString::fromUtf16(c.stored).toStdString() : "(none)");
    TZrTempHome home;
    if (c.stored) {
      TZrRegistry registry;
      ASSERT_TRUE(registry.OpenKey(BedManagerRegistryKey(), true));
      ASSERT_TRUE(registry.WriteString(u"tile_list_url"_s, QString::fromUtf16(c.stored)));
    }
    EXPECT_EQ(ReadTileListUrlSetting(), QString::fromUtf16(c.shown));
  }
}

TEST(BoringMapWindow, ShowRefitsAnOpenWindowAndAReloadKeepsZoomAndCentre) {
  TZrTileServer server;
  ASSERT_TRUE(server.IsRunning());
  InitGsiTileLayers(server.BaseUrl());
  server.Script(u"*"_s, {}, {TZrTileServer::Mode(u"colour"_s)});
  ASSERT_EQ(BoringMapWindow(), nullptr);
  EXPECT_TRUE(ShowBoringsOnMap(ThreeBorings()));
  EXPECT_EQ(BoringMapWindow(), nullptr) << "without a window nothing happens";

  ShowBoringMap(ThreeBorings());
  TMapViewForm* form = BoringMapWindow();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  const int zoom = form->Zoom();
  form->mvZoomUpClick();
  form->mvZoomUpClick();
  form->BoringList->setCurrentRow(2);
  const int cx = form->CentreX(), cy = form->CentreY();

  TBedManagerData fewer = ThreeBorings();
  fewer.Borings.erase(fewer.Borings.begin());
  ShowBoringsOnMap(fewer);
  EXPECT_EQ(form->BoringList->count(), 2);
  EXPECT_EQ(form->Zoom(), zoom + 2);
  EXPECT_EQ(form->CentreX(), cx);
  EXPECT_EQ(form->CentreY(), cy);
  EXPECT_EQ(form->Selected(), -1);

  ShowBoringMap(ThreeBorings());
  EXPECT_EQ(BoringMapWindow(), form) << "one window per program";
  EXPECT_EQ(form->Zoom(), zoom);
  EXPECT_EQ(form->BoringList->count(), 3);

  form->close();
  ASSERT_TRUE(WaitUntil([] { return BoringMapWindow() == nullptr; }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
