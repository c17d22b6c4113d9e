#pragma once
// The numeric value types of a borehole log: scaled 32-bit integers with a fixed number of
// decimal places and an explicit "no value" state, and the angle type of positions.
//
//   TBasicDataObject            kind code
//   +- TBasicNumeric            32-bit value (0x80000008 = no value)
//   |  +- TaInt                 plain integer
//   |  +- TTaggedInt            integer with an origin tag (0 auto, 1 user, 99 other)
//   |  +- TFixFloat             value / 10^places, places 1..8
//   |     +- TMeter             metres, 5 places
//   |     |  +- TDepth          depth below the ground surface
//   |     +- TExponential       mantissa x 10^exponent
//   +- TCoodinate               angle in 1/10000 arc-second (int64)
//
// Texts never pass through the locale. A decimal text that is not a number, or whose scaled
// value does not fit the 32-bit store, raises EZrConvertError and leaves the object unchanged.

#include <QString>

#include <cstdint>
#include <stdexcept>

#include "Varennumutil.h"
#include "Zrconverterror.h"

// The no-value mark of a coordinate (int64 0x8000000000000008).
inline constexpr std::int64_t kNoValueInt64 = static_cast<std::int64_t>(0x8000000000000008ull);

// Kind codes of the concrete value types.
inline constexpr int kKindTaInt = 0x102;
inline constexpr int kKindTTaggedInt = 0x103;
inline constexpr int kKindTFixFloat = 0x202;
inline constexpr int kKindTMeter = 0x1202;
inline constexpr int kKindTDepth = 0x11202;  // a depth built from an integer
inline constexpr int kKindTExponential = 0x2202;
inline constexpr int kKindTCoodinate = 4;

// Origin tags of TTaggedInt.
inline constexpr int kTagAuto = 0;
inline constexpr int kTagUser = 1;
inline constexpr int kTagOther = 99;

class TBasicDataObject {
 public:
  explicit TBasicDataObject(int kind) : FKind(kind) {}
  TBasicDataObject(const TBasicDataObject&) = default;
  TBasicDataObject& operator=(const TBasicDataObject&) = default;
  virtual ~TBasicDataObject() = default;

  virtual QString GetText() const = 0;
  int GetKind() const { return FKind; }

 protected:
  std::int32_t FKind;
};

class TBasicNumeric : public TBasicDataObject {
 public:
  explicit TBasicNumeric(int kind) : TBasicDataObject(kind), FValue(kNoValueInt) {}
  TBasicNumeric(const TBasicNumeric&) = default;
  TBasicNumeric& operator=(const TBasicNumeric&) = default;
  ~TBasicNumeric() override = default;

  // Empty text here; the derived types show their value.
  QString GetText() const override;
  // Decimal integer text; anything that is not one (the empty text included) gives no value.
  virtual void SetText(const QString& text);

  bool IsNoValue() const { return FValue == kNoValueInt; }
  void SetNoValue() { FValue = kNoValueInt; }
  // The stored 32-bit integer (scaled for the fixed-point types).
  std::int32_t GetValue() const { return FValue; }
  // Stores the integer as it is (scaled for the fixed-point types).
  void SetRawValue(std::int32_t value) { FValue = value; }

  // The stored integer against an integer, signed; the no-value mark compares as its integer.
  bool operator<(int n) const { return FValue < n; }
  bool operator==(int n) const { return FValue == n; }

 protected:
  std::int32_t FValue;
};

class TaInt : public TBasicNumeric {
 public:
  TaInt() : TBasicNumeric(kKindTaInt) {}
  explicit TaInt(int value) : TBasicNumeric(kKindTaInt) { FValue = value; }
  TaInt(const TaInt&) = default;
  TaInt& operator=(const TaInt&) = default;
  ~TaInt() override = default;

  TaInt& operator=(const QString& text) {
    SetText(text);
    return *this;
  }
  TaInt& operator=(const int& value) {
    FValue = value;
    return *this;
  }
  void SetValue(int value) { FValue = value; }

  QString GetText() const override;
  // The value through a number pattern ("0000"); empty text without a value.
  QString FormatText(const QString& pattern) const;
};

class TTaggedInt : public TBasicNumeric {
 public:
  TTaggedInt() : TBasicNumeric(kKindTTaggedInt), FTag(kTagAuto) {}
  explicit TTaggedInt(int value, int tag = kTagAuto) : TBasicNumeric(kKindTTaggedInt), FTag(tag) {
    FValue = value;
  }
  TTaggedInt(const TTaggedInt&) = default;
  TTaggedInt& operator=(const TTaggedInt&) = default;
  ~TTaggedInt() override = default;

