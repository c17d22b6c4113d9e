// Siteboard's small dialogs and its launcher, headless: the suite programs started from the
// program folder, the settings dialog, the new boring dialog.
#include "Bedmanagersettingdata.h"
#include "Bedmanagersettingdlg.h"
#include "Drillsuiteapprun.h"
#include "Newboringdlg.h"

#include "Basicboringlogappsetting.h"
#include "Varenbasiclogsetting.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stand-in program that writes its argument count and arguments, one a line, beside itself.
void WriteStandIn(const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name);
  ASSERT_TRUE(ZrWriteFileBytes(path, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                                     "> \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n"));
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the stand-in wrote: count first, then the arguments; empty when it did not run in time.
QStringList ArgumentsOf(const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name + u".args"_s);
  if (!QTest::qWaitFor([&path] { return QFile::exists(path); }, 5000)) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

class BedManagerLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override { ZrSetProgramFolder(FHome.Root()); }
  void TearDown() override { ZrSetProgramFolder(QString()); }
  TZrTempHome FHome;
  TZrMessageRecorder Messages{ZrMsgOk};
};

TEST_F(BedManagerLauncherTest, ProgramsStartByIndexWithTheTextAsOneArgument) {
  const QString folder = FHome.Root();
  WriteStandIn(folder, u"siteboard"_s);
  WriteStandIn(folder, u"stratedit"_s);
  struct TCase {
    int index;
    QString parameters;
    QString program;  // empty: nothing starts
    QStringList written;
    QStringList messages;
  };
  const QString awkward = folder + u"/-a dir/boring 1.bdf"_s;
  const TCase cases[] = {
      {6, u"x"_s, QString(), {}, {}},
      {-1, u"x"_s, QString(), {}, {}},
      {4, QString(), u"siteboard"_s, {u"0"_s}, {}},
      {3, awkward, u"stratedit"_s, {u"1"_s, awkward}, {}},
      {0, u"x"_s, QString(), {}, {u"hatchsmithが存在しません"_s}},
  };
  for (const TCase& c : cases) {
    Messages.Clear();
    bedmanager::RunSuiteProgram(c.index, c.parameters);
    EXPECT_EQ(Messages.Texts(), c.messages) << c.index;
    if (c.program.isEmpty()) continue;
    EXPECT_EQ(ArgumentsOf(folder, c.program), c.written) << c.index;
  }
  EXPECT_EQ(bedmanager::SuiteProgramName(5), u"stratsum"_s);
  EXPECT_EQ(bedmanager::SuiteProgramName(6), QString());
}

TEST_F(BedManagerLauncherTest, AMissingEditorIsNamedAndNothingStarts) {
  Messages.Clear();
  bedmanager::RunSuiteProgram(3, u"/tmp/a.bdf"_s);
  EXPECT_EQ(Messages.Texts(), QStringList{u"strateditが存在しません"_s});
}

// --- the settings dialog ---

class BedManagerSettingDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    TBedManagerSettingDialog::ModalHook = nullptr;
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
};

