/*
 * Reads the descriptive sections of a boring log, from colour tones, observation notes and
 * geological ages to formations, remarks and free texts, into the lists held by the context.
 * Except for the free texts, each reader passes ReadSimpleSection a lambda that fills one list
 * item from one entry. The lambda gives false at the first missing child it cannot do without,
 * while children it merely wants are reported and the item still counts as read. The format
 * version in the context, an integer such as 201 for 2.01, decides which element names are looked
 * up and which children are demanded.
 */
#include "Bedioreaddata_descriptions.h"

#include <vector>

#include "Boriohelper.h"
#include "Convgeologicalage.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// An older code with this value never gets a name made up by NameBeforeUnitAge.
constexpr std::int32_t kNoOldAgeCode = 99999;
// The writer stores "先<unit>" (the time before a unit) as the unit's older code plus this.
constexpr std::int32_t kBeforeUnitOffset = 40;

// The common section loop; the simple sections leave the section's lookup where it ended.
template <typename Item, typename ReadItem>
bool ReadSimpleSection(TBorElementReader& data, const QString& section, std::vector<Item>& list, ReadItem readItem) {
  return ReadEntries<Item>(data, section, list, readItem, false);
}

// The older code of a 2.x age that no unit holds but that is a unit's code plus 40 stands for
// the time before that unit; an empty name gets "先" and the unit's name so that it is kept.
void NameBeforeUnitAge(TGeologicalAge& age) {
  // A name read from the file always wins; codes that carry no age are left nameless.
  if (!age.Name.isEmpty() || IsNoValueInt(age.OldCode) || age.OldCode == kNoOldAgeCode) return;
  QString unused;
  // The direct lookup has to come first: a code that is itself a unit must not be taken for the
  // time before another one. With no unit at 140 but one at 100, code 140 becomes "先" plus the
  // name of unit 100.
  if (GeologicalAgeNameFromOldCode(age.OldCode, unused)) return;
  QString unit;
  if (GeologicalAgeNameFromOldCode(age.OldCode - kBeforeUnitOffset, unit)) age.Name = u"先"_s + unit;
}

}  // namespace

// In 1.10 the colour is spelled out in 色調_状態. An entry without 色調_コード is refused even though its
// depth and text have already been filled in.
bool ReadColourTones110(TBedSectionContext& context, TBorElementReader& data) {
  return ReadSimpleSection(data, u"色調"_s, context.Lists.ColorTones,
                           [](TBorElementReader& reader, TDepthTextObject& item) {
                             if (!FindRequired(reader, u"色調_下端深度"_s)) return false;
                             item.Depth = reader.GetDepth();
                             if (!FindRequired(reader, u"色調_状態"_s)) return false;
                             item.Text = reader.Text();
                             // The code follows from the state text; only its presence is asked for.
                             return FindRequired(reader, u"色調_コード"_s);
                           });
}

// The later form has the colour in 色調_色調名 and asks for no code.
bool ReadColourTones(TBedSectionContext& context, TBorElementReader& data) {
  return ReadSimpleSection(data, u"色調"_s, context.Lists.ColorTones,
                           [](TBorElementReader& reader, TDepthTextObject& item) {
                             if (!FindRequired(reader, u"色調_下端深度"_s)) return false;
                             item.Depth = reader.GetDepth();
                             if (!FindRequired(reader, u"色調_色調名"_s)) return false;
                             item.Text = reader.Text();
                             return true;
                           });
}

bool ReadObservationRemarks(TBedSectionContext& context, TBorElementReader& data) {
  // Up to 2.01 a missing note text is reported, later it passes silently. In both cases the entry
  // is accepted with its two depths and the text left as it was.
  const bool textRequired = context.Version.Version <= 201;
  return ReadSimpleSection(data, u"観察記事"_s, context.Lists.ObservationNotes,
                           [textRequired](TBorElementReader& reader, TRangeDepthTextObject& item) {
                             if (!FindRequired(reader, u"観察記事_上端深度"_s)) return false;
                             item.UpperDepth = reader.GetDepth();
                             if (!FindRequired(reader, u"観察記事_下端深度"_s)) return false;
                             item.Depth = reader.GetDepth();
                             if (reader.FindNext(u"観察記事_記事"_s)) {
                               item.Text = reader.Text();
                             } else if (textRequired) {
                               reader.ReportRequired();
                             }
                             return true;
                           });
}

bool ReadObservationFrameLines(TBedSectionContext& context, TBorElementReader& data) {
  return ReadSimpleSection(data, u"観察記事枠線"_s, context.Lists.ObservationLines,
                           [](TBorElementReader& reader, TBasicDepthDataObject& item) {
                             if (!FindRequired(reader, u"観察記事枠線_下端深度"_s)) return false;
                             item.Depth = reader.GetDepth();
                             return true;
                           });
}

