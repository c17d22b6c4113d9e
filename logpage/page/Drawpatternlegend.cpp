/*
 * Lays out and draws the pattern legend from y downwards and moves y to its end. DrawPatternLegend
 * picks the title, passes y to one of the two table functions, then places one grid block for each
 * hatch list that has rows. The classification table may itself call the extended table, so a
 * single run reaches that one by one way or the other, not both. Heights are worked out apart from
 * the drawing, so a null Facade yields the same y as a real one; anything that adds height has to
 * be counted outside the Facade checks.
 */
#include "Drawpatternlegend.h"

#include "Boringhachdata.h"
#include "Columncatalogue.h"
#include "Drawhachif.h"
#include "Drawlegends.h"
#include "Hachcorrection.h"
#include "Legendsetting.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kPatternItem = 0;
constexpr int kExtendedItem = 1;

// A null Setting counts as the item being off, so code that got true here goes on to read
// legends.Setting without a check of its own.
bool IsItemOn(const TDrawLegends& legends, int kind) {
  return legends.Setting && IsLegendItemOn(legends.Setting->legend_setting, kind);
}

// DrawClassificationTable asks this as well, because the answer decides where that table ends and
// where its note stands.
bool ExtendedShown(const TDrawLegends& legends) {
  return IsItemOn(legends, kExtendedItem) && legends.Setting->log.expand_decoration;
}

// The caption index of the title and whether the log type has the classification table.
void TitleOf(int logType, int& title, bool& table) {
  // Title 5 serves the 2015 soil types and also each log type not listed, but only the former
  // bring the table with it. The caller can still turn the table on afterwards.
  switch (logType) {
    case ltRockOldJacic: title = 1; table = false; break;
    case ltSoilOldJacic: title = 2; table = true; break;
    case ltSlideOld: title = 3; table = false; break;
    case ltRock2015: title = 4; table = false; break;
    case ltSoilAll2015:
    case ltSoilSpt2015: title = 5; table = true; break;
    case ltSlideAll2015:
    case ltSlideSpt2015: title = 6; table = false; break;
    default: title = 5; table = false; break;
  }
}

// Rock-hardness entries the classification table explains.
bool IsTableRockCode(std::int32_t code) {
  // These codes are also the first three entries of kRockRows; the two places have to agree, or a
  // pattern would show twice or not at all.
  return code == 999010002 || code == 999010003 || code == 999010004;
}

// Null when there is no lookup or no hatch data behind it. The callers then leave the pattern cell
// empty, while the row's name is still written.
const TBoringHachItem* FindRock(const TDrawLegends& legends, std::int32_t code) {
  if (!legends.HachData || !legends.HachData->GetHachData()) return nullptr;
  return legends.HachData->GetHachData()->FindItem(1, code);
}

// One table row: the code looked up in category 1 and the GetSoilLegendText index of its name.
struct TCodeRow {
  std::int32_t code;
  int text;
};
// The position in the array is the row in the first group: 532110000 at index 4 lands in the fifth
// row with text 12. The nine entries match rowCounts[0].
constexpr std::array<TCodeRow, 9> kSoilRows{{{531111000, 8}, {531100000, 9}, {531211000, 10},
                                            {531200000, 11}, {532110000, 12}, {532120000, 13},
                                            {532200000, 14}, {532300000, 15}, {533100000, 16}}};
// Fills rows 0 to 10 of the third group. The names there are read as text 32 + row, so the order
// must follow the texts: 510000010 at index 3 stands beside text 35.
constexpr std::array<TCodeRow, 11> kRockRows{{{999010002, 32}, {999010003, 33}, {999010004, 34},
                                             {510000010, 35}, {540130000, 36}, {540131000, 37},
                                             {540140000, 38}, {540120000, 39}, {540121000, 40},
                                             {540122000, 41}, {540111000, 42}}};

// The group counts from 0 and must stay within 0 to 2, the extent of the ordinal list: 2 gives
// "3rd. category" or 第3分類. Without a Setting the Japanese form is used.
QString GroupCaption(const TDrawLegends& legends, int group) {
  if (legends.Setting && legends.Setting->output_lang == olEnglish) {
    static const char* const kOrdinals[] = {"1st.", "2nd.", "3rd."};
    return QString::fromLatin1(kOrdinals[group]) + QStringLiteral(" category");
  }
  return QStringLiteral("第") + QString::number(group + 1) + QStringLiteral("分類");
}

}  // namespace

