/*
 * Turns the sections on core classes, judgement tables, faults, water levels, drilling, hole
 * protection and core runs into list items. A section reader hands ReadEntries a callback that
 * looks up the child elements of one entry; returning false gives the entry up, while a missing
 * optional element is at most reported. Differences between versions and forms are evened out on
 * the way, by switching element names, turning unlisted codes into -1 and translating known words
 * into codes. The public form's speeds, recoveries, core lengths and RQD values go to vectors of
 * the caller, and the two merge functions join them by depth once these have been read.
 */
#include "Bedioreaddata_core.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrerror.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// A code kept when it is one of `accepted`, else -1.
std::int32_t KeepCode(std::int32_t code, std::initializer_list<std::int32_t> accepted) {
  // With {1, 2, 3, 9} the code 9 stays 9 and 5 becomes -1. A caller that passes on an integer
  // which could not be read gets -1 as well, unless it lists the no-value mark.
  return std::find(accepted.begin(), accepted.end(), code) != accepted.end() ? code : -1;
}

// The integer of an attribute value; the no-value mark when it is not one.
std::int32_t AttributeInt(const TZrXmlNode* element, const QString& name) {
  std::int32_t value = kNoValueInt;
  // The mark is returned afresh instead of the local variable, so the result does not depend on
  // what a failed parse left in it. A null element ends here before its attributes are touched.
  if (element == nullptr || !ParseBorInt(element->Attribute.GetValue(name), value)) return kNoValueInt;
  return value;
}

// A joined value of the public form: entered by the user. A value the file does not give is
// unset with the tag of other origin, as every tagged integer read from either form is, so that
// it reads back the same after a save in either form.
void SetJoinedValue(TTaggedInt& field, std::int32_t value) {
  field = IsNoValueInt(value) ? TTaggedInt(kNoValueInt, kTagOther) : TTaggedInt(value, kTagUser);
}

// The value of a drilling-speed or core-recovery entry. An empty text is an empty value (-1,
// written back as an empty element) where the entry has a depth; a text that is no integer
// is reported with the depth and the text, and the entry keeps its depth with an empty value.
std::int32_t RunEntryValue(const TBorElementReader& reader, const TDepth& depth) {
  const QString text = reader.Text();
  // The two kinds of empty lead to different ends: -1 keeps the entry as a blank value at its
  // depth, while the no-value mark on an entry without a depth lets DropEmptyRunEntries remove it.
  if (text.isEmpty()) return depth.IsNoValue() ? kNoValueInt : -1;
  const std::int32_t value = reader.GetInt(kNoValueInt);
  // The mark was passed in as the fallback, so getting it back means that the text was no integer.
  // A text of 12 returns 12 here; a text of abc goes on to the warning and ends as -1.
  if (!IsNoValueInt(value)) return value;
  AddWarning(reader.Current()->Name + u"は数値でありません"_s, depth.FormatDecimals(2), text);
  return -1;
}

// Entries with neither depth nor value, read from `first` on, are dropped.
void DropEmptyRunEntries(std::vector<TDepthIntObject>& entries, size_t first) {
  // Entries in front of `first` were there before the section was read and are not tested. The
  // order of the entries that remain does not change.
  entries.erase(std::remove_if(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
                               [](const TDepthIntObject& e) { return e.Depth.IsNoValue() && IsNoValueInt(e.Value); }),
                entries.end());
}

// Joins two series of the public form by depth into records: a record for every entry of
// `first` in its order, then each entry of `second` goes to the first record of its depth (an
// entry of `first` before any added one) or, when there is none, adds a record of its own; the
// records are then put in depth order. The outcome of searching the whole list for every entry
// and sorting the records, found through two sorted key lists and sorted as small stand-ins;
// `make` fills a record from its depth and the two joined values (the unset mark where no entry
// gave one).
template <typename Info, typename Make>
void JoinByDepth(std::vector<Info>& list, const std::vector<TDepthIntObject>& first,
                 const std::vector<TDepthIntObject>& second, Make make) {
  struct TJoined {
    TDepth Depth;
    std::int32_t First = kNoValueInt;
    std::int32_t Second = kNoValueInt;
  };
  // A later value of an entry replaces an earlier one unless it is unset.
  const auto join = [](std::int32_t& field, std::int32_t value) {
    if (!IsNoValueInt(value)) field = value;
  };
  // Take raw depths 100 and 200 with values 5 and 6 in `first`, and 200 and 300 with values 90 and
  // 80 in `second`. The records become 100 with 5 and unset, 200 with 6 and 90, and 300 with unset
  // and 80.
  std::vector<TJoined> joined;
  // An entry adds at most one record, so the sum of both sizes is the upper limit and the vector
  // does not grow again while it is filled.
  joined.reserve(first.size() + second.size());
  // One record is made for each entry, duplicates of a depth included, so that an index into
  // `first` is also the index of its record in `joined`. The lookup for `second` relies on this;
  // skipping or combining entries here would send values to the wrong records.
  for (const TDepthIntObject& entry : first) {
    TJoined& record = joined.emplace_back();
    record.Depth = entry.Depth;
    join(record.First, entry.Value);
  }
  // (depth, index), so that the first index of a depth comes first; the lists are mostly in
  // depth order already.
  using TKey = std::pair<std::int32_t, std::int32_t>;
  const auto keys = [](const std::vector<TDepthIntObject>& entries) {
    std::vector<TKey> out;
    out.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
      out.emplace_back(entries[i].Depth.GetValue(), static_cast<std::int32_t>(i));
    if (!std::is_sorted(out.begin(), out.end())) std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<TKey> firstKeys = keys(first);
  const std::vector<TKey> secondKeys = keys(second);
  const auto firstOf = [](const std::vector<TKey>& sorted, std::int32_t depth) {
    // INT32_MIN sorts ahead of every index in the keys, so the search lands on the first key of
    // the depth, which carries the smallest index. With the keys (200, 1) and (200, 4), depth 200
    // gives 1; a depth that is not among the keys gives -1.
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), TKey(depth, INT32_MIN));
    return at != sorted.end() && at->first == depth ? at->second : -1;
  };
  // The record each entry of `second` added, for the later entries of its depth.
  std::vector<std::int32_t> added(second.size(), -1);
  // The entries of `second` are taken in their given order, not in key order, so that among
  // several values for one depth the last one that is set wins.
  for (std::size_t k = 0; k < second.size(); ++k) {
    const TDepthIntObject& entry = second[k];
    const std::int32_t depth = entry.Depth.GetValue();
    std::int32_t target = firstOf(firstKeys, depth);
    if (target < 0) {
      // No record of `first` has the depth: the earliest entry of `second` with it added one.
      const std::int32_t earliest = firstOf(secondKeys, depth);
      // The keys of `second` contain k itself, so the search cannot fail here and `earliest` is
      // never greater than k. When both are equal, this is the first entry of its depth and it has
      // to make the record.
      if (earliest == static_cast<std::int32_t>(k)) {
        added[k] = static_cast<std::int32_t>(joined.size());
        TJoined& record = joined.emplace_back();
        record.Depth = entry.Depth;
        join(record.Second, entry.Value);
        continue;
      }
      // Here `earliest` is smaller than k, and it found no record in `first` either because it has
      // the same depth. The loop has therefore already filled its slot in `added`, and the index
      // is valid.
      target = added[static_cast<std::size_t>(earliest)];
    }
    join(joined[static_cast<std::size_t>(target)].Second, entry.Value);
  }
  SortListByDepth(joined);
  // The target list is replaced, not extended, so whatever it held before the join is lost.
  list.clear();
  list.reserve(joined.size());
  for (const TJoined& record : joined) {
    Info& info = list.emplace_back();
    info.Depth = record.Depth;
    // Members that `make` does not set keep the defaults of a new record.
    make(info, record.First, record.Second);
  }
}

}  // namespace

