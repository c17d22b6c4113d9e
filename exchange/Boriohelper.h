#pragma once
// The shared pieces of every exchange header and data-section routine: the element reader that
// looks children up by name and turns their texts into the model's value types, the common
// loop and lookups of the data-section readers, the depth order of section lists, the persons
// of the 調査会社 group, the OWNER attribute of tagged values, the element writers, the agency
// attributes, and the available-character and required-text checks that run before an export.
//
// Readers report into the warning list (AddWarning, message only); the checks report into the
// error list (AddError, with the item label and the examined text). Main thread only.

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Basicdataobject.h"
#include "Boringloginfo.h"

class TZrXmlNode;

// A reading cursor over the children of one element. It refers to nodes of the parsed document
// and owns none of them; a routine makes one per element it reads.
class TBorElementReader {
 public:
  // Restarts the parent's child iteration when there is a parent.
  explicit TBorElementReader(TZrXmlNode* parent);

  // The parent must bear `name` ("<name>がありません" otherwise) and have children
  // ("<name>中にデータが存在しません" otherwise); then its iteration is restarted.
  bool Begin(const QString& name);
  // The next child in document order (none at the end). After a failed lookup the current
  // element is returned once more without moving.
  TZrXmlNode* Next();
  // The first child of that name.
  bool Find(const QString& name);
  // The first child of that name, and on each further call with the same name the next one;
  // any other lookup in between starts the series again.
  bool FindNext(const QString& name);
  // Lookup by name ignores children nobody asks for; nothing to report.
  bool CheckNoExtra();
  // How many children from the current one on bear its name, the current one included (0
  // without a current element): room to reserve for the items of a section.
  std::size_t CountSameFromCurrent();

  // The element chosen by the latest successful lookup or step (null before any).
  TZrXmlNode* Current() const { return FCurrent; }
  TZrXmlNode* Parent() const { return FParent; }

  // Getters over the current element; without one they give the empty text, the default or an
  // unset value.
  QString Text() const;
  // An integer text, or a decimal text whose fraction digits are all zero ("80.00").
  std::int32_t GetInt(std::int32_t def) const;
  // As GetInt, and a negative value gives the default too.
  std::int32_t GetNonNegativeInt(std::int32_t def) const;
  TTaggedInt GetTaggedInt(std::int32_t defValue, std::int32_t defTag) const;
  TFixFloat GetFixFloat(unsigned short places) const;
  TMeter GetMeter() const;
  TDepth GetDepth() const;
  TExponential GetExponential() const;

  // Warnings naming the name of the latest lookup; both give false.
  bool ReportRequired() const;   // "<name>は必須です"
  bool ReportUndefined() const;  // "このバージョンにおいて<name>は定義されていません"

 private:
  // Records the outcome of a lookup by `name`: the found element becomes the current one (a
  // miss keeps the current one); `restart` makes the next FindNext start from the first child.
  // `first`: the element was found as the first of that name, and becomes the matched one.
  inline bool TakeLookup(TZrXmlNode* found, const QString& name, bool restart, bool first);
  // The parent's FindFirst(name) and FindNext(), through the index for a parent of many children.
  // (The lookup steps are inline: defined with the lookups and used there only.)
  inline TZrXmlNode* FindFirstChild(const QString& name);
  inline TZrXmlNode* FindNextChild();
  // Whether the index is built and the parent's children kept their number since.
  inline bool IsIndexed() const;
  // Builds the index (when IsIndexed is false).
  void UpdateIndex();
  // The first child of that name through the index, or -1.
  inline std::int32_t IndexedFirst(const QString& name) const;
  // The same, building the index first where needed; and the next child of the same name as
  // the child at `position` (-1 after the last). Out of line: the scans of the few children of
  // most parents are inlined into the lookups, these steps are not.
  std::ptrdiff_t IndexedFirstChild(const QString& name);
  std::ptrdiff_t IndexedNextChild(std::ptrdiff_t position);

