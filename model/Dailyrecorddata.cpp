#include "Dailyrecorddata.h"

// QString's operator< compares the UTF-16 code units one by one, a proper prefix first.
bool TDateWaterInfo::operator<(const TDateWaterInfo& other) const { return Date < other.Date; }

bool TDateDrillingInfo::operator<(const TDateDrillingInfo& other) const {
  return Date < other.Date;
}
