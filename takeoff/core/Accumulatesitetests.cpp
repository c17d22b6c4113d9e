#include "Accumulatesitetests.h"

#include <algorithm>
#include <cstdint>

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Boringlogdata.h"
#include "Labotestdefinition.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCodeName {
  std::int32_t Code;
  const char16_t* Name;
};

constexpr TCodeName kPoreLoadingNames[] = {
    {1, u"孔内水平載荷試験 A型(等分布荷重方式 1室型)"},
    {2, u"孔内水平載荷試験 B型(等分布荷重方式 3室型)"},
    {3, u"孔内水平載荷試験 C型(等分布変位方式)"},
    {11, u"孔内載荷試験 地盤の指標値を求めるためのプレッシャーメータ試験方法"},
    {12, u"孔内載荷試験 地盤の物性を評価するためのプレッシャーメータ試験方法"},
    {13, u"孔内載荷試験 ボアホールジャッキ試験方法"},
};

constexpr TCodeName kPermeabilityNames[] = {
    {1, u"現場透水試験 非定常法(回復法)"},
    {2, u"現場透水試験 非定常法(注水法)"},
    {3, u"現場透水試験 定常法(定水位法)"},
    {10, u"現場透水試験 揚水試験法"},
    {20, u"現場透水試験 湧水圧による岩盤の透水試験方法"},
    {30, u"現場透水試験 定圧注水による岩盤の透水試験"},
};

constexpr TCodeName kSamplerNames[] = {
    {100, u"標準貫入試験"},
    {200, u"固定ピストン式(水圧式)"},
    {250, u"固定ピストン式(エクステンションロッド式)"},
    {300, u"ロータリー式二重管サンプラー(デニソン)"},
    {350, u"ロータリー式スリーブ内蔵二重管サンプラー"},
    {400, u"ロータリー式三重管サンプラー"},
    {450, u"ロータリー式チューブサンプリング"},
    {501, u"フリーピストン式シンウォールサンプラー"},
    {502, u"オープンドライブサンプラー"},
    {503, u"追い切りサンプラー"},
    {504, u"水圧式(オスターバーグ型)サンプラー"},
    {505, u"コンポジットサンプラー"},
    {506, u"リジッドサンプラー"},
    {507, u"フォイルサンプラー"},
    {508, u"サンドサンプラー"},
    {509, u"コアバアレルによるサンプリング"},
    {510, u"オーガー"},
};

// The take-off sampling item of a code: a fixed name, or an entry of the sampling list.
struct TSamplingItem {
  std::int32_t Code;
  const char16_t* Name;  // null: the list's entry at ListIndex
  int ListIndex;
  bool Record;
};

constexpr TSamplingItem kSamplingItems[] = {
    {100, u"標準貫入試験", -1, false},
    {200, nullptr, 0, true},
    {250, nullptr, 0, true},
    {501, nullptr, 0, true},
    {300, nullptr, 1, true},
    {400, nullptr, 2, true},
    {509, u"オーガー", -1, false},
    {510, u"オーガー", -1, false},
};

template <std::size_t N>
QString NameOfCode(const TCodeName (&table)[N], int code) {
  for (const TCodeName& row : table)
    if (row.Code == code) return QString::fromUtf16(row.Name);
  return QString();
}

// The standard name of the code, else the item's own text, else the fallback.
QString NamedByCode(const QString& standard, const QString& own, const QString& fallback) {
  if (!standard.isEmpty()) return standard;
  return own.isEmpty() ? fallback : own;
}

template <typename TItem>
void AppendRange(TAccumulateData& data, const TItem& item, const QString& name) {
  TAccumulateSiteTest test;
  test.UpperDepth = item.UpperDepth;
  test.Depth = item.Depth;
  test.Text = name;
  data.site_tests.push_back(std::move(test));
}

// Empty records: many logs carry one record of each test kind and of the sampling with every
// element present and empty. Such a record is no test and no sampling. A record with one depth
// or with any content is kept.
bool NoValue(std::int32_t value) { return value == kNoValueInt; }
bool NoCode(std::int32_t code) { return code == -1 || code == kNoValueInt; }

bool IsEmptyRecord(const TBasicRangeDepthDataObject& item) {
  return item.UpperDepth.IsNoValue() && item.Depth.IsNoValue();
}

bool IsEmptyRecord(const TLugeon& item) {
  return IsEmptyRecord(static_cast<const TBasicRangeDepthDataObject&>(item)) && NoValue(item.TestNo) &&
         NoCode(item.PressureControlCode) && item.PressureControlMethod.isEmpty() &&
         item.HeadLossPipe.IsNoValue() && item.HeadLossPacker.IsNoValue() && NoValue(item.PressureMaxScale) &&
         NoValue(item.InjectionMaxScale) && item.PressureStart.IsNoValue() && item.InjectionStart.IsNoValue() &&
         NoCode(item.LugeonValueClass) && item.LugeonValue.IsNoValue() && item.CriticalPressure.IsNoValue();
}

bool IsEmptyRecord(const TPoreLoading& item) {
  return item.Depth.IsNoValue() && item.TestMethodCode.IsNoValue() && item.TestMethod.isEmpty() &&
         item.LoadingPattern.isEmpty() && item.InitialPressure.IsNoValue() && item.YieldPressure.IsNoValue() &&
         item.DeformationModulus.IsNoValue() && item.SecantElasticModulus.IsNoValue() &&
         item.TangentElasticModulus.IsNoValue();
}

