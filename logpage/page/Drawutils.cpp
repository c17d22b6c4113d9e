#include "Drawutils.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsLatinLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool IsWordChar(QChar c) {
  return IsLatinLetter(c) || c == u'-';
}

// Characters that stay on the line they follow.
bool IsKeptPunctuation(QChar c) {
  return c == u',' || c == u'.' || c == u'、' || c == u'。';
}

// UTF-16 units of the character at the 1-based position: 2 for a whole surrogate pair.
int CharLength(const QString& text, int position) {
  if (position < text.size() && text[position - 1].isHighSurrogate() && text[position].isLowSurrogate())
    return 2;
  return 1;
}

// Half-width units: 2 above 127 (a surrogate pair counts once), else 1.
int CharWidth(QChar first) {
  return first.unicode() > 127 ? 2 : 1;
}

// The code with the unset mark read as 9.
std::int32_t EffectiveCode(std::int32_t code) {
  return code == kNoValueInt ? 9 : code;
}

}  // namespace

QString GetWrappedLine(const QString& text, int& position, int width) {
  const int length = static_cast<int>(text.size());
  if (position > length) return QString();
  const int start = position < 1 ? 1 : position;
  const int limit = width * 2;
  // The line's text from start through the 1-based position last.
  const auto lineTo = [&](int last) { return text.mid(start - 1, last - start + 1); };
  int used = 0;
  int runStart = 0;  // 1-based start of the open Latin run, 0 when none is open
  int i = start;
  while (i <= length) {
    const QChar c = text[i - 1];
    const int units = CharLength(text, i);
    if (IsLatinLetter(c)) {
      if (runStart == 0) runStart = i;
    } else if (c != u'-') {
      runStart = 0;
    }
    used += CharWidth(c);
    const int next = i + units;  // 1-based position of the following character
    if (used == limit) {
      if (runStart != 0 && next <= length && IsWordChar(text[next - 1])) {
        int wordEnd = next;
        while (wordEnd + 1 <= length && IsWordChar(text[wordEnd])) ++wordEnd;
        // A word that runs on to the end of the text counts as ending just after the limit.
        if (wordEnd == length) wordEnd = next;
        int last = runStart - 1;
        if (last >= start && text[last - 1] == u' ') --last;
        // The word moves to the next line when it is shorter than a line and something is left
        // on this one (a word after nothing but a space would leave an empty line behind).
        if (wordEnd - runStart < limit && last >= start) {
          position = runStart;
          return lineTo(last);
        }
        position = next;
        return lineTo(next - 1);
      }
      if (next <= length && IsKeptPunctuation(text[next - 1])) {
        position = next + 1;
        return lineTo(next);
      }
      position = next;
      return lineTo(next - 1);
    }
    if (used > limit) {
      // The character overflows the limit: kept punctuation stays, anything else moves on,
      // except that a line always takes its first character.
      if (IsKeptPunctuation(c) || i == start) {
        position = next;
        return lineTo(next - 1);
      }
      position = i;
      return lineTo(i - 1);
    }
    i = next;
  }
  position = length + 1;
  return lineTo(length);
}

int CountWrappedLines(const QString& text, int width) {
  if (text.isEmpty()) return 1;
  int count = 0;
  int position = 1;
  while (!GetWrappedLine(text, position, width).isEmpty()) ++count;
  return count;
}

QStringList SplitEscapedLines(const QString& text) {
  QString lines = text;
  lines.replace(u"\\n"_s, u"\n"_s);
  return lines.split(u'\n');
}

bool IsNewStyleSPTGraph(int logType, int sptGraphType, int sptUnitType) {
  const bool oldLogType = logType == 1 || logType == 2 || logType == 4;
  const bool base = !oldLogType && sptGraphType != 1;
  if (sptGraphType == 2) {
    if (sptUnitType == 2) return false;
    if (sptUnitType == 1) return true;
  }
  return base;
}

void MakeLightColors(TColor color, TColor& half, TColor& quarter) {
  const TColor rgb = ZrColorToRGB(color);
  const int r = ZrColorRed(rgb), g = ZrColorGreen(rgb), b = ZrColorBlue(rgb);
  half = ZrRGB(r / 2 + 127, g / 2 + 127, b / 2 + 127);
  quarter = ZrRGB(r / 4 + 191, g / 4 + 191, b / 4 + 191);
}

bool SameCodeAndText(std::int32_t codeA, const QString& textA, std::int32_t codeB, const QString& textB) {
  const std::int32_t a = EffectiveCode(codeA);
  if (a != EffectiveCode(codeB)) return false;
  return a != 9 || textA == textB;
}

bool SameIntValue(const TDepthIntObject& a, const TDepthIntObject& b) {
  return a.Value == b.Value;
}

bool SameTextValue(const TDepthTextObject& a, const TDepthTextObject& b) {
  return a.Text == b.Text;
}

bool SameCodedValue(const TPoreSizeProtection& a, const TPoreSizeProtection& b) {
  return a.HoleDiameter == b.HoleDiameter &&
         SameCodeAndText(a.WallProtectionCode, a.WallProtectionMethod, b.WallProtectionCode,
                         b.WallProtectionMethod);
}

bool SameTextPair(const TTubeBit& a, const TTubeBit& b) {
  return a.CoreTubeName == b.CoreTubeName && a.BitName == b.BitName;
}

bool SameNumberValue(const TPressingCondition& a, const TPressingCondition& b) {
  return TFixFloat::Compare(a.FeedPressure, b.FeedPressure) == 0;
}

bool SameNumberValue(const TWaterSupply& a, const TWaterSupply& b) {
  return TFixFloat::Compare(a.WaterPressure, b.WaterPressure) == 0;
}
