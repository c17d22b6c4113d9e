// The calculation drawing preview over the take-off fixture: zoom steps, the page's size at
// 96 dots an inch, the wheel and dragging, the hatch size and hatch set commands, the
// laboratory-test switch, the printer paper, printing one and all borings to PDF files without a
// printer, and the exports as DXF, enhanced and Windows metafiles.
#include "Accumulatepreview.h"

#include "Bedaccumulatesettingdata.h"
#include "Boringtabbar.h"
#include "Logviewerprinter.h"
#include "TakeoffFixture.h"
#include "ZrDrawIF.h"
#include "ZrDrawPrinter.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrPdfJobsAnswer.h"
#include "ZrRefusedPrint.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBr5 = 2;

QString StandardHachFile() {
  const QString installed = ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s;
  if (QFileInfo::exists(installed)) return installed;
  return ZrTestDataDir() + u"/../../drawing/hatch/data/default.vbhach"_s;
}

QString RunTool(const QString& program, const QStringList& args) {
  QProcess tool;
  tool.start(program, args);
  tool.waitForFinished(60000);
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// The file dialogs answered in turn: each answer a path (empty: cancel); the requests kept.
class TFileAnswers {
 public:
  explicit TFileAnswers(QStringList answers) : FAnswers(std::move(answers)) {
    FPrevious = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& name) {
      Requests << request;
      if (FAnswers.isEmpty()) return false;
      name = FAnswers.takeFirst();
      return !name.isEmpty();
    });
  }
  ~TFileAnswers() { SetFileDialogHook(FPrevious); }
  QList<TZrFileDialogRequest> Requests;

 private:
  QStringList FAnswers;
  TZrFileDialogHook FPrevious;
};

// The print dialog answered with OK or cancel; how often it was asked.
class TPrintAnswer {
 public:
  explicit TPrintAnswer(bool ok) {
    FPrevious = SetAccumulatePrintDialogHook([this, ok] {
      ++Asked;
      return ok;
    });
  }
  ~TPrintAnswer() { SetAccumulatePrintDialogHook(FPrevious); }
  int Asked = 0;

 private:
  TAccumulatePrintDialogHook FPrevious;
};

// The printer layer without a printer, set to a paper of the test's choice; the modes written
// back kept.
class TPaperPrinter : public TLogViewerPrinter {
 public:
  TZrPageDevice DeviceMode() const override { return Mode; }
  void SetDeviceMode(const TZrPageDevice& mode) override {
    Written.push_back(mode);
    TLogViewerPrinter::SetDeviceMode(mode);
  }
  TZrPageDevice Mode;
  std::vector<TZrPageDevice> Written;
};

TZrPageDevice Paper(int number, int width, int length, int orientation) {
  TZrPageDevice mode;
  mode.PaperNumber = number;
  mode.PaperWidth = width;
  mode.PaperLength = length;
  mode.Orientation = orientation;
  return mode;
}

class AccumulatePreview : public ::testing::Test {
 protected:
  void SetUp() override {
    Document = MakeTakeoffFixture();
    Document.CollectLaboTests();
    ASSERT_TRUE(Document.hach_data.LoadFromFile(StandardHachFile()));
    Form = std::make_unique<TAccumulatePreviewForm>(nullptr, &Document);
    Form->SetFixedDpi(96);
    Form->LoadTabs(kBr5);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }
  void TearDown() override { Form.reset(); }
  // A wheel turn over the page.
  void Wheel(int delta, Qt::KeyboardModifiers modifiers) {
    QWidget* view = Form->ViewBox->viewport();
    const QPointF at(100, 100);
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
  }

  TBedAccumulateSettingData Document;
  std::unique_ptr<TAccumulatePreviewForm> Form;
  TZrMessageRecorder Messages{ZrMsgOk};
};

