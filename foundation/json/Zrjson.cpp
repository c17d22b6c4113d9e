#include "Zrjson.h"

#include "Zrerror.h"
#include "ZrMessage.h"
#include "Zrreadwholefile.h"
#include "Zrsavebytempfile.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <atomic>
#include <cstddef>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Storage that nodes are cut from one after another instead of each being a heap block of its
// own: the nodes of one read, or those a thread makes one by one. The blocks go when the last
// of the nodes does (wherever each node ended up, on whichever thread). One cutter (the reader,
// the making thread) cuts nodes until it is done; releases may come from anywhere, so the count
// of living nodes is atomic. While the cutter works, the count holds a large bias instead of one
// step per node; when it is done it exchanges the bias for the number of nodes it cut.
class TJsonNodeArena {
 public:
  static TJsonNodeArena* Create(std::size_t blockSize) { return new TJsonNodeArena(blockSize); }
  TJsonNodeArena(const TJsonNodeArena&) = delete;
  TJsonNodeArena& operator=(const TJsonNodeArena&) = delete;

  void* Allocate(std::size_t size, std::size_t align) {
    // Blocks start at kAlign; within them each node at its own alignment.
    const auto misaligned = reinterpret_cast<std::uintptr_t>(FAt) & (align - 1);
    std::size_t skip = misaligned != 0 ? align - misaligned : 0;
    if (size + skip > static_cast<std::size_t>(FEnd - FAt)) {
      NewBlock(size);
      skip = 0;
    }
    void* const at = FAt + skip;
    FAt += skip + size;
    ++FCut;
    return at;
  }
  // Whether a node of up to this size still fits the block being cut (without a new block).
  bool Fits(std::size_t size) const {
    return static_cast<std::size_t>(FEnd - FAt) >= size + kAlign;
  }
  // One node gone: the last release frees the blocks.
  void Release() { ReleaseMany(1); }
  // The cutter is done: only the nodes it cut hold the blocks from now on.
  void CutterDone() { ReleaseMany(kCutterBias - FCut); }

 private:
  static constexpr std::size_t kAlign = alignof(std::max_align_t);

  // Far more than any cutter can cut, so no release while it works brings the count to zero.
  static constexpr std::size_t kCutterBias = std::size_t(1) << 60;

  explicit TJsonNodeArena(std::size_t blockSize) : FBlockSize(blockSize) {}
  ~TJsonNodeArena() = default;
  void ReleaseMany(std::size_t count) {
    if (FLive.fetch_sub(count, std::memory_order_acq_rel) == count) delete this;
  }
  void NewBlock(std::size_t size) {
    const std::size_t bytes = std::max(size, FBlockSize);
    FBlocks.push_back(std::make_unique_for_overwrite<std::max_align_t[]>(bytes / sizeof(std::max_align_t) + 1));
    FAt = reinterpret_cast<char*>(FBlocks.back().get());
    FEnd = FAt + bytes;
  }

  std::atomic<std::size_t> FLive{kCutterBias};
  std::size_t FCut = 0;  // nodes cut so far; only the cutter touches it
  std::size_t FBlockSize;
  std::vector<std::unique_ptr<std::max_align_t[]>> FBlocks;
  char* FAt = nullptr;
  char* FEnd = nullptr;
};

// Hands the arena's storage to std::allocate_shared: node and count in one piece of it.
template <class T>
class TJsonArenaAllocator {
 public:
  using value_type = T;
  explicit TJsonArenaAllocator(TJsonNodeArena* arena) : FArena(arena) {}
  template <class U>
  TJsonArenaAllocator(const TJsonArenaAllocator<U>& other) : FArena(other.Arena()) {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "blocks start at max_align_t");
    return static_cast<T*>(FArena->Allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T*, std::size_t) { FArena->Release(); }
  TJsonNodeArena* Arena() const { return FArena; }
  template <class U>
  bool operator==(const TJsonArenaAllocator<U>& other) const { return FArena == other.Arena(); }

 private:
  TJsonNodeArena* FArena;
};

// The nodes a thread makes one by one (NewJsonString and the others, AddObject) are cut from a
// small arena of the thread's own, replaced when full; small, so that a few nodes kept long hold
// little storage.
class TJsonThreadNodes {
 public:
  static constexpr std::size_t kBlockSize = 32 * 1024;
  // Larger than any node with its count.
  static constexpr std::size_t kLargestNode = 256;
  TJsonThreadNodes() = default;
  TJsonThreadNodes(const TJsonThreadNodes&) = delete;
  TJsonThreadNodes& operator=(const TJsonThreadNodes&) = delete;
  ~TJsonThreadNodes() {
    if (FArena != nullptr) FArena->CutterDone();
    FArena = nullptr;
    Gone = true;
  }
  // Set when the thread's own arena has gone (the thread ending): nodes made after that, in
  // the thread's last destructors, are heap blocks of their own.
  static inline thread_local bool Gone = false;
  TJsonNodeArena* Arena() {
    if (FArena == nullptr || !FArena->Fits(kLargestNode)) {
      if (FArena != nullptr) FArena->CutterDone();
      FArena = TJsonNodeArena::Create(kBlockSize);
    }
    return FArena;
  }

 private:
  TJsonNodeArena* FArena = nullptr;
};

template <class T, class... Args>
std::shared_ptr<T> MakeThreadNode(Args&&... args) {
  static_assert(sizeof(T) + 64 <= TJsonThreadNodes::kLargestNode, "a node with its count fits");
  if (TJsonThreadNodes::Gone) return std::make_shared<T>(std::forward<Args>(args)...);
  thread_local TJsonThreadNodes nodes;
  return std::allocate_shared<T>(TJsonArenaAllocator<T>(nodes.Arena()), std::forward<Args>(args)...);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Nodes

EZrJsonConvertError::EZrJsonConvertError(const QString& text)
    : std::runtime_error("not a 32-bit integer: " + text.toStdString()), FText(text) {}

TZrBasicJsonObject::TZrBasicJsonObject(bool isLeaf, TZrJsonKind kind, const QString& key)
    : IsLeaf(isLeaf), Key(key), Kind(kind) {}

QString TZrBasicJsonObject::GetString() const { throw false; }
std::int32_t TZrBasicJsonObject::GetInteger() const { throw false; }
bool TZrBasicJsonObject::GetBoolean() const { throw false; }

TZrBasicJsonArray::TZrBasicJsonArray(TZrJsonKind kind, const QString& key)
    : TZrBasicJsonObject(false, kind, key) {}

TZrBasicJsonObject* TZrBasicJsonArray::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Members[static_cast<std::size_t>(index)].get();
}

