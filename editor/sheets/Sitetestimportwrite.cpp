// The in-situ test import's writes into the document and its loop over the chosen sheets.

#include "Sitetestimportwrite.h"

#include "Sitetestsheet.h"
#include "Zrxmldata.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Loads the item's file as a sheet; the kind reader then runs on the document.
template <class Reader>
bool ReadSheet(const TSiteTestImportItem& item, Reader readKind) {
  // The version found by this load goes to the reader, while the kind comes from the item through
  // the callers' lambdas. The file is loaded anew for each read, so one that has become unreadable
  // since the scan gives false here.
  TZrXmlNode document;
  int group = 0;
  short letter = 0;
  int kind = 0;
  int version = 0;
  if (!LoadSiteTestSheet(item.FilePath, group, letter, kind, version, document)) return false;
  return readKind(document, version);
}

// 1 plus the greatest number, the greatest starting at 0.
template <class Item, class Number>
std::int32_t NextNumber(const std::vector<Item>& list, Number number) {
  // An empty list gives 1. Numbers 2 and 7 give 8: gaps are not filled, so a new number never
  // equals one already in the list.
  std::int32_t greatest = 0;
  for (const Item& item : list) greatest = std::max(greatest, number(item));
  return greatest + 1;
}

// The list with the items of number n replaced, at the place of the first of them, by `fresh`;
// without any, `fresh` goes to the end.
template <class Item, class Number>
std::vector<Item> ReplaceNumbered(const std::vector<Item>& list, std::int32_t n, const std::vector<Item>& fresh,
                                  Number number) {
  // With numbers 1, 2, 2, 3, n = 2 and three fresh items, the result is 1, the three fresh ones,
  // then 3. The count may grow or shrink, and an empty `fresh` simply removes the items of number
  // n.
  std::vector<Item> result;
  bool placed = false;
  for (const Item& item : list) {
    if (number(item) != n) {
      result.push_back(item);
    } else if (!placed) {
      result.insert(result.end(), fresh.begin(), fresh.end());
      placed = true;
    }
  }
  if (!placed) result.insert(result.end(), fresh.begin(), fresh.end());
  return result;
}

// Pressures and Injections are parallel lists; the loop follows Pressures, so Injections must be
// at least as long. Each step copies points.TestNo as it stands now, so callers set the final
// number before calling this.
std::vector<TLugeonStep> StepsOf(const TLugeonCurve& points) {
  std::vector<TLugeonStep> steps;
  for (qsizetype k = 0; k < points.Pressures.size(); ++k) {
    TLugeonStep step;
    step.TestNo = points.TestNo;
    step.Pressure = points.Pressures.at(k);
    step.Injection = points.Injections.at(k);
    steps.push_back(step);
  }
  return steps;
}

bool IsPermeabilityKind(int kind) {
  return kind == kSheetPermeabilitySingleHole || kind == kSheetPermeabilityRecovery ||
         kind == kSheetPermeabilityInjection;
}
bool IsLoadingKind(int kind) { return kind == kSheetHorizontalLoading || kind == kSheetLoading; }

// The depth a loading test read from a sheet with these ends gets (as the loading reader gives it).
TDepth LoadingDepthOf(const TDepth& upper, const TDepth& lower) {
  // With one end missing the other is the depth; with both missing the result has no value either.
  // Otherwise it is the middle, summed in 64 bits so that two large depths cannot overflow, and
  // the halving drops the remainder: 1000 and 1501 give 1250.
  if (upper.IsNoValue()) return lower;
  if (lower.IsNoValue()) return upper;
  const std::int64_t sum = static_cast<std::int64_t>(upper.GetValue()) + lower.GetValue();
  return TDepth(static_cast<int>(sum / 2));
}

// Depth is the lower end of a stored test's range. Both ends must be equal; a range that merely
// overlaps is no match, and of several equal ones the first is returned.
template <class Item>
int FindRange(const std::vector<Item>& list, const TSiteTestImportItem& item) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Depth == item.LowerDepth && list[i].UpperDepth == item.UpperDepth) return static_cast<int>(i);
  return -1;
}

