/*
 * Reads the field test, sampling and groundwater logging sections of an exchange document into the
 * lists of the section context. The format version, and for some sections the extended flag, picks
 * the element names, the accepted codes and the units. Apart from the standard penetration readers
 * and the soil result skip, the section readers hand a section name and a callback for one entry
 * to ReadEntries. The callback returns false as soon as a required child is absent, while an
 * absent optional child leaves its field as a new record has it. The penetration readers run loops
 * of their own, drop incomplete records and return false if there was one.
 */
#include "Bedioreadtests.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Boriohelper.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// A set value times ten, the tag kept; unset values and products beyond the range stay as read.
void TimesTen(TTaggedInt& value) {
  if (value.IsNoValue()) return;
  // Multiplied in 64 bits so that the range test sees the true product: 300000000 gives
  // 3000000000, above INT32_MAX, and the value stays as read. A product equal to the unset mark is
  // refused as well, since storing it would turn a set value into an unset one.
  const std::int64_t v = std::int64_t{value.GetValue()} * 10;
  if (v > INT32_MAX || v < INT32_MIN || v == kNoValueInt) return;
  value.SetRawValue(static_cast<std::int32_t>(v));
}

// One loop serves both generations of the section: tenCm selects the child names by 10 cm steps
// and turns the penetrations into millimetres, otherwise the 100 mm names are used and the numbers
// are stored as read. A record without start depth, total blows or total penetration is dropped
// and makes the result false, but the records after it are still read.
bool ReadSPTForm(TBedSectionContext& context, TBorElementReader& data, bool tenCm) {
  const QString section = u"標準貫入試験"_s;
  const QString start = u"標準貫入試験_開始深度"_s;
  // The names of the three intervals' blows and penetrations of each form.
  static const QString kBlowNames10[3] = {u"標準貫入試験_0_10打撃回数"_s, u"標準貫入試験_10_20打撃回数"_s,
                                          u"標準貫入試験_20_30打撃回数"_s};
  static const QString kPenetrationNames10[3] = {u"標準貫入試験_0_10貫入量"_s, u"標準貫入試験_10_20貫入量"_s,
                                                 u"標準貫入試験_20_30貫入量"_s};
  static const QString kBlowNames100[3] = {u"標準貫入試験_0_100打撃回数"_s, u"標準貫入試験_100_200打撃回数"_s,
                                           u"標準貫入試験_200_300打撃回数"_s};
  static const QString kPenetrationNames100[3] = {u"標準貫入試験_0_100貫入量"_s, u"標準貫入試験_100_200貫入量"_s,
                                                  u"標準貫入試験_200_300貫入量"_s};
  const QString* blowNames = tenCm ? kBlowNames10 : kBlowNames100;
  const QString* penetrationNames = tenCm ? kPenetrationNames10 : kPenetrationNames100;
  bool complete = true;
  bool first = true;
  while (data.FindNext(section)) {
    // Room is made once, at the first record found, because the count is taken from the current
    // element. The present size is added so that records already in the list are allowed for.
    if (first) {
      first = false;
      context.Lists.SPTs.reserve(context.Lists.SPTs.size() + data.CountSameFromCurrent());
    }
    TSPT spt;
    TBorElementReader reader(data.Current());
    if (!FindRequired(reader, start)) {
      complete = false;
      continue;
    }
    spt.UpperDepth = reader.GetDepth();
    // The interval elements are optional: an absent one leaves its field unset or as a new TSPT
    // has it, and the record is kept. Only the totals further down can drop it.
    for (int i = 0; i < 3; ++i) {
      if (reader.FindNext(blowNames[i])) spt.Blows[i] = reader.GetTaggedInt(kNoValueInt, kTagUser);
      if (reader.FindNext(penetrationNames[i]))
        spt.Penetration[i] = reader.GetTaggedInt(kNoValueInt, kTagUser);
    }
    if (!FindRequired(reader, u"標準貫入試験_合計打撃回数"_s)) {
      complete = false;
      continue;
    }
    spt.TotalBlows = reader.GetTaggedInt(kNoValueInt, kTagUser);
    if (!FindRequired(reader, u"標準貫入試験_合計貫入量"_s)) {
      complete = false;
      continue;
    }
    spt.TotalPenetration = reader.GetTaggedInt(kNoValueInt, kTagUser);
    if (reader.FindNext(u"標準貫入試験_備考"_s)) spt.Remark = reader.Text();
    // Penetrations in centimetres become millimetres, so a total of 30 is stored as 300; blow
    // counts are not scaled. This has to come before UpdateEndDepth, so that the end depth is
    // worked out from the same unit in both forms.
    if (tenCm) {
      for (TTaggedInt& p : spt.Penetration) TimesTen(p);
      TimesTen(spt.TotalPenetration);
    }
    spt.UpdateEndDepth();
    context.Lists.SPTs.push_back(std::move(spt));
  }
  // The loop ends only when no further element of this name is found, so the lookup is restarted
  // for that name before the reader goes back to the caller.
  RestartLookup(data, section);
  return complete;
}

