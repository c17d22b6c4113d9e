// The organise page of the main window: per box the photographs' use, the box frame and the
// cut-out. The page's contents come with their own work; for now its reset forgets the chosen
// box and photograph and its show does nothing more.

#include "Coreimagemanagermain.h"

void TCoreImageManagerMainForm::ClearOrganizeTab() {
  OrganizeBoxIndex = -1;
  OrganizeImageIndex = -1;
  OrganizeImage = nullptr;
}

void TCoreImageManagerMainForm::OrganizeTabShow() {}