// ---- core classes ----------------------------------------------------------------------------

bool ReadDepthClasses(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                      std::vector<TDepthIntObject>& classes) {
  // Up to version 210 a missing code is reported; from 211 on it is accepted silently. In both
  // cases the entry stays in the list with its depth, and its value is the one a new item starts
  // with.
  const bool codeRequired = context.Version.Version <= 210;
  // Made at the section's first element: most files leave some of these sections out.
  QString depthName;
  QString codeName;
  return ReadEntries<TDepthIntObject>(data, name, classes, [&](TBorElementReader& reader, TDepthIntObject& item) {
    if (depthName.isEmpty()) {
      // The code element repeats the section name: 硬軟区分 gives 硬軟区分_下端深度 and 硬軟区分_硬軟区分. The strings
      // are kept outside the callback, so the later entries of the section reuse them.
      depthName = name + u"_下端深度"_s;
      codeName = name + u'_' + name;
    }
    if (!FindRequired(reader, depthName)) return false;
    item.Depth = reader.GetDepth();
    if (reader.FindNext(codeName)) {
      item.Value = reader.GetInt(kNoValueInt);
    } else if (codeRequired) {
      reader.ReportRequired();
    }
    return true;
  });
}

// The context is not used, because the rules here are the same for all versions: both depth
// elements must be there, and a missing code is not reported. An upper depth element without a
// value does not give the entry up; ReadCrushingDegrees fills that gap afterwards.
bool ReadRangeClasses(TBedSectionContext&, TBorElementReader& data, const QString& name,
                      std::vector<TRangeDepthIntObject>& classes) {
  // Made at the section's first element: most files leave some sections out.
  QString upperName, lowerName, codeName;
  return ReadEntries<TRangeDepthIntObject>(data, name, classes,
                                           [&](TBorElementReader& reader, TRangeDepthIntObject& item) {
                                             if (upperName.isEmpty()) {
                                               upperName = name + u"_上端深度"_s;
                                               lowerName = name + u"_下端深度"_s;
                                               codeName = name + u'_' + name;
                                             }
                                             if (!FindRequired(reader, upperName)) return false;
                                             item.UpperDepth = reader.GetDepth();
                                             if (!FindRequired(reader, lowerName)) return false;
                                             item.Depth = reader.GetDepth();
                                             if (reader.FindNext(codeName)) item.Value = reader.GetInt(kNoValueInt);
                                             return true;
                                           });
}

// Reads the ranges with ReadRangeClasses and then rebuilds the list so that each remaining entry
// has both depths. The result tells only whether entries were passed over during reading; those
// dropped in the rebuild do not change it.
bool ReadCrushingDegrees(TBedSectionContext& context, TBorElementReader& data) {
  std::vector<TRangeDepthIntObject>& list = context.Lists.CrushingDegrees;
  const bool complete = ReadRangeClasses(context, data, u"破砕度"_s, list);
  // The closing steps run whether or not an entry was passed over.
  if (context.Version.Version <= 300 && !list.empty()) data.ReportUndefined();

  std::vector<TRangeDepthIntObject> kept;
  kept.reserve(list.size());
  // The lower depth of the last kept entry, or 0 before the first one, serves as the upper depth
  // where an entry gives none. The entries 0 to 1.5 and unset to 3.0 thus become 0 to 1.5 and 1.5
  // to 3.0. This follows the order of the file, since the frame sorts the lists only after all
  // sections are read.
  TDepth running(0);
  // A flag is enough, because one message covers the section however many entries are dropped.
  bool dropped = false;
  for (const TRangeDepthIntObject& entry : list) {
    if (entry.Depth.IsNoValue()) {
      dropped = true;
      continue;
    }
    TRangeDepthIntObject item = entry;
    if (item.UpperDepth.IsNoValue()) item.UpperDepth = running;
    // Also taken from entries that gave their own upper depth, so the next gap is filled from the
    // nearest kept entry. An entry without a lower depth never gets here and leaves the running
    // depth as it was.
    running = item.Depth;
    kept.push_back(std::move(item));
  }
  // Through the message switch, so that a read with nobody watching never waits on a box.
  if (dropped) ShowErrorMessage(u"破砕度のデータで下端深度が設定されていないデータは読み込みされません"_s);
  list = std::move(kept);
  return complete;
}

