/*
 * Turns the header fields into the groups of the title element. Each group writer appends its
 * element to the title and fills it from the header data; the version number, the agency and the
 * extended flag decide element names, which elements exist, digit padding and how unknown codes
 * are folded. An unset code mostly gives an empty element rather than a missing one. The writers
 * share nothing but the tree and the header data, which only WriteSurveySite changes, and their
 * call order fixes the element order.
 */
#include "Bediowriteinfogroups.h"

#include <QStringList>

#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The two versions in which this agency has its own name for the agency code element and no
// element for the drilling method.
bool IsMoaOldVersion(const TBoringVersion& version) {
  return version.Agency == kAgencyMoA && (version.Version == 200 || version.Version == 201);
}

QString Decimals2(const TFixFloat& value) { return value.FormatDecimals(2); }

}  // namespace

// ---- survey basics, position and coordinates ------------------------------------------------

bool WriteSurveyBasics(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version) {
  const int v = version.Version;
  TZrXmlNode* group = AddTextElement(title, u"調査基本情報"_s, QString());
  AddTextElement(group, u"事業工事名"_s, info.ProjectName);
  AddTextElement(group, u"調査名"_s, info.SurveyName);
  QString purpose;
  if (version.Agency == kAgencyMoA) {
    std::int32_t code = info.SurveyPurpose.GetValue();
    // In these two versions the number in the file is 50 below the stored one: 53 is written as
    // 03. 99 is the same in both, and the unset mark must be kept out of the subtraction or it
    // would no longer be recognised as unset.
    if (code != kNoValueInt && (v == 200 || v == 201) && code != 99) code -= 50;
    purpose = FormatIntOrEmpty(u"00"_s, code);
  } else {
    purpose = info.SurveyPurpose.FormatText(u"00"_s);
  }
  AddTextElement(group, u"調査目的"_s, purpose);
  AddTextElement(group, u"調査対象"_s, info.SurveyTarget.FormatText(u"00"_s));
  AddTextElement(group, u"ボーリング名"_s, info.BoringName);
  AddTextElement(group, u"ボーリング総数"_s, IntToTextOrEmpty(info.BoringTotalCount));
  // Padded form for every version below 2.02 and for 3.00 of this one agency: serial number 7
  // becomes 0007 there and 7 elsewhere.
  const bool fourDigits = v < 202 || (v == 300 && version.Agency == kAgencyMoA);
  AddTextElement(group, u"ボーリング連番"_s,
                 fourDigits ? FormatIntOrEmpty(u"0000"_s, info.BoringSerialNumber)
                            : IntToTextOrEmpty(info.BoringSerialNumber));
  return true;
}

// The sign comes in separately because zero degrees cannot carry one: 0 with `negative` set gives
// -0. Only the length of `pattern` counts, and the sign is put on after the padding, so -5 with
// the pattern 000 becomes -005 and not 0-5.
QString FormatDmsDegrees(int degrees, bool negative, bool padDegrees, const QString& pattern) {
  if (degrees == kNoValueInt) return QString();
  const int magnitude = degrees < 0 ? -degrees : degrees;
  QString digits = QString::number(magnitude);
  if (padDegrees) digits = digits.rightJustified(pattern.size(), u'0');
  return (negative || degrees < 0) ? u'-' + digits : digits;
}

QString FormatDmsSeconds(const TFixFloat& seconds, bool padDegrees) {
  if (seconds.IsNoValue()) return QString();
  QString text = seconds.FormatDecimals(4);
  // A single digit before the point gets a zero in front: 5.2500 becomes 05.2500. The test for
  // negative values keeps that zero from landing before a minus sign.
  if (padDegrees && seconds.GetIntPart() <= 9 && seconds.GetValue() >= 0) text.prepend(u'0');
  return text;
}

