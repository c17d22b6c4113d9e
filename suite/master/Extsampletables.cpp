/*
 * Keeps the sample texts as constant arrays and turns them into TExtraTable values of Qt strings
 * on demand. Both public builders pass an array of names and an array of rows to one template,
 * which builds a new table on each call. Editing an appended table therefore leaves the constants
 * unchanged, and a second call appends a second copy.
 */
#include "Extsampletables.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

// One row as plain literals. Descriptions go by position: entry i belongs to item name i of the
// same table.
struct TSampleRow {
  std::int32_t Code;
  const char16_t* Symbol;
  const char16_t* Descriptions[6];
};

// Taking the arrays by reference lets the compiler count the rows, so adding a row needs no change
// here.
template <std::size_t N>
TExtraTable MakeTable(const char16_t* const (&names)[6], const TSampleRow (&rows)[N]) {
  TExtraTable table;
  for (const char16_t* name : names) table.ItemNames << QString::fromUtf16(name);
  for (const TSampleRow& sample : rows) {
    TExtraTableRow row;
    row.Code = sample.Code;
    row.Symbol = QString::fromUtf16(sample.Symbol);
    for (const char16_t* text : sample.Descriptions) row.Descriptions << QString::fromUtf16(text);
    table.Rows.append(row);
  }
  return table;
}

// "～" is U+FF5E throughout.
constexpr const char16_t* kCrushingNames[6] = {u"区分", u"破砕の状態", u"角礫の中央粒径", u"基質の量", u"粒度分布", u"複合面構造"};
// A blank text still takes its place, so later texts stay under their names: in row 950 entries 2
// and 3 are blank and "不連続" remains entry 4, under "粒度分布".
constexpr TSampleRow kCrushingRows[] = {
    {910, u"Cl", {u"地すべり・断層", u"粘土～砂", u"構成物質:粘土～砂", u"", u"連続", u"場合によってあり"}},
    {920, u"Cr4", {u"地すべり", u"角礫岩", u"2-5mm", u"60%以上", u"連続", u"なし"}},
    {930, u"Cr3", {u"地すべり", u"角礫岩", u"5-15mm", u"30-60%", u"不連続", u"なし"}},
    {940, u"Cr2", {u"地すべり", u"角礫岩", u"15mm以上", u"30%未満", u"不連続", u"なし"}},
    {950, u"Cr1b", {u"地すべり", u"開口割れ目を細粒物が充填", u"", u"", u"不連続", u"なし"}},
    {960, u"Cr1a", {u"地すべり", u"開口割れ目", u"", u"", u"不連続", u"なし"}},
    {970, u"Sh4", {u"断層", u"角礫岩", u"2-5mm", u"60%以上", u"連続", u"あり"}},
    {980, u"Sh3", {u"断層", u"角礫岩", u"5-15mm", u"30-60%", u"連続", u"あり"}},
    {990, u"Sh2", {u"断層", u"角礫岩", u"15mm以上", u"30%未満", u"連続", u"あり"}},
};

constexpr const char16_t* kRockClassNames[6] = {u"色調", u"硬軟の程度", u"風化変質の程度", u"割れ目の状態", u"コアの状態", u"備考"};
// The symbol does not identify a row, since 910 and 920 are both "A"; the code does. Row 970 has
// only blank texts but still yields six descriptions.
constexpr TSampleRow kRockClassRows[] = {
    {910, u"A",
     {u"青灰～乳灰", u"極硬。ハンマーで叩くと金属音。D.Bで2cm/min以下。", u"亀裂面ともおおむね新鮮。未風化。",
      u"亀裂少なく、おおむね20～50cmで密着している。", u"棒状～長柱状でおおむね30cm以上で採取される。", u""}},
    {920, u"A",
     {u"乳灰～(淡)褐灰", u"硬。ハンマーで軽い金属音。D.Bで2-4cm/min。",
      u"おおむね新鮮なるも、亀裂面に沿って若干風化。変質褐色を帯びる。",
      u"割れ目間隔5～15cmを主としてしる。一部開口している。", u"短柱～棒状でおおむね20cm以下。",
      u"3,4Aなるも1,2がBのもの。1,2Aなるも3,4Bのもの。"}},
    {930, u"B",
     {u"褐灰～(淡)灰褐", u"中硬。ハンマーで叩くと濁音。小刀で傷つく硬さ。D.Bで3cm/min以上。",
      u"割れ目に沿って風化進行、長石等は一部変色変質している。",
      u"割れ目発達、開口部に一部粘土はさむ。ヘアクラック発達。割れ易い。",
      u"大岩片状でおおむね10cm以下で、5cm前後のもの多い。原型復旧可。", u"短柱状なるも風化進行軟質のもの。"}},
    {940, u"CH",
     {u"灰褐～淡黄褐", u"やや軟～硬。ハンマーで叩くと軽く割れる。爪で傷つくことあり。D.Bで掘進適。",
      u"岩内部の一部を除き風化進行、長石、雲母はおおむね変質している。",
      u"割れ目多く発達5cm以下、開口して粘土はさむ。", u"岩片～細片(角礫)状で砕け易い、不円形多く原型復旧困難。",
      u"軟岩で容易に砕け易いもの。"}},
    {950, u"CM",
     {u"淡黄褐～黄褐", u"軟極く脆弱で指で割れ、つぶれる。M.Cで掘進可。",
      u"岩内部まで風化進行するも、岩構造を残し石英未風化で残る。", u"割れ目多いが粘土化進行、土砂状で密着している。",
      u"細片状で岩片残し、指で砕けて粉状。円形コアなし。", u"破砕帯でコア部のみ細片状で採取のもの。"}},
    {960, u"CL",
     {u"", u"極軟粉体になりやすい。M.Cで無水堀可。", u"おおむね一様に風化進行、マサ土化している。わずかに岩片を残す。",
      u"粘土化進行のためクラックなし。", u"土砂状", u"破砕帯・粘土化帯でコア採取不可能なもの。"}},
    {970, u"D", {u"", u"", u"", u"", u"", u""}},
};

}  // namespace

// The finished table is appended last, so the caller's list never holds a part of one.
void BuildSampleCrushingTable(QList<TExtraTable>& tables) { tables.append(MakeTable(kCrushingNames, kCrushingRows)); }

void BuildSampleRockClassTable(QList<TExtraTable>& tables) { tables.append(MakeTable(kRockClassNames, kRockClassRows)); }
