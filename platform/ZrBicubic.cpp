#include "ZrBicubic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
// The rows pass keeps this many fraction bits and no clamping for the columns pass, so that
// the result is the true separable product also where the kernel over- or undershoots.
constexpr int kBetweenBits = 6;

// The taps of one output pixel along one side: the first source index and its weights.
struct TTaps {
  int First = 0;
  int Count = 0;
  int Offset = 0;  // into TAxis::Weights
};

// Every output pixel's taps along one side, weights in fixed point summing to kWeightOne.
struct TAxis {
  std::vector<TTaps> Taps;
  std::vector<std::int32_t> Weights;
};

TAxis BuildAxis(int sourceSize, int targetSize) {
  TAxis axis;
  axis.Taps.resize(static_cast<size_t>(targetSize));
  const double scale = static_cast<double>(sourceSize) / targetSize;
  const double widen = std::max(scale, 1.0);
  const double support = 2.0 * widen;
  std::vector<double> raw;
  for (int i = 0; i < targetSize; ++i) {
    // Centre of the output pixel in source pixel coordinates (pixel centres at integers).
    const double centre = (i + 0.5) * scale - 0.5;
    const int from = static_cast<int>(std::floor(centre - support)) + 1;
    const int to = static_cast<int>(std::ceil(centre + support)) - 1;
    // Indices beyond the edges fold onto the edge pixels.
    const int first = std::clamp(from, 0, sourceSize - 1);
    const int last = std::clamp(to, 0, sourceSize - 1);
    raw.assign(static_cast<size_t>(last - first + 1), 0.0);
    double sum = 0;
    for (int k = from; k <= to; ++k) {
      const double w = ZrKeysCubic((k - centre) / widen);
      raw[static_cast<size_t>(std::clamp(k, 0, sourceSize - 1) - first)] += w;
      sum += w;
    }
    TTaps& taps = axis.Taps[static_cast<size_t>(i)];
    taps.First = first;
    taps.Count = last - first + 1;
    taps.Offset = static_cast<int>(axis.Weights.size());
    std::int32_t total = 0;
    size_t largest = 0;
    for (size_t k = 0; k < raw.size(); ++k) {
      const auto w = static_cast<std::int32_t>(std::lround(raw[k] / sum * kWeightOne));
      axis.Weights.push_back(w);
      total += w;
      if (std::abs(raw[k]) > std::abs(raw[largest])) largest = k;
    }
    // Rounding must not change the brightness of a flat area.
    axis.Weights[static_cast<size_t>(taps.Offset) + largest] += kWeightOne - total;
  }
  return axis;
}

inline std::int16_t ToBetween(std::int32_t acc) {
  constexpr int shift = kWeightBits - kBetweenBits;
  return static_cast<std::int16_t>((acc + (1 << (shift - 1))) >> shift);
}

