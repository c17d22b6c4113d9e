// Wellgauge's main window offscreen in a temporary home: the start-up cases, opening borehole
// files by command line, menu and drop, paging, the controls filled from a setting, the view
// (size, zoom, wheel, drag), the chart kind, resets, hatch sets, copy, the added water levels
// and what closing keeps for the next start.

#include "WellgaugeMainTestSupport.h"

#include <QApplication>

// --- start-up ---

TEST_F(WellgaugeMain, FirstStartShowsTheSampleAt120Percent) {
  // Nothing has been stored in the temporary home yet, so this start asks no question and falls
  // back to the shipped sample.
  Start();
  EXPECT_TRUE(Form->StartedUp());
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), QStringList{u"見本"_s});
  ASSERT_EQ(Form->Documents().size(), 1u);
  const TBoringLogData& sample = *Form->Documents()[0].Document;
  EXPECT_EQ(sample.DataLists.RockSoils.size(), 2u);  // the shipped sample was read
  EXPECT_EQ(sample.DataLists.DateDrillingInfos.size(), 3u);
  // The sample is a document with a tab but no entry of log_files, so the index into that list
  // stays -1 although a chart is on view.
  EXPECT_EQ(Form->FSetting.log_files.current_index, -1);
  EXPECT_EQ(Form->StatusText(0), u"簡易出力版"_s);
  EXPECT_EQ(Form->StatusText(1), u"120%"_s);
  EXPECT_EQ(Form->FImageControl.Zoom(), 120u);
  // Page sizes count hundredths of a millimetre: 21000 by 29700 is an upright A4 sheet, 210 by 297
  // mm.
  EXPECT_EQ(Form->PageWidth(), 21000);
  EXPECT_EQ(Form->PageHeight(), 29700);
  // isVisibleTo tells whether the panel would show inside the form, so the answer does not hang on
  // the form itself being on screen.
  EXPECT_TRUE(Form->SimpleModePanel->isVisibleTo(Form.get()));
  EXPECT_FALSE(Form->ExpandModePanel->isVisibleTo(Form.get()));
  EXPECT_TRUE(Form->MenuItem(u"msExpandMode"_s)->isVisible());
  EXPECT_EQ(Form->MenuItem(u"me100"_s)->shortcut(), QKeySequence(u"Ctrl+1"_s));
  // The sample was copied into the program's data folder.
  EXPECT_TRUE(QFileInfo::exists(QDir(App().GetDefaultFolder()).filePath(u"GWLog_dummy.xml"_s)));
}

// Both answers start from the same stored setting, written anew in each round: Yes opens the
// stored file under its boring name, No leaves the sample.
TEST_F(WellgaugeMain, StartAfterARunWithFilesAsksForThem) {
  for (const int answer : {ZrMsgYes, ZrMsgNo}) {
    SCOPED_TRACE(answer);
    WriteLastSetting({Sample(k2189)});
    Messages->Clear();
    Messages->SetAnswer(answer);
    Start();
    EXPECT_EQ(Messages->Texts(), QStringList{u"前回のファイルを読み込みますか?"_s});
    EXPECT_EQ(Tabs(), QStringList{answer == ZrMsgYes ? u"21-B-89"_s : u"見本"_s});
    // The window goes before the next round writes the setting again and starts another one.
    Form.reset();
  }
}

