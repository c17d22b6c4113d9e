/*
 * Runs the print dialog of the blow curve chart without a user, from reading the document and
 * settings to the finished PDF. RunPrint installs a hook that receives the dialog, starts the
 * print and returns the messages shown. Dialog tests put a fake printer in place to watch what is
 * read from it and written to it; PDF tests print through ZrPrinter and read the result with
 * command line tools. The printer, the dialog hook and the file dialog hook are shared by the
 * whole program, so tests set up the ones they depend on and put replaced hooks back.
 */
#include "Sptstrikinglogprintdlg.h"

#include "Bededitsettingdata.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Logviewerprinter.h"
#include "Soileditsheetsettingdlg.h"
#include "SptChartTestSupport.h"
#include "ZrDrawPrinter.h"
#include "ZrRefusedPrint.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using spt_chart_test::Detail;

namespace {

// Expected both for a document without any tests and for one whose only detail has no records.
const QString kNoData = u"表示する標準貫入試験データ・詳細貫入試験データがありません"_s;

// A printer that is set up (or not), with a settable device mode, recording what is set.
class TFakePrinter : public TLogViewerPrinter {
 public:
  bool HasPrinter() const override { return Present; }
  QString PrinterName() const override { return u"Office"_s; }
  TZrPageDevice DeviceMode() const override { return Mode; }
  // Counts the calls as well as keeping the mode, so a test can tell a printer left alone from one
  // set to the mode it already had.
  void SetDeviceMode(const TZrPageDevice& mode) override {
    Mode = mode;
    ++ModeSets;
  }
  int Copies() const override { return CopyCount; }
  void SetCopies(int copies) override { CopyCount = copies; }
  bool Collate() const override { return Collating; }
  void SetCollate(bool collate) override { Collating = collate; }
  void SetTitle(const QString&) override {}
  void SetOutputFileName(const QString&) override {}

  bool Present = true;
  TZrPageDevice Mode;
  int ModeSets = 0;
  int CopyCount = 1;
  bool Collating = false;
};

// Puts a printer in place for one test.
class TPrinterInPlace {
 public:
  // Keeps the pointer without owning it. Declare the printer before this object: locals are
  // destroyed in reverse order, so the previous printer is back before the fake one goes.
  explicit TPrinterInPlace(TLogViewerPrinter* printer) : FPrevious(SetLogViewerPrinter(printer)) {}
  // Restoring in the destructor also covers a test that leaves early on a failed ASSERT.
  ~TPrinterInPlace() { SetLogViewerPrinter(FPrevious); }

 private:
  TLogViewerPrinter* FPrevious;
};

// Sizes are in tenths of a millimetre, so 2100 by 2970 is A4. Orientation 1 is portrait and 2
// landscape.
TZrPageDevice Paper(int number, const QString& name, int width, int length, int orientation) {
  TZrPageDevice mode;
  mode.PaperNumber = number;
  mode.FormName = name;
  mode.PaperWidth = width;
  mode.PaperLength = length;
  mode.Orientation = orientation;
  // Both papers are on offer whatever the current one is, so a printer set to A3 can still be
  // switched to A4 with its size.
  mode.Papers = {{9, u"A4"_s, 2100, 2970}, {8, u"A3"_s, 2970, 4200}};
  return mode;
}

// A document of `count` tests from their 10 cm intervals.
TBoringLogData SptDocument(int count) {
  TBoringLogData doc;
  for (int i = 0; i < count; ++i) {
    TSPT spt;
    // Depths here count 100000 to the metre: test i starts at i + 1 metres and ends 30 cm lower.
    spt.UpperDepth = TDepth(100000 * (i + 1));
    spt.Depth = TDepth(100000 * (i + 1) + 30000);
    for (int k = 0; k < 3; ++k) {
      // Blows are given per interval, 1, 2 and 3, not as a running count; the dialog has to add
      // them up.
      spt.Blows[k] = TTaggedInt(k + 1, 1);
      spt.Penetration[k] = TTaggedInt(100, 1);
    }
    doc.DataLists.SPTs.push_back(spt);
  }
  return doc;
}

// Runs PrintSPTStrikingLog with the dialog handed to `step`; the messages it showed.
QStringList RunPrint(const TBoringLogData* doc, TBedEditSettingData& settings,
                     const std::function<void(TSPTStrikingLogPrintDialog&)>& step) {
  // The recorder must exist before the print starts, or the messages shown on the way would be
  // missed.
  TZrMessageRecorder messages;
  // The step plays the user: it gets the dialog, sets its controls and presses or closes. Checks
  // on the open dialog belong inside it, since the dialog is out of reach once PrintSPTStrikingLog
  // returns.
  TSPTStrikingLogPrintDialog::ModalHook = step;
  PrintSPTStrikingLog(doc, settings);
  // Steps often refer to locals of their test, so a hook left in place could touch variables that
  // no longer exist when a later print runs it.
  TSPTStrikingLogPrintDialog::ModalHook = nullptr;
  return messages.Texts();
}

// Waits at most a minute and returns the standard output alone. A program that cannot start yields
// an empty text.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages count from 1. Naming the same page as first and last limits the text to it, and the final
// dash sends it to standard output, where RunTool picks it up.
QString PdfText(const QString& pdf, int page) {
  // As extracted, unfolded: every character of the print comes back as it was drawn.
  return RunTool(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), u"-layout"_s, pdf, u"-"_s});
}

}  // namespace

