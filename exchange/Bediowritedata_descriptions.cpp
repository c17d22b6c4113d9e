/*
 * Turns the descriptive lists held in the document's context into child elements of the node
 * passed in, one element per list entry. Each writer loops over its own list and writes depths
 * through DepthText; apart from the colour tones, a list is first put in order by SortByDepth,
 * which also changes the document's order. The format version decides the element names of
 * formations and the whole shape of a geological age, while colour tones have a separate writer
 * for format 1.10 that adds a numeric code. All the writers return true, so an empty list simply
 * adds nothing.
 */
#include "Bediowritedata_descriptions.h"

#include <algorithm>

#include "Boriohelper.h"
#include "Convgeologicalage.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

template <typename Item>
void SortByDepth(std::vector<Item>& list) {
  // The sort is stable, so entries that compare equal keep the order they had in the document, and
  // writing the same list twice gives the same output.
  std::stable_sort(list.begin(), list.end());
}

// Basic colours are numbered 1 to 12 and modifiers such as 淡 or 暗 21 to 26. Each number must stay
// below 100, because ColourToneCode110 gives it just two decimal places. An unlisted character
// yields 0.
int ColourNumber(QChar c) {
  static const struct {
    char16_t Char;
    int Number;
  } kColours[] = {
      {u'黒', 1},  {u'褐', 2},  {u'赤', 3},  {u'黄', 4},  {u'緑', 5},  {u'青', 6},
      {u'紫', 7},  {u'灰', 8},  {u'白', 9},  {u'茶', 10}, {u'橙', 11}, {u'桃', 12},
      {u'淡', 21}, {u'暗', 22}, {u'濃', 23}, {u'帯', 24}, {u'雑', 25}, {u'斑', 26},
  };
  for (const auto& colour : kColours) {
    if (c.unicode() == colour.Char) return colour.Number;
  }
  return 0;
}

}  // namespace

// An unlisted character still uses up its position. For example 淡黄褐 gives 21000000 + 40000 + 200 =
// 21040200, while 淡い黄 gives 21000000 + 0 + 400 = 21000400. The largest possible result, 26262626,
// fits easily in 32 bits.
std::int32_t ColourToneCode110(const QString& text) {
  static const std::int32_t kWeights[] = {1000000, 10000, 100, 1};
  std::int32_t code = 0;
  // The limit of four protects kWeights as well as the text; characters from the fifth on have no
  // influence on the code.
  for (qsizetype i = 0; i < std::min<qsizetype>(text.size(), 4); ++i) code += ColourNumber(text[i]) * kWeights[i];
  return code;
}

bool WriteColourTones110(TBedSectionContext& context, TZrXmlNode* data) {
  for (const TDepthTextObject& tone : context.Lists.ColorTones) {
    TZrXmlNode* section = data->AddChild(u"色調"_s);
    AddTextElement(section, u"色調_下端深度"_s, DepthText(tone.Depth));
    AddTextElement(section, u"色調_状態"_s, tone.Text);
    // The code is derived from the text at writing time. 黒 alone gives 1000000, one digit short of
    // the eight places in the pattern.
    AddTextElement(section, u"色調_コード"_s, FormatIntOrEmpty(u"00000000"_s, ColourToneCode110(tone.Text)));
  }
  return true;
}

bool WriteColourTones(TBedSectionContext& context, TZrXmlNode* data) {
  for (const TDepthTextObject& tone : context.Lists.ColorTones) {
    TZrXmlNode* section = data->AddChild(u"色調"_s);
    AddTextElement(section, u"色調_下端深度"_s, DepthText(tone.Depth));
    AddTextElement(section, u"色調_色調名"_s, tone.Text);
  }
  return true;
}

bool WriteObservationRemarks(TBedSectionContext& context, TZrXmlNode* data) {
  SortByDepth(context.Lists.ObservationNotes);
  for (const TRangeDepthTextObject& note : context.Lists.ObservationNotes) {
    TZrXmlNode* section = data->AddChild(u"観察記事"_s);
    AddTextElement(section, u"観察記事_上端深度"_s, DepthText(note.UpperDepth));
    AddTextElement(section, u"観察記事_下端深度"_s, DepthText(note.Depth));
    AddTextElement(section, u"観察記事_記事"_s, note.Text);
  }
  return true;
}

