#include "Zrxmldata.h"

#include "ZrTextCodec.h"
#include "Zrerror.h"
#include "Zrtextutil.h"

#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// ---- small text helpers ----------------------------------------------------------------------

template <typename C>
inline bool IsBlankOrTab(C c) {
  return c == C(' ') || c == C('\t');
}


// Trims characters up to and including U+0020 from both ends (not Unicode white space: an
// ideographic space is data).
QStringView TrimLow(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b].unicode() <= 0x20) ++b;
  while (e > b && s[e - 1].unicode() <= 0x20) --e;
  return s.sliced(b, e - b);
}

inline bool NeedsEscape(char16_t c) {
  return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'';
}

template <typename TOut>
void AppendEscaped(TOut& out, QStringView s) {
  const char16_t* p = s.utf16();
  const qsizetype n = s.size();
  qsizetype run = 0;  // start of the pending run of plain characters
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i];
    if (!NeedsEscape(c)) continue;
    if (i > run) out.append(s.sliced(run, i - run));
    switch (c) {
      case u'&': out.append(u"&amp;"); break;
      case u'<': out.append(u"&lt;"); break;
      case u'>': out.append(u"&gt;"); break;
      case u'"': out.append(u"&quot;"); break;
      default: out.append(u"&apos;"); break;
    }
    run = i + 1;
  }
  if (run == 0) {
    out.append(s);
  } else if (run < n) {
    out.append(s.sliced(run));
  }
}

void AppendUnescaped(QString& out, QStringView s) {
  struct Entity {
    QStringView Name;
    char16_t Char;
  };
  static const Entity kA[] = {{u"amp", u'&'}, {u"apos", u'\''}};
  static const Entity kL[] = {{u"lt", u'<'}};
  static const Entity kG[] = {{u"gt", u'>'}};
  static const Entity kQ[] = {{u"quot", u'"'}};

  const qsizetype n = s.size();
  qsizetype run = 0;
  for (qsizetype i = 0; i + 1 < n; ++i) {  // a & in the last place is copied as it stands
    if (s[i] != u'&') continue;
    const Entity* first = nullptr;
    const Entity* last = nullptr;
    switch (s[i + 1].unicode()) {
      case u'a': first = kA; last = kA + 2; break;
      case u'l': first = kL; last = kL + 1; break;
      case u'g': first = kG; last = kG + 1; break;
      case u'q': first = kQ; last = kQ + 1; break;
      default: break;
    }
    for (const Entity* e = first; e != last; ++e) {
      const qsizetype len = e->Name.size();
      // The name must be followed by at least one more character.
      if (i + 1 + len < n && s.sliced(i + 1, len) == e->Name) {
        if (i > run) out.append(s.sliced(run, i - run));
        out.append(QChar(e->Char));
        qsizetype next = i + 1 + len;
        if (s[next] == u';') ++next;
        run = next;
        i = next - 1;
        break;
      }
    }
  }
  if (run == 0) {
    out.append(s);
  } else if (run < n) {
    out.append(s.sliced(run));
  }
}

}  // namespace

namespace {

// ---- the reader ------------------------------------------------------------------------------

const QString kErrTagNotClosed = u"タグが閉じていません"_qs;
const QString kErrEndTagMismatch = u"終了タグが一致しません("_qs;
const QString kErrBadNesting = u"XMLのネスト構造が異常です"_qs;
const QString kErrStrayGreater = u"予期しない位置に>が存在します"_qs;

// The reader reads the code units of a decoded text (char16_t) or the bytes of UTF-8 (char8_t).
// Everything the markup is made of is ASCII, which is one unit in either, and a byte of 80 or
// above (a part of any other character) stands above every unit the reader looks for, as any
// other character does in a text: both read the same tags where the same characters stand.
template <typename U>
using TUnits = std::basic_string_view<U>;

template <typename U>
inline qsizetype SizeOf(TUnits<U> s) {
  return static_cast<qsizetype>(s.size());
}

template <typename U>
TUnits<U> TrimLowUnits(TUnits<U> s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= 0x20) ++b;
  while (e > b && s[e - 1] <= 0x20) --e;
  return s.substr(b, e - b);
}

// ---- scanning ----
// Each search looks at a register of units at a time (eight code units, or sixteen bytes) while
// they lie inside the text, then unit by unit.

#if defined(__SSE2__)
// The SSE2 steps on units of either width.
template <typename U>
struct TUnitLanes {
  static constexpr int kLanes = 16 / static_cast<int>(sizeof(U));
  static __m128i All(int c) {
    if constexpr (sizeof(U) == 1) {
      return _mm_set1_epi8(static_cast<char>(c));
    } else {
      return _mm_set1_epi16(static_cast<short>(c));
    }
  }
  static __m128i Load(const U* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static __m128i Equal(__m128i a, __m128i b) {
    if constexpr (sizeof(U) == 1) {
      return _mm_cmpeq_epi8(a, b);
    } else {
      return _mm_cmpeq_epi16(a, b);
    }
  }
  // The lanes at or below c.
  static __m128i AtMost(__m128i units, __m128i c) {
    const __m128i over = sizeof(U) == 1 ? _mm_subs_epu8(units, c) : _mm_subs_epu16(units, c);
    return Equal(over, _mm_setzero_si128());
  }
  // One bit a byte of the lanes marked; the lane of a bit.
  static unsigned Marks(__m128i lanes) { return static_cast<unsigned>(_mm_movemask_epi8(lanes)); }
  static int LaneOf(unsigned marks) { return __builtin_ctz(marks) / static_cast<int>(sizeof(U)); }
};
#endif

// The first unit at or after p above U+0020, or the end.
template <typename U>
inline const U* SkipLow(const U* p, const U* end) {
#if defined(__SSE2__)
  using L = TUnitLanes<U>;
  const __m128i space = L::All(0x20);
  for (; p + L::kLanes <= end; p += L::kLanes) {
    const unsigned low = L::Marks(L::AtMost(L::Load(p), space));
    if (low != 0xFFFF) return p + L::LaneOf(~low);
  }
#endif
  while (p < end && *p <= 0x20) ++p;
  return p;
}

// The first '<' or '>' at or after p, or the end.
template <typename U>
inline const U* FindAngle(const U* p, const U* end) {
#if defined(__SSE2__)
  using L = TUnitLanes<U>;
  const __m128i lt = L::All('<');
  const __m128i gt = L::All('>');
  for (; p + L::kLanes <= end; p += L::kLanes) {
    const __m128i units = L::Load(p);
    const unsigned hit = L::Marks(_mm_or_si128(L::Equal(units, lt), L::Equal(units, gt)));
    if (hit != 0) return p + L::LaneOf(hit);
  }
#endif
  while (p < end && *p != U('<') && *p != U('>')) ++p;
  return p;
}

// The first unit at or after index k of s that is not above '>' (a candidate end of a name), or
// `length`.
template <typename U>
inline qsizetype SkipAboveGreater(const U* s, qsizetype k, qsizetype length) {
#if defined(__SSE2__)
  using L = TUnitLanes<U>;
  const __m128i greater = L::All('>');
  for (; k + L::kLanes <= length; k += L::kLanes) {
    const unsigned stop = L::Marks(L::AtMost(L::Load(s + k), greater));
    if (stop != 0) return k + L::LaneOf(stop);
  }
#endif
  while (k < length && s[k] > U('>')) ++k;
  return k;
}

// How many units at the start of s[0, n) stand above '&' (no blank, tab or '&' among them), in
// steps of a register: a multiple of its units, the rest left to the caller.
template <typename U>
inline qsizetype UnitsAboveAmp(const U* s, qsizetype n) {
  qsizetype i = 0;
#if defined(__SSE2__)
  using L = TUnitLanes<U>;
  const __m128i amp = L::All('&');
  for (; i + L::kLanes <= n; i += L::kLanes)
    if (L::Marks(L::AtMost(L::Load(s + i), amp)) != 0) break;
#endif
  return i;
}

// The index of the first c in [from, to) of s, or to when there is none (a vectorised search).
inline qsizetype FindUnit(const char16_t* s, qsizetype from, qsizetype to, char16_t c) {
  const qsizetype at = QStringView(s + from, to - from).indexOf(QChar(c));
  return at < 0 ? to : from + at;
}

inline qsizetype FindUnit(const char8_t* s, qsizetype from, qsizetype to, char8_t c) {
  if (from >= to) return to;
  const void* at = std::memchr(s + from, c, static_cast<size_t>(to - from));
  return at == nullptr ? to : static_cast<const char8_t*>(at) - s;
}

// ---- the names of the process ----
// Element names met by any parse, each made once for the whole process and shared by every tree
// that has it: a name costs no allocation after the first document that had it, and the nodes of
// all trees that bear a name share one text (compared, mostly, by its address). Parses on any
// thread ask; up to a bound, so that a damaged or hostile file cannot fill the memory with names
// (past it, a new name is made per parse as before).
class TZrXmlNameTable {
 public:
  static constexpr qsizetype kLongestName = 128;
  static constexpr size_t kMostNames = 8192;

