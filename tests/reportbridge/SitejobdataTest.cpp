// Site jobs and their photos: copies share nothing, and with the library's empty repository
// the definition lookups find nothing and change nothing.

#include <gtest/gtest.h>

#include "Sitejobdata.h"
#include "Sitephotorepository.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

// Sets values that differ from the defaults, and marks only the second photo as taken, so a lost
// field or photos in the wrong order show up in the tests below.
TSiteJobData JobWithTwoPhotos() {
  TSiteJobData job(u"検尺"_s);
  job.PreSpecified = true;
  job.Date = 45000.5;
  job.Photos.emplace_back(u"全景"_s);
  job.Photos.emplace_back(u"近景"_s);
  job.Photos[1].Taken = true;
  job.Photos[1].FileName = u"p2.jpg"_s;
  return job;
}

}  // namespace

TEST(SiteJobData, NewRecordsHoldTheirDefaults) {
  const TSitePhotoData photo(u"全景"_s);
  EXPECT_EQ(photo.Name, u"全景"_s);
  EXPECT_FALSE(photo.Taken);
  EXPECT_EQ(photo.ShotDate, 0.0);
  EXPECT_TRUE(photo.FileName.isEmpty());
  const TSiteJobData job(u"残尺"_s);
  EXPECT_FALSE(job.PreSpecified);
  EXPECT_FALSE(job.Done);
  EXPECT_EQ(job.Date, 0.0);
  EXPECT_TRUE(job.Photos.empty());
  EXPECT_TRUE(TSiteJobDatas().TypeName.isEmpty());
}

TEST(SiteJobData, CopyOfAJobHasItsOwnPhotos) {
  const TSiteJobData source = JobWithTwoPhotos();
  TSiteJobData copy = source;
  // Renaming, changing a flag and growing the list each touch the copy alone; photos shared
  // between the jobs would alter the source here.
  copy.Photos[0].Name = u"変更"_s;
  copy.Photos[1].Taken = false;
  copy.Photos.emplace_back(u"追加"_s);
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(source.Photos.size(), 2u);
  EXPECT_EQ(source.Photos[0].Name, u"全景"_s);
  EXPECT_TRUE(source.Photos[1].Taken);

  TSiteJobDatas list;
  list.TypeName = u"本孔"_s;
  list.Jobs.push_back(source);
  TSiteJobDatas listCopy = list;
  // Goes one level deeper: copying the list must copy its jobs and their photos as well.
  listCopy.Jobs[0].Photos.clear();
  EXPECT_EQ(list.Jobs[0].Photos.size(), 2u);
  EXPECT_EQ(listCopy.TypeName, u"本孔"_s);
}

TEST(SiteJobData, AssigningAJobToItselfKeepsIt) {
  TSiteJobData job = JobWithTwoPhotos();
  // Source and target are the same object through this reference. An assignment that cleared the
  // photos before copying them would end up with none.
  TSiteJobData& alias = job;
  job = alias;
  EXPECT_EQ(job.Name, u"検尺"_s);
  EXPECT_TRUE(job.PreSpecified);
  EXPECT_EQ(job.Date, 45000.5);
  ASSERT_EQ(job.Photos.size(), 2u);
  EXPECT_EQ(job.Photos[1].FileName, u"p2.jpg"_s);
}

TEST(SiteJobData, LookupsInTheEmptyRepositoryFindNothingAndChangeNothing) {
  for (const std::int32_t category : {0, 1, 5, 7, 99}) {
    // A new job for each category, so a change made in one round can't hide in the next. The
    // photos must survive because a failed lookup may not clear the job first.
    TSiteJobData job = JobWithTwoPhotos();
    EXPECT_FALSE(job.LoadDefinition(category)) << category;
    EXPECT_EQ(job.Name, u"検尺"_s);
    EXPECT_EQ(job.Photos.size(), 2u);
  }
  for (const QString& type : {u"本孔"_s, u"別孔"_s, QString()}) {
    TSiteJobDatas list;
    list.TypeName = type;
    // The list starts with a job, so a lookup that emptied it before finding no set would be
    // noticed.
    list.Jobs.emplace_back(u"既存"_s);
    list.LoadDefinition();
    EXPECT_EQ(list.TypeName, type);
    ASSERT_EQ(list.Jobs.size(), 1u);
    EXPECT_EQ(list.Jobs[0].Name, u"既存"_s);
  }
}
