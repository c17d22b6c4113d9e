// Laboratory-test short names and groups: the built-in tables, the element forms and the two
// set files.
#include "Labotestutil.h"

#include "LayoutTestSupport.h"
#include "Zrerror.h"

#include <QTemporaryDir>

namespace {

QString LaboFile(const char* name) { return ZrTestDataPath(u"layout/labo/"_s + QString::fromUtf8(name)); }

TLaboShortTextList TwoShortTexts() {
  return {TLaboShortText(u"既存"_s, u"既存の試験"_s), TLaboShortText(u"一軸"_s, u"土の一軸圧縮試験"_s)};
}

TLaboCombineText Group(const QString& name, const QStringList& originals) {
  TLaboCombineText group;
  group.combine_name = name;
  group.originals = originals;
  return group;
}

class LaboTextSet : public ::testing::Test {
 protected:
  void SetUp() override { ClearErrors(); }
  void TearDown() override { ClearErrors(); }
  QTemporaryDir FDir;
};

TEST(LaboShortTexts, DefaultsReplaceAnyListByTheSixtyFourRowsUnused) {
  TLaboShortTextList list = TwoShortTexts();
  list.front().used = true;
  ASSERT_TRUE(SetDefaultLaboShortTexts(list));
  ASSERT_EQ(list.size(), 64u);
  const struct {
    int row;
    const char16_t* shortName;
    const char16_t* original;
  } rows[] = {
      {1, u"密度", u"土粒子の密度試験"},
      {49, u"三軸(岩CU)", u"軟岩の圧密非排水(CU)三軸圧縮試験"},
      {50, u"三軸(岩CUb)", u"軟岩の圧密非排水(CUb)三軸圧縮試験"},
      {62, u"透水性能(面)", u"ジオテキスタイル及びその関連製品の面内方向通水性能試験"},
      {64, u"引き抜き", u"ジオシンセティックスの土中引抜き試験"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(list[r.row - 1], TLaboShortText(QString::fromUtf16(r.shortName), QString::fromUtf16(r.original)))
        << r.row;
  }
  for (const TLaboShortText& text : list) EXPECT_FALSE(text.used) << text.short_name.toStdString();
  EXPECT_EQ(list[5].original, u"土の液性限界\u30FB塑性限界試験"_s);  // the katakana middle dot
  EXPECT_EQ(list, DefaultLaboShortTexts());
}

TEST(LaboCombineTexts, DefaultsAreThreeGroupsOfBuiltInNames) {
  TLaboCombineTextList list = {Group(u"旧"_s, {u"A"_s})};
  list.front().used = true;
  ASSERT_TRUE(SetDefaultLaboCombineTexts(list));
  const TLaboCombineTextList expected = {
      Group(u"物理1"_s, {u"土粒子の密度試験"_s, u"土の含水比試験"_s, u"土の粒度試験"_s}),
      Group(u"物理2"_s, {u"土粒子の密度試験"_s, u"土の含水比試験"_s, u"土の粒度試験"_s, u"土の細粒分含有率試験"_s,
                         u"土の液性限界・塑性限界試験"_s}),
      Group(u"力学"_s, {u"土の一軸圧縮試験"_s, u"土の段階載荷による圧密試験"_s}),
  };
  EXPECT_EQ(list, expected);
  for (const TLaboCombineText& group : list) {
    for (const QString& name : group.originals) {
      EXPECT_TRUE(std::any_of(DefaultLaboShortTexts().begin(), DefaultLaboShortTexts().end(),
                              [&](const TLaboShortText& text) { return text.original == name; }))
          << name.toStdString();
    }
  }
  EXPECT_TRUE(ClearLaboCombineTexts(list).empty());
}

// Each case reads one record from a prefilled state and shows what it then writes.
TEST(LaboTextElements, ReadOverThePreviousStateAndWriteBothKeys) {
  const struct {
    bool group;
    const char* json;
    const char16_t* written;
  } cases[] = {
      {false, R"({"short_name": "密度"})", uR"({short_name="密度",original="旧試験"})"},
      {false, "{}", uR"({short_name="旧",original="旧試験"})"},
      {false, R"({"original": 12, "used": true})", uR"({short_name="旧",original="12"})"},
      {true, R"({"originals": [{"test_name": ""}, 3, {"test_name": "土の粒度試験"}, {}]})",
       uR"({originals=[{test_name="土の粒度試験"}],combine_name="旧群"})"},
      {true, R"({"combine_name": "力学"})", uR"({originals=[],combine_name="力学"})"},
      {true, R"({"originals": {"test_name": "土の粒度試験"}, "combine_name": ""})", uR"({originals=[],combine_name=""})"},
  };
  for (const auto& c : cases) {
    TLaboShortText text(u"旧"_s, u"旧試験"_s);
    TLaboCombineText group = Group(u"旧群"_s, {u"A"_s, u"B"_s});
    group.used = text.used = true;
    const TZrJsonObject json = JsonOf(c.json);
    ASSERT_TRUE(c.group ? group.ReadJson(&json) : text.ReadJson(&json)) << c.json;
    EXPECT_EQ(c.group ? Written(group) : Written(text), QString::fromUtf16(c.written)) << c.json;
    EXPECT_TRUE(c.group ? group.used : text.used) << c.json;
  }
  EXPECT_EQ(Written(TLaboShortText()), uR"({short_name="",original=""})"_s);
  EXPECT_EQ(Written(Group(QString(), {u""_s, u"X"_s})), uR"({originals=[{test_name=""},{test_name="X"}],combine_name=""})"_s);
}

TEST(LaboTextElements, NoObjectOrAContainerTextChangesNothing) {
  TLaboShortText text(u"旧"_s, u"旧試験"_s);
  TLaboCombineText group = Group(u"旧群"_s, {u"A"_s});
  EXPECT_FALSE(text.ReadJson(nullptr));
  EXPECT_FALSE(text.WriteJson(nullptr));
  EXPECT_FALSE(group.ReadJson(nullptr));
  EXPECT_FALSE(group.WriteJson(nullptr));
  EXPECT_THROW(ReadFrom(text, R"({"short_name": "新", "original": []})"), bool);
  EXPECT_THROW(ReadFrom(group, R"({"originals": [{"test_name": "B"}], "combine_name": {}})"), bool);
  EXPECT_EQ(text, TLaboShortText(u"旧"_s, u"旧試験"_s));
  EXPECT_EQ(group, Group(u"旧群"_s, {u"A"_s}));
}

TEST(LaboTextElements, CopiesKeepTheUsedMark) {
  TLaboShortText text(u"密度"_s, u"土粒子の密度試験"_s);
  text.used = true;
  TLaboCombineText group = Group(u"力学"_s, {u"土の一軸圧縮試験"_s});
  group.used = true;
  const TLaboShortText copied = text;
  TLaboCombineText assigned;
  assigned = group;
  EXPECT_TRUE(copied.used);
  EXPECT_TRUE(assigned.used);
  EXPECT_EQ(assigned, group);
}

TEST_F(LaboTextSet, AcceptedShortNameSetsAppendAfterTheExistingEntries) {
  const struct {
    const char* file;
    TLaboShortTextList appended;
  } cases[] = {
      {"short-three.vlvlsnset",  // an entry, an empty one and a repeat of the first
       {TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s), TLaboShortText(),
        TLaboShortText(u"密度"_s, u"土粒子の密度試験"_s)}},
      {"short-number-between.vlvlsnset",  // "version" 100; a number between two objects
       {TLaboShortText(u"一軸"_s), TLaboShortText(QString(), u"土の一軸圧縮試験"_s)}},
      {"short-no-array.vlvlsnset", {}},  // "short_texts" is an object
  };
  for (const auto& c : cases) {
    TLaboShortTextList list = TwoShortTexts();
    ASSERT_TRUE(LoadLaboShortTextSet(LaboFile(c.file), list)) << c.file;
    TLaboShortTextList expected = TwoShortTexts();
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(list, expected) << c.file;
  }
}

TEST_F(LaboTextSet, RefusedFilesAppendNothingAndThrowNothing) {
  for (const char* file : {"short-version-101.vlvlsnset", "short-other-kind.vlvlsnset", "short-array-name.vlvlsnset",
                           "short-truncated.vlvlsnset", "missing.vlvlsnset", "combine-groups.vlvlcnset"}) {
    TLaboShortTextList list = TwoShortTexts();
    bool loaded = true;
    EXPECT_NO_THROW(loaded = LoadLaboShortTextSet(LaboFile(file), list)) << file;
    EXPECT_FALSE(loaded) << file;
    EXPECT_EQ(list, TwoShortTexts()) << file;
  }
  for (const char* file : {"combine-object-name.vlvlcnset", "combine-as-short.vlvlcnset", "short-three.vlvlsnset"}) {
    TLaboCombineTextList list = {Group(u"既存"_s, {u"A"_s})};
    bool loaded = true;
    EXPECT_NO_THROW(loaded = LoadLaboCombineTextSet(LaboFile(file), list)) << file;
    EXPECT_FALSE(loaded) << file;
    EXPECT_EQ(list, TLaboCombineTextList{Group(u"既存"_s, {u"A"_s})}) << file;
  }
}

TEST_F(LaboTextSet, GroupSetAppendsEmptyGroupsAsRead) {
  TLaboCombineTextList list = {Group(u"既存"_s, {u"A"_s})};
  ASSERT_TRUE(LoadLaboCombineTextSet(LaboFile("combine-groups.vlvlcnset"), list));
  const TLaboCombineTextList expected = {
      Group(u"既存"_s, {u"A"_s}),
      Group(QString(), {}),
      Group(u"力学"_s, {u"土の一軸圧縮試験"_s, u"土の一軸圧縮試験"_s}),
  };
  EXPECT_EQ(list, expected);
}

TEST_F(LaboTextSet, BuiltInShortNamesSaveAsSixtyFourObjectsInOrder) {
  const QString path = FDir.filePath(u"短縮名.vlvlsnset"_s);
  ASSERT_TRUE(SaveLaboShortTextSet(path, DefaultLaboShortTexts()));
  TZrJsonObject json;
  ASSERT_TRUE(json.LoadFromFile(path));
  ASSERT_EQ(json.Count(), 3);
  EXPECT_EQ(Dump(*json.Item(0)), uR"(file_type="VB_LABO_SHORT_TEXT_SET")"_s);
  EXPECT_EQ(Dump(*json.Item(1)), uR"(file_version=100)"_s);
  const TZrJsonArray* elements = json.ReadArray(u"short_texts"_s);
  ASSERT_TRUE(elements);
  ASSERT_EQ(elements->Count(), 64);
  for (int i = 0; i < 64; ++i) {
    const TLaboShortText& row = DefaultLaboShortTexts()[i];
    EXPECT_EQ(Dump(*elements->Item(i)), u"{short_name=\""_s + row.short_name + u"\",original=\""_s + row.original + u"\"}"_s);
  }
}

TEST_F(LaboTextSet, SavedListsLoadBackUnusedWithoutEmptyTestNames) {
  TLaboShortTextList texts = DefaultLaboShortTexts();
  texts[3].used = true;
  texts.push_back(TLaboShortText(QString(), u"\"quoted\" \\ text"_s));
  const QString shortPath = FDir.filePath(u"texts.vlvlsnset"_s);
  ASSERT_TRUE(SaveLaboShortTextSet(shortPath, texts));
  TLaboShortTextList readTexts;
  ASSERT_TRUE(LoadLaboShortTextSet(shortPath, readTexts));
  texts[3].used = false;
  EXPECT_EQ(readTexts, texts);

  TLaboCombineTextList groups;
  SetDefaultLaboCombineTexts(groups);
  groups[1].used = true;
  groups[1].originals.insert(2, QString());
  groups.push_back(Group(u"空"_s, {}));
  const QString groupPath = FDir.filePath(u"groups.vlvlcnset"_s);
  ASSERT_TRUE(SaveLaboCombineTextSet(groupPath, groups));
  TLaboCombineTextList readGroups;
  ASSERT_TRUE(LoadLaboCombineTextSet(groupPath, readGroups));
  TLaboCombineTextList expected;
  SetDefaultLaboCombineTexts(expected);
  expected.push_back(Group(u"空"_s, {}));
  EXPECT_EQ(readGroups, expected);
}

TEST_F(LaboTextSet, EmptyListsSaveAnEmptyArrayAndLoadNothing) {
  const QString shortPath = FDir.filePath(u"empty.vlvlsnset"_s);
  const QString groupPath = FDir.filePath(u"empty.vlvlcnset"_s);
  ASSERT_TRUE(SaveLaboShortTextSet(shortPath, {}));
  ASSERT_TRUE(SaveLaboCombineTextSet(groupPath, {}));
  TZrJsonObject json;
  ASSERT_TRUE(json.LoadFromFile(groupPath));
  EXPECT_EQ(Dump(json), uR"({file_type="VB_LABO_COMBINE_TEXT_SET",file_version=100,combine_texts=[]})"_s);
  TLaboShortTextList texts = TwoShortTexts();
  EXPECT_TRUE(LoadLaboShortTextSet(shortPath, texts));
  EXPECT_EQ(texts, TwoShortTexts());
  TLaboCombineTextList groups;
  EXPECT_TRUE(LoadLaboCombineTextSet(groupPath, groups));
  EXPECT_TRUE(groups.empty());
}

}  // namespace
