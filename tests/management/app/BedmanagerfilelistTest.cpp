// Siteboard's boring file list dialog headless: the rows of a project's borings, new boring
// documents written at once, existing files added in batches, rows removed, re-pointed and
// ordered, and what reaches the project through "OK".
#include "Filemanagementfrm.h"
#include "Newboringdlg.h"

#include "Bedmanagermain.h"
#include "Bmdiofile.h"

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
#include "ZrTextCodec.h"

#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives each test a temporary program folder, a folder for its files and recorded message boxes.
// Dialogs are answered through static hooks, which a test sets before it triggers the dialog.
class BedManagerFileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is set before the settings object is created, and TearDown goes the other
    // way: settings first, then the folder.
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    Samples = ZrBoringSampleFiles();
  }
  void TearDown() override {
    // The hooks are static and some capture locals of their test by reference; one left in place
    // would run in a later test on variables that are gone.
    TFileManagementForm::ModalHook = nullptr;
    TNewBoringDialog::ModalHook = nullptr;
    TSelectVersionAgencyDialog::ModalHook = nullptr;
    SetFileDialogHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The file dialogs answer in turn (cancel after the last answer).
  void FileAnswers(const QStringList& answers) {
    // The hook outlives this call, so it shares ownership of the queue. Several files chosen in
    // one dialog are one answer, their paths joined by line breaks.
    auto queue = std::make_shared<QStringList>(answers);
    SetFileDialogHook([queue](const TZrFileDialogRequest&, QString& fileName) {
      if (queue->isEmpty()) return false;
      fileName = queue->takeFirst();
      return true;
    });
  }
  // The next new boring dialogs accept the name and file given.
  void NewBoringAnswers(const QString& name, const QString& path) {
    // Name and path are captured by value, since the dialog opens after this function has
    // returned.
    TNewBoringDialog::ModalHook = [name, path](TNewBoringDialog& dialog) {
      dialog.BoringEdit->setText(name);
      dialog.FileNameBox->setText(path);
      dialog.Apply(false);
    };
  }
  QString PathOf(const QString& name) const { return QDir(Dir.path()).filePath(name); }
  // Each row reads as name|file, so the empty row of a list without borings comes out as a lone
  // bar.
  static QStringList Rows(const TFileManagementForm& form) {
    QStringList rows;
    // Row 0 is the heading, which puts entry i in row i + 1.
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
  // The serials go up in tens, so that the highest serial plus one differs from the count plus
  // one: two borings give 21, not 3. The files are only named, not written, and stay missing
  // unless a test creates them.
  TBedManagerData Project(int borings) const {
    TBedManagerData project;
    project.AgencyKind = 2;
    // The standard is set even for a project of no borings, so these projects differ from a
    // default one, whose version is 0.
    project.ExchangeVersion = 400;
    for (int i = 1; i <= borings; ++i)
      project.Borings.push_back(Boring(u"B%1"_s.arg(i), PathOf(u"B%1.bdf"_s.arg(i)), i * 10));
    return project;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  QStringList Samples;
  // Each box is answered with Yes and its text kept, so a question before a deletion goes through
  // without a user.
  TZrMessageRecorder Messages{ZrMsgYes};
};

TEST_F(BedManagerFileListTest, TheEmptyRowIsReusedAndNewBoringsTakeTheNextSerial) {
  struct TCase {
    int borings;
    int serial;  // the highest serial of the project's borings + 1
  };
  // Without borings the first serial is 1; with the serials 10 and 20 the next is 21.
  for (const TCase& c : {TCase{0, 1}, TCase{2, 21}}) {
    TBedManagerData project = Project(c.borings);
    TFileManagementForm form;
    form.SetProject(project);
    // One heading row plus the borings, but at least one row below the heading: 2 rows for no
    // borings, 3 for two.
    EXPECT_EQ(form.FileListSheet->RowCount(), std::max(2, c.borings + 1));
    const QString path = PathOf(u"new%1.xml"_s.arg(c.borings));
    NewBoringAnswers(u"N"_s, path);
    form.NewButtonClick();
    // The old rows in their order, then the new one. Had the empty row not been reused, the case
    // without borings would show an extra bar entry here.
    QStringList expected;
    for (const TBedManagerBoring& boring : project.Borings) expected << boring.name + u'|' + boring.file_name;
    expected << u"N|"_s + path;
    EXPECT_EQ(Rows(form), expected) << c.borings;
    // The empty row has no entry behind it, so the count is that of the borings alone.
    ASSERT_EQ(form.entries.size(), static_cast<std::size_t>(c.borings + 1));
    EXPECT_EQ(form.entries.back().serial, c.serial) << c.borings;
    // The document is on disk right after the click, before the form is closed by OK or Cancel.
    EXPECT_TRUE(QFile::exists(path));
  }
}

TEST_F(BedManagerFileListTest, AddedFilesJoinAsOneBatchAndAnUnreadableOneDropsIt) {
  TFileManagementForm form;
  form.SetProject(Project(0));
  const QString broken = PathOf(u"broken.xml"_s);
  // The file exists but its content is no boring, so it is the reading that fails and not the
  // search for the file.
  ASSERT_TRUE(ZrWriteFileBytes(broken, "not a boring"));
  // The second of three cannot be read: none is added.
  FileAnswers({QStringList{Samples[0], broken, Samples[1]}.join(u'\n')});
  form.AddButtonClick();
  // One message names the file that failed; the readable ones around it are dropped without a word
  // of their own.
  EXPECT_EQ(Messages.Texts(), QStringList{u"broken.xmlは読み込みできません"_s});
  EXPECT_TRUE(form.entries.empty());
  EXPECT_EQ(Rows(form), QStringList{u"|"_s});
  // Two files fill the empty row and one more; the same path again is skipped silently.
  Messages.Clear();
  // Samples[1] is in both batches: two files plus two, less the repeated one, make three entries.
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
  // Of the three files only B2's is created, so that the test can see that removing a row does not
  // delete the file.
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"B2.bdf"_s), "x"));
  TBedManagerData edited = project;
  QStringList asked;
  QStringList afterFirst;
  // The hook works the form while EditBoringFileList runs. Rows and messages are copied out here
  // because the form is gone once the call returns.
  TFileManagementForm::ModalHook = [&](TFileManagementForm& form) {
    // Row 2 is B2. After that the rest moves up, so deleting row 1 twice takes B1 and then B3.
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
  // Four clicks but three questions: the click on the empty row did not ask.
  EXPECT_EQ(asked, (QStringList{u"B2を削除します"_s, u"B1を削除します"_s, u"B3を削除します"_s}));
  EXPECT_EQ(afterFirst, (QStringList{u"B1|"_s + PathOf(u"B1.bdf"_s), u"B3|"_s + PathOf(u"B3.bdf"_s)}));
  // The borings reach the caller's project through OK; until then the form works on its own
  // entries.
  EXPECT_TRUE(edited.Borings.empty());
  EXPECT_TRUE(QFile::exists(PathOf(u"B2.bdf"_s)));  // the file stays
  // The global pointer to the form must be null again once the dialog is over, or later users
  // would reach a destroyed form.
  EXPECT_EQ(FileManagementForm, nullptr);
}

