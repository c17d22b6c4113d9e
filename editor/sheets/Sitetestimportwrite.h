#pragma once
// Writing imported in-situ tests into a borehole document: each found data sheet is read again
// from its file and added to the list of its kind, or overwrites the test of that kind at the
// same depth; and the loop over the chosen sheets under the same-depth rule, with the question
// handed in. No widgets here.

#include "Boringlogdata.h"

#include <QString>

#include <functional>
#include <vector>

// One data sheet found in the folder.
struct TSiteTestImportItem {
  QString FilePath;
  int Kind = 0;  // 1314, 1317, 1321, 1322, 1323, 1421 or 1531
  TDepth UpperDepth;
  TDepth LowerDepth;
  bool Selected = false;
};

// The kind's text in the import lists, and in the same-depth question; empty for others.
QString SiteTestKindText(int kind);
QString SiteTestQuestionText(int kind);

// The test of the file read afresh (the sheet's own version); false when the file no longer
// reads as a sheet of its kind (one that cannot be opened included).
bool ReadSiteTestPermeability(const TSiteTestImportItem& item, TPermeability& out);
bool ReadSiteTestLoading(const TSiteTestImportItem& item, TPoreLoading& out);
bool ReadSiteTestLugeon(const TSiteTestImportItem& item, TLugeon& out, TLugeonCurve& points);
bool ReadSiteTestGroundwaterFlow(const TSiteTestImportItem& item, TGroundwaterFlow& out,
                                 TGroundwaterFlowDetails& readings);

// Appended as a new test; a Lugeon test and a tracer logging get 1 plus the greatest number of
// their list (from 0, so unset and negative numbers never count) with their steps or details.
// Nothing changes when the file does not read.
void AddPermeability(const TSiteTestImportItem& item, TBoringLogData& data);
void AddLoading(const TSiteTestImportItem& item, TBoringLogData& data);
void AddLugeon(const TSiteTestImportItem& item, TBoringLogData& data);
void AddGroundwaterFlow(const TSiteTestImportItem& item, TBoringLogData& data);
// The test at index i takes the fields the sheet gives (the others stay); a Lugeon test's steps
// and a logging's details are replaced in place of the first old one of its number.
void OverwritePermeability(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i);
void OverwriteLoading(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i);
void OverwriteLugeon(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i);
void OverwriteGroundwaterFlow(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i);
// One detail per reading, with the set's number, appended in order.
void AppendGroundwaterFlowDetails(std::vector<TGroundwaterFlowDetail>& list, const TGroundwaterFlowDetails& readings);

// The index of the first test of the item's kind at the item's depth; -1 when none. Ranges
// compare both ends; a loading test compares the depth its import stores (the middle of both
// ends when both are set, else the end present).
int FindSameDepthSiteTest(const TSiteTestImportItem& item, const TBoringLogData& data);

// Actions of the same-depth question: skip, overwrite, import as another test.
inline constexpr int kSiteTestSkip = -1;
inline constexpr int kSiteTestOverwrite = 1;
inline constexpr int kSiteTestAddAnother = 2;
// (kind text, upper, lower, action out, same-for-all in-out) -> false when cancelled.
using TSiteTestQuestion =
    std::function<bool(const QString& kindText, const TDepth& upper, const TDepth& lower, int& action, int& sameForAll)>;

// The selected items in list order: added when no test of the kind lies at their depth, else as
// the question (or the action remembered for all) says; a cancelled question stops the loop with
// the earlier changes kept.
void ImportSiteTestItems(const std::vector<TSiteTestImportItem>& items, TBoringLogData& data,
                         const TSiteTestQuestion& ask);
