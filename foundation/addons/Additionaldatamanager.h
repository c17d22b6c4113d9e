#pragma once
// The data add-ons: add-on libraries that attach data of their own to every borehole document.
// One manager per program, created on first use, lists them under the machine-wide key
// \Software\VarenSoftware\Drillsuite\Common\data\AddOns and keeps those that load until the
// program ends; its teardown at exit closes and unloads every one of them.
//
// Exports of a data add-on besides those of every add-on (C linkage):
//   std::int32_t get_data_count()                                                    required
//   std::uint8_t get_data_name(std::int32_t index, QString* name)                    required
//   std::int32_t get(TZrXmlNode* element, TAdditionalData* data)                      required
//   std::int32_t build(TZrXmlNode* element, TAdditionalData* data)                    required
//   std::int32_t create_data(std::int32_t id, TAdditionalData** data)                 required
//   std::int32_t destroy_data(TAdditionalData** data)                                 required
//   std::int32_t is_depth_text(std::uint32_t value)                                   optional
//   std::int32_t get_depth_text_count(TAdditionalData* data, std::int32_t flag)       optional
//   std::int32_t get_depth_text(TAdditionalData* data, std::int32_t flag, std::int32_t index,
//                               TDepth* depth, char16_t* buffer, std::int32_t capacity) optional
// Data kind j of an add-on carries the id Id + j; the low 8 bits of an object's id index the
// add-on's data kind names, so an add-on reports an Id whose low 8 bits are zero.
//
// At program exit the manager is torn down before the objects an add-on built at its loading,
// but after any function-local static that the add-on first used later: an add-on keeps what
// `on_close` needs in namespace-scope objects.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "Additionaldatastore.h"
#include "Basicadditionalmanager.h"
#include "Depthdataobject.h"
#include "Zrxmldata.h"

using TAddOnGetDataCountProc = std::int32_t (*)();
using TAddOnGetDataNameProc = std::uint8_t (*)(std::int32_t index, QString* name);
using TAddOnGetProc = std::int32_t (*)(TZrXmlNode* element, TAdditionalData* data);
using TAddOnBuildProc = std::int32_t (*)(TZrXmlNode* element, TAdditionalData* data);
using TAddOnCreateDataProc = std::int32_t (*)(std::int32_t id, TAdditionalData** data);
using TAddOnDestroyDataProc = std::int32_t (*)(TAdditionalData** data);
using TAddOnIsDepthTextProc = std::int32_t (*)(std::uint32_t value);
using TAddOnGetDepthTextCountProc = std::int32_t (*)(TAdditionalData* data, std::int32_t flag);
using TAddOnGetDepthTextProc = std::int32_t (*)(TAdditionalData* data, std::int32_t flag, std::int32_t index,
                                                TDepth* depth, char16_t* buffer, std::int32_t capacity);

// One loaded data add-on.
class TAdditionalDataInfo : public TBasicAdditionalInfo {
 public:
  TAdditionalDataInfo();
  // Binds the data exports and reads DataNames (an index whose name the add-on does not give
  // is skipped, so the following names move up). False when a required export is missing.
  bool BindEntries() override;
  ~TAdditionalDataInfo() override;

  // `get` (element, object); 0 when not bound or when it fails.
  virtual std::int32_t Get(TZrXmlNode* element, TAdditionalData* data);
  // `build` (element, object); 0 when not bound or when it fails.
  virtual std::int32_t Build(TZrXmlNode* element, TAdditionalData* data);
  // `create_data`; the id on success (the new object then knows its module), else -1 and the
  // object is not touched.
  virtual std::int32_t CreateData(std::int32_t id, TAdditionalData** data);
  // `destroy_data` for an object of this add-on's module; -1 otherwise.
  virtual std::int32_t DestroyData(TAdditionalData** data);
  // True only when `is_depth_text` is exported and answers exactly 1.
  virtual bool IsDepthText(std::uint32_t value);
  // The (depth, text) pairs of an object for a column number, passed to the add-on unchanged.
  // False when the add-on has no depth texts or fails; the pairs read before a failure stay in
  // the list.
  virtual bool GetDepthTexts(TAdditionalData* data, std::uint8_t column, std::vector<TDepthTextObject>& list);

 private:
  void ForgetEntries();

  TAddOnBuildProc FBuild = nullptr;
  TAddOnGetProc FGet = nullptr;
  TAddOnCreateDataProc FCreateData = nullptr;
  TAddOnDestroyDataProc FDestroyData = nullptr;
  TAddOnIsDepthTextProc FIsDepthText = nullptr;
  TAddOnGetDepthTextProc FGetDepthText = nullptr;
  TAddOnGetDepthTextCountProc FGetDepthTextCount = nullptr;

 public:
  // The add-on's data kinds; data kind j is DataNames[j].
  QStringList DataNames;
};

using TAdditionalDataInfoPtr = std::shared_ptr<TAdditionalDataInfo>;

class TAdditionalDataManager : public TBasicAdditionalManager {
 public:
  // The program's manager; the first call creates it and loads the data add-ons.
  static TAdditionalDataManager* GetInstance();
  // The machine-wide program key of the data add-ons.
  static QString ProgramKey();

  std::unique_ptr<TBasicAdditionalInfo> CreateInfo() override;
  ~TAdditionalDataManager() override;

  // (Re)loads the data add-ons: every add-on held before is closed and unloaded first.
  void LoadAddOns();
  // The depth texts of the store's item with the data id for a column number, from the first
  // loaded add-on of the item's module and data kind; false when there is no such item or
  // add-on, or when that add-on's depth texts fail.
  bool GetDepthTexts(const TAdditionalDataStore& store, std::int32_t dataId, std::uint8_t column,
                     std::vector<TDepthTextObject>& list);
  // Replaces the store's items by new objects from every loaded add-on.
  void CreateStoreData(TAdditionalDataStore& store);
  // Fills the store's objects from the children of the document's `AddOns` element; elements
  // that no loaded add-on claims, or that name a data kind the store holds no object for, are
  // kept in the store's UnclaimedNode. Always true.
  bool ReadXml(TZrXmlNode* element, TAdditionalDataStore& store);
  // Appends one element per object, named by its data kind and filled by its add-on, then a
  // copy of every unclaimed element. Always true.
  bool WriteXml(TZrXmlNode* element, TAdditionalDataStore& store);

  // The loaded data add-ons, in registry order.
  std::vector<TAdditionalDataInfoPtr> AdditionalList;

 private:
  TAdditionalDataManager();
  static void DestroyInstance();
};

// The deleter of the store's shared pointers: hands the object back to the first loaded add-on
// of its module. Nothing is called when no loaded add-on owns it.
void ReleaseAddOnData(TAdditionalData* data);

// Whether an item of a store still belongs to a loaded add-on, so that its operations may be
// called (an object outlives its add-on when the add-ons were reloaded or torn down at exit).
bool IsAddOnDataLive(const TAdditionalDataPtr& item);
