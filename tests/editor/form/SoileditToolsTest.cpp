// The main window's imports, sheet tools and setting menus on the real form with the long
// sample, messages recorded and the other subsystems' dialogs answered by their hooks.
#include "SheetFormTest.h"

#include "CheckDlg.h"
#include "AgencyDlg.h"
#include "CompanyListDlg.h"
#include "EngineerListDlg.h"
#include "MachineListDlg.h"
#include "SelImportDateDlg.h"
#include "Sitereportfile.h"
#include "Soileditfrm_tools.h"
#include "Soileditsheetsettingdlg.h"
#include "Sptoutputcsvdlg.h"
#include "Sptstrikinglogprintdlg.h"
#include "Varenadvstringgridundo.h"
#include "ZrControlTag.h"
#include "ZrFileDialogs.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrexeca.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Expected values elsewhere are taken from this sample: 52 SPT tests and a total length of 52.21.
// Choosing another file means revisiting those numbers.
const QString kSample = u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s;

// Every cell of a grid, rows joined.
QString GridText(TAdvStringGrid* grid) {
  QStringList rows;
  for (int row = 0; row < grid->RowCount(); ++row) {
    QStringList cells;
    // The fixed header cells are included, and cells are split by tabs and rows by line feeds, so
    // two grids differing only in row count still give different texts.
    for (int col = 0; col < grid->ColCount(); ++col) cells << grid->Cells(col, row);
    rows << cells.join(u'\t');
  }
  return rows.join(u'\n');
}

// The file dialogs answered in turn; the requests kept.
class TFileAnswers {
 public:
  // The hook captures this object, so the object must stay in scope, at the same address, while a
  // command may open a file dialog.
  explicit TFileAnswers(QStringList answers) : FAnswers(std::move(answers)) {
    FPrevious = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& name) {
      Requests.push_back(request);
      // Running out of answers counts as a cancelled dialog. The request is stored before this
      // point, so an unexpected extra dialog still shows up in Requests.
      if (FAnswers.isEmpty()) return false;
      name = FAnswers.takeFirst();
      // An empty answer is used up and cancels the dialog, so a list holding one empty string
      // means "opened once, then cancelled".
      return !name.isEmpty();
    });
  }
  // Puts back the hook that was found at construction, so nested objects must be destroyed in
  // reverse order, as block scopes do.
  ~TFileAnswers() { SetFileDialogHook(FPrevious); }
  std::vector<TZrFileDialogRequest> Requests;

 private:
  QStringList FAnswers;
  TZrFileDialogHook FPrevious;
};

class SoilEditTools : public TSheetFormTest {
 protected:
  // Gives each test a fresh form with the sample both in its sheets and in FCurrentData, which the
  // tests read directly. The read is checked with EXPECT because a gtest ASSERT cannot be used in
  // a function that returns a value.
  std::unique_ptr<TSoilEditForm> Opened() {
    TBoringLogData doc;
    EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kSample), doc, false));
    auto form = Loaded(doc);
    form->FCurrentData = doc;
    return form;
  }
};

}  // namespace

// --- clearing a sheet ---

TEST_F(SoilEditTools, ClearingAsksWithTheSheetTextAndNoChangesNothing) {
  auto form = Opened();
  // Both answers run on the same form, No first: the comparison after No needs the sheet still
  // filled, and Yes then empties it.
  for (const TSheetClearRow& row : SheetClearTable()) {
    TAdvStringGrid* grid = (*form).*row.Grid;
    const QString before = GridText(grid);
    Messages.Clear();
    Messages.SetAnswer(ZrMsgNo);
    form->ClearSheetOf(grid);
    EXPECT_EQ(Messages.Texts(), QStringList{QString::fromUtf16(row.Text) + u"のデータをクリアしますか?"_s});
    EXPECT_EQ(GridText(grid), before) << grid->objectName().toStdString();
    Messages.Clear();
    Messages.SetAnswer(ZrMsgYes);
    form->ClearSheetOf(grid);
    // The recorder was cleared just before, so a count of one shows that a confirmed clear asks
    // once and reports nothing afterwards.
    EXPECT_EQ(Messages.Count(), 1);
    // Emptied to its blank entry rows (the SPT sheet's test is a pair of rows).
    EXPECT_LE(grid->RowCount(), grid->FixedRows() + 2) << grid->objectName().toStdString();

  }
  // These two grids get no question at all. The messages are cleared each time so that one grid's
  // result cannot hide behind the other's.
  for (TAdvStringGrid* other : {form->LocalCoodinateSheet, form->SoilReferSheet}) {
    Messages.Clear();
    form->ClearSheetOf(other);
    EXPECT_TRUE(Messages.Texts().isEmpty());
  }
  Messages.Clear();
  // The argument may be a control that is not a grid; here the tab control is passed, and the call
  // must end without a question.
  form->ClearSheetOf(form->SheetPageControls);
  EXPECT_TRUE(Messages.Texts().isEmpty());
}

