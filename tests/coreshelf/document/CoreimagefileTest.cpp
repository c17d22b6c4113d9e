// The .cpd container: what a save writes and in which order, what a load reads back, the
// pictures kept byte for byte, the failures of both and the files of other writers.
#include "Coreimagefile.h"

#include "Basicboringlogappsetting.h"
#include "Coreimagedepthdata.h"
#include "Coreimagereader.h"
#include "Logviewercoreimagemanager.h"
#include "Coreimagezip.h"
#include "CoreshelfPhotoFixture.h"
#include "ZrCorePhotoFixture.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrDateTime.h"
#include "ZrZipFile.h"
#include "Zrerror.h"
#include "Varengdipvcl.h"
#include "Zrsavebytempfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QString E(const QString& name, const QString& text) { return CorePhotoElement(name, text); }

// Each test gets a temporary home with a program folder and a folder for its files. The settings
// store is made after the program folder is set and dropped before it is cleared, so the folder is
// valid for as long as the store exists. The helpers build pictures and records, and Entry, Names
// and Files look at what a save left on disk.
class CoreImageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root() + u"/program"_s);
    FStore = std::make_unique<TBoringLogSetting>();
    FFolder = FHome.Root() + u"/files"_s;
    QDir().mkpath(FFolder);
  }
  void TearDown() override {
    // The hook outlives a test, so it is cleared here as well, in case a test returned early while
    // a step was still refused.
    SetSaveStepHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  QString Path(const QString& name) const { return FFolder + u'/' + name; }
  // A JPEG file with an EXIF shooting time, its bytes written as given.
  QString JpegFile(const QString& name, int width, int height, QPoint red = {10, 10}) {
    // The file on disk is the reference for later comparisons: the "org/" entry saved from it has
    // to equal these bytes, EXIF block included.
    const QString path = Path(name);
    EXPECT_TRUE(WriteBytes(path, WithExifShotDate(EncodedPicture(PatchedPicture(width, height, red), "JPEG", 90),
                                                  "2019:04:05 09:05:30")));
    return path;
  }
  static TCoreImageData Imported(const QString& path) {
    TBasicCoreImageData basic;
    EXPECT_TRUE(basic.LoadFromFile(path)) << path.toStdString();
    return TCoreImageData(basic);
  }
  // The photograph comes by value, so the caller's record is unchanged. The right and bottom edges
  // are exclusive: 20 to 620 gives a cut-out 600 wide.
  static TCoreImageData WithRange(TCoreImageData photo, int left, int top, int right, int bottom) {
    photo.BoxRangeSet = true;
    photo.BoxRange[0] = left;
    photo.BoxRange[1] = top;
    photo.BoxRange[2] = right;
    photo.BoxRange[3] = bottom;
    return photo;
  }
  static TCoreImageDepthData Box(double top, double bottom, std::vector<TCoreImageData> photos) {
    TCoreImageDepthData box;
    box.UpperDepth = TDepth(top);
    box.Depth = TDepth(bottom);
    box.StartDepth = TDepth(top);
    box.Images = std::move(photos);
    return box;
  }
  // A container that does not open or lacks the entry gives a marker text, so a failure differs
  // from an entry that is present and empty.
  static QByteArray Entry(const QString& path, const QString& name) {
    TZipFile zip;
    QByteArray bytes;
    if (!zip.Open(path, TZipFile::zmRead) || !ReadZipEntry(zip, name, bytes)) return QByteArray("<none>");
    return bytes;
  }
  // Lists the entries in archive order and checks on the way that each is deflated (method 8), so
  // a test that asks for the names checks the compression too.
  static QStringList Names(const QString& path) {
    QList<TZipListingEntry> entries;
    EXPECT_TRUE(ListZipWithPython(path, entries)) << path.toStdString();
    QStringList names;
    for (const TZipListingEntry& entry : entries) {
      EXPECT_EQ(entry.method, 8) << entry.name.toStdString();
      names.append(entry.name);
    }
    return names;
  }
  // The pattern QZ~* takes in the temporary files of a save, so an exact comparison also shows
  // that none was left behind.
  QStringList Files() const { return QDir(FFolder).entryList({u"*.cpd"_s, u"*.bak"_s, u"QZ~*"_s}, QDir::Files, QDir::Name); }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QString FFolder;
};

