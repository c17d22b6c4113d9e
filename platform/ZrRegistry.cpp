#include "ZrRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <charconv>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Store file format (UTF-8 text, one store per root):
//   ; comment
//   [Software\VarenSoftware\Drillsuite]
//   "SettingDataFolder"=sz:"/home/user/Documents/VarenSoftware/Drillsuite"
//   "BackFileHidden"=dword:1
//   "Blob"=hex:0a1bff
// Names and texts are quoted with \\ \" \n \r \t and \uXXXX escapes. Lines that do not parse
// are skipped, so a damaged line costs only itself.

namespace {

struct TRegValue {
  QString Name;
  TZrRegDataType Type = TZrRegDataType::None;
  QString Text;
  std::int32_t Number = 0;
  QByteArray Bytes;
};

struct TRegKey {
  QString Path;  // components joined by '\', no leading separator; "" = the root
  std::vector<TRegValue> Values;
};

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsUnder(const QString& path, const QString& parent) {
  if (parent.isEmpty()) return !path.isEmpty();
  return path.size() > parent.size() && path.at(parent.size()) == u'\\' &&
         path.left(parent.size()).compare(parent, Qt::CaseInsensitive) == 0;
}

QString Quote(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (QChar ch : text) {
    switch (ch.unicode()) {
      case u'\\': out += u"\\\\"; break;
      case u'"': out += u"\\\""; break;
      case u'\n': out += u"\\n"; break;
      case u'\r': out += u"\\r"; break;
      case u'\t': out += u"\\t"; break;
      default:
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
          out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        } else {
          out += ch;
        }
    }
  }
  out += u'"';
  return out;
}

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

// Reads a quoted text starting at line[pos] == '"'; pos ends after the closing quote.
bool Unquote(const QString& line, qsizetype& pos, QString& out) {
  if (pos >= line.size() || line.at(pos) != u'"') return false;
  ++pos;
  out.clear();
  while (pos < line.size()) {
    const QChar ch = line.at(pos++);
    if (ch == u'"') return true;
    if (ch != u'\\') {
      out += ch;
      continue;
    }
    if (pos >= line.size()) return false;
    const QChar e = line.at(pos++);
    switch (e.unicode()) {
      case u'\\': out += u'\\'; break;
      case u'"': out += u'"'; break;
      case u'n': out += u'\n'; break;
      case u'r': out += u'\r'; break;
      case u't': out += u'\t'; break;
      case u'u': {
        if (pos + 4 > line.size()) return false;
        int v = 0;
        for (int i = 0; i < 4; ++i) {
          const int d = HexDigit(line.at(pos + i));
          if (d < 0) return false;
          v = v * 16 + d;
        }
        pos += 4;
        out += QChar(static_cast<char16_t>(v));
        break;
      }
      default: return false;
    }
  }
  return false;
}

bool ParseValue(const QString& line, TRegValue& v) {
  qsizetype pos = 0;
  if (!Unquote(line, pos, v.Name)) return false;
  if (pos >= line.size() || line.at(pos) != u'=') return false;
  ++pos;
  const qsizetype colon = line.indexOf(u':', pos);
  if (colon < 0) return false;
  const QString type = line.mid(pos, colon - pos);
  const QString data = line.mid(colon + 1);
  if (type == u"sz") {
    qsizetype p = 0;
    if (!Unquote(data, p, v.Text)) return false;
    v.Type = TZrRegDataType::String;
    return true;
  }
  if (type == u"dword") {
    const QByteArray b = data.trimmed().toLatin1();
    std::int32_t n = 0;
    auto [ptr, ec] = std::from_chars(b.constData(), b.constData() + b.size(), n);
    if (ec != std::errc() || ptr != b.constData() + b.size() || b.isEmpty()) return false;
    v.Number = n;
    v.Type = TZrRegDataType::Integer;
    return true;
  }
  if (type == u"hex") {
    const QString h = data.trimmed();
    if (h.size() % 2 != 0) return false;
    QByteArray bytes;
    bytes.reserve(h.size() / 2);
    for (qsizetype i = 0; i < h.size(); i += 2) {
      const int hi = HexDigit(h.at(i)), lo = HexDigit(h.at(i + 1));
      if (hi < 0 || lo < 0) return false;
      bytes.append(static_cast<char>(hi * 16 + lo));
    }
    v.Bytes = bytes;
    v.Type = TZrRegDataType::Binary;
    return true;
  }
  return false;
}

