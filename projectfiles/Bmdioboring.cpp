#include "Bmdioboring.h"

#include <QFileInfo>

#include <cstdint>
#include <cstdlib>

#include "Bmdioprojectgroups.h"
#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

const QString kBmdSoftwareName = u"ZVボーリング・柱状図作成支援ツール"_s;

namespace {

// Decimal text of a scaled value with `places` decimals (value / 10^places), sign included.
QString ScaledText(std::int64_t value, int places) {
  const bool negative = value < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::uint64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  QString fraction = QString::number(magnitude % scale).rightJustified(places, u'0');
  return (negative ? u"-"_s : QString()) + QString::number(magnitude / scale) + u'.' + fraction;
}

struct TLogKindText {
  std::int32_t Code;
  const char16_t* Older;     // read from at BRG 199 or less
  const char16_t* Newer;     // read from at BRG 200 or more (half-width brackets)
  const char16_t* NewerWide; // the same with full-width brackets
  const char16_t* UpTo300;   // written for exchange version 300 or less
};

const TLogKindText kLogKinds[] = {
    {1, u"岩盤", nullptr, nullptr, u"岩盤"},
    {2, u"土質", u"土質(標準貫入試験用)", u"土質（標準貫入試験用）", u"土質"},
    {4, u"地すべり", u"地すべり(オールコア用)", u"地すべり（オールコア用）", u"地すべり"},
    {8, nullptr, u"岩盤", u"岩盤", u"岩盤"},
    {16, nullptr, u"土質(オールコア用)", u"土質（オールコア用）", u"土質"},
    {32, nullptr, u"土質(標準貫入試験用)", u"土質（標準貫入試験用）", u"土質"},
    {64, nullptr, u"地すべり(オールコア用)", u"地すべり（オールコア用）", u"地すべり"},
    {128, nullptr, u"地すべり(標準貫入試験用)", u"地すべり（標準貫入試験用）", u"地すべり"},
    {4098, u"その他", u"その他", u"その他", u"その他"},
};

void ReadCoordinateGroup(TBorElementReader& reader, const QString& axis, QString& degrees, QString& minutes,
                         QString& seconds) {
  if (!reader.Find(axis)) return;
  TBorElementReader group(reader.Current());
  if (group.Find(axis + u"_度"_s)) degrees = group.Text();
  if (group.Find(axis + u"_分"_s)) minutes = group.Text();
  if (group.Find(axis + u"_秒"_s)) seconds = group.Text();
}

// The decimal degrees of the three texts (each 0 when it does not convert).
QString DecimalDegreesText(const QString& degreesText, const QString& minutesText, const QString& secondsText) {
  std::int32_t degrees = 0;
  std::int32_t minutes = 0;
  if (!ParseBorInt(degreesText.trimmed(), degrees)) degrees = 0;
  if (!ParseBorInt(minutesText.trimmed(), minutes)) minutes = 0;
  const double seconds = TextToDouble(secondsText, 0);
  return FormatFloatPattern(u"0.00000000"_s, degrees + minutes / 60.0 + seconds / 3600.0);
}

void AddCoordinateGroup(const TBmdWriteContext& context, TZrXmlNode* element, const QString& axis,
                        const QString& degreePattern, const QString& degrees, const QString& minutes,
                        const QString& seconds) {
  TZrXmlNode* group = element->AddChild(axis);
  AddTextElement(group, axis + u"_度"_s, FormatBmdIntText(degrees, degreePattern, context.ZeroPadding));
  AddTextElement(group, axis + u"_分"_s, FormatBmdIntText(minutes, u"00"_s, context.ZeroPadding));
  AddTextElement(group, axis + u"_秒"_s, FormatBmdDecText(seconds, u"00.0000"_s, context.ZeroPadding));
}

// One file link group with the name given.
void AddFileLink(const TBmdWriteContext& context, TZrXmlNode* element, const QString& group, const QString& name);

}  // namespace

QString FormatBmdIntText(const QString& text, const QString& pattern, bool zeroPadding) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QString();
  const QChar first = trimmed.at(0);
  std::int32_t value = 0;
  if (!ParseBorInt(trimmed, value)) return QString();
  QString result = zeroPadding ? FormatIntOrEmpty(pattern, value) : QString::number(value);
  if (value == 0 && first == u'-') result.prepend(u'-');
  return result;
}

QString FormatBmdDecText(const QString& text, const QString& pattern, bool zeroPadding) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return QString();
  return FormatFloatPattern(zeroPadding ? pattern : u"0.0000"_s, TextToDouble(trimmed, 0));
}

QString BmdLogKindText(std::int32_t code, std::int32_t exchangeVersion, bool agricultureMinistry) {
  for (const TLogKindText& kind : kLogKinds) {
    if (kind.Code != code) continue;
    if (exchangeVersion <= 300) return QString::fromUtf16(kind.UpTo300);
    if (kind.Code == 1) return QString::fromUtf16(kind.Older);
    const bool wide = agricultureMinistry || GetBmdFullWidthBrackets();
    return QString::fromUtf16(wide ? kind.NewerWide : kind.Newer);
  }
  return QString();
}

