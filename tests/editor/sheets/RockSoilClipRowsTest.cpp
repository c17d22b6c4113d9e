// The layer rows' own clipboard format: a block read back is the block written (cells with line
// breaks, tabs and quotes, layer items with their lists and tags, records valued and empty), and
// bytes that are not the format are refused.
#include "Soileditfrm_rocksoilclip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// Value and tag both go into the text, so an entry that comes back with the right number but
// another tag still compares as different.
std::string Codes(const TTaggedInt& code) { return std::to_string(code.GetValue()) + "/" + std::to_string(code.GetTag()); }

// Every field of a layer item but its depth.
std::string LayerText(const TRockSoil& layer) {
  // The depth stays out of this text, so a difference in depth alone does not fail a comparison
  // made with it.
  std::string text = (layer.Name + u'|' + layer.Symbol).toStdString();
  // Both division slots are printed even when unset, so a name that moved from one slot to the
  // other shows up.
  for (int i = 0; i < 2; ++i)
    text += "|" + (layer.Division.Name[i] + u'/' + layer.Division.Symbol[i]).toStdString() + "/" + Codes(layer.Division.Code[i]);
  // The lists are printed in stored order, and an empty list still leaves its "|kind n", so a
  // dropped empty list or two swapped lists change the text.
  for (int i = 0; i < layer.GetRockClassListCount(); ++i) {
    const TRockClassList& list = *layer.GetRockClassList(i);
    text += "|kind " + std::to_string(list.Kind);
    for (int j = 0; j < list.GetCount(); ++j) {
      const TRockClassEntry& e = *list.GetEntry(j);
      text += " " + Codes(e.Rock) + "," + Codes(e.RockForm) + "," + Codes(e.MetamorphicRock) + "," +
              Codes(e.MetamorphicRockForm);
    }
  }
  return text;
}

// An absent layer or record prints words of its own. That keeps "no record" apart from a record
// that is present but holds only its defaults, as the second row of the round trip has.
std::string RowText(const TRockSoilClipRow& row) {
  std::string text = row.NameText.toStdString() + "|" + (row.Layer ? LayerText(*row.Layer) : std::string("no layer"));
  if (row.Record)
    text += "|" + std::to_string(row.Record->DensityCode.GetValue()) + "," + row.Record->DensityState.toStdString() + "," +
            std::to_string(row.Record->ConsistencyCode.GetValue()) + "," + row.Record->ConsistencyState.toStdString();
  else
    text += "|no record";
  // The flag decides whether the cell text is printed: a set flag with an empty cell gives
  // "|density ", a cleared flag gives "|-". Text kept behind a cleared flag is therefore not
  // compared.
  text += row.Density ? "|density " + row.DensityCell.toStdString() : "|-";
  text += row.Consistency ? "|consistency " + row.ConsistencyCell.toStdString() : "|-";
  return text;
}

TRockSoil TwoListLayer() {
  TRockSoil layer;
  layer.Name = u"埋土・砂混り礫質土"_s;
  layer.Symbol = u"FI"_s;
  layer.Division.Name[0] = u"埋土"_s;
  layer.Division.Symbol[0] = u"FI"_s;
  layer.Division.Code[0] = TTaggedInt(9500, kTagAuto);
  layer.Division.Name[1] = u"砂混り礫質土"_s;
  layer.Division.Symbol[1] = u"GF-S"_s;
  layer.Division.Code[1] = TTaggedInt(1003, kTagUser);
  TRockClassList first;
  first.Kind = 3;
  TRockClassEntry entry;
  entry.Rock = TTaggedInt(531101000, kTagAuto);
  entry.RockForm = TTaggedInt(599200002, kTagUser);
  first.AddEntry(entry);
  // The entry is reused, so Rock and RockForm keep the values set above and the second entry
  // differs in MetamorphicRock alone.
  entry.MetamorphicRock = TTaggedInt(123, kTagOther);
  first.AddEntry(entry);
  layer.AddRockClassList(first);
  // A list without entries, which has to come back as a second list and not vanish.
  layer.AddRockClassList(TRockClassList());
  return layer;
}

