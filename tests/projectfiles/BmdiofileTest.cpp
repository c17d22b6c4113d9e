/*
 * Writes and reads back small project and delivery files, checking the frame around the data:
 * DOCTYPE, root attributes, encoding, refusal messages and file links. The file name picks the
 * form: BORING.XML is the delivery form, and a .bmf is a container holding the project form. Most
 * tests fill a TBedManagerData, pass it through WriteBmdFile and ReadBmdFile, then compare fields
 * or the written text. The reading tests start from hand-made XML instead. Messages from the
 * reader collect in the fixture's Messages, so a test also proves silence by expecting none.
 */
#include "Bmdiofile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

#include "BmdTestHelpers.h"
#include "Bediowritefile.h"
#include "ZrForeignFile.h"
#include "ZrTestSupport.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// Expected when the delivery form names an edition the reader doesn't take, such as BRG0110.DTD,
// or a DTD name with no number in it. The project form with the same DTD name is still read.
constexpr const char16_t* kVersion = u"現在読み込み可能なバージョンではありません";
// Expected for an N variant of the DTD at 1.50; the N variants that are read are 1.30 and 1.40.
constexpr const char16_t* kMoa = u"農林水産省のDTDバージョンとしては異常です";
const QString kMissingMessage =
    u"いくつかの関連付けられた柱状図ファイルが見つかりません。\nファイルの関連付けを見直ししてください"_s;

// A survey name in the project form, to see whether the project-form elements were read.
const QString kSurvey = u"<調査基本情報><調査名>山の調査</調査名></調査基本情報>"_s;

// One input frame and what reading it must give. For refused cases the agency and edition are 0
// and are not checked.
struct TFrameCase {
  const char* Name;
  const char16_t* DtdFile;
  // Raw attribute text for the root element. It is parsed as written, so the case of a value such
  // as "TRUE" or "mlit" is part of the case.
  const char16_t* Attributes;
  bool Container;  // stored as a .bmf generation instead of a BORING.XML
  bool Reads;
  std::int32_t AgencyKind;       // after a successful read
  std::int32_t ExchangeVersion;  // after a successful read
  bool SurveyRead;               // the project-form elements were read
  const char16_t* Message;       // the one message, or none
};

using BmdFrame = BmdFileTest;

