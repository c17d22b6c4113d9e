/*
 * Checks the header fields of a borehole log against the rules of a target version and agency, and
 * hands what it finds to AddError as a message, a field label and, where there is one, the refused
 * value. CheckBedHeader runs the group checks in a fixed order over one shared TBoringLogInfo.
 * Several checks also correct that object in place, clearing a refused code or replacing it with a
 * default, so the log can differ afterwards and a second run can report other things. The group
 * checks return true whatever they find; only CheckBedDate and its helper for the parts answer
 * with the result of the check.
 */
#include "Bedheadercheck.h"

#include <QDate>
#include <QStringList>

#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrerror.h"

using namespace Qt::StringLiterals;

namespace {

// These prefixes end in a hyphen so that a field name can be appended. kLocal, kSpt and kTower
// also serve alone as labels, for errors that concern the whole group.
const QString kBasic = u"基本情報-"_s;
const QString kPosition = u"基本情報-位置情報-"_s;
const QString kLocal = u"基本情報-ローカル座標-"_s;
const QString kAgency = u"基本情報-発注機関情報-"_s;
const QString kCompany = u"基本情報-調査業者情報-"_s;
const QString kDrilling = u"基本情報-削孔情報-"_s;
const QString kMachine = u"基本情報-掘削機械情報-"_s;
const QString kSpt = u"基本情報-標準貫入試験情報-"_s;
const QString kTower = u"基本情報-櫓情報-"_s;

const QString kNotSet = u"データが設定されていません"_s;
const QString kValueNotSet = u"値が設定されていません"_s;
const QString kOutOfRange = u"値が範囲外です"_s;
const QString kAbnormal = u"値が異常です"_s;
const QString kIncorrect = u"値が正しくありません"_s;

void Error(const QString& message, const QString& label, const QString& value = QString()) {
  AddError(message, label, value);
}

// Required text, then usable characters, of one field.
void CheckRequiredChars(QString& text, const QString& label) {
  CheckRequiredText(text, label);
  CheckAvailableChars(text, label);
}

bool IsMoa(const TBoringVersion& target) { return target.Agency == kAgencyMoA; }

// Trims one part of a date and reports a blank part and a bad one with different messages. The
// bounds are inclusive: month "12" passes, while "13" is reported as incorrect.
bool CheckBedDatePart(const QString& part, const QString& partName, int low, int high, const QString& label) {
  const QString trimmed = part.trimmed();
  if (trimmed.isEmpty()) {
    Error(partName + u"が設定されていません"_s, label);
    return false;
  }
  std::int32_t value = 0;
  // The bounds are tested only after a successful parse, so text that is no number is refused
  // whatever value holds.
  if (!ParseBorInt(trimmed, value) || value < low || value > high) {
    Error(partName + u"が正しくありません"_s, label, trimmed);
    return false;
  }
  return true;
}

// A fixed-point field accepted from low to high (high itself only when highIncluded); out of
// range is reported and becomes 0, unset becomes 0 silently.
void CheckAngleRange(TFixFloat& value, int low, int high, bool highIncluded, const QString& label) {
  if (value.IsNoValue()) {
    value.SetRawValue(0);
    return;
  }
  // The bounds are scaled by 100 to match the two decimals: a high of 360 becomes the raw value
  // 36000, which stands for 360.00.
  const TFixFloat lowValue(2, low * 100), highValue(2, high * 100);
  const bool below = TFixFloat::Compare(value, lowValue) < 0;
  const int againstHigh = TFixFloat::Compare(value, highValue);
  // With highIncluded false a value equal to the bound is refused: a bearing of 360.00 gives
  // againstHigh == 0 and is reported, while an angle of 180.00 passes because its call includes
  // the bound.
  if (below || againstHigh > 0 || (againstHigh == 0 && !highIncluded)) {
    // The report has to come before the reset, or it would show 0 instead of the refused value.
    Error(kIncorrect, label, value.GetText());
    value.SetRawValue(0);
  }
}

}  // namespace

