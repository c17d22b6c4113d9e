#include "Bedioreadinfogroups.h"

#include <limits>

#include "Bedioreadfile.h"
#include "Boriohelper.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// Which header read the longitude/latitude records belong to: the survey-basics reader, which
// the header reader calls first in every read, forgets the last one, and the first record
// stored for another header record or another 標題情報 replaces the list.
struct TLongLatReadState {
  const TBoringLogInfo* Info = nullptr;
  const TZrXmlNode* Title = nullptr;
  const TZrXmlNode* Last = nullptr;  // the record element stored last
};

// Index of the child in its parent, -1 when it is not one.
std::ptrdiff_t ChildIndex(const TZrXmlNode* parent, const TZrXmlNode* child) {
  if (parent == nullptr) return -1;
  for (size_t i = 0; i < parent->Children.size(); ++i) {
    if (parent->Children[i].get() == child) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}
TLongLatReadState gLongLatState;

// A text element: its text when present (the field keeps its value otherwise).
bool FindText(TBorElementReader& reader, const QString& name, QString& field) {
  if (!reader.Find(name)) return false;
  field = reader.Text();
  return true;
}

bool FindInt(TBorElementReader& reader, const QString& name, std::int32_t& field) {
  if (!reader.Find(name)) return false;
  field = reader.GetInt(kNoValueInt);
  return true;
}

bool IsMoaOldVersion(const TBoringVersion& version) {
  return version.Agency == kAgencyMoA && (version.Version == 200 || version.Version == 201);
}

// A method or tool code. An empty element is "no code" (-1), as a new record holds it, in both
// forms, so that it is written back empty; the writers write 9 only for a code that was there.
std::int32_t ReadCode(const TBorElementReader& reader, bool /*extended*/) {
  if (reader.Text().isEmpty()) return -1;
  return reader.GetInt(kNoValueInt);
}

}  // namespace

void ForgetLongLatRecords() { gLongLatState = {}; }

// ---- survey basics, position and coordinates ------------------------------------------------

bool ReadSurveyBasics(TZrXmlNode* group, TBoringLogInfo& info, TBoringVersion& version, bool extended) {
  const int v = version.Version;
  TBorElementReader r(group);
  if (!r.Begin(u"調査基本情報"_s)) return false;
  if (!FindText(r, u"事業工事名"_s, info.ProjectName) && v <= 200)
    AddWarning(u"事業工事名がありません"_s, QString(), QString());
  if (!FindText(r, u"調査名"_s, info.SurveyName)) return false;

  if (!r.Find(u"調査目的"_s)) return false;
  std::int32_t purpose = r.GetInt(kNoValueInt);
  if (version.Agency == kAgencyMoA) {
    // The older formats of the agriculture ministry number their purposes from 1.
    if ((v == 200 || v == 201) && purpose != kNoValueInt && purpose != 99 &&
        purpose <= std::numeric_limits<std::int32_t>::max() - 50)
      purpose += 50;
  } else if (!extended && r.Current()->Attribute.Text.trimmed().isEmpty() && v >= 200) {
    // Only a public file lets the purpose decide the agency; an extended file names its own.
    if (purpose <= 50) version.Agency = kAgencyMlit;  // the unset mark counts as below
    else if (purpose <= 99) version.Agency = kAgencyMoA;
  }
  info.SurveyPurpose = purpose;

  if (!r.Find(u"調査対象"_s)) return false;
  info.SurveyTarget = r.GetInt(kNoValueInt);
  if (!FindText(r, u"ボーリング名"_s, info.BoringName)) return false;
  if (!FindInt(r, u"ボーリング総数"_s, info.BoringTotalCount)) return false;
  if (!FindInt(r, u"ボーリング連番"_s, info.BoringSerialNumber)) return false;
  return r.CheckNoExtra();
}