TEST_F(SoilEditTools, ClearingFromACellEditorCanBeUndone) {
  auto form = Opened();
  Messages.SetAnswer(ZrMsgYes);
  // A control inside the grid, as its cell editor, finds the grid through its parent.
  form->ClearSheetOf(new QLineEdit(form->SPTSheet));
  EXPECT_EQ(Messages.Texts(), QStringList{u"標準貫入試験シートのデータをクリアしますか?"_s});
  // The undo of a cleared sheet that held the sample's rows gives them back.
  TAdvStringGrid* grid = form->FaultSheet;
  // Looks for the first sheet with more than two data rows; with one fixed row that means at least
  // four rows in total. A sheet already emptied to two rows or fewer, as the SPT sheet should be
  // by now, is passed over. FaultSheet is only the fallback.
  for (const TSheetClearRow& row : SheetClearTable()) {
    TAdvStringGrid* candidate = (*form).*row.Grid;
    if (candidate != form->RockSoilEditSheet && candidate->RowCount() > candidate->FixedRows() + 2) {
      grid = candidate;
      break;
    }
  }
  const QString before = GridText(grid);
  // Stops the test when no sheet has enough rows, the fallback included, since clearing a nearly
  // blank sheet would prove nothing about undo.
  ASSERT_GT(grid->RowCount(), grid->FixedRows() + 2);
  // The SPT clear above may already have marked the form. Resetting the flag makes the later check
  // speak for this clear alone.
  form->ClearModified();
  form->ClearSheetOf(new QLineEdit(grid));
  EXPECT_NE(GridText(grid), before);
  EXPECT_TRUE(form->FModified) << grid->objectName().toStdString();
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(ZrControlTag(grid));
  ASSERT_NE(set, nullptr);
  // A single Undo must bring back the whole text, so the clear has to be recorded as one step and
  // not row by row.
  set->History()->Undo();
  EXPECT_EQ(GridText(grid), before) << grid->objectName().toStdString();
}

TEST_F(SoilEditTools, ClearingTheMaxCoreSheetResetsTheCoreRecoveryToo) {
  auto form = Opened();
  // The setting has to be switched before the document is loaded again, so that the sheets are
  // filled under it. The undo history is reset after the load, which makes the clear the step that
  // Undo takes back.
  form->FSetting.tabs.core_aquisition_rate_indipended = true;
  TBoringLogData doc = form->FCurrentData;
  form->LoadDocumentToSheets(doc);
  form->ResetUndo();
  const QString before = GridText(form->MaxCoreRQDSheet);
  Messages.SetAnswer(ZrMsgYes);
  form->ClearSheetOf(form->MaxCoreRQDSheet);
  EXPECT_EQ(Messages.Texts(), QStringList{u"最大コア長・RQDシートのデータをクリアしますか?"_s});
  // Clearing one sheet must leave the other with exactly one entry row below its fixed rows. The
  // undo further down is taken from the max core sheet's history, and only that sheet's text is
  // compared.
  EXPECT_EQ(form->CoreAquisitionRateSheet->RowCount(), form->CoreAquisitionRateSheet->FixedRows() + 1);
  TVarenAdvStringGridUndoSet* set = TVarenAdvStringGridUndoSet::FromTag(ZrControlTag(form->MaxCoreRQDSheet));
  ASSERT_NE(set, nullptr);
  set->History()->Undo();
  EXPECT_EQ(GridText(form->MaxCoreRQDSheet), before);
}

// --- the SPT commands ---

TEST_F(SoilEditTools, SptPrintAndExportCollectWithoutForcingAChange) {
  auto form = Opened();
  int printed = 0;
  int exported = 0;
  QString proposed;
  // ModalHook is static and this lambda holds references to locals, so it must be set back to
  // nullptr before the test returns.
  TSPTStrikingLogPrintDialog::ModalHook = [&printed](TSPTStrikingLogPrintDialog& dialog) {
    ++printed;
    EXPECT_EQ(dialog.Tests().size(), 52u);
    // The unit is changed and the dialog then rejected. The test expects FSetting.spt_unit_type to
    // be 2 afterwards, so the choice of unit outlives a cancel, while the document stays unmarked.
    dialog.UnitRadio->SetItemIndex(2);
    dialog.reject();
  };
  TSPTOutputCsvDialog::ModalHook = [&](TSPTOutputCsvDialog& dialog) {
    ++exported;
    EXPECT_EQ(dialog.Tests().size(), 52u);
    proposed = dialog.SaveCsvDialog.FileName;
    dialog.reject();
  };
  // Only the text of the path matters here: the export proposes the same folder and base name with
  // the extension changed, so "/site/BED0002.bdf" gives "/site/BED0002.txt".
  form->FSetting.current_path = u"/site/BED0002.bdf"_s;
  form->mzSPTStrikingPrintClick();
  form->mzExportSPTClick();
  TSPTStrikingLogPrintDialog::ModalHook = nullptr;
  TSPTOutputCsvDialog::ModalHook = nullptr;
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(exported, 1);
  EXPECT_EQ(proposed, u"/site/BED0002.txt"_s);
  EXPECT_EQ(form->FSetting.spt_unit_type, 2);
  EXPECT_FALSE(form->FModified);
  EXPECT_TRUE(Messages.Texts().isEmpty());
}