void DrawPatternLegend(const TDrawLegends& legends, int x, int& y) {
  if (!IsItemOn(legends, kPatternItem)) return;
  TZrDrawIF* f = legends.Facade;
  int title = 5;
  bool table = false;
  TitleOf(legends.Setting->log_type, title, table);
  const THachCorrection* hach = legends.HachData;
  // Becomes true only with a lookup present, so the block loop further down can read hach without
  // testing it again. A null list and an empty one both count as no patterns.
  bool hasPatterns = false;
  if (hach) {
    for (int category = 1; category <= 4; ++category) {
      const auto* used = hach->GetUsed(category);
      if (used && !used->empty()) hasPatterns = true;
    }
    // Overrides the log type: ltRock2015 with soil codes keeps title 4 but gets the table.
    if (hach->HasSoil()) table = true;
  }
  // An extended table on its own gets no title. The smaller size set last stays in force for the
  // block texts.
  if (f && (hasPatterns || table)) {
    f->SetFontSizePt(legends.PickPt(7, 9));
    f->SetStandardFont(2);
    f->DrawString(x, y, 17, GetLegendCaptionText(title));
    f->SetFontSizePt(legends.PickPt(6, 8));
  }
  if (table) {
    DrawClassificationTable(legends, x, y);
  } else if (legends.Setting->log.expand_decoration) {
    // Makes room for the caption the extended table writes above its top line. The shift comes
    // before the call, so it stays in y even when legend item 1 is off and the call returns at
    // once.
    y += legends.Pick(400, 700);
    DrawExtendedClassificationTable(legends, x, y);
  }
  if (!hasPatterns) {
    y += legends.Pick(150, 200);
    return;
  }

  // nameW and patW add up to blockW in both sizes (1500 + 600 = 2100, 2000 + 800 = 2800), and half
  // is half of rowH. Grid lines, hatch cells and texts line up only while that holds.
  const int nameW = legends.Pick(1500, 2000), patW = legends.Pick(600, 800);
  const int blockW = legends.Pick(2100, 2800), header = legends.Pick(300, 400);
  const int headerText = legends.Pick(150, 200), rowH = legends.Pick(330, 500);
  const int half = legends.Pick(165, 250);
  int yTop = y + legends.Pick(400, 700);
  int bottom = yTop;
  int xCur = x;
  bool any = false;
  for (int list = 0; list < 4; ++list) {
    std::vector<const TBoringHachItem*> rows;
    // The three table codes are dropped on HasSoil, not on the table flag: a soil log type that
    // has met no soil codes shows the table and still lists them here.
    if (const auto* used = hach->GetUsed(list + 1)) {
      for (const TBoringHachItem* entry : *used)
        if (entry && !(list == 0 && hach->HasSoil() && IsTableRockCode(entry->code)))
          rows.push_back(entry);
    }
    // A list without rows takes no space; the next block moves into its place.
    if (rows.empty()) continue;
    const int n = static_cast<int>(rows.size());
    const int h = header + n * rowH;
    if (f) {
      f->SetStandardFont(2);
      f->DrawStringFit(xCur + nameW / 2, yTop + headerText, nameW, 18, GetLegendCaptionText(11));
      f->DrawStringFit(xCur + nameW + patW / 2, yTop + headerText, patW, 18,
                       GetLegendCaptionText(12));
      // The hatches come before the grid lines, so the lines are drawn over the cell edges.
      if (TDrawHachIF* drawer = legends.HachDrawer) {
        for (int r = 0; r < n; ++r) {
          const int t = yTop + header + r * rowH;
          drawer->DrawHach(*rows[static_cast<std::size_t>(r)],
                           TZrRect{xCur + nameW, t, xCur + blockW, t + rowH}, false, 0);
        }
      }
      f->DrawString(xCur + blockW / 2, yTop - 20, 34, GetLegendCaptionText(7 + list));
      f->HLine(xCur, yTop, blockW);
      f->HLine(xCur, yTop + header, blockW);
      f->HLine(xCur, yTop + h, blockW);
      for (int r = 1; r < n; ++r) f->HLine(xCur, yTop + header + r * rowH, blockW);
      f->VLine(xCur, yTop, h);
      f->VLine(xCur + nameW, yTop, h);
      f->VLine(xCur + blockW, yTop, h);
      f->SetStandardFont(1);
      for (int r = 0; r < n; ++r)
        f->DrawStringFit(xCur + nameW / 2, yTop + header + r * rowH + half, nameW, 18,
                         rows[static_cast<std::size_t>(r)]->name);
    }
    // Blocks differ in height, so the lowest end counts. In the small size five rock rows end at
    // 300 + 5 * 330 = 1950, while two metamorphic rows (960), the one-row distance (330) and one
    // form row (630) end at 1920; bottom is then yTop + 1950.
    bottom = std::max(bottom, yTop + h);
    any = true;
    // xCur stays put here, which keeps the fourth list in the same column. If the third list is
    // empty, this is not reached and the fourth stands at the top beside the others.
    if (list == 2)
      yTop = yTop + h + rowH;  // the metamorphic form goes under the metamorphic rock
    else
      xCur += blockW + 200;
  }
  // The second branch is for lists that held entries of which none was left to show; y then grows
  // by 200 or 300.
  y = any ? bottom + legends.Pick(100, 150) : y + 2 * legends.Pick(100, 150);
}