// A total that equals the sum of its intervals was derived, whatever its OWNER said.
void MarkDerivedTotals(std::vector<TSPT>& spts) {
  // Intervals of 3, 4 and 5 blows with a total of 12 get the automatic tag on the total; with a
  // total of 13 the tag stays as read. Blows and penetration are judged separately, so one total
  // can be marked without the other. The sums are 64-bit, so three large intervals cannot
  // overflow.
  for (TSPT& spt : spts) {
    std::int64_t blows = 0;
    std::int64_t penetration = 0;
    for (int i = 0; i < 3; ++i) {
      // An unset interval counts as zero instead of adding the unset mark to the sum: blows of 3,
      // 4 and unset still match a total of 7.
      if (!spt.Blows[i].IsNoValue()) blows += spt.Blows[i].GetValue();
      if (!spt.Penetration[i].IsNoValue()) penetration += spt.Penetration[i].GetValue();
    }
    if (!spt.TotalBlows.IsNoValue() && blows == spt.TotalBlows.GetValue()) spt.TotalBlows.SetTag(kTagAuto);
    if (!spt.TotalPenetration.IsNoValue() && penetration == spt.TotalPenetration.GetValue())
      spt.TotalPenetration.SetTag(kTagAuto);
  }
}

// Reads a required depth into `depth`.
bool RequireDepth(TBorElementReader& reader, const QString& name, TDepth& depth) {
  // On false the depth keeps its former value; the caller is expected to give up on the entry.
  if (!FindRequired(reader, name)) return false;
  depth = reader.GetDepth();
  return true;
}

// Only an absent element gives false. One that is there but holds no usable number still passes,
// with the unset mark as the value.
bool RequireInt(TBorElementReader& reader, const QString& name, std::int32_t& value) {
  if (!FindRequired(reader, name)) return false;
  value = reader.GetInt(kNoValueInt);
  return true;
}

// A required code whose empty element means "no code" (-1), as a new record holds it.
bool RequireCode(TBorElementReader& reader, const QString& name, std::int32_t& value) {
  if (!FindRequired(reader, name)) return false;
  // Two different marks are in play: empty text gives -1, while text that is no number gives
  // kNoValueInt.
  value = reader.Text().isEmpty() ? -1 : reader.GetInt(kNoValueInt);
  return true;
}

bool RequireFix(TBorElementReader& reader, const QString& name, TFixFloat& value) {
  if (!FindRequired(reader, name)) return false;
  // The number of decimal places comes from the field itself, so the record must have set it up
  // before this call; the reader does not choose a precision of its own.
  value = reader.GetFixFloat(value.GetPlaces());
  return true;
}

// An element that is present but empty passes and stores an empty text.
bool RequireText(TBorElementReader& reader, const QString& name, QString& value) {
  if (!FindRequired(reader, name)) return false;
  value = reader.Text();
  return true;
}