namespace {

// The element names of one coordinate's degrees, minutes and seconds.
struct TDmsNames {
  QString Degree, Minute, Second;
};
const TDmsNames kLongitudeNames{u"経度_度"_s, u"経度_分"_s, u"経度_秒"_s};
const TDmsNames kLatitudeNames{u"緯度_度"_s, u"緯度_分"_s, u"緯度_秒"_s};

bool ReadDmsNames(TBorElementReader& reader, TCoodinate& coordinate, const TDmsNames& names) {
  if (!reader.Find(names.Degree)) return false;
  coordinate.SetDegreeText(reader.Text());
  if (!reader.Find(names.Minute)) return false;
  coordinate.SetMinuteText(reader.Text());
  if (!reader.Find(names.Second)) return false;
  coordinate.SetSecondText(reader.Text());
  coordinate.SetFromTexts();  // out of range: unset, the texts stay
  return true;
}

}  // namespace

bool ReadDmsTexts(TBorElementReader& reader, TCoodinate& coordinate, const QString& prefix) {
  return ReadDmsNames(reader, coordinate, {prefix + u"_度"_s, prefix + u"_分"_s, prefix + u"_秒"_s});
}

bool ReadLongLatInfo(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  TBorElementReader r(group);
  if (!r.Begin(u"経度緯度情報"_s)) return false;
  TLongLatInfo record;
  // The extended writer names each record's own version and agency; "Other" stands for every
  // agency outside the ministries', so the document's own is taken when it is one of them.
  TBoringVersion recordVersion = version;
  if (extended) {
    bool ok = false;
    const int number = group->Attribute.GetValue(u"version"_s).toInt(&ok);
    if (ok && number > 0 && number < 100000) {
      recordVersion.Version = number;
      const int agency = BedAgencyFromText(group->Attribute.GetValue(u"agency"_s));
      const bool ministry = version.Agency == kAgencyMlitAndMoA || version.Agency == kAgencyMlit ||
                            version.Agency == kAgencyMoA;
      if (agency != kAgencyOther || ministry) recordVersion.Agency = agency;
    }
  }
  record.VersionNumber = recordVersion.GetNumber();
  if (!ReadDmsNames(r, record.Longitude, kLongitudeNames)) return false;
  if (!ReadDmsNames(r, record.Latitude, kLatitudeNames)) return false;
  if (!FindInt(r, u"取得方法コード"_s, record.AcquisitionMethod)) return false;
  if (r.Find(u"取得方法説明"_s)) {
    if (recordVersion.Version < 202) r.ReportUndefined();
    else record.AcquisitionMethodDescription = r.Text();
  }
  if (!FindInt(r, u"読取精度コード"_s, record.ReadingPrecision)) return false;
  if (!FindInt(r, u"測地系"_s, record.GeodeticSystem)) return false;

  // A header read visits the records in document order; any other record starts a new list.
  const TLongLatReadState& last = gLongLatState;
  const bool first = last.Info != &info || last.Title != group->Parent ||
                     ChildIndex(group->Parent, last.Last) < 0 ||
                     ChildIndex(group->Parent, group) <= ChildIndex(group->Parent, last.Last);
  if (first) info.LongLatInfos.clear();
  info.LongLatInfos.push_back(record);
  gLongLatState = {&info, group->Parent, group};
  return r.CheckNoExtra();
}

