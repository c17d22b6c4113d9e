#pragma once
// The printer as the connected photo pages need it: the paper with its size in 0.01 mm and the
// printer's dots per 0.01 mm, and the switch of the printer to another paper. Over the printer
// layer (LogViewerPrinter()); what the layer reads of the printer (a fixed page device in tests)
// gives the resolution.

#include "ZrDrawPrinter.h"

#include <QString>

#include <cstdint>

struct TPrinterPageInfo {
  QString Device;
  QString Driver;
  QString Port;
  TZrPageDevice DeviceMode;      // a copy of what was read
  std::int32_t PaperSize = 0;    // the paper's number (8 A3, 9 A4)
  std::int32_t PaperWidth = 0;   // 0.01 mm
  std::int32_t PaperLength = 0;  // 0.01 mm
  double DotsX = 0;              // printer dots per 0.01 mm
  double DotsY = 0;
};

// Fills the information from the current printer. A quality code instead of a resolution,
// with the paper's length and width known, estimates the resolution from the printable size
// (the paper taken landscape when the printer is, which swaps the width and length given).
// True.
bool GetPrinterPageInfo(TPrinterPageInfo& info);
// The current printer takes the paper of that number; a paper already in use leaves the
// printer untouched. True.
bool SetPrinterPaperSize(std::int32_t paperSize);
