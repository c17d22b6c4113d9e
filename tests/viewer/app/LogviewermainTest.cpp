/*
 * Drives the viewer's main form through the ViewerMain fixture and checks what a user would see of
 * it. Start opens the form with a list of program arguments and, in an optional second list, the
 * files of the previous session; tests then read tab titles, status texts, scroll bars, the layout
 * and the texts recorded by Messages. Questions raised during Start are answered by Messages, so
 * an answer has to be set before the call. A test that starts the form twice resets Form first,
 * and clears Messages where old texts would spoil a later check.
 */
#include "ViewerMainTestSupport.h"

#include "Bdffile.h"
#include "Bedioreadfile.h"
#include "Bmdiofile.h"
#include "Boringlogdata.h"
#include "ZrProjectFixture.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

using namespace Qt::Literals::StringLiterals;

namespace {

int LogTypeOf(const TLogViewerMainForm& form) { return form.Layout.log_type; }

}  // namespace

// The blank tab has no entry behind it: one tab is shown while Borings is empty, so the tab count
// alone does not tell how many logs are open.
TEST_F(ViewerMain, StartsBlankWithoutArgumentsOrQuestion) {
  Start({});
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), QStringList{u"白紙"_s});
  EXPECT_TRUE(Form->Borings.empty());
  EXPECT_EQ(Form->windowTitle(), u"柱状図 - <新規作成>"_s);
}

TEST_F(ViewerMain, StyleSwitchesSetTheLogTypeAndTheLastOneWins) {
  const QString previous = SamplePath(kLongSample);
  // A style switch is no file name, so the question about the previous files still comes.
  Start({u"/S"_s}, {previous});
  EXPECT_EQ(LogTypeOf(*Form), 32);
  ASSERT_EQ(Messages->Texts(), QStringList{u"前回のファイルを読み込みますか?"_s});
  EXPECT_EQ(Tabs(), QStringList{u"TrmBrNo.2"_s});  // Yes keeps the previous files
  EXPECT_TRUE(Form->MenuItem(u"msSetSoilSpt2015"_s)->isChecked());
  Form.reset();
  // The question of the first start is dropped here, so the count of 0 at the end covers the two
  // later starts.
  Messages->Clear();
  // With both switches the result is 16, the value of the last one, not 32 and not the two bits
  // joined to 48.
  Start({u"/S"_s, u"/A"_s});
  EXPECT_EQ(LogTypeOf(*Form), 16);
  Form.reset();
  Start({u"/x"_s});
  EXPECT_EQ(LogTypeOf(*Form), 8);
  EXPECT_EQ(Messages->Count(), 0);
}

// No must clear the list in the layout as well as the tabs; otherwise the refused files would
// still stand in log_files.
TEST_F(ViewerMain, NoToThePreviousFilesEmptiesTheList) {
  Messages->SetAnswer(ZrMsgNo);
  Start({}, {SamplePath(kLongSample)});
  EXPECT_EQ(Messages->Texts(), QStringList{u"前回のファイルを読み込みますか?"_s});
  EXPECT_TRUE(Form->Layout.log_files.files.isEmpty());
  EXPECT_EQ(Tabs(), QStringList{u"白紙"_s});
}

TEST_F(ViewerMain, ATextFileFirstIsRefused) {
  const QString text = Temp(u"notes.txt"_s);
  ASSERT_TRUE(ZrWriteFileBytes(text, "x"));
  // The refusal covers the whole list: the readable sample behind the text file is not opened
  // either.
  Start({text, SamplePath(kLongSample)});
  EXPECT_EQ(Messages->Texts(), QStringList{u"読み込み可能なファイル名を指定してください"_s});
  EXPECT_EQ(Tabs(), QStringList{u"白紙"_s});
}

TEST_F(ViewerMain, TheTenSamplesOpenUnderTheirBoringNames) {
  // Sorting by name fixes the order, so the tabs can be compared with the expected list position
  // by position.
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), 10);
  QStringList paths, expected;
  for (const QString& name : names) {
    paths << SamplePath(name);
    TBoringLogData doc;
    ASSERT_TRUE(ReadBedFile(paths.last(), doc, false));
    const QString boring = doc.Info.BoringName.trimmed();
    // A log whose boring name is empty or blank takes its file name without the extension as its
    // tab title.
    expected << (boring.isEmpty() ? QFileInfo(name).completeBaseName() : boring);
  }
  Start(paths);
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), expected);
  EXPECT_EQ(Form->Borings.size(), 10u);
  EXPECT_EQ(Form->CoreImages.Count(), 10);
}

