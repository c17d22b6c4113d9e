#pragma once
// Siteboard starts the suite's other programs (and itself) from the folder of its own
// executable: a fixed table of six programs by index, the parameter text handed over as one
// argument.

#include <QString>

namespace bedmanager {

// The executables of the suite, by index: "hatchsmith", "quicklog", "stratview", "stratedit",
// "siteboard", "stratsum". Empty outside 0..5.
QString SuiteProgramName(int index);

// Starts program `index` of the table from ZrProgramFolder without waiting for it. An index
// outside 0..5 does nothing; a program missing from the folder shows its name followed by
// "が存在しません". `parameters` reaches the program as exactly one argument, unchanged (blanks
// and a leading "-" included), none when empty; no shell takes part.
void RunSuiteProgram(int index, QString parameters);

}  // namespace bedmanager
