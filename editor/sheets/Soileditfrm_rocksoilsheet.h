#pragma once
// The layer sheet "層情報": its store (a working copy of the document's lists with the sheet's
// seven judgement tables), the run-long objects of the sheet (the side-list selector, the store
// and the choice lists of the classification columns), the lists' fills from the tables, the
// taking of a document's judgement tables, and the conversions between the classification
// codes and the cell texts. The window's steps of the sheet (column layout, side list, article
// underlines) are members of TSoilEditForm defined in the source.
//
// Column kinds: 0 the fixed column, 1 "下端深度", 2 "地質名", 3 "下端深度2", 4 "工学的分類",
// 5 "色調", 6 "風化", 7 "変質", 8 "破砕度", 9 "硬軟", 10 "コア形状", 11 "割れ目の状態",
// 12 "相対密度", 13 "相対稠度", 14 "岩級区分", 15 "観察記事", 16 "記事上端", 17 "記事下端",
// 18 "下線".

#include "Basictabstoredata.h"
#include "Boringlogdata.h"
#include "Boringlogtable.h"
#include "Soileditfrm_rocksoil_undo.h"
#include "Varenselectsubsheet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TAdvStringGrid;

namespace soil_edit_form_rock_soil_sheet {

// The texts of the layer grid's rows, kept from a fill so that a store can tell the cells the
// user changed from those still showing what the load put there.
struct TRockSoilCells {
  int FixedRows = 0;
  int FixedCols = 0;
  int ColCount = 0;
  std::vector<QStringList> Rows;  // every row, the fixed ones included

  static TRockSoilCells Of(const TAdvStringGrid* grid);
  int RowCount() const { return static_cast<int>(Rows.size()); }
  QString Cells(int col, int row) const;
  bool RowHasText(int row) const;
};

// The layer sheet's store. The five flags say whether a judgement table goes back into the
// document on save (it came from the document or the user edited it); false for a built-in one.
class TRockSoilData : public TBasicTabStoreData {
 public:
  // Every table row goes and the lists become empty; the five flags and the base's flags stay.
  void Clear() override;

  std::vector<TBoringLogTable> WeatherTable;
  std::vector<TBoringLogTable> AlterationTable;
  std::vector<TBoringLogTable> HardSedimentTable;
  std::vector<TBoringLogTable> CoreShapeTable;
  std::vector<TBoringLogTable> CrackStateTable;
  std::vector<TExtraTable> CrushTable;
  std::vector<TExtraTable> RockClassTable;
  bool StoreWeatherTable = false;
  bool StoreAlterationTable = false;
  bool StoreHardSedimentTable = false;
  bool StoreCoreShapeTable = false;
  bool StoreCrackStateTable = false;
  TBoringLogDataLists DocumentLists;
  // Set by a fill that could not show the working copy (an item below the last row it can
  // have); until the next successful fill the grid does not stand for DocumentLists, and the
  // store leaves them as they are.
  bool GridUnfilled = false;
  // The last fill's grid texts, the lists it showed and its row memos.
  TRockSoilCells FilledCells;
  TBoringLogDataLists FilledLists;
  TRockSoilRowMemos FilledMemos;
  // For every grid row the filled row it shows, -1 for a row added since the fill; the layer
  // undo keeps it in step with the rows and restores it with the cells.
  TRockSoilFilledRows FilledRows;
  // The depths at which the last store ended density records whose bottoms deleted rows took
  // (the layer bottoms above them), for the grid to show them there.
  std::vector<std::int32_t> DensityEndsAboveDeleted;
  // For every grid row the values its line brought from the clipboard (none since the fill);
  // kept by the layer undo as the row map is.
  TRockSoilCarriedLines CarriedLines;
};

}  // namespace soil_edit_form_rock_soil_sheet

using TRockSoilListPtr = std::shared_ptr<QStringList>;

// The layer sheet's objects for the whole run, made by the program before its main window and
// gone after it (a test makes its own). While one lives it is the current one, which the
// window's steps of the sheet use. The lists are made once and keep their identity: they are
// only cleared and refilled.
class TRockSoilSheetObjects {
 public:
  TRockSoilSheetObjects();
  ~TRockSoilSheetObjects();
  TRockSoilSheetObjects(const TRockSoilSheetObjects&) = delete;
  TRockSoilSheetObjects& operator=(const TRockSoilSheetObjects&) = delete;

  // The latest holder still alive; null when there is none.
  static TRockSoilSheetObjects* Current();

