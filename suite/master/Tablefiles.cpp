/*
 * Converts table lists to JSON documents and back, leaving the disk and the screen to its callers.
 * A reader checks the header, then lets a parsing helper build a fresh list; the helpers report a
 * structural fault by throwing, and the reader turns that into a message and false. The caller's
 * list is assigned after the parse has finished, so a failed read can't leave it half filled.
 * Writers and helpers share their member names as literals, so a key changed on one side must
 * change on the other.
 */
#include "Tablefiles.h"

#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The version must match exactly: 99 and 101 are refused alike, with the same message as a wrong
// file type.
bool IsTableFile(const TZrJsonObject& document, const char16_t* fileType) {
  return document.IsFileType(QString::fromUtf16(fileType)) && document.GetFileVersion() == kTableFileVersion;
}

// A string element of an array; throws false for any other element, like the typed reads.
QString StringElement(const TZrBasicJsonArray& array, int index) {
  const TZrBasicJsonObject* item = array.Item(index);
  if (!item || item->Kind != jkString) throw false;
  return item->GetString();
}

// The thrown type matters: the readers catch bool and EZrJsonConvertError, so a fault thrown as an
// int or a string would pass both handlers and leave the reader.
const TZrJsonArray& RequiredArray(const TZrJsonObject& object, const QString& key) {
  const TZrJsonArray* array = object.ReadArray(key);
  if (!array) throw false;
  return *array;
}

const TZrJsonObject& RequiredObject(const TZrBasicJsonArray& array, int index) {
  const TZrJsonObject* object = array.ObjectAt(index);
  if (!object) throw false;
  return *object;
}

QList<TExtraTable> ExtraTablesOf(const TZrJsonObject& document) {
  QList<TExtraTable> tables;
  const TZrJsonArray& list = RequiredArray(document, u"tables"_s);
  for (int t = 0; t < list.Count(); ++t) {
    const TZrJsonObject& source = RequiredObject(list, t);
    TExtraTable table;
    const TZrJsonArray& names = RequiredArray(source, u"names"_s);
    for (int i = 0; i < names.Count(); ++i) table.ItemNames << StringElement(names, i);
    const TZrJsonArray& criterias = RequiredArray(source, u"criterias"_s);
    for (int r = 0; r < criterias.Count(); ++r) {
      const TZrJsonObject& item = RequiredObject(criterias, r);
      TExtraTableRow row;
      // The default -1 stands for a missing code, so a row with code 0 and a symbol is kept.
      row.Code = item.ReadInteger(u"code"_s, -1);
      row.Symbol = item.ReadString(u"symbol"_s, QString());
      // Tested before the descriptions are required, so a dropped row without that array does not
      // fail the whole file.
      if (row.Code == -1 || row.Symbol.isEmpty()) continue;
      const TZrJsonArray& descriptions = RequiredArray(item, u"descriptions"_s);
      for (int i = 0; i < descriptions.Count(); ++i) row.Descriptions << StringElement(descriptions, i);
      table.Rows.append(row);
    }
    tables.append(table);
  }
  return tables;
}

// Rows are not filtered here, unlike in ExtraTablesOf: an element without "code" still gives a
// row, with code -1, so the result has as many rows as the array has elements.
TBoringLogTableList JudgementRowsOf(const TZrJsonObject& document, std::int32_t kind) {
  TBoringLogTableList rows;
  const TZrJsonArray& list = RequiredArray(document, u"tables"_s);
  for (int r = 0; r < list.Count(); ++r) {
    const TZrJsonObject& item = RequiredObject(list, r);
    TBoringLogTable row;
    row.Code = item.ReadInteger(u"code"_s, -1);
    row.Symbol = item.ReadString(u"symbol"_s, QString());
    row.ClassName = item.ReadString(u"name"_s, QString());
    row.Description = item.ReadString(u"description"_s, QString());
    // These tabs cannot edit the name: a text read there as the name is the description.
    if (kind >= 2 && kind <= 4 && !row.ClassName.isEmpty() && row.Description.isEmpty()) {
      // For kind 3, name "x" with an empty description becomes an empty name with description "x".
      // A row with both texts stays as read, as do the rows of kinds 1 and 5.
      row.Description = row.ClassName;
      row.ClassName.clear();
    }
    rows.append(row);
  }
  return rows;
}

}  // namespace