// Groundwater logging names by the reading version: below 301 the first generation.
struct TLoggingNames {
  // Record, Detail and Result are whole element names. The others are suffixes joined to one of
  // them: Number, Drilled and Method to Record, DetailNumber to Detail, ResultText to Result.
  QString Record, Number, Drilled, Method, Detail, DetailNumber, Result, ResultText;
};

// The strings are matched to the fields by position and all have the same type, so a changed order
// in TLoggingNames or in either list still compiles but looks up wrong elements.
TLoggingNames LoggingNames(int version) {
  if (version < 301) {
    return {u"地下水検層試験"_s,       u"試験番号"_s, u"掘削深度"_s,
            u"試験方法コード"_s,       u"地下水検層試験詳細データ"_s, u"試験番号"_s,
            u"地下水検層試験判定結果"_s, u"地下水検層結果"_s};
  }
  return {u"トレーサーによる地下水流動層検層"_s,
          u"検層番号"_s,
          u"削孔深度"_s,
          u"検層方法コード"_s,
          u"トレーサーによる地下水流動層検層詳細データ"_s,
          u"検層番号"_s,
          u"トレーサーによる地下水流動層検層判定結果"_s,
          u"地下水流動層検層結果"_s};
}

bool ReadLoggingDetails(TBedSectionContext& context, TBorElementReader& data, bool tracer) {
  // The form is fixed by the caller and not by the document's version; 400 and 300 merely stand
  // for the two sides of the 301 limit in LoggingNames.
  const TLoggingNames names = LoggingNames(tracer ? 400 : 300);
  TBorPrefixedNames p(names.Detail, u'_');
  return ReadEntries(data, names.Detail, context.Lists.GroundwaterFlowDetails,
                     [&](TBorElementReader& r, TGroundwaterFlowDetail& item) {
                       if (!RequireInt(r, p(names.DetailNumber), item.LoggingNo)) return false;
                       if (!RequireDepth(r, p(u"測定深度"_s), item.Depth)) return false;
                       // The element may repeat, and each occurrence adds one reading; an entry
                       // with no reading at all is still complete.
                       while (r.FindNext(p(u"比抵抗値"_s))) {
                         // The tracer form keeps hundredths, the older form whole numbers.
                         item.Readings.append(tracer ? r.GetFixFloat(2).GetValue() : r.GetInt(kNoValueInt));
                       }
                       return true;
                     });
}

}  // namespace

// ---- standard penetration tests -----------------------------------------------------------

bool ReadSPTTests10cm(TBedSectionContext& context, TBorElementReader& data) {
  // Leaves the tags of the totals as read; the marking of derived totals happens only in
  // ReadSPTTests.
  return ReadSPTForm(context, data, true);
}

bool ReadSPTTests100mm(TBedSectionContext& context, TBorElementReader& data) {
  return ReadSPTForm(context, data, false);
}

bool ReadSPTTests(TBedSectionContext& context, TBorElementReader& data) {
  // Version 300 is the last with the 10 cm names, 301 the first with the 100 mm names.
  const bool result = context.Version.Version <= 300 ? ReadSPTTests10cm(context, data)
                                                      : ReadSPTTests100mm(context, data);
  // Runs after the reading, when totals and intervals have the same unit, and also when a record
  // was dropped, so that the kept ones are marked in either case.
  MarkDerivedTotals(context.Lists.SPTs);
  return result;
}

