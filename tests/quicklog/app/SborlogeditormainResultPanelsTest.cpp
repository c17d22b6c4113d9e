// Quicklog's column, depth-gauge, test-position, classification and test-result panels
// offscreen: the boxes with their checks, the hatch size taken from the up-down, the paired
// minimum and maximum boxes with the unit offset of the exponents, the colour buttons, the
// hatch order, and the rock-class colours that follow the logs' judgement table.

#include "QuicklogMainTestSupport.h"

#include "Boringlogtablecolorsettingdlg.h"
#include "PrioritySelectDlg.h"
#include "ZrColor.h"
#include "ZrColorDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using quicklog::TSBorLogEditorMainForm;

namespace {

// The two samples differ in how many classes their judgement table lists. The six-class table gets
// default colours when it is built, while the eight-class one stays white, so the tests that look
// for colours use this one.
const QString kQlRockClasses6 = u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;  // A, B, CH, CM, CL, D
const QString kQlRockClasses8 = u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml"_s;  // A to DL

// Answers the colour dialog while alive: a colour for OK, none for cancel; counts the calls.
class TColorAnswer {
 public:
  // Replaces the global colour dialog hook and keeps the one it found. The lambda captures this,
  // so the object has to stay where it was built, which is why copying is deleted below.
  explicit TColorAnswer(std::optional<std::int32_t> answer) {
    FPrevious = SetColorDialogHook([this, answer](std::int32_t& color) {
      ++Calls;
      // Records the colour the caller handed in before it is overwritten, so a test can check what
      // the dialog would have opened with.
      Preset = color;
      // Cancel leaves the caller's colour untouched and reports it through the return value alone.
      if (!answer) return false;
      color = *answer;
      return true;
    });
  }
  // Puts the earlier hook back. Answers that overlap must therefore end in reverse order of their
  // creation, which plain nested scopes guarantee.
  ~TColorAnswer() { SetColorDialogHook(FPrevious); }
  TColorAnswer(const TColorAnswer&) = delete;
  TColorAnswer& operator=(const TColorAnswer&) = delete;
  int Calls = 0;
  // Stays -1 until the dialog is asked for the first time.
  std::int32_t Preset = -1;

 private:
  TZrColorDialogHook FPrevious;
};

// Reduces a colour table to its symbols in stored order, so that order and count are compared in
// one step and colours are left out.
QStringList Symbols(const TBoringLogTableColorSetting& table) {
  QStringList symbols;
  for (const TBoringLogTableColorItem& item : table.Items) symbols << item.symbol;
  return symbols;
}

// Pixels of the shown log image in exactly that colour (0x00BBGGRR).
int PixelsOf(TSBorLogEditorMainForm& form, std::uint32_t color) {
  // RGB32 gives one opaque 32-bit value per pixel, which the cast of the scan line to QRgb and the
  // plain comparison below both depend on.
  const QImage image = form.SLogView->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The byte order is turned round here: 0x00336699 means blue 33, green 66, red 99, and becomes
  // the QRgb 0xFF996633. Only exact matches count, so pixels blended at an edge are left out.
  const QRgb wanted = ZrColorToQColor(static_cast<TColor>(color)).rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == wanted) ++count;
  }
  return count;
}

}  // namespace

