// Inputs made to cost memory: each is refused, or cut down to what it really holds, with the
// reason in the viewer's message, and the memory it takes stays far below what it asks for.
// Every case runs in a child process that measures its own peak memory (how fast each is
// refused is measured in bench/viewer/Hostilerefusalbench.cpp).
#include "ViewerMainTestSupport.h"

#include "Bdffile.h"
#include "Borxmlio.h"
#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "CorePhotoBoxes.h"
#include "Coreimagereader.h"
#include "Drawcorephotocolumn.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewercoreimagemanager.h"
#include "Varengdipvcl.h"
#include "Layoutwidth.h"
#include "Logviewersettingdata.h"
#include "ZrCorePhotoFixture.h"
#include "ZrCutBoreholeFixture.h"
#include "ZrDrawRecorder.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>


#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <functional>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr qint64 kMemoryBound = 300LL * 1024 * 1024;

qint64 ResidentBytes() {
  QFile statm(u"/proc/self/statm"_s);
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

struct TOutcome {
  bool Ended = false;   // the child came back
  qint64 Growth = -1;   // its peak resident memory above what it started with
  QString Text;         // what the case reports
};

// Runs the case in a child process (a copy of this one) and reports its text and how far its
// resident memory rose above the start.
TOutcome RunMeasured(const std::function<QString()>& work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(pipeFds[0]);
    const qint64 before = ResidentBytes();
    const QByteArray text = work().toUtf8();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const QByteArray out = QByteArray::number(static_cast<qint64>(usage.ru_maxrss) * 1024 - before) + '\n' + text;
    for (qsizetype done = 0; done < out.size();) {
      const ssize_t n = write(pipeFds[1], out.constData() + done, static_cast<size_t>(out.size() - done));
      if (n <= 0) break;
      done += n;
    }
    _exit(0);
  }
  close(pipeFds[1]);
  QByteArray got;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) break;
    got.append(buffer, n);
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  TOutcome outcome;
  const qsizetype line = got.indexOf('\n');
  outcome.Ended = WIFEXITED(status) && WEXITSTATUS(status) == 0 && line > 0;
  if (!outcome.Ended) return outcome;
  outcome.Growth = got.left(line).toLongLong();
  outcome.Text = QString::fromUtf8(got.mid(line + 1));
  return outcome;
}


// A core-photo container whose adopted photograph (400 x 300) names a 40000 x 40000 range;
// with `cutoff` the stored cut-out is 400 x 300 too.
bool WriteHugeRangeContainer(const QString& path, bool cutoff) {
  TCorePhotoFixture fixture;
  const QByteArray jpeg = CorePhotoJpeg(400, 300);
  fixture.AddPhoto(u"p.jpg"_s, jpeg, cutoff ? jpeg : QByteArray());
  const QString range = CorePhotoElement(u"コア写真_コア箱範囲_上端"_s, u"0"_s) +
                        CorePhotoElement(u"コア写真_コア箱範囲_左端"_s, u"0"_s) +
                        CorePhotoElement(u"コア写真_コア箱範囲_右端"_s, u"40000"_s) +
                        CorePhotoElement(u"コア写真_コア箱範囲_下端"_s, u"40000"_s);
  fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(CorePhotoElement(u"コア箱_上端深度"_s, u"0"_s) +
                                                       CorePhotoElement(u"コア箱_下端深度"_s, u"5"_s),
                                                   {CorePhotoPhoto(u"p.jpg"_s, u"採用"_s, range)})});
  return fixture.Write(path);
}

// A core-photo container of one 5-metre box whose adopted photograph has the stored cut-out
// `cutoff` of width x height, its range the whole of it.
bool WriteOneBoxContainer(const QString& path, const QByteArray& cutoff, int width, int height) {
  TCorePhotoBoxSpec box(u"0"_s, u"5"_s, 5, width, height);
  box.cutoff = false;
  TCorePhotoFixture fixture = CorePhotoBoxesFixture({box});
  fixture.entries.append({u"cutoff/P000.jpg"_s, cutoff});
  fixture.cutoffList.append(u"cutoff/P000.jpg"_s);
  return fixture.Write(path);
}

