// Quicklog's setting panels offscreen: the boxes checked when left and applied silently after a
// pause, the key filters, the check boxes and radios writing their fields with one redraw, the
// water-level choice through its dialog, and the elevation and result-order buttons.

#include "QuicklogMainTestSupport.h"

#include "Selwaterleveldlg.h"
#include "Settestresultdlg.h"
#include "Setupelevationdlg.h"
#include "Slogpanelchecks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using quicklog::TSBorLogEditorMainForm;

namespace {

// Sends one key press straight to the widget, with no focus or shown window needed. sendEvent
// delivers before it returns and leaves the event with the caller, so a stack event is right and
// the box can be read on the next line. The text matters as well as the key code, since a line
// edit inserts the text.
void Key(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
}

// The date texts of the water-level marks in a DXF file (one line each).
int DateTexts(const QString& dxf) {
  // Only lines that begin with 2020/ count, so the figure holds for samples read in that year and
  // drawn with the year in front. A date without its year would be missed.
  int count = 0;
  // split hands back copies of its own, so the list outlives the temporary file bytes. The trim
  // drops a carriage return or padding around the group value.
  for (const QByteArray& line : ZrReadFileBytes(dxf).split('\n'))
    if (line.trimmed().startsWith("2020/")) ++count;
  return count;
}

}  // namespace

