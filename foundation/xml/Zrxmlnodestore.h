#pragma once
// Where the nodes of an XML tree live, how their owners count them and how they go.
//
// Why this exists: a parse makes thousands of small nodes in a row, and a document mostly goes
// whole. One heap block per node (and per child list) made the heap the larger part of a parse
// and of a teardown, so the nodes of one parse and their child lists are carved out of a few
// large blocks instead; the blocks go with the last of those nodes, and the first block of a
// parse is kept for the next parse on the same thread. A node's count lives in the node, so a
// pointer to it is one word. Nodes made outside a parse live on the heap, one block each.
//
// Only this unit knows how a node is stored: the tree (Zrxmldata) asks it for nodes and lists
// and hands them back through the pointers and TZrXmlNodeList.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class TZrXmlNode;
class TZrXmlNodeStore;  // the blocks of one parse (defined with the store)
class TZrXmlNodePtr;
template <class T>
class TZrXmlListAllocator;
// The children of a node, in order.
using TZrXmlNodeList = std::vector<TZrXmlNodePtr, TZrXmlListAllocator<TZrXmlNodePtr>>;

// A shared owning pointer to a node, used like std::shared_ptr. Copies on any thread are safe; a
// node goes when its last pointer goes.
class TZrXmlNodePtr {
 public:
  constexpr TZrXmlNodePtr() noexcept = default;
  constexpr TZrXmlNodePtr(std::nullptr_t) noexcept {}
  // Takes over a heap node (new, or from a parse) that no pointer holds yet.
  explicit TZrXmlNodePtr(TZrXmlNode* node) noexcept : FNode(node) {
    if (node != nullptr) AddReference(node);
  }
  TZrXmlNodePtr(const TZrXmlNodePtr& other) noexcept : FNode(other.FNode) {
    if (FNode != nullptr) AddReference(FNode);
  }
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
  friend class TZrXmlNodeStore;
  friend void ZrXmlReleaseNodes(TZrXmlNodeList&& nodes) noexcept;
  friend TZrXmlNodePtr ZrXmlNewNode(TZrXmlNode* parent);
  struct TFresh {};
  // Takes over a node just made, which nothing can see yet: its count is set, not counted up.
  TZrXmlNodePtr(TZrXmlNode* node, TFresh) noexcept;
  // Gives up the node without counting down (the caller takes over the reference).
  TZrXmlNode* Detach() noexcept { return std::exchange(FNode, nullptr); }
  static void AddReference(TZrXmlNode* node) noexcept;
  static void Release(TZrXmlNode* node) noexcept;
  TZrXmlNode* FNode = nullptr;
};

// Memory for a child list: from the blocks of the parse while it runs, from the heap otherwise
// (a null store: the heap).
void* ZrXmlAllocateList(TZrXmlNodeStore* store, std::size_t bytes);
void ZrXmlDeallocateList(TZrXmlNodeStore* store, void* list) noexcept;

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
  explicit TZrXmlListAllocator(TZrXmlNodeStore* store) noexcept : FStore(store) {}
  template <class U>
  TZrXmlListAllocator(const TZrXmlListAllocator<U>& other) noexcept : FStore(other.Store()) {}

  T* allocate(std::size_t n) { return static_cast<T*>(ZrXmlAllocateList(FStore, n * sizeof(T))); }
  void deallocate(T* list, std::size_t) noexcept { ZrXmlDeallocateList(FStore, list); }
  TZrXmlListAllocator select_on_container_copy_construction() const noexcept { return TZrXmlListAllocator(); }
  TZrXmlNodeStore* Store() const noexcept { return FStore; }
  template <class U>
  friend bool operator==(const TZrXmlListAllocator& a, const TZrXmlListAllocator<U>& b) noexcept {
    return a.FStore == b.Store();
  }

 private:
  TZrXmlNodeStore* FStore = nullptr;  // not owning; null: the heap
};

// A new heap node with that parent, held by one pointer.
TZrXmlNodePtr ZrXmlNewNode(TZrXmlNode* parent);

// Releases a list of nodes and every node only they held, without recursion (a document's
// depth is bounded by memory, never by the stack). The list is left empty.
void ZrXmlReleaseNodes(TZrXmlNodeList&& nodes) noexcept;

// Makes the nodes of one parse from its blocks. While the maker lives only its thread uses the
// blocks; when it goes, the blocks belong to the nodes made (they go with the last of them, at
// once when none was made).
class TZrXmlNodeMaker {
 public:
  // `expected`: about how many nodes the parse will make (the first block holds them all, up to
  // a bound).
  explicit TZrXmlNodeMaker(std::ptrdiff_t expected);
  ~TZrXmlNodeMaker();
  TZrXmlNodeMaker(const TZrXmlNodeMaker&) = delete;
  TZrXmlNodeMaker& operator=(const TZrXmlNodeMaker&) = delete;

  // A node of the parse with that parent (its child list in the blocks too), held by one pointer.
  TZrXmlNodePtr NewNode(TZrXmlNode* parent);

 private:
  std::unique_ptr<TZrXmlNodeStore> FStore;
};