bool WriteObservationFrameLines(TBedSectionContext& context, TZrXmlNode* data) {
  SortByDepth(context.Lists.ObservationLines);
  for (const TBasicDepthDataObject& line : context.Lists.ObservationLines) {
    TZrXmlNode* section = data->AddChild(u"観察記事枠線"_s);
    AddTextElement(section, u"観察記事枠線_下端深度"_s, DepthText(line.Depth));
  }
  return true;
}

bool WriteGeologicalAges(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  const QString nineDigits = u"000000000"_s;
  SortByDepth(context.Lists.GeologicalAges);
  for (const TGeologicalAge& age : context.Lists.GeologicalAges) {
    TZrXmlNode* section = data->AddChild(u"地質時代"_s);
    AddTextElement(section, u"地質時代_上端深度"_s, DepthText(age.UpperDepth));
    AddTextElement(section, u"地質時代_下端深度"_s, DepthText(age.Depth));
    // From version 300 on, an age is described by its name and two ranges, formation and
    // metamorphic; the older forms carry a single code and the name instead.
    if (v > 299) {
      AddTextElement(section, u"地質時代_地質時代名"_s, age.Name);
      AddTextElement(section, u"地質時代_形成年代上限"_s, FormatIntOrEmpty(nineDigits, age.FormationAgeUpper));
      AddTextElement(section, u"地質時代_形成年代下限"_s, FormatIntOrEmpty(nineDigits, age.FormationAgeLower));
      AddTextElement(section, u"地質時代_変成年代上限"_s, FormatIntOrEmpty(nineDigits, age.MetamorphicAgeUpper));
      AddTextElement(section, u"地質時代_変成年代下限"_s, FormatIntOrEmpty(nineDigits, age.MetamorphicAgeLower));
      continue;
    }
    // The conversions below are handed this local copy, and it is written after them, so a name
    // changed on the way would reach the output but not the document.
    QString name = age.Name;
    if (v < 200) {
      const std::int32_t kind = GeologicalAgeToEpochKind(age.FormationAgeUpper, name);
      AddTextElement(section, u"地質時代_コード"_s, FormatIntOrEmpty(u"000"_s, kind));
    } else {
      const std::int32_t code =
          !IsNoValueInt(age.OldCode) ? age.OldCode : GeologicalAgeToOldCode(age.FormationAgeUpper, name);
      AddTextElement(section, u"地質時代_コード"_s, FormatIntOrEmpty(u"00000"_s, code));
    }
    AddTextElement(section, u"地質時代_時代名"_s, name);
  }
  return true;
}

bool WriteFormations(TBedSectionContext& context, TZrXmlNode* data) {
  // Only version 110 uses the shorter names. The depth elements take the section name as prefix,
  // so section and children change together.
  const bool v110 = context.Version.Version == 110;
  const QString section = v110 ? u"地層区分"_s : u"地層岩体区分"_s;
  const QString nameElement = section + (v110 ? u"_地層名"_s : u"_地層岩体名"_s);
  SortByDepth(context.Lists.Formations);
  for (const TRangeDepthTextObject& formation : context.Lists.Formations) {
    TZrXmlNode* element = data->AddChild(section);
    AddTextElement(element, section + u"_上端深度"_s, DepthText(formation.UpperDepth));
    AddTextElement(element, section + u"_下端深度"_s, DepthText(formation.Depth));
    AddTextElement(element, nameElement, formation.Text);
  }
  return true;
}

bool WriteRemarks(TBedSectionContext& context, TZrXmlNode* data) {
  SortByDepth(context.Lists.Remarks);
  for (const TRemark& remark : context.Lists.Remarks) {
    TZrXmlNode* section = data->AddChild(u"備考"_s);
    AddTextElement(section, u"備考_タイトル"_s, remark.Title);
    AddTextElement(section, u"備考_上端深度"_s, DepthText(remark.UpperDepth));
    AddTextElement(section, u"備考_下端深度"_s, DepthText(remark.Depth));
    AddTextElement(section, u"備考_備考内容"_s, remark.Content);
  }
  return true;
}
