// TSBorLogEditorMainForm: the test-result panels "試験結果の表示設定", "ルジオン値の設定",
// "N値の設定", "RQDの設定", "PS検層の設定" and "透水試験の設定": the switches, the paired minimum
// and maximum boxes and the colour buttons.

#include "Sborlogeditormain.h"

#include "Basicdataobject.h"
#include "Slogpanelchecks.h"
#include "ZrColor.h"
#include "ZrColorDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

// The lowest and highest exponent the boxes take, as shown.
constexpr std::int32_t kLowestShownExp = -10;
// MinExpBoxExit passes only the lowest value and MaxExpBoxExit only the highest; the other end of
// each box is the paired exponent. Both limits apply to the exponent on screen, before the unit
// offset is taken off for storage.
constexpr std::int32_t kHighestShownExp = 3;

}  // namespace

// --- "試験結果の表示設定" and "ルジオン値の設定" ---

void TSBorLogEditorMainForm::ShowLugeonCheckClick() {
  // The stored flag is copied from the box rather than flipped, so running the handler again for
  // the same state changes nothing. The setting has to be written before UpdateLogView for the
  // refreshed view to reflect it.
  FSetting.lugeon.show = ShowLugeonCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowNValueCheckClick() {
  FSetting.n_value.show = ShowNValueCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowRQDCheckClick() {
  FSetting.rqd.show = ShowRQDCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowPSCheckClick() {
  FSetting.ps_wave.show = ShowPSCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowPermeabilityCheckClick() {
  FSetting.permeability.show = ShowPermeabilityCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::FixWidthCheckClick() {
  FSetting.lugeon.fixed_width = FixWidthCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::MinimamWidthCheckClick() {
  FSetting.lugeon.minimam_width = MinimamWidthCheck->isChecked();
  UpdateLogView();
}

// --- "N値の設定" ---

void TSBorLogEditorMainForm::Max50RadioClick() {
  FSetting.n_value.max_n = 50;
  UpdateLogView();
}

void TSBorLogEditorMainForm::Max60RadioClick() {
  FSetting.n_value.max_n = 60;
  UpdateLogView();
}

// The radio position is translated through kValues, so the order of that table must match the
// order of the radio items. An index outside 0 to 2, such as -1, falls back to slStrike50Is50,
// which is also the entry for index 1.
void TSBorLogEditorMainForm::SixtyLineRadiosClick() {
  static constexpr std::int32_t kValues[] = {slMax60, slStrike50Is50, slMax50};
  const int index = SixtyLineRadios->ItemIndex();
  FSetting.n_value.graph_setting.sixty_line = index >= 0 && index <= 2 ? kValues[index] : slStrike50Is50;
  UpdateLogView();
}

// This handler and the next two write the same over_fifty field, so the last choice replaces the
// earlier one and no other flag needs clearing.
void TSBorLogEditorMainForm::ConversionValueRadioClick() {
  FSetting.n_value.graph_setting.over_fifty = ofNormal;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ConversionFixRadioClick() {
  FSetting.n_value.graph_setting.over_fifty = ofFixed;
  UpdateLogView();
}

void TSBorLogEditorMainForm::LimitValueRadioClick() {
  FSetting.n_value.graph_setting.over_fifty = ofLimit;
  UpdateLogView();
}

// The pitch is bound by reference, so an accepted entry is already in FSetting when the view is
// refreshed. On the failing path nothing is redrawn, and the box is cleared only when there is a
// sender and the stored pitch is still kNoValueInt; a call with a null sender leaves the box text
// alone here.
void TSBorLogEditorMainForm::FixPitchEditExit(QWidget* sender) {
  std::int32_t& pitch = FSetting.n_value.graph_setting.fix_pitch;
  static_assert(kSPTMaxFixPitch == 100000, "the range message names the bound");
  if (CheckIntegerRange(FixPitchEdit, sender, pitch, 0, kSPTMaxFixPitch, u"値の範囲は0～100000です")) {
    UpdateLogView();
    return;
  }
  // An unset pitch shows as an empty box.
  if (sender && pitch == kNoValueInt) FixPitchEdit->clear();
}

void TSBorLogEditorMainForm::HideArrowRadioClick() {
  FSetting.n_value.graph_setting.arrow = saNone;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ArrowInsideRadioClick() {
  FSetting.n_value.graph_setting.arrow = saInside;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ArrowOutsideRadioClick() {
  FSetting.n_value.graph_setting.arrow = saOutside;
  UpdateLogView();
}

// Three radios share two flags: hidden is false/false, the plain value is true/false and the
// converted value is true/true. Each handler writes both flags, because setting just one could
// leave the combination of the radio chosen before.
void TSBorLogEditorMainForm::HideNValueRadioClick() {
  FSetting.n_value.ShowText = false;
  FSetting.n_value.graph_setting.show_conversion = false;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowNValueRadioClick() {
  FSetting.n_value.ShowText = true;
  FSetting.n_value.graph_setting.show_conversion = false;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowConversionRadioClick() {
  FSetting.n_value.ShowText = true;
  FSetting.n_value.graph_setting.show_conversion = true;
  UpdateLogView();
}

void TSBorLogEditorMainForm::AlwaysShowDenominatorCheckClick() {
  FSetting.n_value.graph_setting.always_show_denominator = AlwaysShowDenominatorCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::RoundConversionCheckClick() {
  // Checked keeps the decimal of converted values below 10: the stored switch is its opposite.
  FSetting.n_value.graph_setting.round_conversion = !RoundConversionCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowNoLengthCheckClick() {
  FSetting.n_value.graph_setting.show_no_length = ShowNoLengthCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowSucideCheckClick() {
  FSetting.n_value.graph_setting.show_sucide = ShowSucideCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::SelNColorButtonClick() { PickColor(SelNColorLabel, FSetting.n_value.graph_setting.color); }

// The size goes to the check together with its upper bound kSPTMaxCircleSize, and the view is
// refreshed only when the check returns true.
void TSBorLogEditorMainForm::CircleSizeEditExit(QWidget* sender) {
  if (CheckPositiveHundredths(CircleSizeEdit, sender, FSetting.n_value.graph_setting.circle_size, kSPTMaxCircleSize))
    UpdateLogView();
}

// --- "RQDの設定" and "PS検層の設定" ---

void TSBorLogEditorMainForm::ShowRQDTextCheckClick() {
  FSetting.rqd.show_text = ShowRQDTextCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::SelRQDColorButtonClick() { PickColor(SelRQDColorLabel, FSetting.rqd.color); }

void TSBorLogEditorMainForm::ShowPWaveCheckClick() {
  FSetting.ps_wave.show_p_wave = ShowPWaveCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowSWaveCheckClick() {
  FSetting.ps_wave.show_s_wave = ShowSWaveCheck->isChecked();
  UpdateLogView();
}

// The minimum is checked against the current maximum, and MaxSpeedBoxExit does the reverse, so
// each box depends on what the other last stored. The entry lands in a local first: a rejected one
// returns before ps.min_value is touched. With a sender, the accepted number is written back, so
// the box shows it in plain integer form.
void TSBorLogEditorMainForm::MinSpeedBoxExit(QWidget* sender) {
  TPSWaveSetting& ps = FSetting.ps_wave;
  std::int32_t value = 0;
  if (!ValidateIntBelow(sender, MinSpeedBox, ps.min_value, ps.max_value, value)) return;
  if (sender) MinSpeedBox->setText(QString::number(value));
  ps.min_value = value;
  UpdateLogView();
}

// This mirrors MinSpeedBoxExit with the roles exchanged: the stored minimum is now the limit, and
// the maximum changes only after ValidateIntAbove accepts the entry.
void TSBorLogEditorMainForm::MaxSpeedBoxExit(QWidget* sender) {
  TPSWaveSetting& ps = FSetting.ps_wave;
  std::int32_t value = 0;
  if (!ValidateIntAbove(sender, MaxSpeedBox, ps.max_value, ps.min_value, value)) return;
  if (sender) MaxSpeedBox->setText(QString::number(value));
  ps.max_value = value;
  UpdateLogView();
}

void TSBorLogEditorMainForm::SelPColorButtonClick() { PickColor(SelPColorLabel, FSetting.ps_wave.p_color); }

void TSBorLogEditorMainForm::SelSColorButtonClick() { PickColor(SelSColorLabel, FSetting.ps_wave.s_color); }

// --- "透水試験の設定" ---

void TSBorLogEditorMainForm::PermeabilityUnitRadioClick() {
  // Only 1 and 2 are stored as they are; any other index, including -1 for no selection, becomes
  // unit 0. The labels and the view are refreshed after the unit is stored, so both can follow the
  // new choice.
  const int index = PermeabilityUnitRadio->ItemIndex();
  FSetting.permeability.permeability_unit = index == 1 || index == 2 ? index : 0;
  UpdatePermeabilityUnitLabels();
  UpdateLogView();
}

// The box works in shown exponents while FSetting holds them without the unit offset. Both stored
// exponents are raised by the offset for the check, and the accepted entry is lowered by it again.
// With an offset of 2, a stored minimum of -7 is compared as -5, and an entry of -6 is stored as
// -8. Leaving out either conversion would shift the value each time the box is left.
void TSBorLogEditorMainForm::MinExpBoxExit(QWidget* sender) {
  TPermeabilitySetting& p = FSetting.permeability;
  const int offset = PermeabilityExpOffset();
  std::int32_t shown = 0;
  if (!ValidateIntBelow(sender, MinExpBox, p.min_exp + offset, p.max_exp + offset, shown, kLowestShownExp)) return;
  p.min_exp = shown - offset;
  UpdateLogView();
}

// The same conversion is used for the maximum, with the shown minimum as its lower partner and
// kHighestShownExp as the outer limit. The offset is read once, so the value is checked and stored
// with the same shift.
void TSBorLogEditorMainForm::MaxExpBoxExit(QWidget* sender) {
  TPermeabilitySetting& p = FSetting.permeability;
  const int offset = PermeabilityExpOffset();
  std::int32_t shown = 0;
  if (!ValidateIntAbove(sender, MaxExpBox, p.max_exp + offset, p.min_exp + offset, shown, kHighestShownExp)) return;
  p.max_exp = shown - offset;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowPermeabilityTextCheckClick() {
  FSetting.permeability.show_text = ShowPermeabilityTextCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::SelPrColorButtonClick() { PickColor(SelPrColorLabel, FSetting.permeability.color); }

// --- shared ---

void TSBorLogEditorMainForm::PickColor(QLabel* label, std::int32_t& field) {
  std::int32_t color = field;
  if (!ExecuteColorDialog(this, color) || color == field) return;
  field = color;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ZrColorToQColor(static_cast<TColor>(color)));
  label->setPalette(palette);
  UpdateLogView();
}

}  // namespace quicklog
