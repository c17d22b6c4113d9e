/*
 * Draws the log columns whose records cover a stretch of depth: bracketed names, ruled ranges with
 * a text or symbol in the middle, wall protection and protection tube bands, and drilling dates.
 * Each drawing entry looks up its column setting and draws nothing when the column is hidden or
 * missing. Some records bring both an upper and a lower depth and are drawn independently; the
 * protection and tube records are read by their lower depth alone and begin where the record
 * before ended, so those lists must run downwards. Font, brush and text angle are state of the
 * shared facade, so what one step changes has to be put back or set again by the next.
 */
#include "Drawintervalcolumns.h"

#include "Boringlogdata.h"
#include "Columncatalogue.h"
#include "Drawdrillinginfocolumn.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "Placedtexts.h"
#include "Varennumutil.h"
#include "ZrDrawIF.h"

#include <array>
#include <cstdint>

namespace {

constexpr TColor kGrey = 0x808080;
constexpr TColor kWhite = 0xFFFFFF;

bool Below(const TDepth& a, const TDepth& b) { return TFixFloat::Compare(a, b) > 0; }
// Differs from Below for an interval that starts exactly at the log's bottom depth:
// DrawBracketColumn drops it, while DrawRangeItems still draws it.
bool AtOrBelow(const TDepth& a, const TDepth& b) { return TFixFloat::Compare(a, b) >= 0; }

// The shown column of the kind with the origin moved to it; null when hidden or missing.
const TColumnSetting* BeginColumn(TDrawLog& log, int kind) {
  // On a null result the origin has not moved, so a caller must return before drawing. Otherwise x
  // = 0 is the column's left edge from here on.
  const TColumnSetting* column = log.Setting->FindColumn(kind);
  if (!column || !column->show) return nullptr;
  log.SetColumnOrigin(column->x0);
  return column;
}

// A bracket along the left edge with the name rotated in the middle of each range.
template <typename TItem, typename TNameOf>
void DrawBracketColumn(TDrawLog& log, int kind, const std::vector<TItem>& items, TNameOf nameOf) {
  const TColumnSetting* column = BeginColumn(log, kind);
  if (!column) return;
  TZrDrawIF& f = *log.Facade;
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(100);
  // The name runs along the depth axis, so the room it is fitted to below is the bracket's height
  // c - b and not the column width. The angle goes back to 0 after the loop, or later texts would
  // come out rotated.
  f.SetFontAngle(270);
  for (const TItem& item : items) {
    if (item.UpperDepth.IsNoValue() || item.Depth.IsNoValue()) continue;
    if (AtOrBelow(item.UpperDepth, log.BottomDepth)) continue;
    const int b = log.DepthToY(item.UpperDepth, false);
    const int c = log.DepthToY(item.Depth, true);
    f.MoveTo(50, b + 200);
    f.LineTo(0, b);
    f.LineTo(0, c);
    // The lower arm is left out when the range ends on the log bottom, so the bracket stays open
    // there. With b = 1000 and c = 3000 the arms start at y 1200 and end at y 2800.
    if (c != log.LogBottomY) f.LineTo(50, c - 200);
    f.DrawStringFit(column->width / 2, (b + c) / 2, c - b, 18, nameOf(item));
  }
  f.SetFontAngle(0);
}

// Range items (upper and lower depth) with lines at both ends and a text in the middle.
template <typename TItem, typename TMiddle>
void DrawRangeItems(TDrawLog& log, int width, const std::vector<TItem>& items, TMiddle middle) {
  TZrDrawIF& f = *log.Facade;
  // The font is set once here; the middle callbacks draw their texts with it and set none
  // themselves.
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(100);
  for (const TItem& item : items) {
    if (item.UpperDepth.IsNoValue() || item.Depth.IsNoValue()) continue;
    if (Below(item.UpperDepth, log.BottomDepth)) continue;
    const int a = log.DepthToY(item.UpperDepth, false);
    const int b = log.DepthToY(item.Depth, true);
    f.HLine(0, a, width);
    middle(item, (a + b) / 2);
    // An item that reaches the log bottom gets no line of its own there.
    if (b < log.LogBottomY) f.HLine(0, b, width);
  }
}


}  // namespace

QString FindEquipmentSymbol(const QString& kind, const TBoringSymbolList& symbols) {
  for (const TBoringSymbol& s : symbols)
    if (s.method == kind) return s.symbol;
  return QString();
}

