// The in-situ test import's scan, one core: CheckSiteTestSheet over 300 generated data sheets
// of the seven kinds, both encodings (goal 300 ms or less for the 300).

#include "Sitetestimportdlg.h"
#include "ZrBenchGoal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char* const kFixtures[] = {"perm1314.xml",    "perm1321.xml",    "perm1322.xml",  "tracer1317.xml",
                                 "lugeon1323.xml",  "loading1421.xml", "loading1531.xml"};

// 300 sheets copied from the fixtures under names of their own.
struct TSheetFolder {
  TSheetFolder() {
    const QDir source(QStringLiteral(ZR_BENCH_DATA "/sitetest/scan"));
    for (int i = 0; i < 300; ++i) {
      const QString name = QString::fromLatin1(kFixtures[i % 7]);
      const QString path = Dir.filePath(QString::number(i) + QLatin1Char('-') + name);
      QFile::copy(source.filePath(name), path);
      Paths << path;
    }
  }
  QTemporaryDir Dir;
  QStringList Paths;
};

void BM_CheckSiteTestSheetOf300(benchmark::State& state) {
  static const auto folder = std::make_unique<TSheetFolder>();
  TBoringLogInfo header;
  header.BoringName = QStringLiteral("B-1");
  header.SurveyName = QStringLiteral("テスト調査");
  int found = 0;
  const double ms = ZrTimedLoopMs(state, [&] {
    found = 0;
    for (const QString& path : folder->Paths) {
      int kind = 0;
      TDepth upper, lower;
      if (CheckSiteTestSheet(path, header, kind, upper, lower)) ++found;
    }
    benchmark::DoNotOptimize(found);
  });
  state.counters["sheets"] = found;
  if (!ZrBenchDidWork(state, found == 300, "not every sheet was taken")) return;
  ReportGoal(state, "300 site-test sheets checked, CPU", ms, 300, "ms");
}
BENCHMARK(BM_CheckSiteTestSheetOf300)->Unit(benchmark::kMillisecond);

}  // namespace
