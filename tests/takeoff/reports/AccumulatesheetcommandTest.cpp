// The table commands on the summary of the four sample logs: every page saved as CSV and as
// HTML and read back by iconv and python3, the extension rules, a file that cannot be written,
// page 1 printed to PDF and read by pdfinfo and pdftotext, and a copy to the clipboard.
#include "Accumulatesheetcommand.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include "Accumulatesumsheet.h"
#include "TableReadBack.h"
#include "TakeoffFixture.h"
#include "Varenadvstringgridclipbrd.h"
#include "ZrAdvStringGrid.h"
#include "ZrDrawPrinter.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrRefusedPrint.h"
#include "ZrRefusedSave.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the commands on a real window built over the sample logs, with the file dialog replaced by
// a hook. A test sets FAnswer to the path the user would choose, and an empty FAnswer stands for a
// cancelled dialog.
class SheetCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    BuildAccumulateSumTables(FForm);
    // The request is recorded before the answer is looked at, so cancelled dialogs are counted in
    // FRequests too. The hook that was installed before is kept for TearDown.
    FPreviousDialog = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      FRequests.push_back(request);
      if (FAnswer.isEmpty()) return false;
      fileName = FAnswer;
      return true;
    });
  }
  // The installed hook captures this fixture by pointer, so it has to be taken out before the
  // fixture is destroyed.
  void TearDown() override { SetFileDialogHook(FPreviousDialog); }
  QString Path(const QString& name) const { return FDir.filePath(name); }
  // Saves the page shown under the name; the messages shown.
  QStringList SaveAs(int page, const QString& name) {
    // The commands act on the tab that is current, so the page is chosen before the click. The
    // recorder has to be alive during the click to catch its messages; an empty list back means
    // that nothing was reported.
    FForm.SumTab->setCurrentIndex(page);
    FAnswer = name.isEmpty() ? QString() : Path(name);
    TZrMessageRecorder messages(ZrMsgOk);
    FForm.mfSaveClick();
    return messages.Texts();
  }

  QTemporaryDir FDir;
  // Declared before FForm, which is given its address: members are built in this order and
  // destroyed in reverse, so the document outlives the window.
  TBedAccumulateSettingData FDocument = MakeTakeoffFixture();
  TAccumulateSumForm FForm{nullptr, &FDocument};
  QString FAnswer;
  std::vector<TZrFileDialogRequest> FRequests;
  TZrFileDialogHook FPreviousDialog;
};

