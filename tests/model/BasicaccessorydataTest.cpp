#include "Basicaccessorydata.h"
#include "Userrockform.h"
#include "RockformTestSupport.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDateTime kMonday(QDate(2024, 4, 1), QTime(9, 0, 0));
const QDateTime kTuesday(QDate(2024, 4, 2), QTime(9, 0, 0));

// The local copy of a shared list file, through the user rock form list.
class SharedCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedShared = GetSharedFolder();
    GetSharedFolder() = FShared.path();
    QFile::remove(Local());
  }
  void TearDown() override {
    QFile::remove(Local());
    GetSharedFolder() = FSavedShared;
  }
  static QString Local() { return TRockFormEnvironment::DataFolder() + u"/UserRockForm.json.shared"_s; }
  QString Shared() const { return FShared.path() + u"/UserRockForm.json"_s; }
  bool Fetch(QString& path) const { return FList.FetchSharedFile(path); }

  QTemporaryDir FShared;
  QString FSavedShared;
  TUserRockFormDatas FList;
};

TEST_F(SharedCopy, CopiesTheSharedFileOnlyWhenItsTimeDiffers) {
  PutFile(Shared(), "v1");
  SetFileTime(Shared(), kTuesday);
  QString path;
  ASSERT_TRUE(Fetch(path));
  EXPECT_EQ(path, Local());
  EXPECT_EQ(ZrReadFileBytes(Local()), QByteArray("v1"));
  EXPECT_EQ(QFileInfo(Local()).lastModified(), kTuesday);  // the copy keeps the time

  // Same time: not copied again, whatever the content.
  PutFile(Local(), "local");
  SetFileTime(Local(), kTuesday);
  ASSERT_TRUE(Fetch(path));
  EXPECT_EQ(ZrReadFileBytes(Local()), QByteArray("local"));

  // Any difference counts, an older shared file too.
  PutFile(Shared(), "v0");
  SetFileTime(Shared(), kMonday);
  ASSERT_TRUE(Fetch(path));
  EXPECT_EQ(ZrReadFileBytes(Local()), QByteArray("v0"));
  EXPECT_EQ(QFileInfo(Local()).lastModified(), kMonday);
}

TEST_F(SharedCopy, MissingSharedFileFallsBackToTheLastCopy) {
  QString path;
  EXPECT_FALSE(Fetch(path));  // neither file
  PutFile(Local(), "last");
  EXPECT_TRUE(Fetch(path));
  EXPECT_EQ(ZrReadFileBytes(Local()), QByteArray("last"));
}

TEST_F(SharedCopy, WithoutSharedFolderNothingIsFetched) {
  GetSharedFolder().clear();
  QString path = u"unchanged"_s;
  EXPECT_TRUE(Fetch(path));
  EXPECT_EQ(path, u"unchanged"_s);
  EXPECT_TRUE(TBasicAccessoryDatas::GetDataFolder(true).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Local()));
}

TEST_F(SharedCopy, FailedCopyGivesFalse) {
  PutFile(Shared(), "v1");
  SetFileTime(Shared(), kMonday);
  QDir().mkpath(Local());  // a folder where the copy should go
  QString path;
  EXPECT_FALSE(Fetch(path));
  QDir().rmdir(Local());
}

}  // namespace
