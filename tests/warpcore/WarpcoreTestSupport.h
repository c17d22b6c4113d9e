#pragma once
// Small images for the projection library tests, the library driven through its exports, and a
// plain reference of both kinds of kernel written from the pixel rules.

#include <cstdint>
#include <vector>

// A 24-bit image: rows top to bottom, width x 3 bytes, no padding.
struct TWarpTestImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Bytes;

  const std::uint8_t* Pixel(int x, int y) const { return Bytes.data() + (static_cast<std::size_t>(y) * Width + x) * 3; }
  bool operator==(const TWarpTestImage&) const = default;
};

// Which kernel convert runs: the flag of set_use_asm_code, the flag argument of convert, or neither.
enum class TWarpTestKernel { FirstFixed, SecondFixed, PerPixel };

// Identity mapping (p0 = p7 = 1) shifted so that destination (0, 0) maps to (sx, sy).
std::vector<double> WarpTestShift(double sx, double sy);
// An image from rows of pixel bytes (each row 3 x width values).
TWarpTestImage WarpTestImage(int width, int height, const std::vector<int>& bytes);
// An image of random bytes.
TWarpTestImage WarpTestRandomImage(int width, int height, unsigned seed);

// One whole conversion through a fresh object: init_src, every row, set_param, the kernel's flag,
// convert, every destination row back.
TWarpTestImage WarpThroughLibrary(const TWarpTestImage& src, const std::vector<double>& params, int width,
                                  int height, TWarpTestKernel kernel);
// The same by the reference.
TWarpTestImage WarpReference(const TWarpTestImage& src, const std::vector<double>& params, int width, int height,
                             bool fixedPoint);
