/*
 * Defines the virtual destructor of the abstract tile receiver.
 */
#include "Varentilemapmanager.h"

TTileMapManager::~TTileMapManager() = default;