// --- the core photo link ---

TEST_F(SoilEditTools, CorePhotoLinkPresetsAnExistingPathAndMarksTheForm) {
  auto form = Opened();
  QTemporaryDir dir;
  const QString first = dir.filePath(u"core.cpd"_s);
  {
    // The inner block ends this object's hook before the next one is installed, so each dialog has
    // its own answers and request list.
    TFileAnswers answers({first});
    form->mfRelCoreImageClick();
    ASSERT_EQ(answers.Requests.size(), 1u);
    EXPECT_TRUE(answers.Requests.at(0).FileName.isEmpty());
    EXPECT_EQ(answers.Requests.at(0).Title, u"関連付けするコア写真管理ファイルの選択"_s);
    EXPECT_EQ(answers.Requests.at(0).Filter, u"コア写真管理ファイル(*.cpd)|*.cpd|すべてのファイル(*.*)|*.*"_s);
  }
  EXPECT_EQ(form->FCurrentData.CoreDataFile, first);
  EXPECT_TRUE(form->FModified);
  {
    // The empty answer cancels the dialog. The request must still offer the link stored by the
    // first call, and the stored link must survive the cancel.
    TFileAnswers answers({QString()});
    form->mfRelCoreImageClick();
    ASSERT_EQ(answers.Requests.size(), 1u);
    EXPECT_EQ(answers.Requests.at(0).FileName, first);
  }
  EXPECT_EQ(form->FCurrentData.CoreDataFile, first);
  // A .bdf save keeps the link; a public XML save does not carry it.
  ASSERT_TRUE(ZrWriteFileBytes(first, "core"));
  const TBoringLogData bdf = SavedAndReread(*form, dir.filePath(u"linked.bdf"_s));
  // Only the file name is compared, which leaves open how the folder part of the link is written
  // in the saved file.
  EXPECT_EQ(QFileInfo(bdf.CoreDataFile).fileName(), u"core.cpd"_s);
  const TBoringLogData xml = SavedAndReread(*form, dir.filePath(u"linked.xml"_s));
  EXPECT_TRUE(xml.CoreDataFile.isEmpty());
}

// --- the setting menus ---

TEST_F(SoilEditTools, MasterListsRefillTheCombosOnlyAfterAReportedChange) {
  auto form = Opened();
  QStringList steps;
  // The seam receives the name of each step the form reports, which lets the test see a refill
  // without inspecting the combos.
  form->ToolSeam = [&steps](const QString& step) { steps << step; };
  TCompanyListDialog::ModalHook = [](TCompanyListDialog& dialog) { dialog.CancelButton->click(); };
  form->msCompanyListClick();
  EXPECT_TRUE(steps.isEmpty());
  // The second run adds a company and confirms. The new entry must exist before its name is typed,
  // so the Add button comes first and OK last.
  TCompanyListDialog::ModalHook = [](TCompanyListDialog& dialog) {
    dialog.AddButton->click();
    dialog.NameEdit->setText(u"試験地質株式会社"_s);
    dialog.OkButton->click();
  };
  form->msCompanyListClick();
  TCompanyListDialog::ModalHook = nullptr;
  EXPECT_EQ(steps, QStringList{u"FillCompanyCombo"_s});
}

