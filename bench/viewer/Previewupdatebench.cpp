
namespace {

// The parse alone: the same text into a fresh document.
void BM_PreviewTextOfTheLongSampleParsed(benchmark::State& state) {
  SetShowErrorMessage(false);
  TBoringLogData source;
  if (!ReadBedFile(QStringLiteral(ZR_BENCH_DATA) + "/boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml",
                   source, false)) {
    state.SkipWithError("sample not readable");
    return;
  }
  QString text;
  TBoringLogData copy = source;
  WriteBedText(text, copy, source.Version);
  for (auto _ : state) {
    TBoringLogData doc;
    benchmark::DoNotOptimize(ReadBedText(text, doc));
  }
}
BENCHMARK(BM_PreviewTextOfTheLongSampleParsed)->Unit(benchmark::kMillisecond);

}  // namespace
