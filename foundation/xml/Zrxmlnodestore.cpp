#include "Zrxmlnodestore.h"

#include "Zrxmldata.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// A node just made: its count is set, not counted up.
TZrXmlNodePtr::TZrXmlNodePtr(TZrXmlNode* node, TFresh) noexcept : FNode(node) {
  node->FUseCount.store(1, std::memory_order_relaxed);
}

// ---- the blocks of one parse -------------------------------------------------------------------

// The nodes of one parse are carved out of a few large blocks instead of one heap block each.
// Every node is still destroyed when its last pointer goes, but its memory returns only with the
// whole: the blocks live until the last of their nodes is gone.
class TZrXmlNodeStore {
 public:
  explicit TZrXmlNodeStore(std::ptrdiff_t expected)
      : FFirstBlockSize(std::clamp<size_t>(static_cast<size_t>(expected) * (sizeof(TZrXmlNode) + sizeof(TZrXmlNodePtr)),
                                           4096, 8u << 20)) {}
  TZrXmlNodeStore(const TZrXmlNodeStore&) = delete;
  TZrXmlNodeStore& operator=(const TZrXmlNodeStore&) = delete;
  ~TZrXmlNodeStore();

  TZrXmlNodePtr NewNode(TZrXmlNode* parent) {
    void* at = Allocate(sizeof(TZrXmlNode), alignof(TZrXmlNode));
    auto* node = new (at) TZrXmlNode(parent, this);
    ++FMade;
    return TZrXmlNodePtr(node, TZrXmlNodePtr::TFresh{});
  }
  // Memory for a child list: from the blocks while the parse runs (only the parse's thread
  // sees the store then), from the heap afterwards.
  void* AllocateList(size_t bytes) {
    if (FSealed) return ::operator new(bytes);
    return Allocate(bytes, alignof(TZrXmlNodePtr));
  }
  // A list from the blocks goes with them; the blocks do not change once the parse is over,
  // so any thread may ask.
  void DeallocateList(void* list) noexcept {
    const auto at = reinterpret_cast<std::uintptr_t>(list);
    for (size_t i = 0; i < FBlocks.size(); ++i) {
      // (compared as integers: the list may lie in no block at all)
      if (at - reinterpret_cast<std::uintptr_t>(FBlocks[i].get()) < FBlockSizes[i]) return;
    }
    ::operator delete(list);
  }
  // Called once the parse is over (or has failed): from then on the store goes with its last
  // node, or at once when it made none.
  static void Seal(std::unique_ptr<TZrXmlNodeStore> store) noexcept {
    store->FSealed = true;
    if (store->FMade == 0) return;
    // The count of living nodes starts high so that no node released while the parse runs can
    // end it early; the surplus goes here. From here on the nodes own the store.
    TZrXmlNodeStore* shared = store.release();
    Release(shared, kUnsealed - shared->FMade);
  }
  // `count` of the store's nodes are gone.
  static void Release(TZrXmlNodeStore* store, std::int64_t count) noexcept {
    if (store->FLiving.fetch_sub(count, std::memory_order_acq_rel) == count) delete store;
  }

 private:
  static constexpr std::int64_t kUnsealed = std::int64_t(1) << 62;

  void* Allocate(size_t bytes, size_t align) {
    size_t at = (FUsed + align - 1) & ~(align - 1);
    if (!FBlocks.empty() && at + bytes <= FBlockSize) {
      FUsed = at + bytes;
      return FBlocks.back().get() + at;
    }
    return AllocateInNewBlock(bytes);
  }
  void* AllocateInNewBlock(size_t bytes);

  // The first block of the last store to go on this thread, kept for the next parse: a document
  // read after another reuses its memory instead of having the C library map and fault in fresh
  // pages for every file. Up to a bound, so that a huge document's blocks do go.
  // The spare is plain data, usable up to the thread's very end; its closer frees it when the
  // thread's objects go, after which no block is kept (documents of static lifetime may still go
  // later).
  struct TSpareBlock {
    std::byte* Block = nullptr;  // owning (plain data on purpose; see above)
    size_t Size = 0;
  };
  struct TSpareCloser {
    ~TSpareCloser() {
      delete[] tSpare.Block;
      tSpare = {};
      tSpareClosed = true;
    }
  };
  static constexpr size_t kSpareBound = 4u << 20;
  static thread_local TSpareBlock tSpare;
  static thread_local bool tSpareClosed;
  static thread_local TSpareCloser tSpareCloser;

  size_t FFirstBlockSize;
  std::vector<std::unique_ptr<std::byte[]>> FBlocks;  // new[] aligns for any node
  std::vector<size_t> FBlockSizes;                     // of each block
  size_t FBlockSize = 0;                               // of the last block
  size_t FUsed = 0;                                    // of the last block
  std::int64_t FMade = 0;
  bool FSealed = false;
  std::atomic<std::int64_t> FLiving{kUnsealed};
};

thread_local TZrXmlNodeStore::TSpareBlock TZrXmlNodeStore::tSpare;
thread_local bool TZrXmlNodeStore::tSpareClosed = false;
thread_local TZrXmlNodeStore::TSpareCloser TZrXmlNodeStore::tSpareCloser;