TEST_F(ViewerMain, TheTenSampleProjectOpensItsBoringsInProjectOrder) {
  const TBedManagerData project = ZrTenSampleProject(2, 400, FHome.Root());
  const QString path = Temp(u"ten.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, project, nullptr));
  QStringList expected;
  for (const TBedManagerBoring& boring : project.Borings) {
    TBoringLogData doc;
    ASSERT_TRUE(ReadBedFile(boring.file_name, doc, false));
    const QString name = doc.Info.BoringName.trimmed();
    expected << (name.isEmpty() ? QFileInfo(boring.file_name).completeBaseName() : name);
  }
  // One argument grows into ten entries: log_files ends up with the borings' files, not with the
  // project's own path.
  Start({path});
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), expected);
  EXPECT_EQ(Form->Layout.log_files.files.size(), 10);
}

TEST_F(ViewerMain, ContainerReportBrokenFileDuplicateAndProjectFile) {
  // A container made by the container writer, holding the long sample.
  const QString bdf = Temp(u"B-1.bdf"_s);
  {
    // The container is destroyed at the end of this block, before Start reads the file.
    TBdfFile container;
    ASSERT_TRUE(container.Open(bdf));
    ASSERT_TRUE(container.AddEntry(ZrReadFileBytes(SamplePath(kLongSample))));
    ASSERT_TRUE(container.Save());
  }
  // A site report through the fake report library in the program folder.
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZR_FAKE_REPORTBRIDGE), FProgram + u"/libReportbridge.so"_s));
  const QString srd = Temp(u"day.srd"_s);
  ASSERT_TRUE(ZrWriteFileBytes(srd, ZrReadFileBytes(SamplePath(u"BOREHOLE_KIK-NET_BED10118000020002.xml"_s))));
  const QString broken = Temp(u"broken.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "<not a borehole"));
  const QString project = Temp(u"project.bmf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(project, "<BORING/>"));

  // Five arguments leave three entries: the container, the report and the broken file. The second
  // bdf is a duplicate, and the project, which names no boring, adds none.
  Start({bdf, srd, broken, bdf, project});
  // The reader's reason on the second line.
  EXPECT_EQ(Messages->Texts(), QStringList{broken + u"の読み込みに失敗しました\nタグが閉じていません"_s});
  ASSERT_EQ(Tabs().size(), 3);
  EXPECT_EQ(Tabs().at(0), u"TrmBrNo.2"_s);
  EXPECT_NE(Tabs().at(1), u"失敗"_s);
  EXPECT_EQ(Tabs().at(2), u"失敗"_s);
  // A file that cannot be read keeps its place as a null pointer, so the positions in Borings, in
  // the tabs and in log_files stay the same. Code that walks Borings has to expect null.
  EXPECT_FALSE(Form->Borings[2]);
  EXPECT_EQ(Form->Layout.log_files.files.size(), 3);

  // A project alone is accepted, adds nothing and says nothing.
  Form.reset();
  Messages->Clear();
  Start({project});
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Tabs(), QStringList{u"白紙"_s});
}

TEST_F(ViewerMain, SameFileTwiceGivesOneTabButLetterCaseMakesAnother) {
  // The two names differ only in case, so this needs a file system that tells them apart;
  // elsewhere the second copy fails, because QFile::copy does not overwrite.
  const QString lower = Temp(u"a.xml"_s), upper = Temp(u"A.xml"_s);
  ASSERT_TRUE(QFile::copy(SamplePath(kLongSample), lower));
  ASSERT_TRUE(QFile::copy(SamplePath(kLongSample), upper));
  // The second path spells the first file with "./", so the duplicate is found only if paths are
  // compared in a cleaned form. Three arguments give two tabs.
  Start({lower, QDir(FHome.Root()).filePath(u"./a.xml"_s), upper});
  EXPECT_EQ(Tabs().size(), 2);
}

