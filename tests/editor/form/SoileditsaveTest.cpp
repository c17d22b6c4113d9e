/*
 * Drives the window's save, Save As, format change and close query end to end, and calls a few of
 * the checks behind them directly. A case opens a delivered sample in a real form, answers the
 * dialogs through objects that live for one block, then compares document texts, files on disk and
 * recorded messages. Message boxes answer No unless a case queued an answer, so the queue has to
 * be filled before the call that asks. The save-step hook, the file dialog hook and the sheet
 * stores are shared by the whole process: hooks are put back after use, and saved files are read
 * by the exchange reader instead of a second window.
 */
#include "Soileditsave.h"

#include "SoileditsampleFixture.h"

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "SelVerAgencyDlg.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "Soileditfrm_basicinfo.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"
#include "ZrModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The file dialogs answer with Next (empty: cancel) and remember what they were asked.
struct TFileAnswer {
  // The hook captures this object's address, so the object has to stay where it was made until its
  // destructor puts the earlier hook back.
  TFileAnswer() {
    FPrevious = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      // Cancelled requests count too, so Runs tells whether the dialog was asked for at all, not
      // whether a name came of it.
      ++Runs;
      Proposed = request.FileName;
      // An empty Next returns before fileName is set, which the caller sees as a cancelled dialog.
      if (Next.isEmpty()) return false;
      fileName = Next;
      return true;
    });
  }
  // Nested answers have to end in the reverse order of their making, as block scope does it;
  // otherwise a hook to a destroyed object would be put back.
  ~TFileAnswer() { SetFileDialogHook(FPrevious); }
  QString Next;
  QString Proposed;
  int Runs = 0;
  TZrFileDialogHook FPrevious;
};

QString Caption(const TSoilEditForm& form) { return form.windowTitle(); }

// Taken by value because the writer gets a document it may change; the caller's stays as it was.
// Writing in the document's own version makes the text usable as an equality test: two documents
// with the same text count as the same.
QString BedText(TBoringLogData data) {
  QString text;
  const TBoringVersion target = data.Version;
  WriteBedText(text, data, target);
  return text;
}

// xmllint reads neither the public files' Shift_JIS variant nor the UTF-16 DTDs: both are
// checked as UTF-8 copies.
bool Utf8Copy(const QString& path, const QString& copy) {
  const QByteArray bytes = ZrReadFileBytes(path);
  // The XML declaration is cut off up to and including its "?>" (hence end + 2), since it would
  // name the old encoding; a file without one is reported as a failure.
  const qsizetype end = bytes.indexOf("?>");
  if (end < 0) return false;
  QString text;
  if (!ZrDecodeText(bytes.mid(end + 2), TZrTextEncoding::ShiftJis, text, TZrCodecMode::Strict).Ok) return false;
  // The new declaration has to say UTF-8, because the body that follows is re-encoded to it.
  return ZrWriteFileBytes(copy, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text.toUtf8());
}

bool Utf8Dtd(const QString& path, const QString& copy) {
  const QByteArray utf16 = ZrReadFileBytes(path);
  // fromUtf16 counts code units and the array counts bytes, so the size is halved: 10 bytes are 5
  // units.
  QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
  // A byte order mark that is still in the text is dropped, so that the copy begins with the DTD's
  // own first character.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return !text.isEmpty() && ZrWriteFileBytes(copy, text.toUtf8());
}

// The shared home plus a window on a delivered sample. The sample is opened from its own place,
// not from a copy, so the cases save under the temporary folder.
class SoilEditSaveTest : public TSoilEditHomeTest<> {
 protected:
  // The step hook outlives a test, so it is cleared here as well: a case that an ASSERT ended
  // early would otherwise leave its refused rename to the next test.
  void TearDown() override {
    SetSaveStepHook({});
    TSoilEditHomeTest::TearDown();
  }
  std::unique_ptr<TSoilEditForm> ShowSample(const QString& name) {
    // Has to exist before the form is made and shown, so that the tab question finds its answer;
    // it ends with this function, and a question raised later needs an answer of its own.
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    auto form = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + name)});
    form->CloseHook = [] {};
    form->show();
    return form;
  }
  // Opens the file in the form as the open command does, the tab question answered.
  static bool Reopen(TSoilEditForm& form, const QString& path) {
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    return form.OpenDocumentFile(path, 2);
  }
};

// Opened by the cases that need just one file. The lost-data cases depend on its having SPT
// records.
const char16_t kSpt[] = u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml";

// --- Save As of every sample, both forms ---

