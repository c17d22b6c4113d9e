// The guide-text dialog "目安の設定" on its real widgets: the files read (six lines or the
// built-in texts), the grid, edits across tab switches, and both files written back.
#include "DensityConsistencyTextDlg.h"
#include "LayerDialogTestSupport.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"
#include "Zrsavebytempfile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// One home for the whole test program (all three dialog test files).
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TLayerDialogEnvironment);

// Both names are relative to the data folder; LayerDataFile and LayerDefaultDataFile turn them
// into full paths.
const QString kDensity = u"DirIvazav/density.dat"_s;
const QString kConsistency = u"DirIvazav/consistency.dat"_s;
// Six texts belong to each list, but the grid shows only the first five. The sixth is carried
// along and written back unseen.
const QStringList kBuiltInDensity{u"N値 0～4"_s, u"N値 4～10"_s, u"N値 10～30"_s, u"N値 30～50"_s, u"N値 50以上"_s, u"-"_s};
const QStringList kBuiltInConsistency{u"親指を25mm以上押し込める"_s, u"親指を25mm位押し込める"_s, u"親指を6mm位押し込める"_s,
                                      u"親指を押し込めないが、親指の爪はたやすく入る"_s, u"親指の爪も入らない"_s, u"-"_s};

class DensityTextDialog : public ::testing::Test {
 protected:
  // Both folders are emptied, since a file left in the default one would be copied into the
  // personal one. Each test thus starts from the built-in texts, whatever ran before it.
  void SetUp() override {
    for (const QString& name : {kDensity, kConsistency}) {
      QFile::remove(LayerDataFile(name));
      QFile::remove(LayerDefaultDataFile(name));
    }
  }
  void TearDown() override { TDensityconsistencyTextDialog::ModalHook = {}; }

  static void Put(const QString& name, const QByteArray& bytes) {
    // The subfolder may not exist yet when a test puts its first file there.
    QDir().mkpath(QFileInfo(LayerDataFile(name)).absolutePath());
    ASSERT_TRUE(ZrWriteFileBytes(LayerDataFile(name), bytes));
  }
  static QByteArray Bytes(const QString& name) { return ZrReadFileBytes(LayerDataFile(name)); }
  // Reads Shift-JIS only, so the UTF-8 file is compared by its bytes in its own test. Six lines
  // that each end in CR LF split into seven pieces, the last one empty. Just that one is removed,
  // so a surplus blank line in the file would still show up.
  static QStringList Lines(const QString& name) {
    QString text;
    EXPECT_TRUE(ZrDecodeText(Bytes(name), TZrTextEncoding::ShiftJis, text).Ok);
    QStringList lines = text.split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  // The texts rows 1 to 5 of the grid show.
  static QStringList Shown(TDensityconsistencyTextDialog& d) {
    QStringList texts;
    for (int row = 1; row <= 5; ++row) texts << d.Sheet->Cells(1, row);
    return texts;
  }
  // Types into the cell's editor, which opens as the cell becomes current.
  static void Type(TDensityconsistencyTextDialog& d, int row, const QString& text) {
    d.Sheet->setFocus();
    d.Sheet->SetColRow(1, row == 1 ? 2 : 1);  // elsewhere first, so the cell is entered
    d.Sheet->SetColRow(1, row);
    auto* editor = qobject_cast<QLineEdit*>(d.Sheet->InplaceEditor());
    ASSERT_NE(editor, nullptr) << "the cell editor opens as soon as the cell is current";
    editor->selectAll();
    // The text is still in the open editor on return. Moving to another cell, switching the tab or
    // closing the form has to carry it into the list.
    TypeText(editor, text);
  }
};

TEST_F(DensityTextDialog, FileOfOtherLineCountGivesTheBuiltInTexts) {
  // One line too few and one too many. Five lines would fill the visible grid, yet the file is
  // rejected as a whole and none of its texts are used.
  for (int count : {5, 7}) {
    QStringList own;
    for (int i = 1; i <= count; ++i) own << u"自分の目安"_s + QString::number(i);
    Put(kDensity, EncodedLines(own, TZrTextEncoding::ShiftJis));
    TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
      EXPECT_EQ(Shown(d), kBuiltInDensity.mid(0, 5));
      d.reject();
    };
    EXPECT_FALSE(EditDensityConsistencyTexts(nullptr, 400)) << count;
    // The shared list stays readable after the dialog has closed and holds all six texts,
    // including the one the grid does not show.
    EXPECT_EQ(*DensityTexts, kBuiltInDensity) << count;
  }
}