// In the delivery form the DTD name gives both agency and edition: BRG0130N.DTD reads as agency 3
// and edition 200, BRG0130.DTD as agency 2 and edition 200. With expand="true" the attributes
// decide instead: version="120" gives 110, a missing version gives 400, and a missing or unknown
// agency gives -1. With expand="TRUE" in a container the two mix: edition 400 still comes from
// BRG0200.DTD despite version="120", yet the project elements are read.
TEST_F(BmdFrame, ReadsFormVersionAndAgencyFromTheFrame) {
  const TFrameCase cases[] = {
      {"agricultureVariant", u"BRG0130N.DTD", u"DTD_version=\"1.30_200304\"", false, true, 3, 200, false, nullptr},
      {"agricultureVariant140", u"BRG0140N.DTD", u"DTD_version=\"1.40_200404\"", false, true, 3, 201, false, nullptr},
      {"landMinistry130", u"BRG0130.DTD", u"DTD_version=\"1.30\"", false, true, 2, 200, false, nullptr},
      {"edition150", u"BRG0150.DTD", u"DTD_version=\"1.50\"", false, true, 1, 210, false, nullptr},
      {"edition200", u"BRG0200.DTD", u"DTD_version=\"2.00\"", false, true, 2, 400, false, nullptr},
      {"agricultureVariant150Refused", u"BRG0150N.DTD", u"DTD_version=\"1.50_200304\"", false, false, 0, 0, false,
       kMoa},
      {"unknownEditionRefused", u"BRG0110.DTD", u"DTD_version=\"1.10\"", false, false, 0, 0, false,
       kVersion},
      {"unknownEditionAsProject", u"BRG0110.DTD", u"DTD_version=\"1.10\" expand=\"true\" version=\"120\" agency=\"MoA\"",
       false, true, 3, 110, true, nullptr},
      {"projectWithoutVersion", u"ZRBRG0100.DTD", u"DTD_version=\"1.00\" expand=\"true\" agency=\"Mlit\"", false, true,
       2, 400, true, nullptr},
      {"unknownAgencyText", u"ZRBRG0100.DTD", u"DTD_version=\"1.00\" expand=\"true\" version=\"150\" agency=\"mlit\"",
       false, true, -1, 210, true, nullptr},
      {"upperCaseExpandIsDelivery", u"BRG0200.DTD", u"DTD_version=\"2.00\" expand=\"TRUE\" version=\"120\"", false, true,
       2, 400, false, nullptr},
      {"upperCaseExpandInContainer", u"BRG0200.DTD", u"DTD_version=\"2.00\" expand=\"TRUE\" version=\"120\"", true, true,
       2, 400, true, nullptr},
      // A DTD name without a version number: no edition for the delivery form, the attributes
      // for the project form; never an escaping conversion error.
      {"dtdNameWithoutNumberRefused", u"BRGx1y0.DTD", u"DTD_version=\"y0\"", false, false, 0, 0, false,
       kVersion},
      {"dtdNameWithoutNumberAsProject", u"BRGx1y0.DTD", u"DTD_version=\"y0\" expand=\"true\" version=\"150\"", false,
       true, -1, 210, true, nullptr},
  };
  for (const TFrameCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The messages outlive one case, so without this the exact comparison below would also see
    // those of earlier cases.
    Messages.Clear();
    const QString text = BoringText(QString::fromUtf16(c.DtdFile), QString::fromUtf16(c.Attributes),
                                    kSurvey + u"<コメント>c</コメント>"_s);
    // A delivery file must keep the name BORING.XML, so each such case gets a folder of its own.
    const QString path = PathOf(QString::fromLatin1(c.Name) + (c.Container ? u".bmf"_s : u"/BORING.XML"_s));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(c.Container ? WriteContainerText(path, text) : WriteUtf8File(path, text));
    TBedManagerData record;
    // A marker value: it survives both a refused file and a delivery read that skips the project
    // elements, while a project read replaces it.
    record.SurveyName = u"keep"_s;
    EXPECT_EQ(ReadBmdFile(path, record), c.Reads);
    EXPECT_EQ(Messages.Texts(), c.Message ? QStringList{QString::fromUtf16(c.Message)} : QStringList());
    if (!c.Reads) {
      EXPECT_EQ(record.SurveyName, u"keep"_s);  // a refused file leaves the record untouched
      EXPECT_TRUE(record.Comments.isEmpty());
      continue;
    }
    EXPECT_EQ(record.AgencyKind, c.AgencyKind);
    EXPECT_EQ(record.ExchangeVersion, c.ExchangeVersion);
    EXPECT_EQ(record.SurveyName, c.SurveyRead ? u"山の調査"_s : u"keep"_s);
    // The comment element is read in both forms, which shows that a kept survey name doesn't mean
    // the body was skipped.
    EXPECT_EQ(record.Comments, QStringList{u"c"_s});
  }
}

// The XML is well formed and has a root, but under another name, so the refusal comes from the
// root's name alone.
TEST_F(BmdFrame, FileWithoutBoringRootIsRefused) {
  const QString path = PathOf(u"BORING.XML"_s);
  ASSERT_TRUE(WriteUtf8File(path, u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE ボーリング情報 SYSTEM "
                                  u"\"BED0400.DTD\">\n<ボーリング情報 DTD_version=\"4.00\"></ボーリング情報>\n"_s));
  TBedManagerData record;
  EXPECT_FALSE(ReadBmdFile(path, record));
  EXPECT_EQ(Messages.Texts(), QStringList{u"'BORING'がありません"_s});
}

