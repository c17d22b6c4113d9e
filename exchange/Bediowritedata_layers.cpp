/*
 * Writes the layer list of the document, in the shape the format version asks for.
 * WriteLayerSection first has PrepareLayerList sort and thin the list in place, then hands it to
 * one section writer. Versions 1.10 and 2.x write the two fixed slots of each layer's division,
 * whereas 3.00 and 4.00 walk the layer's rock-class lists through WriteRockSoilLayers, WriteGroup
 * and WriteEntry and differ only in the table of element names. In the extended form tagged codes
 * also carry an owner attribute, except in 1.10.
 */
#include "Bediowritedata_layers.h"

#include <algorithm>

#include "Bedrocksoilnames.h"
#include "Boriohelper.h"
#include "Rocksoil.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// Five digits for the codes in a division's two slots, nine for the codes in a rock-class entry.
const QString kCodePattern = u"00000"_s;
const QString kRockCodePattern = u"000000000"_s;

// The second classification is written for an alternation of two only; the first list is
// made when the layer has none.
bool HasSecondClassification(TRockSoil& layer) {
  // Asking for the list may add one to the layer, hence the non-const parameter here and the
  // non-const loops in the two callers. Kind 3 does not count, so such a layer needs its division
  // to justify a second slot.
  const TRockClassList* first = layer.GetRockClassList(0);
  return first != nullptr && first->Kind == 2;
}

// The group code of a rock-class list's kind: -1 none, 2 and 3 as they are, 1 otherwise.
QString GroupCodeText(int kind) {
  switch (kind) {
    case -1:
      return QString();
    case 2:
      return u"2"_s;
    case 3:
      return u"3"_s;
    default:
      return u"1"_s;
  }
}

void WriteEntry(TBedSectionContext& context, TZrXmlNode* element, const TRockClassEntry& entry,
                const TRockSoilElementNames& names) {
  // An unset code is handled inside WriteRockCodeElement, so all four names are passed on for each
  // entry, in this fixed order.
  WriteRockCodeElement(context, element, names.RockForm, entry.RockForm);
  WriteRockCodeElement(context, element, names.Rock, entry.Rock);
  WriteRockCodeElement(context, element, names.MetamorphicRockForm, entry.MetamorphicRockForm);
  WriteRockCodeElement(context, element, names.MetamorphicRock, entry.MetamorphicRock);
}

void WriteGroup(TBedSectionContext& context, TZrXmlNode* group, const TRockClassList& list,
                const TRockSoilElementNames& names) {
  // The caller has already created the group node. A list of kind -1 passes empty text as its
  // group code, and its entries are still written.
  AddTextElement(group, names.GroupCode, GroupCodeText(list.Kind));
  for (int i = 0; i < list.GetCount(); ++i) {
    WriteEntry(context, group->AddChild(names.CodeEntry), *list.GetEntry(i), names);
  }
}

void WriteRockSoilLayers(TBedSectionContext& context, TZrXmlNode* parent, const std::vector<TRockSoil>& layers,
                         const TRockSoilElementNames& names) {
  for (const TRockSoil& layer : layers) {
    TZrXmlNode* section = parent->AddChild(names.Section);
    AddTextElement(section, names.Depth, DepthText(layer.Depth));
    AddTextElement(section, names.Name, layer.Name);
    AddTextElement(section, names.Symbol, layer.Symbol);
    // The layers are const here and the loop runs only over lists that exist, so nothing is
    // created: a layer without lists gets its depth, name and symbol alone.
    for (int i = 0; i < layer.GetRockClassListCount(); ++i) {
      WriteGroup(context, section->AddChild(names.Group), *layer.GetRockClassList(i), names);
    }
  }
}

}  // namespace

// ---- element writers shared by the section writers ------------------------------------------

void WriteOwnerAttribute(TZrXmlNode* element, int tag) {
  // Any tag other than user or other is written as auto, so an unexpected tag value never reaches
  // the output.
  SetOwnerAttribute(element, tag == kTagUser ? kTagUser : tag == kTagOther ? kTagOther : kTagAuto);
}

