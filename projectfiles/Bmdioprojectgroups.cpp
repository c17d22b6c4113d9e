/*
 * Carries one boring's project-only data between the record and thirteen named group elements. The
 * reader opens a nested reader on each group it finds and copies the children into the boring,
 * while the writer adds every group in a fixed order, filled or not. Both sides share the
 * agriculture ministry's shift of purpose codes, which depends on the agency and the exchange
 * version, so these must be settled before either side runs. The code-text functions narrow the
 * record's codes to those the file may hold, and the date function checks and normalizes the
 * period.
 */
#include "Bmdioprojectgroups.h"

#include <QStringList>

#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

// The agriculture ministry's editions 200 and 201 keep survey purposes 50 above the file's code.
bool PurposeShifted(const TBedManagerData& record, std::int32_t exchangeVersion) {
  return record.AgencyKind == kAgencyMoA && (exchangeVersion == 200 || exchangeVersion == 201);
}

// An absent element leaves the field as it was; one that is present replaces it, even with empty
// text. Most fields of ReadBmdProjectGroups follow this rule.
void ReadText(TBorElementReader& reader, const QString& name, QString& field) {
  if (reader.Find(name)) field = reader.Text();
}

// Unlike ReadListCode it has no special case for an empty element, so it suits quantities and free
// codes where -1 does not mean "not chosen".
void ReadInt(TBorElementReader& reader, const QString& name, std::int32_t& field) {
  if (reader.Find(name)) field = reader.GetInt(kNoValueInt);
}

// A code chosen from a list: an empty element is the code not chosen (-1), as it was written.
void ReadListCode(TBorElementReader& reader, const QString& name, std::int32_t& field) {
  if (!reader.Find(name)) return;
  // Text of blanks alone counts as empty too. This pairs with the code-text functions below, which
  // write -1 as empty, so "not chosen" survives a round trip.
  field = reader.Text().trimmed().isEmpty() ? -1 : reader.GetInt(kNoValueInt);
}

// The range is tested only after the text has parsed. The value may already be overwritten when
// the result is false, so a caller must not use it then.
bool DatePart(const QString& text, std::int32_t low, std::int32_t high, std::int32_t& value) {
  return ParseBorInt(text.trimmed(), value) && value >= low && value <= high;
}

QString TwoDecimals(const TFixFloat& value) { return value.FormatDecimals(2); }

}  // namespace

// Codes 1 to 4 are written as they are and everything else except -1 as "9"; a stored 7 is
// therefore saved as "9" and read back as 9. Hammer tool, machine method and tower type share this
// table.
QString BmdDeviceCodeText(std::int32_t code) {
  if (code == -1) return QString();
  return (code >= 1 && code <= 4) ? QString::number(code) : u"9"_s;
}

// Same rule with a shorter list: 1 and 2 stand, and any other chosen code becomes "9".
QString BmdRecorderCodeText(std::int32_t code) {
  if (code == -1) return QString();
  return (code == 1 || code == 2) ? QString::number(code) : u"9"_s;
}

QString BmdAcquisitionCodeText(std::int32_t code, std::int32_t exchangeVersion) {
  if (code == -1) return QString();
  std::int32_t written = (code >= 1 && code <= 3) ? code : 9;
  // Exchange versions below 200 get 3 in place of 9. Code 5 is thus written "03" for version 110
  // but "09" for version 210, while code 1 is "01" in both.
  if (written == 9 && exchangeVersion < 200) written = 3;
  return FormatIntOrEmpty(u"00"_s, written);
}

// Splits at "-" and needs exactly three parts, so a year with a minus sign fails as well.
// "2004-4-1" comes out as "2004-04-01"; month and day are padded to two digits, the year is not.
// The element is added only after all three parts pass, so a false result leaves the period
// element unchanged.
bool WriteBmdPeriodDate(TZrXmlNode* period, const QString& label, const QString& date) {
  // An empty date is a success with nothing to write, which lets the caller go on to the end date
  // when the start is open.
  if (date.isEmpty()) return true;
  const QStringList parts = date.split(u'-');
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  // A year that is no integer is no date either.
  if (parts.size() != 3 || !ParseBorInt(parts[0].trimmed(), year) || !DatePart(parts[1], 1, 12, month) ||
      !DatePart(parts[2], 1, 31, day))
    return false;
  AddTextElement(period, u"調査期間_"_s + label + u"年月日"_s,
                 QString::number(year) + u'-' + FormatIntOrEmpty(u"00"_s, month) + u'-' + FormatIntOrEmpty(u"00"_s, day));
  return true;
}

