#pragma once
// Writing the test sections of コア情報 for a target version and form: standard penetration
// tests (10 cm form up to 300, 100 mm form above) with their blow records, Lugeon tests and
// steps, relative density and consistency, the in-situ tests, samples, the engineering
// classification and groundwater logging. Codes and units are converted to the target's
// scheme; the writers sort their lists in place and never fail.
//
// WriteBedData calls the writers in the format's order.

#include <QString>

#include <cstdint>
#include <vector>

#include "Bediowritedata.h"

class TZrXmlNode;

bool WriteSPTTests10cm(TBedSectionContext& context, TZrXmlNode* data);
bool WriteSPTTests100mm(TBedSectionContext& context, TZrXmlNode* data);
// In the extended form a rejected blow record carries reject="yes" on its remark element.
bool WriteSPTDetails(TBedSectionContext& context, TZrXmlNode* data);
bool WriteSPTDetailBlows(TBedSectionContext& context, TZrXmlNode* detailElement, const TSPTDetail& detail);

bool WriteLugeonTests(TBedSectionContext& context, TZrXmlNode* data);
bool WriteLugeonDetails(TBedSectionContext& context, TZrXmlNode* data);
bool WriteDensityConsistencies(TBedSectionContext& context, TZrXmlNode* data);

bool WriteLoadingTests(TBedSectionContext& context, TZrXmlNode* data);
bool WritePermeabilityTests(TBedSectionContext& context, TZrXmlNode* data);
bool WritePSWaveTests(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                      std::vector<TPSWave>& waves);
bool WriteOtherSiteTests(TBedSectionContext& context, TZrXmlNode* data);

bool WriteSamplings(TBedSectionContext& context, TZrXmlNode* data);
bool WriteGroundClassifications(TBedSectionContext& context, TZrXmlNode* data);

bool WriteGroundwaterLoggings(TBedSectionContext& context, TZrXmlNode* data);
bool WriteGroundwaterLoggingDetails(TBedSectionContext& context, TZrXmlNode* data);  // up to 399
bool WriteTracerLoggingDetails(TBedSectionContext& context, TZrXmlNode* data);       // 400 and later
bool WriteGroundwaterLoggingResults(TBedSectionContext& context, TZrXmlNode* data);

// The first name when the target version number is at most the threshold, else the second.
QString SelectNameAboveVersion(const TBedSectionContext& context, int threshold, const QString& upTo,
                               const QString& above);

// Code and value conversions of the writers for a target version number.
// The loading test method code to write; fills an empty method text with the name of a code
// the target drops.
int LoadingTestMethodCodeForVersion(const TBedSectionContext& context, int code, QString& method);
// Density or consistency code in the target's scheme (one digit up to 300, two digits above);
// the unset mark stays.
std::int32_t DensityCodeForVersion(std::int32_t code, int version);
// The sampling method code to write (-1: none) and the method text to write.
int SamplingMethodCodeForVersion(int code, int version, const QString& itemMethod, QString& method);
// A groundwater logging reading rescaled from the document's form (whole numbers for 2.00 to
// 3.00, hundredths for 4.00) to the target's; unchanged when the forms agree or the
// document's form is not known.
std::int32_t LoggingReadingForVersion(std::int32_t reading, int documentVersion, int targetVersion);
