// The laboratory-test table of one boring at a time over small built documents and the sample
// logs, its tabs and the window shown through its modal hook; and both per-boring tables
// saved as CSV and HTML and read back outside our code, printed to PDF and copied.
#include "Accumulatelabotestsumsheet.h"
#include "ZrTempHome.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "Accumulateboringsumsheet.h"
#include "Accumulatesumsheet.h"
#include "Accumulatedata.h"
#include "Advpreviewdialog.h"
#include "Boringtabbar.h"
#include "TableReadBack.h"
#include "TakeoffFixture.h"
#include "ZrAdvStringGrid.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrTextCodec.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A sampling between two depths given as text in metres. The tests may repeat, and each repeat is
// a test of its own that the table counts.
TAccumulateSampling Sampling(const char* upper, const char* lower, const QString& id, std::vector<QString> tests) {
  TAccumulateSampling sampling;
  sampling.UpperDepth = TDepth(QString::fromLatin1(upper));
  sampling.Depth = TDepth(QString::fromLatin1(lower));
  sampling.id = id;
  // The one name fills both text fields of the entry, and the particle size is marked as not set.
  for (const QString& test : tests) sampling.tests.push_back({test, test, kParticleSizeNotSet});
  return sampling;
}

// The file name is derived from the boring name, so a test of the fallback to the file name has to
// clear `boring` and set its own org_file.
TAccumulateData Boring(const QString& name, std::vector<TAccumulateSampling> samplings) {
  TAccumulateData data;
  data.boring = name;
  data.org_file = u"/logs/"_s + name + u".xml"_s;
  data.samplings = std::move(samplings);
  return data;
}

// These are the full names, by which samplings and store refer to a test. The column headings use
// the short name given to the store where there is one.
const QString kWater = u"土の含水比試験"_s;
const QString kDensity = u"土粒子の密度試験"_s;
const QString kGrain = u"土の粒度試験"_s;

// Three borings: two samplings, none, three samplings; three tests in use.
class AccumulateLaboTestSum : public ::testing::Test {
 protected:
  AccumulateLaboTestSum() {
    // The water content test stands twice in T-1, so its cell must read 2 and not 1.
    FDocument.datas.push_back(Boring(u"B-1"_s, {Sampling("1.00", "1.45", u"T-1"_s, {kWater, kDensity, kWater}),
                                                Sampling("3.00", "3.80", u"P-2"_s, {kGrain, kDensity})}));
    // A boring without samplings, for the table that has only a header and a total.
    FDocument.datas.push_back(Boring(u"B-2"_s, {}));
    FDocument.datas.push_back(Boring(u"B-3"_s, {Sampling("0.50", "0.95", u"S1"_s, {kGrain}),
                                                Sampling("2.00", "2.45", u"S2"_s, {}),
                                                Sampling("4.00", "4.45", u"S3"_s, {kGrain})}));
    // The store is emptied first, so the columns are exactly the three tests added here, in this
    // order.
    TLaboTestStore& store = FDocument.labo_test_store;
    store.TestsInUse.clear();
    store.AddTestInUse(kWater, u"含水比"_s, QString());
    // Without a short name the column is headed by the full name, which the first test expects in
    // column 4.
    store.AddTestInUse(kDensity, QString(), QString());
    store.AddTestInUse(kGrain, u"粒度"_s, QString());
  }
  // The laboratory-test names come from the take-off data folder: none of the user's.
  TZrTempHome FHome;
  // The order of these members matters: the temporary home above exists before the document is
  // built, and the document before the form that points to it.
  TBedAccumulateSettingData FDocument;
  TAccumulateLaboTestSumForm FForm{nullptr, &FDocument};
};