  // The shared text of the name, or a null text when the name is too long or the table is full.
  static QString Find(QStringView name) {
    if (name.size() > kLongestName) return QString();
    static TZrXmlNameTable* const table = new TZrXmlNameTable;  // never destroyed: used to the end
    const std::u16string_view key(name.utf16(), static_cast<size_t>(name.size()));
    const std::lock_guard<std::mutex> lock(table->FLock);
    if (const auto found = table->FNames.find(key); found != table->FNames.end()) return Lasting(found->second);
    if (table->FNames.size() >= kMostNames) return QString();
    QString made = name.toString();
    // The key is the stored text itself: its characters stay where they are while it is held.
    const std::u16string_view stored(reinterpret_cast<const char16_t*>(made.constData()), key.size());
    return Lasting(table->FNames.emplace(stored, made).first->second);
  }

 private:
  // A text of the table as a view of its characters: the table keeps them to the end of the
  // process, so the nodes that bear the name copy and let it go without counting.
  static QString Lasting(const QString& kept) { return QString::fromRawData(kept.constData(), kept.size()); }

  std::mutex FLock;
  std::unordered_map<std::u16string_view, QString> FNames;
};

// Four bytes a step, then the rest; the high bits are folded down at the end, as the low ones
// pick the slot.
std::uint32_t UnitsHash(const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes;
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  }
  if (i < bytes) {  // one to seven bytes left
    std::uint64_t word = 0;
    if (bytes >= 8) {
      std::memcpy(&word, p + bytes - 8, 8);  // the last eight bytes, again in part
    } else {
      std::memcpy(&word, p + i, bytes - i);
    }
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
  }
  h ^= h >> 32;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 29;
  return static_cast<std::uint32_t>(h);
}

// Reads a text (U = char16_t) or UTF-8 bytes (U = char8_t) into the children of a node.
template <typename U>
class TZrXmlReader {
  using TView = TUnits<U>;
  static constexpr bool kBytes = std::is_same_v<U, char8_t>;

 public:
  // A text: `buffer`, held by this reader alone (no other text shares its characters), which the
  // texts of the nodes are made views of. `nodes`: the most nodes the text can make.
  TZrXmlReader(TZrXmlNode& document, QString&& buffer, qsizetype nodes)
    requires(!kBytes)
      : FDocument(document),
        FText(std::move(buffer)),
        FChars(reinterpret_cast<const char16_t*>(FText.constData())),
        FLength(FText.size()),
        FEnd(FChars + FLength),
        FNodes(nodes) {
    Begin(nodes);
  }
  // UTF-8: the bytes from `from` on (a NUL after them); the texts of the nodes are decoded into
  // one buffer, a unit for each byte at most, and made views of it.
  TZrXmlReader(TZrXmlNode& document, QByteArray&& bytes, qsizetype from, qsizetype nodes)
    requires(kBytes)
      : FDocument(document),
        FBytes(std::move(bytes)),
        FChars(reinterpret_cast<const char8_t*>(FBytes.constData()) + from),
        FLength(FBytes.size() - from),
        FEnd(FChars + FLength),
        FNodes(nodes) {
    FText = QString(FLength + 1, Qt::Uninitialized);
    FOut = reinterpret_cast<char16_t*>(FText.data());
    FOutRoom = FLength + 1;
    Begin(nodes);
  }
  ~TZrXmlReader() {
    ReturnViewCounts();
    FNames.InUse = false;
    // A document of very many names or of names the process does not keep (a damaged or
    // hostile one) leaves none of them behind.
    if (FNames.HasOwn || FNames.Texts.size() > TZrXmlNameTable::kMostNames) FNames = TNameCache();
  }
  TZrXmlReader(const TZrXmlReader&) = delete;
  TZrXmlReader& operator=(const TZrXmlReader&) = delete;

  // Throws false after recording one of the four parse errors; the nodes read so far are in
  // the tree then too.
  void Run() {
    FOpen.emplace_back(&FDocument, 0, -1);
    try {
      ReadAll();
    } catch (bool) {
      CloseAll();
      EndViews();
      throw;
    }
    CloseAll();
    EndViews();
  }

 private:
  void Begin(qsizetype nodes) {
    // A document has a few hundred names at most; the table grows should it have more.
    FNames.InUse = true;
    if (FNames.Slots.empty()) {
      FNames.Texts.reserve(256);
      FNames.Slots.assign(512, -1);
    }
    if constexpr (!kBytes) FViewEnds.reserve(static_cast<size_t>(std::min<qsizetype>(nodes, 1 << 16)));
    // The views are counted as holders of the buffer all at once (see View).
    FText.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(kViewCounts);
    FViewCountsLeft = kViewCounts;
  }

