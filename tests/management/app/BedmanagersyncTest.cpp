// The project's values pushed into copies of the ten sample boring files and pulled back from
// them, through the main window's commands and the free operations, with every message answered
// by the hooks and the files in a temporary folder; and the editor's padding choice they write
// with.
#include "Bedmanagermain.h"
#include "Bedmanagermain_io.h"

#include "Bedioreadfile.h"
#include "Bedmanagertableupdate.h"
#include "Bediowritefile.h"
#include "Bmdiofile.h"
#include "Direditorsetting.h"
#include "Dirivazavsetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrMessageBoxShot.h"
#include "ZrProjectFixture.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrsavebytempfile.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    // Documents whose tables moved are converted by symbol, as the dialog proposes.
    SetTableUpdateMethodHook([this](TSelTableUpdateMethodDialog& dialog) {
      ++Asked;
      dialog.OkButton->click();
    });
    Docs = QDir(Dir.path()).filePath(u"docs"_s);
    QDir().mkpath(Docs);
    for (const QString& sample : ZrBoringSampleFiles()) {
      const QString copy = QDir(Docs).filePath(QFileInfo(sample).fileName());
      QFile::copy(sample, copy);
      QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
      Copies << copy;
    }
  }
  void TearDown() override {
    SetTableUpdateMethodHook({});
    SetSaveStepHook({});
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  // The ten-sample project on the copies.
  TBedManagerData Project(int version) {
    TBedManagerData project = ZrTenSampleProject(2, version, Dir.path());
    for (std::size_t i = 0; i < project.Borings.size(); ++i) project.Borings[i].file_name = Copies.value(int(i));
    return project;
  }
  static TBoringLogData Read(const QString& path) {
    TBoringLogData data;
    EXPECT_TRUE(ReadBedFile(path, data, false)) << path.toStdString();
    return data;
  }
  static void Break(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><broken");
  }
  // The editor's settings file with the given text.
  static void WriteEditorSetting(const QByteArray& json) {
    const TDirIvazavSetting editor;
    ASSERT_TRUE(ZrWriteFileBytes(editor.GetDefaultFolder() + u"/bed_editor_setting.json"_s, json));
  }
  // The written exchange file as text.
  static QString XmlText(const QString& path) {
    const QByteArray bytes = ZrReadFileBytes(path);
    QString text;
    ZrDecodeText(bytes, TZrTextEncoding::ShiftJis, text, TZrCodecMode::Strict);
    return text;
  }
  // xmllint's complaints about the file against its public DTD (both as UTF-8 copies).
  QStringList DtdErrors(const QString& path, int version) {
    const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
    if (xmllint.isEmpty()) return {};
    TBoringVersion target(version);
    target.Agency = 2;
    const QString dtdName = BedDtdName(target, false) + u".DTD"_s;
    const QString dtd = QDir(Dir.path()).filePath(dtdName);
    if (!QFile::exists(dtd)) {
      const QByteArray utf16 = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + dtdName));
      QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
      if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
      EXPECT_TRUE(ZrWriteFileBytes(dtd, text.toUtf8()));
    }
    const QString text = XmlText(path);
    const QString copy = QDir(Dir.path()).filePath(u"checked.xml"_s);
    EXPECT_TRUE(ZrWriteFileBytes(copy, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                                           text.mid(text.indexOf(u"?>"_s) + 2).toUtf8()));
    QProcess lint;
    lint.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, copy});
    lint.waitForFinished(60000);
    const QString output = QString::fromUtf8(lint.readAllStandardError()).trimmed();
    if (lint.exitCode() == 0) return {};
    return {output.left(2000)};
  }
  int CountOf(const QString& text) const { return Messages.Texts().count(text); }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir Dir;
  QString Docs;
  QStringList Copies;
  int Asked = 0;
  TZrMessageRecorder Messages{ZrMsgYes};
};

