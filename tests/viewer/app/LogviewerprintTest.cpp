#include "ViewerMainTestSupport.h"

#include "Boringlogdata.h"
#include "Logviewerprint.h"
#include "Logviewerprintdialog.h"
#include "Logviewerprinter.h"
#include "Setstumpdialog.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrFileDialogs.h"
#include "ZrPdfGlyphsTestSupport.h"
#include "ZrPdfJobsAnswer.h"
#include "ZrRefusedPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <functional>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCountRow {
  const char* Case;
  int H, C, P, L;
  bool Single, Shown, LegendPage;
  int Pages;
  bool LegendPageAfter;
};

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
  const QString info = Run(u"pdfinfo"_s, {pdf});
  for (const QString& line : info.split(u'\n'))
    if (line.startsWith(u"Pages:"_s)) return line.mid(6).trimmed().toInt();
  return -1;
}

// True when the first page has the size in points (Qt's PDF writer rounds to whole points:
// A3 841.89 x 1190.55 is written 842 x 1191) and pdfinfo names the paper.
bool PdfPageIs(const QString& pdf, double width, double height, const QString& paper) {
  const QString info = Run(u"pdfinfo"_s, {pdf});
  for (const QString& line : info.split(u'\n')) {
    if (!line.startsWith(u"Page size:"_s)) continue;
    const QStringList parts = line.mid(10).simplified().split(u' ');
    if (parts.size() < 5) return false;
    return std::abs(parts.at(0).toDouble() - width) < 0.6 && std::abs(parts.at(2).toDouble() - height) < 0.6 &&
           parts.at(4) == u"("_s + paper + u")"_s;
  }
  return false;
}

QString PdfText(const QString& pdf, int page) {
  // Compatibility forms of the embedded fonts (U+2F2F for 工) folded.
  return Run(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s})
      .normalized(QString::NormalizationForm_KC);
}

// The print dialog answered OK by a hook, with the given changes made first.
class TDialogAnswer {
 public:
  explicit TDialogAnswer(std::function<void(TLogViewerPrintDialog&)> change = {}) {
    FPrevious = SetLogViewerPrintDialogHook([change](TLogViewerPrintDialog& dialog) {
      if (change) change(dialog);
      return true;
    });
  }
  ~TDialogAnswer() { SetLogViewerPrintDialogHook(FPrevious); }

 private:
  TLogViewerPrintDialogHook FPrevious;
};

// The PDF file dialog answered with a file in a folder, named as proposed; the proposals kept.
class TPdfAnswer {
 public:
  explicit TPdfAnswer(const QString& folder, int cancelAt = -1) {
    FPrevious = SetFileDialogHook([this, folder, cancelAt](const TZrFileDialogRequest& request, QString& name) {
      Proposed << request.FileName;
      if (Proposed.size() - 1 == cancelAt) return false;
      name = QDir(folder).filePath(QFileInfo(request.FileName).fileName());
      Chosen << name;
      return true;
    });
  }
  ~TPdfAnswer() { SetFileDialogHook(FPrevious); }
  QStringList Proposed;
  QStringList Chosen;

 private:
  TZrFileDialogHook FPrevious;
};

class ViewerPrint : public ViewerMain {
 protected:
  void SetUp() override {
    ViewerMain::SetUp();
    ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
    ZrPrinter()->setOutputFileName(QString());
    ZrPrinter()->setResolution(300);
    ZrPrinter()->setPageSize(QPageSize(QPageSize::A4));
    ZrPrinter()->setPageOrientation(QPageLayout::Portrait);
    QDir().mkpath(Out());
    // Each case is a new run of the program: no folder of an earlier print is proposed.
    ForgetLastPdfFolder();
  }
  // The messages shown since `from`, the questions left out.
  QStringList ShownSince(int from) const {
    QStringList shown;
    for (const QString& text : Messages->Texts().mid(from))
      if (!text.contains(u"上書きしますか"_s)) shown << text;
    return shown;
  }
  // Three tabs of one log, one.xml, two.xml and three.xml.
  void StartThreeTabs() {
    QStringList paths;
    for (const char16_t* name : {u"one.xml", u"two.xml", u"three.xml"}) {
      paths << Temp(QString::fromUtf16(name));
      QFile::remove(paths.last());
      ASSERT_TRUE(QFile::copy(SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), paths.last()));
    }
    Start(paths);
  }
  QString Out() const { return Temp(u"out"_s); }
  // The long sample opened on an A3 layout with page numbers.
  void OpenLong(int pageWidth = pwA3) {
    Start({SamplePath(kLongSample)});
    Form->ChangePageWidth(pageWidth);
    Form->Layout.page_no = true;
  }
  // The first log printed as `name` into `folder` as one PDF, the items wholly outside each
  // sheet's clip left out when `skip`; `read` sees the finished job and the printer before the
  // window draws on the screen again. The PDF's path; empty (the failure told) when none.
  QString PrintFirstLogPdf(const QString& folder, const QString& name, bool skip,
                           const std::function<void(const TLogViewerPrint&, TZrDrawPrinter&)>& read) {
    QDir().mkpath(folder);
    TPdfAnswer files(folder);
    Form->LogDrawer.SetDrawType(3);
    auto* printer = dynamic_cast<TZrDrawPrinter*>(Form->LogDrawer.Facade->BackEnd());
    if (!printer) {
      ADD_FAILURE() << "the drawing goes to no printer";
      Form->LogDrawer.SetDrawType(1);
      return {};
    }
    printer->SetSkipOutsideClip(skip);
    TLogViewerPrint job;
    job.Setup(Form->Layout);
    const bool printed = job.Print(name, Form->LogDrawer, Form->Borings[0].get(), 0);
    EXPECT_TRUE(printed) << name.toStdString();
    job.RestoreLegendSetting(Form->Layout);
    job.ReleaseRegions();
    if (printed) read(job, *printer);
    printer->SetSkipOutsideClip(true);
    Form->LogDrawer.SetDrawType(1);
    EXPECT_EQ(files.Chosen.size(), 1) << files.Chosen.join(u", ").toStdString();
    return printed && files.Chosen.size() == 1 ? files.Chosen.at(0) : QString();
  }
};

}  // namespace

