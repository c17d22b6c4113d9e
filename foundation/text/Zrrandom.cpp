#include "Zrrandom.h"

#include <ctime>
#include <random>

namespace {
std::mt19937& Engine() {
  static std::mt19937 engine;  // default seed 5489
  return engine;
}
}  // namespace

void SeedRandom(std::uint32_t seed) { Engine().seed(seed); }

void SeedRandomFromTickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const std::uint64_t ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
  SeedRandom(static_cast<std::uint32_t>(ms));
}

std::uint32_t RandomUpTo(std::uint32_t n) {
  if (n == 0xFFFFFFFFu) return static_cast<std::uint32_t>(Engine()());
  if (n == 0) return 0;
  const std::uint64_t range = static_cast<std::uint64_t>(n) + 1;
  // Outputs at or above `limit` fall into the incomplete last block and are drawn again.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % range);
  for (;;) {
    const std::uint64_t x = Engine()();
    if (x < limit) return static_cast<std::uint32_t>(x % range);
  }
}