TZrJsonObject* TZrBasicJsonArray::ObjectAt(int index) const {
  TZrBasicJsonObject* item = Item(index);
  if (item == nullptr || item->Kind != jkObject) return nullptr;
  return static_cast<TZrJsonObject*>(item);
}

TZrJsonObject* TZrBasicJsonArray::AddObject(const QString& key) {
  auto object = MakeThreadNode<TZrJsonObject>(key);
  TZrJsonObject* raw = object.get();
  Add(std::move(object));
  return raw;
}

TZrJsonObject::TZrJsonObject(const QString& key) : TZrBasicJsonArray(jkObject, key) {}

bool TZrJsonObject::Add(TZrJsonNodePtr member) {
  if (!member) return false;
  member->Parent = this;
  Members.push_back(std::move(member));
  return true;
}

TZrJsonArray::TZrJsonArray(const QString& key) : TZrBasicJsonArray(jkArray, key) {}

bool TZrJsonArray::Add(TZrJsonNodePtr member) {
  if (!member) return false;
  member->Parent = this;
  if (!member->Key.isEmpty()) {
    ShowPlatformMessage(u"JsonArrayの子オブジェクトはKeyを設定できません"_s);
    member->Key.clear();
  }
  Members.push_back(std::move(member));
  return true;
}

TZrBasicJsonData::TZrBasicJsonData(TZrJsonKind kind, const QString& key)
    : TZrBasicJsonObject(true, kind, key) {}

TZrJsonString::TZrJsonString(const QString& key, const QString& value)
    : TZrBasicJsonData(jkString, key), Value(value) {}
QString TZrJsonString::GetString() const { return Value; }
std::int32_t TZrJsonString::GetInteger() const {
  std::int32_t value = 0;
  if (!ZrJsonTextToInt32(Value, value)) throw EZrJsonConvertError(Value);
  return value;
}
bool TZrJsonString::GetBoolean() const { return Value.toLower() == u"true"_s; }

TZrJsonInteger::TZrJsonInteger(const QString& key, std::int32_t value)
    : TZrBasicJsonData(jkInteger, key), Value(value) {}
QString TZrJsonInteger::GetString() const { return QString::number(Value); }
std::int32_t TZrJsonInteger::GetInteger() const { return Value; }
bool TZrJsonInteger::GetBoolean() const { return Value != 0; }

TZrJsonBoolean::TZrJsonBoolean(const QString& key, bool value)
    : TZrBasicJsonData(jkBoolean, key), Value(value) {}
QString TZrJsonBoolean::GetString() const { return Value ? u"true"_s : u"false"_s; }
std::int32_t TZrJsonBoolean::GetInteger() const { return Value ? 1 : 0; }
bool TZrJsonBoolean::GetBoolean() const { return Value; }

std::shared_ptr<TZrJsonString> NewJsonString(const QString& key, const QString& text) {
  return MakeThreadNode<TZrJsonString>(key, text);
}
std::shared_ptr<TZrJsonInteger> NewJsonInteger(const QString& key, std::int32_t value) {
  return MakeThreadNode<TZrJsonInteger>(key, value);
}
std::shared_ptr<TZrJsonBoolean> NewJsonBoolean(const QString& key, bool value) {
  return MakeThreadNode<TZrJsonBoolean>(key, value);
}

bool ZrJsonTextToInt32(const QString& text, std::int32_t& value) {
  // ASCII only: an optional sign, then at least one decimal digit.
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    if (c.unicode() > 0x7f) return false;
    ascii.push_back(static_cast<char>(c.unicode()));
  }
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && (*first == '-' || *first == '+')) return false;
  }
  std::int32_t parsed = 0;
  auto [ptr, ec] = std::from_chars(first, last, parsed, 10);
  if (ec != std::errc() || ptr != last) return false;
  value = parsed;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Keyed reads

TZrBasicJsonObject* TZrJsonObject::FindMember(const QString& key) const {
  for (const auto& member : Members)
    if (member->Key == key) return member.get();
  return nullptr;
}

QString TZrJsonObject::ReadString(const QString& key, const QString& def) const {
  const TZrBasicJsonObject* member = FindMember(key);
  return member ? member->GetString() : def;
}

std::int32_t TZrJsonObject::ReadInteger(const QString& key, std::int32_t def) const {
  const TZrBasicJsonObject* member = FindMember(key);
  return member ? member->GetInteger() : def;
}

std::int32_t TZrJsonObject::ReadIntegerIn(const QString& key, std::int32_t def, std::int32_t low,
                                          std::int32_t high) const {
  const std::int32_t value = ReadInteger(key, def);
  return value >= low && value <= high ? value : def;
}

bool TZrJsonObject::ReadBoolean(const QString& key, bool def) const {
  const TZrBasicJsonObject* member = FindMember(key);
  return member ? member->GetBoolean() : def;
}

TZrJsonArray* TZrJsonObject::ReadArray(const QString& key) const {
  TZrBasicJsonObject* member = FindMember(key);
  if (member == nullptr || member->Kind != jkArray) return nullptr;
  return static_cast<TZrJsonArray*>(member);
}

TZrJsonObject* TZrJsonObject::ReadObject(const QString& key) const {
  TZrBasicJsonObject* member = FindMember(key);
  if (member == nullptr || member->Kind != jkObject) return nullptr;
  return static_cast<TZrJsonObject*>(member);
}

// ---------------------------------------------------------------------------------------------
// File header

void TZrJsonObject::WriteFileHeader(const QString& fileType, std::int32_t version) {
  Add(NewJsonString(u"file_type"_s, fileType));
  Add(NewJsonInteger(u"file_version"_s, version));
}

