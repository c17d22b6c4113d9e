#include "ZrPassPhrase.h"

#include "ZrRegistry.h"
#include "Zrcrypt.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Points the user's registry at a fresh folder for one test.
class PassPhraseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    const char* previous = std::getenv("ZR_REGISTRY_HKCU");
    FHadPrevious = previous != nullptr;
    if (FHadPrevious) FPrevious = previous;
    ::setenv("ZR_REGISTRY_HKCU", FDir.path().toLocal8Bit().constData(), 1);
  }
  void TearDown() override {
    if (FHadPrevious)
      ::setenv("ZR_REGISTRY_HKCU", FPrevious.c_str(), 1);
    else
      ::unsetenv("ZR_REGISTRY_HKCU");
  }
  static void WriteOverride(TZrPassPhraseKind kind, const QString& value) {
    TZrRegistry registry(TZrRootKey::CurrentUser);
    ASSERT_TRUE(registry.OpenKey(ZrPassPhraseKey(), true));
    ASSERT_TRUE(registry.WriteString(ZrPassPhraseValueName(kind), value));
  }

  QTemporaryDir FDir;
  bool FHadPrevious = false;
  std::string FPrevious;
};

// The stored files were enciphered under these; changing one makes existing files unreadable.
TEST_F(PassPhraseTest, DefaultsAreThePhrasesTheStoredFilesUse) {
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::EngineerList), u"#kvt!"_s);
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::AgencyCodeTable), u"vuqk"_s);
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::RockFormData), u"vuqk"_s);
}

TEST_F(PassPhraseTest, RegistryValueOverridesOnlyItsOwnKind) {
  WriteOverride(TZrPassPhraseKind::RockFormData, u"新しい言葉"_s);
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::RockFormData), u"新しい言葉"_s);
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::AgencyCodeTable), u"vuqk"_s);
}

TEST_F(PassPhraseTest, EmptyOrNonTextValueFallsBackToTheDefault) {
  WriteOverride(TZrPassPhraseKind::EngineerList, QString());
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::EngineerList), u"#kvt!"_s);
  TZrRegistry registry(TZrRootKey::CurrentUser);
  ASSERT_TRUE(registry.OpenKey(ZrPassPhraseKey(), true));
  ASSERT_TRUE(registry.WriteInteger(ZrPassPhraseValueName(TZrPassPhraseKind::EngineerList), 5));
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::EngineerList), u"#kvt!"_s);
}

TEST_F(PassPhraseTest, PluggedSourceReplacesTheRegistry) {
  WriteOverride(TZrPassPhraseKind::AgencyCodeTable, u"from registry"_s);
  TZrPassPhraseSource previous = SetPassPhraseSource([](TZrPassPhraseKind kind, QString& value) {
    if (kind != TZrPassPhraseKind::AgencyCodeTable) return false;
    value = u"from source"_s;
    return true;
  });
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::AgencyCodeTable), u"from source"_s);
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::RockFormData), u"vuqk"_s);
  SetPassPhraseSource(previous);
  EXPECT_EQ(ZrPassPhrase(TZrPassPhraseKind::AgencyCodeTable), u"from registry"_s);
}

TEST_F(PassPhraseTest, FileKeyIsDerivedFromTheKindsPhrase) {
  WriteOverride(TZrPassPhraseKind::EngineerList, u"試験用の合言葉"_s);
  TZrCrypt byKind, byPhrase;
  ASSERT_TRUE(ZrDeriveFileKey(byKind, TZrPassPhraseKind::EngineerList));
  ASSERT_TRUE(byPhrase.DeriveKey(u"試験用の合言葉"_s, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128));
  QByteArray a(16, '\0'), b(16, '\0');
  std::uint32_t length = 16;
  ASSERT_TRUE(byKind.Encrypt(reinterpret_cast<unsigned char*>(a.data()), reinterpret_cast<const unsigned char*>(a.constData()), length, 16));
  ASSERT_TRUE(byPhrase.Encrypt(reinterpret_cast<unsigned char*>(b.data()), reinterpret_cast<const unsigned char*>(b.constData()), length, 16));
  EXPECT_EQ(a.toHex(), b.toHex());
}

}  // namespace