// Adds the blows of one detail record to it. A blow without number, penetration or cumulative
// penetration is left out and makes the result false, while the blows after it are still added.
bool ReadSPTDetailBlows(TBedSectionContext& context, TBorElementReader& detailReader, TSPTDetail& detail) {
  const QString blow = u"標準貫入試験詳細データ_打撃"_s;
  bool complete = true;
  while (detailReader.FindNext(blow)) {
    TSPTDetailData record;
    TBorElementReader reader(detailReader.Current());
    if (!FindRequired(reader, u"標準貫入試験詳細データ_打撃回数"_s)) {
      complete = false;
      continue;
    }
    record.BlowNumber = reader.GetInt(kNoValueInt);
    if (!FindRequired(reader, u"標準貫入試験詳細データ_貫入量"_s)) {
      complete = false;
      continue;
    }
    record.Penetration = reader.GetInt(kNoValueInt);
    if (!FindRequired(reader, u"標準貫入試験詳細データ_累積貫入量"_s)) {
      complete = false;
      continue;
    }
    record.CumulativePenetration = reader.GetInt(kNoValueInt);
    // Keep this as the last lookup of the blow: another one after it could move the current
    // element, and with it the place the flag below is read from.
    if (reader.FindNext(u"標準貫入試験詳細データ_備考"_s)) record.Remark = reader.Text();
    // The flag rides on the last child found: the remark, else the cumulative penetration.
    if (context.Extended && reader.Current() != nullptr)
      record.Rejected = reader.Current()->Attribute.GetValue(u"reject"_s) == u"yes"_s;
    detail.AddData(record);
  }
  RestartLookup(detailReader, blow);
  return complete;
}

bool ReadSPTDetails(TBedSectionContext& context, TBorElementReader& data) {
  const QString section = u"標準貫入試験詳細データ"_s;
  bool complete = true;
  while (data.FindNext(section)) {
    TSPTDetail detail;
    TBorElementReader reader(data.Current());
    if (!FindRequired(reader, u"標準貫入試験詳細データ_開始深度"_s)) {
      complete = false;
      continue;
    }
    detail.UpperDepth = reader.GetDepth();
    // A dropped blow only makes the result false; the detail record itself is stored with the
    // blows that could be read. Only a missing start depth drops the whole record.
    if (!ReadSPTDetailBlows(context, reader, detail)) complete = false;
    // Called once the start depth and all blows are in place, since it updates the depths from the
    // finished record.
    detail.UpdateDepths();
    context.Lists.SPTDetails.push_back(std::move(detail));
  }
  RestartLookup(data, section);
  // Up to version 201 the section is reported as undefined, but the records read from it stay in
  // the list.
  if (context.Version.Version <= 201 && !context.Lists.SPTDetails.empty()) data.ReportUndefined();
  return complete;
}

// ---- Lugeon tests ---------------------------------------------------------------------------

bool ReadLugeonTests(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  const QString section = u"ルジオン試験"_s;
  TBorPrefixedNames p(section, u'_');
  const bool complete =
      ReadEntries(data, section, context.Lists.Lugeons, [&](TBorElementReader& r, TLugeon& item) {
        if (!RequireInt(r, p(u"試験番号"_s), item.TestNo)) return false;
        if (!RequireDepth(r, p(u"上端深度"_s), item.UpperDepth)) return false;
        if (!RequireDepth(r, p(u"下端深度"_s), item.Depth)) return false;
        // Read through RequireCode, so an empty element gives -1, whereas an empty test number or
        // scale gives the unset mark.
        if (!RequireCode(r, p(u"圧力管理方法コード"_s), item.PressureControlCode)) return false;
        if (r.FindNext(p(u"圧力管理方法"_s))) item.PressureControlMethod = r.Text();
        if (!RequireInt(r, p(u"圧力最大スケール"_s), item.PressureMaxScale)) return false;
        if (!RequireInt(r, p(u"注入量最大スケール"_s), item.InjectionMaxScale)) return false;
        if (!RequireFix(r, p(u"圧力開始点"_s), item.PressureStart)) return false;
        if (!RequireFix(r, p(u"注入量開始点"_s), item.InjectionStart)) return false;
        if (!RequireCode(r, p(u"ルジオン値区分"_s), item.LugeonValueClass)) return false;
        if (!RequireFix(r, p(u"ルジオン値"_s), item.LugeonValue)) return false;
        if (!RequireFix(r, p(u"限界圧力"_s), item.CriticalPressure)) return false;
        // The loss-head corrections exist below 2.10 only.
        const QString pipe = p(u"損失水頭補正値_注水管"_s);
        const QString packer = p(u"損失水頭補正値_パッカー"_s);
        TExponential* fields[2] = {&item.HeadLossPipe, &item.HeadLossPacker};
        const QString names[2] = {pipe, packer};
        // Both corrections are optional in every version. From 210 on, one that is found is
        // reported and its field stays as in a new record; below that it is read.
        for (int i = 0; i < 2; ++i) {
          if (!r.FindNext(names[i])) continue;
          if (v >= 210) {
            r.ReportUndefined();
          } else {
            *fields[i] = r.GetExponential();
          }
        }
        return true;
      });
  // Only a public 1.10 file gets this report, and the tests read are kept; an extended 1.10 file
  // may carry the section.
  if (v == 110 && !context.Extended && !context.Lists.Lugeons.empty()) data.ReportUndefined();
  return complete;
}

