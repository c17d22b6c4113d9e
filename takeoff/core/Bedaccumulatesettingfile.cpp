/*
 * Converts the take-off document to and from a JSON tree; the full file and the setting file share
 * one pair of section functions and differ in their title fields and in the records. Both reads
 * run in a fixed order: load the text, check the frame, fill a copy of the document, assign the
 * copy. Each read notes the error count before it loads and passes that count on with a refusal.
 * Both writes build the whole tree before the target file is touched.
 */
#include "Bedaccumulatesettingfile.h"

#include <QFileInfo>

#include "Accumulatedatafile.h"
#include "Bedaccumulatesettingdata.h"
#include "Gevsavebytempfile.h"
#include "Zrerror.h"
#include "Zrjson.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFileType = u"VB_BED_ACCUMULATE_SET"_s;

// Ties a section's JSON key to the document member it fills and to the function that builds its
// standard set. Reading and writing both loop over the same table, so a key cannot differ between
// the two directions. Key must be zero-terminated, since QString::fromUtf16 gets no length.
struct TListSlot {
  const char16_t* Key;
  TAccumulateItemList TBedAccumulateSettingData::* List;
  void (*Standardize)(TAccumulateItemList&);
};

// The five item lists in the order of the file.
const TListSlot kListSlots[] = {
    {u"base", &TBedAccumulateSettingData::base, SetStandardBase},
    {u"soil_type", &TBedAccumulateSettingData::soil_type, SetStandardSoilType},
    {u"soil_type_spt", &TBedAccumulateSettingData::soil_type_spt, SetStandardSoilTypeSpt},
    {u"site_test", &TBedAccumulateSettingData::site_test, SetStandardSiteTest},
    {u"sampling", &TBedAccumulateSettingData::sampling, SetStandardSampling},
};

// Used on reading and on writing, so an out-of-range type neither enters the document from a file
// nor reaches a file: 4 stays 4, while 5 or -1 becomes 0 (kRoundNone).
std::int32_t WrittenRoundType(std::int32_t type) { return (type >= 1 && type <= 4) ? type : 0; }

// Array entries that are not objects are skipped, so the result can be shorter than the array. The
// three values are given by position and must follow the field order of TLaboTestDefinition.
TLaboTestDefinitions ReadLaboTests(const TZrJsonArray& array) {
  TLaboTestDefinitions list;
  for (int i = 0; i < array.Count(); ++i) {
    const TZrJsonObject* item = array.ObjectAt(i);
    if (!item) continue;
    list.push_back({item->ReadString(u"full_name"_s, QString()), item->ReadString(u"short_sheet"_s, QString()),
                    item->ReadString(u"short_graph"_s, QString())});
  }
  return list;
}

// The array is added even when the list is empty.
void AddLaboTests(TZrJsonObject& parent, const QString& key, const TLaboTestDefinitions& list) {
  auto array = std::make_shared<TZrJsonArray>(key);
  for (const TLaboTestDefinition& test : list) {
    auto item = std::make_shared<TZrJsonObject>();
    item->Add(NewJsonString(u"full_name"_s, test.FullName));
    item->Add(NewJsonString(u"short_sheet"_s, test.ShortSheet));
    item->Add(NewJsonString(u"short_graph"_s, test.ShortGraph));
    array->Add(item);
  }
  parent.Add(array);
}

// A size as the refusals say it: whole megabytes (rounded up) from one megabyte on, else bytes.
QString SizeText(qint64 bytes) {
  constexpr qint64 kMega = qint64{1024} * 1024;
  if (bytes < kMega) return QString::number(bytes) + u"バイト"_s;
  // Adding kMega - 1 before the division rounds up: 209715200 bytes give 200MB and one byte more
  // gives 201MB, so a text just over a limit of whole megabytes never shows the same figure as the
  // limit.
  return QString::number((bytes + kMega - 1) / kMega) + u"MB"_s;
}

// The folder of a file with its trailing "/".
QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath() + u'/'; }

}  // namespace

