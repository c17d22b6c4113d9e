#include "Logvieweradditionalmanager.h"

std::int32_t TLogViewerAdditionalInfo::AddonColumnId(std::int32_t id) const {
  return (id & 0xFF) == id ? id + Id : id;
}

std::int32_t TLogViewerAdditionalInfo::GetColumnCount() const {
  return get_column_count ? get_column_count() : 0;
}

std::int32_t TLogViewerAdditionalInfo::GetColumn(std::int32_t id, TAddonColumnRecord& record) const {
  if (!get_column) return 0;
  get_column(AddonColumnId(id), &record);
  return 1;
}

bool TLogViewerAdditionalInfo::IsDepthTextColumn(std::int32_t id) const {
  return is_depth_text_column && is_depth_text_column(AddonColumnId(id)) != 0;
}

std::int32_t TLogViewerAdditionalInfo::GetDataId(std::int32_t id) const {
  return get_data_id ? get_data_id(AddonColumnId(id)) : 0;
}

std::int32_t TLogViewerAdditionalInfo::Legend2(std::int32_t id, TDrawLog* log, std::int32_t x,
                                               std::int32_t y) const {
  return legend2 ? legend2(AddonColumnId(id), log, x, y) : 0;
}

bool TLogViewerAdditionalInfo::GetLegendSize(std::int32_t id, TDrawLog* log, TAddonLegendSize& size) const {
  return get_legend_size && get_legend_size(AddonColumnId(id), log, &size) != 0;
}

TLogViewerAdditionalManager& TLogViewerAdditionalManager::Instance() {
  static TLogViewerAdditionalManager manager;
  return manager;
}

std::unique_ptr<TBasicAdditionalInfo> TLogViewerAdditionalManager::CreateInfo() {
  return std::make_unique<TLogViewerAdditionalInfo>();
}

TLogViewerAdditionalInfo* TLogViewerAdditionalManager::FindByColumnId(std::int32_t id) const {
  const std::int32_t base = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) & 0xFFFFFF00u);
  for (const auto& item : FItems)
    if (item->Id == base) return item.get();
  return nullptr;
}

bool TLogViewerAdditionalManager::ReadSettings(TZrJsonArray* addonArray) const {
  for (const auto& item : FItems)
    if (!item->get_setting || item->get_setting(addonArray) == 0) return false;
  return true;
}

bool TLogViewerAdditionalManager::BuildSettings(TZrJsonArray* addonArray) const {
  for (const auto& item : FItems)
    if (!item->build_setting || item->build_setting(addonArray) == 0) return false;
  return true;
}

TLogViewerAdditionalManager::TItemList TLogViewerAdditionalManager::ReplaceItemsForTest(TItemList items) {
  TItemList previous = std::move(Instance().FItems);
  Instance().FItems = std::move(items);
  return previous;
}
