#include "ZrRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Store file format (UTF-8 text, one store per root):
//   ; comment
//   [Software\VarenSoftware\Drillsuite]
//   "SettingDataFolder"=sz:"/home/user/Documents/VarenSoftware/Drillsuite"
//   "BackFileHidden"=dword:1
//   "Blob"=hex:0a1bff
// Names and texts are quoted with \\ \" \n \r \t and \uXXXX escapes. A text value runs from its
// opening quote to the last quote of the line, so a quote that was written into it by hand
// without its backslash is part of the text; a value line read is written back as it stood
// until its value changes. A line that does not
// parse (a value line of another form, a key header without its ']' and every line under it,
// a comment) is kept as it stands and written back in its place, so a damaged line costs
// nothing: the values it hides are not readable, but a write never drops them. A file that is
// not UTF-8 text at all is never rewritten.

namespace {

struct TRegValue {
  QString Name;
  TZrRegDataType Type = TZrRegDataType::None;
  QString Text;
  std::int32_t Number = 0;
  QByteArray Bytes;
  QString Raw;  // not empty: a line that does not parse, kept as it stood (no name, no type)
  QString Source;  // the value's line as read, written back as it stands while the value is unchanged
};

struct TRegKey {
  QString Path;  // components joined by '\', no leading separator; "" = the root
  std::vector<TRegValue> Values;
  // Not empty: a header line that does not parse, kept with the lines under it. Its Path is
  // empty, and the root (always the first key) is found before it.
  QString RawHeader;
};

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsUnder(const QString& path, const QString& parent) {
  if (parent.isEmpty()) return !path.isEmpty();
  return path.size() > parent.size() && path.at(parent.size()) == u'\\' &&
         QStringView(path).left(parent.size()).compare(parent, Qt::CaseInsensitive) == 0;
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

// Reads a quoted text from data[0] == '"' to the last quote of data, escapes taken as Unquote
// takes them and a quote without its backslash taken as it stands; only blanks may follow the
// last quote.
bool UnquoteToLastQuote(const QString& data, QString& out) {
  if (data.isEmpty() || data.at(0) != u'"') return false;
  const qsizetype last = data.lastIndexOf(u'"');
  if (last < 1) return false;
  for (qsizetype i = last + 1; i < data.size(); ++i)
    if (data.at(i) != u' ' && data.at(i) != u'\t') return false;
  // The body with every bare quote escaped reads through Unquote.
  QString escaped;
  escaped.reserve(last + 2);
  escaped += u'"';
  for (qsizetype i = 1; i < last; ++i) {
    const QChar ch = data.at(i);
    if (ch == u'\\') {
      if (i + 1 >= last) return false;  // a backslash that escapes the closing quote
      escaped += ch;
      escaped += data.at(++i);
    } else if (ch == u'"') {
      escaped += u"\\\"";
    } else {
      escaped += ch;
    }
  }
  escaped += u'"';
  qsizetype pos = 0;
  return Unquote(escaped, pos, out) && pos == escaped.size();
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
    if (!UnquoteToLastQuote(data, v.Text)) return false;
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
  std::vector<TRegKey> Keys{TRegKey{}};  // the root first
  std::vector<QString> Preamble;         // the lines before the first key header

  // Reads the store's text in one pass; false when the bytes are not UTF-8 text.
  bool Parse(const QByteArray& bytes) {
    Keys.assign(1, TRegKey{});
    Preamble.clear();
    if (bytes.contains('\0')) return false;  // UTF-16 and other binary forms
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) return false;
    // Case-folded names to positions, so that each line costs the same however large the
    // store is.
    QHash<QString, size_t> keyIndex{{QString(), 0}};
    std::vector<QHash<QString, size_t>> valueIndex(1);
    auto ensure = [&](auto& self, const QString& path) -> size_t {
      const QString folded = path.toCaseFolded();
      if (auto it = keyIndex.constFind(folded); it != keyIndex.constEnd()) return it.value();
      const qsizetype sep = path.lastIndexOf(u'\\');
      if (sep > 0) self(self, path.left(sep));
      Keys.push_back(TRegKey{path, {}, {}});
      valueIndex.emplace_back();
      keyIndex.insert(folded, Keys.size() - 1);
      return Keys.size() - 1;
    };
    qsizetype current = -1;  // no header yet
    for (QStringView raw : QStringView(text).split(u'\n')) {
      if (raw.endsWith(u'\r')) raw.chop(1);
      if (raw.isEmpty()) continue;
      QString line = raw.toString();
      if (line.startsWith(u'[')) {
        const qsizetype end = line.lastIndexOf(u']');
        if (end < 1) {
          Keys.push_back(TRegKey{QString(), {}, std::move(line)});
          valueIndex.emplace_back();
          current = static_cast<qsizetype>(Keys.size() - 1);
        } else {
          current = static_cast<qsizetype>(ensure(ensure, line.mid(1, end - 1)));
        }
        continue;
      }
      if (current < 0) {
        Preamble.push_back(std::move(line));
        continue;
      }
      TRegKey& key = Keys[static_cast<size_t>(current)];
      TRegValue v;
      if (!key.RawHeader.isEmpty() || line.startsWith(u';') || !ParseValue(line, v)) {
        TRegValue kept;
        kept.Raw = std::move(line);
        key.Values.push_back(std::move(kept));
        continue;
      }
      QHash<QString, size_t>& names = valueIndex[static_cast<size_t>(current)];
      const QString folded = v.Name.toCaseFolded();
      v.Source = line;
      if (auto it = names.constFind(folded); it != names.constEnd()) {
        TRegValue& old = key.Values[it.value()];
        if (old.Name != v.Name) v.Source.clear();  // written anew under the first spelling
        v.Name = old.Name;  // the first spelling stays
        old = std::move(v);
      } else {
        names.insert(folded, key.Values.size());
        key.Values.push_back(std::move(v));
      }
    }
    return true;
  }

  QByteArray Serialise() const {
    QString out;
    if (Preamble.empty()) out = QStringLiteral("; Drillsuite registry store\n");
    for (const QString& line : Preamble) out += line + u'\n';
    for (const TRegKey& k : Keys) {
      if (!k.RawHeader.isEmpty()) {
        out += k.RawHeader + u'\n';
      } else {
        if (k.Path.isEmpty() && k.Values.empty()) continue;
        out += u'[' + k.Path + QStringLiteral("]\n");
      }
      for (const TRegValue& v : k.Values) {
        if (!v.Raw.isEmpty()) {
          out += v.Raw + u'\n';
          continue;
        }
        if (!v.Source.isEmpty()) {
          out += v.Source + u'\n';
          continue;
        }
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
  const TRegKey* Find(const QString& path) const { return const_cast<TRegStore*>(this)->Find(path); }

  bool Exists(const QString& path) const {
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
    Keys.push_back(TRegKey{path, {}, {}});
    return Keys.back();
  }

  static void Set(TRegKey& key, TRegValue v) {
    for (TRegValue& old : key.Values) {
      if (old.Raw.isEmpty() && SameName(old.Name, v.Name)) {
        v.Name = old.Name;  // the first spelling stays
        old = std::move(v);
        return;
      }
    }
    key.Values.push_back(std::move(v));
  }

  static const TRegValue* FindValue(const TRegKey& key, const QString& name) {
    for (const TRegValue& v : key.Values)
      if (v.Raw.isEmpty() && SameName(v.Name, name)) return &v;
    return nullptr;
  }
};

TZrRegistryErrorSink& ErrorSink() {
  static TZrRegistryErrorSink sink;
  return sink;
}

std::mutex& StoreMutex() {
  static std::mutex mutex;
  return mutex;
}

void Report(const QString& message, const QString& file, const QString& reason) {
  TZrRegistryErrorSink sink;
  {
    std::lock_guard<std::mutex> lock(StoreMutex());
    sink = ErrorSink();
  }
  if (sink) sink(message, file, reason);
}

QString ReasonOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

const QString kNotUtf8 = QStringLiteral("UTF-8のテキストではありません");

// The parsed store of a file as it was last read, with what identifies that version of the
// file and the bytes it was parsed from. Writers always put a new file in place, so a changed
// file has another inode, size or time; but file times are coarse (a few milliseconds here, up
// to two seconds elsewhere) and a freed inode can come back with the same size within one tick,
// so the identity alone is trusted only for a version at least two seconds old when it was read.
// A younger one is read again and its parse reused only when the bytes are the same: reading a
// small file is cheap, parsing it is not.
struct TCachedStore {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  timespec Changed{};
  bool Settled = false;  // old enough that its identity tells it from any later version
  QByteArray Bytes;      // what the store was parsed from (kept while not settled)
  std::shared_ptr<const TRegStore> Store;  // null: the file is not UTF-8 text
};

bool SameVersion(const TCachedStore& c, const struct stat& info) {
  return c.Device == info.st_dev && c.Inode == info.st_ino && c.Size == info.st_size &&
         c.Modified.tv_sec == info.st_mtim.tv_sec && c.Modified.tv_nsec == info.st_mtim.tv_nsec &&
         c.Changed.tv_sec == info.st_ctim.tv_sec && c.Changed.tv_nsec == info.st_ctim.tv_nsec;
}

bool Settled(const struct stat& info) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec - std::max(info.st_mtim.tv_sec, info.st_ctim.tv_sec) >= 2;
}

// One entry per store file: a new version replaces the last, so the cache never grows past the
// files a process uses.
QHash<QString, TCachedStore>& Cache() {
  static QHash<QString, TCachedStore> cache;
  return cache;
}

// Takes over the identity of the version `info` describes; the bytes are kept only while young.
void TakeIdentity(TCachedStore& entry, const struct stat& info) {
  entry.Device = info.st_dev;
  entry.Inode = info.st_ino;
  entry.Size = info.st_size;
  entry.Modified = info.st_mtim;
  entry.Changed = info.st_ctim;
  entry.Settled = Settled(info);
}

void Remember(const QString& file, const struct stat& info, const QByteArray& bytes,
              std::shared_ptr<const TRegStore> store) {
  TCachedStore entry;
  TakeIdentity(entry, info);
  if (!entry.Settled) entry.Bytes = bytes;
  entry.Store = std::move(store);
  std::lock_guard<std::mutex> lock(StoreMutex());
  Cache().insert(file, std::move(entry));
}

// The cached parse of the `size` bytes at `bytes`, when the cache holds one of the same bytes
// (a young version of the file read again); its identity is brought up to this version's, and
// its age with it: a version that has grown old since is trusted by its identity from now on.
bool CachedParseOf(const QString& file, const struct stat& info, const char* bytes, qsizetype size,
                   std::shared_ptr<const TRegStore>& store) {
  std::lock_guard<std::mutex> lock(StoreMutex());
  const auto it = Cache().find(file);
  if (it == Cache().end() || it.value().Settled || it.value().Bytes.size() != size ||
      std::memcmp(it.value().Bytes.constData(), bytes, static_cast<std::size_t>(size)) != 0)
    return false;
  TCachedStore& entry = it.value();
  store = entry.Store;
  TakeIdentity(entry, info);
  if (entry.Settled) entry.Bytes.clear();
  return true;
}

// The file's name as the system takes it, of the last file this thread read (the registry's
// calls read one store file after another).
const QByteArray& EncodedName(const QString& file) {
  thread_local QString last;
  thread_local QByteArray encoded;
  if (last.isNull() || last != file) {
    last = file;
    encoded = QFile::encodeName(file);
  }
  return encoded;
}

// The store as the file holds it now. Only "no such file" is an empty store: any other failure
// to open or read, and a file that is not UTF-8 text, give null and a record through the sink
// (a file that stays undecodable is reported once), so that no value is ever taken as absent
// because the file could not be read.
std::shared_ptr<const TRegStore> ReadStore(const QString& file) {
  static const auto empty = std::make_shared<const TRegStore>();
  const int fd = ::open(EncodedName(file).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return empty;
    Report(QStringLiteral("レジストリのファイルを開けません"), file, ReasonOf(errno));
    return nullptr;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    Report(QStringLiteral("レジストリのファイルを読み込めません"), file, ReasonOf(error));
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(StoreMutex());
    const auto it = Cache().constFind(file);
    if (it != Cache().constEnd() && it.value().Settled && SameVersion(it.value(), info)) {
      ::close(fd);
      return it.value().Store;
    }
  }
  // The whole file, to its end, into the thread's buffer: a young store read again is most
  // often the text the cache already holds, and then nothing is allocated.
  thread_local std::vector<char> buffer;
  struct TTrim {  // a store of over a megabyte leaves no such buffer behind
    ~TTrim() {
      if (buffer.capacity() > (std::size_t(1) << 20)) std::vector<char>().swap(buffer);
    }
  } trim;
  buffer.resize(std::max<std::size_t>(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 1, 4096));
  std::size_t used = 0;
  for (;;) {
    if (used == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      Report(QStringLiteral("レジストリのファイルを読み込めません"), file, ReasonOf(error));
      return nullptr;
    }
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  std::shared_ptr<const TRegStore> result;
  if (CachedParseOf(file, info, buffer.data(), static_cast<qsizetype>(used), result)) {
    if (!result) Report(QStringLiteral("レジストリのファイルを読み取れません"), file, kNotUtf8);
    return result;
  }
  const QByteArray bytes(buffer.data(), static_cast<qsizetype>(used));
  auto store = std::make_shared<TRegStore>();
  if (store->Parse(bytes)) result = std::move(store);
  Remember(file, info, bytes, result);
  if (!result) Report(QStringLiteral("レジストリのファイルを読み取れません"), file, kNotUtf8);
  return result;
}

// Removes what writers that were killed left of their temporary files beside the store: files
// named "<store>.tmp<pid>" (the writing process's id), regular files of this user, whose
// process is gone. Runs under the store's lock, so no live writer is between creating and
// renaming its file; a file of a process that still runs, and any other name, are kept.
void RemoveLeftoverTempFiles(const QString& file) {
  const QFileInfo info(file);
  const QByteArray folder = QFile::encodeName(info.absolutePath());
  const QByteArray stem = QFile::encodeName(info.fileName()) + ".tmp";
  DIR* dir = ::opendir(folder.constData());
  if (dir == nullptr) return;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::size_t length = std::strlen(entry->d_name);
    if (length <= static_cast<std::size_t>(stem.size()) || std::strncmp(entry->d_name, stem.constData(), stem.size()) != 0)
      continue;
    const char* digits = entry->d_name + stem.size();
    const char* end = entry->d_name + length;
    if (*digits == '0') continue;  // the writer writes the id without leading zeros
    pid_t pid = 0;
    const auto [rest, ec] = std::from_chars(digits, end, pid);
    if (ec != std::errc() || rest != end || pid <= 0 || pid == self) continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // its writer still runs (or may)
    struct stat st;
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// One locked read-modify-write. `change` returns false to abandon the write. A store that
// cannot be read is never written: its file stays as it is.
bool ModifyStore(const QString& file, const std::function<bool(TRegStore&)>& change) {
  const QString kWriteFailed = QStringLiteral("レジストリのファイルに書き込めません");
  const QFileInfo info(file);
  if (!QDir().mkpath(info.absolutePath())) {
    Report(kWriteFailed, file, ReasonOf(errno));
    return false;
  }
  const QByteArray lockName = QFile::encodeName(file + QStringLiteral(".lock"));
  const int lockFd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd < 0) {
    Report(kWriteFailed, file, ReasonOf(errno));
    return false;
  }
  while (::flock(lockFd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      Report(kWriteFailed, file, ReasonOf(errno));
      ::close(lockFd);
      return false;
    }
  }
  bool ok = false;
  const std::shared_ptr<const TRegStore> current = ReadStore(file);
  if (!current) {
    Report(QStringLiteral("レジストリのファイルを読めないため、書き込みをやめました"), file, QString());
  } else {
    TRegStore store = *current;
    if (change(store)) {
      RemoveLeftoverTempFiles(file);
      const QByteArray bytes = store.Serialise();
      const QByteArray tmpName =
          QFile::encodeName(file + QStringLiteral(".tmp%1").arg(static_cast<qint64>(::getpid())));
      int error = 0;
      const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd < 0) {
        error = errno;
      } else {
        qsizetype done = 0;
        while (done < bytes.size()) {
          const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
          if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
          }
          done += n;
        }
        if (error == 0 && ::fsync(fd) != 0) error = errno;
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error == 0 && ::rename(tmpName.constData(), QFile::encodeName(file).constData()) != 0) error = errno;
        if (error != 0) ::unlink(tmpName.constData());
      }
      if (error == 0) {
        ok = true;
      } else {
        Report(kWriteFailed, file, ReasonOf(error));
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

TZrRegistryErrorSink SetRegistryErrorSink(TZrRegistryErrorSink sink) {
  std::lock_guard<std::mutex> lock(StoreMutex());
  TZrRegistryErrorSink previous = std::move(ErrorSink());
  ErrorSink() = std::move(sink);
  return previous;
}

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
  const std::shared_ptr<const TRegStore> store = ReadStore(FStoreFile);
  if (!store) return false;  // unreadable: not taken as missing, so nothing is created
  if (store->Exists(path)) {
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
  const std::shared_ptr<const TRegStore> store = ReadStore(FStoreFile);
  return store && store->Exists(path);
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
  const std::shared_ptr<const TRegStore> store = ReadStore(FStoreFile);
  if (!store) return names;
  const qsizetype skip = FPath.isEmpty() ? 0 : FPath.size() + 1;
  for (const TRegKey& k : store->Keys) {
    if (!IsUnder(k.Path, FPath)) continue;
    const QStringView rest = QStringView(k.Path).mid(skip);
    const qsizetype end = rest.indexOf(u'\\');
    const QStringView child = end < 0 ? rest : rest.left(end);
    if (!names.contains(child, Qt::CaseInsensitive)) names << child.toString();
  }
  return names;
}

namespace {
// The open key's value as the store holds it now; false when missing, and when the store cannot
// be read (`unreadable` then true).
bool FetchValue(const QString& file, bool open, const QString& path, const QString& name, TRegValue& out,
                bool* unreadable = nullptr) {
  if (unreadable) *unreadable = false;
  if (!open) return false;
  const std::shared_ptr<const TRegStore> store = ReadStore(file);
  if (!store) {
    if (unreadable) *unreadable = true;
    return false;
  }
  const TRegKey* key = store->Find(path);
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
  const std::shared_ptr<const TRegStore> store = ReadStore(FStoreFile);
  if (!store) return names;
  if (const TRegKey* key = store->Find(FPath))
    for (const TRegValue& v : key->Values)
      if (v.Raw.isEmpty()) names << v.Name;
  return names;
}

bool TZrRegistry::ReadString(const QString& name, QString& value) const {
  if (!FOpen) return false;
  TRegValue v;
  bool unreadable = false;
  if (!FetchValue(FStoreFile, FOpen, FPath, name, v, &unreadable)) {
    value.clear();
    return !unreadable;  // a store that cannot be read gives no "missing" value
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
