/*
 * Answers questions about column kinds from one constant table: the file key of a kind, the kind
 * of a key, its caption for a log type, and whether a log type offers it. Log types are single
 * bits, so a table row describes a group of them with one mask and a lookup is a bitwise test. The
 * add-on column has no row, because its number is -1, and each function treats it apart. Unknown
 * numbers and keys give an empty text or false, never an index outside the table.
 */
#include "Columncatalogue.h"

#include <array>
#include <string_view>

namespace {

// Sets of log types.
constexpr std::uint8_t kAll = 0xFF;
// The two older non-slide types, mask 3. The older slide type is not included, so rows that cover
// it add ltSlideOld themselves.
constexpr std::uint8_t kOld = ltRockOldJacic | ltSoilOldJacic;
// The five 2015 types, 8 + 16 + 32 + 64 + 128 = 248. Together with kOld and ltSlideOld this makes
// up kAll.
constexpr std::uint8_t kNew = ltRock2015 | ltSoilAll2015 | ltSoilSpt2015 | ltSlideAll2015 | ltSlideSpt2015;
constexpr std::uint8_t kAllButSlideOld = kAll & ~ltSlideOld;
constexpr std::uint8_t kSoil2015 = ltSoilAll2015 | ltSoilSpt2015;
constexpr std::uint8_t kSlide2015 = ltSlideAll2015 | ltSlideSpt2015;

// A caption and the log types it is given for.
struct TKindCaption {
  // Unused caption slots of a row keep the mask 0, which matches no log type, so a row may fill
  // fewer than six.
  std::uint8_t types = 0;
  std::u16string_view caption;
};

// A row's position is its kind number, so rows must stay in the order of TColumnType. The offered
// mask and the caption masks are independent: row 2 has a caption for every log type, yet
// ltSlideOld does not offer it.
struct TColumnKindEntry {
  std::u16string_view key;
  std::uint8_t offered;
  std::array<TKindCaption, 6> captions;
};

// The catalogue, in number order.
constexpr std::array<TColumnKindEntry, kColumnTypeCount> kColumnKinds = {{
    /*  0 */ {u"scale", kAll, {{{kAll, u"標尺"}}}},
    /*  1 */ {u"elevation", kAll, {{{kAll, u"標高"}}}},
    /*  2 */ {u"thickness", kAllButSlideOld, {{{kAll, u"層厚"}}}},
    /*  3 */ {u"depth", kAll, {{{kAll, u"深度"}}}},
    /*  4 */ {u"log", kAll,
              {{{kOld | ltSlideOld, u"模様"},
                {ltRock2015, u"工学的地質区分名(模様)"},
                {kSoil2015, u"現場土質名(模様)"},
                {kSlide2015, u"工学的地質区分名・現場土質名(模様)"}}}},
    /*  5 */ {u"layer_name", kAll,
              {{{ltRockOldJacic, u"岩種区分"},
                {ltSoilOldJacic, u"土質区分"},
                {ltSlideOld, u"地質区分"},
                {ltRock2015, u"工学的地質区分名"},
                {kSoil2015, u"現場土質名"},
                {kSlide2015, u"工学的地質区分名・現場土質名"}}}},
    /*  6 */ {u"engineer", kAllButSlideOld, {{{kAll, u"地盤材料の工学的分類"}}}},
    /*  7 */ {u"color", kAll, {{{kAll, u"色調"}}}},
    /*  8 */ {u"weathering1", kNew, {{{kAll, u"風化の程度"}}}},
    /*  9 */ {u"altaration1", kNew, {{{kAll, u"変質の程度"}}}},
    /* 10 */ {u"crushing_degree", kNew, {{{kAll, u"破砕度"}}}},
    /* 11 */ {u"hart_sediment", kAll, {{{kAll, u"硬軟"}}}},
    /* 12 */ {u"core_shape", kAll, {{{kAll, u"コア形状"}}}},
    /* 13 */ {u"crack_state", kAllButSlideOld, {{{kOld, u"割れ目区分"}, {kNew, u"割れ目の状態"}}}},
    /* 14 */ {u"weathering2", kOld | ltSlideOld, {{{kAll, u"風化"}}}},
    /* 15 */ {u"altaration2", kOld | ltSlideOld, {{{kAll, u"変質"}}}},
    /* 16 */ {u"hard_and_consistency", kNew, {{{kAll, u"硬軟・相対稠度"}}}},
    /* 17 */ {u"density", kAllButSlideOld, {{{kAll, u"相対密度"}}}},
    /* 18 */ {u"consistency", kAllButSlideOld, {{{kAll, u"相対稠度"}}}},
    /* 19 */ {u"rock_classification1", kNew, {{{kAll, u"岩級区分"}}}},
    /* 20 */ {u"core_aquisition_rate1", kNew, {{{kAll, u"コア採取率"}}}},
    /* 21 */ {u"core_and_rqd", kNew, {{{kAll, u"コア-RQD"}}}},
    /* 22 */ {u"observed_article", kAll, {{{kAll, u"記事"}}}},
    /* 23 */ {u"geological_age", kAllButSlideOld, {{{kAll, u"地質時代区分"}}}},
    /* 24 */ {u"strum_rock_division", kAllButSlideOld, {{{kAll, u"地層岩体区分"}}}},
    /* 25 */ {u"core_aquisition_rate2", ltSlideOld, {{{kAll, u"コア採取率"}}}},
    /* 26 */ {u"core_and_rqd2", kOld, {{{kAll, u"コア-RQD"}}}},
    /* 27 */ {u"rock_classification2", kOld, {{{kAll, u"岩級区分"}}}},
    /* 28 */ {u"core_mass", kAllButSlideOld, {{{kAll, u"コア質量"}}}},
    /* 29 */ {u"water_level", kAllButSlideOld,
              {{{kOld | ltRock2015, u"地下水位"}, {kSoil2015 | kSlide2015, u"孔内水位"}}}},
    /* 30 */ {u"simple_spt", ltSlideOld, {{{kAll, u"標準貫入試験"}}}},
    /* 31 */ {u"core_images", kAllButSlideOld, {{{kAll, u"コア写真2"}}}},
    /* 32 */ {u"graph_tests", kAllButSlideOld, {}},
    /* 33 */ {u"tests", kAllButSlideOld, {{{kAll, u"原位置試験"}}}},
    /* 34 */ {u"sampling", kAllButSlideOld, {{{kAll, u"試料採取"}}}},
    /* 35 */ {u"laboratory_tests", kAllButSlideOld, {{{kAll, u"室内試験"}}}},
    /* 36 */ {u"drilling_info1", kOld, {{{kAll, u"削孔状況"}}}},
    /* 37 */ {u"source_volume", ltSlideOld, {{{kAll, u"送水量"}}}},
    /* 38 */ {u"drain_volume", ltSlideOld, {{{kAll, u"排水量"}}}},
    /* 39 */ {u"dates_water_info", ltRockOldJacic | ltSlideOld | kNew, {{{kAll, u"作業日ごとの孔内水位"}}}},
    /* 40 */ {u"pore_protection", ltSlideOld | kNew, {{{kAll, u"孔壁保護"}}}},
    /* 41 */ {u"groung_water_method", ltRockOldJacic | ltSlideOld | kNew, {{{kAll, u"地下水検層方法"}}}},
    /* 42 */ {u"protection_tube", kAll, {{{kAll, u"保孔管"}}}},
    /* 43 */ {u"mesuring_equipment", kAll, {{{kAll, u"計測機器"}}}},
    /* 44 */ {u"drilling_info2", kNew, {{{kAll, u"削孔状況"}}}},
    /* 45 */ {u"date", ltSoilOldJacic | ltSoilSpt2015, {{{ltSoilOldJacic, u"掘進月日"}, {ltSoilSpt2015, u"削孔月日"}}}},
    /* 46 */ {u"remark", kAll, {{{kAll, u"備考"}}}},
    /* 47 */ {u"core_images2", kAllButSlideOld, {{{kAll, u"コア写真1"}}}},
}};

constexpr std::u16string_view kAddonKey = u"addon";

constexpr std::array<std::u16string_view, kGraphTestCaptionCount> kGraphTestCaptions = {
    u"標準貫入試験", u"標準貫入試験-ルジオン複合図", u"標準貫入試験-PS検層複合図", u"ルジオン試験",
    u"地下水流動試験", u"PS検層", u"原位置試験(グラフ)1", u"原位置試験(グラフ)2",
};

// The order in which a key is matched: 0 to 21, the first core photo column, 22 to 46.
constexpr std::array<std::int32_t, kColumnTypeCount> kKeySearchOrder = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 47, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
};

