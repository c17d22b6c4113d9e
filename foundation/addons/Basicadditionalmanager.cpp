#include "Basicadditionalmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>

#include "Initadditional.h"
#include "ZrRegistry.h"
#include "Zrerror.h"
#include "Zrrandom.h"

namespace {

bool TrustedOwner(const struct stat& info) { return info.st_uid == 0 || info.st_uid == ::geteuid(); }

bool WritableByOthers(const struct stat& info) { return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// A folder above the add-on's own folder may be writable by others when it is sticky (as the
// system's temporary folder is): there nobody but an entry's owner, the folder's owner and root
// can rename or remove the entry, so the trusted folder below it cannot be swapped. The folder
// holding the library itself must not be writable by others at all.
bool SafeFolderAbove(const struct stat& info) { return !WritableByOthers(info) || (info.st_mode & S_ISVTX) != 0; }

TZrAddOnLoadHook& LoadHook() {
  static TZrAddOnLoadHook hook;
  return hook;
}

// Opens a checked add-on file: the path with every link resolved, then each folder from the
// root down opened without following links and checked on its descriptor, then the file
// itself the same way. The descriptor is what gets loaded, so the file checked is the file
// loaded whatever happens to the path afterwards. -1 when any step fails.
int OpenTrustedAddOn(const QString& path, QString* target) {
  if (path.isEmpty() || !QDir::isAbsolutePath(path)) return -1;
  const QString resolved = QFileInfo(path).canonicalFilePath();
  if (resolved.isEmpty()) return -1;  // missing, or a dangling link
  const QStringList parts = resolved.split(u'/', Qt::SkipEmptyParts);
  if (parts.isEmpty()) return -1;
  int folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return -1;
  for (qsizetype i = 0;; ++i) {
    struct stat info;
    const bool holdsTheFile = i + 1 == parts.size();
    if (::fstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || !TrustedOwner(info) ||
        (holdsTheFile ? WritableByOthers(info) : !SafeFolderAbove(info))) {
      ::close(folder);
      return -1;
    }
    const QByteArray name = QFile::encodeName(parts[i]);
    if (holdsTheFile) {
      const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      ::close(folder);
      if (fd < 0) return -1;
      if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !TrustedOwner(info) || WritableByOthers(info)) {
        ::close(fd);
        return -1;
      }
      if (target) *target = resolved;
      return fd;
    }
    const int next = ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(folder);
    if (next < 0) return -1;
    folder = next;
  }
}

}  // namespace

TZrAddOnLoadHook SetAddOnLoadHook(TZrAddOnLoadHook hook) {
  TZrAddOnLoadHook previous = std::move(LoadHook());
  LoadHook() = std::move(hook);
  return previous;
}

bool IsLoadableAddOnFile(const QString& path, QString* target) {
  const int fd = OpenTrustedAddOn(path, target);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Loading a library runs its initialisers, the add-on's own code. An exception that leaves one
// of them is passed on by the loader to the caller of dlopen, with the loader's own state left
// half done. So the library is first loaded in a child process: only when the child comes back
// from loading it without an exception, within the time a load may take, is it loaded here. The
// child reports on a pipe and then ends at once; nothing of the host's state is touched there,
// and the child never returns into the host's code.
constexpr int kProbeMilliseconds = 10000;

// Loads a checked add-on by its descriptor's name, in the child and here alike, so that the child
// tries exactly what is loaded here: that one name (no other spelling of it), every symbol bound
// at once. The loader's declaration promises that dlopen throws nothing, so a handler around a
// direct call would be dropped by the compiler and an initialiser's exception would pass the
// child's boundary; the call goes through a pointer whose type makes no such promise.
void* OpenAddOnLibrary(const QByteArray& loadName) {
  using TLoaderOpen = void* (*)(const char* file, int mode);
  static TLoaderOpen volatile loaderOpen = ::dlopen;
  return loaderOpen(loadName.constData(), RTLD_NOW | RTLD_LOCAL);
}

QByteArray DescriptorName(int fd) { return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd); }