TEST(SptStrikingPrintData, TakesTheOptionsAndBuildsTheWorkingList) {
  struct TRow {
    int Unit;
    bool Reject;
    int Multi;
    int Index;
    bool Only;
  };
  // An unknown unit type such as 7 falls back to index 0. Of the multilayer values tried, 1 alone
  // selects the single curve; 0 and 2 both select one curve for each layer.
  const TRow rows[] = {{0, true, 0, 0, false}, {1, false, 1, 1, true}, {2, true, 2, 2, false}, {7, false, 1, 0, true}};
  TBoringLogData doc = SptDocument(2);
  for (const TRow& row : rows) {
    TBedEditSettingData settings;
    settings.spt_unit_type = row.Unit;
    settings.reject_overlap_strike = row.Reject;
    settings.show_multilayer_spt = row.Multi;
    TSPTStrikingLogPrintDialog dialog(&doc);
    ASSERT_TRUE(dialog.SetData(settings));
    EXPECT_EQ(dialog.UnitRadio->ItemIndex(), row.Index);
    EXPECT_EQ(dialog.RejectOverlapStrikeCheck->isChecked(), row.Reject);
    EXPECT_EQ(dialog.ShowOnlyRadio->isChecked(), row.Only);
    EXPECT_EQ(dialog.ShowEachRadio->isChecked(), !row.Only);
  }
  // From the intervals: running blow numbers, cumulative penetrations, the end depth.
  doc.DataLists.SPTs.at(1).Blows[1].SetNoValue();
  TSPTStrikingLogPrintDialog dialog(&doc);
  ASSERT_TRUE(dialog.SetData(TBedEditSettingData()));
  ASSERT_EQ(dialog.Tests().size(), 2u);
  const TSPTDetail& second = dialog.Tests().at(1);
  // The interval without a blow count is left out whole. Intervals 1 and 3 remain, with 1 and 1 +
  // 3 = 4 blows at 100 and 200 mm, and the end depth follows from them: 2.00 m + 0.20 m = 2.20 m
  // rather than 2.30 m.
  ASSERT_EQ(second.Data.size(), 2u);
  EXPECT_EQ(second.Data.at(1).BlowNumber.GetValue(), 4);
  EXPECT_EQ(second.Data.at(1).CumulativePenetration.GetValue(), 200);
  EXPECT_EQ(second.Depth.GetText(), u"2.20"_s);
  // Details with records win; a detail without records is never used.
  doc.DataLists.SPTDetails = {Detail(500, {{10, 300}}), Detail(600, {})};
  ASSERT_TRUE(dialog.SetData(TBedEditSettingData()));
  // The document still has its two interval tests, so a single entry shows that the details
  // replace them and are not added to them.
  ASSERT_EQ(dialog.Tests().size(), 1u);
  EXPECT_EQ(dialog.Tests().at(0).UpperDepth.GetText(), u"5.00"_s);
}

