#pragma once
// The integer power: 0 for a negative exponent, 1 for 0, else repeated squaring in 32 bits
// (an overflow wraps).

int IntPower(int base, int exponent);
