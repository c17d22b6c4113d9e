/*
 * Supplies the built-in test names, the JSON form of a single name or group, and the set files
 * that store whole lists. An entry's ReadJson returns false for a null object, which the list
 * readers use to skip array elements that are not objects. Loading runs through LoadTextSet, which
 * lets ReadTextSet check the header and collect the entries, then appends them to the caller's
 * list. Saving runs through SaveTextSet, which writes the same header and array key that loading
 * expects.
 */
#include "Labotestutil.h"

#include "Zrjson.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Plain pointers to UTF-16 literals let both tables be compile-time constants; the QString objects
// are made when a list is built from them.
struct TLaboTextRow {
  const char16_t* first;
  const char16_t* second;
};

// Short name, full test name; parentheses ASCII, the middle dot U+30FB.
constexpr TLaboTextRow kDefaultLaboShortTexts[] = {
    {u"密度", u"土粒子の密度試験"},  // 1
    {u"含水", u"土の含水比試験"},  // 2
    {u"粒度", u"土の粒度試験"},  // 3
    {u"粒度(石)", u"石分を含む地盤材料の粒度試験"},  // 4
    {u"細粒分", u"土の細粒分含有率試験"},  // 5
    {u"液塑", u"土の液性限界・塑性限界試験"},  // 6
    {u"フォールコーン", u"フォールコーンを用いた土の液性限界試験"},  // 7
    {u"湿潤密度", u"土の湿潤密度試験"},  // 8
    {u"収縮定数", u"土の収縮定数試験"},  // 9
    {u"保水", u"土の保水性試験"},  // 10
    {u"最小最大密度", u"砂の最小密度・最大密度試験"},  // 11
    {u"最小最大密度(礫)", u"礫の最小密度・最大密度試験"},  // 12
    {u"密度(岩)", u"岩石の密度試験"},  // 13
    {u"含水(岩)", u"岩石の含水比試験"},  // 14
    {u"超音波", u"パルス透過法による岩石の超音波速度測定"},  // 15
    {u"吸水膨張", u"岩石の吸水膨張試験"},  // 16
    {u"スレーキング", u"岩石のスレーキング試験"},  // 17
    {u"促進スレーキング", u"岩石の促進スレーキング試験"},  // 18
    {u"凍上量", u"凍上量予測のための土の凍上試験"},  // 19
    {u"凍上性", u"凍上性判定のための土の凍上試験"},  // 20
    {u"pH", u"土懸濁液のpH試験"},  // 21
    {u"電気伝導率", u"土懸濁液の電気伝導率試験"},  // 22
    {u"強熱", u"土の強熱減量試験"},  // 23
    {u"炭素", u"土の有機炭素含有量試験"},  // 24
    {u"水溶性", u"土の水溶性成分試験"},  // 25
    {u"CEC", u"土の陽イオン交換容量(CEC)の試験"},  // 26
    {u"酸化可能性", u"過酸化水素水による土及び岩石の酸性化可能性試験"},  // 27
    {u"地盤材料", u"地盤材料の工学的分類"},  // 28
    {u"透水", u"土の透水試験"},  // 29
    {u"圧密", u"土の段階載荷による圧密試験"},  // 30
    {u"圧密(定)", u"土の定ひずみ速度載荷による圧密試験"},  // 31
    {u"一軸", u"土の一軸圧縮試験"},  // 32
    {u"三軸(UU)", u"土の非圧密非排水(UU)三軸圧縮試験"},  // 33
    {u"三軸(CU)", u"土の圧密非排水(CU)三軸圧縮試験"},  // 34
    {u"三軸(CUb)", u"土の圧密非排水(CUb)三軸圧縮試験"},  // 35
    {u"三軸(CD)", u"土の圧密排水(CD)三軸圧縮試験"},  // 36
    {u"三軸(K0-C)", u"土のK0圧密非排水三軸圧縮(K0CUbC)試験"},  // 37
    {u"三軸(K0-E)", u"土のK0圧密非排水三軸伸張(K0CUbE)試験"},  // 38
    {u"三軸(不飽和)", u"不飽和土の三軸圧縮試験"},  // 39
    {u"三軸(繰り返し)", u"土の繰り返し非排水三軸試験"},  // 40
    {u"三軸(変形特性)", u"地盤材料の変形特性を求めるための繰り返し三軸試験"},  // 41
    {u"せん断(繰り返し)", u"土の変形特性を求めるための中空円筒供試体による繰返しねじりせん断試験"},  // 42
    {u"せん断波", u"ベンダーエレメント法による土のせん断波速度測定"},  // 43
    {u"せん断", u"土の中空円筒供試体によるねじりせん断試験"},  // 44
    {u"一面せん断(定体積)", u"土の圧密定体積一面せん断試験"},  // 45
    {u"一面せん断(定圧)", u"土の圧密定圧一面せん断試験"},  // 46
    {u"一軸(岩)", u"岩石の一軸圧縮試験"},  // 47
    {u"三軸(岩UU)", u"岩石の非圧密非排水(UU)三軸圧縮試験"},  // 48
    {u"三軸(岩CU)", u"軟岩の圧密非排水(CU)三軸圧縮試験"},  // 49
    {u"三軸(岩CUb)", u"軟岩の圧密非排水(CUb)三軸圧縮試験"},  // 50
    {u"三軸(岩CD)", u"岩石の圧密排水(CD)三軸圧縮試験"},  // 51
    {u"一面せん断(岩)", u"岩盤不連続面の一面せん断試験"},  // 52
    {u"引張り強さ", u"圧裂による岩石の引張り強さ試験"},  // 53
    {u"一軸引張り", u"岩石の一軸引張り試験"},  // 54
    {u"三軸(多段階)", u"岩石の多段階繰返し非排水三軸圧縮試験"},  // 55
    {u"三軸(疲労特性)", u"岩石の疲労特性を求めるための繰返し非排水三軸圧縮試験"},  // 56
    {u"締固", u"突き固めによる土の締固め試験"},  // 57
    {u"コーン", u"締め固めた土のコーン指数試験"},  // 58
    {u"CBR", u"CBR試験"},  // 59
    {u"開孔径", u"ジオテキスタイルの開孔径試験"},  // 60
    {u"透水性能(垂)", u"ジオテキスタイル及びその関連製品の垂直方向透水性能試験"},  // 61
    {u"透水性能(面)", u"ジオテキスタイル及びその関連製品の面内方向通水性能試験"},  // 62
    {u"一面せん断(ジオ)", u"土とジオシンセティックスの一面せん断試験"},  // 63
    {u"引き抜き", u"ジオシンセティックスの土中引抜き試験"},  // 64
};