// The viewer's core-photo column of the container drawn on the screen as a 10 m log shows it:
// how many pictures it drew and the messages shown once the drawing is over.
QString DrawPhotoColumnOf(const QString& path, TZrMessageRecorder& messages) {
  TLogViewerCoreImageManager link;
  link.AddFile(path);
  TLogViewerSettingData setting;
  for (TColumnSetting& c : setting.columns) c.show = false;
  TColumnSetting* column = setting.FindColumn(ctCoreImages);
  column->show = true;
  column->x0 = 0;
  column->width = 3000;
  auto back = std::make_unique<TZrDrawRecorder>();
  TZrDrawRecorder* recorder = back.get();
  TDrawLog log(std::move(back), 1);
  log.SetSetting(&setting, nullptr);
  log.SetCoreImageManager(&link);
  log.LogLeft = log.LogTop = 0;
  log.BottomDepth = TDepth(1000000);
  messages.Clear();
  DrawCorePhotoColumn(log, 0);
  DrawCorePhotoColumn(log, 0);  // a second drawing tells nothing new
  QCoreApplication::processEvents();
  QString text = u"drawn %1"_s.arg(recorder->Calls().size());
  for (const QString& message : messages.Texts()) text += u'|' + message;
  return text;
}

QString SizeOf(const TSharedBitmap& bitmap) {
  return bitmap ? u"%1x%2"_s.arg(bitmap->width()).arg(bitmap->height()) : u"none"_s;
}

class HostileInputs : public ViewerMain {};

}  // namespace