TEST_F(SheetCommands, EveryPageSavedAsCsvAndHtmlReadsBackOutsideOurCode) {
  // In the order of the tabs, so that the page index picks the matching grid.
  const TAdvStringGrid* grids[] = {FForm.BoringSumSheet, FForm.TestSamplingSumSheet, FForm.LaboTestSumSheet};
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    const TAdvStringGrid& grid = *grids[page];
    const QString csvName = u"page%1.csv"_s.arg(page);
    const QString htmlName = u"page%1.html"_s.arg(page);
    EXPECT_TRUE(SaveAs(page, csvName).isEmpty());
    EXPECT_TRUE(SaveAs(page, htmlName).isEmpty());
    ASSERT_FALSE(FRequests.empty());
    EXPECT_EQ(FRequests.back().DefaultExt, u"csv"_s);
    EXPECT_EQ(FRequests.back().Filter, u"CSVファイル(*.csv)|*.csv|HTMLファイル(*.html)|*.html"_s);

    const QByteArray bytes = ZrReadFileBytes(Path(csvName));
    // The CSV carries no UTF-8 byte order mark, and each line, the last included, ends in CR LF.
    // Row 0 of the grid is fixed and not written, hence one line fewer than RowCount(): the boring
    // table's 11 rows give 10 lines.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), grid.RowCount() - 1);
    const QJsonArray csv = ReadBack(kReadCsv, Path(csvName));
    const QJsonArray html = ReadBack(kReadHtml, Path(htmlName));
    ASSERT_EQ(csv.size(), grid.RowCount() - 1);
    ASSERT_EQ(html.size(), grid.RowCount() - 1);
    for (int r = 1; r < grid.RowCount(); ++r) {
      // Row 0 and column 0 of the grid are left out of both files, so grid cell (c, r) is field c
      // - 1 of line r - 1.
      const QJsonArray csvRow = csv[r - 1].toArray();
      const QJsonArray htmlRow = html[r - 1].toArray();
      ASSERT_EQ(csvRow.size(), grid.ColCount() - 1) << "row " << r;
      ASSERT_EQ(htmlRow.size(), grid.ColCount() - 1) << "row " << r;
      for (int c = 1; c < grid.ColCount(); ++c) {
        // A cell inside a merge that is not its base has no text of its own in the files. The CSV
        // still gives it an empty field, which keeps later columns in place, while the HTML reader
        // reports null because no table cell starts there.
        const bool covered = grid.IsMergedCell(c, r) && !grid.IsBaseCell(c, r);
        const QString text = covered ? QString() : grid.Cells(c, r);
        EXPECT_EQ(csvRow[c - 1].toString(), text) << "csv (" << c << ", " << r << ")";
        if (covered)
          EXPECT_TRUE(htmlRow[c - 1].isNull()) << "html (" << c << ", " << r << ")";
        else
          EXPECT_EQ(htmlRow[c - 1].toString(), text) << "html (" << c << ", " << r << ")";
      }
    }
  }
  // The header merged over four rows: its text in the first line, empty fields below.
  const QJsonArray boring = ReadBack(kReadCsv, Path(u"page0.csv"_s));
  EXPECT_EQ(boring[0].toArray()[0].toString(), u"ボーリング名"_s);
  for (int line = 1; line < 4; ++line) EXPECT_EQ(boring[line].toArray()[0].toString(), QString());
}

TEST_F(SheetCommands, ExtensionDecidesTheFormAndOthersAreRefused) {
  // An upper-case extension is accepted as well, and the file is written in Shift-JIS with every
  // checked field in quotes.
  EXPECT_TRUE(SaveAs(0, u"TABLE.CSV"_s).isEmpty());
  QString csv;
  ASSERT_TRUE(ZrDecodeText(ZrReadFileBytes(Path(u"TABLE.CSV"_s)), TZrTextEncoding::ShiftJis, csv).Ok);
  EXPECT_TRUE(csv.startsWith(u"\"ボーリング名\",\"本孔・別孔\""_s)) << csv.left(40).toStdString();
  // The refusal has to come before anything is written: besides the message, the test checks that
  // no file of that name exists.
  EXPECT_EQ(SaveAs(0, u"table.htm"_s), QStringList{u"拡張子は .csv か .html にしてください"_s});
  EXPECT_FALSE(QFileInfo::exists(Path(u"table.htm"_s)));
  EXPECT_EQ(SaveAs(1, u"noextension"_s).size(), 1);
  EXPECT_FALSE(QFileInfo::exists(Path(u"noextension"_s)));
  EXPECT_TRUE(SaveAs(1, QString()).isEmpty());  // cancelled
}

TEST_F(SheetCommands, FileThatCannotBeWrittenIsReported) {
  // The folder "missing" is never created, so the temporary file for the save cannot be made and
  // the system's reason is ENOENT.
  const QString path = Path(u"missing/table.csv"_s);
  FForm.SumTab->setCurrentIndex(2);
  FAnswer = path;
  TZrMessageRecorder messages(ZrMsgOk);
  FForm.mfSaveClick();
  EXPECT_EQ(messages.Texts(), QStringList{path + u"の保存に失敗しました\n一時ファイルを作成できません: "_s +
                                          ZrSystemErrorText(ENOENT) + u": "_s + path});
}

