// Writes the code page 932 tables of the Shift_JIS codec (ZrCp932Tables.inc) from iconv's CP932
// mapping, one character at a time.
//
// Decoding: a byte is a character, a lead byte or no character; a lead byte and the byte after
// it are a character or no character, and then the error lies on the lead byte. The generator
// checks that iconv agrees with this model for every byte and byte pair, and fails otherwise.
// Encoding: each code unit outside the surrogates becomes one or two bytes or has no code; a
// character beyond the BMP has no code, except for one range that iconv passes over, writing
// nothing (the tag characters).
//
//   ZrCp932TableGen <output file>      (without an argument: standard output)

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <iconv.h>

namespace {

constexpr unsigned kLead = 0xFFFF;     // in the single-byte table: a lead byte
constexpr unsigned kNone = 0xFFFE;     // in the single-byte table: no character
constexpr unsigned kNoPair = 0xFFFF;   // in a pair row: no character
constexpr unsigned kNoCode = 0xFFFF;   // in an encode block: no code

struct TResult {
  bool Ok = false;
  int Errno = 0;
  long InUsed = 0;
  std::string Out;
};

TResult Convert(iconv_t cd, const std::string& in) {
  TResult r;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buf[16];
  char* ip = const_cast<char*>(in.data());
  size_t il = in.size();
  char* op = buf;
  size_t ol = sizeof buf;
  r.Ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && il == 0;
  r.Errno = r.Ok ? 0 : errno;
  r.InUsed = ip - in.data();
  r.Out.assign(buf, size_t(op - buf));
  return r;
}

[[noreturn]] void Fail(const char* what, unsigned code) {
  std::fprintf(stderr, "ZrCp932TableGen: %s (%04X)\n", what, code);
  std::exit(1);
}

unsigned Utf16Unit(const std::string& out, unsigned code) {
  if (out.size() != 2) Fail("iconv gave other than one code unit", code);
  return unsigned(static_cast<unsigned char>(out[0])) | unsigned(static_cast<unsigned char>(out[1])) << 8;
}

void Append(std::string& s, const char* format, unsigned value) {
  char item[96];
  std::snprintf(item, sizeof item, format, value);
  s += item;
}

void AppendTable(std::string& s, const std::vector<unsigned>& values, const char* format, int perLine) {
  for (size_t i = 0; i < values.size(); ++i) {
    s += i % size_t(perLine) == 0 ? "\n    " : " ";
    Append(s, format, values[i]);
    s += ",";
  }
}

}  // namespace

