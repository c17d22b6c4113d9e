// The layer rows on the clipboard: the program's own format beside the tab text, written by the
// layer grid's copy and read by its paste.

#include "Soileditfrm_rocksoilclip.h"

#include "Soileditfrm.h"
#include "Soileditfrm_rocksoilsheet.h"
#include "Soileditfrm_sheetframe.h"
#include "ZrAdvStringGrid.h"
#include "ZrTabText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
namespace layer_clip {

// The form of the format this program writes; a later one is not read.
constexpr int kFormat = 1;

// Codes travel as a two-element array, value first and tag second, and TaggedOf reads them back by
// position. The tag goes along because SameCode, which compares layers when the sheet is stored,
// counts a differing tag as a change.
QJsonArray TaggedJson(const TTaggedInt& code) { return QJsonArray{code.GetValue(), code.GetTag()}; }

// Never fails: a value that is no array, or one that is too short, gives kNoValueInt with
// kTagAuto, so a damaged code reads as an empty one and the rest of the layer still comes through.
TTaggedInt TaggedOf(const QJsonValue& value) {
  const QJsonArray pair = value.toArray();
  return TTaggedInt(pair.at(0).toInt(kNoValueInt), pair.at(1).toInt(kTagAuto));
}

// The layer's Depth is not written, since a pasted layer gets its depth from the depth cell of the
// row it lands on. The division slots and the rock-class entries are plain arrays whose element
// order LayerOf relies on, so the two functions must change together, and a changed order needs a
// new kFormat.
QJsonObject LayerJson(const TRockSoil& layer) {
  QJsonArray division;
  for (int i = 0; i < 2; ++i)
    division.append(QJsonArray{layer.Division.Name[i], layer.Division.Symbol[i], TaggedJson(layer.Division.Code[i])});
  QJsonArray lists;
  for (int i = 0; i < layer.GetRockClassListCount(); ++i) {
    const TRockClassList& list = *layer.GetRockClassList(i);
    QJsonArray entries;
    for (int j = 0; j < list.GetCount(); ++j) {
      const TRockClassEntry& entry = *list.GetEntry(j);
      entries.append(QJsonArray{TaggedJson(entry.Rock), TaggedJson(entry.RockForm), TaggedJson(entry.MetamorphicRock),
                                TaggedJson(entry.MetamorphicRockForm)});
    }
    lists.append(QJsonObject{{u"kind"_s, list.Kind}, {u"entries"_s, entries}});
  }
  return QJsonObject{{u"name"_s, layer.Name}, {u"symbol"_s, layer.Symbol}, {u"division"_s, division}, {u"lists"_s, lists}};
}

// Absent keys and wrong types turn into empty texts, empty codes or empty lists; nothing is
// reported to the caller. Depth stays as the default constructor leaves it.
TRockSoil LayerOf(const QJsonObject& json) {
  TRockSoil layer;
  layer.Name = json.value(u"name"_s).toString();
  layer.Symbol = json.value(u"symbol"_s).toString();
  const QJsonArray division = json.value(u"division"_s).toArray();
  // Bounded by both the two slots of Division and the array that was read, so a longer array
  // cannot write past the slots and a shorter one leaves the second slot at its default.
  for (int i = 0; i < 2 && i < division.size(); ++i) {
    const QJsonArray slot = division.at(i).toArray();
    layer.Division.Name[i] = slot.at(0).toString();
    layer.Division.Symbol[i] = slot.at(1).toString();
    layer.Division.Code[i] = TaggedOf(slot.at(2));
  }
  for (const QJsonValue& value : json.value(u"lists"_s).toArray()) {
    const QJsonObject listJson = value.toObject();
    TRockClassList list;
    list.Kind = listJson.value(u"kind"_s).toInt(1);
    for (const QJsonValue& entryValue : listJson.value(u"entries"_s).toArray()) {
      const QJsonArray codes = entryValue.toArray();
      TRockClassEntry entry;
      entry.Rock = TaggedOf(codes.at(0));
      entry.RockForm = TaggedOf(codes.at(1));
      entry.MetamorphicRock = TaggedOf(codes.at(2));
      entry.MetamorphicRockForm = TaggedOf(codes.at(3));
      list.AddEntry(entry);
    }
    layer.AddRockClassList(list);
  }
  return layer;
}

// The row must hold a Record, as it is dereferenced unchecked; RockSoilClipRowsBytes tests that
// first. The codes go without their tags here, unlike those of a layer.
QJsonObject LineJson(const TRockSoilClipRow& row) {
  const TDensityConsistency& record = *row.Record;
  QJsonObject json{{u"densityCode"_s, record.DensityCode.GetValue()},
                   {u"densityState"_s, record.DensityState},
                   {u"consistencyCode"_s, record.ConsistencyCode.GetValue()},
                   {u"consistencyState"_s, record.ConsistencyState}};
  // The cell text is written only when its column was in the block, because the key's presence is
  // itself the flag. A copied cell that was empty gives an empty string, which ReadLine still
  // tells apart from a column that was not copied.
  if (row.Density) json.insert(u"densityCell"_s, row.DensityCell);
  if (row.Consistency) json.insert(u"consistencyCell"_s, row.ConsistencyCell);
  return json;
}

void ReadLine(const QJsonObject& json, TRockSoilClipRow& row) {
  // The record is set even when every value in it turns out empty: an empty record is a value of
  // its own, which the store places at the line's depth, and differs from a row that has no
  // record.
  TDensityConsistency& record = row.Record.emplace();
  record.DensityCode = json.value(u"densityCode"_s).toInt(kNoValueInt);
  record.DensityState = json.value(u"densityState"_s).toString();
  record.ConsistencyCode = json.value(u"consistencyCode"_s).toInt(kNoValueInt);
  record.ConsistencyState = json.value(u"consistencyState"_s).toString();
  row.Density = json.contains(u"densityCell"_s);
  row.DensityCell = json.value(u"densityCell"_s).toString();
  row.Consistency = json.contains(u"consistencyCell"_s);
  row.ConsistencyCell = json.value(u"consistencyCell"_s).toString();
}

// Gives the first position of the kind, or -1. It serves the grid's kinds and the copied block's
// kinds alike: in {0, 1, 2, 12} kind 12 is at 3, and kind 13 gives -1. With the block's kinds the
// result counts from the block's left edge, not from the grid's.
int ColumnOf(const std::vector<int>& kinds, int kind) {
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// The record a filled line shows, as the file holds it: the line pairs with its row of the
// fill, still shows the cells the fill gave it in the density and consistency columns, and the
// fill's lists hold a record at the line's depth that shows as those cells. None otherwise.
std::optional<TDensityConsistency> FilledLineRecord(const TSoilEditForm& form, const TAdvStringGrid& grid,
                                                    const soil_edit_form_rock_soil_sheet::TRockSoilData& data, int row) {
  const soil_edit_form_rock_soil_sheet::TRockSoilCells& filled = data.FilledCells;
  // A row beyond the map gets -1, which the next test rejects together with header rows. That test
  // also rejects a changed column count, since the same column number would then mean different
  // things in the grid and in the filled cells.
  const int f = row < static_cast<int>(data.FilledRows.size()) ? data.FilledRows[static_cast<std::size_t>(row)] : -1;
  if (f < filled.FixedRows || f >= filled.RowCount() || filled.ColCount != grid.ColCount()) return std::nullopt;
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  const int densityCol = ColumnOf(kinds, 12), consistencyCol = ColumnOf(kinds, 13);
  for (const int col : {densityCol, consistencyCol})
    if (col >= 0 && grid.Cells(col, row) != filled.Cells(col, f)) return std::nullopt;
  const int subDepthCol = ColumnOf(kinds, 3), depthCol = ColumnOf(kinds, 1);
  // The sub-line's own depth comes before the layer's, the order in which the store reads them
  // too. Both are taken from the filled cells, not the grid, so a line whose depth was retyped
  // since the fill still finds its record under the old depth.
  TDepth depth = subDepthCol < 0 ? TDepth() : soil_edit_sheet::CellTextToDepth(filled.Cells(subDepthCol, f));
  if (depth.IsNoValue() && depthCol >= 0) depth = soil_edit_sheet::CellTextToDepth(filled.Cells(depthCol, f));
  if (depth.IsNoValue()) return std::nullopt;
  const std::vector<TDensityConsistency>& records = data.FilledLists.DensityConsistencies;
  // The fill shows the last record of a depth.
  const auto found = std::find_if(records.rbegin(), records.rend(),
                                  [&depth](const TDensityConsistency& item) { return item.Depth == depth; });
  if (found == records.rend()) return std::nullopt;
  // The text alone cannot stand for the code: codes 1 and 10 both show the first density name. The
  // record found by depth is therefore checked against the filled text, and its own code is what
  // gets copied. A column that is not shown is not checked.
  if (densityCol >= 0 &&
      DensityCodeToText(found->DensityCode.GetValue(), found->DensityState) != filled.Cells(densityCol, f))
    return std::nullopt;
  if (consistencyCol >= 0 &&
      ConsistencyCodeToText(found->ConsistencyCode.GetValue(), found->ConsistencyState) != filled.Cells(consistencyCol, f))
    return std::nullopt;
  TDensityConsistency record = *found;
  // The depth is taken off because the record will belong to whichever line it is pasted on, at
  // that line's depth.
  record.Depth = TDepth();
  return record;
}

}  // namespace layer_clip
}  // namespace

