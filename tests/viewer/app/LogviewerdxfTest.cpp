#include "ViewerMainTestSupport.h"

#include "Bdffile.h"
#include "ZrDxfTestSupport.h"
#include "ZrFileDialogs.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace {

// The DXF dialog answered with a file in a folder, named as proposed; the proposals kept.
class TDxfAnswer {
 public:
  TDxfAnswer(const QString& folder, int cancelAt = -1) {
    FPrevious = SetFileDialogHook([this, folder, cancelAt](const TZrFileDialogRequest& request, QString& name) {
      Proposed << request.FileName;
      if (Proposed.size() - 1 == cancelAt) return false;
      name = folder.isEmpty() ? request.FileName : QDir(folder).filePath(QFileInfo(request.FileName).fileName());
      return true;
    });
  }
  ~TDxfAnswer() { SetFileDialogHook(FPrevious); }
  QStringList Proposed;

 private:
  TZrFileDialogHook FPrevious;
};

QStringList StringsOf(const QJsonValue& value) {
  QStringList list;
  for (const QJsonValue& v : value.toArray()) list << v.toString();
  return list;
}

}  // namespace

TEST_F(ViewerMain, CurrentLogExportsAsDxfThatAnIndependentReaderAccepts) {
  const QString dir = Temp(u"d"_s);
  QDir().mkpath(dir);
  const QString bdf = QDir(dir).filePath(u"B-1.bdf"_s);
  {
    TBdfFile container;
    ASSERT_TRUE(container.Open(bdf));
    ASSERT_TRUE(container.AddEntry(ZrReadFileBytes(SamplePath(kLongSample))));
    ASSERT_TRUE(container.Save());
  }
  Start({bdf});
  TDxfAnswer answer{QString()};
  Form->mfeExportToDxfClick();
  ASSERT_EQ(answer.Proposed, QStringList{QDir(dir).filePath(u"B-1.dxf"_s)});
  const QString dxf = answer.Proposed.at(0);
  ASSERT_TRUE(QFileInfo::exists(dxf));
  EXPECT_EQ(Messages->Count(), 0);
  EXPECT_NE(Form->LogDrawer.GetMetafile(), nullptr);  // back on the screen's metafile
  READ_BACK_OR_SKIP(back, dxf);
  EXPECT_EQ(StringsOf(back.Report[u"errors"_s]), QStringList());
  const QStringList texts = StringsOf(back.Report[u"texts"_s]) + StringsOf(back.Report[u"mtexts_plain"_s]);
  EXPECT_TRUE(texts.join(u'\n').contains(u"TrmBrNo.2"_s));
}

TEST_F(ViewerMain, AllLogsExportStopsAtTheCancelledDialog) {
  QStringList paths;
  for (const char16_t* name : {u"one.xml", u"two.xml", u"three.xml"}) {
    paths << Temp(QString::fromUtf16(name));
    ASSERT_TRUE(QFile::copy(SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), paths.last()));
  }
  Start(paths);
  const QString out = Temp(u"dxf"_s);
  QDir().mkpath(out);
  TDxfAnswer answer(out, 1);
  Form->mfeExportToDxfAllClick();
  ASSERT_EQ(answer.Proposed.size(), 2);
  EXPECT_TRUE(answer.Proposed.at(1).endsWith(u"two.dxf"_s));
  EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{u"one.dxf"_s});
  EXPECT_NE(Form->LogDrawer.GetMetafile(), nullptr);
}

TEST_F(ViewerMain, AllLogsExportStartsInTheFirstLogsFolderAndFollowsTheFolderChosen) {
  QStringList paths;
  for (const char16_t* name : {u"a/one.xml", u"b/two.xml", u"c/three.xml"}) {
    paths << Temp(QString::fromUtf16(name));
    QDir().mkpath(QFileInfo(paths.last()).absolutePath());
    ASSERT_TRUE(QFile::copy(SamplePath(u"BOREHOLE_K-NET_BED10118000010002.xml"_s), paths.last()));
  }
  Start(paths);
  const QString out = Temp(u"dxf"_s);
  QDir().mkpath(out);
  TDxfAnswer answer(out);
  Form->mfeExportToDxfAllClick();
  EXPECT_EQ(answer.Proposed, (QStringList{QDir(Temp(u"a"_s)).filePath(u"one.dxf"_s), QDir(out).filePath(u"two.dxf"_s),
                                          QDir(out).filePath(u"three.dxf"_s)}));
  EXPECT_EQ(QDir(out).entryList(QDir::Files), (QStringList{u"one.dxf"_s, u"three.dxf"_s, u"two.dxf"_s}));
}

TEST_F(ViewerMain, UnwritableDxfIsReported) {
  Start({SamplePath(kLongSample)});
  const QString target = Temp(u"missing-folder/log.dxf"_s);
  const TZrFileDialogHook previous =
      SetFileDialogHook([&target](const TZrFileDialogRequest&, QString& name) { name = target; return true; });
  Form->mfeExportToDxfClick();
  SetFileDialogHook(previous);
  EXPECT_EQ(Messages->Texts(), QStringList{target + u"の保存に失敗しました"_s});
}
