// Siteboard's menu commands on the real window: New, the boring file list and a new boring file,
// Exit, the log editor on a grid row's boring, the judgement tables and the settings; and the
// road from the sample files to a delivered folder.
#include "Bedmanagermain.h"
#include "Bedmanagermain_menu.h"

#include "AgencyDlg.h"
#include "ExtTableEditFrm.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bedmanagersetting.h"
#include "Bedmanagersettingdlg.h"
#include "Bmdiofile.h"
#include "Boringlogdata.h"
#include "CalsFrm2.h"
#include "CheckDlg.h"
#include "Filemanagementfrm.h"
#include "Judgementtable.h"
#include "MapViewFrm.h"
#include "Newboringdlg.h"
#include "SelCorePicVerDlg.h"
#include "TableEditFrm.h"
#include "Varengsiimageobject.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stand-in log editor that writes its argument count and arguments beside itself.
void WriteStandInEditor(const QString& folder) {
  const QString path = QDir(folder).filePath(u"stratedit"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                                     "> \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n"));
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList EditorArguments(const QString& folder) {
  const QString path = QDir(folder).filePath(u"stratedit.args"_s);
  if (!QTest::qWaitFor([&path] { return QFile::exists(path); }, 5000)) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The cells of the six pages and the panel's boxes that a saved project shows as typed, for
// comparing two windows (the log style and the position texts come back from the project file
// in its own form).
QStringList Pages(const TBedManagerMainForm& form) {
  QStringList cells{form.SurveyEdit->text(), form.ProjectEdit->text(), form.TecrisEdit->text(),
                    form.StandardCombo->currentText()};
  struct TPage {
    const TAdvStringGrid* grid;
    int cols;  // the leading columns compared, -1 all
  };
  for (const TPage& page : {TPage{form.BasicInfoSheet, 6}, TPage{form.CoodinateSheet, 3},
                            TPage{form.LocalCoodinateSheet, -1}, TPage{form.DrillingSheet, -1},
                            TPage{form.CompanySheet, -1}, TPage{form.MachineSheet, -1}})
    for (int row = 0; row < page.grid->RowCount(); ++row)
      for (int col = 0; col < (page.cols < 0 ? page.grid->ColCount() : page.cols); ++col)
        cells << page.grid->Cells(col, row);
  return cells;
}

class BedManagerMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    Samples = ZrBoringSampleFiles();
    SetFileDialogHook([this](const TZrFileDialogRequest&, QString& fileName) {
      if (FileAnswers.isEmpty()) return false;
      fileName = FileAnswers.takeFirst();
      return true;
    });
  }
  void TearDown() override {
    TFileManagementForm::ModalHook = nullptr;
    TNewBoringDialog::ModalHook = nullptr;
    TBedManagerSettingDialog::ModalHook = nullptr;
    TTableEditsForm::ModalHook = nullptr;
    TExtraTableEditForm::ModalHook = nullptr;
    TAgencyDialog::ModalHook = nullptr;
    TCALSForm2::ModalHook = nullptr;
    TSelectCorePicVersionDialog::ModalHook = nullptr;
    SetFileDialogHook({});
    SetFolderBrowserHook({});
    if (CheckDialog) delete CheckDialog.data();
    Form.reset();
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  void Show(const QStringList& arguments = {}) {
    Form = std::make_unique<TBedManagerMainForm>(arguments);
    Form->show();
    QApplication::processEvents();
  }
  // The project of two borings shown, saved as site.bmf and opened: a current file, a history.
  void OpenTwoBorings(const QString& editorFile = QString()) {
    TBedManagerData project = ZrTenSampleProject(2, 400, Dir.path());
    project.Borings.resize(2);
    if (!editorFile.isEmpty()) project.Borings[1].file_name = editorFile;
    Path = QDir(Dir.path()).filePath(u"site.bmf"_s);
    ASSERT_TRUE(WriteBmdFile(Path, project, nullptr));
    Show();
    ASSERT_TRUE(Form->OpenProject(Path));
    Messages.Clear();
  }
  // ファイル → 新規作成 with these files added to the list (none: the list left empty), OK.
  void NewProject(const QStringList& files) {
    FileAnswers = {files.join(u'\n')};
    TFileManagementForm::ModalHook = [&files](TFileManagementForm& dialog) {
      if (!files.isEmpty()) dialog.AddButton->click();
      dialog.OkButton->click();
    };
    Form->MenuItem(u"mfNew"_s)->trigger();
    TFileManagementForm::ModalHook = nullptr;
    FileAnswers.clear();
  }
  void TypeIntoBasicInfo() {
    Form->BasicInfoSheet->SetCells(2, 2, u"changed"_s);
    Form->FModified = true;
  }
  QString PathOf(const QString& name) const { return QDir(Dir.path()).filePath(name); }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  QStringList Samples;
  QStringList FileAnswers;
  QString Path;
  std::unique_ptr<TBedManagerMainForm> Form;
  TZrMessageRecorder Messages{ZrMsgYes};
};

