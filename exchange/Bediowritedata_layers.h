#pragma once
// Writing the layer section of コア情報 in the form of the target version (地質区分 1.10,
// 土質岩種区分 2.x, 岩石土区分 3.00, 工学的地質区分名現場土質名 4.00), and the two element
// writers that the other data-section writers share (the OWNER attribute of a data element and
// a tagged value written divided by a scale).
//
// WriteLayerSection changes the document: it sorts the layer list by depth and removes the
// layers with an empty name that repeat the depth of the layer before.

#include <vector>

#include "Bediowritedata.h"

class TZrXmlNode;
class TRockClassList;
class TRockClassEntry;
class TRockSoil;

// The layers a layer section holds: the list sorted by depth (unset depths first, equal depths
// in their order), without the layers with an empty name that repeat the depth of the layer
// before (an unnamed layer without a depth at the head goes too).
void PrepareLayerList(std::vector<TRockSoil>& layers);

// Sorts and cleans the layer list (PrepareLayerList) and writes it in the form of the target version; false for
// a version without a layer form (nothing is written then, but the list has been prepared).
bool WriteLayerSection(TBedSectionContext& context, TZrXmlNode* data);

bool WriteGeologicalDivisions(TBedSectionContext& context, TZrXmlNode* parent, std::vector<TRockSoil>& layers);
bool WriteSoilRockTypes(TBedSectionContext& context, TZrXmlNode* parent, std::vector<TRockSoil>& layers);
bool WriteRockSoilDivisions(TBedSectionContext& context, TZrXmlNode* parent, std::vector<TRockSoil>& layers);
bool WriteEngineeringGeologyNames(TBedSectionContext& context, TZrXmlNode* parent, std::vector<TRockSoil>& layers);

// The group code and the code entries of one rock group into its group element.
bool WriteRockGroup(TBedSectionContext& context, TZrXmlNode* group, const TRockClassList& list);
bool WriteEngineeringGeologyRockGroup(TBedSectionContext& context, TZrXmlNode* group, const TRockClassList& list);
// The four code elements of one entry (岩相, 岩石, 変成岩岩相, 変成岩岩石), always all four.
bool WriteRockSoilCodeEntry(TBedSectionContext& context, TZrXmlNode* element, const TRockClassEntry& entry);
bool WriteEngineeringGeologyCodeEntry(TBedSectionContext& context, TZrXmlNode* element, const TRockClassEntry& entry);
// A nine-digit code ("000000000"), with its OWNER in the extended form; unset: an empty
// element without attribute.
void WriteRockCodeElement(TBedSectionContext& context, TZrXmlNode* parent, const QString& name, const TTaggedInt& code);

// OWNER of a data element: "USER" for tag 1, "OTHER" for tag 99, "AUTO" for any other tag.
void WriteOwnerAttribute(TZrXmlNode* element, int tag);
// Unset: an empty element. Otherwise the value divided by `divisor` (truncated toward zero),
// and in the extended form the OWNER of the value's tag.
void WriteScaledTaggedIntElement(TBedSectionContext& context, TZrXmlNode* parent, const QString& name,
                                 const TTaggedInt& value, int divisor);
