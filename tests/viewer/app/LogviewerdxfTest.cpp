#include "ViewerMainTestSupport.h"

#include "Bdffile.h"
#include "ZrDxfTestSupport.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"
#include "ZrRefusedSave.h"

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
  EXPECT_EQ(Messages->Texts(), QStringList{target + u"の保存に失敗しました\n一時ファイルを作成できません: "_s +
                                           ZrSystemErrorText(ENOENT) + u": "_s + target});
}

// Over an older drawing on a full disk (none or a few kilobytes left) or in a read-only folder:
// the old drawing stays byte for byte, nothing else is left, and the message names the system's
// reason and the file.
TEST_F(ViewerMain, ADxfTheSystemRefusesKeepsTheOldDrawingAndSaysWhy) {
  Start({SamplePath(kLongSample)});
  const struct {
    TZrRefusingPlace Place;
    qint64 Free;  // bytes given back from the filler
  } places[] = {{kZrRefusingPlaces[0], 0}, {kZrRefusingPlaces[0], 8192}, {kZrRefusingPlaces[1], 0}};
  for (const auto& entry : places) {
    SCOPED_TRACE(std::string(entry.Place.Name) + " " + std::to_string(entry.Free));
    const QString folder = Temp(u"mounted"_s);
    const bool mounted = ZrSaveOverOldFile(entry.Place, folder, u"log.dxf"_s, [&](const QString& path) {
      if (entry.Free > 0) {
        QFile filler(folder + u"/.filler"_s);
        ASSERT_TRUE(filler.resize(filler.size() - entry.Free));
      }
      const TZrFileDialogHook previous = SetFileDialogHook([&path](const TZrFileDialogRequest&, QString& name) {
        name = path;
        return true;
      });
      Messages->Clear();
      Form->mfeExportToDxfClick();
      SetFileDialogHook(previous);
      ASSERT_EQ(Messages->Count(), 1);
      const QStringList lines = Messages->Texts()[0].split(u'\n');
      ASSERT_EQ(lines.size(), 2) << Messages->Texts()[0].toStdString();
      EXPECT_EQ(lines[0], path + u"の保存に失敗しました"_s);
      EXPECT_TRUE(lines[1].endsWith(u": "_s + ZrSystemErrorText(entry.Place.Error) + u": "_s + path))
          << lines[1].toStdString();
    });
    if (!mounted) GTEST_SKIP() << "no file system of its own can be mounted here";
  }
}