// A table saved over an older file on a full disk or into a read-only folder: the old file stays
// byte for byte, nothing else is left, and the message gives the system's reason and the file.
TEST_F(SheetCommands, ASaveTheSystemRefusesKeepsTheOldFileAndSaysWhy) {
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    const bool mounted = ZrSaveOverOldFile(place, Path(u"mounted"_s), u"a.csv"_s, [&](const QString& path) {
      FForm.SumTab->setCurrentIndex(0);
      FAnswer = path;
      TZrMessageRecorder messages(ZrMsgOk);
      FForm.mfSaveClick();
      // A failed ASSERT inside this lambda leaves the lambda and not the test, so the loop goes on
      // with the next place.
      ASSERT_EQ(messages.Count(), 1);
      const QStringList lines = messages.Texts()[0].split(u'\n');
      ASSERT_EQ(lines.size(), 2) << messages.Texts()[0].toStdString();
      EXPECT_EQ(lines[0], path + u"の保存に失敗しました"_s);
      // Just the end of the second line is compared, the system's reason and then the path; the
      // words before them are left open here.
      EXPECT_TRUE(lines[1].endsWith(u": "_s + ZrSystemErrorText(place.Error) + u": "_s + path))
          << lines[1].toStdString();
    });
    // Skipping returns from the test, so the places after the first one that cannot be mounted are
    // not tried.
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
}

TEST(TableTextFile, LinesEndInCrLfAndCp932LacksBecomeQuestionMarks) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"t.csv"_s);
  // A lone CR, a lone LF and a CR LF pair each become one CR LF, and a last line without an ending
  // is given one. The euro sign is not in code page 932 and becomes "?", while 計 becomes the two
  // bytes 8C 76.
  ASSERT_TRUE(WriteTableTextFile(path, u"a\rb\nc\r\n€計"_s));
  EXPECT_EQ(ZrReadFileBytes(path), QByteArray("a\r\nb\r\nc\r\n?\x8C\x76\r\n"));
  // Empty text gives an empty file, not a file with a single line end.
  ASSERT_TRUE(WriteTableTextFile(path, QString()));
  EXPECT_TRUE(ZrReadFileBytes(path).isEmpty());
}

TEST_F(SheetCommands, PageOnePrintedToPdf) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "poppler-utils missing";
  ASSERT_EQ(ZrPrinter()->outputFormat(), QPrinter::PdfFormat);
  const QString pdf = Path(u"summary.pdf"_s);
  FAnswer = pdf;
  // One cell is selected beforehand so that the check after the print can tell that the command
  // itself selected the whole table, columns 1 to 13 and rows 1 to 10.
  FForm.BoringSumSheet->SetSelection({2, 5, 2, 5});
  int pages = 0;
  QString caption;
  // The hook presses the buttons in place of a user and writes to the locals above by reference.
  // It is therefore taken out again right after the print.
  const TAdvPreviewDialogHook previous = SetAdvPreviewDialogHook([&](TAdvPreviewDialog& dialog) {
    caption = dialog.windowTitle();
    pages = dialog.PageCount();
    EXPECT_EQ(dialog.PrintButton->text(), u"印刷"_s);
    EXPECT_TRUE(dialog.PrintButtonClick());
  });
  FForm.SumTab->setCurrentIndex(0);
  FForm.mfPrintClick();
  SetAdvPreviewDialogHook(previous);
  EXPECT_EQ(caption, u"プレビュー"_s);
  EXPECT_EQ(pages, 1);
  // Every non-fixed cell was selected for the print, whatever was selected before.
  EXPECT_EQ(FForm.BoringSumSheet->Selection(), (TGridRect{1, 1, 13, 10}));
  // The path chosen for this print must not stay set on the printer once the job is over.
  EXPECT_TRUE(ZrPrinter()->outputFileName().isEmpty());
  const QString info = RunTool(u"pdfinfo"_s, {pdf});
  // A4 landscape in points: 297 mm is 841.9 and 210 mm is 595.3, so the pattern accepts a width of
  // 841 or 842 with any decimals.
  EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts"_s))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+1\\b"_s)));
  const QString text = RunTool(u"pdftotext"_s, {pdf, u"-"_s});
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  if (!shots.isEmpty()) QFile::copy(pdf, QDir(shots).filePath(u"takeoff-summary-print.pdf"_s));
  // These words cover the title, a header, a class column, a total and the page number. 25.00 is
  // the clay total of the sample logs, 13.60 + 11.40.
  for (const QString& word : {u"数量表"_s, u"土質ボーリング(m)"_s, u"φ66mm"_s, u"25.00"_s, u"1/1"_s})
    EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
}

