#include "Coreimagexml.h"

#include "Boriohelper.h"
#include "Coreimagedepthdata.h"
#include "Depthclassutil.h"
#include "Varennumutil.h"
#include "ZrDateTime.h"
#include "Zrgengo.h"
#include "Zrxmldata.h"

#include <QDate>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// The root's children.
const QString kStandardMeters = u"コア箱の標準m数"_s;
const QString kImageWidth = u"コア箱写真_画像幅"_s;
const QString kReferenceWidth = u"コア箱写真_基準幅"_s;
const QString kPaperWidth = u"用紙幅"_s;
const QString kDepthTab = u"深度タブ表示"_s;
const QString kTrimEnd = u"末尾切り落とし"_s;
const QString kConnectOverlap = u"コア箱_連結重ね合わせ量"_s;
const QString kLogFileName = u"柱状図ファイル名"_s;
const QString kBoringName = u"ボーリング名"_s;
const QString kBoxSet = u"コア箱セット"_s;
// A box's children.
const QString kBox = u"コア箱"_s;
const QString kBoxTop = u"コア箱_上端深度"_s;
const QString kBoxBottom = u"コア箱_下端深度"_s;
const QString kBoxConnectTop = u"コア箱_連結トップ"_s;
const QString kBoxHeadingHeight = u"コア箱_見出し高さ"_s;
const QString kBoxConnectImage = u"コア箱_連結画像番号"_s;
const QString kBoxMeters = u"コア箱_コア箱のm数"_s;
const QString kBoxStartDepth = u"コア箱_開始深度"_s;
const QString kBoxPhotos = u"コア箱_コア写真"_s;
// A photograph's children.
const QString kPhoto = u"コア写真"_s;
const QString kFileName = u"コア写真_ファイル名"_s;
const QString kAttribute = u"コア写真_属性"_s;
const QString kRangeSet = u"コア写真_コア箱範囲設定"_s;
const QString kRange[4] = {u"コア写真_コア箱範囲_上端"_s, u"コア写真_コア箱範囲_左端"_s,
                           u"コア写真_コア箱範囲_右端"_s, u"コア写真_コア箱範囲_下端"_s};
const QString kCutPerMeter = u"コア写真_1m切り出し"_s;
const QString kFrame[4] = {u"コア写真_コア箱枠_上端"_s, u"コア写真_コア箱枠_左端"_s, u"コア写真_コア箱枠_右端"_s,
                           u"コア写真_コア箱枠_下端"_s};
const QString kPartitionWidth = u"コア写真_仕切り枠幅"_s;
const QString kPhotoMeters = u"コア写真_コア箱のm数"_s;
const QString kBrightness = u"コア写真_明度補正"_s;
const QString kShotDate = u"コア写真_撮影日"_s;
const QString kShotTime = u"コア写真_撮影時間"_s;
const QString kShotPlace = u"コア写真_撮影場所"_s;
const QString kWeather = u"コア写真_天候"_s;
const QString kComment = u"コア写真_コメント"_s;
const QString kFileDate = u"ファイル_作成日"_s;
const QString kFileTime = u"ファイル_作成時間"_s;

// The rectangles are held left, top, right, bottom; the document writes them top, left, right,
// bottom: the field index of each element of kRange and kFrame.
constexpr int kRectField[4] = {1, 0, 2, 3};

const QString kAttributeTexts[4] = {u"無設定"_s, u"採用"_s, u"その他"_s, u"特別"_s};
const QString kUnknownAttribute = u"不明"_s;

QString AttributeText(std::int32_t code) {
  return code >= 0 && code <= 3 ? kAttributeTexts[code] : kUnknownAttribute;
}

std::int32_t AttributeCode(const QString& text) {
  for (std::int32_t code = 1; code <= 3; ++code) {
    if (text == kAttributeTexts[code]) return code;
  }
  return ciaNone;
}

QString BoolText(bool value) { return value ? u"1"_s : u"0"_s; }

bool ReadBool(const TBorElementReader& reader) { return GetElementUIntDef(reader, 0) != 0; }

// At least `width` digits (a sign stays in front).
QString PaddedNumber(std::int32_t value, int width) {
  const QString digits = QString::number(value < 0 ? -static_cast<std::int64_t>(value) : value);
  return (value < 0 ? u"-"_s : QString()) + digits.rightJustified(width, u'0');
}

// The date-time's date "yyyy-mm-dd" and time of day "hh:nn:ss".
void DateTimeTexts(double value, QString& dateText, QString& timeText) {
  QDate date;
  QTime time;
  ZrSplitDateTimeValue(value, date, time);
  if (!date.isValid()) {
    dateText.clear();
    timeText.clear();
    return;
  }
  dateText = PaddedNumber(date.year(), 4) + u'-' + PaddedNumber(date.month(), 2) + u'-' + PaddedNumber(date.day(), 2);
  timeText = PaddedNumber(time.hour(), 2) + u':' + PaddedNumber(time.minute(), 2) + u':' + PaddedNumber(time.second(), 2);
}

