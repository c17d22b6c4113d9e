#pragma once
// The editor window's tools and imports: the clear-sheet table of the grids and their resets,
// and the seams of the commands that call other subsystems (the site-report import, the data
// check). The handlers themselves are members of TSoilEditForm, defined in Soileditfrm_tools.cpp.

#include <QString>

#include <span>

class TAdvStringGrid;
class TSoilEditForm;

// One grid of "選択した表(シート)のクリア(&S)": the grid, the sheet text of the question and the
// set-up steps that empty it, in order (the second may be null).
struct TSheetClearRow {
  TAdvStringGrid* TSoilEditForm::*Grid;
  const char16_t* Text;
  void (TSoilEditForm::*Reset)();
  void (TSoilEditForm::*ResetAlso)();
};
// The table in the menu's order of the sheets.
std::span<const TSheetClearRow> SheetClearTable();

// The manual of the editor, beside the program.
inline constexpr char16_t kEditorManualFile[] = u"ZV柱状図編集 マニュアル.pdf";