TEST_F(CoreImageFile, SaveWritesTheEntriesInDocumentOrderAndKeepsThePhotographsBytes) {
  const QString a = JpegFile(u"a.jpg"_s, 640, 480);
  const QString b = JpegFile(u"b.jpg"_s, 640, 480, {300, 200});
  TCoreImageDepthList list;
  list.BoringName = u"B-1"_s;
  // The first photograph has a range and gets its cut-out during the save, the second has none and
  // gets no "cutoff/" entry, and the one in the last box has a cut-out set by hand. The empty
  // second box still uses up its number, so the picture of the third box is P003_001.jpg.
  list.Boxes = {Box(0, 5, {WithRange(Imported(a), 20, 30, 620, 430), Imported(b)}), Box(5, 10, {}),
                Box(10, 15, {Imported(b)})};
  list.Boxes[2].Images[0].CutoffImage = TVarenGdiBitmap(std::make_shared<TBitmap>(PatchedPicture(90, 60)));
  const QString cpd = Path(u"B-1.cpd"_s);
  ASSERT_TRUE(SaveCoreImageFile(cpd, list));

  EXPECT_EQ(Names(cpd), (QStringList{u"version"_s, u"data.zvcorepic"_s, u"org/P001_001.jpg"_s, u"cutoff/P001_001.jpg"_s,
                                     u"org/P001_002.jpg"_s, u"org/P003_001.jpg"_s, u"cutoff/P003_001.jpg"_s,
                                     u"file_list.json"_s}));
  // The save writes the names it gave into the caller's list, box and photograph counted from 1
  // with three digits.
  EXPECT_EQ(list.Boxes[0].Images[0].FileName, u"P001_001.jpg"_s);
  EXPECT_EQ(list.Boxes[2].Images[0].FileName, u"P003_001.jpg"_s);
  EXPECT_EQ(Entry(cpd, u"org/P001_001.jpg"_s), ZrReadFileBytes(a));
  EXPECT_EQ(Entry(cpd, u"org/P003_001.jpg"_s), ZrReadFileBytes(b));

  // Read back: no message, the records as saved; saved twice more, every entry the same.
  TZrMessageRecorder messages;
  TCoreImageDepthList read;
  ASSERT_TRUE(LoadCoreImageFile(cpd, read));
  EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u'|').toStdString();
  ASSERT_EQ(read.Boxes.size(), 3u);
  ASSERT_EQ(read.Boxes[0].Images.size(), 2u);
  const TCoreImageData& first = read.Boxes[0].Images[0];
  EXPECT_EQ(first.FileName, u"P001_001.jpg"_s);
  EXPECT_TRUE(first.BoxRangeSet);
  EXPECT_EQ(first.BoxRange[2], 620);
  EXPECT_DOUBLE_EQ(first.ShotDateTime, list.Boxes[0].Images[0].ShotDateTime);
  EXPECT_EQ(read.BoringName, u"B-1"_s);
  EXPECT_EQ(read.Boxes[0].Images[0].CutoffImage.GetBitmap()->size(), QSize(600, 400));
  EXPECT_FALSE(read.Boxes[0].Images[1].HasCutoffImage());
  EXPECT_EQ(read.Boxes[2].Images[0].CutoffImage.GetBitmap()->size(), QSize(90, 60));

  const QStringList names = Names(cpd);
  std::vector<QByteArray> before;
  // The bytes are taken before two rounds of saving and loading. Equal cut-outs afterwards show
  // that loaded pictures are written from the bytes read, since encoding a JPEG again would
  // normally change them.
  for (const QString& name : names) before.push_back(Entry(cpd, name));
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(SaveCoreImageFile(cpd, read));
    ASSERT_TRUE(LoadCoreImageFile(cpd, read));
  }
  ASSERT_EQ(Names(cpd), names);
  for (qsizetype i = 0; i < names.size(); ++i) EXPECT_EQ(Entry(cpd, names[i]), before[i]) << names[i].toStdString();
  EXPECT_EQ(messages.Count(), 0);

  // The data entry is well-formed XML; the readers of the other programs open the file.
  const QString data = Path(u"data.xml"_s);
  ASSERT_TRUE(WriteBytes(data, Entry(cpd, u"data.zvcorepic"_s)));
  // QProcess::execute returns a negative number when the program cannot be started, so a machine
  // without xmllint fails here instead of passing.
  EXPECT_EQ(QProcess::execute(u"xmllint"_s, {u"--noout"_s, data}), 0);
  TCoreImageReader reader;
  ASSERT_TRUE(reader.Open(cpd, true, true));
  ASSERT_EQ(reader.otherPhotos.size() + reader.adoptedPhotos.size() + reader.specialPhotos.size(), 0u);  // none set
}

TEST_F(CoreImageFile, TheOtherProgramsReadersDecodeWhatWasSaved) {
  TCoreImageData photo = WithRange(Imported(JpegFile(u"a.jpg"_s, 400, 300)), 0, 0, 399, 299);
  photo.Attribute = ciaAdopted;
  TCoreImageDepthList list;
  list.Boxes = {Box(0, 5, {photo})};
  const QString cpd = Path(u"B-1.cpd"_s);
  ASSERT_TRUE(SaveCoreImageFile(cpd, list));
  TCoreImageReader reader;
  ASSERT_TRUE(reader.Open(cpd));
  ASSERT_EQ(reader.adoptedPhotos.size(), 1u);
  EXPECT_EQ(reader.adoptedPhotos[0].fileName, u"P001_001.jpg"_s);
  TVarenGdiBitmap org;
  ASSERT_TRUE(reader.ReadOrgImage(org, reader.adoptedPhotos[0]));
  EXPECT_EQ(org.GetBitmap()->size(), QSize(400, 300));
  TVarenGdiBitmap cut;
  ASSERT_TRUE(reader.ReadCutoffImage(cut, reader.adoptedPhotos[0], false));
  // The save made this cut-out from the range; with exclusive edges 0 to 399 and 0 to 299 it is
  // 399 x 299, one less than the photograph each way.
  EXPECT_EQ(cut.GetBitmap()->size(), QSize(399, 299));

  TLogViewerCoreImageManager link;
  link.AddFile(cpd);
  ASSERT_TRUE(link.Open(0));
  EXPECT_EQ(link.GetImageCount(), 1);
}

TEST_F(CoreImageFile, BitmapAndPngImportsAreEncodedAnewAsJpeg) {
  const QString bmp = Path(u"a.bmp"_s);
  ASSERT_TRUE(WriteBytes(bmp, EncodedPicture(PatchedPicture(320, 240), "BMP")));
  // The name says JPEG and the content is PNG: the format has to be told from the bytes, or the
  // PNG would be stored unchanged as a .jpg entry.
  const QString png = Path(u"b.jpg"_s);
  ASSERT_TRUE(WriteBytes(png, EncodedPicture(PatchedPicture(200, 100), "PNG")));
  TCoreImageDepthList list;
  list.Boxes = {Box(0, 5, {Imported(bmp), Imported(png)})};
  const QString cpd = Path(u"B-1.cpd"_s);
  ASSERT_TRUE(SaveCoreImageFile(cpd, list));
  const std::pair<const char*, QSize> expected[] = {{"org/P001_001.jpg", {320, 240}}, {"org/P001_002.jpg", {200, 100}}};
  TZipFile zip;
  ASSERT_TRUE(zip.Open(cpd, TZipFile::zmRead));
  for (const auto& [name, size] : expected) {
    QByteArray work;
    TVarenGdiBitmap picture;
    ASSERT_TRUE(ReadZipImage(zip, QString::fromLatin1(name), work, picture)) << name;
    // FF D8 starts a JPEG stream. Decoding alone would not prove the conversion, since a PNG might
    // decode as well.
    EXPECT_TRUE(work.startsWith("\xFF\xD8"));
    EXPECT_EQ(picture.GetBitmap()->size(), size);
  }
}

