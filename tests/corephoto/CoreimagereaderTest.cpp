// Opening a core-photo container, its photographs on demand and the write-back of the shooting
// information.
#include "Coreimagereader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Varengdipvcl.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDateTime.h"
#include "ZrTestSupport.h"
#include "ZrZipFile.h"
#include "Zrgengo.h"
#include "Zrsavebytempfile.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString E(const QString& name, const QString& text) { return CorePhotoElement(name, text); }

// A box with its top and bottom depth and photographs.
QString Box(const QString& top, const QString& bottom, const QStringList& photos) {
  return CorePhotoBox(E(u"コア箱_上端深度"_s, top) + E(u"コア箱_下端深度"_s, bottom), photos);
}

// A left edge of -1, as TwoBoxes uses for its first photograph, makes a range that the reader
// takes as invalid.
QString Range(int left, int top, int right, int bottom) {
  return E(u"コア写真_コア箱範囲_左端"_s, QString::number(left)) + E(u"コア写真_コア箱範囲_上端"_s, QString::number(top)) +
         E(u"コア写真_コア箱範囲_右端"_s, QString::number(right)) +
         E(u"コア写真_コア箱範囲_下端"_s, QString::number(bottom));
}

// Each test gets its own directory and reader. Members are destroyed in reverse order, so the
// reader goes before the directory that holds its container.
class CoreImageReader : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }
  // Hidden files are listed too, so a temporary file left behind by a save fails the comparison.
  // Sorting by name makes the lists comparable.
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

  // A container with two adopted photographs (the first with a stored cut-out), one special
  // and one other photograph, in two boxes.
  TCorePhotoFixture TwoBoxes() {
    // The sizes and colours differ so that a test can tell where an image came from: 50 x 20 in
    // green is the stored cut-out, 200 x 100 a whole photograph. P002_003.jpg and P003_001.jpg
    // have records but no stored file. The depths 0.5 and 12.0 m belong to a box without an
    // adopted photograph and lie outside the other boxes' range.
    TCorePhotoFixture f;
    f.AddPhoto(u"P001_001.jpg"_s, CorePhotoJpeg(200, 100), CorePhotoJpeg(50, 20, Qt::green, Qt::green));
    f.AddPhoto(u"P002_001.jpg"_s, CorePhotoJpeg(200, 100));
    f.AddPhoto(u"P002_002.jpg"_s, CorePhotoJpeg(60, 60));
    f.dataBody = CorePhotoBoxSet({
        Box(u"3.2"_s, u"4.0"_s, {CorePhotoPhoto(u"P001_001.jpg"_s, u"採用"_s, Range(-1, 0, 0, 0))}),
        Box(u"1.5"_s, u"2.8"_s,
            {CorePhotoPhoto(u"P002_001.jpg"_s, u"採用"_s, Range(90, 40, 130, 70)),
             CorePhotoPhoto(u"P002_002.jpg"_s, u"特別"_s), CorePhotoPhoto(u"P002_003.jpg"_s, u"その他"_s)}),
        Box(u"0.5"_s, u"12.0"_s, {CorePhotoPhoto(u"P003_001.jpg"_s, u"特別"_s)}),
    });
    return f;
  }

  QString Write(const TCorePhotoFixture& fixture, const QString& name = u"box.cpd"_s) {
    const QString path = PathOf(name);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(fixture.Write(path));
    return path;
  }

  QTemporaryDir dir;
  TCoreImageReader reader;
};

