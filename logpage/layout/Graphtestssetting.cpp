/*
 * Gathers the settings of six graph blocks that share one column, along with the options that
 * couple them. Reading and writing hand each block its own JSON object and treat the shared
 * options here. The column stores no total width: SetWidth adds up the widths of the graphs that
 * count at that moment and spreads the difference over them. The two combine flags therefore
 * affect both the SPT style on reading and which graphs take part in a resize.
 */
#include "Graphtestssetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

bool TGraphTestsSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TGraphTestsSetting read = *this;
  read.spt.ReadJson(json->ReadObject(u"spt_setting"_s));
  read.lugeon.ReadJson(json->ReadObject(u"lugeon_setting"_s));
  read.groundwater.ReadJson(json->ReadObject(u"groundwater_setting"_s));
  read.ps.ReadJson(json->ReadObject(u"ps_setting"_s));
  read.blank1.ReadJson(json->ReadObject(u"blank_setting1"_s));
  read.blank2.ReadJson(json->ReadObject(u"blank_setting2"_s));
  read.combine_spt_lugeon = json->ReadBoolean(u"combine_spt_lugeon"_s, read.combine_spt_lugeon);
  read.combine_spt_ps = json->ReadBoolean(u"combine_spt_ps"_s, read.combine_spt_ps);
  // This has to follow both the SPT block and the two flags, since the block's own stored type
  // would otherwise overwrite the forced one. It happens only on reading; setting a flag directly
  // leaves spt.type alone.
  if (read.combine_spt_lugeon || read.combine_spt_ps) read.spt.type = sdtSimple;
  const QString unit = json->ReadString(u"permeability_unit"_s, u"default"_s);
  read.permeability_unit = unit == u"cm"_s ? puCm : unit == u"m"_s ? puM : puDefault;
  // Any word except "float" selects the exponent form, and so does a missing key, whatever the
  // current value was.
  read.pore_loading_exp = json->ReadString(u"pore_loading_value_type"_s, u"exp"_s) != u"float"_s;
  read.show_tests_in_blank1 = json->ReadBoolean(u"show_tests_in_blank1"_s, read.show_tests_in_blank1);
  *this = read;
  return true;
}

bool TGraphTestsSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  spt.WriteJson(json->AddObject(u"spt_setting"_s));
  lugeon.WriteJson(json->AddObject(u"lugeon_setting"_s));
  groundwater.WriteJson(json->AddObject(u"groundwater_setting"_s));
  ps.WriteJson(json->AddObject(u"ps_setting"_s));
  blank1.WriteJson(json->AddObject(u"blank_setting1"_s));
  blank2.WriteJson(json->AddObject(u"blank_setting2"_s));
  json->Add(NewJsonBoolean(u"combine_spt_lugeon"_s, combine_spt_lugeon));
  json->Add(NewJsonBoolean(u"combine_spt_ps"_s, combine_spt_ps));
  json->Add(NewJsonString(u"permeability_unit"_s, permeability_unit == puCm ? u"cm"_s
                                                  : permeability_unit == puM ? u"m"_s
                                                                             : u"default"_s));
  json->Add(NewJsonString(u"pore_loading_value_type"_s, pore_loading_exp ? u"exp"_s : u"float"_s));
  json->Add(NewJsonBoolean(u"show_tests_in_blank1"_s, show_tests_in_blank1));
  return true;
}

namespace {

// A counted graph: its current width and how it takes a new one.
struct TCountedGraph {
  std::int32_t width;
  // The callbacks capture the setting's this pointer, so they must not outlive the SetWidth call
  // that builds them.
  std::function<void(std::int32_t)> resize;
};

}  // namespace

void TGraphTestsSetting::SetWidth(std::int32_t newWidth) {
  std::vector<TCountedGraph> graphs;
  // A combined pair counts as one graph, represented by the SPT width: SPT joins even when its own
  // show flag is off, and the partner is left out by the conditions below. The order of these
  // pushes also decides which graph is last and receives the remainder.
  if (spt.show || combine_spt_lugeon || combine_spt_ps)
    graphs.push_back({spt.width, [this](std::int32_t w) { spt.Resize(w); }});
  if (lugeon.show && !combine_spt_lugeon)
    graphs.push_back({lugeon.width, [this](std::int32_t w) { lugeon.Resize(w); }});
  if (groundwater.show) graphs.push_back({groundwater.width, [this](std::int32_t w) { groundwater.Resize(w); }});
  if (ps.show && !combine_spt_ps) graphs.push_back({ps.width, [this](std::int32_t w) { ps.SetWidth(w); }});
  if (blank1.show) graphs.push_back({blank1.width, [this](std::int32_t w) { blank1.Resize(w); }});
  if (blank2.show) graphs.push_back({blank2.width, [this](std::int32_t w) { blank2.Resize(w); }});

  // The count is made signed because dividing a negative difference by an unsigned size would give
  // a huge positive share.
  const std::int64_t n = static_cast<std::int64_t>(graphs.size());
  std::int64_t total = 0;
  for (const TCountedGraph& graph : graphs) total += graph.width;
  // Leaving early when no graph counts also protects the division below from a zero divisor.
  if (n == 0 || newWidth == total) return;

  const std::int64_t difference = newWidth - total;
  const std::int64_t share = difference / n;  // truncated toward zero, also below zero
  // Widths 500, 600 and 700 total 1800. A new width of 2000 gives share 66 and remainder 2, hence
  // 566, 666 and 768; a new width of 1700 gives share -33 and remainder -1, hence 467, 567 and
  // 666.
  const std::int64_t remainder = difference - n * share;
  for (std::int64_t i = 0; i < n; ++i) {
    const TCountedGraph& graph = graphs[static_cast<std::size_t>(i)];
    graph.resize(LayoutWidthOf(graph.width + share + (i == n - 1 ? remainder : 0)));
  }
}
