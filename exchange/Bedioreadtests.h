#pragma once
// Reading the test sections of コア情報: standard penetration tests in the 10 cm and 100 mm
// forms with their blow-by-blow details, Lugeon tests with their pressure steps, relative
// density and consistency, the in-situ tests (loading, permeability, P/S waves, others),
// samples with their laboratory test names, the engineering classification and the three
// groundwater logging sections in both naming generations.
//
// Every reader looks its section elements up by name on the data element's reader and appends
// to the document's lists. An element that lacks a required child is left out with the warning
// "<child>は必須です"; the section goes on with its next element and the reader's end steps
// still run. The result is true when every element of the section was taken.
//
// ReadBedData calls the readers in the format's order; they are public so that a single section
// can also be read on its own.

#include <QString>

#include <vector>

#include "Bedioreaddata.h"

class TBorElementReader;

// Standard penetration tests: the form by version (10 cm up to 300, 100 mm above), then the
// totals that equal the sum of their intervals are marked as derived (tag 0).
bool ReadSPTTests(TBedSectionContext& context, TBorElementReader& data);
bool ReadSPTTests10cm(TBedSectionContext& context, TBorElementReader& data);
bool ReadSPTTests100mm(TBedSectionContext& context, TBorElementReader& data);
bool ReadSPTDetails(TBedSectionContext& context, TBorElementReader& data);
// The blow records of one detail element; a blow that lacks a child is left out with a
// warning, the others are kept.
bool ReadSPTDetailBlows(TBedSectionContext& context, TBorElementReader& detailReader, TSPTDetail& detail);

bool ReadLugeonTests(TBedSectionContext& context, TBorElementReader& data);
bool ReadLugeonDetails(TBedSectionContext& context, TBorElementReader& data);
bool ReadDensityConsistencies(TBedSectionContext& context, TBorElementReader& data);

bool ReadLoadingTests(TBedSectionContext& context, TBorElementReader& data);
bool ReadPermeabilityTests(TBedSectionContext& context, TBorElementReader& data);
bool ReadPSWaveTests(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                     std::vector<TPSWave>& waves);
bool ReadOtherSiteTests(TBedSectionContext& context, TBorElementReader& data);

bool ReadSamplings(TBedSectionContext& context, TBorElementReader& data);
bool SkipSoilTestResults(TBedSectionContext& context, TBorElementReader& data);
bool ReadGroundClassifications(TBedSectionContext& context, TBorElementReader& data);

bool ReadGroundwaterLoggings(TBedSectionContext& context, TBorElementReader& data);
bool ReadGroundwaterLoggingDetails(TBedSectionContext& context, TBorElementReader& data);  // 200 to 300
bool ReadTracerLoggingDetails(TBedSectionContext& context, TBorElementReader& data);       // above 300
bool ReadGroundwaterLoggingResults(TBedSectionContext& context, TBorElementReader& data);

// The code checks of the readers: the value kept for the version, -1 for a code it does not
// define.
int LoadingTestMethodCodeRead(int code, int version);
int PermeabilityTestCodeRead(int code, int version);
int SamplingMethodCodeRead(int code, int version);
int GroundwaterLoggingMethodCodeRead(int code);
