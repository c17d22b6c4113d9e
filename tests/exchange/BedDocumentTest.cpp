// Whole documents: opening the real exchange files, saving them as public XML and into the
// container, the document level (DOCTYPE, root attributes, forms), round trips of a header
// through every version, form and agency, and the written files against the public DTDs.
#include <gtest/gtest.h>

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "BedTestHelpers.h"
#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Borxmlio.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "ZrForeignFile.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

class BedDocumentFiles : public testing::Test {
 protected:
  void SetUp() override {
    TBoringLogSetting::StaticObject();
    ASSERT_TRUE(Dir.isValid());
  }
  QString PathOf(const QString& name) const { return Dir.filePath(name); }

  TZrTempHome Home;
  QTemporaryDir Dir;
  TZrMessageRecorder Messages;
};

TBoringLogData BuiltDocument(const TBoringVersion& target) {
  TBoringLogData data;
  data.Info = FullHeader(target);
  data.Version = target;
  return data;
}

// Writes the borehole in the form and reads it back (files for the public form, the text for
// the extended one).
bool RoundTrip(const TBoringLogData& source, const TBoringVersion& target, bool extended, TBoringLogData& saved,
               TBoringLogData& read) {
  saved = source;
  TZrXmlNode document;
  BuildBedDocument(document, saved, target, extended);
  QString text;
  document.SaveToText(text, u"  "_s, target.Version >= 400);
  return ReadBedText(text, read);
}

}  // namespace

// ---- the real files ------------------------------------------------------------------------

TEST_F(BedDocumentFiles, RealFilesOpenWithTheHeaderTheirElementsGive) {
  struct Case {
    const char* File;
    int Version;
    const char16_t* BoringName;
    int AgencyCode;
    const char16_t* Start;
    const char16_t* LongitudeSeconds;
    int Elevation;  // 1/100000 m
    int LogStyle;
    int Code1;
  };
  const Case cases[] = {
      {"BOREHOLE_FUKUI_18000230751502402-BED0001.xml", 300, u"No.1", 21801102, u"2015-10-06", u"40.3", 780000, 2, 5436},
      {"BOREHOLE_FUKUI_18000231551203996-BED0003.xml", 300, u"BH-1", 21801110, u"2013-03-11", u"13.4385", 2440000, 1, 5335},
      {"BOREHOLE_FUKUI_18000231551801418-BED0002.xml", 300, u"Br.5", 21801110, u"2018-09-11", u"56.4", 122000, 2, 5335},
      {"BOREHOLE_FUKUI_18000234650901407-BED0001.xml", 300, u"21-B-89", 21801116, u"2009-06-26", u"52.3", 16201000, 1, 5335},
      {"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", 400, u"TrmBrNo.2", 31805002, u"2020-05-26", u"11.4894", 644000, 32, 5436},
      {"BOREHOLE_K-NET_BED10118000010002.xml", 210, u"FKI002", kNoValueInt, u"1996-1-8", u"49.3", 2100000, 2, 5436},
      {"BOREHOLE_K-NET_BED10125000010003.xml", 210, u"SIG003", kNoValueInt, u"1996-1-11", u"50.4", 8638000, 2, 5336},
      {"BOREHOLE_KIK-NET_BED10118000020002.xml", 210, u"FKIH02", kNoValueInt, u"1998-10-22", u"30.3840", 12000000, 1, kNoValueInt},
      {"BOREHOLE_KIK-NET_BED10121000020005.xml", 210, u"GIFH05", kNoValueInt, u"1996-08-20", u"2.9880", 83900000, 1, kNoValueInt},
      {"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml", 400, u"Br5", 32523007, u"2018-11-27", u"22.1100", 12571000, 8, 5336},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    const QString source = ZrTestDataPath(u"boring-xml/"_s + QString::fromLatin1(c.File));
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(source, data, false)) << Messages.Texts().join(u'\n').toStdString();
    EXPECT_EQ(data.Version.Version, c.Version);
    // Every file's purpose code (up to 50, or empty) names the land ministry.
    EXPECT_EQ(data.Version.Agency, kAgencyMlit);
    EXPECT_EQ(data.Info.BoringName, QString::fromUtf16(c.BoringName));
    EXPECT_EQ(data.Info.AgencyCode.GetValue(), c.AgencyCode);
    EXPECT_EQ(data.Info.SurveyStart, QString::fromUtf16(c.Start));
    ASSERT_EQ(data.Info.LongLatInfos.size(), 1u);
    EXPECT_EQ(data.Info.LongLatInfos.front().Longitude.GetSecondText(), QString::fromUtf16(c.LongitudeSeconds));
    EXPECT_EQ(data.Info.LongLatInfos.front().VersionNumber, c.Version * 10000 + kAgencyMlit);
    EXPECT_EQ(data.Info.CollarElevation.GetValue(), c.Elevation);
    EXPECT_EQ(data.Info.LogStyle, c.LogStyle);
    EXPECT_EQ(data.Info.LocationCode1, c.Code1);

    // Saved as public XML of its own version and as a container, it reopens as saved.
    for (const char16_t* name : {u"saved.xml", u"saved.bdf"}) {
      const QString target = PathOf(QString::fromUtf16(name));
      QFile::remove(target);
      TBoringLogData saved = data;
      ASSERT_TRUE(WriteBedFile(target, saved, data.Version, nullptr)) << QString::fromUtf16(name).toStdString();
      TBoringLogData reopened;
      ASSERT_TRUE(ReadBedFile(target, reopened, false));
      const bool extended = QString::fromUtf16(name).endsWith(u".bdf"_s);
      EXPECT_EQ(reopened.Version.Version, data.Version.Version);
      EXPECT_EQ(reopened.Version.Agency, data.Version.Agency);
      EXPECT_EQ(HeaderText(reopened.Info, data.Version, extended), HeaderText(saved.Info, data.Version, extended));
    }
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}

