#pragma once
// The info blocks an add-on asks for (the info accesser): a fixed binary record that copies a
// selection of the current layout, in two versions, 100 and 101. The add-on reads the block as
// bytes at fixed offsets, so the record below is part of the add-on interface: packed,
// little-endian, with 32-bit places where the record of the first platform held pointers
// (4 zero bytes at offset 0, and at the start of each value field). Every offset is checked
// below.
//
// A value field is a whole copy of a fixed-point value: 4 zero bytes, the kind code, the scaled
// value (0x80000008 when unset), the number of decimal places, 2 bytes of padding.

#include <cstddef>
#include <cstdint>

class TBasicNumeric;
class TFixFloat;
class TLogViewerSettingData;

#pragma pack(push, 1)
struct TAddonValueField {
  std::uint32_t Table = 0;  // 0
  std::int32_t Kind = 0;    // 4
  std::int32_t Value = 0;   // 8
  std::int16_t Places = 0;  // 12
  std::uint8_t Padding[2] = {0, 0};
};

// Bytes 0 .. 80, the same in both versions.
struct TAddonSettingCommon {
  std::uint32_t Table = 0;
  std::int32_t Version = 0;
  std::uint8_t Reserved = 0;
  std::uint8_t Padding9[3] = {0, 0, 0};
  std::int32_t OutputLang = 0;                 // 1 Japanese, 0 English
  std::int32_t Scale = 0;                      // 100 for 1:100
  std::uint8_t NotFixedBottom = 0;             // 1 unless the bottom is a fixed depth
  std::uint8_t Padding21[3] = {0, 0, 0};
  TAddonValueField Bottom;                     // TDepth, 0.00001 m
  std::uint8_t ShowBelowBottom = 0;
  std::uint8_t Padding41[3] = {0, 0, 0};
  std::int32_t LogType = 0;
  std::int32_t PageWidth = 0;                  // 1: 210 mm, 2: 297 mm
  std::int32_t PageType = 0;                   // 2: "role", otherwise "single"
  std::uint8_t PageNo = 0;
  std::uint8_t Padding57[3] = {0, 0, 0};
  TAddonValueField MinimamDepthFontPoint;      // TFixFloat, points
  std::uint8_t AllowDepthBottomDown = 0;
  std::uint8_t ShowSubDepthLine = 0;
  std::uint8_t HideSubDepthLineOnSoil = 0;
  std::uint8_t ConsistencyConvertAsTexts = 0;
  std::uint8_t CombineVoidCells = 0;
};

struct TAddonSettingRecord100 {
  TAddonSettingCommon Common;
  std::uint8_t CombineByLayer = 0;             // 1 when combine_same_cells is "layer"
  std::uint8_t ObservedArticleIndipended = 0;
  std::uint8_t ObservedArticleCenter = 0;
  std::uint8_t GeologicalAgeIndipended = 0;
  std::uint8_t Padding85[3] = {0, 0, 0};
};

struct TAddonSettingRecord101 {
  TAddonSettingCommon Common;
  std::uint8_t Padding81[3] = {0, 0, 0};
  std::int32_t CombineSameCells = 0;           // 1 "layer", 2 "all", else "none"
  std::uint8_t ObservedArticleIndipended = 0;
  std::uint8_t ObservedArticleCenter = 0;
  std::uint8_t GeologicalAgeIndipended = 0;
  std::uint8_t Padding91 = 0;
};
#pragma pack(pop)

static_assert(sizeof(TAddonValueField) == 16);
static_assert(offsetof(TAddonValueField, Kind) == 4 && offsetof(TAddonValueField, Value) == 8 &&
              offsetof(TAddonValueField, Places) == 12);
static_assert(offsetof(TAddonSettingCommon, Version) == 4);
static_assert(offsetof(TAddonSettingCommon, Reserved) == 8);
static_assert(offsetof(TAddonSettingCommon, OutputLang) == 12);
static_assert(offsetof(TAddonSettingCommon, Scale) == 16);
static_assert(offsetof(TAddonSettingCommon, NotFixedBottom) == 20);
static_assert(offsetof(TAddonSettingCommon, Bottom) == 24);
static_assert(offsetof(TAddonSettingCommon, ShowBelowBottom) == 40);
static_assert(offsetof(TAddonSettingCommon, LogType) == 44);
static_assert(offsetof(TAddonSettingCommon, PageWidth) == 48);
static_assert(offsetof(TAddonSettingCommon, PageType) == 52);
static_assert(offsetof(TAddonSettingCommon, PageNo) == 56);
static_assert(offsetof(TAddonSettingCommon, MinimamDepthFontPoint) == 60);
static_assert(offsetof(TAddonSettingCommon, AllowDepthBottomDown) == 76);
static_assert(offsetof(TAddonSettingCommon, ShowSubDepthLine) == 77);
static_assert(offsetof(TAddonSettingCommon, HideSubDepthLineOnSoil) == 78);
static_assert(offsetof(TAddonSettingCommon, ConsistencyConvertAsTexts) == 79);
static_assert(offsetof(TAddonSettingCommon, CombineVoidCells) == 80);
static_assert(sizeof(TAddonSettingCommon) == 81);
static_assert(offsetof(TAddonSettingRecord100, CombineByLayer) == 81);
static_assert(offsetof(TAddonSettingRecord100, ObservedArticleIndipended) == 82);
static_assert(offsetof(TAddonSettingRecord100, ObservedArticleCenter) == 83);
static_assert(offsetof(TAddonSettingRecord100, GeologicalAgeIndipended) == 84);
static_assert(sizeof(TAddonSettingRecord100) == 88);
static_assert(offsetof(TAddonSettingRecord101, CombineSameCells) == 84);
static_assert(offsetof(TAddonSettingRecord101, ObservedArticleIndipended) == 88);
static_assert(offsetof(TAddonSettingRecord101, ObservedArticleCenter) == 89);
static_assert(offsetof(TAddonSettingRecord101, GeologicalAgeIndipended) == 90);
static_assert(sizeof(TAddonSettingRecord101) == 92);

// Copies the layout's fields into a block of that version (100 or 101); any other version
// copies nothing.
void FillAddonSetting(std::int32_t version, void* block, const TLogViewerSettingData& layout);

// The base of the info blocks: the version, and the record whose address add-ons receive.
class TLogViewerAddonSetting {
 public:
  virtual ~TLogViewerAddonSetting();
  TLogViewerAddonSetting(const TLogViewerAddonSetting&) = delete;
  TLogViewerAddonSetting& operator=(const TLogViewerAddonSetting&) = delete;

  // Copies the fields of its version from the layout.
  void Refresh(const TLogViewerSettingData& layout);
  // The record's address, the same for the object's whole life.
  void* Address() const { return FBlock; }

  const std::int32_t version;

 protected:
  TLogViewerAddonSetting(std::int32_t blockVersion, void* block) : version(blockVersion), FBlock(block) {}

 private:
  void* FBlock;
};

class TLogViewerAddonSetting100 : public TLogViewerAddonSetting {
 public:
  TLogViewerAddonSetting100();
  ~TLogViewerAddonSetting100() override;
  TAddonSettingRecord100 Record;
};

class TLogViewerAddonSetting101 : public TLogViewerAddonSetting {
 public:
  TLogViewerAddonSetting101();
  ~TLogViewerAddonSetting101() override;
  TAddonSettingRecord101 Record;
};

// The program's two blocks, each built on its first request and kept to the end.
TLogViewerAddonSetting100& AddonSetting100();
TLogViewerAddonSetting101& AddonSetting101();
