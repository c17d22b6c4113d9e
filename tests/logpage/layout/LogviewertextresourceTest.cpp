#include "Logviewertextresource.h"

#include "LayoutTestSupport.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr QChar kIdeographicSpace(0x3000);

// Text tables are program-wide: every test starts and ends in Japanese, style 0.
class TextResource : public ::testing::Test {
 protected:
  void SetUp() override { Select(1, 0); }
  void TearDown() override { Select(1, 0); }
  static void Select(int language, int style) {
    SetEnglishStyle(style);
    SetOutputLanguage(language);
  }
};

using TRowText = std::function<QString(int)>;

struct TAccessor {
  const char* name;
  TRowText text;
  int rows;
};

std::vector<TAccessor> Accessors() {
  return {
      {"TitleBlock", GetTitleBlockText, 53},
      {"SurveyPurpose", GetSurveyPurposeText, 56},
      {"SurveyTarget", GetSurveyTargetText, 23},
      {"ColumnHeader", GetColumnHeaderText, 121},
      {"OldColumn", [](int i) { return GetOldColumnCaption(i, 2); }, 48},
      {"SlideColumn", GetSlideColumnCaption, 48},
      {"2015Column", [](int i) { return Get2015ColumnCaption(i, 8); }, 48},
      {"ColumnGroup", GetColumnGroupText, 2},
      {"RelativeDensity", GetRelativeDensityText, 5},
      {"SoilHardness", GetSoilHardnessText, 5},
      {"RelativeConsistency", GetRelativeConsistencyText, 5},
      {"BoreProtection", GetBoreProtectionText, 3},
      {"DrillingFluid", GetDrillingFluidText, 5},
      {"SamplingMethod", GetSamplingMethodText, 17},
      {"Sampler", GetSamplerText, 5},
      {"TestName", GetTestNameText, 5},
      {"LegendCaption", GetLegendCaptionText, 15},
      {"SoilLegend", GetSoilLegendText, 53},
      {"FaultZone", GetFaultZoneText, 8},
      {"DensityLegend", GetDensityLegendText, 16},
      {"JudgementLegend", GetJudgementLegendText, 16},
      {"BoreWallLegend", GetBoreWallLegendText, 14},
      {"WaterLegend", GetWaterLegendText, 4},
      {"SamplingLegend", GetSamplingLegendText, 2},
      {"TubeBitLegend", GetTubeBitLegendText, 15},
      {"WallProtectionLegend", GetWallProtectionLegendText, 14},
  };
}

std::vector<QString> AllRows(const TAccessor& accessor) {
  std::vector<QString> rows;
  for (int i = 0; i < accessor.rows; ++i) rows.push_back(accessor.text(i));
  return rows;
}

TEST_F(TextResource, EveryTableHasItsRowCountInEachLanguageAndStyle) {
  for (const TAccessor& accessor : Accessors()) {
    bool lastRowUsed = false;
    for (const auto& [language, style] : {std::pair{1, 0}, std::pair{0, 0}, std::pair{0, 1}}) {
      Select(language, style);
      lastRowUsed = lastRowUsed || !accessor.text(accessor.rows - 1).isEmpty();
      EXPECT_TRUE(accessor.text(accessor.rows).isEmpty()) << accessor.name;
      EXPECT_TRUE(accessor.text(-1).isEmpty()) << accessor.name;
      EXPECT_TRUE(accessor.text(1000000).isEmpty()) << accessor.name;
    }
    EXPECT_TRUE(lastRowUsed) << accessor.name;
  }
}

