/*
 * Fills one hole's record of one work day from its 作業日_孔 element. Each section reader finds its
 * own section through FindSection and takes a missing one as nothing to do, so none depends on the
 * result of another. Casings start from an emptied list, while water levels, geology and drilling
 * runs are added to what is already there. Among these readers only the one for drilling runs can
 * give false.
 */
#include "Sitereportreadholes.h"

#include <algorithm>

#include "Boriohelper.h"
#include "Sitedateitems.h"
#include "Sitereportreadbody.h"
#include "Sitesubboring.h"
#include "Zrxmldata.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

struct TCodeText {
  const char16_t* Text;
  std::int32_t Code;
};

// The code of a text in the table (compared exactly), else `other`.
template <std::size_t N>
std::int32_t CodeOf(const QString& text, const TCodeText (&table)[N], std::int32_t other) {
  for (const TCodeText& entry : table) {
    if (text == QStringView(entry.Text)) return entry.Code;
  }
  return other;
}

// The tables are not interchangeable: 清水 is 1 for a water level but 2 for the drilling water. A
// text outside its table gets the fallback the caller passes, 0 for the water kind, 3 for the work
// state and 9 for the circulation kind.
constexpr TCodeText kWaterKinds[] = {{u"清水", 1}, {u"泥水", 2}};
constexpr TCodeText kWorkStates[] = {{u"作業前", 1}, {u"作業後", 2}, {u"初期水位", 4}, {u"完了水位", 5}};
constexpr TCodeText kCirculationKinds[] = {
    {u"無水", 1}, {u"清水", 2}, {u"泥水", 3}, {u"界面活性剤", 4}, {u"増粘剤", 5}};

// Each ケーシング of the section, in document order, appended to the list.
void AppendCasings(TZrXmlNode* section, std::vector<TDateCasing>& list) {
  TBorElementReader reader(section);
  while (reader.FindNext(u"ケーシング"_s)) {
    TDateCasing casing;
    TBorElementReader fields(reader.Current());
    // 66 applies only when the element is there without an integer; when it is absent, the
    // diameter keeps the default of TDateCasing.
    ReadIntElement(fields, u"ケーシング_孔径"_s, 66, casing.Diameter);
    ReadDepthElement(fields, u"ケーシング_下端深度"_s, casing.BottomDepth);
    list.push_back(casing);
  }
}

// The first child of that name, or null.
TZrXmlNode* FindSection(TZrXmlNode* work, const QString& name) {
  TBorElementReader reader(work);
  return reader.Find(name) ? reader.Current() : nullptr;
}

}  // namespace

bool CompareCasingDepth(const TDateCasing& a, const TDateCasing& b) { return a.BottomDepth < b.BottomDepth; }

bool ReadCasings(const TSiteReportReadContext& context, TZrXmlNode* work, std::vector<TDateCasing>& casings) {
  casings.clear();
  TZrXmlNode* section = FindSection(work, u"孔_ケーシング情報"_s);
  if (section == nullptr) return true;
  if (context.Version == 100) return ReadCasingsVersion100(section, casings);
  AppendCasings(section, casings);
  return true;
}

bool ReadCasingsVersion100(TZrXmlNode* section, std::vector<TDateCasing>& casings) {
  std::vector<TDateCasing> list;
  AppendCasings(section, list);
  // Sorting puts equal casings side by side, which std::unique needs, and brings each run of one
  // diameter into depth order. Written as diameter/bottom, 66/5, 86/3, 86/1, 66/5 becomes 86/1,
  // 86/3, 66/5, 66/5; the repeat is dropped and the loop joins the two 86 entries, leaving 86/3
  // and 66/5.
  std::stable_sort(list.begin(), list.end(), CompareCasingDepth);
  const auto same = [](const TDateCasing& a, const TDateCasing& b) {
    return a.Diameter == b.Diameter && a.BottomDepth.GetValue() == b.BottomDepth.GetValue();
  };
  list.erase(std::unique(list.begin(), list.end(), same), list.end());
  std::int32_t diameter = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The test of i keeps a first casing of diameter 0, which equals the starting value, from
    // reaching back() on an empty list. Only neighbours are joined: 86/1, 66/2, 86/3 stays three
    // casings.
    if (i > 0 && list[i].Diameter == diameter) {
      casings.back().BottomDepth = list[i].BottomDepth;
    } else {
      casings.push_back(list[i]);
    }
    diameter = list[i].Diameter;
  }
  return true;
}