QString RockSoilRowsMimeType() { return u"application/x-stratedit-layer-rows"_s; }

QByteArray RockSoilClipRowsBytes(const TRockSoilClipRows& clip) {
  QList<QStringList> table;
  // The column kinds become the first line of the tab text, ahead of the cells: kinds 2 and 12
  // with one copied row give two lines of two cells. The reference points into the table, so it
  // must be filled before the append below, which can move the elements.
  QStringList& kinds = table.emplace_back();
  for (const int kind : clip.Kinds) kinds << QString::number(kind);
  table.append(clip.Cells);
  QJsonArray rows;
  for (const TRockSoilClipRow& row : clip.Rows) {
    // A row with neither layer nor record still adds an empty object, because the reader pairs
    // rows with cell lines by index and refuses the block when the counts differ.
    QJsonObject json;
    if (row.Layer) {
      json.insert(u"name"_s, row.NameText);
      json.insert(u"layer"_s, layer_clip::LayerJson(*row.Layer));
    }
    if (row.Record) json.insert(u"line"_s, layer_clip::LineJson(row));
    rows.append(json);
  }
  const QJsonObject root{{u"format"_s, layer_clip::kFormat}, {u"version"_s, clip.TargetVersion},
                         {u"logType"_s, clip.LogType},       {u"wholeRows"_s, clip.WholeRows},
                         {u"cells"_s, TabTextOfRows(table)}, {u"rows"_s, rows}};
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Everything is read into a local block that is moved into `clip` only at the very end, so a false
// result leaves the caller's block as it was.
bool ReadRockSoilClipRows(const QByteArray& bytes, TRockSoilClipRows& clip) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
  const QJsonObject root = document.object();
  // An absent or non-numeric format reads as 0 and is refused like any other number than kFormat.
  if (root.value(u"format"_s).toInt(0) != layer_clip::kFormat) return false;
  TRockSoilClipRows read;
  read.TargetVersion = root.value(u"version"_s).toInt();
  read.LogType = root.value(u"logType"_s).toInt();
  read.WholeRows = root.value(u"wholeRows"_s).toBool();
  QList<QStringList> table = RowsOfTabText(root.value(u"cells"_s).toString());
  if (table.isEmpty()) return false;
  // Taking the first line off leaves just the copied rows in the table. One kind that is no number
  // refuses the whole block, since the columns could no longer be told apart.
  for (const QString& kind : table.takeFirst()) {
    bool ok = false;
    read.Kinds.push_back(kind.toInt(&ok));
    if (!ok) return false;
  }
  read.Cells = std::move(table);
  const QJsonArray rows = root.value(u"rows"_s).toArray();
  // TakeRockSoilClipRows indexes Rows by the number of cell lines, so unequal counts must not get
  // through.
  if (read.Cells.size() != rows.size()) return false;
  for (QStringList& cells : read.Cells)
    while (cells.size() < static_cast<qsizetype>(read.Kinds.size())) cells.append(QString());
  for (const QJsonValue& value : rows) {
    const QJsonObject json = value.toObject();
    TRockSoilClipRow& row = read.Rows.emplace_back();
    if (json.contains(u"layer"_s)) {
      row.NameText = json.value(u"name"_s).toString();
      row.Layer = layer_clip::LayerOf(json.value(u"layer"_s).toObject());
    }
    if (json.contains(u"line"_s)) layer_clip::ReadLine(json.value(u"line"_s).toObject(), row);
  }
  clip = std::move(read);
  return true;
}

