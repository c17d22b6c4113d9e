#include "Basicdataobject.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "ZrMessage.h"

namespace {

constexpr std::int32_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

// Blanks and control characters, as the trim of sheet and file texts removes them.
QString TrimBlanks(const QString& text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b].unicode() <= 0x20) ++b;
  while (e > b && text[e - 1].unicode() <= 0x20) --e;
  return text.mid(b, e - b);
}

// Decimal integer text: leading spaces, an optional sign, at least one digit, nothing after.
bool ParseInt32(QStringView text, std::int32_t& out) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i >= text.size()) return false;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    v = v * 10 + (text[i].unicode() - u'0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

std::int32_t ParseInt32OrNoValue(const QString& text) {
  std::int32_t v = 0;
  return ParseInt32(text, v) ? v : kNoValueInt;
}

std::int32_t ParseInt32OrRaise(const QString& text) {
  std::int32_t v = 0;
  if (!ParseInt32(text, v)) throw EZrConvertError(text);
  return v;
}

bool FitsStore(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max() &&
         v != kNoValueInt;
}

// Reads a decimal text into a value scaled by 10^places. False for the empty text (no value);
// raises for a text that is not a number or whose scaled value does not fit the store.
bool ParseFixed(const QString& source, int places, std::int32_t& out) {
  const QString t = TrimBlanks(source);
  if (t.isEmpty()) return false;
  QStringView s(t);
  bool negative = false;
  if (s[0] == u'+') {
    s = s.mid(1);
  } else if (s[0] == u'-') {
    negative = true;
    s = s.mid(1);
  }
  const qsizetype dot = s.indexOf(u'.');
  const QStringView intText = dot < 0 ? s : s.left(dot);
  const QStringView fracText = dot < 0 ? QStringView() : s.mid(dot + 1);
  if (intText.isEmpty() && fracText.isEmpty()) throw EZrConvertError(source);  // "-", "." alone
  if (intText.isEmpty() && dot < 0) throw EZrConvertError(source);

  std::int64_t intPart = 0;
  for (QChar ch : intText) {
    if (!IsDigit(ch)) throw EZrConvertError(source);
    intPart = intPart * 10 + (ch.unicode() - u'0');
    if (intPart > 100000000000LL) throw EZrConvertError(source);  // far beyond the store
  }
  std::int64_t frac = 0;
  for (QChar ch : fracText)
    if (!IsDigit(ch)) throw EZrConvertError(source);
  for (int k = 0; k < places; ++k) {
    frac *= 10;
    if (k < fracText.size()) frac += fracText[k].unicode() - u'0';
  }
  // Half up on the first dropped digit; a carry into the integer part comes with the sum.
  if (places < fracText.size() && fracText[places] >= u'5') frac += 1;

  std::int64_t v = intPart * kPowersOfTen[places] + frac;
  if (negative) v = -v;
  if (!FitsStore(v)) throw EZrConvertError(source);
  out = static_cast<std::int32_t>(v);
  return true;
}

QString SignedZeroAware(std::int64_t intPart, bool negative) {
  if (intPart == 0 && negative) return QStringLiteral("-0");
  return QString::number(intPart);
}

}  // namespace

// ---- TBasicNumeric, TaInt, TTaggedInt ----

QString TBasicNumeric::GetText() const { return QString(); }

void TBasicNumeric::SetText(const QString& text) { FValue = ParseInt32OrNoValue(text); }

QString TaInt::GetText() const { return IntToTextOrEmpty(FValue); }

QString TaInt::FormatText(const QString& pattern) const { return FormatIntOrEmpty(pattern, FValue); }

QString TTaggedInt::GetText() const { return IntToTextOrEmpty(FValue); }

void TTaggedInt::SetText(const QString& text) { FValue = ParseInt32OrNoValue(text); }

// ---- TFixFloat ----

std::int32_t TFixFloat::PowerOfTen(int n) { return kPowersOfTen[n < 0 ? 0 : (n > 8 ? 8 : n)]; }

void TFixFloat::SetText(const QString& text) {
  std::int32_t v = kNoValueInt;
  if (!ParseFixed(text, FPlaces, v)) {
    FValue = kNoValueInt;
    return;
  }
  FValue = v;
}

QString TFixFloat::GetText() const { return FormatDecimals(FPlaces); }