TEST_F(DensityTextDialog, SixOwnLinesShowFiveAndKeepTheSixth) {
  const QStringList own{u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s, u"その他の目安"_s};
  Put(kDensity, EncodedLines(own, TZrTextEncoding::ShiftJis));
  TDensityconsistencyTextDialog::ModalHook = [&](TDensityconsistencyTextDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"目安の設定"_s);
    EXPECT_EQ(d.Sheet->Cells(0, 0), u"記事"_s);
    EXPECT_EQ(d.Sheet->Cells(1, 0), u"備考"_s);
    EXPECT_EQ(d.Sheet->RowCount(), 6);
    // The grade names in column 0 are fixed; only the texts in column 1 can be edited.
    EXPECT_TRUE(d.Sheet->IsCellFixed(0, 3));
    EXPECT_EQ(Shown(d), own.mid(0, 5));
    EXPECT_EQ(d.Sheet->Cells(0, 1), u"非常に緩い"_s);
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  // OK without an edit still counts as success and writes both files, which is how the consistency
  // file comes to exist below.
  EXPECT_TRUE(EditDensityConsistencyTexts(nullptr, 400));
  EXPECT_EQ(Lines(kDensity), own);
  EXPECT_EQ(Lines(kConsistency), kBuiltInConsistency);
}

TEST_F(DensityTextDialog, TargetVersionPicksTheConsistencyGrades) {
  const struct {
    int version;
    // 399 and 400 lie on either side of the version limit. Only the grade names in column 0 differ
    // between them; the texts beside them are the same.
    const char16_t* first;
  } cases[] = {{399, u"軟らかい"}, {400, u"非常に軟らかい"}};
  for (const auto& c : cases) {
    TDensityconsistencyTextDialog::ModalHook = [&](TDensityconsistencyTextDialog& d) {
      d.SheetTab->setCurrentIndex(1);
      EXPECT_EQ(d.Sheet->Cells(0, 1), QString::fromUtf16(c.first)) << c.version;
      EXPECT_EQ(Shown(d), kBuiltInConsistency.mid(0, 5));
      d.reject();
    };
    EditDensityConsistencyTexts(nullptr, c.version);
    // The grades are chosen when the dialog is set up, so they stay set although it was rejected.
    // The sixth grade is the same in both versions.
    EXPECT_EQ(ConsistencyItems->value(0), QString::fromUtf16(c.first));
    EXPECT_EQ(ConsistencyItems->value(5), u"その他"_s);
  }
}

TEST_F(DensityTextDialog, TypedTextIsWrittenTrimmedAndSurvivesATabSwitch) {
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
    ActivateDialog(d);
    Type(d, 1, u"  N値 0～3  "_s);
    // Entering row 3 leaves row 1, which ends the edit there and stores its text without the outer
    // blanks.
    Type(d, 3, u"中の目安"_s);
    // Still in the editor when the tab switches.
    d.SheetTab->setCurrentIndex(1);
    // Row 3 was being edited on the other tab. Its text must go to the density list and not spill
    // into the same row of the consistency list.
    EXPECT_EQ(d.Sheet->Cells(1, 3), kBuiltInConsistency[2]);
    Type(d, 2, u"稠度の目安"_s);
    d.SheetTab->setCurrentIndex(0);
    EXPECT_EQ(d.Sheet->Cells(1, 3), u"中の目安"_s);
    EXPECT_EQ(d.Sheet->Cells(1, 1), u"N値 0～3"_s) << "the list holds the text trimmed";
    d.SheetTab->setCurrentIndex(1);
    EXPECT_EQ(d.Sheet->Cells(1, 2), u"稠度の目安"_s);
    Type(d, 4, u" 最後の目安"_s);  // still open when the form closes
    QTest::mouseClick(d.OkButton, Qt::LeftButton);
  };
  EXPECT_TRUE(EditDensityConsistencyTexts(nullptr, 400));
  QStringList density = kBuiltInDensity;
  // Grid row r is list index r - 1: the texts typed in rows 1 and 3 are expected at 0 and 2.
  density[0] = u"N値 0～3"_s;
  density[2] = u"中の目安"_s;
  EXPECT_EQ(Lines(kDensity), density);
  QStringList consistency = kBuiltInConsistency;
  consistency[1] = u"稠度の目安"_s;
  consistency[3] = u"最後の目安"_s;
  EXPECT_EQ(Lines(kConsistency), consistency);
}

TEST_F(DensityTextDialog, CancelWritesNothingAndTheNextCallRereadsTheFiles) {
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
    ActivateDialog(d);
    Type(d, 2, u"捨てる目安"_s);
    QTest::mouseClick(d.CancelButton, Qt::LeftButton);
  };
  EXPECT_FALSE(EditDensityConsistencyTexts(nullptr, 400));
  // Reading alone creates no files either; the built-in texts reach the disk only through OK.
  EXPECT_FALSE(QFileInfo::exists(LayerDataFile(kDensity)));
  EXPECT_FALSE(QFileInfo::exists(LayerDataFile(kConsistency)));
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
    // The shared lists outlive the dialog, so this shows that the text typed in row 2 and then
    // cancelled was not left in them.
    EXPECT_EQ(Shown(d), kBuiltInDensity.mid(0, 5));
    d.reject();
  };
  EXPECT_FALSE(EditDensityConsistencyTexts(nullptr, 400));
}