TEST_F(BedManagerMenuTest, NewAsksFirstAndOnlyOkReplacesTheProject) {
  struct TCase {
    bool modified;
    int answer;
    bool ok;
    bool dialogShown;
    bool replaced;
  };
  const TCase cases[] = {
      {true, ZrMsgNo, true, false, false},
      {false, ZrMsgYes, false, true, false},
      {true, ZrMsgYes, true, true, true},
  };
  for (const TCase& c : cases) {
    OpenTwoBorings();
    if (c.modified) TypeIntoBasicInfo();
    const QStringList history = Form->FSetting.hists;
    Messages.SetAnswer(c.answer);
    bool shown = false;
    TFileManagementForm::ModalHook = [&](TFileManagementForm& dialog) {
      shown = true;
      EXPECT_EQ(dialog.FileListSheet->RowCount(), 2);  // an empty project
      (c.ok ? dialog.OkButton : dialog.CancelButton)->click();
    };
    Form->MenuItem(u"mfNew"_s)->trigger();
    EXPECT_EQ(shown, c.dialogShown) << c.modified << c.ok;
    EXPECT_EQ(Messages.Texts(), c.modified ? QStringList{u"現在編集中のデータを廃棄して新規に作成しますか?"_s}
                                           : QStringList());
    EXPECT_EQ(Form->FProject.Borings.empty(), c.replaced);
    EXPECT_EQ(Form->FSetting.last_file, c.replaced ? QString() : Path);
    EXPECT_EQ(Form->FSetting.hists, history);
    if (c.replaced) {
      EXPECT_EQ(Form->windowTitle(), u"ボーリング管理 - <新規作成>"_s);
    }
    Messages.Clear();
    Form.reset();
  }
}