TEST_F(CoreImageReader, OpensOnlyWithAVersionOfThreeOrEightDigitsAndAFileList) {
  struct Case {
    std::optional<QByteArray> version;
    bool fileList;
    bool opens;
  };
  const Case cases[] = {
      {QByteArray("100"), true, true},  {QByteArray("10100000"), true, true}, {QByteArray("1010"), true, false},
      {QByteArray("abc"), true, false}, {std::nullopt, true, false},          {QByteArray("100"), false, false},
  };
  // The same reader is used throughout, so a refused container must also clear the two records
  // left by an earlier successful Open.
  for (const Case& c : cases) {
    TCorePhotoFixture f = TwoBoxes();
    f.version = c.version;
    f.writeFileList = c.fileList;
    const bool opened = reader.Open(Write(f));
    EXPECT_EQ(opened, c.opens) << (c.version ? c.version->constData() : "(none)") << c.fileList;
    EXPECT_EQ(reader.adoptedPhotos.size(), c.opens ? 2u : 0u);
  }
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"plain.cpd"_s), "no archive"));
  EXPECT_FALSE(reader.Open(PathOf(u"plain.cpd"_s)));
  EXPECT_FALSE(reader.Open(PathOf(u"missing.cpd"_s)));
}

TEST_F(CoreImageReader, EmptyFileListOpensWithRecordsButNoImages) {
  TCorePhotoFixture f = TwoBoxes();
  // The list is present but names no files, which is enough for Open. The archive still contains
  // the pictures, so the failures below show that images are looked up through the list.
  f.fileListBytes = QByteArray("{}");
  ASSERT_TRUE(reader.Open(Write(f)));
  ASSERT_EQ(reader.adoptedPhotos.size(), 2u);
  TVarenGdiBitmap bitmap;
  // This record has a valid range and a stored photograph, so the empty list is the one thing that
  // stops the read.
  EXPECT_FALSE(reader.ReadOrgImage(bitmap, reader.adoptedPhotos[1]));
  EXPECT_FALSE(reader.ReadCutoffImage(bitmap, reader.adoptedPhotos[0], true));
  EXPECT_FALSE(reader.ExtractOriginalPhoto(PathOf(u"out.jpg"_s), 0, cpkAdopted));
  EXPECT_FALSE(bitmap.GetBitmap());
  EXPECT_FALSE(QFile::exists(PathOf(u"out.jpg"_s)));
}

// Missing or unreadable data does not fail Open. Callers have to look at the records, not at the
// result, to know whether there is anything to show.
TEST_F(CoreImageReader, ContainerWithoutUsableDataOpensEmpty) {
  for (const int variant : {0, 1, 2}) {
    TCorePhotoFixture f = TwoBoxes();
    if (variant == 0) f.dataBody.reset();                                  // no entry
    if (variant == 1) f.dataBytes = QByteArray("<?xml broken");            // no XML
    if (variant == 2) f.dataBody = E(u"コア箱写真_画像幅"_s, u"640"_s);  // no box set
    ASSERT_TRUE(reader.Open(Write(f), true, true, true)) << variant;
    EXPECT_TRUE(reader.adoptedPhotos.empty());
    EXPECT_TRUE(reader.specialPhotos.empty());
    EXPECT_TRUE(reader.otherPhotos.empty());
    EXPECT_TRUE(reader.connectedPhotos.empty());
    // Without a box set the depths hold the no-value mark, unlike a box set without adopted
    // photographs, which leaves the start values of the search.
    EXPECT_TRUE(reader.topDepth.IsNoValue());
    EXPECT_TRUE(reader.bottomDepth.IsNoValue());
    // The three originals come from the file list, which is read independently of the data.
    EXPECT_EQ(reader.orgEntries.size(), 3);
  }
  // The reader still holds the last variant, whose width is read although its box set is missing.
  EXPECT_EQ(reader.imageWidth, 640);
}

