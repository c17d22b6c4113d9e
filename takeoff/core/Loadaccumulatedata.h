#pragma once
// Taking a boring off its borehole log: the file read once (a site daily report through the
// site-report library, any other file as a borehole document) and turned into a take-off record:
// the header, the layers with their first sub-layer and ground classes, the rock mass classes of
// the sub-layers, the main hole with its diameters, the SPT rows with the layers they cross, then
// the in-situ tests, samplings and fault zones (Accumulatesitetests).
//
// Depths are reckoned in whole millimetres, every division toward zero. Layers, rock-class
// entries and SPT rows whose depths have no value are skipped.

#include <QString>

#include <optional>

class TAccumulateData;
class TBedAccumulateSettingData;
class TBoringLogData;
class TRockClassEntry;

// Reads the file (".srd" in any case: the site-report way, with its take-off text applied
// afterwards) and fills the new record; `org_file` is the path as passed in. False, the record
// untouched, when the file cannot be read.
bool LoadAccumulateDataFromFile(const QString& path, TAccumulateData& data, const TBedAccumulateSettingData& setting);
// Fills the new record from the document, step after step; always true.
bool BuildAccumulateData(TAccumulateData& data, const TBoringLogData& log, const TBedAccumulateSettingData& setting);
// The header's boring name of the file; false, the name unchanged, when it cannot be read.
bool ReadBoringNameFromFile(const QString& path, QString& name);
// The index into the ground-class list's names that the rock codes of the entry give, or none.
std::optional<int> GroundClassOf(const TRockClassEntry& entry);
// The accumulate_type and the main hole's all-core flag of a log style code.
int AccumulateTypeOfLogStyle(int logStyle);
bool IsAllCoreLogStyle(int logStyle);
