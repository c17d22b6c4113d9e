// The "data" element of the core-photo data: which element fills which field, the kinds and
// selection flags, the connected photograph of a box, and the write-back of shooting texts.
#include "Coreimagereader.h"

#include <gtest/gtest.h>

#include <functional>

#include "Borxmlio.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDateTime.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString E(const QString& name, const QString& text) { return CorePhotoElement(name, text); }
QString P(const QString& file, const QString& kind, const QString& extra = QString()) {
  return CorePhotoPhoto(file, kind, extra);
}
QString Box(const QString& elements, const QStringList& photos) { return CorePhotoBox(elements, photos); }
// Right and bottom are edges, not sizes: the reader derives the width as right - left and the
// height as bottom - top.
QString Range(int left, int top, int right, int bottom) {
  return E(u"コア写真_コア箱範囲_左端"_s, QString::number(left)) + E(u"コア写真_コア箱範囲_上端"_s, QString::number(top)) +
         E(u"コア写真_コア箱範囲_右端"_s, QString::number(right)) + E(u"コア写真_コア箱範囲_下端"_s, QString::number(bottom));
}

// The data document of the body, parsed.
bool Parse(const QString& body, TZrXmlNode& document) {
  QByteArray stream = CorePhotoUtf16(CorePhotoDataDocument(body));
  return ParseBorXml(stream, document);
}

// The time defaults to midnight, which is also what the reader gives a date that has no time.
double At(int y, int m, int d, int h = 0, int n = 0, int s = 0) { return ZrDateTimeValue(QDate(y, m, d), QTime(h, n, s)); }

// The order is that of the last three arguments of ReadDataElement, so {true, true, false} in a
// case reads as special, other, connected. An empty {} selects the adopted photographs alone.
struct Flags {
  bool special = false;
  bool other = false;
  bool connected = false;
};

// The body is either a run of boxes or a complete data content with its own box set; the loop at
// the end of the test tells them apart by the first tag.
struct ReadCase {
  const char* what;
  QString body;
  Flags flags;
  std::function<void(const TCoreImageReader&)> check;
};

