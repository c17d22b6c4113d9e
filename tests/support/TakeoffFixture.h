#pragma once
// The take-off document of four sample logs of tests/data/boring-xml, taken off their files
// and sorted as the quantity trees expect, for the tests of the trees, the quantity tables,
// the calculation drawing and the take-off windows:
//   0 "No.1"  soil, not all-core, one hole 20.44 m of 66 mm, SPT rows, a test, two samplings
//   1 "Br.5"  soil, layers with and without ground classes
//   2 "Br5"   rock, all-core, 86 mm to 2.60 m then 66 mm to 6.00 m
//   3 "BH-1"  rock, all-core, 86 mm to 36.40 m then 66 mm to 120.00 m, four samplings
// Every other setting is the new document's (standard lists, no rounding).

#include <QString>
#include <QStringList>

#include "Bedaccumulatesettingdata.h"

// The four file names, in the document's order.
QStringList TakeoffFixtureFiles();
// The full path of a sample log of tests/data/boring-xml.
QString TakeoffFixturePath(const QString& fileName);
// The document; a file that does not load is a test failure and leaves its record out.
TBedAccumulateSettingData MakeTakeoffFixture();

// BH-1's log with the diameter of its last hole-diameter record (108.10-120.00 m) emptied, as
// real exchange files have it, written into `folder` under the sample's own name; its path.
QString WriteDiameterlessSample(const QString& folder);
// The document of that one log taken off.
TBedAccumulateSettingData MakeDiameterlessFixture(const QString& folder);
