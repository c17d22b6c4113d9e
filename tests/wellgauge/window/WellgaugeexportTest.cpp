// The export and print commands of Wellgauge's main window: the save dialogs with their presets,
// DXF read back by an independent reader, SXF through our component libraries and over the
// recording fake, and print jobs written as PDF through the printer layer.

#include "WellgaugeMainTestSupport.h"

#include "GWChartFixture.h"
#include "Logviewerprinter.h"
#include "Drawgwsimplelog.h"
#include "Sxfdllio.h"
#include "ZrDrawPrinter.h"
#include "ZrDxfTestSupport.h"
#include "ZrMessage.h"
#include "ZrPdfJobsAnswer.h"
#include "ZrRefusedPrint.h"
#include "ZrRefusedSave.h"
#include "ZrSxfCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

namespace {

QString RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfo(const QString& pdf, const QString& key) {
  for (const QString& line : RunProgram(u"pdfinfo"_s, {pdf}).split(u'\n'))
    if (line.startsWith(key + u':')) return line.mid(key.size() + 1).simplified();
  return QString();
}

// The save dialogs answered by a hook: each request kept, the preset taken unless a name is
// given, the dialog at `cancelAt` (0-based) cancelled.
class TSaveAnswers {
 public:
  explicit TSaveAnswers(int cancelAt = -1, QString typed = QString()) {
    FPrevious = SetFileDialogHook([this, cancelAt, typed](const TZrFileDialogRequest& request, QString& name) {
      Requests.push_back(request);
      if (static_cast<int>(Requests.size()) - 1 == cancelAt) return false;
      name = typed.isEmpty() ? request.FileName : typed;
      return true;
    });
  }
  ~TSaveAnswers() { SetFileDialogHook(FPrevious); }
  std::vector<TZrFileDialogRequest> Requests;

 private:
  TZrFileDialogHook FPrevious;
};

// The print dialog answered by a hook: what it offered kept, the pages changed when asked.
class TPrintAnswer {
 public:
  explicit TPrintAnswer(int from = 0, int to = 0) {
    FPrevious = wellgauge::SetGWPrintDialogHook([this, from, to](wellgauge::TGWPrintDialog& dialog) {
      Offered.push_back(dialog);
      if (from > 0) {
        dialog.PageRangeChosen = true;
        dialog.FromPage = from;
        dialog.ToPage = to;
      }
      return true;
    });
  }
  ~TPrintAnswer() { wellgauge::SetGWPrintDialogHook(FPrevious); }
  std::vector<wellgauge::TGWPrintDialog> Offered;

 private:
  wellgauge::TGWPrintDialogHook FPrevious;
};

// The printer layer without a printer (jobs go to PDF files), keeping the job titles.
class TTestPrinter : public TLogViewerPrinter {
 public:
  TTestPrinter() { FPrevious = SetLogViewerPrinter(this); }
  ~TTestPrinter() override { SetLogViewerPrinter(FPrevious); }
  bool HasPrinter() const override { return false; }
  void SetTitle(const QString& title) override {
    Titles << title;
    TLogViewerPrinter::SetTitle(title);
  }
  bool ExecuteSetupDialog(QWidget* owner) override {
    SetupOwners.push_back(owner);
    return true;
  }
  QStringList Titles;
  std::vector<QWidget*> SetupOwners;

 private:
  TLogViewerPrinter* FPrevious = nullptr;
};

// The TEXT entities of a DXF file with their insertion points, and the audit's errors.
QJsonObject DxfTexts(const QString& path) {
  const QString script = uR"(import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
texts = [[e.dxf.text, e.dxf.insert[0], e.dxf.insert[1]] for e in doc.modelspace().query("TEXT")]
print(json.dumps({"errors": len(auditor.errors), "texts": texts}, ensure_ascii=False)))"_s;
  return QJsonDocument::fromJson(RunProgram(u"/usr/bin/python3"_s, {u"-c"_s, script, path}).toUtf8()).object();
}

}  // namespace