TEST_F(DensityTextDialog, MissingFilesAreCreatedWithSixCrLfLines) {
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
    EXPECT_EQ(Shown(d), kBuiltInDensity.mid(0, 5));
    d.accept();
  };
  EXPECT_TRUE(EditDensityConsistencyTexts(nullptr, 400));
  for (const QString& name : {kDensity, kConsistency}) {
    const QByteArray bytes = Bytes(name);
    EXPECT_EQ(bytes.count("\r\n"), 6) << name.toStdString();
    // Equal counts for CR LF and for LF alone prove that no line ends in a bare LF.
    EXPECT_EQ(bytes.count('\n'), 6) << name.toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString();
  }
  EXPECT_EQ(Lines(kDensity), kBuiltInDensity);
  EXPECT_EQ(Lines(kConsistency), kBuiltInConsistency);
}

TEST_F(DensityTextDialog, EachFileIsWrittenBackInItsOwnEncoding) {
  QStringList density = kBuiltInDensity;
  density[4] = u"N値 五十以上"_s;
  QStringList consistency = kBuiltInConsistency;
  consistency[0] = u"親指がすっと入る"_s;
  Put(kDensity, EncodedLines(density, TZrTextEncoding::ShiftJis));
  // The last argument puts the UTF-8 byte order mark in front, which must survive the rewrite.
  Put(kConsistency, EncodedLines(consistency, TZrTextEncoding::Utf8, true));
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
    ActivateDialog(d);
    // Only a density text is changed, yet the consistency file is written too and must come back
    // in its own encoding.
    Type(d, 2, u"変えた目安"_s);
    d.accept();
  };
  EXPECT_TRUE(EditDensityConsistencyTexts(nullptr, 400));
  density[1] = u"変えた目安"_s;
  // The bytes as iconv makes them from the expected texts.
  QByteArray expected;
  // The expected bytes come from the general converter rather than from ZrEncodeText, which built
  // the input file. An error in that encoder therefore cannot hide on both sides of the
  // comparison.
  ASSERT_TRUE(ZrConvertBytes((density.join(u"\r\n"_s) + u"\r\n"_s).toUtf8(), "UTF-8", "CP932", expected).Ok);
  EXPECT_EQ(Bytes(kDensity), expected);
  const QByteArray utf8 = Bytes(kConsistency);
  ASSERT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
  // The three bytes of the mark are skipped before decoding.
  EXPECT_EQ(QString::fromUtf8(utf8.mid(3)), consistency.join(u"\r\n"_s) + u"\r\n"_s);
}

// A failed write is no success: both files are tried, the records are shown, the entry gives
// false (so the sheet does not reload).
TEST_F(DensityTextDialog, FailedWriteIsReportedAndTheOtherFileStillWritten) {
  int creates = 0;
  const auto previous = SetSaveStepHook([&](TZrSaveStep step) {
    // Returning false makes a save step fail. Other steps pass without being counted, so creates
    // counts the files attempted: the first one, density, fails and the second goes through.
    if (step != TZrSaveStep::CreateTemp) return true;
    return ++creates != 1;  // the density file's save fails
  });
  TZrMessageRecorder messages(ZrMsgOk);
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) { d.accept(); };
  EXPECT_FALSE(EditDensityConsistencyTexts(nullptr, 400));
  // The hook refers to the local counter, so the previous one is put back before the checks, where
  // an ASSERT could end the test early.
  SetSaveStepHook(previous);
  EXPECT_EQ(creates, 2);
  EXPECT_FALSE(QFileInfo::exists(LayerDataFile(kDensity)));
  EXPECT_EQ(Lines(kConsistency), kBuiltInConsistency);
  // One message covers the whole call. The check is an ASSERT because the first text is read next.
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_TRUE(messages.Texts()[0].startsWith(u"目安の設定を保存できませんでした\n"_s)) << messages.Texts()[0].toStdString();
  EXPECT_GT(messages.Texts()[0].count(u'\n'), 0);
}

TEST_F(DensityTextDialog, DialogIsShownOnTheScreen) {
  TDensityconsistencyTextDialog::ModalHook = [](TDensityconsistencyTextDialog& d) {
    ActivateDialog(d);
    d.Sheet->setFocus();
    // A detour through row 2, as in Type, so that row 1 is really entered and its editor shows in
    // the picture.
    d.Sheet->SetColRow(1, 2);
    d.Sheet->SetColRow(1, 1);
    KeepScreenshot(d, u"layer-density-texts"_s);
    d.reject();
  };
  EditDensityConsistencyTexts(nullptr, 400);
}

}  // namespace