// The pair of date and time elements into the field: nothing without a date text; the time of
// day of the time element (midnight without one), without milliseconds.
void ReadDateTime(TBorElementReader& reader, const QString& dateName, const QString& timeName, double& field) {
  if (!reader.Find(dateName) || reader.Text().isEmpty()) return;
  QDate date;
  QTime unused;
  ZrSplitDateTimeValue(DateFromYmdText(reader.Text()), date, unused);
  QTime time(0, 0);
  if (reader.Find(timeName)) {
    const QTime read = TimeFromText(reader.Text());
    time = QTime(read.hour(), read.minute(), read.second());
  }
  field = ZrDateTimeValue(date, time);
}

void ReadInt(TBorElementReader& reader, const QString& name, std::int32_t& field, std::int32_t def) {
  if (reader.Find(name)) field = reader.GetInt(def);
}

void ReadPhoto(TBorElementReader& reader, TCoreImageData& photo, std::int32_t boxMeters) {
  if (reader.Find(kFileName)) photo.FileName = reader.Text();
  if (reader.Find(kAttribute)) photo.Attribute = AttributeCode(reader.Text());
  if (reader.Find(kRangeSet)) photo.BoxRangeSet = ReadBool(reader);
  for (int i = 0; i < 4; ++i) ReadInt(reader, kRange[i], photo.BoxRange[kRectField[i]], kNoValueInt);
  if (reader.Find(kCutPerMeter)) photo.CutPerMeter = ReadBool(reader);
  for (int i = 0; i < 4; ++i) ReadInt(reader, kFrame[i], photo.FrameWidths[kRectField[i]], kNoValueInt);
  ReadInt(reader, kPartitionWidth, photo.PartitionWidth, kNoValueInt);
  ReadInt(reader, kBrightness, photo.Brightness, 0);
  ReadDateTime(reader, kShotDate, kShotTime, photo.ShotDateTime);
  if (reader.Find(kShotPlace)) photo.ShotPlace = reader.Text();
  if (reader.Find(kWeather)) photo.Weather = reader.Text();
  if (reader.Find(kComment)) photo.Comment = reader.Text();
  ReadDateTime(reader, kFileDate, kFileTime, photo.FileDateTime);
  // The photograph's own metre count is written but the box's counts.
  photo.MeterCount = boxMeters;
}

void ReadBox(TBorElementReader& reader, TCoreImageDepthData& box, const TCoreImageDepthList& list,
             std::int32_t containerVersion) {
  if (reader.Find(kBoxTop)) box.UpperDepth = reader.GetDepth();
  if (reader.Find(kBoxBottom)) box.Depth = reader.GetDepth();
  if (reader.Find(kBoxConnectTop)) box.ConnectTop = ReadBool(reader);
  ReadInt(reader, kBoxHeadingHeight, box.HeadingHeight, kNoValueInt);
  ReadInt(reader, kBoxConnectImage, box.ConnectImageNumber, kNoValueInt);
  ReadInt(reader, kBoxMeters, box.MeterCount, kNoValueInt);
  if (reader.Find(kBoxStartDepth)) box.StartDepth = reader.GetDepth();
  if (reader.Find(kBoxPhotos)) {
    TBorElementReader photos(reader.Current());
    while (photos.FindNext(kPhoto)) {
      TCoreImageData photo;
      TBorElementReader photoReader(photos.Current());
      ReadPhoto(photoReader, photo, box.MeterCount);
      box.Images.push_back(std::move(photo));
    }
  }
  if (box.StartDepth.IsNoValue() && !box.UpperDepth.IsNoValue()) box.StartDepth = TruncateDepthToMeter(box.UpperDepth);
  if (containerVersion == kCoreImageOldVersion && box.Images.empty()) {
    box.MeterCount = list.StandardMeterCount;
    if (!box.UpperDepth.IsNoValue() && !box.Depth.IsNoValue() && !box.StartDepth.IsNoValue()) {
      const int first = box.StartDepth.GetIntPart();
      const int last = box.Depth.GetIntPart() + (box.Depth.GetFracPart() != 0 ? 1 : 0);
      if (first < last) box.MeterCount = last - first;
    }
  }
}

// Adds a text element; false when it cannot be added.
bool Add(TZrXmlNode* parent, const QString& name, const QString& text) {
  return AddTextElement(parent, name, text) != nullptr;
}

bool WritePhoto(TZrXmlNode* photos, const TCoreImageData& photo, const QString& entryName) {
  TZrXmlNode* element = photos->AddChild(kPhoto);
  if (element == nullptr) return false;
  bool ok = Add(element, kFileName, entryName) && Add(element, kAttribute, AttributeText(photo.Attribute)) &&
            Add(element, kRangeSet, BoolText(photo.BoxRangeSet));
  for (int i = 0; ok && i < 4; ++i) ok = Add(element, kRange[i], IntToTextOrEmpty(photo.BoxRange[kRectField[i]]));
  ok = ok && Add(element, kCutPerMeter, BoolText(photo.CutPerMeter));
  for (int i = 0; ok && i < 4; ++i) ok = Add(element, kFrame[i], IntToTextOrEmpty(photo.FrameWidths[kRectField[i]]));
  QString shotDate, shotTime, fileDate, fileTime;
  DateTimeTexts(photo.ShotDateTime, shotDate, shotTime);
  DateTimeTexts(photo.FileDateTime, fileDate, fileTime);
  return ok && Add(element, kPartitionWidth, IntToTextOrEmpty(photo.PartitionWidth)) &&
         Add(element, kPhotoMeters, IntToTextOrEmpty(photo.MeterCount)) &&
         Add(element, kBrightness, IntToTextOrEmpty(photo.Brightness)) && Add(element, kShotDate, shotDate) &&
         Add(element, kShotTime, shotTime) && Add(element, kShotPlace, photo.ShotPlace) &&
         Add(element, kWeather, photo.Weather) && Add(element, kComment, photo.Comment) &&
         Add(element, kFileDate, fileDate) && Add(element, kFileTime, fileTime);
}