TEST_F(HostileInputs, EachIsRefusedOrCutDownWithItsReasonAndCostsLittleMemory) {
  Start({});
  const QString bdf = Temp(u"inflates.bdf"_s);
  ASSERT_TRUE(ZrWriteFileBytes(bdf, ZrBdfContainerOf(ZrDeflatedZeros(2LL * 1024 * 1024 * 1024))));
  ASSERT_LT(QFileInfo(bdf).size(), 4 * 1024 * 1024);
  const QString bigXml = Temp(u"big.xml"_s);
  {
    QFile file(bigXml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(ZrXmlMaxInputBytes + 1));  // sparse: costs no disk
  }
  const QString cpd = Temp(u"range.cpd"_s);
  ASSERT_TRUE(WriteHugeRangeContainer(cpd, true));
  const QString cpdOrgOnly = Temp(u"range-org.cpd"_s);
  ASSERT_TRUE(WriteHugeRangeContainer(cpdOrgOnly, false));
  // Flat photographs: 16000 x 16000 (256 megapixels, over the cap) and 12000 x 12000 under it.
  const QString flatOver = Temp(u"flat16000.cpd"_s);
  const QString flatUnder = Temp(u"flat12000.cpd"_s);
  {
    const QByteArray over = CorePhotoFlatJpeg(16000, 16000);
    ASSERT_LT(over.size(), 8 * 1024 * 1024);
    ASSERT_TRUE(WriteOneBoxContainer(flatOver, over, 16000, 16000));
    ASSERT_TRUE(WriteOneBoxContainer(flatUnder, CorePhotoFlatJpeg(12000, 12000), 12000, 12000));
  }
  // The same over the cap in the other formats a photograph may come in: the column and the
  // reader decode JPEG only.
  const struct {
    const char* Column;
    const char* Whole;
    QString Path;
    QByteArray Bytes;
  } flatOthers[] = {
      {"a flat 16000 x 16000 BMP in the core-photo column", "a flat 16000 x 16000 BMP read whole",
       Temp(u"flat16000-bmp.cpd"_s), CorePhotoFlatBmpRle8(16000, 16000)},
      {"a flat 16000 x 16000 PNG in the core-photo column", "a flat 16000 x 16000 PNG read whole",
       Temp(u"flat16000-png.cpd"_s), CorePhotoFlatPng(16000, 16000)},
      {"a flat 16000 x 16000 GIF in the core-photo column", "a flat 16000 x 16000 GIF read whole",
       Temp(u"flat16000-gif.cpd"_s), CorePhotoFlatGif(16000, 16000)},
  };
  for (const auto& flat : flatOthers) ASSERT_TRUE(WriteOneBoxContainer(flat.Path, flat.Bytes, 16000, 16000));
  ASSERT_LT(QFileInfo(flatOver).size(), 8 * 1024 * 1024);

  auto viewerMessage = [this](const QString& path) {
    return [this, path] {
      Messages->Clear();
      auto doc = std::make_shared<TBoringLogData>();
      Form->LoadBoringFile(path, doc);
      return Messages->Texts().join(u'|');
    };
  };
  struct TCase {
    const char* Name;
    std::function<QString()> Work;
    QString Expected;
  };
  const TCase cases[] = {
      {"a container generation inflating to 2 GiB", viewerMessage(bdf),
       bdf + u"の読み込みに失敗しました\nボーリングデータファイルの世代が大きすぎます(上限64MB)"_s},
      {"an exchange file over the size bound", viewerMessage(bigXml),
       bigXml + u"の読み込みに失敗しました\nXMLファイルが大きすぎます(上限64MB): "_s + bigXml},
      {"a 40000 x 40000 cut-out of a 400 x 300 stored cut-out, as the viewer reads it",
       [&] {
         TLogViewerCoreImageManager link;
         link.AddFile(cpd);
         if (!link.Open(0)) return u"not opened"_s;
         TSharedBitmap slot;
         const bool read = link.GetImage(slot, 0);
         const bool saved = link.SaveImageAsJpeg(0, Temp(u"cut.jpg"_s));
         return u"%1 %2 %3"_s.arg(read).arg(SizeOf(slot)).arg(saved && QImage(Temp(u"cut.jpg"_s)).size() == QSize(400, 300));
       },
       u"1 400x300 1"_s},
      {"a 40000 x 40000 range of a 400 x 300 photograph without a stored cut-out",
       [&] {
         TCoreImageReader reader;
         if (!reader.Open(cpdOrgOnly, false, false, false) || reader.adoptedPhotos.empty()) return u"not opened"_s;
         TVarenGdiBitmap bitmap;
         const bool read = reader.ReadCutoffImage(bitmap, reader.adoptedPhotos.front(), true);
         return u"%1 %2"_s.arg(read).arg(SizeOf(bitmap.GetOrCreateBitmap()));
       },
       u"1 400x300"_s},
      {"a flat 16000 x 16000 photograph in the core-photo column", [&] { return DrawPhotoColumnOf(flatOver, *Messages); },
       u"drawn 2|"_s + flatOver + u"の写真を表示できません\n"_s + PhotoPixelCapMessage()},
      {"a flat 12000 x 12000 photograph in the core-photo column", [&] { return DrawPhotoColumnOf(flatUnder, *Messages); },
       u"drawn 2"_s},
      {"a flat 16000 x 16000 photograph read whole", [&] {
         TCoreImageReader reader;
         if (!reader.Open(flatOver, false, false, false) || reader.adoptedPhotos.empty()) return u"not opened"_s;
         TVarenGdiBitmap bitmap;
         const bool read = reader.GetImage(cpkAdopted, 0, bitmap, false);
         return u"%1 %2"_s.arg(read).arg(SizeOf(bitmap.GetBitmap()));
       },
       u"0 none"_s},
  };
  std::vector<TCase> all(std::begin(cases), std::end(cases));
  for (const auto& flat : flatOthers) {
    const QString path = flat.Path;
    all.push_back({flat.Column, [this, path] { return DrawPhotoColumnOf(path, *Messages); }, u"drawn 2"_s});
    all.push_back({flat.Whole, [path] {
                     TCoreImageReader reader;
                     if (!reader.Open(path, false, false, false) || reader.adoptedPhotos.empty()) return u"not opened"_s;
                     TVarenGdiBitmap bitmap;
                     const bool read = reader.GetImage(cpkAdopted, 0, bitmap, false);
                     return u"%1 %2"_s.arg(read).arg(SizeOf(bitmap.GetBitmap()));
                   },
                   u"0 none"_s});
  }
  for (const auto& c : all) {
    SCOPED_TRACE(c.Name);
    const TOutcome outcome = RunMeasured(c.Work);
    ASSERT_TRUE(outcome.Ended);
    EXPECT_EQ(outcome.Text, c.Expected);
    // Memory figures of a sanitizer build say nothing of the program's own.
    if (!kSanitized) {
      EXPECT_LT(outcome.Growth, kMemoryBound);
    }
    RecordProperty("peak_growth_mb_" + std::to_string(&c - all.data()), std::to_string(outcome.Growth / (1024 * 1024)));
  }
}

// A borehole file cut in the middle (a full disc, a broken copy) of each exchange version is
// refused with its reason, where it would open as a whole log missing its second half; the
// same file whole opens.
TEST_F(HostileInputs, BoreholeCutInTheMiddleIsRefusedInEveryVersion) {
  Start({});
  const std::vector<TZrCutBorehole> files = ZrWriteCutBoreholes(Temp(u"cut"_s));
  ASSERT_EQ(files.size(), ZrExchangeVersions().size());
  for (const TZrCutBorehole& file : files) {
    SCOPED_TRACE(file.Version);
    Messages->Clear();
    auto whole = std::make_shared<TBoringLogData>();
    EXPECT_TRUE(Form->LoadBoringFile(file.Whole, whole));
    EXPECT_TRUE(Messages->Texts().isEmpty());
    auto cut = std::make_shared<TBoringLogData>();
    EXPECT_FALSE(Form->LoadBoringFile(file.Cut, cut));
    EXPECT_FALSE(cut);
    EXPECT_EQ(Messages->Texts(), QStringList{file.Cut + u"の読み込みに失敗しました\n"_s + kBorXmlCutMessage});
  }
}

