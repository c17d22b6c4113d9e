// Changing Wellgauge's chart setting on the real window: the edit boxes in their loud form (the
// box left) and silent form (the typing delay), the key filters, the check boxes and radios with
// the keys they write, and the setting files: New, Open, Save, Save as, the saved-setting list.

#include "WellgaugeMainTestSupport.h"

#include "AddBoringLogSettingDlg.h"
#include "Boringlogsettinglistmanager.h"
#include "PrioritySelectDlg.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "ZrRefusedSettingFile.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>

#include <cerrno>

namespace {

// The values at the given dotted paths of a JSON file, read by the system's Python.
QStringList PythonValues(const QString& file, const QStringList& paths) {
  // The script follows each dotted path through nested objects and prints the value as JSON on a
  // line of its own. Text therefore keeps its quotes: a stored left comes back as "left" with
  // them, a boolean as true or false.
  const QString script = QStringLiteral(
      "import json,sys\n"
      "d=json.load(open(sys.argv[1],encoding='utf-8'))\n"
      "for p in sys.argv[2:]:\n"
      "  v=d\n"
      "  for k in p.split('.'): v=v[k]\n"
      "  print(json.dumps(v))\n");
  QProcess python;
  python.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, script, file} + paths);
  // If Python cannot be started or does not end within ten seconds the list is empty, so the
  // caller's comparison fails and the test does not hang.
  if (!python.waitForFinished(10000)) return {};
  // The output ends with a line break; skipping empty parts keeps it from adding an empty value.
  return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

// --- the edit boxes ---

TEST_F(WellgaugeMain, ScaleBoxAppliesSilentlyAfterTheDelayAndRefusesWhenLeft) {
  Start({Sample(k2189)});
  Form->msExpandModeClick();
  int draws = Form->DrawCount();
  // Typing and pausing goes the silent way: the value is applied after the delay, without a
  // message and without leaving the box.
  TypeAndPause(Form->ScaleBox, u"25"_s);
  EXPECT_EQ(Form->FSetting.expand_mode.scale, 25);
  EXPECT_EQ(Form->DrawCount(), draws + 1);
  EXPECT_EQ(Messages->Count(), 0);
  // 0: nothing while typing; leaving the box says so and puts 25 back.
  draws = Form->DrawCount();
  TypeAndPause(Form->ScaleBox, u"0"_s);
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Form->ScaleBox->text(), u"0"_s);
  EXPECT_EQ(Form->DrawCount(), draws);
  // Leaving the box checks the same 0 loudly. The text goes back to the stored value, so box and
  // setting agree again.
  Leave(Form->ScaleBox);
  EXPECT_EQ(Messages->Texts(), QStringList{u"値が0以下です"_s});
  EXPECT_EQ(Form->ScaleBox->text(), u"25"_s);
  EXPECT_EQ(Form->FSetting.expand_mode.scale, 25);
  // What passes the integer test but does not convert counts as -1; letters are no number; a
  // scale beyond 10000 overflows the chart's coordinates.
  const std::pair<QString, QString> refused[] = {{u"-"_s, u"値が0以下です"_s},
                                                 {u"99999999999"_s, u"値が0以下です"_s},
                                                 {u"2a"_s, u"数値ではありません"_s},
                                                 {u"10001"_s, u"値の範囲は1～10000です"_s},
                                                 {u"1000000000"_s, u"値の範囲は1～10000です"_s}};
  // setText puts the text in as a whole, without key strokes. 99999999999 does not fit 32 bits and
  // becomes -1, hence the message for values of 0 or less; 1000000000 does fit and is refused by
  // the range.
  for (const auto& [text, message] : refused) {
    Messages->Clear();
    Form->ScaleBox->setText(text);
    Leave(Form->ScaleBox);
    EXPECT_EQ(Messages->Texts(), QStringList{message}) << text.toStdString();
    EXPECT_EQ(Form->FSetting.expand_mode.scale, 25);
  }
  // The upper limit itself is allowed.
  Form->ScaleBox->setText(u"10000"_s);
  Leave(Form->ScaleBox);
  EXPECT_EQ(Form->FSetting.expand_mode.scale, 10000);
}

