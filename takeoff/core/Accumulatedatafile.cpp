/*
 * Converts take-off records from and to the JSON array of the take-off file. On reading,
 * ReadAccumulateDatas passes each object to ReadData, which fills the nested lists through
 * ReadList with one reader per element kind; the result is sorted and handed over once the whole
 * array has been read. On writing, WriteAccumulateDatas sorts the records and sends them through
 * WriteData and AddList, with one depth-text cache for the whole run. Readers and writers come in
 * pairs linked by nothing but their key and code literals, so a change to one side needs the same
 * change to the other. Texts that do not convert to a depth or code fall back to a default instead
 * of ending the read.
 */
#include "Accumulatedatafile.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "Zrconverterror.h"
#include "ZrDateTime.h"
#include "Zrerror.h"
#include "Zrjson.h"
#include "ZrMessage.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The conversion error stops here, so a depth text that cannot be read costs that one depth and
// not the whole file. Code that calculates with the result has to test IsNoValue first, as
// ReadSoil does.
TDepth DepthOf(const QString& text) {
  try {
    return TDepth(text);
  } catch (const EZrConvertError&) {
    return TDepth();
  }
}

TDepth ReadDepth(const TZrJsonObject& object, const QString& key) {
  return DepthOf(object.ReadString(key, QString()));
}

// Reads one rock code with the same tolerance as DepthOf: a text that does not convert leaves
// kNoValueInt. The tag is set to 0 on both paths, so a code read here carries no tag from its
// text.
TTaggedInt CodeOf(const QString& text) {
  TTaggedInt code;
  try {
    code = text;
  } catch (const EZrConvertError&) {
    code = TTaggedInt(kNoValueInt, 0);
  }
  code.SetTag(0);
  return code;
}

// One field of the stamp: the default when missing or not an integer.
int StampField(const QStringList& parts, int index, int def) {
  // A stamp may have fewer parts than expected: "2021/5" has no third part, so the day takes its
  // default 1 and the date becomes 1 May 2021.
  if (index >= parts.size()) return def;
  std::int32_t value = 0;
  return ZrJsonTextToInt32(parts[index], value) ? value : def;
}

double ReadStamp(const TZrJsonObject& object) {
  // The two stamps use different separators, '/' for the date and '-' for the time, and WriteStamp
  // has to produce the same ones. With the wrong separator the text stays in one piece, which is
  // no integer, and the defaults apply.
  const QStringList date = object.ReadString(u"date_stump"_s, u"1900/01/01"_s).split(u'/');
  const QStringList time = object.ReadString(u"time_stump"_s, u"00-00-00"_s).split(u'-');
  QDate d(StampField(date, 0, 2000), StampField(date, 1, 1), StampField(date, 2, 1));
  QTime t(StampField(time, 0, 0), StampField(time, 1, 0), StampField(time, 2, 0));
  // Fields that make no real date or time read as a missing stamp does.
  if (!d.isValid() || !t.isValid()) {
    // Date and time are reset together. "2021/02/30" with "12-30-00" gives 1900/01/01 00:00:00;
    // the valid time is not kept beside a replaced date.
    d = QDate(1900, 1, 1);
    t = QTime(0, 0, 0);
  }
  return ZrDateTimeValue(d, t);
}

// Pads the digits alone and puts the sign in front afterwards: 7 at width 2 gives "07", -5 at
// width 4 gives "-0005". A number wider than the width is not cut.
QString Digits(int value, int width) {
  QString text = QString::number(value < 0 ? -value : value);
  while (text.size() < width) text.prepend(u'0');
  return value < 0 ? u'-' + text : text;
}

void WriteStamp(double value, TZrJsonObject& object) {
  QDate d;
  QTime t;
  ZrSplitDateTimeValue(value, d, t);
  // A value that splits into no real date or time is written as the same 1900/01/01 00:00:00 that
  // ReadStamp falls back to, so the file gets a stamp that can be read again.
  if (!d.isValid() || !t.isValid()) {
    d = QDate(1900, 1, 1);
    t = QTime(0, 0, 0);
  }
  object.Add(NewJsonString(u"date_stump"_s, Digits(d.year(), 4) + u'/' + Digits(d.month(), 2) + u'/' +
                                                Digits(d.day(), 2)));
  object.Add(NewJsonString(u"time_stump"_s, Digits(t.hour(), 2) + u'-' + Digits(t.minute(), 2) + u'-' +
                                                Digits(t.second(), 2)));
}