// The first name decides: if it cannot be used, the rest of the command line is dropped and the
// start goes on as if no name had been given. A loadable first name stands, and the second is then
// passed over without a word.
TEST_F(WellgaugeMain, CommandLineCasesOfTheFirstAndSecondName) {
  const QString text = Temp(u"notes.txt"_s);
  // The text file does exist, so its refusal comes from its kind; the missing file is a case of
  // its own with another message.
  ASSERT_TRUE(ZrWriteFileBytes(text, "text"));
  struct TCase {
    QStringList arguments;
    QStringList messages;
    QStringList tabs;
  };
  // No answer is set in this test. The expected tab 21-B-89 in the first two cases comes from the
  // question being answered with Yes.
  const TCase cases[] = {
      // an unloadable first name: one message, neither opened, the question of a plain start
      {{text, Sample(kKikNet)}, {u"読み込み可能なファイル名を指定してください"_s, u"前回のファイルを読み込みますか?"_s}, {u"21-B-89"_s}},
      // a missing first name
      {{Temp(u"gone.xml"_s), Sample(kKikNet)}, {u"ファイルが存在しません"_s, u"前回のファイルを読み込みますか?"_s}, {u"21-B-89"_s}},
      // a loadable first and unloadable second: the first only, no question
      {{Sample(kKikNet), text}, {}, {u"FKIH02"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    // A last setting is stored in the third case too. That no question comes there is therefore
    // due to the loadable name, not to an empty home.
    WriteLastSetting({Sample(k2189)});
    Messages->Clear();
    Start(c.arguments);
    EXPECT_EQ(Messages->Texts(), c.messages);
    EXPECT_EQ(Tabs(), c.tabs);
    Form.reset();
  }
}

TEST_F(WellgaugeMain, MissingShippedHatchFileStopsTheStartAndClosingSavesNothing) {
  // The hatch file has to go before Start, which reads it from the program's folder.
  QFile::remove(FProgram + u"/org/Drillsuite/default.vbhach"_s);
  Start({Sample(k2189)});
  EXPECT_EQ(Messages->Count(), 1);
  EXPECT_FALSE(Form->StartedUp());
  // The borehole file named on the command line is not opened either: the one tab keeps the text
  // Bor1.
  EXPECT_EQ(Tabs(), QStringList{u"Bor1"_s});
  Form->close();
  // A window whose start failed holds no usable state. Writing it on closing would replace what an
  // earlier run had kept, so neither the data file nor the zoom in the registry may appear.
  EXPECT_FALSE(QFileInfo::exists(App().GetDataFilePath()));
  std::int32_t zoom = 0;
  EXPECT_FALSE(RegistryInteger(u"view_scale"_s, zoom));
}

TEST_F(WellgaugeMain, PanelsFollowThePixelsPerInchOfTheScreen) {
  // The heights are measured on a first form at the usual density and then compared with a second
  // form built at 120 pixels per inch.
  std::vector<int> design;
  {
    // The inner block destroys this form before the density is changed, so the two forms do not
    // exist side by side.
    TGWLogEditorMainForm form;
    EXPECT_EQ(form.windowTitle(), u"水位観測"_s);
    for (TCategoryPanel* panel : form.ControlCategoryPanel->Panels()) {
      design.push_back(panel->ClientHeight());
      // CatShow is the one panel that starts open; the others start collapsed.
      EXPECT_EQ(panel->Collapsed(), panel != form.CatShow);
    }
  }
  // The count is asserted because the loop below uses it to index the second form's panels.
  ASSERT_EQ(design.size(), 5u);
  // The density is set before the second form is built. The factor is 120 / 96 = 1.25, and the
  // cast drops the fraction: a design height of 101 gives 126.25 and so 126 pixels.
  wellgauge::SetDefaultScreenDpi(120);
  TGWLogEditorMainForm form;
  EXPECT_EQ(form.windowTitle(), u"120"_s);
  for (size_t i = 0; i < design.size(); ++i)
    EXPECT_EQ(form.ControlCategoryPanel->Panels()[i]->ClientHeight(), static_cast<int>(1.25 * design[i]));
  EXPECT_FALSE(form.CatShow->Collapsed());
  EXPECT_TRUE(form.SCatPage->Collapsed());
}

TEST_F(WellgaugeMain, HachSizeTypedRedrawsAfterTheTypingDelay) {
  // The clock is a plain variable, so the test moves the time itself and the delay can be checked
  // to the millisecond.
  std::uint32_t now = 1000;
  int reads = 0;  // of the clock: the delay's timer reads it on every poll
  TGWLogEditorMainForm::SetDelayClock([&now, &reads] {
    ++reads;
    return now;
  });
  Start();
  Form->msExpandModeClick();
  // Counted after the switch of chart kind, which draws the chart itself.
  const int draws = Form->DrawCount();
  // With the old text selected, the typed digits replace the 12 instead of being added to it.
  Form->HachSizeBox->selectAll();
  QTest::keyClicks(Form->HachSizeBox, u"25"_s);
  EXPECT_EQ(Form->HachSizeUpDown->value(), 25);
  // The up-down follows the typing at once, while the setting keeps 12 until the delay has run
  // out.
  EXPECT_EQ(Form->FSetting.expand_mode.log.hach_size, 12);
  // One millisecond short of the 800 ms after which the typed value is applied.
  now += 799;
  // The test waits until the clock has been read again after the step. Without this the next
  // checks could pass merely because the timer had not run yet, and would say nothing about the
  // 799 ms.
  const int seen = reads;
  ASSERT_TRUE(QTest::qWaitFor([&] { return reads > seen; }, 60000));  // a poll 799 ms on
  EXPECT_EQ(Form->DrawCount(), draws);
  EXPECT_TRUE(Form->FDelayEvaluation.IsPending());
  now += 1;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->FDelayEvaluation.IsPending(); }, 60000));
  EXPECT_EQ(Form->FSetting.expand_mode.log.hach_size, 25);
  // Two digits were typed, but the chart is drawn once: the delay gathers the key strokes into one
  // change.
  EXPECT_EQ(Form->DrawCount(), draws + 1);
}

// --- tabs ---

TEST_F(WellgaugeMain, TheTenSamplesOpenUnderTheirBoringNames) {
  QStringList files;
  QStringList names;
  // The folder is listed in name order, so files and names run in step and the tabs can be
  // compared in the order of the command line.
  for (const QString& name : QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name)) {
    files << Sample(name);
    names << BoringName(Sample(name));
  }
  // An empty or incomplete test folder stops the test here, before items[3] and tab 4 are used.
  ASSERT_EQ(files.size(), 10);
  Start(files);
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), names);
  ASSERT_EQ(Form->FSetting.log_files.items.size(), 10u);
  EXPECT_EQ(Form->FSetting.log_files.items[3].boring, names[3]);
  // After opening several files the first one is current; from then on the index follows the
  // chosen tab.
  EXPECT_EQ(Form->FSetting.log_files.current_index, 0);
  Form->BoringTab->setCurrentIndex(4);
  EXPECT_EQ(Form->FSetting.log_files.current_index, 4);
}