TEST_F(BedManagerFileListTest, CancelKeepsTheProjectButNotTheNewDocument) {
  TBedManagerData project = Project(1);
  TBedManagerData edited = project;
  const QString path = PathOf(u"N.xml"_s);
  NewBoringAnswers(u"N"_s, path);
  TFileManagementForm::ModalHook = [](TFileManagementForm& form) {
    // The new document is written by this click. Cancel afterwards gives up the new row but does
    // not take the file back.
    form.NewButtonClick();
    form.CancelButton->click();
  };
  EXPECT_FALSE(EditBoringFileList(edited));
  // Still the one boring it came with, since a cancelled dialog does not write its entries to the
  // project.
  EXPECT_EQ(edited.Borings.size(), 1u);
  EXPECT_TRUE(QFile::exists(path));
}

TEST_F(BedManagerFileListTest, OrderChangesOnlyBetweenRowsWithEntries) {
  // Each case gives the selected row and the direction, then the expected order and the row that
  // is selected afterwards.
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
    // A new form for each case, since a move changes the order that the next case would start
    // from.
    TFileManagementForm form;
    form.SetProject(Project(3));
    form.FileListSheet->SetRow(c.row);
    (c.up ? form.UpButton : form.DownButton)->click();
    QStringList names;
    // The entries and the visible rows are checked separately: they are two lists that must be
    // reordered together, or a later action on a row would hit another boring.
    for (const TBedManagerBoring& entry : form.entries) names << entry.name;
    EXPECT_EQ(names.join(u' '), c.order) << c.row << c.up;
    QStringList shown;
    for (int row = 1; row <= 3; ++row) shown << form.FileListSheet->Cells(1, row);
    EXPECT_EQ(shown.join(u' '), c.order);
    // The selection goes with the moved boring: Up on row 2 puts B2 first and selects row 1. At
    // either end it stays where it was.
    EXPECT_EQ(form.FileListSheet->Row(), c.current);
  }
}