// A flat photograph of 256 megapixels packs into a few megabytes, in every format a
// container's entry may hold: it is refused for its pixel count, the message naming the cap,
// and costs little memory (measured in a child process); a camera-sized one beside it loads.
TEST_F(CoreImageFile, APhotographOverThePixelCapIsRefusedWithItsReason) {
  // 16000 x 16000 is 256 million pixels against a cap of 200 million. Decoded at three bytes a
  // pixel, one picture would take 768 million bytes, so the bound of 100 MiB below shows that it
  // is refused before its pixels are unpacked.
  const std::pair<const char*, QByteArray> flats[] = {
      {"JPEG", CorePhotoFlatJpeg(16000, 16000)},
      {"BMP, 8-bit run-length", CorePhotoFlatBmpRle8(16000, 16000)},
      {"PNG", CorePhotoFlatPng(16000, 16000)},
      {"GIF", CorePhotoFlatGif(16000, 16000)},
  };
  for (const auto& [name, flat] : flats) {
    SCOPED_TRACE(name);
    TCorePhotoFixture fixture;
    fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(QString(), {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s),
                                                                 CorePhotoPhoto(u"P001_002.jpg"_s, u"採用"_s)})});
    fixture.AddPhoto(u"P001_001.jpg"_s, flat);
    fixture.AddPhoto(u"P001_002.jpg"_s, CorePhotoJpeg(200, 100));
    const QString cpd = Path(u"flat.cpd"_s);
    ASSERT_TRUE(fixture.Write(cpd));
    const TZrChildRun run = ZrRunInChild([&cpd] {
      TZrMessageRecorder messages;
      TCoreImageDepthList list;
      if (!LoadCoreImageFile(cpd, list) || list.Boxes.empty() || list.Boxes[0].Images.size() != 2) return false;
      const auto& images = list.Boxes[0].Images;
      // One message is expected: the heading, the reason and the refused name. The refused
      // photograph stays in the list with the status kGpStatusNotDecoded, and its neighbour is
      // decoded with status 0.
      return messages.Texts() == QStringList{u"いくつかの画像ファイルの読み込みに失敗しました\n"_s + PhotoPixelCapMessage() +
                                             u"\n「org/P001_001.jpg」"_s} &&
             images[0].Image.GpStatus() == kGpStatusNotDecoded && images[1].Image.GpStatus() == 0;
    });
    ASSERT_TRUE(run.Finished);
    EXPECT_TRUE(run.Result);
    EXPECT_LT(run.PeakGrowthKb, 100 * 1024);
    RecordProperty(std::string("peak_growth_kb ") + name, std::to_string(run.PeakGrowthKb));
  }
  EXPECT_EQ(PhotoPixelCapMessage(), u"写真の画素数が上限の2億画素を超えるため、読み込みません"_s);
}

// Many photographs over the cap: the one message names the first three, then counts the rest.
TEST_F(CoreImageFile, PhotographsOverThePixelCapAreNamedInTheOneMessage) {
  const QByteArray flat = CorePhotoFlatGif(16000, 16000);
  // Three is the largest count named in full; five needs the remainder. Photograph 2 is the good
  // one, so for 5 the loop makes six photographs: 1, 3 and 4 are named, and 5 and 6 become the
  // count of 2 at the end.
  for (const int over : {3, 5}) {
    SCOPED_TRACE(over);
    TCorePhotoFixture fixture;
    QStringList photos;
    QStringList named;
    for (int i = 1; i <= over + 1; ++i) {
      const QString name = u"P001_%1.jpg"_s.arg(i, 3, 10, QChar(u'0'));
      photos.push_back(CorePhotoPhoto(name, u"採用"_s));
      fixture.AddPhoto(name, i == 2 ? CorePhotoJpeg(200, 100) : flat);
      if (i != 2 && named.size() < 3) named << u"「org/"_s + name + u"」"_s;
    }
    fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(QString(), photos)});
    const QString cpd = Path(u"flats.cpd"_s);
    ASSERT_TRUE(fixture.Write(cpd));
    TZrMessageRecorder messages;
    TCoreImageDepthList list;
    ASSERT_TRUE(LoadCoreImageFile(cpd, list));
    EXPECT_EQ(messages.Texts(), QStringList{u"いくつかの画像ファイルの読み込みに失敗しました\n"_s + PhotoPixelCapMessage() +
                                            u"\n"_s + named.join(QString()) +
                                            (over > 3 ? u"ほか%1件"_s.arg(over - 3) : QString())});
  }
}

// Every container the load refuses says why, the reason for the second line of the message:
// cut, empty, binary, an entry over its size cap, or a well-formed archive of another kind.
TEST_F(CoreImageFile, EveryRefusedContainerGivesItsReason) {
  TCorePhotoFixture good;
  good.dataBody = CorePhotoBoxSet({CorePhotoBox(QString(), {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s)})});
  good.AddPhoto(u"P001_001.jpg"_s, CorePhotoJpeg(200, 100));
  const QString whole = Path(u"good.cpd"_s);
  ASSERT_TRUE(good.Write(whole));
  const QByteArray bytes = ZrReadFileBytes(whole);
  QByteArray binary(4096, '\0');
  for (qsizetype i = 0; i < binary.size(); ++i) binary[i] = char((i * 211) & 0xFF);
  TCorePhotoFixture large = good;
  // 17 MiB of blanks is one MiB over the cap of 16777216 bytes, though it packs into little space.
  large.dataBytes = QByteArray(17 * 1024 * 1024, ' ');
  TCorePhotoFixture otherKind = good;
  otherKind.version.reset();
  const struct {
    const char* Name;
    std::function<bool(const QString&)> Write;
    QString Reason;  // empty: any
  } cases[] = {
      {"cut", [&](const QString& p) { return WriteBytes(p, bytes.left(bytes.size() / 2)); }, QString()},
      {"empty", [&](const QString& p) { return WriteBytes(p, QByteArray()); }, QString()},
      {"binary", [&](const QString& p) { return WriteBytes(p, binary); }, QString()},
      {"a data entry over its cap", [&](const QString& p) { return large.Write(p); },
       u"「data.zvcorepic」は展開すると上限の 16777216 バイトを超えるため、読み込みません。"_s},
      {"an archive without a version", [&](const QString& p) { return otherKind.Write(p); },
       u"コア写真ファイルではありません(バージョン情報がありません)"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = Path(u"refused.cpd"_s);
    ASSERT_TRUE(c.Write(path));
    // WithFirstErrorReason takes the first error recorded, so the errors of the previous case have
    // to go first; otherwise its reason would show up on the second line.
    ClearErrors();
    TZrMessageRecorder messages;
    TCoreImageDepthList list;
    EXPECT_FALSE(LoadCoreImageFile(path, list));
    const QStringList lines = WithFirstErrorReason(u"ファイルの読み込みに失敗しました"_s).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    if (c.Reason.isEmpty()) {
      EXPECT_FALSE(lines[1].isEmpty());
    } else {
      EXPECT_EQ(lines[1], c.Reason);
    }
  }
  ClearErrors();
}

