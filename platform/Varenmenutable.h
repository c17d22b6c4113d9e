#pragma once
// A main menu built from one table of rows and its handlers connected in one place. A row
// names its parent ("" for the menu bar), its item name (the action's object name), caption,
// shortcut and handler. A row that other rows name as their parent is a sub-menu; a row whose
// name or caption is "-" is a separator, kept under its name when it has one of its own. Every
// menu, sub-menu, item and named separator is kept in the window's map under its name.

#include <QAction>
#include <QObject>
#include <QString>

#include <cstddef>
#include <map>
#include <vector>

class QAction;
class QMenuBar;

namespace varen {

// A row of the table without its handler.
struct TMenuEntry {
  const char16_t* Parent;
  const char16_t* Name;
  const char16_t* Caption;
  const char16_t* Shortcut;
};

// A row of a window's table: a handler of the window, or none (the command is not connected
// here).
template <class TForm>
struct TMenuRow {
  const char16_t* Parent;
  const char16_t* Name;
  const char16_t* Caption;
  const char16_t* Shortcut;
  void (TForm::*Handler)();
};

// Builds the rows under bar in table order; a row's parent comes before it.
void BuildMenu(QMenuBar* bar, const std::vector<TMenuEntry>& rows, std::map<QString, QAction*>& items);

template <class TForm, std::size_t N>
void BuildMenu(QMenuBar* bar, const TMenuRow<TForm> (&rows)[N], std::map<QString, QAction*>& items) {
  std::vector<TMenuEntry> entries;
  entries.reserve(N);
  for (const TMenuRow<TForm>& row : rows) entries.push_back({row.Parent, row.Name, row.Caption, row.Shortcut});
  BuildMenu(bar, entries, items);
}

// Connects every row's handler to its item's triggered signal, in the form's context.
template <class TForm, std::size_t N>
void ConnectMenu(TForm* form, const TMenuRow<TForm> (&rows)[N], const std::map<QString, QAction*>& items) {
  for (const TMenuRow<TForm>& row : rows) {
    if (!row.Handler) continue;
    const auto handler = row.Handler;
    QObject::connect(items.at(QString::fromUtf16(row.Name)), &QAction::triggered, form,
                     [form, handler] { (form->*handler)(); });
  }
}

}  // namespace varen
