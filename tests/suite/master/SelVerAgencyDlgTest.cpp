// The guideline edition and log style dialog through its entry function and its modal hook.
#include "SelVerAgencyDlg.h"
#include "ZrTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
// Runs SelectVersionAgency with the hook as its modal run.
bool RunDialog(int& version, int& agency, int& logType, std::function<void(TSelectVersionAgencyDialog&)> hook) {
  // The hook is static and often refers to locals of the running test, so it is cleared again
  // before returning; a later dialog would otherwise call into variables that are gone.
  TSelectVersionAgencyDialog::ModalHook = std::move(hook);
  const bool result = SelectVersionAgency(version, agency, logType);
  TSelectVersionAgencyDialog::ModalHook = nullptr;
  return result;
}

// The caption of the chosen style in the shown group, with the group's name; "none" when no
// group or no item is shown.
QString ShownStyle(TSelectVersionAgencyDialog& d) {
  // isVisible() is true only while the dialog itself is on the screen, so this helper belongs
  // inside a modal hook. Both groups shown counts as "none", just like neither.
  const bool new2015 = d.Log2015RadioGroup->isVisible();
  const bool old = d.LogOldRadioGroup->isVisible();
  if (new2015 == old) return u"none"_s;
  QAbstractButton* chosen = (new2015 ? d.Log2015Buttons : d.LogOldButtons)->checkedButton();
  return (new2015 ? u"2015: "_s : u"old: "_s) + (chosen ? chosen->text() : u"none"_s);
}

void Click(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  // A radio button reacts on its indicator and caption, not on the empty space to the right. The
  // point 8 pixels from the left edge at half height hits it however wide it is laid out.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  QApplication::processEvents();
}
}  // namespace

TEST(SelectVersionAgencyDialog, CaptionsAreTheEditionsAndStylesWithTheirGaps) {
  int version = 400, agency = 2, logType = 32;
  RunDialog(version, agency, logType, [](TSelectVersionAgencyDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"準拠する規格の選択"_s);
    EXPECT_EQ(d.VerAgencyRadio->title(), u"適用規格・バージョン"_s);
    EXPECT_EQ(d.Log2015RadioGroup->title(), u"柱状図様式"_s);
    EXPECT_EQ(d.LogOldRadioGroup->title(), u"柱状図様式"_s);
    EXPECT_EQ(d.OkButton->text(), u"設定"_s);
    EXPECT_EQ(d.CancelButton->text(), u"キャンセル"_s);
    // The position is the button id used throughout these tests: 0 to 4 are the editions of agency
    // 2, 5 to 9 those of agency 3, both from newest to oldest. Items 0 and 5 are version 400 and
    // go with the 2015 style group.
    const QStringList editions = {
        u"地質・土質調査成果電子納品要領 \u3000\u3000 国土交通省 平成28年10月版(DTD Ver.4.00)"_s,
        u"地質・土質調査成果電子納品要領(案) 国土交通省 平成20年12月版(DTD Ver.3.00)"_s,
        u"地質・土質調査成果電子納品要領(案) 国土交通省 平成16年 6月版(DTD Ver.2.10)"_s,
        u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000国土交通省 平成15年 7月版(DTD Ver.2.01)"_s,
        u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000国土交通省 平成14年 7月版(DTD Ver.2.00)"_s,
        u"地質・土質調査成果電子納品要領(案) 農林水産省 平成31年 3月版(DTD Ver.4.00)"_s,
        u"地質・土質調査成果電子納品要領(案) 農林水産省 平成24年 3月版(DTD Ver.3.00)"_s,
        u"地質・土質調査成果電子納品要領(案) 農林水産省 平成17年 4月版(DTD Ver.2.10)"_s,
        u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000農林水産省 平成16年 4月版(DTD Ver.2.01)"_s,
        u"地質調査資料整理要領(案)  \u3000\u3000\u3000\u3000\u3000\u3000農林水産省 平成15年 4月版(DTD Ver.2.00)"_s,
    };
    // The trailing space in the first caption is part of the text, and the styles compared in
    // later tests carry it too.
    const QStringList styles2015 = {u"岩盤ボーリング柱状図様式 "_s, u"土質ボーリング柱状図様式(オールコア)"_s,
                                    u"土質ボーリング柱状図様式(標準貫入試験)"_s,
                                    u"地すべりボーリング柱状図様式(オールコア)"_s,
                                    u"地すべりボーリング柱状図様式(標準貫入試験)"_s};
    const QStringList stylesOld = {u"岩盤ボーリング柱状図様式 "_s, u"土質ボーリング柱状図様式"_s,
                                   u"地すべりボーリング柱状図様式"_s};
    // Walks the ids from 0 until one has no button, so a gap in the numbering would shorten the
    // list and fail the comparison.
    const auto texts = [](QButtonGroup* group) {
      QStringList out;
      for (int i = 0; group->button(i); ++i) out << group->button(i)->text();
      return out;
    };
    EXPECT_EQ(texts(d.VerAgencyButtons), editions);
    EXPECT_EQ(texts(d.Log2015Buttons), styles2015);
    EXPECT_EQ(texts(d.LogOldButtons), stylesOld);
    // At least the design size, and every caption shows whole.
    EXPECT_GE(d.width(), 621);
    EXPECT_GE(d.height(), 488);
    for (QAbstractButton* radio : d.VerAgencyButtons->buttons()) EXPECT_GE(radio->width(), radio->sizeHint().width());
    d.reject();
  });
}