TEST(RockSoilClipRows, ABlockReadBackIsTheBlockWritten) {
  TRockSoilClipRows clip;
  clip.TargetVersion = 210;
  clip.LogType = 4;
  clip.WholeRows = true;
  clip.Kinds = {1, 2, 12, 13, 15};
  // Tab, line break and quote are the characters that tab-separated text gives a meaning to, so
  // here they have to survive inside one cell. Both rows have five cells, one for each of the five
  // kinds.
  clip.Cells = {{u"3.60"_s, u"埋土・砂混り礫質土"_s, u"非緩"_s, QString(), u"一行目\r\n\"二\"行目\tタブ"_s},
                {QString(), QString(), QString(), QString(), QString()}};
  TRockSoilClipRow& named = clip.Rows.emplace_back();
  named.NameText = clip.Cells[0][1];
  named.Layer = TwoListLayer();
  TDensityConsistency& valued = named.Record.emplace();
  valued.DensityCode = 1;
  valued.DensityState = u"非緩"_s;
  named.Density = true;
  named.DensityCell = u"非緩"_s;
  // The flag is set while ConsistencyCell stays empty, which is the case RowText tells apart from
  // "|-".
  named.Consistency = true;
  TRockSoilClipRow& empty = clip.Rows.emplace_back();
  empty.Record.emplace();
  empty.Density = true;

  TRockSoilClipRows read;
  ASSERT_TRUE(ReadRockSoilClipRows(RockSoilClipRowsBytes(clip), read));
  EXPECT_EQ(read.TargetVersion, 210);
  EXPECT_EQ(read.LogType, 4);
  EXPECT_TRUE(read.WholeRows);
  EXPECT_EQ(read.Kinds, clip.Kinds);
  EXPECT_EQ(read.Cells, clip.Cells);
  ASSERT_EQ(read.Rows.size(), clip.Rows.size());
  for (std::size_t i = 0; i < clip.Rows.size(); ++i) EXPECT_EQ(RowText(read.Rows[i]), RowText(clip.Rows[i])) << i;
}

// A block of one column whose last cell is empty: the format still gives both rows (the tab
// text keeps such a last row with a final break).
TEST(RockSoilClipRows, ALastRowOfOneEmptyCellComesBack) {
  TRockSoilClipRows clip;
  clip.Kinds = {5};
  clip.Cells = {{u"淡緑灰"_s}, {QString()}};
  // Two default rows to go with the two cell rows.
  clip.Rows.resize(2);
  TRockSoilClipRows read;
  ASSERT_TRUE(ReadRockSoilClipRows(RockSoilClipRowsBytes(clip), read));
  EXPECT_EQ(read.Cells, clip.Cells);
}

TEST(RockSoilClipRows, BytesThatAreNotTheFormatAreRefused) {
  TRockSoilClipRows clip;
  clip.Kinds = {1};
  clip.Cells = {{u"1.00"_s}};
  clip.Rows.resize(1);
  // The bytes of a valid block serve as the base, so that each changed copy below is wrong in one
  // key and is refused for that key.
  QJsonObject root = QJsonDocument::fromJson(RockSoilClipRowsBytes(clip)).object();
  const auto with = [&root](const QString& key, const QJsonValue& value) {
    QJsonObject changed = root;
    changed.insert(key, value);
    return QJsonDocument(changed).toJson();
  };
  TRockSoilClipRows read;
  // A value the block does not use: it has to be still there after each refusal, which shows that
  // a failed read leaves the output alone.
  read.TargetVersion = 77;
  // In turn: no JSON object, an object without keys, another format number, cells as one text
  // instead of rows, and three rows beside a single row of cells.
  for (const QByteArray& bytes : {QByteArray("1.00"), QByteArray("{}"), with(u"format"_s, 2), with(u"cells"_s, u"x\r\n1.00"_s),
                                  with(u"rows"_s, QJsonArray{QJsonObject(), QJsonObject(), QJsonObject()})}) {
    EXPECT_FALSE(ReadRockSoilClipRows(bytes, read)) << bytes.toStdString();
    EXPECT_EQ(read.TargetVersion, 77) << "nothing read";
  }
}

}  // namespace
