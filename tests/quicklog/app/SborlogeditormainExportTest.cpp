// Quicklog's DXF and SXF exports offscreen: the current log, every log one file each, all logs
// in one DXF file, the placement of each log, the SXF forms chosen by the file's extension and
// read back by the exchange-structure reader, the view back on the metafile, a failed save.

#include "QuicklogMainTestSupport.h"

#include "Sborlogaddonmanager.h"
#include "Slogdrawif.h"
#include "Sxfdllio.h"
#include "ZrDrawRecorder.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMetafile.h"
#include "ZrRefusedSave.h"
#include "ZrSxfCheck.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSecond = u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml"_s;

QString RunPython(const QStringList& arguments) {
  QProcess python;
  python.start(u"/usr/bin/python3"_s, arguments);
  if (!python.waitForFinished(120000)) return QString();
  return QString::fromUtf8(python.readAllStandardOutput()) + QString::fromUtf8(python.readAllStandardError());
}

// An ezdxf audit with the facts the tests look at: errors, the texts, the x range of each text
// named, the y range of the lines and the header's extents.
QJsonObject AuditDxf(const QString& path) {
  const QString out = RunPython(
      {u"-c"_s,
       u"import sys, json, ezdxf\n"
       u"d = ezdxf.readfile(sys.argv[1])\n"
       u"a = d.audit()\n"
       u"ys = []\n"
       u"xs = []\n"
       u"texts = []\n"
       u"for e in d.modelspace():\n"
       u"    t = e.dxftype()\n"
       u"    if t == 'LINE': pts = [e.dxf.start, e.dxf.end]\n"
       u"    elif t == 'LWPOLYLINE': pts = [(p[0], p[1]) for p in e.get_points()]\n"
       u"    elif t == 'POLYLINE': pts = [v.dxf.location for v in e.vertices]\n"
       u"    elif t == 'TEXT':\n"
       u"        texts.append([e.dxf.text, e.dxf.insert[0]]); pts = []\n"
       u"    else: pts = []\n"
       u"    xs += [p[0] for p in pts]; ys += [p[1] for p in pts]\n"
       u"print(json.dumps({'errors': len(a.errors), 'texts': texts, 'ymin': min(ys), 'ymax': max(ys),\n"
       u"  'xmin': min(xs), 'xmax': max(xs), 'extmin': list(d.header['$LIMMIN'])[:2],\n"
       u"  'extmax': list(d.header['$LIMMAX'])[:2]}))"_s,
       path});
  QJsonObject audit = QJsonDocument::fromJson(out.toUtf8()).object();
  if (audit.isEmpty()) ADD_FAILURE() << out.left(2000).toStdString();
  return audit;
}

QStringList TextsOf(const QJsonObject& audit) {
  QStringList texts;
  for (const QJsonValue& t : audit[u"texts"_s].toArray()) texts << t.toArray().at(0).toString();
  return texts;
}

class QuicklogExport : public QuicklogMain {
 protected:
  void SetUp() override {
    QuicklogMain::SetUp();
    ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
    for (const bool sfc : {true, false}) {
      const QString name = TSxfDllIO::LibraryFileName(sfc);
      QFile::copy(ZrTestBinDir() + u'/' + name, FProgram + u'/' + name);
    }
    QDir().mkpath(Temp(u"out"_s));
  }
  QString Out(const QString& name) const { return Temp(u"out/"_s + name); }
  // The reader's view of an SXF file (checked by the shared checker when it is there); its
  // first header entity names the form written.
  static QJsonObject ReadSxf(const QString& path) {
    if (!ZrSxfCheckerPath().isEmpty()) {
      EXPECT_EQ(ZrSxfCheck({path}), QString());
    }
    return QJsonDocument::fromJson(RunPython({QStringLiteral(ZR_P21_READER), path}).toUtf8()).object();
  }
  static QString FormOf(const QJsonObject& file) {
    return file[u"header"_s].toArray().at(0)[u"params"_s].toArray().at(0).toArray().at(0)[u"str"_s].toString();
  }
};

}  // namespace

