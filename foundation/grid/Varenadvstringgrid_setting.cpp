/*
 * Defines the virtual destructor out of line; there is nothing to release.
 */
#include "Varenadvstringgrid_setting.h"

TVarenAdvStringGridSetting::~TVarenAdvStringGridSetting() = default;
