/*
 * Checks the filter conversion and the three hooks that answer in place of the file, input and
 * folder dialogs. Each setter returns the hook it replaces; the test keeps that one and puts it
 * back, since a hook left in place would answer later callers.
 */
#include "ZrFileDialogs.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(FileDialogs, FilterTakesQtsBracketForm) {
  EXPECT_EQ(ZrQtFileFilter(u"ボーリング柱状図設定ファイル(*.bls)|*.bls"_s), u"ボーリング柱状図設定ファイル (*.bls)"_s);
  // Fields go in pairs: four fields make two filters, joined by ";;", and ";" between patterns
  // becomes a blank.
  EXPECT_EQ(ZrQtFileFilter(u"Text|*.txt;*.csv|All|*.*"_s), u"Text (*.txt *.csv);;All (*.*)"_s);
  EXPECT_EQ(ZrQtFileFilter(QString()), QString());
}

TEST(FileDialogs, HooksAnswerWithoutAWindow) {
  TZrFileDialogRequest seen;
  auto previous = SetFileDialogHook([&](const TZrFileDialogRequest& request, QString& fileName) {
    seen = request;
    if (request.FileName == u"cancel"_s) return false;
    fileName = u"/tmp/chosen.bls"_s;
    return true;
  });
  TSaveDialog save;
  save.FileName = u"x"_s;
  save.DefaultExt = u".bls"_s;
  save.Filter = u"a|*.bls"_s;
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, u"/tmp/chosen.bls"_s);
  EXPECT_TRUE(seen.Save);
  // The dot of ".bls" is gone before the hook sees the request.
  EXPECT_EQ(seen.DefaultExt, u"bls"_s);
  TOpenDialog open;
  open.FileName = u"cancel"_s;
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, u"cancel"_s);
  EXPECT_FALSE(seen.Save);
  SetFileDialogHook(previous);

  auto input = SetInputBoxHook([](const QString&, const QString& prompt, QString& value) {
    value = prompt;
    return prompt != u"cancel"_s;
  });
  EXPECT_EQ(ZrInputBox(u"c"_s, u"typed"_s, u"d"_s), u"typed"_s);
  EXPECT_EQ(ZrInputBox(u"c"_s, u"cancel"_s, u"d"_s), u"d"_s);
  SetInputBoxHook(input);

  auto folder = SetFolderBrowserHook([](const QString& caption, QString& chosen) {
    // Written even when the hook refuses, so the "old" check below proves a refused choice never
    // reaches the caller.
    chosen = caption;
    return !caption.isEmpty();
  });
  QString result = u"old"_s;
  EXPECT_FALSE(ZrBrowseForFolder(nullptr, QString(), result));
  EXPECT_EQ(result, u"old"_s);
  EXPECT_TRUE(ZrBrowseForFolder(nullptr, u"/srv"_s, result));
  EXPECT_EQ(result, u"/srv"_s);
  SetFolderBrowserHook(folder);
}
