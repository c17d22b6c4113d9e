/*
 * Turns the test lists of a boring log into child elements of a data node, one element for each
 * list item, with names, codes, units and decimals picked for the target version and form in the
 * context. Most writers sort their list by depth, settle the names that depend on the version,
 * then add the children in a fixed order. Code conversions work on copies, so the stored values
 * keep their own scheme after a save; what changes in the document is the order of the sorted
 * lists. Each writer returns true, also for an empty list, which adds nothing.
 */
#include "Bediowritetests.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

#include "Bediowritedata_layers.h"
#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// Serves both public forms, which differ in two things only: the interval part of the element
// names and the penetration divisor. The divisor is 10 for the centimetre names and 1 for the
// millimetre names, so the list holds penetration in millimetres and a stored 300 stands for 30 in
// the 10 cm form. Blow counts are plain counts and keep the divisor 1 in both. Records go out in
// the order the list already has.
bool WriteSPTForm(TBedSectionContext& context, TZrXmlNode* data, bool tenCm) {
  const QString section = u"標準貫入試験"_s;
  const QString intervals10[3] = {u"0_10"_s, u"10_20"_s, u"20_30"_s};
  const QString intervals100[3] = {u"0_100"_s, u"100_200"_s, u"200_300"_s};
  const QString* intervals = tenCm ? intervals10 : intervals100;
  const int penetrationDivisor = tenCm ? 10 : 1;
  for (const TSPT& spt : context.Lists.SPTs) {
    TZrXmlNode* element = data->AddChild(section);
    AddTextElement(element, u"標準貫入試験_開始深度"_s, DepthText(spt.UpperDepth));
    // The index ties the three intervals to Blows and Penetration: i = 1 writes the blows and then
    // the penetration of 10_20 or 100_200. The two elements alternate, interval by interval,
    // before the totals follow.
    for (int i = 0; i < 3; ++i) {
      WriteScaledTaggedIntElement(context, element, section + u'_' + intervals[i] + u"打撃回数"_s, spt.Blows[i], 1);
      WriteScaledTaggedIntElement(context, element, section + u'_' + intervals[i] + u"貫入量"_s, spt.Penetration[i],
                                  penetrationDivisor);
    }
    WriteScaledTaggedIntElement(context, element, u"標準貫入試験_合計打撃回数"_s, spt.TotalBlows, 1);
    WriteScaledTaggedIntElement(context, element, u"標準貫入試験_合計貫入量"_s, spt.TotalPenetration,
                                penetrationDivisor);
    AddTextElement(element, u"標準貫入試験_備考"_s, spt.Remark);
  }
  return true;
}

// Range items whose first child names the range (upper, then lower depth).
void AddRange(TZrXmlNode* element, const QString& prefix, const TBasicRangeDepthDataObject& item) {
  AddTextElement(element, prefix + u"上端深度"_s, DepthText(item.UpperDepth));
  AddTextElement(element, prefix + u"下端深度"_s, DepthText(item.Depth));
}

// The fields are filled by position in LoggingNames, so their order here must match both brace
// lists there. All are QString, so a swapped pair would still compile and write wrong element
// names.
struct TLoggingNames {
  QString Record, Number, Drilled, Method, Detail, Result, ResultText;
};

// Groundwater logging names by the target version: up to 399 the first generation.
TLoggingNames LoggingNames(int version) {
  // The names change as a complete set: 399 still gives the first set and 400 the second. Number,
  // Drilled, Method and ResultText are only the tail of an element name; the callers put Record,
  // Detail or Result and an underscore in front.
  if (version <= 399) {
    return {u"地下水検層試験"_s,         u"試験番号"_s,       u"掘削深度"_s,       u"試験方法コード"_s,
            u"地下水検層試験詳細データ"_s, u"地下水検層試験判定結果"_s, u"地下水検層結果"_s};
  }
  return {u"トレーサーによる地下水流動層検層"_s,
          u"検層番号"_s,
          u"削孔深度"_s,
          u"検層方法コード"_s,
          u"トレーサーによる地下水流動層検層詳細データ"_s,
          u"トレーサーによる地下水流動層検層判定結果"_s,
          u"地下水流動層検層結果"_s};
}

