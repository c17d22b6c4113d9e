/*
 * Supplies the captions, legend texts and coded values of a borehole log as QString, in Japanese
 * or one of two English styles. The texts sit in constant tables; Tables() joins the Japanese and
 * English table of one subject, with a short list of rows the second English style words
 * differently. SetOutputLanguage turns the language and the stored style into one shared choice,
 * which Row() and Single() read on each call. A style given to SetEnglishStyle therefore has to
 * come before the SetOutputLanguage call that is to use it. The accessors pass an index to Row(),
 * in some cases after choosing it from a log type or code.
 */
#include "Logviewertextresource.h"

#include "Columncatalogue.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace {

// A Japanese, an English and a second English style text of one single text.
struct TSingleText {
  // The views point at string literals, which live as long as the program, so nothing here owns or
  // frees text.
  std::u16string_view ja;
  std::u16string_view en;
  // Filled in for each entry, even where it equals en: Single() has no fallback from the second
  // style to the first, unlike Row().
  std::u16string_view en1;
};

// A row of the second English style where it differs from the first.
struct TRowText {
  // Zero-based index into the Japanese and English tables that this list is joined with. Tables()
  // checks it against their length at compile time.
  std::size_t row;
  // Replaces the whole text of the row; nothing of the first style's wording is kept.
  std::u16string_view text;
};

// ---------------------------------------------------------------------------------------------
// The tables. Row i of every table of one accessor is the same text in the other language.