TEST_F(AccumulatePreview, ZoomStepsStopAtTheEndsAndOnlyReplayThePage) {
  EXPECT_EQ(Form->BoringTab->count(), 4);
  EXPECT_EQ(Form->BoringTab->tabText(kBr5), u"Br5"_s);
  EXPECT_EQ(Form->windowTitle(), u"ボーリング数量計算図"_s);
  EXPECT_EQ(Form->DrawCount(), 1);
  // 100 % at 96 dots an inch: 21000 x 96 / 2540 and 29700 x 96 / 2540, truncated.
  EXPECT_EQ(Form->PreviewImage->size(), QSize(793, 1122));
  EXPECT_EQ(Form->ZoomPanel->text(), u"100%"_s);
  const int shows = Form->ShowCount();
  Form->ImageControl.SetZoom(400);
  Form->mvUpClick();
  EXPECT_EQ(Form->ImageControl.Zoom(), 400u);
  Form->ImageControl.SetZoom(20);
  Form->mvDownClick();
  EXPECT_EQ(Form->ImageControl.Zoom(), 20u);
  EXPECT_EQ(Form->ZoomPanel->text(), u"20%"_s);
  Form->mvUpClick();
  EXPECT_EQ(Form->ImageControl.Zoom(), 40u);
  Form->mv100Click();
  EXPECT_EQ(Form->PreviewImage->size(), QSize(793, 1122));
  // Zooming replays the metafile; the drawing is not made again.
  EXPECT_EQ(Form->DrawCount(), 1);
  EXPECT_EQ(Form->ShowCount(), shows + 4);
  // The page is drawn: ink on white.
  const QImage& page = Form->PreviewImage->Picture();
  EXPECT_EQ(page.pixel(5, 5), qRgb(255, 255, 255));
  int ink = 0;
  for (int y = 0; y < page.height(); y += 3)
    for (int x = 0; x < page.width(); x += 3) ink += page.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(ink, 1000);

  // Ctrl with the wheel zooms; the wheel alone scrolls by the scroll bar's step.
  Wheel(120, Qt::ControlModifier);
  EXPECT_EQ(Form->ImageControl.Zoom(), 120u);
  Wheel(-120, Qt::ControlModifier);
  EXPECT_EQ(Form->ImageControl.Zoom(), 100u);
  QCoreApplication::processEvents();
  QScrollBar* v = Form->ViewBox->verticalScrollBar();
  v->setValue(100);
  Wheel(-120, Qt::NoModifier);
  EXPECT_EQ(v->value(), 100 + v->singleStep());
  Wheel(120, Qt::NoModifier);
  EXPECT_EQ(v->value(), 100);
  EXPECT_EQ(Form->ImageControl.Zoom(), 100u);
}