TEST(ViewerPageCount, CountsPagesLikeTheWorkedExamplesAndGuardsAShortSheet) {
  const TCountRow rows[] = {
      {"worked example", 28700, 3400, 60000, 0, true, false, false, 3, false},
      {"fits", 28700, 3400, 20000, 0, true, false, false, 1, false},
      {"fits with a legend page", 28700, 3400, 20000, 0, true, true, true, 2, true},
      {"remainder 1000", 28700, 3400, 50000, 0, true, false, false, 2, false},
      {"remainder 1001", 28700, 3400, 50001, 0, true, false, false, 3, false},
      {"roll paper", 28700, 3400, 60000, 0, false, false, false, 3, false},
      {"legend cut on the last page", 28700, 3400, 52000, 5000, true, true, false, 3, true},
      {"remainder within the overlap", 28700, 3400, 50000, 2000, true, true, false, 3, true},
      {"legend that fits", 28700, 3400, 60000, 2000, true, true, false, 3, false},
      {"sheet too short", 5000, 3400, 60000, 0, true, false, false, 1, false},
      {"sheet too short with a legend page", 5000, 3400, 60000, 0, true, true, true, 2, true},
  };
  for (const TCountRow& row : rows) {
    const TLogPageCount count =
        CountLogPages(row.H, 1000, 1000, 1000, row.C, row.P, row.L, row.Single, row.Shown, row.LegendPage);
    EXPECT_EQ(count.Pages, row.Pages) << row.Case;
    EXPECT_EQ(count.LegendPage, row.LegendPageAfter) << row.Case;
  }
  EXPECT_EQ(CountLogPages(28700, 1000, 1000, 1000, 3400, 60000, 0, true, false, false).Step, 22300);
  EXPECT_EQ(CountLogPages(28700, 1000, 1000, 1000, 3400, 60000, 0, false, false, false).Step, 25700);
}

TEST(ViewerPageCount, FileNamesTakeTheSuffixBeforeTheExtension) {
  EXPECT_EQ(AddFileNameSuffix(u"a.bdf"_s, u"-空欄"_s), u"a-空欄.bdf"_s);
  EXPECT_EQ(AddFileNameSuffix(u"/d.x/a"_s, u"-墨消し"_s), u"/d.x/a-墨消し"_s);
  EXPECT_EQ(AddFileNameSuffix(u"柱状図白紙"_s, u""_s), u"柱状図白紙"_s);
  EXPECT_EQ(ProposedPdfName(u"柱状図白紙"_s), u"柱状図白紙.pdf"_s);
  EXPECT_EQ(ProposedPdfName(u"/d/B-1-墨消し.xml"_s), u"/d/B-1-墨消し.pdf"_s);
}

TEST_F(ViewerPrint, LongLogPrintsOnA3SheetsWithLabelsAndPageNumbers) {
  OpenLong();
  TDialogAnswer ok;
  TPdfAnswer files(Out());
  Form->mfPrintClick();
  ASSERT_EQ(files.Chosen.size(), 1);
  EXPECT_EQ(QFileInfo(files.Proposed.at(0)).fileName(), QFileInfo(kLongSample).completeBaseName() + u".pdf"_s);
  const QString pdf = files.Chosen.at(0);
  const int pages = PdfPages(pdf);
  ASSERT_GE(pages, 2);
  EXPECT_TRUE(PdfPageIs(pdf, 841.89, 1190.55, u"A3"_s));
  const QString first = PdfText(pdf, 1);
  EXPECT_TRUE(first.contains(u"TrmBrNo.2"_s)) << first.toStdString();
  EXPECT_TRUE(first.contains(u"道路改良工事"_s)) << first.toStdString();
  const QString second = PdfText(pdf, 2);
  EXPECT_TRUE(second.contains(u"(TrmBrNo.2)"_s)) << second.toStdString();
  EXPECT_TRUE(second.contains(u"(2 / %1)"_s.arg(pages))) << second.toStdString();
  // The screen is back on the metafile.
  EXPECT_NE(Form->LogDrawer.GetMetafile(), nullptr);
}

TEST_F(ViewerPrint, PdfHoldsAsManySheetsAsTheJobCounts) {
  struct TLegendMode {
    const char* Name;
    bool Show;
    bool OwnPage;
  };
  const TLegendMode legends[] = {{"no legend", false, false}, {"legend below", true, false}, {"legend apart", true, true}};
  int folder = 0;
  for (const QString& log : {QString(kLongSample), u"BOREHOLE_K-NET_BED10118000010002.xml"_s}) {
    Start({SamplePath(log)});
    for (int width : {pwA4, pwA3}) {
      int withoutLegend = 0;
      for (const TLegendMode& legend : legends) {
        SCOPED_TRACE(log.toStdString() + (width == pwA4 ? " 210 mm, " : " 297 mm, ") + legend.Name);
        Form->ChangePageWidth(width);
        Form->Layout.legend_setting.show = legend.Show;
        Form->Layout.legend_setting.to_other_page = legend.OwnPage;
        int counted = -1;
        TDialogAnswer ok([&counted](TLogViewerPrintDialog& dialog) { counted = dialog.PageToEdit->text().toInt(); });
        const QString out = QDir(Out()).filePath(QString::number(folder++));
        QDir().mkpath(out);
        TPdfAnswer files(out);
        Form->mfPrintClick();
        ASSERT_EQ(files.Chosen.size(), 1);
        ASSERT_GE(counted, 1);
        EXPECT_EQ(PdfPages(files.Chosen.at(0)), counted);
        if (!legend.Show) withoutLegend = counted;
        if (legend.OwnPage) {
          EXPECT_EQ(counted, withoutLegend + 1) << "the legend's own sheet";
        }
        EXPECT_EQ(Form->Layout.legend_setting.show, legend.Show) << "the job gives the legend back";
      }
    }
  }
}

