/*
 * Defines the default constructors and destructors; the members' starting values come from the
 * header.
 */
#include "Coreevaluationdata.h"

TFaultFractureClass::TFaultFractureClass() = default;
TFaultFractureClass::~TFaultFractureClass() = default;

TCoreLengthInfo::TCoreLengthInfo() = default;
TCoreLengthInfo::~TCoreLengthInfo() = default;

TCoreMass::TCoreMass() = default;
TCoreMass::~TCoreMass() = default;
