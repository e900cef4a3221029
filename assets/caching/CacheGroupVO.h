#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheItemVO.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/system/TimeSpan.h"

namespace Tarsil::Caching {

// A named set of cached items with a byte limit, a default lifetime and a hash-verification flag.
// Only the items are stored (as "Items"); the settings come from InitCacheGroup on every start.
class CacheGroupVO : public Data::TAbstractDataVO {
public:
    std::string ID;
    int64_t MaxBytesTotal = 0;
    System::TimeSpan DefaultExpiry;
    bool ExpectsMD5Verification = false;

    int64_t BytesTotal() const { return m_BytesTotal; }

    void AddItem(const std::shared_ptr<CacheItemVO>& item);
    void RemoveItem(const std::shared_ptr<CacheItemVO>& item);
    bool ContainsItem(const std::string& id) const { return m_Items.count(id) > 0; }
    std::shared_ptr<CacheItemVO> GetItem(const std::string& id) const;
    // Ascending by expiry.
    std::vector<std::shared_ptr<CacheItemVO>> GetDateSortedItems() const;
    const std::map<std::string, std::shared_ptr<CacheItemVO>>& Items() const { return m_Items; }

    // Changes an item's size and the group total with it.
    void SetItemBytesTotal(CacheItemVO& item, int64_t bytes);

    // The item file's name inside the group folder: a hash of the id, so that no id (often a whole
    // URL) can name a path of its own.
    static std::string FileNameForItem(const std::string& itemID);

    // Where the group's files live; set before items are added.
    std::string m_FolderPath;

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;

private:
    std::map<std::string, std::shared_ptr<CacheItemVO>> m_Items;
    int64_t m_BytesTotal = 0;
};

}  // namespace Tarsil::Caching
