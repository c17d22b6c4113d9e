#include "Loadaccumulatedata.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Accumulatedata.h"
#include "Accumulatesitetests.h"
#include "Bedaccumulatesettingdata.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Srdtoaccif.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The diameter that stands in when the log gives none.
constexpr std::int32_t kDefaultPoreSize = 66;

// Ground-class indices of the standard list.
constexpr int kClassSoftRock = 5;
constexpr int kClassMediumRock = 6;
constexpr int kClassHardRock = 7;
constexpr int kClassFractureZone = 9;

// One code, or a range [From, To) of codes, and its class.
struct TGroundClassRow {
  std::int32_t From;
  std::int32_t To;  // exclusive; From + 1 for one code
  std::optional<int> Index;
};

// The codes of the rock code, first match applies (after the rock code without value).
constexpr TGroundClassRow kGroundClassRows[] = {
    {599100001, 599100003, 4},
    {999010001, 999010002, 10},
    {999010003, 999010004, kClassMediumRock},
    {999010002, 999010003, kClassHardRock},
    {999040005, 999040007, 1},
    {999040002, 999040003, 1},
    {999040004, 999040005, 2},
    {999040003, 999040004, 4},
    {999040007, 999040008, 4},
    {999040009, 999040010, 4},
    {999040008, 999040009, 0},
    {999040010, 999040011, 0},
    {INT32_MIN, 500000000, std::nullopt},
    {500000000, 530000000, 3},
    {530000000, 531200000, 2},
    {531200000, 532000000, 1},
    {532000000, 534000000, 0},
};

struct TLogStyleRow {
  std::int32_t Code;
  std::int32_t AccumulateType;
  bool AllCore;
};

constexpr TLogStyleRow kLogStyles[] = {
    {1, kAccumulateTypeRock, true},    {2, kAccumulateTypeSoil, false},  {4, kAccumulateTypeRock, true},
    {8, kAccumulateTypeRock, true},    {16, kAccumulateTypeSoil, true},  {32, kAccumulateTypeSoil, false},
    {64, kAccumulateTypeRock, true},   {128, kAccumulateTypeRock, false},
};

const TLogStyleRow* LogStyleRow(int logStyle) {
  for (const TLogStyleRow& row : kLogStyles)
    if (row.Code == logStyle) return &row;
  return nullptr;
}

QString ClassName(const TBedAccumulateSettingData& setting, std::optional<int> index) {
  if (!index || *index < 0 || *index >= setting.soil_type.Count()) return QString();
  return setting.soil_type.Names[*index];
}

const TRockClassEntry* EntryOf(const TRockClassList* list, int index) {
  if (!list || index >= list->GetCount()) return nullptr;
  return list->GetEntry(index);
}

std::optional<int> ClassOfEntry(const TRockClassEntry* entry) {
  return entry ? GroundClassOf(*entry) : std::nullopt;
}

// The layers the walks see: those whose bottom has a value.
using TLayers = std::vector<const TRockSoil*>;

TLayers LayersWithDepth(const TBoringLogData& log) {
  TLayers layers;
  for (const TRockSoil& layer : log.DataLists.RockSoils)
    if (!layer.Depth.IsNoValue()) layers.push_back(&layer);
  return layers;
}

// Step 1.
void TakeHeader(TAccumulateData& data, const TBoringLogData& log) {
  const TBoringLogInfo& info = log.Info;
  data.accumulate_type = AccumulateTypeOfLogStyle(info.LogStyle);
  data.survey = info.SurveyName;
  data.boring = info.BoringName;
  data.address = info.SurveyAddress;
  // Whole degrees toward zero: the scaled value has two decimals.
  data.angle = info.Angle.IsNoValue() ? 0 : info.Angle.GetValue() / 100;
  data.base_type.clear();
}

// Step 2.
void TakeLayers(TAccumulateData& data, const TLayers& layers, const TBedAccumulateSettingData& setting) {
  TDepth prev(0);
  for (const TRockSoil* layer : layers) {
    TAccumulateSoil soil;
    soil.Text = layer->Name;
    soil.SetRange(prev, layer->Depth);
    soil.org_depth = layer->Depth;
    const TRockClassList* list = layer->GetRockClassList(0);
    soil.group_code = list ? list->Kind : 1;
    const TRockClassEntry* first = EntryOf(list, 0);
    const TRockClassEntry* second = nullptr;
    if (first) soil.class1 = *first;
    if (soil.group_code != 1) {
      if (list->GetCount() == 1) {
        soil.group_code = 1;
      } else if ((second = EntryOf(list, 1))) {
        soil.class2 = *second;
      }
    }
    if (setting.soil_type.SetKind == kItemListStandard) {
      TAccumulateSoilSub sub;
      sub.Depth = layer->Depth;
      sub.length = AccumulateThickness(prev, layer->Depth);
      sub.type1 = ClassName(setting, ClassOfEntry(first));
      sub.type1_per = 100;
      if (soil.group_code != 1) sub.type2 = ClassName(setting, ClassOfEntry(second));
      soil.subs.push_back(std::move(sub));
    }
    data.rock_soils.push_back(std::move(soil));
    prev = layer->Depth;
  }
}

