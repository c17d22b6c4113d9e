/*
 * Checks how a window's placement is stored in the registry, fitted to a monitor and brought back
 * onto the screens. The plain tests feed rectangles to the three geometry functions: one pulls
 * right and bottom in, one moves a rectangle that lies off all screens, one does the same for a
 * window with its frame. The fixture tests take real widgets through saving, loading and showing,
 * with the wp_ values under the key of FSetting as the shared state. The store is built and the
 * key opened before any test body runs.
 */
#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Takes edges, not a size: right and bottom lie just past the window, so left 100 and right 500
// mean a width of 400. The other members keep their defaults.
TZrWindowPlacement Normal(int left, int top, int right, int bottom) {
  TZrWindowPlacement p;
  p.NormLeft = left;
  p.NormTop = top;
  p.NormRight = right;
  p.NormBottom = bottom;
  return p;
}

class WindowPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // Opened with the create flag, so that FKey is ready for writing before anything has been
    // saved.
    ASSERT_TRUE(FKey.OpenKey(FSetting.GetRegistryKey(), true));
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  // The section name becomes the last part of the registry key, below the suite key.
  TBasicBoringLogAppSetting FSetting{u"Stratview"_qs, QString()};
  TZrRegistry FKey;
};

}  // namespace

// A right or bottom edge past the monitor is pulled in to it; if less than 1024 x 768 then
// remains, left or top moves back. From 1500,600 the edges become 1920,1080 and the corner 1920 -
// 1024 = 896 and 1080 - 768 = 312. Each axis goes by itself: in the 800 x 600 case left becomes
// 800 - 1024 = -224, while the height of 500 stays because the bottom was inside. Rectangles off
// the left or top are not touched.
TEST(WindowPlacementFit, OnlyRightAndBottomArePulledInKeepingTheMinimumSize) {
  struct Case {
    QRect monitor;
    TZrWindowPlacement stored, fitted;
  } cases[] = {
      {QRect(0, 0, 1920, 1080), Normal(100, 100, 3000, 1200), Normal(100, 100, 1920, 1080)},
      {QRect(0, 0, 1920, 1080), Normal(1500, 600, 2500, 1400), Normal(896, 312, 1920, 1080)},
      {QRect(0, 0, 800, 600), Normal(0, 0, 900, 500), Normal(-224, 0, 800, 500)},
      {QRect(0, 0, 1920, 1080), Normal(-900, -500, -100, -50), Normal(-900, -500, -100, -50)},
      {QRect(0, 0, 1920, 1080), Normal(10, 20, 1920, 1080), Normal(10, 20, 1920, 1080)},
      {QRect(1920, 0, 1280, 1024), Normal(2500, 100, 3500, 900), Normal(2176, 100, 3200, 900)},
      {QRect(1920, 0, 1280, 1024), Normal(2000, 100, 3500, 900), Normal(2000, 100, 3200, 900)},
  };
  for (const Case& c : cases) {
    const TZrWindowPlacement got = TBasicBoringLogAppSetting::FitToMonitor(c.stored, c.monitor);
    EXPECT_EQ(got, c.fitted) << got.NormLeft << "," << got.NormTop << "," << got.NormRight << "," << got.NormBottom;
  }
}