bool CheckBedPublishFlag(TBoringLogInfo& info, const TBoringVersion& target) {
  // Below version 400 nothing here is looked at, not even the characters of the remark.
  if (target.Version < 400) return true;
  const QString label = u"基本情報-公開の有無"_s;
  // The chain gives at most one error: unset, then neither 0 nor 1, then 0 (not public) without a
  // reason in the remark. A flag of 1 needs no remark.
  if (info.PublicFlagCode == kNoValueInt) Error(u"公開フラグが設定されていません"_s, label);
  else if (info.PublicFlagCode != 0 && info.PublicFlagCode != 1)
    Error(u"公開フラグ_コードは0か1です"_s, label, QString::number(info.PublicFlagCode));
  else if (info.PublicFlagCode == 0 && info.PublicFlagRemark.isEmpty())
    Error(u"非公開の場合には公開フラグ_備考に理由を記載する必要があります"_s, label);
  // Runs for every flag value, so the remark of a public log is checked too.
  CheckAvailableChars(info.PublicFlagRemark, u"基本情報-公開の有無-備考"_s);
  return true;
}

// A purpose or target code outside the accepted set is reported and then cleared, so a second run
// over the same log reports that field as not set instead of out of range.
bool CheckBedSurveyBasics(TBoringLogInfo& info, const TBoringVersion& target) {
  const int v = target.Version;
  const QString projectLabel = kBasic + u"事業工事名"_s;
  // The project name is mandatory only below version 201; later versions have just its characters
  // checked.
  if (v < 201) CheckRequiredText(info.ProjectName, projectLabel);
  CheckAvailableChars(info.ProjectName, projectLabel);
  CheckRequiredChars(info.SurveyName, kBasic + u"調査名"_s);

  const QString purposeLabel = kBasic + u"調査目的"_s;
  if (info.SurveyPurpose.IsNoValue()) {
    Error(kNotSet, purposeLabel);
  } else {
    const int c = info.SurveyPurpose.GetValue();
    if (IsMoa(target)) {
      // This agency has its own code set: 51 to 85 and 99. The general codes 0 to 17 are refused
      // here.
      if (!((c >= 51 && c <= 85) || c == 99)) {
        Error(u"農林水産省の定義値に合致しません"_s, purposeLabel, QString::number(c));
        info.SurveyPurpose.SetNoValue();
      }
    } else {
      // The set depends on the version: 18 is accepted up to 399, 19 and 99 from 301. So 19 is
      // refused at version 300, and 18 is refused at version 400.
      const bool ok = (c >= 0 && c <= 17) || (c == 18 && v < 400) || ((c == 19 || c == 99) && v >= 301);
      if (!ok) {
        Error(kOutOfRange, purposeLabel, QString::number(c));
        info.SurveyPurpose.SetNoValue();
      }
    }
  }

  const QString targetLabel = kBasic + u"調査対象"_s;
  if (info.SurveyTarget.IsNoValue()) {
    Error(kNotSet, targetLabel);
  } else {
    const int c = info.SurveyTarget.GetValue();
    // For this agency version 200 swaps two codes: 21 is refused and 99 is accepted. For other
    // agencies at version 200 it is the other way round, since 99 otherwise needs version 301.
    const bool moa200 = IsMoa(target) && v == 200;
    const bool ok = (c >= 0 && c <= 20) || (c == 21 && v < 400 && !moa200) || (c == 22 && v >= 301) ||
                    (c == 99 && (v >= 301 || moa200));
    if (!ok) {
      Error(kOutOfRange, targetLabel, QString::number(c));
      info.SurveyTarget.SetNoValue();
    }
  }

  CheckRequiredText(info.BoringName, u"ボーリング名"_s);

  const QString countLabel = kBasic + u"ボーリング総数"_s;
  if (info.BoringTotalCount == kNoValueInt) Error(kNotSet, countLabel);
  else if (info.BoringTotalCount <= 0) Error(kAbnormal, countLabel, QString::number(info.BoringTotalCount));

  // The range test and the comparison with the total are separate, so both can report. With the
  // total unset and a serial number of 2, the log gets "not set" for the total and "larger than
  // the total" for the serial number.
  const QString numberLabel = kBasic + u"ボーリング連番"_s;
  if (info.BoringSerialNumber == kNoValueInt) Error(kNotSet, numberLabel);
  else if (info.BoringSerialNumber <= 0) Error(u"値が0以下です"_s, numberLabel, QString::number(info.BoringSerialNumber));
  // Compared as stored: an unset count is below every number.
  if (info.BoringSerialNumber > info.BoringTotalCount)
    Error(u"値がボーリング総数より大きくなっています"_s, numberLabel, IntToTextOrEmpty(info.BoringSerialNumber));
  return true;
}

