#pragma once
// The rock form trees: the reference list of the codes with which a layer's rock is
// classified, one tree per code kind (1 rock 岩石, 2 lithofacies 岩相, 3 metamorphic rock
// 変成岩石, 4 metamorphic facies 変成岩相). Every node has a code, a display text and the names
// the rock is known by. Beside the nodes the root keeps a name index and a code index, and the
// user's own rock forms. The process-wide tree is read from the enciphered "RockFormData.dat".

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Userrockform.h"

class TRockFormData;
class TZrCrypt;
class TZrJsonObject;
struct TRockFormNameEntry;

class TBasicRockFormData {
 public:
  TBasicRockFormData() = default;
  TBasicRockFormData(const TBasicRockFormData&) = default;
  TBasicRockFormData& operator=(const TBasicRockFormData&) = default;
  virtual ~TBasicRockFormData() = default;

  // The root sets nothing; a node makes itself the child's parent.
  virtual void SetParentOf(TRockFormData* child);
  // Partial-name search; nothing on the root.
  virtual void CollectByName(const QString& part, TRockFormNameEntry* entry);

  // Makes the child this object's (SetParentOf), takes ownership and appends it.
  TRockFormData* AddChild(TRockFormData* child);
  // A new node with the texts and the code (kind -1), added with AddChild.
  TRockFormData* NewChild(const QString& text, const QString& subText, std::int32_t code);
  // Empties the text and releases every child with its subtree.
  void Clear();

  QString Text;
  std::vector<std::shared_ptr<TRockFormData>> Children;
};

class TRockFormData : public TBasicRockFormData {
 public:
  TRockFormData() = default;
  TRockFormData(const TRockFormData&) = default;
  TRockFormData& operator=(const TRockFormData&) = default;
  ~TRockFormData() override = default;

  void SetParentOf(TRockFormData* child) override;
  // Appends this node once when one of its names contains the part (a node with code 0 never),
  // then searches the children.
  void CollectByName(const QString& part, TRockFormNameEntry* entry) override;

  void AddName(const QString& name) { Names.append(name); }
  // No range check: 0 <= index < Names.size().
  QString GetNameAt(int index) const { return Names.at(index); }

  TRockFormData* Parent = nullptr;  // not owning; null for a top-level node
  QStringList Names;
  QString SubText;
  std::int32_t Code = 0;
  std::int32_t Kind = -1;
};

// The value of the name index and the result of the name lookups. The nodes belong to the tree
// and stay valid until it is cleared.
struct TRockFormNameEntry {
  TRockFormData* Primary = nullptr;
  std::vector<TRockFormData*> Nodes;

  // No range check.
  TRockFormData* GetNode(int index) const { return Nodes[static_cast<std::size_t>(index)]; }
};

struct TRockFormCodeKey {
  std::int32_t Kind;
  std::int32_t Code;
  bool operator==(const TRockFormCodeKey& other) const { return Kind == other.Kind && Code == other.Code; }
};

struct TRockFormCodeKeyHash {
  std::size_t operator()(const TRockFormCodeKey& key) const { return std::hash<std::int32_t>()(key.Code); }
};

struct TZrQStringHash {
  std::size_t operator()(const QString& text) const { return qHash(text); }
};

class TRockFormDatas : public TBasicRockFormData {
 public:
  TRockFormDatas() = default;
  ~TRockFormDatas() override;
  TRockFormDatas(const TRockFormDatas&) = delete;  // the indexes point into this object's nodes
  TRockFormDatas& operator=(const TRockFormDatas&) = delete;

  // Empties both indexes, releases every node and the user rock forms.
  void Clear();
  // Enters a node with a code and at least one name into both indexes.
  void IndexNode(TRockFormData* node, bool primary);
  // Exact, case-sensitive name lookup; the entry (when given) receives the indexed one.
  bool FindName(const QString& name, TRockFormNameEntry* entry) const;
  // Every node (with a code) one of whose names contains the part, depth first; Primary null.
  bool SearchName(const QString& part, TRockFormNameEntry* entry);
  // The first node indexed with that kind and code, copied (without children) into `node`.
  bool FindByCode(std::int32_t kind, std::int32_t code, TRockFormData* node) const;
  bool FindUserRockForm(const QString& name, TUserRockFormData* form) const;
  bool FindUserRockFormAtEnd(const QString& name, TUserRockFormData* form) const;

  // Reads the enciphered file and adds its trees. True when every tree entry was read. Never
  // throws: on a failure the trees read so far stay and the result is false.
  bool LoadFromFile(const QString& path);
  // Reads one node object (null: nothing) and its descendants under the parent. The typed
  // JSON reads may throw their errors (LoadFromFile catches them).
  void ReadNode(TBasicRockFormData* parent, const TZrJsonObject* nodeObject, std::int32_t kind);

  int NameCount() const { return static_cast<int>(FNames.size()); }
  int CodeCount() const { return static_cast<int>(FCodes.size()); }

  TUserRockFormDatas UserRockForms;

 private:
  std::unordered_map<QString, TRockFormNameEntry, TZrQStringHash> FNames;
  std::unordered_map<TRockFormCodeKey, TRockFormData, TRockFormCodeKeyHash> FCodes;
};

// The kind of a tree entry's "type": "rock" 1, "form" 2, "mrock" 3, "mform" 4, else -1.
std::int32_t RockFormTreeKind(const QString& type);

// Reads the whole enciphered file at the path and deciphers it into `plain` with the key the
// cipher holds. False when the file cannot be read, is empty, or the cipher holds no key;
// nothing is thrown or shown. The one reader of the suite's enciphered files.
bool LoadEncipheredFile(const QString& path, TZrCrypt& crypt, QByteArray& plain);

// The process-wide rock form tree, never null. While it has no tree each call (re)loads it:
// "RockFormData.dat" of the default data folder, restored from the org folder when missing or
// written before 2019-09-28, then the user rock forms (personal file, then the shared entries
// not yet named). A failed load is reported once to the warning list and tried again on the
// next call; nothing is thrown and no message box is shown. Needs the setting store.
TRockFormDatas* GetRockFormDatas();
// Test only: the tree as before its first call (empty, its user rock forms dropped, the failed
// load not yet reported); the object GetRockFormDatas returns stays the same.
void ResetRockFormDatasForTests();