TEST_F(CoreImageReader, DepthRangeComesFromTheAdoptedPhotographsOnly) {
  ASSERT_TRUE(reader.Open(Write(TwoBoxes()), true, true));
  EXPECT_EQ(reader.specialPhotos.size(), 2u);
  EXPECT_EQ(reader.otherPhotos.size(), 1u);
  // The smallest top is 1.5 m and the largest bottom 4.0 m. The box from 0.5 to 12.0 m must not
  // widen the range, even though its special photograph was read.
  EXPECT_EQ(reader.topDepth.GetValue(), 150000);
  EXPECT_EQ(reader.bottomDepth.GetValue(), 400000);

  TCorePhotoFixture other;
  other.dataBody = CorePhotoBoxSet({Box(u"1.0"_s, u"2.0"_s, {CorePhotoPhoto(u"a.jpg"_s, u"その他"_s)})});
  ASSERT_TRUE(reader.Open(Write(other, u"other.cpd"_s), false, true));
  EXPECT_EQ(reader.otherPhotos.size(), 1u);
  // With no adopted photograph the search keeps its start values, so top lies below bottom.
  // IsNoValue does not detect this state; a caller can recognise it by top being greater than
  // bottom.
  EXPECT_EQ(reader.topDepth.GetValue(), 1000000000);      // 10000 m
  EXPECT_EQ(reader.bottomDepth.GetValue(), -1000000000);  // -10000 m
}

TEST_F(CoreImageReader, CutoutIsTheStoredOneOrTheRangeCutFromThePhotograph) {
  ASSERT_TRUE(reader.Open(Write(TwoBoxes())));
  const TCoreImageInfo stored = reader.adoptedPhotos[0];  // invalid range, stored cut-out
  const TCoreImageInfo cut = reader.adoptedPhotos[1];     // range 90,40 - 130,70, no cut-out
  TVarenGdiBitmap bitmap;
  // A stored cut-out is read without looking at the range, which is why the invalid one does no
  // harm here.
  ASSERT_TRUE(reader.ReadCutoffImage(bitmap, stored, false));
  EXPECT_EQ(bitmap.GetBitmap()->size(), QSize(50, 20));
  EXPECT_FALSE(reader.ReadOrgImage(bitmap, stored));  // its range is invalid

  // The last argument allows the fallback to the photograph. Without it a missing cut-out is a
  // failure.
  EXPECT_FALSE(reader.ReadCutoffImage(bitmap, cut, false));
  ASSERT_TRUE(reader.ReadCutoffImage(bitmap, cut, true));
  const TSharedBitmap piece = bitmap.GetBitmap();
  // Right and bottom are exclusive: 130 - 90 = 40 wide and 70 - 40 = 30 high.
  EXPECT_EQ(piece->size(), QSize(cut.rangeWidth, cut.rangeHeight));
  EXPECT_EQ(piece->size(), QSize(40, 30));
  EXPECT_EQ(piece->format(), QImage::Format_RGB888);
  // The photograph changes from red to blue between x = 92 and x = 120. One pixel on either side
  // proves that the cut starts at the right column; the limit of 200 leaves room for JPEG losses.
  EXPECT_GT(qRed(piece->pixel(2, 10)), 200);   // photograph x 92: red half
  EXPECT_GT(qBlue(piece->pixel(30, 10)), 200);  // photograph x 120: blue half

  TCoreImageInfo empty = cut;
  // A range of width 0 has nothing to cut, and the bitmap keeps the piece from the previous call.
  empty.rangeRight = empty.rangeLeft;
  EXPECT_FALSE(reader.ReadCutoffImage(bitmap, empty, true));
  EXPECT_EQ(bitmap.GetBitmap(), piece);
  ASSERT_TRUE(reader.ReadOrgImage(bitmap, cut));
  // The range has to be valid but is not applied: the whole photograph comes back.
  EXPECT_EQ(bitmap.GetBitmap()->size(), QSize(200, 100));
}

