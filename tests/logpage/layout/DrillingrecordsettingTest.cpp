// The four drilling-record column blocks: drilling information, date and water, wall
// protection, measuring equipment.
#include "Dateswatercolumnsetting.h"
#include "Drillinginfocolumnsetting.h"
#include "Measuringequipmentcolumnsetting.h"
#include "Poreprotectioncolumnsetting.h"

#include "LayoutTestSupport.h"

namespace {

// The text pins both the default values and the order of the keys. A new measuring block starts
// with five symbols, whereas the other blocks hold only flags, widths and a unit.
TEST(DrillingRecordSettings, DefaultsWriteInReadingOrder) {
  const struct {
    QString written, expected;
  } cases[] = {
      {Written(TDrillingInfoColumnSetting()),
       u"{show_date=false,show_speed=false,show_pore_size_protection=false,show_tube_and_bit=true,"
       u"show_pressure=false,show_rotation=false,show_source_pressure=false,show_source_volumne=true,"
       u"show_drai_volume=true,use_short_name=true,width=0,column_width=400,allow_bottom_down=false,"
       u"drilling_unit=\"MPa\"}"_s},
      {Written(TDatesWaterColumnSetting()), u"{width=0,date_width=800,water_level_width=900,casing_width=900}"_s},
      {Written(TPoreProtectionColumnSetting()),
       u"{width=0,pore_width=600,protection_method_width=600,reason_width=800}"_s},
      {Written(TMeasuringEquipmentColumnSetting()),
       u"{symbols=[{symbol=\"歪\",method=\"パイプひずみ計\"},{symbol=\"傾\",method=\"孔内傾斜計\"},"
       u"{symbol=\"伸\",method=\"垂直伸縮計、多層移動量計\"},{symbol=\"水\",method=\"地下水位計\"},"
       u"{symbol=\"間\",method=\"間隙水圧計\"}]}"_s},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}

// The unit does not follow the rule that a missing key keeps the old value: each read of an object
// sets it, and a missing or unknown word gives duMPa. The comparison is case-sensitive, so "KN" is
// unknown and ends as MPa, not kN.
TEST(DrillingRecordSettings, DrillingUnitSetOnEveryRead) {
  const struct {
    const char* json;
    std::int32_t unit;
    const char16_t* written;
  } cases[] = {
      {R"({"drilling_unit": "kN"})", duKN, u"kN"},
      {R"({"drilling_unit": "kPa"})", duKPa, u"kPa"},
      {R"({"drilling_unit": "kgf"})", duKgf, u"kgf"},
      {R"({"drilling_unit": "mpa"})", duMPa, u"MPa"},
      {R"({"drilling_unit": "KN"})", duMPa, u"MPa"},
      {"{}", duMPa, u"MPa"},
  };
  for (const auto& c : cases) {
    TDrillingInfoColumnSetting drilling;
    // Neither the fallback nor the default, so a unit left over from before the read would show in
    // the rows that expect duMPa.
    drilling.drilling_unit = duKgf;
    drilling.width = 1234;  // taken as stored, never recomputed from the flags
    ASSERT_TRUE(ReadFrom(drilling, c.json));
    EXPECT_EQ(drilling.drilling_unit, c.unit) << c.json;
    EXPECT_EQ(drilling.width, 1234) << c.json;
    TZrJsonObject json;
    ASSERT_TRUE(drilling.WriteJson(&json));
    // Writing goes by the stored number, not the text that was read, so "mpa" comes back out as
    // "MPa".
    EXPECT_EQ(json.ReadString(u"drilling_unit"_s, QString()), QString::fromUtf16(c.written)) << c.json;
  }
}

// A read replaces the whole list. With the key missing, or holding an object instead of an array,
// the list ends up empty and the default symbols do not return. Inside an array, entries that are
// not objects are skipped, while an object without a symbol is kept with an empty one, so the five
// entries of the last row give two.
TEST(DrillingRecordSettings, MeasuringSymbolsAreNotRefilled) {
  const struct {
    const char* json;
    TBoringSymbolList expected;
  } cases[] = {
      {R"({"symbols": []})", {}},
      {"{}", {}},
      {R"({"symbols": {"symbol": "T"}})", {}},
      {R"({"symbols": [{"symbol": "傾", "method": "孔内傾斜計"}, 3, "x", [], {"method": "地下水位計"}]})",
       {TBoringSymbol(u"傾"_s, u"孔内傾斜計"_s), TBoringSymbol(QString(), u"地下水位計"_s)}},
  };
  for (const auto& c : cases) {
    // A new block holds the default symbols, so the empty results prove that the read cleared
    // them.
    TMeasuringEquipmentColumnSetting measuring;
    ASSERT_TRUE(ReadFrom(measuring, c.json));
    EXPECT_EQ(measuring.symbols, c.expected) << c.json;
  }
  TMeasuringEquipmentColumnSetting measuring;
  EXPECT_FALSE(measuring.ReadJson(nullptr));
  EXPECT_EQ(measuring.symbols, DefaultMeasuringEquipmentSymbols());
  // The first entry is good and the second throws. The list must still be the default one
  // afterwards, so entries may not be added to the block's own list while reading.
  EXPECT_THROW(ReadFrom(measuring, R"({"symbols": [{"symbol": "X"}, {"symbol": {}}]})"), bool);
  EXPECT_EQ(measuring.symbols, DefaultMeasuringEquipmentSymbols());
}

// An emptied list is written as an empty array, which the reads above turn back into an empty
// list, so a user's removal of all symbols survives saving.
TEST(DrillingRecordSettings, EmptyListWritesEmptyArray) {
  TMeasuringEquipmentColumnSetting measuring;
  measuring.symbols.clear();
  EXPECT_EQ(Written(measuring), u"{symbols=[]}"_s);
}

TEST(DrillingRecordSettings, PartialObjectsKeepTheRest) {
  TDatesWaterColumnSetting dates;
  ASSERT_TRUE(ReadFrom(dates, R"({"casing_width": 1000, "width": 2700})"));
  // The initialiser follows the order of writing: width, date, water level, casing. Only the first
  // and last come from the object.
  EXPECT_EQ(dates, (TDatesWaterColumnSetting{2700, 800, 900, 1000}));
  TPoreProtectionColumnSetting pore;
  ASSERT_TRUE(ReadFrom(pore, R"({"pore_width": "650"})"));
  // The text "650" is converted to a number, and the total width stays 0 although one of its parts
  // changed.
  EXPECT_EQ(pore, (TPoreProtectionColumnSetting{0, 650, 600, 800}));
  TDrillingInfoColumnSetting drilling;
  ASSERT_TRUE(ReadFrom(drilling, R"({"show_date": true, "show_drai_volume": false, "column_width": 350})"));
  TDrillingInfoColumnSetting expected;
  expected.show_date = true;
  expected.show_drai_volume = false;
  expected.column_width = 350;
  EXPECT_EQ(drilling, expected);
}

TEST(DrillingRecordSettings, WrittenBlocksReadBack) {
  TDrillingInfoColumnSetting drilling;
  // Every flag and width is turned away from its default, so a key missing from either the writer
  // or the reader makes the comparison fail.
  drilling.show_date = drilling.show_speed = drilling.show_pore_size_protection = true;
  drilling.show_tube_and_bit = false;
  drilling.show_pressure = drilling.show_rotation = drilling.show_source_pressure = true;
  drilling.show_source_volumne = drilling.show_drai_volume = drilling.use_short_name = false;
  drilling.width = 3000;
  drilling.column_width = 500;
  drilling.allow_bottom_down = true;
  // Goes through each unit, since every one has its own word in the file.
  for (std::int32_t unit : {duMPa, duKPa, duKN, duKgf}) {
    drilling.drilling_unit = unit;
    TZrJsonObject json;
    ASSERT_TRUE(drilling.WriteJson(&json));
    TDrillingInfoColumnSetting read;
    ASSERT_TRUE(read.ReadJson(&json));
    EXPECT_EQ(read, drilling) << unit;
  }
  // The second argument is taken by value and serves as the fresh block to read into.
  auto readBack = [](const auto& block, auto read) {
    TZrJsonObject json;
    EXPECT_TRUE(block.WriteJson(&json));
    EXPECT_TRUE(read.ReadJson(&json));
    return read == block;
  };
  EXPECT_TRUE(readBack(TDatesWaterColumnSetting{2600, 866, 866, 868}, TDatesWaterColumnSetting()));
  // The negative width must come back unchanged: neither writing nor reading clamps it.
  EXPECT_TRUE(readBack(TPoreProtectionColumnSetting{1000, 600, 600, -200}, TPoreProtectionColumnSetting()));
  TMeasuringEquipmentColumnSetting measuring;
  // The middle entry has neither symbol nor method, yet it must survive, because it is still an
  // object in the array.
  measuring.symbols = {TBoringSymbol(u"水"_s, u"地下水位計"_s), TBoringSymbol(QString(), QString()),
                       TBoringSymbol(u"歪"_s, u"パイプひずみ計"_s)};
  EXPECT_TRUE(readBack(measuring, TMeasuringEquipmentColumnSetting()));
}

TEST(DrillingRecordSettings, NoObjectChangesNothing) {
  TDrillingInfoColumnSetting drilling;
  TDatesWaterColumnSetting dates;
  TPoreProtectionColumnSetting pore;
  drilling.drilling_unit = duKN;
  dates.width = pore.width = 5;
  EXPECT_FALSE(drilling.ReadJson(nullptr));
  EXPECT_FALSE(dates.ReadJson(nullptr));
  EXPECT_FALSE(pore.ReadJson(nullptr));
  EXPECT_FALSE(drilling.WriteJson(nullptr));
  EXPECT_FALSE(dates.WriteJson(nullptr));
  EXPECT_FALSE(pore.WriteJson(nullptr));
  EXPECT_FALSE(TMeasuringEquipmentColumnSetting().WriteJson(nullptr));
  EXPECT_EQ(drilling.drilling_unit, duKN);
  // Both widths were set to 5, so 10 means that neither was touched.
  EXPECT_EQ(dates.width + pore.width, 10);
  // The date flag is fine by itself, but the bad unit makes the read throw, and the flag must then
  // stay false.
  EXPECT_THROW(ReadFrom(drilling, R"({"show_date": true, "drilling_unit": {}})"), bool);
  EXPECT_FALSE(drilling.show_date);
}

}  // namespace