// A photograph entry the archive refuses for its size gives the archive's reason.
TEST_F(CoreImageFile, APhotographEntryOverItsSizeCapGivesTheArchivesReason) {
  TCorePhotoFixture fixture;
  fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(QString(), {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s),
                                                               CorePhotoPhoto(u"P001_002.jpg"_s, u"採用"_s)})});
  // One byte over the limit is enough. The archive's own reason already names the entry, so no
  // list of names follows, unlike the message for too many pixels.
  fixture.AddPhoto(u"P001_001.jpg"_s, QByteArray(kZipPhotoLimit + 1, '\0'));
  fixture.AddPhoto(u"P001_002.jpg"_s, CorePhotoJpeg(200, 100));
  const QString cpd = Path(u"capped.cpd"_s);
  ASSERT_TRUE(fixture.Write(cpd));
  TZrMessageRecorder messages;
  TCoreImageDepthList list;
  ASSERT_TRUE(LoadCoreImageFile(cpd, list));
  EXPECT_EQ(messages.Texts(), QStringList{u"いくつかの画像ファイルの読み込みに失敗しました\n「org/P001_001.jpg」は展開すると上限の "_s +
                                          QString::number(kZipPhotoLimit) + u" バイトを超えるため、読み込みません。"_s});
}

// A photograph whose bytes were read keeps them, decoded or not; one without bytes is written
// to the document only, its cut-out still stored.
TEST_F(CoreImageFile, PicturesThatFailKeepWhatWasReadAndGiveOneMessage) {
  const QByteArray jpeg = CorePhotoJpeg(200, 100);
  const QByteArray cut = CorePhotoJpeg(50, 20);
  const QByteArray broken = jpeg.left(300);
  TCorePhotoFixture fixture;
  QStringList photos;
  for (const char* name : {"P001_001.jpg", "P001_002.jpg", "P001_003.jpg", "P001_004.jpg", "P001_005.jpg"}) {
    photos.append(CorePhotoPhoto(QString::fromLatin1(name), u"採用"_s));
  }
  photos.append(CorePhotoPhoto(QString(), u"採用"_s));  // no name: passed over
  // The six photographs differ in what backs them: 1 is whole, 2 is listed with truncated bytes
  // and a good cut-out, 3 is listed without an entry, 4 has an entry that is not listed but a
  // listed cut-out, 5 has nothing and 6 has no name.
  fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(QString(), photos)});
  fixture.AddPhoto(u"P001_001.jpg"_s, jpeg);
  fixture.AddPhoto(u"P001_002.jpg"_s, broken, cut);  // does not decode
  fixture.orgList.append(u"org/P001_003.jpg"_s);     // listed, missing
  fixture.entries.append({u"org/P001_004.jpg"_s, jpeg});  // present, not listed
  fixture.entries.append({u"cutoff/P001_004.jpg"_s, cut});
  fixture.cutoffList.append(u"cutoff/P001_004.jpg"_s);
  const QString cpd = Path(u"B-1.cpd"_s);
  ASSERT_TRUE(fixture.Write(cpd));

  TZrMessageRecorder messages;
  TCoreImageDepthList list;
  ASSERT_TRUE(LoadCoreImageFile(cpd, list));
  EXPECT_EQ(messages.Texts(), QStringList{u"いくつかの画像ファイルの読み込みに失敗しました"_s});
  // A picture that fails does not remove its record: all six stay, in order, so the document can
  // be saved without losing them.
  ASSERT_EQ(list.Boxes.at(0).Images.size(), 6u);
  EXPECT_EQ(list.Boxes[0].Images[0].Image.GpStatus(), 0);
  EXPECT_EQ(list.Boxes[0].Images[3].FileName, u"P001_004.jpg"_s);
  EXPECT_TRUE(list.Boxes[0].Images[3].HasCutoffImage());

  const QString again = Path(u"again.cpd"_s);
  ASSERT_TRUE(SaveCoreImageFile(again, list));
  // The lists decide what is read: photograph 4 had its bytes in the first archive, but without a
  // list entry they were not loaded and so are not written.
  EXPECT_EQ(Names(again), (QStringList{u"version"_s, u"data.zvcorepic"_s, u"org/P001_001.jpg"_s, u"org/P001_002.jpg"_s,
                                       u"cutoff/P001_002.jpg"_s, u"cutoff/P001_004.jpg"_s, u"file_list.json"_s}))
      << "the third, fourth and sixth photographs hold no bytes and get no \"org/\" entry";
  EXPECT_EQ(Entry(again, u"org/P001_001.jpg"_s), jpeg);
  EXPECT_EQ(Entry(again, u"org/P001_002.jpg"_s), broken);
  EXPECT_EQ(Entry(again, u"cutoff/P001_002.jpg"_s), cut);
  EXPECT_EQ(Entry(again, u"cutoff/P001_004.jpg"_s), cut);

  messages.Clear();
  TCoreImageDepthList reread;
  ASSERT_TRUE(LoadCoreImageFile(again, reread));
  // The second photograph still does not decode, so the saved copy warns again.
  EXPECT_EQ(messages.Count(), 1);
}

