/*
 * Drives the sheet setting dialog through ShowSheetSettingDialog and checks what reaches the view
 * setting, the editor options and the settings file. Show hands a hook to the dialog; the hook
 * checks and operates the controls while the dialog is up and ends by clicking OK or Cancel, and
 * the test then looks at the results after the call returns. The fixture gives each log style its
 * own pattern of tab flags, so the boxes alone tell which standard a button loaded. Tests that
 * expect a message create a TZrMessageRecorder before showing the dialog, which supplies the
 * answer and keeps the text.
 */
#include "Soileditsheetsettingdlg.h"

#include "Bededitsettingdata.h"
#include "EditorSettingTestSupport.h"
#include "ZrMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

using D = TSoilEditSheetSettingDialog;
using V = TSoilEditViewSetting;

// The eleven boxes the dialog reads and writes, with their flags.
const std::array<std::pair<QCheckBox* D::*, bool V::*>, 11> kBoxes = {{
    {&D::FaultCheck, &V::fault},
    {&D::FormationRockEraCheck, &V::formation_rock_era},
    {&D::SPTCheck, &V::spt},
    {&D::SiteTestCheck, &V::site_test},
    {&D::SamplingCheck, &V::sampling},
    {&D::CoreMassCheck, &V::core_mass},
    {&D::DrillingDataCheck, &V::drilling_data},
    {&D::MaxCoreRQDCheck, &V::max_core_rqd},
    {&D::PoreProtectionCheck, &V::pore_protection},
    {&D::ProtectionMeasurementCheck, &V::protection_measurement},
    {&D::RemarkFreeCheck, &V::remark_free},
}};

// A pattern of the eleven tab flags that tells the eight log styles apart: style index i sets
// the boxes of its bits, and always the last box.
std::array<bool, 11> PatternOf(int index) {
  std::array<bool, 11> p{};
  // The bits are those of index + 1, so style 0 is not left without one. Index 5 gives 6, binary
  // 0110, and sets boxes 1 and 2; index 7 gives 8 and sets box 3 alone, besides the last box.
  for (int b = 0; b < 4; ++b) p[static_cast<size_t>(b)] = ((index + 1) >> b) & 1;
  p[10] = true;
  return p;
}

// Holds the settings the dialog works on, with tabs_user filled so that slot i carries
// PatternOf(i).
class SheetSettingDialog : public TEditorSettingHome {
 protected:
  void SetUp() override {
    TEditorSettingHome::SetUp();
    for (int i = 0; i < kLogTypeCount; ++i) {
      V& set = FSettings.tabs_user[static_cast<size_t>(i)];
      const auto pattern = PatternOf(i);
      for (size_t b = 0; b < kBoxes.size(); ++b) set.*kBoxes[b].second = pattern[b];
    }
  }
  void TearDown() override {
    // The hook is a static member and may hold references to locals of the test body, so it must
    // not outlive the test.
    D::ModalHook = nullptr;
    TEditorSettingHome::TearDown();
  }
  // Runs the dialog through ShowSheetSettingDialog; the hook acts on it while it is shown.
  bool Show(V& view, std::int32_t logType, const std::function<void(D&)>& hook) {
    // The hook stays installed until the next Show replaces it or TearDown clears it.
    D::ModalHook = hook;
    return ShowSheetSettingDialog(view, 400, logType, FSettings);
  }
  // Reads the boxes in the order of kBoxes, so the result compares directly with PatternOf.
  static std::array<bool, 11> Boxes(const D& d) {
    std::array<bool, 11> p{};
    for (size_t b = 0; b < kBoxes.size(); ++b) p[b] = (d.*kBoxes[b].first)->isChecked();
    return p;
  }
  // The copy in memory; tests of the saved file load a second object and compare it with this one.
  TBedEditSettingData FSettings;
};

}  // namespace

