// Quicklog's main window offscreen: the first start, opening logs by command line and drop, the
// view style check, the log view with zoom and copy, and the panels at two screen resolutions.

#include "QuicklogMainTestSupport.h"

#include "Bedmanagerdata.h"
#include "Borxmlio.h"
#include "Bmdiofile.h"
#include "ZrCategoryPanel.h"
#include "ZrCutBoreholeFixture.h"
#include "ZrMetafile.h"
#include "ZrProjectFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using quicklog::TSBorLogEditorMainForm;

namespace {

// A copy of a sample under another name with its boring name emptied.
void WriteWithoutBoringName(const QString& sample, const QString& target) {
  // An ASSERT that fails in here ends only this helper, not the test that called it, which then
  // goes on with no target file written.
  QByteArray bytes = ZrReadFileBytes(QlSamplePath(sample));
  // The tags are searched as UTF-8 bytes, as the sample stores them. Each of the six characters in
  // the tag name takes three bytes, so the opening tag is 20 bytes long, not 8, and the offsets
  // below are byte offsets too.
  const QByteArray open = QStringLiteral("<ボーリング名>").toUtf8();
  const QByteArray close = QStringLiteral("</ボーリング名>").toUtf8();
  const qsizetype from = bytes.indexOf(open);
  const qsizetype to = bytes.indexOf(close, from);
  ASSERT_GT(from, 0);
  // Only the bytes between the two tags go. The element stays in the file with empty content, so
  // the log still opens and its tab has to take its name from elsewhere.
  bytes.remove(from + open.size(), to - from - open.size());
  ASSERT_TRUE(ZrWriteFileBytes(target, bytes));
}

}  // namespace

TEST_F(QuicklogMain, FirstStartShowsTheSampleAt115WithoutQuestion) {
  Start();
  EXPECT_TRUE(Form->Initialized());
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Form->FImageControl.Zoom(), 115u);
  EXPECT_EQ(Tabs(), QStringList{u"見本"_s});
  ASSERT_EQ(Form->Documents().size(), 1u);
  // A non-empty soil list tells a log that was really read from an empty document that merely got
  // a tab.
  EXPECT_FALSE(Form->Documents()[0].Document->DataLists.RockSoils.empty());  // the installed sample was read
  EXPECT_EQ(Form->windowTitle(), u"電子簡略柱状図 - <新規作成>"_s);
  EXPECT_EQ(Form->StatusText(), u"115%"_s);
  EXPECT_FALSE(Form->UpdatingControls());
  EXPECT_GT(Form->PageWidth(), 1000);
  // The panels show the standard setting.
  EXPECT_EQ(Form->ScaleBox->text(), u"100"_s);
  // The setting keeps this height in hundredths: 20.00 in the box is a flag_height of 2000.
  EXPECT_EQ(Form->FlagHeightBox->text(), u"20.00"_s);
  EXPECT_EQ(Form->PulloutWidthBox->text(), u"14.00"_s);
  EXPECT_EQ(Form->DepthStepBox->text(), u"1.00"_s);
  EXPECT_EQ(Form->CircleSizeEdit->text(), u"0.50"_s);
  EXPECT_EQ(Form->FixPitchEdit->text(), QString());
  EXPECT_TRUE(Form->UseFirstFileFormatRadio->isChecked());
  EXPECT_TRUE(Form->ArrowInsideRadio->isChecked());
  EXPECT_TRUE(Form->ShowConversionRadio->isChecked());
  EXPECT_TRUE(Form->RoundConversionCheck->isChecked());
  EXPECT_EQ(Form->SixtyLineRadios->ItemIndex(), 1);
  EXPECT_EQ(Form->ElevationReferBox->text(), u"T.P."_s);
}

TEST_F(QuicklogMain, StoredViewScaleOutsideTenToEightHundredGives200) {
  // Both limits belong to the accepted range: 10 and 800 are kept, while 9 and 801, one step
  // outside, give 200.
  const std::pair<int, unsigned> cases[] = {{5, 200}, {9, 200}, {801, 200}, {10, 10}, {800, 800}, {150, 150}};
  for (const auto& [stored, zoom] : cases) {
    SCOPED_TRACE(stored);
    // The scale has to be in the registry before Start, because the window takes it over while
    // starting.
    WriteRegistry(u"view_scale"_s, stored);
    Start();
    EXPECT_EQ(Form->FImageControl.Zoom(), zoom);
    // Destroying the window here makes the next round read its stored value in a new one.
    Form.reset();
  }
}