bool ReadRockClasses(TBedSectionContext& context, TBorElementReader& data) {
  return ReadDepthClasses(context, data, u"岩級区分"_s, context.Lists.RockClasses);
}

// ---- judgement tables ------------------------------------------------------------------------

bool ReadJudgementTableRows(TBedSectionContext& context, TBorElementReader& data, const QString& name,
                            std::vector<TBoringLogTable>& table) {
  // Code and symbol are needed in all versions, and a row without one of these elements is given
  // up. The class and description texts are weaker: when missing they are reported up to version
  // 201, and the row is kept in any case.
  const bool textsRequired = context.Version.Version <= 201;
  // Made at the section's first element: most files leave some of these sections out.
  QString codeName;
  QString symbolName;
  QString className;
  QString descriptionName;
  return ReadEntries<TBoringLogTable>(data, name, table, [&](TBorElementReader& reader, TBoringLogTable& row) {
    if (codeName.isEmpty()) {
      codeName = name + u"_コード"_s;
      symbolName = name + u"_記号"_s;
      className = name + u"_区分"_s;
      descriptionName = name + u"_説明"_s;
    }
    if (!FindRequired(reader, codeName)) return false;
    row.Code = reader.GetInt(kNoValueInt);
    if (!FindRequired(reader, symbolName)) return false;
    row.Symbol = reader.Text();
    if (reader.Find(className)) {
      row.ClassName = reader.Text();
    } else if (textsRequired) {
      reader.ReportRequired();
    }
    if (reader.Find(descriptionName)) {
      row.Description = reader.Text();
    } else if (textsRequired) {
      reader.ReportRequired();
    }
    return true;
  });
}

// Reads tables with a free number of columns: the item names come first, then the rows, each with
// a code, a symbol and its descriptions. The callback accepts every table, even one without names
// or rows, so the result of ReadEntries is not used and `complete` turns false only through rows
// that were passed over.
bool ReadExtraJudgementTables(TBedSectionContext&, TBorElementReader& data, const QString& name,
                              std::vector<TExtraTable>& tables) {
  // Made at the section's first element: most files leave some sections out.
  QString itemName, rowName, codeName, symbolName, descriptionName;
  bool complete = true;
  ReadEntries<TExtraTable>(data, name, tables, [&](TBorElementReader& reader, TExtraTable& table) {
    if (itemName.isEmpty()) {
      itemName = name + u"_項目名"_s;
      rowName = name + u"_判定"_s;
      codeName = name + u"_コード"_s;
      symbolName = name + u"_記号"_s;
      descriptionName = name + u"_説明"_s;
    }
    while (reader.FindNext(itemName)) {
      // Done at the first item only, while the list is still empty; the count from the current
      // element on then sizes the list once. The rows below follow the same pattern.
      if (table.ItemNames.isEmpty()) table.ItemNames.reserve(static_cast<qsizetype>(reader.CountSameFromCurrent()));
      table.ItemNames.append(reader.Text());
    }
    while (reader.FindNext(rowName)) {
      if (table.Rows.isEmpty()) table.Rows.reserve(static_cast<qsizetype>(reader.CountSameFromCurrent()));
      // The parts of a row are children of the row element, so they need a reader of their own.
      // The outer reader keeps its place and moves on to the next row.
      TBorElementReader rowReader(reader.Current());
      TExtraTableRow row;
      // A row without its code or symbol is passed over; the table keeps its other rows.
      if (!FindRequired(rowReader, codeName)) {
        complete = false;
        continue;
      }
      row.Code = rowReader.GetInt(kNoValueInt);
      if (!FindRequired(rowReader, symbolName)) {
        complete = false;
        continue;
      }
      row.Symbol = rowReader.Text();
      while (rowReader.FindNext(descriptionName)) row.Descriptions.append(rowReader.Text());
      // The number of descriptions is not compared with the number of item names, so code that
      // walks a row by column must check the row's own length.
      table.Rows.append(std::move(row));
    }
    return true;
  });
  return complete;
}

bool ReadCrushingJudgementTable(TBedSectionContext& context, TBorElementReader& data) {
  std::vector<TExtraTable>& tables = context.Lists.CrushingDegreeTables;
  const bool complete = ReadExtraJudgementTables(context, data, u"破砕度判定表"_s, tables);
  // The report does not remove anything: up to version 300 the tables that were read stay in the
  // list.
  if (context.Version.Version <= 300 && !tables.empty()) data.ReportUndefined();
  return complete;
}

bool ReadRockClassJudgementTable(TBedSectionContext& context, TBorElementReader& data) {
  return ReadExtraJudgementTables(context, data, u"岩級区分判定表"_s, context.Lists.RockClassTables);
}

// ---- faults ----------------------------------------------------------------------------------

std::int32_t FaultPropertyCodeOfText(const QString& text) {
  struct Entry {
    std::int32_t Code;
    const char16_t* Text;
  };
  // Several spellings share one code, so the code alone does not tell which wording the file had.
  static const Entry kTexts[] = {
      {1, u"シュードタキライト"}, {1, u"シュードタキライト化"}, {2, u"マイロナイト"},
      {2, u"マイロナイト化"},     {3, u"カタクラサイト"},       {3, u"カタクラサイト化"},
      {4, u"角礫状"},             {5, u"砂・礫混じり粘土状"},   {5, u"砂.礫混じり粘土状"},
      {5, u"砂.礫混り粘土状"},    {6, u"粘土状"},               {7, u"破砕帯"},
  };
  for (const Entry& entry : kTexts) {
    // The whole text has to match, with no trimming and no search inside it. 粘土状 gives 6, while
    // the same word with a blank behind it gives -1 and remains a free text for the caller.
    if (text == QStringView(entry.Text)) return entry.Code;
  }
  return -1;
}