TEST_F(AccumulatePreview, DraggingThePageScrollsTheOtherWay) {
  Form->ImageControl.SetZoom(200);
  Form->ShowImage();
  QCoreApplication::processEvents();
  QScrollBar* h = Form->ViewBox->horizontalScrollBar();
  QScrollBar* v = Form->ViewBox->verticalScrollBar();
  h->setValue(100);
  v->setValue(100);
  TZrImageControl* image = Form->PreviewImage;
  const QPoint pressed = image->mapToGlobal(QPoint(300, 300));
  QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, image->mapFromGlobal(pressed));
  QTest::mouseMove(image, image->mapFromGlobal(pressed + QPoint(-20, -10)));
  QTest::mouseMove(image, image->mapFromGlobal(pressed + QPoint(-50, -30)));
  QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, image->mapFromGlobal(pressed + QPoint(-50, -30)));
  EXPECT_EQ(h->value(), 150);
  EXPECT_EQ(v->value(), 130);
  EXPECT_EQ(image->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(AccumulatePreview, HatchSizeTakesFiveToFiftyAndNotANumberAsTwelve) {
  struct TCase {
    int Before;
    const char16_t* Answer;
    int After;
    QString Message;
    bool Redrawn;
  };
  const TCase cases[] = {
      {20, u"abc", 12, QString(), true},
      {20, u"20", 20, QString(), false},
      {20, u"4", 20, u"サイズが小さすぎます"_s, false},
      {20, u"5", 5, QString(), true},
      {20, u"50", 50, QString(), true},
      {20, u"51", 20, u"サイズが大きすぎます"_s, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Answer).toStdString());
    Document.hach_size = c.Before;
    Messages.Clear();
    QString asked;
    const TZrInputBoxHook previous = SetInputBoxHook([&](const QString& caption, const QString& prompt, QString& value) {
      asked = caption + u'|' + prompt + u'|' + value;
      value = QString::fromUtf16(c.Answer);
      return true;
    });
    const int draws = Form->DrawCount();
    Form->msHachSizeClick();
    SetInputBoxHook(previous);
    EXPECT_EQ(asked, u"ハッチのサイズを指定してください(標準12)|ハッチサイズ|20"_s);
    EXPECT_EQ(Document.hach_size, c.After);
    EXPECT_EQ(Messages.Texts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
    EXPECT_EQ(Form->DrawCount(), draws + (c.Redrawn ? 1 : 0));
  }
}

TEST_F(AccumulatePreview, UntickingLaboratoryTestsShowsTheDrawingPageWhichCopiesAsSvgAndPicture) {
  Document.show_labo_test = true;
  Form->LoadTabs(kBr5);
  EXPECT_TRUE(Form->msShowLogTest->isChecked());
  EXPECT_FALSE(Form->PagePanel->isHidden());
  Form->LaboTestSheetRadio->click();
  EXPECT_TRUE(Form->LaboTestSheetRadio->isChecked());
  const int draws = Form->DrawCount();
  Form->msShowLogTest->trigger();
  EXPECT_FALSE(Form->msShowLogTest->isChecked());
  EXPECT_TRUE(Form->PagePanel->isHidden());
  EXPECT_TRUE(Form->GraphRadio->isChecked());
  EXPECT_FALSE(Document.show_labo_test);
  EXPECT_EQ(Form->DrawCount(), draws + 1);
  EXPECT_EQ(Form->Drawing.Columns.size(), 11u);
  // The page on the clipboard as SVG and as a picture.
  Form->meCopyClick();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasImage());
  EXPECT_TRUE(copied->data(u"image/svg+xml"_s).contains("<svg"));
}

TEST_F(AccumulatePreview, HatchSetCommandsDrawFromAFreshLookup) {
  TZrTempHome home;
  const int rocks = static_cast<int>(Document.hach_data.rock.size());
  ASSERT_GT(rocks, 0);
  {
    TFileAnswers answers({StandardHachFile()});
    const int draws = Form->DrawCount();
    Form->mfSelectHachClick();
    EXPECT_EQ(answers.Requests.size(), 1);
    EXPECT_EQ(answers.Requests.front().Filter, u"ハッチデータ(*.vbhach)|*.vbhach|すべてのファイル(*.*)|*.*"_s);
    EXPECT_EQ(Form->DrawCount(), draws + 1);
    // The lookup reads the set now held by the document.
    EXPECT_EQ(Form->HachCorrection.GetHachData(), &Document.hach_data);
    EXPECT_TRUE(Messages.Texts().isEmpty()) << Messages.Texts().join(u'\n').toStdString();
  }
  // A file that does not read: its message, the set kept.
  QTemporaryDir dir;
  const QString broken = dir.filePath(u"broken.vbhach"_s);
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a hatch set");
  }
  {
    TFileAnswers answers({broken});
    Form->mfSelectHachClick();
  }
  EXPECT_EQ(Messages.Texts(), QStringList{broken + u"の読み込みに失敗しました"_s});
  EXPECT_EQ(static_cast<int>(Document.hach_data.rock.size()), rocks);
  // The standard set again, after the question.
  Messages.Clear();
  Messages.SetAnswer(ZrMsgYes);
  const int draws = Form->DrawCount();
  Form->msResetHachClick();
  ASSERT_FALSE(Messages.Texts().isEmpty());
  EXPECT_EQ(Messages.Texts().front(), u"標準ハッチセットに変更しますか?"_s);
  EXPECT_EQ(Form->DrawCount(), draws + 1);
  EXPECT_GT(Document.hach_data.rock.size(), 0u);
  // No: nothing is drawn again.
  Messages.SetAnswer(ZrMsgNo);
  Form->msResetHachClick();
  EXPECT_EQ(Form->DrawCount(), draws + 1);
}

