// The "data" element of the core-photo data: the core box set read into the reader's sequences,
// and the shooting information of the adopted photographs written back into it.
#include "Coreimagereader.h"

#include "Boriohelper.h"
#include "Depthclassutil.h"
#include "ZrDateTime.h"
#include "Zrgengo.h"
#include "Zrxmldata.h"


using namespace Qt::Literals::StringLiterals;

namespace {

// Element names of the data document. Reading and WriteShootingInfo share the shooting date, time,
// place, weather and comment names, so changing one changes both what is read and what is written
// back.
const QString kImageWidth = u"コア箱写真_画像幅"_s;
const QString kDepthTab = u"深度タブ表示"_s;
const QString kBoxSet = u"コア箱セット"_s;
const QString kBox = u"コア箱"_s;
const QString kBoxStartDepth = u"コア箱_開始深度"_s;
const QString kBoxTopDepth = u"コア箱_上端深度"_s;
const QString kBoxBottomDepth = u"コア箱_下端深度"_s;
const QString kBoxConnectTop = u"コア箱_連結トップ"_s;
const QString kBoxHeadingHeight = u"コア箱_見出し高さ"_s;
const QString kBoxMeters = u"コア箱_コア箱のm数"_s;
const QString kBoxConnectedIndex = u"コア箱_連結画像番号"_s;
const QString kBoxPhotos = u"コア箱_コア写真"_s;
const QString kPhoto = u"コア写真"_s;
const QString kPhotoFileName = u"コア写真_ファイル名"_s;
const QString kPhotoKind = u"コア写真_属性"_s;
const QString kRangeTop = u"コア写真_コア箱範囲_上端"_s;
const QString kRangeLeft = u"コア写真_コア箱範囲_左端"_s;
const QString kRangeRight = u"コア写真_コア箱範囲_右端"_s;
const QString kRangeBottom = u"コア写真_コア箱範囲_下端"_s;
const QString kFrameTop = u"コア写真_コア箱枠_上端"_s;
const QString kFrameLeft = u"コア写真_コア箱枠_左端"_s;
const QString kFrameRight = u"コア写真_コア箱枠_右端"_s;
const QString kFrameBottom = u"コア写真_コア箱枠_下端"_s;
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

// The kind texts, compared exactly. A photograph with any other text enters no sequence, and the
// adopted text also decides which photographs WriteShootingInfo may change.
const QString kAdoptedText = u"採用"_s;
const QString kSpecialText = u"特別"_s;
const QString kOtherText = u"その他"_s;

// The element's integer into the field, only when the element is present.
void ReadIntIfPresent(TBorElementReader& reader, const QString& name, std::int32_t& field, std::int32_t def) {
  if (reader.Find(name)) field = reader.GetInt(def);
}

// The element's text into the field, only when the element is present.
void ReadTextIfPresent(TBorElementReader& reader, const QString& name, QString& field) {
  if (reader.Find(name)) field = reader.Text();
}

// The date and time elements into the field: only when the date element holds a text; the time
// is midnight without a time element.
void ReadDateTime(TBorElementReader& reader, const QString& dateName, const QString& timeName, double& field) {
  if (!reader.Find(dateName) || reader.Text().isEmpty()) return;
  QDate date;
  QTime unused;
  // The date text has to be used before the time element is looked up, because Text() gives the
  // element last found. The split's time part is dropped; the time comes from its own element.
  ZrSplitDateTimeValue(DateFromYmdText(reader.Text()), date, unused);
  QTime time(0, 0);
  if (reader.Find(timeName)) time = TimeFromText(reader.Text());
  field = ZrDateTimeValue(date, time);
}

// Two digits at least.
QString TwoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }

// Replaces the text of the named child when there is one.
void SetChildText(TZrXmlNode* parent, const QString& name, const QString& text) {
  // A missing child is not created, so writing back adds no elements to the document.
  if (TZrXmlNode* child = parent->FindFirst(name)) child->Text = text;
}

}  // namespace

