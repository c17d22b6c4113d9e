#pragma once
// The code tree of one entry list of a hatch set: the entries arranged by decimal prefixes of
// their nine-digit codes, so that a code without an entry of its own finds the entry of its
// nearest coarser code (531111342 -> 531111000 -> 531110000 -> ... -> 500000000).
//
// Levels 1 to 9 are the positions of the last significant digit (level L divides by 10^(9-L));
// the root has level 0 and code 0. A node with no entry of its own joins a deeper entry to the
// root; it takes an entry of its code and level when one comes later. Nodes are shared by
// copies of a tree; entry pointers point into the list the tree was built from, so a tree is
// valid only while that list is unchanged.

#include "Boringhachdata.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBoringHachTree {
 public:
  std::int32_t level = 0;
  std::uint32_t code = 0;  // codes are compared as unsigned 32-bit numbers
  const TBoringHachItem* entry = nullptr;  // not owned; none for the root and prefix nodes
  std::vector<std::shared_ptr<TBoringHachTree>> children;  // one level deeper, ascending codes

  TBoringHachTree() = default;
  TBoringHachTree(std::int32_t level, std::uint32_t code, const TBoringHachItem* entry);

  // The root of a tree of every entry of the list with a non-zero code. An entry whose code is
  // a multiple of 10^9 has no level below the root and is left out.
  static TBoringHachTree Build(const TBoringHachList& list);
  // Called on the root: the node whose entry answers the code (its own, else its nearest
  // ancestor's), or none.
  const TBoringHachTree* Find(std::int32_t code) const;
  // Places a node below this one (its level must be deeper than this node's).
  void Insert(const std::shared_ptr<TBoringHachTree>& node);

  // The smallest level whose divisor divides the code; 0 for 0 and multiples of 10^9.
  static std::int32_t LevelOf(std::uint32_t code);
  // The code less its remainder by the divisor of the level (0 to 9).
  static std::uint32_t PrefixOf(std::uint32_t code, std::int32_t level);

 private:
  const TBoringHachTree* FindBelow(std::uint32_t code) const;
};
