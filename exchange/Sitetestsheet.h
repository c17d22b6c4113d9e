#pragma once
// Public in-situ test data sheets (permeability of three kinds, borehole loading of two,
// Lugeon, tracer groundwater flow logging): the file loaded into the XML model with the kind
// and version its DOCTYPE names, the title part matched against a borehole's header, the depth
// range, and one reader per kind filling the document's item. The files are outside input: no
// entity is expanded and nothing is fetched; what does not read as a number stays unset.

#include "Boringloginfo.h"
#include "Groundwaterflowdata.h"
#include "Lugeondata.h"
#include "Sitetestdata.h"

#include <QString>

class TZrXmlNode;

// Kind codes of the sheets read here.
inline constexpr int kSheetPermeabilitySingleHole = 1314;
inline constexpr int kSheetTracerLogging = 1317;
inline constexpr int kSheetPermeabilityRecovery = 1321;
inline constexpr int kSheetPermeabilityInjection = 1322;
inline constexpr int kSheetLugeon = 1323;
inline constexpr int kSheetHorizontalLoading = 1421;
inline constexpr int kSheetLoading = 1531;

// Loads the file into `document` (emptied first) and reads the DOCTYPE's DTD name (third item,
// quotes removed, e.g. "B1314_4.DTD"): letter its first character, kind its characters 2 to 5,
// version the integer between the first "_" and the first "." (at least one character apart).
// True only for letter B and a handled kind: 1314, 1321, 1322 (group 1), 1421 at version 3 or
// below and 1531 at 4 or above (group 2), 1323 (group 3), 1317 (group 4). A file that does not
// open or does not parse gives false; the outputs are then unspecified.
bool LoadSiteTestSheet(const QString& path, int& group, short& letter, int& kind, int& version,
                       TZrXmlNode& document);
// The same over bytes already read.
bool LoadSiteTestSheetBytes(const QByteArray& bytes, int& group, short& letter, int& kind, int& version,
                            TZrXmlNode& document);

// The title part against the header: false without a root carrying "DTD_version" or without
// its "標題情報", and when the trimmed "位置情報"/"地点名" and the header's borehole name are both
// non-empty and differ (`mismatch` becomes "ボーリング名"). A differing "調査件名" only sets
// `mismatch` to "調査件名".
bool ReadSiteTestSheetTitle(TZrXmlNode& document, const TBoringLogInfo& header, QString& mismatch);
// "標題情報"/"位置情報"'s "上端深度" and "下端深度" (unset when missing); false without them.
bool ReadSiteTestSheetRange(TZrXmlNode& document, TDepth& top, TDepth& bottom);
// The range the sheet's test is written at, which the same-depth rule of an import compares:
// for a permeability or Lugeon sheet the ends its kind reader gives (the position's, each unset
// end taken from the test section as the reader does), for any other sheet, or one its reader
// refuses, the position's range. False, as ReadSiteTestSheetRange, without "位置情報".
bool ReadSiteTestSheetTestRange(TZrXmlNode& document, int kind, int version, TDepth& top, TDepth& bottom);

// The kind readers; each fills only the fields it names and is false without its root and
// "試験情報". Permeability: kind 1314, 1321 or 1322.
bool ReadPermeabilitySheet(TZrXmlNode& document, int kind, int version, TPermeability& out);
// Loading: kind 1421 or 1531; the depth is the middle of the two ends (scaled, summed in 64 bits,
// halved toward zero), else the end present; the method code from "測定器名".
bool ReadLoadingSheet(TZrXmlNode& document, int kind, int version, TPoreLoading& out);
bool ReadLugeonSheet(TZrXmlNode& document, int version, TLugeon& out, TLugeonCurve& points);
bool ReadTracerLoggingSheet(TZrXmlNode& document, int version, TGroundwaterFlow& out,
                            TGroundwaterFlowDetails& readings);
