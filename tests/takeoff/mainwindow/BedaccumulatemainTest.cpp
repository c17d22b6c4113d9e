/*
 * Drives Stratsum's main window through its actions and compares the title, tabs, message boxes,
 * Modified mark and files on disk with what is expected. The fixture class writes a sample
 * take-off into a temporary home, and Start builds the window on the arguments given. Hooks answer
 * the modal dialogs and file dialogs, while a recorder answers and keeps the message boxes, so an
 * action has run to its end when trigger() returns. Hooks and program folder are shared by the
 * whole process, so TearDown resets them once the window is gone.
 */
#include "Accumulateboringsumsheet.h"
#include "Accumulatelabotestsumsheet.h"
#include "Accumulatepreview.h"
#include "Accumulatesettingdlg.h"
#include "Accumulatesumsheet.h"
#include "AddBoringLogSettingDlg.h"
#include "Basicboringlogappsetting.h"
#include "Bedaccumulatemain.h"
#include "Bedaccumulatesetting.h"
#include "Boringlistfrm.h"
#include "Boringlogsettinglistmanager.h"
#include "Labotestdefinition.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "TakeoffFixture.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrsavebytempfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using stratsum::TBedAccumulateForm;

namespace {

// GoogleTest makes a new object of this class for each test, so the recorder, the temporary home
// and the list of requests start fresh. FHome is declared before the store and the window and so
// is destroyed after them.
class StratsumMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The built programs' folder: the installed standard hatch file and the site-report library.
    ZrSetProgramFolder(ZrTestBinDir());
    FStore = std::make_unique<TBoringLogSetting>();
    // The installed standard laboratory-test list in the data folder, as ./run leaves it.
    const QString labo = GetDefaultLaboTestFilePath();
    // QFile::copy does not overwrite and returns false when the target exists, which would fail
    // the assertion; the copy is made only when the list is not there yet.
    if (!QFileInfo::exists(labo)) {
      ASSERT_TRUE(QFile::copy(ZrTestBinDir() + u"/org/Drillsuite/BedAccumulate/DefaultLaboTest.dat"_s, labo));
    }
    FFixture = In(u"fixture.vbalset"_s);
    // The sample is built in code and written out, so the tests that open it go through the
    // window's own file reading.
    TBedAccumulateSettingData fixture = MakeTakeoffFixture();
    ASSERT_TRUE(fixture.WriteJson(FFixture));
    // Messages raised during the preparation are dropped, so a test can compare the whole list
    // with its own.
    FMessages.Clear();
  }
  void TearDown() override {
    // The window goes first, while the hooks and the store it may still use are in place.
    if (FForm) FForm->hide();
    FForm.reset();
    // Some hooks capture variables of the test body, which no longer exist by now; one left in
    // place would be called by the next test.
    SetFileDialogHook(nullptr);
    SetSaveStepHook({});
    TBoringListForm::ModalHook = nullptr;
    TAccumulateSettingDialog::ModalHook = nullptr;
    TSelectBoringLogSettingDialog2::ModalHook = nullptr;
    TAddBoringLogSettingDialog::ModalHook = nullptr;
    SetAccumulateSumHook(nullptr);
    SetAccumulateBoringSumHook(nullptr);
    SetAccumulateLaboTestSumHook(nullptr);
    SetAccumulatePreviewHook(nullptr);
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  QString In(const QString& name) const { return FHome.Root() + u'/' + name; }

  // Starting again builds the new window before the old one is deleted, and references from an
  // earlier call are invalid from then on. The events are processed so that work queued by show()
  // is done before the test looks at the window.
  TBedAccumulateForm& Start(const QStringList& arguments = {}) {
    FForm = std::make_unique<TBedAccumulateForm>(arguments);
    FForm->show();
    QApplication::processEvents();
    return *FForm;
  }

  // Reads the captions from the tab bar itself, so it needs a window made by Start.
  QStringList Tabs() const {
    QStringList tabs;
    for (int i = 0; i < FForm->BoringTabs->count(); ++i) tabs.append(FForm->BoringTabs->tabText(i));
    return tabs;
  }

  // Every file dialog answers `path` (empty: cancel) and keeps its request.
  void AnswerFileDialogs(const QString& path) {
    // Earlier requests are forgotten, so FRequests.at(0) is the first dialog after the latest
    // call. The answer itself stays in force for later dialogs until it is replaced.
    FRequests.clear();
    SetFileDialogHook([this, path](const TZrFileDialogRequest& request, QString& fileName) {
      FRequests.push_back(request);
      // Returning false is the cancel; the file name is then left as it was.
      if (path.isEmpty()) return false;
      fileName = path;
      return true;
    });
  }

  TZrMessageRecorder FMessages{ZrMsgOk};
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TBedAccumulateForm> FForm;
  QString FFixture;
  std::vector<TZrFileDialogRequest> FRequests;
};