// This test covers the frame only. The full file and the setting file carry the same type and
// version, so it does not tell them apart.
bool IsTakeoffSettingJson(const TZrJsonObject& root) {
  const std::int32_t version = root.GetFileVersion();
  return root.IsFileType(kFileType) && (version == 100 || version == 101);
}

namespace {

// The check of the frame with its reason on the error list: another kind of file, or a
// version this program does not read.
bool CheckTakeoffSettingJson(const TZrJsonObject& root, const QString& path) {
  if (IsTakeoffSettingJson(root)) return true;
  if (!root.IsFileType(kFileType)) {
    // The entry may be absent or hold something other than a string; found then stays empty and
    // the message leaves out the kind.
    const TZrBasicJsonObject* type = root.Find(u"file_type"_s);
    const QString found = type && type->Kind == jkString ? type->GetString() : QString();
    AddError(found.isEmpty() ? u"積算ツールのファイルではありません"_s
                             : u"積算ツールのファイルではありません(種類: "_s + found + u')',
             path, found);
  } else {
    const std::int32_t version = root.GetFileVersion();
    AddError(u"このファイルのバージョンには対応していません("_s +
                 (version < 0 ? u"バージョンなし"_s : QString::number(version)) + u')',
             path, QString());
  }
  return false;
}

// The whole text read; a missing file has its reason too.
bool LoadTakeoffJson(TZrJsonObject& root, const QString& path, qint64 maxBytes) {
  if (root.LoadFromFile(path, maxBytes)) return true;
  // Asked only after the load has failed, to give an absent file its own reason; any other failure
  // passes through without an entry from here.
  if (!QFileInfo::exists(path)) AddError(u"ファイルがありません"_s, path, QString());
  return false;
}

// The reason of a refusal that recorded none of its own.
const QString kContentError = u"ファイルの内容が正しくありません"_s;

}  // namespace

bool ReadItemListSection(const TZrJsonObject* section, TAccumulateItemList& list,
                         void (*standardize)(TAccumulateItemList&)) {
  if (!section) return false;
  const TZrJsonArray* items = section->ReadArray(u"list"_s);
  // Copies rows from index from onward; without a "list" array it adds nothing, and entries that
  // are not objects are passed over.
  const auto addItems = [items](TAccumulateItemList& to, int from) {
    if (!items) return;
    for (int i = from; i < items->Count(); ++i) {
      if (const TZrJsonObject* item = items->ObjectAt(i))
        to.Add(item->ReadString(u"name"_s, QString()), item->ReadString(u"symbol"_s, QString()));
    }
  };
  if (section->ReadString(u"set"_s, QString()) == u"Standard"_s) {
    // The standard set as it is built today, then the rows the user added under it: the file's
    // rows beyond the standard ones.
    TAccumulateItemList standard;
    standardize(standard);
    standard.SetKind = kItemListStandard;
    // Rows are skipped by count, not by name. With a standard set of 10 rows and 12 rows in the
    // file, rows 0 to 9 come from the program and only rows 10 and 11 are taken from the file, so
    // the standard positions, which serve as keys, stay fixed.
    addItems(standard, standard.Count());
    list = standard;
    return true;
  }
  // Any other "set" text, or none, makes the list the user's own, with every row taken from the
  // file.
  TAccumulateItemList own;
  own.SetKind = kItemListOther;
  addItems(own, 0);
  list = own;
  return true;
}

bool WriteItemListSection(TZrJsonObject* section, const TAccumulateItemList& list) {
  if (!section) return false;
  // A kind that is neither of the two is written as "unknown", which the reader takes as the
  // user's own list.
  section->Add(NewJsonString(u"set"_s, list.SetKind == kItemListStandard ? u"Standard"_s
                                       : list.SetKind == kItemListOther  ? u"other"_s
                                                                         : u"unknown"_s));
  auto items = std::make_shared<TZrJsonArray>(u"list"_s);
  for (int i = 0; i < list.Count(); ++i) {
    auto item = std::make_shared<TZrJsonObject>();
    item->Add(NewJsonString(u"name"_s, list.Names[i]));
    // The index check keeps a symbol list shorter than the names from being read past its end;
    // such a row gets an empty symbol.
    item->Add(NewJsonString(u"symbol"_s, i < list.Symbols.size() ? list.Symbols[i] : QString()));
    items->Add(item);
  }
  section->Add(items);
  return true;
}