// The shared body of the two detail sections. The tracer flag picks the names, with 400 and 300
// serving merely as a number from either side of the limit in LoggingNames, and it picks the
// number format. The rescaling of the readings goes by the real target version instead, so the
// flag has to agree with the target: true for 400 and later, false below.
bool WriteLoggingDetails(TBedSectionContext& context, TZrXmlNode* data, bool tracer) {
  const TLoggingNames names = LoggingNames(tracer ? 400 : 300);
  const QString p = names.Detail + u'_';
  const int target = context.Version.Version;
  for (const TGroundwaterFlowDetail& item : context.Lists.GroundwaterFlowDetails) {
    TZrXmlNode* element = data->AddChild(names.Detail);
    AddTextElement(element, p + names.Number, FormatIntOrEmpty(u"0000"_s, item.LoggingNo));
    AddTextElement(element, p + u"測定深度"_s, DepthText(item.Depth));
    // Each reading becomes an element of its own under the same name, so their sequence in the
    // file is all that tells them apart. The tracer form takes the converted number as hundredths:
    // 1234 is written as 12.34, while the older form writes the whole number as it is.
    for (const std::int32_t stored : item.Readings) {
      const std::int32_t reading = LoggingReadingForVersion(stored, context.DocumentVersion, target);
      AddTextElement(element, p + u"比抵抗値"_s,
                     tracer ? TFixFloat(2, reading).FormatDecimals(2) : IntToTextOrEmpty(reading));
    }
  }
  return true;
}

// The whole-number form of a modulus: the mantissa times ten to its exponent, truncated toward
// zero; empty when unset or beyond a 32-bit integer.
QString WholeNumberText(const TExponential& value) {
  // With the mantissa digits 1234 and 2 places (12.34), an exponent of 3 gives a shift of 1 and
  // the text 12340. An exponent of 0 gives a shift of -2 and the text 12, as the fraction is cut
  // off and not rounded.
  if (value.IsNoValue()) return QString();
  std::int64_t n = value.GetValue();
  const int shift = value.GetExponent() - value.GetPlaces();
  if (shift >= 0) {
    for (int i = 0; i < shift; ++i) {
      n *= 10;
      // Testing after each step stops the loop at the first product outside 32 bits, long before
      // the 64-bit number could overflow, however large the exponent is.
      if (n > INT32_MAX || n < INT32_MIN) return QString();
    }
  } else {
    // Each division drops one digit toward zero, also for negative numbers. The loop ends once
    // nothing is left, so a very small value gives 0 without running through its complete
    // exponent.
    for (int i = 0; i < -shift && n != 0; ++i) n /= 10;
  }
  // Repeated here for the paths that never pass the test in the multiplying loop: a shift of zero
  // and the division.
  if (n > INT32_MAX || n < INT32_MIN) return QString();
  return QString::number(n);
}

// Indexed by method code minus 501, so the first entry belongs to 501 and the last to 510. The
// order is part of the code scheme; a name put in between would rename all codes after it.
const QString kSamplerNames[10] = {u"フリーピストン式シンウォールサンプラー"_s,
                                   u"オープンドライブサンプラー"_s,
                                   u"追い切りサンプラー"_s,
                                   u"水圧式(オスターバーグ型)サンプラー"_s,
                                   u"コンポジットサンプラー"_s,
                                   u"リジッドサンプラー"_s,
                                   u"フォイルサンプラー"_s,
                                   u"サンドサンプラー"_s,
                                   u"コアバアレルによるサンプリング"_s,
                                   u"オーガー"_s};

}  // namespace

QString SelectNameAboveVersion(const TBedSectionContext& context, int threshold, const QString& upTo,
                               const QString& above) {
  // The threshold itself belongs to the older name. With 201, as WriteLugeonDetails passes it,
  // version 201 gets the first name and 202 the second.
  return context.Version.Version <= threshold ? upTo : above;
}

// ---- standard penetration tests -----------------------------------------------------------

bool WriteSPTTests10cm(TBedSectionContext& context, TZrXmlNode* data) { return WriteSPTForm(context, data, true); }

bool WriteSPTTests100mm(TBedSectionContext& context, TZrXmlNode* data) { return WriteSPTForm(context, data, false); }

