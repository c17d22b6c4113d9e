/*
 * Drives the settings window through its own controls and compares four things: the working layout
 * it edits, the main window's layout, the state of the two buttons and the messages shown. A
 * control that is clicked or edited writes to the working layout, the update button copies that to
 * `Form->Layout`, and the reset button puts back the layout the window opened with. The fixture
 * starts the main window, lets a test change the layout, and then opens the settings window on it.
 * Dialogs are answered by hooks and message boxes by `Messages`, so an answer has to be set before
 * the click or close that asks for it.
 */
#include "ViewerMainTestSupport.h"

#include "Boringlogdata.h"
#include "Viewersettinglinks.h"
#include "Viewersettingwin.h"
#include "ZrColor.h"
#include "ZrColorDialog.h"
#include "ZrRefusedSettingFile.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Closing with unconfirmed changes asks first, so after a No answer the window is still open. Qt
// destroys an object passed to `deleteLater` when its DeferredDelete event is delivered; sending
// those events here makes that happen at once, with no event loop running.
void CloseSettingWindow() {
  if (TViewerSettingWinForm* window = SettingWindow()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// `W` is a plain pointer that `Open` fills in. It is not cleared when the window closes, so after
// `CloseSettingWindow` a test looks at `Form` or asks `SettingWindow()` again.
class SettingWindow_ : public ViewerMain {
 protected:
  // The window goes first, while the main window still exists. The remembered placement and the
  // hooks outlive a single test, and several hooks capture locals of the test body by reference,
  // so they have to be cleared before another test could call them.
  void TearDown() override {
    CloseSettingWindow();
    ForgetSettingWindowPlacement();
    SettingDialogHooks() = TSettingDialogHooks();
    SetColorDialogHook(nullptr);
    ViewerMain::TearDown();
  }
  // The main window and the settings window opened on its layout (changed first by `prepare`).
  TViewerSettingWinForm& Open(const std::function<void(TLogViewerSettingData&)>& prepare = {},
                              const QStringList& files = {}) {
    // `Start` has to come first because `prepare` edits `Form->Layout`, and `prepare` has to run
    // before the click because the window takes its values from that layout when it opens.
    Start(files);
    if (prepare) prepare(Form->Layout);
    Form->msSettingClick();
    W = SettingWindow();
    return *W;
  }
  // The layout under edit. It differs from `Form->Layout` from the first change until the update
  // button is clicked.
  TLogViewerSettingData& Work() { return W->WorkSetting; }
  TViewerSettingWinForm* W = nullptr;
};
using SettingWindowTest = SettingWindow_;

}  // namespace

TEST_F(SettingWindowTest, BuildsEighteenPagesAndTheTwoScrollingOnes) {
  Open();
  ASSERT_EQ(W->SettingPageControl->count(), 18);
  const QStringList captions = {u"表示形式"_s, u"ページ設定"_s, u"ヘッダー"_s, u"標高・深度"_s, u"柱状図"_s, u"細区分(硬軟等)"_s,
                                u"コア採取率・最大コア長・RQD"_s, u"観察記事"_s, u"地下水位"_s, u"標準貫入試験"_s, u"ルジオン試験"_s,
                                u"地下水検層"_s, u"PS検層"_s, u"原位置"_s, u"試料採取・室内試験"_s, u"削孔情報"_s, u"凡例"_s, u"その他"_s};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(W->SettingPageControl->tabText(i), captions.at(i));
  EXPECT_TRUE(W->Page(u"ヘッダー"_s)->inherits("QScrollArea"));
  EXPECT_TRUE(W->Page(u"標準貫入試験"_s)->inherits("QScrollArea"));
  EXPECT_FALSE(W->Page(u"柱状図"_s)->inherits("QScrollArea"));
  EXPECT_EQ(W->windowTitle(), u"詳細設定"_s);
  EXPECT_FALSE(W->UpdateButton->isEnabled());
  EXPECT_FALSE(W->ResetButton->isEnabled());
  EXPECT_FALSE(W->Filling);
  // `isHidden` reports the widget's own flag, so a control that merely sits on a page that is not
  // in front would not pass here.
  EXPECT_TRUE(W->HachColorDivisionRadio->isHidden());
  EXPECT_TRUE(W->AllowDrillingBottomDownCheck->isHidden());
}

// Follows one change that is confirmed and a second that is thrown away. After closing with Yes
// the first must still be in `Form->Layout` and the second must not.
TEST_F(SettingWindowTest, AConfirmedStateSurvivesALaterChangeClosedWithYes) {
  Open();
  W->ShowPageNoCheck->click();  // page_no true -> false
  EXPECT_TRUE(W->UpdateButton->isEnabled());
  // While a change is pending, the main window's current layout is the working one, although its
  // own `Layout` still holds the old value.
  EXPECT_EQ(Form->CurrentLayout, &Work());
  EXPECT_TRUE(Form->Layout.page_no);
  W->UpdateButton->click();
  EXPECT_FALSE(Form->Layout.page_no);
  EXPECT_FALSE(W->UpdateButton->isEnabled());
  EXPECT_TRUE(W->ResetButton->isEnabled());
  W->ShowBelowBottomCheck->click();
  EXPECT_TRUE(Work().show_below_bottom);
  // The answer is set ahead of the close, which asks because `show_below_bottom` was changed after
  // the last confirmation.
  Messages->SetAnswer(ZrMsgNo);
  W->close();
  EXPECT_EQ(Messages->Texts(), QStringList{u"確定していない変更を廃棄して閉じますか?"_s});
  ASSERT_TRUE(IsSettingWindowOpen());  // No keeps the window
  Messages->SetAnswer(ZrMsgYes);
  CloseSettingWindow();
  EXPECT_FALSE(IsSettingWindowOpen());
  EXPECT_FALSE(Form->Layout.page_no);
  EXPECT_FALSE(Form->Layout.show_below_bottom);
  // The pointer has to return to the main window's own layout, or it would go on pointing at the
  // closed window's data.
  EXPECT_EQ(Form->CurrentLayout, &Form->Layout);
}

TEST_F(SettingWindowTest, ResetAfterAConfirmationReturnsToTheOpeningLayout) {
  Open();
  // A copy by value, taken before the first click. Confirming overwrites `Form->Layout`, so a
  // reference would have nothing to compare with.
  const TLogViewerSettingData opening = Form->Layout;
  W->GengoCheck->click();
  W->UpdateButton->click();
  EXPECT_FALSE(Form->Layout == opening);
  W->ResetButton->click();
  EXPECT_TRUE(Form->Layout == opening);
  EXPECT_TRUE(Work() == opening);
  EXPECT_EQ(W->GengoCheck->isChecked(), opening.header.gengo);
  EXPECT_FALSE(W->UpdateButton->isEnabled());
  EXPECT_FALSE(W->ResetButton->isEnabled());
  EXPECT_FALSE(W->Filling);
}

// The position has to outlive the window object, since the second click on the menu item opens a
// new one.
TEST_F(SettingWindowTest, TheWindowReopensWhereItWasClosed) {
  Open();
  W->move(321, 123);
  // Read back after the move and not assumed to be (321, 123), because the platform may place a
  // window elsewhere than asked.
  const QPoint closedAt = W->pos();
  CloseSettingWindow();
  Form->msSettingClick();
  ASSERT_NE(SettingWindow(), nullptr);
  EXPECT_EQ(SettingWindow()->pos(), closedAt);
}

// One edit, what is typed in it and what must be left behind. `Edit` is the object name by which
// the control is looked up, and `Field` reads the layout value that belongs to it.
struct TEvalCase {
  const char* Edit;
  const char16_t* Text;
  bool Loud;
  const char16_t* Message;  // empty: none
  std::function<std::int32_t(const TLogViewerSettingData&)> Field;
  std::int32_t Value;      // the field afterwards
  const char16_t* Shown;   // the edit afterwards
};

// A quiet evaluation stores a valid value but shows no message and leaves the text as typed. A
// loud one reports a bad value and puts the stored value back in the edit.
TEST_F(SettingWindowTest, EditsAreEvaluatedQuietlyWhileTypingAndLoudlyWhenLeft) {
  auto scale = [](const TLogViewerSettingData& s) { return s.scale; };
  auto minOhm = [](const TLogViewerSettingData& s) { return s.graph_tests.groundwater.min_value; };
  auto minSpeed = [](const TLogViewerSettingData& s) { return s.graph_tests.ps.min_value; };
  auto maxSpeed = [](const TLogViewerSettingData& s) { return s.graph_tests.ps.max_value; };
  // Depths and elevations are compared in their stored form, 100000 to the unit: 12.5 is 1250000
  // and -3.25 is -325000.
  auto bottom = [](const TLogViewerSettingData& s) { return s.bottom.GetValue(); };
  // The circle size is stored in hundredths, so 0.756 is rounded to 76 and shown again as 0.76.
  auto circle = [](const TLogViewerSettingData& s) { return s.graph_tests.spt.graph_setting.circle_size; };
  auto omit = [](const TLogViewerSettingData& s) { return s.graph_tests.spt.graph_setting.omit_value; };
  auto lugeonP = [](const TLogViewerSettingData& s) { return s.graph_tests.lugeon.pressure_max_scale; };
  auto elevation = [](const TLogViewerSettingData& s) { return s.header.elevation_correct; };
  // The rows share one window, so their order matters: a refused row expects the value left by the
  // last accepted one. After " +250 " has stored 250, the refused 10001 must bring back 250 and
  // not the 100 of the start. The messages also tell two kinds of excess apart: 2147483648 does
  // not fit a signed 32-bit integer and is reported as an abnormal scale, while 1000000000 fits
  // and is reported as out of range.
  const TEvalCase cases[] = {
      {"ScaleEdit", u"0", false, u"", scale, 100, u"0"},
      {"ScaleEdit", u"0", true, u"縮尺の値が異常です", scale, 100, u"100"},
      {"ScaleEdit", u"-5", true, u"縮尺の値が異常です", scale, 100, u"100"},
      {"ScaleEdit", u"2147483648", true, u"縮尺の値が異常です", scale, 100, u"100"},
      {"ScaleEdit", u" +250 ", false, u"", scale, 250, u" +250 "},
      {"ScaleEdit", u"10001", true, u"値の範囲は1～10000です", scale, 250, u"250"},
      {"ScaleEdit", u"1000000000", true, u"値の範囲は1～10000です", scale, 250, u"250"},
      {"ScaleEdit", u"10000", true, u"", scale, 10000, u"10000"},
      {"ScaleEdit", u"250", true, u"", scale, 250, u"250"},
      {"MinOhmBox", u"", true, u"数値ではありません", minOhm, 10, u"10"},
      {"MinOhmBox", u"0", true, u"値が0以下です", minOhm, 10, u"10"},
      {"MinOhmBox", u"20", true, u"", minOhm, 20, u"20"},
      {"MinSpeedBox", u"0", true, u"", minSpeed, 0, u"0"},
      {"MinSpeedBox", u"-1", true, u"値が0未満です", minSpeed, 0, u"0"},
      {"MaxSpeedBox", u"2147483648", false, u"", maxSpeed, 2000, u"2147483648"},
      {"MaxSpeedBox", u"2147483648", true, u"数値ではありません", maxSpeed, 2000, u"2000"},
      {"LugeonPMaxEdit", u"-", true, u"数値ではありません", lugeonP, 2, u"2"},
      {"BottomEdit", u"12.5", true, u"", bottom, 1250000, u"12.5"},
      {"BottomEdit", u"0", true, u"値が0以下です", bottom, 1250000, u"12.50"},
      {"BottomEdit", u"1.2.3", true, u"数値ではありません", bottom, 1250000, u"12.50"},
      {"ElevationCorrectEdit", u"-3.25", true, u"", elevation, -325000, u"-3.25"},
      {"CircleSizeEdit", u"0.756", true, u"", circle, 76, u"0.76"},
      {"CircleSizeEdit", u"0", true, u"値が0以下です", circle, 76, u"0.76"},
      {"CircleSizeEdit", u"10.01", true, u"値の範囲は0.01～10.00です", circle, 76, u"0.76"},
      {"CircleSizeEdit", u"1000000", true, u"値の範囲は0.01～10.00です", circle, 76, u"0.76"},
      {"CircleSizeEdit", u"10.01", false, u"", circle, 76, u"10.01"},
      {"CircleSizeEdit", u"10", true, u"", circle, 1000, u"10.00"},
      {"CircleSizeEdit", u"0.01", true, u"", circle, 1, u"0.01"},
      {"OmitValueEdit", u"x", false, u"", omit, 50, u"x"},
  };
  Open();
  for (const TEvalCase& c : cases) {
    SCOPED_TRACE(std::string(c.Edit) + " " + QString::fromUtf16(c.Text).toStdString() + (c.Loud ? " loud" : " quiet"));
    auto* edit = W->findChild<QLineEdit*>(QString::fromLatin1(c.Edit));
    ASSERT_NE(edit, nullptr);
    // Messages are cleared for each row, so that a text from an earlier row cannot satisfy or
    // spoil this one.
    Messages->Clear();
    // `setText` does not emit `textEdited`, so the evaluation is called directly below, in the
    // mode the row asks for.
    edit->setText(QString::fromUtf16(c.Text));
    if (c.Loud)
      W->EvaluateEdit(edit, true);
    else
      W->OnDelayEvaluate(edit);  // the quiet interval has passed
    const QString message = QString::fromUtf16(c.Message);
    EXPECT_EQ(Messages->Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    EXPECT_EQ(c.Field(Work()), c.Value);
    EXPECT_EQ(edit->text(), QString::fromUtf16(c.Shown));
  }
}

TEST_F(SettingWindowTest, DecimalEditsTakeDigitsAndThePointAndWholeNumberEditsDigits) {
  Open();
  // Sends one key press per character, as a keyboard would, and returns what the edit let through.
  // `setText` would bypass the key filter under test.
  auto type = [](QLineEdit* edit, const QString& keys) {
    edit->clear();
    for (QChar c : keys) {
      // A digit becomes its own key code, for example 7 is `Key_0 + 7`. Letters all go out as
      // `Key_A`, but the event also carries the real character as its text, so "x" still arrives
      // as "x".
      const int code = c == u'.' ? Qt::Key_Period : c == u'-' ? Qt::Key_Minus : c.isDigit() ? Qt::Key_0 + c.digitValue()
                                                                                            : Qt::Key_A;
      QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(edit, &press);
    }
    return edit->text();
  };
  // The letter and the minus are dropped and the point is kept, giving 1.5. The whole-number edit
  // below loses its minus as well, while the title accepts everything.
  EXPECT_EQ(type(W->BottomEdit, u"a1.-5"_s), u"1.5"_s);
  EXPECT_EQ(type(W->ScaleEdit, u"-2x0"_s), u"20"_s);
  EXPECT_EQ(type(W->TitleEdit, u"a-1"_s), u"a-1"_s);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  EXPECT_TRUE(W->EditKeyPress(&enter));
}

TEST_F(SettingWindowTest, TypingStartsTheQuietIntervalAndClosingCancelsIt) {
  Open();
  W->ScaleEdit->setFocus();
  W->ScaleEdit->setText(u"20"_s);
  // Emitted by hand because `setText` does not emit `textEdited`, the signal that typing sends.
  emit W->ScaleEdit->textEdited(u"20"_s);
  EXPECT_TRUE(W->DelayEvaluation.IsPending());
  // 20 would be a valid scale, but it is not stored while the evaluation is still pending.
  EXPECT_EQ(Work().scale, 100);
  // Yes is set in case the close asks about the unfinished edit; a No would keep the window open.
  Messages->SetAnswer(ZrMsgYes);
  CloseSettingWindow();
  EXPECT_FALSE(IsSettingWindowOpen());
}

// A minimum equal to the maximum counts as inverted too: 500 to 500 becomes 10 to 25000. For the
// speeds, 3000 to 2000 becomes 0 to 2000, where the maximum already had its default value. The
// corrected numbers go into the working layout as well as the edits.
TEST_F(SettingWindowTest, InvertedGraphRangesAreShownAndKeptAsTheDefaults) {
  Open([](TLogViewerSettingData& s) {
    s.graph_tests.groundwater.min_value = 500;
    s.graph_tests.groundwater.max_value = 500;
    s.graph_tests.ps.min_value = 3000;
    s.graph_tests.ps.max_value = 2000;
  });
  EXPECT_EQ(W->MinOhmBox->text(), u"10"_s);
  EXPECT_EQ(W->MaxOhmBox->text(), u"25000"_s);
  EXPECT_EQ(W->MinSpeedBox->text(), u"0"_s);
  EXPECT_EQ(W->MaxSpeedBox->text(), u"2000"_s);
  EXPECT_EQ(Work().graph_tests.groundwater.min_value, 10);
  EXPECT_EQ(Work().graph_tests.groundwater.max_value, 25000);
  EXPECT_EQ(Work().graph_tests.ps.min_value, 0);
  EXPECT_EQ(Work().graph_tests.ps.max_value, 2000);
}

// Every row of the binding table: each item clicked stores its value, and the value shown again
// selects the same item.
TEST_F(SettingWindowTest, EveryBoundControlRoundTripsThroughTheLayout) {
  Open();
  ASSERT_GT(W->Bindings().size(), 60u);
  for (const TSettingBinding& row : W->Bindings()) {
    SCOPED_TRACE(row.Controls.front()->objectName().toStdString());
    // A check box has two items, 0 for cleared and 1 for checked, and `Stored` is indexed the same
    // way. The other kinds have one item per stored value.
    const int items = row.Kind == TSettingBinding::bkCheck ? 2 : static_cast<int>(row.Stored.size());
    for (int i = items - 1; i >= 0; --i) {
      switch (row.Kind) {
        case TSettingBinding::bkCheck: {
          auto* box = static_cast<QCheckBox*>(row.Controls[0]);
          // A click toggles the box, so a box already in the wanted state is clicked twice. It
          // ends where it began, but its handler has run and stored the value for item `i`.
          if (box->isChecked() != (i == 1)) box->click();
          else {
            box->click();
            box->click();
          }
          break;
        }
        case TSettingBinding::bkRadios: static_cast<QRadioButton*>(row.Controls[i])->click(); break;
        case TSettingBinding::bkGroup: static_cast<TRadioGroupBox*>(row.Controls[0])->Item(i)->click(); break;
        case TSettingBinding::bkCombo: {
          auto* combo = static_cast<QComboBox*>(row.Controls[0]);
          // `setCurrentIndex` does not emit `activated`, which Qt reserves for a choice made by
          // the user, so the signal is sent separately.
          combo->setCurrentIndex(i);
          emit combo->activated(i);
          break;
        }
      }
      EXPECT_EQ(row.Get(Work()), row.Stored[i]) << "item " << i;
      // Fills the controls again from the working layout, so the checks below look at what the
      // stored value displays and not at what the click left behind.
      W->SettingToForm();
      switch (row.Kind) {
        case TSettingBinding::bkCheck: EXPECT_EQ(static_cast<QCheckBox*>(row.Controls[0])->isChecked(), i == 1); break;
        case TSettingBinding::bkRadios:
          // A radio hidden within the window, by itself or through a parent, has just its stored
          // value checked.
          if (row.Controls[i]->isVisibleTo(W)) {
            EXPECT_TRUE(static_cast<QRadioButton*>(row.Controls[i])->isChecked());
          }
          break;
        case TSettingBinding::bkGroup: EXPECT_EQ(static_cast<TRadioGroupBox*>(row.Controls[0])->ItemIndex(), i); break;
        case TSettingBinding::bkCombo: EXPECT_EQ(static_cast<QComboBox*>(row.Controls[0])->currentIndex(), i); break;
      }
    }
  }
  EXPECT_TRUE(W->UpdateButton->isEnabled());
}

// Values that no item stands for still have to be displayed somehow. The rule differs by control:
// a stored 2 shows the English style box checked but the Lugeon box cleared.
TEST_F(SettingWindowTest, OddStoredValuesAreShownByTheirRuleAndKeptUntilClicked) {
  Open([](TLogViewerSettingData& s) {
    s.page_type = 0;
    s.english_style = 2;
    s.log.hach_color = 2;
    s.graph_tests.spt.graph_setting.sixty_line = slUnder30cmIs50;
    s.drilling_info.drilling_unit = duKN;
    s.graph_tests.lugeon.pc_empty = 2;
  });
  EXPECT_TRUE(W->RolePaperRadio->isChecked());
  EXPECT_TRUE(W->EnglishStyleCheck->isChecked());
  EXPECT_TRUE(W->HachColorNoneRadio->isChecked());
  EXPECT_EQ(W->SixtyLineRadios->ItemIndex(), 0);
  EXPECT_TRUE(W->PressureKNRadio->isChecked());
  EXPECT_FALSE(W->LugeonPcEmptyCheck->isChecked());
  // Changing and confirming an unrelated box must leave the odd values as they were. This fails if
  // confirming ever rebuilds the layout from what the controls show.
  W->GengoCheck->click();
  W->UpdateButton->click();
  EXPECT_EQ(Form->Layout.page_type, 0);
  EXPECT_EQ(Form->Layout.english_style, 2);
  EXPECT_EQ(Form->Layout.log.hach_color, 2);
  EXPECT_EQ(Form->Layout.graph_tests.spt.graph_setting.sixty_line, slUnder30cmIs50);

  // The box was shown checked for the value 2, so this click clears it and stores the regular
  // value 1.
  W->EnglishStyleCheck->click();
  EXPECT_EQ(Work().english_style, 1);
  // `setChecked` gives a known starting state without emitting `clicked`. The click then clears
  // the box, and the field becomes true: this box and the geological age box below store the
  // opposite of their check mark.
  W->RoundConversionCheck->setChecked(true);
  W->RoundConversionCheck->click();
  EXPECT_TRUE(Work().graph_tests.spt.graph_setting.round_conversion);
  W->GeologicalAgeDependedCheck->setChecked(true);
  W->GeologicalAgeDependedCheck->click();
  EXPECT_TRUE(Work().geological_age_indipended);
  W->SPTGraphTextCombo->setCurrentIndex(5);
  emit W->SPTGraphTextCombo->activated(5);
  EXPECT_EQ(Work().graph_tests.spt.line_text, sltNValTimes);
  // Two neighbouring header flags; the click has to flip one and leave the other as it was.
  const bool dam = Work().header.dam_is_only_dam, other = Work().header.other_is_blank;
  W->DamIsOnlyDamCheck->click();
  EXPECT_NE(Work().header.dam_is_only_dam, dam);
  EXPECT_EQ(Work().header.other_is_blank, other);
}

TEST_F(SettingWindowTest, PaperAndLanguageHandlersStoreTheirValuesByName) {
  Open([](TLogViewerSettingData& s) {
    s.page_type = ptSingle;
    s.output_lang = olJapanese;
  });
  // The handler is called directly, without a click on the radio, so the value has to follow from
  // the control passed in.
  W->PageTypeClick(W->RolePaperRadio);
  EXPECT_EQ(Work().page_type, ptRole);
  W->PageTypeClick(W->SinglePaperRadio);
  EXPECT_EQ(Work().page_type, ptSingle);
  // The argument is the position in the combo box: 0 stores English and 1 stores Japanese.
  W->OutputLanguageComboChange(0);
  EXPECT_EQ(Work().output_lang, olEnglish);
  W->OutputLanguageComboChange(1);
  EXPECT_EQ(Work().output_lang, olJapanese);
  EXPECT_TRUE(W->UpdateButton->isEnabled());
}

TEST_F(SettingWindowTest, FontSizesTakeEveryChangeAndOutOfRangeMeansTheDefault) {
  Open();
  // `setText` alone is enough to store these sizes, with no evaluation step. The layout keeps ten
  // times the number typed: 7 is stored as 70, while 9 is outside the range for the minimum and
  // gives the default of 40.
  W->MinArticleFontSizeEdit->setText(u"9"_s);
  EXPECT_EQ(Work().minimam_article_font_point.GetValue(), 40);
  W->DefaultArticleFontSizeEdit->setText(u"7"_s);
  EXPECT_EQ(Work().default_article_font_point.GetValue(), 70);
  W->MinDepFontPointUpDown->setValue(5);
  EXPECT_EQ(W->MinDepFontPointEdit->text(), u"5"_s);
  EXPECT_EQ(Work().minimam_depth_font_point.GetValue(), 50);
  // Unlike the font sizes, the hatch size is stored unscaled, so 20 stays 20.
  W->HachSizeUpDown->setValue(20);
  EXPECT_EQ(Work().log.hach_size, 20);
  EXPECT_EQ(W->HachSizeBox->text(), u"20"_s);
  EXPECT_TRUE(W->UpdateButton->isEnabled());
}

TEST_F(SettingWindowTest, TheLogTypeAndPageWidthButtonsApplyDefaultsAndMoveTheMenu) {
  Open();
  W->SoilOldRadio->click();
  EXPECT_EQ(Work().log_type, 2);
  // The main window's layout is still unconfirmed at 8, yet its menu mark has already moved: the
  // menu follows the working layout.
  EXPECT_EQ(Form->Layout.log_type, 8);
  EXPECT_TRUE(Form->MenuItem(u"msSetOldSoil"_s)->isChecked());
  // Serves as the reference for the columns that log type 2 brings with it, built on a fresh
  // layout.
  TLogViewerSettingData soil;
  soil.SetLogType(2, false);
  EXPECT_TRUE(Work().columns == soil.columns);
  W->Width297Radio->click();
  EXPECT_EQ(Work().page_width, pwA3);
  EXPECT_TRUE(Form->MenuItem(u"msPageWidth297"_s)->isChecked());
}

TEST_F(SettingWindowTest, TheCompositeSptQuestionKeepsOrClearsTheCompositeGraph) {
  Open([](TLogViewerSettingData& s) {
    s.graph_tests.combine_spt_lugeon = true;
    s.graph_tests.spt.type = sdtSimple;
  });
  ASSERT_TRUE(W->SPTTypeSimpleRadio->isChecked());
  // With No, the click has to be undone completely: the simple radio is selected again, both
  // fields keep their values and the update button stays disabled.
  Messages->SetAnswer(ZrMsgNo);
  W->SPTTypeNormalRadio->click();
  EXPECT_EQ(Messages->Texts(), QStringList{u"複合図の設定を解除して標準貫入試験のみにしますか?"_s});
  EXPECT_TRUE(W->SPTTypeSimpleRadio->isChecked());
  EXPECT_TRUE(Work().graph_tests.combine_spt_lugeon);
  EXPECT_EQ(Work().graph_tests.spt.type, sdtSimple);
  EXPECT_FALSE(W->UpdateButton->isEnabled());
  Messages->SetAnswer(ZrMsgYes);
  W->SPTTypeNormalRadio->click();
  EXPECT_FALSE(Work().graph_tests.combine_spt_lugeon);
  // Yes also turns on the display of the test, besides clearing the combination and storing the
  // normal type.
  EXPECT_TRUE(Work().graph_tests.spt.show);
  EXPECT_EQ(Work().graph_tests.spt.type, sdtNormal);
  Messages->Clear();
  W->SPTTypeSimpleRadio->click();  // never asks
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Work().graph_tests.spt.type, sdtSimple);
}

// No log is loaded, so there is no table to take colours from. The two clicks do not act alike:
// the first stores the mode but leaves the update button disabled, the second goes back to normal
// and enables it.
TEST_F(SettingWindowTest, RockClassColouringWithoutATableStoresOnlyTheMode) {
  Open();
  W->RockClassColorCheck->click();
  EXPECT_EQ(Work().rock_class_mode, rcmBandColor);
  EXPECT_FALSE(W->UpdateButton->isEnabled());
  W->RockClassColorCheck->click();
  EXPECT_EQ(Work().rock_class_mode, rcmNormal);
  EXPECT_TRUE(W->RockClassBandColorRadio->isChecked());
  EXPECT_TRUE(W->UpdateButton->isEnabled());
  // Ok to the announcement of the reset lets it go on to look for a table, and that is where the
  // second message comes from.
  Messages->SetAnswer(ZrMsgOk);
  W->ResetRockClassTableButton->click();
  EXPECT_EQ(Messages->Texts(), (QStringList{u"参照する判定表をリセットします"_s, u"岩級区分判定表が見つかりません"_s}));
}

TEST_F(SettingWindowTest, TheTableResetTakesTheLeftmostTabsTable) {
  // Sorted by name, so that the same two samples are opened on every run. The folder needs to hold
  // at least two XML files.
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  Open({}, {SamplePath(names.at(0)), SamplePath(names.at(1))});
  // Builds a table with one row per symbol, with codes counting from 1.
  auto table = [](std::initializer_list<const char16_t*> symbols) {
    TExtraTable t;
    int code = 1;
    for (const char16_t* symbol : symbols) {
      TExtraTableRow row;
      row.Code = code++;
      row.Symbol = QString::fromUtf16(symbol);
      t.Rows.append(row);
    }
    return t;
  };
  ASSERT_EQ(Form->Borings.size(), 2u);
  // Both logs are given tables of their own here, of different lengths, so the six resulting items
  // show which one was taken: the second would give a single item, X.
  Form->Borings[0]->DataLists.RockClassTables = {table({u"A", u"B", u"CH", u"CM", u"CL", u"D"})};
  Form->Borings[1]->DataLists.RockClassTables = {table({u"X"})};
  Messages->SetAnswer(ZrMsgOk);
  W->ResetRockClassTableButton->click();
  const auto& items = Work().rock_class_color_setting.Items;
  ASSERT_EQ(items.size(), 6);
  EXPECT_EQ(items.front().symbol, u"A"_s);
  EXPECT_NE(items[1].color, 0xFFFFFFu);  // the fixed class colours from B on
  EXPECT_TRUE(W->UpdateButton->isEnabled());
}

TEST_F(SettingWindowTest, TheSameColourChangesNothingAndANewOneColoursTheLabel) {
  Open();
  const std::int32_t former = Work().core_and_rqd.core_aquisition_color;
  std::int32_t answer = former;
  // The hook reads `answer` by reference, so the test can change the chosen colour between clicks.
  // It returns true, meaning the dialog was accepted, so on the first click it is the unchanged
  // colour that keeps the update button disabled.
  SetColorDialogHook([&answer](std::int32_t& color) {
    color = answer;
    return true;
  });
  W->CoreAquisitionColorButton->click();
  EXPECT_FALSE(W->UpdateButton->isEnabled());
  answer = 0x00FF00;
  W->CoreAquisitionColorButton->click();
  EXPECT_EQ(Work().core_and_rqd.core_aquisition_color, 0x00FF00);
  EXPECT_TRUE(W->UpdateButton->isEnabled());
  EXPECT_EQ(W->ColorLabelOf(W->CoreAquisitionColorButton)->palette().color(QPalette::WindowText),
            ZrColorToQColor(0x00FF00));
}

TEST_F(SettingWindowTest, TheLegendListTogglesOnlyItsOwnEntry) {
  Open();
  auto& items = Work().legend_setting.items;
  ASSERT_EQ(W->LegendShowList->count(), static_cast<int>(items.size()));
  ASSERT_FALSE(items.empty());
  // A copy, whereas `items` is a reference into the working layout and shows the change made
  // below.
  const auto before = items;
  QListWidgetItem* last = W->LegendShowList->item(W->LegendShowList->count() - 1);
  last->setCheckState(last->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  // Stops one short of the end, since the last entry is the one toggled and is checked after the
  // loop.
  for (std::size_t i = 0; i + 1 < items.size(); ++i) EXPECT_EQ(items[i].show, before[i].show);
  EXPECT_NE(items.back().show, before.back().show);
  EXPECT_EQ(items.back().caption, last->text());
}

TEST_F(SettingWindowTest, WaterLevelsOfThePreviewAreOfferedAsOneList) {
  Open([](TLogViewerSettingData& s) {
    s.preview_mode = true;
    TDateWaterInfo reading;
    reading.Date = u"2024/01/01"_s;
    // Both readings have the same date, so the selection has to be matched by position and not by
    // date.
    s.log_files.current.water_levels = {reading, reading};
  });
  QStringList offered;
  SettingDialogHooks().SelectWaterLevels = [&offered](std::vector<TDateWaterInfoList>& lists, const QStringList& names) {
    offered = names;
    // The preview offers a single list, so `lists[0][1]` is its second reading.
    lists[0][1].Draw = false;
    return true;
  };
  W->SelWLButton->click();
  EXPECT_EQ(offered, QStringList{u"プレビュー"_s});
  EXPECT_TRUE(Work().log_files.current.water_levels[0].Draw);
  EXPECT_FALSE(Work().log_files.current.water_levels[1].Draw);
  // Choosing readings in the dialog does not switch the display to the chosen ones; the radio
  // clicked next does. Going back to all of them leaves the choice in `Draw` intact.
  EXPECT_FALSE(Work().log_files.selected_water_level);
  EXPECT_TRUE(W->UpdateButton->isEnabled());
  W->ShowSelectedWLRadio->click();
  EXPECT_TRUE(Work().log_files.selected_water_level);
  W->ShowAllWLRadio->click();
  EXPECT_FALSE(Work().log_files.selected_water_level);
  EXPECT_FALSE(Work().log_files.current.water_levels[1].Draw);
}

// Both hooks return false, as a cancelled dialog does, but the outcome differs: the short names
// leave the update button disabled, while the width dialog enables it regardless.
TEST_F(SettingWindowTest, ACancelledNameDialogLeavesTheButtons) {
  Open();
  bool asked = false;
  SettingDialogHooks().LaboShortTexts = [&asked](TLaboShortTextList&) {
    asked = true;
    return false;
  };
  W->ShortNameButton->click();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(W->UpdateButton->isEnabled());
  int width = 0;
  SettingDialogHooks().ColumnSetting = [&width](TLogViewerSettingData&, int coreWidth) {
    width = coreWidth;
    return false;
  };
  // Without the link there is no core width to pass on, and the dialog is given -1. `width` starts
  // at 0, so the -1 also proves that the hook was called.
  W->CoreImageLink = nullptr;
  W->ShowWidthButton->click();  // whatever the outcome, the change step follows
  EXPECT_EQ(width, -1);
  EXPECT_TRUE(W->UpdateButton->isEnabled());
}

TEST_F(SettingWindowTest, LoadingALayoutFileRefreshesEveryControl) {
  TLogViewerSettingData saved;
  // The values differ from those the window opens with, here 400 against 100, so a control that is
  // not refreshed would be noticed.
  saved.scale = 400;
  saved.header.gengo = false;
  saved.drilling_info.drilling_unit = duKgf;
  const QString path = Temp(u"saved.vblset"_s);
  ASSERT_TRUE(saved.WriteJson(path));
  Open();
  SetFileDialogHook([path](const TZrFileDialogRequest&, QString& name) {
    name = path;
    return true;
  });
  W->mfOpenSettingClick();
  // Cleared here because the fixture's `TearDown` resets the colour and setting dialog hooks but
  // not this one.
  SetFileDialogHook(nullptr);
  EXPECT_EQ(W->ScaleEdit->text(), u"400"_s);
  EXPECT_FALSE(W->GengoCheck->isChecked());
  EXPECT_TRUE(W->PressureUnitKgfRadio->isChecked());
  EXPECT_EQ(Form->CurrentLayout, &Work());
  // Loading changes the working layout alone; the main window keeps its scale of 100 until the
  // change is confirmed.
  EXPECT_EQ(Form->Layout.scale, 100);
}

// A spoilt layout file opened in the window is refused with the reason and the file below the
// message; the window keeps what it showed.
TEST_F(SettingWindowTest, ARefusedLayoutSaysWhyAndWhere) {
  const QString path = Temp(u"spoilt.vblset"_s);
  ASSERT_TRUE(TLogViewerSettingData().WriteJson(path));
  // The good file is read once and each round spoils a fresh copy of these bytes, so the faults do
  // not add up from one case to the next.
  const QByteArray saved = ZrReadFileBytes(path);
  Open();
  const QString scale = W->ScaleEdit->text();
  SetFileDialogHook([path](const TZrFileDialogRequest&, QString& name) {
    name = path;
    return true;
  });
  for (const TZrRefusedSetting& c : ZrRefusedSettings()) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(ZrWriteFileBytes(path, ZrSpoiltSetting(saved, u"scale"_s, c)));
    Messages->Clear();
    W->mfOpenSettingClick();
    // Exactly one message is required, which also makes reading `Texts()[0]` below valid.
    ASSERT_EQ(Messages->Count(), 1);
    ZrExpectRefusalNamesReasonAndFile(Messages->Texts()[0], u"設定の読み込みに失敗しました"_s, c, path);
    EXPECT_EQ(W->ScaleEdit->text(), scale);
  }
  SetFileDialogHook(nullptr);
}

// Under Xvfb (scripts/settingwin-screenshots.sh): the main window with a log and the settings
// window beside it, one picture of the screen per page.
TEST_F(SettingWindowTest, ScreenshotsOfEveryPageWhenAsked) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "ZR_SCREENSHOT_DIR not set";
  // `Open` is not used because the main window has to be placed, sized and shown before the
  // settings window works out its position beside it.
  Start({SamplePath(kLongSample)});
  Form->move(0, 0);
  Form->resize(860, 900);
  Form->show();
  Form->msSettingClick();
  W = SettingWindow();
  ASSERT_NE(W, nullptr);
  QDir().mkpath(folder);
  // Beside the main window and no wider than its own size.
  EXPECT_EQ(W->x(), Form->x() + Form->frameGeometry().width());
  EXPECT_LE(W->width(), 400);
  for (int i = 0; i < W->SettingPageControl->count(); ++i) {
    W->SettingPageControl->setCurrentIndex(i);
    // Handling events in two rounds with a pause between them lets repaints that arrive late reach
    // the screen before it is captured.
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    QThread::msleep(150);
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window id 0 captures the whole screen, so both windows are in the picture.
    const QPixmap shot = screen->grabWindow(0);
    // Numbers start at 1 and are padded to two digits, so the first page is settingwin-01.png and
    // the files sort in page order.
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/settingwin-%1.png").arg(i + 1, 2, 10, QLatin1Char('0'))));
  }
}