// Every sample saved as a container reads back as the same extended text: no tagged value
// changes its origin on the way (an empty drilled length written with OWNER="AUTO" came back as
// "OTHER").
TEST_F(BedDocumentFiles, EverySampleSurvivesAContainerRoundTripWhole) {
  const QDir samples(ZrTestDataPath(u"boring-xml"_s));
  const QStringList names = samples.entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(samples.filePath(name), data, false));
    const QString target = PathOf(u"whole.bdf"_s);
    QFile::remove(target);
    TBoringLogData saved = data;
    ASSERT_TRUE(WriteBedFile(target, saved, data.Version, nullptr));
    TBoringLogData reopened;
    ASSERT_TRUE(ReadBedFile(target, reopened, false));
    QString before;
    QString after;
    TBoringLogData first = data;
    WriteBedText(before, first, data.Version);
    WriteBedText(after, reopened, data.Version);
    // The first line that differs tells more than two whole documents.
    const QStringList a = after.split(u'\n');
    const QStringList b = before.split(u'\n');
    qsizetype line = 0;
    while (line < a.size() && line < b.size() && a[line] == b[line]) ++line;
    EXPECT_EQ(a.size(), b.size());
    if (line < a.size() && line < b.size())
      ADD_FAILURE() << "line " << line << ": " << a[line].toStdString() << " instead of " << b[line].toStdString();
  }
}

// ---- round trips of a built header -----------------------------------------------------------

TEST(BedRoundTrip, HeaderSurvivesEveryVersionFormAndAgency) {
  struct Case {
    int Version;
    int Agency;
    int AgencyRead;  // what the public form gives back
  };
  const Case cases[] = {
      {110, kAgencyMlit, kAgencyMlitAndMoA},  // the 1.10 form has one agency and no guess
      {200, kAgencyMlit, kAgencyMlit}, {200, kAgencyMoA, kAgencyMoA}, {201, kAgencyMlit, kAgencyMlit},
      {201, kAgencyMoA, kAgencyMoA},   {210, kAgencyMlit, kAgencyMlit}, {210, kAgencyMoA, kAgencyMoA},
      {300, kAgencyMlit, kAgencyMlit}, {300, kAgencyMoA, kAgencyMoA},   {400, kAgencyMlit, kAgencyMlit},
      {400, kAgencyMoA, kAgencyMoA},
  };
  for (const Case& c : cases) {
    for (const bool extended : {false, true}) {
      const TBoringVersion target = MakeVersion(c.Version, c.Agency);
      SCOPED_TRACE(testing::Message() << c.Version << " agency " << c.Agency << (extended ? " extended" : " public"));
      TBoringLogData saved, read;
      ASSERT_TRUE(RoundTrip(BuiltDocument(target), target, extended, saved, read));
      EXPECT_EQ(read.Version.Version, c.Version);
      EXPECT_EQ(read.Version.Agency, extended ? c.Agency : c.AgencyRead);
      EXPECT_EQ(HeaderText(read.Info, target, extended), HeaderText(saved.Info, target, extended));

      // A few fields read back directly.
      const TBoringLogInfo& info = read.Info;
      EXPECT_EQ(info.SurveyName, u"地質調査業務"_s);
      EXPECT_EQ(info.SurveyPurpose.GetValue(), c.Agency == kAgencyMoA ? 55 : 5);
      EXPECT_EQ(info.AgencyCode.GetValue(), 21801110);
      EXPECT_EQ(info.SurveyStart, c.Version <= 110 && !extended ? u"2013-3-11"_s : u"2013-03-11"_s);
      ASSERT_FALSE(info.LongLatInfos.empty());
      EXPECT_EQ(info.LongLatInfos.front().Longitude.GetValue(), saved.Info.LongLatInfos.front().Longitude.GetValue());
      EXPECT_EQ(info.LocationCode2, 14);
      EXPECT_EQ(info.LogStyle, saved.Info.LogStyle);
      EXPECT_EQ(info.ChiefEngineerName, u"山田太郎"_s);
      EXPECT_EQ(info.ReferenceNumber.isEmpty(), true);
      EXPECT_EQ(info.LocalCoordinates.size(), 3u);
      EXPECT_EQ(info.AutoTotalLength, false);
      EXPECT_EQ(info.HammerDropToolCode, c.Version >= 400 && !extended ? -1 : 1);
    }
  }
}