TEST_F(ViewerPrint, BlackedOutHoleNameReachesLabelAndFileName) {
  OpenLong();
  TDialogAnswer ok([](TLogViewerPrintDialog& dialog) {
    dialog.FillBlackRadio->setChecked(true);
    dialog.BlankBoringCheck->setChecked(true);
  });
  TPdfAnswer files(Out());
  Form->mfPrintClick();
  ASSERT_EQ(files.Chosen.size(), 1);
  EXPECT_TRUE(files.Proposed.at(0).endsWith(u"-墨消し.pdf"_s));
  const QString second = PdfText(files.Chosen.at(0), 2);
  EXPECT_TRUE(second.contains(u"(■■■■■)"_s)) << second.toStdString();
  EXPECT_FALSE(second.contains(u"(TrmBrNo.2)"_s));
}

TEST_F(ViewerPrint, NarrowPagePrintsOnA4) {
  OpenLong(pwA4);
  ZrPrinter()->setPageSize(QPageSize(QPageSize::A3));
  TDialogAnswer ok;
  TPdfAnswer files(Out());
  Form->mfPrintClick();
  ASSERT_EQ(files.Chosen.size(), 1);
  EXPECT_TRUE(PdfPageIs(files.Chosen.at(0), 595.28, 841.89, u"A4"_s));
}

TEST_F(ViewerPrint, ExistingFileAnsweredNoStaysAsItWas) {
  OpenLong();
  const QString pdf = QDir(Out()).filePath(QFileInfo(kLongSample).completeBaseName() + u".pdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(pdf, "old"));
  Messages->SetAnswer(ZrMsgNo);
  TDialogAnswer ok;
  TPdfAnswer files(Out());
  Form->mfPrintClick();
  EXPECT_EQ(Messages->Count(), 1);
  EXPECT_EQ(ZrReadFileBytes(pdf), QByteArray("old"));
}

TEST_F(ViewerPrint, EveryTabPrintsIntoItsOwnNamedFile) {
  QStringList paths;
  for (const char16_t* name : {u"one.xml", u"two.xml", u"three.xml"}) {
    paths << Temp(QString::fromUtf16(name));
    ASSERT_TRUE(QFile::copy(SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), paths.last()));
  }
  Start(paths);
  TDialogAnswer ok;
  TPdfAnswer files(Out());
  TPdfJobsAnswer folder(Out());
  Messages->Clear();
  Form->mfAllPrintClick();
  // One folder question, proposed where the logs are; no file question.
  EXPECT_TRUE(files.Proposed.isEmpty());
  EXPECT_EQ(folder.FolderQuestions, 1);
  EXPECT_EQ(folder.Proposed, QFileInfo(paths.at(0)).path());
  EXPECT_EQ(folder.Files(), (QStringList{u"one.pdf"_s, u"three.pdf"_s, u"two.pdf"_s}));
  for (const QString& name : folder.Files()) EXPECT_GE(PdfPages(QDir(Out()).filePath(name)), 1);
  EXPECT_EQ(Messages->Texts(), QStringList{u"3個のPDFファイルを"_s + Out() + u"に保存しました"_s});
}

// Twelve tabs without a printer: one folder question, twelve files named by their logs (two
// logs of one name told apart by a number), the closing message; cancelled at the seventh job,
// the folder holds the whole files written so far and nothing half-written.
TEST_F(ViewerPrint, TwelveTabsPrintIntoOneFolderAskedOnceAndACancelLeavesWholeFiles) {
  QDir().mkpath(Temp(u"other"_s));
  QStringList sources, paths, expected;
  TwelveJobSources(u"V"_s, sources, expected);
  for (const QString& source : sources) {
    paths << Temp(source);
    ASSERT_TRUE(QFile::copy(SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), paths.last()));
  }
  Start(paths);
  for (const int cancelAt : {0, 7}) {
    SCOPED_TRACE(cancelAt);
    const QString out = Temp(u"pdf-"_s + QString::number(cancelAt));
    QDir().mkpath(out);
    TDialogAnswer ok;
    TPdfAnswer files(out);
    TPdfJobsAnswer folder(out, cancelAt);
    Messages->Clear();
    Form->mfAllPrintClick();
    EXPECT_TRUE(files.Proposed.isEmpty());
    ExpectPdfJobsLeft(folder, expected, cancelAt, Messages->Texts());
  }
}