void WriteScaledTaggedIntElement(TBedSectionContext& context, TZrXmlNode* parent, const QString& name,
                                 const TTaggedInt& value, int divisor) {
  // The test has to come before the division, which would turn the no-value marker into an
  // ordinary-looking number.
  if (value.IsNoValue()) {
    AddTextElement(parent, name, QString());
    return;
  }
  // This is an integer division that drops the remainder: 1250 with a divisor of 100 is written as
  // 12. The divisor must not be zero.
  TZrXmlNode* element = AddTextElement(parent, name, QString::number(value.GetValue() / divisor));
  if (context.Extended) WriteOwnerAttribute(element, value.GetTag());
}

void WriteRockCodeElement(TBedSectionContext& context, TZrXmlNode* parent, const QString& name,
                          const TTaggedInt& code) {
  // Returning early also keeps the owner attribute off an unset code, even in the extended form.
  if (code.IsNoValue()) {
    AddTextElement(parent, name, QString());
    return;
  }
  TZrXmlNode* element = AddTextElement(parent, name, FormatIntOrEmpty(kRockCodePattern, code.GetValue()));
  if (context.Extended) WriteOwnerAttribute(element, code.GetTag());
}

// ---- the layer section ----------------------------------------------------------------------

void PrepareLayerList(std::vector<TRockSoil>& layers) {
  // The repeat check below compares neighbours only, so it relies on this order. Stability matters
  // too: among layers at one depth, document order decides which is met first.
  std::stable_sort(layers.begin(), layers.end());

  // A layer with an empty name at the depth of the layer before repeats it; the remembered
  // depth starts unset, so an unnamed layer without a depth at the head goes too.
  std::vector<bool> repeated(layers.size(), false);
  TDepth remembered;
  for (size_t i = 0; i < layers.size(); ++i) {
    // Take the depths 1.50 named, 1.50 unnamed, 2.00 unnamed, 2.00 unnamed: the second and fourth
    // go, while the third stays because it is the first at its depth. A named layer is never
    // dropped, even when it shares its depth with the one before.
    if (layers[i].Name.isEmpty() && layers[i].Depth.GetValue() == remembered.GetValue()) {
      repeated[i] = true;
    } else {
      remembered = layers[i].Depth;
    }
  }
  // Erasing from the back keeps the remaining indices in step with the flags; going forwards, each
  // erase would shift the later layers away from theirs.
  for (size_t i = layers.size(); i-- > 0;) {
    if (repeated[i]) layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool WriteLayerSection(TBedSectionContext& context, TZrXmlNode* data) {
  std::vector<TRockSoil>& layers = context.Lists.RockSoils;
  // This changes the document's own list, and it happens before the version is examined, so the
  // list is sorted and thinned even when an unlisted version then returns false.
  PrepareLayerList(layers);

  switch (context.Version.Version) {
    case 110:
      return WriteGeologicalDivisions(context, data, layers);
    case 200:
    case 201:
    case 210:
      return WriteSoilRockTypes(context, data, layers);
    case 300:
      return WriteRockSoilDivisions(context, data, layers);
    case 400:
      return WriteEngineeringGeologyNames(context, data, layers);
    default:
      return false;
  }
}

bool WriteGeologicalDivisions(TBedSectionContext&, TZrXmlNode* parent, std::vector<TRockSoil>& layers) {
  for (TRockSoil& layer : layers) {
    const TRockSoilDivision& division = layer.Division;
    // A layer its division still derives keeps the division whole (a rock and its form too).
    const bool second = HasSecondClassification(layer) || layer.DivisionDerivesLayer(true);
    // The five elements are requested for each layer; without a second classification the last two
    // get empty text instead of being left out. The context is unused, so no owner is written in
    // this form.
    TZrXmlNode* section = parent->AddChild(u"地質区分"_s);
    AddTextElement(section, u"地質区分_深度"_s, DepthText(layer.Depth));
    AddTextElement(section, u"地質区分_地質名称1"_s, division.Name[0]);
    AddTextElement(section, u"地質区分_地質コード1"_s, FormatIntOrEmpty(kCodePattern, division.Code[0].GetValue()));
    AddTextElement(section, u"地質区分_地質名称2"_s, second ? division.Name[1] : QString());
    AddTextElement(section, u"地質区分_地質コード2"_s,
                   second ? FormatIntOrEmpty(kCodePattern, division.Code[1].GetValue()) : QString());
  }
  return true;
}

bool WriteSoilRockTypes(TBedSectionContext& context, TZrXmlNode* parent, std::vector<TRockSoil>& layers) {
  for (TRockSoil& layer : layers) {
    const TRockSoilDivision& division = layer.Division;
    // A layer its division still derives keeps the division whole (a fill over its material too).
    const bool second = HasSecondClassification(layer) || layer.DivisionDerivesLayer(false);
    TZrXmlNode* section = parent->AddChild(u"土質岩種区分"_s);
    AddTextElement(section, u"土質岩種区分_下端深度"_s, DepthText(layer.Depth));
    AddTextElement(section, u"土質岩種区分_土質岩種区分1"_s, division.Name[0]);
    AddTextElement(section, u"土質岩種区分_土質岩種記号1"_s, division.Symbol[0]);
    TZrXmlNode* code1 = AddTextElement(section, u"土質岩種区分_分類コード1"_s,
                                       FormatIntOrEmpty(kCodePattern, division.Code[0].GetValue()));
    // In these versions the division's codes keep their tags, so the extended form records who set
    // the code.
    if (context.Extended) WriteOwnerAttribute(code1, division.Code[0].GetTag());
    AddTextElement(section, u"土質岩種区分_土質岩種区分2"_s, second ? division.Name[1] : QString());
    AddTextElement(section, u"土質岩種区分_土質岩種記号2"_s, second ? division.Symbol[1] : QString());
    TZrXmlNode* code2 =
        AddTextElement(section, u"土質岩種区分_分類コード2"_s,
                       second ? FormatIntOrEmpty(kCodePattern, division.Code[1].GetValue()) : QString());
    // The owner depends on the same condition as the text, so a second code that is held back does
    // not leave an owner on an empty element.
    if (second && context.Extended) WriteOwnerAttribute(code2, division.Code[1].GetTag());
  }
  return true;
}

bool WriteRockSoilDivisions(TBedSectionContext& context, TZrXmlNode* parent, std::vector<TRockSoil>& layers) {
  // The flag selects the table of element names: false for 3.00, true for 4.00. The structure
  // comes from the shared code, so a change there affects both versions.
  WriteRockSoilLayers(context, parent, layers, RockSoilElementNames(false));
  return true;
}

bool WriteEngineeringGeologyNames(TBedSectionContext& context, TZrXmlNode* parent, std::vector<TRockSoil>& layers) {
  WriteRockSoilLayers(context, parent, layers, RockSoilElementNames(true));
  return true;
}

bool WriteRockGroup(TBedSectionContext& context, TZrXmlNode* group, const TRockClassList& list) {
  // Fills a group node that the caller has already created and attached, using the 3.00 names; the
  // layer's depth, name and symbol are not touched.
  WriteGroup(context, group, list, RockSoilElementNames(false));
  return true;
}

bool WriteEngineeringGeologyRockGroup(TBedSectionContext& context, TZrXmlNode* group, const TRockClassList& list) {
  WriteGroup(context, group, list, RockSoilElementNames(true));
  return true;
}

bool WriteRockSoilCodeEntry(TBedSectionContext& context, TZrXmlNode* element, const TRockClassEntry& entry) {
  // Writes the four codes directly under the given element, without adding an entry node around
  // them as WriteGroup does.
  WriteEntry(context, element, entry, RockSoilElementNames(false));
  return true;
}

bool WriteEngineeringGeologyCodeEntry(TBedSectionContext& context, TZrXmlNode* element, const TRockClassEntry& entry) {
  // The caller must pair this with a node named for 4.00, since only the child names are chosen
  // here.
  WriteEntry(context, element, entry, RockSoilElementNames(true));
  return true;
}