// A layout whose bottom margin and column widths are 10^9 (a page kilometres long and wide): the
// viewer starts with it and a borehole, shows its page at the defaults of those values, and
// stays within the memory bound (it grew to gigabytes and never showed its window).
TEST_F(HostileInputs, ALayoutOfFarMarginAndWidthsStartsWithItsPageShown) {
  const QString layout = Temp(u"far.vblset"_s);
  {
    TLogViewerSettingData far;
    far.SetLogType(ltSoilSpt2015, true);
    far.log_bottom = lbUserMargin;
    far.margin_bottom = 1000000000;
    for (TColumnSetting& column : far.columns) column.width = column.space = 1000000000;
    far.log_files.files = {SamplePath(kLongSample)};
    ASSERT_TRUE(far.hach_data.LoadFromFile(FProgram + u"/org/Drillsuite/default.vbhach"_s));
    ASSERT_TRUE(far.WriteJson(layout));
  }
  const TOutcome outcome = RunMeasured([this, &layout] {
    Start({layout});
    const int height = Form->LogView->height();
    // The depth column's far width is not what the page took.
    const TColumnSetting* depths = Form->Layout.FindColumn(ctDepth);
    const bool drawable = depths && depths->width >= -kLayoutMaxLength && depths->width <= kLayoutMaxLength;
    return u"%1 %2 %3 %4"_s.arg(Tabs().size()).arg(Form->LogDrawer.PageHeight > 0 && height > 0)
        .arg(Form->Layout.margin_bottom).arg(drawable);
  });
  ASSERT_TRUE(outcome.Ended);
  EXPECT_EQ(outcome.Text, u"1 1 %1 1"_s.arg(TLogViewerSettingData().margin_bottom));
  if (!kSanitized) {
    EXPECT_LT(outcome.Growth, kMemoryBound);
  }
  RecordProperty("peak_growth_mb_far_layout", std::to_string(outcome.Growth / (1024 * 1024)));
}

// Every file the viewer refuses says why on the second line: cut, empty, binary, too large, or
// a well-formed file of another kind (its root holds no header).
TEST_F(HostileInputs, EveryRefusedFileSaysWhyOnTheSecondLine) {
  Start({});
  const QString big = Temp(u"big.xml"_s);
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(ZrXmlMaxInputBytes + 1));  // sparse: costs no disk
  }
  const std::vector<TZrCutBorehole> cut = ZrWriteCutBoreholes(Temp(u"cut"_s));
  ASSERT_FALSE(cut.empty());
  QByteArray binary(4096, '\0');
  for (qsizetype i = 0; i < binary.size(); ++i) binary[i] = char((i * 7919) & 0xFF);
  const struct {
    const char* Name;
    QString Path;
    bool Write;
    QByteArray Bytes;
  } cases[] = {
      {"a cut exchange file", cut.front().Cut, false, {}},
      {"an empty file", Temp(u"empty.xml"_s), true, QByteArray()},
      {"a binary file", Temp(u"binary.xml"_s), true, binary},
      {"a binary container", Temp(u"binary.bdf"_s), true, binary},
      {"a file over the size bound", big, false, {}},
      {"another kind of XML", Temp(u"other.xml"_s), true, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>\n"},
      {"another kind of XML, one child", Temp(u"other2.xml"_s), true,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ボーリング情報 DTD_version=\"4.00\"><a/></ボーリング情報>\n"},
      {"a borehole file whose root holds no header", Temp(u"noheader.xml"_s), true,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\n"
       "<ボーリング情報 DTD_version=\"4.00\"><a/></ボーリング情報>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Write) {
      ASSERT_TRUE(ZrWriteFileBytes(c.Path, c.Bytes));
    }
    Messages->Clear();
    auto doc = std::make_shared<TBoringLogData>();
    EXPECT_FALSE(Form->LoadBoringFile(c.Path, doc));
    const QStringList texts = Messages->Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u"|"_s).toStdString();
    const QStringList lines = texts[0].split(u'\n');
    ASSERT_GE(lines.size(), 2) << texts[0].toStdString();
    EXPECT_EQ(lines[0], c.Path + u"の読み込みに失敗しました"_s);
    EXPECT_FALSE(lines[1].trimmed().isEmpty());
    if (c.Path.endsWith(u"noheader.xml"_s)) {
      EXPECT_EQ(lines[1], u"基礎情報がありません"_s);
    }
    RecordProperty(std::string("reason ") + c.Name, lines[1].toStdString());
  }
}