constexpr std::u16string_view kOldColumnCaptionJa[] = {
    u"標　　　　　　　尺",  // 0
    u"標　　　　　　　高",  // 1
    u"層　　　　　　　厚",  // 2
    u"深　　　　　　　度",  // 3
    u"柱　　　状　　　図",  // 4
    u"土 　質 　区 　分",  // 5
    u"地盤材料の工学的分類",  // 6
    u"色　　　　　　　調",  // 7
    u"風　　　　　　　化",  // 8
    u"変　　　　　　　質",  // 9
    u"破　　　砕　　　度",  // 10
    u"硬　　　　　　　軟",  // 11
    u"コ　　ア　　形　状",  // 12
    u"割 れ 目 の 状 態",  // 13
    u"風　　　　　　　化",  // 14
    u"変　　　　　　　質",  // 15
    u"硬 軟 ・ 相対稠度",  // 16
    u"相 　対 　密 　度",  // 17
    u"相 　対 　稠 　度",  // 18
    u"岩 　級 　区 　分",  // 19
    u"コ 　ア 　採 取 率",  // 20
    u"",  // 21
    u"記　　　　　　　事",  // 22
    u" 地 質 時 代 区 分",  // 23
    u"",  // 24
    u"コ 　ア 　採 取 率",  // 25
    u"",  // 26
    u"岩 　級 　区 　分",  // 27
    u"コ 　ア 　質 　量",  // 28
    u"孔内水位　／測定月日",  // 29
    u"標準貫入試験",  // 30
    u"コ 　ア 　写 　真",  // 31
    u"",  // 32
    u"原　位　置　試　験",  // 33
    u"試料採取",  // 34
    u"室　 内　　試　験",  // 35
    u"掘進状況",  // 36
    u"送　　水　　量",  // 37
    u"排　　水　　量",  // 38
    u"作業日毎の孔内水位",  // 39
    u"孔壁保護",  // 40
    u"地下水検層方法(自・汲)",  // 41
    u"保　　　孔　　　管",  // 42
    u"計 　測 　機 　器",  // 43
    u"掘進状況",  // 44
    u"掘 　進 　月 　日",  // 45
    u"備             考",  // 46
    u"コ 　ア 　写 　真",  // 47
};
// Several rows read alike but stand for different column types, so they can't be merged. Rows 36
// and 44 share one Japanese caption yet differ here, "Condition of drilling" against "Drilling
// situation". Removing a row would also shift the later ones away from their column type.
constexpr std::u16string_view kOldColumnCaptionEn[] = {
    u"Scale mark",  // 0
    u"E l e v a t i o n",  // 1
    u"T h i c k n e s s",  // 2
    u"D  e  p  t  h",  // 3
    u"Columner Log",  // 4
    u"Soil classification",  // 5
    u"Classification of geomaterials",  // 6
    u"Color   tones",  // 7
    u"Degree of Weathering",  // 8
    u"Degree of Wlteration",  // 9
    u"Degree of Crushing",  // 10
    u"Hardness",  // 11
    u"Discontinuity spacing",  // 12
    u"State of discontinuity",  // 13
    u"Degree of Weathering",  // 14
    u"Degree of hydrothermal alteration ",  // 15
    u"Hardness/Relative consistency",  // 16
    u"Relative density",  // 17
    u"Relative consistency",  // 18
    u"Rock classification",  // 19
    u"Core recovery",  // 20
    u"",  // 21
    u"Description",  // 22
    u"Geological age",  // 23
    u"",  // 24
    u"Core recovery",  // 25
    u"",  // 26
    u"Rock classification",  // 27
    u"Core weight",  // 28
    u"Ground water level/ Measurement date",  // 29
    u"Standard Penetraion test",  // 30
    u"Core image",  // 31
    u"",  // 32
    u"T e s t i n g",  // 33
    u"S a m p l i n g",  // 34
    u"T e s t i n g",  // 35
    u"Condition of drilling",  // 36
    u"Drilling flow rate",  // 37
    u"Return water rate",  // 38
    u"Ground water level for each drilling date",  // 39
    u"Borehole wall stabilizing",  // 40
    u"G.W. logging method( a / p )",  // 41
    u"Screen pipe",  // 42
    u"Measurement equipment",  // 43
    u"Drilling situation",  // 44
    u"Drilling date",  // 45
    u"Remark",  // 46
    u"Core image",  // 47
};
// Rows missing from this list keep the first style's text: row 8 becomes "Weathering", while row
// 11 stays "Hardness" in both styles. Rows 33 and 35 are both "T e s t i n g" in the first style,
// and it is here that the in-situ and the laboratory column get different captions.
constexpr TRowText kOldColumnCaptionEn1[] = {
    {0, u"S  c  a  l  e"},
    {4, u"S  y  m  b  o  l"},
    {7, u"C  o  l  o  r"},
    {8, u"Weathering"},
    {9, u"Alteration"},
    {10, u"Crushing"},
    {13, u"Inhomogeneity"},
    {14, u"Weathering"},
    {15, u"Alteration "},
    {33, u"In-situ Test"},
    {35, u"Lab. Test"},
};
// Same column types in the same order as the old captions, but with less padding between the
// characters. Row 0 has two wide spaces here where the old caption has seven. The padding is part
// of the text, and Row() hands it out untrimmed.
constexpr std::u16string_view kSlideColumnCaptionJa[] = {
    u"標　　尺",  // 0
    u"標　高",  // 1
    u"層　厚",  // 2
    u"深　度",  // 3
    u"柱 状 図",  // 4
    u"地質区分",  // 5
    u"地盤材料の工学的分類",  // 6
    u"色　　調",  // 7
    u"風　　化",  // 8
    u"変　　質",  // 9
    u"破砕度",  // 10
    u"硬　　軟",  // 11
    u"コア形状",  // 12
    u"割れ目状態",  // 13
    u"風　　化",  // 14
    u"変　　質",  // 15
    u"硬軟・相対稠度",  // 16
    u"相対密度",  // 17
    u"相対稠度",  // 18
    u"岩級区分",  // 19
    u"コア採取率",  // 20
    u"",  // 21
    u"記　　事",  // 22
    u"地質時代区分",  // 23
    u"",  // 24
    u"コア採取率",  // 25
    u"",  // 26
    u"岩級区分",  // 27
    u"コア質量",  // 28
    u"孔内水位／測定月日",  // 29
    u"標準貫入試験",  // 30
    u"コア写真",  // 31
    u"",  // 32
    u"原位置試験",  // 33
    u"試料採取",  // 34
    u"室内試験",  // 35
    u"掘進状況",  // 36
    u"送 水 量",  // 37
    u"排 水 量",  // 38
    u"作業日毎の孔内水位",  // 39
    u"孔壁保護",  // 40
    u"地下水検層方法(自・汲)",  // 41
    u"保 孔 管",  // 42
    u"計測機器",  // 43
    u"掘進状況",  // 44
    u"掘進月日",  // 45
    u"備    考",  // 46
    u"",  // 47
};
// Shorter wording than the old captions for many of the same columns: row 29 is "GWL./Date"
// instead of "Ground water level/ Measurement date", and row 30 is "S P T".
constexpr std::u16string_view kSlideColumnCaptionEn[] = {
    u"Scale mark",  // 0
    u"Elevation",  // 1
    u"Thickness",  // 2
    u"Depth",  // 3
    u"Column Log",  // 4
    u"Geological-classification",  // 5
    u"Classification of geomaterials",  // 6
    u"Color tones",  // 7
    u"Degree of Weathering",  // 8
    u"Degree of Altaration",  // 9
    u"Degree of Crushing",  // 10
    u"Hardness",  // 11
    u"Discontinuity spacing",  // 12
    u"State of Discontiuity",  // 13
    u"Degree of Weathering",  // 14
    u"Degree of Altaration",  // 15
    u"Hardess/Relative consis.",  // 16
    u"Relative density",  // 17
    u"Relative consistency",  // 18
    u"Rock clas.",  // 19
    u"Core recovery",  // 20
    u"",  // 21
    u"Description",  // 22
    u"Geological age",  // 23
    u"",  // 24
    u"Core recovery",  // 25
    u"",  // 26
    u"Rock clas.",  // 27
    u"Core weight",  // 28
    u"GWL./Date",  // 29
    u"S P T",  // 30
    u"Core image",  // 31
    u"",  // 32
    u"Testing",  // 33
    u"Sampling",  // 34
    u"Test",  // 35
    u"Cond. of drilling",  // 36
    u"Flow rate",  // 37
    u"Returned rate",  // 38
    u"GWL. for each drilling date",  // 39
    u"Wall stabilizing",  // 40
    u"G.W. log.-method(a / p)",  // 41
    u"Screen pipe",  // 42
    u"Equipment",  // 43
    u"Cond. of drilling",  // 44
    u"Date",  // 45
    u"Remark",  // 46
    u"Core image",  // 47
};
// Lists the same row numbers as the old captions' second style, but with its own texts. Row 4 is
// "Symbol" here and letter-spaced there, so the two lists can't be shared.
constexpr TRowText kSlideColumnCaptionEn1[] = {
    {0, u"S c a l e"},
    {4, u"Symbol"},
    {7, u"C o l o r"},
    {8, u"Weathering"},
    {9, u"Altaration"},
    {10, u"Crushing"},
    {13, u"Inhomogeneity"},
    {14, u"Weathering"},
    {15, u"Altaration"},
    {33, u"In-situ test"},
    {35, u"Lab. Test"},
};
// Follows the old column order with changed terms: the drilling rows 36, 44 and 45 say 削孔 where
// the old captions say 掘進. Rows 4 and 5 name the engineering geological classification.
// Get2015ColumnCaption takes its pattern and layer name captions from this table for the 2015 rock
// log, and from kSingleTexts for other log types.
constexpr std::u16string_view k2015ColumnCaptionJa[] = {
    u"標　　　　　　　尺",  // 0
    u"標　　　　　　　高",  // 1
    u"層　　　　　　　厚",  // 2
    u"深　　　　　　　度",  // 3
    u"工学的地質区分名(模様)",  // 4
    u"工学的地質区分名",  // 5
    u"地盤材料の工学的分類",  // 6
    u"色　　　　　　　　　調",  // 7
    u"風　 化　 の　 程　 度",  // 8
    u"変　 質　 の　 程　 度",  // 9
    u"破　　　　砕　　　　度",  // 10
    u"硬　　　　　　　　　軟",  // 11
    u"コ　 　ア　 　形　　状",  // 12
    u"割　れ　目　の　状　態",  // 13
    u"風　　　　　　　　　化",  // 14
    u"変　　　　　　　　　質",  // 15
    u"硬　軟・相　対　稠　度",  // 16
    u"相　　対　　密　　度",  // 17
    u"相　　対　　稠　　度",  // 18
    u"岩　　級　　区　　分",  // 19
    u"コ　ア　採　取　率",  // 20
    u"",  // 21
    u"記　　　　　　　　　事",  // 22
    u"地　質　時　代　区　分",  // 23
    u"",  // 24
    u"コ　ア　採　取　率",  // 25
    u"",  // 26
    u"岩　　級　　区　　分",  // 27
    u"コ　　ア　　質　　量",  // 28
    u"孔内水位　 ／測定月日",  // 29
    u"標準貫入試験",  // 30
    u"コ 　 ア  　写  　真",  // 31
    u"",  // 32
    u"原　位　置　　試　験",  // 33
    u"試料採取",  // 34
    u"室　　内　　試　　験",  // 35
    u"削孔状況",  // 36
    u"送　　水　　量",  // 37
    u"排　　水　　量",  // 38
    u"作業日ごとの孔内水位",  // 39
    u"孔壁保護",  // 40
    u"地下水検層方法(自・汲)",  // 41
    u"保　　　　孔　　　　管",  // 42
    u"計　　測　　機　　器",  // 43
    u"削孔状況",  // 44
    u"削　　孔　　月　　日",  // 45
    u"備                考",  // 46
    u"コ 　 ア  　写  　真",  // 47
};
// Rows 4 and 5 are by far the longest captions of the column tables. They differ in the ending
// "(sym.)", which tells the pattern column from the name column.
constexpr std::u16string_view k2015ColumnCaptionEn[] = {
    u"Scale mark",  // 0
    u"E l e v a t i o n",  // 1
    u"T h i c k n e s s",  // 2
    u"D  e  p  t  h",  // 3
    u"Geological classification based on engineering properties (sym.)",  // 4
    u"Geological classification based on engineering properties",  // 5
    u"Clasiffication of geomaterials",  // 6
    u"Color tones",  // 7
    u"Degree of Weathering",  // 8
    u"Degree of Hydrothermal altaration ",  // 9
    u"Degree of Crushing",  // 10
    u"Hardness",  // 11
    u"Core shape",  // 12
    u"State of Discontinuity",  // 13
    u"Degree of Weathering",  // 14
    u"Degree of Hydrothermal altaration ",  // 15
    u"Hardness/Relative consistency",  // 16
    u"Relative density",  // 17
    u"Relative consistency",  // 18
    u"Rock classification",  // 19
    u"Core recovery",  // 20
    u"",  // 21
    u"Description",  // 22
    u"Geological age",  // 23
    u"",  // 24
    u"Core recovery",  // 25
    u"",  // 26
    u"Rock classification",  // 27
    u"Core weight",  // 28
    u"Ground water level / Measurement date",  // 29
    u"Standard Penetrait test",  // 30
    u"Core image",  // 31
    u"",  // 32
    u"T e s t i n g",  // 33
    u"S a m p l i n g",  // 34
    u"T e s t i n g",  // 35
    u"Conditions of drilling",  // 36
    u"Drilling fluids/Flow rate",  // 37
    u"Returned warter rate",  // 38
    u"Water level for each drilling date",  // 39
    u"Borehole wall stabilizing",  // 40
    u"G.W. logging method( a / p )",  // 41
    u"Screen pipe",  // 42
    u"Measureing equipment",  // 43
    u"Conditions of drilling",  // 44
    u"D  a  t  e",  // 45
    u"Remark",  // 46
    u"Core image",  // 47
};
// Has two rows more than the second style lists of the old and slide captions. Row 5 shortens the
// long classification name to "Geological classifications", and row 12 turns "Core shape" into
// "Core shape, spacing".
constexpr TRowText k2015ColumnCaptionEn1[] = {
    {0, u"S  c  a  l  e"},
    {4, u"S  y  m  b  o  l"},
    {5, u"Geological classifications"},
    {7, u"C  o  l  o  r"},
    {8, u"Weathering"},
    {9, u"Altaration "},
    {10, u"Crushing"},
    {12, u"Core shape, spacing"},
    {13, u"Inhomogeneity"},
    {14, u"Weathering"},
    {15, u"Altaration "},
    {33, u"In-situ test"},
    {35, u"Lab. test"},
};
// These are pieces of column headings, not one row per column type, so the index is a row number
// of this table and not a column type. Some headings occur whole and in halves: row 19 is the full
// 標準貫入試験, rows 20 and 21 its two parts. Others occur in both old and newer terms, such as 掘進月日 in
// row 52 and 削孔月日 in row 53, or with different letter spacing, such as rows 71 to 73.
constexpr std::u16string_view kColumnHeaderTextJa[] = {
    u"／現 場 土 質 名",  // 0
    u"工学的地質区分名",  // 1
    u"(模様)",  // 2
    u"コア採取率",  // 3
    u"最大コア長",  // 4
    u"",  // 5
    u"PS検層",  // 6
    u"P波",  // 7
    u"S波",  // 8
    u"地下水検層",  // 9
    u"試験方法(自／汲)",  // 10
    u"方法(自・汲)",  // 11
    u"深度-比抵抗 図",  // 12
    u"×kΩ・cm",  // 13
    u"検 出 区 間",  // 14
    u"試料採取",  // 15
    u"深　　　度",  // 16
    u"試 料 番 号",  // 17
    u"採 取 方 法",  // 18
    u"標準貫入試験",  // 19
    u"標　　準",  // 20
    u"貫入試験",  // 21
    u"深　　　　度",  // 22
    u"深　　　　　度",  // 23
    u"深度 - N値　図",  // 24
    u"10cmごと",  // 25
    u"の打撃回数",  // 26
    u"100mmごと",  // 27
    u"の打撃回数",  // 28
    u"打撃回数／貫入量",  // 29
    u"　 回  の 貫入量",  // 30
    u"自 沈 時の貫入量",  // 31
    u"打撃ごとの貫入量",  // 32
    u"N値",  // 33
    u"Ｎ値",  // 34
    u"N",  // 35
    u"値",  // 36
    u"区間",  // 37
    u"～",  // 38
    u"ルジオン試験",  // 39
    u"ル ジ オ ン 値",  // 40
    u"P  -  Q   図",  // 41
    u"P: 有効注入圧力 (MPa)",  // 42
    u"Q: 注入量 (l/min/m)",  // 43
    u" ( ) : 換算ルジオン値",  // 44
    u"(( )): 限　界　圧　力",  // 45
    u"(      )試験",  // 46
    u"原位置試験",  // 47
    u"深　　度",  // 48
    u"試　験　名",  // 49
    u"及 び 結 果",  // 50
    u"削孔状況",  // 51
    u"掘　進　月　日",  // 52
    u"削　孔　月　日",  // 53
    u"掘進月日",  // 54
    u"下 端 深 度",  // 55
    u"下端深度",  // 56
    u"孔内水位",  // 57
    u"孔内",  // 58
    u"水位",  // 59
    u"時",  // 60
    u"分",  // 61
    u"(L/分)",  // 62
    u"削孔速度",  // 63
    u"掘進速度",  // 64
    u"ケーシング",  // 65
    u"孔径(　)・孔壁保護",  // 66
    u"孔壁保護",  // 67
    u"孔　　　径",  // 68
    u"孔 径",  // 69
    u"孔　　　　　径",  // 70
    u"種　　　類",  // 71
    u"種 類",  // 72
    u"種　　　　　類",  // 73
    u"実 施 理 由",  // 74
    u"実施",  // 75
    u"理由",  // 76
    u"実　施　理　由",  // 77
    u"コアチューブ／ビット",  // 78
    u"作業日毎の孔内水位",  // 79
    u"作業日ごとの孔内水位",  // 80
    u"作業前",  // 81
    u"作業後",  // 82
    u"採取率",  // 83
    u"コ　ア",  // 84
    u"給　　圧",  // 85
    u"給　　　圧",  // 86
    u"回 転 数",  // 87
    u"回　転　数",  // 88
    u"送 水 圧",  // 89
    u"送　水　圧",  // 90
    u"送 水 量",  // 91
    u"送水量",  // 92
    u"削孔水・送水量",  // 93
    u"排 水 量",  // 94
    u"排　水　量",  // 95
    u"排水量",  // 96
    u"(　／　)",  // 97
    u"",  // 98
    u"",  // 99
    u"",  // 100
    u"",  // 101
    u"",  // 102
    u"",  // 103
    u"",  // 104
    u"",  // 105
    u"Lu/Lu' : ルジオン値 / 換算ルジオン値",  // 106
    u"Lu': 換算ルジオン値",  // 107
    u"Pc : 限界圧力(MPa)",  // 108
    u"昇 圧",  // 109
    u"降 圧",  // 110
    u"換算線",  // 111
    u"10kgf/cm2線",  // 112
    u"標準貫入試験・ルジオン試験",  // 113
    u"標準貫入試験・PS検層",  // 114
    u"省略詳細貫入量:",  // 115
    u"表示:",  // 116
    u"換算N値",  // 117
    u"N値",  // 118
    u"(100mm毎)",  // 119
    u"(貫入量詳細)",  // 120
};
// The pieces of a heading don't always read in row order. Row 1, "Geological classifications
// based", goes before row 0, "on engineering properties", and row 84, "Core", before row 83,
// "Recovery". English also needs more pieces in places: rows 25 and 26 give "Number of" and "blows
// for", and row 100 completes them with "each 10cm"; rows 27, 28 and 101 do the same for 100mm.
// Rows 85 to 92 name units that the Japanese rows leave out, so a change of unit in the printed
// values touches these texts too.
constexpr std::u16string_view kColumnHeaderTextEn[] = {
    u"on engineering properties",  // 0
    u"Geological classifications based",  // 1
    u"(pat.)",  // 2
    u"Core recovery",  // 3
    u"Max length of",  // 4
    u"core pieces",  // 5
    u"PS logging",  // 6
    u"P wave",  // 7
    u"S wave",  // 8
    u"Groundwater prospecting",  // 9
    u"Test method( a / p )",  // 10
    u"method ( a / p )",  // 11
    u"depth-resistivity graph",  // 12
    u"x kOhm cm",  // 13
    u"Detection range",  // 14
    u"Sampling",  // 15
    u"Depth",  // 16
    u"Label",  // 17
    u"Method",  // 18
    u"Standard Penetraion test",  // 19
    u"Standard ",  // 20
    u"Penetraion test",  // 21
    u"D e p t h",  // 22
    u"D  e  p  t  h",  // 23
    u"Depth - N value",  // 24
    u"Number of",  // 25
    u"blows for",  // 26
    u"Number of",  // 27
    u"blows for",  // 28
    u"Penetration for each blow",  // 29
    u"Penetration at 50 times blows",  // 30
    u"Penetration when SPT sampler was settled",  // 31
    u"Penetration for each blow",  // 32
    u"N value",  // 33
    u"N value",  // 34
    u"N",  // 35
    u"",  // 36
    u"Range",  // 37
    u" - ",  // 38
    u"Lugeon test",  // 39
    u"Lugeon value",  // 40
    u"P  -  Q   graph",  // 41
    u"P:Effective injection pressure MPa",  // 42
    u"Q:Injection volume l/min/m",  // 43
    u" ( ) : Converted lugeon value",  // 44
    u"(( )): Critical pressure",  // 45
    u"Testing (      )",  // 46
    u"Testing",  // 47
    u"Depth",  // 48
    u"Test name",  // 49
    u"and result",  // 50
    u"Conditions of drilling",  // 51
    u"Drilling date",  // 52
    u"Drilling date",  // 53
    u"Drilling date",  // 54
    u"Bottom depth",  // 55
    u"Bottom depth",  // 56
    u"Ground water level",  // 57
    u"Ground water",  // 58
    u"level",  // 59
    u"h",  // 60
    u"m",  // 61
    u"(L/m)",  // 62
    u"Drilling rate",  // 63
    u"Drilling rate",  // 64
    u"Depth of",  // 65
    u"Bor.diameter(mm)/Bor.wall stabilizing",  // 66
    u"Bor. wall stabilizing",  // 67
    u"Borhole diamater(mm)",  // 68
    u"Borhole diam.(mm)",  // 69
    u"Borhole diamater(mm)",  // 70
    u"Method",  // 71
    u"Method",  // 72
    u"M e t h o d",  // 73
    u"R e a s o n",  // 74
    u"Reason",  // 75
    u"",  // 76
    u"R  e  a  s  o  n",  // 77
    u"Sample tube/Drill bit",  // 78
    u"Ground water level for each drilling date",  // 79
    u"Ground water level for each drilling date",  // 80
    u"Before",  // 81
    u"After",  // 82
    u"Recovery",  // 83
    u"Core",  // 84
    u"Supply pressure(MPa)",  // 85
    u"Supply pressure(MPa)",  // 86
    u"Revolution speed(rpm)",  // 87
    u"Revolution speed(rpm)",  // 88
    u"Injected water pressure(MPa)",  // 89
    u"Injected water pressure(MPa)",  // 90
    u"Drilling flow rate(L/min)",  // 91
    u"Drilling flow rate(L/min)",  // 92
    u"Drilling fluids/flow rate(MPa)",  // 93
    u"Returned water rate(L/min)",  // 94
    u"Returned water rate(L/min)",  // 95
    u"Returned water rate(L/min)",  // 96
    u"(  /  )",  // 97
    u"Borehole wall",  // 98
    u"stabilizing",  // 99
    u"each 10cm",  // 100
    u"each 100mm",  // 101
    u"Conditions",  // 102
    u"of drilling",  // 103
    u"Ground water level",  // 104
    u"for each drilling date",  // 105
    u"Lu/Lu' : Lugeon value / Converted lugeon value",  // 106
    u"Lu': Converted lugeon value",  // 107
    u"Pc : Critical pressure(MPa)",  // 108
    u"step up",  // 109
    u"step down",  // 110
    u"Converted lugeon line",  // 111
    u"10kgf/cm2 line",  // 112
    u"SPT/Lugeon Test",  // 113
    u"SPT/PS logging",  // 114
    u"default detail len:",  // 115
    u"text:",  // 116
    u"conv. n-val",  // 117
    u"n-value",  // 118
    u"(each 100mm)",  // 119
    u"(details)",  // 120
};
// Rewords the first heading pieces alone; rows 3 to 120 read the same in both English styles. Rows
// 0 and 1 have to be changed together, because in the first style they are two halves of one
// phrase.
constexpr TRowText kColumnHeaderTextEn1[] = {
    {0, u""},
    {1, u"Geological classifications"},
    {2, u"S y m b o l"},
};
// Some labels are stored whole, others as two halves: row 15 is 主任技師, while rows 16 and 17 hold 主任
// and 技師 apart. The halves 18 and 19, 20 and 21, and 22 and 23 also belong together. Rows 32 to 35
// are angles in steps of 90 degrees, and rows 38 to 41 the compass points in the order north,
// east, south, west.
constexpr std::u16string_view kTitleBlockTextJa[] = {
    u"調　　　査　　　名",  // 0
    u"調　 査 　名",  // 1
    u"事業名または工事名",  // 2
    u"事業・工事名",  // 3
    u"調査目的及び調査対象",  // 4
    u"ボーリング名",  // 5
    u"発 注 機 関",  // 6
    u"調査業者名",  // 7
    u"孔 口 標 高",  // 8
    u"総 削 孔 長",  // 9
    u"総 掘 進 長",  // 10
    u"調査位置",  // 11
    u"調査期間",  // 12
    u"北   緯",  // 13
    u"東   経",  // 14
    u"主任技師",  // 15
    u"主    任",  // 16
    u"技    師",  // 17
    u"現    場",  // 18
    u"代 理 人",  // 19
    u"コ    ア",  // 20
    u"鑑 定 者",  // 21
    u"ボーリング",  // 22
    u"責 任 者",  // 23
    u"試 錐 機",  // 24
    u"ハンマー",  // 25
    u"落下用具",  // 26
    u"エンジン",  // 27
    u"ポ ン プ",  // 28
    u"電話",  // 29
    u"地質調査技士",  // 30
    u"登録番号 :",  // 31
    u"0°",  // 32
    u"90°",  // 33
    u"180°",  // 34
    u"270°",  // 35
    u"上",  // 36
    u"下",  // 37
    u"北",  // 38
    u"東",  // 39
    u"南",  // 40
    u"西",  // 41
    u"水平",  // 42
    u"鉛直",  // 43
    u"角    度",  // 44
    u"方    位",  // 45
    u"方    向",  // 46
    u"地盤勾配",  // 47
    u"使用機種",  // 48
    u"監    理",  // 49
    u"技 術 者",  // 50
    u"担    当",  // 51
    u"技 術 者",  // 52
};
// Different Japanese labels can share one English text: rows 9 and 10 are both "TOTAL LENGTH",
// although the Japanese uses two terms for the length. A row can't be found back from its English
// text. The angles in rows 32 to 35 carry no degree sign here, while the Japanese rows do.
constexpr std::u16string_view kTitleBlockTextEn[] = {
    u"SURVEY  NAME",  // 0
    u"SURVEY  NAME",  // 1
    u"PROJECT/CONSTRUCTION",  // 2
    u"PROJECT/CONSTRUCTION",  // 3
    u"OBJECTIOVES/TAGET",  // 4
    u"BORING NAME",  // 5
    u"AGENCY",  // 6
    u"CONTRACTOR",  // 7
    u"ELEVATION",  // 8
    u"TOTAL LENGTH",  // 9
    u"TOTAL LENGTH",  // 10
    u"POSITION",  // 11
    u"PERIOD",  // 12
    u"LATITUDE",  // 13
    u"LONGITUDE",  // 14
    u"CHIEF ENGINNER",  // 15
    u"CHIEF",  // 16
    u"ENGINEER",  // 17
    u"S I T E",  // 18
    u"A G E N T",  // 19
    u"C O R E",  // 20
    u"APPRAISER",  // 21
    u"BORING",  // 22
    u"MANAGER",  // 23
    u"MACHINE",  // 24
    u"HAMMER",  // 25
    u"TOOL",  // 26
    u"ENGINE",  // 27
    u"P U M P",  // 28
    u"Tel.",  // 29
    u"qualification",  // 30
    u"number :",  // 31
    u"0",  // 32
    u"90",  // 33
    u"180",  // 34
    u"270",  // 35
    u"UP",  // 36
    u"DOWN",  // 37
    u"N",  // 38
    u"E",  // 39
    u"S",  // 40
    u"W",  // 41
    u"LEVEL",  // 42
    u"VERT",  // 43
    u"ANGLE",  // 44
    u"DIREC.",  // 45
    u"DIREC.",  // 46
    u"SLOPE",  // 47
    u"MACHINE",  // 48
    u"SUPERVISING",  // 49
    u"ENGINEER",  // 50
    u"ENGINEER",  // 51
    u"",  // 52
};
// The list has two rows for "other", 17 and 54, and ends with "unknown" in row 55. Row 17 is
// therefore not the end of the list, and a new purpose can't be put before it without moving the
// meaning of the later indices.
constexpr std::u16string_view kSurveyPurposeTextJa[] = {
    u"道路",  // 0
    u"鉄道",  // 1
    u"空港",  // 2
    u"港湾",  // 3
    u"下水道",  // 4
    u"上水道",  // 5
    u"工業用水",  // 6
    u"河川",  // 7
    u"砂防",  // 8
    u"海岸・海洋",  // 9
    u"農業",  // 10
    u"発送電",  // 11
    u"都市計画",  // 12
    u"建築",  // 13
    u"土地造成",  // 14
    u"資源開発",  // 15
    u"資源備蓄・廃棄物貯蔵",  // 16
    u"その他",  // 17
    u"ダム",  // 18
    u"測量",  // 19
    u"かんがい事業計画",  // 20
    u"排水事業計画",  // 21
    u"ほ場整備事業計画",  // 22
    u"農地再編開発事業計画",  // 23
    u"農道整備事業計画",  // 24
    u"地域農業開発計画",  // 25
    u"農村整備事業計画",  // 26
    u"農地防災事業計画",  // 27
    u"土地改良施設管理事業計画",  // 28
    u"ほ場整備設計",  // 29
    u"農地造成",  // 30
    u"農道",  // 31
    u"用水路(開水路)",  // 32
    u"用水路(管水路)",  // 33
    u"排水路",  // 34
    u"畑地かんがい",  // 35
    u"頭首工",  // 36
    u"ため池",  // 37
    u"用水機場",  // 38
    u"排水機場",  // 39
    u"集落排水",  // 40
    u"農村環境整備",  // 41
    u"干拓・埋立て",  // 42
    u"農業用ダム",  // 43
    u"トンネル",  // 44
    u"橋梁",  // 45
    u"機械設備",  // 46
    u"電気・通信設備",  // 47
    u"情報処理システム",  // 48
    u"土構造/防災",  // 49
    u"営農飲雑用水",  // 50
    u"地質/土質",  // 51
    u"環境調査・解析・保全",  // 52
    u"水文・水利",  // 53
    u"その他",  // 54
    u"不明",  // 55
};
// Rows 17 and 54 are the same word here as well, so the printed text doesn't show which of the two
// indices was given.
constexpr std::u16string_view kSurveyPurposeTextEn[] = {
    u"Road",  // 0
    u"Railway",  // 1
    u"Air port",  // 2
    u"Port",  // 3
    u"Sewer system",  // 4
    u"Water supply system",  // 5
    u"Industrial water",  // 6
    u"River",  // 7
    u"Erosion control",  // 8
    u"Sea/Sea side",  // 9
    u"Agriculture",  // 10
    u"Electric Power",  // 11
    u"City planning",  // 12
    u"Construction",  // 13
    u"Land preparation",  // 14
    u"Resource development",  // 15
    u"Resource stock/Waste storage",  // 16
    u"other",  // 17
    u"dum",  // 18
    u"Surveying",  // 19
    u"Irrigation project plan",  // 20
    u"Drainage project plan",  // 21
    u"Field improvement plan",  // 22
    u"Agricultural restructuring plan",  // 23
    u"Farm road plan",  // 24
    u"Regional agricultural plan",  // 25
    u"Rural development plan",  // 26
    u"Agricultural land disaster prevention plan",  // 27
    u"Land improvement facility management plan",  // 28
    u"Field maintenance design",  // 29
    u"Agricultural land development",  // 30
    u"Farm road",  // 31
    u"Canal(open)",  // 32
    u"Canal(close)",  // 33
    u"Drain",  // 34
    u"Upland field irrigation",  // 35
    u"Headworker",  // 36
    u"Reservoir",  // 37
    u"Water supply plant",  // 38
    u"Drainage plant",  // 39
    u"Colony drainage",  // 40
    u"Rural environment improvement",  // 41
    u"Reclamation/Landfill",  // 42
    u"Agricultural dam",  // 43
    u"Tunnel",  // 44
    u"Bridge",  // 45
    u"Mechanical equipment",  // 46
    u"Electrical/Communication equipment",  // 47
    u"Information processing system",  // 48
    u"Earth structure/Disaster prevention",  // 49
    u"Farmer drinking/miscellaneous water",  // 50
    u"Geology/Soil quality",  // 51
    u"Environment survey/Analysis/Maintenance",  // 52
    u"Hydrology/Water management",  // 53
    u"other",  // 54
    u"unknown",  // 55
};
// The last two rows are the catch-all entries: 21 is "other" and 22 "unknown". Row() doesn't map a
// bad index to either of them; it returns a null string.
constexpr std::u16string_view kSurveyTargetTextJa[] = {
    u"構造物基礎",  // 0
    u"舗装路盤(道路路盤・空港路盤)",  // 1
    u"鉄道路盤",  // 2
    u"トンネル・地下空洞",  // 3
    u"橋梁・高架",  // 4
    u"ダム・溜池",  // 5
    u"地上水路",  // 6
    u"地下水路",  // 7
    u"護岸",  // 8
    u"砂防",  // 9
    u"掘削・掘削のり面",  // 10
    u"盛土・埋立て盛土のり面",  // 11
    u"地すべり・斜面崩壊",  // 12
    u"環境",  // 13
    u"地盤沈下",  // 14
    u"地震",  // 15
    u"水資源調査",  // 16
    u"地熱温泉調査",  // 17
    u"資源調査",  // 18
    u"岩石(土)材料調査",  // 19
    u"自然斜面",  // 20
    u"その他",  // 21
    u"不明",  // 22
};
constexpr std::u16string_view kSurveyTargetTextEn[] = {
    u"Structure foundation",  // 0
    u"Paved roadbed(road/airport)",  // 1
    u"Paved roadbed(railway)",  // 2
    u"Tunnnel/Cave",  // 3
    u"Bridge/Elevated",  // 4
    u"Dam/Pond",  // 5
    u"Channel",  // 6
    u"Channel(underground)",  // 7
    u"Seawall",  // 8
    u"Erosion control",  // 9
    u"Drilling/Excavating surface",  // 10
    u"Embankment/Embankment surface",  // 11
    u"Landslide/Slope collapse",  // 12
    u"Environment",  // 13
    u"Ground subsidence",  // 14
    u"Earth quack",  // 15
    u"Water resource survey",  // 16
    u"Geothermal investigation",  // 17
    u"Resource investigation",  // 18
    u"Material investigation",  // 19
    u"Natural slope",  // 20
    u"other",  // 21
    u"unknown",  // 22
};
// Headings for groups of columns, not for single ones. The index is 0 for geology or 1 for
// groundwater hydrology, and has nothing to do with a column type.
constexpr std::u16string_view kColumnGroupTextJa[] = {
    u"地　　　質",  // 0
    u"地 下 水 文",  // 1
};
constexpr std::u16string_view kColumnGroupTextEn[] = {
    u"Geology",  // 0
    u"Groundwater hydrology",  // 1
};
// Ordered from loosest to densest, so the index is also a rank: 0 is very loose and 4 very dense.
// The same five Japanese texts stand in rows 2 to 6 of the density legend table.
constexpr std::u16string_view kRelativeDensityTextJa[] = {
    u"非常に緩い",  // 0
    u"緩い",  // 1
    u"中ぐらい",  // 2
    u"密な",  // 3
    u"非常に密な",  // 4
};
constexpr std::u16string_view kRelativeDensityTextEn[] = {
    u"Very loose",  // 0
    u"Loose",  // 1
    u"Middle",  // 2
    u"Dense",  // 3
    u"Very dense",  // 4
};
// Ranked from soft to consolidated. The scale starts at "soft" and has no "very soft" step, so it
// is shifted against the relative consistency table: index 1 means 中位 here but 軟らかい there.
constexpr std::u16string_view kSoilHardnessTextJa[] = {
    u"軟らかい",  // 0
    u"中位",  // 1
    u"硬い",  // 2
    u"非常に硬い",  // 3
    u"固結した",  // 4
};
constexpr std::u16string_view kSoilHardnessTextEn[] = {
    u"Soft",  // 0
    u"Middle",  // 1
    u"Hard",  // 2
    u"Very hard",  // 3
    u"Consolidated",  // 4
};
// Ranked from very soft to very hard. Rows 8 to 12 of the density legend table hold the same
// Japanese texts, so row i here matches legend row i + 8; index 2, 締まった, is legend row 10.
constexpr std::u16string_view kRelativeConsistencyTextJa[] = {
    u"非常に軟らかい",  // 0
    u"軟らかい",  // 1
    u"締まった",  // 2
    u"硬い",  // 3
    u"非常に硬い",  // 4
};
// The wording isn't tied to the legend's: row 2 is "Middle" here, but the matching legend row 10
// says "Tightened". A change to one of the two tables doesn't reach the other.
constexpr std::u16string_view kRelativeConsistencyTextEn[] = {
    u"Very Soft",  // 0
    u"Soft",  // 1
    u"Middle",  // 2
    u"Hard",  // 3
    u"Very hard",  // 4
};
// The same three methods appear in rows 3 to 5 of the wall protection legend, so an index here
// plus 3 gives the legend row.
constexpr std::u16string_view kBoreProtectionTextJa[] = {
    u"泥水",  // 0
    u"ケーシング",  // 1
    u"セメンティング",  // 2
};
constexpr std::u16string_view kBoreProtectionTextEn[] = {
    u"Mud water",  // 0
    u"Casing",  // 1
    u"Cementing",  // 2
};
// Repeated in rows 8 to 12 of the wall protection legend, an offset of 8. Row 2, 泥水, is the
// drilling fluid; the same word in row 0 of the bore protection table means a way of holding the
// wall.
constexpr std::u16string_view kDrillingFluidTextJa[] = {
    u"無水",  // 0
    u"清水",  // 1
    u"泥水",  // 2
    u"界面活性剤",  // 3
    u"増粘剤",  // 4
};
constexpr std::u16string_view kDrillingFluidTextEn[] = {
    u"No water",  // 0
    u"Water",  // 1
    u"Mud water",  // 2
    u"Surfactant",  // 3
    u"Thickener",  // 4
};
// Row 0 is the standard penetration test itself, which counts as a way of taking a sample. The
// kinds of sampler have a table of their own, kSamplerTextJa, with separate indices.
constexpr std::u16string_view kSamplingMethodTextJa[] = {
    u"標準貫入試験",  // 0
    u"水圧式",  // 1
    u"エクステンションロッド式",  // 2
    u"ロータリー式二重管",  // 3
    u"ロータリー式スリーブ内蔵二重管",  // 4
    u"ロータリー式三重管",  // 5
    u"ロータリー式チューブ",  // 6
    u"フリーピストン",  // 7
    u"オープンドライブ",  // 8
    u"追い切り",  // 9
    u"オスターバーグ",  // 10
    u"コンポジット",  // 11
    u"リジッド",  // 12
    u"フォイル",  // 13
    u"サンド",  // 14
    u"コアバアレル",  // 15
    u"オーガー",  // 16
};
constexpr std::u16string_view kSamplingMethodTextEn[] = {
    u"Standard penetrait test",  // 0
    u"Hydraulic type",  // 1
    u"Extension rod type",  // 2
    u"Rotary double tube",  // 3
    u"Rotary in-sleeve double tube",  // 4
    u"Rotary triple tube",  // 5
    u"Rotary tude",  // 6
    u"Free piston",  // 7
    u"Open drive",  // 8
    u"Pursuit",  // 9
    u"Osterburg",  // 10
    u"Composite",  // 11
    u"Rigid",  // 12
    u"Foil",  // 13
    u"Sand",  // 14
    u"Core barrel",  // 15
    u"Auger",  // 16
};
// The indices are independent of the sampling methods, even where a word recurs: the core barrel
// is row 4 here and row 15 there.
constexpr std::u16string_view kSamplerTextJa[] = {
    u"シンウォール",  // 0
    u"固定ピストン",  // 1
    u"デニソン",  // 2
    u"トリプル",  // 3
    u"コアバレル",  // 4
};
constexpr std::u16string_view kSamplerTextEn[] = {
    u"Thinwall",  // 0
    u"Fixed piston",  // 1
    u"Denison",  // 2
    u"Triple",  // 3
    u"Core barrel",  // 4
};
// The Japanese keeps the horizontal loading test in row 2 apart from the general loading test in
// row 3. The English table gives both the same text, so there the index alone tells them apart.
constexpr std::u16string_view kTestNameTextJa[] = {
    u"標準貫入試験",  // 0
    u"ルジオン試験",  // 1
    u"孔内水平載荷試験",  // 2
    u"孔内載荷試験",  // 3
    u"透水試験",  // 4
};
constexpr std::u16string_view kTestNameTextEn[] = {
    u"SPT",  // 0
    u"Lugeon",  // 1
    u"PoreLoding test",  // 2
    u"PoreLoding test",  // 3
    u"Permeability test",  // 4
};
// Rows 1 to 6 are alternative headings for the pattern legend, by what the patterns stand for:
// rock type, soil type, geology, engineering classification, site soil name, or the last two
// together. Rows 13 and 14 are source notes that name two different guideline documents.
constexpr std::u16string_view kLegendCaptionTextJa[] = {
    u"<凡例>",  // 0
    u"柱状図模様および岩種区分",  // 1
    u"柱状図模様および土質区分",  // 2
    u"柱状図模様および地質区分",  // 3
    u"工学的地質区分名および模様",  // 4
    u"現場土質名および模様",  // 5
    u"工学的地質区分名/現場土質名および模様",  // 6
    u"岩石",  // 7
    u"岩相",  // 8
    u"変成岩石",  // 9
    u"変成岩相",  // 10
    u"分類名",  // 11
    u"図模様",  // 12
    u"「ボーリング柱状図作成要領(案) 解説書」H1105版を基に加筆",  // 13
    u"「ボーリング柱状図作成およびボーリングコア取り扱い・保管要領(案)・同解説」H2706による",  // 14
};
constexpr std::u16string_view kLegendCaptionTextEn[] = {
    u"<LEGEND>",  // 0
    u"log column hach and rock classifications",  // 1
    u"log column hach and soil classifications",  // 2
    u"log column hach and geological classifications",  // 3
    u"geological classifications and hach",  // 4
    u"site soil name and hach",  // 5
    u"geological classifications/site soil name and hach",  // 6
    u"rock",  // 7
    u"form",  // 8
    u"metamorphic rock",  // 9
    u"metamorphic form",  // 10
    u"category",  // 11
    u"hach",  // 12
    u"\"Boring column diagram preparation procedure(draft)\"1999ver. added",  // 13
    u"\"Borhole log description and boring-core handling-storage manual(draft)\"2015ver.",  // 14
};
// Holds headings and entries of the soil legend in one run, so inserting an entry moves those
// after it. Rows 0 to 2 head the table and 3 to 7 name material groups. Then come the main soils
// in 8 to 16, the adjective forms in 17 to 22, the admixtures in 23 to 31, rocks from 32 and
// special materials from 36. Rows 46 to 52 cover weathering degrees and extended classes.
constexpr std::u16string_view kSoilLegendTextJa[] = {
    u"区分",  // 0
    u"分類名",  // 1
    u"図模様",  // 2
    u"土質材料",  // 3
    u"補助記号",  // 4
    u"岩石材料",  // 5
    u"岩盤",  // 6
    u"特殊土材料",  // 7
    u"礫(G)",  // 8
    u"礫質土(GF)",  // 9
    u"砂(S)",  // 10
    u"砂質土(SF)",  // 11
    u"シルト(M)",  // 12
    u"粘土(C)",  // 13
    u"有機質土(O)",  // 14
    u"火山灰質粘性土(V)",  // 15
    u"高有機質土(Pt)",  // 16
    u"礫質(G)",  // 17
    u"砂質(S)",  // 18
    u"シルト質(M)",  // 19
    u"粘土質(M)",  // 20
    u"有機質(O)",  // 21
    u"火山灰質(V)",  // 22
    u"玉石混じり(-B)",  // 23
    u"礫混じり(-G)",  // 24
    u"砂混じり(-S)",  // 25
    u"シルト混じり(-M)",  // 26
    u"粘土混じり(-C)",  // 27
    u"腐植物混じり(-O)",  // 28
    u"火山灰混じり(-V)",  // 29
    u"貝殻混じり(-Sh)",  // 30
    u"珊瑚混じり(-Co)",  // 31
    u"硬岩(HR)",  // 32
    u"中硬岩(MR)",  // 33
    u"軟岩(WR)",  // 34
    u"玉岩(B)",  // 35
    u"軽石(Pm)",  // 36
    u"シラス(Si)",  // 37
    u"スコリア(Sc)",  // 38
    u"火山灰(VA)",  // 39
    u"ローム(Lm)",  // 40
    u"黒ボク(Kb)",  // 41
    u"マサ(WG)",  // 42
    u"表土(Ss)",  // 43
    u"盛土(BS)・埋土(FI)",  // 44
    u"廃棄物(WG)",  // 45
    u"風化の程度",  // 46
    u"拡張分類",  // 47
    u"弱風化",  // 48
    u"中風化・風化",  // 49
    u"強風化",  // 50
    u"軽石混じり",  // 51
    u"凝灰質",  // 52
};
// Rows 8 to 45 leave out the bracketed symbols of the Japanese texts: row 10 is 砂(S) there and
// plain "sand" here. Code that needs the symbol can't take it from this text when the output is
// English.
constexpr std::u16string_view kSoilLegendTextEn[] = {
    u"cls.",  // 0
    u"category",  // 1
    u"hach",  // 2
    u"soil material",  // 3
    u"accents",  // 4
    u"rock material",  // 5
    u"bedrock",  // 6
    u"special material",  // 7
    u"gravell",  // 8
    u"gravelly soil",  // 9
    u"sand",  // 10
    u"sandy soil",  // 11
    u"silt",  // 12
    u"clay",  // 13
    u"organic soil",  // 14
    u"volcanic soil",  // 15
    u"highly organic soil",  // 16
    u"gravelly",  // 17
    u"sandy",  // 18
    u"silty",  // 19
    u"clayey",  // 20
    u"organic",  // 21
    u"volcanic",  // 22
    u"with coble",  // 23
    u"with gravell",  // 24
    u"with sand",  // 25
    u"with silt",  // 26
    u"with clay",  // 27
    u"with humic",  // 28
    u"with volcanic",  // 29
    u"with shell",  // 30
    u"with coral",  // 31
    u"hard rock",  // 32
    u"medium rock",  // 33
    u"soft rock",  // 34
    u"peble",  // 35
    u"pumice",  // 36
    u"Shirasu",  // 37
    u"scoria",  // 38
    u"volcanic ash",  // 39
    u"loam",  // 40
    u"Kuroboku",  // 41
    u"decomposed granite",  // 42
    u"topsoil",  // 43
    u"embankment・fill soil",  // 44
    u"waste",  // 45
    u"degree",  // 46
    u"enhance category",  // 47
    u"weak weathered",  // 48
    u"medium weathered",  // 49
    u"strong weathered",  // 50
    u"with pumice",  // 51
    u"tuffecious",  // 52
};
// Row 0 is the heading that covers faults, crushed zones and altered zones together; the rows
// after it are the single entries.
constexpr std::u16string_view kFaultZoneTextJa[] = {
    u"断層・破砕帯・変質帯",  // 0
    u"シュードタキライト化",  // 1
    u"マイロナイト化",  // 2
    u"カタクラサイト化",  // 3
    u"角礫状",  // 4
    u"砂・礫混じり粘土状",  // 5
    u"粘土状",  // 6
    u"破砕帯",  // 7
};
constexpr std::u16string_view kFaultZoneTextEn[] = {
    u"fault/crushed zone/altaration zone",  // 0
    u"pseudotachylytize",  // 1
    u"mylonitization",  // 2
    u"cataclasitize",  // 3
    u"brecciate",  // 4
    u"sandy/gravelly argillation",  // 5
    u"argillation",  // 6
    u"crushed zone",  // 7
};
// Combines two scales with their headings. Row 1 heads the densities in 2 to 6, and row 7 the
// consistencies in 8 to 12. Row 13 is a heading for both at once, and rows 14 and 15 repeat the
// texts of rows 1 and 7 under indices of their own.
constexpr std::u16string_view kDensityLegendTextJa[] = {
    u"記号",  // 0
    u"相対密度",  // 1
    u"非常に緩い",  // 2
    u"緩い",  // 3
    u"中ぐらい",  // 4
    u"密な",  // 5
    u"非常に密な",  // 6
    u"相対稠度",  // 7
    u"非常に軟らかい",  // 8
    u"軟らかい",  // 9
    u"締まった",  // 10
    u"硬い",  // 11
    u"非常に硬い",  // 12
    u"相対密度・稠度",  // 13
    u"相対密度",  // 14
    u"相対稠度",  // 15
};
constexpr std::u16string_view kDensityLegendTextEn[] = {
    u"symbol",  // 0
    u"Density",  // 1
    u"Very loose",  // 2
    u"Loose",  // 3
    u"Medium",  // 4
    u"Dence",  // 5
    u"Very dence",  // 6
    u"Consistency",  // 7
    u"Very soft",  // 8
    u"Soft",  // 9
    u"Tightened",  // 10
    u"Hard",  // 11
    u"Very hard",  // 12
    u"Density,Consistency",  // 13
    u"Density",  // 14
    u"Consistency",  // 15
};
// Rows 3 and 7 to 15 are titles of the judgement tables. Some tables have two titles: rows 8 and 9
// for discontinuities, 10 and 11 for weathering, and 12 and 13 for alteration. Rows 5 and 6 are
// alternative footnotes, the first explaining both qc and qp, the second qc alone.
constexpr std::u16string_view kJudgementLegendTextJa[] = {
    u"記号",  // 0
    u"区分",  // 1
    u"説　　明",  // 2
    u"硬軟区分判定表",  // 3
    u"DB:ダイヤモンドビット、MC:メタルクラウン",  // 4
    u"qc:一軸圧縮強度(MPa)、qp:点載荷強度(MPa)",  // 5
    u"qc:一軸圧縮強度(MPa)",  // 6
    u"コア形状区分判定表",  // 7
    u"割れ目状態判定表",  // 8
    u"割れ目の状態判定表",  // 9
    u"風化区分表",  // 10
    u"風化の程度判定表",  // 11
    u"変質区分表",  // 12
    u"変質の程度判定表",  // 13
    u"破砕度判定表",  // 14
    u"岩級区分判定表",  // 15
};
// The title pairs 8 and 9, and 10 and 11, fall together in English, while 12 and 13 stay distinct
// through the word "hydrothermal".
constexpr std::u16string_view kJudgementLegendTextEn[] = {
    u"sym.",  // 0
    u"cls.",  // 1
    u"description",  // 2
    u"Hardness table",  // 3
    u"DB:diamond bit, MC:metal crown",  // 4
    u"qc:unconfined compression strength(MPa)、qp:pint load compression strength(MPa)",  // 5
    u"qc:unconfined compression strength(MPa)",  // 6
    u"Core shape table",  // 7
    u"State of discontinuity table",  // 8
    u"State of discontinuity table",  // 9
    u"Degree of weathering table",  // 10
    u"Degree of weathering table",  // 11
    u"Degree of alternation table",  // 12
    u"Degree of hydrothermal alternation table",  // 13
    u"Degree of crushing table",  // 14
    u"Rock classification table",  // 15
};
// Four legend blocks follow each other: casing and cementing under row 0, the logging results 4 to
// 8 under row 3, the tube kinds and the sealed zone 10 to 12 under row 9, and the measuring
// equipment in row 13.
constexpr std::u16string_view kBoreWallLegendTextJa[] = {
    u"孔径孔壁保護の種類",  // 0
    u"ケーシング",  // 1
    u"セメンティング",  // 2
    u"地下水検層",  // 3
    u"上昇流検出",  // 4
    u"下降流検出",  // 5
    u"流入検出",  // 6
    u"非検出",  // 7
    u"その他",  // 8
    u"保孔管",  // 9
    u"有孔管",  // 10
    u"無孔管",  // 11
    u"遮水区間",  // 12
    u"計測機器",  // 13
};
constexpr std::u16string_view kBoreWallLegendTextEn[] = {
    u"Diam., method of bor.wall stabilizing",  // 0
    u"Casing",  // 1
    u"Cementing",  // 2
    u"Groundwater logging",  // 3
    u"detect upper stream",  // 4
    u"detect lower stream",  // 5
    u"detect inflow stream",  // 6
    u"not detected",  // 7
    u"other",  // 8
    u"Protection tube",  // 9
    u"holed tube",  // 10
    u"unholed tube",  // 11
    u"impermeable zone",  // 12
    u"Measurement",  // 13
};
// Row 2 shares its Japanese word with the drilling fluid and bore protection tables, but has its
// own index and its own lower-case English text.
constexpr std::u16string_view kWaterLegendTextJa[] = {
    u"地下水位",  // 0
    u"清水",  // 1
    u"泥水",  // 2
    u"その他",  // 3
};
constexpr std::u16string_view kWaterLegendTextEn[] = {
    u"groundwater level",  // 0
    u"water",  // 1
    u"mud water",  // 2
    u"other",  // 3
};
constexpr std::u16string_view kSamplingLegendTextJa[] = {
    u"試料採取",  // 0
    u"室内試験",  // 1
};
constexpr std::u16string_view kSamplingLegendTextEn[] = {
    u"Sampling",  // 0
    u"Labo. test",  // 1
};
// Row 0 is the heading, rows 1 to 3 are core tubes and rows 4 to 14 bits. The code before the
// colon is part of the text and is the same in both languages, so a code drawn in the log finds
// its entry in either one.
constexpr std::u16string_view kTubeBitLegendTextJa[] = {
    u"チューブ・ビット",  // 0
    u"S: シングルコアチューブ",  // 1
    u"D: ダブルコアチューブ",  // 2
    u"T: トリプルコアチューブ",  // 3
    u"MC: メタルクラウン",  // 4
    u"DB: ダイヤモンドビット",  // 5
    u"CB: コンポジットビット",  // 6
    u"RC: ロッドクラウン",  // 7
    u"WC: ウィングクラウン",  // 8
    u"CC: ケーシングクラウン",  // 9
    u"XB: クロスビット",  // 10
    u"YB: Y型ビット",  // 11
    u"SB: S型ビット",  // 12
    u"IB: 平ビット",  // 13
    u"TB: トリコンビット",  // 14
};
constexpr std::u16string_view kTubeBitLegendTextEn[] = {
    u"Tube/Bits",  // 0
    u"S: single core tube",  // 1
    u"D: double core tube",  // 2
    u"T: Triple core tube",  // 3
    u"MC: metal crown",  // 4
    u"DB: diamond bit",  // 5
    u"CB: composite bit",  // 6
    u"RC: rod crown",  // 7
    u"WC: wing crown",  // 8
    u"CC: casing crown",  // 9
    u"XB: cross bit",  // 10
    u"YB: Y bit",  // 11
    u"SB: S bit",  // 12
    u"IB: I bit",  // 13
    u"TB: tricon bit",  // 14
};
// Two legends in one table: wall protection under row 0 with its methods in 3 to 6, and drilling
// fluids under row 7 with entries 8 to 13. Both contain 泥水, in rows 3 and 10, and both end with an
// "other" entry that includes unknown, in rows 6 and 13.
constexpr std::u16string_view kWallProtectionLegendTextJa[] = {
    u"孔壁保護",  // 0
    u"記号",  // 1
    u"孔壁保護方法",  // 2
    u"泥水",  // 3
    u"ケーシング",  // 4
    u"セメンティング",  // 5
    u"その他(不明含む)",  // 6
    u"削孔水",  // 7
    u"無水",  // 8
    u"清水",  // 9
    u"泥水",  // 10
    u"界面活性剤",  // 11
    u"増粘剤",  // 12
    u"その他(不明含む)",  // 13
};
constexpr std::u16string_view kWallProtectionLegendTextEn[] = {
    u"Bor. wall stabilizing",  // 0
    u"sym.",  // 1
    u"method of stabilizing",  // 2
    u"Mud water",  // 3
    u"Casing",  // 4
    u"Cementing",  // 5
    u"Other",  // 6
    u"Drilling fluids",  // 7
    u"No water",  // 8
    u"Water",  // 9
    u"Mud water",  // 10
    u"Surfactant",  // 11
    u"Thickener",  // 12
    u"Other",  // 13
};
// Row order is fixed by GetLogTitleText: rows 0 to 7 belong to bits 0 to 7 of the log type, and
// row 8 is the general title. Some titles are equal, but each bit still needs its row.
constexpr std::u16string_view kLogTitleTextJa[] = {
    u"ボーリング柱状図",  // 0
    u"ボーリング柱状図",  // 1
    u"ボーリング柱状図",  // 2
    u"岩盤ボーリング柱状図",  // 3
    u"土質ボーリング柱状図(オールコア)",  // 4
    u"土質ボーリング柱状図(標準貫入試験)",  // 5
    u"地すべりボーリング柱状図(オールコア)",  // 6
    u"地すべりボーリング柱状図(標準貫入試験)",  // 7
    u"ボーリング柱状図",  // 8
};
constexpr std::u16string_view kLogTitleTextEn[] = {
    u"Borehole Log",  // 0
    u"Boring Log",  // 1
    u"Borehole Log",  // 2
    u"Borehole Log in Rock Mass",  // 3
    u"Boring Log in Soil (for Core drilling)",  // 4
    u"Boring Log in Soil (for Standard Penetration test)",  // 5
    u"Borehole Log in Landslide (for Core drilling)",  // 6
    u"Borehole Log in Landslide (for Standard Penetration test)",  // 7
    u"Borehole Log",  // 8
};
// Rows 0 to 3 stand for the codes 1 to 4, one lower than the code. Row 4 is the text for every
// other code, so a new method needs a row before it and a wider range in GetHammerDropText.
constexpr std::u16string_view kHammerDropTextJa[] = {
    u"全自動型",  // 0
    u"半自動型",  // 1
    u"トンビ法",  // 2
    u"コーンプーリー法",  // 3
    u"その他・不明",  // 4
};
constexpr std::u16string_view kHammerDropTextEn[] = {
    u"Automatic",  // 0
    u"Semiautomatic",  // 1
    u"Tonbi",  // 2
    u"Cone pully",  // 3
    u"Other/Unknown",  // 4
};
// Texts that stand outside the column tables because they depend on the log type, or have no table
// at all. TSingleTextIndex gives the row numbers, so the order here and the enumerators have to
// change together. In the pattern captions, the second and third row, the second style says "S y m
// b o l"; the other rows are alike in both English styles.
constexpr TSingleText kSingleTexts[] = {
    {u"岩　 種 　区 　分", u"Geoligical classification", u"Geoligical classification"},  // S0
    {u"現 場 土 質 名　(模様)", u"Site soil name　(pat.)", u"S y m b o l"},  // S1
    {u"工学的地質区分名/現場土質名(模様)", u"Geological devision/Site soil name(pat.)", u"S y m b o l"},  // S2
    {u"現 場 土 質 名", u"Site soil name", u"Site soil name"},  // S3
    {u"工学的地質区分名/現場土質名", u"Geological devision/Site soil name", u"Geological devision/Site soil name"},  // S4
    {u"分後", u" min.", u" min."},  // S5
};