TEST_F(TextResource, StyleOneDiffersFromStyleZeroExactlyInItsRows) {
  const std::map<std::string, std::set<int>> styled = {
      {"OldColumn", {0, 4, 7, 8, 9, 10, 13, 14, 15, 33, 35}},
      {"SlideColumn", {0, 4, 7, 8, 9, 10, 13, 14, 15, 33, 35}},
      {"2015Column", {0, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 33, 35}},
      {"ColumnHeader", {0, 1, 2}},
  };
  for (const TAccessor& accessor : Accessors()) {
    Select(0, 0);
    const std::vector<QString> style0 = AllRows(accessor);
    Select(0, 1);
    const std::vector<QString> style1 = AllRows(accessor);
    std::set<int> differing;
    for (int i = 0; i < accessor.rows; ++i)
      if (style0[static_cast<std::size_t>(i)] != style1[static_cast<std::size_t>(i)]) differing.insert(i);
    const auto it = styled.find(accessor.name);
    EXPECT_EQ(differing, it == styled.end() ? std::set<int>() : it->second) << accessor.name;
  }
  Select(0, 1);
  EXPECT_EQ(GetOldColumnCaption(15, 2), u"Alteration "_s);
  EXPECT_EQ(GetSlideColumnCaption(4), u"Symbol"_s);
  EXPECT_EQ(Get2015ColumnCaption(12, 8), u"Core shape, spacing"_s);
  EXPECT_TRUE(GetColumnHeaderText(0).isEmpty());
  EXPECT_EQ(GetColumnHeaderText(2), u"S y m b o l"_s);
}

TEST_F(TextResource, StyleTakesEffectAtTheNextLanguageChange) {
  SetOutputLanguage(0);
  EXPECT_EQ(GetOldColumnCaption(0, 2), u"Scale mark"_s);
  SetEnglishStyle(1);
  EXPECT_EQ(GetEnglishStyle(), 1);
  EXPECT_EQ(GetOldColumnCaption(0, 2), u"Scale mark"_s);
  SetOutputLanguage(0);
  EXPECT_EQ(GetOldColumnCaption(0, 2), u"S  c  a  l  e"_s);
  SetEnglishStyle(7);  // any style but 1 is style 0
  SetOutputLanguage(3);
  EXPECT_EQ(GetOldColumnCaption(0, 2), u"Scale mark"_s);
  EXPECT_EQ(GetEnglishStyle(), 7);
}

TEST_F(TextResource, AnyLanguageButOneIsEnglishAndReadsBackAsSet) {
  SetOutputLanguage(2);
  EXPECT_EQ(GetOutputLanguage(), 2);
  EXPECT_EQ(GetTitleBlockText(5), u"BORING NAME"_s);
  EXPECT_EQ(GetMinutesAfterText(), u" min."_s);
  SetOutputLanguage(1);
  EXPECT_EQ(GetOutputLanguage(), 1);
  EXPECT_EQ(GetTitleBlockText(5), u"ボーリング名"_s);
  EXPECT_EQ(GetMinutesAfterText(), u"分後"_s);
}

TEST_F(TextResource, JapaneseIgnoresTheStyle) {
  std::vector<std::vector<QString>> style0;
  for (const TAccessor& accessor : Accessors()) style0.push_back(AllRows(accessor));
  const QString pattern0 = Get2015ColumnCaption(4, 64);
  Select(1, 1);
  std::size_t i = 0;
  for (const TAccessor& accessor : Accessors()) EXPECT_EQ(AllRows(accessor), style0[i++]) << accessor.name;
  EXPECT_EQ(Get2015ColumnCaption(4, 64), pattern0);
  EXPECT_EQ(pattern0, u"工学的地質区分名/現場土質名(模様)"_s);
}

TEST_F(TextResource, LogTitleIsChosenBySingleLogType) {
  const struct {
    int logType;
    const char16_t* ja;
    const char16_t* en;
  } cases[] = {
      {1, u"ボーリング柱状図", u"Borehole Log"},
      {2, u"ボーリング柱状図", u"Boring Log"},
      {8, u"岩盤ボーリング柱状図", u"Borehole Log in Rock Mass"},
      {32, u"土質ボーリング柱状図(標準貫入試験)", u"Boring Log in Soil (for Standard Penetration test)"},
      {128, u"地すべりボーリング柱状図(標準貫入試験)", u"Borehole Log in Landslide (for Standard Penetration test)"},
      {3, u"ボーリング柱状図", u"Borehole Log"},
      {0, u"ボーリング柱状図", u"Borehole Log"},
      {256, u"ボーリング柱状図", u"Borehole Log"},
  };
  for (const auto& c : cases) {
    Select(1, 0);
    EXPECT_EQ(GetLogTitleText(c.logType), QString::fromUtf16(c.ja)) << c.logType;
    Select(0, 1);
    EXPECT_EQ(GetLogTitleText(c.logType), QString::fromUtf16(c.en)) << c.logType;
  }
}

