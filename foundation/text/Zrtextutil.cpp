#include "Zrtextutil.h"

bool IsAlphaNumText(QString text, QString allowedSigns) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text.at(begin).unicode() <= 0x20) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 0x20) --end;
  for (qsizetype i = begin; i < end; ++i) {
    const char16_t c = text.at(i).unicode();
    const bool alnum = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (!alnum && !allowedSigns.contains(QChar(c))) return false;
  }
  return true;
}

QString DeleteLineBreaks(QString text) {
  if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
  text.remove(u'\r');
  text.remove(u'\n');
  return text;
}
