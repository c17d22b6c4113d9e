#include "Varennumutil.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

bool IsNoValueInt(std::int32_t value) { return value == kNoValueInt; }

bool IsNoValueDouble(double value) {
  // Bit comparison, so that no flush-to-zero mode can make 0.0 look like the mark.
  std::uint64_t a, b;
  std::memcpy(&a, &value, sizeof a);
  std::memcpy(&b, &kNoValueDouble, sizeof b);
  return a == b;
}

QString IntToTextOrEmpty(std::int32_t value) {
  if (IsNoValueInt(value)) return QString();
  return QString::number(value);
}

QString FormatIntOrEmpty(const QString& pattern, std::int32_t value) {
  if (IsNoValueInt(value)) return QString();
  return FormatFloatPattern(pattern, static_cast<double>(value));
}

namespace {

QString FormatSection(const QString& pattern, double value, bool negativeSection) {
  // Split into integer and fraction placeholders.
  int intZeros = 0, intHashes = 0, fracZeros = 0, fracHashes = 0;
  bool seenPoint = false, grouping = false, anyDigit = false;
  for (QChar ch : pattern) {
    if (ch == u'0' || ch == u'#') {
      anyDigit = true;
      if (seenPoint) (ch == u'0' ? fracZeros : fracHashes)++;
      else (ch == u'0' ? intZeros : intHashes)++;
    } else if (ch == u'.') {
      seenPoint = true;
    } else if (ch == u',') {
      grouping = true;
    }
  }
  if (!anyDigit) return pattern;
  const int fracDigits = fracZeros + fracHashes;
  const double a = std::fabs(value);
  // Round half away from zero at the pattern's places, through a decimal text.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, fracDigits + 3);
  std::string s(buf, res.ptr);
  // now round the text at fracDigits
  std::string ip = s, fp;
  if (auto dot = s.find('.'); dot != std::string::npos) {
    ip = s.substr(0, dot);
    fp = s.substr(dot + 1);
  }
  fp.resize(static_cast<size_t>(fracDigits + 3), '0');
  const bool up = fp[static_cast<size_t>(fracDigits)] >= '5';
  fp.resize(static_cast<size_t>(fracDigits));
  std::string digits = ip + fp;
  if (up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else digits[static_cast<size_t>(i)]++;
  }
  ip = digits.substr(0, digits.size() - static_cast<size_t>(fracDigits));
  fp = digits.substr(digits.size() - static_cast<size_t>(fracDigits));
  // strip leading zeros of the integer part down to the required zeros
  size_t lead = 0;
  while (lead < ip.size() && ip[lead] == '0') ++lead;
  ip = ip.substr(lead);
  if (static_cast<int>(ip.size()) < intZeros) ip.insert(0, static_cast<size_t>(intZeros) - ip.size(), '0');
  // drop trailing optional fraction digits
  int keep = fracDigits;
  while (keep > fracZeros && fp[static_cast<size_t>(keep - 1)] == '0') --keep;
  fp.resize(static_cast<size_t>(keep));
  if (grouping && ip.size() > 3) {
    std::string g;
    const int n = static_cast<int>(ip.size());
    for (int i = 0; i < n; ++i) {
      g.push_back(ip[static_cast<size_t>(i)]);
      if ((n - i - 1) % 3 == 0 && i != n - 1) g.push_back(',');
    }
    ip = g;
  }
  const bool isZero = ip.find_first_not_of("0,") == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
  QString number = QString::fromLatin1(ip.c_str());
  if (!fp.empty()) number += u'.' + QString::fromLatin1(fp.c_str());
  if (value < 0 && !negativeSection && !isZero) number.prepend(u'-');
  // Rebuild: literals before the first placeholder, the number, literals after the last.
  int first = -1, last = -1;
  for (int i = 0; i < pattern.size(); ++i) {
    const QChar ch = pattern[i];
    if (ch == u'0' || ch == u'#' || ch == u'.' || ch == u',') {
      if (first < 0) first = i;
      last = i;
    }
  }
  return pattern.left(first) + number + pattern.mid(last + 1);
}

}  // namespace

QString FormatFloatPattern(const QString& pattern, double value) {
  const QStringList sections = pattern.split(u';');
  if (sections.size() >= 3 && value == 0.0) return FormatSection(sections[2], value, false);
  if (sections.size() >= 2 && value < 0) return FormatSection(sections[1], value, true);
  return FormatSection(sections[0], value, false);
}

double TextToDouble(const QString& text, double def) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return def;
  QByteArray b = t.toLatin1();
  if (t.contains(QChar(u'?')) || b.contains('?')) return def;  // non-Latin-1 characters
  const char* begin = b.constData();
  const char* end = begin + b.size();
  if (*begin == '+') ++begin;
  double v = 0;
  auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::general);
  if (ec != std::errc() || ptr != end) return def;
  return v;
}
