// The projection driver: the solver's corner cases, whole conversions through the real library,
// refused corners, and loading a missing library or stubs that lack an export.
#include "Varenwarpcoresimd.h"
#include "ZrTestSupport.h"

#include <QColor>
#include <QLibrary>

#include <gtest/gtest.h>

#include <random>

namespace {

// The seed fixes the noise, so each run compares the same pixels. Neighbours in noise differ, so a
// shift of even one pixel shows in a comparison, which a flat picture would hide.
QImage RandomImage(int width, int height, unsigned seed) {
  QImage image(width, height, QImage::Format_BGR888);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    // Each row is fetched by itself because QImage pads rows to a multiple of four bytes: 7 pixels
    // take 21 bytes in a row of 24.
    uchar* line = image.scanLine(y);
    for (int i = 0; i < width * 3; ++i) line[i] = static_cast<uchar>(random() & 0xFF);
  }
  return image;
}

QString StubFolder(const char* name) { return QStringLiteral(ZR_WARPCORE_STUBS "/") + QString::fromLatin1(name); }

// Where the solved mapping takes destination (x, y).
QPointF MapBack(const double* p, double x, double y) {
  // Elements 5 and 11 take no part. For a plain crop the denominators are 1, and (0, 0) goes
  // straight to (p[2], p[8]).
  return {(p[0] * x + p[1] * y + p[2]) / (p[3] * x + p[4] * y + 1),
          (p[6] * x + p[7] * y + p[8]) / (p[9] * x + p[10] * y + 1)};
}

// Checks that a failed load or an unload leaves the binding completely empty: no module, no
// function pointers and no library object. A pointer left behind would lead into a library that is
// gone.
void ExpectNothingBound(const TWarpcoreBinding& b) {
  EXPECT_FALSE(b.ModuleHandle);
  EXPECT_EQ(b.init_object, nullptr);
  EXPECT_EQ(b.set_use_asm_code, nullptr);
  EXPECT_EQ(b.init_src, nullptr);
  EXPECT_EQ(b.set_src_line, nullptr);
  EXPECT_EQ(b.set_param, nullptr);
  EXPECT_EQ(b.convert, nullptr);
  EXPECT_EQ(b.get_dst_line, nullptr);
  EXPECT_EQ(b.release_object, nullptr);
  EXPECT_EQ(b.ObjectHandle, 0);
}

// Corners run top left, top right, bottom right, bottom left. On the 64 x 48 sources used below,
// the bottom right corner at 66 and the bottom left one at -2 lie outside the image.
const int kTrapezoidX[4] = {3, 60, 66, -2};
const int kTrapezoidY[4] = {4, 1, 45, 43};

}  // namespace

TEST(WarpcoreSolver, AxisParallelCornersGiveAPlainCrop) {
  const int x[4] = {100, 900, 900, 100}, y[4] = {500, 500, 900, 900};
  double p[12];
  int w = 0, h = 0;
  ASSERT_TRUE(TWarpcoreBinding::SolveParameters(x, y, p, w, h));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 400);
  // With sides parallel to the axes the mapping is the identity plus the top left corner, 100 and
  // 500. These numbers come out exactly, so they are compared without a tolerance.
  const double expected[12] = {1, 0, 100, 0, 0, 0, 0, 1, 500, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(p[i], expected[i]) << "p" << i;

  TWarpcoreBinding binding;
  ASSERT_TRUE(binding.Load(ZrTestBinDir()));
  const QImage source = RandomImage(1000, 1000, 1);
  QImage destination;
  ASSERT_TRUE(binding.Project(destination, source, x, y, true, true));
  EXPECT_EQ(destination.format(), QImage::Format_BGR888);
  // Whole-pixel offsets need no blending, so the real library must return the source bytes
  // unchanged.
  EXPECT_EQ(destination, source.copy(100, 500, 800, 400));
  // Project has let go of the library's object by the time it returns.
  EXPECT_EQ(binding.ObjectHandle, 0);
}

TEST(WarpcoreSolver, SkewedCornersMapOntoTheQuadrilateral) {
  const int x[4] = {100, 900, 950, 60}, y[4] = {500, 480, 910, 900};
  double p[12];
  int w = 0, h = 0;
  ASSERT_TRUE(TWarpcoreBinding::SolveParameters(x, y, p, w, h));
  // The size is the mean of opposite sides: (800 + 890) / 2 = 845 across and (400 + 430) / 2 = 415
  // down.
  EXPECT_EQ(w, 845);
  EXPECT_EQ(h, 415);
  // Both coordinates share one perspective denominator, stored twice.
  EXPECT_EQ(p[3], p[9]);
  EXPECT_EQ(p[4], p[10]);
  EXPECT_EQ(p[5], 0.0);
  EXPECT_EQ(p[11], 0.0);
  const struct {
    double X, Y, Sx, Sy;
  } corners[] = {{0, 0, 100, 500}, {845, 0, 900, 480}, {845, 415, 950, 910}, {0, 415, 60, 900}};
  // The outer edges are used, so the right side is at 845 and not at the last pixel, 844. The
  // small tolerance covers rounding in the solver.
  for (const auto& c : corners) {
    const QPointF s = MapBack(p, c.X, c.Y);
    EXPECT_NEAR(s.x(), c.Sx, 1e-9) << c.X << "," << c.Y;
    EXPECT_NEAR(s.y(), c.Sy, 1e-9) << c.X << "," << c.Y;
  }
}