TEST_F(SoilEditSaveTest, EverySampleSavedAsBothFormsReopensAsTheSameDocument) {
  // Empty where the tool isn't installed; the DTD check is then left out and the rest of the case
  // still runs.
  const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  const QStringList names = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  // Without this an empty folder would let the loop run zero times and the case pass.
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    auto form = ShowSample(name);
    // Two references are kept: this one is the window's document, which a save must not alter, and
    // the one read straight from the sample below is what the saved files must read back as.
    const QString expected = BedText(form->FCurrentData);
    const TBoringVersion version = form->FCurrentData.Version;
    // Nothing was edited: both forms read back as the file itself.
    TBoringLogData plain;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + name), plain, false));
    const QString saved = BedText(plain);
    // The ending picks the form of the file, and the upper-case one checks that its case doesn't
    // matter. Both saves come from the same window, so the second also shows that the first left
    // it usable.
    for (const QString& file : {u"x.bdf"_s, u"x.XML"_s}) {
      SCOPED_TRACE(file.toStdString());
      const QString path = PathOf(file);
      // The same two names serve for each sample; a file left by the one before would satisfy the
      // existence check even if this save wrote nothing.
      QFile::remove(path);
      {
        TFileAnswer answer;
        answer.Next = path;
        form->mfSaveAsClick();
        EXPECT_EQ(answer.Runs, 1);
      }
      ASSERT_TRUE(QFile::exists(path));
      EXPECT_EQ(form->FSetting.current_path, path);
      EXPECT_FALSE(Caption(*form).contains(u" *変更あり*"_s)) << Caption(*form).toStdString();
      // The saved document did not replace the current one.
      EXPECT_EQ(BedText(form->FCurrentData), expected);
      // Read by the exchange reader: a second window would take over the sheet stores the
      // first one still saves from.
      TBoringLogData reread;
      ASSERT_TRUE(ReadBedFile(path, reread, false));
      EXPECT_EQ(BedText(reread), saved);
      // Only the XML form can be handed to xmllint.
      if (file.endsWith(u".XML"_s) && !xmllint.isEmpty()) {
        const QString dtd = PathOf(u"check.dtd"_s);
        const QString checked = PathOf(u"check.xml"_s);
        // The DTD follows the version the sample was opened in, so 3.00 and 4.00 files are each
        // held against their own.
        ASSERT_TRUE(Utf8Dtd(ZrTestDataPath(u"dtd/"_s + BedDtdName(version, false) + u".DTD"_s), dtd));
        ASSERT_TRUE(Utf8Copy(path, checked));
        QProcess process;
        process.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, checked});
        // Fails after a minute, or when the process didn't start, rather than reading an exit code
        // that means nothing.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().left(2000).toStdString();
      }
    }
  }
}

TEST_F(SoilEditSaveTest, SaveOnANewDocumentAsksForANameAndSaveAsProposesTheContainer) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  // An empty file name is what makes the document count as a new one.
  form->SetCurrentFileName(QString());
  {
    TFileAnswer answer;  // cancelled
    form->mfSaveClick();
    EXPECT_EQ(answer.Runs, 1);
  }
  EXPECT_TRUE(form->FSetting.current_path.isEmpty());
  // Save As proposes the current name as a container, whatever the current form.
  for (const char16_t* current : {u"doc.xml", u"doc.XML", u"doc.bdf"}) {
    SCOPED_TRACE(QString::fromUtf16(current).toStdString());
    // Set directly, without a save, since only the proposed name matters here: doc.xml, doc.XML
    // and doc.bdf must all come out as doc.bdf.
    form->FSetting.current_path = PathOf(QString::fromUtf16(current));
    // Next stays empty, so the dialog is cancelled and the current path has to survive it.
    TFileAnswer cancel;
    form->mfSaveAsClick();
    EXPECT_EQ(cancel.Proposed, PathOf(u"doc.bdf"_s));
    EXPECT_EQ(form->FSetting.current_path, PathOf(QString::fromUtf16(current)));
  }
  // Save with a current path writes there without asking; the path stays.
  form->FSetting.current_path = PathOf(u"here.bdf"_s);
  // Watches only: if the save did ask, Runs would be 1 and the empty answer would cancel it.
  TFileAnswer answer;
  form->mfSaveClick();
  EXPECT_EQ(answer.Runs, 0);
  EXPECT_TRUE(QFile::exists(PathOf(u"here.bdf"_s)));
  EXPECT_EQ(form->FSetting.current_path, PathOf(u"here.bdf"_s));
}

// --- the checks ---