void* TZrXmlNodeStore::AllocateInNewBlock(size_t bytes) {
  // One block for the whole document as a rule; should the guess fall short, more of 64 KB.
  size_t size = std::max(bytes, FBlockSize == 0 ? FFirstBlockSize : size_t(65536));
  FBlockSizes.reserve(FBlockSizes.size() + 1);
  FBlocks.reserve(FBlocks.size() + 1);
  if (FBlocks.empty() && tSpare.Block != nullptr && tSpare.Size >= size) {
    FBlocks.emplace_back(std::exchange(tSpare.Block, nullptr));
    size = std::exchange(tSpare.Size, 0);
  } else {
    FBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
  }
  FBlockSizes.push_back(size);
  FBlockSize = size;
  FUsed = bytes;
  return FBlocks.back().get();
}

TZrXmlNodeStore::~TZrXmlNodeStore() {
  if (FBlocks.empty() || FBlockSizes.front() > kSpareBound || tSpareClosed) return;
  if (tSpare.Block != nullptr && tSpare.Size >= FBlockSizes.front()) return;
  (void)&tSpareCloser;  // (made on first use: it frees the spare when the thread ends)
  delete[] tSpare.Block;
  tSpare = {FBlocks.front().release(), FBlockSizes.front()};
}

void* ZrXmlAllocateList(TZrXmlNodeStore* store, std::size_t bytes) {
  return store != nullptr ? store->AllocateList(bytes) : ::operator new(bytes);
}

void ZrXmlDeallocateList(TZrXmlNodeStore* store, void* list) noexcept {
  if (store != nullptr) {
    store->DeallocateList(list);
  } else {
    ::operator delete(list);
  }
}

TZrXmlNodeMaker::TZrXmlNodeMaker(std::ptrdiff_t expected) : FStore(std::make_unique<TZrXmlNodeStore>(expected)) {}

TZrXmlNodeMaker::~TZrXmlNodeMaker() { TZrXmlNodeStore::Seal(std::move(FStore)); }

TZrXmlNodePtr TZrXmlNodeMaker::NewNode(TZrXmlNode* parent) { return FStore->NewNode(parent); }

// ---- counting and releasing --------------------------------------------------------------------

TZrXmlNodePtr ZrXmlNewNode(TZrXmlNode* parent) {
  return TZrXmlNodePtr(new TZrXmlNode(parent), TZrXmlNodePtr::TFresh{});
}

void TZrXmlNodePtr::AddReference(TZrXmlNode* node) noexcept { node->FUseCount.fetch_add(1, std::memory_order_relaxed); }

long TZrXmlNodePtr::use_count() const noexcept {
  return FNode != nullptr ? FNode->FUseCount.load(std::memory_order_relaxed) : 0;
}

namespace {

// Counts down a reference held by the caller: true when it was the last one.
inline bool DropReference(std::atomic<std::int32_t>& count) noexcept {
  // The last owner alone can see 1: nobody else can count up then.
  return count.load(std::memory_order_acquire) == 1 || count.fetch_sub(1, std::memory_order_acq_rel) == 1;
}

// Counts the nodes of one store destroyed in a row and hands the count over at once.
class TZrStoreTally {
 public:
  TZrStoreTally() = default;
  TZrStoreTally(const TZrStoreTally&) = delete;
  TZrStoreTally& operator=(const TZrStoreTally&) = delete;
  ~TZrStoreTally() { Flush(); }
  void Note(TZrXmlNodeStore* store) {
    if (store != FStore) {
      Flush();
      FStore = store;
    }
    ++FCount;
  }
  void Flush() {
    if (FStore != nullptr) TZrXmlNodeStore::Release(FStore, FCount);
    FStore = nullptr;
    FCount = 0;
  }

 private:
  TZrXmlNodeStore* FStore = nullptr;
  std::int64_t FCount = 0;
};

}  // namespace

// A node whose last reference has gone: destroyed (its children released by its destructor);
// the memory of a parse's node goes with its blocks.
void TZrXmlNodePtr::Release(TZrXmlNode* node) noexcept {
  if (!DropReference(node->FUseCount)) return;
  TZrXmlNodeStore* store = node->Store();
  if (store == nullptr) {
    delete node;
    return;
  }
  node->~TZrXmlNode();
  TZrXmlNodeStore::Release(store, 1);
}

// A node is opened only when this walk held its last reference, and its own children then join
// the work list before it is destroyed. A list of a parse's node lies in its blocks, and a node's
// blocks live until the tally is handed over, so every list goes before that.
void ZrXmlReleaseNodes(TZrXmlNodeList&& nodes) noexcept {
  if (nodes.empty()) return;
  std::vector<TZrXmlNode*> work;  // nodes whose reference the walk holds
  work.reserve(nodes.size());
  for (TZrXmlNodePtr& node : nodes)
    if (TZrXmlNode* held = node.Detach()) work.push_back(held);
  { TZrXmlNodeList done = std::move(nodes); }
  TZrStoreTally tally;
  while (!work.empty()) {
    TZrXmlNode* node = work.back();
    work.pop_back();
    if (!work.empty()) {
      // The next node and its texts are mostly not in the cache: ask for them now.
      const TZrXmlNode* next = work.back();
      __builtin_prefetch(next);
      __builtin_prefetch(reinterpret_cast<const char*>(next) + 64);
      __builtin_prefetch(reinterpret_cast<const char*>(next) + 128);
    }
    __builtin_prefetch(node->Text.constData());
    __builtin_prefetch(node->Name.constData());
    if (!DropReference(node->FUseCount)) continue;
    for (TZrXmlNodePtr& child : node->Children)
      if (TZrXmlNode* held = child.Detach()) work.push_back(held);
    node->Children.clear();
    TZrXmlNodeStore* store = node->Store();
    if (store == nullptr) {
      delete node;
    } else {
      node->~TZrXmlNode();
      tally.Note(store);  // the memory stays until the tally is handed over
    }
  }
}