void DrawExtendedClassificationTable(const TDrawLegends& legends, int x, int& y) {
  if (!ExtendedShown(legends)) return;
  const int c1 = legends.Pick(350, 550), c2 = legends.Pick(1500, 2000), c3 = legends.Pick(600, 800);
  const int w = c1 + c2 + c3, xP = x + c1 + c2;
  const int header = legends.Pick(300, 400), headerText = legends.Pick(150, 200);
  const int rowH = legends.Pick(330, 500), half = legends.Pick(165, 250);
  const int y0 = y;
  // Moves y before the Facade check so that measuring gets the height too. In the small size 150 +
  // 6 * 330 = 2130, while the frame is 300 + 5 * 330 = 1950, which leaves 180 free below it.
  y += headerText + 6 * rowH;
  TZrDrawIF* f = legends.Facade;
  if (!f) return;

  f->SetStandardFont(2);
  f->SetFontSizePt(legends.PickPt(6, 8));
  f->DrawStringFit(x + c1 / 2, y0 + headerText, c1, 18, GetSoilLegendText(0));
  f->DrawStringFit(x + c1 + c2 / 2, y0 + headerText, c2, 18, GetSoilLegendText(1));
  f->DrawStringFit(x + c1 + c2 + c3 / 2, y0 + headerText, c3, 18, GetSoilLegendText(2));
  f->SetStandardFont(3);
  f->DrawString(x + c1 / 2, y0 + header + 3 * rowH / 2, 18, GetSoilLegendText(46));

  const int rowsTop = y0 + header;
  // Rows count from 1 here, unlike the cells of the classification table, which count from 0.
  auto rowRect = [&](int row) {
    return TZrRect{xP, rowsTop + (row - 1) * rowH, x + w, rowsTop + row * rowH};
  };
  if (TDrawHachIF* drawer = legends.HachDrawer) {
    // The weathering lines are drawn at a fixed scale, the marks at the layout's hatch size. The
    // latter scale stays set in the drawer on return.
    drawer->SetHachScale(1.0);
    for (int row = 1; row <= 3; ++row) drawer->DrawWeatheringLines(row + 1, rowRect(row));
    drawer->SetHachScale(legends.Setting->log.hach_size * 0.1);
    THachMarkFlags first, second;
    second[9] = true;  // pumice
    drawer->DrawMarks(first, second, rowRect(4));
    // Without this the tuff cell would show the pumice mark as well.
    second.Clear();
    first[10] = true;  // tuffaceous
    drawer->DrawMarks(first, second, rowRect(5));
  }

  f->SetStandardFont(1);
  f->DrawString(x + w / 2, y0 - 20, 34, GetSoilLegendText(47));
  f->HLine(x, y0, w);
  // Ends after three rows: the first column belongs to the weathering rows, and in the last two
  // rows it runs together with the name column.
  f->VLine(x + c1, y0, header + 3 * rowH);
  f->VLine(x, y0, header + 5 * rowH);
  f->VLine(xP, y0, header + 5 * rowH);
  f->VLine(x + w, y0, header + 5 * rowH);
  f->HLine(x, rowsTop, w);
  for (int k = 1; k <= 2; ++k) f->HLine(x + c1, rowsTop + k * rowH, w - c1);
  for (int k = 3; k <= 5; ++k) f->HLine(x, rowsTop + k * rowH, w);
  for (int k = 1; k <= 5; ++k)
    f->DrawStringFit(x + c1 + c2 / 2, rowsTop + half + (k - 1) * rowH, c2, 18,
                     GetSoilLegendText(47 + k));
}

