// The viewer's core-photo link: its file list and state, the photographs' records and cut-outs,
// the JPEG pictures and the photo size and column width it computes.
#include "Logviewercoreimagemanager.h"

#include "CorePhotoBoxes.h"
#include "ZrTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every test starts with an empty folder and an empty link, so the file indices in a test count
// from 0 in the order of its own AddFile calls.
class CoreImageLink : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }
  // Writes the boxes as a container, adds it to the link and opens it.
  int AddBoxes(const QString& name, const QList<TCorePhotoBoxSpec>& boxes) {
    EXPECT_TRUE(WriteCorePhotoBoxes(PathOf(name), boxes));
    link.AddFile(PathOf(name));
    // Files are appended, so the last index belongs to the new container. The caller passes it to
    // Open before asking for photographs.
    return link.Count() - 1;
  }

  // Declared before the link and so destroyed after it: the link is gone, with any container it
  // still holds open, before the folder is deleted.
  QTemporaryDir dir;
  TLogViewerCoreImageManager link;
};

// The pixel size djpeg reads from the JPEG file ("P6 <w> <h> 255" of its PPM output).
QSize DjpegSize(const QString& path) {
  // Any failure, a missing djpeg included, gives an invalid size that equals no expected one, so
  // the test fails instead of passing unnoticed.
  QProcess djpeg;
  djpeg.start(u"djpeg"_s, {u"-pnm"_s, path});
  if (!djpeg.waitForFinished(30000) || djpeg.exitStatus() != QProcess::NormalExit || djpeg.exitCode() != 0)
    return QSize();
  // The header lies well within the first 64 bytes. Its line breaks become single spaces, and
  // pixel bytes caught behind it cannot disturb the words for width and height, which come before
  // them.
  const QList<QByteArray> words = djpeg.readAllStandardOutput().left(64).simplified().split(' ');
  if (words.size() < 3 || words.at(0) != "P6") return QSize();
  return QSize(words.at(1).toInt(), words.at(2).toInt());
}

