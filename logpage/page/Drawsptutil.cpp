// SPT value texts.
#include "Drawsptutil.h"

#include "Sptdata.h"
#include "Sptgraphsetting.h"
#include "Varennumutil.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A penetration in the chosen unit: "000" in mm, else whole centimetres truncated toward zero.
QString PenetrationText(std::int32_t penetration, bool mm) {
  if (mm) return FormatIntOrEmpty(u"000"_s, penetration);
  return QString::number(penetration / 10);
}

// "/" and the penetration, or nothing for a penetration without a value.
void AppendDenominator(QString& text, std::int32_t penetration, bool mm) {
  if (IsNoValueInt(penetration)) return;
  text += u'/';
  text += PenetrationText(penetration, mm);
}

// The self-sinking word of the remark: the last of the three found in their order, else empty.
QString SelfSinkingWord(const QString& remark) {
  static const QString kWords[] = {u"モンケン自沈"_s, u"ハンマー自沈"_s, u"ロッド自沈"_s};
  QString found;
  for (const QString& word : kWords) {
    if (remark.contains(word)) found = word;
  }
  return found;
}

}  // namespace

QString NValueText(const TSPT& spt, bool mm, const TSPTGraphSetting& setting) {
  const std::int32_t p = spt.TotalPenetration.GetValue();
  const std::int32_t b = spt.TotalBlows.GetValue();
  // The mark of a missing penetration is negative, so it counts as below 10 mm here.
  if (p <= 9 && b > 0 && setting.show_no_length) return u"貫入不能"_s;
  // The marks are no numbers: neither a converted value nor blows over a penetration, but a
  // self-sinking word in the remark is still written.
  const bool numbers = !spt.TotalBlows.IsNoValue() && !spt.TotalPenetration.IsNoValue();

  QString text;
  if (!numbers) {
    // no number: only the word below
  } else if (setting.show_conversion) {
    if (p == 0) return QString();
    const double n = static_cast<double>(b) * 300.0 / static_cast<double>(p);
    if (!setting.round_conversion && n < 10.0) {
      text = FormatFloatPattern(u"0.0"_s, n);
      if (text.size() >= 3 && text.at(2) == u'0') text = text.left(1);
    } else {
      text = FormatFloatPattern(u"0"_s, n);
    }
  } else {
    text = spt.TotalBlows.GetText();
    if (p != 300 || setting.always_show_denominator) AppendDenominator(text, p, mm);
  }

  if (setting.show_sucide && !spt.Remark.isEmpty()) {
    const QString word = SelfSinkingWord(spt.Remark);
    if (!word.isEmpty()) {
      if (!text.isEmpty()) text += u"・"_s;
      text += word;
    }
  }
  return text;
}

QString TimesText(const TSPT& spt, bool mm, bool alwaysDenominator) {
  const TTaggedInt* blows = spt.Blows;
  const TTaggedInt* penetrations = spt.Penetration;
  QString text;
  if (blows[1].IsNoValue() && blows[2].IsNoValue()) {
    if (blows[0].IsNoValue()) return text;
    text = blows[0].GetText();
    const std::int32_t p1 = penetrations[0].GetValue();
    if (p1 != 300 || alwaysDenominator) AppendDenominator(text, p1, mm);
    return text;
  }
  for (int i = 0; i < 3; ++i) {
    if (blows[i].IsNoValue()) continue;
    if (i > 0) text += u',';
    text += blows[i].GetText();
    const std::int32_t p = penetrations[i].GetValue();
    if (p != 100 || alwaysDenominator) AppendDenominator(text, p, mm);
  }
  return text;
}

void DetailText(QString& text, const TSPTDetail& detail, bool mm, bool alwaysDenominator,
                std::int32_t standardPenetration) {
  for (const TSPTDetailData& record : detail.Data) {
    if (record.BlowNumber.IsNoValue() || record.Penetration.IsNoValue()) continue;
    if (!text.isEmpty()) text += u',';
    text += IntToTextOrEmpty(record.BlowNumber.GetValue());
    const std::int32_t p = record.Penetration.GetValue();
    if (p != standardPenetration || alwaysDenominator) AppendDenominator(text, p, mm);
  }
}