TEST_F(SoilEditSaveTest, LostKindIsListedAndEitherStopsOrSavesWithoutIt) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  // The precondition of the case: a kind that was empty from the start can't be lost.
  ASSERT_FALSE(form->FCurrentData.DataLists.SPTs.empty());
  const QString path = PathOf(u"spt.bdf"_s);
  ASSERT_TRUE(form->SaveDocumentAs(path));
  // Taken before the sheet is cleared, to show later that the stopped save left the file byte for
  // byte.
  const QByteArray bytes = ZrReadFileBytes(path);
  // Empties the sheet, so the save now finds no records of a kind the opened file had.
  form->InitSPTSheet();

  QString listed;
  {
    TModalAnswer<TDisappearanceDialog> keep([&](TDisappearanceDialog& d) {
      listed = d.ErrList->toPlainText();
      d.CancelButton->click();  // "保存しない"
    });
    EXPECT_FALSE(form->SaveDocumentAs(path));
    EXPECT_EQ(keep.Runs, 1);
  }
  // Compared as a whole line of the list, so other lines may stand beside it but a longer text
  // containing it won't do.
  EXPECT_TRUE(listed.split(u'\n').contains(u"標準貫入試験のデータが無くなっています"_s)) << listed.toStdString();
  EXPECT_EQ(ZrReadFileBytes(path), bytes);
  EXPECT_TRUE(form->IsDocumentModified());

  // Forcing the save raises a second question; without this Yes the recorder would answer No and
  // the save would stop there.
  Messages.QueueAnswers({ZrMsgYes});  // "保存しても宜しいですか?"
  {
    TModalAnswer<TDisappearanceDialog> save([](TDisappearanceDialog& d) { d.ForceSaveButton->click(); });
    EXPECT_TRUE(form->SaveDocumentAs(path));
  }
  TBoringLogData saved;
  ASSERT_TRUE(ReadBedFile(path, saved, false));
  EXPECT_TRUE(saved.DataLists.SPTs.empty());
  // Only the emptied kind may be missing; the layers still have to be in the file.
  EXPECT_FALSE(saved.DataLists.RockSoils.empty());
}

TEST(SoilEditSaveChecks, LostDataLineOnlyForAKindThatEmptied) {
  struct Case {
    std::size_t Before, After;
    bool Line;
  };
  // Only some-to-none gives a line: 3 to 0 is reported, while 2 to 1, a partial loss, is not, nor
  // is a kind that was empty before (0 to 0, 0 to 2).
  for (const Case& c : {Case{3, 0, true}, Case{0, 0, false}, Case{0, 2, false}, Case{2, 1, false}}) {
    QStringList lines;
    AddLostDataMessage(c.Before, c.After, lines, u"標準貫入試験"_s);
    EXPECT_EQ(lines, c.Line ? QStringList{u"標準貫入試験のデータが無くなっています"_s} : QStringList{});
  }
  // Pins the order of the table at three places, so that an entry inserted or dropped between them
  // shows up here.
  EXPECT_EQ(QString::fromUtf16(kLostDataKinds[0].Kind), u"掘進情報"_s);
  EXPECT_EQ(QString::fromUtf16(kLostDataKinds[13].Kind), u"標準貫入試験"_s);
  EXPECT_EQ(QString::fromUtf16(kLostDataKinds[35].Kind), u"観測機器"_s);
}

