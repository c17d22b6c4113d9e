/*
 * Pushes the wait cursor on construction and pops it on destruction, so objects can nest.
 */
#include "Varenwaitcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace varen {

TWaitCursor::TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

TWaitCursor::~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace varen
