// Siteboard's boring file list dialog headless: the rows of a project's borings, new boring
// documents written at once, existing files added in batches, rows removed, re-pointed and
// ordered, and what reaches the project through "OK".
#include "Filemanagementfrm.h"
#include "Newboringdlg.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "SelVerAgencyDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerFileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    Samples = ZrBoringSampleFiles();
  }
  void TearDown() override {
    TFileManagementForm::ModalHook = nullptr;
    TNewBoringDialog::ModalHook = nullptr;
    TSelectVersionAgencyDialog::ModalHook = nullptr;
    SetFileDialogHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The file dialogs answer in turn (cancel after the last answer).
  void FileAnswers(const QStringList& answers) {
    auto queue = std::make_shared<QStringList>(answers);
    SetFileDialogHook([queue](const TZrFileDialogRequest&, QString& fileName) {
      if (queue->isEmpty()) return false;
      fileName = queue->takeFirst();
      return true;
    });
  }
  // The next new boring dialogs accept the name and file given.
  void NewBoringAnswers(const QString& name, const QString& path) {
    TNewBoringDialog::ModalHook = [name, path](TNewBoringDialog& dialog) {
      dialog.BoringEdit->setText(name);
      dialog.FileNameBox->setText(path);
      dialog.Apply(false);
    };
  }
  QString PathOf(const QString& name) const { return QDir(Dir.path()).filePath(name); }
  static QStringList Rows(const TFileManagementForm& form) {
    QStringList rows;
    for (int row = 1; row < form.FileListSheet->RowCount(); ++row)
      rows << form.FileListSheet->Cells(1, row) + u'|' + form.FileListSheet->Cells(2, row);
    return rows;
  }
  static TBedManagerBoring Boring(const QString& name, const QString& file, int serial) {
    TBedManagerBoring boring;
    boring.name = name;
    boring.file_name = file;
    boring.serial = serial;
    return boring;
  }
  TBedManagerData Project(int borings) const {
    TBedManagerData project;
    project.AgencyKind = 2;
    project.ExchangeVersion = 400;
    for (int i = 1; i <= borings; ++i)
      project.Borings.push_back(Boring(u"B%1"_s.arg(i), PathOf(u"B%1.bdf"_s.arg(i)), i * 10));
    return project;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  QStringList Samples;
  TZrMessageRecorder Messages{ZrMsgYes};
};

TEST_F(BedManagerFileListTest, TheEmptyRowIsReusedAndNewBoringsTakeTheNextSerial) {
  struct TCase {
    int borings;
    int serial;  // the highest serial of the project's borings + 1
  };
  for (const TCase& c : {TCase{0, 1}, TCase{2, 21}}) {
    TBedManagerData project = Project(c.borings);
    TFileManagementForm form;
    form.SetProject(project);
    EXPECT_EQ(form.FileListSheet->RowCount(), std::max(2, c.borings + 1));
    const QString path = PathOf(u"new%1.xml"_s.arg(c.borings));
    NewBoringAnswers(u"N"_s, path);
    form.NewButtonClick();
    QStringList expected;
    for (const TBedManagerBoring& boring : project.Borings) expected << boring.name + u'|' + boring.file_name;
    expected << u"N|"_s + path;
    EXPECT_EQ(Rows(form), expected) << c.borings;
    ASSERT_EQ(form.entries.size(), static_cast<std::size_t>(c.borings + 1));
    EXPECT_EQ(form.entries.back().serial, c.serial) << c.borings;
    EXPECT_TRUE(QFile::exists(path));
  }
}

TEST_F(BedManagerFileListTest, AddedFilesJoinAsOneBatchAndAnUnreadableOneDropsIt) {
  TFileManagementForm form;
  form.SetProject(Project(0));
  const QString broken = PathOf(u"broken.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "not a boring"));
  // The second of three cannot be read: none is added.
  FileAnswers({QStringList{Samples[0], broken, Samples[1]}.join(u'\n')});
  form.AddButtonClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"broken.xmlは読み込みできません"_s});
  EXPECT_TRUE(form.entries.empty());
  EXPECT_EQ(Rows(form), QStringList{u"|"_s});
  // Two files fill the empty row and one more; the same path again is skipped silently.
  Messages.Clear();
  FileAnswers({QStringList{Samples[0], Samples[1]}.join(u'\n'), QStringList{Samples[1], Samples[2]}.join(u'\n')});
  form.AddButtonClick();
  form.AddButtonClick();
  EXPECT_EQ(Messages.Count(), 0);
  ASSERT_EQ(form.entries.size(), 3u);
  EXPECT_EQ(form.FileListSheet->RowCount(), 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(form.entries[static_cast<std::size_t>(i)].file_name, Samples[i]);
    EXPECT_EQ(form.FileListSheet->Cells(2, i + 1), Samples[i]);
    EXPECT_FALSE(form.entries[static_cast<std::size_t>(i)].name.isEmpty());
  }
  // An empty project takes its standard from the files.
  EXPECT_NE(form.project.ExchangeVersion, 0);
}