bool ReadRedrilling(TZrXmlNode* work, TDateRedrilling& redrilling) {
  TZrXmlNode* section = FindSection(work, u"孔_再掘削"_s);
  if (section == nullptr) return true;
  TBorElementReader reader(section);
  ReadFlagElement(reader, u"再掘削_実施"_s, redrilling.Done);
  ReadDepthElement(reader, u"再掘削_開始深度"_s, redrilling.StartDepth);
  ReadDepthElement(reader, u"再掘削_終了深度"_s, redrilling.EndDepth);
  ReadTextElement(reader, u"再掘削_実施理由"_s, redrilling.Reason);
  return true;
}

bool ReadWaterLevels(TZrXmlNode* work, std::vector<TDateWaterLevel>& levels) {
  TZrXmlNode* section = FindSection(work, u"孔_水位情報"_s);
  if (section == nullptr) return true;
  TBorElementReader reader(section);
  while (reader.FindNext(u"水位_観測データ"_s)) {
    TDateWaterLevel level;
    TBorElementReader fields(reader.Current());
    ReadDepthElement(fields, u"観測データ_水位"_s, level.Level);
    if (fields.Find(u"観測データ_種類"_s)) level.WaterKind = CodeOf(fields.Text(), kWaterKinds, 0);
    if (fields.Find(u"観測データ_作業状況"_s)) level.WorkState = CodeOf(fields.Text(), kWorkStates, 3);
    levels.push_back(level);
  }
  return true;
}

bool ReadRockSoils(TZrXmlNode* work, TDateSubBoring& record) {
  TZrXmlNode* section = FindSection(work, u"孔_地質土質"_s);
  if (section == nullptr) return true;
  TBorElementReader reader(section);
  while (reader.FindNext(u"地質土質"_s)) {
    TDateRockSoil entry;
    TBorElementReader fields(reader.Current());
    ReadDepthElement(fields, u"地質土質_下端深度"_s, entry.Depth);
    ReadTextElement(fields, u"地質土質_地質土質名"_s, entry.Name);
    ReadTextElement(fields, u"地質土質_色調"_s, entry.Color);
    ReadTextElement(fields, u"地質土質_記事"_s, entry.Remark);
    record.RockSoils.push_back(entry);
  }
  return true;
}

bool ReadDrillings(TZrXmlNode* work, TDateSubBoring& record) {
  TZrXmlNode* section = FindSection(work, u"孔_削孔情報"_s);
  if (section == nullptr) return true;
  TBorElementReader reader(section);
  while (reader.FindNext(u"削孔情報"_s)) {
    TDateDrilling run;
    TBorElementReader fields(reader.Current());
    // The one required field of a run: without it reading ends here and the later runs are not
    // read either.
    if (!fields.Find(u"削孔情報_下端深度"_s)) return false;
    run.Depth = fields.GetDepth();
    ReadIntElement(fields, u"削孔情報_掘進速度"_s, 0, run.Speed);
    ReadIntElement(fields, u"削孔情報_掘進長"_s, 0, run.Length);
    ReadIntElement(fields, u"削孔情報_コア採取長"_s, 0, run.CoreLength);
    ReadIntElement(fields, u"削孔情報_コア採取率"_s, 0, run.CoreRate);
    ReadTextElement(fields, u"削孔情報_開始時間"_s, run.StartTime);
    ReadTextElement(fields, u"削孔情報_終了時間"_s, run.EndTime);
    // Must follow the two times, which CalcMinutes works from. An element that is there without an
    // integer still counts as found, so the minutes then become kNoValueInt and are not
    // calculated.
    if (!ReadIntElement(fields, u"削孔情報_掘進時間"_s, kNoValueInt, run.Minutes)) run.CalcMinutes();
    ReadTextElement(fields, u"削孔情報_チューブ"_s, run.Tube);
    ReadTextElement(fields, u"削孔情報_ビット"_s, run.Bit);
    if (fields.Find(u"削孔情報_給圧"_s)) run.Pressure = fields.GetFixFloat(1);
    ReadIntElement(fields, u"削孔情報_回転数"_s, 0, run.Rotation);
    if (fields.Find(u"削孔情報_送水圧"_s)) run.WaterPressure = fields.GetFixFloat(1);
    if (fields.Find(u"削孔情報_送水種類"_s)) run.WaterKind = CodeOf(fields.Text(), kCirculationKinds, 9);
    ReadIntElement(fields, u"削孔情報_送水量"_s, 0, run.WaterVolume);
    ReadIntElement(fields, u"削孔情報_排水量"_s, 0, run.Drainage);
    // Added only once it is complete, so a run that lacks its depth or whose time text throws does
    // not enter the list.
    record.Drillings.push_back(std::move(run));
  }
  return true;
}

}  // namespace reportbridge