bool TZrJsonObject::IsFileType(const QString& fileType) const {
  const TZrBasicJsonObject* member = FindMember(u"file_type"_s);
  if (member == nullptr || member->Kind != jkString) return false;
  return static_cast<const TZrJsonString*>(member)->Value == fileType;
}

std::int32_t TZrJsonObject::GetFileVersion() const {
  const TZrBasicJsonObject* member = FindMember(u"file_version"_s);
  if (member != nullptr && member->Kind == jkInteger) return static_cast<const TZrJsonInteger*>(member)->Value;
  member = FindMember(u"version"_s);
  if (member != nullptr && member->Kind == jkInteger) return static_cast<const TZrJsonInteger*>(member)->Value;
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

enum class TReadFailure { None, NotObject, Encoding, Syntax, Truncated, IntegerRange, TooDeep };

// Deeper trees than this are refused: nothing the suite writes comes near it, and walking or
// dropping a tree is recursive.
constexpr int kMaxDepth = 512;
// Texts up to this many bytes are converted once per read and then shared.
constexpr std::size_t kSharedTextSize = 24;
// The blocks a read cuts its nodes from.
constexpr std::size_t kReadBlockSize = 256 * 1024;

// The arena's block for a text of this size: a small text's nodes fit a small block (they take
// a few times the text's bytes), so reading a small setting file does not take a quarter
// megabyte each time.
std::size_t ReadBlockSizeFor(std::size_t textSize) {
  return std::clamp<std::size_t>(textSize * 8, 4 * 1024, kReadBlockSize);
}

// Builds the tree from the tokens. Nodes go into a fresh object; the caller moves them over
// only when the whole text was read.
class TJsonTreeBuilder {
 public:
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  TJsonTreeBuilder(TZrJsonObject& root, std::size_t textSize)
      : FRoot(root),
        FTextSize(textSize),
        FArena(TJsonNodeArena::Create(ReadBlockSizeFor(textSize))),
        FShared(SharedSlotsFor(textSize)) {}
  ~TJsonTreeBuilder() { FArena->CutterDone(); }
  TJsonTreeBuilder(const TJsonTreeBuilder&) = delete;
  TJsonTreeBuilder& operator=(const TJsonTreeBuilder&) = delete;

  TReadFailure Failure = TReadFailure::None;
  std::size_t FailurePosition = 0;
  std::string FailureToken;

  bool null() { return Skip(); }
  bool boolean(bool value) { return AddScalar(Make<TZrJsonBoolean>(TakeName(), value)); }
  bool number_integer(number_integer_t value) { return AddInteger(value); }
  bool number_unsigned(number_unsigned_t value) {
    if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max()))
      return FailInteger(std::to_string(value));
    return AddInteger(static_cast<number_integer_t>(value));
  }
  bool number_float(number_float_t, const string_t& text) {
    // Integers too long for 64 bits arrive here; only true fractions are dropped.
    if (text.find_first_of(".eE") == string_t::npos) return FailInteger(text);
    return Skip();
  }
  bool string(string_t& text) { return Text(text); }
  // Short texts (codes, depths, class names) recur as often as names do.
  bool Text(std::string_view text) {
    if (text.size() <= kSharedTextSize) return AddScalar(Make<TZrJsonString>(TakeName(), Shared(text)));
    return AddScalar(
        Make<TZrJsonString>(TakeName(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
  }
  bool binary(binary_t&) { return Skip(); }
  bool start_object(std::size_t) { return StartContainer(true); }
  bool key(string_t& name) { return Name(name); }
  bool Name(std::string_view name) {
    FPending = name.size() <= kSharedTextSize ? Shared(name)
                                              : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return true;
  }
  bool end_object() { return EndContainer(); }
  bool start_array(std::size_t) { return StartContainer(false); }
  bool end_array() { return EndContainer(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    if (Failure == TReadFailure::None) {
      const std::string what = error.what();
      if (what.find("UTF-8") != std::string::npos) {
        Failure = TReadFailure::Encoding;
      } else if (position > FTextSize) {  // the reader ran past the last character
        Failure = TReadFailure::Truncated;
      } else {
        Failure = TReadFailure::Syntax;
      }
      FailurePosition = position;
      FailureToken = token;
    }
    return false;
  }

 private:
  // The same few names recur in every element: each is converted once and then shared.
  // A text finds its slot by a hash of its bytes; a slot holding another text is overwritten,
  // which only costs that text one more conversion.
  const QString& Shared(std::string_view text) {
    // Three words that, with the length, hold every byte of a text of up to 24 bytes (loads
    // overlap where it is shorter): they are the text's hash and its comparison at once.
    const char* const at = text.data();
    const std::size_t size = text.size();
    std::uint64_t first = 0, middle = 0, last = 0;
    if (size >= 8) {
      first = Load8(at);
      last = Load8(at + size - 8);
      if (size > 16) middle = Load8(at + 8);
    } else if (size >= 4) {
      first = Load4(at);
      last = Load4(at + size - 4);
    } else if (size > 0) {
      first = static_cast<unsigned char>(at[0]) | (static_cast<std::uint64_t>(static_cast<unsigned char>(at[size / 2])) << 8) |
              (static_cast<std::uint64_t>(static_cast<unsigned char>(at[size - 1])) << 16);
    }
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = (first ^ size) * kMix;
    hash = (hash ^ (hash >> 29) ^ last) * kMix;
    hash = (hash ^ (hash >> 29) ^ middle) * kMix;
    TSharedSlot& slot = FShared[(hash >> 40) & (FShared.size() - 1)];
    if (slot.Size != size || slot.First != first || slot.Last != last || slot.Middle != middle) {
      slot.Size = size;
      slot.First = first;
      slot.Middle = middle;
      slot.Last = last;
      slot.Text = QString::fromUtf8(at, static_cast<qsizetype>(size));
    }
    return slot.Text;
  }
  static std::uint64_t Load8(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }
  static std::uint64_t Load4(const char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }
  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    return std::allocate_shared<T>(TJsonArenaAllocator<T>(FArena), std::forward<Args>(args)...);
  }
  QString TakeName() { return std::exchange(FPending, QString()); }
  // Members are gathered per level and handed to their container in one piece at its end.
  std::vector<TZrJsonNodePtr>& Level(int depth) {
    if (FLevels.size() < static_cast<std::size_t>(depth)) FLevels.resize(static_cast<std::size_t>(depth));
    return FLevels[static_cast<std::size_t>(depth - 1)];
  }
  bool BeforeValue() {
    if (FCurrent == nullptr) {  // the outermost value is no object
      Failure = TReadFailure::NotObject;
      return false;
    }
    return true;
  }
  // A dropped value (null, fraction) takes its name with it, so that the name cannot stick to
  // the next element of an array.
  bool Skip() {
    if (!BeforeValue()) return false;
    FPending.clear();
    return true;
  }
  bool AddScalar(TZrJsonNodePtr node) {
    if (!BeforeValue()) return false;
    node->Parent = FCurrent;
    Level(FDepth).push_back(std::move(node));
    return true;
  }
  bool AddInteger(number_integer_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      return FailInteger(std::to_string(value));
    return AddScalar(Make<TZrJsonInteger>(TakeName(), static_cast<std::int32_t>(value)));
  }
  bool FailInteger(const std::string& text) {
    if (!BeforeValue()) return false;
    Failure = TReadFailure::IntegerRange;
    FailureToken = text;
    FailurePosition = std::string::npos;
    return false;
  }
  bool StartContainer(bool object) {
    if (++FDepth > kMaxDepth) {
      Failure = TReadFailure::TooDeep;
      return false;
    }
    if (FCurrent == nullptr) {
      if (!object || FDone) {
        Failure = TReadFailure::NotObject;
        return false;
      }
      FCurrent = &FRoot;  // the root stands for the outermost object; its key stays
      Level(FDepth).clear();
      return true;
    }
    TZrJsonNodePtr node;
    if (object)
      node = Make<TZrJsonObject>(TakeName());
    else
      node = Make<TZrJsonArray>(TakeName());
    auto* container = static_cast<TZrBasicJsonArray*>(node.get());
    node->Parent = FCurrent;
    Level(FDepth - 1).push_back(std::move(node));
    Level(FDepth).clear();
    FCurrent = container;
    return true;
  }
  bool EndContainer() {
    if (FCurrent != nullptr) {
      std::vector<TZrJsonNodePtr>& level = Level(FDepth);
      FCurrent->Members.assign(std::make_move_iterator(level.begin()), std::make_move_iterator(level.end()));
      level.clear();
    }
    --FDepth;
    if (FCurrent == &FRoot) {
      FCurrent = nullptr;
      FDone = true;
    } else if (FCurrent != nullptr) {
      FCurrent = FCurrent->Parent;
    }
    return true;
  }

  TZrJsonObject& FRoot;
  std::size_t FTextSize;
  TJsonNodeArena* FArena;
  TZrBasicJsonArray* FCurrent = nullptr;
  QString FPending;
  // The table of shared short texts, a power of two of slots: as many as a text of this size can
  // hold distinct short texts, up to a cap; a small setting file then neither makes nor clears
  // the whole table (a collision only costs a text made again).
  static std::size_t SharedSlotsFor(std::size_t textSize) {
    return std::bit_ceil(std::clamp<std::size_t>(textSize / 8, 16, 2048));
  }
  struct TSharedSlot {
    std::size_t Size = kSharedTextSize + 1;  // no text yet
    std::uint64_t First = 0, Middle = 0, Last = 0;
    QString Text;
  };
  std::vector<TSharedSlot> FShared;
  std::vector<std::vector<TZrJsonNodePtr>> FLevels;
  bool FDone = false;
  int FDepth = 0;
};

// A quick reader for plain, well-formed text. It makes the same calls on the builder as the
// full reader does for such text, and gives up (false) at anything else: fractions, comments,
// a lone surrogate escape, any fault. The full reader then reads the text anew, so that faults
// are always found and reported by one reader.
class TPlainJsonScanner {
  // The bytes a text takes over as they are: ASCII but for controls, quote and backslash.
  static constexpr auto kPlainStringByte = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

 public:
  TPlainJsonScanner(std::string_view text, TJsonTreeBuilder& builder)
      : FAt(text.data()), FEnd(text.data() + text.size()), FBuilder(builder) {}

  bool Run() {
    SkipBlank();
    if (Peek() != '{' || !Value()) return false;
    SkipBlank();
    return FAt == FEnd;
  }

 private:
  char Peek() const { return FAt < FEnd ? *FAt : '\0'; }
  static std::uint64_t Load8(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  }
  void SkipBlank() {
    // Mostly there is nothing to skip, or a line end and an indent; the spaces of an indent are
    // taken eight at a time.
    constexpr std::uint64_t kSpaces = 0x2020202020202020u;
    while (FAt < FEnd) {
      const char c = *FAt;
      if (c == ' ') {
        ++FAt;
        while (FEnd - FAt >= 8) {
          const std::uint64_t differ = Load8(FAt) ^ kSpaces;
          if (differ != 0) {
            // Little-endian: the lowest differing byte is the first that is no space.
            if constexpr (std::endian::native == std::endian::little) FAt += std::countr_zero(differ) / 8;
            break;
          }
          FAt += 8;
        }
        while (FAt < FEnd && *FAt == ' ') ++FAt;
      } else if (c == '\r' || c == '\n' || c == '\t') {
        ++FAt;
      } else {
        return;
      }
    }
  }
  bool Expect(char c) {
    SkipBlank();
    if (Peek() != c) return false;
    ++FAt;
    SkipBlank();
    return true;
  }

  bool Value() {
    switch (Peek()) {
      case '{': return Container(true);
      case '[': return Container(false);
      case '"': return String() && FBuilder.Text(FView);
      case 't': return Word("true") && FBuilder.boolean(true);
      case 'f': return Word("false") && FBuilder.boolean(false);
      case 'n': return Word("null") && FBuilder.null();
      default: return Number();
    }
  }

  bool Container(bool object) {
    const char close = object ? '}' : ']';
    if (!(object ? FBuilder.start_object(std::size_t(-1)) : FBuilder.start_array(std::size_t(-1)))) return false;
    ++FAt;
    SkipBlank();
    if (Peek() != close) {
      for (;;) {
        if (object) {
          if (Peek() != '"' || !String() || !FBuilder.Name(FView) || !Expect(':')) return false;
        }
        if (!Value()) return false;
        SkipBlank();
        if (Peek() != ',') break;
        ++FAt;
        SkipBlank();
      }
      if (Peek() != close) return false;
    }
    ++FAt;
    return object ? FBuilder.end_object() : FBuilder.end_array();
  }

  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(FEnd - FAt) < word.size() || std::string_view(FAt, word.size()) != word) return false;
    FAt += word.size();
    return true;
  }

  // Integers only, and only as many digits as surely fit 64 bits.
  bool Number() {
    const bool negative = Peek() == '-';
    if (negative) ++FAt;
    const char* digits = FAt;
    while (FAt < FEnd && *FAt >= '0' && *FAt <= '9') ++FAt;
    const std::ptrdiff_t count = FAt - digits;
    if (count == 0 || count > 18 || (count > 1 && *digits == '0')) return false;
    const char next = Peek();
    if (next == '.' || next == 'e' || next == 'E') return false;
    std::int64_t value = 0;
    for (const char* d = digits; d < FAt; ++d) value = value * 10 + (*d - '0');
    return negative ? FBuilder.number_integer(-value)
                    : FBuilder.number_unsigned(static_cast<TJsonTreeBuilder::number_unsigned_t>(value));
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // The four hex digits after "\u"; -1 when they are not there.
  int Hex4() {
    if (FEnd - FAt < 4) return -1;
    int code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(FAt[i]);
      if (digit < 0) return -1;
      code = code * 16 + digit;
    }
    FAt += 4;
    return code;
  }
  void AppendUtf8(std::uint32_t code) {
    if (code < 0x80) {
      FText.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      FText.push_back(static_cast<char>(0xC0 | (code >> 6)));
      FText.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      FText.push_back(static_cast<char>(0xE0 | (code >> 12)));
      FText.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      FText.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      FText.push_back(static_cast<char>(0xF0 | (code >> 18)));
      FText.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      FText.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      FText.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  bool Escape() {
    ++FAt;  // the backslash
    const char c = Peek();
    ++FAt;
    switch (c) {
      case '"': FText.push_back('"'); return true;
      case '\\': FText.push_back('\\'); return true;
      case '/': FText.push_back('/'); return true;
      case 'b': FText.push_back('\b'); return true;
      case 'f': FText.push_back('\f'); return true;
      case 'n': FText.push_back('\n'); return true;
      case 'r': FText.push_back('\r'); return true;
      case 't': FText.push_back('\t'); return true;
      case 'u': break;
      default: return false;
    }
    const int high = Hex4();
    if (high < 0 || (high >= 0xDC00 && high <= 0xDFFF)) return false;
    if (high < 0xD800 || high > 0xDBFF) {
      AppendUtf8(static_cast<std::uint32_t>(high));
      return true;
    }
    if (FEnd - FAt < 2 || FAt[0] != '\\' || FAt[1] != 'u') return false;
    FAt += 2;
    const int low = Hex4();
    if (low < 0xDC00 || low > 0xDFFF) return false;
    const auto highBits = static_cast<std::uint32_t>(high - 0xD800);
    const auto lowBits = static_cast<std::uint32_t>(low - 0xDC00);
    AppendUtf8(0x10000 + (highBits << 10) + lowBits);
    return true;
  }
  // The length of the well-formed UTF-8 sequence at FAt (first byte 0x80 or above); 0 when there is none.
  std::ptrdiff_t SequenceLength() const {
    const auto* b = reinterpret_cast<const unsigned char*>(FAt);
    const std::ptrdiff_t left = FEnd - FAt;
    auto in = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
    const unsigned char c = b[0];
    if (in(c, 0xC2, 0xDF)) return left >= 2 && in(b[1], 0x80, 0xBF) ? 2 : 0;
    if (in(c, 0xE0, 0xEF)) {
      const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
      const unsigned char high = c == 0xED ? 0x9F : 0xBF;
      return left >= 3 && in(b[1], low, high) && in(b[2], 0x80, 0xBF) ? 3 : 0;
    }
    if (in(c, 0xF0, 0xF4)) {
      const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
      const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
      return left >= 4 && in(b[1], low, high) && in(b[2], 0x80, 0xBF) && in(b[3], 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
  }
  // The string at FAt (its opening quote) into FView: the text's own bytes when it has no
  // escapes, else FText with them resolved.
  bool String() {
    FText.clear();
    ++FAt;
    const char* const start = FAt;
    bool escaped = false;
    const char* run = FAt;
    while (FAt < FEnd) {
      while (FAt < FEnd && kPlainStringByte[static_cast<unsigned char>(*FAt)]) ++FAt;
      if (FAt == FEnd) break;
      const auto c = static_cast<unsigned char>(*FAt);
      if (c == '"' || c == '\\') {
        if (c == '"') {
          if (escaped) {
            FText.append(run, static_cast<std::size_t>(FAt - run));
            FView = FText;
          } else {
            FView = std::string_view(start, static_cast<std::size_t>(FAt - start));
          }
          ++FAt;
          return true;
        }
        FText.append(run, static_cast<std::size_t>(FAt - run));
        escaped = true;
        if (!Escape()) return false;
        run = FAt;
      } else if (c < 0x20) {
        return false;
      } else if (c < 0x80) {
        ++FAt;
      } else {
        const std::ptrdiff_t length = SequenceLength();
        if (length == 0) return false;
        FAt += length;
      }
    }
    return false;
  }

  const char* FAt;
  const char* FEnd;
  TJsonTreeBuilder& FBuilder;
  std::string FText;  // the last string or name with escapes, reused
  std::string_view FView;  // the last string or name
};

// The text as UTF-8: a byte-order mark of UTF-8 or UTF-16 selects that encoding. UTF-8 is read
// where it lies (the view points into the bytes); UTF-16 is converted into `converted`.
bool ToUtf8(const QByteArray& bytes, std::string& converted, std::string_view& text) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
    text = std::string_view(bytes.constData() + 3, static_cast<std::size_t>(size - 3));
    return true;
  }
  if (size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF))) {
    const bool little = data[0] == 0xFF;
    if (size % 2 != 0) return false;
    QString wide;
    wide.reserve((size - 2) / 2);
    for (qsizetype i = 2; i < size; i += 2) {
      const char16_t unit = little ? static_cast<char16_t>(data[i] | (data[i + 1] << 8))
                                   : static_cast<char16_t>((data[i] << 8) | data[i + 1]);
      wide.append(QChar(unit));
    }
    for (qsizetype i = 0; i < wide.size(); ++i) {  // no lone surrogates
      const QChar c = wide.at(i);
      if (c.isHighSurrogate()) {
        if (i + 1 >= wide.size() || !wide.at(i + 1).isLowSurrogate()) return false;
        ++i;
      } else if (c.isLowSurrogate()) {
        return false;
      }
    }
    converted = wide.toStdString();
    text = converted;
    return true;
  }
  text = std::string_view(bytes.constData(), static_cast<std::size_t>(size));
  return true;
}