TEST_F(BedManagerFileListTest, ChangingAFileKeepsTheNameAndMissingFilesAreGrey) {
  TFileManagementForm form;
  form.SetProject(Project(2));
  FileAnswers({Samples[0]});
  // Grid row 2 is entries[1], as the heading takes row 0.
  form.FileListSheet->SetRow(2);
  form.ChangeFileButtonClick();
  EXPECT_EQ(form.entries[1].file_name, Samples[0]);
  // Only the path is exchanged; the name in the list is not replaced by the one in the new file.
  EXPECT_EQ(form.entries[1].name, u"B2"_s);
  // Choosing a replacement must leave the shared dialog able to take several files, which adding
  // in batches relies on.
  EXPECT_TRUE(form.OpenBoringDialog.MultiSelect);
  QBrush brush;
  TGridCellFont missing, present;
  // This handler takes the row before the column, the reverse of Cells. Row 1 is B1, whose file
  // was not created; row 2 now points at an existing sample.
  form.FileListSheetGetCellColor(form.FileListSheet, 1, 2, brush, missing);
  form.FileListSheetGetCellColor(form.FileListSheet, 2, 2, brush, present);
  EXPECT_EQ(missing.Color, QColor(Qt::gray));
  EXPECT_EQ(present.Color, QColor(Qt::black));
}

TEST_F(BedManagerFileListTest, ANewBoringOfAProjectWithoutStandardKeepsItsSurveyValues) {
  // The version is 0 here, so CreateBoringFile has to ask for an edition first. The values set
  // below must survive what that choice does to the project.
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
  // The serial is given by the caller, and CreateBoringFile has to leave it alone while it fills
  // in name and file.
  entry.serial = 1;
  ASSERT_TRUE(CreateBoringFile(project, u"No.1"_s, path, entry));
  // The choice of item 9 arrives in the project as version 200 and agency 3.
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
  // The document is read back because the survey values have to be in the file too, not just kept
  // in the project.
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
  // The version is still 0, so the project counts as one without a standard and the next new
  // boring can ask again.
  EXPECT_EQ(bare.ExchangeVersion, 0);
  EXPECT_EQ(none.name, QString());
}