TEST_F(SoilEditTools, DisplaySettingsSaveApplyAndReloadWhatTheyChanged) {
  auto form = Opened();
  QTemporaryDir dir;
  // Points the settings at a file that does not exist yet in a temporary folder, so its mere
  // existence later tells whether the dialog's result was saved.
  form->FSettingPath = dir.filePath(u"bed_editor_setting.json"_s);
  QStringList steps;
  form->ToolSeam = [&steps](const QString& step) { steps << step; };
  // A rejected dialog must neither write the settings file nor reload a sheet.
  TSoilEditSheetSettingDialog::ModalHook = [](TSoilEditSheetSettingDialog& dialog) { dialog.reject(); };
  form->msViewSettingClick();
  EXPECT_FALSE(QFile::exists(form->FSettingPath));
  EXPECT_TRUE(steps.isEmpty());

  // OK with "core_aquisition_rate_indipended" switched: the file, and the two sheets again.
  const bool independent = form->FSetting.tabs.core_aquisition_rate_indipended;
  TSoilEditSheetSettingDialog::ModalHook = [independent](TSoilEditSheetSettingDialog& dialog) {
    // Picks the opposite of the current setting: when it is false, item 1 is chosen and the
    // setting must become true; when it is true, item 0 turns it off.
    dialog.CoreAquisitionRateRadios->SetItemIndex(independent ? 0 : 1);
    dialog.OkButton->click();
  };
  form->msViewSettingClick();
  EXPECT_TRUE(QFile::exists(form->FSettingPath));
  EXPECT_EQ(steps, (QStringList{u"LoadDrillingDataSheet"_s, u"LoadCoreAquisitionRateSheet"_s}));
  EXPECT_NE(form->FSetting.tabs.core_aquisition_rate_indipended, independent);

  // A changed "pore_loading_value_type": the loading sheet again, its modified flag as collected.
  steps.clear();
  const std::int32_t type = form->FSetting.pore_loading_value_type;
  TSoilEditSheetSettingDialog::ModalHook = [type](TSoilEditSheetSettingDialog& dialog) {
    // The item index is not the stored value: a type of 1 selects item 1 and other types select
    // item 0. The inequality checked below confirms that this really is a change.
    dialog.PoreLoadingValueTypeRadios->SetItemIndex(type == 1 ? 1 : 0);
    dialog.OkButton->click();
  };
  form->msViewSettingClick();
  EXPECT_EQ(steps, QStringList{u"LoadLoadingSheet"_s});
  EXPECT_NE(form->FSetting.pore_loading_value_type, type);
  // IsLoadingModified reports through its reference argument. Reloading the sheet for a new value
  // type must not make it look edited by the user.
  bool loadingModified = false;
  form->IsLoadingModified(loadingModified);
  EXPECT_FALSE(loadingModified);
  TSoilEditSheetSettingDialog::ModalHook = nullptr;
}

// --- the site-report import ---

namespace {

// The date dialog: ticks the days whose text begins with one of `days` and imports, or cancels
// when `days` is empty; the texts it offered kept.
class TDateAnswer {
 public:
  // The hook keeps its own copy of the days but writes to this object, which therefore has to
  // outlive the import command. The destructor sets the hook to nullptr instead of restoring an
  // earlier one, so two of these must not overlap.
  explicit TDateAnswer(QStringList days) {
    TSelImportDateDialog::ModalHook = [this, days](TSelImportDateDialog& dialog) {
      for (int i = 0; i < dialog.SelectList->count(); ++i) {
        QListWidgetItem* item = dialog.SelectList->item(i);
        Offered << item->text();
        // Matching by prefix lets a test give just the date, such as "2024/04/01", without the
        // text that follows it. A day that matches no item is silently ignored.
        for (const QString& day : days)
          if (item->text().startsWith(day)) item->setCheckState(Qt::Checked);
      }
      // Shot is read when the dialog opens, so a test may set it after constructing the object.
      // Pending events are processed first so that the picture shows the ticks just made.
      if (const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !folder.isEmpty() && !Shot.isEmpty()) {
        QApplication::processEvents();
        dialog.grab().save(QDir(folder).filePath(Shot + u".png"_s));
      }
      // The texts have been collected by now, so Offered is filled even on a cancel. With days
      // given, Import is clicked whether or not one of them matched.
      if (days.isEmpty()) dialog.CancelButton->click();
      else dialog.ImportButton->click();
    };
  }
  ~TDateAnswer() { TSelImportDateDialog::ModalHook = nullptr; }
  QStringList Offered;
  QString Shot;  // with ZR_SCREENSHOT_DIR set, the dialog's picture is kept under this name
};

// Keeps the record order and any duplicates; a record without a date gives an empty string, which
// the undated-day test counts.
QStringList DailyDates(const TBoringLogDataLists& lists) {
  QStringList dates;
  for (const TDateDrillingInfo& record : lists.DateDrillingInfos) dates << record.Date;
  return dates;
}

class SoilEditSiteReport : public SoilEditTools {
 protected:
  void SetUp() override {
    SoilEditTools::SetUp();
    // The environment belongs to the whole process, so the variables set for the bridge library
    // are removed again in TearDown, which gtest also runs after a failed assertion.
    qputenv("ZR_FAKE_REPORTBRIDGE_LOG", FLog.toUtf8());
  }
  void TearDown() override {
    qunsetenv("ZR_FAKE_REPORTBRIDGE_LOG");
    qunsetenv("ZR_FAKE_IMPORT_FAIL");
    qunsetenv("ZR_FAKE_IMPORT_SURVEY");
    qunsetenv("ZR_FAKE_IMPORT_BORING");
    SoilEditTools::TearDown();
  }
  // Copies the given library to the name and folder used for the bridge. QFile::copy does not
  // overwrite, so an earlier copy is removed first.
  void Install(const char* library) {
    const QString target = QDir(FHome.Root()).filePath(u"libReportbridge.so"_s);
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(library), target));
  }
  // The sample with the report's survey and boring names.
  std::unique_ptr<TSoilEditForm> OpenedAs(const QString& survey, const QString& boring) {
    // The names are set before loading so that the sheets and FCurrentData agree. When they equal
    // the report's names, the import asks no question about a mismatch.
    TBoringLogData doc;
    EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kSample), doc, false));
    doc.Info.SurveyName = survey;
    doc.Info.BoringName = boring;
    auto form = Loaded(doc);
    form->FCurrentData = doc;
    return form;
  }
  // A missing log gives an empty list, so callers must check for that before using back(). Empty
  // parts are skipped so that a final line feed does not hide the last call.
  QStringList LogLines() const {
    QFile log(FLog);
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  // FDir must stay declared before FLog, because members are initialised in declaration order and
  // FLog's path is built from FDir.
  QTemporaryDir FDir;
  QString FLog = FDir.filePath(u"calls.log"_s);
};

}  // namespace