QString PlaceOf(const QString& place, std::string_view text, std::size_t position) {
  if (position == std::string::npos) return place;
  if (position > text.size()) position = text.size();
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i < position; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {  // count characters, not continuation bytes
      ++column;
    }
  }
  // The reader reports the position after the offending character.
  if (column > 1) --column;
  const QString where = u"%1行目 %2桁目"_s.arg(line).arg(column);
  return place.isEmpty() ? where : place + u" "_s + where;
}

QString TokenText(const std::string& token) {
  QString text = QString::fromUtf8(token.data(), static_cast<qsizetype>(token.size()));
  if (text.size() > 40) text = text.left(40) + u"…"_s;
  return text;
}

}  // namespace

bool TZrJsonObject::LoadFromStream(const QByteArray& stream) { return LoadText(stream, QString()); }

bool TZrJsonObject::LoadText(const QByteArray& stream, const QString& place) {
  std::string converted;
  std::string_view text;
  if (!ToUtf8(stream, converted, text)) {
    AddError(u"JSONのテキストの文字コードが正しくありません"_s, place, QString());
    return false;
  }
  // A deciphered buffer may end in zero bytes; they and blanks after the text are no content.
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == '\0') --end;
  text = text.substr(0, end);
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    AddError(u"JSONのテキストが空です"_s, place, QString());
    return false;
  }

  TZrJsonObject staged;
  {
    TJsonTreeBuilder quick(staged, text.size());
    if (TPlainJsonScanner(text, quick).Run() && quick.Failure == TReadFailure::None) {
      AdoptMembers(staged);
      return true;
    }
  }
  staged.Members.clear();
  TJsonTreeBuilder builder(staged, text.size());
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
  } catch (const nlohmann::json::exception& error) {  // the reader does not throw with a handler; be safe
    builder.Failure = TReadFailure::Syntax;
    builder.FailurePosition = std::string::npos;
    builder.FailureToken = error.what();
  }
  if (!ok || builder.Failure != TReadFailure::None) {
    switch (builder.Failure) {
      case TReadFailure::NotObject:
        AddError(u"JSONの最も外側がオブジェクトではありません"_s, place, QString());
        break;
      case TReadFailure::Encoding:
        AddError(u"JSONのテキストにUTF-8として正しくない文字があります"_s,
                 PlaceOf(place, text, builder.FailurePosition), QString());
        break;
      case TReadFailure::Truncated:
        AddError(u"JSONのテキストが途中で終わっています"_s, PlaceOf(place, text, builder.FailurePosition),
                 QString());
        break;
      case TReadFailure::TooDeep:
        AddError(u"JSONの入れ子が深すぎます"_s, place, QString::number(kMaxDepth));
        break;
      case TReadFailure::IntegerRange:
        AddError(u"JSONの整数が32ビットの範囲を超えています"_s, place, TokenText(builder.FailureToken));
        break;
      case TReadFailure::None:
      case TReadFailure::Syntax:
        AddError(u"JSONの構文が正しくありません"_s, PlaceOf(place, text, builder.FailurePosition),
                 TokenText(builder.FailureToken));
        break;
    }
    return false;
  }
  AdoptMembers(staged);
  return true;
}

