/*
 * Drives the borehole log editing window through its start-up, opening, saving, tab and closing
 * paths with no user present. Dialogs are answered by scoped objects that hold a handler and count
 * their runs, while messages go to a recorder that also supplies the Yes or No. The fixture sets
 * up a temporary home and one setting store for each test; a form is then shown on a sample file
 * and its fields, sheets and caption are read directly. Documents are compared by writing both to
 * text, so a difference in a written value shows up as a text difference.
 */
#include "Soileditfrm.h"
#include "Soileditfrm_faultsheet.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Borxmlio.h"
#include "Checktable.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "Varenadvstringgridhelper.h"
#include "ZrAdvStringGrid.h"
#include "ZrCutBoreholeFixture.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrModalAnswer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tests pick entries by index (0, 1 and 4) as well as looping over the whole list, so new
// names belong at the end. Entry 4 serves where a test needs data on pages that it has switched
// off itself.
const char16_t* const kSamples[] = {
    u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml",  u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml",
    u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml",  u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml",
    u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", u"BOREHOLE_K-NET_BED10118000010002.xml",
    u"BOREHOLE_K-NET_BED10125000010003.xml",          u"BOREHOLE_KIK-NET_BED10118000020002.xml",
    u"BOREHOLE_KIK-NET_BED10121000020005.xml",        u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml",
};

QString Sample(const char16_t* name) { return ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(name)); }

// The first dialog: each run takes the next answer; "" is New, a path opens it, and with none
// left the dialog is closed.
struct TFirstSelectAnswers : TModalAnswer<TFirstSelectDialog> {
  // The base class gets its handler before Answers is constructed. That works because the handler
  // only reaches Answers through this when a dialog runs, which is after construction. As the
  // handler keeps this, the object has to stay where it was created.
  explicit TFirstSelectAnswers(QStringList answers)
      : TModalAnswer<TFirstSelectDialog>([this](TFirstSelectDialog& dialog) {
          // A run without an answer still counts in Runs. With one path given that fails to load,
          // run 1 takes the path and run 2 arrives here, so Runs ends at 2.
          if (Answers.isEmpty()) return;
          const QString next = Answers.takeFirst();
          if (next.isEmpty()) {
            dialog.NewButtonClick();
            return;
          }
          // The path is put straight into the dialog's result fields, so no file dialog takes
          // part; accept() comes last, when both fields are filled in.
          dialog.FileName = next;
          dialog.Chosen = true;
          dialog.accept();
        }),
        Answers(std::move(answers)) {}
  QStringList Answers;
};

// A temporary home with the suite's setting store, messages recorded and the stand-in stores
// shared by every form of a run.
class SoilEditFormTest : public ::testing::Test {
 protected:
  // The program folder is switched to the temporary home before the store is constructed, so the
  // store starts with that folder in force. TearDown goes the other way: first the store, then the
  // folder.
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // A form shown with the arguments; the first show ends in Closed when it has no document.
  std::unique_ptr<TSoilEditForm> Show(const QStringList& arguments) {
    // The close hook has to be in place before show(), because a start-up without a document
    // closes the window during that very call. The hook writes to the fixture, which outlives the
    // forms held by a test body.
    auto form = std::make_unique<TSoilEditForm>(arguments);
    form->CloseHook = [this] { Closed = true; };
    form->show();
    return form;
  }
  // Opens a sample with the tab question answered "データのあるタブを全て表示".
  std::unique_ptr<TSoilEditForm> ShowSample(const QString& path) {
    // This answer lasts only for the first show. A test that opens another file later has to set
    // up its own answer for the tab question.
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    return Show({path});
  }
  // Declared ahead of the store and the recorder, so that the home folder is the last of these
  // members to be destroyed.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  // No is the answer until a test sets another one, so a question that a test did not prepare for
  // is declined.
  TZrMessageRecorder Messages{ZrMsgNo};
  bool Closed = false;
};

// Takes the document by value, so writing cannot alter the caller's copy. The target version is
// the document's own, which means two texts can be compared only if both documents carry the same
// version.
QString BedText(TBoringLogData data) {
  QString text;
  const TBoringVersion target = data.Version;
  WriteBedText(text, data, target);
  return text;
}

// --- start-up ---

