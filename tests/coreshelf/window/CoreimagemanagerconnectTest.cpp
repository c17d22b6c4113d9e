// Coreshelf's connected photo page on the real main window, offscreen: page starts set by
// metres, the track bar following the pages, the preview's photo column on A4, A3 and a chosen
// width (read from the preview bitmap's pixels), the box list's cells and edits, the page
// number edit, printing pages 2 to 3 of five to PDF with the progress texts, a print without a
// printer asking its page range and then its file once, and the JPEG export with its sizes,
// names and the pages it could not write.
#include "Coreimagemanagermain.h"

#include "Basicboringlogappsetting.h"
#include "Connectpagerangedlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrDrawPrinter.h"
#include "ZrFileDialogs.h"
#include "ZrImageControl.h"
#include "Logviewerprinter.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrModalAnswer.h"
#include "ZrRefusedPrint.h"
#include "ZrRefusedSave.h"
#include "ZrTempHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A photograph of 1000 x 900 with its box range (100, 300)-(900, 800) and a grey cut-out of
// that range, brightness 0.
TCoreImageData Photo(std::int32_t state = ciaAdopted, bool ranged = true) {
  TCoreImageData photo;
  auto image = std::make_shared<TBitmap>(1000, 900, QImage::Format_RGB888);
  image->fill(QColor(90, 90, 90));
  photo.Image = TVarenGdiBitmap(image);
  photo.Attribute = state;
  photo.BoxRangeSet = ranged;
  const std::int32_t range[4] = {100, 300, 900, 800};
  std::copy(range, range + 4, photo.BoxRange);
  if (ranged) photo.MakeCutoffImage(kNoValueInt);
  return photo;
}

TCoreImageDepthData Box(const char* top, const char* bottom, std::vector<TCoreImageData> photos = {Photo()}) {
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(QString::fromUtf8(top));
  box.Depth = TDepth(QString::fromUtf8(bottom));
  box.StartDepth = box.UpperDepth;
  box.MeterCount = 5;
  box.HeadingHeight = 100;
  box.Images = std::move(photos);
  return box;
}

// Boxes of 2.5 m from 0: five of them unless told.
std::vector<TCoreImageDepthData> Boxes(int count) {
  std::vector<TCoreImageDepthData> boxes;
  for (int i = 0; i < count; ++i) {
    const QByteArray top = QByteArray::number(i * 2.5, 'f', 2);
    const QByteArray bottom = QByteArray::number(i * 2.5 + 2.5, 'f', 2);
    boxes.push_back(Box(top.constData(), bottom.constData()));
  }
  return boxes;
}

TZrPageDevice Device(int paper) {
  TZrPageDevice device;
  device.PaperNumber = paper;
  device.PaperWidth = paper == 8 ? 2970 : 2100;
  device.PaperLength = paper == 8 ? 4200 : 2970;
  device.PrintQuality = 600;
  device.PageWidth = paper == 8 ? 7016 : 4960;
  device.PageHeight = paper == 8 ? 9920 : 7016;
  device.Papers = {{9, u"A4"_s, 2100, 2970}, {8, u"A3"_s, 2970, 4200}};
  return device;
}