TEST(SptStrikingPrintData, ShowsItsMessageWhenThereIsNothingToPrint) {
  TBedEditSettingData settings;
  int shown = 0;
  auto count = [&shown](TSPTStrikingLogPrintDialog&) { ++shown; };
  // Without a document the call returns silently; the message is for a document that has nothing
  // to draw.
  EXPECT_TRUE(RunPrint(nullptr, settings, count).isEmpty());
  TBoringLogData doc;
  EXPECT_EQ(RunPrint(&doc, settings, count), QStringList{kNoData});
  doc.DataLists.SPTDetails = {Detail(600, {})};
  EXPECT_EQ(RunPrint(&doc, settings, count), QStringList{kNoData});
  // The step runs only when the dialog opens, so a count of zero proves that none of the three
  // calls got that far.
  EXPECT_EQ(shown, 0);
}

TEST(SptStrikingPrintDialog, StoresTheOptionsAfterCancel) {
  TFakePrinter printer;
  TPrinterInPlace inPlace(&printer);
  const TBoringLogData doc = SptDocument(3);
  TBedEditSettingData settings;
  // Starts out opposite to what the step selects; otherwise an untouched setting would pass for a
  // stored one.
  settings.reject_overlap_strike = true;
  RunPrint(&doc, settings, [](TSPTStrikingLogPrintDialog& dialog) {
    dialog.UnitRadio->SetItemIndex(2);
    dialog.RejectOverlapStrikeCheck->setChecked(false);
    dialog.ShowOnlyRadio->setChecked(true);
    dialog.CancelButton->click();
  });
  // Cancel gives up the print but not the choices: unit index 2 and the single curve, stored as 1,
  // are back in the caller's settings.
  EXPECT_EQ(settings.spt_unit_type, 2);
  EXPECT_FALSE(settings.reject_overlap_strike);
  EXPECT_EQ(settings.show_multilayer_spt, 1);
}

TEST(SptStrikingPrintDialog, CountsPagesAndSwitchesThePrinterToA4Portrait) {
  struct TRow {
    const char* Case;
    int Tests;
    TZrPageDevice Mode;
    int Pages;
    int ModeSets;
  };
  // The printer is left alone only if paper number, form name and orientation all match. The right
  // number under the name A4 Plain still leads to one change of mode. At ten charts to a page, 11
  // tests need 2 pages and 25 need 3.
  const TRow rows[] = {
      {"10 tests, A4 landscape", 10, Paper(9, u"A4"_s, 2100, 2970, 2), 1, 1},
      {"11 tests, A3 portrait", 11, Paper(8, u"A3"_s, 2970, 4200, 1), 2, 1},
      {"A4 of another name", 11, Paper(9, u"A4 Plain"_s, 2100, 2970, 1), 2, 1},
      {"A4 portrait confirmed", 25, Paper(9, u"A4"_s, 2100, 2970, 1), 3, 0},
  };
  for (const TRow& row : rows) {
    TFakePrinter printer;
    printer.Mode = row.Mode;
    // Values other than the fake's defaults, so that finding them in the dialog shows they were
    // read from the printer.
    printer.CopyCount = 3;
    printer.Collating = true;
    TPrinterInPlace inPlace(&printer);
    const TBoringLogData doc = SptDocument(row.Tests);
    TBedEditSettingData settings;
    RunPrint(&doc, settings, [&row](TSPTStrikingLogPrintDialog& dialog) {
      EXPECT_EQ(dialog.PageCount(), row.Pages) << row.Case;
      EXPECT_EQ(dialog.PageRangeLabel->text(), u"1 - "_s + QString::number(row.Pages)) << row.Case;
      EXPECT_EQ(dialog.PageToEdit->text(), QString::number(row.Pages)) << row.Case;
      EXPECT_EQ(dialog.OrientationBox->text(), u"縦"_s) << row.Case;
      EXPECT_EQ(dialog.PaperSizeBox->text(), u"A4"_s) << row.Case;
      EXPECT_EQ(dialog.PrinterNameBox->text(), u"Office"_s) << row.Case;
      EXPECT_EQ(dialog.CopiesUpDown->value(), 3) << row.Case;
      EXPECT_TRUE(dialog.CollateCheck->isChecked()) << row.Case;
      dialog.reject();
    });
    // Checked after the dialog was rejected: the switch to A4 portrait happens on opening and does
    // not wait for OK.
    EXPECT_EQ(printer.ModeSets, row.ModeSets) << row.Case;
    EXPECT_EQ(printer.Mode.PaperNumber, 9) << row.Case;
    EXPECT_EQ(printer.Mode.Orientation, 1) << row.Case;
    EXPECT_EQ(printer.Mode.PaperWidth, 2100) << row.Case;
  }
}

