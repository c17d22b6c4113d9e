/*
 * Runs the viewer's DXF export commands with the file dialog answered by a hook, and checks the
 * names proposed, the files written and the messages shown. A test starts the viewer, installs the
 * hook and then calls the command, so the export runs through without a person at the dialog.
 * Installing a hook hands back the one before it, which has to be put back because the hook refers
 * to objects local to the test. Drawings are judged by reading them back, or by comparing them
 * with a drawing made from the default settings.
 */
#include "ViewerMainTestSupport.h"

#include "Bdffile.h"
#include "ZrDxfTestSupport.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrRefusedSave.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The DXF dialog answered with a file in a folder, named as proposed; the proposals kept.
class TDxfAnswer {
 public:
  // The hook captures this object, so it must stay in place until the export command has returned.
  TDxfAnswer(const QString& folder, int cancelAt = -1) {
    FPrevious = SetFileDialogHook([this, folder, cancelAt](const TZrFileDialogRequest& request, QString& name) {
      Proposed << request.FileName;
      // The request is recorded before this test, so size minus one is its zero-based index:
      // cancelAt 1 accepts the first dialog and declines the second. The default -1 never matches,
      // as the index is at least 0.
      if (Proposed.size() - 1 == cancelAt) return false;
      // An empty folder accepts the proposed path whole; otherwise only its file name is kept and
      // moved into the folder.
      name = folder.isEmpty() ? request.FileName : QDir(folder).filePath(QFileInfo(request.FileName).fileName());
      return true;
    });
  }
  ~TDxfAnswer() { SetFileDialogHook(FPrevious); }
  QStringList Proposed;

 private:
  TZrFileDialogHook FPrevious;
};

// A value that is not an array gives an empty list, so a missing key reads as no strings.
QStringList StringsOf(const QJsonValue& value) {
  QStringList list;
  for (const QJsonValue& v : value.toArray()) list << v.toString();
  return list;
}

}  // namespace

TEST_F(ViewerMain, CurrentLogExportsAsDxfThatAnIndependentReaderAccepts) {
  const QString dir = Temp(u"d"_s);
  QDir().mkpath(dir);
  const QString bdf = QDir(dir).filePath(u"B-1.bdf"_s);
  {
    // The inner scope destroys the container before the viewer opens the same file.
    TBdfFile container;
    ASSERT_TRUE(container.Open(bdf));
    ASSERT_TRUE(container.AddEntry(ZrReadFileBytes(SamplePath(kLongSample))));
    ASSERT_TRUE(container.Save());
  }
  Start({bdf});
  TDxfAnswer answer{QString()};
  Form->mfeExportToDxfClick();
  ASSERT_EQ(answer.Proposed, QStringList{QDir(dir).filePath(u"B-1.dxf"_s)});
  const QString dxf = answer.Proposed.at(0);
  ASSERT_TRUE(QFileInfo::exists(dxf));
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_NE(Form->LogDrawer.GetMetafile(), nullptr);  // back on the screen's metafile
  READ_BACK_OR_SKIP(back, dxf);
  EXPECT_EQ(StringsOf(back.Report[u"errors"_s]), QStringList());
  // The wanted text may be stored as either kind of text entity, so both lists are searched
  // together.
  const QStringList texts = StringsOf(back.Report[u"texts"_s]) + StringsOf(back.Report[u"mtexts_plain"_s]);
  EXPECT_TRUE(texts.join(u'\n').contains(u"TrmBrNo.2"_s));
}

