/*
 * Holds the three alteration tables and appends the requested one to the caller's rows.
 * BuildAlterationTable chooses the table from its number and sets the title, while
 * AppendAlteration chooses the symbol by edition and the texts by language. The tables are
 * constant, so the result depends on the arguments alone.
 */
#include "Judgementalteration.h"

#include "Judgementtable.h"

namespace {

// One row carries the symbols of both edition ranges and the texts of both languages, so a code
// keeps its meaning when either changes.
struct TAlterationRowText {
  std::int32_t code;
  const char16_t* symbolUpTo300;
  const char16_t* symbolAbove300;
  const char16_t* nameJa;
  const char16_t* descriptionJa;
  const char16_t* nameEn;
  const char16_t* descriptionEn;
};

// The edition changes only the symbol: code 12 is shown as "2" for version 300 and as "h2" for
// version 301.
const TAlterationRowText kAlteration1[] = {
    {11, u"1", u"h1", u"非変質", u"肉眼的に変質鉱物の存在が認められないもの。", u"None altration",
     u"Macroscopically no alteration minerals are found"},
    {12, u"2", u"h2", u"弱変質",
     u"原岩組織を完全に残し、変質程度(脱色)が低いもの。あるいは非変質部の割合が高いもの(肉眼で50%以上)。",
     u"weak alteration",
     u"The base rock structure remains completely,and the degree of alteration(decolorization) is low. Or a high percentage of non-altered parts (50% or more with the naked eye)"},
    {13, u"3", u"h3", u"中変質",
     u"肉眼で変質が進んでいると判定できるが、原岩組織を明らかに残し、原岩判定が容易なもの。または非変質部を残すもの及び網状変質部。",
     u"medium alteration",
     u"Deterioration is obvious to the naked eye, but the original rock texture remains clear, making it easy to identify the raw rock.Or those that leave unaltered parts and reticulated altered parts"},
    {14, u"4", u"h4", u"強変質", u"構成鉱物、岩片等が変質鉱物で完全置換され、原岩組織を全く～殆ど残さないもの。",
     u"strong alteration",
     u"Constituent minerals, rock fragments, etc. are completely replaced with altered minerals, leaving no rough rock texture"},
};

// These grades have no name in either language; a row is told by its symbol and description.
const TAlterationRowText kAlteration2[] = {
    {21, u"1", u"hm1", u"", u"全く変色しない。", u"", u"No discoloration"},
    {22, u"2", u"hm2", u"", u"斑点状に淡青色を呈する。", u"", u"It appears light blue in spots"},
    {23, u"3", u"hm3", u"", u"全体に青色を呈する。", u"", u"The whole is blue"},
    {24, u"4", u"hm4", u"", u"濃青色を呈する。", u"", u"The whole is deep blue."},
};

// This table is used only above version 300, and both symbol columns hold the same text. The
// Japanese columns carry the English wording, so the rows read alike in both languages.
const TAlterationRowText kAlteration3[] = {
    {31, u"h1", u"h1", u"Fresh", u"No visible sign of weathering/alteration of the rock material.", u"Fresh",
     u"No visible sign of weathering/alteration of the rock material."},
    {32, u"h2", u"h2", u"Discoloured",
     u"The colour of the original fresh rock material is changed and is evidence of weathering/alteration. The degree of change from the original colour should be indicated. If the colour change is confined to particular mineral constituents, this should be mentioned.",
     u"Discoloured",
     u"The colour of the original fresh rock material is changed and is evidence of weathering/alteration. The degree of change from the original colour should be indicated. If the colour change is confined to particular mineral constituents, this should be mentioned."},
    {33, u"h3", u"h3", u"Disintegrated",
     u"The rock material is broken up by physical weathering, so that bonding between grains is lost and the rock is weathered/altered towards the condition of a soil in which the original material fabric is still intact. The rock material is friable but the mineral grains are not decomposed.",
     u"Disintegrated",
     u"The rock material is broken up by physical weathering, so that bonding between grains is lost and the rock is weathered/altered towards the condition of a soil in which the original material fabric is still intact. The rock material is friable but the mineral grains are not decomposed."},
    {34, u"h4", u"h4", u"Decomposed",
     u"The rock material is weathered by the chemical alteration of the mineral grains to the condition of a soil in which the original material fabric is still intact; some or all of the mineral grains are decomposed.",
     u"Decomposed",
     u"The rock material is weathered by the chemical alteration of the mineral grains to the condition of a soil in which the original material fabric is still intact; some or all of the mineral grains are decomposed."},
};

// The table size is deduced from the array, so a row added to a table is taken up without a count
// to adjust. Rows are appended in table order, after whatever `rows` already holds.
template <std::size_t N>
void AppendAlteration(const TAlterationRowText (&table)[N], TBoringLogTableList& rows, bool above300, int language) {
  // Everything but 1 would select English here; the caller lets only 0 and 1 through.
  const bool ja = language == 1;
  for (const TAlterationRowText& r : table)
    AppendJudgementRow(rows, r.code, QString::fromUtf16(above300 ? r.symbolAbove300 : r.symbolUpTo300),
                       QString::fromUtf16(ja ? r.nameJa : r.nameEn),
                       QString::fromUtf16(ja ? r.descriptionJa : r.descriptionEn));
}

}  // namespace

// Appends to `rows` but replaces `title`. False means that the table number does not exist for
// this version, and both are then left untouched.
bool BuildAlterationTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                          std::int32_t language) {
  // Another language counts as handled, with no rows and no title. As this comes before the table
  // number is looked at, even an unknown number gives true here.
  if (language != 0 && language != 1) return true;
  // Version 300 itself still belongs to the older symbols.
  const bool above300 = version > 300;
  switch (tableNumber) {
    case 1:
      AppendAlteration(kAlteration1, rows, above300, language);
      title = JudgementEditionTitle(version, language);
      return true;
    case 2:
      AppendAlteration(kAlteration2, rows, above300, language);
      title = JudgementEditionTitle(version, language);
      return true;
    case 3:
      // Checked before anything is appended, so a refused request adds no rows: table 3 gives
      // false for version 300 and four rows for 301.
      if (!above300) return false;
      AppendAlteration(kAlteration3, rows, above300, language);
      // The same Japanese suffix in both languages.
      title = JudgementTitle2015(language) + QStringLiteral(u" ISOに加筆");
      return true;
    default: return false;
  }
}