TEST_F(CoreImageFile, FailedLoadsLeaveTheListAsItWas) {
  // The base the cases start from; each spoils one part of it. Its name "new" differs from the
  // "old" in the caller's list, so a value taken over by a failing load would show.
  const auto plain = [] {
    TCorePhotoFixture fixture;
    fixture.dataBody = E(u"ボーリング名"_s, u"new"_s) + CorePhotoBoxSet({CorePhotoBox(QString(), {})});
    return fixture;
  };
  struct Case {
    const char* what;
    std::function<void(TCorePhotoFixture&)> change;
    // The number of messages expected; -1 leaves it unchecked.
    int messages;
  };
  // The last case fails late: the name and a first box come before the second box, where month 13
  // turns up. The caller's list must therefore change only after the whole document has been read.
  const std::vector<Case> cases = {
      {"no version", [](TCorePhotoFixture& f) { f.version.reset(); }, 0},
      {"version 1.0", [](TCorePhotoFixture& f) { f.version = QByteArray("1.0"); }, 0},
      {"no file list", [](TCorePhotoFixture& f) { f.writeFileList = false; }, 0},
      {"file list no JSON", [](TCorePhotoFixture& f) { f.fileListBytes = QByteArray("{core_boxs"); }, 0},
      {"no data", [](TCorePhotoFixture& f) { f.dataBody.reset(); }, 0},
      {"data no XML", [](TCorePhotoFixture& f) { f.dataBytes = CorePhotoUtf16(u"<?xml version=\"1.0\"?><data"_s); }, -1},
      {"no box set", [](TCorePhotoFixture& f) { f.dataBody = E(u"ボーリング名"_s, u"new"_s); }, 0},
      {"a bad date after a box",
       [](TCorePhotoFixture& f) {
         f.dataBody = E(u"ボーリング名"_s, u"new"_s) +
                      CorePhotoBoxSet({CorePhotoBox(QString(), {}),
                                       CorePhotoBox(QString(), {CorePhotoPhoto(u"P002_001.jpg"_s, u"採用"_s,
                                                                               E(u"コア写真_撮影日"_s, u"2019-13-01"_s))})});
       },
       0},
  };
  const QString notZip = Path(u"text.cpd"_s);
  ASSERT_TRUE(WriteBytes(notZip, "not a zip"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCorePhotoFixture fixture = plain();
    c.change(fixture);
    const QString cpd = Path(u"case.cpd"_s);
    QFile::remove(cpd);
    ASSERT_TRUE(fixture.Write(cpd));
    TCoreImageDepthList list;
    list.BoringName = u"old"_s;
    list.Boxes.resize(3);
    TZrMessageRecorder messages;
    EXPECT_FALSE(LoadCoreImageFile(cpd, list));
    EXPECT_EQ(list.BoringName, u"old"_s);
    EXPECT_EQ(list.Boxes.size(), 3u);
    if (c.messages >= 0) {
      EXPECT_EQ(messages.Count(), c.messages);
    }
  }
  TCoreImageDepthList list;
  EXPECT_FALSE(LoadCoreImageFile(notZip, list));
  EXPECT_FALSE(LoadCoreImageFile(Path(u"missing.cpd"_s), list));
}

TEST_F(CoreImageFile, AMovedLogFileIsFoundBesideTheContainer) {
  ASSERT_TRUE(WriteBytes(Path(u"B-1.bdf"_s), "log"));
  struct Case {
    QString linked;
    QString expected;
    int messages;
  };
  // The folder part is dropped with either separator and the file name looked up beside the
  // container. A link that already leads there stays. With no file of that name, or no usable name
  // as in the last two, the link becomes empty, one message is shown and the load still succeeds.
  const std::vector<Case> cases = {
      {u"D:\\old\\B-1.bdf"_s, Path(u"B-1.bdf"_s), 0},
      {u"/old/place/B-1.bdf"_s, Path(u"B-1.bdf"_s), 0},
      {Path(u"B-1.bdf"_s), Path(u"B-1.bdf"_s), 0},
      {u"D:\\old\\B-2.bdf"_s, QString(), 1},
      {u"/old/place/"_s, QString(), 1},
      {u"/old/place/.."_s, QString(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linked.toStdString());
    TCorePhotoFixture fixture;
    fixture.dataBody = E(u"柱状図ファイル名"_s, c.linked) + CorePhotoBoxSet({});
    const QString cpd = Path(u"x.cpd"_s);
    QFile::remove(cpd);
    ASSERT_TRUE(fixture.Write(cpd));
    TZrMessageRecorder messages;
    TCoreImageDepthList list;
    ASSERT_TRUE(LoadCoreImageFile(cpd, list));
    EXPECT_EQ(list.LogFileName, c.expected);
    EXPECT_EQ(messages.Count(), c.messages);
    if (c.messages) {
      EXPECT_EQ(messages.Texts().value(0), u"関連付けされたデータファイルが見つかりません"_s);
    }
  }
}

TEST_F(CoreImageFile, SavesKeepOneBackupAndFailedSavesTouchNothing) {
  TCoreImageDepthList list;
  list.Boxes = {Box(0, 5, {Imported(JpegFile(u"a.jpg"_s, 160, 120))})};
  const QString cpd = Path(u"B-1.cpd"_s);
  list.BoringName = u"first"_s;
  ASSERT_TRUE(SaveCoreImageFile(cpd, list));
  const QByteArray first = ZrReadFileBytes(cpd);
  list.BoringName = u"second"_s;
  ASSERT_TRUE(SaveCoreImageFile(cpd, list));
  // The backup's .bak takes the place of the extension, B-1.bak rather than B-1.cpd.bak, and holds
  // the bytes of the save before.
  EXPECT_EQ(ZrReadFileBytes(Path(u"B-1.bak"_s)), first);
  const QByteArray second = ZrReadFileBytes(cpd);
  list.BoringName = u"third"_s;
  ASSERT_TRUE(SaveCoreImageFile(cpd, list));
  EXPECT_EQ(ZrReadFileBytes(Path(u"B-1.bak"_s)), second) << "the older backup is replaced";
  EXPECT_EQ(Files(), (QStringList{u"B-1.bak"_s, u"B-1.cpd"_s}));

  // The new content cannot be flushed: nothing changes and the temporary file goes. A refused
  // rename keeps the file at the path (the temporary file then stays, holding the new content).
  const struct {
    TZrSaveStep step;
    // At the last rename the previous backup may already have given way to the current file, so
    // the backup is not compared for that step; the file at the path has to be the old one in all
    // three.
    bool backupKept;
  } failures[] = {{TZrSaveStep::SyncTemp, true},
                  {TZrSaveStep::RenameTargetToBackup, true},
                  {TZrSaveStep::RenameTempToTarget, false}};
  // SyncTemp has to come first: a refused rename leaves its temporary file in the folder, and the
  // exact listing checked for SyncTemp would then include it.
  for (const auto& [step, backupKept] : failures) {
    SCOPED_TRACE(static_cast<int>(step));
    const QByteArray current = ZrReadFileBytes(cpd);
    const QByteArray backup = ZrReadFileBytes(Path(u"B-1.bak"_s));
    const TZrSaveStep refused = step;
    // Returning false makes the save treat that step as failed. The step is copied into a plain
    // variable because lambdas could not capture a structured binding before C++20.
    SetSaveStepHook([refused](TZrSaveStep at) { return at != refused; });
    list.BoringName = u"failed"_s;
    EXPECT_FALSE(SaveCoreImageFile(cpd, list));
    SetSaveStepHook({});
    EXPECT_EQ(ZrReadFileBytes(cpd), current);
    if (backupKept) {
      EXPECT_EQ(ZrReadFileBytes(Path(u"B-1.bak"_s)), backup);
    }
    if (step == TZrSaveStep::SyncTemp) {
      EXPECT_EQ(Files(), (QStringList{u"B-1.bak"_s, u"B-1.cpd"_s}));
    }
  }
  EXPECT_FALSE(SaveCoreImageFile(FHome.Root() + u"/no/such/folder/B-1.cpd"_s, list));
}

// Containers of the test fixture builder and of python's zipfile open here.
TEST_F(CoreImageFile, ContainersOfOtherWritersOpen) {
  TCorePhotoFixture fixture;
  fixture.dataBody = CorePhotoBoxSet({CorePhotoBox(E(u"コア箱_上端深度"_s, u"0.00"_s) + E(u"コア箱_下端深度"_s, u"5.00"_s),
                                                   {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s)})});
  fixture.AddPhoto(u"P001_001.jpg"_s, CorePhotoJpeg(120, 80), CorePhotoJpeg(60, 40));
  const QString built = Path(u"built.cpd"_s);
  ASSERT_TRUE(fixture.Write(built));
  const QString scripted = Path(u"scripted.cpd"_s);
  // The script supplies a container that neither this code nor the fixture packed, so the load is
  // tried on a foreign archive too. An exit code other than 0 means that the script failed or
  // Python could not be started.
  ASSERT_EQ(QProcess::execute(u"python3"_s, {ZrTestDataPath(u"coreshelf/write_cpd.py"_s), scripted}), 0);
  for (const QString& path : {built, scripted}) {
    SCOPED_TRACE(path.toStdString());
    TZrMessageRecorder messages;
    TCoreImageDepthList list;
    ASSERT_TRUE(LoadCoreImageFile(path, list));
    EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(u'|').toStdString();
    ASSERT_EQ(list.Boxes.size(), 1u);
    ASSERT_EQ(list.Boxes[0].Images.size(), 1u);
    EXPECT_EQ(list.Boxes[0].Images[0].Image.GpStatus(), 0);
    EXPECT_TRUE(list.Boxes[0].Images[0].HasCutoffImage());
    EXPECT_EQ(list.Boxes[0].UpperDepth, TDepth(0.0));

    // Saved again here: the pictures of the other writer go through unchanged.
    const QString resaved = Path(u"resaved.cpd"_s);
    ASSERT_TRUE(SaveCoreImageFile(resaved, list));
    for (const QString& name : {u"org/P001_001.jpg"_s, u"cutoff/P001_001.jpg"_s}) {
      EXPECT_EQ(Entry(resaved, name), Entry(path, name)) << name.toStdString();
    }
  }
}

}  // namespace