TEST(WindowPlacementKeepOnScreens, ARectangleOffEveryScreenMovesOntoTheNearest) {
  const QList<QRect> one{QRect(0, 0, 1920, 1040)};
  // Second monitor right of the first, shorter and with its task bar on top.
  const QList<QRect> two{QRect(0, 0, 1920, 1040), QRect(1920, 30, 1280, 994)};
  struct Case {
    const char* what;
    QList<QRect> areas;
    // These are x, y, width and height, unlike the edges in TZrWindowPlacement.
    QRect stored, kept;
  } cases[] = {
      {"left on an unplugged monitor", one, QRect(-1800, 100, 1000, 700), QRect(0, 100, 1000, 700)},
      {"far right", one, QRect(4000, 200, 800, 600), QRect(1120, 200, 800, 600)},
      {"far below and left", one, QRect(-3000, 2000, 800, 600), QRect(0, 440, 800, 600)},
      {"above the screen", one, QRect(300, -900, 800, 600), QRect(300, 0, 800, 600)},
      {"half off the left edge stays", one, QRect(-500, 100, 1000, 700), QRect(-500, 100, 1000, 700)},
      {"half off the bottom edge stays", one, QRect(100, 800, 1000, 700), QRect(100, 800, 1000, 700)},
      {"larger than the screen is cut to it", one, QRect(-5000, -100, 3000, 1500), QRect(0, 0, 1920, 1040)},
      {"on the second screen stays", two, QRect(2000, 100, 800, 600), QRect(2000, 100, 800, 600)},
      {"half across both stays", two, QRect(1500, 100, 800, 600), QRect(1500, 100, 800, 600)},
      {"left of both goes to the first", two, QRect(-1800, 100, 1000, 700), QRect(0, 100, 1000, 700)},
      {"right of both goes to the second", two, QRect(4000, 0, 800, 600), QRect(2400, 30, 800, 600)},
      {"below the second goes to the second", two, QRect(2500, 1500, 800, 600), QRect(2400, 424, 800, 600)},
      {"in the second's task bar strip goes to it", two, QRect(2000, 0, 800, 20), QRect(2000, 30, 800, 20)},
      {"no screens keeps it", {}, QRect(-1800, 100, 1000, 700), QRect(-1800, 100, 1000, 700)},
  };
  // Any overlap with a screen leaves the rectangle alone; without one it moves by the shortest
  // way. "Far right" ends at x = 1920 - 800 = 1120, and "below the second" at x = 3200 - 800 =
  // 2400 and y = 1024 - 600 = 424. The strip case is 80 pixels from the first screen across but
  // about 10 from the second downwards, so the second wins.
  for (const Case& c : cases) EXPECT_EQ(ZrKeepRectOnScreens(c.stored, c.areas), c.kept) << c.what;
}

