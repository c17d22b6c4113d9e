#pragma once
// What the benches of windows and settings share: the one application of the process, on the
// offscreen platform, and a private home, so that a bench never reads or writes the user's
// settings.

#include <QApplication>
#include <QByteArray>
#include <QString>

// The process's application: made at the first call (named `name`), or the one already made.
inline QApplication& ZrBenchApplication(const char* name) {
  if (auto* made = qobject_cast<QApplication*>(QCoreApplication::instance())) return *made;
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(name), nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return *new QApplication(argc, argv);
}

// Home, configuration, data and both registry trees under `root`.
inline void ZrUseBenchHome(const QString& root) {
  qputenv("HOME", (root + "/home").toUtf8());
  qputenv("XDG_CONFIG_HOME", (root + "/home/.config").toUtf8());
  qputenv("XDG_DATA_HOME", (root + "/home/.local/share").toUtf8());
  qputenv("ZR_REGISTRY_HKCU", (root + "/hkcu").toUtf8());
  qputenv("ZR_REGISTRY_HKLM", (root + "/hklm").toUtf8());
}