TEST(AccumulatePrinterPaper, PaperBecomesA4PortraitUnlessItIsAtLeast210mmAcross) {
  struct TCase {
    const char* Name;
    TZrPageDevice Before;
    bool Changed;
    int Orientation, Number, Width, Length;
  };
  const TCase cases[] = {
      {"A4 landscape", Paper(9, 2100, 2970, 2), true, 1, 9, 2100, 2970},
      {"A4 portrait", Paper(9, 2100, 2970, 1), false, 1, 9, 2100, 2970},
      {"B5 portrait", Paper(13, 1820, 2570, 1), true, 1, 9, 2100, 2970},
      {"A3 portrait", Paper(8, 2970, 4200, 1), false, 1, 8, 2970, 4200},
      {"Letter portrait", Paper(1, 2159, 2794, 1), false, 1, 1, 2159, 2794},
      {"210 mm across, landscape", Paper(0, 1480, 2100, 2), false, 2, 0, 1480, 2100},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrPageDevice mode = c.Before;
    EXPECT_EQ(EnsurePrinterPaper(mode), c.Changed);
    EXPECT_EQ(mode.Orientation, c.Orientation);
    EXPECT_EQ(mode.PaperNumber, c.Number);
    EXPECT_EQ(mode.PaperWidth, c.Width);
    EXPECT_EQ(mode.PaperLength, c.Length);
  }
}

// Without a printer each boring goes to a PDF of its own in one folder asked once: the print
// dialog with its unused file name is not shown, a cancelled folder prints nothing, and a
// boring without laboratory tests has no page of empty counts.
TEST_F(AccumulatePreview, PrintingWithoutAPrinterWritesOnePdfPerBoringIntoOneFolder) {
  if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "no pdftotext";
  TPaperPrinter printer;
  printer.Mode = Paper(9, 2100, 2970, 2);
  TLogViewerPrinter* previous = SetLogViewerPrinter(&printer);
  if (printer.HasPrinter()) {
    SetLogViewerPrinter(previous);
    GTEST_SKIP() << "a printer is set up";
  }
  QTemporaryDir dir;
  // BH-1's first sample has a laboratory test; the other borings have none.
  ASSERT_FALSE(Document.datas[3].samplings.empty());
  Document.datas[3].samplings[0].tests.push_back({u"粒度"_s, u"土の粒度試験"_s, kParticleSizeIndiscriminate});
  Document.CollectLaboTests();
  TZrMessageRecorder messages(ZrMsgOk);
  int folderQuestions = 0;
  QString folderAnswer;
  const TZrFolderBrowserHook previousFolder = SetFolderBrowserHook([&](const QString&, QString& folder) {
    ++folderQuestions;
    folder = folderAnswer;
    return !folderAnswer.isEmpty();
  });
  {
    // No print dialog; the folder cancelled prints nothing and asks no more.
    TPrintAnswer never(true);
    TFileAnswers files({});
    Form->mfPrintAllClick();
    EXPECT_EQ(never.Asked, 0);
    EXPECT_EQ(folderQuestions, 1);
    EXPECT_TRUE(files.Requests.isEmpty());
  }
  QStringList pdfs;
  for (const TAccumulateData& data : Document.datas)
    pdfs << dir.filePath(u"ボーリング数量計算図 - "_s + QFileInfo(data.org_file).completeBaseName() + u".pdf"_s);
  {
    TPrintAnswer ok(true);
    TFileAnswers files({});
    folderAnswer = dir.path();
    const int draws = Form->DrawCount();
    Form->mfPrintAllClick();
    EXPECT_EQ(ok.Asked, 0);
    EXPECT_EQ(folderQuestions, 2);
    EXPECT_TRUE(files.Requests.isEmpty());
    EXPECT_EQ(QFileInfo(pdfs[kBr5]).fileName(), u"ボーリング数量計算図 - BOREHOLE_SHIGA_VER4_201836404006-BED0005.pdf"_s);
    for (const QString& pdf : pdfs) EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(Form->DrawCount(), draws + 1);  // the preview again
  }
  SetFolderBrowserHook(previousFolder);
  // The landscape paper was turned portrait before printing, in both runs.
  ASSERT_EQ(printer.Written.size(), 2u);
  EXPECT_EQ(printer.Written.front().Orientation, 1);
  EXPECT_EQ(printer.Written.back().Orientation, 1);
  int withLabo = 0;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const QString info = RunTool(u"pdfinfo"_s, {pdfs[i]});
    std::vector<int> counts;
    Document.labo_test_store.CountLaboTests(Document.datas[static_cast<std::size_t>(i)], counts);
    const bool labo = std::any_of(counts.begin(), counts.end(), [](int n) { return n > 0; });
    EXPECT_TRUE(info.contains(QRegularExpression(labo ? u"Pages:\\s+2\\b"_s : u"Pages:\\s+1\\b"_s)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s)));
    QString first = RunTool(u"pdftotext"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdfs[i], u"-"_s});
    first.remove(u' ').remove(u'\n');
    EXPECT_TRUE(first.contains(Document.datas[static_cast<std::size_t>(i)].boring)) << first.toStdString();
    if (!labo) continue;
    const QString second = RunTool(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdfs[i], u"-"_s});
    EXPECT_TRUE(second.contains(u"室内土質試験数量表"_s));
    ++withLabo;
  }
  EXPECT_EQ(withLabo, 1);
  // One boring: the selected tab's.
  {
    TPrintAnswer ok(true);
    TFileAnswers files({dir.filePath(u"one.pdf"_s)});
    Form->mfPrintOneClick();
    EXPECT_EQ(files.Requests.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"one.pdf"_s)));
  }
  SetLogViewerPrinter(previous);
}

