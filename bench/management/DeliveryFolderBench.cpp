// A delivery of 100 borings (the ten exchange samples ten times over, each with a 1 MB PDF and
// a simplified log): BORING.XML, the DTDs, every document converted into DATA and the files
// copied into LOG and DRA. Goal: 3 s or less on one core (`taskset -c 0`). Reports "x_copy":
// its CPU time divided by that of copying the same source files into a folder.
//
//   build/bench/bench_management --benchmark_filter=Delivery

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bedmanagerboring.h"
#include "Bedmanagerdata.h"
#include "Boringlogdata.h"
#include "Calsfolderwriter.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrMessage.h"
#include "Zrerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Times a whole delivery through MakeBoringFolder, which reads its project and settings through
// the host interface implemented here. A fixture built once fills a temporary folder with the
// source files and the host with 100 borings pointing at them. The benchmark then delivers
// repeatedly into one output folder, counts the files found there and reports the wall time
// against the goal. Last, it runs the same delivery in turns with a plain copy of the same
// sources. Failures in the set-up's own writes, in a delivery or in a copy abort the process, so
// no figure comes from a broken run.
class TBenchDeliveryHost : public TCalsDeliveryHost {
 public:
  const TBedManagerData& DeliveryData() const override { return Data; }
  const TBasicBoringLogAppSetting& DeliverySetting() const override { return Setting; }
  bool AddZeroSwitch() const override { return false; }
  bool FullWidthBracketsChecked() const override { return false; }
  QWidget* DeliveryOwner() const override { return nullptr; }

  // Handed out by reference, so borings added after the host is constructed are seen by each
  // delivery.
  TBedManagerData Data;
  TBasicBoringLogAppSetting Setting{QStringLiteral("Siteboard"), QStringLiteral("Siteboard.ini")};
};

struct TDeliveryBench {
  // Declared before the host so that it is destroyed after it: the folder is removed only once the
  // host is gone.
  QTemporaryDir dir;
  std::unique_ptr<TBenchDeliveryHost> host;
  TDeliveryBench() {
    // Each platform message gets its default answer at once, so no run waits for a user.
    SetPlatformMessageHook([](const TZrPlatformMessage& m) { return DefaultAnswerOf(m); });
    const QString root = dir.path();
    // The variables are set before the settings objects below are created, so whatever those read
    // from the environment already points into the temporary folder and not at the user's own
    // home.
    for (const auto& [name, sub] : {std::pair{"HOME", "/home"}, std::pair{"XDG_CONFIG_HOME", "/home/.config"},
                                    std::pair{"XDG_DATA_HOME", "/home/.local/share"},
                                    std::pair{"ZR_REGISTRY_HKCU", "/hkcu"}, std::pair{"ZR_REGISTRY_HKLM", "/hklm"}}) {
      QDir().mkpath(root + QString::fromLatin1(sub));
      setenv(name, (root + QString::fromLatin1(sub)).toLocal8Bit().constData(), 1);
    }
    TBoringLogSetting::StaticObject();
    host = std::make_unique<TBenchDeliveryHost>();
    const QDir dtd(host->Setting.GetDefaultFolder(QStringLiteral("Dtd")));
    const QDir data(QStringLiteral(ZR_BENCH_DATA));
    QFile::copy(data.filePath(QStringLiteral("dtd/BED0400.DTD")), dtd.filePath(QStringLiteral("BED0400.DTD")));
    QFile stand(dtd.filePath(QStringLiteral("BRG0200.DTD")));
    if (!stand.open(QIODevice::WriteOnly)) std::abort();
    stand.write("<!-- BRG0200 -->\n");
    stand.close();
    const QDir samples(data.filePath(QStringLiteral("boring-xml")));
    const QStringList files = samples.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    const QByteArray pdf(1 << 20, '%');
    host->Data.AgencyKind = 2;
    host->Data.ExchangeVersion = 400;
    for (int n = 0; n < 100; ++n) {
      TBedManagerBoring boring;
      boring.name = QStringLiteral("B-%1").arg(n + 1);
      // The samples repeat in name order: with ten files, n = 0, 10 and 90 take files[0] and n =
      // 99 takes files[9]. The list must not be empty, as its size is the divisor.
      boring.file_name = samples.filePath(files[n % files.size()]);
      boring.log_file_name = PathOf(QStringLiteral("src/BRG%1.pdf").arg(n + 1));
      boring.simple_log_file_name = PathOf(QStringLiteral("src/BRG%1.p21").arg(n + 1));
      QDir().mkpath(PathOf(QStringLiteral("src")));
      Write(boring.log_file_name, pdf);
      Write(boring.simple_log_file_name, QByteArray(20000, 'S'));
      host->Data.Borings.push_back(boring);
    }
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too, since a truncated source would make the delivery look
    // cheaper.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
  }
  QString PathOf(const QString& name) const { return dir.filePath(name); }
};

// Built on the first call and kept until the process ends, so the set-up stays out of the timed
// loop.
TDeliveryBench& Bench() {
  static TDeliveryBench bench;
  return bench;
}

void CopySources(const TBedManagerData& data, const QString& folder) {
  QDir().mkpath(folder);
  int n = 0;
  for (const TBedManagerBoring& boring : data.Borings) {
    ++n;
    for (const QString& source : {boring.file_name, boring.log_file_name, boring.simple_log_file_name}) {
      // The running number keeps targets apart when borings share a sample: borings 1 and 11 use
      // the same XML file, which is copied once with the prefix 1 and once with 11.
      const QString target = QDir(folder).filePath(QString::number(n) + QFileInfo(source).fileName());
      // QFile::copy does not overwrite, so the target of an earlier round has to go first.
      QFile::remove(target);
      if (!QFile::copy(source, target)) std::abort();
    }
  }
}

void BM_DeliveryOf100Borings(benchmark::State& state) {
  TDeliveryBench& bench = Bench();
  const QString out = bench.PathOf(QStringLiteral("out"));
  const auto deliver = [&] {
    // Cleared first so that the count checked after the delivery holds this run's errors only.
    ClearErrors();
    if (!MakeBoringFolder(*bench.host, out) || GetErrorCount() != 0) std::abort();
  };
  const double ms = ZrTimedLoopMs<std::chrono::steady_clock>(state, deliver);
  int files = 0;
  for (QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next()) ++files;
  // 300 is three files for each of the 100 borings: the converted document, the PDF and the
  // simplified log.
  if (!ZrBenchDidWork(state, files >= 300, "the delivery folder holds fewer files than the borings'")) return;
  ReportGoal(state, "delivery folder of 100 borings", ms, 3000, "ms");
  ReportRatio(state, "x_copy",
              InterleavedRatio(deliver, [&] { CopySources(bench.host->Data, bench.PathOf(QStringLiteral("copy"))); }));
}
BENCHMARK(BM_DeliveryOf100Borings)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
