#include "Slogcolumnsetting.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The word of a hatch tree; empty for a value outside the four trees.
QString TreeWord(std::int32_t tree) {
  switch (tree) {
    case htRock: return u"rock"_s;
    case htForm: return u"form"_s;
    case htMRock: return u"mrock"_s;
    case htMForm: return u"mform"_s;
    default: return QString();
  }
}

// The tree of a word; 0 for a word that names none.
std::int32_t TreeOfWord(const QString& word) {
  for (std::int32_t tree = htRock; tree <= htMForm; ++tree) {
    if (word == TreeWord(tree)) return tree;
  }
  return 0;
}

}  // namespace

TLogSetting::TLogSetting() : TBasicSLogSetting(true, 600), priority(DefaultPriority()) {}

QList<std::int32_t> TLogSetting::DefaultPriority() { return {htRock, htMRock, htForm, htMForm}; }

bool TLogSetting::ReadJson(const TZrJsonObject* json) {
  if (!json || !TBasicSLogSetting::ReadJson(json)) return false;
  hach_size = json->ReadIntegerIn(u"hach_size"_s, hach_size, kSLogMinHachSize, kSLogMaxHachSize);

  const QString color = json->ReadString(u"hach_color"_s, u"rock_form"_s);
  hach_color = color == u"none"_s ? hcNone : color == u"division"_s ? hcDivision : hcRockForm;

  const QString text = json->ReadString(u"show_boring_log_text"_s, u"none"_s);
  show_boring_log_text = text == u"rock_soil"_s ? ctRockSoil
                         : text == u"engineer"_s ? ctEngineer
                         : text == u"division"_s ? ctDivision
                                                 : ctNone;

  const QString widthWord = json->ReadString(u"boring_log_width"_s, u"fix"_s);
  boring_log_width = widthWord == u"soil"_s ? cwSoil : widthWord == u"spt"_s ? cwSpt : cwFix;

  if (const TZrJsonObject* list = json->ReadObject(u"priority"_s)) {
    QList<std::int32_t> read;
    for (int i = 0; i < list->Count(); ++i) {
      const TZrBasicJsonObject* member = list->Item(i);
      if (member->Kind != jkString) continue;
      if (const std::int32_t tree = TreeOfWord(member->GetString())) read.append(tree);
    }
    priority = read;
  } else {
    priority = DefaultPriority();
  }

  expand_decoration = json->ReadInteger(u"expand_decoration"_s, expand_decoration ? 1 : 0) != 0;
  tuffecious_by_tuff_clay = json->ReadBoolean(u"tuffecious_by_tuff_clay"_s, tuffecious_by_tuff_clay);
  weather_line_type = json->ReadString(u"weather_line_type"_s, u"type1"_s) == u"type2"_s ? wlType2 : wlType1;
  return true;
}

bool TLogSetting::WriteJson(TZrJsonObject* json) const {
  if (!json || !TBasicSLogSetting::WriteJson(json)) return false;
  json->Add(NewJsonInteger(u"hach_size"_s, hach_size));
  json->Add(NewJsonString(u"hach_color"_s, hach_color == hcNone       ? u"none"_s
                                           : hach_color == hcDivision ? u"division"_s
                                                                      : u"rock_form"_s));
  json->Add(NewJsonString(u"show_boring_log_text"_s, show_boring_log_text == ctDivision   ? u"division"_s
                                                     : show_boring_log_text == ctEngineer ? u"engineer"_s
                                                     : show_boring_log_text == ctRockSoil ? u"rock_soil"_s
                                                                                          : u"none"_s));
  json->Add(NewJsonString(u"boring_log_width"_s, boring_log_width == cwSpt    ? u"spt"_s
                                                 : boring_log_width == cwSoil ? u"soil"_s
                                                                              : u"fix"_s));
  auto list = std::make_shared<TZrJsonObject>(u"priority"_s);
  for (qsizetype i = 0; i < priority.size(); ++i) {
    const QString word = TreeWord(priority[i]);
    if (word.isEmpty()) continue;
    list->Add(NewJsonString(u"priority_"_s + QString::number(i + 1), word));
  }
  json->Add(list);
  json->Add(NewJsonBoolean(u"expand_decoration"_s, expand_decoration));
  json->Add(NewJsonBoolean(u"tuffecious_by_tuff_clay"_s, tuffecious_by_tuff_clay));
  json->Add(NewJsonString(u"weather_line_type"_s, weather_line_type == wlType2 ? u"type2"_s : u"type1"_s));
  return true;
}
