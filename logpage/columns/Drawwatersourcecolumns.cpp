#include "Drawwatersourcecolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawdrillinginfocolumn.h"
#include "Drawlogparts.h"
#include "Drawutils.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Placedtexts.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool NoVolume(std::int32_t volume) { return volume == kNoValueInt || volume == -1; }

// Where the texts of the sub-column from x over w centre and the width they are fitted to: its
// middle and w, or, where the depth scale's long ticks drawn inward from the log's right border
// reach into it, the middle and width of what they leave with 0.3 mm to spare (these
// sub-columns are often the last before the border).
struct TTextRoom {
  int X;
  int W;
};

TTextRoom RoomClearOfTicks(TDrawLog& log, int x, int w, int half) {
  const TColumnSetting* scale = log.Setting->FindColumn(ctScale);
  int originX = 0;
  log.Facade->GetOriginX(originX);
  const long long border = static_cast<long long>(log.LogLeft) + (scale ? scale->x0 : 0) + log.LogWidth;
  const long long clear = border - log.PickBySize(150, 200) - 30 - originX;  // column coordinates
  if (clear >= static_cast<long long>(x) + w) return {x + half, w};
  const int width = static_cast<int>(std::max<long long>(100, clear - x));
  return {x + width / 2, width};
}

// Equal volumes and equal supply types, an unset type counted as 9 ("other", by its text).
bool SameSupply(const TWaterSupply& a, const TWaterSupply& b) {
  return a.SupplyVolume == b.SupplyVolume && SameCodeAndText(a.WaterKindCode, a.WaterKind, b.WaterKindCode, b.WaterKind);
}

// The supply type text of a code other than none and 1: the word (old styles) or W2..W5 for
// the codes 2 to 5, the record's own text for any other code.
QString SupplyTypeText(const TWaterSupply& supply, bool oldStyle) {
  const std::int32_t code = supply.WaterKindCode;
  if (code >= 2 && code <= 5) return oldStyle ? GetDrillingFluidText(code - 1) : u"W"_s + QString::number(code);
  return supply.WaterKind;
}

QString Separator() { return GetOutputLanguage() == olJapanese ? u"／"_s : u"/"_s; }

// A vertical text, then the horizontal font again.
void DrawVertical(TZrDrawIF& f, int x, int y, int align, const QString& text) {
  f.SetStandardFont(3);
  f.DrawString(x, y, align, text);
  f.SetStandardFont(1);
}

// The shown stand-alone column of the kind with the origin and text size set; null otherwise.
const TColumnSetting* BeginColumn(TDrawLog& log, int kind) {
  const TColumnSetting* column = log.Setting->FindColumn(kind);
  if (!column || !column->show) return nullptr;
  log.SetColumnOrigin(column->x0);
  log.Facade->SetFontWidthRatio(100);
  log.Facade->SetFontSizePt(log.PickBySize(7, 9));
  return column;
}

}  // namespace

