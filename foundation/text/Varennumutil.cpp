#include "Varennumutil.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

bool IsNoValueInt(std::int32_t value) { return value == kNoValueInt; }

bool IsZeroValue(double value) { return value == 0.0; }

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

// One section of a number pattern, written by the suite's number-pattern rules: digit
// placeholders 0 (always a digit) and # (a digit when significant), one decimal point, "," anywhere in the integer part for thousands
// grouping, text in '...' or "..." and every other character copied where it stands. Digits
// beyond the integer placeholders go to the first one; the minus sign leads the text.
QString FormatSection(const QString& pattern, double value, bool negativeSection) {
  struct Item {
    enum Kind { Literal, IntDigit, Point, FracDigit } kind;
    QChar ch;  // the placeholder or the literal character
  };
  std::vector<Item> items;
  bool seenPoint = false, grouping = false;
  int intCount = 0, firstIntZero = -1, fracCount = 0, lastFracZero = -1;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar ch = pattern[i];
    if (ch == u'\'' || ch == u'"') {
      const qsizetype close = pattern.indexOf(ch, i + 1);
      const qsizetype stop = close < 0 ? pattern.size() : close;
      for (qsizetype j = i + 1; j < stop; ++j) items.push_back({Item::Literal, pattern[j]});
      i = stop;
    } else if (ch == u'0' || ch == u'#') {
      if (seenPoint) {
        if (ch == u'0') lastFracZero = fracCount;
        ++fracCount;
        items.push_back({Item::FracDigit, ch});
      } else {
        if (ch == u'0' && firstIntZero < 0) firstIntZero = intCount;
        ++intCount;
        items.push_back({Item::IntDigit, ch});
      }
    } else if (ch == u'.' && !seenPoint) {
      seenPoint = true;
      items.push_back({Item::Point, ch});
    } else if (ch == u',' && !seenPoint) {
      grouping = true;
    } else {
      items.push_back({Item::Literal, ch});
    }
  }
  if (intCount == 0 && fracCount == 0) {
    QString text;
    for (const Item& it : items) text += it.ch;
    return text;
  }

  // Round half away from zero at the pattern's places, through an exact decimal text.
  const double a = std::fabs(value);
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  std::string ip = s, fp;
  if (auto dot = s.find('.'); dot != std::string::npos) {
    ip = s.substr(0, dot);
    fp = s.substr(dot + 1);
  }
  fp.resize(static_cast<size_t>(fracCount) + 1, '0');
  const bool up = fp[static_cast<size_t>(fracCount)] >= '5';
  fp.resize(static_cast<size_t>(fracCount));
  std::string digits = ip + fp;
  if (up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else digits[static_cast<size_t>(i)]++;
  }
  ip = digits.substr(0, digits.size() - static_cast<size_t>(fracCount));
  fp = digits.substr(digits.size() - static_cast<size_t>(fracCount));
  size_t lead = 0;
  while (lead < ip.size() && ip[lead] == '0') ++lead;
  ip = ip.substr(lead);
  // Every placeholder from the first 0 on is a required digit.
  const size_t minWidth = firstIntZero < 0 ? 0 : static_cast<size_t>(intCount - firstIntZero);
  if (ip.size() < minWidth) ip.insert(0, minWidth - ip.size(), '0');
  // Optional fraction digits drop when they are trailing zeros.
  int keep = fracCount;
  while (keep > lastFracZero + 1 && fp[static_cast<size_t>(keep - 1)] == '0') --keep;
  const bool isZero = ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;

  QString out;
  if (value < 0 && !negativeSection && !isZero) out += u'-';
  const int width = static_cast<int>(ip.size());
  auto emitDigit = [&](int idx) {
    out += QChar(static_cast<char16_t>(ip[static_cast<size_t>(idx)]));
    const int fromRight = width - 1 - idx;
    if (grouping && fromRight > 0 && fromRight % 3 == 0) out += u',';
  };
  int intSeen = 0, fracSeen = 0;
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::Literal: out += it.ch; break;
      case Item::IntDigit: {
        const int idx = width - (intCount - intSeen);  // the digit this placeholder stands for
        if (intSeen == 0)
          for (int j = 0; j < idx; ++j) emitDigit(j);  // digits beyond the placeholders
        if (idx >= 0) emitDigit(idx);
        ++intSeen;
        break;
      }
      case Item::Point:
        if (keep > 0) out += u'.';
        break;
      case Item::FracDigit:
        if (fracSeen < keep) out += QChar(static_cast<char16_t>(fp[static_cast<size_t>(fracSeen)]));
        ++fracSeen;
        break;
    }
  }
  return out;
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
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return def;  // "nan" and "inf" are no numbers
  return v;
}

namespace {
bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

bool IsIntegerText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  if (!(t[0] == u'+' || t[0] == u'-' || IsAsciiDigit(t[0]))) return false;
  for (qsizetype i = 1; i < t.size(); ++i)
    if (!IsAsciiDigit(t[i])) return false;
  return true;
}

bool IsNumberText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  if (!(t[0] == u'+' || t[0] == u'-' || t[0] == u'.' || IsAsciiDigit(t[0]))) return false;
  int points = t[0] == u'.' ? 1 : 0;
  for (qsizetype i = 1; i < t.size(); ++i) {
    if (t[i] == u'.') {
      if (++points > 1) return false;
    } else if (!IsAsciiDigit(t[i])) {
      return false;
    }
  }
  return true;
}
