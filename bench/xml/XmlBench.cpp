// Parse and write throughput of the XML model over the public exchange samples, decoding and
// encoding included, beside pugixml working on the UTF-8 bytes of the same documents.
// Each of our benchmarks reports "x_pugixml": its time divided by pugixml's for the same
// documents (1.0 = as fast, 4.0 = four times slower), both in the thread's CPU time, the two
// run in turns after the timed loop.
// ParseDecoded times our parse of the already decoded text alone. The Scaled benchmarks parse the largest
// sample and a document made of ten copies of its body, to show the cost grows linearly; the
// parse of ten copies also reports "x_one_copy", its time divided by one copy's in the same run.
//
//   build/bench/bench_xml [--benchmark_filter=...]

#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrTextCodec.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct TSample {
  QString Name;
  QByteArray Bytes;        // as stored
  TZrTextEncoding Encoding = TZrTextEncoding::Utf8;
  int Code = 3;            // the document model's encoding code
  std::string Utf8;        // the same document in UTF-8, for pugixml
};

int CodeOf(TZrTextEncoding e) {
  switch (e) {
    case TZrTextEncoding::Utf16LE: return 1;
    case TZrTextEncoding::Utf16BE: return 2;
    case TZrTextEncoding::Utf8: return 3;
    case TZrTextEncoding::Utf7: return 4;
    case TZrTextEncoding::ShiftJis: return 5;
    case TZrTextEncoding::Jis: return 6;
    case TZrTextEncoding::EucJp: return 7;
  }
  return 1;
}

[[noreturn]] void Die(const char* what, const QString& name) {
  std::fprintf(stderr, "bench_xml: %s: %s\n", what, name.toLocal8Bit().constData());
  std::exit(1);
}

TSample MakeSample(const QString& name, const QByteArray& bytes) {
  TSample s;
  s.Name = name;
  s.Bytes = bytes;
  static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
  const auto m = re.match(QString::fromLatin1(bytes.left(bytes.indexOf('>') + 1)));
  if (!m.hasMatch() || !ZrEncodingFromName(m.captured(1), s.Encoding)) Die("no known encoding", name);
  s.Code = CodeOf(s.Encoding);
  QString text;
  if (!ZrDecodeText(bytes, s.Encoding, text).Ok) Die("cannot decode", name);
  const QByteArray utf8 = text.toUtf8();
  s.Utf8.assign(utf8.constData(), size_t(utf8.size()));
  return s;
}

const std::vector<TSample>& Samples() {
  static const std::vector<TSample> samples = [] {
    std::vector<TSample> list;
    const QDir dir(QStringLiteral(ZR_BENCH_DATA "/boring-xml"));
    for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
      QFile f(dir.filePath(file));
      if (!f.open(QIODevice::ReadOnly)) Die("cannot read", file);
      list.push_back(MakeSample(file, f.readAll()));
    }
    if (list.empty()) Die("no samples in", dir.path());
    return list;
  }();
  return samples;
}

// The largest sample with the body of its root element repeated `copies` times.
const TSample& Scaled(int copies) {
  static std::map<int, TSample> made;  // node-based: references stay valid
  if (auto it = made.find(copies); it != made.end()) return it->second;
  const TSample* largest = &Samples().front();
  for (const TSample& s : Samples())
    if (s.Bytes.size() > largest->Bytes.size()) largest = &s;
  QString text;
  ZrDecodeText(largest->Bytes, largest->Encoding, text);
  const QString rootName = QStringLiteral("ボーリング情報");
  const qsizetype open = text.indexOf(u'>', text.indexOf(u'<' + rootName + u' ')) + 1;
  const qsizetype close = text.lastIndexOf(QStringLiteral("</") + rootName);
  if (open <= 0 || close < open) Die("no root element in", largest->Name);
  const QString body = text.mid(open, close - open);
  QString big = text.left(open);
  for (int i = 0; i < copies; ++i) big += body;
  big += text.mid(close);
  QByteArray bytes;
  if (!ZrEncodeText(big, largest->Encoding, bytes).Ok) Die("cannot encode", largest->Name);
  return made.emplace(copies, MakeSample(largest->Name + QStringLiteral(" x%1").arg(copies), bytes)).first->second;
}

// ---- the two sides of each comparison --------------------------------------------------------

void ZrParse(const TSample& s, TZrXmlNode& doc) {
  QString text;
  if (!ZrDecodeText(s.Bytes, s.Encoding, text).Ok || !doc.LoadFromText(text, s.Code)) Die("parse failed", s.Name);
}

void PugiParse(const TSample& s, pugi::xml_document& doc) {
  if (!doc.load_buffer(s.Utf8.data(), s.Utf8.size(), pugi::parse_default, pugi::encoding_utf8))
    Die("pugixml parse failed", s.Name);
}

size_t ZrWrite(TZrXmlNode& doc) {
  QString text;
  QByteArray bytes;
  TZrTextEncoding encoding = doc.Encoding == 5 ? TZrTextEncoding::ShiftJis : TZrTextEncoding::Utf8;
  if (!doc.SaveToText(text, QStringLiteral("  "), true) || !ZrEncodeText(text, encoding, bytes).Ok)
    Die("write failed", QString());
  return size_t(bytes.size());
}