// The values are used directly as subscripts of kSingleTexts, and Single() does no range check.
// Taking this enum instead of an int keeps plain integers from being passed without a cast.
enum TSingleTextIndex : std::size_t {
  stOldRockLayerName = 0,   // layer name column, old rock log
  stSoil2015Pattern = 1,    // pattern column, 2015 soil logs
  stOther2015Pattern = 2,   // pattern column, other 2015 logs
  stSoil2015LayerName = 3,  // layer name column, 2015 soil logs
  stOther2015LayerName = 4, // layer name column, other 2015 logs
  // Not a caption: GetMinutesAfterText returns it, whatever the log type.
  stMinutesAfter = 5,
};

// ---------------------------------------------------------------------------------------------
// The tables of each accessor. The English style 1 texts are the style 0 ones but for the rows
// the accessor lists for it.

struct TTextTables {
  // The spans refer to the arrays without copying them. The arrays are at namespace scope, so they
  // outlive each TTextTables, and their addresses can be used in constant expressions.
  std::span<const std::u16string_view> ja;
  // Has the same length as ja, because both constructors of this struct's values, the Tables()
  // overloads, take one N for the two arrays. Row() relies on this when it checks the index
  // against just one of them.
  std::span<const std::u16string_view> en;
  // Empty for a subject whose English is the same in both styles; Row() then finds no match and
  // uses en.
  std::span<const TRowText> en1;
};

