/*
 * Parses a JSON definition file into numbered job definitions and photo sets, then copies photo
 * names from them into jobs and job lists by exact name match. A photo set refers to its jobs by
 * number, so the numbers given out while loading are what ApplyPhotoSet later resolves. Loading
 * fills local lists and moves them into the members as its last step, so a lookup never meets
 * half-read data. Where several definitions or sets fit, the first in file order is taken.
 */
#include "Sitephotorepository.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace reportbridge {

namespace {

// A scalar member as text; false for an object or an array.
bool ReadMemberText(const TZrBasicJsonObject* member, QString& text) {
  // A null member counts as unreadable, so callers can pass the result of an array lookup straight
  // in.
  if (!member || !ZrJsonIsScalarKind(member->Kind)) return false;
  text = member->GetString();
  return true;
}

// A scalar member as a 32-bit integer; false for a container or a text that is no integer.
bool ReadMemberInteger(const TZrBasicJsonObject* member, std::int32_t& value) {
  if (!member || !ZrJsonIsScalarKind(member->Kind)) return false;
  // The conversion error is caught here so that one bad number in a photo set is skipped instead
  // of refusing the whole file.
  try {
    value = member->GetInteger();
  } catch (const EZrJsonConvertError&) {
    return false;
  }
  return true;
}

}  // namespace

TSiteJobCategory SiteJobCategoryOfText(const QString& text) {
  static const std::pair<const char16_t*, TSiteJobCategory> table[] = {
      {u"other", jcOther},         {u"boring", jcBoring},     {u"pilot", jcPilot},
      {u"sub", jcSub},             {u"site_test", jcSiteTest}, {u"sampling", jcSampling},
      {u"inspection", jcInspection},
  };
  // The comparison is case-sensitive: "Boring" falls through to jcNone, and a definition stored
  // that way is found only by a lookup for any category.
  for (const auto& [name, code] : table) {
    if (text == QStringView(name)) return code;
  }
  return jcNone;
}

TSitePhotoRepository::TSitePhotoRepository(const QString& fileName) : FFileName(fileName) {
  // A refused file is not reported from here: the repository is then simply empty, while FFileName
  // still holds the name given.
  if (!fileName.isEmpty() && QFileInfo::exists(fileName)) LoadFromFile(fileName);
}

TSitePhotoRepository& TSitePhotoRepository::GetInstance() {
  static TSitePhotoRepository instance;
  return instance;
}

bool TSitePhotoRepository::ApplyJobDefinition(TSiteJobData& job, std::int32_t category) const {
  for (const TSiteJobDefinition& definition : FDefinitions) {
    // If one job name is defined first as "boring" and later as "pilot", category 3 finds the
    // second definition and category 0 the first.
    if (definition.JobName == job.Name && (category == jcNone || definition.Category == category)) {
      CopyPhotoNames(job, definition);
      return true;
    }
  }
  return false;
}

bool TSitePhotoRepository::ApplyPhotoSet(TSiteJobDatas& list) const {
  const auto set = std::find_if(FPhotoSets.begin(), FPhotoSets.end(),
                                [&](const TSiteJobPhotoSet& s) { return s.TypeName == list.TypeName; });
  if (set == FPhotoSets.end()) return false;
  for (const std::int32_t number : set->JobNumbers) {
    const auto definition = std::find_if(FDefinitions.begin(), FDefinitions.end(),
                                         [&](const TSiteJobDefinition& d) { return d.Number == number; });
    // A number can lack a definition because an entry without a usable name or photos uses up its
    // number but is not stored.
    if (definition == FDefinitions.end()) continue;
    // Tested against the growing list, so a number repeated in the set, such as 1, 2, 1, adds its
    // job once, and so do two definitions sharing a name.
    const bool listed = std::any_of(list.Jobs.begin(), list.Jobs.end(),
                                    [&](const TSiteJobData& job) { return job.Name == definition->JobName; });
    if (listed) continue;
    TSiteJobData job;
    CopyPhotoNames(job, *definition);
    list.Jobs.push_back(std::move(job));
  }
  return true;
}

