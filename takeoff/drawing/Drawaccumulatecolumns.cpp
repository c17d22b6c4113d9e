/*
 * Plots one boring against depth, column by column, and lists the symbols it uses in a legend. The
 * column methods draw relative to origins set at the top of the column area, so the column table,
 * the scale and the current boring must be in place first. Where entries crowd, the texts of the
 * depth, layer and hole columns are pushed down on leader lines, and test circles step to the
 * right. Pen, font and colours stay as the last method left them; the methods that draw in blue go
 * back to black at their end.
 */
#include "Drawaccumulatecolumns.h"

#include "Accumulatedata.h"
#include "Bedaccumulatesettingdata.h"
#include "Borhachif.h"
#include "Rocksoil.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {
// The pitch of wrapped text, 2.6 mm on paper. The block heights and the line positions both use
// it, so a change moves them together.
constexpr int kLineHeight = 260;
constexpr int kWrapLength = 7;

// A boundary of the depth column: a part's bottom with its thickness, or a diameter change
// without one.
struct TBoundaryRecord {
  TDepth Depth;
  // Stays without a value for a diameter change; DrawDepthColumn tests this to choose between the
  // short and the long boundary line.
  TFixFloat Thickness = NewAccumulateLength();
};

// The position of the name in the list's names, -1 when absent; its symbol, empty for -1.
int ItemIndex(const TAccumulateItemList& list, const QString& name) {
  // The match is exact, and of equal names the first one counts.
  return static_cast<int>(list.Names.indexOf(name));
}

QString ItemSymbol(const TAccumulateItemList& list, int index) {
  // The index is checked against the symbols themselves, so a name that has no symbol gives an
  // empty text instead of a read past the end.
  return index >= 0 && index < list.Symbols.size() ? list.Symbols[index] : QString();
}

// The integer mean of two scaled depths.
TDepth MeanDepth(const TDepth& upper, const TDepth& lower) {
  // The sum is taken in 64 bits because two large scaled depths could overflow an int; the halving
  // drops the remainder, so 100000 and 200001 give 150000.
  return TDepth(static_cast<int>((static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue()) / 2));
}
}  // namespace

// The tick distance in scaled depth units, 10000 being 0.1 m. With an inverse scale of 1/scale the
// limits keep ticks at least 0.8 mm apart up to 1:2500: at 1:250 a step of 20000 gives 80 paper
// units, and at 1:251 the next step gives 398.
int AccumulateTickStep(int scale) {
  if (scale <= 100) return 10000;
  if (scale <= 250) return 20000;
  if (scale <= 1000) return 100000;
  if (scale <= 2500) return 200000;
  return 1000000;
}

// Sixteen characters give pieces of 7, 7 and 2. An empty text gives no piece at all, which matches
// the zero height of AccumulateWrapHeight.
QStringList AccumulateWrapLines(const QString& text) {
  QStringList lines;
  for (qsizetype i = 0; i < text.size(); i += kWrapLength) lines.append(text.mid(i, kWrapLength));
  return lines;
}

// Rounds up to whole lines without building them: 15 characters make (15 + 6) / 7 = 3 lines, 780
// high. It must cut at the same length as AccumulateWrapLines, or blocks would be reserved at
// another height than their text takes.
int AccumulateWrapHeight(const QString& text) {
  return kLineHeight * static_cast<int>((text.size() + kWrapLength - 1) / kWrapLength);
}