TEST_F(StratsumMainTest, StartUpFollowsTheCommandLine) {
  // The copy has its extension in capitals, and its case passes a second file as well; the
  // expected title shows that the first argument is the one opened.
  const QString upper = In(u"COPY.VBALSET"_s);
  ASSERT_TRUE(QFile::copy(FFixture, upper));
  // The content is a valid take-off and only the extension differs, so the refusal must come from
  // the name alone.
  const QString other = In(u"fixture.json"_s);
  ASSERT_TRUE(QFile::copy(FFixture, other));
  const QString broken = In(u"broken.vbalset"_s);
  // This is well-formed JSON of another kind. Its case expects two boxes in a fixed order, one for
  // the file that did not open and one for the settings that did not load.
  ASSERT_TRUE(ZrWriteFileBytes(broken, "{\"file_type\": \"VB_HACH_SET\"}"));
  const QStringList fixtureTabs{u"No.1"_s, u"Br.5"_s, u"Br5"_s, u"BH-1"_s};
  struct TCase {
    const char* Name;
    QStringList Arguments;
    QString Title;
    QStringList Tabs;
    QStringList Messages;
  };
  const TCase cases[] = {
      {"no argument", {}, u"積算ツール - <新規作成>"_s, {u"空白"_s}, {}},
      {"the fixture's file", {FFixture}, u"積算ツール - ["_s + FFixture + u']', fixtureTabs, {}},
      {"an extension in capitals", {upper, FFixture}, u"積算ツール - ["_s + upper + u']', fixtureTabs, {}},
      {"a missing file", {In(u"none.vbalset"_s)}, u"積算ツール - <新規作成>"_s, {u"空白"_s},
       {u"コマンドラインパラメータは実在するファイル名のみです"_s}},
      {"another extension", {other}, u"積算ツール - <新規作成>"_s, {u"空白"_s},
       {u"コマンドラインパラメータに読み込み可能なファイル名を指定してください"_s}},
      {"an unreadable file", {broken}, u"積算ツール - <新規作成>"_s, {u"空白"_s},
       {u"ファイルの読み込みに失敗しました\n積算ツールのファイルではありません(種類: VB_HACH_SET): "_s + broken,
        u"設定の読み込みに失敗しました\n積算ツールのファイルではありません(種類: VB_HACH_SET): "_s + broken}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FMessages.Clear();
    TBedAccumulateForm& form = Start(c.Arguments);
    EXPECT_EQ(form.windowTitle(), c.Title);
    EXPECT_EQ(Tabs(), c.Tabs);
    EXPECT_EQ(FMessages.Texts(), c.Messages);
    // The cases that open nothing show a single "空白" tab, and just those must have no current
    // boring.
    EXPECT_EQ(form.CurrentData == nullptr, c.Tabs.size() == 1);
    EXPECT_FALSE(form.Modified);
    // A take-off file brings its own hatch set (the fixture's is empty).
    EXPECT_EQ(form.SettingData.hach_data.rock.empty(), !c.Arguments.isEmpty() && c.Tabs.size() > 1);
    EXPECT_EQ(form.TestsPageControl->currentIndex(), 0);
    // Checked only for the first case, which runs while the temporary home has no history yet.
    if (c.Arguments.isEmpty()) {
      EXPECT_FALSE(form.mfHists->isEnabled());
    }
    FForm->hide();
    // The window is destroyed here so that the next case does not start beside a window still
    // holding the last one's state.
    FForm.reset();
  }

  // Without the installed standard hatch file the first show stops at once.
  QTemporaryDir bare;
  ZrSetProgramFolder(bare.path());
  // Both data folders lose their copy of the hatch file, so neither can stand in for the one
  // missing from the program folder.
  for (const QString& folder : {FStore->GetDataFolder(), FStore->GetDefaultDataFolder()})
    QFile::remove(QDir(folder).filePath(u"default.vbhach"_s));
  FMessages.Clear();
  TBedAccumulateForm& form = Start({FFixture});
  // A valid file was passed, but the title and the "空" tab are not those of a started window,
  // which shows that opening was never reached.
  EXPECT_EQ(form.windowTitle(), u"数量整理ツール"_s);
  EXPECT_EQ(Tabs(), QStringList{u"空"_s});
  EXPECT_FALSE(form.mfHists->isEnabled());
  EXPECT_EQ(FMessages.Count(), 1);
}

TEST_F(StratsumMainTest, TabsNameTheirBoringsAndTheHistoryListsNineteen) {
  TAccumulateData unnamed;
  // With no boring name the caption comes from the source file, without folder and extension. The
  // path uses Windows separators, so both must be cut correctly: "C:\logs\B-12.xml" gives "B-12".
  unnamed.org_file = u"C:\\logs\\B-12.xml"_s;
  EXPECT_EQ(TBedAccumulateForm::BoringTabCaption(unnamed), u"B-12"_s);

  QStringList files;
  for (int i = 0; i < 25; ++i) {
    files.append(In(QStringLiteral("take%1.vbalset").arg(i)));
    ASSERT_TRUE(QFile::copy(FFixture, files.last()));
  }
  TBedAccumulateFileHistory history;
  history.Files = files;
  // The history has to be on disk before the window starts, because the menu is filled from it
  // then.
  ASSERT_TRUE(history.SaveToFile(GetHistoryFilePath()));
  TBedAccumulateForm& form = Start();
  EXPECT_TRUE(form.mfHists->isEnabled());
  ASSERT_EQ(form.mfHists->actions().size(), 19);
  EXPECT_EQ(form.mfHists->actions()[18]->text(), files[18]);
  // The Tag is the entry's place counted from 0, so the nineteenth entry has 18.
  EXPECT_EQ(form.mfHists->actions()[18]->property("Tag").toInt(), 18);

  // files[24] lies beyond the nineteen listed. Opening it puts it at the top and pushes the last
  // entry out, so the count stays the same.
  AnswerFileDialogs(files[24]);
  form.mfOpen->trigger();
  EXPECT_EQ(form.windowTitle(), u"積算ツール - ["_s + files[24] + u']');
  ASSERT_EQ(form.mfHists->actions().size(), 19);
  EXPECT_EQ(form.mfHists->actions()[0]->text(), files[24]);
  EXPECT_EQ(FRequests.at(0).Filter, u"積算データ(*.vbalset)|*.vbalset|すべてのファイル(*.*)|*.*"_s);

  // A recent file opens at once; one that vanished gives the open failure and leaves the
  // window on the file it had.
  form.mfHists->actions()[1]->trigger();
  // Entry 1 was files[0], moved down by files[24]; opening it brings it back to the top.
  EXPECT_EQ(form.windowTitle(), u"積算ツール - ["_s + files[0] + u']');
  EXPECT_EQ(form.mfHists->actions()[0]->text(), files[0]);
  ASSERT_TRUE(QFile::remove(files[5]));
  FMessages.Clear();
  // The list now runs files[0], files[24], files[1], files[2] and so on, which puts the removed
  // files[5] at entry 6.
  form.mfHists->actions()[6]->trigger();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"ファイルの読み込みに失敗しました\nファイルがありません: "_s + files[5]});
  EXPECT_EQ(form.windowTitle(), u"積算ツール - ["_s + files[0] + u']');
  EXPECT_EQ(Tabs(), (QStringList{u"No.1"_s, u"Br.5"_s, u"Br5"_s, u"BH-1"_s}));
}