TEST(BedRoundTrip, ExtendedFileKeepsItsAgencyWhateverThePurposeCode) {
  // Purpose 5 would make a public file a land-ministry one; the extended root says MAFF.
  for (const int agency : {kAgencyMoA, kAgencyProgram, kAgencyMlitAndMoA}) {
    const TBoringVersion target = MakeVersion(400, agency);
    TBoringLogData source = BuiltDocument(target);
    source.Info.SurveyPurpose = 5;
    source.Info.ReferenceNumber = u"R-17"_s;
    TBoringLogData saved, read;
    ASSERT_TRUE(RoundTrip(source, target, true, saved, read));
    EXPECT_EQ(read.Version.Agency, agency);
    EXPECT_EQ(read.Info.LongLatInfos.front().VersionNumber, target.GetNumber());
    EXPECT_EQ(read.Info.ReferenceNumber, u"R-17"_s);
  }
  // An agency outside the table is written as the land ministry's.
  TBoringLogData saved, read;
  ASSERT_TRUE(RoundTrip(BuiltDocument(MakeVersion(300, 77)), MakeVersion(300, 77), true, saved, read));
  EXPECT_EQ(read.Version.Agency, kAgencyMlit);
}

TEST(BedRoundTrip, TextCarriesTheExtendedFormWithShortEmptyElements) {
  const TBoringVersion target = MakeVersion(300, kAgencyMlit);
  TBoringLogData data = BuiltDocument(target);
  data.CoreDataFile = u"/photos/core.cpd"_s;
  data.Info.HeightDatum.clear();
  QString text;
  ASSERT_TRUE(WriteBedText(text, data, target));
  EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"utf-16\"?>"_s));
  EXPECT_TRUE(text.contains(u"<!DOCTYPE ボーリング情報 SYSTEM \"ZRBED0100.DTD\">"_s));
  EXPECT_TRUE(text.contains(u"<ボーリング情報 DTD_version=\"1.00\" expand=\"true\" version=\"300\" agency=\"Mlit\">"_s));
  EXPECT_TRUE(text.contains(u"<高さ基準 />"_s));
  EXPECT_TRUE(text.contains(u"<core_data_file>/photos/core.cpd</core_data_file>"_s));
  EXPECT_TRUE(text.contains(u"<AddOns />"_s));
  TBoringLogData read;
  ASSERT_TRUE(ReadBedText(text, read));
  EXPECT_EQ(read.CoreDataFile, u"/photos/core.cpd"_s);  // texts take the name as it stands
}

// ---- the document level ----------------------------------------------------------------------

TEST(BedDocumentLevel, DtdNameAndVersionAttributeOfEachTarget) {
  struct Case {
    int Version;
    int Agency;
    const char16_t* DocType;
    const char16_t* DtdVersion;
  };
  const Case cases[] = {{201, kAgencyMoA, u"BED0201N.DTD", u"2.01_200404"}, {200, kAgencyMoA, u"BED0200N.DTD", u"2.00"},
                        {201, kAgencyMlit, u"BED0201.DTD", u"2.01"},         {300, kAgencyMoA, u"BED0300.DTD", u"3.00"},
                        {110, kAgencyMlit, u"BED0110.DTD", u"1.10"},         {400, kAgencyMlit, u"BED0400.DTD", u"4.00"}};
  for (const Case& c : cases) {
    TBoringLogData data = BuiltDocument(MakeVersion(c.Version, c.Agency));
    TZrXmlNode document;
    BuildBedDocument(document, data, MakeVersion(c.Version, c.Agency), false);
    ASSERT_GE(document.Children.size(), 3u);
    EXPECT_EQ(document.Children[1]->Attribute.Text,
              u"ボーリング情報 SYSTEM \""_s + QString::fromUtf16(c.DocType) + u'"');
    EXPECT_EQ(RootOf(document)->Attribute.Text, u"DTD_version=\""_s + QString::fromUtf16(c.DtdVersion) + u'"');
    EXPECT_EQ(document.Encoding, kBorEncodingShiftJis);
    // The public form carries none of the extension elements.
    const QStringList names = ChildNames(RootOf(document));
    EXPECT_FALSE(names.contains(u"AddOns"_s) || names.contains(u"core_data_file"_s));
  }
}

TEST(BedDocumentLevel, FormVersionAndAgencyRecognisedFromDoctypeAndRoot) {
  struct Case {
    const char16_t* DtdFile;
    const char16_t* RootAttributes;
    bool Ok;
    int Version;
    int Agency;
    const char16_t* Message;
  };
  const Case cases[] = {
      {u"BED0201N.DTD", u"DTD_version=\"2.01\"", true, 201, kAgencyMoA, u""},
      {u"BED0201.DTD", u"DTD_version=\"2.01\"", true, 201, kAgencyMlit, u""},
      {u"BED0300.DTD", u"DTD_version=\"3.00\"", true, 300, kAgencyMlit, u""},  // purpose 5 decides
      {u"BED0300N.DTD", u"DTD_version=\"3.00\"", false, 0, 0, u"農林水産省のDTDバージョンとしては異常です"},
      {u"BED0220.DTD", u"DTD_version=\"2.20\"", false, 0, 0, u"現在読み込み可能なバージョンではありません"},
      {u"ZRBED0100.DTD", u"DTD_version=\"1.00\" expand=\"true\" version=\"abc\" agency=\"MoA\"", true, 400, kAgencyMoA, u""},
      {u"ZRBED0100.DTD", u"DTD_version=\"1.00\" expand=\"true\" version=\"300\" agency=\"moa\"", true, 300, kAgencyNone, u""},
      {u"ZRBED0100.DTD", u"DTD_version=\"1.00\" expand=\"True\" version=\"300\"", false, 0, 0,
       u"現在読み込み可能なバージョンではありません"},
      {u"X.DTD", u"DTD_version=\"3.00\"", false, 0, 0, u"現在読み込み可能なバージョンではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.DtdFile).toStdString());
    // The body is written for the version and agency the reader should find.
    const TBoringVersion body = MakeVersion(c.Version != 0 ? c.Version : 300, c.Agency > 0 ? c.Agency : kAgencyMlit);
    TBoringLogData data = BuiltDocument(body);
    TZrXmlNode document;
    BuildBedDocument(document, data, body, QString::fromUtf16(c.RootAttributes).contains(u"expand"_s));
    document.Children[1]->Attribute.Text = u"ボーリング情報 SYSTEM \""_s + QString::fromUtf16(c.DtdFile) + u'"';
    RootOf(document)->Attribute.Text = QString::fromUtf16(c.RootAttributes);
    TZrMessageRecorder messages;
    TBoringLogData read;
    read.Info.BoringName = u"before"_s;
    bool extended = false;
    EXPECT_EQ(ReadBedDocument(document, read, false, extended), c.Ok);
    if (c.Ok) {
      EXPECT_EQ(read.Version.Version, c.Version);
      EXPECT_EQ(read.Version.Agency, c.Agency);
      EXPECT_EQ(extended, QString::fromUtf16(c.RootAttributes).contains(u"expand=\"true\""_s));
      EXPECT_TRUE(messages.Texts().isEmpty());
    } else {
      EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf16(c.Message)});
      EXPECT_EQ(read.Info.BoringName, u"before"_s);  // a failed read leaves the document alone
    }
  }
}

