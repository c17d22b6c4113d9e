/*
 * Exercises the texts that every setting document has in common, namely file name, title and
 * description, through a minimal concrete subclass. Values go in as JSON or by direct assignment
 * and come back as fields or as dumped text.
 */
#include "Boringlogsettingdatabase.h"

#include "LayoutTestSupport.h"

namespace {

// The smallest document: the slots are not the base's concern.
class TTestSettingData : public TBoringLogSettingDataBase {
 public:
  // All four overrides report failure, so a check that expects true cannot have passed by way of
  // one of them.
  bool ReadJson(const QString&) override { return false; }
  bool WriteJson(const QString&) override { return false; }
  bool ReadTitle(const QString&) override { return false; }
  bool WriteTitle(const QString&) override { return false; }
};

TEST(SettingDataBase, NewDocumentHasEmptyTextsAndInitializeKeepsThem) {
  TTestSettingData data;
  EXPECT_TRUE(data.file_name.isEmpty());
  EXPECT_TRUE(data.title.isEmpty());
  EXPECT_TRUE(data.description.isEmpty());
  data.title = u"設定"_s;
  // The qualified name calls the base version directly, without virtual dispatch.
  data.TBoringLogSettingDataBase::Initialize();
  EXPECT_EQ(data.title, u"設定"_s);
}

TEST(SettingDataBase, AbsentTitleFieldsReadAsEmptyTexts) {
  TTestSettingData data;
  // Old texts are set first to show that an absent key clears the field instead of leaving it
  // alone.
  data.title = u"old"_s;
  data.description = u"old"_s;
  EXPECT_TRUE(data.ReadTitleFields(JsonOf(R"({"file_type": "X"})")));
  EXPECT_TRUE(data.title.isEmpty());
  EXPECT_TRUE(data.description.isEmpty());
}

TEST(SettingDataBase, TitleFieldsReadTextsAndScalarsAsText) {
  TTestSettingData data;
  EXPECT_TRUE(data.ReadTitleFields(JsonOf(R"({"description": 12, "title": "地すべり用"})")));
  EXPECT_EQ(data.title, u"地すべり用"_s);
  EXPECT_EQ(data.description, u"12"_s);
}

TEST(SettingDataBase, NewDocumentWritesEmptyTitleThenDescription) {
  TTestSettingData data;
  TZrJsonObject json;
  EXPECT_TRUE(data.WriteTitleFields(json));
  EXPECT_EQ(Dump(json), uR"({title="",description=""})"_s);
}

TEST(SettingDataBase, FileNameRoundTrips) {
  TTestSettingData data;
  data.file_name = u"/home/user/ログ/a.vblset"_s;
  TZrJsonObject json;
  EXPECT_TRUE(data.WriteFileName(json));
  EXPECT_EQ(Dump(json), uR"({file_name="/home/user/ログ/a.vblset"})"_s);
  TTestSettingData read;
  EXPECT_TRUE(read.ReadFileName(json));
  EXPECT_EQ(read.file_name, data.file_name);
  // A missing file_name still counts as success and empties the field.
  EXPECT_TRUE(read.ReadFileName(JsonOf("{}")));
  EXPECT_TRUE(read.file_name.isEmpty());
}

TEST(SettingDataBase, ContainerTitleThrowsTheJsonModelsFalse) {
  TTestSettingData data;
  const TZrJsonObject json = JsonOf(R"({"title": {"a": 1}})");
  // The exception is a plain bool, so a caller has to catch that type; a handler for
  // std::exception would miss it.
  EXPECT_THROW(data.ReadTitleFields(json), bool);
}

}  // namespace