TEST_F(StratsumMainTest, FileMenuFlowsFollowTheAnswers) {
  TBedAccumulateForm& form = Start({FFixture});
  const QString saved = In(u"saved.vbalset"_s);

  // New while modified: No keeps everything; Yes with the boring list cancelled leaves "空白".
  form.SetModified();
  EXPECT_TRUE(form.windowTitle().endsWith(u" *変更あり*"_s));
  // This answer holds for both New and Open below, and either one must leave the four tabs alone.
  FMessages.SetAnswer(ZrMsgNo);
  form.mfNew->trigger();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"現在編集中のデータを廃棄して新規に作成しますか?"_s});
  EXPECT_EQ(Tabs().size(), 4);
  form.mfOpen->trigger();
  EXPECT_EQ(FMessages.Texts().last(), u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s);
  EXPECT_EQ(Tabs().size(), 4);
  FMessages.SetAnswer(ZrMsgYes);
  AnswerFileDialogs(QString());
  form.mfNew->trigger();
  EXPECT_EQ(Tabs(), QStringList{u"空白"_s});
  EXPECT_EQ(form.windowTitle(), u"積算ツール - <新規作成>"_s);
  ASSERT_EQ(FRequests.size(), 1u);  // the boring list asked for files and was cancelled
  EXPECT_TRUE(FRequests[0].MultiSelect);

  // Save on an unnamed document is Save As; a cancel leaves it unnamed and modified.
  form.SetModified();
  // The file dialogs still answer with a cancel, so this save asks for a name and gets none.
  form.mfSave->trigger();
  EXPECT_EQ(FRequests.back().FileName, QString());
  EXPECT_TRUE(FRequests.back().Save);
  EXPECT_EQ(form.windowTitle(), u"積算ツール - <新規作成> *変更あり*"_s);

  // A failed save keeps mark and name; a good one names the document and clears the mark.
  ASSERT_TRUE(form.OpenFile(FFixture));
  form.SetModified();
  // Returning false makes the save fail at this step, after the temporary file is written and
  // before it takes the target's place.
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  FMessages.Clear();
  form.mfSave->trigger();
  // The second line gives the system's reason and the path.
  ASSERT_EQ(FMessages.Count(), 1);
  EXPECT_TRUE(FMessages.Texts()[0].startsWith(u"ファイルの保存に失敗しました\nファイルを保存できません("_s))
      << FMessages.Texts()[0].toStdString();
  EXPECT_TRUE(FMessages.Texts()[0].endsWith(u": "_s + FFixture)) << FMessages.Texts()[0].toStdString();
  EXPECT_EQ(form.windowTitle(), u"積算ツール - ["_s + FFixture + u"] *変更あり*"_s);
  AnswerFileDialogs(In(u"elsewhere.vbalset"_s));
  form.mfSaveAs->trigger();
  EXPECT_EQ(FMessages.Count(), 2);
  // The failing step is still in force, so Save As to a new path fails as well. The document must
  // take a new name only after the file is written.
  EXPECT_EQ(form.SettingData.file_name, FFixture);
  EXPECT_EQ(form.windowTitle(), u"積算ツール - ["_s + FFixture + u"] *変更あり*"_s);
  SetSaveStepHook({});
  AnswerFileDialogs(saved);
  form.mfSaveAs->trigger();
  // The list was emptied by the call just before, so this is the request of the successful Save
  // As.
  EXPECT_EQ(FRequests.at(0).FileName, FFixture);  // in the document's folder, its name preset
  EXPECT_EQ(form.windowTitle(), u"積算ツール - ["_s + saved + u']');
  EXPECT_EQ(form.mfHists->actions()[0]->text(), saved);

  // Saving to the setting list adds a ".basl"; loading one back unnames the document.
  TAddBoringLogSettingDialog::ModalHook = [](TAddBoringLogSettingDialog& add) {
    add.FileNameBox->setText(u"mine"_s);
    // Setting the text in code moves no focus, so the handler for leaving the box is called by
    // hand.
    add.FileNameBoxExit();
    add.ApplyButton->click();
  };
  form.mfSaveToList->trigger();
  const QString basl = GetBoringLogSettingListManager().SettingFolder + u"/mine.basl"_s;
  ASSERT_TRUE(QFileInfo::exists(basl));
  // Marked as modified on purpose: loading from the list must then go through without a question
  // and clear the mark.
  form.SetModified();
  TSelectBoringLogSettingDialog2::ModalHook = [](TSelectBoringLogSettingDialog2& select) {
    select.LocalSettingList->SetRow(1);
    select.LoadButton->click();
  };
  FMessages.Clear();
  form.mfLoadFromList->trigger();
  EXPECT_EQ(form.windowTitle(), u"積算ツール - <新規作成>"_s);
  EXPECT_EQ(Tabs().size(), 4);
  EXPECT_TRUE(FMessages.Texts().isEmpty());

  // A setting that does not read keeps the unsaved mark.
  form.SetModified();
  const QString broken = In(u"broken.basl"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "{ not json"));
  AnswerFileDialogs(broken);
  TSelectBoringLogSettingDialog2::ModalHook = [](TSelectBoringLogSettingDialog2& select) {
    select.LoadOtherButton->click();
  };
  form.mfLoadFromList->trigger();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"設定の読み込みに失敗しました\nJSONの構文が正しくありません({ no): "_s + broken + u" 1行目 4桁目"_s});
  EXPECT_TRUE(form.Modified);
  // Another kind of JSON file says what it is.
  const QString other = In(u"other.basl"_s);
  ASSERT_TRUE(ZrWriteFileBytes(other, R"({"file_type":"QuickLogSetting","file_version":101})"));
  AnswerFileDialogs(other);
  FMessages.Clear();
  // The dialog hook from the previous step is still set, so the same button is clicked and only
  // the file it receives has changed.
  form.mfLoadFromList->trigger();
  EXPECT_EQ(FMessages.Texts(),
            QStringList{u"設定の読み込みに失敗しました\n積算ツールのファイルではありません(種類: QuickLogSetting): "_s + other});
  EXPECT_TRUE(form.Modified);
  EXPECT_TRUE(form.windowTitle().endsWith(u" *変更あり*"_s));
}

