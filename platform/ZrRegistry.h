#pragma once
// The registry of the suite: a tree of keys holding typed values, kept in text files.
//
// Two roots:
//   CurrentUser  - per-user, writable: $ZR_REGISTRY_HKCU/registry.txt, else
//                  $XDG_CONFIG_HOME/VarenSoftware/registry.txt ($XDG_CONFIG_HOME: ~/.config).
//   LocalMachine - machine-wide, read only: $ZR_REGISTRY_HKLM/registry.txt, else
//                  /etc/xdg/VarenSoftware/registry.txt.
//
// Key paths have their components separated by '\', a leading '\'
// starting from the root ("\Software\VarenSoftware\Drillsuite"); a path without one is taken
// relative to the open key (or to the root when none is open). Key and value names compare
// without regard to case and keep their spelling.
//
// Every operation looks at the store file afresh, so several programs see each other's writes;
// the parsed store is kept and read again only when the file changed (inode, size, times).
// Each write is one locked read-modify-write of the whole store, written to a temporary file
// and renamed over the store: a crash never leaves a half-written store, and two processes
// that write at once lose nothing. A write also removes the temporary files that writers killed
// on the way left beside the store ("registry.txt.tmp<pid>" of a process that is gone). No
// operation throws.
//
// Only a store file that does not exist is an empty store. A file that cannot be opened or
// read, or that is not UTF-8 text, makes every read fail (no value reads as missing because
// of it) and every write fail with the file left as it is; each such failure goes to the error
// sink with the store's path. Lines of the file that do not parse are kept and written back, and
// so are the lines of values that a write leaves unchanged, byte for byte. A text value reads
// from its opening quote to the line's last quote.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

enum class TZrRootKey { CurrentUser, LocalMachine };

// Where the registry reports what it could not do: the message, the store file and the
// system's reason (may be empty). The foundation library routes it to the error list. Returns
// the previous sink; an empty sink drops the reports.
using TZrRegistryErrorSink = std::function<void(const QString& message, const QString& file, const QString& reason)>;
TZrRegistryErrorSink SetRegistryErrorSink(TZrRegistryErrorSink sink);

enum class TZrRegDataType { None, String, Integer, Binary };

class TZrRegistry {
 public:
  // A registry on one of the two roots. `readOnly` refuses every write (the key handle opened
  // with read access); LocalMachine is always read only.
  explicit TZrRegistry(TZrRootKey root = TZrRootKey::CurrentUser, bool readOnly = false);
  // A registry on an explicit store file (installers and tests preparing a machine-wide store).
  explicit TZrRegistry(const QString& storeFile, bool readOnly = false);

  // The store file a root reads (from the environment, see above).
  static QString StoreFilePath(TZrRootKey root);
  QString StoreFile() const { return FStoreFile; }
  bool IsReadOnly() const { return FReadOnly; }

  // Opens a key, creating it (and its parents) when `canCreate` and the registry is writable.
  // False when the key is missing and cannot be created; the open key is then unchanged.
  bool OpenKey(const QString& key, bool canCreate);
  // Opens an existing key; never creates one.
  bool OpenKeyReadOnly(const QString& key) { return OpenKey(key, false); }
  void CloseKey();
  bool HasCurrentKey() const { return FOpen; }
  // The open key's full path with a leading '\' (empty when none is open).
  QString CurrentPath() const;

  // Whether a key exists (absolute, or relative to the open key); nothing is created.
  bool KeyExists(const QString& key) const;
  // Deletes a key with all its sub-keys and values. False when missing or read only.
  bool DeleteKey(const QString& key);
  // Names of the open key's sub-keys, in stored order.
  QStringList GetKeyNames() const;
  bool HasSubKeys() const { return !GetKeyNames().isEmpty(); }

  // Values of the open key.
  bool ValueExists(const QString& name) const;
  TZrRegDataType GetDataType(const QString& name) const;  // None when missing or no key open
  QStringList GetValueNames() const;                      // in stored order

  // Reads follow the suite's registry rules:
  // - ReadString: a string value gives true and its text; a missing value gives true and an
  //   empty text; a value of another type, no open key or a store that cannot be read gives
  //   false.
  // - ReadInteger / ReadBinary: false when the value is missing or of another type.
  bool ReadString(const QString& name, QString& value) const;
  bool ReadInteger(const QString& name, std::int32_t& value) const;
  bool ReadBinary(const QString& name, QByteArray& value) const;
  // Convenience: the value, or `def` when it cannot be read as that type (missing included).
  QString ReadStringOr(const QString& name, const QString& def = QString()) const;
  std::int32_t ReadIntegerOr(const QString& name, std::int32_t def) const;

  // Writes create or replace the value (of whatever type it was) in the open key. False when
  // read only, no key is open, the key has vanished, or the store cannot be written.
  bool WriteString(const QString& name, const QString& value);
  bool WriteInteger(const QString& name, std::int32_t value);
  bool WriteBinary(const QString& name, const QByteArray& value);
  // False when the value is missing or the registry is read only.
  bool DeleteValue(const QString& name);

 private:
  QString Resolve(const QString& key, bool* ok) const;

  QString FStoreFile;
  bool FReadOnly = false;
  bool FOpen = false;
  QString FPath;  // normalised, no leading '\'; empty = the root
};
