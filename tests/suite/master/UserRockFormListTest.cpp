// The user rock form list and its entry dialog on their real widgets: the placeholder row, the
// clash checks, the code checks of the entry dialog, the file kept as it was on a cancel, a
// failed read or a failed write.
#include "AddSoilCodeDlg.h"
#include "MasterTestSupport.h"
#include "Rockformdata.h"
#include "UserDefineListDlg.h"
#include "Userrockform.h"
#include "ZrAdvStringGrid.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Each test works on a list file in its own folders, drives the dialogs through their modal hooks
// and reads the messages from a recorder that answers Yes unless a test changes the answer.
class UserRockFormList : public MasterFolders {
 protected:
  void SetUp() override {
    MasterFolders::SetUp();
    Messages.emplace(ZrMsgYes);
  }
  void TearDown() override {
    // The hooks are static and outlive the test. One left behind would run in the next test that
    // opens the dialog, and its captured fixture pointer would by then be dangling.
    TUserDefineListDialog::ModalHook = {};
    TAddSoilCodeDialog::ModalHook = {};
    Messages.reset();
    MasterFolders::TearDown();
  }
  QString File() const { return Personal(u"UserRockForm.json"_s); }
  void PutList(const QByteArray& rocks) { Put(File(), R"({"rocks":[)" + rocks + "]}"); }
  // "enabled" is written as the text "true" or "false", not as a JSON boolean, while the code is a
  // plain number.
  static QByteArray Entry(const char* type, const char* text, int code, bool enabled = true) {
    return QByteArray(R"({"type":")") + type + R"(","text":")" + text + R"(","code":)" +
           QByteArray::number(code) + R"(,"enabled":")" + (enabled ? "true" : "false") + "\"}";
  }
  QByteArray Bytes() const {
    QFile f(File());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Reads the saved file back through a fresh list, so the result shows what was stored and not
  // what the dialog held. Each entry becomes name|code|type|enabled, such as 砂岩|123456789|4|1.
  static std::vector<QString> Stored() {
    TUserRockFormDatas list;
    EXPECT_TRUE(list.Load(false));
    std::vector<QString> out;
    for (const TUserRockFormData& e : list.Items)
      out.push_back(u"%1|%2|%3|%4"_s.arg(e.text).arg(e.code).arg(e.type).arg(e.enabled ? 1 : 0));
    return out;
  }
  // Gives name, code, type and check box of a grid row. The code is taken as displayed, which
  // includes the padding zeros: a stored 5 gives "000000005". A "-" means the row has no check
  // box, which is how the placeholder row is told from a real entry.
  static QStringList Row(const TUserDefineListDialog& d, int row) {
    bool state = false;
    const bool box = d.CodeList->GetCheckBoxState(4, row, state);
    return {d.CodeList->Cells(1, row), d.CodeList->DisplayText(2, row), d.CodeList->Cells(3, row),
            box ? (state ? u"on"_s : u"off"_s) : u"-"_s};
  }
  // The entry dialog answers with these values when it opens (typed, leave checks run).
  static void AnswerEntry(const QString& name, const QString& code, int kind) {
    // The values are captured by copy, since the hook runs after this function has returned. It
    // stays installed until it is replaced, so each add or edit needs its own AnswerEntry first.
    // The leave handlers are called directly because setText moves no focus. Kinds count from 1
    // and button ids from 0, so kind 3 checks button 2.
    TAddSoilCodeDialog::ModalHook = [=](TAddSoilCodeDialog& e) {
      e.TextEdit->setText(name);
      e.TextEditExit();
      e.CodeEdit->setText(code);
      e.CodeEditExit();
      e.TypeButtons->button(kind - 1)->setChecked(true);
      if (e.OkButton->isEnabled()) e.OkButton->click();
    };
  }
  // The hook runs inside the EditUserRockFormList call, so locals captured by reference are still
  // alive. The result is true when the list was accepted and saved, and false after a cancel or a
  // failed write.
  bool Run(const std::function<void(TUserDefineListDialog&)>& hook) {
    TUserDefineListDialog::ModalHook = hook;
    return EditUserRockFormList(nullptr, false);
  }
  std::optional<TZrMessageRecorder> Messages;
};

}  // namespace

