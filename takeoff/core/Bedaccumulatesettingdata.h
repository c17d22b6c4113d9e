#pragma once
// The take-off document: everything one take-off file holds. Five item lists classify the
// quantities (scaffolding, ground classes, SPT ground classes, in-situ tests, sampling
// methods); an item's position in its list is its key in every later computation, and names
// are matched exactly. Beside them: the laboratory-test store, the rounding of a layer with
// two ground classes, the calculation drawing's hatch settings and the take-off records.
//
// A new document, and one after Clear, holds the standard sets of the public estimation
// standard in their fixed order.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "Accumulatedata.h"
#include "Boringhachdata.h"
#include "Boringlogsettingdatabase.h"
#include "Labotestdefinition.h"

// The largest take-off file read or written (20,000 borings are about 171 MB): its own bound,
// above the one of every other JSON file.
inline constexpr qint64 kTakeoffFileMaxBytes = qint64{200} * 1024 * 1024;

// SetKind of an item list.
inline constexpr std::int32_t kItemListStandard = 0;
inline constexpr std::int32_t kItemListOther = 98;  // the user's own list

// round_type: how the length of a layer with two ground classes is shared out.
inline constexpr std::int32_t kRoundNone = 0;          // "丸めをしない"
inline constexpr std::int32_t kRoundHalfUp = 1;        // "四捨五入"
inline constexpr std::int32_t kRoundUpperFirst = 2;    // "区分リストで上位を優先"
inline constexpr std::int32_t kRoundLowerFirst = 3;    // "区分リストで下位を優先"
inline constexpr std::int32_t kRoundFirstClass = 4;    // "第1区分を優先"

// One item list: item i is (Names[i], Symbols[i]); both lists always have the same length.
struct TAccumulateItemList {
  std::int32_t SetKind = kItemListStandard;
  QStringList Names;
  QStringList Symbols;

  void Add(const QString& name, const QString& symbol) {
    Names.append(name);
    Symbols.append(symbol);
  }
  int Count() const { return static_cast<int>(Names.size()); }
};

// Each empties the list, marks it standard and fills it with its standard set.
void SetStandardBase(TAccumulateItemList& list);
void SetStandardSoilType(TAccumulateItemList& list);
void SetStandardSoilTypeSpt(TAccumulateItemList& list);
void SetStandardSiteTest(TAccumulateItemList& list);
void SetStandardSampling(TAccumulateItemList& list);

// Held by value and destroyed through its own type.
class TBedAccumulateSettingData : public TBoringLogSettingDataBase {
 public:
  // The standard lists, the standard laboratory-test definitions and no records (Clear(true)).
  TBedAccumulateSettingData();
  TBedAccumulateSettingData(const TBedAccumulateSettingData&) = default;
  TBedAccumulateSettingData& operator=(const TBedAccumulateSettingData&) = default;
  ~TBedAccumulateSettingData() override = default;

  // The take-off file with its records (ReadJson, WriteJson) and the setting file without
  // them (ReadTitle keeps the records and file_name), written in Bedaccumulatesettingfile.
  // A false read leaves the document exactly as it was.
  // Both keep to kTakeoffFileMaxBytes, so that what is written can be opened again: a larger
  // text is not written (the file stays as it was) and the reason goes to the error list.
  bool ReadJson(const QString& path) override;
  bool WriteJson(const QString& path) override;
  bool ReadJson(const QString& path, qint64 maxBytes);
  bool WriteJson(const QString& path, qint64 maxBytes);
  bool ReadTitle(const QString& path) override;
  bool WriteTitle(const QString& path) override;

  // The five lists back to their standard sets and the standard laboratory-test definitions
  // reloaded; with dropRecords the records go too. Names, rounding, hatch settings, the
  // laboratory-test page switch and the tests in use stay.
  virtual void Clear(bool dropRecords);

  // The store's tests in use rebuilt from every record, in definition order.
  void CollectLaboTests();
  // Every record's layers, sub-layers and diameters by depth; the records keep their order.
  void SortDatas() { SortAccumulateDatas(datas); }

  TAccumulateItemList base;           // scaffolding
  TAccumulateItemList soil_type;      // ground classes
  TAccumulateItemList soil_type_spt;  // ground classes of the SPT
  TAccumulateItemList site_test;      // in-situ tests
  TAccumulateItemList sampling;       // sampling methods
  std::vector<TAccumulateData> datas;
  TLaboTestStore labo_test_store;
  bool show_labo_test = false;        // "室内試験を表示する"
  std::int32_t hach_size = 12;        // 5 to 50 in the drawing's preview
  TBoringHachData hach_data;
  std::int32_t round_num = 1;         // centimetres; below 2 no rounding
  std::int32_t round_type = kRoundNone;
};