TEST(SptStrikingPrintDialog, RefusesABadPageRangeWithItsMessage) {
  struct TRow {
    const char16_t* From;
    const char16_t* To;
    const char16_t* Message;
  };
  // Text that is no number counts as a bad start page, just like 0 or a negative one. Eleven tests
  // make two pages, so page 3 is past the end while 2 to 1 is refused for its order alone.
  const TRow rows[] = {
      {u"0", u"1", u"開始ページの値が異常です"},   {u"", u"1", u"開始ページの値が異常です"},
      {u"x", u"1", u"開始ページの値が異常です"},   {u"-1", u"1", u"開始ページの値が異常です"},
      {u"1", u"0", u"終了ページの値が異常です"},   {u"2", u"1", u"開始ページより終了ページの方が小さくなっています"},
      {u"1", u"3", u"終了ページが印刷可能ページを超えています"},
  };
  TFakePrinter printer;
  printer.Mode = Paper(9, u"A4"_s, 2100, 2970, 1);
  TPrinterInPlace inPlace(&printer);
  const TBoringLogData doc = SptDocument(11);
  for (const TRow& row : rows) {
    TBedEditSettingData settings;
    // Starts as true so that a step that never ran fails the check below.
    bool accepted = true;
    const QStringList messages = RunPrint(&doc, settings, [&](TSPTStrikingLogPrintDialog& dialog) {
      // The page fields are disabled while all pages are selected, so the range has to be chosen
      // first.
      dialog.PrintSelectPageRadio->click();
      EXPECT_TRUE(dialog.PageFromEdit->isEnabled());
      dialog.PageFromEdit->setText(QString::fromUtf16(row.From));
      dialog.PageToEdit->setText(QString::fromUtf16(row.To));
      dialog.OkButtonClick();
      accepted = dialog.result() == QDialog::Accepted;
      // A refusal leaves the dialog open for another try; the step then has to close it itself.
      EXPECT_TRUE(dialog.isVisible());
      dialog.reject();
    });
    EXPECT_EQ(messages, QStringList{QString::fromUtf16(row.Message)}) << QString::fromUtf16(row.From).toStdString() << "-" << QString::fromUtf16(row.To).toStdString();
    EXPECT_FALSE(accepted);
  }
}

TEST(SptStrikingPrintDialog, APrinterThatCannotStartShowsAMessageAfterTakingTheCopies) {
  // A printer that claims to be one but has nowhere to print to.
  ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
  ZrPrinter()->setOutputFileName(QString());
  TFakePrinter printer;
  printer.Mode = Paper(9, u"A4"_s, 2100, 2970, 1);
  TPrinterInPlace inPlace(&printer);
  const TBoringLogData doc = SptDocument(3);
  TBedEditSettingData settings;
  // True until the step has read the real result, so the test cannot pass without the dialog
  // having opened.
  bool accepted = true;
  const QStringList messages = RunPrint(&doc, settings, [&](TSPTStrikingLogPrintDialog& dialog) {
    dialog.CopiesUpDown->setValue(4);
    dialog.CollateCheck->setChecked(true);
    dialog.OkButton->click();
    accepted = dialog.result() == QDialog::Accepted;
    dialog.reject();
  });
  // The failed start is reported once and the dialog is not accepted.
  EXPECT_EQ(messages, QStringList{u"印刷を開始できませんでした"_s});
  EXPECT_FALSE(accepted);
  // Copies and collation are handed over before the print is started, so they stay with the
  // printer even though nothing was printed.
  EXPECT_EQ(printer.CopyCount, 4);
  EXPECT_TRUE(printer.Collating);
}

namespace {

class SptStrikingPdfRefused : public ::testing::TestWithParam<TZrPrintPlace> {};

}  // namespace

