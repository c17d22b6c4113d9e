#pragma once
// The suite's pseudo-random numbers: one process-wide MT19937 engine, in its standard default
// state (seed 5489) when the program starts. Main thread only.

#include <cstdint>

// Reseeds the engine with the milliseconds since the system started (32 bits).
void SeedRandomFromTickCount();
// Reseeds the engine with a given seed (tests, repeatable runs).
void SeedRandom(std::uint32_t seed);
// A value drawn uniformly from 0 to n, both included; n = 0 gives 0 without drawing, and
// n = 0xFFFFFFFF gives one raw output of the engine.
std::uint32_t RandomUpTo(std::uint32_t n);