// Writes one position under the rules of the version passed in, which may be the record's own and
// not that of the document. Longitude comes before latitude, then the method, precision and
// geodetic codes.
bool WriteLongLatRecord(TZrXmlNode* element, const TLongLatInfo& record, const TBoringVersion& version,
                        bool padDegrees) {
  const int v = version.Version;
  const struct {
    const TCoodinate* Angle;
    const char16_t* Prefix;
    const char16_t* Pattern;
  } angles[] = {{&record.Longitude, u"経度", u"000"}, {&record.Latitude, u"緯度", u"00"}};
  for (const auto& angle : angles) {
    // Both start at the unset mark, so a part that GetDms leaves alone comes out as an empty
    // element and not as 0.
    int degrees = kNoValueInt, minutes = kNoValueInt;
    bool negative = false;
    TFixFloat seconds(4);
    angle.Angle->GetDms(degrees, minutes, seconds, negative);
    const QString prefix = QString::fromUtf16(angle.Prefix);
    AddTextElement(element, prefix + u"_度"_s,
                   FormatDmsDegrees(degrees, negative, padDegrees, QString::fromUtf16(angle.Pattern)));
    QString minuteText;
    if (minutes != kNoValueInt) minuteText = padDegrees ? FormatIntOrEmpty(u"00"_s, minutes) : QString::number(minutes);
    AddTextElement(element, prefix + u"_分"_s, minuteText);
    AddTextElement(element, prefix + u"_秒"_s, FormatDmsSeconds(seconds, padDegrees));
  }

  std::int32_t method = record.AcquisitionMethod;
  if (method == -1) method = kNoValueInt;
  else if (method < 1 || method > 3) method = 9;  // 0, the unset mark and unknown codes
  // Has to follow the folding above, so that a stored 9 and the unknown codes are both caught: a
  // stored 7 is written as 09 in version 2.10 but as 03 in 1.10.
  if (method == 9 && v < 200) method = 3;
  AddTextElement(element, u"取得方法コード"_s, FormatIntOrEmpty(u"00"_s, method));
  if (v >= 210) AddTextElement(element, u"取得方法説明"_s, record.AcquisitionMethodDescription);
  // -1 is the editor's "none chosen", which the file writes as unset.
  const std::int32_t precision = record.ReadingPrecision == -1 ? kNoValueInt : record.ReadingPrecision;
  AddTextElement(element, u"読取精度コード"_s, IntToTextOrEmpty(precision));

  std::int32_t geodetic = record.GeodeticSystem;
  // Codes 0 to 2 are kept, -1 becomes unset and other codes, such as 5, become 99.
  if (geodetic == -1) geodetic = kNoValueInt;
  else if (geodetic < 0 || geodetic > 2) geodetic = 99;
  // From 4.00 on the code has two digits: 1 is written as 01 there and as 1 before.
  AddTextElement(element, u"測地系"_s, v >= 400 ? FormatIntOrEmpty(u"00"_s, geodetic) : IntToTextOrEmpty(geodetic));
  return true;
}

bool WriteLongLatInfos(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended,
                       bool padDegrees) {
  // The format expects one record; a header without any writes one of empty values for the
  // target version.
  std::vector<TLongLatInfo> records = info.LongLatInfos;
  // The list is a copy, so the placeholder record added here never reaches the borehole's own
  // header data.
  if (records.empty()) {
    records.emplace_back();
    records.front().VersionNumber = version.GetNumber();
  }
  // A public file carries only the first record; the placeholder above guarantees that there is
  // one.
  const size_t count = extended ? records.size() : 1;
  for (size_t i = 0; i < count; ++i) {
    TZrXmlNode* element = AddTextElement(title, u"経度緯度情報"_s, QString());
    // The record's version governs its elements, for example whether 取得方法説明 is written. In a
    // public 2.10 file a record of version 4.00 is written as 2.10, while a record of an earlier
    // version keeps its own rules.
    TBoringVersion recordVersion = records[i].VersionFor(version);
    // A public file keeps to its version's DTD: a record of a later version is written under it.
    if (!extended && recordVersion.Version > version.Version) recordVersion = version;
    WriteLongLatRecord(element, records[i], recordVersion, padDegrees && i == 0);
    // Records of an extended file can differ in version and agency, so each one is marked with
    // those it was written under.
    if (extended) SetAgencyAttributes(element, recordVersion);
  }
  return true;
}