TEST_F(SoilEditSiteReport, TwoChosenDaysComeIntoTheDailyListsOfTheNewCurrentDocument) {
  Install(ZR_REPORTBRIDGE);
  TBoringLogData report;
  ASSERT_TRUE(ReadSiteReportFile(ZrTestDataPath(u"reportbridge/report-100.srd"_s), report));
  // The names come from the report itself, so the import is expected to run through without a
  // message.
  auto form = OpenedAs(report.Info.SurveyName, report.Info.BoringName);
  const QStringList before = DailyDates(form->FCurrentData.DataLists);
  TFileAnswers files({ZrTestDataPath(u"reportbridge/report-100.srd"_s)});
  TDateAnswer dates({u"2024/04/01"_s, u"2024/04/02"_s});
  form->mfImportFromSrdClick();
  EXPECT_TRUE(Messages.Texts().isEmpty()) << Messages.Texts().join(u'\n').toStdString();
  ASSERT_EQ(files.Requests.size(), 1u);
  EXPECT_EQ(files.Requests.at(0).Filter, u"ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s);
  EXPECT_GE(dates.Offered.size(), 2);
  // The dialog shows dates with slashes while the document stores them with hyphens: "2024/04/01"
  // is ticked and "2024-04-01" is looked up.
  const QStringList current = DailyDates(form->FCurrentData.DataLists);
  EXPECT_TRUE(current.contains(u"2024-04-01"_s));
  EXPECT_TRUE(current.contains(u"2024-04-02"_s));
  EXPECT_FALSE(before.contains(u"2024-04-01"_s));
  // Reading the sheets back must give the same dates in the same order as FCurrentData, so the
  // import has reached both.
  EXPECT_EQ(DailyDates(Collected(*form)), current);
  EXPECT_TRUE(form->FModified);
}

TEST_F(SoilEditSiteReport, TheUndatedDayIsOfferedAsSuchAndImports) {
  Install(ZR_REPORTBRIDGE);
  TBoringLogData report;
  ASSERT_TRUE(ReadSiteReportFile(ZrTestDataPath(u"reportbridge/report-100.srd"_s), report));
  auto form = OpenedAs(report.Info.SurveyName, report.Info.BoringName);
  const TBoringLogDataLists before = form->FCurrentData.DataLists;
  TFileAnswers files({ZrTestDataPath(u"reportbridge/report-100.srd"_s)});
  TDateAnswer dates({u"日付なし : "_s});
  dates.Shot = u"import-date-dialog-report"_s;
  form->mfImportFromSrdClick();
  EXPECT_TRUE(Messages.Texts().isEmpty()) << Messages.Texts().join(u'\n').toStdString();
  ASSERT_EQ(dates.Offered.size(), 3);
  EXPECT_TRUE(dates.Offered.at(0).startsWith(u"2024/04/01 : "_s));
  EXPECT_TRUE(dates.Offered.at(1).startsWith(u"2024/04/02 : "_s));
  EXPECT_TRUE(dates.Offered.at(2).startsWith(u"日付なし : "_s)) << dates.Offered.at(2).toStdString();
  for (const QString& offered : dates.Offered) EXPECT_FALSE(offered.contains(u"1899"_s));
  // The day came in as a record without a date; the dated days stay as they were.
  QStringList imported = DailyDates(form->FCurrentData.DataLists);
  // The sample may already hold undated records, so the count is compared with the earlier one
  // plus one. With the undated entries removed, the remaining dates must match in order and
  // number.
  EXPECT_EQ(imported.count(QString()), DailyDates(before).count(QString()) + 1);
  imported.removeAll(QString());
  QStringList datedBefore = DailyDates(before);
  datedBefore.removeAll(QString());
  EXPECT_EQ(imported, datedBefore);
  EXPECT_TRUE(form->FModified);
}

TEST_F(SoilEditSiteReport, AnotherBoringNameAsksAndNoStopsTheImport) {
  Install(ZR_FAKE_IMPORTBRIDGE);
  auto form = OpenedAs(u"調査"_s, u"No.1"_s);
  // The survey names agree and only the boring names differ, "No.1" against "No.2", so one
  // mismatch is enough to raise the question.
  qputenv("ZR_FAKE_IMPORT_SURVEY", u"調査"_s.toUtf8());
  qputenv("ZR_FAKE_IMPORT_BORING", u"No.2"_s.toUtf8());
  const QString sheet = GridText(form->DateDrillingInfoSheet);
  TFileAnswers files({FLog});
  TDateAnswer dates({u"2024/04/01"_s});
  form->mfImportFromSrdClick();
  // No answer is set in this test, so it relies on the recorder's default reply stopping the
  // import.
  EXPECT_EQ(Messages.Texts(), (QStringList{u"調査名あるいはボーリング名が一致しません。インポートを続けますか?"_s,
                                           u"インポートを中止しました"_s}));
  // The question comes before the date dialog, which therefore must not have opened.
  EXPECT_TRUE(dates.Offered.isEmpty());
  EXPECT_EQ(GridText(form->DateDrillingInfoSheet), sheet);
  // The last call logged must be the flush, even though the import was abandoned.
  EXPECT_EQ(LogLines().back(), u"flush"_s);
}

TEST_F(SoilEditSiteReport, EachFailureKeepsTheSheetsAndReleasesTheLibrary) {
  struct TRow {
    const char* Fail;
    const char16_t* Message;
    // Only a failed load leaves the form unmarked. From the later stages on the form is marked,
    // although no daily record has changed.
    bool Modified;
  };
  const TRow rows[] = {
      {"load", u"ボーリング日報の読み込みに失敗しました", false},
      {"info", u"ボーリング情報を得られませんでした", true},
      {"dates", u"日々の情報を得られませんでした", true},
      {"import", u"インポートに失敗しました", true},
      {"", nullptr, true},  // the date dialog cancelled
  };
  Install(ZR_FAKE_IMPORTBRIDGE);
  qputenv("ZR_FAKE_IMPORT_SURVEY", u"調査"_s.toUtf8());
  qputenv("ZR_FAKE_IMPORT_BORING", u"No.1"_s.toUtf8());
  for (const TRow& row : rows) {
    // Each row gets its own form, log and message list, so the modified flag or calls of one
    // failure cannot leak into the next.
    auto form = OpenedAs(u"調査"_s, u"No.1"_s);
    qputenv("ZR_FAKE_IMPORT_FAIL", row.Fail);
    QFile::remove(FLog);
    Messages.Clear();
    const QString sheet = GridText(form->DateDrillingInfoSheet);
    const TBoringLogData current = form->FCurrentData;
    TFileAnswers files({FLog});
    // A row without a message passes an empty day list, which makes the date dialog cancel; the
    // other rows tick a day and would import if their stage did not fail.
    TDateAnswer dates(row.Message ? QStringList{u"2024/04/01"_s} : QStringList{});
    form->mfImportFromSrdClick();
    EXPECT_EQ(Messages.Texts(), row.Message ? QStringList{QString::fromUtf16(row.Message)} : QStringList()) << row.Fail;
    EXPECT_EQ(GridText(form->DateDrillingInfoSheet), sheet) << row.Fail;
    EXPECT_EQ(DailyDates(form->FCurrentData.DataLists), DailyDates(current.DataLists)) << row.Fail;
    EXPECT_EQ(form->FModified, row.Modified) << row.Fail;
    // Guards the call to back() on the next line, which is undefined for an empty list.
    ASSERT_FALSE(LogLines().isEmpty()) << row.Fail;
    EXPECT_EQ(LogLines().back(), u"flush"_s) << row.Fail;
  }
}

// --- the data check ---

namespace {

QStringList ErrorMessages() {
  QStringList messages;
  for (int i = 0; i < GetErrorCount(); ++i) messages << GetError(i).Message;
  return messages;
}

// The result window stays open after the check command returns, so tests that run the check close
// it themselves. Events are processed to let the closing finish before the form goes away.
void CloseCheckWindow() {
  if (CheckDialog) CheckDialog->close();
  QApplication::processEvents();
}

}  // namespace

TEST_F(SoilEditTools, DataCheckRunsTheChecksInTheListOrderAndFillsTheResultWindow) {
  auto form = Opened();
  QStringList steps;
  form->ToolSeam = [&steps](const QString& step) { steps << step; };
  form->mzCheckDataClick();
  const QStringList table = {
      u"CheckBedHeader"_s, u"CheckRockSoilSheet"_s, u"CheckColorSheet"_s, u"CheckObservationSheet"_s,
      u"CheckObservationUnderlines"_s, u"CheckSPTSheet"_s, u"CheckSPTDetailSheet"_s, u"CheckLugeonSheet"_s,
      u"CheckDensityConsistencySheet"_s, u"CheckHardnessTable"_s, u"CheckCoreShapeTable"_s, u"CheckCrackTable"_s,
      u"CheckWeatheringTable"_s, u"CheckAlterationTable"_s, u"CheckCrushingTable"_s, u"CheckRockClassTable"_s,
      u"CheckHardnessSheet"_s, u"CheckCoreShapeSheet"_s, u"CheckCrackSheet"_s, u"CheckWeatheringSheet"_s,
      u"CheckAlterationSheet"_s, u"CheckCrushingSheet"_s, u"CheckRockClassSheet"_s, u"CheckLoadingTestSheet"_s,
      u"CheckPermeabilitySheet"_s, u"CheckPWaveSheet"_s, u"CheckSWaveSheet"_s, u"CheckOtherSiteTestSheet"_s,
      u"CheckSamplingSheet"_s, u"CheckEngineeringClassSheet"_s, u"CheckGeologicalAgeSheet"_s,
      u"CheckFormationSheet"_s, u"CheckDailyWaterLevelSheet"_s, u"CheckDailyDrillingSheet"_s,
      u"CheckPoreProtectionSheet"_s, u"CheckDrillingWaterSheet"_s, u"CheckTubeBitSheet"_s, u"CheckPressingSheet"_s,
      u"CheckRotationSheet"_s, u"CheckWaterSupplySheet"_s, u"CheckFaultSheet"_s, u"CheckMaxCoreRQDSheet"_s,
      u"CheckCoreMassSheet"_s, u"CheckProtectionTubeSheet"_s, u"CheckMeasuringEquipmentSheet"_s,
      u"CheckGroundwaterLoggingSheet"_s, u"CheckGroundwaterLoggingResults"_s, u"CheckRemarkSheet"_s,
      u"CheckFreeInfoSheet"_s};
  // The whole list is compared, so a check that is added, dropped or moved fails the test and the
  // table has to be updated with it.
  EXPECT_EQ(steps, table);
  // Without corrections nothing is asked, and the form is marked all the same.
  EXPECT_TRUE(Messages.Texts().isEmpty()) << Messages.Texts().join(u'\n').toStdString();
  EXPECT_TRUE(form->FModified);
  ASSERT_TRUE(CheckDialog);
  // One heading row plus one row per error and warning, but never fewer than two rows: no findings
  // give 2, while three errors and two warnings give 6.
  EXPECT_EQ(CheckDialog->ErrorSheet->RowCount(), std::max(2, 1 + GetErrorCount() + GetWarningCount()));
  CloseCheckWindow();
}

TEST_F(SoilEditTools, DataCheckReportsDeepItemsAndLugeonPointsWithoutPressure) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kSample), doc, false));
  // The depths below depend on this length: a fault from 52.00 to 53.00 starts above 52.21 and
  // ends 0.79 below it, which must be reported exactly once. The Lugeon test at 10.00 to 15.00
  // lies well within it.
  ASSERT_EQ(doc.Info.TotalLength.GetText(), u"52.21"_s);
  TFaultFractureClass fault;
  fault.UpperDepth = TDepth(u"52.00"_s);
  fault.Depth = TDepth(u"53.00"_s);
  fault.CharacterCode = 1;
  doc.DataLists.FaultFractureClasses.push_back(fault);
  TLugeon test;
  test.UpperDepth = TDepth(u"10.00"_s);
  test.Depth = TDepth(u"15.00"_s);
  test.TestNo = 1;
  doc.DataLists.Lugeons.push_back(test);
  TLugeonStep step;
  // The shared TestNo ties the step to its test. Injection is filled and the pressure left unset,
  // so the pressure error must appear and the injection error must not.
  step.TestNo = 1;
  step.Injection = u"1.50"_s;
  doc.DataLists.LugeonSteps.push_back(step);
  auto form = Loaded(doc);
  form->FCurrentData = doc;
  form->mzCheckDataClick();
  const QStringList errors = ErrorMessages();
  EXPECT_EQ(errors.count(u"総削孔長より深い深度があります"_s), 1) << errors.join(u'\n').toStdString();
  EXPECT_TRUE(errors.contains(u"有効圧力が設定されていません"_s)) << errors.join(u'\n').toStdString();
  EXPECT_FALSE(errors.contains(u"注入量が設定されていません"_s));
  CloseCheckWindow();
}