// The formation limits come from the file itself from 3.00 on, and are derived from the single
// older code before that. Only the two depths can make an entry fail; a missing name or a
// misplaced code is at most reported.
bool ReadGeologicalAges(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  const bool current = v >= 300;
  // The name element is called differently from 2.11 on.
  const QString nameElement = v < 211 ? u"地質時代_時代名"_s : u"地質時代_地質時代名"_s;
  return ReadSimpleSection(data, u"地質時代"_s, context.Lists.GeologicalAges,
                           [&](TBorElementReader& reader, TGeologicalAge& age) {
                             if (!FindRequired(reader, u"地質時代_上端深度"_s)) return false;
                             age.UpperDepth = reader.GetDepth();
                             if (!FindRequired(reader, u"地質時代_下端深度"_s)) return false;
                             age.Depth = reader.GetDepth();

                             // An entry without a code element keeps 0, which is distinct from
                             // kNoValueInt; below 3.00 this 0 goes through the conversions further
                             // down like any other code.
                             age.OldCode = 0;
                             if (reader.Find(u"地質時代_コード"_s)) {
                               // From 3.00 on the code element no longer belongs to the format, so
                               // its presence is reported and its value ignored.
                               if (current) {
                                 reader.ReportUndefined();
                               } else {
                                 age.OldCode = reader.GetInt(kNoValueInt);
                               }
                             }
                             if (reader.Find(nameElement)) {
                               age.Name = reader.Text();
                             } else if (current) {
                               reader.ReportRequired();
                             }

                             if (current) {
                               // Limits are optional: an absent element raises no message and
                               // leaves the field at its initial value.
                               auto limit = [&reader](const QString& name, std::int32_t& value) {
                                 if (reader.Find(name)) value = reader.GetInt(kNoValueInt);
                               };
                               limit(u"地質時代_形成年代上限"_s, age.FormationAgeUpper);
                               limit(u"地質時代_形成年代下限"_s, age.FormationAgeLower);
                               limit(u"地質時代_変成年代上限"_s, age.MetamorphicAgeUpper);
                               limit(u"地質時代_変成年代下限"_s, age.MetamorphicAgeLower);
                             } else if (v == 110) {
                               // The code of 1.10 is of another kind than that of the 2.x files
                               // and needs its own conversion. One code gives one age, so both
                               // limits become equal.
                               age.FormationAgeUpper = GeologicalAgeFromEpochKind(age.OldCode);
                               age.FormationAgeLower = age.FormationAgeUpper;
                             } else {
                               age.FormationAgeUpper = GeologicalAgeFromOldCode(age.OldCode);
                               age.FormationAgeLower = age.FormationAgeUpper;
                               // Must follow the reading of the name above, since only an empty
                               // name is filled in.
                               NameBeforeUnitAge(age);
                             }
                             return true;
                           });
}

bool ReadFormations(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  // The child names are built from the section name, so 1.10 looks for 地層区分_上端深度 and later
  // versions for 地層岩体区分_上端深度.
  const QString section = v == 110 ? u"地層区分"_s : u"地層岩体区分"_s;
  const QString nameElement = section + (v == 110 ? u"_地層名"_s : u"_地層岩体名"_s);
  const bool nameRequired = v <= 201;
  // Made at the section's first element: most files leave some sections out.
  QString upperName, lowerName;
  return ReadSimpleSection(data, section, context.Lists.Formations,
                           [&](TBorElementReader& reader, TRangeDepthTextObject& item) {
                             // An empty upperName marks the first entry; both names are captured
                             // by reference, so later entries reuse them.
                             if (upperName.isEmpty()) {
                               upperName = section + u"_上端深度"_s;
                               lowerName = section + u"_下端深度"_s;
                             }
                             if (!FindRequired(reader, upperName)) return false;
                             item.UpperDepth = reader.GetDepth();
                             if (!FindRequired(reader, lowerName)) return false;
                             item.Depth = reader.GetDepth();
                             if (reader.Find(nameElement)) {
                               item.Text = reader.Text();
                             } else if (nameRequired) {
                               reader.ReportRequired();
                             }
                             return true;
                           });
}

bool ReadRemarks(TBedSectionContext& context, TBorElementReader& data) {
  // All four children are required in every version, and the first one missing ends the entry, so
  // the ones after it are not reported.
  return ReadSimpleSection(data, u"備考"_s, context.Lists.Remarks, [](TBorElementReader& reader, TRemark& remark) {
    if (!FindRequired(reader, u"備考_タイトル"_s)) return false;
    remark.Title = reader.Text();
    if (!FindRequired(reader, u"備考_上端深度"_s)) return false;
    remark.UpperDepth = reader.GetDepth();
    if (!FindRequired(reader, u"備考_下端深度"_s)) return false;
    remark.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"備考_備考内容"_s)) return false;
    remark.Content = reader.Text();
    return true;
  });
}

namespace {

// The element's own text followed by the texts of the elements inside it, in document order
// (real files put a conversion note into a child element).
QString FreeInfoText(const TZrXmlNode* element) {
  QString text = element->Text;
  std::vector<const TZrXmlNode*> pending;
  // Children go onto the stack in reverse, so that the first child is taken off first.
  for (auto it = element->Children.rbegin(); it != element->Children.rend(); ++it) pending.push_back(it->get());
  while (!pending.empty()) {
    const TZrXmlNode* node = pending.back();
    pending.pop_back();
    text += node->Text;
    // The children land above the node's waiting siblings, so a whole subtree is finished before
    // the next sibling. An element with text A, a child B that holds C, and a second child D gives
    // ABCD.
    for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it) pending.push_back(it->get());
  }
  return text;
}

}  // namespace

// Each element becomes one list entry, an empty one included. Nothing is required inside it, so
// the reader cannot fail.
bool ReadFreeInfo(TBedSectionContext& context, TBorElementReader& data) {
  while (data.FindNext(u"フリー情報"_s)) context.Lists.FreeInfos.append(FreeInfoText(data.Current()));
  return true;
}