TEST_F(SheetCommands, PrintCancelledAtThePdfQuestionWritesNothing) {
  // With no answer the file dialog counts as cancelled, so the print button has to report false
  // and leave no file name on the printer.
  FAnswer.clear();
  const TAdvPreviewDialogHook previous =
      SetAdvPreviewDialogHook([](TAdvPreviewDialog& dialog) { EXPECT_FALSE(dialog.PrintButtonClick()); });
  FForm.SumTab->setCurrentIndex(2);
  FForm.mfPrintClick();
  SetAdvPreviewDialogHook(previous);
  EXPECT_TRUE(ZrPrinter()->outputFileName().isEmpty());
}

// Adds a print place as parameter to the fixture above, so its window and dialog hook are set up
// afresh for each place.
class SheetCommandsRefused : public SheetCommands, public ::testing::WithParamInterface<TZrPrintPlace> {};

// The table printed onto its old PDF file in a folder that refuses it: the old file stays, one
// message names it and the reason, and the print reports its failure.
TEST_P(SheetCommandsRefused, PrintingTheTableKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(u"mounted"_s);
  // The helper runs the lambda in the refusing folder and is given the messages it showed; its
  // result tells whether the folder could be mounted at all.
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"table.pdf"_s}, 0, false, [&] {
    FAnswer = folder + u"/table.pdf"_s;
    TZrMessageRecorder messages(ZrMsgYes);
    const TAdvPreviewDialogHook previous =
        SetAdvPreviewDialogHook([](TAdvPreviewDialog& dialog) { EXPECT_FALSE(dialog.PrintButtonClick()); });
    FForm.SumTab->setCurrentIndex(0);
    FForm.mfPrintClick();
    SetAdvPreviewDialogHook(previous);
    return messages.Texts();
  });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
  EXPECT_TRUE(ZrPrinter()->outputFileName().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Places, SheetCommandsRefused, ::testing::ValuesIn(kZrOneJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           // The names follow the order of kZrOneJobPrintPlaces. Every index from
                           // 2 on is called ReadOnly, so a fourth place needs a name of its own
                           // here, as GoogleTest demands unique names.
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "FewKbLeft" : "ReadOnly");
                         });

TEST_F(SheetCommands, CopyLeavesTheFormatsAndNothingElse) {
  // The clipboard takes ownership of this object, so it is not deleted here. Its image format is
  // there to show that a copy replaces the old contents instead of adding to them.
  auto* before = new QMimeData;
  before->setData(u"image/png"_s, "x");
  QGuiApplication::clipboard()->setMimeData(before);
  FForm.SumTab->setCurrentIndex(1);
  FForm.meCopyClick();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_FALSE(mime->hasFormat(u"image/png"_s));
  EXPECT_TRUE(mime->hasFormat(QString::fromLatin1(kHtmlClipboardMime)));
  EXPECT_TRUE(mime->hasFormat(QString::fromLatin1(kCsvClipboardMime)));
  // The header spans columns 2 to 5 of the grid, three soil classes and their subtotal, hence a
  // colspan of 4. The plain text below separates the cells by tabs.
  EXPECT_TRUE(mime->data(u"text/html"_s).contains("<td colspan=\"4\">\xE6\xA8\x99\xE6\xBA\x96"));  // 標準貫入試験
  EXPECT_TRUE(mime->text().startsWith(u"ボーリング名\tサウンディング及び原位置試験(回)\t"_s));
}

}  // namespace

