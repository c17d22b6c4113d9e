/*
 * Calls the main form's menu handlers directly and checks what they do to the layout, the tabs,
 * the title, the messages and the files on disk. Nothing waits for a user: queued paths answer the
 * file dialogs, a recorder answers the messages and hooks stand in for the modal dialogs. The
 * layout being edited is the one CurrentLayout points to, which is the form's own Layout until the
 * setting window opens and that window's WorkSetting while it is open. Many tests therefore copy
 * Layout first and compare it afterwards, to show that a refused or failed command left it alone.
 */
#include "ViewerMainTestSupport.h"

#include "Boringhachstandard.h"
#include "SelectBoringLogSettingListDlg2.h"
#include "Viewersettinglinks.h"
#include "Viewersettingwin.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"
#include "ZrRefusedSave.h"
#include "ZrRefusedSettingFile.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The file dialogs answer with the queued paths in turn; an empty path cancels.
class TFileAnswers {
 public:
  // The hook captures this object, so it must stay in place and alive while a form can open
  // dialogs; the destructor takes the hook out again. Requests are recorded before the answer is
  // looked up, so a cancelled dialog is counted too.
  TFileAnswers() {
    SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& name) {
      Requests.push_back(request);
      // An unexpected dialog is cancelled instead of waiting for input, and its entry in Requests
      // gives it away.
      if (FAnswers.isEmpty()) return false;
      name = FAnswers.takeFirst();
      return !name.isEmpty();
    });
  }
  ~TFileAnswers() { SetFileDialogHook(nullptr); }
  // Adds to the answers still waiting. One that no dialog has fetched stays in front and goes to
  // the next dialog.
  void Queue(const QStringList& answers) { FAnswers += answers; }
  std::vector<TZrFileDialogRequest> Requests;

 private:
  QStringList FAnswers;
};

// Does nothing if no window is open. The tests run no event loop of their own, so a window that
// deletes itself later would live on into the next test; delivering the deferred deletions here
// ends it at once.
void CloseSettingWindow() {
  if (TViewerSettingWinForm* window = SettingWindow()) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ViewerMenu : public ViewerMain {
 protected:
  // The window goes first, while the form whose layout it edits still exists. Its remembered
  // placement outlives the window and is dropped so that the next test starts without one.
  void TearDown() override {
    CloseSettingWindow();
    ForgetSettingWindowPlacement();
    ViewerMain::TearDown();
  }
  // Sorted by name, so each run gets the same three files in the same order. The sample folder has
  // to hold at least three.
  QStringList ThreeSamples() const {
    const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
    return {SamplePath(names.at(0)), SamplePath(names.at(1)), SamplePath(names.at(2))};
  }
  TFileAnswers Files;
};

}  // namespace

TEST_F(ViewerMenu, TheSettingWindowRefusesLayoutCommandsAndTakesLogTypeAndWidth) {
  Start({});
  // A3 is set before the copy is taken, so that the later switch to A4 is a real change and would
  // show in the comparison if it reached the wrong layout.
  Form->Layout.SetPageWidth(pwA3);
  const TLogViewerSettingData before = Form->Layout;
  Form->msSettingClick();
  ASSERT_TRUE(IsSettingWindowOpen());
  Form->mfOpenSettingClick();
  Form->mfSaveSettingClick();
  Form->mfSaveAsSettingClick();
  Form->mfLoadSettingListClick();
  Form->mfAddSettingListClick();
  EXPECT_EQ(Messages->Texts(), (QStringList{u"設定画面を表示中は読み込みできません"_s, u"設定画面を表示中は保存できません"_s,
                                            u"設定画面を表示中は保存できません"_s, u"設定画面を表示中はできません"_s,
                                            u"設定画面を表示中はできません"_s}));
  // The commands are refused before they ask for a file, not after.
  EXPECT_TRUE(Files.Requests.empty());
  Form->SetLogTypeClick(2);
  Form->ChangePageWidth(1);
  // Log type and width are accepted but land in the window's layout. The menu's check marks follow
  // that layout too, although the form's own is unchanged.
  EXPECT_TRUE(Form->Layout == before);
  EXPECT_EQ(GetSettingWindowLayout()->log_type, 2);
  EXPECT_EQ(GetSettingWindowLayout()->page_width, pwA4);
  EXPECT_TRUE(Form->MenuItem(u"msSetOldSoil"_s)->isChecked());
  EXPECT_TRUE(Form->MenuItem(u"msPageWidth210"_s)->isChecked());
}