// Unlike a refused file, an absent one reports nothing; the return value is the caller's only
// sign.
TEST_F(BmdFrame, MissingProjectFileIsFalseWithoutMessage) {
  TBedManagerData record;
  EXPECT_FALSE(ReadBmdFile(PathOf(u"none.bmf"_s), record));
  EXPECT_EQ(Messages.Count(), 0);
}

struct TWriteCase {
  const char* Name;
  std::int32_t AgencyKind;
  std::int32_t ExchangeVersion;
  const char16_t* FileName;
  const char16_t* DocType;  // the DOCTYPE line written
  // Ends with the closing bracket, so an extra attribute after the listed ones would make the
  // match fail.
  const char16_t* RootTag;  // the root's start tag written
};

// The delivery form carries only DTD_version, while the project form names ZRBRG0100.DTD and puts
// the edition in the version attribute: 210 becomes 150 and 400 becomes 200. An agency outside the
// known ones, here 77, is written as Mlit. The lower-case boring.xml still counts as a delivery
// file.
TEST_F(BmdFrame, WritesTheFrameOfTheEditionAndForm) {
  const TWriteCase cases[] = {
      {"moa300", 3, 300, u"BORING.XML", u"<!DOCTYPE BORING SYSTEM \"BRG0150.DTD\">", u"<BORING DTD_version=\"1.50\">"},
      {"moa200", 3, 200, u"BORING.XML", u"<!DOCTYPE BORING SYSTEM \"BRG0130N.DTD\">",
       u"<BORING DTD_version=\"1.30_200304\">"},
      {"moa201", 3, 201, u"BORING.XML", u"<!DOCTYPE BORING SYSTEM \"BRG0140N.DTD\">",
       u"<BORING DTD_version=\"1.40_200404\">"},
      {"mlit110LowerCaseXml", 2, 110, u"boring.xml", u"<!DOCTYPE BORING SYSTEM \"BRG0120.DTD\">",
       u"<BORING DTD_version=\"1.20\">"},
      {"project210", 2, 210, u"p.bmf", u"<!DOCTYPE BORING SYSTEM \"ZRBRG0100.DTD\">",
       u"<BORING DTD_version=\"1.00\" expand=\"true\" version=\"150\" agency=\"Mlit\">"},
      {"projectOtherAgency", 77, 400, u"q.bmf", u"<!DOCTYPE BORING SYSTEM \"ZRBRG0100.DTD\">",
       u"<BORING DTD_version=\"1.00\" expand=\"true\" version=\"200\" agency=\"Mlit\">"},
  };
  for (const TWriteCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBedManagerData record;
    record.AgencyKind = c.AgencyKind;
    record.ExchangeVersion = c.ExchangeVersion;
    // The first three cases share one path, so each write must replace the text of the one before.
    const QString path = PathOf(QString::fromUtf16(c.FileName));
    ASSERT_TRUE(WriteBmdFile(path, record, nullptr));
    const QString text = WrittenText(path);
    EXPECT_TRUE(text.contains(QString::fromUtf16(c.DocType))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf16(c.RootTag))) << text.left(300).toStdString();
    const bool project = path.endsWith(u".bmf"_s);
    EXPECT_TRUE(text.contains(project ? u"encoding=\"utf-16\""_s : u"encoding=\"shift_jis\""_s));
  }
}

