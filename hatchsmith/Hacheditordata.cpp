#include "Hacheditordata.h"

#include <QApplication>
#include <QMainWindow>

TBoringHachData WorkHachData;
std::array<THachImageList, 4> WorkHachImages;
THachImageList* CurrentHachImages = nullptr;

THachImageList* WorkHachImagesOf(std::int32_t codeType) {
  if (codeType < hctRock || codeType > hctMForm) return nullptr;
  return &WorkHachImages[static_cast<std::size_t>(codeType - hctRock)];
}

void ClearWorkData() {
  WorkHachData.Clear();
  for (THachImageList& images : WorkHachImages) images.Clear();
}

QWidget* HachMainForm() {
  QWidget* hidden = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!qobject_cast<QMainWindow*>(widget)) continue;
    if (widget->isVisible()) return widget;
    if (!hidden) hidden = widget;
  }
  return hidden;
}
