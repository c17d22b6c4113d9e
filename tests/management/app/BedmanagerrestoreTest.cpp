// A main window restored on an 800 x 600 screen (tests/data/screens/screen-800x600.json) from a
// place saved on a larger one, through each of the suite's three restores: the shared one with
// its fit to the monitor (Stratview, Stratedit, Stratsum, Quicklog, Wellgauge, Photowarp),
// Coreshelf's own without the fit, and Siteboard's first show, which bounds the window to the
// screen and then restores. Each window restores in its first show, as the programs do, and is
// measured framed: its frame lies within the screen's available area, so the title bar, the menu
// bar and (Siteboard) 適用規格 are in the mouse's reach.
#include "Bedmanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Bedmanagersetting.h"
#include "Coreimagemanagerbuilds.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"
#include "ZrWindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// A program's main window with a menu bar, restoring its place once in its first show.
class TRestoringWindow : public QMainWindow {
 public:
  explicit TRestoringWindow(std::function<void(QWidget*)> restore) : FRestore(std::move(restore)) {
    menuBar()->addMenu(u"ファイル(&F)"_s);
    setCentralWidget(new QWidget(this));
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    if (FRestore) std::exchange(FRestore, nullptr)(this);
  }

 private:
  std::function<void(QWidget*)> FRestore;
};

// The screen as the user sees it: the desktop, each window's frame in black and its client area
// drawn where it stands; what lies off the screen is not in the picture.
void SaveScreenPicture(const QString& path, QWidget& window) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QImage picture(screen.size(), QImage::Format_RGB32);
  picture.fill(QColor(70, 90, 110));
  QPainter painter(&picture);
  painter.translate(-screen.topLeft());
  painter.fillRect(window.frameGeometry(), Qt::black);
  painter.drawPixmap(window.geometry().topLeft(), window.grab());
  painter.end();
  picture.save(path);
}

enum class TRestorePath { Suite, Coreshelf, Siteboard };

class SmallScreenRestore : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The place written under the program's key; the program's main window shown through its restore.
  std::unique_ptr<QMainWindow> ShowRestored(TRestorePath path, const TZrWindowPlacement& stored) {
    const QString key = path == TRestorePath::Siteboard ? BedManagerSetting.GetRegistryKey()
                        : path == TRestorePath::Coreshelf ? FCoreshelf.GetRegistryKey()
                                                          : FSuite.GetRegistryKey();
    {
      TZrRegistry registry;
      EXPECT_TRUE(registry.OpenKey(key, true));
      EXPECT_TRUE(TBasicBoringLogAppSetting::WriteWindowPlacement(registry, stored));
    }
    std::unique_ptr<QMainWindow> window;
    if (path == TRestorePath::Siteboard) {
      window = std::make_unique<TBedManagerMainForm>(QStringList());
    } else {
      window = std::make_unique<TRestoringWindow>([this, path, key](QWidget* shown) {
        TZrRegistry registry;
        ASSERT_TRUE(registry.OpenKey(key, false));
        if (path == TRestorePath::Coreshelf) coreshelf::LoadWindowPlacement(shown, registry);
        else FSuite.LoadWindowPlacement(shown, registry);
      });
    }
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    QApplication::processEvents();
    return window;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TBasicBoringLogAppSetting FSuite{u"Stratview"_s, QString()};
  TBasicBoringLogAppSetting FCoreshelf{u"CoreImageManager"_s, QString()};
  TZrMessageRecorder Messages{ZrMsgNo};
};

TZrWindowPlacement Place(int left, int top, int right, int bottom, std::int32_t showCmd = 1) {
  TZrWindowPlacement p;
  p.ShowCmd = showCmd;
  p.NormLeft = left;
  p.NormTop = top;
  p.NormRight = right;
  p.NormBottom = bottom;
  return p;
}

}  // namespace

// Four places saved on larger screens and one that fits this screen, each through the three
// restores: the window, framed, lies within the available area with its top-left corner inside
// it; a maximised one stays maximised with its normal place on the screen too; the place that
// fits is kept as it was.
TEST_F(SmallScreenRestore, AWindowFromALargerScreenOpensWithItsTitleBarAndMenuOnTheScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(screen->size(), QSize(800, 600));
  const QRect area = screen->availableGeometry();
  struct TPlace {
    const char* what;
    TZrWindowPlacement stored;
  } places[] = {
      {"1024 x 768 at the top left of a 1024 x 768 screen", Place(0, 0, 1024, 768)},
      {"1200 x 900 inside a 1600 x 1200 screen", Place(200, 150, 1400, 1050)},
      {"the same, maximised", Place(200, 150, 1400, 1050, 3)},
      {"Stratedit's 1000 x 720, centred on a 1024 x 768 screen", Place(12, 24, 1012, 744)},
      {"a place that fits this screen", Place(60, 80, 760, 530)},
  };
  struct TPath {
    const char* what;
    TRestorePath path;
  } paths[] = {{"the suite's restore", TRestorePath::Suite},
               {"Coreshelf's restore", TRestorePath::Coreshelf},
               {"Siteboard's first show", TRestorePath::Siteboard}};
  int keptAsStored = 0;  // the places found to fit, framed, and compared with their stored place
  for (const TPath& path : paths) {
    for (const TPlace& place : places) {
      SCOPED_TRACE(std::string(path.what) + ", " + place.what);
      auto window = ShowRestored(path.path, place.stored);
      const QRect frame = window->frameGeometry();
      ASSERT_GT(frame.width(), window->width()) << "the window is framed";
      EXPECT_TRUE(area.contains(frame.topLeft())) << "frame " << RectText(frame);
      EXPECT_TRUE(area.contains(frame)) << "frame " << RectText(frame);
      const QRect menu(window->menuBar()->mapToGlobal(QPoint(0, 0)), window->menuBar()->size());
      EXPECT_TRUE(area.contains(menu.topLeft())) << "menu bar " << RectText(menu);
      if (auto* form = qobject_cast<TBedManagerMainForm*>(window.get())) {
        const QRect standard(form->StandardCombo->mapToGlobal(QPoint(0, 0)), form->StandardCombo->size());
        EXPECT_TRUE(area.contains(standard)) << "適用規格 " << RectText(standard);
      }
      const QRect client = window->geometry();
      const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                             frame.bottom() - client.bottom());
      const QRect stored(QPoint(place.stored.NormLeft, place.stored.NormTop),
                         QPoint(place.stored.NormRight - 1, place.stored.NormBottom - 1));
      if (area.contains(stored.marginsAdded(margins))) {
        EXPECT_EQ(client, stored) << "a place that fits is kept: " << RectText(client);
        ++keptAsStored;
      }
      if (place.stored.ShowCmd == 3) {
        EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
        const QRect normalFrame = window->normalGeometry().marginsAdded(margins);
        EXPECT_TRUE(area.contains(normalFrame)) << "normal frame " << RectText(normalFrame);
      }
      if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
          !shots.isEmpty() && path.path == TRestorePath::Siteboard && place.stored.NormLeft == 0)
        SaveScreenPicture(shots + u"/siteboard-restored-800x600.png"_s, *window);
      window->close();
    }
  }
  // The one place that fits this screen, through each of the three restores.
  EXPECT_EQ(keptAsStored, 3);
}