bool CheckBedLongLat(TBoringLogInfo& info, const TBoringVersion& target) {
  for (TLongLatInfo& entry : info.LongLatInfos) {
    // An entry can be judged by a version other than the target's: the rules for the acquisition
    // method and the geodetic system below use this one.
    const TBoringVersion own = entry.VersionFor(target);
    const int v = own.Version;

    const QString methodLabel = kPosition + u"経度・緯度取得方法"_s;
    // The chain tests this copy, so a code it replaces with 9 is not judged again as a 9 in the
    // same run.
    const int method = entry.AcquisitionMethod;
    if (method == -1) {
      Error(kValueNotSet, methodLabel);
    } else if (method == 1 || method == 2) {
    } else if (method == 3) {
      // Up to version 201 code 3 is turned into 9 without a report; later versions keep it.
      if (v <= 201) entry.AcquisitionMethod = 9;
    } else if (method == 9) {
      if (v < 210) Error(kValueNotSet, methodLabel);
    } else {
      Error(kIncorrect, methodLabel, IntToTextOrEmpty(method));
      // An unknown code falls back to 9 once it has been reported, and the report still carries
      // the old code.
      entry.AcquisitionMethod = 9;
    }

    const QString noteLabel = u"経度緯度情報_取得方法説明"_s;
    if (!entry.AcquisitionMethodDescription.isEmpty() && target.Version <= 201)
      Error(u"このバージョンでは設定できません"_s, noteLabel, entry.AcquisitionMethodDescription);
    CheckAvailableChars(entry.AcquisitionMethodDescription, noteLabel);

    const QString precisionLabel = kPosition + u"読み取り精度コード"_s;
    // -1 is the editor's "none chosen": unset, as the file writes it.
    if (entry.ReadingPrecision == kNoValueInt || entry.ReadingPrecision == -1) Error(kNotSet, precisionLabel);
    else if (entry.ReadingPrecision < 0 || entry.ReadingPrecision > 4)
      Error(kAbnormal, precisionLabel, QString::number(entry.ReadingPrecision));

    const struct {
      QString Text;
      const char16_t* Item;
    } parts[] = {
        {entry.Longitude.GetDegreeText(), u"経度_度"}, {entry.Longitude.GetMinuteText(), u"経度_分"},
        {entry.Longitude.GetSecondText(), u"経度_秒"}, {entry.Latitude.GetDegreeText(), u"緯度_度"},
        {entry.Latitude.GetMinuteText(), u"緯度_分"},  {entry.Latitude.GetSecondText(), u"緯度_秒"},
    };
    // Each missing part gets its own error, and one is enough to skip the conversion of both
    // coordinates. With only the latitude minutes empty there is a single error, not a further one
    // for an abnormal coordinate.
    bool complete = true;
    for (const auto& part : parts) {
      if (!part.Text.isEmpty()) continue;
      complete = false;
      Error(kNotSet, kPosition + QString::fromUtf16(part.Item));
    }
    if (complete) {
      // Longitude and latitude are converted independently, so one failing does not hide an error
      // in the other.
      if (!entry.Longitude.SetFromTexts()) Error(kAbnormal, kPosition + u"経度"_s, entry.Longitude.GetText());
      if (!entry.Latitude.SetFromTexts()) Error(kAbnormal, kPosition + u"緯度"_s, entry.Latitude.GetText());
    }
    entry.Longitude.SetSecondDecimals(entry.ReadingPrecision);
    entry.Latitude.SetSecondDecimals(entry.ReadingPrecision);

    const QString geodeticLabel = kPosition + u"測地系"_s;
    // Only an unknown code is replaced, by 1. The codes 0 and 2 stay in the entry even when the
    // version or agency refuses them: 2 is reported at version 300, accepted from 301, and
    // unchanged in both cases.
    switch (entry.GeodeticSystem) {
      case -1: Error(kNotSet, geodeticLabel); break;
      case 0:
        if (own.Agency == kAgencyMoA && v >= 300)
          Error(u"農林水産省のバージョン3.00では日本測地系を設定できません"_s, geodeticLabel);
        break;
      case 1: break;
      case 2:
        if (v <= 300) Error(u"このバージョンにおいて世界測地系(JGD2011)を設定できません"_s, geodeticLabel);
        break;
      default:
        Error(kAbnormal, geodeticLabel, IntToTextOrEmpty(entry.GeodeticSystem));
        entry.GeodeticSystem = 1;
        break;
    }
  }
  return true;
}