bool ReadExtraTableFile(const TZrJsonObject& document, QList<TExtraTable>& tables, QString& message) {
  if (!IsTableFile(document, kExtraTableFileType)) {
    message = QString::fromUtf16(kTableFileWrongType);
    return false;
  }
  try {
    // If the helper throws in the third table, this assignment never happens and the two tables
    // already parsed are discarded.
    tables = ExtraTablesOf(document);
    return true;
  } catch (const EZrJsonConvertError&) {
    // a string that is no integer where the code stands
  } catch (bool) {
    // a missing array, an element of the wrong kind, a container where a value stands
  }
  // Both handlers fall through to here, so a bad code and a wrong structure give the same message.
  message = QString::fromUtf16(kTableFileMalformed);
  return false;
}

void WriteExtraTableFile(const QList<TExtraTable>& tables, TZrJsonObject& document) {
  document.WriteFileHeader(QString::fromUtf16(kExtraTableFileType), kTableFileVersion);
  auto list = std::make_shared<TZrJsonArray>(u"tables"_s);
  for (const TExtraTable& table : tables) {
    auto object = std::make_shared<TZrJsonObject>();
    auto names = std::make_shared<TZrJsonArray>(u"names"_s);
    for (const QString& name : table.ItemNames) names->Add(NewJsonString(QString(), name));
    object->Add(names);
    auto criterias = std::make_shared<TZrJsonArray>(u"criterias"_s);
    // Rows go out unfiltered; one with code -1 or an empty symbol is written, but
    // ReadExtraTableFile drops it when the file is loaded again.
    for (const TExtraTableRow& row : table.Rows) {
      auto item = std::make_shared<TZrJsonObject>();
      item->Add(NewJsonInteger(u"code"_s, row.Code));
      item->Add(NewJsonString(u"symbol"_s, row.Symbol));
      auto descriptions = std::make_shared<TZrJsonArray>(u"descriptions"_s);
      for (const QString& text : row.Descriptions) descriptions->Add(NewJsonString(QString(), text));
      item->Add(descriptions);
      criterias->Add(item);
    }
    object->Add(criterias);
    list->Add(object);
  }
  document.Add(list);
}

bool ReadJudgementTableFile(const TZrJsonObject& document, std::int32_t kind, TBoringLogTableList& rows,
                            QString& message) {
  if (!IsTableFile(document, kJudgementTableFileType)) {
    message = QString::fromUtf16(kTableFileWrongType);
    return false;
  }
  TBoringLogTableList read;
  try {
    read = JudgementRowsOf(document, kind);
  } catch (const EZrJsonConvertError&) {
    message = QString::fromUtf16(kTableFileMalformed);
    return false;
  } catch (bool) {
    message = QString::fromUtf16(kTableFileMalformed);
    return false;
  }
  // The kind is tested last, so a malformed file is reported as malformed even when the kind is
  // also out of range.
  if (kind < 1 || kind > 5) {
    message = QString::fromUtf16(kTableFileNoKind);
    return false;
  }
  rows = read;
  return true;
}

// The kind is not stored with the rows. The reader's caller supplies it, so rows saved from one
// tab can be loaded into another, where the name rule of JudgementRowsOf for that tab applies.
void WriteJudgementTableFile(const TBoringLogTableList& rows, TZrJsonObject& document) {
  document.WriteFileHeader(QString::fromUtf16(kJudgementTableFileType), kTableFileVersion);
  auto list = std::make_shared<TZrJsonArray>(u"tables"_s);
  for (const TBoringLogTable& row : rows) {
    auto item = std::make_shared<TZrJsonObject>();
    item->Add(NewJsonInteger(u"code"_s, row.Code));
    item->Add(NewJsonString(u"symbol"_s, row.Symbol));
    item->Add(NewJsonString(u"name"_s, row.ClassName));
    item->Add(NewJsonString(u"description"_s, row.Description));
    list->Add(item);
  }
  document.Add(list);
}
