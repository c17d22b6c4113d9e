// Speed of the column painter, the hot loop of every log page (tiles x commands x layers): a
// 50 m column of mixed soil and rock layers painted with the standard hatch set through the
// recording back end, reported as drawing calls per second.

#include "Borhachif.h"
#include "Boringhachdata.h"
#include "Hachcorrection.h"
#include "Rockformdata.h"
#include "Rocksoil.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct TBenchLayer {
  const char16_t* name;
  int kind;
  std::int32_t rock1, form1, rock2;
};

// One of each kind of cell: fill, soils with admixtures, gravel, weathered rock, alternating
// and mixed layers, tuffaceous rock, topsoil over a rock.
constexpr TBenchLayer kLayers[] = {
    {u"盛土", 1, 0, 599200001, 0},
    {u"砂混じりシルト", 1, 532110002, 0, 0},
    {u"シルト質砂", 1, 531231030, 0, 0},
    {u"砂", 1, 531211000, 0, 0},
    {u"粘土", 1, 532120000, 0, 0},
    {u"砂礫", 1, 531120000, 0, 0},
    {u"礫混じり砂", 1, 531212000, 0, 0},
    {u"軽石混じり砂", 1, 540130000, 0, 0},
    {u"強風化花崗岩", 1, 219122200, 0, 0},
    {u"砂岩・泥岩", 2, 111200000, 0, 111300000},
    {u"凝灰質砂岩", 1, 111200000, 0, 0},
    {u"砂岩・泥岩", 3, 111200000, 0, 111300000},
    {u"表土", 1, 531211000, 599200003, 0},
    {u"中風化安山岩", 1, 221141000, 0, 0},
    {u"有機質土", 1, 532200000, 0, 0},
};

TRockClassEntry Entry(std::int32_t rock, std::int32_t form) {
  TRockClassEntry entry;
  if (rock) entry.Rock = rock;
  if (form) entry.RockForm = form;
  return entry;
}

std::vector<TRockSoil> FiftyMetres() {
  std::vector<TRockSoil> layers;
  for (int i = 0; i < 50; ++i) {
    const TBenchLayer& l = kLayers[i % std::size(kLayers)];
    TRockSoil layer;
    layer.Name = QString::fromUtf16(l.name);
    TRockClassList list;
    list.Kind = l.kind;
    list.AddEntry(Entry(l.rock1, l.form1));
    if (l.rock2) list.AddEntry(Entry(l.rock2, 0));
    layer.AddRockClassList(list);
    layers.push_back(layer);
  }
  return layers;
}

void BM_Paint50mColumn(benchmark::State& state) {
  TBoringHachData set;
  if (!set.LoadFromFile(QStringLiteral(ZR_BENCH_DATA "/../../drawing/hatch/data/default.vbhach"))) {
    state.SkipWithError("the standard hatch set could not be read");
    return;
  }
  TRockFormDatas noForms;
  THachCorrection correction;
  correction.SetRockFormDatas(&noForms);
  correction.Setup(&set, {1, 3, 2, 4});
  TZrDrawIF draw(std::make_unique<TZrDrawRecorder>(), 1);
  auto* recorder = static_cast<TZrDrawRecorder*>(draw.BackEnd());
  TBorHachIF painter;
  painter.Setup(&draw, &correction);
  painter.SetColumnWidth(600);
  painter.SetHachColor(true);
  painter.SetExpandDecoration(state.range(0) != 0);
  const std::vector<TRockSoil> layers = FiftyMetres();
  std::int64_t calls = 0;
  for (auto _ : state) {
    recorder->Clear();
    TDepth top(0);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const TDepth bottom(static_cast<int>((i + 1) * 100000));  // 1 m each
      painter.DrawLayer(layers[i], top, bottom, 0);
      top = bottom;
    }
    calls += recorder->Calls().size();
  }
  state.counters["calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
  state.counters["calls_per_column"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Paint50mColumn)->Arg(0)->Arg(1)->ArgName("expand_decoration")->Unit(benchmark::kMillisecond);

}  // namespace