namespace {

// The name of the environment variable through which KilledSaves tells its child process which
// file to save to; without it the child test skips itself.
const char* const kKillTarget = "ZR_CORESHELF_KILLED_SAVE_TARGET";
// Has to stay 40 while the file names are formed as b * 10 + p: four boxes of ten read p0.jpg to
// p39.jpg, and b = 2 with p = 3 is p23.jpg. The checks on the loaded boxes count on 4 and 10 too.
constexpr int kKilledPhotos = 40;

// The photographs the killed saves write, imported from the folder of the target.
TCoreImageDepthList KilledSaveList(const QString& folder) {
  TCoreImageDepthList list;
  for (int b = 0; b < 4; ++b) {
    TCoreImageDepthData box;
    for (int p = 0; p < kKilledPhotos / 4; ++p) {
      TBasicCoreImageData basic;
      basic.LoadFromFile(folder + u"/p%1.jpg"_s.arg(b * 10 + p));
      box.Images.emplace_back(basic);
    }
    list.Boxes.push_back(box);
  }
  return list;
}

// The child: saves the two documents in turn until it is killed, telling of each finished save.
TEST_F(CoreImageFile, SavesUntilKilled) {
  const QString target = qEnvironmentVariable(kKillTarget);
  if (target.isEmpty()) GTEST_SKIP() << "runs only as the child of KilledSaves";
  TCoreImageDepthList list = KilledSaveList(QFileInfo(target).absolutePath());
  // The loop has no end of its own. The two names alternate so that each save really changes the
  // document, and the parent can tell the child's work from its own "first".
  for (int i = 0;; ++i) {
    list.BoringName = i % 2 == 0 ? u"even"_s : u"odd"_s;
    ASSERT_TRUE(SaveCoreImageFile(target, list));
    std::printf("zr-saved\n");
    // Output to a pipe is normally buffered in blocks, so without the flush the parent would not
    // see the line when the save is done.
    std::fflush(stdout);
  }
}

// The 24 kills in 4 cases of 6, so that they run side by side; every fourth kill comes after a
// finished save.
constexpr int kKilledRuns = 24;
// The shards split the runs evenly, 24 / 4 = 6 each. Each shard must contain a run whose number
// leaves 3 on division by 4, since the test asserts at least one kill after a finished save; with
// six runs in a row that holds.
constexpr int kKilledShards = 4;
class KilledSaves : public CoreImageFile, public ::testing::WithParamInterface<int> {};

TEST_P(KilledSaves, LeaveTheOldOrTheNewDocument) {
  for (int i = 0; i < kKilledPhotos; ++i) {
    ASSERT_TRUE(WriteBytes(Path(u"p%1.jpg"_s.arg(i)), EncodedPicture(PatchedPicture(320, 240, {i * 5, 10}), "JPEG")));
  }
  const QString target = Path(u"B-1.cpd"_s);
  TCoreImageDepthList list = KilledSaveList(FFolder);
  list.BoringName = u"first"_s;
  // A complete document is in place before the first child starts, so a kill during the very first
  // save also has an old state to fall back to.
  ASSERT_TRUE(SaveCoreImageFile(target, list));
  // The waits before each kill, the same for every run whichever case it falls in.
  std::srand(157);
  // The values lie between 150 and 749 ms. Each case draws all 24 and uses its own slice; case 1
  // takes runs 6 to 11.
  std::vector<unsigned long> waits;
  for (int run = 0; run < kKilledRuns; ++run) waits.push_back(static_cast<unsigned long>(150 + std::rand() % 600));
  const int first = GetParam() * kKilledRuns / kKilledShards, last = (GetParam() + 1) * kKilledRuns / kKilledShards;
  int saved = 0;     // runs that found a document of the child
  int afterSave = 0;  // runs killed after a finished save
  for (int run = first; run < last; ++run) {
    SCOPED_TRACE(run);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kKillTarget), target);
    child.setProcessEnvironment(environment);
    // The child is this same test program, filtered to SavesUntilKilled. It runs its own SetUp
    // with another home, but reads the pictures from the target's folder and saves there.
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=CoreImageFile.SavesUntilKilled"_s});
    ASSERT_TRUE(child.waitForStarted());
    if (run % 4 == 3) {
      ++afterSave;
      // A quarter of the kills come after a finished save, however slowly the child got there.
      QByteArray out;
      // The output is collected over several reads because the marker may arrive in pieces.
      // Polling in steps of 100 ms goes on for about two minutes at most.
      for (QDeadlineTimer deadline(120000); !out.contains("zr-saved") && !deadline.hasExpired();) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
      }
      ASSERT_TRUE(out.contains("zr-saved")) << out.toStdString();
    }
    // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. After a finished
    // save this wait lets the kill fall into a later one.
    QThread::msleep(waits[run]);
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    // The child must be gone before the file is examined, or it could still be replacing it.
    child.waitForFinished();
    QProcess check;
    // testzip returns None when the checksums hold; the comparison is then False and the exit code
    // 0. A bad entry gives 1, and an archive that does not open ends Python with an error code.
    check.start(u"python3"_s, {u"-c"_s, u"import sys, zipfile; sys.exit(zipfile.ZipFile(sys.argv[1]).testzip() is not None)"_s,
                               target});
    ASSERT_TRUE(check.waitForFinished());
    EXPECT_EQ(check.exitCode(), 0);
    TZrMessageRecorder messages;
    TCoreImageDepthList read;
    ASSERT_TRUE(LoadCoreImageFile(target, read));
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_TRUE(read.BoringName == u"first"_s || read.BoringName == u"even"_s || read.BoringName == u"odd"_s);
    // The target is not reset between runs, so once a child has finished a save, later runs of
    // this case count as well. That is why saved may exceed afterSave.
    if (read.BoringName != u"first"_s) ++saved;
    ASSERT_EQ(read.Boxes.size(), 4u);
    for (const TCoreImageDepthData& box : read.Boxes) EXPECT_EQ(box.Images.size(), 10u);
  }
  ASSERT_GT(afterSave, 0);
  EXPECT_GE(saved, afterSave) << "the kills after a finished save found the old document";
  std::printf("killed saves: %d of %d runs found a document of the child\n", saved, last - first);
}

