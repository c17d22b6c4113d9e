/*
 * Loads the enciphered rock form reference file into a tree of nodes and answers lookups by name
 * or by kind and code. GetRockFormDatas hands out one process-wide tree and fills it while it is
 * empty: LoadFromFile deciphers and parses the file, and ReadNode adds nodes recursively while
 * IndexNode enters them in FNames and FCodes. Exact lookups use those indexes, whereas SearchName
 * walks the tree. The name index holds plain pointers to nodes that Children owns, so it must
 * never outlive them.
 */
#include "Rockformdata.h"

#include "Varenbasiclogsetting.h"
#include "ZrPassPhrase.h"
#include "Zrcrypt.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

// --- nodes ---

void TBasicRockFormData::SetParentOf(TRockFormData*) {}

void TBasicRockFormData::CollectByName(const QString&, TRockFormNameEntry*) {}

// Takes ownership: the child must come from new and have no other owner, because the shared_ptr
// made here will delete it. The returned pointer is only for further use.
TRockFormData* TBasicRockFormData::AddChild(TRockFormData* child) {
  SetParentOf(child);
  Children.push_back(std::shared_ptr<TRockFormData>(child));
  return child;
}

TRockFormData* TBasicRockFormData::NewChild(const QString& text, const QString& subText, std::int32_t code) {
  auto node = std::make_unique<TRockFormData>();
  node->Text = text;
  node->SubText = subText;
  node->Code = code;
  return AddChild(node.release());
}

void TBasicRockFormData::Clear() {
  Text.clear();
  Children.clear();
}

void TRockFormData::SetParentOf(TRockFormData* child) { child->Parent = this; }

// Nodes with code 0 are not collected themselves, but their children are still visited. The break
// lists a node once even if several of its names contain the text, and an empty text collects
// nothing.
void TRockFormData::CollectByName(const QString& part, TRockFormNameEntry* entry) {
  if (Code != 0 && !part.isEmpty()) {
    for (const QString& name : Names) {
      if (name.contains(part)) {
        entry->Nodes.push_back(this);
        break;
      }
    }
  }
  for (const std::shared_ptr<TRockFormData>& child : Children) child->CollectByName(part, entry);
}

// --- root and indexes ---

TRockFormDatas::~TRockFormDatas() { Clear(); }

// The indexes go before the children, so no name entry is left pointing at a deleted node.
void TRockFormDatas::Clear() {
  FNames = {};
  FCodes = {};
  TBasicRockFormData::Clear();
  UserRockForms.Items.clear();
}

// Nodes without a code or a name are left out. A name shared by several nodes collects them all,
// and the last one marked primary becomes Primary. For a code the first node wins, and since the
// kind is part of the key, equal codes in different trees do not collide.
void TRockFormDatas::IndexNode(TRockFormData* node, bool primary) {
  if (!node || node->Code == 0 || node->Names.isEmpty()) return;
  for (const QString& name : node->Names) {
    TRockFormNameEntry& entry = FNames[name];
    entry.Nodes.push_back(node);
    if (primary) entry.Primary = node;
  }
  const TRockFormCodeKey key{node->Kind, node->Code};
  if (FCodes.find(key) == FCodes.end()) FCodes.emplace(key, *node);
}

// `entry` may be null when only the existence of the name matters; it is left alone when the name
// is unknown.
bool TRockFormDatas::FindName(const QString& name, TRockFormNameEntry* entry) const {
  const auto found = FNames.find(name);
  if (found == FNames.end()) return false;
  if (entry) *entry = found->second;
  return true;
}

// Unlike FindName this needs a real entry, which is emptied first, so results of an earlier search
// do not remain. Primary stays null because the walk only fills Nodes.
bool TRockFormDatas::SearchName(const QString& part, TRockFormNameEntry* entry) {
  entry->Nodes.clear();
  entry->Primary = nullptr;
  for (const std::shared_ptr<TRockFormData>& top : Children) top->CollectByName(part, entry);
  return !entry->Nodes.empty();
}

bool TRockFormDatas::FindByCode(std::int32_t kind, std::int32_t code, TRockFormData* node) const {
  const auto found = FCodes.find(TRockFormCodeKey{kind, code});
  if (found == FCodes.end()) return false;
  if (node) *node = found->second;
  return true;
}

bool TRockFormDatas::FindUserRockForm(const QString& name, TUserRockFormData* form) const {
  return UserRockForms.Find(name, form);
}

bool TRockFormDatas::FindUserRockFormAtEnd(const QString& name, TUserRockFormData* form) const {
  return UserRockForms.FindAtEnd(name, form);
}

// --- the file ---

std::int32_t RockFormTreeKind(const QString& type) {
  if (type == u"rock"_s) return 1;
  if (type == u"form"_s) return 2;
  if (type == u"mrock"_s) return 3;
  if (type == u"mform"_s) return 4;
  return -1;
}

// `plain` is assigned only after reading and deciphering have both succeeded. An empty file counts
// as a failure.
bool LoadEncipheredFile(const QString& path, TZrCrypt& crypt, QByteArray& plain) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray cipher = file.readAll();
  if (file.error() != QFileDevice::NoError || cipher.isEmpty()) return false;
  QByteArray out(cipher.size(), '\0');
  std::uint32_t length = static_cast<std::uint32_t>(cipher.size());
  if (!crypt.Decrypt(reinterpret_cast<unsigned char*>(out.data()),
                     reinterpret_cast<const unsigned char*>(cipher.constData()), length))
    return false;
  plain = out;
  return true;
}

