#include "Direditorsetting.h"

#include "Dirivazavsetting.h"
#include "Zrjson.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

bool ReadDirIvazavSetting(bool& coodAddZero) {
  QString path;
  {
    const TDirIvazavSetting editor;
    path = editor.GetDefaultFolder() + u"/bed_editor_setting.json"_s;
  }
  if (!QFileInfo(path).isFile()) return false;
  TZrJsonObject json;
  if (!json.LoadFromFile(path)) return false;
  coodAddZero = json.ReadBoolean(u"cood_add_zero"_s, false);
  return true;
}