// The five list codes of a boring file, as each edition writes them: an empty element and a
// missing one are a code nobody chose (-1, as a new entry has), a set one is that code; so
// they stay through the file list's add, a save and a reopen of the project.
TEST_F(BedManagerFileListTest, ListCodesOfEachEditionStayThroughAddSaveAndReopen) {
  struct TCode {
    const char16_t* Element;
    // A pointer to member lets one table serve the entry in the form and the one read back from
    // the saved project.
    std::int32_t TBedManagerBoring::*Field;
  };
  const TCode codes[] = {
      {u"取得方法コード", &TBedManagerBoring::acquisition_method},
      {u"ハンマー落下用具_コード", &TBedManagerBoring::hammer_tool_code},
      {u"N値記録用具_コード", &TBedManagerBoring::spt_recorder_code},
      {u"試錐機_方法", &TBedManagerBoring::machine_method},
      {u"櫓種類コード", &TBedManagerBoring::tower_type},
  };
  struct TEdition {
    std::int32_t Version;
    const char16_t* Sample;
  };
  const TEdition editions[] = {
      {210, u"BOREHOLE_K-NET_BED10118000010002.xml"},
      {300, u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"},
      {400, u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"},
  };
  enum TState { kEmpty, kAbsent, kSet };
  for (const TEdition& edition : editions) {
    const QByteArray bytes = ZrReadFileBytes(ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(edition.Sample)));
    // The encoding is taken from the first 100 bytes, where the XML declaration stands. The
    // element names are Japanese, so the text must be decoded before they can be searched.
    const bool sjis = bytes.left(100).toLower().contains("shift_jis");
    QString text;
    ASSERT_TRUE(ZrDecodeText(bytes, sjis ? TZrTextEncoding::ShiftJis : TZrTextEncoding::Utf8, text).Ok);
    for (const TState state : {kEmpty, kAbsent, kSet}) {
      SCOPED_TRACE(testing::Message() << edition.Version << (state == kEmpty ? " empty" : state == kAbsent ? " absent" : " set"));
      QString changed = text;
      // A sample need not contain all five elements. Where one is missing there is nothing to
      // replace, so even the set state leaves that code at -1.
      std::vector<bool> present;
      for (const TCode& code : codes) {
        const QString name = QString::fromUtf16(code.Element);
        // Matches an element that holds plain text or nothing; the excluded angle bracket keeps
        // the match from running into the next element.
        const QRegularExpression element(u"<"_s + name + u">[^<]*</"_s + name + u">"_s);
        // Noted before the replacement, which in the absent state removes the very element that is
        // looked for.
        present.push_back(changed.contains(element));
        const QString replacement = state == kEmpty ? u"<"_s + name + u"></"_s + name + u'>'
                                    : state == kSet  ? u"<"_s + name + u">2</"_s + name + u'>'
                                                     : QString();
        changed.replace(element, replacement);
      }
      QByteArray written;
      // Encoded as it was read, because the declaration in the text still names that encoding.
      ASSERT_TRUE(ZrEncodeText(changed, sjis ? TZrTextEncoding::ShiftJis : TZrTextEncoding::Utf8, written).Ok);
      const QString file = PathOf(u"codes%1-%2.xml"_s.arg(edition.Version).arg(int(state)));
      ASSERT_TRUE(ZrWriteFileBytes(file, written));

      // Added to a project of the file's edition through the file list.
      TBedManagerData project = Project(1);
      // The project has the file's own edition, so that the codes are compared without a change of
      // edition in between.
      project.ExchangeVersion = edition.Version;
      TFileManagementForm form;
      form.SetProject(project);
      FileAnswers({file});
      Messages.Clear();
      form.AddButtonClick();
      ASSERT_EQ(form.entries.size(), 2u) << Messages.Texts().join(u'|').toStdString();
      // The form keeps its rows in entries, apart from the project, so the two are put together
      // before the save.
      project = form.project;
      project.Borings = form.entries;
      // Saved and opened again.
      const QString saved = PathOf(u"codes.bmf"_s);
      ASSERT_TRUE(WriteBmdFile(saved, project, nullptr));
      TBedManagerData reopened;
      ASSERT_TRUE(ReadBmdFile(saved, reopened));
      ASSERT_EQ(reopened.Borings.size(), 2u);
      for (std::size_t k = 0; k < std::size(codes); ++k) {
        SCOPED_TRACE(QString::fromUtf16(codes[k].Element).toStdString());
        // Only a set code in an element that was present gives 2. Reading an empty element as 0
        // would turn a missing choice into a code.
        const std::int32_t expected = state == kSet && present[k] ? 2 : -1;
        EXPECT_EQ(form.entries.back().*codes[k].Field, expected);
        // The added boring stands behind B1, so back() is the one under test in both lists.
        EXPECT_EQ(reopened.Borings.back().*codes[k].Field, expected);
      }
    }
  }
}

// A boring of an older edition added to a 4.00 project shows its log style at once, in the
// 4.00 code a save and reopen would give it.
TEST_F(BedManagerFileListTest, OlderBoringShowsItsLogStyleInTheProjectsEditionAtOnce) {
  struct TCase {
    const char16_t* Sample;
    std::int32_t Own;      // the file's 柱状図様式
    std::int32_t Version;  // the project's edition
    std::int32_t Kept;     // as the project keeps it
  } cases[] = {
      {u"BOREHOLE_K-NET_BED10118000010002.xml", 2, 400, 32},             // 2.10 soil
      {u"BOREHOLE_KIK-NET_BED10118000020002.xml", 1, 400, 8},            // 2.10 rock
      {u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml", 1, 400, 8},      // 3.00 rock
      {u"BOREHOLE_K-NET_BED10118000010002.xml", 2, 300, 2},              // the same edition family
      {u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", 32, 400, 32},  // 4.00 as it is
  };
  // One window serves all cases; ShowProject replaces what the case before it showed.
  auto main = std::make_unique<TBedManagerMainForm>();
  main->show();
  for (const TCase& c : cases) {
    const QString sample = ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(c.Sample));
    SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.Sample).toStdString() << " in " << c.Version);
    TBoringLogData document;
    ASSERT_TRUE(ReadBedFile(sample, document, false));
    // Pins down the style in the file itself, so that a different value in the entry can only come
    // from adding it.
    EXPECT_EQ(document.Info.LogStyle, c.Own);
    TBedManagerData project = Project(1);
    project.ExchangeVersion = c.Version;
    TFileManagementForm form;
    form.SetProject(project);
    FileAnswers({sample});
    form.AddButtonClick();
    ASSERT_EQ(form.entries.size(), 2u);
    // For a 4.00 project the older soil style 2 becomes 32 and the rock style 1 becomes 8. In a
    // 3.00 project the 2 of a 2.10 file stays as it is.
    EXPECT_EQ(form.entries.back().log_style, c.Kept);
    project = form.project;
    project.Borings = form.entries;
    main->ShowProject(project);
    // The added boring is the second data row, behind B1; its log style is shown in column 6.
    const int row = main->BasicInfoSheet->FixedRows() + 1;
    const QString shown = main->BasicInfoSheet->Cells(6, row);
    // The text must not be blank, or the comparison after reopening could succeed with two blank
    // cells.
    EXPECT_FALSE(shown.isEmpty());
    // What a save and reopen show.
    const QString saved = PathOf(u"style.bmf"_s);
    ASSERT_TRUE(WriteBmdFile(saved, project, nullptr));
    TBedManagerData reopened;
    ASSERT_TRUE(ReadBmdFile(saved, reopened));
    EXPECT_EQ(reopened.Borings.back().log_style, c.Kept);
    main->ShowProject(reopened);
    EXPECT_EQ(main->BasicInfoSheet->Cells(6, row), shown);
  }
  main->hide();
}