// The frame around the client area as a window system with a title bar 30 pixels high draws it,
// and as the offscreen platform does (2 pixels on every side).
TEST(WindowPlacementKeepFrame, TheTitleBarStaysInReachAndTheFrameNoLargerThanTheArea) {
  const QList<QRect> one{QRect(0, 0, 800, 600)};
  const QList<QRect> two{QRect(0, 0, 1920, 1040), QRect(1920, 30, 1280, 994)};
  // The order is left, top, right, bottom. In the 800 x 600 area the titled frame leaves 800 - 4 -
  // 4 = 792 by 600 - 30 - 4 = 566 for the client, starting at 4,30; the thin one leaves 796 x 596
  // at 2,2.
  const QMargins titled(4, 30, 4, 4), thin(2, 2, 2, 2);
  struct Case {
    const char* what;
    QList<QRect> areas;
    QMargins frame;
    // A lower bound for the cut, on each axis by itself: 900 beats the 792 that would fit, while
    // 566 is already above 500 and stays.
    QSize minimum;
    // Both are client rectangles without the frame. What decides is the frame's top-left corner:
    // inside an area and with a frame that fits, the window stays even if it hangs over the right
    // or bottom edge. A client at 100,10 has its frame's top at 10 - 30 = -20, so it comes down to
    // y = 30. One at x = 900 ends with the area, at 800 - 4 - 400 = 396.
    QRect client, kept;
  } cases[] = {
      {"inside and fitting stays", one, titled, {}, QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
      {"half off the bottom edge stays", one, titled, {}, QRect(100, 400, 400, 300), QRect(100, 400, 400, 300)},
      {"past the right edge with its corner inside stays", one, titled, {}, QRect(600, 100, 400, 300),
       QRect(600, 100, 400, 300)},
      {"1024 x 768 fitted past the top left is cut to the area", one, titled, {}, QRect(-224, -168, 1024, 768),
       QRect(4, 30, 792, 566)},
      {"the same with the thin frame", one, thin, {}, QRect(-224, -168, 1024, 768), QRect(2, 2, 796, 596)},
      {"the same without a frame", one, {}, {}, QRect(-224, -168, 1024, 768), QRect(0, 0, 800, 600)},
      {"client inside, title bar above the top edge, comes down", one, titled, {}, QRect(100, 10, 400, 300),
       QRect(100, 30, 400, 300)},
      {"partly off the left edge moves in", one, titled, {}, QRect(-150, 100, 400, 300), QRect(4, 100, 400, 300)},
      {"corner inside but larger is cut and starts with the area", one, titled, {}, QRect(200, 150, 1200, 900),
       QRect(4, 30, 792, 566)},
      {"only wider: cut across, its top stays", one, titled, {}, QRect(20, 100, 1000, 300), QRect(4, 100, 792, 300)},
      {"the window's minimum wins over the area", one, titled, QSize(900, 500), QRect(-224, -168, 1024, 768),
       QRect(4, 30, 900, 566)},
      {"corner past the right edge ends with it", one, titled, {}, QRect(900, 100, 400, 300), QRect(396, 100, 400, 300)},
      {"title bar in the second's task bar strip comes below it", two, titled, {}, QRect(2000, 40, 800, 600),
       QRect(2000, 60, 800, 600)},
      {"half across both stays", two, titled, {}, QRect(1500, 100, 800, 600), QRect(1500, 100, 800, 600)},
      {"no areas keeps it", {}, titled, {}, QRect(-224, -168, 1024, 768), QRect(-224, -168, 1024, 768)},
  };
  for (const Case& c : cases) {
    const QRect kept = ZrKeepFrameOnScreens(c.client, c.frame, c.minimum, c.areas);
    EXPECT_EQ(kept, c.kept) << c.what << ": " << kept.x() << "," << kept.y() << " " << kept.width() << "x"
                            << kept.height();
  }
}

TEST_F(WindowPlacement, AWindowStoredOffEveryScreenIsRestoredOntoOne) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The cases rely on nothing lying to the left, right or below the primary screen; with a second
  // screen a stored place might be a visible one.
  ASSERT_EQ(QGuiApplication::screens().size(), 1);
  struct Case {
    const char* what;
    TZrWindowPlacement stored;
  } cases[] = {
      {"unplugged monitor on the left", Normal(-1800, 100, -1000, 600)},
      {"far right", Normal(area.right() + 3000, 50, area.right() + 3400, 350)},
      {"far below", Normal(50, area.bottom() + 2000, 450, area.bottom() + 2300)},
      {"half off", Normal(-200, 40, 200, 340)},
  };
  for (const Case& c : cases) {
    // Written straight to the registry, as no widget could be brought to save these places once
    // they are corrected.
    ASSERT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(FKey, c.stored));
    QWidget w;
    w.setMinimumSize(0, 0);
    EXPECT_TRUE(FSetting.LoadWindowPlacement(&w, FKey));
    w.show();
    EXPECT_TRUE(w.geometry().intersects(area)) << c.what << ": " << w.geometry().x() << "," << w.geometry().y();
    // Saved at close where it now is, so the next start finds it again.
    ASSERT_TRUE(FSetting.SaveWindowPlacement(&w, FKey));
    TZrWindowPlacement saved;
    ASSERT_TRUE(TBasicBoringLogAppSetting::ReadWindowPlacement(FKey, saved));
    // The saved right and bottom lie one past the window, while a QRect built from two points
    // includes both, hence the - 1: 100 and 500 span the pixels 100 to 499.
    EXPECT_TRUE(QRect(QPoint(saved.NormLeft, saved.NormTop), QPoint(saved.NormRight - 1, saved.NormBottom - 1)).intersects(area))
        << c.what;
  }
  // Moved without a program fit too, as the photo organiser restores it.
  QWidget bare;
  const TZrWindowPlacement stored = Normal(-1800, 100, -1000, 600);
  ZrApplyWindowPlacement(&bare, stored, nullptr);
  EXPECT_TRUE(bare.geometry().intersects(area)) << bare.geometry().x();
}

