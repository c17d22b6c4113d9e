/*
 * Turns core classes, judgement tables, faults, water levels, drilling progress, hole equipment
 * and core records into child elements of コア情報. Most writers follow one path: sort the list in
 * place by depth, add an element per record, then add its texts through small helpers that decide
 * how codes, missing values and pressures look. Element names change at version 400 in many
 * sections, and the extended form keeps values that the public form blanks or merges. In the
 * public form, combined core records are first split into plain depth and value lists, which their
 * own writers then output. The date lists are not sorted here and must arrive in order.
 */
#include "Bediowritedata_core.h"

#include <QStringList>

#include <algorithm>

#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// A class code with the pattern "000"; -1 is no code in the public form.
QString ClassCodeText(const TBedSectionContext& context, std::int32_t code) {
  // The replacement touches only the local copy, so the stored class keeps its -1. In the extended
  // form -1 goes to the formatter unchanged.
  if (code == -1 && !context.Extended) code = kNoValueInt;
  return FormatIntOrEmpty(u"000"_s, code);
}

// A code of a choice list: -1 none (empty), the codes 1 to `highest` as they are, every other
// value the code for other kinds, 9.
QString ChoiceCodeText(std::int32_t code, std::int32_t highest) {
  // None must be tested first, since -1 would otherwise fall through to 9. With `highest` 4, code
  // 3 gives "3", while 0 and 5 both give "9".
  if (code == -1) return QString();
  if (code >= 1 && code <= highest) return QString::number(code);
  return u"9"_s;
}

// An integer of the drilling records: -1 gives an empty element in the public form.
QString RecordIntText(const TBedSectionContext& context, std::int32_t value) {
  if (value == -1 && !context.Extended) return QString();
  return IntToTextOrEmpty(value);
}

// A pressure of the drilling records: four decimals in the extended form; in the public form
// as many decimals as the value needs, at least one (0.05, 1.25, 0.0), and a stored -1 gives
// an empty element.
QString PressureText(const TBedSectionContext& context, const TFixFloat& pressure) {
  // The extended form returns before the -1 test, so there a stored -1 is formatted like any other
  // number.
  if (context.Extended) return pressure.FormatDecimals(4);
  if (pressure.GetValue() == -1) return QString();
  QString text = pressure.FormatDecimals(4);
  const qsizetype point = text.indexOf(u'.');
  // A text without a decimal point has no fraction to shorten; cutting zeros from it would change
  // a whole number.
  if (point < 0) return text;
  // The cut stops two characters after the point's index, which keeps one decimal. "0.0500" has
  // its point at 1 and shrinks to "0.05"; "0.0000" stops at length 3 as "0.0".
  qsizetype end = text.size();
  while (end > point + 2 && text[end - 1] == u'0') --end;
  return text.left(end);
}

}  // namespace

// The threshold itself already takes the new name: with 400, version 399 gets the old name and 400
// the new one.
QString SelectNameByVersion(const TBedSectionContext& context, int threshold, const QString& oldName,
                            const QString& newName) {
  return context.Version.Version < threshold ? oldName : newName;
}

// ---- core classes ----------------------------------------------------------------------------

bool WriteDepthClasses(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                       std::vector<TDepthIntObject>& classes) {
  // The document's own list is reordered, not a copy, so callers must not hold positions or
  // iterators into it across this call.
  SortListByDepth(classes);
  for (const TDepthIntObject& item : classes) {
    TZrXmlNode* element = data->AddChild(name);
    AddTextElement(element, name + u"_下端深度"_s, DepthText(item.Depth));
    // The section name serves as prefix and as field name, so 岩級区分 gives 岩級区分_岩級区分. A renamed
    // section therefore renames its children as well.
    AddTextElement(element, name + u'_' + name, ClassCodeText(context, item.Value));
  }
  return true;
}