  void ReadAll() {
    TZrXmlNode* current = &FDocument;
    const U* p = FChars;
    for (;;) {
      // Character data up to the next tag: leading blanks and line ends (mostly all there is),
      // then the trimmed text, which may not hold a '>'.
      p = SkipLow(p, FEnd);
      if (p == FEnd) return;  // character data after the last tag is dropped; open elements are not reported
      if (*p != U('<')) {
        const U* first = p;
        p = FindAngle(p, FEnd);
        if (p == FEnd) return;
        if (*p == U('>')) Fail(kErrStrayGreater);
        const U* last = p - 1;  // the last unit above U+0020 (there is one: `first`)
        while (*last <= 0x20) --last;
        AppendCharacterData(current, TView(first, static_cast<size_t>(last + 1 - first)));
      }
      const qsizetype lt = p - FChars;
      qsizetype gt = 0;
      // Mostly the end tag of the current element, exactly as it was opened.
      qsizetype nameSize = -1;
      if (FChars[lt + 1] == U('/') && current != &FDocument &&
          (nameSize = EndTagNameSize(lt, FOpen.back().NameEntry)) >= 0) {
        if (current->Parent == nullptr) Fail(kErrBadNesting);
        gt = lt + 2 + nameSize;
        Close();
        current = current->Parent;
        p = FChars + gt + 1;
        continue;
      }
      TView name, attributes;
      if (!SplitPlainTag(lt, gt, name, attributes)) {
        gt = ReadTag(lt);
        SplitTag(lt, gt - lt + 1, name, attributes);
      }
      TZrXmlNode* next = HandleTag(current, lt, gt - lt + 1, name, attributes);
      p = FChars + gt + 1;
      if (next == current->Parent && next != nullptr) {
        Close();
      } else if (next != current) {
        // Mostly an element of a text alone, closed at once: read whole here.
        if (const U* after = ReadLeaf(next, p)) {
          p = after;
          continue;
        }
        FOpen.emplace_back(next, FPending.size(), FOpenedName);
      }
      current = next;
    }
  }

  // The element just opened at p (its name FOpenedName), when what follows is character data
  // (or none) and its own end tag: takes the text, and returns where the end tag ends. Null,
  // having changed nothing, for anything else, which the loop then reads.
  const U* ReadLeaf(TZrXmlNode* node, const U* p) {
    const U* text = SkipLow(p, FEnd);
    const U* lt = text;
    if (text != FEnd && *text != U('<')) lt = FindAngle(text, FEnd);
    if (lt == FEnd || *lt != U('<') || lt[1] != U('/')) return nullptr;
    const qsizetype n = EndTagNameSize(lt - FChars, FOpenedName);
    if (n < 0) return nullptr;
    if (lt != text) {
      const U* last = lt - 1;  // the last unit above U+0020 (there is one: `text`)
      while (*last <= 0x20) --last;
      AppendCharacterData(node, TView(text, static_cast<size_t>(last + 1 - text)));
    }
    return lt + 3 + n;
  }

  // ---- texts as views of the buffer ----
  // A text of a node is a view of the buffer (the text itself, or the units decoded from the
  // bytes): it shares the buffer's characters and counts as one of its holders, so the buffer
  // lives as long as any text made of it (a copy of such a text taken out of the tree included),
  // and changing one copies it first, as for any shared text. Every view ends in a NUL like any
  // text: a decoded one at once, one of a text once the parse is over, when the unit after each
  // view (the <, >, / or blank that ended it, which no other view holds) is overwritten.
  // The views are counted as holders in advance, by a number no parse reaches, and what was not
  // used is given back at the end: one count for all instead of one for each.
  static constexpr int kViewCounts = 1 << 30;

  QString View(TView part) {
    const qsizetype n = SizeOf(part);
    if (n == 0) return QString();
    char16_t* first;
    qsizetype units;
    if constexpr (kBytes) {
      // (the room always suffices: each view's bytes are followed by one of their own)
      if (FOutUsed + n + 1 > FOutRoom) return Decoded(part);
      first = FOut + FOutUsed;
      units = DecodePiece(part.data(), n, first);
      first[units] = 0;
      FOutUsed += units + 1;
    } else {
      first = const_cast<char16_t*>(part.data());
      units = n;
      FViewEnds.push_back(first + n);
    }
    QString::DataPointer& whole = FText.data_ptr();
    if (FViewCountsLeft > 0) {
      --FViewCountsLeft;
    } else {
      whole.d_ptr()->ref();
    }
    return QString(QString::DataPointer(whole.d_ptr(), first, units));
  }
  void EndViews() {
    if constexpr (!kBytes) {
      for (char16_t* end : FViewEnds) *end = 0;
      FViewEnds.clear();
    }
  }
  void ReturnViewCounts() {
    if (FViewCountsLeft > 0) FText.data_ptr().d_ptr()->ref_.fetchAndAddOrdered(-FViewCountsLeft);
    FViewCountsLeft = 0;
  }