std::int32_t BmdLogKindCode(const QString& text, std::int32_t brgVersion) {
  for (const TLogKindText& kind : kLogKinds) {
    if (brgVersion <= 199) {
      if (kind.Older != nullptr && text == QString::fromUtf16(kind.Older)) return kind.Code;
    } else if ((kind.Newer != nullptr && text == QString::fromUtf16(kind.Newer)) ||
               (kind.NewerWide != nullptr && text == QString::fromUtf16(kind.NewerWide))) {
      // Codes 2 and 4 share their newer texts with 32 and 64, which the later rows give.
      if (kind.Code != 2 && kind.Code != 4) return kind.Code;
    }
  }
  return 0;
}

std::int32_t BmdProjectLogStyle(std::int32_t code, const TBedManagerData& record) {
  std::int32_t exchangeVersion = record.ExchangeVersion;
  std::int32_t brgVersion = BmdBrgVersionOf(exchangeVersion);
  if (brgVersion == 0) {
    // What WriteBmdFile keeps a project without an edition in.
    exchangeVersion = 400;
    brgVersion = BmdBrgVersionOf(exchangeVersion);
  }
  return BmdLogKindCode(BmdLogKindText(code, exchangeVersion, record.AgencyKind == kAgencyMoA), brgVersion);
}

QString BmdGeodeticText(std::int32_t code, std::int32_t brgVersion) {
  if (code == -1) return QString();
  if (code < 0 || code > 2) return u"99"_s;
  return brgVersion >= 200 ? FormatIntOrEmpty(u"00"_s, code) : QString::number(code);
}

bool SplitBmdDecimalDegrees(const QString& text, QString& degrees, QString& minutes, QString& seconds) {
  const QString trimmed = text.trimmed();
  if (!IsDecimalText(trimmed)) return false;
  // The value in units of 1e-8 degrees, from its integer and at most eight fraction digits.
  const bool negative = trimmed.startsWith(u'-');
  const QString unsignedText = (negative || trimmed.startsWith(u'+')) ? trimmed.mid(1) : trimmed;
  const qsizetype point = unsignedText.indexOf(u'.');
  const QString whole = point < 0 ? unsignedText : unsignedText.left(point);
  const QString fraction = point < 0 ? QString() : unsignedText.mid(point + 1);
  std::int32_t wholeValue = 0;
  if (!whole.isEmpty() && !ParseBorInt(whole, wholeValue)) return false;
  std::int32_t fractionValue = 0;
  const QString fractionDigits = fraction.left(8).leftJustified(8, u'0');
  if (!ParseBorInt(fractionDigits, fractionValue)) return false;
  constexpr std::int64_t kUnit = 100000000;
  std::int64_t value = static_cast<std::int64_t>(wholeValue) * kUnit + fractionValue;
  if (negative) value = -value;
  const std::int64_t wholeDegrees = value / kUnit;                      // toward zero
  const std::int64_t rest = value - wholeDegrees * kUnit;               // same sign as the value
  const std::int64_t wholeMinutes = rest * 60 / kUnit;                  // toward zero
  const std::int64_t secondsScaled = rest * 3600 - wholeMinutes * 60 * kUnit;  // 1e-8 seconds
  // Seconds with four decimals, rounded half away from zero.
  const std::int64_t magnitude = std::llabs(secondsScaled);
  std::int64_t fourPlaces = (magnitude + 5000) / 10000;
  if (secondsScaled < 0) fourPlaces = -fourPlaces;
  degrees = QString::number(wholeDegrees);
  minutes = QString::number(wholeMinutes);
  seconds = ScaledText(fourPlaces, 4);
  return true;
}

void WriteBmdFileLink(const TBmdWriteContext& context, TZrXmlNode* element, const QString& group,
                      const QString& fileField, const QString& prefix, const QString& number, const QString& extension) {
  AddFileLink(context, element, group, fileField.isEmpty() ? QString() : prefix + number + extension);
}

namespace {

void AddFileLink(const TBmdWriteContext& context, TZrXmlNode* element, const QString& group, const QString& name) {
  TZrXmlNode* link = element->AddChild(group);
  AddTextElement(link, group + u"ファイル名"_s, name);
  AddTextElement(link, group + u"作成ソフトウェア名"_s, kBmdSoftwareName);
  if (context.BrgVersion <= 120) AddTextElement(link, group + u"作成ソフトウェアバージョン"_s, u"1.00"_s);
}

}  // namespace