// The cases run in order on one window, and a refused value falls back to what an earlier case
// stored. Moving or removing a row can change what the rows behind it should show.
TEST_F(WellgaugeMain, NumberBoxesCheckWhenLeft) {
  Start({Sample(k2189)});
  struct TCase {
    QLineEdit* box;
    QString text;
    QString message;  // empty: accepted
    QString shown;    // the box's text afterwards
    // A function and not a value: the table is filled before the first case runs, so the setting
    // has to be read after the box was left.
    std::function<std::int32_t()> stored;
    std::int32_t expected;
  };
  auto& s = Form->FSetting;
  auto& e = s.expand_mode;
  // The boxes convert differently. The depth step counts 1/1000 m and cuts off: 1.2345 is stored
  // as 1234, and 0.0004 becomes 0 and is refused. The flag height counts 1/100 mm and rounds:
  // 12.345 becomes 1235 and shows 12.35. Both elevation boxes store 1.2345 as 123450, but one
  // shows four decimals and the other two. The upper depth may be 0 or negative; the lower has to
  // be above 0, and stays empty while unset.
  const TCase cases[] = {
      {Form->DepthStepBox, u"1.2.3"_s, u"数値ではありません"_s, u"1.00"_s, [&] { return e.depth_gauge.step; }, 1000},
      {Form->DepthStepBox, u"1.2345"_s, {}, u"1.23"_s, [&] { return e.depth_gauge.step; }, 1234},
      {Form->DepthStepBox, u"0.0004"_s, u"値が0以下です"_s, u"1.23"_s, [&] { return e.depth_gauge.step; }, 1234},
      {Form->GaugeDepthStepBox, u"0"_s, u"値が0以下です"_s, u"1.00"_s, [&] { return e.depth_gauge.line_step; }, 1000},
      {Form->ElevationCorrectBox, u"1.2345"_s, {}, u"1.2345"_s, [&] { return e.elevation_correct; }, 123450},
      {Form->SimpleElevationCorrectBox, u"1.2345"_s, {}, u"1.23"_s, [&] { return s.simple_mode.elevation_correct; }, 123450},
      {Form->SimpleElevationCorrectBox, u"x"_s, u"数値ではありません"_s, u"1.23"_s, [&] { return s.simple_mode.elevation_correct; }, 123450},
      {Form->FlagHeightBox, u"12.345"_s, {}, u"12.35"_s, [&] { return e.flag_height; }, 1235},
      // Beyond 500 mm a flag times the scale overflows the chart's coordinates.
      {Form->FlagHeightBox, u"500"_s, {}, u"500.00"_s, [&] { return e.flag_height; }, 50000},
      {Form->FlagHeightBox, u"500.01"_s, u"値の範囲は0.01～500.00です"_s, u"500.00"_s, [&] { return e.flag_height; }, 50000},
      {Form->FlagHeightBox, u"10000000"_s, u"値の範囲は0.01～500.00です"_s, u"500.00"_s, [&] { return e.flag_height; }, 50000},
      {Form->FlagLengthBox, u"0"_s, u"値が0以下です"_s, u"20.00"_s, [&] { return e.flag_length; }, 2000},
      {Form->FlagLengthBox, u"500.01"_s, u"値の範囲は0.01～500.00です"_s, u"20.00"_s, [&] { return e.flag_length; }, 2000},
      {Form->FlagAngleBox, u"0"_s, {}, u"0"_s, [&] { return e.flag_angle; }, 0},
      {Form->FlagAngleBox, u"180"_s, {}, u"180"_s, [&] { return e.flag_angle; }, 180},
      {Form->FlagAngleBox, u"181"_s, u"値の範囲は0～180です"_s, u"180"_s, [&] { return e.flag_angle; }, 180},
      {Form->FlagAngleBox, u"-"_s, u"数値ではありません"_s, u"180"_s, [&] { return e.flag_angle; }, 180},
      {Form->SubdecimalBox, u"4"_s, {}, u"4"_s, [&] { return e.depth_gauge.subdecimals; }, 4},
      {Form->SubdecimalBox, u"5"_s, u"値の設定範囲は0～4です"_s, u"4"_s, [&] { return e.depth_gauge.subdecimals; }, 4},
      {Form->UpperDepthEdit, u"0"_s, {}, u"0.00"_s, [&] { return s.top.GetValue(); }, 0},
      {Form->UpperDepthEdit, u"-1.5"_s, {}, u"-1.50"_s, [&] { return s.top.GetValue(); }, -150000},
      {Form->UpperDepthEdit, u"0.01"_s, u"上端は0m以下である必要があります"_s, u"-1.50"_s, [&] { return s.top.GetValue(); }, -150000},
      {Form->LowerDepthEdit, u"0"_s, u"下端は0mより大きい深度である必要があります"_s, QString(), [&] { return s.bottom.GetValue(); }, kNoValueInt},
      {Form->LowerDepthEdit, u"12.5"_s, {}, u"12.50"_s, [&] { return s.bottom.GetValue(); }, 1250000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE((c.box->objectName() + u' ' + c.text).toStdString());
    Messages->Clear();
    const int draws = Form->DrawCount();
    c.box->setText(c.text);
    // The test does not type here, so it is leaving the box that checks and stores the text.
    Leave(c.box);
    EXPECT_EQ(Messages->Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(c.box->text(), c.shown);
    EXPECT_EQ(c.stored(), c.expected);
    // An accepted value draws the chart once; a refused one leaves it as it is.
    EXPECT_EQ(Form->DrawCount(), draws + (c.message.isEmpty() ? 1 : 0));
  }
  // The reference boxes keep the trimmed text.
  Form->ElevationReferBox->setText(u"  D.L. "_s);
  // Trimming happens on leaving: the blanks go from the box as well as from the stored text.
  Leave(Form->ElevationReferBox);
  EXPECT_EQ(e.elevation_refer, u"D.L."_s);
  EXPECT_EQ(Form->ElevationReferBox->text(), u"D.L."_s);
}

TEST_F(WellgaugeMain, SilentApplyIgnoresRefusedValuesAndKeepsTheTypedText) {
  Start({Sample(k2189)});
  TypeAndPause(Form->DepthStepBox, u"1.2345"_s);
  // The fourth decimal is cut off in the setting, as when the box is left, but the box keeps it:
  // rewriting the text now would disturb someone still typing.
  EXPECT_EQ(Form->FSetting.expand_mode.depth_gauge.step, 1234);
  EXPECT_EQ(Form->DepthStepBox->text(), u"1.2345"_s);  // rewritten only when left
  TypeAndPause(Form->FlagAngleBox, u"181"_s);
  EXPECT_EQ(Messages->Count(), 0);
  // The angle stays at the 0 it had, while the refused 181 stays in the box until it is left.
  EXPECT_EQ(Form->FSetting.expand_mode.flag_angle, 0);
  EXPECT_EQ(Form->FlagAngleBox->text(), u"181"_s);
  // Values beyond what the chart draws are not applied while typed either.
  const int scale = Form->FSetting.expand_mode.scale;
  const int height = Form->FSetting.expand_mode.flag_height;
  // Both numbers convert without trouble, so it is the range check that has to hold them back,
  // here without a message.
  TypeAndPause(Form->ScaleBox, u"1000000000"_s);
  TypeAndPause(Form->FlagHeightBox, u"10000000"_s);
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Form->FSetting.expand_mode.scale, scale);
  EXPECT_EQ(Form->FSetting.expand_mode.flag_height, height);
}

TEST_F(WellgaugeMain, KeyFiltersDropWhatIsNoNumber) {
  Start();
  // The box starts empty, so the text afterwards is made up of the keys the filter let through.
  Form->DepthStepBox->clear();
  // The letter and the minus sign are dropped, the digits and the point pass: 1a.-5 becomes 1.5.
  QTest::keyClicks(Form->DepthStepBox, u"1a.-5"_s);
  EXPECT_EQ(Form->DepthStepBox->text(), u"1.5"_s);
  Form->UpperDepthEdit->clear();
  // The first minus is typed into an empty box and passes; the second comes behind the 1 and is
  // dropped.
  QTest::keyClicks(Form->UpperDepthEdit, u"-1-.5"_s);  // "-" only at the caret's start
  EXPECT_EQ(Form->UpperDepthEdit->text(), u"-1.5"_s);
  Form->ElevationReferBox->clear();
  QTest::keyClicks(Form->ElevationReferBox, u"G.L."_s);  // the plain filter passes everything
  EXPECT_EQ(Form->ElevationReferBox->text(), u"G.L."_s);
  // Enter is swallowed and moves on to the next control: the box's value is checked loudly.
  Form->show();
  // The box has to be on view to take the keyboard focus, so the simple chart is chosen and the
  // panels are opened first.
  Form->msSimpleModeClick();
  Form->CategoryPanelGroup1->ExpandAll();
  // Focus goes to widgets of the active window, so the form is made active and the events are run
  // before the key is sent.
  QApplication::setActiveWindow(Form.get());
  Form->UpperDepthEdit->setFocus();
  QCoreApplication::processEvents();
  // 0 is the value the box has to return to when 0.01 is refused.
  Form->FSetting.top = TDepth(0);
  Form->UpperDepthEdit->setText(u"0.01"_s);
  QTest::keyClick(Form->UpperDepthEdit, Qt::Key_Return);
  EXPECT_EQ(Messages->Texts(), QStringList{u"上端は0m以下である必要があります"_s});
  EXPECT_EQ(Form->UpperDepthEdit->text(), u"0.00"_s);
  // Where the platform gives no widget the focus, there is nothing to compare and the step is left
  // out.
  if (QApplication::focusWidget()) {
    EXPECT_NE(QApplication::focusWidget(), Form->UpperDepthEdit);
  }
}

// --- check boxes, radios and the other controls ---

TEST_F(WellgaugeMain, EveryCheckAndRadioWritesItsKey) {
  // A new window shows the standard setting, so one click on a control turns its value away from
  // the standard, and the value in the file can be told from one that was not written.
  Start({Sample(k2189)});
  struct TCase {
    QAbstractButton* control;
    // The dotted path of the key in the setting file, as PythonValues takes it.
    QString path;
    QString value;  // as JSON after the click
  };
  // Radios write words and not numbers: the third button for the log text gives "engineer", the
  // first for the hatch colour "none". The clicks add up, as the setting is not reset between the
  // rows.
  const TCase cases[] = {
      {Form->SimplePrintA4OnePageCheck, u"simple_mode.print_a4_one_page"_s, u"false"_s},
      {Form->SimpleShowColorCheck, u"simple_mode.show_color"_s, u"false"_s},
      {Form->SimpleShowLegendCheck, u"simple_mode.show_legend"_s, u"false"_s},
      {Form->SCatLegendLeftRadio, u"simple_mode.legend_pos"_s, u"\"left\""_s},
      {Form->SimpleShowElevationCheck, u"simple_mode.show_elevation"_s, u"false"_s},
      {Form->SimpleUseFileElevationCheck, u"simple_mode.use_file_elevation"_s, u"false"_s},
      {Form->SetDepthRangeCheck, u"fix_depth_range"_s, u"true"_s},
      {Form->ShowFlagCheck, u"expand_mode.flags.show_flag"_s, u"false"_s},
      {Form->ShowStrainerCheck, u"expand_mode.strainer.show"_s, u"true"_s},
      {Form->ShowDepthGaugeCheck, u"expand_mode.depth_gauge.show"_s, u"false"_s},
      {Form->ShowLogCheck, u"expand_mode.log.show"_s, u"false"_s},
      {Form->ShowLegendCheck, u"expand_mode.show_legend"_s, u"false"_s},
      {Form->FlagLeftSideRadio, u"expand_mode.flags.flag_side"_s, u"\"left\""_s},
      {Form->ShowElevationCheck, u"expand_mode.flags.show_elevation"_s, u"false"_s},
      {Form->UseFileElevationCheck, u"expand_mode.flags.use_file_elevation"_s, u"false"_s},
      {Form->ShowDepthCheck, u"expand_mode.flags.show_depth"_s, u"false"_s},
      {Form->ShowCoodinateCheck, u"expand_mode.flags.show_coodinate"_s, u"true"_s},
      {Form->ShowAngleDirCheck, u"expand_mode.flags.show_angle_dir"_s, u"true"_s},
      {Form->ShowByStepRadio, u"expand_mode.depth_gauge.depth_step"_s, u"\"step\""_s},
      {Form->HachColorRadios->Button(0), u"expand_mode.log.hach_color"_s, u"\"none\""_s},
      {Form->ShowLogTextRadios->Button(2), u"expand_mode.log.show_boring_log_text"_s, u"\"engineer\""_s},
      {Form->ExpandDecorationNoRadio, u"expand_mode.log.expand_decoration"_s, u"false"_s},
      {Form->AddTuffeciousByTuffClayCheck, u"expand_mode.log.tuffecious_by_tuff_clay"_s, u"true"_s},
      {Form->ShowCasingDepthCheck, u"expand_mode.show_casing_depth"_s, u"true"_s},
      {Form->ShowBottomDepthCheck, u"expand_mode.show_bottom_depth"_s, u"true"_s},
      {Form->ShowWLLineCheck, u"expand_mode.show_wl_line"_s, u"true"_s},
      {Form->ShowFlowCheck, u"expand_mode.show_flow"_s, u"false"_s},
  };
  QStringList paths, expected;
  for (const TCase& c : cases) {
    const int draws = Form->DrawCount();
    // click() does nothing on a disabled button, so the one added drawing also shows that the
    // control can be used at this point.
    c.control->click();
    EXPECT_EQ(Form->DrawCount(), draws + 1) << c.path.toStdString();
    paths << c.path;
    expected << c.value;
  }
  const QString file = Temp(u"keys.vbgwset"_s);
  // The file is written once after all the clicks, so a control that undid the key of an earlier
  // row would show up too.
  ASSERT_TRUE(Form->FSetting.WriteJson(file));
  EXPECT_EQ(PythonValues(file, paths), expected);
}

TEST_F(WellgaugeMain, ShowingASettingStoresNothingBack) {
  Start({Sample(k2189)});
  Form->FSetting.expand_mode.log.hach_color = 2;  // "division", shown as item 0
  Form->FSetting.expand_mode.log.hach_size = 50;
  const QString file = Temp(u"division.vbgwset"_s);
  ASSERT_TRUE(Form->FSetting.WriteJson(file));
  // A new setting comes between writing and opening, so the window holds other values and the 50
  // and the 2 have to come from the file.
  Form->mfNewSettingClick();
  ASSERT_TRUE(Form->OpenSettingFile(file));
  EXPECT_EQ(Form->HachColorRadios->ItemIndex(), 0);
  EXPECT_EQ(Form->HachSizeUpDown->value(), 50);
  // Item 0 stands for "none" when clicked. Had showing it stored the item back, the 2 would be
  // gone here and the file below would hold "none".
  EXPECT_EQ(Form->FSetting.expand_mode.log.hach_color, 2);
  const QString again = Temp(u"again.vbgwset"_s);
  ASSERT_TRUE(Form->FSetting.WriteJson(again));
  EXPECT_EQ(PythonValues(again, {u"expand_mode.log.hach_color"_s}), QStringList{u"\"division\""_s});
}

TEST_F(WellgaugeMain, DepthRangeCheckFillsAMissingRange) {
  QByteArray bytes = ZrReadFileBytes(ZrTestBinDir() + u"/org/Drillsuite/GWLog_dummy.xml"_s);
  // The sample is 10 m deep, the same as the range used without a document. It is made 25 m deep
  // so that the two sources of the lower end can be told apart.
  bytes.replace(QStringLiteral("<総掘進長>10.00</総掘進長>").toUtf8(), QStringLiteral("<総掘進長>25.00</総掘進長>").toUtf8());
  const QString hole = Temp(u"25m.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(hole, bytes));
  const QString broken = Temp(u"broken.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "<no"));
  Start({hole, broken});
  // Turning the check on fills a range that is not set: from 0 to the depth of the current
  // borehole, 25 m, stored as 2500000 in units of 1/100000 m.
  Form->SetDepthRangeCheck->click();
  EXPECT_TRUE(Form->FSetting.fix_depth_range);
  EXPECT_EQ(Form->FSetting.top.GetValue(), 0);
  EXPECT_EQ(Form->FSetting.bottom.GetValue(), 2500000);
  EXPECT_EQ(Form->LowerDepthEdit->text(), QString());  // the boxes are not refreshed
  // Without a loaded document: 0 to 10 m.
  Form->FSetting.top = TDepth();
  Form->FSetting.bottom = TDepth();
  // The second tab is the file that failed to load, so there is no document to take a depth from.
  Form->BoringTab->setCurrentIndex(1);
  // The check is still on from before: the first click turns it off, the second turns it on again
  // and fills the range.
  Form->SetDepthRangeCheck->click();
  Form->SetDepthRangeCheck->click();
  EXPECT_EQ(Form->FSetting.top.GetValue(), 0);
  EXPECT_EQ(Form->FSetting.bottom.GetValue(), 1000000);
}

TEST_F(WellgaugeMain, OnePageCheckGoesBackToTheFirstPage) {
  const QString path = Temp(u"long.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, SampleWithDates(30)));
  Start({path});
  Form->SimplePrintA4OnePageCheck->click();  // off: three pages
  // Asserted, because the two steps down below need a third page to reach.
  ASSERT_EQ(Form->PageCount(), 3);
  Form->SimpleDownButtonClick();
  Form->SimpleDownButtonClick();
  ASSERT_EQ(Form->CurrentPage(), 3);
  Form->SimplePrintA4OnePageCheck->click();
  // Page 3 is gone once everything is fitted to one page, so the current page has to go back along
  // with the count.
  EXPECT_EQ(Form->CurrentPage(), 1);
  EXPECT_EQ(Form->PageCount(), 1);
}

TEST_F(WellgaugeMain, HachSizeUpDownAndPriorityDialog) {
  Start({Sample(k2189)});
  // Steps beyond the range stop at its ends: from 12, 100 down gives 5, and 100 up from there
  // gives 50.
  Form->HachSizeUpDown->stepBy(-100);
  EXPECT_EQ(Form->FSetting.expand_mode.log.hach_size, 5);
  Form->HachSizeUpDown->stepBy(100);
  EXPECT_EQ(Form->FSetting.expand_mode.log.hach_size, 50);
  // The hook acts for the user in the modal dialog: it sets the order and clicks the real button
  // to apply it.
  TPrioritySelectDialog::ModalHook = [](TPrioritySelectDialog& dialog) {
    dialog.SetPriority({4, 3, 2, 1});
    dialog.ApplyButton->click();
  };
  const int draws = Form->DrawCount();
  Form->PriorityButton->click();
  // Cleared, as the hook belongs to the class and would also serve dialogs opened later.
  TPrioritySelectDialog::ModalHook = nullptr;
  EXPECT_EQ(Form->FSetting.expand_mode.log.priority, (std::vector<std::int32_t>{4, 3, 2, 1}));
  // Applying a whole new order draws the chart once.
  EXPECT_EQ(Form->DrawCount(), draws + 1);
}

// --- setting files ---

TEST_F(WellgaugeMain, SaveAsNamesTheCaptionAndSaveWritesThereAgain) {
  Start({Sample(k2189)});
  EXPECT_EQ(Form->windowTitle(), u"地下水観測図 - <新規作成>"_s);
  const QString folder = Temp(u"a"_s);
  QDir().mkpath(folder);
  const QString target = folder + u"/b.vbgwset"_s;
  // Counts the dialogs, to tell a Save that asks for a name from one that does not.
  int asked = 0;
  SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& name) {
    ++asked;
    EXPECT_TRUE(request.Save);
    EXPECT_EQ(request.FileName, QString());
    name = target;
    return true;
  });
  Form->mfSaveSettingClick();  // no name yet: Save as
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Form->windowTitle(), u"地下水観測図 - ["_s + target + u"]"_s);
  ASSERT_TRUE(QFileInfo::exists(target));
  // Changed in the setting alone, so finding 333 in the file proves that the second Save wrote it
  // again.
  Form->FSetting.expand_mode.scale = 333;
  Form->mfSaveSettingClick();  // no dialog now
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(PythonValues(target, {u"expand_mode.scale"_s}), QStringList{u"333"_s});
  // The second Save found a file in place and kept it as a backup; either way of naming it is
  // accepted.
  EXPECT_TRUE(QFileInfo::exists(target + u".bak"_s) || QFileInfo::exists(folder + u"/b.bak"_s));
  // A read-only folder: the message, the name kept.
  const QString locked = Temp(u"locked"_s);
  QDir().mkpath(locked);
  // Without the right to write, no file can be made in the folder, unless the tests run as root.
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = locked + u"/c.vbgwset"_s;
    return true;
  });
  Form->mfSaveAsSettingClick();
  // The rights are given back right after the attempt, so that the temporary folder can be cleared
  // away.
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!QFileInfo::exists(locked + u"/c.vbgwset"_s)) {  // root writes into it anyway
    ASSERT_EQ(Messages->Texts().size(), 1);
    EXPECT_TRUE(Messages->Texts()[0].startsWith(u"設定の保存に失敗しました\n"_s));
    // The system's own text for the error is compared, so the check holds in whatever language the
    // system answers.
    EXPECT_TRUE(Messages->Texts()[0].contains(ZrSystemErrorText(EACCES)));
    EXPECT_EQ(Form->FSetting.file_name, target);
  }
  // Below a plain file nobody can write.
  const QString plain = Temp(u"plain"_s);
  // A path below a plain file fails for root too, so this refusal is checked on any account.
  ASSERT_TRUE(ZrWriteFileBytes(plain, "x"));
  SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = plain + u"/c.vbgwset"_s;
    return true;
  });
  Messages->Clear();
  // Under root the save into the locked folder succeeded and took over its name. Name and caption
  // are therefore put back before the next attempt.
  Form->FSetting.file_name = target;
  Form->UpdateCaption();
  Form->mfSaveAsSettingClick();
  EXPECT_EQ(Messages->Texts(), QStringList{u"設定の保存に失敗しました\nJSONファイルを保存できません(一時ファイルを作成できません: "_s +
                                           ZrSystemErrorText(ENOTDIR) + u"): "_s + plain + u"/c.vbgwset"_s});
  // A failed Save As must not take over the new name, or the next plain Save would go to a place
  // that cannot be written.
  EXPECT_EQ(Form->FSetting.file_name, target);
  EXPECT_EQ(Form->windowTitle(), u"地下水観測図 - ["_s + target + u"]"_s);
}