TEST_F(ViewerMain, StatusTextsFollowTheLogType) {
  Start({});
  // Each style is a single bit from 1 to 128. The last row joins bits 1 and 2 to 3, which names no
  // style.
  const std::pair<int, QString> rows[] = {
      {1, u"岩盤ボーリング柱状図 - 旧JACIC様式"_s},
      {2, u"土質ボーリング柱状図 - 旧JACIC様式"_s},
      {4, u"地すべりボーリング柱状図 - 旧様式"_s},
      {8, u"岩盤ボーリング柱状図 - 2015年版"_s},
      {16, u"土質ボーリング柱状図(オールコア) - 2015年版"_s},
      {32, u"土質ボーリング柱状図(標準貫入試験) - 2015年版"_s},
      {64, u"地すべりボーリング柱状図(オールコア) - 2015年版"_s},
      {128, u"地すべりボーリング柱状図(標準貫入試験) - 2015年版"_s},
      {3, u"様式不明"_s},
  };
  for (const auto& [code, text] : rows) {
    Form->Layout.log_type = code;
    Form->UpdateView(&Form->Layout);
    EXPECT_EQ(Form->StatusText(1), text) << code;
    // Counting the checked items over all eight catches a mark left from the row before: one for a
    // known style, none for 3.
    int checked = 0;
    for (const char16_t* item : {u"msSetRock2015", u"msSetSoilAll2015", u"msSetSoilSpt2015", u"msSetSlideAll2015",
                                 u"msSetSlideSpt2015", u"msSetOldRock", u"msSetOldSoil", u"msSetOldSlide"})
      checked += Form->MenuItem(QString::fromUtf16(item))->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, code == 3 ? 0 : 1) << code;
  }
  EXPECT_EQ(Form->StatusText(3), u"210mm(A4)"_s);
  Form->ChangePageWidth(pwA3);
  EXPECT_EQ(Form->StatusText(3), u"297mm(A3)"_s);
  EXPECT_TRUE(Form->MenuItem(u"msPageWidth297"_s)->isChecked());
}

TEST_F(ViewerMain, PageImageSizeFollowsZoomAndScreen) {
  Start({SamplePath(kLongSample)});
  Form->ChangePageWidth(pwA3);
  Form->me100Click();
  // Widths are millimetres at 96 dots per inch, cut to whole pixels: 297 / 25.4 * 96 = 1122.5
  // gives 1122, and 210 / 25.4 * 96 = 793.7 gives 793. A screen of another resolution would give
  // other numbers.
  EXPECT_EQ(Form->LogView->width(), 1122);
  // PageHeight is in hundredths of a millimetre, 2540 to the inch; the cast cuts the fraction as
  // the form does.
  EXPECT_EQ(Form->LogView->height(), static_cast<int>(Form->LogDrawer.PageHeight * 96.0 / 2540));
  EXPECT_EQ(Form->StatusText(4), u"100%"_s);
  Form->ChangePageWidth(pwA4);
  EXPECT_EQ(Form->LogView->width(), 793);
}

TEST_F(ViewerMain, ZoomCommandsMoveToTheNextStep) {
  Start({});
  const struct {
    int From;
    bool Up;
    // 130 lies between two steps and goes to its neighbours. The commands end at 20 and 400; a
    // zoom of 500, set directly, is kept by zooming in and left for 400 by zooming out.
    int To;
  } rows[] = {{130, true, 150}, {130, false, 120}, {500, false, 400}, {500, true, 500},
              {10, true, 20},   {400, true, 400},  {20, false, 20}};
  for (const auto& row : rows) {
    Form->ViewControl.SetZoom(row.From);
    row.Up ? Form->meZoomUpClick() : Form->meZoomDownClick();
    EXPECT_EQ(Form->ViewControl.Zoom(), static_cast<std::uint32_t>(row.To)) << row.From;
    EXPECT_EQ(Form->StatusText(4), QString::number(row.To) + u"%"_s);
  }
}

