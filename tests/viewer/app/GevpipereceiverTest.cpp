// The preview link in process: the main form offscreen reads a pipe fed by the test sender
// and answers on a second pipe; messages are recorded.
#include "ViewerMainTestSupport.h"

#include "Bedioreadfile.h"
#include "Boringlogdata.h"
#include "Gevpipetestsender.h"
#include "Logviewersetting.h"
#include "ZrMetafile.h"
#include "Zrerror.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QToolButton>

#include <fcntl.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kShortSample = u"BOREHOLE_KIK-NET_BED10118000020002.xml"_s;

// The file is read and written out again as text, as the sender would deliver it. A failure is
// recorded but does not stop the test, which then goes on with whatever text there is.
QString SampleText(const QString& name) {
  QString text;
  EXPECT_TRUE(PreviewTextOfFile(SamplePath(name), text));
  return text;
}

QString BoringNameOf(const QString& name) {
  TBoringLogData doc;
  EXPECT_TRUE(ReadBedFile(SamplePath(name), doc, false));
  return doc.Info.BoringName;
}

// One short pass over the pending events; it returns early when there are none, so waiting loops
// have to call it again and again.
void Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }

// Runs the event loop until the condition holds (or ten seconds pass).
bool Until(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  // The condition is tested before the clock, so one that already holds returns true without
  // running any events.
  while (!condition()) {
    if (timer.elapsed() > 10000) return false;
    Pump();
  }
  return true;
}

class ViewerPreview : public ViewerMain {
 protected:
  void TearDown() override {
    ViewerMain::TearDown();
  }
  // The order matters: the descriptors must be set before FormShow, which starts the link if the
  // arguments ask for it. Taking the two ends from the sender passes their ownership on, so the
  // sender no longer closes them.
  TLogViewerMainForm& StartPreview(const QStringList& arguments = {u"/preview"_s, u"/S"_s}) {
    Form = std::make_unique<TLogViewerMainForm>(arguments);
    Form->SetScreenDpi(96);
    Form->PipeReceiver.SetDescriptors(Sender.TakeViewerInput(), Sender.TakeViewerReply());
    Form->FormShow();
    return *Form;
  }
  // Returns all codes since the start, not just the new ones, so expected lists begin with the
  // first reply. On a time-out the list is shorter and the comparison in the test fails.
  std::vector<int> WaitReplies(std::size_t count) {
    Sender.WaitForReplies(count, 10000, Pump);
    return Sender.Replies();
  }
  // Gives an empty string while no borehole is loaded, so it can be polled before the first text
  // arrives.
  QString ShownBoring() const {
    return Form->Borings.empty() || !Form->Borings.front() ? QString() : Form->Borings.front()->Info.BoringName;
  }
  bool PageDrawn() const {
    const TZrMetafile* metafile = Form->LogDrawer.GetMetafile();
    return metafile && !metafile->IsEmpty();
  }

  // As a member of the derived fixture it is destroyed before the members of ViewerMain. Its
  // destructor joins the writer thread.
  TGevPipeTestSender Sender;
};

using TCodes = std::vector<int>;

}  // namespace