TEST_F(ViewerPrint, DialogRefusesBadRangesAndDropsAStampOutOfRange) {
  OpenLong();
  Form->LogDrawer.SetDrawType(3);
  TLogViewerPrint job;
  job.Setup(Form->Layout);
  TBlankOption blank;
  Form->Layout.stump_list.LastSelect = 5;
  TLogViewerPrintDialog dialog(Form.get(), &job, &Form->LogDrawer, &Form->Layout, Form->Borings[0].get(), &blank);
  dialog.InitStumpControls();
  EXPECT_EQ(Form->Layout.stump_list.LastSelect, -1);
  EXPECT_EQ(dialog.TextCombo->currentIndex(), -1);
  ZrPrinter()->setPageOrientation(QPageLayout::Landscape);
  dialog.FormShow();  // the A4 landscape printer gets A3 portrait for the 297 mm page
  EXPECT_EQ(dialog.OrientationBox->text(), u"縦"_s);
  EXPECT_EQ(dialog.PaperSizeBox->text(), u"A3"_s);
  const int n = job.N;
  ASSERT_GE(n, 2);
  EXPECT_EQ(dialog.PageToEdit->text(), QString::number(n));
  dialog.PrintSelectPageRadio->setChecked(true);
  const std::pair<int, int> refused[] = {{2, 1}, {1, n + 1}, {0, 1}};
  for (const auto& [from, to] : refused) {
    dialog.PageFromEdit->setText(QString::number(from));
    dialog.PageToEdit->setText(QString::number(to));
    EXPECT_FALSE(dialog.FormCloseQuery()) << from << "-" << to;
  }
  EXPECT_EQ(Messages->Texts(), (QStringList{u"ページ指定が正しくありません"_s, u"最終ページより後ろのページが指定されています"_s,
                                            u"ページ指定が正しくありません"_s}));
  dialog.PageFromEdit->setText(u"2"_s);
  dialog.PageToEdit->setText(QString::number(n));
  EXPECT_TRUE(dialog.FormCloseQuery());
  dialog.ApplySetting();
  EXPECT_EQ(job.FirstPage, 2);
  EXPECT_EQ(job.LastPage, n);
  Form->LogDrawer.SetDrawType(1);
}

TEST(ViewerStamps, MemoLinesAndErasingFollowTheChosenStamp) {
  TLogStumpSetting setting;  // three standard stamps
  setting.LastSelect = 2;
  TSetStumpDialog dialog;
  dialog.SetStumpSetting(setting);
  EXPECT_EQ(dialog.StumpList->currentRow(), 2);
  dialog.StumpList->setCurrentRow(0);
  dialog.TextMemo->setPlainText(u"A\nB"_s);
  EXPECT_EQ(dialog.Setting().Stumps.at(0).Text, u"A\\nB"_s);
  EXPECT_EQ(dialog.StumpList->item(0)->text(), u"A\\nB"_s);
  dialog.StumpList->setCurrentRow(1);
  dialog.StumpList->setCurrentRow(0);
  EXPECT_EQ(dialog.TextMemo->toPlainText(), u"A\nB"_s);

  TZrMessageRecorder yes(ZrMsgYes);
  dialog.EraseButtonClick();  // a stamp before the chosen one
  EXPECT_EQ(dialog.Setting().LastSelect, 1);
  EXPECT_EQ(yes.Texts(), QStringList{u"A\\nBを削除しても宜しいですか?"_s});
  dialog.StumpList->setCurrentRow(1);
  dialog.EraseButtonClick();  // the chosen one, the last row
  EXPECT_EQ(dialog.Setting().LastSelect, -1);
  EXPECT_EQ(dialog.StumpList->count(), 1);
  EXPECT_EQ(dialog.StumpList->currentRow(), 0);
}

TEST_F(ViewerPrint, RangeFromPageTwoPrintsNoFirstSheet) {
  OpenLong();
  TDialogAnswer ok([](TLogViewerPrintDialog& dialog) {
    dialog.PrintSelectPageRadio->setChecked(true);
    dialog.PageFromEdit->setText(u"2"_s);
  });
  TPdfAnswer files(Out());
  Form->mfPrintClick();
  ASSERT_EQ(files.Chosen.size(), 1);
  const QString pdf = files.Chosen.at(0);
  const int pages = PdfPages(pdf);
  ASSERT_GE(pages, 1);
  const QString first = PdfText(pdf, 1);
  EXPECT_TRUE(first.contains(u"(2 / %1)"_s.arg(pages + 1))) << first.toStdString();
}

TEST_F(ViewerPrint, EmptyFormNeedsAFixedBottomDepth) {
  Start({});
  TDialogAnswer ok;
  TPdfAnswer files(Out());
  Form->Layout.log_bottom = lbAutomatic;
  Form->mfPrintClick();
  EXPECT_EQ(Messages->Texts(),
            QStringList{u"印刷すべきデータが見つかりません\n白紙印刷の場合は深度を指定するにして下端深度を設定してください"_s});
  EXPECT_TRUE(files.Proposed.isEmpty());

  Messages->Clear();
  Form->Layout.log_bottom = lbFixDepth;
  Form->Layout.bottom = TDepth(6000000);  // 60 m: more than one sheet
  Form->mfPrintClick();
  ASSERT_EQ(files.Chosen.size(), 1);
  EXPECT_EQ(files.Proposed.at(0), u"柱状図白紙.pdf"_s);
  ASSERT_GE(PdfPages(files.Chosen.at(0)), 2);
  // The label of blanks (pdftotext may shorten a run of blanks).
  EXPECT_TRUE(PdfText(files.Chosen.at(0), 2).contains(QRegularExpression(u"\\(\\s+\\)"_s)));
}

class ViewerPrintRefused : public ViewerPrint, public ::testing::WithParamInterface<TZrPrintPlace> {};