  // One name of the index: its hash and its first and last child.
  struct TNameSlot {
    std::uint32_t Hash = 0;
    std::int32_t First = -1;  // -1: the slot is free
    std::int32_t Last = -1;
  };

  TZrXmlNode* FParent;
  // The parent's children by name, built at the first lookup: an open hash table from each
  // name to its first child, and for every child the next child of the same name (-1 after the
  // last), so that a lookup of the first or the next one of a name costs one step.
  // (Made for the few parents of many children only: a reader is made for every item.)
  struct TIndex {
    std::vector<TNameSlot> Slots;
    std::vector<std::int32_t> NextSame;
  };
  std::unique_ptr<TIndex> FIndex;
  TZrXmlNode* FCurrent = nullptr;
  bool FFound = true;
  // The element found by the latest successful first-of-a-name lookup; its name is the name of
  // the latest successful lookup, so no copy of the name is kept.
  TZrXmlNode* FMatched = nullptr;
  // The name of the latest lookup: the matched element's name after a success, the copy
  // otherwise (empty before any lookup).
  bool FAskedMissed = true;
  QString FMissedName;
  bool FRestart = true;
  const QString& AskedName() const;
  // Whether the name is that of the latest successful lookup (the empty name before any).
  inline bool IsMatchedName(const QString& name) const;
};

// The element names of one section: each is made once from the section's prefix and a suffix,
// and given out again for every later item of the section. A suffix is known by its text's
// address (literals and the section's name tables keep theirs while the section is read). Names
// made of two literal texts are kept for the thread, so that each is made once per process.
class TBorPrefixedNames {
 public:
  explicit TBorPrefixedNames(const QString& prefix) : FPrefix(prefix), FPrefixMade(true) { NoteStem(-1); }
  // The prefix stem + separator, made at the first name asked for (many sections are absent).
  TBorPrefixedNames(const QString& stem, QChar separator) : FPrefix(stem), FSeparator(separator) { NoteStem(separator.unicode()); }
  TBorPrefixedNames(const TBorPrefixedNames&) = delete;
  TBorPrefixedNames& operator=(const TBorPrefixedNames&) = delete;
  const QString& Prefix();
  // prefix + suffix; the reference stays valid as long as this object.
  const QString& operator()(const QString& suffix);

 private:
  void NoteStem(int separator);
  // The first names are looked up here; a section with more goes on in the list.
  static constexpr int kInlineNames = 16;
  struct TKnown {
    const QChar* Suffix;
    qsizetype Size;
    const QString* Name;
  };
  QString FPrefix;
  QChar FSeparator;
  bool FPrefixMade = false;
  const QChar* FStem = nullptr;  // the stem's literal text, or null when it is none
  qsizetype FStemSize = 0;
  int FStemSeparator = -1;  // the separator's code, -1 for a whole prefix
  int FCount = 0;
  TKnown FFirst[kInlineNames];
  std::vector<TKnown> FMore;
  // (suffix, whole name) of the names not kept for the thread; the kept copy of the suffix holds
  // its text, so its address is never another's.
  std::vector<std::unique_ptr<std::pair<QString, QString>>> FOwned;
};

// The section routines' shared steps over an element reader.
// A required child: false, with the required warning "<name>は必須です", when it is missing.
inline bool FindRequired(TBorElementReader& reader, const QString& name) {
  return reader.Find(name) || reader.ReportRequired();
}
// Lets the next lookup of the section start again at its first element (a Find sets the
// reader's restart flag; its selection is not used afterwards).
void RestartLookup(TBorElementReader& data, const QString& section);

