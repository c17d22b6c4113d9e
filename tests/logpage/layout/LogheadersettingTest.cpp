#include "Logheadersetting.h"

#include "LayoutTestSupport.h"

namespace {

TEST(HeaderSetting, EmptyObjectGivesTheSixteenDefaults) {
  TLogHeaderSetting header;
  ASSERT_TRUE(ReadFrom(header, "{}"));
  EXPECT_EQ(header, TLogHeaderSetting());
  EXPECT_EQ(Written(header),
            uR"({show_geodetic_system=true,show_only_old_japan=true,show_refer="user",elevation_refer="T.P.",)"
            uR"(elevation_correct=0,color_mode=true,gengo=true,show_self_number=false,show_elv_equal=true,)"
            uR"(show_TP=true,chief_name="chief",agent_name="agent",other_is_blank=true,dam_is_only_dam=false,)"
            uR"(user_title=false,title="柱状図"})"_s);
}

TEST(HeaderSetting, WordsAreExactAndSetOnEveryRead) {
  const struct {
    const char* json;
    std::int32_t refer, chief, agent;
  } cases[] = {
      {R"({"show_refer": "t.p."})", erkTP, chcChief, agcAgent},
      {R"({"show_refer": "T.P."})", erkUser, chcChief, agcAgent},
      {R"({"show_refer": "other"})", erkOther, chcChief, agcAgent},
      {R"({"show_refer": "Other "})", erkUser, chcChief, agcAgent},
      {R"({"show_refer": ""})", erkUser, chcChief, agcAgent},
      {R"({"chief_name": "supervisor", "agent_name": "engineer"})", erkUser, chcSupervisor, agcEngineer},
      {R"({"chief_name": "Supervisor", "agent_name": "Engineer"})", erkUser, chcChief, agcAgent},
      {R"({"chief_name": "chief", "agent_name": "agent"})", erkUser, chcChief, agcAgent},
      {"{}", erkUser, chcChief, agcAgent},
  };
  for (const auto& c : cases) {
    TLogHeaderSetting header;  // every word away from its default first
    header.show_refer = erkOther;
    header.chief_name = chcSupervisor;
    header.agent_name = agcEngineer;
    ASSERT_TRUE(ReadFrom(header, c.json)) << c.json;
    EXPECT_EQ(header.show_refer, c.refer) << c.json;
    EXPECT_EQ(header.chief_name, c.chief) << c.json;
    EXPECT_EQ(header.agent_name, c.agent) << c.json;
  }
}

TEST(HeaderSetting, AbsentScalarsKeepTheirValues) {
  TLogHeaderSetting header;
  header.gengo = false;
  header.elevation_correct = 123400000;
  header.title = u"地質柱状図"_s;
  ASSERT_TRUE(ReadFrom(header, R"({"show_TP": false, "elevation_refer": "O.P."})"));
  EXPECT_FALSE(header.gengo);
  EXPECT_EQ(header.elevation_correct, 123400000);
  EXPECT_EQ(header.title, u"地質柱状図"_s);
  EXPECT_FALSE(header.show_TP);
  EXPECT_EQ(header.elevation_refer, u"O.P."_s);
}

TEST(HeaderSetting, WrittenHeaderReadsBackWithAJapaneseTitle) {
  TLogHeaderSetting header;
  header.show_geodetic_system = false;
  header.show_only_old_japan = false;
  header.show_refer = erkOther;
  header.elevation_refer = u"Ｙ.Ｐ."_s;
  header.elevation_correct = -84000;
  header.color_mode = false;
  header.gengo = false;
  header.show_self_number = true;
  header.show_elv_equal = false;
  header.show_TP = false;
  header.chief_name = chcSupervisor;
  header.agent_name = agcEngineer;
  header.other_is_blank = false;
  header.dam_is_only_dam = true;
  header.user_title = true;
  header.title = u"地すべり　ボーリング柱状図"_s;
  TZrJsonObject json;
  ASSERT_TRUE(header.WriteJson(&json));
  TLogHeaderSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read, header);
}

TEST(HeaderSetting, KindOutsideTheListWritesAnEmptyWord) {
  TLogHeaderSetting header;
  header.show_refer = 3;
  header.chief_name = 7;
  header.agent_name = -1;
  TZrJsonObject json;
  ASSERT_TRUE(header.WriteJson(&json));
  EXPECT_EQ(json.ReadString(u"show_refer"_s, u"?"_s), QString());
  EXPECT_EQ(json.ReadString(u"chief_name"_s, u"?"_s), u"chief"_s);
  EXPECT_EQ(json.ReadString(u"agent_name"_s, u"?"_s), u"agent"_s);
  TLogHeaderSetting read;
  ASSERT_TRUE(read.ReadJson(&json));
  EXPECT_EQ(read.show_refer, erkUser);
}

TEST(HeaderSetting, NoObjectChangesNothing) {
  TLogHeaderSetting header;
  header.title = u"x"_s;
  EXPECT_FALSE(header.ReadJson(nullptr));
  EXPECT_EQ(header.title, u"x"_s);
  EXPECT_FALSE(header.WriteJson(nullptr));
}

TEST(HeaderSetting, ContainerMemberThrowsAndLeavesTheBlock) {
  TLogHeaderSetting header;
  header.gengo = false;
  EXPECT_THROW(ReadFrom(header, R"({"gengo": true, "title": ["a"]})"), bool);
  EXPECT_EQ(header.gengo, false);
  EXPECT_THROW(ReadFrom(header, R"({"elevation_correct": "1.5"})"), EZrJsonConvertError);
}

}  // namespace