class WellgaugeExport : public WellgaugeMain {
 protected:
  void SetUp() override {
    WellgaugeMain::SetUp();
    Dir = Temp(u"data"_s);
    QDir().mkpath(Dir);
    QDir().mkpath(ZrDocumentsFolder());
    ZrPrinter()->setOutputFormat(QPrinter::PdfFormat);
    ZrPrinter()->setOutputFileName(QString());
    ZrPrinter()->setPageSize(QPageSize(QPageSize::A4));
    ZrPrinter()->setPageOrientation(QPageLayout::Portrait);
    // Each case is a new run of the program: no folder of an earlier print is proposed.
    ForgetLastPdfFolder();
  }
  void TearDown() override {
    qunsetenv("ZR_SXF_FAKE_LOG");
    WellgaugeMain::TearDown();
  }
  // A borehole file in the data folder: the sample with the given number of dates.
  QString Boring(const QString& name, int dates = 3) const {
    const QString path = QDir(Dir).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SampleWithDates(dates));
    return path;
  }
  QString Broken(const QString& name) const {
    const QString path = QDir(Dir).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<not a borehole");
    return path;
  }
  QString Out(const QString& name) const { return QDir(Dir).filePath(name); }
  // Our component libraries (or the recording fake under both names) in the program folder.
  void InstallSxfLibraries(bool fake) const {
    for (const bool sfc : {true, false}) {
      const QString to = FProgram + u'/' + TSxfDllIO::LibraryFileName(sfc);
      QFile::remove(to);
      const QString from = fake ? QStringLiteral(ZR_SXF_FAKE_DIR "/libzrsxffake.so")
                                : ZrTestBinDir() + u'/' + TSxfDllIO::LibraryFileName(sfc);
      ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
  }
  // The simple chart on pages of 14 dates.
  void Paged() {
    Form->FSetting.simple_mode.print_a4_one_page = false;
    Form->Redraw();
  }
  int DrawType() const { return Form->FChart.Drawer()->Facade().GetType(); }
  // 印刷 of the current tab into `path`, the print dialog answered with it; the messages shown.
  QStringList PrintInto(const QString& path) {
    const auto previous = wellgauge::SetGWPrintDialogHook([&](wellgauge::TGWPrintDialog& dialog) {
      dialog.OutputFileName = path;
      return true;
    });
    TTestPrinter printer;
    const int from = Messages->Count();
    Form->mfPrintClick();
    wellgauge::SetGWPrintDialogHook(previous);
    return Messages->Texts().mid(from);
  }
  // すべて印刷 into `folder`, answered Yes to replace the files there; the messages shown after
  // that question.
  QStringList PrintAllInto(const QString& folder) {
    TPdfJobsAnswer answer(folder);
    const int from = Messages->Count();
    Form->mfPrintAllClick();
    QStringList shown;
    for (const QString& text : Messages->Texts().mid(from))
      if (!text.contains(u"上書きしますか"_s)) shown << text;
    return shown;
  }
  QString Dir;
};

class WellgaugePrintRefused : public WellgaugeExport, public ::testing::WithParamInterface<TZrPrintPlace> {};

// すべて印刷 of three boreholes into a folder that refuses their files, holding old ones of their
// names: the old files stay, the count counts whole files only.
TEST_P(WellgaugePrintRefused, PrintingAllKeepsTheOldFilesAndCountsOnlyWholeOnes) {
  Start({Boring(u"a.xml"_s, 30), Boring(u"b.xml"_s, 30), Boring(u"c.xml"_s, 30)});
  qint64 firstSize = 0;
  if (GetParam().Free < 0) {
    PrintAllInto(Dir);
    firstSize = QFileInfo(Out(u"a.pdf"_s)).size();
  }
  const QString folder = Temp(u"mounted"_s);
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"a.pdf"_s, u"b.pdf"_s, u"c.pdf"_s}, firstSize, true,
                                            [&] { return PrintAllInto(folder); });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, WellgaugePrintRefused, ::testing::ValuesIn(kZrManyJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "RoomForOne" : "ReadOnly");
                         });

class WellgaugePrintOneRefused : public WellgaugeExport, public ::testing::WithParamInterface<TZrPrintPlace> {};

// 印刷 onto the old file there: it stays, one message names it and the reason.
TEST_P(WellgaugePrintOneRefused, PrintingOneKeepsTheOldFile) {
  Start({Boring(u"a.xml"_s, 30)});
  const QString folder = Temp(u"mounted"_s);
  const bool mounted = ZrExpectRefusedPrint(GetParam(), folder, {u"a.pdf"_s}, 0, false,
                                            [&] { return PrintInto(folder + u"/a.pdf"_s); });
  if (!mounted) GTEST_SKIP() << "no file system can be mounted here";
}

INSTANTIATE_TEST_SUITE_P(Places, WellgaugePrintOneRefused, ::testing::ValuesIn(kZrOneJobPrintPlaces),
                         [](const ::testing::TestParamInfo<TZrPrintPlace>& info) {
                           return std::string(info.index == 0 ? "FullDisk" : info.index == 1 ? "FewKbLeft" : "ReadOnly");
                         });