TEST_F(WellgaugeMain, BrokenFileGivesOneMessageAndAFailedTab) {
  const QString broken = Temp(u"broken.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "<not a borehole"));
  Start({Sample(k2189), broken});
  // The reader's reason on the second line.
  EXPECT_EQ(Messages->Texts(), QStringList{broken + u"の読み込みに失敗しました\nタグが閉じていません"_s});
  // A file that cannot be read still gets a tab, so the tabs keep the order of the names given.
  EXPECT_EQ(Tabs(), (QStringList{u"21-B-89"_s, u"失敗"_s}));
  Form->BoringTab->setCurrentIndex(1);
  // The failed tab is the second, yet the index becomes -1 and not 1: no readable file is current.
  EXPECT_EQ(Form->FSetting.log_files.current_index, -1);
  // Either result counts as an empty view: no picture at all, or a picture that is white at the
  // probed point.
  EXPECT_TRUE(Form->GWLogView->Picture().isNull() || Form->GWLogView->Picture().pixelColor(10, 10) == Qt::white);
}

TEST_F(WellgaugeMain, SiteReportsReadThroughTheReportLibrary) {
  // The library has to lie in the program's folder under this name before Start, since the reports
  // on the command line are converted through it.
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZR_FAKE_REPORTBRIDGE), FProgram + u"/libReportbridge.so"_s));
  const QString srd = Temp(u"day.srd"_s);
  // The report holds the bytes of a borehole file, so the boring name FKIH02 on the tab shows that
  // its content came through the library.
  ASSERT_TRUE(ZrWriteFileBytes(srd, ZrReadFileBytes(Sample(kKikNet))));
  const QString bad = Temp(u"bad.srd"_s);
  ASSERT_TRUE(ZrWriteFileBytes(bad, "fail"));
  Start({srd, bad});
  // The report that converts gives no message; the other is named once and leaves a failed tab, as
  // a broken borehole file does.
  EXPECT_EQ(Messages->Texts(), QStringList{bad + u"の読み込みか変換に失敗しました"_s});
  EXPECT_EQ(Tabs(), (QStringList{u"FKIH02"_s, u"失敗"_s}));
}

TEST_F(WellgaugeMain, ProjectFileOpensItsBorings) {
  TBedManagerData project = ZrTenSampleProject(2, 400, FHome.Root());
  // Cut to three borings, so the count differs from the ten-sample project it is made from.
  project.Borings.resize(3);
  QStringList expected;
  // The expected tab names are read from the files the project points to, in the project's order.
  for (const TBedManagerBoring& boring : project.Borings) expected << BoringName(boring.file_name);
  const QString path = Temp(u"three.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, project, nullptr));
  Start({path});
  EXPECT_EQ(Tabs(), expected);
  ASSERT_EQ(Form->FSetting.log_files.items.size(), 3u);
  // The project file is taken apart on opening: the list holds the borehole files themselves, so a
  // setting saved later does not refer to the project.
  for (const TGWLogFileItem& item : Form->FSetting.log_files.items) EXPECT_FALSE(item.file_name.endsWith(u".bmf"_s));
}

TEST_F(WellgaugeMain, DropsAddBehindOnceAndSkipWhatCannotLoad) {
  Start({Sample(k2189)});
  // Behind the open file; a file already listed is not added again.
  EXPECT_TRUE(Form->CanDropFiles({Sample(kKikNet)}));
  // One of the two is already open. The drop still counts as done, since the other file was added.
  EXPECT_TRUE(Form->DropFiles({Sample(kKikNet), Sample(k2189)}));
  EXPECT_EQ(Tabs(), (QStringList{u"21-B-89"_s, u"FKIH02"_s}));
  // Another letter case is another file on this system.
  const QString lower = Temp(u"a.xml"_s);
  const QString upper = Temp(u"A.XML"_s);
  ASSERT_TRUE(QFile::copy(Sample(kKikNet), lower));
  ASSERT_TRUE(QFile::copy(Sample(kKikNet), upper));
  // The third name repeats the first within the same drop and is not added twice: two files were
  // listed before, two come in, four are listed.
  EXPECT_TRUE(Form->DropFiles({lower, upper, lower}));
  EXPECT_EQ(Form->FSetting.log_files.items.size(), 4u);
  // A text file first is refused; x.xml with y.txt lists x.xml and skips y.txt silently.
  const QString x = Temp(u"x.xml"_s);
  const QString y = Temp(u"y.txt"_s);
  ASSERT_TRUE(QFile::copy(Sample(kKikNet), x));
  ASSERT_TRUE(ZrWriteFileBytes(y, "y"));
  // The first name decides whether a drop is taken: y.txt in front refuses the pair, although
  // x.xml behind it could be loaded. An empty list is refused as well.
  EXPECT_FALSE(Form->CanDropFiles({y, x}));
  EXPECT_FALSE(Form->CanDropFiles({}));
  // The path lies in a folder that is not there, so it is the ending that counts while dragging,
  // not the file.
  EXPECT_TRUE(Form->CanDropFiles({u"/nowhere/s.vbgwset"_s}));
  Messages->Clear();
  EXPECT_TRUE(Form->DropFiles({x, y}));
  EXPECT_EQ(Messages->Count(), 0);
  // Four files were listed and x.xml is the fifth; y.txt left neither an entry nor a message.
  EXPECT_EQ(Form->FSetting.log_files.items.size(), 5u);
  EXPECT_EQ(Form->FSetting.log_files.items.back().file_name, x);
  // Choosing files through the menu replaces the listed ones.
  SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& name) {
    EXPECT_TRUE(request.MultiSelect);
    name = Sample(kKikNet);
    return true;
  });
  // Five files were listed before. After the menu command the chosen one is left alone, where a
  // drop would have added it behind.
  Form->mfSelectLogClick();
  EXPECT_EQ(Tabs(), QStringList{u"FKIH02"_s});
}

