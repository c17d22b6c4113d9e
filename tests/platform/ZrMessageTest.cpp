/*
 * Checks the recorder that answers in place of message boxes and keeps their texts. It works
 * through a hook it holds while it lives, so recorders must end in reverse order of their making.
 */
#include "ZrMessage.h"

#include <gtest/gtest.h>

TEST(PlatformMessage, RecorderCapturesTextAndAnswers) {
  TZrMessageRecorder rec(ZrMsgNo);
  EXPECT_EQ(ShowPlatformMessage(u"保存しますか？"_qs, QString(), TZrMsgButtons::YesNo, TZrMsgIcon::Question), ZrMsgNo);
  ASSERT_EQ(rec.Count(), 1);
  EXPECT_EQ(rec.Messages()[0].Text, u"保存しますか？"_qs);
  EXPECT_EQ(rec.Messages()[0].Buttons, TZrMsgButtons::YesNo);
}

TEST(PlatformMessage, QueuedAnswersComeFirstThenTheFixedAnswer) {
  TZrMessageRecorder rec(ZrMsgOk);
  rec.QueueAnswers({ZrMsgYes, ZrMsgCancel});
  EXPECT_EQ(ShowPlatformMessage(u"a"_qs, {}, TZrMsgButtons::YesNoCancel), ZrMsgYes);
  EXPECT_EQ(ShowPlatformMessage(u"b"_qs, {}, TZrMsgButtons::YesNoCancel), ZrMsgCancel);
  // Both queued answers are used up, so the third call falls back to the constructor's ZrMsgOk.
  EXPECT_EQ(ShowPlatformMessage(u"c"_qs), ZrMsgOk);
  EXPECT_EQ(rec.Texts(), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
}

TEST(PlatformMessage, NestedRecorderRestoresTheOuterHook) {
  TZrMessageRecorder outer;
  {
    TZrMessageRecorder inner;
    ShowPlatformMessage(u"inner"_qs);
    EXPECT_EQ(inner.Count(), 1);
  }
  ShowPlatformMessage(u"outer"_qs);
  EXPECT_EQ(outer.Count(), 1);
  EXPECT_EQ(outer.Texts().front(), u"outer"_qs);
}

TEST(PlatformMessage, DefaultAnswerIsTheDefaultButton) {
  TZrPlatformMessage m;
  m.Buttons = TZrMsgButtons::YesNo;
  EXPECT_EQ(DefaultAnswerOf(m), ZrMsgYes);
  // DefaultButton counts from 0 in the order of the set: 1 in YesNo is No.
  m.DefaultButton = 1;
  EXPECT_EQ(DefaultAnswerOf(m), ZrMsgNo);
}