// A print into a folder that is gone does not start, and says so with the file and the reason;
// a print of all tabs there then says it stopped with nothing saved.
TEST_F(WellgaugeExport, APrintIntoAFolderThatIsGoneSaysItCouldNotStartNamingTheFile) {
  Start({Boring(u"a.xml"_s), Boring(u"b.xml"_s)});
  const QString gone = Temp(u"gone"_s);
  const QString notStarted = u"印刷を開始できませんでした\n一時ファイルを作成できません: "_s + ZrSystemErrorText(ENOENT) + u": "_s;
  EXPECT_EQ(PrintInto(gone + u"/a.pdf"_s), QStringList{notStarted + gone + u"/a.pdf"_s});
  EXPECT_EQ(PrintAllInto(gone), (QStringList{notStarted + gone + u"/a.pdf"_s,
                                             u"印刷を途中で終了しました。\n0個のPDFファイルを"_s + gone + u"に保存しました"_s}));
  EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST_F(WellgaugeExport, EachExportPresetsTheBoreholesNameAndFolderAndCancelWritesNothing) {
  struct TCase {
    const char* Command;
    void (TGWLogEditorMainForm::*Handler)();
    QString Extension;
    QString DefaultExt;
  } cases[] = {{"dxf", &TGWLogEditorMainForm::mfdExportDxfClick, u".dxf"_s, u"dxf"_s},
               {"p21", &TGWLogEditorMainForm::mfsExportP21Click, u".p21"_s, u"sxf"_s},
               {"sfc", &TGWLogEditorMainForm::mfsExportSfcClick, u".sfc"_s, u"sfc"_s}};
  InstallSxfLibraries(false);
  Start({Boring(u"B-1.xml"_s)});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Command);
    {
      TSaveAnswers cancel(0);
      const int draws = Form->DrawCount();
      (Form.get()->*c.Handler)();
      ASSERT_EQ(cancel.Requests.size(), 1u);
      EXPECT_TRUE(cancel.Requests[0].Save);
      EXPECT_EQ(cancel.Requests[0].FileName, Out(u"B-1"_s + c.Extension));
      EXPECT_EQ(cancel.Requests[0].DefaultExt, c.DefaultExt);
      EXPECT_FALSE(QFileInfo::exists(Out(u"B-1"_s + c.Extension)));
      EXPECT_EQ(Form->DrawCount(), draws);
    }
    TSaveAnswers accept;
    const int draws = Form->DrawCount();
    (Form.get()->*c.Handler)();
    EXPECT_TRUE(QFileInfo(Out(u"B-1"_s + c.Extension)).size() > 0);
    EXPECT_EQ(DrawType(), 1);
    EXPECT_EQ(Form->DrawCount(), draws + 1);
  }
  EXPECT_TRUE(Messages->Texts().isEmpty()) << Messages->Texts().join(u'|').toStdString();
}

TEST_F(WellgaugeExport, AThreePageChartExportsItsFirstPageAndAFailedTabWritesNothing) {
  Start({Boring(u"B-1.xml"_s, 30), Broken(u"B-2.xml"_s)});
  Paged();
  ASSERT_EQ(Form->PageCount(), 3);
  {
    TSaveAnswers accept;
    Form->mfdExportDxfClick();
  }
  READ_BACK_OR_SKIP(back, Out(u"B-1.dxf"_s));
  EXPECT_TRUE(back.Report[u"errors"_s].toArray().isEmpty());
  const QJsonArray texts = back.Report[u"texts"_s].toArray();
  EXPECT_TRUE(texts.contains(u"(1/3)"_s));
  EXPECT_FALSE(texts.contains(u"(2/3)"_s));
  EXPECT_FALSE(texts.contains(u"(3/3)"_s));
  EXPECT_EQ(Form->CurrentPage(), 1);

  Form->BoringTab->setCurrentIndex(1);
  const int draws = Form->DrawCount();
  TSaveAnswers accept;
  Form->mfdExportDxfClick();
  ASSERT_EQ(accept.Requests.size(), 1u);
  EXPECT_EQ(accept.Requests[0].FileName, Out(u"B-2.dxf"_s));
  EXPECT_FALSE(QFileInfo::exists(Out(u"B-2.dxf"_s)));
  EXPECT_EQ(Form->DrawCount(), draws);
  EXPECT_EQ(DrawType(), 1);
}

