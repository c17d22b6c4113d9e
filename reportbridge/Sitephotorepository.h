#pragma once
// The process-wide store of job photo definitions: for each named job of a category the names
// of the photographs it calls for, and for each type of hole the jobs a hole of that type
// starts with. The library creates it with no definition file, so every lookup finds nothing
// and the callers keep their own defaults.
//
// Definition file (JSON, no "file_type"; "version" 100):
//   { "version": 100,
//     "job_list": [ { "job_name": "...", "category": "inspection", "photo_names": ["..."] } ],
//     "job_photo_set": [ { "type_name": "本孔", "job_list": [1, 2] } ] }
// Jobs are numbered 1, 2, ... in file order among the entries that carry "photo_names".

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "Sitejobdata.h"

namespace reportbridge {

// Category of a job definition; the file names them by the texts in the comments.
enum TSiteJobCategory : std::int32_t {
  jcNone = 0,        // no text or an unknown one; as a lookup argument: any category
  jcOther = 1,       // "other"
  jcBoring = 2,      // "boring"
  jcPilot = 3,       // "pilot"
  jcSub = 4,         // "sub"
  jcSiteTest = 5,    // "site_test"
  jcSampling = 6,    // "sampling"
  jcInspection = 7,  // "inspection"
};

// The category of a file text (exact match), jcNone for any other text.
TSiteJobCategory SiteJobCategoryOfText(const QString& text);

// One job definition.
class TSiteJobDefinition {
 public:
  std::int32_t Number = -1;  // 1, 2, ... in file order
  TSiteJobCategory Category = jcNone;
  QString JobName;         // compared exactly
  QStringList PhotoNames;  // in file order, at least one in a stored definition
};

// The jobs a list of one type starts with.
class TSiteJobPhotoSet {
 public:
  QString TypeName;  // never empty in a stored set
  std::vector<std::int32_t> JobNumbers;
};

class TSitePhotoRepository {
 public:
  // Empty; reads the definition file when a file of that name exists.
  explicit TSitePhotoRepository(const QString& fileName = QString());
  TSitePhotoRepository(const TSitePhotoRepository&) = delete;
  TSitePhotoRepository& operator=(const TSitePhotoRepository&) = delete;

  // The library's one repository, made on first use with no definition file. Not guarded
  // against two threads: the library is entered from one thread at a time.
  static TSitePhotoRepository& GetInstance();

  // The first definition with the job's name in the category (any for 0) gives the job its
  // photo names; false, job unchanged, when there is none.
  bool ApplyJobDefinition(TSiteJobData& job, std::int32_t category) const;
  // Appends a job for every number of the photo set named like the list's type name, except
  // numbers without a definition and jobs the list already holds; false, list unchanged,
  // when there is no such set.
  bool ApplyPhotoSet(TSiteJobDatas& list) const;
  // Names the job after the definition and appends a photo for every photo name it lacks.
  static void CopyPhotoNames(TSiteJobData& job, const TSiteJobDefinition& definition);

  // Reads a definition file. False with nothing changed when there is no such file or it does
  // not parse as a JSON object; otherwise the repository is emptied first and stays empty
  // (keeping its old file name) when the version is not 100 or a keyed member has the wrong
  // kind. True, with the file name taken over, when it was read.
  bool LoadFromFile(const QString& fileName);

  const QString& GetFileName() const { return FFileName; }
  std::int32_t GetJobCounter() const { return FJobCounter; }
  const std::vector<TSiteJobDefinition>& GetDefinitions() const { return FDefinitions; }
  const std::vector<TSiteJobPhotoSet>& GetPhotoSets() const { return FPhotoSets; }

 private:
  QString FFileName;
  std::int32_t FJobCounter = 0;
  std::vector<TSiteJobDefinition> FDefinitions;
  std::vector<TSiteJobPhotoSet> FPhotoSets;
};

}  // namespace reportbridge
