/*
 * Keeps the add-ons that supply additional document data and routes each data object to the add-on
 * that made it. One process-wide manager loads the entries on first use, creates a store's objects
 * through them, and passes XML elements and depth-text requests to the entry that claims the name
 * or owns the object's module. Objects can outlive their add-on, so each carries a releaser with a
 * weak link to its entry, and that link is checked before an object is written, asked for texts or
 * released. Exceptions from the wrapped add-on calls are turned into failure values. XML that no
 * object takes is kept in the store and written back.
 */
#include "Additionaldatamanager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Owned through DestroyInstance, which runs at exit. Code outside GetInstance must not keep the
// pointer past that point.
TAdditionalDataManager* gInstance = nullptr;
bool gTornDown = false;  // the exit teardown ran: no add-on is loaded again

// Keeps, beside the object, the add-on entry that created it and that entry's module then, so
// that an object whose add-on has gone is never called into.
struct TAddOnDataReleaser {
  std::weak_ptr<TAdditionalDataInfo> Owner;
  TZrModuleHandle Module = nullptr;

  bool IsLive() const {
    const auto owner = Owner.lock();
    // The module is compared as well as the loaded state: an entry that was unloaded and loaded
    // again under another handle is live, but the code behind the older object is not.
    return owner && owner->IsLoaded() && owner->Module == Module;
  }
  void operator()(TAdditionalData* data) const {
    // An object that is no longer live is left unreleased on purpose, since its destroy function
    // and its virtual methods lived in the module that has gone.
    if (data == nullptr || !IsLive()) return;
    ReleaseAddOnData(data);
  }
};

bool ItemModule(TAdditionalData* data, TZrModuleHandle& module) {
  try {
    module = data->GetModule();
    return true;
  } catch (...) {
    return false;
  }
}

