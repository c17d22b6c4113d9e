// The two judgement table editors on the screen. With ZR_SCREENSHOT_DIR set, a test writes the
// form's picture there and holds it on the screen for ZR_SCREENSHOT_HOLD_MS (scripts/screenshot.sh);
// without it the cases are skipped.
#include "Extsampletables.h"
#include "TableEditorsTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTabBar>

namespace {

class TableEditorScreens : public TableEditors {
 protected:
  // These cases only make pictures: without a folder for them they are skipped.
  void SetUp() override {
    TableEditors::SetUp();
    if (qEnvironmentVariable("ZR_SCREENSHOT_DIR").isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR is not set";
  }
  static void Keep(QWidget& form, const QString& name) {
    QApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      form.grab().save(shots + u'/' + name + u".png"_s);
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
  }
};

TEST_F(TableEditorScreens, RockClassSampleIsShownOnTheScreen) {
  QList<TExtraTable> list;
  BuildSampleRockClassTable(list);
  TExtraTableEditForm::ModalHook = [](TExtraTableEditForm& form) {
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
    form.resize(760, 360);
    form.TableGrid->setFocus();
    form.TableGrid->SetColRow(1, 3);
    EXPECT_EQ(form.TableGrid->DisplayText(1, 3), u"910"_s);
    Keep(form, u"ext-table-rock-class"_s);
    form.reject();
  };
  EditExtraJudgementTable(1, false, list, TVarenAdvStringGridSetting());
}

TEST_F(TableEditorScreens, WeatheringTabIsShownOnTheScreen) {
  TBoringLogTableSet set;
  set.WeatheringUser = true;
  set.WeatheringTable = {TBoringLogTable(901, u"w1"_s, QString(), u"新鮮な岩"_s),
                         TBoringLogTable(902, u"w2"_s, QString(), u"割れ目沿いに褐色化"_s)};
  TTableEditsForm::ModalHook = [](TTableEditsForm& form) {
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
    form.SelectTableButtons->button(0)->click();
    Keep(form, u"table-edit-weathering-builtin"_s);
    form.SelectTableButtons->button(7)->click();
    form.TableGrid->setFocus();
    form.TableGrid->SetColRow(4, 2);
    Keep(form, u"table-edit-weathering-user"_s);
    form.reject();
  };
  EditJudgementTable(400, 4, set);
}

}  // namespace