// N is deduced from both arrays, so a Japanese and an English table of different lengths don't
// compile. Adding a text to one language means adding it to the other. The check covers the number
// of rows, not whether they mean the same.
template <std::size_t N>
constexpr TTextTables Tables(const std::u16string_view (&ja)[N], const std::u16string_view (&en)[N]) {
  return {ja, en, {}};
}

// Used for subjects with a second English style. M is free, since the list holds just the rows
// that differ.
template <std::size_t N, std::size_t M>
constexpr TTextTables Tables(const std::u16string_view (&ja)[N], const std::u16string_view (&en)[N],
                             const TRowText (&en1)[M]) {
  // The results initialise constexpr variables, so this loop runs in the compiler. Reaching the
  // throw is not allowed in a constant expression and stops the build. For a table of 48 rows, row
  // 47 passes and row 48 fails.
  for (const TRowText& row : en1)
    if (row.row >= N) throw "a style 1 row outside its table";
  return {ja, en, en1};
}

// No second style list, so both English styles give the same title block.
constexpr TTextTables kTitleBlock = Tables(kTitleBlockTextJa, kTitleBlockTextEn);
constexpr TTextTables kSurveyPurpose = Tables(kSurveyPurposeTextJa, kSurveyPurposeTextEn);
constexpr TTextTables kSurveyTarget = Tables(kSurveyTargetTextJa, kSurveyTargetTextEn);
// The one subject outside the three column caption tables that has second style rows.
constexpr TTextTables kColumnHeader = Tables(kColumnHeaderTextJa, kColumnHeaderTextEn, kColumnHeaderTextEn1);
// The three caption tables differ in wording but share the column type as index, so a kind can be
// looked up in any of them.
constexpr TTextTables kOldColumn = Tables(kOldColumnCaptionJa, kOldColumnCaptionEn, kOldColumnCaptionEn1);
constexpr TTextTables kSlideColumn = Tables(kSlideColumnCaptionJa, kSlideColumnCaptionEn, kSlideColumnCaptionEn1);
constexpr TTextTables k2015Column = Tables(k2015ColumnCaptionJa, k2015ColumnCaptionEn, k2015ColumnCaptionEn1);
constexpr TTextTables kColumnGroup = Tables(kColumnGroupTextJa, kColumnGroupTextEn);
constexpr TTextTables kRelativeDensity = Tables(kRelativeDensityTextJa, kRelativeDensityTextEn);
constexpr TTextTables kSoilHardness = Tables(kSoilHardnessTextJa, kSoilHardnessTextEn);
constexpr TTextTables kRelativeConsistency = Tables(kRelativeConsistencyTextJa, kRelativeConsistencyTextEn);
constexpr TTextTables kBoreProtection = Tables(kBoreProtectionTextJa, kBoreProtectionTextEn);
constexpr TTextTables kDrillingFluid = Tables(kDrillingFluidTextJa, kDrillingFluidTextEn);
constexpr TTextTables kSamplingMethod = Tables(kSamplingMethodTextJa, kSamplingMethodTextEn);
constexpr TTextTables kSampler = Tables(kSamplerTextJa, kSamplerTextEn);
constexpr TTextTables kTestName = Tables(kTestNameTextJa, kTestNameTextEn);
constexpr TTextTables kLegendCaption = Tables(kLegendCaptionTextJa, kLegendCaptionTextEn);
constexpr TTextTables kSoilLegend = Tables(kSoilLegendTextJa, kSoilLegendTextEn);
constexpr TTextTables kFaultZone = Tables(kFaultZoneTextJa, kFaultZoneTextEn);
constexpr TTextTables kDensityLegend = Tables(kDensityLegendTextJa, kDensityLegendTextEn);
constexpr TTextTables kJudgementLegend = Tables(kJudgementLegendTextJa, kJudgementLegendTextEn);
constexpr TTextTables kBoreWallLegend = Tables(kBoreWallLegendTextJa, kBoreWallLegendTextEn);
constexpr TTextTables kWaterLegend = Tables(kWaterLegendTextJa, kWaterLegendTextEn);
constexpr TTextTables kSamplingLegend = Tables(kSamplingLegendTextJa, kSamplingLegendTextEn);
constexpr TTextTables kTubeBitLegend = Tables(kTubeBitLegendTextJa, kTubeBitLegendTextEn);
constexpr TTextTables kWallProtectionLegend = Tables(kWallProtectionLegendTextJa, kWallProtectionLegendTextEn);
constexpr TTextTables kLogTitle = Tables(kLogTitleTextJa, kLogTitleTextEn);
constexpr TTextTables kHammerDrop = Tables(kHammerDropTextJa, kHammerDropTextEn);