bool ReadSettingSections(TBedAccumulateSettingData& data, const TZrJsonObject& root) {
  // Without a "lists" object this block is skipped and data keeps its present values; once the
  // object is there, each of the five sections is required.
  if (const TZrJsonObject* lists = root.ReadObject(u"lists"_s)) {
    for (const TListSlot& slot : kListSlots) {
      if (!ReadItemListSection(lists->ReadObject(QString::fromUtf16(slot.Key)), data.*slot.List, slot.Standardize)) {
        AddError(u"項目リスト「"_s + QString::fromUtf16(slot.Key) + u"」がありません"_s, QString(), QString());
        return false;
      }
    }
    TLaboTestStore& store = data.labo_test_store;
    // Emptied first so that definitions already in the copy cannot pass for the file's own: the
    // test for an empty list below decides whether the standard file is loaded.
    store.Definitions.clear();
    store.TestsInUse.clear();
    if (const TZrJsonArray* set = lists->ReadArray(u"labo_test_set"_s)) store.Definitions = ReadLaboTests(*set);
    // A missing array and an empty one are treated alike, so a document saved without definitions
    // asks for the standard ones when it is opened.
    if (store.Definitions.empty()) store.LoadDefault();
    if (const TZrJsonArray* inUse = lists->ReadArray(u"labo_tests"_s)) store.TestsInUse = ReadLaboTests(*inUse);
    data.show_labo_test = lists->ReadBoolean(u"show_labo_test"_s, false);
    // The fallback is the size the document already has, because Clear keeps it; the rounding
    // values below fall back to fixed defaults instead.
    data.hach_size = lists->ReadInteger(u"hach_size"_s, data.hach_size);
    data.round_num = lists->ReadInteger(u"round_num"_s, 1);
    data.round_type = WrittenRoundType(lists->ReadInteger(u"round_type"_s, 0));
  }
  if (data.hach_data.ReadJson(root.ReadObject(u"hach_data"_s))) return true;
  AddError(u"ハッチセット(hach_data)を読み込めません"_s, QString(), QString());
  return false;
}

// Must write the same keys that ReadSettingSections reads. The document is const, so a round type
// outside the range is normalised in the file only and stays as it is in memory.
bool WriteSettingSections(const TBedAccumulateSettingData& data, TZrJsonObject& root) {
  auto lists = std::make_shared<TZrJsonObject>(u"lists"_s);
  for (const TListSlot& slot : kListSlots) {
    if (!WriteItemListSection(lists->AddObject(QString::fromUtf16(slot.Key)), data.*slot.List)) return false;
  }
  AddLaboTests(*lists, u"labo_test_set"_s, data.labo_test_store.Definitions);
  AddLaboTests(*lists, u"labo_tests"_s, data.labo_test_store.TestsInUse);
  lists->Add(NewJsonBoolean(u"show_labo_test"_s, data.show_labo_test));
  lists->Add(NewJsonInteger(u"hach_size"_s, data.hach_size));
  lists->Add(NewJsonInteger(u"round_num"_s, data.round_num));
  lists->Add(NewJsonInteger(u"round_type"_s, WrittenRoundType(data.round_type)));
  root.Add(lists);
  return data.hach_data.WriteJson(*root.AddObject(u"hach_data"_s));
}

bool TBedAccumulateSettingData::ReadJson(const QString& path) { return ReadJson(path, kTakeoffFileMaxBytes); }

bool TBedAccumulateSettingData::WriteJson(const QString& path) { return WriteJson(path, kTakeoffFileMaxBytes); }

