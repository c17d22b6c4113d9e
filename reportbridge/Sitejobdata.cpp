/*
 * Both loads hand the object itself to the process-wide repository, which fills it in place by
 * name.
 */
#include "Sitejobdata.h"

#include "Sitephotorepository.h"

namespace reportbridge {

bool TSiteJobData::LoadDefinition(std::int32_t category) {
  return TSitePhotoRepository::GetInstance().ApplyJobDefinition(*this, category);
}

void TSiteJobDatas::LoadDefinition() { TSitePhotoRepository::GetInstance().ApplyPhotoSet(*this); }

}  // namespace reportbridge