TEST_F(SoilEditTools, DataCheckCorrectionsReachTheSheetsOnlyOnYes) {
  TBoringLogData doc;
  ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + kSample), doc, false));
  ASSERT_FALSE(doc.DataLists.RockSoils.empty());
  // The appended character gives the data check something to correct. The altered name is kept to
  // compare with what the sheets show afterwards.
  const QString odd = doc.DataLists.RockSoils.front().Name + u"①"_s;
  doc.DataLists.RockSoils.front().Name = odd;
  for (int answer : {ZrMsgNo, ZrMsgYes}) {
    auto form = Loaded(doc);
    form->FCurrentData = doc;
    // Confirms that loading and collecting alone leave the odd name intact; otherwise a changed
    // name after Yes would not prove that the correction did it.
    ASSERT_EQ(Collected(*form).RockSoils.front().Name, odd);
    Messages.Clear();
    Messages.SetAnswer(answer);
    form->mzCheckDataClick();
    EXPECT_EQ(Messages.Texts(), QStringList{u"修正結果を編集に反映しますか?"_s});
    const QString shown = Collected(*form).RockSoils.front().Name;
    if (answer == ZrMsgYes) EXPECT_NE(shown, odd);
    else EXPECT_EQ(shown, odd);
    // The current document is not replaced.
    EXPECT_EQ(form->FCurrentData.DataLists.RockSoils.front().Name, odd);
    CloseCheckWindow();
  }
}