TEST_F(WellgaugeExport, ExportOfAllTabsStopsAtTheCancelledDialogAndPutsTheCurrentTabBack) {
  QStringList files;
  for (int i = 1; i <= 5; ++i) files << Boring(u"B-%1.xml"_s.arg(i));
  Start(files);
  Form->BoringTab->setCurrentIndex(3);
  ASSERT_EQ(Form->FSetting.log_files.current_index, 3);
  const TBoringLogData* shown = Form->Documents()[3].Document.get();
  TSaveAnswers answers(2);
  const int draws = Form->DrawCount();
  Form->mfdExportDxfAllClick();
  ASSERT_EQ(answers.Requests.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(answers.Requests[i].FileName, Out(u"B-%1.dxf"_s.arg(i + 1)));
  EXPECT_TRUE(QFileInfo::exists(Out(u"B-1.dxf"_s)));
  EXPECT_TRUE(QFileInfo::exists(Out(u"B-2.dxf"_s)));
  for (int i = 3; i <= 5; ++i) EXPECT_FALSE(QFileInfo::exists(Out(u"B-%1.dxf"_s.arg(i))));
  EXPECT_EQ(Form->FSetting.log_files.current_index, 3);
  EXPECT_EQ(Form->BoringTab->currentIndex(), 3);
  EXPECT_EQ(Form->DrawCount(), draws + 1);
  EXPECT_EQ(DrawType(), 1);
  EXPECT_EQ(Form->Documents()[3].Document.get(), shown);
}

TEST_F(WellgaugeExport, ExportOfAllTabsAsksForAFailedTabAndExportsTheSampleAlone) {
  Start({Boring(u"B-1.xml"_s), Broken(u"B-2.xml"_s), Boring(u"B-3.xml"_s)});
  Messages->Clear();
  {
    TSaveAnswers answers;
    Form->mfdExportDxfAllClick();
    EXPECT_EQ(answers.Requests.size(), 3u);
  }
  EXPECT_TRUE(QFileInfo::exists(Out(u"B-1.dxf"_s)));
  EXPECT_FALSE(QFileInfo::exists(Out(u"B-2.dxf"_s)));
  EXPECT_TRUE(QFileInfo::exists(Out(u"B-3.dxf"_s)));
  EXPECT_TRUE(Messages->Texts().isEmpty()) << Messages->Texts().join(u'|').toStdString();

  // Only the sample on show: one dialog without a preset name, the chosen file written.
  Form = nullptr;
  Start();
  ASSERT_TRUE(Form->FSetting.log_files.items.empty());
  TSaveAnswers answers(-1, Out(u"sample.dxf"_s));
  Form->mfdExportDxfAllClick();
  ASSERT_EQ(answers.Requests.size(), 1u);
  EXPECT_TRUE(answers.Requests[0].FileName.isEmpty());
  EXPECT_TRUE(QFileInfo(Out(u"sample.dxf"_s)).size() > 0);
}

TEST_F(WellgaugeExport, ADxfThatCannotBeWrittenIsReported) {
  const QString locked = Temp(u"locked"_s);
  QDir().mkpath(locked);
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // A read-only folder stops everyone but root; a folder that does not exist stops root too.
  const bool root = QFileInfo(locked).isWritable();
  const QString target = root ? Temp(u"missing/B-1.dxf"_s) : locked + u"/B-1.dxf"_s;
  Start({Boring(u"B-1.xml"_s)});
  Messages->Clear();
  TSaveAnswers answers(-1, target);
  Form->mfdExportDxfClick();
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_EQ(Messages->Texts(), QStringList{target + u"の保存に失敗しました\n一時ファイルを作成できません: "_s +
                                           ZrSystemErrorText(root ? ENOENT : EACCES) + u": "_s + target});
  EXPECT_EQ(DrawType(), 1);
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// An export onto a full disk or into a read-only folder keeps the drawing that was there byte
// for byte, leaves nothing else behind and says why, with the path.
TEST_F(WellgaugeExport, AFailedExportKeepsTheOldDrawingAndGivesTheReason) {
  InstallSxfLibraries(false);
  Start({Boring(u"B-1.xml"_s)});
  const struct {
    void (TGWLogEditorMainForm::*Handler)();
    const char16_t* Name;
  } exports[] = {{&TGWLogEditorMainForm::mfdExportDxfClick, u"B-1.dxf"},
                 {&TGWLogEditorMainForm::mfsExportP21Click, u"B-1.p21"},
                 {&TGWLogEditorMainForm::mfsExportSfcClick, u"B-1.sfc"}};
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    for (const auto& e : exports) {
      const QString name = QString::fromUtf16(e.Name);
      SCOPED_TRACE(std::string(place.Name) + " " + name.toStdString());
      const bool mounted = ZrSaveOverOldFile(place, Temp(u"mounted"_s), name, [&](const QString& path) {
        Messages->Clear();
        TSaveAnswers answers(-1, path);
        (Form.get()->*e.Handler)();
        const QStringList texts = Messages->Texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].endsWith(ZrSystemErrorText(place.Error) + u": "_s + path)) << texts[0].toStdString();
      });
      if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
    }
  }
}

TEST_F(WellgaugeExport, TheObservationTableReadsBackFromTheDxfRowByRow) {
  Start({Sample(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s)});
  TSaveAnswers answers(-1, Out(u"table.dxf"_s));
  Form->mfdExportDxfClick();
  const QJsonObject back = DxfTexts(Out(u"table.dxf"_s));
  if (back.isEmpty()) GTEST_SKIP() << "/usr/bin/python3 with ezdxf missing";
  EXPECT_EQ(back[u"errors"_s].toInt(), 0);
  // Rows by their baseline, each read left to right.
  std::map<long long, std::vector<std::pair<double, QString>>> rows;
  for (const QJsonValue& t : back[u"texts"_s].toArray()) {
    const QJsonArray a = t.toArray();
    rows[std::llround(-a[2].toDouble() * 1000)].push_back({a[1].toDouble(), a[0].toString()});
  }
  QStringList dated;
  for (auto& [y, row] : rows) {
    std::sort(row.begin(), row.end());
    QStringList line;
    for (const auto& [x, text] : row) line << text;
    if (line.first().contains(u"月"_s) && line.first().endsWith(u"日"_s)) dated << line.join(u' ');
  }
  // Date, hole bottom, casing, before and after work, each as depth and elevation (T.P. 6.44 m).
  const QStringList expected{
      u"5月27日 14.00 -7.56 10.10 -3.66 2.35 4.09"_s,  // no level before work
      u"5月28日 23.00 -16.56 23.00 -16.56 5.16 1.28 0.64 5.80"_s,
      u"5月29日 31.00 -24.56 31.00 -24.56 3.27 3.17 4.26 2.18"_s,
      u"5月30日 38.00 -31.56 37.00 -30.56 3.35 3.09 3.60 2.84"_s,
      u"6月1日 45.00 -38.56 37.00 -30.56 5.30 1.14 4.19 2.25"_s,
      u"6月2日 50.00 -43.56 49.00 -42.56 5.89 0.55 7.98 -1.54"_s,
      u"6月3日 52.00 -45.56 50.00 -43.56 7.07 -0.63 5.01 1.43"_s};
  EXPECT_EQ(dated, expected) << dated.join(u'\n').toStdString();
  EXPECT_TRUE(rows.begin()->second.front().second == u"孔内水位観測表"_s);
}

