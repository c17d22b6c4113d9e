// The core photo data document: the reader's handling of present, absent, empty and invalid
// elements, the older container layout, the entry names, and the writer held against it.
#include "Coreimagexml.h"

#include "Borxmlio.h"
#include "Coreimagedepthdata.h"
#include "ZrCorePhotoFixture.h"
#include "ZrDateTime.h"
#include "Zrgengo.h"
#include "Zrxmldata.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::int32_t kCurrentVersion = 10100000;

// Parses the document around the body and reads its root into the list.
bool ReadBody(const QString& body, TCoreImageDepthList& list, std::int32_t version = kCurrentVersion) {
  QByteArray bytes = CorePhotoUtf16(CorePhotoDataDocument(body));
  TZrXmlNode document;
  if (!ParseBorXml(bytes, document)) throw std::runtime_error("document does not parse");
  return ReadCoreImageDataXml(document.FindFirst(u"data"_s), list, version);
}

QByteArray WriteDocument(const TCoreImageDepthList& list) {
  TZrXmlNode document;
  document.InitDocument(1, 0, 1);
  document.AddDocType(u"ZVCOREPIC0100.DTD"_s, u"data"_s);
  TZrXmlNode* root = document.AddChild(u"data"_s);
  root->Attribute.SetValue(u"DTD_version"_s, u"1.00"_s);
  EXPECT_TRUE(WriteCoreImageDataXml(root, list));
  QByteArray stream;
  EXPECT_TRUE(SaveBorXmlStream(stream, document, true));
  return stream;
}

QString E(const QString& name, const QString& text) { return CorePhotoElement(name, text); }

// One box set holding one box of the elements, holding one photograph of the elements.
QString OnePhoto(const QString& photoElements, const QString& boxElements = QString()) {
  return CorePhotoBoxSet({CorePhotoBox(boxElements, {E(u"コア写真"_s, photoElements)})});
}

double At(int y, int m, int d, int h = 0, int n = 0, int s = 0) { return ZrDateTimeValue(QDate(y, m, d), QTime(h, n, s)); }

struct ReadCase {
  const char* what;
  QString body;
  std::int32_t version;
  bool result;
  std::function<void(const TCoreImageDepthList&)> check;
};