void AddRockSoilClipRows(TSoilEditForm& form, const TGridRect& copied, QMimeData& data) {
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  const TAdvStringGrid* grid = form.RockSoilEditSheet;
  // Without the sheet objects, or when the block reaches into the header rows or is upside down,
  // nothing is added and the clipboard keeps only what the grid itself put there.
  if (!objects || copied.Top < grid->FixedRows() || copied.Bottom < copied.Top) return;
  const soil_edit_form_rock_soil_sheet::TRockSoilData& sheet = objects->RockSoilData;
  TRockSoilClipRows clip;
  clip.TargetVersion = form.FSetting.target_version;
  clip.LogType = form.FSetting.log_type;
  clip.WholeRows = grid->SpansWholeRows(copied);
  for (int col = copied.Left; col <= copied.Right; ++col) clip.Kinds.push_back(form.RockSoilKindOf(col));
  const auto copies = [&copied](int col) { return col >= copied.Left && col <= copied.Right; };
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  const int nameCol = layer_clip::ColumnOf(kinds, 2);
  const int densityCol = layer_clip::ColumnOf(kinds, 12), consistencyCol = layer_clip::ColumnOf(kinds, 13);
  // Line records are looked up only when the block includes at least one of the density and
  // consistency columns; a copy of other columns carries none.
  const bool lines = (densityCol >= 0 && copies(densityCol)) || (consistencyCol >= 0 && copies(consistencyCol));
  for (int row = copied.Top; row <= copied.Bottom; ++row) {
    QStringList& cells = clip.Cells.emplace_back();
    for (int col = copied.Left; col <= copied.Right; ++col) cells << grid->Cells(col, row);
    TRockSoilClipRow& clipRow = clip.Rows.emplace_back();
    // The layer the row's memo holds, while the memo is that of the name the row shows.
    const QString name = nameCol >= 0 ? grid->Cells(nameCol, row) : QString();
    // The name column must lie inside the block, and the memo must agree with both row and name: a
    // memo left from before the name was retyped would otherwise hand on the wrong classification.
    if (!name.isEmpty() && copies(nameCol))
      for (const TRockSoilRowMemo& memo : objects->RowMemoList)
        if (memo.Row == row && memo.NameText == name) {
          clipRow.NameText = name;
          clipRow.Layer = memo.RockSoil;
        }
    if (!lines) continue;
    // The line's record: what a paste brought it, else what the fill showed in it.
    const std::optional<TRockSoilLineValues>* carried =
        row < static_cast<int>(sheet.CarriedLines.size()) ? &sheet.CarriedLines[static_cast<std::size_t>(row)] : nullptr;
    // A record brought by an earlier paste goes first, as the fill knows nothing of it. Once the
    // cells no longer show it, the filled record is tried, which has its own check against the
    // cells.
    if (carried && *carried && CarriedLineShown(grid, row, **carried)) clipRow.Record = (*carried)->Record;
    else clipRow.Record = layer_clip::FilledLineRecord(form, *grid, sheet, row);
    if (!clipRow.Record) continue;
    clipRow.Density = densityCol >= 0 && copies(densityCol);
    // The text is kept as shown at copying, because the store uses the record's code and free text
    // only while the pasted cell still reads exactly the same.
    if (clipRow.Density) clipRow.DensityCell = grid->Cells(densityCol, row);
    clipRow.Consistency = consistencyCol >= 0 && copies(consistencyCol);
    if (clipRow.Consistency) clipRow.ConsistencyCell = grid->Cells(consistencyCol, row);
  }
  data.setData(RockSoilRowsMimeType(), RockSoilClipRowsBytes(clip));
}