TEST_F(SoilEditFormTest, StartUpChoosesWhatToWorkOn) {
  // Two unusable files are prepared: a report with one byte in it, which exists but cannot serve
  // as a start-up document, and an XML file whose only tag is never closed. They separate "exists
  // but not accepted" from "does not exist" and "fails while being read".
  QTemporaryDir dir;
  const QString srd = dir.filePath(u"report.srd"_s);
  QFile file(srd);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  const QString broken = dir.filePath(u"broken.xml"_s);
  QFile brokenFile(broken);
  ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
  brokenFile.write("<nothing");
  brokenFile.close();
  const QString sample = Sample(kSamples[0]);

  // One row describes a whole start-up: the arguments, the answers in the order they are used up,
  // and the state the window is left in.
  struct TCase {
    const char* Name;
    QStringList Arguments;
    QStringList FirstAnswers;  // "" New, a path opens, none left: closed
    // One entry for each time the version dialog should appear, true for OK and false for Cancel.
    // For {false, true} the first New is cancelled, the first dialog returns, and the second New
    // succeeds, which makes two runs of both dialogs.
    std::vector<bool> VersionAnswers;
    QStringList Texts;
    // Counts the runs of the first dialog including the one that closes it. It is 0 when the first
    // argument opens: with a sample and a report given, the sample is loaded and the second
    // argument causes no message.
    int FirstRuns;
    bool ClosedAtEnd;
    QString Caption;
  };
  const TCase cases[] = {
      {"nothing given, dialog closed", {}, {}, {}, {}, 1, true, u"ボーリング情報詳細入力"_s},
      {"missing file", {dir.filePath(u"none.xml"_s)}, {}, {},
       {u"コマンドラインパラメータは実在するファイル名のみです"_s}, 1, true, u"ボーリング情報詳細入力"_s},
      {"site report given", {srd}, {}, {},
       {u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s}, 1, true,
       u"ボーリング情報詳細入力"_s},
      {"two parameters", {sample, srd}, {}, {}, {}, 0, false, u"柱状図編集 - ["_s + sample + u"]"_s},
      {"new, version cancelled then set", {}, {u""_s, u""_s}, {false, true}, {}, 2, false,
       u"柱状図編集 - <新規作成>"_s},
      {"chosen file fails", {}, {broken}, {}, {u"ファイルの読み込みに失敗しました\nタグが閉じていません"_s}, 2, true,
       u"ボーリング情報詳細入力"_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The flag and the recorder belong to the fixture and so carry over from one row to the next;
    // both are cleared to keep each row independent.
    Closed = false;
    Messages.Clear();
    TFirstSelectAnswers first(c.FirstAnswers);
    std::vector<bool> versions = c.VersionAnswers;
    // Answers are taken from the front of a local copy, leaving the table row intact for the count
    // below. An unexpected extra run finds the list empty and is cancelled.
    TModalAnswer<TSelectVersionAgencyDialog> version([&versions](TSelectVersionAgencyDialog& dialog) {
      const bool ok = !versions.empty() && versions.front();
      if (!versions.empty()) versions.erase(versions.begin());
      if (ok) dialog.accept();
      else dialog.reject();
    });
    TModalAnswer<TShowTabVisibleSelectDialog> tabs(nullptr);
    auto form = Show(c.Arguments);
    // The reader's own findings may come first; the window's message is the last one.
    if (c.Texts.isEmpty()) EXPECT_EQ(Messages.Count(), 0);
    else EXPECT_EQ(Messages.Texts().isEmpty() ? QString() : Messages.Texts().last(), c.Texts.first());
    EXPECT_EQ(first.Runs, c.FirstRuns);
    EXPECT_EQ(Closed, c.ClosedAtEnd);
    EXPECT_EQ(form->windowTitle(), c.Caption);
    // Equality here means that each prepared answer was used and that the version dialog did not
    // appear more often than planned.
    EXPECT_EQ(version.Runs, static_cast<int>(c.VersionAnswers.size()));
  }
}

// --- every sample passes through whole ---

TEST_F(SoilEditFormTest, EverySamplePassesThroughTheSheetsWhole) {
  // One folder serves all samples, so the output files further down are written again under the
  // same names for each of them.
  QTemporaryDir dir;
  for (const char16_t* name : kSamples) {
    const QString path = Sample(name);
    SCOPED_TRACE(path.toStdString());
    TBoringLogData read;
    // The sample is read a second time without the window, which gives a reference that does not
    // depend on what the form did with it.
    ASSERT_TRUE(ReadBedFile(path, read, false));
    // Applied to the reference before it is compared with the form's current data, so that the
    // judgement tables are part of the match.
    CheckDocumentJudgementTables(read.DataLists);

    auto form = ShowSample(path);
    EXPECT_FALSE(Closed);
    EXPECT_EQ(form->windowTitle(), u"柱状図編集 - ["_s + path + u"]"_s);
    EXPECT_EQ(form->FSetting.target_version, read.Version.Version);
    EXPECT_EQ(form->FSetting.target_agency, read.Version.Agency);
    EXPECT_EQ(form->FSetting.log_type, read.Info.LogStyle);
    EXPECT_EQ(form->LogFormatEdit->text(), LogFormatText(read.Info.LogStyle));
    // Kept as text so that the failed read at the end of the loop can be checked against it.
    const QString current = BedText(form->FCurrentData);
    EXPECT_EQ(current, BedText(read));

    TBoringLogData collected;
    // The version is set by hand because BedText writes in the document's own version; without it
    // the collected and the expected text could differ in format rather than in content.
    collected.Version = form->FCurrentData.Version;
    form->CollectDocument(collected, true);
    // The record sheets rebuilt their lists by their own rules (their tests check those);
    // everything else passes whole.
    TBoringLogData expected = form->FCurrentData;
    // From here on, each list taken over from the collected document is equal by construction and
    // drops out of the comparison. What stays under test is everything not assigned here. A sheet
    // that begins to rebuild its list needs a line in this block, and a line too many silently
    // removes a check.
    expected.DataLists.DateDrillingInfos = collected.DataLists.DateDrillingInfos;
    expected.DataLists.DateWaterInfos = collected.DataLists.DateWaterInfos;
    expected.DataLists.FaultFractureClasses = collected.DataLists.FaultFractureClasses;
    expected.DataLists.PoreSizeProtections = collected.DataLists.PoreSizeProtections;
    expected.DataLists.ProtectionTubes = collected.DataLists.ProtectionTubes;
    expected.DataLists.MeasuringEquipments = collected.DataLists.MeasuringEquipments;
    expected.DataLists.Samplings = collected.DataLists.Samplings;
    expected.DataLists.DrillingCoreInfos = collected.DataLists.DrillingCoreInfos;
    expected.DataLists.TubeBits = collected.DataLists.TubeBits;
    expected.DataLists.PressingConditions = collected.DataLists.PressingConditions;
    expected.DataLists.RotationSpeeds = collected.DataLists.RotationSpeeds;
    expected.DataLists.WaterSupplies = collected.DataLists.WaterSupplies;
    expected.DataLists.CoreLengthInfos = collected.DataLists.CoreLengthInfos;
    expected.DataLists.CoreMasses = collected.DataLists.CoreMasses;
    expected.DataLists.Remarks = collected.DataLists.Remarks;
    expected.DataLists.FreeInfos = collected.DataLists.FreeInfos;
    for (auto member : {&TBoringLogDataLists::ObservationNotes})
      expected.DataLists.*member = collected.DataLists.*member;
    expected.DataLists.RockSoils = collected.DataLists.RockSoils;
    expected.DataLists.ColorTones = collected.DataLists.ColorTones;
    expected.DataLists.ObservationLines = collected.DataLists.ObservationLines;
    expected.DataLists.DensityConsistencies = collected.DataLists.DensityConsistencies;
    expected.DataLists.GroundClassifications = collected.DataLists.GroundClassifications;
    expected.DataLists.WeatheringClasses = collected.DataLists.WeatheringClasses;
    expected.DataLists.AlterationClasses = collected.DataLists.AlterationClasses;
    expected.DataLists.CrushingDegrees = collected.DataLists.CrushingDegrees;
    expected.DataLists.HardnessClasses = collected.DataLists.HardnessClasses;
    expected.DataLists.CoreShapeClasses = collected.DataLists.CoreShapeClasses;
    expected.DataLists.CrackClasses = collected.DataLists.CrackClasses;
    expected.DataLists.RockClasses = collected.DataLists.RockClasses;
    // The layer sheet gives back a document's own judgement tables, not the built-in ones.
    expected.DataLists.HardnessTable = collected.DataLists.HardnessTable;
    expected.DataLists.CoreShapeTable = collected.DataLists.CoreShapeTable;
    expected.DataLists.CrackTable = collected.DataLists.CrackTable;
    expected.DataLists.WeatheringTable = collected.DataLists.WeatheringTable;
    expected.DataLists.AlterationTable = collected.DataLists.AlterationTable;
    EXPECT_EQ(BedText(collected), BedText(expected));
    // The caption had no mark after loading, and the test edited nothing in between, so the mark
    // comes from collecting with true as the second argument. The failed read below must leave it
    // in place.
    EXPECT_TRUE(form->windowTitle().endsWith(u" *変更あり*"_s));

    // Written as a container and as public XML of its version, the collection reads back as
    // the current document written the same way does.
    for (const QString& ext : {u".bdf"_s, u".xml"_s}) {
      SCOPED_TRACE(ext.toStdString());
      // Writes a document, reads it back and returns the text of what was read. Since both sides
      // of the comparison take this same route, whatever the file format itself does not carry is
      // absent from both.
      const auto roundTrip = [&dir, &ext](const TBoringLogData& data, const QString& stem) {
        const QString out = dir.filePath(stem + ext);
        // Removes the file left by the previous sample. If writing failed with the old file still
        // there, the read would succeed on stale data.
        QFile::remove(out);
        // The writer takes a document it may change, while the argument is const and is used again
        // for the next extension.
        TBoringLogData copy = data;
        EXPECT_TRUE(WriteBedFile(out, copy, data.Version, nullptr));
        TBoringLogData again;
        EXPECT_TRUE(ReadBedFile(out, again, false));
        return BedText(again);
      };
      EXPECT_EQ(roundTrip(collected, u"collected"_s), roundTrip(expected, u"current"_s));
    }

    // A failed read changes nothing.
    const TBedEditSettingData settings = form->FSetting;
    const bool modified = form->FModified;
    const QString caption = form->windowTitle();
    Messages.Clear();
    EXPECT_FALSE(form->OpenDocumentFile(dir.filePath(u"missing.xml"_s), 2));
    ASSERT_FALSE(Messages.Texts().isEmpty());
    // Only the last message is compared, which leaves room for others to be reported before it.
    EXPECT_EQ(Messages.Texts().last(), u"ファイルの読み込みに失敗しました"_s);
    EXPECT_EQ(form->FSetting, settings);
    EXPECT_EQ(form->FModified, modified);
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_EQ(BedText(form->FCurrentData), current);
    TBoringLogData after;
    // Collecting once more checks the sheets themselves. Current data could be intact while the
    // grids had already been emptied for the new document.
    after.Version = form->FCurrentData.Version;
    form->CollectDocument(after, false);
    EXPECT_EQ(BedText(after), BedText(expected));
  }
}

// --- recent files ---

TEST_F(SoilEditFormTest, RecentFilesMenuShowsNineteenItemsAndKeepsOneEntryPerFile) {
  const QString sample = Sample(kSamples[0]);
  auto form = ShowSample(sample);
  QAction* hists = form->MenuItem(u"mfHists"_s);
  ASSERT_NE(hists, nullptr);
  EXPECT_EQ(hists->text(), u"最近使用したファイル(&H)..."_s);
  EXPECT_TRUE(hists->isEnabled());

  // 25 entries are more than the menu shows. file0 is already at the head, so making it current
  // leaves the order as it is, and the menu should list file0 to file18.
  form->FSetting.hists.clear();
  for (int i = 0; i < 25; ++i) form->FSetting.hists << u"/data/file%1.bdf"_s.arg(i);
  form->SetCurrentFileName(u"/data/file0.bdf"_s);
  const QList<QAction*> items = form->mfHistsMenu->actions();
  ASSERT_EQ(items.size(), 19);
  // Nine digits and ten letters give the 19 access keys. Item 8 is "(&9)/data/file8.bdf" and item
  // 9 is "(&A)/data/file9.bdf".
  const QString keys = u"123456789ABCDEFGHIJ"_s;
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(items[i]->text(), u"(&"_s + keys[i] + u")/data/file%1.bdf"_s.arg(i));
    // Each item carries its position in the list as data, so the text with its key need not be
    // taken apart to find the entry.
    EXPECT_EQ(items[i]->data().toInt(), i);
  }

  // Opening a file twice leaves it once, at the head.
  form->SetCurrentFileName(u"/data/file7.bdf"_s);
  {
    // Covers both openings, since each of them may bring up the tab question.
    TModalAnswer<TShowTabVisibleSelectDialog> tabs(nullptr);
    ASSERT_TRUE(form->OpenDocumentFile(sample, 2));
    ASSERT_TRUE(form->OpenDocumentFile(sample, 2));
  }
  // Both halves matter: the head position shows that the entry was moved up, and the count of 1
  // shows that the second opening did not add another.
  EXPECT_EQ(form->FSetting.hists.first(), sample);
  EXPECT_EQ(form->FSetting.hists.count(sample), 1);
  EXPECT_TRUE(form->mfHistsMenu->actions().first()->text().endsWith(sample));

  // With the list empty, an empty file name adds no entry: the submenu ends up without items and
  // its parent item is disabled.
  form->FSetting.hists.clear();
  form->SetCurrentFileName(QString());
  EXPECT_FALSE(hists->isEnabled());
  EXPECT_TRUE(form->mfHistsMenu->actions().isEmpty());
}