void TSitePhotoRepository::CopyPhotoNames(TSiteJobData& job, const TSiteJobDefinition& definition) {
  job.Name = definition.JobName;
  for (const QString& name : definition.PhotoNames) {
    // A photo already in the job keeps its Taken flag, date and file name; missing names go behind
    // the existing ones. The check also drops names repeated within the definition.
    const bool present = std::any_of(job.Photos.begin(), job.Photos.end(),
                                     [&](const TSitePhotoData& photo) { return photo.Name == name; });
    if (!present) job.Photos.emplace_back(name);
  }
}

bool TSitePhotoRepository::LoadFromFile(const QString& fileName) {
  if (fileName.isEmpty() || !QFileInfo::exists(fileName)) return false;
  TZrJsonObject root;
  if (!root.LoadFromFile(fileName)) return false;

  FJobCounter = 0;
  FDefinitions.clear();
  FPhotoSets.clear();

  // Read into fresh lists: a file refused half way leaves the repository empty.
  std::int32_t counter = 0;
  std::vector<TSiteJobDefinition> definitions;
  std::vector<TSiteJobPhotoSet> sets;
  try {
    if (root.ReadInteger(u"version"_s, 0) != 100) return false;

    if (const TZrJsonArray* jobs = root.ReadArray(u"job_list"_s)) {
      for (int i = 0; i < jobs->Count(); ++i) {
        const TZrJsonObject* entry = jobs->ObjectAt(i);
        if (!entry) continue;
        TSiteJobDefinition definition;
        definition.JobName = entry->ReadString(u"job_name"_s, QString());
        definition.Category = SiteJobCategoryOfText(entry->ReadString(u"category"_s, QString()));
        const TZrJsonArray* names = entry->ReadArray(u"photo_names"_s);
        if (!names) continue;  // no number for an entry without photo names
        // Counted before the name and photo checks below: of three entries whose second has an
        // empty job name, the first and third are stored as 1 and 3, so the numbers in the photo
        // sets still fit the file.
        definition.Number = ++counter;
        for (int k = 0; k < names->Count(); ++k) {
          QString name;
          if (ReadMemberText(names->Item(k), name)) definition.PhotoNames.append(name);
        }
        if (!definition.JobName.isEmpty() && !definition.PhotoNames.isEmpty()) {
          definitions.push_back(std::move(definition));
        }
      }
    }

    if (const TZrJsonArray* photoSets = root.ReadArray(u"job_photo_set"_s)) {
      for (int i = 0; i < photoSets->Count(); ++i) {
        const TZrJsonObject* entry = photoSets->ObjectAt(i);
        if (!entry) continue;
        TSiteJobPhotoSet set;
        set.TypeName = entry->ReadString(u"type_name"_s, QString());
        // A set without a type name must not be stored, because a list whose TypeName is empty,
        // meaning tied to no set, would otherwise match it.
        if (set.TypeName.isEmpty()) continue;
        if (const TZrJsonArray* numbers = entry->ReadArray(u"job_list"_s)) {
          for (int k = 0; k < numbers->Count(); ++k) {
            std::int32_t number = 0;
            if (ReadMemberInteger(numbers->Item(k), number)) set.JobNumbers.push_back(number);
          }
        }
        // A set without job numbers is stored too; applying it succeeds and adds no job.
        sets.push_back(std::move(set));
      }
    }
  } catch (bool) {
    // A keyed member that is an object or an array where a value was expected.
    return false;
  } catch (const EZrJsonConvertError&) {
    // "version" given as a text that is no integer.
    return false;
  }

  // This is the highest number given out, which can be larger than the count of stored
  // definitions.
  FJobCounter = counter;
  FDefinitions = std::move(definitions);
  FPhotoSets = std::move(sets);
  FFileName = fileName;
  return true;
}

}  // namespace reportbridge