QString TFixFloat::FormatDecimals(int n) const {
  if (IsNoValue()) return QString();
  if (FPlaces >= 9) {
    ShowPlatformMessage(QStringLiteral(u"異常な浮動小数点オブジェクトです. 弊社までご連絡ください"));
    return QString();
  }
  if (n < 0 || n > 16) {
    ShowPlatformMessage(QStringLiteral(u"浮動小数点文字列の指定桁数が異常です.弊社までご連絡ください"));
    n = n < 0 ? 0 : 16;
  }
  const std::int64_t p = kPowersOfTen[FPlaces];
  const std::int64_t v = FValue;
  const bool negative = v < 0;
  const std::int64_t i = v / p;
  // The text is put together in one buffer: the sign and whole part, then the point and the
  // first n decimals (the stored ones, rounded half up to n, then zeros).
  char text[64];
  char* put = text;
  char* const last = text + sizeof text;
  std::int64_t f = (negative ? -v : v) % p;
  bool carried = false;
  if (n > 0 && n < FPlaces) {
    const std::int64_t drop = kPowersOfTen[FPlaces - n];
    const std::int64_t firstDropped = (f / (drop / 10)) % 10;
    if (firstDropped >= 5) {
      std::int64_t kept = f / drop + 1;
      if (kept >= kPowersOfTen[n]) {
        carried = true;
        kept -= kPowersOfTen[n];
      }
      f = kept * drop;
    }
  }
  if (carried) {
    if (negative) *put++ = '-';
    put = std::to_chars(put, last, (i < 0 ? -i : i) + 1).ptr;
  } else {
    if (i == 0 && negative) *put++ = '-';
    put = std::to_chars(put, last, i).ptr;
  }
  if (n == 0) return QString::fromLatin1(text, put - text);
  *put++ = '.';
  char digits[24];
  const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, f).ptr - digits);
  int left = n;
  for (int z = FPlaces - count; z > 0 && left > 0; --z, --left) *put++ = '0';
  for (int d = 0; d < count && left > 0; ++d, --left) *put++ = digits[d];
  if (n > FPlaces)
    for (; left > 0; --left) *put++ = '0';
  return QString::fromLatin1(text, put - text);
}

void TFixFloat::SetDouble(double value) {
  if (IsNoValueDouble(value)) {
    FValue = kNoValueInt;
    return;
  }
  const double scaled = std::round(value * kPowersOfTen[FPlaces]);
  if (!std::isfinite(scaled) || scaled < std::numeric_limits<std::int32_t>::min() ||
      scaled > std::numeric_limits<std::int32_t>::max()) {
    FValue = kNoValueInt;
    return;
  }
  FValue = static_cast<std::int32_t>(scaled);
}

void TFixFloat::SetInt(int n) {
  if (IsNoValueInt(n)) {
    FValue = kNoValueInt;
    return;
  }
  const std::int64_t v = static_cast<std::int64_t>(n) * kPowersOfTen[FPlaces];
  FValue = FitsStore(v) ? static_cast<std::int32_t>(v) : kNoValueInt;
}

double TFixFloat::GetDouble() const {
  if (IsNoValue()) return kNoValueDouble;
  const std::int64_t p = kPowersOfTen[FPlaces];
  const std::int64_t v = FValue;
  const std::int64_t i = v / p;
  const std::int64_t f = (v < 0 ? -v : v) % p;
  const double frac = static_cast<double>(f) / static_cast<double>(p);
  return v >= 0 ? static_cast<double>(i) + frac : static_cast<double>(i) - frac;
}

int TFixFloat::GetIntPart() const { return FValue / kPowersOfTen[FPlaces]; }

int TFixFloat::GetFracPart() const {
  const std::int64_t v = FValue;
  return static_cast<int>((v < 0 ? -v : v) % kPowersOfTen[FPlaces]);
}