// The first and last column of a row of the picture that is not white.
std::pair<int, int> InkColumns(const QImage& image, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (QColor(image.pixel(x, y)).lightness() > 245) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

class CoreImageManagerConnect : public ::testing::Test {
 public:  // the cases' steps reach them
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    ZrSetPageDeviceOverride(Device(9));
    FStore = std::make_unique<TBoringLogSetting>();
    FForm = std::make_unique<TCoreImageManagerMainForm>();
    FForm->resize(1100, 720);
    FForm->show();
    QApplication::processEvents();
    FPreviousInput = SetInputBoxHook([this](const QString& caption, const QString&, QString& value) {
      Asked << caption;
      if (Answers.isEmpty()) return false;
      value = Answers.takeFirst();
      return true;
    });
  }
  void TearDown() override {
    SetInputBoxHook(FPreviousInput);
    TCoreImageManagerMainForm::ConnectPrintDialogHook = nullptr;
    TCoreImageManagerMainForm::ConnectPrintTaskHook = nullptr;
    FForm.reset();
    FStore.reset();
    ZrSetPageDeviceOverride(std::nullopt);
    ZrSetProgramFolder(QString());
  }
  // The boxes on the connected photo page; the answers given to its input boxes.
  TCoreImageManagerMainForm& Show(std::vector<TCoreImageDepthData> boxes, QStringList answers = {}) {
    Answers = std::move(answers);
    FForm->CoreImageList.Boxes = std::move(boxes);
    if (FForm->JobPage->currentWidget() == FForm->ConnectTab) FForm->ConnectTabShow();
    else FForm->JobPage->setCurrentWidget(FForm->ConnectTab);
    return *FForm;
  }
  std::vector<bool> Starts() const {
    std::vector<bool> starts;
    for (const TCoreImageDepthData& box : FForm->CoreImageList.Boxes) starts.push_back(box.ConnectTop);
    return starts;
  }
  QImage Preview() const { return *FForm->ConnectPageBitmap.GetBitmap(); }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  std::unique_ptr<TCoreImageManagerMainForm> FForm;
  TZrInputBoxHook FPreviousInput;
  QStringList Answers;
  QStringList Asked;
};

}  // namespace

