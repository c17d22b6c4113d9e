#pragma once
// Helpers of the layer and description section tests: a parsed コア情報 snippet, a compact
// text of written elements, and the warning texts of the error lists.

#include <QString>
#include <QStringList>

#include "Bedioreaddata.h"
#include "Boringloginfo.h"
#include "Boriohelper.h"
#include "Zrxmldata.h"

// コア情報 with the given children, parsed from XML text.
class TDataSnippet {
 public:
  explicit TDataSnippet(const QString& children);
  bool Ok() const { return FOk; }
  TZrXmlNode* Data();

 private:
  TZrXmlNode FDocument;
  bool FOk = false;
};

TBoringVersion SectionVersion(int version);

// Runs one section reader over the snippet with fresh error lists.
template <typename Reader>
bool ReadSection(Reader reader, const QString& children, TBoringLogDataLists& lists, int version,
                 bool extended = false) {
  TDataSnippet snippet(children);
  const TBoringVersion v = SectionVersion(version);
  TBedSectionContext context{lists, v, extended};
  TBorElementReader data(snippet.Data());
  return reader(context, data);
}

// A compact text of an element: name=text for a leaf, name(child,child) otherwise, an OWNER
// attribute as name{OWNER}; "-" for none.
QString Compact(const TZrXmlNode* element);
// The compact texts of the element's children, in order.
QStringList CompactChildren(const TZrXmlNode* element);
// The names of the element's element children.
QStringList ChildNamesOf(const TZrXmlNode* element);

QStringList SectionWarnings();
