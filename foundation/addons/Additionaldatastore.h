#pragma once
// The add-on data of one borehole document: one data object per data kind of every loaded data
// add-on, and the elements of the document's `AddOns` element that no loaded add-on claimed,
// kept so that they are written back unchanged.
//
// Data objects belong to the add-on that created them: the host holds them through shared
// pointers whose deleter hands them back to that add-on, and never creates, copies or deletes
// one itself. Copying a store shares its objects.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "Basicadditionalmanager.h"
#include "Zrxmldata.h"

// A data object of a data add-on. The host only calls these operations.
class TAdditionalData {
 protected:
  // Only the add-on that created an object destroys it.
  virtual ~TAdditionalData();

 public:
  // The data kind name of the object.
  virtual QString GetName() const = 0;
  // The id given to `create_data`.
  virtual std::int32_t GetId() const = 0;
  // The add-on library that owns the object.
  virtual TZrModuleHandle GetModule() const = 0;
  // Records the owning library; the host calls it once, right after creation.
  virtual void SetModule(TZrModuleHandle module) = 0;
};

using TAdditionalDataPtr = std::shared_ptr<TAdditionalData>;

class TAdditionalDataStore {
 public:
  // Empty, then one new object per data kind of every loaded data add-on.
  TAdditionalDataStore();
  // Shares the other's objects and unclaimed elements.
  TAdditionalDataStore(const TAdditionalDataStore& other);
  TAdditionalDataStore& operator=(const TAdditionalDataStore& other);
  // Releases the unclaimed elements, then every item.
  virtual ~TAdditionalDataStore();

  // Replaces Items by new objects from every loaded data add-on. Always true.
  virtual bool CreateAddOnData();
  // The first item whose data kind name equals `name` exactly; null for an empty name or when
  // nothing matches. Items whose add-on is no longer loaded are passed over.
  virtual TAdditionalData* FindByName(const QString& name) const;
  // The first item with that id; null when nothing matches.
  virtual TAdditionalData* FindById(std::int32_t id) const;

  // In add-on order, and within an add-on in data kind order.
  std::vector<TAdditionalDataPtr> Items;
  // Its children are the unclaimed elements of the document's `AddOns` element.
  TZrXmlNode UnclaimedNode{nullptr};
};