TEST_F(CoreImageManagerConnect, PageStartsTrackBarAndPreviewColumn) {
  struct Case {
    const char* what;
    std::function<void(CoreImageManagerConnect&)> run;
  } cases[] = {
      {"easy setting by 2 m: 0-1 ... 3-4, then 0-1 and 5-6, then a first box without depth",
       [](CoreImageManagerConnect& t) {
         TCoreImageManagerMainForm& form =
             t.Show({Box("0.00", "1.00"), Box("1.00", "2.00"), Box("2.00", "3.00"), Box("3.00", "4.00")}, {u"2"_s});
         EXPECT_EQ(t.Starts(), (std::vector<bool>{true, false, true, false}));
         bool checked = false;
         form.ConnectCoreList->GetCheckBoxState(0, 3, checked);
         EXPECT_TRUE(checked);
         form.SetEasyPageStarts(2);
         form.CoreImageList.Boxes = {Box("0.00", "1.00"), Box("5.00", "6.00")};
         form.SetEasyPageStarts(2);
         EXPECT_EQ(t.Starts(), (std::vector<bool>{true, true}));
         form.CoreImageList.Boxes = {Box("3.00", "3.00"), Box("3.00", "4.00")};
         form.SetEasyPageStarts(2);
         EXPECT_EQ(t.Starts(), (std::vector<bool>{false, true}));
       }},
      {"the track bar follows the pages",
       [](CoreImageManagerConnect& t) {
         TCoreImageManagerMainForm& form = t.Show(Boxes(3), {u"2"_s});
         EXPECT_EQ(form.PageTrackBar->maximum(), 3);
         form.PageTrackBar->setValue(3);
         form.ConnectCoreListCheckBoxClick(0, 3, false);  // the third page's start cleared
         EXPECT_EQ(form.PageTrackBar->maximum(), 2);
         EXPECT_EQ(form.PageTrackBar->value(), 1);
         EXPECT_EQ(form.PageNumEdit->text(), u"1"_s);
         form.PageTrackBar->setValue(2);
         form.ConnectCoreListCheckBoxClick(0, 2, false);
         EXPECT_EQ(form.PageTrackBar->maximum(), 1);
         EXPECT_EQ(form.PageTrackBar->value(), 1);
         // No page start left: the preview keeps its picture; one again shows page 1.
         const QImage before = t.Preview();
         form.ConnectCoreListCheckBoxClick(0, 1, false);
         EXPECT_EQ(t.Preview(), before);
         form.ConnectCoreListCheckBoxClick(0, 2, true);
         EXPECT_EQ(form.PageTrackBar->value(), 1);
         EXPECT_NE(t.Preview(), before);
       }},
      {"the photo column: A4 400-1800, A3 785-2185, 141 mm 395-1805",
       [](CoreImageManagerConnect& t) {
         TCoreImageManagerMainForm& form = t.Show(Boxes(2), {u"5"_s});
         const int y = 160 + 200;  // inside the first box, below its heading
         EXPECT_EQ(InkColumns(t.Preview(), y), std::pair(400, 1799));
         EXPECT_EQ(InkColumns(t.Preview(), 100), std::pair(-1, -1)) << "above the first box";
         ZrSetPageDeviceOverride(Device(8));
         form.PaperA3Radio->click();
         EXPECT_EQ(form.CoreImageList.PaperWidth, 2);
         EXPECT_EQ(InkColumns(t.Preview(), y), std::pair(785, 2184));
         ZrSetPageDeviceOverride(Device(9));
         form.PaperA4Radio->click();
         form.SelectedWidthRadio->click();
         form.CoreBoxWidthEdit->setText(u"141"_s);
         form.CoreBoxWidthEditExit();
         EXPECT_EQ(form.CoreImageList.ReferenceWidth, 141);
         EXPECT_EQ(InkColumns(t.Preview(), y), std::pair(395, 1804));
         form.CoreBoxWidthEdit->setText(u"x"_s);
         form.CoreBoxWidthEditExit();
         EXPECT_EQ(form.CoreBoxWidthEdit->text(), u"140"_s);
         EXPECT_TRUE(IsNoValueInt(form.CoreImageList.ReferenceWidth));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run(*this);
  }
}

TEST_F(CoreImageManagerConnect, ListCellsEditsAndPageNumbers) {
  struct Case {
    const char* what;
    std::function<void(CoreImageManagerConnect&)> run;
  } cases[] = {
      {"no boxes asks for the metres at once; 3 draws nothing",
       [](CoreImageManagerConnect& t) {
         TZrMessageRecorder messages;
         t.Show({}, {u"3"_s});
         EXPECT_EQ(t.Asked, QStringList{u"1ページあたりに表示する最大m数を入力してください"_s});
         EXPECT_EQ(messages.Count(), 0);
       }},
      {"a cancelled easy setting is no number",
       [](CoreImageManagerConnect& t) {
         TZrMessageRecorder messages;
         t.Show(Boxes(2), {});
         EXPECT_EQ(messages.Texts(), QStringList{u"入力値は数字でありません"_s});
         t.Answers = {u"0"_s};
         messages.Clear();
         t.FForm->ConnectEasySettingButton->click();
         EXPECT_EQ(messages.Texts(), QStringList{u"1m以上を設定してください"_s});
       }},
      {"the cells of a box: ×, <, 0, the heading from the last adopted photograph",
       [](CoreImageManagerConnect& t) {
         TCoreImageDepthData unranged = Box("0.00", "2.50", {Photo(ciaNone, false)});
         unranged.HeadingHeight = kNoValueInt;
         TCoreImageData second = Photo();
         second.BoxRange[1] = 350;  // a range 450 high
         TCoreImageDepthData adopted = Box("2.50", "5.00", {Photo(), second});
         adopted.HeadingHeight = kNoValueInt;
         TCoreImageManagerMainForm& form = t.Show({unranged, adopted}, {u"5"_s});
         TAdvStringGrid* list = form.ConnectCoreList;
         EXPECT_EQ(list->Cells(5, 1), u"×"_s);
         EXPECT_EQ(list->Cells(4, 1), QString());
         EXPECT_EQ(list->Cells(3, 1), u"0"_s);
         EXPECT_EQ(list->Cells(2, 1), QString());
         EXPECT_EQ(list->Cells(4, 2), u" "_s);
         EXPECT_EQ(list->Cells(5, 2), u"<"_s);
         EXPECT_EQ(list->Cells(6, 2), u"<"_s);
         EXPECT_EQ(form.CoreImageList.Boxes[1].ConnectImageNumber, 0);
         EXPECT_EQ(list->Cells(2, 2), u"450"_s);
         EXPECT_EQ(list->Cells(1, 2), u"2.50 ～ 5.00m"_s);
       }},
      {"brightness -100 to 100 and heading 0 or more",
       [](CoreImageManagerConnect& t) {
         TCoreImageManagerMainForm& form = t.Show(Boxes(1), {u"5"_s});
         const struct {
           int col;
           const char* text;
           bool valid;
         } edits[] = {{3, "-100", true}, {3, "100", true}, {3, "-101", false}, {3, "101", false},
                      {2, "0", true},    {2, "-1", false}, {2, "a", false}};
         for (const auto& e : edits) {
           QString value = QString::fromUtf8(e.text);
           bool valid = true;
           form.ConnectCoreListCellValidate(e.col, 1, value, valid);
           EXPECT_EQ(valid, e.valid) << e.col << " " << e.text;
         }
         EXPECT_EQ(form.CoreImageList.Boxes[0].Images[0].Brightness, 100);
         EXPECT_EQ(form.CoreImageList.Boxes[0].HeadingHeight, 0);
       }},
      {"double-click choices",
       [](CoreImageManagerConnect& t) {
         TCoreImageManagerMainForm& form =
             t.Show({Box("0.00", "2.50", {Photo(ciaOther), Photo(ciaNone, false), Photo(ciaAdopted)})}, {u"5"_s});
         TCoreImageDepthData& box = form.CoreImageList.Boxes[0];
         EXPECT_EQ(box.ConnectImageNumber, 2);
         form.ConnectCoreListDblClickCell(5, 1);
         EXPECT_EQ(box.ConnectImageNumber, 0);
         form.ConnectCoreListDblClickCell(6, 1);  // no box range: none
         EXPECT_EQ(box.ConnectImageNumber, -1);
         EXPECT_EQ(form.ConnectCoreList->Cells(3, 1), u"0"_s) << "kept until shown again";
         form.ConnectCoreListDblClickCell(4, 1);
         EXPECT_EQ(box.ConnectImageNumber, 2);
         form.ConnectCoreListDblClickCell(9, 1);  // beyond the photographs
         EXPECT_EQ(box.ConnectImageNumber, 2);
       }},
      {"page numbers 0, 4 and a letter with three pages",
       [](CoreImageManagerConnect& t) {
         TCoreImageManagerMainForm& form = t.Show(Boxes(3), {u"2"_s});
         for (const auto& [typed, message] :
              {std::pair{u"0"_s, u"値がページの範囲ではありません"_s}, std::pair{u"4"_s, u"値がページの範囲ではありません"_s},
               std::pair{u"a"_s, u"値が数値ではありません"_s}}) {
           TZrMessageRecorder messages;
           form.PageNumEdit->setText(typed);
           form.PageNumEditExit();
           EXPECT_EQ(messages.Texts(), QStringList{message}) << typed.toStdString();
           EXPECT_EQ(form.PageNumEdit->text(), u"1"_s);
         }
         form.PageNumEdit->setText(u" 3 "_s);
         form.PageNumEditExit();
         EXPECT_EQ(form.PageTrackBar->value(), 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run(*this);
  }
}

class CoreImageManagerConnectRefused : public CoreImageManagerConnect,
                                       public ::testing::WithParamInterface<TZrPrintPlace> {};

// The connected photographs printed onto their old PDF file in a folder that refuses it,
// answered Yes to replace it: the old file stays, one message names it and the reason.
TEST_P(CoreImageManagerConnectRefused, PrintingKeepsTheOldFile) {
  ZrSetPageDeviceOverride(std::nullopt);  // the PDF printer's own page
  TCoreImageManagerMainForm& form = Show(Boxes(2), {u"2"_s});
  const QString folder = FHome.Root() + u"/mounted"_s;
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = folder + u"/connect.pdf"_s;
    return true;
  });
  TCoreImageManagerMainForm::ConnectPrintDialogHook = [](int& from, int& to, int most) {
    from = 1;
    to = most;
    return true;
  };
  TCoreImageManagerMainForm::ConnectPrintTaskHook = [&](QProgressDialog&) {
    for (int tick = 0; tick < 10 && !form.ConnectPrintJob.Finished; ++tick) form.ConnectPrintTaskDialogTimer();
  };
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"connect.pdf"_s}, 0, false, [&] {
    TZrMessageRecorder messages(ZrMsgYes);
    form.mfPrintConnectImageClick();
    QStringList shown;
    for (const QString& text : messages.Texts())
      if (!text.contains(u"上書きしますか"_s)) shown << text;
    return shown;
  });
  SetFileDialogHook(previous);
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, CoreImageManagerConnectRefused, ::testing::ValuesIn(kZrOneJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "FewKbLeft" : "ReadOnly");
                         });

