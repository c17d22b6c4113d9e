// The soil code builder and the registration of its name in the user list, on the real widgets.
#include "AddSoilUserDefineDlg.h"
#include "MasterTestSupport.h"
#include "UserSoilCodeDlg.h"
#include "Userrockform.h"
#include "Varennumutil.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace {

// Keeps the user list in the test's own folder and answers message boxes through a recorder, so
// registration runs without a person at the screen.
class SoilCodeBuilder : public MasterFolders {
 protected:
  void SetUp() override {
    MasterFolders::SetUp();
    // Yes is the standing answer; a test that needs No changes it and sets it back.
    Messages.emplace(ZrMsgYes);
  }
  // The static hooks capture the fixture and test locals, so they go first. The recorder is
  // released before the base class takes its folders down, the reverse of SetUp.
  void TearDown() override {
    TSetSoilCodeDialog::ModalHook = {};
    TAddSoilUserDefineDialog::ModalHook = {};
    Messages.reset();
    MasterFolders::TearDown();
  }
  QString File() const { return Personal(u"UserRockForm.json"_s); }
  // A file that cannot be opened gives the same empty array as an empty file.
  QByteArray Bytes() const {
    QFile f(File());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The selection of every group, the checked admixture, the tick and the label.
  static QStringList Shown(const TSetSoilCodeDialog& d) {
    QStringList out;
    // The result has eight strings in fixed order: these five groups, then admixture, tick and
    // code. A group without a selection gives "-".
    for (const TSoilRadioGroup* g : {d.Class1Radio, d.Class2Radio, d.Class3Radio, d.Class4Radio, d.SitGroup}) {
      const int i = g->ItemIndex();
      out << (i < 0 ? u"-"_s : g->Items().at(i));
    }
    QString maj = u"-"_s;
    for (QRadioButton* r : d.MajGroup->findChildren<QRadioButton*>())
      if (r->isChecked()) maj = r->text();
    out << maj << (d.StoneCheck->isChecked() ? u"玉石"_s : u""_s) << d.SoilCodeEdit->text();
    return out;
  }
  // Picks by caption, so the tests do not depend on item order. A caption the group does not offer
  // at that moment fails here instead of clicking something else.
  static void Click(TSoilRadioGroup* g, const QString& item) {
    const int i = static_cast<int>(g->Items().indexOf(item));
    ASSERT_GE(i, 0) << item.toStdString();
    g->Button(i)->click();
  }
  std::optional<TZrMessageRecorder> Messages;
};

}  // namespace