bool ReadFaultZones(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  // The section name is also the prefix of all element names below, so choosing it here switches
  // the whole set between version 110 and the later ones.
  const QString n = v == 110 ? u"断層区分"_s : u"断層破砕帯区分"_s;
  // The extended writer gives 1.10 the code and the remarks too.
  const bool public110 = v == 110 && !context.Extended;
  TBorPrefixedNames names(n);
  return ReadEntries<TFaultFractureClass>(data, n, context.Lists.FaultFractureClasses,
                                          [&](TBorElementReader& reader, TFaultFractureClass& zone) {
    if (!FindRequired(reader, names(u"_上端深度"_s))) return false;
    zone.UpperDepth = reader.GetDepth();
    if (!FindRequired(reader, names(u"_下端深度"_s))) return false;
    zone.Depth = reader.GetDepth();

    if (reader.Find(names(u"_性状コード"_s))) {
      // In the public form of 110 the code element is only reported and its value is not taken, so
      // the code can come from the text alone.
      if (public110) {
        reader.ReportUndefined();
      } else {
        const std::int32_t code = reader.GetInt(kNoValueInt);
        // Code 7 is kept from version 301 on and becomes -1 before that, which a fixed list for
        // KeepCode could not express.
        if (code == 7) {
          zone.CharacterCode = v >= 301 ? 7 : -1;
        } else {
          zone.CharacterCode = KeepCode(code, {-1, 1, 2, 3, 4, 5, 6, 9});
        }
      }
    }
    if (reader.Find(names(u"_性状"_s))) {
      zone.Character = reader.Text();
      const std::int32_t code = FaultPropertyCodeOfText(zone.Character);
      // This has to follow the reading of the code element, because a known wording overrides the
      // code given there. 角礫状 sets code 4 and empties the text; an unknown wording stays as text
      // beside the code already read.
      if (code != -1) {
        zone.CharacterCode = code;
        zone.Character.clear();
      }
    } else if (v == 110 || v == 201) {
      reader.ReportRequired();
    }
    if (reader.Find(names(u"_備考"_s))) {
      if (public110) {
        reader.ReportUndefined();
      } else {
        zone.Remark = reader.Text();
      }
    } else if (v == 201) {
      reader.ReportRequired();
    }
    return true;
  });
}

// ---- water levels and drilling progress ------------------------------------------------------

std::int32_t TakeOutWord(QString& text, const QString& word, std::int32_t value) {
  const qsizetype at = text.indexOf(word);
  // 0 stands for a word that was not found, so a caller must pass a `value` other than 0 to be
  // able to tell the two apart. Only the first occurrence of the word is taken out.
  if (at < 0) return 0;
  if (text == word) {
    text.clear();
    return value;
  }
  qsizetype end = at + word.size();
  // A fluid word written as a level ("清水位") goes with its 位, and one comma or "・" behind
  // the word goes with it.
  const bool fluid = word == u"清水"_s || word == u"泥水"_s;
  // For 清水位,不圧 and the word 清水 the end moves over 位 and then over the comma, leaving 不圧. Without
  // these two steps the remark would keep a stray 位 or begin with a separator.
  if (fluid && end < text.size() && text[end] == u'位') ++end;
  if (end < text.size() && (text[end] == u',' || text[end] == u'・')) ++end;
  text = text.left(at) + text.mid(end);
  return value;
}

std::int32_t DecodeWaterLevelType(QString& remark) {
  std::int32_t code = TakeOutWord(remark, u"清水"_s, 10);
  // Tried only when 清水 was not found, so the fluid part is 10 or 20 and never their sum. If a
  // remark has both words, 泥水 stays in the text.
  if (code == 0) code = TakeOutWord(remark, u"泥水"_s, 20);
  struct Word {
    const char16_t* Text;
    std::int32_t Value;
  };
  static const Word kTypes[] = {{u"水位なし", 1}, {u"水位無し", 1}, {u"不圧", 2},
                                {u"被圧", 3},     {u"宙水", 4},     {u"自噴", 5}};
  // The fluid gives the tens and the type the units: 清水・被圧 becomes 10 + 3 = 13 with an empty
  // remark, and 自噴 alone becomes 5. The order of the table decides, not the order in the remark;
  // after the first match the loop stops and further type words stay in the text.
  for (const Word& type : kTypes) {
    if (remark.contains(QStringView(type.Text))) {
      code += TakeOutWord(remark, QString::fromUtf16(type.Text), type.Value);
      break;
    }
  }
  // What is left between the words taken out may be blanks or commas alone, which carry no
  // information. An empty remark passes this test too, and clearing it again changes nothing.
  const bool onlySeparators = std::all_of(remark.cbegin(), remark.cend(), [](QChar c) {
    return c == u' ' || c == u'\t' || c == u'\u3000' || c == u',' || c == u'\uFF0C';
  });
  if (onlySeparators) remark.clear();
  return code;
}