// Differs from WriteDepthClasses in that a record carries its own upper depth, so ranges may leave
// gaps between them instead of each starting where the last one ended.
bool WriteRangeClasses(TBedSectionContext& context, TZrXmlNode* data, const QString& name,
                       std::vector<TRangeDepthIntObject>& classes) {
  SortListByDepth(classes);
  for (const TRangeDepthIntObject& item : classes) {
    TZrXmlNode* element = data->AddChild(name);
    AddTextElement(element, name + u"_上端深度"_s, DepthText(item.UpperDepth));
    AddTextElement(element, name + u"_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, name + u'_' + name, ClassCodeText(context, item.Value));
  }
  return true;
}

// Only the section name depends on the version. WriteDepthClasses derives the child names from it,
// so parent and children cannot drift apart; the crack, weathering and alteration writers work the
// same way.
bool WriteCoreShapeClasses(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteDepthClasses(context, data,
                           SelectNameByVersion(context, 400, u"コア形状区分"_s, u"ボーリングコアの形状区分"_s),
                           context.Lists.CoreShapeClasses);
}

bool WriteCrackClasses(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteDepthClasses(context, data, SelectNameByVersion(context, 400, u"割れ目区分"_s, u"割れ目の状態区分"_s),
                           context.Lists.CrackClasses);
}

bool WriteWeatheringClasses(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteDepthClasses(context, data, SelectNameByVersion(context, 400, u"風化区分"_s, u"風化の程度区分"_s),
                           context.Lists.WeatheringClasses);
}

bool WriteAlterationClasses(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteDepthClasses(context, data, SelectNameByVersion(context, 400, u"変質区分"_s, u"熱水変質の程度区分"_s),
                           context.Lists.AlterationClasses);
}

// ---- judgement tables ------------------------------------------------------------------------

bool WriteJudgementTableRows(TBedSectionContext&, TZrXmlNode* data, const QString& name,
                             std::vector<TBoringLogTable>& table) {
  // Rows go out in stored order, unlike the classes, because a table row has no depth to sort by.
  for (const TBoringLogTable& row : table) {
    TZrXmlNode* element = data->AddChild(name);
    AddTextElement(element, name + u"_コード"_s, FormatIntOrEmpty(u"000"_s, row.Code));
    AddTextElement(element, name + u"_記号"_s, row.Symbol);
    AddTextElement(element, name + u"_区分"_s, row.ClassName);
    AddTextElement(element, name + u"_説明"_s, row.Description);
  }
  return true;
}

// Passes the name with the 判定表 ending, which must change at the same version as the name in
// WriteCoreShapeClasses so that table and classes match. The three table writers below are paired
// with their class writers in the same way.
bool WriteCoreShapeJudgementTable(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteJudgementTableRows(
      context, data, SelectNameByVersion(context, 400, u"コア形状区分判定表"_s, u"ボーリングコアの形状区分判定表"_s),
      context.Lists.CoreShapeTable);
}

bool WriteCrackJudgementTable(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteJudgementTableRows(
      context, data, SelectNameByVersion(context, 400, u"割れ目区分判定表"_s, u"割れ目の状態区分判定表"_s),
      context.Lists.CrackTable);
}

bool WriteWeatheringJudgementTable(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteJudgementTableRows(
      context, data, SelectNameByVersion(context, 400, u"風化区分判定表"_s, u"風化の程度区分判定表"_s),
      context.Lists.WeatheringTable);
}

bool WriteAlterationJudgementTable(TBedSectionContext& context, TZrXmlNode* data) {
  return WriteJudgementTableRows(
      context, data, SelectNameByVersion(context, 400, u"変質区分判定表"_s, u"熱水変質の程度区分判定表"_s),
      context.Lists.AlterationTable);
}

bool WriteExtraJudgementTables(TBedSectionContext&, TZrXmlNode* data, const QString& name,
                               std::vector<TExtraTable>& tables) {
  for (const TExtraTable& table : tables) {
    TZrXmlNode* element = data->AddChild(name);
    // The item names come before the rows, as repeated elements of one name. Nothing but position
    // ties a description to its item, so both lists must be written in stored order.
    for (const QString& item : table.ItemNames) AddTextElement(element, name + u"_項目名"_s, item);
    for (const TExtraTableRow& row : table.Rows) {
      TZrXmlNode* rowElement = element->AddChild(name + u"_判定"_s);
      AddTextElement(rowElement, name + u"_コード"_s, FormatIntOrEmpty(u"000"_s, row.Code));
      AddTextElement(rowElement, name + u"_記号"_s, row.Symbol);
      for (const QString& description : row.Descriptions) AddTextElement(rowElement, name + u"_説明"_s, description);
    }
  }
  return true;
}

// ---- faults ----------------------------------------------------------------------------------

bool WriteFaultZones(TBedSectionContext& context, TZrXmlNode* data) {
  // Indexed by character code minus one: code 4 reads entry 3, 角礫状. The order of the texts is
  // therefore fixed by the codes.
  static const char16_t* const kTexts110[] = {u"シュードタキライト化", u"マイロナイト化", u"カタクラサイト化",
                                              u"角礫状", u"砂・礫混じり粘土状", u"粘土状", u"破砕帯"};
  const int v = context.Version.Version;
  // The name depends on the version alone. An extended document of version 110 uses the old
  // section name but still gets the code, character and remark children further down.
  const QString n = v == 110 ? u"断層区分"_s : u"断層破砕帯区分"_s;
  SortListByDepth(context.Lists.FaultFractureClasses);
  for (const TFaultFractureClass& zone : context.Lists.FaultFractureClasses) {
    TZrXmlNode* element = data->AddChild(n);
    AddTextElement(element, n + u"_上端深度"_s, DepthText(zone.UpperDepth));
    AddTextElement(element, n + u"_下端深度"_s, DepthText(zone.Depth));
    if (!context.Extended && v == 110) {
      // The old form knows the character only as words.
      if (!zone.Character.isEmpty()) {
        // Free text wins over the code. When the text is empty and the code lies outside 1 to 7,
        // no character element is written at all.
        AddTextElement(element, n + u"_性状"_s, zone.Character);
      } else if (zone.CharacterCode >= 1 && zone.CharacterCode <= 7) {
        AddTextElement(element, n + u"_性状"_s, QString::fromUtf16(kTexts110[zone.CharacterCode - 1]));
      }
      // Skips the code and remark elements, which the public 110 form does not get.
      continue;
    }
    QString code;
    if (zone.CharacterCode == -1) {
      code.clear();
    } else if (zone.CharacterCode >= 1 && zone.CharacterCode <= 6) {
      // Code 7 is handled apart because it is kept only from version 301 on: version 300 writes it
      // as "9", version 301 as "7". Everything else outside 1 to 6, except -1, becomes "9".
      code = QString::number(zone.CharacterCode);
    } else if (zone.CharacterCode == 7 && v >= 301) {
      code = u"7"_s;
    } else {
      code = u"9"_s;
    }
    AddTextElement(element, n + u"_性状コード"_s, code);
    AddTextElement(element, n + u"_性状"_s, zone.Character);
    AddTextElement(element, n + u"_備考"_s, zone.Remark);
  }
  return true;
}

// ---- water levels and drilling progress ------------------------------------------------------

QString EncodeWaterLevelType(std::int32_t code, const QString& remark) {
  // Spells the code out as words: the tens digit gives the fluid and the units digit the kind of
  // water level. Code 12 gives 清水 and then 不圧, joined as 清水不圧; code 3 has no fluid and gives 被圧
  // alone; code 20 gives only 泥水.
  QString text;
  if (code >= 10 && code <= 19) {
    text += u"清水"_s;
  } else if (code >= 20 && code <= 29) {
    text += u"泥水"_s;
  }
  if (code >= 0) {
    switch (code % 10) {
      case 1:
        if (!text.contains(u"水位なし"_s) && !text.contains(u"水位無し"_s)) text += u"水位なし"_s;
        break;
      case 2:
        if (!text.contains(u"不圧"_s)) text += u"不圧"_s;
        break;
      case 3:
        if (!text.contains(u"被圧"_s)) text += u"被圧"_s;
        break;
      case 4:
        if (!text.contains(u"宙水"_s)) text += u"宙水"_s;
        break;
      case 5:
        if (!text.contains(u"自噴"_s)) text += u"自噴"_s;
        break;
      default: break;
    }
  }
  if (!remark.isEmpty()) {
    // The comma separates the decoded words from the remark, so it is left out when the code gave
    // no words and the remark stands alone.
    if (!text.isEmpty()) text += u',';
    text += remark;
  }
  return text;
}

// Writes the list in the order it finds, so it has to be sorted beforehand, as WriteBedData does.
bool WriteWaterLevels(TBedSectionContext& context, TZrXmlNode* data) {
  const int v = context.Version.Version;
  // From 400 on the public form has no type code element. The code's meaning then goes into the
  // remark text through EncodeWaterLevelType, while the other forms write code and remark side by
  // side.
  const bool public400 = !context.Extended && v >= 400;
  const QString word = v < 400 ? u"掘削"_s : u"削孔"_s;
  for (const TDateWaterInfo& info : context.Lists.DateWaterInfos) {
    TZrXmlNode* element = data->AddChild(u"孔内水位"_s);
    if (context.Extended) element->Attribute.SetValue(u"draw"_s, info.Draw ? u"1"_s : u"0"_s);
    AddTextElement(element, u"孔内水位_測定年月日"_s, info.Date);
    AddTextElement(element, u"孔内水位_"_s + word + u"状況コード"_s, ChoiceCodeText(info.DrillingStateCode, 4));
    AddTextElement(element, u"孔内水位_"_s + word + u"状況"_s, info.DrillingState);
    AddTextElement(element, u"孔内水位_孔内水位"_s, DepthText(info.WaterLevel));
    if (!public400) AddTextElement(element, u"孔内水位_水位種別コード"_s, IntToTextOrEmpty(info.WaterLevelTypeCode));
    AddTextElement(element, u"孔内水位_水位種別備考"_s,
                   public400 ? EncodeWaterLevelType(info.WaterLevelTypeCode, info.WaterLevelTypeRemark)
                             : info.WaterLevelTypeRemark);
  }
  return true;
}

namespace {

// Year, month and day of a date text; parts the text lacks are empty.
void AddDateParts(TZrXmlNode* element, const QString& prefix, const QString& date) {
  // The lookups below use value(), which returns an empty string past the end, where indexing
  // would not be allowed. "2020-04-01" gives 2020, 04 and 01; a text without hyphens goes whole
  // into the year.
  const QStringList parts = date.split(u'-');
  AddTextElement(element, prefix + u"測定年"_s, parts.value(0));
  AddTextElement(element, prefix + u"測定月"_s, parts.value(1));
  AddTextElement(element, prefix + u"測定日"_s, parts.value(2));
}

}  // namespace

bool WriteWaterLevels110(TBedSectionContext& context, TZrXmlNode* data) {
  const std::vector<TDateDrillingInfo>& progress = context.Lists.DateDrillingInfos;
  for (const TDateWaterInfo& info : context.Lists.DateWaterInfos) {
    TZrXmlNode* element = data->AddChild(u"孔内水位"_s);
    AddDateParts(element, u"孔内水位_"_s, info.Date);
    // The drilled depth is not part of a water level record, so it is taken from the progress
    // record whose date text is exactly equal. If several records share the date, the first in
    // list order is used.
    const auto day = std::find_if(progress.begin(), progress.end(),
                                  [&info](const TDateDrillingInfo& record) { return record.Date == info.Date; });
    // A day without a progress record gets the fixed text -99.99 instead of an empty element.
    AddTextElement(element, u"孔内水位_掘削深度"_s, day != progress.end() ? DepthText(day->DrilledDepth) : u"-99.99"_s);
    AddTextElement(element, u"孔内水位_孔内水位"_s, DepthText(info.WaterLevel));
    AddTextElement(element, u"孔内水位_水位種別"_s, info.WaterLevelTypeRemark);
  }
  return true;
}

bool WriteDrillingProgress(TBedSectionContext& context, TZrXmlNode* data) {
  // The stored depth counts in units of 1/100000 m, so -99.99 × 100000 gives this number. The
  // comparison below is made on the stored integer and needs no rounding.
  constexpr std::int32_t kNoCasingDepth = -9999000;  // -99.99 m
  const bool old = context.Version.Version < 400;
  const QString section = old ? u"掘削工程"_s : u"削孔工程"_s;
  const QString depthName = old ? u"掘削工程_掘進深度"_s : u"削孔工程_削孔深度"_s;
  for (const TDateDrillingInfo& info : context.Lists.DateDrillingInfos) {
    TZrXmlNode* element = data->AddChild(section);
    AddTextElement(element, section + u"_測定年月日"_s, info.Date);
    AddTextElement(element, depthName, DepthText(info.DrilledDepth));
    QString casingText;
    // The emptiness test must come first, because front() may not be called on an empty list. A
    // missing casing or the marker depth leaves the text empty, yet the element itself is still
    // written.
    if (!info.CasingBottoms.isEmpty() && info.CasingBottoms.front().Depth.GetValue() != kNoCasingDepth) {
      casingText = DepthText(info.CasingBottoms.front().Depth);
    }
    TZrXmlNode* casing = AddTextElement(element, section + u"_ケーシング下端深度"_s, casingText);
    // The public form holds only the first casing depth and no sizes. An empty list also stops
    // here, before the front() call on the next line.
    if (!context.Extended || info.CasingBottoms.isEmpty()) continue;
    casing->Attribute.SetValue(u"size"_s, IntToTextOrEmpty(info.CasingBottoms.front().Size));
    // Starts at 1 because the first casing is the text of the parent element. The further ones
    // become its children, each with its own size attribute.
    for (qsizetype i = 1; i < info.CasingBottoms.size(); ++i) {
      const TCasingBottom& bottom = info.CasingBottoms[i];
      TZrXmlNode* further = AddTextElement(casing, u"ケーシング下端深度"_s, DepthText(bottom.Depth));
      further->Attribute.SetValue(u"size"_s, IntToTextOrEmpty(bottom.Size));
    }
  }
  return true;
}

// The 110 form splits the date into three elements and carries no casing depth.
bool WriteDrillingProgress110(TBedSectionContext& context, TZrXmlNode* data) {
  for (const TDateDrillingInfo& info : context.Lists.DateDrillingInfos) {
    TZrXmlNode* element = data->AddChild(u"掘削工程"_s);
    AddDateParts(element, u"掘削工程_"_s, info.Date);
    AddTextElement(element, u"掘削工程_掘進深度"_s, DepthText(info.DrilledDepth));
  }
  return true;
}

// ---- hole protection, protection pipes, measuring equipment --------------------------------

bool WriteHoleProtection(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.PoreSizeProtections);
  for (const TPoreSizeProtection& item : context.Lists.PoreSizeProtections) {
    TZrXmlNode* element = data->AddChild(u"孔径孔壁保護"_s);
    AddTextElement(element, u"孔径孔壁保護_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"孔径孔壁保護_孔径"_s, IntToTextOrEmpty(item.HoleDiameter));
    AddTextElement(element, u"孔径孔壁保護_孔壁保護コード"_s, ChoiceCodeText(item.WallProtectionCode, 3));
    AddTextElement(element, u"孔径孔壁保護_孔壁保護方法"_s, item.WallProtectionMethod);
    AddTextElement(element, u"孔径孔壁保護_孔壁保護実施理由"_s, item.ProtectionReason);
  }
  return true;
}

bool WriteHoleProtection110(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.PoreSizeProtections);
  // Each record takes the previous lower depth as its upper depth. With lower depths 5.00 and
  // 12.50 the first upper depth is empty and the second is 5.00, which holds only because the list
  // was sorted just before.
  QString upper;
  for (const TPoreSizeProtection& item : context.Lists.PoreSizeProtections) {
    TZrXmlNode* element = data->AddChild(u"孔径孔壁保護"_s);
    AddTextElement(element, u"孔径孔壁保護_上端深度"_s, upper);
    AddTextElement(element, u"孔径孔壁保護_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"孔径孔壁保護_孔径"_s, IntToTextOrEmpty(item.HoleDiameter));
    AddTextElement(element, u"孔径孔壁保護_孔壁保護"_s, item.WallProtectionMethod);
    // Always empty here; the water supply records have a section of their own, which WriteBedData
    // writes from version 200 on.
    AddTextElement(element, u"孔径孔壁保護_送水条件"_s, QString());
    upper = DepthText(item.Depth);
  }
  return true;
}

bool WriteProtectionTubes(TBedSectionContext& context, TZrXmlNode* data) {
  // WriteBedData already calls this from 200 on only; the test covers a direct call. Having
  // nothing to write counts as success, and the list is then left unsorted.
  if (context.Version.Version < 200) return true;
  SortListByDepth(context.Lists.ProtectionTubes);
  for (const TProtectionTube& item : context.Lists.ProtectionTubes) {
    TZrXmlNode* element = data->AddChild(u"保孔管"_s);
    AddTextElement(element, u"保孔管_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"保孔管_種別コード"_s, ChoiceCodeText(item.PipeTypeCode, 4));
    AddTextElement(element, u"保孔管_備考"_s, item.Remark);
  }
  return true;
}

bool WriteMeasuringEquipment(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.MeasuringEquipments);
  for (const TMeasuringEquipment& item : context.Lists.MeasuringEquipments) {
    TZrXmlNode* element = data->AddChild(u"計測機器"_s);
    AddTextElement(element, u"計測機器_上端深度"_s, DepthText(item.UpperDepth));
    AddTextElement(element, u"計測機器_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"計測機器_機器種別"_s, item.EquipmentKind);
    AddTextElement(element, u"計測機器_備考"_s, item.Remark);
  }
  return true;
}

// ---- core drilling --------------------------------------------------------------------------

bool SplitCoreDrillingInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& speeds,
                           std::vector<TDepthIntObject>& recoveries) {
  // Lists passed in are emptied first, so a repeated call does not add the records twice.
  speeds.clear();
  recoveries.clear();
  for (const TDrillingCoreInfo& info : context.Lists.DrillingCoreInfos) {
    TDepthIntObject entry;
    entry.Depth = info.Depth;
    // A missing value adds no entry, so the two lists can differ in length and must not be matched
    // by index. A record at 3 m with a speed but no recovery appears only among the speeds. Only
    // the number is taken over; its tag is dropped.
    if (!info.DrillingSpeed.IsNoValue()) {
      entry.Value = info.DrillingSpeed.GetValue();
      speeds.push_back(entry);
    }
    if (!info.CoreRecovery.IsNoValue()) {
      entry.Value = info.CoreRecovery.GetValue();
      recoveries.push_back(entry);
    }
  }
  return true;
}

bool WriteCoreDrillingInfo(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.DrillingCoreInfos);
  for (const TDrillingCoreInfo& info : context.Lists.DrillingCoreInfos) {
    TZrXmlNode* element = data->AddChild(u"コア掘進情報"_s);
    AddTextElement(element, u"コア掘進情報_下端深度"_s, DepthText(info.Depth));
    AddTaggedIntElement(element, u"コア掘進情報_掘進速度"_s, info.DrillingSpeed);
    // The drilled length is plain text without OWNER: the reader takes a missing OWNER as the
    // user's, so an empty length written with its tag would come back with another one.
    AddTextElement(element, u"コア掘進情報_掘進長"_s, info.AdvanceLength.GetText());
    // The recovery fields keep the コア採取率 prefix although they sit inside コア掘進情報, so they cannot be
    // built from the section name.
    AddTextElement(element, u"コア採取率_コア採取長"_s, IntToTextOrEmpty(info.CoreLength));
    AddTaggedIntElement(element, u"コア採取率_採取率"_s, info.CoreRecovery);
    AddTextElement(element, u"コア採取率_開始時間"_s, info.StartTime);
    AddTextElement(element, u"コア採取率_終了時間"_s, info.EndTime);
  }
  return true;
}