  TVarenSelectSubSheet ReferSubSheet;
  soil_edit_form_rock_soil_sheet::TRockSoilData RockSoilData;
  const TRockSoilListPtr ColorDropDownList;
  const TRockSoilListPtr ColorNameList;
  const TRockSoilListPtr WeatherSymbolList;
  const TRockSoilListPtr AlterationSymbolList;
  const TRockSoilListPtr CrushSymbolList;
  const TRockSoilListPtr HardSedimentSymbolList;
  const TRockSoilListPtr CoreShapeSymbolList;
  const TRockSoilListPtr CrackStateSymbolList;
  const TRockSoilListPtr DensityNameList;
  const TRockSoilListPtr ConsistencyNameList;
  const TRockSoilListPtr RockClassSymbolList;
  const TRockSoilListPtr UnderlineChoiceList;
  const TRockSoilListPtr WeatherNoteList;
  const TRockSoilListPtr AlterationNoteList;
  const TRockSoilListPtr CrushNoteList;  // stays empty
  const TRockSoilListPtr HardSedimentNoteList;
  const TRockSoilListPtr CoreShapeNoteList;
  const TRockSoilListPtr CrackStateNoteList;
  const TRockSoilListPtr DensityNoteList;
  const TRockSoilListPtr ConsistencyNoteList;
  const TRockSoilListPtr RockClassNoteList;  // stays empty
  // The layer grid's undo set (a history of its own) and the memo of every grid row that
  // begins a layer, sorted by row.
  TRockSoilSheetUndoSet RockSoilUndoSet;
  TRockSoilRowMemos RowMemoList;

  // The symbol and note lists anew from the store's seven tables.
  void RefreshTableLists();

 private:
  TRockSoilSheetObjects* FPrevious;
};

// The symbol and note lists of the current holder anew from its seven tables.
void RefreshJudgementChoiceLists();

// --- choice lists from the tables ---

// "-", then each row's symbol (Roman numeral characters as Latin letters).
void FillSymbolList(QStringList& list, const std::vector<TBoringLogTable>& table);
// "設定無し", then each row's description.
void FillNoteList(QStringList& list, const std::vector<TBoringLogTable>& table);
// "-", then the symbols of the first extra table's rows; empty (no "-") without an extra table.
void FillExtraSymbolList(QStringList& list, const std::vector<TExtraTable>& extraTables);

// A document's table of one kind (BuildJudgementTable's 1 hardness ... 5 alteration) into the
// store: the document's own table copied (flag true), else the built-in one (flag false) of the
// variant its codes imply: the first set code other than -1 with two or more digits, divided by
// ten, or defaultVariant when none is.
void TakeJudgementTable(std::int32_t version, std::int32_t kind, std::vector<TBoringLogTable>& storeTable,
                        const std::vector<TBoringLogTable>& documentTable,
                        const std::vector<TDepthIntObject>& documentCodes, std::int32_t defaultVariant,
                        bool& storeFlag);

// --- codes and cell texts (no-value mark: an empty cell; -1: "-"; a code that no row of a
// table holds: its number, "000" for 0, which a cell gives back as that code) ---

QString JudgementCodeToSymbol(const std::vector<TBoringLogTable>& table, std::int32_t code);
// Sets noTable (never clears it) when the table has no rows.
std::int32_t JudgementSymbolToCode(const std::vector<TBoringLogTable>& table, const QString& text, bool& noTable);
QString ExtraCodeToSymbol(const std::vector<TExtraTable>& extraTables, std::int32_t code);
std::int32_t ExtraSymbolToCode(const std::vector<TExtraTable>& extraTables, const QString& text, bool& noTable);
// Density and consistency: the free text when there is one; 0 "-"; 1 or 10 ... 5 or 50 the
// names 0 to 4 of the list; anything else empty.
QString DensityCodeToText(const QStringList& names, std::int32_t code, const QString& freeText);
// Empty: the no-value mark; "-" 0; name i (0 to 4) i + 1, or (i + 1) * 10 from version 400;
// any other text -1.
std::int32_t DensityTextToCode(const QStringList& names, const QString& text, std::int32_t version);
// The same over the current holder's DensityNameList and ConsistencyNameList.
QString DensityCodeToText(std::int32_t code, const QString& freeText);
QString ConsistencyCodeToText(std::int32_t code, const QString& freeText);
std::int32_t DensityTextToCode(const QString& text, std::int32_t version);
std::int32_t ConsistencyTextToCode(const QString& text, std::int32_t version);

// --- the column kinds ---
QString RockSoilColumnTitle(int kind);
// 20 for kind 0 and for kinds outside 1 to 18.
int RockSoilColumnWidth(int kind);
// The kinds whose cells hold a depth: 下端深度, 下端深度2, 記事上端 and 記事下端.
bool IsRockSoilDepthKind(int kind);