bool ReadWaterLevels(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  const bool extended = context.Extended;
  // In the public form of version 400 a type code element is reported and its value is not used.
  // The code is decoded from the remark instead, which loses the words that were turned into the
  // code.
  const bool public400 = !extended && v >= 400;
  const QString word = v < 301 ? u"掘削"_s : u"削孔"_s;
  // Made at the section's first element: most files leave some sections out.
  QString statusCodeName, statusName;
  return ReadEntries<TDateWaterInfo>(data, u"孔内水位"_s, context.Lists.DateWaterInfos,
                                     [&](TBorElementReader& reader, TDateWaterInfo& info) {
    if (statusCodeName.isEmpty()) {
      statusCodeName = u"孔内水位_"_s + word + u"状況コード"_s;
      statusName = u"孔内水位_"_s + word + u"状況"_s;
    }
    // The extended form keeps the draw flag that it writes.
    if (extended) info.Draw = reader.Parent()->Attribute.GetValue(u"draw"_s) != u"0"_s;
    if (!FindRequired(reader, u"孔内水位_測定年月日"_s)) return false;
    info.Date = reader.Text();
    if (!FindRequired(reader, statusCodeName)) return false;
    // An unlisted state code becomes -1, but the entry stays with its date and level.
    info.DrillingStateCode = KeepCode(reader.GetInt(kNoValueInt), {1, 2, 3, 4, 9});
    if (reader.Find(statusName)) info.DrillingState = reader.Text();
    if (!FindRequired(reader, u"孔内水位_孔内水位"_s)) return false;
    info.WaterLevel = reader.GetDepth();
    if (reader.Find(u"孔内水位_水位種別コード"_s)) {
      if (public400) {
        reader.ReportUndefined();
      } else {
        info.WaterLevelTypeCode = reader.GetInt(kNoValueInt);
      }
    } else if (v == 200) {
      reader.ReportRequired();
    }
    if (reader.Find(u"孔内水位_水位種別備考"_s)) info.WaterLevelTypeRemark = reader.Text();
    // Must come after the remark has been read, as it both reads and shortens it. A remark without
    // a known word sets the code to 0, not to -1.
    if (public400) info.WaterLevelTypeCode = DecodeWaterLevelType(info.WaterLevelTypeRemark);
    return true;
  });
}

bool ReadWaterLevels110(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TDateWaterInfo>(data, u"孔内水位"_s, context.Lists.DateWaterInfos,
                                     [](TBorElementReader& reader, TDateWaterInfo& info) {
    // Only the exact text 0 turns the flag off; any other value leaves it on.
    info.Draw = reader.Parent()->Attribute.GetValue(u"draw"_s) != u"0"_s;
    if (!FindRequired(reader, u"孔内水位_測定年"_s)) return false;
    const QString year = reader.Text();
    if (!FindRequired(reader, u"孔内水位_測定月"_s)) return false;
    const QString month = reader.Text();
    if (!FindRequired(reader, u"孔内水位_測定日"_s)) return false;
    // The three parts are joined as they stand, without padding or a calendar check: 2005, 4 and 1
    // become 2005-4-1.
    info.Date = year + u'-' + month + u'-' + reader.Text();
    // The drilled depth of the day is carried by the drilling progress; only its presence counts.
    if (!FindRequired(reader, u"孔内水位_掘削深度"_s)) return false;
    if (!FindRequired(reader, u"孔内水位_孔内水位"_s)) return false;
    info.WaterLevel = reader.GetDepth();
    if (!FindRequired(reader, u"孔内水位_水位種別"_s)) return false;
    // This layout gives the type as text, which goes to the remark unchanged. No code is derived
    // from it here, unlike in the public form of version 400.
    info.WaterLevelTypeRemark = reader.Text();
    return true;
  });
}

bool ReadDrillingProgress(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  const bool extended = context.Extended;
  const bool old = v <= 300;
  const QString section = old ? u"掘削工程"_s : u"削孔工程"_s;
  // Both halves of the name change after version 300, 掘進深度 becoming 削孔深度, so this name cannot be
  // put together from the section name as the date and casing names are.
  const QString depthName = old ? u"掘削工程_掘進深度"_s : u"削孔工程_削孔深度"_s;
  // Made at the section's first element: most files leave some sections out.
  QString casingName, dateName;
  return ReadEntries<TDateDrillingInfo>(data, section, context.Lists.DateDrillingInfos,
                                        [&](TBorElementReader& reader, TDateDrillingInfo& info) {
    if (casingName.isEmpty()) {
      casingName = section + u"_ケーシング下端深度"_s;
      dateName = section + u"_測定年月日"_s;
    }
    if (!FindRequired(reader, dateName)) return false;
    info.Date = reader.Text();
    if (!FindRequired(reader, depthName)) return false;
    info.DrilledDepth = reader.GetDepth();
    if (reader.Find(casingName)) {
      TCasingBottom first;
      first.Depth = reader.GetDepth();
      info.CasingBottoms.append(first);
      if (extended) {
        // The extended form keeps the casing sizes and the further casing bottoms it writes.
        TZrXmlNode* casing = reader.Current();
        // The size attribute of the casing element belongs to the bottom appended just above,
        // which is the front one of a new entry.
        info.CasingBottoms.front().Size = AttributeInt(casing, u"size"_s);
        // Further bottoms are children of the casing element, not of the entry, so a second reader
        // looks for them there. They are appended in file order behind the first one.
        TBorElementReader further(casing);
        while (further.FindNext(u"ケーシング下端深度"_s)) {
          TCasingBottom bottom;
          bottom.Depth = further.GetDepth();
          bottom.Size = AttributeInt(further.Current(), u"size"_s);
          info.CasingBottoms.append(bottom);
        }
      }
    } else {
      // Written back as an empty casing element: one casing bottom with unset depth and size.
      info.CasingBottoms.append(TCasingBottom());
      // Only version 200 reports the missing element; in every version the entry stays and already
      // has its unset casing bottom.
      if (v == 200) reader.ReportRequired();
    }
    return true;
  });
}

