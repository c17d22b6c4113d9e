#pragma once
// Helpers of the core, water and drilling section tests: reading a コア情報 fragment through the
// data-section frame, writing a document's lists through it, looking at the written elements,
// and a field-by-field description of the lists these sections fill.

#include <QString>
#include <QStringList>

#include "BedTestHelpers.h"
#include "Boringlogdata.h"

class TZrXmlNode;

// The version record of a land-ministry document of that version number.
TBoringVersion CoreVersion(int version);
// Reads "<コア情報>" + inner + "</コア情報>" into fresh lists through ReadBedData.
TBoringLogDataLists ReadCoreXml(const QString& inner, int version, bool extended = false);
// Writes the lists into a new root of `document` through WriteBedData; gives コア情報.
TZrXmlNode* WriteCoreDocument(TZrXmlNode& document, TBoringLogDataLists& lists, int version, bool extended);
// Writes a copy of the lists, saves the tree as text, parses it again and reads it back.
TBoringLogDataLists ReadCoreDocument(const TBoringLogDataLists& lists, int version, bool extended);
// For every child of `data` named `section`: the text of its first child named `child`, or
// "<none>" when it has none.
QStringList SectionValues(const TZrXmlNode* data, const QString& section, const QString& child);
// The first child of that name, or null.
TZrXmlNode* FindChild(const TZrXmlNode* parent, const QString& name);
// The warnings, without those of a missing layer section (the fragments carry no layers).
QStringList SectionWarnings();
// Every field of every list the core, water and drilling sections fill, one line per item.
QStringList DescribeCoreLists(const TBoringLogDataLists& lists);
