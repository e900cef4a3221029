#include "assets/caching/CacheGroupVO.h"

#include <xxhash.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "framework/data/SerializationUtil.h"

namespace Tarsil::Caching {

std::string CacheGroupVO::FileNameForItem(const std::string& itemID) {
    const XXH128_hash_t h = XXH3_128bits(itemID.data(), itemID.size());
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(h.high64),
                  static_cast<unsigned long long>(h.low64));
    return text;
}

void CacheGroupVO::AddItem(const std::shared_ptr<CacheItemVO>& item) {
    if (!item || m_Items.count(item->ID)) return;
    m_Items[item->ID] = item;
    item->Group = SharedAs<CacheGroupVO>();
    item->m_GroupID = ID;
    m_BytesTotal += item->BytesTotal;
    if (item->DiskFilePath.empty()) item->DiskFilePath = m_FolderPath + "/" + FileNameForItem(item->ID);
}

void CacheGroupVO::RemoveItem(const std::shared_ptr<CacheItemVO>& item) {
    if (!item) return;
    auto it = m_Items.find(item->ID);
    if (it == m_Items.end() || it->second != item) return;
    m_BytesTotal -= item->BytesTotal;
    m_Items.erase(it);
}

std::shared_ptr<CacheItemVO> CacheGroupVO::GetItem(const std::string& id) const {
    auto it = m_Items.find(id);
    return it == m_Items.end() ? nullptr : it->second;
}

void CacheGroupVO::SetItemBytesTotal(CacheItemVO& item, int64_t bytes) {
    auto it = m_Items.find(item.ID);
    if (it != m_Items.end() && it->second.get() == &item) m_BytesTotal += bytes - item.BytesTotal;
    item.BytesTotal = bytes;
}

std::vector<std::shared_ptr<CacheItemVO>> CacheGroupVO::GetDateSortedItems() const {
    std::vector<std::shared_ptr<CacheItemVO>> items;
    items.reserve(m_Items.size());
    for (const auto& [id, item] : m_Items)
        items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->UTCExpiryDate < b->UTCExpiryDate; });
    return items;
}

void CacheGroupVO::SerializeProperties() {
    // Only items whose file was written are listed, so the index never names a file that is not there.
    std::map<std::string, std::shared_ptr<CacheItemVO>> stored;
    for (const auto& [id, item] : m_Items)
        if (item->m_HasFile) stored[id] = item;
    Serialization()->SerializeDictionaryVO("Items", stored);
}

void CacheGroupVO::DeserializeProperties() {
    // No disk holds half the 64-bit range: sizes that add up past it come from a damaged index, and
    // keeping them would overflow the group total. Such items are left out, so their files go as orphans.
    constexpr int64_t kMaxPlausibleTotal = std::numeric_limits<int64_t>::max() / 2;
    auto items = Serialization()->DeserializeDictionaryVO<CacheItemVO>("Items");
    for (auto& [key, item] : items) {
        if (!item || item->ID.empty() || item->BytesTotal < 0) continue;
        if (item->BytesTotal > kMaxPlausibleTotal - m_BytesTotal) continue;
        item->m_HasFile = true;
        item->m_BytesOnDisk = item->BytesTotal;
        item->m_MD5OnDisk = item->MD5;
        AddItem(item);
    }
}

}  // namespace Tarsil::Caching