// Blow records keep the order of the detail's own list, because the cumulative penetration in each
// one builds on those before it. Unset numbers give empty elements.
bool WriteSPTDetailBlows(TBedSectionContext& context, TZrXmlNode* detailElement, const TSPTDetail& detail) {
  for (const TSPTDetailData& record : detail.Data) {
    TZrXmlNode* blow = detailElement->AddChild(u"標準貫入試験詳細データ_打撃"_s);
    AddTextElement(blow, u"標準貫入試験詳細データ_打撃回数"_s, IntToTextOrEmpty(record.BlowNumber.GetValue()));
    AddTextElement(blow, u"標準貫入試験詳細データ_貫入量"_s, IntToTextOrEmpty(record.Penetration.GetValue()));
    AddTextElement(blow, u"標準貫入試験詳細データ_累積貫入量"_s,
                   IntToTextOrEmpty(record.CumulativePenetration.GetValue()));
    // The node is kept because the rejection flag is an attribute of the remark element and not an
    // element of its own. The remark is therefore written for every blow, with or without text.
    TZrXmlNode* remark = AddTextElement(blow, u"標準貫入試験詳細データ_備考"_s, record.Remark);
    // The reader takes the flag from the remark, so it survives a save and reopen.
    if (context.Extended && record.Rejected) remark->Attribute.SetValue(u"reject"_s, u"yes"_s);
  }
  return true;
}

bool WriteSPTDetails(TBedSectionContext& context, TZrXmlNode* data) {
  // Sorting acts on the document's list itself, so the user's rows stay in depth order after the
  // save. The blow records inside a detail move along with it.
  SortListByDepth(context.Lists.SPTDetails);
  for (const TSPTDetail& detail : context.Lists.SPTDetails) {
    TZrXmlNode* element = data->AddChild(u"標準貫入試験詳細データ"_s);
    AddTextElement(element, u"標準貫入試験詳細データ_開始深度"_s, DepthText(detail.UpperDepth));
    WriteSPTDetailBlows(context, element, detail);
  }
  return true;
}

// ---- Lugeon tests ---------------------------------------------------------------------------

bool WriteLugeonTests(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  // The extended form keeps the tests whatever the version; public 1.10 has no such section.
  if (v <= 110 && !context.Extended) return true;
  SortListByDepth(context.Lists.Lugeons);
  const QString p = u"ルジオン試験_"_s;
  for (const TLugeon& item : context.Lists.Lugeons) {
    TZrXmlNode* e = data->AddChild(u"ルジオン試験"_s);
    AddTextElement(e, p + u"試験番号"_s, FormatIntOrEmpty(u"0000"_s, item.TestNo));
    AddRange(e, p, item);
    // An unset code (-1) is written empty, 1 and 2 go through, and any other number falls to 9: a
    // stored 3 is written as 9. The method text after it is written unchanged, so it still tells
    // what such a code stood for.
    const int control = item.PressureControlCode;
    AddTextElement(e, p + u"圧力管理方法コード"_s,
                   control == -1 ? QString() : QString::number(control == 1 || control == 2 ? control : 9));
    AddTextElement(e, p + u"圧力管理方法"_s, item.PressureControlMethod);
    // The two head loss elements belong to targets below 202 only and sit between the method and
    // the scales. Adding them at the end instead would break the element order.
    if (v < 202) {
      AddTextElement(e, p + u"損失水頭補正値_注水管"_s, item.HeadLossPipe.GetText());
      AddTextElement(e, p + u"損失水頭補正値_パッカー"_s, item.HeadLossPacker.GetText());
    }
    AddTextElement(e, p + u"圧力最大スケール"_s, IntToTextOrEmpty(item.PressureMaxScale));
    AddTextElement(e, p + u"注入量最大スケール"_s, IntToTextOrEmpty(item.InjectionMaxScale));
    AddTextElement(e, p + u"圧力開始点"_s, item.PressureStart.FormatDecimals(3));
    AddTextElement(e, p + u"注入量開始点"_s, item.InjectionStart.FormatDecimals(2));
    // Same pattern as the pressure control code, but an unknown class falls to 1 here, since this
    // code has no value for "other" among those written.
    const int kind = item.LugeonValueClass;
    AddTextElement(e, p + u"ルジオン値区分"_s,
                   kind == -1 ? QString() : QString::number(kind == 1 || kind == 2 ? kind : 1));
    AddTextElement(e, p + u"ルジオン値"_s, item.LugeonValue.FormatDecimals(2));
    AddTextElement(e, p + u"限界圧力"_s, item.CriticalPressure.FormatDecimals(3));
  }
  return true;
}