// Group name, its full test names joined by "=".
constexpr TLaboTextRow kDefaultLaboCombineTexts[] = {
    {u"物理1", u"土粒子の密度試験=土の含水比試験=土の粒度試験"},
    {u"物理2", u"土粒子の密度試験=土の含水比試験=土の粒度試験=土の細粒分含有率試験=土の液性限界・塑性限界試験"},
    {u"力学", u"土の一軸圧縮試験=土の段階載荷による圧密試験"},
};

}  // namespace

bool TLaboShortText::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // Both texts are read into locals before either member changes, because the second read can
  // throw after the first has succeeded.
  QString readShortName = json->ReadString(u"short_name"_s, short_name);
  QString readOriginal = json->ReadString(u"original"_s, original);
  short_name = std::move(readShortName);
  original = std::move(readOriginal);
  return true;
}

bool TLaboShortText::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  json->Add(NewJsonString(u"short_name"_s, short_name));
  json->Add(NewJsonString(u"original"_s, original));
  return true;
}

bool TLaboCombineText::ReadJson(const TZrJsonObject* json) {
  if (!json) return false;
  // The names collect in a fresh list, so a missing "originals" array empties the group instead of
  // keeping its old names.
  QStringList readOriginals;
  if (const TZrJsonArray* names = json->ReadArray(u"originals"_s)) {
    for (int i = 0; i < names->Count(); ++i) {
      const TZrJsonObject* name = names->ObjectAt(i);
      // Elements that are not objects are passed over, and the remaining names keep their order.
      if (!name) continue;
      // With an empty string as the fallback, an object lacking "test_name" is dropped just like
      // one with an empty name.
      QString testName = name->ReadString(u"test_name"_s, QString());
      if (!testName.isEmpty()) readOriginals.append(std::move(testName));
    }
  }
  // This last read that can throw comes before the two assignments, so names and group name change
  // together or not at all.
  QString readCombineName = json->ReadString(u"combine_name"_s, combine_name);
  originals = std::move(readOriginals);
  combine_name = std::move(readCombineName);
  return true;
}

bool TLaboCombineText::WriteJson(TZrJsonObject* json) const {
  if (!json) return false;
  auto names = std::make_shared<TZrJsonArray>(u"originals"_s);
  // Empty names are written as they are but dropped on reading, so a group holding one comes back
  // shorter than it was saved.
  for (const QString& name : originals) {
    auto element = std::make_shared<TZrJsonObject>();
    element->Add(NewJsonString(u"test_name"_s, name));
    names->Add(element);
  }
  json->Add(names);
  json->Add(NewJsonString(u"combine_name"_s, combine_name));
  return true;
}

// The list is built on the first call, and C++ guarantees that this initialization runs once even
// with several threads. Callers get a reference to the shared list and have to copy it before
// editing.
const TLaboShortTextList& DefaultLaboShortTexts() {
  static const TLaboShortTextList texts = [] {
    TLaboShortTextList rows;
    for (const TLaboTextRow& row : kDefaultLaboShortTexts)
      rows.emplace_back(QString::fromUtf16(row.first), QString::fromUtf16(row.second));
    return rows;
  }();
  return texts;
}

