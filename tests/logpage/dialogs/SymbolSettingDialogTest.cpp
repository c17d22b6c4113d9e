/*
 * Loads, merges and saves symbol lists through the modal symbol dialog and checks the list, the
 * messages and the files that result. TDialogAnswers stands in for the file dialogs, handing out
 * paths and recording the requests, while TZrMessageRecorder answers the message boxes; both must
 * exist before EditSymbolSet opens the dialog. SymbolSetFiles gives its tests a temporary
 * directory of their own, and LoadInto wraps the common path of loading one file and pressing
 * Apply. An applied edit reaches the caller's list, a cancelled one does not.
 */
#include "DialogTestSupport.h"
#include "Symbolsettingdlg.h"
#include "ZrMessage.h"
#include "ZrTestSupport.h"
#include "ZrValueListEditor.h"

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class SymbolSetFiles : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return FDir.filePath(name); }
  // Loads the file into the list through the dialog, answering the merge question.
  TBoringSymbolList LoadInto(const TBoringSymbolList& working, const QString& file, int answer,
                             QStringList* asked = nullptr) {
    TDialogAnswers answers;
    TZrMessageRecorder messages(answer);
    answers.Files = {file};
    // Works on a copy, so one working list can serve several calls with different answers.
    TBoringSymbolList list = working;
    TModalRun<TSymbolSettingDialog> run([](TSymbolSettingDialog& d) {
      d.mfLoad->trigger();
      d.ApplyButton->click();
    });
    // Apply gives true even after a failed load, so the outcome shows in the returned list and the
    // messages, not in this result.
    EXPECT_TRUE(EditSymbolSet(list, u"計測機器"_s, u"blmesym"_s));
    // Assigned, not appended: a reused list holds the messages of the latest call alone.
    if (asked) *asked = messages.Texts();
    return list;
  }
  QTemporaryDir FDir;
};

