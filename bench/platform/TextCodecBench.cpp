// Decoding the sample exchange files from bytes to text: the UTF-8 files and the Shift_JIS files,
// each set beside iconv converting the same bytes to UTF-16 ("x_iconv": our time divided by
// iconv's, both in the thread's CPU time, run in turns; below 1.0 = faster).
//
//   build/bench/bench_textcodec [--benchmark_filter=...]

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrTextCodec.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <iconv.h>

namespace {

// Measures ZrDecodeText over the sample files held in memory, once for the UTF-8 files and once
// for the Shift_JIS files. The samples are read and sorted by encoding on first use, then shared
// by both benchmarks. Each benchmark first times our decoder alone for the throughput figure, then
// runs it in turns with iconv over the same bytes for the ratio.
struct TSampleSet {
  std::vector<QByteArray> Files;
  int64_t Bytes = 0;
};

// The sample files of one encoding, told apart by their declaration.
const TSampleSet& Samples(bool shiftJis) {
  struct TSets {
    TSampleSet Of[2];
  };
  static const TSets sets = [] {
    TSets loaded;
    const QDir dir(QStringLiteral(ZR_BENCH_DATA "/boring-xml"));
    for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
      QFile f(dir.filePath(file));
      if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_textcodec: cannot read %s\n", file.toLocal8Bit().constData());
        std::exit(1);
      }
      const QByteArray bytes = f.readAll();
      // Only the text up to the first '>' is searched, in lower case, so the declaration decides
      // and not the content. The bool is the index: 1 for Shift_JIS, 0 for everything else,
      // including a file without any '>'.
      TSampleSet& set = loaded.Of[bytes.left(bytes.indexOf('>') + 1).toLower().contains("shift_jis")];
      set.Files.push_back(bytes);
      set.Bytes += bytes.size();
    }
    return loaded;
  }();
  if (sets.Of[shiftJis].Files.empty()) {
    std::fprintf(stderr, "bench_textcodec: no %s samples\n", shiftJis ? "Shift_JIS" : "UTF-8");
    std::exit(1);
  }
  return sets.Of[shiftJis];
}

void IconvDecode(iconv_t cd, const QByteArray& bytes, std::u16string& out) {
  // The descriptor is reused for each file; this call returns it to its initial state.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // One UTF-16 unit per input byte is enough: a three-byte UTF-8 character gives one unit, a
  // four-byte one gives two, a double-byte Shift_JIS one gives one. The text is not trimmed
  // afterwards, as only the conversion matters here.
  out.resize(size_t(bytes.size()));
  char* ip = const_cast<char*>(bytes.constData());
  size_t il = size_t(bytes.size());
  char* op = reinterpret_cast<char*>(out.data());
  // iconv counts the room left in bytes, hence two per unit.
  size_t ol = out.size() * 2;
  if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1)) {
    std::fprintf(stderr, "bench_textcodec: iconv failed\n");
    std::exit(1);
  }
  benchmark::DoNotOptimize(out.data());
}

void RunDecode(benchmark::State& state, bool shiftJis) {
  const TSampleSet& set = Samples(shiftJis);
  const TZrTextEncoding encoding = shiftJis ? TZrTextEncoding::ShiftJis : TZrTextEncoding::Utf8;
  auto ours = [&] {
    for (const QByteArray& bytes : set.Files) {
      QString text;
      if (!ZrDecodeText(bytes, encoding, text).Ok) {
        std::fprintf(stderr, "bench_textcodec: decode failed\n");
        std::exit(1);
      }
      benchmark::DoNotOptimize(text.constData());
    }
  };
  for (auto _ : state) ours();
  state.SetBytesProcessed(state.iterations() * set.Bytes);
  // Naming the byte order keeps iconv from writing a byte order mark, for which the buffer has no
  // spare unit when the input is pure ASCII.
  const iconv_t cd = iconv_open("UTF-16LE", shiftJis ? "CP932" : "UTF-8");
  // Kept outside the lambda so its memory is reused from file to file.
  std::u16string out;
  ReportRatio(state, "x_iconv", InterleavedRatio(ours, [&] {
    for (const QByteArray& bytes : set.Files) IconvDecode(cd, bytes, out);
  }));
  iconv_close(cd);
}

void BM_DecodeUtf8Samples(benchmark::State& state) { RunDecode(state, false); }
void BM_DecodeShiftJisSamples(benchmark::State& state) { RunDecode(state, true); }

}  // namespace

BENCHMARK(BM_DecodeUtf8Samples)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeShiftJisSamples)->Unit(benchmark::kMicrosecond);