TEST_F(WindowPlacement, SavedPlacementIsRestoredOnAnotherWindow) {
  QWidget saved;
  saved.setGeometry(100, 120, 400, 300);
  ASSERT_TRUE(FSetting.SaveWindowPlacement(&saved, FKey));
  // A separate registry object with the key spelled out in full, so the check does not depend on
  // FKey or on what GetRegistryKey() returns.
  TZrRegistry reader(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(reader.OpenKey(u"\\Software\\VarenSoftware\\Drillsuite\\Stratview"_qs, false));
  // List equality also compares the order, so the names must come back in just this sequence.
  EXPECT_EQ(reader.GetValueNames(),
            (QStringList{u"wp_flags"_qs, u"wp_show_cmd"_qs, u"wp_min_pos_x"_qs, u"wp_min_pos_y"_qs, u"wp_max_pos_x"_qs,
                         u"wp_max_pos_y"_qs, u"wp_norm_pos_left"_qs, u"wp_norm_pos_top"_qs, u"wp_norm_pos_right"_qs,
                         u"wp_norm_pos_bottom"_qs}));
  // 500 is the left edge 100 plus the width 400, the edge just past the window.
  EXPECT_EQ(reader.ReadIntegerOr(u"wp_norm_pos_right"_qs, 0), 500);
  EXPECT_EQ(reader.ReadIntegerOr(u"wp_show_cmd"_qs, 0), 1);

  QWidget restored;
  // Starts from another geometry, so that a load which applied nothing could not pass.
  restored.setGeometry(0, 0, 50, 50);
  EXPECT_TRUE(FSetting.LoadWindowPlacement(&restored, reader));
  EXPECT_EQ(restored.geometry(), QRect(100, 120, 400, 300));
  // Only the two flags that a show command can set are looked at.
  EXPECT_EQ(restored.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowStates());
}

TEST_F(WindowPlacement, ShowCommandAndFitAreApplied) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  TZrWindowPlacement p = Normal(screen.left() + 100, screen.top() + 100, screen.right() + 2000, screen.bottom() + 2000);
  p.ShowCmd = 2;  // minimised
  ASSERT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(FKey, p));
  QWidget w;
  EXPECT_TRUE(FSetting.LoadWindowPlacement(&w, FKey));
  EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
  // The fit keeps 1024 x 768 by reaching past the screen's left edge; the window, not framed yet,
  // gets that rectangle cut at the screen's edges, so its top-left corner stays in reach.
  const TZrWindowPlacement fitted = TBasicBoringLogAppSetting::FitToMonitor(p, screen);
  // Right and bottom are exclusive, so the plain differences are the width and height.
  const QRect fittedRect(fitted.NormLeft, fitted.NormTop, fitted.NormRight - fitted.NormLeft,
                         fitted.NormBottom - fitted.NormTop);
  ASSERT_EQ(fittedRect.size(), QSize(1024, 768));
  // Holds on a screen narrower than 1024 pixels: one 800 wide gives 800 - 1024 = -224. On a wider
  // screen the rectangle would not reach past the left edge, and the check below would show
  // nothing about the cut.
  ASSERT_LT(fittedRect.left(), screen.left());
  EXPECT_EQ(w.geometry(), fittedRect.intersected(QGuiApplication::primaryScreen()->availableGeometry()));

  p = Normal(10, 10, 310, 210);
  p.ShowCmd = 3;  // maximised
  ASSERT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(FKey, p));
  QWidget m;
  EXPECT_TRUE(FSetting.LoadWindowPlacement(&m, FKey));
  EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
}