class AccumulatePreviewRefused : public AccumulatePreview, public ::testing::WithParamInterface<TZrPrintPlace> {
 protected:
  // The files of the borings' drawings, in job order.
  QStringList Names() const {
    QStringList names;
    for (const TAccumulateData& data : Document.datas)
      names << u"ボーリング数量計算図 - "_s + QFileInfo(data.org_file).completeBaseName() + u".pdf"_s;
    return names;
  }
  // 印刷 of every boring into `folder`, answered Yes to replace the files there; the messages
  // shown after that question.
  QStringList PrintAllInto(const QString& folder) {
    TPdfJobsAnswer answer(folder);
    TPrintAnswer ok(true);
    TZrMessageRecorder messages(ZrMsgYes);
    Form->mfPrintAllClick();
    QStringList shown;
    for (const QString& text : messages.Texts())
      if (!text.contains(u"上書きしますか"_s)) shown << text;
    return shown;
  }
};

// Every boring's drawing into a folder that refuses the files, holding old ones of their names:
// the old files stay, the count counts whole files only.
TEST_P(AccumulatePreviewRefused, PrintingAllKeepsTheOldFilesAndCountsOnlyWholeOnes) {
  QTemporaryDir dir;
  qint64 firstSize = 0;
  if (GetParam().Free < 0) {
    PrintAllInto(dir.path());
    firstSize = QFileInfo(dir.filePath(Names().front())).size();
  }
  const QString folder = dir.filePath(u"mounted"_s);
  const bool mounted =
      ZrExpectRefusedPrint(GetParam(), folder, Names(), firstSize, true, [&] { return PrintAllInto(folder); });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, AccumulatePreviewRefused, ::testing::ValuesIn(kZrManyJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "RoomForOne" : "ReadOnly");
                         });

class AccumulatePreviewOneRefused : public AccumulatePreview, public ::testing::WithParamInterface<TZrPrintPlace> {};

// The selected boring's drawing onto its old file there: it stays, one message names it and the
// reason.
TEST_P(AccumulatePreviewOneRefused, PrintingOneKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(u"mounted"_s);
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"one.pdf"_s}, 0, false, [&] {
    TPdfJobsAnswer layer(folder);
    TPrintAnswer ok(true);
    TFileAnswers files({folder + u"/one.pdf"_s});
    TZrMessageRecorder messages(ZrMsgYes);
    Form->mfPrintOneClick();
    QStringList shown;
    for (const QString& text : messages.Texts())
      if (!text.contains(u"上書きしますか"_s)) shown << text;
    return shown;
  });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, AccumulatePreviewOneRefused, ::testing::ValuesIn(kZrOneJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "FewKbLeft" : "ReadOnly");
                         });