// The curve printed onto its old file in a folder that refuses it, answered Yes to replace it:
// the old file stays, one message names it and the reason.
TEST_P(SptStrikingPdfRefused, PrintingKeepsTheOldFile) {
  // The printer is shared, so output format, file name and page are set afresh here instead of
  // relying on what an earlier test left.
  ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
  ZrPrinter()->setOutputFileName(QString());
  ZrPrinter()->setPageSize(QPageSize(QPageSize::A4));
  ZrPrinter()->setPageOrientation(QPageLayout::Portrait);
  QTemporaryDir dir;
  const QString folder = dir.filePath(u"mounted"_s);
  // Answers the file dialog with the name of the file that is already there, which brings up the
  // question about replacing it.
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = folder + u"/old.pdf"_s;
    return true;
  });
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"old.pdf"_s}, 0, false, [&] {
    const TBoringLogData doc = SptDocument(3);
    TBedEditSettingData settings;
    QStringList shown;
    // The question about overwriting is recorded like any other message. It is dropped here so
    // that only the report of the refused print is compared.
    for (const QString& text : RunPrint(&doc, settings, [](TSPTStrikingLogPrintDialog& dialog) { dialog.OkButtonClick(); }))
      if (!text.contains(u"上書きしますか"_s)) shown << text;
    return shown;
  });
  // GTEST_SKIP leaves the test at once, so the hook must be put back before it; it refers to the
  // local folder name.
  SetFileDialogHook(previous);
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, SptStrikingPdfRefused, ::testing::ValuesIn(kZrOneJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           // Names go by position, so they depend on the order of the places
                           // listed. Every index from 2 on becomes ReadOnly; a fourth place would
                           // need its own name here, since GoogleTest requires names to be unique.
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "FewKbLeft" : "ReadOnly");
                         });

namespace {

class SptStrikingPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    // Everything after printing is judged by the poppler tools, so without them the tests are
    // skipped before the printer is touched.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() || QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
      GTEST_SKIP() << "no poppler tools";
    ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
    ZrPrinter()->setOutputFileName(QString());
    ZrPrinter()->setResolution(300);
    ZrPrinter()->setPageSize(QPageSize(QPageSize::A4));
    ZrPrinter()->setPageOrientation(QPageLayout::Portrait);
    FPrevious = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& name) {
      Proposed << request.FileName;
      // The number in front keeps prints of the same sample apart within one test: the first file
      // begins with 1_, the second with 2_. The name was appended just before, so the size already
      // counts the current print. Print builds the same path again, so the two must change
      // together.
      name = FDir.filePath(QString::number(Proposed.size()) + u"_"_s + QFileInfo(request.FileName).fileName());
      return true;
    });
  }
  void TearDown() override { SetFileDialogHook(FPrevious); }

  // Prints the sample with the unit index; the PDF's path.
  QString Print(const QString& sample, int unit) {
    TBoringLogData doc;
    EXPECT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + sample), doc, false));
    TBedEditSettingData settings;
    settings.spt_unit_type = unit;
    settings.reject_overlap_strike = true;
    // Only the name proposed for the PDF is taken from this path; the hook sends the output to the
    // temporary folder, so /site need not exist.
    settings.current_path = u"/site/"_s + sample;
    bool accepted = false;
    const QStringList messages = RunPrint(&doc, settings, [&accepted](TSPTStrikingLogPrintDialog& dialog) {
      dialog.OkButtonClick();
      accepted = dialog.result() == QDialog::Accepted;
    });
    // A message box would mean that something went wrong on the way, so its text is shown with the
    // failure.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(accepted);
    // Empty if the file dialog was never asked for a name.
    return Proposed.isEmpty() ? QString()
                              : FDir.filePath(QString::number(Proposed.size()) + u"_"_s + QFileInfo(Proposed.back()).fileName());
  }

  QTemporaryDir FDir;
  QStringList Proposed;
  TZrFileDialogHook FPrevious;
};

}  // namespace

