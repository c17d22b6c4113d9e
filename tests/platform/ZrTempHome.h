#pragma once
// A temporary home for one test: HOME, the XDG folders and both registry roots point into a
// fresh temporary folder while the object lives, and are restored afterwards.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class TZrTempHome {
 public:
  TZrTempHome() {
    const QString root = FDir.path();
    Set("HOME", root + QStringLiteral("/home"));
    Set("XDG_CONFIG_HOME", root + QStringLiteral("/home/.config"));
    Set("XDG_DATA_HOME", root + QStringLiteral("/home/.local/share"));
    Set("ZR_REGISTRY_HKCU", root + QStringLiteral("/hkcu"));
    Set("ZR_REGISTRY_HKLM", root + QStringLiteral("/hklm"));
    QDir().mkpath(root + QStringLiteral("/home/.config"));
    // No user-dirs file: documents are $HOME/Documents.
  }
  ~TZrTempHome() {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      if (it->second.has) setenv(it->first.c_str(), it->second.value.c_str(), 1);
      else unsetenv(it->first.c_str());
    }
  }
  TZrTempHome(const TZrTempHome&) = delete;
  TZrTempHome& operator=(const TZrTempHome&) = delete;

  QString Root() const { return FDir.path(); }
  QString Home() const { return FDir.path() + QStringLiteral("/home"); }
  QString Hkcu() const { return FDir.path() + QStringLiteral("/hkcu/registry.txt"); }
  QString Hklm() const { return FDir.path() + QStringLiteral("/hklm/registry.txt"); }

 private:
  struct Saved {
    bool has = false;
    std::string value;
  };
  void Set(const char* name, const QString& value) {
    Saved s;
    if (const char* old = std::getenv(name)) {
      s.has = true;
      s.value = old;
    }
    FSaved.emplace_back(name, s);
    setenv(name, value.toLocal8Bit().constData(), 1);
  }
  QTemporaryDir FDir;
  std::vector<std::pair<std::string, Saved>> FSaved;
};