// Widths and heights are signed, so swapped sides give a negative mean and are refused like zero.
// The last case has a usable mean size, 50 x 150, but three of its corners share x = 100, so no
// perspective mapping exists. Refusal must hold in the solver and in both methods that use it.
TEST(WarpcoreSolver, CornersWithoutARectangleAreRefused) {
  const struct {
    const char* Name;
    int X[4], Y[4];
  } cases[] = {
      {"zero mean width", {100, 100, 100, 100}, {500, 500, 900, 900}},
      {"crossed left and right", {900, 100, 100, 900}, {500, 500, 900, 900}},
      {"zero mean height", {100, 900, 900, 100}, {500, 500, 500, 500}},
      {"crossed top and bottom", {100, 900, 900, 100}, {900, 900, 500, 500}},
      {"corners 1, 2 and 3 on one line", {0, 100, 100, 100}, {0, 0, 100, 200}},
  };
  TWarpcoreBinding binding;
  ASSERT_TRUE(binding.Load(ZrTestBinDir()));
  const QImage source = RandomImage(40, 30, 2);
  const QImage sourceBefore = source.copy();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    double p[12];
    int w = 0, h = 0;
    EXPECT_FALSE(TWarpcoreBinding::SolveParameters(c.X, c.Y, p, w, h));
    // Starts with content of its own, so a destination cleared or resized before the refusal would
    // be noticed.
    QImage destination = RandomImage(7, 5, 3);
    const QImage destinationBefore = destination.copy();
    EXPECT_FALSE(binding.ComputeParameters(destination, c.X, c.Y));
    EXPECT_FALSE(binding.Project(destination, source, c.X, c.Y, true, true));
    EXPECT_EQ(destination, destinationBefore);
    EXPECT_EQ(source, sourceBefore);
  }
}

TEST(WarpcoreSolver, DestinationTooLargeToAllocateIsRefused) {
  // 2e9 x 2e9 pixels: the solver accepts the corners, the bitmap cannot be made.
  const int x[4] = {-1000000000, 1000000000, 1000000000, -1000000000};
  const int y[4] = {-1000000000, -1000000000, 1000000000, 1000000000};
  double p[12];
  int w = 0, h = 0;
  ASSERT_TRUE(TWarpcoreBinding::SolveParameters(x, y, p, w, h));
  // Each side still fits a 32-bit int, but the top and bottom widths together, 4,000,000,000, do
  // not, so the mean cannot be formed by adding in int.
  EXPECT_EQ(w, 2000000000);
  TWarpcoreBinding binding;
  ASSERT_TRUE(binding.Load(ZrTestBinDir()));
  QImage destination = RandomImage(7, 5, 8);
  const QImage before = destination.copy();
  EXPECT_FALSE(binding.ComputeParameters(destination, x, y));
  EXPECT_FALSE(binding.Project(destination, RandomImage(40, 30, 9), x, y, true, true));
  EXPECT_EQ(destination, before);
  // Although the corners can be solved, the binding keeps none of the parameters when the
  // destination cannot be made.
  for (double v : binding.Param) EXPECT_EQ(v, 0.0);
}

// No library is loaded here: solving the corners and making the bitmap work without one. The
// means, 62.5 and 41.5, are cut to 62 x 41.
TEST(WarpcoreBinding, ComputeParametersGivesAWhiteDestination) {
  TWarpcoreBinding binding;
  QImage destination;
  ASSERT_TRUE(binding.ComputeParameters(destination, kTrapezoidX, kTrapezoidY));
  EXPECT_EQ(destination.size(), QSize(62, 41));
  EXPECT_EQ(destination.format(), QImage::Format_BGR888);
  for (int y = 0; y < destination.height(); ++y) {
    for (int x = 0; x < destination.width(); ++x) ASSERT_EQ(destination.pixel(x, y), qRgb(255, 255, 255));
  }
  // The destination's origin maps to the first corner, whose x is 3.
  EXPECT_EQ(binding.Param[2], 3.0);
}