// Each group is searched through its own reader, so a child name is matched inside that group and
// not across the whole boring. A group missing from the file leaves its fields as the caller
// passed them in.
void ReadBmdProjectGroups(TBmdReadContext& context, TZrXmlNode* element, TBedManagerBoring& boring) {
  TBorElementReader reader(element);
  if (reader.Find(u"調査基本情報"_s)) {
    TBorElementReader group(reader.Current());
    ReadText(group, u"ファイル"_s, boring.file_name);
    ReadText(group, u"電子柱状図"_s, boring.log_file_name);
    ReadText(group, u"電子簡略柱状図"_s, boring.simple_log_file_name);
    ReadText(group, u"コア写真管理"_s, boring.core_photo_file_name);
    if (group.Find(u"調査目的"_s)) {
      std::int32_t code = group.GetInt(kNoValueInt);
      // The reverse of the subtraction in WriteBmdProjectGroups: for the agriculture ministry's
      // editions 200 and 201 a file code of 3 becomes 53 in the record. Code 99 and a missing
      // value are the same on both sides and must not be moved.
      if (PurposeShifted(context.Record, context.Record.ExchangeVersion) && !IsNoValueInt(code) && code != 99)
        code += 50;
      boring.purpose.SetValue(code);
    }
    if (group.Find(u"調査対象"_s)) boring.target.SetValue(group.GetInt(kNoValueInt));
  }
  if (reader.Find(u"調査期間"_s)) {
    TBorElementReader group(reader.Current());
    ReadText(group, u"調査期間_開始年月日"_s, boring.period_start);
    ReadText(group, u"調査期間_終了年月日"_s, boring.period_end);
  }
  if (reader.Find(u"調査位置"_s)) {
    TBorElementReader group(reader.Current());
    ReadText(group, u"調査位置住所"_s, boring.address);
  }
  if (reader.Find(u"経度緯度情報"_s)) {
    TBorElementReader group(reader.Current());
    ReadListCode(group, u"取得方法コード"_s, boring.acquisition_method);
    ReadText(group, u"取得方法説明"_s, boring.acquisition_description);
    ReadInt(group, u"読取精度コード"_s, boring.reading_accuracy);
  }
  if (reader.Find(u"ボーリング基本情報"_s)) {
    TBorElementReader group(reader.Current());
    // The height is read as a metre value, the three angles and slopes as fixed-point numbers with
    // two decimals; the writer gives all four two decimals.
    if (group.Find(u"高さ"_s)) boring.height = group.GetMeter();
    if (group.Find(u"角度"_s)) boring.angle = group.GetFixFloat(2);
    if (group.Find(u"方位"_s)) boring.azimuth = group.GetFixFloat(2);
    if (group.Find(u"地盤勾配"_s)) boring.ground_slope = group.GetFixFloat(2);
  }
  if (reader.Find(u"調査会社"_s)) {
    TBorElementReader group(reader.Current());
    ReadText(group, u"調査会社_主任技師_氏名"_s, boring.chief_engineer);
    ReadText(group, u"調査会社_主任技師_地質調査技士登録番号"_s, boring.chief_engineer_number);
    ReadText(group, u"調査会社_現場代理人_氏名"_s, boring.site_agent);
    ReadText(group, u"調査会社_現場代理人_地質調査技士登録番号"_s, boring.site_agent_number);
    ReadText(group, u"調査会社_コア鑑定者_氏名"_s, boring.core_appraiser);
    ReadText(group, u"調査会社_コア鑑定者_地質調査技士登録番号"_s, boring.core_appraiser_number);
    ReadText(group, u"調査会社_ボーリング責任者_氏名"_s, boring.boring_manager);
    ReadText(group, u"調査会社_ボーリング責任者_地質調査技士登録番号"_s, boring.boring_manager_number);
    ReadText(group, u"調査会社_電子納品管理者_氏名"_s, boring.delivery_manager);
    ReadText(group, u"調査会社_電子納品管理者_地質情報管理士登録番号"_s, boring.delivery_manager_number);
  }
  if (reader.Find(u"ハンマー落下用具"_s)) {
    TBorElementReader group(reader.Current());
    // Once the group is present, its code starts as not chosen, so a group that lacks the code
    // element does not keep an older code. The recorder and tower groups do the same.
    boring.hammer_tool_code = -1;
    ReadListCode(group, u"ハンマー落下用具_コード"_s, boring.hammer_tool_code);
    ReadText(group, u"ハンマー落下用具_名称"_s, boring.hammer_tool_name);
  }
  if (reader.Find(u"N値記録用具"_s)) {
    TBorElementReader group(reader.Current());
    boring.spt_recorder_code = -1;
    ReadListCode(group, u"N値記録用具_コード"_s, boring.spt_recorder_code);
    ReadText(group, u"N値記録用具_名称"_s, boring.spt_recorder_name);
  }
  if (reader.Find(u"試錐機"_s)) {
    TBorElementReader group(reader.Current());
    ReadText(group, u"試錐機_名称"_s, boring.machine_name);
    // The machine's capacity is free text, while the engine and pump capacities below are integers
    // with a separate unit.
    ReadText(group, u"試錐機_能力"_s, boring.machine_capacity);
    ReadListCode(group, u"試錐機_方法"_s, boring.machine_method);
  }
  if (reader.Find(u"エンジン"_s)) {
    TBorElementReader group(reader.Current());
    ReadText(group, u"エンジン_名称"_s, boring.engine_name);
    ReadInt(group, u"エンジン_能力"_s, boring.engine_capacity);
    ReadText(group, u"エンジン_単位"_s, boring.engine_unit);
  }
  if (reader.Find(u"ポンプ"_s)) {
    TBorElementReader group(reader.Current());
    ReadText(group, u"ポンプ_名称"_s, boring.pump_name);
    ReadInt(group, u"ポンプ_能力"_s, boring.pump_capacity);
    ReadText(group, u"ポンプ_単位"_s, boring.pump_unit);
  }
  if (reader.Find(u"櫓種類"_s)) {
    TBorElementReader group(reader.Current());
    boring.tower_type = -1;
    ReadListCode(group, u"櫓種類コード"_s, boring.tower_type);
  }
  if (reader.Find(u"ローカル座標"_s)) {
    TBorElementReader group(reader.Current());
    while (group.FindNext(u"座標"_s)) boring.local_coodinates.append(group.Text());
  }
}