  // SetText, then the tag 0 (computed automatically).
  TTaggedInt& operator=(const QString& text) {
    SetText(text);
    FTag = kTagAuto;
    return *this;
  }
  // The integer as the value (0x80000008 = no value), then the tag 0.
  TTaggedInt& operator=(const int& value) {
    FValue = value;
    FTag = kTagAuto;
    return *this;
  }

  QString GetText() const override;
  void SetText(const QString& text) override;

  int GetTag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

 private:
  std::int32_t FTag;
};

class TFixFloat : public TBasicNumeric {
 public:
  // Places 1..8; any other count throws the bool false.
  explicit TFixFloat(unsigned short places, int value = kNoValueInt, int kind = kKindTFixFloat)
      : TBasicNumeric(kind), FPlaces(places) {
    if (places == 0 || places > 8) throw false;
    FValue = value;
  }
  TFixFloat(const TFixFloat&) = default;
  // Takes over the other side's places (never rescales).
  TFixFloat& operator=(const TFixFloat&) = default;
  ~TFixFloat() override = default;

  TFixFloat& operator=(const QString& text) {
    SetText(text);
    return *this;
  }
  TFixFloat& operator=(const double& value) {
    SetDouble(value);
    return *this;
  }

  // Trimmed decimal text with an optional sign, rounded half up on the first dropped digit.
  // Empty text gives no value; a text that is not a number or does not fit raises
  // EZrConvertError and keeps the old value.
  void SetText(const QString& text) override;
  // The value with its own places.
  QString GetText() const override;
  // The value with n decimals, rounded half up (n = 0 cuts the fraction).
  QString FormatDecimals(int n) const;

  // 1.6e-308 gives no value; otherwise rounded half away from zero. A value outside the
  // 32-bit store gives no value.
  void SetDouble(double value);
  // n x 10^places; no value for the no-value mark or a result outside the 32-bit store.
  void SetInt(int n);
  // 1.6e-308 without a value.
  double GetDouble() const;
  // value / 10^places truncated toward zero, and |value| mod 10^places.
  int GetIntPart() const;
  int GetFracPart() const;

  unsigned short GetPlaces() const { return FPlaces; }

  // The order of all fixed-point values whatever their places: no value first (two values
  // without a value are equivalent), then by the exact number. -1, 0 or 1.
  static int Compare(const TFixFloat& a, const TFixFloat& b);
  // (Two set values of one scale, as every depth is, compare as their integers; the sorts of
  // the item lists compare nothing else.)
  bool operator<(const TFixFloat& other) const {
    if (FPlaces == other.FPlaces && FValue != kNoValueInt && other.FValue != kNoValueInt) return FValue < other.FValue;
    return Compare(*this, other) < 0;
  }
  bool operator>(const TFixFloat& other) const { return Compare(*this, other) > 0; }
  bool operator<=(const TFixFloat& other) const { return Compare(*this, other) <= 0; }
  bool operator>=(const TFixFloat& other) const { return Compare(*this, other) >= 0; }
  // Against a whole number: no value is less than every number; a whole number without a
  // value is never greater.
  bool operator<(const int& n) const;

  // The same number whatever the places: 1.5 (one place) equals 1.500 (three), not 1.505.
  // The no-value mark is compared as its stored integer.
  bool operator==(const TFixFloat& other) const;
  using TBasicNumeric::operator==;

  // 10^0 .. 10^8.
  static std::int32_t PowerOfTen(int n);

 protected:
  std::uint16_t FPlaces;
};

class TMeter : public TFixFloat {
 public:
  TMeter() : TFixFloat(5, kNoValueInt, kKindTMeter) {}
  explicit TMeter(int value, int kind = kKindTMeter) : TFixFloat(5, value, kind) {}
  TMeter(const TMeter&) = default;
  TMeter& operator=(const TMeter&) = default;
  ~TMeter() override = default;

  TMeter& operator=(const QString& text) {
    SetText(text);
    return *this;
  }

  // Whole millimetres (value / 100 truncated toward zero); the no-value mark stays.
  int GetMillimetres() const;
  // mm x 100; the no-value mark, or a length outside the 32-bit store, gives no value.
  void SetMillimetres(int mm);
};

class TDepth : public TMeter {
 public:
  // Scaled integer, 1 = 0.00001 m.
  TDepth() : TMeter(kNoValueInt, kKindTDepth) {}
  explicit TDepth(int value) : TMeter(value, kKindTDepth) {}
  // Metres: the no-value double gives no value; otherwise x 100000 rounded half away from zero
  // (1.000005 gives 100001, -1.000005 gives -100001); beyond the 32-bit store, no value.
  explicit TDepth(double metres) : TMeter(kNoValueInt, kKindTDepth) { SetDouble(metres); }
  // No value, then SetText (which may raise EZrConvertError).
  explicit TDepth(const QString& text);
  TDepth(const TDepth&) = default;
  TDepth& operator=(const TDepth&) = default;
  ~TDepth() override = default;