TEST(CoreImageXml, ReadsPresentAbsentEmptyAndInvalidElementsAsTheDocumentRules) {
  const QString box5to830 = E(u"コア箱_上端深度"_s, u"5.00"_s) + E(u"コア箱_下端深度"_s, u"8.30"_s);
  const QString box5to12 = E(u"コア箱_上端深度"_s, u"5.00"_s) + E(u"コア箱_下端深度"_s, u"12.00"_s);
  const QString box5to5 = E(u"コア箱_上端深度"_s, u"5.00"_s) + E(u"コア箱_下端深度"_s, u"5.00"_s);
  const QString standard5 = E(u"コア箱の標準m数"_s, u"5"_s);
  const QString withPhoto = E(u"コア箱_コア箱のm数"_s, u"3"_s);
  const auto oldBoxes = [&](bool photo) {
    const QStringList photos = photo ? QStringList{CorePhotoPhoto(u"P.jpg"_s, u"採用"_s)} : QStringList{};
    return standard5 + CorePhotoBoxSet({CorePhotoBox(box5to830 + withPhoto, photos),
                                        CorePhotoBox(box5to12 + withPhoto, photos),
                                        CorePhotoBox(box5to5 + withPhoto, photos)});
  };
  const std::vector<ReadCase> cases = {
      {"a set without boxes", CorePhotoBoxSet({}), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) { EXPECT_TRUE(l.Boxes.empty()); }},
      {"no box set: the root values still read", E(u"ボーリング名"_s, u"B-1"_s), kCurrentVersion, false,
       [](const TCoreImageDepthList& l) {
         EXPECT_TRUE(l.Boxes.empty());
         EXPECT_EQ(l.BoringName, u"B-1"_s);
       }},
      {"a box of only its upper depth", CorePhotoBoxSet({CorePhotoBox(E(u"コア箱_上端深度"_s, u"12.50"_s), {}, false)}),
       kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         const TCoreImageDepthData& b = l.Boxes.at(0);
         EXPECT_EQ(b.UpperDepth, TDepth(12.5));
         EXPECT_TRUE(b.Depth.IsNoValue());
         EXPECT_EQ(b.StartDepth, TDepth(12.0));
         EXPECT_EQ(b.MeterCount, 5);
         EXPECT_TRUE(b.Images.empty());
       }},
      {"version 100 boxes without photographs take metres from their range", oldBoxes(false), 100, true,
       [](const TCoreImageDepthList& l) {
         ASSERT_EQ(l.Boxes.size(), 3u);
         EXPECT_EQ(l.Boxes[0].StartDepth, TDepth(5.0));
         EXPECT_EQ(l.Boxes[0].MeterCount, 4);
         EXPECT_EQ(l.Boxes[1].MeterCount, 7);
         EXPECT_EQ(l.Boxes[2].MeterCount, 5);
       }},
      {"version 100 boxes with a photograph keep their metres", oldBoxes(true), 100, true,
       [](const TCoreImageDepthList& l) {
         for (const auto& b : l.Boxes) EXPECT_EQ(b.MeterCount, 3);
       }},
      {"current boxes keep their metres", oldBoxes(false), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         for (const auto& b : l.Boxes) EXPECT_EQ(b.MeterCount, 3);
       }},
      {"the photograph takes the box's metres",
       OnePhoto(E(u"コア写真_コア箱のm数"_s, u"3"_s), E(u"コア箱_コア箱のm数"_s, u"4"_s)), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) { EXPECT_EQ(l.Boxes.at(0).Images.at(0).MeterCount, 4); }},
      {"attributes", CorePhotoBoxSet({CorePhotoBox({}, {CorePhotoPhoto(u"a"_s, u"不採用"_s), CorePhotoPhoto(u"b"_s, u"無設定"_s),
                                                        CorePhotoPhoto(u"c"_s, u"不明"_s), CorePhotoPhoto(u"d"_s, u"特別"_s),
                                                        CorePhotoPhoto(u"e"_s, u"その他"_s)})}),
       kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         const auto& i = l.Boxes.at(0).Images;
         ASSERT_EQ(i.size(), 5u);
         EXPECT_EQ(i[0].Attribute, 0);
         EXPECT_EQ(i[1].Attribute, 0);
         EXPECT_EQ(i[2].Attribute, 0);
         EXPECT_EQ(i[3].Attribute, 3);
         EXPECT_EQ(i[4].Attribute, 2);
         EXPECT_EQ(i[0].FileName, u"a"_s);
       }},
      {"paper 210", E(u"用紙幅"_s, u"210"_s) + CorePhotoBoxSet({}), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) { EXPECT_EQ(l.PaperWidth, 1); }},
      {"paper A4", E(u"用紙幅"_s, u"A4"_s) + CorePhotoBoxSet({}), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) { EXPECT_EQ(l.PaperWidth, 1); }},
      {"paper empty", u"<用紙幅 />"_s + CorePhotoBoxSet({}), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) { EXPECT_EQ(l.PaperWidth, 1); }},
      {"paper 297", E(u"用紙幅"_s, u"297"_s) + CorePhotoBoxSet({}), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) { EXPECT_EQ(l.PaperWidth, 2); }},
      {"connect-top texts",
       CorePhotoBoxSet({CorePhotoBox(E(u"コア箱_連結トップ"_s, u"2"_s), {}), CorePhotoBox(E(u"コア箱_連結トップ"_s, u"-1"_s), {}),
                        CorePhotoBox(E(u"コア箱_連結トップ"_s, u"yes"_s), {})}),
       kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         ASSERT_EQ(l.Boxes.size(), 3u);
         EXPECT_TRUE(l.Boxes[0].ConnectTop);
         EXPECT_FALSE(l.Boxes[1].ConnectTop);
         EXPECT_FALSE(l.Boxes[2].ConnectTop);
       }},
      {"a range edge absent reads 0, empty reads unset", OnePhoto(u"<コア写真_コア箱範囲_上端 />"_s), kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         const auto& p = l.Boxes.at(0).Images.at(0);
         EXPECT_EQ(p.BoxRange[0], 0);  // left absent
         EXPECT_EQ(p.BoxRange[1], kNoValueInt);
       }},
      {"short date and time forms",
       OnePhoto(E(u"コア写真_撮影日"_s, u"2019-4-5"_s) + E(u"コア写真_撮影時間"_s, u"9:05:30"_s) +
                E(u"ファイル_作成日"_s, u"abc-4-5"_s)),
       kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         const auto& p = l.Boxes.at(0).Images.at(0);
         EXPECT_DOUBLE_EQ(p.ShotDateTime, At(2019, 4, 5, 9, 5, 30));
         EXPECT_DOUBLE_EQ(p.FileDateTime, At(2000, 4, 5));
       }},
      {"a time without its date is ignored, an empty date reads nothing",
       OnePhoto(E(u"コア写真_撮影時間"_s, u"9:05:30"_s) + u"<ファイル_作成日 />"_s + E(u"ファイル_作成時間"_s, u"bad"_s)),
       kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         const auto& p = l.Boxes.at(0).Images.at(0);
         EXPECT_EQ(p.ShotDateTime, 0);
         EXPECT_EQ(p.FileDateTime, 0);
       }},
      {"a depth of 1.2.3 or abc is unset and derives no start",
       CorePhotoBoxSet({CorePhotoBox(E(u"コア箱_上端深度"_s, u"1.2.3"_s), {}), CorePhotoBox(E(u"コア箱_上端深度"_s, u"abc"_s), {})}),
       kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         for (const auto& b : l.Boxes) {
           EXPECT_TRUE(b.UpperDepth.IsNoValue());
           EXPECT_TRUE(b.StartDepth.IsNoValue());
         }
       }},
      {"elements in any order, unknown ones ignored",
       CorePhotoBoxSet({}) + E(u"未知"_s, u"x"_s) + E(u"コア箱の標準m数"_s, u"3"_s) + u"<コア箱写真_画像幅 />"_s, kCurrentVersion, true,
       [](const TCoreImageDepthList& l) {
         EXPECT_EQ(l.StandardMeterCount, 3);
         EXPECT_EQ(l.ImageWidth, kNoValueInt);
         EXPECT_EQ(l.ReferenceWidth, 77);  // absent: the current value stays
         EXPECT_EQ(l.LogFileName, u"kept.bdf"_s);
       }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    TCoreImageDepthList list;
    list.ReferenceWidth = 77;
    list.LogFileName = u"kept.bdf"_s;
    list.Boxes.resize(2);  // the boxes are always replaced
    EXPECT_EQ(ReadBody(c.body, list, c.version), c.result);
    c.check(list);
  }
}

