// A new boring on the real window, saved as it comes: every code of its header is written as a
// code or as empty (unset), never as the window's own "none chosen" mark, and the check reads
// the unset ones as not set rather than as abnormal.
#include "SheetFormTest.h"

#include "Bedheadercheck.h"
#include "SelVerAgencyDlg.h"
#include "Zrerror.h"
#include "ZrTextCodec.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

class NewBoringHeaderTest : public TSheetFormTest {};

TEST_F(NewBoringHeaderTest, UnsetHeaderCodesAreWrittenEmptyAndCheckedAsNotSet) {
  // A new boring as ファイル→新規作成 makes it, the target confirmed as it stands.
  auto form = Loaded(TBoringLogData());
  TSelectVersionAgencyDialog::ModalHook = [](TSelectVersionAgencyDialog& d) { d.OkButton->click(); };
  form->mfNewClick();
  TSelectVersionAgencyDialog::ModalHook = nullptr;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(u"new.xml"_s);
  Messages.SetAnswer(ZrMsgYes);  // saved without a layer all the same
  const TBoringLogData reread = SavedAndReread(*form, path);
  Messages.SetAnswer(ZrMsgNo);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString text;
  ASSERT_TRUE(ZrDecodeText(file.readAll(), TZrTextEncoding::ShiftJis, text).Ok);

  // Each header code as the file holds it: what a new boring writes.
  const struct {
    const char16_t* Element;
    const char16_t* Written;
  } codes[] = {
      {u"調査目的", u""},       {u"調査対象", u""},  {u"ボーリング総数", u""}, {u"ボーリング連番", u""},
      {u"取得方法コード", u""}, {u"読取精度コード", u""}, {u"測地系", u""},   {u"コード1次", u""},
      {u"コード2次", u""},      {u"コード3次", u""},  {u"テクリスコード", u""}, {u"公開フラグ_コード", u"1"},
  };
  for (const auto& code : codes) {
    const QString element = QString::fromUtf16(code.Element);
    SCOPED_TRACE(element.toStdString());
    const QRegularExpression pattern(u"<"_s + element + u">([^<]*)</"_s + element + u">|<"_s + element + u" />"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(1), QString::fromUtf16(code.Written));
  }
  ASSERT_EQ(reread.Info.LongLatInfos.size(), 1u);
  EXPECT_EQ(reread.Info.LongLatInfos[0].ReadingPrecision, kNoValueInt);

  // The check of what the window holds (its 機能→チェック) and of the file read back.
  TBoringLogData held;
  form->CollectDocument(held, false);
  ASSERT_EQ(held.Info.LongLatInfos.size(), 1u);
  for (TBoringLogInfo info : {held.Info, reread.Info}) {
    ClearErrors();
    TBoringVersion target(400);
    CheckBedLongLat(info, target);
    bool notSet = false;
    for (int i = 0; i < GetErrorCount(); ++i) {
      const ErrorRecord& e = GetError(i);
      if (!e.Place.contains(u"読み取り精度コード"_s)) continue;
      EXPECT_EQ(e.Message, u"データが設定されていません"_s) << e.Value.toStdString();
      notSet = true;
    }
    EXPECT_TRUE(notSet);
  }
  ClearErrors();
}

}  // namespace
