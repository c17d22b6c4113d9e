/*
 * Stores the tag as a qlonglong variant, so that writing and reading agree whatever the width of
 * intptr_t.
 */
#include "ZrControlTag.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr const char* kTagProperty = "Tag";
}

std::intptr_t ZrControlTag(const QObject* control) {
  if (!control) return 0;
  const QVariant value = control->property(kTagProperty);
  bool ok = false;
  // An unset property yields an invalid variant, which clears ok.
  const qlonglong tag = value.toLongLong(&ok);
  return ok ? static_cast<std::intptr_t>(tag) : 0;
}

void ZrSetControlTag(QObject* control, std::intptr_t tag) {
  if (!control) return;
  control->setProperty(kTagProperty, QVariant::fromValue(static_cast<qlonglong>(tag)));
}