inline std::uint8_t ToByte(std::int32_t acc) {
  constexpr int shift = kWeightBits + kBetweenBits;
  const std::int32_t v = (acc + (1 << (shift - 1))) >> shift;
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// The rows pass's result: one row of int16 values a target row, kBetweenBits fraction bits.
struct TBetween {
  int Width = 0;
  std::vector<std::int16_t> Values;
  std::int16_t* Row(int y) { return Values.data() + static_cast<ptrdiff_t>(y) * Width * 3; }
  const std::int16_t* Row(int y) const {
    return Values.data() + static_cast<ptrdiff_t>(y) * Width * 3;
  }
};

// Output rows [from, to) of the vertical pass: each a weighted sum of whole source rows. acc
// holds one row of sums (width x 3).
void VerticalRows(const QImage& source, const TAxis& axis, TBetween& target, int from, int to,
                  std::int32_t* acc) {
  const int bytes = source.width() * 3;
  for (int y = from; y < to; ++y) {
    const TTaps& taps = axis.Taps[static_cast<size_t>(y)];
    std::fill(acc, acc + bytes, 0);
    for (int k = 0; k < taps.Count; ++k) {
      const std::int32_t w = axis.Weights[static_cast<size_t>(taps.Offset + k)];
      const std::uint8_t* row = source.constScanLine(taps.First + k);
      for (int j = 0; j < bytes; ++j) acc[j] += w * row[j];
    }
    std::int16_t* out = target.Row(y);
    for (int j = 0; j < bytes; ++j) out[j] = ToBetween(acc[j]);
  }
}

// Rows [from, to) of the horizontal pass.
void HorizontalRows(const TBetween& source, const TAxis& axis, QImage& target, int from, int to) {
  const int width = target.width();
  for (int y = from; y < to; ++y) {
    const std::int16_t* row = source.Row(y);
    std::uint8_t* out = target.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const TTaps& taps = axis.Taps[static_cast<size_t>(x)];
      const std::int32_t* w = axis.Weights.data() + taps.Offset;
      const std::int16_t* p = row + static_cast<ptrdiff_t>(taps.First) * 3;
      std::int32_t r = 0, g = 0, b = 0;
      for (int k = 0; k < taps.Count; ++k, p += 3) {
        r += w[k] * p[0];
        g += w[k] * p[1];
        b += w[k] * p[2];
      }
      out[3 * x] = ToByte(r);
      out[3 * x + 1] = ToByte(g);
      out[3 * x + 2] = ToByte(b);
    }
  }
}

}  // namespace

double ZrKeysCubic(double x) {
  constexpr double a = -0.5;
  x = std::abs(x);
  if (x <= 1.0) return ((a + 2) * x - (a + 3)) * x * x + 1;
  if (x < 2.0) return ((a * x - 5 * a) * x + 8 * a) * x - 4 * a;
  return 0.0;
}

QImage ZrResizeBicubic(const QImage& source, int width, int height) {
  if (source.isNull() || width < 1 || height < 1) return QImage();
  const QImage rgb = source.format() == QImage::Format_RGB888
                         ? source
                         : source.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) return QImage();
  const TAxis vertical = BuildAxis(rgb.height(), height);
  const TAxis horizontal = BuildAxis(rgb.width(), width);
  // Rows first: that pass runs over whole rows, which the compiler turns into vector code.
  TBetween rows;
  rows.Width = rgb.width();
  rows.Values.resize(static_cast<size_t>(rgb.width()) * 3 * static_cast<size_t>(height));
  const int rowBands = ZrBandCount(height, static_cast<long long>(height) * rgb.width());
  std::vector<std::vector<std::int32_t>> sums(static_cast<size_t>(rowBands),
                                              std::vector<std::int32_t>(rows.Width * 3u));
  ZrRunInBands(rowBands, height, [&](int band, int from, int to) {
    VerticalRows(rgb, vertical, rows, from, to, sums[static_cast<size_t>(band)].data());
  });
  QImage target(width, height, QImage::Format_RGB888);
  if (target.isNull()) return QImage();
  ZrRunInBands(ZrBandCount(height, static_cast<long long>(height) * width), height,
          [&](int, int from, int to) { HorizontalRows(rows, horizontal, target, from, to); });
  return target;
}

int ZrBandCount(int rows, long long work) {
  if (work < 500'000) return 1;
  const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  return static_cast<int>(std::min<long long>(cores, rows));
}

void ZrRunInBands(int bands, int rows, const std::function<void(int band, int from, int to)>& pass) {
  auto from = [&](int band) { return static_cast<int>(static_cast<long long>(rows) * band / bands); };
  std::vector<std::thread> threads;
  int started = 1;
  try {
    for (; started < bands; ++started) threads.emplace_back(pass, started, from(started), from(started + 1));
  } catch (const std::system_error&) {
    // Out of threads: the rest below.
  }
  pass(0, 0, from(1));
  for (int band = started; band < bands; ++band) pass(band, from(band), from(band + 1));
  for (std::thread& t : threads) t.join();
}
