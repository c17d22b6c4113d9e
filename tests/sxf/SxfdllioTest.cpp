/*
 * Tests the binding without the component libraries, by loading a recording fake in their place.
 * The fixture copies the fake under the library names into several program folders, and each test
 * picks one, makes its calls and compares the log that the fake writes. The log's path goes to the
 * fake through an environment variable, which, like the program folder and the current folder,
 * belongs to the whole process and is reset after each test. The last tests need no library: they
 * cover the default open parameters, the export names and the copying of text into fixed fields.
 */
#include "Sxfdllio.h"

#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Program folders holding the recording fake under both library names (one complete, one
// lacking the pop message export) and an empty one, made once and kept for every test here.
class SxfBinding : public testing::Test {
 public:
  static void SetUpTestSuite() {
    FFolders = std::make_unique<QTemporaryDir>();
    // The same fake serves under the names of both forms, so one build can stand in for either
    // library.
    for (const auto& [folder, fake] : {std::pair{u"complete"_qs, u"libzrsxffake.so"_qs},
                                       std::pair{u"lacking"_qs, u"libzrsxffake_nopopmsg.so"_qs}}) {
      QDir().mkpath(FFolders->filePath(folder));
      for (const bool sfc : {true, false})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZR_SXF_FAKE_DIR "/") + fake,
                                FFolders->filePath(folder + u"/"_qs + TSxfDllIO::LibraryFileName(sfc))));
    }
    QDir().mkpath(FFolders->filePath(u"empty"_qs));
    QDir().mkpath(FFolders->filePath(u"broken"_qs));
    // Only the .sfc form's name gets this broken file, so the test that uses the folder loads that
    // form.
    ZrWriteFileBytes(FFolders->filePath(u"broken/libcommon_lib.so"_qs), "not a library");
  }
  // Removes the folders at the end of the suite and does not leave it to the destruction of static
  // objects.
  static void TearDownTestSuite() { FFolders.reset(); }

 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(ZrDocumentsFolder()));
    FLogPath = FHome.Root() + u"/calls.log"_qs;
    // Set before the tests load the fake. The log lies in the test's own temporary home, so a test
    // does not see the calls of another.
    qputenv("ZR_SXF_FAKE_LOG", FLogPath.toLocal8Bit());
    UseProgramFolder(u"complete"_qs);
    FBefore = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(FBefore);
    ZrSetProgramFolder(QString());
    qunsetenv("ZR_SXF_FAKE_LOG");
  }
  static void UseProgramFolder(const QString& name) { ZrSetProgramFolder(FFolders->filePath(name)); }
  // A log that was not written gives an empty list, which the tests without a loaded library count
  // on.
  QStringList Calls() const {
    const QByteArray bytes = ZrReadFileBytes(FLogPath);
    return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
  }

  TZrTempHome FHome;
  QString FLogPath;
  QString FBefore;
  static std::unique_ptr<QTemporaryDir> FFolders;
};

std::unique_ptr<QTemporaryDir> SxfBinding::FFolders;

}  // namespace

