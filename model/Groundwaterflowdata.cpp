/*
 * Anchors the flow logging items by defining their constructors and destructors here; their
 * starting values come from the member initialisers.
 */
#include "Groundwaterflowdata.h"

TGroundwaterFlow::TGroundwaterFlow() = default;
TGroundwaterFlow::~TGroundwaterFlow() = default;

TGroundwaterFlowDetail::TGroundwaterFlowDetail() = default;
TGroundwaterFlowDetail::~TGroundwaterFlowDetail() = default;

TGroundwaterFlowDetailData::TGroundwaterFlowDetailData() = default;
TGroundwaterFlowDetailData::~TGroundwaterFlowDetailData() = default;