TEST_F(SoilEditSaveTest, OverlappingObservationNotesAskAndYesStops) {
  // Never shown and given no file: the check works on the document passed to it, and the form is
  // only its other argument.
  TSoilEditForm form;
  auto note = [](const char* top, const char* bottom) {
    TRangeDepthTextObject n;
    n.UpperDepth = TDepth(QString::fromLatin1(top));
    n.Depth = TDepth(QString::fromLatin1(bottom));
    return n;
  };
  TBoringLogData touching;
  // One article ends at 2.00 and the next starts at 2.00; a shared boundary is no overlap and must
  // not ask.
  touching.DataLists.ObservationNotes = {note("1.00", "2.00"), note("2.00", "3.00")};
  EXPECT_TRUE(CheckObservationOverlap(form, touching));
  EXPECT_EQ(Messages.Count(), 0);
  TBoringLogData overlapping;
  // The first article ends at 2.50, the second starts at 2.00, so they share half a metre of
  // depth.
  overlapping.DataLists.ObservationNotes = {note("1.00", "2.50"), note("2.00", "3.00")};
  // One answer for two calls: the first gets Yes, the second falls back to No. The question asks
  // whether to give up saving, so Yes returns false and No returns true.
  Messages.QueueAnswers({ZrMsgYes});
  EXPECT_FALSE(CheckObservationOverlap(form, overlapping));
  EXPECT_TRUE(CheckObservationOverlap(form, overlapping));  // No goes on
  ASSERT_EQ(Messages.Count(), 2);
  EXPECT_EQ(Messages.Texts().first(), u"観察記事の範囲が重複しています。保存を取りやめしますか?"_s);

  // An article whose upper end lies below its lower end asks the same way.
  for (const auto& [answer, goesOn] : {std::pair{ZrMsgYes, false}, std::pair{ZrMsgNo, true}}) {
    TBoringLogData reversed;
    // The depths have to be compared as numbers: 30.00 is below 7.90, but as text "30.00" sorts
    // before "7.90" and the reversal would go unseen. Exactly one message is expected, so the pair
    // must not be reported as an overlap too.
    reversed.DataLists.ObservationNotes = {note("1.00", "2.00"), note("30.00", "7.90")};
    Messages.Clear();
    Messages.QueueAnswers({answer});
    EXPECT_EQ(CheckObservationOverlap(form, reversed), goesOn);
    ASSERT_EQ(Messages.Count(), 1);
    EXPECT_EQ(Messages.Texts().first(), u"観察記事の範囲が逆転しています。保存を取りやめしますか?"_s);
  }
  TBoringLogData level;
  // Start and end at the same depth is not reversed; only a start strictly below its end asks.
  level.DataLists.ObservationNotes = {note("2.00", "2.00")};
  Messages.Clear();
  EXPECT_TRUE(CheckObservationOverlap(form, level));
  EXPECT_EQ(Messages.Count(), 0);

  // Through the save: No goes on to the write.
  auto shown = ShowSample(QString::fromUtf16(kSpt));
  TBoringLogDataLists withNotes = shown->FCurrentData.DataLists;
  withNotes.ObservationNotes = overlapping.DataLists.ObservationNotes;
  // The layer sheet with its article column hidden hands the notes back as they are.
  shown->FSetting.soil_edit_columns.observed_article = false;
  // Loaded after the column is switched off, because the load is what brings the notes into the
  // sheet under that setting.
  shown->LoadRockSoilSheet(withNotes);
  Messages.Clear();
  // Nothing is queued, so the overlap question gets No and the file is written.
  EXPECT_TRUE(shown->SaveDocumentAs(PathOf(u"notes.bdf"_s)));
  EXPECT_EQ(Messages.Count(), 1);
  Messages.QueueAnswers({ZrMsgYes});
  EXPECT_FALSE(shown->SaveDocumentAs(PathOf(u"stopped.bdf"_s)));
  // The question comes before the write: after a Yes not even an empty file may exist.
  EXPECT_FALSE(QFile::exists(PathOf(u"stopped.bdf"_s)));
}

TEST_F(SoilEditSaveTest, CollectionWarningsAndLeftOutRowsAskBeforeTheWrite) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  // A hardness value typed while the sheet has no hardness table.
  form->FSetting.soil_edit_columns.hard_sediment = true;
  // The setting alone doesn't change the sheet; loading it again brings in the hardness column
  // that is searched for below.
  form->LoadRockSoilSheet(form->FCurrentData.DataLists);
  // Cleared after the load, which leaves a sheet with a hardness column and no table to judge its
  // values by.
  TRockSoilSheetObjects::Current()->RockSoilData.HardSedimentTable.clear();
  const std::vector<int>& kinds = form->RockSoilColumnKinds;
  // A kind's place in the list is its grid column; 9 is the kind of the hardness classes.
  const int hardness = static_cast<int>(std::find(kinds.begin(), kinds.end(), 9) - kinds.begin());
  TAdvStringGrid* grid = form->RockSoilEditSheet;
  grid->SetCells(hardness, 1, u"A"_s);
  form->SetRockSoilModified(true);  // as the typing would
  // No answer is queued, so the warning gets No and the save stops.
  EXPECT_FALSE(form->SaveDocumentAs(PathOf(u"w.bdf"_s)));
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Messages().front().Text,
            u"判定表が設定さていないデータは保存されませんが宜しいですか?\n ・硬軟区分判定表が設定されていません"_s);
  EXPECT_EQ(Messages.Messages().front().Icon, TZrMsgIcon::Warning);
  EXPECT_FALSE(QFile::exists(PathOf(u"w.bdf"_s)));

  // A value on a line without any depth.
  grid->SetCells(hardness, 1, QString());
  const int last = grid->RowCount() - 1;
  grid->SetCells(hardness, last, u"-"_s);
  form->SetRockSoilModified(true);
  Messages.Clear();
  EXPECT_FALSE(form->SaveDocumentAs(PathOf(u"w.bdf"_s)));
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Texts().first(),
            u"層情報タブで下端深度・下端深度2が指定されていないため保存されない行がありますが宜しいですか?"_s);
  // The same state saved again, now with Yes: the warning is a question, not a refusal.
  Messages.QueueAnswers({ZrMsgYes});
  EXPECT_TRUE(form->SaveDocumentAs(PathOf(u"w.bdf"_s)));
}

