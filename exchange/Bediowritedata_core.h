#pragma once
// Writing the core and drilling sections of コア情報: the depth classes of the core and the
// crushing-degree ranges, the basic and extra judgement tables, fault and fracture zones,
// water levels and daily drilling progress, hole diameter and wall protection, protection
// pipes, measuring equipment, core drilling (whole in the extended form, split into drilling
// speeds and core recoveries in the public form), core lengths with RQD, and core masses.
//
// The writers that sort their list do it in place, in the document; the water supplies are
// written from a sorted copy.

#include <QString>

#include <vector>

#include "Bediowritedata.h"

class TZrXmlNode;

// The old name below `threshold` (a version number), else the new one.
QString SelectNameByVersion(const TBedSectionContext& context, int threshold, const QString& oldName,
                            const QString& newName);

// ---- core classes and judgement tables ------------------------------------------------------

bool WriteDepthClasses(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                       std::vector<TDepthIntObject>& classes);
bool WriteRangeClasses(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                       std::vector<TRangeDepthIntObject>& classes);
bool WriteCoreShapeClasses(TBedSectionContext& context, TZrXmlNode* data);
bool WriteCrackClasses(TBedSectionContext& context, TZrXmlNode* data);
bool WriteWeatheringClasses(TBedSectionContext& context, TZrXmlNode* data);
bool WriteAlterationClasses(TBedSectionContext& context, TZrXmlNode* data);

bool WriteJudgementTableRows(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                             std::vector<TBoringLogTable>& table);
bool WriteCoreShapeJudgementTable(TBedSectionContext& context, TZrXmlNode* data);
bool WriteCrackJudgementTable(TBedSectionContext& context, TZrXmlNode* data);
bool WriteWeatheringJudgementTable(TBedSectionContext& context, TZrXmlNode* data);
bool WriteAlterationJudgementTable(TBedSectionContext& context, TZrXmlNode* data);
bool WriteExtraJudgementTables(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                               std::vector<TExtraTable>& tables);

// ---- faults --------------------------------------------------------------------------------

bool WriteFaultZones(TBedSectionContext& context, TZrXmlNode* data);

// ---- water levels and drilling progress ------------------------------------------------------

bool WriteWaterLevels(TBedSectionContext& context, TZrXmlNode* data);
// Public 1.10; takes the drilled depth of each reading's day from the drilling progress.
bool WriteWaterLevels110(TBedSectionContext& context, TZrXmlNode* data);
bool WriteDrillingProgress(TBedSectionContext& context, TZrXmlNode* data);
bool WriteDrillingProgress110(TBedSectionContext& context, TZrXmlNode* data);
// The remark of a public 4.00 reading: the words of the water-level type code, then the remark.
QString EncodeWaterLevelType(std::int32_t code, const QString& remark);

// ---- hole protection, protection pipes, measuring equipment --------------------------------

bool WriteHoleProtection(TBedSectionContext& context, TZrXmlNode* data);
bool WriteHoleProtection110(TBedSectionContext& context, TZrXmlNode* data);
bool WriteProtectionTubes(TBedSectionContext& context, TZrXmlNode* data);
bool WriteMeasuringEquipment(TBedSectionContext& context, TZrXmlNode* data);

// ---- core drilling --------------------------------------------------------------------------

// Fills the public form's speeds and recoveries from the core drilling list (set values only).
bool SplitCoreDrillingInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& speeds,
                           std::vector<TDepthIntObject>& recoveries);
bool WriteCoreDrillingInfo(TBedSectionContext& context, TZrXmlNode* data);  // extended
bool WriteDrillingSpeeds(TBedSectionContext& context, TZrXmlNode* data, std::vector<TDepthIntObject>& speeds);
bool WriteCoreRecoveries(TBedSectionContext& context, TZrXmlNode* data, std::vector<TDepthIntObject>& recoveries);
bool WriteTubeBits(TBedSectionContext& context, TZrXmlNode* data);
bool WritePressingConditions(TBedSectionContext& context, TZrXmlNode* data);
bool WriteRotationSpeeds(TBedSectionContext& context, TZrXmlNode* data);
// From a sorted copy in which an interval without a value takes that of the next deeper one.
bool WriteWaterSupplies(TBedSectionContext& context, TZrXmlNode* data);
// The water supplies as written: sorted by depth, values filled in from deeper intervals.
std::vector<TWaterSupply> FilledWaterSupplies(const std::vector<TWaterSupply>& supplies);

// ---- core length, RQD, core mass -------------------------------------------------------------

// Fills the public form's maximum core lengths and RQD values (unset ones too).
bool SplitCoreLengthInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& lengths,
                         std::vector<TDepthIntObject>& rqds);
bool WriteCoreLengthInfo(TBedSectionContext& context, TZrXmlNode* data);  // extended
bool WriteMaxCoreLengths(TBedSectionContext& context, TZrXmlNode* data, std::vector<TDepthIntObject>& lengths);
bool WriteRQDs(TBedSectionContext& context, TZrXmlNode* data, std::vector<TDepthIntObject>& rqds);
bool WriteCoreMasses(TBedSectionContext& context, TZrXmlNode* data);  // 4.00
