#pragma once
// The conversion the graph blocks share from a computed position (a double) to paper units:
// truncated toward zero, with a value that has no place on paper (not a number, or far past
// any page) held at the page-safe bound, so that a bad scale can never reach the back end as
// an overflowed integer.

// Truncated toward zero; 0 for NaN; at most ±1,000,000,000 (10 km of paper).
int TruncPaper(double value);