// Both results are measured within one hole's own strip: the centre from its left edge, and the
// narrowest as a half-width, so the walls stand at centre minus and plus that value.
void AccumulateHoleGeometry(int holes, bool laboShown, int& center, int& narrowest) {
  // Rows for 1 to 9 holes; more take the last row's values.
  static constexpr int kShownCenter[] = {600, 600, 600, 500, 450, 400, 350, 300, 250};
  static constexpr int kShownNarrowest[] = {200, 200, 200, 200, 200, 150, 150, 150, 150};
  static constexpr int kHiddenCenter[] = {600, 600, 600, 600, 500, 450, 400, 350, 300};
  static constexpr int kHiddenNarrowest[] = {200, 200, 200, 200, 200, 200, 200, 150, 150};
  // A count of zero also ends here, which keeps the table index below from going negative.
  if (holes < 1 || holes > 9) {
    center = 250;
    narrowest = 150;
    return;
  }
  const auto i = static_cast<std::size_t>(holes - 1);
  center = laboShown ? kShownCenter[i] : kHiddenCenter[i];
  narrowest = laboShown ? kShownNarrowest[i] : kHiddenNarrowest[i];
}

// The colour goes with the position in the standard list. White, also given for the -1 of an
// unknown name, tells DrawSptColumn to leave the circle unfilled.
TColor AccumulateSptColor(int index) {
  switch (index) {
    case 0: return ZrRGB(200, 250, 250);
    case 1: return ZrRGB(255, 255, 0);
    case 2: return ZrRGB(250, 190, 140);
    case 3: return ZrRGB(250, 160, 150);
    case 4: return ZrRGB(192, 192, 192);
    default: return clWhite;
  }
}

void TDrawAccumulate::DrawDepthScale() {
  TZrDrawIF& d = *Facade;
  SetOrigin(kAccumulateGridLeft + Columns[acScale].Left, kAccumulateColumnTop);
  const std::int64_t step = AccumulateTickStep(Scale);
  for (std::int64_t k = 1;; ++k) {
    // Each tick is computed anew from its number in 64 bits, so rounding does not add up down the
    // axis. At 1:200 the step is 20000, and the fifth tick, a long one, marks 1 m at 5 mm on
    // paper.
    const int y = static_cast<int>(static_cast<double>(k * step) * InverseScale);
    if (y >= DepthAxisHeight) break;
    const bool longTick = k % 5 == 0;
    d.HLine(0, y, longTick ? 250 : 150);
    // The negative length draws the tick inwards from the grid's right edge.
    d.HLine(kAccumulateGridRight, y, longTick ? -150 : -100);
  }
}

void TDrawAccumulate::DrawLogColumn() {
  SetOrigin(kAccumulateGridLeft + Columns[acLog].Left, kAccumulateColumnTop);
  // The ranges are only registered here; DrawRanges paints them after the layers, which would
  // otherwise cover them.
  for (const TFaultFractureClass& range : CurrentData->fault_fracture)
    HachPainter->AddRange(range.CharacterCode, range.UpperDepth, range.Depth);
  // A layer stores just its lower depth, so the previous layer's bottom serves as its top. This
  // needs the layers in order of depth.
  TDepth top(0);
  for (const TAccumulateSoil& soil : CurrentData->rock_soils) {
    TRockSoil layer;
    layer.Depth = soil.Depth;
    layer.Name = soil.Text;
    TRockClassList list;
    list.Kind = soil.group_code;
    list.AddEntry(soil.class1);
    list.AddEntry(soil.class2);
    layer.AddRockClassList(list);
    HachPainter->DrawLayer(layer, top, soil.Depth, 0);
    top = soil.Depth;
  }
  HachPainter->DrawRanges();
}