int TFixFloat::Compare(const TFixFloat& a, const TFixFloat& b) {
  const bool an = a.IsNoValue(), bn = b.IsNoValue();
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  std::int64_t x = a.FValue, y = b.FValue;
  // Both on the finer scale: at most 2^31 x 10^7, well inside 64 bits.
  if (a.FPlaces < b.FPlaces) x *= PowerOfTen(b.FPlaces - a.FPlaces);
  else if (b.FPlaces < a.FPlaces) y *= PowerOfTen(a.FPlaces - b.FPlaces);
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool TFixFloat::operator==(const TFixFloat& other) const {
  std::int64_t a = FValue;
  std::int64_t b = other.FValue;
  if (FPlaces == other.FPlaces) return a == b;
  if ((a < 0) != (b < 0)) return false;
  if (a < 0) {
    a = -a;
    b = -b;
  }
  if (FPlaces < other.FPlaces) {
    const std::int64_t k = kPowersOfTen[other.FPlaces - FPlaces];
    return a == b / k && b % k == 0;
  }
  const std::int64_t k = kPowersOfTen[FPlaces - other.FPlaces];
  return b == a / k && a % k == 0;
}

bool TFixFloat::operator<(const int& n) const {
  if (IsNoValue()) return true;
  if (IsNoValueInt(n)) return false;
  return static_cast<std::int64_t>(FValue) < static_cast<std::int64_t>(n) * kPowersOfTen[FPlaces];
}

// ---- TMeter, TDepth ----

int TMeter::GetMillimetres() const {
  if (IsNoValue()) return kNoValueInt;
  return FValue / 100;
}

void TMeter::SetMillimetres(int mm) {
  if (IsNoValueInt(mm)) {
    FValue = kNoValueInt;
    return;
  }
  const std::int64_t v = static_cast<std::int64_t>(mm) * 100;
  FValue = FitsStore(v) ? static_cast<std::int32_t>(v) : kNoValueInt;
}

TDepth::TDepth(const QString& text) : TMeter(kNoValueInt, kKindTMeter) { SetText(text); }

QString TDepth::GetText() const {
  if (IsNoValue()) return QString();
  const std::int64_t p = kPowersOfTen[FPlaces];
  const std::int64_t v = FValue;
  const QString s = SignedZeroAware(v / p, v < 0);
  QString digits = QString::number((v < 0 ? -v : v) % p).rightJustified(FPlaces, u'0');
  if (digits.size() < 2) digits += u'0';
  return s + u'.' + digits.left(2);
}

// ---- TExponential ----

TExponential::TExponential(unsigned short places, int exponentFormat, int mantissa)
    : TFixFloat(places, mantissa, kKindTExponential), FExponent(0), FExponentFormat(exponentFormat) {}

QString TExponential::GetText() const {
  if (IsNoValue()) return QString();
  QString s = FormatDecimals(FPlaces) + u'E';
  if (FExponent >= 0) s += u'+';
  if (FExponentFormat == -1) {
    s += QString::number(FExponent);
  } else {
    const std::int64_t e = FExponent;
    if (e < 0) s += u'-';
    s += QString::number(e < 0 ? -e : e).rightJustified(2, u'0');
  }
  return s;
}

void TExponential::SetText(const QString& text) {
  QString t = TrimBlanks(text).toUpper();
  std::int64_t exponent = 0;
  if (const qsizetype e = t.indexOf(u'E'); e >= 0) {
    exponent = ParseInt32OrRaise(t.mid(e + 1));
    t = t.left(e);
  }
  bool negative = false;
  bool signed_ = false;
  if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
    negative = t[0] == u'-';
    signed_ = true;
    t = t.mid(1);
  }
  if (t.isEmpty()) {
    if (signed_) throw EZrConvertError(text);
    FValue = kNoValueInt;
    FExponent = 0;
    return;
  }
  if (t[0] == u'+' || t[0] == u'-') throw EZrConvertError(text);

  // One digit before the point.
  const qsizetype point = t.indexOf(u'.');
  if (point < 0) {
    if (t.size() >= 2) {
      exponent += t.size() - 1;
      t = t.left(1) + u'.' + t.mid(1);
    }
  } else if (point >= 2) {
    exponent += point - 1;
    t = t.left(1) + u'.' + t.mid(1, point - 1) + t.mid(point + 1);
  }

  // A number below one whose significant digits reach beyond the places: its leading zeros go
  // into the exponent, so that 0.001 keeps its value as 1.00E-03 instead of becoming zero.
  {
    const qsizetype p = t.indexOf(u'.');
    const QString intText = p < 0 ? t : t.left(p);
    const QString fracText = p < 0 ? QString() : t.mid(p + 1);
    const bool intZero = intText.isEmpty() || intText == u"0";
    bool allDigits = true;
    for (QChar ch : fracText) allDigits = allDigits && IsDigit(ch);
    if (intZero && allDigits) {
      bool beyond = false;
      for (qsizetype k = FPlaces; k < fracText.size(); ++k) beyond = beyond || fracText[k] != u'0';
      if (beyond) {
        qsizetype first = 0;
        while (fracText[first] == u'0') ++first;
        exponent -= first + 1;
        t = fracText.mid(first, 1) + u'.' + fracText.mid(first + 1);
      }
    }
  }

  std::int32_t mantissa = kNoValueInt;
  if (!ParseFixed(t, FPlaces, mantissa)) throw EZrConvertError(text);
  if (exponent < std::numeric_limits<std::int32_t>::min() || exponent > std::numeric_limits<std::int32_t>::max())
    throw EZrConvertError(text);
  FValue = negative ? -mantissa : mantissa;
  FExponent = static_cast<std::int32_t>(exponent);
}