TEST_F(QuicklogExport, CurrentLogAsDxfInMetresAtTheElevation) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kSecond)});
  TQlFileDialogs dialogs({Out(u"one.dxf"_s)});
  Form->MenuItem(u"mfdConvertDxf"_s)->trigger();
  ASSERT_EQ(dialogs.Requests.size(), 1u);
  EXPECT_TRUE(dialogs.Requests[0].Save);
  EXPECT_EQ(dialogs.Requests[0].FileName, QFileInfo(QlSamplePath(kQlLongSample)).completeBaseName() + u".dxf"_s);
  EXPECT_EQ(dialogs.Requests[0].InitialDir, QFileInfo(QlSamplePath(kQlLongSample)).absolutePath());
  EXPECT_EQ(dialogs.Requests[0].Filter, u"DXFファイル(*.dxf)|*.dxf|すべてのファイル(*.*)|*.*"_s);
  const QJsonObject audit = AuditDxf(Out(u"one.dxf"_s));
  ASSERT_FALSE(audit.isEmpty());
  EXPECT_EQ(audit[u"errors"_s].toInt(), 0);
  EXPECT_TRUE(TextsOf(audit).contains(u"TrmBrNo.2"_s));
  // The hole mouth at 6.44 m, the bottom 52.21 m below it.
  EXPECT_NEAR(audit[u"ymax"_s].toDouble(), 6.44, 2.0);
  EXPECT_LE(audit[u"ymin"_s].toDouble(), 6.44 - 52.21 + 1e-6);
  EXPECT_GT(audit[u"ymin"_s].toDouble(), 6.44 - 52.21 - 5.0);
  // The export leaves the file back end; the next redraw is on the metafile again.
  EXPECT_EQ(Form->FDrawer.GetSurface().GetType(), 2);
  Form->UpdateLogView();
  EXPECT_EQ(Form->FDrawer.GetSurface().GetType(), 1);
  TZrMetafile* metafile = nullptr;
  EXPECT_TRUE(Form->FDrawer.GetMetafile(metafile) && metafile);
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

TEST_F(QuicklogExport, EveryLogAsksOnceEachAndACancelKeepsTheFilesWritten) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kSecond)});
  TQlFileDialogs dialogs({Out(u"a.dxf"_s), QString()});
  Form->MenuItem(u"mfdConvertDxfAll"_s)->trigger();
  ASSERT_EQ(dialogs.Requests.size(), 2u);
  EXPECT_EQ(dialogs.Requests[1].FileName, QFileInfo(QlSamplePath(kSecond)).completeBaseName() + u".dxf"_s);
  EXPECT_EQ(dialogs.Requests[1].InitialDir, QFileInfo(QlSamplePath(kSecond)).absolutePath());
  EXPECT_TRUE(QFileInfo::exists(Out(u"a.dxf"_s)));
  EXPECT_EQ(QDir(Temp(u"out"_s)).entryList(QDir::Files).size(), 1);
}

