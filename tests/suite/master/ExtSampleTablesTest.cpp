// The two built-in samples of the extra judgement tables, cell by cell.
#include "Extsampletables.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One line per row: code, symbol and the six descriptions, separated by "|".
void ExpectTable(const TExtraTable& table, const QStringList& names, const QStringList& rows) {
  EXPECT_EQ(table.ItemNames, names);
  // Stops here on a different count, since the loop below indexes the table's rows by the expected
  // ones.
  ASSERT_EQ(table.Rows.size(), rows.size());
  for (int i = 0; i < rows.size(); ++i) {
    // Splitting keeps empty parts, so "970|D||||||" still gives eight cells, the last six of them
    // empty.
    const QStringList cells = rows[i].split(u'|');
    ASSERT_EQ(cells.size(), 8);
    const TExtraTableRow& row = table.Rows[i];
    EXPECT_EQ(row.Code, cells[0].toInt()) << i;
    EXPECT_EQ(row.Symbol, cells[1]) << i;
    // The cells from index 2 on are the six descriptions, compared as one list, so their order and
    // number count too.
    EXPECT_EQ(row.Descriptions, cells.mid(2)) << i;
  }
}

TEST(ExtSampleTables, CrushingSampleHoldsTheNineRowsAndIsAppendedLast) {
  // Starts with one table already in the list, to tell appending from replacing.
  QList<TExtraTable> tables(1);
  tables[0].ItemNames << u"既存"_s;
  BuildSampleCrushingTable(tables);
  ASSERT_EQ(tables.size(), 2);
  EXPECT_EQ(tables[0].ItemNames, QStringList{u"既存"_s});
  ExpectTable(tables[1], {u"区分"_s, u"破砕の状態"_s, u"角礫の中央粒径"_s, u"基質の量"_s, u"粒度分布"_s, u"複合面構造"_s},
              {u"910|Cl|地すべり・断層|粘土\uFF5E砂|構成物質:粘土\uFF5E砂||連続|場合によってあり"_s,
               u"920|Cr4|地すべり|角礫岩|2-5mm|60%以上|連続|なし"_s,
               u"930|Cr3|地すべり|角礫岩|5-15mm|30-60%|不連続|なし"_s,
               u"940|Cr2|地すべり|角礫岩|15mm以上|30%未満|不連続|なし"_s,
               u"950|Cr1b|地すべり|開口割れ目を細粒物が充填|||不連続|なし"_s,
               u"960|Cr1a|地すべり|開口割れ目|||不連続|なし"_s,
               u"970|Sh4|断層|角礫岩|2-5mm|60%以上|連続|あり"_s,
               u"980|Sh3|断層|角礫岩|5-15mm|30-60%|連続|あり"_s,
               u"990|Sh2|断層|角礫岩|15mm以上|30%未満|連続|あり"_s});
}

TEST(ExtSampleTables, RockClassSampleHoldsTheSevenRowsAndIsAppendedLast) {
  QList<TExtraTable> tables;
  // With the crushing sample built first, the rock class sample has to land at index 1 and leave
  // the nine rows before it alone.
  BuildSampleCrushingTable(tables);
  BuildSampleRockClassTable(tables);
  ASSERT_EQ(tables.size(), 2);
  EXPECT_EQ(tables[0].Rows.size(), 9);
  // Long rows are broken into adjacent literals that the compiler joins, so a row's seven
  // separators must be counted over all its pieces. Codes 910 and 920 both carry the symbol A, and
  // row 970 has no description at all.
  ExpectTable(
      tables[1], {u"色調"_s, u"硬軟の程度"_s, u"風化変質の程度"_s, u"割れ目の状態"_s, u"コアの状態"_s, u"備考"_s},
      {u"910|A|青灰\uFF5E乳灰|極硬。ハンマーで叩くと金属音。D.Bで2cm/min以下。|亀裂面ともおおむね新鮮。未風化。|"
       u"亀裂少なく、おおむね20\uFF5E50cmで密着している。|棒状\uFF5E長柱状でおおむね30cm以上で採取される。|"_s,
       u"920|A|乳灰\uFF5E(淡)褐灰|硬。ハンマーで軽い金属音。D.Bで2-4cm/min。|"
       u"おおむね新鮮なるも、亀裂面に沿って若干風化。変質褐色を帯びる。|割れ目間隔5\uFF5E15cmを主としてしる。一部開口している。|"
       u"短柱\uFF5E棒状でおおむね20cm以下。|3,4Aなるも1,2がBのもの。1,2Aなるも3,4Bのもの。"_s,
       u"930|B|褐灰\uFF5E(淡)灰褐|中硬。ハンマーで叩くと濁音。小刀で傷つく硬さ。D.Bで3cm/min以上。|"
       u"割れ目に沿って風化進行、長石等は一部変色変質している。|割れ目発達、開口部に一部粘土はさむ。ヘアクラック発達。割れ易い。|"
       u"大岩片状でおおむね10cm以下で、5cm前後のもの多い。原型復旧可。|短柱状なるも風化進行軟質のもの。"_s,
       u"940|CH|灰褐\uFF5E淡黄褐|やや軟\uFF5E硬。ハンマーで叩くと軽く割れる。爪で傷つくことあり。D.Bで掘進適。|"
       u"岩内部の一部を除き風化進行、長石、雲母はおおむね変質している。|割れ目多く発達5cm以下、開口して粘土はさむ。|"
       u"岩片\uFF5E細片(角礫)状で砕け易い、不円形多く原型復旧困難。|軟岩で容易に砕け易いもの。"_s,
       u"950|CM|淡黄褐\uFF5E黄褐|軟極く脆弱で指で割れ、つぶれる。M.Cで掘進可。|"
       u"岩内部まで風化進行するも、岩構造を残し石英未風化で残る。|割れ目多いが粘土化進行、土砂状で密着している。|"
       u"細片状で岩片残し、指で砕けて粉状。円形コアなし。|破砕帯でコア部のみ細片状で採取のもの。"_s,
       u"960|CL||極軟粉体になりやすい。M.Cで無水堀可。|おおむね一様に風化進行、マサ土化している。わずかに岩片を残す。|"
       u"粘土化進行のためクラックなし。|土砂状|破砕帯・粘土化帯でコア採取不可能なもの。"_s,
       u"970|D||||||"_s});
}

}  // namespace
