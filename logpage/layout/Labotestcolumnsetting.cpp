/*
 * Holds the naming choice of a test column together with the two name lists it draws on, and moves
 * them to and from JSON. Two templates handle both lists, relying on each entry type to read and
 * write itself. The lists start with the built-in defaults and get them again whenever a read
 * leaves them empty, so a list saved empty comes back filled.
 */
#include "Labotestcolumnsetting.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The entries read from the objects of the array; elements that are no objects are skipped.
template <class TEntry>
std::vector<TEntry> ReadEntries(const TZrJsonObject& json, const QString& key) {
  std::vector<TEntry> entries;
  if (const TZrJsonArray* elements = json.ReadArray(key)) {
    for (int i = 0; i < elements->Count(); ++i) {
      // Each entry starts out blank, so a key missing from its object gives an empty text, not one
      // from the list being replaced.
      TEntry entry;
      if (entry.ReadJson(elements->ObjectAt(i))) entries.push_back(std::move(entry));
    }
  }
  return entries;
}

// The array is added under its key even when no entry was written. Elements are shared pointers,
// so the array can keep them after this function returns.
template <class TEntry>
void WriteEntries(TZrJsonObject& json, const QString& key, const std::vector<TEntry>& entries) {
  auto elements = std::make_shared<TZrJsonArray>(key);
  for (const TEntry& entry : entries) {
    auto element = std::make_shared<TZrJsonObject>();
    if (entry.WriteJson(element.get())) elements->Add(element);
  }
  json.Add(elements);
}

}  // namespace

// Filling the lists here means a setting that never reads a file already has names to work with.
TLaboTestColumnSetting::TLaboTestColumnSetting() {
  SetDefaultLaboShortTexts(short_texts);
  SetDefaultLaboCombineTexts(combine_texts);
}

bool TLaboTestColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TLaboTestColumnSetting read = *this;
  const QString method = json->ReadString(u"text_method"_s, u"original"_s);
  read.text_method = method == u"short"_s ? 1 : method == u"combine"_s ? 2 : 0;
  // Current entries are not merged with the stored ones: the new list replaces them entirely, and
  // with it their used marks.
  read.short_texts = ReadEntries<TLaboShortText>(*json, u"short_texts"_s);
  read.combine_texts = ReadEntries<TLaboCombineText>(*json, u"combine_texts"_s);
  read.show_range = json->ReadBoolean(u"show_range"_s, read.show_range);
  read.double_column = json->ReadBoolean(u"double_column"_s, read.double_column);
  // An array that is missing, empty or without a single object ends up here, and each list is
  // checked on its own.
  if (read.short_texts.empty()) SetDefaultLaboShortTexts(read.short_texts);
  if (read.combine_texts.empty()) SetDefaultLaboCombineTexts(read.combine_texts);
  *this = std::move(read);
  return true;
}

bool TLaboTestColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonString(u"text_method"_s, text_method == 2   ? u"combine"_s
                                            : text_method == 1 ? u"short"_s
                                                               : u"original"_s));
  WriteEntries(*json, u"short_texts"_s, short_texts);
  WriteEntries(*json, u"combine_texts"_s, combine_texts);
  json->Add(NewJsonBoolean(u"show_range"_s, show_range));
  json->Add(NewJsonBoolean(u"double_column"_s, double_column));
  return true;
}

// The marks take part in the defaulted comparison of entries, so clearing them can change whether
// two settings compare equal.
void TLaboTestColumnSetting::ClearUsedMarks() {
  for (TLaboShortText& text : short_texts) text.used = false;
  for (TLaboCombineText& text : combine_texts) text.used = false;
}