TEST(BedDocumentLevel, FailedHeaderLeavesTheCallersDocumentAsItWas) {
  const TBoringVersion target = MakeVersion(400, kAgencyMlit);
  TBoringLogData data = BuiltDocument(target);
  TZrXmlNode document;
  BuildBedDocument(document, data, target, false);
  RemoveChild(FindPath(RootOf(document), {u"基礎情報"}), u"公開フラグ"_s);
  TBoringLogData read;
  read.Version = MakeVersion(210, kAgencyMoA);
  bool extended = false;
  EXPECT_FALSE(ReadBedDocument(document, read, false, extended));
  EXPECT_EQ(read.Version.GetNumber(), MakeVersion(210, kAgencyMoA).GetNumber());
  EXPECT_TRUE(read.Info.SurveyName.isEmpty());

  // Header only: the version and the header, nothing after it.
  TBoringLogData headerOnly;
  headerOnly.CoreDataFile = u"kept"_s;
  TZrXmlNode good;
  TBoringLogData source = BuiltDocument(target);
  BuildBedDocument(good, source, target, true);
  ASSERT_TRUE(ReadBedDocument(good, headerOnly, true, extended));
  EXPECT_TRUE(extended);
  EXPECT_EQ(headerOnly.Version.Version, 400);
  EXPECT_EQ(headerOnly.Info.CompanyName, u"地質株式会社"_s);
  EXPECT_TRUE(headerOnly.Info.AgencyName.isEmpty());  // the ordering agency is not read
  EXPECT_EQ(headerOnly.CoreDataFile, u"kept"_s);
}

// A read refused part way, after it took the header's 基礎情報 (its 標題情報 is missing), leaves
// the caller's document as it was, what the read had taken included.
TEST(BedDocumentLevel, ReadRefusedPartWayLeavesTheCallersDocumentAsItWas) {
  const TBoringVersion target = MakeVersion(400, kAgencyMlit);
  TBoringLogData source = BuiltDocument(target);
  TZrXmlNode document;
  BuildBedDocument(document, source, target, false);
  ASSERT_TRUE(RemoveChild(RootOf(document), u"標題情報"_s));
  TBoringLogData read;
  read.Version = MakeVersion(210, kAgencyMoA);
  read.Info.PublicFlagCode = 12345;
  read.Info.PublicFlagRemark = u"before"_s;
  read.DataLists.FreeInfos = QStringList{u"kept"_s};
  bool extended = false;
  EXPECT_FALSE(ReadBedDocument(document, read, false, extended));
  EXPECT_EQ(read.Version.GetNumber(), MakeVersion(210, kAgencyMoA).GetNumber());
  EXPECT_EQ(read.Info.PublicFlagCode, 12345);
  EXPECT_EQ(read.Info.PublicFlagRemark, u"before"_s);
  EXPECT_EQ(read.DataLists.FreeInfos, QStringList{u"kept"_s});
}

// A well-formed document whose root does not start with the header fails with a warning that
// names it, read whole or header only, and the refusal shown gives that warning as its reason.
TEST(BedDocumentLevel, ARootWithoutTheHeaderWarnsThatItIsMissing) {
  const TBoringVersion target = MakeVersion(400, kAgencyMlit);
  for (const bool headerOnly : {false, true}) {
    SCOPED_TRACE(headerOnly ? "header only" : "whole");
    TBoringLogData data = BuiltDocument(target);
    TZrXmlNode document;
    BuildBedDocument(document, data, target, true);
    RemoveChild(RootOf(document), u"基礎情報"_s);
    ClearErrors();
    TBoringLogData read;
    bool extended = false;
    EXPECT_FALSE(ReadBedDocument(document, read, headerOnly, extended));
    EXPECT_EQ(GetErrorCount(), 0);
    ASSERT_GE(GetWarningCount(), 1);
    EXPECT_EQ(GetWarning(0).Message, u"基礎情報がありません"_s);
    EXPECT_EQ(WithFirstErrorReason(u"読めません"_s), u"読めません\n基礎情報がありません"_s);
  }
  ClearErrors();
  AddWarning(u"警告"_s, QString(), QString());
  AddError(u"誤り"_s, QString(), QString());
  EXPECT_EQ(WithFirstErrorReason(u"読めません"_s), u"読めません\n誤り"_s);  // an error comes first
  ClearErrors();
}

