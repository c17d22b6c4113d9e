// A 300-boring project as a ".bmf": saved (the tree, UTF-16 text, one compressed generation, the
// safe save) and read back (inflating, the parse, every element, the relinking of the boring
// files). Goal: 200 ms or less each on one core (`taskset -c 0`). Each reports "x_parse": its
// CPU time divided by that of the exchange layer's ParseBorXml over the same generation text
// (the decoding and the tree alone), run in turns with it.
//
//   build/bench/bench_management --benchmark_filter=Project

#include "Basicboringlogappsetting.h"
#include "Bdffile.h"
#include "Bedmanagerdata.h"
#include "Bmdiofile.h"
#include "Borxmlio.h"
#include "ZrBenchClock.h"
#include "ZrBenchGoal.h"
#include "ZrMessage.h"
#include "Zrxmldata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

struct TBenchHome {
  QTemporaryDir dir;
  std::unique_ptr<TBoringLogSetting> store;
  TBenchHome() {
    SetPlatformMessageHook([](const TZrPlatformMessage& m) { return DefaultAnswerOf(m); });
    const QString root = dir.path();
    for (const auto& [name, sub] : {std::pair{"HOME", "/home"}, std::pair{"XDG_CONFIG_HOME", "/home/.config"},
                                    std::pair{"XDG_DATA_HOME", "/home/.local/share"},
                                    std::pair{"ZR_REGISTRY_HKCU", "/hkcu"}, std::pair{"ZR_REGISTRY_HKLM", "/hklm"}}) {
      QDir().mkpath(root + QString::fromLatin1(sub));
      setenv(name, (root + QString::fromLatin1(sub)).toLocal8Bit().constData(), 1);
    }
    store = std::make_unique<TBoringLogSetting>();
  }
  QString PathOf(const QString& name) const { return dir.filePath(name); }
};

TBenchHome& Home() {
  static TBenchHome home;
  return home;
}

// 300 borings with every group filled, their document files present beside the project.
TBedManagerData Project() {
  TBedManagerData project;
  project.AgencyKind = 2;
  project.ExchangeVersion = 400;
  project.SurveyName = QStringLiteral("河川改修に伴う地質調査業務");
  project.GeodeticSystem = 2;
  project.CoordinateDefinitions = {QStringLiteral("工事座標X"), QStringLiteral("工事座標Y")};
  project.Comments = {QStringLiteral("ボーリング位置は発注者の指示による")};
  for (int code = 1; code <= 6; ++code)
    project.HardnessTable.push_back(TBoringLogTable(code, QStringLiteral("A"), QStringLiteral("極硬"),
                                                    QStringLiteral("ハンマーで容易に割れない。")));
  const QString document = Home().PathOf(QStringLiteral("boring.bdf"));
  QFile file(document);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write("x");
  file.close();
  for (int n = 1; n <= 300; ++n) {
    TBedManagerBoring b;
    b.name = QStringLiteral("B-%1").arg(n);
    b.serial = n;
    b.file_name = document;
    b.log_file_name = Home().PathOf(QStringLiteral("BRG%1.pdf").arg(n));
    b.purpose.SetValue(8);
    b.target.SetValue(6);
    b.period_start = QStringLiteral("2024-4-1");
    b.period_end = QStringLiteral("2024-5-31");
    b.log_style = 32;
    b.address = QStringLiteral("福井県三方上中郡若狭町熊川");
    b.longitude_degree = QStringLiteral("135");
    b.longitude_minute = QStringLiteral("53");
    b.longitude_second = QStringLiteral("52.3");
    b.latitude_degree = QStringLiteral("35");
    b.latitude_minute = QStringLiteral("25");
    b.latitude_second = QStringLiteral("45.6");
    b.acquisition_method = 1;
    b.elevation = QStringLiteral("162.01");
    b.total_length = QStringLiteral("55.00");
    b.angle = QStringLiteral("90.00");
    b.chief_engineer = QStringLiteral("山田太郎");
    b.hammer_tool_code = 1;
    b.spt_recorder_code = 2;
    b.machine_name = QStringLiteral("YBM-05");
    b.machine_method = 1;
    b.engine_capacity = 12;
    b.tower_type = 2;
    b.local_coodinates = {QStringLiteral("-12345.678"), QStringLiteral("2345.678")};
    b.comments = {QStringLiteral("孔内水位は掘進終了後に測定")};
    project.Borings.push_back(std::move(b));
  }
  return project;
}

// The newest generation of the saved project, as stored (UTF-16 text).
QByteArray SavedText(const QString& path) {
  TBdfFile container;
  QByteArray text;
  if (!container.Open(path) || !container.ReadEntry(container.Newest, text)) std::abort();
  return text;
}

void ParseSame(const QByteArray& text) {
  QByteArray copy = text;
  TZrXmlNode document;
  if (!ParseBorXml(copy, document)) std::abort();
}

void BM_ProjectSave300(benchmark::State& state) {
  const TBedManagerData project = Project();
  const QString path = Home().PathOf(QStringLiteral("save.bmf"));
  const auto save = [&] {
    QFile::remove(path);
    if (!WriteBmdFile(path, project, nullptr)) std::abort();
  };
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, save);
  const QByteArray text = SavedText(path);
  if (!ZrBenchDidWork(state, text.size() > 300 * 100, "the saved project is smaller than its borings")) return;
  ReportGoal(state, "project of 300 borings saved, process CPU", ms, 200, "ms");
  ReportRatio(state, "x_parse", InterleavedRatio(save, [&] { ParseSame(text); }));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ProjectRead300(benchmark::State& state) {
  const QString path = Home().PathOf(QStringLiteral("read.bmf"));
  if (!WriteBmdFile(path, Project(), nullptr)) std::abort();
  const auto read = [&] {
    TBedManagerData project;
    if (!ReadBmdFile(path, project) || project.Borings.size() != 300) std::abort();
  };
  // A read that does not give back the 300 borings ends the process.
  const double ms = ZrTimedLoopMs<TProcessCpuClock>(state, read);
  ReportGoal(state, "project of 300 borings read, process CPU", ms, 200, "ms");
  const QByteArray text = SavedText(path);
  ReportRatio(state, "x_parse", InterleavedRatio(read, [&] { ParseSame(text); }));
}

BENCHMARK(BM_ProjectSave300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ProjectRead300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