// A project saved over a file of the name that is no container is refused with the reason and
// the file, which stays as it was: a text file is not overwritten, a folder has the system's
// reason.
TEST_F(BmdFrame, ASaveOverAFileThatIsNoProjectSaysWhyAndKeepsTheFile) {
  const struct {
    const char* Name;
    QByteArray Bytes;  // the file's, or none for a folder
    QString Reason;
  } cases[] = {
      {"text", QByteArray("project notes\r\n"), u"ボーリング管理ファイルではないため上書きしません"_s},
      {"folder", QByteArray(), ZrSystemErrorText(EISDIR)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The callback clears recorded errors right before writing, so a reason found afterwards stems
    // from this save.
    ZrSaveOverForeignFile(PathOf(QString::fromLatin1(c.Name) + u"/a.bmf"_s), c.Bytes, c.Reason, [](const QString& path) {
      TBedManagerData record;
      ClearErrors();
      return WriteBmdFile(path, record, nullptr);
    });
  }
}

// Both spellings are checked for each edition, so exactly one may appear: edition 300 writes the
// start and end tag pair, 400 the short tag with a space before the slash.
TEST_F(BmdFrame, EmptyElementsSelfCloseOnlyFromEdition200) {
  TBedManagerData record;
  record.AgencyKind = 2;
  // One default boring supplies the empty element that the test looks for.
  record.Borings.resize(1);
  for (const std::int32_t edition : {110, 200, 201, 210, 300, 400}) {
    SCOPED_TRACE(edition);
    record.ExchangeVersion = edition;
    const QString path = PathOf(u"BORING.XML"_s);
    ASSERT_TRUE(WriteBmdFile(path, record, nullptr));
    const QString text = WrittenText(path);
    EXPECT_EQ(text.contains(u"<ボーリング連番 />"_s), edition == 400);
    EXPECT_EQ(text.contains(u"<ボーリング連番></ボーリング連番>"_s), edition != 400);
  }
}

// ExchangeVersion stays at its construction value. The delivery write must fail without leaving a
// file, while the project write succeeds and reads back as 400 with the position texts unchanged.
TEST_F(BmdFrame, ProjectWithoutEditionIsKeptAsEdition400ButNotDelivered) {
  TBedManagerData record;
  record.AgencyKind = 2;
  record.Borings.resize(1);
  record.Borings[0].name = u"B-1"_s;
  record.Borings[0].longitude_degree = u"135"_s;
  record.Borings[0].longitude_second = u"12.3456"_s;
  EXPECT_FALSE(WriteBmdFile(PathOf(u"BORING.XML"_s), record, nullptr));
  EXPECT_FALSE(QFile::exists(PathOf(u"BORING.XML"_s)));
  const QString path = PathOf(u"new.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, record, nullptr));
  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(path, read));
  EXPECT_EQ(read.ExchangeVersion, 400);
  ASSERT_EQ(read.Borings.size(), 1u);
  EXPECT_EQ(read.Borings[0].name, u"B-1"_s);
  EXPECT_EQ(read.Borings[0].longitude_degree, u"135"_s);
  EXPECT_EQ(read.Borings[0].longitude_second, u"12.3456"_s);
}

// The stored paths point into the first folder, so the reader has to find the files by name beside
// the moved project. Their content is just "x", so relinking can't depend on a valid document.
TEST_F(BmdFrame, MovedProjectRelinksItsBoringFilesSilently) {
  const QString before = PathOf(u"before"_s);
  const QString after = PathOf(u"after"_s);
  QDir().mkpath(before);
  QDir().mkpath(after);
  TBedManagerData record;
  record.ExchangeVersion = 400;
  for (const QString& name : {u"B1.bdf"_s, u"B2.xml"_s}) {
    ASSERT_TRUE(WriteUtf8File(QDir(before).filePath(name), u"x"_s));
    TBedManagerBoring boring;
    boring.file_name = QDir(before).filePath(name);
    record.Borings.push_back(boring);
  }
  ASSERT_TRUE(WriteBmdFile(QDir(before).filePath(u"p.bmf"_s), record, nullptr));
  // The boring files move too; left behind, the stored paths would still resolve and nothing would
  // be relinked.
  for (const QString& name : {u"B1.bdf"_s, u"B2.xml"_s, u"p.bmf"_s})
    ASSERT_TRUE(QFile::rename(QDir(before).filePath(name), QDir(after).filePath(name)));

  TBedManagerData read;
  ASSERT_TRUE(ReadBmdFile(QDir(after).filePath(u"p.bmf"_s), read));
  EXPECT_EQ(Messages.Count(), 0);
  ASSERT_EQ(read.Borings.size(), 2u);
  EXPECT_EQ(read.Borings[0].file_name, QDir(after).filePath(u"B1.bdf"_s));
  EXPECT_EQ(read.Borings[1].file_name, QDir(after).filePath(u"B2.xml"_s));
}

// Missing borings don't fail the read: three of them give a single message, and a path that can't
// be resolved stays as stored.
TEST_F(BmdFrame, BoringsMissingEverywhereGiveOneMessageAndStillRead) {
  TBedManagerData record;
  record.ExchangeVersion = 400;
  record.Borings.resize(3);
  record.Borings[0].file_name = PathOf(u"gone/one.bdf"_s);
  record.Borings[1].file_name = PathOf(u"gone/two.bdf"_s);
  // the third has no file at all, which counts as missing too
  const QString path = PathOf(u"p.bmf"_s);
  ASSERT_TRUE(WriteBmdFile(path, record, nullptr));
  TBedManagerData read;
  EXPECT_TRUE(ReadBmdFile(path, read));
  EXPECT_EQ(Messages.Texts(), QStringList{kMissingMessage});
  EXPECT_EQ(read.Borings.size(), 3u);
  EXPECT_EQ(read.Borings[0].file_name, PathOf(u"gone/one.bdf"_s));
}

// The switch is set through free functions and not in a record, so the last call puts back the
// false that the first check expects.
TEST_F(BmdFrame, FullWidthBracketSwitchKeepsItsValue) {
  EXPECT_FALSE(GetBmdFullWidthBrackets());
  SetBmdFullWidthBrackets(true);
  EXPECT_TRUE(GetBmdFullWidthBrackets());
  SetBmdFullWidthBrackets(false);
}

}  // namespace

