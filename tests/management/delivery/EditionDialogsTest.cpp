// The two guideline edition dialogs: their items, the preselected newest edition, the code or
// file names each choice yields, and the close box that cancels.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "SelCorePicVerDlg.h"
#include "SelIndexVerDlg.h"

using namespace Qt::StringLiterals;

namespace {

QStringList ItemsOf(QButtonGroup* group) {
  QStringList items;
  for (QAbstractButton* button : group->buttons()) items << button->text();
  return items;
}

// With ZR_SCREENSHOT_DIR set, keeps a picture of the dialog there and holds it on the screen.
void KeepScreenshot(QWidget& dialog, const QString& name) {
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    (void)QTest::qWaitForWindowExposed(&dialog);
    dialog.grab().save(shots + u'/' + name);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}

class EditionDialogs : public testing::Test {
 protected:
  void TearDown() override {
    TSelectCorePicVersionDialog::ModalHook = nullptr;
    TSelIndexVerDialog::ModalHook = nullptr;
  }
};

TEST_F(EditionDialogs, CorePicDialogOffersFourEditionsNewestFirstChosen) {
  TSelectCorePicVersionDialog dialog(nullptr);
  dialog.SetItems();
  dialog.SetItems();  // a second fill replaces the items
  EXPECT_EQ(dialog.windowTitle(), u"デジタル写真管理基準"_s);
  EXPECT_EQ(dialog.size(), QSize(373, 224));
  EXPECT_EQ(dialog.MsgLabel->text(), u"対応するデジタル写真管理基準を選択してください"_s);
  EXPECT_EQ(dialog.CorePicRadios->title(), u"デジタル写真管理基準"_s);
  EXPECT_EQ(dialog.OkButton->text(), u"設定"_s);
  EXPECT_EQ(ItemsOf(dialog.CorePicGroup),
            QStringList({u"「デジタル写真管理基準」 平成28年3月版"_s, u"「デジタル写真管理基準」 平成28年10月版"_s,
                         u"「デジタル写真管理基準」 令和2年3月版"_s, u"「デジタル写真管理基準」 令和5年3月版"_s}));
  EXPECT_EQ(dialog.CorePicGroup->checkedId(), 3);
}

TEST_F(EditionDialogs, CorePicChoiceGivesItsCode) {
  const struct {
    int choice;  // -1: confirmed untouched
    QString code;
  } cases[] = {{-1, u"土木201610-01"_s},
               {0, u"土木201603-01"_s},
               {1, u"土木201610-01"_s},
               {2, u"土木201610-01"_s}};
  for (const auto& entry : cases) {
    TSelectCorePicVersionDialog::ModalHook = [&](TSelectCorePicVersionDialog& dialog) {
      if (entry.choice >= 0) dialog.CorePicGroup->button(entry.choice)->click();
      dialog.OkButton->click();
    };
    QString code = u"before"_s;
    EXPECT_TRUE(SelectCorePicVersion(nullptr, code)) << entry.choice;
    EXPECT_EQ(code, entry.code) << entry.choice;
  }
}

TEST_F(EditionDialogs, IndexDialogOffersFiveEditionsOnlyFor400) {
  TSelIndexVerDialog dialog(nullptr);
  EXPECT_FALSE(dialog.SetItems(300));
  EXPECT_TRUE(dialog.IndexGroup->buttons().isEmpty());
  ASSERT_TRUE(dialog.SetItems(400));
  EXPECT_EQ(dialog.windowTitle(), u"要領の選択"_s);
  EXPECT_EQ(dialog.size(), QSize(392, 314));
  EXPECT_EQ(dialog.MsgLabel->text(), u"対応版を選択してください。"_s);
  EXPECT_EQ(dialog.IndexRadios->title(), u"土木設計業務等の電子納品要領"_s);
  EXPECT_EQ(ItemsOf(dialog.IndexGroup),
            QStringList({u"「土木設計業務等の電子納品要領」 平成28年3月版"_s,
                         u"「土木設計業務等の電子納品要領」 平成31年3月版"_s,
                         u"「土木設計業務等の電子納品要領」 令和2年3月版"_s,
                         u"「土木設計業務等の電子納品要領」 令和4年3月版"_s,
                         u"「土木設計業務等の電子納品要領」 令和5年3月版"_s}));
  EXPECT_EQ(dialog.IndexGroup->checkedId(), 4);
  QString dtd = u"d"_s, xml = u"x"_s;
  EXPECT_FALSE(dialog.GetIndexFileNames(300, dtd, xml));
  EXPECT_EQ(dtd, u"d"_s);
}

TEST_F(EditionDialogs, IndexChoiceGivesItsFileNames) {
  const struct {
    int choice;
    QString dtd;
    QString xml;
  } cases[] = {{-1, u"INDE_D08.DTD"_s, u"INDEX_D08.XML"_s}, {0, u"INDE_D04.DTD"_s, u"INDEX_D04.XML"_s},
               {1, u"INDE_D05.DTD"_s, u"INDEX_D05.XML"_s}, {2, u"INDE_D06.DTD"_s, u"INDEX_D06.XML"_s},
               {3, u"INDE_D07.DTD"_s, u"INDEX_D07.XML"_s}};
  for (const auto& entry : cases) {
    TSelIndexVerDialog::ModalHook = [&](TSelIndexVerDialog& dialog) {
      if (entry.choice >= 0) dialog.IndexGroup->button(entry.choice)->click();
      dialog.OkButton->click();
    };
    QString dtd, xml;
    EXPECT_TRUE(SelectIndexVersion(400, dtd, xml)) << entry.choice;
    EXPECT_EQ(dtd, entry.dtd);
    EXPECT_EQ(xml, entry.xml);
  }
}

TEST_F(EditionDialogs, CloseBoxCancelsAndOtherVersionsShowNothing) {
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) { dialog.close(); };
  QString code = u"before"_s;
  EXPECT_FALSE(SelectCorePicVersion(nullptr, code));
  EXPECT_EQ(code, u"before"_s);

  TSelIndexVerDialog::ModalHook = [](TSelIndexVerDialog& dialog) { dialog.close(); };
  QString dtd = u"d"_s, xml = u"x"_s;
  EXPECT_FALSE(SelectIndexVersion(400, dtd, xml));
  EXPECT_EQ(dtd, u"d"_s);
  EXPECT_EQ(xml, u"x"_s);

  bool shown = false;
  TSelIndexVerDialog::ModalHook = [&](TSelIndexVerDialog& dialog) {
    shown = true;
    dialog.OkButton->click();
  };
  EXPECT_FALSE(SelectIndexVersion(300, dtd, xml));
  EXPECT_FALSE(shown);
  EXPECT_EQ(dtd, u"d"_s);
}

TEST_F(EditionDialogs, CorePicDialogIsShownOnTheScreen) {
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) {
    KeepScreenshot(dialog, u"corepic-edition-dialog.png"_s);
    dialog.OkButton->click();
  };
  QString code;
  EXPECT_TRUE(SelectCorePicVersion(nullptr, code));
}

TEST_F(EditionDialogs, IndexDialogIsShownOnTheScreen) {
  TSelIndexVerDialog::ModalHook = [](TSelIndexVerDialog& dialog) {
    KeepScreenshot(dialog, u"index-edition-dialog.png"_s);
    dialog.OkButton->click();
  };
  QString dtd, xml;
  EXPECT_TRUE(SelectIndexVersion(400, dtd, xml));
}

}  // namespace