// Borings of 2.10, 3.00 and 4.00 added to a new project, one at a time or together: the last
// added file decides the project's edition, and every row shows its log style at once, the same
// as after a save and reopen.
TEST_F(BedManagerFileListTest, EveryAddedBoringShowsItsLogStyleAtOnceWhateverEditionTheProjectEndsIn) {
  const QString v210 = ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s);           // soil
  const QString v300 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);  // rock
  const QString v400 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  struct TCase {
    const char* what;
    // Each inner list is chosen in one dialog, each outer step is a click of its own, so the same
    // files can come together or one by one.
    std::vector<QStringList> batches;  // one 追加 each
    std::int32_t edition;
  } cases[] = {
      {"2.10 alone", {{v210}}, 210},
      {"3.00 alone", {{v300}}, 300},
      {"4.00 alone", {{v400}}, 400},
      {"2.10, 3.00, 4.00 one at a time", {{v210}, {v300}, {v400}}, 400},
      {"4.00, 2.10, 3.00 one at a time", {{v400}, {v210}, {v300}}, 300},
      {"4.00 then 2.10", {{v400}, {v210}}, 210},
      {"2.10, 3.00, 4.00 together", {{v210, v300, v400}}, 400},
      {"4.00, 3.00, 2.10 together", {{v400, v300, v210}}, 210},
  };
  const QString saved = PathOf(u"styles.bmf"_s);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own window, so no edition or row is left over from the case before.
    auto main = std::make_unique<TBedManagerMainForm>();
    main->show();
    // Must be set before mfNewClick, which leads to the file list. The hook then adds the batches
    // in order and closes the form with OK.
    TFileManagementForm::ModalHook = [&](TFileManagementForm& form) {
      for (const QStringList& batch : c.batches) {
        // The answers are renewed for each batch, so each click on the add button finds one answer
        // waiting.
        FileAnswers({batch.join(u'\n')});
        form.AddButtonClick();
      }
      form.OkButton->click();
    };
    main->mfNewClick();
    int count = 0;
    for (const QStringList& batch : c.batches) count += static_cast<int>(batch.size());
    const int first = main->BasicInfoSheet->FixedRows();
    QStringList shown;
    // Read before the save, since OpenProject fills the same cells again.
    for (int i = 0; i < count; ++i) shown << main->BasicInfoSheet->Cells(6, first + i);
    for (int i = 0; i < count; ++i) EXPECT_FALSE(shown[i].isEmpty()) << "row " << i;
    // The last file counts, not the highest version: 4.00, 3.00 and 2.10 chosen together end in
    // 210.
    EXPECT_EQ(main->GetStandardVersion(), c.edition);
    ASSERT_TRUE(main->SaveProject(saved));
    ASSERT_TRUE(main->OpenProject(saved));
    QStringList reopened;
    for (int i = 0; i < count; ++i) reopened << main->BasicInfoSheet->Cells(6, first + i);
    EXPECT_EQ(shown, reopened);
    main->ClearModified();
    main->hide();
  }
}

