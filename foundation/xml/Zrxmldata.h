#pragma once
// The in-memory XML document: a tree of TZrXmlNode, its attribute text, the escaping of the
// five predefined entities, the parser (LoadFromText) and the writer (SaveToText).
//
// A root node (default constructor, usually held by value) stands for a whole document; every
// other node lives on the heap and is owned by its parent through counted pointers (the nodes of
// one parse share a few large blocks, which go when the last of those nodes goes). Attribute
// texts are held escaped, exactly as they stand in a start tag; element texts unescaped.
// The model never touches bytes: loaders decode a file and pass the text with the encoding code
// they used, savers encode the text of SaveToText by the root's Encoding.
//
// Every walk over a tree (parse, write, deep copy, teardown) is iterative, so the depth of a
// document is bounded by memory only, never by the stack.

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// ---- size bounds -----------------------------------------------------------------------------

// Real documents are under a megabyte with a few thousand nodes; these bounds are far above
// that and keep a damaged or hostile file from taking the machine's memory. The file loaders
// refuse a file over ZrXmlMaxInputBytes before reading it; LoadFromText refuses, before making
// any node, a text of more characters or one that could make more than ZrXmlMaxNodes nodes
// (more '<' than that outside end tags), each with its own error record.
inline constexpr qsizetype ZrXmlMaxInputBytes = 64 * 1024 * 1024;
inline constexpr qsizetype ZrXmlMaxNodes = 2'000'000;
// The error records' messages for an input over each bound.
QString ZrXmlInputTooLargeMessage();
QString ZrXmlTooManyNodesMessage();

// ---- attribute text and escaping -------------------------------------------------------------

// Replaces & < > " ' by the five predefined entities.
QString XmlEscape(const QString& text);
// Replaces the five predefined entities by their characters. A name must be followed by at
// least one more character to count; a semicolon directly after it is consumed. Anything else
// (numeric references, other case, a name ending the text) is copied as it stands.
QString XmlUnescape(const QString& text);

// The attributes of a node: one text of name="value" items as they stand in a start tag after
// the name, values held escaped. Names compare exactly.
class TZrXmlAttribute {
 public:
  TZrXmlAttribute() = default;
  TZrXmlAttribute(const TZrXmlAttribute&) = default;
  TZrXmlAttribute& operator=(const TZrXmlAttribute&) = default;
  ~TZrXmlAttribute();

  // The unescaped value of the first item of that name; empty when there is none or when its
  // value is malformed (no equals sign, no quote).
  QString GetValue(const QString& name) const;
  // Escapes the value and puts it between the quotes of the item of that name, or appends
  // name="value" (after one blank when the text is not empty).
  void SetValue(const QString& name, const QString& value);
  // Appends every item of the text, trimmed, to the list (existing entries stay).
  void GetItems(QStringList& list) const;

  QString Text;

 private:
  // Finds the value of the first candidate item named `name`: [first, end) between its quotes.
  bool FindAttributeValue(const QString& name, qsizetype& first, qsizetype& end) const;
};

// ---- nodes -----------------------------------------------------------------------------------

enum TZrXmlNodeKind : std::int32_t {
  xkElement = 0,      // elements, and every node made by AddChild/AddCopyOf/the constructors
  xkDeclaration = 1,  // <?...?>
  xkMarkup = 2,       // <!...> other than a comment, e.g. the DOCTYPE line
};

class TZrXmlNode;
class TZrXmlNodeArena;

// A shared owning pointer to a node, used like std::shared_ptr: the count lives in the node, so
// a pointer is one word and a node made by the parser costs no block of its own. Copies on any
// thread are safe; a node goes when its last pointer goes.
class TZrXmlNodePtr {
 public:
  constexpr TZrXmlNodePtr() noexcept = default;
  constexpr TZrXmlNodePtr(std::nullptr_t) noexcept {}
  // Takes over a heap node (new, or from a parse) that no pointer holds yet.
  explicit TZrXmlNodePtr(TZrXmlNode* node) noexcept;
  TZrXmlNodePtr(const TZrXmlNodePtr& other) noexcept;
  TZrXmlNodePtr(TZrXmlNodePtr&& other) noexcept : FNode(std::exchange(other.FNode, nullptr)) {}
  TZrXmlNodePtr& operator=(const TZrXmlNodePtr& other) noexcept {
    TZrXmlNodePtr(other).swap(*this);
    return *this;
  }
  TZrXmlNodePtr& operator=(TZrXmlNodePtr&& other) noexcept {
    TZrXmlNodePtr(std::move(other)).swap(*this);
    return *this;
  }
  ~TZrXmlNodePtr() {
    if (FNode != nullptr) Release(FNode);
  }

