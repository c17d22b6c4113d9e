/*
 * Turns the depth-ordered section elements into layers appended to context.Lists.RockSoils. The
 * two older forms fill a layer's division and let its classification call derive the rest, with
 * the layer name as fallback when codes are not recognised. The two newer forms share one reader
 * that takes the name, symbol and rock groups directly, then corrects codes and classifies; a
 * table of element names is all that separates them. Each element is built in a local layer and
 * moved into the list only once it has passed its required children and the repeat test, so a
 * rejected element leaves no trace there.
 */
#include "Bedioreaddata_layers.h"

#include <utility>
#include <vector>

#include "Bedrocksoilnames.h"
#include "Boriohelper.h"
#include "Rockcodeconv.h"
#include "Rocksoil.h"
#include "Rocksoilnameanalysis.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

void AddSectionWarning(const QString& message) { AddWarning(message, QString(), QString()); }

// A layer with an empty name at the depth of the layer before it repeats that layer.
bool RepeatsLastLayer(const TRockSoil& layer, const std::vector<TRockSoil>& layers) {
  // The comparison is with the last layer stored, not the last element read, and depths must be
  // exactly equal. After a named layer at 5.00 an unnamed one at 5.00 is dropped, while an unnamed
  // one at 5.50 is kept.
  return layer.Name.isEmpty() && !layers.empty() && layers.back().Depth.GetValue() == layer.Depth.GetValue();
}

// The value read into a division code; the code keeps its tag.
void SetCodeValue(TTaggedInt& code, std::int32_t value) { code = TTaggedInt(value, code.GetTag()); }

// A 2.x division code of the extended form takes its tag back from the OWNER attribute its
// writer set; without the attribute the code keeps its tag.
void SetOwnedCodeValue(TTaggedInt& code, const TBorElementReader& reader) {
  // The reader must still stand on the code element, because both the value and OWNER come from
  // Current(). Call this directly after the lookup that found the code.
  SetCodeValue(code, reader.GetInt(kNoValueInt));
  const QString owner = reader.Current()->Attribute.GetValue(u"OWNER"_s);
  if (owner == u"USER"_s) code = TTaggedInt(code.GetValue(), kTagUser);
  else if (owner == u"AUTO"_s) code = TTaggedInt(code.GetValue(), kTagAuto);
  else if (owner == u"OTHER"_s) code = TTaggedInt(code.GetValue(), kTagOther);
}

// When the division's codes were not all recognised, the name decides the rock-class list.
void AnalyseUnrecognisedLayer(TRockSoil& layer, bool recognised, bool rebuildDivision) {
  if (recognised) return;
  TRockClassList analysed;
  std::vector<TRockSoilNamePart> reports;
  // Analysis goes into a separate list first, so a name that cannot be analysed leaves the layer's
  // existing rock-class lists untouched.
  if (!AnalyzeRockSoilName(layer.Name, analysed, reports)) return;
  layer.ClearRockClassLists();
  layer.AddRockClassList(analysed);
  if (rebuildDivision) layer.UpdateClassification(32);
}

bool ReadGroup(TZrXmlNode* group, TRockClassList& list, const TRockSoilElementNames& names);

bool ReadCodeEntry(TZrXmlNode* element, TRockClassEntry& entry, const TRockSoilElementNames& names) {
  TBorElementReader reader(element);
  // Every code is optional: where its child is absent, the entry keeps the value it came with.
  // ReadGroup passes a fresh entry, but callers of the public wrappers may pass a filled one.
  if (reader.FindNext(names.RockForm)) entry.RockForm = reader.GetTaggedInt(kNoValueInt, kTagUser);
  if (reader.FindNext(names.Rock)) entry.Rock = reader.GetTaggedInt(kNoValueInt, kTagUser);
  if (reader.FindNext(names.MetamorphicRockForm)) {
    entry.MetamorphicRockForm = reader.GetTaggedInt(kNoValueInt, kTagUser);
  }
  if (reader.FindNext(names.MetamorphicRock)) entry.MetamorphicRock = reader.GetTaggedInt(kNoValueInt, kTagUser);
  return true;
}

bool ReadGroup(TZrXmlNode* group, TRockClassList& list, const TRockSoilElementNames& names) {
  TBorElementReader reader(group);
  if (!reader.Find(names.GroupCode)) return reader.ReportRequired();
  list.Kind = reader.GetInt(kNoValueInt);
  while (reader.FindNext(names.CodeEntry)) {
    TRockClassEntry entry;
    ReadCodeEntry(reader.Current(), entry, names);
    list.AddEntry(entry);
  }
  // The entry count overrides the group code: code 3 with one entry ends as kind 1, with two
  // entries it stays 3. A group without entries also keeps its code. This has to follow the loop,
  // when the count is final.
  if (list.GetCount() == 1) list.Kind = 1;
  return true;
}

