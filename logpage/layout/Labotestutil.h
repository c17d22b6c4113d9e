#pragma once
// The names under which the laboratory-test column prints the tests of a sample: short names
// (one per full test name) and group names (one for a set of tests), the built-in table of 64
// short names and the three default groups, and the two set files through which the name
// dialogs save and reload a list: short names ".vlvlsnset" ("VB_LABO_SHORT_TEXT_SET") and
// groups ".vlvlcnset" ("VB_LABO_COMBINE_TEXT_SET"), both version 100.
//
// The used marks are drawing state: the column's name mapping sets them and the legend clears
// them; copies carry them, files never store them.

#include <QString>
#include <QStringList>

#include <vector>

class TZrJsonObject;

// One short name: {"short_name", "original"}.
class TLaboShortText {
 public:
  QString short_name;  // printed instead of the full name
  QString original;    // the full test name it stands for, matched exactly
  bool used = false;

  explicit TLaboShortText(const QString& short_name = QString(), const QString& original = QString())
      : short_name(short_name), original(original) {}

  // "short_name" and "original" over the current texts (an absent key keeps its text); the
  // mark is not touched. False, changing nothing, without an object. A member that is an
  // object or an array throws the JSON model's false and leaves the entry as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "short_name" then "original", empty texts as empty strings; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TLaboShortText&) const = default;
};

// One group: {"originals": [{"test_name"}, ...], "combine_name"}.
class TLaboCombineText {
 public:
  QStringList originals;  // the full names of its tests, in order; repeats allowed
  QString combine_name;   // printed instead of those tests when a sample has all of them
  bool used = false;

  // The test names anew from "originals" (objects only, empty names dropped; none without
  // the array), "combine_name" over the current text; the mark is not touched. False,
  // changing nothing, without an object. A "test_name" or "combine_name" that is an object
  // or an array throws the JSON model's false and leaves the group as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "originals" (an array, empty names included) then "combine_name"; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TLaboCombineText&) const = default;
};

// Ordered lists: the column tries the entries in list order.
using TLaboShortTextList = std::vector<TLaboShortText>;
using TLaboCombineTextList = std::vector<TLaboCombineText>;

// The 64 built-in short names, all unused. Constant data, ready on first use and never changed.
const TLaboShortTextList& DefaultLaboShortTexts();

// The list becomes the built-in short names; true.
bool SetDefaultLaboShortTexts(TLaboShortTextList& list);
// The list becomes the three default groups "物理1", "物理2" and "力学"; true.
bool SetDefaultLaboCombineTexts(TLaboCombineTextList& list);
// Empties the list; the list.
TLaboCombineTextList& ClearLaboCombineTexts(TLaboCombineTextList& list);

inline constexpr const char16_t* kLaboShortTextSetFileType = u"VB_LABO_SHORT_TEXT_SET";
inline constexpr const char16_t* kLaboCombineTextSetFileType = u"VB_LABO_COMBINE_TEXT_SET";
inline constexpr int kLaboTextSetFileVersion = 100;

// Appends the entries of a set file to the list (which is not emptied first). False,
// appending nothing, when the file is missing, unreadable or no JSON object, of another kind
// or of a version other than 100, or when an entry cannot be read (a text member that is an
// object or an array): the entries are read into a list of their own and appended only when
// all were read. A missing element array is an empty set; elements that are no objects are
// skipped. Set files never bring the defaults back.
bool LoadLaboShortTextSet(const QString& fileName, TLaboShortTextList& list);
bool LoadLaboCombineTextSet(const QString& fileName, TLaboCombineTextList& list);
// Writes the whole list as a set file through the safe save; its result.
bool SaveLaboShortTextSet(const QString& fileName, const TLaboShortTextList& list);
bool SaveLaboCombineTextSet(const QString& fileName, const TLaboCombineTextList& list);
