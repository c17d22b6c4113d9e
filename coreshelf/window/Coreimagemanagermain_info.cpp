// The photo information page of the main window. Its contents come with their own work; for
// now its reset and the taking of its edits leave everything as it is.

#include "Coreimagemanagermain.h"

void TCoreImageManagerMainForm::ResetInfoSheetEditing() {}

void TCoreImageManagerMainForm::StoreInfoSheet() {}
