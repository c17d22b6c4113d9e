#pragma once
// The other in-situ tests sheet ("原位置試験" / "その他原位置試験"): the tests that have no
// sheet of their own, each a depth range with a test name (picked from the list file or typed)
// and a result typed with its unit and kept as typed.

#include "Sitetestdata.h"
#include "Soileditfrm_sheetframe.h"

// The sheet's store: the document's other in-situ tests.
class TOtherTestData : public soil_edit_sheet::TSheetStore<TSiteTest> {};

// The sheet's run-long objects: store, frame and the test list read at every set-up.
struct TOtherTestSheetHolder {
  TOtherTestSheetHolder();
  TOtherTestData Store;
  std::shared_ptr<QStringList> SiteTests;
  soil_edit_sheet::TSheetFrame Frame;
};
TOtherTestSheetHolder& OtherTestSheetHolder();