// A setting save the system refuses (a full disk, a read-only folder) says why on the second
// line, the system's reason with the file, by Save and by Save As; the earlier file stays.
TEST_F(WellgaugeMain, ASettingSaveTheSystemRefusesGivesItsReasonAndThePath) {
  Start({Sample(k2189)});
  const QString earlier = Temp(u"earlier.vbgwset"_s);
  // Written before anything is refused; its bytes are the measure for the file that has to survive
  // each failed save.
  ASSERT_TRUE(Form->FSetting.WriteJson(earlier));
  const QByteArray bytes = ZrReadFileBytes(earlier);
  // Every refusing place is tried with both commands, each time on a fresh mount.
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    for (const bool saveAs : {false, true}) {
      SCOPED_TRACE(std::string(place.Name) + (saveAs ? ", Save As" : ", Save"));
      const QString folder = Temp(u"mounted"_s);
      const QString path = folder + u"/set.vbgwset"_s;
      // The earlier file is copied in by the mount's callback, so there is something at the target
      // that a failed save could damage.
      TZrTestMount mount(folder, place.Kind, [&](const QString&) { QFile::copy(earlier, path); });
      // Mounting needs rights that not every machine grants. The skip ends the whole test, not
      // just this round.
      if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
      Messages->Clear();
      // Save writes to the name in the setting, so that is the target here. For Save As the name
      // is another one, which shows that a refusal does not change it.
      Form->FSetting.file_name = saveAs ? earlier : path;
      SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
        name = path;
        return true;
      });
      if (saveAs) Form->mfSaveAsSettingClick();
      else Form->mfSaveSettingClick();
      // The hook refers to this round's path, so it is removed before the round ends.
      SetFileDialogHook(nullptr);
      ASSERT_EQ(Messages->Texts().size(), 1);
      const QStringList lines = Messages->Texts()[0].split(u'\n');
      // Two lines: what failed, then the system's reason followed by a colon and the full path.
      EXPECT_EQ(lines.size(), 2);
      EXPECT_EQ(lines.value(0), u"設定の保存に失敗しました"_s);
      EXPECT_TRUE(lines.value(1).contains(ZrSystemErrorText(place.Error))) << Messages->Texts()[0].toStdString();
      EXPECT_TRUE(lines.value(1).endsWith(u": "_s + path)) << Messages->Texts()[0].toStdString();
      // The target still holds the earlier bytes: a save that fails halfway must not leave a
      // shortened or empty file.
      EXPECT_EQ(ZrReadFileBytes(path), bytes);
      EXPECT_EQ(Form->FSetting.file_name, saveAs ? earlier : path);
    }
  }
}