// Ties the caption tables to the column catalogue: a column type added there breaks the build
// until all three tables have a row for it. Testing the Japanese size is enough, as Tables() has
// already made the English one equal. The order of the rows isn't checked.
static_assert(kOldColumn.ja.size() == kColumnTypeCount && kSlideColumn.ja.size() == kColumnTypeCount &&
              k2015Column.ja.size() == kColumnTypeCount);

// ---------------------------------------------------------------------------------------------
// The program-wide choice. The table in force is chosen when the language is set.

enum TTableChoice { tcJapanese, tcEnglish, tcEnglishStyle1 };

// Keeps the number exactly as it was given, for GetOutputLanguage; lookups read gTableChoice
// instead. The starting value 1 matches the Japanese starting choice below.
int gOutputLanguage = 1;
// Only the value 1 selects the second English style. It is kept while the output is Japanese, and
// used when the language is next set to English.
int gEnglishStyle = 0;
// Shared by all lookups of the program, so a change switches every later text at once. Strings
// handed out before are copies and keep their old language; a caller that stores them has to fetch
// them again.
TTableChoice gTableChoice = tcJapanese;

// QString holds UTF-16 as well, so the characters are copied without conversion. The result owns
// its data and doesn't depend on the table.
QString Text(std::u16string_view text) { return QStringView(text).toString(); }

