#include "Sitedateitems.h"

#include <cstdlib>

namespace reportbridge {

TDepth MaxCasingDepth(const std::vector<TDateCasing>& casings) {
  TDepth deepest;
  if (!casings.empty()) deepest.SetRawValue(0);
  for (const TDateCasing& casing : casings) {
    if (deepest < casing.BottomDepth) deepest = casing.BottomDepth;
  }
  return deepest;
}

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Two ASCII digits at pos as a number; -1 when they are not there.
int TwoDigits(const QString& text, qsizetype pos) {
  if (pos + 2 > text.size() || !IsAsciiDigit(text[pos]) || !IsAsciiDigit(text[pos + 1])) return -1;
  return (text[pos].unicode() - u'0') * 10 + (text[pos + 1].unicode() - u'0');
}

}  // namespace

std::int32_t SiteClockTimeSeconds(const QString& text) {
  // Hours: one or two digits up to the colon.
  const qsizetype colon = text.indexOf(u':');
  if (colon < 1 || colon > 2) throw EZrConvertError(text);
  int hours = 0;
  for (qsizetype i = 0; i < colon; ++i) {
    if (!IsAsciiDigit(text[i])) throw EZrConvertError(text);
    hours = hours * 10 + (text[i].unicode() - u'0');
  }
  const int minutes = TwoDigits(text, colon + 1);
  int seconds = 0;
  const qsizetype afterMinutes = colon + 3;
  if (afterMinutes == text.size()) {
    // "H:MM"
  } else if (afterMinutes + 3 == text.size() && text[afterMinutes] == u':') {
    seconds = TwoDigits(text, afterMinutes + 1);
  } else {
    throw EZrConvertError(text);
  }
  if (hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) throw EZrConvertError(text);
  return hours * 3600 + minutes * 60 + seconds;
}

std::int32_t TDateDrilling::CalcMinutes() {
  if (StartTime.isEmpty() || EndTime.isEmpty()) return Minutes;
  // Both are read before Minutes changes, so a bad text leaves it as it was.
  const std::int32_t start = SiteClockTimeSeconds(StartTime);
  const std::int32_t end = SiteClockTimeSeconds(EndTime);
  const std::int32_t difference = std::abs(end - start);
  Minutes = difference != 0 ? difference / 60 : kNoValueInt;
  return Minutes;
}

}  // namespace reportbridge