// すべて印刷 of three logs into a folder that refuses their files, holding old ones of their
// names, answered Yes to replace them.
TEST_P(ViewerPrintRefused, PrintingAllKeepsTheOldFilesAndCountsOnlyWholeOnes) {
  StartThreeTabs();
  TDialogAnswer ok;
  qint64 firstSize = 0;
  if (GetParam().Free < 0) {
    TPdfJobsAnswer plain(Out());
    Form->mfAllPrintClick();
    firstSize = QFileInfo(QDir(Out()).filePath(u"one.pdf"_s)).size();
  }
  const QString folder = Temp(u"mounted"_s);
  const bool mounted =
      ZrExpectRefusedPrint(GetParam(), folder, {u"one.pdf"_s, u"two.pdf"_s, u"three.pdf"_s}, firstSize, true, [&] {
        TPdfJobsAnswer answer(folder);
        const int from = Messages->Count();
        Form->mfAllPrintClick();
        return ShownSince(from);
      });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, ViewerPrintRefused, ::testing::ValuesIn(kZrManyJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "RoomForOne" : "ReadOnly");
                         });

class ViewerPrintOneRefused : public ViewerPrint, public ::testing::WithParamInterface<TZrPrintPlace> {};

// 印刷 of one log onto its old file there, answered Yes to replace it.
TEST_P(ViewerPrintOneRefused, PrintingOneKeepsTheOldFile) {
  StartThreeTabs();
  Form->BoringTab->setCurrentIndex(0);
  TDialogAnswer ok;
  const QString folder = Temp(u"mounted"_s);
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"one.pdf"_s}, 0, false, [&] {
    TPdfAnswer files(folder);
    const int from = Messages->Count();
    Form->mfPrintClick();
    return ShownSince(from);
  });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, ViewerPrintOneRefused, ::testing::ValuesIn(kZrOneJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "FewKbLeft" : "ReadOnly");
                         });

TEST_F(ViewerPrint, APrinterThatCannotStartStopsWithAMessage) {
  // A printer that claims to be one but has nowhere to print to.
  class TBrokenPrinter : public TLogViewerPrinter {
   public:
    bool HasPrinter() const override { return true; }
  } broken;
  TLogViewerPrinter* previous = SetLogViewerPrinter(&broken);
  OpenLong();
  TDialogAnswer ok;
  TPdfAnswer files(Out());
  Form->mfPrintClick();
  SetLogViewerPrinter(previous);
  EXPECT_TRUE(files.Proposed.isEmpty());
  EXPECT_EQ(Messages->Texts(), QStringList{u"印刷を開始できませんでした"_s});
  EXPECT_NE(Form->LogDrawer.GetMetafile(), nullptr);
}

TEST(ViewerPaper, DialogAndPrintChecksSetThePaperOfThePageWidth) {
  const std::vector<TZrPaperInfo> papers = {{9, u"A4"_s, 2100, 2970}, {8, u"A3"_s, 2970, 4200}};
  auto mode = [&papers](int number, const QString& name, int width, int length, int orientation) {
    TZrPageDevice device;
    device.PaperNumber = number;
    device.FormName = name;
    device.PaperWidth = width;
    device.PaperLength = length;
    device.Orientation = orientation;
    device.Papers = papers;
    return device;
  };
  // A4 landscape for a 210 mm page: A4 portrait.
  TZrPageDevice landscape = mode(9, u"A4"_s, 2100, 2970, 2);
  EXPECT_TRUE(MatchDialogPaperMode(landscape, pwA4));
  EXPECT_EQ(landscape.Orientation, 1);
  EXPECT_EQ(landscape.PaperNumber, 9);
  EXPECT_EQ(landscape.PaperWidth, 2100);
  // The right paper under another name counts as a mismatch and gets the listed name.
  TZrPageDevice renamed = mode(8, u"A3 wide"_s, 2970, 4200, 1);
  EXPECT_TRUE(MatchDialogPaperMode(renamed, pwA3));
  EXPECT_EQ(renamed.FormName, u"A3"_s);
  TZrPageDevice right = mode(8, u"A3"_s, 2970, 4200, 1);
  EXPECT_FALSE(MatchDialogPaperMode(right, pwA3));

  // After the dialog: a narrower paper is widened, A3 for a 210 mm page narrowed, a wider
  // paper of another kind left alone.
  TZrPageDevice narrow = mode(9, u"A4"_s, 2100, 2970, 1);
  EXPECT_TRUE(MatchPrinterPaperMode(narrow, pwA3));
  EXPECT_EQ(narrow.PaperNumber, 8);
  EXPECT_EQ(narrow.PaperLength, 4200);
  TZrPageDevice a3 = mode(8, u"A3"_s, 2970, 4200, 1);
  EXPECT_TRUE(MatchPrinterPaperMode(a3, pwA4));
  EXPECT_EQ(a3.PaperNumber, 9);
  TZrPageDevice roll = mode(0, u"Roll"_s, 3300, 10000, 1);
  EXPECT_FALSE(MatchPrinterPaperMode(roll, pwA4));
  EXPECT_FALSE(MatchPrinterPaperMode(a3, pwA4));
}

namespace {

// Every page of a PDF as PNG images in a folder (pdftoppm); the file names in page order.
QStringList RenderPages(const QString& pdf, const QString& folder, int dpi) {
  QDir().mkpath(folder);
  Run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-png"_s, pdf, QDir(folder).filePath(u"sheet"_s)});
  QStringList names = QDir(folder).entryList({u"sheet*.png"_s}, QDir::Files, QDir::Name);
  for (QString& name : names) name = QDir(folder).filePath(name);
  return names;
}

// Keeps a copy of a printed file under ZR_DRAWING_DUMP when it is set, to be looked at.
void KeepPrinted(const QString& path, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_DRAWING_DUMP");
  if (folder.isEmpty()) return;
  QFile::remove(QDir(folder).filePath(name));
  QFile::copy(path, QDir(folder).filePath(name));
}

// The text of a printed PDF as pdftotext gives it in drawing order, with no folding.
QString PdfRawText(const QString& pdf) { return Run(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s}); }

QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression(u"\\s"_s));
  text.remove(u'\u3000');
  return text;
}

}  // namespace

// A 3 m hole with a water level of 999.99 m: the page runs to a thousand metres, and each sheet
// hands the printer only what lies on it, with the same pixels as drawing it all through the clip.
TEST_F(ViewerPrint, SheetsOfAThousandMetrePageLeaveOutWhatLiesOffThemWithTheSamePixels) {
  Start({ZrTestDataPath(u"print/deep-water-level.xml"_s)});
  ASSERT_EQ(Form->Borings.size(), 1u);
  Form->ChangePageWidth(pwA3);
  Form->Layout.page_no = true;
  ZrPrinter()->setPageSize(QPageSize(QPageSize::A3));
  QStringList sheets[2];
  long long skipped[2] = {0, 0};
  qint64 sizes[2] = {0, 0};
  int pages = 0;
  for (int skip : {0, 1}) {
    SCOPED_TRACE(skip);
    const QString folder = QDir(Out()).filePath(skip ? u"skip"_s : u"all"_s);
    const QString pdf = PrintFirstLogPdf(folder, u"deep-water-level.xml"_s, skip == 1,
                                         [&](const TLogViewerPrint& job, TZrDrawPrinter& printer) {
                                           skipped[skip] = printer.SkippedItems();
                                           pages = job.N;
                                         });
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPages(pdf), pages);
    sizes[skip] = QFileInfo(pdf).size();
    KeepPrinted(pdf, skip ? u"deep-water-level-skipping.pdf"_s : u"deep-water-level-whole.pdf"_s);
    sheets[skip] = RenderPages(pdf, QDir(folder).filePath(u"png"_s), 30);
  }
  // 1000 m at 1:100 is ten metres of paper.
  EXPECT_GE(pages, 25);
  EXPECT_EQ(skipped[0], 0);
  EXPECT_GT(skipped[1], 1000);
  EXPECT_LT(sizes[1], sizes[0]);
  ASSERT_EQ(sheets[0].size(), static_cast<qsizetype>(pages));
  ASSERT_EQ(sheets[1].size(), sheets[0].size());
  for (qsizetype i = 0; i < sheets[0].size(); ++i) {
    const QImage all(sheets[0].at(i)), skip(sheets[1].at(i));
    ASSERT_FALSE(all.isNull());
    EXPECT_TRUE(all == skip) << "sheet " << i + 1;
  }
}

// Printed pages of every sample: the hole name and every layer name come back from the PDF's
// text as they are in the file, and no CJK radical stands for an ideograph of the document.
TEST_F(ViewerPrint, PrintedSamplesGiveBackTheirNamesAndIdeographs) {
  const QStringList samples = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_GE(samples.size(), 10);
  QStringList paths;
  for (const QString& name : samples) paths << SamplePath(name);
  Start(paths);
  ASSERT_EQ(Form->Borings.size(), static_cast<size_t>(samples.size()));
  Form->ChangePageWidth(pwA3);
  TDialogAnswer ok;
  TPdfJobsAnswer folder(Out());
  Form->mfAllPrintClick();
  ASSERT_EQ(folder.Files().size(), samples.size());
  for (qsizetype i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE(samples.at(i).toStdString());
    const TBoringLogData& doc = *Form->Borings[static_cast<size_t>(i)];
    const QString pdf = QDir(Out()).filePath(QFileInfo(samples.at(i)).completeBaseName() + u".pdf"_s);
    KeepPrinted(pdf, QFileInfo(samples.at(i)).completeBaseName() + u".pdf"_s);
    const QString text = PdfRawText(pdf);
    ASSERT_FALSE(text.isEmpty());
    const QString flat = WithoutBlanks(text);
    EXPECT_TRUE(flat.contains(WithoutBlanks(doc.Info.BoringName))) << doc.Info.BoringName.toStdString();
    for (const TRockSoil& layer : doc.DataLists.RockSoils) {
      if (layer.Name.isEmpty()) continue;
      EXPECT_TRUE(flat.contains(WithoutBlanks(layer.Name))) << layer.Name.toStdString();
    }
    std::set<char16_t> radicals;
    for (QChar c : text)
      if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) radicals.insert(c.unicode());
    EXPECT_TRUE(radicals.empty()) << "first radical U+" << std::hex << (radicals.empty() ? 0 : *radicals.begin());
  }
}