// Save and Save As over an older layout on a full disk or into a read-only folder: the old file
// stays byte for byte, the layout keeps its name, and the line "設定の保存に失敗しました" has the
// system's reason and the file below it.
TEST_F(ViewerMenu, ALayoutSaveTheSystemRefusesKeepsTheOldFileAndSaysWhy) {
  Start({});
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    for (const bool saveAs : {false, true}) {
      SCOPED_TRACE(std::string(place.Name) + (saveAs ? " save as" : " save"));
      const QString folder = Temp(u"mounted"_s);
      const bool mounted = ZrSaveOverOldFile(place, folder, u"b.vblset"_s, [&](const QString& path) {
        // Save writes to the layout's own name, so that name has to be the refusing path. Save As
        // gets a different earlier name, which shows whether a failed save wrongly takes over the
        // new one.
        const QString named = saveAs ? Temp(u"earlier.vblset"_s) : path;
        Form->Layout.file_name = named;
        Messages->Clear();
        if (saveAs) {
          Files.Queue({path});
          Form->mfSaveAsSettingClick();
        } else {
          Form->mfSaveSettingClick();
        }
        // Leaves only the lambda when it fails; the loop then goes on with the next case.
        ASSERT_EQ(Messages->Count(), 1);
        const QStringList lines = Messages->Texts()[0].split(u'\n');
        ASSERT_EQ(lines.size(), 2) << Messages->Texts()[0].toStdString();
        EXPECT_EQ(lines[0], u"設定の保存に失敗しました"_s);
        EXPECT_TRUE(lines[1].contains(ZrSystemErrorText(place.Error))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].endsWith(u": "_s + path)) << lines[1].toStdString();
        EXPECT_EQ(Form->Layout.file_name, named);
      });
      // Without a mount there is no refusing place to test, so the test is skipped rather than
      // passed.
      if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
    }
  }
}

TEST_F(ViewerMenu, SaveAsNamesTheLayoutAndAnUnreadableFileChangesNothing) {
  Start({});
  Form->mfSaveSettingClick();  // no name: Save as, cancelled
  EXPECT_EQ(Form->windowTitle(), u"柱状図 - <新規作成>"_s);
  // The queue was empty, so the one dialog was cancelled and the title above stayed as it was. The
  // request shows that Save turned into Save As.
  ASSERT_EQ(Files.Requests.size(), 1u);
  EXPECT_TRUE(Files.Requests[0].Save);

  QDir().mkpath(Temp(u"a"_s));
  const QString path = Temp(u"a/b.vblset"_s);
  Files.Queue({path});
  Form->mfSaveAsSettingClick();
  EXPECT_EQ(Form->windowTitle(), u"柱状図 - ["_s + path + u"]"_s);
  EXPECT_EQ(Form->Layout.file_name, path);
  EXPECT_EQ(Form->OpenSettingDialog.FileName, path);
  EXPECT_TRUE(QFileInfo::exists(path));

  const QString text = Temp(u"broken.vblset"_s);
  ASSERT_TRUE(ZrWriteFileBytes(text, "no layout"));
  // The file already saved holds scale 100. The 250 set now has to survive the unreadable file and
  // then give way to 100, which can only have come from the good file.
  Form->Layout.scale = 250;
  const TLogViewerSettingData before = Form->Layout;
  Files.Queue({text});
  Form->mfOpenSettingClick();
  EXPECT_EQ(Messages->Texts(),
            QStringList{u"設定の読み込みに失敗しました\nJSONの構文が正しくありません(no): "_s + text + u" 1行目 2桁目"_s});
  EXPECT_TRUE(Form->Layout == before);

  // The saved file reads back under its own path.
  Files.Queue({path});
  Form->mfOpenSettingClick();
  // Still the one message from the broken file: the successful load adds none.
  EXPECT_EQ(Messages->Count(), 1);
  EXPECT_EQ(Form->Layout.scale, 100);
  EXPECT_EQ(Form->Layout.file_name, path);
}