void TakeRockSoilClipRows(TSoilEditForm& form, const QMimeData& data, const TGridRect& selection,
                          QList<QStringList>& rows, QStringList& leftOut) {
  leftOut.clear();
  TRockSoilSheetObjects* objects = TRockSoilSheetObjects::Current();
  TRockSoilSheetUndoManager* recorder = objects ? objects->RockSoilUndoSet.RockSoilRecorder() : nullptr;
  // The rows of the paste before are dropped ahead of every early return, so a paste of plain text
  // cannot pick up layers or records that an earlier one left behind.
  if (recorder) recorder->PastedRows = TRockSoilPastedRows();
  TRockSoilClipRows clip;
  if (!data.hasFormat(RockSoilRowsMimeType()) || !ReadRockSoilClipRows(data.data(RockSoilRowsMimeType()), clip)) return;
  // The text beside it is the block's: the clipboard holds the copy as it was made.
  if (clip.Cells.isEmpty() || TabTextOfRows(clip.Cells) != data.text()) return;
  const TAdvStringGrid* grid = form.RockSoilEditSheet;
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  // At least 1 here, because an empty block has already returned; the divisions below depend on
  // that.
  const int height = static_cast<int>(clip.Cells.size());
  // With a block of 2 rows, a selection of 6 gives three copies, while selections of 5 or 2 rows
  // give one.
  const int selected = selection.Bottom - selection.Top + 1;
  // A selection that the block divides evenly two or more times takes a copy in each part.
  const int times = selected % height == 0 && selected / height >= 2 ? selected / height : 1;
  const bool byKind = clip.WholeRows && grid->SpansWholeRows(selection);
  // The grid column each copied column lands in, -1 for none.
  std::vector<int> landsIn(clip.Kinds.size(), -1);
  for (std::size_t j = 0; j < clip.Kinds.size(); ++j) {
    // Whole rows go by kind, so a differing column order does not matter. Otherwise position
    // decides: with the selection starting at column 4, the second copied column lands in 5. Fixed
    // columns and those past the grid's edge stay at -1.
    const int col = byKind ? layer_clip::ColumnOf(kinds, clip.Kinds[j]) : selection.Left + static_cast<int>(j);
    if (col >= grid->FixedCols() && col < grid->ColCount()) landsIn[j] = col;
  }
  if (byKind) {
    rows.clear();
    for (int t = 0; t < times * height; ++t) {
      const QStringList& cells = clip.Cells[t % height];
      QStringList& written = rows.emplace_back();
      for (int col = grid->FixedCols(); col < grid->ColCount(); ++col) {
        const int j = layer_clip::ColumnOf(clip.Kinds, form.RockSoilKindOf(col));
        // A grid column the block lacks is written with its own present text, because each row
        // handed back covers all columns after the fixed ones.
        written << (j >= 0 ? cells.value(j) : grid->Cells(col, selection.Top + t));
      }
    }
    for (std::size_t j = 0; j < clip.Kinds.size(); ++j) {
      if (landsIn[j] >= 0) continue;
      const QString caption = RockSoilColumnTitle(clip.Kinds[j]);
      // A column is reported only if some copied cell in it has text, since leaving out an empty
      // column loses nothing. The leading column of kind 0 has no title and is never named.
      const bool filled = std::any_of(clip.Cells.begin(), clip.Cells.end(),
                                      [j](const QStringList& cells) { return !cells.value(static_cast<qsizetype>(j)).isEmpty(); });
      if (filled && !caption.isEmpty() && !leftOut.contains(caption)) leftOut << caption;
    }
  }
  // From a sheet of another version or log type the layers are analysed anew and the lines read
  // from their cells (the codes of the versions differ).
  if (!recorder || clip.TargetVersion != form.FSetting.target_version || clip.LogType != form.FSetting.log_type) return;
  // The column a kind lands in, provided that column is of the same kind. A density cell pasted by
  // position onto the colour column gives -1, so its code is not attached to a cell that means
  // something else.
  const auto landing = [&](int kind) {
    const int j = layer_clip::ColumnOf(clip.Kinds, kind);
    const int col = j < 0 ? -1 : landsIn[static_cast<std::size_t>(j)];
    return col >= 0 && form.RockSoilKindOf(col) == kind ? col : -1;
  };
  const int densityCol = landing(12), consistencyCol = landing(13);
  TRockSoilPastedRows& pasted = recorder->PastedRows;
  pasted.Target = selection;
  for (int t = 0; t < times * height; ++t) {
    // The block's rows repeat for each copy: with 2 rows pasted three times, t = 5 takes the
    // block's row 1 and belongs to the sixth row of the selection.
    const TRockSoilClipRow& row = clip.Rows[static_cast<std::size_t>(t % height)];
    TRockSoilPastedRow& into = pasted.Rows.emplace_back();
    into.Row = selection.Top + t;
    into.NameText = row.NameText;
    into.Layer = row.Layer;
    // The layer and name already stand in the entry, so a row without a record still brings its
    // layer.
    if (!row.Record) continue;
    TRockSoilLineValues line;
    line.Record = *row.Record;
    // Each part needs both its copied cell and a column to land in. When neither part has them,
    // the line is dropped below and the pasted text is read like typed text.
    if (row.Density && densityCol >= 0) line.DensityCol = densityCol, line.DensityCell = row.DensityCell;
    if (row.Consistency && consistencyCol >= 0) line.ConsistencyCol = consistencyCol, line.ConsistencyCell = row.ConsistencyCell;
    if (line.DensityCol >= 0 || line.ConsistencyCol >= 0) into.Line = std::move(line);
  }
}

QString RockSoilLeftOutMessage(const QStringList& captions) {
  // The outer brackets are in the fixed texts and the inner ones in the separator, so two captions
  // read 「色調」、「風化」. An empty list would leave an empty pair; the paste handler calls this only
  // when something was left out.
  return u"次の列は貼り付け先の層情報に表示されていないため、貼り付けていません。\n\n「"_s + captions.join(u"」、「"_s) +
         u"」\n\n貼り付けるには「層情報の表示項目の設定」でその列を表示してから、もう一度貼り付けてください。"_s;
}