TEST_F(CoreImageReader, GetImageAndGetCutImageTakeAKindAndAnIndexAndLeaveTheImageAloneOnFailure) {
  ASSERT_TRUE(reader.Open(Write(TwoBoxes())));
  const TSharedBitmap before = NewSharedBitmap(3, 3);
  TVarenGdiBitmap image;
  image.SetBitmap(before);
  // The handle is const, but the bitmap behind it is what GetCutImage replaces, so its size shows
  // whether a call wrote to it.
  const TSharedBitmap cut = NewSharedBitmap(3, 3);
  struct Case {
    std::int32_t kind;
    std::int32_t index;
  };
  // Kinds 0 and 4 lie outside the valid ones, and index 2 is one past the last adopted photograph.
  // The special list is empty because Open was called without its flag.
  for (const Case c : {Case{4, 0}, Case{0, 0}, Case{cpkAdopted, -1}, Case{cpkAdopted, 2}, Case{cpkSpecial, 0}}) {
    EXPECT_FALSE(reader.GetImage(c.kind, c.index, image, true)) << c.kind << " " << c.index;
    EXPECT_FALSE(reader.GetCutImage(c.kind, c.index, cut, 0, 0, 2, 2)) << c.kind << " " << c.index;
  }
  // The second adopted photograph has no stored cut-out: only the fallback reads it.
  EXPECT_FALSE(reader.GetImage(cpkAdopted, 1, image, false));
  // GetCutImage has no fallback argument and depends on a stored cut-out.
  EXPECT_FALSE(reader.GetCutImage(cpkAdopted, 1, cut, 0, 0, 2, 2));
  EXPECT_EQ(image.GetBitmap(), before);
  EXPECT_EQ(cut->size(), QSize(3, 3));

  ASSERT_TRUE(reader.GetImage(cpkAdopted, 1, image, true));
  EXPECT_EQ(image.GetBitmap()->size(), QSize(40, 30));
  ASSERT_TRUE(reader.GetImage(cpkAdopted, 0, image, false));
  EXPECT_EQ(image.GetBitmap()->size(), QSize(50, 20));
  // The stored cut-out of the first one, 50 x 20 and all green, cut to a band of it.
  ASSERT_TRUE(reader.GetCutImage(cpkAdopted, 0, cut, 0, 5, 50, 15));
  EXPECT_EQ(cut->size(), QSize(50, 10));
  EXPECT_EQ(cut->format(), QImage::Format_RGB888);
  EXPECT_GT(qGreen(cut->pixel(25, 5)), 200);
}

TEST_F(CoreImageReader, ExtractOriginalPhotoWritesOnlyAValidRecordToTheCallersFile) {
  TCorePhotoFixture f = TwoBoxes();
  ASSERT_TRUE(reader.Open(Write(f), true));
  const QString out = PathOf(u"out.jpg"_s);
  EXPECT_FALSE(reader.ExtractOriginalPhoto(out, 2, cpkAdopted));  // the sequence's length
  EXPECT_FALSE(reader.ExtractOriginalPhoto(out, -1, cpkAdopted));
  EXPECT_FALSE(reader.ExtractOriginalPhoto(out, 0, 0));
  EXPECT_FALSE(reader.ExtractOriginalPhoto(out, 0, 4));
  // The record of P003_001.jpg exists, but the container has no file for it.
  EXPECT_FALSE(reader.ExtractOriginalPhoto(out, 1, cpkSpecial));  // listed nowhere
  EXPECT_FALSE(QFile::exists(out));
  ASSERT_TRUE(reader.ExtractOriginalPhoto(out, 0, cpkSpecial));
  // Index 3 follows from the order of AddPhoto in TwoBoxes: original and cut-out of P001_001, the
  // original of P002_001, then this one. Comparing bytes shows that the picture is copied and not
  // encoded again.
  EXPECT_EQ(ZrReadFileBytes(out), f.entries[3].second);  // org/P002_002.jpg as stored
}

// Closing is harmless at any time, so callers need not keep track of whether Open succeeded.
TEST_F(CoreImageReader, CloseTwiceAndCloseUnopenedReportTrue) {
  TCoreImageReader fresh;
  EXPECT_TRUE(fresh.Close());
  EXPECT_TRUE(fresh.Close());
  ASSERT_TRUE(reader.Open(Write(TwoBoxes())));
  EXPECT_TRUE(reader.Close());
  EXPECT_TRUE(reader.Close());
  EXPECT_TRUE(reader.adoptedPhotos.empty());
  EXPECT_TRUE(reader.topDepth.IsNoValue());
  EXPECT_EQ(reader.orgEntries.size(), 3);  // the lists stay
}