// --- paging ---

TEST_F(WellgaugeMain, PagingAThreePageSimpleChart) {
  const QString path = Temp(u"long.xml"_s);
  // Thirty dates are more than one page of the simple chart holds: they fill three pages once
  // fitting to one page is turned off.
  ASSERT_TRUE(ZrWriteFileBytes(path, SampleWithDates(30)));
  Start({path, Sample(kKikNet)});
  ASSERT_EQ(Messages->Count(), 0);
  Form->FSetting.simple_mode.print_a4_one_page = false;
  // The setting was changed directly, without its check box, so going to the other tab and back
  // makes the chart be laid out again under it.
  Form->BoringTab->setCurrentIndex(1);
  Form->BoringTab->setCurrentIndex(0);
  EXPECT_EQ(Form->PageCount(), 3);
  EXPECT_EQ(Form->CurrentPage(), 1);
  EXPECT_FALSE(Form->SimpleUpDownBasePanel->isHidden());
  const int draws = Form->DrawCount();
  Form->SimpleUpButtonClick();  // idle at the first page
  EXPECT_EQ(Form->DrawCount(), draws);
  // This step clicks the real button, found by its object name, so its connection is tested too;
  // the others call the handler directly.
  Form->SimpleUpDownBasePanel->findChild<QToolButton*>(u"SimpleDownButton"_s)->click();
  EXPECT_EQ(Form->CurrentPage(), 2);
  Form->SimpleDownButtonClick();
  EXPECT_EQ(Form->CurrentPage(), 3);
  Form->SimpleDownButtonClick();  // idle at the last page
  EXPECT_EQ(Form->CurrentPage(), 3);
  // Three steps down were made, but two of them changed the page and drew the chart.
  EXPECT_EQ(Form->DrawCount(), draws + 2);
  Form->FSetting.simple_mode.show_color = false;  // a setting change redraws on the same page
  Form->Redraw();
  EXPECT_EQ(Form->CurrentPage(), 3);
  Form->BoringTab->setCurrentIndex(1);  // one page: the buttons go
  EXPECT_TRUE(Form->SimpleUpDownBasePanel->isHidden());
  Form->BoringTab->setCurrentIndex(0);
  // Changing the tab starts at page 1 again, whereas the redraw above stayed on page 3.
  EXPECT_EQ(Form->CurrentPage(), 1);
  EXPECT_FALSE(Form->SimpleUpDownBasePanel->isHidden());
}

// --- the controls ---

TEST_F(WellgaugeMain, SettingsToControlsShowsTheStoredValues) {
  Start();
  auto& s = Form->FSetting;
  // The numbers are stored in different units. Elevation corrections and depths count 1/100000 m,
  // so 150000 shows as 1.50. The gauge steps count 1/1000 m, so 2500 shows as 2.50. Flag heights
  // count 1/100 mm, so 1234 shows as 12.34.
  s.simple_mode.elevation_correct = 150000;
  s.expand_mode.depth_gauge.step = 1000;
  s.expand_mode.depth_gauge.line_step = 2500;
  s.expand_mode.flag_height = 1234;
  s.expand_mode.elevation_correct = -123456;
  s.simple_mode.legend_pos = 0;
  s.expand_mode.log.hach_color = 2;
  s.expand_mode.log.show_boring_log_text = 3;
  s.expand_mode.log.hach_size = 30;
  s.top = TDepth(u"1.5"_s);
  const int draws = Form->DrawCount();
  Form->SettingsToControls();
  EXPECT_EQ(Form->DrawCount(), draws);  // callers redraw
  EXPECT_EQ(Form->SimpleElevationCorrectBox->text(), u"1.50"_s);
  EXPECT_EQ(Form->DepthStepBox->text(), u"1.00"_s);
  EXPECT_EQ(Form->GaugeDepthStepBox->text(), u"2.50"_s);
  EXPECT_EQ(Form->FlagHeightBox->text(), u"12.34"_s);
  EXPECT_EQ(Form->ElevationCorrectBox->text(), u"-1.23"_s);
  EXPECT_EQ(Form->UpperDepthEdit->text(), u"1.50"_s);
  EXPECT_TRUE(Form->SCatLegendLeftRadio->isChecked());
  // The stored value 2 has no item of its own and is shown as item 0, so the setting and the
  // radios differ here.
  EXPECT_EQ(Form->HachColorRadios->ItemIndex(), 0);
  EXPECT_EQ(Form->ShowLogTextRadios->ItemIndex(), 3);
  EXPECT_EQ(Form->HachSizeBox->text(), u"30"_s);
  // If filling the controls ran their change handlers to the end, the 2 would be overwritten by
  // the value of the item shown.
  EXPECT_EQ(s.expand_mode.log.hach_color, 2);  // showing it stored nothing back
  // Updating() has to be false again once the controls are filled.
  EXPECT_FALSE(Form->Updating());
}

