#pragma once
// Analysis of a layer's name (「砂岩・泥岩互層」, 「礫混じり砂」, 「強風化砂岩」) into its rock-class
// list, the reconciliation of a layer's stored codes with its name, and the two searches of
// the rock form dialog.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Rockformname.h"
#include "Rocksoil.h"

// The rock group codes of a rock-class list as the analysis sets them.
inline constexpr std::int32_t kRockGroupSingle = 1;
inline constexpr std::int32_t kRockGroupAlternation = 2;  // 「…互層」
inline constexpr std::int32_t kRockGroupMixture = 3;      // 「…混在層」
// The rock code of a constituent that could not be recognised.
inline constexpr std::int32_t kUnknownRockCode = 999999999;

// One hit of the rock form dialog's search.
struct TRockFormHit {
  QString Name;
  QString Text;
  std::int32_t Code = 0;
  std::int32_t Kind = -1;
};

// Splits a name into its rock group, its parts and the index of the first part that came from
// a parenthesised note (-1 when there is none). False, outputs untouched, for an empty text.
bool SplitRockSoilName(QString text, std::int32_t& group, QStringList& parts, std::int32_t& noteStart);
// The process-wide splitter behind SplitRockSoilName, the suite's own unless a program sets its
// own at its start (before its main window); null puts the suite's back. Gives the previous one.
using TRockSoilNameSplitter = bool (*)(QString text, std::int32_t& group, QStringList& parts, std::int32_t& noteStart);
TRockSoilNameSplitter SetRockSoilNameSplitter(TRockSoilNameSplitter splitter);
// The suite's splitter: parts only at "・", a single-rock name kept whole.
bool SplitRockSoilNameShared(QString text, std::int32_t& group, QStringList& parts, std::int32_t& noteStart);
// Puts the value into the member of that kind (1 to 4) when the member is unset; `taken` tells
// that it already held a code. False for another kind.
bool PutRockFormCode(TRockClassEntry& entry, std::int32_t kind, const TTaggedInt& value, bool& taken);
// Rock and metamorphic rock unset, and a form or metamorphic form set.
bool IsFormOnlyEntry(const TRockClassEntry& entry);
bool ApplyNoteNameParts(TRockClassList& list, const QStringList& parts, std::int32_t noteStart,
                        std::vector<TRockSoilNamePart>& reports);
// The name's rock-class list; `reports` keeps one report per part when some part could not be
// placed, else comes back empty. False, outputs untouched, only for an empty text.
bool AnalyzeRockSoilName(QString text, TRockClassList& list, std::vector<TRockSoilNamePart>& reports);
// The variant without reports used for reconciling stored codes.
bool AnalyzeRockSoilClassList(QString text, TRockClassList& list);
// Trims the name and folds 「（」「）」「･」 to 「(」「)」「・」; true when that changed more than the trim.
bool NormalizeRockSoilName(QString& name);
// Sets a typed name with its analysed list; an empty text changes nothing.
void SetRockSoilName(const QString& text, TRockSoil& layer);
// The analyses (AnalyzeRockSoilClassList) of the names of the layers of one reading, each name
// analysed once: the layers of a file repeat a few names, and the rock form data and the
// splitter stay as they are while a file is read. Holds a copy of each name and its list.
class TRockSoilNameAnalyses {
 public:
  // The name's list as AnalyzeRockSoilClassList makes it.
  const TRockClassList& ClassList(const QString& name);

 private:
  // Names kept; any further name is analysed every time.
  static constexpr std::size_t kKeptNames = 64;
  std::vector<std::pair<QString, TRockClassList>> FLists;
  TRockClassList FBeyond;
};

// Tags each stored code 0 when it agrees with the name's analysis, 1 when not (values stay);
// a layer without codes receives the analysis.
void UpdateRockSoilClassification(TRockSoil& layer);
// The same, taking the name's analysis from (or into) the analyses of the reading.
void UpdateRockSoilClassification(TRockSoil& layer, TRockSoilNameAnalyses& analyses);
bool FindRockSoilDivision(const QString& text, TRockSoilDivision& division);
bool FindRockFormHits(const QString& text, std::vector<TRockFormHit>& hits);