bool ReadLocalCoordinate(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version) {
  const int v = version.Version;
  TBorElementReader r(group);
  if (!r.Begin(u"ローカル座標"_s)) return false;
  if (v <= 200) {
    for (const QString& axis : {u"X"_s, u"Y"_s, u"Z"_s}) {
      TLocalCoordinate entry;
      if (!FindText(r, axis + u"座標定義"_s, entry.Definition)) return false;
      if (!FindText(r, axis + u"座標"_s, entry.Coordinate)) return false;
      info.LocalCoordinates.push_back(entry);
    }
  } else if (v == 201) {
    for (const QString& axis : {u"X"_s, u"Y"_s, u"Z"_s}) {
      TLocalCoordinate entry;
      if (r.FindNext(axis + u"座標定義"_s)) entry.Definition = r.Text();
      if (r.FindNext(axis + u"座標"_s)) {
        entry.Coordinate = r.Text();
        if (entry.Definition.isEmpty()) entry.Definition = axis + u"座標"_s;
      }
      info.LocalCoordinates.push_back(entry);
    }
  } else {
    TLocalCoordinate entry;
    if (!FindText(r, u"座標定義"_s, entry.Definition)) return false;
    if (!FindText(r, u"座標"_s, entry.Coordinate)) return false;
    info.LocalCoordinates.push_back(entry);
  }
  return r.CheckNoExtra();
}

bool ReadSurveySite(TZrXmlNode* group, TBoringLogInfo& info) {
  TBorElementReader r(group);
  if (!r.Begin(u"調査位置"_s)) return false;
  if (!FindText(r, u"調査位置住所"_s, info.SurveyAddress)) return false;
  if (!FindInt(r, u"コード1次"_s, info.LocationCode1)) return false;
  if (!FindInt(r, u"コード2次"_s, info.LocationCode2)) return false;
  if (!FindInt(r, u"コード3次"_s, info.LocationCode3)) return false;
  return r.CheckNoExtra();
}

// ---- ordering agency, survey period and company ---------------------------------------------

bool ReadOrderingAgency(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version) {
  TBorElementReader r(group);
  if (!r.Begin(u"発注機関"_s)) return false;
  const bool moa = version.Agency == kAgencyMoA;
  const QString nameElement = moa && version.Version == 200 ? u"発注者機関事務所名"_s : u"発注機関名称"_s;
  const QString codeElement = IsMoaOldVersion(version) ? u"発注者機関コード"_s : u"テクリスコード"_s;
  if (!FindText(r, nameElement, info.AgencyName)) return false;
  if (!r.Find(codeElement)) return false;
  info.AgencyCode = r.GetInt(kNoValueInt);
  return r.CheckNoExtra();
}

bool ReadSurveyPeriod(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  TBorElementReader r(group);
  if (!r.Begin(u"調査期間"_s)) return false;
  // The extended form writes whole dates in every version, 1.10 included.
  // Each element present is read, whatever is missing before it; a missing one still makes
  // the group incomplete.
  bool complete = true;
  if (version.Version <= 110 && !extended) {
    for (const QString& word : {u"開始"_s, u"終了"_s}) {
      QString parts[3];
      bool any = false;  // three empty parts are an empty date
      const QString names[3] = {u"年"_s, u"月"_s, u"日"_s};
      for (int i = 0; i < 3; ++i) {
        const bool found = FindText(r, u"調査期間_"_s + word + names[i], parts[i]);
        any = any || !parts[i].isEmpty();
        complete = complete && found;
      }
      if (any) (word == u"開始"_s ? info.SurveyStart : info.SurveyEnd) = parts[0] + u'-' + parts[1] + u'-' + parts[2];
    }
  } else {
    complete = FindText(r, u"調査期間_開始年月日"_s, info.SurveyStart);
    complete = FindText(r, u"調査期間_終了年月日"_s, info.SurveyEnd) && complete;
  }
  return r.CheckNoExtra() && complete;
}