// --- the view ---

TEST_F(WellgaugeMain, ImageSizeFollowsZoomAndPixelsPerInch) {
  // 210 mm are 8.2677 inches; at 144 pixels per inch and 150% that makes 1785.8, and the fraction
  // is dropped.
  EXPECT_EQ(TGWLogEditorMainForm::ViewPixels(150, 144, 21000), 1785);
  wellgauge::SetDefaultScreenDpi(144);
  Start();
  Form->FImageControl.SetZoom(150);
  // SetZoom sets the number; the view's size, picture and status text are brought up to it by
  // UpdateView.
  Form->UpdateView();
  EXPECT_EQ(Form->GWLogView->width(), 1785);
  EXPECT_EQ(Form->GWLogView->Picture().width(), 1785);
  EXPECT_EQ(Form->GWLogView->Picture().format(), QImage::Format_RGB888);
  EXPECT_EQ(Form->StatusText(1), u"150%"_s);
  EXPECT_FALSE(Form->GWLogView->PaintsExposedOnly());
  // Past 100 MB no picture is kept: the chart is replayed where exposed.
  Form->FImageControl.SetZoom(4000);
  // At 4000% and 144 pixels per inch the A4 page is about 47600 by 67300 pixels, over 9 GB at
  // three bytes a pixel. At 150% it took about 13.5 MB, well under the limit.
  Form->UpdateView();
  EXPECT_TRUE(Form->GWLogView->PaintsExposedOnly());
  EXPECT_TRUE(Form->GWLogView->Picture().isNull());
  // Grabbing a small rectangle makes the view paint without a kept picture to copy from.
  EXPECT_FALSE(Form->GWLogView->grab(QRect(0, 0, 50, 50)).isNull());
}

TEST_F(WellgaugeMain, ZoomStepsStopAtTheEnds) {
  Start();
  Form->me100Click();
  EXPECT_EQ(Form->StatusText(1), u"100%"_s);
  // 400 and 20 are the ends of the menu's steps. SetZoom itself takes values beyond them, so the
  // end is kept by the commands.
  Form->FImageControl.SetZoom(400);
  Form->meZoomUpClick();
  EXPECT_EQ(Form->FImageControl.Zoom(), 400u);
  Form->FImageControl.SetZoom(20);
  Form->meZoomDownClick();
  EXPECT_EQ(Form->FImageControl.Zoom(), 20u);
  Form.reset();
  // 110 lies between two steps. From there zooming up goes to the next higher step, 120, and
  // zooming down to the next lower one, 100; no fixed amount is added.
  WriteRegistry(u"view_scale"_s, 110);
  Start();
  EXPECT_EQ(Form->FImageControl.Zoom(), 110u);
  Form->meZoomUpClick();
  EXPECT_EQ(Form->FImageControl.Zoom(), 120u);
  Form->FImageControl.SetZoom(110);
  Form->meZoomDownClick();
  EXPECT_EQ(Form->FImageControl.Zoom(), 100u);
}

