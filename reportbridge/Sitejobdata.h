#pragma once
// Site jobs (作業) and the photographs each one calls for: a photo, a job with its photos and
// a typed list of jobs. Plain values: a copy shares nothing with its source.

#include <QString>

#include <cstdint>
#include <vector>

namespace reportbridge {

// One photograph that a job calls for or has.
class TSitePhotoData {
 public:
  TSitePhotoData() = default;
  // Named, not taken, no date, no file.
  explicit TSitePhotoData(const QString& name) : Name(name) {}

  QString Name;         // 写真名; a job built from the repository holds each name once
  bool Taken = false;   // 撮影
  double ShotDate = 0;  // 撮影日 (days since 1899-12-30, 0 none)
  QString FileName;     // ファイル名
};

// One job with its photographs.
class TSiteJobData {
 public:
  TSiteJobData() = default;
  explicit TSiteJobData(const QString& name) : Name(name) {}

  // Adds the photo names of the repository's definition of this job's name in the category
  // (a TSiteJobCategory, 0 for any); true when a definition was found.
  bool LoadDefinition(std::int32_t category);

  bool PreSpecified = false;  // 事前指定
  bool Done = false;          // 作業実施
  double Date = 0;            // 作業日 (days since 1899-12-30, 0 none)
  QString Name;               // 作業名; definitions are found by it
  std::vector<TSitePhotoData> Photos;
};

// A list of jobs of one kind; the type name ties it to a photo set of the repository.
class TSiteJobDatas {
 public:
  TSiteJobDatas() = default;

  // Appends the jobs of the repository's photo set named like TypeName (none when there is no
  // such set).
  void LoadDefinition();

  QString TypeName;  // "本孔" or "別孔" for a hole; empty for lists tied to no photo set
  std::vector<TSiteJobData> Jobs;
};

}  // namespace reportbridge