// Twelve borings without a printer: one folder question, twelve files named by their jobs (the
// two borings of one file name told apart by a number), the closing message; cancelled at the
// seventh job, the folder holds the whole files written so far and nothing half-written.
TEST_F(AccumulatePreview, TwelveBoringsPrintIntoOneFolderAskedOnceAndACancelLeavesWholeFiles) {
  if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty()) GTEST_SKIP() << "no pdfinfo";
  std::vector<TAccumulateData> twelve;
  QStringList sources, pdfs, expected;
  TwelveJobSources(u"B-"_s, sources, pdfs);
  for (int i = 0; i < 12; ++i) {
    TAccumulateData data = Document.datas[static_cast<std::size_t>(i) % Document.datas.size()];
    data.org_file = u"/logs/"_s + sources[i];
    expected << u"ボーリング数量計算図 - "_s + pdfs[i];
    twelve.push_back(std::move(data));
  }
  Document.datas = twelve;
  Form->LoadTabs(0);
  for (const int cancelAt : {0, 7}) {
    SCOPED_TRACE(cancelAt);
    QTemporaryDir dir;
    TZrMessageRecorder messages(ZrMsgOk);
    TPdfJobsAnswer answer(dir.path(), cancelAt);
    TPrintAnswer never(true);
    TFileAnswers files({});
    Form->mfPrintAllClick();
    EXPECT_EQ(never.Asked, 0);
    EXPECT_TRUE(files.Requests.isEmpty());
    ExpectPdfJobsLeft(answer, expected, cancelAt, messages.Texts());
  }
}

TEST_F(AccumulatePreview, ExportsWriteDxfAndBothMetafilesAndReportFailures) {
  QTemporaryDir dir;
  const QString title = u"岩盤ボーリング数量計算図"_s;
  // DXF by its extension in any case.
  const QString dxf = dir.filePath(u"B-1.DXF"_s);
  ASSERT_TRUE(Form->ExportDrawing(kBr5, dxf));
  if (QFileInfo::exists(u"/usr/bin/python3"_s)) {
    const QString out = RunTool(u"/usr/bin/python3"_s,
                                {u"-c"_s,
                                 u"import sys, ezdxf\n"
                                 u"d = ezdxf.readfile(sys.argv[1])\n"
                                 u"texts = [e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT']\n"
                                 u"print(len(d.audit().errors), int(any('岩盤ボーリング数量計算図' in t for t in texts)))\n"_s,
                                 dxf});
    EXPECT_EQ(out.trimmed(), u"0 1"_s);
  }
  // An enhanced metafile, read back by a converter.
  const QString emf = dir.filePath(u"B-1.emf"_s);
  ASSERT_TRUE(Form->ExportDrawing(kBr5, emf));
  if (!QStandardPaths::findExecutable(u"emf2svg-conv"_s).isEmpty()) {
    const QString svg = dir.filePath(u"emf.svg"_s);
    RunTool(u"emf2svg-conv"_s, {u"-i"_s, emf, u"-o"_s, svg});
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(title));
  }
  // A Windows metafile, its text in CP932.
  const QString wmf = dir.filePath(u"B-1.wmf"_s);
  ASSERT_TRUE(Form->ExportDrawing(kBr5, wmf));
  if (!QStandardPaths::findExecutable(u"wmf2svg"_s).isEmpty()) {
    QProcess tool;
    tool.start(u"wmf2svg"_s, {wmf});
    tool.waitForFinished(60000);
    const QByteArray bytes = tool.readAllStandardOutput();
    QString text;
    ZrDecodeText(bytes, TZrTextEncoding::ShiftJis, text, TZrCodecMode::Replace);
    EXPECT_TRUE(text.contains(title)) << bytes.left(400).toStdString();
  }
  EXPECT_TRUE(Messages.Texts().isEmpty()) << Messages.Texts().join(u'\n').toStdString();
  // Kept among the screenshots to be looked at.
  const QString shots = ZrTestBinDir() + u"/../screenshots"_s;
  QDir().mkpath(shots);
  for (const QString& file : {emf, wmf}) {
    const QString kept = shots + u"/takeoff_preview_export."_s + QFileInfo(file).suffix();
    QFile::remove(kept);
    QFile::copy(file, kept);
  }

  // An unwritable folder: its message and false.
  const QString nowhere = dir.filePath(u"missing/B-1.dxf"_s);
  EXPECT_FALSE(Form->ExportDrawing(kBr5, nowhere));
  EXPECT_FALSE(Form->ExportDrawing(kBr5, dir.filePath(u"missing/B-1.emf"_s)));
  EXPECT_EQ(Messages.Texts(), (QStringList{nowhere + u"の出力に失敗しました"_s,
                                           dir.filePath(u"missing/B-1.emf"_s) + u"の出力に失敗しました"_s}));
}

