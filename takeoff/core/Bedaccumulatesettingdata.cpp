#include "Bedaccumulatesettingdata.h"

namespace {

struct TStandardItem {
  const char16_t* Name;
  const char16_t* Symbol;
};

// The standard sets in their fixed order: parentheses and digits are ASCII, "～" is U+FF5E
// and "・" U+30FB.
constexpr TStandardItem kStandardBase[] = {
    {u"平坦地足場", u"平"},
    {u"湿地足場", u"湿"},
    {u"傾斜地足場(15～30度未満)", u"傾1"},
    {u"傾斜地足場(30～45度未満)", u"傾2"},
    {u"傾斜地足場(45～60度)", u"傾3"},
    {u"水上足場(1m以下)", u"水1"},
    {u"水上足場(3m以下)", u"水2"},
    {u"水上足場(5m以下)", u"水3"},
    {u"水上足場(10m以下)", u"水4"},
    {u"その他", u"他"},
};

constexpr TStandardItem kStandardSoilType[] = {
    {u"粘土・シルト", u"粘"},
    {u"砂・砂質土", u"砂"},
    {u"礫混じり土砂", u"礫"},
    {u"玉石混じり土砂", u"玉"},
    {u"固結シルト・固結粘土", u"固"},
    {u"軟岩", u"軟"},
    {u"中硬岩", u"中"},
    {u"硬岩", u"硬"},
    {u"極硬岩", u"極"},
    {u"破砕帯", u"破"},
    {u"空洞・積算外区間", u"空"},
    {u"その他", u"他"},
};

constexpr TStandardItem kStandardSoilTypeSpt[] = {
    {u"粘土・シルト", u"粘"},
    {u"砂・砂質土", u"砂"},
    {u"礫混じり土砂", u"礫"},
    {u"玉石混じり土砂", u"玉"},
    {u"固結シルト・固結粘土", u"固"},
    {u"軟岩", u"軟"},
    {u"その他", u"他"},
};

// Positions 0 to 2 are the lateral loading tests, 3 to 7 the permeability tests.
constexpr TStandardItem kStandardSiteTest[] = {
    {u"孔内水平載荷試験(普通載荷)", u"普"},
    {u"孔内水平載荷試験(中圧載荷)", u"中"},
    {u"孔内水平載荷試験(高圧載荷)", u"高"},
    {u"現場透水試験(オーガー法)", u"オ"},
    {u"現場透水試験(ケーシング法)", u"ケ"},
    {u"現場透水試験(1重管)", u"一"},
    {u"現場透水試験(2重管)", u"二"},
    {u"現場透水試験(揚水法)", u"揚"},
    {u"その他", u"他"},
};

constexpr TStandardItem kStandardSampling[] = {
    {u"シンウォール", u"T"},
    {u"デニソン", u"D"},
    {u"トリプル", u"Tr"},
    {u"標準貫入試験", u"-"},
    {u"その他", u"Z"},
};

template <std::size_t N>
void SetStandard(TAccumulateItemList& list, const TStandardItem (&items)[N]) {
  list.Names.clear();
  list.Symbols.clear();
  list.SetKind = kItemListStandard;
  for (const TStandardItem& item : items) list.Add(QString::fromUtf16(item.Name), QString::fromUtf16(item.Symbol));
}

}  // namespace

void SetStandardBase(TAccumulateItemList& list) { SetStandard(list, kStandardBase); }
void SetStandardSoilType(TAccumulateItemList& list) { SetStandard(list, kStandardSoilType); }
void SetStandardSoilTypeSpt(TAccumulateItemList& list) { SetStandard(list, kStandardSoilTypeSpt); }
void SetStandardSiteTest(TAccumulateItemList& list) { SetStandard(list, kStandardSiteTest); }
void SetStandardSampling(TAccumulateItemList& list) { SetStandard(list, kStandardSampling); }

TBedAccumulateSettingData::TBedAccumulateSettingData() {
  // Called in the constructor, so this class's own Clear runs.
  Clear(true);
}

void TBedAccumulateSettingData::Clear(bool dropRecords) {
  Initialize();
  SetStandardBase(base);
  SetStandardSoilType(soil_type);
  SetStandardSoilTypeSpt(soil_type_spt);
  SetStandardSiteTest(site_test);
  SetStandardSampling(sampling);
  labo_test_store.LoadDefault();
  if (dropRecords) datas.clear();
}

// The take-off file and the setting file are not read or written yet.