// A layout whose point radius is 10^5, 0, -1 or 10^9 (0.01 mm) reads as the default 0.50 mm;
// the viewer started with it shows and exports the page exactly as with the default radius
// (10^5 painted the whole page black). The largest radius, 10.00 mm, still draws its own points.
TEST_F(ViewerMain, PointRadiusOutsideItsRangeInALayoutDrawsAsTheDefault) {
  struct TPage {
    std::int32_t read = 0;
    QImage screen;
    QByteArray dxf;
  };
  const QString out = Temp(u"out"_s);
  QDir().mkpath(out);
  // One full round for a radius: write the layout, read it back, start the viewer with it, grab
  // the page, export it and close the window. The returned page keeps its own copies, so rounds
  // can be compared after their windows are gone.
  const auto drawn = [&](std::int32_t radius) {
    TPage page;
    const QString layout = Temp(u"radius.vblset"_s);
    {
      TLogViewerSettingData setting;
      setting.SetLogType(ltSoilSpt2015, true);
      setting.graph_tests.spt.graph_setting.circle_size = radius;
      setting.log_files.files = {SamplePath(kLongSample)};
      EXPECT_TRUE(setting.hach_data.LoadFromFile(FProgram + u"/org/Drillsuite/default.vbhach"_s));
      EXPECT_TRUE(setting.WriteJson(layout));
      // Read into a fresh object, so the radius comes from the file and not from the setting just
      // written.
      TLogViewerSettingData read;
      EXPECT_TRUE(read.ReadJson(layout));
      page.read = read.graph_tests.spt.graph_setting.circle_size;
    }
    Messages->Clear();
    Start({layout});
    EXPECT_EQ(Form->Layout.graph_tests.spt.graph_setting.circle_size, page.read);
    EXPECT_EQ(Tabs().size(), 1);
    // One fixed format makes the images comparable and gives each pixel full alpha, which the
    // comparison with qRgb white below relies on.
    page.screen = Form->LogView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TDxfAnswer answer{out};
    Form->mfeExportToDxfClick();
    // An ASSERT cannot be used in a lambda that returns a value, so value(0) below copes with an
    // empty list.
    EXPECT_EQ(answer.Proposed.size(), 1);
    const QString dxf = QDir(out).filePath(QFileInfo(answer.Proposed.value(0)).fileName());
    page.dxf = ZrReadFileBytes(dxf);
    if (radius == kSPTDefaultCircleSize) {
      if (const TDxfReadBack back = ReadBackDxf(dxf); back.Available) {
        EXPECT_TRUE(back.Ok) << back.Error.toStdString();
        EXPECT_EQ(StringsOf(back.Report[u"errors"_s]), QStringList());
      }
    }
    EXPECT_EQ(Messages->Count(), 0) << Messages->Texts().join(u'|').toStdString();
    // Each round exports to the same name, so a file left here could be taken for the next round's
    // drawing.
    QFile::remove(dxf);
    Form.reset();
    return page;
  };
  const TPage standard = drawn(kSPTDefaultCircleSize);
  ASSERT_EQ(standard.read, kSPTDefaultCircleSize);
  // Two null images or two empty files would compare equal further down, so the reference must
  // hold something first.
  ASSERT_FALSE(standard.screen.isNull());
  ASSERT_FALSE(standard.dxf.isEmpty());
  qsizetype white = 0;
  // Guards the reference itself: if the default page were painted black too, the black pages would
  // match it. The product is taken in qsizetype to keep it from overflowing int.
  for (int y = 0; y < standard.screen.height(); ++y)
    for (int x = 0; x < standard.screen.width(); ++x) white += standard.screen.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_GT(white, standard.screen.width() * qsizetype(standard.screen.height()) / 2) << "a page mostly white";
  // Shows that a change of radius is visible in the grabbed picture, without which the equalities
  // below would prove nothing.
  EXPECT_FALSE(drawn(kSPTMaxCircleSize).screen == standard.screen) << "the points are drawn at their radius";
  for (const std::int32_t radius : {100000, 0, -1, 1000000000}) {
    SCOPED_TRACE(radius);
    const TPage page = drawn(radius);
    EXPECT_EQ(page.read, kSPTDefaultCircleSize);
    EXPECT_TRUE(page.screen == standard.screen) << "the page as with the default radius";
    // Compared byte for byte, so the export must not write anything that differs between runs,
    // such as the time.
    EXPECT_TRUE(page.dxf == standard.dxf) << "the DXF as with the default radius";
    // With ZR_SCREENSHOT_DIR set, keeps the head of the page drawn from each such layout.
    if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty())
      page.screen.copy(0, 0, page.screen.width(), std::min(page.screen.height(), 1400))
          .save(shots + u"/viewer-point-radius-%1.png"_s.arg(radius));
  }
}

TEST_F(ViewerMain, AllLogsExportStopsAtTheCancelledDialog) {
  QStringList paths;
  for (const char16_t* name : {u"one.xml", u"two.xml", u"three.xml"}) {
    paths << Temp(QString::fromUtf16(name));
    ASSERT_TRUE(QFile::copy(SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), paths.last()));
  }
  Start(paths);
  const QString out = Temp(u"dxf"_s);
  QDir().mkpath(out);
  // Index 1 is the second log: one.dxf is accepted, two.dxf is declined, and the third log must
  // not be asked about.
  TDxfAnswer answer(out, 1);
  Form->mfeExportToDxfAllClick();
  ASSERT_EQ(answer.Proposed.size(), 2);
  EXPECT_TRUE(answer.Proposed.at(1).endsWith(u"two.dxf"_s));
  // Listing the whole folder also shows that the declined log left no partial file.
  EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{u"one.dxf"_s});
  EXPECT_NE(Form->LogDrawer.GetMetafile(), nullptr);
}

