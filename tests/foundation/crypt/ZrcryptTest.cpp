#include "Zrcrypt.h"

#include "ZrTestSupport.h"
#include "Zrjson.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

const unsigned char* Bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }
unsigned char* Bytes(QByteArray& a) { return reinterpret_cast<unsigned char*>(a.data()); }

// Key stream samples of RFC 6229 (section 2): 16 bytes at each offset.
struct KeyStreamCase {
  const char* key;
  int offset;
  const char* stream;
};
// A case by its key and offset in test names and failures (not as the bytes of the struct).
void PrintTo(const KeyStreamCase& c, std::ostream* os) { *os << "key " << c.key << " at " << c.offset; }

class Rc4KeyStream : public ::testing::TestWithParam<KeyStreamCase> {};

TEST_P(Rc4KeyStream, MatchesTheRfcVectors) {
  const KeyStreamCase& c = GetParam();
  const QByteArray key = Hex(c.key);
  QByteArray data(c.offset + 16, '\0');
  ZrRc4Apply(Bytes(key), static_cast<std::size_t>(key.size()), Bytes(data), Bytes(data),
             static_cast<std::size_t>(data.size()));
  EXPECT_EQ(data.mid(c.offset).toHex(), QByteArray(c.stream));
}

INSTANTIATE_TEST_SUITE_P(
    Rfc6229, Rc4KeyStream,
    ::testing::Values(KeyStreamCase{"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
                      KeyStreamCase{"0102030405060708090a0b0c0d0e0f10", 16, "5248c4959014126a6e8a84f11d1a9e1c"},
                      KeyStreamCase{"0102030405060708090a0b0c0d0e0f10", 240, "065902e4b620f6cc36c8589f66432f2b"},
                      KeyStreamCase{"0102030405060708090a0b0c0d0e0f10", 4080, "ff38265c1642c1abe8d3c2fe5e572bf8"},
                      KeyStreamCase{"0102030405060708090a0b0c0d0e0f10", 4096, "a36a4c301ae8ac13610ccbc12256cacc"},
                      KeyStreamCase{"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
                      KeyStreamCase{"0102030405", 768, "eb62638d4f0ba1fe9fca20e05bf8ff2b"}));

TEST(CryptKey, IsSha1OfTheUtf16LittleEndianCodeUnits) {
  // Expected digests computed with Python's hashlib over text.encode("utf-16-le").
  const struct {
    QString phrase;
    const char* key;
  } cases[] = {
      {u"a"_s, "0a04b971b03da607ce6c455184037b66"},
      {u"岩石abc"_s, "a5029c0210e5b3d369e3b717d47f1756"},  // UTF-8 would give bbe5d9f9...
      {u""_s, "da39a3ee5e6b4b0d3255bfef95601890"},
  };
  for (const auto& c : cases) {
    const auto key = ZrCryptKeyOf(c.phrase);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(key.data()), 16).toHex(), QByteArray(c.key))
        << c.phrase.toStdString();
  }
}

// tests/data/crypt/plain.json.rc4 was made by OpenSSL from plain.json (see make-fixture.sh).
const QString kFixturePhrase = u"試験用の合言葉"_s;

TEST(Crypt, DeciphersAndEnciphersTheFileOfAnIndependentTool) {
  const QByteArray plain = ZrReadFileBytes(ZrTestDataPath(u"crypt/plain.json"_s));
  const QByteArray cipher = ZrReadFileBytes(ZrTestDataPath(u"crypt/plain.json.rc4"_s));
  ASSERT_FALSE(plain.isEmpty());
  ASSERT_EQ(plain.size(), cipher.size());

  TZrCrypt crypt;
  ASSERT_TRUE(crypt.DeriveKey(kFixturePhrase, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128));
  QByteArray out(cipher.size(), '\0');
  std::uint32_t length = static_cast<std::uint32_t>(cipher.size());
  ASSERT_TRUE(crypt.Decrypt(Bytes(out), Bytes(cipher), length));
  EXPECT_EQ(length, static_cast<std::uint32_t>(plain.size()));
  EXPECT_EQ(out, plain);
  TZrJsonObject root;  // what the readers do next
  ASSERT_TRUE(root.LoadFromStream(out));
  EXPECT_TRUE(root.IsFileType(u"TEST_TABLE"_s));

  // Each call starts the key stream afresh, so a second call on the same key works alike.
  QByteArray again(plain.size(), '\0');
  length = static_cast<std::uint32_t>(plain.size());
  ASSERT_TRUE(crypt.Encrypt(Bytes(again), Bytes(plain), length, length));
  EXPECT_EQ(again, cipher);
  crypt.Release();
}