// The kind comes from the tree's type and is handed down unchanged to each child. A null object is
// skipped, which matters because LoadFromFile passes the result of ObjectAt unchecked.
void TRockFormDatas::ReadNode(TBasicRockFormData* parent, const TZrJsonObject* nodeObject, std::int32_t kind) {
  if (!nodeObject) return;
  TRockFormData* node = parent->NewChild(nodeObject->ReadString(u"text"_s, QString()), QString(),
                                         nodeObject->ReadInteger(u"code"_s, 0));
  node->Kind = kind;
  if (const TZrJsonArray* names = nodeObject->ReadArray(u"names"_s)) {
    for (int i = 0; i < names->Count(); ++i) {
      const TZrBasicJsonObject* name = names->Item(i);
      if (name && name->Kind == jkString) node->AddName(name->GetString());
    }
  }
  const bool primary = nodeObject->ReadBoolean(u"primary"_s, false);
  // Must follow the reading of the names: IndexNode works name by name and ignores a node that has
  // none yet.
  IndexNode(node, primary);
  if (const TZrJsonArray* childs = nodeObject->ReadArray(u"childs"_s)) {
    for (int i = 0; i < childs->Count(); ++i) {
      const TZrJsonObject* child = childs->ObjectAt(i);
      if (child) ReadNode(node, child, kind);
    }
  }
}

// Adds to whatever the tree already holds and does not clear it, so a second call on a filled tree
// would double the nodes. A false result does not mean an empty tree.
bool TRockFormDatas::LoadFromFile(const QString& path) {
  TZrCrypt crypt;
  ZrDeriveFileKey(crypt, TZrPassPhraseKind::RockFormData);
  QByteArray plain;
  bool result = LoadEncipheredFile(path, crypt, plain);
  // Released before the result is tested, so that it happens on failure as well.
  crypt.Release();
  if (!result) return false;
  try {
    TZrJsonObject root;
    if (!root.LoadFromStream(plain)) return false;
    const TZrJsonArray* trees = root.ReadArray(u"rock_forms"_s);
    if (!trees) return false;
    for (int i = 0; i < trees->Count(); ++i) {
      const TZrJsonObject* tree = trees->ObjectAt(i);
      if (!tree) continue;
      const std::int32_t kind = RockFormTreeKind(tree->ReadString(u"type"_s, QString()));
      // A tree of unknown type is passed over and the remaining ones are still read.
      if (kind < 0) continue;
      TRockFormData* top = NewChild(tree->ReadString(u"text"_s, QString()), QString(), 0);
      top->Kind = kind;
      const TZrJsonArray* childs = tree->ReadArray(u"childs"_s);
      if (!childs) return false;  // the trees read so far stay
      for (int j = 0; j < childs->Count(); ++j) ReadNode(top, childs->ObjectAt(j), kind);
    }
    return true;
  } catch (bool) {
    // A container where a value was expected: the nodes read before it stay.
    return false;
  } catch (const EZrJsonConvertError&) {
    // A value the typed reads cannot convert: the nodes read before it stay.
    return false;
  }
}

// --- the process-wide tree ---

namespace {

const QString kRockFormFile = u"RockFormData.dat"_s;

// Files written before this day are older editions: they are replaced by the installed copy.
const QDateTime kOldestEdition(QDate(2019, 9, 28), QTime(0, 0, 0));

// Whether the failed load was reported (once a process).
bool gRockFormWarned = false;

// The load is retried on each call while the tree is empty, so this flag keeps the user from
// getting the same warning every time.
void WarnOnce(const QString& path) {
  if (gRockFormWarned) return;
  gRockFormWarned = true;
  AddWarning(u"岩石・岩相の参照ファイルを読み込めませんでした。"_s, path, QString());
  qWarning("rock form reference file not loaded: %s", qUtf8Printable(path));
}

TRockFormDatas& ProcessRockFormDatas() {
  static TRockFormDatas datas;
  return datas;
}

}  // namespace

// Clearing the flag as well lets the next failed load warn again.
void ResetRockFormDatasForTests() {
  ProcessRockFormDatas().Clear();
  ProcessRockFormDatas().UserRockForms = TUserRockFormDatas();
  gRockFormWarned = false;
}

// Never returns null; when loading fails the caller gets a tree without nodes. Whether the tree
// counts as loaded depends on Children, not on LoadFromFile's result, so a load that stopped
// part-way is kept and not repeated.
TRockFormDatas* GetRockFormDatas() {
  TRockFormDatas& datas = ProcessRockFormDatas();
  if (!datas.Children.empty()) return &datas;

  TVarenBasicLogSetting* setting = TVarenBasicLogSetting::Instance();
  if (!setting) {
    WarnOnce(kRockFormFile);
    return &datas;
  }
  QString path;
  try {
    path = setting->GetDefaultDataFolder(QString()) + u'/' + kRockFormFile;
    const QFileInfo info(path);
    if (!info.exists() || info.lastModified() < kOldestEdition) setting->CopyOrgFile(kRockFormFile);
  } catch (bool) {
    // The path is still empty if the folder lookup itself threw, and the bare file name is
    // reported instead.
    WarnOnce(path.isEmpty() ? kRockFormFile : path);
    return &datas;
  }
  datas.LoadFromFile(path);
  // An empty tree is tried again on the next call, the user rock forms with it.
  if (datas.Children.empty()) WarnOnce(path);
  try {
    datas.UserRockForms.Load(false);
    datas.UserRockForms.LoadShared(true);
  } catch (bool) {
    // Load and LoadShared report their failures by their results; the store's own error
    // (it has shown its message) goes no further.
  }
  return &datas;
}