TEST_F(SymbolSetFiles, MergeAddsOnlyPairsWhoseNameIsNew) {
  ASSERT_TRUE(SaveBoringSymbolSet(Path(u"s.blmesym"_s), {TBoringSymbol(u"A"_s, u"x"_s), TBoringSymbol(u"B"_s, u"y"_s)}));
  // Z and A differ as symbols but share the name x, which shows that merging compares the name,
  // the second value. A=x is skipped and B=y goes to the end; answering No takes the file's two
  // pairs instead.
  const TBoringSymbolList working{TBoringSymbol(u"Z"_s, u"x"_s)};
  QStringList asked;
  EXPECT_EQ(LoadInto(working, Path(u"s.blmesym"_s), ZrMsgYes, &asked),
            (TBoringSymbolList{TBoringSymbol(u"Z"_s, u"x"_s), TBoringSymbol(u"B"_s, u"y"_s)}));
  EXPECT_EQ(asked, QStringList{u"現在のリストにマージしますか?"_s});
  EXPECT_EQ(LoadInto(working, Path(u"s.blmesym"_s), ZrMsgNo),
            (TBoringSymbolList{TBoringSymbol(u"A"_s, u"x"_s), TBoringSymbol(u"B"_s, u"y"_s)}));
  // Into an empty table nothing is asked.
  EXPECT_EQ(LoadInto({}, Path(u"s.blmesym"_s), ZrMsgNo, &asked).size(), 2u);
  // asked still held the merge question from the first call, so finding it empty proves that this
  // load asked nothing.
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(SymbolSetFiles, OtherKindsAndVersionsFailAndCancelKeepsTheList) {
  // The first two files are well-formed and differ from an accepted one in a single field, here
  // version 101 where 100 is written by a save, below the file type. The third is not JSON.
  ASSERT_TRUE(ZrWriteFileBytes(Path(u"v.blmesym"_s),
                               R"({"file_type": "VB_BORING_SYMBOL_SET", "file_version": 101, "symbols": [{"symbol": "A", "method": "x"}]})"));
  ASSERT_TRUE(ZrWriteFileBytes(Path(u"k.blmesym"_s),
                               R"({"file_type": "VB_LABO_SHORT_TEXT_SET", "file_version": 100, "symbols": [{"symbol": "A", "method": "x"}]})"));
  ASSERT_TRUE(ZrWriteFileBytes(Path(u"j.blmesym"_s), "{not json"));
  const TBoringSymbolList working{TBoringSymbol(u"Z"_s, u"x"_s)};
  for (const QString& name : {u"v.blmesym"_s, u"k.blmesym"_s, u"j.blmesym"_s}) {
    QStringList asked;
    EXPECT_EQ(LoadInto(working, Path(name), ZrMsgYes, &asked), working) << name.toStdString();
    // This check separates a failed load from a merge: A=x would add nothing to Z=x anyway, since
    // its name is already there.
    EXPECT_EQ(asked, QStringList{u"読み込みに失敗しました"_s});
  }
  ASSERT_TRUE(SaveBoringSymbolSet(Path(u"s.blspsym"_s), {TBoringSymbol(u"A"_s, u"y"_s)}));
  TDialogAnswers answers;
  answers.Files = {Path(u"s.blspsym"_s)};
  TBoringSymbolList list = working;
  TModalRun<TSymbolSettingDialog> run([](TSymbolSettingDialog& d) {
    d.mfLoad->trigger();
    EXPECT_EQ(d.SymbolListEditor->Keys(0), u"A"_s);  // answered No: the file's pair replaces the table
    d.CancelButton->click();
  });
  // Created after the run object but still before EditSymbolSet, and the body does not run until
  // that call, so No is ready in time.
  TZrMessageRecorder messages(ZrMsgNo);
  EXPECT_FALSE(EditSymbolSet(list, u"試料採取方法"_s, u"blspsym"_s));
  EXPECT_EQ(list, working);
}

TEST_F(SymbolSetFiles, TheCallersTitleAndExtensionAndAnEmptyNameSaved) {
  TDialogAnswers answers;
  TZrMessageRecorder messages;
  // Two saves use these paths in order. The directory of the second does not exist, so exactly one
  // failure message is expected.
  answers.Files = {Path(u"out.blspsym"_s), Path(u"no/such/dir/out.blspsym"_s)};
  // The editor shows pairs as text joined by "=", so a symbol starting with "=" and a name
  // containing one test that pairs survive it: "=x=a=b" split at its first "=" would give an empty
  // symbol. D has a null name.
  TBoringSymbolList list{TBoringSymbol(u"T"_s, u"シンウォールサンプリング"_s), TBoringSymbol(u"D"_s, QString()),
                         TBoringSymbol(u"=x"_s, u"a=b"_s)};
  const TBoringSymbolList given = list;
  TModalRun<TSymbolSettingDialog> run([](TSymbolSettingDialog& d) {
    EXPECT_EQ(d.windowTitle(), u"記号の設定"_s);
    EXPECT_EQ(d.SymbolListEditor->KeyTitle(), u"記号"_s);
    EXPECT_EQ(d.SymbolListEditor->ValueTitle(), u"試料採取方法"_s);
    EXPECT_EQ(d.SymbolListEditor->Strings().value(0), u"T=シンウォールサンプリング"_s);
    KeepShot(d, u"symbol-setting.png"_s);
    d.mfSave->trigger();
    d.mfSave->trigger();
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditSymbolSet(list, u"試料採取方法"_s, u"blspsym"_s));
  EXPECT_EQ(list, given);
  // The failed save is recorded as well, because the request is made before writing starts.
  ASSERT_EQ(answers.Requests.size(), 2u);
  EXPECT_TRUE(answers.Requests[0].Save);
  EXPECT_EQ(answers.Requests[0].Title, u"シンボル設定の保存"_s);
  EXPECT_EQ(answers.Requests[0].DefaultExt, u"blspsym"_s);
  EXPECT_EQ(answers.Requests[0].Filter, u"シンボル設定ファイル(*.blspsym)|*.blspsym|すべてのファイル(*.*)|*.*"_s);
  EXPECT_EQ(messages.Texts(), QStringList{u"保存に失敗しました"_s});
  TBoringSymbolList read;
  ASSERT_TRUE(LoadBoringSymbolSet(Path(u"out.blspsym"_s), read));
  EXPECT_EQ(read, given);
  // Another program's JSON reader sees the empty name as "".
  QProcess python;
  // repr prints '' for an empty string but None for a JSON null, which tells the two apart where
  // Qt's string comparison would not. The utf-8-sig codec reads the file with or without a byte
  // order mark.
  python.start(u"/usr/bin/python3"_s,
               {u"-c"_s, u"import json,sys; d=json.load(open(sys.argv[1], encoding='utf-8-sig')); "
                         "print(d['file_type'], d['file_version'], repr(d['symbols'][1]['method']))"_s,
                Path(u"out.blspsym"_s)});
  // False if the interpreter cannot be started or takes longer than 20 seconds.
  ASSERT_TRUE(python.waitForFinished(20000));
  EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), u"VB_BORING_SYMBOL_SET 100 ''"_s);
}

TEST(SymbolSettingDialog, OpenDialogCarriesTheExtensionAndItsTitle) {
  // With no paths given, the file dialog counts as cancelled: the request is still recorded, but
  // nothing is loaded.
  TDialogAnswers answers;
  TBoringSymbolList list;
  TModalRun<TSymbolSettingDialog> run([](TSymbolSettingDialog& d) {
    d.mfLoad->trigger();  // cancelled
    d.ApplyButton->click();
  });
  EXPECT_TRUE(EditSymbolSet(list, u"計測機器"_s, u"blmesym"_s));
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(answers.Requests.size(), 1u);
  EXPECT_FALSE(answers.Requests[0].Save);
  EXPECT_EQ(answers.Requests[0].Title, u"シンボル設定の読み込み"_s);
  EXPECT_EQ(answers.Requests[0].DefaultExt, u"blmesym"_s);
  // Before a caller sets them the dialogs carry the layout's own extension.
  TSymbolSettingDialog fresh;
  // This default has a leading dot, while the extension taken from a caller has none.
  EXPECT_EQ(fresh.LoadSettingDialog->DefaultExt, u".vlvsym"_s);
  EXPECT_EQ(fresh.SaveSettingDialog->Filter, u"シンボル設定ファイル(*.vlvsym)|*.vlvsym|すべてのファイル(*.*)|*.*"_s);
}

}  // namespace
