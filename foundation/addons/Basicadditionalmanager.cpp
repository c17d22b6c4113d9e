#include "Basicadditionalmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>
#include <unistd.h>

#include <map>

#include "Initadditional.h"
#include "ZrRegistry.h"
#include "Zrrandom.h"

bool IsLoadableAddOnFile(const QString& path, QString* target) {
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
  const QString resolved = QFileInfo(path).canonicalFilePath();
  if (resolved.isEmpty()) return false;  // missing, or a dangling link
  const QFileInfo file(resolved);
  if (!file.isFile() || file.isSymLink()) return false;
  const uint owner = file.ownerId();
  if (owner != 0 && owner != static_cast<uint>(::geteuid())) return false;
  if (file.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)) return false;
  if (target) *target = resolved;
  return true;
}

// One loaded library file. Every entry that loads the same file shares one of these, so the file
// is unloaded when the last of them lets go (the loader's own count is not relied upon).
class TAddOnLibrary {
 public:
  explicit TAddOnLibrary(const QString& file) : File(file), Library(file) {}
  ~TAddOnLibrary() {
    if (Library.isLoaded()) Library.unload();
  }
  QString File;  // canonical path
  QLibrary Library;
};

namespace {

std::map<QString, std::weak_ptr<TAddOnLibrary>>& OpenLibraries() {
  static std::map<QString, std::weak_ptr<TAddOnLibrary>> libraries;
  return libraries;
}

// The loaded library of a checked file; null when it does not load.
std::shared_ptr<TAddOnLibrary> AcquireLibrary(const QString& file) {
  auto& libraries = OpenLibraries();
  std::erase_if(libraries, [](const auto& item) { return item.second.expired(); });
  if (auto it = libraries.find(file); it != libraries.end()) return it->second.lock();
  auto library = std::make_shared<TAddOnLibrary>(file);
  if (!library->Library.load()) return nullptr;
  libraries[file] = library;
  return library;
}

// Whether the code at `address` lies in the library file `file` (a canonical path).
bool IsExportOfFile(const void* address, const QString& file) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return false;
  return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath() == file;
}

}  // namespace

// ---- TBasicAdditionalInfo -------------------------------------------------------------------

TBasicAdditionalInfo::TBasicAdditionalInfo() = default;

bool TBasicAdditionalInfo::BindEntries() { return true; }

TBasicAdditionalInfo::~TBasicAdditionalInfo() { CloseAndUnload(); }

void TBasicAdditionalInfo::CallOnClose() {
  auto onClose = reinterpret_cast<TAddOnCloseProc>(ResolveExport("on_close"));
  if (!onClose) return;
  try {
    onClose();
  } catch (...) {
  }
}

bool TBasicAdditionalInfo::IsLoaded() const { return FLibrary && FLibrary->Library.isLoaded(); }

void* TBasicAdditionalInfo::ResolveExport(const char* name) const {
  if (!IsLoaded()) return nullptr;
  void* address = reinterpret_cast<void*>(FLibrary->Library.resolve(name));
  // The lookup also searches the libraries the add-on depends on, and the loader tries other
  // spellings of a name it cannot open ("lib" in front, ".so" behind): only an export of the
  // very file that was checked counts.
  if (address && !IsExportOfFile(address, FLibrary->File)) return nullptr;
  return address;
}

void TBasicAdditionalInfo::CloseAndUnload() {
  if (!IsLoaded()) {
    Unload();
    return;
  }
  TBasicAdditionalInfo::CallOnClose();
  Unload();
}

void TBasicAdditionalInfo::Unload() {
  FLibrary.reset();
  Module = nullptr;
}

bool TBasicAdditionalInfo::Load() {
  Unload();
  QString file;
  if (!IsLoadableAddOnFile(DllPath, &file)) return false;
  FLibrary = AcquireLibrary(file);
  if (!FLibrary) return false;
  Module = reinterpret_cast<TZrModuleHandle>(ResolveExport("init"));
  if (!Handshake()) {
    Unload();
    return false;
  }
  auto getName = reinterpret_cast<TAddOnGetAdditionalNameProc>(ResolveExport("get_additional_name"));
  if (!getName) {
    Unload();
    return false;
  }
  QString name;
  std::int32_t id = 0;
  std::uint8_t filled = 0;
  try {
    filled = getName(&name, &id);
  } catch (...) {
    filled = 0;
  }
  if (filled == 0 || name != Name) {
    Unload();
    return false;
  }
  Id = id;
  try {
    return BindEntries();
  } catch (...) {
    return false;
  }
}

bool TBasicAdditionalInfo::Handshake() {
  auto init = reinterpret_cast<TAddOnInitProc>(ResolveExport("init"));
  if (!init) return false;
  SeedRandomFromTickCount();
  const auto a = static_cast<std::uint8_t>(RandomUpTo(256) & 0xFFu);
  const auto b = static_cast<std::uint8_t>(RandomUpTo(256) & 0xFFu);
  const auto c = static_cast<std::uint8_t>(RandomUpTo(256) & 0xFFu);
  const auto d = static_cast<std::uint8_t>(RandomUpTo(256) & 0xFFu);
  const std::uint32_t challenge = MakeAddOnChallenge(a, b, c, d);
  std::uint32_t answer = 0;
  try {
    answer = init(challenge, AddOnCheckValue(challenge));
  } catch (...) {
    return false;
  }
  return IsAddOnAnswerValid(challenge, answer);
}

// ---- TBasicAdditionalManager ----------------------------------------------------------------

TBasicAdditionalManager::~TBasicAdditionalManager() = default;

std::unique_ptr<TZrRegistry> TBasicAdditionalManager::OpenAddOnsKey(const QString& programKey) {
  auto registry = std::make_unique<TZrRegistry>(TZrRootKey::LocalMachine, true);
  registry->OpenKeyReadOnly(programKey + QStringLiteral("\\AddOns"));
  return registry;
}

bool TBasicAdditionalManager::ReadAddOnList(TZrRegistry& registry,
                                            std::vector<std::shared_ptr<TBasicAdditionalInfo>>& list) {
  // Without an open key there is no list (the root's own sub-keys are not add-ons).
  if (!registry.HasCurrentKey()) return true;
  const QStringList names = registry.GetKeyNames();
  const QString prefix = registry.CurrentPath() + u'\\';
  for (const QString& name : names) {
    if (!registry.OpenKeyReadOnly(prefix + name)) continue;
    std::unique_ptr<TBasicAdditionalInfo> entry = CreateInfo();
    if (!entry) continue;
    QString addOnName;
    QString dllPath;
    // A value of another type than text leaves this add-on out instead of failing the list.
    if (!registry.ReadString(QStringLiteral("Name"), addOnName)) continue;
    if (!registry.ReadString(QStringLiteral("DllName"), dllPath)) continue;
    entry->Name = addOnName;
    entry->DllPath = dllPath;
    if (!QDir::isAbsolutePath(dllPath) || !QFileInfo::exists(dllPath)) continue;
    list.push_back(std::shared_ptr<TBasicAdditionalInfo>(std::move(entry)));
  }
  return true;
}

void TBasicAdditionalManager::CloseRegistry(TZrRegistry& registry) { registry.CloseKey(); }