TEST_F(BedManagerFileListTest, RemovingEveryRowLeavesOneEmptyRowAndOkGivesNoBorings) {
  TBedManagerData project = Project(3);
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"B2.bdf"_s), "x"));
  TBedManagerData edited = project;
  QStringList asked;
  QStringList afterFirst;
  TFileManagementForm::ModalHook = [&](TFileManagementForm& form) {
    form.FileListSheet->SetRow(2);
    form.DeleteButtonClick();
    afterFirst = Rows(form);
    for (int i = 0; i < 2; ++i) {
      form.FileListSheet->SetRow(1);
      form.DeleteButtonClick();
    }
    form.DeleteButtonClick();  // the empty row: nothing
    asked = Messages.Texts();
    form.OkButton->click();
  };
  ASSERT_TRUE(EditBoringFileList(edited));
  EXPECT_EQ(asked, (QStringList{u"B2を削除します"_s, u"B1を削除します"_s, u"B3を削除します"_s}));
  EXPECT_EQ(afterFirst, (QStringList{u"B1|"_s + PathOf(u"B1.bdf"_s), u"B3|"_s + PathOf(u"B3.bdf"_s)}));
  EXPECT_TRUE(edited.Borings.empty());
  EXPECT_TRUE(QFile::exists(PathOf(u"B2.bdf"_s)));  // the file stays
  EXPECT_EQ(FileManagementForm, nullptr);
}

TEST_F(BedManagerFileListTest, CancelKeepsTheProjectButNotTheNewDocument) {
  TBedManagerData project = Project(1);
  TBedManagerData edited = project;
  const QString path = PathOf(u"N.xml"_s);
  NewBoringAnswers(u"N"_s, path);
  TFileManagementForm::ModalHook = [](TFileManagementForm& form) {
    form.NewButtonClick();
    form.CancelButton->click();
  };
  EXPECT_FALSE(EditBoringFileList(edited));
  EXPECT_EQ(edited.Borings.size(), 1u);
  EXPECT_TRUE(QFile::exists(path));
}

TEST_F(BedManagerFileListTest, OrderChangesOnlyBetweenRowsWithEntries) {
  struct TCase {
    int row;
    bool up;
    QString order;
    int current;
  };
  const TCase cases[] = {
      {1, true, u"B1 B2 B3"_s, 1},  // Up on the first row
      {3, false, u"B1 B2 B3"_s, 3},  // Down on the last row
      {2, true, u"B2 B1 B3"_s, 1},
      {2, false, u"B1 B3 B2"_s, 3},
  };
  for (const TCase& c : cases) {
    TFileManagementForm form;
    form.SetProject(Project(3));
    form.FileListSheet->SetRow(c.row);
    (c.up ? form.UpButton : form.DownButton)->click();
    QStringList names;
    for (const TBedManagerBoring& entry : form.entries) names << entry.name;
    EXPECT_EQ(names.join(u' '), c.order) << c.row << c.up;
    QStringList shown;
    for (int row = 1; row <= 3; ++row) shown << form.FileListSheet->Cells(1, row);
    EXPECT_EQ(shown.join(u' '), c.order);
    EXPECT_EQ(form.FileListSheet->Row(), c.current);
  }
}