// Common lookup behind the table accessors. An index outside the table yields a null QString
// instead of an error, so callers can pass a code that has no text. With the second English style,
// a listed row wins over the table, and the rest falls back to the first style. For old caption
// row 4 this gives "S  y  m  b  o  l" instead of "Columner Log".
QString Row(const TTextTables& tables, int index) {
  // Both English styles start from the same table; the second one differs by the search further
  // down.
  const std::span<const std::u16string_view> table = gTableChoice == tcJapanese ? tables.ja : tables.en;
  // The sign is tested before the cast to the unsigned size type. For the five relative densities,
  // indices 0 to 4 pass, while -1 and 5 return the null string.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return QString();
  const std::size_t row = static_cast<std::size_t>(index);
  // A plain search is enough, as the longest list has 13 rows. The first match ends it, so a
  // second entry for the same row would never be seen.
  if (gTableChoice == tcEnglishStyle1)
    for (const TRowText& own : tables.en1)
      if (own.row == row) return Text(own.text);
  // Reached for Japanese, for the first English style, and for a row that the second style doesn't
  // list.
  return Text(table[row]);
}

// Counterpart of Row() for texts outside the tables. It picks one of three complete texts, with no
// fallback between them.
QString Single(TSingleTextIndex index) {
  const TSingleText& text = kSingleTexts[index];
  return Text(gTableChoice == tcJapanese ? text.ja : gTableChoice == tcEnglish ? text.en : text.en1);
}

}  // namespace