TEST_F(SoilEditSaveTest, FailedWriteKeepsThePreviousFileAndTheModifiedForm) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  const QString path = PathOf(u"keep.xml"_s);
  ASSERT_TRUE(form->SaveDocumentAs(path));
  const QByteArray bytes = ZrReadFileBytes(path);
  // Changed in the held document and in its edit box alike, so that the refused save has something
  // new to lose.
  form->FCurrentData.Info.BoringName = u"changed"_s;
  form->BoringEdit->setText(u"changed"_s);
  // Returning false refuses a step. Only the rename to the target fails, so the new content was
  // already in the temporary file and the old file must still be whole.
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  Messages.Clear();
  EXPECT_FALSE(form->SaveDocumentAs(path));
  // A step refused by the hook is reported with the system's text for EIO, followed by the target
  // path.
  EXPECT_EQ(Messages.Texts(), QStringList{u"ファイルの保存に失敗しました\n一時ファイルを保存先の名前にできません: "_s +
                                          ZrSystemErrorText(EIO) + u": "_s + path});
  EXPECT_EQ(Messages.Messages().at(0).Icon, TZrMsgIcon::Error) << "a failure, not a notice";
  EXPECT_EQ(ZrReadFileBytes(path), bytes);
  // A failed save must not clear the modified state, or the window could be closed without a
  // question and the edit lost.
  EXPECT_TRUE(form->IsDocumentModified());
  EXPECT_TRUE(Caption(*form).contains(u" *変更あり*"_s));
}

// A save the system refuses (a full disk, a read-only folder) says why on the second line, the
// system's reason with the path, in both forms of the file; the previous file stays as it was
// and nothing else is left in the folder.
TEST_F(SoilEditSaveTest, ASaveTheSystemRefusesGivesItsReasonAndThePath) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    for (const QString& name : {u"keep.bdf"_s, u"keep.xml"_s}) {
      SCOPED_TRACE(std::string(place.Name) + " " + name.toStdString());
      const QString earlier = PathOf(u"earlier-"_s + name);
      // Saved to an ordinary folder first: this gives the bytes to compare with and the earlier
      // file that the refusing folder is to hold.
      ASSERT_TRUE(form->SaveDocumentAs(earlier));
      const QByteArray bytes = ZrReadFileBytes(earlier);
      const QString folder = PathOf(u"mounted"_s);
      const QString path = folder + u'/' + name;
      // The callback puts the earlier file into the mounted folder, so the refused save has an
      // existing file to replace.
      TZrTestMount mount(folder, place.Kind, [&](const QString&) { QFile::copy(earlier, path); });
      // Skips the whole test, not just this round, since mounting depends on the machine.
      if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
      Messages.Clear();
      EXPECT_FALSE(form->SaveDocumentAs(path));
      const QStringList texts = Messages.Texts();
      ASSERT_EQ(texts.size(), 1);
      const QStringList lines = texts[0].split(u'\n');
      ASSERT_EQ(lines.size(), 2) << texts[0].toStdString();
      EXPECT_EQ(lines[0], u"ファイルの保存に失敗しました"_s);
      EXPECT_TRUE(lines[1].contains(ZrSystemErrorText(place.Error))) << lines[1].toStdString();
      EXPECT_TRUE(lines[1].endsWith(path)) << lines[1].toStdString();
      EXPECT_EQ(ZrReadFileBytes(path), bytes);
      // Hidden files are listed as well, so that a leftover temporary file with a leading dot is
      // noticed. The .filler file is set aside, because it is no product of the save.
      QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
      left.removeAll(u".filler"_s);
      EXPECT_EQ(left, QStringList{name});
    }
  }
}

// --- change of standard and style ---

