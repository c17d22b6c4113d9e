// The connected photo page of the main window. Its contents come with their own work; for now
// its reset leaves the page as it is.

#include "Coreimagemanagermain.h"

void TCoreImageManagerMainForm::ResetConnectTab() {}