TRockClassEntry ReadClass(const TZrJsonObject& object) {
  TRockClassEntry entry;
  entry.Rock = CodeOf(object.ReadString(u"rock"_s, QString()));
  entry.RockForm = CodeOf(object.ReadString(u"form"_s, QString()));
  entry.MetamorphicRock = CodeOf(object.ReadString(u"mrock"_s, QString()));
  entry.MetamorphicRockForm = CodeOf(object.ReadString(u"mform"_s, QString()));
  return entry;
}

// A share of the first class below 0 has no meaning: it reads as the whole sub-layer, the
// default, and the first such value of a record is kept in `negativeShare` to be told.
// Above 99 the sub-layer counts as the first class alone, as a share of 100 does.
std::int32_t ReadFirstClassShare(const TZrJsonObject& item, std::optional<std::int32_t>& negativeShare) {
  const std::int32_t share = item.ReadInteger(u"type1_per"_s, 100);
  if (share >= 0) return share;
  // Just the first negative share is remembered: with -5 and later -7 in one record both
  // sub-layers get 100, and the note quotes -5.
  if (!negativeShare) negativeShare = share;
  return 100;
}

TAccumulateSoil ReadSoil(const TZrJsonObject& object, std::optional<std::int32_t>& negativeShare) {
  TAccumulateSoil soil;
  soil.SetRange(ReadDepth(object, u"upper_depth"_s), ReadDepth(object, u"lower_depth"_s));
  soil.Text = object.ReadString(u"rock_soil"_s, QString());
  const std::int32_t group = object.ReadInteger(u"group_code"_s, 0);
  // The file counts the groups from 0 and the record from 1: 1 becomes 2 and 2 becomes 3. A
  // missing code, 0 or an unknown value such as 7 becomes 1, a single classification. WriteSoil
  // does the reverse.
  soil.group_code = group == 1 ? 2 : group == 2 ? 3 : 1;
  // A "class1" or "class2" that is no object reads as a missing one.
  if (const TZrJsonObject* class1 = object.ReadObject(u"class1"_s)) {
    soil.class1 = ReadClass(*class1);
  } else {
    soil.class1 = TRockClassEntry();
    // Rock alone gets a special value for a missing "class1"; its tag and the other three codes
    // stay as a new entry has them. A missing "class2" gets no such value and stays at its
    // defaults.
    soil.class1.Rock = TTaggedInt(999999999, soil.class1.Rock.GetTag());
  }
  if (const TZrJsonObject* class2 = object.ReadObject(u"class2"_s)) soil.class2 = ReadClass(*class2);
  if (const TZrJsonArray* subs = object.ReadArray(u"subs"_s)) {
    soil.subs.reserve(static_cast<std::size_t>(subs->Count()));
    // The lower end of the sub-layer before, starting at the layer's top. With a top of 10.00 and
    // lower depths 12.50 and 15.00 the lengths are 2.50 and 2.50. If the first depth is unset, the
    // second length is unset too, since it has no upper boundary. The "length" stored in the file
    // is not used.
    TDepth boundary = soil.UpperDepth;
    for (int i = 0; i < subs->Count(); ++i) {
      const TZrJsonObject* item = subs->ObjectAt(i);
      if (!item) continue;
      TAccumulateSoilSub sub;
      sub.Depth = ReadDepth(*item, u"lower_depth"_s);
      // With an unset depth on either side the thickness is unset.
      sub.length = (boundary.IsNoValue() || sub.Depth.IsNoValue()) ? NewAccumulateLength()
                                                                   : AccumulateThickness(boundary, sub.Depth);
      sub.type1 = item->ReadString(u"type1"_s, QString());
      sub.type2 = item->ReadString(u"type2"_s, QString());
      sub.type1_per = ReadFirstClassShare(*item, negativeShare);
      sub.rock_class = item->ReadString(u"rock_class"_s, QString());
      // Has to come before the push_back, which moves from sub.
      boundary = sub.Depth;
      soil.subs.push_back(std::move(sub));
    }
  }
  soil.org_depth = ReadDepth(object, u"org_depth"_s);
  return soil;
}

