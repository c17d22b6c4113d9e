// One warp of a random 4000 x 3000 photograph to 4000 x 1600 by the corners (40, 700),
// (3990, 650), (4030, 2280), (-20, 2270), through the projection library and through OpenCV's
// warpPerspective (bilinear, inverse map, constant border of the library's fill), on one thread
// and on all threads, in Mpix/s of destination. On all threads the library runs one object per
// hardware thread, each rendering a band of rows through p11 = -(its first row).
//
// Before timing, the set-up checks the bands against one object byte for byte, and the library
// against OpenCV inside the image (within 12 levels, mean under 2: OpenCV rounds positions to
// 1/32 pixel, the library truncates weights to 1/128). After timing it prints ours/OpenCV
// beside its goals: at least 1 on one thread, at least 0.67 on all threads.
#include "Varenwarpcoresimd.h"
#include "Warpcoremt.h"
#include "ZrBenchGoal.h"
#include "ZrBenchMain.h"

#include <QImage>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSrcWidth = 4000;
constexpr int kSrcHeight = 3000;
const int kCornerX[4] = {40, 3990, 4030, -20};
const int kCornerY[4] = {700, 650, 2280, 2270};

struct TBenchData {
  std::vector<unsigned char> Src;  // BGR rows, no padding
  double Param[12] = {};
  int DstWidth = 0;
  int DstHeight = 0;
  int Threads = 1;
};

TBenchData& Data() {
  static TBenchData data;
  return data;
}

double DstMpix() { return static_cast<double>(Data().DstWidth) * Data().DstHeight / 1e6; }

// A projection object holding the whole source, with the parameters shifted to start at `firstRow`.
std::intptr_t MakeObject(int firstRow) {
  const TBenchData& d = Data();
  const std::intptr_t h = init_object();
  init_src(h, kSrcWidth, kSrcHeight);
  for (int r = 0; r < kSrcHeight; ++r) set_src_line(h, r, d.Src.data() + static_cast<std::size_t>(r) * kSrcWidth * 3);
  double p[12];
  std::memcpy(p, d.Param, sizeof p);
  p[11] = -firstRow;
  set_param(h, p);
  set_use_asm_code(h, 1);
  return h;
}

// Renders `rows` destination rows through object h into out (a whole destination), at `firstRow`.
void RenderBand(std::intptr_t h, int firstRow, int rows, unsigned char* out) {
  const int w = Data().DstWidth;
  convert(h, w, rows, 1);
  for (int r = 0; r < rows; ++r) get_dst_line(h, r, out + static_cast<std::size_t>(firstRow + r) * w * 3);
}

struct TBands {
  std::vector<std::intptr_t> Objects;
  std::vector<int> First;
  std::vector<int> Rows;
  TBands() {
    const int n = Data().Threads, hd = Data().DstHeight;
    for (int i = 0; i < n; ++i) {
      const int first = hd * i / n, next = hd * (i + 1) / n;
      First.push_back(first);
      Rows.push_back(next - first);
      Objects.push_back(MakeObject(first));
    }
  }
  ~TBands() {
    for (std::intptr_t h : Objects) release_object(h);
  }
  void Render(unsigned char* out) {
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < Objects.size(); ++i) {
      workers.emplace_back([this, i, out] { RenderBand(Objects[i], First[i], Rows[i], out); });
    }
    RenderBand(Objects[0], First[0], Rows[0], out);
    for (std::thread& t : workers) t.join();
  }
};

cv::Mat SourceMat() {
  return cv::Mat(kSrcHeight, kSrcWidth, CV_8UC3, Data().Src.data());
}

cv::Mat OpenCvMatrix() {
  const double* p = Data().Param;
  return (cv::Mat_<double>(3, 3) << p[0], p[1], p[2], p[6], p[7], p[8], p[3], p[4], 1.0);
}

void OpenCvWarp(const cv::Mat& src, const cv::Mat& m, cv::Mat& dst) {
  cv::warpPerspective(src, dst, m, cv::Size(Data().DstWidth, Data().DstHeight), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                      cv::BORDER_CONSTANT, cv::Scalar(255, 0, 0));
}

