// Position records of a borehole built in memory (never read from a file) carry no version of
// their own: they are written and checked under the document's target version.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "BedTestHelpers.h"
#include "Basicboringlogappsetting.h"
#include "Bedheadercheck.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

class BedNewPosition : public testing::Test {
 protected:
  void SetUp() override {
    TBoringLogSetting::StaticObject();
    ASSERT_TRUE(Dir.isValid());
  }

  // The borehole saved as a public file of the target, opened again as elements.
  TZrXmlNode* SavedPosition(TBoringLogData& data, const TBoringVersion& target) {
    const QString path = Dir.filePath(u"new.xml"_s);
    EXPECT_TRUE(WriteBedFile(path, data, target, nullptr));
    bool fromContainer = true;
    EXPECT_TRUE(LoadBedXml(path, Document, fromContainer));
    return FindPath(RootOf(Document), {u"標題情報", u"経度緯度情報"});
  }

  TZrTempHome Home;
  QTemporaryDir Dir;
  TZrMessageRecorder Messages;
  TZrXmlNode Document;
};

// A header as the editor makes it: the position record has no version number.
TBoringLogData NewBorehole(int versionNumber) {
  TBoringLogData data;
  data.Info = FullHeader(MakeVersion(400, kAgencyMlit));
  TLongLatInfo& position = data.Info.LongLatInfos.front();
  position.VersionNumber = versionNumber;
  position.AcquisitionMethod = 9;
  position.AcquisitionMethodDescription = u"GNSS測量"_s;
  position.GeodeticSystem = 1;
  return data;
}

QString Text(TZrXmlNode* element, const char16_t* name) {
  TZrXmlNode* child = FindPath(element, {name});
  return child != nullptr ? child->Text : u"<none>"_s;
}

// The findings of the header check on the position record's acquisition code and datum.
QStringList PositionFindings(TBoringLogInfo info, const TBoringVersion& target) {
  ClearErrors();
  CheckBedHeader(info, target);
  QStringList findings;
  for (const QString& error : ErrorTexts())
    if (error.contains(u"経度・緯度取得方法"_s) || error.contains(u"測地系"_s)) findings << error;
  return findings;
}

}  // namespace

TEST_F(BedNewPosition, RecordWithoutVersionIsWrittenAndCheckedUnderTheTarget) {
  struct Case {
    int Version;
    int VersionNumber;  // of the record
    const char16_t* Geodetic;
  };
  const Case cases[] = {
      {400, 0, u"01"}, {300, 0, u"1"}, {210, 0, u"1"},
      {400, -1, u"01"},       // the number of a new document's version
      {400, 3999999, u"01"},  // a record entered under 4.00 without variant
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Version << " record " << c.VersionNumber);
    const TBoringVersion target = MakeVersion(c.Version, kAgencyMlit);
    TBoringLogData data = NewBorehole(c.VersionNumber);
    TZrXmlNode* position = SavedPosition(data, target);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(Text(position, u"取得方法コード"), u"09"_s);
    EXPECT_EQ(Text(position, u"取得方法説明"), u"GNSS測量"_s);
    EXPECT_EQ(Text(position, u"測地系"), QString::fromUtf16(c.Geodetic));
    EXPECT_EQ(PositionFindings(data.Info, target), QStringList{});
  }
}

TEST_F(BedNewPosition, RecordOfFourWithoutVariantAcceptsJgd2011) {
  for (const int versionNumber : {0, 3999999}) {
    TBoringLogData data = NewBorehole(versionNumber);
    data.Info.LongLatInfos.front().GeodeticSystem = 2;
    const TBoringVersion target = MakeVersion(400, kAgencyNone);
    EXPECT_EQ(PositionFindings(data.Info, target), QStringList{}) << versionNumber;
    EXPECT_EQ(Text(SavedPosition(data, target), u"測地系"), u"02"_s) << versionNumber;
  }
  // A record read from a 3.00 file keeps its own rules under a 4.00 target.
  TBoringLogData data = NewBorehole(MakeVersion(300, kAgencyMlit).GetNumber());
  data.Info.LongLatInfos.front().GeodeticSystem = 2;
  EXPECT_EQ(PositionFindings(data.Info, MakeVersion(400, kAgencyMlit)),
            QStringList{u"このバージョンにおいて世界測地系(JGD2011)を設定できません|基本情報-位置情報-測地系|"_s});
}