// ---- files -----------------------------------------------------------------------------------

TEST_F(BedDocumentFiles, PlainXmlIsSavedAtThePathTheUserGave) {
  const TBoringVersion target = MakeVersion(300, kAgencyMlit);
  for (const char16_t* name : {u"boring.xml", u"Boring.Xml", u"boring.XML"}) {
    const QString path = PathOf(QString::fromUtf16(name));
    ASSERT_TRUE(ZrWriteFileBytes(path, "old"));
    TBoringLogData data = BuiltDocument(target);
    ASSERT_TRUE(WriteBedFile(path, data, target, nullptr));
    const QByteArray bytes = ZrReadFileBytes(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\r\n"));
    EXPECT_EQ(ZrReadFileBytes(QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + u".bak"_s)), "old");
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(path, read, false));
    EXPECT_EQ(read.Info.SurveyName, u"地質調査業務"_s);
  }
  // An extended document in a plain file is read as extended, by its root's attributes.
  {
    const TBoringVersion moa = MakeVersion(210, kAgencyMoA);
    TBoringLogData data = BuiltDocument(moa);
    data.Info.HeightDatum = u"T.P."_s;  // carried by the extended form only
    TZrXmlNode document;
    BuildBedDocument(document, data, moa, true);
    const QString extendedPath = PathOf(u"extended.XML"_s);
    ASSERT_TRUE(SaveBedXml(extendedPath, document, true, false));
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(extendedPath, read, false));
    EXPECT_EQ(read.Version.GetNumber(), moa.GetNumber());
    EXPECT_EQ(read.Info.SurveyPurpose.GetValue(), 55);
    EXPECT_EQ(read.Info.HeightDatum, u"T.P."_s);
    QFile::remove(extendedPath);
  }
  // No file other than the three and their backups came into being.
  QStringList files = QDir(Dir.path()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(files, (QStringList{u"Boring.Xml"_s, u"Boring.bak"_s, u"boring.XML"_s, u"boring.bak"_s, u"boring.xml"_s}));
}

// A plain file saved without a backup (a delivery folder's): the previous file leaves no ".bak",
// and one an earlier save left goes once the new file stands; a save that fails leaves both the
// file and that ".bak" as they were. With the backup, as every other save, the previous file
// becomes the ".bak".
TEST_F(BedDocumentFiles, APlainFileSavedWithoutABackupLeavesNone) {
  const TBoringVersion target = MakeVersion(300, kAgencyMlit);
  const struct {
    const char* what;
    bool keepBackup;
    bool earlierBackup;
    bool fails;
    const char* backupAfter;  // null: none
  } cases[] = {{"with its backup", true, false, false, "old"},
               {"with its backup over an earlier one", true, true, false, "old"},
               {"without a backup", false, false, false, nullptr},
               {"without a backup, over an earlier one", false, true, false, nullptr},
               {"without a backup, failing", false, true, true, "earlier"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = PathOf(u"BED0001.XML"_s);
    const QString backup = PathOf(u"BED0001.bak"_s);
    QFile::remove(backup);
    ASSERT_TRUE(ZrWriteFileBytes(path, "old"));
    if (c.earlierBackup) {
      ASSERT_TRUE(ZrWriteFileBytes(backup, "earlier"));
    }
    if (c.fails) {
      SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
    }
    TBoringLogData data = BuiltDocument(target);
    EXPECT_EQ(WriteBedFile(path, data, target, nullptr, c.keepBackup), !c.fails);
    SetSaveStepHook({});
    EXPECT_EQ(ZrReadFileBytes(path) == "old", c.fails);
    EXPECT_EQ(QFileInfo::exists(backup), c.backupAfter != nullptr);
    if (c.backupAfter) {
      EXPECT_EQ(ZrReadFileBytes(backup), QByteArray(c.backupAfter));
    }
    for (const QString& name : QDir(Dir.path()).entryList(QDir::Files))
      EXPECT_FALSE(name.startsWith(u"QZ~"_s)) << name.toStdString();
  }
}

TEST_F(BedDocumentFiles, ContainerGetsANewGenerationAndPlainFileFailuresAreReported) {
  const TBoringVersion target = MakeVersion(400, kAgencyMoA);
  const QString path = PathOf(u"boring.bdf"_s);
  for (const char16_t* name : {u"first", u"second"}) {
    TBoringLogData data = BuiltDocument(target);
    data.Info.BoringName = QString::fromUtf16(name);
    ASSERT_TRUE(WriteBedFile(path, data, target, nullptr));
  }
  TBoringLogData read;
  ASSERT_TRUE(ReadBedFile(path, read, false));
  EXPECT_EQ(read.Info.BoringName, u"second"_s);
  EXPECT_EQ(read.Version.Agency, kAgencyMoA);
  // Every extension but ".xml" names a container.
  for (const char16_t* name : {u"boring.bdfdbg", u"boring", u"boring.xml.bdf"}) {
    const QString other = PathOf(QString::fromUtf16(name));
    TBoringLogData data = BuiltDocument(target);
    ASSERT_TRUE(WriteBedFile(other, data, target, nullptr));
    TZrXmlNode document;
    bool fromContainer = false;
    ASSERT_TRUE(LoadBedXml(other, document, fromContainer));
    EXPECT_TRUE(fromContainer);
    EXPECT_FALSE(ZrReadFileBytes(other).startsWith("<?xml"));
  }

  // A container that does not exist: false without a message; a plain file that does not
  // exist: false with one; neither throws.
  Messages.Clear();
  TBoringLogData none;
  EXPECT_FALSE(ReadBedFile(PathOf(u"missing.bdf"_s), none, false));
  EXPECT_EQ(Messages.Count(), 0);
  EXPECT_FALSE(ReadBedFile(PathOf(u"missing.xml"_s), none, false));
  EXPECT_EQ(Messages.Count(), 1);
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"broken.bdf"_s), QByteArray(64, 'x')));
  EXPECT_FALSE(ReadBedFile(PathOf(u"broken.bdf"_s), none, false));
  EXPECT_EQ(Messages.Count(), 1);
  // A file that is not XML at all.
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"broken.xml"_s), "\x01\x02not xml"));
  EXPECT_FALSE(ReadBedFile(PathOf(u"broken.xml"_s), none, false));
  EXPECT_TRUE(none.Info.BoringName.isEmpty());
}

// A save into the container over a file of the name that is none is refused with the reason and
// the file, and the file stays as it was: a text file (it is no container, so it is not
// overwritten), one too short for the header, and a folder (the system's reason).
TEST_F(BedDocumentFiles, ASaveOverAFileThatIsNoContainerSaysWhyAndKeepsTheFile) {
  const TBoringVersion target = MakeVersion(400, kAgencyMoA);
  const QString notOurs = u"ボーリングデータファイルではないため上書きしません"_s;
  const struct {
    const char* Name;
    QByteArray Bytes;  // the file's, or none for a folder
    QString Reason;
  } cases[] = {
      {"text", QByteArray("memo of the site\r\n\x82\xa0\r\n"), notOurs},
      {"short", QByteArray("1"), notOurs},
      {"folder", QByteArray(), ZrSystemErrorText(EISDIR)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ZrSaveOverForeignFile(PathOf(QString::fromLatin1(c.Name) + u"/a.bdf"_s), c.Bytes, c.Reason, [&](const QString& path) {
      TBoringLogData data = BuiltDocument(target);
      return WriteBedFile(path, data, target, nullptr);
    });
  }
}

TEST_F(BedDocumentFiles, LeadingZerosOnlyFromAStateBlockOfFormat100) {
  const TBoringVersion target = MakeVersion(300, kAgencyMlit);
  TBedState100 zeros;
  zeros.LeadingZeros = true;
  TBedState100 wrongFormat;
  wrongFormat.LeadingZeros = true;
  wrongFormat.FormatNumber = 99;
  TBasicBedState base(100);
  struct Case {
    const TBasicBedState* State;
    const char16_t* Latitude;
  };
  const Case cases[] = {{&zeros, u"<緯度_分>29</緯度_分>"}, {nullptr, u"<緯度_度>35</緯度_度>"}};
  EXPECT_TRUE(BedStateLeadingZeros(&zeros));
  EXPECT_FALSE(BedStateLeadingZeros(&wrongFormat));
  EXPECT_FALSE(BedStateLeadingZeros(&base));
  EXPECT_FALSE(BedStateLeadingZeros(nullptr));
  (void)cases;
  TBoringLogData data = BuiltDocument(target);
  data.Info.LongLatInfos.front().Longitude.SetDegreeText(u"35"_s);
  data.Info.LongLatInfos.front().Longitude.SetFromTexts();
  for (const auto& [state, degrees] : {std::pair{static_cast<const TBasicBedState*>(&zeros), u"<経度_度>035</経度_度>"},
                                       std::pair{static_cast<const TBasicBedState*>(&wrongFormat), u"<経度_度>35</経度_度>"}}) {
    const QString path = PathOf(u"zeros.xml"_s);
    TBoringLogData copy = data;
    ASSERT_TRUE(WriteBedFile(path, copy, target, state));
    TZrXmlNode document;
    bool fromContainer = true;
    ASSERT_TRUE(LoadBedXml(path, document, fromContainer));
    EXPECT_FALSE(fromContainer);
    QString text;
    document.SaveToText(text, u"  "_s, false);
    EXPECT_TRUE(text.contains(QString::fromUtf16(degrees))) << text.toStdString();
  }
}

TEST_F(BedDocumentFiles, CorePhotoFileIsLookedUpBesideTheDocument) {
  const TBoringVersion target = MakeVersion(400, kAgencyMlit);
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString stored = elsewhere.filePath(u"core.cpd"_s);
  ASSERT_TRUE(ZrWriteFileBytes(stored, "photo"));
  ASSERT_TRUE(QDir(Dir.path()).mkdir(u"folder.cpd"_s));

  struct Case {
    QString Stored;
    bool BesideTheDocument;  // a core.cpd lies in the document's folder
    QString Expected;
    int Messages;
  };
  const QString beside = PathOf(u"core.cpd"_s);
  const Case cases[] = {
      {stored, false, stored, 0},                                          // found where it was stored
      {u"/gone/away/core.cpd"_s, true, beside, 0},                          // moved with the document
      {u"C:\\old\\place\\core.cpd"_s, true, beside, 0},                     // a Windows path's last part
      {u"/gone/away/core.cpd"_s, false, QString(), 1},                      // nowhere: reported, emptied
      {PathOf(u"folder.cpd"_s), false, QString(), 1},                       // a folder is no photo file
      {u"\\\\server\\share\\core.cpd"_s, true, beside, 0},                  // never probed, found beside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Stored.toStdString());
    QFile::remove(beside);
    if (c.BesideTheDocument) {
      ASSERT_TRUE(ZrWriteFileBytes(beside, "copy"));
    }
    const QString path = PathOf(u"doc.bdf"_s);
    QFile::remove(path);
    TBoringLogData data = BuiltDocument(target);
    data.CoreDataFile = c.Stored;
    ASSERT_TRUE(WriteBedFile(path, data, target, nullptr));
    Messages.Clear();
    TBoringLogData read;
    ASSERT_TRUE(ReadBedFile(path, read, false));
    EXPECT_EQ(read.CoreDataFile, c.Expected);
    EXPECT_EQ(Messages.Count(), c.Messages);
    if (c.Messages == 1) {
      EXPECT_EQ(Messages.Texts().front(), u"関連付けされたコア写真データファイルが見つかりませんでした"_s);
    }
  }

  // A stored network name is not looked at even when something answers to it.
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Dir.path()));
  ASSERT_TRUE(ZrWriteFileBytes(PathOf(u"\\\\server\\x.cpd"_s), "local"));
  EXPECT_TRUE(LocateCoreDataFile(u"\\\\server\\x.cpd"_s, PathOf(u"doc.bdf"_s)).isEmpty());
  EXPECT_EQ(LocateCoreDataFile(u"x.cpd"_s, PathOf(u"doc.bdf"_s)), QString());  // no x.cpd beside
  QDir::setCurrent(previous);
}

