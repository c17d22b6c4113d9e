/*
 * Tests the symbol and method pairs used in logs, their two default tables, and the files that
 * store such lists. Loading appends to the list it is given and either adds all accepted entries
 * or changes nothing. Test files supply the accepted and refused inputs, and the saving cases
 * write to a temporary folder.
 */
#include "Boringsymbol.h"

#include "LayoutTestSupport.h"
#include "Zrerror.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString SymbolFile(const char* name) { return ZrTestDataPath(u"layout/symbols/"_s + QString::fromUtf8(name)); }

// The T entry also occurs in version-key.vlvsym, so that case shows that loading does not merge
// equal pairs with existing ones.
TBoringSymbolList Existing() { return {TBoringSymbol(u"X"_s, u"既存"_s), TBoringSymbol(u"T"_s, u"シンウォールサンプラーによる"_s)}; }

class SymbolSet : public ::testing::Test {
 protected:
  // Cleared before and after each test, so errors left by a refused file do not carry over into
  // another test.
  void SetUp() override { ClearErrors(); }
  void TearDown() override { ClearErrors(); }
  QTemporaryDir FDir;
};

TEST(BoringSymbol, ReadKeepsAbsentTextsAndWriteGivesBoth) {
  TBoringSymbol symbol(u"S"_s, u"method"_s);
  ASSERT_TRUE(ReadFrom(symbol, R"({"symbol": "Tr"})"));
  EXPECT_EQ(symbol, TBoringSymbol(u"Tr"_s, u"method"_s));
  ASSERT_TRUE(ReadFrom(symbol, R"({"method": 12})"));
  EXPECT_EQ(symbol, TBoringSymbol(u"Tr"_s, u"12"_s));
  EXPECT_FALSE(symbol.ReadJson(nullptr));
  EXPECT_EQ(Written(symbol), uR"({symbol="Tr",method="12"})"_s);
  EXPECT_FALSE(symbol.WriteJson(nullptr));
  // The valid "A" must not be stored when the method throws. Both texts therefore have to be
  // converted before either field is assigned.
  EXPECT_THROW(ReadFrom(symbol, R"({"symbol": "A", "method": []})"), bool);
  EXPECT_EQ(symbol, TBoringSymbol(u"Tr"_s, u"12"_s));
}

TEST(BoringSymbol, DefaultTablesHoldFiveRowsInOrder) {
  const TBoringSymbolList sampling = {
      TBoringSymbol(u"-"_s, u"標準貫入試験による"_s),       TBoringSymbol(u"T"_s, u"シンウォールサンプラーによる"_s),
      TBoringSymbol(u"D"_s, u"デニソンサンプラーによる"_s), TBoringSymbol(u"Tr"_s, u"トリプルサンプラーによる"_s),
      TBoringSymbol(u"F"_s, u"フォイルサンプラーによる"_s),
  };
  const TBoringSymbolList equipment = {
      TBoringSymbol(u"歪"_s, u"パイプひずみ計"_s),           TBoringSymbol(u"傾"_s, u"孔内傾斜計"_s),
      TBoringSymbol(u"伸"_s, u"垂直伸縮計、多層移動量計"_s), TBoringSymbol(u"水"_s, u"地下水位計"_s),
      TBoringSymbol(u"間"_s, u"間隙水圧計"_s),
  };
  EXPECT_EQ(DefaultSamplingMethodSymbols(), sampling);
  EXPECT_EQ(DefaultMeasuringEquipmentSymbols(), equipment);
  // A symbol can be longer than one character, as "Tr" is.
  EXPECT_EQ(DefaultSamplingMethodSymbols()[3].symbol.size(), 2);
  // Each call returns a reference to the same list, not a fresh copy.
  EXPECT_EQ(&DefaultSamplingMethodSymbols(), &DefaultSamplingMethodSymbols());
}

TEST_F(SymbolSet, AcceptedFilesAppendTheirEntriesAfterTheExistingOnes) {
  const struct {
    const char* file;
    TBoringSymbolList appended;
  } cases[] = {
      {"empty-symbols.vlvsym", {}},
      {"no-symbols.vlvsym", {}},
      {"version-key.vlvsym", {TBoringSymbol(u"T"_s, u"シンウォールサンプラーによる"_s)}},
      {"entries.vlvsym",  // {"symbol": "T"}, {}, a string and a number skipped, a duplicate pair
       {TBoringSymbol(u"T"_s), TBoringSymbol(), TBoringSymbol(u"歪"_s, u"パイプひずみ計"_s),
        TBoringSymbol(u"歪"_s, u"パイプひずみ計"_s)}},
  };
  for (const auto& c : cases) {
    TBoringSymbolList list = Existing();
    ASSERT_TRUE(LoadBoringSymbolSet(SymbolFile(c.file), list)) << c.file;
    TBoringSymbolList expected = Existing();
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(list, expected) << c.file;
  }
}

TEST_F(SymbolSet, RefusedFilesAppendNothingAndThrowNothing) {
  for (const char* file : {"version-101.vlvsym", "other-kind.vlvsym", "missing.vlvsym", "truncated.vlvsym",
                           "object-method.vlvsym", "array-symbol.vlvsym"}) {
    TBoringSymbolList list = Existing();
    // Starts as true, so the check below passes only if the call really returned false. If it
    // threw, the value would stay true.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = LoadBoringSymbolSet(SymbolFile(file), list)) << file;
    EXPECT_FALSE(loaded) << file;
    EXPECT_EQ(list, Existing()) << file;
  }
}

TEST_F(SymbolSet, SavedListLoadsBackInOrder) {
  const QString path = FDir.filePath(u"記号.vlvsym"_s);
  TBoringSymbolList list = DefaultMeasuringEquipmentSymbols();
  // An empty symbol, quotes and a backslash have to survive the escaping, and the next line adds a
  // pair the table already has.
  list.push_back(TBoringSymbol(u""_s, u"\"quoted\" \\ text"_s));
  list.push_back(TBoringSymbol(u"歪"_s, u"パイプひずみ計"_s));
  ASSERT_TRUE(SaveBoringSymbolSet(path, list));
  // Starts empty because loading appends; otherwise the comparison would include older entries.
  TBoringSymbolList read;
  ASSERT_TRUE(LoadBoringSymbolSet(path, read));
  EXPECT_EQ(read, list);
}

TEST_F(SymbolSet, EmptyListSavesTheHeaderAndAnEmptyArray) {
  const QString path = FDir.filePath(u"empty.vlvsym"_s);
  ASSERT_TRUE(SaveBoringSymbolSet(path, {}));
  TZrJsonObject json;
  ASSERT_TRUE(json.LoadFromFile(path));
  EXPECT_EQ(Dump(json), uR"({file_type="VB_BORING_SYMBOL_SET",file_version=100,symbols=[]})"_s);
}

TEST_F(SymbolSet, SavingAgainKeepsThePreviousFileAsBackup) {
  const QString path = FDir.filePath(u"set.vlvsym"_s);
  ASSERT_TRUE(SaveBoringSymbolSet(path, DefaultSamplingMethodSymbols()));
  ASSERT_TRUE(SaveBoringSymbolSet(path, {}));
  TBoringSymbolList backup;
  // The backup replaces the extension, so set.vlvsym becomes set.bak. It holds the first save,
  // since the second one wrote an empty list.
  ASSERT_TRUE(LoadBoringSymbolSet(FDir.filePath(u"set.bak"_s), backup));
  EXPECT_EQ(backup, DefaultSamplingMethodSymbols());
}

}  // namespace
