// A 100-boring project (the ten sample boring files ten times over, each a file of its own)
// pushed into its boring files: every document read, its header and judgement tables brought in
// line with the project, and written back through the safe save. Goal: 3 s or less on one core
// (`taskset -c 0`). Reports "x_plain": its CPU time divided by that of reading and writing the
// same files unchanged (no header values, no table update), run in turns with it.
//
//   build/bench/bench_boring_push

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Bedmanagerdata.h"
#include "Bedmanagermain_io.h"
#include "Bedmanagertableupdate.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct TBenchHome {
  QTemporaryDir dir;
  std::unique_ptr<QApplication> app;
  std::unique_ptr<TBoringLogSetting> store;
  TBedManagerData project;
  TBenchHome() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_boring_push";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    SetPlatformMessageHook([](const TZrPlatformMessage& m) { return DefaultAnswerOf(m); });
    SetTableUpdateMethodHook([](TSelTableUpdateMethodDialog& dialog) { dialog.OkButton->click(); });
    const QString root = dir.path();
    for (const auto& [key, sub] : {std::pair{"HOME", "/home"}, std::pair{"XDG_CONFIG_HOME", "/home/.config"},
                                   std::pair{"XDG_DATA_HOME", "/home/.local/share"},
                                   std::pair{"ZR_REGISTRY_HKCU", "/hkcu"}, std::pair{"ZR_REGISTRY_HKLM", "/hklm"}}) {
      QDir().mkpath(root + QString::fromLatin1(sub));
      setenv(key, (root + QString::fromLatin1(sub)).toLocal8Bit().constData(), 1);
    }
    store = std::make_unique<TBoringLogSetting>();
    project.AgencyKind = 2;
    project.ExchangeVersion = 400;
    project.SurveyName = QStringLiteral("河川改修に伴う地質調査業務");
    project.GeodeticSystem = 2;
    project.CoordinateDefinitions = {QStringLiteral("工事座標X"), QStringLiteral("工事座標Y")};
    const QFileInfoList samples =
        QDir(QStringLiteral(ZR_BENCH_DATA "/boring-xml")).entryInfoList({QStringLiteral("*.xml")}, QDir::Files,
                                                                        QDir::Name);
    if (samples.size() != 10) std::abort();
    for (int round = 0; round < 10; ++round) {
      for (const QFileInfo& sample : samples) {
        const QString copy = dir.filePath(QStringLiteral("B%1-%2").arg(round).arg(sample.fileName()));
        if (!QFile::copy(sample.filePath(), copy)) std::abort();
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TBoringLogData data;
        if (!ReadBedFile(copy, data, false)) std::abort();
        TBedManagerBoring boring;
        SetBoringManagerDataFromBed(boring, data);
        boring.file_name = copy;
        boring.local_coodinates = {QStringLiteral("-12345.678"), QStringLiteral("2345.678")};
        project.Borings.push_back(boring);
        if (round == 0 && project.HardnessTable.empty()) {
          project.HardnessTable = data.DataLists.HardnessTable;
          project.RockClassTables = data.DataLists.RockClassTables;
        }
      }
    }
  }
};

TBenchHome& Home() {
  static TBenchHome home;
  return home;
}

// The peer: the same files read and written again as they are.
void ReadAndWriteUnchanged(const TBedManagerData& project) {
  TBoringVersion version(project.ExchangeVersion);
  version.Agency = project.AgencyKind;
  TBedState100 options;
  for (const TBedManagerBoring& boring : project.Borings) {
    TBoringLogData data;
    if (!ReadBedFile(boring.file_name, data, false) || !WriteBedFile(boring.file_name, data, version, &options))
      std::abort();
  }
}

void BM_PushProject100(benchmark::State& state) {
  const TBedManagerData& project = Home().project;
  const auto push = [&] { PushToBoringFiles(nullptr, project, Home().dir.path()); };
  const QDateTime before = QDateTime::currentDateTime();
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, push);
  if (!ZrBenchDidWork(state, QFileInfo(project.Borings.back().file_name).lastModified() >= before,
                      "the push wrote no boring file"))
    return;
  ReportGoal(state, "project of 100 borings pushed into its boring files, process CPU", ms, 3000, "ms");
  ReportRatio(state, "x_plain", InterleavedRatio(push, [&] { ReadAndWriteUnchanged(project); }));
  state.counters["borings"] = static_cast<double>(project.Borings.size());
}

BENCHMARK(BM_PushProject100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace
