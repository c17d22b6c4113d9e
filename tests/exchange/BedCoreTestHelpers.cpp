/*
 * Runs コア情報 data through ReadBedData and WriteBedData and turns the resulting lists into text that
 * tests can compare. ReadCoreXml goes from XML to lists, WriteCoreDocument from lists to a node
 * tree, and ReadCoreDocument joins both by way of saved text. The nodes handed out belong to the
 * tree they were found in, so that tree must outlive them. DescribeCoreLists flattens the lists
 * into lines, so one string list comparison covers them.
 */
#include "BedCoreTestHelpers.h"

#include "Bedioreaddata.h"
#include "Bediowritedata.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

TBoringVersion CoreVersion(int version) { return MakeVersion(version, kAgencyMlit); }

TBoringLogDataLists ReadCoreXml(const QString& inner, int version, bool extended) {
  TZrXmlNode document;
  TBoringLogDataLists lists;
  // A text that does not parse gives the same empty lists as a fragment without sections, so a
  // test that expects empty lists cannot tell the two apart.
  if (!document.LoadFromText(u"<コア情報>"_s + inner + u"</コア情報>"_s, 1)) return lists;
  ReadBedData(FindChild(&document, u"コア情報"_s), lists, CoreVersion(version), extended);
  return lists;
}

// The lists are not const because section writers may sort them in place. The result points into
// `document`, and is null when no コア情報 element was written under the root.
TZrXmlNode* WriteCoreDocument(TZrXmlNode& document, TBoringLogDataLists& lists, int version, bool extended) {
  TZrXmlNode* root = document.AddChild(u"ボーリング情報"_s);
  WriteBedData(root, lists, CoreVersion(version), extended);
  return FindChild(root, u"コア情報"_s);
}

TBoringLogDataLists ReadCoreDocument(const TBoringLogDataLists& lists, int version, bool extended) {
  // The writer works on this copy, so any sorting it does stays hidden from the caller's const
  // lists.
  TBoringLogDataLists copy = lists;
  TZrXmlNode written;
  WriteCoreDocument(written, copy, version, extended);
  QString text;
  // Going through text makes every value pass the formatting and parsing, so precision lost in the
  // file shows up in the lists read back.
  written.SaveToText(text, u"  "_s, false);
  TZrXmlNode parsed;
  TBoringLogDataLists read;
  if (!parsed.LoadFromText(text, 1)) return read;
  ReadBedData(FindChild(FindChild(&parsed, u"ボーリング情報"_s), u"コア情報"_s), read, CoreVersion(version), extended);
  return read;
}

// Looks at direct children only. A null parent gives null, so lookups can be nested, as
// ReadCoreDocument does, without a check at each level.
TZrXmlNode* FindChild(const TZrXmlNode* parent, const QString& name) {
  if (parent == nullptr) return nullptr;
  for (const TZrXmlNodePtr& child : parent->Children) {
    if (child->Kind == xkElement && child->Name == name) return child.get();
  }
  return nullptr;
}

QStringList SectionValues(const TZrXmlNode* data, const QString& section, const QString& child) {
  QStringList values;
  if (data == nullptr) return values;
  for (const TZrXmlNodePtr& element : data->Children) {
    if (element->Name != section) continue;
    const TZrXmlNode* found = FindChild(element.get(), child);
    values << (found != nullptr ? found->Text : u"<none>"_s);
  }
  return values;
}

QStringList SectionWarnings() {
  static const QStringList kLayerSections = {u"地質区分"_s, u"土質岩種区分"_s, u"岩石土区分"_s,
                                             u"工学的地質区分名現場土質名"_s};
  QStringList texts;
  for (const QString& text : WarningTexts()) {
    bool layer = false;
    // The whole text must match: 地質区分がありません is dropped, while a longer warning that merely
    // contains it is kept.
    for (const QString& name : kLayerSections) layer = layer || text == name + u"がありません"_s;
    if (!layer) texts << text;
  }
  return texts;
}

namespace {

// "-" keeps an unset value apart from a real 0.
QString Num(std::int32_t value) { return IsNoValueInt(value) ? u"-"_s : QString::number(value); }
// The origin tag of a value without one carries nothing and is left out.
QString Tagged(const TTaggedInt& value) {
  return value.IsNoValue() ? u"-"_s : Num(value.GetValue()) + u'/' + QString::number(value.GetTag());
}
// Prints the stored integer, not the decimal text: a depth of 7.26 appears as 726000, so a stored
// 725500 that was rounded on the way is seen as a difference.
QString Fix(const TFixFloat& value) { return Num(value.GetValue()); }

// Writes a title with the item count, then one indented line per item in list order, led by its
// depth. An empty list still leaves a line such as "hardness 0".
template <typename Item, typename Describe>
void AddList(QStringList& lines, const char* name, const std::vector<Item>& list, Describe describe) {
  lines << QString::fromLatin1(name) + u' ' + QString::number(list.size());
  for (const Item& item : list) lines << u"  "_s + Fix(item.Depth) + u' ' + describe(item);
}

void AddTable(QStringList& lines, const char* name, const std::vector<TBoringLogTable>& table) {
  lines << QString::fromLatin1(name) + u' ' + QString::number(table.size());
  for (const TBoringLogTable& row : table) {
    lines << u"  "_s + Num(row.Code) + u'|' + row.Symbol + u'|' + row.ClassName + u'|' + row.Description;
  }
}

void AddExtraTables(QStringList& lines, const char* name, const std::vector<TExtraTable>& tables) {
  // The count is that of the tables, not of their rows.
  lines << QString::fromLatin1(name) + u' ' + QString::number(tables.size());
  for (const TExtraTable& table : tables) {
    lines << u"  items "_s + table.ItemNames.join(u'|');
    for (const TExtraTableRow& row : table.Rows) {
      lines << u"  "_s + Num(row.Code) + u'|' + row.Symbol + u'|' + row.Descriptions.join(u'|');
    }
  }
}

}  // namespace