TEST_F(UserRockFormList, PlaceholderRowTakesTheFirstAddThenRowsAppendAndSave) {
  EXPECT_TRUE(Run([](TUserDefineListDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"岩石・岩相コードのユーザー設定"_s);
    // One header row and the placeholder, which has neither texts nor a check box.
    EXPECT_EQ(d.CodeList->RowCount(), 2);
    EXPECT_EQ(Row(d, 1), (QStringList{u""_s, u""_s, u""_s, u"-"_s}));
    // The spaces around the name are there to be trimmed; the row and the stored entry below have
    // it without them.
    AnswerEntry(u" 花崗岩 "_s, u"100000001"_s, 1);
    d.AddButton->click();
    AnswerEntry(u"凝灰角礫岩"_s, u"999999999"_s, 3);
    d.AddButton->click();
    // Two adds give three rows including the header, so the first one filled the placeholder and
    // the second was appended.
    EXPECT_EQ(d.CodeList->RowCount(), 3);
    EXPECT_EQ(Row(d, 1), (QStringList{u"花崗岩"_s, u"100000001"_s, u"岩石"_s, u"on"_s}));
    EXPECT_EQ(Row(d, 2), (QStringList{u"凝灰角礫岩"_s, u"999999999"_s, u"変成岩"_s, u"on"_s}));
    d.CodeList->SetCheckBoxState(4, 2, false);
    d.OkButton->click();
  }));
  EXPECT_EQ(Stored(), (std::vector<QString>{u"花崗岩|100000001|1|1"_s, u"凝灰角礫岩|999999999|3|0"_s}));
  // The tree of this run knows the new entry at once.
  TUserRockFormData found;
  // Looks in the shared rock form data, not in the file, so saving must also refresh what the
  // running program holds.
  EXPECT_TRUE(GetRockFormDatas()->FindUserRockForm(u"花崗岩"_s, &found));
  EXPECT_EQ(found.code, 100000001);
}

TEST_F(UserRockFormList, NamesAndCodesClashWithAnyOtherRowWhateverItsType) {
  PutList(Entry("rock", "花崗岩", 111111111) + "," + Entry("form", "Tuff", 222222222));
  EXPECT_FALSE(Run([this](TUserDefineListDialog& d) {
    struct Case {
      const char16_t* name;
      const char16_t* code;
      // The grid row left out of the clash check, which is the row being edited; -1 for a new
      // entry. Without it an edit that keeps its own name or code would clash with itself.
      int exceptRow;
      const char16_t* message;  // empty: accepted
    } cases[] = {
        {u"  花崗岩 ", u"333333333", -1, u"花崗岩はすでに使われています"},
        {u"tuff", u"333333333", -1, u""},                                  // letter case differs
        {u"新岩", u"222222222", -1, u"222222222はすでに使われています"},  // code of a lithofacies
        {u"花崗岩", u"111111111", 1, u""},                                 // the row's own
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
      Messages->Clear();
      TAddSoilCodeDialog e(&d);
      // The dialog is built by hand here, so the global pointer has to be set to it while the
      // checks run. It is cleared before the dialog goes out of scope at the end of the pass,
      // otherwise it would point to a destroyed object.
      AddSoilCodeDialog = &e;
      e.SetEntry(QString(), QString(), 1, c.exceptRow);
      e.TextEdit->setText(QString::fromUtf16(c.name));
      e.TextEditExit();
      e.CodeEdit->setText(QString::fromUtf16(c.code));
      e.CodeEditExit();
      AddSoilCodeDialog = nullptr;
      const QString message = QString::fromUtf16(c.message);
      // Exactly one message or none. The refused name is tried with a free code and the refused
      // code with a free name, so each message can come from one check only.
      EXPECT_EQ(Messages->Texts(), message.isEmpty() ? QStringList() : QStringList{message});
      EXPECT_EQ(e.OkButton->isEnabled(), message.isEmpty());
    }
    d.reject();
  }));
}