TEST_F(QuicklogMain, MissingLastSettingFallsBackToTheDefaultFile) {
  WriteLastSetting({}, 250);
  WriteRegistry(u"last_setting"_s, Temp(u"gone.vbslset"_s));
  Start();
  // The 250 comes only from the file written above. A first start without any setting file shows
  // 100, so this value proves that the default file was read and not just the built-in standard.
  EXPECT_EQ(Form->FSetting.scale, 250);
  EXPECT_EQ(Form->ScaleBox->text(), u"250"_s);
  EXPECT_EQ(Messages->Count(), 0);
}

TEST_F(QuicklogMain, CommandLineOpensTheLongSample) {
  Start({QlSamplePath(kQlLongSample)});
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), QStringList{u"TrmBrNo.2"_s});
  EXPECT_EQ(Form->FSetting.version, 400);  // the first log's version
  EXPECT_EQ(Form->windowTitle(), u"電子簡略柱状図 - <新規作成>"_s);
}

TEST_F(QuicklogMain, UnusableFirstPathAsksForTheLastFilesAfterItsMessage) {
  const QString text = Temp(u"notes.txt"_s);
  ASSERT_TRUE(ZrWriteFileBytes(text, "text"));
  struct TCase {
    QString first;
    QString message;
    int answer;
    QStringList tabs;
  };
  // The first path is either absent or present with an ending that is not accepted, and each has
  // its own message. Both lead to the same question: Yes brings back the long sample from the last
  // setting, No leaves the window with its own sample.
  const TCase cases[] = {
      {Temp(u"missing.xml"_s), u"ファイルが存在しません"_s, ZrMsgYes, {u"TrmBrNo.2"_s}},
      {Temp(u"missing.xml"_s), u"ファイルが存在しません"_s, ZrMsgNo, {u"見本"_s}},
      {text, u"読み込み可能なファイル名を指定してください"_s, ZrMsgYes, {u"TrmBrNo.2"_s}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.first.toStdString() + " " + std::to_string(c.answer));
    WriteLastSetting({QlSamplePath(kQlLongSample)});
    Messages->Clear();
    Messages->SetAnswer(c.answer);
    // The second path is a good log, yet no row expects its tab: once the first path is unusable,
    // the rest of the command line is not opened either.
    Start({c.first, QlSamplePath(kQlKikNet)});
    EXPECT_EQ(Messages->Texts(), (QStringList{c.message, u"前回のファイルを読み込みますか?"_s}));
    EXPECT_EQ(Tabs(), c.tabs);
    if (c.answer == ZrMsgNo) {
      // After No the tab shows the sample, but the sample is not one of the setting's logs, so the
      // list of files and the water-level choices are both empty.
      EXPECT_TRUE(Form->FSetting.log_files.files.empty());
      EXPECT_TRUE(Form->FSetting.log_files.water_level_copies.empty());
    }
    Form.reset();
  }
}