TAccumulateBoring ReadBoring(const TZrJsonObject& object) {
  TAccumulateBoring boring;
  boring.Value = object.ReadInteger(u"number"_s, 0);
  boring.Depth = ReadDepth(object, u"length"_s);
  // A missing key reads as true here, although a newly constructed TAccumulateBoring starts with
  // false.
  boring.is_all_core = object.ReadBoolean(u"is_all_core"_s, true);
  if (const TZrJsonArray* sizes = object.ReadArray(u"pore_sizes"_s)) {
    for (int i = 0; i < sizes->Count(); ++i) {
      const TZrJsonObject* item = sizes->ObjectAt(i);
      if (!item) continue;
      TDepthIntObject size;
      size.Depth = ReadDepth(*item, u"lower_depth"_s);
      size.Value = item->ReadInteger(u"pore_size"_s, 66);
      boring.pore_sizes.push_back(size);
    }
    // The sort has to come first, because back() is the deepest section only in a sorted list.
    // That depth then replaces the stored length: with "length" 20.00 and sections down to 10.00
    // and 25.00 the hole ends at 25.00. Without sections the stored length stands.
    boring.SortPoreSizes();
    if (!boring.pore_sizes.empty()) boring.Depth = boring.pore_sizes.back().Depth;
  }
  return boring;
}

// Serves the item types that have UpperDepth, Depth and Text. The key of the text differs by list:
// "rock_soil" for SPT rows, "site_test" for in-situ tests and samplings.
template <typename T>
void ReadRange(const TZrJsonObject& object, const QString& textKey, T& item) {
  item.UpperDepth = ReadDepth(object, u"upper_depth"_s);
  item.Depth = ReadDepth(object, u"lower_depth"_s);
  item.Text = object.ReadString(textKey, QString());
}

TAccumulateSampling ReadSampling(const TZrJsonObject& object) {
  TAccumulateSampling sampling;
  ReadRange(object, u"site_test"_s, sampling);
  sampling.accumulate_test = object.ReadString(u"accumulate_test"_s, QString());
  // Needs both Text and accumulate_test already read, since it fills an empty item from the text
  // and leaves an item given in the file alone.
  TakeSamplingItemFromText(sampling);
  sampling.id = object.ReadString(u"id"_s, QString());
  sampling.record = object.ReadBoolean(u"record"_s, true);
  if (const TZrJsonArray* tests = object.ReadArray(u"tests"_s)) {
    for (int i = 0; i < tests->Count(); ++i) {
      const TZrJsonObject* item = tests->ObjectAt(i);
      if (!item) continue;
      TAccumulateSampleTest test;
      test.name = item->ReadString(u"name"_s, QString());
      test.test = item->ReadString(u"test"_s, QString());
      // The kind is read for the particle-size test alone; other tests keep kParticleSizeNotSet. A
      // missing or unknown kind becomes indiscriminate. The literals have to match those of
      // ParticleSizeText letter for letter, or a saved kind would come back as indiscriminate.
      if (test.test == u"土の粒度試験"_s) {
        const QString type = item->ReadString(u"particle_size_test_type"_s, QString());
        test.particle_size_test_type = type == u"sedimentation"_s ? kParticleSizeSedimentation
                                       : type == u"sieve"_s       ? kParticleSizeSieve
                                       : type == u"togather"_s    ? kParticleSizeTogether
                                                                  : kParticleSizeIndiscriminate;
      }
      // A test without a name is dropped, even when its "test" key is filled.
      if (!test.name.isEmpty()) sampling.tests.push_back(test);
    }
  }
  return sampling;
}