TEST_F(ViewerPreview, HelloGivesOneAndASampleGivesSixThenThePreviewPage) {
  StartPreview();
  EXPECT_TRUE(Form->PipeReceiver.IsActive());
  EXPECT_TRUE(Form->Layout.preview_mode);
  EXPECT_EQ(Form->Layout.log_type, 32);  // the style switch
  EXPECT_EQ(Tabs(), QStringList{u"プレビュー"_s});
  EXPECT_EQ(Form->windowTitle(), u"柱状図(編集プレビュー)"_s);
  for (const char* name : {"mfBlankLog", "mfOpenSetting", "mfSaveSetting", "mfSaveAsSetting", "mfSelectBoringLog",
                           "mfeExportToDxfAll", "mfAllPrint", "msRelCoreImage"})
    EXPECT_FALSE(Form->MenuItem(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(Form->MenuItem(u"mfPrint"_s)->isEnabled());

  Sender.Hello(u"4711"_s);
  // The hello is answered with 1 and each text after it with 6.
  EXPECT_EQ(WaitReplies(1), TCodes{1});
  EXPECT_EQ(Form->PipeReceiver.EditorWindow(), 4711u);
  Sender.Send(SampleText(kLongSample));
  EXPECT_EQ(WaitReplies(2), (TCodes{1, 6}));
  // The 6 can arrive before the page is shown, so the name needs a wait of its own.
  ASSERT_TRUE(Until([&] { return ShownBoring() == u"TrmBrNo.2"_s; }));
  EXPECT_EQ(Tabs(), QStringList{u"プレビュー"_s});
  EXPECT_EQ(Form->windowTitle(), u"柱状図(編集プレビュー) - TrmBrNo.2"_s);
  EXPECT_EQ(Form->Borings.size(), 1u);
  EXPECT_TRUE(PageDrawn());
  EXPECT_GT(Form->LogView->height(), 1000);
  EXPECT_EQ(Messages->Count(), 0);
}

// An editor number of 0 leaves nobody to answer. Activation and closing, which would otherwise
// send 16 and 255, must stay silent as well, while the texts are still shown.
TEST_F(ViewerPreview, HelloZeroSendsNoCodesButPagesAreShown) {
  StartPreview();
  Sender.Hello(u"0"_s);
  Sender.Send(SampleText(kLongSample));
  ASSERT_TRUE(Until([&] { return ShownBoring() == u"TrmBrNo.2"_s; }));
  Form->FormActivate();
  Form->close();
  Sender.Flush();
  EXPECT_TRUE(Sender.Replies().empty());
  EXPECT_EQ(Messages->Count(), 0);
}

TEST_F(ViewerPreview, TwoTextsWrittenBackToBackAreBothShownInOrder) {
  StartPreview();
  QStringList shown;
  // Wraps the form's normal handler to note the shown name after each text. Looking at the form at
  // the end would reveal just the second one.
  Form->PipeReceiver.SetTextHandler([&](const QString& text) {
    Form->OnPreviewText(text);
    shown << ShownBoring();
  });
  const QString second = BoringNameOf(kShortSample);
  ASSERT_NE(second, u"TrmBrNo.2"_s);
  // The hello and both frames go out as one block, so the reader can find the next frame already
  // waiting behind the one it handles.
  Sender.Write(PreviewStream(u"4711"_s, {SampleText(kLongSample), SampleText(kShortSample)}, false));
  EXPECT_EQ(WaitReplies(3), (TCodes{1, 6, 6}));
  ASSERT_TRUE(Until([&] { return shown.size() == 2; }));
  EXPECT_EQ(shown, (QStringList{u"TrmBrNo.2"_s, second}));
  EXPECT_EQ(Messages->Count(), 0);
}

TEST_F(ViewerPreview, AFiveMegabyteTextWrittenInPiecesThroughAOnePagePipeIsShownWhole) {
  StartPreview();
  QString text = SampleText(kLongSample);
  // Padding inside a comment after the prolog takes the text past 5 MB.
  const qsizetype prolog = text.indexOf(u"?>"_s) + 2;
  // Each padding character is one UTF-16 unit of two bytes, so the padding alone makes 5,200,000
  // bytes. That is well below the reader's limit of 64 MiB.
  text.insert(prolog, u"<!--"_s + QString(2'600'000, u'柱') + u"-->"_s);
  const QByteArray frame = PreviewFrame(text);
  ASSERT_GT(frame.size(), 5'000'000);
  Sender.Hello(u"4711"_s);
  Sender.Write(frame, 40'000);
  EXPECT_EQ(WaitReplies(2), (TCodes{1, 6}));
  // A recorded message also ends the wait, so a failed text shows up at once in the next check and
  // not after ten seconds.
  ASSERT_TRUE(Until([&] { return ShownBoring() == u"TrmBrNo.2"_s || Messages->Count() > 0; }));
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_TRUE(PageDrawn());
}

TEST_F(ViewerPreview, ABadCountIsShownInTheStatusBarWithoutABoxAndEndsTheLink) {
  StartPreview();
  Sender.Hello(u"4711"_s);
  // A count of 3 is odd and cannot hold whole UTF-16 units, so it is refused. The literal is split
  // because "abc" would otherwise be read as further hex digits of the last escape, and the length
  // of 7 is given because of the zero bytes.
  Sender.Write(QByteArray("\x03\x00\x00\x00" "abc", 7));
  EXPECT_EQ(WaitReplies(2), (TCodes{1, 255}));  // the end closes the form, which says goodbye
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Form->LogViewerStatusBar->currentMessage(), u"更新に失敗しました"_s);
  ASSERT_GT(GetErrorCount(), 0);
  EXPECT_EQ(GetError(GetErrorCount() - 1).Message, u"更新に失敗しました"_s);
  EXPECT_FALSE(Form->PipeReceiver.IsReading());
  EXPECT_TRUE(Form->Borings.empty());  // released by the close
}

TEST_F(ViewerPreview, AFrameCutShortByTheEndOfTheStreamFailsAndEndsTheLink) {
  StartPreview();
  Sender.Hello(u"4711"_s);
  // Keeps the 4 bytes of the count and 996 bytes of the body. CloseInput is queued behind them, so
  // the stream ends inside the frame.
  Sender.Write(PreviewFrame(SampleText(kShortSample)).left(1000));
  Sender.CloseInput();
  EXPECT_EQ(WaitReplies(2), (TCodes{1, 255}));
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_EQ(Form->LogViewerStatusBar->currentMessage(), u"更新に失敗しました"_s);
}

TEST_F(ViewerPreview, ATextThatIsNoBoreholeSaysWhyInTheStatusBarAndKeepsThePage) {
  StartPreview();
  Sender.Hello(u"4711"_s);
  Sender.Send(SampleText(kLongSample));
  EXPECT_EQ(WaitReplies(2), (TCodes{1, 6}));
  ASSERT_TRUE(Until([&] { return ShownBoring() == u"TrmBrNo.2"_s; }));
  // Kept to show later that the form still holds the very same document, not one loaded again with
  // the same name.
  const auto shown = Form->Borings.front();
  Sender.Send(u"<柱状図/>"_s);
  // The unusable text is answered with 6 too, so that code confirms receipt and not a successful
  // display.
  EXPECT_EQ(WaitReplies(3), (TCodes{1, 6, 6}));
  ASSERT_TRUE(Until([&] { return !Form->LogViewerStatusBar->currentMessage().isEmpty(); }));
  EXPECT_EQ(Form->LogViewerStatusBar->currentMessage(), u"更新に失敗しました: 'ボーリング情報'がありません"_s);
  EXPECT_EQ(Messages->Count(), 0);  // no box waits for a click
  EXPECT_EQ(Form->Borings.front(), shown);
  EXPECT_EQ(Form->windowTitle(), u"柱状図(編集プレビュー) - TrmBrNo.2"_s);
  EXPECT_TRUE(Form->PipeReceiver.IsReading());
}

TEST_F(ViewerPreview, AMessageBoxWithItsOwnEventLoopLetsNoFurtherTextIn) {
  StartPreview();
  int handled = 0;
  // Stays -1 if the box never comes up, which the check for 1 below would reveal.
  int handledWhileTheBoxWasUp = -1;
  // The box of an unexpected error (the first text's handler throws).
  Form->PipeReceiver.SetTextHandler([&](const QString& text) {
    if (++handled == 1) throw std::runtime_error("drawing failed");
    Form->OnPreviewText(text);
  });
  // The box runs the event loop for a while, as a modal box does.
  const TZrMessageHandler previous = SetPlatformMessageHook([&](const TZrPlatformMessage&) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300) Pump();
    // The second text is already on its way while the box pumps events for 300 ms. A count still
    // at 1 shows that no second handler was started inside the first.
    handledWhileTheBoxWasUp = handled;
    return int(ZrMsgOk);
  });
  Sender.Write(PreviewStream(u"4711"_s, {u"<柱状図/>"_s, SampleText(kShortSample)}, false));
  // The result is stored so that the previous hook is back before ASSERT_TRUE can leave the test.
  // The hook refers to local variables that would be gone by then.
  const bool both = Until([&] { return handled == 2; });
  SetPlatformMessageHook(previous);
  ASSERT_TRUE(both);
  EXPECT_EQ(handledWhileTheBoxWasUp, 1);
  EXPECT_EQ(WaitReplies(3), (TCodes{1, 6, 6}));
}