// Makes an owning QString from a view into the constant tables.
QString Text(std::u16string_view text) { return QStringView(text).toString(); }

// Must hold before a kind number is cast to an index into kColumnKinds; it rejects ctAddon too.
bool IsBuiltIn(std::int32_t type) { return type >= 0 && type < kColumnTypeCount; }

}  // namespace

bool IsLogTypeCode(std::int32_t logType) {
  // A single bit has nothing in common with the number below it: 64 & 63 is 0 and passes, while 48
  // & 47 is 32 and fails. The test for a positive value comes first, which rules out 0 and keeps
  // the subtraction from overflowing.
  return logType > 0 && logType <= ltSlideSpt2015 && (logType & (logType - 1)) == 0;
}

QString ColumnTypeToKey(std::int32_t type) {
  // Tested ahead of IsBuiltIn, which would turn -1 into the empty text.
  if (type == ctAddon) return Text(kAddonKey);
  if (!IsBuiltIn(type)) return QString();
  return Text(kColumnKinds[static_cast<std::size_t>(type)].key);
}

bool ColumnTypeFromKey(const QString& key, std::int32_t& type) {
  const QStringView text(key);
  // Keys are compared whole and no two rows share one, so the order affects only how soon a match
  // is found. A kind left out of kKeySearchOrder could be written but not read back.
  for (const std::int32_t candidate : kKeySearchOrder) {
    if (text == QStringView(kColumnKinds[static_cast<std::size_t>(candidate)].key)) {
      type = candidate;
      return true;
    }
  }
  if (text == QStringView(kAddonKey)) {
    type = ctAddon;
    return true;
  }
  return false;
}