// Without an entry the axis gets default values: its own letter as the definition and 0 as the
// coordinate.
void WriteLocalAxis(TZrXmlNode* element, const TLocalCoordinate* entry, const QString& axis) {
  AddTextElement(element, axis + u"座標定義"_s, entry != nullptr ? entry->Definition : axis);
  AddTextElement(element, axis + u"座標"_s, entry != nullptr ? entry->Coordinate : u"0"_s);
}

bool WriteLocalCoordinates(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version) {
  const int v = version.Version;
  const std::vector<TLocalCoordinate>& list = info.LocalCoordinates;
  const QString axes[] = {u"X"_s, u"Y"_s, u"Z"_s};
  // Up to 2.01 one element holds all axes, and entries are matched to X, Y and Z by their position
  // in the list; a fourth entry is not written. Version 2.00 and below always write three axes,
  // with defaults for missing entries, while 2.01 writes only the axes that have an entry.
  if (v <= 201) {
    TZrXmlNode* element = AddTextElement(title, u"ローカル座標"_s, QString());
    for (size_t i = 0; i < 3; ++i) {
      const TLocalCoordinate* entry = i < list.size() ? &list[i] : nullptr;
      if (v <= 200) WriteLocalAxis(element, entry, axes[i]);
      else if (entry != nullptr) WriteLocalAxis(element, entry, axes[i]);
    }
    return true;
  }
  // Later versions write one element per entry, without a limit, and none at all for an empty
  // list.
  for (const TLocalCoordinate& entry : list) {
    TZrXmlNode* element = AddTextElement(title, u"ローカル座標"_s, QString());
    AddTextElement(element, u"座標定義"_s, entry.Definition);
    AddTextElement(element, u"座標"_s, entry.Coordinate);
  }
  return true;
}

// Changes the header data: ComputeFromLongLat has to run before the three codes are read below, or
// the file would carry the codes of an earlier position.
bool WriteSurveySite(TZrXmlNode* title, TBoringLogInfo& info) {
  // Codes follow the first record's position; a record without both angles has nothing to
  // compute them from, and the codes entered by hand stay.
  if (!info.LongLatInfos.empty() && !info.LongLatInfos.front().Longitude.IsNoValue() &&
      !info.LongLatInfos.front().Latitude.IsNoValue())
    info.ComputeFromLongLat();
  TZrXmlNode* group = AddTextElement(title, u"調査位置"_s, QString());
  AddTextElement(group, u"調査位置住所"_s, info.SurveyAddress);
  AddTextElement(group, u"コード1次"_s, FormatIntOrEmpty(u"0000"_s, info.LocationCode1));
  AddTextElement(group, u"コード2次"_s, FormatIntOrEmpty(u"00"_s, info.LocationCode2));
  AddTextElement(group, u"コード3次"_s, FormatIntOrEmpty(u"00"_s, info.LocationCode3));
  return true;
}

// ---- ordering agency, survey period and company ---------------------------------------------

bool WriteOrderingAgency(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version) {
  const bool moa = version.Agency == kAgencyMoA;
  TZrXmlNode* group = AddTextElement(title, u"発注機関"_s, QString());
  // The two names switch separately: this agency's 2.00 has its own name for both elements, its
  // 2.01 only for the code.
  AddTextElement(group, moa && version.Version == 200 ? u"発注者機関事務所名"_s : u"発注機関名称"_s, info.AgencyName);
  AddTextElement(group, IsMoaOldVersion(version) ? u"発注者機関コード"_s : u"テクリスコード"_s,
                 info.AgencyCode.FormatText(u"00000000"_s));
  return true;
}