template <typename T, typename F>
void ReadList(const TZrJsonObject& object, const QString& key, std::vector<T>& list, F read) {
  const TZrJsonArray* array = object.ReadArray(key);
  // A missing array leaves the list as it was, and elements found are appended to what it already
  // holds. Callers that want a replacement clear the list first, as ReadData does for the holes.
  if (!array) return;
  list.reserve(list.size() + static_cast<std::size_t>(array->Count()));
  for (int i = 0; i < array->Count(); ++i) {
    if (const TZrJsonObject* item = array->ObjectAt(i)) list.push_back(read(*item));
  }
}

// The source path as read, or the file of that name beside the take-off file when only that exists.
QString Relinked(const QString& path, const QString& folder) {
  // A path that still exists wins over a file of the same name beside the take-off. When neither
  // exists the original path is kept, so the record does not lose the name of its source. The
  // folder is joined as it is and has to end in '/' or be empty.
  if (QFileInfo::exists(path)) return path;
  const QString beside = folder + AccumulateFileNamePart(path);
  return QFileInfo::exists(beside) ? beside : path;
}

// What was read otherwise than the file says goes to `notes`, one per record, naming the file
// read (`source`) and the record's boring.
TAccumulateData ReadData(const TZrJsonObject& object, const QString& path, const QString& source,
                         std::vector<ErrorRecord>& notes) {
  TAccumulateData data;
  data.org_file = path;
  data.date_time_stump = ReadStamp(object);
  const QString type = object.ReadString(u"accumulate_type"_s, u"soil"_s);
  // A missing type counts as soil, but a text other than "soil" and "rock" counts as other and is
  // written back as "other".
  data.accumulate_type = type == u"soil"_s ? kAccumulateTypeSoil : type == u"rock"_s ? kAccumulateTypeRock
                                                                                     : kAccumulateTypeOther;
  data.survey = object.ReadString(u"survey"_s, QString());
  data.boring = object.ReadString(u"boring"_s, QString());
  data.address = object.ReadString(u"address"_s, QString());
  data.angle = object.ReadInteger(u"angle"_s, 0);
  data.base_type = object.ReadString(u"base_type"_s, QString());
  std::optional<std::int32_t> negativeShare;
  ReadList(object, u"rock_soils"_s, data.rock_soils,
           [&negativeShare](const TZrJsonObject& item) { return ReadSoil(item, negativeShare); });
  // Comes after the layers, which set the value, and after data.boring, which the message quotes.
  if (negativeShare) {
    const QString value = QString::number(*negativeShare);
    notes.push_back({.Message = u"区分1比率に負の値("_s + value + u")があるため、100として読み込みました: "_s +
                                source + u" (ボーリング "_s + data.boring + u")"_s,
                     .Value = value,
                     .Place = source});
  }
  if (object.ReadArray(u"borings"_s)) {
    // The constructor has already put one hole in the list; without the clear the holes of the
    // file would follow it. When the key is missing, that one hole stays.
    data.borings.clear();
    ReadList(object, u"borings"_s, data.borings, ReadBoring);
  }
  ReadList(object, u"spts"_s, data.spts, [](const TZrJsonObject& item) {
    TAccumulateSPT spt;
    ReadRange(item, u"rock_soil"_s, spt);
    spt.accumulate_soil = item.ReadString(u"accumulate_soil"_s, QString());
    return spt;
  });
  ReadList(object, u"site_tests"_s, data.site_tests, [](const TZrJsonObject& item) {
    TAccumulateSiteTest test;
    ReadRange(item, u"site_test"_s, test);
    test.accumulate_test = item.ReadString(u"accumulate_test"_s, QString());
    return test;
  });
  ReadList(object, u"samplings"_s, data.samplings, ReadSampling);
  ReadList(object, u"fault_fracture"_s, data.fault_fracture, [](const TZrJsonObject& item) {
    TFaultFractureClass fault;
    fault.UpperDepth = ReadDepth(item, u"upper_depth"_s);
    fault.Depth = ReadDepth(item, u"lower_depth"_s);
    fault.Character = item.ReadString(u"property"_s, QString());
    const std::int32_t code = item.ReadInteger(u"property_code"_s, 0);
    // Codes 1 to 7 and 9 are kept and others become -1, which WriteData stores as 0. So 0 reads as
    // -1 and is written as 0 again, while 8 comes back out as 0.
    fault.CharacterCode = ((code >= 1 && code <= 7) || code == 9) ? code : -1;
    return fault;
  });
  return data;
}