  // The n bytes at p decoded to `out` (room for n units); the units written. Most texts of a
  // document are ASCII (numbers, codes, dates), widened here sixteen at a time; from the first
  // other byte on (a cut after an ASCII byte leaves every character whole) the codec decodes.
  static qsizetype DecodePiece(const char8_t* p, qsizetype n, char16_t* out) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      if (_mm_movemask_epi8(bytes) != 0) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; i < n && p[i] < 0x80; ++i) out[i] = p[i];
    if (i == n) return n;
    return i + ZrDecodeUtf8Into(reinterpret_cast<const char*>(p + i), n - i, out + i);
  }

  // The text of units: a copy, or the decoded bytes.
  static QString Decoded(TView part) {
    const qsizetype n = SizeOf(part);
    if constexpr (kBytes) {
      QString text(n, Qt::Uninitialized);
      text.resize(DecodePiece(part.data(), n, reinterpret_cast<char16_t*>(text.data())));
      return text;
    } else {
      return QString(reinterpret_cast<const QChar*>(part.data()), n);
    }
  }

  // When the tag at lt (a "</") is "</" name ">" with exactly the units the name of `entry` was
  // read from: their number; else -1.
  qsizetype EndTagNameSize(qsizetype lt, std::int32_t entry) const {
    if (entry < 0) return -1;
    const auto& key = FNames.Texts[static_cast<size_t>(entry)].Key;
    const qsizetype n = static_cast<qsizetype>(key.size());
    if (lt + 2 + n >= FLength || FChars[lt + 2 + n] != U('>')) return -1;
    return ZrSameUnits(key.data(), FChars + lt + 2, n) ? n : -1;
  }

  // True when `name` (of an end tag) is the name of the current element: the units it was read
  // from, or (names whose bytes differ where they do not decode, or the document) the same text.
  bool IsCurrentName(const TZrXmlNode* current, TView name) const {
    const std::int32_t entry = FOpen.back().NameEntry;
    if (entry >= 0) {
      if (IsKey(entry, name)) return true;
      if constexpr (!kBytes) return false;
    }
    const QString text = Decoded(name);
    return current->Name.size() == text.size() &&
           ZrSameUnits(reinterpret_cast<const char16_t*>(current->Name.constData()),
                       reinterpret_cast<const char16_t*>(text.constData()), text.size());
  }

  // The children of the open elements wait in FPending until their parent closes, and then move
  // into its list at once, at their number: no list grows child by child.
  void Close() {
    // (field by field: a copy of the whole entry would wait on the stores that made it)
    TZrXmlNode* const node = FOpen.back().Node;
    const size_t firstPending = FOpen.back().FirstPending;
    FOpen.pop_back();
    const auto first = FPending.begin() + static_cast<std::ptrdiff_t>(firstPending);
    if (first == FPending.end()) return;
    TZrXmlNodeList& children = node->Children;
    children.reserve(children.size() + static_cast<size_t>(FPending.end() - first));
    children.insert(children.end(), std::make_move_iterator(first), std::make_move_iterator(FPending.end()));
    FPending.erase(first, FPending.end());
    // As AddChild leaves it: the document's iteration was at the end, every other node is new.
    if (node == &FDocument) FDocument.ResetIteration();
  }
  void CloseAll() {
    while (!FOpen.empty()) Close();
  }

  [[noreturn]] static void Fail(const QString& message) {
    AddError(message, QString(), QString());
    throw false;
  }

  // Collapses each run of blanks and tabs of the (trimmed) chunk to its first character,
  // unescapes it and appends it to the node's text.
  void AppendCharacterData(TZrXmlNode* node, TView chunk) {
    const U* p = chunk.data();
    const qsizetype n = SizeOf(chunk);
    bool collapse = false;
    bool hasAmp = false;
    for (qsizetype i = UnitsAboveAmp(p, n); i < n; ++i) {
      const U c = p[i];
      if (c > U('&')) continue;  // (above every unit looked for: most of them)
      if (c == U('&')) {
        hasAmp = true;
      } else if (i > 0 && IsBlankOrTab(c) && IsBlankOrTab(p[i - 1])) {
        collapse = true;
      }
    }
    // Mostly the node's only chunk, as it stands: a view of the buffer.
    if (!collapse && !hasAmp && node->Text.isEmpty()) {
      node->Text = View(chunk);
      return;
    }
    // (blanks, tabs and '&' are ASCII: decoded first, the chunk has them where its bytes had)
    if constexpr (kBytes) {
      const QString decoded = Decoded(chunk);
      AppendCharacterText(node, decoded, collapse, hasAmp);
    } else {
      AppendCharacterText(node, QStringView(chunk.data(), n), collapse, hasAmp);
    }
  }

  // The rest of AppendCharacterData, on the chunk's characters; `collapse` and `hasAmp` tell
  // whether it holds a run of blanks and tabs and an '&'.
  static void AppendCharacterText(TZrXmlNode* node, QStringView chunk, bool collapse, bool hasAmp) {
    const char16_t* p = chunk.utf16();
    const qsizetype n = chunk.size();
    QString collapsed;
    QStringView data = chunk;
    if (collapse) {
      collapsed.reserve(n);
      for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && IsBlankOrTab(p[i]) && IsBlankOrTab(p[i - 1])) continue;
        collapsed.append(QChar(p[i]));
      }
      data = collapsed;
    }
    // The node's first chunk: made in one piece, at its size.
    if (node->Text.isEmpty()) {
      if (hasAmp) {
        QString text;
        text.reserve(data.size());
        AppendUnescaped(text, data);
        node->Text = std::move(text);
      } else if (collapse) {
        node->Text = std::move(collapsed);
      } else {
        node->Text = data.toString();
      }
      return;
    }
    // A later chunk (text beside child elements). The text so far may be a view of the buffer,
    // so the joined text is made anew, at its size.
    QString joined;
    joined.reserve(node->Text.size() + data.size());
    joined.append(node->Text);
    if (hasAmp) {
      AppendUnescaped(joined, data);
    } else {
      joined.append(data);
    }
    node->Text = std::move(joined);
  }

  // The common tag at lt, in one pass: a name without quotes, then either the > or a blank or
  // tab and the rest of the tag. False for anything else (comments, declarations, markup, a
  // quote in the name, a NUL), which the general path reads.
  bool SplitPlainTag(qsizetype lt, qsizetype& gt, TView& name, TView& attributes) const {
    const U second = FChars[lt + 1];
    if (second == U('!') || second == U('?')) return false;
    const qsizetype start = second == U('/') ? lt + 2 : lt + 1;
    qsizetype k = SkipAboveGreater(FChars, start, FLength);
    for (;; ++k) {
      const U c = FChars[k];
      if (c > U('>')) continue;
      if (c == U('>') || c == U(' ') || c == U('\t')) break;
      if (c == U('"') || c == U('\'') || c == 0) return false;
    }
    name = TView(FChars + start, static_cast<size_t>(k - start));
    if (FChars[k] == U('>')) {
      gt = k;
      attributes = TView();
      return true;
    }
    // No quote or > before k: the tag closes at the first > outside a quoted part after it.
    gt = CloseOfQuotedTag(k - 1, FindUnit(FChars, k, FLength, U('>')));
    attributes = TrimLowUnits(TView(FChars + k, static_cast<size_t>(gt - k)));
    return true;
  }

  // From the < at p, the index of the > that closes the tag.
  qsizetype ReadTag(qsizetype p) const {
    const bool comment =
        p + 3 < FLength && FChars[p + 1] == U('!') && FChars[p + 2] == U('-') && FChars[p + 3] == U('-');
    // Most tags hold no quote before their first >: that > closes them.
    const qsizetype gt = FindUnit(FChars, p + 1, FLength, U('>'));
    if (gt == FLength) Fail(kErrTagNotClosed);
    if (!comment) return CloseOfQuotedTag(p, gt);
    U quote = 0;
    for (qsizetype q = p + 1; q < FLength; ++q) {
      const U c = FChars[q];
      if (c == U('>')) {
        if (quote == 0) return q;
        // A comment also ends at --> inside a quoted part.
        if (comment && q - p >= 6 && FChars[q - 1] == U('-') && FChars[q - 2] == U('-')) return q;
      } else if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == U('"') || c == U('\'')) {
        quote = c;
      }
    }
    Fail(kErrTagNotClosed);
  }

  // The > that closes the tag at p (not a comment), the first > being at gt: the first > outside
  // a quoted part, skipping from each opening quote straight to its closing one.
  qsizetype CloseOfQuotedTag(qsizetype p, qsizetype gt) const {
    if (gt == FLength) Fail(kErrTagNotClosed);
    qsizetype q = p + 1;
    for (;;) {
      const qsizetype doubleQuote = FindUnit(FChars, q, gt, U('"'));
      const qsizetype open = FindUnit(FChars, q, doubleQuote, U('\''));  // a ' before it, or doubleQuote
      if (open == gt) return gt;
      const qsizetype close = FindUnit(FChars, open + 1, FLength, FChars[open]);
      if (close == FLength) Fail(kErrTagNotClosed);
      q = close + 1;
      if (gt < q) {
        gt = FindUnit(FChars, q, FLength, U('>'));
        if (gt == FLength) Fail(kErrTagNotClosed);
      }
    }
  }

  // Splits the tag at [p, p + len) into its name and its (trimmed) attribute text.
  void SplitTag(qsizetype p, qsizetype len, TView& name, TView& attributes) const {
    const U second = len > 1 ? FChars[p + 1] : 0;
    const qsizetype start = (second == U('!') || second == U('/') || second == U('?')) ? 2 : 1;
    const qsizetype stop = len - 1;  // the >
    qsizetype k = start;
    // The name ends at a blank or a tab. A quoted part that the name opens but does not close
    // would stay open in the written end tag, so such a name ends at that quote instead.
    U quote = 0;
    qsizetype open = -1;
    while (k < stop && !IsBlankOrTab(FChars[p + k])) {
      const U c = FChars[p + k];
      if (quote == 0 && (c == U('"') || c == U('\''))) {
        quote = c;
        open = k;
      } else if (c == quote) {
        quote = 0;
      }
      ++k;
    }
    if (quote != 0) k = open;
    const TView tag(FChars + p, static_cast<size_t>(len));
    name = tag.substr(static_cast<size_t>(start), static_cast<size_t>(k - start));
    attributes = k < stop ? TrimLowUnits(tag.substr(static_cast<size_t>(k), static_cast<size_t>(stop - k))) : TView();
  }

  // ---- the table of names ----
  // Every element name is looked up once per thread, in the names of the process, and shared by
  // every node that has it: a repeated name costs no allocation. Names are mostly found without
  // hashing: each name remembers the name of the sibling that last followed it, and of the first
  // child that last opened under it, which in a file of repeated records is nearly always the
  // next one. A name is known by the units it is read from (decoded once, when it is new).
  struct TKnownText {
    QString Text;
    std::basic_string<U> Key;
    std::uint32_t Hash;
    std::int32_t NextSibling = -1;  // entries; -1 none
    std::int32_t FirstChild = -1;
  };

  static std::uint32_t TextHash(TView text) { return UnitsHash(text.data(), text.size() * sizeof(U)); }

  bool IsKey(std::int32_t entry, TView text) const {
    const auto& key = FNames.Texts[static_cast<size_t>(entry)].Key;
    return key.size() == text.size() && ZrSameUnits(key.data(), text.data(), SizeOf(text));
  }

  // The entry of the text, added when new (open addressing, kept at most half full).
  std::int32_t Intern(TView text) {
    const std::uint32_t hash = TextHash(text);
    size_t mask = FNames.Slots.size() - 1;
    size_t slot = hash & mask;
    while (FNames.Slots[slot] >= 0) {
      const std::int32_t known = FNames.Slots[slot];
      if (FNames.Texts[static_cast<size_t>(known)].Hash == hash && IsKey(known, text)) return known;
      slot = (slot + 1) & mask;
    }
    if ((FNames.Texts.size() + 1) * 2 > FNames.Slots.size()) {
      FNames.Slots.assign(FNames.Slots.size() * 2, -1);
      mask = FNames.Slots.size() - 1;
      for (size_t i = 0; i < FNames.Texts.size(); ++i) {
        size_t to = FNames.Texts[i].Hash & mask;
        while (FNames.Slots[to] >= 0) to = (to + 1) & mask;
        FNames.Slots[to] = static_cast<std::int32_t>(i);
      }
      slot = hash & mask;
      while (FNames.Slots[slot] >= 0) slot = (slot + 1) & mask;
    }
    const auto entry = static_cast<std::int32_t>(FNames.Texts.size());
    QString decoded = Decoded(text);
    QString shared = TZrXmlNameTable::Find(decoded);
    if (shared.isNull()) {
      FNames.HasOwn = true;
      shared = std::move(decoded);
    }
    FNames.Texts.push_back({std::move(shared), std::basic_string<U>(text), hash});
    FNames.Slots[slot] = entry;
    return entry;
  }

  // The name of a new element child of the innermost open element, shared; FOpenedName is left
  // on its entry.
  const QString& ChildName(TView name) {
    TOpenElement& open = FOpen.back();
    std::int32_t guess = open.LastChild >= 0 ? FNames.Texts[static_cast<size_t>(open.LastChild)].NextSibling
                                             : (open.NameEntry >= 0 ? FNames.Texts[static_cast<size_t>(open.NameEntry)].FirstChild
                                                                    : FNames.DocumentFirstChild);
    if (guess < 0 || !IsKey(guess, name)) {
      guess = Intern(name);
      if (open.LastChild >= 0) {
        FNames.Texts[static_cast<size_t>(open.LastChild)].NextSibling = guess;
      } else if (open.NameEntry >= 0) {
        FNames.Texts[static_cast<size_t>(open.NameEntry)].FirstChild = guess;
      } else {
        FNames.DocumentFirstChild = guess;
      }
    }
    open.LastChild = guess;
    FOpenedName = guess;
    return FNames.Texts[static_cast<size_t>(guess)].Text;
  }

  // A new child of the innermost open element, from the parse's blocks; it joins the parent's
  // list when the parent closes.
  TZrXmlNode* NewChild(TZrXmlNode* parent) {
    FPending.push_back(FNodes.NewNode(parent));
    return FPending.back().get();
  }

  // Handles the tag at [p, p + len) split into name and attributes; returns the new current node.
  TZrXmlNode* HandleTag(TZrXmlNode* current, qsizetype p, qsizetype len, TView name, TView attributes) {
    const U second = len > 1 ? FChars[p + 1] : 0;
    if (second == U('/')) {
      if (!IsCurrentName(current, name)) Fail(kErrEndTagMismatch + Decoded(name) + u')');
      // The document node itself is never closed; nor is anything above it.
      if (current == &FDocument || current->Parent == nullptr) Fail(kErrBadNesting);
      return current->Parent;
    }
    if (second == U('!') && len >= 5 && FChars[p + 2] == U('-') && FChars[p + 3] == U('-')) {
      return current;  // a comment
    }
    if (second == U('?')) {
      // The ? before the > closes the declaration. Only a real ? is removed: a declaration
      // that lacks it keeps its last character, so that writing it back (which adds "?>")
      // neither loses a closing quote nor makes a text that no longer parses.
      if (!attributes.empty() && attributes.back() == U('?')) attributes.remove_suffix(1);
      TZrXmlNode* child = NewChild(current);
      child->Name = Decoded(name);
      child->Attribute.Text = View(TrimLowUnits(attributes));
      child->Kind = xkDeclaration;
      return current;
    }
    if (second == U('!')) {
      TZrXmlNode* child = NewChild(current);
      child->Name = Decoded(name);
      child->Attribute.Text = View(attributes);
      child->Kind = xkMarkup;
      return current;
    }
    if (len >= 2 && FChars[p + len - 2] == U('/')) {  // <name ... />: complete
      if (!attributes.empty()) {
        attributes.remove_suffix(1);
        attributes = TrimLowUnits(attributes);
      } else if (!name.empty() && name.back() == U('/')) {
        name.remove_suffix(1);
      }
      TZrXmlNode* child = NewChild(current);
      child->Name = ChildName(name);
      if (!attributes.empty()) child->Attribute.Text = View(attributes);
      return current;
    }
    TZrXmlNode* child = NewChild(current);
    child->Name = ChildName(name);
    if (!attributes.empty()) child->Attribute.Text = View(attributes);
    return child;
  }

  TZrXmlNode& FDocument;
  QByteArray FBytes;  // UTF-8: the bytes read
  QString FText;      // the buffer: the text read, or the units decoded
  const U* FChars;
  qsizetype FLength;
  const U* FEnd;  // (the text ends in a NUL, as every QString and QByteArray does)
  char16_t* FOut = nullptr;  // UTF-8: the buffer's units, FOutUsed of its FOutRoom written
  qsizetype FOutUsed = 0;
  qsizetype FOutRoom = 0;
  int FViewCountsLeft = 0;  // of the counts taken in advance
  TZrXmlNodeMaker FNodes;  // hands the blocks to the nodes when the reader goes
  // The names met, kept from parse to parse on a thread: the documents a thread reads mostly
  // share their names, and which name follows which.
  struct TNameCache {
    std::vector<TKnownText> Texts;   // the names met, in order
    std::vector<std::int32_t> Slots;  // their hash table (-1: a free slot)
    std::int32_t DocumentFirstChild = -1;
    bool InUse = false;   // (a parse within a parse would take a table of its own)
    bool HasOwn = false;  // holds a name the process does not keep
  };
  static thread_local TNameCache tNames;
  TNameCache FOwnNames;
  TNameCache& FNames = tNames.InUse ? FOwnNames : tNames;
  std::int32_t FOpenedName = -1;  // the entry of the name of the element last opened
  struct TOpenElement {
    // (made in place: a copy right after the stores of its fields would wait on them)
    TOpenElement(TZrXmlNode* node, size_t firstPending, std::int32_t nameEntry)
        : Node(node), FirstPending(firstPending), NameEntry(nameEntry) {}
    TZrXmlNode* Node;
    size_t FirstPending;         // its first child in FPending
    std::int32_t NameEntry;      // the entry of its name; -1 for the document
    std::int32_t LastChild = -1;  // the entry of the name of its last element child so far
  };
  std::vector<TOpenElement> FOpen;   // the document, then each open element inward
  std::vector<TZrXmlNodePtr> FPending;  // the children of the open elements, in order
  std::vector<char16_t*> FViewEnds;     // a text's views: the unit after each, to become a NUL
};
template <typename U>
thread_local typename TZrXmlReader<U>::TNameCache TZrXmlReader<U>::tNames;