TEST_F(StratsumMainTest, NewTakeoffAndTheBoringListRebuildTheTabs) {
  TBedAccumulateForm& form = Start();
  QStringList paths;
  for (const QString& name : TakeoffFixtureFiles()) paths.append(TakeoffFixturePath(name));
  SetFileDialogHook([&paths](const TZrFileDialogRequest&, QString& fileName) {
    // Several chosen files come back as one string with a line break between the paths.
    fileName = paths.join(u'\n');
    return true;
  });
  TBoringListForm::ModalHook = [](TBoringListForm& list) { list.ApplyButton->click(); };
  form.mfNew->trigger();
  EXPECT_TRUE(FMessages.Texts().isEmpty());
  EXPECT_EQ(Tabs(), (QStringList{u"No.1"_s, u"Br.5"_s, u"Br5"_s, u"BH-1"_s}));
  // CurrentData points into the vector of borings, so it must be set again whenever that vector is
  // rebuilt.
  EXPECT_EQ(form.CurrentData, &form.SettingData.datas[0]);
  EXPECT_EQ(form.windowTitle(), u"積算ツール - <新規作成>"_s);

  // The list moves the third boring to the top; the mark stays as it was.
  form.BoringTabs->setCurrentIndex(3);
  TBoringListForm::ModalHook = [](TBoringListForm& list) {
    // Row 3 is "Br5". The first step up puts it before "Br.5" and the second before "No.1", which
    // gives the order expected below.
    list.BoringSheet->SetRow(3);
    list.UpButtonClick();
    list.UpButtonClick();
    list.ApplyButton->click();
  };
  form.mfSelectBoring->trigger();
  EXPECT_EQ(Tabs(), (QStringList{u"Br5"_s, u"No.1"_s, u"Br.5"_s, u"BH-1"_s}));
  // The fourth tab was selected before the list was applied; rebuilding the tabs goes back to the
  // first.
  EXPECT_EQ(form.BoringTabs->currentIndex(), 0);
  EXPECT_EQ(form.CurrentData, &form.SettingData.datas[0]);
  EXPECT_FALSE(form.Modified);
  TBoringListForm::ModalHook = [](TBoringListForm& list) { list.CancelButton->click(); };
  form.mfSelectBoring->trigger();
  EXPECT_EQ(Tabs().first(), u"Br5"_s);
}