TEST_F(CoreImageManagerConnect, PrintsPagesTwoToThreeOfFiveToPdf) {
  ZrSetPageDeviceOverride(std::nullopt);  // the PDF printer's own page
  TCoreImageManagerMainForm& form = Show(Boxes(5), {u"2"_s});
  ASSERT_EQ(form.PageTrackBar->maximum(), 5);
  const QString pdf = FHome.Root() + u"/connect.pdf"_s;
  const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = pdf;
    return true;
  });
  int maxPage = 0;
  TCoreImageManagerMainForm::ConnectPrintDialogHook = [&](int& from, int& to, int most) {
    maxPage = most;
    from = 2;
    to = 3;
    return true;
  };
  QStringList texts;
  TCoreImageManagerMainForm::ConnectPrintTaskHook = [&](QProgressDialog& dialog) {
    for (int tick = 0; tick < 10 && texts.value(texts.size() - 1) != u"印刷完了"_s; ++tick) {
      form.ConnectPrintTaskDialogTimer();
      texts << dialog.labelText();
    }
  };
  form.mfPrintConnectImageClick();
  SetFileDialogHook(previous);
  EXPECT_EQ(maxPage, 5);
  EXPECT_EQ(texts, (QStringList{u"2ページを印刷中"_s, u"3ページを印刷中"_s, u"印刷完了"_s}));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  if (QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty()) GTEST_SKIP() << "no pdfinfo";
  QProcess info;
  info.start(u"pdfinfo"_s, {pdf});
  ASSERT_TRUE(info.waitForFinished(10000));
  const QString out = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(out.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << out.toStdString();
  // The PDF writer gives A4 in whole points.
  EXPECT_TRUE(out.contains(u"595 x 842 pts (A4)"_s)) << out.toStdString();
  // Each page: the heading and the box, drawn at the job's width in dots.
  const int jobWidth = form.ConnectPrintJob.Rect.right - form.ConnectPrintJob.Rect.left;
  if (!QStandardPaths::findExecutable(u"pdfimages"_s).isEmpty()) {
    QProcess images;
    images.start(u"pdfimages"_s, {u"-list"_s, pdf});
    ASSERT_TRUE(images.waitForFinished(10000));
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    int listed = 0;
    for (const QString& line : lines.mid(2)) {
      const QStringList fields = line.simplified().split(u' ');
      if (fields.size() < 5) continue;
      ++listed;
      EXPECT_EQ(fields[3].toInt(), jobWidth) << line.toStdString();
    }
    EXPECT_EQ(listed, 4);
  }

  // After "A3" the job prints on A3.
  form.PaperA3Radio->click();
  EXPECT_EQ(form.CoreImageList.PaperWidth, 2);
  const QString a3 = FHome.Root() + u"/connect-a3.pdf"_s;
  const TZrFileDialogHook again = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
    name = a3;
    return true;
  });
  texts.clear();
  form.mfPrintConnectImageClick();
  SetFileDialogHook(again);
  QProcess infoA3;
  infoA3.start(u"pdfinfo"_s, {a3});
  ASSERT_TRUE(infoA3.waitForFinished(10000));
  const QString outA3 = QString::fromUtf8(infoA3.readAllStandardOutput());
  EXPECT_TRUE(outA3.contains(u"842 x 1191 pts (A3)"_s)) << outA3.toStdString();
  form.PaperA4Radio->click();
}