// A new project with a boring holds work no file keeps: the title says so, and every command
// that would discard it asks first; いいえ keeps the project, its list and the title, はい goes
// on. A new project left empty holds nothing, and nothing asks.
TEST_F(BedManagerMenuTest, ANewProjectWithBoringsAsksBeforeItIsDiscarded) {
  const QString exitQuestion = u"現在編集中のデータを廃棄して終了しますか?"_s;
  const QString openQuestion = u"現在編集中のデータを廃棄して別のファイルを読み込みしますか?"_s;
  struct TCommand {
    const char* what;
    QString question;
    std::function<void()> run;
    std::function<bool()> wentOn;
  };
  const auto closed = [this] { return !Form->isVisible(); };
  // The project of two borings saved as site.bmf, opened again.
  const auto opened = [this] { return Form->FSetting.last_file == Path && Form->FProject.Borings.size() == 2u; };
  const TCommand commands[] = {
      {"終了", exitQuestion, [this] { Form->MenuItem(u"mfExit"_s)->trigger(); }, closed},
      {"新規作成", u"現在編集中のデータを廃棄して新規に作成しますか?"_s,
       [this] {
         // The list left empty this time.
         TFileManagementForm::ModalHook = [](TFileManagementForm& dialog) { dialog.OkButton->click(); };
         Form->MenuItem(u"mfNew"_s)->trigger();
       },
       [this] { return Form->FProject.Borings.empty() && Form->windowTitle() == u"ボーリング管理 - <新規作成>"_s; }},
      {"開く", openQuestion,
       [this] {
         FileAnswers = {Path};
         Form->MenuItem(u"mfOpen"_s)->trigger();
       },
       opened},
      {"a recent-file item", openQuestion,
       [this] {
         QAction* item = Form->mfHistsMenu->actions().value(0);
         ASSERT_NE(item, nullptr);
         ASSERT_EQ(item->text(), Path);
         item->trigger();
       },
       opened},
      {"the close box", exitQuestion, [this] { Form->close(); }, closed},
  };
  struct TCase {
    const char* what;
    bool withBoring;
    int answer;
  };
  const TCase cases[] = {
      {"one boring, いいえ", true, ZrMsgNo}, {"one boring, はい", true, ZrMsgYes}, {"left empty", false, ZrMsgNo}};
  for (const TCommand& command : commands) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(command.what) + ", " + c.what);
      OpenTwoBorings();
      NewProject(c.withBoring ? QStringList{Samples.value(0)} : QStringList());
      ASSERT_EQ(Form->FProject.Borings.size(), c.withBoring ? 1u : 0u);
      const QString title = c.withBoring ? u"ボーリング管理 - <新規作成> *変更あり*"_s : u"ボーリング管理 - <新規作成>"_s;
      EXPECT_EQ(Form->windowTitle(), title);
      const QStringList pages = Pages(*Form);
      const std::vector<TBedManagerBoring> borings = Form->FProject.Borings;
      if (c.withBoring) {
        EXPECT_EQ(Form->BasicInfoSheet->Cells(1, 2), borings[0].name);
        EXPECT_EQ(borings[0].file_name, Samples.value(0));
      }
      Messages.Clear();
      Messages.SetAnswer(c.answer);
      command.run();
      EXPECT_EQ(Messages.Texts(), c.withBoring ? QStringList{command.question} : QStringList());
      if (c.withBoring && c.answer == ZrMsgNo) {
        EXPECT_FALSE(command.wentOn());
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Form->windowTitle(), title);
        EXPECT_EQ(Pages(*Form), pages);
        EXPECT_EQ(Form->FProject.Borings.size(), borings.size());
        EXPECT_EQ(Form->FProject.Borings.empty() ? QString() : Form->FProject.Borings[0].file_name, borings[0].file_name);
        EXPECT_EQ(Form->FProject.Borings.empty() ? QString() : Form->FProject.Borings[0].name, borings[0].name);
        EXPECT_TRUE(Form->IsModified());
      } else {
        EXPECT_TRUE(command.wentOn());
      }
      Messages.Clear();
      Messages.SetAnswer(ZrMsgYes);
      Form.reset();
    }
  }
  // With ZR_SCREENSHOT_DIR set, keeps pictures of the new project's window and of the question
  // 終了 asks, as the user sees them.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    OpenTwoBorings();
    NewProject({Samples.value(0)});
    Form->move(0, 0);
    (void)QTest::qWaitForWindowExposed(Form.get());
    QApplication::processEvents();
    Form->grab().save(shots + u"/siteboard-new-project-modified.png"_s);
    const QString shown = ZrGrabMessageBoxOf(shots + u"/siteboard-new-project-exit-question.png"_s,
                                             [this] { Form->MenuItem(u"mfExit"_s)->trigger(); });
    EXPECT_EQ(shown, exitQuestion);
  }
}