// A layout file with a container, the text "NaN" or the literal NaN where a number stands is
// refused, opened from the menu or on the command line, with the reason and the file below the
// message.
TEST_F(ViewerMenu, ARefusedLayoutSaysWhyAndWhere) {
  Start({});
  const QString path = Temp(u"spoilt.vblset"_s);
  ASSERT_TRUE(TLogViewerSettingData().WriteJson(path));
  // The intact bytes are the pattern from which the spoilt variants of "scale" are made, one for
  // each round.
  const QByteArray saved = ZrReadFileBytes(path);
  ZrForEachRefusedSetting(path, saved, u"scale"_s, [&](const TZrRefusedSetting& c) {
    Messages->Clear();
    Files.Queue({path});
    Form->mfOpenSettingClick();
    EXPECT_FALSE(Form->OpenFiles({path}, true));
    // Two refusals are expected in each round, one from the menu and one from OpenFiles, which
    // takes the way of the command line.
    ZrExpectRefusals(Messages->Texts(), 2, u"設定の読み込みに失敗しました"_s, c, path);
  });
}

TEST_F(ViewerMenu, TheListCommandKeepsTheDataFilesAndAFailureKeepsTheLayout) {
  const QStringList samples = ThreeSamples();
  Start(samples);
  ASSERT_EQ(Tabs().size(), 3);
  TLogViewerSettingData listed;
  listed.SetLogType(2, false);
  listed.scale = 200;
  const QString bls = Temp(u"listed.bls"_s);
  ASSERT_TRUE(listed.WriteTitle(bls));
  // Only prepares the answers; the menu command has to follow. The hook presses the button for
  // another file inside the list dialog, and the file dialog this opens takes the queued path.
  auto run = [](const QString& answer, TFileAnswers& files) {
    files.Queue({answer});
    TSelectBoringLogSettingDialog2::ModalHook = [](TSelectBoringLogSettingDialog2& d) { d.LoadOtherButton->click(); };
  };
  run(bls, Files);
  Form->mfLoadSettingListClick();
  // The hook is static and would act on list dialogs in later tests as well.
  TSelectBoringLogSettingDialog2::ModalHook = nullptr;
  // (The list dialog itself may say that the list folder is missing.)
  EXPECT_FALSE(Messages->Texts().contains(u"設定の読み込みに失敗しました"_s));
  EXPECT_EQ(Form->Layout.log_type, 2);
  EXPECT_EQ(Form->Layout.scale, 200);
  // The listed layout names no data files, so the three can only be those that were open before
  // the command.
  EXPECT_EQ(Form->Layout.log_files.files.size(), 3);
  EXPECT_EQ(Tabs().size(), 3);

  // A file that does not read: the message, and the layout with its data files as it was.
  const QString broken = Temp(u"broken.bls"_s);
  // An empty object is valid JSON, so this reaches the check for a settings file and gives a
  // different message from a syntax error.
  ASSERT_TRUE(ZrWriteFileBytes(broken, "{}"));
  const TLogViewerSettingData before = Form->Layout;
  Messages->Clear();
  run(broken, Files);
  Form->mfLoadSettingListClick();
  TSelectBoringLogSettingDialog2::ModalHook = nullptr;
  ASSERT_GT(Messages->Count(), 0);
  // Only the last message is compared, because the list dialog may have put its own before it.
  EXPECT_EQ(Messages->Texts().last(), u"設定の読み込みに失敗しました\n設定ファイルではありません: "_s + broken);
  EXPECT_TRUE(Form->Layout == before);
  EXPECT_EQ(Tabs().size(), 3);
}

