/*
 * Supplies the row and table engines with which the legends print their symbols, plus the column
 * visibility test. Each engine works out its row heights from the wrapped line counts whether or
 * not there is a facade, and makes its drawing calls only when there is one. That keeps the final
 * y equal in both passes, so any change to a height has to reach the measuring path as well as the
 * drawing path.
 */
#include "Drawlegends.h"

#include "Boringlogdata.h"
#include "Boringlogtable.h"
#include "Drawutils.h"
#include "Logviewersettingdata.h"
#include "Logviewertextresource.h"
#include "ZrDrawIF.h"

#include <algorithm>

namespace {

// The lines of a text wrapped to `chars` full-width characters; none for an empty text.
QStringList WrapLines(const QString& text, int chars) {
  // The loop depends on GetWrappedLine moving position on from 1; the first empty line it returns
  // ends the text.
  QStringList lines;
  int position = 1;
  for (;;) {
    QString line = GetWrappedLine(text, position, chars);
    if (line.isEmpty()) break;
    lines.append(line);
  }
  return lines;
}

}  // namespace

bool IsColumnShown(const TLogViewerSettingData& setting, int columnType) {
  const TColumnSetting* column = setting.FindColumn(columnType);
  return column && column->show;
}

void DrawLegendRow(const TDrawLegends& legends, int xSymbol, int xText, int xLine, int& y,
                   int rowHeight, int textDy, int lineLength, const QString& symbol,
                   const QString& text) {
  if (TZrDrawIF* f = legends.Facade) {
    f->DrawString(xSymbol, y + textDy, 18, symbol);
    f->DrawString(xText, y + textDy, 18, text);
    f->HLine(xLine, y, lineLength);
  }
  // Outside the facade test, so that measuring advances by the same amount.
  y += rowHeight;
}

void DrawJudgementTable(const TDrawLegends& legends, int x, int& y,
                        const std::vector<TBoringLogTable>& rows, int symbolWidth,
                        int classWidth, int textWidth, const QString& note1,
                        const QString& note2) {
  TZrDrawIF* f = legends.Facade;
  const int a = symbolWidth, b = classWidth, c = textWidth, w = a + b + c;
  const int rowH = legends.Pick(250, 350), half = rowH / 2;
  if (f) {
    f->SetStandardFont(2);
    f->DrawStringFit(x + a / 2, y + half, a, 18, GetJudgementLegendText(0));
    if (b > 0) f->DrawStringFit(x + a + b / 2, y + half, b, 18, GetJudgementLegendText(1));
    f->DrawStringFit(x + a + b + c / 2, y + half, c, 18, GetJudgementLegendText(2));
    f->SetStandardFont(1);
    f->HLine(x, y, w);
    f->HLine(x, y + rowH, w);
  }
  // A character is reckoned as 0.6 of the row height wide. A text column of 3000 holds 20
  // characters with rows of 250 and 14 with rows of 350.
  const int chars = static_cast<int>(c / (rowH * 0.6));
  // From here on m is the centre line of the latest text line, not its top; it starts on the
  // header row.
  int m = y + half;
  for (const TBoringLogTable& row : rows) {
    // A row without a description gets one empty line, so its symbol and class name still have a
    // row to stand in.
    QStringList lines = row.Description.isEmpty() ? QStringList{QString()}
                                                  : WrapLines(row.Description, chars);
    if (lines.isEmpty()) lines.append(QString());
    m += rowH;
    const int n = static_cast<int>(lines.size());
    // Symbol and class name are centred over all lines of the row. With y 1000, rows of 250 and a
    // first row of two lines, m is 1375, the lines lie at 1375 and 1625, and yMid is 1500.
    const int yMid = n < 2 ? m : m + ((n - 1) * rowH) / 2;
    if (f) {
      f->DrawStringFit(x + a / 2, yMid, a, 18, row.Symbol);
      if (b > 0) f->DrawStringFit(x + a + b / 2, yMid, b, 18, row.ClassName);
      for (const QString& line : lines) {
        f->DrawStringFit(x + a + b, m, c, 17, line);
        m += rowH;
      }
      f->HLine(x, m - half, w);
      // The line loop ran one row past the last line; stepping back leaves m on that line. In the
      // example 1875 becomes 1625, which the measuring branch reaches as 1375 + 250.
      m -= rowH;
    } else {
      m += (n - 1) * rowH;
    }
  }
  if (f) {
    // The half row reaches from the last centre line to the bottom rule: 1625 - 1000 + 125 = 750,
    // the header and two lines of 250.
    const int h = m - y + half;
    f->VLine(x, y, h);
    f->VLine(x + a, y, h);
    if (b > 0) f->VLine(x + a + b, y, h);
    f->VLine(x + w, y, h);
  }
  for (const QString& note : {note1, note2}) {
    // An empty note takes no height, so a table without notes ends right under its last row.
    if (note.isEmpty()) continue;
    m += rowH;
    if (f) f->DrawStringFit(x, m, legends.Pick(5300, 8000), 17, note);
  }
  y = m + legends.Pick(200, 300);
}