class TRegStore {
 public:
  std::vector<TRegKey> Keys;

  bool Load(const QString& file) {
    Keys.clear();
    Keys.push_back(TRegKey{});  // the root
    QFile f(file);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(f.readAll());
    qsizetype current = 0;  // index: the list grows while reading
    for (QStringView raw : QStringView(text).split(u'\n')) {
      QString line = raw.toString();
      if (line.endsWith(u'\r')) line.chop(1);
      if (line.isEmpty() || line.startsWith(u';')) continue;
      if (line.startsWith(u'[')) {
        const qsizetype end = line.lastIndexOf(u']');
        if (end < 1) {
          current = -1;
          continue;
        }
        Ensure(line.mid(1, end - 1));
        current = IndexOf(line.mid(1, end - 1));
        continue;
      }
      TRegValue v;
      if (current >= 0 && ParseValue(line, v)) Set(Keys[static_cast<size_t>(current)], std::move(v));
    }
    return true;
  }

  QByteArray Serialise() const {
    QString out = QStringLiteral("; Drillsuite registry store\n");
    for (const TRegKey& k : Keys) {
      if (k.Path.isEmpty() && k.Values.empty()) continue;
      out += u'[' + k.Path + QStringLiteral("]\n");
      for (const TRegValue& v : k.Values) {
        out += Quote(v.Name) + u'=';
        switch (v.Type) {
          case TZrRegDataType::String: out += QStringLiteral("sz:") + Quote(v.Text); break;
          case TZrRegDataType::Integer: out += QStringLiteral("dword:") + QString::number(v.Number); break;
          case TZrRegDataType::Binary: out += QStringLiteral("hex:") + QString::fromLatin1(v.Bytes.toHex()); break;
          case TZrRegDataType::None: break;
        }
        out += u'\n';
      }
    }
    return out.toUtf8();
  }

  qsizetype IndexOf(const QString& path) const {
    for (size_t i = 0; i < Keys.size(); ++i)
      if (SameName(Keys[i].Path, path)) return static_cast<qsizetype>(i);
    return -1;
  }

  TRegKey* Find(const QString& path) {
    for (TRegKey& k : Keys)
      if (SameName(k.Path, path)) return &k;
    return nullptr;
  }

  bool Exists(const QString& path) {
    if (path.isEmpty() || Find(path)) return true;
    for (const TRegKey& k : Keys)
      if (IsUnder(k.Path, path)) return true;
    return false;
  }

  // Finds or creates a key and every missing parent.
  TRegKey& Ensure(const QString& path) {
    if (TRegKey* k = Find(path)) return *k;
    const qsizetype sep = path.lastIndexOf(u'\\');
    if (sep > 0) Ensure(path.left(sep));
    Keys.push_back(TRegKey{path, {}});
    return Keys.back();
  }

  static void Set(TRegKey& key, TRegValue v) {
    for (TRegValue& old : key.Values) {
      if (SameName(old.Name, v.Name)) {
        v.Name = old.Name;  // the first spelling stays
        old = std::move(v);
        return;
      }
    }
    key.Values.push_back(std::move(v));
  }

  static const TRegValue* FindValue(const TRegKey& key, const QString& name) {
    for (const TRegValue& v : key.Values)
      if (SameName(v.Name, name)) return &v;
    return nullptr;
  }
};

// The key as stored now (a fresh read of the file).
bool LoadStore(const QString& file, TRegStore& store) { return store.Load(file); }

// One locked read-modify-write. `change` returns false to abandon the write.
bool ModifyStore(const QString& file, const std::function<bool(TRegStore&)>& change) {
  const QFileInfo info(file);
  if (!QDir().mkpath(info.absolutePath())) return false;
  const QByteArray lockName = QFile::encodeName(file + QStringLiteral(".lock"));
  const int lockFd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd < 0) return false;
  while (::flock(lockFd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(lockFd);
      return false;
    }
  }
  bool ok = false;
  TRegStore store;
  if (store.Load(file) && change(store)) {
    const QByteArray bytes = store.Serialise();
    const QByteArray tmpName =
        QFile::encodeName(file + QStringLiteral(".tmp%1").arg(static_cast<qint64>(::getpid())));
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      qsizetype done = 0;
      bool written = true;
      while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0) {
          if (errno == EINTR) continue;
          written = false;
          break;
        }
        done += n;
      }
      if (written && ::fsync(fd) != 0) written = false;
      ::close(fd);
      if (written && ::rename(tmpName.constData(), QFile::encodeName(file).constData()) == 0) {
        ok = true;
      } else {
        ::unlink(tmpName.constData());
      }
    }
  }
  ::flock(lockFd, LOCK_UN);
  ::close(lockFd);
  return ok;
}