TEST_F(QuicklogExport, OneFileHoldsThreeLogsLeftToRightFiveMillimetresApart) {
  // Three short logs: the reader stays quick.
  Start({QlSamplePath(kSecond), QlSamplePath(kQlShiga), QlSamplePath(u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml"_s)});
  // The page rectangles the layout gives with a running left position.
  std::vector<TSLogPageRect> pages;
  {
    Form->FDrawer.SetDrawType(2);
    std::int32_t left = 0;
    for (int i = 0; i < 3; ++i) {
      TSLogPageRect page;
      const std::int32_t before = left;
      ASSERT_TRUE(Form->FDrawer.CalcLayout(Form->Documents()[i].Document.get(), i, true, page, left));
      EXPECT_EQ(page.Left, before);
      EXPECT_EQ(left, page.Right + 500);
      pages.push_back(page);
    }
  }
  TQlFileDialogs dialogs({Out(u"all.dxf"_s)});
  Form->MenuItem(u"mfdConvertDxfOneFile"_s)->trigger();
  ASSERT_EQ(dialogs.Requests.size(), 1u);
  EXPECT_TRUE(dialogs.Requests[0].FileName.isEmpty());
  EXPECT_EQ(dialogs.Requests[0].InitialDir, QFileInfo(QlSamplePath(kSecond)).absolutePath());
  const QJsonObject audit = AuditDxf(Out(u"all.dxf"_s));
  ASSERT_FALSE(audit.isEmpty());
  EXPECT_EQ(audit[u"errors"_s].toInt(), 0);
  // The boring names stand left to right in list order, each log inside its own rectangle.
  QStringList names;
  std::vector<double> xs;
  for (const QJsonValue& t : audit[u"texts"_s].toArray()) {
    const QString text = t.toArray().at(0).toString();
    for (int i = 0; i < 3; ++i)
      if (text == Form->Documents()[i].Document->Info.BoringName && !names.contains(text)) {
        names << text;
        xs.push_back(t.toArray().at(1).toDouble());
      }
  }
  ASSERT_EQ(names.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(names[i], Form->Documents()[i].Document->Info.BoringName);
  }
  EXPECT_LT(xs[0], xs[1]);
  EXPECT_LT(xs[1], xs[2]);
  // The extents enclose everything drawn.
  const QJsonArray extMin = audit[u"extmin"_s].toArray();
  const QJsonArray extMax = audit[u"extmax"_s].toArray();
  EXPECT_LE(extMin[0].toDouble(), audit[u"xmin"_s].toDouble() + 1e-6);
  EXPECT_GE(extMax[0].toDouble(), audit[u"xmax"_s].toDouble() - 1e-6);
  EXPECT_LE(extMin[1].toDouble(), audit[u"ymin"_s].toDouble() + 1e-6);
  EXPECT_GE(extMax[1].toDouble(), audit[u"ymax"_s].toDouble() - 1e-6);
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

TEST_F(QuicklogExport, EachLogKeepsItsOwnSideInTheAllLogsExport) {
  Start({QlSamplePath(kSecond), QlSamplePath(kQlLongSample)});  // the short log first
  // The first log placed left, the current tab's log on the right.
  Form->FSetting.log_files.files[0].side = 0;
  ASSERT_EQ(Form->FPlacement, 1);
  {
    TQlFileDialogs dialogs({Out(u"all0.dxf"_s), Out(u"all1.dxf"_s)});
    Form->MenuItem(u"mfdConvertDxfAll"_s)->trigger();
  }
  // The same log exported alone with each placement.
  for (const int side : {0, 1}) {
    Form->FPlacement = side;
    TQlFileDialogs dialogs({Out(u"side"_s + QString::number(side) + u".dxf"_s)});
    Form->MenuItem(u"mfdConvertDxf"_s)->trigger();
  }
  // Positions and texts agree with the log exported alone on the left, not on the right.
  const QJsonObject all0 = AuditDxf(Out(u"all0.dxf"_s));
  const QJsonObject left = AuditDxf(Out(u"side0.dxf"_s));
  const QJsonObject right = AuditDxf(Out(u"side1.dxf"_s));
  ASSERT_FALSE(all0.isEmpty());
  EXPECT_EQ(all0, left);
  EXPECT_NE(all0[u"texts"_s], right[u"texts"_s]);
  EXPECT_LT(left[u"xmin"_s].toDouble(), right[u"xmin"_s].toDouble());
}

TEST_F(QuicklogExport, WithoutListedLogsEveryAllLogsCommandIsTheCurrentLogCommand) {
  Start();  // the sample is shown, no log is listed
  ASSERT_TRUE(Form->FSetting.log_files.files.empty());
  const struct {
    const char16_t* item;
    const char16_t* ext;
    const char16_t* name;
  } cases[] = {{u"mfdConvertDxfAll", u"dxf", u"s.dxf"},
               {u"mfdConvertDxfOneFile", u"dxf", u"t.dxf"},
               {u"mfsConvertSxfAll", u"sxf", u"u.p21"},
               {u"mfsConvertSfcAll", u"sfc", u"v.sfc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
    TQlFileDialogs dialogs({Out(QString::fromUtf16(c.name))});
    Form->MenuItem(QString::fromUtf16(c.item))->trigger();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].DefaultExt, QString::fromUtf16(c.ext));
    EXPECT_TRUE(QFileInfo::exists(Out(QString::fromUtf16(c.name))));
  }
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

TEST_F(QuicklogExport, SxfFormFollowsTheChosenExtensionAndHoldsWhatTheSurfaceDrew) {
  Start({QlSamplePath(kSecond)});  // 6 m: the reader stays quick
  const struct {
    const char16_t* item;
    const char16_t* name;
    const char16_t* form;
  } cases[] = {{u"mfsConvertSfc", u"upper.SFC", u"SCADEC level2 feature_mode"},
               {u"mfsConvertSxf", u"lower.sfc", u"SCADEC level2 feature_mode"},
               {u"mfsConvertSxf", u"drawing.p21", u"SCADEC level2 AP202_mode"}};
  for (const auto& c : cases) {
    TQlFileDialogs dialogs({Out(QString::fromUtf16(c.name))});
    Form->MenuItem(QString::fromUtf16(c.item))->trigger();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].FileName, QFileInfo(QlSamplePath(kSecond)).completeBaseName() +
                                                (QString::fromUtf16(c.item) == u"mfsConvertSfc"_s ? u".sfc"_s : u".p21"_s));
    EXPECT_EQ(FormOf(ReadSxf(Out(QString::fromUtf16(c.name)))), QString::fromUtf16(c.form)) << QString::fromUtf16(c.name).toStdString();
  }
  EXPECT_TRUE(Messages->Texts().isEmpty());

  // The same log drawn as type 4 on a recording back end.
  auto recorder = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* calls = recorder.get();
  TDrawSBorLog recorded(std::make_unique<TSLogDrawIF>(std::move(recorder), 4));
  TSBorLogAdditionalManager noAddons;
  recorded.SetAddonManager(&noAddons);
  recorded.SetDrawType(4);
  recorded.SetSetting(&Form->FSetting, &Form->FHachCorrection);
  TSLogPageRect page;
  std::int32_t left = 0;
  ASSERT_TRUE(recorded.CalcLayout(Form->Documents()[0].Document.get(), 0, true, page, left));
  calls->Clear();
  recorded.BeginDraw();
  ASSERT_TRUE(recorded.Draw(Form->Documents()[0].Document.get(), 0, true));
  recorded.EndDraw();
  QStringList drawnTexts;
  int circles = 0;
  for (const TZrDrawCall& call : calls->Calls()) {
    if (call.Name == u"DrawString"_s && !call.Text.isEmpty()) drawnTexts << call.Text;
    if (call.Name == u"Circle"_s && call.Args[3] == 0) ++circles;
  }
  for (const char16_t* name : {u"lower.sfc", u"drawing.p21"}) {
    SCOPED_TRACE(QString::fromUtf16(name).toStdString());
    const QJsonObject file = ReadSxf(Out(QString::fromUtf16(name)));
    const QJsonObject counts = file[u"counts"_s].toObject();
    EXPECT_EQ(counts[u"TEXT"_s].toInt(), drawnTexts.size());
    EXPECT_EQ(counts[u"CIRCLE"_s].toInt(), circles);
    QStringList written;
    QJsonArray sheet;
    for (const QJsonValue& i : file[u"instances"_s].toArray()) {
      if (i[u"name"_s].toString() == u"TEXT"_s) written << i[u"params"_s].toArray().at(3)[u"str"_s].toString();
      if (i[u"name"_s].toString() == u"SHEET"_s) sheet = i[u"params"_s].toArray();
    }
    QStringList drawn = drawnTexts;
    std::sort(drawn.begin(), drawn.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, drawn);
    ASSERT_EQ(sheet.size(), 5);
    EXPECT_EQ(sheet.at(3).toInt(), std::max(page.Right, 21000) / 100);
    EXPECT_EQ(sheet.at(4).toInt(), std::max(page.Bottom, 29700) / 100);
  }
}

TEST_F(QuicklogExport, DxfIntoAMissingFolderTellsThePath) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kSecond)});
  const QString missing = Temp(u"missing/a.dxf"_s);
  const struct {
    const char16_t* item;
    QStringList answers;
  } cases[] = {{u"mfdConvertDxf", {missing}},
               {u"mfdConvertDxfAll", {missing, QString()}},
               {u"mfdConvertDxfOneFile", {missing}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
    Messages->Clear();
    TQlFileDialogs dialogs(c.answers);
    Form->MenuItem(QString::fromUtf16(c.item))->trigger();
    EXPECT_EQ(Messages->Texts(), QStringList{missing + u"の保存に失敗しました\n一時ファイルを作成できません: "_s +
                                             ZrSystemErrorText(ENOENT) + u": "_s + missing});
  }
}