namespace {

// The reader's view of an SXF file, checked by the shared checker when it is there.
QJsonObject ReadSxf(const QString& path) {
  if (!ZrSxfCheckerPath().isEmpty()) {
    EXPECT_EQ(ZrSxfCheck({path}), QString());
  }
  QProcess reader;
  reader.start(u"/usr/bin/python3"_s, {QStringLiteral(ZR_P21_READER), path});
  reader.waitForFinished(60000);
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QStringList SxfTexts(const QJsonObject& file) {
  QStringList texts;
  for (const QJsonValue& i : file[u"instances"_s].toArray())
    if (i[u"name"_s].toString() == u"TEXT"_s) texts << i[u"params"_s].toArray().at(3)[u"str"_s].toString();
  std::sort(texts.begin(), texts.end());
  return texts;
}

}  // namespace

TEST_F(WellgaugeExport, SxfFilesHoldWhatTheChartDrewInTheFormTheExtensionChooses) {
  InstallSxfLibraries(false);
  Start({Sample(u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s)});
  // The same chart drawn as SXF over a recording back end.
  wellgauge::TDrawGWSimpleLog recorded(std::make_unique<TGWRecordingFacade>(4));
  recorded.SetSetting(&Form->FSetting, &Form->FHachCorrection);
  const TBoringLogData* document = Form->Documents()[0].Document.get();
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(recorded.CalcPageRect(document, left, top, right, bottom, 0));
  recorded.BeginDraw();
  ASSERT_TRUE(recorded.DrawPage(document, 1));
  recorded.EndDraw();
  QStringList drawn;
  for (const TZrDrawCall& c : static_cast<TGWRecordingFacade&>(recorded.Facade()).Recorder->Calls())
    if (c.Name == u"DrawString"_s && !c.Text.isEmpty()) drawn << c.Text;
  std::sort(drawn.begin(), drawn.end());
  ASSERT_TRUE(drawn.contains(u"孔内水位観測表"_s));
  // The drawn paths as "x,y;" in 0.01 mm of the sheet (y up; a point repeated at once is
  // written once), and the triangles.
  QStringList paths;
  QString last;
  int triangles = 0;
  for (const TZrDrawCall& c : static_cast<TGWRecordingFacade&>(recorded.Facade()).Recorder->Calls()) {
    const QString point = u"%1,%2;"_s.arg(c.Args.value(0)).arg(29700 - c.Args.value(1));
    if (c.Name == u"MoveTo"_s) paths << point;
    else if (c.Name == u"LineTo"_s && !paths.isEmpty() && point != last) paths.last() += point;
    else if (c.Name == u"Triangle"_s) ++triangles;
    if (c.Name == u"MoveTo"_s || c.Name == u"LineTo"_s) last = point;
  }
  ASSERT_FALSE(paths.isEmpty());
  ASSERT_TRUE(drawn.contains(u"5月28日"_s));

  struct TCase {
    const char* Command;
    void (TGWLogEditorMainForm::*Handler)();
    QString Typed, Written, Form;
  } cases[] = {{"p21", &TGWLogEditorMainForm::mfsExportP21Click, Out(u"a"_s), Out(u"a.sxf"_s), u"SCADEC level2 AP202_mode"_s},
               {"sfc", &TGWLogEditorMainForm::mfsExportSfcClick, Out(u"b.sfc"_s), Out(u"b.sfc"_s), u"SCADEC level2 feature_mode"_s}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Command);
    TSaveAnswers answers(-1, c.Typed);
    (Form.get()->*c.Handler)();
    ASSERT_TRUE(QFileInfo::exists(c.Written));
    const QJsonObject file = ReadSxf(c.Written);
    EXPECT_EQ(file[u"header"_s].toArray().at(0)[u"params"_s].toArray().at(0).toArray().at(0)[u"str"_s].toString(),
              c.Form);
    EXPECT_EQ(file[u"counts"_s].toObject()[u"TEXT"_s].toInt(), drawn.size());
    EXPECT_EQ(SxfTexts(file), drawn);
    QJsonArray sheet;
    for (const QJsonValue& i : file[u"instances"_s].toArray())
      if (i[u"name"_s].toString() == u"SHEET"_s) sheet = i[u"params"_s].toArray();
    ASSERT_EQ(sheet.size(), 5);
    EXPECT_EQ(sheet.at(3).toInt(), right / 100);  // an A4 sheet in millimetres
    EXPECT_EQ(sheet.at(4).toInt(), bottom / 100);
    EXPECT_EQ(DrawType(), 1);
    // Every path drawn (a move and its lines) is one polyline at the same points, in sheet
    // millimetres with y up from the A4 sheet's bottom; each triangle is one more.
    const QJsonObject counts = file[u"counts"_s].toObject();
    EXPECT_EQ(counts[u"POLYLINE"_s].toInt(), paths.size() + triangles);
    EXPECT_EQ(counts[u"SHEET"_s].toInt(), 1);
    std::multiset<QString> written;
    for (const QJsonValue& i : file[u"instances"_s].toArray()) {
      if (i[u"name"_s].toString() != u"POLYLINE"_s) continue;
      const QJsonArray p = i[u"params"_s].toArray();
      QString key;
      for (qsizetype k = 0; k < p.at(5).toArray().size(); ++k)
        key += u"%1,%2;"_s.arg(std::lround(p.at(5).toArray().at(k)[u"real"_s].toDouble() * 100))
                   .arg(std::lround(p.at(6).toArray().at(k)[u"real"_s].toDouble() * 100));
      written.insert(key);
    }
    for (const QString& path : paths) EXPECT_GT(written.count(path), 0u) << path.toStdString();
  }
  EXPECT_TRUE(Messages->Texts().isEmpty()) << Messages->Texts().join(u'|').toStdString();
}