TEST_F(WellgaugeMain, OpeningASettingFileReplacesTheTabs) {
  Start({Sample(k2189)});
  // The other setting differs in chart kind and borehole file, so it is plain from the window
  // which of the two is in force.
  wellgauge::TGroundwaterLogSettingData other;
  ASSERT_TRUE(other.hach_data.LoadStandard(false));
  other.mode = 1;
  other.log_files.AddFile(Sample(kKikNet));
  const QString file = Temp(u"other.vbgwset"_s);
  ASSERT_TRUE(other.WriteJson(file));
  // Dropped: the question first; No changes nothing.
  Messages->SetAnswer(ZrMsgNo);
  // A drop that is turned down by the answer counts as not done.
  EXPECT_FALSE(Form->DropFiles({file}));
  EXPECT_EQ(Messages->Texts(), QStringList{u"現在の設定を廃棄して、設定ファイルを読み込みます"_s});
  EXPECT_EQ(Tabs(), QStringList{u"21-B-89"_s});
  EXPECT_EQ(Form->FSetting.mode, 0);
  Messages->SetAnswer(ZrMsgYes);
  // After Yes everything comes from the file: the tabs, the chart kind and the name in the
  // caption.
  EXPECT_TRUE(Form->DropFiles({file}));
  EXPECT_EQ(Tabs(), QStringList{u"FKIH02"_s});
  EXPECT_EQ(Form->FSetting.mode, 1);
  EXPECT_EQ(Form->windowTitle(), u"地下水観測図 - ["_s + file + u"]"_s);
  EXPECT_EQ(Form->StatusText(0), u"CAD出力詳細版"_s);
  // On the command line it loads at once; an unreadable one says so and changes nothing.
  Form.reset();
  Messages->Clear();
  // There is no setting at the start that could be lost, so no question is asked here.
  Start({file});
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), QStringList{u"FKIH02"_s});
  const QString broken = Temp(u"broken.vbgwset"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "{"));
  EXPECT_FALSE(Form->OpenSettingFile(broken));
  EXPECT_EQ(Messages->Texts(),
            QStringList{u"設定の読み込みに失敗しました\nJSONのテキストが途中で終わっています: "_s + broken + u" 1行目 1桁目"_s});
  EXPECT_EQ(Form->FSetting.file_name, file);
}