// Step 3.
QString RockClassName(const TBoringLogData& log, std::int32_t code) {
  for (const TExtraTable& table : log.DataLists.RockClassTables) {
    for (const TExtraTableRow& row : table.Rows) {
      if (row.Code != code) continue;
      if (!row.Symbol.isEmpty()) return row.Symbol;
      break;
    }
  }
  return QString();
}

void TakeRockClasses(TAccumulateData& data, const TBoringLogData& log) {
  std::vector<const TDepthIntObject*> entries;
  for (const TDepthIntObject& entry : log.DataLists.RockClasses)
    if (!entry.Depth.IsNoValue()) entries.push_back(&entry);
  if (entries.empty()) return;
  // The last entry of each run of one code.
  std::vector<const TDepthIntObject*> boundaries;
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (k + 1 == entries.size() || entries[k + 1]->Value != entries[k]->Value) boundaries.push_back(entries[k]);

  std::vector<TAccumulateSoil>& soils = data.rock_soils;
  std::size_t i = 0;
  std::size_t j = 0;
  for (const TDepthIntObject* boundary : boundaries) {
    const QString name = RockClassName(log, boundary->Value);
    const TDepth& depth = boundary->Depth;
    while (i < soils.size() && soils[i].Depth <= depth) {
      TAccumulateSoil& soil = soils[i];
      if (j < soil.subs.size()) {
        soil.subs[j].rock_class = name;
        ++j;
        continue;
      }
      if (soil.subs.empty()) {
        TAccumulateSoilSub sub;
        sub.Depth = soil.Depth;
        sub.length = AccumulateThickness(i == 0 ? TDepth(0) : soils[i - 1].Depth, soil.Depth);
        sub.type1_per = 100;
        sub.rock_class = name;
        soil.subs.push_back(std::move(sub));
      }
      ++i;
      j = 0;
    }
    if (i == soils.size()) break;
    TAccumulateSoil& soil = soils[i];
    if (!(soil.UpperDepth < depth)) continue;
    while (j < soil.subs.size()) {
      TAccumulateSoilSub& sub = soil.subs[j];
      if (sub.Depth == depth) {
        sub.rock_class = name;
        ++j;
        break;
      }
      if (sub.Depth > depth) {
        const int upper = SplitAccumulateSoilAt(soil, depth);
        if (upper < 0) break;
        soil.subs[static_cast<std::size_t>(upper)].rock_class = name;
        j = static_cast<std::size_t>(upper) + 1;
        break;
      }
      sub.rock_class = name;
      ++j;
    }
  }
}

// Step 4.
void TakeMainHole(TAccumulateData& data, const TBoringLogData& log) {
  if (data.borings.empty()) data.borings.emplace_back();
  TAccumulateBoring& hole = data.borings.front();
  const TBoringLogInfo& info = log.Info;
  hole.Depth = info.TotalLength;
  hole.is_all_core = IsAllCoreLogStyle(info.LogStyle);
  std::int32_t last = kNoValueInt;
  for (const TPoreSizeProtection& record : log.DataLists.PoreSizeProtections) {
    if (record.HoleDiameter == last && !hole.pore_sizes.empty()) {
      hole.pore_sizes.back().Depth = record.Depth;
      continue;
    }
    if (hole.pore_sizes.empty() && record.HoleDiameter == kNoValueInt) continue;
    TDepthIntObject pore;
    pore.Depth = record.Depth;
    pore.Value = record.HoleDiameter;
    hole.pore_sizes.push_back(pore);
    last = record.HoleDiameter;
  }
  if (hole.pore_sizes.empty()) {
    TDepthIntObject pore;
    pore.Value = kDefaultPoreSize;
    if (!info.TotalLength.IsNoValue()) {
      pore.Depth = info.TotalLength;
      hole.pore_sizes.push_back(pore);
    } else if (!log.DataLists.DateDrillingInfos.empty()) {
      pore.Depth = log.DataLists.DateDrillingInfos.back().DrilledDepth;
      hole.pore_sizes.push_back(pore);
    }
  }
  if (!hole.pore_sizes.empty()) hole.Depth = hole.pore_sizes.back().Depth;
}

// Step 5: the class a layer gives an SPT row (medium and hard rock count as soft rock there).
std::optional<int> SptClassOf(const TRockClassEntry* entry) {
  std::optional<int> index = ClassOfEntry(entry);
  if (index && (*index == kClassMediumRock || *index == kClassHardRock)) index = kClassSoftRock;
  return index;
}

QString SptLayerClass(const TRockSoil& layer, const TBedAccumulateSettingData& setting) {
  const TRockClassList* list = layer.GetRockClassList(0);
  const std::optional<int> first = SptClassOf(EntryOf(list, 0));
  if (!list || list->Kind == 1 || list->GetCount() == 1) return ClassName(setting, first);
  const std::optional<int> second = SptClassOf(EntryOf(list, 1));
  return first == second ? ClassName(setting, first) : QString();
}

