// Reading exchange files from bytes in memory to a TBoringLogData (encoding detection, decoding,
// the XML parse, the header and every data section), beside the peer toolchain on the same bytes:
// iconv decoding of the Shift_JIS files to UTF-8, a pugixml parse, and a walk over every element
// that reads its name, its text and its attributes.
// Each of our benchmarks reports "x_peer": its time per run divided by the peer's for the same
// files (1.0 = as fast, below 1.0 = faster), both in the thread's CPU time. The Scaled benchmark with 10 copies also reports
// "x_one_copy": its time divided by the time for one copy of the body, measured in the same run
// (linear growth gives 10).
//
// The corpus cases take every .xml file under a folder of exchange files, named at run time by
// the environment variable ZR_EXCHANGE_CORPUS or the argument --corpus=FOLDER; without either,
// the shared sample folder beside the source tree (../shared/samples) when it holds any, else
// the test fixtures (tests/data/boring-xml), and the small files cut from the samples
// (bench/exchange/small, outside tests/data: the reading libraries' profile is trained there). BM_ReadCorpus from bytes in memory, BM_ReadCorpusFromDisk each file read
// from disk and read whole, one after another (ReadBedFile against reading the file, iconv,
// pugixml and the walk), and BM_ParseCorpus the XML parse alone (decoding, parse and prolog
// checks against iconv and the pugixml parse). Each also prints the peer's time over ours
// (above 1 = faster than the peer).
//
//   build/bench/bench_exchange [--corpus=FOLDER] [--benchmark_filter=...]

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrBenchMain.h"
#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Borxmlio.h"
#include "ZrMessage.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <iterator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <iconv.h>

namespace {

struct TSample {
  QString Name;
  QByteArray Bytes;
  bool ShiftJis = false;
};

[[noreturn]] void Die(const char* what, const QString& name) {
  std::fprintf(stderr, "bench_exchange: %s: %s\n", what, name.toLocal8Bit().constData());
  std::exit(1);
}

const std::vector<TSample>& Samples() {
  static const std::vector<TSample> samples = [] {
    std::vector<TSample> list;
    const QDir dir(QStringLiteral(ZR_BENCH_DATA "/boring-xml"));
    for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
      QFile f(dir.filePath(file));
      if (!f.open(QIODevice::ReadOnly)) Die("cannot read", file);
      TSample s{file, f.readAll(), false};
      s.ShiftJis = s.Bytes.left(s.Bytes.indexOf('>') + 1).toLower().contains("shift_jis");
      list.push_back(s);
    }
    if (list.empty()) Die("no samples in", dir.path());
    return list;
  }();
  return samples;
}

// The largest sample with the body of its root element repeated `copies` times, in its encoding.
const TSample& Scaled(int copies) {
  static std::map<int, TSample> made;
  if (auto it = made.find(copies); it != made.end()) return it->second;
  const TSample* largest = &Samples().front();
  for (const TSample& s : Samples())
    if (s.Bytes.size() > largest->Bytes.size()) largest = &s;
  const QByteArray& text = largest->Bytes;  // the root's name bytes are the same in either encoding's ASCII frame
  const qsizetype rootAt = text.indexOf("<", text.indexOf("DOCTYPE"));
  const qsizetype open = text.indexOf('>', rootAt) + 1;
  const qsizetype close = text.lastIndexOf("</");
  if (rootAt < 0 || open <= 0 || close < open) Die("no root element in", largest->Name);
  const QByteArray body = text.mid(open, close - open);
  QByteArray big = text.left(open);
  for (int i = 0; i < copies; ++i) big += body;
  big += text.mid(close);
  return made.emplace(copies, TSample{largest->Name + QStringLiteral(" x%1").arg(copies), big, largest->ShiftJis})
      .first->second;
}

// ---- the two sides of each comparison --------------------------------------------------------

void ZrRead(const TSample& s) {
  QByteArray stream = s.Bytes;
  TZrXmlNode document;
  TBoringLogData data;
  bool extended = false;
  if (!ParseBorXml(stream, document) || !ReadBedDocument(document, data, false, extended)) Die("read failed", s.Name);
  benchmark::DoNotOptimize(&data);
}

std::string IconvToUtf8(const QByteArray& bytes) {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out(size_t(bytes.size()) * 3 / 2 + 16, '\0');
  char* ip = const_cast<char*>(bytes.constData());
  size_t il = size_t(bytes.size());
  char* op = out.data();
  size_t ol = out.size();
  while (il > 0) {
    if (iconv(cd, &ip, &il, &op, &ol) != size_t(-1)) break;
    if (errno != E2BIG) Die("iconv failed", QString());
    const size_t used = size_t(op - out.data());
    out.resize(out.size() * 2);
    op = out.data() + used;
    ol = out.size() - used;
  }
  out.resize(size_t(op - out.data()));
  return out;
}