QString ColumnTypeCaption(std::int32_t type, std::int32_t logType) {
  if (!IsBuiltIn(type) || !IsLogTypeCode(logType)) return QString();
  // The first entry whose mask holds the log type wins. For kind 13 and ltRock2015 (8), kOld gives
  // 3 & 8 = 0 and is passed over, then kNew gives 248 & 8 = 8 and supplies the caption. Kind 32
  // has only empty slots and falls through to the empty text.
  for (const TKindCaption& entry : kColumnKinds[static_cast<std::size_t>(type)].captions)
    if ((entry.types & logType) != 0) return Text(entry.caption);
  return QString();
}

bool IsColumnTypeOffered(std::int32_t type, std::int32_t logType) {
  // Checked before the add-on case, so even the add-on column is refused for a value that is no
  // single log type.
  if (!IsLogTypeCode(logType)) return false;
  if (type == ctAddon) return true;
  if (!IsBuiltIn(type)) return false;
  // Kind 45 has the mask 2 | 32 = 34, so ltSoilSpt2015 (32) offers it and ltSoilAll2015 (16) does
  // not.
  return (kColumnKinds[static_cast<std::size_t>(type)].offered & logType) != 0;
}

QString GraphTestColumnCaption(int graph) {
  if (graph < 0 || graph >= kGraphTestCaptionCount) return QString();
  return Text(kGraphTestCaptions[static_cast<std::size_t>(graph)]);
}