// Printing without a printer through the shown window, each question answered as the user
// would: the page range in the range dialog (Qt's print dialog would offer a file of its own
// and ask about it, and that file would go unused), then the PDF file once, with the one
// overwrite question for the old file there. The file named is the one written, with the pages
// chosen; a cancelled range asks nothing more and keeps the old file.
TEST_F(CoreImageManagerConnect, PrintingWithoutAPrinterAsksTheRangeThenTheFileOnce) {
  ZrSetPageDeviceOverride(std::nullopt);  // the PDF printer's own page
  if (LogViewerPrinter().HasPrinter()) GTEST_SKIP() << "a printer is set up here";
  TCoreImageManagerMainForm& form = Show(Boxes(5), {u"2"_s});
  ASSERT_EQ(form.PageTrackBar->maximum(), 5);
  TCoreImageManagerMainForm::ConnectPrintTaskHook = [&](QProgressDialog&) {
    for (int tick = 0; tick < 10 && !form.ConnectPrintJob.Finished; ++tick) form.ConnectPrintTaskDialogTimer();
  };
  struct TCase {
    const char* Name;
    bool Accept;
    int From, To;
  };
  for (const TCase& c : {TCase{"pages 2 to 3", true, 2, 3}, TCase{"the range cancelled", false, 0, 0}}) {
    SCOPED_TRACE(c.Name);
    const QString pdf = FHome.Root() + u"/connect-asked.pdf"_s;
    ASSERT_TRUE(ZrWriteFileBytes(pdf, "old"));
    int fileQuestions = 0;
    const TZrFileDialogHook previous = SetFileDialogHook([&](const TZrFileDialogRequest&, QString& name) {
      ++fileQuestions;
      name = pdf;
      return true;
    });
    // Any other modal dialog (Qt's print dialog) would wait for an answer: it is named and closed.
    QStringList otherDialogs;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || qobject_cast<TConnectPageRangeDialog*>(modal)) return;
      otherDialogs << QString::fromLatin1(modal->metaObject()->className());
      modal->reject();
    });
    watch.start(50);
    TModalAnswer<TConnectPageRangeDialog> range([&](TConnectPageRangeDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), u"連結写真の印刷"_s);
      EXPECT_EQ(dialog.PageFromEdit->minimum(), 1);
      EXPECT_EQ(dialog.PageToEdit->maximum(), 5);
      EXPECT_EQ(dialog.PageFromEdit->value(), 1);
      EXPECT_EQ(dialog.PageToEdit->value(), 5);
      if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty() && c.Accept)
        dialog.grab().save(shots + u"/coreshelf-connect-page-range.png"_s);
      if (!c.Accept) {
        dialog.CancelButton->click();
        return;
      }
      dialog.PageToEdit->setValue(c.To);
      dialog.PageFromEdit->setValue(c.From);
      dialog.OkButton->click();
    });
    QStringList shown;
    {
      TZrMessageRecorder messages(ZrMsgYes);
      form.mfPrintConnectImageClick();
      shown = messages.Texts();
    }
    watch.stop();
    SetFileDialogHook(previous);
    EXPECT_TRUE(otherDialogs.isEmpty()) << otherDialogs.join(u' ').toStdString();
    EXPECT_EQ(range.Runs, 1);
    EXPECT_EQ(fileQuestions, c.Accept ? 1 : 0);
    EXPECT_EQ(shown, c.Accept ? QStringList{pdf + u"は既に存在します。\n上書きしますか?"_s} : QStringList());
    if (!c.Accept) {
      EXPECT_EQ(ZrReadFileBytes(pdf), "old");
      continue;
    }
    ASSERT_TRUE(ZrPdfReadsWhole(pdf));
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << out.toStdString();
  }
}

