#pragma once
// A temporary home with a setting store, a program folder with its org folder and, on request,
// a shared folder, for the tests of the master lists and the agency code tables.

#include "Basicaccessorydata.h"
#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrPassPhrase.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrcrypt.h"
#include "Zrerror.h"
#include "Zrsavebytempfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class MasterFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    FProgram = FHome.Root() + u"/program"_s;
    QDir().mkpath(Org());
    ZrSetProgramFolder(FProgram);
    FStore = std::make_unique<TBoringLogSetting>();
    GetSharedFolder() = QString();
    ClearErrors();
  }
  void TearDown() override {
    SetSaveStepHook({});
    GetSharedFolder() = QString();
    FStore.reset();
    ZrSetProgramFolder(QString());
    ClearErrors();
  }

  QString Org() const { return FProgram + u"/org/Drillsuite"_s; }
  QString Personal(const QString& name) const { return TBasicAccessoryDatas::GetDataFolder(false) + u'/' + name; }
  QString Shared(const QString& name) const { return FShared + u'/' + name; }
  QString Defaults(const QString& name) const { return FStore->GetDefaultDataFolder() + u'/' + name; }
  // Sets up a shared folder for the rest of the test.
  void UseSharedFolder() {
    FShared = FHome.Root() + u"/shared"_s;
    QDir().mkpath(FShared);
    GetSharedFolder() = FShared;
  }
  static void Put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(ZrWriteFileBytes(path, bytes)) << path.toStdString();
  }
  // RC4 under the key of a pass phrase (enciphering and deciphering alike).
  static QByteArray Rc4(const QString& passPhrase, QByteArray bytes) {
    const auto key = ZrCryptKeyOf(passPhrase);
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    ZrRc4Apply(key.data(), key.size(), data, data, static_cast<std::size_t>(bytes.size()));
    return bytes;
  }
  // Makes the next saves fail at their last rename, as a locked or read-only target would.
  static void FailSaves() {
    SetSaveStepHook([](TZrSaveStep step) { return step != TZrSaveStep::RenameTempToTarget; });
  }

  TZrTempHome FHome;
  QString FProgram;
  QString FShared;
  std::unique_ptr<TBoringLogSetting> FStore;
};
