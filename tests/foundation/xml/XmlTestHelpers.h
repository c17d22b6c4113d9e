#pragma once
// Helpers shared by the XML tests: a readable dump of a tree and a structural comparison.

#include "Zrxmldata.h"

#include <QString>

#include <utility>
#include <vector>

// One line per node: depth, kind, name, [attribute text], {text}; children in order.
inline QString DumpTree(const TZrXmlNode& root) {
  QString out;
  std::vector<std::pair<const TZrXmlNode*, int>> todo;
  for (auto it = root.Children.rbegin(); it != root.Children.rend(); ++it) todo.push_back({it->get(), 0});
  while (!todo.empty()) {
    auto [node, depth] = todo.back();
    todo.pop_back();
    out += QString(depth * 2, u' ') + QString::number(node->Kind) + u' ' + node->Name + u" ["_qs +
           node->Attribute.Text + u"] {"_qs + node->Text + u"}\n"_qs;
    for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it) todo.push_back({it->get(), depth + 1});
  }
  return out;
}

// Names of the children, joined by commas.
inline QString ChildNames(const TZrXmlNode& node) {
  QStringList names;
  for (const auto& child : node.Children) names << child->Name;
  return names.join(u',');
}
