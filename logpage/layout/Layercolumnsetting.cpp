/*
 * Converts the layer column's settings between the members of TLayerColumnSetting and their JSON
 * form. The choices are small integer codes in memory and words in the file, so each coded member
 * has a word-to-code chain in ReadJson and the opposite chain in WriteJson, and the two must be
 * changed together. The tree order uses the word table kTreeWords in both directions. Reading
 * fills a copy that replaces the block as its last step, which is how a throw halfway leaves the
 * block untouched.
 */
#include "Layercolumnsetting.h"

#include "Layoutwidth.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The file words of the tree codes 1 to 4.
constexpr const char16_t* kTreeWords[] = {u"rock", u"form", u"mrock", u"mform"};

// Looks each word up in kTreeWords and returns the codes in member order. An object without a
// known word gives an empty list, not the default order, and a word that occurs twice is entered
// twice.
std::vector<std::int32_t> ReadPriority(const TZrJsonObject& json) {
  const TZrBasicJsonObject* member = json.FindMember(u"priority"_s);
  if (!member || member->Kind != jkObject) return {1, 3, 2, 4};
  std::vector<std::int32_t> priority;
  // The object's members are walked by position like array elements, which is why their keys play
  // no part.
  const auto& trees = static_cast<const TZrBasicJsonArray&>(*member);
  for (int i = 0; i < trees.Count(); ++i) {
    const TZrBasicJsonObject* tree = trees.Item(i);
    if (tree->Kind != jkString) continue;
    const QString& word = static_cast<const TZrJsonString*>(tree)->Value;
    for (int code = 1; code <= 4; ++code) {
      if (word == QStringView(kTreeWords[code - 1])) priority.push_back(code);
    }
  }
  return priority;
}

}  // namespace

bool TLayerColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TLayerColumnSetting read = *this;
  // The hatch scale in tenths as the settings window's box takes it.
  read.hach_size = json->ReadIntegerIn(u"hach_size"_s, read.hach_size, 5, 50);
  const QString color = json->ReadString(u"hach_color"_s, u"rock_form"_s);
  read.hach_color = color == u"none"_s ? 0 : color == u"division"_s ? 2 : 1;
  const QString text = json->ReadString(u"show_boring_log_text"_s, u"none"_s);
  read.show_boring_log_text = text == u"rock_soil"_s  ? 1
                              : text == u"engineer"_s ? 2
                              : text == u"division"_s ? 3
                                                      : 0;
  const QString width = json->ReadString(u"boring_log_width"_s, u"fix"_s);
  read.boring_log_width = width == u"soil"_s ? 1 : width == u"spt"_s ? 2 : 0;
  read.priority = ReadPriority(*json);
  read.expand_decoration = json->ReadBoolean(u"expand_decoration"_s, read.expand_decoration);
  read.tuffecious_by_tuff_clay = json->ReadBoolean(u"tuffecious_by_tuff_clay"_s, read.tuffecious_by_tuff_clay);
  read.weather_line_type = json->ReadString(u"weather_line_type"_s, u"type1"_s) == u"type2"_s ? 1 : 0;
  *this = std::move(read);
  return true;
}

// A code without a word of its own goes out through the last branch: hach_color 7 is written as
// "rock_form" and reads back as 1.
bool TLayerColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"hach_size"_s, hach_size));
  json->Add(NewJsonString(u"hach_color"_s, hach_color == 0   ? u"none"_s
                                           : hach_color == 2 ? u"division"_s
                                                             : u"rock_form"_s));
  json->Add(NewJsonString(u"show_boring_log_text"_s, show_boring_log_text == 3   ? u"division"_s
                                                     : show_boring_log_text == 2 ? u"engineer"_s
                                                     : show_boring_log_text == 1 ? u"rock_soil"_s
                                                                                 : u"none"_s));
  json->Add(NewJsonString(u"boring_log_width"_s, boring_log_width == 2   ? u"spt"_s
                                                 : boring_log_width == 1 ? u"soil"_s
                                                                         : u"fix"_s));
  TZrJsonObject* trees = json->AddObject(u"priority"_s);
  // The number in the key is the list position, so a skipped code leaves a gap: {3, 9, 1} is
  // written as priority_1 "mrock" and priority_3 "rock", and reads back as {3, 1}.
  for (std::size_t i = 0; i < priority.size(); ++i) {
    const std::int32_t code = priority[i];
    if (code < 1 || code > 4) continue;
    trees->Add(NewJsonString(u"priority_"_s + QString::number(i + 1), QString::fromUtf16(kTreeWords[code - 1])));
  }
  json->Add(NewJsonBoolean(u"expand_decoration"_s, expand_decoration));
  json->Add(NewJsonBoolean(u"tuffecious_by_tuff_clay"_s, tuffecious_by_tuff_clay));
  json->Add(NewJsonString(u"weather_line_type"_s, weather_line_type == 1 ? u"type2"_s : u"type1"_s));
  return true;
}