TEST_F(CoreImageLink, PhotoSizeAndColumnWidthOfTheFixtureContainers) {
  const TCorePhotoBoxSpec five{u"0"_s, u"5"_s, 5, 1200, 1000};
  const TCorePhotoBoxSpec four{u"5"_s, u"9"_s, 4, 800, 600};
  TCorePhotoBoxSpec noMetres = five;
  noMetres.meters = 0;
  TCorePhotoBoxSpec negative = four;
  negative.meters = -1;
  struct Case {
    const char* what;
    QList<TCorePhotoBoxSpec> boxes;
    int size;
    int rowHeight;
    TCorePhotoWidthList groups;
    int width;  // at 1:100
  };
  // The row height is the picture's height over its metres, 1000 / 5 = 200. The width follows from
  // it: 1200 pixels at 200 a metre are 6 m, which at 1:100 take 6000 units. The groups list each
  // number of metres once, in the order of first appearance, even where it is 0 or negative.
  const Case cases[] = {
      {"4-metre boxes first, then 5-metre ones", {four, five, four, five}, 1200, 200, {{4, 800}, {5, 1200}}, 6000},
      {"5-metre boxes only", {five}, 1200, 200, {{5, 1200}}, 6000},
      {"no photographs", {}, -1, -7, {{9, 9}}, -1},
      {"no box with a positive number of metres", {noMetres, negative}, 0, 0, {{0, 1200}, {-1, 800}}, -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    const int index = AddBoxes(QString::number(n++) + u".cpd"_s, c.boxes);
    ASSERT_TRUE(link.Open(index)) << c.what;
    // Starting values that no container here produces, to show what the call writes. It appends to
    // the list without emptying it, so the {9, 9} is still in front and is taken off before the
    // comparison; without photographs, list and row height stay as they were.
    TCorePhotoWidthList groups{{9, 9}};
    int rowHeight = -7;
    EXPECT_EQ(link.GetPhotoSize(groups, rowHeight), c.size) << c.what;
    if (c.size != -1) groups.erase(groups.begin());
    EXPECT_EQ(groups, c.groups) << c.what;
    EXPECT_EQ(rowHeight, c.rowHeight) << c.what;
    EXPECT_EQ(link.GetColumnWidth(100), c.width) << c.what;
    EXPECT_TRUE(link.Close());
  }
  // 1:200 halves the width; closed, there is no width at all.
  ASSERT_TRUE(link.Open(0));
  EXPECT_EQ(link.GetColumnWidth(200), 3000);
  link.Close();
  TCorePhotoWidthList groups;
  int rowHeight = -7;
  EXPECT_EQ(link.GetPhotoSize(groups, rowHeight), -1);
  EXPECT_EQ(rowHeight, -7);
  EXPECT_EQ(link.GetColumnWidth(100), -1);
}

TEST_F(CoreImageLink, RecordsComeWithTheirRowCountsAndCutRectangles) {
  TCorePhotoBoxSpec divider{u"0"_s, u"5"_s, 5, 300, 200, 5, 30, 20};
  // The third box spans 3 m to 10 m but has 4 rows, so the count is not simply the difference of
  // the depths. The last picture is 200 high while its rectangle ends at 180: the cut can be
  // smaller than the picture. Right and bottom lie just past the last pixel.
  const int index = AddBoxes(u"rows.cpd"_s, {
                                                {u"3.20"_s, u"7.50"_s},
                                                {u"3.00"_s, u"8.00"_s},
                                                {u"3.00"_s, u"10.00"_s, 4},
                                                divider,
                                            });
  ASSERT_TRUE(link.Open(index));
  ASSERT_EQ(link.GetImageCount(), 4);
  struct Case {
    int rows;
    TCoreImageRect rect;
  };
  const Case cases[] = {{5, {0, 0, 120, 100}}, {5, {0, 0, 120, 100}}, {4, {0, 0, 120, 100}}, {5, {0, 0, 300, 180}}};
  for (int i = 0; i < 4; ++i) {
    TCoreImageInfo info;
    TCoreImageRect rect;
    ASSERT_TRUE(link.GetImageInfo(i, info, rect)) << i;
    EXPECT_EQ(info.GetRowCount(), cases[i].rows) << i;
    EXPECT_EQ(rect.left, cases[i].rect.left) << i;
    EXPECT_EQ(rect.top, cases[i].rect.top) << i;
    EXPECT_EQ(rect.right, cases[i].rect.right) << i;
    EXPECT_EQ(rect.bottom, cases[i].rect.bottom) << i;
  }
  TCoreImageInfo info;
  // Marked beforehand, to show that a refused index, here the first one past the end and -1,
  // leaves both the record and the rectangle untouched.
  info.fileName = u"kept"_s;
  TCoreImageRect rect{1, 2, 3, 4};
  EXPECT_FALSE(link.GetImageInfo(4, info, rect));
  EXPECT_FALSE(link.GetImageInfo(-1, info, rect));
  EXPECT_EQ(info.fileName, u"kept"_s);
  EXPECT_EQ(rect.bottom, 4);
}

TEST_F(CoreImageLink, OpenCloseClearAndTheFileList) {
  const QString broken = PathOf(u"broken.cpd"_s);
  ASSERT_TRUE(ZrWriteFileBytes(broken, "no zip archive"));
  // Adding checks nothing: the empty path, the file that is no archive and the missing one take
  // the indices 0, 1 and 2, and only Open turns them down. The good container added later
  // therefore gets index 3.
  link.AddFile(QString());
  link.AddFile(broken);
  link.AddFile(PathOf(u"missing.cpd"_s));
  EXPECT_EQ(link.CurrentIndex(), -1);
  EXPECT_TRUE(link.Close());  // nothing open
  for (int index : {-1, 0, 1, 2, 3}) {
    EXPECT_FALSE(link.Open(index)) << index;
    EXPECT_FALSE(link.IsOpen()) << index;
    EXPECT_EQ(link.GetImageCount(), 0) << index;
  }
  EXPECT_EQ(link.CurrentIndex(), -1);

  const int good = AddBoxes(u"good.cpd"_s, {{u"0"_s, u"5"_s}, {u"5"_s, u"10"_s}});
  ASSERT_TRUE(link.Open(good));
  EXPECT_TRUE(link.IsOpen());
  EXPECT_EQ(link.CurrentIndex(), 3);
  EXPECT_EQ(link.GetImageCount(), 2);
  // A failed open closes what was open; the current index stays with the last file opened.
  EXPECT_FALSE(link.Open(1));
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(link.CurrentIndex(), 3);
  ASSERT_TRUE(link.Open(good));
  // Clear also closes the open container, but the current index stays at 3 with no file left in
  // the list. IsOpen, not the index, tells whether there is something to read.
  link.Clear();
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(link.Count(), 0);
  EXPECT_EQ(link.CurrentIndex(), 3);
  EXPECT_EQ(link.GetImageCount(), 0);

  link.AddFile(QString::fromLatin1("a.cpd"));
  // Setting a path replaces an existing entry and never adds one: the index just past the end and
  // -1 are ignored without an error.
  link.SetFilePath(1, u"b.cpd"_s);
  link.SetFilePath(-1, u"b.cpd"_s);
  EXPECT_EQ(link.Count(), 1);
  EXPECT_EQ(link.GetFilePath(0), u"a.cpd"_s);
  EXPECT_EQ(link.GetFilePath(1), QString());
  EXPECT_EQ(link.GetFile(1), nullptr);
  TCoreImageFile* entry = link.GetFile(0);
  ASSERT_NE(entry, nullptr);
  // Each fromLatin1 call builds a buffer of its own, so an unchanged address shows that the entry
  // kept its old string rather than taking the equal new one.
  const QChar* held = entry->GetPath().constData();
  entry->SetPath(QString::fromLatin1("a.cpd"));
  EXPECT_EQ(entry->GetPath().constData(), held);  // an equal path is not taken
  entry->SetPath(u"c.cpd"_s);
  EXPECT_EQ(link.GetFilePath(0), u"c.cpd"_s);
}

TEST_F(CoreImageLink, GetImageGivesTheCutOutCroppedToItsRows) {
  TCorePhotoBoxSpec rows{u"0"_s, u"5"_s, 5, 300, 200, 30, 30, 20};
  TCorePhotoBoxSpec unreadable{u"5"_s, u"10"_s};
  unreadable.cutoff = false;
  const int index = AddBoxes(u"cut.cpd"_s, {rows, unreadable});
  // The slot begins with a real bitmap, so that the refusals below can be seen to leave it alone;
  // a success puts another bitmap in its place.
  const TSharedBitmap before = NewSharedBitmap(2, 2);
  TSharedBitmap slot = before;
  EXPECT_FALSE(link.GetImage(slot, 0));  // closed
  ASSERT_TRUE(link.Open(index));
  EXPECT_FALSE(link.GetImage(slot, -1));
  EXPECT_FALSE(link.GetImage(slot, 2));
  EXPECT_FALSE(link.GetImage(slot, 1));  // no stored cut-out
  EXPECT_EQ(slot, before);
  ASSERT_TRUE(link.GetImage(slot, 0));
  ASSERT_NE(slot, before);
  EXPECT_EQ(slot->size(), QSize(300, 160));  // rows 20..180
  EXPECT_EQ(slot->format(), QImage::Format_RGB888);
  EXPECT_GT(qRed(slot->pixel(10, 80)), 200);
  EXPECT_GT(qBlue(slot->pixel(290, 80)), 200);
}

TEST_F(CoreImageLink, SaveImageAsJpegWritesTheCutRectangleThatDjpegDecodes) {
  TCorePhotoBoxSpec rows{u"0"_s, u"5"_s, 5, 300, 200, 30, 30, 20};
  TCorePhotoBoxSpec unreadable{u"5"_s, u"10"_s};
  unreadable.cutoff = false;
  const int index = AddBoxes(u"save.cpd"_s, {rows, unreadable});
  const QString first = PathOf(u"out-0000.jpg"_s);
  const QString second = PathOf(u"out-0001.jpg"_s);
  EXPECT_FALSE(link.SaveImageAsJpeg(0, first));  // closed
  EXPECT_FALSE(QFile::exists(first));
  ASSERT_TRUE(link.Open(index));
  // Neither the box without a stored cut-out nor the index past the end may leave a file behind,
  // not even an empty one.
  EXPECT_FALSE(link.SaveImageAsJpeg(1, second));
  EXPECT_FALSE(link.SaveImageAsJpeg(2, second));
  EXPECT_FALSE(QFile::exists(second));
  // Missing folders are not created; the save just fails.
  EXPECT_FALSE(link.SaveImageAsJpeg(0, PathOf(u"no/such/folder/x.jpg"_s)));
  ASSERT_TRUE(link.SaveImageAsJpeg(0, first));
  EXPECT_EQ(DjpegSize(first), QSize(300, 160));
}

}  // namespace