TEST_F(CoreImageReader, RejectedDateFailsOpenAndReachesTheCallerOfReadAdoptedPhotos) {
  TCorePhotoFixture f;
  // Month 13 is rejected with an exception, whereas an unreadable day such as 2019-07-xx is read
  // as the first of the month.
  f.dataBody = CorePhotoBoxSet(
      {Box(u"1.0"_s, u"2.0"_s, {CorePhotoPhoto(u"a.jpg"_s, u"採用"_s, E(u"コア写真_撮影日"_s, u"x-13-1"_s))})});
  const QString path = Write(f);
  // Open turns the exception into false, while ReadAdoptedPhotos lets it through, so its callers
  // have to be ready to catch it.
  EXPECT_FALSE(reader.Open(path));
  EXPECT_TRUE(reader.adoptedPhotos.empty());
  std::vector<TCoreImageInfo> photos;
  EXPECT_THROW(reader.ReadAdoptedPhotos(path, photos), EZrDateConvertError);
  // The archive is closed on the way out of the exception too; otherwise the container would stay
  // open after the failed call.
  EXPECT_FALSE(reader.zipFile->IsOpen());
}

// The other tests read containers built by the fixture. This one comes from a different zip writer
// and has a Japanese file name, which must match between the data and the archive.
TEST_F(CoreImageReader, ContainerWrittenByPythonOpens) {
  ASSERT_TRUE(reader.Open(ZrTestDataPath(u"corephoto/python-written.cpd"_s), true, true, true));
  ASSERT_EQ(reader.adoptedPhotos.size(), 1u);
  const TCoreImageInfo& photo = reader.adoptedPhotos[0];
  EXPECT_EQ(photo.fileName, u"写真_001.jpg"_s);
  EXPECT_EQ(photo.topDepth.GetValue(), 120000);
  EXPECT_EQ(photo.comment, u"礫混じり"_s);
  EXPECT_EQ(reader.otherPhotos.size(), 1u);
  TVarenGdiBitmap bitmap;
  EXPECT_TRUE(reader.ReadOrgImage(bitmap, photo));
  EXPECT_TRUE(reader.ExtractOriginalPhoto(PathOf(u"out.jpg"_s), 0, cpkAdopted));
}

// ---- UpdateShootingInfo ----