namespace {

// Names follow the boring's position, so the second becomes BED0002.XML. Reading a delivery file
// leaves file_name empty, so the second write has only exchange_file_name to go by and must not
// treat these borings as having no document. The third has neither name and must stay without one.
TEST_F(BmdFrame, ADeliveryListWrittenAgainKeepsItsExchangeFileNames) {
  TBedManagerData record;
  record.AgencyKind = 2;
  record.ExchangeVersion = 400;
  for (const QString& name : {u"B-1"_s, u"B-2"_s}) {
    TBedManagerBoring boring;
    boring.name = name;
    // These documents are never created; a non-empty file_name is enough for the boring to get an
    // exchange name.
    boring.file_name = PathOf(name + u".xml"_s);
    record.Borings.push_back(boring);
  }
  record.Borings.push_back(TBedManagerBoring());  // no document and no exchange file
  QDir().mkpath(PathOf(u"a"_s));
  QDir().mkpath(PathOf(u"b"_s));
  ASSERT_TRUE(WriteBmdFile(PathOf(u"a/BORING.XML"_s), record, nullptr));
  TBedManagerData delivered;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"a/BORING.XML"_s), delivered));
  ASSERT_EQ(delivered.Borings.size(), 3u);
  EXPECT_TRUE(delivered.Borings[1].file_name.isEmpty());
  EXPECT_EQ(delivered.Borings[1].exchange_file_name, u"BED0002.XML"_s);

  ASSERT_TRUE(WriteBmdFile(PathOf(u"b/BORING.XML"_s), delivered, nullptr));
  TBedManagerData again;
  ASSERT_TRUE(ReadBmdFile(PathOf(u"b/BORING.XML"_s), again));
  ASSERT_EQ(again.Borings.size(), 3u);
  EXPECT_EQ(again.Borings[0].exchange_file_name, u"BED0001.XML"_s);
  EXPECT_EQ(again.Borings[1].exchange_file_name, u"BED0002.XML"_s);
  EXPECT_TRUE(again.Borings[2].exchange_file_name.isEmpty());
}

}  // namespace