INSTANTIATE_TEST_SUITE_P(Runs, KilledSaves, ::testing::Range(0, kKilledShards));

}  // namespace

namespace {

// Every field of the records, the pictures by their sizes.
void ExpectSameRecords(const TCoreImageDepthList& a, const TCoreImageDepthList& b) {
  EXPECT_EQ(a.StandardMeterCount, b.StandardMeterCount);
  EXPECT_EQ(a.ImageWidth, b.ImageWidth);
  EXPECT_EQ(a.ReferenceWidth, b.ReferenceWidth);
  EXPECT_EQ(a.PaperWidth, b.PaperWidth);
  EXPECT_EQ(a.ShowDepthTab, b.ShowDepthTab);
  EXPECT_EQ(a.TrimEnd, b.TrimEnd);
  EXPECT_EQ(a.ConnectOverlap, b.ConnectOverlap);
  EXPECT_EQ(a.LogFileName, b.LogFileName);
  EXPECT_EQ(a.BoringName, b.BoringName);
  ASSERT_EQ(a.Boxes.size(), b.Boxes.size());
  for (std::size_t i = 0; i < a.Boxes.size(); ++i) {
    SCOPED_TRACE(i);
    const TCoreImageDepthData& x = a.Boxes[i];
    const TCoreImageDepthData& y = b.Boxes[i];
    EXPECT_EQ(x.UpperDepth, y.UpperDepth);
    EXPECT_EQ(x.Depth, y.Depth);
    EXPECT_EQ(x.StartDepth, y.StartDepth);
    EXPECT_EQ(x.ConnectTop, y.ConnectTop);
    EXPECT_EQ(x.HeadingHeight, y.HeadingHeight);
    EXPECT_EQ(x.ConnectImageNumber, y.ConnectImageNumber);
    EXPECT_EQ(x.MeterCount, y.MeterCount);
    ASSERT_EQ(x.Images.size(), y.Images.size());
    for (std::size_t j = 0; j < x.Images.size(); ++j) {
      SCOPED_TRACE(j);
      const TCoreImageData& p = x.Images[j];
      const TCoreImageData& q = y.Images[j];
      EXPECT_EQ(p.FileName, q.FileName);
      EXPECT_EQ(p.Attribute, q.Attribute);
      EXPECT_EQ(p.BoxRangeSet, q.BoxRangeSet);
      EXPECT_TRUE(std::equal(std::begin(p.BoxRange), std::end(p.BoxRange), std::begin(q.BoxRange)));
      EXPECT_TRUE(std::equal(std::begin(p.FrameWidths), std::end(p.FrameWidths), std::begin(q.FrameWidths)));
      EXPECT_EQ(p.CutPerMeter, q.CutPerMeter);
      EXPECT_EQ(p.PartitionWidth, q.PartitionWidth);
      EXPECT_EQ(p.MeterCount, q.MeterCount);
      EXPECT_EQ(p.Brightness, q.Brightness);
      EXPECT_DOUBLE_EQ(p.ShotDateTime, q.ShotDateTime);
      // The values count days, so 1.0 / 86400 is one second.
      EXPECT_NEAR(p.FileDateTime, q.FileDateTime, 1.0 / 86400);  // the file's milliseconds are not kept
      EXPECT_EQ(p.ShotPlace, q.ShotPlace);
      EXPECT_EQ(p.Weather, q.Weather);
      EXPECT_EQ(p.Comment, q.Comment);
      // Both records must have a cut-out here, so the function suits lists in which each
      // photograph has one.
      ASSERT_TRUE(p.HasCutoffImage() && q.HasCutoffImage());
      EXPECT_EQ(p.CutoffImage.GetBitmap()->size(), q.CutoffImage.GetBitmap()->size());
    }
  }
}

// The width and height djpeg decodes the JPEG to; (-1, -1) when it cannot.
QSize DjpegSize(const QString& path) {
  QProcess djpeg;
  // djpeg writes a PNM whose second line holds width and height, as in "P6", "3800 2600", "255";
  // the first 40 bytes are enough for that. QList::value returns an empty text when a part is
  // missing, which becomes 0 instead of reading past the list.
  djpeg.start(u"djpeg"_s, {u"-pnm"_s, path});
  if (!djpeg.waitForFinished(60000) || djpeg.exitCode() != 0) return {-1, -1};
  const QList<QByteArray> header = djpeg.readAllStandardOutput().left(40).split('\n');
  const QList<QByteArray> size = header.value(1).split(' ');
  return {size.value(0).toInt(), size.value(1).toInt()};
}

// Three boxes of five camera-sized photographs, every fifth cut out at full size and the rest
// scaled, saved, reopened and saved three times.
TEST_F(CoreImageFile, CameraPhotographsSurviveRepeatedSavesByteForByte) {
  QStringList imported;
  TCoreImageDepthList list;
  list.BoringName = u"B-7"_s;
  list.LogFileName = Path(u"B-7.bdf"_s);
  // The linked log has to exist, or the load would report it missing, empty the link and so fail
  // the comparison of the records.
  ASSERT_TRUE(WriteBytes(list.LogFileName, "log"));
  QByteArray pictures[5];
  // Five encodings of 12 megapixels serve fifteen files; the shooting time put into each file
  // keeps their bytes apart.
  for (int k = 0; k < 5; ++k) pictures[k] = EncodedPicture(PatchedPicture(4000, 3000, {100 + 500 * k, 200}), "JPEG", 85);
  for (int b = 0; b < 3; ++b) {
    std::vector<TCoreImageData> photos;
    for (int p = 0; p < 5; ++p) {
      const QString path = Path(u"cam%1%2.jpg"_s.arg(b).arg(p));
      // For box 1 and photograph 2 this is 2021:05:11 10:12:00, the time checked after the loops.
      const QByteArray shot = u"2021:05:%1 10:%2:00"_s.arg(b + 10).arg(p + 10).toLatin1();
      ASSERT_TRUE(WriteBytes(path, WithExifShotDate(pictures[p], shot.constData())));
      imported.append(path);
      TCoreImageData photo = WithRange(Imported(path), 100, 200, 3900, 2800);
      photo.Attribute = p == 0 ? ciaAdopted : ciaOther;
      photo.Comment = u"箱%1"_s.arg(b + 1);
      if (p != 0) {  // the first gets its full size at save
        // A width of 1200 scales the 3800 x 2600 range to 2600 * 1200 / 3800 = 821 rows, the size
        // expected from djpeg at the end.
        ASSERT_TRUE(photo.MakeCutoffImage(1200));
      }
      photos.push_back(photo);
    }
    list.Boxes.push_back(Box(b * 5, b * 5 + 5, photos));
  }
  EXPECT_DOUBLE_EQ(list.Boxes[1].Images[2].ShotDateTime, ZrDateTimeValue(QDate(2021, 5, 11), QTime(10, 12, 0)));

  QStringList expectedNames{u"version"_s, u"data.zvcorepic"_s};
  for (int b = 1; b <= 3; ++b) {
    for (int p = 1; p <= 5; ++p) {
      const QString name = u"P%1_%2.jpg"_s.arg(b, 3, 10, QChar(u'0')).arg(p, 3, 10, QChar(u'0'));
      expectedNames << u"org/"_s + name << u"cutoff/"_s + name;
    }
  }
  expectedNames << u"file_list.json"_s;

  const QString cpd = Path(u"B-7.cpd"_s);
  TCoreImageDepthList current = list;
  for (int save = 0; save < 3; ++save) {
    SCOPED_TRACE(save);
    ASSERT_TRUE(SaveCoreImageFile(cpd, current));
    EXPECT_EQ(Names(cpd), expectedNames);
    // From index 2 on, the names alternate between a photograph and its cut-out, so 2 + 2 * i is
    // photograph i: i = 7 gives index 16, org/P002_003.jpg, imported from cam12.jpg.
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(Entry(cpd, expectedNames[2 + 2 * i]), ZrReadFileBytes(imported[i])) << imported[i].toStdString();
    }
    TZrMessageRecorder messages;
    TCoreImageDepthList reopened;
    ASSERT_TRUE(LoadCoreImageFile(cpd, reopened));
    EXPECT_EQ(messages.Count(), 0);
    // The save has filled the names and the missing cut-outs into current, so it can be compared
    // with what was read. The next round starts from the loaded list, so that a loss in one round
    // carries into the following ones.
    ExpectSameRecords(current, reopened);
    current = reopened;
  }
  // The cut-outs decode elsewhere at their sizes: 3800 x 2600 at full size, else 1200 wide.
  for (int p = 0; p < 5; ++p) {
    const QString file = Path(u"cut%1.jpg"_s.arg(p));
    ASSERT_TRUE(WriteBytes(file, Entry(cpd, u"cutoff/P002_00%1.jpg"_s.arg(p + 1))));
    EXPECT_EQ(DjpegSize(file), p == 0 ? QSize(3800, 2600) : QSize(1200, 821));
  }
}

}  // namespace

