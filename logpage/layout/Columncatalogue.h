#pragma once
// The column kinds of a log layout: the 48 built-in kinds and the add-on column, with the key
// that stands for each kind in the layout file, the caption under which the column list offers
// it and the log types that offer it. The kind numbers are no page order: a layout's column
// list gives that.

#include <QString>

#include <cstdint>

// Log type codes, one bit each; the words stored in the layout file are the layout model's.
enum TLogType : std::int32_t {
  ltRockOldJacic = 1,
  ltSoilOldJacic = 2,
  ltSlideOld = 4,
  ltRock2015 = 8,
  ltSoilAll2015 = 16,
  ltSoilSpt2015 = 32,
  ltSlideAll2015 = 64,
  ltSlideSpt2015 = 128,
};

// True for exactly the eight codes above.
bool IsLogTypeCode(std::int32_t logType);

// Column kinds, named after their keys (misspelt keys keep their misspelling in the name).
enum TColumnType : std::int32_t {
  ctAddon = -1,
  ctScale = 0,
  ctElevation = 1,
  ctThickness = 2,
  ctDepth = 3,
  ctLog = 4,
  ctLayerName = 5,
  ctEngineer = 6,
  ctColor = 7,
  ctWeathering1 = 8,
  ctAltaration1 = 9,
  ctCrushingDegree = 10,
  ctHartSediment = 11,
  ctCoreShape = 12,
  ctCrackState = 13,
  ctWeathering2 = 14,
  ctAltaration2 = 15,
  ctHardAndConsistency = 16,
  ctDensity = 17,
  ctConsistency = 18,
  ctRockClassification1 = 19,
  ctCoreAquisitionRate1 = 20,
  ctCoreAndRqd = 21,
  ctObservedArticle = 22,
  ctGeologicalAge = 23,
  ctStrumRockDivision = 24,
  ctCoreAquisitionRate2 = 25,
  ctCoreAndRqd2 = 26,
  ctRockClassification2 = 27,
  ctCoreMass = 28,
  ctWaterLevel = 29,
  ctSimpleSpt = 30,
  ctCoreImages = 31,  // the second core photo column
  ctGraphTests = 32,
  ctTests = 33,
  ctSampling = 34,
  ctLaboratoryTests = 35,
  ctDrillingInfo1 = 36,  // the older drilling record
  ctSourceVolume = 37,
  ctDrainVolume = 38,
  ctDatesWaterInfo = 39,
  ctPoreProtection = 40,
  ctGroungWaterMethod = 41,
  ctProtectionTube = 42,
  ctMesuringEquipment = 43,
  ctDrillingInfo2 = 44,  // the 2015 drilling record
  ctDate = 45,
  ctRemark = 46,
  ctCoreImages2 = 47,  // the first core photo column
};

// Number of built-in kinds (0 .. 47).
inline constexpr std::int32_t kColumnTypeCount = 48;

// The key of a kind: 0 to 47 from the catalogue, -1 "addon", any other number the empty text
// (which no reader accepts).
QString ColumnTypeToKey(std::int32_t type);
// The kind whose key equals the text exactly (letter case and blanks count); false, leaving
// type alone, when the text is no key (the empty text included).
bool ColumnTypeFromKey(const QString& key, std::int32_t& type);

// The caption under which the column list offers the kind for a log type; the empty text for
// a log type without a caption of that kind, for a value that is no log type code, for the
// add-on column (named by its add-on) and for kind 32 (listed once per graph, see below).
QString ColumnTypeCaption(std::int32_t type, std::int32_t logType);
// True when the column list of that log type offers the kind; the add-on column is offered
// in every log type.
bool IsColumnTypeOffered(std::int32_t type, std::int32_t logType);

// The graph-test column (kind 32) is listed once per graph of its settings block, in this
// order: 0 SPT, 1 SPT with Lugeon, 2 SPT with PS logging, 3 Lugeon, 4 groundwater logging,
// 5 PS logging, 6 and 7 the two general graphs. The empty text outside 0 .. 7.
QString GraphTestColumnCaption(int graph);
inline constexpr int kGraphTestCaptionCount = 8;