TEST_F(UserRockFormList, EntryDialogCodeChecks) {
  EXPECT_FALSE(Run([this](TUserDefineListDialog& d) {
    // The code is checked twice: while it changes, which sets the OK button, and on leaving the
    // field, which shows the message. 100000000 passes the first and fails the second, so the
    // smallest accepted code is 100000001. 012345678 has nine digits but fails both because of its
    // leading zero. A refused code stays in the field for correction, except one that isn't a
    // number, which is cleared.
    struct Case {
      const char16_t* code;
      bool liveOk;              // the button while typing
      const char16_t* message;  // on leaving; empty: accepted
      const char16_t* left;     // the field afterwards
    } cases[] = {
        {u"100000000", true, u"コードは9桁の整数でなければなりません", u"100000000"},
        {u"100000001", true, u"", u"100000001"},
        {u"999999999", true, u"", u"999999999"},
        {u"012345678", false, u"コードは9桁の整数でなければなりません", u"012345678"},
        {u"", false, u"コードは9桁の整数でなければなりません", u""},
        {u"12345678", false, u"コードは9桁の整数でなければなりません", u"12345678"},
        {u"1234a6789", false, u"入力値は数値でありません", u""},  // pasted
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(QString::fromUtf16(c.code).toStdString());
      Messages->Clear();
      TAddSoilCodeDialog e(&d);
      AddSoilCodeDialog = &e;
      e.SetEntry(u"名前"_s, QString(), 1, -1);
      // setText puts in the whole text at once, so "1234a6789" gets into the field although typed
      // letters don't.
      e.CodeEdit->setText(QString::fromUtf16(c.code));
      EXPECT_EQ(e.OkButton->isEnabled(), c.liveOk);
      e.CodeEditExit();
      AddSoilCodeDialog = nullptr;
      const QString message = QString::fromUtf16(c.message);
      EXPECT_EQ(Messages->Texts(), message.isEmpty() ? QStringList() : QStringList{message});
      EXPECT_EQ(e.OkButton->isEnabled(), message.isEmpty());
      EXPECT_EQ(e.CodeEdit->text(), QString::fromUtf16(c.left));
    }
    // Typed letters never reach the field; it holds nine characters at most.
    TAddSoilCodeDialog e(&d);
    e.show();
    e.CodeEdit->setFocus();
    // The letter and the dash are ignored, leaving the digits 123456789012, of which the first
    // nine fit.
    QTest::keyClicks(e.CodeEdit, u"1a2-3456789012"_s);
    EXPECT_EQ(e.CodeEdit->text(), u"123456789"_s);
    EXPECT_EQ(e.CodeEdit->placeholderText(), u"9桁のコード"_s);
    d.reject();
  }));
}

TEST_F(UserRockFormList, LoadedCodesKeepTheirValueAndCancelLeavesTheFile) {
  PutList(Entry("mform", "古い岩", 5, false) + "," + Entry("rock", "砂岩", 123456789));
  const QByteArray before = Bytes();
  // The added and the erased row exist in the grid alone. Cancel must drop both, so the file is
  // compared byte by byte.
  EXPECT_FALSE(Run([](TUserDefineListDialog& d) {
    // A loaded code below the nine-digit range is shown padded but not refused or changed; after
    // the second run it is still stored as 5.
    EXPECT_EQ(Row(d, 1), (QStringList{u"古い岩"_s, u"000000005"_s, u"変成岩相"_s, u"off"_s}));
    AnswerEntry(u"新しい岩"_s, u"200000000"_s, 2);
    d.AddButton->click();
    // Selects 砂岩 explicitly, as the erase works on the current row. The recorder answers Yes to
    // its question.
    d.CodeList->SetColRow(1, 2);
    d.EraseButton->click();
    d.CancelButton->click();
  }));
  EXPECT_EQ(Bytes(), before);
  EXPECT_TRUE(Run([](TUserDefineListDialog& d) {
    d.CodeList->SetColRow(1, 2);
    AnswerEntry(u"砂岩"_s, u"123456789"_s, 4);  // its own name and code
    d.EditButton->click();
    d.OkButton->click();
  }));
  EXPECT_EQ(Stored(), (std::vector<QString>{u"古い岩|5|4|0"_s, u"砂岩|123456789|4|1"_s}));
}