bool ReadLugeonDetails(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  const QString section = u"ルジオン試験詳細データ"_s;
  TBorPrefixedNames p(section, u'_');
  // The pressure child changed its name at version 202; the value goes into the same field either
  // way.
  const QString pressure = p(v < 202 ? u"注入圧力"_s : u"有効圧力"_s);
  const bool complete =
      ReadEntries(data, section, context.Lists.LugeonSteps, [&](TBorElementReader& r, TLugeonStep& step) {
        // The steps of all tests go into one flat list, so the number read here is what ties a
        // step to its test.
        if (!RequireInt(r, p(u"試験番号"_s), step.TestNo)) return false;
        if (!RequireFix(r, pressure, step.Pressure)) return false;
        return RequireFix(r, p(u"注入量"_s), step.Injection);
      });
  if (v == 110 && !context.Extended && !context.Lists.LugeonSteps.empty()) data.ReportUndefined();
  return complete;
}

// ---- relative density and consistency -------------------------------------------------------

bool ReadDensityConsistencies(TBedSectionContext& context, TBorElementReader& data) {
  // Up to version 200 a missing code or state is reported, yet the entry is kept; later versions
  // accept the gap silently. Only the lower depth is needed for an entry to count.
  const bool required = context.Version.Version <= 200;
  return ReadEntries(data, u"相対密度稠度"_s, context.Lists.DensityConsistencies,
                     [&](TBorElementReader& r, TDensityConsistency& item) {
                       if (!RequireDepth(r, u"相対密度稠度_下端深度"_s, item.Depth)) return false;
                       // The result tells whether there is something to read, not whether the
                       // entry is valid, so the callback goes on after false.
                       const auto optional = [&](const QString& name) {
                         if (r.FindNext(name)) return true;
                         if (required) r.ReportRequired();
                         return false;
                       };
                       if (optional(u"相対密度_コード"_s)) item.DensityCode = r.GetInt(kNoValueInt);
                       if (optional(u"相対密度_状態"_s)) item.DensityState = r.Text();
                       if (optional(u"相対稠度_コード"_s)) item.ConsistencyCode = r.GetInt(kNoValueInt);
                       if (optional(u"相対稠度_状態"_s)) item.ConsistencyState = r.Text();
                       return true;
                     });
}

// ---- in-situ tests --------------------------------------------------------------------------

int LoadingTestMethodCodeRead(int code, int version) {
  // Codes 1 to 3 hold up to version 399 and codes 11 to 13 from 301 on, so both sets pass between
  // 301 and 399. Code 2 gives -1 under 400, and code 12 gives -1 under 300. Any code not listed
  // becomes -1.
  switch (code) {
    case -1:
    case 99: return code;
    case 1:
    case 2:
    case 3: return version <= 399 ? code : -1;
    case 11:
    case 12:
    case 13: return version >= 301 ? code : -1;
    default: return -1;
  }
}

int PermeabilityTestCodeRead(int code, int version) {
  // Codes 10, 20 and 30 are refused only when the version passed is exactly 110; the caller uses
  // this to let an extended 1.10 file keep them.
  switch (code) {
    case -1:
    case 1:
    case 2:
    case 3:
    case 99: return code;
    case 10:
    case 20:
    case 30: return version == 110 ? -1 : code;
    default: return -1;
  }
}