TEST_F(TextResource, HammerDropFlagsCodesOutsideOneToFour) {
  const struct {
    int code;
    const char16_t* ja;
    const char16_t* en;
    bool other;
  } cases[] = {
      {0, u"その他・不明", u"Other/Unknown", true},    {1, u"全自動型", u"Automatic", false},
      {2, u"半自動型", u"Semiautomatic", false},        {3, u"トンビ法", u"Tonbi", false},
      {4, u"コーンプーリー法", u"Cone pully", false},   {5, u"その他・不明", u"Other/Unknown", true},
      {-1, u"その他・不明", u"Other/Unknown", true},
  };
  for (const auto& c : cases) {
    bool other = !c.other;
    Select(1, 0);
    EXPECT_EQ(GetHammerDropText(c.code, other), QString::fromUtf16(c.ja)) << c.code;
    EXPECT_EQ(other, c.other) << c.code;
    other = !c.other;
    Select(0, 0);
    EXPECT_EQ(GetHammerDropText(c.code, other), QString::fromUtf16(c.en)) << c.code;
    EXPECT_EQ(other, c.other) << c.code;
  }
}

TEST_F(TextResource, OldRockLogHasItsOwnLayerNameCaption) {
  EXPECT_EQ(GetOldColumnCaption(5, 1), u"岩　 種 　区 　分"_s);
  EXPECT_EQ(GetOldColumnCaption(5, 2), u"土 　質 　区 　分"_s);
  EXPECT_EQ(GetOldColumnCaption(4, 1), u"柱　　　状　　　図"_s);
  for (int style : {0, 1}) {
    Select(0, style);
    EXPECT_EQ(GetOldColumnCaption(5, 1), u"Geoligical classification"_s);
    EXPECT_EQ(GetOldColumnCaption(5, 2), u"Soil classification"_s);
  }
}

TEST_F(TextResource, Captions2015OfPatternAndLayerNameFollowTheLogType) {
  const struct {
    int kind, logType;
    const char16_t* ja;
    const char16_t* en0;
    const char16_t* en1;
  } cases[] = {
      {4, 64, u"工学的地質区分名/現場土質名(模様)", u"Geological devision/Site soil name(pat.)", u"S y m b o l"},
      {4, 8, u"工学的地質区分名(模様)", u"Geological classification based on engineering properties (sym.)",
       u"S  y  m  b  o  l"},
      {4, 16, u"現 場 土 質 名　(模様)", u"Site soil name　(pat.)", u"S y m b o l"},
      {4, 0, u"工学的地質区分名/現場土質名(模様)", u"Geological devision/Site soil name(pat.)", u"S y m b o l"},
      {5, 32, u"現 場 土 質 名", u"Site soil name", u"Site soil name"},
      {5, 8, u"工学的地質区分名", u"Geological classification based on engineering properties",
       u"Geological classifications"},
      {5, 128, u"工学的地質区分名/現場土質名", u"Geological devision/Site soil name", u"Geological devision/Site soil name"},
      {6, 64, u"地盤材料の工学的分類", u"Clasiffication of geomaterials", u"Clasiffication of geomaterials"},
  };
  for (const auto& c : cases) {
    Select(1, 0);
    EXPECT_EQ(Get2015ColumnCaption(c.kind, c.logType), QString::fromUtf16(c.ja)) << c.kind << "/" << c.logType;
    Select(0, 0);
    EXPECT_EQ(Get2015ColumnCaption(c.kind, c.logType), QString::fromUtf16(c.en0)) << c.kind << "/" << c.logType;
    Select(0, 1);
    EXPECT_EQ(Get2015ColumnCaption(c.kind, c.logType), QString::fromUtf16(c.en1)) << c.kind << "/" << c.logType;
  }
}