TEST_F(SoilEditFormTest, RecentItemOpensItsFile) {
  const QString first = Sample(kSamples[0]);
  const QString second = Sample(kSamples[1]);
  auto form = ShowSample(first);
  {
    TModalAnswer<TShowTabVisibleSelectDialog> tabs(nullptr);
    ASSERT_TRUE(form->OpenDocumentFile(second, 2));
    // After the second file is opened the list is second, first; index 1 is therefore the file the
    // test began with. Triggering it makes that file current and moves it back to the head.
    QAction* item = form->mfHistsMenu->actions().at(1);
    item->trigger();
  }
  EXPECT_EQ(form->FSetting.current_path, first);
  EXPECT_EQ(form->FSetting.hists.first(), first);
}

// --- tabs ---

TEST_F(SoilEditFormTest, HiddenTabsHaveNoTabAndNeverAsk) {
  auto form = ShowSample(Sample(kSamples[0]));
  // The setting is changed on a copy, stored in the form and then applied, so that the stored
  // flags and the visible pages agree when the tabs are switched.
  TSoilEditViewSetting setting = form->FSetting.tabs;
  // In this mode a page that is switched off has no tab at all, and the tab row is not owner
  // drawn. Index 3 is the fault page in the main control and the Lugeon page in the in-situ test
  // control.
  setting.hide_unused_tab = true;
  setting.fault = false;
  setting.lugeon = false;
  form->FSetting.tabs = setting;
  form->ApplyTabVisibility(setting);
  EXPECT_FALSE(form->SheetPageControls->isTabVisible(3));
  EXPECT_FALSE(form->SiteTestPageControls->isTabVisible(3));
  EXPECT_FALSE(form->SheetPageControls->OwnerDraw());
  Messages.Clear();
  // Walks through the visible pages only. None of them is switched off, so no question may come up
  // on the way.
  for (int i = 0; i < form->SheetPageControls->count(); ++i)
    if (form->SheetPageControls->isTabVisible(i)) form->SheetPageControls->setCurrentIndex(i);
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(SoilEditFormTest, SilverTabAsksBeforeItOpens) {
  auto form = ShowSample(Sample(kSamples[0]));
  TSoilEditViewSetting setting = form->FSetting.tabs;
  // The opposite mode: unused pages keep their tabs, the row is owner drawn, and FTabStates tells
  // which pages can be entered without a question.
  setting.hide_unused_tab = false;
  setting.fault = false;
  form->FSetting.tabs = setting;
  form->ApplyTabVisibility(setting);
  ASSERT_TRUE(form->SheetPageControls->OwnerDraw());
  ASSERT_FALSE(form->FTabStates[3]);

  Messages.Clear();
  // With No, the control has to go back to page 0 and neither the page state nor the stored flag
  // may change.
  Messages.SetAnswer(ZrMsgNo);
  form->SheetPageControls->setCurrentIndex(3);
  EXPECT_EQ(Messages.Texts(), QStringList{u"シートを編集状態に変更しますか?"_s});
  EXPECT_EQ(form->SheetPageControls->currentIndex(), 0);
  EXPECT_FALSE(form->FTabStates[3]);
  EXPECT_FALSE(form->FSetting.tabs.fault);

  Messages.Clear();
  // With Yes, one question is enough: the page opens, and both its state and the stored flag are
  // switched on, which is why returning to it later is silent.
  Messages.SetAnswer(ZrMsgYes);
  form->SheetPageControls->setCurrentIndex(3);
  EXPECT_EQ(Messages.Count(), 1);
  EXPECT_EQ(form->SheetPageControls->currentIndex(), 3);
  EXPECT_TRUE(form->FTabStates[3]);
  EXPECT_TRUE(form->FSetting.tabs.fault);
  // Going back and forth asks nothing again.
  Messages.Clear();
  form->SheetPageControls->setCurrentIndex(0);
  form->SheetPageControls->setCurrentIndex(3);
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(SoilEditFormTest, SameLogTypeWithDataOnAnUnusedPageOffersToKeepTheTabs) {
  const QString sample = Sample(kSamples[0]);
  auto form = ShowSample(sample);
  TSoilEditViewSetting setting = form->FSetting.tabs;
  // Switches off the pages beyond the basic ones, although the sample has data for some of them.
  // Reopening the same file then finds data on unused pages while the log type stays the same.
  setting.fault = setting.formation_rock_era = setting.spt = setting.site_test = setting.sampling = false;
  setting.core_mass = setting.drilling_data = setting.max_core_rqd = setting.pore_protection = false;
  setting.protection_measurement = setting.remark_free = false;
  form->FSetting.tabs = setting;
  // Inverting one column flag makes the column setting differ from what it was. If opening the
  // file put other columns in place, the comparison at the end would show it.
  form->FSetting.soil_edit_columns.color = !form->FSetting.soil_edit_columns.color;
  // (The layer sheet's load would switch on the columns that have data.)
  form->FSetting.soil_edit_columns.force_show_inputed_column = false;
  const TSoilEditColumns columns = form->FSetting.soil_edit_columns;
  // Both variables start with the opposite of the expected value, so a dialog that never ran could
  // not pass the checks.
  bool styleShown = true;
  bool keepShown = false;
  TModalAnswer<TShowTabVisibleSelectDialog> tabs([&](TShowTabVisibleSelectDialog& dialog) {
    styleShown = !dialog.SelStandardButton->isHidden();
    keepShown = !dialog.LeaveItAsItIsButton->isHidden();
    dialog.LeaveItAsItIsButtonClick();
  });
  ASSERT_TRUE(form->OpenDocumentFile(sample, 2));
  EXPECT_EQ(tabs.Runs, 1);
  EXPECT_FALSE(styleShown);
  EXPECT_TRUE(keepShown);
  // CopyTabFlags writes into its first argument. Starting from a copy of the setting means that
  // only the flags it copies can differ, and the other fields are left out of the comparison.
  TSoilEditViewSetting expected = setting;
  CopyTabFlags(expected, form->FSetting.tabs);
  EXPECT_EQ(expected, setting);
  EXPECT_EQ(form->FSetting.soil_edit_columns, columns);
}

TEST_F(SoilEditFormTest, TabChoiceWhileEditingFollowsTypeAndData) {
  auto form = ShowSample(Sample(kSamples[4]));
  const TBoringLogData document = form->FCurrentData;
  // The eleven flags switched off here are the pages under test; the remaining fields keep what
  // the constructor gives them.
  TSoilEditViewSetting none(0);
  none.fault = none.formation_rock_era = none.spt = none.site_test = none.sampling = none.core_mass = false;
  none.drilling_data = none.max_core_rqd = none.pore_protection = none.protection_measurement = false;
  none.remark_free = false;
  TSoilEditViewSetting all = none;
  all.fault = all.formation_rock_era = all.spt = all.site_test = all.sampling = all.core_mass = true;
  all.drilling_data = all.max_core_rqd = all.pore_protection = all.protection_measurement = true;
  all.remark_free = true;
  // A precondition rather than a result: the sample must hold data for at least one page that is
  // off, or the second row below would have nothing to ask about.
  TSoilEditViewSetting withData = none;
  ASSERT_TRUE(ShowTabsWithData(withData, document.DataLists));

  struct TCase {
    const char* Name;
    // The same number that OpenDocumentFile is called with: 2 stands for opening a file, 3 for
    // changing the standard of the open document.
    int Mode;
    bool OtherType;
    int Questions;
    bool Changed;  // the current tabs take the data pages (else they stay without them)
  };
  const TCase cases[] = {
      {"standard change, same type: never asks", 3, false, 0, false},
      {"open, same type, data on unused pages: asks", 2, false, 1, true},
      {"open, other type, style holds the data pages: takes the style", 2, true, 0, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const int logType = form->FSetting.log_type;
    // The style stored for this log type has all eleven pages on, while the current tabs have them
    // off. The outcome thus tells which source was used. Both are set again for each row because
    // the previous choice has changed the current tabs.
    form->FSetting.SetTabs(logType, all);
    CopyTabFlags(form->FSetting.tabs, none);
    TBoringLogData next = document;
    // The type is changed on the document the form holds, not on the incoming one, so the two
    // differ: 8 becomes 16 and anything else becomes 8. It is put back right after the call for
    // the next row.
    if (c.OtherType) form->FCurrentData.Info.LogStyle = logType == 8 ? 16 : 8;
    TModalAnswer<TShowTabVisibleSelectDialog> ask([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    form->ChooseTabSetting(c.Mode, next);
    form->FCurrentData.Info.LogStyle = document.Info.LogStyle;
    EXPECT_EQ(ask.Runs, c.Questions);
    TSoilEditViewSetting flags = none;
    CopyTabFlags(flags, form->FSetting.tabs);
    if (c.Changed) {
      // Any one of these pages is enough; which of them have data depends on the sample.
      EXPECT_TRUE(flags.spt || flags.fault || flags.drilling_data || flags.remark_free);
    } else {
      EXPECT_EQ(flags, none);
    }
  }
}

TEST_F(SoilEditFormTest, UnknownLogTypeShowsNoTextAndTakesTheDefaultTabs) {
  EXPECT_EQ(LogFormatText(3), QString());
  EXPECT_EQ(LogFormatText(4098), QString());
  auto form = ShowSample(Sample(kSamples[0]));
  // Uses a type that has no text of its own. The setting and the document both get it, so this is
  // not a change from one type to another.
  form->FSetting.log_type = 4098;
  TBoringLogData document;
  document.Info.LogStyle = 4098;
  form->ChooseTabSetting(1, document);
  // An unknown type is expected to end up with the same page flags as type 0. Only the copied
  // flags are compared, not the other fields of the current setting.
  TSoilEditViewSetting expected(0);
  TSoilEditViewSetting actual(0);
  CopyTabFlags(actual, form->FSetting.tabs);
  EXPECT_EQ(actual, expected);
  TSoilEditColumns columns;
  SetDefaultSoilEditColumns(columns, 0);
  // Begins as a copy of the defaults, so fields that CopyColumnFlags does not touch are equal from
  // the start and only the column flags decide.
  TSoilEditColumns actualColumns = columns;
  CopyColumnFlags(actualColumns, form->FSetting.soil_edit_columns);
  EXPECT_EQ(actualColumns, columns);
  form->ApplyLogType();
  EXPECT_EQ(form->LogFormatEdit->text(), QString());
}

TEST_F(SoilEditFormTest, DisabledInSituPageDisablesItsGrids) {
  auto form = ShowSample(Sample(kSamples[0]));
  TSoilEditViewSetting setting = form->FSetting.tabs;
  // Unused pages remain visible here, so a page that is off has to be disabled, and its grids with
  // it. The permeability page is switched on as a counterexample in the same control.
  setting.hide_unused_tab = false;
  setting.lugeon = false;
  setting.permeability = true;
  form->ApplyTabVisibility(setting);
  EXPECT_FALSE(form->LugeonTab->isEnabled());
  EXPECT_FALSE(form->LugeonMainSheet->isEnabled());
  EXPECT_FALSE(form->LugeonDetailSheet->isEnabled());
  EXPECT_TRUE(form->PermeabilitySheet->isEnabled());
  // Switching the page on again must also enable its main grid; the detail grid depends on a
  // further condition.
  setting.lugeon = true;
  form->ApplyTabVisibility(setting);
  EXPECT_TRUE(form->LugeonMainSheet->isEnabled());
  EXPECT_FALSE(form->LugeonDetailSheet->isEnabled());  // no test selected yet
}

TEST(SoilEditFormTexts, StandardTextByVersionAndAgency) {
  struct TCase {
    int Version;
    int Agency;
    QString Text;
  };
  // The text depends on version and agency together: version 200 gives a different text for agency
  // 2 than for agency 3. An unlisted version of these two agencies falls back to one general text,
  // while agency 9999 gives another whatever the version.
  const TCase cases[] = {
      {200, 2, u"<国交省>「地質調査資料整理要領(案)」H1407版"_s},
      {201, 2, u"<国交省>「地質調査資料整理要領(案)」H1507版"_s},
      {210, 2, u"<国交省>「地質・土質調査成果電子納品要領(案)」H1606版"_s},
      {300, 2, u"<国交省>「地質・土質調査成果電子納品要領(案)」H2012版"_s},
      {400, 2, u"<国交省>「地質・土質調査成果電子納品要領」H2810月版"_s},
      {110, 2, u"その他"_s},
      {200, 3, u"<農水省>「地質調査資料整理要領(案)」H1504月版"_s},
      {201, 3, u"<農水省>「地質調査資料整理要領(案)」H1604月版"_s},
      {210, 3, u"<農水省>「地質・土質調査成果電子納品要領(案)」H1704月版"_s},
      {300, 3, u"<農水省>「地質・土質調査成果電子納品要領(案)」H2403月版"_s},
      {400, 3, u"<農水省>「地質・土質調査成果電子納品要領(案)」H3103月版"_s},
      {0, 3, u"その他"_s},
      {200, 9999, u"不明・その他"_s},
      {400, 9999, u"不明・その他"_s},
      {999, 9999, u"不明・その他"_s},
  };
  for (const TCase& c : cases) EXPECT_EQ(StandardText(c.Version, c.Agency), c.Text) << c.Version << " " << c.Agency;
}

TEST(SoilEditFormTexts, ShowTabsWithDataTurnsOnThePagesWithData) {
  using L = TBoringLogDataLists;
  using S = TSoilEditViewSetting;
  // Each row puts one empty record into a single list and names the one flag that should follow.
  // The record's content does not matter, only that the list is not empty.
  struct TCase {
    const char* Name;
    std::function<void(L&)> Fill;
    // A pointer to member lets the loop set the expected flag without a branch for each page.
    bool S::*Flag;
  };
  const TCase cases[] = {
      {"fault", [](L& l) { l.FaultFractureClasses.emplace_back(); }, &S::fault},
      {"age", [](L& l) { l.GeologicalAges.emplace_back(); }, &S::formation_rock_era},
      {"formation", [](L& l) { l.Formations.emplace_back(); }, &S::formation_rock_era},
      {"spt", [](L& l) { l.SPTs.emplace_back(); }, &S::spt},
      {"loading", [](L& l) { l.PoreLoadings.emplace_back(); }, &S::site_test},
      {"permeability", [](L& l) { l.Permeabilities.emplace_back(); }, &S::site_test},
      {"p wave", [](L& l) { l.PWaves.emplace_back(); }, &S::site_test},
      {"s wave", [](L& l) { l.SWaves.emplace_back(); }, &S::site_test},
      {"lugeon", [](L& l) { l.Lugeons.emplace_back(); }, &S::site_test},
      {"sampling", [](L& l) { l.Samplings.emplace_back(); }, &S::sampling},
      {"core mass", [](L& l) { l.CoreMasses.emplace_back(); }, &S::core_mass},
      {"drilling runs", [](L& l) { l.DrillingCoreInfos.emplace_back(); }, &S::drilling_data},
      {"tube bits", [](L& l) { l.TubeBits.emplace_back(); }, &S::drilling_data},
      {"pressing", [](L& l) { l.PressingConditions.emplace_back(); }, &S::drilling_data},
      {"rotation", [](L& l) { l.RotationSpeeds.emplace_back(); }, &S::drilling_data},
      {"water supply", [](L& l) { l.WaterSupplies.emplace_back(); }, &S::drilling_data},
      {"core length", [](L& l) { l.CoreLengthInfos.emplace_back(); }, &S::max_core_rqd},
      {"hole diameter", [](L& l) { l.PoreSizeProtections.emplace_back(); }, &S::pore_protection},
      {"protection pipe", [](L& l) { l.ProtectionTubes.emplace_back(); }, &S::protection_measurement},
      {"remark", [](L& l) { l.Remarks.emplace_back(); }, &S::remark_free},
      {"free", [](L& l) { l.FreeInfos << u"x"_s; }, &S::remark_free},
  };
  // Starts from fully cleared flags, including those for the basic pages and the single in-situ
  // tests, so that any flag switched on stands out.
  const auto allOff = [] {
    S s(0);
    s.basic_info = s.info_dates = s.rock_soil = s.fault = s.formation_rock_era = s.spt = s.site_test = false;
    s.permeability = s.loading = s.ps_wave = s.lugeon = s.ground_water = s.other_test = false;
    s.sampling = s.core_mass = s.drilling_data = s.max_core_rqd = s.pore_protection = false;
    s.protection_measurement = s.remark_free = false;
    return s;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    L lists;
    c.Fill(lists);
    S setting = allOff();
    EXPECT_TRUE(ShowTabsWithData(setting, lists));
    S expected = allOff();
    // The whole setting is compared, so a flag too many also fails. A Lugeon record, for example,
    // must switch on site_test and leave the separate lugeon flag off.
    expected.*c.Flag = true;
    EXPECT_EQ(setting, expected);
    // Already on: nothing was off.
    EXPECT_FALSE(ShowTabsWithData(setting, lists));
  }
  // Lists no page is turned on for.
  L ignored;
  // These lists are filled too, yet must neither change a flag nor make the function return true.
  // SiteTests is among them although it concerns in-situ tests.
  ignored.DateDrillingInfos.emplace_back();
  ignored.RockSoils.emplace_back();
  ignored.SiteTests.emplace_back();
  ignored.GroundwaterFlows.emplace_back();
  ignored.MeasuringEquipments.emplace_back();
  S setting = allOff();
  EXPECT_FALSE(ShowTabsWithData(setting, ignored));
  EXPECT_EQ(setting, allOff());
}


// --- file commands ---

TEST_F(SoilEditFormTest, NewAsksOnlyWhenModifiedAndCancelKeepsTheDocument) {
  const QString sample = Sample(kSamples[0]);
  auto form = ShowSample(sample);
  const QString caption = form->windowTitle();
  {
    // The unmodified document raises no question, but the version dialog still comes up.
    // Cancelling it is the last chance to keep the document, so the caption and path must be
    // unchanged.
    TModalAnswer<TSelectVersionAgencyDialog> version([](TSelectVersionAgencyDialog& d) { d.reject(); });
    Messages.Clear();
    form->mfNewClick();
    EXPECT_EQ(Messages.Count(), 0);
    EXPECT_EQ(version.Runs, 1);
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_EQ(form->FSetting.current_path, sample);
  }
  // One changed sheet is enough to make the whole document count as modified.
  form->SetRockSoilModified(true);
  {
    TModalAnswer<TSelectVersionAgencyDialog> version([](TSelectVersionAgencyDialog& d) { d.accept(); });
    Messages.SetAnswer(ZrMsgNo);
    Messages.Clear();
    form->mfNewClick();
    EXPECT_EQ(Messages.Texts(), QStringList{u"現在編集中のデータを廃棄して新規に作成しますか?"_s});
    // After No the version dialog must not appear at all. The same counter then reaches 1 after
    // Yes, which shows that the order is question first, dialog second.
    EXPECT_EQ(version.Runs, 0);
    Messages.SetAnswer(ZrMsgYes);
    form->mfNewClick();
    EXPECT_EQ(version.Runs, 1);
  }
  EXPECT_EQ(form->windowTitle(), u"柱状図編集 - <新規作成>"_s);
  EXPECT_TRUE(form->FSetting.current_path.isEmpty());
  EXPECT_FALSE(form->IsDocumentModified());
  // The new document's sheets are empty.
  TBoringLogData collected;
  // Collected from the sheets, not read from the current data, so rows left over from the old
  // document would be found.
  form->CollectDocument(collected, false);
  EXPECT_TRUE(collected.DataLists.RockSoils.empty());
  EXPECT_TRUE(collected.DataLists.SPTs.empty());
}

TEST_F(SoilEditFormTest, OpenAsksBeforeDiscardingAndACancelledDialogKeepsTheDocument) {
  const QString first = Sample(kSamples[0]);
  const QString second = Sample(kSamples[1]);
  auto form = ShowSample(first);
  QStringList answers;
  std::vector<TZrFileDialogRequest> requests;
  // The hook stands in for the file dialog: it records each request and answers from a local list.
  // The previous hook is kept so that the last line can reinstate it.
  const TZrFileDialogHook previous =
      SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& fileName) {
        requests.push_back(request);
        // Returning false acts as Cancel. The list is empty for the first request, which gives the
        // cancelled case without a separate handler.
        if (answers.isEmpty()) return false;
        fileName = answers.takeFirst();
        return true;
      });
  form->SetSPTModified(true);
  Messages.SetAnswer(ZrMsgNo);
  Messages.Clear();
  form->mfOpenClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s});
  // No request was made, so declining the question ends the command before the file dialog.
  EXPECT_TRUE(requests.empty());

  Messages.SetAnswer(ZrMsgYes);
  form->mfOpenClick();  // the dialog cancelled
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Filter, form->OpenDataDialog.Filter);
  EXPECT_EQ(form->FSetting.current_path, first);
  // Yes alone discards nothing. The document and its modified mark are kept until another file has
  // really been loaded.
  EXPECT_TRUE(form->IsDocumentModified());

  answers = {second};
  {
    TModalAnswer<TShowTabVisibleSelectDialog> tabs(nullptr);
    form->mfOpenClick();
  }
  EXPECT_EQ(form->FSetting.current_path, second);
  EXPECT_FALSE(form->IsDocumentModified());
  EXPECT_EQ(form->windowTitle(), u"柱状図編集 - ["_s + second + u"]"_s);
  SetFileDialogHook(previous);
}

