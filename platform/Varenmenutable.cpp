#include "Varenmenutable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace varen {

void BuildMenu(QMenuBar* bar, const std::vector<TMenuEntry>& rows, std::map<QString, QAction*>& items) {
  std::map<QString, QMenu*> menus;
  for (const TMenuEntry& row : rows) {
    const QString parent = QString::fromUtf16(row.Parent);
    const QString name = QString::fromUtf16(row.Name);
    const QString caption = QString::fromUtf16(row.Caption);
    if (parent.isEmpty()) {
      QMenu* menu = bar->addMenu(caption);
      menu->setObjectName(name);
      menus[name] = menu;
      items[name] = menu->menuAction();
      continue;
    }
    QMenu* menu = menus.at(parent);
    if (name == u"-"_s || caption == u"-"_s) {
      QAction* separator = menu->addSeparator();
      if (name != u"-"_s) items[name] = separator;
      continue;
    }
    const bool hasChildren = std::any_of(rows.begin(), rows.end(),
                                         [&](const TMenuEntry& r) { return QString::fromUtf16(r.Parent) == name; });
    if (hasChildren) {
      QMenu* sub = menu->addMenu(caption);
      sub->setObjectName(name);
      menus[name] = sub;
      items[name] = sub->menuAction();
      continue;
    }
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    const QString shortcut = QString::fromUtf16(row.Shortcut);
    if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
    items[name] = action;
  }
}

}  // namespace varen
