// The code chooser on its real widgets: the lines, the positions returned and the cancel.
#include "SelRockClassDlg.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
TRockFormHit Hit(const char16_t* name, std::int32_t code, std::int32_t kind) {
  TRockFormHit hit;
  hit.Name = QString::fromUtf16(name);
  hit.Code = code;
  hit.Kind = kind;
  return hit;
}

class RockCodeChooser : public ::testing::Test {
 protected:
  void TearDown() override { TSelectRockClassDialog::ModalHook = {}; }
  TZrTempHome Home;
};

QStringList Lines(const TSelectRockClassDialog& d) {
  QStringList lines;
  for (int i = 0; i < d.SelectCodeList->count(); ++i) lines << d.SelectCodeList->item(i)->text();
  return lines;
}
}  // namespace

TEST_F(RockCodeChooser, LinesAndTheChosenPosition) {
  const std::vector<TRockFormHit> two = {Hit(u"砂岩", 123456789, 1), Hit(u"砂岩相", 5, 4)};
  TSelectRockClassDialog::ModalHook = [](TSelectRockClassDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"コードの選択"_s);
    EXPECT_EQ(Lines(d), (QStringList{u"[岩石] 123456789: 砂岩"_s, u"[変成岩相] 000000005: 砂岩相"_s}));
    EXPECT_EQ(d.SelectCodeList->currentRow(), 0);
    d.OkButton->click();
  };
  EXPECT_EQ(SelectRockCode(two), 0);

  TSelectRockClassDialog::ModalHook = [](TSelectRockClassDialog& d) {
    d.SelectCodeList->setCurrentRow(1);
    d.CancelButton->click();
  };
  EXPECT_EQ(SelectRockCode(two), -1);

  // A first candidate of another kind has no line; the first line is the second candidate.
  const std::vector<TRockFormHit> odd = {Hit(u"謎", 1, 5), Hit(u"泥岩", 111111111, 2), Hit(u"片岩", 222222222, 3)};
  TSelectRockClassDialog::ModalHook = [](TSelectRockClassDialog& d) {
    EXPECT_EQ(Lines(d), (QStringList{u"[岩相] 111111111: 泥岩"_s, u"[変成岩石] 222222222: 片岩"_s}));
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      QApplication::processEvents();
      d.grab().save(shots + u"/layer-rock-code-chooser.png"_s);
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    d.OkButton->click();
  };
  EXPECT_EQ(SelectRockCode(odd), 1);
  TSelectRockClassDialog::ModalHook = [](TSelectRockClassDialog& d) {
    d.SelectCodeList->clearSelection();
    d.OkButton->click();
  };
  EXPECT_EQ(SelectRockCode(odd), -1);
}