// Each case parses its own document and uses a new reader, so nothing carries over from one case
// to the next.
TEST(CoreImageReaderData, ElementsFillTheRecords) {
  const QStringList threeKinds{P(u"a.jpg"_s, u"採用"_s), P(u"s.jpg"_s, u"特別"_s), P(u"o.jpg"_s, u"その他"_s)};
  const ReadCase cases[] = {
      {"kinds with all flags off", Box({}, threeKinds), {},
       [](const TCoreImageReader& r) {
         // Adopted photographs need no flag. The special and other ones are dropped here, not
         // filed under another kind.
         ASSERT_EQ(r.adoptedPhotos.size(), 1u);
         EXPECT_EQ(r.adoptedPhotos[0].fileName, u"a.jpg"_s);
         EXPECT_TRUE(r.specialPhotos.empty());
         EXPECT_TRUE(r.otherPhotos.empty());
         EXPECT_TRUE(r.connectedPhotos.empty());
       }},
      {"special and other on request", Box({}, threeKinds), {true, true, false},
       [](const TCoreImageReader& r) {
         ASSERT_EQ(r.specialPhotos.size(), 1u);
         EXPECT_EQ(r.specialPhotos[0].fileName, u"s.jpg"_s);
         ASSERT_EQ(r.otherPhotos.size(), 1u);
         EXPECT_EQ(r.otherPhotos[0].fileName, u"o.jpg"_s);
       }},
      {"connected photograph read even when its kind is not selected",
       Box(E(u"コア箱_連結画像番号"_s, u"1"_s), threeKinds), {false, false, true},
       [](const TCoreImageReader& r) {
         // The number counts from 0 within the box's photographs, whatever their kind: 1 is s.jpg.
         // The photograph goes to the connected list alone, so the special list stays empty while
         // its flag is off.
         ASSERT_EQ(r.connectedPhotos.size(), 1u);
         EXPECT_EQ(r.connectedPhotos[0].fileName, u"s.jpg"_s);
         EXPECT_TRUE(r.specialPhotos.empty());
         EXPECT_EQ(r.adoptedPhotos.size(), 1u);
       }},
      {"no connected photograph: empty number, number past the end, flag off, kind 不採用",
       CorePhotoBox(E(u"コア箱_連結画像番号"_s, QString()), threeKinds) + Box(E(u"コア箱_連結画像番号"_s, u"3"_s), threeKinds) +
           Box(E(u"コア箱_連結画像番号"_s, u"0"_s), {P(u"n.jpg"_s, u"不採用"_s)}),
       {true, true, true},
       [](const TCoreImageReader& r) {
         // The valid numbers for three photographs are 0 to 2, so 3 finds nothing. In the last box
         // the number is valid, but the kind 不採用 rules the photograph out. The two adopted records
         // are a.jpg from the first two boxes.
         EXPECT_TRUE(r.connectedPhotos.empty());
         EXPECT_EQ(r.adoptedPhotos.size(), 2u);
       }},
      {"connected number ignored without the flag", Box(E(u"コア箱_連結画像番号"_s, u"0"_s), threeKinds), {},
       [](const TCoreImageReader& r) { EXPECT_TRUE(r.connectedPhotos.empty()); }},
      {"start depth from the top depth cut to whole metres, or as given",
       Box(E(u"コア箱_上端深度"_s, u"7.80"_s) + E(u"コア箱_下端深度"_s, u"9.1"_s), {P(u"a.jpg"_s, u"採用"_s)}) +
           Box(E(u"コア箱_開始深度"_s, u"6.5"_s) + E(u"コア箱_上端深度"_s, u"7.80"_s), {P(u"b.jpg"_s, u"採用"_s)}),
       {},
       [](const TCoreImageReader& r) {
         ASSERT_EQ(r.adoptedPhotos.size(), 2u);
         // 7.80 m is cut to 7 m because the box has no start depth element. In the second box 6.5
         // m is given and stays uncut, although its top depth is 7.80 too.
         EXPECT_EQ(r.adoptedPhotos[0].startDepth.GetValue(), 700000);
         EXPECT_EQ(r.adoptedPhotos[0].topDepth.GetValue(), 780000);
         EXPECT_EQ(r.adoptedPhotos[0].bottomDepth.GetValue(), 910000);
         EXPECT_EQ(r.adoptedPhotos[1].startDepth.GetValue(), 650000);
       }},
      {"range elements: absent give 0, empty gives the no-value mark",
       Box({}, {P(u"a.jpg"_s, u"採用"_s),
                P(u"b.jpg"_s, u"採用"_s,
                  E(u"コア写真_コア箱範囲_左端"_s, u"10"_s) + E(u"コア写真_コア箱範囲_右端"_s, QString()) +
                      E(u"コア写真_コア箱範囲_上端"_s, u"5"_s) + E(u"コア写真_コア箱範囲_下端"_s, u"25"_s))}),
       {},
       [](const TCoreImageReader& r) {
         ASSERT_EQ(r.adoptedPhotos.size(), 2u);
         const TCoreImageInfo& a = r.adoptedPhotos[0];
         EXPECT_EQ(a.rangeLeft, 0);
         EXPECT_EQ(a.rangeTop, 0);
         EXPECT_EQ(a.rangeRight, 0);
         EXPECT_EQ(a.rangeBottom, 0);
         const TCoreImageInfo& b = r.adoptedPhotos[1];
         EXPECT_EQ(b.rangeLeft, 10);
         // An empty element is not the same as a missing one: code that calculates with the range
         // must expect the mark here, not 0. The height is unaffected, 25 - 5 = 20, as both of its
         // edges are present.
         EXPECT_EQ(b.rangeRight, kNoValueInt);
         EXPECT_EQ(b.rangeHeight, 20);
       }},
      {"metres per box: 5 by default, the box's 3, a photograph's own",
       Box({}, {P(u"a.jpg"_s, u"採用"_s)}) +
           Box(E(u"コア箱_コア箱のm数"_s, u"3"_s),
               {P(u"b.jpg"_s, u"採用"_s), P(u"c.jpg"_s, u"採用"_s, E(u"コア写真_コア箱のm数"_s, u"4"_s))}),
       {},
       [](const TCoreImageReader& r) {
         ASSERT_EQ(r.adoptedPhotos.size(), 3u);
         // The more specific value wins: the photograph's own element over the box's, and the
         // box's over the default of the record.
         EXPECT_EQ(r.adoptedPhotos[0].metersPerBox, 5);
         EXPECT_EQ(r.adoptedPhotos[1].metersPerBox, 3);
         EXPECT_EQ(r.adoptedPhotos[2].metersPerBox, 4);
       }},
      {"a photograph carries over what the one before it in the box left",
       Box({}, {P(u"a.jpg"_s, u"採用"_s, E(u"コア写真_コメント"_s, u"礫"_s) + E(u"コア写真_明度補正"_s, u"12"_s)),
                P(u"b.jpg"_s, u"採用"_s)}) +
           Box({}, {P(u"c.jpg"_s, u"採用"_s)}),
       {},
       [](const TCoreImageReader& r) {
         ASSERT_EQ(r.adoptedPhotos.size(), 3u);
         // One record is filled again and again within a box, so an element missing from b.jpg
         // leaves the value of a.jpg standing. Clearing the record between photographs would
         // change what existing containers read as.
         EXPECT_EQ(r.adoptedPhotos[1].comment, u"礫"_s);
         EXPECT_EQ(r.adoptedPhotos[1].brightness, 12);
         EXPECT_EQ(r.adoptedPhotos[2].comment, QString());  // a fresh record per box
       }},
      {"shooting and file dates and times",
       Box({}, {P(u"a.jpg"_s, u"採用"_s, E(u"コア写真_撮影日"_s, u"2019-07-05"_s) + E(u"コア写真_撮影時間"_s, u"14:30"_s) +
                                            E(u"ファイル_作成日"_s, u"2020/01/31"_s) + E(u"ファイル_作成時間"_s, u"9:05:30"_s)),
                P(u"b.jpg"_s, u"採用"_s, E(u"コア写真_撮影日"_s, u"2019-07-xx"_s)),
                P(u"c.jpg"_s, u"採用"_s, E(u"コア写真_撮影日"_s, QString()) + E(u"コア写真_撮影時間"_s, u"10:00"_s))}),
       {},
       [](const TCoreImageReader& r) {
         ASSERT_EQ(r.adoptedPhotos.size(), 3u);
         // Both separators, - and /, are accepted, as is an hour of one digit.
         EXPECT_EQ(r.adoptedPhotos[0].shotDateTime, At(2019, 7, 5, 14, 30));
         EXPECT_EQ(r.adoptedPhotos[0].fileDateTime, At(2020, 1, 31, 9, 5, 30));
         // The unreadable day xx becomes 1. The date replaces the carried-over value as a whole,
         // so the 14:30 of a.jpg does not survive.
         EXPECT_EQ(r.adoptedPhotos[1].shotDateTime, At(2019, 7, 1));  // a date without time: midnight
         // The time 10:00 of c.jpg is not applied either: without a date the value carried over
         // from b.jpg stays as it is, midnight included.
         EXPECT_EQ(r.adoptedPhotos[2].shotDateTime, At(2019, 7, 1));  // empty date: kept
       }},
      {"box and data settings",
       E(u"コア箱写真_画像幅"_s, u"640"_s) + E(u"深度タブ表示"_s, u"2"_s) + u"<コア箱セット>"_s +
           Box(E(u"コア箱_連結トップ"_s, u"1"_s) + E(u"コア箱_見出し高さ"_s, u"40"_s),
               {P(u"a.jpg"_s, u"採用"_s, Range(0, 0, 100, 60))}) +
           Box(E(u"コア箱_連結トップ"_s, u"-1"_s) + E(u"コア箱_見出し高さ"_s, QString()), {P(u"b.jpg"_s, u"採用"_s)}) +
           u"</コア箱セット>"_s,
       {},
       [](const TCoreImageReader& r) {
         EXPECT_EQ(r.imageWidth, 640);
         // The element holds 2, so the flag is not limited to the value 1.
         EXPECT_TRUE(r.depthTabVisible);
         ASSERT_EQ(r.adoptedPhotos.size(), 2u);
         EXPECT_TRUE(r.adoptedPhotos[0].connectTop);
         EXPECT_EQ(r.adoptedPhotos[0].headingHeight, 40);
         EXPECT_EQ(r.adoptedPhotos[0].rangeWidth, 100);
         // The box has no frames, partitions or metres element, so the five default rows divide
         // the full range height of 60. This also shows that the row layout is calculated as part
         // of reading.
         EXPECT_EQ(r.adoptedPhotos[0].rowHeight, 12);  // derived: 60 / 5 rows
         // A value of -1 counts as off; a plain test for non-zero would turn it on.
         EXPECT_FALSE(r.adoptedPhotos[1].connectTop);
         EXPECT_EQ(r.adoptedPhotos[1].headingHeight, kNoValueInt);
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The settings case brings its own box set because its first two elements belong beside the
    // set, not inside it. Wrapping it again would nest one set in another.
    const bool wrapped = c.body.startsWith(u"<コア箱>"_s);
    TZrXmlNode document;
    ASSERT_TRUE(Parse(wrapped ? CorePhotoBoxSet({c.body}) : c.body, document));
    TCoreImageReader reader;
    ASSERT_TRUE(reader.ReadDataElement(document.FindFirst(u"data"_s), c.flags.special, c.flags.other, c.flags.connected));
    // A failed ASSERT inside the check returns from the lambda alone, so the remaining cases still
    // run; the trace names the case that failed.
    c.check(reader);
  }
}

TEST(CoreImageReaderData, DataWithoutBoxSetReadsNothing) {
  TZrXmlNode document;
  // The x is no number and must read as off.
  ASSERT_TRUE(Parse(E(u"深度タブ表示"_s, u"x"_s), document));
  TCoreImageReader reader;
  // Set beforehand so that the change is visible: the settings beside the box set are read even
  // though the call then returns false.
  reader.depthTabVisible = true;
  EXPECT_FALSE(reader.ReadDataElement(document.FindFirst(u"data"_s), true, true, true));
  EXPECT_FALSE(reader.depthTabVisible);
  EXPECT_FALSE(reader.WriteShootingInfo(document.FindFirst(u"data"_s), {}));
}

// Records are matched by position: the nth record goes to the nth adopted photograph, counted
// across the boxes. Photographs of other kinds use up no record; if they did, the texts would land
// on the wrong pictures.
TEST(CoreImageReaderData, ShootingInfoGoesToTheAdoptedPhotographsInReadingOrder) {
  // The elements have to exist beforehand, as the write-back fills elements but does not create
  // them. The value old shows which ones were left untouched.
  const QString shot = E(u"コア写真_撮影日"_s, u"2000-01-01"_s) + E(u"コア写真_撮影時間"_s, u"00:00"_s) +
                       E(u"コア写真_撮影場所"_s, u"old"_s) + E(u"コア写真_天候"_s, u"old"_s) + E(u"コア写真_コメント"_s, u"old"_s);
  // Boxes with one, no and two adopted photographs, a special one among them, and a box
  // without a photograph list.
  const QString body = CorePhotoBoxSet({
      Box({}, {P(u"a.jpg"_s, u"採用"_s, shot)}),
      Box({}, {P(u"s.jpg"_s, u"特別"_s, shot)}),
      CorePhotoBox({}, {}, false),
      Box({}, {P(u"b.jpg"_s, u"採用"_s, shot), P(u"t.jpg"_s, u"その他"_s, shot), P(u"c.jpg"_s, u"採用"_s, shot)}),
  });
  TZrXmlNode document;
  ASSERT_TRUE(Parse(body, document));
  // One record each for a.jpg, b.jpg and c.jpg.
  std::vector<TCoreImageInfo> records(3);
  records[0].shotDateTime = At(2019, 7, 5, 14, 30, 45);
  records[0].shotPlace = u"一"_s;
  records[1].comment = u"二"_s;
  records[2].weather = u"三"_s;
  TCoreImageReader reader;
  ASSERT_TRUE(reader.WriteShootingInfo(document.FindFirst(u"data"_s), records));

  // The text is taken before the document is read again, so the format checks at the end see what
  // the write-back produced.
  QString text;
  ASSERT_TRUE(document.SaveToText(text, u"  "_s, false));
  ASSERT_TRUE(reader.ReadDataElement(document.FindFirst(u"data"_s), true, true, false));
  ASSERT_EQ(reader.adoptedPhotos.size(), 3u);
  const TCoreImageInfo& a = reader.adoptedPhotos[0];
  // The 45 seconds are lost because the time is stored as hours and minutes.
  EXPECT_EQ(a.shotDateTime, At(2019, 7, 5, 14, 30));  // written as 2019-07-05 and 14:30
  EXPECT_EQ(a.shotPlace, u"一"_s);
  // Empty fields are written as well and replace old. A caller that wants to keep a text has to
  // pass it back in the record.
  EXPECT_EQ(a.comment, QString());
  EXPECT_EQ(reader.adoptedPhotos[1].comment, u"二"_s);
  // The second record's date was left at its default, and that is written too, reading back as
  // 1899-12-30 at midnight.
  EXPECT_EQ(reader.adoptedPhotos[1].shotDateTime, At(1899, 12, 30));
  EXPECT_EQ(reader.adoptedPhotos[2].weather, u"三"_s);
  // Both kinds lie between adopted photographs or in a box of their own, so the writer passes them
  // on its way and must leave their texts alone.
  for (const auto* others : {&reader.specialPhotos, &reader.otherPhotos}) {
    ASSERT_EQ(others->size(), 1u);
    EXPECT_EQ(others->front().shotPlace, u"old"_s);
    EXPECT_EQ(others->front().shotDateTime, At(2000, 1, 1));
  }
  EXPECT_TRUE(text.contains(u"<コア写真_撮影日>2019-07-05</コア写真_撮影日>"_s));
  EXPECT_TRUE(text.contains(u"<コア写真_撮影時間>14:30</コア写真_撮影時間>"_s));
}

// One record for two photographs: b.jpg lies beyond the records and keeps its comment. The
// photograph a.jpg has no comment element, so new is not stored anywhere, yet the call still
// reports true.
TEST(CoreImageReaderData, FewerRecordsLeaveTheLaterPhotographsAndNoElementIsCreated) {
  const QString body = CorePhotoBoxSet({Box({}, {P(u"a.jpg"_s, u"採用"_s), P(u"b.jpg"_s, u"採用"_s, E(u"コア写真_コメント"_s, u"old"_s))})});
  TZrXmlNode document;
  ASSERT_TRUE(Parse(body, document));
  std::vector<TCoreImageInfo> records(1);
  records[0].comment = u"new"_s;
  TCoreImageReader reader;
  ASSERT_TRUE(reader.WriteShootingInfo(document.FindFirst(u"data"_s), records));
  QString text;
  ASSERT_TRUE(document.SaveToText(text, u"  "_s, false));
  EXPECT_EQ(text.count(u"コア写真_コメント"_s), 2);  // only b's start and end tag
  EXPECT_TRUE(text.contains(u"<コア写真_コメント>old</コア写真_コメント>"_s));
  EXPECT_FALSE(text.contains(u"コア写真_撮影日"_s));
}

}  // namespace
