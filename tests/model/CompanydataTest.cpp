/*
 * Runs the company list through adding, saving, reading back and merging with a shared file.
 * Entries carry an owner tag that decides which of them a save writes, and the Modified flag tells
 * whether changes are waiting to be saved. The file tests work in the folders of the fixture: a
 * shared file must be put in place before LoadShared, and a forced save failure lasts until the
 * save hook is cleared.
 */
#include "Companydata.h"

#include "MasterTestSupport.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class CompanyList : public MasterFolders {};

TCompanyData Company(const QString& name, const QString& telephone, std::int32_t tag = kOwnerPersonal) {
  TCompanyData entry;
  entry.name = name;
  entry.telephone = telephone;
  entry.OwnerTag = tag;
  return entry;
}

}  // namespace

// The telephone argument works in both directions: it supplies a number for the entry and receives
// the stored one when the name is already known.
TEST_F(CompanyList, AddCompanyRegistersCompletesAndGivesBackTelephones) {
  struct Case {
    const char16_t* name;
    const char16_t* telephone;
    std::int32_t tag;
    bool result;
    const char16_t* telephoneAfter;
    bool modified;
    const char16_t* storedTelephone;  // of the entry of that name afterwards
    std::int32_t storedTag;
  };
  // A known name keeps a telephone it already has: 既知 with " 09-9 " gives back 06-2222 and the
  // list stays unmodified. A known name without one takes the typed number trimmed, so " 011-3 "
  // is stored as "011-3", the tag goes from 1 to 0 and the list counts as modified. A new name
  // stores its number untrimmed.
  const Case cases[] = {
      {u" \t ", u"000", 0, false, u"000", false, nullptr, 0},
      {u"新社", u"03-1111 ", 0, true, u"03-1111 ", true, u"03-1111 ", 0},  // kept as typed
      {u"既知", u"", 0, true, u"06-2222", false, u"06-2222", 1},
      {u"既知", u" 09-9 ", 0, true, u"06-2222", false, u"06-2222", 1},
      {u"電話なし", u"", 0, true, u"", false, u"", 1},
      {u"電話なし", u" 011-3 ", 0, true, u"011-3", true, u"011-3", 0},
      {u"\u3000全角の空白\u3000", u"", 0, true, u"", true, u"", 0},  // U+3000 is no blank to trim
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
    // AddCompany changes the list and its flag, so each case starts from a fresh one.
    TCompanys list;
    list.Items = {Company(u"既知"_s, u"06-2222"_s, kOwnerShared), Company(u"電話なし"_s, QString(), kOwnerShared)};
    QString telephone = QString::fromUtf16(c.telephone);
    EXPECT_EQ(list.AddCompany(QString::fromUtf16(c.name), telephone, c.tag), c.result);
    EXPECT_EQ(telephone, QString::fromUtf16(c.telephoneAfter));
    EXPECT_EQ(list.Modified, c.modified);
    // A null stored telephone marks the refused case, where the two starting entries must be all
    // there is.
    if (!c.storedTelephone) {
      EXPECT_EQ(list.Items.size(), 2u);
      continue;
    }
    const auto it = std::find_if(list.Items.begin(), list.Items.end(),
                                 [&](const TCompanyData& e) { return e.name == QString::fromUtf16(c.name); });
    ASSERT_NE(it, list.Items.end());
    EXPECT_EQ(it->telephone, QString::fromUtf16(c.storedTelephone));
    EXPECT_EQ(it->OwnerTag, c.storedTag);
  }
}

TEST_F(CompanyList, SavedFileHoldsTheTagsEntriesWithBothMembersAndReadsBack) {
  TCompanys list;
  list.Items = {Company(u"甲社"_s, u"03 "_s), Company(u"乙社"_s, QString()), Company(u"共有社"_s, u"1"_s, kOwnerShared)};
  list.Modified = true;
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  EXPECT_FALSE(list.Modified);
  const QString text = QString::fromUtf8(ZrReadFileBytes(Personal(u"GEV_Company.dat"_s)));
  // An empty telephone is written as an empty member instead of being left out.
  EXPECT_TRUE(text.contains(u"\"telephone\": \"\""_s)) << text.toStdString();
  EXPECT_FALSE(text.contains(u"共有社"_s));

  TCompanys read;
  ASSERT_TRUE(read.LoadFromFile(false));
  ASSERT_EQ(read.Items.size(), 2u);
  // The trailing blank survives both writing and reading.
  EXPECT_EQ(read.Items[0].telephone, u"03 "_s);
  EXPECT_EQ(read.Items[1].name, u"乙社"_s);
}

TEST_F(CompanyList, FailedSaveKeepsTheChangesMarkedAndTheOldFile) {
  TCompanys list;
  list.Items = {Company(u"甲社"_s, u"1"_s)};
  // This first save creates the old file that the failing one must leave byte for byte as it was.
  ASSERT_TRUE(list.SaveToFile(kOwnerPersonal));
  const QByteArray before = ZrReadFileBytes(Personal(u"GEV_Company.dat"_s));
  QString telephone = u"2"_s;
  list.AddCompany(u"乙社"_s, telephone, kOwnerPersonal);
  FailSaves();
  EXPECT_FALSE(list.SaveToFile(kOwnerPersonal));
  EXPECT_TRUE(list.Modified) << "the editor must still see unsaved changes";
  EXPECT_EQ(ZrReadFileBytes(Personal(u"GEV_Company.dat"_s)), before);
  // With the hook removed the same list saves, which shows that the failure had not dropped the
  // pending change.
  SetSaveStepHook({});
  EXPECT_TRUE(list.SaveToFile(kOwnerPersonal));
  EXPECT_FALSE(list.Modified);
}

TEST_F(CompanyList, SharedCompaniesMergeByName) {
  UseSharedFolder();
  Put(Shared(u"GEV_Company.dat"_s), R"({"file_type": "VB_COMPANY_DATA_SET", "file_version": 100, "list": [
      {"name": "甲社", "telephone": "9"}, {"name": "丙社"}, {"telephone": "名なし"}]})");
  TCompanys list;
  list.Items = {Company(u"甲社"_s, u"1"_s)};
  ASSERT_TRUE(list.LoadShared(true));
  // Of three shared entries one is added: 甲社 is already in the list and keeps its own telephone
  // "1", and the entry without a name is skipped.
  ASSERT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.Items[0].telephone, u"1"_s);
  EXPECT_EQ(list.Items[1].name, u"丙社"_s);
  EXPECT_EQ(list.Items[1].telephone, QString());
  EXPECT_EQ(list.Items[1].OwnerTag, kOwnerShared);
}
