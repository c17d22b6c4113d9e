#pragma once
// The element names of the two newer layer forms, 岩石土区分 (3.00) and
// 工学的地質区分名現場土質名 (4.00), shared by their reader and writer; the forms differ only
// in these names.

#include <QString>

struct TRockSoilElementNames {
  QString Section;
  QString Depth;
  QString Name;
  QString Symbol;
  QString Group;
  QString GroupCode;
  QString CodeEntry;
  QString RockForm;
  QString Rock;
  QString MetamorphicRockForm;
  QString MetamorphicRock;
};

// The names of the 4.00 form when `v400`, else those of the 3.00 form (made once).
const TRockSoilElementNames& RockSoilElementNames(bool v400);
