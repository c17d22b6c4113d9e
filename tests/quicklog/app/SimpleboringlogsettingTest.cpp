// What Quicklog keeps between runs: the close writes the zoom, the last setting, the placement
// and the setting file, and the next start restores them; a start stopped early writes nothing;
// a save that fails is told and the window still closes.

#include "QuicklogMainTestSupport.h"

#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QCloseEvent>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

TEST_F(QuicklogMain, CloseWritesWhatTheNextStartRestores) {
  Start({QlSamplePath(kQlLongSample)});
  Form->meZoomUpClick();  // 115 -> 120
  Form->FSetting.scale = 250;
  Form->setGeometry(40, 50, 900, 700);
  Close();
  EXPECT_EQ(Messages->Count(), 0);
  std::int32_t value = 0;
  ASSERT_TRUE(RegistryInteger(u"view_scale"_s, value));
  EXPECT_EQ(value, 120);
  ASSERT_TRUE(RegistryInteger(u"wp_flags"_s, value));
  {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    ASSERT_TRUE(registry.OpenKey(App().GetRegistryKey(), false));
    QString last;
    ASSERT_TRUE(registry.ReadString(u"last_setting"_s, last));
    EXPECT_EQ(last, App().GetDataFilePath());
  }
  ASSERT_TRUE(QFileInfo::exists(App().GetDataFilePath()));

  // The next start: the same zoom and setting, and the question about the last logs.
  Messages->SetAnswer(ZrMsgYes);
  Start();
  EXPECT_EQ(Messages->Texts(), QStringList{u"前回のファイルを読み込みますか?"_s});
  EXPECT_EQ(Form->FImageControl.Zoom(), 120u);
  EXPECT_EQ(Form->FSetting.scale, 250);
  EXPECT_EQ(Tabs(), QStringList{u"TrmBrNo.2"_s});
}

TEST_F(QuicklogMain, StartStoppedByMissingStandardHatchFileWritesNothing) {
  ASSERT_TRUE(QFile::remove(FProgram + u"/org/Drillsuite/default.vbhach"_s));
  Start({QlSamplePath(kQlLongSample)});
  EXPECT_FALSE(Form->Initialized());
  ASSERT_EQ(Messages->Count(), 1);
  EXPECT_EQ(Messages->Texts()[0], u"標準ハッチデータファイルが見つかりません。アプリケーションを再度インストールしてみてください"_s);
  EXPECT_EQ(Tabs(), QStringList{u"Bor1"_s});  // nothing built
  Messages->Clear();
  Close();
  EXPECT_EQ(Messages->Count(), 0);
  std::int32_t value = 0;
  EXPECT_FALSE(RegistryInteger(u"view_scale"_s, value));
  EXPECT_FALSE(QFileInfo::exists(App().GetDataFilePath()));
}

TEST_F(QuicklogMain, FailedSaveAtCloseIsToldAndTheWindowCloses) {
  Start();
  Messages->Clear();
  SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::WriteTemp; });
  QCloseEvent event;
  QApplication::sendEvent(Form.get(), &event);
  SetSaveStepHook(nullptr);
  EXPECT_TRUE(event.isAccepted());
  // The reason on the second line, with the file.
  ASSERT_EQ(Messages->Texts().size(), 1);
  const QStringList lines = Messages->Texts()[0].split(u'\n');
  EXPECT_EQ(lines.size(), 2);
  EXPECT_EQ(lines.value(0), u"設定の保存に失敗しました"_s);
  EXPECT_TRUE(lines.value(1).contains(ZrSystemErrorText(EIO))) << Messages->Texts()[0].toStdString();
  EXPECT_TRUE(lines.value(1).endsWith(u": "_s + App().GetDataFilePath())) << Messages->Texts()[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(App().GetDataFilePath()));
}