TEST_F(CoreImageManagerConnect, ExportWritesOneJpegPerPageAndNamesThoseNotWritten) {
  TCoreImageManagerMainForm& form = Show(Boxes(4), {u"5"_s});  // pages 0-5 and 5-10
  form.CoreImageList.ShowDepthTab = true;
  const QString out = FHome.Root() + u"/out"_s;
  QDir().mkpath(out);
  const TZrFolderBrowserHook previous = SetFolderBrowserHook([&](const QString&, QString& folder) {
    folder = out;
    return true;
  });
  // A folder in the way of the first page's file.
  QDir().mkpath(out + u"/B-1_000-005.jpg"_s);
  Answers = {u"B-1"_s, u"1000"_s};
  TZrMessageRecorder messages;
  form.mfeSaveConnectPhotoClick();
  const QString blocked = QDir(out).filePath(u"B-1_000-005.jpg"_s);
  EXPECT_EQ(messages.Texts(), QStringList{blocked + u"の保存に失敗しました\n保存先がファイルではありません: "_s +
                                          ZrSystemErrorText(EISDIR) + u": "_s + blocked});
  QImageReader second(out + u"/B-1_005-010.jpg"_s);
  ASSERT_TRUE(second.canRead());
  // Two boxes of 800 x 500 under a heading of 100: (100 + 500 + 500) / 800 of the width.
  EXPECT_EQ(second.size(), QSize(1400, 1375));
  const QImage page = second.read();
  const auto ink = [&page](int x, int y) { return QColor(page.pixel(x, y)).lightness() < 200; };
  EXPECT_TRUE(ink(205, 700) && ink(1194, 700)) << "the photo column from 200 to 1200";
  EXPECT_FALSE(ink(20, 700) || ink(1380, 700)) << "the margins";
  // An empty prefix, at the default width, and a page of 0 to 2.5 m.
  form.CoreImageList.Boxes = Boxes(2);
  form.CoreImageList.Boxes[0].ConnectTop = true;
  form.CoreImageList.Boxes[1].ConnectTop = true;
  for (TCoreImageDepthData& box : form.CoreImageList.Boxes) box.ConnectImageNumber = 0;
  form.CoreImageList.ShowDepthTab = false;
  Answers = {QString()};
  messages.Clear();
  form.mfeSaveConnectPhotoClick();
  EXPECT_EQ(messages.Count(), 0);
  QImageReader named(out + u"/_000-002.50.jpg"_s);
  ASSERT_TRUE(named.canRead());
  EXPECT_EQ(named.size().width(), 800);
  EXPECT_EQ(InkColumns(named.read(), 300), std::pair(0, 799));
  Answers = {u"B-1"_s, u"abc"_s};
  form.mfeSaveConnectPhotoClick();
  EXPECT_EQ(messages.Texts(), QStringList{u"abcは数値でありません"_s});
  SetFolderBrowserHook(previous);
}