TEST_F(SheetSettingDialog, AnEnterModeOutsideTheFourShowsTheLastItemAndStoresIt) {
  V view(0);
  // The items run from 0 to 3, so 7 is shown as item 3, and OK then writes 3 over the 7.
  view.enter_mode = 7;
  EXPECT_TRUE(Show(view, 32, [](D& d) {
    EXPECT_EQ(d.EnterSettingRadio->ItemIndex(), 3);
    EXPECT_EQ(d.EnterSettingRadio->Item(3)->text(), u"Tabを開始したセルの下へ移動"_s);
    d.OkButton->click();
  }));
  EXPECT_EQ(view.enter_mode, 3);

  view.enter_mode = 1;
  EXPECT_TRUE(Show(view, 32, [](D& d) {
    EXPECT_EQ(d.EnterSettingRadio->ItemIndex(), 1);
    d.EnterSettingRadio->Item(2)->click();
    d.OkButton->click();
  }));
  EXPECT_EQ(view.enter_mode, 2);
}

TEST_F(SheetSettingDialog, ControlsShowAndStoreTheViewSettingAndTheEditorOptions) {
  FSettings.pore_loading_value_type = 2;
  FSettings.auto_collect_spt = false;
  FSettings.cood_add_zero = true;
  V view(0);
  // V(0) starts with auto_ime on and the next three flags off. Reversing them shows that the
  // controls follow the view and not the defaults.
  view.auto_ime = false;
  view.auto_combo = true;
  view.hide_unused_tab = true;
  view.core_aquisition_rate_indipended = true;
  view.spt = view.core_mass = true;
  view.basic_info = false;  // never read nor written by the dialog
  EXPECT_TRUE(Show(view, 32, [](D& d) {
    EXPECT_EQ(d.PoreLoadingValueTypeRadios->ItemIndex(), 1);
    EXPECT_EQ(d.PoreLoadingValueTypeRadios->Item(1)->text(), u"実数形式"_s);
    EXPECT_FALSE(d.AutoIMECheck->isChecked());
    // Item 0 stands for auto_combo on; choosing item 1 below turns it off.
    EXPECT_EQ(d.ComboSettingRadio->ItemIndex(), 0);
    EXPECT_TRUE(d.HideUnusedTabCheck->isChecked());
    EXPECT_EQ(d.CoreAquisitionRateRadios->ItemIndex(), 1);
    EXPECT_FALSE(d.AutoCollectSPTCheck->isChecked());
    EXPECT_TRUE(d.AddZeroCheck->isChecked());
    EXPECT_TRUE(d.SPTCheck->isChecked() && d.CoreMassCheck->isChecked());
    EXPECT_FALSE(d.FaultCheck->isChecked());
    // These boxes are checked and locked whatever the view holds: basic_info is false here, yet
    // its box is on, and OK leaves the flag false.
    for (QCheckBox* always : {d.BasicInfoCheck, d.InfoDatesCheck, d.RockSoilCheck}) {
      EXPECT_TRUE(always->isChecked());
      EXPECT_FALSE(always->isEnabled());
    }
    d.ComboSettingRadio->Item(1)->click();
    // One box goes from off to on, the next from on to off, and CoreMassCheck stays untouched, so
    // each way through OK is covered.
    d.FaultCheck->click();
    d.SPTCheck->click();
    d.OkButton->click();
  }));
  // The stored number is not the item index. The value 2 was shown as item 1, and OK writes item 1
  // back as 0.
  EXPECT_EQ(FSettings.pore_loading_value_type, 0);
  EXPECT_FALSE(FSettings.auto_collect_spt);
  EXPECT_TRUE(FSettings.cood_add_zero);
  EXPECT_FALSE(view.auto_combo);
  EXPECT_FALSE(view.auto_ime);
  EXPECT_TRUE(view.fault);
  EXPECT_FALSE(view.spt);
  EXPECT_TRUE(view.core_mass);
  EXPECT_FALSE(view.basic_info);
  EXPECT_TRUE(view.hide_unused_tab && view.core_aquisition_rate_indipended);
}