// Returns true for a valid date and for an empty one, false for a text that was written as stored.
// The elements are in the tree in each case.
bool WritePeriodDate(TZrXmlNode* period, const QString& date, const TBoringVersion& version, bool extended,
                     const QString& word) {
  // Both dates' elements are always written (the DTDs require them): an empty date as empty
  // elements, a date that is not a full valid one as stored (the header check reports it).
  const QString base = u"調査期間_"_s + word;
  const bool parted = !extended && version.Version <= 110;
  const QStringList parts = date.split(u'-');
  std::int32_t year = kNoValueInt, month = kNoValueInt, day = kNoValueInt;
  // Only a text of exactly three parts is parsed. Anything else, such as a date with slashes,
  // leaves the month unset and so falls into the branch below.
  if (parts.size() == 3) {
    if (!ParseBorInt(parts[0], year)) year = kNoValueInt;
    if (!ParseBorInt(parts[1], month)) month = kNoValueInt;
    if (!ParseBorInt(parts[2], day)) day = kNoValueInt;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || year == kNoValueInt) {  // the unset mark is below 1
    if (parted) {
      // The parts the text has; missing parts empty.
      AddTextElement(period, base + u"年"_s, date.isEmpty() ? QString() : parts.value(0));
      // value() gives an empty string past the end of the list, so a text with too few parts still
      // yields all three elements.
      AddTextElement(period, base + u"月"_s, parts.value(1));
      // Joins whatever follows the second hyphen, so nothing of the text is lost: 2004-5-1-2 gives
      // the day 1-2.
      AddTextElement(period, base + u"日"_s, parts.mid(2).join(u'-'));
    } else {
      AddTextElement(period, base + u"年月日"_s, date);
    }
    return date.isEmpty();
  }
  if (parted) {
    AddTextElement(period, base + u"年"_s, IntToTextOrEmpty(year));
    AddTextElement(period, base + u"月"_s, QString::number(month));
    AddTextElement(period, base + u"日"_s, QString::number(day));
  } else {
    // Month and day are brought to two digits here: a stored 2004-5-1 is written as 2004-05-01,
    // while the parted form above gives 2004, 5 and 1.
    AddTextElement(period, base + u"年月日"_s,
                   IntToTextOrEmpty(year) + u'-' + FormatIntOrEmpty(u"00"_s, month) + u'-' +
                       FormatIntOrEmpty(u"00"_s, day));
  }
  return true;
}

bool WriteSurveyPeriod(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  TZrXmlNode* period = AddTextElement(title, u"調査期間"_s, QString());
  WritePeriodDate(period, info.SurveyStart, version, extended, u"開始"_s);
  WritePeriodDate(period, info.SurveyEnd, version, extended, u"終了"_s);
  return true;
}

bool WriteSurveyCompany(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version) {
  TZrXmlNode* group = AddTextElement(title, u"調査会社"_s, QString());
  AddTextElement(group, u"調査会社_名称"_s, info.CompanyName);
  AddTextElement(group, u"調査会社_TEL"_s, info.CompanyTel);
  // Up to 3.00 a person is a single element with the name; later versions split it into name and
  // registration number. Both loops run over the same table of member pointers, so a new row there
  // appears in both forms.
  if (version.Version <= 300) {
    for (const TSurveyCompanyPerson& person : kSurveyCompanyPeople) {
      AddTextElement(group, QString::fromUtf16(person.Element), info.*person.Name);
    }
    return true;
  }
  for (const TSurveyCompanyPerson& person : kSurveyCompanyPeople) {
    const QString base = QString::fromUtf16(person.Element);
    AddTextElement(group, base + u"_氏名"_s, info.*person.Name);
    AddTextElement(group, base + u"_地質調査技士登録番号"_s, info.*person.Number);
  }
  // Unlike the people above, the delivery manager is written only where a value is set, and only
  // above version 3.00.
  if (!info.DeliveryManagerName.isEmpty())
    AddTextElement(group, u"調査会社_電子納品管理者_氏名"_s, info.DeliveryManagerName);
  if (!info.DeliveryManagerNumber.isEmpty())
    AddTextElement(group, u"調査会社_電子納品管理者_地質情報管理士登録番号"_s, info.DeliveryManagerNumber);
  return true;
}

// ---- boring basics, equipment and maker extension -------------------------------------------

