#include "Boringhachtree.h"

#include <array>

namespace {

constexpr std::array<std::uint32_t, 10> kLevelDivisors = {
    1000000000u, 100000000u, 10000000u, 1000000u, 100000u, 10000u, 1000u, 100u, 10u, 1u,
};

}  // namespace

TBoringHachTree::TBoringHachTree(std::int32_t level, std::uint32_t code, const TBoringHachItem* entry)
    : level(level), code(code), entry(entry) {}

std::int32_t TBoringHachTree::LevelOf(std::uint32_t code) {
  for (std::size_t i = 0; i < kLevelDivisors.size(); ++i)
    if (code % kLevelDivisors[i] == 0) return static_cast<std::int32_t>(i);
  return 9;  // not reached: every code is a multiple of 1
}

std::uint32_t TBoringHachTree::PrefixOf(std::uint32_t code, std::int32_t level) {
  const std::uint32_t divisor = kLevelDivisors[static_cast<std::size_t>(level)];
  return code - code % divisor;
}

TBoringHachTree TBoringHachTree::Build(const TBoringHachList& list) {
  TBoringHachTree root;
  for (const TBoringHachItem& item : list) {
    const auto code = static_cast<std::uint32_t>(item.code);
    if (code == 0) continue;
    const std::int32_t level = LevelOf(code);
    if (level == 0) continue;  // a multiple of 10^9: no place below the root
    root.Insert(std::make_shared<TBoringHachTree>(level, code, &item));
  }
  return root;
}

void TBoringHachTree::Insert(const std::shared_ptr<TBoringHachTree>& node) {
  const std::int32_t childLevel = level + 1;
  if (node->level <= level || childLevel > 9) return;  // no place below this node
  if (node->level == childLevel) {
    for (auto it = children.begin(); it != children.end(); ++it) {
      if ((*it)->code > node->code) {
        children.insert(it, node);
        return;
      }
      if ((*it)->code == node->code) {
        if (!(*it)->entry) (*it)->entry = node->entry;  // the earlier entry of the list wins
        return;
      }
    }
    children.push_back(node);
    return;
  }
  const std::uint32_t prefix = PrefixOf(node->code, childLevel);
  for (auto it = children.begin(); it != children.end(); ++it) {
    if ((*it)->code > prefix) {
      auto between = std::make_shared<TBoringHachTree>(childLevel, prefix, nullptr);
      between->Insert(node);
      children.insert(it, between);
      return;
    }
    if ((*it)->code == prefix) {
      (*it)->Insert(node);
      return;
    }
  }
  auto between = std::make_shared<TBoringHachTree>(childLevel, prefix, nullptr);
  between->Insert(node);
  children.push_back(between);
}

const TBoringHachTree* TBoringHachTree::Find(std::int32_t code) const {
  const auto wanted = static_cast<std::uint32_t>(code);
  if (level == 0 && this->code == 0) {
    for (const auto& child : children)
      if (const TBoringHachTree* found = child->FindBelow(wanted)) return found;
    return nullptr;
  }
  return FindBelow(wanted);
}

const TBoringHachTree* TBoringHachTree::FindBelow(std::uint32_t wanted) const {
  if (code == wanted && entry) return this;
  if (PrefixOf(wanted, level) != code) return nullptr;
  for (const auto& child : children)
    if (const TBoringHachTree* found = child->FindBelow(wanted)) return found;
  return entry ? this : nullptr;
}