TEST_F(TextResource, BlanksAndMisspellingsArePartOfTheTexts) {
  // Japanese, built unit by unit where blanks count.
  EXPECT_EQ(GetOldColumnCaption(0, 2), u"標"_s + QString(7, kIdeographicSpace) + u"尺"_s);
  EXPECT_EQ(GetOldColumnCaption(46, 2), u"備"_s + QString(13, u' ') + u"考"_s);
  EXPECT_EQ(Get2015ColumnCaption(46, 8), u"備"_s + QString(16, u' ') + u"考"_s);
  EXPECT_EQ(GetSlideColumnCaption(46), u"備"_s + QString(4, u' ') + u"考"_s);
  EXPECT_EQ(GetOldColumnCaption(23, 2), u" 地 質 時 代 区 分"_s);
  const QString blows = GetColumnHeaderText(30);
  ASSERT_EQ(blows.size(), 10);
  EXPECT_EQ(blows[0], kIdeographicSpace);
  EXPECT_EQ(blows[1], u' ');
  EXPECT_EQ(blows.mid(2), u"回  の 貫入量"_s);
  const QString rock = GetOldColumnCaption(5, 1);
  EXPECT_EQ(rock, u"岩"_s + kIdeographicSpace + u" 種 "_s + kIdeographicSpace + u"区 "_s + kIdeographicSpace + u"分"_s);
  EXPECT_EQ(Get2015ColumnCaption(31, 8), u"コ 　 ア  　写  　真"_s);
  EXPECT_EQ(GetTitleBlockText(13), u"北   緯"_s);
  // English, style 0.
  Select(0, 0);
  EXPECT_EQ(GetOldColumnCaption(9, 2), u"Degree of Wlteration"_s);
  EXPECT_EQ(GetOldColumnCaption(15, 2), u"Degree of hydrothermal alteration "_s);
  EXPECT_EQ(GetOldColumnCaption(3, 2), u"D  e  p  t  h"_s);
  EXPECT_EQ(Get2015ColumnCaption(4, 16), u"Site soil name"_s + kIdeographicSpace + u"(pat.)"_s);
  EXPECT_EQ(Get2015ColumnCaption(38, 8), u"Returned warter rate"_s);
  EXPECT_EQ(GetColumnHeaderText(20), u"Standard "_s);
  EXPECT_EQ(GetColumnHeaderText(38), u" - "_s);
  EXPECT_EQ(GetSurveyPurposeText(18), u"dum"_s);
  EXPECT_EQ(GetTitleBlockText(4), u"OBJECTIOVES/TAGET"_s);
  EXPECT_EQ(GetLegendCaptionText(13), u"\"Boring column diagram preparation procedure(draft)\"1999ver. added"_s);
  EXPECT_EQ(GetLegendCaptionText(14),
            u"\"Borhole log description and boring-core handling-storage manual(draft)\"2015ver."_s);
}

TEST_F(TextResource, EmptyRowsGiveTheEmptyText) {
  const struct {
    const char* name;
    TRowText text;
    int row;
    bool emptyJa, emptyEn;
  } cases[] = {
      {"OldColumn 21", [](int i) { return GetOldColumnCaption(i, 2); }, 21, true, true},
      {"2015Column 32", [](int i) { return Get2015ColumnCaption(i, 8); }, 32, true, true},
      {"SlideColumn 47", GetSlideColumnCaption, 47, true, false},
      {"ColumnHeader 5", GetColumnHeaderText, 5, true, false},
      {"ColumnHeader 36", GetColumnHeaderText, 36, false, true},
      {"TitleBlock 52", GetTitleBlockText, 52, false, true},
  };
  for (const auto& c : cases) {
    Select(1, 0);
    const QString ja = c.text(c.row);
    EXPECT_EQ(ja.isEmpty(), c.emptyJa) << c.name;
    Select(0, 0);
    EXPECT_EQ(c.text(c.row).isEmpty(), c.emptyEn) << c.name;
  }
  Select(0, 0);
  EXPECT_EQ(GetSlideColumnCaption(47), u"Core image"_s);
  EXPECT_EQ(GetColumnHeaderText(5), u"core pieces"_s);
}

}  // namespace
