#pragma once
// The reference device of the metafiles: the screen's size in millimetres and pixels. Read from
// the primary screen; tests set fixed values because headless platforms report made-up ones.

#include <optional>

struct TZrReferenceDevice {
  int HorzSize = 0;  // mm
  int HorzRes = 0;   // pixels
  int VertSize = 0;  // mm
  int VertRes = 0;   // pixels
};

// The values in force: the set ones, else the primary screen's (a 96 dpi 1920 x 1080 screen
// when there is none or it reports nothing).
TZrReferenceDevice ZrReferenceDevice();
// Fixes the values (std::nullopt returns to the screen's).
void ZrSetReferenceDevice(std::optional<TZrReferenceDevice> device);
