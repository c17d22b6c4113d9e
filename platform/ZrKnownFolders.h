#pragma once
// The folders the suite finds on the system: the user's documents and application data, the
// folder of the running program and the folder of the installed reference files beside it.
// Each returns an absolute path without a trailing separator, or an empty text when the system
// cannot name the folder.

#include <QString>

// The user's documents folder (XDG documents directory; $HOME/Documents by default).
QString ZrDocumentsFolder();
// The user's application-data folder ($XDG_DATA_HOME; ~/.local/share by default).
QString ZrAppDataFolder();
// The folder of the running executable.
QString ZrProgramFolder();
// The installed reference files beside the executable: <program folder>/org/Drillsuite.
QString ZrOrgFolder();

// Puts another folder in place of the program folder (tests, and programs run from another
// tree); an empty text restores the executable's folder.
void ZrSetProgramFolder(const QString& folder);
