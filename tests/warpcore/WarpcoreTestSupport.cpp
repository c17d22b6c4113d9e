#include "WarpcoreTestSupport.h"

#include "Warpcoremt.h"

#include <cmath>
#include <random>

std::vector<double> WarpTestShift(double sx, double sy) {
  return {1, 0, sx, 0, 0, 0, 0, 1, sy, 0, 0, 0};
}

TWarpTestImage WarpTestImage(int width, int height, const std::vector<int>& bytes) {
  TWarpTestImage image{width, height, {}};
  for (int b : bytes) image.Bytes.push_back(static_cast<std::uint8_t>(b));
  image.Bytes.resize(static_cast<std::size_t>(width) * height * 3);
  return image;
}

TWarpTestImage WarpTestRandomImage(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  TWarpTestImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  for (auto& b : image.Bytes) b = static_cast<std::uint8_t>(random() & 0xFF);
  return image;
}

TWarpTestImage WarpThroughLibrary(const TWarpTestImage& src, const std::vector<double>& params, int width,
                                  int height, TWarpTestKernel kernel) {
  const std::intptr_t h = init_object();
  init_src(h, src.Width, src.Height);
  for (int r = 0; r < src.Height; ++r) set_src_line(h, r, src.Pixel(0, r));
  set_param(h, params.data());
  if (kernel == TWarpTestKernel::FirstFixed) set_use_asm_code(h, 1);
  convert(h, width, height, kernel == TWarpTestKernel::SecondFixed ? 1 : 0);
  TWarpTestImage out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3, 0xCC)};
  for (int r = 0; r < height; ++r) get_dst_line(h, r, out.Bytes.data() + static_cast<std::size_t>(r) * width * 3);
  release_object(h);
  return out;
}

namespace {

// (a*128 + (b - a)*w) in 16 bits that wrap, then divided by 128 rounding down.
int ReferenceStep(int a, int b, int w) {
  int t = a * 128 + (b - a) * w;
  t = ((t % 65536) + 65536) % 65536;
  if (t >= 32768) t -= 65536;
  return static_cast<int>(std::floor(t / 128.0));
}

}  // namespace

TWarpTestImage WarpReference(const TWarpTestImage& src, const std::vector<double>& p, int width, int height,
                             bool fixedPoint) {
  TWarpTestImage out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  const int W = src.Width, H = src.Height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double u = x - p[5];
      const double v = y - p[11];
      const double sx = (p[0] * u + (p[1] * v + p[2])) / (p[3] * u + (p[4] * v + 1));
      const double sy = (p[6] * u + (p[7] * v + p[8])) / (p[9] * u + (p[10] * v + 1));
      std::uint8_t* o = out.Bytes.data() + (static_cast<std::size_t>(y) * width + x) * 3;
      const std::uint8_t fill[3] = {0xFF, 0x00, 0x00};
      auto setFill = [&] { for (int c = 0; c < 3; ++c) o[c] = fill[c]; };
      if (!(sx > -1 && sx < W && sy > -1 && sy < H)) {
        setFill();
        continue;
      }
      const int ix = static_cast<int>(std::trunc(sx));
      const int iy = static_cast<int>(std::trunc(sy));
      const double fx = sx - ix, fy = sy - iy;
      if (fixedPoint) {
        if (ix >= W || iy >= H) {
          setFill();
          continue;
        }
        const int wx = static_cast<int>(std::trunc(fx * 128)), wy = static_cast<int>(std::trunc(fy * 128));
        for (int c = 0; c < 3; ++c) {
          const int p00 = src.Pixel(ix, iy)[c];
          int value;
          if (ix == W - 1 && iy == H - 1) {
            value = p00;
          } else if (ix == W - 1) {
            value = ReferenceStep(p00, src.Pixel(ix, iy + 1)[c], wy);
          } else if (iy == H - 1) {
            value = ReferenceStep(p00, src.Pixel(ix + 1, iy)[c], wx);
          } else {
            const int left = ReferenceStep(p00, src.Pixel(ix, iy + 1)[c], wy);
            const int right = ReferenceStep(src.Pixel(ix + 1, iy)[c], src.Pixel(ix + 1, iy + 1)[c], wy);
            value = ReferenceStep(left, right, wx);
          }
          o[c] = static_cast<std::uint8_t>(value & 0xFF);
        }
      } else {
        if (ix + 1 >= W || iy + 1 >= H) {
          setFill();
          continue;
        }
        for (int c = 0; c < 3; ++c) {
          const int p00 = src.Pixel(ix, iy)[c], p10 = src.Pixel(ix + 1, iy)[c];
          const int p01 = src.Pixel(ix, iy + 1)[c], p11 = src.Pixel(ix + 1, iy + 1)[c];
          const int left = static_cast<int>(std::trunc(p00 + (p01 - p00) * fy)) & 0xFF;
          const int right = static_cast<int>(std::trunc(p10 + (p11 - p10) * fy)) & 0xFF;
          o[c] = static_cast<std::uint8_t>(static_cast<int>(std::trunc(left + (right - left) * fx)) & 0xFF);
        }
      }
    }
  }
  return out;
}
