#pragma once
// The sampling and laboratory test sheet ("試料採取・室内試験"): one sample over a depth range
// with its number, the sampling method (a coded choice whose list follows the format version,
// or a text of one's own) and its laboratory tests, one a cell from column 5 on. The rows below
// a sample whose first four columns are empty carry more of its tests.

#include "Samplingdata.h"
#include "Soileditfrm_sheetframe.h"

namespace soil_edit_form_sampleing_sheet {

// The sheet's store: the document's samples.
class TSamplingData : public soil_edit_sheet::TSheetStore<TSampling> {};

// The sampling methods of a format version (version times 100) with their codes, in list order:
// below 400 every entry carries its number and 450 is missing; from 400 on 450 is there and
// the entries of 501 to 510 carry none.
std::vector<soil_edit_sheet::TCodedChoice> SamplingMethodChoices(int version);

// The name of the laboratory test list in the data folder, one test a line.
inline constexpr const char16_t* kLaboratoryTestFile = u"tests.dat";
// The first test column, the width of every test column and the fewest test columns shown.
inline constexpr int kFirstTestCol = 5;
inline constexpr int kTestColWidth = 290;
inline constexpr int kMinTestCols = 5;

// The sheet's run-long objects: store, both choice lists, the method codes of the last
// set-up and the frame.
struct TSamplingSheetHolder {
  TSamplingSheetHolder();
  TSamplingData Store;
  std::shared_ptr<QStringList> SamplingMethodList;
  std::shared_ptr<QStringList> LaboratoryTestList;
  std::vector<soil_edit_sheet::TCodedChoice> MethodCodes;
  soil_edit_sheet::TSheetFrame Frame;
};
TSamplingSheetHolder& SamplingSheetHolder();

}  // namespace soil_edit_form_sampleing_sheet