// Works out the table choice once here, so the lookups needn't combine two settings. Language 1
// means Japanese, and any other number, such as 0 or 2, means English. Calling it again with the
// same language is what brings a changed style into force.
void SetOutputLanguage(int language) {
  gOutputLanguage = language;
  // For Japanese the style isn't looked at, but it stays stored for a later switch to English.
  if (language == 1)
    gTableChoice = tcJapanese;
  else
    gTableChoice = gEnglishStyle == 1 ? tcEnglishStyle1 : tcEnglish;
}

// Returns the number last passed in, not a normalised one: after SetOutputLanguage(2) it gives 2,
// although any value but 1 is treated alike.
int GetOutputLanguage() { return gOutputLanguage; }

// Stores the style without touching the choice in force. To switch to the second style, call
// SetEnglishStyle(1) and then SetOutputLanguage with a number other than 1; in the reverse order
// the texts stay in the style chosen before.
void SetEnglishStyle(int style) { gEnglishStyle = style; }

// Gives the stored style, which can differ from the one the texts are using until the language is
// set again.
int GetEnglishStyle() { return gEnglishStyle; }

// Like the one-line accessors after it, takes a zero-based row and leaves range, language and
// style to Row(). The row numbers in the tables are thus part of the interface: moving a row
// changes the text its callers get.
QString GetTitleBlockText(int index) { return Row(kTitleBlock, index); }
QString GetSurveyPurposeText(int index) { return Row(kSurveyPurpose, index); }
QString GetSurveyTargetText(int index) { return Row(kSurveyTarget, index); }
// Takes a row of the heading pieces, while GetSlideColumnCaption takes a column type. Both
// arguments are plain int, so the compiler won't notice a mix-up.
QString GetColumnHeaderText(int index) { return Row(kColumnHeader, index); }
// The slide captions depend on the column type alone; unlike the old and 2015 captions, there is
// no log type to pass.
QString GetSlideColumnCaption(int index) { return Row(kSlideColumn, index); }
QString GetColumnGroupText(int index) { return Row(kColumnGroup, index); }
QString GetRelativeDensityText(int index) { return Row(kRelativeDensity, index); }
QString GetSoilHardnessText(int index) { return Row(kSoilHardness, index); }
QString GetRelativeConsistencyText(int index) { return Row(kRelativeConsistency, index); }
QString GetBoreProtectionText(int index) { return Row(kBoreProtection, index); }
QString GetDrillingFluidText(int index) { return Row(kDrillingFluid, index); }
QString GetSamplingMethodText(int index) { return Row(kSamplingMethod, index); }
QString GetSamplerText(int index) { return Row(kSampler, index); }
QString GetTestNameText(int index) { return Row(kTestName, index); }
QString GetLegendCaptionText(int index) { return Row(kLegendCaption, index); }
QString GetSoilLegendText(int index) { return Row(kSoilLegend, index); }
QString GetFaultZoneText(int index) { return Row(kFaultZone, index); }
QString GetDensityLegendText(int index) { return Row(kDensityLegend, index); }
QString GetJudgementLegendText(int index) { return Row(kJudgementLegend, index); }
QString GetBoreWallLegendText(int index) { return Row(kBoreWallLegend, index); }
QString GetWaterLegendText(int index) { return Row(kWaterLegend, index); }
QString GetSamplingLegendText(int index) { return Row(kSamplingLegend, index); }
QString GetTubeBitLegendText(int index) { return Row(kTubeBitLegend, index); }
QString GetWallProtectionLegendText(int index) { return Row(kWallProtectionLegend, index); }