TEST_F(WellgaugeExport, OverTheRecordingFakeEachFileIsOpenedAndClosedOnce) {
  InstallSxfLibraries(true);
  const QString log = Temp(u"calls.log"_s);
  qputenv("ZR_SXF_FAKE_LOG", log.toLocal8Bit());
  Start({Boring(u"B-1.xml"_s), Boring(u"B-2.xml"_s), Boring(u"B-3.xml"_s)});
  const auto count = [&](const QString& call) {
    const QStringList calls = QString::fromUtf8(ZrReadFileBytes(log)).split(u'\n', Qt::SkipEmptyParts);
    return std::count_if(calls.begin(), calls.end(), [&](const QString& line) { return line.startsWith(call); });
  };
  {
    TSaveAnswers answers;
    Form->mfsExportP21Click();
  }
  EXPECT_EQ(count(u"SXFopen_AP202 "_s + Out(u"B-1.p21"_s)), 1);
  EXPECT_EQ(count(u"SXFclose_AP202"_s), 1);
  QFile::remove(log);
  {
    TSaveAnswers answers;
    Form->mfsExportSfcAllClick();
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(count(u"SXFopen_part21 "_s + Out(u"B-%1.sfc"_s.arg(i))), 1);
  EXPECT_EQ(count(u"SXFopen"_s), 3);
  EXPECT_EQ(count(u"SXFclose_part21"_s), 3);
}

TEST_F(WellgaugeExport, ThePrintDialogOffersPagesOnlyForASimpleChartOfSeveralPages) {
  struct TCase {
    const char* Chart;
    int Mode;
    bool OnePage;
    bool Range;
    int Max;
  } cases[] = {{"detailed", 1, false, false, 1}, {"one A4 page", 0, true, false, 1}, {"three pages", 0, false, true, 3}};
  Start({Boring(u"B-1.xml"_s, 30)});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Chart);
    c.Mode == 1 ? Form->msExpandModeClick() : Form->msSimpleModeClick();
    Form->FSetting.simple_mode.print_a4_one_page = c.OnePage;
    Form->Redraw();
    TTestPrinter printer;
    TSaveAnswers pdf;
    TPrintAnswer answer;
    Form->mfPrintClick();
    ASSERT_EQ(answer.Offered.size(), 1u);
    const wellgauge::TGWPrintDialog& offered = answer.Offered[0];
    EXPECT_EQ(offered.PageRangeEnabled, c.Range);
    EXPECT_EQ(offered.MinPage, 1);
    EXPECT_EQ(offered.MaxPage, c.Max);
    EXPECT_EQ(offered.FromPage, 1);
    EXPECT_EQ(offered.ToPage, c.Max);
    EXPECT_EQ(printer.Titles, QStringList{Out(u"B-1.pdf"_s)});
    // The print dialog is the one question for the PDF file.
    EXPECT_EQ(offered.OutputFileName, Out(u"B-1.pdf"_s));
    EXPECT_TRUE(pdf.Requests.empty());
    EXPECT_EQ(PdfInfo(Out(u"B-1.pdf"_s), u"Pages"_s), QString::number(c.Max));
    EXPECT_EQ(DrawType(), 1);
  }
}

TEST_F(WellgaugeExport, PrintAsksOnceForThePdfProposingTheCurrentBoreholesFile) {
  Start({Boring(u"B-1.xml"_s), Boring(u"B-2.xml"_s)});
  TTestPrinter printer;
  TSaveAnswers pdf;
  {
    TPrintAnswer answer;
    Form->mfPrintClick();
    ASSERT_EQ(answer.Offered.size(), 1u);
    EXPECT_EQ(answer.Offered[0].OutputFileName, Out(u"B-1.pdf"_s));
  }
  // The next tab proposes its own file, not the previous job's; the answer is the file written.
  Form->BoringTab->setCurrentIndex(1);
  const QString chosen = Out(u"chosen.pdf"_s);
  std::vector<QString> offered;
  const auto previous = wellgauge::SetGWPrintDialogHook([&](wellgauge::TGWPrintDialog& dialog) {
    offered.push_back(dialog.OutputFileName);
    dialog.OutputFileName = chosen;
    return true;
  });
  Form->mfPrintClick();
  wellgauge::SetGWPrintDialogHook(previous);
  EXPECT_EQ(offered, std::vector<QString>{Out(u"B-2.pdf"_s)});
  EXPECT_TRUE(pdf.Requests.empty());
  EXPECT_EQ(PdfInfo(chosen, u"Pages"_s), u"1"_s);
  EXPECT_FALSE(QFileInfo::exists(Out(u"B-2.pdf"_s)));
  EXPECT_EQ(printer.Titles, (QStringList{Out(u"B-1.pdf"_s), Out(u"B-2.pdf"_s)}));
}

