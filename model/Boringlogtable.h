#pragma once
// Rows of the judgement tables that give the classification codes of a log their symbols,
// class names and descriptions, the extended tables whose descriptions are split over several
// judgement items, and the relative density and consistency of the soil down to a depth.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Depthdataobject.h"

// One row of a basic judgement table (hardness, core shape, cracks, weathering, alteration).
class TBoringLogTable {
 public:
  TBoringLogTable();
  // A row with these four values (the table builders make their rows this way).
  TBoringLogTable(std::int32_t code, const QString& symbol, const QString& className,
                  const QString& description);
  TBoringLogTable(const TBoringLogTable&) = default;
  TBoringLogTable(TBoringLogTable&&) = default;
  TBoringLogTable& operator=(const TBoringLogTable&) = default;
  TBoringLogTable& operator=(TBoringLogTable&&) = default;
  virtual ~TBoringLogTable();

  // Written with the pattern "000"; layer items refer to the first row with their code.
  std::int32_t Code = kNoValueInt;
  // "A", "CH", or one of the Roman numeral characters U+2160 to U+216B.
  QString Symbol;
  QString ClassName;
  QString Description;

  // The symbol without Roman numeral characters: a symbol that is exactly one of U+2160 to
  // U+216B becomes its ASCII numeral ("IV", "XII"); any other symbol is returned unchanged.
  QString GetAsciiSymbol() const;
};

// One row of an extended table: description i belongs to item i of the table.
class TExtraTableRow {
 public:
  std::int32_t Code = kNoValueInt;
  QString Symbol;
  QStringList Descriptions;
};

// An extended judgement table: the crushing-degree table or the rock-class table.
class TExtraTable {
 public:
  QStringList ItemNames;
  QList<TExtraTableRow> Rows;
};

// Relative density and relative consistency of the soil; the depth is the lower end of the
// described interval.
class TDensityConsistency : public TBasicDepthDataObject {
 public:
  TDensityConsistency();
  TDensityConsistency(const TDensityConsistency&) = default;
  TDensityConsistency(TDensityConsistency&&) = default;
  TDensityConsistency& operator=(const TDensityConsistency&) = default;
  TDensityConsistency& operator=(TDensityConsistency&&) = default;
  ~TDensityConsistency() override;

  TaInt DensityCode{kNoValueInt};
  // The state as text, for example "緩い".
  QString DensityState;
  TaInt ConsistencyCode{kNoValueInt};
  // For example "硬い".
  QString ConsistencyState;
};
