// The printer's paper and resolution as the connected photo pages read them, through a fixed
// page device, and the paper switch through a recording printer layer.
#include "Varenvclprinterhelper.h"

#include "Logviewerprinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sizes are in tenths of a millimetre, so 2100 x 2970 is A4; TPrinterPageInfo gives hundredths,
// ten times as much.
TZrPageDevice A4(int quality) {
  TZrPageDevice device;
  device.PaperNumber = 9;
  device.PaperWidth = 2100;
  device.PaperLength = 2970;
  device.PrintQuality = quality;
  device.Papers = {{9, QStringLiteral("A4"), 2100, 2970}, {8, QStringLiteral("A3"), 2970, 4200}};
  return device;
}

TPrinterPageInfo Read(const TZrPageDevice& device) {
  ZrSetPageDeviceOverride(device);
  TPrinterPageInfo info;
  // EXPECT rather than ASSERT lets the function run on, so the override is still cleared below and
  // cannot reach the next test.
  EXPECT_TRUE(GetPrinterPageInfo(info));
  ZrSetPageDeviceOverride(std::nullopt);
  return info;
}

// The printable width in dots whose estimate over A4's 21000 (0.01 mm) is d before the snap.
int PageWidthFor(unsigned d) {
  // Rounds up because the estimate divides whole numbers and truncates: for 598 it gives 4945
  // dots, which reads back as 598, while 4944 would read back as 597.
  const int dots = static_cast<int>(std::ceil(d * 21000.0 / 2540.0));
  EXPECT_EQ(static_cast<unsigned>(dots) * 2540u / 21000u, d);
  return dots;
}

// Keeps the last mode set and counts the writes, so a test can tell an untouched paper from one
// written again.
class TRecordingPrinter : public TLogViewerPrinter {
 public:
  TZrPageDevice DeviceMode() const override { return FMode; }
  void SetDeviceMode(const TZrPageDevice& mode) override {
    FMode = mode;
    ++Sets;
  }
  TZrPageDevice FMode;
  int Sets = 0;
};

}  // namespace

TEST(PrinterPageInfo, ResolutionFromTheDriverOrFromThePrintableSize) {
  struct Case {
    const char* what;
    TZrPageDevice device;
    unsigned x, y;
  };
  std::vector<Case> cases;
  cases.push_back({"600 and no y resolution", A4(600), 600, 600});
  TZrPageDevice two = A4(300);
  two.Fields = kDmYResolution;
  two.YResolution = 600;
  cases.push_back({"300 with a y resolution of 600", two, 300, 600});
  cases.push_back({"a quality code without the paper's size", A4(-3), 600, 600});
  // The snap moves an estimate once and not onward: 598 becomes 599, not 600. 597 and 85 stay as
  // they are.
  for (const auto& [d, snapped] : {std::pair{598u, 599u}, std::pair{599u, 600u}, std::pair{597u, 597u},
                                   std::pair{70u, 72u}, std::pair{91u, 96u}, std::pair{85u, 85u}}) {
    TZrPageDevice estimated = A4(-1);
    // With both size fields flagged, the x resolution is estimated from the page width; without
    // them, as in the -3 case above, it falls back to 600.
    estimated.Fields = kDmPaperLength | kDmPaperWidth;
    estimated.PageWidth = PageWidthFor(d);
    cases.push_back({"estimated from the page width", estimated, snapped, 600});
  }
  for (const Case& c : cases) {
    const TPrinterPageInfo info = Read(c.device);
    // A resolution is kept as dots per 0.01 mm, and an inch has 2540 of those: 600 / 2540 =
    // 0.23622.
    EXPECT_DOUBLE_EQ(info.DotsX, c.x / 2540.0) << c.what << " " << c.x;
    EXPECT_DOUBLE_EQ(info.DotsY, c.y / 2540.0) << c.what;
  }
  EXPECT_NEAR(Read(A4(600)).DotsX, 0.23622, 1e-5);
}

TEST(PrinterPageInfo, LandscapeWithAQualityCodeSwapsThePaper) {
  TZrPageDevice device = A4(-1);
  device.Fields = kDmPaperLength | kDmPaperWidth;
  device.Orientation = 2;
  TPrinterPageInfo info = Read(device);
  EXPECT_EQ(info.PaperSize, 9);
  EXPECT_EQ(info.PaperWidth, 29700);
  EXPECT_EQ(info.PaperLength, 21000);
  // The orientation is still landscape, but with a resolution in dots the paper comes back
  // unswapped.
  device.PrintQuality = 600;
  info = Read(device);
  EXPECT_EQ(info.PaperWidth, 21000);
  EXPECT_EQ(info.PaperLength, 29700);
}

TEST(PrinterPageInfo, PaperSwitchLeavesTheSamePaperUntouched) {
  TRecordingPrinter printer;
  TLogViewerPrinter* previous = SetLogViewerPrinter(&printer);
  ZrSetPageDeviceOverride(A4(600));
  EXPECT_TRUE(SetPrinterPaperSize(9));
  EXPECT_EQ(printer.Sets, 0);
  EXPECT_TRUE(SetPrinterPaperSize(8));
  EXPECT_EQ(printer.Sets, 1);
  EXPECT_EQ(printer.FMode.PaperNumber, 8);
  EXPECT_EQ(printer.FMode.PaperWidth, 2970);
  EXPECT_EQ(printer.FMode.PaperLength, 4200);
  ZrSetPageDeviceOverride(std::nullopt);
  // The printer is a local object, so the previous one goes back before it is destroyed.
  SetLogViewerPrinter(previous);
}