TEST_F(ViewerPreview, AnExceptionWhileATextIsShownIsReportedAndTheLinkStays) {
  StartPreview();
  bool thrown = false;
  Form->PipeReceiver.SetTextHandler([&](const QString& text) {
    // Only the first text throws; the second must then be shown normally through the same link.
    if (!thrown) {
      thrown = true;
      throw std::runtime_error("drawing failed");
    }
    Form->OnPreviewText(text);
  });
  Sender.Hello(u"4711"_s);
  Sender.Send(SampleText(kShortSample));
  Sender.Send(SampleText(kLongSample));
  EXPECT_EQ(WaitReplies(3), (TCodes{1, 6, 6}));
  ASSERT_TRUE(Until([&] { return ShownBoring() == u"TrmBrNo.2"_s; }));
  // An exception is reported as a message, unlike a text that cannot be read, which goes to the
  // status bar.
  EXPECT_EQ(Messages->Texts(), QStringList{u"更新で想定外のエラーが発生しました"_s});
  EXPECT_TRUE(Form->PipeReceiver.IsReading());
}

TEST_F(ViewerPreview, ActivationAndTheReloadButtonAskForDataAndClosingSaysGoodbyeOnce) {
  StartPreview();
  Sender.Hello(u"4711"_s);
  EXPECT_EQ(WaitReplies(1), TCodes{1});
  Form->FormActivate();
  Form->ReloadButton->click();
  // Activation and the reload button each send 16, the request for data.
  EXPECT_EQ(WaitReplies(3), (TCodes{1, 16, 16}));
  Form->close();
  Form.reset();  // the destructor stops the link once more, without a second goodbye
  // Flush waits for the sender's own writes. The goodbye needs no waiting, since close() and the
  // destructor have already run.
  Sender.Flush();
  EXPECT_EQ(Sender.Replies(), (TCodes{1, 16, 16, 255}));
  // Nothing was saved in preview mode.
  EXPECT_FALSE(QFileInfo::exists(TLogViewerSetting::StaticObject().GetDataFilePath()));
}

