/*
 * Lets the add-on that owns a column id draw that column's body or header cell. The body pass
 * walks the layout's columns and sets origin and font before each add-on call, while the header
 * call serves one column picked by index. Both find the owner through the shared manager and skip
 * the column when there is none.
 */
#include "Drawaddoncolumns.h"

#include "Columncatalogue.h"
#include "Drawlog.h"
#include "Drawlogparts.h"
#include "Logvieweradditionalmanager.h"
#include "Logviewersettingdata.h"
#include "ZrDrawIF.h"

// The add-on calls are guarded by the host: nothing an add-on raises comes back here.

void DrawAddonColumns(TDrawLog& log, const TBoringLogData&) {
  const TLogViewerAdditionalManager& manager = TLogViewerAdditionalManager::Instance();
  TZrDrawIF& f = *log.Facade;
  for (const TColumnSetting& column : log.Setting->columns) {
    if (column.column_type != ctAddon || !column.show || !column.addon || column.addon->depth_text_col) continue;
    const TLogViewerAdditionalInfo* addon = manager.FindByColumnId(column.addon->id);
    if (!addon) continue;
    log.SetColumnOrigin(column.x0);
    f.SetFontWidthRatio(100);
    f.SetFontSizePt(log.PickBySize(7, 9));
    addon->DrawColumn(column.addon->id, &log, column.width);
    log.ResetColumnFont();
  }
}

void DrawAddonColumnHeader(TDrawLog& log, int columnIndex, const TBoringLogData*) {
  const auto& columns = log.Setting->columns;
  if (columnIndex < 0 || columnIndex >= static_cast<int>(columns.size())) return;
  const TColumnSetting& column = columns[static_cast<std::size_t>(columnIndex)];
  // Unlike the body pass, this tests neither show nor depth_text_col, so depth-text columns get
  // their header here.
  if (column.column_type != ctAddon || !column.addon) return;
  const TLogViewerAdditionalInfo* addon = TLogViewerAdditionalManager::Instance().FindByColumnId(column.addon->id);
  if (!addon) return;
  TZrDrawIF& f = *log.Facade;
  int x = 0;
  int y = 0;
  // Saved so that the shift by x0 is relative and can be undone after the add-on's call.
  f.GetOrigin(x, y);
  f.SetOrigin(x + column.x0, y);
  addon->DrawColumnHeader(column.addon->id, &log, column.width);
  f.SetOrigin(x, y);
  f.SetStandardFont(3);
}