void DrawExtraJudgementTable(const TDrawLegends& legends, int x, int& y,
                             const std::vector<TExtraTable>& tables, int symbolWidth,
                             int itemsWidth, const QString& title) {
  if (tables.empty()) return;
  const TExtraTable& table = tables.front();
  TZrDrawIF* f = legends.Facade;
  const int half = legends.Pick(125, 150), rowH = legends.Pick(250, 300);
  const int gap = legends.Pick(200, 300);
  const int ws = symbolWidth, wi = itemsWidth;
  if (f) {
    f->SetStandardFont(2);
    f->DrawStringFit(x + ws / 2, y + rowH, ws, 18, GetJudgementLegendText(0));
    f->DrawStringFit(x + ws + wi / 2, y + half, wi, 18, title);
  }
  const int nCols = static_cast<int>(table.ItemNames.size());
  if (nCols == 0) return;
  // Integer division: 4000 over three items gives 1333 each. The remaining 1 falls into the last
  // column, because the closing line is drawn at the full width.
  const int colW = wi / nCols;
  const int chars = static_cast<int>(colW / (rowH * 0.6));

  // Lines per row and column; a row is at least one line high.
  struct TRowLines {
    std::vector<QStringList> cells;
    int height = 0;
  };
  std::vector<TRowLines> laid;
  laid.reserve(static_cast<std::size_t>(table.Rows.size()));
  int sum = 0;
  for (const TExtraTableRow& row : table.Rows) {
    TRowLines r;
    // Descriptions beyond the item names are dropped; a row with fewer leaves its last cells
    // blank.
    const int n = std::min(nCols, static_cast<int>(row.Descriptions.size()));
    int count = 1;
    for (int j = 0; j < n; ++j) {
      r.cells.push_back(WrapLines(row.Descriptions[j], chars));
      count = std::max(count, static_cast<int>(r.cells.back().size()));
    }
    r.height = count * rowH;
    sum += r.height;
    laid.push_back(std::move(r));
  }
  // The header takes two rows, the title above and the item names below it.
  const int yRows = y + 2 * rowH;
  // The same value as y + h + gap at the end of the drawing path, since t arrives there at yRows +
  // sum.
  if (!f) {
    y = yRows + sum + gap;
    return;
  }

  std::vector<int> col(static_cast<std::size_t>(nCols));
  for (int j = 0; j < nCols; ++j) {
    col[static_cast<std::size_t>(j)] = j == 0 ? x + ws : col[static_cast<std::size_t>(j - 1)] + colW;
    f->DrawStringFit(col[static_cast<std::size_t>(j)] + colW / 2, yRows - half, colW, 18,
                     table.ItemNames[j]);
  }
  f->SetStandardFont(1);
  f->HLine(x, y, ws + wi);
  f->HLine(x + ws, y + rowH, wi);

  // Rock-class colours first, so that the texts and lines lie on them.
  const bool rockClass = legends.Lists && &tables == &legends.Lists->RockClassTables;
  // The rock-class list is recognised by its address, not by its content, so a caller that passes
  // a copy of the list gets no colours.
  if (rockClass && legends.Setting && legends.Setting->rock_class_mode != 0) {
    int t = yRows;
    for (std::size_t i = 0; i < laid.size(); ++i) {
      const std::uint32_t color =
          legends.Setting->rock_class_color_setting.FindColor(table.Rows[static_cast<qsizetype>(i)].Symbol);
      // White counts as no colour and leaves the cell unpainted.
      if (color != 0xFFFFFF) {
        f->SetBrushColor(static_cast<TColor>(color));
        f->FillRect(TZrRect{x, t, x + ws, t + laid[i].height});
      }
      t += laid[i].height;
    }
    // The brush belongs to the shared facade, so it goes back to white for whatever is drawn next.
    f->SetBrushColor(static_cast<TColor>(0xFFFFFF));
  }

  f->HLine(x, yRows, ws + wi);
  int t = yRows;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const TRowLines& r = laid[i];
    for (std::size_t j = 0; j < r.cells.size(); ++j)
      for (int k = 0; k < static_cast<int>(r.cells[j].size()); ++k)
        f->DrawStringFit(col[j], t + half + k * rowH, colW, 17, r.cells[j][k]);
    // Centred on the whole row: a row of three lines of 250 has its symbol 375 below its top.
    f->DrawStringFit(x + ws / 2, t + r.height / 2, ws, 18, table.Rows[static_cast<qsizetype>(i)].Symbol);
    t += r.height;
    f->HLine(x, t, ws + wi);
  }
  const int h = t - y;
  f->VLine(x, y, h);
  f->VLine(x + ws, y, h);
  f->VLine(x + ws + wi, y, h);
  // The inner lines start below the title row, which spans all item columns.
  for (int j = 1; j < nCols; ++j) f->VLine(x + ws + j * colW, y + rowH, h - rowH);
  y = y + h + gap;
}