QString RootFolder(TZrRootKey root) {
  const char* env = root == TZrRootKey::CurrentUser ? "ZR_REGISTRY_HKCU" : "ZR_REGISTRY_HKLM";
  const QString over = qEnvironmentVariable(env);
  if (!over.isEmpty()) return over;
  if (root == TZrRootKey::LocalMachine) return QStringLiteral("/etc/xdg/VarenSoftware");
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/VarenSoftware");
}

// Splits and checks a path; false for an empty component or one with a control character.
bool NormaliseComponents(const QString& path, QStringList& parts) {
  for (const QString& c : path.split(u'\\', Qt::SkipEmptyParts)) {
    for (QChar ch : c)
      if (ch.unicode() < 0x20) return false;
    parts << c;
  }
  return true;
}

}  // namespace

TZrRegistry::TZrRegistry(TZrRootKey root, bool readOnly)
    : FStoreFile(StoreFilePath(root)), FReadOnly(readOnly || root == TZrRootKey::LocalMachine) {}

TZrRegistry::TZrRegistry(const QString& storeFile, bool readOnly)
    : FStoreFile(storeFile), FReadOnly(readOnly) {}

QString TZrRegistry::StoreFilePath(TZrRootKey root) { return RootFolder(root) + QStringLiteral("/registry.txt"); }

QString TZrRegistry::Resolve(const QString& key, bool* ok) const {
  QStringList parts;
  if (!key.startsWith(u'\\') && FOpen && !FPath.isEmpty()) parts = FPath.split(u'\\');
  *ok = NormaliseComponents(key, parts);
  return parts.join(u'\\');
}

bool TZrRegistry::OpenKey(const QString& key, bool canCreate) {
  bool ok = false;
  const QString path = Resolve(key, &ok);
  if (!ok) return false;
  TRegStore store;
  if (LoadStore(FStoreFile, store) && store.Exists(path)) {
    FPath = path;
    FOpen = true;
    return true;
  }
  if (!canCreate || FReadOnly) return false;
  const bool created = ModifyStore(FStoreFile, [&](TRegStore& s) {
    s.Ensure(path);
    return true;
  });
  if (!created) return false;
  FPath = path;
  FOpen = true;
  return true;
}

void TZrRegistry::CloseKey() {
  FOpen = false;
  FPath.clear();
}

QString TZrRegistry::CurrentPath() const { return FOpen ? u'\\' + FPath : QString(); }

bool TZrRegistry::KeyExists(const QString& key) const {
  bool ok = false;
  const QString path = Resolve(key, &ok);
  if (!ok) return false;
  TRegStore store;
  return LoadStore(FStoreFile, store) && store.Exists(path);
}

bool TZrRegistry::DeleteKey(const QString& key) {
  if (FReadOnly) return false;
  bool ok = false;
  const QString path = Resolve(key, &ok);
  if (!ok || path.isEmpty()) return false;
  bool found = false;
  const bool written = ModifyStore(FStoreFile, [&](TRegStore& s) {
    const auto before = s.Keys.size();
    std::erase_if(s.Keys, [&](const TRegKey& k) { return SameName(k.Path, path) || IsUnder(k.Path, path); });
    found = s.Keys.size() != before;
    return found;
  });
  if (written && FOpen && (SameName(FPath, path) || IsUnder(FPath, path))) CloseKey();
  return written && found;
}

QStringList TZrRegistry::GetKeyNames() const {
  QStringList names;
  if (!FOpen) return names;
  TRegStore store;
  if (!LoadStore(FStoreFile, store)) return names;
  const qsizetype skip = FPath.isEmpty() ? 0 : FPath.size() + 1;
  for (const TRegKey& k : store.Keys) {
    if (!IsUnder(k.Path, FPath)) continue;
    const QString rest = k.Path.mid(skip);
    const QString child = rest.section(u'\\', 0, 0);
    if (!names.contains(child, Qt::CaseInsensitive)) names << child;
  }
  return names;
}