TEST_F(ViewerMain, CtrlWheelZoomsOncePerQuietIntervalAndPlainWheelScrolls) {
  Start({SamplePath(kLongSample)});
  std::uint32_t now = 10000;
  // The clock is the local variable, read by reference, so adding to it moves the time without
  // waiting.
  Form->SetTickCount([&now] { return now; });
  Form->ViewControl.SetZoom(100);
  // A turn with Ctrl returns false and a plain one, further down, returns true.
  EXPECT_FALSE(Form->DoMouseWheel(Qt::ControlModifier, 120, {}));
  EXPECT_EQ(Form->ViewControl.Zoom(), 120u);
  // At 10100 the turn is ignored and the stored time stays 10000. At 10250 the distance is
  // therefore 250, not 150, and the zoom goes back from 120 to 100.
  now += 100;
  EXPECT_FALSE(Form->DoMouseWheel(Qt::ControlModifier, 120, {}));
  EXPECT_EQ(Form->ViewControl.Zoom(), 120u);
  EXPECT_EQ(LastWheelTime(), 10000u);
  now += 150;  // 250 ms after the first turn: the second did not restart the wait
  EXPECT_FALSE(Form->DoMouseWheel(Qt::ControlModifier, -120, {}));
  EXPECT_EQ(Form->ViewControl.Zoom(), 100u);

  Form->show();
  QScrollBar* bar = Form->ViewBox->verticalScrollBar();
  bar->setValue(100);
  EXPECT_TRUE(Form->DoMouseWheel({}, -120, {}));
  EXPECT_TRUE(Form->DoMouseWheel({}, -120, {}));
  // Two plain turns of -120 move the bar down by 40 in all, from 100 to 140.
  EXPECT_EQ(bar->value(), 140);

  // After the counter wrapped the first turn does nothing.
  now = 5;
  EXPECT_FALSE(Form->DoMouseWheel(Qt::ControlModifier, 120, {}));
  EXPECT_EQ(Form->ViewControl.Zoom(), 100u);
  EXPECT_EQ(LastWheelTime(), 5u);
}

TEST_F(ViewerMain, DraggingThePageScrollsAgainstTheCursor) {
  Start({SamplePath(kLongSample)});
  Form->ChangePageWidth(pwA3);
  Form->show();
  QScrollBar* h = Form->ViewBox->horizontalScrollBar();
  QScrollBar* v = Form->ViewBox->verticalScrollBar();
  // A scroll bar clamps its value to its maximum, so a page too small for the window would falsify
  // the sums below.
  ASSERT_GT(h->maximum(), 100);
  ASSERT_GT(v->maximum(), 100);
  h->setValue(10);
  v->setValue(20);
  // The cursor goes 50 left and 30 up, and the bars grow by the same amounts: 10 + 50 = 60 and 20
  // + 30 = 50.
  Form->LogViewMouseDown(Qt::LeftButton, {}, 500, 400);
  Form->LogViewMouseMove({}, 450, 370);
  Form->LogViewMouseUp(Qt::LeftButton, {}, 450, 370);
  EXPECT_EQ(h->value(), 60);
  EXPECT_EQ(v->value(), 50);
  Form->LogViewMouseMove({}, 300, 300);  // released: no more scrolling
  EXPECT_EQ(h->value(), 60);
}

TEST_F(ViewerMain, ReloadOfADeletedFileKeepsThePage) {
  const QString copy = Temp(u"gone.xml"_s);
  ASSERT_TRUE(QFile::copy(SamplePath(kLongSample), copy));
  Start({copy});
  // Holding this pointer keeps the old log alive, so equality after the reload means the very same
  // object and not a new one at a reused address.
  const auto before = Form->Borings.at(0);
  const int height = Form->LogView->height();
  ASSERT_TRUE(QFile::remove(copy));
  Form->ReloadButtonClick();
  // The path stands twice: once in the form's own line and once in the reader's reason below it.
  EXPECT_EQ(Messages->Texts(), QStringList{copy + u"の読み込みに失敗しました\nファイルを開けませんでした: "_s + copy});
  EXPECT_EQ(Form->Borings.at(0), before);
  EXPECT_EQ(Tabs(), QStringList{u"TrmBrNo.2"_s});
  EXPECT_EQ(Form->LogView->height(), height);
}