TEST(SelectVersionAgencyDialog, SetupChoosesItemAndStyleAndOkGivesTheirValues) {
  // Each row gives the values handed in, the item and style the dialog must open with, and the
  // values OK must return untouched by further choices. For example, agency 2 with version 300 and
  // log type 32 opens item 1 on the old soil style and returns type 2. An unknown version 250
  // falls to item 0 and returns 400, while agency 0 falls to item 1 and returns agency 2, version
  // 300.
  struct Case {
    const char* Name;
    int Agency, Version, LogType;
    int Item;
    const char16_t* Style;
    int OkAgency, OkVersion, OkLogType;
  } cases[] = {
      {"MLIT 4.00, soil SPT", 2, 400, 32, 0, u"2015: 土質ボーリング柱状図様式(標準貫入試験)", 2, 400, 32},
      {"MAFF 2.10, landslide", 3, 210, 4, 7, u"old: 地すべりボーリング柱状図様式", 3, 210, 4},
      {"a 2015 style on an old edition", 2, 300, 32, 1, u"old: 土質ボーリング柱状図様式", 2, 300, 2},
      {"neither ministry", 0, 400, 2, 1, u"old: 土質ボーリング柱状図様式", 2, 300, 2},
      {"MLIT, unknown version", 2, 250, 8, 0, u"2015: 岩盤ボーリング柱状図様式 ", 2, 400, 8},
      {"MAFF 4.00, rock old style", 3, 400, 1, 5, u"2015: 岩盤ボーリング柱状図様式 ", 3, 400, 8},
      {"other type, 2015 group", 2, 400, 4098, 0, u"2015: 地すべりボーリング柱状図様式(標準貫入試験)", 2, 400, 128},
      {"other type, old group", 3, 300, 4098, 6, u"old: 地すべりボーリング柱状図様式", 3, 300, 4},
      {"landslide all-core on an old edition", 3, 201, 64, 8, u"old: 地すべりボーリング柱状図様式", 3, 201, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    int version = c.Version, agency = c.Agency, logType = c.LogType;
    // Starts outside the expected items, so a hook that did not run fails the comparison.
    int item = -2;
    QString style;
    const bool ok = RunDialog(version, agency, logType, [&](TSelectVersionAgencyDialog& d) {
      // The global pointer refers to the dialog during its run and must be null again once the
      // entry function has returned, which is checked after the call.
      EXPECT_EQ(SelectVersionAgencyDialog.data(), &d);
      item = d.VerAgencyIndex();
      style = ShownStyle(d);
      Click(d.OkButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(item, c.Item);
    EXPECT_EQ(style, QString::fromUtf16(c.Style));
    EXPECT_EQ(agency, c.OkAgency);
    EXPECT_EQ(version, c.OkVersion);
    EXPECT_EQ(logType, c.OkLogType);
    EXPECT_TRUE(SelectVersionAgencyDialog.isNull());
  }
}

TEST(SelectVersionAgencyDialog, ChoosingAnEditionCarriesTheStyleOverOnlyWhenTheFamilyChanges) {
  int version = 300, agency = 2, logType = 4;
  // Collects the style after each step and is compared as a whole at the end, so the seven entries
  // follow the order of the clicks.
  QStringList seen;
  const bool ok = RunDialog(version, agency, logType, [&](TSelectVersionAgencyDialog& d) {
    seen << ShownStyle(d);
    // Item 0 crosses from the old family to the 2015 one, item 5 stays inside it, and item 6
    // crosses back. Landslide survives the round trip as landslide.
    for (const int item : {0, 5, 6}) {
      Click(d.VerAgencyButtons->button(item));
      EXPECT_EQ(d.VerAgencyIndex(), item);
      seen << ShownStyle(d);
    }
    // Within the old family a chosen style stays as the user left it.
    Click(d.LogOldButtons->button(0));
    // Item 9 is another old edition, so the rock style just clicked must not be recomputed from
    // the landslide style handed in.
    Click(d.VerAgencyButtons->button(9));
    seen << ShownStyle(d);
    // Rock crosses over as rock, soil all-core comes back as soil.
    Click(d.VerAgencyButtons->button(5));
    seen << ShownStyle(d);
    Click(d.Log2015Buttons->button(1));
    // Item 2 is agency 2, version 210. The old group has a single soil style, hence log type 2 on
    // OK.
    Click(d.VerAgencyButtons->button(2));
    seen << ShownStyle(d);
    Click(d.OkButton);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(seen, (QStringList{u"old: 地すべりボーリング柱状図様式"_s, u"2015: 地すべりボーリング柱状図様式(標準貫入試験)"_s,
                               u"2015: 地すべりボーリング柱状図様式(標準貫入試験)"_s, u"old: 地すべりボーリング柱状図様式"_s,
                               u"old: 岩盤ボーリング柱状図様式 "_s, u"2015: 岩盤ボーリング柱状図様式 "_s,
                               u"old: 土質ボーリング柱状図様式"_s}));
  EXPECT_EQ(agency, 2);
  EXPECT_EQ(version, 210);
  EXPECT_EQ(logType, 2);
}

TEST(SelectVersionAgencyDialog, CancelAndTheCloseBoxLeaveTheValuesUntouched) {
  // Both ways out follow the same two clicks. With OK they would have given agency 2, version 400
  // and log type 8, so unchanged variables show that nothing was written.
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "cancel");
    int version = 210, agency = 3, logType = 4;
    const bool ok = RunDialog(version, agency, logType, [&](TSelectVersionAgencyDialog& d) {
      Click(d.VerAgencyButtons->button(0));
      Click(d.Log2015Buttons->button(0));
      if (closeBox)
        d.close();
      else
        Click(d.CancelButton);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(version, 210);
    EXPECT_EQ(agency, 3);
    EXPECT_EQ(logType, 4);
  }
}

TEST(SelectVersionAgencyDialog, NoEditionChosenWritesNothingAndNoStyleGivesOther) {
  // Built directly, without the entry function, so no edition is chosen yet and the three ones
  // must survive the call.
  TSelectVersionAgencyDialog d;
  int version = 1, agency = 1, logType = 1;
  d.GetVersionAgency(version, agency, logType);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(agency, 1);
  EXPECT_EQ(logType, 1);
  d.SetVerAgencyIndex(-1);  // none: the old family
  // The dialog is not shown, so isVisible() would be false for both groups; isHidden() reports the
  // group's own state.
  EXPECT_FALSE(d.LogOldRadioGroup->isHidden());
  EXPECT_EQ(d.LogOldIndex(), 1);
  d.SetVerAgencyIndex(6);
  // An exclusive group does not let its checked button be unchecked. Exclusivity is lifted for
  // that one step to reach a state without a style.
  d.LogOldButtons->setExclusive(false);
  d.LogOldButtons->checkedButton()->setChecked(false);
  d.LogOldButtons->setExclusive(true);
  d.GetVersionAgency(version, agency, logType);
  EXPECT_EQ(agency, 3);
  EXPECT_EQ(version, 300);
  // Item 6 still gives agency 3 and version 300; only the missing style is replaced by 4098.
  EXPECT_EQ(logType, 4098);
}

TEST(SelectVersionAgencyDialog, EditionZeroIsShownOnTheScreen) {
  int version = 400, agency = 2, logType = 32;
  // An ordinary run ends with the index check and a cancel. The hold time reads as 0 when its
  // variable is not set, so a picture can be taken without a wait.
  RunDialog(version, agency, logType, [](TSelectVersionAgencyDialog& d) {
    d.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(d.VerAgencyIndex(), 0);
    // With ZR_SCREENSHOT_DIR set, keeps a picture of the dialog there and holds it on the screen.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      d.grab().save(shots + u"/version-dialog.png"_s);
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    d.reject();
  });
}