TEST_F(AccumulateLaboTestSum, SamplingsCountTheirTestsWithATotalRow) {
  FForm.LoadTabs(0);
  const TAdvStringGrid& g = *FForm.LaboTestSumSheet;
  ASSERT_EQ(g.ColCount(), 6);
  ASSERT_EQ(g.RowCount(), 5);
  // Without the grid's row 0 and column 0, so entry [r][c] is the cell (c + 1, r + 1). A test that
  // a sampling lacks reads 0 here, while the quantity table leaves such cells blank. The last row
  // adds up each column: 2 + 0, 1 + 1 and 0 + 1.
  const QString expected[4][5] = {
      {u"深度"_s, u"試料番号"_s, u"含水比"_s, kDensity, u"粒度"_s},
      {u"1.00～1.45"_s, u"T-1"_s, u"2"_s, u"1"_s, u"0"_s},
      {u"3.00～3.80"_s, u"P-2"_s, u"0"_s, u"1"_s, u"1"_s},
      {u"計"_s, QString(), u"2"_s, u"2"_s, u"1"_s},
  };
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.Cells(c + 1, r + 1), expected[r][c]) << c + 1 << ", " << r + 1;
  EXPECT_TRUE(g.IsBaseCell(1, 4));
  // One extra column and no extra row: the total's label covers the depth and the sample number,
  // which is why the cell beside it is expected empty.
  EXPECT_EQ(g.CellSpanX(1, 4), 1);
  EXPECT_EQ(g.CellSpanY(1, 4), 0);
  EXPECT_GE(g.columnWidth(1), 110);
}

TEST_F(AccumulateLaboTestSum, WithoutSamplingsOrTestsInUse) {
  // The second boring has no samplings. Row 0, the header and the total remain, three rows in all,
  // and the total shows 0 for each test in use.
  FForm.LoadTabs(1);
  const TAdvStringGrid& g = *FForm.LaboTestSumSheet;
  ASSERT_EQ(g.RowCount(), 3);
  ASSERT_EQ(g.ColCount(), 6);
  EXPECT_EQ(g.Cells(1, 2), u"計"_s);
  for (int c = 3; c < 6; ++c) EXPECT_EQ(g.Cells(c, 2), u"0"_s) << c;

  // LoadTabs reads the store again, so the same form loses its three test columns on the next
  // call. The rows of the samplings stay, now without any counts.
  FDocument.labo_test_store.TestsInUse.clear();
  FForm.LoadTabs(0);
  ASSERT_EQ(g.ColCount(), 3);  // the depth and the sample number only
  ASSERT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.Cells(1, 2), u"1.00～1.45"_s);
  EXPECT_EQ(g.Cells(2, 3), u"P-2"_s);
  EXPECT_EQ(g.Cells(1, 4), u"計"_s);
  EXPECT_EQ(g.Cells(2, 4), QString());
}

TEST_F(AccumulateLaboTestSum, TabsAndRebuildsLeaveNoMergeBehind) {
  // An unnamed boring takes its tab text from the file name, without folder and extension, even
  // where the path is written with backslashes.
  FDocument.datas[1].boring.clear();
  FDocument.datas[1].org_file = u"C:\\logs\\B-12.xml"_s;
  FForm.LoadTabs(-1);  // outside the borings: the first one
  ASSERT_EQ(FForm.LaboTestTab->count(), 3);
  EXPECT_EQ(FForm.LaboTestTab->tabText(1), u"B-12"_s);
  EXPECT_EQ(FForm.LaboTestTab->currentIndex(), 0);
  EXPECT_EQ(FForm.LaboTestSumSheet->Cells(2, 2), u"T-1"_s);
  const TAdvStringGrid& g = *FForm.LaboTestSumSheet;
  // The short table's "計" row 2 lies among the data rows of the next one.
  FForm.LaboTestTab->setCurrentIndex(1);
  // The condition for the checks that follow: were there no merge in row 2 now, finding none after
  // the next tab change would prove nothing.
  ASSERT_TRUE(g.IsBaseCell(1, 2));
  FForm.LaboTestTab->setCurrentIndex(2);
  ASSERT_EQ(g.RowCount(), 6);
  // Rows 2 to 4 hold the three samplings of B-3. Both columns the old label covered are checked,
  // since a leftover merge would hide the sample number under the depth.
  for (int r = 2; r <= 4; ++r) EXPECT_FALSE(g.IsMergedCell(1, r) || g.IsMergedCell(2, r)) << r;
  EXPECT_EQ(g.Cells(2, 2), u"S1"_s);
  // Two of the three samplings had the grain size test, so the total in column 5 is 2. The
  // sampling without tests still has its row.
  EXPECT_EQ(g.Cells(5, 5), u"2"_s);
  EXPECT_TRUE(g.IsBaseCell(1, 5));
  // And back to the shorter one: the old rows are gone.
  FForm.LaboTestTab->setCurrentIndex(1);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.Cells(1, 2), u"計"_s);
}

