// Siteboard's project commands on the real window: open, save, save as and the recent files,
// with every message and file dialog answered by the hooks and the files in a temporary folder.
#include "Bedmanagermain.h"
#include "Bedmanagermain_io.h"

#include "Bedmanagersetting.h"
#include "Bmdiofile.h"
#include "Filemanagementfrm.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrProjectFixture.h"
#include "Zrsavebytempfile.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FProject = ZrTenSampleProject(2, 400, Dir.path());
  }
  void TearDown() override {
    TFileManagementForm::ModalHook = nullptr;
    SetFileDialogHook({});
    SetSaveStepHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  std::unique_ptr<TBedManagerMainForm> Show(const QStringList& arguments = {}) {
    auto form = std::make_unique<TBedManagerMainForm>(arguments);
    form->show();
    QApplication::processEvents();
    return form;
  }
  // Every file dialog answers `answer` (cancel when empty) and is recorded.
  void AnswerDialogs(const QString& answer) {
    SetFileDialogHook([this, answer](const TZrFileDialogRequest& request, QString& fileName) {
      Requests.push_back(request);
      if (answer.isEmpty()) return false;
      fileName = answer;
      return true;
    });
  }
  QString PathOf(const QString& name) const { return QDir(Dir.path()).filePath(name); }
  // The fixture written to `name` in the temporary folder; `read` becomes what the file holds.
  QString WriteProject(const QString& name, TBedManagerData& read) {
    const QString path = PathOf(name);
    EXPECT_TRUE(WriteBmdFile(path, FProject, nullptr));
    EXPECT_TRUE(ReadBmdFile(path, read));
    return path;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  TBedManagerData FProject;
  std::vector<TZrFileDialogRequest> Requests;
  TZrMessageRecorder Messages{ZrMsgNo};
};

TEST_F(BedManagerProjectTest, AProjectFileSavedAndOpenedComesBackWhole) {
  TBedManagerData expected;
  const QString path = WriteProject(u"site.bmf"_s, expected);
  // The screenshot script takes a copy of the project to open it in the program.
  if (const QString keep = qEnvironmentVariable("ZR_SITEBOARD_SAMPLE_BMF"); !keep.isEmpty()) {
    QFile::remove(keep);
    QFile::copy(path, keep);
  }
  auto form = Show();
  ASSERT_TRUE(form->OpenProject(path));
  EXPECT_EQ(Messages.Count(), 0);  // a project file asks nothing
  EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - ["_s + path + u']');
  EXPECT_EQ(form->FSetting.hists.value(0), path);
  EXPECT_EQ(ZrProjectDifferences(form->FProject, expected), QStringList());
  EXPECT_EQ(form->GetStandardVersion(), 400);
  EXPECT_EQ(form->GetStandardAgencyKind(), 2);
  EXPECT_EQ(form->BasicInfoSheet->RowCount() - form->BasicInfoSheet->FixedRows(), 10);

  // Save writes the current file again, and what it wrote reads back as the same project.
  ASSERT_TRUE(QFile::remove(path));
  form->MenuItem(u"mfSave"_s)->trigger();
  TBedManagerData reread;
  ASSERT_TRUE(ReadBmdFile(path, reread));
  EXPECT_EQ(ZrProjectDifferences(reread, expected), QStringList());
  EXPECT_TRUE(Requests.empty());
  EXPECT_FALSE(form->IsModified());
}

TEST_F(BedManagerProjectTest, ABrokenFileIsReportedAndTheProjectKept) {
  TBedManagerData expected;
  const QString good = WriteProject(u"good.bmf"_s, expected);
  const QString broken = PathOf(u"broken.bmf"_s);
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><broken");
  }
  auto form = Show();
  ASSERT_TRUE(form->OpenProject(good));
  Messages.Clear();
  EXPECT_FALSE(form->OpenProject(broken));
  // The reader's reason on the second line.
  EXPECT_EQ(Messages.Texts().value(Messages.Count() - 1),
            u"ファイルの読み込みに失敗しました\nボーリングデータファイルの形式が正しくありません"_s);
  EXPECT_EQ(ZrProjectDifferences(form->FProject, expected), QStringList());
  EXPECT_EQ(form->FSetting.last_file, good);
}

TEST_F(BedManagerProjectTest, TheDeliveryListAsksAboutTheBoringFilesAndIsSavedInItsForm) {
  TBedManagerData expected;
  const QString path = WriteProject(u"BORING.xml"_s, expected);
  // What the delivery form keeps of the project once more written and read.
  QDir(Dir.path()).mkdir(u"again"_s);
  const QString again = PathOf(u"again/BORING.XML"_s);
  ASSERT_TRUE(WriteBmdFile(again, expected, nullptr));
  TBedManagerData kept;
  ASSERT_TRUE(ReadBmdFile(again, kept));
  auto form = Show();
  ASSERT_TRUE(form->OpenProject(path));
  EXPECT_EQ(Messages.Texts(), QStringList{u"ボーリング交換ファイルの情報も読み込みしますか?"_s});
  EXPECT_EQ(ZrProjectDifferences(form->FProject, expected), QStringList());

  ASSERT_TRUE(QFile::remove(path));
  form->mfSaveClick();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("BORING")) << text.left(300).toStdString();
  TBedManagerData reread;
  ASSERT_TRUE(ReadBmdFile(path, reread));
  EXPECT_EQ(ZrProjectDifferences(reread, kept), QStringList());
}