TEST_F(QuicklogMain, BrokenFirstLogKeepsItsTabAndTheFirstLogVersion) {
  const QString broken = Temp(u"broken.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "<not a borehole"));
  Start({broken, QlSamplePath(kQlLongSample)});
  ASSERT_EQ(Messages->Count(), 1);
  EXPECT_TRUE(Messages->Texts()[0].startsWith(broken + u"の読み込みに失敗しました"_s));
  // The failed log keeps index 0 in the tabs and in Documents(), where its Document is null. Code
  // that walks the documents must therefore check the pointer before using it.
  EXPECT_EQ(Tabs(), (QStringList{u"失敗"_s, u"TrmBrNo.2"_s}));
  EXPECT_FALSE(Form->Documents()[0].Document);
  EXPECT_EQ(Form->FSetting.version, 300);  // not the second log's 400
  // The failed tab draws nothing and the view stays white.
  EXPECT_EQ(Form->SLogView->Metafile(), nullptr);
}

TEST_F(QuicklogMain, ProjectFileOpensItsExistingBoringsInItsOrder) {
  TBedManagerData project = ZrTenSampleProject(2, 400, FHome.Root());
  project.Borings.resize(4);
  QStringList expected;
  for (int i = 0; i < 4; ++i) {
    TBedManagerBoring& boring = project.Borings[i];
    const QString copy = Temp(QStringLiteral("boring%1.xml").arg(i));
    // The borings are copied because one of them is deleted below. The project entry is a
    // reference, so the new path assigned next also reaches the project that is written later.
    ASSERT_TRUE(QFile::copy(boring.file_name, copy));
    boring.file_name = copy;
    // The third boring gets no expected tab, since its file is gone by the time the window starts.
    if (i == 2) continue;
    TBoringLogData doc;
    ASSERT_TRUE(ReadBedFile(copy, doc, false));
    // This is the naming rule expected of the tabs: the boring name, or the file name without its
    // ending when the name is empty.
    expected << (doc.Info.BoringName.isEmpty() ? QFileInfo(copy).completeBaseName() : doc.Info.BoringName);
  }
  const QString path = Temp(u"four.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, project, nullptr));
  // The file is removed only after the project has been written, so the project still lists four
  // borings while three can be opened.
  ASSERT_TRUE(QFile::remove(project.Borings[2].file_name));
  Start({path});
  EXPECT_EQ(Tabs(), expected);
  ASSERT_EQ(Form->FSetting.log_files.files.size(), 3u);
  EXPECT_EQ(Form->FSetting.log_files.files[1].file_name, project.Borings[1].file_name);
  // The missing boring leaves no gap in the setting: borings 0, 1 and 3 become files 0, 1 and 2.
  EXPECT_EQ(Form->FSetting.log_files.files[2].file_name, project.Borings[3].file_name);
}

TEST_F(QuicklogMain, SiteReportAndLogWithoutBoringName) {
  // The library has to lie in the program directory under this name before Start, so that it is
  // there when the site report is opened.
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZR_FAKE_REPORTBRIDGE), FProgram + u"/libReportbridge.so"_s));
  const QString srd = Temp(u"day.srd"_s);
  // The report holds the bytes of the KiK-net sample under another ending, which is why its tab
  // must read FKIH02.
  ASSERT_TRUE(ZrWriteFileBytes(srd, ZrReadFileBytes(QlSamplePath(kQlKikNet))));
  const QString unnamed = Temp(u"B-1.xml"_s);
  WriteWithoutBoringName(kQlKikNet, unnamed);
  Start({srd, unnamed});
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), (QStringList{u"FKIH02"_s, u"B-1"_s}));
  EXPECT_TRUE(Form->Documents()[0].Document);
}

TEST_F(QuicklogMain, DropAppendsCommandLineReplacesSettingFileAsksOnce) {
  Start({QlSamplePath(kQlLongSample)});
  // A drop appends; the same path again adds nothing, another letter case is another file.
  EXPECT_TRUE(Form->AcceptDroppedFiles({QlSamplePath(kQlKikNet)}));
  EXPECT_TRUE(Form->DropFiles({QlSamplePath(kQlKikNet), QlSamplePath(kQlLongSample)}));
  EXPECT_EQ(Tabs(), (QStringList{u"TrmBrNo.2"_s, u"FKIH02"_s}));
  // A text file first is refused by the accept test; behind a log it is skipped.
  const QString text = Temp(u"a.txt"_s);
  ASSERT_TRUE(ZrWriteFileBytes(text, "x"));
  EXPECT_FALSE(Form->AcceptDroppedFiles({text}));
  // An empty list has no first file to judge and is refused as well.
  EXPECT_FALSE(Form->AcceptDroppedFiles({}));
  EXPECT_TRUE(Form->DropFiles({QlSamplePath(kQlShiga), text}));
  EXPECT_EQ(Tabs().size(), 3);
  // Opening as the command line does replaces the logs and their water-level choices.
  ASSERT_TRUE(Form->OpenFiles({QlSamplePath(kQlKikNet)}, true));
  Form->CheckViewStyleAfterOpen();
  EXPECT_EQ(Tabs(), QStringList{u"FKIH02"_s});
  // The copies of the three logs opened before must not survive the replacement; at most the one
  // for the new log remains.
  EXPECT_LE(Form->FSetting.log_files.water_level_copies.size(), 1u);
  // A dropped setting file first: one question, No changes nothing.
  const QString setting = Temp(u"other.vbslset"_s);
  {
    // The hatch data is loaded first so that the file written is a usable setting. Its scale of
    // 500 differs from the 100 in force and would show at once if the file were loaded despite the
    // answer No.
    TSimpleBoringLogSettingData other;
    ASSERT_TRUE(other.hach_data.LoadStandard(false));
    other.scale = 500;
    ASSERT_TRUE(other.WriteJson(setting, 0));
  }
  Messages->Clear();
  Messages->SetAnswer(ZrMsgNo);
  EXPECT_TRUE(Form->AcceptDroppedFiles({setting}));
  // The No also covers the two logs dropped behind the setting file: the result is false and
  // neither of them gets a tab.
  EXPECT_FALSE(Form->DropFiles({setting, QlSamplePath(kQlLongSample), QlSamplePath(kQlShiga)}));
  EXPECT_EQ(Messages->Texts(), QStringList{u"現在の設定を廃棄して、設定ファイルを読み込みます"_s});
  EXPECT_EQ(Form->FSetting.scale, 100);
  EXPECT_EQ(Tabs(), QStringList{u"FKIH02"_s});
}