TEST(AccumulateLaboTestSumWindow, EmptyDocumentOpensNothing) {
  TBedAccumulateSettingData empty;
  int shown = 0;
  // The previous hook is kept and put back at the end, because this one refers to the local
  // counter.
  const TAccumulateLaboTestSumHook previous =
      SetAccumulateLaboTestSumHook([&](TAccumulateLaboTestSumForm&) { ++shown; });
  EXPECT_FALSE(ShowAccumulateLaboTestSum(nullptr, &empty, 0));
  EXPECT_EQ(shown, 0);
  SetAccumulateLaboTestSumHook(previous);
}

TEST_F(AccumulateLaboTestSum, WindowOpensOnTheThirdBoring) {
  int shown = 0;
  // Runs while the window is shown. The third boring is told by its tab and by its first depth
  // range, so a tab that changed without its table being rebuilt would be noticed.
  const TAccumulateLaboTestSumHook previous = SetAccumulateLaboTestSumHook([&](TAccumulateLaboTestSumForm& form) {
    ++shown;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), u"室内試験数量表"_s);
    EXPECT_EQ(form.LaboTestTab->currentIndex(), 2);
    EXPECT_EQ(form.LaboTestSumSheet->Cells(1, 2), u"0.50～0.95"_s);
    // Taken only when the folder is set. The events are processed first so that the window is
    // painted at its new place before it is grabbed.
    const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      form.move(10, 10);
      QApplication::processEvents();
      form.grab().save(QDir(dir).filePath(u"takeoff-labo-detail.png"_s));
      QElapsedTimer held;
      held.start();
      while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
    }
  });
  EXPECT_TRUE(ShowAccumulateLaboTestSum(nullptr, &FDocument, 2));
  EXPECT_EQ(shown, 1);
  SetAccumulateLaboTestSumHook(previous);
}

// --- both per-boring tables handed out ---

class BoringTableCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    ASSERT_EQ(FSamples.datas.size(), 4u);
    // Stands in for the file dialog, so no test waits for a user. An empty FAnswer acts like a
    // cancelled dialog; any other text is handed back as the chosen file.
    FPreviousDialog = SetFileDialogHook([this](const TZrFileDialogRequest&, QString& fileName) {
      if (FAnswer.isEmpty()) return false;
      fileName = FAnswer;
      return true;
    });
  }
  // The hook captures this fixture object, so it has to be replaced before the object is
  // destroyed.
  void TearDown() override { SetFileDialogHook(FPreviousDialog); }
  QString Path(const QString& name) const { return FDir.filePath(name); }
  template <class Form>
  QStringList SaveAs(Form& form, const QString& name) {
    // The answer must be set before the click, which asks for the file name through the hook. The
    // extension of `name` decides what is written. The result is the messages of this one save, so
    // an empty list means that nothing was reported.
    FAnswer = Path(name);
    TZrMessageRecorder messages(ZrMsgOk);
    form.mfSaveClick();
    return messages.Texts();
  }
  // Prints through the preview into a PDF file; the preview's caption, and the PDF's text.
  template <class Form>
  QString PrintToPdf(Form& form, const QString& name, QString& caption) {
    FAnswer = Path(name);
    // The preview is modal, so its print button is pressed from the hook. The caption is read
    // there too, as the dialog is at hand only during the call.
    const TAdvPreviewDialogHook previous = SetAdvPreviewDialogHook([&](TAdvPreviewDialog& dialog) {
      caption = dialog.windowTitle();
      EXPECT_TRUE(dialog.PrintButtonClick());
    });
    form.mfPrintClick();
    SetAdvPreviewDialogHook(previous);
    // Keeps a copy of the PDF for viewing, since the temporary folder goes away with the fixture.
    // QFile::copy does not overwrite, so a file already there by that name stays as it is.
    const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
    if (!shots.isEmpty()) QFile::copy(Path(name), QDir(shots).filePath(name));
    // The dash makes pdftotext write to its standard output, which is the text returned.
    return RunTool(u"pdftotext"_s, {Path(name), u"-"_s});
  }

  QTemporaryDir FDir;
  TBedAccumulateSettingData FSamples = MakeTakeoffFixture();
  // Shared by SaveAs, PrintToPdf and the dialog hook: the first two set it, the hook reads it.
  QString FAnswer;
  TZrFileDialogHook FPreviousDialog;
};

TEST_F(BoringTableCommands, BothTablesSavedAsCsvAndHtmlReadBackOutsideOurCode) {
  TAccumulateBoringSumForm boring(nullptr, &FSamples);
  boring.LoadTabs(2);
  EXPECT_TRUE(SaveAs(boring, u"detail.csv"_s).isEmpty());
  EXPECT_TRUE(SaveAs(boring, u"detail.html"_s).isEmpty());
  const QJsonArray csv = ReadBack(kReadCsv, Path(u"detail.csv"_s));
  ExpectTableFilesHoldTheGrid(*boring.BoringSumSheet, csv, ReadBack(kReadHtml, Path(u"detail.html"_s)));
  // The files leave out the grid's row 0 and column 0, so 10 grid rows become 9. Row 8, field 5 of
  // the file is the grid cell (6, 9), the 3.40 m of the total row.
  ASSERT_EQ(csv.size(), 9);
  EXPECT_EQ(csv[8].toArray()[1].toString(), u"計"_s);
  EXPECT_EQ(csv[8].toArray()[5].toString(), u"3.40"_s);
  // An extension that is neither format gives one message and leaves no file behind.
  EXPECT_EQ(SaveAs(boring, u"detail.txt"_s).size(), 1);
  EXPECT_FALSE(QFileInfo::exists(Path(u"detail.txt"_s)));

  // A document of one sampling and one test, small enough for its three file rows to be known:
  // header, sampling and total.
  TBedAccumulateSettingData document;
  document.datas.push_back(Boring(u"B-1"_s, {Sampling("1.00", "1.45", u"T-1"_s, {kWater})}));
  document.labo_test_store.AddTestInUse(kWater, u"含水比"_s, QString());
  TAccumulateLaboTestSumForm labo(nullptr, &document);
  labo.LoadTabs(0);
  EXPECT_TRUE(SaveAs(labo, u"labo.csv"_s).isEmpty());
  EXPECT_TRUE(SaveAs(labo, u"labo.html"_s).isEmpty());
  const QJsonArray html = ReadBack(kReadHtml, Path(u"labo.html"_s));
  ExpectTableFilesHoldTheGrid(*labo.LaboTestSumSheet, ReadBack(kReadCsv, Path(u"labo.csv"_s)), html);
  ASSERT_EQ(html.size(), 3);
  EXPECT_EQ(html[1].toArray()[0].toString(), u"1.00～1.45"_s);
  EXPECT_EQ(html[2].toArray()[0].toString(), u"計"_s);
  EXPECT_TRUE(html[2].toArray()[1].isNull());  // under the span of "計"
}