TEST_F(BedManagerMenuTest, ExitClosesAtOnceOrAsksOnceWithChanges) {
  struct TCase {
    bool modified;
    int answer;
    bool closed;
    int questions;
  };
  for (const TCase& c : {TCase{false, ZrMsgNo, true, 0}, TCase{true, ZrMsgNo, false, 1}, TCase{true, ZrMsgYes, true, 1}}) {
    OpenTwoBorings();
    if (c.modified) TypeIntoBasicInfo();
    Messages.SetAnswer(c.answer);
    Form->MenuItem(u"mfExit"_s)->trigger();
    EXPECT_EQ(!Form->isVisible(), c.closed) << c.modified << c.answer;
    EXPECT_EQ(Messages.Count(), c.questions);
    Messages.Clear();
    Messages.SetAnswer(ZrMsgYes);
    Form.reset();
  }
}

TEST_F(BedManagerMenuTest, TheEditorStartsOnTheCurrentRowsBoringWithItsFileAsOneArgument) {
  WriteStandInEditor(FHome.Root());
  const QString awkward = u"-b 2 in folder.bdf"_s;  // blanks and a leading "-"
  OpenTwoBorings(awkward);
  QAction* goEdit = nullptr;
  for (QAction* action : Form->findChildren<QAction*>(u"spmGoEdit"_s)) goEdit = action;
  ASSERT_NE(goEdit, nullptr);
  EXPECT_TRUE(goEdit->isEnabled());
  struct TCase {
    TAdvStringGrid* grid;
    int row;
    QStringList asked;
  };
  const QString second = Form->FProject.Borings[1].name;
  const TCase cases[] = {
      {Form->BasicInfoSheet, 4, {}},  // the empty row below the last boring
      {Form->LocalCoodinateSheet, 1, {}},  // the definitions row
      {Form->LocalCoodinateSheet, 3, {second + u"を編集します"_s}},
  };
  Messages.SetAnswer(ZrMsgNo);
  for (const TCase& c : cases) {
    Form->InfoPageControl->setCurrentWidget(c.grid->parentWidget());
    if (c.grid->RowCount() <= c.row) c.grid->SetRowCount(c.row + 1);
    c.grid->SetRow(c.row);
    c.grid->setFocus();
    QApplication::processEvents();
    Messages.Clear();
    Form->spmGoEditClick();
    EXPECT_EQ(Messages.Texts(), c.asked) << c.row;
  }
  EXPECT_FALSE(QFile::exists(QDir(FHome.Root()).filePath(u"stratedit.args"_s)));  // No started nothing
  Messages.SetAnswer(ZrMsgYes);
  Form->BasicInfoSheet->SetRow(3);
  Form->InfoPageControl->setCurrentIndex(0);
  Form->BasicInfoSheet->setFocus();
  goEdit->trigger();
  EXPECT_EQ(EditorArguments(FHome.Root()), (QStringList{u"1"_s, awkward}));
}

TEST_F(BedManagerMenuTest, ANewBoringFileJoinsTheProjectAndOpensInTheEditorWhenAsked) {
  WriteStandInEditor(FHome.Root());
  OpenTwoBorings();
  const QString path = PathOf(u"new boring.bdf"_s);
  bool offered = false;
  FileAnswers = {path};
  TNewBoringDialog::ModalHook = [&](TNewBoringDialog& dialog) {
    offered = !dialog.ApplyEditButton->isHidden();
    dialog.BoringEdit->setText(u"No.3"_s);
    dialog.SetFileNameButton->setEnabled(true);
    dialog.SetFileNameButton->click();
    dialog.ApplyEditButton->click();
  };
  Form->MenuItem(u"mfNewBoring"_s)->trigger();
  EXPECT_TRUE(offered);
  ASSERT_EQ(Form->FProject.Borings.size(), 3u);
  EXPECT_EQ(Form->FProject.Borings[2].name, u"No.3"_s);
  EXPECT_EQ(Form->BasicInfoSheet->Cells(1, 4), u"No.3"_s);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(Form->IsModified());
  EXPECT_EQ(EditorArguments(FHome.Root()), (QStringList{u"1"_s, path}));
}