TEST_F(SheetSettingDialog, CancelStoresNothing) {
  V view(0);
  const V before = view;
  const TBedEditSettingData settings = FSettings;
  EXPECT_FALSE(Show(view, 32, [](D& d) {
    // One change belongs to the view and one to the editor options, so a leak into either object
    // is noticed.
    d.FaultCheck->click();
    d.AddZeroCheck->click();
    d.CancelButton->click();
  }));
  EXPECT_EQ(view, before);
  EXPECT_EQ(FSettings, settings);
}

TEST_F(SheetSettingDialog, PresetButtonsLoadTheStandardOfTheStyleFamily) {
  // The current style decides which three standards the buttons load. With 32 the soil button
  // loads style 32, but with 8 it loads 16. The value 4098 is 4096 + 2, no single style flag, and
  // gets the same set as 0.
  const struct {
    std::int32_t current;
    std::array<std::int32_t, 3> loaded;  // rock, soil, landslide
  } cases[] = {{32, {8, 32, 128}}, {128, {8, 32, 128}}, {8, {8, 16, 64}},  {16, {8, 16, 64}}, {64, {8, 16, 64}},
               {2, {1, 2, 4}},     {1, {1, 2, 4}},      {0, {1, 2, 4}},    {4098, {1, 2, 4}}};
  for (const auto& c : cases) {
    V view(0);
    Show(view, c.current, [&](D& d) {
      QPushButton* buttons[] = {d.InitRockTabButton, d.InitSoilTabButton, d.InitSlideTabButton};
      for (int b = 0; b < 3; ++b) {
        // Set again before each click, because the click before has already put the radio back to
        // 0 and would hide a button that fails to do so. The two check boxes get values that the
        // buttons must leave alone.
        d.CoreAquisitionRateRadios->SetItemIndex(1);
        d.AutoIMECheck->setChecked(false);
        d.HideUnusedTabCheck->setChecked(true);
        buttons[b]->click();
        // For the soil button with style 32, the index is 5 and boxes 1, 2 and 10 must be on.
        EXPECT_EQ(Boxes(d), PatternOf(LogTypeIndex(c.loaded[static_cast<size_t>(b)])))
            << c.current << " button " << b;
        EXPECT_EQ(d.CoreAquisitionRateRadios->ItemIndex(), 0);
        EXPECT_FALSE(d.AutoIMECheck->isChecked());
        EXPECT_TRUE(d.HideUnusedTabCheck->isChecked());
      }
      d.CancelButton->click();
    });
  }
}

TEST_F(SheetSettingDialog, EscAsksAndNoChangesNothing) {
  TZrMessageRecorder messages(ZrMsgNo);
  V view(0);
  const TBedEditSettingData settings = FSettings;
  EXPECT_FALSE(Show(view, 32, [](D& d) {
    d.FaultCheck->click();
    // The key goes to a control inside the dialog, so the test also covers how Esc gets from there
    // to the dialog.
    d.AutoIMECheck->setFocus();
    QTest::keyClick(d.AutoIMECheck, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());  // Esc does not close the dialog
    d.CancelButton->click();
  }));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Messages()[0].Text, u"柱状図様式\"土質ボーリング(標準貫入試験)-JACIC H2706版\"の標準設定を変更します"_s);
  EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::YesNo);
  EXPECT_EQ(FSettings, settings);
  // The answer No must not even create the file.
  EXPECT_FALSE(QFileInfo::exists(GetBedEditSettingPath()));
}