TEST_F(SxfBinding, CallsOfASaveReachTheLibraryInTheOrderMade) {
  TSxfDllIO io;
  ASSERT_TRUE(io.Load(false));
  TSxfLayer layer;
  layer.Set(u"L"_qs, 1);
  TSxfUserdefinedColor colour;
  colour.Set(1, 2, 3);
  TSxfPredefinedLineType lineType;
  TSxfLineWidth width;
  TSxfTextFont font;
  TSxfAssemblyRecord<TSxfCcurv> curve;
  curve.Assembly->Set(&colour, &lineType, &width, 0);
  const auto edge = curve.AddPolyline();
  edge->Set(&layer, &colour, &lineType, &width);
  edge->AddPoint(0, 0);
  edge->AddPoint(1, 1);
  TSxfAssemblyRecord<TSxfSheet> sheet;
  sheet.Assembly->Set(u"S"_qs, 3, 1, 420, 297);
  const auto dot = sheet.AddPolyline();
  dot->Set(&layer, &colour, &lineType, &width);
  // The same point twice counts as one, which leaves a line too short to draw. This is the case
  // that the binding skips.
  dot->AddPoint(5, 5);
  dot->AddPoint(5, 5);
  const auto text = sheet.AddText();
  text->Set(&layer, &colour, &font, u"T"_qs, 0, 0, 1, 1, 0, 0, 0, 1, 1);

  TSxfOpenParam param;
  ASSERT_TRUE(param.SetFileName(u"out.p21"_qs));
  EXPECT_EQ(io.SetFileVersion(u"3.1"_qs), 0);
  EXPECT_EQ(io.Open(param), 0);
  EXPECT_EQ(io.WriteTable(layer), 1);
  EXPECT_EQ(io.WriteTable(colour), 2);
  EXPECT_EQ(io.WriteTable(lineType), 3);
  EXPECT_EQ(io.WriteTable(width), 4);
  EXPECT_EQ(io.WriteTable(font), 5);
  EXPECT_EQ(io.WriteAssembly(*curve.Assembly), 6);
  EXPECT_EQ(io.WriteFeature(*edge), 7);
  // The fake counts ids up from 1 for each write that reaches it, so the skipped line between the
  // sheet's 8 and the text's 9 uses none.
  EXPECT_EQ(io.WriteAssembly(*sheet.Assembly), 8);
  EXPECT_EQ(io.WriteFeature(*dot), 0);  // one point: skipped without a call
  EXPECT_EQ(io.WriteFeature(*text), 9);
  EXPECT_EQ(io.Close(), 0);
  io.Unload();

  EXPECT_EQ(layer.Id(), 1);
  EXPECT_EQ(curve.Assembly->Id(), 6);
  EXPECT_EQ(dot->Id(), -1);
  EXPECT_EQ(text->Id(), 9);
  // The text was given the colour before the colour had an id, so the 2 shows that the reference
  // is filled in at the write.
  EXPECT_EQ(text->Record().color, 2);
  const QString docs = ZrDocumentsFolder();
  // A field has 257 bytes: the version's 3 characters leave 254 zeros, and an empty text leaves
  // 257. The two folders in the log show the order of steps: the documents folder is current
  // before the open is called, and the former folder is back before the close is called.
  EXPECT_EQ(Calls(), (QStringList{
                         u"SXFset_file_version_AP202 3.1 zeros=254"_qs,
                         u"SXFopen_AP202 out.p21 1 1e-05 1e-05 1e-05 2 2 zeros=257,257,257,257 cwd="_qs + docs,
                         u"SXFwrite_table_AP202 1"_qs,
                         u"SXFwrite_table_AP202 3"_qs,
                         u"SXFwrite_table_AP202 4"_qs,
                         u"SXFwrite_table_AP202 6"_qs,
                         u"SXFwrite_table_AP202 7"_qs,
                         u"SXFwrite_assembly_name_AP202 3"_qs,
                         u"SXFwrite_next_feature_AP202 POLYLINE"_qs,
                         u"SXFwrite_assembly_name_AP202 1"_qs,
                         u"SXFwrite_next_feature_AP202 TEXT"_qs,
                         u"SXFclose_AP202 cwd="_qs + FBefore,
                     }));
}

TEST_F(SxfBinding, EachFormLoadsItsFileAndBindsItsNames) {
  struct TCase {
    bool Sfc;
    QStringList Calls;
  } cases[] = {
      {true, {u"SXFset_file_version_part21 3.1 zeros=254"_qs, u"SXFwrite_table 6"_qs, u"SXFclose_part21"_qs}},
      {false, {u"SXFset_file_version_AP202 3.1 zeros=254"_qs, u"SXFwrite_table_AP202 6"_qs, u"SXFclose_AP202"_qs}},
  };
  for (const auto& c : cases) {
    // Both cases log to the same path, so the calls of the first must be gone before the second.
    QFile::remove(FLogPath);
    TSxfDllIO io;
    ASSERT_TRUE(io.Load(c.Sfc));
    EXPECT_TRUE(io.IsLoaded());
    TSxfLineWidth width;
    io.SetFileVersion(u"3.1"_qs);
    io.WriteTable(width);
    io.Close();
    QStringList calls = Calls();
    // The folder depends on the machine and is checked elsewhere, so the call is compared without
    // it.
    for (QString& call : calls) call = call.section(u" cwd="_qs, 0, 0);
    EXPECT_EQ(calls, c.Calls);
  }
}

