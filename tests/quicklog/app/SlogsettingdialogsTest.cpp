// The elevation and result-order dialogs offscreen: the datum types and the correction typed
// in metres, and the positions and heading order of the three result graphs.

#include "Settestresultdlg.h"
#include "Setupelevationdlg.h"

#include "Slogresultsettings.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using quicklog::TSetTestResultDialog;
using quicklog::TSetupElevationDialog;

namespace {

// sendEvent delivers the press straight to the widget before it returns, so focus does not matter
// and the text can be checked on the next line. It takes no ownership, which is why the event may
// live on the stack.
void Key(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}

}  // namespace

TEST(ElevationDialog, TypesOutsideTwoAndThreeShowTPAndReturnOne) {
  // 0 and 4 fall back to 1, the value the third round loads directly. A new dialog per round keeps
  // a radio checked earlier from hiding a missing fallback.
  for (const std::int32_t type : {0, 4, 1}) {
    TSetupElevationDialog dialog;
    dialog.LoadSetting(type, 0);
    EXPECT_TRUE(dialog.TokyoPaleRadio->isChecked()) << type;
    EXPECT_EQ(dialog.ElevationType(), 1);
    EXPECT_EQ(dialog.ElevationCorrectBox->text(), u"0.00"_s);
  }
  TSetupElevationDialog dialog;
  dialog.LoadSetting(2, 0);
  EXPECT_TRUE(dialog.ElevationUserRadio->isChecked());
  // Loaded again into the same dialog, so the choice has to move from type 2 to type 3.
  dialog.LoadSetting(3, 0);
  EXPECT_EQ(dialog.ElevationType(), 3);
}

TEST(ElevationDialog, CorrectionIsShownWithTwoDecimalsAndKeptInFull) {
  TZrMessageRecorder messages(ZrMsgOk);
  std::int32_t type = 1;
  std::int32_t correction = 0;
  // The hook plays the user while ExecuteSetupElevationDialog runs. It is static and stays set
  // until it is replaced, hence the reset at the end of the test.
  TSetupElevationDialog::ModalHook = [](TSetupElevationDialog& dialog) {
    dialog.ElevationCorrectBox->setText(u"1.234"_s);
    // setText moves no focus, so the exit handler that checks and reformats the text is called by
    // hand.
    dialog.ElevationCorrectBoxExit();
    EXPECT_EQ(dialog.ElevationCorrectBox->text(), u"1.23"_s);
    // Refused: the accepted value comes back.
    dialog.ElevationCorrectBox->setText(u"-"_s);
    dialog.ElevationCorrectBoxExit();
    EXPECT_EQ(dialog.ElevationCorrectBox->text(), u"1.23"_s);
    dialog.OkButton->click();
  };
  ASSERT_TRUE(quicklog::ExecuteSetupElevationDialog(nullptr, type, correction));
  // The unit is 0.00001 m: 1.234 m gives 123400. A result of 123000 would mean the number had been
  // read back from the rounded display "1.23".
  EXPECT_EQ(correction, 123400);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(messages.Texts(), QStringList{u"数値ではありません"_s});
  // A minus only at the very start: -1.5 m.
  TSetupElevationDialog::ModalHook = [](TSetupElevationDialog& dialog) {
    QLineEdit* box = dialog.ElevationCorrectBox;
    box->setText(u"1.5"_s);
    // Position 2 is behind "1.", where a minus must be dropped; at position 0 the same key is
    // taken.
    box->setCursorPosition(2);
    Key(box, Qt::Key_Minus, u"-"_s);
    Key(box, Qt::Key_A, u"a"_s);
    EXPECT_EQ(box->text(), u"1.5"_s);
    box->setCursorPosition(0);
    Key(box, Qt::Key_Minus, u"-"_s);
    EXPECT_EQ(box->text(), u"-1.5"_s);
    dialog.ElevationCorrectBoxExit();
    dialog.ElevationReferRadio->setChecked(true);
    dialog.OkButton->click();
  };
  ASSERT_TRUE(quicklog::ExecuteSetupElevationDialog(nullptr, type, correction));
  EXPECT_EQ(correction, -150000);
  EXPECT_EQ(type, 3);
  // Cancel leaves both.
  TSetupElevationDialog::ModalHook = [](TSetupElevationDialog& dialog) {
    // type and correction still hold 3 and -150000 from the run before, so a stored TP choice
    // would show up as type 1.
    dialog.TokyoPaleRadio->setChecked(true);
    dialog.CancelButton->click();
  };
  EXPECT_FALSE(quicklog::ExecuteSetupElevationDialog(nullptr, type, correction));
  EXPECT_EQ(type, 3);
  EXPECT_EQ(correction, -150000);
  TSetupElevationDialog::ModalHook = nullptr;
}