bool CheckBedLocalCoordinates(TBoringLogInfo& info, const TBoringVersion& target) {
  const int v = target.Version;
  const size_t n = info.LocalCoordinates.size();
  // Up to version 201 the list is either empty or holds exactly three coordinates; later versions
  // accept any number.
  if (v <= 201 && n != 0 && n != 3) Error(u"座標はXYZの3座標のみです"_s, kLocal);
  // Version 201 ends with the count check; for other versions the texts of each pair are checked
  // as well.
  if (v == 201) return true;
  for (TLocalCoordinate& pair : info.LocalCoordinates) {
    if (pair.Definition.isEmpty()) Error(u"座標定義がありません"_s, kLocal + u"座標定義"_s);
    else CheckAvailableChars(pair.Definition, kLocal + u"座標定義"_s);
    if (pair.Coordinate.isEmpty()) Error(u"座標がありません"_s, kLocal + u"座標"_s);
    else CheckAvailableChars(pair.Coordinate, kLocal + u"座標"_s);
  }
  return true;
}

bool CheckBedSurveyPosition(TBoringLogInfo& info) {
  CheckRequiredChars(info.SurveyAddress, u"基本情報-位置情報-調査位置"_s);
  // The codes the position gives, computed on a copy so that the stored ones stay.
  TBoringLogInfo computed;
  // The positions are taken as they stand now. In CheckBedHeader that is after CheckBedLongLat,
  // which has by then converted the texts and set the decimals of the seconds.
  computed.LongLatInfos = info.LongLatInfos;
  // Starting from unset means that a code the computation does not assign matches only a stored
  // code that is unset too.
  computed.LocationCode1 = computed.LocationCode2 = computed.LocationCode3 = kNoValueInt;
  computed.ComputeFromLongLat();
  const struct {
    std::int32_t Computed;
    std::int32_t Stored;
    const char16_t* Label;
  } codes[] = {
      {computed.LocationCode1, info.LocationCode1, u"標題情報-調査位置-コード1次"},
      {computed.LocationCode2, info.LocationCode2, u"標題情報-調査位置-コード2次"},
      {computed.LocationCode3, info.LocationCode3, u"標題情報-調査位置-コード3次"},
  };
  for (const auto& code : codes) {
    if (code.Computed != code.Stored)
      Error(u"値が経度緯度から計算した結果と異なります"_s, QString::fromUtf16(code.Label), IntToTextOrEmpty(code.Stored));
  }
  return true;
}

bool CheckBedOrderingAgency(TBoringLogInfo& info) {
  CheckRequiredText(info.AgencyName, kAgency + u"発注機関名称"_s);
  if (info.AgencyCode.IsNoValue()) Error(u"コードが設定されていません"_s, kAgency + u"テクリスコード"_s);
  return true;
}

// Returns true only for a real calendar date of three parts joined by hyphens. It reports in
// stages: missing text, wrong number of parts, bad parts, and last a day that does not exist.
bool CheckBedDate(const QString& date, const QString& label) {
  if (!CheckRequiredText(date, label)) return false;
  const QStringList parts = date.split(u'-');
  // "2023/01/05" has no hyphen, gives one part and is a format error. "2023-01-" gives three
  // parts, the last one empty, and is reported as a day that is not set.
  if (parts.size() != 3) {
    Error(u"フォーマットが異常です"_s, label, date);
    return false;
  }
  bool good = CheckBedDatePart(parts[0], u"年"_s, 1, 9999, label);
  // The call stands before "&& good" so that it runs even after a bad year. For "2023-13-40" both
  // the month and the day are reported.
  good = CheckBedDatePart(parts[1], u"月"_s, 1, 12, label) && good;
  good = CheckBedDatePart(parts[2], u"日"_s, 1, 31, label) && good;
  if (!good) return false;
  std::int32_t y = 0, m = 0, d = 0;
  // The results can be ignored: CheckBedDatePart has already parsed the same trimmed texts.
  ParseBorInt(parts[0].trimmed(), y);
  ParseBorInt(parts[1].trimmed(), m);
  ParseBorInt(parts[2].trimmed(), d);
  // The part ranges do not know the length of a month: "2023-02-30" passes them and is caught
  // here.
  if (!QDate::isValid(y, m, d)) {
    Error(u"正しい日付ではありません"_s, label, date);
    return false;
  }
  return true;
}