QString LogStyleToBedCode(int logStyle, bool extended, const TBoringVersion& version) {
  const bool current = version.Version > 300;
  struct Row {
    int Style;
    const char16_t* Extended;
    const char16_t* Older;
    const char16_t* Current;
  };
  // The extended column keeps all styles apart, while the public ones merge some: style 8 is 21 in
  // the extended form, 2 up to 3.00 and 21 above, where style 1 gets 21 as well. The extended flag
  // wins over the version. A style without a row gives an empty text.
  static constexpr Row rows[] = {
      {1, u"2", u"2", u"21"},    {2, u"1", u"1", u"12"},    {4, u"3", u"3", u"31"},
      {8, u"21", u"2", u"21"},   {16, u"11", u"1", u"11"},  {32, u"12", u"1", u"12"},
      {64, u"31", u"3", u"31"},  {128, u"32", u"3", u"32"}, {4098, u"99", u"9", u"99"},
  };
  for (const Row& row : rows) {
    if (row.Style != logStyle) continue;
    return QString::fromUtf16(extended ? row.Extended : (current ? row.Current : row.Older));
  }
  return QString();
}

bool WriteBoringBasics(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  const int v = version.Version;
  TZrXmlNode* group = AddTextElement(title, u"ボーリング基本情報"_s, QString());
  AddTextElement(group, u"孔口標高"_s, Decimals2(info.CollarElevation));
  if (extended) {
    AddTextElement(group, u"高さ"_s, Decimals2(info.Height));
    AddTextElement(group, u"TPへの補正量"_s, Decimals2(info.TPCorrection));
    AddTextElement(group, u"高さ基準"_s, info.HeightDatum);
  }
  AddTextElement(group, v <= 300 ? u"総掘進長"_s : u"総削孔長"_s, Decimals2(info.TotalLength));
  if (extended) AddTextElement(group, u"削孔長の自動計算"_s, info.AutoTotalLength ? u"true"_s : u"false"_s);
  // The element names here follow the version number in the extended form too, and 1.10 has names
  // of its own for the log style and the bearing.
  AddTextElement(group, v == 110 ? u"地質柱状図様式"_s : u"柱状図様式"_s, LogStyleToBedCode(info.LogStyle, extended, version));
  AddTextElement(group, v <= 300 ? u"掘進角度"_s : u"角度"_s, Decimals2(info.Angle));
  AddTextElement(group, v == 110 ? u"掘進方位"_s : (v <= 300 ? u"掘進方向"_s : u"方位"_s), Decimals2(info.Bearing));
  AddTextElement(group, u"地盤勾配"_s, Decimals2(info.GroundSlope));
  return true;
}

bool WriteBoringMachine(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  TZrXmlNode* group = AddTextElement(title, u"試錐機"_s, QString());
  AddTextElement(group, u"試錐機_名称"_s, info.MachineName);
  if (!info.MachineCapacity.isEmpty()) AddTextElement(group, u"試錐機_能力"_s, info.MachineCapacity);
  // For these versions the element is left out altogether, in the extended form as well.
  if (!IsMoaOldVersion(version)) {
    std::int32_t method = info.DrillingMethod;
    if (method == -1) method = kNoValueInt;
    else if (method < 1 || method > 4) method = 9;
    // Only public files below 2.02 turn 9 into 4; the extended form keeps the 9.
    if (method == 9 && !extended && version.Version < 202) method = 4;
    AddTextElement(group, u"試錐機_方法"_s, IntToTextOrEmpty(method));
  }
  return true;
}

namespace {

// Shared by engine and pump: the child names are built from the group name, so `name` must be the
// exact element name of the format.
void WritePowerGroup(TZrXmlNode* title, const QString& name, const QString& unitName, std::int32_t power,
                     const QString& unit, bool extended) {
  TZrXmlNode* group = AddTextElement(title, name, QString());
  AddTextElement(group, name + u"_名称"_s, unitName);
  // A power of zero, below zero or unset has no number to write: the public form leaves the
  // element out, the extended form keeps it empty.
  if (power > 0 && power != kNoValueInt) AddTextElement(group, name + u"_能力"_s, QString::number(power));
  else if (extended) AddTextElement(group, name + u"_能力"_s, QString());
  if (extended || !unit.isEmpty()) AddTextElement(group, name + u"_単位"_s, unit);
}

}  // namespace