TEST_F(BedManagerMenuTest, TheTableRecordFlagsTablesThatAreNotBuiltIn) {
  TBedManagerData project;
  project.AgencyKind = 2;
  project.ExchangeVersion = 400;
  TBoringLogTableList rows;
  QString title;
  ASSERT_TRUE(BuildJudgementTable(400, 2, 1, 1, rows, title, 0));
  project.HardnessTable.assign(rows.begin(), rows.end());
  TBoringLogTable own;
  own.Code = 901;
  project.WeatheringTable = {own};
  TBedManagerSettingData setting;
  setting.auto_ime = false;
  setting.enter_mode = 1;
  const TBoringLogTableSet record = JudgementTableEditRecord(project, setting);
  EXPECT_FALSE(record.HardnessUser);
  EXPECT_TRUE(record.WeatheringUser);
  EXPECT_TRUE(record.CoreShapeUser);  // an empty table is no built-in one
  EXPECT_EQ(record.HardnessTable.size(), static_cast<qsizetype>(rows.size()));
  EXPECT_EQ(record.WeatheringTable.value(0).Code, 901);
  EXPECT_FALSE(record.GridSetting.auto_ime);
  EXPECT_EQ(record.GridSetting.enter_mode, 1);
}

TEST_F(BedManagerMenuTest, EditedTablesReachTheNextSaveWithoutAModifiedMark) {
  OpenTwoBorings();
  Form->FProject.WeatheringTable.clear();
  int shownKind = 0;
  TTableEditsForm::ModalHook = [&](TTableEditsForm& dialog) {
    shownKind = dialog.CurrentKind;
    dialog.SelectTableButtons->button(0)->click();  // the first built-in table
    dialog.OkButton->click();
  };
  Form->MenuItem(u"msWeatherTable"_s)->trigger();
  EXPECT_EQ(shownKind, 4);
  EXPECT_FALSE(Form->FProject.WeatheringTable.empty());
  EXPECT_FALSE(Form->IsModified());
  ASSERT_TRUE(Form->SaveProject(Path));
  TBedManagerData saved;
  ASSERT_TRUE(ReadBmdFile(Path, saved));
  EXPECT_EQ(saved.WeatheringTable.size(), Form->FProject.WeatheringTable.size());
}

TEST_F(BedManagerMenuTest, ExtraTablesAndTheAgencyListTakeTheSettingsAndLeaveNoModifiedMark) {
  OpenTwoBorings();
  Form->FSetting.enter_mode = 1;
  Form->FSetting.auto_ime = false;
  Form->FProject.CrushingTables.clear();
  Form->FProject.RockClassTables.clear();
  struct TCase {
    const char16_t* item;
    int kind;  // -1 the agency list
  };
  for (const TCase& c : {TCase{u"msCrushingDegreeTable", 0}, TCase{u"msRockTable", 1}, TCase{u"msAgencyList", -1}}) {
    int enterMode = -1;
    bool ime = true;
    int kind = -2;
    TExtraTableEditForm::ModalHook = [&](TExtraTableEditForm& dialog) {
      kind = dialog.TableKind;
      enterMode = static_cast<int>(dialog.GridCommon.EnterMode);
      ime = dialog.ImeSwitch;
      dialog.SetSampleButtonClick();  // answered Yes
      dialog.OkButton->click();
    };
    TAgencyDialog::ModalHook = [&](TAgencyDialog& dialog) {
      kind = -1;
      enterMode = static_cast<int>(dialog.GridCommon.EnterMode);
      ime = dialog.ImeSwitch;
      dialog.AgencySheet->SetCells(1, dialog.AgencySheet->RowCount() - 1, u"試験用出張所"_s);
      dialog.ApplyButton->click();
    };
    Form->MenuItem(QString::fromUtf16(c.item))->trigger();
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(enterMode, 1);
    EXPECT_FALSE(ime);
    EXPECT_FALSE(Form->IsModified());
  }
  EXPECT_FALSE(Form->FProject.CrushingTables.empty());
  EXPECT_FALSE(Form->FProject.RockClassTables.empty());
  EXPECT_GE(Form->AgencyCombo->findText(u"試験用出張所"_s), 0);
}