TEST(SoilEditConvert, HeaderFieldsEachTargetChangeClears) {
  // A header before the change, the two targets, and what has to be left of it.
  struct Case {
    const char* Name;
    int FromVersion, FromAgency, ToVersion, ToAgency;
    int Purpose, Target, Geodetic;
    int WantPurpose, WantTarget, WantGeodetic;
    bool AgencyCleared, NameCleared;
  };
  // The value GetValue gives for a field that was cleared.
  const int no = kNoValueInt;
  // Going from 400 to 300, purpose 19 and target 22 are cleared and geodetic 3 becomes 1, while
  // 18, 21 and geodetic 0, 1 or 99 stay. Both directions between 300 and 400 clear the agency code
  // but keep the name; 210 to 300 clears neither. A change of agency alone clears purpose, target,
  // code and name, and leaves the geodetic value.
  const Case cases[] = {
      {"same target", 400, 2, 400, 2, 19, 22, 3, 19, 22, 3, false, false},
      {"400 to 300, 19 and 22", 400, 2, 300, 2, 19, 22, 3, no, no, 1, true, false},
      {"400 to 300, 18", 400, 2, 300, 2, 18, 21, 0, 18, 21, 0, true, false},
      {"400 to 300, geodetic 1", 400, 2, 300, 2, 18, 21, 1, 18, 21, 1, true, false},
      {"400 to 300, geodetic 99", 400, 2, 300, 2, 18, 21, 99, 18, 21, 99, true, false},
      {"300 to 400", 300, 2, 400, 2, 19, 22, 3, 19, 22, 3, true, false},
      {"210 to 300", 210, 2, 300, 2, 19, 22, 3, 19, 22, 3, false, false},
      {"agency only", 400, 2, 400, 3, 19, 22, 3, no, no, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoringLogInfo info;
    info.SurveyPurpose = c.Purpose;
    info.SurveyTarget = c.Target;
    info.AgencyName = u"発注者"_s;
    info.AgencyCode = 21801102;
    info.LongLatInfos.emplace_back();
    info.SetGeodeticSystem(c.Geodetic);
    ConvertHeaderToTarget(info, c.FromVersion, c.FromAgency, c.ToVersion, c.ToAgency);
    EXPECT_EQ(info.SurveyPurpose.GetValue(), c.WantPurpose);
    EXPECT_EQ(info.SurveyTarget.GetValue(), c.WantTarget);
    EXPECT_EQ(info.GetGeodeticSystem(), c.WantGeodetic);
    EXPECT_EQ(info.AgencyCode.IsNoValue(), c.AgencyCleared);
    EXPECT_EQ(info.AgencyName.isEmpty(), c.NameCleared);
  }
}

TEST_F(SoilEditSaveTest, MenuConversionAsksAndRebuildsForTheNewStyle) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  const int version = form->FSetting.target_version;
  const int logType = form->FSetting.log_type;
  const QString before = BedText(form->FCurrentData);
  // Always the style the sample is not in, whichever it opened with, so the change is a real one.
  const int newStyle = logType == 1 ? 2 : 1;
  int tabQuestions = 0;
  TModalAnswer<TShowTabVisibleSelectDialog> tabs([&](TShowTabVisibleSelectDialog& d) {
    ++tabQuestions;
    d.SelStandardButtonClick();
  });
  auto chooseStyle = [newStyle](TSelectVersionAgencyDialog& d) {
    // The button ids count from 0 and the styles from 1: style 1 is button 0, style 2 is button 1.
    d.LogOldButtons->button(newStyle == 1 ? 0 : 1)->click();
    d.OkButton->click();
  };
  {
    // The same target again asks nothing.
    TModalAnswer<TSelectVersionAgencyDialog> same([](TSelectVersionAgencyDialog& d) { d.OkButton->click(); });
    form->msSelFormatClick();
    EXPECT_EQ(Messages.Count(), 0);
  }
  {
    TModalAnswer<TSelectVersionAgencyDialog> choose(chooseStyle);
    // Goes through the menu item, and the later round through the button, so both ways to the same
    // command are covered.
    form->MenuItem(u"msSelFormat"_s)->trigger();  // answered No
  }
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Texts().first(), u"現在編集中のデータを新しい様式に変換します。互換性のないデータは初期化されます"_s);
  // The form counts as modified here even though the answer was No; the style and the document
  // text are what must not have moved.
  EXPECT_TRUE(form->IsDocumentModified());
  EXPECT_EQ(form->FSetting.log_type, logType);
  EXPECT_EQ(BedText(form->FCurrentData), before);

  Messages.QueueAnswers({ZrMsgYes});
  {
    TModalAnswer<TSelectVersionAgencyDialog> choose(chooseStyle);
    form->SelectFormatButton->click();
  }
  EXPECT_EQ(form->FSetting.log_type, newStyle);
  EXPECT_EQ(form->FSetting.target_version, version);
  EXPECT_EQ(form->FCurrentData.Info.LogStyle, newStyle);
  // The basic information page's store has its own copy of the header, so the new style has to
  // arrive there as well as in the document.
  EXPECT_EQ(BasicInfoStore().Info.LogStyle, newStyle);
  EXPECT_EQ(form->LogFormatEdit->text(), LogFormatText(newStyle));
  EXPECT_TRUE(Caption(*form).contains(u" *変更あり*"_s));
}