TEST_F(StratsumMainTest, ClosingAsksOnceAboutUnsavedEditsAndAlwaysWritesTheLastSettings) {
  TBedAccumulateForm& form = Start({FFixture});
  // Kept as a copy, because it is still needed after this window has been replaced by the second
  // Start.
  const QString last = form.ProgramSetting().GetDataFilePath();
  EXPECT_TRUE(last.endsWith(u"/last_setting.baset"_s));
  form.SetModified();
  FMessages.SetAnswer(ZrMsgNo);
  form.close();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(FMessages.Texts(), QStringList{u"現在編集中のデータを廃棄して終了しますか?"_s});
  // Removing the file lets the later check prove that the accepted close wrote it anew.
  ASSERT_TRUE(QFile::remove(last));
  form.mfClose->trigger();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(FMessages.Count(), 2);

  FMessages.SetAnswer(ZrMsgYes);
  form.mfClose->trigger();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(FMessages.Count(), 3);  // "終了(&X)" asked; the close box did not ask again
  EXPECT_TRUE(QFileInfo::exists(last));

  // Unmodified: no question, the last settings written all the same.
  ASSERT_TRUE(QFile::remove(last));
  // This replaces the first window, so form must not be used from here on.
  TBedAccumulateForm& clean = Start();
  FMessages.Clear();
  clean.close();
  EXPECT_FALSE(clean.isVisible());
  EXPECT_TRUE(FMessages.Texts().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(last));
}

