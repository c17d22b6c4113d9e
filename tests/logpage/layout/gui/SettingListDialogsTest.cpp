/*
 * Runs the dialogs that select, import, erase and add boring log setting files against real files
 * under the test home. Each execute function hands its dialog to a ModalHook, where the test body
 * clicks buttons and reads the lists. Messages go to a recorder that also answers them, while
 * file, folder and name prompts are answered by hooks, so no test waits for a person. The fixture
 * points one shared manager at the test's folders and clears the hooks and the shared path
 * afterwards. Outcomes are checked on disk, in the returned path and in the recorded messages.
 */
#include "AddBoringLogSettingDlg.h"
#include "Boringlogsettinglistmanager.h"
#include "HachTestSupport.h"
#include "LayoutTestSupport.h"
#include "Logviewersettingdata.h"
#include "SelectBoringLogSettingListDlg.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "Zrsavebytempfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <type_traits>

namespace {

const QString kFilter = u"ボーリング柱状図設定ファイル(*.bls)|*.bls"_s;

// Sets a static hook for the test's time.
template <class T>
struct TScopedHook {
  // Held by reference, so the hook must outlive the guard; the dialogs' static hooks do.
  T& Hook;
  // The type_identity keeps the value out of template deduction: T comes from the hook alone, and
  // a plain lambda then converts to the hook's std::function type.
  explicit TScopedHook(T& hook, std::type_identity_t<T> value) : Hook(hook) { Hook = std::move(value); }
  // Sets the hook to empty and does not bring back an earlier value, so two guards on the same
  // hook must not be nested.
  ~TScopedHook() { Hook = nullptr; }
};

class SettingListDialogs : public HachHome {
 protected:
  // The base goes first because the folders below are built from FHome. The manager is reached
  // through a global function and outlives a test, so a shared path left in it would make the
  // shared tab appear in tests that set none.
  void SetUp() override {
    HachHome::SetUp();
    Manager().PublicPath.clear();
    Manager().Init(u"LogViewer"_s, u"setting_list.vblset"_s, u".bls"_s, kFilter, &TLogViewerSettingData::IsLayoutFile);
    // Both folders are subfolders of the home root, so listing the files of the root does not show
    // them, and a stray file written there stands out.
    FOther = FHome.Root() + u"/other"_s;
    FShared = FHome.Root() + u"/shared"_s;
    QDir().mkpath(FOther);
    QDir().mkpath(FShared);
  }
  // Hooks are global and may hold lambdas that refer to a finished test's locals, so they are
  // dropped here even when a test ended early.
  void TearDown() override {
    SetFileDialogHook(nullptr);
    SetInputBoxHook(nullptr);
    SetFolderBrowserHook(nullptr);
    SetSaveStepHook(nullptr);
    Manager().PublicPath.clear();
    HachHome::TearDown();
  }
  static TBoringLogSettingListManager& Manager() { return GetBoringLogSettingListManager(); }
  // Joins without any check of the name; the name must already carry its extension.
  QString In(const QString& name) const { return Manager().SettingFolder + u'/' + name; }
  // The ASSERT in this helper leaves just the helper, not the calling test. The backup is removed
  // so that folder listings hold the layout alone.
  static void PutLayout(const QString& path, const QString& title) {
    TLogViewerSettingData layout;
    layout.title = title;
    layout.description = title + u"の説明"_s;
    ASSERT_TRUE(layout.WriteTitle(path));
    QFile::remove(path + u".bak"_s);
  }
  // Writes the bytes as they are, which lets a test plant broken JSON or a list file that lacks
  // its array.
  static void PutText(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // The open dialog answers with the path (an empty path cancels).
  static void OpenAnswers(const QString& path) {
    // The path is captured by value because the hook is called long after this function has
    // returned.
    SetFileDialogHook([path](const TZrFileDialogRequest&, QString& fileName) {
      fileName = path;
      return !path.isEmpty();
    });
  }
  // The input box answers the names in turn (then cancels).
  static void InputAnswers(QStringList names) {
    // The lambda owns its copy of the names and uses them up, hence mutable. Once they run out it
    // returns false and leaves the value as the caller preset it, which the last import case
    // relies on.
    SetInputBoxHook([names](const QString&, const QString&, QString& value) mutable {
      if (names.isEmpty()) return false;
      value = names.takeFirst();
      return true;
    });
  }
  // Runs the second selection dialog with the body and returns the execute's result.
  static bool RunSelect2(const std::function<void(TSelectBoringLogSettingDialog2&)>& body, QString& fileName) {
    // The guard empties the hook on return, so each call needs its own body. A body may end
    // without clicking a closing button: the execute function still returns, as the second opening
    // in the shared folder removal test shows.
    TScopedHook guard(TSelectBoringLogSettingDialog2::ModalHook, body);
    return ExecuteSelectBoringLogSettingDialog2(fileName);
  }
  static QStringList Files(const QString& folder) {
    // Hidden files are included so that a name with a leading dot would not escape the checks, and
    // sorting by name lets the result be compared with a fixed list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  QString FOther;
  QString FShared;
};

TEST_F(SettingListDialogs, AnEmptyListShowsOneEmptyRowThatLoadsAndErasesNothing) {
  // Yes is the standing answer, so if erasing did ask on the empty row it would go ahead; the
  // unchanged message count shows that it does not ask.
  TZrMessageRecorder messages(ZrMsgYes);
  QString name = u"kept"_s;
  const bool result = RunSelect2(
      [&](TSelectBoringLogSettingDialog2& d) {
        EXPECT_EQ(d.windowTitle(), u"設定リスト"_s);
        // Two rows mean the heading and one blank row: the grid keeps a row to select even with no
        // entry, so the buttons must check for a file themselves.
        EXPECT_EQ(d.LocalSettingList->RowCount(), 2);
        EXPECT_EQ(d.LocalSettingList->Cells(0, 0), u"タイトル"_s);
        EXPECT_EQ(d.LocalSettingList->Row(), 1);
        d.LoadButton->click();
        EXPECT_EQ(messages.Texts(), QStringList{u"ファイルが選択されていません"_s});
        EXPECT_TRUE(d.isVisible());
        d.EraseButton->click();
        EXPECT_EQ(messages.Count(), 1);
        d.CancelButton->click();
      },
      name);
  EXPECT_FALSE(result);
  EXPECT_EQ(name, u"kept"_s);

  // The first dialog shows the same.
  TScopedHook guard(TSelectBoringLogSettingDialog::ModalHook, [&](TSelectBoringLogSettingDialog& d) {
    EXPECT_EQ(d.SettingList->RowCount(), 2);
    d.LoadButton->click();
    d.EraseButton->click();
    d.CancelButton->click();
  });
  EXPECT_FALSE(ExecuteSelectBoringLogSettingDialog(name));
  // The recorder spans both dialogs: one message from each load click, none from either erase
  // click.
  EXPECT_EQ(messages.Count(), 2);
}

TEST_F(SettingListDialogs, AMissingSettingFolderIsReportedAndNothingIsChosen) {
  TZrMessageRecorder messages;
  ASSERT_TRUE(QDir(Manager().SettingFolder).removeRecursively());
  QString name;
  // Handles events the dialog has posted while it is still alive, before the body ends.
  EXPECT_FALSE(RunSelect2([](TSelectBoringLogSettingDialog2&) { QCoreApplication::processEvents(); }, name));
  EXPECT_EQ(messages.Texts(), QStringList{u"リストのあるフォルダーが見つかりませんでした"_s});
}

TEST_F(SettingListDialogs, TheSharedTabShowsOnlyWithAValidFolderAndSkipsFilesItRejects) {
  TZrMessageRecorder messages(ZrMsgYes);
  // Three kinds of file: a.bls breaks off in the middle of its JSON, b.bls parses but has another
  // type and version, and c.bls is a proper layout. Just the last may be listed.
  PutText(FShared + u"/a.bls"_s, "{\"file_type\": ");
  PutText(FShared + u"/b.bls"_s, "{\"file_type\": \"VB_HACH_SET\", \"file_version\": 102}");
  PutLayout(FShared + u"/c.bls"_s, u"共有の設定"_s);
  // A path that is set but does not exist hides the tab, yet it still counts as set, so the setup
  // button asks about changing it instead of going straight to the folder browser.
  Manager().SetPublicPath(FHome.Root() + u"/missing"_s);
  QString chosen;
  const bool result = RunSelect2(
      [&](TSelectBoringLogSettingDialog2& d) {
        EXPECT_FALSE(d.PublicTabShown());
        SetFolderBrowserHook([&](const QString& caption, QString& folder) {
          EXPECT_EQ(caption, u"共有フォルダーを指定してください"_s);
          folder = FShared;
          return true;
        });
        // A folder is set (the missing one): change it rather than remove it.
        messages.QueueAnswers({ZrMsgYes, ZrMsgNo});
        d.SetupPublicButton->click();
        EXPECT_EQ(messages.Texts(),
                  (QStringList{u"共有フォルダーを変更するか取り消ししますか?"_s, u"共有フォルダーを取り消しますか?"_s}));
        EXPECT_TRUE(d.PublicTabShown());
        EXPECT_FALSE(d.PublicTabActive());
        EXPECT_EQ(d.PublicSettingList->Cells(0, 1), u"共有の設定"_s);
        // Row 2 is blank, so neither rejected file left an entry behind the good one.
        EXPECT_EQ(d.PublicSettingList->Cells(0, 2), QString());
        // The shared list holds full paths, whereas the local list holds bare file names such as
        // "a.bls".
        EXPECT_EQ(*d.PublicFileList, QStringList{FShared + u"/c.bls"_s});
        // Load takes its file from the current tab, and choosing a folder does not switch to the
        // shared one, so the test does.
        d.SheetPage->setCurrentWidget(d.PublicTab);
        d.LoadButton->click();
      },
      chosen);
  EXPECT_TRUE(result);
  EXPECT_EQ(chosen, FShared + u"/c.bls"_s);
  EXPECT_EQ(Manager().PublicPath, FShared);
}

TEST_F(SettingListDialogs, RemovingTheSharedFolderHidesItsTabAlsoAtTheNextOpening) {
  TZrMessageRecorder messages(ZrMsgYes);
  PutLayout(FShared + u"/c.bls"_s, u"共有"_s);
  Manager().SetPublicPath(FShared);
  QString name;
  RunSelect2(
      [&](TSelectBoringLogSettingDialog2& d) {
        EXPECT_TRUE(d.PublicTabShown());
        d.SheetPage->setCurrentWidget(d.PublicTab);
        // The standing Yes answers both questions, which here means removal: the tab goes while it
        // is the current one, and the page falls back to the local tab.
        d.SetupPublicButton->click();
        EXPECT_FALSE(d.PublicTabShown());
        EXPECT_EQ(d.SheetPage->currentWidget(), d.LocalTab);
        d.CancelButton->click();
      },
      name);
  EXPECT_TRUE(Manager().PublicPath.isEmpty());
  RunSelect2([&](TSelectBoringLogSettingDialog2& d) { EXPECT_FALSE(d.PublicTabShown()); }, name);
  EXPECT_TRUE(Manager().PublicPath.isEmpty());
}

TEST_F(SettingListDialogs, ImportAsksForAFreePlainNameAndNeverWritesOutsideTheFolder) {
  PutLayout(In(u"a.bls"_s), u"元"_s);
  PutLayout(FOther + u"/a.bls"_s, u"取り込み"_s);
  OpenAnswers(FOther + u"/a.bls"_s);
  struct TCase {
    std::vector<int> Answers;
    QStringList Names;
    QStringList Messages;
    QStringList Files;
  };
  const QString exists = u"同名のファイルがすでに存在します。ファイル名を変更して保存しますか?"_s;
  const QString bad = u"このファイル名は使えません"_s;
  // The cases share one folder and run in order, each starting with the files left by those
  // before. In the second, the name "a" collides again and asks again, then "b" is free and b.bls
  // is written. In the third, "../x" and ".h" are refused and the box returns until "c" is
  // accepted.
  const TCase cases[] = {
      {{ZrMsgNo}, {}, {exists}, {u"a.bls"_s}},
      {{ZrMsgYes, ZrMsgYes}, {u"a"_s, u"b"_s}, {exists, exists}, {u"a.bls"_s, u"b.bls"_s}},
      {{ZrMsgYes}, {u"../x"_s, u".h"_s, u"c"_s}, {exists, bad, bad},
       {u"a.bls"_s, u"b.bls"_s, u"c.bls"_s}},
      // The box cancelled gives the chosen file's name back, which exists: No ends it.
      {{ZrMsgYes}, {u"..\\y"_s}, {exists, bad, exists}, {u"a.bls"_s, u"b.bls"_s, u"c.bls"_s}},
  };
  for (const TCase& c : cases) {
    // No is the answer once the queued ones are used up, which ends the loop of questions in the
    // last case.
    TZrMessageRecorder messages(ZrMsgNo);
    messages.QueueAnswers(c.Answers);
    InputAnswers(c.Names);
    QString name;
    RunSelect2(
        [&](TSelectBoringLogSettingDialog2& d) {
          d.ImportOtherButton->click();
          EXPECT_EQ(d.LocalFileList->size(), c.Files.size());
          d.CancelButton->click();
        },
        name);
    EXPECT_EQ(messages.Texts(), c.Messages) << c.Names.join(u',').toStdString();
    EXPECT_EQ(Files(Manager().SettingFolder).filter(u".bls"_s), c.Files);
  }
  // Nothing landed directly in the root, and the source folder still holds its file, so import
  // copies and does not move.
  EXPECT_EQ(Files(FHome.Root()), QStringList{});
  EXPECT_EQ(Files(FOther), QStringList{u"a.bls"_s});
  TZrJsonObject copied;
  ASSERT_TRUE(copied.LoadFromFile(In(u"b.bls"_s)));
  // Both folders have an a.bls; the title tells that b.bls came from the chosen file and not from
  // the local one.
  EXPECT_EQ(copied.ReadString(u"title"_s, QString()), u"取り込み"_s);
}

TEST_F(SettingListDialogs, LoadOtherReturnsTheChosenPathAndEraseAsksWithTheTitle) {
  TZrMessageRecorder messages(ZrMsgYes);
  PutLayout(In(u"a.bls"_s), u"一番"_s);
  PutLayout(In(u"b.bls"_s), u"二番"_s);
  PutLayout(FOther + u"/x.bls"_s, u"外"_s);
  OpenAnswers(FOther + u"/x.bls"_s);
  QString name;
  // A file picked from elsewhere is returned under its own path and is not brought into the
  // setting folder.
  EXPECT_TRUE(RunSelect2([](TSelectBoringLogSettingDialog2& d) { d.LoadOtherButton->click(); }, name));
  EXPECT_EQ(name, FOther + u"/x.bls"_s);
  EXPECT_TRUE(QFileInfo::exists(FOther + u"/x.bls"_s));

  RunSelect2(
      [&](TSelectBoringLogSettingDialog2& d) {
        ASSERT_EQ(d.LocalSettingList->RowCount(), 3);
        // Row 0 is the heading, so row 2 is the second entry, b.bls. The question must name its
        // title, not its file name.
        d.LocalSettingList->SetRow(2);
        d.EraseButton->click();
        EXPECT_EQ(messages.Texts(), QStringList{u"二番を削除してもよろしいですか"_s});
        // The row count alone cannot prove the result, since an empty list also shows two rows;
        // the file list tells that a.bls is what remains.
        EXPECT_EQ(*d.LocalFileList, QStringList{u"a.bls"_s});
        EXPECT_EQ(d.LocalSettingList->RowCount(), 2);
        d.CancelButton->click();
      },
      name);
  EXPECT_FALSE(QFileInfo::exists(In(u"b.bls"_s)));

  // A chosen file deleted before the execute returns gives false.
  name = u"kept"_s;
  EXPECT_FALSE(RunSelect2(
      [&](TSelectBoringLogSettingDialog2& d) {
        // Removed after the list was filled, so the row is still there to choose. The execute
        // function must notice the loss and leave the caller's name untouched.
        QFile::remove(In(u"a.bls"_s));
        d.LoadButton->click();
      },
      name));
  EXPECT_EQ(name, u"kept"_s);
}

TEST_F(SettingListDialogs, AFailedCopyShowsTheSystemsMessage) {
  TZrMessageRecorder messages(ZrMsgYes);
  PutLayout(FShared + u"/c.bls"_s, u"共有"_s);
  PutLayout(FOther + u"/x.bls"_s, u"外"_s);
  Manager().SetPublicPath(FShared);
  OpenAnswers(FOther + u"/x.bls"_s);
  QString name;
  RunSelect2(
      [&](TSelectBoringLogSettingDialog2& d) {
        d.SheetPage->setCurrentWidget(d.PublicTab);
        // The current tab decides where an import goes. Removing its folder while the dialog is
        // open makes the copy fail, although the list was read without trouble.
        ASSERT_TRUE(QDir(FShared).removeRecursively());
        d.ImportOtherButton->click();
        // Guards the index below. The wording comes from the system and varies, so just its
        // presence and the error icon are checked.
        ASSERT_EQ(messages.Count(), 1);
        EXPECT_FALSE(messages.Messages()[0].Text.isEmpty());
        EXPECT_EQ(messages.Messages()[0].Icon, TZrMsgIcon::Error);
        EXPECT_EQ(*d.PublicFileList, QStringList{FShared + u"/c.bls"_s});  // not refreshed
        d.CancelButton->click();
      },
      name);
  EXPECT_FALSE(QFileInfo::exists(FShared + u"/x.bls"_s));
}

// --- the add dialog ---

class AddSettingDialog : public SettingListDialogs {
 protected:
  // Runs the add dialog for the layout with the body.
  static void RunAdd(TLogViewerSettingData* layout, const std::function<void(TAddBoringLogSettingDialog&)>& body) {
    // The execute function returns nothing, so the tests judge by the dialog's state, the layout
    // and the files.
    TScopedHook guard(TAddBoringLogSettingDialog::ModalHook, body);
    ExecuteAddBoringLogSettingDialog(layout);
  }
  // Setting the text does not move the focus, so the focus event that triggers the name test is
  // sent by hand. sendEvent delivers it at once: message and button state are settled on return,
  // and the event can live on the stack.
  static void Leave(TAddBoringLogSettingDialog& d, const QString& text) {
    d.FileNameBox->setText(text);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(d.FileNameBox, &out);
  }
};

TEST_F(AddSettingDialog, TheNameIsTestedOnLeavingTheBox) {
  PutLayout(In(u"a.bls"_s), u"既存"_s);
  TLogViewerSettingData layout;
  TZrMessageRecorder messages;
  RunAdd(&layout, [&](TAddBoringLogSettingDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"リストへ設定を追加"_s);
    EXPECT_FALSE(d.ApplyButton->isEnabled());
    struct TCase {
      QString Name;
      QString Message;  // empty: none
      bool Enabled;
    };
    // The valid "b" stands between refused names so that the button is on when the next one
    // arrives, which proves that a refusal turns it off again. The name "a" collides with a.bls,
    // so the extension is added before the lookup.
    const TCase cases[] = {
        {u""_s, u""_s, false},           {u"a"_s, u"同名のファイルがすでに存在します"_s, false},
        {u"b"_s, u""_s, true},           {u"../x"_s, u"このファイル名は使えません"_s, false},
        {u"b"_s, u""_s, true},           {u".x"_s, u"このファイル名は使えません"_s, false},
        {u"a\\x"_s, u"このファイル名は使えません"_s, false},
    };
    for (const TCase& c : cases) {
      messages.Clear();
      Leave(d, c.Name);
      EXPECT_EQ(messages.Texts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << c.Name.toStdString();
      EXPECT_EQ(d.ApplyButton->isEnabled(), c.Enabled) << c.Name.toStdString();
    }
    d.CancelButton->click();
  });
  // Testing a name must not create anything: the folder still holds just the file planted above.
  EXPECT_EQ(Files(Manager().SettingFolder), QStringList{u"a.bls"_s});
  EXPECT_EQ(Files(FHome.Root()), QStringList{});
}

TEST_F(AddSettingDialog, ApplyWritesTheLayoutWithTheTypedNameAndItsEntry) {
  TLogViewerSettingData layout;
  layout.title = u"元の題"_s;
  TZrMessageRecorder messages;
  RunAdd(&layout, [&](TAddBoringLogSettingDialog& d) {
    EXPECT_EQ(d.TitleBox->text(), u"元の題"_s);
    d.TitleBox->setText(u"新しい題"_s);
    d.DescriptionBox->setText(u"説明文"_s);
    // The extension is appended even to a name that already has it, so "a.bls" is stored as
    // "a.bls.bls", both on disk and in the list entry.
    Leave(d, u"a.bls"_s);
    d.ApplyButton->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u',').toStdString();
  EXPECT_TRUE(QFileInfo::exists(In(u"a.bls.bls"_s)));
  // Apply writes the typed title back into the caller's layout.
  EXPECT_EQ(layout.title, u"新しい題"_s);
  TZrJsonObject list;
  ASSERT_TRUE(list.LoadFromFile(Manager().ListFilePath));
  const TZrJsonArray* entries = list.ReadArray(u"list"_s);
  ASSERT_TRUE(entries && entries->Count() == 1);
  EXPECT_EQ(entries->ObjectAt(0)->ReadString(u"file_name"_s, QString()), u"a.bls.bls"_s);
  EXPECT_EQ(entries->ObjectAt(0)->ReadString(u"description"_s, QString()), u"説明文"_s);
}

TEST_F(AddSettingDialog, FailuresKeepTheDialogOpenWithTheirMessages) {
  TLogViewerSettingData layout;
  TZrMessageRecorder messages;
  RunAdd(&layout, [&](TAddBoringLogSettingDialog& d) {
    Leave(d, u"a"_s);
    // Lets the other save steps pass and fails the writing of the temporary file, so the layout
    // itself cannot be saved.
    SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::WriteTemp; });
    d.ApplyButton->click();
    // Taken away before the second attempt, which has to get past the layout save to reach the
    // list update.
    SetSaveStepHook(nullptr);
    EXPECT_EQ(messages.Texts(), QStringList{u"設定の保存に失敗しました"_s});
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(QFileInfo::exists(In(u"a.bls"_s)));

    messages.Clear();
    // Valid JSON without the "list" array makes the update fail. The layout is written before the
    // list, so a.bls stays on disk although the message reports a failure.
    PutText(Manager().ListFilePath, "{\"public_path\": \"\"}");
    d.ApplyButton->click();
    EXPECT_EQ(messages.Texts(), QStringList{u"設定リストの更新に失敗しました"_s});
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(QFileInfo::exists(In(u"a.bls"_s)));
    d.CancelButton->click();
  });
}

TEST_F(AddSettingDialog, SaveAsClosesAlsoWhenCancelledAndNoLayoutShowsNoDialog) {
  TLogViewerSettingData layout;
  TZrMessageRecorder messages;
  OpenAnswers(QString());
  RunAdd(&layout, [&](TAddBoringLogSettingDialog& d) {
    d.TitleBox->setText(u"変えた"_s);
    d.SaveAsButton->click();
    EXPECT_FALSE(d.isVisible());
    // A cancelled file dialog still closes the add dialog with Accepted, so the result does not
    // tell whether a file was saved.
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  // After the cancel, the typed title has not reached the layout.
  EXPECT_EQ(layout.title, QString());
  OpenAnswers(FOther + u"/saved.bls"_s);
  RunAdd(&layout, [&](TAddBoringLogSettingDialog& d) { d.SaveAsButton->click(); });
  EXPECT_TRUE(QFileInfo::exists(FOther + u"/saved.bls"_s));
  // Saving elsewhere makes no entry: not even the list file comes into being.
  EXPECT_FALSE(QFileInfo::exists(Manager().ListFilePath));
  EXPECT_TRUE(messages.Texts().isEmpty());

  bool shown = false;
  TScopedHook guard(TAddBoringLogSettingDialog::ModalHook,
                    std::function<void(TAddBoringLogSettingDialog&)>([&](TAddBoringLogSettingDialog&) { shown = true; }));
  // A null layout is reported by a message before any dialog is made, so the hook never runs.
  ExecuteAddBoringLogSettingDialog(nullptr);
  EXPECT_FALSE(shown);
  EXPECT_EQ(messages.Texts(), QStringList{u"内部データが正しく設定されていません。\n処理を中断します"_s});
}

}  // namespace

namespace {
// With ZR_SHOT_DIR set, keeps a picture of each dialog there (for looking at them by hand).
TEST_F(SettingListDialogs, DialogsShowTheirJapaneseControls) {
  TZrMessageRecorder messages;
  PutLayout(In(u"a.bls"_s), u"標準"_s);
  PutLayout(FShared + u"/c.bls"_s, u"共有の設定"_s);
  Manager().SetPublicPath(FShared);
  // When the variable is unset the string is empty and just the pictures are skipped; the text
  // checks run either way.
  const QString shots = qEnvironmentVariable("ZR_SHOT_DIR");
  QString name;
  RunSelect2(
      [&](TSelectBoringLogSettingDialog2& d) {
        EXPECT_EQ(d.SheetPage->tabText(0), u"個人"_s);
        EXPECT_EQ(d.SheetPage->tabText(1), u"共有"_s);
        EXPECT_EQ(d.LocalSettingList->Cells(0, 1), u"標準"_s);
        if (!shots.isEmpty()) d.grab().save(shots + u"/select2.png"_s);
        d.CancelButton->click();
      },
      name);
  TScopedHook guard(TSelectBoringLogSettingDialog::ModalHook, [&](TSelectBoringLogSettingDialog& d) {
    EXPECT_EQ(d.SettingList->Cells(2, 0), u"作成日"_s);
    if (!shots.isEmpty()) d.grab().save(shots + u"/select.png"_s);
    d.CancelButton->click();
  });
  ExecuteSelectBoringLogSettingDialog(name);
  TLogViewerSettingData layout;
  layout.title = u"標準"_s;
  // A second guard in the same scope is fine because it sets another dialog's hook; both stay set
  // until the test ends.
  TScopedHook addGuard(TAddBoringLogSettingDialog::ModalHook, [&](TAddBoringLogSettingDialog& d) {
    if (!shots.isEmpty()) d.grab().save(shots + u"/add.png"_s);
    d.CancelButton->click();
  });
  ExecuteAddBoringLogSettingDialog(&layout);
}
}  // namespace