// A 4.00 document going to 3.00: the question names every field that will be cleared and says
// that the coordinates stay as they are under the older datum; No changes nothing.
TEST_F(SoilEditSaveTest, VersionDownQuestionNamesTheClearedFieldsAndTheKeptCoordinates) {
  // Built by hand, so that each field the question should name holds a value; a field without one
  // would not be listed.
  TBoringLogData doc;
  TBoringLogInfo& h = doc.Info;
  h.SurveyPurpose = 19;
  h.SurveyTarget = 22;
  h.AgencyName = u"発注者"_s;
  h.AgencyCode = 21801102;
  h.PublicFlagCode = 0;
  h.PublicFlagRemark = u"地権者の意向"_s;
  h.ChiefEngineerNumber = u"G-1"_s;
  h.SiteAgentNumber = u"G-2"_s;
  h.CoreAppraiserNumber = u"G-3"_s;
  h.BoringManagerNumber = u"G-4"_s;
  h.DeliveryManagerName = u"管理者"_s;
  h.DeliveryManagerNumber = u"J-5"_s;
  h.LongLatInfos.emplace_back();
  h.LongLatInfos[0].VersionNumber = 400;
  h.SetGeodeticSystem(2);
  auto form = std::make_unique<TSoilEditForm>();
  form->CloseHook = [] {};
  // Set before the load, so that the sheets take the document in as a 4.00 one.
  form->FSetting.target_version = 400;
  form->LoadDocumentToSheets(doc);
  form->ResetUndo();
  form->ClearModified();
  {
    TBoringLogData held;
    // Collected back from the sheets first: if the page had dropped the datum or the agency code
    // on loading, the question would lack them for a reason that has nothing to do with the
    // conversion.
    form->CollectDocument(held, false);
    ASSERT_EQ(held.Info.GetGeodeticSystem(), 2) << "the page keeps JGD2011 at 4.00";
    ASSERT_EQ(held.Info.AgencyCode.GetValue(), 21801102);
  }
  const int agency = form->FSetting.target_agency;
  const int logType = form->FSetting.log_type;
  {
    TModalAnswer<TSelectVersionAgencyDialog> choose([agency, logType](TSelectVersionAgencyDialog& d) {
      // Agency and style are passed as they are, so the version is the only thing that changes.
      d.SetupVersionAgency(300, agency, logType);
      d.OkButton->click();
    });
    form->msSelFormatClick();  // answered No
    EXPECT_EQ(choose.Runs, 1);
  }
  ASSERT_EQ(Messages.Count(), 1);
  // Copied now, while the first recorded message is the one the menu raised.
  const QString question = Messages.Texts().first();
  EXPECT_TRUE(question.startsWith(u"現在編集中のデータを新しい様式に変換します。互換性のないデータは初期化されます"_s));
  for (const char16_t* field : {u"調査目的", u"調査対象", u"テクリスコード", u"公開フラグ", u"主任技師の登録番号",
                                u"現場代理人の登録番号", u"コア鑑定者の登録番号", u"ボーリング責任者の登録番号",
                                u"電子納品管理者の氏名", u"電子納品管理者の登録番号"})
    EXPECT_TRUE(question.contains(u"\n ・"_s + QString::fromUtf16(field) + u"\n"_s))
        << QString::fromUtf16(field).toStdString() << "\n" << question.toStdString();
  EXPECT_FALSE(question.contains(u"発注機関名称"_s)) << "the agency stays";
  EXPECT_TRUE(question.contains(u"測地系は世界測地系(JGD2011)から世界測地系(JGD2000)に変わります。"
                                u"緯度・経度は新しい測地系に換算されず、そのままの値で残ります。"_s))
      << question.toStdString();
  EXPECT_EQ(form->FSetting.target_version, 400);

  // Without those fields the question is the plain warning.
  EXPECT_EQ(ConversionQuestion(TBoringLogInfo(), 400, agency, 300, agency),
            u"現在編集中のデータを新しい様式に変換します。互換性のないデータは初期化されます"_s);
  // A change of agency names the agency's fields that hold a value, and nothing of the datum.
  TBoringLogInfo other;
  other.AgencyName = u"発注者"_s;
  other.SurveyPurpose = 3;
  other.LongLatInfos.emplace_back();
  other.SetGeodeticSystem(2);
  // Any agency other than the current one will do. The version is the same on both sides, so datum
  // 2 is not mentioned; the survey target and the agency code hold no value, so only purpose and
  // name are listed.
  EXPECT_EQ(ConversionQuestion(other, 400, agency, 400, agency + 1),
            u"現在編集中のデータを新しい様式に変換します。互換性のないデータは初期化されます\n\n"
            u"次の項目は消去されます:\n ・調査目的\n ・発注機関名称"_s);
}