bool WriteDrillingSpeeds(TBedSectionContext& context, TZrXmlNode* data, std::vector<TDepthIntObject>& speeds) {
  const QString section = context.Version.Version < 400 ? u"掘進速度"_s : u"削孔速度"_s;
  SortListByDepth(speeds);
  for (const TDepthIntObject& speed : speeds) {
    // SplitCoreDrillingInfo already leaves such entries out; the test matters for lists filled in
    // another way.
    if (speed.Value == kNoValueInt) continue;
    // -1 is an entry with a depth and an empty speed.
    TZrXmlNode* element = data->AddChild(section);
    AddTextElement(element, section + u"_下端深度"_s, DepthText(speed.Depth));
    AddTextElement(element, section + u'_' + section, speed.Value == -1 ? QString() : QString::number(speed.Value));
  }
  return true;
}

// Does not skip entries without a value as WriteDrillingSpeeds does: each entry gets an element
// with its depth, and -1 leaves the recovery text empty.
bool WriteCoreRecoveries(TBedSectionContext&, TZrXmlNode* data, std::vector<TDepthIntObject>& recoveries) {
  SortListByDepth(recoveries);
  for (const TDepthIntObject& recovery : recoveries) {
    TZrXmlNode* element = data->AddChild(u"コア採取率"_s);
    AddTextElement(element, u"コア採取率_下端深度"_s, DepthText(recovery.Depth));
    AddTextElement(element, u"コア採取率_採取率"_s,
                   recovery.Value == -1 ? QString() : IntToTextOrEmpty(recovery.Value));
  }
  return true;
}

