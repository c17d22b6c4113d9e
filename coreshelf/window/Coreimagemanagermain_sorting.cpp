// The sorting page of the main window: the photographs imported and not yet placed into a core
// box, the box list and the photograph view. The page's contents come with their own work; for
// now its steps leave the page as it is.

#include "Coreimagemanagermain.h"

void TCoreImageManagerMainForm::ClearSortingTab() {}

void TCoreImageManagerMainForm::SortAndListCoreBoxes() { CoreImageList.SortBoxes(); }

void TCoreImageManagerMainForm::ImportPhotoFiles(const QStringList&) {}

void TCoreImageManagerMainForm::RefreshPhotoGrid() {}