// A page written over an older picture of its name on a full disk or into a read-only folder:
// the old picture stays byte for byte, no temporary file is left, and the message gives the
// system's reason and the file.
TEST_F(CoreImageManagerConnect, APageTheSystemRefusesKeepsTheOldPictureAndSaysWhy) {
  TCoreImageManagerMainForm& form = Show(Boxes(2));
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    form.CoreImageList.Boxes = Boxes(2);  // one page of both boxes
    form.CoreImageList.Boxes[0].ConnectTop = true;
    form.CoreImageList.Boxes[1].ConnectTop = false;
    for (TCoreImageDepthData& box : form.CoreImageList.Boxes) box.ConnectImageNumber = 0;
    const QString folder = FHome.Root() + u"/mounted"_s;
    const bool mounted = ZrSaveOverOldFile(place, folder, u"B-1_000-005.jpg"_s, [&](const QString& path) {
      const TZrFolderBrowserHook previous = SetFolderBrowserHook([&](const QString&, QString& chosen) {
        chosen = folder;
        return true;
      });
      Answers = {u"B-1"_s, u"1000"_s};
      TZrMessageRecorder messages;
      form.mfeSaveConnectPhotoClick();
      SetFolderBrowserHook(previous);
      ASSERT_EQ(messages.Count(), 1);
      const QStringList lines = messages.Texts()[0].split(u'\n');
      ASSERT_EQ(lines.size(), 2) << messages.Texts()[0].toStdString();
      EXPECT_EQ(lines[0], path + u"の保存に失敗しました"_s);
      EXPECT_TRUE(lines[1].endsWith(u": "_s + ZrSystemErrorText(place.Error) + u": "_s + path))
          << lines[1].toStdString();
    });
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
}