void SetRate(benchmark::State& state) {
  state.counters["Mpix"] = benchmark::Counter(DstMpix() * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Whether the warp wrote the destination (it starts as zeros; the fill and the picture are not).
bool Written(const std::vector<unsigned char>& out) {
  return std::any_of(out.begin(), out.end(), [](unsigned char c) { return c != 0; });
}

void BM_Warpcore_OneThread(benchmark::State& state) {
  const std::intptr_t h = MakeObject(0);
  std::vector<unsigned char> out(static_cast<std::size_t>(Data().DstWidth) * Data().DstHeight * 3);
  for (auto _ : state) {
    RenderBand(h, 0, Data().DstHeight, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  release_object(h);
  if (!ZrBenchDidWork(state, Written(out), "the warp wrote nothing")) return;
  SetRate(state);
}

void BM_OpenCV_OneThread(benchmark::State& state) {
  cv::setNumThreads(1);
  const cv::Mat src = SourceMat(), m = OpenCvMatrix();
  cv::Mat dst;
  for (auto _ : state) {
    OpenCvWarp(src, m, dst);
    benchmark::DoNotOptimize(dst.data);
  }
  SetRate(state);
}

void BM_Warpcore_AllThreads(benchmark::State& state) {
  TBands bands;
  std::vector<unsigned char> out(static_cast<std::size_t>(Data().DstWidth) * Data().DstHeight * 3);
  for (auto _ : state) {
    bands.Render(out.data());
    benchmark::DoNotOptimize(out.data());
  }
  if (!ZrBenchDidWork(state, Written(out), "the warp wrote nothing")) return;
  SetRate(state);
}

void BM_OpenCV_AllThreads(benchmark::State& state) {
  cv::setNumThreads(Data().Threads);
  const cv::Mat src = SourceMat(), m = OpenCvMatrix();
  cv::Mat dst;
  for (auto _ : state) {
    OpenCvWarp(src, m, dst);
    benchmark::DoNotOptimize(dst.data);
  }
  cv::setNumThreads(1);
  SetRate(state);
}

// The driver's whole conversion: source rows in, parameters, white destination, render, rows out.
void BM_Project_OneThread(benchmark::State& state) {
  TWarpcoreBinding binding;
  if (!binding.Load(QStringLiteral(ZR_BIN_DIR))) {
    state.SkipWithError("libwarpcoremt.so did not load");
    return;
  }
  const QImage source(Data().Src.data(), kSrcWidth, kSrcHeight, kSrcWidth * 3, QImage::Format_BGR888);
  QImage destination;
  for (auto _ : state) {
    if (!binding.Project(destination, source, kCornerX, kCornerY, true, true)) {
      state.SkipWithError("Project failed");
      break;
    }
    benchmark::DoNotOptimize(destination.constBits());
  }
  SetRate(state);
}

BENCHMARK(BM_Warpcore_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCV_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Warpcore_AllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCV_AllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Project_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bands against one object, and the library against OpenCV inside the image.
bool CheckOutputs() {
  const TBenchData& d = Data();
  const std::size_t bytes = static_cast<std::size_t>(d.DstWidth) * d.DstHeight * 3;
  std::vector<unsigned char> whole(bytes), banded(bytes, 0xCC);
  const std::intptr_t h = MakeObject(0);
  RenderBand(h, 0, d.DstHeight, whole.data());
  release_object(h);
  {
    TBands bands;
    bands.Render(banded.data());
  }
  if (whole != banded) {
    std::fprintf(stderr, "check failed: the %d bands differ from one object\n", d.Threads);
    return false;
  }
  cv::Mat reference;
  cv::setNumThreads(1);
  OpenCvWarp(SourceMat(), OpenCvMatrix(), reference);
  const double* p = d.Param;
  int worst = 0;
  double sum = 0;
  std::size_t count = 0;
  for (int y = 0; y < d.DstHeight; ++y) {
    for (int x = 0; x < d.DstWidth; ++x) {
      const double sx = (p[0] * x + (p[1] * y + p[2])) / (p[3] * x + (p[4] * y + 1));
      const double sy = (p[6] * x + (p[7] * y + p[8])) / (p[9] * x + (p[10] * y + 1));
      // Inside by a pixel's margin, where neither side touches the border.
      if (!(sx >= 1 && sx < kSrcWidth - 2 && sy >= 1 && sy < kSrcHeight - 2)) continue;
      const unsigned char* ours = whole.data() + (static_cast<std::size_t>(y) * d.DstWidth + x) * 3;
      const unsigned char* theirs = reference.ptr<unsigned char>(y) + static_cast<std::size_t>(x) * 3;
      for (int c = 0; c < 3; ++c) {
        const int diff = std::abs(ours[c] - theirs[c]);
        worst = std::max(worst, diff);
        sum += diff;
        ++count;
      }
    }
  }
  const double mean = count ? sum / static_cast<double>(count) : 0;
  std::printf("check: %d bands equal one object; against OpenCV inside the image: max %d, mean %.3f levels (%zu bytes)\n",
              d.Threads, worst, mean, count);
  if (worst > 12 || mean >= 2) {
    std::fprintf(stderr, "check failed: the library parts from OpenCV by more than 12 levels or 2 on average\n");
    return false;
  }
  return true;
}

// Each benchmark's Mpix/s, collected from the reported runs for the ratios.
struct TRates {
  std::map<std::string, std::vector<double>> Rates;  // Mpix/s of every run
  std::map<std::string, double> MedianRates;         // of --benchmark_repetitions
  void Take(const benchmark::BenchmarkReporter::Run& run) {
    using Run = benchmark::BenchmarkReporter::Run;
    const auto it = run.counters.find("Mpix");
    if (run.error_occurred || it == run.counters.end()) return;
    if (run.run_type == Run::RT_Iteration) {
      Rates[run.run_name.function_name].push_back(it->second.value);
    } else if (run.aggregate_name == "median") {
      MedianRates[run.run_name.function_name] = it->second.value;
    }
  }
  double Median(const std::string& name) const {
    if (const auto m = MedianRates.find(name); m != MedianRates.end()) return m->second;
    const auto it = Rates.find(name);
    if (it == Rates.end() || it->second.empty()) return 0;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }
};

TRates& Rates() {
  static TRates rates;
  return rates;
}

// Before the benchmark library starts: the source, the parameters and the check of the outputs.
const bool kStart = ZrBenchAtStart([](int, char**) {
  TBenchData& d = Data();
  d.Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  d.Src.resize(static_cast<std::size_t>(kSrcWidth) * kSrcHeight * 3);
  std::mt19937_64 random(4000);
  for (std::size_t i = 0; i < d.Src.size(); i += 8) {
    const std::uint64_t bits = random();
    std::memcpy(d.Src.data() + i, &bits, std::min<std::size_t>(8, d.Src.size() - i));
  }
  if (!TWarpcoreBinding::SolveParameters(kCornerX, kCornerY, d.Param, d.DstWidth, d.DstHeight)) {
    std::fprintf(stderr, "the corners were refused\n");
    return 1;
  }
  std::printf("source %d x %d, destination %d x %d, %d hardware threads\n", kSrcWidth, kSrcHeight, d.DstWidth,
              d.DstHeight, d.Threads);
  return CheckOutputs() ? -1 : 1;
});

const bool kRuns = ZrBenchOnRun([](const benchmark::BenchmarkReporter::Run& run) { Rates().Take(run); });

const bool kEnd = ZrBenchAtEnd([] {
  const TRates& r = Rates();
  const double ours1 = r.Median("BM_Warpcore_OneThread"), cv1 = r.Median("BM_OpenCV_OneThread");
  const double oursN = r.Median("BM_Warpcore_AllThreads"), cvN = r.Median("BM_OpenCV_AllThreads");
  if (ours1 > 0 && cv1 > 0) {
    std::printf("ours/OpenCV on 1 thread: %.0f / %.0f Mpix/s\n", ours1, cv1);
    ReportGoal("ours/OpenCV on 1 thread", ours1 / cv1, 1, "x", TGoalSense::AtLeast);
  }
  if (oursN > 0 && cvN > 0) {
    std::printf("ours/OpenCV on %d threads: %.0f / %.0f Mpix/s\n", Data().Threads, oursN, cvN);
    ReportGoal("ours/OpenCV on all threads", oursN / cvN, 0.67, "x", TGoalSense::AtLeast);
  }
});

}  // namespace