TEST_F(CoreImageReader, ShootingInfoRoundTripKeepsEveryOtherEntryAndTheOldFileAsBak) {
  TCorePhotoFixture f = TwoBoxes();
  // The non-ASCII name checks that entry names survive the rewrite.
  f.AddPhoto(u"写真.jpg"_s, CorePhotoJpeg(8, 8));
  const QString path = Write(f);
  const QByteArray old = ZrReadFileBytes(path);
  std::vector<TCoreImageInfo> photos;
  ASSERT_TRUE(reader.ReadAdoptedPhotos(path, photos));
  ASSERT_EQ(photos.size(), 2u);
  // The photographs of TwoBoxes have no shooting elements and none are created, so this test is
  // about the archive around the data. ShootingInfoWrittenIsReadBack checks the values.
  photos[0].shotDateTime = ZrDateTimeValue(QDate(2019, 7, 5), QTime(14, 30, 45));
  photos[0].shotPlace = u"現場"_s;
  photos[1].weather = u"晴れ"_s;
  photos[1].comment = u"礫"_s;
  ASSERT_TRUE(reader.UpdateShootingInfo(path, photos));
  EXPECT_EQ(ZrReadFileBytes(PathOf(u"box.bak"_s)), old);
  // The container and its backup are the only files left; the temporary file of the save is gone.
  EXPECT_EQ(Files(), (QStringList{u"box.bak"_s, u"box.cpd"_s}));

  QList<TZipListingEntry> entries;
  // Python lists the result so that the check does not rest on the same zip code that wrote it.
  ASSERT_TRUE(ListZipWithPython(path, entries));
  QStringList names;
  for (const TZipListingEntry& e : entries) {
    names.append(e.name);
    // Method 8 is deflate, and bit 0x800 of the flags marks a name stored as UTF-8.
    EXPECT_EQ(e.method, 8) << e.name.toStdString();
    if (e.name == u"org/写真.jpg"_s) {
      EXPECT_NE(e.flags & 0x800, 0);
    }
  }
  // The order is compared as well: the rewritten data keeps its place after version, and the file
  // list stays at the end.
  EXPECT_EQ(names, (QStringList{u"version"_s, u"data.zvcorepic"_s, u"org/P001_001.jpg"_s, u"cutoff/P001_001.jpg"_s,
                                u"org/P002_001.jpg"_s, u"org/P002_002.jpg"_s, u"org/写真.jpg"_s,
                                u"file_list.json"_s}));
  TCoreImageReader again;
  ASSERT_TRUE(again.Open(path));
  ASSERT_EQ(again.adoptedPhotos.size(), 2u);
  TVarenGdiBitmap bitmap;
  EXPECT_TRUE(again.ReadCutoffImage(bitmap, again.adoptedPhotos[0], false));
}

TEST_F(CoreImageReader, ShootingInfoWrittenIsReadBack) {
  // The write-back needs these elements in place. The special photograph has them too, so a record
  // written to the wrong picture would show.
  const QString shot = E(u"コア写真_撮影日"_s, u"2018-01-02"_s) + E(u"コア写真_撮影時間"_s, u"08:00"_s) +
                       E(u"コア写真_撮影場所"_s, QString()) + E(u"コア写真_天候"_s, QString()) +
                       E(u"コア写真_コメント"_s, QString());
  TCorePhotoFixture f;
  f.dataBody = CorePhotoBoxSet({Box(u"1.0"_s, u"2.0"_s,
                                    {CorePhotoPhoto(u"a.jpg"_s, u"採用"_s, shot), CorePhotoPhoto(u"b.jpg"_s, u"特別"_s, shot),
                                     CorePhotoPhoto(u"c.jpg"_s, u"採用"_s, shot)})});
  const QString path = Write(f);
  std::vector<TCoreImageInfo> photos;
  ASSERT_TRUE(reader.ReadAdoptedPhotos(path, photos));
  ASSERT_EQ(photos.size(), 2u);
  // Only the second record is changed. The first goes back with the values just read, which is how
  // a caller keeps them.
  photos[1].shotDateTime = ZrDateTimeValue(QDate(2019, 7, 5), QTime(14, 30, 45));
  // The characters <, & and > have to be escaped in the XML and come back unchanged.
  photos[1].shotPlace = u"現場 <A&B>"_s;
  photos[1].weather = u"曇り"_s;
  photos[1].comment = u"礫"_s;
  ASSERT_TRUE(reader.UpdateShootingInfo(path, photos));

  TCoreImageReader again;
  ASSERT_TRUE(again.Open(path, true));
  ASSERT_EQ(again.adoptedPhotos.size(), 2u);
  const TCoreImageInfo& first = again.adoptedPhotos[0];
  const TCoreImageInfo& second = again.adoptedPhotos[1];
  EXPECT_EQ(first.shotDateTime, ZrDateTimeValue(QDate(2018, 1, 2), QTime(8, 0)));
  EXPECT_EQ(second.shotDateTime, ZrDateTimeValue(QDate(2019, 7, 5), QTime(14, 30)));
  EXPECT_EQ(second.shotPlace, u"現場 <A&B>"_s);
  EXPECT_EQ(second.weather, u"曇り"_s);
  EXPECT_EQ(second.comment, u"礫"_s);
  ASSERT_EQ(again.specialPhotos.size(), 1u);
  // b.jpg stands between the two adopted photographs and must keep its date, as it takes no
  // record.
  EXPECT_EQ(again.specialPhotos[0].shotDateTime, ZrDateTimeValue(QDate(2018, 1, 2), QTime(8, 0)));
}