TEST_F(BedManagerMenuTest, ANewEnterModeIsWrittenWhileTheGridsKeepTheOldOne) {
  Show();
  const int before = Form->FGridCommon.EnterMode;
  TBedManagerSettingDialog::ModalHook = [](TBedManagerSettingDialog& dialog) {
    TBedManagerSettingDialog::SetItemIndex(dialog.EnterSettingGroup, 0);
    dialog.OkButton->click();
  };
  Form->MenuItem(u"msSetting"_s)->trigger();
  TBedManagerSettingData saved;
  ASSERT_TRUE(saved.LoadFromFile(GetBedManagerSettingPath()));
  EXPECT_EQ(saved.enter_mode, 0);
  EXPECT_EQ(Form->FGridCommon.EnterMode, before);
  EXPECT_NE(before, 0);
}

// New project, ten sample files added, saved, opened again at a second start, delivered.
TEST_F(BedManagerMenuTest, TheRoadFromSampleFilesToADeliveredFolder) {
  Show();
  int rows = 0;
  FileAnswers = {Samples.join(u'\n')};
  TFileManagementForm::ModalHook = [&](TFileManagementForm& dialog) {
    dialog.AddButton->click();
    rows = 0;
    for (int row = 1; row < dialog.FileListSheet->RowCount(); ++row) rows += !dialog.FileListSheet->Cells(2, row).isEmpty();
    dialog.OkButton->click();
  };
  Form->MenuItem(u"mfNew"_s)->trigger();
  EXPECT_EQ(rows, 10);
  ASSERT_EQ(Form->FProject.Borings.size(), 10u);
  TBoringLogData last;
  ASSERT_TRUE(ReadBedFile(Samples.last(), last, true));
  EXPECT_EQ(Form->FProject.SurveyName, last.Info.SurveyName);
  EXPECT_EQ(Form->SurveyEdit->text(), last.Info.SurveyName);
  EXPECT_EQ(Form->BasicInfoSheet->Cells(1, 2), Form->FProject.Borings[0].name);
  EXPECT_EQ(Form->BasicInfoSheet->Cells(1, 11), Form->FProject.Borings[9].name);

  const QString project = PathOf(u"p.bmf"_s);
  FileAnswers = {project};
  Form->MenuItem(u"mfSaveAs"_s)->trigger();
  ASSERT_TRUE(QFile::exists(project));
  // The screenshot script opens a copy of the project in the program.
  if (const QString keep = qEnvironmentVariable("ZR_SITEBOARD_ROAD_BMF"); !keep.isEmpty()) {
    QFile::remove(keep);
    QFile::copy(project, keep);
  }
  const QStringList pages = Pages(*Form);
  Form.reset();
  Show({project});
  EXPECT_EQ(Pages(*Form), pages);
  EXPECT_EQ(Form->windowTitle(), u"ボーリング管理 - ["_s + project + u']');

  // The delivery: the DTDs in place, the folder chosen by its hook.
  const QDir dtd(BedManagerSetting.GetDefaultFolder(u"Dtd"_s));
  QDir().mkpath(dtd.path());
  for (const QString& name : QDir(ZrTestDataPath(u"dtd"_s)).entryList(QDir::Files))
    QFile::copy(ZrTestDataPath(u"dtd/"_s + name), dtd.filePath(name));
  // Stand-ins for the BORING DTDs a user installs; without them the delivery writes nothing.
  for (const QString& name : {u"BRG0120.DTD"_s, u"BRG0130.DTD"_s, u"BRG0140.DTD"_s, u"BRG0150.DTD"_s, u"BRG0200.DTD"_s})
    ASSERT_TRUE(ZrWriteFileBytes(dtd.filePath(name), "<!-- " + name.toLatin1() + " -->\n"));
  const QString out = PathOf(u"out"_s);
  QDir().mkpath(out);
  SetFolderBrowserHook([&out](const QString&, QString& folder) {
    folder = out;
    return true;
  });
  TSelectCorePicVersionDialog::ModalHook = [](TSelectCorePicVersionDialog& dialog) { dialog.OkButton->click(); };
  const bool addZero = Form->FSetting.add_zero;
  TCALSForm2::ModalHook = [&](TCALSForm2& dialog) {
    dialog.AddZeroCheck->setChecked(!addZero);
    dialog.MakeBoringFolderButton->click();
    dialog.CloseButton->click();
  };
  Form->MenuItem(u"mfCALS2"_s)->trigger();
  EXPECT_TRUE(QFile::exists(out + u"/BORING/BORING.XML"_s));
  EXPECT_TRUE(QFile::exists(out + u"/BORING/DATA/BED0001.XML"_s));
  EXPECT_TRUE(QFile::exists(out + u"/BORING/DATA/BED0010.XML"_s));
  TBedManagerSettingData saved;
  ASSERT_TRUE(saved.LoadFromFile(GetBedManagerSettingPath()));
  EXPECT_EQ(saved.add_zero, !addZero);
}