// A drawing export onto a full disk or into a read-only folder keeps the drawing that was there
// byte for byte, leaves nothing else behind and says why, with the path.
TEST_F(QuicklogExport, AFailedExportKeepsTheOldDrawingAndGivesTheReason) {
  Start({QlSamplePath(kQlLongSample)});
  const struct {
    const char16_t* item;
    const char16_t* name;
  } exports[] = {{u"mfdConvertDxf", u"log.dxf"}, {u"mfsConvertSxf", u"log.p21"}, {u"mfsConvertSfc", u"log.sfc"}};
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    for (const auto& e : exports) {
      const QString name = QString::fromUtf16(e.name);
      SCOPED_TRACE(std::string(place.Name) + " " + name.toStdString());
      const bool mounted = ZrSaveOverOldFile(place, Temp(u"mounted"_s), name, [&](const QString& path) {
        Messages->Clear();
        TQlFileDialogs dialogs({path});
        Form->MenuItem(QString::fromUtf16(e.item))->trigger();
        const QStringList texts = Messages->Texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].endsWith(ZrSystemErrorText(place.Error) + u": "_s + path)) << texts[0].toStdString();
      });
      if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
    }
  }
}

// Every export switches the renderer to a file back end; the view must go on replaying its own
// last image on the next scroll and repaint, the same pixels as before the export, and the next
// redraw is on the metafile again.
TEST_F(QuicklogExport, ViewRepaintsItsLastImageAfterEachExport) {
  Start({QlSamplePath(kQlLongSample), QlSamplePath(kSecond)});
  const struct {
    const char16_t* item;
    QStringList answers;
  } cases[] = {{u"mfdConvertDxf", {Out(u"a.dxf"_s)}},
               {u"mfdConvertDxfAll", {Out(u"b1.dxf"_s), Out(u"b2.dxf"_s)}},
               {u"mfdConvertDxfOneFile", {Out(u"c.dxf"_s)}},
               {u"mfsConvertSxf", {Out(u"d.p21"_s)}},
               {u"mfsConvertSxfAll", {Out(u"e1.p21"_s), Out(u"e2.p21"_s)}},
               {u"mfsConvertSfc", {Out(u"f.sfc"_s)}},
               {u"mfsConvertSfcAll", {Out(u"g1.sfc"_s), Out(u"g2.sfc"_s)}}};
  QScrollBar* bar = Form->ViewBox->verticalScrollBar();
  // The part of the log a scroll to the middle brings into sight, painted as the view paints it.
  const auto scrolledImage = [&] {
    bar->setRange(0, std::max(0, Form->SLogView->height() - 400));
    bar->setValue(bar->maximum() / 2);
    const QRect exposed(0, Form->SLogView->height() / 2, std::min(Form->SLogView->width(), 600), 400);
    return Form->SLogView->grab(exposed).toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
    Form->UpdateLogView();
    const QImage before = scrolledImage();
    ASSERT_FALSE(before.isNull());
    bool inked = false;
    for (int y = 0; y < before.height() && !inked; ++y)
      for (int x = 0; x < before.width() && !inked; ++x) inked = before.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(inked);
    TQlFileDialogs dialogs(c.answers);
    Form->MenuItem(QString::fromUtf16(c.item))->trigger();
    EXPECT_EQ(dialogs.Requests.size(), static_cast<std::size_t>(c.answers.size()));
    for (const QString& out : c.answers) EXPECT_TRUE(QFileInfo::exists(out)) << out.toStdString();
    EXPECT_NE(Form->FDrawer.GetSurface().GetType(), 1);
    EXPECT_EQ(scrolledImage(), before);
    // A zoom before the next redraw replays the same image at its new size.
    Form->meZoomUpClick();
    EXPECT_FALSE(scrolledImage().isNull());
    Form->me100Click();
  }
  Form->UpdateLogView();
  EXPECT_EQ(Form->FDrawer.GetSurface().GetType(), 1);
  EXPECT_TRUE(Messages->Texts().isEmpty());
}