  TZrXmlNode* get() const noexcept { return FNode; }
  TZrXmlNode* operator->() const noexcept { return FNode; }
  TZrXmlNode& operator*() const noexcept { return *FNode; }
  explicit operator bool() const noexcept { return FNode != nullptr; }
  long use_count() const noexcept;
  void reset() noexcept { TZrXmlNodePtr().swap(*this); }
  void swap(TZrXmlNodePtr& other) noexcept { std::swap(FNode, other.FNode); }
  friend bool operator==(const TZrXmlNodePtr& a, const TZrXmlNodePtr& b) noexcept { return a.FNode == b.FNode; }
  friend bool operator==(const TZrXmlNodePtr& a, std::nullptr_t) noexcept { return a.FNode == nullptr; }

 private:
  friend class TZrXmlNode;
  friend class TZrXmlNodeArena;
  struct TFresh {};
  // Takes over a node just made, which nothing can see yet: its count is set, not counted up.
  TZrXmlNodePtr(TZrXmlNode* node, TFresh) noexcept;
  // Gives up the node without counting down (the caller takes over the reference).
  TZrXmlNode* Detach() noexcept { return std::exchange(FNode, nullptr); }
  static void Release(TZrXmlNode* node) noexcept;
  TZrXmlNode* FNode = nullptr;
};

// The blocks of a parse hold its nodes' child lists too; a list made or grown anywhere else lives
// on the heap. (Defined with the parse.)
void* ZrXmlAllocateList(TZrXmlNodeArena* arena, std::size_t bytes);
void ZrXmlDeallocateList(TZrXmlNodeArena* arena, void* list, std::size_t bytes) noexcept;

// The allocator of child lists. A list keeps the allocator it was made with (assignment moves
// the elements, not the memory; lists are not swapped), and a copy of a list lives on the heap.
template <class T>
class TZrXmlListAllocator {
 public:
  using value_type = T;
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::false_type;
  using propagate_on_container_swap = std::false_type;
  using is_always_equal = std::false_type;

  TZrXmlListAllocator() noexcept = default;
  explicit TZrXmlListAllocator(TZrXmlNodeArena* arena) noexcept : FArena(arena) {}
  template <class U>
  TZrXmlListAllocator(const TZrXmlListAllocator<U>& other) noexcept : FArena(other.Arena()) {}

  T* allocate(std::size_t n) { return static_cast<T*>(ZrXmlAllocateList(FArena, n * sizeof(T))); }
  void deallocate(T* list, std::size_t n) noexcept { ZrXmlDeallocateList(FArena, list, n * sizeof(T)); }
  TZrXmlListAllocator select_on_container_copy_construction() const noexcept { return TZrXmlListAllocator(); }
  TZrXmlNodeArena* Arena() const noexcept { return FArena; }
  template <class U>
  friend bool operator==(const TZrXmlListAllocator& a, const TZrXmlListAllocator<U>& b) noexcept {
    return a.FArena == b.Arena();
  }

 private:
  TZrXmlNodeArena* FArena = nullptr;  // null: the heap
};

using TZrXmlNodeList = std::vector<TZrXmlNodePtr, TZrXmlListAllocator<TZrXmlNodePtr>>;

class TZrXmlNode {
 public:
  // A root node: stands for a document (Parent null, IndentUnit empty, Encoding 1).
  TZrXmlNode() = default;
  // A detached node with that parent (may be null), for building a subtree apart.
  explicit TZrXmlNode(TZrXmlNode* parent) : Parent(parent) {}
  // Releases the children (iteratively: only into those whose last owner goes).
  virtual ~TZrXmlNode();

  TZrXmlNode(const TZrXmlNode&) = delete;
  // Copies kind, name, text, attribute text and Parent and shares the other's children; the
  // document settings are not copied; the iteration position is taken over by index.
  TZrXmlNode& operator=(const TZrXmlNode& other);

  // Building; each returns the node added. The iteration position stays on the same child
  // index, or, when it was at the end, moves to the new end and restarts.
  TZrXmlNode* AddChild(const QString& name);
  // Takes over a heap node that no shared pointer holds yet and makes this node its Parent.
  TZrXmlNode* AppendChild(TZrXmlNode* node);
  // A deep copy of the source (as it stood before the call), every copied node of kind 0.
  TZrXmlNode* AddCopyOf(const TZrXmlNode* source);

