#include "Gevpipesender.h"

#include "Basicboringlogappsetting.h"
#include "Gevpipeframe.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrModalAnswer.h"
#include "ZrTypeText.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const char16_t kSample52m[] = u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml";
const char16_t* const kStartItems[] = {u"mpStart", u"mpStartJacicRock2015", u"mpStartJacicSoilAll2015",
                                       u"mpStartJacicSoilSPT2015", u"mpStartJacicSlideAll2015",
                                       u"mpStartJacicSlideSPT2015", u"mpStartJacicRock", u"mpStartJacicSoil",
                                       u"mpStartSlide"};

class PreviewLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    ASSERT_TRUE(FDir.isValid());
    qputenv("FAKE_PREVIEW_LOG", LogPath().toLocal8Bit());
    qputenv("FAKE_PREVIEW_SCRIPT", "ack");
  }
  void TearDown() override {
    FForm.reset();
    qunsetenv("FAKE_PREVIEW_TEXT");
    qunsetenv("FAKE_PREVIEW_LOG");
    qunsetenv("FAKE_PREVIEW_SCRIPT");
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  QString LogPath() const { return FDir.filePath(u"viewer.log"_s); }
  // What the fake viewer wrote, a line each.
  QStringList Log() const {
    QFile file(LogPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  QStringList LogLines(const QString& head) const {
    QStringList lines;
    for (const QString& line : Log())
      if (line.startsWith(head)) lines << line;
    return lines;
  }
  TSoilEditForm& ShowSample(const QString& program = QString::fromUtf8(ZR_FAKE_PREVIEW_VIEWER),
                            const char16_t* sample = kSample52m) {
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    FForm = std::make_unique<TSoilEditForm>(QStringList{ZrTestDataPath(u"boring-xml/"_s + QString::fromUtf16(sample))});
    FForm->CloseHook = [] {};
    FForm->FPreviewProgram = program;
    FForm->show();
    return *FForm;
  }
  bool Visible(const char16_t* name) const { return FForm->MenuItem(QString::fromUtf16(name))->isVisible(); }
  bool StartItemsShown() const {
    for (const char16_t* name : kStartItems)
      if (!FForm->MenuItem(QString::fromUtf16(name))->isVisible()) return false;
    return true;
  }
  bool StartItemsHidden() const {
    for (const char16_t* name : kStartItems)
      if (FForm->MenuItem(QString::fromUtf16(name))->isVisible()) return false;
    return true;
  }
  bool UpdateEnabled() const { return FForm->MenuItem(u"mpUpdate"_s)->isEnabled(); }
  bool ReloadEnabled() const { return FForm->ReloadButton->isEnabled(); }
  bool Idle() const { return FForm->FPreview.GetState() == 1; }
  // Stops the preview and waits until the fake viewer has seen the end marker.
  void StopAndWaitForEnd() {
    FForm->mpStopClick();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !LogLines(u"end"_s).isEmpty(); }, 10000));
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir FDir;
  TZrMessageRecorder Messages{ZrMsgYes};
  std::unique_ptr<TSoilEditForm> FForm;
};

// --- starting: the nine items, the hello, the first document ---

TEST_F(PreviewLinkTest, EachStartItemStartsTheViewerWithItsSwitchAndTheFirstDocumentFollows) {
  struct TCase {
    const char16_t* Item;
    QStringList Arguments;
  };
  const TCase cases[] = {
      {u"mpStart", {u"/preview"_s}},
      {u"mpStartJacicRock2015", {u"/preview"_s, u"/R"_s}},
      {u"mpStartJacicSoilAll2015", {u"/preview"_s, u"/A"_s}},
      {u"mpStartJacicSoilSPT2015", {u"/preview"_s, u"/S"_s}},
      {u"mpStartJacicSlideAll2015", {u"/preview"_s, u"/M"_s}},
      {u"mpStartJacicSlideSPT2015", {u"/preview"_s, u"/L"_s}},
      {u"mpStartJacicRock", {u"/preview"_s, u"/r"_s}},
      {u"mpStartJacicSoil", {u"/preview"_s, u"/s"_s}},
      {u"mpStartSlide", {u"/preview"_s, u"/l"_s}},
  };
  TSoilEditForm& form = ShowSample();
  EXPECT_TRUE(StartItemsShown());
  EXPECT_FALSE(Visible(u"mpStop"));
  EXPECT_FALSE(UpdateEnabled());
  EXPECT_FALSE(ReloadEnabled());
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.Item).toStdString());
    QFile::remove(LogPath());
    form.MenuItem(QString::fromUtf16(c.Item))->trigger();
    EXPECT_TRUE(StartItemsHidden());
    EXPECT_TRUE(Visible(u"mpStop"));
    EXPECT_TRUE(UpdateEnabled());
    EXPECT_FALSE(ReloadEnabled());
    // Connected brings the first document without a user action; taken enables both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() == 1 && Idle(); }, 10000));
    EXPECT_TRUE(UpdateEnabled());
    EXPECT_TRUE(ReloadEnabled());
    QStringList arguments;
    for (const QString& line : LogLines(u"arg "_s)) arguments << line.mid(4);
    EXPECT_EQ(arguments, c.Arguments);
    EXPECT_EQ(LogLines(u"hello "_s),
              QStringList{u"hello "_s + QString::number(QCoreApplication::applicationPid())});
    StopAndWaitForEnd();
    EXPECT_TRUE(StartItemsShown());
    EXPECT_FALSE(Visible(u"mpStop"));
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}

// --- updates while a text is unacknowledged ---

TEST_F(PreviewLinkTest, TwoQuickUpdatesSendOneFrame) {
  TSoilEditForm& form = ShowSample();
  form.mpStartClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() == 1 && Idle(); }, 10000));
  form.mpUpdateClick();
  form.ReloadButtonClick();  // dropped: the first is not acknowledged yet
  ASSERT_TRUE(QTest::qWaitFor([&] { return Idle(); }, 10000));
  // The end marker follows every frame on the pipe: a frame sent by mistake is in the log by then.
  StopAndWaitForEnd();
  EXPECT_EQ(LogLines(u"text "_s).size(), 2);
}

TEST_F(PreviewLinkTest, ADataRequestWhileWaitingIsDroppedAndTheNextOneSends) {
  // The viewer asks with 16 right after connecting: the 16 sends the first document, the
  // editor's own queued request then finds it unacknowledged and is dropped.
  qputenv("FAKE_PREVIEW_SCRIPT", "ask16");
  TSoilEditForm& form = ShowSample();
  form.mpStartClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() == 1 && Idle(); }, 10000));
  form.HandlePreviewMessage(16);
  ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() >= 2 && Idle(); }, 10000));
  // The end marker follows every frame on the pipe: the dropped request sent nothing of its own.
  StopAndWaitForEnd();
  EXPECT_EQ(LogLines(u"text "_s).size(), 2);
}

TEST_F(PreviewLinkTest, StopWithATextUnacknowledgedWritesTheEndMarkerAfterTheLastPause) {
  qputenv("FAKE_PREVIEW_SCRIPT", "hold");
  TSoilEditForm& form = ShowSample();
  form.mpStartClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() == 1; }, 10000));
  EXPECT_EQ(form.FPreview.GetState(), 2);
  int pauses = 0;
  bool endSeenDuringPauses = false;
  form.FPreview.Pause = [&](int msec) {
    EXPECT_EQ(msec, 10);
    ++pauses;
    if (!LogLines(u"end"_s).isEmpty()) endSeenDuringPauses = true;
  };
  StopAndWaitForEnd();
  EXPECT_EQ(pauses, 101);
  EXPECT_FALSE(endSeenDuringPauses);
  EXPECT_EQ(form.FPreview.GetState(), 0);
  EXPECT_TRUE(StartItemsShown());
}

// --- Ctrl+U from a box or a cell editor ---

// A line edit takes Ctrl+U as "delete the line" under the X11 key scheme (the xcb platform, as
// on a desktop): run there, this case shows the box emptied and nothing sent without the
// window's key filter. Offscreen the line edit has no such key, and the case checks the rest.
TEST_F(PreviewLinkTest, CtrlUInABoxOrACellEditorKeepsTheTextAndSendsIt) {
  // A sample with daily drilling records, so the first 削孔深度 cell holds a record.
  const QString kept = FDir.filePath(u"preview.txt"_s);
  qputenv("FAKE_PREVIEW_TEXT", kept.toLocal8Bit());
  TSoilEditForm& form = ShowSample(QString::fromUtf8(ZR_FAKE_PREVIEW_VIEWER),
                                   u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml");
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const auto sentText = [&] {
    QFile file(kept);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };

  struct TCase {
    const char* Name;
    std::function<QWidget*()> Type;  // types the text and gives the editor, left focused
    QString Typed;
    std::function<QString()> Shown;  // what the window shows afterwards
  };
  TAdvStringGrid* grid = form.DateDrillingInfoSheet;
  const TCase cases[] = {
      {"ボーリング名",
       [&]() -> QWidget* {
         form.SheetPageControls->setCurrentIndex(0);
         form.BoringEdit->setFocus();
         QApplication::processEvents();
         form.BoringEdit->selectAll();
         ZrTypeText(form.BoringEdit, u"ZR-TYPED-7"_s);
         return form.BoringEdit;
       },
       u"ZR-TYPED-7"_s, [&] { return form.BoringEdit->text(); }},
      {"削孔深度 cell editor",
       [&]() -> QWidget* {
         form.SheetPageControls->setCurrentIndex(1);
         grid->setFocus();
         grid->SetColRow(2, 1);
         grid->SetEditMode(true);
         QWidget* editor = grid->InplaceEditor();
         if (!editor) return nullptr;
         editor->setFocus();
         QApplication::processEvents();
         if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
         ZrTypeText(editor, u"87.65"_s);
         return editor;
       },
       u"87.65"_s, [&] { return grid->EditMode() ? QString() : grid->Cells(2, 1); }},
  };

  // Without a preview the key does nothing: the typed text stays in the box.
  form.BoringEdit->setFocus();
  QApplication::processEvents();
  form.BoringEdit->selectAll();
  ZrTypeText(form.BoringEdit, u"ZR-UNSENT"_s);
  QTest::keyClick(form.BoringEdit, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(form.BoringEdit->text(), u"ZR-UNSENT"_s);

  form.mpStartClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() == 1 && Idle(); }, 10000));
  ASSERT_TRUE(UpdateEnabled());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(sentText().contains(c.Typed)) << "the typed value was sent before Ctrl+U";
    const qsizetype texts = LogLines(u"text "_s).size();
    QWidget* editor = c.Type();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() == texts + 1 && Idle(); }, 10000));
    EXPECT_EQ(c.Shown(), c.Typed);
    EXPECT_TRUE(sentText().contains(c.Typed));
  }
  StopAndWaitForEnd();
}

// --- the viewer's end and answers ---

TEST_F(PreviewLinkTest, TheViewersCloseRestoresTheStartItemsItsCrashLeavesThemToStop) {
  qputenv("FAKE_PREVIEW_SCRIPT", "close");
  TSoilEditForm& form = ShowSample();
  form.mpStartJacicSoilSPT2015Click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return StartItemsShown(); }, 10000));
  EXPECT_EQ(form.FPreview.GetState(), 0);
  EXPECT_FALSE(Visible(u"mpStop"));
  EXPECT_FALSE(UpdateEnabled());

  qputenv("FAKE_PREVIEW_SCRIPT", "crash");
  bool crashed = false;
  form.FPreview.OnViewerEnded = [&](int, bool c) { crashed = c; };
  form.mpStartClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return crashed; }, 10000));
  EXPECT_EQ(form.FPreview.GetState(), 0);
  EXPECT_TRUE(StartItemsHidden());
  EXPECT_TRUE(Visible(u"mpStop"));
  form.mpStopClick();
  EXPECT_TRUE(StartItemsShown());
  EXPECT_FALSE(Visible(u"mpStop"));
}

TEST_F(PreviewLinkTest, AnUnknownCodeDisablesUpdateAndReloadAndLeavesTheLinkOpen) {
  qputenv("FAKE_PREVIEW_SCRIPT", "unknown");
  TSoilEditForm& form = ShowSample();
  form.mpStartClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return LogLines(u"text "_s).size() == 1 && Idle() && !UpdateEnabled(); },
                              10000));
  EXPECT_FALSE(ReloadEnabled());
  EXPECT_EQ(LogLines(u"text "_s).size(), 1);  // the record of another number asked for nothing
  EXPECT_TRUE(Visible(u"mpStop"));
  StopAndWaitForEnd();
}