// A setting file with a container, the text "NaN" or the literal NaN where a number stands is
// refused, opened or chosen from the list, with the reason and the file below the message.
TEST_F(WellgaugeMain, ARefusedSettingFileSaysWhyAndWhere) {
  Start({Sample(k2189)});
  const QString path = Temp(u"spoilt.vbgwset"_s);
  // A valid setting is written first; the refused ones are derived from its bytes.
  ASSERT_TRUE(Form->FSetting.WriteJson(path));
  const QByteArray saved = ZrReadFileBytes(path);
  // The hook chooses the same file from the list, so both ways of loading meet the same content.
  TSelectBoringLogSettingDialog2::ModalHook = [&](TSelectBoringLogSettingDialog2& dialog) {
    dialog.FileName = path;
    dialog.Loaded = true;
  };
  // Each spoilt setting is tried twice, opened directly and loaded from the list, hence two
  // messages with the same reason and path.
  ZrForEachRefusedSetting(path, saved, u"scale"_s, [&](const TZrRefusedSetting& c) {
    Messages->Clear();
    EXPECT_FALSE(Form->OpenSettingFile(path));
    Form->mfLoadFromListClick();
    ZrExpectRefusals(Messages->Texts(), 2, u"設定の読み込みに失敗しました"_s, c, path);
  });
  // The hook refers to the path held by this test, so it is cleared before the test ends.
  TSelectBoringLogSettingDialog2::ModalHook = nullptr;
}