bool WriteBox(TZrXmlNode* boxes, const TCoreImageDepthData& box, std::int32_t boxIndex) {
  TZrXmlNode* element = boxes->AddChild(kBox);
  if (element == nullptr) return false;
  if (!(Add(element, kBoxTop, box.UpperDepth.GetText()) && Add(element, kBoxBottom, box.Depth.GetText()) &&
        Add(element, kBoxConnectTop, BoolText(box.ConnectTop)) &&
        Add(element, kBoxHeadingHeight, IntToTextOrEmpty(box.HeadingHeight)) &&
        Add(element, kBoxConnectImage, IntToTextOrEmpty(box.ConnectImageNumber)) &&
        Add(element, kBoxMeters, IntToTextOrEmpty(box.MeterCount)) &&
        Add(element, kBoxStartDepth, box.StartDepth.GetText()))) {
    return false;
  }
  TZrXmlNode* photos = element->AddChild(kBoxPhotos);
  if (photos == nullptr) return false;
  const QString prefix = CoreBoxEntryPrefix(boxIndex);
  for (std::size_t j = 0; j < box.Images.size(); ++j) {
    if (!WritePhoto(photos, box.Images[j], CorePhotoEntryName(prefix, static_cast<std::int32_t>(j)))) return false;
  }
  return true;
}

}  // namespace

QString CoreBoxEntryPrefix(std::int32_t boxIndex) { return u"P"_s + PaddedNumber(boxIndex + 1, 3) + u'_'; }

QString CorePhotoEntryName(const QString& boxPrefix, std::int32_t photoIndex) {
  return boxPrefix + PaddedNumber(photoIndex + 1, 3) + u".jpg"_s;
}

bool ReadCoreImageDataXml(TZrXmlNode* root, TCoreImageDepthList& list, std::int32_t containerVersion) {
  list.Boxes.clear();
  TBorElementReader reader(root);
  ReadInt(reader, kStandardMeters, list.StandardMeterCount, kNoValueInt);
  ReadInt(reader, kImageWidth, list.ImageWidth, kNoValueInt);
  ReadInt(reader, kReferenceWidth, list.ReferenceWidth, kNoValueInt);
  if (reader.Find(kPaperWidth)) list.PaperWidth = reader.Text() == u"297"_s ? 2 : 1;
  if (reader.Find(kDepthTab)) list.ShowDepthTab = ReadBool(reader);
  if (reader.Find(kTrimEnd)) list.TrimEnd = ReadBool(reader);
  ReadInt(reader, kConnectOverlap, list.ConnectOverlap, kNoValueInt);
  if (reader.Find(kLogFileName)) list.LogFileName = reader.Text();
  if (reader.Find(kBoringName)) list.BoringName = reader.Text();
  if (!reader.Find(kBoxSet)) return false;
  TBorElementReader boxes(reader.Current());
  while (boxes.FindNext(kBox)) {
    TCoreImageDepthData box;
    TBorElementReader boxReader(boxes.Current());
    ReadBox(boxReader, box, list, containerVersion);
    list.Boxes.push_back(std::move(box));
  }
  return true;
}

bool WriteCoreImageDataXml(TZrXmlNode* root, const TCoreImageDepthList& list) {
  if (!(Add(root, kStandardMeters, IntToTextOrEmpty(list.StandardMeterCount)) &&
        Add(root, kImageWidth, IntToTextOrEmpty(list.ImageWidth)) &&
        Add(root, kReferenceWidth, IntToTextOrEmpty(list.ReferenceWidth)) &&
        Add(root, kPaperWidth, list.PaperWidth == 2 ? u"297"_s : u"210"_s) &&
        Add(root, kDepthTab, BoolText(list.ShowDepthTab)) && Add(root, kTrimEnd, BoolText(list.TrimEnd)) &&
        Add(root, kConnectOverlap, IntToTextOrEmpty(list.ConnectOverlap)) &&
        Add(root, kLogFileName, list.LogFileName) && Add(root, kBoringName, list.BoringName))) {
    return false;
  }
  TZrXmlNode* boxes = root->AddChild(kBoxSet);
  if (boxes == nullptr) return false;
  for (std::size_t i = 0; i < list.Boxes.size(); ++i) {
    if (!WriteBox(boxes, list.Boxes[i], static_cast<std::int32_t>(i))) return false;
  }
  return true;
}
