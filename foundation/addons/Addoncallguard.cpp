#include "Addoncallguard.h"

#include <QCoreApplication>
#include <QMetaObject>

void PostAddonHostFailure(const std::exception_ptr& error) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  QMetaObject::invokeMethod(application, [error] { std::rethrow_exception(error); }, Qt::QueuedConnection);
}