// ---- writing

// The texts of the depths written so far. A boundary is written three or four times (a layer's
// lower depth, its last sub-layer's, its source depth, the next layer's upper depth) and the
// records of one site share most depths, so each value is formatted once and its text shared.
class TDepthTexts {
 public:
  // The reference stays valid while further depths are added, because an unordered_map does not
  // move its elements when it grows. It must not outlive this object.
  const QString& Of(const TDepth& depth) {
    // Decimal places go in the upper 32 bits and the value in the lower, so 1234 with two places
    // and 1234 with three get separate texts. The cast to unsigned keeps a negative value from
    // spreading its sign bits over the places.
    const std::int64_t key = (static_cast<std::int64_t>(depth.GetPlaces()) << 32) |
                             static_cast<std::uint32_t>(depth.GetValue());
    auto [entry, fresh] = FTexts.try_emplace(key);
    if (fresh) entry->second = depth.GetText();
    return entry->second;
  }

 private:
  std::unordered_map<std::int64_t, QString> FTexts;
};

void AddText(TZrJsonObject& object, const QString& key, const QString& text) {
  object.Add(NewJsonString(key, text));
}

void AddClass(TZrJsonObject& parent, const QString& key, const TRockClassEntry& entry) {
  auto object = std::make_shared<TZrJsonObject>(key);
  AddText(*object, u"rock"_s, entry.Rock.GetText());
  AddText(*object, u"form"_s, entry.RockForm.GetText());
  AddText(*object, u"mrock"_s, entry.MetamorphicRock.GetText());
  AddText(*object, u"mform"_s, entry.MetamorphicRockForm.GetText());
  // The object is handed over by move once its four members are in; it must not be used after
  // this.
  parent.Add(std::move(object));
}

// Room for the members of one element: no element of the file has more than this (the record
// itself aside), so that adding them never moves the list.
constexpr std::size_t kElementMembers = 8;

template <typename T, typename F>
void AddList(TZrJsonObject& parent, const QString& key, const std::vector<T>& list, F write) {
  // An empty list still writes its key with an empty array. For the holes this matters: ReadData
  // would otherwise keep the constructor's hole and a record without holes would gain one.
  auto array = std::make_shared<TZrJsonArray>(key);
  array->Members.reserve(list.size());
  for (const T& item : list) {
    auto object = std::make_shared<TZrJsonObject>();
    object->Members.reserve(kElementMembers);
    write(*object, item);
    array->Add(std::move(object));
  }
  parent.Add(std::move(array));
}

// A layer with two classes uses exactly the eight members of kElementMembers: text, two depths,
// group code, two classes, sub-layers and source depth. A further member here means raising that
// constant.
void WriteSoil(TZrJsonObject& object, const TAccumulateSoil& soil, TDepthTexts& depths) {
  AddText(object, u"rock_soil"_s, soil.Text);
  AddText(object, u"upper_depth"_s, depths.Of(soil.UpperDepth));
  AddText(object, u"lower_depth"_s, depths.Of(soil.Depth));
  const bool two = soil.group_code == 2 || soil.group_code == 3;
  object.Add(NewJsonInteger(u"group_code"_s, two ? soil.group_code - 1 : 0));
  AddClass(object, u"class1"_s, soil.class1);
  // A second class left over in a record with a single classification is not written, so it is
  // gone after saving and reading back.
  if (two) AddClass(object, u"class2"_s, soil.class2);
  AddList(object, u"subs"_s, soil.subs, [&depths](TZrJsonObject& item, const TAccumulateSoilSub& sub) {
    AddText(item, u"lower_depth"_s, depths.Of(sub.Depth));
    // Written for other readers of the file; ReadSoil derives the thickness from the depths again,
    // so editing this value in the file has no effect on reading.
    AddText(item, u"length"_s, sub.length.GetText());
    AddText(item, u"type1"_s, sub.type1);
    AddText(item, u"type2"_s, sub.type2);
    item.Add(NewJsonInteger(u"type1_per"_s, sub.type1_per));
    AddText(item, u"rock_class"_s, sub.rock_class);
  });
  AddText(object, u"org_depth"_s, depths.Of(soil.org_depth));
}

