#pragma once
// Shared pieces of the rock form tests: a temporary home with the setting store over the
// build's org folder, enciphered files made on the fly, and a readable form of class lists.

#include "Basicaccessorydata.h"
#include "Basicboringlogappsetting.h"
#include "ZrKnownFolders.h"
#include "ZrPassPhrase.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "Zrcrypt.h"
#include "Rocksoil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

// The bytes enciphered with the key of the rock form file (or with another pass phrase).
inline QByteArray EncipherRockForm(const QByteArray& plain, const QString& passPhrase = QString()) {
  TZrCrypt crypt;
  if (passPhrase.isEmpty()) ZrDeriveFileKey(crypt, TZrPassPhraseKind::RockFormData);
  else crypt.DeriveKey(passPhrase, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128);
  QByteArray out = plain;
  std::uint32_t length = static_cast<std::uint32_t>(out.size());
  crypt.Encrypt(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(out.constData()),
                length, length);
  return out;
}

inline void SetFileTime(const QString& path, const QDateTime& when) {
  const qint64 ms = when.toMSecsSinceEpoch();
  const struct timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000}, {ms / 1000, (ms % 1000) * 1000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

inline void PutFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_TRUE(ZrWriteFileBytes(path, bytes)) << path.toStdString();
}

// The shipped reference file in the build's org folder.
inline QString ShippedRockFormFile() { return ZrTestBinDir() + QStringLiteral("/org/Drillsuite/RockFormData.dat"); }

// One code as text: "-" without a value, the value with "u" after it when the tag is 1 (user).
inline QString CodeText(const TTaggedInt& code) {
  if (code.IsNoValue()) return QStringLiteral("-");
  return QString::number(code.GetValue()) + (code.GetTag() == kTagUser ? QStringLiteral("u") : QString());
}

// "rock,form,mrock,mform|rock,form,mrock,mform" for the entries of a list.
inline QString ListText(const TRockClassList& list) {
  QStringList entries;
  for (int i = 0; i < list.GetCount(); ++i) {
    const TRockClassEntry& e = *list.GetEntry(i);
    entries << QStringList{CodeText(e.Rock), CodeText(e.RockForm), CodeText(e.MetamorphicRock),
                           CodeText(e.MetamorphicRockForm)}.join(u',');
  }
  return entries.join(u'|');
}

// A temporary home, the program folder at the build's bin folder (its org folder holds the
// shipped RockFormData.dat) and the suite's setting store, for the whole test program.
class TRockFormEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    FHome = std::make_unique<TZrTempHome>();
    ZrSetProgramFolder(ZrTestBinDir());
    Store() = std::make_unique<TBoringLogSetting>();
  }
  void TearDown() override {
    Store().reset();
    ZrSetProgramFolder(QString());
    FHome.reset();
  }
  static QString DataFolder() { return TBasicAccessoryDatas::GetDataFolder(false); }
  // Runs the step with no setting store, then makes the store again over the same home.
  template <typename Step>
  static void WithoutStore(Step step) {
    Store().reset();
    step();
    Store() = std::make_unique<TBoringLogSetting>();
  }

 private:
  static std::unique_ptr<TBoringLogSetting>& Store() {
    static std::unique_ptr<TBoringLogSetting> store;
    return store;
  }
  std::unique_ptr<TZrTempHome> FHome;
};