TEST_F(BedManagerSyncTest, PushWritesSerialsSurveyAndOwnValuesIntoEveryCopy) {
  for (const int version : {300, 400}) {
    SCOPED_TRACE(version);
    std::vector<TBoringLogData> before;
    for (const QString& copy : Copies) before.push_back(Read(copy));
    TBedManagerData project = Project(version);
    for (TBedManagerBoring& boring : project.Borings) boring.serial = 7;  // whatever the entries hold
    project.SurveyName.clear();
    project.ReferenceElevation = TMeter();
    project.Published = false;
    project.PublishRemarks = u"非公開の理由"_s;
    project.CoordinateDefinitions = {u"工事座標X"_s};
    TBedManagerBoring& first = project.Borings[0];
    first.latitude_degree = u"35"_s;
    first.latitude_minute = u"30"_s;
    first.latitude_second = u"15.5"_s;
    first.local_coodinates = {u"120.5"_s, u"-33.25"_s};
    first.name = u"B-東1"_s;
    Messages.Clear();
    EXPECT_TRUE(PushToBoringFiles(nullptr, project, Docs));
    // Into 3.00 the two 4.00 samples are rewritten in the older version: asked once (the
    // recorder answers はい); nothing is asked at 4.00.
    QStringList expected;
    if (version == 300) {
      QStringList newer;
      for (const QString& copy : Copies)
        if (copy.contains(u"_VER4_"_s)) newer << copy + u" (4.00)"_s;
      ASSERT_EQ(newer.size(), 2);
      expected << u"次のボーリングファイルはプロジェクトの適用規格のバージョン(3.00)より新しいバージョンです。\n"
                      u"これらはバージョン3.00で書き直され、古いバージョンで持てないデータは失われます。\n反映しますか?\n\n"_s +
                      newer.join(u'\n');
    }
    EXPECT_EQ(Messages.Texts(), expected);
    for (int i = 0; i < Copies.size(); ++i) {
      SCOPED_TRACE(Copies[i].toStdString());
      const TBoringLogData after = Read(Copies[i]);
      const TBoringLogInfo& info = after.Info;
      EXPECT_EQ(info.BoringSerialNumber, i + 1);
      EXPECT_EQ(info.BoringTotalCount, 10);
      EXPECT_EQ(info.SurveyName, before[std::size_t(i)].Info.SurveyName);
      EXPECT_TRUE(info.TPCorrection.IsNoValue());
      if (version == 400) {
        EXPECT_EQ(info.PublicFlagCode, 0);
        EXPECT_EQ(info.PublicFlagRemark, u"非公開の理由"_s);
      } else {
        EXPECT_EQ(info.PublicFlagCode, before[std::size_t(i)].Info.PublicFlagCode);
        EXPECT_EQ(info.PublicFlagRemark, before[std::size_t(i)].Info.PublicFlagRemark);
      }
      EXPECT_EQ(info.BoringName, project.Borings[std::size_t(i)].name);
      EXPECT_EQ(DtdErrors(Copies[i], version), QStringList());
    }
    const TBoringLogInfo info = Read(Copies[0]).Info;
    ASSERT_EQ(info.LocalCoordinates.size(), 2u);
    EXPECT_EQ(info.LocalCoordinates[0].Definition, u"工事座標X"_s);
    EXPECT_EQ(info.LocalCoordinates[0].Coordinate, u"120.5"_s);
    EXPECT_EQ(info.LocalCoordinates[1].Definition, QString());  // fewer definitions than values
    EXPECT_EQ(info.GetLatitude().GetValue(), 1278155000);       // recomputed from the texts
  }
}