TFixFloat TExponential::GetMantissa() const { return TFixFloat(FPlaces, FValue, FKind); }

void TExponential::Set(const TFixFloat& mantissa, int exponent) {
  FKind = mantissa.GetKind();
  FValue = mantissa.GetValue();
  FPlaces = mantissa.GetPlaces();
  FExponent = exponent;
}

double TExponential::GetDouble() const { return TextToDouble(GetText(), kNoValueDouble); }

// ---- TCoodinate ----

TCoodinate::TCoodinate() : TBasicDataObject(kKindTCoodinate), FValue(kNoValueInt64), FSecondDecimals(0) {}

namespace {
std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}
}  // namespace

void TCoodinate::GetDms(int& degrees, int& minutes, TFixFloat& seconds, bool& negative) const {
  if (IsNoValue()) {
    degrees = kNoValueInt;
    minutes = kNoValueInt;
    seconds.SetNoValue();
    return;
  }
  negative = FValue < 0;
  const std::uint64_t m = Magnitude(FValue);
  degrees = static_cast<int>((m / 10000) / 3600);
  minutes = static_cast<int>(((m / 10000) % 3600) / 60);
  seconds.SetRawValue(static_cast<std::int32_t>(m % 600000));
}

QString TCoodinate::FormatDms(int n) const {
  if (IsNoValue()) return QString();
  n = n < 0 ? 0 : (n > 4 ? 4 : n);
  const std::uint64_t m = Magnitude(FValue);
  const TFixFloat seconds(4, static_cast<std::int32_t>(m % 600000));
  return QString::number((m / 10000) / 3600) + u'°' + QString::number(((m / 10000) % 3600) / 60) + u'′' +
         seconds.FormatDecimals(n) + u'″';
}

QString TCoodinate::GetText() const { return FormatDms(FSecondDecimals); }

void TCoodinate::SetDms(std::int32_t degrees, std::int32_t minutes, double seconds, bool negative) {
  // 32-bit unsigned arithmetic wraps like the signed product it stands for, without overflow.
  const std::uint32_t absDegrees = degrees < 0 ? 0u - static_cast<std::uint32_t>(degrees) : static_cast<std::uint32_t>(degrees);
  const auto wholeSeconds =
      static_cast<std::int32_t>((absDegrees * 60u + static_cast<std::uint32_t>(minutes)) * 60u);
  const double sum = static_cast<double>(static_cast<std::int64_t>(wholeSeconds) * 10000) + seconds * 10000.0;
  std::int64_t value = static_cast<std::int64_t>(sum);  // truncation toward zero
  if (degrees < 0 || negative) value = -value;
  FValue = value;
}

long double TCoodinate::ToDegrees() const { return static_cast<long double>(FValue) * 0.0001L / 3600.0L; }

bool TCoodinate::SetFromTexts() {
  const auto fail = [this] {
    FValue = kNoValueInt64;
    return false;
  };
  const std::int32_t degrees = ParseInt32OrNoValue(FDegreeText);
  if (IsNoValueInt(degrees) || degrees < -180 || degrees > 180) return fail();
  const bool negative = degrees < 0 || (degrees == 0 && TrimBlanks(FDegreeText).startsWith(u'-'));
  const std::int32_t minutes = ParseInt32OrNoValue(FMinuteText);
  if (IsNoValueInt(minutes) || minutes < 0 || minutes > 59) return fail();
  TFixFloat seconds(4);
  try {
    seconds.SetText(FSecondText);
  } catch (const EZrConvertError&) {
    return fail();
  }
  if (seconds.IsNoValue() || seconds.GetValue() < 0 || seconds.GetValue() > 599999) return fail();
  const std::int64_t absDegrees = degrees < 0 ? -static_cast<std::int64_t>(degrees) : degrees;
  const std::int64_t v = ((absDegrees * 60 + minutes) * 60) * 10000 + seconds.GetValue();
  FValue = negative ? -v : v;
  return true;
}