TEST_F(SheetSettingDialog, YesThenCancelSavesTheStandardAndTheThreeOptionsOnly) {
  TZrMessageRecorder messages(ZrMsgYes);
  V view(0);
  view.enter_mode = 1;
  // Enter mode 2 differs from the 1 in the view and from item 0 clicked below, so a mix-up of the
  // three would show.
  FSettings.tabs.enter_mode = 2;
  FSettings.tabs.auto_combo = true;
  const V currentBefore = FSettings.tabs;
  const V viewBefore = view;
  EXPECT_FALSE(Show(view, 64, [](D& d) {
    // Clearing the boxes first leaves core_mass as the one flag chosen among them.
    for (const auto& box : kBoxes) (d.*box.first)->setChecked(false);
    d.CoreMassCheck->setChecked(true);
    d.EnterSettingRadio->Item(0)->click();
    d.AddZeroCheck->setChecked(true);
    d.AutoCollectSPTCheck->setChecked(false);
    d.PoreLoadingValueTypeRadios->Item(1)->click();
    QTest::keyClick(&d, Qt::Key_Escape);
    d.CancelButton->click();
  }));
  ASSERT_EQ(messages.Count(), 1);
  // Cancel still discards the edits for the view, although the standard has already been saved.
  EXPECT_EQ(view, viewBefore);
  EXPECT_EQ(FSettings.tabs, currentBefore);

  TBedEditSettingData saved;
  ASSERT_TRUE(LoadBedEditSetting(saved, GetBedEditSettingPath()));
  // Style 64 has index 6, so its standard lies in slot 6.
  const V& standard = saved.tabs_user[6];
  EXPECT_TRUE(standard.core_mass);
  EXPECT_FALSE(standard.fault || standard.spt || standard.site_test || standard.remark_free);
  // Neither flag has a box in kBoxes; both belong to the tabs that CopyUserTabs switches on.
  EXPECT_TRUE(standard.basic_info && standard.permeability);
  EXPECT_TRUE(saved.cood_add_zero);
  EXPECT_FALSE(saved.auto_collect_spt);
  EXPECT_EQ(saved.pore_loading_value_type, 0);
  EXPECT_EQ(saved.tabs, currentBefore);  // the current view setting is saved as it was
  // The slot of the neighbouring style must keep its pattern.
  EXPECT_EQ(saved.tabs_user[5], FSettings.tabs_user[5]);
}

TEST_F(SheetSettingDialog, AnUnknownStyleCannotBecomeTheStandard) {
  TZrMessageRecorder messages(ZrMsgYes);
  V view(0);
  // Type 0 has no style index, so there is no slot for a standard. The recorder would answer Yes,
  // but the refusal is the one message that appears.
  Show(view, 0, [](D& d) {
    d.SetShowDefaultButton->click();
    d.CancelButton->click();
  });
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Messages()[0].Text, u"設定できない柱状図様式です"_s);
  EXPECT_FALSE(QFileInfo::exists(GetBedEditSettingPath()));
}

TEST_F(SheetSettingDialog, DialogIsShownOnTheScreen) {
  V view(32);
  Show(view, 32, [](D& d) {
    EXPECT_EQ(d.windowTitle(), u"表示設定"_s);
    // The designed client area, wider where a caption needs the room in the dialogs' font.
    EXPECT_EQ(d.height(), 454);
    EXPECT_GE(d.width(), 645);
    // Every control lies inside the client area, each caption at its full width.
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    for (QWidget* w : d.findChildren<QWidget*>()) {
      // A hidden control takes no room on the screen, so its position does not matter.
      if (!w->isVisible()) continue;
      // Controls may sit inside group boxes, so their corners are mapped to the dialog's
      // coordinates before the comparison.
      EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size())))
          << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    // With ZR_SCREENSHOT_DIR set, keeps a picture of the dialog there and holds it on the screen.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      d.activateWindow();
      // Handles pending paint and layout events before the picture is taken.
      QApplication::processEvents();
      d.grab().save(shots + u"/sheet-setting-dialog.png"_s);
      // An unset variable reads as 0, which means no hold.
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    d.CancelButton->click();
  });
}
