/*
 * Fills a record with a parsed frame map, taken from the memory cache or else obtained through the
 * inherited fetch. Convert parses the bytes into m_Json and Accept then shares that one object
 * between the record and the memory cache, so a later memory hit returns the same instance and not
 * a copy.
 */
#include "assets/caching/GetCachedJSONCommand.h"

#include <string_view>

#include "assets/caching/MemoryCacheManager.h"
#include "assets/management/AssetManager.h"
#include "framework/data/SerializationException.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

GetCachedJSONCommand::GetCachedJSONCommand(std::shared_ptr<Data::CachedJsonVO> cachedJsonVO)
    : m_CachedJsonVO(std::move(cachedJsonVO)),
      m_MemoryCacheManager(AppContent::Instance()->MemoryCacheManager()) {}

void GetCachedJSONCommand::ExecuteActual() {
    // Overwrites any ID the record carried. It has to come before the lookup, since the references
    // below read the record's own fields.
    m_CachedJsonVO->CacheID = CacheIDForURL(m_CachedJsonVO->Url);
    const std::string& group = m_CachedJsonVO->CacheGroup;
    const std::string& id = m_CachedJsonVO->CacheID;
    if (m_MemoryCacheManager && m_MemoryCacheManager->IsJSONInMemory(group, id)) {
        m_CachedJsonVO->Json = m_MemoryCacheManager->GetJSONFromMemory(group, id);
        Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle()->CallLaterFrames(
            1, Engine::Bound(this, [this] { CompleteCommand(); }));
        return;
    }
    FetchFromDiskOrNetwork(m_CachedJsonVO->Url, group, id);
}

bool GetCachedJSONCommand::ConvertToJSON(const Tarsil::AssetManagement::SharedBytes& bytes) {
    if (!bytes) return false;
    try {
        // The view covers the bytes in place with an explicit length, so the text needs no
        // terminating zero.
        m_Json = Make<Game::SlotReelSpriteSheetVO>(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const Tarsil::Data::SerializationException&) {
        // Only a serialization error counts as bad data; other exceptions pass through to the
        // caller. When the constructor throws, the assignment never happens, so this reset is what
        // stops a map from an earlier conversion being returned as success.
        m_Json.reset();
    }
    return m_Json != nullptr;
}

void GetCachedJSONCommand::Accept() {
    m_CachedJsonVO->Json = m_Json;
    if (m_MemoryCacheManager)
        m_MemoryCacheManager->AddJSONToMemory(m_CachedJsonVO->CacheGroup, m_CachedJsonVO->CacheID, m_Json);
}

void GetCachedJSONCommand::DisposeSelf() {
    m_Data.reset();
    m_Json.reset();
    m_CachedJsonVO.reset();
    m_MemoryCacheManager.reset();
    CachedFileFetchCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
