// The codes of the basic information page's choice columns and their items.

#include "Bedmanagermain_basicinfo.h"

#include "Basicdataobject.h"
#include "Boringcombolist.h"

namespace bedmanager {

QStringList PurposeItems(int version, int agencyKind) {
  QStringList items;
  SetObjectivesItems(version, agencyKind, items);
  return items;
}

QStringList TargetItems(int version, int agencyKind) {
  QStringList items;
  SetTargetItems(version, agencyKind, items);
  return items;
}

QStringList LogStyleItems(int version, int agencyKind) {
  QStringList items;
  FillLogStyleList(version, agencyKind, items);
  return items;
}

int PurposeItemOfCode(std::int32_t code, int version, int agencyKind, int itemCount) {
  if (code == kNoValueInt) return -1;
  if (code == 99) return itemCount - 1;
  if (agencyKind == 3) {
    if (version >= 200) code -= 50;
    return code >= 1 && code <= itemCount - 1 ? code - 1 : -1;
  }
  if (version >= 400 && code > 18) --code;
  if (version < 400 && code == 18) return itemCount - 1;
  return code >= 1 && code <= itemCount ? code - 1 : -1;
}

std::int32_t PurposeCodeOfItem(int item, int version, int agencyKind, int itemCount) {
  if (item < 0 || item >= itemCount) return kNoValueInt;
  if (item == itemCount - 1) return 99;
  if (agencyKind == 2) {
    const int code = item + 1;
    return version >= 400 && code >= 18 ? code + 1 : code;
  }
  if (agencyKind == 3) return item + 51;
  return kNoValueInt;
}

int TargetItemOfCode(std::int32_t code, int itemCount) {
  if (code == kNoValueInt) return -1;
  if (code == 21 || code == 99) return itemCount - 1;
  if (code > 21) --code;
  return code >= 1 && code <= itemCount ? code - 1 : -1;
}

std::int32_t TargetCodeOfItem(int item, int version, int itemCount) {
  if (item < 0 || item >= itemCount) return kNoValueInt;
  if (item == itemCount - 1) return 99;
  const int code = item + 1;
  return version >= 400 && code >= 21 ? code + 1 : code;
}

namespace {
const std::int32_t kStyles400[] = {8, 16, 32, 64, 128};
const std::int32_t kStylesOld[] = {1, 2, 4};
}  // namespace

int LogStyleItemOfCode(std::int32_t code, int version) {
  const std::int32_t* styles = version >= 400 ? kStyles400 : kStylesOld;
  const int count = version >= 400 ? 5 : 3;
  for (int i = 0; i < count; ++i)
    if (styles[i] == code) return i;
  return -1;
}

std::int32_t LogStyleCodeOfItem(int item, int version) {
  if (item < 0) return 0;
  const int count = version >= 400 ? 5 : 3;
  if (item >= count) return 4098;
  return (version >= 400 ? kStyles400 : kStylesOld)[item];
}

}  // namespace bedmanager