void DrawWaterSourceVolume(TDrawLog& log, std::vector<TWaterSupply>& supplies, int x, int w, int g, int half) {
  MergeEqualRuns(supplies, SameSupply);
  TZrDrawIF& f = *log.Facade;
  const bool oldStyle = IsOldLogStyle(log.Setting->log_type);
  const TTextRoom room = RoomClearOfTicks(log, x, w, half);
  const int xc = room.X, fit = room.W;
  // Each band's texts are one block about the band's middle; the blocks are placed together
  // inside the log's depth range.
  TPlacedTexts placed(0, log.LogBottomY);
  placed.SetPitch(g);
  placed.SetLabel(u"water supply"_s);
  // One horizontal line of text centred on mid.
  const auto line = [&](int mid, const QString& text) {
    if (text.isEmpty()) return;
    placed.Add(mid - g / 2, g, [&f, xc, fit, g, text](int top, double s) {
      f.SetStandardFont(1);
      f.DrawStringFit(xc, top + TPlacedTexts::Scaled(g, s) / 2, fit, 18, text);
    }, TPlacedTexts::TextSpan(xc, fit, g, text));
  };
  // One vertical text of n characters at pitch g centred on mid.
  const auto vertical = [&](int mid, const QString& text) {
    const int n = static_cast<int>(text.size());
    placed.Add(mid - (n * g) / 2, static_cast<long long>(n) * g, [&f, xc, n, g, text](int top, double s) {
      DrawVertical(f, xc, top + TPlacedTexts::Scaled(n * g, s) / 2, 18, text);
    }, TPlacedTexts::VerticalSpan(xc, g));
  };
  WalkBands(log, supplies, x, w, [&](const TWaterSupply& s, int mid) {
    const std::int32_t code = s.WaterKindCode;
    if (code == kNoValueInt || code == -1) {
      line(mid, log.IntText(s.SupplyVolume));
      return true;
    }
    if (code == 1) {
      // No water: the type alone, and the band's line even at the log bottom.
      if (oldStyle) {
        vertical(mid, GetDrillingFluidText(0));
      } else {
        line(mid, u"W1"_s);
      }
      return false;
    }
    const QString type = SupplyTypeText(s, oldStyle);
    if (type.isEmpty()) {
      line(mid, log.IntText(s.SupplyVolume));
    } else if (NoVolume(s.SupplyVolume)) {
      if (oldStyle) {
        vertical(mid, type);
      } else {
        line(mid, type);
      }
    } else if (oldStyle) {
      // The vertical type with its slash and the volume below it: n + 1 lines about mid, two
      // rows (the vertical text over its n lines, the volume on the last), so that a band line
      // between them is drawn whole.
      const QString slashed = type + u"／"_s;
      const int n = static_cast<int>(slashed.size());
      const QString volume = QString::number(s.SupplyVolume);
      const int inset = (g - TPlacedTexts::TextHeight(g)) / 2;
      placed.AddRows(static_cast<int>(mid - (n + 1) * g / 2.0), static_cast<long long>(n + 1) * g,
                     [&f, xc, fit, g, n, slashed, volume](int top, double scale) {
                       DrawVertical(f, xc, top, 10, slashed);
                       f.DrawStringFit(xc, top + n * TPlacedTexts::Scaled(g, scale), fit, 10, volume);
                     },
                     std::vector<TPlacedTexts::TRow>{
                         {0, n * g - inset, TPlacedTexts::VerticalSpan(xc, g)},
                         TPlacedTexts::TextRow(n * g + g / 2, g, TPlacedTexts::TextSpan(xc, fit, g, volume))});
    } else {
      // The type, a vertical slash at mid and the volume, a pitch apart: three rows, each
      // cutting a band line over its own span.
      const QString volume = QString::number(s.SupplyVolume);
      const QString separator = Separator();
      placed.AddRows(mid - (3 * g) / 2, 3LL * g, [&f, xc, fit, g, type, volume, separator](int top, double scale) {
        const int p = TPlacedTexts::Scaled(g, scale);
        f.SetStandardFont(1);
        f.DrawStringFit(xc, top, fit, 10, type);
        DrawVertical(f, xc, top + (3 * p) / 2, 18, separator);
        f.DrawStringFit(xc, top + 2 * p, fit, 10, volume);
      }, std::vector<TPlacedTexts::TRow>{
             TPlacedTexts::TextRow(g / 2, g, TPlacedTexts::TextSpan(xc, fit, g, type)),
             TPlacedTexts::TextRow((3 * g) / 2, g, TPlacedTexts::SeparatorSpan(xc, log.PickBySize(7, 9))),
             TPlacedTexts::TextRow(2 * g + g / 2, g, TPlacedTexts::TextSpan(xc, fit, g, volume))});
    }
    return true;
  }, &placed);
  placed.Draw(f, log.PickBySize(7, 9));
}

void DrawDrainVolume(TDrawLog& log, const std::vector<TWaterSupply>& supplies, int x, int w, int half) {
  std::vector<TDepthIntObject> drains;
  drains.reserve(supplies.size());
  for (const TWaterSupply& s : supplies) {
    TDepthIntObject d;
    d.Depth = s.Depth;
    d.Value = s.DrainVolume;
    drains.push_back(d);
  }
  MergeEqualRuns(drains, SameIntValue);
  const TTextRoom room = RoomClearOfTicks(log, x, w, half);
  TZrDrawIF& f = *log.Facade;
  const int g = log.PickBySize(250, 350);
  // One line each about its band's middle, placed together inside the log's depth range.
  TPlacedTexts placed(0, log.LogBottomY);
  placed.SetPitch(g);
  WalkBands(log, drains, x, w, [&](const TDepthIntObject& d, int mid) {
    const QString text = log.IntText(d.Value);
    if (text.isEmpty()) return true;
    placed.Add(mid - g / 2, g, [&f, room, g, text](int top, double s) {
      f.DrawStringFit(room.X, top + TPlacedTexts::Scaled(g, s) / 2, room.W, 18, text);
    }, TPlacedTexts::TextSpan(room.X, room.W, g, text));
    return true;
  }, &placed);
  placed.Draw(f, log.PickBySize(7, 9));
}

void DrawWaterSourceColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = BeginColumn(log, ctSourceVolume);
  if (!column) return;
  const int w = column->width;
  std::vector<TWaterSupply> supplies = doc.DataLists.WaterSupplies;
  DrawWaterSourceVolume(log, supplies, 0, w, log.PickBySize(250, 350), w / 2);
}

void DrawDrainColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = BeginColumn(log, ctDrainVolume);
  if (!column) return;
  const int w = column->width;
  DrawDrainVolume(log, doc.DataLists.WaterSupplies, 0, w, w / 2);
}
