/*
 * Builds the hardness and core shape tables from static text arrays and supplies the row helpers
 * that the other judgement builders also use. A builder first settles the language, then picks an
 * array by table number (core shape also by version), has a template append its rows, and sets the
 * title last. Each row goes through AppendJudgementRow, which fills a TBoringLogTable by way of
 * MakeJudgementRow. No state is kept between calls, and a false result leaves rows and title
 * untouched.
 */
#include "Judgementhardcore.h"

#include "Judgementtable.h"

#include <iterator>

namespace {

// Unlike the crack and core shape rows, hardness rows carry a name per language as well as a
// description, so both must be switched together.
struct THardnessRowText {
  std::int32_t code;
  const char16_t* symbol;
  const char16_t* nameJa;
  const char16_t* descriptionJa;
  const char16_t* nameEn;
  const char16_t* descriptionEn;
};

// There is no name member because core shape classes have only a symbol and a description;
// AppendCoreShape passes an empty name instead.
struct TCoreShapeRowText {
  std::int32_t code;
  const char16_t* symbol;
  const char16_t* descriptionJa;
  const char16_t* descriptionEn;
};

// Codes are the table number times 10 plus the position, so 15 is table 1, row 5. The texts must
// keep their exact wording and spacing: IsBuiltInJudgementTable compares them in full, and after
// any edit a table holding the former text no longer counts as built in.
const THardnessRowText kHardness1[] = {
    {11, u"A", u"極硬", u"ハンマーで容易に割れない。", u"Very hard", u"Not break easily with a hammer"},
    {12, u"B", u"硬", u"ハンマーで金属音。", u"Hard", u"Metal sound by hanmmer hitting"},
    {13, u"C", u"中硬", u"ハンマーで容易に割れる。", u"Medium hard", u"Easy to break with a hammer"},
    {14, u"D", u"軟", u"ハンマーでボロボロに砕ける。", u"Soft", u"Crush with a hammer"},
    {15, u"E", u"極軟", u"マサ状、粘土状。", u"Very soft", u"Sandy,clayey"},
};
const THardnessRowText kHardness2[] = {
    {21, u"A", u"極硬", u"ハンマーで叩くと金属音、DB で2 cm/min 以下。", u"Very hard",
     u"Metal sound by hannmer hitting,DB:2cm/min or less"},
    {22, u"B", u"硬", u"ハンマーで軽い金属音、DB で2～4cm/min 以下。", u"Hard",
     u"Light metal sound by hammer hittin,DB:2-4cm/min or less"},
    {23, u"C", u"中硬", u"ハンマーで叩くと濁音、容易に割れる。DB で3cm/mim 以上。", u"Medium hard",
     u"Muddy sound by hammer hitting, Easy to break.DB:3cm/mim or more"},
    {24, u"D", u"軟", u"脆弱で指で割れ潰れる。MC で掘進可。", u"Soft",
     u"Fragile and breaks with fingers.Can dig with a MC"},
    {25, u"E", u"極軟", u"粉体になりやすい。MC で無水掘可。", u"Very soft", u"Easy to powder.Can dig with a MC"},
};
// The strength limits appear only as text inside the descriptions. Nothing here parses them, so a
// changed limit has to be edited in both language columns.
const THardnessRowText kHardness3[] = {
    {31, u"VH", u"非常に強い(very high)", u"qc>200 qp>8", u"Very high", u"qc>200 qp>8"},
    {32, u"H", u"強い(high)", u"qc=100～200 qp=4～8", u"High", u"qc=100-200 qp=4-8"},
    {33, u"M", u"普通(medium)", u"qc=50～100 qp=2～4", u"Medium", u"qc=50-100 qp=2-4"},
    {34, u"L", u"弱い(low)", u"qc=25～50 qp=1～2", u"Low", u"qc=25-50 qp=1-2"},
    {35, u"VL", u"非常に弱い(very low)", u"qc=1～25 qp<1", u"Very low", u"qc=1-25 qp<1"},
};
const THardnessRowText kHardness4[] = {
    {41, u"ES", u"特に強い(extremely strong)", u"qc≧230", u"Extremely strong", u"qc>=230"},
    {42, u"VS", u"非常に強い(very strong)", u"qc=120～230", u"Very strong", u"qc=120-230"},
    {43, u"S", u"強い(strong)", u"qc=50～120", u"Strong", u"qc=50-120"},
    {44, u"MS", u"中程度(moderately strong)", u"qc=15～50、50MPa 以下を軟岩、以上を硬岩とする。", u"Moderately strong",
     u"qc=15-50,soft rock below 50MPa and hard rock above"},
    {45, u"W", u"弱い(weak)", u"qc=1.5～15、1.5MPa 以下のものは硬質土として扱う。", u"Weak",
     u"qc=1.5-15,below 1.5MPa are treated as hard soil"},
};
// The names are empty in both languages; the letter and the strength range alone describe a class.
const THardnessRowText kHardness5[] = {
    {51, u"A", u"", u"一軸圧縮強さ 100(MN/m2)以上", u"", u"unconfined compression strength: 100(MN/m2) or more"},
    {52, u"B", u"", u"一軸圧縮強さ 100～50(MN/m2)", u"", u"unconfined compression strength: 100-50(MN/m2)"},
    {53, u"C", u"", u"一軸圧縮強さ  50～25(MN/m2)", u"", u"unconfined compression strength:  50-25(MN/m2)"},
    {54, u"D", u"", u"一軸圧縮強さ  25～10(MN/m2)", u"", u"unconfined compression strength:  25-10(MN/m2)"},
    {55, u"E", u"", u"一軸圧縮強さ  10～ 5(MN/m2)", u"", u"unconfined compression strength:  10- 5(MN/m2)"},
    {56, u"F", u"", u"一軸圧縮強さ   5～ 1(MN/m2)", u"", u"unconfined compression strength:   5- 1(MN/m2)"},
    {57, u"G", u"", u"一軸圧縮強さ   1(MN/m2)以下", u"", u"unconfined compression strength:   1(MN/m2) or less"},
};
// This table runs from weakest to strongest, so code 61 is G and 67 is A, the reverse of the other
// hardness tables, which start with the strongest class. Sorting by symbol would break the link
// between code and class. Names and descriptions are English in both language columns.
const THardnessRowText kHardness6[] = {
    {61, u"G", u"Extremely weak*", u"Indented by thumbnail. Es < 1", u"Extremely weak*",
     u"Indented by thumbnail. Es < 1"},
    {62, u"F", u"Very weak",
     u"Crumbles under firm blows with point of geological hammer, can be peeled by a pocket knife. Es=1～5",
     u"Very weak",
     u"Crumbles under firm blows with point of geological hammer, can be peeled by a pocket knife. Es=1～5"},
    {63, u"E", u"Weak",
     u"Can be peeled by a pocket knife with difficulty, shallow indentations made by firm blow with point of geological hammer. Es=5～25",
     u"Weak",
     u"Can be peeled by a pocket knife with difficulty, shallow indentations made by firm blow with point of geological hammer. Es=5～25"},
    {64, u"D", u"Medium strong",
     u"Cannot be scraped or peeled with a pocket knife, specimen can be fractured with single firm blow of geological hammer. Es=25～50",
     u"Medium strong",
     u"Cannot be scraped or peeled with a pocket knife, specimen can be fractured with single firm blow of geological hammer. Es=25～50"},
    {65, u"C", u"Strong", u"Specimen requires more than one blow of geological hammer to fracture it. Es=50～100",
     u"Strong", u"Specimen requires more than one blow of geological hammer to fracture it. Es=50～100"},
    {66, u"B", u"Very strong", u"Specimen requires many blows of geological hammer to fracture it. Es=100～250",
     u"Very strong", u"Specimen requires many blows of geological hammer to fracture it. Es=100～250"},
    {67, u"A", u"Extremely strong", u"Specimen can only be chipped with geological hammer. Es ≧ 250",
     u"Extremely strong", u"Specimen can only be chipped with geological hammer. Es ≧ 250"},
};
// Codes 11 to 18 are used again by kCoreShape3 with Roman numerals as symbols, so a code
// identifies a class only together with the version. The English wording differs too ("length of
// 50cm" here, "length 50cm" there), so the arrays cannot be merged by swapping symbols.
const TCoreShapeRowText kCoreShape1[] = {
    // Core shape, version 200, variant 1:
    {11, u"a", u"長さ50cm以上の棒状コア。", u"Column core,length of 50cm or more"},
    {12, u"b", u"長さが50～15cm の棒状コア。", u"Column core,length of 50-15cm"},
    {13, u"c", u"長さが15～5cmの棒状～片状コア。", u"Column-fragment core,length of 15-5cm"},
    {14, u"d", u"長さが5cm以下の棒状～片状コアでかつコアの外周の一部が認められるもの。",
     u"Column-fragment core,length of 5cm or less,and part of core outer shape can be confirmed"},
    {15, u"e", u"主として角礫状のもの。", u"Mainly breccia"},
    {16, u"f", u"主として砂状のもの。", u"Mainly sandy"},
    {17, u"g", u"主として粘土状のもの。", u"Mainly clayey"},
    {18, u"h", u"コアの採取ができないもの。スライムも含む。", u"Cores cannot be collected,including slimes"},
};
// Shares codes 21 to 26 with kCoreShape4. Besides the symbols, the Japanese punctuation differs in
// some rows, and an exact comparison would notice that.
const TCoreShapeRowText kCoreShape2[] = {
    // Core shape, version 200, variant 2:
    {21, u"a", u"棒状50cm 以上", u"Column core,length 50cm or more"},
    {22, u"b", u"長柱状15～50cm", u"Long column core,length 15-50cm"},
    {23, u"c", u"短柱状5～15cm ほとんどが円形のコア", u"Short column core,length 5-15cm,most have an outline"},
    {24, u"d", u"岩片状5cm 以下不円形コアが多い", u"Fragment core,length 5cm or less"},
    {25, u"e", u"れき状コア形を残す", u"Breccia,most have a core shape"},
    {26, u"f", u"砂状岩形、コア形なし", u"As sandy rock,no core shape"},
};
const TCoreShapeRowText kCoreShape3[] = {
    // Core shape, other versions, variant 1:
    {11, u"Ⅰ", u"長さ50cm以上の棒状コア。", u"Column core,length 50cm or more"},
    {12, u"Ⅱ", u"長さが50～15cm の棒状コア。", u"Column core,length 50-15cm"},
    {13, u"Ⅲ", u"長さが15～5cmの棒状～片状コア。", u"Column-fragment core,length 15-5cm"},
    {14, u"Ⅳ", u"長さが5cm以下の棒状～片状コアでかつコアの外周の一部が認められるもの。",
     u"Column-fragment core,length 5cm or less,and part of core outer shape can be confirmed"},
    {15, u"Ⅴ", u"主として角礫状のもの。", u"Mainly breccia"},
    {16, u"Ⅵ", u"主として砂状のもの。", u"Mainly sandy"},
    {17, u"Ⅶ", u"主として粘土状のもの。", u"Mainly clayey"},
    {18, u"Ⅷ", u"コアの採取ができないもの。スライムも含む。", u"Cores cannot be collected,including slimes"},
};
const TCoreShapeRowText kCoreShape4[] = {
    // Core shape, other versions, variant 2:
    {21, u"Ⅰ", u"棒状50cm 以上", u"Column core,length 50cm or more"},
    {22, u"Ⅱ", u"長柱状15～50cm", u"Long column core,length 15-50cm"},
    {23, u"Ⅲ", u"短柱状5～15cm、ほとんどが円形のコア", u"Short column core,length 5-15cm,most have an outline"},
    {24, u"Ⅳ", u"岩片状5cm 以下、不円形コアが多い", u"Fragment core,length 5cm or less"},
    {25, u"Ⅴ", u"れき状、コア形を残す", u"Breccia,most have a core shape"},
    {26, u"Ⅵ", u"砂状岩形、コア形なし", u"As sandy rock,no core shape"},
};
// Grades the spacing of discontinuities in millimetres instead of the length of the core pieces.
// Version 200 has no counterpart, so table 3 is refused there.
const TCoreShapeRowText kCoreShape5[] = {
    // Core shape, other versions, variant 3:
    {31, u"Ⅰ", u"不連続面の間隔が2000mm以上", u"Discontinuity spacing is 2000mm or more"},
    {32, u"Ⅱ", u"不連続面の間隔が2000～600mm", u"Discontinuity spacing is 2000-600mm"},
    {33, u"Ⅲ", u"不連続面の間隔が 600～200mm", u"Discontinuity spacing is  600-200mm"},
    {34, u"Ⅳ", u"不連続面の間隔が 200～ 60mm", u"Discontinuity spacing is  200- 60mm"},
    {35, u"Ⅴ", u"不連続面の間隔が  60～ 20mm", u"Discontinuity spacing is   60- 20mm"},
    {36, u"Ⅵ", u"不連続面の間隔が  20mm以下", u"Discontinuity spacing is   20mm or less"},
};

// Takes name and description from the same language side, which keeps a row from mixing the two.
// Rows are appended in array order, and that order matters because IsBuiltInJudgementTable
// compares by position.
template <std::size_t N>
void AppendHardness(const THardnessRowText (&table)[N], TBoringLogTableList& rows, int language) {
  for (const THardnessRowText& r : table) {
    if (language == 1)
      AppendJudgementRow(rows, r.code, QString::fromUtf16(r.symbol), QString::fromUtf16(r.nameJa),
                         QString::fromUtf16(r.descriptionJa));
    else
      AppendJudgementRow(rows, r.code, QString::fromUtf16(r.symbol), QString::fromUtf16(r.nameEn),
                         QString::fromUtf16(r.descriptionEn));
  }
}

// The symbol is shared by both languages, so only the description depends on the language. The
// default-constructed QString compares equal to an empty one, so the missing name does not disturb
// later comparisons.
template <std::size_t N>
void AppendCoreShape(const TCoreShapeRowText (&table)[N], TBoringLogTableList& rows, int language) {
  for (const TCoreShapeRowText& r : table)
    AppendJudgementRow(rows, r.code, QString::fromUtf16(r.symbol), QString(),
                       QString::fromUtf16(language == 1 ? r.descriptionJa : r.descriptionEn));
}

}  // namespace