bool WriteTubeBits(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.TubeBits);
  for (const TTubeBit& item : context.Lists.TubeBits) {
    TZrXmlNode* element = data->AddChild(u"コアチューブビット"_s);
    AddTextElement(element, u"コアチューブビット_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"コアチューブビット_コアチューブ名"_s, item.CoreTubeName);
    AddTextElement(element, u"コアチューブビット_ビット名"_s, item.BitName);
  }
  return true;
}

bool WritePressingConditions(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.PressingConditions);
  for (const TPressingCondition& item : context.Lists.PressingConditions) {
    TZrXmlNode* element = data->AddChild(u"給圧条件"_s);
    AddTextElement(element, u"給圧条件_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"給圧条件_給圧"_s, PressureText(context, item.FeedPressure));
  }
  return true;
}

bool WriteRotationSpeeds(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.RotationSpeeds);
  for (const TDepthIntObject& item : context.Lists.RotationSpeeds) {
    TZrXmlNode* element = data->AddChild(u"回転数"_s);
    AddTextElement(element, u"回転数_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"回転数_回転数"_s, RecordIntText(context, item.Value));
  }
  return true;
}

std::vector<TWaterSupply> FilledWaterSupplies(const std::vector<TWaterSupply>& supplies) {
  // Filling works on a copy, so the gaps in the document's list stay gaps and are not saved as if
  // they had been entered.
  std::vector<TWaterSupply> copy = supplies;
  SortListByDepth(copy);
  // Gaps in the deepest record have no record below to draw from and take the values of a
  // default-constructed TWaterSupply.
  TWaterSupply carried;
  // Runs from the deepest record upwards, so a gap takes the value of the next deeper record that
  // has one. With no volume at 10 m and 30 at 20 m, the 10 m record gets 30.
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    TWaterSupply& record = *it;
    if (record.WaterPressure.IsNoValue()) {
      record.WaterPressure = carried.WaterPressure;
    } else {
      carried.WaterPressure = record.WaterPressure;
    }
    if (IsNoValueInt(record.SupplyVolume)) {
      record.SupplyVolume = carried.SupplyVolume;
    } else {
      carried.SupplyVolume = record.SupplyVolume;
    }
    if (IsNoValueInt(record.DrainVolume)) {
      record.DrainVolume = carried.DrainVolume;
    } else {
      carried.DrainVolume = record.DrainVolume;
    }
    // Reads the supply volume after it was filled above, so this step must stay behind that one.
    // With a volume of -1 the code stays -1 and is itself carried upwards; otherwise a code of -1
    // takes the one from below.
    if (record.WaterKindCode == -1 && record.SupplyVolume != -1) {
      record.WaterKindCode = carried.WaterKindCode;
    } else {
      carried.WaterKindCode = record.WaterKindCode;
    }
    // Only kind 9 takes over a text, judged by the code just filled in. Any other record replaces
    // the carried text, even with an empty one, so a code 2 record between two code 9 records
    // stops the text from passing upwards.
    if (record.WaterKind.isEmpty() && record.WaterKindCode == 9) {
      record.WaterKind = carried.WaterKind;
    } else {
      carried.WaterKind = record.WaterKind;
    }
  }
  return copy;
}