bool CheckBedSurveyPeriod(TBoringLogInfo& info) {
  CheckBedDate(info.SurveyStart, u"基本情報-調査期間-作業開始日"_s);
  CheckBedDate(info.SurveyEnd, u"基本情報-調査期間-作業終了日"_s);
  return true;
}

bool CheckBedSurveyCompany(TBoringLogInfo& info) {
  CheckRequiredChars(info.CompanyName, kCompany + u"会社名"_s);
  CheckRequiredChars(info.CompanyTel, kCompany + u"TEL"_s);
  CheckRequiredChars(info.ChiefEngineerName, kCompany + u"主任技師"_s);
  CheckRequiredChars(info.SiteAgentName, kCompany + u"現場代理人"_s);
  CheckRequiredChars(info.CoreAppraiserName, kCompany + u"コア鑑定者"_s);
  CheckRequiredChars(info.BoringManagerName, kCompany + u"ボーリング責任者"_s);
  // Unlike the other names of this group, this one is not required.
  CheckAvailableChars(info.DeliveryManagerName, kCompany + u"電子納品管理者"_s);
  return true;
}

bool CheckBedBoringBasics(TBoringLogInfo& info, const TBoringVersion& target) {
  const int v = target.Version;
  if (info.CollarElevation.IsNoValue()) Error(kValueNotSet, kDrilling + u"標高"_s);
  const QString lengthLabel = kDrilling + u"総削孔長(総掘進長)"_s;
  if (info.TotalLength.IsNoValue()) Error(kValueNotSet, lengthLabel);
  else if (info.TotalLength.GetValue() < 0) Error(u"値が負の値です"_s, lengthLabel);

  struct Style {
    int Code;
    const char16_t* Name;
    int Kind;  // 0 up to 399, 1 from 400, 2 every version
  };
  // Each code stands here once, so the search below needs no early exit. The empty name of 4098
  // reaches no message, because Kind 2 is allowed in every version.
  static constexpr Style styles[] = {
      {1, u"岩盤ボーリング-JACIC S61版", 0},
      {2, u"土質ボーリング-JACIC S61版", 0},
      {4, u"地すべりボーリング-土木研究所H04版", 0},
      {8, u"岩盤ボーリング-JACIC H2706版", 1},
      {16, u"土質ボーリング(オールコア)-JACIC H2706版", 1},
      {32, u"土質ボーリング(標準貫入試験)-JACIC H2706版", 1},
      {64, u"地すべりボーリング(オールコア)-JACIC H2706版", 1},
      {128, u"地すべりボーリング(標準貫入試験)-JACIC H2706版", 1},
      {4098, u"", 2},
  };
  const Style* found = nullptr;
  for (const Style& style : styles) {
    if (style.Code == info.LogStyle) found = &style;
  }
  // A code missing from the table is reported as a style that is not set, without a label or the
  // code itself.
  if (found == nullptr) {
    Error(u"柱状図様式の指定が設定されていません"_s, QString());
  } else {
    // Style 8 at version 210 is found, but its Kind 1 needs version 400, so it is reported by
    // name. Style 1 passes up to 399 and is refused from 400.
    const bool allowed = found->Kind == 2 || (found->Kind == 0 ? v <= 399 : v >= 400);
    if (!allowed) Error(u"定義されていない様式コードです"_s, kDrilling + u"柱状図様式"_s, QString::fromUtf16(found->Name));
  }

  CheckAngleRange(info.Angle, 0, 180, true, kDrilling + u"角度"_s);
  // 360 is excluded because it is the same direction as 0.
  CheckAngleRange(info.Bearing, 0, 360, false, kDrilling + u"方向"_s);
  CheckAngleRange(info.GroundSlope, 0, 90, true, kDrilling + u"地盤勾配"_s);
  return true;
}