TEST_F(SoilCodeBuilder, CodesDecodeToTheirChoices) {
  // The cases show the digits at work. In 531231112 the third and fourth digits, 12, choose 砂質土,
  // then 3, 1 and 1 choose the next three classes, 1 is 礫質 and the last 2 is 砂混じり. A second digit
  // of 2 instead of 3 sets the 玉石 tick. In 532130000 the 3 matches no class under 粘性土, so it is
  // shown and returned as 532100000.
  struct Case {
    std::int32_t code;
    QStringList shown;
  } cases[] = {
      {kNoValueInt, {u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"指定無し"_s, u"指定無し"_s, u""_s, u"500000000"_s}},
      {499999999, {u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"指定無し"_s, u"指定無し"_s, u""_s, u"500000000"_s}},
      {540000000, {u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"指定無し"_s, u"指定無し"_s, u""_s, u"500000000"_s}},
      {500000000, {u"れき質土"_s, u"未定義"_s, u"未定義"_s, u"未定義"_s, u"指定無し"_s, u"指定無し"_s, u""_s, u"531100000"_s}},
      {521100000, {u"れき質土"_s, u"未定義"_s, u"未定義"_s, u"未定義"_s, u"指定無し"_s, u"指定無し"_s, u"玉石"_s, u"521100000"_s}},
      {531231112, {u"砂質土"_s, u"細粒分混じり砂"_s, u"細粒分質砂"_s, u"粗粒"_s, u"礫質"_s, u"砂混じり"_s, u""_s, u"531231112"_s}},
      {532130000, {u"粘性土"_s, u"未定義"_s, u"未定義"_s, u"未定義"_s, u"指定無し"_s, u"指定無し"_s, u""_s, u"532100000"_s}},
      {532110002, {u"粘性土"_s, u"シルト"_s, u"未定義"_s, u"未定義"_s, u"指定無し"_s, u"砂混じり"_s, u""_s, u"532110002"_s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::int32_t code = c.code;
    TSetSoilCodeDialog::ModalHook = [&](TSetSoilCodeDialog& d) {
      EXPECT_EQ(Shown(d), c.shown);
      d.OkButton->click();
    };
    EXPECT_TRUE(EditSoilCode(nullptr, u" 名 "_s, code, 0));
    // OK returns the code on display, not the one handed in: 499999999 comes back as 500000000
    // without a single click.
    EXPECT_EQ(code, c.shown.last().toInt());
  }
  std::int32_t code = 531231112;
  TSetSoilCodeDialog::ModalHook = [](TSetSoilCodeDialog& d) {
    EXPECT_EQ(d.SoilNameEdit->text(), u"名"_s);
    d.CancelButton->click();
  };
  // The name is trimmed for display, and Cancel leaves the code variable alone.
  EXPECT_FALSE(EditSoilCode(nullptr, u" 名 "_s, code, 0));
  EXPECT_EQ(code, 531231112);
}

TEST_F(SoilCodeBuilder, ChoicesComposeTheCode) {
  std::int32_t code = kNoValueInt;
  TSetSoilCodeDialog::ModalHook = [](TSetSoilCodeDialog& d) {
    // Qualifiers are chosen before the major class on purpose: they show in the code only once a
    // class exists, as the final 12 of 532100012.
    Click(d.SitGroup, u"礫質"_s);
    d.SandyRadio->click();
    EXPECT_EQ(d.SoilCodeEdit->text(), u"500000000"_s);  // no major class yet
    Click(d.Class1Radio, u"粘性土"_s);
    EXPECT_EQ(d.SoilCodeEdit->text(), u"532100012"_s);  // the qualifiers stay
    d.StoneCheck->click();
    EXPECT_EQ(d.SoilCodeEdit->text(), u"522100012"_s);
    d.StoneCheck->click();
    EXPECT_EQ(d.SoilCodeEdit->text(), u"532100012"_s);
    // Both qualifiers are reset, so the final code ends in 00.
    d.NoneRadio->click();
    Click(d.SitGroup, u"指定無し"_s);
    Click(d.Class1Radio, u"人工材料"_s);
    Click(d.Class2Radio, u"廃棄物"_s);
    // The choice in the second group refills the third and fourth. がれき is item 2 of the fourth,
    // which gives the 2 in 534110200.
    EXPECT_EQ(d.Class3Radio->Items(), QStringList{u"未定義"_s});
    EXPECT_EQ(d.Class4Radio->Items(), (QStringList{u"未定義"_s, u"廃棄物"_s, u"がれき"_s}));
    Click(d.Class4Radio, u"がれき"_s);
    EXPECT_EQ(d.SoilCodeEdit->text(), u"534110200"_s);
    d.OkButton->click();
  };
  EXPECT_TRUE(EditSoilCode(nullptr, QString(), code, 0));
  EXPECT_EQ(code, 534110200);
}

TEST_F(SoilCodeBuilder, RegistrationAppendsReplacesOrLeavesTheFile) {
  // A new name is appended; the file read by another JSON reader shows the stored types.
  std::int32_t code = 531231112;
  TSetSoilCodeDialog::ModalHook = [this](TSetSoilCodeDialog& d) {
    // The inner hook must be in place before the button call, because the confirmation opens and
    // closes inside that call.
    TAddSoilUserDefineDialog::ModalHook = [](TAddSoilUserDefineDialog& a) {
      EXPECT_EQ(a.windowTitle(), u"土質コードをユーザー定義に追加する設定"_s);
      EXPECT_FALSE(a.SoilNameEdit->isEnabled());
      a.OkButton->click();
    };
    EXPECT_TRUE(d.AddToUserListButtonClick());
    EXPECT_EQ(Messages->Count(), 0);
    // Cancelling the builder does not take the registration back: the file is read after this.
    d.CancelButton->click();
  };
  EXPECT_FALSE(EditSoilCode(nullptr, u"細粒分質砂"_s, code, 0));
  QProcess py;
  // Needs python3 at this path. The quotes around 'true' in the expected output come from repr and
  // show that enabled is stored as a string, while code is a number.
  py.start(u"/usr/bin/python3"_s,
           {u"-c"_s, u"import json,sys; r=json.load(open(sys.argv[1],encoding='utf-8'))['rocks']; "
                     "print(len(r), r[0]['type'], type(r[0]['code']).__name__, r[0]['code'], repr(r[0]['enabled']))"_s,
            File()});
  ASSERT_TRUE(py.waitForFinished(20000));
  EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), u"1 rock int 531231112 'true'"_s);

  // The same name: No leaves the file byte for byte; Yes and "登録" replace in place.
  const QByteArray before = Bytes();
  // A different code under the same name, so that a replacement can be told from an untouched
  // entry.
  code = 532110002;
  TSetSoilCodeDialog::ModalHook = [this, &before](TSetSoilCodeDialog& d) {
    Messages->SetAnswer(ZrMsgNo);
    EXPECT_FALSE(d.AddToUserListButtonClick());
    EXPECT_EQ(Messages->Texts(), QStringList{u"同じ名称の設定を上書きしますか"_s});
    EXPECT_EQ(Bytes(), before);
    Messages->SetAnswer(ZrMsgYes);
    // Yes to the overwrite question is not enough; cancelling the confirmation that follows must
    // also leave the file as it was.
    TAddSoilUserDefineDialog::ModalHook = [](TAddSoilUserDefineDialog& a) { a.CancelButton->click(); };
    EXPECT_FALSE(d.AddToUserListButtonClick());  // "登録キャンセル"
    EXPECT_EQ(Bytes(), before);
    TAddSoilUserDefineDialog::ModalHook = [](TAddSoilUserDefineDialog& a) { a.OkButton->click(); };
    EXPECT_TRUE(d.AddToUserListButtonClick());
    d.OkButton->click();
  };
  EXPECT_TRUE(EditSoilCode(nullptr, u"細粒分質砂"_s, code, 0));
  TUserRockFormDatas list;
  ASSERT_TRUE(list.Load(false));
  // Still one entry, now with the new code: it was replaced, not appended.
  ASSERT_EQ(list.Items.size(), 1u);
  EXPECT_EQ(list.Items[0].code, 532110002);
}