// The page and copies labels name their edits: their accelerators move the focus there and no
// "&" is shown. With ZR_SCREENSHOT_DIR set, the dialog's picture is written there.
TEST_F(ViewerPrint, DialogLabelsCarryTheirEditsAccelerators) {
  OpenLong();
  TLogViewerPrint job;
  job.Setup(Form->Layout);
  TBlankOption blank;
  TLogViewerPrintDialog dialog(Form.get(), &job, &Form->LogDrawer, &Form->Layout, Form->Borings[0].get(), &blank);
  dialog.InitStumpControls();
  dialog.FormShow();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();
  QApplication::setActiveWindow(&dialog);
  dialog.PrintSelectPageRadio->click();
  ASSERT_TRUE(dialog.PageFromEdit->isEnabled());
  struct Case {
    QString label;
    Qt::Key key;
    QWidget* buddy;
  } cases[] = {{u"ページから(&F)"_s, Qt::Key_F, dialog.PageFromEdit},
               {u"ページまで(&T)"_s, Qt::Key_T, dialog.PageToEdit},
               {u"部数(&C):"_s, Qt::Key_C, dialog.CopiesUpDown}};
  for (const Case& c : cases) {
    QLabel* label = nullptr;
    for (QLabel* l : dialog.findChildren<QLabel*>())
      if (l->text() == c.label) label = l;
    ASSERT_NE(label, nullptr) << c.label.toStdString();
    EXPECT_EQ(label->buddy(), c.buddy) << c.label.toStdString();
    dialog.PrintAllRadio->setFocus();
    QTest::keyClick(&dialog, c.key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.buddy->hasFocus(); })) << c.label.toStdString();
  }
  if (const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(dialog.grab().save(folder + u"/stratview-print-dialog.png"_s));
  }
}

namespace {

// A word of a PDF sheet's text with its box (points), as pdftotext -bbox gives it.
struct TPdfWord {
  QString Text;
  QRectF Box;
};

// The words of one sheet of a PDF.
std::vector<TPdfWord> PdfWords(const QString& pdf, int page) {
  const QString html =
      Run(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
  static const QRegularExpression word(
      u"<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"_s);
  std::vector<TPdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString text = m.captured(5);
    text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s).replace(u"&amp;"_s, u"&"_s);
    const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble()), b(m.captured(3).toDouble(), m.captured(4).toDouble());
    words.push_back({text.normalized(QString::NormalizationForm_KC), QRectF(a, b)});
  }
  return words;
}

// Paper units (0.01 mm) in points.
double Points(int units) { return units / 100.0 * 72.0 / 25.4; }

std::string Describe(const TPdfWord& w) {
  return "\"" + w.Text.toStdString() + "\" at " + std::to_string(w.Box.left()) + ", " + std::to_string(w.Box.top()) +
         " .. " + std::to_string(w.Box.right()) + ", " + std::to_string(w.Box.bottom());
}

bool SameWord(const TPdfWord& a, const TPdfWord& b, double dy = 0) {
  return a.Text == b.Text && std::abs(a.Box.left() - b.Box.left()) < 0.3 && std::abs(a.Box.right() - b.Box.right()) < 0.3 &&
         std::abs(a.Box.top() + dy - b.Box.top()) < 0.3;
}

// A log printed on several sheets: the sample, its log type (0 keeps the layout's own) and the
// page width.
struct TSheetCase {
  const char* Name;
  const QString* Sample;
  int LogType;
  int Width;
};

class ViewerSheetText : public ViewerPrint, public ::testing::WithParamInterface<TSheetCase> {};

// The glyphs of a sheet's text operators that lie in no word the text extraction finds on the
// sheet: what a PDF holds off the page (the extraction keeps only the page), or found nowhere.
// Blanks are no words; a glyph the extraction took (its origin, on the baseline at the glyph's
// start, stands on its word's box) is found.
std::vector<TZrPdfGlyph> GlyphsNotExtracted(const std::vector<TZrPdfGlyph>& glyphs, const std::vector<TPdfWord>& words) {
  std::vector<TZrPdfGlyph> missing;
  for (const TZrPdfGlyph& g : glyphs) {
    if (!g.Text.isEmpty() && g.Text.trimmed().isEmpty()) continue;
    const double reach = 0.5;
    const bool found = std::any_of(words.begin(), words.end(), [&](const TPdfWord& w) {
      return w.Box.adjusted(-reach, -reach, reach, reach).contains(g.Origin);
    });
    if (!found) missing.push_back(g);
  }
  return missing;
}

std::string Describe(const TZrPdfGlyph& g) {
  return "\"" + g.Text.toStdString() + "\" (code " + std::to_string(g.Code) + ") at " + std::to_string(g.Origin.x()) +
         ", " + std::to_string(g.Origin.y());
}

}  // namespace