// --- the close query's save choices ---

TEST_F(SoilEditSaveTest, CloseQuerySaveChoicesCloseOnlyWhenTheSaveHappened) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  auto choose = [](std::int32_t choice) {
    // The choice is captured by value, since the returned handler runs after this call has ended.
    return [choice](TFormCloseQueryDialog& d) {
      if (choice == TFormCloseQueryDialog::SaveAndClose) d.SaveAndCloseButton->click();
      else d.SaveAsAndCloseButton->click();
    };
  };
  const QString path = PathOf(u"close.xml"_s);
  form->SetCurrentFileName(path);
  // Marks the form as changed, so that closing has something to ask about.
  form->SetBasicInfoModified(true);
  // The first attempt fails at the rename; the close must then be refused, or the unsaved edit
  // would go with the window.
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  {
    TModalAnswer<TFormCloseQueryDialog> save(choose(TFormCloseQueryDialog::SaveAndClose));
    EXPECT_FALSE(form->FormCloseQuery());
  }
  EXPECT_EQ(Messages.Texts(), QStringList{u"ファイルの保存に失敗しました\n一時ファイルを保存先の名前にできません: "_s +
                                          ZrSystemErrorText(EIO) + u": "_s + path});
  // With the hook gone the same choice on the same path goes through, so the refusal came from the
  // failed save alone.
  SetSaveStepHook({});
  {
    TModalAnswer<TFormCloseQueryDialog> save(choose(TFormCloseQueryDialog::SaveAndClose));
    EXPECT_TRUE(form->FormCloseQuery());
  }
  EXPECT_TRUE(QFile::exists(path));

  // Without a path the name is asked for; its cancel refuses the close.
  form->SetCurrentFileName(QString());
  form->SetBasicInfoModified(true);
  // Drops the failed-write message, so that the list compared below holds only the one about the
  // cancelled close.
  Messages.Clear();
  {
    TModalAnswer<TFormCloseQueryDialog> save(choose(TFormCloseQueryDialog::SaveAndClose));
    TFileAnswer answer;
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_EQ(answer.Runs, 1);
  }
  EXPECT_EQ(Messages.Texts(), QStringList{u"終了を取り消しします"_s});
  {
    // The form is not marked again: the refused close left it modified, so the query comes up a
    // second time.
    TModalAnswer<TFormCloseQueryDialog> saveAs(choose(TFormCloseQueryDialog::SaveAsAndClose));
    TFileAnswer answer;
    answer.Next = PathOf(u"named.bdf"_s);
    EXPECT_TRUE(form->FormCloseQuery());
  }
  EXPECT_EQ(form->FSetting.current_path, PathOf(u"named.bdf"_s));
  EXPECT_TRUE(QFile::exists(PathOf(u"named.bdf"_s)));
}

}  // namespace

namespace {

// With ZR_SCREENSHOT_DIR set, the data-loss dialog a save of a sample raises after its SPT sheet
// was cleared is kept as a picture and held on the screen.
TEST_F(SoilEditSaveTest, DataLossOfASaveIsShownOnTheScreen) {
  auto form = ShowSample(QString::fromUtf16(kSpt));
  // Makes the save find a kind that lost all its records, which raises the dialog to be pictured.
  form->InitSPTSheet();
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  TModalAnswer<TDisappearanceDialog> shot([&](TDisappearanceDialog& d) {
    // Without the variable there is neither picture nor wait, and the case still checks that the
    // dialog came up once and stopped the save.
    if (!folder.isEmpty()) {
      // Lets the pending paint events run before the dialog is grabbed.
      QApplication::processEvents();
      d.grab().save(QDir(folder).filePath(u"save-data-loss.png"_s));
      // An unset hold time reads as 0, so the picture alone causes no real delay.
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    d.CancelButton->click();
  });
  EXPECT_FALSE(form->SaveDocumentAs(PathOf(u"shot.bdf"_s)));
  EXPECT_EQ(shot.Runs, 1);
}

}  // namespace