// A 2.10 project of the samples as a new user adds them (two 4.00 files, two 3.00 files, then
// the 2.10 ones): the push would rewrite the 4.00 and 3.00 files in 2.10, in place. It asks
// first, naming them as the push finds them (a bare name in the project's folder too); いいえ
// leaves every file as it was, はい writes as before.
TEST_F(BedManagerSyncTest, APushAsksBeforeRewritingNewerFilesInTheProjectsOlderVersion) {
  // The copies in file-name order: 0-3 FUKUI 3.00, 4 FUKUI 4.00, 5-8 K-NET and KiK-net 2.10,
  // 9 SHIGA 4.00.
  const std::vector<int> order = {4, 9, 0, 1, 5, 6, 7, 8};
  for (const int i : order) ASSERT_LT(i, Copies.size());
  for (const int answer : {ZrMsgNo, ZrMsgYes}) {
    SCOPED_TRACE(answer == ZrMsgNo ? "いいえ" : "はい");
    const TBedManagerData sample = Project(210);
    TBedManagerData project = sample;
    project.Borings.clear();
    for (const int i : order) project.Borings.push_back(sample.Borings[std::size_t(i)]);
    project.Borings[0].file_name = QFileInfo(Copies[4]).fileName();  // bare: found in the folder
    const auto before = ZrFilesWithBytesUnder(Docs);
    Messages.Clear();
    Messages.QueueAnswers({answer});
    EXPECT_TRUE(PushToBoringFiles(nullptr, project, Docs));
    ASSERT_GE(Messages.Count(), 1);
    const TZrPlatformMessage& asked = Messages.Messages()[0];
    // The warning and the question before the list, which a box too tall for its screen scrolls.
    EXPECT_EQ(asked.Text, u"次のボーリングファイルはプロジェクトの適用規格のバージョン(2.10)より新しいバージョンです。\n"
                          u"これらはバージョン2.10で書き直され、古いバージョンで持てないデータは失われます。\n"
                          u"反映しますか?\n\n"_s +
                              Copies[4] + u" (4.00)\n"_s + Copies[9] + u" (4.00)\n"_s + Copies[0] + u" (3.00)\n"_s +
                              Copies[1] + u" (3.00)"_s);
    EXPECT_EQ(asked.Buttons, TZrMsgButtons::YesNo);
    EXPECT_EQ(DefaultAnswerOf(asked), ZrMsgNo) << "はい loses data: it is not the default";
    EXPECT_EQ(asked.Icon, TZrMsgIcon::Question);
    EXPECT_EQ(Messages.Count(), 1) << Messages.Texts().join(u"\n---\n"_s).toStdString();
    if (answer == ZrMsgNo) {
      EXPECT_TRUE(ZrFilesWithBytesUnder(Docs) == before) << "a file was written after いいえ";
      continue;
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
      const QString& copy = Copies[order[k]];
      SCOPED_TRACE(copy.toStdString());
      const TBoringLogData after = Read(copy);
      EXPECT_EQ(after.Version.Version, 210);
      EXPECT_EQ(after.Info.BoringSerialNumber, int(k) + 1);
      // The file as it was stays as its backup, as every save keeps it.
      EXPECT_EQ(ZrReadFileBytes(TSaveByTempFile::BackupNameOf(copy)), before.value(QFileInfo(copy).fileName()));
    }
  }
  // With ZR_SCREENSHOT_DIR set, keeps a picture of the question as the user sees it (over the
  // two 4.00 files as they were).
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    const QStringList samples = ZrBoringSampleFiles();
    TBedManagerData project = Project(210);
    project.Borings.resize(2);
    for (int k = 0; k < 2; ++k) {
      const int i = k == 0 ? 4 : 9;
      QFile::remove(Copies[i]);
      ASSERT_TRUE(QFile::copy(samples[i], Copies[i]));
      QFile::setPermissions(Copies[i], QFile::ReadOwner | QFile::WriteOwner);
      project.Borings[std::size_t(k)].file_name = Copies[i];
    }
    const QString shown = ZrGrabMessageBoxOf(shots + u"/push-newer-files-question.png"_s,
                                             [&] { PushToBoringFiles(nullptr, project, Docs); });
    EXPECT_TRUE(shown.contains(u"反映しますか?"_s)) << shown.toStdString();
  }
}