// Image width and tab flag are stored before the box set is looked for, so they may have changed
// even when the result is false. True means only that a box set exists; it may have yielded no
// photographs. Photographs are appended to the reader's sequences, which are not emptied here.
bool TCoreImageReader::ReadDataElement(TZrXmlNode* data, bool includeSpecial, bool includeOther,
                                       bool collectConnected) {
  TBorElementReader reader(data);
  if (reader.Find(kImageWidth)) imageWidth = reader.GetInt(kNoValueInt);
  if (reader.Find(kDepthTab)) depthTabVisible = GetElementUIntDef(reader, 0) != 0;
  if (!reader.Find(kBoxSet)) return false;
  ReadBoxes(reader.Current(), includeSpecial, includeOther, collectConnected);
  return true;
}

void TCoreImageReader::ReadBoxes(TZrXmlNode* boxSet, bool includeSpecial, bool includeOther, bool collectConnected) {
  TBorElementReader boxes(boxSet);
  while (boxes.FindNext(kBox)) {
    // One record serves the whole box: the box values are filled in first, then ReadPhoto adds
    // each photograph's values and stores copies, so each copy carries the depths of its box.
    TCoreImageInfo info;
    TBorElementReader box(boxes.Current());
    if (box.Find(kBoxStartDepth)) info.startDepth = box.GetDepth();
    if (box.Find(kBoxTopDepth)) {
      info.topDepth = box.GetDepth();
      // Needs the start depth to have been looked up already. Without one, the box starts at the
      // whole metre of its top: a top of 12.34 m gives a start of 12 m.
      if (info.startDepth.IsNoValue()) info.startDepth = TruncateDepthToMeter(info.topDepth);
    }
    if (box.Find(kBoxBottomDepth)) info.bottomDepth = box.GetDepth();
    if (box.Find(kBoxConnectTop)) info.connectTop = GetElementUIntDef(box, 0) != 0;
    ReadIntIfPresent(box, kBoxHeadingHeight, info.headingHeight, kNoValueInt);
    ReadIntIfPresent(box, kBoxMeters, info.metersPerBox, kNoValueInt);
    // The number counts from 0 over all photographs of the box, whatever their kind: 1 marks the
    // second one. The initial -1 matches no photograph, since the count starts at 0.
    std::int32_t connectedIndex = -1;
    if (collectConnected && box.Find(kBoxConnectedIndex)) connectedIndex = box.GetInt(kNoValueInt);
    if (!box.Find(kBoxPhotos)) continue;
    TBorElementReader photos(box.Current());
    std::int32_t count = 0;
    while (photos.FindNext(kPhoto)) {
      ReadPhoto(photos.Current(), info, includeSpecial, includeOther, count == connectedIndex);
      ++count;
    }
  }
}