// ---- the writer ------------------------------------------------------------------------------

const QString kCrLf = u"\r\n"_qs;

// Appends to a text whose room grows by doubling, without a call per piece; Finish cuts the text
// to what was written.
class TZrTextSink {
 public:
  explicit TZrTextSink(QString& out) : FOut(out), FUsed(out.size()) { Grow(4096); }
  void append(QStringView s) {
    const qsizetype n = s.size();
    if (FUsed + n > FRoom) Grow(n);
    std::copy(s.utf16(), s.utf16() + n, FData + FUsed);
    FUsed += n;
  }
  void append(char16_t c) {
    if (FUsed + 1 > FRoom) Grow(1);
    FData[FUsed++] = c;
  }
  void Finish() { FOut.resize(FUsed); }

 private:
  void Grow(qsizetype more) {
    FOut.resize(std::max(FOut.size() * 2, FUsed + more + 4096));
    FData = reinterpret_cast<char16_t*>(FOut.data());
    FRoom = FOut.size();
  }
  QString& FOut;
  char16_t* FData = nullptr;
  qsizetype FUsed;
  qsizetype FRoom = 0;
};

class TZrXmlWriter {
 public:
  TZrXmlWriter(TZrTextSink& out, const QString& unit, bool shortEmpty)
      : FOut(out), FUnit(unit), FShortEmpty(shortEmpty) {}