TEST_F(SoilCodeBuilder, RegistrationWithoutQualifiersTakesTheEditedName) {
  std::int32_t code = 531231112;
  TSetSoilCodeDialog::ModalHook = [this](TSetSoilCodeDialog& d) {
    TAddSoilUserDefineDialog::ModalHook = [this](TAddSoilUserDefineDialog& a) {
      // Ticking opens the name for editing and unticking restores the name handed in. The third
      // click ticks it again for the blank-name check.
      a.WithoutMajSitCheck->click();
      EXPECT_TRUE(a.SoilNameEdit->isEnabled());
      a.SoilNameEdit->setText(u"別名"_s);
      a.WithoutMajSitCheck->click();  // unticked: the name handed in, disabled
      EXPECT_EQ(a.SoilNameEdit->text(), u"礫質砂"_s);
      EXPECT_FALSE(a.SoilNameEdit->isEnabled());
      a.WithoutMajSitCheck->click();
      // A name of spaces counts as missing: OK shows the message and keeps the confirmation open,
      // so the same run can go on with a valid name.
      a.SoilNameEdit->setText(u"  "_s);
      a.OkButton->click();
      EXPECT_EQ(Messages->Texts(), QStringList{u"土質名がありません"_s});
      EXPECT_TRUE(a.isVisible());
      a.SoilNameEdit->setText(u" 細粒分質砂 "_s);
      a.OkButton->click();
    };
    EXPECT_TRUE(d.AddToUserListButtonClick());
    d.CancelButton->click();
  };
  EXPECT_FALSE(EditSoilCode(nullptr, u"礫質砂"_s, code, 0));
  TUserRockFormDatas list;
  ASSERT_TRUE(list.Load(false));
  ASSERT_EQ(list.Items.size(), 1u);
  EXPECT_EQ(list.Items[0].text, u"細粒分質砂"_s);
  // Registering without qualifiers clears the last two digits, 531231112 to 531231100, and the
  // name is stored trimmed.
  EXPECT_EQ(list.Items[0].code, 531231100);
}

TEST_F(SoilCodeBuilder, RegistrationNeverWritesOverAnUnreadableListAndReportsAFailedSave) {
  // The JSON breaks off in the middle, so the list exists but cannot be read.
  Put(File(), "{\"rocks\": [ {\"code\": \"x\"");
  const QByteArray before = Bytes();
  std::int32_t code = 531100000;
  TSetSoilCodeDialog::ModalHook = [&](TSetSoilCodeDialog& d) {
    EXPECT_FALSE(d.AddToUserListButtonClick());
    ASSERT_EQ(Messages->Count(), 1);
    EXPECT_TRUE(Messages->Texts().at(0).contains(File()));
    EXPECT_EQ(Bytes(), before);
    // A missing file counts as an empty list, so the second attempt gets past the load and reaches
    // the save, which is made to fail only now.
    QFile::remove(File());
    Messages->Clear();
    TAddSoilUserDefineDialog::ModalHook = [](TAddSoilUserDefineDialog& a) { a.OkButton->click(); };
    FailSaves();
    EXPECT_FALSE(d.AddToUserListButtonClick());
    EXPECT_EQ(Messages->Texts(), QStringList{u"データの保存に失敗しました"_s});
    d.CancelButton->click();
  };
  EXPECT_FALSE(EditSoilCode(nullptr, u"れき"_s, code, 0));
}

namespace {
// Pending events are handled first, so the picture shows the finished layout. Without the folder
// variable nothing is saved and there is no wait.
void KeepShot(QWidget& dialog, const QString& name) {
  QApplication::processEvents();
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    dialog.grab().save(shots + u'/' + name + u".png"_s);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}
}  // namespace

TEST_F(SoilCodeBuilder, BuilderAndConfirmationAreShownOnTheScreen) {
  std::int32_t code = 531231112;
  TSetSoilCodeDialog::ModalHook = [](TSetSoilCodeDialog& d) {
    d.activateWindow();
    (void)QTest::qWaitForWindowActive(&d);
    KeepShot(d, u"master-soil-code-builder"_s);
    // The confirmation is cancelled after its picture, so the button call returns false and
    // nothing is registered.
    TAddSoilUserDefineDialog::ModalHook = [](TAddSoilUserDefineDialog& a) {
      a.WithoutMajSitCheck->click();
      KeepShot(a, u"master-soil-code-register"_s);
      a.CancelButton->click();
    };
    EXPECT_FALSE(d.AddToUserListButtonClick());
    d.CancelButton->click();
  };
  EXPECT_FALSE(EditSoilCode(nullptr, u"細粒分質砂"_s, code, 0));
}