// Assigns a newly constructed row, so whatever the passed row held before is replaced as a whole
// and not merged.
void MakeJudgementRow(TBoringLogTable& row, std::int32_t code, const QString& symbol, const QString& name,
                      const QString& description) {
  row = TBoringLogTable(code, symbol, name, description);
}

// Builds the row in a local and appends a copy at the end, leaving the rows already in the list in
// place. All builders add their rows through here.
void AppendJudgementRow(TBoringLogTableList& rows, std::int32_t code, const QString& symbol, const QString& name,
                        const QString& description) {
  TBoringLogTable row;
  MakeJudgementRow(row, code, symbol, name, description);
  rows.push_back(row);
}

bool BuildHardnessTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                        std::int32_t language) {
  // Tested before the table number, so language 2 with table 9 gives true, whereas language 1 with
  // table 9 reaches the default and gives false.
  if (language != 0 && language != 1) return true;
  switch (tableNumber) {
    case 1:
      AppendHardness(kHardness1, rows, language);
      // The version affects hardness tables only through this title and that of table 2; the rows
      // are the same for every version. Version 300 yields the 1999 title and 301 the 2015 one.
      title = JudgementEditionTitle(version, language);
      return true;
    case 2:
      AppendHardness(kHardness2, rows, language);
      title = JudgementEditionTitle(version, language);
      return true;
    case 3:
      AppendHardness(kHardness3, rows, language);
      // Names the source of the classification instead of a manual edition, so the version has no
      // influence here or in table 4.
      title = language == 1 ? QStringLiteral(u"Bieniawshki(1974)による区分")
                            : QStringLiteral(u"Classification by Bieniawshki(1974)");
      return true;
    case 4:
      AppendHardness(kHardness4, rows, language);
      title = language == 1 ? QStringLiteral(u"I.A.E.G.による区分") : QStringLiteral(u"Classification by I.A.E.G.");
      return true;
    case 5:
      AppendHardness(kHardness5, rows, language);
      // The two languages need separate branches because the edition title comes first in Japanese
      // but sits between two pieces of text in English.
      if (language == 1) title = JudgementTitle2015(1) + QStringLiteral(u" JGS 3811から作成");
      else title = QStringLiteral(u"create by ") + JudgementTitle2015(0) + QStringLiteral(u" JGS 3811");
      return true;
    case 6:
      AppendHardness(kHardness6, rows, language);
      title =
          JudgementTitle2015(language) + (language == 1 ? QStringLiteral(u" ISOに加筆") : QStringLiteral(u" ISO add"));
      return true;
    default: return false;
  }
}