void TDrawAccumulate::DrawDepthColumn() {
  TZrDrawIF& d = *Facade;
  SetOrigin(kAccumulateGridLeft + Columns[acDepth].Left, kAccumulateColumnTop);
  d.SetLineColor(clBlue);
  d.SetStandardFont(1);
  d.SetFontSizePt(6);

  // Parts are collected before diameter changes. A change at a depth already recorded adds
  // nothing, so the part's thickness is kept and the same change in two holes is written once.
  std::vector<TBoundaryRecord> records;
  for (const TAccumulateSoil& soil : CurrentData->rock_soils)
    for (const TAccumulateSoilSub& part : soil.subs) records.push_back({part.Depth, part.length});
  for (const TAccumulateBoring& hole : CurrentData->borings)
    for (const TDepthIntObject& pore : hole.pore_sizes) {
      const bool known = std::any_of(records.begin(), records.end(),
                                     [&](const TBoundaryRecord& r) { return r.Depth == pore.Depth; });
      if (!known) records.push_back({pore.Depth, NewAccumulateLength()});
    }
  // The records come from layers first and holes second; the loop below compares each label only
  // with the one before it and so needs them merged by depth.
  std::stable_sort(records.begin(), records.end(),
                   [](const TBoundaryRecord& a, const TBoundaryRecord& b) { return a.Depth < b.Depth; });

  const int depthWidth = Columns[acDepth].Width;                          // 800
  const int textRight = depthWidth - 50;                                  // 750
  const int thicknessCenter = Columns[acThickness].Center - Columns[acDepth].Left;  // 1100
  const int longEnd = Columns[acLayerName].Left - Columns[acDepth].Left;  // 2300
  const int knee = depthWidth + Columns[acThickness].Width;               // 1400
  int previous = 0;
  for (const TBoundaryRecord& r : records) {
    const int y = DepthToY(r.Depth);
    // Labels stay at least 177 apart, measured from where the previous label was really put. With
    // that label at 1000, a boundary at 1100 is written at 1177, and a next one at 1200 moves on
    // to 1354. Starting from 0 also keeps the first label clear of the column's top.
    const int e = y - previous <= 176 ? previous + 177 : y;
    const bool thick = !r.Thickness.IsNoValue();
    d.MoveTo(0, y);
    // For a pushed label the line dips to the text's height and returns to the true depth, so the
    // boundary still meets the neighbouring columns at its own place.
    if (e != y) {
      d.LineTo(50, e);
      d.LineTo(thick ? knee - 50 : textRight, e);
      if (thick) d.LineTo(knee, y);
    }
    d.LineTo(thick ? longEnd : depthWidth, y);
    d.DrawStringFit(textRight, e, depthWidth, 36, r.Depth.GetText());
    if (thick) d.DrawStringFit(thicknessCenter, e, Columns[acThickness].Width, 34, r.Thickness.GetText());
    previous = e;
  }
  d.SetLineColor(clBlack);
}

void TDrawAccumulate::DrawWrappedText(const QString& text, int percent, int x, int middleY, int fitWidth) {
  TZrDrawIF& d = *Facade;
  const QStringList pieces = AccumulateWrapLines(text);
  // The percent takes a line of its own and counts in the centring, so text and percent are
  // centred as one group.
  const int n = static_cast<int>(pieces.size()) + (percent < 100 ? 1 : 0);
  // The first line's middle: two lines around 1000 start at 1000 - 260 + 130 = 870, and the second
  // stands at 1130.
  int y = static_cast<int>(n * -0.5 * kLineHeight + middleY + 130);
  for (const QString& piece : pieces) {
    d.DrawStringFit(x, y, fitWidth, 18, piece);
    y += kLineHeight;
  }
  if (percent < 100) d.DrawStringFit(x + 700, y, fitWidth, 20, QString::number(percent) + u'%');
}