TEST(CoreImageXml, UnconvertibleDatesAndTimesThrowAndKeepTheBoxesBefore) {
  for (const QString& bad : {E(u"コア写真_撮影日"_s, u"2019-13-1"_s), E(u"コア写真_撮影日"_s, u"April"_s),
                             E(u"コア写真_撮影日"_s, u"2019-04-05"_s) + E(u"コア写真_撮影時間"_s, u"25:00:00"_s)}) {
    SCOPED_TRACE(bad.toStdString());
    TCoreImageDepthList list;
    const QString body = CorePhotoBoxSet({CorePhotoBox({}, {}), CorePhotoBox({}, {E(u"コア写真"_s, bad)})});
    EXPECT_THROW(ReadBody(body, list), EZrDateConvertError);
    EXPECT_EQ(list.Boxes.size(), 1u);
  }
}

TEST(CoreImageXml, EntryNamesHaveAtLeastThreeDigits) {
  EXPECT_EQ(CorePhotoEntryName(CoreBoxEntryPrefix(0), 1), u"P001_002.jpg"_s);
  EXPECT_EQ(CorePhotoEntryName(CoreBoxEntryPrefix(1), 0), u"P002_001.jpg"_s);
  EXPECT_EQ(CorePhotoEntryName(CoreBoxEntryPrefix(0), 999), u"P001_1000.jpg"_s);
  EXPECT_EQ(CoreBoxEntryPrefix(999), u"P1000_"_s);
}