struct TStringWriter : pugi::xml_writer {
  std::string Out;
  void write(const void* data, size_t size) override { Out.append(static_cast<const char*>(data), size); }
};

size_t PugiWrite(const pugi::xml_document& doc) {
  TStringWriter w;
  doc.save(w, "  ", pugi::format_default, pugi::encoding_utf8);
  return w.Out.size();
}


int64_t TotalBytes(const std::vector<const TSample*>& docs) {
  int64_t n = 0;
  for (const TSample* s : docs) n += s->Bytes.size();
  return n;
}

std::vector<const TSample*> AllSamples() {
  std::vector<const TSample*> docs;
  for (const TSample& s : Samples()) docs.push_back(&s);
  return docs;
}

// ---- benchmarks ------------------------------------------------------------------------------

void PugiParseAll(const std::vector<const TSample*>& docs) {
  for (const TSample* s : docs) {
    pugi::xml_document d;
    PugiParse(*s, d);
  }
}

void ZrParseAll(const std::vector<const TSample*>& docs) {
  for (const TSample* s : docs) {
    TZrXmlNode doc;
    ZrParse(*s, doc);
    benchmark::DoNotOptimize(doc.Children.data());
  }
}

void RunParse(benchmark::State& state, const std::vector<const TSample*>& docs) {
  for (auto _ : state) ZrParseAll(docs);
  state.SetBytesProcessed(state.iterations() * TotalBytes(docs));
  ReportRatio(state, "x_pugixml", InterleavedRatio([&] { ZrParseAll(docs); }, [&] { PugiParseAll(docs); }));
}

void RunWrite(benchmark::State& state, const std::vector<const TSample*>& docs) {
  std::vector<TZrXmlNode> ours(docs.size());
  std::vector<pugi::xml_document> theirs(docs.size());
  for (size_t i = 0; i < docs.size(); ++i) {
    ZrParse(*docs[i], ours[i]);
    PugiParse(*docs[i], theirs[i]);
  }
  int64_t written = 0;
  for (auto _ : state)
    for (auto& d : ours) written += int64_t(ZrWrite(d));
  state.SetBytesProcessed(written);
  ReportRatio(state, "x_pugixml", InterleavedRatio(
                                      [&] {
                                        for (auto& d : ours) benchmark::DoNotOptimize(ZrWrite(d));
                                      },
                                      [&] {
                                        for (const auto& d : theirs) benchmark::DoNotOptimize(PugiWrite(d));
                                      }));
}

void BM_ParseSamples(benchmark::State& state) { RunParse(state, AllSamples()); }

// The parse alone: our parser on the decoded text, pugixml on the UTF-8 bytes.
void BM_ParseDecodedSamples(benchmark::State& state) {
  const auto docs = AllSamples();
  std::vector<QString> texts;
  for (const TSample* s : docs) {
    texts.emplace_back();
    if (!ZrDecodeText(s->Bytes, s->Encoding, texts.back()).Ok) Die("cannot decode", s->Name);
  }
  auto parseTexts = [&] {
    for (size_t i = 0; i < docs.size(); ++i) {
      TZrXmlNode doc;
      if (!doc.LoadFromText(texts[i], docs[i]->Code)) Die("parse failed", docs[i]->Name);
      benchmark::DoNotOptimize(doc.Children.data());
    }
  };
  for (auto _ : state) parseTexts();
  state.SetBytesProcessed(state.iterations() * TotalBytes(docs));
  ReportRatio(state, "x_pugixml", InterleavedRatio(parseTexts, [&] { PugiParseAll(docs); }));
}
void BM_WriteSamples(benchmark::State& state) { RunWrite(state, AllSamples()); }

void BM_PugixmlParseSamples(benchmark::State& state) {
  const auto docs = AllSamples();
  for (auto _ : state) {
    for (const TSample* s : docs) {
      pugi::xml_document d;
      PugiParse(*s, d);
    }
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes(docs));
}

void BM_PugixmlWriteSamples(benchmark::State& state) {
  const auto docs = AllSamples();
  std::vector<pugi::xml_document> theirs(docs.size());
  for (size_t i = 0; i < docs.size(); ++i) PugiParse(*docs[i], theirs[i]);
  int64_t written = 0;
  for (auto _ : state)
    for (const auto& d : theirs) written += int64_t(PugiWrite(d));
  state.SetBytesProcessed(written);
}

// The largest sample (1) and ten copies of its body (10): bytes per second should stay level.
void BM_ParseScaled(benchmark::State& state) {
  const TSample& s = Scaled(int(state.range(0)));
  RunParse(state, {&s});
  if (state.range(0) > 1) {
    const TSample& one = Scaled(1);
    ReportRatio(state, "x_one_copy", InterleavedRatio([&] { ZrParseAll({&s}); }, [&] { ZrParseAll({&one}); }));
  }
  state.SetComplexityN(state.range(0));
}

void BM_WriteScaled(benchmark::State& state) {
  const TSample& s = Scaled(int(state.range(0)));
  RunWrite(state, {&s});
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ParseSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDecodedSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParseSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlWriteSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseScaled)->Arg(1)->Arg(10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScaled)->Arg(1)->Arg(10)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