TEST_F(AccumulatePreview, BatchExportCarriesTheChosenExtensionAndGoesOnAfterAFailure) {
  QTemporaryDir dir;
  const QString first = dir.filePath(u"one.WMF"_s);
  const QString broken = dir.filePath(u"missing/two.wmf"_s);
  const QString third = dir.filePath(u"three.dxf"_s);
  {
    TFileAnswers answers({first, broken, third, QString()});
    const int draws = Form->DrawCount();
    Form->mfeExporAllClick();
    ASSERT_EQ(answers.Requests.size(), 4);
    EXPECT_EQ(answers.Requests[0].FileName, u"BOREHOLE_FUKUI_18000230751502402-BED0001.dxf"_s);
    EXPECT_EQ(answers.Requests[0].Filter, u"DXFファイル(*.dxf)|*.dxf|エンハンスメント メタファイル(*.wmf)|*.wmf"_s);
    // ".wmf" chosen first: proposed next, in lower case.
    EXPECT_EQ(answers.Requests[1].FileName, u"BOREHOLE_FUKUI_18000231551801418-BED0002.wmf"_s);
    EXPECT_EQ(answers.Requests[2].FileName, u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.wmf"_s);
    EXPECT_EQ(answers.Requests[3].FileName, u"BOREHOLE_FUKUI_18000231551203996-BED0003.dxf"_s);
    EXPECT_EQ(Form->DrawCount(), draws + 1);
  }
  EXPECT_EQ(Messages.Texts(), (QStringList{broken + u"の出力に失敗しました"_s, u"エクスポートを終了します"_s}));
  EXPECT_TRUE(QFileInfo::exists(first));
  EXPECT_TRUE(QFileInfo::exists(third));
  // The preview draws on the metafile again.
  EXPECT_EQ(Form->Drawing.Facade->GetType(), 1);
}

TEST(AccumulatePreviewWindow, PageAndLaboratoryPageAreShownOnTheScreen) {
  TZrMessageRecorder quiet(ZrMsgOk);
  TBedAccumulateSettingData empty;
  EXPECT_FALSE(ShowAccumulatePreview(&empty, 0));
  TBedAccumulateSettingData document = MakeTakeoffFixture();
  document.CollectLaboTests();
  EXPECT_TRUE(document.hach_data.LoadFromFile(StandardHachFile()));
  document.show_labo_test = true;
  int seen = -1;
  const TAccumulatePreviewHook previous = SetAccumulatePreviewHook([&](TAccumulatePreviewForm& form) {
    seen = form.BoringTab->currentIndex();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.PagePanel->isHidden());
    EXPECT_EQ(form.DrawCount(), 1);
    // Br5 at 100 %, then its laboratory-test page, on the screen when one is asked for.
    const QString dir = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
    const auto shoot = [&](const QString& name) {
      if (dir.isEmpty()) return;
      form.move(10, 10);
      QApplication::processEvents();
      form.grab().save(QDir(dir).filePath(name));
      QElapsedTimer held;
      held.start();
      while (held.elapsed() < qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS")) QApplication::processEvents();
    };
    shoot(u"takeoff-preview.png"_s);
    form.LaboTestSheetRadio->click();
    EXPECT_EQ(form.DrawCount(), 2);
    shoot(u"takeoff-preview-labo.png"_s);
  });
  EXPECT_TRUE(ShowAccumulatePreview(&document, kBr5));
  SetAccumulatePreviewHook(previous);
  EXPECT_EQ(seen, kBr5);
}

}  // namespace
