// The in-situ test import on the real main window: the same-depth question, the writes into the
// borehole document, the folder scan with its choice dialog, and an imported test saved.
#include "Sitetestimportdlg.h"
#include "Sitetestimportwrite.h"
#include "Sitetestoverwritedlg.h"

#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "SheetFormTest.h"
#include "Soileditfrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <iostream>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Path below the test data folder, so it goes through ZrTestDataPath before it is opened.
const QString kSample = u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;

// The scan folder's sheets of borehole "B-1", in no particular order.
const QStringList kListed = {u"perm1314.xml"_s,       u"perm1321.xml"_s,   u"perm1322.xml"_s,   u"tracer1317.xml"_s,
                             u"lugeon1323.xml"_s,     u"loading1421.xml"_s, u"loading1531.xml"_s, u"no-site-name.xml"_s,
                             u"blank-site-name.xml"_s, u"other-survey.xml"_s, u"no-depths.xml"_s,   u"Z.XML"_s};

// Builds a number from its text form with the given count of decimal places, so that expected
// values can be compared by text, trailing zeros included: F(3, u"0.100") stands for "0.100", not
// "0.1". The text must end in a null character, as fromUtf16 is given no length.
TFixFloat F(unsigned short places, const char16_t* text) {
  TFixFloat value(places);
  value.SetText(QString::fromUtf16(text));
  return value;
}

// An item that is already ticked but has no depths; a test that needs them fills them through
// CheckSiteTestSheet. The kind is taken from the caller and not compared with the file, which lets
// a case pair a file with the wrong kind on purpose.
TSiteTestImportItem Item(const QString& path, int kind) {
  TSiteTestImportItem item;
  item.FilePath = path;
  item.Kind = kind;
  item.Selected = true;
  return item;
}

// Gives each test its own writable copy of the scan folder and answers the folder browser from
// FFolder instead of showing it. The hooks it and its tests install are global to the process, so
// TearDown has to take them away again.
class SiteTestImportTest : public TSheetFormTest {
 protected:
  void SetUp() override {
    // The base fixture comes up first and goes down last, so its services are there while the
    // hooks are set and removed.
    TSheetFormTest::SetUp();
    // The scan folder copied, with what git cannot keep: a folder named like a sheet and, unless
    // the tests run as root (who reads it all the same), a sheet nobody may read.
    ASSERT_TRUE(FDir.isValid());
    // The tests add files and change permissions, so they work on the copy and leave the source
    // folder as it is. Hidden files are copied too, since entryList would otherwise leave them
    // out.
    const QDir source(ZrTestDataPath(u"sitetest/scan"_s));
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden))
      ASSERT_TRUE(QFile::copy(source.filePath(name), FDir.filePath(name)));
    QDir(FDir.path()).mkdir(u"y.xml"_s);
    // This is a copy of a sheet that does belong to the borehole, so its permissions alone keep it
    // out of the list. That is why a run as root expects one more name there.
    FUnreadable = FDir.filePath(u"unreadable.xml"_s);
    ASSERT_TRUE(QFile::copy(source.filePath(u"perm1322.xml"_s), FUnreadable));
    // An empty permission set takes the read right from the owner as well.
    QFile(FUnreadable).setPermissions(QFileDevice::Permissions());
    // The call hands back the hook that was set before, which TearDown puts back. The lambda holds
    // this, so it must not stay installed after the fixture is gone.
    FFolderHook = SetFolderBrowserHook([this](const QString& caption, QString& folder) {
      ++FBrowsed;
      FCaption = caption;
      // A null folder plays the user cancelling the browser; a folder that is set but does not
      // exist still counts as an answer.
      if (FFolder.isNull()) return false;
      folder = FFolder;
      return true;
    });
    FFolder = FDir.path();
  }
  void TearDown() override {
    // The owner gets the rights back before FDir is removed together with the fixture.
    QFile(FUnreadable).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SetFolderBrowserHook(FFolderHook);
    // The modal hooks are static and the lambdas the tests put there capture local variables by
    // reference. Clearing them here also covers a test that an ASSERT ended early, so the next
    // test cannot call into a dead stack frame.
    TSiteTestImportDialog::ModalHook = nullptr;
    TSiteTestOverwriteDialog::ModalHook = nullptr;
    TSheetFormTest::TearDown();
  }
  // Permission bits do not stop the superuser from reading, so expectations about the unreadable
  // sheet have to branch on this.
  static bool AsRoot() { return geteuid() == 0; }
  QString Path(const QString& name) const { return FDir.filePath(name); }
  // The smallest document the scan can work with: the borehole name that the sheets in the folder
  // are matched against, a survey name, and the version that Bed later writes it in.
  static TBoringLogData Borehole() {
    TBoringLogData data;
    data.Version.Version = 400;
    data.Info.BoringName = u"B-1"_s;
    data.Info.SurveyName = u"テスト調査"_s;
    return data;
  }
  // Reads the file names in column 1 from top to bottom. Blank rows are skipped, because both
  // lists keep their full row count while items move between them; the result therefore has one
  // entry per item and not per row.
  static QStringList Names(const TAdvStringGrid* grid) {
    QStringList names;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
      if (!grid->Cells(1, row).isEmpty()) names << grid->Cells(1, row);
    return names;
  }
  // Turns the whole document into text, so that one comparison notices a change in anything that
  // is written. The document is taken by value, which keeps the caller's copy untouched whatever
  // the writer does with it.
  static QString Bed(TBoringLogData doc) {
    QString text;
    EXPECT_TRUE(WriteBedText(text, doc, doc.Version));
    return text;
  }
  // Moves the named items right, in the order given.
  static void Choose(TSiteTestImportDialog& dialog, const QStringList& names) {
    for (const QString& name : names) {
      // The row is looked up anew for each name, since the click before it took a row out of the
      // list. The index fits the rows because the names stand without gaps from the first data
      // row. A missing name gives -1 and so a row just above the data, which the ASSERT catches;
      // that ASSERT leaves Choose but not the test that called it.
      const int row = static_cast<int>(Names(dialog.OrgSheet).indexOf(name)) + dialog.OrgSheet->FixedRows();
      ASSERT_GE(row, dialog.OrgSheet->FixedRows()) << name.toStdString();
      dialog.OrgSheet->SetColRow(1, row);
      dialog.AddButton->click();
    }
  }

  // Removed with its contents when the fixture is destroyed.
  QTemporaryDir FDir;
  QString FUnreadable;
  // The answer of the folder browser; null means cancelled. Tests point it at other folders.
  QString FFolder;
  QString FCaption;
  int FBrowsed = 0;
  // The hook that was active before SetUp, kept for TearDown.
  TZrFolderBrowserHook FFolderHook;
};