TEST(ResultOrderDialog, PositionsCloseTheirGapsWhenStored) {
  const struct {
    int positions[3];  // radio "1".."3" of N value, RQD, PS
    // Equal positions share a group and unused positions in front are closed: 2, 3, 3 become 0, 1,
    // 1. With all three on 3 the expected group is 1, not 0.
    std::int32_t groups[3];
  } cases[] = {{{2, 3, 3}, {0, 1, 1}}, {{1, 3, 3}, {0, 1, 1}}, {{3, 3, 3}, {1, 1, 1}}, {{1, 2, 3}, {0, 1, 2}}};
  for (const auto& c : cases) {
    TSetTestResultDialog dialog;
    TBasicSLogGroupSetting n(true, 1500, 0, 0), r(true, 1500, 1, 1), p(true, 1500, 2, 2);
    dialog.LoadSetting(n, r, p);
    QRadioButton* radios[3][3] = {{dialog.NValue1Radio, dialog.NValue2Radio, dialog.NValue3Radio},
                                  {dialog.RQD1Radio, dialog.RQD2Radio, dialog.RQD3Radio},
                                  {dialog.PS1Radio, dialog.PS2Radio, dialog.PS3Radio}};
    // Positions count from 1, the array from 0. click() also emits clicked, which setChecked would
    // not.
    for (int i = 0; i < 3; ++i) radios[i][c.positions[i] - 1]->click();
    dialog.StoreSetting(n, r, p);
    EXPECT_EQ(n.group, c.groups[0]) << c.positions[0] << c.positions[1] << c.positions[2];
    EXPECT_EQ(r.group, c.groups[1]);
    EXPECT_EQ(p.group, c.groups[2]);
  }
}

TEST(ResultOrderDialog, LoadingPlacesPicturesAndHeadingsAndSwapsRestoreTheOrder) {
  TSetTestResultDialog dialog;
  TBasicSLogGroupSetting n(true, 1500, 2, 2), r(true, 1500, 0, 0), p(true, 1500, 1, 1);
  dialog.LoadSetting(n, r, p);
  EXPECT_TRUE(dialog.NValue3Radio->isChecked());
  EXPECT_EQ(dialog.SPTImage->x(), dialog.BaseImage3->x());
  EXPECT_EQ(dialog.RQDImage->x(), dialog.BaseImage1->x());
  // Headings stand in rows of 34 pixels with the highest index on top: N (2) at 0, PS (1) at 34,
  // RQD (0) at 68.
  EXPECT_EQ(dialog.NValuePanel->y(), 0);
  EXPECT_EQ(dialog.PSPanel->y(), 34);
  EXPECT_EQ(dialog.RQDPanel->y(), 68);
  dialog.PS3Radio->click();
  EXPECT_EQ(dialog.PSImage->x(), dialog.BaseImage3->x());
  // The same swap done twice cancels itself, so the indexes come back as loaded.
  for (int twice = 0; twice < 2; ++twice) dialog.Swap1and2ButtonClick();
  dialog.StoreSetting(n, r, p);
  EXPECT_EQ(n.index, 2);
  EXPECT_EQ(p.index, 1);
  EXPECT_EQ(r.index, 0);
  // Exchanges the second and third rows, PS and RQD, so their indexes 1 and 0 change places.
  dialog.Swap2and3ButtonClick();
  dialog.StoreSetting(n, r, p);
  EXPECT_EQ(p.index, 0);
  EXPECT_EQ(r.index, 1);
}
