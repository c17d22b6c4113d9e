#pragma once
// The groundwater flow logging sheet's working data: its store and the readings of one test
// while the sheet edits them, kept together with the test's measuring times. A reading set
// belongs to its test by the logging number alone.

#include "Basictabstoredata.h"
#include "Depthdataobject.h"
#include "Groundwaterflowdata.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// The readings of one test as the detail grid edits them, with the test's measuring times
// (minutes after the injection, in column order).
class TTempGroundwaterFlowDetails : public TGroundwaterFlowDetails {
 public:
  TTempGroundwaterFlowDetails() = default;
  TTempGroundwaterFlowDetails(const TTempGroundwaterFlowDetails&) = default;
  TTempGroundwaterFlowDetails(TTempGroundwaterFlowDetails&&) = default;
  TTempGroundwaterFlowDetails& operator=(const TTempGroundwaterFlowDetails&) = default;
  TTempGroundwaterFlowDetails& operator=(TTempGroundwaterFlowDetails&&) = default;
  virtual ~TTempGroundwaterFlowDetails();

  QList<std::int32_t> MeasuringTimes;
};

// The sheet's store. GridChanged (of the base) says the test grid holds edits not read yet;
// DetailChanged and ResultChanged say the same of the detail and judgement grids.
class TGroundwaterSheetData : public TBasicTabStoreData {
 public:
  // Empties the tests, reading sets and judgements and lowers the two flags of its own; the
  // base's flags stay.
  void Clear() override;

  bool DetailChanged = false;
  bool ResultChanged = false;
  std::vector<TGroundwaterFlow> Tests;                 // in test grid order
  std::vector<TTempGroundwaterFlowDetails> Details;    // one per logging number, as made
  std::vector<TRangeDepthTextObject> Results;          // in judgement grid order
};

// A cell read as a whole number: blanks around it ignored, "-" alone is 0, an optional minus
// sign and ASCII digits otherwise, within 32 bits. False (value untouched) for anything else,
// the empty text included.
bool ReadGroundwaterCellInt(const QString& text, std::int32_t& value);

// The first reading set of that logging number; none when no set carries it.
TTempGroundwaterFlowDetails* FindGroundwaterDetails(std::vector<TTempGroundwaterFlowDetails>& sets,
                                                    std::int32_t number);
const TTempGroundwaterFlowDetails* FindGroundwaterDetails(const std::vector<TTempGroundwaterFlowDetails>& sets,
                                                          std::int32_t number);

// The measuring times a test of that number takes back from the sets: those of the first set
// of the number only, so tests sharing a number do not repeat them; none without a set.
QList<std::int32_t> GroundwaterTimesOf(const std::vector<TTempGroundwaterFlowDetails>& sets, std::int32_t number);

// The reading sets of a document: one per test in test order with the test's number and times,
// and each detail item added to every set of its number. A detail of no test is left out.
std::vector<TTempGroundwaterFlowDetails> MakeGroundwaterDetailSets(const std::vector<TGroundwaterFlow>& tests,
                                                                   const std::vector<TGroundwaterFlowDetail>& details);

// The detail items of the sets, set after set and reading after reading, each with its set's
// number (a set whose number no test carries is written all the same).
std::vector<TGroundwaterFlowDetail> GroundwaterDetailItems(const std::vector<TTempGroundwaterFlowDetails>& sets);