// A set with every field away from its default, an unset one and texts needing escapes.
TCoreImageDepthList FullList() {
  TCoreImageDepthList list;
  list.StandardMeterCount = 4;
  list.ImageWidth = 1200;
  list.PaperWidth = 2;
  list.ShowDepthTab = true;
  list.ConnectOverlap = 12;
  list.LogFileName = u"/data/B-1 <a&b>.bdf"_s;
  list.BoringName = u"B-1"_s;
  TCoreImageDepthData box;
  box.UpperDepth = TDepth(-0.25);
  box.Depth = TDepth(0.005);
  box.ConnectTop = true;
  box.MeterCount = 4;
  box.StartDepth = TDepth(-1.0);
  TCoreImageData photo;
  photo.FileName = u"imported.jpg"_s;
  photo.Attribute = 1;
  photo.BoxRangeSet = true;
  photo.BoxRange[0] = 10;
  photo.BoxRange[1] = kNoValueInt;
  photo.BoxRange[2] = 300;
  photo.BoxRange[3] = 200;
  photo.FrameWidths[2] = 5;
  photo.CutPerMeter = true;
  photo.Brightness = -20;
  photo.MeterCount = 4;
  photo.ShotDateTime = At(2019, 4, 5, 9, 5, 30) + 0.4 / 86400;  // milliseconds are lost
  photo.ShotPlace = u"現場 \"A\""_s;
  photo.Comment = u"一行目\n二行目"_s;
  box.Images = {photo, photo};
  TCoreImageDepthData empty;
  empty.UpperDepth = TDepth();  // reading derives no start depth from it
  list.Boxes = {box, empty};
  return list;
}

TEST(CoreImageXml, WrittenReadAndWrittenAgainGivesTheSameBytes) {
  const TCoreImageDepthList list = FullList();
  QByteArray first = WriteDocument(list);
  // What reading changes: an unknown attribute, the photograph's own metres.
  {
    TCoreImageDepthList changed = list;
    changed.Boxes[0].Images[1].Attribute = 7;
    changed.Boxes[0].Images[1].MeterCount = 3;
    QByteArray bytes = WriteDocument(changed);
    TZrXmlNode document;
    ASSERT_TRUE(ParseBorXml(bytes, document));
    TCoreImageDepthList read;
    ASSERT_TRUE(ReadCoreImageDataXml(document.FindFirst(u"data"_s), read, kCurrentVersion));
    EXPECT_EQ(read.Boxes.at(0).Images.at(1).Attribute, 0);
    EXPECT_EQ(read.Boxes.at(0).Images.at(1).MeterCount, 4);
    TCoreImageDepthList expected = list;
    expected.Boxes[0].Images[1].Attribute = 0;
    EXPECT_EQ(WriteDocument(read), WriteDocument(expected));
  }
  ASSERT_TRUE(first.startsWith("\xFF\xFE<\0?\0x\0m\0l\0"_ba));
  TZrXmlNode document;
  QByteArray parsed = first;
  ASSERT_TRUE(ParseBorXml(parsed, document));
  TCoreImageDepthList read;
  ASSERT_TRUE(ReadCoreImageDataXml(document.FindFirst(u"data"_s), read, kCurrentVersion));
  const QByteArray second = WriteDocument(read);
  EXPECT_EQ(second, first);

  const auto& p = read.Boxes.at(0).Images.at(1);
  EXPECT_EQ(p.FileName, u"P001_002.jpg"_s);
  EXPECT_EQ(p.Attribute, 1);
  EXPECT_EQ(p.BoxRange[1], kNoValueInt);
  EXPECT_EQ(p.BoxRange[2], 300);
  EXPECT_EQ(p.FrameWidths[2], 5);
  EXPECT_EQ(p.MeterCount, 4);  // the box's
  EXPECT_DOUBLE_EQ(p.ShotDateTime, At(2019, 4, 5, 9, 5, 30));
  EXPECT_EQ(p.ShotPlace, u"現場 \"A\""_s);
  EXPECT_EQ(read.LogFileName, u"/data/B-1 <a&b>.bdf"_s);
  EXPECT_EQ(read.Boxes.at(0).UpperDepth.GetText(), u"-0.25"_s);
  EXPECT_EQ(read.Boxes.at(0).Depth.GetText(), u"0.00"_s);
  EXPECT_EQ(read.PaperWidth, 2);

  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(first.constData() + 2), (first.size() - 2) / 2);
  EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<!DOCTYPE data SYSTEM \"ZVCOREPIC0100.DTD\">\r\n"
                              u"<data DTD_version=\"1.00\">\r\n"_s))
      << text.left(200).toStdString();
  EXPECT_TRUE(text.contains(u"\r\n  <コア箱セット>\r\n"_s));
  EXPECT_TRUE(text.contains(u"<コア写真_コア箱範囲_上端 />"_s));
  EXPECT_TRUE(text.contains(u"<コア箱_コア写真 />"_s));  // the empty second box
  EXPECT_FALSE(text.contains(u"\n\n"_s));
}

}  // namespace