TEST_F(StratsumMainTest, OutputsNeedABoringAndOpenOnTheSelectedOne) {
  TBedAccumulateForm& form = Start();
  // No hook for the output forms is set yet, so each action has to stop at the message without
  // opening its form.
  for (QAction* output : {form.moSheet, form.moPreview, form.moSpecificationSheet, form.moLaboTest,
                          form.mfiImportFromSrd}) {
    FMessages.Clear();
    output->trigger();
    EXPECT_EQ(FMessages.Texts(), QStringList{u"データが設定されていません"_s}) << output->objectName().toStdString();
  }

  ASSERT_TRUE(form.OpenFile(FFixture));
  // The third tab is chosen because index 2 cannot be confused with a form that simply opens on
  // its first boring.
  form.BoringTabs->setCurrentIndex(2);
  EXPECT_EQ(form.CurrentData, &form.SettingData.datas[2]);
  // Starting at -1 tells a hook that never ran from one that saw index 0.
  int boringIndex = -1;
  int laboIndex = -1;
  int sums = 0;
  SetAccumulateSumHook([&](TAccumulateSumForm& f) {
    // The hooks close their forms themselves, as there is no user to do it and the test has to go
    // on.
    ++sums;
    f.close();
  });
  SetAccumulateBoringSumHook([&](TAccumulateBoringSumForm& f) {
    boringIndex = f.BoringIndex;
    f.close();
  });
  SetAccumulateLaboTestSumHook([&](TAccumulateLaboTestSumForm& f) {
    laboIndex = f.LaboTestTab->currentIndex();
    f.close();
  });
  int previewIndex = -1;
  SetAccumulatePreviewHook([&](TAccumulatePreviewForm& f) {
    previewIndex = f.BoringTab->currentIndex();
    f.close();
  });
  form.moSheet->trigger();
  form.moPreview->trigger();
  form.moSpecificationSheet->trigger();
  form.moLaboTest->trigger();
  EXPECT_EQ(sums, 1);
  EXPECT_EQ(previewIndex, 2);
  EXPECT_EQ(boringIndex, 2);
  EXPECT_EQ(laboIndex, 2);
  EXPECT_FALSE(form.Modified);

  // The settings: cancelled change nothing, applied mark the take-off.
  TAccumulateSettingDialog::ModalHook = [](TAccumulateSettingDialog& d) { d.mfCancelClose->trigger(); };
  form.msSetup->trigger();
  EXPECT_FALSE(form.Modified);
  TAccumulateSettingDialog::ModalHook = [](TAccumulateSettingDialog& d) {
    TAccumulateSettingDialog::SetRadioIndex(d.RoundTypeRadios, 1);
    d.mfApplyClose->trigger();
  };
  form.msSetup->trigger();
  EXPECT_TRUE(form.Modified);
  // Radio index 1 ends up as round_type 1, so the order of the radio buttons is part of what is
  // stored.
  EXPECT_EQ(form.SettingData.round_type, 1);
}

TEST_F(StratsumMainTest, HatchLoadMarksOnlyWhatItRead) {
  TBedAccumulateForm& form = Start({FFixture});
  const QString broken = In(u"broken.vbhach"_s);
  // Well-formed JSON, but marked as a take-off set and not a hatch set, so it must be refused for
  // its kind.
  ASSERT_TRUE(ZrWriteFileBytes(broken, "{\"file_type\": \"VB_BED_ACCUMULATE_SET\"}"));
  const auto rocks = form.SettingData.hach_data.rock.size();
  AnswerFileDialogs(broken);
  FMessages.Clear();
  // The handler is called directly because its action is hidden, as the checks below show.
  form.mfSelectHachClick();
  EXPECT_EQ(FMessages.Texts(), QStringList{broken + u"の読み込みに失敗しました"_s});
  EXPECT_FALSE(form.Modified);
  EXPECT_EQ(form.SettingData.hach_data.rock.size(), rocks);
  EXPECT_FALSE(form.mfSelectHach->isVisible());
  EXPECT_FALSE(form.meResetHach->isVisible());
  AnswerFileDialogs(ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s);
  form.mfSelectHachClick();
  EXPECT_TRUE(form.Modified);

  FMessages.SetAnswer(ZrMsgNo);
  // The successful load has set the mark, so it is cleared by hand to see what the reset does
  // after each answer.
  form.Modified = false;
  form.meResetHachClick();
  EXPECT_FALSE(form.Modified);
  FMessages.SetAnswer(ZrMsgYes);
  form.meResetHachClick();
  EXPECT_TRUE(form.Modified);
}

