// The shared-folder setup dialog, run by ExecuteSetupSharedFolderDialog through its modal hook
// in a temporary home: what each way of closing leaves in the setting file and the cache.
#include "Setupsharedfolderdlg.h"

#include "Basicboringlogappsetting.h"
#include "Sharedfolderman.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the setup dialog through its real buttons, with the folder picker, the message boxes and
// the modal loop replaced by hooks. A test usually puts a folder into the setting file with
// StartWith, sets Pick to what the picker will answer, then calls Run, which opens the dialog,
// performs the steps and clicks the closing button. The outcome is checked in three places: the
// returned result, the folder from GetSharedFolder and the setting file itself. The hooks and the
// folder cache live outside the fixture, so SetUp and TearDown both reset state that would
// otherwise leak between tests.
class SetupSharedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    FStore = std::make_unique<TBoringLogSetting>();
    ResetSharedFolderForTests();
    ClearErrors();
    SetFolderBrowserHook([this](const QString& caption, QString& folder) {
      PickerCalls.push_back({caption, folder});
      // On a cancel the folder argument stays untouched, so the caller must go by the returned
      // false.
      if (Pick.isEmpty()) return false;  // cancelled
      folder = Pick;
      return true;
    });
  }
  // The picker hook captures this fixture and the modal hook captures locals of Run, so both must
  // be gone before the next test.
  void TearDown() override {
    SetFolderBrowserHook({});
    SetSaveStepHook({});
    TSetupSharedFolderDialog::ModalHook = {};
    ResetSharedFolderForTests();
    FStore.reset();
    ClearErrors();
  }

  // mkpath also creates missing parents, so a name such as "a/b" works. EXPECT is used because a
  // gtest ASSERT cannot stand in a function that returns a value.
  QString MakeFolder(const QString& name) const {
    const QString folder = FHome.Root() + u'/' + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
  }
  static QString SettingFile() { return GetSharedFolderFilePath(); }
  // The shared folder set up before the dialog opens, as a program finds it at its start.
  void StartWith(const QString& folder) {
    // WriteSharedFolder fills this throwaway string instead of the program's cache; the reset
    // afterwards makes the next GetSharedFolder start from the file.
    QString cache;
    ASSERT_TRUE(WriteSharedFolder(cache, folder));
    ResetSharedFolderForTests();
  }
  // Runs the dialog; `steps` works on it, then "設定" (apply) or "キャンセル" closes it.
  bool Run(const std::function<void(TSetupSharedFolderDialog&)>& steps, bool apply) {
    // The hook holds steps and apply by reference, so it is valid only until Run returns. Open the
    // dialog through Run, never directly after it.
    TSetupSharedFolderDialog::ModalHook = [&](TSetupSharedFolderDialog& d) {
      // Taken before the steps, so it holds the caption the dialog opened with, not one changed by
      // a click.
      ShownCaption = d.SharedFolderLabel->text();
      steps(d);
      QTest::mouseClick(apply ? d.ApplyButton : d.CancelButton, Qt::LeftButton);
    };
    return ExecuteSetupSharedFolderDialog(nullptr);
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Declared first and therefore destroyed last: the temporary home outlives the members below it.
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QString Pick;  // the folder the picker answers; empty: the user cancels it
  std::vector<std::pair<QString, QString>> PickerCalls;  // prompt, start folder
  QString ShownCaption;
};

