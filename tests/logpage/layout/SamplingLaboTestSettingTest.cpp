// The sampling column block and the laboratory-test column block.
#include "Labotestcolumnsetting.h"
#include "Samplingcolumnsetting.h"

#include "LayoutTestSupport.h"

namespace {

TLaboCombineText Group(const QString& name, const QStringList& originals) {
  TLaboCombineText group;
  group.combine_name = name;
  group.originals = originals;
  return group;
}

TEST(SamplingColumnSetting, NewBlockHoldsTheDefaultsAndWritesThemInOrder) {
  TSamplingColumnSetting block;
  EXPECT_EQ(block.symbols, DefaultSamplingMethodSymbols());
  block.symbols.resize(1);
  EXPECT_EQ(Written(block),
            uR"({depth_width=800,sample_no_width=900,sampleing_method_width=700,symbols=[{symbol="-",method="標準貫入試験による"}]})"_s);
  block.symbols.clear();
  EXPECT_EQ(Written(block), uR"({depth_width=800,sample_no_width=900,sampleing_method_width=700,symbols=[]})"_s);
}

TEST(SamplingColumnSetting, SymbolsComeFromObjectsOrElseTheFiveDefaults) {
  const struct {
    const char* json;
    TBoringSymbolList symbols;
  } cases[] = {
      {R"({"symbols": []})", DefaultSamplingMethodSymbols()},
      {R"({"symbols": {"symbol": "X", "method": "手"}})", DefaultSamplingMethodSymbols()},
      {R"({"depth_width": 500})", DefaultSamplingMethodSymbols()},
      {R"({"symbols": [1, "T", []]})", DefaultSamplingMethodSymbols()},
      {R"({"symbols": [{"symbol": "X", "method": "手"}, 5, {}]})", {TBoringSymbol(u"X"_s, u"手"_s), TBoringSymbol()}},
  };
  for (const auto& c : cases) {
    TSamplingColumnSetting block;
    block.sample_no_width = 1000;
    block.symbols = {TBoringSymbol(u"旧"_s, u"旧方法"_s)};
    ASSERT_TRUE(ReadFrom(block, c.json)) << c.json;
    EXPECT_EQ(block.symbols, c.symbols) << c.json;
    EXPECT_EQ(block.sample_no_width, 1000) << c.json;
  }
}

TEST(SamplingColumnSetting, WrittenBlockReadsBackAndNoObjectChangesNothing) {
  TSamplingColumnSetting block;
  block.depth_width = 650;
  block.sampleing_method_width = 1200;
  block.symbols = {TBoringSymbol(u"F"_s, u"フォイルサンプラーによる"_s), TBoringSymbol(u"-"_s, u"標準貫入試験による"_s),
                   TBoringSymbol(u"F"_s, u"フォイルサンプラーによる"_s)};
  TZrJsonObject json;
  ASSERT_TRUE(block.WriteJson(&json));
  TSamplingColumnSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read, block);
  EXPECT_FALSE(read.ReadJson(nullptr));
  EXPECT_FALSE(read.WriteJson(nullptr));
  EXPECT_THROW(ReadFrom(read, R"({"depth_width": 1, "symbols": [{"symbol": {}}]})"), bool);
  EXPECT_EQ(read, block);
}

TEST(LaboTestColumnSetting, NewBlockHoldsTheBuiltInNames) {
  const TLaboTestColumnSetting block;
  TLaboShortTextList texts;
  TLaboCombineTextList groups;
  SetDefaultLaboShortTexts(texts);
  SetDefaultLaboCombineTexts(groups);
  EXPECT_EQ(block.text_method, 0);
  EXPECT_EQ(block.short_texts, texts);
  EXPECT_EQ(block.combine_texts, groups);
  EXPECT_FALSE(block.show_range);
  EXPECT_FALSE(block.double_column);
}

