#pragma once
// The working data of the hatch editor, once per program and shared by its windows: the hatch
// set being edited and one thumbnail list per code type.

#include "Boringhachdata.h"
#include "Hachimages.h"

#include <array>
#include <cstdint>

class QWidget;

// The hatch set every command of the editor changes in place.
extern TBoringHachData WorkHachData;
// Thumbnails of the four lists: index 0 to 3 for code types 1 (rock) to 4 (mform).
extern std::array<THachImageList, 4> WorkHachImages;
// The thumbnail list of the selected tab; null until the first tab change.
extern THachImageList* CurrentHachImages;

// The thumbnail list of a code type 1 to 4; null for any other value.
THachImageList* WorkHachImagesOf(std::int32_t codeType);

// Empties the working set (maker_id stays) and the four thumbnail lists.
void ClearWorkData();

// The program's main window, the owner of its dialogs: the first visible main window, else the
// first hidden one; null when there is none.
QWidget* HachMainForm();
