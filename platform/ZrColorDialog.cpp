/*
 * Answers from the installed hook if there is one, otherwise from Qt's modal dialog, converting
 * the colour both ways.
 */
#include "ZrColorDialog.h"

#include "ZrColor.h"

#include <QColorDialog>

#include <utility>

namespace {
TZrColorDialogHook& Hook() {
  static TZrColorDialogHook hook;
  return hook;
}
}  // namespace

TZrColorDialogHook SetColorDialogHook(TZrColorDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

bool ExecuteColorDialog(QWidget* parent, std::int32_t& color, const QString& caption) {
  if (Hook()) {
    // The hook writes to a copy, so a cancel leaves the caller's colour as it was.
    std::int32_t answer = color;
    if (!Hook()(answer)) return false;
    color = answer;
    return true;
  }
  const QColor chosen = QColorDialog::getColor(ZrColorToQColor(color), parent, caption);
  if (!chosen.isValid()) return false;
  color = ZrColorFromQColor(chosen);
  return true;
}
