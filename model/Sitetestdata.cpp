/*
 * Defines the defaulted constructors and virtual destructors of the four test classes outside the
 * header.
 */
#include "Sitetestdata.h"

TPoreLoading::TPoreLoading() = default;
TPoreLoading::~TPoreLoading() = default;

TPermeability::TPermeability() = default;
TPermeability::~TPermeability() = default;

TPSWave::TPSWave() = default;
TPSWave::~TPSWave() = default;

TSiteTest::TSiteTest() = default;
TSiteTest::~TSiteTest() = default;