bool WriteLugeonDetails(TBedSectionContext& context, TZrXmlNode* data) {
  const QString p = u"ルジオン試験詳細データ_"_s;
  // Only the pressure element changes its name with the version; the number written under it is
  // the same in both cases and is not converted.
  const QString pressure = p + SelectNameAboveVersion(context, 201, u"注入圧力"_s, u"有効圧力"_s);
  std::vector<TLugeonStep>& steps = context.Lists.LugeonSteps;
  // The steps have their own ordering instead of a depth. The stable sort keeps steps that compare
  // equal in the order they were entered, so a pressure sequence is not shuffled by a save.
  std::stable_sort(steps.begin(), steps.end());
  for (const TLugeonStep& step : steps) {
    TZrXmlNode* e = data->AddChild(u"ルジオン試験詳細データ"_s);
    AddTextElement(e, p + u"試験番号"_s, FormatIntOrEmpty(u"0000"_s, step.TestNo));
    AddTextElement(e, pressure, step.Pressure.FormatDecimals(3));
    AddTextElement(e, p + u"注入量"_s, step.Injection.FormatDecimals(2));
  }
  return true;
}

// ---- relative density and consistency -------------------------------------------------------

std::int32_t DensityCodeForVersion(std::int32_t code, int version) {
  // The unset mark has to leave first, as the scaling below would turn it into an ordinary number.
  // Down to one digit, 25 becomes 2 and 99 becomes 9. Up to two digits, 2 becomes 20 and 9 becomes
  // 90, which is then replaced by 99. The second digit is lost on the way down: 25 written for 300
  // and converted up again gives 20.
  if (code == kNoValueInt) return code;
  if (version <= 300) return code >= 10 ? code / 10 : code;
  if (code <= 9) code *= 10;
  return code == 90 ? 99 : code;
}

bool WriteDensityConsistencies(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  const QString pattern = v <= 399 ? u"0"_s : u"00"_s;
  SortListByDepth(context.Lists.DensityConsistencies);
  for (const TDensityConsistency& item : context.Lists.DensityConsistencies) {
    TZrXmlNode* e = data->AddChild(u"相対密度稠度"_s);
    AddTextElement(e, u"相対密度稠度_下端深度"_s, DepthText(item.Depth));
    AddTextElement(e, u"相対密度_コード"_s,
                   FormatIntOrEmpty(pattern, DensityCodeForVersion(item.DensityCode.GetValue(), v)));
    AddTextElement(e, u"相対密度_状態"_s, item.DensityState);
    AddTextElement(e, u"相対稠度_コード"_s,
                   FormatIntOrEmpty(pattern, DensityCodeForVersion(item.ConsistencyCode.GetValue(), v)));
    AddTextElement(e, u"相対稠度_状態"_s, item.ConsistencyState);
  }
  return true;
}

// ---- in-situ tests --------------------------------------------------------------------------

int LoadingTestMethodCodeForVersion(const TBedSectionContext& context, int code, QString& method) {
  // There are two sets of codes, 1 to 3 for targets below 400 and 11 to 13 from 400 on. A code
  // that fits the target is returned as it is. One from the other set becomes 99, and its name
  // goes into the method text so the meaning survives: 2 for target 400 gives 99 with the second
  // old name, 12 for target 300 gives 99 with the second new name. Text already present is kept.
  static const QString kOld[3] = {u"A型(等分布荷重方式1室型)"_s, u"B型(等分布荷重方式3室型)"_s, u"C型(等分布変位方式)"_s};
  static const QString kNew[3] = {u"地盤の指標値を求めるためのプレッシャーメータ試験方法"_s,
                                  u"地盤の物性を評価するためのプレッシャーメータ試験方法"_s,
                                  u"ボアホールジャッキ試験方法"_s};
  const bool current = context.Version.Version >= 400;
  if (code >= 1 && code <= 3) {
    if (!current) return code;
    if (method.isEmpty()) method = kOld[code - 1];
    return 99;
  }
  if (code >= 11 && code <= 13) {
    if (current) return code;
    if (method.isEmpty()) method = kNew[code - 11];
    return 99;
  }
  // A code outside both sets also becomes 99, but there is no name to supply, so an empty method
  // text stays empty.
  return 99;
}

