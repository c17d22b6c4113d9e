#include "Depthlinetexts.h"

#include "Drawlog.h"
#include "ZrDrawIF.h"

#include <cmath>

namespace {

constexpr int kDepthTextGap = 20;  // between a line and its text
constexpr int kHangCode = 8;       // vertical align codes
constexpr int kStandCode = 32;

}  // namespace

TDepthLineTexts::TDepthLineTexts(TDrawLog& log, int lineLeft, int textX, int horizontal, int fit, double points)
    : FLog(log),
      FLineLeft(lineLeft),
      FTextX(textX),
      FHorizontal(horizontal),
      FFit(fit),
      FPoints(points),
      FHeight(DigitHeight(points)),
      FPlaced(0, log.LogBottomY) {}

void TDepthLineTexts::AddText(long long line, long long top, int vertical, long long latest, const QString& text) {
  if (text.isEmpty()) return;
  // The span of the digits, measured at a pitch whose text height is the font's.
  const int pitch = static_cast<int>(std::lround(FPoints * 29.6 * 20 / 17));
  TPlacedTexts::TSpan span = TPlacedTexts::TextSpan(FTextX, FFit, pitch, text);
  // A right-aligned text keeps its right end where it is drawn smaller.
  if (FHorizontal == 4) span = {FTextX - (span.Right - span.Left), FTextX, span.Natural, 1};
  const int x = FTextX, fit = FFit, align = vertical + FHorizontal, height = FHeight;
  TZrDrawIF& f = *FLog.Facade;
  // The digits stand inside the block: hung from its top, or standing on its foot.
  FWanted.push_back({line, top,
                     [&f, x, fit, align, height, vertical, text](int blockHangCode, double s) {
                       const int y = vertical == kStandCode ? blockHangCode + TPlacedTexts::Scaled(height, s) : blockHangCode;
                       f.DrawStringFit(x, y, fit, align, text);
                     },
                     span, latest, vertical == kStandCode ? TPlacedTexts::TAnchor::Foot : TPlacedTexts::TAnchor::Top});
}

void TDepthLineTexts::AddUpper(int y, int lineLength, const QString& text) {
  FPlaced.KeepLine(FLineLeft, y, lineLength);
  // Above its line, or below it where it would rise above the log top.
  const TLineTextAnchor anchor = AboveLineAnchor(y, FPoints, FHorizontal);
  if (anchor.Below())
    AddText(y, anchor.Y, kHangCode, -1, text);
  else
    AddText(y, anchor.Y - FHeight, kStandCode, y, text);
}

void TDepthLineTexts::AddLower(int y, int lineLength, const QString& text) {
  FPlaced.KeepLine(FLineLeft, y, lineLength);
  AddText(y, y + kDepthTextGap, kHangCode, -1, text);
}

void TDepthLineTexts::Draw() {
  // Down the column by the lines; at one line the text above it first.
  FPlaced.AddByLines(FWanted, FHeight);
  FPlaced.Draw(*FLog.Facade, FPoints);
}
