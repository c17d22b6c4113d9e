#include "Agencydata.h"

#include "MasterTestSupport.h"
#include "Zrjson.h"

#include <vector>

namespace {

class AgencyList : public MasterFolders {};

TAgencyData Agency(const QString& name, int code300, int code400, std::int32_t tag = kOwnerPersonal) {
  TAgencyData entry;
  entry.name = name;
  entry.code_300 = code300;
  entry.code_400 = code400;
  entry.OwnerTag = tag;
  return entry;
}

QByteArray AgencyFile(const QByteArray& list) {
  return R"({"file_type": "VB_AGENCY_DATA_SET", "file_version": 100, "list": [)" + list + "]}";
}

}  // namespace

// The editor's sequence of leaving the agency fields, one call after the other on one list.
TEST_F(AgencyList, AddAgencyRegistersCompletesAndGivesBackCodes) {
  struct Step {
    const char16_t* name;
    const char16_t* code;
    int version;
    std::int32_t tag;
    const char16_t* codeAfter;
    bool modified;  // the flag after the call (cleared before each call)
    int code300, code400;
  };
  const Step steps[] = {
      {u" A市 ", u" 1234 ", 400, 0, u"1234", true, kNoValueInt, 1234},
      {u"A市", u"", 400, 0, u"00001234", false, kNoValueInt, 1234},
      {u"A市", u"", 300, 0, u"", false, kNoValueInt, 1234},
      {u"A市", u"77", 300, 0, u"77", true, 77, 1234},
      {u"A市", u"88", 399, 0, u"00000077", false, 77, 1234},
      {u"A市", u"12345678", 400, 0, u"00001234", false, 77, 1234},  // the stored code wins
  };
  TAgencys list;
  for (const Step& step : steps) {
    SCOPED_TRACE(QString::fromUtf16(step.name).toStdString() + " " + QString::fromUtf16(step.code).toStdString());
    list.Modified = false;
    QString code = QString::fromUtf16(step.code);
    EXPECT_TRUE(list.AddAgency(QString::fromUtf16(step.name), code, step.version, step.tag));
    EXPECT_EQ(code, QString::fromUtf16(step.codeAfter));
    EXPECT_EQ(list.Modified, step.modified);
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items[0].name, u"A市"_s);
    EXPECT_EQ(list.Items[0].code_300.GetValue(), step.code300);
    EXPECT_EQ(list.Items[0].code_400.GetValue(), step.code400);
  }
}

TEST_F(AgencyList, CompletingASharedEntryMakesItTheUsersOwn) {
  TAgencys list;
  list.Items.push_back(Agency(u"B町"_s, kNoValueInt, 5, kOwnerShared));
  QString code = u"42"_s;
  list.AddAgency(u"B町"_s, code, 300, kOwnerPersonal);
  EXPECT_EQ(list.Items[0].OwnerTag, kOwnerPersonal);
  EXPECT_EQ(list.Items[0].code_300.GetValue(), 42);
  // A non-numeric code for a new name leaves the field without a value; an empty name is kept.
  code = u"abc"_s;
  list.AddAgency(u"C村"_s, code, 400, kOwnerPersonal);
  code.clear();
  list.AddAgency(u"  "_s, code, 400, kOwnerPersonal);
  ASSERT_EQ(list.Items.size(), 3u);
  EXPECT_TRUE(list.Items[1].code_400.IsNoValue());
  EXPECT_EQ(list.Items[2].name, QString());
}

TEST_F(AgencyList, SaveAndLoadRoundTripWithTheFileLayout) {
  TAgencys list;
  list.Items = {Agency(u"A市"_s, 1, 2), Agency(u"名のみ"_s, kNoValueInt, kNoValueInt), Agency(u"共有"_s, 3, 4, kOwnerShared),
                Agency(u""_s, 5, kNoValueInt)};
  list.Modified = true;
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  EXPECT_TRUE(list.Modified) << "the agency list leaves its flag as it is";

  const QString text = QString::fromUtf8(ZrReadFileBytes(Personal(u"GEV_Agency.dat"_s)));
  EXPECT_LT(text.indexOf(u"\"file_type\": \"VB_AGENCY_DATA_SET\""_s), text.indexOf(u"\"file_version\": 100"_s));
  EXPECT_LT(text.indexOf(u"\"file_version\""_s), text.indexOf(u"\"list\""_s));
  EXPECT_FALSE(text.contains(u"共有"_s));
  EXPECT_EQ(text.count(u"code_300"_s), 2) << "only codes with a value are written";

  TAgencys read;
  read.Items.push_back(Agency(u"古い"_s, 9, 9));
  read.Modified = true;
  ASSERT_TRUE(read.LoadFromFile(false));
  EXPECT_FALSE(read.Modified);
  ASSERT_EQ(read.Items.size(), 2u) << "the entry with an empty name is skipped on reading";
  EXPECT_EQ(read.Items[0].name, u"A市"_s);
  EXPECT_EQ(read.Items[0].code_300.GetValue(), 1);
  EXPECT_EQ(read.Items[0].code_400.GetValue(), 2);
  EXPECT_EQ(read.Items[1].name, u"名のみ"_s);
  EXPECT_TRUE(read.Items[1].code_300.IsNoValue());
  EXPECT_TRUE(read.Items[1].code_400.IsNoValue());
}