// Calls each box's exit handler as if the focus had left it and checks four results: the stored
// field, the text shown, the message and the redraw.
TEST_F(QuicklogMain, BoxesAreCheckedWhenLeftWithTheirFamiliesMessages) {
  Start({QlSamplePath(kQlLongSample)});
  // A reference, not a copy: the field lambdas below must read the form's live setting after each
  // handler has run.
  TSimpleBoringLogSettingData& s = Form->FSetting;
  using TExit = void (TSBorLogEditorMainForm::*)(QWidget*);
  // The rows build on one another and must stay in order. Flag height 15 is stored as 1500 by the
  // first row, and the second row's refused 0 expects that same 1500 and the text 15.00 back.
  const struct {
    QLineEdit* box;
    TExit exit;
    // A getter and not a member pointer, because some fields sit in the setting itself and others
    // one level down in water_level.
    std::function<std::int32_t()> field;
    const char16_t* typed;
    // Lengths are held in hundredths, so 15 becomes 1500 and the upper limit 500 becomes 50000.
    // Angle and scale are stored as typed whole numbers.
    std::int32_t stored;
    // An accepted length is rewritten with two decimals and an angle loses its leading zeros, 007
    // to 7, but an accepted scale keeps its text, 0250. A refused entry is replaced by the stored
    // value.
    const char16_t* shown;
    // Null marks an accepted entry, which also decides whether a redraw is expected.
    const char16_t* message;
  } cases[] = {
      {Form->FlagHeightBox, &TSBorLogEditorMainForm::FlagHeightBoxExit, [&] { return s.flag_height; }, u"15", 1500,
       u"15.00", nullptr},
      {Form->FlagHeightBox, &TSBorLogEditorMainForm::FlagHeightBoxExit, [&] { return s.flag_height; }, u"0", 1500,
       u"15.00", u"値が0以下です"},
      {Form->FlagLengthBox, &TSBorLogEditorMainForm::FlagLengthBoxExit, [&] { return s.flag_length; }, u"0.00", 2000,
       u"20.00", u"値が0以下です"},
      {Form->PulloutWidthBox, &TSBorLogEditorMainForm::PulloutWidthBoxExit,
       [&] { return s.water_level.pullout_width; }, u"0", 1400, u"14.00", u"値が0以下です"},
      {Form->PulloutWidthBox, &TSBorLogEditorMainForm::PulloutWidthBoxExit,
       [&] { return s.water_level.pullout_width; }, u"1.2.3", 1400, u"14.00", u"数値ではありません"},
      {Form->FlagAngleBox, &TSBorLogEditorMainForm::FlagAngleBoxExit, [&] { return s.flag_angle; }, u"181", 0, u"0",
       u"値の範囲は0～180です"},
      {Form->FlagAngleBox, &TSBorLogEditorMainForm::FlagAngleBoxExit, [&] { return s.flag_angle; }, u"180", 180,
       u"180", nullptr},
      {Form->FlagAngleBox, &TSBorLogEditorMainForm::FlagAngleBoxExit, [&] { return s.flag_angle; }, u"", 180, u"180",
       u"数値ではありません"},
      {Form->FlagAngleBox, &TSBorLogEditorMainForm::FlagAngleBoxExit, [&] { return s.flag_angle; }, u"007", 7, u"7",
       nullptr},
      {Form->ScaleBox, &TSBorLogEditorMainForm::ScaleBoxExit, [&] { return s.scale; }, u"0", 100, u"100",
       u"値が0以下です"},
      {Form->ScaleBox, &TSBorLogEditorMainForm::ScaleBoxExit, [&] { return s.scale; }, u"0250", 250, u"0250",
       nullptr},
      // Above what a page can draw: the range message, the field kept.
      {Form->ScaleBox, &TSBorLogEditorMainForm::ScaleBoxExit, [&] { return s.scale; }, u"10001", 250, u"250",
       u"値の範囲は1～10000です"},
      {Form->ScaleBox, &TSBorLogEditorMainForm::ScaleBoxExit, [&] { return s.scale; }, u"1000000000", 250, u"250",
       u"値の範囲は1～10000です"},
      {Form->ScaleBox, &TSBorLogEditorMainForm::ScaleBoxExit, [&] { return s.scale; }, u"10000", 10000, u"10000",
       nullptr},
      {Form->FlagHeightBox, &TSBorLogEditorMainForm::FlagHeightBoxExit, [&] { return s.flag_height; }, u"10000000",
       1500, u"15.00", u"値の範囲は0.01～500.00です"},
      {Form->FlagHeightBox, &TSBorLogEditorMainForm::FlagHeightBoxExit, [&] { return s.flag_height; }, u"500", 50000,
       u"500.00", nullptr},
      {Form->FlagLengthBox, &TSBorLogEditorMainForm::FlagLengthBoxExit, [&] { return s.flag_length; }, u"500.01",
       2000, u"20.00", u"値の範囲は0.01～500.00です"},
      {Form->PulloutWidthBox, &TSBorLogEditorMainForm::PulloutWidthBoxExit, [&] { return s.water_level.pullout_width; },
       u"10000000", 1400, u"14.00", u"値の範囲は0.01～500.00です"},
      {Form->PulloutWidthBox, &TSBorLogEditorMainForm::PulloutWidthBoxExit, [&] { return s.water_level.pullout_width; },
       u"500", 50000, u"500.00", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
    Messages->Clear();
    const int layouts = Form->LayoutCount();
    // setText goes round the key filters, which is how 1.2.3 and the empty text reach the handler
    // at all.
    c.box->setText(QString::fromUtf16(c.typed));
    (Form.get()->*c.exit)(c.box);
    EXPECT_EQ(c.field(), c.stored);
    EXPECT_EQ(c.box->text(), QString::fromUtf16(c.shown));
    EXPECT_EQ(Messages->Texts(), c.message ? QStringList{QString::fromUtf16(c.message)} : QStringList());
    // A refused entry must not redraw, and an accepted one redraws exactly once.
    EXPECT_EQ(Form->LayoutCount(), layouts + (c.message ? 0 : 1));
  }
}

TEST_F(QuicklogMain, PauseAppliesSilentlyAndLeavingTheBoxTalks) {
  Start({QlSamplePath(kQlLongSample)});
  // An accepted key starts the pause of that box.
  Form->FlagHeightBox->setText(QString());
  // The box was emptied first, so the text afterwards is this key alone.
  Key(Form->FlagHeightBox, Qt::Key_3, u"3"_s);
  EXPECT_TRUE(Form->FDelayEvaluation.IsPending());
  EXPECT_EQ(Form->FlagHeightBox->text(), u"3"_s);
  // After the pause a valid value is applied without rewriting the box.
  const int layouts = Form->LayoutCount();
  // The pause handler is called by hand, so the test neither waits for the timer nor depends on
  // its length.
  Form->OnTypingPaused(Form->FlagHeightBox);
  EXPECT_EQ(Form->FSetting.flag_height, 300);
  // The field already holds 300, yet the box keeps 3 and not 3.00. Rewriting it here would change
  // the text and move the cursor under someone still typing.
  EXPECT_EQ(Form->FlagHeightBox->text(), u"3"_s);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  // An invalid one changes nothing and says nothing; leaving the box then says it.
  Form->FlagHeightBox->setText(u"0"_s);
  // A 0 may be the start of 0.5, so the pause leaves both text and field alone and keeps quiet.
  Form->OnTypingPaused(Form->FlagHeightBox);
  EXPECT_TRUE(Messages->Texts().isEmpty());
  EXPECT_EQ(Form->FSetting.flag_height, 300);
  EXPECT_EQ(Form->FlagHeightBox->text(), u"0"_s);
  Form->FlagHeightBoxExit(Form->FlagHeightBox);
  EXPECT_EQ(Messages->Texts(), QStringList{u"値が0以下です"_s});
  // Leaving the box restores the last good value, 300, in its full two-decimal form.
  EXPECT_EQ(Form->FlagHeightBox->text(), u"3.00"_s);
  // The text boxes take what is typed; a control without a row is ignored.
  Form->ElevationReferBox->setText(u"D.L."_s);
  Form->OnTypingPaused(Form->ElevationReferBox);
  EXPECT_EQ(Form->FSetting.elevation_refer, u"D.L."_s);
  Form->DepthLabelBox->setText(u"L="_s);
  Form->DepthLabelBoxExit(Form->DepthLabelBox);
  EXPECT_EQ(Form->FSetting.depth_label, u"L="_s);
  // A check box has no entry among the typing boxes. Nothing is expected afterwards; the call only
  // has to return.
  Form->OnTypingPaused(Form->ShowFlagCheck);
}

TEST_F(QuicklogMain, KeyFiltersSwallowWhatTheBoxesDoNotTake) {
  Start({QlSamplePath(kQlLongSample)});
  // Decimal boxes: digits, the point, Backspace; no minus, no Ctrl+V, no letters.
  QLineEdit* box = Form->FlagLengthBox;
  box->setText(u"1"_s);
  // With the cursor at the start a signed box would take a minus, so its refusal here comes from
  // the kind of box and not from the position.
  box->setCursorPosition(0);
  Key(box, Qt::Key_Minus, u"-"_s);
  // Ctrl+V arrives with a control character as its text. If it got through, the line edit would
  // paste the clipboard and bypass the filter.
  Key(box, Qt::Key_V, u"\x16"_s, Qt::ControlModifier);
  Key(box, Qt::Key_A, u"a"_s);
  EXPECT_EQ(box->text(), u"1"_s);
  // Moved behind the 1, so that the point and the 5 append to give 1.5.
  box->setCursorPosition(1);
  Key(box, Qt::Key_Period, u"."_s);
  Key(box, Qt::Key_5, u"5"_s);
  EXPECT_EQ(box->text(), u"1.5"_s);
  // Backspace carries no text, so a filter that looked only for digits and the point would swallow
  // it.
  Key(box, Qt::Key_Backspace, QString());
  EXPECT_EQ(box->text(), u"1."_s);
  // Digits-only boxes with EditKeyDown: no point there.
  Form->FlagAngleBox->setText(u"4"_s);
  Form->FlagAngleBox->setCursorPosition(1);
  // The point is dropped and the 5 after it is taken, so 4 becomes 45.
  Key(Form->FlagAngleBox, Qt::Key_Period, u"."_s);
  Key(Form->FlagAngleBox, Qt::Key_5, u"5"_s);
  EXPECT_EQ(Form->FlagAngleBox->text(), u"45"_s);
  // Signed integer boxes: a minus only at the start.
  QLineEdit signedBox;
  signedBox.setText(u"12"_s);
  // These events are never sent. The filter functions are asked directly, and the integer one
  // needs the box as well because its answer for a minus depends on the cursor.
  const QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, u"-"_s);
  const QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, u"\x16"_s);
  signedBox.setCursorPosition(1);
  EXPECT_TRUE(quicklog::IntKeyRefused(minus, signedBox));
  signedBox.setCursorPosition(0);
  EXPECT_FALSE(quicklog::IntKeyRefused(minus, signedBox));
  // The cursor is still at the start, where a minus has just been allowed, so this refusal is due
  // to the key itself.
  EXPECT_TRUE(quicklog::IntKeyRefused(paste, signedBox));
  EXPECT_TRUE(quicklog::FloatPlusKeyRefused(minus));
}

