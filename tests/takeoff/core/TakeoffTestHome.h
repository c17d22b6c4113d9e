#pragma once
// A temporary home for the take-off tests: the registry, the per-user folders and the suite's
// setting store live in a fresh folder, and every message is recorded instead of shown.

#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrTempHome.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class TTakeoffHome : public ::testing::Test {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    FMessages.Clear();
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }

  // A file of the given bytes under the temporary home.
  QString WriteFile(const QString& name, const QByteArray& bytes) const {
    const QString path = FHome.Root() + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
  }

  TZrMessageRecorder FMessages;
  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
};
