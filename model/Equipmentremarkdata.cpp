/*
 * Defines the constructors and destructors of both range items here.
 */
#include "Equipmentremarkdata.h"

TMeasuringEquipment::TMeasuringEquipment() = default;
TMeasuringEquipment::~TMeasuringEquipment() = default;

TRemark::TRemark() = default;
TRemark::~TRemark() = default;