TEST_F(WellgaugeMain, WheelZoomsOncePer200MillisecondsAndScrollsWithoutCtrl) {
  // The tick count is a variable, so the pause between wheel steps is exact and the wrap of the
  // counter can be played through.
  std::uint32_t now = 10000;
  TGWLogEditorMainForm::SetWheelTick([&now] { return now; });
  Start();
  // The window is made smaller than the chart at 100%, since the scroll bar needs a range to move
  // in.
  Form->resize(500, 400);
  Form->show();
  Form->FImageControl.SetZoom(100);
  Form->UpdateView();
  QCoreApplication::processEvents();
  // The steps come at 10000, 10050 and 10100. The first zooms from 100% to 120%; the other two
  // fall within 200 ms of it and are dropped.
  for (int i = 0; i < 3; ++i, now += 50) Form->DoMouseWheel(Qt::ControlModifier, 120);
  EXPECT_EQ(Form->FImageControl.Zoom(), 120u);
  // The loop left the count at 10150, so this step comes at 10350, far enough from all earlier
  // ones.
  now += 200;
  Form->DoMouseWheel(Qt::ControlModifier, -120);
  EXPECT_EQ(Form->FImageControl.Zoom(), 100u);
  QScrollBar* bar = Form->ViewBox->verticalScrollBar();
  bar->setValue(0);
  // Three steps 50 ms apart scroll by 20 each. The pause limits zooming, not scrolling.
  for (int i = 0; i < 3; ++i, now += 50) Form->DoMouseWheel(Qt::NoModifier, -120);
  EXPECT_EQ(bar->value(), 60);
  // A wrapped counter is only remembered; the next step 200 ms on zooms again.
  now = 5;
  Form->DoMouseWheel(Qt::ControlModifier, 120);
  EXPECT_EQ(Form->FImageControl.Zoom(), 100u);
  // 205 - 5 is exactly 200, which is enough: the limit itself counts as passed.
  now = 205;
  Form->DoMouseWheel(Qt::ControlModifier, 120);
  EXPECT_EQ(Form->FImageControl.Zoom(), 120u);
}

TEST_F(WellgaugeMain, DraggingTheChartScrollsTheOtherWay) {
  Start();
  Form->resize(500, 400);
  Form->show();
  // At 200% the chart is larger than the window both ways, so both scroll bars have room on either
  // side of 100.
  Form->FImageControl.SetZoom(200);
  Form->UpdateView();
  QScrollBar* h = Form->ViewBox->horizontalScrollBar();
  QScrollBar* v = Form->ViewBox->verticalScrollBar();
  h->setValue(100);
  v->setValue(100);
  Form->FImageControl.MouseDown(Qt::LeftButton, Qt::NoModifier, 300, 300);
  // The pointer goes 50 to the left and 30 up, and the bars rise by as much, to 150 and 130: the
  // chart moves with the pointer.
  Form->FImageControl.MouseMove(Qt::NoModifier, 250, 270);
  EXPECT_EQ(h->value(), 150);
  EXPECT_EQ(v->value(), 130);
  Form->FImageControl.MouseUp(Qt::LeftButton, Qt::NoModifier, 250, 270);
}

// --- commands ---

TEST_F(WellgaugeMain, ChartKindSwitchesPanelStatusAndDrawer) {
  Start({Sample(k2189)});
  Form->msExpandModeClick();
  EXPECT_EQ(Form->FSetting.mode, 1);
  EXPECT_TRUE(Form->MenuItem(u"msExpandMode"_s)->isChecked());
  EXPECT_FALSE(Form->MenuItem(u"msSimpleMode"_s)->isChecked());
  EXPECT_TRUE(Form->ExpandModePanel->isVisibleTo(Form.get()));
  EXPECT_FALSE(Form->SimpleModePanel->isVisibleTo(Form.get()));
  EXPECT_EQ(Form->StatusText(0), u"CAD出力詳細版"_s);
  // The pointer is non-null if the drawer really is of this class, so the switch is seen to
  // exchange the drawer and not merely the panel and the status text.
  EXPECT_NE(dynamic_cast<wellgauge::TDrawGWExpandLog*>(Form->FChart.Drawer()), nullptr);
  // The expanded chart does not keep to the A4 width of the simple one.
  EXPECT_NE(Form->PageWidth(), 21000);
  Form->msSimpleModeClick();
  EXPECT_EQ(Form->FSetting.mode, 0);
  EXPECT_EQ(Form->StatusText(0), u"簡易出力版"_s);
  EXPECT_NE(dynamic_cast<wellgauge::TDrawGWSimpleLog*>(Form->FChart.Drawer()), nullptr);
  EXPECT_EQ(Form->PageWidth(), 21000);
}

TEST_F(WellgaugeMain, ResetKeepsTabsAndAddedLevels) {
  Start({Sample(k2189), Sample(kKikNet)});
  TGWAdditionalWaterLevel level;
  level.date = u"2009-07-09"_s;
  level.water_level = TDepth(u"3.00"_s);
  // The level goes to the second file, so the check after the reset covers an entry that is not
  // the current one.
  Form->FSetting.log_files.items[1].additional_wl.push_back(level);
  Form->msExpandModeClick();
  // 250 differs from the standard 100, which makes the reset visible in the setting and in the
  // box.
  Form->FSetting.expand_mode.scale = 250;
  Messages->SetAnswer(ZrMsgNo);
  Form->msResetSettingClick();
  EXPECT_EQ(Form->FSetting.mode, 1);  // No keeps everything
  Messages->SetAnswer(ZrMsgYes);
  Form->msResetSettingClick();
  EXPECT_EQ(Messages->Texts().back(), u"標準設定に戻します"_s);
  EXPECT_EQ(Form->FSetting.mode, 0);
  EXPECT_EQ(Form->FSetting.expand_mode.scale, 100);
  EXPECT_EQ(Form->ScaleBox->text(), u"100"_s);
  EXPECT_EQ(Form->StatusText(0), u"簡易出力版"_s);
  EXPECT_EQ(Tabs(), (QStringList{u"21-B-89"_s, u"FKIH02"_s}));
  ASSERT_EQ(Form->FSetting.log_files.items.size(), 2u);
  ASSERT_EQ(Form->FSetting.log_files.items[1].additional_wl.size(), 1u);
  EXPECT_EQ(Form->FSetting.log_files.items[1].additional_wl[0].date, u"2009-07-09"_s);
  // The new setting has its hatch set loaded; a reset that left it empty would have no rock
  // patterns to draw.
  EXPECT_FALSE(Form->FSetting.hach_data.rock.empty());
}

