/*
 * Answers each query from one process-wide override if set, otherwise by measuring the primary
 * screen afresh.
 */
#include "ZrReferenceDevice.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<TZrReferenceDevice>& Fixed() {
  static std::optional<TZrReferenceDevice> device;
  return device;
}
}  // namespace

TZrReferenceDevice ZrReferenceDevice() {
  if (Fixed()) return *Fixed();
  // 1920 / 96 * 25.4 = 508 mm; 1080 gives 285.75, rounded up.
  TZrReferenceDevice device{508, 1920, 286, 1080};
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen()
                              : nullptr;
  if (screen) {
    const QSizeF mm = screen->physicalSize();
    // Geometry is in device-independent pixels: 1280 x 720 at ratio 1.5 gives 1920 x 1080.
    const QSize px = screen->geometry().size() * screen->devicePixelRatio();
    // Under 1 mm the casts below would truncate to 0.
    if (mm.width() >= 1 && mm.height() >= 1 && px.width() > 0 && px.height() > 0)
      device = {static_cast<int>(mm.width()), px.width(), static_cast<int>(mm.height()), px.height()};
  }
  return device;
}

void ZrSetReferenceDevice(std::optional<TZrReferenceDevice> device) {
  Fixed() = device;
}