TEST_F(QuicklogMain, TabChangeChecksThePlacementOfTwoLogs) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kQlKikNet)});
  // Checking the button is enough to store the side in the entry of the log at the current tab; 0
  // stands for left.
  Form->LeftSideRadio->setChecked(true);  // the first log goes left
  EXPECT_EQ(Form->FSetting.log_files.files[0].side, 0);
  // The second log was never given a side by hand, and its tab must show right. Going back must
  // then show left again, so the buttons follow the log of the tab and not the last click.
  Form->BoringTab->setCurrentIndex(1);
  EXPECT_TRUE(Form->RightSideRadio->isChecked());
  EXPECT_EQ(Form->FPlacement, 1);
  Form->BoringTab->setCurrentIndex(0);
  EXPECT_TRUE(Form->LeftSideRadio->isChecked());
  EXPECT_EQ(Form->FPlacement, 0);
}

TEST_F(QuicklogMain, ViewStyleQuestionsAfterOpening) {
  struct TCase {
    int style;
    QStringList logs;
    int answer;
    QStringList messages;
    int styleAfter;
  };
  const QString allNew = u"柱状図は全て2015年様式に準拠しますが表示様式は旧JACIC様式です。変更しますか?"_s;
  const QString allOld = u"柱状図は全て旧JACIC様式に準拠しますが表示様式は2015年様式です。変更しますか?"_s;
  const QStringList newLogs{QlSamplePath(kQlLongSample), QlSamplePath(kQlShiga)};
  const QStringList oldLogs{QlSamplePath(kQlKikNet), QlSamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s)};
  const QStringList mixed{QlSamplePath(kQlKikNet), QlSamplePath(kQlLongSample)};
  // A question comes only when all logs belong to one style and the view is fixed to the other.
  // Mixed logs never ask, and neither do the two settings that take the style from the files. The
  // style changes only on Yes.
  const TCase cases[] = {
      {lsJacicOld, newLogs, ZrMsgYes, {allNew}, lsJacic2015},
      {lsJacicOld, newLogs, ZrMsgNo, {allNew}, lsJacicOld},
      {lsJacic2015, oldLogs, ZrMsgYes, {allOld}, lsJacicOld},
      {lsJacic2015, mixed, ZrMsgYes, {}, lsJacic2015},
      {lsJacicOld, mixed, ZrMsgYes, {}, lsJacicOld},
      {lsFirstFileVersion, newLogs, ZrMsgYes, {}, lsFirstFileVersion},
      {lsFileVersion, oldLogs, ZrMsgYes, {}, lsFileVersion},
  };
  Start();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.style);
    Form->FSetting.log_style = c.style;
    Messages->Clear();
    Messages->SetAnswer(c.answer);
    // One window serves all rows, so the logs are opened with replacement; otherwise those of
    // earlier rows would stay and turn every later set into a mixed one.
    ASSERT_TRUE(Form->OpenFiles(c.logs, true));
    Form->CheckViewStyleAfterOpen();
    EXPECT_EQ(Messages->Texts(), c.messages);
    EXPECT_EQ(Form->FSetting.log_style, c.styleAfter);
    if (c.answer == ZrMsgYes && !c.messages.isEmpty()) {
      EXPECT_TRUE((c.styleAfter == lsJacic2015 ? Form->Jacic2015Radio : Form->JacicOldRadio)->isChecked());
    }
  }
}

