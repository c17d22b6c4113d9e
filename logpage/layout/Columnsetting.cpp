/*
 * Reads, writes and compares one column of a log page, including the descriptor of an add-on
 * column. The kind travels through the file as a key, translated by the column catalogue in both
 * directions. Copies of a column share one descriptor through a pointer, so a change of descriptor
 * goes through SetAddon, which puts a new object in place and leaves the other copies with theirs.
 */
#include "Columnsetting.h"

#include "Columncatalogue.h"
#include "Layoutwidth.h"
#include "Logvieweradditionalmanager.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

TAddonColumn::TAddonColumn(std::int32_t insertPos, const QString& addonName, const QString& name,
                           std::int32_t id, std::int32_t width210, std::int32_t width297, bool depthTextCol)
    : insert_pos(insertPos),
      addon_name(addonName),
      name(name),
      id(id),
      width_210(width210),
      width_297(width297),
      depth_text_col(depthTextCol) {}

bool TAddonColumn::operator<(const TAddonColumn& other) const {
  // Columns that follow the same built-in column are ordered by id: (3, 20) comes before (3, 21),
  // and both before (4, 1).
  if (insert_pos != other.insert_pos) return insert_pos < other.insert_pos;
  return id < other.id;
}

bool TColumnSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  std::int32_t type = 0;
  // A missing "column_type" reads as the empty text, which is no key, so it is refused like an
  // unknown one.
  if (!ColumnTypeFromKey(json->ReadString(u"column_type"_s, QString()), type)) return false;
  // Read into a copy: a member of the wrong kind throws and leaves the column as it was.
  TColumnSetting read = *this;
  read.column_type = type;
  read.show = json->ReadBoolean(u"show"_s, read.show);
  read.width = ReadLayoutLength(*json, u"width"_s, read.width);
  read.space = ReadLayoutLength(*json, u"space"_s, read.space);
  read.x0 = ReadLayoutPosition(*json, u"x0"_s, read.x0);
  if (type == ctAddon) {
    if (const TZrJsonObject* data = json->ReadObject(u"addon_data"_s);
        data && data->ReadBoolean(u"enabled"_s, false)) {
      // The fallback -1 means no position, so an absent "insert_pos" fails the test below and no
      // descriptor is made.
      const std::int32_t insertPos = data->ReadInteger(u"insert_pos"_s, -1);
      const QString addonName = data->ReadString(u"addon_name"_s, QString());
      const QString name = data->ReadString(u"name"_s, QString());
      const std::int32_t id = data->ReadInteger(u"id"_s, 0);
      const std::int32_t width210 = ReadLayoutLength(*data, u"width_210"_s, 1000);
      const std::int32_t width297 = ReadLayoutLength(*data, u"width_297"_s, 1500);
      bool depthText = data->ReadBoolean(u"depth_text_col"_s, false);
      if (!name.isEmpty() && insertPos != -1) {
        // The id finds the add-on among those loaded now; its answer replaces the flag from the
        // file, which may have been saved under a different state of the add-on.
        if (const TLogViewerAdditionalInfo* info = TLogViewerAdditionalManager::Instance().FindByColumnId(id))
          depthText = info->IsDepthTextColumn(id);
        // The copy still shares its descriptor with this column until here; SetAddon gives it a
        // separate one.
        read.SetAddon(TAddonColumn(insertPos, addonName, name, id, width210, width297, depthText));
      }
    }
  }
  *this = read;
  return true;
}

bool TColumnSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonString(u"column_type"_s, ColumnTypeToKey(column_type)));
  json->Add(NewJsonBoolean(u"show"_s, show));
  json->Add(NewJsonInteger(u"width"_s, width));
  json->Add(NewJsonInteger(u"space"_s, space));
  json->Add(NewJsonInteger(u"x0"_s, x0));
  if (column_type == ctAddon) {
    TZrJsonObject* data = json->AddObject(u"addon_data"_s);
    // The flag records whether a descriptor exists, and ReadJson ignores the other members unless
    // it is true.
    data->Add(NewJsonBoolean(u"enabled"_s, addon != nullptr));
    if (addon) {
      data->Add(NewJsonInteger(u"insert_pos"_s, addon->insert_pos));
      data->Add(NewJsonString(u"addon_name"_s, addon->addon_name));
      data->Add(NewJsonString(u"name"_s, addon->name));
      data->Add(NewJsonInteger(u"id"_s, addon->id));
      data->Add(NewJsonInteger(u"width_210"_s, addon->width_210));
      data->Add(NewJsonInteger(u"width_297"_s, addon->width_297));
      data->Add(NewJsonBoolean(u"depth_text_col"_s, addon->depth_text_col));
    }
  }
  return true;
}

void TColumnSetting::SetAddon(const TAddonColumn& descriptor) {
  addon = std::make_shared<TAddonColumn>(descriptor);
}

bool TColumnSetting::operator==(const TColumnSetting& other) const {
  if (column_type != other.column_type || show != other.show || width != other.width || space != other.space ||
      x0 != other.x0)
    return false;
  // With at least one pointer null, comparing the pointers is true only when both are null; past
  // this line both can be dereferenced.
  if (!addon || !other.addon) return addon == other.addon;
  return *addon == *other.addon;
}