// A thickness in millimetres as centimetres with one decimal ("25.0").
QString ThicknessText(int millimetres) { return TFixFloat(1, millimetres).GetText(); }

void TakeSpts(TAccumulateData& data, const TBoringLogData& log, const TLayers& layers,
              const TBedAccumulateSettingData& setting) {
  std::size_t cursor = 0;
  TDepth prev(0);
  for (const TSPT& test : log.DataLists.SPTs) {
    if (test.UpperDepth.IsNoValue() || test.Depth.IsNoValue()) continue;
    if (test.TotalBlows.IsNoValue() || test.TotalPenetration.IsNoValue()) continue;
    int top = test.UpperDepth.GetMillimetres();
    int bottom = test.Depth.GetMillimetres();
    // The half-metre slot of a short test steers the walk only.
    if (bottom - top <= 500) {
      const int rt = top % 1000;
      const int rb = bottom % 1000;
      if (rt < 500 && rb <= 500) {
        top -= rt;
        bottom = top + 500;
      } else if (rt >= 500 && rb > 500) {
        top = top - rt + 500;
        bottom = top + 500;
      }
    }
    QString text;
    QStringList classes;
    while (cursor < layers.size()) {
      const TRockSoil& layer = *layers[cursor];
      const int layerBottom = layer.Depth.GetMillimetres();
      if (top < layerBottom) {
        classes.append(SptLayerClass(layer, setting));
        if (bottom <= layerBottom) {
          if (text.isEmpty())
            text = layer.Name;
          else
            text += layer.Name + u"("_s + ThicknessText(bottom - prev.GetMillimetres()) + u"cm)"_s;
          break;
        }
        const int start = std::max(top, prev.GetMillimetres());
        text += layer.Name + u"("_s + ThicknessText(layerBottom - start) + u"cm), "_s;
      }
      prev = layer.Depth;
      ++cursor;
    }
    if (text.isEmpty() && cursor >= layers.size() && !layers.empty()) text = layers.back()->Name;
    TAccumulateSPT spt;
    spt.Text = text;
    spt.UpperDepth = test.UpperDepth;
    spt.Depth = test.Depth;
    if (!classes.isEmpty() && std::all_of(classes.cbegin(), classes.cend(), [&](const QString& c) { return c == classes.front(); }))
      spt.accumulate_soil = classes.front();
    data.spts.push_back(std::move(spt));
  }
}

}  // namespace

std::optional<int> GroundClassOf(const TRockClassEntry& entry) {
  if (entry.Rock.IsNoValue()) {
    if (entry.RockForm.GetValue() == 999010001) return kClassFractureZone;
    return std::nullopt;
  }
  const std::int32_t code = entry.Rock.GetValue();
  for (const TGroundClassRow& row : kGroundClassRows)
    if (code >= row.From && code < row.To) return row.Index;
  return std::nullopt;
}

int AccumulateTypeOfLogStyle(int logStyle) {
  const TLogStyleRow* row = LogStyleRow(logStyle);
  return row ? row->AccumulateType : kAccumulateTypeOther;
}

bool IsAllCoreLogStyle(int logStyle) {
  const TLogStyleRow* row = LogStyleRow(logStyle);
  return row ? row->AllCore : true;
}

bool BuildAccumulateData(TAccumulateData& data, const TBoringLogData& log, const TBedAccumulateSettingData& setting) {
  const TLayers layers = LayersWithDepth(log);
  TakeHeader(data, log);
  TakeLayers(data, layers, setting);
  TakeRockClasses(data, log);
  TakeMainHole(data, log);
  TakeSpts(data, log, layers, setting);
  AccumulateSiteTests(data, log);
  const TLaboTestAliases aliases = BuildLaboTestAliases(setting.labo_test_store);
  AccumulateSamplings(data, log, setting, aliases);
  AccumulateFaultFractures(data, log);
  return true;
}

namespace {

bool IsSiteReportPath(const QString& path) { return QFileInfo(path).suffix().toLower() == u"srd"_s; }

}  // namespace

bool LoadAccumulateDataFromFile(const QString& path, TAccumulateData& data, const TBedAccumulateSettingData& setting) {
  TBoringLogData log;
  QString takeoffXml;
  const bool read = IsSiteReportPath(path) ? ReadSiteReportWithTakeoff(path, log, takeoffXml) : ReadBedFile(path, log, false);
  if (!read) return false;
  TAccumulateData built = data;
  BuildAccumulateData(built, log, setting);
  if (!takeoffXml.isEmpty()) ReadTakeoffXmlText(takeoffXml, built);
  built.org_file = path;
  data = std::move(built);
  return true;
}

bool ReadBoringNameFromFile(const QString& path, QString& name) {
  TBoringLogData log;
  const bool read = IsSiteReportPath(path) ? ReadSiteReportBoringLog(path, log) : ReadBedFile(path, log, false);
  if (!read) return false;
  name = log.Info.BoringName;
  return true;
}