// A refused file says why and where on the error list: "reason: path".
bool TBedAccumulateSettingData::ReadJson(const QString& path, qint64 maxBytes) {
  // Taken before the load, which can itself add errors, so that entries from this read can be told
  // from older ones.
  const int from = GetErrorCount();
  TZrJsonObject root;
  if (!LoadTakeoffJson(root, path, maxBytes)) return RecordFileRefusal(from, path, kContentError);
  if (!CheckTakeoffSettingJson(root, path)) return RecordFileRefusal(from, path, kContentError);
  // Starts from the present document rather than a new one, because Clear leaves some settings
  // alone and a file without them must not reset them.
  TBedAccumulateSettingData read(*this);
  try {
    // Must come before the sections and records are read, since it would wipe what they fill in.
    read.Clear(true);
    read.ReadFileName(root);
    if (!ReadSettingSections(read, root) ||
        !ReadAccumulateDatas(read.datas, root.ReadArray(u"datas"_s), FolderOf(path), path))
      return RecordFileRefusal(from, path, kContentError);
  } catch (const bool&) {
    // Typed reads report a bad value by throwing, here a bool and below a conversion error. Both
    // handlers return before the assignment, so the partly filled copy is dropped.
    return RecordFileRefusal(from, path, JsonNotValueText());
  } catch (const EZrJsonConvertError& error) {
    return RecordFileRefusal(from, path, JsonNotIntegerText(error));
  }
  *this = std::move(read);
  return true;
}

// Every failure up to the size check returns before SaveStreamFile is called, so the existing file
// is not touched by it.
bool TBedAccumulateSettingData::WriteJson(const QString& path, qint64 maxBytes) {
  TZrJsonObject root;
  root.WriteFileHeader(kFileType, kTakeoffFileVersion);
  WriteFileName(root);
  if (!WriteSettingSections(*this, root)) return false;
  auto datasArray = std::make_shared<TZrJsonArray>(u"datas"_s);
  WriteAccumulateDatas(datas, *datasArray);
  root.Add(datasArray);
  // The text is made whole first: one over the bound would be saved and then refused on opening.
  QByteArray text;
  if (!root.SaveToStream(text)) return false;
  // The bound is inclusive: a text of exactly maxBytes is saved. It is measured on the encoded
  // bytes, not on characters.
  if (text.size() > maxBytes) {
    AddError(u"データが大きすぎて保存できません("_s + SizeText(text.size()) + u"、上限"_s + SizeText(maxBytes) + u')',
             path, QString());
    return false;
  }
  return SaveStreamFile(text, path);
}

bool TBedAccumulateSettingData::ReadTitle(const QString& path) {
  // A take-off file is read too, for its setting part.
  const int from = GetErrorCount();
  TZrJsonObject root;
  if (!LoadTakeoffJson(root, path, kTakeoffFileMaxBytes)) return RecordFileRefusal(from, path, kContentError);
  if (!CheckTakeoffSettingJson(root, path)) return RecordFileRefusal(from, path, kContentError);
  // The copy carries the present records along; Clear(false) keeps them, and no "datas" array is
  // read here, so they return unchanged with the final assignment.
  TBedAccumulateSettingData read(*this);
  try {
    read.Clear(false);
    read.ReadTitleFields(root);
    if (!ReadSettingSections(read, root)) return RecordFileRefusal(from, path, kContentError);
  } catch (const bool&) {
    return RecordFileRefusal(from, path, JsonNotValueText());
  } catch (const EZrJsonConvertError& error) {
    return RecordFileRefusal(from, path, JsonNotIntegerText(error));
  }
  *this = std::move(read);
  return true;
}

// Writes the same frame and sections as WriteJson, with title fields in place of the file name and
// no "datas" array.
bool TBedAccumulateSettingData::WriteTitle(const QString& path) {
  TZrJsonObject root;
  root.WriteFileHeader(kFileType, kTakeoffFileVersion);
  WriteTitleFields(root);
  if (!WriteSettingSections(*this, root)) return false;
  return SaveJsonFile(root, path);
}