  TDepth& operator=(const QString& text) {
    SetText(text);
    return *this;
  }

  // Two decimals, cut without rounding (12.34567 gives 12.34, -0.5 gives -0.50).
  QString GetText() const override;

  bool operator==(const TDepth& other) const { return Compare(*this, other) == 0; }
  using TFixFloat::operator==;
  bool operator!=(const TDepth& other) const { return Compare(*this, other) != 0; }
};

class TExponential : public TFixFloat {
 public:
  // Places of the mantissa (1..8, else throws the bool false), exponent format (-1 plain,
  // otherwise at least two digits), scaled mantissa; exponent 0.
  explicit TExponential(unsigned short places, int exponentFormat = 0, int mantissa = kNoValueInt);
  TExponential(const TExponential&) = default;
  TExponential& operator=(const TExponential&) = default;
  ~TExponential() override = default;

  TExponential& operator=(const QString& text) {
    SetText(text);
    return *this;
  }

  // "1.23E-05" (format 0) or "1.23E-5" (format -1); empty without a value.
  QString GetText() const override;
  // Reads "1.2e-5", "125", "12.5", "0.001" ... into one digit before the point (a number
  // below one whose first significant digit would fall beyond the places moves into the
  // exponent). Empty mantissa text gives no value; a text that is not a number raises
  // EZrConvertError and keeps the old value.
  void SetText(const QString& text) override;

  TFixFloat GetMantissa() const;
  void Set(const TFixFloat& mantissa, int exponent);
  int GetExponent() const { return FExponent; }
  void SetExponent(int exponent) { FExponent = exponent; }
  int GetExponentFormat() const { return FExponentFormat; }
  void SetExponentFormat(int format) { FExponentFormat = format; }
  // The text read as a double; 1.6e-308 without a value.
  double GetDouble() const;

 private:
  std::int32_t FExponent;
  std::int32_t FExponentFormat;
};

class TCoodinate : public TBasicDataObject {
 public:
  TCoodinate();
  TCoodinate(const TCoodinate&) = default;
  TCoodinate& operator=(const TCoodinate&) = default;
  ~TCoodinate() override = default;

  bool IsNoValue() const { return FValue == kNoValueInt64; }
  void SetNoValue() { FValue = kNoValueInt64; }
  // Signed angle in 1/10000 arc-second.
  std::int64_t GetValue() const { return FValue; }
  void SetValue(std::int64_t value) { FValue = value; }

  // Decimals of the seconds in the text form (0..4).
  int GetSecondDecimals() const { return FSecondDecimals; }
  void SetSecondDecimals(int n) { FSecondDecimals = n; }

  // What the user typed for degrees, minutes and seconds.
  const QString& GetDegreeText() const { return FDegreeText; }
  const QString& GetMinuteText() const { return FMinuteText; }
  const QString& GetSecondText() const { return FSecondText; }
  void SetDegreeText(const QString& text) { FDegreeText = text; }
  void SetMinuteText(const QString& text) { FMinuteText = text; }
  void SetSecondText(const QString& text) { FSecondText = text; }

  // Degrees, minutes, seconds (4 places) and the sign. Without a value the three numbers are
  // the no-value mark and `negative` is left as it was.
  void GetDms(int& degrees, int& minutes, TFixFloat& seconds, bool& negative) const;
  // 135°30′12.5″ (no sign); seconds with n decimals (clamped to 0..4); empty without a value.
  QString FormatDms(int n) const;
  QString GetText() const override;
  // Computes the value from the three texts; on failure the value has no value and the
  // result is false.
  bool SetFromTexts();
  // ((|degrees| * 60 + minutes) * 60) whole seconds (32-bit, minutes as given) times 10000
  // exactly in 64 bits, plus seconds * 10000, truncated toward zero; negated when degrees < 0 or
  // `negative`. (35, 30, 15.5, false) stores 1278155000.
  void SetDms(std::int32_t degrees, std::int32_t minutes, double seconds, bool negative);
  // The stored value in degrees; the unset mark is not recognised (test IsNoValue first).
  long double ToDegrees() const;
  // Signed comparison of the stored values: the unset mark orders before every set value.
  bool operator<(const TCoodinate& other) const { return FValue < other.FValue; }

 private:
  std::int64_t FValue;
  std::int32_t FSecondDecimals;
  QString FDegreeText;
  QString FMinuteText;
  QString FSecondText;
};