// A kind that belongs to none of the branches writes nothing.
void Add(const TSiteTestImportItem& item, TBoringLogData& data) {
  if (IsPermeabilityKind(item.Kind)) AddPermeability(item, data);
  else if (IsLoadingKind(item.Kind)) AddLoading(item, data);
  else if (item.Kind == kSheetLugeon) AddLugeon(item, data);
  else if (item.Kind == kSheetTracerLogging) AddGroundwaterFlow(item, data);
}

// The index i counts in the list that FindSameDepthSiteTest searched for this kind. The grouping
// of kinds must therefore stay the same in both functions, or i would address a test in the wrong
// list.
void Overwrite(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i) {
  if (IsPermeabilityKind(item.Kind)) OverwritePermeability(item, data, i);
  else if (IsLoadingKind(item.Kind)) OverwriteLoading(item, data, i);
  else if (item.Kind == kSheetLugeon) OverwriteLugeon(item, data, i);
  else if (item.Kind == kSheetTracerLogging) OverwriteGroundwaterFlow(item, data, i);
}

}  // namespace

QString SiteTestKindText(int kind) {
  switch (kind) {
    case kSheetPermeabilitySingleHole: return u"単孔透水試験"_s;
    case kSheetPermeabilityRecovery: return u"岩盤透水試験(回復法)"_s;
    case kSheetPermeabilityInjection: return u"岩盤透水試験(注水法)"_s;
    case kSheetTracerLogging: return u"地下水検層"_s;
    case kSheetLugeon: return u"ルジオン試験"_s;
    case kSheetHorizontalLoading: return u"孔内水平載荷試験"_s;
    case kSheetLoading: return u"孔内載荷試験"_s;
    default: return QString();
  }
}

// Kinds that share one document list share one name here, because the same-depth search compares
// depths only: a recovery sheet can meet a test that came from a single-hole sheet.
QString SiteTestQuestionText(int kind) {
  if (IsPermeabilityKind(kind)) return u"透水試験"_s;
  if (IsLoadingKind(kind)) return u"孔内載荷試験"_s;
  return SiteTestKindText(kind);
}

bool ReadSiteTestPermeability(const TSiteTestImportItem& item, TPermeability& out) {
  return ReadSheet(item, [&](TZrXmlNode& document, int version) {
    return ReadPermeabilitySheet(document, item.Kind, version, out);
  });
}

bool ReadSiteTestLoading(const TSiteTestImportItem& item, TPoreLoading& out) {
  return ReadSheet(item, [&](TZrXmlNode& document, int version) {
    return ReadLoadingSheet(document, item.Kind, version, out);
  });
}

bool ReadSiteTestLugeon(const TSiteTestImportItem& item, TLugeon& out, TLugeonCurve& points) {
  return ReadSheet(item, [&](TZrXmlNode& document, int version) {
    return ReadLugeonSheet(document, version, out, points);
  });
}

bool ReadSiteTestGroundwaterFlow(const TSiteTestImportItem& item, TGroundwaterFlow& out,
                                 TGroundwaterFlowDetails& readings) {
  return ReadSheet(item, [&](TZrXmlNode& document, int version) {
    return ReadTracerLoggingSheet(document, version, out, readings);
  });
}

// The record joins the list only when the reader reports success, so a failed read leaves the
// document as it was.
void AddPermeability(const TSiteTestImportItem& item, TBoringLogData& data) {
  TPermeability read;
  if (ReadSiteTestPermeability(item, read)) data.DataLists.Permeabilities.push_back(read);
}

void AddLoading(const TSiteTestImportItem& item, TBoringLogData& data) {
  TPoreLoading read;
  if (ReadSiteTestLoading(item, read)) data.DataLists.PoreLoadings.push_back(read);
}