bool SetDefaultLaboShortTexts(TLaboShortTextList& list) {
  // The assignment copies the shared rows and discards whatever the list held, so later edits or
  // used marks stay in the caller's list.
  list = DefaultLaboShortTexts();
  return true;
}

bool SetDefaultLaboCombineTexts(TLaboCombineTextList& list) {
  // Clearing comes first because the groups are appended; without it, repeated calls would pile up
  // duplicates.
  ClearLaboCombineTexts(list);
  for (const TLaboTextRow& row : kDefaultLaboCombineTexts) {
    TLaboCombineText group;
    group.combine_name = QString::fromUtf16(row.first);
    // The joined text becomes one list item per test: the row for "力学" splits into two names, the
    // row for "物理1" into three. A test name in the table must therefore not contain "=" itself.
    group.originals = QString::fromUtf16(row.second).split(u'=');
    list.push_back(std::move(group));
  }
  return true;
}

// Returning the same list by reference lets a caller go on using it in one expression.
TLaboCombineTextList& ClearLaboCombineTexts(TLaboCombineTextList& list) {
  list.clear();
  return list;
}

namespace {

// The elements of a loaded set file of the kind, each read into a fresh entry; false when the
// file is no set of that kind and version.
template <class TEntry>
bool ReadTextSet(const TZrJsonObject& json, const char16_t* fileType, const QString& arrayKey,
                 std::vector<TEntry>& read) {
  // Kind and version are checked before any entry is read, and the version must match exactly, so
  // a lower number is refused as well as a higher one.
  if (!json.IsFileType(QString::fromUtf16(fileType))) return false;
  if (json.GetFileVersion() != kLaboTextSetFileVersion) return false;
  const TZrJsonArray* elements = json.ReadArray(arrayKey);
  // No array counts as success with nothing read, which LoadTextSet turns into a true result and
  // an unchanged list.
  if (!elements) return true;
  for (int i = 0; i < elements->Count(); ++i) {
    // A fresh entry has its used mark off and empty texts, so absent keys give empty texts here.
    TEntry entry;
    if (entry.ReadJson(elements->ObjectAt(i))) read.push_back(std::move(entry));
  }
  return true;
}

// Reads the whole file before the list sees any of it: a refused file leaves the list as it was.
template <class TEntry>
bool LoadTextSet(const QString& fileName, const char16_t* fileType, const QString& arrayKey,
                 std::vector<TEntry>& list) {
  TZrJsonObject json;
  if (!json.LoadFromFile(fileName)) return false;
  // Entries gathered before an exception stay in this local list and vanish with it.
  std::vector<TEntry> read;
  try {
    if (!ReadTextSet(json, fileType, arrayKey, read)) return false;
  } catch (bool) {  // a text member that is an object or an array
    return false;
  } catch (const EZrJsonConvertError&) {
    return false;
  }
  // Nothing is compared with the entries already there, so loading the same file twice leaves each
  // of its entries in the list twice. New entries go to the end, behind the existing ones in the
  // order the column tries them.
  list.insert(list.end(), read.begin(), read.end());
  return true;
}

template <class TEntry>
bool SaveTextSet(const QString& fileName, const char16_t* fileType, const QString& arrayKey,
                 const std::vector<TEntry>& list) {
  TZrJsonObject root;
  // The type and version written here are what ReadTextSet compares on loading. Raising the shared
  // version constant would make it refuse files saved with the earlier number.
  root.WriteFileHeader(QString::fromUtf16(fileType), kLaboTextSetFileVersion);
  auto elements = std::make_shared<TZrJsonArray>(arrayKey);
  for (const TEntry& entry : list) {
    auto element = std::make_shared<TZrJsonObject>();
    // An element joins the array only after its entry has been written into it. An empty list
    // still produces an array, which loads as an empty set.
    if (entry.WriteJson(element.get())) elements->Add(element);
  }
  root.Add(elements);
  return root.SaveToFile(fileName);
}

}  // namespace

// The file type and array key here must stay the same as in SaveLaboShortTextSet: a different type
// makes loading fail, while a different key quietly loads nothing.
bool LoadLaboShortTextSet(const QString& fileName, TLaboShortTextList& list) {
  return LoadTextSet(fileName, kLaboShortTextSetFileType, u"short_texts"_s, list);
}

// Group sets have their own file type, so a file of short names is refused here before its entries
// are looked at.
bool LoadLaboCombineTextSet(const QString& fileName, TLaboCombineTextList& list) {
  return LoadTextSet(fileName, kLaboCombineTextSetFileType, u"combine_texts"_s, list);
}

bool SaveLaboShortTextSet(const QString& fileName, const TLaboShortTextList& list) {
  return SaveTextSet(fileName, kLaboShortTextSetFileType, u"short_texts"_s, list);
}

// Used marks are left out by the entry's WriteJson, so groups marked during drawing load again
// unmarked.
bool SaveLaboCombineTextSet(const QString& fileName, const TLaboCombineTextList& list) {
  return SaveTextSet(fileName, kLaboCombineTextSetFileType, u"combine_texts"_s, list);
}