namespace {

// A sheet grid of `rows` rows below its fixed row, each column 64 wide and each row 22 high.
std::unique_ptr<TAdvStringGrid> TallGrid(int cols, int rows) {
  // One column and one row more than asked for are set, because index 0 of each is fixed. Column 1
  // holds the row's number as text.
  auto grid = std::make_unique<TAdvStringGrid>();
  SetupTableGrid(*grid);
  grid->SetColCount(cols + 1);
  grid->SetRowCount(rows + 1);
  for (int r = 1; r <= rows; ++r) grid->SetCells(1, r, QString::number(r));
  return grid;
}

TEST(GridPrintLayout, FitRulesAndPageBreaks) {
  auto grid = TallGrid(3, 100);
  const TGridRect cells{1, 1, 3, 100};
  const QSize page(3508, 2480);  // A4 landscape at 300 dpi
  TGridPrintSettings settings = TableGridPrintSettings(u"t"_s, fpShrink);
  // 192 grid pixels are narrower than the page: shrinking only keeps the screen's size.
  TGridPrintLayout shrink = LayoutGridPrint(*grid, cells, settings, page, 300);
  // From 96 to 300 dots per inch the scale is 3.125, so the 192 pixels of the three columns take
  // 600 of the page's 3508 and need no shrinking.
  EXPECT_DOUBLE_EQ(shrink.Scale, 300 / 96.0);
  // 10 mm at 300 dpi is 10 / 25.4 * 300 = 118.1, cut to 118.
  EXPECT_EQ(shrink.Area.left(), 118);  // 10 mm
  settings.FitToPage = fpAlways;
  const TGridPrintLayout fit = LayoutGridPrint(*grid, cells, settings, page, 300);
  // Here the three columns are enlarged to fill the printable width. The rows grow by the same
  // scale, so fewer fit on a page and the page count rises.
  EXPECT_NEAR(fit.Scale * 64 * 3, fit.Area.width(), 1.0);
  EXPECT_GT(fit.PageCount(), shrink.PageCount());
  // Pages follow each other without a gap and each holds what fits.
  int rows = 0;
  for (int p = 0; p < shrink.PageCount(); ++p) {
    const int top = shrink.PageTops[static_cast<std::size_t>(p)];
    // PageTops holds the first grid row of each page. The last page ends before row 101, one past
    // the last row, so next - top is the number of rows on a page and the sum must come to 100.
    const int next = p + 1 < shrink.PageCount() ? shrink.PageTops[static_cast<std::size_t>(p) + 1] : 101;
    EXPECT_LE((next - top) * 22 * shrink.Scale, shrink.Area.height() + 0.5);
    rows += next - top;
  }
  EXPECT_EQ(rows, 100);
  EXPECT_EQ(shrink.PageTops.front(), 1);
}

TEST(AdvPreviewDialog, PagesAreTurnedAndCloseDoesNotPrint) {
  // 120 rows are enough for more than one page, which turning the pages needs.
  auto grid = TallGrid(3, 120);
  TAdvPreviewDialog dialog;
  dialog.PrintSettings = TableGridPrintSettings(u"表"_s, fpAlways);
  int pages = 0, afterNext = 0, afterPrevious = 0;
  const TAdvPreviewDialogHook previous = SetAdvPreviewDialogHook([&](TAdvPreviewDialog& d) {
    pages = d.PageCount();
    d.NextButtonClick();
    afterNext = d.CurrentPage();
    // Pages count from 1. The first click goes back from page 2 to page 1, and the second must
    // stay there.
    d.PreviousButtonClick();
    d.PreviousButtonClick();
    afterPrevious = d.CurrentPage();
    EXPECT_EQ(d.windowTitle(), u"室内試験数量表"_s);
    d.CloseButtonClick();
  });
  // False because the dialog was closed without printing. The window title comes from this
  // argument, not from the title "表" in the print settings.
  EXPECT_FALSE(PrintTableSheet(*grid, dialog, u"室内試験数量表"_s));
  SetAdvPreviewDialogHook(previous);
  EXPECT_GT(pages, 1);
  // The dialog belongs to the test, so its preview can still be asked after PrintTableSheet has
  // returned.
  EXPECT_EQ(dialog.Preview->pageCount(), pages);
  EXPECT_EQ(afterNext, 2);
  EXPECT_EQ(afterPrevious, 1);
}

}  // namespace