  // Writes one top-level item and everything under it, without recursion.
  void Write(const TZrXmlNode* top) {
    struct Frame {
      const TZrXmlNode* Node;
      size_t Next;
    };
    std::vector<Frame> stack;
    QString indent;  // the indent of the node being opened
    if (Open(top, indent)) {
      stack.push_back({top, 0});
      indent.append(FUnit);
    }
    while (!stack.empty()) {
      Frame& frame = stack.back();
      if (frame.Next < frame.Node->Children.size()) {
        const TZrXmlNode* child = frame.Node->Children[frame.Next++].get();
        if (Open(child, indent)) {  // `frame` is not used after this push
          stack.push_back({child, 0});
          indent.append(FUnit);
        }
      } else {
        indent.chop(FUnit.size());
        FOut.append(indent);
        FOut.append(u"</");
        FOut.append(frame.Node->Name);
        FOut.append(u'>');
        FOut.append(kCrLf);
        stack.pop_back();
      }
    }
  }

 private:
  // Writes the start of a node at `indent`; a node without children is written whole. True when
  // the node has children, which the caller then writes and closes.
  bool Open(const TZrXmlNode* node, const QString& indent) {
    FOut.append(indent);
    FOut.append(u'<');
    if (node->Kind == xkMarkup) {
      FOut.append(u'!');
    } else if (node->Kind == xkDeclaration) {
      FOut.append(u'?');
    }
    FOut.append(node->Name);
    if (!node->Attribute.Text.isEmpty()) {
      FOut.append(u' ');
      FOut.append(node->Attribute.Text);
    }
    if (!node->Children.empty()) {
      CloseStartTag(node);
      FOut.append(kCrLf);
      if (!node->Text.isEmpty()) {
        FOut.append(indent);
        FOut.append(FUnit);
        AppendEscaped(FOut, node->Text);
        FOut.append(kCrLf);
      }
      return true;
    }
    if (node->Kind == xkMarkup) {
      FOut.append(u'>');
    } else if (node->Kind == xkDeclaration) {
      FOut.append(u"?>");
    } else if (FShortEmpty && node->Text.isEmpty()) {
      FOut.append(u" />");
    } else {
      CloseStartTag(node);
      AppendEscaped(FOut, node->Text);
      FOut.append(u"</");
      FOut.append(node->Name);
      FOut.append(u'>');
    }
    FOut.append(kCrLf);
    return false;
  }

  // The > of a start tag that an end tag follows. When the tag would end in "/>" (a name ending
  // in '/' without attributes, or attributes ending in '/'), a blank goes before it: "<a/>" and
  // "<a b/>" read back as empty elements.
  void CloseStartTag(const TZrXmlNode* node) {
    const QString& last = node->Attribute.Text.isEmpty() ? node->Name : node->Attribute.Text;
    if (last.endsWith(u'/')) FOut.append(u' ');
    FOut.append(u'>');
  }

  TZrTextSink& FOut;
  const QString& FUnit;
  bool FShortEmpty;
};

}  // namespace

// ---- escaping --------------------------------------------------------------------------------