bool WriteLoadingTests(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  const bool ext = context.Extended;
  // Public 1.10 is the narrow form: depth with one decimal instead of two, the deformation modulus
  // as a whole number, and no secant or tangent modulus. The extended form of the same version
  // gets the full set.
  const bool public110 = !ext && v == 110;
  const QString section = v >= 400 ? u"孔内載荷試験"_s : u"孔内水平載荷試験"_s;
  const QString p = section + u'_';
  SortListByDepth(context.Lists.PoreLoadings);
  for (const TPoreLoading& item : context.Lists.PoreLoadings) {
    TZrXmlNode* e = data->AddChild(section);
    AddTextElement(e, p + u"試験深度"_s, item.Depth.FormatDecimals(public110 ? 1 : 2));
    // A copy, because the conversion may fill it with a name. Passing the item's own text would
    // change the document during a save.
    QString method = item.TestMethod;
    // An unset code (read from an empty element) is written back empty.
    const int code = item.TestMethodCode.IsNoValue()
                         ? kNoValueInt
                         : LoadingTestMethodCodeForVersion(context, item.TestMethodCode.GetValue(), method);
    AddTextElement(e, p + u"試験方法コード"_s, FormatIntOrEmpty(u"00"_s, code));
    AddTextElement(e, p + u"試験方法"_s, method);
    if (ext || v >= 200) AddTextElement(e, p + u"載荷パターン"_s, item.LoadingPattern);
    AddTextElement(e, p + u"初期圧"_s, item.InitialPressure.FormatDecimals(1));
    AddTextElement(e, p + u"降伏圧"_s, item.YieldPressure.FormatDecimals(1));
    if (public110) {
      AddTextElement(e, p + u"変形係数"_s, WholeNumberText(item.DeformationModulus));
    } else {
      AddTextElement(e, p + u"変形係数"_s, item.DeformationModulus.GetText());
      AddTextElement(e, p + u"割線弾性係数"_s, item.SecantElasticModulus.GetText());
      AddTextElement(e, p + u"接線弾性係数"_s, item.TangentElasticModulus.GetText());
    }
  }
  return true;
}

bool WritePermeabilityTests(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  const bool public110 = !context.Extended && v == 110;
  const QString p = u"透水試験_"_s;
  SortListByDepth(context.Lists.Permeabilities);
  for (const TPermeability& item : context.Lists.Permeabilities) {
    TZrXmlNode* e = data->AddChild(u"透水試験"_s);
    AddRange(e, p, item);
    // Codes 1 to 3 are written for every target. 10, 20 and 30 become 99 in public 1.10 and stay
    // elsewhere. Anything else becomes 99, except -1, which must pass unchanged so that it is
    // written empty below.
    int code = item.TestCode;
    switch (code) {
      case -1:
      case 1:
      case 2:
      case 3: break;
      case 10:
      case 20:
      case 30: code = public110 ? 99 : code; break;
      default: code = 99; break;
    }
    AddTextElement(e, p + u"試験コード"_s, code == -1 ? QString() : FormatIntOrEmpty(u"00"_s, code));
    AddTextElement(e, p + u"試験方法"_s, item.TestMethod);
    // The document holds m/s; the files below 4.00 hold cm/s.
    TExponential coefficient = item.Coefficient;
    // One metre is 100 centimetres, so the exponent rises by 2 and the digits stay: 1.5 times ten
    // to the -5 m/s is written with the exponent -3. The change is made on a copy; on the item
    // itself each save would shift the document's value again.
    if (v < 400 && !coefficient.IsNoValue()) coefficient.SetExponent(coefficient.GetExponent() + 2);
    AddTextElement(e, p + u"透水係数"_s, coefficient.GetText());
  }
  return true;
}