TEST_F(BedManagerSettingDialogTest, ControlsFollowTheSettingsAndOnlyOkTakesThemBack) {
  struct TCase {
    bool ok;
    bool change;
    int enter;
    bool autoCombo;
    int shownEnter, shownCombo;
    int enterAfter;
    bool comboAfter, imeAfter, hiddenAfter, result;
  };
  const TCase cases[] = {
      // Cancel after changing every control keeps every value.
      {false, true, 1, true, 1, 0, 1, true, true, false, false},
      // OK with the controls unchanged still says true.
      {true, false, 2, false, 2, 1, 2, false, true, false, true},
      // OK with changes takes them, "BackFileHidden" too; a mode outside the items shows item 3.
      {true, true, 7, false, 3, 1, 0, true, false, true, true},
  };
  for (const TCase& c : cases) {
    TVarenBasicLogSetting::SetBackFileHidden(false);
    TBedManagerSettingData setting;
    setting.enter_mode = c.enter;
    setting.auto_combo = c.autoCombo;
    setting.auto_ime = true;
    int shownEnter = -2, shownCombo = -2;
    TBedManagerSettingDialog::ModalHook = [&](TBedManagerSettingDialog& dialog) {
      shownEnter = TBedManagerSettingDialog::ItemIndex(dialog.EnterSettingGroup);
      shownCombo = TBedManagerSettingDialog::ItemIndex(dialog.ComboSettingGroup);
      if (c.change) {
        TBedManagerSettingDialog::SetItemIndex(dialog.EnterSettingGroup, 0);
        TBedManagerSettingDialog::SetItemIndex(dialog.ComboSettingGroup, 0);
        dialog.AutoIMECheck->setChecked(false);
        dialog.BackfileIsHiddenCheck->setChecked(true);
      }
      (c.ok ? dialog.OkButton : dialog.CancelButton)->click();
    };
    EXPECT_EQ(ShowBedManagerSettingDialog(setting), c.result) << c.enter;
    EXPECT_EQ(shownEnter, c.shownEnter) << c.enter;
    EXPECT_EQ(shownCombo, c.shownCombo) << c.enter;
    EXPECT_EQ(setting.enter_mode, c.enterAfter) << c.enter;
    EXPECT_EQ(setting.auto_combo, c.comboAfter) << c.enter;
    EXPECT_EQ(setting.auto_ime, c.imeAfter) << c.enter;
    EXPECT_EQ(TVarenBasicLogSetting::IsBackFileHidden(), c.hiddenAfter) << c.enter;
    EXPECT_EQ(BedManagerSettingDialog, nullptr);
  }
}

TEST_F(BedManagerSettingDialogTest, ComboItemOneShowsWhenListsWaitForTheDownKey) {
  TBedManagerSettingData setting;
  setting.auto_combo = false;
  QString checked;
  TBedManagerSettingDialog::ModalHook = [&](TBedManagerSettingDialog& dialog) {
    checked = dialog.ComboSettingGroup->checkedButton()->text();
    dialog.reject();
  };
  EXPECT_FALSE(ShowBedManagerSettingDialog(setting));
  EXPECT_EQ(checked, u"編集時に↓キーを押すまで表示しない"_s);
}

// --- the new boring dialog ---

class BedManagerNewBoringDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 2; ++i) {
      TBedManagerBoring boring;
      boring.name = u"B-%1"_s.arg(i);
      boring.file_name = u"/data/B-%1.bdf"_s.arg(i);
      Borings.push_back(boring);
    }
  }
  void TearDown() override {
    TNewBoringDialog::ModalHook = nullptr;
    SetFileDialogHook({});
  }
  void SaveAnswers(const QStringList& answers) {
    auto queue = std::make_shared<QStringList>(answers);
    SetFileDialogHook([this, queue](const TZrFileDialogRequest& request, QString& fileName) {
      Requests.push_back(request);
      if (queue->isEmpty()) return false;
      fileName = queue->takeFirst();
      return true;
    });
  }
  std::vector<TBedManagerBoring> Borings;
  std::vector<TZrFileDialogRequest> Requests;
  TZrMessageRecorder Messages{ZrMsgOk};
};

