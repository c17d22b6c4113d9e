/*
 * Joins a section name with fixed suffixes and hands out references to two static sets, one per
 * form.
 */
#include "Bedrocksoilnames.h"

using namespace Qt::StringLiterals;

namespace {

TRockSoilElementNames MakeRockSoilElementNames(bool v400) {
  const QString s = v400 ? u"工学的地質区分名現場土質名"_s : u"岩石土区分"_s;
  const QString p = s + u"_"_s;
  // The values fill the struct by position, so their order must follow its members; in 4.00 the
  // name entry repeats the section name.
  return {s,
          p + u"下端深度"_s,
          v400 ? p + s : p + u"岩石土名"_s,
          v400 ? p + s + u"記号"_s : p + u"岩石土記号"_s,
          p + u"岩石群"_s,
          p + u"岩石群コード"_s,
          p + u"岩石土コード"_s,
          p + u"岩相"_s,
          p + u"岩石"_s,
          p + u"変成岩岩相"_s,
          p + u"変成岩岩石"_s};
}

}  // namespace

const TRockSoilElementNames& RockSoilElementNames(bool v400) {
  static const TRockSoilElementNames kNames300 = MakeRockSoilElementNames(false);
  static const TRockSoilElementNames kNames400 = MakeRockSoilElementNames(true);
  return v400 ? kNames400 : kNames300;
}