// UsedY carries the end of one block to the start of the next, so blocks never overlap even where
// the depths lie closer than the texts are high. Calls must therefore follow the order of depth,
// after DrawLayerTexts has reset UsedY.
int TDrawAccumulate::DrawClassBlock(const TAccumulateSoilSub& part, int depthY, std::optional<int> forcedEnd) {
  TZrDrawIF& d = *Facade;
  const int nameLeft = Columns[acLayerName].Left;
  const int rockCenter = Columns[acRockClass].Center - nameLeft;  // 1750
  const int soilCenter = Columns[acSoilClass].Center - nameLeft;  // 2750
  const int soilWidth = Columns[acSoilClass].Width;               // 1500

  const int top = UsedY;
  const int h1 = AccumulateWrapHeight(part.type1);
  // A share under 100 without a second class counts as a single class and is drawn without its
  // percent.
  const bool two = part.type1_per <= 99 && !part.type2.isEmpty();
  int needed = h1, firstGroup = 0, secondHalf = 0;
  if (two) {
    const int h2 = AccumulateWrapHeight(part.type2);
    // Both texts, a percent line of 260 for each and 40 more. Two one-line classes need 260 + 260
    // + 560 = 1080; in a block from 0 to 1080 their groups are centred at 240 and 840.
    needed = h1 + h2 + 560;
    firstGroup = h1 + kLineHeight;
    secondHalf = (h2 + kLineHeight) / 2;
  }
  // The depth difference turns negative when earlier blocks already ran past this boundary; the
  // text's own height then decides.
  int height = std::max(needed, depthY - top);
  // The forced end is a lower limit, not a cut: a taller text still runs past it, and the caller
  // has to go on with the returned end.
  if (forcedEnd) height = std::max(top + height, *forcedEnd) - top;
  const int middle = top + height / 2;
  if (!part.rock_class.isEmpty())
    d.DrawStringFit(rockCenter, middle, Columns[acRockClass].Width, 18, part.rock_class);
  if (two) {
    DrawWrappedText(part.type1, part.type1_per, soilCenter, middle - needed / 2 + firstGroup / 2 - 20, soilWidth);
    d.SetFontColor(clRed);
    DrawWrappedText(part.type2, 100 - part.type1_per, soilCenter, middle + needed / 2 - secondHalf + 20, soilWidth);
    d.SetFontColor(clBlack);
  } else {
    DrawWrappedText(part.type1, 100, soilCenter, middle, soilWidth);
  }
  UsedY = top + height;
  if (forcedEnd) return UsedY;

  const int* o = LayerTextOffsets;
  // The boundary starts and ends at its true depth. Where the text ran past it, the line drops to
  // the block's end between the class columns' edges and comes back up.
  d.MoveTo(o[1], depthY);
  if (depthY < UsedY) {
    d.LineTo(o[2], UsedY);
    d.LineTo(o[4], UsedY);
  }
  d.LineTo(o[3], depthY);
  return UsedY;
}

void TDrawAccumulate::DrawLayerTexts() {
  TZrDrawIF& d = *Facade;
  SetOrigin(kAccumulateGridLeft + Columns[acLayerName].Left, kAccumulateColumnTop);
  d.SetStandardFont(1);
  d.SetFontSizePt(7);
  d.SetLineWidth(1);
  d.SetLineColor(clBlue);
  const int nameCenter = Columns[acLayerName].Center - Columns[acLayerName].Left;   // 750
  const int nameWidth = Columns[acSoilClass].Left - Columns[acLayerName].Left;      // 2000
  const int* o = LayerTextOffsets;

  // Between layers UsedY and previousEnd are equal, so the name blocks and the class blocks of
  // each layer start on the same line.
  UsedY = 0;
  int previousEnd = 0;
  for (const TAccumulateSoil& soil : CurrentData->rock_soils) {
    const std::size_t parts = soil.subs.size();
    // The last part is left out because its block must also reach the end of the layer name.
    // Writing i + 1 < parts keeps the unsigned count from wrapping when a layer has no parts.
    for (std::size_t i = 0; i + 1 < parts; ++i) DrawClassBlock(soil.subs[i], DepthToY(soil.subs[i].Depth), std::nullopt);
    const int yb = DepthToY(soil.Depth);
    // The name block is as high as its text or as the depth left to the layer's bottom, whichever
    // is more. From 0, a boundary at 200 and a name of ten characters end at 520.
    const int t = std::max(AccumulateWrapHeight(soil.Text), yb - previousEnd);
    int end = previousEnd + t;
    if (parts > 0) {
      // The last part takes the layer's bottom, not its own depth, and may push the end further
      // down.
      end = DrawClassBlock(soil.subs.back(), yb, end);
    } else {
      // A layer without parts (an own ground-class list gives none) takes its name block alone.
      end = std::max(end, UsedY);
      UsedY = end;
    }
    // The name waits for the class blocks, since their height can still move the end it is centred
    // on.
    DrawWrappedText(soil.Text, 100, nameCenter, previousEnd + (end - previousEnd) / 2, nameWidth);
    d.MoveTo(0, yb);
    if (yb < end) {
      d.LineTo(o[0], end);
      d.LineTo(o[4], end);
    }
    d.LineTo(o[3], yb);
    previousEnd = end;
  }
  d.SetLineColor(clBlack);
}