// A page with nothing to draw (its first box's photograph is not cut out, so the page has no
// height) is not written as a picture of one row: it is named among the pages not written.
TEST_F(CoreImageManagerConnect, APageOfNoHeightIsNotWrittenAndIsNamed) {
  std::vector<TCoreImageDepthData> boxes = Boxes(2);
  boxes[0].Images = {Photo(ciaAdopted, false)};
  TCoreImageManagerMainForm& form = Show(std::move(boxes));
  Answers = {u"B-1"_s, u"1000"_s};
  form.CoreImageList.Boxes[0].ConnectTop = true;
  form.CoreImageList.Boxes[1].ConnectTop = true;
  form.CoreImageList.ShowDepthTab = false;
  const QString out = FHome.Root() + u"/empty"_s;
  QDir().mkpath(out);
  const TZrFolderBrowserHook previous = SetFolderBrowserHook([&](const QString&, QString& folder) {
    folder = out;
    return true;
  });
  TZrMessageRecorder messages;
  form.mfeSaveConnectPhotoClick();
  SetFolderBrowserHook(previous);
  const QString empty = QDir(out).filePath(u"B-1_000-002.50.jpg"_s);
  EXPECT_EQ(messages.Texts(), QStringList{empty + u"は描く写真がないため保存しませんでした"_s});
  EXPECT_FALSE(QFileInfo::exists(empty));
  QImageReader second(out + u"/B-1_002.50-005.jpg"_s);
  ASSERT_TRUE(second.canRead());
  EXPECT_GT(second.size().height(), 1);
}

// A flat photograph of grey 90 with brightness 10 (+25.5 levels) shows 116 everywhere it is
// drawn: the list's thumbnail, the page's heading strip and box, the preview of the page and the
// exported page; drawing the page again changes none of them.
TEST_F(CoreImageManagerConnect, BrightnessIsAppliedOncePerDrawnPhotograph) {
  TCoreImageManagerMainForm& form = Show(Boxes(1), {u"5"_s});
  TAdvStringGrid* list = form.ConnectCoreList;
  // Typed into the list's brightness cell as the user does.
  const QRect cell = list->CellRect(3, 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::keyClick(list, Qt::Key_1);  // opens the cell's editor with the first digit
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_0);
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_EQ(form.CoreImageList.Boxes[0].Images[0].Brightness, 10);
  const auto grey = [](const QImage& image, QPoint p) { return QColor(image.pixel(p)).red(); };
  // The page: the photo column 400-1800 from 160, a heading of 100 / 800 of the width (175),
  // then the box (875).
  const QPoint heading(1100, 160 + 90), boxPoint(1100, 335 + 400);
  for (int draw = 0; draw < 2; ++draw) {
    SCOPED_TRACE(draw);
    form.RedrawConnectPage();
    const QImage page = Preview();
    EXPECT_EQ(grey(page, heading), 116) << "heading strip";
    EXPECT_EQ(grey(page, boxPoint), 116) << "box";
    const QImage shown = form.ConnectViewImage->Picture();
    ASSERT_FALSE(shown.isNull());
    const QPoint inShown(boxPoint.x() * shown.width() / page.width(), boxPoint.y() * shown.height() / page.height());
    EXPECT_NEAR(grey(shown, inShown), 116, 1) << "preview";
    list->viewport()->repaint();
    const QImage grid = list->viewport()->grab().toImage();
    const QRect thumb = list->CellRect(4, 1);
    EXPECT_EQ(grey(grid, thumb.center()), 116) << "thumbnail";
  }
  EXPECT_EQ(TGdiplusSession::Instance().ImageAttributes(), nullptr) << "no correction left installed";
  const QString out = FHome.Root() + u"/bright"_s;
  QDir().mkpath(out);
  const TZrFolderBrowserHook previous = SetFolderBrowserHook([&](const QString&, QString& folder) {
    folder = out;
    return true;
  });
  Answers = {u"B"_s, u"800"_s};
  form.mfeSaveConnectPhotoClick();
  SetFolderBrowserHook(previous);
  const QImage exported(out + u"/B_000-002.50.jpg"_s);
  ASSERT_FALSE(exported.isNull()) << QDir(out).entryList(QDir::Files).join(u' ').toStdString();
  // 800 wide: a heading of 100, then the box of 500.
  EXPECT_NEAR(grey(exported, QPoint(400, 50)), 116, 2) << "exported heading";
  EXPECT_NEAR(grey(exported, QPoint(400, 350)), 116, 2) << "exported box";
}
