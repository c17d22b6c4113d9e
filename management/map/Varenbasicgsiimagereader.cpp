/*
 * Defines the virtual destructors of the two abstract reader interfaces.
 */
#include "Varenbasicgsiimagereader.h"

TBasicReadBackport::~TBasicReadBackport() = default;

TBasicGsiImageReader::~TBasicGsiImageReader() = default;
