/*
 * Builds hatch data in memory for tests and turns drawing results into something a test can check.
 * Command and Drawn make patterns that draw, Refer makes one that carries a code in place of
 * commands, and Entry gathers patterns into an item. Drawing can be checked in two ways: through
 * the calls kept by the recorder in TRecordingFacade, or by playing a metafile with PictureOf and
 * scanning the bitmap for ink.
 */
#pragma once
// Builders for the hatch editor tests: entries, patterns, a facade over the recording back end
// and pictures of thumbnails.

#include "Boringhachdata.h"
#include "Hachimages.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"
#include "ZrMetafile.h"

#include <QImage>
#include <QPainter>

#include <initializer_list>
#include <memory>

using namespace Qt::Literals::StringLiterals;

inline THachCommand Command(std::int32_t kind, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0,
                            std::int32_t d = 0) {
  THachCommand command(kind);
  command.Operands = {a, b, c, d, 0};
  return command;
}

inline THachPattern Drawn(std::int32_t offsetY, std::int32_t moveX, std::int32_t moveY,
                          std::initializer_list<THachCommand> commands) {
  THachPattern pattern;
  pattern.offsetY = offsetY;
  pattern.moveX = moveX;
  pattern.moveY = moveY;
  pattern.commands = commands;
  return pattern;
}

// A small cross every 100 pattern units.
inline THachPattern Crosses() {
  // The arms run from 30 to 70 across and from -20 to 20 upright, so they meet at (50, 0).
  return Drawn(50, 100, 100,
               {Command(hckMove, 30, 0), Command(hckLine, 70, 0), Command(hckMove, 50, -20), Command(hckLine, 50, 20)});
}

inline THachPattern Refer(std::int32_t code) {
  THachPattern pattern;
  pattern.isRefer = true;
  pattern.refer = code;
  return pattern;
}

inline TBoringHachItem Entry(std::int32_t code, const QString& name, std::initializer_list<THachPattern> patterns,
                             std::int32_t codeType = hctRock) {
  TBoringHachItem item;
  item.code_type = codeType;
  item.code = code;
  item.name = name;
  item.patterns = patterns;
  return item;
}

inline TBoringHachItem Coloured(TBoringHachItem item, std::int32_t color) {
  item.color = color;
  // Passing kHachNoColor clears the flag, which makes an entry without a colour.
  item.hasColor = color != kHachNoColor;
  return item;
}

// A facade whose back end records every call.
struct TRecordingFacade {
  TRecordingFacade() {
    auto recorder = std::make_unique<TZrDrawRecorder>();
    // The address must be taken before the move, which leaves the unique_ptr null. Recorder does
    // not own the object.
    Recorder = recorder.get();
    Draw = std::make_unique<TZrDrawIF>(std::move(recorder), 1);
  }
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Draw;
};

// The thumbnail's picture played into a white bitmap of the given size.
inline QImage PictureOf(const TZrMetafile& metafile, int width = 120, int height = 80) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  metafile.Play(&painter, QRectF(0, 0, width, height));
  painter.end();
  return image;
}

inline bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
  return false;
}

// The row must lie inside the image: pixelColor gives an invalid colour outside it, which differs
// from white and counts as ink.
inline bool RowHasInk(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x)
    if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
  return false;
}