TEST_F(BedManagerFileListTest, ChangingAFileKeepsTheNameAndMissingFilesAreGrey) {
  TFileManagementForm form;
  form.SetProject(Project(2));
  FileAnswers({Samples[0]});
  form.FileListSheet->SetRow(2);
  form.ChangeFileButtonClick();
  EXPECT_EQ(form.entries[1].file_name, Samples[0]);
  EXPECT_EQ(form.entries[1].name, u"B2"_s);
  EXPECT_TRUE(form.OpenBoringDialog.MultiSelect);
  QBrush brush;
  TGridCellFont missing, present;
  form.FileListSheetGetCellColor(form.FileListSheet, 1, 2, brush, missing);
  form.FileListSheetGetCellColor(form.FileListSheet, 2, 2, brush, present);
  EXPECT_EQ(missing.Color, QColor(Qt::gray));
  EXPECT_EQ(present.Color, QColor(Qt::black));
}

TEST_F(BedManagerFileListTest, ANewBoringOfAProjectWithoutStandardKeepsItsSurveyValues) {
  TBedManagerData project;
  project.SurveyName = u"河川改修調査"_s;
  project.AgencyName = u"近畿地方整備局"_s;
  project.TecrisCode.SetValue(1234);
  project.CompanyName = u"地質調査株式会社"_s;
  project.ReferenceElevationName = u"TP"_s;
  project.CoordinateDefinitions = {u"工区座標"_s};
  const QString path = PathOf(u"first.xml"_s);
  TSelectVersionAgencyDialog::ModalHook = [](TSelectVersionAgencyDialog& dialog) {
    dialog.SetVerAgencyIndex(9);
    dialog.accept();
  };
  TBedManagerBoring entry;
  entry.serial = 1;
  ASSERT_TRUE(CreateBoringFile(project, u"No.1"_s, path, entry));
  EXPECT_EQ(project.ExchangeVersion, 200);
  EXPECT_EQ(project.AgencyKind, 3);
  EXPECT_EQ(project.SurveyName, u"河川改修調査"_s);
  EXPECT_EQ(project.AgencyName, u"近畿地方整備局"_s);
  EXPECT_EQ(project.TecrisCode.GetValue(), 1234);
  EXPECT_EQ(project.CompanyName, u"地質調査株式会社"_s);
  EXPECT_EQ(entry.name, u"No.1"_s);
  EXPECT_EQ(entry.file_name, path);
  EXPECT_EQ(entry.serial, 1);
  TBoringLogData written;
  ASSERT_TRUE(ReadBedFile(path, written, false));
  EXPECT_EQ(written.Info.SurveyName, u"河川改修調査"_s);
  EXPECT_EQ(written.Info.AgencyName, u"近畿地方整備局"_s);
  EXPECT_EQ(written.Info.CompanyName, u"地質調査株式会社"_s);
  EXPECT_EQ(written.Info.BoringName, u"No.1"_s);

  // A cancelled choice writes nothing and keeps the project.
  TSelectVersionAgencyDialog::ModalHook = [](TSelectVersionAgencyDialog& dialog) { dialog.reject(); };
  TBedManagerData bare;
  bare.SurveyName = u"x"_s;
  TBedManagerBoring none;
  EXPECT_FALSE(CreateBoringFile(bare, u"No.2"_s, PathOf(u"second.xml"_s), none));
  EXPECT_FALSE(QFile::exists(PathOf(u"second.xml"_s)));
  EXPECT_EQ(bare.ExchangeVersion, 0);
  EXPECT_EQ(none.name, QString());
}

}  // namespace