TEST_F(QuicklogMain, EveryCheckBoxAndRadioWritesItsFieldWithOneRedraw) {
  // A log must be open, since the first-file radio takes its version, 400 here, from the document.
  Start({QlSamplePath(kQlLongSample)});
  TSimpleBoringLogSettingData& s = Form->FSetting;
  // Each check box is clicked once, so the expected value tells its starting state: a negated
  // field was on before the click, a plain one was off. A changed default therefore needs its row
  // turned round.
  const struct {
    QAbstractButton* control;
    std::function<bool()> written;  // the field after the click
  } cases[] = {
      {Form->ShowFlagCheck, [&] { return !s.show_flag; }},
      {Form->ShowWLCheck, [&] { return !s.water_level.show; }},
      {Form->ShowStrainerCheck, [&] { return s.strainer.show; }},
      {Form->ShowDepthGaugeCheck, [&] { return !s.depth_gauge.show; }},
      {Form->ShowLogCheck, [&] { return !s.log.show; }},
      {Form->ShowTestAndSamplingCheck, [&] { return !s.test_sampling.show; }},
      {Form->ShowResultCheck, [&] { return !s.show_result; }},
      {Form->ShowElevationCheck, [&] { return !s.show_elevation; }},
      {Form->ChangeElevationReferCheck, [&] { return s.override_datum_symbol && Form->ElevationReferBox->isEnabled(); }},
      {Form->ShowDepthCheck, [&] { return !s.show_depth; }},
      {Form->ShowCoodinateCheck, [&] { return s.show_coordinate; }},
      {Form->ShowAngleDirCheck, [&] { return s.show_angle_dir; }},
      {Form->ShowDateCheck, [&] { return !s.water_level.show_date; }},
      {Form->ShowYearCheck, [&] { return !s.water_level.show_year; }},
      {Form->ShowWLTextCheck, [&] { return s.water_level.show_wl_text; }},
      {Form->ColoringCheck, [&] { return s.water_level.coloring; }},
      {Form->UseFileFormatRadio, [&] { return s.log_style == lsFileVersion; }},
      {Form->JacicOldRadio, [&] { return s.log_style == lsJacicOld; }},
      {Form->Jacic2015Radio, [&] { return s.log_style == lsJacic2015; }},
      {Form->UseFirstFileFormatRadio, [&] { return s.log_style == lsFirstFileVersion && s.version == 400; }},
      {Form->FlagLeftSideRadio, [&] { return s.flag_side == 0; }},
      {Form->FlagRightSideRadio, [&] { return s.flag_side == 1; }},
      {Form->ShowFirstWaterRadio, [&] { return s.water_level.show_only_first && !s.log_files.selected_water_level; }},
      {Form->ShowSelectedWLRadio, [&] { return !s.water_level.show_only_first && s.log_files.selected_water_level; }},
      {Form->ShowAllWLRadio, [&] { return !s.water_level.show_only_first && !s.log_files.selected_water_level; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    const int layouts = Form->LayoutCount();
    // click acts as the user would and emits clicked, which setChecked does not.
    c.control->click();
    EXPECT_TRUE(c.written());
    // Choosing a radio also switches its neighbour off, but the pair must give one redraw and not
    // two.
    EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  }
  // Filling the panels writes the same fields back and draws nothing.
  const int layouts = Form->LayoutCount();
  // A real copy, because s refers to the setting that the next call might alter.
  const TSimpleBoringLogSettingData before = s;
  // Setting the controls from code changes their state, and without a guard their handlers could
  // write fields or redraw.
  Form->UpdateControlsFromSetting();
  EXPECT_EQ(Form->LayoutCount(), layouts);
  EXPECT_TRUE(s == before);
}

TEST_F(QuicklogMain, ChoicesWithoutLogsOrDocumentsOnlyDoWhatTheyCan) {
  Start();  // the sample, no listed log
  int layouts = Form->LayoutCount();
  // With no listed log there are no readings to pick from, yet the choice is stored and drawn.
  Form->ShowSelectedWLRadio->click();
  EXPECT_TRUE(Form->FSetting.log_files.selected_water_level);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  Form->LeftSideRadio->click();
  // The side is remembered as the placement even though there is no list entry to carry it.
  EXPECT_EQ(Form->FPlacement, 0);
  EXPECT_TRUE(Form->FSetting.log_files.files.empty());
  Close();
  // A window not shown yet has no document: the first file's version stays.
  Form = std::make_unique<TSBorLogEditorMainForm>();
  Form->FSetting.version = 210;
  // Called directly, as the window was never shown. Without a first document there is no version
  // to take, so 210 must survive.
  Form->UseFirstFileFormatRadioClick();
  EXPECT_EQ(Form->FSetting.version, 210);
}

TEST_F(QuicklogMain, UntickedReadingsAreNoLongerDrawnAndACancelChangesNothing) {
  Start({QlSamplePath(kQlLongSample)});
  const QString before = Temp(u"before.dxf"_s);
  const QString after = Temp(u"after.dxf"_s);
  {
    // The answer to the save dialog holds only inside this block, so the later export can be given
    // a name of its own.
    TQlFileDialogs dialogs({before});
    Form->MenuItem(u"mfdConvertDxf"_s)->trigger();
  }
  const int drawn = DateTexts(before);
  // The count before must be above zero, or the zero at the end would prove nothing.
  ASSERT_GT(drawn, 2);
  // The ticks only take effect in this mode, so it is chosen before the dialog is used.
  Form->ShowSelectedWLRadio->click();
  const auto copies = Form->FSetting.log_files.water_level_copies;
  ASSERT_EQ(copies.size(), 1u);
  // Readings 0 and 1 are written by index below, so a shorter list has to stop the test here.
  ASSERT_GE(copies[0].water_levels.size(), 2u);
  // Cancelled: nothing changes, no redraw.
  TSelectWaterLevelDialog::ModalHook = [](TSelectWaterLevelDialog& dialog) {
    // Everything is unticked before the cancel, so that a dialog writing straight into the setting
    // would be caught.
    dialog.UncheckAllButton->click();
    dialog.CancelButton->click();
  };
  int layouts = Form->LayoutCount();
  Form->SelWLButton->click();
  EXPECT_EQ(Form->FSetting.log_files.water_level_copies, copies);
  EXPECT_EQ(Form->LayoutCount(), layouts);
  // Two readings unticked: stored, and left out of the drawing.
  TSelectWaterLevelDialog::ModalHook = [](TSelectWaterLevelDialog& dialog) {
    dialog.UncheckAllButton->click();
    dialog.CheckAllButton->click();
    dialog.StoreChecks();
    dialog.ApplyButton->click();
  };
  // The flags are cleared in the setting itself, so the dialog opens on readings that are off and
  // its ticks have something to change.
  Form->FSetting.log_files.water_level_copies[0].water_levels[0].Draw = false;
  Form->FSetting.log_files.water_level_copies[0].water_levels[1].Draw = false;
  Form->SelWLButton->click();  // all ticked again in the dialog
  EXPECT_TRUE(Form->FSetting.log_files.water_level_copies[0].water_levels[0].Draw);
  TSelectWaterLevelDialog::ModalHook = [](TSelectWaterLevelDialog& dialog) {
    // No StoreChecks call this time: Apply alone has to carry the cleared ticks back into the
    // setting.
    dialog.UncheckAllButton->click();
    dialog.ApplyButton->click();
  };
  Form->SelWLButton->click();
  for (const TDateWaterInfo& reading : Form->FSetting.log_files.water_level_copies[0].water_levels)
    EXPECT_FALSE(reading.Draw);
  // The hook is static and would go on answering this dialog in later tests.
  TSelectWaterLevelDialog::ModalHook = nullptr;
  {
    TQlFileDialogs dialogs({after});
    Form->MenuItem(u"mfdConvertDxf"_s)->trigger();
  }
  EXPECT_EQ(DateTexts(after), 0);
}

TEST_F(QuicklogMain, ElevationAndResultOrderButtonsRedrawOnlyWhenConfirmed) {
  Start({QlSamplePath(kQlLongSample)});
  int layouts = Form->LayoutCount();
  quicklog::TSetupElevationDialog::ModalHook = [](quicklog::TSetupElevationDialog& dialog) {
    dialog.ElevationReferRadio->setChecked(true);
    dialog.ElevationCorrectBox->setText(u"2.5"_s);
    // Setting the text does not leave the box, so its exit handler is called before OK to take the
    // value over.
    dialog.ElevationCorrectBoxExit();
    dialog.OkButton->click();
  };
  Form->ElevationSetupButton->click();
  EXPECT_EQ(Form->FSetting.elevation_type, 3);
  // The correction is kept in units of a hundred-thousandth: 2.5 gives 250000.
  EXPECT_EQ(Form->FSetting.elevation_correct, 250000);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  quicklog::TSetupElevationDialog::ModalHook = [](quicklog::TSetupElevationDialog& dialog) {
    // Another choice is made before the cancel, so the type staying at 3 shows that it was thrown
    // away.
    dialog.TokyoPaleRadio->setChecked(true);
    dialog.CancelButton->click();
  };
  Form->ElevationSetupButton->click();
  EXPECT_EQ(Form->FSetting.elevation_type, 3);
  quicklog::TSetupElevationDialog::ModalHook = nullptr;

  // Counted afresh, so the result-order dialog is measured by itself.
  layouts = Form->LayoutCount();
  quicklog::TSetTestResultDialog::ModalHook = [](quicklog::TSetTestResultDialog& dialog) {
    dialog.RQD2Radio->click();
    // The swap follows the radio click, so it works on the choice just made, and the groups
    // checked below are the outcome of both steps.
    dialog.Swap1and2ButtonClick();
    dialog.ApplyButton->click();
  };
  Form->SelectCombinationButton->click();
  EXPECT_EQ(Form->FSetting.n_value.group, 0);
  EXPECT_EQ(Form->FSetting.rqd.group, 1);
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
  quicklog::TSetTestResultDialog::ModalHook = nullptr;
}