TEST_F(BedManagerNewBoringDialogTest, DuplicateNamesAreEmptiedAndDuplicateFilesNamedOnly) {
  QString name = u"keep"_s, path = u"keep"_s;
  bool edit = true;
  QStringList texts;
  QString boxAfterDuplicate, shownAfterDuplicate;
  bool fileButtonBefore = true, applyAfterDuplicate = true;
  SaveAnswers({u"/data/B-2.bdf"_s, u"/data/new.bdf"_s, u"/data/B-1.bdf"_s});
  TNewBoringDialog::ModalHook = [&](TNewBoringDialog& dialog) {
    fileButtonBefore = dialog.SetFileNameButton->isEnabled();
    dialog.BoringEdit->setFocus();
    QTest::keyClicks(dialog.BoringEdit, u"B-1"_s);
    dialog.BoringEditExit();
    boxAfterDuplicate = dialog.BoringEdit->text();
    QTest::keyClicks(dialog.BoringEdit, u"B-3"_s);
    dialog.SetFileNameButtonClick();  // the file of B-2
    shownAfterDuplicate = dialog.FileNameBox->text();
    applyAfterDuplicate = dialog.ApplyButton->isEnabled();
    dialog.SetFileNameButtonClick();  // a new file
    dialog.SetFileNameButtonClick();  // B-1's file: the path chosen before stays
    texts = Messages.Texts();
    dialog.ApplyEditButton->click();
  };
  ASSERT_TRUE(ShowNewBoringDialog(Borings, name, path, edit));
  EXPECT_FALSE(fileButtonBefore);
  EXPECT_EQ(boxAfterDuplicate, QString());
  EXPECT_EQ(shownAfterDuplicate, QString());
  EXPECT_FALSE(applyAfterDuplicate);
  EXPECT_EQ(texts, (QStringList{u"B-1は、すでに登録されています"_s, u"B-2.bdfは、すでに登録されています"_s,
                                u"B-1.bdfは、すでに登録されています"_s}));
  EXPECT_EQ(name, u"B-3"_s);
  EXPECT_EQ(path, u"/data/new.bdf"_s);
  EXPECT_TRUE(edit);
  ASSERT_FALSE(Requests.empty());
  EXPECT_TRUE(Requests[0].Save);
  EXPECT_EQ(Requests[0].Title, u"ファイルの保存先"_s);
  EXPECT_EQ(Requests[0].FileName, u"B-3"_s);
  EXPECT_EQ(Requests[0].DefaultExt, u"bdf"_s);
}

TEST_F(BedManagerNewBoringDialogTest, AcceptingNeedsNameAndFileAndTheEditButtonOnlyWhenOffered) {
  struct TCase {
    bool offered;
    QString typed;
    QString chosen;  // empty: the file is never chosen
    bool cancel;
    QStringList messages;
    bool result;
    bool editAfter;
    bool editShown;
  };
  const TCase cases[] = {
      {false, u"N1"_s, u"/data/n1.xml"_s, false, {}, true, false, false},
      {true, u"N1"_s, u"/data/n1.xml"_s, false, {}, true, false, true},
      {true, QString(), QString(), false, {u"ボーリング名が設定されていません"_s}, false, true, true},
      {true, u"N1"_s, QString(), false, {u"ファイル名が設定されていません"_s}, false, true, true},
      {true, u"N1"_s, u"/data/n1.xml"_s, true, {}, false, true, true},
  };
  for (const TCase& c : cases) {
    QString name = u"before"_s, path = u"before"_s;
    bool edit = c.offered;
    bool editShown = false;
    QStringList messages;
    SaveAnswers(c.chosen.isEmpty() ? QStringList() : QStringList{c.chosen});
    Messages.Clear();
    TNewBoringDialog::ModalHook = [&](TNewBoringDialog& dialog) {
      editShown = dialog.ApplyEditButton->isVisible();
      dialog.BoringEdit->setText(c.typed);
      if (!c.chosen.isEmpty()) dialog.SetFileNameButtonClick();
      if (c.cancel) {
        dialog.CancelButton->click();
        return;
      }
      dialog.Apply(false);
      messages = Messages.Texts();
      if (dialog.isVisible()) dialog.close();  // the close box
    };
    EXPECT_EQ(ShowNewBoringDialog(Borings, name, path, edit), c.result) << c.typed.toStdString();
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(editShown, c.editShown);
    EXPECT_EQ(edit, c.editAfter);
    EXPECT_EQ(name, c.result ? c.typed : u"before"_s);
    EXPECT_EQ(path, c.result ? c.chosen : u"before"_s);
    EXPECT_EQ(NewBoringDialog, nullptr);
  }
}

}  // namespace
