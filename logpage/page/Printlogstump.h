#pragma once
// Painting a print stamp straight onto a painter in device pixels: at the top right corner of
// the printer sheet, and at the top left corner of the small previews of the print and stamp
// dialogs. The text is set in "ＭＳ 明朝" at the stamp's point size for the painter's device.
// A painter has one pen for lines and text: the stamp's colour is the pen colour while the
// text is drawn.

#include "Logstump.h"

#include <QSize>
#include <QStringList>

class QPainter;
class TZrDrawPrinter;

// Sets the canvas font (and the pen colour for the text) from the stamp and measures it: the
// lines of its text (split at "\n"), the size of the block (the widest line, the first line's
// height plus one pitch per further line) and the pitch (1.1 times the first line's height,
// truncated). An empty text gives no lines and the size 100 by 100.
void MeasureStump(QPainter* canvas, const TLogStump& stump, QStringList& lines, QSize& size, int& pitch);
// Paints the stamp on the printer back end's current sheet, its right edge 5 mm inside the
// paper edge but within the printable width, its top 5 mm down but not above the unprintable
// margin, a frame 1 mm around the text when the stamp has one. Pen colour black afterwards.
// False when the back end has no sheet in progress.
bool PaintStumpOnPrinter(const TLogStump& stump, TZrDrawPrinter& printer);
// Paints the stamp on a preview from (5, 5); a framed stamp gets the rectangle (5, 5) to
// (width + 15, height + 15) and its text from (10, 10), and keeps the stamp's colour as the
// pen. An unframed stamp gives the pen back as it was.
bool PaintStump(const TLogStump& stump, QPainter* canvas);