// Files of another version than the project's standard, added in batches to a new project: after
// each batch whose files differ, or that changed the standard away from borings added before,
// one box names the standard the project now follows and every file of another version, by
// name and version; a batch of the project's own version says nothing.
TEST_F(BedManagerFileListTest, ABatchOfAnotherVersionNamesTheStandardAndTheFilesOfOtherVersions) {
  const QString fukui4 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s);
  const QString shiga4 = ZrTestDataPath(u"boring-xml/BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"_s);
  const QString fukui3 = ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s);
  const QString knet = ZrTestDataPath(u"boring-xml/BOREHOLE_K-NET_BED10118000010002.xml"_s);
  const QString kiknet = ZrTestDataPath(u"boring-xml/BOREHOLE_KIK-NET_BED10118000020002.xml"_s);
  // Builds a line as the box writes it: the file name without its folder, then the version in
  // brackets.
  const auto name = [](const QString& path, const char* version) {
    return QFileInfo(path).fileName() + u" ("_s + QString::fromLatin1(version) + u')';
  };
  const struct {
    const char* what;
    std::vector<QStringList> batches;
    // Batches that stay silent have no list here, so the index counts boxes and not batches.
    std::vector<QStringList> boxes;  // the files each box names, one box per batch that has one
    int version;                     // the project's at the end
  } cases[] = {
      {"4.00 and 3.00, then 2.10",
       {{fukui4, shiga4, fukui3}, {knet, kiknet}},
       {{name(fukui4, "4.00"), name(shiga4, "4.00")},
        {name(fukui4, "4.00"), name(shiga4, "4.00"), name(fukui3, "3.00")}},
       210},
      {"2.10, then 2.10 again", {{knet}, {kiknet}}, {}, 210},
      {"4.00 then 4.00", {{fukui4}, {shiga4}}, {}, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFileManagementForm form;
    form.SetProject(Project(0));
    Messages.Clear();
    // In the first case batch one ends with a 3.00 file, so the standard becomes 3.00 and the box
    // names the two 4.00 files. Batch two is 2.10 throughout, yet it moves the standard again, and
    // now the three earlier files differ from it.
    for (const QStringList& batch : c.batches) {
      FileAnswers({batch.join(u'\n')});
      form.AddButtonClick();
    }
    EXPECT_EQ(form.project.ExchangeVersion, c.version);
    const QStringList texts = Messages.Texts();
    // The count must match before the loop, which uses the same index for boxes and texts.
    ASSERT_EQ(texts.size(), static_cast<qsizetype>(c.boxes.size())) << texts.join(u"\n---\n"_s).toStdString();
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      // The box only informs: with OK as its one button there is no choice that could stop the
      // batch.
      EXPECT_EQ(Messages.Messages()[i].Buttons, TZrMsgButtons::Ok);
      const QStringList lines = texts[static_cast<qsizetype>(i)].split(u'\n');
      ASSERT_GE(lines.size(), 4);
      EXPECT_EQ(lines[0], u"プロジェクトの適用規格は次のとおりです:"_s);
      // The files are the last lines of the box, so as many lines as names are expected are cut
      // from the end and compared in order.
      EXPECT_TRUE(lines.mid(lines.size() - c.boxes[i].size()) == c.boxes[i]) << texts[static_cast<qsizetype>(i)].toStdString();
    }
  }
  // The box as the user reads it: the standard now followed and the files of another version.
  TFileManagementForm form;
  form.SetProject(Project(0));
  Messages.Clear();
  // The 2.10 file comes last and sets the standard, which leaves the 4.00 file as the only one to
  // be named.
  FileAnswers({QStringList{fukui4, knet}.join(u'\n')});
  form.AddButtonClick();
  EXPECT_EQ(Messages.Texts(),
            QStringList{u"プロジェクトの適用規格は次のとおりです:\n"
                        u"<国交省>「地質・土質調査成果電子納品要領(案)」H1606版 (バージョン2.10)\n\n"
                        u"次のファイルはバージョンが異なります。電子納品ではこの適用規格のバージョンに変換して出力されます:\n"_s +
                        name(fukui4, "4.00")});
}

}  // namespace
