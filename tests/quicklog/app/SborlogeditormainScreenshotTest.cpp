// Quicklog's flag and water-level panels in use and the elevation, result-order and water-level
// dialogs opened from the main window with the 52 m sample. With ZR_SCREENSHOT_DIR set, the
// test writes each picture there and holds it on the screen for ZR_SCREENSHOT_HOLD_MS
// (scripts/screenshot.sh quicklog-panels).

#include "QuicklogMainTestSupport.h"

#include "Selwaterleveldlg.h"
#include "Settestresultdlg.h"
#include "Setupelevationdlg.h"
#include "ZrCategoryPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes the widget's picture when asked to and keeps it on the screen for a while.
void Keep(QWidget& widget, const QString& name) {
  QApplication::processEvents();
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (shots.isEmpty()) return;
  widget.grab().save(shots + u'/' + name + u".png"_s);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
}

}  // namespace

TEST_F(QuicklogMain, PanelsAndDialogsAreShownOnTheScreen) {
  Start({QlSamplePath(kQlLongSample)});
  Form->resize(1000, 900);
  Form->show();
  // The flag panel with a typed height, the water-level panel with the chosen readings.
  Form->CatShow->Collapse();
  Form->CatFlag->Expand();
  Form->CatWL->Expand();
  Form->FlagHeightBox->setText(u"15"_s);
  Form->FlagHeightBoxExit(Form->FlagHeightBox);
  Form->ShowSelectedWLRadio->click();
  EXPECT_EQ(Form->FlagHeightBox->text(), u"15.00"_s);
  Keep(*Form, u"quicklog-panels"_s);

  bool shown = false;
  quicklog::TSetupElevationDialog::ModalHook = [&](quicklog::TSetupElevationDialog& dialog) {
    shown = dialog.isVisible();
    Keep(dialog, u"quicklog-elevation-dialog"_s);
    dialog.CancelButton->click();
  };
  Form->ElevationSetupButton->click();
  EXPECT_TRUE(shown);
  shown = false;
  quicklog::TSetTestResultDialog::ModalHook = [&](quicklog::TSetTestResultDialog& dialog) {
    shown = dialog.isVisible();
    dialog.RQD2Radio->click();
    dialog.PS3Radio->click();
    dialog.Swap1and2ButtonClick();
    Keep(dialog, u"quicklog-result-order-dialog"_s);
    dialog.CancelButton->click();
  };
  Form->SelectCombinationButton->click();
  EXPECT_TRUE(shown);
  shown = false;
  TSelectWaterLevelDialog::ModalHook = [&](TSelectWaterLevelDialog& dialog) {
    shown = dialog.isVisible();
    Keep(dialog, u"quicklog-water-level-dialog"_s);
    dialog.CancelButton->click();
  };
  Form->SelWLButton->click();
  EXPECT_TRUE(shown);
  quicklog::TSetupElevationDialog::ModalHook = nullptr;
  quicklog::TSetTestResultDialog::ModalHook = nullptr;
  TSelectWaterLevelDialog::ModalHook = nullptr;
}
