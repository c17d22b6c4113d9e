// The photo definition repository: the library's empty instance, filling a job from a
// definition, and reading small definition files.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Sitephotorepository.h"
#include "Zrerror.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;
using namespace reportbridge;

namespace {

// Keeps the stored order and any repeats, so one comparison checks content, order and duplicates.
QStringList PhotoNames(const TSiteJobData& job) {
  QStringList names;
  for (const TSitePhotoData& photo : job.Photos) names.append(photo.Name);
  return names;
}

QStringList JobNames(const TSiteJobDatas& list) {
  QStringList names;
  for (const TSiteJobData& job : list.Jobs) names.append(job.Name);
  return names;
}

class SitePhotoRepositoryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    // Recorded errors are not held by this object. Clearing them before and after keeps those of
    // one test out of the next.
    ClearErrors();
  }
  void TearDown() override { ClearErrors(); }

  QString Write(const QString& name, const QByteArray& json) {
    const QString path = QDir(FDir.path()).filePath(name);
    EXPECT_TRUE(ZrWriteFileBytes(path, json));
    return path;
  }

  // Two jobs and a set for the main hole.
  QString WriteSmall() {
    // Jobs are numbered from 1 in file order, and the set refers to them by number: 検尺 is 1 and 孔口
    // is 2, so the set for 本孔 holds 孔口 only.
    return Write(u"small.json"_s, R"({"version": 100,
      "job_list": [
        {"job_name": "検尺", "category": "inspection", "photo_names": ["検尺状況", "検尺"]},
        {"job_name": "孔口", "category": "boring", "photo_names": ["孔口全景"]}],
      "job_photo_set": [{"type_name": "本孔", "job_list": [2]}]})");
  }

  QTemporaryDir FDir;
};

}  // namespace

TEST(SitePhotoRepository, TheLibraryInstanceIsEmptyAndFindsNothing) {
  const TSitePhotoRepository& repository = TSitePhotoRepository::GetInstance();
  // Comparing addresses shows that every call returns the same object and not an equal copy.
  EXPECT_EQ(&repository, &TSitePhotoRepository::GetInstance());
  EXPECT_TRUE(repository.GetFileName().isEmpty());
  EXPECT_EQ(repository.GetJobCounter(), 0);
  EXPECT_TRUE(repository.GetDefinitions().empty());
  EXPECT_TRUE(repository.GetPhotoSets().empty());
  for (const QString& name : {u"検尺"_s, u"残尺"_s, u"標準貫入試験"_s, QString()}) {
    for (std::int32_t category = 0; category <= 7; ++category) {
      TSiteJobData job(name);
      EXPECT_FALSE(repository.ApplyJobDefinition(job, category));
      EXPECT_EQ(job.Name, name);
      EXPECT_TRUE(job.Photos.empty());
    }
  }
  TSiteJobDatas list;
  list.TypeName = u"本孔"_s;
  EXPECT_FALSE(repository.ApplyPhotoSet(list));
  EXPECT_TRUE(list.Jobs.empty());
}

TEST(SitePhotoRepository, CopyPhotoNamesKeepsWhatTheJobHasAndAddsEachMissingNameOnce) {
  TSiteJobData job(u"古い名前"_s);
  job.Photos.emplace_back(u"X"_s);
  job.Photos[0].Taken = true;
  job.Photos[0].FileName = u"x.jpg"_s;
  TSiteJobDefinition definition;
  definition.JobName = u"検尺"_s;
  definition.PhotoNames = QStringList{u"X"_s, u"Y"_s, u"Y"_s};

  // X is already there and keeps its flag and file name, the first Y is added, and the second Y
  // then finds the one just added. The order is the job's own photos, then the new ones.
  TSitePhotoRepository::CopyPhotoNames(job, definition);

  // The definition's name replaces the job's, so this function doesn't check that the two names
  // match.
  EXPECT_EQ(job.Name, u"検尺"_s);
  EXPECT_EQ(PhotoNames(job), (QStringList{u"X"_s, u"Y"_s}));
  EXPECT_TRUE(job.Photos[0].Taken);
  EXPECT_EQ(job.Photos[0].FileName, u"x.jpg"_s);
  EXPECT_FALSE(job.Photos[1].Taken);
  EXPECT_EQ(job.Photos[1].ShotDate, 0.0);
  EXPECT_TRUE(job.Photos[1].FileName.isEmpty());
}