TEST_F(BoringTableCommands, BothTablesPrintedToPdf) {
  // The printed text can be read back only with this tool, so the test is skipped, not failed, on
  // a machine that lacks it.
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "poppler-utils missing";
  TAccumulateBoringSumForm boring(nullptr, &FSamples);
  boring.LoadTabs(3);
  QString caption;
  const QString text = PrintToPdf(boring, u"takeoff-boring-detail-print.pdf"_s, caption);
  EXPECT_EQ(caption, u"数量詳細計算表"_s);
  // Printing leaves the whole table selected from (1, 1) to the last cell, without the fixed row
  // and column.
  EXPECT_EQ(boring.BoringSumSheet->Selection(),
            (TGridRect{1, 1, boring.BoringSumSheet->ColCount() - 1, boring.BoringSumSheet->RowCount() - 1}));
  for (const QString& word : {u"数量表"_s, u"計"_s, u"83.60"_s})
    EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
  // The faces draw "～" (U+FF5E) with the glyph of the wave dash; the text maps give it back.
  EXPECT_TRUE(text.contains(u"80\uFF5E120m以下"_s)) << text.toStdString();
  // The other half of the check above: the wave dash U+301C must not turn up in place of the
  // U+FF5E that the grid holds.
  EXPECT_FALSE(text.contains(QChar(0x301C))) << text.toStdString();

  TAccumulateLaboTestSumForm labo(nullptr, &FSamples);
  labo.LoadTabs(3);
  // `caption` is reused; the preview hook overwrites it with the title of this second dialog.
  const QString laboText = PrintToPdf(labo, u"takeoff-labo-detail-print.pdf"_s, caption);
  EXPECT_EQ(caption, u"室内試験数量表"_s);
  for (const QString& word : {u"室内試験数量表"_s, u"計"_s, u"試料番号"_s})
    EXPECT_TRUE(laboText.contains(word)) << word.toStdString() << "\n" << laboText.toStdString();
}

TEST_F(BoringTableCommands, BothTablesCopiedToTheClipboard) {
  TAccumulateBoringSumForm boring(nullptr, &FSamples);
  boring.LoadTabs(2);
  boring.meCopyClick();
  // The clipboard owns this object, and a new copy may replace it. It is therefore fetched again
  // after the second copy and not reused.
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  // The text is the first header row with tabs between the cells, and it begins at column 1, as
  // the saved files do.
  EXPECT_TRUE(mime->text().startsWith(u"深度区分\t本孔・別孔\t下端深度\t岩級区分\t層厚\t岩盤ボーリング(m)"_s))
      << mime->text().toStdString();
  TAccumulateLaboTestSumForm labo(nullptr, &FSamples);
  labo.LoadTabs(3);
  labo.meCopyClick();
  mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_TRUE(mime->text().startsWith(u"深度\t試料番号"_s)) << mime->text().toStdString();
}

}  // namespace

namespace {

// The hundredths of the cells of row `row` under the header block at (col, headerRow), and the
// block's columns; -1 when no header reads `heading` in that row.
long long SumUnderHeading(const TAdvStringGrid& grid, int headerRow, const QString& heading, int row) {
  // The first column whose header reads `heading` decides, and the search ends there. A block of
  // the same heading further right is not added.
  for (int col = grid.FixedCols(); col < grid.ColCount(); ++col) {
    if (grid.Cells(col, headerRow) != heading) continue;
    long long sum = 0;
    // The span counts the columns beyond the first, so the upper bound is inclusive: a span of 1
    // at column 7 adds up columns 7 and 8.
    for (int c = col; c <= col + grid.CellSpanX(col, headerRow); ++c) {
      bool ok = false;
      const long long value = AccumulateCellHundredths(grid.Cells(c, row), ok);
      // Cells that do not read as a quantity, such as blank ones, are passed over. A heading with
      // nothing under it therefore gives 0, which stays distinct from the -1 for a missing
      // heading.
      if (ok) sum += value;
    }
    return sum;
  }
  return -1;
}

// Looks for the text anywhere inside a cell and takes in the fixed rows and columns, so a mark
// built into a longer heading is found as well.
bool GridHolds(const TAdvStringGrid& grid, const QString& text) {
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col)
      if (grid.Cells(col, row).contains(text)) return true;
  return false;
}

}  // namespace