TEST_F(PreviewLinkTest, AViewerThatCannotStartShowsTheMessageAndStopRestoresTheMenus) {
  TSoilEditForm& form = ShowSample(FDir.filePath(u"no-such-viewer"_s));
  form.mpStartJacicRockClick();
  EXPECT_EQ(Messages.Texts(), QStringList{u"柱状図表示・印刷プログラムの起動に失敗"_s});
  EXPECT_EQ(form.FPreview.GetState(), 0);
  EXPECT_TRUE(StartItemsHidden());
  EXPECT_TRUE(Visible(u"mpStop"));
  EXPECT_TRUE(UpdateEnabled());
  EXPECT_FALSE(ReloadEnabled());
  form.mpUpdateClick();  // no link: nothing is sent, nothing shown
  EXPECT_EQ(Messages.Count(), 1);
  form.mpStopClick();
  EXPECT_TRUE(StartItemsShown());
  EXPECT_FALSE(Visible(u"mpStop"));
  EXPECT_FALSE(UpdateEnabled());
}

// --- the sender alone: frames ---

TEST_F(PreviewLinkTest, AFiveMegabyteTextArrivesWholeInOneFrame) {
  TGevPipeSender sender;
  sender.OnReply = [&](std::uint32_t code) { sender.HandleReply(code); };
  ASSERT_TRUE(sender.Start(QString::fromUtf8(ZR_FAKE_PREVIEW_VIEWER), {}));
  EXPECT_FALSE(sender.Start(QString::fromUtf8(ZR_FAKE_PREVIEW_VIEWER), {}));  // one link at a time
  EXPECT_FALSE(sender.Send(u"early"_s));  // waiting for "connected"
  ASSERT_TRUE(QTest::qWaitFor([&] { return sender.GetState() == 1; }, 10000));
  QString text;
  text.reserve(2'500'000);
  for (int i = 0; text.size() < 2'500'000; ++i) text += QChar(u'あ' + (i % 80));
  ASSERT_TRUE(sender.Send(text));
  EXPECT_EQ(sender.GetState(), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sender.GetState() == 1; }, 20000));
  const QByteArray sha = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex();
  EXPECT_EQ(LogLines(u"text "_s), QStringList{u"text 2500000 "_s + QString::fromLatin1(sha)});
  sender.Close();
  EXPECT_EQ(sender.GetState(), 0);
  EXPECT_FALSE(sender.Send(text));
  EXPECT_EQ(sender.HandleReply(6), 0);
}

TEST(GevPipeFrameTest, AFrameIsTheCountAndUtf16LeAndATextOverTheLimitIsRefused) {
  QByteArray frame;
  ASSERT_TRUE(GevPipeFrame(u"1あ"_s, frame));
  EXPECT_EQ(frame, QByteArray("\x04\x00\x00\x00\x31\x00\x42\x30", 8));
  EXPECT_EQ(GevPipeEndMarker(), QByteArray("\x00\xFF\xFF\xFE\x01", 5));
  QString big(static_cast<qsizetype>(kGevPipeMaxFrameBytes / 2), u'x');
  EXPECT_TRUE(GevPipeTextFits(big));
  big += u'x';
  EXPECT_FALSE(GevPipeTextFits(big));
  QByteArray untouched("kept");
  EXPECT_FALSE(GevPipeFrame(big, untouched));
  EXPECT_EQ(untouched, QByteArray("kept"));
}

// --- end to end with the real viewer ---

TEST_F(PreviewLinkTest, TheRealViewerTakesTheSampleAndAnswersOneSixAndAfterCloseTwoFiftyFive) {
  TSoilEditForm& form = ShowSample(QString::fromUtf8(ZR_STRATVIEW));
  std::vector<std::uint32_t> replies;
  int exitCode = -1;
  bool ended = false;
  form.FPreview.OnReply = [&](std::uint32_t code) {
    replies.push_back(code);
    form.HandlePreviewMessage(code);
  };
  form.FPreview.OnLateReply = [&](std::uint32_t code) { replies.push_back(code); };
  form.FPreview.OnViewerEnded = [&](int code, bool crashed) {
    exitCode = crashed ? -2 : code;
    ended = true;
  };
  form.mpStartJacicSoilSPT2015Click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() >= 2 && Idle(); }, 60000));
  EXPECT_TRUE(ReloadEnabled());
  form.FormClose();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 60000));
  EXPECT_EQ(replies, (std::vector<std::uint32_t>{1, 6, 255}));
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}

}  // namespace
