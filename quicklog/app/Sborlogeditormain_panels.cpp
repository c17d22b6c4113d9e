// TSBorLogEditorMainForm: the setting panels "表示様式", "表示設定", "旗揚げの設定" and
// "地下水位の設定" with the scale box: each check box and radio writes its field and redraws;
// each box is checked when it is left and applied silently after a pause in typing.

#include "Sborlogeditormain.h"

#include "Boringlogdata.h"
#include "Selwaterleveldlg.h"
#include "Settestresultdlg.h"
#include "Setupelevationdlg.h"
#include "Slogpanelchecks.h"
#include "ZrCategoryPanel.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace quicklog {

namespace {

// Chooses the key handler in eventFilter. bkEdit and bkEditDigits share EditKeyDown through the
// default branch, so a further value without a case of its own would be treated like bkEdit.
enum TBoxKeys { bkFloatPlus = 0, bkInt = 1, bkEdit = 2, bkEditDigits = 3 };

}  // namespace

// Ties the panel controls to their handlers and fills FBoxes. The widgets must exist, as they are
// used at once. To be called a single time: connecting again would run each handler twice per
// click.
void TSBorLogEditorMainForm::ConnectPanels() {
  using F = TSBorLogEditorMainForm;
  // A row gives a box its whole treatment: the event filter installed below, the kind of keys it
  // accepts and the check that runs when it is left. A box missing here would get none of these.
  FBoxes = {
      {ScaleBox, bkEditDigits, &F::ScaleBoxExit},
      {FlagHeightBox, bkFloatPlus, &F::FlagHeightBoxExit},
      {FlagLengthBox, bkFloatPlus, &F::FlagLengthBoxExit},
      {FlagAngleBox, bkEditDigits, &F::FlagAngleBoxExit},
      {ElevationReferBox, bkEdit, &F::ElevationReferBoxExit},
      {DepthLabelBox, bkEdit, &F::DepthLabelBoxExit},
      {PulloutWidthBox, bkFloatPlus, &F::PulloutWidthBoxExit},
      {HachSizeBox, bkEditDigits, &F::HachSizeBoxExit},
      {DepthStepBox, bkFloatPlus, &F::DepthStepBoxExit},
      {GaugeDepthStepBox, bkFloatPlus, &F::GaugeDepthStepBoxExit},
      {SubdecimalBox, bkEditDigits, &F::SubdecimalBoxExit},
      {FixPitchEdit, bkEditDigits, &F::FixPitchEditExit},
      {CircleSizeEdit, bkFloatPlus, &F::CircleSizeEditExit},
      {MinSpeedBox, bkEditDigits, &F::MinSpeedBoxExit},
      {MaxSpeedBox, bkEditDigits, &F::MaxSpeedBoxExit},
      {MinExpBox, bkInt, &F::MinExpBoxExit},
      {MaxExpBox, bkInt, &F::MaxExpBoxExit},
  };
  for (const TBoxRow& row : FBoxes) row.Box->installEventFilter(this);
  SLogView->installEventFilter(this);
  // Wheel events of a scroll area arrive at its viewport, so the filter sits there and not on the
  // area itself.
  ViewBox->viewport()->installEventFilter(this);
  ControlCategoryPanel->viewport()->installEventFilter(this);
  connect(ReloadButton, &QToolButton::clicked, this, [this] { ReloadButtonClick(); });

  // Check boxes write their field and redraw (rule 2); while the panels are filled the redraw
  // does nothing.
  const struct {
    QCheckBox* Check;
    void (F::*Click)();
  } checks[] = {
      {ShowFlagCheck, &F::ShowFlagCheckClick},
      {ShowWLCheck, &F::ShowWLCheckClick},
      {ShowStrainerCheck, &F::ShowStrainerCheckClick},
      {ShowDepthGaugeCheck, &F::ShowDepthGaugeCheckClick},
      {ShowLogCheck, &F::ShowLogCheckClick},
      {ShowTestAndSamplingCheck, &F::ShowTestAndSamplingCheckClick},
      {ShowResultCheck, &F::ShowResultCheckClick},
      {ShowElevationCheck, &F::ShowElevationCheckClick},
      {ShowDepthCheck, &F::ShowDepthCheckClick},
      {ShowCoodinateCheck, &F::ShowCoodinateCheckClick},
      {ShowAngleDirCheck, &F::ShowAngleDirCheckClick},
      {ShowDateCheck, &F::ShowDateCheckClick},
      {ShowYearCheck, &F::ShowYearCheckClick},
      {ShowWLTextCheck, &F::ShowWLTextCheckClick},
      {ColoringCheck, &F::ColoringCheckClick},
      {AddTuffeciousByTuffClayCheck, &F::AddTuffeciousByTuffClayCheckClick},
      {ShowClassCheck, &F::ShowClassCheckClick},
      {CdShowElevationCheck, &F::CdShowElevationCheckClick},
      {ShowTestCheck, &F::ShowTestCheckClick},
      {ShowSamplingCheck, &F::ShowSamplingCheckClick},
      {ShowTestSamplingTextCheck, &F::ShowTestSamplingTextCheckClick},
      {ShowWeatherCheck, &F::ShowWeatherCheckClick},
      {ShowAltarationCheck, &F::ShowAltarationCheckClick},
      {ShowRockClassCheck, &F::ShowRockClassCheckClick},
      {RockClassColoringCheck, &F::RockClassColoringCheckClick},
      {ShowLugeonCheck, &F::ShowLugeonCheckClick},
      {ShowNValueCheck, &F::ShowNValueCheckClick},
      {ShowRQDCheck, &F::ShowRQDCheckClick},
      {ShowPSCheck, &F::ShowPSCheckClick},
      {ShowPermeabilityCheck, &F::ShowPermeabilityCheckClick},
      {FixWidthCheck, &F::FixWidthCheckClick},
      {MinimamWidthCheck, &F::MinimamWidthCheckClick},
      {AlwaysShowDenominatorCheck, &F::AlwaysShowDenominatorCheckClick},
      {RoundConversionCheck, &F::RoundConversionCheckClick},
      {ShowNoLengthCheck, &F::ShowNoLengthCheckClick},
      {ShowSucideCheck, &F::ShowSucideCheckClick},
      {ShowRQDTextCheck, &F::ShowRQDTextCheckClick},
      {ShowPWaveCheck, &F::ShowPWaveCheckClick},
      {ShowSWaveCheck, &F::ShowSWaveCheckClick},
      {ShowPermeabilityTextCheck, &F::ShowPermeabilityTextCheckClick},
  };
  for (const auto& row : checks) {
    // Copied out of the row because the lambda outlives the table, which is a local of this
    // method.
    const auto click = row.Click;
    // toggled also fires when code changes the state, so these handlers run while the panels are
    // being filled. They then write back the value just shown, which changes nothing.
    connect(row.Check, &QCheckBox::toggled, this, [this, click] { (this->*click)(); });
  }
  connect(ChangeElevationReferCheck, &QCheckBox::toggled, this, [this] { ChangeElevationReferCheckClick(); });

  // Radio buttons write a fixed value when they become checked.
  const struct {
    QRadioButton* Radio;
    void (F::*Click)();
  } radios[] = {
      {UseFirstFileFormatRadio, &F::UseFirstFileFormatRadioClick},
      {UseFileFormatRadio, &F::UseFileFormatRadioClick},
      {JacicOldRadio, &F::JacicOldRadioClick},
      {Jacic2015Radio, &F::Jacic2015RadioClick},
      {FlagLeftSideRadio, &F::FlagLeftSideRadioClick},
      {FlagRightSideRadio, &F::FlagRightSideRadioClick},
      {ShowAllWLRadio, &F::ShowAllWLRadioClick},
      {ShowFirstWaterRadio, &F::ShowFirstWaterRadioClick},
      {ShowSelectedWLRadio, &F::ShowSelectedWLRadioClick},
      {NoExpandRadio, &F::NoExpandRadioClick},
      {YesExpandRadio, &F::YesExpandRadioClick},
      {WeatherLineType1Radio, &F::WeatherLineType1RadioClick},
      {WeatherLineType2Radio, &F::WeatherLineType2RadioClick},
      {ShowByLayerRadio, &F::ShowByLayerRadioClick},
      {ShowByStepRadio, &F::ShowByStepRadioClick},
      {Max50Radio, &F::Max50RadioClick},
      {Max60Radio, &F::Max60RadioClick},
      {ConversionValueRadio, &F::ConversionValueRadioClick},
      {ConversionFixRadio, &F::ConversionFixRadioClick},
      {LimitValueRadio, &F::LimitValueRadioClick},
      {HideArrowRadio, &F::HideArrowRadioClick},
      {ArrowInsideRadio, &F::ArrowInsideRadioClick},
      {ArrowOutsideRadio, &F::ArrowOutsideRadioClick},
      {HideNValueRadio, &F::HideNValueRadioClick},
      {ShowNValueRadio, &F::ShowNValueRadioClick},
      {ShowConversionRadio, &F::ShowConversionRadioClick},
  };
  for (const auto& row : radios) {
    const auto click = row.Click;
    // toggled comes from both buttons of a change. Going from ShowAllWLRadio to
    // ShowFirstWaterRadio, the first reports false and is ignored, the second reports true and
    // writes; without the test the button being left would write its value as well.
    connect(row.Radio, &QRadioButton::toggled, this, [this, click](bool on) {
      if (on) (this->*click)();
    });
  }
  connect(SelWLButton, &QPushButton::clicked, this, [this] { SelWLButtonClick(); });
  connect(ElevationSetupButton, &QPushButton::clicked, this, [this] { ElevationSetupButtonClick(); });
  // Radio groups: only a click by the user writes, so a stored value none of the items stands
  // for is kept until then.
  const struct {
    TRadioGroupBox* Radios;
    void (F::*Click)();
  } groups[] = {
      {HachColorRadios, &F::HachColorRadiosClick},
      {ShowLogTextRadios, &F::ShowLogTextRadiosClick},
      {LogWidthRadios, &F::LogWidthRadiosClick},
      {CombineSameCellsRadio, &F::CombineSameCellsRadioClick},
      {SixtyLineRadios, &F::SixtyLineRadiosClick},
      {PermeabilityUnitRadio, &F::PermeabilityUnitRadioClick},
  };
  for (const auto& row : groups) {
    const auto click = row.Click;
    // Here the group's Clicked is used, not a change of state, so filling the panels does not
    // reach these handlers. Without that, an index of -1 would be turned into a default by
    // handlers such as HachColorRadiosClick.
    connect(row.Radios, &TRadioGroupBox::Clicked, this, [this, click] { (this->*click)(); });
  }
  const struct {
    QPushButton* Button;
    void (F::*Click)();
  } buttons[] = {
      {SelectCombinationButton, &F::SelectCombinationButtonClick},
      {PriorityButton, &F::PriorityButtonClick},
      {SetupRockClassColorButton, &F::SetupRockClassColorButtonClick},
      {SelNColorButton, &F::SelNColorButtonClick},
      {SelRQDColorButton, &F::SelRQDColorButtonClick},
      {SelPColorButton, &F::SelPColorButtonClick},
      {SelSColorButton, &F::SelSColorButtonClick},
      {SelPrColorButton, &F::SelPrColorButtonClick},
  };
  for (const auto& row : buttons) {
    const auto click = row.Click;
    connect(row.Button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  }
  // valueChanged fires for setValue too, not just for the arrows; HachSizeUpDownClick therefore
  // tests FUpdatingControls.
  connect(HachSizeUpDown, &QSpinBox::valueChanged, this, [this] { HachSizeUpDownClick(); });
}

// Null for anything that is not a listed box, which eventFilter uses as its test. The pointer
// leads into FBoxes and is valid as long as that table is not changed.
const TSBorLogEditorMainForm::TBoxRow* TSBorLogEditorMainForm::BoxRow(const QObject* box) const {
  for (const TBoxRow& row : FBoxes)
    if (row.Box == box) return &row;
  return nullptr;
}

// Handles three kinds of events in turn: mouse events of the log view, wheel events of the two
// scroll areas, then keys and focus of the boxes. True swallows the event, false or the base class
// lets it reach the widget.
bool TSBorLogEditorMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SLogView) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: SLogViewMouseDown(static_cast<QMouseEvent*>(event)); break;
      case QEvent::MouseMove: SLogViewMouseMove(static_cast<QMouseEvent*>(event)); break;
      case QEvent::MouseButtonRelease: SLogViewMouseUp(static_cast<QMouseEvent*>(event)); break;
      default: break;
    }
    // The view still receives its mouse events: the handlers above look on and do not consume
    // them.
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Wheel) {
    // Each notch once, by this window: the scroll areas' own wheel handling is replaced.
    auto* wheel = static_cast<QWheelEvent*>(event);
    // The vertical part alone counts. A sideways wheel gives 0 and moves nothing, but is swallowed
    // for the two viewports all the same.
    const int delta = wheel->angleDelta().y();
    if (watched == ViewBox->viewport()) {
      // The modifiers go along, so the main view can react differently while a key is held.
      if (delta != 0) DoMouseWheel(wheel->modifiers(), delta);
      return true;
    }
    if (watched == ControlCategoryPanel->viewport()) {
      // Only the sign matters here: a delta of 240 moves the panel by one step, just like 120.
      if (delta > 0) ControlCategoryPanelMouseWheelUp();
      else if (delta < 0) ControlCategoryPanelMouseWheelDown();
      return true;
    }
  }
  // The table is searched for these two event types alone; the many other events passing through
  // this filter skip it.
  if (const TBoxRow* row = event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut ? BoxRow(watched)
                                                                                                  : nullptr) {
    if (event->type() == QEvent::FocusOut) {
      // Leaving the box, not the window: a switch to another window or a popup is no exit.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Enter arrives here too: the key handlers move the focus on, that gives a focus-out with
      // the tab reason, and the check of the box runs. A check called from the key handlers as
      // well would run twice.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) (this->*row->Exit)(row->Box);
      // Passed on in any case, because the line edit needs the focus-out itself, for instance to
      // stop its cursor.
      return QMainWindow::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    switch (row->Keys) {
      case bkFloatPlus: return EnterFloatPlusPress(row->Box, key);
      case bkInt: return EnterIntKeyPress(row->Box, key);
      default: return EditKeyDown(row->Box, key, row->Keys == bkEditDigits);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// True means the key is used up and does not reach the box. Enter does not evaluate anything
// itself; it moves the focus on, and leaving the box brings the check.
bool TSBorLogEditorMainForm::EnterFloatPlusPress(QLineEdit* box, QKeyEvent* event) {
  if (IsEnterKey(*event)) {
    focusNextChild();
    return true;
  }
  // A refused key returns before the delayed evaluation is started, so it does not put off one
  // already waiting.
  if (FloatPlusKeyRefused(*event)) return true;
  // Started before the box has taken the key, which is enough since the evaluation waits for a
  // pause and then finds the new text.
  FDelayEvaluation.Start(box);
  return false;
}

bool TSBorLogEditorMainForm::EnterIntKeyPress(QLineEdit* box, QKeyEvent* event) {
  if (IsEnterKey(*event)) {
    focusNextChild();
    return true;
  }
  // Gets the box in addition to the key, so the answer can depend on what has been typed already.
  if (IntKeyRefused(*event, *box)) return true;
  FDelayEvaluation.Start(box);
  return false;
}

// For the text boxes and the digits-only boxes. Unlike the two handlers above, Shift with Enter
// goes back to the previous control.
bool TSBorLogEditorMainForm::EditKeyDown(QLineEdit* box, QKeyEvent* event, bool digitsOnly) {
  if (IsEnterKey(*event)) {
    if (event->modifiers() & Qt::ShiftModifier)
      focusPreviousChild();
    else
      focusNextChild();
    return true;
  }
  // A digits-only box takes digits alone among the keys that type.
  const QString text = event->text();
  // Arrow keys have no text, and Backspace or Ctrl+C give a control character that is not
  // printable, so editing keys pass even in a digits-only box.
  const bool types = !text.isEmpty() && text[0].isPrint();
  // The range is compared directly because isDigit would also accept digits of other scripts: 5
  // passes, a full-width ５ and a point are refused.
  if (digitsOnly && types && !(text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')) return true;
  FDelayEvaluation.Start(box);
  return false;
}

// --- the switches of "表示設定", the flag and the water levels ---

void TSBorLogEditorMainForm::ShowFlagCheckClick() {
  // The field is set before UpdateLogView, as in the switches that follow, so that the redraw
  // already uses the new state. Reading the box instead of flipping the field keeps both equal,
  // whoever changed the box.
  FSetting.show_flag = ShowFlagCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowWLCheckClick() {
  FSetting.water_level.show = ShowWLCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowStrainerCheckClick() {
  FSetting.strainer.show = ShowStrainerCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowDepthGaugeCheckClick() {
  FSetting.depth_gauge.show = ShowDepthGaugeCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowLogCheckClick() {
  FSetting.log.show = ShowLogCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowTestAndSamplingCheckClick() {
  FSetting.test_sampling.show = ShowTestAndSamplingCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowResultCheckClick() {
  FSetting.show_result = ShowResultCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowElevationCheckClick() {
  FSetting.show_elevation = ShowElevationCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowDepthCheckClick() {
  FSetting.show_depth = ShowDepthCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowCoodinateCheckClick() {
  FSetting.show_coordinate = ShowCoodinateCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowAngleDirCheckClick() {
  FSetting.show_angle_dir = ShowAngleDirCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowDateCheckClick() {
  FSetting.water_level.show_date = ShowDateCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowYearCheckClick() {
  FSetting.water_level.show_year = ShowYearCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowWLTextCheckClick() {
  FSetting.water_level.show_wl_text = ShowWLTextCheck->isChecked();
  UpdateLogView();
}

void TSBorLogEditorMainForm::ColoringCheckClick() {
  FSetting.water_level.coloring = ColoringCheck->isChecked();
  UpdateLogView();
}

// --- the boxes ---

void TSBorLogEditorMainForm::ScaleBoxExit(QWidget* sender) {
  // The scale is redrawn only when the check returns true. The box is passed next to the sender
  // because the caller decides what the sender is; eventFilter passes the box itself.
  if (CheckScale(ScaleBox, sender, FSetting.scale)) UpdateLogView();
}

// Height and length of the flag share one upper limit, kSLogMaxFlagLength; changing it affects
// both boxes.
void TSBorLogEditorMainForm::FlagHeightBoxExit(QWidget* sender) {
  if (CheckPositiveHundredths(FlagHeightBox, sender, FSetting.flag_height, kSLogMaxFlagLength)) UpdateLogView();
}

void TSBorLogEditorMainForm::FlagLengthBoxExit(QWidget* sender) {
  if (CheckPositiveHundredths(FlagLengthBox, sender, FSetting.flag_length, kSLogMaxFlagLength)) UpdateLogView();
}

// 0 and 180 themselves are allowed. The message spells out the same limits and has to follow any
// change of them.
void TSBorLogEditorMainForm::FlagAngleBoxExit(QWidget* sender) {
  if (CheckIntegerRange(FlagAngleBox, sender, FSetting.flag_angle, 0, 180, u"値の範囲は0～180です")) UpdateLogView();
}

// Free text, taken as typed: there is no check and no message, and an empty box stores an empty
// text.
void TSBorLogEditorMainForm::ElevationReferBoxExit(QWidget*) {
  FSetting.elevation_refer = ElevationReferBox->text();
  UpdateLogView();
}

void TSBorLogEditorMainForm::DepthLabelBoxExit(QWidget*) {
  FSetting.depth_label = DepthLabelBox->text();
  UpdateLogView();
}

// Has its own upper limit, kSLogMaxWidth, not the one of the flag.
void TSBorLogEditorMainForm::PulloutWidthBoxExit(QWidget* sender) {
  if (CheckPositiveHundredths(PulloutWidthBox, sender, FSetting.water_level.pullout_width, kSLogMaxWidth))
    UpdateLogView();
}

// --- view style ---

void TSBorLogEditorMainForm::UseFirstFileFormatRadioClick() {
  // Looks at the first entry alone, not at the first one that is loaded. Without a document there,
  // the version already in the setting stays in force.
  if (!FDocuments.empty() && FDocuments.front().Document) FSetting.version = FDocuments.front().Document->Version.Version;
  FSetting.log_style = lsFirstFileVersion;
  // Comes after the style has been stored, as in the three handlers below, so that the labels are
  // renewed from the new choice.
  UpdatePermeabilityUnitLabels();
  UpdateLogView();
}

void TSBorLogEditorMainForm::UseFileFormatRadioClick() {
  FSetting.log_style = lsFileVersion;
  UpdatePermeabilityUnitLabels();
  UpdateLogView();
}

void TSBorLogEditorMainForm::JacicOldRadioClick() {
  FSetting.log_style = lsJacicOld;
  UpdatePermeabilityUnitLabels();
  UpdateLogView();
}

void TSBorLogEditorMainForm::Jacic2015RadioClick() {
  FSetting.log_style = lsJacic2015;
  UpdatePermeabilityUnitLabels();
  UpdateLogView();
}

// --- the flag ---

void TSBorLogEditorMainForm::FlagLeftSideRadioClick() {
  // Two values stand for the side: 0 for left and 1 for right.
  FSetting.flag_side = 0;
  UpdateLogView();
}

void TSBorLogEditorMainForm::FlagRightSideRadioClick() {
  FSetting.flag_side = 1;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ElevationSetupButtonClick() {
  if (ExecuteSetupElevationDialog(this, FSetting.elevation_type, FSetting.elevation_correct)) UpdateLogView();
}

// Unlike the plain switches it also opens or locks ElevationReferBox. The text in the box is not
// cleared when the switch goes off, so it is back when switched on again.
void TSBorLogEditorMainForm::ChangeElevationReferCheckClick() {
  FSetting.override_datum_symbol = ChangeElevationReferCheck->isChecked();
  ElevationReferBox->setEnabled(FSetting.override_datum_symbol);
  UpdateLogView();
}

// --- the water levels ---

void TSBorLogEditorMainForm::ShowAllWLRadioClick() {
  // Three choices are kept in two flags: all is false and false, first is true and false, selected
  // is false and true. Each of the three handlers writes both, so the two are not left true
  // together. The flags live in different parts of the setting; the one in log_files is carried
  // over by the snapshot of a reset.
  FSetting.water_level.show_only_first = false;
  FSetting.log_files.selected_water_level = false;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowFirstWaterRadioClick() {
  FSetting.water_level.show_only_first = true;
  FSetting.log_files.selected_water_level = false;
  UpdateLogView();
}

void TSBorLogEditorMainForm::ShowSelectedWLRadioClick() {
  FSetting.water_level.show_only_first = false;
  FSetting.log_files.selected_water_level = true;
  // Goes through all listed files before the redraw, which from now on draws by the choices stored
  // for them.
  for (int i = 0; i < static_cast<int>(FSetting.log_files.files.size()); ++i) SyncWaterLevelChoice(i);
  UpdateLogView();
}

void TSBorLogEditorMainForm::SelWLButtonClick() {
  const int count = static_cast<int>(FSetting.log_files.files.size());
  // Brought up to date before the copy below is made, so that the dialog starts from the current
  // readings.
  for (int i = 0; i < count; ++i) SyncWaterLevelChoice(i);
  // The dialog works on a copy, one entry per listed file, taken back only on OK.
  TWaterLevelCopyLists copies = FSetting.log_files.water_level_copies;
  // The copies and the paths must have the same length, as entry and path belong together by
  // position. Missing entries are added empty, surplus ones cut off.
  copies.resize(static_cast<std::size_t>(count));
  QStringList paths;
  for (const TSimpleLogFile& file : FSetting.log_files.files) paths << file.file_name;
  if (!ShowSelectWaterLevelDialog(copies, paths)) return;
  auto& stored = FSetting.log_files.water_level_copies;
  // Matched by position, up to the shorter of the two lists: with three stored entries and two
  // copies the third stays as it is. The same holds for the readings inside an entry.
  for (std::size_t f = 0; f < stored.size() && f < copies.size(); ++f) {
    auto& readings = stored[f].water_levels;
    const auto& chosen = copies[f].water_levels;
    // Just the Draw mark is taken over, so nothing else in a stored reading can be changed by the
    // dialog.
    for (std::size_t r = 0; r < readings.size() && r < chosen.size(); ++r) readings[r].Draw = chosen[r].Draw;
  }
  UpdateLogView();
}

// --- the result order ---

void TSBorLogEditorMainForm::SelectCombinationButtonClick() {
  // Put in order before the copies are taken, so the dialog starts from a normalized arrangement.
  // This stays in the setting even when the dialog is cancelled.
  FSetting.NormalizeResultOrder();
  TBasicSLogGroupSetting nValue = FSetting.n_value;
  TBasicSLogGroupSetting rqd = FSetting.rqd;
  TBasicSLogGroupSetting ps = FSetting.ps_wave;
  if (!ExecuteSetTestResultDialog(nValue, rqd, ps, this)) return;
  // Group and index alone come back from the copies; the other fields of the three results are not
  // touched by this dialog.
  FSetting.n_value.group = nValue.group;
  FSetting.n_value.index = nValue.index;
  FSetting.rqd.group = rqd.group;
  FSetting.rqd.index = rqd.index;
  FSetting.ps_wave.group = ps.group;
  FSetting.ps_wave.index = ps.index;
  UpdateLogView();
}

}  // namespace quicklog
