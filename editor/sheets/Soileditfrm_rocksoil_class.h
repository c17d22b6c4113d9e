#pragma once
// The layer sheet's working records and the conversion between the document's classification
// lists and the layer rows. A layer takes several grid lines: each layer row
// (TTempRockSoilEdit) carries sub-lines (TTempRockSoilSub) with the classification values of
// its depth span and the observed articles (TTempObservedData) attached to it, and a line map
// that says which sub-line and which article each grid line shows. The document keeps every
// classification as a depth list of its own; the Distribute functions spread such a list over
// the rows (an item crossing a layer bottom is repeated at that bottom), the Collect functions
// gather the sub-lines back into a list.
//
// Values are addressed by the layer grid's column kinds (3 "下端深度2" ... 18 "下線").

#include "Depthdataobject.h"
#include "Rocksoil.h"

#include <QString>

#include <cstdint>
#include <vector>

// One sub-line of a layer: its lower depth (the inherited depth) and the values that hold from
// the sub-line above it down to it. A code is the no-value mark for an empty cell, -1 for "-".
class TTempRockSoilSub : public TBasicDepthDataObject {
 public:
  TTempRockSoilSub() = default;
  TTempRockSoilSub(const TTempRockSoilSub&) = default;
  TTempRockSoilSub& operator=(const TTempRockSoilSub&) = default;
  ~TTempRockSoilSub() override = default;

  // Kind 4 (an empty text becomes "-"), 5, 12 and 13; other kinds change nothing.
  void SetText(int kind, const QString& text);
  // The text of kind 4, 5, 12 or 13; empty for other kinds.
  QString GetText(int kind) const;
  // The code of kinds 6 to 14; the no-value mark for other kinds.
  std::int32_t GetCode(int kind) const;
  // Sets the member GetCode reads; other kinds change nothing.
  void SetCode(int kind, std::int32_t code);

  QString EngClass;
  QString Color;
  std::int32_t Weather = kNoValueInt;
  std::int32_t Alteration = kNoValueInt;
  std::int32_t Crush = kNoValueInt;
  std::int32_t HardSediment = kNoValueInt;
  std::int32_t CoreShape = kNoValueInt;
  std::int32_t CrackState = kNoValueInt;
  QString DensityText;
  QString ConsistencyText;
  std::int32_t DensityCode = kNoValueInt;
  std::int32_t ConsistencyCode = kNoValueInt;
  std::int32_t RockClass = kNoValueInt;
};

// One observed article: the lower end is the inherited depth, the upper end the start depth
// (0.00000 m when new); inside the sheet its line breaks are CR LF.
class TTempObservedData : public TRangeDepthTextObject {
 public:
  // Underline states.
  static constexpr std::int32_t kUnderlineNone = 0;  // nothing entered
  static constexpr std::int32_t kUnderlineOn = 1;    // "有り"
  static constexpr std::int32_t kUnderlineOff = 2;   // "無し"

  TTempObservedData() = default;
  TTempObservedData(const TTempObservedData&) = default;
  TTempObservedData& operator=(const TTempObservedData&) = default;
  ~TTempObservedData() override = default;

  void Clear() { *this = TTempObservedData(); }
  // A text, or an underline "有り" at a set lower end.
  bool HasContent() const;
  // The document's form: each backslash-n becomes CR LF.
  void SetDocumentText(const QString& text);
  // The text in the document's form: line breaks as backslash-n, trailing ones dropped.
  QString GetDocumentText() const;
  // CR LF before the line unless the text is empty, then the line.
  void AppendLine(const QString& line);

  std::int32_t Underline = kUnderlineNone;
};

// One grid line of a layer: the sub-line and the article it shows, -1 for none.
struct TRockSoilLine {
  std::int32_t SubIndex = -1;
  std::int32_t ArticleIndex = -1;
  bool operator==(const TRockSoilLine&) const = default;
};

// One layer row: the layer item, its name as the grid shows it, its sub-lines, articles and
// line map (valid after BuildLineMap until Subs or Articles change).
class TTempRockSoilEdit : public TBasicDepthDataObject {
 public:
  TTempRockSoilEdit() = default;
  TTempRockSoilEdit(const TTempRockSoilEdit&) = default;
  TTempRockSoilEdit& operator=(const TTempRockSoilEdit&) = default;
  ~TTempRockSoilEdit() override = default;

  void Clear() { *this = TTempRockSoilEdit(); }
  // The layer, its name and its depth; the sub-lines, articles and lines stay.
  void SetRockSoil(const TRockSoil& layer);
  // The first sub-line at the depth (two unset depths are equal), appended when none is; the
  // reference holds until Subs changes.
  TTempRockSoilSub& FindOrAddSub(const TDepth& depth);
  // Sorts Subs and Articles (by their lower ends, not stable) and rebuilds Lines.
  void BuildLineMap();

  TRockSoil RockSoil;
  QString SoilName;
  std::vector<TTempRockSoilSub> Subs;
  std::vector<TTempObservedData> Articles;
  std::vector<TRockSoilLine> Lines;
};

using TTempRockSoilRows = std::vector<TTempRockSoilEdit>;
using TTempRockSoilCursor = TTempRockSoilRows::iterator;

// --- the document's lists over the rows (rows sorted by depth ascending) ---

// A text list (kinds 4 and 5); false when an item lies below the last row (what was written
// stays).
bool DistributeTextItems(TTempRockSoilRows& rows, const std::vector<TDepthTextObject>& list, int kind);
// A code list (kinds 6 to 14); an unset code is written as -1. False as above.
bool DistributeCodeItems(TTempRockSoilRows& rows, const std::vector<TDepthIntObject>& list, int kind);
// A range list (kind 8), gaps between ranges marked -1; ranges below the last row are dropped.
// Always true.
bool DistributeRangeCodeItems(TTempRockSoilRows& rows, const std::vector<TRangeDepthIntObject>& list, int kind);
// The list anew from the sub-lines, in row and sub-line order. Always true.
bool CollectTextItems(const TTempRockSoilRows& rows, std::vector<TDepthTextObject>& list, int kind);
bool CollectCodeItems(const TTempRockSoilRows& rows, std::vector<TDepthIntObject>& list, int kind);
bool CollectRangeCodeItems(const TTempRockSoilRows& rows, std::vector<TRangeDepthIntObject>& list, int kind);

// Moves the cursor to the first row not above the depth; false at the end.
bool AdvanceToDepth(const TDepth& depth, TTempRockSoilCursor& cursor, TTempRockSoilCursor end);
// Moves the cursor to the row that takes an article with these ends: the first row whose
// bottom is at or below the lower end, or the next one when that bottom is the upper end; false
// at the end.
bool AdvanceToArticle(const TDepth& upper, const TDepth& lower, TTempRockSoilCursor& cursor,
                      TTempRockSoilCursor end);