bool ReadRockSoilSection(TBedSectionContext& context, TBorElementReader& data, const TRockSoilElementNames& names,
                         const QString& missingWarning) {
  std::vector<TRockSoil>& layers = context.Lists.RockSoils;
  TRockSoilNameAnalyses analyses;
  bool complete = true;
  bool first = true;
  while (data.FindNext(names.Section)) {
    if (first) {
      first = false;
      // Done once, on the first element found, since the count starts from the current element.
      // Passed-over and repeated elements are counted too, so the reservation may be larger than
      // needed.
      layers.reserve(layers.size() + data.CountSameFromCurrent());
    }
    TRockSoil layer;
    TBorElementReader reader(data.Current());
    if (!reader.Find(names.Depth)) {
      // From here on the result stays false: complete is never set back to true by later elements.
      complete = reader.ReportRequired();
      continue;
    }
    layer.Depth = reader.GetDepth();
    if (!reader.Find(names.Name)) {
      complete = reader.ReportRequired();
      continue;
    }
    layer.Name = reader.Text();
    if (reader.FindNext(names.Symbol)) layer.Symbol = reader.Text();
    // A group without its code is reported and left out; the layer keeps its other groups.
    while (reader.FindNext(names.Group)) {
      TRockClassList list;
      if (ReadGroup(reader.Current(), list, names)) {
        layer.AddRockClassList(list);
      } else {
        complete = false;
      }
    }
    // Tested only after the groups were read, so a faulty group in a dropped repeat still makes
    // the result false. Here the name is the element's own text.
    if (RepeatsLastLayer(layer, layers)) continue;
    // Correction comes before classification, so that the classification is given the layer with
    // its final codes.
    FixMetamorphicRockCodes(layer);
    UpdateRockSoilClassification(layer, analyses);
    layers.push_back(std::move(layer));
  }
  // The test covers the whole list, not just this section: layers already present suppress the
  // warning, and elements that were all passed over still cause it. A section with no elements at
  // all warns but returns true.
  if (layers.empty()) AddSectionWarning(missingWarning);
  return complete;
}

}  // namespace

// ---- 1.10 and 2.x ---------------------------------------------------------------------------

bool ReadGeologicalDivisions(TBedSectionContext& context, TBorElementReader& data) {
  std::vector<TRockSoil>& layers = context.Lists.RockSoils;
  bool complete = true;
  while (data.FindNext(u"地質区分"_s)) {
    TRockSoil layer;
    TRockSoilDivision& division = layer.Division;
    TBorElementReader reader(data.Current());
    if (!reader.Find(u"地質区分_深度"_s)) {
      complete = reader.ReportRequired();
      continue;
    }
    layer.Depth = reader.GetDepth();
    if (!reader.Find(u"地質区分_地質名称1"_s)) {
      complete = reader.ReportRequired();
      continue;
    }
    division.Name[0] = reader.Text();
    if (!reader.Find(u"地質区分_地質コード1"_s)) {
      complete = reader.ReportRequired();
      continue;
    }
    SetCodeValue(division.Code[0], reader.GetInt(kNoValueInt));
    if (reader.FindNext(u"地質区分_地質名称2"_s)) division.Name[1] = reader.Text();
    if (reader.FindNext(u"地質区分_地質コード2"_s)) SetCodeValue(division.Code[1], reader.GetInt(kNoValueInt));

    // The classification call is an argument and therefore finishes before the function body runs;
    // the fallback sees the name it left in the layer. The rock-class lists may be replaced here,
    // but the division is not rebuilt.
    AnalyseUnrecognisedLayer(layer, layer.ApplyGeologyClassification(), false);
    // This reader fills only the division and never sets layer.Name itself, so the repeat test has
    // to wait until classification is done.
    if (RepeatsLastLayer(layer, layers)) continue;
    layers.push_back(std::move(layer));
  }
  if (layers.empty()) AddSectionWarning(u"地質区分がありません"_s);
  return complete;
}