TEST_F(ViewerMain, MainMenuHoldsEveryItemByName) {
  Start({});
  for (const char16_t* name :
       {u"mFile", u"mfBlankLog", u"mfOpenSetting", u"mfSaveSetting", u"mfSaveAsSetting", u"mfLoadSettingList",
        u"mfAddSettingList", u"mfSelectBoringLog", u"mfExport", u"mfeExportToDxf", u"mfeExportToDxfAll", u"mfAddon",
        u"mfPrint", u"mfAllPrint", u"mfPrintSetup", u"mfLoadHachset", u"mfExit", u"mEditShow", u"meCopy", u"meZoomUp",
        u"me100", u"meZoomDown", u"mAddon", u"mSetting", u"msSetRock2015", u"msSetSoilAll2015", u"msSetSoilSpt2015",
        u"msSetSlideAll2015", u"msSetSlideSpt2015", u"msSetOldRock", u"msSetOldSoil", u"msSetOldSlide",
        u"msPageWidth210", u"msPageWidth297", u"msFineAccuracy", u"msLowAccuracy", u"msResetHach", u"msSetting",
        u"msItemWidthSetting", u"msRelCoreImage", u"msAddon", u"mHelp", u"mhManual"}) {
    QAction* item = Form->MenuItem(QString::fromUtf16(name));
    // This has to stop the test on a missing item, since the next line dereferences the pointer.
    ASSERT_NE(item, nullptr) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(item->objectName(), QString::fromUtf16(name));
  }
  EXPECT_EQ(Form->MenuItem(u"me100"_s)->shortcut(), QKeySequence(u"Ctrl+1"_s));
  // The blank tab does not count as a boring, so the current index is -1.
  EXPECT_EQ(GetCurrentBoringIndex(), -1);
  // The address is compared: callers get the form's own list, not a copy.
  EXPECT_EQ(GetOpenBorings(), &Form->Borings);
}

TEST_F(ViewerMain, AnotherRockClassTableResetsTheColoursOnYes) {
  Start({});
  TBoringLogTableColorSetting& colors = Form->Layout.rock_class_color_setting;
  // A single class "X" that the table below does not contain makes the stored colours differ from
  // the document's table.
  colors.Items = {{1, u"X"_s, 0x123456}};
  Form->Layout.rock_class_mode = rcmBandColor;
  auto doc = std::make_shared<TBoringLogData>();
  TExtraTable table;
  for (const char16_t* symbol : {u"A", u"B", u"CH", u"CM", u"CL", u"D"}) {
    TExtraTableRow row;
    // The code is taken before the row is appended, so the six rows are numbered 1 to 6.
    row.Code = static_cast<int>(table.Rows.size()) + 1;
    row.Symbol = QString::fromUtf16(symbol);
    table.Rows.append(row);
  }
  doc->DataLists.RockClassTables.push_back(table);
  // The null slot stands for a file that failed to load; the check has to pass over it and find
  // the table in the second log.
  Form->Borings = {nullptr, doc};
  Messages->SetAnswer(ZrMsgNo);
  Form->CheckRockClassColors();
  EXPECT_EQ(Messages->Texts(), QStringList{u"設定された岩級区分判定表と異なる判定表です。色分けの設定をリセットします"_s});
  // After No the message has been shown, but the stored colours are untouched.
  EXPECT_EQ(colors.Items.size(), 1);
  Messages->SetAnswer(ZrMsgYes);
  Form->CheckRockClassColors();
  ASSERT_EQ(colors.Items.size(), 6);
  EXPECT_EQ(colors.Items.at(2).symbol, u"CH"_s);
  EXPECT_NE(colors.Items.at(2).color, 0xFFFFFFu);  // the default rock-class colours
  Messages->Clear();
  Form->CheckRockClassColors();  // the same table now: no question
  EXPECT_EQ(Messages->Count(), 0);
  // Borings was filled by hand beside the single blank tab; this restores the empty list that
  // Start left.
  Form->Borings.clear();
}

TEST_F(ViewerMain, DropsAreTestedByTheFirstNameAndAddToTheOpenFiles) {
  Start({SamplePath(kLongSample)});
  // Only the first name decides, and by its extension in either letter case: "a.bdf" before
  // "b.txt" passes, "a.txt" before "b.bdf" does not. An empty list is refused.
  const std::pair<QStringList, bool> rows[] = {
      {{}, false},
      {{u"a.txt"_s, u"b.bdf"_s}, false},
      {{u"a.XML"_s}, true},
      {{u"a.bdf"_s, u"b.txt"_s}, true},
      {{u"p.bmf"_s}, true},
      {{u"r.srd"_s}, true},
      {{u"l.vblset"_s}, true},
  };
  for (const auto& [names, accepted] : rows) EXPECT_EQ(Form->CanAcceptDrop(names), accepted) << names.join(u',').toStdString();
  // The drop adds to the open files: the long sample is already open and is skipped without a
  // message, so it keeps the first tab and the new log becomes the second.
  EXPECT_TRUE(Form->OnDropFiles({SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), SamplePath(kLongSample)}));
  ASSERT_EQ(Tabs().size(), 2);
  EXPECT_EQ(Tabs().at(0), u"TrmBrNo.2"_s);
  EXPECT_EQ(Messages->Count(), 0);
}
