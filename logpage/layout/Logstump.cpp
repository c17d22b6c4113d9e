/*
 * Holds the print stamps and the chosen one, reads and writes them as JSON and keeps LastSelect in
 * line when stamps are removed. LastSelect is a plain index, so both removing methods move it
 * along with the list; code that changes Stumps directly has to do the same. Reading replaces the
 * whole list, the standard stamps included.
 */
#include "Logstump.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

TLogStumpSetting::TLogStumpSetting() {
  Stumps = {
      TLogStump(u"速報"_s, 0, false, 14),
      TLogStump(u"部外秘"_s, 255, true, 12),
      TLogStump(u"このボーリング柱状図は速報です。\\n土質区分等の再考察後に修正をする可能性がございます。"
                u"\\n参考としてお使いいただくようお願いいたします。"_s,
                0, true, 8),
  };
}

bool TLogStumpSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return true;
  // Read into a copy: an exception from a member of the wrong kind leaves this setting as it was.
  TLogStumpSetting read = *this;
  // An absent "use" gives false, not the current value.
  read.Use = json->ReadBoolean(u"use"_s, false);
  read.Stumps.clear();
  if (const TZrJsonArray* stumps = json->ReadArray(u"stumps"_s)) {
    for (int i = 0; i < stumps->Count(); ++i) {
      const TZrJsonObject* item = stumps->ObjectAt(i);
      if (!item) {
        *this = read;
        return false;
      }
      TLogStump stump;
      stump.Text = item->ReadString(u"text"_s, QString());
      stump.Color = item->ReadInteger(u"color"_s, 0);
      stump.Flame = item->ReadBoolean(u"flame"_s, false);
      stump.Point = item->ReadInteger(u"point"_s, 12);
      read.Stumps.append(stump);
    }
  }
  read.LastSelect = json->ReadInteger(u"last_select"_s, -1);
  *this = read;
  return true;
}

bool TLogStumpSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonBoolean(u"use"_s, Use));
  auto stumps = std::make_shared<TZrJsonArray>(u"stumps"_s);
  // The array is handed over first and filled afterwards; json and this function share the one
  // object, so the stamps still reach the output.
  json->Add(stumps);
  for (const TLogStump& stump : Stumps) {
    TZrJsonObject* item = stumps->AddObject(QString());
    item->Add(NewJsonString(u"text"_s, stump.Text));
    item->Add(NewJsonInteger(u"color"_s, stump.Color));
    item->Add(NewJsonBoolean(u"flame"_s, stump.Flame));
    item->Add(NewJsonInteger(u"point"_s, stump.Point));
  }
  json->Add(NewJsonInteger(u"last_select"_s, LastSelect));
  return true;
}

void TLogStumpSetting::DeleteStump(int index) {
  if (index < 0 || index >= Stumps.size()) return;
  Stumps.removeAt(index);
  // With stamps 0 to 3 and LastSelect 2, deleting 0 gives 1, deleting 2 gives -1 and deleting 3
  // leaves 2.
  if (index == LastSelect) LastSelect = -1;
  else if (index < LastSelect) --LastSelect;
}

void TLogStumpSetting::RemoveEmptyStumps() {
  QList<TLogStump> kept;
  int select = LastSelect;
  for (int i = 0; i < Stumps.size(); ++i) {
    if (!Stumps[i].Text.isEmpty()) {
      kept.append(Stumps[i]);
      continue;
    }
    // Both i and LastSelect are positions in the old list, so the count goes down in select alone:
    // with 0 and 1 empty and LastSelect 3 it ends at 1.
    if (i == LastSelect) select = -1;
    else if (i < LastSelect && select != -1) --select;
  }
  Stumps = kept;
  LastSelect = select < -1 ? -1 : select;
}