TEST_F(SoilEditTools, TheManualIsTheEditorsPdfBesideTheProgramAndAMissingOneSaysNothing) {
  auto form = Opened();
  // The path is built from the test's own root folder, where this test puts no manual, so the
  // click below covers the case of a missing file.
  EXPECT_EQ(ManualFilePath(QString::fromUtf16(kEditorManualFile)),
            QDir(FHome.Root()).filePath(u"ZV柱状図編集 マニュアル.pdf"_s));
  form->mhManualClick();
  EXPECT_TRUE(Messages.Texts().isEmpty());
}

TEST_F(SoilEditTools, EveryMasterListCancelledRefillsNothingAndAnAddedMachineRefillsItsCombos) {
  auto form = Opened();
  QStringList steps;
  form->ToolSeam = [&steps](const QString& step) { steps << step; };
  // All three dialogs are cancelled first on the same form, so the single step expected at the end
  // can only come from the confirmed machine.
  TAgencyDialog::ModalHook = [](TAgencyDialog& dialog) { dialog.CancelButton->click(); };
  TEngineerListDialog::ModalHook = [](TEngineerListDialog& dialog) { dialog.CancelButton->click(); };
  TMachineListDialog::ModalHook = [](TMachineListDialog& dialog) { dialog.CancelButton->click(); };
  form->msAgencyListClick();
  form->msEngineerListClick();
  form->msMachineListClick();
  EXPECT_TRUE(steps.isEmpty());
  TMachineListDialog::ModalHook = [](TMachineListDialog& dialog) {
    dialog.AddButton->click();
    dialog.NameEdit->setText(u"試験ボーリングマシン"_s);
    dialog.OkButton->click();
  };
  form->msMachineListClick();
  TAgencyDialog::ModalHook = nullptr;
  TEngineerListDialog::ModalHook = nullptr;
  TMachineListDialog::ModalHook = nullptr;
  EXPECT_EQ(steps, QStringList{u"FillMachineCombos"_s});
}

// --- the in-situ test import ---

TEST_F(SoilEditTools, InSituImportCancelledKeepsTheSheetsAndMarksTheForm) {
  auto form = Opened();
  const QString permeability = GridText(form->PermeabilitySheet);
  const QString lugeon = GridText(form->LugeonMainSheet);
  QStringList captions;
  // Returning false stands for a cancelled folder dialog, and the path argument is left as it was.
  // The hook refers to the local captions list, so the previous hook is restored right after the
  // command.
  const TZrFolderBrowserHook previous = SetFolderBrowserHook([&captions](const QString& caption, QString&) {
    captions << caption;
    return false;
  });
  form->mfImportSiteTestClick();
  SetFolderBrowserHook(previous);
  EXPECT_EQ(captions, QStringList{u"読み込むフォルダーを指定してください"_s});
  EXPECT_EQ(GridText(form->PermeabilitySheet), permeability);
  EXPECT_EQ(GridText(form->LugeonMainSheet), lugeon);
  // The form is marked even though the import was cancelled and both sheets compared here kept
  // their text.
  EXPECT_TRUE(form->FModified);
}
