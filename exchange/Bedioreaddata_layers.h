#pragma once
// Reading the layer sections of コア情報 into the document's layer list, one form per format
// version: 地質区分 (1.10), 土質岩種区分 (2.00, 2.01, 2.10), 岩石土区分 (3.00) and
// 工学的地質区分名現場土質名 (4.00), with the correction of metamorphic rock codes by the
// layer name that follows the reading of the two newer forms.
//
// A section element that lacks a required child is reported ("<child>は必須です") and passed
// over; the following elements are still read, so a later save keeps them. The readers then
// give false; they give true when every element was complete.

#include "Bedioreaddata.h"

class TZrXmlNode;
class TRockClassList;
class TRockClassEntry;
class TRockSoil;

bool ReadGeologicalDivisions(TBedSectionContext& context, TBorElementReader& data);  // 地質区分
bool ReadSoilRockTypes(TBedSectionContext& context, TBorElementReader& data);        // 土質岩種区分
bool ReadRockSoilDivisions(TBedSectionContext& context, TBorElementReader& data);    // 岩石土区分
bool ReadEngineeringGeologyNames(TBedSectionContext& context, TBorElementReader& data);  // 工学的地質区分名現場土質名

// One rock group into `list` (kind from the group code, then its code entries; a group with
// exactly one entry becomes kind 1). False, with the required warning, without a group code.
bool ReadRockGroup(TZrXmlNode* group, TRockClassList& list);
bool ReadEngineeringGeologyRockGroup(TZrXmlNode* group, TRockClassList& list);
// The four codes of one entry with their OWNER tags. Always true.
bool ReadRockSoilCodeEntry(TZrXmlNode* element, TRockClassEntry& entry);
bool ReadEngineeringGeologyCodeEntry(TZrXmlNode* element, TRockClassEntry& entry);

// Corrects the metamorphic rock code (and the seam rock code) of the layer's first entry by
// what its name says; tags are kept.
void FixMetamorphicRockCodes(TRockSoil& layer);