bool ReadLoadingTests(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  // The extended writer gives 1.10 the load pattern and both moduli too.
  const bool public110 = v == 110 && !context.Extended;
  // The section was renamed from version 400 on, and the child names follow because they are built
  // from the section name.
  const QString section = v > 399 ? u"孔内載荷試験"_s : u"孔内水平載荷試験"_s;
  TBorPrefixedNames p(section, u'_');
  return ReadEntries(data, section, context.Lists.PoreLoadings, [&](TBorElementReader& r, TPoreLoading& item) {
    if (!RequireDepth(r, p(u"試験深度"_s), item.Depth)) return false;
    // RequireCode does not fit here: it would store -1 for an empty element, where this field has
    // to become unset.
    if (!FindRequired(r, p(u"試験方法コード"_s))) return false;
    // An empty code stays unset, as in a new test, and is written back empty.
    if (r.Text().isEmpty()) item.TestMethodCode.SetNoValue();
    else item.TestMethodCode = LoadingTestMethodCodeRead(r.GetInt(kNoValueInt), v);
    if (r.FindNext(p(u"試験方法"_s))) item.TestMethod = r.Text();
    // A public 1.10 file that has the pattern gets a report and the text is not stored. Its
    // absence is reported for version 200 alone.
    if (r.FindNext(p(u"載荷パターン"_s))) {
      if (public110) {
        r.ReportUndefined();
      } else {
        item.LoadingPattern = r.Text();
      }
    } else if (v == 200) {
      r.ReportRequired();
    }
    if (!RequireFix(r, p(u"初期圧"_s), item.InitialPressure)) return false;
    if (!RequireFix(r, p(u"降伏圧"_s), item.YieldPressure)) return false;
    if (!FindRequired(r, p(u"変形係数"_s))) return false;
    item.DeformationModulus = r.GetExponential();
    // In a public 1.10 file these two moduli are not looked up at all, unlike the load pattern,
    // which is looked up in order to be reported.
    if (!public110) {
      if (r.FindNext(p(u"割線弾性係数"_s))) item.SecantElasticModulus = r.GetExponential();
      if (r.FindNext(p(u"接線弾性係数"_s))) item.TangentElasticModulus = r.GetExponential();
    }
    return true;
  });
}

bool ReadPermeabilityTests(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  return ReadEntries(data, u"透水試験"_s, context.Lists.Permeabilities, [&](TBorElementReader& r, TPermeability& item) {
    if (!RequireDepth(r, u"透水試験_上端深度"_s, item.UpperDepth)) return false;
    if (!RequireDepth(r, u"透水試験_下端深度"_s, item.Depth)) return false;
    if (!FindRequired(r, u"透水試験_試験コード"_s)) return false;
    // The extended writer keeps the codes 10, 20 and 30 in 1.10 as well, so only a public 1.10
    // file reads them under the 1.10 rule.
    const bool public110 = v == 110 && !context.Extended;
    // An extended 1.10 file is passed on as version 200, the larger of 110 and 200, so code 20
    // stays 20; in a public 1.10 file it becomes -1.
    item.TestCode = PermeabilityTestCodeRead(r.GetInt(kNoValueInt), public110 ? 110 : std::max(v, 200));
    if (r.FindNext(u"透水試験_試験方法"_s)) item.TestMethod = r.Text();
    if (!FindRequired(r, u"透水試験_透水係数"_s)) return false;
    // The unit change touches the exponent alone: 1.5 with exponent -3 in cm/s becomes 1.5 with
    // exponent -5 in m/s, so the digits stay exact. An unset coefficient is left alone, having no
    // exponent to shift.
    item.Coefficient = r.GetExponential();
    // Up to 3.00 the files hold cm/s; the document holds m/s.
    if (v <= 300 && !item.Coefficient.IsNoValue()) item.Coefficient.SetExponent(item.Coefficient.GetExponent() - 2);
    return true;
  });
}