void TDrawAccumulate::DrawHoleColumn() {
  TZrDrawIF& d = *Facade;
  const bool labo = SettingData->show_labo_test;
  const int n = static_cast<int>(CurrentData->borings.size());
  const int w = HoleColumnWidth;
  int c = 0, b0 = 0;
  AccumulateHoleGeometry(n, labo, c, b0);

  // The diameters of all holes are ranked together, so equal diameters get equal walls in every
  // hole. Widths show the rank, not the true proportion.
  std::vector<int> diameters;
  for (const TAccumulateBoring& hole : CurrentData->borings)
    for (const TDepthIntObject& pore : hole.pore_sizes) diameters.push_back(pore.Value);
  std::sort(diameters.begin(), diameters.end());
  diameters.erase(std::unique(diameters.begin(), diameters.end()), diameters.end());
  const int m = static_cast<int>(diameters.size());
  // Each rank widens the section by 100 until the widest would reach the hole's left edge; then
  // the room is shared out. With centre 600 and narrowest 200, three diameters give half-widths of
  // 200, 300 and 400, while six use steps of 400 / 5 = 80. Testing for two diameters first keeps
  // the divisor from being zero.
  const int step = m >= 2 && 100 * (m - 1) >= c - b0 ? (c - b0) / (m - 1) : 100;
  // The half-width of a diameter; one that no entry has takes the narrowest walls.
  const auto halfWidth = [&](int diameter) {
    const auto it = std::lower_bound(diameters.begin(), diameters.end(), diameter);
    if (it == diameters.end() || *it != diameter) return b0;
    return b0 + static_cast<int>(it - diameters.begin()) * step;
  };
  const int holesLeft = kAccumulateGridLeft + Columns[acHoles].Left;

  d.SetLineWidth(5);
  for (int i = 0; i < n; ++i) {
    SetOrigin(holesLeft + i * w, kAccumulateColumnTop);
    int a = 0, left = 0, right = 0;
    bool first = true;
    for (const TDepthIntObject& pore : CurrentData->borings[static_cast<std::size_t>(i)].pore_sizes) {
      const int y = DepthToY(pore.Depth);
      const int hw = halfWidth(pore.Value);
      // From the second section on, short horizontal lines join the old walls to the new ones at
      // the depth of the change. The first section has no walls above it to join.
      if (!first) {
        d.MoveTo(left, a);
        d.LineTo(c - hw, a);
        d.MoveTo(right, a);
        d.LineTo(c + hw, a);
      }
      left = c - hw;
      right = c + hw;
      d.VLine(left, a, y - a);
      d.VLine(right, a, y - a);
      if (pore.Value == kNoValueInt) {
        // A section without a diameter in its log reads 孔径 over 不明, fitted between its walls.
        d.DrawStringFit(c, (a + y) / 2 - 20, 2 * hw - 40, 34, u"孔径"_s);
        d.DrawStringFit(c, (a + y) / 2 + 20, 2 * hw - 40, 10, u"不明"_s);
      } else {
        d.DrawString(c, (a + y) / 2 - 20, 34, u"φ"_s);
        d.DrawString(c, (a + y) / 2 + 20, 10, QString::number(pore.Value));
      }
      a = y;
      first = false;
    }
    // The bottom is closed at the last depth; a hole without sections has no walls and gets no
    // line.
    if (!first) {
      d.MoveTo(left, a);
      d.LineTo(right, a);
    }
  }

  d.SetStandardFont(1);
  d.SetFontSizePt(6);
  d.SetFontColor(clBlue);
  d.SetLineColor(clBlue);
  d.SetLineWidth(1);
  const int textWidth = std::max(500, w - 1200);
  const int textRight = w - 50;
  const std::vector<TAccumulateBoringRow>& rows = BoringTree.rows;
  // Here r is the end of the previous quantity text within the hole. It restarts whenever the hole
  // changes, so the rows of one hole must stand together in the tree.
  int current = -1, r = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const TAccumulateBoringRow& row = rows[k];
    if (row.entry_index != current) {
      SetOrigin(holesLeft + row.entry_index * w, kAccumulateColumnTop);
      r = 0;
      current = row.entry_index;
    }
    const int y = DepthToY(row.lower_depth);
    const int hw = halfWidth(row.pore_size);
    const int left = c - hw, right = c + hw;
    // Walls as wide as the strip leave no room for a line on the left.
    if (left > 0) {
      d.MoveTo(0, y);
      d.LineTo(left, y);
    }
    int h = y - r;
    // A continued row is written together with its successor, its own quantity above and the next
    // one in red below. Skipping that successor keeps it from being drawn twice; its depth and
    // diameter are not used here.
    if (row.continued && k + 1 < rows.size()) {
      h = std::max(h, 500);
      d.DrawStringFit(textRight, r + h / 2 - 20, textWidth, 36, row.quantity.GetText());
      d.SetFontColor(clRed);
      d.DrawStringFit(textRight, r + h / 2 + 20, textWidth, 12, rows[k + 1].quantity.GetText());
      d.SetFontColor(clBlue);
      ++k;
    } else {
      h = std::max(h, 300);
      d.DrawStringFit(textRight, r + h / 2, textWidth, 20, row.quantity.GetText());
    }
    d.MoveTo(right, y);
    // As h is at least y - r, the block never ends above the segment's depth, and the other branch
    // means they coincide. With r at 0 and a depth of 200, the text takes 300 and its leader bends
    // down; a next depth of 450 then ends at 600.
    if (y < r + h) {
      d.LineTo(right + 50, y);
      d.LineTo(right + 150, r + h);
      d.LineTo(w, r + h);
      r += h;
    } else {
      d.LineTo(w, y);
      r = y;
    }
  }
  // The test columns drawn with circles set no line or font colour of their own, so blue left here
  // would carry over into them.
  d.SetLineColor(clBlack);
  d.SetFontColor(clBlack);
}