// The real print dialog, built offscreen: its file field proposes the current borehole's PDF,
// on the first 印刷, on the next one and on another tab, never the printer's previous file.
TEST_F(WellgaugeExport, TheRealPrintDialogsFileFieldProposesTheCurrentBoreholesPdf) {
  Start({Boring(u"B-1.xml"_s), Boring(u"B-2.xml"_s)});
  TTestPrinter printer;
  TSaveAnswers pdf;
  const auto previous = wellgauge::SetGWPrintDialogHook(nullptr);
  const auto proposed = [this] {
    QString field = u"(no print dialog)"_s;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&field, &poll] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      poll.stop();
      auto* edit = dialog->findChild<QLineEdit*>(u"filename"_s);
      field = edit ? edit->text() : u"(no file field)"_s;
      dialog->reject();
    });
    poll.start();
    Form->mfPrintClick();
    return field;
  };
  EXPECT_EQ(proposed(), Out(u"B-1.pdf"_s));
  EXPECT_EQ(proposed(), Out(u"B-1.pdf"_s)) << "the second 印刷 proposes the same borehole's";
  Form->BoringTab->setCurrentIndex(1);
  EXPECT_EQ(proposed(), Out(u"B-2.pdf"_s));
  wellgauge::SetGWPrintDialogHook(previous);
  EXPECT_TRUE(printer.Titles.isEmpty()) << "rejected: nothing printed";
  EXPECT_FALSE(QFileInfo::exists(Out(u"B-1.pdf"_s)));
}

// The detailed chart of a 75 m borehole with 53 readings is larger than an A4 sheet at its
// scale: the printout holds every reading and the whole depth on its one sheet, with the
// scale it was printed at.
TEST_F(WellgaugeExport, TheDetailedChartPrintsWholeOnItsSheetWithTheScaleUsed) {
  QByteArray bytes = SampleWithDates(53);
  bytes.replace(QStringLiteral("<総掘進長>10.00</総掘進長>").toUtf8(), QStringLiteral("<総掘進長>75.00</総掘進長>").toUtf8());
  bytes.replace(QStringLiteral("<岩石土区分_下端深度>10.00<").toUtf8(), QStringLiteral("<岩石土区分_下端深度>75.00<").toUtf8());
  const QString path = Out(u"B-75.xml"_s);
  ASSERT_TRUE(ZrWriteFileBytes(path, bytes));
  Start({path});
  Form->msExpandModeClick();
  Form->Redraw();
  TTestPrinter printer;
  TSaveAnswers pdf;
  TPrintAnswer answer;
  Form->mfPrintClick();
  const QString out = Out(u"B-75.pdf"_s);
  ASSERT_EQ(PdfInfo(out, u"Pages"_s), u"1"_s);
  // Every word with its box, and the sheet's size, in points.
  const QString html = RunProgram(u"pdftotext"_s, {u"-bbox"_s, out, u"-"_s});
  const QRegularExpression pageSize(u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""_s);
  const QRegularExpressionMatch sheet = pageSize.match(html);
  ASSERT_TRUE(sheet.hasMatch()) << html.left(500).toStdString();
  const double width = sheet.captured(1).toDouble(), height = sheet.captured(2).toDouble();
  const QRegularExpression wordBox(
      u"<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"_s);
  QStringList inside, outside;
  for (auto it = wordBox.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch w = it.next();
    const bool in = w.captured(1).toDouble() >= 0 && w.captured(2).toDouble() >= 0 &&
                    w.captured(3).toDouble() <= width && w.captured(4).toDouble() <= height;
    (in ? inside : outside) << w.captured(5);
  }
  EXPECT_TRUE(outside.isEmpty()) << outside.join(u' ').toStdString();
  const QString printed = inside.join(u' ');
  for (int i = 0; i < 53; ++i) {
    const QString date = u"%1 ／ %2"_s.arg(1 + i / 28, 2, 10, QChar(u'0')).arg(1 + i % 28, 2, 10, QChar(u'0'));
    EXPECT_TRUE(printed.contains(date)) << date.toStdString();
  }
  // The depth gauge's bottom layer as well as the heading's depth.
  EXPECT_EQ(inside.count(u"75.00"_s), 1) << printed.toStdString();
  EXPECT_TRUE(inside.contains(u"Dep.="_s));
  const QRegularExpressionMatch scale = QRegularExpression(u"縮尺 1:(\\d+)"_s).match(printed);
  ASSERT_TRUE(scale.hasMatch()) << printed.toStdString();
  EXPECT_GT(scale.captured(1).toInt(), 100) << "shrunk from the chart's 1:100";
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    QDir().mkpath(shots);
    QFile::remove(shots + u"/wellgauge-detailed-print.pdf"_s);
    QFile::copy(out, shots + u"/wellgauge-detailed-print.pdf"_s);
  }
}