bool ReadSoilRockTypes(TBedSectionContext& context, TBorElementReader& data) {
  std::vector<TRockSoil>& layers = context.Lists.RockSoils;
  // Format 2.00 wants the optional children present; later 2.x versions do not.
  const bool warnOptional = context.Version.Version == 200;
  bool complete = true;
  while (data.FindNext(u"土質岩種区分"_s)) {
    TRockSoil layer;
    TRockSoilDivision& division = layer.Division;
    TBorElementReader reader(data.Current());
    // On success the reader stands on the child, ready for Text() or a code. The result of
    // ReportRequired is dropped on purpose: in version 200 a missing symbol is reported, yet the
    // section can still return true.
    auto optional = [&](const QString& name) {
      if (reader.FindNext(name)) return true;
      if (warnOptional) reader.ReportRequired();
      return false;
    };
    if (!reader.Find(u"土質岩種区分_下端深度"_s)) {
      complete = reader.ReportRequired();
      continue;
    }
    layer.Depth = reader.GetDepth();
    if (!reader.Find(u"土質岩種区分_土質岩種区分1"_s)) {
      complete = reader.ReportRequired();
      continue;
    }
    division.Name[0] = reader.Text();
    if (optional(u"土質岩種区分_土質岩種記号1"_s)) division.Symbol[0] = reader.Text();
    if (!reader.Find(u"土質岩種区分_分類コード1"_s)) {
      complete = reader.ReportRequired();
      continue;
    }
    // Only the extended form consults OWNER; in the public form the code keeps the tag of a new
    // division.
    if (context.Extended) SetOwnedCodeValue(division.Code[0], reader);
    else SetCodeValue(division.Code[0], reader.GetInt(kNoValueInt));
    if (optional(u"土質岩種区分_土質岩種区分2"_s)) division.Name[1] = reader.Text();
    if (optional(u"土質岩種区分_土質岩種記号2"_s)) division.Symbol[1] = reader.Text();
    if (optional(u"土質岩種区分_分類コード2"_s)) {
      if (context.Extended) SetOwnedCodeValue(division.Code[1], reader);
      else SetCodeValue(division.Code[1], reader.GetInt(kNoValueInt));
    }

    // Unlike in the 1.10 reader, a successful name analysis here also updates the division from
    // the new rock-class list.
    AnalyseUnrecognisedLayer(layer, layer.ApplyClassification(), true);
    if (RepeatsLastLayer(layer, layers)) continue;
    layers.push_back(std::move(layer));
  }
  if (layers.empty()) AddSectionWarning(u"土質岩種区分がありません"_s);
  return complete;
}

// ---- 3.00 and 4.00 --------------------------------------------------------------------------

bool ReadRockSoilDivisions(TBedSectionContext& context, TBorElementReader& data) {
  // The 3.00 form's missing-section warning names the 2.x section.
  return ReadRockSoilSection(context, data, RockSoilElementNames(false), u"土質岩種区分がありません"_s);
}

bool ReadEngineeringGeologyNames(TBedSectionContext& context, TBorElementReader& data) {
  return ReadRockSoilSection(context, data, RockSoilElementNames(true), u"工学的地質区分名現場土質名がありません"_s);
}

bool ReadRockGroup(TZrXmlNode* group, TRockClassList& list) { return ReadGroup(group, list, RockSoilElementNames(false)); }

bool ReadEngineeringGeologyRockGroup(TZrXmlNode* group, TRockClassList& list) {
  return ReadGroup(group, list, RockSoilElementNames(true));
}

bool ReadRockSoilCodeEntry(TZrXmlNode* element, TRockClassEntry& entry) {
  return ReadCodeEntry(element, entry, RockSoilElementNames(false));
}

bool ReadEngineeringGeologyCodeEntry(TZrXmlNode* element, TRockClassEntry& entry) {
  return ReadCodeEntry(element, entry, RockSoilElementNames(true));
}

void FixMetamorphicRockCodes(TRockSoil& layer) {
  // Only the first entry of the first list is examined, and without a name there is nothing to
  // decide by.
  if (layer.GetRockClassListCount() < 1 || layer.Name.isEmpty()) return;
  TRockClassList* list = layer.GetRockClassList(0);
  if (list == nullptr || list->GetCount() < 1) return;
  TRockClassEntry* entry = list->GetEntry(0);

  struct TMetamorphicFix {
    std::int32_t From;
    const char16_t* Name;
    std::int32_t To;
  };
  static const TMetamorphicFix kFixes[] = {
      {312050000, u"石英片岩", 312150000},       {312060000, u"黒色片岩", 312160000},
      {312070000, u"緑色片岩", 312050000},       {312080000, u"角閃岩", 312060000},
      {312090000, u"エクロジャイト", 312070000}, {312100000, u"グラニュライト", 312080000},
      {312110000, u"石灰珪質岩", 312090000},     {312120000, u"大理石", 312110000},
      {312130000, u"珪岩", 312120000},           {312140000, u"蛇紋岩", 312130000},
      {312150000, u"スカルン", 312140000},
  };
  const std::int32_t metamorphic = entry->MetamorphicRock.GetValue();
  for (const TMetamorphicFix& fix : kFixes) {
    if (metamorphic != fix.From) continue;
    // The code alone is not enough, because most numbers occur both as From and as To. 312060000
    // becomes 312160000 if the name contains 黒色片岩, but with the name 角閃岩 it is already the
    // corrected value of 312080000 and must stay.
    if (layer.Name.contains(QString::fromUtf16(fix.Name))) {
      entry->MetamorphicRock = TTaggedInt(fix.To, entry->MetamorphicRock.GetTag());
    }
    break;  // one row per code; the new code is not looked up again
  }
  // Independent of the table above: 999010005 becomes 999020005 when the name contains シーム,
  // whether or not a metamorphic row matched.
  if (entry->Rock.GetValue() == 999010005 && layer.Name.contains(u"シーム"_s)) {
    entry->Rock = TTaggedInt(999020005, entry->Rock.GetTag());
  }
}