TEST_F(WellgaugeMain, NewSettingKeepsTheFilesAndShowsANewSetting) {
  Start({Sample(k2189)});
  // An empty level is enough here: its number is counted, not its values.
  Form->FSetting.log_files.items[0].additional_wl.push_back(TGWAdditionalWaterLevel());
  Form->FSetting.file_name = Temp(u"x.vbgwset"_s);
  Form->msExpandModeClick();
  // The file name, the chart kind and the options start anew, while the list of borehole files
  // with its added levels is carried over.
  Form->mfNewSettingClick();
  EXPECT_EQ(Form->FSetting.mode, 0);
  EXPECT_EQ(Form->windowTitle(), u"地下水観測図 - <新規作成>"_s);
  ASSERT_EQ(Form->FSetting.log_files.items.size(), 1u);
  EXPECT_EQ(Form->FSetting.log_files.items[0].additional_wl.size(), 1u);
  // The new setting needs its hatch set loaded, or the rocks would have no patterns.
  EXPECT_FALSE(Form->FSetting.hach_data.rock.empty());
}

TEST_F(WellgaugeMain, TheSavedSettingListAddsAndLoadsKeepingTheFiles) {
  Start({Sample(k2189), Sample(kKikNet)});
  Form->FSetting.log_files.items[1].additional_wl.push_back(TGWAdditionalWaterLevel());
  // A file name is set to see what becomes of it: New clears it, and loading from the list must
  // not bring one back.
  Form->FSetting.file_name = Temp(u"x.vbgwset"_s);
  Form->msExpandModeClick();
  Form->FSetting.expand_mode.scale = 250;
  // Add the current setting to the list under a title.
  TAddBoringLogSettingDialog::ModalHook = [](TAddBoringLogSettingDialog& dialog) {
    // The hook fills in a file name and a title and applies the dialog, as a user would.
    dialog.FileNameBox->setText(u"scale250"_s);
    dialog.TitleBox->setText(u"縮尺250"_s);
    dialog.ApplyButtonClick();
  };
  Form->mfAddListClick();
  TAddBoringLogSettingDialog::ModalHook = nullptr;
  const TBoringLogSettingListManager& manager = GetBoringLogSettingListManager();
  // The path is put together from the manager's own folder and extension, as the user enters the
  // bare name.
  const QString saved = QDir(manager.SettingFolder).filePath(u"scale250"_s + manager.Extension);
  ASSERT_TRUE(QFileInfo::exists(saved));
  const QJsonObject list = QJsonDocument::fromJson(ZrReadFileBytes(manager.ListFilePath)).object();
  // The whole list is searched, since nothing is assumed about other entries or their order.
  bool listed = false;
  for (const QJsonValue& entry : list.value(u"list"_s).toArray())
    listed = listed || entry.toObject().value(u"title"_s).toString() == u"縮尺250"_s;
  EXPECT_TRUE(listed);
  // Change the setting, then load the saved one from the list: the files and levels stay.
  Form->mfNewSettingClick();
  // Back at the standard 100, so a later 250 can come from the saved file alone.
  EXPECT_EQ(Form->FSetting.expand_mode.scale, 100);
  TSelectBoringLogSettingDialog2::ModalHook = [&](TSelectBoringLogSettingDialog2& dialog) {
    dialog.FileName = saved;
    dialog.Loaded = true;
  };
  Form->mfLoadFromListClick();
  EXPECT_EQ(Form->FSetting.expand_mode.scale, 250);
  EXPECT_EQ(Form->FSetting.mode, 1);
  EXPECT_EQ(Form->FSetting.title, u"縮尺250"_s);
  // A setting from the list gives its title but no file name, so the window still counts as
  // unnamed and does not point at the list's own file.
  EXPECT_EQ(Form->windowTitle(), u"地下水観測図 - <新規作成>"_s);
  EXPECT_EQ(Tabs(), (QStringList{u"21-B-89"_s, u"FKIH02"_s}));
  ASSERT_EQ(Form->FSetting.log_files.items.size(), 2u);
  // The saved setting was made with the same files, so the added level shows that the list in the
  // window is kept.
  EXPECT_EQ(Form->FSetting.log_files.items[1].additional_wl.size(), 1u);
  EXPECT_EQ(Form->ScaleBox->text(), u"250"_s);
  // A chosen file that does not read: the message and nothing else changes.
  const QString broken = Temp(u"broken.sls"_s);
  // The file is there but breaks off at its first character, so reading it fails after it has been
  // chosen.
  ASSERT_TRUE(ZrWriteFileBytes(broken, "{"));
  TSelectBoringLogSettingDialog2::ModalHook = [&](TSelectBoringLogSettingDialog2& dialog) {
    dialog.FileName = broken;
    dialog.Loaded = true;
  };
  Messages->Clear();
  Form->mfLoadFromListClick();
  TSelectBoringLogSettingDialog2::ModalHook = nullptr;
  EXPECT_EQ(Messages->Texts(),
            QStringList{u"設定の読み込みに失敗しました\nJSONのテキストが途中で終わっています: "_s + broken + u" 1行目 1桁目"_s});
  // Scale, files and levels are those from before the attempt, so a failed read does not leave the
  // setting half replaced.
  EXPECT_EQ(Form->FSetting.expand_mode.scale, 250);
  ASSERT_EQ(Form->FSetting.log_files.items.size(), 2u);
  EXPECT_EQ(Form->FSetting.log_files.items[1].additional_wl.size(), 1u);
}