TEST_F(QuicklogMain, PermeabilityUnitLabelsFollowTheStyleInForce) {
  struct TCase {
    int style;
    int unit;
    QString label;
    QString min;
    QString max;
  };
  // Unit 0 follows the style in force, 1 forces cm/sec and 2 forces m/sec whatever the style. The
  // limits are exponents of ten, and 1 cm/sec is 10 to the power -2 m/sec, so -6 to 0 becomes -8
  // to -2 for the same range.
  const TCase cases[] = {
      {lsFileVersion, 0, u"cm/sec"_s, u"-6"_s, u"0"_s},   // a 2.10 log in its own style
      {lsJacic2015, 0, u"m/sec"_s, u"-8"_s, u"-2"_s},
      {lsJacicOld, 0, u"cm/sec"_s, u"-6"_s, u"0"_s},
      {lsJacic2015, 1, u"cm/sec"_s, u"-6"_s, u"0"_s},
      {lsJacicOld, 2, u"m/sec"_s, u"-8"_s, u"-2"_s},
  };
  Start({QlSamplePath(kQlKikNet)});
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.unit));
    // The setting is written directly, past the controls, so the labels have to be refreshed by an
    // explicit call.
    Form->FSetting.log_style = c.style;
    Form->FSetting.permeability.permeability_unit = c.unit;
    Form->UpdatePermeabilityUnitLabels();
    EXPECT_EQ(Form->MinExpCmSecLabel->text(), c.label);
    EXPECT_EQ(Form->MaxExpCmSecLabel->text(), c.label);
    EXPECT_EQ(Form->MinExpBox->text(), c.min);
    EXPECT_EQ(Form->MaxExpBox->text(), c.max);
  }
  // No document at the tab: m/sec.
  TSBorLogEditorMainForm blank;
  blank.UpdatePermeabilityUnitLabels();
  EXPECT_EQ(blank.MinExpCmSecLabel->text(), u"m/sec"_s);
  EXPECT_EQ(blank.MinExpBox->text(), u"-8"_s);
}

TEST_F(QuicklogMain, ViewSizeAndZoomSteps) {
  // The size is in hundredths of a millimetre, 2540 to the inch, and the result is cut, not
  // rounded: 21000 / 2540 * 96 is 793.7 and gives 793; at 144 pixels per inch 1190.6 gives 1190.
  EXPECT_EQ(TSBorLogEditorMainForm::ViewPixels(96, 100, 21000), 793);
  EXPECT_EQ(TSBorLogEditorMainForm::ViewPixels(144, 100, 21000), 1190);

  Start({QlSamplePath(kQlLongSample)});
  EXPECT_EQ(Form->SLogView->width(), TSBorLogEditorMainForm::ViewPixels(96, 115, Form->PageWidth()));
  EXPECT_EQ(Form->SLogView->height(), TSBorLogEditorMainForm::ViewPixels(96, 115, Form->PageHeight()));
  struct TStep {
    unsigned from;
    void (TSBorLogEditorMainForm::*command)();
    unsigned to;
  };
  // A zoom between two levels moves to the nearest level in the direction asked: 115 goes up to
  // 120 and down to 100. The steps end at 400 and 20, where the command changes nothing, although
  // a stored scale may reach 800.
  const TStep steps[] = {
      {115, &TSBorLogEditorMainForm::meZoomUpClick, 120},   {115, &TSBorLogEditorMainForm::meZoomDownClick, 100},
      {400, &TSBorLogEditorMainForm::meZoomUpClick, 400},   {20, &TSBorLogEditorMainForm::meZoomDownClick, 20},
      {100, &TSBorLogEditorMainForm::meZoomUpClick, 120},   {100, &TSBorLogEditorMainForm::meZoomDownClick, 80},
      {300, &TSBorLogEditorMainForm::me100Click, 100},
  };
  // The count is taken after the start, so that only layouts caused by the zoom commands could
  // raise it.
  const int layouts = Form->LayoutCount();
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.from);
    Form->FImageControl.SetZoom(step.from);
    (Form.get()->*step.command)();
    EXPECT_EQ(Form->FImageControl.Zoom(), step.to);
    EXPECT_EQ(Form->StatusText(), QString::number(step.to) + u"%"_s);
    EXPECT_EQ(Form->SLogView->width(), TSBorLogEditorMainForm::ViewPixels(96, step.to, Form->PageWidth()));
  }
  EXPECT_EQ(Form->LayoutCount(), layouts);  // the zoom only stretches again
  // The menu items run the same commands.
  Form->MenuItem(u"me100"_s)->trigger();
  EXPECT_EQ(Form->StatusText(), u"100%"_s);
  EXPECT_EQ(Form->MenuItem(u"me100"_s)->shortcut(), QKeySequence(u"Ctrl+1"_s));
  EXPECT_EQ(Form->MenuItem(u"mfSelectLog"_s)->shortcut(), QKeySequence(u"Ctrl+L"_s));
  EXPECT_FALSE(Form->MenuItem(u"mAddon"_s)->isVisible());
}