bool ReadSurveyCompany(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version) {
  TBorElementReader r(group);
  if (!r.Begin(u"調査会社"_s)) return false;
  if (!FindText(r, u"調査会社_名称"_s, info.CompanyName)) return false;
  if (!FindText(r, u"調査会社_TEL"_s, info.CompanyTel)) return false;
  if (version.Version <= 300) {
    for (const TSurveyCompanyPerson& person : kSurveyCompanyPeople) {
      if (!FindText(r, QString::fromUtf16(person.Element), info.*person.Name)) return false;
    }
    return r.CheckNoExtra();
  }
  for (const TSurveyCompanyPerson& person : kSurveyCompanyPeople) {
    const QString base = QString::fromUtf16(person.Element);
    if (!FindText(r, base + u"_氏名"_s, info.*person.Name)) return false;
    FindText(r, base + u"_地質調査技士登録番号"_s, info.*person.Number);
  }
  FindText(r, u"調査会社_電子納品管理者_氏名"_s, info.DeliveryManagerName);
  FindText(r, u"調査会社_電子納品管理者_地質情報管理士登録番号"_s, info.DeliveryManagerNumber);
  return r.CheckNoExtra();
}

// ---- boring basics, equipment and maker extension -------------------------------------------

int BedCodeToLogStyle(int code, const TBoringVersion& version) {
  const bool current = version.Version > 300;
  switch (code) {
    case 1: return current ? 32 : 2;
    case 2: return current ? 8 : 1;
    case 3: return current ? 128 : 4;
    case 9: return 4098;
    case 11: return current ? 16 : 2;
    case 12: return current ? 32 : 2;
    case 21: return current ? 8 : 1;
    case 31: return current ? 64 : 4;
    case 32: return current ? 128 : 4;
    case 99: return 4098;
    default: return 0;
  }
}

bool ReadBoringBasics(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version) {
  const int v = version.Version;
  TBorElementReader r(group);
  if (!r.Begin(u"ボーリング基本情報"_s)) return false;
  if (!r.Find(u"孔口標高"_s)) return false;
  info.CollarElevation = r.GetMeter();
  if (r.Find(u"高さ"_s)) info.Height = r.GetMeter();
  if (r.Find(u"TPへの補正量"_s)) info.TPCorrection = r.GetMeter();
  FindText(r, u"高さ基準"_s, info.HeightDatum);
  if (!r.Find(v <= 300 ? u"総掘進長"_s : u"総削孔長"_s)) return false;
  info.TotalLength = r.GetDepth();
  info.AutoTotalLength = r.Find(u"削孔長の自動計算"_s) && r.Text() == u"true"_s;
  if (!r.Find(v == 110 ? u"地質柱状図様式"_s : u"柱状図様式"_s)) return false;
  info.LogStyle = BedCodeToLogStyle(r.GetInt(kNoValueInt), version);
  if (r.Find(v <= 300 ? u"掘進角度"_s : u"角度"_s)) info.Angle = r.GetFixFloat(2);
  const QString direction = v == 110 ? u"掘進方位"_s : (v <= 300 ? u"掘進方向"_s : u"方位"_s);
  if (r.Find(direction)) info.Bearing = r.GetFixFloat(2);
  if (r.Find(u"地盤勾配"_s)) info.GroundSlope = r.GetFixFloat(2);
  else if (v <= 200) r.ReportRequired();
  return r.CheckNoExtra();
}

bool ReadBoringMachine(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  TBorElementReader r(group);
  if (!r.Begin(u"試錐機"_s)) return false;
  if (!FindText(r, u"試錐機_名称"_s, info.MachineName)) return false;
  FindText(r, u"試錐機_能力"_s, info.MachineCapacity);
  if (!r.Find(u"試錐機_方法"_s)) info.DrillingMethod = -1;
  else if (IsMoaOldVersion(version)) r.ReportUndefined();
  else info.DrillingMethod = ReadCode(r, extended);
  return r.CheckNoExtra();
}