void ReadBmdBoring(TBmdReadContext& context, TZrXmlNode* element) {
  TBedManagerBoring boring;
  TBorElementReader reader(element);
  const std::int32_t v = context.BrgVersion;
  if (v >= 130 && reader.Find(u"ボーリング名"_s)) boring.name = reader.Text();
  if (reader.Find(u"ボーリング連番"_s)) boring.serial = reader.GetInt(kNoValueInt);
  if (v <= 120 && reader.Find(u"ボーリング番号"_s)) boring.name = reader.Text();
  if (v <= 130) {
    if (reader.Find(u"経度"_s))
      SplitBmdDecimalDegrees(reader.Text(), boring.longitude_degree, boring.longitude_minute, boring.longitude_second);
    if (reader.Find(u"緯度"_s))
      SplitBmdDecimalDegrees(reader.Text(), boring.latitude_degree, boring.latitude_minute, boring.latitude_second);
  } else {
    ReadCoordinateGroup(reader, u"経度"_s, boring.longitude_degree, boring.longitude_minute, boring.longitude_second);
    ReadCoordinateGroup(reader, u"緯度"_s, boring.latitude_degree, boring.latitude_minute, boring.latitude_second);
  }
  // An empty 測地系 is the system not set (-1), as it was written; any other text that is no
  // number has no value (written back as 99).
  if ((v >= 140 || context.ProjectForm) && context.Record.Borings.empty() && reader.Find(u"測地系"_s))
    context.Record.GeodeticSystem = reader.Text().trimmed().isEmpty() ? -1 : reader.GetInt(kNoValueInt);
  if (reader.Find(u"孔口標高"_s)) boring.elevation = reader.GetMeter();
  if (reader.Find(v > 150 ? u"総削孔長"_s : u"掘進長"_s)) boring.total_length = reader.GetDepth();
  if (reader.Find(u"柱状図区分"_s)) boring.log_style = BmdLogKindCode(reader.Text(), v);
  const auto readLink = [&reader](const QString& group, QString& field) {
    if (!reader.Find(group)) return;
    TBorElementReader link(reader.Current());
    if (link.Find(group + u"ファイル名"_s)) field = link.Text();
  };
  readLink(u"ボーリング交換用データ"_s, boring.exchange_file_name);
  readLink(u"電子柱状図"_s, boring.log_file_name);
  readLink(u"電子簡略柱状図"_s, boring.simple_log_file_name);
  while (reader.FindNext(u"ボーリングコメント"_s)) boring.comments.append(reader.Text());
  if (context.ProjectForm) ReadBmdProjectGroups(context, element, boring);
  context.Record.Borings.push_back(std::move(boring));
}

void WriteBmdBoring(const TBmdWriteContext& context, TZrXmlNode* root, const TBedManagerBoring& boring, int n) {
  const std::int32_t v = context.BrgVersion;
  TZrXmlNode* element = root->AddChild(u"ボーリング情報"_s);
  if (v >= 130) AddTextElement(element, u"ボーリング名"_s, boring.name);
  AddTextElement(element, u"ボーリング連番"_s, IntToTextOrEmpty(boring.serial));
  if (v <= 120) AddTextElement(element, u"ボーリング番号"_s, boring.name);
  if (v <= 130) {
    AddTextElement(element, u"経度"_s,
                   DecimalDegreesText(boring.longitude_degree, boring.longitude_minute, boring.longitude_second));
    AddTextElement(element, u"緯度"_s,
                   DecimalDegreesText(boring.latitude_degree, boring.latitude_minute, boring.latitude_second));
  } else {
    AddCoordinateGroup(context, element, u"経度"_s, u"000"_s, boring.longitude_degree, boring.longitude_minute,
                       boring.longitude_second);
    AddCoordinateGroup(context, element, u"緯度"_s, u"00"_s, boring.latitude_degree, boring.latitude_minute,
                       boring.latitude_second);
  }
  if (v >= 140 || context.ProjectForm)
    AddTextElement(element, u"測地系"_s, BmdGeodeticText(context.Record.GeodeticSystem, v));
  AddTextElement(element, u"孔口標高"_s, boring.elevation.FormatDecimals(2));
  AddTextElement(element, v > 150 ? u"総削孔長"_s : u"掘進長"_s, boring.total_length.FormatDecimals(2));
  AddTextElement(element, u"柱状図区分"_s,
                 BmdLogKindText(boring.log_style, context.ExchangeVersion, context.Record.AgencyKind == kAgencyMoA));
  const QString number = FormatIntOrEmpty(u"0000"_s, n);
  // A boring read from a delivery list has no document file of its own but keeps the name of
  // its delivered exchange file, which is written back as it was read.
  if (boring.file_name.isEmpty() && !boring.exchange_file_name.isEmpty())
    AddFileLink(context, element, u"ボーリング交換用データ"_s, boring.exchange_file_name);
  else
    WriteBmdFileLink(context, element, u"ボーリング交換用データ"_s, boring.file_name, u"BED"_s, number, u".XML"_s);
  WriteBmdFileLink(context, element, u"電子柱状図"_s, boring.log_file_name, u"BRG"_s, number, u".PDF"_s);
  const bool sfc = QFileInfo(boring.simple_log_file_name).suffix().toLower() == u"sfc"_s;
  WriteBmdFileLink(context, element, u"電子簡略柱状図"_s, boring.simple_log_file_name, u"BRG"_s, number,
                   sfc ? u".SFC"_s : u".P21"_s);
  for (const QString& comment : boring.comments) AddTextElement(element, u"ボーリングコメント"_s, comment);
  if (context.ProjectForm) WriteBmdProjectGroups(context, element, boring);
}