TEST_F(SptStrikingPdf, PrintsTheLongSampleOnSixA4PagesSplitAtItsLayers) {
  const QString pdf = Print(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s, 0);
  ASSERT_EQ(Proposed.size(), 1);
  EXPECT_EQ(Proposed.at(0), u"/site/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002_打撃貫入量曲線図.pdf"_s);
  const QString info = RunTool(u"pdfinfo"_s, {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+6\\n"_s))) << info.toStdString();
  // A4 in points is about 595.3 by 841.9; the pattern accepts the height both cut to 841 and
  // rounded to 842.
  EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"_s))) << info.toStdString();
  const QString fonts = RunTool(u"pdffonts"_s, {pdf});
  EXPECT_TRUE(fonts.contains(QRegularExpression(u"IPAexGothic.*yes"_s))) << fonts.toStdString();
  const QString first = PdfText(pdf, 1);
  // The drawn caption has two spaces after its first word, and the layout mode adds more between
  // columns. Folding them all into one makes the comparison independent of spacing.
  for (const QString& text : {u"標準貫入試験 打撃貫入量曲線図"_s, u"調査名 道路改良工事"_s, u"孔番号 TrmBrNo.2"_s,
                              u"深度 1.15m～1.45m"_s, u"N=5"_s})
    EXPECT_TRUE(first.simplified().contains(text)) << text.toStdString() << " in " << first.simplified().toStdString();
  const QString third = PdfText(pdf, 3);
  // Page 3 carries the test from 23.15 m that is split at 23.35 m, with 12 blows above the
  // boundary and 8 below. Unit index 0 prints this sample in millimetres.
  EXPECT_TRUE(third.simplified().contains(u"深度 23.15m"_s));
  EXPECT_TRUE(third.contains(u"N=12/200"_s));
  EXPECT_TRUE(third.contains(u"N=8/100"_s));
  // With ZR_SCREENSHOT_DIR set, the third page as a picture there.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty())
    RunTool(u"pdftoppm"_s, {u"-f"_s, u"3"_s, u"-l"_s, u"3"_s, u"-r"_s, u"80"_s, u"-png"_s, u"-singlefile"_s, pdf,
                            shots + u"/spt-curve-page"_s});
}

TEST_F(SptStrikingPdf, PrintsCentimetresByChoiceAndForAnOldStyleSample) {
  const QString cm = Print(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s, 2);
  const QString third = PdfText(cm, 3);
  EXPECT_TRUE(third.contains(u"N=12/20"_s));
  EXPECT_TRUE(third.contains(u"N=8/10"_s));
  // N=12/20 is also the beginning of N=12/200, so the check for centimetres proves something only
  // together with this one.
  EXPECT_FALSE(third.contains(u"N=12/200"_s));
  // The old style's labels stop at 30 (cm), where millimetres reach 300.
  const QString old = Print(u"BOREHOLE_K-NET_BED10118000010002.xml"_s, 0);
  // Matches 300 standing alone between spaces or line ends, as an axis label does, and not as part
  // of a longer number or text.
  const QRegularExpression label300(u"(^|\\s)300(\\s|$)"_s);
  EXPECT_FALSE(PdfText(old, 1).contains(label300));
  EXPECT_FALSE(PdfText(cm, 1).contains(label300));
  // The same sample with millimetres chosen: index 1 overrides the centimetres that index 0 gave
  // it.
  const QString mm = Print(u"BOREHOLE_K-NET_BED10118000010002.xml"_s, 1);
  EXPECT_TRUE(PdfText(mm, 1).contains(label300));
}

TEST(SptStrikingPrintDialog, DialogIsShownOnTheScreen) {
  TFakePrinter printer;
  printer.Mode = Paper(9, u"A4"_s, 2100, 2970, 1);
  TPrinterInPlace inPlace(&printer);
  const TBoringLogData doc = SptDocument(25);
  TBedEditSettingData settings;
  RunPrint(&doc, settings, [](TSPTStrikingLogPrintDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), u"打撃貫入曲線図の印刷"_s);
    // With all pages selected, as on opening, the page fields cannot be edited.
    EXPECT_FALSE(dialog.PageFromEdit->isEnabled());
    EXPECT_TRUE(dialog.PrintAllRadio->isChecked());
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
      if (w->isVisible()) {
        // Each position is mapped to the dialog first, because a widget's own coordinates are
        // relative to its parent. A control cut off at the edge is then reported by its object
        // name.
        EXPECT_TRUE(dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())))
            << w->objectName().toStdString();
      }
    }
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
      dialog.activateWindow();
      // Lets pending paint and activation events run, so that the picture shows the finished
      // dialog.
      QApplication::processEvents();
      dialog.grab().save(shots + u"/spt-print-dialog.png"_s);
      // Keeps the dialog on the screen for as long as the variable says; if it is unset the value
      // is 0 and the test goes on at once.
      QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
    }
    dialog.reject();
  });
}