TEST_F(ViewerMenu, BlankLogLeavesOneBlankTabWithTheStandardHatchSet) {
  Start(ThreeSamples());
  ASSERT_EQ(Tabs().size(), 3);
  // An old name and an empty hatch set are put in first, so the checks below can tell a real reset
  // from values that were right already.
  Form->Layout.file_name = Temp(u"old.vblset"_s);
  Form->Layout.hach_data.rock.clear();
  Form->mfBlankLogClick();
  EXPECT_EQ(Tabs(), QStringList{u"白紙"_s});
  EXPECT_TRUE(Form->Layout.log_files.files.isEmpty());
  EXPECT_TRUE(Form->Layout.file_name.isEmpty());
  EXPECT_TRUE(Form->windowTitle().endsWith(u" - <新規作成>"_s));
  TBoringHachData standard;
  ASSERT_TRUE(standard.LoadStandard(false));
  // Two empty sets would also compare equal, so the set is first shown to have content.
  EXPECT_FALSE(Form->Layout.hach_data.rock.empty());
  EXPECT_TRUE(Form->Layout.hach_data.rock == standard.rock);
}

TEST_F(ViewerMenu, TheCurrentLogTypeOnlyRedrawsAndAnotherAppliesItsDefaults) {
  Start({});
  // Stands for a change made by hand, which choosing the current type again must not undo. The
  // picture is emptied next, so that finding it filled proves a redraw.
  Form->Layout.scale = 300;
  Form->LogDrawer.GetMetafile()->Clear();
  Form->SetLogTypeClick(Form->Layout.log_type);
  EXPECT_EQ(Form->Layout.scale, 300);
  EXPECT_FALSE(Form->LogDrawer.GetMetafile()->IsEmpty());
  Form->SetLogTypeClick(32);
  EXPECT_EQ(Form->Layout.log_type, 32);
  EXPECT_TRUE(Form->MenuItem(u"msSetSoilSpt2015"_s)->isChecked());
}

TEST_F(ViewerMenu, HatchSetsResetToTheLanguageSetAndANonHatchFileSaysNothing) {
  // An English shipped set that differs from the Japanese one.
  QFile::copy(ZrTestDataPath(u"hatch/roundtrip.vbhach"_s), FProgram + u"/org/Drillsuite/default_e.vbhach"_s);
  Start({});
  Form->Layout.output_lang = olEnglish;
  // The recorder answers yes, so the question is recorded and the reset goes ahead at once. The
  // output language set before decides which shipped set is loaded.
  Form->msResetHachClick();
  ASSERT_EQ(Messages->Texts(), QStringList{u"標準ハッチセットに変更しますか?"_s});
  TBoringHachData english;
  ASSERT_TRUE(english.LoadStandard(true));
  EXPECT_TRUE(Form->Layout.hach_data.rock == english.rock);

  const QString text = Temp(u"plain.vbhach"_s);
  ASSERT_TRUE(ZrWriteFileBytes(text, "not a hatch set"));
  Messages->Clear();
  Form->LogDrawer.GetMetafile()->Clear();
  Files.Queue({text});
  Form->mfLoadHachsetClick();
  // The unreadable file is passed over without a message and the hatch set stays, yet the page is
  // drawn again.
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_TRUE(Form->Layout.hach_data.rock == english.rock);
  EXPECT_FALSE(Form->LogDrawer.GetMetafile()->IsEmpty());
}