// ---- the public DTDs -------------------------------------------------------------------------

namespace {

// The validity errors that xmllint reports on lines from `first` to `last`.
QStringList XmllintErrors(const QString& xmllint, const QString& file, const QString& dtd, int first, int last) {
  QProcess process;
  process.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, file});
  process.waitForFinished(60000);
  const QString output = QString::fromUtf8(process.readAllStandardError());
  QStringList errors;
  // A DTD or file the validator could not read must not pass as "no errors".
  for (const char16_t* broken : {u"Could not parse DTD", u"parser error", u"failed to load"}) {
    if (output.contains(QString::fromUtf16(broken))) return {output};
  }
  const QRegularExpression line(u"^[^:]*:(\\d+): (.*)$"_s);
  for (const QString& entry : output.split(u'\n')) {
    const QRegularExpressionMatch m = line.match(entry);
    if (!m.hasMatch()) continue;
    const int at = m.captured(1).toInt();
    if (at >= first && at <= last) errors << entry;
  }
  return errors;
}

// The lines (from 1) from <基礎情報> or <標題情報> to </標題情報>.
void HeaderLines(const QString& text, int& first, int& last) {
  const QStringList lines = text.split(u"\r\n"_s);
  first = last = -1;
  for (int i = 0; i < lines.size(); ++i) {
    const QString trimmed = lines[i].trimmed();
    if (first < 0 && (trimmed == u"<基礎情報>"_s || trimmed == u"<標題情報>"_s)) first = i + 1;
    if (trimmed == u"</標題情報>"_s) last = i + 1;
  }
}

}  // namespace