TEST_F(AgencyList, ReadsFilesAsOtherProgramsWriteThem) {
  // "version" in place of "file_version", members in another order, unknown members, elements
  // that are no objects and elements without a name; CR LF and a byte-order mark.
  Put(Personal(u"GEV_Agency.dat"_s),
      "\xEF\xBB\xBF{\r\n\"list\": [3, {\"code_400\": 20, \"name\": \"X県\", \"note\": true}, [], {\"name\": \"\"},"
      " {\"code_300\": \"15\"}, {\"name\": \"Y市\", \"code_300\": 10}],\r\n"
      "\"version\": 100, \"file_type\": \"VB_AGENCY_DATA_SET\", \"extra\": {\"a\": 1}}\r\n");
  TAgencys list;
  ASSERT_TRUE(list.LoadFromFile(false));
  ASSERT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.Items[0].name, u"X県"_s);
  EXPECT_EQ(list.Items[0].code_400.GetValue(), 20);
  EXPECT_EQ(list.Items[1].name, u"Y市"_s);
  EXPECT_EQ(list.Items[1].code_300.GetValue(), 10);
  EXPECT_EQ(list.Items[1].OwnerTag, kOwnerPersonal);

  Put(Personal(u"GEV_Agency.dat"_s), AgencyFile(""));
  EXPECT_TRUE(list.LoadFromFile(false)) << "an empty list is a list";
  EXPECT_TRUE(list.Items.empty());
}

TEST_F(AgencyList, SharedEntriesMergeByNameAndNeverReachThePersonalFile) {
  UseSharedFolder();
  Put(Shared(u"GEV_Agency.dat"_s),
      AgencyFile(R"({"name": "B町", "code_300": 99}, {"name": "C村", "code_300": 1}, {"name": "C村", "code_300": 2})"));
  TAgencys list;
  list.Items = {Agency(u"A市"_s, 1, kNoValueInt), Agency(u"B町"_s, 2, kNoValueInt)};
  list.Modified = true;

  ASSERT_TRUE(list.LoadShared(true));
  EXPECT_FALSE(list.Modified);
  EXPECT_TRUE(QFileInfo::exists(Personal(u"GEV_Agency.dat.shared"_s)));
  ASSERT_EQ(list.Items.size(), 4u) << "both C村 of the shared file, not its B町";
  EXPECT_EQ(list.Items[1].code_300.GetValue(), 2);
  EXPECT_EQ(list.Items[2].OwnerTag, kOwnerShared);
  EXPECT_EQ(list.Items[3].code_300.GetValue(), 2);

  ASSERT_TRUE(list.LoadShared(true));
  EXPECT_EQ(list.Items.size(), 4u) << "a second merge adds nothing";
  ASSERT_TRUE(list.LoadShared(false));
  EXPECT_EQ(list.Items.size(), 7u) << "without merge every shared entry is appended again";

  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  TAgencys own;
  ASSERT_TRUE(own.LoadFromFile(false));
  ASSERT_EQ(own.Items.size(), 2u);
  EXPECT_EQ(own.Items[1].name, u"B町"_s);
  EXPECT_EQ(own.Items[1].code_300.GetValue(), 2);

  // Tag 1 writes the shared folder's file itself, never the local copy.
  const QByteArray copy = ZrReadFileBytes(Personal(u"GEV_Agency.dat.shared"_s));
  ASSERT_TRUE(list.SaveToFile(kOwnerShared));
  EXPECT_EQ(ZrReadFileBytes(Personal(u"GEV_Agency.dat.shared"_s)), copy);
  TAgencys shared;
  ASSERT_TRUE(shared.LoadFromFile(true));
  EXPECT_EQ(shared.Items.size(), 5u);
  EXPECT_EQ(shared.Items[0].OwnerTag, kOwnerShared);
}

TEST_F(AgencyList, WithoutASharedFolderNothingIsReadOrWrittenThere) {
  TAgencys list;
  list.Items = {Agency(u"A市"_s, 1, kNoValueInt), Agency(u"S"_s, 1, kNoValueInt, kOwnerShared)};
  EXPECT_FALSE(list.LoadShared(true));
  EXPECT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.GetFileName(true), QString());
  EXPECT_FALSE(list.SaveToFile(kOwnerShared));
  EXPECT_FALSE(list.LoadFromFile(false)) << "no personal file yet";
  EXPECT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(GetErrorCount(), 1) << "the refused shared save is reported";
}