// A window placed before the window system framed it (as a window manager frames it after the
// first show) measured no frame: once framed, its frame comes onto the screen, as large as the
// screen's area allows. The offscreen platform frames a shown window with 2 pixels a side.
TEST_F(WindowPlacement, AWindowPlacedBeforeItIsFramedKeepsItsFrameOnTheScreenOnceFramed) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* what;
    TZrWindowPlacement stored;
    // The second case has to move without shrinking: at the very corner a frame of 2 pixels would
    // start at -2, so the window shifts inwards and keeps 400 x 300.
    QSize size;  // the client's size once framed; empty: as the area allows
  } cases[] = {
      {"larger than the screen", Normal(area.left() - 300, area.top() - 200, area.right() + 300, area.bottom() + 200),
       QSize()},
      {"at the screen's top-left corner", Normal(area.left(), area.top(), area.left() + 400, area.top() + 300),
       QSize(400, 300)},
  };
  for (const Case& c : cases) {
    QWidget w;
    w.setMinimumSize(0, 0);
    ZrApplyWindowPlacement(&w, c.stored, nullptr);
    // Makes sure the case is the intended one: with a frame already present, the placement could
    // have allowed for it at once.
    ASSERT_EQ(w.frameGeometry(), w.geometry()) << c.what << ": not framed before the show";
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << c.what;
    // Framing and the correction after it arrive through events, so the condition is polled for up
    // to 5 seconds. It asks for a frame as well, because an unframed window inside the area would
    // otherwise pass too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry() && area.contains(w.frameGeometry()); },
                                5000))
        << c.what << ": frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
        << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    if (!c.size.isEmpty()) {
      EXPECT_EQ(w.size(), c.size) << c.what;
    }
  }
}

TEST_F(WindowPlacement, AMissingOrMistypedValueAppliesNothing) {
  ASSERT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(FKey, Normal(10, 20, 310, 220)));
  struct Case {
    const char* what;
    bool asText;
  } cases[] = {{"missing", false}, {"text", true}};
  // The order matters little to the result: the first pass deletes the value, the second writes it
  // back as text under the same name. The other nine values stay valid, so one bad value is enough
  // to drop the whole placement.
  for (const Case& c : cases) {
    if (c.asText) ASSERT_TRUE(FKey.WriteString(u"wp_norm_pos_bottom"_qs, u"220"_qs));
    else ASSERT_TRUE(FKey.DeleteValue(u"wp_norm_pos_bottom"_qs));
    QWidget w;
    w.setGeometry(30, 40, 200, 100);
    // Loading still returns true: having nothing usable to apply is not an error.
    EXPECT_TRUE(FSetting.LoadWindowPlacement(&w, FKey)) << c.what;
    // Differs from the stored 10,20 and 300 x 200 on all four numbers, so a placement applied in
    // part would show.
    EXPECT_EQ(w.geometry(), QRect(30, 40, 200, 100)) << c.what;
  }
  // First start: no values at all.
  ASSERT_TRUE(FKey.OpenKey(u"\\Software\\VarenSoftware\\Drillsuite\\Fresh"_qs, true));
  QWidget w;
  w.setGeometry(30, 40, 200, 100);
  EXPECT_TRUE(FSetting.LoadWindowPlacement(&w, FKey));
  EXPECT_EQ(w.geometry(), QRect(30, 40, 200, 100));
}

TEST_F(WindowPlacement, AFailingWriteIsReported) {
  TZrRegistry readOnly(TZrRootKey::CurrentUser, true);
  ASSERT_TRUE(readOnly.OpenKey(FSetting.GetRegistryKey(), false));
  QWidget w;
  // Opening the key for reading works; it is the write that fails and is passed on as false.
  EXPECT_FALSE(FSetting.SaveWindowPlacement(&w, readOnly));
  EXPECT_TRUE(FSetting.SaveWindowPlacement(nullptr, FKey));  // nothing to ask: nothing written
  // FKey is open on the same key, so this shows that neither the failed save nor the one without a
  // window left a value behind.
  EXPECT_TRUE(FKey.GetValueNames().isEmpty());
}
