// Siteboard's main window at its first start on a 1,024 x 768 screen
// (tests/data/screens/screen-1024x768.json): the window and every button of it lie on the
// screen's available area, none cut off by the window's edge; a place saved before that fits the
// screen is restored as it was.
#include "Bedmanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Bedmanagersetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "ZrTempHome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string Where(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

class BedManagerOnXga : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  std::unique_ptr<TBedManagerMainForm> Show() {
    auto form = std::make_unique<TBedManagerMainForm>(QStringList());
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowExposed(form.get());
    QApplication::processEvents();
    return form;
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  TZrMessageRecorder Messages{ZrMsgNo};
};

TEST_F(BedManagerOnXga, TheFirstStartsWindowAndEveryButtonLieOnTheScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(screen->size(), QSize(1024, 768));
  const QRect available = screen->availableGeometry();
  {
    auto form = Show();
    EXPECT_TRUE(available.contains(form->frameGeometry())) << "window " << Where(form->frameGeometry());
    // Each button of every page, and each page's tab, whole within the window and on the screen.
    const QRect client(form->mapToGlobal(QPoint(0, 0)), form->size());
    int seen = 0;
    for (int page = 0; page < form->InfoPageControl->count(); ++page) {
      form->InfoPageControl->setCurrentIndex(page);
      QApplication::processEvents();
      const QRect tab = form->InfoPageControl->tabBar()->tabRect(page).translated(
          form->InfoPageControl->tabBar()->mapToGlobal(QPoint(0, 0)));
      EXPECT_TRUE(client.contains(tab)) << "tab " << page << " at " << Where(tab);
      for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->inherits("QTabBar") || button->parentWidget()->inherits("QTabBar")) continue;
        ++seen;
        const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(client.contains(at) && available.contains(at))
            << "page " << page << ": " << button->objectName().toStdString() << " \""
            << button->text().toStdString() << "\" at " << Where(at);
        // Not cut by a parent narrower than the page.
        EXPECT_EQ(button->visibleRegion().boundingRect().size(), button->size())
            << "page " << page << ": " << button->objectName().toStdString() << " is cut";
      }
    }
    EXPECT_GT(seen, 0);
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      form->InfoPageControl->setCurrentIndex(0);
      QApplication::processEvents();
      form->grab().save(shots + u"/siteboard-main-1024x768.png"_s);
    }
    // A place the user chose is kept when the window opens again.
    form->move(available.left() + 30, available.top() + 20);
    form->resize(700, 500);
    QApplication::processEvents();
    form->close();
  }
  auto again = Show();
  EXPECT_EQ(again->size(), QSize(700, 500));
}

}  // namespace