// The version does not affect the content of the group; only its place in the title depends on it,
// which WriteBedHeader decides.
bool WriteEngine(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion&, bool extended) {
  WritePowerGroup(title, u"エンジン"_s, info.EngineName, info.EnginePower, info.EnginePowerUnit, extended);
  return true;
}

bool WritePump(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion&, bool extended) {
  WritePowerGroup(title, u"ポンプ"_s, info.PumpName, info.PumpPower, info.PumpPowerUnit, extended);
  return true;
}

bool WriteHammerDevice(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  if (!extended && version.Version >= 400) return true;
  // 1.10 spells the word without the long vowel mark. The children take the same prefix, so group
  // and children always agree.
  const QString name = version.Version == 110 ? u"ハンマ落下用具"_s : u"ハンマー落下用具"_s;
  std::int32_t code = info.HammerDropToolCode;
  if (code == -1) code = kNoValueInt;
  else if (code < 1 || code > 4) code = 9;
  TZrXmlNode* group = AddTextElement(title, name, QString());
  AddTextElement(group, name + u"_コード"_s, IntToTextOrEmpty(code));
  AddTextElement(group, name + u"_名称"_s, info.HammerDropToolName);
  return true;
}

bool WriteNValueRecorder(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  if (!extended && version.Version >= 400) return true;
  const std::int32_t code = info.NValueRecorderCode;
  QString text;
  // Only -1 leaves the text empty. Every other code apart from 1 and 2 is written as 9, 0
  // included.
  if (code == 1 || code == 2) text = QString::number(code);
  else if (code != -1) text = u"9"_s;
  TZrXmlNode* group = AddTextElement(title, u"N値記録用具"_s, QString());
  AddTextElement(group, u"N値記録用具_コード"_s, text);
  AddTextElement(group, u"N値記録用具_名称"_s, info.NValueRecorderName);
  return true;
}

bool WriteRigType(TZrXmlNode* title, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  const int v = version.Version;
  const bool moa = version.Agency == kAgencyMoA;
  // This agency has no such group from 2.00 to 2.10, not even in the extended form.
  if (moa && v >= 200 && v <= 210) return true;
  // The older group name ends at different versions: below 1.11 for this agency, below 2.02 for
  // the others. The child elements do not depend on the agency.
  const bool older = (moa && v < 111) || (!moa && v < 202);
  TZrXmlNode* group = AddTextElement(title, older ? u"港湾局指定コード"_s : u"櫓種類"_s, QString());
  std::int32_t code = info.ScaffoldTypeCode;
  // Unknown codes become unset here and not 9, unlike the hammer and drilling codes.
  if (code != 1 && code != 2 && code != 3 && code != 4 && code != 9) code = kNoValueInt;
  // Applies to the extended form too, unlike the drilling method: below 2.02 a 9 is written as 04,
  // later as 9.
  if (code == 9 && v < 202) code = 4;
  AddTextElement(group, u"櫓種類コード"_s, v < 202 ? FormatIntOrEmpty(u"00"_s, code) : IntToTextOrEmpty(code));
  if (v < 202 || extended) {
    AddTextElement(group, u"建設局"_s, info.ConstructionBureau);
    AddTextElement(group, u"都道府県"_s, info.Prefecture);
    AddTextElement(group, u"港名"_s, info.PortName);
    AddTextElement(group, u"調査者"_s, info.Investigator);
  }
  if (v >= 210 || extended) AddTextElement(group, u"櫓種類名称"_s, info.ScaffoldTypeName);
  return true;
}

// Public files get nothing from this writer, since the group belongs to the extended form alone.
bool WriteMakerExtension(TZrXmlNode* title, TBoringLogInfo& info, bool extended) {
  if (!extended) return true;
  TZrXmlNode* group = AddTextElement(title, u"ヴァレンソフトウェア拡張"_s, QString());
  AddTextElement(group, u"整理番号"_s, info.ReferenceNumber);
  return true;
}