TEST_F(ViewerMain, AllLogsExportStartsInTheFirstLogsFolderAndFollowsTheFolderChosen) {
  QStringList paths;
  for (const char16_t* name : {u"a/one.xml", u"b/two.xml", u"c/three.xml"}) {
    paths << Temp(QString::fromUtf16(name));
    // QFile::copy does not create folders, so each log's own folder is made first.
    QDir().mkpath(QFileInfo(paths.last()).absolutePath());
    ASSERT_TRUE(QFile::copy(SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), paths.last()));
  }
  Start(paths);
  const QString out = Temp(u"dxf"_s);
  QDir().mkpath(out);
  TDxfAnswer answer(out);
  Form->mfeExportToDxfAllClick();
  // two.xml lies in b and three.xml in c, yet both are proposed in the folder chosen for the log
  // before.
  EXPECT_EQ(answer.Proposed, (QStringList{QDir(Temp(u"a"_s)).filePath(u"one.dxf"_s), QDir(out).filePath(u"two.dxf"_s),
                                          QDir(out).filePath(u"three.dxf"_s)}));
  // entryList sorts by name, hence three before two.
  EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{u"one.dxf"_s, u"three.dxf"_s, u"two.dxf"_s}));
}

TEST_F(ViewerMain, UnwritableDxfIsReported) {
  Start({SamplePath(kLongSample)});
  // The folder is never created, so the system's reason is ENOENT.
  const QString target = Temp(u"missing-folder/log.dxf"_s);
  const TZrFileDialogHook previous =
      SetFileDialogHook([&target](const TZrFileDialogRequest&, QString& name) { name = target; return true; });
  Form->mfeExportToDxfClick();
  SetFileDialogHook(previous);
  EXPECT_EQ(Messages->Texts(), QStringList{target + u"の保存に失敗しました\n一時ファイルを作成できません: "_s +
                                           ZrSystemErrorText(ENOENT) + u": "_s + target});
}

// Over an older drawing on a full disk (none or a few kilobytes left) or in a read-only folder:
// the old drawing stays byte for byte, nothing else is left, and the message names the system's
// reason and the file.
TEST_F(ViewerMain, ADxfTheSystemRefusesKeepsTheOldDrawingAndSaysWhy) {
  Start({SamplePath(kLongSample)});
  const struct {
    TZrRefusingPlace Place;
    qint64 Free;  // bytes given back from the filler
  } places[] = {{kZrRefusingPlaces[0], 0}, {kZrRefusingPlaces[0], 8192}, {kZrRefusingPlaces[1], 0}};
  for (const auto& entry : places) {
    SCOPED_TRACE(std::string(entry.Place.Name) + " " + std::to_string(entry.Free));
    const QString folder = Temp(u"mounted"_s);
    const bool mounted = ZrSaveOverOldFile(entry.Place, folder, u"log.dxf"_s, [&](const QString& path) {
      if (entry.Free > 0) {
        QFile filler(folder + u"/.filler"_s);
        // Shrinking the filler by 8192 bytes gives that much room back to the full disk, so the
        // export can run out of space part way.
        ASSERT_TRUE(filler.resize(filler.size() - entry.Free));
      }
      const TZrFileDialogHook previous = SetFileDialogHook([&path](const TZrFileDialogRequest&, QString& name) {
        name = path;
        return true;
      });
      Messages->Clear();
      Form->mfeExportToDxfClick();
      // Put back before the checks that can leave the lambda early, since the hook refers to path.
      SetFileDialogHook(previous);
      ASSERT_EQ(Messages->Count(), 1);
      const QStringList lines = Messages->Texts()[0].split(u'\n');
      ASSERT_EQ(lines.size(), 2) << Messages->Texts()[0].toStdString();
      EXPECT_EQ(lines[0], path + u"の保存に失敗しました"_s);
      // Only the end of the line is fixed, the reason and then the file; the step that failed may
      // differ between places.
      EXPECT_TRUE(lines[1].endsWith(u": "_s + ZrSystemErrorText(entry.Place.Error) + u": "_s + path))
          << lines[1].toStdString();
    });
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
}
