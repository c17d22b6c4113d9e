#include "Bmdiotables.h"

#include "Boriohelper.h"
#include "Varennumutil.h"
#include "Zrxmldata.h"

using namespace Qt::StringLiterals;

namespace {

const QString kHardness = u"硬軟区分判定表"_s;
const QString kCoreShape = u"ボーリングコアの形状区分判定表"_s;
const QString kCrackState = u"割れ目の状態区分判定表"_s;
const QString kWeathering = u"風化の程度区分判定表"_s;
const QString kAlteration = u"熱水変質の程度区分判定表"_s;
const QString kCrushing = u"破砕度判定表"_s;
const QString kRockClass = u"岩級区分判定表"_s;

// A row code as written: at least three digits, empty without a value.
QString CodeText(std::int32_t code) { return FormatIntOrEmpty(u"000"_s, code); }

void WriteClassificationTable(TZrXmlNode* coreInfo, const QString& name, const std::vector<TBoringLogTable>& rows) {
  for (const TBoringLogTable& row : rows) {
    TZrXmlNode* element = coreInfo->AddChild(name);
    AddTextElement(element, name + u"_コード"_s, CodeText(row.Code));
    AddTextElement(element, name + u"_記号"_s, row.Symbol);
    AddTextElement(element, name + u"_区分"_s, row.ClassName);
    AddTextElement(element, name + u"_説明"_s, row.Description);
  }
}

void WriteExtraTables(TZrXmlNode* coreInfo, const QString& name, const std::vector<TExtraTable>& tables) {
  for (const TExtraTable& table : tables) {
    TZrXmlNode* element = coreInfo->AddChild(name);
    for (const QString& item : table.ItemNames) AddTextElement(element, name + u"_項目名"_s, item);
    for (const TExtraTableRow& row : table.Rows) {
      TZrXmlNode* rowElement = element->AddChild(name + u"_判定"_s);
      AddTextElement(rowElement, name + u"_コード"_s, CodeText(row.Code));
      AddTextElement(rowElement, name + u"_記号"_s, row.Symbol);
      for (const QString& text : row.Descriptions) AddTextElement(rowElement, name + u"_説明"_s, text);
    }
  }
}

}  // namespace

bool ReadBmdClassificationTable(TZrXmlNode* coreInfo, const QString& name, std::vector<TBoringLogTable>& rows) {
  TBorElementReader tables(coreInfo);
  while (tables.FindNext(name)) {
    TBorElementReader reader(tables.Current());
    TBoringLogTable row;
    if (!reader.Find(name + u"_コード"_s)) return false;
    row.Code = reader.GetInt(kNoValueInt);
    if (!reader.Find(name + u"_記号"_s)) return false;
    row.Symbol = reader.Text();
    if (reader.Find(name + u"_区分"_s)) row.ClassName = reader.Text();
    if (reader.Find(name + u"_説明"_s)) row.Description = reader.Text();
    rows.push_back(std::move(row));
  }
  return true;
}

bool ReadBmdExtraTables(TZrXmlNode* coreInfo, const QString& name, std::vector<TExtraTable>& tables) {
  TBorElementReader elements(coreInfo);
  const QString rowName = name + u"_判定"_s;
  while (elements.FindNext(name)) {
    TExtraTable table;
    TBorElementReader reader(elements.Current());
    while (reader.FindNext(name + u"_項目名"_s)) table.ItemNames.append(reader.Text());
    while (reader.FindNext(rowName)) {
      TBorElementReader rowReader(reader.Current());
      TExtraTableRow row;
      if (!rowReader.Find(name + u"_コード"_s)) return false;
      row.Code = rowReader.GetInt(kNoValueInt);
      if (!rowReader.Find(name + u"_記号"_s)) return false;
      row.Symbol = rowReader.Text();
      while (rowReader.FindNext(name + u"_説明"_s)) row.Descriptions.append(rowReader.Text());
      table.Rows.append(std::move(row));
    }
    tables.push_back(std::move(table));
  }
  return true;
}

void ReadBmdTables(TBmdReadContext& context, TZrXmlNode* coreInfo) {
  if (!context.ProjectForm) return;
  TBedManagerData& record = context.Record;
  ReadBmdClassificationTable(coreInfo, kHardness, record.HardnessTable);
  ReadBmdClassificationTable(coreInfo, kCoreShape, record.CoreShapeTable);
  ReadBmdClassificationTable(coreInfo, kCrackState, record.CrackStateTable);
  ReadBmdClassificationTable(coreInfo, kWeathering, record.WeatheringTable);
  ReadBmdClassificationTable(coreInfo, kAlteration, record.AlterationTable);
  ReadBmdExtraTables(coreInfo, kCrushing, record.CrushingTables);
  ReadBmdExtraTables(coreInfo, kRockClass, record.RockClassTables);
}

void WriteBmdTables(const TBmdWriteContext& context, TZrXmlNode* coreInfo) {
  const TBedManagerData& record = context.Record;
  WriteClassificationTable(coreInfo, kHardness, record.HardnessTable);
  WriteClassificationTable(coreInfo, kCoreShape, record.CoreShapeTable);
  WriteClassificationTable(coreInfo, kCrackState, record.CrackStateTable);
  WriteClassificationTable(coreInfo, kWeathering, record.WeatheringTable);
  WriteClassificationTable(coreInfo, kAlteration, record.AlterationTable);
  WriteExtraTables(coreInfo, kCrushing, record.CrushingTables);
  WriteExtraTables(coreInfo, kRockClass, record.RockClassTables);
}