// A Lugeon test lives in two lists, its record in Lugeons and its points in LugeonSteps, tied
// together by TestNo. The number read from the sheet is replaced by a new one, so with tests 1 and
// 3 present the import becomes 4.
void AddLugeon(const TSiteTestImportItem& item, TBoringLogData& data) {
  TLugeon read;
  TLugeonCurve points;
  if (!ReadSiteTestLugeon(item, read, points)) return;
  TBoringLogDataLists& lists = data.DataLists;
  const std::int32_t number = NextNumber(lists.Lugeons, [](const TLugeon& t) { return t.TestNo; });
  // Both parts get the number before StepsOf copies it into the steps; set later, the steps would
  // not belong to the record.
  read.TestNo = points.TestNo = number;
  lists.Lugeons.push_back(read);
  const std::vector<TLugeonStep> steps = StepsOf(points);
  lists.LugeonSteps.insert(lists.LugeonSteps.end(), steps.begin(), steps.end());
}

// Works like AddLugeon, with LoggingNo tying the record to its rows in GroundwaterFlowDetails. The
// number has to be in `readings` before the rows are appended, since each row copies it from
// there.
void AddGroundwaterFlow(const TSiteTestImportItem& item, TBoringLogData& data) {
  TGroundwaterFlow read;
  TGroundwaterFlowDetails readings;
  if (!ReadSiteTestGroundwaterFlow(item, read, readings)) return;
  TBoringLogDataLists& lists = data.DataLists;
  const std::int32_t number = NextNumber(lists.GroundwaterFlows, [](const TGroundwaterFlow& t) { return t.LoggingNo; });
  read.LoggingNo = readings.LoggingNo = number;
  lists.GroundwaterFlows.push_back(read);
  AppendGroundwaterFlowDetails(lists.GroundwaterFlowDetails, readings);
}

void OverwritePermeability(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i) {
  TPermeability read;
  // The index is tested first, so an index past the end does not even load the file. Nothing in
  // the stored test changes until the read has succeeded.
  if (i >= data.DataLists.Permeabilities.size() || !ReadSiteTestPermeability(item, read)) return;
  TPermeability& test = data.DataLists.Permeabilities[i];
  test.TestCode = read.TestCode;
  test.Coefficient = read.Coefficient;
  test.UpperDepth = read.UpperDepth;
  test.Depth = read.Depth;
  // TestMethod is not taken from the sheet; it is emptied so that the former content does not stay
  // beside the new TestCode.
  test.TestMethod.clear();
}

// A stored loading test is placed by a single Depth, so there is no upper end to write here.
void OverwriteLoading(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i) {
  TPoreLoading read;
  if (i >= data.DataLists.PoreLoadings.size() || !ReadSiteTestLoading(item, read)) return;
  TPoreLoading& test = data.DataLists.PoreLoadings[i];
  test.TestMethodCode = read.TestMethodCode;
  test.Depth = read.Depth;
  test.TestMethod.clear();
}

void OverwriteLugeon(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i) {
  TLugeon read;
  TLugeonCurve points;
  TBoringLogDataLists& lists = data.DataLists;
  if (i >= lists.Lugeons.size() || !ReadSiteTestLugeon(item, read, points)) return;
  TLugeon& test = lists.Lugeons[i];
  test.PressureControlCode = read.PressureControlCode;
  test.PressureControlMethod.clear();
  test.Depth = read.Depth;
  test.UpperDepth = read.UpperDepth;
  test.PressureMaxScale = read.PressureMaxScale;
  test.InjectionMaxScale = read.InjectionMaxScale;
  test.LugeonValue = read.LugeonValue;
  test.LugeonValueClass = read.LugeonValueClass;
  test.CriticalPressure = read.CriticalPressure;
  // The reverse of AddLugeon: the stored test keeps its number and the new points take it. The
  // reference `test` remains valid below, because only LugeonSteps is reassigned, not Lugeons.
  points.TestNo = test.TestNo;
  lists.LugeonSteps =
      ReplaceNumbered(lists.LugeonSteps, test.TestNo, StepsOf(points), [](const TLugeonStep& s) { return s.TestNo; });
}

