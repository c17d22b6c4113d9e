#include "Boringhachstandard.h"
#include "HachTestSupport.h"
#include "Logviewersettingdata.h"
#include "ZrMessage.h"

#include <gtest/gtest.h>

namespace {

const QString kHatchSetFailed = u"ハッチセットの設定に失敗しました。\nハッチセットを読み込みしてください"_s;

TBoringHachData SetNamed(const QString& name) {
  TBoringHachData set;
  set.maker_id = 3;
  set.rock = {HachItem(hctRock, 531111000, name)};
  return set;
}

class LayoutHatchSet : public HachHome {
 protected:
  TZrMessageRecorder FMessages;
};

TEST_F(LayoutHatchSet, EmptySetGetsTheStandardSetOfTheOutputLanguage) {
  PutSet(SetNamed(u"礫"_s), Org() + u"/default.vbhach"_s, kHachInstalled);
  PutSet(SetNamed(u"gravel"_s), Org() + u"/default_e.vbhach"_s, kHachInstalled);
  for (const auto& [language, name] : {std::pair{std::int32_t(olJapanese), u"礫"_s},
                                       std::pair{std::int32_t(olEnglish), u"gravel"_s}}) {
    TLogViewerSettingData layout;
    layout.output_lang = language;
    EXPECT_TRUE(layout.CheckHatchSet());
    EXPECT_EQ(NamesOf(layout.hach_data.rock), QStringList{name});
  }
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(LayoutHatchSet, SetWithEntriesIsKeptAsItIs) {
  TLogViewerSettingData layout;
  layout.hach_data.mform = SetNamed(u"own"_s).rock;
  EXPECT_TRUE(layout.CheckHatchSet());
  EXPECT_TRUE(layout.hach_data.rock.empty());
  EXPECT_EQ(layout.hach_data.mform.size(), std::size_t(1));
  EXPECT_EQ(FMessages.Count(), 0);
}

TEST_F(LayoutHatchSet, MissingStandardSetIsReportedAndTheSetStaysEmpty) {
  TLogViewerSettingData layout;
  EXPECT_FALSE(layout.CheckHatchSet());
  ASSERT_GE(FMessages.Count(), 1);
  EXPECT_EQ(FMessages.Messages().back().Text, kHatchSetFailed);
  EXPECT_TRUE(layout.hach_data.rock.empty());

  // A working copy alone loads, but the check of its standard copy fails: still nothing kept.
  FMessages.Clear();
  PutSet(SetNamed(u"礫"_s), Documents() + u"/default.vbhach"_s, kHachInstalled);
  ASSERT_TRUE(PrepareStandardHachFile(false, false));
  FMessages.Clear();
  EXPECT_FALSE(layout.CheckHatchSet());
  EXPECT_TRUE(layout.hach_data.rock.empty());
  ASSERT_EQ(FMessages.Count(), 1);
  EXPECT_EQ(FMessages.Messages()[0].Text, kHatchSetFailed);
}

}  // namespace
