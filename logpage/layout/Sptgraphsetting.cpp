/*
 * Converts the graph settings to and from JSON, with the three enumerations stored as words and
 * the remaining members as numbers or booleans. ReadJson fills a copy and assigns it only at the
 * end, so an exception changes nothing. Absent scalars keep their current value, whereas the words
 * fall back to fixed defaults. WriteJson checks no ranges; pitch and radius are checked on
 * reading.
 */
#include "Sptgraphsetting.h"

#include "Varennumutil.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

// The pitch starts at the no-value mark, which ReadJson accepts beside the numeric range.
TSPTGraphSetting::TSPTGraphSetting() : fix_pitch(kNoValueInt) {}

bool TSPTGraphSetting::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  TSPTGraphSetting read = *this;
  read.color = json->ReadInteger(u"color"_s, read.color);
  read.round_conversion = json->ReadBoolean(u"round_conversion"_s, read.round_conversion);
  read.show_conversion = json->ReadBoolean(u"show_conversion"_s, read.show_conversion);
  read.always_show_denominator = json->ReadBoolean(u"always_show_denominator"_s, read.always_show_denominator);
  read.omit_value = json->ReadInteger(u"omit_value"_s, read.omit_value);
  read.show_sucide = json->ReadBoolean(u"show_sucide"_s, read.show_sucide);
  read.show_no_length = json->ReadBoolean(u"show_no_length"_s, read.show_no_length);

  // The fallback is a fixed word, not the current setting, so a missing key resets sixty_line to
  // slStrike50Is50.
  const QString sixty = json->ReadString(u"sixty_line"_s, u"strike50_is_50"_s);
  if (sixty == u"max_60"_s) read.sixty_line = slMax60;
  else if (sixty == u"under30cm_is_50"_s) read.sixty_line = slUnder30cmIs50;
  else if (sixty == u"max_50"_s) read.sixty_line = slMax50;
  else read.sixty_line = slStrike50Is50;

  const QString over = json->ReadString(u"over_fifty"_s, u"normal"_s);
  if (over == u"fixed"_s) read.over_fifty = ofFixed;
  else if (over == u"limit"_s) read.over_fifty = ofLimit;
  else read.over_fifty = ofNormal;

  const QString arrowWord = json->ReadString(u"arrow"_s, u"inside"_s);
  if (arrowWord == u"outside"_s) read.arrow = saOutside;
  else if (arrowWord == u"none"_s) read.arrow = saNone;
  else read.arrow = saInside;

  const std::int32_t pitch = json->ReadInteger(u"fix_pitch"_s, read.fix_pitch);
  // The mark is tested separately so that "no pitch" survives a round trip. A pitch of -100000 is
  // taken; 100001 is ignored and the current pitch stays.
  if (IsNoValueInt(pitch) || FixPitchInRange(pitch)) read.fix_pitch = pitch;
  const std::int32_t size = json->ReadInteger(u"circle_size"_s, read.circle_size);
  // Unlike the pitch, a bad radius does not keep the current one: 0 or 1001 gives 50 even if the
  // radius was 80.
  read.circle_size = CircleSizeInRange(size) ? size : kSPTDefaultCircleSize;
  *this = read;
  return true;
}

namespace {

QString SixtyLineWord(std::int32_t code) {
  switch (code) {
    case slMax60: return u"max_60"_s;
    case slStrike50Is50: return u"strike50_is_50"_s;
    case slUnder30cmIs50: return u"under30cm_is_50"_s;
    case slMax50: return u"max_50"_s;
    // The empty word matches none of the words ReadJson knows, so such a code is read back as
    // slStrike50Is50.
    default: return QString();
  }
}

}  // namespace

bool TSPTGraphSetting::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonInteger(u"color"_s, color));
  json->Add(NewJsonBoolean(u"round_conversion"_s, round_conversion));
  json->Add(NewJsonBoolean(u"show_conversion"_s, show_conversion));
  json->Add(NewJsonBoolean(u"always_show_denominator"_s, always_show_denominator));
  json->Add(NewJsonInteger(u"omit_value"_s, omit_value));
  json->Add(NewJsonBoolean(u"show_sucide"_s, show_sucide));
  json->Add(NewJsonBoolean(u"show_no_length"_s, show_no_length));
  json->Add(NewJsonString(u"sixty_line"_s, SixtyLineWord(sixty_line)));
  // A code outside the enumeration is written as "normal" here, and as "inside" for the arrow
  // below, matching the defaults of ReadJson.
  json->Add(NewJsonString(u"over_fifty"_s, over_fifty == ofFixed ? u"fixed"_s
                                           : over_fifty == ofLimit ? u"limit"_s
                                                                   : u"normal"_s));
  json->Add(NewJsonString(u"arrow"_s, arrow == saNone ? u"none"_s
                                      : arrow == saOutside ? u"outside"_s
                                                           : u"inside"_s));
  json->Add(NewJsonInteger(u"fix_pitch"_s, fix_pitch));
  json->Add(NewJsonInteger(u"circle_size"_s, circle_size));
  return true;
}