TEST_F(SoilEditFormTest, SiteReportOfAnyLetterCaseGoesThroughTheReportReader) {
  QTemporaryDir dir;
  auto form = ShowSample(Sample(kSamples[0]));
  // The extension is in capitals on purpose. The message expected below names the report and
  // differs from the one for an unreadable data file, which shows that the report reader was
  // chosen.
  const QString report = dir.filePath(u"DAY1.SRD"_s);
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a report");
  file.close();
  const QStringList hists = form->FSetting.hists;
  Messages.Clear();
  EXPECT_FALSE(form->OpenDocumentFile(report, 2));
  ASSERT_FALSE(Messages.Texts().isEmpty());
  EXPECT_EQ(Messages.Texts().last(), report + u"の読み込みか変換に失敗しました"_s);
  // A file that could not be opened must not enter the list of recent files.
  EXPECT_EQ(form->FSetting.hists, hists);
}

TEST_F(SoilEditFormTest, SaveDialogProposesAContainerName) {
  auto form = ShowSample(Sample(kSamples[0]));
  struct TCase {
    QString Current;
    QString Proposed;
  };
  // An xml extension is replaced by bdf in either letter case, so A.XML becomes A.bdf. Other
  // extensions stay as they are, and a document without a path proposes no name.
  const TCase cases[] = {
      {u"/data/site/A.XML"_s, u"/data/site/A.bdf"_s},
      {u"/data/site/b.xml"_s, u"/data/site/b.bdf"_s},
      {u"/data/site/c.bdf"_s, u"/data/site/c.bdf"_s},
      {u"/data/site/d.srd"_s, u"/data/site/d.srd"_s},
      {QString(), QString()},
  };
  for (const TCase& c : cases) {
    form->FSetting.current_path = c.Current;
    // A leftover name is set before each row. Without it the empty case would pass even if the
    // dialog's name were never written.
    form->SaveDataDialog.FileName = u"/old"_s;
    form->PrepareSaveDialog();
    EXPECT_EQ(form->SaveDataDialog.FileName, c.Proposed) << c.Current.toStdString();
  }
}