// The ways of closing the dialog, each from a fresh run: the result, the cached folder and the
// file's "path" afterwards ("-" when there is still no file).
TEST_F(SetupSharedFolder, EachWayOfClosingLeavesTheSettingAsExpected) {
  enum class Start { None, Folder };
  enum class Step { Nothing, Clear, PickOther };
  struct Case {
    const char* what;
    Start start;
    Step step;
    bool apply;
    bool result;
    // With both flags false the expected folder is empty; otherAfter wins over folderAfter.
    bool folderAfter;  // else empty
    bool otherAfter;   // the picked folder
  };
  const Case cases[] = {
      {"no folder, 設定 unchanged", Start::None, Step::Nothing, true, true, false, false},
      {"clear, then キャンセル", Start::Folder, Step::Clear, false, false, true, false},
      {"clear, then 設定", Start::Folder, Step::Clear, true, true, false, false},
      {"pick a folder, then 設定", Start::Folder, Step::PickOther, true, true, false, true},
      {"pick a folder, then キャンセル", Start::None, Step::PickOther, false, false, false, false},
  };
  const QString folder = MakeFolder(u"共有"_s);
  const QString other = MakeFolder(u"shared two"_s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows share one setting file, so the one left by the previous row has to go first.
    QFile::remove(SettingFile());
    if (c.start == Start::Folder) StartWith(folder);
    // A row with Start::None skips StartWith, so without this reset it would still see the folder
    // cached by the row before.
    ResetSharedFolderForTests();
    const QString before = GetSharedFolder();
    // Existence is kept apart from the bytes, so that a cancel that creates an empty file would
    // also be noticed.
    const bool hadFile = QFileInfo::exists(SettingFile());
    const QByteArray bytes = ZrReadFileBytes(SettingFile());
    Pick = other;
    TZrMessageRecorder messages(ZrMsgYes);

    const bool result = Run(
        [&](TSetupSharedFolderDialog& d) {
          if (c.step == Step::Clear) Click(d.ResetFolderButton);
          if (c.step == Step::PickOther) Click(d.SelectFolderButton);
        },
        c.apply);

    EXPECT_EQ(ShownCaption, before) << "the label opens on the cached folder";
    EXPECT_EQ(result, c.result);
    // For example, "pick a folder, then 設定" gives other, "clear, then キャンセル" gives folder, and
    // "clear, then 設定" gives an empty string.
    const QString expected = c.otherAfter ? other : (c.folderAfter ? folder : QString());
    EXPECT_EQ(GetSharedFolder(), expected);
    if (c.apply) {
      EXPECT_EQ(ReadSharedFolder(), expected);
      // This holds for an empty folder too: the first row starts without a file and 設定 still
      // creates one.
      EXPECT_TRUE(QFileInfo::exists(SettingFile()));
    } else {
      EXPECT_EQ(QFileInfo::exists(SettingFile()), hadFile) << "キャンセル writes nothing";
      EXPECT_EQ(ZrReadFileBytes(SettingFile()), bytes);
    }
    if (c.step == Step::Clear) {
      // ASSERT, because Messages()[0] below needs an entry.
      ASSERT_EQ(messages.Count(), 1);
      EXPECT_EQ(messages.Messages()[0].Text, u"共有フォルダーの設定を解除しますか?"_s);
      EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::YesNo);
      EXPECT_EQ(messages.Messages()[0].Icon, TZrMsgIcon::Question);
    } else {
      EXPECT_EQ(messages.Count(), 0);
    }
  }
}

// Answering No leaves the dialog open with its folder, so the following 設定 succeeds and the file
// still names that folder.
TEST_F(SetupSharedFolder, ClearingAnsweredNoKeepsTheCaption) {
  const QString folder = MakeFolder(u"shared"_s);
  StartWith(folder);
  TZrMessageRecorder messages(ZrMsgNo);
  QString caption;
  EXPECT_TRUE(Run(
      [&](TSetupSharedFolderDialog& d) {
        Click(d.ResetFolderButton);
        caption = d.SharedFolderLabel->text();
      },
      true));
  EXPECT_EQ(caption, folder);
  EXPECT_EQ(ReadSharedFolder(), folder);
}

TEST_F(SetupSharedFolder, ThePickerStartsAtTheCaptionAndOnlyAnExistingFolderIsTaken) {
  const QString folder = MakeFolder(u"shared"_s);
  StartWith(folder);
  TZrMessageRecorder messages;
  std::vector<QString> captions;
  Run(
      [&](TSetupSharedFolderDialog& d) {
        // The picker reports success here with a path that was never created, so the refusal has
        // to come from the dialog.
        Pick = FHome.Root() + u"/not there"_s;
        Click(d.SelectFolderButton);
        captions.push_back(d.SharedFolderLabel->text());
        Pick.clear();  // the picker cancelled
        Click(d.SelectFolderButton);
        captions.push_back(d.SharedFolderLabel->text());
      },
      false);
  ASSERT_EQ(PickerCalls.size(), 2u);
  EXPECT_EQ(PickerCalls[0].first, u"共有フォルダーを指定してください"_s);
  EXPECT_EQ(PickerCalls[0].second, folder);
  EXPECT_EQ(captions, (std::vector<QString>{folder, folder}));
  EXPECT_EQ(messages.Texts(), QStringList{u"指定されたフォルダーが見つかりません"_s}) << "the cancel says nothing";
}