// Each row types a text, calls the box's exit handler directly and checks the field, the text
// shown again, the message and the number of layouts. No focus change is needed.
TEST_F(QuicklogMain, GaugeAndNValueBoxesAreCheckedWhenLeft) {
  Start({QlSamplePath(kQlLongSample)});
  // A reference, so the field lambdas below see what the handlers write.
  TSimpleBoringLogSettingData& s = Form->FSetting;
  using TExit = void (TSBorLogEditorMainForm::*)(QWidget*);
  // The rows run in order on one form, and a refused row expects what an earlier row stored. Depth
  // steps are kept in thousandths and circle sizes in hundredths: 0.5 is stored as 500 and 1.2 as
  // 120. A step of 0.0004 would be 0.4 thousandths, so it is refused as zero or less and 500
  // remains.
  const struct {
    QLineEdit* box;
    TExit exit;
    // A function rather than a value, because the field must be read after the handler has run and
    // not while the table is being built.
    std::function<std::int32_t()> field;
    const char16_t* typed;
    std::int32_t stored;
    // An accepted number comes back in the box's own format, such as 0.50 for 0.5 or 3 for 03. A
    // refused one is replaced by the stored value.
    const char16_t* shown;
    // Null means the value is accepted: no message and one layout. With a text the value is
    // refused, that single message is shown and nothing is laid out.
    const char16_t* message;
  } cases[] = {
      {Form->DepthStepBox, &TSBorLogEditorMainForm::DepthStepBoxExit, [&] { return s.depth_gauge.step; }, u"0.5", 500,
       u"0.50", nullptr},
      {Form->DepthStepBox, &TSBorLogEditorMainForm::DepthStepBoxExit, [&] { return s.depth_gauge.step; }, u"0.0004", 500,
       u"0.50", u"値が0以下です"},
      {Form->GaugeDepthStepBox, &TSBorLogEditorMainForm::GaugeDepthStepBoxExit,
       [&] { return s.depth_gauge.line_step; }, u"2", 2000, u"2.00", nullptr},
      {Form->GaugeDepthStepBox, &TSBorLogEditorMainForm::GaugeDepthStepBoxExit,
       [&] { return s.depth_gauge.line_step; }, u"x", 2000, u"2.00", u"数値ではありません"},
      {Form->SubdecimalBox, &TSBorLogEditorMainForm::SubdecimalBoxExit, [&] { return s.depth_gauge.subdecimals; }, u"5",
       2, u"2", u"値の設定範囲は0～4です"},
      {Form->SubdecimalBox, &TSBorLogEditorMainForm::SubdecimalBoxExit, [&] { return s.depth_gauge.subdecimals; }, u"0",
       0, u"0", nullptr},
      {Form->CircleSizeEdit, &TSBorLogEditorMainForm::CircleSizeEditExit,
       [&] { return s.n_value.graph_setting.circle_size; }, u"0", 50, u"0.50", u"値が0以下です"},
      {Form->CircleSizeEdit, &TSBorLogEditorMainForm::CircleSizeEditExit,
       [&] { return s.n_value.graph_setting.circle_size; }, u"1.2", 120, u"1.20", nullptr},
      {Form->CircleSizeEdit, &TSBorLogEditorMainForm::CircleSizeEditExit,
       [&] { return s.n_value.graph_setting.circle_size; }, u"10.01", 120, u"1.20", u"値の範囲は0.01～10.00です"},
      {Form->CircleSizeEdit, &TSBorLogEditorMainForm::CircleSizeEditExit,
       [&] { return s.n_value.graph_setting.circle_size; }, u"1000000", 120, u"1.20", u"値の範囲は0.01～10.00です"},
      {Form->CircleSizeEdit, &TSBorLogEditorMainForm::CircleSizeEditExit,
       [&] { return s.n_value.graph_setting.circle_size; }, u"10", 1000, u"10.00", nullptr},
      // An unset pitch is shown again as the empty box.
      {Form->FixPitchEdit, &TSBorLogEditorMainForm::FixPitchEditExit, [&] { return s.n_value.graph_setting.fix_pitch; },
       u"-1", kNoValueInt, u"", u"値の範囲は0～100000です"},
      {Form->FixPitchEdit, &TSBorLogEditorMainForm::FixPitchEditExit, [&] { return s.n_value.graph_setting.fix_pitch; },
       u"1000000000", kNoValueInt, u"", u"値の範囲は0～100000です"},
      {Form->FixPitchEdit, &TSBorLogEditorMainForm::FixPitchEditExit, [&] { return s.n_value.graph_setting.fix_pitch; },
       u"03", 3, u"3", nullptr},
      {Form->FixPitchEdit, &TSBorLogEditorMainForm::FixPitchEditExit, [&] { return s.n_value.graph_setting.fix_pitch; },
       u"", 3, u"3", u"数値ではありません"},
  };
  for (const auto& c : cases) {
    // Several rows share a box, so the typed text is needed to tell which one failed.
    SCOPED_TRACE(c.box->objectName().toStdString() + " " + QString::fromUtf16(c.typed).toStdString());
    Messages->Clear();
    // Counted before the text is set, so a layout caused by setText itself would also break the
    // expected total.
    const int layouts = Form->LayoutCount();
    c.box->setText(QString::fromUtf16(c.typed));
    (Form.get()->*c.exit)(c.box);
    EXPECT_EQ(c.field(), c.stored);
    EXPECT_EQ(c.box->text(), QString::fromUtf16(c.shown));
    EXPECT_EQ(Messages->Texts(), c.message ? QStringList{QString::fromUtf16(c.message)} : QStringList());
    EXPECT_EQ(Form->LayoutCount(), layouts + (c.message ? 0 : 1));
  }
  // A pause applies silently: the refused text stays, nothing is said.
  Messages->Clear();
  // The last row for this box stored 0, and 9 lies outside 0 to 4, so the pause must leave both
  // the field and the typed text alone.
  Form->SubdecimalBox->setText(u"9"_s);
  Form->OnTypingPaused(Form->SubdecimalBox);
  EXPECT_EQ(s.depth_gauge.subdecimals, 0);
  EXPECT_EQ(Form->SubdecimalBox->text(), u"9"_s);
  // An accepted value is stored during a pause as well, here 1500, but the text is not
  // reformatted: the box keeps 1.5 where leaving it would show 1.50.
  Form->DepthStepBox->setText(u"1.5"_s);
  Form->OnTypingPaused(Form->DepthStepBox);
  EXPECT_EQ(s.depth_gauge.step, 1500);
  EXPECT_EQ(Form->DepthStepBox->text(), u"1.5"_s);
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

// The spin box holds the real value and the text box only mirrors it, so the field has to follow
// the first whatever the second says.
TEST_F(QuicklogMain, HachSizeIsTheUpDownsPositionNeverTheBoxText) {
  Start({QlSamplePath(kQlLongSample)});
  TSimpleBoringLogSettingData& s = Form->FSetting;
  EXPECT_EQ(Form->HachSizeUpDown->value(), 13);
  EXPECT_EQ(Form->HachSizeBox->text(), u"13"_s);
  // Typed text is not parsed: leaving the box or pausing stores the position.
  Form->HachSizeBox->setText(u"99"_s);
  int layouts = Form->LayoutCount();
  // Leaving the box stores 13 over 13 and still lays out once, unlike the speed and exponent
  // boxes, which skip an unchanged value.
  Form->HachSizeBoxExit(Form->HachSizeBox);
  EXPECT_EQ(s.log.hach_size, 13);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  Form->OnTypingPaused(Form->HachSizeBox);
  EXPECT_EQ(s.log.hach_size, 13);
  // The up-down runs from 5 to 50 and writes its position into the box.
  Form->HachSizeUpDown->setValue(50);
  // Already at the top, so the step is clamped and the field stays 50 instead of wrapping round or
  // reaching 53.
  Form->HachSizeUpDown->stepBy(3);
  EXPECT_EQ(s.log.hach_size, 50);
  EXPECT_EQ(Form->HachSizeBox->text(), u"50"_s);
  // The value 1 is raised to the minimum of 5 before it reaches the field.
  Form->HachSizeUpDown->setValue(1);
  EXPECT_EQ(s.log.hach_size, 5);
  // The width choice stays out of reach.
  EXPECT_FALSE(Form->LogWidthRadios->isVisibleTo(Form.get()));
  EXPECT_FALSE(Form->LogWidthRadios->isEnabled());
  // Filling the panels with a size outside the range keeps the stored size.
  s.log.hach_size = 70;
  // The spin box cannot hold 70. Whatever it shows instead must not be written back, or merely
  // displaying a loaded setting would change it.
  Form->UpdateControlsFromSetting();
  EXPECT_EQ(s.log.hach_size, 70);
}

// A minimum must stay strictly below its maximum, so an equal value is refused from either side.
// Exponents are stored for m/sec, and a box labelled cm/sec shows them 2 higher.
TEST_F(QuicklogMain, PairedBoxesCheckTheirBoundAndTheExponentsTheirUnit) {
  Start({QlSamplePath(kQlLongSample)});  // a 4.00 log: the guideline unit is m/sec
  TSimpleBoringLogSettingData& s = Form->FSetting;
  using TExit = void (TSBorLogEditorMainForm::*)(QWidget*);
  // The rows build on each other. With cm/sec chosen, a minimum of -7 is stored as -9. A maximum
  // typed as -7 would then also be -9, equal to the minimum, so it is refused; the stored -2
  // remains and is shown as 0.
  const struct {
    // Item 1 labels the boxes cm/sec. Item 2 follows the log's guideline, which is m/sec here, so
    // its rows store the exponent as typed.
    int unit;  // item of PermeabilityUnitRadio, -1 as it is
    QLineEdit* box;
    TExit exit;
    std::function<std::int32_t()> field;
    const char16_t* typed;
    std::int32_t stored;
    const char16_t* shown;
    // Three cases: null for a value accepted with one layout, a text for a refusal, and an empty
    // string for a value equal to the stored one, which brings neither message nor layout nor
    // reformatting.
    const char16_t* message;
  } cases[] = {
      {-1, Form->MinSpeedBox, &TSBorLogEditorMainForm::MinSpeedBoxExit, [&] { return s.ps_wave.min_value; }, u"2000", 0,
       u"0", u"最大値以上の値が設定されています"},
      {-1, Form->MaxSpeedBox, &TSBorLogEditorMainForm::MaxSpeedBoxExit, [&] { return s.ps_wave.max_value; }, u"0", 2000,
       u"2000", u"最小値以下の値が設定されています"},
      {-1, Form->MinSpeedBox, &TSBorLogEditorMainForm::MinSpeedBoxExit, [&] { return s.ps_wave.min_value; }, u"0100",
       100, u"100", nullptr},
      {-1, Form->MaxSpeedBox, &TSBorLogEditorMainForm::MaxSpeedBoxExit, [&] { return s.ps_wave.max_value; }, u"x", 2000,
       u"2000", u"数値ではありません"},
      // The stored value typed again: no change, nothing said, the text as typed.
      {-1, Form->MaxSpeedBox, &TSBorLogEditorMainForm::MaxSpeedBoxExit, [&] { return s.ps_wave.max_value; }, u"02000",
       2000, u"02000", u""},
      {1, Form->MinExpBox, &TSBorLogEditorMainForm::MinExpBoxExit, [&] { return s.permeability.min_exp; }, u"-7", -9,
       u"-7", nullptr},
      {1, Form->MaxExpBox, &TSBorLogEditorMainForm::MaxExpBoxExit, [&] { return s.permeability.max_exp; }, u"-7", -2,
       u"0", u"最小値以下の値が設定されています"},
      {2, Form->MinExpBox, &TSBorLogEditorMainForm::MinExpBoxExit, [&] { return s.permeability.min_exp; }, u"-7", -7,
       u"-7", nullptr},
      {2, Form->MinExpBox, &TSBorLogEditorMainForm::MinExpBoxExit, [&] { return s.permeability.min_exp; }, u"-11", -7,
       u"-7", u"値が小さすぎます"},
      {2, Form->MaxExpBox, &TSBorLogEditorMainForm::MaxExpBoxExit, [&] { return s.permeability.max_exp; }, u"4", -2,
       u"-2", u"値が大きすぎます"},
      {2, Form->MaxExpBox, &TSBorLogEditorMainForm::MaxExpBoxExit, [&] { return s.permeability.max_exp; }, u"3", 3,
       u"3", nullptr},
      {2, Form->MaxExpBox, &TSBorLogEditorMainForm::MaxExpBoxExit, [&] { return s.permeability.max_exp; }, u"3", 3,
       u"3", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString() + " " + QString::fromUtf16(c.typed).toStdString());
    // The unit is switched before the messages are cleared and the layouts counted, so that only
    // the effect of leaving the box is measured.
    if (c.unit >= 0) Form->PermeabilityUnitRadio->Button(c.unit)->click();
    Messages->Clear();
    const int layouts = Form->LayoutCount();
    c.box->setText(QString::fromUtf16(c.typed));
    (Form.get()->*c.exit)(c.box);
    // Tells the empty string from null; both have no message to expect, but only null expects a
    // layout.
    const bool unchanged = c.message && !*c.message;
    EXPECT_EQ(c.field(), c.stored);
    EXPECT_EQ(c.box->text(), QString::fromUtf16(c.shown));
    EXPECT_EQ(Messages->Texts(), c.message && *c.message ? QStringList{QString::fromUtf16(c.message)} : QStringList());
    EXPECT_EQ(Form->LayoutCount(), layouts + (c.message || unchanged ? 0 : 1));
  }
  // With the labels on cm/sec a stored -8 shows as -6.
  s.permeability.min_exp = -8;
  Form->PermeabilityUnitRadio->Button(1)->click();
  EXPECT_EQ(s.permeability.permeability_unit, 1);
  EXPECT_EQ(Form->MinExpCmSecLabel->text(), u"cm/sec"_s);
  EXPECT_EQ(Form->MinExpBox->text(), u"-6"_s);
  // With m/sec chosen the stored exponent is shown without an offset. Switching units changes the
  // display and leaves the stored number as it was.
  Form->PermeabilityUnitRadio->Button(0)->click();
  EXPECT_EQ(Form->MaxExpCmSecLabel->text(), u"m/sec"_s);
  EXPECT_EQ(Form->MinExpBox->text(), u"-8"_s);
  // A silent pause refuses without a word.
  Messages->Clear();
  // Below the lower limit, so the field keeps -8 and the box keeps the typed text until it is
  // left.
  Form->MinExpBox->setText(u"-20"_s);
  Form->OnTypingPaused(Form->MinExpBox);
  EXPECT_EQ(s.permeability.min_exp, -8);
  EXPECT_EQ(Form->MinExpBox->text(), u"-20"_s);
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

// One click must reach the right field and cause exactly one layout: none would leave the drawing
// stale, two would mean the change was handled twice.
TEST_F(QuicklogMain, RemainingSwitchesWriteTheirFieldsWithOneRedraw) {
  Start({QlSamplePath(kQlLongSample)});
  TSimpleBoringLogSettingData& s = Form->FSetting;
  const auto& g = s.n_value.graph_setting;
  // All rows share one form and run from top to bottom, so a later row may undo an earlier one, as
  // with the two expand radios. A negated condition belongs to a box that starts checked and is
  // switched off by the click. The three N-value radios set two flags together: neither, text
  // alone, or text and conversion.
  const struct {
    QAbstractButton* control;
    std::function<bool()> written;
  } cases[] = {
      {Form->HachColorRadios->Button(1), [&] { return s.log.hach_color == hcRockForm; }},
      {Form->ShowLogTextRadios->Button(3), [&] { return s.log.show_boring_log_text == ctDivision; }},
      {Form->NoExpandRadio, [&] { return !s.log.expand_decoration; }},
      {Form->YesExpandRadio, [&] { return s.log.expand_decoration; }},
      {Form->WeatherLineType2Radio, [&] { return s.log.weather_line_type == wlType2; }},
      {Form->WeatherLineType1Radio, [&] { return s.log.weather_line_type == wlType1; }},
      {Form->AddTuffeciousByTuffClayCheck, [&] { return s.log.tuffecious_by_tuff_clay; }},
      {Form->ShowByStepRadio, [&] { return s.depth_gauge.depth_step == dsStep; }},
      {Form->ShowByLayerRadio, [&] { return s.depth_gauge.depth_step == dsLayer; }},
      {Form->ShowClassCheck, [&] { return s.depth_gauge.show_classfication; }},
      {Form->CdShowElevationCheck, [&] { return s.depth_gauge.elevation; }},
      {Form->ShowTestCheck, [&] { return !s.test_sampling.show_test; }},
      {Form->ShowSamplingCheck, [&] { return !s.test_sampling.show_sampling; }},
      {Form->ShowTestSamplingTextCheck, [&] { return s.test_sampling.show_text; }},
      {Form->ShowWeatherCheck, [&] { return s.weather.show; }},
      {Form->ShowAltarationCheck, [&] { return s.alteration.show; }},
      {Form->ShowRockClassCheck, [&] { return s.rock_classification.show; }},
      {Form->CombineSameCellsRadio->Button(1), [&] { return s.combine_same_cells == 1; }},
      {Form->ShowLugeonCheck, [&] { return s.lugeon.show; }},
      {Form->ShowNValueCheck, [&] { return !s.n_value.show; }},
      {Form->ShowRQDCheck, [&] { return s.rqd.show; }},
      {Form->ShowPSCheck, [&] { return s.ps_wave.show; }},
      {Form->ShowPermeabilityCheck, [&] { return s.permeability.show; }},
      {Form->FixWidthCheck, [&] { return s.lugeon.fixed_width; }},
      {Form->MinimamWidthCheck, [&] { return s.lugeon.minimam_width; }},
      {Form->Max60Radio, [&] { return s.n_value.max_n == 60; }},
      {Form->SixtyLineRadios->Button(2), [&] { return g.sixty_line == slMax50; }},
      {Form->SixtyLineRadios->Button(0), [&] { return g.sixty_line == slMax60; }},
      {Form->ConversionFixRadio, [&] { return g.over_fifty == ofFixed; }},
      {Form->LimitValueRadio, [&] { return g.over_fifty == ofLimit; }},
      {Form->HideArrowRadio, [&] { return g.arrow == saNone; }},
      {Form->ArrowOutsideRadio, [&] { return g.arrow == saOutside; }},
      {Form->HideNValueRadio, [&] { return !s.n_value.ShowText && !g.show_conversion; }},
      {Form->ShowNValueRadio, [&] { return s.n_value.ShowText && !g.show_conversion; }},
      {Form->ShowConversionRadio, [&] { return s.n_value.ShowText && g.show_conversion; }},
      {Form->AlwaysShowDenominatorCheck, [&] { return g.always_show_denominator; }},
      // "10未満の換算値は小数点1桁" unchecked: the converted values are rounded.
      {Form->RoundConversionCheck, [&] { return g.round_conversion; }},
      {Form->ShowNoLengthCheck, [&] { return !g.show_no_length; }},
      {Form->ShowSucideCheck, [&] { return g.show_sucide; }},
      {Form->ShowRQDTextCheck, [&] { return s.rqd.show_text; }},
      {Form->ShowPWaveCheck, [&] { return !s.ps_wave.show_p_wave; }},
      {Form->ShowSWaveCheck, [&] { return !s.ps_wave.show_s_wave; }},
      {Form->ShowPermeabilityTextCheck, [&] { return s.permeability.show_text; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString() + " " + c.control->text().toStdString());
    const int layouts = Form->LayoutCount();
    // click() goes through the button's normal signals, so the connection to the form is tested
    // along with the handler.
    c.control->click();
    EXPECT_TRUE(c.written());
    EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  }
  // This box works the other way round from its field: clearing it is what turned round_conversion
  // on in the row above.
  EXPECT_FALSE(Form->RoundConversionCheck->isChecked());
  // Values no item stands for show the fallback item and stay until an item is clicked.
  s.log.hach_color = hcDivision;
  s.n_value.graph_setting.sixty_line = slUnder30cmIs50;
  const int layouts = Form->LayoutCount();
  // A full copy of the setting, so that a write to any compared field while the panels are filled
  // shows up, not just one to the two fields changed here.
  const TSimpleBoringLogSettingData before = s;
  Form->UpdateControlsFromSetting();
  EXPECT_TRUE(s == before);
  EXPECT_EQ(Form->LayoutCount(), layouts);
  // The group shows item 0 although the field holds hcDivision, so until a click the display and
  // the stored value differ on purpose.
  EXPECT_EQ(Form->HachColorRadios->ItemIndex(), 0);
  EXPECT_EQ(Form->HachColorRadios->Button(0)->text(), u"色づけしない"_s);
  EXPECT_EQ(Form->SixtyLineRadios->ItemIndex(), 1);
  // Item 0 is already checked. Qt still emits clicked for it but not toggled, so the choice must
  // be stored on the click itself.
  Form->HachColorRadios->Button(0)->click();
  EXPECT_EQ(s.log.hach_color, hcNone);
  Form->SixtyLineRadios->Button(1)->click();
  EXPECT_EQ(s.n_value.graph_setting.sixty_line, slStrike50Is50);
}

// Every button is tried with the same colour, with cancel and with a new colour, and only the last
// may store anything or lay out again.
TEST_F(QuicklogMain, ColourButtonsStoreANewColourPaintTheLabelAndRedraw) {
  Start({QlSamplePath(kQlLongSample)});
  TSimpleBoringLogSettingData& s = Form->FSetting;
  const struct {
    QPushButton* button;
    QLabel* label;
    std::function<std::int32_t()> field;
  } cases[] = {
      {Form->SelNColorButton, Form->SelNColorLabel, [&] { return s.n_value.graph_setting.color; }},
      {Form->SelRQDColorButton, Form->SelRQDColorLabel, [&] { return s.rqd.color; }},
      {Form->SelPColorButton, Form->SelPColorLabel, [&] { return s.ps_wave.p_color; }},
      {Form->SelSColorButton, Form->SelSColorLabel, [&] { return s.ps_wave.s_color; }},
      {Form->SelPrColorButton, Form->SelPrColorLabel, [&] { return s.permeability.color; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->objectName().toStdString());
    const std::int32_t stored = c.field();
    int layouts = Form->LayoutCount();
    {
      TColorAnswer same(stored);  // the stored colour chosen again
      c.button->click();
      EXPECT_EQ(same.Calls, 1);
      // The dialog has to open on the stored colour, or pressing OK at once would change it.
      EXPECT_EQ(same.Preset, stored);
    }
    {
      // The braces end one answer before the next is installed, so the hooks are put back in
      // order.
      TColorAnswer cancel(std::nullopt);
      c.button->click();
    }
    // Covers both attempts above: neither the same colour confirmed nor a cancel may cause a
    // layout.
    EXPECT_EQ(Form->LayoutCount(), layouts);
    EXPECT_EQ(c.field(), stored);
    // The new colour must differ from the stored one, since an equal choice counts as no change.
    TColorAnswer picked(0x00336699);
    c.button->click();
    EXPECT_EQ(c.field(), 0x00336699);
    // The label shows the colour as its text colour, so the check reads WindowText and converts
    // from the stored byte order first.
    EXPECT_EQ(c.label->palette().color(QPalette::WindowText), ZrColorToQColor(static_cast<TColor>(0x00336699)));
    EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  }
}

TEST_F(QuicklogMain, HatchOrderChangesOnlyWhenConfirmed) {
  Start({QlSamplePath(kQlLongSample)});
  // A copy, not a reference, because the list in the setting changes later and is compared with
  // this one.
  const QList<std::int32_t> before = Form->FSetting.log.priority;
  int layouts = Form->LayoutCount();
  // The hook acts on the dialog in place of a user. The first round moves a row and cancels, which
  // shows that the dialog's changes stay out of the setting until they are applied.
  TPrioritySelectDialog::ModalHook = [](TPrioritySelectDialog& d) {
    d.PriorityList->setCurrentRow(0);
    d.DownButtonClick();
    d.CancelButton->click();
  };
  Form->PriorityButton->click();
  EXPECT_EQ(Form->FSetting.log.priority, before);
  EXPECT_EQ(Form->LayoutCount(), layouts);
  TPrioritySelectDialog::ModalHook = [](TPrioritySelectDialog& d) {
    d.PriorityList->setCurrentRow(0);
    d.DownButtonClick();
    d.ApplyButton->click();
  };
  Form->PriorityButton->click();
  // The hook is static and would outlive this test, so it is cleared before others run.
  TPrioritySelectDialog::ModalHook = nullptr;
  // Moving row 0 down swaps the first two entries: a, b, c, d becomes b, a, c, d. The comparison
  // also requires the list to have exactly four entries.
  EXPECT_EQ(Form->FSetting.log.priority, (QList<std::int32_t>{before[1], before[0], before[2], before[3]}));
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
}

TEST_F(QuicklogMain, RockClassColoursFollowTheFirstLogsJudgementTable) {
  Start({QlSamplePath(kQlRockClasses6)});
  TBoringLogTableColorSetting& colors = Form->FSetting.rock_classification.color_setting;
  // Stops here if a table already exists, because the silent first build could not be observed
  // then.
  ASSERT_TRUE(colors.Items.isEmpty());
  int dialogs = 0;
  // Captures a local counter by reference, so the hook must be replaced or cleared before the test
  // returns.
  TBoringLogTableColorSettingDialog::ModalHook = [&](TBoringLogTableColorSettingDialog& d) {
    ++dialogs;
    d.CancelButton->click();
  };
  // Colouring on: the empty table is built silently with the default colours.
  Form->ShowRockClassCheck->click();
  int layouts = Form->LayoutCount();
  Form->RockClassColoringCheck->click();
  EXPECT_EQ(Symbols(colors), (QStringList{u"A"_s, u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s, u"D"_s}));
  EXPECT_EQ(colors.Items[0].color, 0xFFFFFFu);  // A is left unpainted
  for (qsizetype i = 1; i < colors.Items.size(); ++i) EXPECT_NE(colors.Items[i].color, 0xFFFFFFu) << i;
  EXPECT_TRUE(Messages->Texts().isEmpty());
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  EXPECT_GT(PixelsOf(*Form, colors.Items[2].color), 0);  // CH filled in the column
  // A table that matches keeps the user's colours; no message.
  colors.Items[0].color = 0x123456;
  EXPECT_TRUE(Form->AdoptRockClassTable(true));
  EXPECT_EQ(colors.Items[0].color, 0x123456u);
  EXPECT_TRUE(Messages->Texts().isEmpty());
  // One symbol differing: rebuilt, told from the button, then the dialog.
  colors.Items[1].symbol = u"X"_s;
  Form->SetupRockClassColorButton->click();
  EXPECT_EQ(Messages->Texts(), QStringList{u"設定リストが表示中の柱状図の岩級区分判定表と一致しません。作成し直します"_s});
  EXPECT_EQ(Symbols(colors)[1], u"B"_s);
  EXPECT_NE(colors.Items[0].color, 0x123456u);
  // The dialog opens after the rebuild and is cancelled by the hook, yet the rebuilt table stays:
  // cancelling drops only what was edited in the dialog.
  EXPECT_EQ(dialogs, 1);
  // A colour changed in the dialog is drawn next.
  constexpr std::uint32_t kPicked = 0x00FF00FF;
  // Makes sure the colour is nowhere in the image beforehand, so the pixels counted at the end can
  // come only from the pick.
  EXPECT_EQ(PixelsOf(*Form, kPicked), 0);
  TBoringLogTableColorSettingDialog::ModalHook = [&](TBoringLogTableColorSettingDialog& d) {
    // The table is taken out, changed at CH and handed back, then OK passes it on to the setting.
    TBoringLogTableColorSetting table = d.GetColorTable();
    table.Items[2].color = kPicked;
    d.SetColorTable(table);
    d.OkButton->click();
  };
  layouts = Form->LayoutCount();
  Form->SetupRockClassColorButton->click();
  TBoringLogTableColorSettingDialog::ModalHook = nullptr;
  EXPECT_EQ(colors.Items[2].color, kPicked);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  EXPECT_GT(PixelsOf(*Form, kPicked), 0);
}

TEST_F(QuicklogMain, RockClassColoursNeedATableInSomeLog) {
  // With no judgement table to copy, colouring can be switched on but the table cannot be filled.
  Start();  // only the sample log, without a rock-class table
  int dialogs = 0;
  TBoringLogTableColorSettingDialog::ModalHook = [&](TBoringLogTableColorSettingDialog& d) {
    ++dialogs;
    d.CancelButton->click();
  };
  const int layouts = Form->LayoutCount();
  Form->RockClassColoringCheck->click();
  EXPECT_TRUE(Form->FSetting.rock_classification.coloring);
  EXPECT_TRUE(Form->RockClassColoringCheck->isChecked());
  // The flag is stored and the box stays checked, but without a table there is nothing new to
  // draw, so no layout follows.
  EXPECT_EQ(Form->LayoutCount(), layouts);
  EXPECT_TRUE(Messages->Texts().isEmpty());
  // The button, unlike the check box, tells the user why nothing happens, and it does so instead
  // of opening the dialog.
  Form->SetupRockClassColorButton->click();
  EXPECT_EQ(Messages->Texts(), QStringList{u"柱状図には岩級区分判定表がないので設定できません"_s});
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(Form->FSetting.rock_classification.color_setting.Items.isEmpty());
  TBoringLogTableColorSettingDialog::ModalHook = nullptr;
}

TEST_F(QuicklogMain, EightRockClassesStayWhiteAndAreAdoptedWhenLogsAreRead) {
  Start({QlSamplePath(kQlRockClasses8)});
  Form->RockClassColoringCheck->click();
  // A reference, so the check after the second opening sees the table that was adopted then.
  const TBoringLogTableColorSetting& colors = Form->FSetting.rock_classification.color_setting;
  // Stops the test on a wrong size, since front and back need a table that is not empty.
  ASSERT_EQ(colors.Items.size(), 8);
  EXPECT_EQ(colors.Items.front().symbol, u"A"_s);
  EXPECT_EQ(colors.Items.back().symbol, u"DL"_s);
  for (const TBoringLogTableColorItem& item : colors.Items) EXPECT_EQ(item.color, 0xFFFFFFu);
  // Opening other logs while colouring is on makes the table follow them, without a word.
  ASSERT_TRUE(Form->OpenFiles({QlSamplePath(kQlRockClasses6)}, true));
  // Called by hand after the files are open; the eight old entries must then have given way to the
  // six of the new log.
  Form->CheckViewStyleAfterOpen();
  EXPECT_EQ(Symbols(colors), (QStringList{u"A"_s, u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s, u"D"_s}));
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

// Changes a value in most panels, saves, reads into a fresh setting and compares, then saves again
// to compare the two files.
TEST_F(QuicklogMain, SettingChangedThroughThePanelsIsSavedAndReadBackEqual) {
  Start({QlSamplePath(kQlRockClasses6)});
  Form->HachColorRadios->Button(1)->click();
  Form->HachSizeUpDown->setValue(20);
  Form->ShowByStepRadio->click();
  Form->DepthStepBox->setText(u"0.5"_s);
  Form->DepthStepBoxExit(Form->DepthStepBox);
  Form->ShowTestSamplingTextCheck->click();
  Form->ShowRockClassCheck->click();
  Form->RockClassColoringCheck->click();
  Form->Max60Radio->click();
  Form->SixtyLineRadios->Button(2)->click();
  Form->FixPitchEdit->setText(u"4"_s);
  Form->FixPitchEditExit(Form->FixPitchEdit);
  Form->RoundConversionCheck->click();
  Form->MaxSpeedBox->setText(u"3000"_s);
  Form->MaxSpeedBoxExit(Form->MaxSpeedBox);
  Form->PermeabilityUnitRadio->Button(1)->click();
  // Typed with cm/sec chosen, so -5 is stored as -7, the number expected after reading.
  Form->MinExpBox->setText(u"-5"_s);
  Form->MinExpBoxExit(Form->MinExpBox);
  {
    TColorAnswer picked(0x00224466);
    Form->SelRQDColorButton->click();
  }
  // No message means that no typed value was refused. A refusal would leave an old value in place,
  // and the comparisons below could still pass.
  ASSERT_TRUE(Messages->Texts().isEmpty());
  const QString first = Temp(u"first.sls"_s);
  const QString second = Temp(u"second.sls"_s);
  ASSERT_TRUE(Form->FSetting.WriteJson(first, 0));
  TSimpleBoringLogSettingData read;
  ASSERT_TRUE(read.ReadJson(first));
  // Fixed numbers come first: comparing the two settings alone would not notice a click that never
  // reached its field.
  EXPECT_EQ(read.log.hach_color, hcRockForm);
  EXPECT_EQ(read.log.hach_size, 20);
  EXPECT_EQ(read.depth_gauge.step, 500);
  EXPECT_EQ(read.n_value.graph_setting.fix_pitch, 4);
  EXPECT_EQ(read.permeability.min_exp, -7);
  EXPECT_EQ(read.rqd.color, 0x00224466);
  EXPECT_EQ(read.rock_classification.color_setting.Items.size(), 6);
  // Every panel's field read back equal; the listed logs and the hatch set are not the panels'.
  TSimpleBoringLogSettingData panels = read;
  // These three are copied over so that they cannot decide the comparison, which leaves only the
  // panels' own fields to differ.
  panels.file_name = Form->FSetting.file_name;
  panels.log_files = Form->FSetting.log_files;
  panels.hach_data = Form->FSetting.hach_data;
  EXPECT_TRUE(panels == Form->FSetting);
  // Comparing the groups one by one shows which of them differs if the comparison of the whole
  // fails.
  EXPECT_TRUE(read.rock_classification.color_setting == Form->FSetting.rock_classification.color_setting);
  EXPECT_TRUE(read.n_value == Form->FSetting.n_value);
  EXPECT_TRUE(read.ps_wave == Form->FSetting.ps_wave);
  EXPECT_TRUE(read.log == Form->FSetting.log);
  EXPECT_TRUE(read.depth_gauge == Form->FSetting.depth_gauge);
  EXPECT_TRUE(read.permeability == Form->FSetting.permeability);
  ASSERT_TRUE(read.WriteJson(second, 0));
  // Writing what was read must give the same bytes, which also catches a value that changes
  // slightly on each save.
  EXPECT_EQ(ZrReadFileBytes(second), ZrReadFileBytes(first));
}