// List order is kept, so a changed sort order shows as a difference. A field that is not printed
// here cannot make a comparison fail, so new fields must be added.
QStringList DescribeCoreLists(const TBoringLogDataLists& l) {
  QStringList lines;
  auto value = [](const TDepthIntObject& item) { return Num(item.Value); };
  // AddList has already printed the lower depth, so the upper one follows it.
  auto range = [](const TRangeDepthIntObject& item) { return Fix(item.UpperDepth) + u' ' + Num(item.Value); };
  AddTable(lines, "hardness table", l.HardnessTable);
  AddTable(lines, "core shape table", l.CoreShapeTable);
  AddTable(lines, "crack table", l.CrackTable);
  AddTable(lines, "weathering table", l.WeatheringTable);
  AddTable(lines, "alteration table", l.AlterationTable);
  AddExtraTables(lines, "crushing tables", l.CrushingDegreeTables);
  AddExtraTables(lines, "rock class tables", l.RockClassTables);
  AddList(lines, "hardness", l.HardnessClasses, value);
  AddList(lines, "core shape", l.CoreShapeClasses, value);
  AddList(lines, "crack", l.CrackClasses, value);
  AddList(lines, "weathering", l.WeatheringClasses, value);
  AddList(lines, "alteration", l.AlterationClasses, value);
  AddList(lines, "crushing", l.CrushingDegrees, range);
  AddList(lines, "rock class", l.RockClasses, value);
  // These items are led by a date instead of a depth, so AddList does not fit them.
  lines << u"water levels "_s + QString::number(l.DateWaterInfos.size());
  for (const TDateWaterInfo& w : l.DateWaterInfos) {
    lines << u"  "_s + w.Date + u' ' + Num(w.DrillingStateCode) + u'|' + w.DrillingState + u'|' + Fix(w.WaterLevel) +
                 u'|' + Num(w.WaterLevelTypeCode) + u'|' + w.WaterLevelTypeRemark + u'|' + (w.Draw ? u"draw"_s : u"hide"_s);
  }
  lines << u"drilling progress "_s + QString::number(l.DateDrillingInfos.size());
  for (const TDateDrillingInfo& d : l.DateDrillingInfos) {
    QString line = u"  "_s + d.Date + u' ' + Fix(d.DrilledDepth);
    // Casings vary in number and are appended to the same line, which keeps one line per item.
    for (const TCasingBottom& c : d.CasingBottoms) line += u" casing "_s + Fix(c.Depth) + u'/' + Num(c.Size);
    lines << line;
  }
  AddList(lines, "hole protection", l.PoreSizeProtections, [](const TPoreSizeProtection& p) {
    return Num(p.HoleDiameter) + u'|' + Num(p.WallProtectionCode) + u'|' + p.WallProtectionMethod + u'|' +
           p.ProtectionReason;
  });
  AddList(lines, "core drilling", l.DrillingCoreInfos, [](const TDrillingCoreInfo& c) {
    return Tagged(c.DrillingSpeed) + u'|' + Tagged(c.AdvanceLength) + u'|' + Num(c.CoreLength) + u'|' +
           Tagged(c.CoreRecovery) + u'|' + c.StartTime + u'|' + c.EndTime;
  });
  AddList(lines, "tube bits", l.TubeBits, [](const TTubeBit& t) { return t.CoreTubeName + u'|' + t.BitName; });
  AddList(lines, "pressing", l.PressingConditions, [](const TPressingCondition& p) { return Fix(p.FeedPressure); });
  AddList(lines, "rotation", l.RotationSpeeds, value);
  AddList(lines, "water supplies", l.WaterSupplies, [](const TWaterSupply& w) {
    return Fix(w.WaterPressure) + u'|' + Num(w.SupplyVolume) + u'|' + Num(w.DrainVolume) + u'|' +
           Num(w.WaterKindCode) + u'|' + w.WaterKind;
  });
  AddList(lines, "faults", l.FaultFractureClasses, [](const TFaultFractureClass& f) {
    return Fix(f.UpperDepth) + u'|' + Num(f.CharacterCode) + u'|' + f.Character + u'|' + f.Remark;
  });
  AddList(lines, "core lengths", l.CoreLengthInfos, [](const TCoreLengthInfo& c) {
    QString line = Tagged(c.MaxCoreLength) + u'|' + Tagged(c.RQD);
    for (const TaInt& piece : c.CoreLengths) line += u' ' + Num(piece.GetValue());
    return line;
  });
  AddList(lines, "core masses", l.CoreMasses, [](const TCoreMass& m) { return Fix(m.Mass); });
  AddList(lines, "protection tubes", l.ProtectionTubes,
          [](const TProtectionTube& t) { return Num(t.PipeTypeCode) + u'|' + t.Remark; });
  AddList(lines, "measuring equipment", l.MeasuringEquipments, [](const TMeasuringEquipment& m) {
    return Fix(m.UpperDepth) + u'|' + m.EquipmentKind + u'|' + m.Remark;
  });
  return lines;
}