// Takes the exchange version from the context and not from the record, because a project whose
// edition is not yet chosen is written as 400 while its record still holds the old value.
void WriteBmdProjectGroups(const TBmdWriteContext& context, TZrXmlNode* element, const TBedManagerBoring& boring) {
  const TBedManagerData& record = context.Record;
  TZrXmlNode* basics = element->AddChild(u"調査基本情報"_s);
  AddTextElement(basics, u"ファイル"_s, boring.file_name);
  AddTextElement(basics, u"電子柱状図"_s, boring.log_file_name);
  AddTextElement(basics, u"電子簡略柱状図"_s, boring.simple_log_file_name);
  AddTextElement(basics, u"コア写真管理"_s, boring.core_photo_file_name);
  std::int32_t purpose = boring.purpose.GetValue();
  // Brings the record's shifted code back to the file's: 53 is written as "03", and 99 stays "99".
  // The condition must match the one in ReadBmdProjectGroups, or codes would drift by 50 on each
  // save and load.
  if (PurposeShifted(record, context.ExchangeVersion) && !IsNoValueInt(purpose) && purpose != 99) purpose -= 50;
  AddTextElement(basics, u"調査目的"_s, FormatIntOrEmpty(u"00"_s, purpose));
  // The target is written as stored; the ministry's shift applies to the purpose alone.
  AddTextElement(basics, u"調査対象"_s, boring.target.FormatText(u"00"_s));

  TZrXmlNode* period = element->AddChild(u"調査期間"_s);
  // The end date is tried only when the start was written or empty. A malformed start therefore
  // leaves the period without either date, and a malformed end leaves just the start.
  if (WriteBmdPeriodDate(period, u"開始"_s, boring.period_start)) WriteBmdPeriodDate(period, u"終了"_s, boring.period_end);

  AddTextElement(element->AddChild(u"調査位置"_s), u"調査位置住所"_s, boring.address);

  TZrXmlNode* position = element->AddChild(u"経度緯度情報"_s);
  AddTextElement(position, u"取得方法コード"_s, BmdAcquisitionCodeText(boring.acquisition_method, context.ExchangeVersion));
  // The free description of the position method is written only from exchange version 210 on; for
  // earlier ones it is left out, although the reader accepts it in any edition.
  if (context.ExchangeVersion >= 210) AddTextElement(position, u"取得方法説明"_s, boring.acquisition_description);
  AddTextElement(position, u"読取精度コード"_s, IntToTextOrEmpty(boring.reading_accuracy));

  TZrXmlNode* geometry = element->AddChild(u"ボーリング基本情報"_s);
  AddTextElement(geometry, u"高さ"_s, TwoDecimals(boring.height));
  // Forced to two decimals, the same precision with which the reader takes the angle, azimuth and
  // slope back.
  AddTextElement(geometry, u"角度"_s, TwoDecimals(boring.angle));
  AddTextElement(geometry, u"方位"_s, TwoDecimals(boring.azimuth));
  AddTextElement(geometry, u"地盤勾配"_s, TwoDecimals(boring.ground_slope));

  // Five persons, each as a name and a registration number. The element names must match those in
  // ReadBmdProjectGroups letter for letter, since the reader finds them by name and passes over
  // anything it does not know.
  TZrXmlNode* company = element->AddChild(u"調査会社"_s);
  AddTextElement(company, u"調査会社_主任技師_氏名"_s, boring.chief_engineer);
  AddTextElement(company, u"調査会社_主任技師_地質調査技士登録番号"_s, boring.chief_engineer_number);
  AddTextElement(company, u"調査会社_現場代理人_氏名"_s, boring.site_agent);
  AddTextElement(company, u"調査会社_現場代理人_地質調査技士登録番号"_s, boring.site_agent_number);
  AddTextElement(company, u"調査会社_コア鑑定者_氏名"_s, boring.core_appraiser);
  AddTextElement(company, u"調査会社_コア鑑定者_地質調査技士登録番号"_s, boring.core_appraiser_number);
  AddTextElement(company, u"調査会社_ボーリング責任者_氏名"_s, boring.boring_manager);
  AddTextElement(company, u"調査会社_ボーリング責任者_地質調査技士登録番号"_s, boring.boring_manager_number);
  AddTextElement(company, u"調査会社_電子納品管理者_氏名"_s, boring.delivery_manager);
  AddTextElement(company, u"調査会社_電子納品管理者_地質情報管理士登録番号"_s, boring.delivery_manager_number);

  TZrXmlNode* hammer = element->AddChild(u"ハンマー落下用具"_s);
  AddTextElement(hammer, u"ハンマー落下用具_コード"_s, BmdDeviceCodeText(boring.hammer_tool_code));
  AddTextElement(hammer, u"ハンマー落下用具_名称"_s, boring.hammer_tool_name);
  TZrXmlNode* recorder = element->AddChild(u"N値記録用具"_s);
  AddTextElement(recorder, u"N値記録用具_コード"_s, BmdRecorderCodeText(boring.spt_recorder_code));
  AddTextElement(recorder, u"N値記録用具_名称"_s, boring.spt_recorder_name);
  TZrXmlNode* machine = element->AddChild(u"試錐機"_s);
  AddTextElement(machine, u"試錐機_名称"_s, boring.machine_name);
  // The capacity element is added only when there is text for it, whereas name and method are
  // always handed to AddTextElement.
  if (!boring.machine_capacity.isEmpty()) AddTextElement(machine, u"試錐機_能力"_s, boring.machine_capacity);
  AddTextElement(machine, u"試錐機_方法"_s, BmdDeviceCodeText(boring.machine_method));
  TZrXmlNode* engine = element->AddChild(u"エンジン"_s);
  AddTextElement(engine, u"エンジン_名称"_s, boring.engine_name);
  AddTextElement(engine, u"エンジン_能力"_s, IntToTextOrEmpty(boring.engine_capacity));
  AddTextElement(engine, u"エンジン_単位"_s, boring.engine_unit);
  TZrXmlNode* pump = element->AddChild(u"ポンプ"_s);
  AddTextElement(pump, u"ポンプ_名称"_s, boring.pump_name);
  AddTextElement(pump, u"ポンプ_能力"_s, IntToTextOrEmpty(boring.pump_capacity));
  AddTextElement(pump, u"ポンプ_単位"_s, boring.pump_unit);
  // The tower type goes through the device table, so a chosen code outside 1 to 4 is saved as "9".
  AddTextElement(element->AddChild(u"櫓種類"_s), u"櫓種類コード"_s, BmdDeviceCodeText(boring.tower_type));
  TZrXmlNode* local = element->AddChild(u"ローカル座標"_s);
  // One element for each coordinate in list order, which the reader's appending turns back into
  // the same sequence.
  for (const QString& coordinate : boring.local_coodinates) AddTextElement(local, u"座標"_s, coordinate);
}