// A last setting file with sizes the log cannot lay out and a scale of 0: the start reads the
// defaults for them, draws, repaints and exports without a crash.
TEST_F(QuicklogExport, OutOfRangeSizesAndAZeroScaleInTheSettingFileStartWithTheDefaults) {
  const TSimpleBoringLogSettingData defaults;
  for (const std::int32_t size : {0, 10000000, 1000000000}) {
    SCOPED_TRACE(size);
    {
      TSimpleBoringLogSettingData setting;
      ASSERT_TRUE(setting.hach_data.LoadStandard(false));
      setting.scale = 0;
      setting.boring_name_height = setting.gauge_text_height = setting.graph_text_height = size;
      setting.log.width = size == 0 ? -1 : size;
      setting.depth_gauge.subdecimals = 6;
      setting.log_files.AddFile(QlSamplePath(kQlLongSample));
      QDir().mkpath(QFileInfo(App().GetDataFilePath()).absolutePath());
      ASSERT_TRUE(setting.WriteJson(App().GetDataFilePath(), 0));
    }
    Messages->Clear();
    Start();
    EXPECT_EQ(Form->FSetting.scale, defaults.scale);
    EXPECT_EQ(Form->FSetting.gauge_text_height, defaults.gauge_text_height);
    EXPECT_EQ(Form->FSetting.boring_name_height, defaults.boring_name_height);
    EXPECT_EQ(Form->FSetting.log.width, defaults.log.width);
    EXPECT_EQ(Form->FSetting.depth_gauge.subdecimals, defaults.depth_gauge.subdecimals);
    ASSERT_EQ(Form->Documents().size(), 1u);
    ASSERT_NE(Form->SLogView->Metafile(), nullptr);
    EXPECT_FALSE(Form->SLogView->grab().isNull());
    TQlFileDialogs dialogs({Out(u"s.dxf"_s)});
    Form->MenuItem(u"mfdConvertDxf"_s)->trigger();
    EXPECT_TRUE(QFileInfo(Out(u"s.dxf"_s)).size() > 0);
    EXPECT_FALSE(Form->SLogView->grab().isNull());
    Close();
    QFile::remove(Out(u"s.dxf"_s));
  }
}