TEST(Crypt, RoundTripsInPlaceAndAWrongPhraseGivesOtherBytesOfTheSameLength) {
  QByteArray data = QString(u"&&技師&+123&+456&+&+789&+"_s).toUtf8();
  const QByteArray original = data;
  TZrCrypt crypt;
  ASSERT_TRUE(crypt.DeriveKey(u"phrase"_s, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128));
  std::uint32_t length = static_cast<std::uint32_t>(data.size());
  ASSERT_TRUE(crypt.Encrypt(Bytes(data), Bytes(data), length, length));
  EXPECT_NE(data, original);
  const QByteArray cipher = data;

  TZrCrypt wrong;
  ASSERT_TRUE(wrong.DeriveKey(u"Phrase"_s, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128));
  QByteArray garbled(cipher.size(), '\0');
  ASSERT_TRUE(wrong.Decrypt(Bytes(garbled), Bytes(cipher), length));
  EXPECT_EQ(garbled.size(), original.size());
  EXPECT_NE(garbled, original);

  ASSERT_TRUE(crypt.Decrypt(Bytes(data), Bytes(data), length));
  EXPECT_EQ(data, original);

  // A second derivation on one object replaces the key.
  ASSERT_TRUE(crypt.DeriveKey(u"Phrase"_s, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128));
  QByteArray viaSecond(cipher.size(), '\0');
  ASSERT_TRUE(crypt.Decrypt(Bytes(viaSecond), Bytes(cipher), length));
  EXPECT_EQ(viaSecond, garbled);
}

TEST(Crypt, WithoutAKeyNothingIsTouched) {
  const QByteArray source("secret text");
  auto expectUntouched = [&](TZrCrypt& crypt, const char* what) {
    QByteArray out(source.size(), 'x');
    std::uint32_t length = static_cast<std::uint32_t>(source.size());
    EXPECT_FALSE(crypt.Encrypt(Bytes(out), Bytes(source), length, length)) << what;
    EXPECT_FALSE(crypt.Decrypt(Bytes(out), Bytes(source), length)) << what;
    EXPECT_EQ(out, QByteArray(source.size(), 'x')) << what;
  };
  TZrCrypt never;
  expectUntouched(never, "no DeriveKey");

  const struct {
    std::uint32_t hash, key, flags;
  } refused[] = {
      {0x8003, kZrCalgRc4, kZrKeyLength128},        // another hash
      {kZrCalgSha1, 0x6602, kZrKeyLength128},       // another cipher
      {kZrCalgSha1, kZrCalgRc4, 0x00280000},        // a 40-bit key
      {kZrCalgSha1, kZrCalgRc4, kZrKeyLength128 | 4},  // a salt asked for
  };
  for (const auto& r : refused) {
    TZrCrypt crypt;
    ASSERT_TRUE(crypt.DeriveKey(u"a"_s, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128));
    EXPECT_FALSE(crypt.DeriveKey(u"a"_s, r.hash, r.key, r.flags));
    EXPECT_FALSE(crypt.HasKey());
    expectUntouched(crypt, "failed DeriveKey");
  }

  TZrCrypt released;
  ASSERT_TRUE(released.DeriveKey(u"a"_s, kZrCalgSha1, kZrCalgRc4, kZrKeyLength128));
  released.Release();
  released.Release();
  expectUntouched(released, "after Release");
}

TEST(Crypt, EncryptRefusesAnOutputBufferShorterThanTheData) {
  TZrCrypt crypt;
  ASSERT_TRUE(crypt.DeriveKey(u"a"_s, kZrCalgSha1, kZrCalgRc4, 0));  // 0: the default 128 bits
  const QByteArray source("0123456789");
  QByteArray out(4, 'x');
  std::uint32_t length = static_cast<std::uint32_t>(source.size());
  EXPECT_FALSE(crypt.Encrypt(Bytes(out), Bytes(source), length, 4));
  EXPECT_EQ(out, QByteArray(4, 'x'));
  std::uint32_t empty = 0;
  EXPECT_TRUE(crypt.Encrypt(nullptr, nullptr, empty, 0));
  EXPECT_EQ(empty, 0u);
}

}  // namespace
