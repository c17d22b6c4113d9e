// TSBorLogEditorMainForm: the setting panels "簡略柱状図の設定", "深度ゲージの設定",
// "試験位置・サンプリングの設定" and "各種区分の設定", and the rock-class colours that follow the
// judgement table of the open logs.

#include "Sborlogeditormain.h"

#include "Boringlogdata.h"
#include "Boringlogtablecolorsettingdlg.h"
#include "PrioritySelectDlg.h"
#include "Slogpanelchecks.h"
#include "ZrMessage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

// --- "簡略柱状図の設定" ---

void TSBorLogEditorMainForm::HachColorRadiosClick() {
  // Item 1 selects hcRockForm; any other index, also -1 for no item, falls back to hcNone.
  FSetting.log.hach_color = HachColorRadios->ItemIndex() == 1 ? hcRockForm : hcNone;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowLogTextRadiosClick() {
  const int index = ShowLogTextRadios->ItemIndex();
  // The item index is itself the stored value, so the order of the radio items must stay in step
  // with the ct constants. An index outside 0 to 3, such as -1, stores ctNone.
  FSetting.log.show_boring_log_text = index >= 0 && index <= 3 ? index : ctNone;
  UpdateLogView();
}

void TSBorLogEditorMainForm::LogWidthRadiosClick() {
  const int index = LogWidthRadios->ItemIndex();
  // Stored by item position as well, here for 0 to 2; anything else becomes cwFix.
  FSetting.log.boring_log_width = index >= 0 && index <= 2 ? index : cwFix;
  UpdateLogView();
}

// The number comes from HachSizeUpDown, not from the text of the box, so it lies within the range
// set on the up-down and needs no check or message here.
void TSBorLogEditorMainForm::HachSizeBoxExit(QWidget*) {
  FSetting.log.hach_size = HachSizeUpDown->value();
  UpdateLogView();
}

void TSBorLogEditorMainForm::HachSizeUpDownClick() {
  // Filling the panels moves the up-down too; only the user's clicks store.
  if (FUpdatingControls) return;
  FSetting.log.hach_size = HachSizeUpDown->value();
  UpdateLogView();
}

void TSBorLogEditorMainForm::NoExpandRadioClick() {
  FSetting.log.expand_decoration = false;
  UpdateLogView();
}

void TSBorLogEditorMainForm::YesExpandRadioClick() {
  FSetting.log.expand_decoration = true;
  UpdateLogView();
}

void TSBorLogEditorMainForm::WeatherLineType1RadioClick() {
  FSetting.log.weather_line_type = wlType1;
  UpdateLogView();
}

void TSBorLogEditorMainForm::WeatherLineType2RadioClick() {
  FSetting.log.weather_line_type = wlType2;
  UpdateLogView();
}

void TSBorLogEditorMainForm::AddTuffeciousByTuffClayCheckClick() {
  FSetting.log.tuffecious_by_tuff_clay = AddTuffeciousByTuffClayCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::PriorityButtonClick() {
  // The dialog edits this copy, so a cancelled dialog leaves the stored order and the hatch lookup
  // as they were.
  std::vector<std::int32_t> priority(FSetting.log.priority.begin(), FSetting.log.priority.end());
  if (!EditHatchPriority(priority)) return;
  FSetting.log.priority = QList<std::int32_t>(priority.begin(), priority.end());
  // The hatch lookup keeps its own copy of the order: the redraw must see the new one.
  RebuildHachCorrection();
  UpdateLogView();
}

// --- "深度ゲージの設定" ---

void TSBorLogEditorMainForm::ShowByLayerRadioClick() {
  FSetting.depth_gauge.depth_step = dsLayer;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowByStepRadioClick() {
  FSetting.depth_gauge.depth_step = dsStep;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowClassCheckClick() {
  FSetting.depth_gauge.show_classfication = ShowClassCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::CdShowElevationCheckClick() {
  FSetting.depth_gauge.elevation = CdShowElevationCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::DepthStepBoxExit(QWidget* sender) {
  // The redraw hangs on the result of the check, so an entry it turns down leaves the view alone.
  if (CheckPositiveMetres(DepthStepBox, sender, FSetting.depth_gauge.step)) UpdateLogView();
}

void TSBorLogEditorMainForm::GaugeDepthStepBoxExit(QWidget* sender) {
  if (CheckPositiveMetres(GaugeDepthStepBox, sender, FSetting.depth_gauge.line_step)) UpdateLogView();
}

void TSBorLogEditorMainForm::SubdecimalBoxExit(QWidget* sender) {
  // Both ends are allowed: 0 and 4 pass, 5 does not. The limits are repeated in the message text
  // and must be changed together with it.
  if (CheckIntegerRange(SubdecimalBox, sender, FSetting.depth_gauge.subdecimals, 0, 4, u"値の設定範囲は0～4です"))
    UpdateLogView();
}

// --- "試験位置・サンプリングの設定" ---

void TSBorLogEditorMainForm::ShowTestCheckClick() {
  FSetting.test_sampling.show_test = ShowTestCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowSamplingCheckClick() {
  FSetting.test_sampling.show_sampling = ShowSamplingCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowTestSamplingTextCheckClick() {
  FSetting.test_sampling.show_text = ShowTestSamplingTextCheck->isChecked();
  UpdateLogView();
}

// --- "各種区分の設定" ---

void TSBorLogEditorMainForm::ShowWeatherCheckClick() {
  FSetting.weather.show = ShowWeatherCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowAltarationCheckClick() {
  FSetting.alteration.show = ShowAltarationCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowRockClassCheckClick() {
  FSetting.rock_classification.show = ShowRockClassCheck->isChecked();
  UpdateLogView();
}

// Switching off skips AdoptRockClassTable through the short circuit and redraws at once. Switching
// on adopts the table without messages, since a missing table is no error for a mere switch.
void TSBorLogEditorMainForm::RockClassColoringCheckClick() {
  FSetting.rock_classification.coloring = RockClassColoringCheck->isChecked();
  // Switched on, the colours must first follow the logs; without a table nothing is drawn anew
  // but the switch stays on.
  if (!FSetting.rock_classification.coloring || AdoptRockClassTable(false)) UpdateLogView();
}

// The colour list is brought in line with the table before the dialog opens, so the dialog shows
// the classes of the open logs. A list rebuilt here stays even when the dialog changes nothing.
void TSBorLogEditorMainForm::SetupRockClassColorButtonClick() {
  if (!AdoptRockClassTable(true)) return;
  if (ShowBoringLogTableColorSettingDialog(this, FSetting.rock_classification.color_setting)) UpdateLogView();
}

void TSBorLogEditorMainForm::CombineSameCellsRadioClick() {
  FSetting.combine_same_cells = CombineSameCellsRadio->ItemIndex() == 1 ? 1 : 0;
  UpdateLogView();
}

// Makes the colour list fit the judgement table of the first log that has one. True means the list
// now matches, whether kept or rebuilt; false means no open log has a table, and the list is left
// untouched. The flag decides only about the messages, not about the rebuilding.
bool TSBorLogEditorMainForm::AdoptRockClassTable(bool showMessages) {
  TBoringLogTableColorSetting& colors = FSetting.rock_classification.color_setting;
  for (const TSLogDocument& entry : FDocuments) {
    if (!entry.Document) continue;
    const std::vector<TExtraTable>& tables = entry.Document->DataLists.RockClassTables;
    if (tables.empty() || tables.front().Rows.isEmpty()) continue;
    // Only the first log with a table counts.
    const QList<TExtraTableRow>& rows = tables.front().Rows;
    // An empty list has no colours to lose, so it is filled without the message about a mismatch.
    if (!colors.Items.isEmpty()) {
      bool same = colors.Items.size() == rows.size();
      // The sizes are compared first, which keeps the index valid in both lists. Order counts: a
      // stored A, B, CH against a table A, CH, B stops at the second row and leads to a rebuild,
      // which drops colours the user has chosen.
      for (qsizetype i = 0; same && i < rows.size(); ++i)
        same = colors.Items[i].code == rows[i].Code && colors.Items[i].symbol == rows[i].Symbol;
      if (same) return true;
      if (showMessages) ShowPlatformMessage(u"設定リストが表示中の柱状図の岩級区分判定表と一致しません。作成し直します"_s);
      colors.Items.clear();
    }
    // The list receives all tables of this log, although only the first one was compared above.
    colors.ResetFromTable(QList<TExtraTable>(tables.begin(), tables.end()));
    // The standard colours only for exactly the six standard classes; any other set of
    // classes starts white.
    static const QStringList kStandardClasses = {u"A"_s, u"B"_s, u"CH"_s, u"CM"_s, u"CL"_s, u"D"_s};
    // Collected in table order, because the comparison is by position: A, B, CM, CH, CL, D has the
    // same six symbols but does not count as standard.
    QStringList symbols;
    for (const TExtraTableRow& row : rows) symbols << row.Symbol;
    if (symbols == kStandardClasses) colors.SetDefaultRockClassColors();
    return true;
  }
  if (showMessages) ShowPlatformMessage(u"柱状図には岩級区分判定表がないので設定できません"_s);
  return false;
}

}  // namespace quicklog