TEST(SitePhotoRepository, CategoryTextsMapExactlyAndAnythingElseIsNone) {
  // The match is case-sensitive and needs the underscore: "Inspection" and "site test" both give
  // jcNone.
  const std::pair<QString, TSiteJobCategory> cases[] = {
      {u"other"_s, jcOther},         {u"boring"_s, jcBoring},  {u"pilot"_s, jcPilot},
      {u"sub"_s, jcSub},             {u"site_test"_s, jcSiteTest}, {u"sampling"_s, jcSampling},
      {u"inspection"_s, jcInspection}, {u"Inspection"_s, jcNone}, {u""_s, jcNone},
      {u"site test"_s, jcNone},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(SiteJobCategoryOfText(text), code) << text.toStdString();
}

TEST_F(SitePhotoRepositoryFile, ADefinitionFileFillsJobsByNameAndCategory) {
  const QString path = WriteSmall();
  TSitePhotoRepository repository;
  ASSERT_TRUE(repository.LoadFromFile(path));
  EXPECT_EQ(repository.GetFileName(), path);
  EXPECT_EQ(repository.GetJobCounter(), 2);

  TSiteJobData job(u"検尺"_s);
  EXPECT_TRUE(repository.ApplyJobDefinition(job, jcInspection));
  EXPECT_EQ(PhotoNames(job), (QStringList{u"検尺状況"_s, u"検尺"_s}));
  TSiteJobData any(u"孔口"_s);
  // jcNone as the category asked for matches any definition of that name; 孔口 is defined under
  // boring. With another category, as in the next case, the name alone isn't enough.
  EXPECT_TRUE(repository.ApplyJobDefinition(any, jcNone));
  TSiteJobData wrongCategory(u"孔口"_s);
  EXPECT_FALSE(repository.ApplyJobDefinition(wrongCategory, jcInspection));
  EXPECT_TRUE(wrongCategory.Photos.empty());

  TSiteJobDatas main;
  main.TypeName = u"本孔"_s;
  EXPECT_TRUE(repository.ApplyPhotoSet(main));
  EXPECT_EQ(JobNames(main), (QStringList{u"孔口"_s}));
  TSiteJobDatas other;
  other.TypeName = u"別孔"_s;
  // False means that the file has no set for this type name.
  EXPECT_FALSE(repository.ApplyPhotoSet(other));

  // Read at construction when the file exists.
  const TSitePhotoRepository fromStart(path);
  EXPECT_EQ(fromStart.GetDefinitions().size(), 2u);
}

TEST_F(SitePhotoRepositoryFile, AnotherVersionEmptiesTheRepositoryAndKeepsItsFileName) {
  const QString good = WriteSmall();
  TSitePhotoRepository repository;
  ASSERT_TRUE(repository.LoadFromFile(good));
  // Three ways to miss the version: another number, no version at all, and a text that isn't a
  // number.
  for (const QByteArray& json : {QByteArray(R"({"version": 99, "job_list": [{"job_name": "A", "photo_names": ["a"]}]})"),
                                 QByteArray(R"({"job_list": [{"job_name": "A", "photo_names": ["a"]}]})"),
                                 QByteArray(R"({"version": "百"})")}) {
    // Filled again in each round, so that the empty lists below come from the refused file and not
    // from the round before.
    ASSERT_TRUE(repository.LoadFromFile(good));
    EXPECT_FALSE(repository.LoadFromFile(Write(u"other.json"_s, json))) << json.toStdString();
    EXPECT_TRUE(repository.GetDefinitions().empty());
    EXPECT_TRUE(repository.GetPhotoSets().empty());
    EXPECT_EQ(repository.GetJobCounter(), 0);
    // The name changes only with an accepted file. After a refusal it still says small.json
    // although the definitions from it are gone, so a file name alone doesn't mean that the
    // repository is filled.
    EXPECT_EQ(repository.GetFileName(), good);
  }
  // "version" given as a decimal text counts like the integer.
  EXPECT_TRUE(repository.LoadFromFile(Write(u"text.json"_s, R"({"version": "100"})")));
}

TEST_F(SitePhotoRepositoryFile, AMissingOrUnreadableFileChangesNothing) {
  const QString good = WriteSmall();
  TSitePhotoRepository repository;
  ASSERT_TRUE(repository.LoadFromFile(good));
  // Unlike a wrong version, these fail before any content is taken over: no file, a root that
  // isn't an object, and JSON that breaks off. The earlier definitions therefore stay.
  EXPECT_FALSE(repository.LoadFromFile(QDir(FDir.path()).filePath(u"none.json"_s)));
  EXPECT_FALSE(repository.LoadFromFile(Write(u"array.json"_s, "[1, 2]")));
  EXPECT_FALSE(repository.LoadFromFile(Write(u"broken.json"_s, R"({"version": 100, "job_list": [)")));
  EXPECT_EQ(repository.GetFileName(), good);
  EXPECT_EQ(repository.GetDefinitions().size(), 2u);
  EXPECT_EQ(repository.GetPhotoSets().size(), 1u);
}

TEST_F(SitePhotoRepositoryFile, EveryJobEntryWithPhotoNamesUsesANumberEvenWhenItIsNotKept) {
  const QString path = Write(u"numbers.json"_s, R"({"version": 100,
    "job_list": [
      {"job_name": "A", "photo_names": ["a"]},
      {"job_name": "B"},
      {"job_name": "", "photo_names": ["x"]},
      {"job_name": "E", "photo_names": []},
      "not an object",
      {"job_name": "C", "category": "sub", "photo_names": ["c1", 7, {"k": 1}, ["y"], true]}],
    "job_photo_set": [
      {"job_list": [1]},
      {"type_name": "T", "job_list": [1, 2, 3, 4, 5, "4", "x", {"n": 1}]},
      {"type_name": "空"}]})");
  TSitePhotoRepository repository;
  ASSERT_TRUE(repository.LoadFromFile(path));
  // A takes 1, the entry with the empty name 2, E with its empty list 3, and C 4. B has no
  // photo_names and the bare string is no object, so neither uses a number.
  EXPECT_EQ(repository.GetJobCounter(), 4);

  const std::vector<TSiteJobDefinition>& definitions = repository.GetDefinitions();
  // Only A and C are kept, since the other numbered entries lack a name or photos. Position and
  // number differ from here on: C is at index 1 with number 4, so sets must be resolved by Number
  // and not by index.
  ASSERT_EQ(definitions.size(), 2u);
  EXPECT_EQ(definitions[0].Number, 1);
  EXPECT_EQ(definitions[0].JobName, u"A"_s);
  EXPECT_EQ(definitions[0].Category, jcNone);
  EXPECT_EQ(definitions[1].Number, 4);
  EXPECT_EQ(definitions[1].JobName, u"C"_s);
  EXPECT_EQ(definitions[1].Category, jcSub);
  // Scalars read as their text; objects and arrays are left out.
  EXPECT_EQ(definitions[1].PhotoNames, (QStringList{u"c1"_s, u"7"_s, u"true"_s}));

  // The set without a type name is skipped; a set without numbers is kept.
  const std::vector<TSiteJobPhotoSet>& sets = repository.GetPhotoSets();
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].TypeName, u"T"_s);
  // The text "4" is read as a number, while "x" and the object are dropped. Repeats and numbers
  // without a definition stay in the set and are sorted out only when it is applied.
  EXPECT_EQ(sets[0].JobNumbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 4}));
  EXPECT_EQ(sets[1].TypeName, u"空"_s);
  EXPECT_TRUE(sets[1].JobNumbers.empty());

  // Numbers without a definition and jobs already listed are passed over.
  TSiteJobDatas list;
  list.TypeName = u"T"_s;
  EXPECT_TRUE(repository.ApplyPhotoSet(list));
  // Of 1, 2, 3, 4, 5, 4 the first gives A and the 4 gives C; 2, 3 and 5 have no definition, and
  // the second 4 finds C already listed.
  EXPECT_EQ(JobNames(list), (QStringList{u"A"_s, u"C"_s}));
  EXPECT_EQ(PhotoNames(list.Jobs[1]), (QStringList{u"c1"_s, u"7"_s, u"true"_s}));

  TSiteJobDatas listed;
  listed.TypeName = u"T"_s;
  listed.Jobs.emplace_back(u"C"_s);
  EXPECT_TRUE(repository.ApplyPhotoSet(listed));
  // The job already present keeps its place at the front, and only A is appended.
  EXPECT_EQ(JobNames(listed), (QStringList{u"C"_s, u"A"_s}));
  // A listed job is passed over entirely, so C doesn't receive the photo names of its definition.
  EXPECT_TRUE(listed.Jobs[0].Photos.empty());

  TSiteJobDatas empty;
  empty.TypeName = u"空"_s;
  // True because the set exists, even though it adds no job; a type name without a set gives
  // false.
  EXPECT_TRUE(repository.ApplyPhotoSet(empty));
  EXPECT_TRUE(empty.Jobs.empty());
}

TEST_F(SitePhotoRepositoryFile, AKeyedMemberOfTheWrongKindRefusesTheFile) {
  TSitePhotoRepository repository;
  // Inside an array an entry of the wrong kind is merely left out, but under a known key an object
  // or array makes the whole file fail.
  for (const QByteArray& json : {
           QByteArray(R"({"version": 100, "job_list": [{"job_name": {"a": 1}, "photo_names": ["a"]}]})"),
           QByteArray(R"({"version": 100, "job_list": [{"job_name": "A", "category": ["x"], "photo_names": ["a"]}]})"),
           QByteArray(R"({"version": 100, "job_photo_set": [{"type_name": ["T"]}]})"),
           QByteArray(R"({"version": {"n": 100}})"),
       }) {
    ASSERT_TRUE(repository.LoadFromFile(WriteSmall()));
    EXPECT_FALSE(repository.LoadFromFile(Write(u"wrong.json"_s, json))) << json.toStdString();
    // The repository ends up empty, as after a wrong version: neither the earlier definitions nor
    // the readable parts of the refused file remain.
    EXPECT_TRUE(repository.GetDefinitions().empty());
    EXPECT_TRUE(repository.GetPhotoSets().empty());
  }
}