bool ReadPSWaveTests(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                     std::vector<TPSWave>& waves) {
  // Element name and target list both come from the caller, so this one reader serves any section
  // built from the same children.
  const int v = context.Version.Version;
  TBorPrefixedNames p(name, u'_');
  return ReadEntries(data, name, waves, [&](TBorElementReader& r, TPSWave& item) {
    if (!RequireDepth(r, p(u"上端深度"_s), item.UpperDepth)) return false;
    if (!RequireDepth(r, p(u"下端深度"_s), item.Depth)) return false;
    // A public 1.10 file gets a report for this element and the text is not stored; when it is
    // missing, only version 200 reports it.
    if (r.FindNext(p(u"起振方式"_s))) {
      if (v == 110 && !context.Extended) {  // the extended writer gives 1.10 the source type
        r.ReportUndefined();
      } else {
        item.ExcitationMethod = r.Text();
      }
    } else if (v == 200) {
      r.ReportRequired();
    }
    return RequireInt(r, p(u"速度"_s), item.Velocity);
  });
}

bool ReadOtherSiteTests(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  TBorPrefixedNames p(u"その他原位置試験_"_s);
  return ReadEntries(data, u"その他原位置試験"_s, context.Lists.SiteTests, [&](TBorElementReader& r, TSiteTest& item) {
    // Version 110 uses another child name for the test's name; the field is the same.
    if (!RequireText(r, p(v == 110 ? u"試験方法"_s : u"試験名"_s), item.TestName)) return false;
    if (!RequireDepth(r, p(u"上端深度"_s), item.UpperDepth)) return false;
    if (!RequireDepth(r, p(u"下端深度"_s), item.Depth)) return false;
    return RequireText(r, p(u"試験結果"_s), item.TestResult);
  });
}

// ---- samples and engineering classification -------------------------------------------------

int SamplingMethodCodeRead(int code, int version) {
  // Code 500 is turned into 999 below version 202 and refused from there on, when 999 itself
  // becomes valid. Code 450 needs version 301 or later, and 501 to 510 pass up to 399: 505 stays
  // 505 under 300 but gives -1 under 400.
  switch (code) {
    case -1:
    case 100:
    case 200:
    case 250:
    case 300:
    case 350:
    case 400: return code;
    case 450: return version >= 301 ? code : -1;
    case 500: return version < 202 ? 999 : -1;
    case 999: return version >= 202 ? code : -1;
    default: return code >= 501 && code <= 510 && version <= 399 ? code : -1;
  }
}

bool ReadSamplings(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  // Only version 110 has the first name. The child names are built from it, so both change
  // together.
  const QString section = v == 110 ? u"採取試料"_s : u"試料採取"_s;
  TBorPrefixedNames p(section, u'_');
  return ReadEntries(data, section, context.Lists.Samplings, [&](TBorElementReader& r, TSampling& item) {
    if (!RequireDepth(r, p(u"上端深度"_s), item.UpperDepth)) return false;
    if (!RequireDepth(r, p(u"下端深度"_s), item.Depth)) return false;
    if (!RequireText(r, p(u"試料番号"_s), item.SampleNo)) return false;
    if (!FindRequired(r, p(u"採取方法コード"_s))) return false;
    item.MethodCode = SamplingMethodCodeRead(r.GetInt(kNoValueInt), v);
    // Method text and test names are optional; the test name may repeat, and each occurrence is
    // appended.
    if (r.FindNext(p(u"採取方法"_s))) item.Method = r.Text();
    while (r.FindNext(p(u"試験名"_s))) item.TestNames.append(r.Text());
    return true;
  });
}

bool SkipSoilTestResults(TBedSectionContext&, TBorElementReader& data) {
  // The elements are walked through and nothing is stored. The lookup is restarted afterwards as
  // in the readers that do store, so the caller gets the reader back in the same state.
  const QString section = u"土質試験結果"_s;
  while (data.FindNext(section)) {
  }
  RestartLookup(data, section);
  return true;
}

