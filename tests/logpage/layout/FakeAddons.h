#pragma once
// In-process stand-ins for viewer add-ons: each fake has an id base and a list of columns, and
// its export slots point at functions below that answer from that list. While a TFakeAddons
// lives, its fakes are the process-wide manager's list.

#include "Logvieweradditionalmanager.h"
#include "ZrJsonDump.h"
#include "Zrjson.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct TFakeAddonColumn {
  std::int32_t InsertPos;
  QString Name;
  std::int32_t Width210;
  std::int32_t Width297;
  bool DepthText = false;
};

inline std::map<std::int32_t, std::vector<TFakeAddonColumn>>& FakeAddonColumns() {
  static std::map<std::int32_t, std::vector<TFakeAddonColumn>> columns;
  return columns;
}

// The ids each fake was asked with, to see the base added to bare indexes.
inline std::vector<std::int32_t>& FakeAddonCalls() {
  static std::vector<std::int32_t> calls;
  return calls;
}

inline const TFakeAddonColumn* FakeAddonColumnOf(std::int32_t id) {
  auto found = FakeAddonColumns().find(id & ~0xFF);
  if (found == FakeAddonColumns().end()) return nullptr;
  const std::size_t index = static_cast<std::size_t>(id & 0xFF);
  return index < found->second.size() ? &found->second[index] : nullptr;
}

template <std::int32_t Base>
std::int32_t FakeGetColumnCount() {
  return static_cast<std::int32_t>(FakeAddonColumns()[Base].size());
}

inline void FakeGetColumn(std::int32_t id, TAddonColumnRecord* record) {
  FakeAddonCalls().push_back(id);
  if (const TFakeAddonColumn* column = FakeAddonColumnOf(id)) {
    record->InsertPos = column->InsertPos;
    record->Name = column->Name;
    record->Width210 = column->Width210;
    record->Width297 = column->Width297;
  }
}

inline std::int32_t FakeIsDepthTextColumn(std::int32_t id) {
  FakeAddonCalls().push_back(id);
  const TFakeAddonColumn* column = FakeAddonColumnOf(id);
  return column && column->DepthText ? 1 : 0;
}

// What every fake's get_setting answers, and the "Addon" arrays it was handed (dumped).
inline bool& FakeAddonSettingAnswer() {
  static bool answer = true;
  return answer;
}

inline std::vector<QString>& FakeAddonSettingsSeen() {
  static std::vector<QString> seen;
  return seen;
}

template <std::int32_t Base>
std::int32_t FakeGetSetting(TZrJsonArray* addonArray) {
  FakeAddonSettingsSeen().push_back(Dump(*addonArray));
  return FakeAddonSettingAnswer() ? 1 : 0;
}

// Appends {"addon": base, "note": "設定"}.
template <std::int32_t Base>
std::int32_t FakeBuildSetting(TZrJsonArray* addonArray) {
  using namespace Qt::Literals::StringLiterals;
  auto member = std::make_shared<TZrJsonObject>();
  member->Add(NewJsonInteger(u"addon"_s, Base));
  member->Add(NewJsonString(u"note"_s, u"設定"_s));
  addonArray->Add(member);
  return 1;
}

template <std::int32_t Base>
std::shared_ptr<TLogViewerAdditionalInfo> MakeFakeAddon(const QString& name, std::vector<TFakeAddonColumn> columns) {
  FakeAddonColumns()[Base] = std::move(columns);
  auto addon = std::make_shared<TLogViewerAdditionalInfo>();
  addon->Name = name;
  addon->Id = Base;
  addon->get_column_count = &FakeGetColumnCount<Base>;
  addon->get_column = &FakeGetColumn;
  addon->is_depth_text_column = &FakeIsDepthTextColumn;
  addon->get_setting = &FakeGetSetting<Base>;
  addon->build_setting = &FakeBuildSetting<Base>;
  return addon;
}

class TFakeAddons {
 public:
  explicit TFakeAddons(TLogViewerAdditionalManager::TItemList addons)
      : FPrevious(TLogViewerAdditionalManager::ReplaceItemsForTest(std::move(addons))) {
    FakeAddonCalls().clear();
    FakeAddonSettingsSeen().clear();
    FakeAddonSettingAnswer() = true;
  }
  ~TFakeAddons() {
    TLogViewerAdditionalManager::ReplaceItemsForTest(std::move(FPrevious));
    FakeAddonColumns().clear();
    FakeAddonCalls().clear();
    FakeAddonSettingsSeen().clear();
    FakeAddonSettingAnswer() = true;
  }
  TFakeAddons(const TFakeAddons&) = delete;
  TFakeAddons& operator=(const TFakeAddons&) = delete;

 private:
  TLogViewerAdditionalManager::TItemList FPrevious;
};