TEST_F(WellgaugeMain, HatchSetsOnTheSampleChart) {
  Start();
  const QString shipped = FProgram + u"/org/Drillsuite/default.vbhach"_s;
  int draws = Form->DrawCount();
  SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& name) {
    EXPECT_EQ(request.Filter, u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s);
    name = shipped;
    return true;
  });
  Form->mfLoadHachClick();
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Form->DrawCount(), draws + 1);
  // An unreadable file: the message, the set kept, no redraw.
  const QString broken = Temp(u"broken.vbhach"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "no hatch set"));
  draws = Form->DrawCount();
  // Called directly with a path. The message gives the file name without its folder, unlike the
  // one for borehole files.
  Form->LoadHatchSetFile(broken);
  EXPECT_EQ(Messages->Texts(), QStringList{u"broken.vbhachの読み込みに失敗しました"_s});
  EXPECT_EQ(Form->DrawCount(), draws);
  EXPECT_FALSE(Form->FSetting.hach_data.rock.empty());
  // Back to the standard set after the question.
  Messages->Clear();
  Form->msResetHachClick();
  EXPECT_EQ(Messages->Texts(), QStringList{u"標準ハッチセットに変更しますか?"_s});
  // The count still starts from the value taken before the failed load, which drew nothing, so the
  // one added drawing belongs to this command.
  EXPECT_EQ(Form->DrawCount(), draws + 1);
}

TEST_F(WellgaugeMain, CopyIsTheSameAtEveryZoom) {
  Start({Sample(k2189)});
  Form->me100Click();
  // The clipboard is emptied before each copy, so an earlier content cannot be taken for the
  // result.
  QGuiApplication::clipboard()->clear();
  Form->meCopyClick();
  const QByteArray at100 = QGuiApplication::clipboard()->mimeData()->data(u"image/svg+xml"_s);
  ASSERT_TRUE(at100.startsWith("<?xml"));
  // Two steps up lead from 100% to 150%. The bytes of the SVG still agree, so the copy does not
  // depend on the size on screen.
  Form->meZoomUpClick();
  Form->meZoomUpClick();
  QGuiApplication::clipboard()->clear();
  Form->meCopyClick();
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(u"image/svg+xml"_s), at100);
}

TEST_F(WellgaugeMain, AddedLevelsNeedABoreholeFile) {
  Start();
  Form->maAddWaterLevelClick();
  EXPECT_EQ(Messages->Texts(), QStringList{u"柱状図ファイルが一つも読み込まれていません"_s});
  // The sample on view does not count as a borehole file: it has no entry in log_files to which a
  // level could be added.
  EXPECT_TRUE(Form->FSetting.log_files.items.empty());
  // With a file the dialog's applied list replaces the setting's and the chart is redrawn.
  Form.reset();
  Start({Sample(k2189)});
  // The hook acts for the user while the dialog would be open: it adds a level to the dialog's own
  // list and marks it as changed and applied.
  wellgauge::TGWAdditionalDataSheetForm::ModalHook = [](wellgauge::TGWAdditionalDataSheetForm& dialog) {
    TGWAdditionalWaterLevel level;
    level.date = u"2009-07-09"_s;
    level.water_level = TDepth(u"3.00"_s);
    dialog.FileList[0].additional_wl.push_back(level);
    dialog.Changed = true;
    dialog.Applied = true;
  };
  const int draws = Form->DrawCount();
  Form->maAddWaterLevelClick();
  // The hook belongs to the dialog class and not to one dialog, so it is cleared for the tests
  // that follow.
  wellgauge::TGWAdditionalDataSheetForm::ModalHook = nullptr;
  ASSERT_EQ(Form->FSetting.log_files.items[0].additional_wl.size(), 1u);
  EXPECT_EQ(Form->DrawCount(), draws + 1);
}

// --- closing ---

