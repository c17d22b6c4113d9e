#pragma once
// The scale that fits a picture into a box, keeping its proportions.

class QImage;

// s = the smaller of boxWidth / W and boxHeight / H for a W x H picture; the fitted size is
// trunc(s W) x trunc(s H). Returns s.
double FitGraphic(int& width, int& height, const QImage& graphic, int boxWidth, int boxHeight);
// The same for a picture of the size.
double FitGraphic(int& width, int& height, int graphicWidth, int graphicHeight, int boxWidth, int boxHeight);