// The 64-bit sum and products keep large layout widths from overflowing.
std::array<int, 3> ProtectionSubWidths(const TPoreProtectionColumnSetting& s, int width) {
  const std::int64_t sum = std::int64_t(s.pore_width) + s.protection_method_width + s.reason_width;
  const bool positive = s.pore_width > 0 && s.protection_method_width > 0 && s.reason_width > 0;
  // Widths that add up to less than the column are returned unstretched.
  if (positive && sum <= width) return {s.pore_width, s.protection_method_width, s.reason_width};
  const auto share = [&](std::int64_t part, std::int64_t whole) { return int(part * width / whole); };
  // Layout widths 600, 600 and 800 in a column 1000 wide give 300, 300 and 400. If one of them is
  // 0, a column 700 wide gets the standard shares 210, 210 and 280.
  const int w1 = positive ? share(s.pore_width, sum) : share(600, 2000);
  const int w2 = positive ? share(s.protection_method_width, sum) : share(600, 2000);
  // The third width is the remainder, so whatever the two divisions round off ends up here and the
  // three add up to the width exactly.
  return {w1, w2, width - w1 - w2};
}

void DrawGeologicalAgeColumn(TDrawLog& log, const TBoringLogData& doc) {
  DrawBracketColumn(log, ctGeologicalAge, doc.DataLists.GeologicalAges,
                    [](const TGeologicalAge& a) { return a.Name; });
}

void DrawStratumDivisionColumn(TDrawLog& log, const TBoringLogData& doc) {
  DrawBracketColumn(log, ctStrumRockDivision, doc.DataLists.Formations,
                    [](const TRangeDepthTextObject& r) { return r.Text; });
}

// Works in two passes: the graphic log type first paints its bands, then every type collects its
// texts and lines in three placement lists that are drawn at the end. Painting first keeps the
// fills from covering the texts.
void DrawBoreProtectionColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = BeginColumn(log, ctPoreProtection);
  if (!column) return;
  TZrDrawIF& f = *log.Facade;
  const TPoreProtectionColumnSetting& s = log.Setting->pore_protection;
  const int width = column->width;
  const std::array<int, 3> sub = ProtectionSubWidths(s, width);
  const int w1 = sub[0], w2 = sub[1], w3 = sub[2];
  const int c1 = w1 / 2, c2 = w1 + w2 / 2, c3 = w1 + w2 + w3 / 2;
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(100);
  const int pitch = log.PickBySize(250, 350);
  const int type = log.Setting->log_type;
  enum { Names, Graphics, Codes };
  // The two old JACIC types write the protection as words, the old slide type paints it, and the
  // remaining types write a B code.
  const int mode = type == ltRockOldJacic || type == ltSoilOldJacic ? Names
                   : type == ltSlideOld                              ? Graphics
                                                                     : Codes;
  const auto& records = doc.DataLists.PoreSizeProtections;
  if (mode == Graphics) {
    const int left = c2 - w2 / 2, right = c2 + w2 / 2;
    f.SetBrushColor(kGrey);
    // A band runs from the last record with a depth down to this one; the first starts at the log
    // top. A record without a depth is skipped and its stretch falls to the next.
    int previous = 0;
    for (const TPoreSizeProtection& r : records) {
      if (r.Depth.IsNoValue()) continue;
      const int y = log.DepthToY(r.Depth, true);
      if (r.WallProtectionCode == 3) {
        f.FillRect({left, previous, right, y});
      } else if (r.WallProtectionCode == 2) {
        f.VLine(left + 100, previous, y - previous);
        f.VLine(right - 100, previous, y - previous);
      }
      if (log.IsBelowLogBottom(y)) break;
      previous = y;
    }
    f.SetBrushColor(kWhite);
  }
  // The texts of each sub-column are placed together inside the log's depth range, the
  // band lines kept among them in each sub-column's part of the width.
  TPlacedTexts diameters(0, log.LogBottomY), protections(0, log.LogBottomY), reasons(0, log.LogBottomY);
  for (TPlacedTexts* placed : {&diameters, &protections, &reasons}) placed->SetPitch(pitch);
  const auto line = [&](int y) {
    // The three segments meet at w1 and at width - w3, so together they rule the full column width
    // even where the sub-columns leave some of it unused.
    diameters.KeepLine(0, y, w1);
    protections.KeepLine(w1, y, width - w1 - w3);
    reasons.KeepLine(width - w3, y, w3);
  };
  const auto text = [&](TPlacedTexts& placed, int centre, int fit, int mid, const QString& t) {
    if (t.isEmpty()) return;
    // The block is one line pitch high, centred on mid. The drawing runs later, from Draw, with
    // the top and scale finally chosen, so the text and sizes are captured by value; f is a
    // reference and must outlive the list.
    placed.Add(mid - pitch / 2, pitch, [&f, centre, fit, pitch, t](int top, double s) {
      f.DrawStringFit(centre, top + TPlacedTexts::Scaled(pitch, s) / 2, fit, 18, t);
    }, TPlacedTexts::TextSpan(centre, fit, pitch, t));
  };
  int previous = 0;
  for (const TPoreSizeProtection& r : records) {
    if (r.Depth.IsNoValue()) continue;
    const int y = log.DepthToY(r.Depth, true);
    const int m = (previous + y) / 2;
    text(diameters, c1, w1, m, IntToTextOrEmpty(r.HoleDiameter));
    text(reasons, c3, w3, m, r.ProtectionReason);
    const int code = r.WallProtectionCode;
    // The reader gives -1 to a record without a protection code: nothing to show for it.
    if (code != kNoValueInt && code != -1) {
      if (mode == Graphics) {
        line(y);
        previous = y;
        continue;
      }
      if (mode == Names) {
        // Codes 1 to 3 index a table that starts at 0; any other code falls back to the record's
        // own wording.
        const QString name = code >= 1 && code <= 3 ? GetBoreProtectionText(code - 1) : r.WallProtectionMethod;
        const int n = static_cast<int>(name.size());
        // One pitch per character: four characters at pitch 350 make a block 1400 high that starts
        // 700 above the band's middle. Standard font 1 is selected again after each name because
        // the following texts expect it.
        protections.Add(m - n * pitch / 2, static_cast<long long>(n) * pitch, [&f, c2, name](int top, double) {
          f.SetStandardFont(3);
          f.DrawString(c2, top, 10, name);
          f.SetStandardFont(1);
        }, TPlacedTexts::VerticalSpan(c2, pitch));
      } else {
        // Codes 1 to 3 become B1 to B3 and every other code that gets this far becomes B4.
        text(protections, c2, width, m, code >= 1 && code <= 3 ? u"B"_qs + QString::number(code) : u"B4"_qs);
      }
    }
    // Tested after the texts are added but before the line, so the band that passes the log bottom
    // keeps its texts and gets no closing line.
    if (log.IsBelowLogBottom(y)) break;
    line(y);
    previous = y;
  }
  const double points = log.PickBySize(7, 9);
  diameters.Draw(f, points);
  protections.Draw(f, points);
  reasons.Draw(f, points);
}

void DrawProtectionTubeColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = BeginColumn(log, ctProtectionTube);
  if (!column) return;
  TZrDrawIF& f = *log.Facade;
  const int width = column->width;
  f.SetBrushColor(kGrey);
  int previous = 0;
  for (const TProtectionTube& tube : doc.DataLists.ProtectionTubes) {
    if (tube.Depth.IsNoValue()) continue;
    const int y = log.DepthToY(tube.Depth, true);
    // Type 4 fills the band, 3 draws two inner walls and 2 a dot pattern; other types get only the
    // closing line.
    switch (tube.PipeTypeCode) {
      case 4:
        f.FillRect({0, previous, width, y});
        break;
      case 3:
        f.VLine(100, previous, y - previous);
        f.VLine(width - 100, previous, y - previous);
        break;
      case 2: {
        int start = 100;
        // Every second row is shifted by half a step. For a band from 0 to 400 the rows stand at
        // 100, 200 and 300, starting at x 100, 150 and 100; the limit y - 50 keeps circles of size
        // 40 off the lower line.
        for (int row = previous + 100; row < y - 50; row += 100) {
          for (int x = start; x < width - 100; x += 100) f.Circle(x, row, 40, false);
          start = start == 100 ? 150 : 100;
        }
        break;
      }
      default:
        break;
    }
    previous = y;
    if (log.IsBelowLogBottom(y)) break;
    f.HLine(0, y, width);
  }
  f.SetBrushColor(kWhite);
}

void DrawMeasuringEquipmentColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = BeginColumn(log, ctMesuringEquipment);
  if (!column) return;
  const int width = column->width;
  const TBoringSymbolList& symbols = log.Setting->measureing_equipment.symbols;
  DrawRangeItems(log, width, doc.DataLists.MeasuringEquipments,
                 [&](const TMeasuringEquipment& item, int middle) {
                   const QString symbol = FindEquipmentSymbol(item.EquipmentKind, symbols);
                   // Equipment without an entry in the symbol table still gets its range lines,
                   // but no circle.
                   if (symbol.isEmpty()) return;
                   log.Facade->Circle(width / 2, middle, log.PickBySize(150, 200), false);
                   log.Facade->DrawString(width / 2, middle, 18, symbol);
                 });
}

void DrawRemarkColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = BeginColumn(log, ctRemark);
  if (!column) return;
  const int width = column->width;
  DrawRangeItems(log, width, doc.DataLists.Remarks, [&](const TRemark& item, int middle) {
    log.Facade->DrawString(width / 2, middle, 18, item.Content);
  });
}

void DrawDateColumn(TDrawLog& log, const TBoringLogData& doc) {
  const TColumnSetting* column = BeginColumn(log, ctDate);
  if (!column) return;
  TZrDrawIF& f = *log.Facade;
  const int width = column->width;
  f.SetFontSizePt(log.PickBySize(7, 9));
  f.SetFontWidthRatio(100);
  int textWidth = width;
  // A column that touches the right edge of the log gives its texts a little less room than its
  // lines, which keep the full width.
  if (column->x0 + width >= log.LogWidth) textWidth -= log.PickBySize(150, 200);
  DrawDayTexts(log, doc.DataLists.DateDrillingInfos, 0, width, textWidth, log.PickBySize(250, 350));
}
