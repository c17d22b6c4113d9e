#pragma once
// The host side of the add-on libraries: the list of registered add-ons in the machine-wide
// registry, and one entry per add-on library that loads it, proves by challenge and answer that
// it is an add-on of this suite, asks it for its name and id, lets the derived kind bind its
// further exports and, when the entry goes, calls the add-on's `on_close` and unloads it.
//
// Registry (machine-wide root, read only): <program key>\AddOns\<any sub-key> with the text
// values "Name" (the registered name) and "DllName" (the absolute path of the library).
//
// Add-ons are trusted native code whose initialisers run as soon as they are loaded, so a
// library is loaded only from an absolute path, only when it is a regular file (a link is
// followed to its target) owned by root or by the running user and writable by neither group
// nor others, in a folder of which the same holds, as of every folder above it. The checks run
// on descriptors opened without following links, and the library is loaded from the checked
// descriptor ("/proc/self/fd/N"): a file put in its place after the check is never loaded.
// Nothing here reports to the user: an add-on that fails any step is left out.
// No exception thrown by an add-on's code passes back to the caller; the call counts as failed.
// Loading counts as such a call: a library's initialisers run first in a child process, and a
// library whose loading ends that child (an initialiser that throws, or one that ends the
// process) or does not finish in time is refused with a record in the error list; the host
// goes on.
//
// Exports of every add-on, looked up by these exact names (C linkage):
//   std::uint32_t init(std::uint32_t challenge, std::uint32_t check)          required
//   std::uint8_t  get_additional_name(QString* name, std::int32_t* id)        required
//   void          on_close()                                                   optional
// Texts handed to an add-on are the host's own QString objects; add-ons link the same
// foundation library as the host.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ZrRegistry.h"

class TAddOnLibrary;

// Identity of a loaded add-on library: the address of its `init` export, so that two entries
// that loaded the same file compare equal. Null when nothing is loaded.
using TZrModuleHandle = const void*;

using TAddOnInitProc = std::uint32_t (*)(std::uint32_t challenge, std::uint32_t check);
using TAddOnGetAdditionalNameProc = std::uint8_t (*)(QString* name, std::int32_t* id);
using TAddOnCloseProc = void (*)();

// Whether `path` may be loaded as an add-on (see above); `target` receives the file that would
// be loaded (the path with every link resolved).
bool IsLoadableAddOnFile(const QString& path, QString* target = nullptr);

// Test seam: called with the checked file (its resolved path) after the checks and before the
// library is loaded from its descriptor. Returns the previous hook; an empty hook removes it.
using TZrAddOnLoadHook = std::function<void(const QString& file)>;
TZrAddOnLoadHook SetAddOnLoadHook(TZrAddOnLoadHook hook);

class TBasicAdditionalInfo {
 public:
  TBasicAdditionalInfo();
  TBasicAdditionalInfo(const TBasicAdditionalInfo&) = delete;
  TBasicAdditionalInfo& operator=(const TBasicAdditionalInfo&) = delete;

  // Binds the further exports of the derived kind; the base binds nothing.
  virtual bool BindEntries();
  // When loaded: calls `on_close` (when exported) and unloads the library.
  virtual ~TBasicAdditionalInfo();
  // Calls `on_close` when the loaded library exports it; the library stays loaded.
  virtual void CallOnClose();

  // Loads and verifies the library at DllPath; true when the add-on is ready for use. A library
  // loaded before is unloaded first (without `on_close`). When BindEntries fails the library
  // stays loaded and the result is false; dropping the entry then closes and unloads it.
  bool Load();
  // The `init` challenge and answer (used by Load).
  bool Handshake();
  bool IsLoaded() const;

  TZrModuleHandle Module = nullptr;
  QString DllPath;
  QString Name;
  std::int32_t Id = 0;

 protected:
  // The address of an export of the loaded library; null when not loaded or not exported.
  void* ResolveExport(const char* name) const;

 private:
  void CloseAndUnload();
  void Unload();

  // Shared by every entry that loaded the same file; the last one unloads it.
  std::shared_ptr<TAddOnLibrary> FLibrary;
};

class TBasicAdditionalManager {
 public:
  TBasicAdditionalManager() = default;
  TBasicAdditionalManager(const TBasicAdditionalManager&) = delete;
  TBasicAdditionalManager& operator=(const TBasicAdditionalManager&) = delete;

  // A new entry of the derived kind.
  virtual std::unique_ptr<TBasicAdditionalInfo> CreateInfo() = 0;
  virtual ~TBasicAdditionalManager();

  // A read-only accessor on the machine-wide root with <programKey>\AddOns opened when it
  // exists (a missing key leaves the accessor without an open key).
  std::unique_ptr<TZrRegistry> OpenAddOnsKey(const QString& programKey);
  // Appends one unloaded entry per usable sub-key of the open key, in registry order: a
  // sub-key whose "Name" or "DllName" is not a text, or whose "DllName" is not an absolute
  // path of an existing file, is passed over. Always true.
  bool ReadAddOnList(TZrRegistry& registry, std::vector<std::shared_ptr<TBasicAdditionalInfo>>& list);

 protected:
  // The loading step every manager follows: read the list, drop the entries held before, load
  // each new entry and keep those that loaded, in registry order.
  template <class TInfo>
  void LoadAddOnEntries(const QString& programKey, std::vector<std::shared_ptr<TInfo>>& loaded) {
    std::unique_ptr<TZrRegistry> registry = OpenAddOnsKey(programKey);
    std::vector<std::shared_ptr<TBasicAdditionalInfo>> read;
    if (ReadAddOnList(*registry, read)) {
      loaded.clear();
      for (const auto& entry : read) {
        if (!entry->Load()) continue;
        if (auto typed = std::dynamic_pointer_cast<TInfo>(entry)) loaded.push_back(std::move(typed));
      }
    }
    CloseRegistry(*registry);
  }

 private:
  static void CloseRegistry(TZrRegistry& registry);
};