bool WriteWaterSupplies(TBedSectionContext& context, TZrXmlNode* data) {
  // Codes 4 and 5 exist only above version 300. For older versions they become 9 with the kind
  // spelled out, so version 300 writes code 4 as "9" with 界面活性剤 and the meaning survives.
  const bool current = context.Version.Version > 300;
  for (const TWaterSupply& record : FilledWaterSupplies(context.Lists.WaterSupplies)) {
    QString code;
    QString kind;
    switch (record.WaterKindCode) {
      case -1: break;
      case 1:
      case 2:
      case 3: code = QString::number(record.WaterKindCode); break;
      case 4:
        code = current ? u"4"_s : u"9"_s;
        if (!current) kind = u"界面活性剤"_s;
        break;
      case 5:
        code = current ? u"5"_s : u"9"_s;
        if (!current) kind = u"増粘剤"_s;
        break;
      default: code = u"9"_s; break;
    }
    // Runs after the switch so that the record's own text replaces the words put in for an older
    // version.
    if (!record.WaterKind.isEmpty()) kind = record.WaterKind;
    TZrXmlNode* element = data->AddChild(u"送水条件"_s);
    AddTextElement(element, u"送水条件_下端深度"_s, DepthText(record.Depth));
    AddTextElement(element, u"送水条件_送水圧"_s, PressureText(context, record.WaterPressure));
    AddTextElement(element, u"送水条件_送水量"_s, RecordIntText(context, record.SupplyVolume));
    AddTextElement(element, u"送水条件_排水量"_s, RecordIntText(context, record.DrainVolume));
    AddTextElement(element, u"送水条件_送水種類コード"_s, code);
    AddTextElement(element, u"送水条件_送水種類"_s, kind);
  }
  return true;
}

