#pragma once
// Shared helpers of the header and document tests: a complete header record, lookups by
// element path, and the texts of the error lists.

#include <QString>
#include <QStringList>

#include <initializer_list>

#include "Boringlogdata.h"

class TZrXmlNode;

// A header with every field set to a value each version can carry; its position record is
// recorded for `version`. Purpose and target codes suit the agency (5 or 55, target 4).
TBoringLogInfo FullHeader(const TBoringVersion& version);
TBoringVersion MakeVersion(int version, int agency);

// The element at the path of names below `from` (first child of each name), or null.
TZrXmlNode* FindPath(TZrXmlNode* from, std::initializer_list<const char16_t*> names);
// The root ボーリング情報 of a document node.
TZrXmlNode* RootOf(TZrXmlNode& document);
// Removes the first child of that name; true when there was one.
bool RemoveChild(TZrXmlNode* parent, const QString& name);
// The names of the element's children, in order.
QStringList ChildNames(const TZrXmlNode* element);

// The header part of the borehole as the writer gives it for the target and form: a text that
// compares two headers field by field in what the format carries.
QString HeaderText(TBoringLogInfo info, const TBoringVersion& target, bool extended);

QStringList WarningTexts();
// Errors as "message|label|value".
QStringList ErrorTexts();