void OverwriteGroundwaterFlow(const TSiteTestImportItem& item, TBoringLogData& data, std::size_t i) {
  TGroundwaterFlow read;
  TGroundwaterFlowDetails readings;
  TBoringLogDataLists& lists = data.DataLists;
  if (i >= lists.GroundwaterFlows.size() || !ReadSiteTestGroundwaterFlow(item, read, readings)) return;
  TGroundwaterFlow& test = lists.GroundwaterFlows[i];
  test.DrilledDepth = read.DrilledDepth;
  test.UpperDepth = read.UpperDepth;
  test.Depth = read.Depth;
  test.WaterLevel = read.WaterLevel;
  test.Concentration = read.Concentration;
  test.MeasuringTimes = read.MeasuringTimes;
  // The stored logging keeps its LoggingNo, and the new rows must carry it before they are built.
  readings.LoggingNo = test.LoggingNo;
  std::vector<TGroundwaterFlowDetail> fresh;
  // The rows are built in a separate list, because they have to take the place of the old ones
  // rather than go to the end as in AddGroundwaterFlow. A sheet without rows thus removes the old
  // rows.
  AppendGroundwaterFlowDetails(fresh, readings);
  lists.GroundwaterFlowDetails = ReplaceNumbered(lists.GroundwaterFlowDetails, test.LoggingNo, fresh,
                                                 [](const TGroundwaterFlowDetail& d) { return d.LoggingNo; });
}

// Rows keep their order and are added behind whatever the list already holds; the number comes
// from `readings`, not from the single row.
void AppendGroundwaterFlowDetails(std::vector<TGroundwaterFlowDetail>& list, const TGroundwaterFlowDetails& readings) {
  for (const TGroundwaterFlowDetailData& reading : readings.Rows) {
    TGroundwaterFlowDetail detail;
    detail.LoggingNo = readings.LoggingNo;
    detail.Depth = reading.Depth;
    detail.Readings = reading.Readings;
    list.push_back(std::move(detail));
  }
}

// The result is an index into the list of the item's kind, or -1 when no test matches or the kind
// is not handled.
int FindSameDepthSiteTest(const TSiteTestImportItem& item, const TBoringLogData& data) {
  const TBoringLogDataLists& lists = data.DataLists;
  if (IsPermeabilityKind(item.Kind)) return FindRange(lists.Permeabilities, item);
  if (item.Kind == kSheetTracerLogging) return FindRange(lists.GroundwaterFlows, item);
  if (item.Kind == kSheetLugeon) return FindRange(lists.Lugeons, item);
  if (IsLoadingKind(item.Kind)) {
    // The sheet gives a range but the stored test one depth, so the range is reduced to its middle
    // first: a sheet from 1000 to 1501 meets a test at 1250.
    const TDepth depth = LoadingDepthOf(item.UpperDepth, item.LowerDepth);
    for (std::size_t i = 0; i < lists.PoreLoadings.size(); ++i)
      if (lists.PoreLoadings[i].Depth == depth) return static_cast<int>(i);
  }
  return -1;
}

void ImportSiteTestItems(const std::vector<TSiteTestImportItem>& items, TBoringLogData& data,
                         const TSiteTestQuestion& ask) {
  // Zero means that the question is still to be asked. The callback can set this through its last
  // argument, and a value other than zero then serves as the action for the later matches without
  // asking.
  int remembered = 0;
  for (const TSiteTestImportItem& item : items) {
    if (!item.Selected) continue;
    // The document is searched anew for each item, so a sheet can also meet a test that an earlier
    // item of this same run has added.
    const int found = FindSameDepthSiteTest(item, data);
    if (found < 0) {
      Add(item, data);
      continue;
    }
    int action = remembered;
    if (action == 0) {
      // Skipping is preset, so a callback that answers without choosing an action leaves the
      // document alone. A false answer, or no callback at all, ends the whole run here; items
      // handled before it stay written.
      action = kSiteTestSkip;
      if (!ask || !ask(SiteTestQuestionText(item.Kind), item.UpperDepth, item.LowerDepth, action, remembered)) return;
    }
    // Skipping matches neither branch, so the loop just goes on to the next item.
    if (action == kSiteTestOverwrite)
      Overwrite(item, data, static_cast<std::size_t>(found));
    else if (action == kSiteTestAddAnother)
      Add(item, data);
  }
}