namespace {

// Held bytes stand only for the picture decoded from them: a re-cut cut-out and a replaced
// photograph are encoded anew.
TEST_F(CoreImageFile, ChangedPicturesAreEncodedAnew) {
  const QString a = JpegFile(u"a.jpg"_s, 400, 300);
  TCoreImageDepthList list;
  // Both records start from the same file and are then changed in different ways: one gets a new
  // cut-out, the other a new photograph.
  list.Boxes = {Box(0, 5, {WithRange(Imported(a), 0, 0, 399, 299), WithRange(Imported(a), 0, 0, 399, 299)})};
  const QString cpd = Path(u"B-1.cpd"_s);
  ASSERT_TRUE(SaveCoreImageFile(cpd, list));
  TCoreImageDepthList read;
  ASSERT_TRUE(LoadCoreImageFile(cpd, read));
  TCoreImageData& first = read.Boxes[0].Images[0];
  EXPECT_TRUE(first.ImageMatchesStream());
  EXPECT_TRUE(first.CutoffMatchesStream());
  // The new right edge reaches the picture through MakeCutoffImage, which cuts the range again.
  // With kNoValueInt for the width it is not scaled, so the result is 199 x 299.
  first.BoxRange[2] = 199;
  ASSERT_TRUE(first.MakeCutoffImage(kNoValueInt));
  EXPECT_FALSE(first.CutoffMatchesStream());
  TCoreImageData& second = read.Boxes[0].Images[1];
  second.Image.SetBitmap(std::make_shared<TBitmap>(PatchedPicture(100, 50)));
  EXPECT_FALSE(second.ImageMatchesStream());

  const QString again = Path(u"again.cpd"_s);
  ASSERT_TRUE(SaveCoreImageFile(again, read));
  // Photograph and cut-out are judged separately: the cut-out of the first was remade, yet its
  // photograph still goes out with the bytes it was read with.
  EXPECT_EQ(Entry(again, u"org/P001_001.jpg"_s), ZrReadFileBytes(a));
  TCoreImageDepthList reread;
  ASSERT_TRUE(LoadCoreImageFile(again, reread));
  EXPECT_EQ(reread.Boxes[0].Images[0].CutoffImage.GetBitmap()->size(), QSize(199, 299));
  EXPECT_NE(Entry(again, u"org/P001_002.jpg"_s), ZrReadFileBytes(a));
  TVarenGdiBitmap replaced;
  QByteArray work;
  TZipFile zip;
  ASSERT_TRUE(zip.Open(again, TZipFile::zmRead));
  ASSERT_TRUE(ReadZipImage(zip, u"org/P001_002.jpg"_s, work, replaced));
  EXPECT_EQ(replaced.GetBitmap()->size(), QSize(100, 50));
}

}  // namespace