// --- the same-depth question ---

TEST_F(SiteTestImportTest, TheQuestionAnswersOnlyWithContinueAndStoresTheTickWithIt) {
  // Each row gives the user's action, whether the question counts as answered, and the two values
  // the caller should then hold. Taken together the rows show that the three choices at index 0, 1
  // and 2 come back as -1, 1 and 2, and that the tick copies the chosen action into the second
  // value.
  const struct {
    const char* Name;
    std::function<void(TSiteTestOverwriteDialog&)> Answer;
    bool Answered;
    int Action, SameForAll;
  } cases[] = {
      {"continue untouched", [](TSiteTestOverwriteDialog& d) { d.ApplyButton->click(); }, true, 1, 0},
      {"tick with cancel",
       [](TSiteTestOverwriteDialog& d) {
         // The tick is set before Cancel so that the case shows it is dropped: the second value
         // must stay 0.
         d.SameAllCheck->setChecked(true);
         d.CancelButton->click();
       },
       false, 77, 0},
      {"tick with skip",
       [](TSiteTestOverwriteDialog& d) {
         d.SameAllCheck->setChecked(true);
         d.SetActionIndex(0);
         d.ApplyButton->click();
       },
       true, -1, -1},
      {"another test, no tick",
       [](TSiteTestOverwriteDialog& d) {
         d.SetActionIndex(2);
         d.ApplyButton->click();
       },
       true, 2, 0},
      {"the close box", [](TSiteTestOverwriteDialog& d) { d.close(); }, false, 77, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QString range;
    // Runs in place of the modal loop. The state is checked before the answer is given, so each
    // round also proves that a new dialog starts with the middle choice and no tick, even after a
    // round that changed both.
    TSiteTestOverwriteDialog::ModalHook = [&](TSiteTestOverwriteDialog& d) {
      EXPECT_EQ(d.windowTitle(), u"上書きの確認"_s);
      EXPECT_EQ(d.TypeEdit->text(), u"ルジオン試験"_s);
      EXPECT_EQ(d.ActionIndex(), 1);
      EXPECT_FALSE(d.SameAllCheck->isChecked());
      // Copied out here, because the dialog no longer exists when the range is compared below.
      range = d.RangeEdit->text();
      c.Answer(d);
    };
    // 77 is a value that none of the choices yields. Finding it again after Cancel or the close
    // box proves that the caller's variable was not written.
    int action = 77;
    int same = 0;
    EXPECT_EQ(AskSiteTestOverwrite(u"ルジオン試験"_s, TDepth(2.0), TDepth(3.5), action, same), c.Answered);
    EXPECT_EQ(action, c.Action);
    EXPECT_EQ(same, c.SameForAll);
    EXPECT_EQ(range, u"2.00m ～ 3.50m"_s);
  }
  TSiteTestOverwriteDialog dialog;
  // Unset depths give empty texts, so that the unit and the wave sign are all that remains.
  dialog.SetInformation(u"透水試験"_s, TDepth(), TDepth());
  EXPECT_EQ(dialog.RangeEdit->text(), u"m ～ m"_s);
}

// --- the writes into the document ---

TEST_F(SiteTestImportTest, WritesIntoTheDocumentCases) {
  // An existing test whose fields are filled with values that make it visible what an overwrite
  // replaces, such as the control code 2 and its text, and what it leaves, such as the head loss.
  // The lower depth is one metre below the upper: lugeon(2, 5) reaches from 5.00 to 6.00.
  const auto lugeon = [](std::int32_t number, double upper) {
    TLugeon test;
    test.TestNo = number;
    test.UpperDepth = TDepth(upper);
    test.Depth = TDepth(upper + 1);
    test.PressureControlCode = 2;
    test.PressureControlMethod = u"独自"_s;
    test.HeadLossPipe.SetText(u"1.00E-02"_s);
    test.PressureStart = F(3, u"0.100");
    return test;
  };
  const auto step = [](std::int32_t number, const char16_t* pressure) {
    TLugeonStep s;
    s.TestNo = number;
    s.Pressure = F(3, pressure);
    s.Injection = F(2, u"1.00");
    return s;
  };
  // Writes the steps as "number:pressure" in stored order, so one string comparison covers their
  // owner, their values and their place among the steps of other tests.
  const auto steps = [](const TBoringLogData& data) {
    QStringList texts;
    for (const TLugeonStep& s : data.DataLists.LugeonSteps) texts << QString::number(s.TestNo) + u':' + s.Pressure.GetText();
    return texts.join(u' ');
  };
  // A sheet with three steps at 0.100, 0.200 and 0.300. The cases below write it into documents
  // that have no borehole name, so the write functions must not depend on that match; it belongs
  // to the scan.
  const QString threePoints = ZrTestDataPath(u"sitetest/sample/lugeon-21-B-89.xml"_s);
  const struct {
    const char* Name;
    std::function<void()> Check;
  } cases[] = {
      {"Lugeon numbers 1, 2, 5 give 6; none or unset give 1",
       [&] {
         // The next number is the greatest one plus one: 1, 2, 5 give 6, not the free 3 and not 4
         // from the count. Numbers below 1 do not count, so -3 leads to 1 and not to -2.
         for (const auto& [numbers, next] : {std::pair{std::vector<int>{1, 2, 5}, 6}, std::pair{std::vector<int>{}, 1},
                                             std::pair{std::vector<int>{kNoValueInt, -3}, 1}}) {
           TBoringLogData data;
           for (int n : numbers) data.DataLists.Lugeons.push_back(lugeon(n, 1));
           AddLugeon(Item(threePoints, 1323), data);
           ASSERT_EQ(data.DataLists.Lugeons.size(), numbers.size() + 1);
           EXPECT_EQ(data.DataLists.Lugeons.back().TestNo, next);
           const QString n = QString::number(next);
           // The steps find their test through its number, so the three new ones must carry the
           // new number and keep the order of the sheet.
           EXPECT_EQ(steps(data), n + u":0.100 "_s + n + u":0.200 "_s + n + u":0.300"_s);
         }
       }},
      {"four steps overwritten by three in place, the fields kept",
       [&] {
         TBoringLogData data;
         data.DataLists.Lugeons = {lugeon(1, 1), lugeon(2, 5), lugeon(3, 9)};
         // Test 2 owns four steps at positions 1, 2, 4 and 5, with a step of test 3 between them.
         // The three new ones must stand together where the first old one stood, and the steps of
         // tests 1 and 3 keep their order. Reusing the old places one by one would put 3:0.030
         // before 2:0.300.
         data.DataLists.LugeonSteps = {step(1, u"0.010"), step(2, u"0.020"), step(2, u"0.021"), step(3, u"0.030"),
                                       step(2, u"0.022"), step(2, u"0.023"), step(1, u"0.011")};
         // The last argument is the position in the list and not the test number: position 1 holds
         // test number 2.
         OverwriteLugeon(Item(threePoints, 1323), data, 1);
         EXPECT_EQ(steps(data), u"1:0.010 2:0.100 2:0.200 2:0.300 3:0.030 1:0.011"_s);
         const TLugeon& test = data.DataLists.Lugeons[1];
         EXPECT_EQ(test.TestNo, 2);
         // The user's own control method is taken back as text and code together; a text left
         // beside the code -1 would describe a method that is no longer set.
         EXPECT_TRUE(test.PressureControlMethod.isEmpty());
         EXPECT_EQ(test.PressureControlCode, -1);
         EXPECT_EQ(test.HeadLossPipe.GetText(), u"1.00E-02"_s);
         EXPECT_EQ(test.PressureStart.GetText(), u"0.100"_s);
         EXPECT_EQ(test.UpperDepth, TDepth(31.0));
         EXPECT_EQ(test.PressureMaxScale, 1);
         EXPECT_EQ(test.InjectionMaxScale, 2);
         EXPECT_EQ(test.LugeonValueClass, 2);
       }},
      {"a Lugeon test without steps gets them at the end",
       [&] {
         TBoringLogData data;
         data.DataLists.Lugeons = {lugeon(1, 1), lugeon(4, 5)};
         data.DataLists.LugeonSteps = {step(1, u"0.010")};
         // Test 4 has no old step to mark a place, so its steps are appended behind those of test
         // 1.
         OverwriteLugeon(Item(threePoints, 1323), data, 1);
         EXPECT_EQ(steps(data), u"1:0.010 4:0.100 4:0.200 4:0.300"_s);
       }},
      {"a loading test overwritten: code, text and depth only; added: the middle depth",
       [&] {
         TBoringLogData data;
         TPoreLoading test;
         // The test is given a code, a text and a depth that must change, and a pattern and a
         // yield pressure that must survive the overwrite.
         test.Depth = TDepth(9.0);
         test.TestMethodCode = 99;
         test.TestMethod = u"独自"_s;
         test.LoadingPattern = u"段階載荷"_s;
         test.YieldPressure = F(1, u"820.0");
         data.DataLists.PoreLoadings = {test};
         // The code follows from the kind of the sheet: 1421 gives 2 here, and 1531 gives 12 in
         // the addition below.
         OverwriteLoading(Item(Path(u"loading1421.xml"_s), 1421), data, 0);
         const TPoreLoading& over = data.DataLists.PoreLoadings[0];
         EXPECT_EQ(over.TestMethodCode.GetValue(), 2);
         EXPECT_TRUE(over.TestMethod.isEmpty());
         EXPECT_EQ(over.Depth, TDepth(3.5));
         EXPECT_EQ(over.LoadingPattern, u"段階載荷"_s);
         EXPECT_EQ(over.YieldPressure.GetText(), u"820.0"_s);
         AddLoading(Item(Path(u"loading1531.xml"_s), 1531), data);
         ASSERT_EQ(data.DataLists.PoreLoadings.size(), 2u);
         // A loading test stores one depth, so the range of the sheet is reduced to its middle,
         // here 6.00.
         EXPECT_EQ(data.DataLists.PoreLoadings[1].Depth, TDepth(6.0));
         EXPECT_EQ(data.DataLists.PoreLoadings[1].TestMethodCode.GetValue(), 12);
       }},
      {"a tracer logging overwritten keeps its number and method, its times and details replaced",
       [&] {
         TBoringLogData data;
         TGroundwaterFlow test;
         test.LoggingNo = 4;
         test.MethodCode = 9;
         // Three times against the two in the sheet, so the check shows that the list is replaced
         // and not merged or filled up.
         test.MeasuringTimes = {5, 15, 25};
         data.DataLists.GroundwaterFlows = {test};
         TGroundwaterFlowDetail other, own;
         other.LoggingNo = 1;
         own.LoggingNo = 4;
         // Details belong to a logging through LoggingNo. Those of logging 1 stand on both sides
         // of the two that are replaced, which shows that neighbours are neither removed nor
         // moved.
         data.DataLists.GroundwaterFlowDetails = {other, own, own, other};
         OverwriteGroundwaterFlow(Item(Path(u"tracer1317.xml"_s), 1317), data, 0);
         const TGroundwaterFlow& over = data.DataLists.GroundwaterFlows[0];
         EXPECT_EQ(over.LoggingNo, 4);
         EXPECT_EQ(over.MethodCode, 9);
         EXPECT_EQ(over.MeasuringTimes, (QList<std::int32_t>{10, 30}));
         EXPECT_EQ(over.DrilledDepth, TDepth(30.0));
         QStringList numbers;
         for (const TGroundwaterFlowDetail& d : data.DataLists.GroundwaterFlowDetails)
           numbers << QString::number(d.LoggingNo) + u'@' + d.Depth.GetText();
         // The details of logging 1 were made without a depth, so nothing follows their "@".
         EXPECT_EQ(numbers.join(u' '), u"1@ 4@6.00 4@7.00 1@"_s);
         AddGroundwaterFlow(Item(Path(u"tracer1317.xml"_s), 1317), data);
         // The greatest number was 4, so the added logging gets 5, and its two details join the
         // four that are there.
         EXPECT_EQ(data.DataLists.GroundwaterFlows.back().LoggingNo, 5);
         EXPECT_EQ(data.DataLists.GroundwaterFlowDetails.size(), 6u);
       }},
      {"permeability overwritten and added",
       [&] {
         TBoringLogData data;
         TPermeability test;
         test.TestCode = 99;
         test.TestMethod = u"独自"_s;
         data.DataLists.Permeabilities = {test};
         // The own code 99 and its text give way to the code for the kind of the sheet: 1314 gives
         // 2, and 1321 below gives 20.
         OverwritePermeability(Item(Path(u"perm1314.xml"_s), 1314), data, 0);
         EXPECT_EQ(data.DataLists.Permeabilities[0].TestCode, 2);
         EXPECT_TRUE(data.DataLists.Permeabilities[0].TestMethod.isEmpty());
         EXPECT_EQ(data.DataLists.Permeabilities[0].Coefficient.GetText(), u"1.20E-05"_s);
         AddPermeability(Item(Path(u"perm1321.xml"_s), 1321), data);
         EXPECT_EQ(data.DataLists.Permeabilities.back().TestCode, 20);
       }},
      {"a file that no longer reads changes nothing",
       [&] {
         TBoringLogData data = Borehole();
         // The document as text before the attempts; the comparison at the end covers all of them
         // at once.
         const QString before = Bed(data);
         // Three ways to fail when the file is read again at import time: it is not XML, it is
         // gone, or it reads well but is of another kind than the item says. Each item goes
         // through all four add functions.
         for (const TSiteTestImportItem& item : {Item(Path(u"not-xml.xml"_s), 1323), Item(Path(u"gone.xml"_s), 1317),
                                                 Item(Path(u"perm1314.xml"_s), 1531)}) {
           AddLugeon(item, data);
           AddGroundwaterFlow(item, data);
           AddLoading(item, data);
           AddPermeability(item, data);
         }
         // Root would read the sheet and add a test, so this step is left out there.
         if (!AsRoot()) AddPermeability(Item(FUnreadable, 1322), data);
         // A path that cannot be opened as a file at all is no sheet either.
         AddPermeability(Item(Path(u"y.xml"_s), 1322), data);
         int kind = 0;
         TDepth upper, lower;
         EXPECT_FALSE(CheckSiteTestSheet(Path(u"y.xml"_s), data.Info, kind, upper, lower));
         EXPECT_EQ(Bed(data), before);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

TEST_F(SiteTestImportTest, TheLoopAddsAsksAndRemembersTheAnswerAcrossKinds) {
  int asked = 0;
  const auto answer = [&](int action, bool all, bool cancel = false) {
    return [&asked, action, all, cancel](const QString&, const TDepth&, const TDepth&, int& a, int& same) {
      ++asked;
      if (cancel) return false;
      a = action;
      if (all) same = action;
      return true;
    };
  };
  // The fourth and fifth items repeat the first and second, so into an empty document three tests
  // go in without a question and two meet one that was just added.
  const std::vector<TSiteTestImportItem> items = {
      Item(Path(u"perm1314.xml"_s), 1314), Item(Path(u"loading1421.xml"_s), 1421), Item(Path(u"tracer1317.xml"_s), 1317),
      Item(Path(u"perm1314.xml"_s), 1314), Item(Path(u"loading1421.xml"_s), 1421)};
  std::vector<TSiteTestImportItem> found = items;
  // Fills in the depths as the scan would. Without them the loop would compare unset depths
  // instead of those in the sheets.
  for (TSiteTestImportItem& item : found) {
    int kind = 0;
    ASSERT_TRUE(CheckSiteTestSheet(item.FilePath, Borehole().Info, kind, item.UpperDepth, item.LowerDepth));
    EXPECT_EQ(kind, item.Kind);
  }
  {
    // The second of each pair meets the first at its depth; the loading one by the middle depth
    // it was stored at. "すべて同じ処理を行う" with "取り込みしない" at the first question.
    TBoringLogData data = Borehole();
    asked = 0;
    // The question comes at the fourth item, the repeated permeability sheet. The remembered
    // answer must also hold for the fifth, which is a loading sheet, so one question is enough for
    // both kinds.
    ImportSiteTestItems(found, data, answer(kSiteTestSkip, true));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(data.DataLists.Permeabilities.size(), 1u);
    EXPECT_EQ(data.DataLists.PoreLoadings.size(), 1u);
    EXPECT_EQ(data.DataLists.GroundwaterFlows.size(), 1u);
  }
  {
    TBoringLogData data = Borehole();
    asked = 0;
    // The same items without the remembered answer: each repeated sheet asks for itself and
    // becomes a second test.
    ImportSiteTestItems(found, data, answer(kSiteTestAddAnother, false));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(data.DataLists.Permeabilities.size(), 2u);
    EXPECT_EQ(data.DataLists.PoreLoadings.size(), 2u);
  }
  {
    // A cancelled question stops there; what came before stays.
    TBoringLogData data = Borehole();
    asked = 0;
    // The fourth item is cancelled, so the fifth is never reached and the count stays at 1. The
    // action passed in plays no part here, as a cancelled answer does not store it.
    ImportSiteTestItems(found, data, answer(kSiteTestOverwrite, false, true));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(data.DataLists.Permeabilities.size(), 1u);
    EXPECT_EQ(data.DataLists.PoreLoadings.size(), 1u);
    EXPECT_EQ(data.DataLists.GroundwaterFlows.size(), 1u);
  }
  {
    // Unselected items are passed over; two sheets without depths meet as unset depths.
    std::vector<TSiteTestImportItem> chosen = found;
    // Drops both permeability sheets. What remains is loading, tracer, loading and then the two
    // bare sheets.
    for (TSiteTestImportItem& item : chosen) item.Selected = item.Kind != 1314;
    TSiteTestImportItem bare = Item(Path(u"no-depths.xml"_s), 1531);
    chosen.push_back(bare);
    chosen.push_back(bare);
    TBoringLogData data = Borehole();
    asked = 0;
    // Two questions come up: the second loading sheet meets the first, and the second bare one
    // meets the first bare one. Both overwrite, so two loading tests are left out of four sheets.
    ImportSiteTestItems(chosen, data, answer(kSiteTestOverwrite, false));
    EXPECT_TRUE(data.DataLists.Permeabilities.empty());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(data.DataLists.PoreLoadings.size(), 2u);
  }
}

// --- the command ---

TEST_F(SiteTestImportTest, TheCommandScansChoosesAndImports) {
  const struct {
    const char* Name;
    std::function<void()> Check;
  } cases[] = {
      {"the browser cancelled, a folder that is not there",
       [&] {
         TBoringLogData data = Borehole();
         FFolder = QString();
         EXPECT_FALSE(ImportSiteTestSheets(data));
         EXPECT_EQ(FCaption, u"読み込むフォルダーを指定してください"_s);
         // The browser answers here, but with a folder that does not exist; the command gives up
         // without a message, just as after a cancel.
         FFolder = Path(u"none"_s);
         EXPECT_FALSE(ImportSiteTestSheets(data));
         EXPECT_EQ(FFolder.isEmpty(), false);
         EXPECT_EQ(Messages.Count(), 0);
       }},
      {"both messages",
       [&] {
         TBoringLogData data = Borehole();
         QTemporaryDir empty;
         // Opening the file for writing creates it. A folder that holds no sheet at all leads to
         // the first message.
         QFile(empty.filePath(u"note.txt"_s)).open(QIODevice::WriteOnly);
         FFolder = empty.path();
         EXPECT_FALSE(ImportSiteTestSheets(data));
         // Now there is a sheet, but it belongs to another borehole, which leads to the second
         // message. The two texts are compared in this order.
         QFile::copy(Path(u"other-borehole.xml"_s), empty.filePath(u"other.xml"_s));
         EXPECT_FALSE(ImportSiteTestSheets(data));
         EXPECT_EQ(Messages.Texts(), (QStringList{u"指定されたフォルダーに試験データがありません"_s,
                                                    u"指定されたフォルダーに本孔の試験データがありません"_s}));
       }},
      {"the list, blank rows, scan order, cancel",
       [&] {
         TBoringLogData data = Borehole();
         const QString before = Bed(data);
         int shown = 0;
         TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
           ++shown;
           EXPECT_EQ(d.windowTitle(), u"原位置試験結果の取り込み"_s);
           // Stays in the order of the folder, because the checks further down use its positions.
           // The comparison with the expected names sorts a copy, since that order depends on the
           // file system.
           QStringList listed = Names(d.OrgSheet);
           // Root reads the file of mode 000 as well.
           QStringList want = kListed;
           if (AsRoot()) want << u"unreadable.xml"_s;
           // Both lists have room for all items plus the header row from the start, so moving an
           // item changes texts but not row counts.
           EXPECT_EQ(d.OrgSheet->RowCount(), 1 + want.size());
           EXPECT_EQ(d.ReadSheet->RowCount(), 1 + want.size());
           QStringList sorted = listed;
           sorted.sort();
           want.sort();
           EXPECT_EQ(sorted, want);
           // Nothing has been chosen yet, so there is nothing to import or to move back.
           EXPECT_FALSE(d.ApplyButton->isEnabled() || d.RemoveButton->isEnabled());
           EXPECT_EQ(d.OrgSheet->Cells(2, 1 + static_cast<int>(listed.indexOf(u"perm1321.xml"_s))),
                     u"岩盤透水試験(回復法)"_s);
           // Two moved in the reverse of their scan order show in scan order.
           Choose(d, {listed.at(3), listed.at(1)});
           EXPECT_EQ(Names(d.ReadSheet), (QStringList{listed.at(1), listed.at(3)}));
           EXPECT_TRUE(d.ApplyButton->isEnabled() && d.RemoveButton->isEnabled());
           // ">" on a blank row does nothing.
           d.OrgSheet->SetColRow(1, d.OrgSheet->RowCount() - 1);
           EXPECT_TRUE(d.OrgSheet->Cells(1, d.OrgSheet->Row()).isEmpty());
           d.AddButton->click();
           EXPECT_EQ(Names(d.ReadSheet).size(), 2);
           // Row 1 is removed twice: after the first click the second item has moved up into it.
           d.ReadSheet->SetColRow(1, 1);
           d.RemoveButton->click();
           d.ReadSheet->SetColRow(1, 1);
           d.RemoveButton->click();
           EXPECT_TRUE(Names(d.ReadSheet).isEmpty());
           EXPECT_FALSE(d.ApplyButton->isEnabled() || d.RemoveButton->isEnabled());
           // One item is chosen again before Cancel, so the case shows that a choice which was
           // made is thrown away, and not just an empty one.
           Choose(d, {listed.at(0)});
           d.CancelButton->click();
         };
         EXPECT_FALSE(ImportSiteTestSheets(data));
         EXPECT_EQ(shown, 1);
         EXPECT_EQ(Bed(data), before);
       }},
      {"confirmed, a question cancelled after an addition",
       [&] {
         TBoringLogData data = Borehole();
         int kind = 0;
         TSiteTestImportItem existing;
         // The depths come from the sheet itself, so the existing test is sure to meet it,
         // whatever the sheet contains.
         ASSERT_TRUE(CheckSiteTestSheet(Path(u"perm1314.xml"_s), data.Info, kind, existing.UpperDepth,
                                        existing.LowerDepth));
         TPermeability old;
         old.UpperDepth = existing.UpperDepth;
         old.Depth = existing.LowerDepth;
         data.DataLists.Permeabilities = {old};
         TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
           // The order of the names here does not matter for the import, which follows the scan.
           Choose(d, {u"lugeon1323.xml"_s, u"perm1314.xml"_s, u"tracer1317.xml"_s});
           d.ApplyButton->click();
         };
         // The scan order decides which comes first; the question comes with perm1314.
         int questions = 0;
         TSiteTestOverwriteDialog::ModalHook = [&](TSiteTestOverwriteDialog& d) {
           ++questions;
           EXPECT_EQ(d.TypeEdit->text(), u"透水試験"_s);
           d.CancelButton->click();
         };
         // True although the question was cancelled: the import itself was confirmed, and tests
         // written before the question stay in the document.
         EXPECT_TRUE(ImportSiteTestSheets(data));
         EXPECT_EQ(questions, 1);
         EXPECT_EQ(data.DataLists.Permeabilities.size(), 1u);
         // The old test never had a code set. An overwrite by this sheet would have made it 2.
         EXPECT_EQ(data.DataLists.Permeabilities[0].TestCode, -1);
         // Whatever stood before the permeability sheet in the folder's order is in.
         QDir dir(FDir.path());
         // The order of a folder differs from one file system to another, so the expected counts
         // are worked out from the same unsorted listing. A sheet listed before perm1314.xml is in
         // the document (1), one listed after it was never reached (0).
         dir.setSorting(QDir::Unsorted);
         const QStringList order = dir.entryList(QDir::Files);
         const auto at = [&](const QString& name) { return order.indexOf(name); };
         EXPECT_EQ(data.DataLists.Lugeons.size(), at(u"lugeon1323.xml"_s) < at(u"perm1314.xml"_s) ? 1u : 0u);
         EXPECT_EQ(data.DataLists.GroundwaterFlows.size(), at(u"tracer1317.xml"_s) < at(u"perm1314.xml"_s) ? 1u : 0u);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one fixture. Messages, folder and hooks are reset so that none of them sees
    // what an earlier one left, above all not a hook whose captured variables no longer exist.
    Messages.Clear();
    FFolder = FDir.path();
    TSiteTestImportDialog::ModalHook = nullptr;
    TSiteTestOverwriteDialog::ModalHook = nullptr;
    c.Check();
  }
}

TEST_F(SiteTestImportTest, AnUnreadableFileIsSkippedInTheScanAndChangesNothingWhenApplied) {
  if (AsRoot()) GTEST_SKIP() << "root reads a file of mode 000";
  TBoringLogData data = Borehole();
  int kind = 0;
  TDepth upper, lower;
  // Checks the sheet directly first, so a failure in the scan below can be told apart from one in
  // reading.
  EXPECT_FALSE(CheckSiteTestSheet(FUnreadable, data.Info, kind, upper, lower));
  TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
    EXPECT_FALSE(Names(d.OrgSheet).contains(u"unreadable.xml"_s));
    // The file becomes unreadable between the scan and the import.
    Choose(d, {u"perm1322.xml"_s});
    // The scan has already read the file and listed it; taking the rights away now makes the
    // second reading fail, the one that does the import.
    QFile(Path(u"perm1322.xml"_s)).setPermissions(QFileDevice::Permissions());
    d.ApplyButton->click();
  };
  // The command still reports that it ran, yet no test is added.
  EXPECT_TRUE(ImportSiteTestSheets(data));
  EXPECT_TRUE(data.DataLists.Permeabilities.empty());
  // TearDown gives back the rights of FUnreadable alone, so this file is restored here.
  QFile(Path(u"perm1322.xml"_s)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SiteTestImportTest, TheMenuCommandReopensTheSheetsWithTheImportedTests) {
  TBoringLogData doc = Borehole();
  // The whole window is used from here on: the menu command must show the imported tests in the
  // sheets as well as put them into the document.
  auto form = Loaded(doc, 400);
  form->FCurrentData = doc;
  TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
    Choose(d, {u"tracer1317.xml"_s, u"lugeon1323.xml"_s, u"loading1531.xml"_s, u"perm1322.xml"_s});
    d.ApplyButton->click();
  };
  form->mfImportSiteTestClick();
  EXPECT_EQ(form->GroundwaterMainSheet->Cells(1, 1), u"1"_s);
  EXPECT_EQ(form->GroundwaterMainSheet->Cells(4, 1), u"30.00"_s);
  // The sheet shows the number with four digits; it is the first Lugeon test in this document, so
  // its number is 1.
  EXPECT_EQ(form->LugeonMainSheet->Cells(1, form->LugeonMainSheet->FixedRows()), u"0001"_s);
  // A loading test shows the middle depth it is stored with, while the permeability sheet shows
  // its upper depth, 10.00.
  EXPECT_EQ(form->LoadingSheet->Cells(1, 1), u"6.00"_s);
  EXPECT_EQ(form->PermeabilitySheet->Cells(1, 1), u"10.00"_s);
  EXPECT_TRUE(form->IsDocumentModified());
  // Read back from the form, so the detail rows must have arrived too: two for the tracer logging
  // and five steps for the Lugeon test.
  const TBoringLogDataLists lists = Collected(*form);
  EXPECT_EQ(lists.GroundwaterFlowDetails.size(), 2u);
  EXPECT_EQ(lists.LugeonSteps.size(), 5u);
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// A Lugeon or injection-permeability sheet leaves its position's depths empty and gives them in
// its test section; imported a second time through the menu it meets its own test there: the
// question comes, with the section's depths, and overwriting leaves one test.
TEST_F(SiteTestImportTest, ASheetImportedAgainAsksAndLeavesOneTest) {
  struct Case {
    const char* what;
    QString source, kindText, range;
    std::function<size_t(const TBoringLogDataLists&)> count;
  } cases[] = {
      {"Lugeon", ZrTestDataPath(u"sitetest/sample/lugeon-21-B-89.xml"_s), u"ルジオン試験"_s, u"31.00m ～ 33.00m"_s,
       [](const TBoringLogDataLists& l) { return l.Lugeons.size(); }},
      {"injection permeability", ZrTestDataPath(u"sitetest/scan/perm1322.xml"_s), u"透水試験"_s, u"10.00m ～ 15.00m"_s,
       [](const TBoringLogDataLists& l) { return l.Permeabilities.size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBoringLogData doc = Borehole();
    // The scan lists sheets of the document's own borehole, and this sample belongs to another one
    // than "B-1".
    if (c.source.contains(u"21-B-89"_s)) doc.Info.BoringName = u"21-B-89"_s;
    auto form = Loaded(doc, 400);
    form->FCurrentData = doc;
    // A folder with a single sheet, so the list holds exactly that one and nothing else can cause
    // a question.
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(c.source, folder.filePath(u"s.xml"_s)));
    FFolder = folder.path();
    QStringList listedRange;
    TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
      ASSERT_EQ(Names(d.OrgSheet), QStringList{u"s.xml"_s});
      Choose(d, {u"s.xml"_s});
      d.ApplyButton->click();
    };
    int asked = 0;
    TSiteTestOverwriteDialog::ModalHook = [&](TSiteTestOverwriteDialog& d) {
      ++asked;
      EXPECT_EQ(d.TypeEdit->text(), c.kindText);
      EXPECT_EQ(d.RangeEdit->text(), c.range);
      EXPECT_EQ(d.ActionIndex(), 1);  // 上書き
      d.ApplyButton->click();
    };
    // The first import finds no test at that depth and must not ask. The same command is then run
    // again on the same form, where the test stored before stands in the way; the counter goes
    // from 0 to 1 and the number of tests stays at 1.
    form->mfImportSiteTestClick();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(c.count(Collected(*form)), 1u);
    form->mfImportSiteTestClick();
    EXPECT_EQ(asked, 1) << "the overwrite question";
    EXPECT_EQ(c.count(Collected(*form)), 1u);
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
  }
}

// --- an imported test saved ---

TEST_F(SiteTestImportTest, ALugeonSheetImportedIntoTheSampleReachesBothSavedForms) {
  QTemporaryDir out;
  TBoringLogData sample;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(kSample), sample, false));
  auto form = Loaded(sample, sample.Version.Version);
  form->FCurrentData = sample;
  // The expected document starts from what the unedited form saves and reads back. Whatever a
  // round trip alone changes in the sample is then on both sides of the comparison, and the
  // imported test is the difference left to check.
  TBoringLogData expected = SavedAndReread(*form, out.filePath(u"unedited.bdf"_s));
  QTemporaryDir folder;
  ASSERT_TRUE(QFile::copy(ZrTestDataPath(u"sitetest/sample/lugeon-21-B-89.xml"_s), folder.filePath(u"l.xml"_s)));
  FFolder = folder.path();
  TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
    ASSERT_EQ(Names(d.OrgSheet), QStringList{u"l.xml"_s});
    Choose(d, {u"l.xml"_s});
    d.ApplyButton->click();
  };
  form->mfImportSiteTestClick();
  // Starts at 0, so a sample without numbered tests would give 1, the same rule as in the import.
  std::int32_t greatest = 0;
  for (const TLugeon& test : expected.DataLists.Lugeons) greatest = std::max(greatest, test.TestNo);
  // Fields that are not set here keep their defaults and so are expected to be empty in the saved
  // file as well.
  TLugeon added;
  added.TestNo = greatest + 1;
  added.UpperDepth = TDepth(31.0);
  added.Depth = TDepth(33.0);
  added.PressureMaxScale = 1;
  added.InjectionMaxScale = 2;
  added.LugeonValueClass = 2;
  added.LugeonValue = F(2, u"2.40");
  added.CriticalPressure = F(3, u"0.250");
  expected.DataLists.Lugeons.push_back(added);
  // The first pair is spelled out to fix the element type for the braces after it. Pressure has
  // three decimal places and the injection two, and the saved text shows that difference.
  for (const auto& [p, q] : {std::pair{u"0.100", u"0.50"}, {u"0.200", u"1.10"}, {u"0.300", u"1.75"}}) {
    TLugeonStep step;
    step.TestNo = added.TestNo;
    step.Pressure = F(3, p);
    step.Injection = F(2, q);
    expected.DataLists.LugeonSteps.push_back(step);
  }
  // The import reads back no sheet nobody edited: the free sheet keeps its empty line.
  const QString want = Bed(expected);
  // Both file forms must read back to the same document, so they share one expected text.
  for (const QString& file : {u"imported.bdf"_s, u"imported.xml"_s}) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(Bed(SavedAndReread(*form, out.filePath(file))), want);
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n"_s).toStdString();
}

// --- on the screen ---

// A long file name is shown whole in both lists, also as the current row, which the lists draw
// bold; the lists show all their columns and the dialog grows with them, its buttons at its edges.
TEST_F(SiteTestImportTest, TheNameColumnTakesTheLongestNameInBoldAndTheDialogGrowsWithIt) {
  // When the variable is unset the test makes its checks and saves no picture.
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  const QString longName = u"lugeon-21-B-89-2026-12-28-ルジオン試験-現場記録-最終確認版.xml"_s;
  // The copy must be there before the command scans the folder.
  ASSERT_TRUE(QFile::copy(Path(u"lugeon1323.xml"_s), Path(longName)));
  int runs = 0;
  TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
    ++runs;
    ASSERT_TRUE(Names(d.OrgSheet).contains(longName));
    // The name moves to the right list, yet the left one is still measured for it below: the
    // column width must come from all scanned names and not from the rows a list shows at the
    // moment.
    Choose(d, {longName});
    d.OrgSheet->SetColRow(1, d.OrgSheet->FixedRows());
    QApplication::processEvents();
    const int screen = d.screen()->availableGeometry().width();
    // What the window frame adds to the width; the screen has to hold this as well.
    const int frame = d.frameGeometry().width() - d.geometry().width();
    for (TAdvStringGrid* grid : {d.OrgSheet, d.ReadSheet}) {
      SCOPED_TRACE(grid->objectName().toStdString());
      QFont bold = grid->font();
      bold.setBold(true);
      // The text rectangle the style paints the name in: the cell without its grid line and margins.
      const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
      // One pixel goes to the grid line and a margin to each side. With a column of 400, a grid
      // and a margin of 3, the text has 400 - 1 - 6 = 393 pixels.
      const int textWidth = grid->columnWidth(1) - (grid->showGrid() ? 1 : 0) - 2 * margin;
      // elidedText returns the text unchanged when it fits, so equality means that no part was cut
      // off.
      EXPECT_EQ(QFontMetrics(bold).elidedText(longName, Qt::ElideRight, textWidth), longName);
      int columns = 0;
      for (int col = 0; col < grid->ColCount(); ++col) columns += grid->columnWidth(col);
      EXPECT_GE(grid->width(), TSiteTestImportDialog::kListWidth);
      EXPECT_LE(grid->mapTo(&d, QPoint(grid->width(), 0)).x(), d.width()) << "inside the dialog";
      // Where the screen has the room, every column is in view; else the dialog takes the screen.
      const int wanted = columns + 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      const int arrows = d.findChild<QWidget*>(u"Panel2"_s)->width() + 24;  // with the spacing
      // The dialog holds two lists of equal width with the arrow buttons between them, so twice
      // the list width counts. On a narrower screen the dialog may still exceed it, because the
      // lists do not go below kListWidth.
      if (2 * wanted + arrows + frame <= screen)
        EXPECT_GE(grid->viewport()->width(), columns) << "every column in view";
      else
        EXPECT_LE(d.frameGeometry().width(), std::max(screen, 2 * TSiteTestImportDialog::kListWidth + arrows + frame));
    }
    EXPECT_EQ(d.OrgSheet->width(), d.ReadSheet->width());
    // The right edge of the button stays 5 pixels from the edge of the dialog, however wide it has
    // grown.
    EXPECT_EQ(d.CancelButton->mapTo(&d, QPoint(d.CancelButton->width(), 0)).x(), d.width() - 5);
    std::cout << "screen " << screen << ", dialog " << d.width() << ", list " << d.OrgSheet->width() << ", name column "
              << d.OrgSheet->columnWidth(1) << "\n";
    if (!folder.isEmpty()) d.grab().save(QDir(folder).filePath(u"sitetest-import-long-name.png"_s));
    // Leaves the dialog without importing, which is why the command returns false below.
    d.reject();
  };
  TBoringLogData data = Borehole();
  EXPECT_FALSE(ImportSiteTestSheets(data));
  // The checks above sit in the hook; were it never called, they would all be skipped without a
  // failure.
  EXPECT_EQ(runs, 1);
}

// The dialog on a screen of a stated width: this case runs itself again in a child whose
// offscreen screen is that wide (the suite's own screen is 800 pixels). A name of many
// full-width characters in the current row, which the list draws bold: the painted cell holds
// it whole (the style elides a text wider than its text rectangle by any fraction of a pixel).
// The lists show every column where the screen has the room; where the dialog takes the
// screen's width, they scroll sideways.
TEST_F(SiteTestImportTest, ALongFullWidthNameIsPaintedWholeOnAScreenOfAStatedWidth) {
  const QString longName = u"lugeon1323-とても長いファイル名の現場透水試験記録-第二回-追加確認用.xml"_s;
  // Unset or 0 means the run that starts the children; any other value means this is a child and
  // gives the width its screen must have.
  const int stated = qEnvironmentVariableIntValue("ZR_IMPORT_SCREEN_WIDTH");
  if (stated == 0) {
    // On 1600 pixels the dialog holds both lists whole; on 1280 it takes the screen's width.
    for (const auto& [width, scrolls] : {std::pair{1600, false}, std::pair{1280, true}}) {
      SCOPED_TRACE(width);
      const QString config = FDir.filePath(u"screen.json"_s);
      QFile file(config);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // At a device pixel ratio of 1 the stated width is also the width the widgets see.
      file.write(QStringLiteral(R"({"screens": [{"name": "stated", "x": 0, "y": 0, "width": %1, "height": 1000,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .toUtf8());
      // Closed before the child starts, so that the whole text is on disk when it is read.
      file.close();
      QProcess child;
      // The child gets the full environment of this run, with the screen and the two control
      // variables on top.
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + config);
      env.insert(u"ZR_IMPORT_SCREEN_WIDTH"_s, QString::number(width));
      env.insert(u"ZR_IMPORT_LISTS_SCROLL"_s, scrolls ? u"1"_s : u"0"_s);
      child.setProcessEnvironment(env);
      child.setProcessChannelMode(QProcess::MergedChannels);
      const QString self = u"SiteTestImportTest.ALongFullWidthNameIsPaintedWholeOnAScreenOfAStatedWidth"_s;
      // The filter names this very test; a rename has to be made in the string as well.
      child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_s + self});
      ASSERT_TRUE(child.waitForFinished(120000));
      const QString output = QString::fromLocal8Bit(child.readAll());
      EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
      // The exit code alone is not enough, since a filter that matches no test also ends with 0.
      // This line proves that one test really ran.
      EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
      // Looks for the line of measurements the child prints and passes it on, so its figures also
      // appear in the output of a passing run.
      const qsizetype figures = output.indexOf(u"screen "_s);
      if (figures >= 0) std::cout << output.mid(figures).section(u'\n', 0, 0).toStdString() << "\n";
    }
    return;
  }
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  ASSERT_TRUE(QFile::copy(Path(u"lugeon1323.xml"_s), Path(longName)));
  int runs = 0;
  TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
    ++runs;
    const int screen = d.screen()->availableGeometry().width();
    // The widths checked below mean nothing on another screen, so the hook stops here if the
    // setting did not take effect.
    ASSERT_EQ(screen, stated) << "the dialog lies on the stated screen";
    TAdvStringGrid* list = d.OrgSheet;
    const int row = list->FixedRows() + static_cast<int>(Names(list).indexOf(longName));
    ASSERT_GE(row, list->FixedRows());
    // Unlike the test above, the name stays in the left list and becomes the current row, so the
    // cell is measured in the state in which it is drawn bold.
    list->setFocus();
    list->SetColRow(1, row);
    QApplication::processEvents();
    ASSERT_TRUE(list->ActiveCellBold);
    // The current cell as the style paints it: its text rectangle and the bold font.
    QFont bold = list->font();
    bold.setBold(true);
    // Measured from the cell rectangle and not from the column width, so no pixel is taken off for
    // the grid line here.
    const QRect cell = list->visualRect(list->model()->index(row, 1));  // without the grid line
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int textWidth = cell.width() - 2 * margin;
    EXPECT_EQ(QFontMetrics(bold).elidedText(longName, Qt::ElideRight, textWidth), longName)
        << "text width " << textWidth;
    int columns = 0;
    for (int col = 0; col < list->ColCount(); ++col) columns += list->columnWidth(col);
    EXPECT_LE(d.frameGeometry().width(), screen) << "inside the screen";
    // The parent run decides which of the two outcomes this width must give.
    if (qEnvironmentVariableIntValue("ZR_IMPORT_LISTS_SCROLL") == 0) {
      EXPECT_GE(list->viewport()->width(), columns) << "every column in view";
    } else {
      // Together with the upper bound above, this leaves one pixel of play: 1279 or 1280 on a
      // screen of 1280.
      EXPECT_GE(d.frameGeometry().width(), screen - 1) << "the dialog takes the screen's width";
      // Scrolled to its right end, the list shows its last column whole.
      QScrollBar* bar = list->horizontalScrollBar();
      ASSERT_GT(bar->maximum(), 0) << "the list scrolls sideways";
      // Scrolled as far as it goes; the events are then processed before the position of the last
      // column is read.
      bar->setValue(bar->maximum());
      QApplication::processEvents();
      const QRect last = list->visualRect(list->model()->index(row, list->ColCount() - 1));
      EXPECT_LE(last.right(), list->viewport()->width());
    }
    // The parent run searches the output for "screen ", so this line has to keep that beginning.
    // The name is measured in fractions of a pixel, because even a fraction too much would cut it.
    std::cout << "screen " << screen << ", dialog " << d.frameGeometry().width() << ", list " << list->width()
              << ", name column " << list->columnWidth(1) << ", text width " << textWidth << ", name "
              << QFontMetricsF(bold).horizontalAdvance(longName) << "\n";
    if (!folder.isEmpty()) d.grab().save(QDir(folder).filePath(u"sitetest-import-%1px.png"_s.arg(screen)));
    d.reject();
  };
  TBoringLogData data = Borehole();
  EXPECT_FALSE(ImportSiteTestSheets(data));
  EXPECT_EQ(runs, 1);
}