void DrawClassificationTable(const TDrawLegends& legends, int x, int& y) {
  const int catW = legends.Pick(350, 550), nameW = legends.Pick(1500, 2000);
  const int patW = legends.Pick(600, 800), groupW = catW + nameW + patW;
  const int groupStep = groupW + 200;
  const int top = y + legends.Pick(400, 700);
  const int hdrH = legends.Pick(300, 400), hdrText = legends.Pick(150, 200);
  const int rowH = legends.Pick(330, 500), half = legends.Pick(165, 250);
  const int gap = legends.Pick(200, 300);
  const int rowsTop = top + hdrH;

  // Where both passes end and where the note stands: under the fifteen rows, centred in the
  // gap; or, with the extended table below the first group, where that table ends.
  int yEnd = rowsTop + 15 * rowH + gap;
  int noteY = rowsTop + 15 * rowH + gap / 2;
  // In the small size the rows start at y + 700, so without the extended table yEnd is y + 700 +
  // 4950 + 200 = y + 5850 and the note stands at y + 5750. With it, the extended table starts at y
  // + 400 + 3630 = y + 4030, 360 below the nine rows of the first group, and the call moves yEnd
  // on to y + 6160.
  if (ExtendedShown(legends)) {
    yEnd = top + 11 * rowH;
    DrawExtendedClassificationTable(legends, x, yEnd);
    noteY = yEnd;
  }
  y = yEnd;
  TZrDrawIF* f = legends.Facade;
  if (!f) return;

  // In the small size a group is 350 + 1500 + 600 = 2450 wide and the next starts 2650 further
  // right. The extended table has the same width as a group, so it fits under the first.
  const int lefts[3] = {x, x + groupStep, x + 2 * groupStep};
  const int rowCounts[3] = {9, 15, 14};
  f->SetFontSizePt(legends.PickPt(6, 8));
  for (int left : lefts) {
    f->DrawStringFit(left + catW / 2, top + hdrText, catW, 18, GetSoilLegendText(0));
    f->DrawStringFit(left + catW + nameW / 2, top + hdrText, nameW, 18, GetSoilLegendText(1));
    f->DrawStringFit(left + groupW - patW / 2, top + hdrText, patW, 18, GetSoilLegendText(2));
  }

  auto cell = [&](int group, int row) {  // row from 0
    const int l = lefts[group] + catW + nameW;
    return TZrRect{l, rowsTop + row * rowH, lefts[group] + groupW, rowsTop + (row + 1) * rowH};
  };
  if (TDrawHachIF* drawer = legends.HachDrawer) {
    for (std::size_t r = 0; r < kSoilRows.size(); ++r)
      if (const TBoringHachItem* item = FindRock(legends, kSoilRows[r].code))
        drawer->DrawHach(*item, cell(0, static_cast<int>(r)), false, 0);
    // The fifteen mark rows run over two flag sets: rows 0 to 5 set first[1] to first[6], rows 6
    // to 14 set second[0] to second[8]. Both sets are new in each round, so a cell shows one mark.
    for (int r = 0; r < 15; ++r) {
      THachMarkFlags first, second;
      if (r < 6)
        first[r + 1] = true;
      else
        second[r - 6] = true;
      drawer->DrawMarks(first, second, cell(1, r));
    }
    for (std::size_t r = 0; r < kRockRows.size(); ++r)
      if (const TBoringHachItem* item = FindRock(legends, kRockRows[r].code))
        drawer->DrawHach(*item, cell(2, static_cast<int>(r)), false, 0);
    // The last three rows have no hatch code and are drawn as plain line patterns.
    drawer->DrawDiagonal(cell(2, 11));
    drawer->DrawDoubleDiagonal(cell(2, 12));
    drawer->DrawDoubleCross(cell(2, 13));
  }

  f->SetStandardFont(1);
  for (int g = 0; g < 3; ++g) {
    const int l = lefts[g], rows = rowCounts[g];
    f->DrawString(l + groupW / 2, top - 20, 34, GroupCaption(legends, g));
    f->HLine(l, top, groupW);
    f->HLine(l, rowsTop, groupW);
    f->HLine(l, rowsTop + rows * rowH, groupW);
    if (g < 2) {
      for (int k = 1; k < rows; ++k) f->HLine(l + catW, rowsTop + k * rowH, groupW - catW);
      f->VLine(l + catW, top, rows * rowH + hdrH);
    } else {
      for (int k = 1; k <= 13; ++k) {
        const int yk = rowsTop + k * rowH;
        if (k == 4 || k >= 11)
          f->HLine(l, yk, groupW);
        else if (k <= 2)
          f->HLine(l + 2 * catW, yk, groupW - 2 * catW);
        else
          f->HLine(l + catW, yk, groupW - catW);
      }
      // The sub-category column exists beside the first three rows only; the category divider
      // after it stops at row 11, below which category and name form one cell.
      f->VLine(l + 2 * catW, rowsTop, 3 * rowH);
      f->VLine(l + catW, top, 11 * rowH + hdrH);
    }
    const int h = rows * rowH + hdrH;
    f->VLine(l, top, h);
    f->VLine(l + catW + nameW, top, h);
    f->VLine(l + groupW, top, h);
  }

  f->SetStandardFont(3);
  // Each category text is centred on the rows it covers: 9 / 2 for nine rows, 15 / 2 for fifteen.
  // In the third group it is 2 for rows 0 to 3, 3 / 2 for the sub-category, and 4 + 7 / 2 for rows
  // 4 to 10.
  f->DrawString(lefts[0] + catW / 2, rowsTop + 9 * rowH / 2, 18, GetSoilLegendText(3));
  f->DrawString(lefts[1] + catW / 2, rowsTop + 15 * rowH / 2, 18, GetSoilLegendText(4));
  f->DrawString(lefts[2] + catW / 2, rowsTop + 2 * rowH, 18, GetSoilLegendText(5));
  f->DrawString(lefts[2] + catW + catW / 2, rowsTop + 3 * rowH / 2, 18, GetSoilLegendText(6));
  f->DrawString(lefts[2] + catW / 2, rowsTop + 4 * rowH + 7 * rowH / 2, 18, GetSoilLegendText(7));

  f->SetStandardFont(1);
  auto centre = [&](int row) { return rowsTop + half + row * rowH; };  // row from 0
  for (std::size_t r = 0; r < kSoilRows.size(); ++r)
    f->DrawStringFit(lefts[0] + catW + nameW / 2, centre(static_cast<int>(r)), nameW, 18,
                     GetSoilLegendText(kSoilRows[r].text));
  for (int r = 0; r < 15; ++r)
    f->DrawStringFit(lefts[1] + catW + nameW / 2, centre(r), nameW, 18, GetSoilLegendText(17 + r));
  // The name's centre and width follow the merged cells: 1150 wide in the small size for rows 0 to
  // 2, 1500 for rows 3 to 10 and 1850 for the last three.
  for (int r = 0; r < 14; ++r) {
    const QString name = GetSoilLegendText(32 + r);
    if (r < 3)
      f->DrawStringFit(lefts[2] + 2 * catW + (nameW - catW) / 2, centre(r), nameW - catW, 18, name);
    else if (r < 11)
      f->DrawStringFit(lefts[2] + catW + nameW / 2, centre(r), nameW, 18, name);
    else
      f->DrawStringFit(lefts[2] + (catW + nameW) / 2, centre(r), catW + nameW, 18, name);
  }
  f->DrawString(x, noteY, 17, GetLegendCaptionText(13));
}