// Stores one photograph in the sequence of its kind, in the connected sequence, in both or in
// neither. The record is shared by the photographs of a box, so an optional element that is absent
// leaves the value already there, which may come from the photograph before. False means only that
// the kind element is missing; ReadBoxes goes on regardless.
bool TCoreImageReader::ReadPhoto(TZrXmlNode* photoElement, TCoreImageInfo& info, bool includeSpecial,
                                 bool includeOther, bool connected) {
  TBorElementReader photo(photoElement);
  ReadTextIfPresent(photo, kPhotoFileName, info.fileName);
  if (!photo.Find(kPhotoKind)) return false;
  const QString kindText = photo.Text();
  std::vector<TCoreImageInfo>* sequence = nullptr;
  if (kindText == kAdoptedText) {
    sequence = &adoptedPhotos;
  } else if (kindText == kSpecialText) {
    if (includeSpecial) sequence = &specialPhotos;
  } else if (kindText == kOtherText) {
    if (includeOther) sequence = &otherPhotos;
  } else {
    return true;
  }
  // A special or other photograph that was not asked for is still read when it is the connected
  // one; it then enters connectedPhotos alone.
  if (sequence == nullptr && !connected) return true;

  // Unlike the optional fields below, an absent edge becomes 0, so no edge is carried over from an
  // earlier photograph. Edges 200 and 1200 give a width of 1000.
  const auto rangeValue = [&photo](const QString& name) { return photo.Find(name) ? photo.GetInt(kNoValueInt) : 0; };
  info.rangeTop = rangeValue(kRangeTop);
  info.rangeLeft = rangeValue(kRangeLeft);
  info.rangeRight = rangeValue(kRangeRight);
  info.rangeBottom = rangeValue(kRangeBottom);
  // The no-value mark may take part: the differences wrap.
  info.rangeWidth = static_cast<std::int32_t>(static_cast<std::uint32_t>(info.rangeRight) - static_cast<std::uint32_t>(info.rangeLeft));
  info.rangeHeight = static_cast<std::int32_t>(static_cast<std::uint32_t>(info.rangeBottom) - static_cast<std::uint32_t>(info.rangeTop));

  ReadIntIfPresent(photo, kFrameTop, info.frameTop, kNoValueInt);
  ReadIntIfPresent(photo, kFrameLeft, info.frameLeft, kNoValueInt);
  ReadIntIfPresent(photo, kFrameRight, info.frameRight, kNoValueInt);
  ReadIntIfPresent(photo, kFrameBottom, info.frameBottom, kNoValueInt);
  ReadIntIfPresent(photo, kPartitionWidth, info.partitionWidth, kNoValueInt);
  // The photograph's own metres replace those of the box, which stay in force when this element is
  // absent.
  ReadIntIfPresent(photo, kPhotoMeters, info.metersPerBox, 5);
  ReadIntIfPresent(photo, kBrightness, info.brightness, 0);

  ReadDateTime(photo, kShotDate, kShotTime, info.shotDateTime);
  ReadTextIfPresent(photo, kShotPlace, info.shotPlace);
  ReadTextIfPresent(photo, kWeather, info.weather);
  ReadTextIfPresent(photo, kComment, info.comment);
  ReadDateTime(photo, kFileDate, kFileTime, info.fileDateTime);

  // Has to run after the fields are read and before the copies are made, so that what it sets in
  // the record reaches both sequences.
  info.CalcRowLayout();
  if (sequence != nullptr) sequence->push_back(info);
  if (connected) connectedPhotos.push_back(info);
  return true;
}

// Pairs records with adopted photographs purely by position: the first record goes to the first
// adopted photograph in document order, and so on. That is the order in which ReadPhoto fills
// adoptedPhotos, so the records must not be sorted or filtered in between. Surplus records or
// photographs are ignored, and the result is still true; false means there is no box set.
bool TCoreImageReader::WriteShootingInfo(TZrXmlNode* data, const std::vector<TCoreImageInfo>& photos) {
  TZrXmlNode* boxSet = data->FindFirst(kBoxSet);
  if (boxSet == nullptr) return false;
  std::size_t next = 0;
  TBorElementReader boxes(boxSet);
  while (next < photos.size() && boxes.FindNext(kBox)) {
    TZrXmlNode* photoList = boxes.Current()->FindFirst(kBoxPhotos);
    if (photoList == nullptr) continue;
    TBorElementReader photoReader(photoList);
    while (next < photos.size() && photoReader.FindNext(kPhoto)) {
      TZrXmlNode* element = photoReader.Current();
      const TZrXmlNode* kind = element->FindFirst(kPhotoKind);
      // Skipped photographs use up no record, which keeps the pairing in step.
      if (kind == nullptr || kind->Text != kAdoptedText) continue;
      const TCoreImageInfo& record = photos[next++];
      QDate date;
      QTime time;
      ZrSplitDateTimeValue(record.shotDateTime, date, time);
      // A value beyond the calendar gives no texts to write; the old ones stay.
      if (date.isValid() && time.isValid()) {
        // Zero padding keeps the text at fixed width: 5 March 2024 becomes 2024-03-05.
        SetChildText(element, kShotDate,
                     QString::number(date.year()).rightJustified(4, u'0') + u'-' + TwoDigits(date.month()) + u'-' +
                         TwoDigits(date.day()));
        // Seconds are dropped: 09:07:45 is written as 09:07.
        SetChildText(element, kShotTime, TwoDigits(time.hour()) + u':' + TwoDigits(time.minute()));
      }
      // These texts are written whatever the date was, and an empty one clears the old text.
      SetChildText(element, kShotPlace, record.shotPlace);
      SetChildText(element, kWeather, record.weather);
      SetChildText(element, kComment, record.comment);
    }
  }
  return true;
}
