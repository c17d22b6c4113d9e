#include "Varenvclprinterhelper.h"

#include "Logviewerprinter.h"

namespace {

// What is read of the printer: the fixed page device of the back end when one is set, else the
// printer layer's device mode.
TZrPageDevice CurrentPageDevice() {
  TZrDrawPrinter printer;
  return printer.PageDevice();
}

}  // namespace

bool GetPrinterPageInfo(TPrinterPageInfo& info) {
  const TZrPageDevice device = CurrentPageDevice();
  TPrinterPageInfo read;
  read.Device = LogViewerPrinter().PrinterName();
  read.DeviceMode = device;
  read.PaperSize = device.PaperNumber;
  read.PaperWidth = device.PaperWidth * 10;
  read.PaperLength = device.PaperLength * 10;
  // A quality code with the paper known: the resolution comes from the printable size of the
  // paper as it lies.
  if (device.PrintQuality <= 0 && (device.Fields & kDmPaperLength) && (device.Fields & kDmPaperWidth) &&
      device.Orientation == 2)
    std::swap(read.PaperWidth, read.PaperLength);
  unsigned x = 600, y = 600;
  ZrReadPrinterResolution(device, x, y);
  read.DotsX = x / 2540.0;
  read.DotsY = y / 2540.0;
  info = read;
  return true;
}

bool SetPrinterPaperSize(std::int32_t paperSize) {
  TZrPageDevice mode = CurrentPageDevice();
  if (mode.PaperNumber == paperSize) return true;
  mode.PaperNumber = paperSize;
  for (const TZrPaperInfo& paper : mode.Papers) {
    if (paper.Number != paperSize) continue;
    mode.PaperWidth = paper.Width;
    mode.PaperLength = paper.Length;
    mode.FormName = paper.Name;
  }
  LogViewerPrinter().SetDeviceMode(mode);
  return true;
}