void TDrawAccumulate::DrawSptColumn() {
  TZrDrawIF& d = *Facade;
  const TAccumulateItemList& list = SettingData->soil_type_spt;
  SetOrigin(kAccumulateGridLeft + Columns[acSpt].Left, kAccumulateColumnTop);
  d.SetStandardFont(1);
  d.SetFontSizePt(7);
  // Leaves room for the circle's radius of 200 at the right edge.
  const int limit = Columns[acSpt].Width - 200;
  // The start at -400 lets a first mark at depth 0 count as free, so it stands at the left.
  int previousY = -400, previousX = 250;
  for (const TAccumulateSPT& spt : CurrentData->spts) {
    const int index = ItemIndex(list, spt.accumulate_soil);
    const QString symbol = ItemSymbol(list, index);
    const int y = (DepthToY(spt.UpperDepth) + DepthToY(spt.Depth)) / 2;
    int x = 250;
    // Circles are 400 across, so marks closer than that step right by a full diameter and return
    // to 250 when the column is used up. A column 1500 wide takes 250, 650 and 1050, then 250
    // again.
    if (y - previousY <= 399 && previousX + 400 <= limit) x = previousX + 400;
    const TColor fill = AccumulateSptColor(index);
    // The fill colours belong to positions in the standard list, so marks from any other list stay
    // open circles, as do those without a symbol.
    if (list.SetKind != kItemListStandard || symbol.isEmpty() || fill == clWhite) {
      d.Circle(x, y, 200, false);
    } else {
      d.SetBrushColor(fill);
      d.Circle(x, y, 200, true);
    }
    if (!symbol.isEmpty()) d.DrawString(x, y, 18, symbol);
    previousY = y;
    previousX = x;
  }
}