bool ReadGroundClassifications(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  // Only the section element changes its name with the version. The children keep the 地盤分類 prefix
  // throughout, which is why their names are written out and not built from the section name.
  return ReadEntries(data, v == 110 ? u"地盤分類"_s : u"地盤材料の工学的分類"_s, context.Lists.GroundClassifications,
                     [&](TBorElementReader& r, TDepthTextObject& item) {
                       if (!RequireDepth(r, u"地盤分類_下端深度"_s, item.Depth)) return false;
                       if (r.FindNext(u"地盤分類_工学的分類記号"_s)) {
                         item.Text = r.Text();
                       } else if (v == 110 || v == 200) {
                         // The entry is kept without its symbol; the gap is reported for versions
                         // 110 and 200 only.
                         r.ReportRequired();
                       }
                       return true;
                     });
}

// ---- groundwater logging --------------------------------------------------------------------

int GroundwaterLoggingMethodCodeRead(int code) {
  // The same codes hold in every version; whatever is not 1, 2 or 9 ends as -1.
  return code == 1 || code == 2 || code == 9 || code == -1 ? code : -1;
}

bool ReadGroundwaterLoggings(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  const TLoggingNames names = LoggingNames(v);
  TBorPrefixedNames p(names.Record, u'_');
  return ReadEntries(data, names.Record, context.Lists.GroundwaterFlows, [&](TBorElementReader& r, TGroundwaterFlow& item) {
    if (!RequireInt(r, p(names.Number), item.LoggingNo)) return false;
    if (!RequireDepth(r, p(u"上端深度"_s), item.UpperDepth)) return false;
    if (!RequireDepth(r, p(u"下端深度"_s), item.Depth)) return false;
    if (!RequireDepth(r, p(names.Drilled), item.DrilledDepth)) return false;
    if (!RequireDepth(r, p(u"孔内水位"_s), item.WaterLevel)) return false;
    if (!FindRequired(r, p(names.Method))) return false;
    item.MethodCode = GroundwaterLoggingMethodCodeRead(r.GetInt(kNoValueInt));
    if (!RequireFix(r, p(u"電解質溶液濃度"_s), item.Concentration)) return false;
    const QString times = p(u"測定時間"_s);
    // Up to version 201 the time element is required, though it may be empty. Later versions have
    // one element per time and accept none at all.
    if (v <= 201) {
      // One element with the times joined by commas; every piece counts, empty ones included.
      if (!FindRequired(r, times)) return false;
      const QString text = r.Text();
      // Splitting an empty text would give one empty piece and so add a time that the file does
      // not have.
      if (!text.isEmpty()) {
        for (const QString& piece : text.split(u',')) {
          std::int32_t value = kNoValueInt;
          // A piece that cannot be parsed still takes its place as an unset time, so "1,x,5" gives
          // three entries and the 5 stays third.
          if (!ParseBorInt(piece, value)) value = kNoValueInt;
          item.MeasuringTimes.append(value);
        }
      }
    } else {
      while (r.FindNext(times)) item.MeasuringTimes.append(r.GetInt(kNoValueInt));
    }
    return true;
  });
}

bool ReadGroundwaterLoggingDetails(TBedSectionContext& context, TBorElementReader& data) {
  return ReadLoggingDetails(context, data, false);
}

bool ReadTracerLoggingDetails(TBedSectionContext& context, TBorElementReader& data) {
  return ReadLoggingDetails(context, data, true);
}

bool ReadGroundwaterLoggingResults(TBedSectionContext& context, TBorElementReader& data) {
  // Here the document's version picks the names, unlike in the two detail readers, where the
  // function called decides.
  const TLoggingNames names = LoggingNames(context.Version.Version);
  TBorPrefixedNames p(names.Result, u'_');
  return ReadEntries(data, names.Result, context.Lists.GroundwaterFlowResults,
                     [&](TBorElementReader& r, TRangeDepthTextObject& item) {
                       if (!RequireDepth(r, p(u"上端深度"_s), item.UpperDepth)) return false;
                       if (!RequireDepth(r, p(u"下端深度"_s), item.Depth)) return false;
                       // The result text must be present but may be empty.
                       return RequireText(r, p(names.ResultText), item.Text);
                     });
}