bool ItemId(TAdditionalData* data, std::int32_t& id) {
  try {
    id = data->GetId();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool IsAddOnDataLive(const TAdditionalDataPtr& item) {
  if (!item) return false;
  // get_deleter gives null when the pointer was made with another deleter, so an object that did
  // not come from CreateStoreData counts as not live.
  const auto* releaser = std::get_deleter<TAddOnDataReleaser>(item);
  return releaser != nullptr && releaser->IsLive();
}

// Finds the entry by the module recorded in the object, because memory made by an add-on has to be
// freed by that same add-on. It runs as part of a shared pointer's deleter, where an exception
// must not escape, so all of them end here.
void ReleaseAddOnData(TAdditionalData* data) {
  if (data == nullptr) return;
  try {
    TAdditionalDataManager* manager = TAdditionalDataManager::GetInstance();
    TZrModuleHandle module = nullptr;
    if (!ItemModule(data, module)) return;
    for (const auto& info : manager->AdditionalList) {
      if (info->Module != module) continue;
      TAdditionalData* local = data;
      info->DestroyData(&local);
      return;
    }
  } catch (...) {
  }
}

// ---- TAdditionalDataInfo --------------------------------------------------------------------

TAdditionalDataInfo::TAdditionalDataInfo() = default;

TAdditionalDataInfo::~TAdditionalDataInfo() = default;

// The pointers lead into the module's code and are invalid once it is unloaded. Null pointers make
// the wrappers return their failure value instead of calling into it.
void TAdditionalDataInfo::ForgetEntries() {
  FBuild = nullptr;
  FGet = nullptr;
  FCreateData = nullptr;
  FDestroyData = nullptr;
  FIsDepthText = nullptr;
  FGetDepthText = nullptr;
  FGetDepthTextCount = nullptr;
  DataNames.clear();
}

bool TAdditionalDataInfo::BindEntries() {
  // Starts from nothing, so that binding a second time does not append the data names again.
  ForgetEntries();
  try {
    auto getDataName = reinterpret_cast<TAddOnGetDataNameProc>(ResolveExport("get_data_name"));
    auto getDataCount = reinterpret_cast<TAddOnGetDataCountProc>(ResolveExport("get_data_count"));
    if (!getDataName || !getDataCount) return false;
    const std::int32_t count = getDataCount();
    for (std::int32_t i = 0; i < count; ++i) {
      QString name;
      if (getDataName(i, &name) != 0) DataNames.append(name);
    }
    FGet = reinterpret_cast<TAddOnGetProc>(ResolveExport("get"));
    FBuild = reinterpret_cast<TAddOnBuildProc>(ResolveExport("build"));
    FCreateData = reinterpret_cast<TAddOnCreateDataProc>(ResolveExport("create_data"));
    FDestroyData = reinterpret_cast<TAddOnDestroyDataProc>(ResolveExport("destroy_data"));
    if (!FGet || !FBuild || !FCreateData || !FDestroyData) return false;
    // The three depth-text exports are optional: an add-on without them still binds, and its
    // depth-text calls then simply give false. The four above are required.
    FIsDepthText = reinterpret_cast<TAddOnIsDepthTextProc>(ResolveExport("is_depth_text"));
    FGetDepthText = reinterpret_cast<TAddOnGetDepthTextProc>(ResolveExport("get_depth_text"));
    FGetDepthTextCount = reinterpret_cast<TAddOnGetDepthTextCountProc>(ResolveExport("get_depth_text_count"));
    return true;
  } catch (...) {
    return false;
  }
}

std::int32_t TAdditionalDataInfo::Get(TZrXmlNode* element, TAdditionalData* data) {
  if (!IsLoaded() || !FGet) return 0;
  try {
    return FGet(element, data);
  } catch (...) {
    return 0;
  }
}

std::int32_t TAdditionalDataInfo::Build(TZrXmlNode* element, TAdditionalData* data) {
  if (!IsLoaded() || !FBuild) return 0;
  try {
    return FBuild(element, data);
  } catch (...) {
    return 0;
  }
}

std::int32_t TAdditionalDataInfo::CreateData(std::int32_t id, TAdditionalData** data) {
  if (!IsLoaded() || !FCreateData || data == nullptr) return -1;
  TAdditionalData* created = *data;
  std::int32_t result = -1;
  try {
    result = FCreateData(id, &created);
  } catch (...) {
    return -1;  // whatever it may have made is not trusted
  }
  *data = created;
  if (result != id || created == nullptr) return -1;
  try {
    // Stamps the object with this entry's module. DestroyData, ReleaseAddOnData, WriteXml and the
    // manager's GetDepthTexts all find the owner by this handle.
    created->SetModule(Module);
  } catch (...) {
    return -1;
  }
  return id;
}

std::int32_t TAdditionalDataInfo::DestroyData(TAdditionalData** data) {
  if (!IsLoaded() || !FDestroyData || data == nullptr || *data == nullptr) return -1;
  TZrModuleHandle module = nullptr;
  // Refuses an object of another module, which this add-on's destroy function could not free
  // correctly.
  if (!ItemModule(*data, module) || module != Module) return -1;
  try {
    return FDestroyData(data);
  } catch (...) {
    return -1;
  }
}

bool TAdditionalDataInfo::IsDepthText(std::uint32_t value) {
  if (!IsLoaded() || !FIsDepthText) return false;
  try {
    return FIsDepthText(value) == 1;
  } catch (...) {
    return false;
  }
}

// False can leave the texts read before the failure in `list`, so the caller must not use it then.
bool TAdditionalDataInfo::GetDepthTexts(TAdditionalData* data, std::uint8_t column, std::vector<TDepthTextObject>& list) {
  list.clear();
  if (!IsLoaded() || !FGetDepthText || !FGetDepthTextCount) return false;
  try {
    const std::int32_t wide = column;
    const std::int32_t count = FGetDepthTextCount(data, wide);
    if (count < 0) return false;
    TDepth depth(kNoValueInt);
    std::int32_t capacity = 1024;
    std::vector<char16_t> buffer(static_cast<size_t>(capacity), u'\0');
    for (std::int32_t i = 0; i < count; ++i) {
      TDepthTextObject item;
      // Cleared for each item, so that a shorter text is not followed by the remains of the one
      // before.
      std::fill(buffer.begin(), buffer.end(), u'\0');
      std::int32_t r = FGetDepthText(data, wide, i, &depth, buffer.data(), capacity);
      if (r < 0) return false;
      // A positive result is the capacity the add-on needs. If it answers 3000 to the first 1024,
      // the buffer becomes 3000 units and the same index is asked again; this second call must
      // give 0. The new capacity also serves the items after it.
      if (r > 0) {
        capacity = r;
        buffer.assign(static_cast<size_t>(capacity), u'\0');
        r = FGetDepthText(data, wide, i, &depth, buffer.data(), capacity);
        if (r != 0) return false;
      }
      item.Depth = depth;
      // Up to the first zero, and never beyond the buffer the add-on was given.
      const auto end = std::find(buffer.begin(), buffer.end(), u'\0');
      item.Text = QString::fromUtf16(buffer.data(), end - buffer.begin());
      list.push_back(item);
    }
    return true;
  } catch (...) {
    return false;
  }
}

// ---- TAdditionalDataManager -----------------------------------------------------------------

TAdditionalDataManager::TAdditionalDataManager() = default;

TAdditionalDataManager::~TAdditionalDataManager() {
  // Later entries first, so the add-ons close in the reverse order of loading.
  while (!AdditionalList.empty()) AdditionalList.pop_back();
}

QString TAdditionalDataManager::ProgramKey() { return QStringLiteral("\\Software\\VarenSoftware\\Drillsuite\\Common\\data"); }

TAdditionalDataManager* TAdditionalDataManager::GetInstance() {
  if (gInstance) return gInstance;
  std::unique_ptr<TAdditionalDataManager> manager(new TAdditionalDataManager());
  if (gTornDown) {
    // Asked for during the exit teardown: an empty manager, no add-on runs again.
    gInstance = manager.release();
    return gInstance;
  }
  manager->LoadAddOns();  // may throw: the partial manager goes, the next call starts again
  gInstance = manager.release();
  std::atexit(&TAdditionalDataManager::DestroyInstance);
  return gInstance;
}

void TAdditionalDataManager::DestroyInstance() {
  // Set before the delete, and the pointer is emptied before the destructor runs. Anything that
  // calls GetInstance during teardown then gets an empty manager rather than the one being
  // destroyed or freshly loaded add-ons.
  gTornDown = true;
  delete std::exchange(gInstance, nullptr);
}

std::unique_ptr<TBasicAdditionalInfo> TAdditionalDataManager::CreateInfo() {
  return std::make_unique<TAdditionalDataInfo>();
}

void TAdditionalDataManager::LoadAddOns() { LoadAddOnEntries(ProgramKey(), AdditionalList); }

void TAdditionalDataManager::CreateStoreData(TAdditionalDataStore& store) {
  // Gathered aside and moved in at the end, so an exception on the way leaves the store's present
  // items in place.
  std::vector<TAdditionalDataPtr> items;
  for (const auto& info : AdditionalList) {
    for (qsizetype j = 0; j < info->DataNames.size(); ++j) {
      TAdditionalData* data = nullptr;
      info->CreateData(info->Id + static_cast<std::int32_t>(j), &data);
      if (data == nullptr) continue;
      items.push_back(TAdditionalDataPtr(data, TAddOnDataReleaser{info, info->Module}));
    }
  }
  store.Items = std::move(items);
}

bool TAdditionalDataManager::ReadXml(TZrXmlNode* element, TAdditionalDataStore& store) {
  TZrXmlNode unclaimed(nullptr);
  if (element) {
    // A copy of the list, so the walk stays valid even if an add-on changes the element's children
    // while reading. When two add-ons claim the same name, the first in the list gets it.
    const TZrXmlNodeList children = element->Children;
    for (const TZrXmlNodePtr& child : children) {
      TAdditionalDataInfo* owner = nullptr;
      for (const auto& info : AdditionalList) {
        if (info->DataNames.contains(child->Name)) {
          owner = info.get();
          break;
        }
      }
      TAdditionalData* item = owner ? store.FindByName(child->Name) : nullptr;
      if (item) {
        owner->Get(child.get(), item);
      } else {
        // Not claimed, or claimed by a data kind this store has no object for: kept as read,
        // so that saving the document loses nothing.
        unclaimed.AddCopyOf(child.get());
      }
    }
  }
  store.UnclaimedNode = unclaimed;
  // `unclaimed` is local to this call; a Parent still pointing at it would dangle after the
  // return.
  for (const TZrXmlNodePtr& child : store.UnclaimedNode.Children) child->Parent = &store.UnclaimedNode;
  return true;
}

bool TAdditionalDataManager::GetDepthTexts(const TAdditionalDataStore& store, std::int32_t dataId,
                                           std::uint8_t column, std::vector<TDepthTextObject>& list) {
  list.clear();
  TAdditionalData* data = store.FindById(dataId);
  if (data == nullptr) return false;
  // Only an item whose add-on is still loaded may be asked.
  const auto held = std::find_if(store.Items.begin(), store.Items.end(),
                                 [data](const TAdditionalDataPtr& item) { return item.get() == data; });
  if (held == store.Items.end() || !IsAddOnDataLive(*held)) return false;
  TZrModuleHandle module = nullptr;
  QString kind;
  if (!ItemModule(data, module)) return false;
  try {
    kind = data->GetName();
  } catch (...) {
    return false;
  }
  for (const auto& info : AdditionalList) {
    if (info->Module != module || !info->DataNames.contains(kind)) continue;  // another add-on or kind
    return info->GetDepthTexts(data, column, list);
  }
  return false;
}

bool TAdditionalDataManager::WriteXml(TZrXmlNode* element, TAdditionalDataStore& store) {
  if (element == nullptr) return true;
  for (const TAdditionalDataPtr& item : store.Items) {
    if (!IsAddOnDataLive(item)) continue;
    TZrModuleHandle module = nullptr;
    std::int32_t id = 0;
    if (!ItemModule(item.get(), module) || !ItemId(item.get(), id)) continue;
    for (const auto& info : AdditionalList) {
      if (info->Module != module) continue;
      // The low byte of the object's id is its index into the data names: id 0x0102 gives index 2,
      // the third name.
      const qsizetype k = id & 0xFF;
      if (k >= info->DataNames.size()) continue;  // no data kind of that index
      TZrXmlNode* child = element->AddChild(info->DataNames[k]);
      info->Build(child, item.get());
    }
  }
  // Kept elements follow those of the live objects, so after a read and a save they may stand in
  // another order than before.
  for (const TZrXmlNodePtr& child : store.UnclaimedNode.Children) element->AddCopyOf(child.get());
  return true;
}