namespace {
// One item of the in-situ test, sampling or laboratory-test column at its mean depth.
template <class TItem>
std::vector<TDepthTextObject> MarkItems(const std::vector<TItem>& items, const TAccumulateItemList& list) {
  std::vector<TDepthTextObject> marks;
  for (const TItem& item : items) {
    TDepthTextObject mark;
    mark.Depth = MeanDepth(item.UpperDepth, item.Depth);
    // A test whose name is not in the list keeps its mark with an empty text: its circle is drawn,
    // but no symbol.
    mark.Text = ItemSymbol(list, ItemIndex(list, item.accumulate_test));
    marks.push_back(mark);
  }
  return marks;
}

// DrawMarkColumn compares each mark only with the one before, so crowding shows only in depth
// order. Marks at equal depth keep their stored order.
void SortByDepth(std::vector<TDepthTextObject>& marks) {
  std::stable_sort(marks.begin(), marks.end(),
                   [](const TDepthTextObject& a, const TDepthTextObject& b) { return a.Depth < b.Depth; });
}
}  // namespace

void TDrawAccumulate::DrawSiteTestColumn() {
  std::vector<TDepthTextObject> marks = MarkItems(CurrentData->site_tests, SettingData->site_test);
  SortByDepth(marks);
  DrawMarkColumn(acSiteTest, marks);
}

void TDrawAccumulate::DrawSamplingColumn() {
  std::vector<TDepthTextObject> marks = MarkItems(CurrentData->samplings, SettingData->sampling);
  SortByDepth(marks);
  DrawMarkColumn(acSampling, marks);
}

void TDrawAccumulate::DrawMarkColumn(int column, const std::vector<TDepthTextObject>& marks) {
  TZrDrawIF& d = *Facade;
  const TAccumulateColumn& col = Columns[static_cast<std::size_t>(column)];
  d.SetStandardFont(1);
  d.SetFontSizePt(7);
  SetOrigin(kAccumulateGridLeft + col.Left, kAccumulateColumnTop);
  const int limit = col.Width - 200;
  int previousY = -400, x = 250;
  for (const TDepthTextObject& mark : marks) {
    const int y = DepthToY(mark.Depth);
    // The distance is taken to the previous mark alone, whatever its place across the column.
    // Marks at 0, 300 and 600 step right twice, although the third would clear the first.
    if (y - previousY > 399) {
      x = 250;
    } else {
      x += 400;
      if (x > limit) x = 250;
    }
    d.Circle(x, y, 200, false);
    if (!mark.Text.isEmpty()) d.DrawString(x, y, 18, mark.Text);
    previousY = y;
  }
}