// The caller gives the section name and the list that belongs to it, so one body can serve several
// velocity sections. The name is also the prefix of all child elements, and the list passed in is
// the one that gets sorted.
bool WritePSWaveTests(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                      std::vector<TPSWave>& waves) {
  const bool source = context.Extended || context.Version.Version >= 200;
  const QString p = name + u'_';
  SortListByDepth(waves);
  for (const TPSWave& item : waves) {
    TZrXmlNode* e = data->AddChild(name);
    AddRange(e, p, item);
    if (source) AddTextElement(e, p + u"起振方式"_s, item.ExcitationMethod);
    AddTextElement(e, p + u"速度"_s, IntToTextOrEmpty(item.Velocity));
  }
  return true;
}

bool WriteOtherSiteTests(TBedSectionContext& context, TZrXmlNode* data) {
  const QString p = u"その他原位置試験_"_s;
  // The name changes for exactly 110 and in both forms, as the extended flag is not asked. This
  // element stands before the depth range, unlike in the other range sections.
  const QString first = p + (context.Version.Version == 110 ? u"試験方法"_s : u"試験名"_s);
  SortListByDepth(context.Lists.SiteTests);
  for (const TSiteTest& item : context.Lists.SiteTests) {
    TZrXmlNode* e = data->AddChild(u"その他原位置試験"_s);
    AddTextElement(e, first, item.TestName);
    AddRange(e, p, item);
    AddTextElement(e, p + u"試験結果"_s, item.TestResult);
  }
  return true;
}

// ---- samples and engineering classification -------------------------------------------------

int SamplingMethodCodeForVersion(int code, int version, const QString& itemMethod, QString& method) {
  // The result text is emptied first, so it must not be the same string as itemMethod;
  // WriteSamplings passes a local one. A code can become 999 in the switch and then 500 at the
  // end: 450 for target 300 gives 999, for target 200 it gives 500. Code 503 is kept for target
  // 300 and becomes 999 for 400, in both cases with the third sampler name.
  method.clear();
  switch (code) {
    case -1:
    case 100:
    case 200:
    case 250:
    case 300:
    case 350:
    case 400: break;
    case 450:
      method = u"ロータリー式チューブサンプリング"_s;
      if (version < 301) code = 999;
      break;
    default:
      if (code >= 501 && code <= 510) {
        method = kSamplerNames[code - 501];
        if (version > 399) code = 999;
      } else {
        code = 999;
      }
      break;
  }
  // The item's own text wins over the standard name set above. For an unknown code it is the only
  // text there is.
  if (!itemMethod.isEmpty()) method = itemMethod;
  // Targets below 202 use 500 where later ones use 999. The step comes last so that it catches 999
  // from every branch above.
  if (code == 999 && version < 202) code = 500;
  return code;
}

bool WriteSamplings(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  const QString section = v == 110 ? u"採取試料"_s : u"試料採取"_s;
  const QString p = section + u'_';
  SortListByDepth(context.Lists.Samplings);
  for (const TSampling& item : context.Lists.Samplings) {
    TZrXmlNode* e = data->AddChild(section);
    AddRange(e, p, item);
    AddTextElement(e, p + u"試料番号"_s, item.SampleNo);
    QString method;
    const int code = SamplingMethodCodeForVersion(item.MethodCode, v, item.Method, method);
    AddTextElement(e, p + u"採取方法コード"_s, code == -1 ? QString() : IntToTextOrEmpty(code));
    AddTextElement(e, p + u"採取方法"_s, method);
    // One element for each test name, all with the same name; an empty list writes none.
    for (const QString& test : item.TestNames) AddTextElement(e, p + u"試験名"_s, test);
  }
  return true;
}

bool WriteGroundClassifications(TBedSectionContext& context, TZrXmlNode* data) {
  // Only the section element is renamed after 110. The children keep the older 地盤分類 prefix in all
  // versions, so they must not be built from the section name.
  const QString section = context.Version.Version == 110 ? u"地盤分類"_s : u"地盤材料の工学的分類"_s;
  SortListByDepth(context.Lists.GroundClassifications);
  for (const TDepthTextObject& item : context.Lists.GroundClassifications) {
    TZrXmlNode* e = data->AddChild(section);
    AddTextElement(e, u"地盤分類_下端深度"_s, DepthText(item.Depth));
    AddTextElement(e, u"地盤分類_工学的分類記号"_s, item.Text);
  }
  return true;
}