size_t Walk(const pugi::xml_node& root) {
  size_t n = 0;
  for (pugi::xml_node node = root.first_child(); node;) {
    if (node.type() == pugi::node_element) {
      n += std::strlen(node.name()) + std::strlen(node.child_value());
      for (const pugi::xml_attribute& a : node.attributes()) n += std::strlen(a.value());
    }
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling() && node != root) node = node.parent();
    if (!node || node == root) break;
    node = node.next_sibling();
  }
  return n;
}

void PeerRead(const TSample& s) {
  pugi::xml_document doc;
  pugi::xml_parse_result ok;
  if (s.ShiftJis) {
    std::string utf8 = IconvToUtf8(s.Bytes);
    ok = doc.load_buffer_inplace(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
    if (ok) benchmark::DoNotOptimize(Walk(doc));
  } else {
    ok = doc.load_buffer(s.Bytes.constData(), size_t(s.Bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    if (ok) benchmark::DoNotOptimize(Walk(doc));
  }
  if (!ok) Die("pugixml parse failed", s.Name);
}


int64_t TotalBytes(const std::vector<const TSample*>& docs) {
  int64_t n = 0;
  for (const TSample* s : docs) n += s->Bytes.size();
  return n;
}

// Every sample once, or the set repeated until it holds at least `minBytes`.
std::vector<const TSample*> SampleSet(int64_t minBytes) {
  std::vector<const TSample*> docs;
  do {
    for (const TSample& s : Samples()) docs.push_back(&s);
  } while (TotalBytes(docs) < minBytes);
  return docs;
}

void RunRead(benchmark::State& state, const std::vector<const TSample*>& docs) {
  auto ours = [&] {
    for (const TSample* s : docs) ZrRead(*s);
  };
  for (auto _ : state) ours();
  state.SetBytesProcessed(state.iterations() * TotalBytes(docs));
  ReportRatio(state, "x_peer", InterleavedRatio(ours, [&] {
    for (const TSample* s : docs) PeerRead(*s);
  }));
}

void BM_ReadSamples(benchmark::State& state) { RunRead(state, SampleSet(0)); }
void BM_ReadSamples10MB(benchmark::State& state) { RunRead(state, SampleSet(10 << 20)); }

void BM_ReadScaled(benchmark::State& state) {
  const int copies = int(state.range(0));
  const TSample& many = Scaled(copies);
  RunRead(state, {&many});
  if (copies > 1) {
    const TSample& one = Scaled(1);
    ReportRatio(state, "x_one_copy", InterleavedRatio([&] { ZrRead(many); }, [&] { ZrRead(one); }));
  }
}

// Only the reading after the parse: every sample is parsed once outside the timing, then each
// run reads the header and data sections of every parsed document into a TBoringLogData and
// lets it go again.
void BM_ReadSectionsSamples(benchmark::State& state) {
  static std::vector<std::unique_ptr<TZrXmlNode>> documents = [] {
    std::vector<std::unique_ptr<TZrXmlNode>> list;
    for (const TSample& s : Samples()) {
      QByteArray stream = s.Bytes;
      auto document = std::make_unique<TZrXmlNode>();
      if (!ParseBorXml(stream, *document)) Die("parse failed", s.Name);
      list.push_back(std::move(document));
    }
    return list;
  }();
  using Clock = TThreadCpuClock;
  double ours = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (const auto& document : documents) {
      TBoringLogData data;
      bool extended = false;
      if (!ReadBedDocument(*document, data, false, extended)) Die("read failed", QString());
      benchmark::DoNotOptimize(&data);
    }
    ours += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["cpu_ms"] = state.iterations() ? ours * 1e3 / double(state.iterations()) : 0.0;
}

// ---- the shared sample folder --------------------------------------------------------------

QString gCorpusFolder;  // from --corpus=, taken by main

QStringList XmlFilesUnder(const QString& folder) {
  QStringList paths;
  if (folder.isEmpty()) return paths;
  QDirIterator it(folder, {QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) paths.append(it.next());
  paths.sort();
  return paths;
}

// The folder asked for (argument first, then the variable) and nothing else; without a request
// the shared samples, else the fixtures, and with them the small files cut from the samples
// (bench/exchange/small: real exchange files are mostly under 40 kB, the samples mostly not).
QStringList CorpusPaths(QString& folder) {
  folder = gCorpusFolder;
  if (folder.isEmpty()) folder = qEnvironmentVariable("ZR_EXCHANGE_CORPUS");
  if (!folder.isEmpty()) return XmlFilesUnder(folder);
  folder = QStringLiteral(ZR_SHARED_SAMPLES);
  QStringList paths = XmlFilesUnder(folder);
  if (paths.isEmpty()) {
    folder = QStringLiteral(ZR_BENCH_DATA "/boring-xml");
    paths = XmlFilesUnder(folder);
  }
  folder += QStringLiteral(" and " ZR_SMALL_SET);
  return paths + XmlFilesUnder(QStringLiteral(ZR_SMALL_SET));
}

const std::vector<TSample>& Corpus() {
  static const std::vector<TSample> corpus = [] {
    std::vector<TSample> list;
    QString folder;
    const QStringList paths = CorpusPaths(folder);
    std::printf("corpus: %lld .xml files under %s\n", static_cast<long long>(paths.size()),
                QFile::encodeName(folder).constData());
    for (const QString& path : paths) {
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly)) Die("cannot read", path);
      TSample s{path, f.readAll(), false};
      s.ShiftJis = s.Bytes.left(s.Bytes.indexOf('>') + 1).toLower().contains("shift_jis");
      list.push_back(s);
    }
    return list;
  }();
  return corpus;
}

QByteArray PeerReadFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  std::FILE* f = std::fopen(name.constData(), "rb");
  if (f == nullptr) Die("cannot open", path);
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  QByteArray bytes(size, Qt::Uninitialized);
  if (std::fread(bytes.data(), 1, size_t(size), f) != size_t(size)) Die("cannot read", path);
  std::fclose(f);
  return bytes;
}

void PeerParse(const TSample& s) {
  pugi::xml_document doc;
  pugi::xml_parse_result ok;
  if (s.ShiftJis) {
    std::string utf8 = IconvToUtf8(s.Bytes);
    ok = doc.load_buffer_inplace(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
  } else {
    ok = doc.load_buffer(s.Bytes.constData(), size_t(s.Bytes.size()), pugi::parse_default, pugi::encoding_utf8);
  }
  if (!ok) Die("pugixml parse failed", s.Name);
  benchmark::DoNotOptimize(doc.first_child());
}

void ZrParse(const TSample& s) {
  QByteArray stream = s.Bytes;
  TZrXmlNode document;
  if (!ParseBorXml(stream, document)) Die("parse failed", s.Name);
  benchmark::DoNotOptimize(document.Children.data());
}

// Times ours in the loop, then the ratio to the peer in turns; the peer's time over ours
// beside its goal (at least `goal`).
template <class Ours, class Peer>
void RunCorpus(benchmark::State& state, const char* what, double goal, Ours&& ours, Peer&& peer) {
  if (Corpus().empty()) {
    state.SkipWithError("no .xml files in the corpus folder");
    return;
  }
  for (auto _ : state) ours();
  int64_t bytes = 0;
  for (const TSample& s : Corpus()) bytes += s.Bytes.size();
  state.SetBytesProcessed(state.iterations() * bytes);
  const TZrRatio ratio = InterleavedRatio(ours, peer);
  ReportRatio(state, "x_peer", ratio);
  state.counters["files"] = double(Corpus().size());
  const std::string line = std::string(what) + ", " + std::to_string(Corpus().size()) + " files: peer / ours";
  ReportGoal(state, line.c_str(), ratio.Inverse(), goal, TGoalSense::AtLeast);
}

void BM_ReadCorpus(benchmark::State& state) {
  RunCorpus(state, "read from memory (ours) against iconv + pugixml + walk", 1.2,
            [] { for (const TSample& s : Corpus()) ZrRead(s); },
            [] { for (const TSample& s : Corpus()) PeerRead(s); });
}

void ZrReadFile(const TSample& s) {
  TBoringLogData data;
  if (!ReadBedFile(s.Name, data, false)) Die("read failed", s.Name);
  benchmark::DoNotOptimize(&data);
}

void PeerReadFromDisk(const TSample& s) { PeerRead(TSample{s.Name, PeerReadFile(s.Name), s.ShiftJis}); }

// The classes of the from-disk case: the encoding, then the size (under 40 kB, 40 to 80 kB,
// 80 kB or more), the figures of each and of every UTF-8 file, every Shift_JIS file and the whole.
struct TReadClass {
  const char* Name;
  bool ShiftJis;
  qsizetype From, To;  // bytes, [From, To)
  double Goal;         // the peer's time over ours, at least; 0 for none
  bool Holds(const TSample& s) const { return s.ShiftJis == ShiftJis && s.Bytes.size() >= From && s.Bytes.size() < To; }
};
constexpr qsizetype kAny = qsizetype(1) << 40;
const TReadClass kReadClasses[] = {
    {"UTF-8 under 40 kB", false, 0, 40000, 1.2},          {"UTF-8 40-80 kB", false, 40000, 80000, 0},
    {"UTF-8 80 kB or more", false, 80000, kAny, 0},        {"UTF-8", false, 0, kAny, 1.2},
    {"Shift_JIS under 40 kB", true, 0, 40000, 1.5},        {"Shift_JIS 40-80 kB", true, 40000, 80000, 0},
    {"Shift_JIS 80 kB or more", true, 80000, kAny, 0},     {"Shift_JIS", true, 0, kAny, 1.5},
};

// Each file read from disk, file by file, ours and the peer in turns on the thread's CPU
// clock: at least 9 rounds and a second together, a round the whole corpus read as often as
// fills 20 ms, the side that goes first swapped every round (the one that reads a file second
// finds its pages and the path to it warm). The peer's time over ours (above 1 = faster) of
// each round, per class (kReadClasses) and for the whole: the median and the least, the goals
// held on the median.
void BM_ReadCorpusFromDisk(benchmark::State& state) {
  if (Corpus().empty()) {
    state.SkipWithError("no .xml files in the corpus folder");
    return;
  }
  for (auto _ : state)
    for (const TSample& s : Corpus()) ZrReadFile(s);
  int64_t bytes = 0;
  for (const TSample& s : Corpus()) bytes += s.Bytes.size();
  state.SetBytesProcessed(state.iterations() * bytes);
  using Clock = TThreadCpuClock;
  constexpr std::size_t kClasses = std::size(kReadClasses);
  const auto timed = [](void (*read)(const TSample&), const TSample& s) {
    const auto t0 = Clock::now();
    read(s);
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  double once = 0;  // the warm-up round, timed: how often a round reads the corpus
  for (const TSample& s : Corpus()) once += timed(ZrReadFile, s) + timed(PeerReadFromDisk, s);
  const int passes = once >= 0.02 ? 1 : int(std::ceil(0.02 / std::max(once, 1e-6)));
  std::vector<double> rounds[kClasses + 1];  // per class, then the whole
  double spent = 0;
  for (int round = 0; round < 9 || spent < 1.0; ++round) {
    double ours[kClasses + 1] = {}, peer[kClasses + 1] = {};
    for (int pass = 0; pass < passes; ++pass)
      for (const TSample& s : Corpus()) {
        double o, p;
        if (round % 2 == 0) {
          o = timed(ZrReadFile, s);
          p = timed(PeerReadFromDisk, s);
        } else {
          p = timed(PeerReadFromDisk, s);
          o = timed(ZrReadFile, s);
        }
        for (std::size_t k = 0; k < kClasses; ++k)
          if (kReadClasses[k].Holds(s)) ours[k] += o, peer[k] += p;
        ours[kClasses] += o;
        peer[kClasses] += p;
        spent += o + p;
      }
    for (std::size_t k = 0; k <= kClasses; ++k)
      if (ours[k] > 0) rounds[k].push_back(peer[k] / ours[k]);
  }
  state.counters["files"] = double(Corpus().size());
  for (std::size_t k = 0; k <= kClasses; ++k) {
    if (rounds[k].empty()) continue;
    const char* name = k < kClasses ? kReadClasses[k].Name : "whole";
    int files = 0;
    qsizetype classBytes = 0;
    for (const TSample& s : Corpus())
      if (k == kClasses || kReadClasses[k].Holds(s)) ++files, classBytes += s.Bytes.size();
    const TZrRatio ratio(rounds[k]);
    const double goal = k < kClasses ? kReadClasses[k].Goal : 1.5;
    char what[160];
    std::snprintf(what, sizeof what, "read from disk, %s (%d files, %.0f kB on average): peer / ours", name, files,
                  double(classBytes) / files / 1000);
    if (goal > 0) {
      ReportGoal(state, what, ratio, goal, TGoalSense::AtLeast);
    } else {
      std::printf("%s: %.3f x median (least %.3f, %d rounds)\n", what, ratio.Median, ratio.Min, ratio.Rounds);
    }
    if (k == kClasses) ReportRatio(state, "peer_over_ours", ratio);
  }
  std::fflush(stdout);
}

void BM_ParseCorpus(benchmark::State& state) {
  RunCorpus(state, "XML parse alone (decode + parse) against iconv + pugixml parse", 1.1,
            [] { for (const TSample& s : Corpus()) ZrParse(s); },
            [] { for (const TSample& s : Corpus()) PeerParse(s); });
}

BENCHMARK(BM_ReadCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCorpusFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSectionsSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSamples10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScaled)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Messages of the readers (none are expected) go nowhere instead of to a window.
const bool kQuiet = [] {
  SetPlatformMessageHook([](const TZrPlatformMessage&) { return 0; });
  return true;
}();

}  // namespace


// --corpus=FOLDER names the corpus folder.
const bool kCorpusOption = ZrBenchOption("--corpus=", [](const char* folder) { gCorpusFolder = QFile::decodeName(folder); });