int main(int argc, char** argv) {
  iconv_t dec = iconv_open("UTF-16LE", "CP932");
  iconv_t enc = iconv_open("CP932", "UTF-16LE");
  if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1)) Fail("no CP932 in iconv", 0);

  std::vector<unsigned> single(256), leadRow(256, 0);
  std::vector<std::vector<unsigned>> rows;
  for (unsigned b = 0; b < 256; ++b) {
    const TResult one = Convert(dec, std::string(1, char(b)));
    if (one.Ok) {
      single[b] = Utf16Unit(one.Out, b);
      if (single[b] >= kNone) Fail("a byte decodes to a marker value", b);
      continue;
    }
    if (one.Errno == EILSEQ && one.InUsed == 0) {
      single[b] = kNone;
      continue;
    }
    if (one.Errno != EINVAL || one.InUsed != 0) Fail("unexpected failure on a single byte", b);
    single[b] = kLead;
    std::vector<unsigned> row(256);
    for (unsigned t = 0; t < 256; ++t) {
      const TResult pair = Convert(dec, std::string{char(b), char(t)});
      if (pair.Ok) {
        row[t] = Utf16Unit(pair.Out, b << 8 | t);
        if (row[t] == kNoPair) Fail("a pair decodes to the marker value", b << 8 | t);
      } else if (pair.Errno == EILSEQ && pair.InUsed == 0 && pair.Out.empty()) {
        row[t] = kNoPair;
      } else {
        Fail("a bad pair fails other than on its lead byte", b << 8 | t);
      }
    }
    rows.push_back(row);
    leadRow[b] = unsigned(rows.size());
  }

  // Encode blocks by high byte; block 0 is the block without any code.
  std::vector<std::vector<unsigned>> blocks{std::vector<unsigned>(256, kNoCode)};
  std::vector<unsigned> blockOf(256, 0);
  for (unsigned high = 0; high < 256; ++high) {
    std::vector<unsigned> block(256, kNoCode);
    bool any = false;
    for (unsigned low = 0; low < 256; ++low) {
      const unsigned u = high << 8 | low;
      if (u >= 0xD800 && u <= 0xDFFF) continue;
      const TResult r = Convert(enc, std::string{char(low), char(high)});
      if (!r.Ok) {
        if (r.Errno != EILSEQ || r.InUsed != 0) Fail("unexpected failure on a code unit", u);
        continue;
      }
      if (r.Out.size() == 1) block[low] = static_cast<unsigned char>(r.Out[0]);
      else if (r.Out.size() == 2) block[low] = unsigned(static_cast<unsigned char>(r.Out[0])) << 8 | static_cast<unsigned char>(r.Out[1]);
      else Fail("a code unit encodes to other than one or two bytes", u);
      if (block[low] == kNoCode || (block[low] > 0xFF && block[low] < 0x8100)) Fail("an unexpected code", u);
      any = true;
    }
    if (!any) continue;
    blocks.push_back(block);
    blockOf[high] = unsigned(blocks.size() - 1);
  }

  // Characters beyond the BMP: no code, or written as nothing within one range.
  long ignoredFirst = -1, ignoredLast = -1;
  for (unsigned c = 0x10000; c <= 0x10FFFF; ++c) {
    const unsigned high = 0xD800 + ((c - 0x10000) >> 10), low = 0xDC00 + ((c - 0x10000) & 0x3FF);
    const TResult r = Convert(enc, std::string{char(high & 0xFF), char(high >> 8), char(low & 0xFF), char(low >> 8)});
    if (!r.Ok) {
      if (r.Errno != EILSEQ || r.InUsed != 0) Fail("unexpected failure beyond the BMP", c >> 4);
      continue;
    }
    if (!r.Out.empty()) Fail("a character beyond the BMP has a code", c >> 4);
    if (ignoredFirst < 0) ignoredFirst = c;
    else if (long(c) != ignoredLast + 1) Fail("more than one range is written as nothing", c >> 4);
    ignoredLast = c;
  }
  if (ignoredFirst < 0) ignoredFirst = ignoredLast = 0;

  std::string out =
      "// Generated by ZrCp932TableGen from iconv's CP932 mapping: do not edit.\n"
      "// Decoding: kCp932Single gives each byte's code unit, 0xFFFF for a lead byte, 0xFFFE for no\n"
      "// character; kCp932LeadRow gives a lead byte's row of kCp932Pairs plus one (0: not a lead byte);\n"
      "// a row gives the code unit of each second byte, 0xFFFF for no character.\n"
      "// Encoding: kCp932EncodeBlock gives the block of kCp932Encode for the high byte of a code unit;\n"
      "// the block gives the code for its low byte (one byte below 0x100, else lead byte << 8 | second\n"
      "// byte), 0xFFFF for no code. Characters beyond the BMP have no code, except those from\n"
      "// kCp932IgnoredFirst to kCp932IgnoredLast, which are written as nothing.\n";
  out += "\nconstexpr char16_t kCp932Single[256] = {";
  AppendTable(out, single, "0x%04X", 10);
  out += "\n};\n";
  out += "\nconstexpr std::uint8_t kCp932LeadRow[256] = {";
  AppendTable(out, leadRow, "%u", 16);
  out += "\n};\n";
  Append(out, "\nconstexpr char16_t kCp932Pairs[%u][256] = {", unsigned(rows.size()));
  for (const auto& row : rows) {
    out += "\n  {";
    AppendTable(out, row, "0x%04X", 10);
    out += "\n  },";
  }
  out += "\n};\n";
  out += "\nconstexpr std::uint8_t kCp932EncodeBlock[256] = {";
  AppendTable(out, blockOf, "%u", 16);
  out += "\n};\n";
  Append(out, "\nconstexpr std::uint16_t kCp932Encode[%u][256] = {", unsigned(blocks.size()));
  for (const auto& block : blocks) {
    out += "\n  {";
    AppendTable(out, block, "0x%04X", 10);
    out += "\n  },";
  }
  out += "\n};\n";
  Append(out, "\nconstexpr char32_t kCp932IgnoredFirst = 0x%X;\n", unsigned(ignoredFirst));
  Append(out, "constexpr char32_t kCp932IgnoredLast = 0x%X;\n", unsigned(ignoredLast));

  if (argc > 1) {
    FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
  } else {
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  iconv_close(dec);
  iconv_close(enc);
  return 0;
}