// The log type matters for one column: the layer name of the old rock log, which shows rock type,
// 岩種区分, where the table's caption would say soil classification. Other combinations read the table
// by column type, and an unknown kind gives a null string.
QString GetOldColumnCaption(int kind, int logType) {
  if (kind == ctLayerName && logType == ltRockOldJacic) return Single(stOldRockLayerName);
  return Row(kOldColumn, kind);
}

// Two columns, the pattern and the layer name, are captioned by log type; for the rest the type
// has no influence. The rock log uses the table, the two soil logs speak of the site soil name,
// and any other type gets a caption naming both classifications. For a soil log in the first
// English style, the layer name column reads "Site soil name".
QString Get2015ColumnCaption(int kind, int logType) {
  // The type is compared as a whole, not bit by bit, so a value that combines several log types
  // counts as neither soil nor rock and gets the combined captions.
  const bool soil = logType == ltSoilAll2015 || logType == ltSoilSpt2015;
  if (kind == ctLog) {
    // Has to come before the soil test, because soil is false for a rock log too and it would
    // otherwise end up with the combined caption.
    if (logType == ltRock2015) return Row(k2015Column, ctLog);
    // In the second English style both choices come out as "S y m b o l"; the log type shows in
    // Japanese and in the first style.
    return Single(soil ? stSoil2015Pattern : stOther2015Pattern);
  }
  // Same three-way choice as for the pattern column, but with the captions that lack the pattern
  // suffix. Both branches have to treat a log type alike, or the two captions of one log would
  // disagree.
  if (kind == ctLayerName) {
    if (logType == ltRock2015) return Row(k2015Column, ctLayerName);
    return Single(soil ? stSoil2015LayerName : stOther2015LayerName);
  }
  // No range check is needed before this point: a kind that isn't a column type matches neither
  // case above and gets a null string from Row().
  return Row(k2015Column, kind);
}

// A log type is a single bit, and the bit number is the title's row. Type 4 is bit 2 and gives row
// 2; type 128 is bit 7 and gives row 7. Zero, a combination such as 3, and values from 256 up keep
// row 8.
QString GetLogTitleText(int logType) {
  int row = 8;  // no single log type: the general title
  // Tests for equality with one bit, so at most one pass can match and the loop needs no early
  // exit. The limit 8 is both the number of bits and the row of the general title; a ninth log
  // type would have to move that title and change both numbers.
  for (int bit = 0; bit < 8; ++bit)
    if (logType == (1 << bit)) row = bit;
  return Row(kLogTitle, row);
}

// Returns a text for every code, and reports through isOther whether the code was one of the four
// known methods. Code 1 gives row 0, "Automatic", with false; codes 0, 5 or -3 give
// "Other/Unknown" with true. The caller can use the flag to treat such a code differently from a
// named method.
QString GetHammerDropText(int code, bool& isOther) {
  // Written on both paths, so the value the caller's variable had before the call doesn't matter.
  isOther = false;
  // Codes count from 1 and rows from 0, hence the subtraction.
  if (code >= 1 && code <= 4) return Row(kHammerDrop, code - 1);
  isOther = true;
  return Row(kHammerDrop, 4);
}

// A suffix to put after a number of minutes. The English text starts with a space and the Japanese
// one doesn't, so a caller that adds its own space would get two in English: 10 becomes "10分後" or
// "10 min.".
QString GetMinutesAfterText() { return Single(stMinutesAfter); }