bool IsEmptyRecord(const TPermeability& item) {
  return IsEmptyRecord(static_cast<const TBasicRangeDepthDataObject&>(item)) && NoCode(item.TestCode) &&
         item.TestMethod.isEmpty() && item.Coefficient.IsNoValue();
}

bool IsEmptyRecord(const TPSWave& item) {
  return IsEmptyRecord(static_cast<const TBasicRangeDepthDataObject&>(item)) && item.ExcitationMethod.isEmpty() &&
         NoValue(item.Velocity);
}

bool IsEmptyRecord(const TSiteTest& item) {
  return IsEmptyRecord(static_cast<const TBasicRangeDepthDataObject&>(item)) && item.TestName.isEmpty() &&
         item.TestResult.isEmpty();
}

bool IsEmptyRecord(const TSampling& item) {
  return IsEmptyRecord(static_cast<const TBasicRangeDepthDataObject&>(item)) && item.SampleNo.isEmpty() &&
         NoCode(item.MethodCode) && item.Method.isEmpty() &&
         std::all_of(item.TestNames.begin(), item.TestNames.end(), [](const QString& name) { return name.isEmpty(); });
}

}  // namespace

QString PoreLoadingTestName(int code) { return NameOfCode(kPoreLoadingNames, code); }
QString PermeabilityTestName(int code) { return NameOfCode(kPermeabilityNames, code); }
QString SamplerName(int code) { return NameOfCode(kSamplerNames, code); }

void AccumulateSiteTests(TAccumulateData& data, const TBoringLogData& log) {
  const TBoringLogDataLists& lists = log.DataLists;
  for (const TLugeon& item : lists.Lugeons)
    if (!IsEmptyRecord(item)) AppendRange(data, item, u"ルジオン試験"_s);
  for (const TPoreLoading& item : lists.PoreLoadings) {
    if (IsEmptyRecord(item)) continue;
    // A loading test lies at one depth.
    TAccumulateSiteTest test;
    test.UpperDepth = item.Depth;
    test.Depth = item.Depth;
    const QString standard = item.TestMethodCode.IsNoValue() ? QString() : PoreLoadingTestName(item.TestMethodCode.GetValue());
    test.Text = NamedByCode(standard, item.TestMethod, u"孔内載荷試験 その他"_s);
    data.site_tests.push_back(std::move(test));
  }
  for (const TPermeability& item : lists.Permeabilities)
    if (!IsEmptyRecord(item))
      AppendRange(data, item, NamedByCode(PermeabilityTestName(item.TestCode), item.TestMethod, u"現場透水試験 その他"_s));
  for (const TPSWave& item : lists.PWaves)
    if (!IsEmptyRecord(item)) AppendRange(data, item, u"P波速度検層"_s);
  for (const TPSWave& item : lists.SWaves)
    if (!IsEmptyRecord(item)) AppendRange(data, item, u"S波速度検層"_s);
  for (const TSiteTest& item : lists.SiteTests)
    if (!IsEmptyRecord(item)) AppendRange(data, item, item.TestName);
}

TLaboTestAliases BuildLaboTestAliases(const TLaboTestStore& store) {
  TLaboTestAliases aliases;
  for (const TLaboTestDefinition& definition : store.Definitions) {
    aliases.emplace_back(definition.FullName, definition.FullName);
    aliases.emplace_back(definition.ShortSheet, definition.FullName);
  }
  return aliases;
}

QString LaboTestAliasOf(const TLaboTestAliases& aliases, const QString& name) {
  for (const auto& [key, fullName] : aliases)
    if (key == name) return fullName;
  return QString();
}

void AccumulateSamplings(TAccumulateData& data, const TBoringLogData& log, const TBedAccumulateSettingData& setting,
                         const TLaboTestAliases& aliases) {
  const TAccumulateItemList& list = setting.sampling;
  for (const TSampling& source : log.DataLists.Samplings) {
    if (IsEmptyRecord(source)) continue;
    TAccumulateSampling sampling;
    sampling.UpperDepth = source.UpperDepth;
    sampling.Depth = source.Depth;
    sampling.id = source.SampleNo;
    sampling.Text = NamedByCode(SamplerName(source.MethodCode), source.Method, u"その他"_s);
    if (list.SetKind == kItemListStandard) {
      for (const TSamplingItem& item : kSamplingItems) {
        if (item.Code != source.MethodCode) continue;
        if (item.Name)
          sampling.accumulate_test = QString::fromUtf16(item.Name);
        else if (item.ListIndex < list.Count())
          sampling.accumulate_test = list.Names[item.ListIndex];
        sampling.record = item.Record;
        break;
      }
    }
    // The rule the take-off file's reader applies, so that a saved take-off reads back equal.
    TakeSamplingItemFromText(sampling);
    for (const QString& name : source.TestNames) {
      if (name.isEmpty()) continue;  // a test without name is not kept
      TAccumulateSampleTest test;
      test.name = name;
      test.test = LaboTestAliasOf(aliases, name);
      test.particle_size_test_type = test.test == u"土の粒度試験"_s ? kParticleSizeIndiscriminate : kParticleSizeNotSet;
      sampling.tests.push_back(std::move(test));
    }
    data.samplings.push_back(std::move(sampling));
  }
}

void AccumulateFaultFractures(TAccumulateData& data, const TBoringLogData& log) {
  for (const TFaultFractureClass& item : log.DataLists.FaultFractureClasses) data.fault_fracture.push_back(item);
}
