/*
 * Builds the weathering tables, whose symbols, names and some English texts depend on the edition
 * as well as the language. BuildWeatheringTable reduces the version to one flag, refuses table
 * numbers that the edition lacks, and then picks an array and a title. AppendWeathering uses the
 * flag and the language to choose the columns of each row, with a few replacements keyed by row
 * code. The refusal comes before the first append, so a false result leaves rows and title
 * unchanged.
 */
#include "Judgementweathering.h"

#include "Judgementtable.h"

namespace {

// One record serves both editions: the symbol has a column for each, while code and Japanese
// description are common to both. The English description is the one column that may be
// overridden, by EnglishUpTo300Description.
struct TWeatheringRowText {
  std::int32_t code;
  const char16_t* symbolUpTo300;
  const char16_t* symbolAbove300;
  const char16_t* nameAbove300;  // the 1999 tables have no names
  const char16_t* descriptionJa;
  const char16_t* descriptionEn;  // the English texts of the 2015 tables
};

// The position gives the grade in both editions, so code 13 shows as γ up to version 300 and as w3
// above. For rows 13 and 14 the English text here reaches only versions above 300; the older
// wording is in EnglishUpTo300Description and has to be edited there.
const TWeatheringRowText kWeathering1[] = {
    {11, u"α", u"w1", u"", u"非常に新鮮である。造岩鉱物の変質はまったくない。",
     u"Very fresh.No alteration of rock-forming minerals"},
    {12, u"β", u"w2", u"", u"新鮮である。有色鉱物の周辺に赤褐色化がある。長石の変質はない。",
     u"Fresh.Reddish browning around colored minerals.No alteration of feldspar"},
    {13, u"γ", u"w3", u"", u"弱風化している。有色鉱物の酸化汚染がある。長石の部分的な変質(白色化)がある。",
     u"Slightly weathered.Oxidative contamination of colored minerals.Partial whitening of feldspar"},
    {14, u"δ", u"w4", u"",
     u"風化している。有色鉱物が黄金色あるいは周辺が褐色粘土化している。長石の大部分が変質している。",
     u"Weatherd.The colored minerals are golden or the surroundings are brown clay.Most of the feldspar is altered"},
    {15, u"ε", u"w5", u"", u"強風化している。石英及び一部の長石を除きほとんど変質し原岩組織は失われている。",
     u"Strong weatherd.Except for quartz and some feldspars, almost altered and the base rock texture is lost"},
};

// Uses the same symbols as kWeathering1 with other descriptions, so a symbol says nothing about
// the table it came from; the code does, 23 being table 2, row 3.
const TWeatheringRowText kWeathering2[] = {
    {21, u"α", u"w1", u"", u"非常に新鮮である。造岩鉱物の変質は全くない。",
     u"Very fresh.No alteration of rock-forming minerals"},
    {22, u"β", u"w2", u"", u"新鮮である。長石の変質はないが、有色鉱物の周辺に赤褐色化がある。",
     u"Fresh.No alteration of feldspar, but reddish browning around colored minerals."},
    {23, u"γ", u"w3", u"", u"白濁している。鉱物の一部が溶脱している。",
     u"It is cloudy.Part of minerals has been leached."},
    {24, u"δ", u"w4", u"",
     u"風化している。長石は変質し白色となっている。有色鉱物が褐色粘土化している。黄褐色化が著しい。",
     u"Weathered. The feldspar is altered and white.Colored minerals are turned into brown clay.Yellowish browning is remarkable."},
    {25, u"ε", u"w5", u"", u"強風化している。原岩組織が失われている。",
     u"Strong weatherd.The base rock texture is lost"},
};

const TWeatheringRowText kWeathering3[] = {
    {31, u"α", u"w1", u"", u"非常に新鮮である。", u"Very fresh"},
    {32, u"β", u"w2", u"", u"新鮮である。層理面、片理面にそって僅かに変色があり割れやすい。",
     u"Fresh.Slightly discolored and easy to break along the laminar and bedding plane"},
    {33, u"γ", u"w3", u"", u"弱風化している。層理面、片理面にそって風化している。",
     u"Weak fresh.Weathered along the laminar and bedding plane"},
    {34, u"δ", u"w4", u"", u"風化している。岩芯まで風化している。ハンマーで簡単に崩せる。",
     u"Weathered.Weathered to the rock center.Easily broken with a hammer"},
    {35, u"ε", u"w5", u"", u"強風化している。黄褐色化し、指先で簡単に壊すことができる。",
     u"Strong weathered.Yellowish brown and easily broken with fingertips."},
};

// The numbering goes from 3 to 5, and BuildWeatheringTable refuses 4. Up to version 300 the codes
// 54 and 55 both show ε, so a symbol is not a unique key within this table. The Roman numerals are
// names and appear only above 300.
const TWeatheringRowText kWeathering5[] = {
    {51, u"α～β", u"w1", u"Ⅰ", u"新鮮な。岩石の風化は見られない。主な不連続面が僅かに変色していることがある。",
     u"Fresh.The rock is not weathered.Major discontinuities may be slightly discolored"},
    {52, u"γ", u"w2", u"Ⅱ", u"やや風化した。岩石と不連続面に風化を示す変色がある。",
     u"Slightly weathered.Weathering discoloration on rocks and discontinuities"},
    {53, u"δ", u"w3", u"Ⅲ",
     u"中程度に風化した。岩石の35%以下が分解し、及び(あるいは)土になっている。新鮮あるいは変色した岩石は連続した骨格あるいは芯として存在する。",
     u"Moderately weathered.Less than 35% of the rock is broken down and / or soiled.Fresh or discolored rocks exist as a continuous skeleton or core"},
    {54, u"ε", u"w4", u"Ⅳ",
     u"非常に風化した。岩石の35%以上が分解し、及び(あるいは)土になっている。新鮮あるいは変色した岩石は連続した骨格あるいは芯として存在する。",
     u"Very weathered.Over 35% of the rock is broken down and/or soiled.Fresh or discolored rocks exist as a continuous skeleton or core"},
    {55, u"ε", u"w5", u"Ⅴ",
     u"極めて風化した。すべての岩石が分解し、及び(あるいは)土になっている。もともとの岩盤の構造はほとんど損なわれている。",
     u"Extremely weathered.All rocks are broken down and/or soiled.The original bedrock structure is almost completely damaged"},
    {56, u"-", u"w6", u"Ⅵ",
     u"残留土。すべての岩石は土に変化している。岩盤の構造と岩石の組織は破壊されている。大きな体積変化が起きているが、土ははっきりと移動しているわけではない。",
     u"Residual soil.All rocks have been transformed into soil.The bedrock structure and rock texture have been destroyed.Large volume change,but the soil is not moving clearly"},
};

// Tables 6 to 8 are refused up to version 300, so just the second symbol column is read for them;
// the first repeats it. The runs of spaces align the percentages and are part of the compared
// text.
const TWeatheringRowText kWeathering6[] = {
    {61, u"w1", u"w1", u"", u"新鮮。        変質の割合  0%", u"Fresh                degree of alteration  0%"},
    {62, u"w2", u"w2", u"", u"わずかに変質。変質の割合  0～10%", u"Slightly weatherd.   degree of alteration  0-10%"},
    {63, u"w3", u"w3", u"", u"中程度に変質。変質の割合 10～35%", u"Moderately weathered.degree of alteration 10-35%"},
    {64, u"w4", u"w4", u"", u"非常に変質。  変質の割合 35～75%", u"Very weathered.      degree of alteration 35～75%"},
    {65, u"w5", u"w5", u"", u"著しく変質。  変質の割合 75%以上",
     u"Extremly weathered.  degree of alteration 75% or more"},
};

const TWeatheringRowText kWeathering7[] = {
    {71, u"w1", u"w1", u"",
     u"新鮮な。岩石には変色などの風化/変質の兆候は見られない。主な不連続面にはわずかな変色が認められる程度。",
     u"Fresh.No Rock discoloration of weathering/alteration.Major discontinuities may be slightly discolored"},
    {72, u"w2", u"w2", u"", u"わずかに風化/変質。岩石や不連続面に変色が認められる 。",
     u"Slightly weathered/alteration.Discoloration is observed on rocks and discontinuities"},
    {73, u"w3", u"w3", u"",
     u"かなり風化/変質。岩石の変色，槌色範囲が岩盤の半分以下。新鮮あるいは変色 ・褪色した岩石は不連続な骨格構造としてまたは核状に見られる。",
     u"Moderately weathered/alteration.Rock discoloration and that range is less than half of the bedrock.Fresh/discolored/Scarlet rocks appear as discontinuous skeletal structures or in lump"},
    {74, u"w4", u"w4", u"",
     u"強く風化/変質。岩石の変色，槌色範囲が岩盤の半分以上。新鮮あるいは変色 ・褪色した岩石は不連続な骨格構造としてまたは核状に見られる。",
     u"Very weathered/alteration.Rock discoloration and that range is more than half of the bedrock.Fresh/discolored/Scarlet rocks appear as discontinuous skeletal structures or in lump"},
    {75, u"w5", u"w5", u"",
     u"完全に風化/変質。岩石はすべて変色，または褪色して土/変質鉱物となっている。岩盤の原岩組織はほとんど変化していない。",
     u"Fully weathered/alteration.All rocks are discolored to become soil/altered minerals.The original rock texture of the bedrock has hardly changed."},
    {76, u"w6", u"w6", u"",
     u"残積土/変質土。岩石はすべて土/変質鉱物に変化。岩盤の構造と岩石の組織は崩れて認められない。容積に大きな変化があるが、風化の場合は土の移動は顕著ではない。",
     u"Residual soil/altered soil.All rocks changed to soil/altered minerals.The structure of the rock mass and the texture of the rock collapse and are not recognized.Large change in volume, but in the case of weathering, the movement of the soil is not significant."},
};

// Names and descriptions are English for both languages, so a Japanese request differs only in its
// title.
const TWeatheringRowText kWeathering8[] = {
    {81, u"w1", u"w1", u"Fresh", u"No visible sign of weathering/alteration of the rock material.",
     u"No visible sign of weathering/alteration of the rock material."},
    {82, u"w2", u"w2", u"Discoloured",
     u"The colour of the original fresh rock material is changed and is evidence of weathering/alteration. The degree of change from the original colour should be indicated. If the colour change is confined to particular mineral constituents, this should be mentioned.",
     u"The colour of the original fresh rock material is changed and is evidence of weathering/alteration. The degree of change from the original colour should be indicated. If the colour change is confined to particular mineral constituents, this should be mentioned."},
    {83, u"w3", u"w3", u"Disintegrated",
     u"The rock material is broken up by physical weathering, so that bonding between grains is lost and the rock is weathered/altered towards the condition of a soil in which the original material fabric is still intact. The rock material is friable but the mineral grains are not decomposed.",
     u"The rock material is broken up by physical weathering, so that bonding between grains is lost and the rock is weathered/altered towards the condition of a soil in which the original material fabric is still intact. The rock material is friable but the mineral grains are not decomposed."},
    {84, u"w4", u"w4", u"Decomposed",
     u"The rock material is weathered by the chemical alteration of the mineral grains to the condition of a soil in which the original material fabric is still intact; some or all of the mineral grains are decomposed.",
     u"The rock material is weathered by the chemical alteration of the mineral grains to the condition of a soil in which the original material fabric is still intact; some or all of the mineral grains are decomposed."},
};

// The English 1999 tables differ from the 2015 ones in two descriptions and one symbol.
QString EnglishUpTo300Description(const TWeatheringRowText& r) {
  // The row code alone is enough to recognise the row, because codes are unique across the
  // weathering arrays: 13 and 14 occur only in kWeathering1. All other rows fall through to the
  // shared English text.
  if (r.code == 13)
    return QStringLiteral(
        u"Weak weathered.Oxidative contamination of colored minerals."
        u"Partial whitening of feldspar.");
  if (r.code == 14)
    return QStringLiteral(
        u"Weathered.The colored minerals are golden or the surroundings are "
        u"brown clay. Most of the feldspar is altered");
  return QString::fromUtf16(r.descriptionEn);
}

// Expects language to be 0 or 1, which the builder has already ensured. The two choices are
// independent: the flag selects symbol and name, the language selects the description, and only
// English up to version 300 needs both.
template <std::size_t N>
void AppendWeathering(const TWeatheringRowText (&table)[N], TBoringLogTableList& rows, bool above300, int language) {
  for (const TWeatheringRowText& r : table) {
    // Not const, because one row replaces its symbol further down.
    QString symbol = QString::fromUtf16(above300 ? r.symbolAbove300 : r.symbolUpTo300);
    // Up to 300 the name column is ignored even where it is filled, so row 51 has the name Ⅰ at
    // version 400 and an empty name at version 300.
    const QString name = above300 ? QString::fromUtf16(r.nameAbove300) : QString();
    QString description;
    // The Japanese description is tested first because it is the same for both editions; only the
    // English one has to look at the version.
    if (language == 1) description = QString::fromUtf16(r.descriptionJa);
    else if (above300) description = QString::fromUtf16(r.descriptionEn);
    else description = EnglishUpTo300Description(r);
    // Row 51 is the only one whose symbol depends on the language. At version 300 it is α～β in
    // Japanese and α-β in English, and at version 400 it is w1 in both.
    if (!above300 && language == 0 && r.code == 51) symbol = QStringLiteral(u"α-β");
    AppendJudgementRow(rows, r.code, symbol, name, description);
  }
}

}  // namespace