TEST_F(WellgaugeExport, PagesTwoToThreePrintAsOneJobOfTwoA4Pages) {
  Start({Boring(u"B-1.xml"_s, 30)});
  Paged();
  TTestPrinter printer;
  TSaveAnswers pdf;
  TPrintAnswer answer(2, 3);
  Form->mfPrintClick();
  const QString out = Out(u"B-1.pdf"_s);
  EXPECT_EQ(PdfInfo(out, u"Pages"_s), u"2"_s);
  EXPECT_TRUE(PdfInfo(out, u"Page size"_s).contains(u"(A4)"_s)) << PdfInfo(out, u"Page size"_s).toStdString();
  EXPECT_TRUE(PdfInfo(out, u"Page rot"_s) == u"0"_s);
  const QString text = RunProgram(u"pdftotext"_s, {out, u"-"_s});
  EXPECT_FALSE(text.contains(u"(1/3)"_s));
  EXPECT_TRUE(text.contains(u"(2/3)"_s));
  EXPECT_TRUE(text.contains(u"(3/3)"_s));
  EXPECT_EQ(text.indexOf(u"(2/3)"_s) < text.indexOf(u"(3/3)"_s), true);
  EXPECT_EQ(Form->CurrentPage(), 1);
}

// Without a printer every tab goes to a PDF file of one folder asked once, proposed where the
// boreholes are, named as 印刷 names it; the print dialog with its unused file is not shown.
TEST_F(WellgaugeExport, PrintingAllTabsMakesOneJobPerBoreholeAndSkipsAFailedTab) {
  Start({Boring(u"B-1.xml"_s, 30), Broken(u"B-2.xml"_s), Boring(u"B-3.xml"_s)});
  Paged();
  Form->BoringTab->setCurrentIndex(2);
  Messages->Clear();
  TTestPrinter printer;
  TSaveAnswers pdf;
  TPrintAnswer answer;
  int folderQuestions = 0;
  QString proposed;
  const TZrFolderBrowserHook previousFolder = SetFolderBrowserHook([&](const QString&, QString& folder) {
    ++folderQuestions;
    proposed = folder;
    return true;
  });
  Form->mfPrintAllClick();
  SetFolderBrowserHook(previousFolder);
  EXPECT_TRUE(answer.Offered.empty());
  EXPECT_TRUE(pdf.Requests.empty());
  EXPECT_EQ(folderQuestions, 1);
  EXPECT_EQ(proposed, Dir);
  EXPECT_EQ(printer.Titles, (QStringList{Out(u"B-1.pdf"_s), Out(u"B-3.pdf"_s)}));
  EXPECT_EQ(PdfInfo(Out(u"B-1.pdf"_s), u"Pages"_s), u"3"_s);
  EXPECT_EQ(PdfInfo(Out(u"B-3.pdf"_s), u"Pages"_s), u"1"_s);
  EXPECT_EQ(Messages->Texts(), QStringList{u"2個のPDFファイルを"_s + Dir + u"に保存しました"_s});
  EXPECT_EQ(Form->FSetting.log_files.current_index, 2);
  EXPECT_EQ(DrawType(), 1);
}

// Twelve boreholes without a printer: one folder question, twelve files named as 印刷 names
// them (two of one name told apart by a number), the closing message; cancelled at the seventh
// job, the folder holds the whole files written so far and nothing half-written.
TEST_F(WellgaugeExport, TwelveBoreholesPrintIntoOneFolderAskedOnceAndACancelLeavesWholeFiles) {
  QDir().mkpath(Out(u"other"_s));
  QStringList sources, files, expected;
  TwelveJobSources(u"W"_s, sources, expected);
  for (const QString& source : sources) files << Boring(source);
  Start(files);
  for (const int cancelAt : {0, 7}) {
    SCOPED_TRACE(cancelAt);
    const QString folder = Temp(u"pdf-"_s + QString::number(cancelAt));
    QDir().mkpath(folder);
    Messages->Clear();
    TPdfJobsAnswer answer(folder, cancelAt);
    TSaveAnswers pdf;
    TPrintAnswer dialog;
    Form->mfPrintAllClick();
    EXPECT_TRUE(dialog.Offered.empty());
    EXPECT_TRUE(pdf.Requests.empty());
    ExpectPdfJobsLeft(answer, expected, cancelAt, Messages->Texts());
  }
}

TEST_F(WellgaugeExport, ACancelledPrintDialogPrintsNothingAndTheSetupIsThePrinterLayers) {
  Start({Boring(u"B-1.xml"_s)});
  TTestPrinter printer;
  TSaveAnswers pdf;
  const auto previous = wellgauge::SetGWPrintDialogHook([](wellgauge::TGWPrintDialog&) { return false; });
  const int draws = Form->DrawCount();
  Form->mfPrintClick();
  EXPECT_TRUE(pdf.Requests.empty());
  {
    // Without a printer すべて印刷 of one borehole asks its file instead of the dialog.
    TSaveAnswers cancelled(0);
    Form->mfPrintAllClick();
    ASSERT_EQ(cancelled.Requests.size(), 1u);
    EXPECT_EQ(cancelled.Requests[0].FileName, Out(u"B-1.pdf"_s));
  }
  wellgauge::SetGWPrintDialogHook(previous);
  EXPECT_TRUE(printer.Titles.isEmpty());
  EXPECT_EQ(Form->DrawCount(), draws);
  Form->mfPrinterSettingClick();
  EXPECT_EQ(printer.SetupOwners, std::vector<QWidget*>{Form.get()});
}