TEST_F(SoilEditFormTest, LeavingAPageCommitsItsSheetsUnlessLoading) {
  auto form = ShowSample(Sample(kSamples[0]));
  TSoilEditViewSetting setting = form->FSetting.tabs;
  setting.hide_unused_tab = true;
  setting.fault = true;
  form->FSetting.tabs = setting;
  form->ApplyTabVisibility(setting);
  form->SheetPageControls->setCurrentIndex(3);
  // The store comes from the sheet's shared holder, not from the form. Its flag is raised by hand
  // to act as an uncommitted edit, and it falls only when the page's sheets are committed.
  TBasicTabStoreData& fault = FaultSheetHolder().Store;
  fault.GridChanged = true;
  // While loading, a page change must not commit, so the flag survives the first switch. With
  // loading over, the same switch from page 3 to page 0 clears it.
  form->FLoading = true;
  form->SheetPageControls->setCurrentIndex(0);
  EXPECT_TRUE(fault.GridChanged);
  form->FLoading = false;
  form->SheetPageControls->setCurrentIndex(3);
  form->SheetPageControls->setCurrentIndex(0);
  EXPECT_FALSE(fault.GridChanged);
}

TEST_F(SoilEditFormTest, MenusCarryTheirNamesCaptionsAndKeys) {
  auto form = ShowSample(Sample(kSamples[0]));
  struct TCase {
    QString Name;
    QString Caption;
    QString Key;
    bool Visible;
  };
  // Items are looked up by name. An empty key stands for no shortcut, as an empty QKeySequence
  // equals that of an action without one.
  const TCase cases[] = {
      {u"mfNew"_s, u"新規作成(&N)"_s, u"Ctrl+N"_s, true},
      {u"mfOpen"_s, u"開く(&O)..."_s, u"Ctrl+O"_s, true},
      {u"mfSave"_s, u"上書き保存(&S)"_s, u"Ctrl+S"_s, true},
      {u"mfExit"_s, u"終了(&X)"_s, QString(), true},
      {u"mfAddon"_s, u"アドオン(&X)..."_s, QString(), false},
      {u"RockSoilEditRedo"_s, u"やり直し(&R)"_s, u"Shift+Ctrl+Z"_s, true},
      {u"meFindBefore"_s, u"前を検索"_s, u"Shift+F3"_s, true},
      {u"mpStop"_s, u"プレビュー終了(&E)"_s, QString(), false},
      {u"mpUpdate"_s, u"表示更新(&U)"_s, u"Ctrl+U"_s, true},
      {u"msLists"_s, u"選択リスト(&S)"_s, QString(), true},
      {u"msTestList"_s, u"原位置試験"_s, QString(), false},
      {u"msRockTable"_s, u"岩級区分判定表"_s, QString(), true},
      {u"mhManual"_s, u"マニュアル(&M)"_s, QString(), true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    QAction* action = form->MenuItem(c.Name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), c.Caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(c.Key));
    EXPECT_EQ(action->isVisible(), c.Visible);
  }
  // Visible but disabled: the table above covers the visibility, this line the other half.
  EXPECT_FALSE(form->MenuItem(u"mpUpdate"_s)->isEnabled());
  EXPECT_FALSE(form->MenuItem(u"mAddon"_s)->isVisible());
  // The status bar's only panel is 50 pixels at least and runs to the bar's end, so a
  // column's hint is shown whole.
  EXPECT_EQ(form->StatusPanel0->minimumWidth(), 50);
  // The window is given a known width and shown, and pending events are processed so that the
  // layout is settled before the panel is measured. A width above 400 can then come only from
  // stretching, not from the minimum of 50.
  form->resize(800, 600);
  form->show();
  form->SetStatusText(u"枠線が必要な場合は有りを選択してください"_s);
  QCoreApplication::processEvents();
  EXPECT_GT(form->StatusPanel0->width(), 400);
  form->hide();
  EXPECT_EQ(form->OpenDataDialog.Filter,
            u"ボーリングデータファイル(*.bdf;*.xml)|*.bdf;*.xml|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s);
  // Every grid starts with one fixed and one blank row; the record sheets show the sample's
  // rows above their blank one.
  const std::map<TAdvStringGrid*, std::size_t> recordSheets{
      {form->DateDrillingInfoSheet, form->FCurrentData.DataLists.DateDrillingInfos.size()},
      {form->DateWaterInfoSheet, form->FCurrentData.DataLists.DateWaterInfos.size()},
      {form->FaultSheet, form->FCurrentData.DataLists.FaultFractureClasses.size()},
      {form->FormationRockSheet, form->FCurrentData.DataLists.Formations.size()},
      {form->FormationEraSheet, form->FCurrentData.DataLists.GeologicalAges.size()},
      {form->PoreProtectionSheet, form->FCurrentData.DataLists.PoreSizeProtections.size()},
      {form->ProtectionSheet, form->FCurrentData.DataLists.ProtectionTubes.size()},
      {form->MeasurementSheet, form->FCurrentData.DataLists.MeasuringEquipments.size()},
      {form->SamplingSheet, form->FCurrentData.DataLists.Samplings.size()},
      {form->MaxCoreRQDSheet, form->FCurrentData.DataLists.CoreLengthInfos.size()},
      {form->CoreMassSheet, form->FCurrentData.DataLists.CoreMasses.size()},
      {form->RemarkSheet, form->FCurrentData.DataLists.Remarks.size()},
      {form->FreeSheet, static_cast<std::size_t>(form->FCurrentData.DataLists.FreeInfos.size())},
      {form->PermeabilitySheet, form->FCurrentData.DataLists.Permeabilities.size()},
      {form->PWaveSheet, form->FCurrentData.DataLists.PWaves.size()},
      {form->SWaveSheet, form->FCurrentData.DataLists.SWaves.size()},
      {form->OtherTestSheet, form->FCurrentData.DataLists.SiteTests.size()},
      {form->LoadingSheet, form->FCurrentData.DataLists.PoreLoadings.size()},
      {form->LugeonMainSheet, form->FCurrentData.DataLists.Lugeons.size()}};
  // Goes through each grid on the form, so a newly added one is checked without being listed. If
  // it is not in the map it is expected to have no records.
  for (TAdvStringGrid* grid : form->findChildren<TAdvStringGrid*>()) {
    if (grid == form->DrillingDataSheet) {  // two header rows, one row per lower depth
      EXPECT_EQ(grid->FixedRows(), 2);
      // The number of depth rows is not worked out here; the check is only that the last row is
      // blank and free for input.
      EXPECT_FALSE(RowHasText(grid, grid->RowCount() - 1));
      continue;
    }
    if (grid == form->SPTSheet) {  // two header rows, a pair per test and the spare pair
      EXPECT_EQ(grid->FixedRows(), 2);
      // With 3 tests this makes 2 header rows, 6 test rows and 2 spare rows, 10 in all.
      EXPECT_EQ(grid->RowCount(), 2 + 2 * static_cast<int>(form->FCurrentData.DataLists.SPTs.size()) + 2);
      continue;
    }
    // The hole protection and Lugeon test sheets have two header rows.
    const int fixed = grid == form->PoreProtectionSheet || grid == form->LugeonMainSheet ? 2 : 1;
    // Comes before the two exceptions below, so those grids are checked for their header row even
    // though their row count is not.
    EXPECT_EQ(grid->FixedRows(), fixed) << grid->objectName().toStdString();
    const auto sheet = recordSheets.find(grid);
    const int rows = sheet == recordSheets.end() ? 0 : static_cast<int>(sheet->second);
    if (grid == form->LocalCoodinateSheet) continue;  // three axis rows of its own
    if (grid == form->RockSoilEditSheet) continue;    // layers over several lines each
    // Headers, one blank row and the records: 4 remarks give 1 + 1 + 4 = 6 rows, and a Lugeon
    // sheet without tests has 2 + 1 + 0 = 3.
    EXPECT_EQ(grid->RowCount(), fixed + 1 + rows) << grid->objectName().toStdString();
  }
}

// --- closing ---

TEST_F(SoilEditFormTest, ClosingUnmodifiedAsksNothing) {
  auto form = ShowSample(Sample(kSamples[0]));
  // Present only to count: the close question must not appear for an unchanged document.
  TModalAnswer<TFormCloseQueryDialog> query(nullptr);
  Messages.Clear();
  EXPECT_TRUE(form->close());
  EXPECT_EQ(query.Runs, 0);
  EXPECT_EQ(Messages.Count(), 0);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(SoilEditFormTest, ClosingModifiedDiscardsOrStays) {
  auto form = ShowSample(Sample(kSamples[0]));
  form->SetFaultModified(true);
  EXPECT_TRUE(form->windowTitle().endsWith(u" *変更あり*"_s));
  {
    // Cancel makes close() return false and the window stays open. Each block has its own answer
    // object, so each count starts from zero.
    TModalAnswer<TFormCloseQueryDialog> query([](TFormCloseQueryDialog& d) { d.CancelButtonClick(); });
    EXPECT_FALSE(form->close());
    EXPECT_EQ(query.Runs, 1);
    EXPECT_TRUE(form->isVisible());
  }
  {
    // The same form is closed again, still modified from before, this time with the choice that
    // gives up the changes.
    TModalAnswer<TFormCloseQueryDialog> query([](TFormCloseQueryDialog& d) { d.CloseButtonClick(); });
    EXPECT_TRUE(form->close());
    EXPECT_EQ(query.Runs, 1);
    EXPECT_FALSE(form->isVisible());
  }
}

TEST_F(SoilEditFormTest, ClosingStoresThePlacement) {
  // The window's minimum width may widen what is asked; the height is its own.
  {
    // The first form is destroyed at the end of this block, so the second cannot take the height
    // from it. Both are created within one test and therefore with the same setting store.
    auto form = ShowSample(Sample(kSamples[0]));
    form->setGeometry(60, 70, 900, 480);
    ASSERT_TRUE(form->close());
  }
  auto again = ShowSample(Sample(kSamples[0]));
  // Only the height is compared, since 480 is not subject to the widening that may affect the 900.
  EXPECT_EQ(again->height(), 480);
}

}  // namespace

// A borehole file cut in the middle of each exchange version is refused with its reason: the
// window keeps the document it holds, where it would open the first half (and save only that).
// (That the same files whole open is the exchange layer's test.)
TEST_F(SoilEditFormTest, BoreholeCutInTheMiddleIsRefusedInEveryVersion) {
  // The folder holds the cut files for the whole test, as each is opened from disk in the loop.
  QTemporaryDir dir;
  const std::vector<TZrCutBorehole> files = ZrWriteCutBoreholes(dir.path());
  // One cut file per exchange version is required; with fewer, the loop would pass without having
  // covered every version.
  ASSERT_EQ(files.size(), ZrExchangeVersions().size());
  // A valid document is loaded first, so there is something for the window to keep. It stays the
  // same throughout the loop, and each refusal is checked against the same caption.
  auto form = ShowSample(Sample(kSamples[4]));
  const QString caption = form->windowTitle();
  for (const TZrCutBorehole& file : files) {
    SCOPED_TRACE(file.Version);
    Messages.Clear();
    EXPECT_FALSE(form->OpenDocumentFile(file.Cut, 2));
    // The messages are joined before searching, because the reason may come ahead of a general
    // failure message and need not be the last one.
    EXPECT_TRUE(Messages.Texts().join(u'\n').contains(kBorXmlCutMessage)) << Messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->windowTitle(), caption);
  }
}