TEST_F(CoreImageReader, ShootingInfoNotWrittenWhenNoTemporaryFileCanBeMade) {
  const QString path = Write(TwoBoxes());
  // An existing backup must survive a failed save: it may not be replaced before the new file is
  // complete.
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"box.bak"_s), "older backup"));
  const QByteArray old = ZrReadFileBytes(path);
  std::vector<TCoreImageInfo> photos;
  ASSERT_TRUE(reader.ReadAdoptedPhotos(path, photos));
  photos[0].comment = u"new"_s;
  // The hook returns false for the step that creates the temporary file, which makes that step
  // fail, and lets the others run.
  const TZrSaveStepHook previous = SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::CreateTemp; });
  const bool written = reader.UpdateShootingInfo(path, photos);
  // The hook is put back before the checks, so a failing one cannot leave it active for later
  // tests.
  SetSaveStepHook(previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(ZrReadFileBytes(path), old);
  EXPECT_EQ(ZrReadFileBytes(PathOf(u"box.bak"_s)), QByteArray("older backup"));
  EXPECT_EQ(Files(), (QStringList{u"box.bak"_s, u"box.cpd"_s}));
}

TEST_F(CoreImageReader, ShootingInfoNotWrittenWhenAnEntryCannotBeRead) {
  TCorePhotoFixture f = TwoBoxes();
  f.entries.append({u"broken.bin"_s, QByteArray(4000, 'z')});
  const QString path = Write(f);
  // Damage the deflated data of the last picture entry: its CRC or its inflation fails.
  QByteArray bytes = ZrReadFileBytes(path);
  // The name occurs twice, in the entry's local header and in the central directory. Searching
  // backwards from the first PK 01 02 signature finds the local one, which the entry's data
  // follows.
  const qsizetype header = bytes.lastIndexOf("broken.bin", bytes.indexOf("PK\x01\x02"));
  ASSERT_GT(header, 0);
  // The name is 10 characters long, so the loop starts right behind it and changes ten bytes. XOR
  // with a non-zero value alters each of them for certain.
  for (qsizetype i = header + 10; i < header + 20; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x55);
  ASSERT_TRUE(ZrWriteFileBytes(path, bytes));
  std::vector<TCoreImageInfo> photos;
  // Reading the records does not touch the damaged entry; the error appears when the update has to
  // copy it.
  ASSERT_TRUE(reader.ReadAdoptedPhotos(path, photos));
  EXPECT_FALSE(reader.UpdateShootingInfo(path, photos));
  EXPECT_EQ(ZrReadFileBytes(path), bytes);
  // No backup and no temporary file: the save gives up before it replaces anything.
  EXPECT_EQ(Files(), QStringList{u"box.cpd"_s});
}

TEST_F(CoreImageReader, ShootingInfoNeedsAVersionAndADataEntry) {
  std::vector<TCoreImageInfo> photos(1);
  TCorePhotoFixture f = TwoBoxes();
  f.version.reset();
  EXPECT_FALSE(reader.UpdateShootingInfo(Write(f, u"a.cpd"_s), photos));
  TCorePhotoFixture g = TwoBoxes();
  g.dataBody.reset();
  EXPECT_FALSE(reader.UpdateShootingInfo(Write(g, u"b.cpd"_s), photos));
  EXPECT_FALSE(reader.ReadAdoptedPhotos(PathOf(u"b.cpd"_s), photos));
  // Refused containers stay where they are, and no backup is made for them.
  EXPECT_EQ(Files(), (QStringList{u"a.cpd"_s, u"b.cpd"_s}));
}

}  // namespace