void TZrJsonObject::AdoptMembers(TZrJsonObject& staged) {
  Members.reserve(Members.size() + staged.Members.size());
  for (auto& member : staged.Members) {
    member->Parent = this;
    Members.push_back(std::move(member));
  }
  staged.Members.clear();
}

QString JsonTooLargeText(qint64 maxBytes) {
  constexpr qint64 kMega = qint64{1024} * 1024;
  const QString bound = maxBytes % kMega == 0 ? QString::number(maxBytes / kMega) + u"MB"_s
                                             : QString::number(maxBytes) + u"バイト"_s;
  return u"JSONファイルが大きすぎます(上限"_s + bound + u')';
}

bool TZrJsonObject::LoadFromFile(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  if (!info.exists()) return false;
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    AddError(u"JSONファイルを開けません"_s, path, file.errorString());
    return false;
  }
  // The bound of every setting or document text read whole (the XML loaders' too): a larger
  // file is refused before it is read.
  if (file.size() > maxBytes) {
    AddError(JsonTooLargeText(maxBytes), path, QString());
    return false;
  }
  QByteArray bytes;
  if (!ZrReadWholeFile(file, maxBytes, bytes)) {
    AddError(u"JSONファイルを読み込めません"_s, path, file.errorString());
    return false;
  }
  if (bytes.size() > maxBytes) {
    AddError(JsonTooLargeText(maxBytes), path, QString());
    return false;
  }
  return LoadText(bytes, path);
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// The text being made: a plain byte buffer that grows by doubling. Each step asks for room for
// the most it can write and then writes through a pointer, without a check per byte.
class TJsonTextBuffer {
 public:
  TJsonTextBuffer() { Grow(4096); }
  // At least `bytes` writable bytes at the returned position; Commit(end) takes them up to end.
  char* Room(std::size_t bytes) {
    if (static_cast<std::size_t>(FEnd - FAt) < bytes) Grow(bytes);
    return FAt;
  }
  void Commit(char* end) { FAt = end; }
  void Put(char c) { *Room(1) = c; ++FAt; }
  void Put(const char* text, std::size_t size) {
    std::memcpy(Room(size), text, size);
    FAt += size;
  }
  const char* Data() const { return FData.get(); }
  std::size_t Size() const { return static_cast<std::size_t>(FAt - FData.get()); }
  void Clear() { FAt = FData.get(); }
  void Reserve(std::size_t bytes) { Room(bytes); }