bool BuildCoreShapeTable(std::int32_t version, std::int32_t agency, std::int32_t tableNumber, TBoringLogTableList& rows,
                         QString& title, std::int32_t language) {
  if (language != 0 && language != 1) return true;
  // An exact match and not a range: versions 110 and 300 both skip this branch and get the Roman
  // numeral tables below.
  if (version == 200) {
    // An unknown number returns before the title is set. With version 200, table 3 therefore gives
    // false and changes nothing, although the same number is valid for other versions.
    if (tableNumber == 1) AppendCoreShape(kCoreShape1, rows, language);
    else if (tableNumber == 2) AppendCoreShape(kCoreShape2, rows, language);
    else return false;
    // Both variants share this title. The agency matters only here; outside version 200 it has no
    // effect on rows or title.
    title = agency == 3 ? JudgementTitleMaff(language) : JudgementTitleMlit(language);
    return true;
  }
  switch (tableNumber) {
    case 1:
      AppendCoreShape(kCoreShape3, rows, language);
      title = JudgementEditionTitle(version, language);
      return true;
    case 2:
      AppendCoreShape(kCoreShape4, rows, language);
      title = JudgementEditionTitle(version, language);
      return true;
    case 3:
      AppendCoreShape(kCoreShape5, rows, language);
      // Always cites the 2015 manual, even for versions up to 300, whose tables 1 and 2 carry the
      // 1999 title.
      if (language == 1) title = JudgementTitle2015(1) + QStringLiteral(u" JGS 3811より抜粋");
      else title = QStringLiteral(u"Except from ") + JudgementTitle2015(0) + QStringLiteral(u"-JGS 3811");
      return true;
    default: return false;
  }
}