TEST_F(StratsumMainTest, SiteReportImportReplacesHolesTestsAndSamplingsOnSuccessOnly) {
  const QString report = ZrTestDataPath(u"reportbridge/report-100.srd"_s);
  TBedAccumulateForm& form = Start({FFixture});
  AnswerFileDialogs(report);
  // "No.1" has samplings: the question first; No changes nothing.
  form.BoringTabs->setCurrentIndex(0);
  // A copy, since the import writes into the record that CurrentData points to.
  const TAccumulateData before = *form.CurrentData;
  // The question is asked only when there is something to discard, so an empty list here would
  // make the next step meaningless.
  ASSERT_FALSE(before.samplings.empty());
  FMessages.SetAnswer(ZrMsgNo);
  FMessages.Clear();
  form.mfiImportFromSrd->trigger();
  EXPECT_EQ(FMessages.Texts(),
            QStringList{u"インポートすると現在設定されている以下のデータは廃棄されます\n別孔・原位置試験・試料採取"_s});
  EXPECT_EQ(form.CurrentData->samplings.size(), before.samplings.size());
  // The file request is on record even though the question was answered with No.
  EXPECT_TRUE(FRequests.at(0).MultiSelect);
  EXPECT_EQ(FRequests.at(0).Filter, u"ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s);

  // Yes, then No to the boring-name question: the import fails and nothing changes.
  FMessages.QueueAnswers({ZrMsgYes, ZrMsgNo});
  // Clear drops the recorded texts but not the answers queued just before it.
  FMessages.Clear();
  form.mfiImportFromSrd->trigger();
  // The three boxes are the question about discarding, answered Yes, the question about the
  // differing name, answered No, and the notice of failure.
  ASSERT_EQ(FMessages.Count(), 3);
  EXPECT_EQ(FMessages.Texts()[1], u"孔名が異なりますがインポートを続行しますか?"_s);
  EXPECT_EQ(FMessages.Texts()[2], u"インポートに失敗しました"_s);
  EXPECT_EQ(form.CurrentData->borings.size(), before.borings.size());

  // A boring of the report's name with only its pilot hole imports without a question.
  form.CurrentData->boring = u"TrmBrNo.2"_s;
  form.CurrentData->site_tests.clear();
  form.CurrentData->samplings.clear();
  // With one hole left and no tests or samplings there is nothing to discard, and the boring's
  // name equals the report's, so neither question comes up.
  form.CurrentData->borings.resize(1);
  FMessages.SetAnswer(ZrMsgOk);
  FMessages.Clear();
  form.mfiImportFromSrd->trigger();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"インポートしました"_s});
  EXPECT_EQ(form.CurrentData->borings.size(), 2u);
  EXPECT_FALSE(form.CurrentData->site_tests.empty());
  // The soil layers are not among the data the import replaces, so their number must be unchanged.
  EXPECT_EQ(form.CurrentData->rock_soils.size(), before.rock_soils.size());
  EXPECT_FALSE(form.Modified);

  // Without the library: the failure, the record kept.
  QTemporaryDir bare;
  ZrSetProgramFolder(bare.path());
  // The record is cut back to its first hole again, so no question comes up and the failure is the
  // only message.
  form.CurrentData->borings.resize(1);
  form.CurrentData->site_tests.clear();
  form.CurrentData->samplings.clear();
  form.ShowBoring();  // the sheets show the record as it now is (the import stores them first)
  FMessages.Clear();
  form.mfiImportFromSrd->trigger();
  EXPECT_EQ(FMessages.Texts(), QStringList{u"インポートに失敗しました"_s});
  EXPECT_EQ(form.CurrentData->borings.size(), 1u);
}

