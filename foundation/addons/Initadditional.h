#pragma once
// The challenge and answer by which the host makes sure that a library it loads is an add-on
// built for this suite. Host and add-ons use the same mixing function: the host builds the
// challenge and checks the answer, an add-on computes the answer in its `init` export.
//
// Challenge (bytes A, B, C, D drawn in that order): D in bits 0-7, B in 8-15, C in 16-23,
// A in 24-31. Check value: M(D, B) in bits 0-7, M(C, A) in bits 8-15. Answer: M(B, D) in
// bits 0-7, any byte X in bits 8-15, M(A, C) in bits 16-23, M(X, M(D, B)) in bits 24-31.

#include <cstdint>

// The mixing function M of two bytes.
std::uint8_t AddOnMix(std::uint8_t a, std::uint8_t b);

// The challenge of four drawn bytes, in the order drawn.
std::uint32_t MakeAddOnChallenge(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
// The check value the host sends with a challenge.
std::uint32_t AddOnCheckValue(std::uint32_t challenge);
// The answer to a challenge, with `freeByte` in bits 8-15 (for add-ons).
std::uint32_t AnswerAddOnChallenge(std::uint32_t challenge, std::uint8_t freeByte);
// The host's three checks, in order: bits 0-7, bits 16-23, then bits 24-31 against bits 8-15.
bool IsAddOnAnswerValid(std::uint32_t challenge, std::uint32_t answer);