TEST_F(WellgaugeMain, ClosingKeepsTheStateForTheNextStart) {
  {
    TGWLogEditorMainForm never;  // never shown: nothing saved
    never.close();
  }
  // Checked before the real start, as the close further down does write this file.
  EXPECT_FALSE(QFileInfo::exists(App().GetDataFilePath()));
  Start({Sample(k2189)});
  Form->msExpandModeClick();
  // The first start shows 120%, so one step up gives the 150 looked for in the registry.
  Form->meZoomUpClick();
  Form->close();
  // The first window is destroyed before the second starts, so what it shows can come from the
  // stored state alone.
  Form.reset();
  EXPECT_TRUE(QFileInfo::exists(App().GetDataFilePath()));
  std::int32_t zoom = 0;
  ASSERT_TRUE(RegistryInteger(u"view_scale"_s, zoom));
  EXPECT_EQ(zoom, 150);
  Messages->SetAnswer(ZrMsgYes);
  Start();
  EXPECT_EQ(Messages->Texts(), QStringList{u"前回のファイルを読み込みますか?"_s});
  EXPECT_EQ(Form->FImageControl.Zoom(), 150u);
  EXPECT_EQ(Form->FSetting.mode, 1);
  EXPECT_EQ(Form->StatusText(0), u"CAD出力詳細版"_s);
  EXPECT_EQ(Tabs(), QStringList{u"21-B-89"_s});
}

// A borehole file away for a while (a folder being moved, an unplugged drive): its tab says so,
// and its added observations survive the close that saves the last setting and the restart,
// and come back with the file.
TEST_F(WellgaugeMain, ABoreholeFileAwayKeepsItsObservationsThroughACloseAndARestart) {
  // The file gets a folder and a copy of its own, so it can be moved away without touching the
  // shipped samples.
  const QString away = Temp(u"away/B-1.xml"_s);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(away).absolutePath()));
  ASSERT_TRUE(QFile::copy(Sample(k2189), away));
  {
    wellgauge::TGroundwaterLogSettingData setting;
    // The setting is built by hand, without a window, so the hatch set has to be loaded before the
    // setting is written.
    ASSERT_TRUE(setting.hach_data.LoadStandard(false));
    setting.log_files.AddFile(Sample(kKikNet));
    setting.log_files.AddFile(away);
    wellgauge::TGWAdditionalWaterLevel level;
    level.date = u"2024-03-01"_s;
    level.UpperDepth = TDepth(u"1.5"_s);
    level.Depth = TDepth(u"3"_s);
    level.water_level = TDepth(u"2.25"_s);
    // The boring name is stored with the entry. With the file away it cannot be read, and the tab
    // takes its name from here.
    setting.log_files.items[1].boring = u"21-B-89"_s;
    // The same level twice: equal observations are not merged, so two have to come back.
    setting.log_files.items[1].additional_wl = {level, level};
    // No window has run in this home yet, so the folder for the data file is made first.
    QDir().mkpath(QFileInfo(App().GetDataFilePath()).absolutePath());
    ASSERT_TRUE(setting.WriteJson(App().GetDataFilePath(), false));
  }
  const QString moved = Temp(u"elsewhere.xml"_s);
  ASSERT_TRUE(QFile::rename(away, moved));
  // With a wrong number of files this gives 99 instead of reading past the end, so the check fails
  // with a number that cannot be mistaken for two.
  const auto observations = [this] {
    const auto& items = Form->FSetting.log_files.items;
    return items.size() == 2 ? items[1].additional_wl.size() : std::size_t{99};
  };
  // The second round starts from what the first one saved on closing; a loss in the save would
  // show there and not before.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Messages->Clear();
    Messages->SetAnswer(ZrMsgYes);
    Start();
    // The setting is read (and the missing file told) before the question to open its files.
    EXPECT_EQ(Messages->Texts(), (QStringList{QString::fromUtf16(wellgauge::kMsgSomeLogFilesMissing),
                                              u"前回のファイルを読み込みますか?"_s}));
    ASSERT_EQ(Form->FSetting.log_files.items.size(), 2u);
    // The entry keeps the path the file had, which is how it is found again after it comes back.
    EXPECT_EQ(Form->FSetting.log_files.items[1].file_name, away);
    EXPECT_EQ(observations(), 2u);
    EXPECT_EQ(Tabs(), (QStringList{BoringName(Sample(kKikNet)), u"21-B-89(ファイルなし)"_s}));
    // A picture is saved in the first round if a folder is named in the environment; otherwise
    // this step is skipped.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty() && run == 0) {
      Form->resize(900, 600);
      Form->BoringTab->setCurrentIndex(1);
      QApplication::processEvents();
      Form->grab().save(shots + u"/wellgauge-file-away.png"_s);
    }
    // Closing saves the setting with the missing file in it, then the window is destroyed so that
    // the next start has to read it.
    Form->close();
    Form.reset();
  }
  // The file back: its tab and observations are there again.
  ASSERT_TRUE(QFile::rename(moved, away));
  Messages->Clear();
  // The answer is still Yes from the rounds above. The message about missing files no longer
  // comes, and the question is left alone.
  Start();
  EXPECT_EQ(Messages->Texts(), QStringList{u"前回のファイルを読み込みますか?"_s});
  EXPECT_EQ(Tabs(), (QStringList{BoringName(Sample(kKikNet)), u"21-B-89"_s}));
  EXPECT_EQ(observations(), 2u);
}