bool CheckBedMachine(TBoringLogInfo& info, const TBoringVersion& target) {
  const int v = target.Version;
  CheckRequiredChars(info.MachineName, kMachine + u"試錐機名称"_s);
  CheckAvailableChars(info.MachineCapacity, kMachine + u"試錐機_能力"_s);
  const QString label = kMachine + u"掘削方法"_s;
  // An unset method (-1) passes without a report in every version. Unknown codes are reported but
  // stay in the field, unlike the acquisition method in CheckBedLongLat, which falls back to 9.
  switch (info.DrillingMethod) {
    case -1:
    case 1:
    case 2:
    case 3: break;
    case 4:
      if (v <= 201) info.DrillingMethod = 9;
      else Error(kAbnormal, label);
      break;
    case 9:
      if (v <= 201) Error(kAbnormal, label);
      break;
    default: Error(kAbnormal, label, IntToTextOrEmpty(info.DrillingMethod)); break;
  }
  return true;
}

bool CheckBedEngine(TBoringLogInfo& info) {
  CheckRequiredChars(info.EngineName, kMachine + u"エンジン名称"_s);
  CheckAvailableChars(info.EnginePowerUnit, kMachine + u"エンジン出力単位"_s);
  return true;
}

bool CheckBedHammer(TBoringLogInfo& info, const TBoringVersion& target) {
  if (target.Version > 399) return true;
  const int code = info.HammerDropToolCode;
  // An unset code is an error only up to version 201; from 202 to 399 it passes.
  if (code == -1) {
    if (target.Version <= 201) Error(u"このバージョンにおいてハンマー落下用具_コードは必須です"_s, kSpt);
  } else if (code != 1 && code != 2 && code != 3 && code != 4 && code != 9) {
    Error(u"ハンマー落下用具_コードの値が異常です"_s, kSpt, IntToTextOrEmpty(code));
  }
  // The name is checked whatever the code was, even after an error.
  CheckAvailableChars(info.HammerDropToolName, kSpt + u"ハンマー落下用具_名称"_s);
  return true;
}

bool CheckBedNValueTool(TBoringLogInfo& info, const TBoringVersion& target) {
  if (target.Version > 399) return true;
  const int code = info.NValueRecorderCode;
  // Follows the same version rule as CheckBedHammer, with a smaller code set: 1, 2 and 9.
  if (code == -1) {
    if (target.Version <= 201) Error(u"N値記録用具_コードは必須です"_s, kSpt);
  } else if (code != 1 && code != 2 && code != 9) {
    Error(u"N値記録用具_コードの値が異常です"_s, kSpt, IntToTextOrEmpty(code));
  }
  CheckAvailableChars(info.NValueRecorderName, kSpt + u"N値記録用具_名称"_s);
  return true;
}

bool CheckBedPump(TBoringLogInfo& info) {
  CheckRequiredChars(info.PumpName, kSpt + u"ポンプ名称"_s);
  CheckAvailableChars(info.PumpPowerUnit, kSpt + u"ポンプ_単位"_s);
  return true;
}

bool CheckBedTower(TBoringLogInfo& info, const TBoringVersion& target) {
  const int v = target.Version;
  const QString message = u"櫓種類コードの値が異常です"_s;
  switch (info.ScaffoldTypeCode) {
    case -1:
    case 1:
    case 2:
    case 3: break;
    case 4:
      // After version 201 code 4 stays and is accepted here, whereas CheckBedMachine reports its
      // code 4.
      if (v <= 201) info.ScaffoldTypeCode = 9;
      break;
    case 9:
      if (v <= 201) Error(message, kTower);
      break;
    default: Error(message, kTower, IntToTextOrEmpty(info.ScaffoldTypeCode)); break;
  }
  return true;
}

// The results of the group checks are dropped, so an error in one group does not stop the next and
// a single run covers the whole header. Keep CheckBedLongLat ahead of CheckBedSurveyPosition,
// which computes the location codes from the positions the former has converted.
bool CheckBedHeader(TBoringLogInfo& info, const TBoringVersion& target) {
  if (target.Version >= 300) CheckBedPublishFlag(info, target);
  CheckBedSurveyBasics(info, target);
  CheckBedLongLat(info, target);
  CheckBedLocalCoordinates(info, target);
  CheckBedSurveyPosition(info);
  CheckBedOrderingAgency(info);
  CheckBedSurveyPeriod(info);
  CheckBedSurveyCompany(info);
  CheckBedBoringBasics(info, target);
  CheckBedMachine(info, target);
  CheckBedEngine(info);
  CheckBedHammer(info, target);
  CheckBedNValueTool(info, target);
  CheckBedPump(info);
  CheckBedTower(info, target);
  return true;
}
