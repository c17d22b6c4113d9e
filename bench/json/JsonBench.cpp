// JSON read and write throughput on a master-list-sized document (a few thousand records).
#include "Zrjson.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each record mixes an integer, two strings and a boolean. The strings hold non-ASCII text, and
// the address a tab, which JSON text must escape, so the string paths do more than copy plain
// ASCII.
TZrJsonObject MakeList(int records) {
  TZrJsonObject root;
  root.WriteFileHeader(u"VB_BENCH_LIST"_s, 100);
  auto list = std::make_shared<TZrJsonArray>(u"list"_s);
  for (int i = 0; i < records; ++i) {
    TZrJsonObject* item = list->AddObject(QString());
    item->Add(NewJsonInteger(u"id"_s, i));
    item->Add(NewJsonString(u"name"_s, u"株式会社 試験地質 第%1支店"_s.arg(i)));
    item->Add(NewJsonString(u"address"_s, u"東京都千代田区\t1-2-3"_s));
    item->Add(NewJsonBoolean(u"shared"_s, (i % 2) == 0));
  }
  root.Add(list);
  return root;
}

void BM_JsonSave(benchmark::State& state) {
  // Built once before the loop, so the time covers the saving alone.
  const TZrJsonObject root = MakeList(static_cast<int>(state.range(0)));
  QByteArray stream;
  for (auto _ : state) {
    root.SaveToStream(stream);
    benchmark::DoNotOptimize(stream.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stream.size());
}
BENCHMARK(BM_JsonSave)->Arg(100)->Arg(5000);

void BM_JsonLoad(benchmark::State& state) {
  QByteArray stream;
  // The input text comes from the same builder and is made outside the timing; each pass then
  // parses it into a fresh root, whose construction and release count in the time.
  MakeList(static_cast<int>(state.range(0))).SaveToStream(stream);
  for (auto _ : state) {
    TZrJsonObject root;
    benchmark::DoNotOptimize(root.LoadFromStream(stream));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * stream.size());
}
BENCHMARK(BM_JsonLoad)->Arg(100)->Arg(5000);

}  // namespace