// Nothing newer than the project: a project of the files' own version, one whose files are
// older, and one without a standard push without a question.
TEST_F(BedManagerSyncTest, APushOfNoNewerFileAsksNothing) {
  const struct {
    const char* what;
    int version;
    std::vector<int> copies;  // indices into the copies, as in the test above
  } cases[] = {{"4.00 files in a 4.00 project", 400, {4, 9}},
               {"3.00 files in a 4.00 project", 400, {0, 1}},
               {"2.10 files in a 3.00 project", 300, {5, 6}},
               {"a project without a standard", 0, {4, 0, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TBedManagerData sample = Project(400);
    TBedManagerData project = sample;
    project.ExchangeVersion = c.version;
    project.Borings.clear();
    for (const int i : c.copies) project.Borings.push_back(sample.Borings[std::size_t(i)]);
    Messages.Clear();
    Messages.QueueAnswers({ZrMsgNo});  // a question would stop the push
    EXPECT_TRUE(PushToBoringFiles(nullptr, project, Docs));
    EXPECT_EQ(Messages.Texts().filter(u"より新しいバージョンです"_s), QStringList());
    if (c.version == 0) continue;
    EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u"\n---\n"_s).toStdString();
    for (std::size_t k = 0; k < c.copies.size(); ++k)
      EXPECT_EQ(Read(Copies[c.copies[k]]).Info.BoringSerialNumber, int(k) + 1);
  }
}

TEST_F(BedManagerSyncTest, TheEditorsSettingDecidesTheDegreePadding) {
  bool padding = true;
  EXPECT_FALSE(ReadDirIvazavSetting(padding));  // no file
  EXPECT_TRUE(padding);                          // untouched
  TBedManagerData project = Project(400);
  project.Borings.resize(1);
  project.Borings[0].longitude_degree = u"36"_s;  // written as it stands, or as "036"
  project.Borings[0].longitude_minute = u"5"_s;
  PushToBoringFiles(nullptr, project, Docs);
  EXPECT_TRUE(XmlText(Copies[0]).contains(u"<経度_度>36</経度_度>"_s));

  WriteEditorSetting(R"({"file_type":"another kind"})");
  EXPECT_TRUE(ReadDirIvazavSetting(padding));
  EXPECT_FALSE(padding);  // no member
  WriteEditorSetting(R"({"file_type":"another kind","cood_add_zero":true})");
  EXPECT_TRUE(ReadDirIvazavSetting(padding));
  EXPECT_TRUE(padding);
  PushToBoringFiles(nullptr, project, Docs);
  const QString text = XmlText(Copies[0]);
  EXPECT_TRUE(text.contains(u"<経度_度>036</経度_度>"_s)) << text.left(3000).toStdString();
  EXPECT_TRUE(text.contains(u"<経度_分>05</経度_分>"_s));
  WriteEditorSetting("{broken");
  EXPECT_FALSE(ReadDirIvazavSetting(padding));
}

TEST_F(BedManagerSyncTest, PushReportsUnreadAndUnwrittenFilesOnceAndDoesTheOthers) {
  const TBedManagerData project = Project(400);
  Break(Copies[1]);
  int writes = 0;
  SetSaveStepHook([&writes](TZrSaveStep step) { return step != TZrSaveStep::CreateTemp || ++writes != 3; });
  Messages.Clear();
  EXPECT_TRUE(PushToBoringFiles(nullptr, project, Docs));
  SetSaveStepHook({});
  // Writes went to 0, 2 and 3: the third one, to copy 3, was refused.
  const QStringList texts = Messages.Texts();
  ASSERT_FALSE(texts.isEmpty());
  const QString report = texts.last();
  EXPECT_TRUE(report.startsWith(u"次のボーリングファイルには反映できませんでした"_s));
  EXPECT_TRUE(report.contains(u"読み込み失敗: "_s + Copies[1])) << report.toStdString();
  EXPECT_TRUE(report.contains(u"保存失敗: "_s + Copies[3])) << report.toStdString();
  EXPECT_EQ(texts.filter(u"反映できませんでした"_s).size(), 1);
  EXPECT_NE(Read(Copies[3]).Info.BoringTotalCount, 10);  // the refused write left the file as it was
  for (const int i : {0, 2, 4, 9}) EXPECT_EQ(Read(Copies[i]).Info.BoringSerialNumber, i + 1);
}

// A boring file on a full disk or a read-only file system: the push names it with the system's
// reason and leaves it byte for byte as it was.
TEST_F(BedManagerSyncTest, PushNamesTheReasonOfAFileTheSystemRefuses) {
  for (const TZrRefusingPlace& place : kZrRefusingPlaces) {
    SCOPED_TRACE(place.Name);
    const QString folder = QDir(Dir.path()).filePath(QString::fromLatin1(place.Name));
    const QString path = QDir(folder).filePath(QFileInfo(Copies[5]).fileName());
    const QByteArray old = ZrReadFileBytes(Copies[5]);
    TZrTestMount mount(folder, place.Kind, [&](const QString&) { ZrWriteFileBytes(path, old); });
    if (!mount.Mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    TBedManagerData project = Project(400);
    project.Borings.resize(1);
    project.Borings[0].file_name = path;
    Messages.Clear();
    EXPECT_TRUE(PushToBoringFiles(nullptr, project, folder));
    ASSERT_FALSE(Messages.Texts().isEmpty());
    const QString report = Messages.Texts().last();
    EXPECT_TRUE(report.startsWith(u"次のボーリングファイルには反映できませんでした\n保存失敗: "_s + path + u" ("_s))
        << report.toStdString();
    EXPECT_TRUE(report.endsWith(ZrSystemErrorText(place.Error) + u')')) << report.toStdString();
    EXPECT_EQ(ZrReadFileBytes(path), old);
  }
}

TEST_F(BedManagerSyncTest, PushFindsBareNamesInTheFolderAndCreatesMissingFiles) {
  TBedManagerData project = Project(400);
  project.Borings.resize(3);
  project.Borings[0].file_name = QFileInfo(Copies[0]).fileName();  // bare, found in the folder
  project.Borings[1].file_name = u"NEW0002.XML"_s;                   // bare, created there
  const QString nested = QDir(Docs).filePath(u"other/NEW0003.bdf"_s);
  QDir().mkpath(QFileInfo(nested).path());
  project.Borings[2].file_name = nested;                              // a path, created as it stands
  EXPECT_TRUE(PushToBoringFiles(nullptr, project, Docs));
  EXPECT_EQ(Read(Copies[0]).Info.BoringSerialNumber, 1);
  EXPECT_EQ(Read(QDir(Docs).filePath(u"NEW0002.XML"_s)).Info.BoringTotalCount, 3);
  const TBoringLogData created = Read(nested);
  EXPECT_EQ(created.Info.BoringSerialNumber, 3);
  EXPECT_EQ(created.Info.SurveyName, project.SurveyName);
}

namespace {

// Every file under the folder, as paths relative to it, sorted.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

}  // namespace

TEST_F(BedManagerSyncTest, APushCreatesFilesOnlyInsideTheProjectFolderAndAsksOnceForFilesOutside) {
  const QString root = Dir.path();
  QDir().mkpath(Docs + u"/sub"_s);
  QDir().mkpath(root + u"/outer"_s);
  ASSERT_TRUE(QFile::link(root + u"/outer"_s, Docs + u"/link"_s));
  const QString outsideFile = root + u"/outside.xml"_s;  // an existing borehole file outside
  ASSERT_TRUE(QFile::copy(Copies[1], outsideFile));
  QFile::setPermissions(outsideFile, QFile::ReadOwner | QFile::WriteOwner);
  const struct {
    QString Stored;
    QString Written;  // relative to the temporary folder; empty when nothing may be written
  } rows[] = {
      {u"sub/NEW0001.bdf"_s, u"docs/sub/NEW0001.bdf"_s},  // relative, inside
      {u"NEW0002.XML"_s, u"docs/NEW0002.XML"_s},          // bare, inside
      {Docs + u"/NEW0003.bdf"_s, u"docs/NEW0003.bdf"_s},   // absolute, inside
      {u"../escape1.bdf"_s, QString()},                    // ".." out of the folder
      {u"sub/../../escape2.bdf"_s, QString()},
      {root + u"/outer/escape3.bdf"_s, QString()},         // absolute, outside
      {u"link/escape4.bdf"_s, QString()},                  // a link inside that leads out
      {u"/proc/escape5.bdf"_s, QString()},
      // as a project file from another machine holds them: "\" separates folders
      {u"sub\\NEW0004.bdf"_s, u"docs/sub/NEW0004.bdf"_s},
      {u"..\\escape6.bdf"_s, QString()},
      {u"C:\\old\\escape7.bdf"_s, QString()},  // absolute on its machine: never "C:/old" here
  };
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree ? "updates outside agreed" : "updates outside refused");
    for (const QString& made : FilesUnder(root))
      if (made.startsWith(u"docs/sub/"_s) || made.startsWith(u"docs/NEW"_s)) QFile::remove(root + u'/' + made);
    const QByteArray outsideBefore = ZrReadFileBytes(outsideFile);
    const QStringList before = FilesUnder(root);
    TBedManagerData project = Project(400);
    project.Borings.resize(std::size(rows) + 2);
    for (std::size_t i = 0; i < std::size(rows); ++i) project.Borings[i].file_name = rows[i].Stored;
    project.Borings[std::size(rows)].file_name = outsideFile;
    project.Borings[std::size(rows) + 1].file_name = Copies[0];  // existing, inside
    Messages.Clear();
    Messages.QueueAnswers({agree ? ZrMsgYes : ZrMsgNo});
    EXPECT_TRUE(PushToBoringFiles(nullptr, project, Docs));

    const QStringList texts = Messages.Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(u"\n---\n"_s).toStdString();
    EXPECT_EQ(texts[0], u"次のボーリングファイルはプロジェクトのフォルダーの外にあります。更新しますか?\n"_s + outsideFile);
    EXPECT_TRUE(texts[1].startsWith(u"次のボーリングファイルには反映できませんでした"_s));
    QStringList expected = before;
    for (const auto& row : rows) {
      if (row.Written.isEmpty()) {
        EXPECT_TRUE(texts[1].contains(u"フォルダー外のため作成せず: "_s)) << row.Stored.toStdString();
        EXPECT_TRUE(texts[1].contains(row.Stored.section(u'\\', -1).section(u'/', -1))) << row.Stored.toStdString();
        continue;
      }
      expected << row.Written;
      EXPECT_EQ(Read(root + u'/' + row.Written).Info.BoringTotalCount, int(std::size(rows)) + 2) << row.Stored.toStdString();
    }
    expected.removeDuplicates();
    expected.sort();
    // Nothing else appeared anywhere under the temporary folder (the backups of the two
    // existing files aside).
    QStringList after = FilesUnder(root);
    after.removeIf([](const QString& name) { return name.endsWith(u".bak"_s); });
    expected.removeIf([](const QString& name) { return name.endsWith(u".bak"_s); });
    EXPECT_EQ(after, expected);
    EXPECT_FALSE(QFileInfo::exists(u"/proc/escape5.bdf"_s));
    EXPECT_EQ(texts[1].count(u"フォルダー外のため作成せず: "_s), 7);
    if (agree) {
      EXPECT_EQ(Read(outsideFile).Info.BoringSerialNumber, int(std::size(rows)) + 1);
    } else {
      EXPECT_EQ(ZrReadFileBytes(outsideFile), outsideBefore);
    }
    EXPECT_EQ(Read(Copies[0]).Info.BoringSerialNumber, int(std::size(rows)) + 2);
  }
}