bool LoadsCleanlyInAChild(int fd, const QString& file) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return true;  // no probe possible: load as before
  const QByteArray loadName = DescriptorName(fd);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return true;
  }
  if (child == 0) {
    // Whatever happens here, the child never returns into the host's code.
    ::close(report[0]);
    char done = 'x';
    try {
      done = OpenAddOnLibrary(loadName) ? 'y' : 'n';
    } catch (...) {  // the add-on's own exception, passed on by the loader: the boundary
      done = 'x';
    }
    [[maybe_unused]] const ssize_t written = ::write(report[1], &done, 1);
    ::_exit(0);
  }
  ::close(report[1]);
  char answer = 0;
  bool answered = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProbeMilliseconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd entry{report[0], POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready > 0) answered = ::read(report[0], &answer, 1) == 1;
    break;
  }
  ::close(report[0]);
  if (!answered) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Loaded, or failed to load as it will here: either is safe.
  if (answered && answer != 'x') return true;
  QString reason;
  if (answered) {
    reason = QStringLiteral("初期化で例外が発生しました");
  } else if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
    reason = QStringLiteral("シグナル %1").arg(WTERMSIG(status));
  } else if (WIFEXITED(status)) {
    reason = QStringLiteral("終了コード %1").arg(WEXITSTATUS(status));
  } else {
    reason = QStringLiteral("%1秒以内に読み込みが終わりません").arg(kProbeMilliseconds / 1000);
  }
  AddError(QStringLiteral("アドインの初期化が異常終了したため、読み込みません"), file, reason);
  return false;
}

// One loaded library file. Every entry that loads the same file shares one of these, so the file
// is unloaded when the last of them lets go (the loader's own count is not relied upon).
// The library is loaded through the checked descriptor ("/proc/self/fd/N"), which stays open
// while the library is loaded: that name then belongs to this library alone.
class TAddOnLibrary {
 public:
  // `handle` is what OpenAddOnLibrary gave for the descriptor `fd`; both are owned from here on.
  TAddOnLibrary(const QString& file, int fd, void* handle)
      : File(file), LoadName(QFile::decodeName(DescriptorName(fd))), Handle(handle), FFd(fd) {}
  ~TAddOnLibrary() {
    dlclose(Handle);
    // A library the loader keeps in memory after unloading still answers to its name: the
    // descriptor number stays taken, so no later add-on is mistaken for it.
    void* resident = dlopen(DescriptorName(FFd).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (resident) {
      dlclose(resident);
      return;
    }
    ::close(FFd);
  }
  TAddOnLibrary(const TAddOnLibrary&) = delete;
  TAddOnLibrary& operator=(const TAddOnLibrary&) = delete;
  QString File;      // canonical path
  QString LoadName;  // the descriptor's name the loader knows it by
  void* Handle;      // the loader's handle, never null

 private:
  int FFd;
};

namespace {

std::map<QString, std::weak_ptr<TAddOnLibrary>>& OpenLibraries() {
  static std::map<QString, std::weak_ptr<TAddOnLibrary>> libraries;
  return libraries;
}

// The loaded library of a checked file; null when it does not pass the checks or does not load.
std::shared_ptr<TAddOnLibrary> AcquireLibrary(const QString& path) {
  QString file;
  const int fd = OpenTrustedAddOn(path, &file);
  if (fd < 0) return nullptr;
  auto& libraries = OpenLibraries();
  std::erase_if(libraries, [](const auto& item) { return item.second.expired(); });
  if (auto it = libraries.find(file); it != libraries.end()) {
    ::close(fd);
    return it->second.lock();
  }
  if (const TZrAddOnLoadHook& hook = LoadHook()) hook(file);
  if (!LoadsCleanlyInAChild(fd, file)) {
    ::close(fd);
    return nullptr;
  }
  void* handle = OpenAddOnLibrary(DescriptorName(fd));
  if (!handle) {
    ::close(fd);
    return nullptr;
  }
  auto library = std::make_shared<TAddOnLibrary>(file, fd, handle);
  libraries[file] = library;
  return library;
}

// Whether the code at `address` lies in the library the loader knows by `loadName`.
bool IsExportOfFile(const void* address, const QString& loadName) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return false;
  return QFile::decodeName(info.dli_fname) == loadName;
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

bool TBasicAdditionalInfo::IsLoaded() const { return FLibrary != nullptr; }

void* TBasicAdditionalInfo::ResolveExport(const char* name) const {
  if (!IsLoaded()) return nullptr;
  void* address = dlsym(FLibrary->Handle, name);
  // The lookup also searches the libraries the add-on depends on: only an export of the very
  // file that was checked counts.
  if (address && !IsExportOfFile(address, FLibrary->LoadName)) return nullptr;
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
  FLibrary = AcquireLibrary(DllPath);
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
