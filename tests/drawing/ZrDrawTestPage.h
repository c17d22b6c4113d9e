#pragma once
// A small test page and ink measuring helpers shared by the drawing tests.

#include "ZrDrawIF.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

// A text of the test page and the region of the page it stays within.
struct TZrPageText {
  int X, Y, Align, Font;
  QString Text;
  QRect Region;
  int FitWidth = 0;  // drawn condensed into this width when set
};

inline constexpr int kTestPageWidth = 2000;
inline constexpr int kTestPageHeight = 1500;

// The texts of the test page (horizontal and vertical, several align codes).
const std::vector<TZrPageText>& ZrTestPageTexts();
// Draws the test page (frame, lines, a filled box, a circle and the texts) on the facade.
void ZrDrawTestPage(TZrDrawIF& draw);
// Bounding box of the non-white pixels inside the region (null when blank).
QRect ZrInkBox(const QImage& image, const QRect& region, int threshold = 160);
// Saves the image to $ZR_DRAWING_DUMP/<name> when that folder is set (to look at the output).
void ZrDumpImage(const QImage& image, const QString& name);
// Copies the file into that folder, replacing an older copy.
void ZrDumpFile(const QString& path);