// ---- groundwater logging --------------------------------------------------------------------

std::int32_t LoggingReadingForVersion(std::int32_t reading, int documentVersion, int targetVersion) {
  // A document version below 200 says nothing certain about the form of its readings, so they pass
  // unchanged, as the unset mark does. Otherwise the two flags decide: 12 from a 300 document
  // becomes 1200 for target 400, and 1250 from a 400 document becomes 13 for target 300.
  if (reading == kNoValueInt || documentVersion < 200) return reading;
  const bool storedHundredths = documentVersion >= 400;
  const bool targetHundredths = targetVersion >= 400;
  if (storedHundredths == targetHundredths) return reading;
  if (targetHundredths) {
    // Widened before multiplying, because a reading such as 30000000 gives 3000000000, which no
    // longer fits 32 bits. Such a result is returned as unset instead of wrapping round to a wrong
    // number.
    const std::int64_t scaled = std::int64_t{reading} * 100;
    return scaled > INT32_MAX || scaled < INT32_MIN || scaled == kNoValueInt ? kNoValueInt
                                                                             : static_cast<std::int32_t>(scaled);
  }
  // Hundredths to whole numbers, halves away from zero.
  const std::int64_t r = reading;
  // Adding 50 before the cut rounds halves up in magnitude: 1249 gives 12, 1250 gives 13 and -1250
  // gives -13. The negative side is mirrored, since integer division cuts toward zero.
  return static_cast<std::int32_t>(r >= 0 ? (r + 50) / 100 : -((-r + 50) / 100));
}

bool WriteGroundwaterLoggings(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  const TLoggingNames names = LoggingNames(v);
  const QString p = names.Record + u'_';
  SortListByDepth(context.Lists.GroundwaterFlows);
  for (const TGroundwaterFlow& item : context.Lists.GroundwaterFlows) {
    TZrXmlNode* e = data->AddChild(names.Record);
    AddTextElement(e, p + names.Number, FormatIntOrEmpty(u"0000"_s, item.LoggingNo));
    AddRange(e, p, item);
    AddTextElement(e, p + names.Drilled, DepthText(item.DrilledDepth));
    AddTextElement(e, p + u"孔内水位"_s, DepthText(item.WaterLevel));
    const int code = item.MethodCode;
    AddTextElement(e, p + names.Method, code == -1 ? QString() : QString::number(code == 1 || code == 2 ? code : 9));
    AddTextElement(e, p + u"電解質溶液濃度"_s, item.Concentration.FormatDecimals(1));
    // Below 202 all times share one element, joined by commas; an unset time leaves an empty place
    // between them, so the positions hold. From 202 each time has its own element. With no times
    // the older form still writes one empty element, the later form none.
    if (v < 202) {
      QStringList texts;
      for (const std::int32_t time : item.MeasuringTimes) texts << IntToTextOrEmpty(time);
      AddTextElement(e, p + u"測定時間"_s, texts.join(u','));
    } else {
      for (const std::int32_t time : item.MeasuringTimes) AddTextElement(e, p + u"測定時間"_s, IntToTextOrEmpty(time));
    }
  }
  return true;
}

bool WriteGroundwaterLoggingDetails(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteLoggingDetails(context, data, false);
}

bool WriteTracerLoggingDetails(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteLoggingDetails(context, data, true);
}

bool WriteGroundwaterLoggingResults(TBedSectionContext& context, TZrXmlNode* data) {
  // The names follow the real target here, as in WriteGroundwaterLoggings, so one function covers
  // both generations of the result section.
  const TLoggingNames names = LoggingNames(context.Version.Version);
  const QString p = names.Result + u'_';
  SortListByDepth(context.Lists.GroundwaterFlowResults);
  for (const TRangeDepthTextObject& item : context.Lists.GroundwaterFlowResults) {
    TZrXmlNode* e = data->AddChild(names.Result);
    AddRange(e, p, item);
    AddTextElement(e, p + names.ResultText, item.Text);
  }
  return true;
}
