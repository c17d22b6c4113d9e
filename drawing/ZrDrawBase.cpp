/*
 * Holds what the drawing back ends share: the line width table, the font conversion, empty
 * defaults for two optional calls and the list of named layers.
 */
#include "ZrDrawBase.h"

#include <array>

int ZrLineWidthOfCode(int code) {
  static constexpr std::array<int, 10> kWidths = {9, 13, 18, 25, 35, 50, 70, 100, 140, 200};
  if (code < 0 || code >= static_cast<int>(kWidths.size())) return 13;
  return kWidths[static_cast<size_t>(code)];
}

void TDrawFont::AssignFont(const QFont& font, TColor color, int orientation) {
  Name = font.family();
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 0.0;
  // A font sized in pixels reports -1 points and so gets height 0; 10 points give 352.
  Height = static_cast<int>(points * 35.277777);
  WidthRatio = 100;
  Color = color;
  Bold = font.bold() ? 1 : 0;
  Italic = font.italic() ? 1 : 0;
  Underline = font.underline() ? 1 : 0;
  Angle = orientation;
}

TZrDrawBase::~TZrDrawBase() = default;

void TZrDrawBase::DrawPicture(int, int, int, int, const TGraphic*, int, int, QString) {}

void TZrDrawBase::SetFontName(QString) {}

void TZrDrawBase::AddLayer(const TZrLayer& layer) {
  FLayers.push_back(std::make_shared<TZrLayer>(layer));
}

void TZrDrawBase::FindLayer(const QString& name) {
  for (const auto& layer : FLayers) {
    if (layer->Name == name) {
      FCurrentLayer = layer.get();
      return;
    }
  }
}

void TZrDrawBase::ClearLayers() {
  // FCurrentLayer points into an element of FLayers, so it is reset before the layers go.
  FCurrentLayer = nullptr;
  FLayers.clear();
}
