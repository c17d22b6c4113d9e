#pragma once
// The frame of the take-off file (".vbalset", with the records) and of the setting file
// (".basl", title and description instead of file name and records): the file type
// "VB_BED_ACCUMULATE_SET", version 101 written, 100 and 101 read; the section "lists" with the
// five item-list sections, the laboratory tests and the settings; the section "hach_data".
//
// The document's own ReadJson, WriteJson, ReadTitle and WriteTitle are written here. A read
// goes into a copy of the document that is assigned only when the whole read succeeds: a
// refused or damaged file leaves the document exactly as it was.

#include <QString>

class TBedAccumulateSettingData;
class TZrJsonObject;
struct TAccumulateItemList;

inline constexpr int kTakeoffFileVersion = 101;

// "lists" and "hach_data" into the document; false when an item-list section or the hatch set
// is missing (the document is then partly read: callers read into a copy). The typed reads'
// exceptions pass to the caller.
bool ReadSettingSections(TBedAccumulateSettingData& data, const TZrJsonObject& root);
bool WriteSettingSections(const TBedAccumulateSettingData& data, TZrJsonObject& root);
// One item-list section; standardize gives the list its standard set. False without a section.
bool ReadItemListSection(const TZrJsonObject* section, TAccumulateItemList& list,
                         void (*standardize)(TAccumulateItemList&));
bool WriteItemListSection(TZrJsonObject* section, const TAccumulateItemList& list);
// The file type "VB_BED_ACCUMULATE_SET" at version 100 or 101.
bool IsTakeoffSettingJson(const TZrJsonObject& root);
