#pragma once
// Text of the drawing layer: the suite's face names mapped to font files loaded explicitly (so
// every machine measures alike), and one line or a wrapped box of text laid out as glyph runs.
// Horizontal text goes through Qt's layout (a plain single line is taken straight from the
// face's glyphs and advances, as the layout would place them); vertical text ("@" faces) is shaped top to bottom
// with HarfBuzz using the font's vertical forms, glyphs upright and stacked downwards.

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QFont;
class QPainter;

// The faces standing in for "ＭＳ 明朝" and "ＭＳ ゴシック".
QString ZrMinchoFontFile();
QString ZrGothicFontFile();
// True when both font files could be loaded.
bool ZrFontsAvailable();
// Loads the faces (once a process) if not yet loaded. A window calls it before its first text:
// adding them to Qt's font database clears the fonts Qt has matched, which would otherwise be
// matched again.
void ZrLoadFaces();
// Qt family name for a suite face name ("@" prefix ignored).
QString ZrFamilyOfFace(const QString& face);

struct TZrTextStyle {
  QString Face;            // suite face name; a leading "@" marks a vertical face
  double CellHeight = 0;   // cell height (ascent + descent) in the painter's units
  int WidthRatio = 100;    // percent of the normal width (vertical text: of the normal length)
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

// Text laid out relative to the top-left corner of its box.
struct TZrTextBlock {
  QList<QGlyphRun> Runs;
  double Width = 0;   // horizontal extent of the box
  double Height = 0;  // vertical extent
  double ScaleY = 1;  // vertical squeeze applied when drawing (vertical text width ratio)
  double Overstrike = 0;  // bold vertical text: the runs are drawn again this far to the right
  QString Text;       // the characters of a one-line horizontal block; empty otherwise
  // For each run, the character each glyph stands for (0 where that is not known).
  QList<QList<char32_t>> Sources;
};

// The characters glyphs of a face stand for where the face's character map does not give one
// character alone: glyphs two or more characters share ("～" U+FF5E and "〜" U+301C, a radical
// and its ideograph) and the vertical forms `vert`/`vrt2` substitute, which no character maps
// to. The first character of each list is the one to read when nothing says which.
using TZrGlyphSources = QHash<quint32, QList<char32_t>>;
const TZrGlyphSources& ZrGlyphSourcesOfFont(const QString& fontFile);

// What the shared glyphs drawn while the log was open stood for: per font file, per glyph that
// several characters share, the characters in the order the glyph was drawn (a printed PDF's
// text maps are mended with it, TZrDrawPrinter).
struct TZrShownGlyphs {
  QHash<QString, QHash<quint32, QList<char32_t>>> Fonts;
};
// Opens the log (emptied); closing it hands over what was drawn since.
void ZrBeginShownGlyphs();
TZrShownGlyphs ZrEndShownGlyphs();

// The largest cell height (painter units) laid out: the faces' metrics no longer hold beyond
// it. A style outside 0 < CellHeight <= this lays out (and measures and draws) as empty text.
inline constexpr double kZrMaxTextCellHeight = 16000;
// True when the style's cell height can be laid out.
bool ZrTextSizeLaidOut(const TZrTextStyle& style);

// The Qt font of a horizontal style: em size derived from the cell height.
QFont ZrMakeFont(const TZrTextStyle& style);
// Advance of one horizontal line (the text extent's width).
double ZrHorizontalAdvance(const TZrTextStyle& style, const QString& text);
// One horizontal line; Width its advance, Height the cell height.
TZrTextBlock ZrLayoutLine(const TZrTextStyle& style, const QString& text);
// Lines broken at words (and between ideographs) within width; each line cell high, aligned
// left, centre (2) or right (4) by hAlign. Width is the given width.
TZrTextBlock ZrLayoutBox(const TZrTextStyle& style, const QString& text, double width, int hAlign);
// One vertical column, upright glyphs with vertical forms; Width the cell height, Height the
// length along the column (after the width ratio).
TZrTextBlock ZrLayoutVertical(const TZrTextStyle& style, const QString& text);
// Length of a vertical column.
double ZrVerticalLength(const TZrTextStyle& style, const QString& text);
// Draws a block with its box's top-left corner at topLeft.
void ZrDrawTextBlock(QPainter* painter, const TZrTextBlock& block, QPointF topLeft);
// The box of the glyphs' ink of a block drawn with its box's top-left corner at topLeft, in the
// same coordinates (the overstrike of bold text included); empty for a block without glyphs.
QRectF ZrTextBlockInk(const TZrTextBlock& block, QPointF topLeft);