TEST(LaboTestColumnSetting, TextMethodIsSetOnEveryRead) {
  const struct {
    const char* json;
    std::int32_t method;
    const char16_t* written;
  } cases[] = {
      {R"({"text_method": "short"})", 1, u"short"},
      {R"({"text_method": "combine"})", 2, u"combine"},
      {R"({"text_method": "Short"})", 0, u"original"},
      {"{}", 0, u"original"},
  };
  for (const auto& c : cases) {
    TLaboTestColumnSetting block;
    block.text_method = 2;
    ASSERT_TRUE(ReadFrom(block, c.json)) << c.json;
    EXPECT_EQ(block.text_method, c.method) << c.json;
    TZrJsonObject json;
    ASSERT_TRUE(block.WriteJson(&json));
    EXPECT_EQ(json.ReadString(u"text_method"_s, QString()), QString::fromUtf16(c.written)) << c.json;
  }
}

TEST(LaboTestColumnSetting, EmptyListsAreRefilledWithTheirDefaults) {
  TLaboTestColumnSetting defaults;
  TLaboTestColumnSetting block;
  block.short_texts = {TLaboShortText(u"旧"_s, u"旧試験"_s)};
  block.combine_texts = {Group(u"旧群"_s, {u"A"_s})};
  ASSERT_TRUE(ReadFrom(block, R"({"short_texts": [], "show_range": true})"));
  EXPECT_EQ(block.short_texts, defaults.short_texts);
  EXPECT_EQ(block.combine_texts, defaults.combine_texts);
  EXPECT_TRUE(block.show_range);
  ASSERT_TRUE(ReadFrom(block, R"({"short_texts": [3, {"short_name": "密度"}],
                                  "combine_texts": [{"originals": [{"test_name": ""}], "combine_name": "空"}]})"));
  EXPECT_EQ(block.short_texts, TLaboShortTextList{TLaboShortText(u"密度"_s)});
  EXPECT_EQ(block.combine_texts, TLaboCombineTextList{Group(u"空"_s, {})});
  EXPECT_TRUE(block.show_range);
}

TEST(LaboTestColumnSetting, ClearUsedMarksClearsOnlyTheMarks) {
  TLaboTestColumnSetting block;
  block.text_method = 1;
  block.short_texts[0].used = block.short_texts[63].used = true;
  block.combine_texts[1].used = true;
  TLaboTestColumnSetting expected;
  expected.text_method = 1;
  block.ClearUsedMarks();
  EXPECT_EQ(block, expected);
}

TEST(LaboTestColumnSetting, WrittenBlockReadsBackWithTheSameListsUnused) {
  TLaboTestColumnSetting block;
  block.text_method = 2;
  block.double_column = true;
  block.short_texts = {TLaboShortText(u"含水"_s, u"土の含水比試験"_s), TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s)};
  block.short_texts[1].used = true;
  std::reverse(block.combine_texts.begin(), block.combine_texts.end());
  block.combine_texts[0].used = true;
  TZrJsonObject json;
  ASSERT_TRUE(block.WriteJson(&json));
  ASSERT_EQ(json.Count(), 5);
  EXPECT_EQ(Dump(*json.Item(1)), uR"(short_texts=[{short_name="含水",original="土の含水比試験"},{short_name="密度",original="土粒子の密度試験"}])"_s);
  EXPECT_EQ(Dump(*json.Item(3)), u"show_range=false"_s);
  EXPECT_EQ(Dump(*json.Item(4)), u"double_column=true"_s);
  TLaboTestColumnSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  block.ClearUsedMarks();
  EXPECT_EQ(read, block);
}

TEST(LaboTestColumnSetting, NoObjectOrAContainerChangesNothing) {
  TLaboTestColumnSetting block;
  block.text_method = 1;
  const TLaboTestColumnSetting before = block;
  EXPECT_FALSE(block.ReadJson(nullptr));
  EXPECT_FALSE(block.WriteJson(nullptr));
  EXPECT_THROW(ReadFrom(block, R"({"text_method": "combine", "short_texts": [{"original": ["x"]}]})"), bool);
  EXPECT_EQ(block, before);
}

}  // namespace