TEST_F(BedManagerProjectTest, AnUpperCaseProjectFileAsArgumentOpens) {
  TBedManagerData expected;
  const QString path = WriteProject(u"X.BMF"_s, expected);
  auto form = Show({path});
  EXPECT_EQ(form->FSetting.last_file, path);
  EXPECT_EQ(ZrProjectDifferences(form->FProject, expected), QStringList());
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerProjectTest, SavingANewProjectAsksForANameAndCancelLeavesItUnsaved) {
  auto form = Show();
  AnswerDialogs(QString());
  form->mfSaveClick();
  ASSERT_EQ(Requests.size(), 1u);
  EXPECT_TRUE(Requests[0].Save);
  EXPECT_EQ(Requests[0].Filter, BedManagerSaveFilter());
  EXPECT_TRUE(form->FSetting.last_file.isEmpty());
  EXPECT_EQ(form->windowTitle(), u"ボーリング管理 - <新規作成>"_s);

  const QString path = PathOf(u"named.bmf"_s);
  Requests.clear();
  AnswerDialogs(path);
  form->mfSaveClick();
  ASSERT_EQ(Requests.size(), 1u);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(form->FSetting.last_file, path);
  EXPECT_EQ(form->FSetting.hists.value(0), path);
}

TEST_F(BedManagerProjectTest, ARefusedSaveIsReportedAndKeepsFlagAndFile) {
  const QString path = PathOf(u"site.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, FProject, nullptr));
  QFile original(path);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  original.close();
  auto form = Show();
  ASSERT_TRUE(form->OpenProject(path));
  form->FModified = true;
  Messages.Clear();
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  EXPECT_FALSE(form->SaveProject(path));
  SetSaveStepHook({});
  EXPECT_EQ(Messages.Texts(), QStringList{u"ファイルの保存に失敗しました\nファイルを保存できません(一時ファイルを保存先の名前にできません: "_s +
                                          ZrSystemErrorText(EIO) + u"): "_s + path});
  EXPECT_TRUE(form->IsModified());
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), before);
}


// A save the system refuses (a full disk, a read-only folder) says why on the second line, the
// system's reason with the file; the earlier file and the modified mark stay.
TEST_F(BedManagerProjectTest, ASaveTheSystemRefusesGivesItsReasonAndThePath) {
  const QString earlier = PathOf(u"earlier.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(earlier, FProject, nullptr));
  const QByteArray bytes = ZrReadFileBytes(earlier);
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    const QString folder = PathOf(u"mounted"_s);
    const QString path = folder + u"/site.bmf"_s;
    TZrTestMount mount(folder, place.Kind, [&](const QString&) { QFile::copy(earlier, path); });
    if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    auto form = Show();
    ASSERT_TRUE(form->OpenProject(path));
    form->FModified = true;
    Messages.Clear();
    EXPECT_FALSE(form->SaveProject(path));
    ASSERT_EQ(Messages.Texts().size(), 1);
    const QStringList lines = Messages.Texts()[0].split(u'\n');
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.value(0), u"ファイルの保存に失敗しました"_s);
    EXPECT_TRUE(lines.value(1).contains(ZrSystemErrorText(place.Error))) << Messages.Texts()[0].toStdString();
    EXPECT_TRUE(lines.value(1).endsWith(u": "_s + path)) << Messages.Texts()[0].toStdString();
    EXPECT_EQ(ZrReadFileBytes(path), bytes);
    EXPECT_TRUE(form->IsModified());
  }
}

TEST_F(BedManagerProjectTest, RecentFilesOpenAndAStaleItemDoesNothing) {
  TBedManagerData expected;
  const QString path = WriteProject(u"site.bmf"_s, expected);
  auto form = Show();
  ASSERT_TRUE(form->OpenProject(path));
  TFileManagementForm::ModalHook = [](TFileManagementForm& dialog) { dialog.OkButton->click(); };
  form->mfNewClick();
  ASSERT_TRUE(form->mfHists->isEnabled());
  QAction* item = form->mfHistsMenu->actions().value(0);
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(ZrProjectDifferences(form->FProject, expected), QStringList());

  form->mfNewClick();
  Messages.Clear();
  QAction stale;
  stale.setData(5);
  form->mfHistsClick(&stale);
  EXPECT_TRUE(form->FProject.Borings.empty());
  EXPECT_EQ(Messages.Count(), 0);
}

}  // namespace
