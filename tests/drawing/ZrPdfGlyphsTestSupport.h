#pragma once
// The glyphs a PDF file's pages show with their text operators, read from the page contents
// with the PDF library: every glyph drawn as text, wherever it lies, on the page or off it
// (a text extraction tool drops what lies beyond the page's edges).

#include <QPointF>
#include <QString>

#include <vector>

struct TZrPdfGlyph {
  QPointF Origin;  // points from the page's top-left corner, y downwards
  double Size = 0; // the text size on the page, points
  QString Font;    // the font's resource name on the page
  unsigned Code = 0;
  QString Text;    // what the font's ToUnicode map gives the code; empty where it gives nothing
};

// Every page's glyphs in the order the contents show them (two-byte codes, as the program's
// PDF writer gives them); false when the file cannot be read.
bool ZrPdfShownGlyphs(const QString& pdfFile, std::vector<std::vector<TZrPdfGlyph>>& pages);