void WriteBoring(TZrJsonObject& object, const TAccumulateBoring& boring, TDepthTexts& depths) {
  object.Add(NewJsonInteger(u"number"_s, boring.Value));
  AddText(object, u"length"_s, depths.Of(boring.Depth));
  object.Add(NewJsonBoolean(u"is_all_core"_s, boring.is_all_core));
  AddList(object, u"pore_sizes"_s, boring.pore_sizes, [&depths](TZrJsonObject& item, const TDepthIntObject& size) {
    AddText(item, u"lower_depth"_s, depths.Of(size.Depth));
    item.Add(NewJsonInteger(u"pore_size"_s, size.Value));
  });
}

template <typename T>
void WriteRange(TZrJsonObject& object, const QString& textKey, const T& item, TDepthTexts& depths) {
  AddText(object, u"upper_depth"_s, depths.Of(item.UpperDepth));
  AddText(object, u"lower_depth"_s, depths.Of(item.Depth));
  AddText(object, textKey, item.Text);
}

// The default covers kParticleSizeIndiscriminate and any value outside the list. WriteSampling
// leaves the key out for kParticleSizeNotSet, so that value does not get here.
QString ParticleSizeText(std::int32_t type) {
  switch (type) {
    case kParticleSizeSedimentation: return u"sedimentation"_s;
    case kParticleSizeSieve: return u"sieve"_s;
    case kParticleSizeTogether: return u"togather"_s;
    default: return u"indiscriminate"_s;
  }
}

void WriteSampling(TZrJsonObject& object, const TAccumulateSampling& sampling, TDepthTexts& depths) {
  WriteRange(object, u"site_test"_s, sampling, depths);
  AddText(object, u"accumulate_test"_s, sampling.accumulate_test);
  AddText(object, u"id"_s, sampling.id);
  object.Add(NewJsonBoolean(u"record"_s, sampling.record));
  AddList(object, u"tests"_s, sampling.tests, [](TZrJsonObject& item, const TAccumulateSampleTest& test) {
    AddText(item, u"name"_s, test.name);
    AddText(item, u"test"_s, test.test);
    if (test.particle_size_test_type != kParticleSizeNotSet)
      AddText(item, u"particle_size_test_type"_s, ParticleSizeText(test.particle_size_test_type));
  });
}

// The members of one record.
constexpr std::size_t kRecordMembers = 15;

// Fills the kRecordMembers places: nine header members, of which WriteStamp adds two, and six
// lists. Keep the constant in step when a member is added.
void WriteData(TZrJsonObject& object, const TAccumulateData& data, TDepthTexts& depths) {
  AddText(object, u"org_file"_s, data.org_file);
  WriteStamp(data.date_time_stump, object);
  AddText(object, u"accumulate_type"_s, data.accumulate_type == kAccumulateTypeSoil   ? u"soil"_s
                                        : data.accumulate_type == kAccumulateTypeRock ? u"rock"_s
                                                                                      : u"other"_s);
  AddText(object, u"survey"_s, data.survey);
  AddText(object, u"boring"_s, data.boring);
  AddText(object, u"address"_s, data.address);
  object.Add(NewJsonInteger(u"angle"_s, data.angle));
  AddText(object, u"base_type"_s, data.base_type);
  AddList(object, u"rock_soils"_s, data.rock_soils,
          [&depths](TZrJsonObject& item, const TAccumulateSoil& soil) { WriteSoil(item, soil, depths); });
  AddList(object, u"borings"_s, data.borings,
          [&depths](TZrJsonObject& item, const TAccumulateBoring& boring) { WriteBoring(item, boring, depths); });
  AddList(object, u"spts"_s, data.spts, [&depths](TZrJsonObject& item, const TAccumulateSPT& spt) {
    WriteRange(item, u"rock_soil"_s, spt, depths);
    AddText(item, u"accumulate_soil"_s, spt.accumulate_soil);
  });
  AddList(object, u"site_tests"_s, data.site_tests, [&depths](TZrJsonObject& item, const TAccumulateSiteTest& test) {
    WriteRange(item, u"site_test"_s, test, depths);
    AddText(item, u"accumulate_test"_s, test.accumulate_test);
  });
  AddList(object, u"samplings"_s, data.samplings, [&depths](TZrJsonObject& item, const TAccumulateSampling& sampling) {
    WriteSampling(item, sampling, depths);
  });
  AddList(object, u"fault_fracture"_s, data.fault_fracture, [&depths](TZrJsonObject& item, const TFaultFractureClass& f) {
    AddText(item, u"upper_depth"_s, depths.Of(f.UpperDepth));
    AddText(item, u"lower_depth"_s, depths.Of(f.Depth));
    AddText(item, u"property"_s, f.Character);
    const std::int32_t code = f.CharacterCode;
    item.Add(NewJsonInteger(u"property_code"_s, ((code >= 1 && code <= 7) || code == 9) ? code : 0));
  });
}

}  // namespace

