/*
 * Turns code texts into numbers, hangs nodes into branches and tells the node kinds apart by
 * dynamic_cast, which gives null for a null node too.
 */
#include "Tecrisagencydata.h"

#include "Masterlistfile.h"
#include "Zrjson.h"

bool TTecrisAgencyData::SetCode(const QString& text) {
  std::int32_t value = 0;
  if (!ZrJsonTextToInt32(TrimListText(text), value)) return false;
  code = value;
  return true;
}

void TTecrisAgencyBranch::AddChild(std::unique_ptr<TBasicTecrisAgencyData> node) {
  // The single owner becomes a shared one because copies of a branch hold the same nodes; a change
  // to a child shows in all of them.
  if (node) children.push_back(std::shared_ptr<TBasicTecrisAgencyData>(std::move(node)));
}

TTecrisAgencyData* AsTecrisAgencyData(TBasicTecrisAgencyData* node) { return dynamic_cast<TTecrisAgencyData*>(node); }

const TTecrisAgencyData* AsTecrisAgencyData(const TBasicTecrisAgencyData* node) {
  return dynamic_cast<const TTecrisAgencyData*>(node);
}

TTecrisAgencyBranch* AsTecrisAgencyBranch(TBasicTecrisAgencyData* node) {
  return dynamic_cast<TTecrisAgencyBranch*>(node);
}

const TTecrisAgencyBranch* AsTecrisAgencyBranch(const TBasicTecrisAgencyData* node) {
  return dynamic_cast<const TTecrisAgencyBranch*>(node);
}