 private:
  void Grow(std::size_t bytes) {
    const std::size_t used = FData ? Size() : 0;
    const std::size_t capacity = FData ? static_cast<std::size_t>(FEnd - FData.get()) : 0;
    const std::size_t wanted = std::max(capacity * 2, used + bytes);
    auto data = std::make_unique_for_overwrite<char[]>(wanted);
    if (used > 0) std::memcpy(data.get(), FData.get(), used);
    FData = std::move(data);
    FAt = FData.get() + used;
    FEnd = FData.get() + wanted;
  }
  std::unique_ptr<char[]> FData;
  char* FAt = nullptr;
  char* FEnd = nullptr;
};

// The text is written as UTF-8 straight away. A run of characters outside ASCII without
// surrogates is encoded in place (two or three bytes each); a run with any surrogate goes
// through Qt's own conversion as a whole. A run ends only next to an ASCII or escaped
// character, so no pair of surrogates is ever split and the bytes are those of converting the
// whole text at once.
char* AppendWide(TJsonTextBuffer& out, char* put, const QChar* begin, const QChar* end) {
  for (const QChar* at = begin; at < end; ++at) {
    if (at->isSurrogate()) {
      const QByteArray bytes = QStringView(begin, end).toUtf8();
      out.Commit(put);
      out.Put(bytes.constData(), static_cast<std::size_t>(bytes.size()));
      return out.Room(0);
    }
  }
  for (const QChar* at = begin; at < end; ++at) {
    const char16_t u = at->unicode();
    if (u < 0x800) {
      *put++ = static_cast<char>(0xC0 | (u >> 6));
    } else {
      *put++ = static_cast<char>(0xE0 | (u >> 12));
      *put++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    *put++ = static_cast<char>(0x80 | (u & 0x3F));
  }
  return put;
}

void AppendEscaped(TJsonTextBuffer& out, const QString& text) {
  static const char* const kHex = "0123456789ABCDEF";
  auto plainAscii = [](char16_t u) { return u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\'; };
  auto plainWide = [](char16_t u) { return u >= 0x80 && u != 0x85 && u != 0x2028 && u != 0x2029; };
  // The most a character takes is six bytes ("\u0085"); a surrogate run's conversion asks for
  // its own room.
  char* put = out.Room(static_cast<std::size_t>(text.size()) * 6 + 2);
  *put++ = '"';
  const QChar* const end = text.constData() + text.size();
  const QChar* at = text.constData();
  while (at < end) {
    while (at < end && plainAscii(at->unicode())) *put++ = static_cast<char>((at++)->unicode());
    if (at == end) break;
    const char16_t u = at->unicode();
    if (plainWide(u)) {
      const QChar* const wide = at;
      while (at < end && plainWide(at->unicode())) ++at;
      put = AppendWide(out, put, wide, at);
      // A conversion through Qt may have used up the room asked for at the start: ask again
      // for what the rest of the text may take.
      out.Commit(put);
      put = out.Room(static_cast<std::size_t>(end - at) * 6 + 1);
      continue;
    }
    ++at;
    auto two = [&put](char second) {
      *put++ = '\\';
      *put++ = second;
    };
    switch (u) {
      case u'"': two('"'); break;
      case u'\\': two('\\'); break;
      case 0x08: two('b'); break;
      case 0x09: two('t'); break;
      case 0x0A: two('n'); break;
      case 0x0C: two('f'); break;
      case 0x0D: two('r'); break;
      default: {  // U+0085, U+2028, U+2029 and the other control characters
        std::memcpy(put, "\\u", 2);
        put[2] = kHex[(u >> 12) & 0xF];
        put[3] = kHex[(u >> 8) & 0xF];
        put[4] = kHex[(u >> 4) & 0xF];
        put[5] = kHex[u & 0xF];
        put += 6;
      }
    }
  }
  *put++ = '"';
  out.Commit(put);
}

struct TJsonWriteError {
  QString Place;
  QString Message;
};

void AppendIndent(TJsonTextBuffer& out, int level) {
  const auto spaces = static_cast<std::size_t>(level) * 2;
  char* put = out.Room(spaces + 2);
  put[0] = '\r';
  put[1] = '\n';
  std::memset(put + 2, ' ', spaces);
  out.Commit(put + 2 + spaces);
}

void AppendInteger(TJsonTextBuffer& out, std::int32_t value) {
  char* put = out.Room(16);
  out.Commit(std::to_chars(put, put + 16, value).ptr);
}

// The keys from the root down to the container being written: its place in an error record,
// put together only when there is an error.
using TJsonWritePath = std::vector<const QString*>;

QString PathText(const TJsonWritePath& path) {
  QString text;
  for (const QString* key : path) text += u"/"_s + *key;
  return text;
}

// Takes the text over in pieces while it is being made (see SaveToFile); null for a text kept whole.
class TJsonTextSink {
 public:
  // Pieces of about this size go on while the rest is made.
  static constexpr std::size_t kPieceSize = 1 << 20;
  virtual ~TJsonTextSink() = default;
  // Hands over the text so far and empties it; throws TJsonSinkFailure when it cannot.
  virtual void Put(TJsonTextBuffer& text) = 0;
};
struct TJsonSinkFailure {};

void WriteContainer(TJsonTextBuffer& out, const TZrBasicJsonArray& node, int level, TJsonWritePath& path,
                    TJsonTextSink* sink) {
  const bool object = node.Kind == jkObject;
  out.Put(object ? '{' : '[');
  bool first = true;
  for (const auto& member : node.Members) {
    if (!first) out.Put(',');
    first = false;
    AppendIndent(out, level + 1);
    if (object) {
      if (member->Key.isEmpty())
        throw TJsonWriteError{PathText(path), u"JSONオブジェクトのメンバーにキーがありません"_s};
      AppendEscaped(out, member->Key);
      out.Put(": ", 2);
    } else if (!member->Key.isEmpty()) {
      throw TJsonWriteError{PathText(path) + u"/"_s + member->Key, u"JSON配列の要素にキーがあります"_s};
    }
    if (ZrJsonIsScalarKind(member->Kind)) {
      switch (member->Kind) {
        case jkBoolean:
          if (member->GetBoolean())
            out.Put("true", 4);
          else
            out.Put("false", 5);
          break;
        case jkInteger: AppendInteger(out, member->GetInteger()); break;
        default: AppendEscaped(out, member->GetString()); break;
      }
    } else {
      path.push_back(&member->Key);
      WriteContainer(out, static_cast<const TZrBasicJsonArray&>(*member), level + 1, path, sink);
      path.pop_back();
    }
    if (sink != nullptr && out.Size() >= TJsonTextSink::kPieceSize) sink->Put(out);
  }
  if (!first) AppendIndent(out, level);
  out.Put(object ? '}' : ']');
}

}  // namespace

bool TZrJsonObject::SaveToStream(QByteArray& stream) const {
  stream.clear();
  if (!Key.isEmpty()) {
    AddError(u"JSONのルートにキーがあります"_s, Key, QString());
    return false;
  }
  TJsonTextBuffer text;
  try {
    TJsonWritePath path;
    WriteContainer(text, *this, 0, path, nullptr);
  } catch (const TJsonWriteError& error) {
    AddError(error.Message, error.Place, QString());
    return false;
  } catch (bool) {  // a scalar whose kind was changed after it was made
    AddError(u"JSONに書き出せない値があります"_s, QString(), QString());
    return false;
  } catch (const EZrJsonConvertError&) {
    AddError(u"JSONに書き出せない値があります"_s, QString(), QString());
    return false;
  }
  stream = QByteArray(text.Data(), static_cast<qsizetype>(text.Size()));
  return true;
}

namespace {

// The pieces of a saved text into the temporary file of the safe save. The file is made with
// the first piece, so that a text that is refused before it (a small one: always) leaves the
// folder untouched.
class TJsonFileSink : public TJsonTextSink {
 public:
  TJsonFileSink(TSaveByTempFile& save, const QString& path) : FSave(save), FPath(path) {}
  void Put(TJsonTextBuffer& text) override {
    if (!FOpen) {
      if (!FSave.Prepare(FPath) || !FSave.OpenTempFile()) Failed();
      FOpen = true;
    }
    if (!FSave.AppendTempFile(text.Data(), text.Size())) Failed();
    text.Clear();
  }
  // The last piece; the file flushed to disk and closed.
  bool Finish(const TJsonTextBuffer& text) {
    if (!FOpen && (!FSave.Prepare(FPath) || !FSave.OpenTempFile())) return false;
    FOpen = true;
    return FSave.AppendTempFile(text.Data(), text.Size()) && FSave.CloseTempFile();
  }
  bool Opened() const { return FOpen; }

 private:
  [[noreturn]] void Failed() { throw TJsonSinkFailure{}; }
  TSaveByTempFile& FSave;
  const QString& FPath;
  bool FOpen = false;
};

}  // namespace

// The text goes to the temporary file piece by piece while it is made, each piece on its way to
// disk at once, so that writing and flushing overlap with making the rest. A tree that cannot
// be written leaves no file behind and the same error record as SaveToStream.
namespace {

// The reason of a failed save for the user: what failed, the system's reason, the file.
QString SaveFailureText(const QString& path, const QString& reason) {
  return u"JSONファイルを保存できません"_s + (reason.isEmpty() ? QString() : u"("_s + reason + u")"_s) + u": "_s + path;
}

}  // namespace

bool TZrJsonObject::SaveToFile(const QString& path) const {
  if (!Key.isEmpty()) {
    AddError(u"JSONのルートにキーがあります"_s, Key, QString());
    return false;
  }
  TSaveByTempFile save;
  TJsonFileSink sink(save, path);
  // The buffer grows as the text does, up to a piece: most setting files are a few kilobytes,
  // and a piece's room taken up front would be a mapping of its own at every save.
  TJsonTextBuffer text;
  text.Reserve(64 * 1024);
  bool written = false;
  try {
    TJsonWritePath place;
    WriteContainer(text, *this, 0, place, &sink);
    written = true;
  } catch (const TJsonWriteError& error) {
    AddError(error.Message, error.Place, QString());
  } catch (bool) {  // a scalar whose kind was changed after it was made
    AddError(u"JSONに書き出せない値があります"_s, QString(), QString());
  } catch (const EZrJsonConvertError&) {
    AddError(u"JSONに書き出せない値があります"_s, QString(), QString());
  } catch (const TJsonSinkFailure&) {
    AddError(SaveFailureText(path, save.LastError()), path, save.LastError());
    save.DeleteTempFile();
    return false;
  }
  if (!written) {
    if (sink.Opened()) save.DeleteTempFile();
    return false;
  }
  if (!sink.Finish(text)) {
    AddError(SaveFailureText(path, save.LastError()), path, save.LastError());
    save.DeleteTempFile();
    return false;
  }
  if (save.Commit()) return true;
  AddError(SaveFailureText(path, save.LastError()), path, save.LastError());
  return false;
}

// ---------------------------------------------------------------------------------------------
// Reasons of a refused setting file

QString JsonFileHeadRefusal(const TZrJsonObject& json, const QString& fileType, std::int32_t low, std::int32_t high) {
  if (!json.IsFileType(fileType)) {
    const TZrBasicJsonObject* type = json.FindMember(u"file_type"_s);
    const QString found = type && type->Kind == jkString ? static_cast<const TZrJsonString*>(type)->Value : QString();
    return found.isEmpty() ? u"設定ファイルではありません"_s : u"設定ファイルではありません(種類: "_s + found + u')';
  }
  const std::int32_t version = json.GetFileVersion();
  if (version >= low && version <= high) return QString();
  return u"このファイルのバージョンには対応していません("_s +
         (version < 0 ? u"バージョンなし"_s : QString::number(version)) + u')';
}

QString JsonNotIntegerText(const EZrJsonConvertError& error) { return u"「"_s + error.Text() + u"」は整数ではありません"_s; }

QString JsonNotValueText() { return u"値のあるべき所に値がありません"_s; }