// A setting file whose point radius is 10^5, 0, -1 or 10^9 (0.01 mm) reads as the default
// 0.50 mm, and the page shows and exports exactly as with the default radius (10^5 painted the
// whole page black). The largest radius, 10.00 mm, still draws points of its own.
TEST_F(QuicklogExport, PointRadiusOutsideItsRangeInASettingFileDrawsAsTheDefault) {
  struct TPage {
    std::int32_t read = 0;
    QImage screen;
    QByteArray dxf;
  };
  const auto drawn = [&](std::int32_t radius) {
    TPage page;
    const QString file = Temp(u"radius.vbslset"_s);
    {
      TSimpleBoringLogSettingData setting;
      EXPECT_TRUE(setting.hach_data.LoadStandard(false));
      setting.n_value.graph_setting.circle_size = radius;
      setting.log_files.AddFile(QlSamplePath(kQlLongSample));
      EXPECT_TRUE(setting.WriteJson(file, 0));
      TSimpleBoringLogSettingData read;
      EXPECT_TRUE(read.ReadJson(file));
      page.read = read.n_value.graph_setting.circle_size;
    }
    Messages->Clear();
    Start({file});
    EXPECT_EQ(Form->FSetting.n_value.graph_setting.circle_size, page.read);
    EXPECT_EQ(Form->Documents().size(), 1u);
    page.screen = Form->SLogView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TQlFileDialogs dialogs({Out(u"radius.dxf"_s)});
    Form->MenuItem(u"mfdConvertDxf"_s)->trigger();
    page.dxf = ZrReadFileBytes(Out(u"radius.dxf"_s));
    EXPECT_TRUE(Messages->Texts().isEmpty()) << Messages->Texts().join(u'|').toStdString();
    if (radius == kSPTDefaultCircleSize) {
      EXPECT_EQ(AuditDxf(Out(u"radius.dxf"_s))[u"errors"_s].toInt(), 0);
    }
    Close();
    QFile::remove(Out(u"radius.dxf"_s));
    return page;
  };
  const TPage standard = drawn(kSPTDefaultCircleSize);
  ASSERT_EQ(standard.read, kSPTDefaultCircleSize);
  ASSERT_FALSE(standard.screen.isNull());
  qsizetype white = 0;
  for (int y = 0; y < standard.screen.height(); ++y)
    for (int x = 0; x < standard.screen.width(); ++x) white += standard.screen.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_GT(white, standard.screen.width() * qsizetype(standard.screen.height()) / 2) << "a page mostly white";
  ASSERT_FALSE(standard.dxf.isEmpty());
  EXPECT_NE(drawn(kSPTMaxCircleSize).screen, standard.screen) << "the points are drawn at their radius";
  for (const std::int32_t radius : {100000, 0, -1, 1000000000}) {
    SCOPED_TRACE(radius);
    const TPage page = drawn(radius);
    EXPECT_EQ(page.read, kSPTDefaultCircleSize);
    EXPECT_TRUE(page.screen == standard.screen) << "the page as with the default radius";
    EXPECT_TRUE(page.dxf == standard.dxf) << "the DXF as with the default radius";
  }
}
