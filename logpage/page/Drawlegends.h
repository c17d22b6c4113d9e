#pragma once
// The record every legend of the legend block receives, and the three table engines the
// legends share: the symbol/text row, the three-column judgement table and the first table of
// a list of extra judgement tables.
//
// Every legend is one function Draw<Name>(legends, x, y): it draws with its top-left corner at
// (x, y) and advances y by the height it takes, its bottom gap included; one with nothing to
// show leaves y. With a null Facade (the measuring pass) the same code runs and only the
// facade and hatch-drawer calls are skipped, so the measure is the drawing's. Lengths are
// 0.01 mm of paper.

#include <QString>

#include <vector>

class TBoringLogData;
class TBoringLogDataLists;
class TBoringLogTable;
class TDrawHachIF;
class TDrawLog;
class TExtraTable;
class THachCorrection;
class TLogViewerSettingData;
class TZrDrawIF;

struct TDrawLegends {
  TZrDrawIF* Facade = nullptr;             // null in the measuring pass
  TDrawHachIF* HachDrawer = nullptr;       // null in the measuring pass
  const THachCorrection* HachData = nullptr;  // the used entries of the document
  const TBoringLogData* Document = nullptr;
  const TBoringLogDataLists* Lists = nullptr;  // null when Document is
  const TLogViewerSettingData* Setting = nullptr;
  TDrawLog* DrawLog = nullptr;
  int BreakIndex = 0;                      // legends before the block's second column
  int PageSize = 2;                        // 1: 210 mm page; any other value the larger page

  bool Drawing() const { return Facade != nullptr; }
  // The value for the 210 mm page first, that for the larger page second.
  int Pick(int small, int large) const { return PageSize == 1 ? small : large; }
  double PickPt(double small, double large) const { return PageSize == 1 ? small : large; }
};

// Whether the layout has a column of the type and shows it; a legend of a column's symbols is
// drawn only then.
bool IsColumnShown(const TLogViewerSettingData& setting, int columnType);
// One row of a symbol/text table: both texts centred at y + textDy, a line along the row's top;
// y advances by the row height. Draws only with a facade.
void DrawLegendRow(const TDrawLegends& legends, int xSymbol, int xText, int xLine, int& y,
                   int rowHeight, int textDy, int lineLength, const QString& symbol,
                   const QString& text);
// A judgement table of symbol, class and description columns with up to two notes below;
// a class width of 0 or less leaves the class column out.
void DrawJudgementTable(const TDrawLegends& legends, int x, int& y,
                        const std::vector<TBoringLogTable>& rows, int symbolWidth,
                        int classWidth, int textWidth, const QString& note1,
                        const QString& note2);
// The first table of the list with its item columns; an empty list leaves y, a table without
// item names draws its header texts and leaves y. The document's rock-class table list gets
// its symbol cells filled with the layout's colours when the colouring mode is not 0.
void DrawExtraJudgementTable(const TDrawLegends& legends, int x, int& y,
                             const std::vector<TExtraTable>& tables, int symbolWidth,
                             int itemsWidth, const QString& title);
