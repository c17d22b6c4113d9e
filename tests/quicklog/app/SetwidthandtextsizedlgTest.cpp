// The width and text-size dialog offscreen: the rows of a new setting, typed values checked and
// stored in 0.01 mm, the key filter, the defaults and a cell still being edited on "設定".

#include "Setwidthandtextsizedlg.h"

#include "Simpleboringlogsettingdata.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using quicklog::TSetWidthAndTextSizeDialog;

namespace {

class WidthDialog : public ::testing::Test {
 protected:
  void TearDown() override { TSetWidthAndTextSizeDialog::ModalHook = nullptr; }
  // Opens the editor of a value cell as a click would and types the text into it.
  static QLineEdit* Type(TSetWidthAndTextSizeDialog& dialog, TValueListEditor* list, int row, const QString& text) {
    list->setFocus();
    list->setCurrentCell(row, 1);
    QApplication::processEvents();
    QLineEdit* editor = dialog.OpenEditor(list);
    if (!editor) {
      list->editItem(list->item(row, 1));
      editor = dialog.OpenEditor(list);
    }
    if (!editor) return nullptr;
    editor->setText(text);
    return editor;
  }
  static void Key(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
  }
  TZrMessageRecorder Messages{ZrMsgOk};
};

}  // namespace

TEST_F(WidthDialog, NewSettingShowsItsValuesInMillimetresWithTwoDecimals) {
  TSetWidthAndTextSizeDialog dialog;
  dialog.LoadSetting(TSimpleBoringLogSettingData());
  EXPECT_EQ(dialog.windowTitle(), u"幅と文字高の設定"_s);
  EXPECT_EQ(dialog.WidthSettingList->Strings(),
            (QStringList{u"水位記号=1.50"_s, u"深度ゲージ=1.00"_s, u"簡略柱状=6.00"_s,
                         u"原位置試験およびサンプリング位置=1.00"_s, u"   テキストの幅=5.00"_s, u"風化区分=5.00"_s,
                         u"変質区分=5.00"_s, u"岩級区分=5.00"_s, u"ルジオン試験=8.00"_s, u"試験結果=15.00"_s,
                         u"透水係数=15.00"_s}));
  EXPECT_EQ(dialog.HeightSettingList->Strings(),
            (QStringList{u"ボーリング名=5.00"_s, u"旗に表示するその他=2.50"_s, u"深度=2.50"_s, u"試験タイトル=2.50"_s,
                         u"試験ゲージ数値=2.50"_s, u"試験値=2.50"_s}));
  EXPECT_EQ(dialog.WidthSettingList->KeyTitle(), u"項目"_s);
  EXPECT_EQ(dialog.WidthSettingList->ValueTitle(), u"幅(mm)"_s);
  EXPECT_EQ(dialog.HeightSettingList->ValueTitle(), u"高さ(mm)"_s);
}

TEST_F(WidthDialog, TypedValuesAreCheckedWhenLeftAndStoredInHundredths) {
  TSimpleBoringLogSettingData setting;
  TSetWidthAndTextSizeDialog::ModalHook = [](TSetWidthAndTextSizeDialog& dialog) {
    // 3 in "簡略柱状" becomes 3.00 when the cell is left.
    ASSERT_NE(Type(dialog, dialog.WidthSettingList, 2, u"3"_s), nullptr);
    dialog.WidthSettingList->setCurrentCell(9, 1);
    QApplication::processEvents();
    EXPECT_EQ(dialog.WidthSettingList->Values(2), u"3.00"_s);
    // 12 in "試験結果", 3.456 in "試験値" (rounded on the third decimal).
    ASSERT_NE(Type(dialog, dialog.WidthSettingList, 9, u"12"_s), nullptr);
    dialog.WidthSettingList->setCurrentCell(10, 1);
    ASSERT_NE(Type(dialog, dialog.HeightSettingList, 5, u"3.456"_s), nullptr);
    dialog.HeightSettingList->setCurrentCell(0, 1);
    QApplication::processEvents();
    EXPECT_EQ(dialog.WidthSettingList->Values(9), u"12.00"_s);
    EXPECT_EQ(dialog.HeightSettingList->Values(5), u"3.46"_s);
    dialog.ApplyButton->click();
  };
  ASSERT_TRUE(quicklog::ExecuteWidthAndTextSizeDialog(setting));
  EXPECT_EQ(setting.log.width, 300);
  EXPECT_EQ(setting.n_value.width, 1200);
  EXPECT_EQ(setting.rqd.width, 1200);
  EXPECT_EQ(setting.ps_wave.width, 1200);
  EXPECT_EQ(setting.graph_text_height, 346);
  EXPECT_EQ(setting.water_level.size, 150);
  EXPECT_EQ(setting.permeability.width, 1500);
  EXPECT_TRUE(Messages.Texts().isEmpty());
}