namespace {

// The element names of a group: the group's own and each child's (<group>_<child>).
struct TGroupNames {
  explicit TGroupNames(const QString& group) : Group(group) {}
  QString Child(const QString& suffix) const { return Group + u'_' + suffix; }
  QString Group;
};

// The names of an engine or pump group (name, power, unit).
struct TPowerNames : TGroupNames {
  explicit TPowerNames(const QString& group)
      : TGroupNames(group), Name(Child(u"名称"_s)), Power(Child(u"能力"_s)), Unit(Child(u"単位"_s)) {}
  QString Name, Power, Unit;
};

bool ReadPowerGroup(TZrXmlNode* group, const TPowerNames& names, QString& unitName, std::int32_t& power,
                    QString& unit) {
  TBorElementReader r(group);
  if (!r.Begin(names.Group)) return false;
  if (!FindText(r, names.Name, unitName)) return false;
  if (r.Find(names.Power)) power = r.GetInt(kNoValueInt);
  FindText(r, names.Unit, unit);
  return r.CheckNoExtra();
}

// The names of a coded tool group (code, name).
struct TToolNames : TGroupNames {
  explicit TToolNames(const QString& group) : TGroupNames(group), Code(Child(u"コード"_s)), Name(Child(u"名称"_s)) {}
  QString Code, Name;
};

// A coded tool group: <name>_コード (required, -1 before the read) and <name>_名称.
bool ReadToolGroup(TZrXmlNode* group, const TToolNames& names, const TBoringVersion& version, bool extended,
                   std::int32_t& code, QString& toolName) {
  TBorElementReader r(group);
  if (!r.Begin(names.Group)) return false;
  code = -1;
  if (!r.Find(names.Code)) return false;
  code = ReadCode(r, extended);
  if (!FindText(r, names.Name, toolName) && version.Version <= 200) r.ReportRequired();
  return r.CheckNoExtra();
}

}  // namespace

bool ReadEngine(TZrXmlNode* group, TBoringLogInfo& info) {
  static const TPowerNames kNames(u"エンジン"_s);
  return ReadPowerGroup(group, kNames, info.EngineName, info.EnginePower, info.EnginePowerUnit);
}

bool ReadPump(TZrXmlNode* group, TBoringLogInfo& info) {
  static const TPowerNames kNames(u"ポンプ"_s);
  return ReadPowerGroup(group, kNames, info.PumpName, info.PumpPower, info.PumpPowerUnit);
}

bool ReadHammerDevice(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  static const TToolNames kNames110(u"ハンマ落下用具"_s);
  static const TToolNames kNames(u"ハンマー落下用具"_s);
  return ReadToolGroup(group, version.Version == 110 ? kNames110 : kNames, version, extended, info.HammerDropToolCode,
                       info.HammerDropToolName);
}

bool ReadNValueRecorder(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  static const TToolNames kNames(u"N値記録用具"_s);
  return ReadToolGroup(group, kNames, version, extended, info.NValueRecorderCode, info.NValueRecorderName);
}

bool ReadRigType(TZrXmlNode* group, TBoringLogInfo& info, const TBoringVersion& version, bool extended) {
  const int v = version.Version;
  TBorElementReader r(group);
  info.ScaffoldTypeCode = -1;
  if (r.Find(u"櫓種類コード"_s)) {
    const std::int32_t code = r.GetInt(kNoValueInt);
    if (code != kNoValueInt) info.ScaffoldTypeCode = code;
  } else if (v <= 200) {
    r.ReportRequired();
  }
  if (v < 202 || extended) {
    const struct {
      const char16_t* Name;
      QString* Field;
    } texts[] = {{u"建設局", &info.ConstructionBureau},
                 {u"都道府県", &info.Prefecture},
                 {u"港名", &info.PortName},
                 {u"調査者", &info.Investigator}};
    for (const auto& text : texts) {
      if (!FindText(r, QString::fromUtf16(text.Name), *text.Field) && v <= 200 && !extended) r.ReportRequired();
    }
  }
  if (v >= 210 || extended) FindText(r, u"櫓種類名称"_s, info.ScaffoldTypeName);
  return r.CheckNoExtra();
}

bool ReadMakerExtension(TZrXmlNode* group, TBoringLogInfo& info) {
  TBorElementReader r(group);
  info.ReferenceNumber = r.FindNext(u"整理番号"_s) ? r.Text() : QString();
  return true;
}
