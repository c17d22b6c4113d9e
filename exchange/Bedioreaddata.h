#pragma once
// Reading the data sections of an exchange document from コア情報 into the document's item
// lists: the section context every section routine receives, and the frame that calls the
// section readers in the fixed order of the format with its version and form gates, the
// temporary lists of the public form's split sections, the sort after reading and the merges.
//
// The section readers live in the section units (Bedioreaddata_layers,
// Bedioreaddata_descriptions, Bedioreadtests, Bedioreaddata_core); ReadBedData calls them one
// after the other in the format's order.

#include <QString>

#include <vector>

#include "Boringlogdata.h"

class TZrXmlNode;
class TBorElementReader;

// What every data-section routine works on. Made on the stack of ReadBedData or WriteBedData;
// owns nothing.
struct TBedSectionContext {
  TBoringLogDataLists& Lists;
  const TBoringVersion& Version;
  bool Extended;  // the suite's extended form
  // Writing only: the format version number the document's values were read in (0 when not
  // known), for the writers whose stored scale follows the form they were read from.
  int DocumentVersion = 0;
};

// The names of the five judgement-table/class pairs by version (up to 300, from 301).
struct TBedClassSectionNames {
  QString Table;
  QString Classes;
};
// Kind 0 hardness, 1 core shape, 2 crack state, 3 weathering, 4 alteration.
TBedClassSectionNames BedClassSectionNames(int kind, int version);

// Reads every section of the data element into the lists (null: no element, nothing read),
// sorts the depth-keyed lists and, in the public form, merges the split core sections.
// Always true.
bool ReadBedData(TZrXmlNode* data, TBoringLogDataLists& lists, const TBoringVersion& version, bool extended);