namespace {
// The open key's value, read afresh; null when missing.
bool FetchValue(const QString& file, bool open, const QString& path, const QString& name, TRegValue& out) {
  if (!open) return false;
  TRegStore store;
  if (!LoadStore(file, store)) return false;
  const TRegKey* key = store.Find(path);
  if (!key) return false;
  const TRegValue* v = TRegStore::FindValue(*key, name);
  if (!v) return false;
  out = *v;
  return true;
}
}  // namespace

bool TZrRegistry::ValueExists(const QString& name) const {
  TRegValue v;
  return FetchValue(FStoreFile, FOpen, FPath, name, v);
}

TZrRegDataType TZrRegistry::GetDataType(const QString& name) const {
  TRegValue v;
  return FetchValue(FStoreFile, FOpen, FPath, name, v) ? v.Type : TZrRegDataType::None;
}

QStringList TZrRegistry::GetValueNames() const {
  QStringList names;
  if (!FOpen) return names;
  TRegStore store;
  if (!LoadStore(FStoreFile, store)) return names;
  if (const TRegKey* key = store.Find(FPath))
    for (const TRegValue& v : key->Values) names << v.Name;
  return names;
}

bool TZrRegistry::ReadString(const QString& name, QString& value) const {
  if (!FOpen) return false;
  TRegValue v;
  if (!FetchValue(FStoreFile, FOpen, FPath, name, v)) {
    value.clear();
    return true;
  }
  if (v.Type != TZrRegDataType::String) return false;
  value = v.Text;
  return true;
}

bool TZrRegistry::ReadInteger(const QString& name, std::int32_t& value) const {
  TRegValue v;
  if (!FetchValue(FStoreFile, FOpen, FPath, name, v) || v.Type != TZrRegDataType::Integer) return false;
  value = v.Number;
  return true;
}

bool TZrRegistry::ReadBinary(const QString& name, QByteArray& value) const {
  TRegValue v;
  if (!FetchValue(FStoreFile, FOpen, FPath, name, v) || v.Type != TZrRegDataType::Binary) return false;
  value = v.Bytes;
  return true;
}

QString TZrRegistry::ReadStringOr(const QString& name, const QString& def) const {
  TRegValue v;
  if (!FetchValue(FStoreFile, FOpen, FPath, name, v) || v.Type != TZrRegDataType::String) return def;
  return v.Text;
}

std::int32_t TZrRegistry::ReadIntegerOr(const QString& name, std::int32_t def) const {
  std::int32_t v = 0;
  return ReadInteger(name, v) ? v : def;
}

namespace {
bool WriteValue(const QString& file, bool readOnly, bool open, const QString& path, TRegValue v) {
  if (readOnly || !open) return false;
  return ModifyStore(file, [&](TRegStore& s) {
    if (!s.Exists(path)) return false;  // deleted by someone else since it was opened
    TRegStore::Set(s.Ensure(path), std::move(v));
    return true;
  });
}
}  // namespace

bool TZrRegistry::WriteString(const QString& name, const QString& value) {
  TRegValue v;
  v.Name = name;
  v.Type = TZrRegDataType::String;
  v.Text = value;
  return WriteValue(FStoreFile, FReadOnly, FOpen, FPath, std::move(v));
}

bool TZrRegistry::WriteInteger(const QString& name, std::int32_t value) {
  TRegValue v;
  v.Name = name;
  v.Type = TZrRegDataType::Integer;
  v.Number = value;
  return WriteValue(FStoreFile, FReadOnly, FOpen, FPath, std::move(v));
}

bool TZrRegistry::WriteBinary(const QString& name, const QByteArray& value) {
  TRegValue v;
  v.Name = name;
  v.Type = TZrRegDataType::Binary;
  v.Bytes = value;
  return WriteValue(FStoreFile, FReadOnly, FOpen, FPath, std::move(v));
}

bool TZrRegistry::DeleteValue(const QString& name) {
  if (FReadOnly || !FOpen) return false;
  bool found = false;
  const bool written = ModifyStore(FStoreFile, [&](TRegStore& s) {
    TRegKey* key = s.Find(FPath);
    if (!key) return false;
    const auto before = key->Values.size();
    std::erase_if(key->Values, [&](const TRegValue& v) { return SameName(v.Name, name); });
    found = key->Values.size() != before;
    return found;
  });
  return written && found;
}
