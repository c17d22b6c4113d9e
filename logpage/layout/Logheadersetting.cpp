/*
 * Moves the title block settings between TLogHeaderSetting and JSON. Flags, texts and the
 * elevation figure are stored as they are, while the reference kind and the two captions go
 * through words. ReferKindOfWord and WordOfReferKind translate the reference kind and have to stay
 * in step; the captions are translated in place. ReadJson works on a copy and takes it over in one
 * move, and WriteJson adds the members in the order in which they are read.
 */
#include "Logheadersetting.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The comparison is exact, so "T.P." in capitals is no match and gives erkUser, as an empty string
// does.
std::int32_t ReferKindOfWord(const QString& word) {
  if (word == u"t.p."_s) return erkTP;
  if (word == u"other"_s) return erkOther;
  return erkUser;
}

QString WordOfReferKind(std::int32_t kind) {
  switch (kind) {
    case erkTP: return u"t.p."_s;
    case erkUser: return u"user"_s;
    case erkOther: return u"other"_s;
    default: return QString();  // no reader takes it: it reads back as "user"
  }
}

}  // namespace

bool TLogHeaderSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // Starting from the current values gives an absent flag, text or number its present value as the
  // default; a throw loses just the copy.
  TLogHeaderSetting read = *this;
  read.show_geodetic_system = json->ReadBoolean(u"show_geodetic_system"_s, read.show_geodetic_system);
  read.show_only_old_japan = json->ReadBoolean(u"show_only_old_japan"_s, read.show_only_old_japan);
  read.show_refer = ReferKindOfWord(json->ReadString(u"show_refer"_s, u"user"_s));
  read.elevation_refer = json->ReadString(u"elevation_refer"_s, read.elevation_refer);
  read.elevation_correct = json->ReadInteger(u"elevation_correct"_s, read.elevation_correct);
  read.color_mode = json->ReadBoolean(u"color_mode"_s, read.color_mode);
  read.gengo = json->ReadBoolean(u"gengo"_s, read.gengo);
  read.show_self_number = json->ReadBoolean(u"show_self_number"_s, read.show_self_number);
  read.show_elv_equal = json->ReadBoolean(u"show_elv_equal"_s, read.show_elv_equal);
  read.show_TP = json->ReadBoolean(u"show_TP"_s, read.show_TP);
  // A word other than "supervisor" gives chcChief even when the block held chcSupervisor before:
  // the default here is a fixed word, not the current value.
  read.chief_name = json->ReadString(u"chief_name"_s, u"chief"_s) == u"supervisor"_s ? chcSupervisor : chcChief;
  read.agent_name = json->ReadString(u"agent_name"_s, u"agent"_s) == u"engineer"_s ? agcEngineer : agcAgent;
  read.other_is_blank = json->ReadBoolean(u"other_is_blank"_s, read.other_is_blank);
  read.dam_is_only_dam = json->ReadBoolean(u"dam_is_only_dam"_s, read.dam_is_only_dam);
  read.user_title = json->ReadBoolean(u"user_title"_s, read.user_title);
  read.title = json->ReadString(u"title"_s, read.title);
  *this = std::move(read);
  return true;
}

bool TLogHeaderSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"show_geodetic_system"_s, show_geodetic_system));
  json->Add(NewJsonBoolean(u"show_only_old_japan"_s, show_only_old_japan));
  json->Add(NewJsonString(u"show_refer"_s, WordOfReferKind(show_refer)));
  json->Add(NewJsonString(u"elevation_refer"_s, elevation_refer));
  json->Add(NewJsonInteger(u"elevation_correct"_s, elevation_correct));
  json->Add(NewJsonBoolean(u"color_mode"_s, color_mode));
  json->Add(NewJsonBoolean(u"gengo"_s, gengo));
  json->Add(NewJsonBoolean(u"show_self_number"_s, show_self_number));
  json->Add(NewJsonBoolean(u"show_elv_equal"_s, show_elv_equal));
  json->Add(NewJsonBoolean(u"show_TP"_s, show_TP));
  // A value other than chcSupervisor is written as "chief", so an out-of-range code turns into the
  // default caption.
  json->Add(NewJsonString(u"chief_name"_s, chief_name == chcSupervisor ? u"supervisor"_s : u"chief"_s));
  json->Add(NewJsonString(u"agent_name"_s, agent_name == agcEngineer ? u"engineer"_s : u"agent"_s));
  json->Add(NewJsonBoolean(u"other_is_blank"_s, other_is_blank));
  json->Add(NewJsonBoolean(u"dam_is_only_dam"_s, dam_is_only_dam));
  json->Add(NewJsonBoolean(u"user_title"_s, user_title));
  json->Add(NewJsonString(u"title"_s, title));
  return true;
}