TEST_F(UserRockFormList, ErasingTheOnlyEntryLeavesThePlaceholderAndAnEmptyList) {
  PutList(Entry("rock", "花崗岩", 111111111));
  EXPECT_TRUE(Run([this](TUserDefineListDialog& d) {
    d.CodeList->SetColRow(1, 1);
    // A No must leave the entry in the grid; the same click with Yes then removes it.
    Messages->SetAnswer(ZrMsgNo);
    d.EraseButton->click();
    EXPECT_EQ(Row(d, 1).at(0), u"花崗岩"_s);
    Messages->SetAnswer(ZrMsgYes);
    d.EraseButton->click();
    EXPECT_EQ(Messages->Texts().last(), u"花崗岩を削除しても宜しいですか?"_s);
    // The grid keeps one row below the header, so erasing the last entry brings back the
    // placeholder. The save must not store that row, which the empty list at the end confirms.
    EXPECT_EQ(d.CodeList->RowCount(), 2);
    EXPECT_EQ(Row(d, 1), (QStringList{u""_s, u""_s, u""_s, u"-"_s}));
    Messages->SetAnswer(ZrMsgNo);
    d.OkButton->click();  // "設定" answered No stays open
    EXPECT_EQ(d.result(), 0);
    Messages->SetAnswer(ZrMsgYes);
    d.OkButton->click();
  }));
  EXPECT_TRUE(Stored().empty());
}

TEST_F(UserRockFormList, AnUnreadableFileIsNamedAndNeverWrittenOver) {
  Put(File(), "{\"rocks\": [ {\"code\": \"x\"");
  const QByteArray before = Bytes();
  EXPECT_FALSE(Run([this](TUserDefineListDialog& d) {
    // The message is already there when the hook runs, so the file is read before the dialog is
    // handed to the user. With the OK button disabled, nothing in the dialog can replace the
    // damaged file with an empty list.
    ASSERT_EQ(Messages->Count(), 1);
    EXPECT_TRUE(Messages->Texts().at(0).contains(File()));
    EXPECT_FALSE(d.OkButton->isEnabled());
    d.reject();
  }));
  EXPECT_EQ(Bytes(), before);
}

TEST_F(UserRockFormList, AFailedWriteIsReportedAndGivesFalse) {
  EXPECT_FALSE(Run([](TUserDefineListDialog& d) {
    AnswerEntry(u"花崗岩"_s, u"111111111"_s, 1);
    d.AddButton->click();
    // Called just before OK, after the list has been loaded and the entry added, so the write is
    // the step that fails.
    FailSaves();
    d.OkButton->click();
  }));
  EXPECT_EQ(Messages->Texts().last(), u"データの保存に失敗しました"_s);
}

namespace {
// Pending events are processed first so that the picture shows the finished layout and selection.
// Without the folder variable nothing is saved and there is no wait, so the test using it still
// runs in an ordinary run.
void Keep(QWidget& dialog, const QString& name) {
  QApplication::processEvents();
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    dialog.grab().save(shots + u'/' + name + u".png"_s);
    QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
  }
}
}  // namespace

TEST_F(UserRockFormList, ListAndEntryDialogsAreShownOnTheScreen) {
  PutList(Entry("rock", "花崗岩", 111111111) + "," + Entry("form", "溶結凝灰岩相", 5, false) + "," +
          Entry("mrock", "片麻岩", 333333333));
  EXPECT_FALSE(Run([](TUserDefineListDialog& d) {
    d.activateWindow();
    (void)QTest::qWaitForWindowActive(&d);
    d.CodeList->SetColRow(1, 2);
    Keep(d, u"master-user-rock-forms"_s);
    // The hook must be in place before the click on Edit, because that click returns only after
    // the entry dialog has closed. It rejects the dialog itself, or the test would hang there.
    TAddSoilCodeDialog::ModalHook = [](TAddSoilCodeDialog& e) {
      e.activateWindow();
      (void)QTest::qWaitForWindowActive(&e);
      Keep(e, u"master-user-rock-form-entry"_s);
      e.reject();
    };
    d.EditButton->click();
    d.reject();
  }));
}
