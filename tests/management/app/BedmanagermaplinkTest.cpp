// Siteboard's road to the coordinate conversion window: its Function menu item opens the one
// window, owned by the main window.
#include "Bedmanagermain.h"

#include "Basicboringlogappsetting.h"
#include "ConvertCoodinateFrm.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(BedManagerMapLink, FunctionMenuOpensOneConversionWindow) {
  TZrTempHome home;
  ZrSetProgramFolder(home.Root());
  auto store = std::make_unique<TBoringLogSetting>();
  TZrMessageRecorder messages(ZrMsgNo);
  {
    TBedManagerMainForm form{QStringList()};
    form.show();
    QApplication::processEvents();
    auto* item = form.findChild<QAction*>(u"mfConvertCoodinate"_s);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), u"座標変換(&V)"_s);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    TConvertCoodinateForm* window = ConvertCoodinateForm();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &form);
    item->trigger();
    EXPECT_EQ(ConvertCoodinateForm(), window);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ConvertCoodinateForm(), nullptr);
    item->trigger();
    EXPECT_NE(ConvertCoodinateForm(), nullptr);
  }
  // The window went with its owner.
  EXPECT_EQ(ConvertCoodinateForm(), nullptr);
  store.reset();
  ZrSetProgramFolder(QString());
}

}  // namespace
