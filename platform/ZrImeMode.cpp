#include "ZrImeMode.h"

#include "ZrAdvStringGrid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>

namespace {
void SetOne(QWidget* widget, bool open) {
  if (!widget || widget->testAttribute(Qt::WA_InputMethodEnabled) == open) return;
  widget->setAttribute(Qt::WA_InputMethodEnabled, open);
}

// The grid a widget belongs to: the grid itself, or the grid whose cell area holds the editor.
TAdvStringGrid* GridOf(QWidget* widget) {
  if (auto* grid = qobject_cast<TAdvStringGrid*>(widget)) return grid;
  QWidget* area = widget->parentWidget();
  auto* grid = area ? qobject_cast<TAdvStringGrid*>(area->parentWidget()) : nullptr;
  return grid && grid->viewport() == area && grid->InplaceEditor() == widget ? grid : nullptr;
}
}  // namespace

void ZrSetWidgetImeMode(QWidget* widget, TZrImeMode mode) {
  if (!widget) return;
  const bool open = mode == TZrImeMode::Open;
  SetOne(widget, open);
  if (TAdvStringGrid* grid = GridOf(widget)) {
    grid->setProperty(kZrGridImeOpenProperty, open);
    SetOne(grid, open);
    SetOne(grid->InplaceEditor(), open);
  }
  // The input context reads the attribute of the focus object again.
  if (widget->hasFocus() || (QApplication::focusWidget() && GridOf(QApplication::focusWidget()) == GridOf(widget)))
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

bool ZrSetFocusImeMode(TZrImeMode mode) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  ZrSetWidgetImeMode(focus, mode);
  return true;
}

TZrImeMode ZrWidgetImeMode(const QWidget* widget) {
  return widget && widget->testAttribute(Qt::WA_InputMethodEnabled) ? TZrImeMode::Open : TZrImeMode::Closed;
}
