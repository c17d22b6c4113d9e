// The program stratview as the editor's preview, started with the test sender's pipes as its
// standard input and output (offscreen, on a temporary home).
#include "Gevpipetestsender.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using TCodes = std::vector<int>;

QString Program() { return ZrTestBinDir() + u"/stratview"_s; }

QString LongSampleText() {
  QString text;
  EXPECT_TRUE(PreviewTextOfFile(ZrTestDataPath(u"boring-xml/BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml"_s), text));
  return text;
}

class PreviewProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(FHome.Root() + u"/run"_s);
    FRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", (FHome.Root() + u"/run"_s).toLocal8Bit());
    QFile::setPermissions(FHome.Root() + u"/run"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", FRuntime); }

  TZrTempHome FHome;
  QByteArray FRuntime;
};

}  // namespace

TEST_F(PreviewProgram, HelloOneSampleAndTheEndGiveOneSixAndClosingThenExitZero) {
  TGevPipeTestSender sender;
  ASSERT_TRUE(sender.StartViewer(Program(), {u"/preview"_s, u"/S"_s}));
  sender.Hello(u"4711"_s);
  sender.Send(LongSampleText());
  sender.SendEnd();
  int status = -1;
  ASSERT_TRUE(sender.WaitViewer(60000, status));
  EXPECT_EQ(status, 0);
  sender.WaitForReplies(3, 1000);
  EXPECT_EQ(sender.Replies(), (TCodes{1, 6, 255}));
}

TEST_F(PreviewProgram, StandardInputDevNullMakesItExitByItself) {
  TGevPipeTestSender sender;
  ASSERT_TRUE(sender.StartViewer(Program(), {u"/preview"_s, u"/S"_s}, true));
  int status = -1;
  ASSERT_TRUE(sender.WaitViewer(60000, status));
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(sender.Replies().empty());
}

TEST_F(PreviewProgram, WithoutPreviewItStartsNormallyAndReadsNothing) {
  TGevPipeTestSender sender;
  ASSERT_TRUE(sender.StartViewer(Program(), {u"/S"_s}));
  sender.Write(PreviewStream(u"4711"_s, {}, true));
  sender.CloseInput();
  int status = -1;
  EXPECT_FALSE(sender.WaitViewer(3000, status));  // still running: the pipe is not its link
  EXPECT_TRUE(sender.Replies().empty());
  sender.KillViewer();
}

TEST_F(PreviewProgram, TheParentClosingItsReplyEndDoesNotKillIt) {
  TGevPipeTestSender sender;
  ASSERT_TRUE(sender.StartViewer(Program(), {u"/preview"_s, u"/S"_s}));
  sender.Hello(u"4711"_s);
  ASSERT_TRUE(sender.WaitForReplies(1, 30000));
  sender.CloseReplies();
  // Its code 6 meets a closed pipe, and so does the goodbye after it: the text is taken
  // before the end, in the order they were sent.
  sender.Send(LongSampleText());
  sender.SendEnd();
  int status = -1;
  ASSERT_TRUE(sender.WaitViewer(60000, status));
  EXPECT_EQ(status, 0);  // not 128 + SIGPIPE
}

TEST_F(PreviewProgram, BadFramesThenTheEndGiveTheirCodesAndExitZeroWithoutAnyClick) {
  // Texts that are no borehole, then a count that breaks the framing: nothing may wait for a
  // box, so the program ends by itself with the goodbye.
  for (const bool brokenFraming : {false, true}) {
    SCOPED_TRACE(brokenFraming ? "framing broken" : "texts that are no borehole");
    TGevPipeTestSender sender;
    ASSERT_TRUE(sender.StartViewer(Program(), {u"/preview"_s, u"/S"_s}));
    sender.Hello(u"4711"_s);
    TCodes expected{1};
    if (brokenFraming) {
      sender.Write(QByteArray("\x03\x00\x00\x00" "abc", 7));
    } else {
      for (int i = 0; i < 50; ++i) sender.Send(u"<柱状図/>"_s);
      sender.SendEnd();
      expected.insert(expected.end(), 50, 6);
    }
    expected.push_back(255);
    int status = -1;
    ASSERT_TRUE(sender.WaitViewer(60000, status));
    EXPECT_EQ(status, 0);
    sender.WaitForReplies(expected.size(), 1000);
    EXPECT_EQ(sender.Replies(), expected);
  }
}
