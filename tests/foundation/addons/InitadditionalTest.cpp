#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "Initadditional.h"

namespace {

std::uint8_t ByteOf(std::uint32_t v, int shift) { return static_cast<std::uint8_t>((v >> shift) & 0xFFu); }

TEST(AddOnHandshake, ChallengeAndCheckValueCarryTheDrawnBytesInTheirPlaces) {
  const std::uint32_t challenge = MakeAddOnChallenge(0xA1, 0xB2, 0xC3, 0xD4);
  EXPECT_EQ(challenge, 0xA1C3B2D4u);
  const std::uint32_t check = AddOnCheckValue(challenge);
  EXPECT_EQ(ByteOf(check, 0), AddOnMix(0xD4, 0xB2));
  EXPECT_EQ(ByteOf(check, 8), AddOnMix(0xC3, 0xA1));
  EXPECT_EQ(check >> 16, 0u);
}

TEST(AddOnHandshake, EveryAnswerOfAnAddOnIsAcceptedWhateverItsFreeByte) {
  std::mt19937 engine(12345);
  for (int i = 0; i < 2000; ++i) {
    const std::uint32_t challenge = engine();
    const auto freeByte = static_cast<std::uint8_t>(engine());
    const std::uint32_t answer = AnswerAddOnChallenge(challenge, freeByte);
    ASSERT_TRUE(IsAddOnAnswerValid(challenge, answer)) << std::hex << challenge;
    EXPECT_EQ(ByteOf(answer, 8), freeByte);
    // Two answers that differ only in bits 8-15 (each with its own bits 24-31) both pass.
    const auto other = static_cast<std::uint8_t>(freeByte ^ 0x5A);
    EXPECT_TRUE(IsAddOnAnswerValid(challenge, AnswerAddOnChallenge(challenge, other)));
  }
}

TEST(AddOnHandshake, AnswerWithAnyCheckedByteAlteredIsRefused) {
  struct Case {
    const char* what;
    std::uint32_t flip;
  };
  const Case cases[] = {
      {"bits 0-7", 0x00000001u},
      {"bits 16-23", 0x00800000u},
      {"bits 24-31", 0x10000000u},
      // Bits 8-15 alone changed: bits 24-31 no longer follow them.
      {"bits 8-15 without 24-31", 0x00000100u},
  };
  std::mt19937 engine(777);
  for (const Case& c : cases) {
    int refused = 0;
    for (int i = 0; i < 500; ++i) {
      const std::uint32_t challenge = engine();
      const std::uint32_t answer = AnswerAddOnChallenge(challenge, static_cast<std::uint8_t>(engine()));
      if (!IsAddOnAnswerValid(challenge, answer ^ c.flip)) ++refused;
    }
    // Changing a byte that enters a check is always caught, except where M happens to give the
    // same byte for the altered free byte (bits 8-15), which must stay rare.
    if (c.flip == 0x00000100u) EXPECT_GT(refused, 450) << c.what;
    else EXPECT_EQ(refused, 500) << c.what;
  }
}

TEST(AddOnHandshake, MixDependsOnBothArguments) {
  int differentForSecond = 0;
  int differentForFirst = 0;
  for (int a = 0; a < 256; ++a) {
    if (AddOnMix(static_cast<std::uint8_t>(a), 0x00) != AddOnMix(static_cast<std::uint8_t>(a), 0x01)) ++differentForSecond;
    if (AddOnMix(static_cast<std::uint8_t>(a), 0x33) != AddOnMix(static_cast<std::uint8_t>(a ^ 0x40), 0x33)) ++differentForFirst;
  }
  EXPECT_EQ(differentForSecond, 256);
  EXPECT_GT(differentForFirst, 200);
}

}  // namespace