bool BuildWeatheringTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                          std::int32_t language) {
  // Comes before the range check, so with language 2 even table 4 gives true, while with language
  // 0 or 1 it gives false.
  if (language != 0 && language != 1) return true;
  const bool above300 = version > 300;
  const bool ja = language == 1;
  // The highest table number of the edition, not a count, since 4 is left out: up to version 300
  // the valid numbers are 1, 2, 3 and 5.
  const int last = above300 ? 8 : 5;
  // Rejects before anything is appended. Table 6 with version 300 fails because 6 is above 5,
  // while version 400 allows it because the limit is then 8. Zero and negative numbers, including
  // the -1 that IsBuiltInJudgementTable accepts, fail as well.
  if (tableNumber == 4 || tableNumber < 1 || tableNumber > last) return false;
  switch (tableNumber) {
    case 1:
      AppendWeathering(kWeathering1, rows, above300, language);
      // Tables 1 to 3 exist in both editions, so their title must follow the version; tables 6 to
      // 8 can use fixed titles.
      title = JudgementEditionTitle(version, language);
      break;
    case 2:
      AppendWeathering(kWeathering2, rows, above300, language);
      title = JudgementEditionTitle(version, language);
      break;
    case 3:
      AppendWeathering(kWeathering3, rows, above300, language);
      title = JudgementEditionTitle(version, language);
      break;
    case 5:
      AppendWeathering(kWeathering5, rows, above300, language);
      // Three cases, because the 1999 wording places the edition title first in Japanese but
      // between two pieces of text in English. The 2015 title comes first in both languages.
      if (above300)
        title =
            JudgementTitle2015(language) + (ja ? QStringLiteral(u" IAEGを翻訳し加筆") : QStringLiteral(u" IAEG added"));
      else if (ja) title = JudgementTitle1999(1) + QStringLiteral(u" I.A.E.G.による区分");
      else title = QStringLiteral(u"Classification by ") + JudgementTitle1999(0) + QStringLiteral(u"translation");
      break;
    case 6:
      AppendWeathering(kWeathering6, rows, above300, language);
      // Cites the land ministry's guideline, unlike the other tables above 300, which cite the
      // 2015 manual.
      title = JudgementTitleMlit(language);
      break;
    case 7:
      AppendWeathering(kWeathering7, rows, above300, language);
      title =
          JudgementTitle2015(language) + (ja ? QStringLiteral(u" JGS3811に加筆") : QStringLiteral(u" JGS3811 added"));
      break;
    case 8:
      AppendWeathering(kWeathering8, rows, above300, language);
      title = JudgementTitle2015(language) + (ja ? QStringLiteral(u" ISOに加筆") : QStringLiteral(u" ISO added"));
      break;
    default: return false;
  }
  return true;
}
