#include "Additionaldatastore.h"

#include "Additionaldatamanager.h"

TAdditionalData::~TAdditionalData() = default;

TAdditionalDataStore::TAdditionalDataStore() { TAdditionalDataStore::CreateAddOnData(); }

TAdditionalDataStore::TAdditionalDataStore(const TAdditionalDataStore& other) : Items(other.Items) {
  UnclaimedNode = other.UnclaimedNode;
}

TAdditionalDataStore& TAdditionalDataStore::operator=(const TAdditionalDataStore& other) {
  if (this == &other) return *this;
  Items = other.Items;
  UnclaimedNode = other.UnclaimedNode;
  return *this;
}

TAdditionalDataStore::~TAdditionalDataStore() = default;

bool TAdditionalDataStore::CreateAddOnData() {
  TAdditionalDataManager::GetInstance()->CreateStoreData(*this);
  return true;
}

TAdditionalData* TAdditionalDataStore::FindByName(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  for (const TAdditionalDataPtr& item : Items) {
    if (!IsAddOnDataLive(item)) continue;
    try {
      if (item->GetName() == name) return item.get();
    } catch (...) {
    }
  }
  return nullptr;
}

TAdditionalData* TAdditionalDataStore::FindById(std::int32_t id) const {
  for (const TAdditionalDataPtr& item : Items) {
    if (!IsAddOnDataLive(item)) continue;
    try {
      if (item->GetId() == id) return item.get();
    } catch (...) {
    }
  }
  return nullptr;
}