// The common loop of a data section: every element of that name in document order; `readItem`
// fills one item from the element's reader and says whether it was complete. Incomplete
// elements are passed over (their reader has reported the missing child) and make the result
// false. With `restartLookup` the section's lookup starts again afterwards. The item type is
// the list's element type unless given.
template <typename Item = void, typename List, typename ReadItem>
bool ReadEntries(TBorElementReader& data, const QString& section, List& list, ReadItem readItem,
                 bool restartLookup = true) {
  using TItem = std::conditional_t<std::is_void_v<Item>, typename List::value_type, Item>;
  bool complete = true;
  bool first = true;
  while (data.FindNext(section)) {
    if (first) {
      first = false;
      list.reserve(list.size() + static_cast<decltype(list.size())>(data.CountSameFromCurrent()));
    }
    TItem item;
    TBorElementReader reader(data.Current());
    if (readItem(reader, item)) {
      list.push_back(std::move(item));
    } else {
      complete = false;
    }
  }
  if (restartLookup) RestartLookup(data, section);
  return complete;
}

// Orders a section's items by their depth; items of one depth keep their order. A list already
// in order (the usual case) is left as it is.
template <typename Item>
void SortListByDepth(std::vector<Item>& list) {
  const auto less = [](const Item& a, const Item& b) { return a.Depth < b.Depth; };
  if (!std::is_sorted(list.begin(), list.end(), less)) std::stable_sort(list.begin(), list.end(), less);
}

// True when the element exists and bears the name; otherwise the warning "<name>がありません".
bool CheckElementName(const TZrXmlNode* element, const QString& name);
// A signed 32-bit decimal integer, or two of them joined by one "." (12, 12.50, -0.5); a
// bare point before or after the digits counts too (.70, 54.), "." alone does not; the
// unset mark never counts as a number.
bool IsDecimalText(const QString& text);
// The text as a signed 32-bit decimal integer (an optional sign, then digits only).
bool ParseBorInt(const QString& text, std::int32_t& value);
// Whether the text in upper case (toUpper) is the word, or with `lower` in lower case (toLower);
// a text of ASCII letters is compared as it stands, without a copy. `word` is ASCII.
bool BorCaseMappedIs(const QString& text, QLatin1StringView word, bool lower = false);

// The origin tag the OWNER attribute carries: 99 without an element, 1 for a missing or empty
// attribute and for "USER", 0 for anything else.
std::int32_t GetOwnerTag(const TZrXmlNode* element);
// OWNER = "AUTO" (0), "USER" (1) or "OTHER" (any other tag); nothing without an element.
void SetOwnerAttribute(TZrXmlNode* element, std::int32_t tag);
// Appends a new child of that name with the text (never reuses an existing child).
TZrXmlNode* AddTextElement(TZrXmlNode* parent, const QString& name, const QString& text);
// Appends a child with the value's text and the OWNER attribute of its tag.
TZrXmlNode* AddTaggedIntElement(TZrXmlNode* parent, const QString& name, const TTaggedInt& value);
// Replaces the element's whole attribute text by agency="..." version="...".
void SetAgencyAttributes(TZrXmlNode* element, const TBoringVersion& version);

// The four persons of the 調査会社 group in their file order: the element name of the person
// (the older forms' whole element, from 4.00 on the stem of "_氏名" and
// "_地質調査技士登録番号") and the person's name and registration-number fields.
struct TSurveyCompanyPerson {
  const char16_t* Element;
  QString TBoringLogInfo::*Name;
  QString TBoringLogInfo::*Number;
};
extern const TSurveyCompanyPerson kSurveyCompanyPeople[4];

// The two process-wide switches of the character check (both off at start).
void SetAvailableCharMode(bool replace, bool fold);
bool GetAvailableCharMode();
// True when the text keeps to the exchange repertoire. Otherwise every offending character is
// reported ("[n文字目]'c'を修正しました" when replaced, "...は利用可能文字でありません" when
// removed), the text becomes the corrected text and the result is false.
bool CheckAvailableChars(QString& text, const QString& label);
// False with "データが設定されていません" for an empty text.
bool CheckRequiredText(const QString& text, const QString& label);

// A non-negative integer of the current element: the default without a current element, for an
// empty text, a text that is no integer and a negative number (12 gives 12; -3 and x the default).
std::int32_t GetElementUIntDef(const TBorElementReader& reader, std::int32_t def);