// A log printed on several sheets: each sheet's text (what a PDF viewer searches and copies)
// holds of the log only the texts the sheet shows between its repeated column header and its
// bottom margin, and every one of them; over the header stand the header's own texts, as on
// the first sheet; the top margin holds the hole's label and the bottom margin the sheet's
// number alone. A text the sheet shows in part gives only the glyphs the sheet shows. And every
// glyph of the sheet's text operators is one the extraction finds on the sheet: none lies off
// the page, where the extraction cannot see it (the log handed to the printer whole holds such
// glyphs, which shows that this check sees them).
TEST_P(ViewerSheetText, EachSheetsTextHoldsWhatTheSheetShowsOfTheLog) {
  const TSheetCase& sheetCase = GetParam();
  const int width = sheetCase.Width;
  Start({SamplePath(*sheetCase.Sample)});
  if (sheetCase.LogType != 0) Form->SetLogTypeClick(sheetCase.LogType);
  Form->ChangePageWidth(width);
  Form->Layout.page_no = true;
  ZrPrinter()->setPageSize(QPageSize(width == pwA3 ? QPageSize::A3 : QPageSize::A4));
  std::vector<std::vector<TPdfWord>> sheets[2];  // the log handed to the printer whole, and as printed
  std::vector<std::vector<TZrPdfGlyph>> glyphs[2];
  int T = 0, C = 0, E = 0, W = 0, N = 0, headerTop = 0;
  for (int skip : {0, 1}) {
    const QString folder = QDir(Out()).filePath(skip ? u"printed"_s : u"whole"_s);
    const QString pdf =
        PrintFirstLogPdf(folder, u"sheets"_s, skip == 1, [&](const TLogViewerPrint& job, TZrDrawPrinter&) {
          T = job.T, C = job.PageType == 1 ? job.C : 0, E = job.E, W = job.W, N = job.N;
          headerTop = Form->LogDrawer.GetHeaderTop();
        });
    ASSERT_FALSE(pdf.isEmpty());
    KeepPrinted(pdf, u"sheets-%1-%2.pdf"_s.arg(QString::fromLatin1(sheetCase.Name)).arg(skip ? u"printed"_s : u"whole"_s));
    ASSERT_EQ(PdfPages(pdf), N);
    for (int i = 1; i <= N; ++i) sheets[skip].push_back(PdfWords(pdf, i));
    ASSERT_TRUE(ZrPdfShownGlyphs(pdf, glyphs[skip]));
    ASSERT_EQ(glyphs[skip].size(), static_cast<size_t>(N));
  }
  ASSERT_GE(N, 2);
  ASSERT_GT(C, 0);
  const double pageWidth = Points(W), margin = 0.5;
  // The first sheet's header, the header every following sheet repeats at T.
  std::vector<TPdfWord> header;
  for (const TPdfWord& w : sheets[1][0])
    if (w.Box.top() > Points(headerTop) - margin && w.Box.bottom() < Points(headerTop + C) + margin) header.push_back(w);
  ASSERT_FALSE(header.empty());
  size_t offWhole = 0;
  for (int i = 1; i <= N; ++i) {
    SCOPED_TRACE("sheet " + std::to_string(i));
    const double logTop = i == 1 ? 0.0 : Points(T + C), logBottom = Points(E);
    const std::vector<TPdfWord>& printed = sheets[1][static_cast<size_t>(i - 1)];
    int inHeader = 0;
    std::vector<TPdfWord> bottomMargin;
    for (const TPdfWord& w : printed) {
      EXPECT_TRUE(w.Box.left() >= -margin && w.Box.right() <= pageWidth + margin && w.Box.top() >= -margin)
          << "off the sheet " << Describe(w);
      if (w.Box.bottom() > logTop && w.Box.top() < logBottom) continue;  // shown in the log
      if (w.Box.bottom() <= Points(T) + margin) continue;                // the hole's label
      if (w.Box.top() >= logBottom - margin) {
        bottomMargin.push_back(w);
        continue;
      }
      // Over the repeated column header: the header's own texts.
      const bool own = std::any_of(header.begin(), header.end(),
                                   [&](const TPdfWord& h) { return SameWord(h, w, Points(T - headerTop)); });
      EXPECT_TRUE(own) << "under the column header " << Describe(w);
      inHeader += own;
    }
    if (i > 1) {
      EXPECT_GT(inHeader, 0) << "no header text";
    }
    // The bottom margin: the sheet's number, "(i / N)", and nothing else.
    std::sort(bottomMargin.begin(), bottomMargin.end(),
              [](const TPdfWord& a, const TPdfWord& b) { return a.Box.left() < b.Box.left(); });
    QString number;
    std::string seen;
    for (const TPdfWord& w : bottomMargin) {
      number += w.Text;
      seen += Describe(w) + "; ";
    }
    EXPECT_EQ(number, u"(%1/%2)"_s.arg(i).arg(N)) << "in the bottom margin: " << seen;
    // Every text of the log lying on the sheet's log band.
    for (const TPdfWord& w : sheets[0][static_cast<size_t>(i - 1)]) {
      if (w.Box.top() < logTop + margin || w.Box.bottom() > logBottom - margin || w.Box.left() < 0 ||
          w.Box.right() > pageWidth)
        continue;
      EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const TPdfWord& p) { return SameWord(w, p); }))
          << "shown but not in the text " << Describe(w);
    }
    // Every glyph of the sheet's text operators is one the extraction finds on the sheet, and
    // the extraction finds as many characters as those glyphs give.
    const std::vector<TZrPdfGlyph>& shown = glyphs[1][static_cast<size_t>(i - 1)];
    const std::vector<TZrPdfGlyph> missing = GlyphsNotExtracted(shown, printed);
    EXPECT_TRUE(missing.empty()) << missing.size() << " glyphs the extraction does not find, the first "
                                 << Describe(missing.front());
    qsizetype glyphChars = 0, wordChars = 0;
    for (const TZrPdfGlyph& g : shown)
      if (!g.Text.trimmed().isEmpty() || g.Text.isEmpty())
        glyphChars += std::max<qsizetype>(1, g.Text.normalized(QString::NormalizationForm_KC).toUcs4().size());
    for (const TPdfWord& w : printed) wordChars += w.Text.toUcs4().size();
    EXPECT_EQ(glyphChars, wordChars) << "characters of the text operators' glyphs and of the extracted words";
    offWhole += GlyphsNotExtracted(glyphs[0][static_cast<size_t>(i - 1)], sheets[0][static_cast<size_t>(i - 1)]).size();
  }
  EXPECT_GT(offWhole, 0u) << "the log handed whole to the printer holds glyphs off its sheets";
}

INSTANTIATE_TEST_SUITE_P(Logs, ViewerSheetText,
                         ::testing::Values(TSheetCase{"VER4_A4", &kLongSample, 0, pwA4},
                                           TSheetCase{"VER4_A3", &kLongSample, 0, pwA3},
                                           TSheetCase{"Fukui1502402_Type8_A4", &kSheetBreakSample, 8, pwA4}),
                         [](const ::testing::TestParamInfo<TSheetCase>& info) { return std::string(info.param.Name); });
