#pragma once
// What the take-off's table windows share: the look of their grids and print settings, their
// menu, and the three ways a table is handed out (a CSV or HTML file, a print through the
// preview, the clipboard). Each window only says which grid and preview a command works on.
// The cells handed out are always the non-fixed ones.

#include <QString>

#include <functional>
#include <vector>

#include "Advpreviewdialog.h"

class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;
class QWidget;
class TAccumulateData;
class TAdvStringGrid;
class TSaveDialog;
namespace stratsum {
class TBoringTabBar;
}

// One fixed row and column (empty margins of 15), rows 22 and columns 64 high and wide, IPAex
// Gothic 13 px, range selection and column sizing.
void SetupTableGrid(TAdvStringGrid& grid);
// Widens each non-fixed column to the widest text of its cells one column wide (the default
// width at least); texts of blocks merged across columns are left to their blocks.
void FitTableColumns(TAdvStringGrid& grid);
// Landscape, 100 for header, footer and side margins, the title at the top centre.
TGridPrintSettings TableGridPrintSettings(const QString& title, TFitToPage fit, int titleSpacing = 0);
// Default extension "csv" and the CSV and HTML filter.
void SetupTableSaveDialog(TSaveDialog& dialog);

// The menu of a table window; the window connects the handlers.
struct TTableWindowMenu {
  QMenuBar* Bar = nullptr;
  QMenu* mFile = nullptr;
  QAction* mfSave = nullptr;
  QAction* mfSep1 = nullptr;
  QAction* mfPrint = nullptr;
  QAction* mfSep2 = nullptr;
  QAction* mfClose = nullptr;
  QMenu* mEdit = nullptr;
  QAction* meCopy = nullptr;
};
TTableWindowMenu BuildTableWindowMenu(QWidget* owner);

// The body of a window that shows one boring at a time: its menu, a tab bar of the borings
// over a scroll area holding the one grid (set up as SetupTableGrid does).
struct TBoringTableBody {
  TTableWindowMenu Menu;
  stratsum::TBoringTabBar* Tab = nullptr;
  QScrollArea* ViewBox = nullptr;
  TAdvStringGrid* Sheet = nullptr;
};
TBoringTableBody BuildBoringTableBody(QWidget* owner, const QString& tabName, const QString& sheetName);
// A boring's tab caption: its name, else the file name of its source file without folder and
// extension ("C:\logs\B-12.xml" gives "B-12").
QString AccumulateTabCaption(const TAccumulateData& data);
// One tab per boring in order, without signals; selects the tab of the index, the first one
// for an index outside the list. The index selected (-1 without borings).
int FillBoringTabs(stratsum::TBoringTabBar& tab, const std::vector<TAccumulateData>& datas, int tabIndex);
// Every text and merge of the grid removed.
void ClearTableSheet(TAdvStringGrid& grid);

// The path's own text: CSV for ".csv", the HTML document for ".html" (compared in lower case).
// False for any other extension.
bool TableFileText(const TAdvStringGrid& grid, const QString& path, QString& text);
// The text cut into lines at CR LF, CR or LF, each line ended by CR LF, in CP932 ("?" for what
// it lacks), no byte-order mark, replacing the file as a whole (the old file stays on failure;
// `reason`, when given, then says why, as ZrWriteWholeFile gives it).
bool WriteTableTextFile(const QString& path, const QString& text, QString* reason = nullptr);

// The save command: runs the dialog; on an answer asks `gridOf` for the grid (null: nothing
// more) and writes the file. Another extension writes nothing and says which are taken; a
// file that cannot be written says so, with the system's reason and the path on a second line.
// True when a file was written.
bool SaveTableSheet(TSaveDialog& dialog, const std::function<TAdvStringGrid*()>& gridOf);
// The print command: selects the non-fixed cells, sets the caption unless empty and runs the
// preview. True when it printed.
bool PrintTableSheet(TAdvStringGrid& grid, TAdvPreviewDialog& preview, const QString& caption);
// The copy command.
bool CopyTableSheet(const TAdvStringGrid& grid);