TEST_F(SiteTestImportTest, BothDialogsAreShownOnTheScreen) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Time in milliseconds to keep each dialog open for viewing. It is used when pictures are saved,
  // and unset gives 0.
  const int hold = qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS");
  TBoringLogData data = Borehole();
  // Stands at the depth of perm1314.xml, so the import has to ask and the second dialog appears.
  TPermeability old;
  old.UpperDepth = TDepth(2.0);
  old.Depth = TDepth(3.0);
  data.DataLists.Permeabilities = {old};
  TSiteTestImportDialog::ModalHook = [&](TSiteTestImportDialog& d) {
    Choose(d, {u"perm1314.xml"_s, u"tracer1317.xml"_s, u"lugeon1323.xml"_s});
    d.OrgSheet->SetColRow(1, 2);
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    if (!folder.isEmpty()) {
      d.grab().save(QDir(folder).filePath(u"sitetest-import-dialog.png"_s));
      QTest::qWait(hold);
    }
    d.ApplyButton->click();
  };
  TSiteTestOverwriteDialog::ModalHook = [&](TSiteTestOverwriteDialog& d) {
    // The action stays at the preset choice, which overwrites.
    d.SameAllCheck->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    if (!folder.isEmpty()) {
      d.grab().save(QDir(folder).filePath(u"sitetest-overwrite-dialog.png"_s));
      QTest::qWait(hold);
    }
    d.ApplyButton->click();
  };
  EXPECT_TRUE(ImportSiteTestSheets(data));
  // Still one test, now with the code of the sheet: the question was asked and answered with an
  // overwrite. An addition without a question would have given two.
  EXPECT_EQ(data.DataLists.Permeabilities.size(), 1u);
  EXPECT_EQ(data.DataLists.Permeabilities[0].TestCode, 2);
}

}  // namespace