// Cuts after the last '/', '\' or ':' on every platform, so a Windows path also works where the
// backslash is no separator. In "C:\logs\B1.xml" the last cut is at index 7 and the result is
// "B1.xml". Without a separator cut stays -1 and the whole text is returned.
QString AccumulateFileNamePart(const QString& path) {
  qsizetype cut = -1;
  for (qsizetype i = 0; i < path.size(); ++i) {
    const QChar c = path[i];
    if (c == u'/' || c == u'\\' || c == u':') cut = i;
  }
  return path.mid(cut + 1);
}

// Replaces `datas` as a whole or leaves it untouched: a missing array returns true and changes
// nothing, a failed read returns false and changes nothing, and a successful one discards the
// earlier content, even if no record was usable.
bool ReadAccumulateDatas(std::vector<TAccumulateData>& datas, const TZrJsonArray* array,
                         const QString& folder, const QString& source) {
  if (!array) return true;
  QString base = folder;
  // Relinked joins folder and name without a separator, so "D:/site" becomes "D:/site/". An empty
  // folder stays empty; a '/' there would point the search at the root directory.
  if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
  std::vector<TAccumulateData> read;
  read.reserve(static_cast<std::size_t>(array->Count()));
  std::vector<ErrorRecord> notes;
  try {
    for (int i = 0; i < array->Count(); ++i) {
      const TZrJsonObject* object = array->ObjectAt(i);
      if (!object) continue;
      const QString path = object->ReadString(u"org_file"_s, QString());
      if (path.isEmpty()) {
        ShowPlatformMessage(u"ファイル名が指定されていないデータがあります"_s);
        // A record without a source path is reported and skipped; the others are still read.
        continue;
      }
      read.push_back(ReadData(*object, Relinked(path, base), source, notes));
    }
  } catch (const bool&) {
    // Gives up the whole array: the records read so far and their notes are local and go with the
    // return, so no warning is recorded for a refused file.
    return false;
  } catch (const EZrJsonConvertError&) {
    return false;
  }
  SortAccumulateDatas(read);
  datas = std::move(read);
  // Recorded once the records are read, so that a file refused further on says only why.
  for (ErrorRecord& note : notes) AddWarning(std::move(note.Message), std::move(note.Place), std::move(note.Value));
  return true;
}

// Sorts the caller's own records, which is why the vector is not const; after a save they are in
// the order of the file. The objects are appended to what the array already holds.
bool WriteAccumulateDatas(std::vector<TAccumulateData>& datas, TZrJsonArray& array) {
  SortAccumulateDatas(datas);
  array.Members.reserve(array.Members.size() + datas.size());
  // Declared outside the loop so that records share the texts of equal depths; it lasts until
  // every record has been written.
  TDepthTexts depths;
  for (const TAccumulateData& data : datas) {
    auto object = std::make_shared<TZrJsonObject>();
    object->Members.reserve(kRecordMembers);
    WriteData(*object, data, depths);
    array.Add(std::move(object));
  }
  return true;
}