TEST_F(BedManagerMenuTest, ThePositionCheckShowsTheCurrentBoringsOnTheOneMapWindow) {
  InitGsiTileLayers(u"http://127.0.0.1:1"_s);  // nothing listens: every tile fails at once
  OpenTwoBorings();
  Form->mfCheckPositionClick();
  TMapViewForm* map = BoringMapWindow();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isVisible());
  EXPECT_EQ(map->parentWidget(), Form.get());
  QStringList names;
  for (const TMapViewCoodinate& boring : map->Borings()) names << boring.name;
  EXPECT_EQ(names, (QStringList{Form->FProject.Borings[0].name, Form->FProject.Borings[1].name}));
  Form->mfCheckPositionClick();
  EXPECT_EQ(BoringMapWindow(), map) << "one map window";
  Form.reset();
  EXPECT_EQ(BoringMapWindow(), nullptr) << "owned by the main window";
}

TEST_F(BedManagerMenuTest, DialogsAreShownOnTheScreen) {
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "pictures only for the screenshot script";
  auto keep = [&shots](QWidget& dialog, const QString& name) {
    dialog.move(0, 0);
    (void)QTest::qWaitForWindowExposed(&dialog);
    QApplication::processEvents();
    dialog.grab().save(shots + u'/' + name);
  };
  OpenTwoBorings(PathOf(u"moved away.bdf"_s));
  // The file list: the two borings (the second one's file missing, grey) and the samples added.
  FileAnswers = {Samples.join(u'\n')};
  TFileManagementForm::ModalHook = [&](TFileManagementForm& dialog) {
    dialog.AddButton->click();
    dialog.FileListSheet->SetRow(3);
    keep(dialog, u"siteboard-file-list.png"_s);
    dialog.CancelButton->click();
  };
  Form->MenuItem(u"mfBoring"_s)->trigger();
  FileAnswers = {PathOf(u"No.3.bdf"_s)};
  TNewBoringDialog::ModalHook = [&](TNewBoringDialog& dialog) {
    dialog.BoringEdit->setText(u"No.3"_s);
    dialog.SetFileNameButton->setEnabled(true);
    dialog.SetFileNameButton->click();
    keep(dialog, u"siteboard-new-boring.png"_s);
    dialog.CancelButton->click();
  };
  Form->MenuItem(u"mfNewBoring"_s)->trigger();
  TBedManagerSettingDialog::ModalHook = [&](TBedManagerSettingDialog& dialog) {
    keep(dialog, u"siteboard-settings.png"_s);
    dialog.CancelButton->click();
  };
  Form->MenuItem(u"msSetting"_s)->trigger();
}

}  // namespace