TEST_F(ViewerMenu, CopyPutsTheSvgAndAnImageOfThePageSize) {
  Start({SamplePath(kLongSample)});
  // The clipboard outlives a test, so content left by an earlier one could otherwise pass for this
  // copy.
  QGuiApplication::clipboard()->clear();
  Form->meZoomUpClick();  // the zoom does not change the copy
  Form->meCopyClick();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasFormat(u"image/svg+xml"_s));
  EXPECT_TRUE(data->data(u"image/svg+xml"_s).startsWith("<?xml"));
  ASSERT_TRUE(data->hasImage());
  const QImage image = qvariant_cast<QImage>(data->imageData());
  // The picture's own size is compared, which would differ from the image if the zoom step had
  // gone into the copy.
  EXPECT_EQ(image.size(), Form->LogDrawer.GetMetafile()->Size());
}

TEST_F(ViewerMenu, TheWindowOpensOnceAndCloseWithoutChangesAsksNothing) {
  Start({});
  const TLogViewerSettingData before = Form->Layout;
  Form->msSettingClick();
  TViewerSettingWinForm* window = SettingWindow();
  ASSERT_NE(window, nullptr);
  // Marks the working copy. If the second command built the window anew or reloaded its layout,
  // 555 would be gone.
  window->WorkSetting.scale = 555;
  Form->msSettingClick();  // only raised: the working copy stays
  EXPECT_EQ(SettingWindow(), window);
  EXPECT_EQ(window->WorkSetting.scale, 555);
  // Putting the old value back leaves nothing changed, so closing has no reason to ask. The direct
  // writes to the working copy have not enabled the update button either.
  window->WorkSetting.scale = before.scale;
  EXPECT_FALSE(window->UpdateButton->isEnabled());
  CloseSettingWindow();
  EXPECT_FALSE(IsSettingWindowOpen());
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_TRUE(Form->Layout == before);
  // The pointer has to return to the form's own layout, since the working copy it pointed to goes
  // away with the window.
  EXPECT_EQ(Form->CurrentLayout, &Form->Layout);
}

TEST_F(ViewerMenu, SelectDataReplacesTheOpenLogsWithTheChosenFiles) {
  const QStringList samples = ThreeSamples();
  Start({samples.at(0)});
  ASSERT_EQ(Tabs().size(), 1);
  // One dialog answers with several files by joining their paths with line breaks.
  Files.Queue({samples.at(1) + u"\n"_s + samples.at(2)});
  Form->mfSelectBoringLogClick();
  ASSERT_EQ(Files.Requests.size(), 1u);
  EXPECT_TRUE(Files.Requests[0].MultiSelect);
  // The sample opened at the start is missing from the list: the choice replaces the open files
  // and does not add to them.
  EXPECT_EQ(Form->Layout.log_files.files, (QStringList{QFileInfo(samples.at(1)).absoluteFilePath(),
                                                       QFileInfo(samples.at(2)).absoluteFilePath()}));
  EXPECT_EQ(Tabs().size(), 2);
}

TEST_F(ViewerMenu, TheColumnDialogEditsTheWindowsWorkingCopyWhileItIsOpen) {
  Start({});
  TLogViewerSettingData* edited = nullptr;
  // Takes the place of the dialog and keeps the address of the layout it was given, since the test
  // asks which object is edited and not what it holds.
  SettingDialogHooks().ColumnSetting = [&edited](TLogViewerSettingData& layout, int) {
    edited = &layout;
    return false;
  };
  Form->msItemWidthSettingClick();
  EXPECT_EQ(edited, &Form->Layout);
  Form->msSettingClick();
  Form->msItemWidthSettingClick();
  // The hook refers to a local variable, so it is taken out before the first ASSERT, which could
  // leave the test early.
  SettingDialogHooks() = TSettingDialogHooks();
  ASSERT_NE(SettingWindow(), nullptr);
  EXPECT_EQ(edited, &SettingWindow()->WorkSetting);
  // Both buttons come on although the hook returned false and left the layout as it was.
  EXPECT_TRUE(SettingWindow()->UpdateButton->isEnabled());
  EXPECT_TRUE(SettingWindow()->ResetButton->isEnabled());
  EXPECT_EQ(Form->CurrentLayout, &SettingWindow()->WorkSetting);
}
