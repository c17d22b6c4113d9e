#pragma once
// The layer rows on the clipboard. Beside the tab text that spreadsheets read, a copy or cut of
// the layer grid puts a format of the program's own: the copied block's column kinds and cells,
// for each row that begins a layer the layer its memo holds (name, classes, symbols, rock-class
// lists), and each line's 相対密度稠度 record as the file holds it (codes and 状態 texts, an
// empty record too), with the exchange version and log type of the sheet it came from. Any
// window of the program, in this process or another, reads it back: a paste takes the layers
// where the pasted 地質名 is the name they were copied with and the version and log type are
// the sheet's own, and the lines' records while their cells show what they were copied with;
// whole rows pasted onto whole rows go to the columns of their kinds.

#include "Rocksoil.h"
#include "Soileditfrm_rocksoil_undo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QMimeData;
class TSoilEditForm;
struct TGridRect;

// The MIME type of the format.
QString RockSoilRowsMimeType();

// One copied row: the layer it began, with the name it was copied with, and its line's record
// (each part only where the block holds its column, with the text its cell showed).
struct TRockSoilClipRow {
  QString NameText;
  std::optional<TRockSoil> Layer;
  std::optional<TDensityConsistency> Record;
  bool Density = false;
  QString DensityCell;
  bool Consistency = false;
  QString ConsistencyCell;
};

// The copied block.
struct TRockSoilClipRows {
  std::int32_t TargetVersion = 0;
  std::int32_t LogType = 0;
  bool WholeRows = false;  // every column of the rows was copied
  std::vector<int> Kinds;  // the column kind of each copied column
  QList<QStringList> Cells;
  std::vector<TRockSoilClipRow> Rows;  // one for each row of Cells
};

// The block as the format's bytes, and back; false for bytes that are not the format (or of a
// later form of it).
QByteArray RockSoilClipRowsBytes(const TRockSoilClipRows& clip);
bool ReadRockSoilClipRows(const QByteArray& bytes, TRockSoilClipRows& clip);

// The layer grid's copy: the format of the copied block added to the clipboard's data.
void AddRockSoilClipRows(TSoilEditForm& form, const TGridRect& copied, QMimeData& data);

// The layer grid's paste at `selection`, where the clipboard holds the format beside the text it
// was copied with: whole rows onto whole rows become rows of the grid's own columns, each cell
// in its kind's column and the grid's columns the block lacks keeping what they hold (`rows`,
// for every copy a selection that is a multiple of the block repeats); a filled cell whose kind
// the grid does not show is left out, its column's caption in `leftOut`. Any other block stays
// as the text gives it. What the rows bring goes to the layer undo for the paste's memos and
// lines (TRockSoilSheetUndoManager::PastedRows); from a sheet of another version or log type
// nothing comes but the cells.
void TakeRockSoilClipRows(TSoilEditForm& form, const QMimeData& data, const TGridRect& selection,
                          QList<QStringList>& rows, QStringList& leftOut);

// The message after a paste that left out the filled cells of columns the grid does not show.
QString RockSoilLeftOutMessage(const QStringList& captions);
