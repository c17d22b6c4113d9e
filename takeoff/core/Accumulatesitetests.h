#pragma once
// The second half of taking a boring off its borehole document: the in-situ tests under their
// standard names, the laboratory-test lookup pairs, the samplings with their take-off items and
// laboratory tests, and the fault and fracture zones. Each step appends to the lists of a new
// record; the take-off of Loadaccumulatedata calls them in this order.

#include <QString>

#include <utility>
#include <vector>

class TAccumulateData;
class TBedAccumulateSettingData;
class TBoringLogData;
class TLaboTestStore;

// (key, standard name) pairs: for each definition in order (FullName, FullName), then
// (ShortSheet, FullName).
using TLaboTestAliases = std::vector<std::pair<QString, QString>>;

// The in-situ tests, list after list: Lugeon, borehole loading, permeability, P-wave, S-wave,
// other tests.
void AccumulateSiteTests(TAccumulateData& data, const TBoringLogData& log);
TLaboTestAliases BuildLaboTestAliases(const TLaboTestStore& store);
// The standard name of a laboratory test name: the first pair whose key equals it exactly;
// empty when none.
QString LaboTestAliasOf(const TLaboTestAliases& aliases, const QString& name);
// The samplings; the take-off item only under the standard sampling list.
void AccumulateSamplings(TAccumulateData& data, const TBoringLogData& log, const TBedAccumulateSettingData& setting,
                         const TLaboTestAliases& aliases);
void AccumulateFaultFractures(TAccumulateData& data, const TBoringLogData& log);

// The standard names by code; empty for a code outside the tables.
QString PoreLoadingTestName(int code);
QString PermeabilityTestName(int code);
QString SamplerName(int code);