// ---- core length, RQD, core mass -------------------------------------------------------------

bool SplitCoreLengthInfo(TBedSectionContext& context, std::vector<TDepthIntObject>& lengths,
                         std::vector<TDepthIntObject>& rqds) {
  lengths.clear();
  rqds.clear();
  for (const TCoreLengthInfo& info : context.Lists.CoreLengthInfos) {
    // Both values are stored even when they are missing, unlike in SplitCoreDrillingInfo, so the
    // two lists always have one entry per record at the same depths.
    TDepthIntObject entry;
    entry.Depth = info.Depth;
    entry.Value = info.MaxCoreLength.GetValue();
    lengths.push_back(entry);
    entry.Value = info.RQD.GetValue();
    rqds.push_back(entry);
  }
  return true;
}

bool WriteCoreLengthInfo(TBedSectionContext& context, TZrXmlNode* data) {
  SortListByDepth(context.Lists.CoreLengthInfos);
  for (const TCoreLengthInfo& info : context.Lists.CoreLengthInfos) {
    TZrXmlNode* element = data->AddChild(u"コア長情報"_s);
    AddTextElement(element, u"コア長情報_下端深度"_s, DepthText(info.Depth));
    AddTaggedIntElement(element, u"コア長情報_最大コア長"_s, info.MaxCoreLength);
    AddTaggedIntElement(element, u"コア長情報_RQD"_s, info.RQD);
    // The single core lengths are repeated elements in stored order, with no depth of their own
    // and without the tag that the maximum length and the RQD carry.
    for (const TaInt& length : info.CoreLengths) AddTextElement(element, u"コア長情報_コア長"_s, length.GetText());
  }
  return true;
}

