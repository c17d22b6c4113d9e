// The process-wide rock form tree from its first call on: one test walks its whole life, since
// the tree, once loaded, stays loaded until the program ends. It starts from the tree and the
// shared folder as a program start has them, so that it runs again in the same process.
#include "Rockformdata.h"
#include "RockformTestSupport.h"
#include "Sharedfolderman.h"
#include "Zrerror.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<QString> UserTexts() {
  std::vector<QString> texts;
  for (const TUserRockFormData& e : GetRockFormDatas()->UserRockForms.Items)
    texts.push_back(e.text + u'/' + QString::number(e.OwnerTag));
  return texts;
}

TEST(RockFormFirstUse, RetriesUntilLoadedRestoresOldFilesAndThenKeepsTheTree) {
  ResetRockFormDatasForTests();
  ResetSharedFolderForTests();
  TZrTempHome home;
  const QString program = home.Root() + u"/program"_s;
  const QString org = program + u"/org/Drillsuite"_s;
  QDir().mkpath(org);
  ZrSetProgramFolder(program);
  TBoringLogSetting store;
  const QString dataFolder = TBasicAccessoryDatas::GetDataFolder(false);
  const QString defaults = store.GetDefaultDataFolder();
  const QString file = defaults + u"/RockFormData.dat"_s;

  // A shared folder and both user rock form files, in place before the first use.
  const QString shared = home.Root() + u"/shared"_s;
  PutFile(dataFolder + u"/GEV_shared.dat"_s, "{\"path\": \"" + shared.toUtf8() + "\"}");
  PutFile(dataFolder + u"/UserRockForm.json"_s, R"({"rocks": [{"type": "rock", "text": "A", "code": 1}]})");
  PutFile(shared + u"/UserRockForm.json"_s,
          R"({"rocks": [{"type": "rock", "text": "A", "code": 2}, {"type": "form", "text": "B", "code": 3}]})");
  ClearErrors();

  // No file and no installed copy: an empty tree, no exception, one warning; the user forms
  // are read all the same.
  TRockFormDatas* first = nullptr;
  ASSERT_NO_THROW(first = GetRockFormDatas());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Children.empty());
  EXPECT_EQ(GetWarningCount(), 1);
  EXPECT_EQ(UserTexts(), (std::vector<QString>{u"A/0"_s, u"B/1"_s}));
  EXPECT_EQ(GetSharedFolder(), shared);

  // The next call tries again, without a second warning and without doubling the shared forms.
  EXPECT_EQ(GetRockFormDatas(), first);
  EXPECT_TRUE(first->Children.empty());
  EXPECT_EQ(GetWarningCount(), 1);
  EXPECT_EQ(UserTexts(), (std::vector<QString>{u"A/0"_s, u"B/1"_s}));

  // A damaged file written on 2019-09-28 or later is kept, whatever its content.
  ASSERT_TRUE(QFile::copy(ShippedRockFormFile(), org + u"/RockFormData.dat"_s));
  PutFile(file, "damaged");
  SetFileTime(file, QDateTime(QDate(2019, 9, 28), QTime(0, 0, 0)));
  GetRockFormDatas();
  EXPECT_EQ(ZrReadFileBytes(file), QByteArray("damaged"));
  EXPECT_TRUE(first->Children.empty());

  // One written before that day is replaced by the installed copy, and the four trees load.
  SetFileTime(file, QDateTime(QDate(2019, 9, 27), QTime(23, 59, 59)));
  EXPECT_EQ(GetRockFormDatas(), first);
  ASSERT_EQ(first->Children.size(), 4u);
  EXPECT_EQ(ZrReadFileBytes(file), ZrReadFileBytes(ShippedRockFormFile()));
  TRockFormNameEntry entry;
  EXPECT_TRUE(first->FindName(u"砂岩"_s, &entry));
  EXPECT_TRUE(first->FindUserRockForm(u"B"_s, nullptr));

  // Loaded for good: the file is not looked at again, the shared folder is not read again.
  QFile::remove(file);
  PutFile(dataFolder + u"/GEV_shared.dat"_s, R"({"path": "/elsewhere"})");
  EXPECT_EQ(GetRockFormDatas(), first);
  EXPECT_EQ(first->Children.size(), 4u);
  EXPECT_EQ(GetSharedFolder(), shared);
  ZrSetProgramFolder(QString());
}

}  // namespace
