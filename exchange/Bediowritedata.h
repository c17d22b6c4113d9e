#pragma once
// Writing the data sections of an exchange document: the frame appends コア情報 to the root
// and calls the section writers in the fixed order of the format with its version and form
// gates, sorts the five lists the format wants in order, splits the core records into the
// temporary lists of the public form and writes the free information last.
//
// The section writers live in the section units (Bediowritedata_layers,
// Bediowritedata_descriptions, Bediowritetests, Bediowritedata_core); WriteBedData calls them
// one after the other in the format's order.

#include <QString>

#include <vector>

#include "Bedioreaddata.h"

class TZrXmlNode;

// The text of a depth element in every section writer: metres with two decimals.
QString DepthText(const TDepth& depth);

// Appends コア情報 to the root and writes every section into it; reorders the colour tone,
// SPT, water level, drilling progress and groundwater logging detail lists in place.
// Always true.
// `documentVersion` is the version number the document was read in (0 when not known).
bool WriteBedData(TZrXmlNode* root, TBoringLogDataLists& lists, const TBoringVersion& version, bool extended,
                  int documentVersion = 0);