TEST_F(QuicklogMain, FillingThePanelsDrawsNothing) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kQlKikNet)});
  const int layouts = Form->LayoutCount();
  Form->FSetting.log_files.files[1].side = 0;
  // Controls filled by code can fire the same signals as a user's click. None of them may lead to
  // a new layout here; only the explicit UpdateLogView below adds one, and exactly one.
  Form->UpdateControlsFromSetting();
  EXPECT_EQ(Form->LayoutCount(), layouts);
  Form->UpdateLogView();
  EXPECT_EQ(Form->LayoutCount(), layouts + 1);
}

TEST_F(QuicklogMain, CopyPutsSvgAndPictureOnTheClipboard) {
  Start({QlSamplePath(kQlLongSample)});
  // The clipboard is emptied first, so that a picture left there by something else cannot satisfy
  // the checks.
  QGuiApplication::clipboard()->clear();
  Form->meCopyClick();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->data(u"image/svg+xml"_s).startsWith("<?xml"));
  EXPECT_TRUE(data->hasImage());
}

TEST_F(QuicklogMain, CategoryPanelsAtDesignAnd144PixelsPerInch) {
  std::vector<int> design;
  {
    // The resolution must be set before the window is built, since the panels get their heights
    // during construction. The block ends this window before the second resolution is set.
    quicklog::SetDefaultScreenDpi(96);
    TSBorLogEditorMainForm form;
    ASSERT_EQ(form.CategoryPanels().size(), 15u);
    for (TCategoryPanel* panel : form.CategoryPanels()) {
      // The heights are stored in the order of CategoryPanels(), and the second window is compared
      // by the same index, so both windows must list their panels in the same order.
      design.push_back(panel->ClientHeight());
      EXPECT_EQ(panel->Collapsed(), panel != form.CatShow) << panel->Caption().toStdString();
    }
    EXPECT_EQ(form.CategoryPanels()[4]->Caption(), u"地下水位の設定"_s);
    EXPECT_FALSE(form.CatAddon->isVisibleTo(&form));
  }
  quicklog::SetDefaultScreenDpi(144);
  TSBorLogEditorMainForm form;
  for (std::size_t i = 0; i < form.CategoryPanels().size(); ++i) {
    TCategoryPanel* panel = form.CategoryPanels()[i];
    SCOPED_TRACE(panel->Caption().toStdString());
    // The factor is 144 / 96 = 1.5 with the fraction cut, so a height of 25 would become 37. The
    // water-level panel is the exception and keeps its design height.
    const int expected = panel == form.CatWL ? design[i] : static_cast<int>(1.5 * design[i]);
    EXPECT_EQ(panel->ClientHeight(), expected);
    EXPECT_EQ(panel->Collapsed(), panel != form.CatShow);
  }
}

// A borehole file cut in the middle of each exchange version opens as no log, with its
// reason, where it would draw the first half as the whole log.
TEST_F(QuicklogMain, BoreholeCutInTheMiddleIsRefusedInEveryVersion) {
  const std::vector<TZrCutBorehole> files = ZrWriteCutBoreholes(Temp(u"cut"_s));
  // Without this check an empty or short list would let the loop pass with versions left untested.
  ASSERT_EQ(files.size(), ZrExchangeVersions().size());
  for (const TZrCutBorehole& file : files) {
    SCOPED_TRACE(file.Version);
    Messages->Clear();
    // The whole file of the same version is opened beside the cut one. Since it must load, a
    // refusal of the first can only come from the cut and not from the version.
    Start({file.Cut, file.Whole});
    // Comparing the complete list also proves that the whole file raised no message of its own.
    EXPECT_EQ(Messages->Texts(), QStringList{file.Cut + u"の読み込みに失敗しました\n"_s + kBorXmlCutMessage});
    ASSERT_EQ(Form->Documents().size(), 2u);
    EXPECT_FALSE(Form->Documents()[0].Document);
    EXPECT_TRUE(Form->Documents()[1].Document);
    EXPECT_EQ(Tabs().at(0), u"失敗"_s);
    Form.reset();
  }
}