TEST_F(ViewerPreview, ClosingTheFormWhileATextIsHandledStopsTheReaderWithoutDeadlock) {
  StartPreview();
  bool closed = false;
  Form->PipeReceiver.SetTextHandler([&](const QString&) {
    Form->close();  // the reader waits for this handler meanwhile
    closed = true;
  });
  Sender.Hello(u"4711"_s);
  Sender.Send(SampleText(kShortSample));
  Sender.Send(SampleText(kShortSample));
  ASSERT_TRUE(Until([&] { return closed; }));
  EXPECT_FALSE(Form->PipeReceiver.IsReading());
  // A fourth reply is asked for although three are expected, so this normally runs into its 300 ms
  // limit. It gives a wrongly accepted second text time to show itself.
  Sender.WaitForReplies(4, 300, Pump);
  // The 6 stands before the 255 that close() sends from inside the handler, so a text is confirmed
  // before its handler has finished.
  EXPECT_EQ(Sender.Replies(), (TCodes{1, 6, 255}));
}

TEST_F(ViewerPreview, TheEndMarkerClosesTheForm) {
  StartPreview();
  Sender.Hello(u"4711"_s);
  Sender.SendEnd();
  EXPECT_EQ(WaitReplies(2), (TCodes{1, 255}));
  EXPECT_FALSE(Form->PipeReceiver.IsReading());
  EXPECT_EQ(Messages->Count(), 0);
}

TEST_F(ViewerPreview, AnInputThatIsNoPipeEndsTheLinkAtOnce) {
  Form = std::make_unique<TLogViewerMainForm>(QStringList{u"/preview"_s, u"/S"_s});
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  Form->PipeReceiver.SetDescriptors(devNull, Sender.TakeViewerReply());
  Form->FormShow();
  EXPECT_TRUE(Form->PipeReceiver.IsActive());
  // The link starts, since the descriptor is open, and then stops by itself when the reader meets
  // its input.
  ASSERT_TRUE(Until([&] { return !Form->PipeReceiver.IsReading(); }));
  // Lets events still queued by the end of the reader run before the checks for silence.
  Pump();
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_TRUE(Sender.Replies().empty());
}

TEST_F(ViewerPreview, WithoutPreviewOrWithoutInputTheProgramStartsNormally) {
  // The pipe ends are handed over here as well, so the missing switch alone keeps the link off.
  StartPreview({u"/S"_s});
  EXPECT_FALSE(Form->PipeReceiver.IsActive());
  EXPECT_EQ(Tabs(), QStringList{u"白紙"_s});
  EXPECT_EQ(Form->windowTitle(), u"柱状図 - <新規作成>"_s);
  Form.reset();
  Form = std::make_unique<TLogViewerMainForm>(QStringList{u" /preview "_s});
  Form->PipeReceiver.SetDescriptors(1000, -1);  // a descriptor that is not open
  Form->FormShow();
  EXPECT_FALSE(Form->PipeReceiver.IsActive());
  EXPECT_EQ(Tabs(), QStringList{u"白紙"_s});
  Form.reset();
  Form = std::make_unique<TLogViewerMainForm>(QStringList{u"/Preview"_s});
  Form->FormShow();
  EXPECT_FALSE(Form->PipeReceiver.IsActive());
}

TEST(GevPipeReceiver, TheFirstTextGivesTheEditorOnlyWhenItIsADecimalNumber) {
  EXPECT_EQ(TGevPipeReceiver::EditorFromText(u"4711"_s), 4711u);
  EXPECT_EQ(TGevPipeReceiver::EditorFromText(u"0"_s), 0u);
  // Anything but plain ASCII digits gives 0, and so does a number too large for the type. Signs,
  // spaces and full-width digits are not skipped or converted. As 0 means no replies, a malformed
  // hello silences the link but does not break it.
  for (const QString& text : {u""_s, u"12a"_s, u" 12"_s, u"-5"_s, u"+5"_s, u"99999999999999999999999"_s, u"４７"_s})
    EXPECT_EQ(TGevPipeReceiver::EditorFromText(text), 0u) << text.toStdString();
}
