// The print stamp setting: its three standard stamps, the "stump_list" object and the
// selection kept while stamps are removed.
#include "Logstump.h"

#include "LayoutTestSupport.h"

namespace {

TLogStumpSetting WithStamps(const QStringList& texts, int select) {
  TLogStumpSetting setting;
  setting.Stumps.clear();
  for (const QString& text : texts) setting.Stumps.append(TLogStump(text, 0, false, 12));
  setting.LastSelect = select;
  return setting;
}

QStringList Texts(const TLogStumpSetting& setting) {
  QStringList texts;
  for (const TLogStump& stump : setting.Stumps) texts << stump.Text;
  return texts;
}

TEST(LogStumpSetting, NewSettingHoldsTheThreeStandardStamps) {
  const TLogStump stamp;
  EXPECT_EQ(stamp, TLogStump(QString(), 0, false, 12));
  const TLogStumpSetting setting;
  EXPECT_FALSE(setting.Use);
  EXPECT_EQ(setting.LastSelect, -1);
  ASSERT_EQ(setting.Stumps.size(), 3);
  EXPECT_EQ(setting.Stumps[0], TLogStump(u"速報"_s, 0, false, 14));
  EXPECT_EQ(setting.Stumps[1], TLogStump(u"部外秘"_s, 255, true, 12));
  const TLogStump& third = setting.Stumps[2];
  // Three lines marked by a backslash and an n, no line feed.
  EXPECT_EQ(third.Text.count(u"\\n"_s), 2);
  EXPECT_FALSE(third.Text.contains(u'\n'));
  EXPECT_TRUE(third.Text.startsWith(u"このボーリング柱状図は速報です。\\n土質区分等"_s));
  EXPECT_TRUE(third.Text.endsWith(u"\\n参考としてお使いいただくようお願いいたします。"_s));
  EXPECT_EQ(third.Color, 0);
  EXPECT_TRUE(third.Flame);
  EXPECT_EQ(third.Point, 8);
}

TEST(LogStumpSetting, NewSettingWritesInOrderAndReadsBackEqual) {
  const TLogStumpSetting setting;
  const QString written = Written(setting);
  EXPECT_TRUE(written.startsWith(u"{use=false,stumps=[{text=\"速報\",color=0,flame=false,point=14},"
                                 u"{text=\"部外秘\",color=255,flame=true,point=12},{text=\"この"_s))
      << written.toStdString();
  EXPECT_TRUE(written.endsWith(u"\",color=0,flame=true,point=8}],last_select=-1}"_s)) << written.toStdString();

  TLogStumpSetting changed = WithStamps({u"A"_s, u"B"_s}, 1);
  changed.Use = true;
  changed.Stumps[0] = TLogStump(u"一行目\\n二行目"_s, 0x00FF00, true, 20);
  for (const TLogStumpSetting& block : {setting, changed}) {
    TZrJsonObject json;
    ASSERT_TRUE(block.WriteJson(&json));
    QByteArray text;
    ASSERT_TRUE(json.SaveToStream(text));
    TZrJsonObject reread;
    ASSERT_TRUE(reread.LoadFromStream(text));
    TLogStumpSetting read = WithStamps({u"X"_s}, 5);
    ASSERT_TRUE(read.ReadJson(&reread));
    EXPECT_EQ(read, block);
  }
}

TEST(LogStumpSetting, ReadingReplacesTheStampsAndFillsMissingKeys) {
  const struct {
    const char* json;
    TLogStumpSetting expected;
  } cases[] = {
      // No "stumps": no stamps at all, the standard ones are not kept.
      {R"({"use": true})", [] {
         TLogStumpSetting s = WithStamps({}, -1);
         s.Use = true;
         return s;
       }()},
      {R"({"stumps": [], "last_select": 0})", WithStamps({}, 0)},
      // Missing members of a stamp take the stamp defaults: black, no frame, 12 points.
      {R"({"stumps": [{"text": "確認用"}, {"color": 255, "point": 9, "flame": true}], "last_select": 1})",
       [] {
         TLogStumpSetting s = WithStamps({}, 1);
         s.Stumps = {TLogStump(u"確認用"_s, 0, false, 12), TLogStump(QString(), 255, true, 9)};
         return s;
       }()},
      // "stumps" that is no array reads as none.
      {R"({"stumps": {"text": "x"}, "use": false})", WithStamps({}, -1)},
  };
  for (const auto& c : cases) {
    TLogStumpSetting setting;
    setting.LastSelect = 2;
    ASSERT_TRUE(ReadFrom(setting, c.json)) << c.json;
    EXPECT_EQ(setting, c.expected) << c.json;
  }
}

TEST(LogStumpSetting, MemberThatIsNoObjectEndsTheReading) {
  TLogStumpSetting setting;
  setting.LastSelect = 2;
  EXPECT_FALSE(ReadFrom(setting, R"({"use": true, "stumps": [{"text": "A"}, 3, {"text": "C"}], "last_select": 0})"));
  TLogStumpSetting expected = WithStamps({u"A"_s}, 2);
  expected.Use = true;
  EXPECT_EQ(setting, expected);
}

TEST(LogStumpSetting, NoObjectOrAWrongKindChangesNothing) {
  TLogStumpSetting setting = WithStamps({u"A"_s}, 0);
  const TLogStumpSetting before = setting;
  EXPECT_TRUE(setting.ReadJson(nullptr));
  EXPECT_FALSE(setting.WriteJson(nullptr));
  EXPECT_THROW(ReadFrom(setting, R"({"stumps": [{"text": "B", "point": "large"}]})"), EZrJsonConvertError);
  EXPECT_THROW(ReadFrom(setting, R"({"use": {}})"), bool);
  EXPECT_EQ(setting, before);
}

TEST(LogStumpSetting, SelectionFollowsTheSelectedStamp) {
  const struct {
    QStringList texts;
    int select;
    int deleted;  // -2: remove the empty stamps instead
    QStringList left;
    int selected;
  } cases[] = {
      {{u"A"_s, u"B"_s, u"C"_s}, 2, 0, {u"B"_s, u"C"_s}, 1},
      {{u"A"_s, u"B"_s, u"C"_s}, 2, 2, {u"A"_s, u"B"_s}, -1},
      {{u"A"_s, u"B"_s, u"C"_s}, 0, 1, {u"A"_s, u"C"_s}, 0},
      {{u"A"_s, u"B"_s, u"C"_s}, 1, -1, {u"A"_s, u"B"_s, u"C"_s}, 1},
      {{u"A"_s, u"B"_s, u"C"_s}, 1, 3, {u"A"_s, u"B"_s, u"C"_s}, 1},
      {{u"A"_s, QString(), u"C"_s}, 2, -2, {u"A"_s, u"C"_s}, 1},
      {{u"A"_s, QString(), u"C"_s}, 0, -2, {u"A"_s, u"C"_s}, 0},
      {{QString(), u"B"_s, QString()}, 0, -2, {u"B"_s}, -1},
      {{QString(), QString(), u"C"_s, QString()}, 2, -2, {u"C"_s}, 0},
      {{u"A"_s, QString()}, -1, -2, {u"A"_s}, -1},
      {{u"A"_s}, -4, -2, {u"A"_s}, -1},
  };
  for (const auto& c : cases) {
    TLogStumpSetting setting = WithStamps(c.texts, c.select);
    if (c.deleted == -2) setting.RemoveEmptyStumps();
    else setting.DeleteStump(c.deleted);
    EXPECT_EQ(Texts(setting), c.left) << c.texts.join(u'|').toStdString() << " " << c.deleted;
    EXPECT_EQ(setting.LastSelect, c.selected) << c.texts.join(u'|').toStdString() << " " << c.deleted;
  }
}

}  // namespace
