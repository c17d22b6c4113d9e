// The integer power the Lugeon graph's axis steps use (and the windows after it).
#include "Intpower.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(IntegerPower, SquaresInThirtyTwoBits) {
  struct Case {
    int base, exponent, result;
  };
  for (const Case c : {Case{10, 3, 1000}, Case{2, 0, 1}, Case{2, -1, 0}, Case{-3, 3, -27}, Case{2, 31, INT32_MIN},
                       Case{2, 32, 0}, Case{7, 1, 7}})
    EXPECT_EQ(IntPower(c.base, c.exponent), c.result) << c.base << "^" << c.exponent;
}

}  // namespace
