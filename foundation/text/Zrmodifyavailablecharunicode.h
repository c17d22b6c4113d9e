#pragma once
// Rewrites a text so that it keeps to the exchange repertoire (CheckAvailableCharUnicode):
// unavailable code units are replaced by plain equivalents (with `substitute`) or removed, and
// every touched position is reported: -p when the unit at 1-based position p was replaced,
// +p when it was removed. With `substitute` and `toHalfWidth` both on, available full-width
// ASCII forms become ASCII as well (not recorded).

#include <QString>

#include <cstdint>
#include <vector>

// `text` is a buffer of UTF-16 code units ending with a zero unit; units behind the first zero
// are dropped. On return it holds the rewritten text and its zero unit (it may grow: some
// replacements are longer than what they replace). True when nothing was unavailable.
bool ModifyAvailableCharUnicode(std::vector<char16_t>& text, std::vector<std::int32_t>& positions,
                                bool substitute, bool toHalfWidth);

// The same for a QString, as if its units and a zero unit had been copied into a buffer.
bool ModifyAvailableCharUnicode(QString& text, std::vector<std::int32_t>& positions, bool substitute,
                                bool toHalfWidth);
