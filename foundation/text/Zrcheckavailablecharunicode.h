#pragma once
// The character repertoire of the public exchange XML: ASCII (with tab, LF and CR) and the
// JIS X 0208 characters as code page 932 maps them, less the full-width digits and Latin letters.

// True when the UTF-16 code unit belongs to the repertoire. A surrogate never does.
bool CheckAvailableCharUnicode(char16_t c);