// A log whose last hole-diameter record has no diameter: its 11.90 m (108.10-120.00 m) stand
// under "孔径不明" in the summary's and the per-boring table's grid, their CSV and HTML files
// and their prints; the unset mark never shows as a number.
TEST_F(BoringTableCommands, ASectionWithoutDiameterIsHeadedUnknownInTheGridsFilesAndPrints) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  // The number that stands for a missing diameter, as it would read if it were written out like a
  // real one.
  const QString unset = u"-2147483640"_s;
  TBedAccumulateSettingData document = MakeDiameterlessFixture(FDir.path());
  ASSERT_EQ(document.datas.size(), 1u);
  TAccumulateSumForm summary(nullptr, &document);
  BuildAccumulateSumTables(summary);
  summary.SumTab->setCurrentIndex(0);
  TAccumulateBoringSumForm detail(nullptr, &document);
  detail.LoadTabs(0);
  // The summary's diameters in header row 3 and its one hole in row 5; the detailed table's in
  // row 3 and its band subtotal in its last row.
  EXPECT_EQ(SumUnderHeading(*summary.BoringSumSheet, 3, u"孔径不明"_s, 5), 1190);
  const TAdvStringGrid& grid = *detail.BoringSumSheet;
  EXPECT_EQ(SumUnderHeading(grid, 3, u"孔径不明"_s, grid.RowCount() - 1), 1190);
  // The two forms have different types and SaveAs and PrintToPdf are templates. Wrapping the calls
  // in functions lets one loop put both tables through the same checks.
  struct TTable {
    const char* Name;
    std::function<QStringList(const QString&)> Save;
    std::function<QString(const QString&)> Print;
    const TAdvStringGrid* Grid;
  };
  // Needed by PrintToPdf as an output. The captions are not compared in this test.
  QString caption;
  const TTable tables[] = {
      {"summary", [&](const QString& name) { return SaveAs(summary, name); },
       [&](const QString& name) { return PrintToPdf(summary, name, caption); }, summary.BoringSumSheet},
      {"per boring", [&](const QString& name) { return SaveAs(detail, name); },
       [&](const QString& name) { return PrintToPdf(detail, name, caption); }, detail.BoringSumSheet},
  };
  for (const TTable& table : tables) {
    SCOPED_TRACE(table.Name);
    EXPECT_FALSE(GridHolds(*table.Grid, unset));
    // The name doubles as the file name, with the blank replaced: "per boring" is saved as
    // per-boring.csv, per-boring.html and per-boring.pdf.
    const QString base = QString::fromLatin1(table.Name).replace(u' ', u'-');
    for (const QString& extension : {u".csv"_s, u".html"_s}) {
      EXPECT_TRUE(table.Save(base + extension).isEmpty());
      QFile file(Path(base + extension));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      QString text;
      // Both formats are read as Shift-JIS. The Japanese heading can only be found after decoding,
      // and the search for the unset mark runs over the same text.
      ZrDecodeText(file.readAll(), TZrTextEncoding::ShiftJis, text);
      EXPECT_TRUE(text.contains(u"孔径不明"_s)) << extension.toStdString();
      EXPECT_TRUE(text.contains(u"11.90"_s)) << extension.toStdString();
      EXPECT_FALSE(text.contains(unset)) << extension.toStdString();
    }
    // The print is checked by the text taken out of the PDF, so the heading has to be there as
    // characters and not only as drawn shapes.
    const QString printed = table.Print(base + u".pdf"_s);
    EXPECT_TRUE(printed.contains(u"孔径不明"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"11.90"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(unset));
  }
}