namespace {

// Takes the value element's full name separately, because it does not always repeat the section
// name: 最大コア長 holds 最大コア長_コア長. Every entry is written, so a depth is kept even where its value is
// missing.
bool WriteDepthValues(TZrXmlNode* data, const QString& section, const QString& valueName,
                      std::vector<TDepthIntObject>& list) {
  SortListByDepth(list);
  for (const TDepthIntObject& entry : list) {
    TZrXmlNode* element = data->AddChild(section);
    AddTextElement(element, section + u"_下端深度"_s, DepthText(entry.Depth));
    AddTextElement(element, valueName, IntToTextOrEmpty(entry.Value));
  }
  return true;
}

}  // namespace

bool WriteMaxCoreLengths(TBedSectionContext&, TZrXmlNode* data, std::vector<TDepthIntObject>& lengths) {
  return WriteDepthValues(data, u"最大コア長"_s, u"最大コア長_コア長"_s, lengths);
}

bool WriteRQDs(TBedSectionContext&, TZrXmlNode* data, std::vector<TDepthIntObject>& rqds) {
  return WriteDepthValues(data, u"RQD"_s, u"RQD_RQD"_s, rqds);
}

bool WriteCoreMasses(TBedSectionContext& context, TZrXmlNode* data) {
  // Returns before sorting, so below version 400 the list keeps its order and the call still
  // reports success.
  if (context.Version.Version < 400) return true;
  SortListByDepth(context.Lists.CoreMasses);
  for (const TCoreMass& item : context.Lists.CoreMasses) {
    TZrXmlNode* element = data->AddChild(u"コア質量"_s);
    AddTextElement(element, u"コア質量_下端深度"_s, DepthText(item.Depth));
    AddTextElement(element, u"コア質量_コア質量"_s, item.Mass.FormatDecimals(1));
  }
  return true;
}