QString XmlEscape(const QString& text) {
  QString out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

QString XmlUnescape(const QString& text) {
  QString out;
  out.reserve(text.size());
  AppendUnescaped(out, text);
  return out;
}

// ---- TZrXmlAttribute -------------------------------------------------------------------------

TZrXmlAttribute::~TZrXmlAttribute() = default;

bool TZrXmlAttribute::FindAttributeValue(const QString& name, qsizetype& first, qsizetype& end) const {
  const QStringView t(Text);
  const qsizetype n = t.size();
  const qsizetype nameLength = name.size();
  // An item named `name` starts at k when the name is followed by a blank, a tab or '='.
  auto itemAt = [&](qsizetype k) {
    if (k + nameLength >= n) return false;
    const char16_t after = t[k + nameLength].unicode();
    return (after == u' ' || after == u'\t' || after == u'=') && t.sliced(k, nameLength) == name;
  };

  qsizetype candidate = -1;
  if (itemAt(0)) {
    candidate = 0;
  } else {
    char16_t quote = 0;
    for (qsizetype k = 0; k < n; ++k) {
      const char16_t c = t[k].unicode();
      if (quote != 0) {
        if (c == quote && !(k > 0 && t[k - 1] == u'\\')) quote = 0;
      } else if (c == u'"' || c == u'\'') {
        quote = c;
      } else if (IsBlankOrTab(c) && itemAt(k + 1)) {
        candidate = k + 1;
        break;
      }
    }
  }
  if (candidate < 0) return false;

  // The first candidate decides: name, blanks, '=', blanks, a quote, the value, the same quote.
  qsizetype k = candidate + nameLength;
  while (k < n && IsBlankOrTab(t[k].unicode())) ++k;
  if (k >= n || t[k] != u'=') return false;
  ++k;
  while (k < n && IsBlankOrTab(t[k].unicode())) ++k;
  if (k >= n || (t[k] != u'"' && t[k] != u'\'')) return false;
  const QChar quote = t[k];
  const qsizetype close = t.indexOf(quote, k + 1);
  if (close < 0) return false;
  first = k + 1;
  end = close;
  return true;
}

QString TZrXmlAttribute::GetValue(const QString& name) const {
  qsizetype first = 0, end = 0;
  if (!FindAttributeValue(name, first, end)) return QString();
  QString value;
  AppendUnescaped(value, QStringView(Text).sliced(first, end - first));
  return value;
}

void TZrXmlAttribute::SetValue(const QString& name, const QString& value) {
  const QString escaped = XmlEscape(value);
  qsizetype first = 0, end = 0;
  if (FindAttributeValue(name, first, end)) {
    Text.replace(first, end - first, escaped);
    return;
  }
  if (!Text.isEmpty()) Text.append(u' ');
  Text.append(name);
  Text.append(u"=\"");
  Text.append(escaped);
  Text.append(u'"');
}

void TZrXmlAttribute::GetItems(QStringList& list) const {
  const QStringView t(Text);
  const qsizetype n = t.size();
  auto take = [&](qsizetype from, qsizetype to) {
    const QStringView item = TrimLow(t.sliced(from, to - from));
    if (!item.isEmpty()) list.append(item.toString());
  };
  char16_t quote = 0;
  qsizetype start = 0;
  for (qsizetype k = 0; k < n; ++k) {
    const char16_t c = t[k].unicode();
    if (quote != 0) {
      if (c == quote && !(k > 0 && t[k - 1] == u'\\')) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u' ') {
      take(start, k);
      start = k + 1;
    }
  }
  take(start, n);
}

// ---- TZrXmlNode: construction, copying, teardown ---------------------------------------------

TZrXmlNode::~TZrXmlNode() {
  if (!Children.empty()) ZrXmlReleaseNodes(std::move(Children));
}

TZrXmlNode& TZrXmlNode::operator=(const TZrXmlNode& other) {
  if (this == &other) return *this;
  // Everything is read from `other` before the old children go: `other` may lie among them.
  Kind = other.Kind;
  Name = other.Name;
  Text = other.Text;
  Attribute.Text = other.Attribute.Text;
  Parent = other.Parent;
  TZrXmlNodeList shared = other.Children;
  const std::ptrdiff_t position = other.FPosition;
  TZrXmlNodeList old = std::move(Children);
  Children = std::move(shared);
  if (position >= 0 && position < static_cast<std::ptrdiff_t>(Children.size())) {
    FPosition = position;
    FRestarted = false;
  } else {
    FPosition = -1;
    FRestarted = true;
  }
  ZrXmlReleaseNodes(std::move(old));
  return *this;
}

void TZrXmlNode::ReleaseChildren() {
  TZrXmlNodeList old = std::move(Children);
  Children.clear();
  FPosition = -1;  // Restarted stays as it was
  ZrXmlReleaseNodes(std::move(old));
}

// ---- building --------------------------------------------------------------------------------

void TZrXmlNode::NoteAppended() {
  if (FPosition < 0) FRestarted = true;  // at the end: the next NextChild starts over
}

TZrXmlNode* TZrXmlNode::AddChild(const QString& name) {
  TZrXmlNodePtr node = ZrXmlNewNode(this);
  node->Name = name;
  Children.push_back(std::move(node));
  NoteAppended();
  return Children.back().get();
}

TZrXmlNode* TZrXmlNode::AppendChild(TZrXmlNode* node) {
  node->Parent = this;
  TZrXmlNodePtr owner(node);  // on failure the node is destroyed
  Children.push_back(std::move(owner));
  NoteAppended();
  return node;
}

TZrXmlNode* TZrXmlNode::AddCopyOf(const TZrXmlNode* source) {
  if (source == nullptr) return nullptr;
  // The source is listed first, in document order with each node's child count, so that a copy
  // made into the source's own subtree copies the subtree as it stood before the call.
  struct Entry {
    const TZrXmlNode* Source;
    size_t ChildCount;
  };
  std::vector<Entry> order;
  {
    std::vector<const TZrXmlNode*> todo{source};
    while (!todo.empty()) {
      const TZrXmlNode* node = todo.back();
      todo.pop_back();
      order.push_back({node, node->Children.size()});
      for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it) todo.push_back(it->get());
    }
  }
  struct Open {
    TZrXmlNode* Copy;
    size_t Remaining;
  };
  auto copyInto = [](TZrXmlNode* parent, const TZrXmlNode* from) {
    TZrXmlNode* copy = parent->AddChild(from->Name);
    copy->Text = from->Text;
    copy->Attribute.Text = from->Attribute.Text;
    return copy;
  };
  TZrXmlNode* top = copyInto(this, order.front().Source);
  std::vector<Open> open{{top, order.front().ChildCount}};
  for (size_t i = 1; i < order.size(); ++i) {
    while (open.back().Remaining == 0) open.pop_back();
    --open.back().Remaining;
    TZrXmlNode* copy = copyInto(open.back().Copy, order[i].Source);
    open.push_back({copy, order[i].ChildCount});
  }
  return top;
}

// ---- iteration -------------------------------------------------------------------------------

void TZrXmlNode::ResetIteration() {
  FPosition = -1;
  FRestarted = true;
}

TZrXmlNode* TZrXmlNode::NextChild() {
  const auto n = static_cast<std::ptrdiff_t>(Children.size());
  if (FPosition < 0 || FPosition >= n) {
    if (!FRestarted || n == 0) {
      FPosition = -1;
      return nullptr;
    }
    FPosition = 0;
    FRestarted = false;
    return ChildAt(0);
  }
  if (FPosition + 1 < n) return ChildAt(++FPosition);
  FPosition = -1;
  return nullptr;
}

TZrXmlNode* TZrXmlNode::FindFirst(const QString& name) {
  ResetIteration();
  const auto n = static_cast<std::ptrdiff_t>(Children.size());
  for (std::ptrdiff_t j = 0; j < n; ++j) {
    if (ChildAt(j)->Name == name) {
      FPosition = j;
      FRestarted = false;
      return ChildAt(j);
    }
  }
  return nullptr;
}

