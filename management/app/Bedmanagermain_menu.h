#pragma once
// The main window's menu commands (the members of TBedManagerMainForm defined in
// Bedmanagermain_menu.cpp): New, the boring file list, a new boring file, Exit, the position
// check, the delivery window, the agency list, the seven judgement tables, the settings, the
// manual and the log editor on a grid row's boring; and the record the judgement-table editor
// works on.

class TBedManagerData;
class TBedManagerSettingData;
struct TBoringLogTableSet;

// The five simple tables of the project with the settings' input-method switch and Enter mode,
// each table's user flag set when it is not the built-in table of the project's standard.
TBoringLogTableSet JudgementTableEditRecord(const TBedManagerData& project, const TBedManagerSettingData& setting);
// The project's five tables emptied and refilled from the record's.
void TakeJudgementTables(const TBoringLogTableSet& record, TBedManagerData& project);