TEST_F(StratsumMainTest, SavedTakeoffReopensAndSavesToTheSameBytes) {
  TBedAccumulateForm& form = Start({FFixture});
  const QString saved = In(u"again.vbalset"_s);
  AnswerFileDialogs(saved);
  form.mfSaveAs->trigger();
  // Read now, because the second save goes to the same path and overwrites these bytes.
  const QByteArray first = ZrReadFileBytes(saved);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_TRUE(form.OpenFile(saved));
  // Going to another boring makes the window change its sheets between reading and saving; this
  // alone must not alter the file.
  form.BoringTabs->setCurrentIndex(3);
  form.mfSave->trigger();
  const QByteArray second = ZrReadFileBytes(saved);
  // Counts the bytes both files share from the start. If one file is the beginning of the other,
  // it stops at the shorter one's length.
  qsizetype at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  // On a mismatch up to 160 bytes of each file are printed, starting 80 before the difference. The
  // start is held at 0, so a difference at byte 30 does not ask for position -50.
  EXPECT_TRUE(first == second) << "first difference at " << at << ": "
                               << first.mid(std::max<qsizetype>(0, at - 80), 160).toStdString() << " | "
                               << second.mid(std::max<qsizetype>(0, at - 80), 160).toStdString();
  EXPECT_EQ(Tabs(), (QStringList{u"No.1"_s, u"Br.5"_s, u"Br5"_s, u"BH-1"_s}));
}

// What the take-off file's reader took otherwise than the file gives it is told once, in one box
// that names the take-off file and the boring, when the window opens the file, though the window
// reads it twice (once before it clears itself); a file without such values opens without a word.
TEST_F(StratsumMainTest, OpeningAFileTellsItsNegativeShareOnce) {
  TBedAccumulateSettingData fixture = MakeTakeoffFixture();
  ASSERT_FALSE(fixture.datas.empty());
  ASSERT_FALSE(fixture.datas[0].rock_soils.empty());
  ASSERT_FALSE(fixture.datas[0].rock_soils[0].subs.empty());
  // WriteJson stores the -1 as it is; it is the reading that replaces it by 100 and reports it.
  fixture.datas[0].rock_soils[0].subs[0].type1_per = -1;
  const QString path = In(u"negative.vbalset"_s);
  ASSERT_TRUE(fixture.WriteJson(path));
  TBedAccumulateForm& form = Start();
  FMessages.Clear();
  ASSERT_TRUE(form.OpenFile(path));
  // The take-off file that holds the value, and the record's boring as the file names it.
  ASSERT_FALSE(fixture.datas[0].boring.isEmpty());
  EXPECT_EQ(FMessages.Texts(), QStringList{u"区分1比率に負の値(-1)があるため、100として読み込みました: "_s + path +
                                           u" (ボーリング "_s + fixture.datas[0].boring + u")"_s});
  EXPECT_EQ(FMessages.Messages().at(0).Icon, TZrMsgIcon::Warning);
  EXPECT_EQ(form.SettingData.datas[0].rock_soils[0].subs[0].type1_per, 100);
  FMessages.Clear();
  // A file without such a value must stay silent, also right after one that raised the warning.
  ASSERT_TRUE(form.OpenFile(FFixture));
  EXPECT_EQ(FMessages.Count(), 0);
  // Runs only when the variable names a folder. The file is opened once more while the box is
  // captured, and the text of the box is checked again.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    const QString shown = ZrGrabMessageBoxOf(QDir(shots).filePath(u"stratsum-negative-share.png"_s),
                                             [&] { form.OpenFile(path); });
    EXPECT_TRUE(shown.startsWith(u"区分1比率に負の値(-1)"_s)) << shown.toStdString();
  }
}

TEST_F(StratsumMainTest, MainWindowIsShownOnTheScreen) {
  TBedAccumulateForm& form = Start({FFixture});
  EXPECT_EQ(form.windowTitle(), u"積算ツール - ["_s + FFixture + u']');
  const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Without a folder for pictures the test ends after checking the title.
  if (dir.isEmpty()) return;
  // The fixture's file for the program's own screenshot.
  QFile::remove(QDir(dir).filePath(u"stratsum-fixture.vbalset"_s));
  // QFile::copy refuses to replace an existing file, which is why an earlier copy is removed
  // first.
  QFile::copy(FFixture, QDir(dir).filePath(u"stratsum-fixture.vbalset"_s));
  form.move(0, 0);
  // Lets the move and the pending painting finish before the window is captured.
  QApplication::processEvents();
  form.grab().save(QDir(dir).filePath(u"stratsum-main.png"_s));
}

}  // namespace