TEST_F(BedDocumentFiles, WrittenPublicHeadersAreValidAgainstThePublicDtds) {
  const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
  // Sources: a full header built here for each version and agency, and the real files.
  struct Source {
    TBoringLogData Data;
    TBoringVersion Target;
    QString Name;
  };
  std::vector<Source> sources;
  for (const int version : {200, 201, 210, 300, 400}) {
    for (const int agency : {kAgencyMlit, kAgencyMoA}) {
      if (agency == kAgencyMoA && version <= 201) continue;  // no public DTD for the N variants
      const TBoringVersion target = MakeVersion(version, agency);
      sources.push_back({BuiltDocument(target), target, u"built "_s + QString::number(version)});
    }
  }
  for (const QString& file : QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files)) {
    TBoringLogData data;
    ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + file), data, false));
    sources.push_back({data, data.Version, file});
  }

  for (Source& source : sources) {
    SCOPED_TRACE(source.Name.toStdString());
    const QString dtdName = BedDtdName(source.Target, false) + u".DTD"_s;
    const QString dtd = PathOf(dtdName);
    if (!QFile::exists(dtd)) {
      const QByteArray utf16 = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + dtdName));
      ASSERT_FALSE(utf16.isEmpty());
      QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
      if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
      ASSERT_TRUE(ZrWriteFileBytes(dtd, text.toUtf8()));
    }
    const QString path = PathOf(u"valid.xml"_s);
    ASSERT_TRUE(WriteBedFile(path, source.Data, source.Target, nullptr));
    // The suite writes Shift_JIS as code page 932; the validator is told so, byte for byte.
    const QString checked = PathOf(u"checked.xml"_s);
    QByteArray bytes = ZrReadFileBytes(path);
    ASSERT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift_jis\"?>"));
    bytes.replace(0, 42, "<?xml version=\"1.0\" encoding=\"CP932\"?>");
    ASSERT_TRUE(ZrWriteFileBytes(checked, bytes));
    TZrXmlNode document;
    bool fromContainer = false;
    ASSERT_TRUE(LoadBedXml(path, document, fromContainer));
    QString text;
    document.SaveToText(text, u"  "_s, source.Target.Version >= 400);
    int first = 0, last = 0;
    HeaderLines(text, first, last);
    ASSERT_GT(first, 0);
    ASSERT_GT(last, first);
    EXPECT_EQ(XmllintErrors(xmllint, checked, dtd, first, last), QStringList{});
  }

  // The check sees header faults: a misnamed element inside 標題情報 is reported.
  TZrXmlNode document;
  TBoringLogData data = BuiltDocument(MakeVersion(300, kAgencyMlit));
  BuildBedDocument(document, data, MakeVersion(300, kAgencyMlit), false);
  FindPath(RootOf(document), {u"標題情報", u"調査基本情報", u"調査名"})->Name = u"調査名称"_s;
  const QString faulty = PathOf(u"faulty.xml"_s);
  ASSERT_TRUE(SaveBorXmlFile(faulty, document, false));
  QByteArray bytes = ZrReadFileBytes(faulty);
  bytes.replace(0, 42, "<?xml version=\"1.0\" encoding=\"CP932\"?>");
  ASSERT_TRUE(ZrWriteFileBytes(faulty, bytes));
  QString text;
  document.SaveToText(text, u"  "_s, false);
  int first = 0, last = 0;
  HeaderLines(text, first, last);
  EXPECT_FALSE(XmllintErrors(xmllint, faulty, PathOf(u"BED0300.DTD"_s), first, last).isEmpty());
}

namespace {

// The written Shift_JIS file as UTF-8 with a declaration that says so, for the validator.
bool Utf8Copy(const QString& path, const QString& copy) {
  QByteArray bytes = ZrReadFileBytes(path);
  const qsizetype end = bytes.indexOf("?>");
  if (end < 0) return false;
  QString text;
  if (!ZrDecodeText(bytes.mid(end + 2), TZrTextEncoding::ShiftJis, text, TZrCodecMode::Strict).Ok) return false;
  return ZrWriteFileBytes(copy, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text.toUtf8());
}

// Every validity error xmllint reports on the file, or its output when it could not check.
QStringList AllXmllintErrors(const QString& xmllint, const QString& file, const QString& dtd) {
  QProcess process;
  process.start(xmllint, {u"--noout"_s, u"--dtdvalid"_s, dtd, file});
  process.waitForFinished(60000);
  const QString output = QString::fromUtf8(process.readAllStandardError()).trimmed();
  if (process.exitStatus() != QProcess::NormalExit) return {u"xmllint did not finish"_s};
  if (output.isEmpty()) return {};
  QStringList errors;
  for (const QString& line : output.split(u'\n')) {
    if (line.contains(u"error"_s) || line.contains(u"failed"_s) || line.contains(u"Could not"_s)) errors << line;
  }
  if (errors.isEmpty() && process.exitCode() != 0) errors << output;
  return errors;
}

}  // namespace

TEST_F(BedDocumentFiles, EverySampleWrittenAsEachPublicVersionIsValidOverTheWholeFile) {
  const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
  if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
  const QStringList files = QDir(ZrTestDataPath(u"boring-xml"_s)).entryList({u"*.xml"_s}, QDir::Files);
  ASSERT_EQ(files.size(), 10);
  for (const int version : {200, 201, 210, 300, 400}) {
    const TBoringVersion target = MakeVersion(version, kAgencyMlit);
    const QString dtdName = BedDtdName(target, false) + u".DTD"_s;
    const QString dtd = PathOf(dtdName);
    const QByteArray utf16 = ZrReadFileBytes(ZrTestDataPath(u"dtd/"_s + dtdName));
    ASSERT_FALSE(utf16.isEmpty());
    QString dtdText = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
    if (dtdText.startsWith(QChar(0xFEFF))) dtdText.remove(0, 1);
    ASSERT_TRUE(ZrWriteFileBytes(dtd, dtdText.toUtf8()));
    for (const QString& file : files) {
      SCOPED_TRACE((file + u" as "_s + QString::number(version)).toStdString());
      TBoringLogData data;
      ASSERT_TRUE(ReadBedFile(ZrTestDataPath(u"boring-xml/"_s + file), data, false));
      const QString path = PathOf(u"export.xml"_s);
      QFile::remove(path);
      ASSERT_TRUE(WriteBedFile(path, data, target, nullptr));
      const QString checked = PathOf(u"export-utf8.xml"_s);
      ASSERT_TRUE(Utf8Copy(path, checked));
      EXPECT_EQ(AllXmllintErrors(xmllint, checked, dtd), QStringList{});
      // Read back, the export names nothing its version lacks.
      ClearErrors();
      TBoringLogData reread;
      ASSERT_TRUE(ReadBedFile(path, reread, false));
      EXPECT_EQ(WarningTexts().filter(u"定義されていません"_s), QStringList{});
    }
  }
  EXPECT_EQ(Messages.Count(), 0) << Messages.Texts().join(u'\n').toStdString();
}
