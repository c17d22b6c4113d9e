#include "Zrtextutil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every length up to past the widest step, the two runs alike and then apart at each place: the
// comparison must see a difference wherever it stands, in units of either width.
template <typename U>
void CheckEveryLengthAndPlace() {
  for (qsizetype n = 0; n <= 40; ++n) {
    std::vector<U> a(static_cast<size_t>(n) + 1), b(static_cast<size_t>(n) + 1);
    for (qsizetype i = 0; i < n; ++i) a[size_t(i)] = b[size_t(i)] = U(0x41 + i % 26 + (sizeof(U) > 1 ? 0x3000 : 0x80));
    a[size_t(n)] = U(1);  // a difference just past the runs is not looked at
    EXPECT_TRUE(ZrSameUnits(a.data(), b.data(), n)) << n;
    for (qsizetype at = 0; at < n; ++at) {
      std::vector<U> c = b;
      c[size_t(at)] = U(c[size_t(at)] ^ U(sizeof(U) > 1 ? 0x0100 : 0x01));
      EXPECT_FALSE(ZrSameUnits(a.data(), c.data(), n)) << n << " at " << at;
    }
  }
}

}  // namespace

TEST(SameUnits, SeesADifferenceAtEveryPlaceOfEveryLength) {
  CheckEveryLengthAndPlace<char16_t>();
  CheckEveryLengthAndPlace<char8_t>();
}