TZrXmlNode* TZrXmlNode::FindNext() {
  const auto n = static_cast<std::ptrdiff_t>(Children.size());
  if (FPosition < 0 || FPosition >= n) return nullptr;
  const QString& name = ChildAt(FPosition)->Name;
  for (std::ptrdiff_t j = FPosition + 1; j < n; ++j) {
    if (ChildAt(j)->Name == name) {
      FPosition = j;
      return ChildAt(j);
    }
  }
  // Not found: the position moves on by one (to the end after the last child).
  FPosition = FPosition + 1 < n ? FPosition + 1 : -1;
  return nullptr;
}

// ---- document operations ---------------------------------------------------------------------

QString TZrXmlNode::EncodingName(std::int32_t encoding) {
  switch (encoding) {
    case 2: return u"utf-16be"_qs;
    case 3: return u"utf-8"_qs;
    case 4: return u"utf-7"_qs;
    case 5: return u"shift_jis"_qs;
    case 6: return u"jis"_qs;
    case 7: return u"euc_jp"_qs;
    default: return u"utf-16"_qs;
  }
}

QString ZrXmlInputTooLargeMessage() { return u"XMLファイルが大きすぎます(上限64MB)"_qs; }
QString ZrXmlTooManyNodesMessage() { return u"XMLの要素が多すぎます(上限200万個)"_qs; }

namespace {

// An upper bound of the nodes the reader makes of a text: every node starts at a '<' that is
// not the start of an end tag.
qsizetype MostNodesIn(const QString& text) {
  const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
  const qsizetype n = text.size();
  qsizetype count = 0;
  qsizetype i = 0;
#if defined(__SSE2__)
  // Eight code units at a time: a '<' whose next unit is not '/' counts down its lane by one;
  // the lanes are summed before any of them could wrap.
  const __m128i lt = _mm_set1_epi16('<');
  const __m128i slash = _mm_set1_epi16('/');
  while (i + 9 <= n) {
    __m128i lanes = _mm_setzero_si128();
    for (int k = 0; k < 32767 && i + 9 <= n; ++k, i += 8) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
      lanes = _mm_add_epi16(lanes, _mm_andnot_si128(_mm_cmpeq_epi16(next, slash), _mm_cmpeq_epi16(here, lt)));
    }
    alignas(16) std::int16_t sums[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), lanes);
    for (const std::int16_t lane : sums) count -= lane;
  }
#endif
  for (; i < n; ++i)
    if (p[i] == u'<' && (i + 1 >= n || p[i + 1] != u'/')) ++count;
  return count;
}

// The same of UTF-8 bytes.
qsizetype MostNodesIn(const char* p, qsizetype n) {
  qsizetype count = 0;
  for (qsizetype i = FindUnit(reinterpret_cast<const char8_t*>(p), 0, n, u8'<'); i < n;
       i = FindUnit(reinterpret_cast<const char8_t*>(p), i + 1, n, u8'<'))
    if (i + 1 >= n || p[i + 1] != '/') ++count;
  return count;
}

}  // namespace

namespace {

// True when the text is a buffer no other text shares, ending in a NUL: the parse can take it
// over and make the nodes' texts views of it.
bool IsOwnBuffer(QString& text) {
  QString::DataPointer& d = text.data_ptr();
  return d.d_ptr() != nullptr && !d.d_ptr()->isShared() && d.freeSpaceAtEnd() >= 1 && d.data()[d.size] == 0;
}

}  // namespace

bool TZrXmlNode::LoadFromText(const QString& text, std::int32_t encoding) {
  // (shared, not copied: the text may belong to a node released here; copied once it passed the
  // bounds, so that the views of the tree do not hold the caller's text)
  return LoadFromText(QString(text), encoding);
}

bool TZrXmlNode::LoadFromText(QString&& text, std::int32_t encoding) {
  QString source = std::move(text);
  ReleaseChildren();
  Encoding = encoding;
  if (source.isEmpty()) return true;
  // Refused before a single node is made, so an oversized text costs no memory.
  if (source.size() > ZrXmlMaxInputBytes) {
    AddError(ZrXmlInputTooLargeMessage(), QString(), QString());
    return false;
  }
  // A text of no more units than the node bound cannot pass it: its blocks are sized from a guess
  // (real files have one node in about every 30 units), and only a longer text is counted.
  qsizetype nodes = source.size() / 16 + 16;
  if (source.size() > ZrXmlMaxNodes) {
    nodes = MostNodesIn(source);
    if (nodes > ZrXmlMaxNodes) {
      AddError(ZrXmlTooManyNodesMessage(), QString(), QString());
      return false;
    }
  }
  if (!IsOwnBuffer(source)) source = QString(source.constData(), source.size());
  try {
    TZrXmlReader<char16_t>(*this, std::move(source), nodes).Run();
    return true;
  } catch (bool) {
    return false;  // the error is on the error list
  }
}

bool TZrXmlNode::LoadFromUtf8(const QByteArray& bytes, qsizetype from, std::int32_t encoding) {
  QByteArray source = bytes;  // (shared, not copied, as for a text)
  ReleaseChildren();
  Encoding = encoding;
  from = std::clamp<qsizetype>(from, 0, source.size());
  const qsizetype length = source.size() - from;
  if (length == 0) return true;
  if (length > ZrXmlMaxInputBytes) {
    AddError(ZrXmlInputTooLargeMessage(), QString(), QString());
    return false;
  }
  qsizetype nodes = length / 16 + 16;
  if (length > ZrXmlMaxNodes) {
    nodes = MostNodesIn(source.constData() + from, length);
    if (nodes > ZrXmlMaxNodes) {
      AddError(ZrXmlTooManyNodesMessage(), QString(), QString());
      return false;
    }
  }
  // Bytes of another's memory need not end in a NUL: a copy does.
  if (source.data_ptr().d_ptr() == nullptr) source = QByteArray(source.constData(), source.size());
  try {
    TZrXmlReader<char8_t>(*this, std::move(source), from, nodes).Run();
    return true;
  } catch (bool) {
    return false;
  }
}

bool TZrXmlNode::SaveToText(QString& output, const QString& indentUnit, bool shortEmptyElements) {
  IndentUnit = indentUnit;
  ShortEmptyElements = shortEmptyElements;
  output.clear();
  TZrTextSink sink(output);
  TZrXmlWriter writer(sink, IndentUnit, ShortEmptyElements);
  for (const TZrXmlNodePtr& child : Children) writer.Write(child.get());
  sink.Finish();
  return true;
}

void TZrXmlNode::InitDocument(std::int32_t majorVersion, std::int32_t minorVersion, std::int32_t encoding) {
  Encoding = encoding;
  ReleaseChildren();
  TZrXmlNode* declaration = AddChild(u"xml"_qs);
  declaration->Kind = xkDeclaration;
  declaration->Attribute.Text = u"version=\""_qs + QString::number(majorVersion) + u'.' +
                                QString::number(minorVersion) + u"\" encoding=\""_qs +
                                EncodingName(encoding) + u'"';
}

void TZrXmlNode::AddDocType(const QString& dtdFileName, const QString& rootElementName) {
  TZrXmlNode* docType = AddChild(u"DOCTYPE"_qs);
  docType->Kind = xkMarkup;
  docType->Attribute.Text = rootElementName + u" SYSTEM \""_qs + dtdFileName + u'"';
}