bool ReadDrillingProgress110(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TDateDrillingInfo>(data, u"掘削工程"_s, context.Lists.DateDrillingInfos,
                                        [](TBorElementReader& reader, TDateDrillingInfo& info) {
    if (!FindRequired(reader, u"掘削工程_測定年"_s)) return false;
    const QString year = reader.Text();
    if (!FindRequired(reader, u"掘削工程_測定月"_s)) return false;
    const QString month = reader.Text();
    if (!FindRequired(reader, u"掘削工程_測定日"_s)) return false;
    info.Date = year + u'-' + month + u'-' + reader.Text();
    if (!FindRequired(reader, u"掘削工程_掘進深度"_s)) return false;
    info.DrilledDepth = reader.GetDepth();
    // This layout reads no casing depth. The unset bottom gives the entry the same shape as in
    // ReadDrillingProgress, where each accepted entry has at least one casing bottom.
    info.CasingBottoms.append(TCasingBottom());
    return true;
  });
}

// ---- hole protection, protection pipes, measuring equipment --------------------------------

bool ReadHoleProtection(TBedSectionContext& context, TBorElementReader& data) {
  // Of all versions only 200 reports a missing wall protection code. The method and the reason may
  // be left out without a report.
  const bool codeRequired = context.Version.Version == 200;
  return ReadEntries<TPoreSizeProtection>(data, u"孔径孔壁保護"_s, context.Lists.PoreSizeProtections,
                                          [&](TBorElementReader& reader, TPoreSizeProtection& item) {
    if (!FindRequired(reader, u"孔径孔壁保護_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"孔径孔壁保護_孔径"_s)) return false;
    item.HoleDiameter = reader.GetInt(kNoValueInt);
    if (reader.Find(u"孔径孔壁保護_孔壁保護コード"_s)) {
      item.WallProtectionCode = KeepCode(reader.GetInt(kNoValueInt), {1, 2, 3, 9});
    } else if (codeRequired) {
      reader.ReportRequired();
    }
    if (reader.Find(u"孔径孔壁保護_孔壁保護方法"_s)) item.WallProtectionMethod = reader.Text();
    if (reader.Find(u"孔径孔壁保護_孔壁保護実施理由"_s)) item.ProtectionReason = reader.Text();
    return true;
  });
}

// Fills two lists from one section: each accepted entry gives a hole protection item and a water
// supply at the same lower depth.
bool ReadHoleProtection110(TBedSectionContext& context, TBorElementReader& data) {
  std::vector<TWaterSupply>& supplies = context.Lists.WaterSupplies;
  return ReadEntries<TPoreSizeProtection>(data, u"孔径孔壁保護"_s, context.Lists.PoreSizeProtections,
                                          [&](TBorElementReader& reader, TPoreSizeProtection& item) {
    // The upper depth element has to be there, but its value is not stored, since the item is
    // keyed by its lower depth.
    if (!FindRequired(reader, u"孔径孔壁保護_上端深度"_s)) return false;
    if (!FindRequired(reader, u"孔径孔壁保護_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"孔径孔壁保護_孔径"_s)) return false;
    item.HoleDiameter = reader.GetInt(kNoValueInt);
    if (!FindRequired(reader, u"孔径孔壁保護_孔壁保護"_s)) return false;
    item.WallProtectionMethod = reader.Text();
    if (!FindRequired(reader, u"孔径孔壁保護_送水条件"_s)) return false;
    TWaterSupply supply;
    supply.Depth = item.Depth;
    const QString fluid = reader.Text();
    // Three fluid words are compared as whole texts and turned into codes 1 to 3, and then the
    // text is not kept. Any other text, an empty one included, gets code 9 and is stored beside
    // it.
    if (fluid == u"無水"_s) {
      supply.WaterKindCode = 1;
    } else if (fluid == u"清水"_s) {
      supply.WaterKindCode = 2;
    } else if (fluid == u"泥水"_s) {
      supply.WaterKindCode = 3;
    } else {
      supply.WaterKindCode = 9;
      supply.WaterKind = fluid;
    }
    // Added only after the last required element was found, so an entry given up half way leaves
    // no water supply without its hole protection item.
    supplies.push_back(supply);
    return true;
  });
}

bool ReadProtectionTubes(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TProtectionTube>(data, u"保孔管"_s, context.Lists.ProtectionTubes,
                                      [](TBorElementReader& reader, TProtectionTube& item) {
    if (!FindRequired(reader, u"保孔管_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"保孔管_種別コード"_s)) return false;
    // An unlisted kind becomes -1 and the tube stays in the list; only a missing element gives the
    // entry up.
    item.PipeTypeCode = KeepCode(reader.GetInt(kNoValueInt), {1, 2, 3, 4, 9});
    if (reader.Find(u"保孔管_備考"_s)) item.Remark = reader.Text();
    return true;
  });
}

bool ReadMeasuringEquipment(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TMeasuringEquipment>(data, u"計測機器"_s, context.Lists.MeasuringEquipments,
                                          [](TBorElementReader& reader, TMeasuringEquipment& item) {
    if (!FindRequired(reader, u"計測機器_上端深度"_s)) return false;
    item.UpperDepth = reader.GetDepth();
    if (!FindRequired(reader, u"計測機器_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"計測機器_機器種別"_s)) return false;
    item.EquipmentKind = reader.Text();
    if (reader.Find(u"計測機器_備考"_s)) item.Remark = reader.Text();
    return true;
  });
}

// ---- core drilling --------------------------------------------------------------------------

bool ReadCoreDrillingInfo(TBedSectionContext& context, TBorElementReader& data) {
  // The recovery, the core length and the two times carry the prefix コア採取率 although they belong to
  // the same entry as the speed. All seven elements have to be present, and a missing one gives up
  // the whole run, including the values already read.
  return ReadEntries<TDrillingCoreInfo>(data, u"コア掘進情報"_s, context.Lists.DrillingCoreInfos,
                                        [](TBorElementReader& reader, TDrillingCoreInfo& item) {
    if (!FindRequired(reader, u"コア掘進情報_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"コア掘進情報_掘進速度"_s)) return false;
    item.DrillingSpeed = reader.GetTaggedInt(kNoValueInt, kTagUser);
    if (!FindRequired(reader, u"コア掘進情報_掘進長"_s)) return false;
    item.AdvanceLength = reader.GetTaggedInt(kNoValueInt, kTagUser);
    if (!FindRequired(reader, u"コア採取率_コア採取長"_s)) return false;
    item.CoreLength = reader.GetInt(kNoValueInt);
    if (!FindRequired(reader, u"コア採取率_採取率"_s)) return false;
    item.CoreRecovery = reader.GetTaggedInt(kNoValueInt, kTagUser);
    if (!FindRequired(reader, u"コア採取率_開始時間"_s)) return false;
    item.StartTime = reader.Text();
    if (!FindRequired(reader, u"コア採取率_終了時間"_s)) return false;
    item.EndTime = reader.Text();
    return true;
  });
}

bool ReadDrillingSpeeds(TBedSectionContext& context, TBorElementReader& data, std::vector<TDepthIntObject>& speeds) {
  const QString section = context.Version.Version <= 300 ? u"掘進速度"_s : u"削孔速度"_s;
  // Made at the section's first element: most files leave some sections out.
  QString depthName, valueName;
  // Noted before reading, so that the clean-up below tests only the entries this call adds.
  const size_t first = speeds.size();
  const bool complete =
      ReadEntries<TDepthIntObject>(data, section, speeds, [&](TBorElementReader& reader, TDepthIntObject& item) {
    if (depthName.isEmpty()) {
      depthName = section + u"_下端深度"_s;
      valueName = section + u'_' + section;
    }
    if (!FindRequired(reader, depthName)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, valueName)) return false;
    // The depth has to be read first, because a blank speed is -1 with a depth and the no-value
    // mark without one.
    item.Value = RunEntryValue(reader, item.Depth);
    return true;
  });
  // Runs after incomplete reads as well, since the entries that were accepted still need the
  // clean-up.
  DropEmptyRunEntries(speeds, first);
  return complete;
}

bool ReadCoreRecoveries(TBedSectionContext& context, TBorElementReader& data,
                        std::vector<TDepthIntObject>& recoveries) {
  // Below version 211 a missing recovery element is reported; from 211 on it is simply a blank
  // value.
  const bool valueRequired = context.Version.Version < 211;
  const size_t first = recoveries.size();
  const bool complete = ReadEntries<TDepthIntObject>(data, u"コア採取率"_s, recoveries,
                                      [&](TBorElementReader& reader, TDepthIntObject& item) {
    if (!FindRequired(reader, u"コア採取率_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    // A missing value is an empty one: the entry keeps its depth.
    item.Value = item.Depth.IsNoValue() ? kNoValueInt : -1;
    // A missing element and an empty one end in the same value; the difference is the report for
    // the missing one.
    if (reader.Find(u"コア採取率_採取率"_s)) {
      item.Value = RunEntryValue(reader, item.Depth);
    } else if (valueRequired) {
      reader.ReportRequired();
    }
    return true;
  });
  DropEmptyRunEntries(recoveries, first);
  return complete;
}

bool MergeCoreDrillingInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& speeds,
                           std::vector<TDepthIntObject>& recoveries) {
  // The speeds lead, so each speed entry makes a record and a recovery looks for its depth among
  // them. Only these two values are joined; the advance length, the core length and the times of a
  // record keep their defaults.
  JoinByDepth(context.Lists.DrillingCoreInfos, speeds, recoveries,
              [](TDrillingCoreInfo& info, std::int32_t speed, std::int32_t recovery) {
                SetJoinedValue(info.DrillingSpeed, speed);
                SetJoinedValue(info.CoreRecovery, recovery);
              });
  return true;
}

bool ReadTubeBits(TBedSectionContext& context, TBorElementReader& data) {
  // Up to version 201 each missing name is reported on its own. The entry is kept with its depth
  // even when both names are missing.
  const bool namesRequired = context.Version.Version <= 201;
  return ReadEntries<TTubeBit>(data, u"コアチューブビット"_s, context.Lists.TubeBits,
                               [&](TBorElementReader& reader, TTubeBit& item) {
    if (!FindRequired(reader, u"コアチューブビット_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (reader.Find(u"コアチューブビット_コアチューブ名"_s)) {
      item.CoreTubeName = reader.Text();
    } else if (namesRequired) {
      reader.ReportRequired();
    }
    if (reader.Find(u"コアチューブビット_ビット名"_s)) {
      item.BitName = reader.Text();
    } else if (namesRequired) {
      reader.ReportRequired();
    }
    return true;
  });
}

bool ReadPressingConditions(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TPressingCondition>(data, u"給圧条件"_s, context.Lists.PressingConditions,
                                         [](TBorElementReader& reader, TPressingCondition& item) {
    if (!FindRequired(reader, u"給圧条件_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"給圧条件_給圧"_s)) return false;
    item.FeedPressure = reader.GetFixFloat(4);
    return true;
  });
}

bool ReadRotationSpeeds(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TDepthIntObject>(data, u"回転数"_s, context.Lists.RotationSpeeds,
                                      [](TBorElementReader& reader, TDepthIntObject& item) {
    if (!FindRequired(reader, u"回転数_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"回転数_回転数"_s)) return false;
    // A text that is no integer leaves the no-value mark, without the warning and the -1 that
    // RunEntryValue gives for drilling speeds.
    item.Value = reader.GetInt(kNoValueInt);
    return true;
  });
}

bool ReadWaterSupplies(TBedSectionContext& context, TBorElementReader& data) {
  const int v = context.Version.Version;
  return ReadEntries<TWaterSupply>(data, u"送水条件"_s, context.Lists.WaterSupplies,
                                   [v](TBorElementReader& reader, TWaterSupply& item) {
    if (!FindRequired(reader, u"送水条件_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"送水条件_送水圧"_s)) return false;
    item.WaterPressure = reader.GetFixFloat(4);
    if (!FindRequired(reader, u"送水条件_送水量"_s)) return false;
    item.SupplyVolume = reader.GetInt(kNoValueInt);
    if (!FindRequired(reader, u"送水条件_排水量"_s)) return false;
    item.DrainVolume = reader.GetInt(kNoValueInt);
    if (!FindRequired(reader, u"送水条件_送水種類コード"_s)) return false;
    const std::int32_t code = reader.GetInt(kNoValueInt);
    if (code == 4 || code == 5) {
      // Codes 4 and 5 count only after version 300; a file of version 300 that has one of them
      // gets -1. The other codes go through the fixed list.
      item.WaterKindCode = v > 300 ? code : -1;
    } else {
      item.WaterKindCode = KeepCode(code, {-1, 1, 2, 3, 9});
    }
    if (reader.Find(u"送水条件_送水種類"_s)) {
      item.WaterKind = reader.Text();
      // In version 400 the text overrides the code read above: code 9 with the text 増粘剤 becomes
      // code 5 and the text is emptied. Other texts stay beside the code, and in the other
      // versions the text never changes the code.
      if (v == 400) {
        if (item.WaterKind == u"界面活性剤"_s) {
          item.WaterKindCode = 4;
          item.WaterKind.clear();
        } else if (item.WaterKind == u"増粘剤"_s) {
          item.WaterKindCode = 5;
          item.WaterKind.clear();
        }
      }
    }
    return true;
  });
}

// ---- core length, RQD, core mass -------------------------------------------------------------

bool ReadCoreLengthInfo(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TCoreLengthInfo>(data, u"コア長情報"_s, context.Lists.CoreLengthInfos,
                                      [](TBorElementReader& reader, TCoreLengthInfo& item) {
    if (!FindRequired(reader, u"コア長情報_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    if (!FindRequired(reader, u"コア長情報_最大コア長"_s)) return false;
    item.MaxCoreLength = reader.GetTaggedInt(kNoValueInt, kTagUser);
    if (!FindRequired(reader, u"コア長情報_RQD"_s)) return false;
    // The maximum length and the RQD are taken as stored and are not recomputed from the core
    // lengths that follow. Any number of core lengths is accepted, including none.
    item.RQD = reader.GetTaggedInt(kNoValueInt, kTagUser);
    while (reader.FindNext(u"コア長情報_コア長"_s)) item.CoreLengths.append(TaInt(reader.GetInt(kNoValueInt)));
    return true;
  });
}

namespace {

// The public form's maximum core lengths and RQD values: a depth and an optional value, which
// up to `requiredBelow` is asked for.
bool ReadDepthValues(TBedSectionContext& context, TBorElementReader& data, const QString& section,
                     const QString& valueName, int requiredBelow, std::vector<TDepthIntObject>& list) {
  // The limit itself is not included: with 211 a missing value is reported for version 210 but not
  // for 211.
  const bool valueRequired = context.Version.Version < requiredBelow;
  // Made at the section's first element: most files leave some sections out.
  QString depthName;
  return ReadEntries<TDepthIntObject>(data, section, list, [&](TBorElementReader& reader, TDepthIntObject& item) {
    if (depthName.isEmpty()) {
      depthName = section + u"_下端深度"_s;
    }
    if (!FindRequired(reader, depthName)) return false;
    item.Depth = reader.GetDepth();
    // Blank values are not marked with -1 here and valueless entries are not dropped, unlike for
    // speeds and recoveries. An entry without a value keeps its depth, and the join leaves that
    // member unset.
    item.Value = kNoValueInt;
    if (reader.Find(valueName)) {
      item.Value = reader.GetInt(kNoValueInt);
    } else if (valueRequired) {
      reader.ReportRequired();
    }
    return true;
  });
}

}  // namespace

bool ReadMaxCoreLengths(TBedSectionContext& context, TBorElementReader& data, std::vector<TDepthIntObject>& lengths) {
  return ReadDepthValues(context, data, u"最大コア長"_s, u"最大コア長_コア長"_s, 211, lengths);
}

bool ReadRQDs(TBedSectionContext& context, TBorElementReader& data, std::vector<TDepthIntObject>& rqds) {
  // RQD values are asked for only below version 202, while the maximum core lengths are still
  // asked for up to 210.
  return ReadDepthValues(context, data, u"RQD"_s, u"RQD_RQD"_s, 202, rqds);
}

bool MergeCoreLengthInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& lengths,
                         std::vector<TDepthIntObject>& rqds) {
  // The core lengths lead and the RQD values are attached by depth; an RQD at a depth without a
  // core length gets a record of its own. The list of single core lengths is not filled, because
  // these two sections do not give it.
  JoinByDepth(context.Lists.CoreLengthInfos, lengths, rqds,
              [](TCoreLengthInfo& info, std::int32_t length, std::int32_t rqd) {
                SetJoinedValue(info.MaxCoreLength, length);
                SetJoinedValue(info.RQD, rqd);
              });
  return true;
}

bool ReadCoreMasses(TBedSectionContext& context, TBorElementReader& data) {
  return ReadEntries<TCoreMass>(data, u"コア質量"_s, context.Lists.CoreMasses,
                                [](TBorElementReader& reader, TCoreMass& item) {
    if (!FindRequired(reader, u"コア質量_下端深度"_s)) return false;
    item.Depth = reader.GetDepth();
    // The mass may be missing in any case without a report, and the entry then keeps its depth and
    // the default mass of a new item.
    if (reader.Find(u"コア質量_コア質量"_s)) item.Mass = reader.GetFixFloat(1);
    return true;
  });
}