TEST_F(WidthDialog, NoNumberIsRefusedAndTheCellGetsItsTextBack) {
  TSetWidthAndTextSizeDialog dialog;
  TSimpleBoringLogSettingData setting;
  setting.log.width = 650;
  dialog.LoadSetting(setting);
  dialog.show();
  // Left by a move, and still being edited when "設定" is pressed: both are checked.
  ASSERT_NE(Type(dialog, dialog.WidthSettingList, 2, u"1.2.3"_s), nullptr);
  dialog.WidthSettingList->setCurrentCell(3, 1);
  QApplication::processEvents();
  EXPECT_EQ(dialog.WidthSettingList->Values(2), u"6.50"_s);
  EXPECT_EQ(Messages.Texts(), QStringList{u"値は数値でありません"_s});
  Messages.Clear();
  ASSERT_NE(Type(dialog, dialog.WidthSettingList, 2, u"."_s), nullptr);
  ASSERT_NE(Type(dialog, dialog.HeightSettingList, 0, u"7..1"_s), nullptr);
  dialog.ApplyButton->click();
  // One refusal for the lone point when the other list took the focus, one on "設定".
  EXPECT_EQ(Messages.Texts(), (QStringList{u"値は数値でありません"_s, u"値は数値でありません"_s}));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.WidthSettingList->Values(2), u"6.50"_s);
  EXPECT_EQ(dialog.HeightSettingList->Values(0), u"5.00"_s);
  dialog.StoreSetting(setting);
  EXPECT_EQ(setting.boring_name_height, 500);
}

