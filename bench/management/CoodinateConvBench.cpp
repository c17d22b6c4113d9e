// 100,000 points of system IX converted to X/Y and back with the plane rectangular converter.
// Goal: 0.5 s or less on one core (`taskset -c 0`). Reports "x_cs2cs": the wall time of one
// conversion of the points both ways divided by that of cs2cs (PROJ's command-line tool, one
// run each way through a pipe, its start and the text included) over the same points, measured
// in the same run; "cs2cs_ms" is cs2cs's own time. Without cs2cs the counters are left out.
//
//   build/bench/bench_management --benchmark_filter=Coodinate

#include "Zrconvcoodinatexy.h"
#include "ZrBenchGoal.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kPoints = 100000;

struct TPoint {
  double Latitude, Longitude;
};

// A 400 x 250 lattice over about 2 degrees by 1.6 degrees around the origin of system IX.
std::vector<TPoint> Points() {
  std::vector<TPoint> points;
  points.reserve(kPoints);
  for (int i = 0; i < 400; ++i)
    for (int j = 0; j < 250; ++j) points.push_back({35.0 + i * 0.005, 139.0 + j * 0.0064});
  return points;
}

double ConvertAll(const std::vector<TPoint>& points) {
  TZrConvCoodinateXY conv;
  conv.SetSystem(9);
  double sum = 0.0;
  for (const TPoint& p : points) {
    const double latLong[2] = {p.Latitude, p.Longitude};
    double xy[2];
    double back[2];
    conv.LatLongToXY(xy, latLong);
    conv.XYToLatLong(back, xy);
    sum += back[0] + back[1];
  }
  return sum;
}

// One cs2cs run over the lines; its wall time in seconds, or a negative time on failure.
double Cs2csSeconds(const QString& program, const QString& from, const QString& to, const QByteArray& input,
                    QByteArray& output) {
  const auto start = std::chrono::steady_clock::now();
  QProcess proc;
  proc.start(program, {QStringLiteral("-f"), QStringLiteral("%.10f"), from, to});
  if (!proc.waitForStarted(10000)) return -1.0;
  proc.write(input);
  proc.closeWriteChannel();
  if (!proc.waitForFinished(120000) || proc.exitCode() != 0) return -1.0;
  output = proc.readAllStandardOutput();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CoodinateConvert100k(benchmark::State& state) {
  const std::vector<TPoint> points = Points();
  double sum = 0;
  const double ms = ZrTimedLoopMs<std::chrono::steady_clock>(state, [&] {
    sum = ConvertAll(points);
    benchmark::DoNotOptimize(sum);
  });
  if (!ZrBenchDidWork(state, sum != 0, "no point was converted")) return;
  ReportGoal(state, "100,000 points to X/Y and back", ms, 500, "ms");

  const QString cs2cs = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
  if (cs2cs.isEmpty()) return;
  QByteArray geographic;
  geographic.reserve(kPoints * 32);
  for (const TPoint& p : points)
    geographic += QByteArray::number(p.Latitude, 'f', 10) + ' ' + QByteArray::number(p.Longitude, 'f', 10) + '\n';
  QByteArray projected;
  QByteArray back;
  const double forward = Cs2csSeconds(cs2cs, QStringLiteral("EPSG:6668"), QStringLiteral("EPSG:6677"), geographic,
                                      projected);
  const double inverse =
      forward < 0 ? -1.0 : Cs2csSeconds(cs2cs, QStringLiteral("EPSG:6677"), QStringLiteral("EPSG:6668"), projected, back);
  if (forward < 0 || inverse < 0) return;
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(ConvertAll(points));
  const double own = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["x_cs2cs"] = own / (forward + inverse);
  state.counters["cs2cs_ms"] = (forward + inverse) * 1000.0;
}

BENCHMARK(BM_CoodinateConvert100k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
