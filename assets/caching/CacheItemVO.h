#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/caching/AbstractFileSystemInteractionCommand.h"
#include "assets/caching/CacheErrorEnum.h"
#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Tarsil::Caching {

class CacheGroupVO;

using OnLoadedFromCache =
    std::function<void(bool wasSuccessful, AssetManagement::SharedBytes bytes,
                       AssetManagement::CacheErrorEnum errorReason, const std::string& errorExtraData)>;
using OnSavedToCache = std::function<void(bool wasSuccessful, AssetManagement::CacheErrorEnum errorReason,
                                          const std::string& errorExtraData)>;
using OnDeletedFromCache = OnSavedToCache;

// One request waiting on an item. An item's requests are served strictly in the order they came.
struct CacheRequest {
    enum class Kind { Load, Save, Delete };
    Kind kind = Kind::Load;
    OnLoadedFromCache onLoaded;
    OnSavedToCache onSaved;              // save replies
    OnDeletedFromCache onDeleted;        // delete replies; none for deletes the cache queues itself
    AssetManagement::SharedBytes bytes;  // what a save writes
    std::optional<std::string> md5;  // its content hash, or the hash a load asks for; in groups that verify
};

// One cached file of a group: its index record and what the cache knows of it during this run.
class CacheItemVO : public Data::TAbstractDataVO {
public:
    std::string ID;
    std::optional<std::string> MD5;
    int64_t BytesTotal = 0;
    System::DateTime UTCExpiryDate;

    std::weak_ptr<CacheGroupVO> Group;
    std::string m_GroupID;  // kept beside the group, which may go first
    std::string DiskFilePath;
    // Bytes of the save batch that is writing this item, dropped when it ends.
    AssetManagement::SharedBytes FileBytesToBeSaved;

    // Requests not yet in a batch, oldest first.
    std::deque<CacheRequest> m_Requests;
    // In a running batch: no other batch may touch the item meanwhile.
    bool m_IsBusy = false;
    // Listed among the manager's items with waiting requests.
    bool m_IsQueued = false;
    // Whether the cache believes the item's file is on disk, and with how many bytes.
    bool m_HasFile = false;
    int64_t m_BytesOnDisk = 0;
    std::optional<std::string> m_MD5OnDisk;

protected:
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Tarsil::Caching