// The folder still exists when picked and is gone when 設定 is clicked. The result is true and no
// message appears, yet the old folder stays in both the file and the cache.
TEST_F(SetupSharedFolder, AFolderRemovedBeforeApplyingLeavesTheFileAndStillSucceeds) {
  const QString folder = MakeFolder(u"shared"_s);
  const QString other = MakeFolder(u"going"_s);
  StartWith(folder);
  const QByteArray bytes = ZrReadFileBytes(SettingFile());
  Pick = other;
  TZrMessageRecorder messages;
  EXPECT_TRUE(Run(
      [&](TSetupSharedFolderDialog& d) {
        Click(d.SelectFolderButton);
        // A failing ASSERT leaves only this lambda; Run still clicks the closing button, so the
        // dialog does not hang.
        ASSERT_EQ(d.SharedFolderLabel->text(), other);
        ASSERT_TRUE(QDir(other).removeRecursively());
      },
      true));
  EXPECT_EQ(ZrReadFileBytes(SettingFile()), bytes);
  EXPECT_EQ(GetSharedFolder(), folder);
  EXPECT_EQ(messages.Count(), 0);
}

// A save that fails at its last step: the user learns where the file is, this run keeps the
// folder it had and the result is false.
TEST_F(SetupSharedFolder, AFailedSaveIsReportedWithTheFileAndChangesNothing) {
  const QString folder = MakeFolder(u"shared"_s);
  const QString other = MakeFolder(u"other"_s);
  StartWith(folder);
  // Confirms the starting folder, so that the same check after the failure proves it was kept.
  ASSERT_EQ(GetSharedFolder(), folder);
  const QByteArray bytes = ZrReadFileBytes(SettingFile());
  // Returning false makes that step fail; the earlier steps go through. The hook stays set until
  // TearDown.
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  Pick = other;
  TZrMessageRecorder messages;
  EXPECT_FALSE(Run([&](TSetupSharedFolderDialog& d) { Click(d.SelectFolderButton); }, true));
  EXPECT_EQ(GetSharedFolder(), folder);
  EXPECT_EQ(ZrReadFileBytes(SettingFile()), bytes);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Messages()[0].Text.contains(SettingFile())) << messages.Messages()[0].Text.toStdString();
  EXPECT_TRUE(messages.Messages()[0].Text.contains(u"保存できませんでした"_s));
  EXPECT_EQ(messages.Messages()[0].Icon, TZrMsgIcon::Error);
}

// The controls where the form puts them, with their captions. With ZR_SCREENSHOT_DIR set
// (scripts/screenshot.sh setup-shared-folder-dialog) a picture of the dialog is kept there and
// the dialog stays on the screen for ZR_SCREENSHOT_HOLD_MS.
TEST_F(SetupSharedFolder, DialogIsShownOnTheScreen) {
  const QString folder = MakeFolder(u"共有データ/地質調査"_s);
  StartWith(folder);
  TZrMessageRecorder messages;
  Run(
      [&](TSetupSharedFolderDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"共有フォルダーの設定"_s);
        EXPECT_EQ(d.size(), QSize(613, 145));
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "not resizable";
        EXPECT_EQ(d.font().family(), u"IPAexGothic"_s);
        EXPECT_EQ(d.font().pixelSize(), 13);
        EXPECT_EQ(d.SharedFolderGroup->title(), u"共有フォルダー"_s);
        EXPECT_EQ(d.SharedFolderGroup->geometry(), QRect(3, 3, 607, 96));
        EXPECT_EQ(d.SharedFolderLabel->pos(), QPoint(24, 27));
        EXPECT_EQ(d.SharedFolderLabel->text(), folder);
        const struct {
          QPushButton* button;
          const char16_t* caption;
          QRect place;
        } buttons[] = {
            {d.SelectFolderButton, u"フォルダーの指定", QRect(16, 56, 129, 33)},
            {d.ResetFolderButton, u"フォルダーの指定解除", QRect(168, 56, 161, 33)},
            {d.ApplyButton, u"設定", QRect(8, 105, 81, 33)},
            {d.CancelButton, u"キャンセル", QRect(104, 105, 83, 33)},
        };
        for (const auto& b : buttons) {
          EXPECT_EQ(b.button->text(), QString::fromUtf16(b.caption));
          // Qt gives geometry relative to the parent widget, so moving a button to another parent
          // changes the expected numbers.
          EXPECT_EQ(b.button->geometry(), b.place) << b.button->objectName().toStdString();
        }
        EXPECT_EQ(d.SelectFolderButton->nextInFocusChain(), d.ResetFolderButton);
        if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
          d.activateWindow();
          // Lets pending show and paint events run before the picture is taken.
          QApplication::processEvents();
          d.grab().save(shots + u"/setup-shared-folder-dialog.png"_s);
          // An unset or non-numeric variable reads as 0, so there is then no hold.
          QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
        }
      },
      false);
}

}  // namespace