void TDrawAccumulate::DrawLaboTestColumn() {
  TZrDrawIF& d = *Facade;
  const TLaboTestStore& store = SettingData->labo_test_store;
  // The store keeps the decision of the last boring collected; a boring drawn that is split
  // itself shows its split symbols whatever the others are.
  const bool split = store.SplitParticleSize || TLaboTestStore::IsParticleSizeSplit(*CurrentData);
  std::vector<TDepthTextObject> lines;
  for (const TAccumulateSampling& sampling : CurrentData->samplings) {
    if (sampling.tests.empty()) continue;
    QString line;
    for (const TAccumulateSampleTest& test : sampling.tests) {
      QString symbol;
      const int type = test.particle_size_test_type;
      // With the split in force, a sieve-only test looks up just the sieve name and a
      // sedimentation-only test just the other; any other set type asks for both. A type that is
      // not set keeps the plain name.
      if (split && type != kParticleSizeNotSet) {
        const QString s = type != kParticleSizeSieve ? store.GetShortGraph(test.test + u"(沈降)"_s) : QString();
        const QString f = type != kParticleSizeSedimentation ? store.GetShortGraph(test.test + u"(フルイ)"_s) : QString();
        // Both names merge into one by replacing the last character of the sedimentation name:
        // 粒度(沈降) would become 粒度(沈降・フルイ). This relies on that name ending in its closing bracket.
        if (!s.isEmpty() && !f.isEmpty()) symbol = s.chopped(1) + u"・フルイ)"_s;
        else symbol = s.isEmpty() ? f : s;
      } else {
        symbol = store.GetShortGraph(test.test);
      }
      // Tests without a short name leave no stray comma, and a sample with none at all is dropped
      // below.
      if (symbol.isEmpty()) continue;
      if (!line.isEmpty()) line += u',';
      line += symbol;
    }
    if (line.isEmpty()) continue;
    TDepthTextObject item;
    item.Depth = MeanDepth(sampling.UpperDepth, sampling.Depth);
    item.Text = line;
    lines.push_back(item);
  }
  SortByDepth(lines);
  d.SetStandardFont(1);
  d.SetFontSizePt(7);
  SetOrigin(kAccumulateGridLeft + Columns[acLaboTest].Left, kAccumulateColumnTop);
  const int fit = Columns[acLaboTest].Width - 200;
  for (const TDepthTextObject& item : lines) d.DrawStringFit(100, DepthToY(item.Depth), fit, 17, item.Text);
}

QString TDrawAccumulate::MakeLegendLine(std::vector<int> indices, const TAccumulateItemList& list,
                                        const QString& title) const {
  // The list is the method's own copy, so sorting leaves the caller's untouched. Indices 2, 0, 2
  // give the entries of 0 and 2 once each, in list order whatever the tree's order was.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  if (indices.empty()) return QString();
  QStringList entries;
  for (int i : indices)
    if (i >= 0 && i < list.Names.size()) entries.append(ItemSymbol(list, i) + u':' + list.Names[i]);
  return u' ' + title + u' ' + entries.join(u',');
}

void TDrawAccumulate::DrawLegend() {
  TZrDrawIF& d = *Facade;
  SetOrigin(kAccumulateGridLeft, kAccumulateHeaderTop + ColumnAreaHeight);
  // The symbols are gathered from the keys of the counting tree, not from the boring's records.
  // For the SPT item the classes are its children; other items give their own key, while nodes of
  // kind 2 pass on their children's keys, and only under keys 0 and 3.
  std::vector<int> spt, site, sampling;
  for (const auto& group : TestSamplingTree.children) {
    if (group->key == 1) {
      for (const auto& child : group->children) sampling.push_back(child->key);
    } else if (group->key == 0) {
      for (const auto& p : group->children) {
        if (p->kind != 2 && p->key == kAccumulateSptItemKey) {
          for (const auto& child : p->children) spt.push_back(child->key);
        } else if (p->kind != 2) {
          site.push_back(p->key);
        } else if (p->key == 0 || p->key == 3) {
          for (const auto& child : p->children) site.push_back(child->key);
        }
      }
    }
  }
  const QString lines[3] = {MakeLegendLine(spt, SettingData->soil_type_spt, u"標準貫入試験"_s),
                            MakeLegendLine(site, SettingData->site_test, u"原位置試験"_s),
                            MakeLegendLine(sampling, SettingData->sampling, u"サンプリング"_s)};
  d.SetStandardFont(2);
  d.SetFontSizePt(6);
  QString head = u"凡例"_s;
  int y = 150;
  for (const QString& line : lines) {
    if (line.isEmpty()) continue;
    d.DrawStringFit(0, y, 17700, 17, head + line);
    // The heading goes to the first line that is really drawn, whichever of the three it is. Later
    // lines get two full-width spaces in its place, and a skipped line takes up no height.
    head = u"　　"_s;
    y += 250;
  }
}
