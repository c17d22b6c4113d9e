/*
 * Turns each drawing operation into an entry of one growing list and draws nothing. The overridden
 * operations pack their arguments into integers plus at most one text and hand them to Add, the
 * single place where the list grows, so the entries keep the order of the calls. CallTexts reads
 * the list back as text through ToString. An operation that must answer its caller gives a preset
 * value, so the run does not depend on fonts or a device.
 */
#include "ZrDrawRecorder.h"

// Joins integers, then text, then the picture mark, whatever order the operation declares them in.
// A DrawPicture call can read DrawPicture(0,0,100,50,640,480,"a.png",picture).
QString TZrDrawCall::ToString() const {
  QStringList parts;
  for (int v : Args) parts << QString::number(v);
  // Tests for null, not empty: an operation without a text argument shows none, while an empty but
  // non-null text still shows as a pair of quotes.
  if (!Text.isNull()) parts << u'"' + Text + u'"';
  if (HasPicture) parts << QStringLiteral("picture");
  return Name + u'(' + parts.join(u',') + u')';
}

void TZrDrawRecorder::Add(const QString& name, QList<int> args, const QString& text,
                          bool hasPicture) {
  FCalls.push_back({name, std::move(args), text, hasPicture});
}

// An empty filter lets everything through. Otherwise names must match exactly, including case, and
// the result keeps the order of the calls, not that of the filter.
QStringList TZrDrawRecorder::CallTexts(const QStringList& only) const {
  QStringList texts;
  for (const TZrDrawCall& call : FCalls)
    if (only.isEmpty() || only.contains(call.Name)) texts << call.ToString();
  return texts;
}

void TZrDrawRecorder::SetPageSize(int width, int height) {
  Add(QStringLiteral("SetPageSize"), {width, height});
}
void TZrDrawRecorder::SetExtents(int left, int top, int right, int bottom) {
  Add(QStringLiteral("SetExtents"), {left, top, right, bottom});
}
void TZrDrawRecorder::BeginDraw() { Add(QStringLiteral("BeginDraw"), {}); }
void TZrDrawRecorder::EndDraw() { Add(QStringLiteral("EndDraw"), {}); }
void TZrDrawRecorder::FillRect(int left, int top, int right, int bottom) {
  Add(QStringLiteral("FillRect"), {left, top, right, bottom});
}
void TZrDrawRecorder::MoveTo(int x, int y) { Add(QStringLiteral("MoveTo"), {x, y}); }
void TZrDrawRecorder::LineTo(int x, int y) { Add(QStringLiteral("LineTo"), {x, y}); }
void TZrDrawRecorder::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add(QStringLiteral("Arc"), {x1, y1, x2, y2, x3, y3, x4, y4});
}
// The fill flag is stored as 1 or 0, so a filled circle of radius 50 at (10,20) reads
// Circle(10,20,50,1).
void TZrDrawRecorder::Circle(int x, int y, int radius, bool fill) {
  Add(QStringLiteral("Circle"), {x, y, radius, fill ? 1 : 0});
}
void TZrDrawRecorder::Triangle(int x, int y, int width, int height, bool fill) {
  Add(QStringLiteral("Triangle"), {x, y, width, height, fill ? 1 : 0});
}
void TZrDrawRecorder::Rectangle(int x, int y, int width, int height, bool fill) {
  Add(QStringLiteral("Rectangle"), {x, y, width, height, fill ? 1 : 0});
}
// The question is recorded like a drawing call, but the answer ignores both width and text.
int TZrDrawRecorder::CalcTextWidthRatio(int width, QString text) {
  Add(QStringLiteral("CalcTextWidthRatio"), {width}, text);
  return FRatioAnswer;
}
void TZrDrawRecorder::DrawString(int x, int y, int align, QString text) {
  Add(QStringLiteral("DrawString"), {x, y, align}, text);
}
void TZrDrawRecorder::DrawStringFit(int x, int y, int maxWidth, int align, QString text) {
  Add(QStringLiteral("DrawStringFit"), {x, y, maxWidth, align}, text);
}
void TZrDrawRecorder::DrawStringBox(int x, int y, int width, int align, QString text) {
  Add(QStringLiteral("DrawStringBox"), {x, y, width, align}, text);
}
// Only whether a picture was given is kept, never the pointer, so the entry stays valid after the
// picture is gone.
void TZrDrawRecorder::DrawPicture(int x, int y, int width, int height, const TGraphic* picture,
                                  int pixelWidth, int pixelHeight, QString fileName) {
  Add(QStringLiteral("DrawPicture"), {x, y, width, height, pixelWidth, pixelHeight}, fileName,
      picture != nullptr);
}
void TZrDrawRecorder::SetLineWidth(int code) { Add(QStringLiteral("SetLineWidth"), {code}); }
void TZrDrawRecorder::SetLineColor(TColor color) { Add(QStringLiteral("SetLineColor"), {color}); }
void TZrDrawRecorder::SetLineType(int type, int value) {
  Add(QStringLiteral("SetLineType"), {type, value});
}
void TZrDrawRecorder::SetBrushColor(TColor color) { Add(QStringLiteral("SetBrushColor"), {color}); }
void TZrDrawRecorder::SetStandardFont(int number) { Add(QStringLiteral("SetStandardFont"), {number}); }
void TZrDrawRecorder::SetFontHeight(int height) { Add(QStringLiteral("SetFontHeight"), {height}); }
void TZrDrawRecorder::SetFontWidthRatio(int ratio) {
  Add(QStringLiteral("SetFontWidthRatio"), {ratio});
}
void TZrDrawRecorder::SetFontColor(TColor color) { Add(QStringLiteral("SetFontColor"), {color}); }
void TZrDrawRecorder::SetFontStyle(bool bold, bool italic, bool underline) {
  Add(QStringLiteral("SetFontStyle"), {bold ? 1 : 0, italic ? 1 : 0, underline ? 1 : 0});
}
void TZrDrawRecorder::SetFontAngle(int degrees) { Add(QStringLiteral("SetFontAngle"), {degrees}); }
void TZrDrawRecorder::SetFontName(QString face) { Add(QStringLiteral("SetFontName"), {}, face); }