  // Iteration and lookup by exact name.
  void ResetIteration();
  TZrXmlNode* NextChild();
  TZrXmlNode* FindFirst(const QString& name);
  TZrXmlNode* FindNext();
  // The iteration position: a child index, or -1 at the end. Setting a child index leaves the
  // iteration as FindFirst leaves it on finding that child; setting -1 leaves it as FindNext
  // leaves it after the last child (no restart). Returns the child at the new position or null.
  std::ptrdiff_t IterationIndex() const { return FPosition; }
  TZrXmlNode* SetIterationIndex(std::ptrdiff_t index);

  // Document operations (on a root node).
  // Parses `text` (already decoded with `encoding`) into the children of this node. False on a
  // parse error (recorded in the error list) or any other failure; the children read so far stay.
  // A text over the size bounds above is refused with its own record.
  bool LoadFromText(const QString& text, std::int32_t encoding);
  // Writes the children of this node, one item a line, CR LF line ends, indented by nesting.
  bool SaveToText(QString& output, const QString& indentUnit, bool shortEmptyElements);
  // Sets Encoding, drops all children and adds <?xml version="M.m" encoding="..."?>.
  void InitDocument(std::int32_t majorVersion, std::int32_t minorVersion, std::int32_t encoding);
  // Adds <!DOCTYPE root SYSTEM "file">.
  void AddDocType(const QString& dtdFileName, const QString& rootElementName);

  // The declaration name of an encoding code ("utf-16" for codes outside 1..7).
  static QString EncodingName(std::int32_t encoding);

  // (in an order that leaves no gaps: a parse makes one node an element)
  QString Name;
  QString Text;  // unescaped
  TZrXmlAttribute Attribute;
  TZrXmlNode* Parent = nullptr;  // not owning
  TZrXmlNodeList Children;
  std::int32_t Kind = xkElement;

  // Document settings (meaningful on a root).
  std::int32_t Encoding = 1;
  QString IndentUnit;
  bool ShortEmptyElements = false;

 private:
  friend class TZrXmlNodePtr;
  friend class TZrXmlNodeArena;
  void ReleaseChildren();
  void NoteAppended();
  TZrXmlNode* ChildAt(std::ptrdiff_t index) const { return Children[static_cast<size_t>(index)].get(); }
  // Counts down a reference held by the caller: true when it was the last one.
  bool DropReference() noexcept {
    // The last owner alone can see 1: nobody else can count up then.
    return FUseCount.load(std::memory_order_acquire) == 1 ||
           FUseCount.fetch_sub(1, std::memory_order_acq_rel) == 1;
  }
  // A node of a parse: it and its child list live in the parse's blocks.
  TZrXmlNode(TZrXmlNode* parent, TZrXmlNodeArena* arena)
      : Parent(parent), Children(TZrXmlListAllocator<TZrXmlNodePtr>(arena)), FArena(arena) {}
  // Destroys a node whose last reference has gone, its children released without recursion.
  static void Destroy(TZrXmlNode* node) noexcept;
  static void ReleaseNodes(TZrXmlNodeList&& nodes) noexcept;

  bool FRestarted = true;                  // the next NextChild returns the first child
  std::atomic<std::int32_t> FUseCount{0};  // the pointers that hold this node
  std::ptrdiff_t FPosition = -1;           // child index, or -1 for the end
  TZrXmlNodeArena* FArena = nullptr;       // the parse's blocks it lives in, or null (new)
};

inline TZrXmlNodePtr::TZrXmlNodePtr(TZrXmlNode* node) noexcept : FNode(node) {
  if (node != nullptr) node->FUseCount.fetch_add(1, std::memory_order_relaxed);
}
inline TZrXmlNodePtr::TZrXmlNodePtr(const TZrXmlNodePtr& other) noexcept : FNode(other.FNode) {
  if (FNode != nullptr) FNode->FUseCount.fetch_add(1, std::memory_order_relaxed);
}
inline TZrXmlNodePtr::TZrXmlNodePtr(TZrXmlNode* node, TFresh) noexcept : FNode(node) {
  node->FUseCount.store(1, std::memory_order_relaxed);
}
inline void TZrXmlNodePtr::Release(TZrXmlNode* node) noexcept {
  if (node->DropReference()) TZrXmlNode::Destroy(node);
}
inline long TZrXmlNodePtr::use_count() const noexcept {
  return FNode != nullptr ? FNode->FUseCount.load(std::memory_order_relaxed) : 0;
}