// Sizes the log cannot lay out (a 1000 mm name, a column wider than 500 mm, a text of
// nothing) are refused with the range, and the cell gets its text back; the bounds themselves
// are taken.
TEST_F(WidthDialog, SizesOutsideTheirRangeAreRefusedWithTheRange) {
  TSetWidthAndTextSizeDialog dialog;
  TSimpleBoringLogSettingData setting;
  dialog.LoadSetting(setting);
  dialog.show();
  const QString heightRange = u"値の設定範囲は0.10～100.00です"_s;
  const QString widthRange = u"値の設定範囲は0.00～500.00です"_s;
  const struct {
    bool Height;
    int Row;
    const char16_t* Typed;
    const char16_t* Shown;
    QStringList Said;
  } cases[] = {
      {true, 0, u"1000", u"5.00", {heightRange}},     {true, 2, u"10000000", u"2.50", {heightRange}},
      {true, 1, u"0", u"2.50", {heightRange}},        {true, 3, u"0.05", u"2.50", {heightRange}},
      {true, 4, u"100", u"100.00", {}},               {true, 5, u"0.1", u"0.10", {}},
      {false, 2, u"500.01", u"6.00", {widthRange}},   {false, 9, u"99999", u"15.00", {widthRange}},
      {false, 0, u"0", u"0.00", {}},                  {false, 1, u"500", u"500.00", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
    Messages.Clear();
    TValueListEditor* list = c.Height ? dialog.HeightSettingList : dialog.WidthSettingList;
    ASSERT_NE(Type(dialog, list, c.Row, QString::fromUtf16(c.Typed)), nullptr);
    list->setCurrentCell(c.Row == 0 ? 1 : 0, 1);
    QApplication::processEvents();
    EXPECT_EQ(list->Values(c.Row), QString::fromUtf16(c.Shown));
    EXPECT_EQ(Messages.Texts(), c.Said);
  }
  dialog.StoreSetting(setting);
  EXPECT_EQ(setting.boring_name_height, 500);
  EXPECT_EQ(setting.gauge_text_height, 250);
  EXPECT_EQ(setting.graph_gauge_height, 10000);
  EXPECT_EQ(setting.graph_text_height, 10);
  EXPECT_EQ(setting.log.width, 600);
  EXPECT_EQ(setting.depth_gauge.width, 50000);
  dialog.reject();  // the open editor is taken while the dialog is whole
}

TEST_F(WidthDialog, KeyFilterLetsOnlyDigitsAndThePointThrough) {
  TSetWidthAndTextSizeDialog dialog;
  dialog.LoadSetting(TSimpleBoringLogSettingData());
  dialog.show();
  QLineEdit* editor = Type(dialog, dialog.WidthSettingList, 0, u"1.5"_s);
  ASSERT_NE(editor, nullptr);
  editor->setCursorPosition(3);
  Key(editor, Qt::Key_Backspace, u"\b"_s);
  Key(editor, Qt::Key_A, u"a"_s);
  Key(editor, Qt::Key_Minus, u"-"_s);
  Key(editor, Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), u"1.5"_s);
  Key(editor, Qt::Key_7, u"7"_s);
  Key(editor, Qt::Key_Period, u"."_s);
  EXPECT_EQ(editor->text(), u"1.57."_s);
  // Enter is swallowed after the focus moved on, which takes the value.
  Key(editor, Qt::Key_Return, u"\r"_s);
  QApplication::processEvents();
  EXPECT_EQ(dialog.OpenEditor(dialog.WidthSettingList), nullptr);
  EXPECT_EQ(Messages.Texts(), QStringList{u"値は数値でありません"_s});
}

TEST_F(WidthDialog, DefaultsThenCancelLeaveTheSettingAlone) {
  TSimpleBoringLogSettingData setting;
  setting.log.width = 900;
  setting.boring_name_height = 700;
  TSetWidthAndTextSizeDialog::ModalHook = [](TSetWidthAndTextSizeDialog& dialog) {
    dialog.ResetButton->click();
    EXPECT_EQ(dialog.WidthSettingList->Values(2), u"6.00"_s);
    EXPECT_EQ(dialog.HeightSettingList->Values(0), u"5.00"_s);
    dialog.CancelButton->click();
  };
  EXPECT_FALSE(quicklog::ExecuteWidthAndTextSizeDialog(setting));
  EXPECT_EQ(setting.log.width, 900);
  EXPECT_EQ(setting.boring_name_height, 700);
}

TEST(WidthDialogText, TextToHundredthsReadsMillimetres) {
  const struct {
    const char16_t* text;
    std::int32_t value;
  } cases[] = {{u"3", 300}, {u"12.00", 1200}, {u"1.5", 150}, {u"0.005", 1}, {u"", kNoValueInt}, {u".", kNoValueInt}};
  for (const auto& c : cases) EXPECT_EQ(quicklog::TextToHundredths(QString::fromUtf16(c.text)), c.value) << c.value;
}

// With ZR_SCREENSHOT_DIR set: the dialog after a refused 1000 mm name and the refusal as the
// platform's message box shows it.
TEST_F(WidthDialog, RefusedSizeIsShownOnTheScreen) {
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  TSetWidthAndTextSizeDialog dialog;
  dialog.LoadSetting(TSimpleBoringLogSettingData());
  dialog.show();
  ASSERT_NE(Type(dialog, dialog.HeightSettingList, 0, u"1000"_s), nullptr);
  dialog.HeightSettingList->setCurrentCell(1, 1);
  QApplication::processEvents();
  ASSERT_EQ(Messages.Texts().size(), 1);
  dialog.grab().save(shots + u"/width-dialog-refused.png"_s);
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), Messages.Texts().first(), QMessageBox::Ok);
  box.show();
  QApplication::processEvents();
  box.grab().save(shots + u"/width-dialog-range-message.png"_s);
  dialog.reject();
}