TEST(WarpcoreBinding, FillReadsBlueAndOtherFormatsAreConvertedFirst) {
  TWarpcoreBinding binding;
  ASSERT_TRUE(binding.Load(ZrTestBinDir()));
  const QImage source = RandomImage(64, 48, 4);
  QImage bgr;
  ASSERT_TRUE(binding.Project(bgr, source, kTrapezoidX, kTrapezoidY, true, true));
  // Corner 3 lies left of the image: the destination's bottom left corner is the fill.
  EXPECT_EQ(bgr.pixel(0, bgr.height() - 1), qRgb(0, 0, 255));
  EXPECT_NE(bgr.pixel(bgr.width() / 2, bgr.height() / 2), qRgb(0, 0, 255));
  QImage fromRgb;
  // Going to 32 bits and back loses nothing in a 24-bit picture, so the result must be equal byte
  // for byte.
  ASSERT_TRUE(binding.Project(fromRgb, source.convertToFormat(QImage::Format_RGB32), kTrapezoidX, kTrapezoidY, true,
                              true));
  EXPECT_EQ(fromRgb, bgr);
}

TEST(WarpcoreBinding, MissingLibraryFailsAndProjectTouchesNothing) {
  TWarpcoreBinding binding;
  EXPECT_FALSE(binding.Load(StubFolder("absent")));
  ExpectNothingBound(binding);
  QImage destination = RandomImage(5, 4, 5);
  const QImage before = destination.copy();
  const QImage source = RandomImage(64, 48, 6);
  // A project call after a failed load must report failure and not call through empty pointers.
  EXPECT_FALSE(binding.Project(destination, source, kTrapezoidX, kTrapezoidY, true, true));
  EXPECT_EQ(destination, before);
  binding.Unload();  // safe with nothing loaded
  ExpectNothingBound(binding);
}

TEST(WarpcoreBinding, LibraryWithoutAsmSwitchGivesTheSameBytes) {
  const QImage source = RandomImage(64, 48, 7);
  TWarpcoreBinding full;
  ASSERT_TRUE(full.Load(ZrTestBinDir()));
  // The reference has to come from a library that has the switch, or the comparison would prove
  // nothing. The switch is the one export a load may miss here.
  ASSERT_NE(full.set_use_asm_code, nullptr);
  QImage expected;
  ASSERT_TRUE(full.Project(expected, source, kTrapezoidX, kTrapezoidY, true, true));

  TWarpcoreBinding stub;
  ASSERT_TRUE(stub.Load(StubFolder("noasm")));
  EXPECT_EQ(stub.set_use_asm_code, nullptr);
  QImage got;
  ASSERT_TRUE(stub.Project(got, source, kTrapezoidX, kTrapezoidY, true, true));
  EXPECT_EQ(got, expected);
  // Two conversions on one binding, as for a box and its lid.
  const int x[4] = {10, 50, 50, 10}, y[4] = {5, 5, 40, 40};
  // The output still holds the 62 x 41 picture from the first conversion and must be replaced
  // entirely by the 40 x 35 crop, with nothing carried over from the earlier corners or object.
  ASSERT_TRUE(stub.Project(got, source, x, y, true, true));
  EXPECT_EQ(got, source.copy(10, 5, 40, 35));
  stub.Unload();
  ExpectNothingBound(stub);
}

TEST(WarpcoreBinding, LibraryWithoutDstLineFailsWithEveryPointerCleared) {
  TWarpcoreBinding binding;
  // A complete library goes in first, so every pointer is set and the failed load has something to
  // clear.
  ASSERT_TRUE(binding.Load(ZrTestBinDir()));
  EXPECT_FALSE(binding.Load(StubFolder("nodstline")));  // unloads the first library too
  ExpectNothingBound(binding);
  QLibrary check(StubFolder("nodstline") + QStringLiteral("/libwarpcoremt.so"));
  ASSERT_TRUE(check.load());  // the stub itself loads: only the export is missing
  EXPECT_NE(check.resolve("convert"), nullptr);
  EXPECT_EQ(check.resolve("get_dst_line"), nullptr);
}

TEST(WarpcoreBinding, SourceTheLibraryCannotTakeFailsAndLeavesTheDestinationAlone) {
  TWarpcoreBinding binding;
  // This stub loads successfully, so the failure appears only once Project hands over the source.
  ASSERT_TRUE(binding.Load(StubFolder("nosource")));
  QImage destination = RandomImage(5, 4, 8);
  const QImage before = destination.copy();
  EXPECT_FALSE(binding.Project(destination, RandomImage(64, 48, 9), kTrapezoidX, kTrapezoidY, true, true));
  EXPECT_EQ(destination, before);  // not the fill colour passed off as a correction
  // The library's object is released on the failing path too.
  EXPECT_EQ(binding.ObjectHandle, 0);
}