TEST_F(SxfBinding, MissingLibraryIsReportedAndNothingIsWritten) {
  UseProgramFolder(u"empty"_qs);
  // Must exist before the first load so that it catches the messages.
  TZrMessageRecorder messages;
  for (const bool sfc : {true, false}) {
    TSxfDllIO io;
    EXPECT_FALSE(io.Load(sfc));
    EXPECT_FALSE(io.IsLoaded());
    TSxfLayer layer;
    EXPECT_EQ(io.WriteTable(layer), -1);
    EXPECT_EQ(io.Open(TSxfOpenParam()), -1);
    EXPECT_EQ(QDir::currentPath(), FBefore);
  }
  // One message for each failed load and none for the calls after it, which just return -1.
  EXPECT_EQ(messages.Texts(),
            (QStringList{u"libcommon_lib.so not found. Err2"_qs, u"libcommon_lib_AP202.so not found. Err2"_qs}));
  EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(SxfBinding, FileThatIsNoLibraryIsReportedWithTheLoadsError) {
  UseProgramFolder(u"broken"_qs);
  TZrMessageRecorder messages;
  TSxfDllIO io;
  EXPECT_FALSE(io.Load(true));
  ASSERT_EQ(messages.Count(), 1);
  const QString text = messages.Texts().at(0);
  ASSERT_TRUE(text.startsWith(u"libcommon_lib.so not found. Err"_qs)) << text.toStdString();
  bool number = false;
  // The text before the number has 31 characters: 16 for the file name, 11 for " not found." and 4
  // for " Err". What follows must be the number alone.
  EXPECT_GT(text.mid(31).toInt(&number), 0);
  EXPECT_TRUE(number);
}

// Loading is all or nothing: with one entry point missing, the others are not usable either and no
// call gets through.
TEST_F(SxfBinding, LibraryLackingAnEntryPointIsNotLoaded) {
  UseProgramFolder(u"lacking"_qs);
  TSxfDllIO io;
  EXPECT_FALSE(io.Load(false));
  EXPECT_FALSE(io.IsLoaded());
  EXPECT_EQ(io.SetFileVersion(u"3.1"_qs), -1);
  EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(SxfBinding, CurrentFolderIsTheDocumentsFolderWhileAFileIsOpen) {
  const QString docs = QDir(ZrDocumentsFolder()).canonicalPath();
  // If the two folders were the same, the checks below would pass without the binding changing
  // anything.
  ASSERT_NE(QDir(FBefore).canonicalPath(), docs);
  TSxfDllIO io;
  ASSERT_TRUE(io.Load(true));
  TSxfOpenParam param;
  ASSERT_TRUE(param.SetFileName(u"a.sfc"_qs));
  EXPECT_EQ(io.Open(param), 0);
  EXPECT_EQ(QDir::current().canonicalPath(), docs);
  io.Close();
  EXPECT_EQ(QDir::currentPath(), FBefore);

  // A failed open (a text too long for its buffer) does not call the library and keeps the
  // documents folder current until the unload.
  param.Text2 = QString(257, u'x');
  EXPECT_EQ(io.Open(param), -1);
  EXPECT_EQ(QDir::current().canonicalPath(), docs);
  io.Unload();
  EXPECT_EQ(QDir::currentPath(), FBefore);
  EXPECT_EQ(Calls().filter(u"SXFopen"_qs).size(), 1);
}

TEST(SxfOpenParam, DefaultsAndFileNamesThatConvertExactly) {
  TSxfOpenParam param;
  EXPECT_EQ(param.Integer1, 1);
  EXPECT_EQ(param.Real1, 1e-5);
  EXPECT_EQ(param.Real2, 1e-5);
  EXPECT_EQ(param.Real3, 1e-5);
  EXPECT_EQ(param.Integer2, 2);
  EXPECT_EQ(param.Integer3, 2);
  EXPECT_TRUE(param.Text1.isEmpty() && param.Text4.isEmpty());
  struct TCase {
    QString Path;
    bool Stored;
  } cases[] = {
      {u"/tmp/"_qs + QString(125, u'図') + u"a"_qs, true},  // 256 bytes
      {u"/tmp/"_qs + QString(126, u'図'), false},           // 257 bytes
      {u"/tmp/café.p21"_qs, false},                         // é has no CP932 form
      {u"/tmp/柱状図.p21"_qs, true},
  };
  for (const auto& c : cases) {
    TSxfOpenParam p;
    // Stored first so that a refused name can be seen to leave the earlier one in place.
    ASSERT_TRUE(p.SetFileName(u"old.p21"_qs));
    EXPECT_EQ(p.SetFileName(c.Path), c.Stored) << c.Path.toStdString();
    EXPECT_EQ(p.FileName(), c.Stored ? c.Path : u"old.p21"_qs);
  }
}

// The result is empty when the leading question mark or the @@ is missing, or when nothing stands
// between them.
TEST(SxfExportName, DecoratedNameBecomesTheTextBetweenQuestionMarkAndAtAt) {
  const std::pair<const char*, const char*> cases[] = {
      {"?SXFopen_part21@@YGHQADHNNNHH0000@Z", "SXFopen_part21"},
      {"?SXFwrite_table_AP202@@YGHHPAX@Z", "SXFwrite_table_AP202"},
      {"?SXFPopMsg@@YGHAAPADPAH0@Z", "SXFPopMsg"},
      {"SXFclose_part21", ""},
      {"?SXFclose_part21", ""},
      {"?@@YGHXZ", ""},
  };
  for (const auto& [decorated, elf] : cases) EXPECT_EQ(SxfExportName(decorated), QByteArray(elf)) << decorated;
}

TEST(SxfString, CopyClearsTheFieldOnlyWhenTheTextFits) {
  char field[8];
  // Filled with a visible byte, so that zeros found later must come from the copy.
  std::memset(field, 'z', sizeof field);
  EXPECT_TRUE(CopyToSxfString(field, u"表a"_qs, 8));
  // Two bytes for the first character, one for the letter and five zeros fill the 8. The literal
  // is split because the letter a would otherwise be read as a further digit of the hex escape.
  EXPECT_EQ(QByteArray(field, 8), QByteArray("\x95\x5c" "a\0\0\0\0\0", 8));
  // Eight characters need a ninth byte for the terminator, so the text is refused and the field
  // keeps what it had.
  EXPECT_FALSE(CopyToSxfString(field, u"12345678"_qs, 8));
  EXPECT_EQ(QByteArray(field, 3), QByteArray("\x95\x5c" "a"));
}