TEST_F(BedManagerSyncTest, PullTakesTheFirstSurveyNameAndReportsTheOthers) {
  TBedManagerData project = Project(400);
  project.Borings.resize(3);
  for (int i = 0; i < 3; ++i) {
    TBoringLogData data = Read(Copies[i]);
    data.Info.SurveyName = u"調査"_s + QString::number(i + 1);
    TBoringVersion target(400);
    target.Agency = 2;
    ASSERT_TRUE(WriteBedFile(Copies[i], data, target, nullptr));
  }
  project.SurveyName.clear();
  project.CoordinateDefinitions = {u"消える"_s};
  Messages.Clear();
  // Full paths of a project file are used as they stand, whatever the folder.
  EXPECT_TRUE(PullFromBoringFiles(project, u"/nowhere"_s));
  EXPECT_EQ(project.SurveyName, u"調査1"_s);
  EXPECT_EQ(CountOf(u"調査名が異なるファイルがあります"_s), 2);
  EXPECT_EQ(project.Borings[1].name, Read(Copies[1]).Info.BoringName);
  EXPECT_NE(project.CoordinateDefinitions, QStringList{u"消える"_s});
}

// An older boring pulled into a 4.00 project takes its log style in that edition at once, as
// a save and reopen of the project give it (2.10 and 3.00 soil 2 -> 32, rock 1 -> 8).
TEST_F(BedManagerSyncTest, PullGivesOlderBoringsTheirLogStyleInTheProjectsEdition) {
  TBedManagerData project = Project(400);
  for (TBedManagerBoring& boring : project.Borings) boring.log_style = -1;
  Messages.Clear();
  ASSERT_TRUE(PullFromBoringFiles(project, Docs));
  const QString saved = QDir(Dir.path()).filePath(u"styles.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(saved, project, nullptr));
  TBedManagerData reopened;
  ASSERT_TRUE(ReadBmdFile(saved, reopened));
  ASSERT_EQ(reopened.Borings.size(), project.Borings.size());
  int converted = 0;
  for (std::size_t i = 0; i < project.Borings.size(); ++i) {
    SCOPED_TRACE(Copies.value(int(i)).toStdString());
    const std::int32_t own = Read(Copies.value(int(i))).Info.LogStyle;
    EXPECT_EQ(project.Borings[i].log_style, reopened.Borings[i].log_style);
    if (own == 2 || own == 1) {
      EXPECT_EQ(project.Borings[i].log_style, own == 2 ? 32 : 8);
      ++converted;
    }
  }
  EXPECT_GT(converted, 0);
}

TEST_F(BedManagerSyncTest, PullWithTheFirstFileUnreadableTakesNoPublication) {
  TBedManagerData project = Project(400);
  project.Borings.resize(3);
  project.Published = false;
  Break(Copies[0]);
  Messages.Clear();
  PullFromBoringFiles(project, Docs);
  EXPECT_FALSE(project.Published);
  int published = 0;
  for (const int i : {1, 2}) published += Read(Copies[i]).Info.PublicFlagCode != 0 ? 1 : 0;
  EXPECT_EQ(CountOf(u"公開の有無が異なるファイルがあります"_s), published);
  EXPECT_TRUE(Messages.Texts().last().contains(u"読み込み失敗: "_s + Copies[0]));
}

TEST_F(BedManagerSyncTest, OpeningTheDeliveryListReadsTheExchangeFilesBesideIt) {
  const QString delivery = QDir(Dir.path()).filePath(u"deliv"_s);
  QDir().mkpath(delivery + u"/DATA"_s);
  const TBedManagerData project = Project(400);
  const QString list = delivery + u"/BORING.XML"_s;
  ASSERT_TRUE(WriteBmdFile(list, project, nullptr));
  for (int i = 0; i < Copies.size(); ++i)
    QFile::copy(Copies[i], delivery + u"/DATA/BED"_s + QString::number(i + 1).rightJustified(4, u'0') + u".XML"_s);
  auto form = std::make_unique<TBedManagerMainForm>(QStringList());
  form->show();
  QApplication::processEvents();
  Messages.Clear();
  ASSERT_TRUE(form->OpenProject(list));
  EXPECT_EQ(Messages.Texts().value(0), u"ボーリング交換ファイルの情報も読み込みしますか?"_s);
  ASSERT_EQ(form->FProject.Borings.size(), 10u);
  bool anyAddress = false;
  for (int i = 0; i < Copies.size(); ++i) {
    const QString address = Read(Copies[i]).Info.SurveyAddress;
    EXPECT_EQ(form->FProject.Borings[std::size_t(i)].address, address);
    anyAddress = anyAddress || !address.isEmpty();
  }
  EXPECT_TRUE(anyAddress);  // the list alone holds no address
}

TEST_F(BedManagerSyncTest, TheFileMenuPushesIntoTheCurrentProjectsFiles) {
  TBedManagerData project = Project(400);
  project.Borings.resize(2);
  const QString path = QDir(Dir.path()).filePath(u"site.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, project, nullptr));
  auto form = std::make_unique<TBedManagerMainForm>(QStringList{path});
  form->show();
  QApplication::processEvents();
  Messages.Clear();
  form->MenuItem(u"mfExportBedFiles"_s)->trigger();
  EXPECT_EQ(Messages.Texts().value(0), u"データを各ボーリングファイルに反映しますか?"_s);
  EXPECT_EQ(Read(Copies[1]).Info.BoringTotalCount, 2);
  Messages.Clear();
  form->MenuItem(u"mfImportBedFiles"_s)->trigger();
  EXPECT_EQ(Messages.Texts().value(0), u"各ボーリングファイルからデータを収集しますか?"_s);
  EXPECT_EQ(form->FProject.Borings.size(), 2u);
}

}  // namespace
